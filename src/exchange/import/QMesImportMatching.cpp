// The matching of import records with the measurement records in the database: the key of a record, the loading
// of the records of all keys before the preview is built and the sorted index that finds them.
#include "exchange/import/TQClass_QMesImport.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLClause.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/Exceptions.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QSet>

namespace quarvo {

namespace {

using namespace MeasurementRecordLayout;

// A key with search-by holds the ordinal and a blank, then the 16-character INVID from its third character and,
// after the blank behind it, the search value from its 20th character.
constexpr int KeyINVIDStart = 2;
// The constants fit together as 2 + 16 + 1 = 19, so cutting a key apart needs a one-digit
// search-by ordinal and an INVID of exactly 16 characters. In "1 ABCDEFGHIJKLMNOP Well 7", counted
// from zero, the INVID is characters 2 to 17, the blank is 18 and "Well 7" starts at 19.
constexpr int INVIDLength = 16;
constexpr int KeyValueStart = 19;

// The date and time of a text of the program's form in one fixed form (dd.mm.yyyy hh:nn:ss:zzz), so that the key
// of an import value and that of a stored time stamp compare equal; the text itself when it is no date.
QString NormalTimeStamp(const QString& ADMYText) {
    if (ADMYText.isEmpty()) return ADMYText;
    try {
        const TDateTime Stamp = DMYTextToDateOrZero(ADMYText);
        // Zero means that no date was found. The text then goes back unchanged, as it does after
        // an exception, so two equal raw texts still match each other.
        return Stamp == 0 ? ADMYText : DateTimeToDMYHMS(Stamp);
    } catch (const Exception&) {
        return ADMYText;
    }
}

// yyyymmdd hh:nn from a date of the program's form and a time ("00:00" without one).
QString DateTimeKey(const QString& ADate, const QString& ATime) {
    // Only the first five characters of the time count: 08:30:15 and 08:30:50 both become 08:30,
    // so records of the same minute share one key.
    return DMYToYMDTimeText(ADate, ATime.left(5).isEmpty() ? QStringLiteral("00:00") : ATime.left(5));
}

} // namespace

// Decides whether existing records can be searched for and remembers the import columns that hold
// the search value. BuildSearchKey reads these column numbers, so this must run before it with the
// same import table, as LoadExistingRecords and BuildSearchIndex do. False means that updating is
// switched off, that the data type lacks the searched property or that no column is linked to it.
bool TQClass_QMesImport::PrepareSearchFields(const TQClass_MeasurementDataType& ADataType,
                                             const TQClass_Table& AImportTable) {
    // The reset comes before the first return, so a column number from an earlier table or search
    // kind cannot stay in use.
    FSearchDate = FSearchTime = FSearchName = FSearchSmpID = -1;
    const TQClass_QMesImportOptionsRecords& Records = *Options()->Records();
    if (!Records.UpdateRecords()) return false;
    const auto Column = [&](const char* AField) {
        const QString Name = ParameterLink()->GetDataSourceFieldName(QLatin1String(AField));
        return Name.isEmpty() ? -1 : AImportTable.FindFieldIndex(Name);
    };
    switch (Records.SearchBy()) {
    case TQMesImportRecordSearchBy::qmirsb_SmpName:
        if (ADataType.Option_WithoutName()) return false;
        FSearchName = Column("SMPNAME");
        return FSearchName >= 0;
    case TQMesImportRecordSearchBy::qmirsb_SmpID:
        FSearchSmpID = Column("SMPID");
        return FSearchSmpID >= 0;
    case TQMesImportRecordSearchBy::qmirsb_SmpDate:
        if (!ADataType.Option_WithDateTime()) return false;
        FSearchDate = Column("SMPDATE");
        if (FSearchDate < 0) return false;
        // A missing time column is no failure: the number stays negative, BuildSearchKey reads an
        // empty time from it and the key ends in 00:00.
        FSearchTime = ADataType.Option_WithoutTime() ? -1 : Column("SMPTIME");
        return true;
    }
    return false;
}

// Builds the key of one import row in two forms. LoadExistingRecords asks for the search-by
// ordinal and no time, because its keys are kept in the entry and must differ between search
// kinds; FindExistingRecord asks for the time and no ordinal, which is the form BuildSearchIndex
// gives to the loaded records. A change to the second form must be made in BuildSearchIndex too,
// or nothing matches.
QString TQClass_QMesImport::BuildSearchKey(const TQClass_MeasurementDataType& ADataType, const QString& AINVID,
                                           const TQClass_Record& ARecord, bool AWithTime, bool AWithSearchBy) const {
    const TQClass_QMesImportOptionsRecords& Records = *Options()->Records();
    const TQClass_QMesImportOptionsValidation& Validation = *Options()->Validation();
    QString Key;
    if (AWithSearchBy) Key = QString::number(int(Records.SearchBy())) + QLatin1Char(' ');
    Key += AINVID + QLatin1Char(' ');
    const auto Value = [&](int AColumn) { return AColumn < 0 ? QString() : ARecord.GetValue(AColumn); };
    const QString DateFormat = DataSource()->DateFormat();
    switch (Records.SearchBy()) {
    case TQMesImportRecordSearchBy::qmirsb_SmpName: {
        QString Name = Value(FSearchName);
        // The row is searched under the automatic name when its own is empty. A search by SMPID
        // has no such substitute; an empty id leaves a key that ends with the blank after the
        // INVID.
        if (Name.isEmpty() && Validation.UseAutoName()) Name = Validation.AutoName();
        return Key + Name;
    }
    case TQMesImportRecordSearchBy::qmirsb_SmpID:
        return Key + Value(FSearchSmpID);
    case TQMesImportRecordSearchBy::qmirsb_SmpDate:
        break;
    }
    const QString Source = Value(FSearchDate);
    // AWithTime has no effect for time stamp types: date and time sit in one field, so the loading
    // key carries the full time stamp as well.
    if (ADataType.INFO_UseTimeStamp()) {
        if (Source.isEmpty() && Validation.UseAutoDate()) return Key + NormalTimeStamp(DateTimeToDMYHMS(Validation.AutoDate()));
        return Key + NormalTimeStamp(DateTimeTextByFormatToDMY(Source, DateFormat, true));
    }
    QString Date = ConvertDateTextToDMY(Source, DateFormat);
    // The test follows the conversion, so the automatic date steps in for an empty source and also
    // for a text that the conversion returns as empty.
    if (Date.isEmpty() && Validation.UseAutoDate()) Date = DateToDMY(Validation.AutoDate());
    // Without the time, the rows of one day at one point share a key: rows at 08:00 and 14:00 need
    // one select, and the index tells them apart later.
    if (!AWithTime) return Key + Date;
    return Key + DateTimeKey(Date, Value(FSearchTime));
}

// Turns the import rows into distinct keys, asks the register for the sample ids behind them and
// loads those records into the entry of the data type. The entry keeps the searched keys and the
// loaded ids, so a later call with the same rows repeats no select and adds no record twice.
// BuildSearchIndex then works on the entry's table.
void TQClass_QMesImport::LoadExistingRecords(const TQClass_MeasurementDataType& ADataType,
                                             const TQClass_Table& AImportTable, int ALinkColumnIndex) {
    // 1. and 2. the entry, the register's structure and its three fields
    if (!FDatabase || !PrepareSearchFields(ADataType, AImportTable)) return;
    TQClass_DBData_DataType& Entry = *FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(ADataType, true);
    auto Register = CreateRoot<TQClass_Table>();
    if (!FDatabase->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("MESREG"), *Register)) return;
    TQClass_FieldDefs& RegisterFields = *Register->TableStructure()->GetFieldDefs();
    // The search value is typed by this field, so a plain date field has to become a time stamp
    // field before a key with a time of day is set into it.
    if (const int Date = RegisterFields.FindFieldIndex(QStringLiteral("SMPDATE"));
        ADataType.INFO_UseTimeStamp() && Date >= 0 && !RegisterFields.FieldDef(Date)->IsTimeStampField())
        RegisterFields.MES_ChangeSMPDateField(true);
    QString KeyField;
    switch (Options()->Records()->SearchBy()) {
    case TQMesImportRecordSearchBy::qmirsb_SmpName: KeyField = QStringLiteral("SMPNAME"); break;
    case TQMesImportRecordSearchBy::qmirsb_SmpID: KeyField = QStringLiteral("SMPID"); break;
    default: KeyField = QStringLiteral("SMPDATE"); break;
    }
    const int RegisterKey = RegisterFields.FindFieldIndex(KeyField);
    const int RegisterINVID = RegisterFields.FindFieldIndex(QStringLiteral("INVID"));
    if (RegisterKey < 0 || RegisterINVID < 0 || RegisterFields.FindFieldIndex(QStringLiteral("SMPID")) < 0) return;

    // 3. the distinct keys
    TStringList Keys;
    // Sorted, with duplicates ignored, the list holds each key once, so many rows with the same
    // key cost one select. Upper and lower case stay distinct: "Well A" and "well a" are two keys.
    Keys.SetSorted(true);
    Keys.SetDuplicates(TDuplicates::dupIgnore);
    Keys.SetCaseSensitive(true);
    const QString Destination = DestinationMesPoint();
    for (int i = 0; i < AImportTable.RecordCount(); ++i) {
        const TQClass_Record& Record = *AImportTable.GetRecord(i);
        if (Record.IsEmpty()) continue;
        // A fixed destination point takes precedence over the link column and then holds for all
        // rows. A row whose point yields no INVID takes no part in the search.
        const QString INVID =
            !Destination.isEmpty() ? Destination : MesPointLink()->GetINVID(Record.GetValue(ALinkColumnIndex));
        if (!INVID.isEmpty()) Keys.Add(BuildSearchKey(ADataType, INVID, Record, false, true));
    }
    if (Keys.Count() == 0) return;

    // 4. one select: the two search values come from the parameter record by field number (typed by the register
    // structure), the data type's descriptor is bound as a value of its own
    TQDOBASDatabase& Connection = FDatabase->Connection();
    const auto Marker = [](int AField) { return QStringLiteral(":P") + QString::number(AField); };
    // The condition is built once for all keys, since only the values in the parameter record
    // change. With INVID as field 1 and SMPNAME as field 4 it begins (INVID = :P1) AND (SMPNAME =
    // :P4).
    const TQDO_SQLClause Condition =
        QDO_ClauseAnd(TQDO_SQLClause::UserSQL(QStringLiteral("(INVID = ") + Marker(RegisterINVID) +
                                              QStringLiteral(") AND (") + KeyField + QStringLiteral(" = ") +
                                              Marker(RegisterKey) + QLatin1Char(')')),
                      QDO_ClauseWithValue({}, QStringLiteral("(DAT_TYPE = %1)"), ADataType.Descriptor()));
    const QString RegisterTable = Connection.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"));

    // 5. the sample ids of every key not searched before
    TStringList& Searched = *Entry.SearchConditions();
    TStringList& LoadedIds = *Entry.LoadedIDs();
    TStringList Found;
    // the lists are looked up through sets: searching them one by one took the square of the keys
    QSet<QString> SearchedKeys;
    QSet<QString> KnownIds;
    for (int i = 0; i < Searched.Count(); ++i) SearchedKeys.insert(Searched.Strings(i));
    for (int i = 0; i < LoadedIds.Count(); ++i) KnownIds.insert(LoadedIds.Strings(i));
    if (QAction) QAction->Start(1041, Keys.Count());
    try {
        for (int k = 0; k < Keys.Count(); ++k) {
            if (QAction) QAction->SetActionTxtInc(GetTextFmt(3293, {k + 1, Keys.Count()}));
            const QString& Key = Keys.Strings(k);
            if (SearchedKeys.contains(Key)) continue;
            // The set serves this run, the entry's list serves later calls. A key without a search
            // value is noted too but runs no select.
            SearchedKeys.insert(Key);
            Searched.Add(Key);
            // The value is cut out by position and not at a blank, because a name may contain
            // blanks itself.
            const QString SearchValue = Key.mid(KeyValueStart);
            if (SearchValue.isEmpty()) continue;
            // The register table has two uses: its single record supplies the parameter values,
            // and the rows read arrive in the same table. It is therefore emptied before each key.
            Register->ClearRecords();
            TQClass_Record& Parameters = *Register->AppendRecord();
            Parameters.SetValue(RegisterKey, SearchValue);
            Parameters.SetValue(RegisterINVID, Key.mid(KeyINVIDStart, INVIDLength));
            // the one column SMPID arrives at the first field of the register structure
            Connection.ReadTableContentRecID(RegisterTable, QStringLiteral("SMPID"), Condition, QString(), *Register, -1, {});
            for (int r = 0; r < Register->RecordCount(); ++r) {
                const QString Id = Register->GetRecord(r)->GetValue(0);
                // The set holds the ids loaded by earlier calls and those found for earlier keys,
                // so no id is requested twice.
                if (Id.isEmpty() || KnownIds.contains(Id)) continue;
                KnownIds.insert(Id);
                Found.Add(Id);
            }
            Register->ClearRecords();
        }
    } catch (...) {
        // The progress display is stopped on this path too, before the error goes on to the
        // caller.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();

    // 6. one load of the ids found, records under a read-only condition left out
    if (Found.Count() == 0) return;
    // The records go through a loader of their own, so the entry's table receives only those that
    // pass the check below, and a failed load leaves that table untouched.
    auto Loader = CreateRoot<TQClass_DBData_DataType>();
    Loader->InitializeDataType(ADataType, true);
    if (!Loader->LoadDataType(*FDatabase, ADataType, Found, {TMESLoadOption::mlopt_LoadSMPIds, TMESLoadOption::mlopt_LoadExtMesVal}))
        return;
    // Asked once for the data type, so that the check of each single record is skipped when there
    // are no such conditions.
    const bool ReadOnlyRules = FDatabase->MeasurementDescription() &&
                               FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_HasReadOnlyConditions(ADataType.Descriptor());
    TQClass_Table& Loaded = *Loader->LoadedDataTypeTable();
    TQClass_Table& Target = *Entry.LoadedDataTypeTable();
    for (int i = 0; i < Loaded.RecordCount(); ++i) {
        TQClass_Record& Record = *Loaded.GetRecord(i);
        // A record left out here never reaches the index, so FindExistingRecord gives no match for
        // its import row.
        if (ReadOnlyRules && FDBData_Measurements->RecordHasReadOnlyCondition(*FDatabase, &ADataType, Record)) continue;
        Target.AddRecord(&Record);
        LoadedIds.Add(Record.GetValue(RecSMPID));
    }
    Entry.StateLoaded = true;
}

// Gives each loaded record the key that FindExistingRecord will ask for, with its position in the
// entry's table as the id. On false the index is empty. The positions hold only while the table
// keeps its order, so the index must be rebuilt after records are added or removed.
bool TQClass_QMesImport::BuildSearchIndex(const TQClass_MeasurementDataType& ADataType,
                                          const TQClass_Table& AImportTable, TQClass_DBData_DataType*& AEntry) {
    FSearchIndex->Clear();
    AEntry = nullptr;
    if (!PrepareSearchFields(ADataType, AImportTable)) return false;
    AEntry = FDBData_Measurements->DBData_DataTypes()->FindLoadedMesdataDataType(ADataType.Descriptor());
    if (!AEntry) return false;
    const TQClass_Table& Loaded = *AEntry->LoadedDataTypeTable();
    const TQMesImportRecordSearchBy SearchBy = Options()->Records()->SearchBy();
    for (int n = 0; n < Loaded.RecordCount(); ++n) {
        const TQClass_Record& Record = *Loaded.GetRecord(n);
        // The same form as BuildSearchKey with time and without ordinal. A record of 01.02.2024 at
        // 08:30:15 gets its INVID, a blank and "20240201 08:30".
        QString Key = Record.GetValue(RecINVID) + QLatin1Char(' ');
        if (SearchBy == TQMesImportRecordSearchBy::qmirsb_SmpName)
            Key += Record.GetValue(RecSMPNAME);
        else if (SearchBy == TQMesImportRecordSearchBy::qmirsb_SmpID)
            Key += Record.GetValue(RecSMPID);
        else if (ADataType.INFO_UseTimeStamp())
            Key += NormalTimeStamp(Record.GetValue(RecSMPDATE));
        else
            Key += DateTimeKey(Record.GetValue(RecSMPDATE).left(10),
                               ADataType.Option_WithoutTime() ? QString() : Record.GetValue(RecSMPTIME));
        FSearchIndex->AddStringID(Key, n);
    }
    // Sorting follows the last addition and must be done before the first lookup.
    FSearchIndex->SortUp();
    return true;
}

// Needs a successful BuildSearchIndex for the same data type, import table and entry, since both
// the column numbers and the index come from there. The result points into the entry's table; null
// means that the row has no counterpart among the loaded records.
TQClass_Record* TQClass_QMesImport::FindExistingRecord(const TQClass_MeasurementDataType& ADataType,
                                                       const TQClass_DBData_DataType& AEntry, const QString& AINVID,
                                                       const TQClass_Record& ARecord) const {
    const int Index = FSearchIndex->FindStringID(BuildSearchKey(ADataType, AINVID, ARecord, true, false));
    const TQClass_Table& Loaded = *AEntry.LoadedDataTypeTable();
    return Index < 0 || Index >= Loaded.RecordCount() ? nullptr : Loaded.GetRecord(Index);
}

} // namespace quarvo
