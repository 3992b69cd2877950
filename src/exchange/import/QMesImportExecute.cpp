// The execution of the measurement import: the preview records in an import state written in preview order, the
// run protocol with its header, record lines and closing line, and the archive copy of one object's measurement
// records into another database.
#include "exchange/import/TQClass_QMesImport.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"

#include <functional>

namespace quarvo {

namespace {

using namespace MeasurementRecordLayout;

// ExecuteSamples compares the data type's descriptor with this one. On a match it ends after
// saving the samples and writes no measurement records.
const QString SampleImportDataType = QStringLiteral("$SI");
// The most source values a record line shows, and the length of their joined text.
constexpr int MaxSourceValueIndex = 10;
constexpr int MaxSourceTextLength = 50;
// The table types whose measurement records the archive copy takes: location data, filters, samples.
constexpr int LocationTableType = 1;
constexpr int FilterTableType = 8;
// AddDataToArchive takes one of the two filter types for an object: this one when the source
// object has such a table, otherwise FilterTableType.
constexpr int WellVersionFilterTableType = 31;
constexpr int SampleTableType = 9;

// The busy window for the length of a scope; stopped also when an exception leaves it.
class TBusyWindow {
public:
    // Without a QAction the window does nothing and the run goes on without a progress display;
    // the other methods make the same test.
    TBusyWindow(quint16 ACaption, int AMax) {
        if (QAction) QAction->Start(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel});
    }
    ~TBusyWindow() {
        if (QAction) QAction->Stop();
    }
    TBusyWindow(const TBusyWindow&) = delete;
    TBusyWindow& operator=(const TBusyWindow&) = delete;
    // Lets one window serve several passes with different totals. The position goes back to 0
    // before the maximum changes, so an old position of 500 does not stand above a new maximum of
    // 3.
    void Restart(int AMax) {
        if (!QAction) return;
        QAction->SetPosition(0);
        QAction->SetMax(AMax);
    }
    void Advance(const QString& AText) {
        if (QAction) QAction->SetActionTxtInc(AText);
    }
};

// The records of one run written in one transaction instead of one per record, each record under a savepoint: a
// record that fails is taken back alone, the records written before it are committed and the failure passes on, so
// that a failed or cancelled run keeps what it wrote, as record-by-record commits did. Inside a transaction of the
// caller, commit and rollback stay the caller's.
class TRunTransaction {
public:
    // FOwn is worked out from FConnection, which must therefore stay declared before it: members
    // are initialised in the order of their declaration. When the caller already has a transaction
    // open, FOwn is false and neither Commit nor the destructor touches it.
    TRunTransaction(TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType)
        : FConnection(ADatabase.Connection()), FOwn(!FConnection.QDO_InTransaction()) {
        // the tables are checked (and created) before the transaction: some servers commit DDL at once
        ADatabase.MEASUREMENTS_CheckDataTypeStructures(ADataType);
        if (!FOwn) return;
        FConnection.QDO_FreeIDWriteReady();
        FConnection.QDO_BeginTransaction();
    }
    // After a normal Commit no transaction is open and nothing happens here. When a record's write
    // throws, this is where the records before it get committed.
    ~TRunTransaction() {
        // left by an exception: every record inside is whole (a failed one went back to its savepoint) and stays
        if (!FOwn || !FConnection.QDO_InTransaction()) return;
        // This can run while an exception is already unwinding the stack. A second exception
        // leaving the destructor would end the program, so it is swallowed.
        try {
            FConnection.QDO_CommitTransaction();
        } catch (...) {
            // the exception on its way is the one to report; a failed commit has rolled back
        }
    }
    TRunTransaction(const TRunTransaction&) = delete;
    TRunTransaction& operator=(const TRunTransaction&) = delete;

    // The failed record's exception comes out of this call after the return to the savepoint, so
    // the caller's loop ends at the first failure.
    void Record(const std::function<void()>& AWrite) { FConnection.QDO_RunInSavepoint(Savepoint, AWrite); }
    // To be called at the end of the loop, also after a cancel. An exception from the commit
    // reaches the caller from here, whereas the destructor would hide it.
    void Commit() {
        if (FOwn && FConnection.QDO_InTransaction()) FConnection.QDO_CommitTransaction();
    }

private:
    // One name is enough for the whole run, because the records are written one after another and
    // each savepoint is finished before the next begins.
    static inline const QString Savepoint = QStringLiteral("QMESIMPORTREC");
    TQDOBASDatabase& FConnection;
    const bool FOwn;
};

// Gives null when the record carries no class data or data of another class, so callers must test
// the result.
const TQClass_QMesImportRecordInfo* InfoOf(const TQClass_Record& ARecord) {
    return dynamic_cast<const TQClass_QMesImportRecordInfo*>(ARecord.RecordClassData());
}

// Both conditions are needed: a record marked for import can still have another state, such as
// trst_read, and is then protocolled but not written.
bool IsWriting(const TQClass_Record& ARecord) {
    return ARecord.QMesImportStateImport() &&
           (ARecord.RecordState() == TRecordState::trst_new || ARecord.RecordState() == TRecordState::trst_update);
}

QString WithColon(const QString& AText) {
    return AText.endsWith(QLatin1Char(':')) ? AText : AText + QLatin1Char(':');
}

// The loaded records of the job's loader freed, with the keys and ids searched for them.
void FreeLoadedRecords(TQClass_DBData_Measurements& ALoader) {
    // The loader outlives a single run, so both writing methods call this at their normal end and
    // in their catch block. Otherwise the search keys and ids of one run would still be there in
    // the next.
    TQClass_DBData_DataTypes& Entries = *ALoader.DBData_DataTypes();
    Entries.UnloadMesdataDataTypes();
    for (int i = 0; i < Entries.Count(); ++i)
        if (TQClass_DBData_DataType* Entry = Entries.DataType(i)) {
            Entry->SearchConditions()->Clear();
            Entry->LoadedIDs()->Clear();
        }
}

} // namespace

// Finds the data type by the descriptor the parameter links currently hold, so the links must be
// prepared first. Gives null without a database or a measurement description; callers treat null
// as nothing to import.
const TQClass_MeasurementDataType* TQClass_QMesImport::LinkedDataType() const {
    if (!FDatabase || !FDatabase->MeasurementDescription()) return nullptr;
    return FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ParameterLink()->DataObjectTypeDesc());
}

// Starts the protocol afresh, so the text of an earlier run is lost. In the archive copy, which
// executes one run per data type, the lines of the last run are the ones that remain. The counts
// are those standing at the time of the call, before any record is written.
void TQClass_QMesImport::ProtocolHeader() {
    FImportProtocol.Clear();
    FImportProtocol.Add(WithColon(GetText(MethodCaptionID())) + QLatin1Char(' ') + DateTimeToStr(Now()));
    FImportProtocol.Add(QString());
    FImportProtocol.Add(WithColon(GetText(4899)));
    FImportProtocol.Add(QString());
    const std::pair<quint16, int> Counts[] = {
        {8926, CountNewRecords}, {8927, CountUpdateRecords}, {8928, CountKeepRecords}, {8925, CountNoImportRecords}};
    for (const auto& [Text, Count] : Counts) FImportProtocol.Add(GetText(Text) + QStringLiteral(": ") + QString::number(Count));
    FImportProtocol.Add(QString());
    FImportProtocol.Add(WithColon(GetText(5210)));
    FImportProtocol.Add(QString());
}

// Called for skipped records too, and before the write, so a record whose write fails already has
// its lines. ASourceCount is the last source index to show, not a count, and -1 shows none.
// AFirstParameter is the first field counted in the detail line.
void TQClass_QMesImport::ProtocolRecord(int AIndex, int ASourceCount, const TQClass_Record& APreviewRecord,
                                        int AFirstParameter) {
    // 1. the source values
    QString Values;
    // The tag is cast without a check at run time, so whoever fills it must store a TQClass_Record
    // there that is still alive at this point. A record without a tag gets an empty value text.
    if (const auto* Source = static_cast<const TQClass_Record*>(APreviewRecord.QuarvoTag))
        for (int f = 0; f <= ASourceCount; ++f) {
            // The test is on the joined text, not on the index, so empty values at the start leave
            // no separator: "", "7", "8" give "7; 8", while "7", "", "8" give "7; ; 8".
            if (!Values.isEmpty()) Values += QStringLiteral("; ");
            Values += Source->GetValue(f);
        }
    // A text of exactly 50 characters stays whole; one of 51 is cut to 50 and, with the three
    // dots, shows 53.
    if (Values.size() > MaxSourceTextLength) Values = Values.left(MaxSourceTextLength) + QStringLiteral("...");
    // The index counts from 0 but the protocol from 1, so index 0 appears as 000001.
    FImportProtocol.Add(IntToStrZeroPad(AIndex + 1, 6) + QStringLiteral(": ") + Values);

    const TQClass_QMesImportRecordInfo* Info = InfoOf(APreviewRecord);
    if (Info && Info->IsImporting()) {
        // 2. taken into account, with the counts of its values
        const TRecordState State = APreviewRecord.RecordState();
        // Any state other than new or update gets the third text, which covers records that are
        // taken into account but left as they are.
        const quint16 Kind = State == TRecordState::trst_new ? 8949 : State == TRecordState::trst_update ? 8950 : 8957;
        FImportProtocol.Add(GetText(8947) + QStringLiteral(" (") + GetText(Kind) + QLatin1Char(')'));
        // The detail line needs the option and is left out in the samples mode, whatever the
        // option says.
        if (Options()->Validation()->DetailProtocol() && FImportMode != TQMesImportMode::QMesImportMesData_Samples) {
            int New = 0;
            int Updated = 0;
            int Unchanged = 0;
            int Invalid = 0;
            const TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
            for (int f = AFirstParameter; f < Fields.Count(); ++f) {
                // The preset values describe a field without a parameter, so a field for which
                // GetFieldStates sets nothing is skipped below instead of being counted.
                TQMesImportValueValidState Valid = TQMesImportValueValidState::qmivs_IsValid;
                TQMesImportValueUpdateState Update = TQMesImportValueUpdateState::qmius_WithoutParameter;
                Info->ValueInfos()->GetFieldStates(f, Fields.FieldDef(f)->ValueCount > 0, Valid, Update);
                if (Update == TQMesImportValueUpdateState::qmius_WithoutParameter) continue;
                // Validity is tested first, so an invalid value counts once, as invalid, even if
                // it is also marked new. Two valid new values, one invalid new value, one
                // unchanged value and one field without a parameter give 2 new, 0 updated, 1
                // unchanged and 1 invalid.
                if (Valid != TQMesImportValueValidState::qmivs_IsValid) ++Invalid;
                else if (Update == TQMesImportValueUpdateState::qmius_New) ++New;
                else if (Update == TQMesImportValueUpdateState::qmius_Update) ++Updated;
                else if (Update == TQMesImportValueUpdateState::qmius_NoUpdate) ++Unchanged;
            }
            FImportProtocol.Add(GetText(5209) + QStringLiteral(": ") + GetText(1084) + QStringLiteral(": ") + QString::number(New) +
                                QStringLiteral("; ") + GetText(8951) + QStringLiteral(": ") + QString::number(Updated) +
                                QStringLiteral("; ") + GetText(8952) + QStringLiteral(": ") + QString::number(Unchanged) +
                                QStringLiteral("; ") + GetText(8953) + QStringLiteral(": ") + QString::number(Invalid));
        }
    } else {
        // 3. not taken into account, and why
        FImportProtocol.Add(GetText(8948));
        // A record without import information gets the line above but no reason.
        if (Info) {
            const bool ObjectTypeMode = FImportMode == TQMesImportMode::QMesImportGenData_NewObjects ||
                                        FImportMode == TQMesImportMode::QMesImportGenData_UpdateObjects;
            const QString Reason = Info->GetRecordStateText(Options()->Records()->UpdateRecords(), ObjectTypeMode);
            // The reason can hold several lines in one text. They are added singly so that each is
            // an entry of the protocol; empty lines are dropped.
            for (const QString& Line : Reason.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) FImportProtocol.Add(Line);
        }
    }
    // 4.
    FImportProtocol.Add(QString(100, QLatin1Char('-')));
    FImportProtocol.Add(QString());
}

// Reads the cancel flag at the moment of the call, so it belongs after the writing. A run left by
// an exception does not get here and its protocol has no closing line.
void TQClass_QMesImport::ProtocolClosing() {
    FImportProtocol.Add(GetText(ProgressCancelled ? 8955 : 8954) + QLatin1Char(' ') + DateTimeToStr(Now()));
}

// Builds the same protocol from the preview without writing to the database, hence without a
// closing line. In the measurement modes a missing data type returns before the header, so the
// previous protocol stays; missing import data leaves the header alone.
void TQClass_QMesImport::ProtocolPreview(TQClass_Table* AImportTable) {
    // Field index at which the detail counts begin in the object-type modes;
    // ExecuteObjectTypeImportData uses the same number, so preview and run count alike.
    int FirstParameter = 2;
    if (FImportMode == TQMesImportMode::QMesImportMesData_MesData || FImportMode == TQMesImportMode::QMesImportMesData_Samples) {
        if (!LinkedDataType()) return;
        FirstParameter = RecFirstParameter;
    }
    ProtocolHeader();
    if (!FImportData) return;
    // The last index to show: a source table with 4 fields gives 3 and so four values, one with 30
    // fields gives 10 and so eleven values, and no table gives -1 and none.
    const int SourceCount = AImportTable ? std::min(AImportTable->TableStructure()->GetFieldDefs()->Count() - 1, MaxSourceValueIndex) : -1;
    for (int i = 0; i < FImportData->RecordCount(); ++i) ProtocolRecord(i, SourceCount, *FImportData->GetRecord(i), FirstParameter);
}

// Turns the preview table back into the layout the writing methods expect: field name, date types
// and columns. FImportData must be set. AOwnFields may be null, and then just the linkable fields
// supply date types.
void TQClass_QMesImport::UndoPreviewAdaptations(const TQClass_FieldDefs* AOwnFields) {
    TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
    // Must come before the loop over the date types, which looks the original field up by name and
    // would not find it under the preview name.
    if (Fields.FindFieldIndex(QStringLiteral("_SMPTIME")) >= 0) Fields.RenameField(QStringLiteral("_SMPTIME"), QStringLiteral("SMPTIME"));
    // the date types come back from the linkable fields and, for the fields of the record that are not linkable
    // (such as SMPDATE when the caller set up no fields), from the record's own layout
    const auto IsDate = [](const TQClass_FieldDef* AField) { return AField && (AField->IsDateField() || AField->IsTimeStampField()); };
    // Just fields whose original is a date or a time stamp are changed; the others keep the type
    // they have in the preview.
    for (int i = 0; i < Fields.Count(); ++i) {
        TQClass_FieldDef& Field = *Fields.FieldDef(i);
        const TQClass_FieldDef* Original = ParameterLink()->DataObjectTypeFields()->FindFieldDef(Field.Field_Name());
        if (!IsDate(Original) && AOwnFields) Original = AOwnFields->FindFieldDef(Field.Field_Name());
        if (IsDate(Original)) Field.SetField_Type(Original->Field_Type());
    }
    // removing a column moves every value behind it down one index: the hidden values of the object-type update
    // are kept at their places
    std::vector<std::pair<QString, QString>> Hidden;
    // Read before any column is removed, while both values are still at their own indexes. The
    // list is matched by record index later, so no record may be added, removed or moved in
    // between.
    for (int r = 0; r < FImportData->RecordCount(); ++r) {
        const TQClass_Record& Record = *FImportData->GetRecord(r);
        Hidden.emplace_back(Record.GetValue(ProjectIdValueIndex), Record.GetValue(ObjectNumberValueIndex));
    }
    // The index is looked up by name each time, because the removal before it may have moved the
    // column. A column that does not exist is passed over.
    for (const QString& Name : {MesImportWriteStateField, MesImportUpdateStateField, MesImportValidStateField})
        if (const int Index = Fields.FindFieldIndex(Name); Index >= 0) FImportData->RemoveColumn(Index);
    for (int r = 0; r < FImportData->RecordCount(); ++r) {
        TQClass_Record& Record = *FImportData->GetRecord(r);
        // Three removed columns move the project id from index P to P - 3. Clearing from there up
        // to the object number wipes the shifted copies before the kept values are put back;
        // anything else in that range is wiped as well.
        for (int i = ProjectIdValueIndex - 3; i <= ObjectNumberValueIndex; ++i) Record.SetValue(i, QString());
        Record.SetValue(ProjectIdValueIndex, Hidden[size_t(r)].first);
        Record.SetValue(ObjectNumberValueIndex, Hidden[size_t(r)].second);
    }
}

// The result is false when the user cancelled and true otherwise, also when there was nothing to
// import; failures leave as exceptions. The header comes first, so even a run without data leaves
// one in the protocol.
bool TQClass_QMesImport::ExecuteDataTypeImportData(TQClass_Table* AImportTable) {
    ProtocolHeader();
    const TQClass_MeasurementDataType* DataType = LinkedDataType();
    if (!FImportData || !DataType) return true;
    auto Own = CreateRoot<TQClass_FieldDefs>();
    DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *Own);
    // The own layout has to be switched before it is handed on, since UndoPreviewAdaptations
    // copies date types from it.
    if (DataType->INFO_UseTimeStamp()) Own->MES_ChangeSMPDateField(true);
    UndoPreviewAdaptations(Own.get());
    const int SourceCount = AImportTable ? std::min(AImportTable->TableStructure()->GetFieldDefs()->Count() - 1, MaxSourceValueIndex) : -1;
    // The presence of a sample table structure, not the import mode, decides which way the records
    // are written.
    const bool Result = FSampleTableStructure ? ExecuteSamples(*DataType, SourceCount) : ExecuteMeasurementRecords(*DataType, SourceCount);
    ProtocolClosing();
    return Result;
}

// Writes the preview records directly, in one pass. The maximum covers new and updated records,
// matching the records that pass IsWriting and advance the window.
bool TQClass_QMesImport::ExecuteMeasurementRecords(const TQClass_MeasurementDataType& ADataType, int ASourceCount) {
    const int Max = CountNewRecords + CountUpdateRecords;
    bool Result = true;
    try {
        TBusyWindow Busy(7123, Max);
        // Declared after the window, so it is destroyed first: a commit in its destructor still
        // runs while the window is shown.
        TRunTransaction Run(*FDatabase, ADataType);
        int Written = 0;
        for (int i = 0; i < FImportData->RecordCount(); ++i) {
            TQClass_Record& Record = *FImportData->GetRecord(i);
            ProtocolRecord(i, ASourceCount, Record, RecFirstParameter);
            if (!IsWriting(Record)) continue;
            // Drops the invalid values so that the rest of the record can be written. The protocol
            // line is already made and still counts them as invalid.
            Record.ClearInvalidValues();
            const TExeCmdAction Action =
                Record.RecordState() == TRecordState::trst_new ? TExeCmdAction::tecmd_insert : TExeCmdAction::tecmd_update;
            // The record is handed over in the layout restored by UndoPreviewAdaptations. If the
            // action throws, the loop is left and Run commits what came before.
            Run.Record([&] { FDBData_Measurements->MesRecordAction(*FDatabase, ADataType, Record, Action, {}); });
            Busy.Advance(GetTextFmt(3293, {++Written, Max}));
            // Checked after the write, so the current record counts as done and the commit below
            // still runs. A cancel during the third of five records keeps three and returns false.
            if (ProgressCancelled) {
                Result = false;
                break;
            }
        }
        Run.Commit();
    } catch (...) {
        // By now Run and Busy are gone, so the records written before the failure are already
        // committed when the loader is emptied.
        FreeLoadedRecords(*FDBData_Measurements);
        throw;
    }
    FreeLoadedRecords(*FDBData_Measurements);
    return Result;
}

// ---------------------------------------------------------------------------------------------------------------
// Samples

void TQClass_QMesImport::PrepareSampleDataStructure(TQClass_Database& ADatabase, const QString& AObjectTypeDesc) {
    FSupportedSmpFields.Clear();
    if (!FSampleTableStructure) return;
    const TQClass_ObjectTypeDefinitions* Definitions = ADatabase.ObjectTypeDefinitions();
    QList<int> Indexes;
    // Without definitions the index list stays empty and no sample field is offered.
    if (Definitions) Definitions->PrepareGridFldIndexes(AObjectTypeDesc, FSampleTableStructure.get(), Indexes);
    const TQClass_FieldDefs& Fields = *FSampleTableStructure->GetFieldDefs();
    for (int Index : Indexes)
        if (const TQClass_FieldDef* Field = Fields.FieldDef(Index); Field && !Field->IsReadOnly())
            FSupportedSmpFields.Add(QLatin1Char('#') + Field->Field_Name());
}

// Finds the object named by an INVID and its sample table. Both pointers come from the objects
// cache and must not be used after it is cleared. AObject can be set although the result is false,
// namely when the object has no such table.
bool TQClass_QMesImport::SampleTableOf(const QString& AINVID, TQClass_QuarvoObject*& AObject, TQClass_Table*& ATable) {
    AObject = nullptr;
    ATable = nullptr;
    if (!FDatabase || !FSampleTableStructure || AINVID.isEmpty()) return false;
    TLTO_TabSet Tabs;
    Tabs.Include(SampleTableType);
    // the cache knows an object by its project id and four-digit number, the first ten characters of the INVID
    AObject = FQuarvoObjectsCache->FormelQuarvoObjectNeeded(*FDatabase, AINVID.left(10), Tabs);
    if (!AObject) return false;
    const TQClass_TableDescription* Description = FSampleTableStructure->GetDescription();
    // A described structure selects the table by its own descriptor; without a description the
    // general sample type is taken.
    ATable = Description ? AObject->TABLES_TableNeeded(Description->Tab_Desc()) : AObject->TABLES_TableNeeded(SampleTableType);
    return ATable != nullptr;
}

// Compares just the linked ones among begin, end and name; a negative field index means not
// linked. With begin and name linked, a sample with equal begin and name matches whatever its end.
// The sample side is read at fixed positions: 3 begin, 4 end, 5 name.
bool TQClass_QMesImport::SampleMatches(const TQClass_Record& APreviewRecord, const TQClass_Record& ASample) const {
    // With nothing to compare, every sample would match, so the answer is no and the record leads
    // to a new sample.
    if (FINVZBEGField < 0 && FINVZENDField < 0 && FINVNAMEField < 0) return false;
    const auto SameDepth = [](double A, double B) { return CompareFloatNaN(A, B, 0) == 0; };
    if (FINVZBEGField >= 0 && !SameDepth(APreviewRecord.GetValueReal(FINVZBEGField), ASample.GetValueReal(3))) return false;
    if (FINVZENDField >= 0 && !SameDepth(APreviewRecord.GetValueReal(FINVZENDField), ASample.GetValueReal(4))) return false;
    if (FINVNAMEField >= 0) return SameText(APreviewRecord.GetValue(FINVNAMEField), ASample.GetValue(5));
    return true;
}

// Works on the preview: both outcomes, no sample table and an existing sample, set the record to
// trst_read. ExecuteSamples takes trst_new records, so these are left out of its passes.
void TQClass_QMesImport::CheckExistingSamples() {
    for (int i = 0; i < FImportData->RecordCount(); ++i) {
        TQClass_Record& Record = *FImportData->GetRecord(i);
        auto* Info = dynamic_cast<TQClass_QMesImportRecordInfo*>(Record.RecordClassData());
        if (!Info || !Info->IsImporting()) continue;
        TQClass_QuarvoObject* Object = nullptr;
        TQClass_Table* Samples = nullptr;
        if (!SampleTableOf(Record.GetValue(FINVIDField), Object, Samples)) {
            Info->SetRecordState(TQMesImportRecordState::qmirs_ErrorInSampleData);
            Record.SetRecordState(TRecordState::trst_read);
            continue;
        }
        for (int s = 0; s < Samples->RecordCount(); ++s) {
            const TQClass_Record& Sample = *Samples->GetRecord(s);
            if (!SampleMatches(Record, Sample)) continue;
            // the sample's values go into the "#" fields of the same names
            const TQClass_FieldDefs& SampleFields = *Samples->TableStructure()->GetFieldDefs();
            for (int f = 0; f < SampleFields.Count(); ++f) {
                const int Target = FImportData->FindFieldIndex(QLatin1Char('#') + SampleFields.FieldDef(f)->Field_Name());
                if (Target >= 0) Record.SetValue(Target, Sample.GetValue(f));
            }
            Info->SetRecordState(TQMesImportRecordState::qmirs_ExistingSampleData);
            Record.SetRecordState(TRecordState::trst_read);
        }
    }
}

// Works in three passes: samples are found or added in the cached objects, the changed objects are
// saved, then the measurement records are inserted under the samples' INVIDs. The order matters
// because the records refer to samples that must exist by then. A cancel in one pass skips those
// after it.
bool TQClass_QMesImport::ExecuteSamples(const TQClass_MeasurementDataType& ADataType, int ASourceCount) {
    const int Max = CountNewRecords + CountUpdateRecords;
    bool Result = true;
    // Must run last, since the collected object pointers and their tables belong to the cache it
    // clears. It is called on the normal way out and after a failure.
    const auto Finish = [this] {
        FreeLoadedRecords(*FDBData_Measurements);
        FQuarvoObjectsCache->ClearCache();
    };
    try {
        TBusyWindow Busy(6125, Max);
        QList<TQClass_QuarvoObject*> Changed;
        const TQClass_FieldDefs& SampleFields = *FSampleTableStructure->GetFieldDefs();
        // For every field of the sample table the index of its "#" column in the import data, or
        // -1 where there is none.
        std::vector<int> SampleSources;
        for (int f = 0; f < SampleFields.Count(); ++f)
            SampleSources.push_back(FImportData->FindFieldIndex(QLatin1Char('#') + SampleFields.FieldDef(f)->Field_Name()));
        // first pass: the samples, found or added
        const int MesINVIDMI = FImportData->FindFieldIndex(QStringLiteral("INVIDMI"));
        const int ObjectINVID = FImportData->FindFieldIndex(QStringLiteral("INVID"));
        for (int i = 0; i < FImportData->RecordCount(); ++i) {
            TQClass_Record& Record = *FImportData->GetRecord(i);
            ProtocolRecord(i, ASourceCount, Record, RecFirstParameter);
            // Updates are not handled here; records in any other state than new get their protocol
            // lines and nothing more.
            if (!Record.QMesImportStateImport() || Record.RecordState() != TRecordState::trst_new) continue;
            Busy.Advance(GetTextFmt(3293, {i + 1, FImportData->RecordCount()}));
            // A cancel here leaves the database as it was: new sample rows exist just in the
            // cached tables until the second pass saves them.
            if (ProgressCancelled) {
                Result = false;
                break;
            }
            Record.ClearInvalidValues();
            TQClass_QuarvoObject* Object = nullptr;
            TQClass_Table* Samples = nullptr;
            if (!SampleTableOf(Record.GetValue(ObjectINVID), Object, Samples)) continue;
            bool Found = false;
            // The table also holds the rows added earlier in this pass, so two import records with
            // the same depths and name can share one new sample instead of creating two.
            for (int s = 0; s < Samples->RecordCount() && !Found; ++s)
                if (SampleMatches(Record, *Samples->GetRecord(s))) {
                    Record.SetValue(MesINVIDMI, Samples->GetRecord(s)->GetValue(2));
                    Found = true;
                }
            if (Found) continue;
            const QString NewINVID = Object->TABLES_GetNewInvID(Samples);
            // a new row as the editor adds one: a free record id, marked changed for the table writer
            TQClass_Record& Sample = *Samples->TableData()->AppendRecord(Samples->TableData()->RecordIDs_GetFreeRecordID(), true);
            for (int f = 0; f < SampleFields.Count() && f < int(SampleSources.size()); ++f)
                if (SampleSources[size_t(f)] >= 0) Sample.SetValue(f, Record.GetValue(SampleSources[size_t(f)]));
            // Set after the copied values, so that an imported value in this column cannot replace
            // the new INVID. The project id and number below follow for the same reason.
            Sample.SetValue(2, NewINVID);
            // the sample belongs to the object: its project id and number
            if (const int Project = Samples->FindFieldIndex(QStringLiteral("PRJ_ID")); Project >= 0) Sample.SetValue(Project, Object->ProjectID());
            if (const int Number = Samples->FindFieldIndex(QStringLiteral("LOCID")); Number >= 0) Sample.SetValueInt(Number, int(Object->ObjectID()));
            // Carries the new id over to the third pass, which writes the measurement record under
            // it.
            Record.SetValue(MesINVIDMI, NewINVID);
            // An object that receives several samples is listed once and therefore calculated and
            // saved once.
            if (!Changed.contains(Object)) Changed << Object;
        }
        // the changed objects, each calculated and saved once
        if (Result) {
            Busy.Restart(int(Changed.size()));
            auto Writer = CreateRoot<TQClass_DBData_Object>();
            for (TQClass_QuarvoObject* Object : Changed) {
                Busy.Advance(Object->GENDATA_GetLongName());
                // Checked before the object is saved. A cancel at the third of five objects leaves
                // two saved with their samples, and no measurement record is written.
                if (ProgressCancelled) {
                    Result = false;
                    break;
                }
                // The formulas are calculated before saving, so that their results are saved along
                // with the new rows.
                Object->TABLES_CalculateObjectFormulas({TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields});
                Writer->OBJECT_SaveData(*FDatabase, *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
            }
        }
        // the measurement records under the samples' INVIDs
        if (Result && !SameText(ADataType.Descriptor(), SampleImportDataType)) {
            // A table in the full layout of the data type. The import rows also hold the sample
            // columns, so their values are carried over by field name into a row of this table.
            auto Temporary = CreateRoot<TQClass_Table>();
            ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                             *Temporary->TableStructure()->GetFieldDefs());
            if (ADataType.INFO_UseTimeStamp()) Temporary->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
            TQClass_FieldDefs& Fields = *FImportData->TableStructure()->GetFieldDefs();
            // The object's INVID has to give up its name first, or two fields would be called
            // INVID; then the sample's id takes it and is the one written. The new names stay in
            // FImportData, so this method must not run twice on the same data.
            Fields.RenameField(QStringLiteral("INVID"), QStringLiteral("$INVID"));
            Fields.RenameField(QStringLiteral("INVIDMI"), QStringLiteral("INVID"));
            const TQClass_FieldDefs& Target = *Temporary->TableStructure()->GetFieldDefs();
            std::vector<int> Map;
            // Built after the renaming, so that INVID leads to the sample's id. Fields missing
            // from the import data get -1 and stay empty in the new row.
            for (int f = 0; f < Target.Count(); ++f) Map.push_back(Fields.FindFieldIndex(Target.FieldDef(f)->Field_Name()));
            Busy.Restart(Max);
            TRunTransaction Run(*FDatabase, ADataType);
            for (int i = 0; i < FImportData->RecordCount(); ++i) {
                TQClass_Record& Record = *FImportData->GetRecord(i);
                // The same condition as in the first pass, so the records that were given a sample
                // there are the ones inserted here. Their protocol lines exist already and are not
                // repeated.
                if (!Record.QMesImportStateImport() || Record.RecordState() != TRecordState::trst_new) continue;
                Record.ClearInvalidValues();
                Busy.Advance(GetTextFmt(3293, {i + 1, FImportData->RecordCount()}));
                // Checked before the write, unlike in ExecuteMeasurementRecords: the current
                // record is left out and those before it are committed below.
                if (ProgressCancelled) {
                    Result = false;
                    break;
                }
                TQClass_Record& Mes = *Temporary->AppendRecord();
                for (int f = 0; f < int(Map.size()); ++f)
                    if (Map[size_t(f)] >= 0) Mes.SetValue(f, Record.GetValue(Map[size_t(f)]));
                Mes.SetRecordState(TRecordState::trst_new);
                Run.Record([&] { FDBData_Measurements->MesRecordAction(*FDatabase, ADataType, Mes, TExeCmdAction::tecmd_insert, {}); });
                // The row has served once it is inserted; removing it keeps the table at one row
                // however many records are imported.
                Temporary->DeleteRecord(Temporary->RecordCount() - 1);
            }
            Run.Commit();
        }
    } catch (...) {
        // Clears the loader and the cache after a failure, but does not take back samples that the
        // second pass has already saved.
        Finish();
        throw;
    }
    Finish();
    return Result;
}

// ---------------------------------------------------------------------------------------------------------------
// The object-type modes

bool TQClass_QMesImport::ExecuteObjectTypeImportData(TQClass_Table* AImportTable, TQClass_QQQuery* AResultGroup) {
    // Turns each record to be written into one object: a new one is created and added, an existing
    // one is loaded, changed and saved. There is no common transaction here, and objects finished
    // before a cancel or a failure are not taken back.
    ProtocolHeader();
    const TQClass_ObjectTypeDefinitions* Definitions = GetImportObjectTypeDefinitions();
    if (!FImportData || !Definitions) return true;
    const QString ObjectType = ParameterLink()->DataObjectTypeDesc();
    // Starts as the current project, which may be empty, and then takes the id OBJECT_Add returns.
    // The objects after the first new one thus go into the project that one was added to.
    QString ProjectID = FCurrentProjectID;
    auto Own = CreateRoot<TQClass_TableStructure>();
    Definitions->GeneralDataBuildTableStructure(ObjectType, Own.get());
    UndoPreviewAdaptations(Own->GetFieldDefs());
    if (ProjectID.isEmpty()) FDatabase->STRUCTURE_PrepareDatabase();
    FDatabase->OBJECT_PrepareLinkedObjectTypes(ObjectType, nullptr, ProjectID, {}, {}, {});
    // an object type taken from the system library is the database's own now
    Definitions = GetImportObjectTypeDefinitions();
    // The definitions are fetched again because the preparation can put others in their place; the
    // earlier pointer must not be used beyond it. If there are none now, the run ends with its
    // header alone.
    if (!Definitions) return true;
    const int SourceCount = AImportTable ? std::min(AImportTable->TableStructure()->GetFieldDefs()->Count() - 1, MaxSourceValueIndex) : -1;
    const int Max = CountNewRecords + CountUpdateRecords;
    constexpr int FirstGeneralDataField = 2;
    bool Result = true;
    try {
        TBusyWindow Busy(7123, Max);
        auto Writer = CreateRoot<TQClass_DBData_Object>();
        int Written = 0;
        for (int i = 0; i < FImportData->RecordCount(); ++i) {
            TQClass_Record& Record = *FImportData->GetRecord(i);
            ProtocolRecord(i, SourceCount, Record, FirstGeneralDataField);
            if (!IsWriting(Record)) continue;
            Record.ClearInvalidValues();
            // A fresh object for each record, freed at the end of the loop step, so no values pass
            // from one record to the next.
            std::unique_ptr<TQClass_QuarvoObject> Object = TQClass_QuarvoObject::Database_Create(FDatabase);
            if (Record.RecordState() == TRecordState::trst_new) {
                Object->RUNTIME_InitialisationNewInProject(FDatabase->GetProjectGUID(ProjectID), ProjectID, quint32(-1), Definitions,
                                                           ObjectType);
                Object->RUNTIME_PrepareAfterCreate();
                Object->GENDATA_UpdateRecord(FImportData.get(), &Record, true);
                // The object was initialised with quint32(-1) as its number, so ObjectID() is read
                // for the result group just after this call.
                ProjectID = Writer->OBJECT_Add(nullptr, *FDatabase, *Object, ProjectID, {},
                                               {TFormulaCalculationOption::trecfcopt_ObjectTable, TFormulaCalculationOption::trecfcopt_ObjectEdit,
                                                TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields},
                                               TStringList());
                // The group is optional and receives the new objects alone; updated ones are not
                // added.
                if (AResultGroup)
                    FDatabase->QUERY_CheckAddGroupLocationObject(*AResultGroup, ProjectID, int(Object->ObjectID()),
                                                                 Object->GENDATA_GetLongName());
            } else {
                // The key comes from the hidden values that UndoPreviewAdaptations put back at
                // their places. The object is loaded in full first, so that the save works on all
                // its data and not just on the imported fields.
                Writer->OBJECT_LoadData(*FDatabase, *Object, Record.GetValue(ProjectIdValueIndex), Record.GetValueInt(ObjectNumberValueIndex));
                // With the replacing update type the flag is true, as for a new object; any other
                // type passes false.
                Object->GENDATA_UpdateRecord(FImportData.get(), &Record,
                                             Options()->Records()->UpdateType() == TQMesImportRecordUpdateType::qmirup_Replace);
                Writer->OBJECT_SaveData(*FDatabase, *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
            }
            Busy.Advance(GetTextFmt(3293, {++Written, Max}));
            // Checked after the object is saved, so the current one is kept and the result is
            // false.
            if (ProgressCancelled) {
                Result = false;
                break;
            }
        }
    } catch (...) {
        // The query content is released after a failure as well as at the normal end below.
        FQueryContent.reset();
        throw;
    }
    FQueryContent.reset();
    ProtocolClosing();
    return Result;
}

// ---------------------------------------------------------------------------------------------------------------
// The archive copy

void TQClass_QMesImport::AddDataToArchive(TQClass_Database& ASourceDatabase, TQClass_Database& ADestinationDatabase,
                                          TQClass_QuarvoObject& ASourceObject, TQClass_QuarvoObject& ADestinationObject) {
    // Releases the measuring point dictionary on the normal way out and after a failure, so that a
    // later import does not meet the entries of this object pair.
    const auto FreeDictionary = [] {
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
    };
    const TQClass_MeasurementDescription* Source = ASourceDatabase.MeasurementDescription();
    const TQClass_MeasurementDescription* Destination = ADestinationDatabase.MeasurementDescription();
    if (!Source || !Destination) return;
    const int FilterType = ASourceObject.TABLES_FindTableByType(WellVersionFilterTableType) ? WellVersionFilterTableType : FilterTableType;
    try {
        for (int TableType : {LocationTableType, FilterType, SampleTableType}) {
            // 1. the inventory type the destination knows
            const TQClass_MeasurementInvType* InvType =
                Destination->InvTypes()->FindInvType(ADestinationObject.INVID_GetTableInvType(TableType));
            // A table type without an inventory type in the destination is passed over; the others
            // are still copied.
            if (!InvType) continue;
            // 2. and 3. the INVIDs and their links
            TStringList SourceIds;
            ASourceObject.INVID_PrepareINVIDs(TableType, SourceIds);
            if (SourceIds.Count() == 0) continue;
            // Pairs each source INVID with the same id rewritten for the destination object, the
            // destination id first. The links are prepared once all pairs are in.
            for (int i = 0; i < SourceIds.Count(); ++i)
                MesPointLink()->AddLink(ADestinationObject.INVID_ChangeObject(SourceIds.Strings(i)), SourceIds.Strings(i));
            MesPointLink()->PrepareAddedLinks(QStringLiteral("INVID"));
            // 4. every data type known in both databases
            const TQClass_StringList& DataTypes = *InvType->DataTypes();
            for (int d = 0; d < DataTypes.Count(); ++d) {
                const QString Descriptor = DataTypes.GetString(d);
                // The descriptor is looked up in each database separately: records are loaded by
                // the source's definition and linked and written by the destination's.
                const TQClass_MeasurementDataType* From = Source->DATATYPE_ROOT_FindDataType(Descriptor);
                const TQClass_MeasurementDataType* To = Destination->DATATYPE_ROOT_FindDataType(Descriptor);
                if (!From || !To) continue;
                auto Loader = CreateRoot<TQClass_DBData_DataType>();
                Loader->InitializeDataType(*From, true);
                // A failed load ends the data types of this table type; the loop then goes on with
                // the next table type.
                if (!Loader->LoadDataType(ASourceDatabase, *From, SourceIds, {TMESLoadOption::mlopt_LoadExtMesVal})) break;
                TQClass_Table& Loaded = *Loader->LoadedDataTypeTable();
                if (Loaded.RecordCount() == 0) continue;
                // The order is fixed: the links name the destination's data type, the preview is
                // built from them, and the execution writes that preview. The loaded table belongs
                // to Loader and is gone after this loop step.
                ParameterLink()->PrepareDataTypeLinks(To);
                BuildDataTypeImportData(&ADestinationDatabase, &Loaded);
                ExecuteDataTypeImportData(&Loaded);
            }
        }
    } catch (...) {
        FreeDictionary();
        throw;
    }
    FreeDictionary();
}

} // namespace quarvo
