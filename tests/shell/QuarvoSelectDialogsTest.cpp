/*
 * Drives the selection dialogs without a user: the fixture puts a handler in place of the modal
 * loop, and the handler shows the dialog, runs Script on it and returns its result. A test
 * therefore assigns Script first, then calls an Execute function, and last checks the answer and
 * the arguments that carry values in and out. Small object classes declared here supply the table
 * lines, the hint and the list entries. Scripts copy what they see into captured locals, which the
 * test compares after the call.
 */
#include "shell/QuarvoSelectDialogs.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QTest>

#include <functional>

using namespace quarvo;

namespace {

// Offers two tables, the second without image, and a hint for property 5.
class SelTableOwner : public TQ_Quarvo {
    QUARVO_CLASS(SelTableOwner, TQ_Quarvo)
public:
    void TabList_AddListItems(TQ_Quarvo*, int, TStringList& List) override {
        // The number 3 becomes the image index of the line and comes back in the answer as
        // "3\tBoreholes [BH]".
        TabList_AddListItem(List, QStringLiteral("Boreholes [BH]"), 3);
        // Added as plain text without a tab, so the dialog has to answer with image index -1 for
        // this line.
        List.Add(QStringLiteral("Wells [WL]"));
    }
    QString TabList_GetInfoHint(int PropID) const override { return PropID == 5 ? QStringLiteral("hint") : QString(); }
};

// A table object without frame information handler.
class SelTableNoHandler : public SelTableOwner {
    QUARVO_CLASS(SelTableNoHandler, SelTableOwner)
public:
    // Without a handler the dialog gets no table lines, although the inherited
    // TabList_AddListItems would still offer two.
    TObject* GetFrameInfoHandler() override { return nullptr; }
};

// A named entry of a list.
class SelEntry : public TQ_Quarvo {
    QUARVO_CLASS(SelEntry, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        // Property 1 holds the name; GetUserClassName reads it, so the identifier must be the same
        // in both places.
        InitProperty<TQ_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
};

QUARVO_CLASS_IMPL(SelEntry)
QUARVO_CLASS_IMPL(SelTableOwner)
QUARVO_CLASS_IMPL(SelTableNoHandler)

class SelectDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Script is looked up when a dialog runs, not when the handler is installed, so a test can
        // assign a new one between two calls. It must be set before the first call, since calling
        // an empty std::function throws.
        ExecModalHandler = [this](QDialog& D) {
            D.show();
            Script(D);
            D.hide();
            // The result is whatever the clicks in Script left behind; 0 means that no button has
            // ended the dialog.
            return D.result();
        };
    }
    std::function<void(QDialog&)> Script;
};

} // namespace

TEST_F(SelectDialogsTest, TableSelectionAnswersImageTabCaption) {
    auto owner = CreateRoot<SelTableOwner>();
    QStringList captions;
    QString info;
    QString label;
    QString selected;
    // Captured by reference: the same script picks row 1 in the first run and row 0 in the second.
    int row = 1;
    Script = [&](QDialog& D) {
        // The cast is unchecked, so this script may run only for the table dialog.
        auto& form = static_cast<TQFRM_DLG_SelectTable&>(D);
        EXPECT_EQ(form.size(), QSize(383, 221));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Pick"));
        label = form.LBTables->text();
        info = form.LBInfo->text();
        captions.clear();
        for (int i = 0; i < form.TableView->ItemCount(); ++i) captions << form.TableView->Item(i)->Texts(0);
        TQuarvoTreeNode* current = form.TableView->GetFirstSelected();
        selected = current ? current->Texts(0) : QString();
        // The preselected line would let OK succeed, so it is cleared to reach the case without a
        // selection.
        form.TableView->UnSelectAll();
        QTest::mouseClick(form.BtOK, Qt::LeftButton);
        EXPECT_EQ(form.result(), 0) << "OK without a selection does nothing";
        form.TableView->Item(row)->SetSelected(true);
        QTest::mouseClick(form.BtOK, Qt::LeftButton);
    };
    // The in-descriptor names the data source the list preselects.
    QString desc = QStringLiteral("BH");
    ASSERT_TRUE(ExecuteSelectTableDialog(owner.get(), 5, 0, {}, QStringLiteral("Pick"), QStringLiteral("Sources"), desc,
                                         QPoint(200, 200)));
    EXPECT_EQ(label, QStringLiteral("Sources:"));
    EXPECT_EQ(info, QStringLiteral("hint"));
    EXPECT_EQ(captions, QStringList({QStringLiteral("Boreholes [BH]"), QStringLiteral("Wells [WL]")}));
    EXPECT_EQ(selected, QStringLiteral("Boreholes [BH]"));
    EXPECT_EQ(desc, QStringLiteral("-1\tWells [WL]")) << "a line without tab has no image";

    // The second run swaps the roles: WL is preselected and row 0 is picked, so the answer can't
    // simply be the preselection. The title stays "Pick" because the shared script still checks
    // it.
    row = 0;
    desc = QStringLiteral("WL");
    ASSERT_TRUE(ExecuteSelectTableDialog(owner.get(), 5, 0, {}, QStringLiteral("Pick"), QString(), desc, QPoint()));
    EXPECT_EQ(selected, QStringLiteral("Wells [WL]"));
    EXPECT_EQ(desc, QStringLiteral("3\tBoreholes [BH]"));

    auto lonely = CreateRoot<SelTableNoHandler>();
    Script = [&](QDialog& D) {
        auto& form = static_cast<TQFRM_DLG_SelectTable&>(D);
        // Reuses captions to carry the item count out of the script as text.
        captions = {QString::number(form.TableView->ItemCount())};
        QTest::mouseClick(form.BtOK, Qt::LeftButton);
        // OK is expected to leave the result at 0 on an empty list; the dialog is then cancelled
        // explicitly. Had OK been accepted, its result would stay and the call below would answer
        // true.
        if (!form.result()) form.done(mrCancel);
    };
    EXPECT_FALSE(ExecuteSelectTableDialog(lonely.get(), 5, 0, {}, QString(), QString(), desc, QPoint()));
    EXPECT_EQ(captions, QStringList{QStringLiteral("0")});
}

TEST_F(SelectDialogsTest, DescriptorSelectionComparesIgnoringCase) {
    TStringList list;
    list.Add(QStringLiteral("Sand [SA]"));
    list.Add(QStringLiteral("Clay [CL]"));
    QString pick;
    QString preselected;
    Script = [&](QDialog& D) {
        auto& form = static_cast<TDlgSelDesc&>(D);
        preselected = form.DescView->SelectedDesc();
        // If pick isn't found, the selection stays as it was and OK confirms the preselected
        // entry.
        if (TQuarvoTreeNode* item = form.DescView->FindItemByDesc(pick)) {
            form.DescView->UnSelectAll();
            item->SetSelected(true);
        }
        QTest::mouseClick(form.BtOK, Qt::LeftButton);
    };
    QString desc = QStringLiteral("sa");
    // Starts as true so that the first call has to write false itself.
    bool changed = true;
    // SA differs from the passed sa in case alone: this counts as no change, and desc keeps its
    // own spelling. CL below is a real change and is written back.
    pick = QStringLiteral("SA");
    ASSERT_TRUE(ExecuteSelectDescDialog(list, 1137, desc, changed));
    EXPECT_EQ(preselected, QStringLiteral("SA"));
    EXPECT_FALSE(changed);
    EXPECT_EQ(desc, QStringLiteral("sa"));
    pick = QStringLiteral("CL");
    ASSERT_TRUE(ExecuteSelectDescDialog(list, 1137, desc, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(desc, QStringLiteral("CL"));
}

TEST_F(SelectDialogsTest, ListEntriesReferToTheSelectedObjectsInListOrder) {
    auto owner = CreateRoot<SelTableOwner>();
    int sortID = 0;
    for (const char* name : {"a", "b", "c"}) {
        owner->InitQuarvoClass(SelEntry::Class(), 0, ++sortID);
        // The entry just created is the last item of the owner, so the names a, b and c land on
        // the sort numbers 1, 2 and 3.
        static_cast<TQ_Quarvo*>(owner->Items().back())->SetPVString(1, QLatin1String(name));
    }
    // Seeded with an object that isn't in the list: the size of 2 after the call shows that old
    // content is replaced and not added to.
    std::vector<TQ_Quarvo*> result = {owner.get()};
    bool multi = false;
    Script = [&](QDialog& D) {
        auto& form = static_cast<TQFRM_DLG_SelectListViewEntries&>(D);
        multi = form.EntriesView->selectionMode() == QAbstractItemView::ExtendedSelection;
        // A failing assertion here leaves just the script; the dialog then ends without a button,
        // with result 0.
        ASSERT_EQ(form.EntriesView->ItemCount(), 3);
        // Selected in reverse, 2 before 0, so that a result in order of selection would differ
        // from the expected list order.
        form.EntriesView->Item(2)->SetSelected(true);
        form.EntriesView->Item(0)->SetSelected(true);
        QTest::mouseClick(form.BtOK, Qt::LeftButton);
    };
    ASSERT_TRUE(ExecuteSelectListViewEntriesDialog(owner.get(), QString(), QStringLiteral("Entries"), true, result,
                                                   QPoint()));
    EXPECT_TRUE(multi);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], owner->Items()[0]);
    EXPECT_EQ(result[1], owner->Items()[2]);
    EXPECT_EQ(owner->Items().size(), 3u) << "the objects stay with their owner";

    // After Cancel the vector must still hold the two objects of the first call.
    Script = [](QDialog& D) { QTest::mouseClick(static_cast<TQFRM_DLG_SelectListViewEntries&>(D).BtCancel, Qt::LeftButton); };
    EXPECT_FALSE(ExecuteSelectListViewEntriesDialog(owner.get(), QString(), QString(), false, result, QPoint()));
    EXPECT_EQ(result.size(), 2u);
}
