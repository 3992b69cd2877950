// The well-construction view of the object data editor through the real main window: the detail shown first, the
// detail buttons, the piezometer tabs with their icons and keys, and the filter button that follows the code of the
// casing record.
#include "editors/EditorTestSupport.h"
#include "editors/measurement/MesEditorFixture.h"

#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoControls.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Two layers are tested here: the plain functions that map detail types, and the editor built on
// them. The editor tests enter through OpenWell, except for the last one, which starts at a filter
// node. After each switch the tests assert the ready editor type or the detail type before they
// touch the grid, the tabs or the mask. Expected and shown data are then compared as table
// pointers, tab indexes and tool button states. Shown gathers the messages and dialogs, so it
// explains a failed switch and, once cleared, proves that a later step gave a message.
TEST(WellDetailTypes, OnlyTheWellDetailTypesStayAndOthersFollowTheVersions) {
    // These values are details in their own right, so the versions flag must not change them.
    for (const int Type : {3, 4, 5, 6, 7, 8, 15}) {
        EXPECT_EQ(WellDetailEditorType(Type, false), Type);
        EXPECT_EQ(WellDetailEditorType(Type, true), Type);
    }
    // Any other value falls back to 3 with versions and 4 without. 26 is in the list because it is
    // a versioned table type and still no detail type; -1 covers a negative value.
    for (const int Type : {0, 1, 2, 9, 14, 16, 26, -1}) {
        EXPECT_EQ(WellDetailEditorType(Type, true), 3) << Type;
        EXPECT_EQ(WellDetailEditorType(Type, false), 4) << Type;
    }
    // The versioned number is no fixed offset: 3 to 8 move up by 23 (3 gives 26, 8 gives 31), but
    // 15 gives 32. A type without a versioned table, such as 9, gives 0.
    const std::pair<int, int> Pairs[] = {{3, 26}, {4, 27}, {15, 32}, {5, 28}, {6, 29}, {8, 31}, {7, 30}, {9, 0}};
    for (const auto& [Plain, Versioned] : Pairs) EXPECT_EQ(WellVersionTableType(Plain), Versioned) << Plain;
}

class WellViewsTest : public EditorTest {
protected:
    // Throws instead of asserting, because a gtest ASSERT can only return from a void function.
    // Whether the well editor really became ready is left to the caller, which checks
    // ReadyEditorType first.
    TBAS_EDITOR& OpenWell() {
        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        if (!Form) throw Exception(QStringLiteral("no editor"));
        Form->ChangeEditorType(TObjectEditorType::Well_Editor);
        return *Form;
    }
};

// The detail is the fallback for a well without versions, 4, and its button 161 is the checked
// one. The piezometer tabs and the filter button 165 have no use on this detail.
TEST_F(WellViewsTest, ABoreholeWithoutVersionsOpensOnTheBoreholeDetail) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form.WellDetailType(), 4);
    EXPECT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_TRUE(Form.ToolButton(161)->isChecked());
    EXPECT_FALSE(Form.ToolButton(164)->isChecked());
    // isVisibleTo asks for visibility relative to the form, so the answer does not depend on the
    // form itself being on screen.
    EXPECT_FALSE(Form.PiezometerTabSet()->isVisibleTo(&Form));
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());
}

TEST_F(WellViewsTest, APiezometerTabWithOneValueShowsItsIconAndTheKeysSelectTabs) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    Form.ToolButton(164)->click();
    ASSERT_EQ(Form.WellDetailType(), 6);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_TRUE(Form.ToolButton(164)->isChecked());
    QTabBar* Tabs = Form.PiezometerTabSet();
    ASSERT_TRUE(Tabs->isVisibleTo(&Form));
    ASSERT_EQ(Tabs->count(), 9);
    // Tab texts count from 1 and indexes from 0, so the tab "9" has index 8.
    EXPECT_EQ(Tabs->tabText(0), QStringLiteral("1"));
    EXPECT_EQ(Tabs->tabText(8), QStringLiteral("9"));
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 0);

    // Kept as the table of the first tab: it is filled below and compared with the table shown
    // after the tab change.
    TQClass_Table* First = Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    ASSERT_NE(First, nullptr);
    TQClass_Record* Record = First->AppendRecord();
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 0) << "an empty record is no data";
    Record->SetValue(QStringLiteral("ELCODE"), QStringLiteral("ZZZ"));
    // One filled field is enough for the icon, whatever the code's meaning. The second tab stays
    // at 0 because its own table is still empty.
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(0), 98);
    EXPECT_EQ(Form.Well_PiezometerTabSetGetImageIndex(1), 0);

    // a code that is no measuring-point code keeps the filter button disabled, so does an empty one
    Form.Well_CheckPiezometer(First, Record);
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());
    // The same record goes back to an empty code, and the check is called again to judge the new
    // value.
    Record->SetValue(QStringLiteral("ELCODE"), QString());
    Form.Well_CheckPiezometer(First, Record);
    EXPECT_FALSE(Form.ToolButton(165)->isEnabled());

    // The refused combination comes first, while the index is still 0; the unchanged index then
    // proves that it moved nothing. Ctrl+3 afterwards selects index 2.
    EXPECT_FALSE(Form.KeyDown(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier)) << "Ctrl without Alt only";
    EXPECT_EQ(Tabs->currentIndex(), 0);
    EXPECT_TRUE(Form.KeyDown(Qt::Key_3, Qt::ControlModifier));
    EXPECT_EQ(Tabs->currentIndex(), 2);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_NE(Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable(), First) << "tab 3 shows its own table";
}

// A save brings back the piezometer shown; another detail and back starts again on the first piezometer.
TEST_F(WellViewsTest, ASaveKeepsThePiezometerShownAndAnotherDetailStartsOnTheFirst) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    QTest::mouseClick(Form.ToolButton(164), Qt::LeftButton);
    ASSERT_EQ(Form.WellDetailType(), 6);
    QTabBar* Tabs = Form.PiezometerTabSet();
    // Takes the table from the edit object, not from the view, so the comparisons below set the
    // data side against the grid. AIndex counts from 0 like the tabs.
    const auto Piezometer = [&Form](int AIndex) {
        return Form.QuarvoObject()->TTABS_TempTablesAt(TCategorieTableType::CatT_Piezometer, AIndex);
    };
    // Gives null when no grid is shown, so a missing view fails the comparison instead of crashing
    // the test.
    const auto ShownTable = [&Form] {
        return Form.ObjectGrid() ? Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable() : nullptr;
    };
    ASSERT_EQ(ShownTable(), Piezometer(0));
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(2).center());
    ASSERT_EQ(Tabs->currentIndex(), 2);
    ASSERT_EQ(ShownTable(), Piezometer(2)) << "the tab shows its piezometer";

    QTest::mouseClick(Form.ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form.InEditMode());
    // the save builds the views again, whatever it writes
    const QPointer<TQuarvoCxGrid> Before(Form.ObjectGrid());
    // The QPointer turns null when the old grid is destroyed. This shows that tab 2 was restored
    // on a new view and not merely left alone.
    QTest::mouseClick(Form.ToolButton(103), Qt::LeftButton);
    EXPECT_TRUE(Before.isNull());
    EXPECT_EQ(Tabs->currentIndex(), 2) << "the save comes back to the piezometer shown";
    EXPECT_EQ(ShownTable(), Piezometer(2));

    // Leaving for detail 4 and coming back to 6 resets the index from 2 to 0, unlike the save
    // above.
    QTest::mouseClick(Form.ToolButton(161), Qt::LeftButton);
    ASSERT_EQ(Form.WellDetailType(), 4) << Shown.join(QLatin1Char('\n')).toStdString();
    QTest::mouseClick(Form.ToolButton(164), Qt::LeftButton);
    ASSERT_EQ(Form.WellDetailType(), 6);
    EXPECT_EQ(Tabs->currentIndex(), 0);
    EXPECT_EQ(ShownTable(), Piezometer(0));

    // a new casing record without its required code keeps the piezometer shown, its tab as well
    QTest::mouseClick(Form.ToolButton(122), Qt::LeftButton);
    ASSERT_EQ(Piezometer(0)->RecordCount(), 1);
    // Emptied here so that a message found after the click can only come from the attempt to leave
    // the record.
    Shown.clear();
    QTest::mouseClick(Tabs, Qt::LeftButton, {}, Tabs->tabRect(3).center());
    EXPECT_FALSE(Shown.isEmpty()) << "the record's message";
    // A QTabBar moves its current index on a click by itself, so the editor has to hold or restore
    // it. Otherwise the tab would read "4" over the table of piezometer 1.
    EXPECT_EQ(Tabs->currentIndex(), 0);
    EXPECT_EQ(ShownTable(), Piezometer(0));
}

// The code scanner is offered for the casing of every piezometer: the temporary tables answer their structure.
TEST_F(WellViewsTest, TheCodeScannerIsOfferedForThePiezometerTables) {
    TQClass_TableStructure* Casing =
        QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBCASE"));
    ASSERT_NE(Casing, nullptr);
    // The structure comes from the shared definitions and is set up before the editor opens, so
    // the view is built with the scanner already configured.
    Casing->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("ELCODE"));
    Casing->GetCodeScanConfig()->SetNewRecord(true);
    // Runs on every way out, also when an ASSERT below returns early, so that the flag does not
    // reach other tests.
    const auto Off = qScopeGuard([Casing] { Casing->GetCodeScanConfig()->SetNewRecord(false); });
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    QTest::mouseClick(Form.ToolButton(164), Qt::LeftButton);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    // compare gives 0 for equal names, so this demands a different table name. Only then does the
    // next line show that the structure is found by something other than the table's name.
    ASSERT_NE(Form.CurrentTableDescriptor().compare(QStringLiteral("QVBCASE"), Qt::CaseInsensitive), 0)
        << "a temporary table of its own name";
    EXPECT_EQ(Form.CurrentStructureDescriptor(), QStringLiteral("QVBCASE"));
    EXPECT_TRUE(Form.ToolButton(190)->isVisibleTo(&Form));
}

TEST_F(WellViewsTest, ACancelledTakeoverLeavesTheWellDesignAndBringsTheViewBack) {
    TBAS_EDITOR& Form = OpenWell();
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    Form.SetEditMode(true);
    TQClass_Table* Borehole = Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    // An unsaved record gives the takeover something to lose; its survival is measured by the
    // count taken next.
    Borehole->AppendRecord()->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("12"));
    const int Records = Borehole->RecordCount();
    int Dialogs = 0;
    bool ViewWhileAsking = true;
    // Answers each dialog with Cancel for the length of this scope, so no modal loop waits for a
    // user. The flag is combined with &&, so a single dialog that finds no grid keeps it false.
    const ScopedValue<TExecModalHandler> Cancel(ExecModalHandler, [&](QDialog&) {
        ++Dialogs;
        ViewWhileAsking = ViewWhileAsking && Form.ObjectGrid() != nullptr;
        return int(mrCancel);
    });
    ASSERT_TRUE(Form.ToolButton(167)->isEnabled());
    Form.ToolButton(167)->click();
    EXPECT_GE(Dialogs, 1) << "the takeover asks for the source object";
    EXPECT_TRUE(ViewWhileAsking) << "the views stay while the dialog asks";
    EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor);
    EXPECT_EQ(Form.WellDetailType(), 4);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    // The table is fetched again through the form, as the grid may be a new one after the
    // takeover. An equal count means that the unsaved record is still there.
    EXPECT_EQ(Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->RecordCount(), Records);
}

// Opened at a measuring point, the filter details start on that filter's record.
class WellFilterViewTest : public MesEditorFixture {};

// The second filter is used on purpose: index 1 stands for "F2" in the node, in Filters and in the
// record. A view that simply started on its first record would fail here.
TEST_F(WellFilterViewTest, TheFilterDetailsOfAMeasuringPointStartOnItsFilter) {
    AddFilterWell();
    StartAt(FilterNode(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->ValidQOMClass(), TValidQOMClass::validgc_SingleObject);
    Form->ChangeEditorType(TObjectEditorType::Well_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Well_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    Form->Action_WellDetail(8);
    ASSERT_EQ(Form->WellDetailType(), 8);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    EXPECT_EQ(Form->WellPiezometerINVID(), Filters[1]);
    ASSERT_NE(Form->MaskEditor()->CurrentRecord(), nullptr);
    EXPECT_EQ(Form->MaskEditor()->CurrentRecord()->GetValue(QStringLiteral("INVNAME")), QStringLiteral("F2"));
}

} // namespace
