// The object data editor's edit mode: starting and ending it, the save step that every command runs before it leaves
// the object, undoing the edits, reloading the object and editing the project's default general data.
//
// What is never lost: a write that fails leaves the object with its changes in edit mode, and only a save that wrote
// tells the tree and the other windows (no code 4, JustCreatedLoc stays) that data changed.
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Messages.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QCoreApplication>

namespace quarvo {

namespace {

// The save options.
constexpr int SaveAskFirst = 1;
// The options are bits and are combined with |: ending the edit mode passes 1 | 2 = 3, the save
// command passes 2 alone and so skips the question before saving.
constexpr int SaveRefreshGeneralData = 2;
// The main window's code that drops the selected node from the open commands (sent, not posted).
constexpr WPARAM MQ3_RemoveSelectedObject = 5;

// Gates the commands below: while it returns true, starting, saving, ending and undoing all return
// at once. Without a QAction object nothing counts as running.
bool ProgressRunning() {
    return QAction && QAction->Visible();
}

// A missing configuration counts as auto save on, so the save then goes ahead without the question
// 2120.
bool AutoSaveOn() {
    const TQClass_QuarvoConfigDatabase* Config = QuarvoConfig ? QuarvoConfig->GetConfigDatabase() : nullptr;
    return !Config || Config->AutoSave;
}

// A Yes/No question by number with its default.
bool AskYes(quint16 AText, quint16 ACaption, TMsgDlgBtn ADefault) {
    return MsgDlgButtonsRes(AText, ACaption, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, ADefault,
                            TMsgDlgType::mtConfirmation) == mrYes;
}

// The undo questions: caption 2136, No the default.
bool AskDiscard(quint16 AText) {
    return AskYes(AText, 2136, TMsgDlgBtn::mbNo);
}

// The definitions of the object's own database win; the global ones step in when there is no
// database or it carries none.
TQClass_ObjectTypeDefinitions* DefinitionsOfDatabase(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

} // namespace

// ---- the mode

void TBAS_EDITOR::SetEditMode(bool AEditMode) {
    // The flag is set first because the calls after it work from it; ApplyEditMode passes it on to
    // the views. Setting the button here also corrects a button that a click has already toggled,
    // which is why callers use this method even when the mode does not change.
    FInEditMode = AEditMode;
    ToolButton(102)->setChecked(AEditMode);
    SetControlStatus();
    SetControlText();
    ApplyEditMode();
}

// Carries FInEditMode over to whichever views exist at the moment. It changes no data in the
// object itself.
void TBAS_EDITOR::ApplyEditMode() {
    if (TQuarvoCxGrid* Grid = CurrentGrid()) {
        // The data-sequence grid edits only with one writable sequence selected, which its view decides.
        if (FInEditMode && FCurrentEditorType != TObjectEditorType::DataSeq_Editor) {
            Grid->setFocus();
            Grid->BeginDataEdit();
        } else {
            Grid->EndDataEdit();
        }
    }
    if (FMaskEditor) FMaskEditor->SetEditMode(FInEditMode);
    if (FClassEditor) FClassEditor->SetEditMode(FInEditMode);
    if (FMapPreview) FMapPreview->SetInputEnabled(FInEditMode);
    // What the record tools may do follows the views' edit mode.
    SetControlStatus();
}

// The flag alone is not enough: while no editor is ready the answer is false, even if FInEditMode
// is still set.
bool TBAS_EDITOR::IsInEditMode() {
    return ReadyEditorType() != TObjectEditorType::NoEditor && FInEditMode;
}

void TBAS_EDITOR::Action_EditStart() {
    if (ProgressRunning() || FInEditMode || ReadyEditorType() == TObjectEditorType::NoEditor) {
        // The click has already toggled the button, so a refused start must put it back to the
        // real mode.
        ToolButton(102)->setChecked(FInEditMode);
        return;
    }
    // The measurement data editor ends its own edit mode first; while it keeps it, this editor stays read-only.
    if (TQuarvoMethodForm* Measurements = QuarvoMethods ? QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor)
                                                        : nullptr;
        Measurements && Measurements->IsInEditMode()) {
        // The other form may refuse to end, for instance over its own checks, so its state is
        // asked again afterwards instead of being assumed.
        Measurements->Action_EditEnd(false);
        if (Measurements->IsInEditMode()) {
            ToolButton(102)->setChecked(false);
            Measurements->BringMeToFront();
            return;
        }
    }
    // Layers of a version whose master record counts as inserted cannot be edited yet: message
    // 3249 appears and the mode stays off. The check applies only to object types with layer
    // versions and to the layer view itself, not to its title data.
    if (FCurrentEditorType == TObjectEditorType::Layer_Editor && FMaskEditor && !FSVZTitleDown && FQuarvoObject) {
        const TQClass_ObjectTypeDefinitions* Defs = DefinitionsOfDatabase(FDatabase);
        if (Defs && Defs->ObjectType_HasLayerVersions(CurrentObjectType())) {
            const QString Master = FQuarvoObject->CATTABS_GetMasterTableDescriptor(TCategorieTableType::CatT_LayerDescription);
            int VersionRecord = -1;
            FQuarvoObject->CATTABS_GetMasterRecordByVersion(TCategorieTableType::CatT_LayerDescription,
                                                            FLayers_CurrentVersion, VersionRecord);
            // VersionRecord stays at -1 when the current version has no master record; the check
            // is then passed and editing starts.
            if (VersionRecord >= 0 && FQuarvoObject->TABLES_RecordWasInserted(Master, VersionRecord)) {
                ToolButton(102)->setChecked(false);
                MsgDlgRes(3249, 2138, TMsgDlgType::mtInformation);
                return;
            }
        }
    }
    // A view may fail halfway into edit mode. Switching back to false brings flag, button and
    // views into line again before the error goes on with text 2140.
    try {
        SetEditMode(true);
    } catch (const std::exception& E) {
        SetEditMode(false);
        ReRaiseWithMessageRes(E, 1, 2140, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

// Saves and stays in edit mode. The result is not needed here, since nothing is left or closed
// afterwards.
void TBAS_EDITOR::Action_EditSave() {
    Action_EditPostSave(SaveRefreshGeneralData);
    QCoreApplication::processEvents();
}

// Leaves edit mode in three stages: CanChangeNode checks the input, Edit_SaveKeepPosition writes,
// then the mode goes off. A refusal in the first stage or an exception in the second keeps the
// user in edit mode; a No to saving drops the changes by loading the object again.
void TBAS_EDITOR::Action_EditEnd(bool ButtonUpEvent) {
    Q_UNUSED(ButtonUpEvent);
    if (ProgressRunning() || ReadyEditorType() == TObjectEditorType::NoEditor) {
        ToolButton(102)->setChecked(FInEditMode);
        return;
    }
    if (!CanChangeNode(true)) {
        // the button went up on the click: it goes down again with the mode
        SetEditMode(true);
        return;
    }
    // The general data grid is left out because its rows save themselves; CanChangeNode has
    // already posted the row being edited.
    if (FCurrentEditorType != TObjectEditorType::GenDataGrid_Editor) {
        bool Saved = true;
        try {
            Saved = Edit_SaveKeepPosition(SaveAskFirst | SaveRefreshGeneralData);
        } catch (...) {
            // the user stays in edit mode with the changes
            if (FQuarvoObject) SetEditMode(true);
            throw;
        }
        // False means the user declined to save, not that a write failed. The mode goes off before
        // the reload so that the views are built read-only.
        if (!Saved) {
            SetEditMode(false);
            Edit_ReloadObject();
            return;
        }
    }
    SetEditMode(false);
}

// ---- the save step

bool TBAS_EDITOR::ViewsHaveValidationMessages(bool AShow) {
    // With AShow false this is a silent test, with true the first view that has a message also
    // displays it. The views are asked in a fixed order and the first hit ends the search, so at
    // most one view reports per call.
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor) {
        if (!FGenDataGrid || !FGenDataGrid->HasValidMessage({})) return false;
        if (AShow) FGenDataGrid->ShowValidMessage();
        return true;
    }
    // A view that cannot be written to holds no input to complain about, so it never blocks
    // leaving.
    if (!ViewWritable()) return false;
    if (FMaskEditor && FMaskEditor->HasSyntaxMsg()) {
        if (AShow) FMaskEditor->ShowErrorFieldAndMsg();
        return true;
    }
    if (FObjectGrid && FObjectGrid->HasValidMessage({})) {
        if (AShow) FObjectGrid->ShowValidMessage();
        return true;
    }
    if (FClassEditor && FClassEditor->FrameHandler() && !FClassEditor->FrameHandler()->CheckFramesValid(AShow))
        return true;
    return false;
}

// Decides whether the editor may leave the current object. It is more than a query: it ends the
// editing of the defaults, may post input and may ask the user, so it must not be called just to
// update a button's state.
bool TBAS_EDITOR::CanChangeNode(bool ShowMessage) {
    EndEditDefaults();
    // A visible map preview that is still busy blocks leaving without a message.
    bool Result = !(FMapPreview && FPNMapPreview->isVisible() && FMapPreview->Busy());
    if (Result && ViewsHaveValidationMessages(false)) {
        Result = false;
        if (ShowMessage) {
            BringMeToFront();
            ViewsHaveValidationMessages(true);
        }
    }
    if (Result && FInEditMode) {
        if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor && FGenDataGrid) FGenDataGrid->PostDataEdit();
        const TQClass_QuarvoConfigDatabase* Config = QuarvoConfig ? QuarvoConfig->GetConfigDatabase() : nullptr;
        if (FQuarvoObject && ViewWritable() && FCurrentEditorType == TObjectEditorType::Layer_Editor && FMaskEditor &&
            !LayerTitleDataShown() && Config && Config->CheckLastLayerDepth) {
            // The depth check reads the object, so input still sitting in the mask has to be
            // posted first; otherwise the check would judge the old depths.
            QOMEvent_PostDataEdit();
            if (!FQuarvoObject->LAYERS_CheckLastDepth(FMaskEditor->CurrentTableDescriptor())) {
                BringMeToFront();
                const QString Depth = FloatToStrF(FQuarvoObject->GENDATA_GetEndDepth(), TFloatFormat::ffFixed, 15, 2);
                // Yes, the default, accepts the mismatch and lets the user leave; any other answer
                // keeps the object open for correction. The question depends on
                // CheckLastLayerDepth, and no configuration means no check.
                if (MsgDlgButtonsResFmt(2818, {Depth}, 1635, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                        TMsgDlgType::mtConfirmation) != mrYes)
                    Result = false;
            }
        }
    }
    // Warnings come last and only when leaving is allowed. They do not change the result.
    if (Result && ShowMessage && FMaskEditor) FMaskEditor->ShowEditorWarnings(true);
    return Result;
}

// Moves the input from the views into the object and then brings the dependent data up to date.
// The order matters: summary tables, version data and formulas are derived from the object's
// tables, so they must follow the posting. Nothing is written to the database here.
void TBAS_EDITOR::QOMEvent_PostDataEdit() {
    if (FInEditMode && ReadyEditorType() != TObjectEditorType::NoEditor && ViewWritable()) {
        if (FGenDataGrid) FGenDataGrid->PostDataEdit();
        if (FObjectGrid) FObjectGrid->PostDataEdit();
        if (FMaskEditor) FMaskEditor->PostDataEdit();
        if (FCurrentEditorType == TObjectEditorType::GenData_Editor && FMapPreview) FMapPreview->PostDataEdit();
        if (FCurrentEditorType == TObjectEditorType::Layer_Editor && FMaskEditor && FQuarvoObject &&
            FMaskEditor->EdType == TTITEdType::MSKEdLayers && FDatabase && FDatabase->ObjectTypeDefinitions() &&
            FDatabase->ObjectTypeDefinitions()->ObjectType_HasLayerVersions(CurrentObjectType()))
            FQuarvoObject->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_LayerDescription);
        // the shown data sequence goes back into the object, its summary table with it
        if (FCurrentEditorType == TObjectEditorType::DataSeq_Editor) DataSeq_PostCurrent(true);
        if (FCurrentEditorType == TObjectEditorType::Pumpingtest_Editor && FObjectGrid && FQuarvoObject)
            FQuarvoObject->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Pumpingtest);
        if (FCurrentEditorType == TObjectEditorType::Well_Editor && FQuarvoObject) {
            if (FWell_DetailEditorType == 6) FQuarvoObject->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_Piezometer);
            // With versions, the data shown belong to one version and are carried back under
            // FWell_CurrentVersion, after the piezometer summary has been renewed.
            if (FQuarvoObject->WELL_HasVersions())
                FQuarvoObject->WELL_UpdateDataFromVersion(FWell_CurrentVersion, FWell_DetailEditorType);
        }
    }
    // Stands outside the edit mode test on purpose of effect: changes already recorded in the
    // object get their formulas even when no view is writable.
    if (FQuarvoObject && FQuarvoObject->AnyDataChangeDetected)
        FQuarvoObject->TABLES_CalculateObjectFormulas({TFormulaCalculationOption::trecfcopt_ObjectChange});
}

// Saves on a request from the tree. In contrast to Edit_SaveKeepPosition it does not restore the
// selected record or node, and it does not refresh the general data. A No to the question leaves
// the changes in the object.
void TBAS_EDITOR::QOMEvent_SaveObjectData() {
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor || !FInEditMode || !FQuarvoObject) return;
    EndEditDefaults();
    ReleaseViews();
    try {
        Edit_SaveObject(SaveAskFirst);
    } catch (...) {
        // The views were released before the save, so they have to be built again on the failure
        // path too, or the editor would stay empty.
        ShowEditorView(false);
        throw;
    }
    ShowEditorView(false);
}

// True tells the calling command that it may go on, which includes the case that there was nothing
// to save. False stops it: a progress is running, a view has a validation message or the user
// declined.
bool TBAS_EDITOR::Action_EditPostSave(int ASaveOptions) {
    if (ProgressRunning()) return false;
    if (!FInEditMode || ReadyEditorType() == TObjectEditorType::NoEditor) return true;
    EndEditDefaults();
    if (ViewsHaveValidationMessages(true)) return false;
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor) {
        // every row saves its own object
        if (FGenDataGrid) FGenDataGrid->PostDataEdit();
        return true;
    }
    // A declined save stops the caller only if SaveAskFirst was passed: with options 3, 3 & 1 is 1
    // and the result is false; with options 2, 2 & 1 is 0 and the result is true.
    if (!Edit_SaveKeepPosition(ASaveOptions)) return (ASaveOptions & SaveAskFirst) == 0;
    return true;
}

// Wraps the save so that the user finds the same place again: post the input, remember the
// position, release the views, save, build the views anew. Returns true when there is no object,
// and otherwise the result of Edit_SaveObject.
bool TBAS_EDITOR::Edit_SaveKeepPosition(int ASaveOptions) {
    if (!FQuarvoObject) return true;
    QOMEvent_PostDataEdit();
    // the piezometer shown comes back after the save (the views show the first one otherwise)
    FWell_LastPiezometer = FWell_PiezometerShown;
    // Must be read before ReleaseViews, after which the mask can no longer be asked. Without a
    // mask it is -1 and Rebuild skips the jump.
    const int RecordIndex = FMaskEditor ? FMaskEditor->CurrentRecordIndex() : -1;
    // only compared with the nodes of the rebuilt tree, never read
    TQ_Quarvo* Selected =
        FClassEditor && FClassEditor->FrameHandler() ? FClassEditor->FrameHandler()->FrameSelectedClass() : nullptr;
    ReleaseViews();
    const auto Rebuild = [&] {
        ShowEditorView(false);
        if (FMaskEditor && RecordIndex >= 0 && RecordIndex != FMaskEditor->CurrentRecordIndex()) {
            FMaskEditor->SetLayerRecord(RecordIndex, false);
        }
        if (FClassEditor && FClassEditor->FrameHandler() && Selected)
            FClassEditor->FrameHandler()->DoTVSelectNodeByObject(Selected);
        // Cleared only after ShowEditorView has used it, so that the remembered piezometer applies
        // to this one rebuild.
        FWell_LastPiezometer = 0;
        SetControlText();
        SetControlStatus();
    };
    bool Saved = true;
    try {
        Saved = Edit_SaveObject(ASaveOptions);
    } catch (...) {
        // The object still holds the changes, so they are shown again before the error reaches the
        // caller.
        if (FQuarvoObject) Rebuild();
        throw;
    }
    Rebuild();
    return Saved;
}

// Dereferences FQuarvoObject without a test; both callers in this editor return beforehand when it
// is null.
bool TBAS_EDITOR::Edit_SaveObject(int ASaveOptions) {
    return Edit_SaveObject(*FQuarvoObject, ASaveOptions);
}

// Returns true when the data were written or nothing needed writing, and false when the user
// declined. A failed write leaves by exception, so callers must tell these two apart. The formulas
// and the end depth are settled first, because both may change data that the write has to include.
bool TBAS_EDITOR::Edit_SaveObject(TQClass_QuarvoEditObject& Object, int ASaveOptions) {
    if (Object.AnyDataChangeDetected)
        Object.TABLES_CalculateObjectFormulas({TFormulaCalculationOption::trecfcopt_ObjectChange});
    // For KEVNHA the deeper of the two layer tables is compared with the end depth. With 12.50 and
    // 14.00 against an end depth of 13.00, Layers is 14.00 and the question appears; Yes sets
    // ZCOORDE to 14.00, No keeps 13.00, and the save continues either way.
    if (Object.ObjectDescriptor().compare(QLatin1String("KEVNHA"), Qt::CaseInsensitive) == 0) {
        const double Layers = qMax(Object.TABLES_GetMaxTableDepth(QStringLiteral("KEVSCHGE")),
                                   Object.TABLES_GetMaxTableDepth(QStringLiteral("KEVSCHS3")));
        const double EndDepth = Object.GENDATA_GetEndDepth();
        if (Layers > EndDepth &&
            MsgDlgButtonsResFmt(9219,
                                {FloatToStrF(Layers, TFloatFormat::ffFixed, 15, 2),
                                 FloatToStrF(EndDepth, TFloatFormat::ffFixed, 15, 2)},
                                1635, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                TMsgDlgType::mtConfirmation) == mrYes)
            Object.GENDATA_SetFieldContentReal(QStringLiteral("ZCOORDE"), Layers, true);
    }
    // Without changes there is no question, no write and no notice to the tree or other windows.
    if (!Object.TABLES_CalculateUpdated()) return true;
    // After a failed save this question replaces the usual one and appears even with auto save on.
    // Abort clears the flag, so the next attempt takes the normal path again.
    if (FDatabase->LastSaveObjectFailed()) {
        if (MsgDlgButtonsRes(2119, 2016, {TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry}, TMsgDlgBtn::mbRetry,
                             TMsgDlgType::mtWarning) != mrRetry) {
            FDatabase->SetLastSaveObjectFailed(false);
            return false;
        }
    } else if ((ASaveOptions & SaveAskFirst) && !AutoSaveOn()) {
        if (MsgDlgButtonsResFmt(2120, {Object.GENDATA_GetShortName()}, 2016, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
            return false;
    }
    // An exception here skips everything below, so neither the node nor the other windows hear of
    // a save that did not happen.
    FDBData_Object->OBJECT_SaveData(*FDatabase, Object, {TPJO_SaveLOCOption::slo_History});
    if (ASaveOptions & SaveRefreshGeneralData) FDBData_Object->OBJECT_RefreshGeneralDataFromDatabase(*FDatabase, Object);
    // Only a save that wrote tells the tree and the other windows.
    if (FCurrentQOMClass) FCurrentQOMClass->ObjectNameChanged(&Object);
    // From now on undo loads the stored object again; while the flag is set, undo deletes the new
    // object instead.
    if (auto* Node = dynamic_cast<TQOMDB_Object*>(FCurrentQOMClass)) Node->JustCreatedLoc = false;
    ObjDataChanged();
    Object.RUNTIME_SpecialWarningAfterEditAfterSave();
    return true;
}

// ---- undo and reload

void TBAS_EDITOR::Action_EditUndo() {
    // Undo has three paths: the general data grid cancels its own row, an object that was never
    // saved is removed altogether, and any other object is loaded again from the database if it
    // has changes.
    if (ProgressRunning() || ReadyEditorType() == TObjectEditorType::NoEditor) return;
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor) {
        if (FGenDataGrid->State_EditModified() && !AskDiscard(7839)) return;
        FGenDataGrid->CancelDataEdit(false);
        SetEditMode(false);
        return;
    }
    if (auto* ObjectNode = dynamic_cast<TQOMDB_Object*>(FCurrentQOMClass); ObjectNode && ObjectNode->JustCreatedLoc) {
        if (!AskDiscard(2295)) return;
        SetEditMode(false);
        // The order protects the node: the main window lets go of it first, then the selection
        // moves to the query, and only then is the location deleted. SendMessage returns after the
        // message was handled, which posting would not guarantee.
        if (ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RemoveSelectedObject, 0);
        TQOMDB_ObjectQuery* Query = ObjectNode->GetLocQueryKnoten();
        if (!Query) return;
        Query->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        Query->DeleteLocation(*ObjectNode);
        Query->TreeViewUI_SelectNode();
        return;
    }
    EndEditDefaults();
    bool Ask = false;
    if (FMaskEditor) {
        Ask = FMaskEditor->State_EditModified();
        FMaskEditor->CancelDataEdit();
        QOMEvent_PostDataEdit();
        // Changes count from either source: input that was still in the mask or data already
        // posted to the object.
        Ask = Ask || FQuarvoObject->TABLES_CalculateUpdated();
    } else if (FObjectGrid) {
        Ask = FObjectGrid->State_EditModified() || FQuarvoObject->TABLES_CalculateUpdated();
        // The question comes before the cancel here, so a No leaves the grid's input untouched.
        if (Ask && !AskDiscard(2137)) return;
        FObjectGrid->CancelDataEdit(false);
    } else {
        if (FClassEditor && FClassEditor->FrameHandler()) FClassEditor->FrameHandler()->CancelFrameEditMode();
        QOMEvent_PostDataEdit();
        Ask = FQuarvoObject->TABLES_CalculateUpdated();
    }
    if (!Ask) {
        // nothing was changed: nothing to load again
        FDatabase->SetLastSaveObjectFailed(false);
        SetEditMode(false);
        return;
    }
    // The grid path has already put this question, so it is not asked a second time.
    if (!FObjectGrid && !AskDiscard(2137)) return;
    // The failed save concerned the changes now being dropped; with the flag left set, the next
    // save would open with the retry question.
    FDatabase->SetLastSaveObjectFailed(false);
    SetEditMode(false);
    Edit_ReloadObject();
}

void TBAS_EDITOR::Edit_ReloadObject() {
    if (!FQuarvoObject) return;
    // Both keys are copied first because the reset below destroys the object they come from. The
    // views are released before it as well, since they work on that object.
    const QString ProjectID = FQuarvoObject->ProjectID();
    const int ObjectID = int(FQuarvoObject->ObjectID());
    ReleaseViews();
    FQuarvoObject.reset();
    LoadQuarvoObject(ProjectID, ObjectID);
    FSVZTitleDown = true;
    FHNMTitleDown = true;
    FSVZMainDown = true;
    FLayers_CurrentLayerID = -1;
    ShowEditorView(false);
}

// ---- the project's default general data

void TBAS_EDITOR::Action_EditDefaults() {
    // Works as a toggle: a second call while the defaults are shown stores them and returns to the
    // object.
    if (FDefaultQuarvoObject) {
        EndEditDefaults();
        return;
    }
    if (!FMaskEditor || !FQuarvoObject || !FDatabase) return;
    // Posts the object's input while the mask still points at the object; after the switch it
    // would no longer get there.
    QOMEvent_PostDataEdit();
    // The way back for the mask when loading fails. The object and the mode are set before the
    // record is built, because the record depends on both.
    const auto PointAtObject = [this] {
        FMaskEditor->QuarvoObject = FQuarvoObject.get();
        FMaskEditor->SetEditGeneralDefaults(false);
        FMaskEditor->BuildGeneralDataRecord();
        FMaskEditor->ShowData(false);
    };
    try {
        // Held locally until it has loaded and proved usable, so FDefaultQuarvoObject, which marks
        // the defaults mode, is set only with a valid object.
        auto Defaults = CreateRuntime<TQClass_QuarvoEditObject>(FDatabase);
        // An empty result only says that the project stores no defaults yet: the type's defaults are edited then.
        FDBData_Object->LOCDEF_LoadDefaults(*FDatabase, FQuarvoObject->ProjectID(), FQuarvoObject->ObjectDescriptor(),
                                            *Defaults);
        if (Defaults->ObjectDescriptor().isEmpty()) throw EQuarvoError::CreateRes(2087);
        FDefaultQuarvoObject = std::move(Defaults);
        FMaskEditor->SetCurrentRecordIndex(0);
        FMaskEditor->QuarvoObject = FDefaultQuarvoObject.get();
        FMaskEditor->SetEditGeneralDefaults(true);
        FMaskEditor->BuildGeneralDataRecord();
        FMaskEditor->SetEditMode(FInEditMode);
        FMaskEditor->ShowData(false);
    } catch (const std::exception& E) {
        FDefaultQuarvoObject.reset();
        PointAtObject();
        SetControlStatus();
        SetControlText();
        // An error that already carries 2087 goes on unchanged; others are wrapped in that text,
        // so it does not appear twice.
        if (const auto* Error = dynamic_cast<const EQuarvoError*>(&E); Error && Error->QDError() == 2087) throw;
        ReRaiseWithMessageRes(E, 1, 2087, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    // Set only after the switch has succeeded, and taken back by Finish in EndEditDefaults.
    SuspendRequiredFieldChecks = true;
    ToolButton(119)->setChecked(true);
    ToolButton(119)->setToolTip(GetText(2446));
    SetControlStatus();
    SetControlText();
}

// Stores the defaults and returns the mask to the object. It does nothing when no defaults are
// open, so the save, undo and node change steps can call it unconditionally before they touch the
// object.
void TBAS_EDITOR::EndEditDefaults() {
    if (!FDefaultQuarvoObject) return;
    // Runs on success and on failure alike. The mask is pointed back at the object before the
    // defaults are freed, so it never shows a destroyed object.
    const auto Finish = [this] {
        if (FMaskEditor) {
            FMaskEditor->QuarvoObject = FQuarvoObject.get();
            FMaskEditor->SetEditGeneralDefaults(false);
            FMaskEditor->BuildGeneralDataRecord();
            FMaskEditor->ShowData(false);
        }
        FDefaultQuarvoObject.reset();
        SuspendRequiredFieldChecks = false;
        ToolButton(119)->setChecked(false);
        ToolButton(119)->setToolTip(GetText(2210));
        SetControlStatus();
        SetControlText();
    };
    try {
        // The mask still points at the defaults here, so its input lands in them and is part of
        // what LOCDEF_SetDefaults stores.
        if (FMaskEditor) FMaskEditor->PostDataEdit();
        FDBData_Object->LOCDEF_SetDefaults(*FDatabase, FDefaultQuarvoObject->ProjectID(), *FDefaultQuarvoObject, true);
        // The stored defaults apply to the project; only a Yes also puts defaults into the object
        // being edited, which then counts as an ordinary edit to be saved.
        if (FQuarvoObject && AskYes(2680, 2210, TMsgDlgBtn::mbYes))
            FQuarvoObject->GENDATA_SetDefaults(DefinitionsOfDatabase(FDatabase));
    } catch (const std::exception& E) {
        Finish();
        ReRaiseWithMessageRes(E, 1, 2209, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
    Finish();
}

} // namespace quarvo
