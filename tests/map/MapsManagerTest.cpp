// The maps manager through the real main window: started on the database node, its tiles show the action frames:
// the stored maps, filtered and opened; a new map under a name in use only after Yes; the cache page of a database
// without cache file.
#include "map/MapSiteTestSupport.h"

#include "base/QuarvoTexts.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/ui/TMethMapsManager.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_HandleCache.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_NewMap.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The fixture stores three maps through the action class, without the user interface, and then
// starts the manager on the database node. The tests reach the action frames through the manager's
// tiles and compare what they show with the database.
class MapsManagerTest : public MapSiteTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
    void SetUp() override {
        MapSiteTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        auto action = CreateRoot<TQClass_VYRA_MapAction_NewMap>();
        action->SetQOMClass(&Site());
        // Two of the names contain "geo" in different case, which the filter test relies on.
        for (const char* name : {"Wells", "Geology", "geo-2"}) action->NewMap(QLatin1String(name), false, 31467);
        StartAt(Site(), TMethodIdent::CWT_MapsManager);
        Manager = dynamic_cast<TMethMapsManager*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MapsManager));
        ASSERT_NE(Manager, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    }
    // The images are released after the base teardown, so they are still there while it runs.
    void TearDown() override {
        MapSiteTest::TearDown();
        Images.reset();
    }
    // ATag is the index of the tile. Events are processed after the click so that work the frame
    // has queued is done; the result is null if another kind of frame, or none, is open.
    template <class F> F* Open(int ATag) {
        Manager->Btn_Actions[ATag]->click();
        QCoreApplication::processEvents();
        return dynamic_cast<F*>(Manager->CurrentFrame());
    }
    // The names come from column 1 in the order of the list, so callers sort them before
    // comparing.
    static QStringList Names(const QTreeWidget& AList) {
        QStringList names;
        for (int i = 0; i < AList.topLevelItemCount(); ++i) names << AList.topLevelItem(i)->text(1);
        return names;
    }

    std::unique_ptr<TGLOBAL_Images> Images = std::make_unique<TGLOBAL_Images>();
    TMethMapsManager* Manager = nullptr;
};

TEST_F(MapsManagerTest, TheMapListFiltersByNameAndOpensTheChosenMap) {
    // Clicked directly and not through Open, which would process events and so miss the state
    // before the list is filled.
    Manager->Btn_Actions[0]->click();
    auto* frame = dynamic_cast<TQFRM_VYRA_MapAction_ListMaps*>(Manager->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Panel_LayerList->Caption(), QStringLiteral("Search..."));
    EXPECT_EQ(frame->ListView1->topLevelItemCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->Panel_LayerList->Caption(), GetText(4933));
    QStringList all = Names(*frame->ListView1);
    // Sorting compares character codes, capitals first, so "geo-2" comes after "Wells".
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (QStringList{"Geology", "Wells", "geo-2"}));
    EXPECT_FALSE(frame->ListView1->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(frame->Btn_Ok->isEnabled());

    frame->Edit_Search->setText(QStringLiteral("geo"));
    QStringList found = Names(*frame->ListView1);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QStringList{"Geology", "geo-2"}));
    // typed: a text that finds no map empties the list and can still be changed and cleared
    frame->Edit_Search->clear();
    // The keys arrive one by one and the list is already empty before the last; an edit disabled
    // by an empty list would lose the rest of the text.
    QTest::keyClicks(frame->Edit_Search, QStringLiteral("xyz"));
    EXPECT_EQ(frame->Edit_Search->text(), QStringLiteral("xyz"));
    EXPECT_EQ(frame->ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(frame->Edit_Search->isEnabled());
    QTest::keyClick(frame->Edit_Search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(frame->Edit_Search, Qt::Key_Backspace);
    EXPECT_EQ(frame->ListView1->topLevelItemCount(), 3);

    // a refill forgets the selection: "Open map" does nothing until a map is chosen again
    frame->ListView1->setCurrentItem(frame->ListView1->topLevelItem(0));
    EXPECT_TRUE(frame->Btn_Ok->isEnabled());
    // Only "Wells" contains a w, so one row is left, and it is not selected although a row was
    // before.
    frame->Edit_Search->setText(QStringLiteral("W"));
    EXPECT_FALSE(frame->Btn_Ok->isEnabled());
    frame->ListView1DblClick();
    EXPECT_EQ(Manager->CurrentFrame(), frame);

    ASSERT_EQ(frame->ListView1->topLevelItemCount(), 1);
    frame->ListView1->setCurrentItem(frame->ListView1->topLevelItem(0));
    // Looked up while the name is still unique; the node selected after opening must carry this
    // id.
    const int id = Database().DOCUMENTS_GetADCIDByMapName(QStringLiteral("Wells"));
    frame->Btn_Ok->click();
    TQOM_Elementar* selected = Window->QOM_GetSelectedNode();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->ADC_ID(), id);
    QCoreApplication::processEvents();
    EXPECT_EQ(Manager->CurrentFrame(), nullptr) << "the finished action brings the tiles back";
}

TEST_F(MapsManagerTest, ANameInUseIsStoredAgainOnlyAfterYes) {
    auto* frame = Open<TQFRM_VYRA_MapAction_NewMap>(1);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Check_UseOSM->isChecked());
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QStringLiteral("3785"));
    EXPECT_FALSE(frame->Btn_Ok->isEnabled());
    frame->Edit_Name->setText(QStringLiteral("  "));
    EXPECT_TRUE(frame->Btn_Ok->isEnabled()) << "blanks are text";

    QStringList asked;
    // The handler holds the answer by reference, so setting it later changes the reply to the next
    // dialog.
    int answer = mrNo;
    ExecModalHandler = [&](QDialog& Dialog) {
        asked << DialogText(Dialog);
        return answer;
    };
    // The question names the map without the blanks, so " Wells " counts as the stored "Wells".
    frame->Edit_Name->setText(QStringLiteral(" Wells "));
    frame->Btn_OkClick();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("A map with the name Wells already exists.")))
        << asked[0].toStdString();
    // A separate list action counts the stored maps: after No there are still three, and the frame
    // stays open.
    auto list = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
    list->SetQOMClass(&Site());
    EXPECT_EQ(list->InfoTable()->RecordCount(), 3);
    EXPECT_EQ(Manager->CurrentFrame(), frame);

    // The edit still holds the name, so the second click asks again. Yes adds a fourth map and
    // does not replace the first "Wells".
    answer = mrYes;
    frame->Btn_OkClick();
    auto again = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
    again->SetQOMClass(&Site());
    EXPECT_EQ(again->InfoTable()->RecordCount(), 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(Manager->CurrentFrame(), nullptr);
}

TEST_F(MapsManagerTest, TheCachePageOfADatabaseWithoutCacheAndTheBackButton) {
    auto* frame = Open<TQFRM_VYRA_MapAction_HandleCache>(3);
    ASSERT_NE(frame, nullptr);
    // Without a cache file a text stands in place of the path, the size stays empty and the list's
    // root has no children.
    EXPECT_EQ(frame->LB_StoragePath->text(), GetText(10353));
    EXPECT_TRUE(frame->LB_StorageSize->text().isEmpty());
    EXPECT_EQ(frame->FCacheItemsList->Root()->Count(), 0);
    EXPECT_EQ(frame->FCacheItemsList->ColumnCaption(1), QStringLiteral("Creator Map"));
    frame->Btn_Back->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Manager->CurrentFrame(), nullptr);
    EXPECT_TRUE(Manager->Panel_Actions->isVisible());
}

} // namespace
} // namespace quarvo::test
