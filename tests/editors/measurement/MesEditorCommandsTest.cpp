// The measurement editor's tool-bar commands, keys, page order and batch commands, on the editor opened from the
// real main window at a filter of the fixture's well.
#include "editors/measurement/MesEditorFixture.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/measurement/TDlgExtMesDataAllRecords.h"
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"
#include "editors/measurement/TDlg_MesEdit_MesPointLink.h"
#include "editors/measurement/TFrmCompact.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethodHandler.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QGuiApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace quarvo::test {
namespace {

constexpr int OptionLabCondition = 14;

// Counts the data-change announcements that reach the main window.
class TDataChangeCounter : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() == QuarvoMQ3Message() && static_cast<QuarvoMessageEvent*>(AEvent)->WParam == MQ3_DataChanged)
            ++Count;
        return false;
    }
};

class MesEditorCommandsTest : public MesEditorFixture {
protected:
    void TearDown() override {
        if (QuarvoConfig) QuarvoConfig->DatTypesOrder.Clear();
        for (const char* Descriptor : {"GWL", "QGW"})
            if (TQClass_MeasurementDataType* Type =
                    QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QLatin1String(Descriptor)))
                if (TQClass_ShortCut* ShortCut = Type->ShortCut()) {
                    ShortCut->SetCtrl(false);
                    ShortCut->SetShift(false);
                    ShortCut->SetAlt(false);
                    ShortCut->SetLetter(QString());
                }
        MesEditorFixture::TearDown();
    }
    TMES_Editor& OpenEditing(TQOM_Elementar& ANode) {
        TMES_Editor& Editor = OpenAt(ANode);
        Editor.ToolButton(102)->click();
        QCoreApplication::processEvents();
        if (!Editor.IsInEditMode()) throw Exception(QStringLiteral("no edit mode"));
        return Editor;
    }
    static TQClass_Table& Loaded(TMES_Editor& AEditor) { return *AEditor.ActiveDBDataType()->LoadedDataTypeTable(); }
    // The sample ids of the point's GWL records in the database, counted by the sqlite3 shell.
    int ShellCount(const QString& ASelect) const {
        QProcess Shell;
        Shell.start(QStringLiteral("sqlite3"), {FTempFolder.path() + QStringLiteral("/Site.db"), ASelect});
        if (!Shell.waitForFinished(10000)) return -1;
        bool Ok = false;
        const int Count = QString::fromUtf8(Shell.readAllStandardOutput()).trimmed().toInt(&Ok);
        return Ok ? Count : -1;
    }
    // Drives the dialog of the class when it comes; every other dialog is recorded in Shown and confirmed.
    template <class D> void Answer(const std::function<int(D&)>& ADrive) {
        ExecModalHandler = [this, ADrive](QDialog& Dialog) {
            if (auto* Own = qobject_cast<D*>(&Dialog)) return ADrive(*Own);
            Shown << DialogText(Dialog);
            return Shown.back().contains(GetText(5172)) ? mrYes : mrOk;
        };
    }
    // The single formula of the calculation dialog over all visible or all selected records.
    void AnswerSingleFormula(const QString& ADestination, const QString& AFormula, bool AText, bool ASelected,
                             const QString& ACondition = QString()) {
        Answer<TDlg_MesEdit_CalcFormulas>([=](TDlg_MesEdit_CalcFormulas& ADialog) {
            ADialog.RBSingleFormula->setChecked(true);
            for (int i = 0; i < ADialog.DDDest->count(); ++i)
                if (ADialog.DDDest->itemText(i).endsWith(QLatin1Char('[') + ADestination + QLatin1Char(']')))
                    ADialog.DDDest->setCurrentIndex(i);
            ADialog.EDFormula->setText(AFormula);
            ADialog.EDCondition->setText(ACondition);
            ADialog.CBx_OverWrite->setChecked(true);
            ADialog.Cbx_CalcText->setChecked(AText);
            ADialog.RBSelected->setChecked(ASelected);
            ADialog.BtnOk->click();
            return ADialog.result() == mrOk ? mrOk : mrCancel;
        });
    }
    // The dialog shown and the single formula typed into it as a user does: the round box of the single formula
    // clicked, the destination field chosen, the formula typed.
    static void TypeSingleFormula(TDlg_MesEdit_CalcFormulas& ADialog, const QString& ADestination,
                                  const QString& AFormula) {
        ADialog.show();
        // on the round box at the left of the wide button
        QTest::mouseClick(ADialog.RBSingleFormula, Qt::LeftButton, {}, QPoint(8, ADialog.RBSingleFormula->height() / 2));
        for (int i = 0; i < ADialog.DDDest->count(); ++i)
            if (ADialog.DDDest->itemText(i).endsWith(QLatin1Char('[') + ADestination + QLatin1Char(']')))
                ADialog.DDDest->setCurrentIndex(i);
        ADialog.EDFormula->clear();
        QTest::keyClicks(ADialog.EDFormula, AFormula);
    }
    static void Key(TMES_Editor& AEditor, int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
        QTest::keyClick(AEditor.EditGrid()->QuarvoRootLevelView()->MainView(), Qt::Key(AKey), AModifiers);
        QCoreApplication::processEvents();
        // A key that rebuilds the grid's view takes the view away before the modifiers are released, and the
        // program would go on believing them held (a later test's selection then toggles): release them on the grid.
        if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) {
            for (const Qt::Key Modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
                QTest::keyRelease(AEditor.EditGrid(), Modifier);
            QCoreApplication::processEvents();
        }
    }
};

// The import window as the editor meets it: it takes the parameter list and, when told to, reports a finished
// import through EXECUTE.
struct TImportProbe {
    static inline QString Received;
    static inline bool Execute = false;
    static inline int Runs = 0;
};
class TImportProbeForm : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    void AssignStartParams(TQ_Quarvo* Params) override { FParams = dynamic_cast<TQClass_StringList*>(Params); }
    bool PrepareNode() override { return true; }
    bool ExecuteWithoutShow() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override {
        TreeFocus = false;
        ++TImportProbe::Runs;
        if (!FParams) return;
        TImportProbe::Received = FParams->Text();
        if (TImportProbe::Execute) FParams->SetValue(QStringLiteral("EXECUTE"), QStringLiteral("1"));
    }

private:
    TQClass_StringList* FParams = nullptr;
};

class MesEditorImportTest : public MesEditorCommandsTest {
protected:
    void SetUp() override {
        RegisterMethodWindowClass(QStringLiteral("TMeth_Import_MeasurementData"),
                                  [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TImportProbeForm(AOwner); });
        TImportProbe::Received.clear();
        TImportProbe::Execute = false;
        TImportProbe::Runs = 0;
        MesEditorCommandsTest::SetUp();
    }
    void TearDown() override {
        MesEditorCommandsTest::TearDown();
        // the import window of the program comes back for the tests that follow
        RegisterMeasurementImportWindowClass();
    }
};

TEST_F(MesEditorImportTest, TheImportGetsTheDataTypeAndOnlyAFinishedImportLoadsThePageAgain) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    Loaded(Editor).GetRecord(0)->SetValue(3, QStringLiteral("in memory"));
    Editor.ToolButton(186)->click();
    ASSERT_EQ(TImportProbe::Runs, 1);
    EXPECT_TRUE(TImportProbe::Received.contains(QStringLiteral("DATATYPE=GWL")));
    EXPECT_TRUE(TImportProbe::Received.contains(QStringLiteral("Name=") + Editor.ActiveDataType()->DisplayNameIPLocalized()));
    EXPECT_FALSE(TImportProbe::Received.contains(QStringLiteral("PARSMPID")));
    // cancelled: nothing changes
    EXPECT_EQ(Loaded(Editor).GetRecord(0)->GetValue(3), QStringLiteral("in memory"));
    TImportProbe::Execute = true;
    Editor.ToolButton(186)->click();
    ASSERT_EQ(TImportProbe::Runs, 2);
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_NE(Loaded(Editor).GetRecord(0)->GetValue(3), QStringLiteral("in memory"));
}

TEST(MesDatTypesOrder, NamedTypesComeFirstTheOthersFollowAndRefusedOnesAreDropped) {
    const auto Accepted = [](const QString& ADescriptor) { return ADescriptor != QLatin1String("HID"); };
    struct TCase {
        QString Entry;
        QStringList Possible;
        QStringList Pages;
    };
    const TCase Cases[] = {
        {QString(), {"GWL", "QGW"}, {"GWL", "QGW"}},
        {" qgw , ,GWL", {"GWL", "QGW"}, {"qgw", "GWL"}},
        {"HID,QGW", {"GWL", "QGW", "HID"}, {"QGW", "GWL"}},
        {"QGW,GWL,QGW", {"GWL", "QGW"}, {"QGW", "GWL"}},
    };
    for (const TCase& C : Cases) {
        const QStringList Pages = MergeDatTypesOrder(SplitDatTypesOrder(C.Entry), C.Possible, [&](const QString& D) {
            return Accepted(D) && std::any_of(C.Possible.cbegin(), C.Possible.cend(),
                                              [&](const QString& P) { return SameText(P, D); });
        });
        EXPECT_EQ(Pages, C.Pages) << C.Entry.toStdString();
    }
}

TEST_F(MesEditorCommandsTest, ThePagesFollowTheConfiguredOrderAndDropAnUnknownOrHiddenType) {
    AddFilterWell();
    QuarvoConfig->DatTypesOrder.SetValues(QStringLiteral("FIL"), QStringLiteral("XYZ,QGW,GWL"));
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    ASSERT_EQ(Editor.PageCount(), 2);
    EXPECT_EQ(Editor.Page(0)->DataType->Descriptor(), QStringLiteral("QGW"));
    EXPECT_EQ(Editor.Page(1)->DataType->Descriptor(), QStringLiteral("GWL"));
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    QCoreApplication::processEvents();
    FreeReleasedForms();

    // a hidden data type named first is left out
    TQClass_MeasurementDataType* Hidden = Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    Hidden->SetOptions(Hidden->Options() | (1u << 8));
    TMES_Editor& Again = OpenAt(FilterNode(0));
    ASSERT_EQ(Again.PageCount(), 1);
    EXPECT_EQ(Again.Page(0)->DataType->Descriptor(), QStringLiteral("GWL"));
    Hidden->SetOptions(Hidden->Options() & ~(1u << 8));
}

TEST_F(MesEditorCommandsTest, F4AndF5ToggleThePageBoxesAndAnotherPagesShortcutSwitchesAfterPosting) {
    AddFilterWell();
    TQClass_ShortCut& ShortCut = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"))->ShortCut();
    ShortCut.SetCtrl(true);
    ShortCut.SetLetter(QStringLiteral("Q"));
    TQClass_ShortCut& Own = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))->ShortCut();
    Own.SetCtrl(true);
    Own.SetLetter(QStringLiteral("G"));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    ASSERT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("GWL"));
    TMES_EditorPage& Page = *Editor.ActivePage();
    const bool Graphics = Page.ShowGraphics->isChecked();
    Key(Editor, Qt::Key_F5);
    EXPECT_NE(Page.ShowGraphics->isChecked(), Graphics);
    Key(Editor, Qt::Key_F5);
    EXPECT_EQ(Page.ShowGraphics->isChecked(), Graphics);
    const bool Extension = Page.ShowExtParams->isChecked();
    Key(Editor, Qt::Key_F4);
    EXPECT_NE(Page.ShowExtParams->isChecked(), Extension);
    EXPECT_EQ(Page.ExtMesValPanel->isHidden(), Extension);
    // F8 with the hidden bar-code button does nothing
    ASSERT_FALSE(Editor.ToolButton(190)->isVisible());
    Shown.clear();
    Key(Editor, Qt::Key_F8);
    EXPECT_TRUE(Shown.isEmpty());

    // the active page's own shortcut leaves the page alone
    Key(Editor, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("GWL"));
    // another page's shortcut waits for a record that cannot be posted ...
    Editor.EditGrid()->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record*, TQClass_IDList*,
                                                   TTQ_ValidInfo& AInfo) { AInfo.IsValid = false; };
    Key(Editor, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("GWL"));
    // ... and switches once it can
    Editor.EditGrid()->QGrid_OnRecordValidate = nullptr;
    Key(Editor, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("QGW"));
    EXPECT_EQ(Editor.EditorPages()->currentIndex(), Editor.FindPageIndex(QStringLiteral("QGW")));
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 1);
    EXPECT_TRUE(Editor.IsInEditMode());
}

// The bar-code button scans a code into a new record of the focused data type; shown by parameter groups, a code
// field that no group holds leaves nowhere to scan and opens no dialog.
TEST_F(MesEditorCommandsTest, TheBarCodeButtonScansACodeIntoANewRecord) {
    AddFilterWell();
    TQClass_CodeScanConfig& Scan =
        *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))->CodeScanConfig();
    Scan.SetNewRecord(true);
    Scan.SetNewRecordCodeField(QStringLiteral("SMPNAME"));
    const auto Restore = qScopeGuard([&] { Scan.SetNewRecord(false); });
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    ASSERT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("GWL"));
    ASSERT_TRUE(Editor.ToolButton(190)->isVisible());
    ASSERT_TRUE(Editor.ToolButton(190)->isEnabled());
    Editor.ActivePage()->ShowStfGroups->setChecked(false);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const int Before = View.QuarvoTable()->RecordCount();
    int Dialogs = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        ++Dialogs;
        for (const char Key : QByteArray("B-17")) QTest::keyClick(&ADialog, Key);
        QTest::keyClick(&ADialog, Qt::Key_Return);
        return ADialog.result();
    };
    Editor.ToolButton(190)->click();
    ASSERT_EQ(Dialogs, 1);
    ASSERT_NE(View.FocusedQuarvoRecord(), nullptr);
    EXPECT_EQ(View.FocusedQuarvoRecord()->GetValue(3), QStringLiteral("B-17"));
    EXPECT_EQ(View.QuarvoTable()->RecordCount(), Before + 1);
    View.Cancel();

    Editor.ActivePage()->ShowStfGroups->setChecked(true);
    ASSERT_EQ(Editor.FocusedDataType()->MeasurementParameterGroups()->GROUPS_FindGroupByFieldName(QStringLiteral("SMPNAME")), nullptr);
    Editor.ToolButton(190)->click();
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(Editor.EditGrid()->QuarvoRootLevelView()->QuarvoTable()->RecordCount(), Before);

    // a code field that only the system's definition has gives the database's data type nowhere to scan
    TQClass_MeasurementParameterGroup& System =
        *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))->MeasurementParameterGroups()->Group(0);
    auto* Code = System.ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    Code->SetField_Name(QStringLiteral("BARCODE"));
    Code->SetField_Type(QStringLiteral("C"));
    Code->SetField_Len(20);
    const auto Drop = qScopeGuard([&] { System.ParamDefs()->FreeObject(Code); });
    Scan.SetNewRecordCodeField(QStringLiteral("BARCODE"));
    ASSERT_TRUE(Editor.FocusedSystemDataType()->INFO_HasCodeScanSupport());
    Editor.SetControlStatus();
    EXPECT_FALSE(Editor.ToolButton(190)->isVisible());
}

TEST_F(MesEditorCommandsTest, UndoWithoutEditsAsksNothingAndSaveWithAnInvalidRecordAnnouncesNothing) {
    AddFilterWell();
    TDataChangeCounter Counter;
    Window->installEventFilter(&Counter);
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    Shown.clear();
    Editor.ToolButton(104)->click();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Editor.IsInEditMode());

    Editor.ToolButton(102)->click();
    ASSERT_TRUE(Editor.IsInEditMode());
    QCoreApplication::processEvents();
    Counter.Count = 0;
    Editor.EditGrid()->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record*, TQClass_IDList*,
                                                   TTQ_ValidInfo& AInfo) { AInfo.IsValid = false; };
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shown.isEmpty());
    EXPECT_EQ(Counter.Count, 0);
    // once the record is valid the save is announced
    Editor.EditGrid()->QGrid_OnRecordValidate = nullptr;
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Count, 1);
    Window->removeEventFilter(&Counter);
}

TEST_F(MesEditorCommandsTest, TheDescriptionCommandsWorkOnTheLayerDescriptionPageOnly) {
    AddFilterWell();
    // the layer-description data type L21 with its description field, at the filters, with one described record
    auto* Layers = QuarvoMeasurementDescription->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    const auto Remove =
        qScopeGuard([&] { QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(DescriptionDataType); });
    Layers->SetDescriptor(DescriptionDataType);
    Layers->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Layer description"));
    auto* Group = Layers->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    Group->SetDescriptor(DescriptionDataType);
    auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    Field->SetField_Name(QStringLiteral("GEOLDESC"));
    Field->SetField_Type(QStringLiteral("C"));
    Field->SetField_Len(250);
    Field->SetField_Grp(DescriptionDataType);
    Field->SetField_Long(QStringLiteral("Description"));
    TStringList InvTypes;
    InvTypes.Add(QStringLiteral("FIL"));
    ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*Layers, {}, InvTypes, nullptr));
    {
        const TQClass_MeasurementDataType& Type =
            *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(DescriptionDataType);
        auto Table = CreateRoot<TQClass_Table>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                    *Table->TableStructure()->GetFieldDefs());
        TQClass_Record& Record = *Table->TableData()->AppendRecord();
        Record.SetValue(0, Filters[0]);
        Record.SetValue(1, QStringLiteral("FIL"));
        Record.SetValue(3, QStringLiteral("Layer 1"));
        Record.SetValueDate(Table->FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2025, 4, 1));
        Record.SetValue(Table->FindFieldIndex(QStringLiteral("GEOLDESC")), QStringLiteral("Sand, gravelly"));
        Record.SetRecordState(TRecordState::trst_new);
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        ASSERT_TRUE(Writer->InsertMesTableData(Database(), Type, *Table, 2393, {TMESSaveOption::msop_NewSMPID}));
    }
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("GWL")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Editor.ToolButton(149)->isVisible()); // the water levels describe no layers
    const int Page = Editor.FindPageIndex(DescriptionDataType);
    ASSERT_GE(Page, 0);
    Editor.EditorPages()->setCurrentIndex(Page);
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.EditGrid(), nullptr);
    ASSERT_TRUE(Editor.IsInEditMode());
    ASSERT_TRUE(Editor.ToolButton(148)->isVisible() && Editor.ToolButton(148)->isEnabled());
    ASSERT_TRUE(Editor.ToolButton(149)->isVisible() && Editor.ToolButton(149)->isEnabled());
    TQClass_Record* Focused = Editor.EditGrid()->FocusedQuarvoRecord();
    ASSERT_NE(Focused, nullptr);
    const int Description = Loaded(Editor).FindFieldIndex(QStringLiteral("GEOLDESC"));

    // recreating a written description asks first; No keeps it
    Answer<QDialog>([this](QDialog& ADialog) {
        Shown << DialogText(ADialog);
        return int(mrNo);
    });
    Editor.ToolButton(148)->click();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown.first().contains(GetText(3503))) << Shown.first().toStdString();
    EXPECT_EQ(Focused->GetValue(Description), QStringLiteral("Sand, gravelly"));
    // Yes: the description is made by a borehole log, with the dictionaries of its object type loaded first
    auto* Log = Database().ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Log->SetDescriptor(QStringLiteral("Q1BORLOG"));
    const auto NoLog = qScopeGuard([&] { Database().ObjectTypeDefinitions()->ObjectTypes()->FreeObject(Log); });
    Answer<QDialog>([this](QDialog& ADialog) {
        Shown << DialogText(ADialog);
        return int(mrYes);
    });
    Editor.ToolButton(148)->click();
    EXPECT_TRUE(Log->DICSIGNLoaded);

    // deleting empties the field, and saving writes the empty description
    Editor.ToolButton(149)->click();
    EXPECT_EQ(Focused->GetValue(Description), QString());
    Editor.ToolButton(103)->click();
    QCoreApplication::processEvents();
    auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
    const TQClass_MeasurementDataType& Type =
        *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(DescriptionDataType);
    TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(Type, true);
    ASSERT_TRUE(Entry.LoadDataType(Database(), Type, Filters[0], {}));
    ASSERT_EQ(Entry.LoadedDataTypeTable()->RecordCount(), 1);
    EXPECT_EQ(Entry.LoadedDataTypeTable()->GetRecord(0)->GetValue(
                  Entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("GEOLDESC"))),
              QString());
}

TEST_F(MesEditorCommandsTest, ChildFormulasCalculateTheDetailRecordsOfEachRecordAndCountThem) {
    AddFilterWell();
    // the root TRE with the sub data type TRS, whose formula doubles the reading; one root record with two details
    auto* Root = QuarvoMeasurementDescription->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    const auto Remove =
        qScopeGuard([&] { QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("TRE")); });
    const auto Define = [](TQClass_MeasurementDataType& AType, const char* ADescriptor, QStringList AFields) {
        AType.SetDescriptor(QLatin1String(ADescriptor));
        AType.DisplayName_LocalizeStrings()->SetupNew(QLatin1String(ADescriptor));
        auto* Group = AType.MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        Group->SetDescriptor(QLatin1String(ADescriptor));
        for (const QString& Name : AFields) {
            auto* Field = Group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
            Field->SetField_Name(Name);
            Field->SetField_Type(QStringLiteral("N"));
            Field->SetField_Len(20);
            Field->SetField_Cnt(4);
            Field->SetField_Grp(QLatin1String(ADescriptor));
            Field->SetField_Long(Name);
        }
    };
    Define(*Root, "TRE", {QStringLiteral("TOTAL")});
    auto* Parts = Root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    Parts->SetName(QStringLiteral("Parts"));
    auto* Sub = Parts->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    Define(*Sub, "TRS", {QStringLiteral("READING"), QStringLiteral("DOUBLED")});
    AddCalcFormula(Sub->CalcFormulas(), "DOUBLED", "$READING$*2");
    TStringList InvTypes;
    InvTypes.Add(QStringLiteral("FIL"));
    ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*Root, {}, InvTypes, nullptr));
    const TQClass_MeasurementDescription& Stored = *Database().MeasurementDescription();
    // the sample id the database gave the new record
    const auto Write = [&](const char* ADescriptor, int AParent, double AReading) {
        const TQClass_MeasurementDataType& Type = *Stored.DATATYPE_COMPLEX_FindDataType(QLatin1String(ADescriptor));
        auto Table = CreateRoot<TQClass_Table>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                    *Table->TableStructure()->GetFieldDefs());
        TQClass_Record& Record = *Table->TableData()->AppendRecord();
        Record.SetValue(0, Filters[0]);
        Record.SetValue(1, QStringLiteral("FIL"));
        Record.SetValue(3, QLatin1String(ADescriptor));
        Record.SetValueDate(Table->FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2025, 4, 1));
        if (AParent) Record.SetValueInt(Table->FindFieldIndex(QStringLiteral("PARSMPID")), AParent);
        if (const int Reading = Table->FindFieldIndex(QStringLiteral("READING")); Reading >= 0)
            Record.SetValueReal(Reading, AReading);
        Record.SetRecordState(TRecordState::trst_new);
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        EXPECT_TRUE(Writer->InsertMesTableData(Database(), Type, *Table, 2393, {TMESSaveOption::msop_NewSMPID}));
        return Record.GetValueInt(2);
    };
    const int Parent = Write("TRE", 0, 0);
    ASSERT_GT(Parent, 0);
    Write("TRS", Parent, 1.5);
    Write("TRS", Parent, 4);

    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("TRE")));
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.EditGrid(), nullptr);
    ASSERT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("TRE"));
    Answer<TDlg_MesEdit_CalcFormulas>([](TDlg_MesEdit_CalcFormulas& ADialog) {
        EXPECT_TRUE(ADialog.RBChildFormulas->isVisibleTo(&ADialog));
        ADialog.RBChildFormulas->setChecked(true);
        ADialog.RBSelected->setChecked(false);
        ADialog.BtnOk->click();
        return ADialog.result() == mrOk ? mrOk : mrCancel;
    });
    Shown.clear();
    Editor.ToolButton(137)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown[1], Format(GetText(8832), {2})); // the two details, not the root record

    auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
    const TQClass_MeasurementDataType& Details = *Stored.DATATYPE_COMPLEX_FindDataType(QStringLiteral("TRS"));
    TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(Details, true);
    ASSERT_TRUE(Entry.LoadDataType(Database(), Details, Filters[0], {}));
    const TQClass_Table& Read = *Entry.LoadedDataTypeTable();
    ASSERT_EQ(Read.RecordCount(), 2);
    for (int r = 0; r < 2; ++r)
        EXPECT_DOUBLE_EQ(Read.GetRecord(r)->GetValueReal(Read.FindFieldIndex(QStringLiteral("DOUBLED"))),
                         2 * Read.GetRecord(r)->GetValueReal(Read.FindFieldIndex(QStringLiteral("READING"))))
            << r;
}

TEST_F(MesEditorCommandsTest, UnknownTagsDoNothingAndThePluginButtonStaysHidden) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    EXPECT_FALSE(Editor.ToolButton(178)->isVisible());
    EXPECT_EQ(Editor.PluginMethod(), -1);
    QWidget Stranger;
    SetTag(&Stranger, 9999);
    Shown.clear();
    Editor.ExecuteToolButtonClick(&Stranger);
    Editor.ExecuteToolButtonClick(Editor.ToolButton(178));
    Editor.ExecuteToolButtonClick(nullptr);
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_TRUE(Editor.IsInEditMode());
    EXPECT_EQ(Loaded(Editor).RecordCount(), 2);
    // while a progress window runs no command starts
    {
        ScopedValue Busy(ProgressBusy, true);
        Editor.ToolButton(102)->click();
    }
    EXPECT_TRUE(Editor.IsInEditMode());
    // reloading keeps the edit mode and loads the records again
    Editor.ToolButton(1076)->click();
    EXPECT_TRUE(Editor.IsInEditMode());
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 2);
}

TEST_F(MesEditorCommandsTest, WorkStatusOnAColumnChangesOnlyExistingValuesAndKeepsAnOrderedOne) {
    AddFilterWell();
    WriteRecords(QStringLiteral("GWL"), {{Filters[0], "DEPTHW", -77}});
    TQClass_MeasurementDataType& Type = *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    Type.SetOptions(Type.Options() | (1u << OptionLabCondition));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Table& Table = Loaded(Editor);
    ASSERT_EQ(Table.RecordCount(), 3);
    const int Depth = Table.FindFieldIndex(QStringLiteral("DEPTHW"));
    View.SetFocusedFieldIndex(Depth);
    const auto Run = [&](int AStatus) {
        ExecModalHandler = [&](QDialog& Dialog) {
            auto* WorkStatus = qobject_cast<TDlgExtMesDataAllRecords*>(&Dialog);
            if (!WorkStatus) return mrOk;
            const quint16 Texts[] = {6041, 6068, 6071, 6069, 6070};
            WorkStatus->LCb_LabCondition->setCurrentText(GetText(Texts[AStatus - 1]));
            WorkStatus->RdB_Col->setChecked(true);
            return mrOk;
        };
        Editor.ToolButton(177)->click();
        QCoreApplication::processEvents();
    };
    Run(3);
    for (int r = 0; r < Table.RecordCount(); ++r) {
        const TQClass_Record& Record = *Table.GetRecord(r);
        SCOPED_TRACE(Record.GetValue(Depth).toStdString());
        EXPECT_EQ(Record.MES_ValueCondition(Depth), Record.GetValueReal(Depth) == -77 ? 0 : 3);
    }
    // status 5 is set also on the ordered value
    Run(5);
    for (int r = 0; r < Table.RecordCount(); ++r) EXPECT_EQ(Table.GetRecord(r)->MES_ValueCondition(Depth), 5);
    // the scope of one row leaves the other rows alone
    View.SetFocusedQuarvoRecordIndex(0);
    ExecModalHandler = [&](QDialog& Dialog) {
        if (auto* WorkStatus = qobject_cast<TDlgExtMesDataAllRecords*>(&Dialog))
            WorkStatus->LCb_LabCondition->setCurrentText(GetText(6068));
        return mrOk;
    };
    Editor.ToolButton(177)->click();
    int Changed = 0;
    for (int r = 0; r < Table.RecordCount(); ++r) Changed += Table.GetRecord(r)->MES_ValueCondition(Depth) == 2;
    EXPECT_EQ(Changed, View.FocusedQuarvoRecord()->GetValueReal(Depth) == -77 ? 0 : 1);
    Type.SetOptions(Type.Options() & ~(1u << OptionLabCondition));
}

// "All columns and rows" sets the status of the values the page shows: with a parameter-group tab, of the shown
// group only. (The fixture's database keeps no value extensions, so the statuses are read in the editor.)
TEST_F(MesEditorCommandsTest, WorkStatusForAllColumnsKeepsTheValuesOfGroupsNotShown) {
    AddFilterWell();
    WriteRecords(QStringLiteral("QGW"), {{Filters[0], "FE", 0.25}});
    TQClass_MeasurementDataType& Type = *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
    Type.SetOptions(Type.Options() | (1u << OptionLabCondition));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    QTabBar& Pages = *Editor.EditorPages()->tabBar();
    QTest::mouseClick(&Pages, Qt::LeftButton, {}, Pages.tabRect(Editor.FindPageIndex(QStringLiteral("QGW"))).center());
    TMES_EditorPage& Page = *Editor.ActivePage();
    ASSERT_EQ(Page.StfGroups->count(), 3);
    QTest::mouseClick(Page.StfGroups, Qt::LeftButton, {}, Page.StfGroups->tabRect(1).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(Page.CurrentParameterGroup()->Descriptor(), QStringLiteral("MET"));
    ExecModalHandler = [](QDialog& Dialog) {
        if (auto* WorkStatus = qobject_cast<TDlgExtMesDataAllRecords*>(&Dialog)) {
            WorkStatus->LCb_LabCondition->setCurrentText(GetText(6071));
            WorkStatus->CBx_All->click();
        }
        return int(mrOk);
    };
    Editor.ToolButton(177)->click();
    QCoreApplication::processEvents();
    const TQClass_Table& Table = Loaded(Editor);
    const int Iron = Table.FindFieldIndex(QStringLiteral("FE"));
    const int Temperature = Table.FindFieldIndex(QStringLiteral("TEMPW"));
    int Checked = 0;
    for (int r = 0; r < Table.RecordCount(); ++r) {
        const TQClass_Record& Record = *Table.GetRecord(r);
        if (!Record.GetValue(Iron).isEmpty()) {
            EXPECT_EQ(Record.MES_ValueCondition(Iron), 3);
            ++Checked;
        }
        if (!Record.GetValue(Temperature).isEmpty()) {
            EXPECT_EQ(Record.MES_ValueCondition(Temperature), 0) << "a group not shown";
            ++Checked;
        }
    }
    EXPECT_EQ(Checked, 2);
    Type.SetOptions(Type.Options() & ~(1u << OptionLabCondition));
}

// Once the values of a sample's record have their work status, the sample stands at the lowest of them.
TEST_F(MesEditorCommandsTest, TheSampleTakesTheLowestWorkStatusOfItsValues) {
    AddFilterWell();
    // the samples of boreholes carry a work status, in their structure and in the database table
    TQClass_TableStructure& Samples = *Database().ObjectTypeDefinitions()->FindDefinitionsDataStructure(QStringLiteral("QVBSMPL"));
    TQClass_FieldDef* Status = Samples.GetFieldDefs()->AddField(QStringLiteral("SMP_COND"), QStringLiteral("N"), 4, 0);
    Status->SetPhysicalDataType(TQDO_FieldDataType::qdoft_Integer);
    const auto Drop = qScopeGuard([&] { Samples.GetFieldDefs()->FreeObject(Status); });
    TQDOBASDatabase& Db = Database().Connection();
    const QString SampleTable = Db.QDO_GetPrefixTabName(QStringLiteral("LOC_QVBSMPL"));
    {
        QSqlQuery Sql(Db.QDO_SqlDatabase());
        ASSERT_TRUE(Sql.exec(QStringLiteral("ALTER TABLE ") + SampleTable + QStringLiteral(" ADD COLUMN SMP_COND INTEGER")))
            << Sql.lastError().text().toStdString();
    }
    QString Sample;
    WriteNewObject(
        Database(), EditorProjectID, QStringLiteral("QVBORE"),
        [&](TQClass_QuarvoObject& AObject) {
            TQClass_Table* Table = AObject.TABLES_TableNeeded(QStringLiteral("QVBSMPL"));
            TQClass_Record* Record = Table->TableData()->AppendRecord(Table->TableData()->RecordIDs_GetFreeRecordID(), true);
            Sample = AObject.TABLES_GetNewInvID(Table);
            Record->SetValue(Table->FindFieldIndex(QStringLiteral("INVID")), Sample);
            Record->SetValue(Table->FindFieldIndex(QStringLiteral("INVZEND")), QStringLiteral("2"));
            Record->SetValue(Table->FindFieldIndex(QStringLiteral("SMP_COND")), QStringLiteral("1"));
            Table->TableData()->WasUpdateC = true;
        },
        {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    ASSERT_FALSE(Sample.isEmpty());
    TStringList InvTypes;
    InvTypes.Add(QStringLiteral("PRB"));
    ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(
        *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX")), {}, InvTypes, nullptr));
    TQClass_MeasurementDataType& Type = *Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX"));
    {
        auto Table = CreateRoot<TQClass_Table>();
        Type.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                   *Table->TableStructure()->GetFieldDefs());
        TQClass_Record& Record = *Table->TableData()->AppendRecord();
        Record.SetValue(0, Sample);
        Record.SetValue(1, QStringLiteral("PRB"));
        Record.SetValue(3, QStringLiteral("Index test"));
        Record.SetValueDate(Table->FindFieldIndex(QStringLiteral("SMPDATE")), EncodeDate(2025, 4, 1));
        Record.SetValueReal(Table->FindFieldIndex(QStringLiteral("WCONT")), 21.5);
        Record.SetValueReal(Table->FindFieldIndex(QStringLiteral("WLIQ")), 35);
        Record.SetRecordState(TRecordState::trst_new);
        ASSERT_TRUE(CreateRoot<TQClass_DBData_Measurements>()->InsertMesTableData(Database(), Type, *Table, 2393,
                                                                                 {TMESSaveOption::msop_NewSMPID}));
    }
    Type.SetOptions(Type.Options() | (1u << OptionLabCondition));
    auto& MesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Project().GetMesPointsNode());
    TQOMDB_MesQuery* SampleQuery = AddInvTypeQuery(MesPoints, QStringLiteral("PRB"), TMesPointRegType::mprt_PrbReg);
    SampleQuery->TreeViewUI_ExpandNode(false);
    TQOMDB_MesPoint* Node = SampleQuery->GetMesPointNode(Sample);
    ASSERT_NE(Node, nullptr);
    TMES_Editor& Editor = OpenEditing(*Node);
    ASSERT_EQ(Editor.ActiveDataType()->Descriptor(), QStringLiteral("SIX"));
    ClickCell(*Editor.EditGrid()->QuarvoRootLevelView(), QStringLiteral("WCONT"), 0);
    ExecModalHandler = [](QDialog& Dialog) {
        if (auto* WorkStatus = qobject_cast<TDlgExtMesDataAllRecords*>(&Dialog))
            WorkStatus->LCb_LabCondition->setCurrentText(GetText(6071));
        return int(mrOk);
    };
    Editor.ToolButton(177)->click();
    QCoreApplication::processEvents();
    QSqlQuery Read(Db.QDO_SqlDatabase());
    ASSERT_TRUE(Read.exec(QStringLiteral("SELECT SMP_COND FROM ") + SampleTable + QStringLiteral(" WHERE INVID = '") +
                          Sample + QLatin1Char('\'')) && Read.next());
    EXPECT_EQ(Read.value(0).toInt(), 3) << "both values validated";
    Type.SetOptions(Type.Options() & ~(1u << OptionLabCondition));
}

TEST_F(MesEditorCommandsTest, CombiningWritesEachGroupWhollyOrNotAtAll) {
    AddFilterWell();
    // two pairs of records of F1 whose values complete each other
    WriteRecords(QStringLiteral("GWL"), {{Filters[0], "DEPTHW", 7.5}, {Filters[0], "DEPTHW", 8.5}});
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Table = Loaded(Editor);
    ASSERT_EQ(Table.RecordCount(), 4);
    const int Depth = Table.FindFieldIndex(QStringLiteral("DEPTHW"));
    // the second record of each pair loses its depth, so that each pair can be combined
    std::vector<QString> Ids;
    for (int r = 0; r < Table.RecordCount(); ++r) Ids.push_back(Table.GetRecord(r)->GetValue(2));
    auto Writer = CreateRoot<TQClass_DBData_Measurements>();
    const TQClass_MeasurementDataType& Type = *Editor.ActiveDataType();
    for (int r : {1, 3}) {
        TQClass_Record& Record = *Table.GetRecord(r);
        Record.SetValue(Depth, QString());
        Writer->MesRecordAction(Database(), Type, Record, TExeCmdAction::tecmd_update, {});
    }
    const auto Rows = [&](const QString& AId) {
        return ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE SMPID = ") + AId);
    };
    TStringList Groups;
    Groups.Add(Ids[0] + QLatin1Char('|') + Ids[1]);
    Groups.Add(Ids[2] + QLatin1Char('|') + Ids[3]);
    int Deletes = 0;
    // the loop runs under the progress window, whose cancel button may end it
    ScopedValue Progress(ProgressWindowEnabled, true);
    const auto Busy = std::make_unique<TQAction>();
    quarvo::QAction = Busy.get();
    const auto NoBusy = qScopeGuard([] { quarvo::QAction = nullptr; });
    bool Cancellable = false;
    Editor.OnCombineRecordDeleting = [&](TQClass_Record&) {
        Cancellable = quarvo::QAction->StartOptions().Contains(TQDActionOption::qdaOpt_AllowCancel);
        if (++Deletes == 2) throw Exception(QStringLiteral("forced failure"));
    };
    EXPECT_THROW(Editor.CombineRecordGroups(Groups), Exception);
    EXPECT_TRUE(Cancellable);
    // the first group is combined, the second one untouched
    EXPECT_EQ(Rows(Ids[0]), 1);
    EXPECT_EQ(Rows(Ids[1]), 0);
    EXPECT_EQ(Rows(Ids[2]), 1);
    EXPECT_EQ(Rows(Ids[3]), 1);
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 3);

    Editor.OnCombineRecordDeleting = nullptr;
    Shown.clear();
    TStringList Second;
    Second.Add(Ids[2] + QLatin1Char('|') + Ids[3]);
    Editor.CombineRecordGroups(Second);
    EXPECT_EQ(Rows(Ids[3]), 0);
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(Format(GetText(8820), {2, 1})))
        << Shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MesEditorCommandsTest, CombiningRecordsThatDisagreeLeavesBothAndSaysWhy) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Table = Loaded(Editor);
    ASSERT_EQ(Table.RecordCount(), 2);
    TStringList Groups;
    Groups.Add(Table.GetRecord(0)->GetValue(2) + QLatin1Char('|') + Table.GetRecord(1)->GetValue(2));
    Shown.clear();
    Editor.CombineRecordGroups(Groups);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 2);
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetText(8821)));
    EXPECT_FALSE(Shown.join(QLatin1Char('\n')).contains(Format(GetText(8820), {2, 1})));
}

TEST_F(MesEditorCommandsTest, NewColourRulesRepaintTheGridAndAResetRulerLoadsThePageAgain) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    // a name changed in memory only: a page loaded again has the stored one
    Loaded(Editor).GetRecord(0)->SetValue(3, QStringLiteral("in memory"));
    const auto Options = [&](const std::function<void(TDlg_MesEdit_InputOptions&)>& AAct) {
        ExecModalHandler = [&](QDialog& Dialog) {
            auto* Dlg = qobject_cast<TDlg_MesEdit_InputOptions*>(&Dialog);
            if (!Dlg) return mrOk;
            AAct(*Dlg);
            return Dlg->result();
        };
        Editor.ToolButton(1077)->click();
        QCoreApplication::processEvents();
    };
    Options([](TDlg_MesEdit_InputOptions& ADialog) {
        ADialog.Edt_Color1->setText(QStringLiteral("DEPTHW > 2.6"));
        ADialog.ButtonOKClick();
    });
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_EQ(Loaded(Editor).GetRecord(0)->GetValue(3), QStringLiteral("in memory"));
    Options([](TDlg_MesEdit_InputOptions& ADialog) { ADialog.BtRulerResetClick(); });
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_NE(Loaded(Editor).GetRecord(0)->GetValue(3), QStringLiteral("in memory"));
    EXPECT_TRUE(Editor.IsInEditMode());
}

TEST_F(MesEditorCommandsTest, AssigningWithoutSelectedRecordsIsRefusedAndChangesNothing) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    Editor.EditGrid()->QuarvoRootLevelView()->MainView()->clearSelection();
    Shown.clear();
    Editor.AssignToMeasuringPoint();
    EXPECT_EQ(Shown, QStringList({GetText(8811)}));
    EXPECT_EQ(Loaded(Editor).RecordCount(), 2);
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE INVID = '%1'").arg(Filters[0])),
              3);
}

TEST_F(MesEditorCommandsTest, StartParametersShowTheirFieldsThroughARunTimeProgram) {
    AddFilterWell();
    PostStart(StartText(Filters[0] + QLatin1Char('\n')) + QStringLiteral("[Parameters]\nDEPTHW\n"));
    TMES_Editor* Editor = MesEditor();
    ASSERT_NE(Editor, nullptr);
    ASSERT_NE(Editor->AdHocProgram(), nullptr);
    EXPECT_EQ(Editor->AdHocProgram()->Name(), AdHocProgramName);
    EXPECT_EQ(Editor->ActivePage()->CBMesProgram->currentText(), AdHocProgramName);
    // the system data type's programs do not hold it, so no save of the description writes it
    const TQClass_MeasurementDataType& System = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    EXPECT_EQ(System.MESPROGRAM_Get(AdHocProgramName), nullptr);
    const QString File = FTempFolder.path() + QStringLiteral("/INVDEF.SYS");
    QuarvoMeasurementDescription->SaveQuarvoClassToFile(File);
    QFile Saved(File);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Saved.readAll();
    EXPECT_FALSE(Bytes.contains(QStringLiteral("ad hoc").toUtf8()));
    EXPECT_FALSE(Bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"ad hoc"), 12)));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(MesEditorCommandsTest, CalculatingWritesEachChangedRecordAndCountsThem) {
    AddFilterWell();
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Table = Loaded(Editor);
    ASSERT_EQ(Table.RecordCount(), 2);
    const int Level = Table.FindFieldIndex(QStringLiteral("LEVELW"));
    // no selection for the selected scope
    Editor.EditGrid()->QuarvoRootLevelView()->MainView()->clearSelection();
    AnswerSingleFormula(QStringLiteral("LEVELW"), QStringLiteral("$DEPTHW$*2"), false, true);
    Shown.clear();
    Editor.ToolButton(137)->click();
    EXPECT_EQ(Shown, QStringList({GetText(8829)}));
    EXPECT_TRUE(Table.GetRecord(0)->GetValue(Level).isEmpty());

    AnswerSingleFormula(QStringLiteral("LEVELW"), QStringLiteral("$DEPTHW$*2"), false, false);
    Shown.clear();
    Editor.ToolButton(137)->click();
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(Format(GetText(8830), {2}))) << Shown[0].toStdString();
    EXPECT_EQ(Shown[1], Format(GetText(8832), {2}));
    // what was written is what a page loaded again shows
    Editor.ReloadPage(false);
    TQClass_Table& Again = Loaded(Editor);
    ASSERT_EQ(Again.RecordCount(), 2);
    const int Depth = Again.FindFieldIndex(QStringLiteral("DEPTHW"));
    for (int r = 0; r < 2; ++r)
        EXPECT_DOUBLE_EQ(Again.GetRecord(r)->GetValueReal(Level), 2 * Again.GetRecord(r)->GetValueReal(Depth));
    // a formula that writes the sample name rewrites the register rows of exactly the records it changed
    AnswerSingleFormula(QStringLiteral("SMPNAME"), QStringLiteral("renamed"), true, false,
                        QStringLiteral("$DEPTHW$ > 2.6"));
    Shown.clear();
    Editor.ToolButton(137)->click();
    EXPECT_EQ(Shown.value(1), Format(GetText(8832), {1}));
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE SMPNAME = 'renamed'")), 1);
    // a record whose write fails keeps its values in the grid, and the command ends at the failure
    AnswerSingleFormula(QStringLiteral("LEVELW"), QStringLiteral("not a number"), true, false);
    Shown.clear();
    const QString LevelBefore = Loaded(Editor).GetRecord(0)->GetValue(Level);
    ASSERT_FALSE(LevelBefore.isEmpty());
    Editor.ToolButton(137)->click();
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Shown[1].contains(Format(GetText(8832), {0})));
    EXPECT_EQ(Loaded(Editor).GetRecord(0)->GetValue(Level), LevelBefore);
    // declining the question changes nothing
    AnswerSingleFormula(QStringLiteral("SMPNAME"), QStringLiteral("again"), true, false);
    ExecModalHandler = [Drive = ExecModalHandler](QDialog& Dialog) {
        return qobject_cast<TDlg_MesEdit_CalcFormulas*>(&Dialog) ? Drive(Dialog) : mrNo;
    };
    Editor.ToolButton(137)->click();
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE SMPNAME = 'again'")), 0);
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
}

// A single formula with a condition is performed for the records the condition lets through: the question counts
// those, only they are calculated, and a condition that lets none through says there is nothing to calculate.
TEST_F(MesEditorCommandsTest, TheQuestionOfASingleFormulaCountsTheRecordsItsConditionLetsThrough) {
    AddFilterWell();
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    const int Level = Loaded(Editor).FindFieldIndex(QStringLiteral("LEVELW"));
    const int Depth = Loaded(Editor).FindFieldIndex(QStringLiteral("DEPTHW"));
    ASSERT_GE(Level, 0);
    ASSERT_EQ(Loaded(Editor).RecordCount(), 2);
    const struct {
        const char* Condition;
        QStringList Says;
        int Calculated; // records with a level afterwards
    } Cases[] = {
        {"$DEPTHW$ > 1000", {GetText(8829)}, 0},
        {"$DEPTHW$ > 2.6", {Format(GetText(8830), {1}), Format(GetText(8832), {1})}, 1},
        // without a condition both are performed for; the one calculated before gets no new value
        {"", {Format(GetText(8830), {2}), Format(GetText(8832), {1})}, 2},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Condition);
        Answer<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& ADialog) {
            TypeSingleFormula(ADialog, QStringLiteral("LEVELW"), QStringLiteral("164.20-$GWL:DEPTHW$"));
            ADialog.EDCondition->clear();
            QTest::keyClicks(ADialog.EDCondition, QLatin1String(Case.Condition));
            if (!ADialog.CBx_OverWrite->isChecked())
                QTest::mouseClick(ADialog.CBx_OverWrite, Qt::LeftButton, {},
                                  QPoint(8, ADialog.CBx_OverWrite->height() / 2));
            QTest::mouseClick(ADialog.BtnOk, Qt::LeftButton);
            return ADialog.result() == mrOk ? mrOk : mrCancel;
        });
        Shown.clear();
        QTest::mouseClick(Editor.ToolButton(137), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(Shown.size(), Case.Says.size()) << Shown.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < Shown.size(); ++i)
            EXPECT_TRUE(Shown[i].contains(Case.Says[i])) << Shown[i].toStdString();
        // what the database holds
        Editor.ReloadPage(false);
        int Calculated = 0;
        for (int r = 0; r < Loaded(Editor).RecordCount(); ++r) {
            const TQClass_Record* Record = Loaded(Editor).GetRecord(r);
            if (Record->GetValue(Level).isEmpty()) continue;
            ++Calculated;
            EXPECT_NEAR(Record->GetValueReal(Level), 164.2 - Record->GetValueReal(Depth), 1e-9);
        }
        EXPECT_EQ(Calculated, Case.Calculated);
    }
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
}

// A single formula that cannot be read (here "[DEPTHW]", which is no field reference: the formula editor writes
// "$GWL:DEPTHW$"), or whose field reference names no field of the data type, is refused in the dialog with its
// numbered text, once; the question never comes, and no record changes. A formula with a right reference still
// reaches the question.
TEST_F(MesEditorCommandsTest, AFormulaThatCannotBeReadIsRefusedBeforeTheQuestionAndWritesNothing) {
    AddFilterWell();
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    const int Level = Loaded(Editor).FindFieldIndex(QStringLiteral("LEVELW"));
    ASSERT_GE(Level, 0);
    const struct {
        const char* Formula;
        QString Says;
    } Cases[] = {
        {"164.20-[DEPTHW]", Format(GetText(6016), {QStringLiteral("164.20-[DEPTHW]")})},
        {"164.20-$GWL:DEPTHX$", Format(GetText(10330), {QStringLiteral("DEPTHX")})},
        {"max(164.20)", Format(GetText(6016), {QStringLiteral("max(164.20)")})},
        {"164.20-$GWL:DEPTHW$", Format(GetText(8830), {2})},
    };
    for (const auto& Case : Cases) {
        bool StayedOpen = false;
        Answer<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& ADialog) {
            TypeSingleFormula(ADialog, QStringLiteral("LEVELW"), QLatin1String(Case.Formula));
            if (ADialog.Cbx_CalcText->isChecked())
                QTest::mouseClick(ADialog.Cbx_CalcText, Qt::LeftButton, {},
                                  QPoint(8, ADialog.Cbx_CalcText->height() / 2));
            QTest::mouseClick(ADialog.BtnOk, Qt::LeftButton);
            StayedOpen = ADialog.result() != mrOk;
            return StayedOpen ? mrCancel : mrOk;
        });
        Shown.clear();
        QTest::mouseClick(Editor.ToolButton(137), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_FALSE(Shown.isEmpty()) << Case.Formula;
        EXPECT_TRUE(Shown[0].simplified().contains(Case.Says.simplified()))
            << Case.Formula << ": " << Shown.join(QLatin1Char('|')).toStdString();
        const bool Right = Case.Says.contains(Format(GetText(8830), {2}));
        EXPECT_EQ(StayedOpen, !Right) << Case.Formula;
        if (!Right) {
            EXPECT_EQ(Shown.size(), 1) << Case.Formula << ": " << Shown.join(QLatin1Char('|')).toStdString();
            // what the database holds: no record got a value
            Editor.ReloadPage(false);
            for (int r = 0; r < Loaded(Editor).RecordCount(); ++r)
                EXPECT_TRUE(Loaded(Editor).GetRecord(r)->GetValue(Level).isEmpty()) << Case.Formula;
        }
    }
    UserRegEraseSection(QStringLiteral("ChildWindows\\MesEdit"), QStringLiteral("GWL"));
}

TEST_F(MesEditorCommandsTest, CombiningThroughTheDialogMergesRecordsOfOneMoment) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Table& Table = Loaded(Editor);
    ASSERT_EQ(Table.RecordCount(), 2);
    const int Date = Table.FindFieldIndex(QStringLiteral("SMPDATE"));
    const int Depth = Table.FindFieldIndex(QStringLiteral("DEPTHW"));
    // the second record at the time of the first, without a depth of its own
    TQClass_Record& Second = *Table.GetRecord(1);
    Second.SetValue(Date, Table.GetRecord(0)->GetValue(Date));
    Second.SetValue(Depth, QString());
    auto Writer = CreateRoot<TQClass_DBData_Measurements>();
    Writer->MesRecordAction(Database(), *Editor.ActiveDataType(), Second, TExeCmdAction::tecmd_update, {});
    const QString Absorbed = Second.GetValue(2);
    Answer<TFrmCompact>([](TFrmCompact& ADialog) {
        ADialog.BtnRecordsForCompact->click();
        return ADialog.BtnOk->isEnabled() ? mrOk : mrCancel;
    });
    Shown.clear();
    Editor.ToolButton(138)->click();
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(Format(GetText(8820), {2, 1})))
        << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE SMPID = ") + Absorbed), 0);
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    ASSERT_EQ(Loaded(Editor).RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Loaded(Editor).GetRecord(0)->GetValueReal(Depth), 2.5);
    // cancelling the dialog changes nothing
    Answer<TFrmCompact>([](TFrmCompact&) { return mrCancel; });
    Shown.clear();
    Editor.ToolButton(138)->click();
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(MesEditorCommandsTest, AssigningMovesOrCopiesTheSelectedRecordsToTheChosenPoint) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    const auto Rows = [&](const QString& AInvID) {
        return ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE INVID = '%1'").arg(AInvID));
    };
    ASSERT_EQ(Rows(Filters[0]), 3);
    ASSERT_EQ(Rows(Filters[1]), 1);
    const auto Assign = [&](bool ACopy) {
        Editor.EditGrid()->QuarvoRootLevelView()->MainView()->selectAll();
        QStringList Offered;
        Answer<TDlg_MesEdit_MesPointLink>([&](TDlg_MesEdit_MesPointLink& ADialog) {
            for (int i = 0; i < ADialog.MesPointList->count(); ++i) Offered << ADialog.MesPointList->item(i)->text();
            ADialog.MesPointList->setCurrentRow(0);
            (ACopy ? ADialog.RdB_Option2 : ADialog.RdB_Option1)->setChecked(true);
            return mrOk;
        });
        Shown.clear();
        Editor.ToolButton(140)->click();
        return Offered;
    };
    // only the other filter is offered
    const QStringList Offered = Assign(true);
    ASSERT_EQ(Offered.size(), 1);
    EXPECT_EQ(Rows(Filters[0]), 3);
    EXPECT_EQ(Rows(Filters[1]), 3);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 2);
    EXPECT_EQ(Shown, QStringList({Format(GetText(8817), {2, Offered[0]})}));
    Assign(false);
    EXPECT_EQ(Shown, QStringList({Format(GetText(8815), {2, Offered[0]})}));
    EXPECT_EQ(Rows(Filters[0]), 1);
    EXPECT_EQ(Rows(Filters[1]), 5);
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 0);
}

} // namespace
} // namespace quarvo::test
