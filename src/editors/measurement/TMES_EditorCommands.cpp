// The tool-bar commands of the measurement editor that act on the focused record or on the editor as a whole: edit
// mode, save, undo, reload, clipboard, navigation, insert, bar-code record, duplicate, delete, export, import into
// the data type, the layer description, the data-input language, options and help. Every button's click comes to
// ExecuteToolButtonClick, which dispatches on the button's tag; nothing runs while a progress window is open.
#include "editors/measurement/TMES_Editor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQuarvoMesdataTimeLineRuler.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "editors/objectdata/TDlg_NewBarCodeRecord.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TGRF_Language.h"
#include "shell/TQuarvoMethodHandler.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QScopeGuard>

namespace quarvo {

namespace {

// The F8 key handling looks up tool button 190 and the value-extension handling reads button 102,
// both by plain number, so a changed tag has to change there as well.
constexpr int TagEditMode = 102;
constexpr int TagBarCode = 190;

} // namespace

// F8 also calls this directly with the bar-code button, so the key passes the same busy check as a
// click. A sender that is not a widget is ignored, and a tag without a case below does nothing.
void TMES_Editor::ExecuteToolButtonClick(QObject* Sender) {
    auto* Widget = qobject_cast<QWidget*>(Sender);
    if (!Widget) return;
    // A checkable button has already flipped itself when its click arrives. A swallowed click on
    // the edit button therefore has to flip it back, or it would show an edit mode that was not
    // entered or left.
    if (ProgressBusy) {
        // the edit button keeps the state of the edit mode
        if (GetTag(Widget) == TagEditMode)
            if (auto* Button = qobject_cast<QAbstractButton*>(Widget)) Button->setChecked(!Button->isChecked());
        return;
    }
    // Shared by the commands that add or remove records, since both the enabled tools and the
    // displayed texts depend on the focused record.
    const auto RefreshState = [this] {
        SetControlStatus();
        SetControlText();
    };
    switch (GetTag(Widget)) {
    case TagEditMode: {
        auto* Button = qobject_cast<QAbstractButton*>(Widget);
        // The checked state is already the new one: checked means the user wants to start editing,
        // unchecked ends the edit mode.
        if (Button && Button->isChecked())
            BeginEditing();
        else
            Action_EditEnd(true);
        break;
    }
    case 103:
        // The change is published only after the edits were posted. Outside the edit mode, or when
        // the post is refused, nobody is told of a change.
        if (IsInEditMode() && CheckAndPostEdits(true, true)) PublishDataChange();
        break;
    case 104: UndoEdits(); break;
    case 1076: ReloadPage(true); break;
    case 107: if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand::clpcm_Cut); break;
    case 108: if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand::clpcm_Copy); break;
    case 110: if (FEditGrid) FEditGrid->DoClipCmd(TClipBoardCommand::clpcm_Paste); break;
    case 141:
    case 142:
    case 120:
    case 121: {
        if (!FEditGrid) break;
        const int Tag = GetTag(Widget);
        // The four navigation tags are not consecutive, so they are mapped by hand to the ordinals
        // 0 to 3 of TEditorNavigation: 141 gives 0, 142 gives 1, 120 gives 2 and the remaining 121
        // gives 3. Reordering that enum would silently swap the buttons.
        FEditGrid->Navigate(static_cast<TEditorNavigation>(Tag == 141 ? 0 : Tag == 142 ? 1 : Tag == 120 ? 2 : 3));
        SetControlStatus();
        break;
    }
    case 122:
        if (FEditGrid) FEditGrid->InsertRecord();
        RefreshState();
        break;
    case 123:
        if (FEditGrid) FEditGrid->DuplicateRecord();
        RefreshState();
        break;
    case TagBarCode: InsertBarCodeRecord(); break;
    case 124:
        // A delete that throws may have changed the grid already, so the tools and texts are
        // refreshed on the error path too before the exception goes on to the caller.
        try {
            if (FEditGrid)
                FEditGrid->DeleteRecord();
            else if (FEditClass)
                DeleteGrainAnalysis();
        } catch (...) {
            RefreshState();
            throw;
        }
        RefreshState();
        break;
    case 185:
        // Pending edits are posted before the view is exported; a refused post cancels the export.
        if (FEditGrid && CheckAndPostEdits(true, true))
            if (TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView())
                View->ExecuteExportView(ExportMeasurementViewKey);
        break;
    case 186: ImportIntoDataType(); break;
    case 147: AddSeveralRecords(); break;
    case 140: AssignToMeasuringPoint(); break;
    case 138: CombineRecords(); break;
    case 137: CalculateRecords(); break;
    case 148: CreateDescription(); break;
    case 149: DeleteDescription(); break;
    case 177: SetWorkStatusOfRecords(); break;
    case 178: ExecutePlugin(); break;
    case 187: {
        QWidget* Button = FToolButtons.value(187);
        // The point handed to the dialog is the button's lower left corner in screen coordinates,
        // so a button 24 pixels high passes (0, 24) through mapToGlobal. The editor reacts to the
        // language only when the dialog reports a change.
        if (ExecuteDataInputLanguageDialog(Button->mapToGlobal(QPoint(0, Button->height())), false, QString()))
            LanguageChanged();
        break;
    }
    case 1077: ShowOptions(); break;
    case 146: CallHelp(); break;
    default: break;
    }
}

// Releases the page, drops its loaded records and activates it again. Pass false for ACheckEdits
// only when the edits were posted just before, as ImportIntoDataType does; with true a refused
// post leaves the page untouched.
void TMES_Editor::ReloadPage(bool ACheckEdits) {
    if (ProgressBusy || !FEditorPages) return;
    if (ACheckEdits && !CheckAndPostEdits(true, true)) return;
    const int Index = FEditorPages->currentIndex();
    // The page and its index are taken before DeactivatePage, because the unload below still needs
    // the data type and ActivatePage has to return to the same tab.
    TMES_EditorPage* ThePage = Page(Index);
    DeactivatePage(Index);
    if (ThePage && ThePage->DataType) {
        // LoadPageData returns at once for a data type that is still loaded, so without this
        // unload the reload would bring back the old records.
        if (FDBData_Measurements) FDBData_Measurements->COMPLEX_UnloadComplexDataType(*ThePage->DataType, false);
        // The ruler reset goes to the data type held by the global measurement description, found
        // by its descriptor, and is skipped when the description does not know it.
        if (QuarvoMeasurementDescription)
            if (TQClass_MeasurementDataType* System =
                    QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ThePage->DataType->Descriptor()))
                QuarvoMeasurementDescription->GUI_FullTimeRulerReset(System);
    }
    ActivatePage(Index);
    ReapplyEditMode();
}

// Takes back changes not yet saved and leaves the edit mode. With a grid the grid restores its
// records; with the class editor the grain object is filled again from the backup kept beside it.
void TMES_Editor::UndoEdits() {
    if (ProgressBusy || !HasEditor()) return;
    if (FEditGrid) {
        // The question comes only when something was modified, and No is the default button. Any
        // answer but Yes returns here, with the changes and the edit mode kept.
        if (FEditGrid->State_EditModified() &&
            MsgDlgButtonsRes(7839, 2136, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                             TMsgDlgType::mtConfirmation) != mrYes)
            return;
        // The value-extension frame works on a record of the grid, so its pending input is dropped
        // before the grid cancels its own edit.
        if (TMES_EditorPage* ThePage = ActivePage(); ThePage && ThePage->ExtFrame) ThePage->ExtFrame->CancelEdit();
        FEditGrid->CancelDataEdit(true);
    }
    // The object is compared with its backup first, so an unchanged analysis causes neither a
    // question nor a restore.
    if (FEditClass && FGrainMain && FGrainMainBackup &&
        !FGrainMain->Compare_ClassIdenticalWith(FGrainMainBackup.get()) &&
        MsgDlgButtonsRes(2137, 2136, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes) {
        // The panel is detached while the object under it is overwritten and attached again
        // afterwards, so that it shows the restored values and does not work on a half-assigned
        // object.
        FEditClass->ClearClassConnection();
        FGrainMain->AssignClass(FGrainMainBackup.get());
        FEditClass->InitClassConnection(FGrainMain.get());
    }
    SwitchEditMode(false);
}

// Posts the pending edits, brings the code field into view, asks for the code and appends a record
// for it. The guard below is set after the first checks, so from there on even an early return or
// an exception refreshes the tools.
void TMES_Editor::InsertBarCodeRecord() {
    if (!FEditGrid || !CheckAndPostEdits(true, true)) return;
    const TQClass_MeasurementDataType* System = FocusedSystemDataType();
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!System || !Type) return;
    // the texts and tools follow the new record, also when it could not be made
    const auto Refresh = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
    });
    // Shown by parameter groups, the code field's group comes to the front; without one there is nowhere to scan.
    if (TMES_EditorPage* ThePage = ActivePage(); ThePage && ThePage->ShowStfGroups->isChecked()) {
        // The code field's name comes from the scan configuration of the system data type, but its
        // group is searched among the groups of the focused data type. A missing configuration,
        // missing groups or a field that is in no group all end the command before the dialog
        // opens.
        const TQClass_CodeScanConfig* Scan = System->CodeScanConfig();
        const TQClass_MeasurementParameterGroups* Groups = Type->MeasurementParameterGroups();
        const TQClass_MeasurementParameterGroup* Group =
            Scan && Groups ? Groups->GROUPS_FindGroupByFieldName(Scan->NewRecordCodeField()) : nullptr;
        if (!Group) return;
        ThePage->SelectParameterGroup(Group);
    }
    QString Code;
    if (ExecuteNewBarCodeRecordDlg(Code)) FEditGrid->AppendBarCodeRecord(Code);
}

// Runs the import method for the focused data type and then refreshes as little as possible: the
// whole page for a top-level type, but only the children of one master record for a sub data type.
void TMES_Editor::ImportIntoDataType() {
    if (!FEditGrid || !CheckAndPostEdits(true, true)) return;
    TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView();
    TQClass_MeasurementDataType* Type = FocusedDataType();
    TQClass_DBData_DataType* Loaded = FocusedLoadedDataType();
    if (!View || !Type || !Loaded || !FDatabase) return;
    // The list carries values both ways: the data type and its name go in, for a sub data type
    // also the master key, and the method answers through EXECUTE. Anything but "1" there leaves
    // the loaded data as it is.
    auto Params = CreateRoot<TQClass_StringList>();
    Params->SetValue(QStringLiteral("DATATYPE"), Type->Descriptor());
    Params->SetValue(QStringLiteral("Name"), Type->DisplayNameIPLocalized());
    QString MasterKey;
    if (Type->INFO_IsSubDatType()) {
        MasterKey = View->MasterRecordKey();
        // Records of a sub data type belong to a master record; without one there is nothing to
        // import them under.
        if (MasterKey.isEmpty()) return;
        Params->SetValue(QStringLiteral("PARSMPID"), MasterKey);
    }
    if (!QuarvoMethodHandler) return;
    QuarvoMethodHandler->ShowQuarvoMethod(TMethodIdent::CWT_ImportMeasurementData, -1,
                                          mapToGlobal(rect().center()), TEW_PosType::ewpt_Center, FCurrentKnoten, {},
                                          Params.get());
    if (Params->GetValue(QStringLiteral("EXECUTE")) != QLatin1String("1")) return;
    if (!Type->INFO_IsSubDatType()) {
        // The edits were posted at the start of this method, so the reload does not check them
        // again.
        ReloadPage(false);
        return;
    }
    // The grid is held still while the records under it are exchanged. Both ways out call
    // EndUpdate, since a missing one would leave the grid frozen after a failed load.
    FEditGrid->BeginUpdate();
    try {
        TStringList SampleIds;
        TQClass_DBData_DataType::GetChildSMPIDs(*FDatabase, Type->Descriptor(), MasterKey.toInt(), SampleIds);
        Loaded->RefreshSMPIds(*FDatabase, *Type, SampleIds, TMESLoadOptions::FromUInt64(9));
    } catch (...) {
        FEditGrid->EndUpdate();
        throw;
    }
    FEditGrid->EndUpdate();
    View->DataChanged();
    // The master's calculated fields may depend on its children, so they are computed after the
    // new child records are in place.
    CalcMasterRecords(*Type, MasterKey, true);
}

// Builds the description text of the focused record from its coded fields and puts it into the
// description field of the same record.
void TMES_Editor::CreateDescription() {
    if (!FEditGrid || !CheckAndPostEdits(true, true)) return;
    TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView();
    TQClass_Record* Record = FEditGrid->FocusedQuarvoRecord();
    if (!View || !Record || !View->QuarvoTable() || !FDatabase) return;
    TQClass_TableStructure* Structure = View->QuarvoTable()->TableStructure();
    QString FieldName;
    // A negative index means that this table has no field to take a generated description, and the
    // command ends silently.
    const int Field = Structure->GenerateDescriptionGetInfo(FieldName);
    if (Field < 0) return;
    // Only a field that already holds text is asked about, because the generated text replaces it;
    // an empty field is filled without a question.
    if (!Record->GetValue(Field).isEmpty() &&
        MsgDlgButtonsRes(3503, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // the borehole log's dictionaries (of files and of the database) give the coded values their texts
    const QString LogType = QStringLiteral("Q1BORLOG");
    FDatabase->DICTIONARY_LoadObjectTypeDictionaries(LogType, {}, nullptr, nullptr);
    // This object is a helper for the translation: it is set up as a borehole log and prepared,
    // but no site data is loaded into it. It is released when the method returns.
    auto Object = TQClass_QuarvoObject::Database_Create(FDatabase);
    Object->RUNTIME_Initialisation(FDatabase->ObjectTypeDefinitions(), LogType);
    Object->RUNTIME_Prepare();
    Object->TRANSLATE_GenerateDescription(Record, Structure, Field, -1);
    RecalcFocusedRecord(Record);
}

// Empties the description in the loaded record without asking. Nothing is written to the database
// here: the record is flagged for update and the edit marked as modified, so the change waits for
// the next save.
void TMES_Editor::DeleteDescription() {
    if (!FEditGrid) return;
    TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView();
    TQClass_Record* Record = FEditGrid->FocusedQuarvoRecord();
    if (!View || !Record || !View->QuarvoTable()) return;
    const int Field = View->QuarvoTable()->FindFieldIndex(QStringLiteral("GEOLDESC"));
    if (Field < 0) return;
    Record->SetValue(Field, QString());
    Record->SetRecordState(TRecordState::trst_update);
    RecalcFocusedRecord(Record);
}

// Opens the input options and then applies what changed, at the lowest cost that shows it: a page
// reload for the ruler, a repaint for colours.
void TMES_Editor::ShowOptions() {
    TQuarvoCxTableView* View = FEditGrid ? FEditGrid->FocusedQuarvoTableView() : nullptr;
    TQClass_MesEdit_DatTypOptions* Options = FocusedViewOptions();
    TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!View || !Options || !Type) return;
    // The dialog writes into these same option objects, so the old values are noted beforehand;
    // afterwards there would be nothing to compare with. A missing colour list counts as empty
    // text.
    const bool BelowLimit = Options->BelowLimitColor();
    const QString Colors = Options->ColorList() ? Options->ColorList()->Text() : QString();
    const TMesEditRulerRangeEditType EditType = FMesEdit_Options->RulerRangeEditType();
    const bool UseRuler = Options->CurrentUserUseRuler();
    bool RulerReset = false;
    if (!ExecuteMesEditInputOptionsDlg(*FMesEdit_Options, *Options, *Type, RulerReset)) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (ThePage && FMesEdit_Options->RulerRangeEditType() != EditType)
        ThePage->TimeLineRuler->SetRulerRangeEditType(FMesEdit_Options->RulerRangeEditType());
    // The page has its own copies of these two settings, and LoadPageData reads the copies. They
    // have to be updated before the reload below, or the page would load by the old choice.
    if (ThePage && ThePage->DataType == Type) {
        ThePage->CurrentUserUseRuler = Options->CurrentUserUseRuler();
        ThePage->SaveRulerRangeBetweenMesPoints = Options->SaveRulerRangeBetweenMesPoints();
    }
    // Switching the ruler on or off changes which records are loaded, so it needs a reload, while
    // a colour change needs only a repaint. When both changed, the reload alone is enough.
    if (RulerReset || UseRuler != Options->CurrentUserUseRuler()) {
        ReloadPage(true);
    } else if (BelowLimit != Options->BelowLimitColor() ||
               Colors != (Options->ColorList() ? Options->ColorList()->Text() : QString())) {
        View->DataChanged();
    }
}

void TMES_Editor::ExecutePlugin() {
    // No plug-in function is bound to the editor: the index stays -1 and the button hidden.
    if (FPluginMethod == -1) return;
    if (!FEditGrid || !CheckAndPostEdits(true, true)) return;
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!Type) return;
    TQClass_Record* Record = FEditGrid->FocusedQuarvoRecord();
    if (!Record) {
        MsgDlgRes(8828, 3876, TMsgDlgType::mtInformation);
        return;
    }
    // The parameters travel as ini-like text. For sample 12 of a data type X with a focused field
    // F holding 3.5, the lines after the section header are DATATYPE=X, SMPID=12, FIELDNAME=F and
    // FIELDCONTENT=3.5. Without a focused field the last two are left out.
    QString Text = QStringLiteral("[PluginParams]\r\nDATATYPE=") + Type->Descriptor() + QStringLiteral("\r\nSMPID=") +
                   Record->GetValue(2);
    if (const TQClass_FieldDef* Field = FEditGrid->FocusedField()) {
        const int Index = FEditGrid->FocusedFieldIndex();
        Text += QStringLiteral("\r\nFIELDNAME=") + Field->Field_Name() + QStringLiteral("\r\nFIELDCONTENT=") +
                Record->GetValue(Index);
    }
    auto Params = CreateRoot<TQClass_StringList>();
    Params->SetText(Text);
    if (QuarvoMethodHandler)
        QuarvoMethodHandler->ShowQuarvoMethod(TMethodIdent::CWT_ExecutePIFunc, FPluginMethod, QPoint(),
                                              TEW_PosType::ewpt_Ignore, FCurrentKnoten, {}, Params.get());
}

// Common last step of the commands that change a record in place: its formulas are calculated, the
// view is told, and the edit is marked as modified. The mark is set even when there was nothing to
// calculate, so the change still counts as unsaved.
void TMES_Editor::RecalcFocusedRecord(TQClass_Record* ARecord) {
    if (const TQClass_MeasurementDataType* Type = FocusedDataType(); Type && ARecord) {
        CalcComplexRecord(*Type, *ARecord, -1, true);
        if (TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView()) View->DataChanged();
    }
    if (FEditGrid) FEditGrid->State_SetEditModified();
}

int TMES_Editor::GetHelpID() {
    // In the class editor the help topic belongs to the frame being shown, not to the measurement
    // editor.
    if (FEditClass) return FEditClass->FrameHandler()->GetHelpID();
    return 3791;
}

} // namespace quarvo
