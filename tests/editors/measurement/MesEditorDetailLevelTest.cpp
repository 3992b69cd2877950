// The detail level of a complex data type in the measurement editor: the groundwater analysis QGW of the fixture's
// first filter with its aromatic hydrocarbons QGO below it, and a master formula that sums the benzene of the
// details into the analysis. What the user does on the detail level (focus a cell, duplicate a record, change a
// value's character) works with the sub data type and recalculates the master record.
#include "editors/measurement/MesEditorFixture.h"

#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QTabBar>
#include <QTest>

#include <cmath>

namespace quarvo::test {
namespace {

constexpr quint32 OptionLabCondition = 1u << 14;

class MesEditorDetailLevelTest : public MesEditorFixture {
protected:
    void TearDown() override {
        if (TQClass_MeasurementDataType* Analysis = SystemType("QGW")) Analysis->CalcFormulas()->FreeAll();
        MesEditorFixture::TearDown();
    }
    static TQClass_MeasurementDataType* SystemType(const char* ADescriptor) {
        return QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(QLatin1String(ADescriptor));
    }
    TQClass_MeasurementDataType& StoredType(const char* ADescriptor) {
        return *Database().MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QLatin1String(ADescriptor));
    }
    // The well with one benzene reading of 1.5 below the analysis of F1, whose OXYGEN the system's master formula
    // makes the sum of the details' benzene (the stored analysis holds no sum yet).
    void AddAnalysisWithDetail() {
        AddFilterWell();
        AddCalcFormula(SystemType("QGW")->CalcFormulas(), "OXYGEN", "$SUM>QGO:BENZENE$");
        MasterId = Stored("QGW", QStringLiteral("TEMPW"), 11.5)->GetValue(2);
        ASSERT_FALSE(MasterId.isEmpty());
        const TQClass_MeasurementDataType& Details = StoredType("QGO");
        auto Table = CreateRoot<TQClass_Table>();
        Details.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                       *Table->TableStructure()->GetFieldDefs());
        TQClass_Record& Record = *Table->TableData()->AppendRecord();
        Record.SetValue(0, Filters[0]);
        Record.SetValue(1, QStringLiteral("FIL"));
        Record.SetValue(3, QStringLiteral("Aromatics 1"));
        Record.SetValueDate(Table->FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2025, 4, 1));
        Record.SetValue(Table->FindFieldIndex(QStringLiteral("PARSMPID")), MasterId);
        Record.SetValueReal(Table->FindFieldIndex(QStringLiteral("BENZENE")), 1.5);
        Record.SetRecordState(TRecordState::trst_new);
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        ASSERT_TRUE(Writer->InsertMesTableData(Database(), Details, *Table, 2393, {TMESSaveOption::msop_NewSMPID}));
    }
    // The stored record of the data type at F1 whose field holds the value (any record without a field name), read
    // by a loader of its own.
    TQClass_Record* Stored(const char* ADescriptor, const QString& AField = {}, double AValue = 0) {
        const TQClass_MeasurementDataType& Type = StoredType(ADescriptor);
        FReader = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& Entry = *FReader->NeedMesdataDataType(Type, true);
        if (!Entry.LoadDataType(Database(), Type, Filters[0], {TMESLoadOption::mlopt_LoadExtMesVal})) return nullptr;
        const TQClass_Table& Table = *Entry.LoadedDataTypeTable();
        const int Field = AField.isEmpty() ? -1 : Table.FindFieldIndex(AField);
        for (int r = 0; r < Table.RecordCount(); ++r)
            if (Field < 0 || Table.GetRecord(r)->GetValueReal(Field) == AValue) return Table.GetRecord(r);
        return nullptr;
    }
    double StoredOxygen() {
        const TQClass_Record* Master = Stored("QGW", QStringLiteral("TEMPW"), 11.5);
        return Master ? Master->GetValueReal(Master->FindFieldIndex(QStringLiteral("OXYGEN"))) : -1;
    }
    // The editor at F1 on the analysis page (its tab clicked), the analysis row opened and the benzene cell of its
    // first detail record clicked.
    TMES_Editor& OpenOnDetail(bool AEditing) {
        TMES_Editor& Editor = AEditing ? OpenEditing(FilterNode(0)) : OpenAt(FilterNode(0));
        QTabBar& Tabs = *Editor.EditorPages()->tabBar();
        QTest::mouseClick(&Tabs, Qt::LeftButton, {}, Tabs.tabRect(Editor.FindPageIndex(QStringLiteral("QGW"))).center());
        QCoreApplication::processEvents();
        if (!Editor.EditGrid()) throw Exception(QStringLiteral("no grid on the analysis page"));
        TQuarvoCxTableView& Master = *Editor.EditGrid()->QuarvoRootLevelView();
        if (!Master.SetMasterRowExpanded(0, true) || !Master.DetailViewOfRow(0))
            throw Exception(QStringLiteral("no detail level"));
        QCoreApplication::processEvents();
        ClickCell(*Master.DetailViewOfRow(0), QStringLiteral("BENZENE"), 0);
        return Editor;
    }
    QString MasterId;
    std::unique_ptr<TQClass_DBData_DataTypes> FReader;
};

// Focusing a cell of the detail level: the tools, the status bar, the view's options and the value-extension frame
// are those of the sub data type, not of the page's root data type.
TEST_F(MesEditorDetailLevelTest, TheFocusedDetailLevelDecidesTheToolsTheStatusBarAndTheValueFrame) {
    AddAnalysisWithDetail();
    StoredType("QGO").SetOptions(StoredType("QGO").Options() | OptionLabCondition);
    UserRegWriteString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("QGO"),
                       QStringLiteral("FastInput"), QStringLiteral("1"));
    TMES_Editor& Editor = OpenOnDetail(true);
    ASSERT_FALSE(Editor.ActiveDataType()->Option_LabCondition());
    ASSERT_NE(Editor.FocusedDataType(), nullptr);
    ASSERT_EQ(Editor.FocusedDataType()->Descriptor(), QStringLiteral("QGO"));
    EXPECT_TRUE(Editor.ToolButton(177)->isVisible()) << "the laboratory status of the sub data type";
    EXPECT_TRUE(Editor.ToolButton(177)->isEnabled());
    const TQClass_FieldDef& Benzene =
        *SystemType("QGO")->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("BENZENE"));
    EXPECT_TRUE(Editor.StatusPanelText(0).startsWith(QLatin1Char(' ') + Benzene.Field_Long()))
        << Editor.StatusPanelText(0).toStdString();
    ASSERT_NE(Editor.FocusedViewOptions(), nullptr) << "the detail level has options of its own";
    EXPECT_TRUE(Editor.FocusedViewOptions()->FastInput());
    const TQFRM_MesValueExtension& Frame = *Editor.ActivePage()->ExtFrame;
    EXPECT_EQ(Frame.DataType(), Editor.FocusedDataType());
    ASSERT_NE(Frame.CurrentRecord(), nullptr);
    EXPECT_EQ(Frame.CurrentRecord()->ParentTable()->TableDescriptor(), QStringLiteral("QGO"));
}

// The master record of a duplicated detail record is calculated again, and its new sum is written at once.
TEST_F(MesEditorDetailLevelTest, ADuplicatedDetailRecordRecalculatesItsMaster) {
    AddAnalysisWithDetail();
    TMES_Editor& Editor = OpenOnDetail(true);
    ASSERT_EQ(Editor.FocusedDataType()->Descriptor(), QStringLiteral("QGO"));
    TQuarvoCxTableView& Detail = *Editor.EditGrid()->FocusedQuarvoTableView();
    const int Before = Detail.QuarvoTable()->RecordCount();
    QuarvoCxGridDuplicateDialog = [](bool, bool& AsLast, bool& WithDetails) {
        AsLast = true;
        WithDetails = false;
        return true;
    };
    QTest::mouseClick(Editor.ToolButton(123), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Detail.QuarvoTable()->RecordCount(), Before + 1);
    EXPECT_DOUBLE_EQ(StoredOxygen(), 3.0) << "both readings of benzene";
}

// Changing the character of a value (a detection-limit sign) in the value-extension frame calculates the record
// with its master record; the grid counts as edited.
TEST_F(MesEditorDetailLevelTest, AChangedValueCharacterRecalculatesTheMasterRecord) {
    AddAnalysisWithDetail();
    TMES_Editor& Editor = OpenOnDetail(true);
    TQClass_Record* Record = Editor.ActivePage()->ExtFrame->CurrentRecord();
    ASSERT_NE(Record, nullptr);
    ASSERT_EQ(Record->ParentTable()->TableDescriptor(), QStringLiteral("QGO"));
    ASSERT_TRUE(std::isnan(StoredOxygen())) << "no sum stored yet";
    PostMessage(&Editor, QClassPropertyChangeMessage(), 100, 303);
    QCoreApplication::processEvents();
    EXPECT_EQ(Record->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(Editor.EditGrid()->State_EditModified());
    EXPECT_DOUBLE_EQ(StoredOxygen(), 1.5);
}

// A record inserted on the detail level calculates its master record, and the formula page shows the master's
// results, named by its data type.
TEST_F(MesEditorDetailLevelTest, AnInsertedDetailRecordShowsTheMastersResultsOnTheFormulaPage) {
    AddAnalysisWithDetail();
    for (const char* Ident : {"ShowGraphics", "GraphicPage"})
        UserRegWriteString(MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection, QStringLiteral("QGW"),
                           QLatin1String(Ident), QLatin1String(*Ident == 'S' ? "1" : "Formulas"));
    TMES_Editor& Editor = OpenOnDetail(true);
    ASSERT_EQ(Editor.PreviewPages()->ActivePreviewPage(), TMesPreviewPage::mpp_Formulas);
    QTest::mouseClick(Editor.ToolButton(122), Qt::LeftButton);
    QCoreApplication::processEvents();
    const TQuarvoCxTreeList& Tree = *Editor.PreviewPages()->FormulaTreeList;
    ASSERT_EQ(Tree.Root()->Count(), 1);
    EXPECT_TRUE(Tree.Root()->Items(0)->Texts(0).startsWith(QStringLiteral("QGW: "))) << Tree.Root()->Items(0)->Texts(0).toStdString();
    Editor.EditGrid()->FocusedQuarvoTableView()->Cancel();
}

} // namespace
} // namespace quarvo::test
