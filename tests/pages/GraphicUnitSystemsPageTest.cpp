// The unit systems page of a graphic document, with the program's unit systems of the started main window: an
// unknown default, a fixed list with the default's node locked, the fixed list switched off and on, an unknown
// listed unit system, and the plain chooser of a quick layout that puts the stored default back when it goes.
#include "editors/EditorTestSupport.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_UnitSystems.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/graphic/TQFRM_GraphicUnitSystems.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Opens the unit systems page on a fresh layout and compares what it shows with what it writes
// back to the document's unit systems. The selectable unit systems come from the program's holder,
// which the base fixture must have set up before the document is built. Tests first store a
// default and, where needed, a fixed list of allowed GUIDs, then open the page, act through the
// chooser, tree nodes or check boxes, and read back the stored values and posted change codes.
// Preparing the document before opening matters, because the page is checked right after it opens.
class GraphicUnitSystemsPageTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetIsLayout(true);
        ASSERT_NE(QuarvoUnitSystemsHolder, nullptr);
        const TQClass_UnitSystems* all = QuarvoUnitSystemsHolder->UnitSystems();
        // Keeps the program's order and skips what cannot be selected; the size of this list is
        // later the expected number of chooser entries.
        for (int i = 0; i < all->Count(); ++i)
            if (all->UnitSystem(i)->CanSelect()) Selectable << all->UnitSystem(i)->GUID();
        // The tests index entries 0 and 1 without a further check.
        ASSERT_GE(Selectable.size(), 2) << "the database units and a mapped unit system";
    }
    TQClass_GraphicUnitSystems* Systems() const { return Document->GraphicUnitSystems(); }
    QStringList Allowed() const {
        QStringList guids;
        for (int i = 0; i < Systems()->UnitSystemGUIDs()->Count(); ++i) guids << Systems()->UnitSystemGUIDs()->GetString(i);
        return guids;
    }
    static QString Name(const QString& AGUID) { return QuarvoUnitSystemsHolder->GetUnitSystemName(AGUID); }
    static QStringList Entries(const TQFRM_GraphicUnitSystems& APage) {
        QStringList texts;
        for (int i = 0; i < APage.ddl_Default->count(); ++i) texts << APage.ddl_Default->itemText(i);
        return texts;
    }
    static void Choose(TQFRM_GraphicUnitSystems& APage, const QString& AText) {
        const int index = APage.ddl_Default->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        APage.ddl_Default->setCurrentIndex(index);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand to reach the page's handler.
        emit APage.ddl_Default->activated(index);
    }
    static TQuarvoCxTreeListNode* Node(const TQFRM_GraphicUnitSystems& APage, const QString& AText) {
        // Nodes are found by the text of column 0; the result is null when no node has it, so
        // callers check before using it.
        for (TQuarvoCxTreeListNode* node : APage.FTree->AllNodes())
            if (node->Texts(0) == AText) return node;
        return nullptr;
    }

    std::unique_ptr<TQClass_Graphic> Document;
    QStringList Selectable;
};

TEST_F(GraphicUnitSystemsPageTest, AnUnknownDefaultComesFirstUntilARealOneIsChosen) {
    TPageHost host;
    Systems()->SetDefaultUnitSystem(QStringLiteral("{GONE}"));
    auto* page = host.Open<TQFRM_GraphicUnitSystems>(Systems());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ddl_Default->itemText(0), GetText(2893));
    EXPECT_EQ(page->ddl_Default->currentIndex(), 0);
    // The extra entry is the one for the unknown GUID. With 5 selectable unit systems the chooser
    // holds 6 entries, and 5 again after a real one is chosen.
    EXPECT_EQ(page->ddl_Default->count(), Selectable.size() + 1) << "the selectable unit systems only";
    EXPECT_FALSE(page->pan_Systems->isVisibleTo(page));
    Choose(*page, Name(Selectable[1]));
    EXPECT_EQ(Systems()->DefaultUnitSystem(), Selectable[1]);
    EXPECT_FALSE(Entries(*page).contains(GetText(2893)));
    EXPECT_EQ(host.Posted(), TPageMessages{TPageHost::Change(291)});
    // the stored one again: nothing
    Choose(*page, Name(Selectable[1]));
    EXPECT_EQ(host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(GraphicUnitSystemsPageTest, AFixedListLocksTheDefaultsNodeAndStartsAgainWithTheDefaultAlone) {
    TPageHost host;
    const QString first = Selectable[0];
    const QString second = Selectable[1];
    Systems()->SetDefaultUnitSystem(first);
    Systems()->SetUnitSystemFixed(true);
    // The list starts with the default and an unknown GUID; the second unit system is left out so
    // that choosing it later has to add it.
    Systems()->UnitSystemGUIDs()->AddString(first);
    Systems()->UnitSystemGUIDs()->AddString(QStringLiteral("{GONE}"));
    auto* page = host.Open<TQFRM_GraphicUnitSystems>(Systems());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pan_Systems->isVisibleTo(page));
    EXPECT_TRUE(page->cbx_Fixed->isChecked());
    ASSERT_TRUE(Node(*page, Name(first)) && Node(*page, Name(second)) && Node(*page, GetText(2893)));
    EXPECT_TRUE(Node(*page, Name(first))->Checked());
    EXPECT_FALSE(Node(*page, Name(first))->Enabled());
    EXPECT_FALSE(Node(*page, Name(second))->Checked());
    // the unknown node has nothing to take out
    TQuarvoCxTreeListNode* unknown = Node(*page, GetText(2893));
    EXPECT_TRUE(unknown->Checked());
    unknown->SetChecked(false);
    // SetChecked alone is not relied on to inform the page, so its handler is called directly. For
    // the unknown node the stored list must stay as it was.
    page->NodeChecked(unknown);
    EXPECT_EQ(Allowed(), (QStringList{first, "{GONE}"}));

    // another default joins the list and takes the lock
    Choose(*page, Name(second));
    // The new default is appended at the end, and the former one keeps its place and check mark;
    // only its lock is gone.
    EXPECT_EQ(Allowed(), (QStringList{first, "{GONE}", second}));
    EXPECT_FALSE(Node(*page, Name(second))->Enabled());
    EXPECT_TRUE(Node(*page, Name(first))->Enabled());
    EXPECT_TRUE(Node(*page, Name(first))->Checked());
    // One code is posted for the new default, although the allowed list grew as well.
    EXPECT_EQ(host.Posted(), TPageMessages{TPageHost::Change(291)});

    // checking and unchecking, the switches: no code
    TQuarvoCxTreeListNode* node = Node(*page, Name(first));
    // Possible only now: this node was locked as long as its unit system was the default.
    node->SetChecked(false);
    page->NodeChecked(node);
    EXPECT_EQ(Allowed(), (QStringList{"{GONE}", second}));
    page->cbx_Fixed->click();
    EXPECT_FALSE(Systems()->UnitSystemFixed());
    // Switching the fixed list off empties it, the unknown GUID included. Switching it on again
    // does not restore the old entries but begins with the current default, here the second.
    EXPECT_TRUE(Allowed().isEmpty());
    EXPECT_FALSE(page->pan_Systems->isVisibleTo(page));
    page->cbx_Fixed->click();
    EXPECT_EQ(Allowed(), QStringList{second});
    page->cbx_AllowQuickConfig->click();
    EXPECT_TRUE(Systems()->AllowQuickConfig());
    EXPECT_EQ(host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(GraphicUnitSystemsPageTest, AQuickLayoutChoosesAmongTheAllowedAndPutsTheDefaultBackWhenThePageGoes) {
    TPageHost host;
    // Sets the single quick layout bit and keeps the other option bits as they are.
    Document->SetPVWord32(2, Document->GraphicOptions() | (1u << TQClass_Graphic::OptionQuickLayout));
    ASSERT_TRUE(Document->IsQuickLayout());
    const QString first = Selectable[0];
    const QString second = Selectable[1];
    Systems()->SetDefaultUnitSystem(first);
    Systems()->SetUnitSystemFixed(true);
    Systems()->UnitSystemGUIDs()->AddString(first);
    // Stored in lower case on purpose of comparison: the chooser must still list this unit system,
    // so GUIDs are matched without regard to case.
    Systems()->UnitSystemGUIDs()->AddString(second.toLower());
    auto* page = host.Open<TQFRM_GraphicUnitSystems>(Systems());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Entries(*page), (QStringList{Name(first), Name(second)}));
    EXPECT_EQ(page->lbl_Default->text(), GetTextColon(8621));
    EXPECT_FALSE(page->cbx_Fixed->isVisibleTo(page));
    // The page shrinks to end 7 pixels below the chooser. With the chooser at y 20 and 24 high,
    // the height is 51.
    EXPECT_EQ(page->height(), page->ddl_Default->y() + page->ddl_Default->height() + 7);
    Choose(*page, Name(second));
    EXPECT_EQ(Systems()->DefaultUnitSystem(), second);
    EXPECT_EQ(host.Posted(), TPageMessages{TPageHost::Change(291)});
    delete page;
    // The stored default returns only when the page is destroyed, so this check has to follow the
    // delete. The flag then records that another one had been chosen.
    EXPECT_EQ(Systems()->DefaultUnitSystem(), first);
    EXPECT_TRUE(Systems()->QVCDefaultUnitSystemChanged);

    // closed without a change: the mark is cleared
    page = host.Open<TQFRM_GraphicUnitSystems>(Systems());
    // No choice is made on this second page, so its end must reset the flag the first page left
    // set.
    delete page;
    EXPECT_FALSE(Systems()->QVCDefaultUnitSystemChanged);
}

} // namespace
} // namespace quarvo::test
