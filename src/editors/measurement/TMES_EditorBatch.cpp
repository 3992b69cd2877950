// The commands of the measurement editor that work on many records at once and write each changed record as they
// go: calculating formulas, combining records, assigning records to another measuring point, adding several
// records and setting the laboratory work status of values. Loops run under the progress window and stop on its
// cancel request; the window and suspended view updates are released on every way out.
#include "editors/measurement/TMES_Editor.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TDlgAddRecords.h"
#include "editors/measurement/TDlgExtMesDataAllRecords.h"
#include "editors/measurement/TDlg_MesEdit_CalcFormulas.h"
#include "editors/measurement/TDlg_MesEdit_MesPointLink.h"
#include "editors/measurement/TFrmCompact.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TQFRM_MesValueExtension.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

namespace quarvo {

namespace {

// Index of the first parameter column of a record. Combining and status setting hand it on to the
// record methods, and a focused column with a lower index does not count as a value whose status
// can be set.
constexpr int ParameterStart = TQClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();

// The progress line of one record: the action text, an ellipsis, a line break and "Data record %d of %d".
QString RecordLine(quint16 AAction, int ANumber, int ACount) {
    // ANumber counts from one, so callers pass their loop index plus one: index 0 of 12 records
    // gives "Data record 1 of 12" on the second line.
    return GetText(AAction) + QStringLiteral("...\n") + Format(GetText(3293), {ANumber, ACount});
}

// Runs the loop under the progress window, which stops on every way out; its cancel button asks the loop to end.
template <class F> void WithProgress(quint16 ACaption, int ACount, F ALoop) {
    // QAction may be null; the loop then runs without a window. Start stands before the try, so a
    // failing Start is not answered with a Stop.
    if (QAction) QAction->Start(ACaption, ACount, {TQDActionOption::qdaOpt_AllowCancel});
    try {
        ALoop();
    } catch (...) {
        // The window is stopped before the error travels on, so handlers further out, which reload
        // pages or refresh the view, run with the progress already ended.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

// Suspends the view's updates while the work runs; they resume on every way out.
template <class F> void WithViewUpdatesSuspended(TQuarvoCxGrid& AGrid, F AWork) {
    // BeginUpdate must be paired with exactly one EndUpdate; it stands outside the try so that
    // EndUpdate follows only a BeginUpdate that succeeded.
    AGrid.BeginUpdate();
    try {
        AWork();
    } catch (...) {
        AGrid.EndUpdate();
        throw;
    }
    AGrid.EndUpdate();
}

// The message of a failed record check.
QString ValidMessage(const TTQ_ValidInfo& AInfo) {
    // A specific error text set by the check wins; the text derived from the error number is the
    // fallback.
    return AInfo.ErrorMessage.isEmpty() ? AInfo.ValidMessageByErrorNumber() : AInfo.ErrorMessage;
}

// The characters 11 to 13 of a measuring-point key: its investigation type.
QString InvTypeOfKey(const QString& AKey) {
    // The position is zero-based: "ABCDEFGHIJKLMNOP" gives "KLM". A key of ten characters or fewer
    // gives an empty string.
    return AKey.mid(10, 3);
}

} // namespace

// Returns true only for a confirmed dialog with a status code and a scope from 0 to 3. As the
// caller reads them, scopes 0 and 2 cover all filtered records, 1 and 3 only the focused one; 0
// and 1 set the view's fields, 2 and 3 the focused field.
bool ExecuteWorkStatusDialog(QString& AStatusCode, int& AScope) {
    TDlgExtMesDataAllRecords Dialog;
    Dialog.RdB_Row->setChecked(true);
    if (ExecModal(Dialog) != mrOk) return false;
    // Both outputs are written before they are checked, so after a false result they may hold
    // unusable values.
    AStatusCode = Dialog.SelectedWorkStatusCode();
    AScope = Dialog.SelectedScope();
    return !AStatusCode.isEmpty() && AScope >= 0 && AScope <= 3;
}

// Open edits are posted first, so the formulas work on accepted values. Each record is then
// calculated, validated and written on its own; a cancel or a failure later in the loop does not
// take back records already written.
void TMES_Editor::CalculateRecords() {
    if (!FEditGrid || !CheckAndPostEdits(true, true)) return;
    TQClass_MeasurementDataType* Type = FocusedDataType();
    TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView();
    if (!Type || !View || !FDatabase) return;
    FOriginalRecord.reset();
    const QString User = EditUserName();
    auto Formulas = CreateRoot<TQClass_CalcFormulas>();
    auto SystemFormulas = CreateRoot<TQClass_CalcFormulas>();
    int Kind = 0;
    // The dialog fills both formula lists and Kind. Scope 0 ends the command, 1 takes the filtered
    // records and any other value the selected ones.
    const int Scope = ExecuteMesEditCalcFormulasDlg(*Type, *Formulas, *SystemFormulas, Kind);
    if (Scope == 0) return;
    std::vector<TQClass_Record*> Records;
    if (Scope == 1)
        View->GetFilteredRecords(Records);
    else
        View->GetSelectedRecords(Records);
    // The parser must be prepared before the record list is narrowed, because it evaluates the
    // condition of a single formula there; the same parser later runs the calculation.
    auto Parser = CreateRoot<TQClass_MacroParser>();
    PrepareMacroParser(*Parser, *Type);
    // a single formula's condition limits the records it is performed for, and the question counts those
    if (Kind == 1 && Formulas->Count() == 1)
        if (TQClass_CalcFormula* Single = Formulas->CalcFormula(0); Single && !Single->Condition().isEmpty())
            std::erase_if(Records,
                          [&](TQClass_Record* ARecord) { return !Parser->IsFormulaConditionTrue(Single, ARecord); });
    // This also catches the case where the formula's condition removed every record, so the
    // question below never asks about zero records.
    if (Records.empty()) {
        MsgDlgRes(8829, 6295, TMsgDlgType::mtInformation);
        return;
    }
    const int Count = int(Records.size());
    const QString Question = Format(GetText(8830), {Count}) + QStringLiteral("\n\n") + GetText(8831) + GetText(2102) +
                             QStringLiteral("\n\n") + GetText(5172);
    // No is the default button, so confirming without a choice changes nothing.
    if (MsgDlgButtons(Question, GetText(6295), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The focused record is remembered because it is treated differently after its calculation: it
    // keeps its update state while the others return to the read state.
    TQClass_Record* Focused = View->FocusedQuarvoRecord();
    bool FocusedEdited = false;
    int Calculated = 0;
    // true: the loop goes on
    const auto CalculateOne = [&](TQClass_Record& ARecord) {
        // For this kind only the detail records are calculated. The count grows by what
        // CalcDetailRecords returns, so the final number can differ from the number of records
        // looped over.
        if (Kind == 2) {
            Calculated += CalcDetailRecords(*Type, ARecord);
            return true;
        }
        // Read-only records are passed over without being counted, and the loop goes on.
        if (FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, Type, ARecord)) return true;
        // The copy serves two purposes: it restores the values after a failed check or write, and
        // it gives the change protocol the values from before the calculation. It must therefore
        // stay untouched until the write is done.
        auto Copy = CreateRoot<TQClass_Record>();
        Copy->AssignValues(&ARecord);
        const TRecordState State = ARecord.RecordState();
        TStringList& Actions = FDBData_Measurements->FormulaActions();
        // This is a reference to the list held by FDBData_Measurements, not a local one. It is
        // emptied for each record so that actions collected for the previous record are not
        // executed again.
        Actions.Clear();
        TMESSaveOptions Options = {TMESSaveOption::msop_WithOutMESREGUpdate};
        // a record whose calculation or write fails keeps the values it had
        try {
            // The chosen formulas run before the system formulas, which therefore work on a record
            // that already holds the first results. Actions are collected after each of the two
            // passes.
            Parser->CalculateRecordFormulas(Formulas.get(), &ARecord, -1, Options);
            Parser->AddActions(Actions);
            Parser->CalculateRecordFormulas(SystemFormulas.get(), &ARecord, -1, Options);
            Parser->AddActions(Actions);
            // Only a record in the update state is validated and written. One that the formulas
            // left in another state is not counted, but does not end the loop.
            if (ARecord.RecordState() != TRecordState::trst_update) return true;
            TTQ_ValidInfo Valid;
            RArid_OnRecordValidate(View->QuarvoTable(), &ARecord, Valid);
            if (!Valid.IsValid) {
                // Values and state are put back before the message appears. The false result then
                // ends the whole loop, unlike a read-only or unchanged record, which is merely
                // skipped.
                ARecord.AssignValues(Copy.get());
                ARecord.SetRecordState(State);
                MsgDlg(ValidMessage(Valid) + QStringLiteral("\n\n") + GetText(8853), GetText(6295),
                       TMsgDlgType::mtError);
                return false;
            }
            // The details are calculated before the record itself is written; their number is not
            // added to the count here, as the record counts once.
            CalcDetailRecords(*Type, ARecord);
            if (Type->Option_RecordChangeProtocol()) ARecord.MES_ChangeProtocol(Copy.get(), User);
            FDBData_Measurements->MesRecordAction(*FDatabase, *Type, ARecord, TExeCmdAction::tecmd_update, Options);
        } catch (...) {
            ARecord.AssignValues(Copy.get());
            ARecord.SetRecordState(State);
            throw;
        }
        // The focused record keeps its update state, and the flag makes the view be marked as
        // modified after the loop.
        if (&ARecord == Focused)
            FocusedEdited = true;
        else
            ARecord.SetRecordState(TRecordState::trst_read);
        ARecord.RecordReadOnlyType = TRecordReadOnlyType::rroyt_NotCalculated;
        ++Calculated;
        // The collected actions run after the write and outside the try block, so an error in them
        // ends the command without resetting values that are already stored.
        if (Actions.Count() > 0) ExecuteFormulaActions(*Type, ARecord);
        return true;
    };
    // Runs after both the success and the error path, when view updates have been resumed, so the
    // view shows the records calculated up to that point.
    const auto Finish = [&] {
        Parser.reset();
        View->DataChanged();
    };
    try {
        WithViewUpdatesSuspended(*FEditGrid, [&] {
            WithProgress(6295, Count, [&] {
                for (int i = 0; i < Count; ++i) {
                    if (QAction) QAction->SetActionTxtInc(RecordLine(6295, i + 1, Count));
                    // The cancel request is looked at between records only; a record that has been
                    // started is finished, and those before it stay calculated.
                    if (ProgressCancelled) break;
                    QString Token;
                    // Lock and unlock use the same Token and must be paired for each record, also
                    // when the calculation throws.
                    TQAction::ProgressOwnerLock(true, Token);
                    bool GoOn = false;
                    try {
                        GoOn = CalculateOne(*Records[size_t(i)]);
                    } catch (...) {
                        TQAction::ProgressOwnerLock(false, Token);
                        throw;
                    }
                    TQAction::ProgressOwnerLock(false, Token);
                    if (!GoOn) break;
                }
            });
        });
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
    // Master records are recalculated once after the loop rather than per detail record, and also
    // after a cancel, since some details may have changed by then.
    if (Type->INFO_IsSubDatType()) CalcMasterRecords(*Type, View->MasterRecordKey(), true);
    if (FocusedEdited) View->MarkModified();
    MsgDlgResFmt(8832, {Calculated}, 6295, TMsgDlgType::mtInformation);
    // The copy dropped at the start is taken anew from the record focused now, so it holds the
    // calculated values.
    if (TQClass_Record* Record = View->FocusedQuarvoRecord()) {
        FOriginalRecord = CreateRoot<TQClass_Record>();
        FOriginalRecord->AssignValues(Record);
    }
}

void TMES_Editor::CombineRecords() {
    if (!FEditGrid || !dynamic_cast<TQOMDB_MesPoint*>(FCurrentKnoten) || !CheckAndPostEdits(true, true)) return;
    TQClass_DBData_DataType* Loaded = FocusedLoadedDataType();
    if (!FocusedDataType() || !Loaded || !Loaded->LoadedDataTypeTable()) return;
    TStringList Groups;
    if (!ExecuteCompactDlg(*Loaded->LoadedDataTypeTable(), Groups) || Groups.Count() == 0) return;
    CombineRecordGroups(Groups);
}

// Works through group keys, merging each group into its first record. The page is deactivated
// first and reloaded at the end or on an error, because the merge changes and deletes records of
// the loaded table.
void TMES_Editor::CombineRecordGroups(const TStringList& AGroups) {
    TQClass_MeasurementDataType* Type = FocusedDataType();
    TQClass_DBData_DataType* Loaded = FocusedLoadedDataType();
    if (!Type || !Loaded || !FDatabase || AGroups.Count() == 0) return;
    TQClass_Table& Table = *Loaded->LoadedDataTypeTable();
    DeactivatePage(FEditorPages->currentIndex());
    // Example: a group of four records of which one is refused adds 3 to Involved (the base and
    // two absorbed), 1 to Combined and 1 to Refused.
    int Involved = 0;
    int Combined = 0;
    int Refused = 0;
    const auto Report = [&] {
        QString Text;
        if (Involved > 0)
            Text = Format(GetText(8820), {Involved, Combined}) + QStringLiteral("\n\n");
        if (Refused > 0) Text += GetText(8821);
        MsgDlg(Text, GetText(7404), TMsgDlgType::mtInformation);
    };
    try {
        WithProgress(7404, AGroups.Count(), [&] {
            for (int g = 0; g < AGroups.Count(); ++g) {
                if (QAction) QAction->SetActionResInc(7404);
                if (ProgressCancelled) break;
                std::vector<TQClass_Record*> Records;
                Table.GetMultipleMesRecords(AGroups.Strings(g), Records);
                // Fewer than two records leave nothing to combine.
                if (Records.size() < 2) continue;
                TQClass_Record& Base = *Records.front();
                std::vector<TQClass_Record*> Absorbed;
                for (size_t i = 1; i < Records.size(); ++i) {
                    // The check runs against the base as it stands after the earlier merges, so
                    // the order of the records can decide which of them is refused. A refused
                    // record stays as it is.
                    if (!Base.CanCombineRecord(Records[i], ParameterStart)) {
                        ++Refused;
                        continue;
                    }
                    Base.CombineRecord(Records[i], ParameterStart);
                    Absorbed.push_back(Records[i]);
                }
                // With every candidate refused the base is unchanged, so neither a write nor a
                // deletion is needed.
                if (Absorbed.empty()) continue;
                // The combined record and the deletions of the absorbed ones are one change: a failure between
                // them leaves the values once, not twice.
                MeasurementRecordLayout::RunInOwnTransaction(FDatabase->Connection(), [&] {
                    FDBData_Measurements->MesRecordAction(*FDatabase, *Type, Base, TExeCmdAction::tecmd_update, {});
                    for (TQClass_Record* Record : Absorbed) {
                        // The hook, if set, is called inside the transaction just before each
                        // deletion.
                        if (OnCombineRecordDeleting) OnCombineRecordDeleting(*Record);
                        FDBData_Measurements->MesRecordAction(*FDatabase, *Type, *Record, TExeCmdAction::tecmd_delete,
                                                              {});
                    }
                    return true;
                });
                // The keys in field 0 are noted only after the transaction has succeeded, so a
                // group that failed leaves no entries here.
                for (TQClass_Record* Record : Absorbed) FObjectDetailsINVIDs->Add(Record->GetValue(0));
                FObjectDetailsINVIDs->Add(Base.GetValue(0));
                Involved += int(Absorbed.size()) + 1;
                ++Combined;
            }
        });
    } catch (...) {
        // The base was merged in memory before the write, so after a failure the table may hold
        // values that were not stored; reloading replaces them.
        ReloadPage(false);
        throw;
    }
    ReloadPage(false);
    Report();
}

void TMES_Editor::AssignToMeasuringPoint() {
    if (!FEditGrid || !dynamic_cast<TQOMDB_MesPoint*>(FCurrentKnoten) || !FocusedDataType() ||
        !CheckAndPostEdits(true, true))
        return;
    TQuarvoCxTableView* Main = FEditGrid->QuarvoRootLevelView();
    // Only records of the root level can be assigned; with a detail view focused the command ends
    // with a message.
    if (FEditGrid->FocusedQuarvoTableView() != Main) {
        MsgDlgRes(8809, 6520, TMsgDlgType::mtInformation);
        return;
    }
    // the measuring points of the query the node belongs to
    int QueryObjects = 0;
    if (const TQ_Quarvo* Query = FCurrentKnoten->ParentQuarvo)
        for (TQ_Object* Item : Query->Items())
            if (dynamic_cast<TQOMDB_MesPoint*>(Item)) ++QueryObjects;
    // The count includes the current measuring point, so 1 means there is no other one to assign
    // to. A missing parent query leaves it at 0 and returns here as well, which is why
    // ParentQuarvo can be used below without another check.
    if (QueryObjects <= 1) {
        MsgDlgRes(8810, 6520, TMsgDlgType::mtInformation);
        return;
    }
    std::vector<TQClass_Record*> Selected;
    if (Main->GetSelectedRecords(Selected) == 0) {
        MsgDlgRes(8811, 6520, TMsgDlgType::mtInformation);
        return;
    }
    // the other measuring points of the query that have the data type
    TQClass_MeasurementDataType* Type = FocusedDataType();
    const QString OwnKey = FCurrentKnoten->INV_ID();
    // Without a measurement description this is null; the loop below then accepts no point and the
    // candidate list stays empty.
    const TQClass_MeasurementInvTypes* InvTypes =
        FDatabase && FDatabase->MeasurementDescription() ? FDatabase->MeasurementDescription()->InvTypes() : nullptr;
    // Candidates and Points grow together, so the index chosen in the dialog is valid for both; an
    // entry added to one must be added to the other.
    TStringList Candidates;
    std::vector<TQOMDB_MesPoint*> Points;
    for (TQ_Object* Item : FCurrentKnoten->ParentQuarvo->Items()) {
        auto* Point = dynamic_cast<TQOMDB_MesPoint*>(Item);
        if (!Point || Point->INV_ID() == OwnKey) continue;
        if (!InvTypes || !InvTypes->InvTypeHasDataType(InvTypeOfKey(Point->INV_ID()), Type->Descriptor())) continue;
        Candidates.Add(Point->GetUserClassName());
        Points.push_back(Point);
    }
    int Kind = 0;
    const int Chosen = ExecuteMesPointLinkDlg(Candidates, Kind);
    // A negative index means no choice; the upper bound protects the access to Points.
    if (Chosen < 0 || Chosen >= int(Points.size())) return;
    // Kind 1 copies the records; any other kind moves them, which is why only a move needs the
    // page reloaded afterwards.
    const bool Copy = Kind == 1;
    const QString Destination = Points[size_t(Chosen)]->INV_ID();
    const QString DestinationName = Candidates.Strings(Chosen);
    const quint16 Caption = Copy ? 8816 : 8814;
    const int Count = int(Selected.size());
    int Transferred = 0;
    const auto Report = [&] {
        MsgDlgResFmt(Copy ? 8817 : 8815, {Transferred, DestinationName}, 8812, TMsgDlgType::mtInformation);
    };
    try {
        WithProgress(8812, Count + 1, [&] {
            for (int i = 0; i < Count; ++i) {
                if (QAction) QAction->SetActionTxtInc(RecordLine(Caption, i + 1, Count));
                if (ProgressCancelled) break;
                // Only transfers that report success are counted, so the message can name fewer
                // records than were selected.
                if (TransferRecord(*Selected[size_t(i)], Copy, Destination, Caption)) ++Transferred;
            }
        });
    } catch (...) {
        // After an error the page is reloaded only if records have already been moved away; copies
        // leave the shown records as they were.
        if (!Copy && Transferred > 0) ReloadPage(false);
        throw;
    }
    if (!Copy) ReloadPage(false);
    Report();
}

void TMES_Editor::AddSeveralRecords() {
    if (!FEditGrid || !dynamic_cast<TQOMDB_MesPoint*>(FCurrentKnoten)) return;
    TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView();
    TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!View || !Type || !View->QuarvoTable() || !FDatabase || !CheckAndPostEdits(true, true)) return;
    TQClass_Table& Target = *View->QuarvoTable();
    auto NewRecords = CreateRoot<TQClass_Table>();
    // The new table takes over the structure of the shown one, so its records can later be
    // appended to that table.
    NewRecords->TableStructure()->AssignClass(Target.TableStructure());
    if (!ExecuteAddRecordsDlg(*Type, FCurrentKnoten->INV_ID(), *NewRecords, 7769)) return;
    QString MasterKey;
    if (Type->INFO_IsSubDatType()) {
        // Detail records need the key of their master in PARSMPID. If the field or the key is
        // missing, the command ends before anything is written.
        const int Field = NewRecords->FindFieldIndex(QStringLiteral("PARSMPID"));
        MasterKey = View->MasterRecordKey();
        if (Field < 0 || MasterKey.isEmpty()) return;
        for (int r = 0; r < NewRecords->RecordCount(); ++r) NewRecords->GetRecord(r)->SetValue(Field, MasterKey);
    }
    // Formulas are calculated on the new records before the insert, so the results are stored with
    // them.
    for (int r = 0; r < NewRecords->RecordCount(); ++r)
        CalcSingleRecord(*Type, *NewRecords->GetRecord(r), -1, false, false);
    // a write cancelled in the progress window was rolled back: none of its records is shown or counted
    if (!FDBData_Measurements->InsertMesTableData(*FDatabase, *Type, *NewRecords, 7769,
                                                  {TMESSaveOption::msop_NewSMPID}))
        return;
    const int Count = NewRecords->RecordCount();
    // Field 0 is read after the insert, which was asked for new keys through msop_NewSMPID.
    for (int r = 0; r < Count; ++r) FObjectDetailsINVIDs->Add(NewRecords->GetRecord(r)->GetValue(0));
    WithViewUpdatesSuspended(*FEditGrid, [&] { Target.AppendTable(NewRecords.get(), false); });
    View->DataChanged();
    // The new details can change the results of their master, so it is recalculated once they are
    // stored and shown.
    if (Type->INFO_IsSubDatType()) CalcMasterRecords(*Type, MasterKey, true);
    MsgDlgResFmt(8818, {Count}, 7769, TMsgDlgType::mtInformation);
}

// Sets one status on the chosen values and passes the outcome on to the samples; available only
// for data types with the laboratory condition option.
void TMES_Editor::SetWorkStatusOfRecords() {
    if (!HasEditor() || !FEditGrid) return;
    TQClass_MeasurementDataType* Type = FocusedDataType();
    TQuarvoCxTableView* View = FEditGrid->FocusedQuarvoTableView();
    if (!Type || !Type->Option_LabCondition() || !View || !CheckAndPostEdits(true, true)) return;
    QString Code;
    int Scope = 0;
    if (!ExecuteWorkStatusDialog(Code, Scope)) return;
    const int Status = Code.toInt();
    const int FocusedField = View->FocusedFieldIndex();
    // the fields the view shows (a program or a parameter-group tab shows only some), or the focused one
    auto Fields = CreateRoot<TQClass_IDList>();
    // Scopes 0 and 1 take the view's whole field list. For 2 and 3 the list holds just the focused
    // field, or stays empty when the focus is on a column before the parameters.
    if (Scope == 0 || Scope == 1) {
        Fields->AssignClass(View->FieldList());
    } else if (FocusedField >= ParameterStart) {
        Fields->AddID(quint32(FocusedField));
    }
    const auto SetRecord = [&](TQClass_Record& ARecord) {
        // A record whose conditions were not changed is neither written nor noted, and its sample
        // status is left alone.
        if (!ARecord.MES_SetValueCondition(*Fields, ParameterStart, Status)) return;
        FDBData_Measurements->MesRecordAction(*FDatabase, *Type, ARecord, TExeCmdAction::tecmd_update,
                                              {TMESSaveOption::msop_WithOutMESREGUpdate});
        FObjectDetailsINVIDs->Add(ARecord.GetValue(0));
        // the sample stands at the lowest status of its values
        SetSampleWorkStatus(ARecord.GetValue(0), ARecord.MES_LowestValueCondition());
    };
    WithViewUpdatesSuspended(*FEditGrid, [&] {
        // Example: scope 2 sets the focused parameter in every filtered record under the progress
        // window, while scope 3 sets it in the focused record alone and needs no window.
        if (Scope == 0 || Scope == 2) {
            std::vector<TQClass_Record*> Records;
            View->GetFilteredRecords(Records);
            const int Count = int(Records.size());
            WithProgress(6059, Count, [&] {
                for (int i = 0; i < Count; ++i) {
                    if (QAction) QAction->SetActionTxtInc(RecordLine(6059, i + 1, Count));
                    if (ProgressCancelled) break;
                    SetRecord(*Records[size_t(i)]);
                }
            });
        } else if (TQClass_Record* Record = View->FocusedQuarvoRecord()) {
            SetRecord(*Record);
        }
    });
    // The view and the extension frame are refreshed after updates have resumed, also when the
    // loop was cancelled, because earlier records already carry the new status.
    View->DataChanged();
    SetupExtensionFrame();
}

} // namespace quarvo
