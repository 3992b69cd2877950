// The views of the object data editor that the default library's borehole lacks, on the fixture type "TESTBORE":
// pumping tests, the copy of the field layers into the laboratory layers, the plausibility warning of a record, and a
// well design in versions.
#include "editors/objectdata/TestBoreholeEditorTest.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives the tests two independent readings of a change: GridStructure tells what the open editor
// shows, and Stored tells what the database holds. The tests of this class run on SQLite, while
// the derived save test chooses its database again.
class TestBoreholeViewsTest : public TestBoreholeEditorTest {
protected:
    // The TEST_F cases below carry no test parameter, so the parameter-driven answer of the base
    // fixture cannot serve them.
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
    // The structure of the table the object grid shows.
    static QString GridStructure(const TBAS_EDITOR& AForm) {
        // ObjectGrid() is null while a mask takes the place of the grid. A missing grid or table
        // gives an empty string, so a comparison with a structure name fails instead of crashing.
        const TQuarvoCxGrid* Grid = AForm.ObjectGrid();
        return Grid && Grid->QuarvoRootLevelView()->QuarvoTable()
                   ? Grid->QuarvoRootLevelView()->QuarvoTable()->StructureDescriptor()
                   : QString();
    }
    // The object as stored.
    std::unique_ptr<TQClass_QuarvoObject> Stored() {
        // A new object is filled by a new loader on each call, so unsaved values in the editor's
        // own object do not appear here. The caller owns the result, and tables taken from it die
        // with it.
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, TestBorehole);
        return Object;
    }
};

TEST_F(TestBoreholeViewsTest, PumpingTestsShowTheirGeneralDataInTheMaskAndTheirValuesInAGrid) {
    TBAS_EDITOR& Form = OpenTestBorehole(TObjectEditorType::Pumpingtest_Editor);
    EXPECT_TRUE(Form.findChild<QWidget*>(QStringLiteral("Toolbar_PumpingTest"))->isVisibleTo(&Form));
    ASSERT_TRUE(Form.PumpingTitleDataShown());
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->EdType, TTITEdType::MSKEdPumpingtest);
    EXPECT_EQ(Form.MaskEditor()->CurrentTableDescriptor(), QStringLiteral("TBPUMP"));
    EXPECT_TRUE(Form.ToolButton(173)->isChecked());

    // The two views exclude each other: after this click the mask is gone and the grid exists, and
    // the click on 173 below reverses that. A mask or grid pointer must therefore be fetched again
    // after each switch.
    Form.ToolButton(174)->click();
    EXPECT_FALSE(Form.PumpingTitleDataShown());
    EXPECT_EQ(Form.MaskEditor(), nullptr);
    EXPECT_EQ(GridStructure(Form), QStringLiteral("TBPUMPV"));
    EXPECT_TRUE(Form.ToolButton(174)->isChecked());
    EXPECT_FALSE(Form.ToolButton(173)->isChecked());

    Form.ToolButton(173)->click();
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.ObjectGrid(), nullptr);
}

TEST_F(TestBoreholeViewsTest, TheFieldLayersReplaceTheLaboratoryLayersOnlyAfterYes) {
    // Set before the layer view is built, so that it comes up on the laboratory layers, to which
    // button 179 belongs.
    QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("IBBOLAB");
    // the layers are in the object before the layer view shows them
    TBAS_EDITOR& Form = OpenTestBorehole(TObjectEditorType::GenData_Editor);
    TQClass_QuarvoEditObject& Object = *Form.QuarvoObject();
    // Two field layers against one different laboratory layer tell the outcomes apart: a replacing
    // copy leaves Sand and Clay, an appending one would leave three rows, and no copy would leave
    // Gravel alone.
    Values(Object.TABLES_TableNeeded(QStringLiteral("IBBOFLD"))->AppendRecord(),
           {{"DEPTH", QStringLiteral("1.5")}, {"SOILNAME", QStringLiteral("Sand")}});
    Values(Object.TABLES_TableNeeded(QStringLiteral("IBBOFLD"))->AppendRecord(),
           {{"DEPTH", QStringLiteral("4")}, {"SOILNAME", QStringLiteral("Clay")}});
    Values(Object.TABLES_TableNeeded(QStringLiteral("IBBOLAB"))->AppendRecord(),
           {{"DEPTH", QStringLiteral("9")}, {"SOILNAME", QStringLiteral("Gravel")}});
    Form.ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form.ReadyEditorType(), TObjectEditorType::Layer_Editor);
    ASSERT_TRUE(Form.ToolButton(179)->isVisibleTo(&Form)) << "the copy belongs to the laboratory layers";
    Form.SetEditMode(true);
    ASSERT_TRUE(Form.ToolButton(179)->isEnabled());

    // No comes first because Yes overwrites the laboratory rows. Each pass must ask exactly once,
    // and the layer view must be ready again after either answer.
    for (const int Answer : {int(mrNo), int(mrYes)}) {
        QStringList Asked;
        // The handler answers in place of a user and captures Asked and Answer by reference. It is
        // declared after Asked, so it is released before the list it writes to.
        const ScopedValue<TExecModalHandler> Answering(ExecModalHandler, [&](QDialog& ADialog) {
            Asked << DialogText(ADialog);
            return Answer;
        });
        Form.ToolButton(179)->click();
        ASSERT_EQ(Asked.size(), 1);
        // Only the first 40 characters of the text are compared, so differences further on do not
        // matter here.
        EXPECT_TRUE(Asked[0].contains(GetText(4149).left(40))) << Asked[0].toStdString();
        EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Layer_Editor) << "the views are built again";
    }
    const TQClass_Table* Laboratory = Object.TABLES_FindTable(QStringLiteral("IBBOLAB"));
    EXPECT_EQ(Column(Laboratory, "SOILNAME"), (QStringList{"Sand", "Clay"}));
    EXPECT_EQ(Column(Laboratory, "DEPTH").size(), 2);
    // The source keeps its rows: the layers are copied, not moved.
    EXPECT_EQ(Column(Object.TABLES_FindTable(QStringLiteral("IBBOFLD")), "SOILNAME"), (QStringList{"Sand", "Clay"}));
}

// A rule of kind "message" is a warning: the syntax check shows its text instead of "No syntax errors found.", and
// only while the record breaks it.
TEST_F(TestBoreholeViewsTest, APlausibilityWarningOfTheRecordIsShownByTheSyntaxCheck) {
    TQClass_TableStructure* General =
        QuarvoObjectTypeDefinitions->FindObjectTypeDataStructure(TestBoreholeType, 1, false, -1);
    ASSERT_NE(General, nullptr);
    auto* Rule = General->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    Rule->SetName(QStringLiteral("Depth"));
    // The formula describes the case that raises the message, not the permitted one: 150 > 100 is
    // true and warns, 50 > 100 is false and stays quiet.
    Rule->SetFormula(QStringLiteral("$DEPTH$>100"));
    Rule->SetMessageMacro(QStringLiteral("Deeper than 100 m"));
    Rule->SetPlausiType(TPlausiType::pt_Message);
    Rule->SetPlausiEnabled(true);

    TBAS_EDITOR& Form = OpenTestBorehole(TObjectEditorType::GenData_Editor);
    Form.SetEditMode(true);
    ASSERT_NE(Form.MaskEditor(), nullptr);
    TQClass_Record* Record = Form.MaskEditor()->CurrentRecord();
    ASSERT_NE(Record, nullptr);
    const struct {
        const char* Depth;
        QString Shows;
    } Cases[] = {{"150", QStringLiteral("Deeper than 100 m")}, {"50", GetText(1642)}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Depth);
        // The depth goes straight into the record, past the entry field of the mask, so the check
        // has to judge the record itself.
        Record->SetValue(QStringLiteral("DEPTH"), QLatin1String(Case.Depth));
        Shown.clear();
        EXPECT_TRUE(Form.MaskEditor()->CheckSyntax(true)) << "a warning never blocks";
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(Case.Shows)) << Shown[0].toStdString();
    }
}

// The version chosen in the general-data mask of the well is the one the detail grids show.
TEST_F(TestBoreholeViewsTest, TheWellVersionChosenInTheMaskIsTheOneTheDetailGridShows) {
    // The fixture saves BLEND as 5 * version, so "5" can only come from version 1 and "10" only
    // from version 2. This is checked first so that a failed preparation is not mistaken for a
    // wrong grid.
    ASSERT_EQ(Column(Stored()->TABLES_TableNeeded(27), "BLEND"), (QStringList{"5", "10"})) << "the saved design";
    TBAS_EDITOR& Form = OpenTestBorehole(TObjectEditorType::Well_Editor);
    Form.SetEditMode(true);
    ASSERT_EQ(Form.WellDetailType(), 3) << "a well in versions opens on its general data";
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.WellCurrentVersion(), 1);
    // Moving to the next record of the general-data mask also moves the current version, from 1 to
    // 2.
    Form.Action_Navigate(TEditorNavigation::engd_GotoNext);
    EXPECT_EQ(Form.WellCurrentVersion(), 2);

    Form.ToolButton(161)->click();
    ASSERT_EQ(Form.WellDetailType(), 4);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    // A single "10" proves that the grid's table holds the rows of the current version only;
    // unfiltered it would give "5" and "10".
    EXPECT_EQ(Column(Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable(), "BLEND"), QStringList{"10"})
        << "the borehole of version 2";
}

class TestBoreholeSaveTest : public TestBoreholeViewsTest {
protected:
    // Goes back to the test parameter. Without this override the SQLite answer of the parent class
    // would apply to all four instances.
    QString DatabaseSystem() const override { return QLatin1String(GetParam()); }
};

// A value changed in the borehole grid of version 2 is saved into that version's records: reloaded, version 2 has it
// and version 1 is as it was. While a required field of the row is empty the save refuses with its message and
// writes nothing.
TEST_P(TestBoreholeSaveTest, AValueChangedInAWellVersionIsSavedIntoThatVersion) {
    TBAS_EDITOR& Form = OpenTestBorehole(TObjectEditorType::Well_Editor);
    Form.SetEditMode(true);
    // The version is chosen while the general-data mask is still shown, because button 161 then
    // opens the grid for whichever version is current.
    Form.Action_Navigate(TEditorNavigation::engd_GotoNext);
    ASSERT_EQ(Form.WellCurrentVersion(), 2);
    Form.ToolButton(161)->click();
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    // Enters a text through the grid's own cell validation and returns false when there is no row
    // or the text is refused. View and row are looked up on each call, as the views are built
    // again after a save.
    const auto Cell = [&Form](const char* AField, const QString& AText) {
        TQuarvoCxTableView& View = *Form.ObjectGrid()->QuarvoRootLevelView();
        TQClass_Record* Row = View.QuarvoTable()->GetRecord(0);
        return Row && View.ValidateCellContent(Row, View.QuarvoTable()->FindFieldIndex(QLatin1String(AField)), AText);
    };
    const auto StoredColumn = [this](const char* AField) { return Column(Stored()->TABLES_FindTableByType(27), AField); };

    // The required width is emptied directly in the record, without the cell validation, so that
    // the save has to find the gap.
    Form.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable()->GetRecord(0)->SetValue(QStringLiteral("BLWIDE"), QString());
    // A valid change from 10 to 12 is left pending, so a partial write by the refused save would
    // show up as "12" in the stored column.
    ASSERT_TRUE(Cell("BLEND", QStringLiteral("12")));
    Shown.clear();
    Form.ToolButton(103)->click();
    ASSERT_FALSE(Shown.isEmpty()) << "the save is refused";
    EXPECT_TRUE(Shown.last().contains(GetText(1637))) << Shown.last().toStdString();
    EXPECT_EQ(StoredColumn("BLEND"), (QStringList{"5", "10"})) << "nothing written";

    // Filling the width removes the only obstacle. The 12 entered before the refusal is still in
    // the row, so this save writes both values.
    ASSERT_TRUE(Cell("BLWIDE", QStringLiteral("200")));
    Shown.clear();
    Form.ToolButton(103)->click();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Well_Editor) << "the views are built again";
    // Still one row for each version: the save updated the row of version 2 and neither added nor
    // dropped one. Version 1 keeps 5 and 150, version 2 now has 12 and 200.
    EXPECT_EQ(StoredColumn("INTV"), (QStringList{"1", "2"}));
    EXPECT_EQ(StoredColumn("BLEND"), (QStringList{"5", "12"}));
    EXPECT_EQ(StoredColumn("BLWIDE"), (QStringList{"150", "200"}));
}

// Runs the save test once for each database system and uses the parameter as the suffix of the
// test name, which GoogleTest requires to be unique and free of special characters.
INSTANTIATE_TEST_SUITE_P(Databases, TestBoreholeSaveTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
