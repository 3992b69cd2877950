// Record editing in the measurement grid: defaults of new records, what is written to the project database on
// post and delete (at once, through the measurement persistence), which cells may be edited, cell colours,
// recalculation and formula actions, and moving a record with its sub records to another measuring point.
//
// A move and the delete of a master with its sub records run as one write unit each (one transaction), so that a
// failure leaves no record half moved or orphaned; the progress cancel is checked only between such units.
#include "editors/measurement/TMES_Editor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "core/legacy/LegacyCharts.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/grid/TQuarvoCxTableView.h"

namespace quarvo {

namespace {

using namespace MeasurementRecordLayout;

// RArid_OnCellDrawOptions compares the incoming background with this value, so a selected row
// keeps its colour where the formula tint would otherwise cover it.
constexpr TColor SelectedRecordColor = RGBColor(216, 220, 237);

// The copy belongs to the caller and to no table, so later edits of ARecord do not reach it. That
// makes it fit both as the snapshot in FOriginalRecord and as the record that a copying
// TransferRecord inserts.
std::unique_ptr<TQClass_Record> DetachedCopy(const TQClass_Record& ARecord) {
    auto Copy = CreateRoot<TQClass_Record>();
    Copy->AssignValues(&ARecord);
    return Copy;
}

// Removes the record from its table and frees it.
void FreeFromTable(TQClass_Record& ARecord) {
    // ARecord is gone once this succeeds, so a caller reads what it still needs from the record
    // first. A record without a table, or one its table no longer finds (negative index), is left
    // alone.
    if (TQClass_Table* Table = ARecord.ParentTable()) {
        const int Index = ARecord.RecordIndex();
        if (Index >= 0) Table->DeleteRecord(Index);
    }
}

} // namespace

// ---- data types of the views

TQClass_MeasurementDataType* TMES_Editor::DataTypeOfTable(const TQClass_Table* ATable) const {
    // The type is looked up by the table's descriptor in the description of the open project
    // database. The result is null without a table, a database or a description, and the event
    // handlers below rely on this to leave early.
    if (!ATable || !FDatabase || !FDatabase->MeasurementDescription()) return nullptr;
    return FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ATable->TableDescriptor());
}

TQClass_MeasurementDataType* TMES_Editor::DataTypeOfView(const TQuarvoCxTableView* AView) const {
    return AView ? DataTypeOfTable(AView->QuarvoTable()) : nullptr;
}

TQClass_MeasurementDataType* TMES_Editor::FocusedDataType() const {
    return FEditGrid ? DataTypeOfView(FEditGrid->FocusedQuarvoTableView()) : nullptr;
}

// Same descriptor as the focused type, but looked up in the global description instead of the
// project's. Null means that nothing is focused, the global description is not there, or it does
// not contain this descriptor.
TQClass_MeasurementDataType* TMES_Editor::FocusedSystemDataType() const {
    const TQClass_MeasurementDataType* Focused = FocusedDataType();
    return Focused && QuarvoMeasurementDescription
               ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(Focused->Descriptor())
               : nullptr;
}

TQClass_MesEdit_DatTypOptions* TMES_Editor::FocusedViewOptions() const {
    const TQuarvoCxTableView* View = FEditGrid ? FEditGrid->FocusedQuarvoTableView() : nullptr;
    // a detail view shown below a master row holds the configuration of its level's view
    if (View && View->PatternView()) View = View->PatternView();
    // The dynamic_cast yields null for a view whose configuration is of another class, so callers
    // have to check the result even when a view is focused.
    return View ? dynamic_cast<TQClass_MesEdit_DatTypOptions*>(View->ViewConfiguration()) : nullptr;
}

// Gives the loaded data that goes with the focused type, found by descriptor. FocusedDataType
// describes the fields, while this object holds the loaded records.
TQClass_DBData_DataType* TMES_Editor::FocusedLoadedDataType() const {
    const TQClass_MeasurementDataType* Focused = FocusedDataType();
    return Focused && FDBData_Measurements
               ? FDBData_Measurements->DBData_DataTypes()->FindMesdataDataType(Focused->Descriptor())
               : nullptr;
}

// ---- the grid's events

void TMES_Editor::BindGridEvents() {
    // Without a grid nothing is bound, so this has to run after the grid exists. The handlers
    // capture this, therefore the grid must not raise events once the editor is gone.
    if (!FEditGrid) return;
    TQuarvoCxGrid& Grid = *FEditGrid;
    Grid.QGrid_OnBeforeInsertRecord = [this](TObject*, TQClass_Table* T, TQClass_Record* R, bool& Allow) {
        RArid_OnBeforeInsertRecord(T, R, Allow);
    };
    Grid.QGrid_OnAfterInsertRecord = [this](TObject*, TQClass_Table* T, TQClass_Record* R, bool Duplicated) {
        RArid_OnAfterInsertRecord(T, R, Duplicated);
    };
    Grid.QGrid_OnAfterDuplicateRecord = [this](TQuarvoCxTableView* V, TQClass_Record* D, TQClass_Record* S,
                                               bool Details) { RArid_OnAfterDuplicateRecord(V, D, S, Details); };
    Grid.QGrid_OnRecordPost = [this](TObject*, TQClass_Table* T, TQClass_Record* R, TQuarvoRecord_PostType P) {
        RArid_OnRecordPost(T, R, P);
    };
    Grid.QGrid_OnRecordCancel = [this](TQuarvoCxTableView* V, TQClass_Record* R) { RArid_OnRecordCancel(V, R); };
    Grid.QGrid_OnDeleteRecords = [this](TObject*, TQClass_Table* T) { return RArid_OnDeleteRecords(T); };
    Grid.QGrid_OnBeforeDeleteRecord = [this](TObject*, TQClass_Table* T, TQClass_Record* R, bool& Allow) {
        RArid_OnBeforeDeleteRecord(T, R, Allow);
    };
    Grid.QGrid_OnAfterDeleteRecord = [this](TObject*, TQClass_Table* T) { RArid_OnAfterDeleteRecord(T); };
    Grid.QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record* R, int Field) {
        RArid_OnFocusedRecordChanged(R, Field);
        // Runs last, so the controls are set after the snapshot, the extension frame and the
        // preview have changed to the newly focused record.
        SetControlStatus();
    };
    Grid.QGrid_OnFocusedItemChanged = [this](TObject*, TQClass_Table*, TQClass_Record* R, int Field) {
        RArid_OnFocusedItemChanged(R, Field);
    };
    Grid.QGrid_OnCanEditCell = [this](TObject*, TQClass_Table* T, TQClass_Record* R, int Field, bool& Allow) {
        RArid_OnCanEditCell(T, R, Field, Allow);
    };
    Grid.QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table* T, TQClass_Record* R, int Field,
                                              TQClass_IDList&, TQClass_IDList&, QString&) {
        RArid_OnFieldContentChanged(T, R, Field);
    };
    Grid.QGrid_OnRecordValidate = [this](TObject*, TQClass_Table* T, TQClass_Record* R, TQClass_IDList*,
                                         TTQ_ValidInfo& Info) { RArid_OnRecordValidate(T, R, Info); };
    Grid.QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView* V, TQClass_Record* R, TQClass_FieldDef* F, int Field,
                                          bool Odd, TColor& Background, TColor& Text, QString&,
                                          TQuarvoCxFontStyles& Style) {
        RArid_OnCellDrawOptions(V, R, F, Field, Odd, Background, Text, Style);
    };
    Grid.QGrid_OnAddBarCodeRecord = [this](TObject*, TQClass_Table* T, TQClass_Record* R, const QString& Code,
                                           int& SelectField, bool& Complete) {
        RArid_OnAddBarCodeRecord(T, R, Code, SelectField, Complete);
    };
    Grid.QGrid_OnSearchColumnEvent = [this](TQuarvoCxTableView* V) { RArid_OnSearchColumnEvent(V); };
    Grid.QGrid_OnCellXColor = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef*, int Field,
                                     TColor& Color) { return RArid_OnCellXColor(R, Field, Color); };
    Grid.QGrid_OnCellFrameColor = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef* F, int Field,
                                         TColor& Color) { return RArid_OnCellFrameColor(R, F, Field, Color); };
}

// Refuses the insert silently in the first three modes, and with a message when the current node
// is a selection. Allow is set on each path, so the value passed in does not matter.
void TMES_Editor::RArid_OnBeforeInsertRecord(TQClass_Table*, TQClass_Record*, bool& Allow) {
    if (FVozivOzeviror || FLaborSampleConfig || MesEditMode == TMES_EditMode::tmemNoQOMSmpid) {
        Allow = false;
        return;
    }
    if (dynamic_cast<const TQOMDB_MesSelection*>(FCurrentKnoten)) {
        MsgDlgRes(7316, 4737, TMsgDlgType::mtInformation);
        Allow = false;
        return;
    }
    // The snapshot still belongs to the record focused before. If it stayed, RArid_OnRecordPost
    // could write a change protocol for the new record against the values of a different one.
    FOriginalRecord.reset();
    Allow = true;
}

// Completes a new record in a fixed order: measuring point key, defaults or formulas, time stamp,
// type derived from the key, and finally the master records. Nothing is written to the database
// here; that follows in RArid_OnRecordPost.
void TMES_Editor::RArid_OnAfterInsertRecord(TQClass_Table* ATable, TQClass_Record* ARecord, bool ADuplicated) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord) return;
    TQClass_Record& Record = *ARecord;
    // A record that arrives with a key, such as a duplicate, keeps it and loses its GUID, so that
    // two records do not share one. When several measuring points are shown, a main record may
    // leave this block without a key. A default can still supply it below, and posting without one
    // raises an error.
    if (!Record.GetValue(RecINVID).isEmpty()) {
        Record.SetValue(RecQUARVOGUID, QString());
    } else if (Type->INFO_IsSubDatType()) {
        if (FDBData_Measurements) Record.SetValue(RecINVID, FDBData_Measurements->COMPLEX_GetMasterRecordINVID(*Type, Record));
    } else if (!ShowsSeveralMeasuringPoints()) {
        // a measuring point, or an object whose records lie at the object itself (its location key)
        if (FCurrentKnoten) Record.SetValue(RecINVID, FCurrentKnoten->INV_ID());
    }
    // Index -1 names no field as the changed one. Only the record itself is calculated, because
    // its sub records are inserted later, in RArid_OnAfterDuplicateRecord, which then calculates
    // the whole complex.
    if (ADuplicated) {
        // a duplicate keeps the values of its source; only its formulas run again
        CalcSingleRecord(*Type, Record, -1, false, true);
    } else if (const TQClass_MesEdit_DatTypOptions* Options = FocusedViewOptions()) {
        const qint16 Default = Options->RecordDefault();
        // Both defaults copy the previous record. They differ further down, where the sample
        // variant also takes over the measuring point if several are shown.
        const bool CopyLast = Default == MesEditRecordDefaultCopyLast || Default == MesEditRecordDefaultCopyLastOfSample;
        // The previous record is needed for two independent purposes: as the source of copied
        // values, and for fast input as the base of the next time stamp. It stays null if neither
        // applies or there is no previous record.
        TQClass_Record* Source = nullptr;
        if ((Options->FastInput() || CopyLast) && FEditGrid && FEditGrid->FocusedQuarvoTableView())
            Source = FEditGrid->FocusedQuarvoTableView()->GetPreviousQuarvoRecord(&Record);
        if (Default != MesEditRecordDefaultNone) {
            // AssignValues below replaces the whole content of the record, including the keys that
            // were just set. They are saved here and put back afterwards; otherwise the new record
            // would carry the identity of its source.
            const QString InvID = Record.GetValue(RecINVID);
            const QString Guid = Record.GetValue(RecQUARVOGUID);
            // The parent key is handled only if the table has PARSMPID at exactly the expected
            // position. In a table without it, the same index may belong to some other field,
            // which must not be overwritten with a saved key.
            const bool HasParent = ATable->FindFieldIndex(QStringLiteral("PARSMPID")) == RecPARSMPID;
            const QString Parent = HasParent ? Record.GetValue(RecPARSMPID) : QString();
            // If the default is "stored" but no defaults are held, no values are assigned. The
            // keys are then simply written back unchanged and the sample ID is emptied.
            if (Default == MesEditRecordDefaultStored && Options->DataDefaults()) {
                Record.AssignValues(Options->DataDefaults());
            } else if (CopyLast) {
                // For the first record of a view there is no source, and the type's own defaults
                // are the only ones applied. With a source they are applied after the copied
                // values, so they take precedence over them.
                if (Source) Record.AssignValues(Source);
                Type->EDIT_SetRecordDefaults(&Record);
            }
            // The ID copied with the values belongs to the source record. It is emptied so that
            // the new record cannot be taken for the old one.
            Record.SetValue(RecSMPID, QString());
            Record.SetValue(RecINVID, InvID);
            Record.SetValue(RecQUARVOGUID, Guid);
            if (HasParent) Record.SetValue(RecPARSMPID, Parent);
            // Runs after the saved key was put back, because it deliberately replaces that key. A
            // new row below a record of point B then belongs to B as well, even though no single
            // point is selected.
            if (ShowsSeveralMeasuringPoints() && Default == MesEditRecordDefaultCopyLastOfSample && Source)
                Record.SetValue(RecINVID, Source->GetValue(RecINVID));
        }
        // Comes after the defaults, since a copied record would otherwise overwrite the new stamp
        // with the old one. Without a previous record there is no base to count from and the stamp
        // stays as it is.
        if (Options->FastInput() && Source) {
            // Date and time are kept in two fields and their sum is one point in time: day 45000
            // plus 0.5 for noon gives 45000.5. The span is added to this sum, so a step past
            // midnight also moves the date.
            const TDateTime Stamp = Source->GetValueDate(RecSMPDATE) + Source->GetValueTime(RecSMPTIME);
            Type->EDIT_SetRecordTimeStamp(&Record, Options->AddTimeSpan(Stamp));
        }
    }
    // Types without date and time still get the current moment, which replaces a date taken over
    // from a default or from fast input. A duplicate keeps the date of its source.
    if (!ADuplicated && Type->Option_WithoutDateTime()) Record.SetValueTimeStamp(RecSMPDATE, Now());
    // The type is derived from the measuring point key, so this has to follow the last assignment
    // of RecINVID above.
    Record.MES_SetINVTYPEFromID();
    CalcMasterRecords(*Type, Record.MES_GetMasterRecordKey(), true);
}

// Copies the sub records of the source to a duplicate that is itself already there, which is why
// the root record is left out of the insert. The new sub records are tied to the duplicate by its
// sample ID, so that ID must be set beforehand; toInt() gives 0 for an empty one.
void TMES_Editor::RArid_OnAfterDuplicateRecord(TQuarvoCxTableView* AView, TQClass_Record* ADuplicate,
                                               TQClass_Record* ASource, bool ADuplicateDetails) {
    const TQClass_MeasurementDataType* Type = DataTypeOfView(AView);
    if (!ADuplicateDetails || !Type || !ADuplicate || !ASource || !Type->INFO_HasSubDataTypes() || !FDatabase ||
        !FDBData_Measurements)
        return;
    TComplexDataTypeRecordReferences References;
    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*Type, *ASource, References);
    if (References.TotalRecordCount > 0)
        FDBData_Measurements->COMPLEX_InsertComplexDataTypeRecords(
            *FDatabase, *Type, *ADuplicate, References, ADuplicate->GetValue(RecINVID),
            {TMESInsertDetailRecordOption::midro_ClearGuid, TMESInsertDetailRecordOption::midro_WithoutRootRecord,
             TMESInsertDetailRecordOption::midro_AddToMesdataDataType, TMESInsertDetailRecordOption::midro_ShowProgress},
            ADuplicate->GetValue(RecSMPID).toInt());
    // Runs even if no sub records were copied. The calculation may change the duplicate after it
    // was written, which shows in its record state, and only then is a second write needed.
    CalcComplexRecord(*Type, *ADuplicate, -1, false);
    if (ADuplicate->RecordState() == TRecordState::trst_update) {
        if (AView) AView->MarkModified();
        FDBData_Measurements->MesRecordAction(*FDatabase, *Type, *ADuplicate, TExeCmdAction::tecmd_update,
                                              {TMESSaveOption::msop_WithOutMESREGUpdate});
    }
}

// Writes a finished record. An insert only needs its key, while an update may first have to move
// the record with its sub records to another point. Change protocol, write, sample status and
// formula actions follow in that order, and an exception in any of them leaves FOriginalRecord at
// its old values.
void TMES_Editor::RArid_OnRecordPost(TQClass_Table* ATable, TQClass_Record* ARecord, TQuarvoRecord_PostType APostType) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord || !FDatabase || !FDBData_Measurements) return;
    TQClass_Record& Record = *ARecord;
    TExeCmdAction Action = TExeCmdAction::tecmd_update;
    if (APostType == TQuarvoRecord_PostType::RecordPost_Insert) {
        // This is where a key left empty in RArid_OnAfterInsertRecord is caught. Without it the
        // record would belong to no measuring point.
        if (Record.GetValue(RecINVID).isEmpty()) throw EQuarvoError::CreateStr(QStringLiteral("Internal Error: 515A/040512"));
        // The set gathers the keys of the points whose records were changed in this editor. The
        // delete, move and grain-size methods add to it as well.
        FObjectDetailsINVIDs->Add(Record.GetValue(RecINVID));
        Action = TExeCmdAction::tecmd_insert;
    } else if (FOriginalRecord && Record.GetValue(RecINVID) != FOriginalRecord->GetValue(RecINVID)) {
        // the record and its sub records move to the new measuring point before the update is written; a move
        // refused for write protection (2550) writes nothing: the record keeps its point rather than leave its sub
        // records behind
        if (!TransferRecord(Record, false, Record.GetValue(RecINVID), 8814)) {
            // The user's new key is taken back, and the type derived from it has to follow. EAbort
            // is by convention the silent exception: it ends the post without another message, as
            // the refusal has already been shown.
            Record.SetValue(RecINVID, FOriginalRecord->GetValue(RecINVID));
            Record.MES_SetINVTYPEFromID();
            throw EAbort(QString());
        }
    }
    // Repeated here because the user may have edited the key since the record was created.
    Record.MES_SetINVTYPEFromID();
    // The protocol compares with the values from before the edit and is entered in the record
    // itself, so it has to be made before the write in order to be stored with it. A new record
    // normally has no snapshot and thus nothing to compare.
    if (Type->Option_RecordChangeProtocol() && FOriginalRecord) Record.MES_ChangeProtocol(FOriginalRecord.get(), EditUserName());
    FDBData_Measurements->MesRecordAction(*FDatabase, *Type, Record, Action, {});
    // An insert leaves the status of the sample alone; only a changed record puts it in progress.
    if (APostType == TQuarvoRecord_PostType::RecordPost_Update) UpdateSampleWorkStatus(*Type, Record);
    // Follows the write, so that no copies go to other data types if the record itself could not
    // be stored.
    ExecuteFormulaActions(*Type, Record);
    // What was just written becomes the new baseline. Without this, a second post in the same row
    // would log the same changes again, and a move already done would be detected once more.
    FOriginalRecord = DetachedCopy(Record);
}

// Calculated values in sub and master records may still rest on the discarded input. After the
// cancel both directions are therefore calculated again from the restored record, first the
// details and then the masters.
void TMES_Editor::RArid_OnRecordCancel(TQuarvoCxTableView* AView, TQClass_Record* ARecord) {
    const TQClass_MeasurementDataType* Type = DataTypeOfView(AView);
    RefreshRecordPreview(ARecord);
    if (!Type || !ARecord) return;
    CalcDetailRecords(*Type, *ARecord);
    CalcMasterRecords(*Type, ARecord->MES_GetMasterRecordKey(), true);
}

// Deletes sub records and record in the database as one unit, then removes the sub records from
// memory. ARecord itself stays in its table and has to be freed by the caller. If the transaction
// throws, the freeing loop is not reached and the loaded tables still match the database.
void TMES_Editor::DeleteRecordWithDetails(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord) {
    TComplexDataTypeRecordReferences References;
    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(ADataType, ARecord, References);
    RunInOwnTransaction(FDatabase->Connection(), [&] {
        // The lists are taken from last to first and the record itself comes at the end, so no sub
        // record is left without its master at any step.
        for (int i = References.Count() - 1; i >= 0; --i) {
            const TComplexDataTypeRecords& Item = *References.At(i);
            for (TQClass_Record* Sub : Item.RecordReferences)
                FDBData_Measurements->MesRecordAction(*FDatabase, *Item.DataTypeReference, *Sub,
                                                      TExeCmdAction::tecmd_delete, {});
        }
        FDBData_Measurements->MesRecordAction(*FDatabase, ADataType, ARecord, TExeCmdAction::tecmd_delete, {});
        return true;
    });
    // written: the sub records leave their loaded tables
    for (int i = References.Count() - 1; i >= 0; --i)
        for (TQClass_Record* Sub : References.At(i)->RecordReferences) FreeFromTable(*Sub);
}

// Handles the deletion of the whole selection, from the question to the recalculation of the
// masters. False means that nothing was deleted, because something was missing, nothing was
// selected, the user declined or a sub record is write-protected. True is returned even if records
// were skipped or the user cancelled midway.
bool TMES_Editor::RArid_OnDeleteRecords(TQClass_Table* ATable) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    TQuarvoCxTableView* View = nullptr;
    if (FEditGrid)
        for (TQuarvoCxTableView* Candidate : FEditGrid->AllTableViews())
            if (Candidate->QuarvoTable() == ATable) View = Candidate;
    if (!Type || !View || !FDatabase || !FDBData_Measurements) return false;
    std::vector<TQClass_Record*> Selected;
    if (View->GetSelectedRecords(Selected) == 0) return false;
    // Set only for a detail view. It is read before the deletion starts and used after the loop,
    // when the selected records no longer exist.
    const QString MasterKey = View->MasterRecordKey();
    const int N = int(Selected.size());
    QString Question = Format(GetText(4746), {N}) + QStringLiteral("\n\n") + GetText(4747);
    // Collected once for the whole selection, to name the affected sub records in the question, to
    // check their write protection and to size the progress. Its record pointers become invalid as
    // the loop frees records, so the loop collects again for each record.
    TComplexDataTypeRecordReferences References;
    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*Type, QList<TQClass_Record*>(Selected.begin(), Selected.end()),
                                                            References);
    if (References.TotalRecordCount > 0)
        Question += QStringLiteral("\n\n") + GetText(8834) + QStringLiteral(":\n") + References.InfoMsg;
    if (MsgDlgButtons(Question, GetText(4748), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtWarning) != mrYes)
        return false;
    // One protected sub record stops the whole deletion before anything is written. A protected
    // record in the selection itself is merely skipped and counted in the loop below.
    if (References.TotalRecordCount > 0 && FDBData_Measurements->DetailRecordHasReadOnlyCondition(*FDatabase, References)) {
        MsgDlgRes(2540, 4748, TMsgDlgType::mtError);
        return false;
    }
    int Skipped = 0;
    // Counts selected and sub records together. With 3 selected records and 4 sub records Max is
    // 7; deleting a first record that has 2 sub records raises Done from 0 to 3, and the next text
    // gets the values 4 and 7.
    const int Max = N + References.TotalRecordCount;
    int Done = 0;
    const bool Progress = QAction != nullptr;
    if (Progress) QAction->Start(4748, Max, {TQDActionOption::qdaOpt_AllowCancel});
    // Reset for this run, so that a cancel from an earlier one does not end the loop at once.
    ProgressCancelled = false;
    try {
        for (TQClass_Record* Record : Selected) {
            if (Progress)
                QAction->SetActionTxtInc(GetText(4748) + QStringLiteral("...\n") + Format(GetText(3293), {Done + 1, Max}));
            // Checked between two write units, so a record is deleted with its sub records or not
            // at all. What was deleted before the cancel stays deleted.
            if (ProgressCancelled) break;
            if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, Type, *Record)) {
                ++Skipped;
                ++Done;
                continue;
            }
            // Read now because FreeFromTable destroys the record before the key is added to the
            // set. It is added after the deletion, so a failed one leaves no entry.
            const QString InvID = Record->GetValue(RecINVID);
            // the record with its sub records is one write unit
            TComplexDataTypeRecordReferences Sub;
            // Must be collected before the deletion, which frees the sub records. After that the
            // pointers in Sub are invalid and only its count may still be used.
            FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*Type, *Record, Sub);
            DeleteRecordWithDetails(*Type, *Record);
            Done += 1 + Sub.TotalRecordCount;
            // The record leaves the grid's table only after the database has accepted the
            // deletion.
            FreeFromTable(*Record);
            FObjectDetailsINVIDs->Add(InvID);
        }
    } catch (...) {
        // The progress has to end on this path too. Records deleted in earlier turns stay deleted,
        // since each had a transaction of its own.
        if (Progress) QAction->Stop();
        throw;
    }
    if (Progress) QAction->Stop();
    if (Skipped > 0) MsgDlg(Format(GetText(2549), {Skipped}), GetText(4748), TMsgDlgType::mtInformation);
    // Once for all deleted records instead of once for each, because the records of a detail view
    // share the same master.
    if (!MasterKey.isEmpty()) CalcMasterRecords(*Type, MasterKey, true);
    return true;
}

// The database comes first: Allow becomes true only after the write has returned, so if it throws
// the grid is not told to remove a row that still exists. If type or database is missing, Allow
// keeps the value passed in.
void TMES_Editor::RArid_OnBeforeDeleteRecord(TQClass_Table* ATable, TQClass_Record* ARecord, bool& Allow) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord || !FDatabase || !FDBData_Measurements) return;
    FDBData_Measurements->MesRecordAction(*FDatabase, *Type, *ARecord, TExeCmdAction::tecmd_delete, {});
    FObjectDetailsINVIDs->Add(ARecord->GetValue(RecINVID));
    Allow = true;
}

// The event no longer supplies a record, so the masters are found through the views that show this
// table below a master row. Views without a master key have nothing to recalculate.
void TMES_Editor::RArid_OnAfterDeleteRecord(TQClass_Table* ATable) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !FEditGrid) return;
    for (TQuarvoCxTableView* View : FEditGrid->AllTableViews())
        if (View->QuarvoTable() == ATable && !View->MasterRecordKey().isEmpty())
            CalcMasterRecords(*Type, View->MasterRecordKey(), true);
}

// Takes the snapshot that RArid_OnRecordPost later uses to detect a move and to write the change
// protocol. It has to be taken before the first edit, which is the moment the row gets the focus;
// without a record it is cleared.
void TMES_Editor::RArid_OnFocusedRecordChanged(TQClass_Record* ARecord, int AFieldIndex) {
    ShowRecordStatus(ARecord, FEditGrid ? FEditGrid->FocusedFieldIndex() : AFieldIndex);
    FOriginalRecord = ARecord ? DetachedCopy(*ARecord) : nullptr;
    SetupExtensionFrame();
    RefreshRecordPreview(ARecord);
}

// Only the column changed, so the snapshot is deliberately not renewed. Taking it here would make
// values already edited in this row the baseline, and the post would miss them.
void TMES_Editor::RArid_OnFocusedItemChanged(TQClass_Record* ARecord, int AFieldIndex) {
    ShowRecordStatus(ARecord, AFieldIndex);
    SetupExtensionFrame();
}

// This method only ever takes permission away; if nothing here objects, the grid's own decision
// stands. Write protection of the record counts in every mode.
void TMES_Editor::RArid_OnCanEditCell(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex, bool& Allow) {
    if (!ARecord) return;
    if (FDatabase && FDBData_Measurements &&
        FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, DataTypeOfTable(ATable), *ARecord)) {
        Allow = false;
        return;
    }
    // In this mode a cell stays editable only if it lies behind the sample ID, has a value and has
    // a condition of at most 2. A filled cell with condition 2 can be changed, one with condition
    // 3 or an empty one cannot.
    if (FVozivOzeviror &&
        (AFieldIndex <= RecSMPID || ARecord->GetValue(AFieldIndex).isEmpty() || ARecord->MES_ValueCondition(AFieldIndex) > 2))
        Allow = false;
}

void TMES_Editor::RArid_OnFieldContentChanged(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord) return;
    // The edit information is kept for parameter values only; the fields before the parameter
    // start, such as keys and date, have none. The extension frame is set up again to show it.
    if (Type->Option_LabCondition() && AFieldIndex >= TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart()) {
        ARecord->MES_ValueSetEditInfo(AFieldIndex);
        SetupExtensionFrame();
    }
    // Passes the changed field on, so the calculation knows what triggered it, and shows the
    // results on the formula page. The preview is refreshed afterwards to include the calculated
    // values.
    CalcComplexRecord(*Type, *ARecord, AFieldIndex, true);
    RefreshRecordPreview(ARecord);
}

// The result goes back to the grid through AValidInfo. Without a type or database it stays as
// passed in.
void TMES_Editor::RArid_OnRecordValidate(TQClass_Table* ATable, TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord || !FDatabase || !FDBData_Measurements) return;
    FDBData_Measurements->ValidateRecordContent(*FDatabase, *Type, *ARecord, AValidInfo);
}

// The tints are applied in rising priority, each replacing the one before: formula result, value
// condition, comparison list. A formula cell with condition 3 ends up green, and red if the
// comparison list reports it as well. Text colour and font are decided separately at the end.
void TMES_Editor::RArid_OnCellDrawOptions(TQuarvoCxTableView* AView, TQClass_Record* ARecord, TQClass_FieldDef* AField,
                                          int AFieldIndex, bool AAlternateRow, TColor& ABackground,
                                          TColor& ATextColor, TQuarvoCxFontStyles& AFontStyle) {
    const TQClass_MeasurementDataType* Type = DataTypeOfView(AView);
    const TQClass_MesEdit_DatTypOptions* Options = FocusedViewOptions();
    if (!Type || !ARecord || !Options) return;
    if (AField && ABackground != SelectedRecordColor && IsFormulaDestination(*Type, AField->Field_Name()))
        ABackground = AAlternateRow ? RGBColor(226, 237, 245) : RGBColor(242, 248, 251);
    // In these modes the condition of the value sets the background. Conditions without a case
    // keep the colour found so far.
    if (FVozivOzeviror || FLaborSampleConfig) {
        switch (ARecord->MES_ValueCondition(AFieldIndex)) {
        case 2: ABackground = RGBColor(250, 255, 210); break;
        case 3: ABackground = RGBColor(230, 255, 230); break;
        case 5: ABackground = RGBColor(210, 210, 255); break;
        default: break;
        }
    }
    // The comparison list applies to the data type of the active page, so cells of sub data types
    // shown in detail views are not marked.
    const TMES_EditorPage* Page = ActivePage();
    if (CompListGrid && Page && Page->DataType == Type && ListCompareCellResult(ARecord, AField, AFieldIndex))
        ABackground = RGBColor(255, 199, 206);
    // An empty cell has no number to hand to the colour expression, so it is left out instead of
    // being treated as a value.
    if (AField && AField->IsNumeric() && !ARecord->GetValue(AFieldIndex).isEmpty()) {
        // The grid and the options use two different enums for font styles. They are converted by
        // their numeric values here and back below, so the four styles must have the same numbers
        // in both.
        TFontStyles Style;
        for (const TQuarvoCxFontStyle Bit : {TQuarvoCxFontStyle::fsBold, TQuarvoCxFontStyle::fsItalic,
                                             TQuarvoCxFontStyle::fsUnderline, TQuarvoCxFontStyle::fsStrikeOut})
            if (AFontStyle.Contains(Bit)) Style.Include(TFontStyle(int(Bit)));
        TColor Text = ATextColor;
        if (Options->GetColorByExpr(AField->Field_Name(), ARecord->GetValueReal(AFieldIndex), Text, Style)) {
            ATextColor = Text;
            // The returned style replaces the old one completely. If the cell came in bold and the
            // expression leaves only italic, the result is italic and no longer bold.
            AFontStyle = {};
            for (const TFontStyle Bit : {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline,
                                         TFontStyle::fsStrikeOut})
                if (Style.Contains(Bit)) AFontStyle.Include(TQuarvoCxFontStyle(int(Bit)));
        }
    }
}

// True means that the cell is to be marked. Fields without an entry in the comparison list are not
// marked.
bool TMES_Editor::ListCompareCellResult(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex) const {
    if (!CompListGroup || !CompList || !ARecord || !AField) return false;
    const TQClass_CompListField* Limit = CompList->FIELD_Get(AField->Field_Name());
    if (!Limit) return false;
    const TQuarvoCxTableView* Main = FEditGrid ? FEditGrid->QuarvoRootLevelView() : nullptr;
    // The table of the root level view does the comparison; the record's own table is used only if
    // there is none.
    const TQClass_Table* Table = Main && Main->QuarvoTable() ? Main->QuarvoTable() : ARecord->ParentTable();
    return Table && Table->LISTCOMPARE_CalculateField(CompListGroup, ARecord, AField, AFieldIndex, Limit);
}

void TMES_Editor::RArid_OnAddBarCodeRecord(TQClass_Table* ATable, TQClass_Record* ARecord, const QString& ABarCode,
                                           int& ASelectFieldIndex, bool& ARecordComplete) {
    const TQClass_MeasurementDataType* Type = DataTypeOfTable(ATable);
    if (!Type || !ARecord || !FDatabase || !FDBData_Measurements) return;
    QString Token;
    // The lock must be released with the same Token on both ways out. Without the catch, an
    // exception would leave it held after this method ends. The calculation methods below follow
    // the same pattern.
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Measurements->COMPLEX_NewCodeScanRecord(*FDatabase, *Type, *ARecord, ABarCode, ASelectFieldIndex,
                                                        ARecordComplete);
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
}

// Lets the user pick a parameter and moves the focus to its column, changing the group tab first
// if necessary. Open edits are posted beforehand, because that change builds the grid again; if
// the post fails, nothing happens.
void TMES_Editor::RArid_OnSearchColumnEvent(TQuarvoCxTableView* AView) {
    if (!CheckAndPostEdits(true, false)) return;
    TQClass_MeasurementDataType* Type = DataTypeOfView(AView);
    if (!Type) return;
    const QString Field = ExecuteSimpleParameterDialog(Type, 0, GetText(6463), GetCenterPos());
    if (Field.isEmpty()) return;
    TMES_EditorPage* Page = ActivePage();
    // With group tabs visible the grid shows the columns of one group, so the field may not be in
    // the table yet. Sub data types have no such tabs and go straight to the column.
    if (!Type->INFO_IsSubDatType() && Page && Page->StfGroups && Page->StfGroups->isVisible() &&
        Page->StfGroups->count() > 0) {
        const TQClass_MeasurementParameterGroup* Group =
            Type->MeasurementParameterGroups() ? Type->MeasurementParameterGroups()->GROUPS_FindGroupByFieldName(Field)
                                               : nullptr;
        if (!Group) return;
        // the tab change builds the grid again for the group's columns
        if (Page->CurrentParameterGroup() != Group) Page->SelectParameterGroup(Group);
    }
    // Fetched again rather than using AView, since the tab change may have replaced the views.
    TQuarvoCxTableView* Focused = FEditGrid ? FEditGrid->FocusedQuarvoTableView() : nullptr;
    if (!Focused || !Focused->QuarvoTable()) return;
    // A field that the focused table does not have gives a negative index, and the focus stays
    // where it is.
    const int Index = Focused->QuarvoTable()->FindFieldIndex(Field);
    if (Index >= 0) Focused->SetFocusedFieldIndex(Index);
}

// Crosses out the empty cells in grey in this mode, the same ones RArid_OnCanEditCell locks
// because they have no value.
bool TMES_Editor::RArid_OnCellXColor(TQClass_Record* ARecord, int AFieldIndex, TColor& AColor) const {
    if (!FVozivOzeviror || !ARecord || !ARecord->GetValue(AFieldIndex).isEmpty()) return false;
    AColor = RGBColor(192, 192, 192);
    return true;
}

bool TMES_Editor::RArid_OnCellFrameColor(TQClass_Record* ARecord, TQClass_FieldDef* AField, int AFieldIndex,
                                         TColor& AColor) const {
    const TQClass_MesEdit_DatTypOptions* Options = FocusedViewOptions();
    // Checked before the record is asked, so no frame is drawn unless the view's options switch it
    // on and the field is numeric.
    if (!Options || !Options->BelowLimitColor() || !ARecord || !AField || !AField->IsNumeric()) return false;
    return ARecord->MES_EditFrameColor(AField, AFieldIndex, AColor);
}

// ---- recalculation

bool TMES_Editor::IsFormulaDestination(const TQClass_MeasurementDataType& ADataType, const QString& AFieldName) const {
    // Formulas are taken from the global description, not from the project's own type. Only active
    // formulas count, so the destination of a disabled one is not tinted.
    const TQClass_MeasurementDataType* System =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataType.Descriptor())
                                     : nullptr;
    return System && System->CalcFormulas() && System->CalcFormulas()->HasDestinationActive(AFieldName);
}

void TMES_Editor::ClearFormulaResults() {
    if (FPreviewPages) FPreviewPages->FormulaTreeList->Clear();
}

// Calculates a record together with its complex. AFieldIndex is the changed field, or -1 if there
// is no particular one. Unlike CalcMasterRecords, it does not redraw other views.
void TMES_Editor::CalcComplexRecord(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord,
                                    int AFieldIndex, bool AShowResults) {
    if (!FDatabase || !FDBData_Measurements) return;
    // the formula page shows this calculation only, not those before it
    ClearFormulaResults();
    // Both lists belong to the shared measurement data and are filled by the run. They have to be
    // emptied first, or results of an earlier calculation would be shown as if they came from this
    // one.
    FDBData_Measurements->CalculatedDataTypes().Clear();
    FDBData_Measurements->CalcFormulasResults()->FreeAll();
    QString Token;
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Measurements->COMPLEX_CalculateComplexRecord(*FDatabase, ADataType, ARecord, AFieldIndex,
                                                             TDataTypeFormulasType::DataTypeFormulas_DataType);
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
    if (AShowResults) FillFormulaResults(ADataType, *FDBData_Measurements->CalcFormulasResults());
}

// Counterpart of CalcComplexRecord for one record alone. It is used for a fresh duplicate, and
// AOnDuplicate tells the calculation about that.
void TMES_Editor::CalcSingleRecord(const TQClass_MeasurementDataType& ADataType, TQClass_Record& ARecord,
                                   int AFieldIndex, bool AShowResults, bool AOnDuplicate) {
    if (!FDatabase || !FDBData_Measurements) return;
    ClearFormulaResults();
    FDBData_Measurements->CalculatedDataTypes().Clear();
    FDBData_Measurements->CalcFormulasResults()->FreeAll();
    QString Token;
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Measurements->COMPLEX_CalculateSingleRecord(*FDatabase, ADataType, ARecord, AFieldIndex,
                                                            TDataTypeFormulasType::DataTypeFormulas_DataType,
                                                            AOnDuplicate, false);
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
    if (AShowResults) FillFormulaResults(ADataType, *FDBData_Measurements->CalcFormulasResults());
}

// ADataType is the type of the sub record, not of the master; AMasterKey identifies the master to
// calculate. The results are therefore shown under the parent type.
void TMES_Editor::CalcMasterRecords(const TQClass_MeasurementDataType& ADataType, const QString& AMasterKey,
                                    bool AClearResults) {
    if (AClearResults) ClearFormulaResults();
    const TQClass_MeasurementDataType* Parent = ADataType.INFO_GetParentDataType();
    // A main data type has no parent and ends here, so callers may pass any record without
    // checking its level. The old results have already been cleared by then if AClearResults is
    // set.
    if (AMasterKey.isEmpty() || !Parent || !FDatabase || !FDBData_Measurements) return;
    FDBData_Measurements->CalculatedDataTypes().Clear();
    FDBData_Measurements->CalcFormulasResults()->FreeAll();
    QString Token;
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Measurements->COMPLEX_CalculateMasterRecords(*FDatabase, ADataType, AMasterKey);
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
    // The calculation changes records in loaded tables behind the grid's back, so the views of the
    // types concerned have to be told.
    InvalidateCalculatedViews(FDBData_Measurements->CalculatedDataTypes());
    FillFormulaResults(*Parent, *FDBData_Measurements->CalcFormulasResults());
}

// The way down from a master to its sub records. It returns the number reported by the
// calculation, or 0 without a database, and it leaves the formula page alone.
int TMES_Editor::CalcDetailRecords(const TQClass_MeasurementDataType& ADataType, TQClass_Record& AMasterRecord) {
    if (!FDatabase || !FDBData_Measurements) return 0;
    QString Token;
    TQAction::ProgressOwnerLock(true, Token);
    int Count = 0;
    try {
        FDBData_Measurements->CalculatedDataTypes().Clear();
        Count = FDBData_Measurements->COMPLEX_CalculateDetailRecords(*FDatabase, ADataType, AMasterRecord);
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
    InvalidateCalculatedViews(FDBData_Measurements->CalculatedDataTypes());
    return Count;
}

// Views are matched by the descriptor of their table, so one type can match several open detail
// views, and each of them is redrawn.
void TMES_Editor::InvalidateCalculatedViews(const TStringList& ADataTypes) {
    if (!FEditGrid) return;
    for (TQuarvoCxTableView* View : FEditGrid->AllTableViews()) {
        const TQClass_Table* Table = View->QuarvoTable();
        if (Table && ADataTypes.IndexOf(Table->TableDescriptor()) >= 0)
            View->DataChanged();
    }
}

// ---- formula actions and the sample's work status

void TMES_Editor::ExecuteFormulaActions(const TQClass_MeasurementDataType& ADataType, const TQClass_Record& ARecord) {
    if (!FDatabase || !FDBData_Measurements) return;
    TStringList& Actions = FDBData_Measurements->FormulaActions();
    // The pending actions are taken over and the shared list is emptied before the first one runs.
    // If one fails, the rest are not carried out again at the next post.
    const TStringList Pending = Actions;
    Actions.Clear();
    for (int i = 0; i < Pending.Count(); ++i) {
        const QString Line = Pending.Strings(i);
        // An action has the form number, bar, data type. "1|ABC" gives Bar = 1, the number "1" and
        // the destination "ABC". Lines without a bar or with a number other than 1 are passed
        // over.
        const qsizetype Bar = Line.indexOf(QLatin1Char('|'));
        if (Bar < 0 || Line.left(Bar).trimmed() != QStringLiteral("1")) continue;
        const QString Destination = Line.mid(Bar + 1);
        // An action aimed at the record's own type would add another copy of it to the same table
        // at each post.
        if (SameText(Destination, ADataType.Descriptor())) continue;
        const TQClass_MeasurementDataType* Target =
            FDatabase->MeasurementDescription() ? FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(Destination)
                                                : nullptr;
        if (!Target) continue;
        // The record is carried over by way of two temporary tables, one with the fields of its
        // own type and one with those of the target. Matching by structure lets the two types
        // differ in their fields.
        auto Source = CreateRoot<TQClass_Table>();
        ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                         *Source->TableStructure()->GetFieldDefs());
        Source->TableData()->AppendRecord()->AssignValues(&ARecord);
        auto Copy = CreateRoot<TQClass_Table>();
        Target->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                       *Copy->TableStructure()->GetFieldDefs());
        Copy->AppendTableByStructure(Source.get());
        // The copies become records in their own right: they lose the GUID of the source here and
        // get new sample IDs on insert.
        for (int r = 0; r < Copy->RecordCount(); ++r) Copy->GetRecord(r)->SetValue(RecQUARVOGUID, QString());
        FDBData_Measurements->InsertMesTableData(*FDatabase, *Target, *Copy, 2393, {TMESSaveOption::msop_NewSMPID});
    }
}

void TMES_Editor::UpdateSampleWorkStatus(const TQClass_MeasurementDataType& ADataType, const TQClass_Record& ARecord) {
    // an edited value puts its sample in progress
    if (ADataType.Option_LabCondition()) SetSampleWorkStatus(ARecord.GetValue(RecINVID), 2);
}

void TMES_Editor::SetSampleWorkStatus(const QString& AKey, int AStatus) {
    if (AKey.isEmpty() || !FDatabase) return;
    // The cached object may be older than an edit saved meanwhile elsewhere: its sample table is read again right
    // before the status is set, and only the sample row is written.
    FQuarvoObject.reset();
    if (!FormulaObjectNeeded(AKey)) return;
    TQClass_Record* Sample = nullptr;
    int Field = -1;
    int Status = 0;
    // The call returns the sample row, the index of its status field and the present status. If
    // the status is already the wanted one, nothing is written, which keeps repeated edits of the
    // same sample cheap.
    if (!FQuarvoObject->SAMPLES_GetSampleCondition(AKey, Sample, Field, Status) || Status == AStatus) return;
    Sample->SetValue(Field, QString::number(AStatus));
    // The changed state is what marks this row for the save that follows.
    Sample->SetRecordState(TRecordState::trst_update);
    SaveFormulaObject();
}

// ---- the grain-size analysis

void TMES_Editor::SaveGrainAnalysis() {
    // The backup holds the analysis as last stored. If both are identical there is nothing to
    // write, so this can be called without checking for changes first.
    if (!FGrainMain || !FGrainMainBackup || FGrainMain->Compare_ClassIdenticalWith(FGrainMainBackup.get())) return;
    const TMES_EditorPage* Page = ActivePage();
    TQClass_DBData_DataType* Loaded = ActiveDBDataType();
    const auto* Point = dynamic_cast<const TQOMDB_MesPoint*>(FCurrentKnoten);
    if (!Page || !Page->DataType || !Loaded || !Loaded->LoadedDataTypeTable() || !Point || !FDatabase ||
        !FDBData_Measurements)
        return;
    TQClass_Table& Table = *Loaded->LoadedDataTypeTable();
    TExeCmdAction Action = TExeCmdAction::tecmd_update;
    // The analysis is kept in the first record of the loaded table. If there is none, it is
    // created below and written as an insert instead of an update.
    TQClass_Record* Record = Table.RecordCount() > 0 ? Table.GetRecord(0) : nullptr;
    if (!Record) {
        Record = Table.TableData()->AppendRecord();
        Record->SetValue(RecINVID, Point->INV_ID());
        // Needs the key set just before, from which the type is derived.
        Record->MES_SetINVTYPEFromID();
        Record->SetValue(RecSMPNAME, Point->GetUserClassName());
        Record->SetValueTimeStamp(RecSMPDATE, Now());
        Record->SetRecordState(TRecordState::trst_new);
        Action = TExeCmdAction::tecmd_insert;
    }
    // The whole analysis goes into one field as XML. Index 0 would be valid, hence the test
    // against 0 and not for truth; a table without the field is passed over.
    if (const int Result = Table.FindFieldIndex(QStringLiteral("GRZRESULT")); Result >= 0)
        Record->SetValue(Result, FGrainMain->SaveToClassXMLString());
    if (const int Soil = Table.FindFieldIndex(QStringLiteral("GRZSOIL")); Soil >= 0)
        Record->SetValue(Soil, FGrainMain->GetPVString(7));
    FDBData_Measurements->MesRecordAction(*FDatabase, *Page->DataType, *Record, Action, {});
    FObjectDetailsINVIDs->Add(Record->GetValue(RecINVID));
    // The backup follows only after the write, so an analysis whose write failed still counts as
    // changed.
    FGrainMainBackup->AssignClass(FGrainMain.get());
}

void TMES_Editor::DeleteGrainAnalysis() {
    TMES_EditorPage* Page = ActivePage();
    TQClass_DBData_DataType* Loaded = ActiveDBDataType();
    TQClass_Table* Table = Loaded ? Loaded->LoadedDataTypeTable() : nullptr;
    if (!Page || !Page->DataType || !Table || Table->RecordCount() == 0 || !FDatabase || !FDBData_Measurements) return;
    TQClass_Record& Record = *Table->GetRecord(0);
    FDBData_Measurements->MesRecordAction(*FDatabase, *Page->DataType, Record, TExeCmdAction::tecmd_delete, {});
    // Record refers into the table, so its key has to be read before ClearRecords empties it.
    FObjectDetailsINVIDs->Add(Record.GetValue(RecINVID));
    Table->ClearRecords();
    const int Index = FEditorPages->currentIndex();
    // Leaving and entering the same page builds it again from the emptied table. The edit mode has
    // to be applied once more after that, since it was set on the old page content.
    DeactivatePage(Index);
    ActivatePage(Index);
    ReapplyEditMode();
}

// ---- moving a record

bool TMES_Editor::TransferRecord(TQClass_Record& ARecord, bool ACopy, const QString& ADestinationKey, quint16 ACaption) {
    // The focused view decides the type. The record's own table is the fallback when no view has
    // the focus.
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!Type) Type = DataTypeOfTable(ARecord.ParentTable());
    if (!Type || !FDatabase || !FDBData_Measurements) return false;
    TComplexDataTypeRecordReferences References;
    FDBData_Measurements->COMPLEX_CollectSubDataTypeRecords(*Type, ARecord, References);
    // Record and sub records are checked before the first write. One protected record refuses the
    // whole transfer, because moving only some of them would separate sub records from their
    // master.
    if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, Type, ARecord) ||
        (References.TotalRecordCount > 0 &&
         FDBData_Measurements->DetailRecordHasReadOnlyCondition(*FDatabase, References))) {
        MsgDlgRes(2550, ACaption, TMsgDlgType::mtInformation);
        return false;
    }
    // A copy with sub records is left to the complex insert, which links the new sub records to
    // their new master. The code below therefore copies only records without sub records, but
    // moves both kinds.
    if (ACopy && References.TotalRecordCount > 0) {
        FDBData_Measurements->COMPLEX_InsertComplexDataTypeRecords(*FDatabase, *Type, ARecord, References,
                                                                  ADestinationKey,
                                                                  {TMESInsertDetailRecordOption::midro_ClearGuid}, 0);
        return true;
    }
    // Each record keeps its old key until the whole unit is written, so a failure leaves both points as they were.
    std::vector<std::pair<TQClass_Record*, QString>> Moved;
    const auto Transfer = [&](const TQClass_MeasurementDataType& AType, TQClass_Record& ARec) {
        if (ACopy) {
            // The loaded record must stay as it is when copying, so key and GUID are changed on a
            // detached copy.
            const std::unique_ptr<TQClass_Record> Copy = DetachedCopy(ARec);
            Copy->SetValue(RecINVID, ADestinationKey);
            Copy->MES_SetINVTYPEFromID();
            Copy->SetValue(RecQUARVOGUID, QString());
            FDBData_Measurements->MesRecordAction(*FDatabase, AType, *Copy, TExeCmdAction::tecmd_insert, {});
        } else {
            // The old key is noted before the change and before the write, so the record whose own
            // write fails is restored too.
            Moved.emplace_back(&ARec, ARec.GetValue(RecINVID));
            ARec.SetValue(RecINVID, ADestinationKey);
            ARec.MES_SetINVTYPEFromID();
            FDBData_Measurements->MesRecordAction(*FDatabase, AType, ARec, TExeCmdAction::tecmd_update, {});
        }
        // Called inside the transaction, so an exception thrown by the handler rolls back the
        // whole move as well.
        if (OnTransferRecordWritten) OnTransferRecordWritten();
    };
    try {
        RunInOwnTransaction(FDatabase->Connection(), [&] {
            for (int i = References.Count() - 1; i >= 0; --i) {
                const TComplexDataTypeRecords& Item = *References.At(i);
                for (TQClass_Record* Sub : Item.RecordReferences) Transfer(*Item.DataTypeReference, *Sub);
            }
            Transfer(*Type, ARecord);
            return true;
        });
    } catch (...) {
        // rolled back: the records in memory take their old keys again
        for (auto& [Record, OldKey] : Moved) {
            // When called from RArid_OnRecordPost, the record already carried the new key on
            // arrival and gets that same key again; only its sub records return to the old point.
            // As FOriginalRecord is unchanged, posting the row again starts the move once more.
            Record->SetValue(RecINVID, OldKey);
            Record->MES_SetINVTYPEFromID();
        }
        throw;
    }
    // A move changes two points, so both are noted. The old key comes from the snapshot, because
    // the record itself already carries the new one.
    if (!ACopy) {
        FObjectDetailsINVIDs->Add(ADestinationKey);
        if (FOriginalRecord) FObjectDetailsINVIDs->Add(FOriginalRecord->GetValue(RecINVID));
    }
    return true;
}

} // namespace quarvo
