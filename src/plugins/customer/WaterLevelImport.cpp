/*
 * Writes imported water levels to the database, one measuring point after another, and checks them
 * against the readings next to them in time. ImportRecords cuts the import table into runs of
 * equal point numbers and gives them to ImportMeasuringPoint, which loads the point's stored
 * readings, decides between insert, update and skip, and counts the outcome. CheckPlausibility and
 * CompareWithNeighbour work on the state it prepares: FFilter, the stored table in FStored and
 * FIndex, which maps a time key to a row of that table. New readings join the table and the index
 * as they are checked, so they serve as neighbours for later ones.
 */
#include "plugins/customer/WaterLevelImport.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "database/QDO_SelectParts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace quarvo {

namespace {

// The formula of the check as the protocol states it.
const QString FormulaLine = QStringLiteral(
    "Formel zur Plausibilitätsprüfung: Die Differenz zum Wert des Vorgängers/Nachfolgers darf nicht größer sein als "
    "der [Toleranzwert der Messstelle]*[Anzahl der zwischen den Messwerten liegenden Tage]");

QString SectionRule() {
    return QString(80, QLatin1Char('-'));
}

// The time of a key: the reading's time, 00:00 without one.
QString KeyTime(const QString& ATime) {
    // Seconds are cut off: "07:30:15" becomes "07:30", so two readings within one minute share a
    // key.
    return ATime.isEmpty() ? QStringLiteral("00:00") : ATime.left(5);
}

// The minutes of a key since the start of the calendar, as a wall-clock time without time zone; false for a key
// of a damaged date or time.
bool KeyMinutes(const QString& AKey, qint64& AMinutes) {
    bool Ok[5] = {};
    // In "20240305 07:30" the date takes characters 0 to 7, the hour starts at 9 and the minute at
    // 12. Each piece reports its conversion on its own, and all five results are tested together
    // below.
    const QDate Day(AKey.mid(0, 4).toInt(&Ok[0]), AKey.mid(4, 2).toInt(&Ok[1]), AKey.mid(6, 2).toInt(&Ok[2]));
    const int Hour = AKey.mid(9, 2).toInt(&Ok[3]);
    const int Minute = AKey.mid(12, 2).toInt(&Ok[4]);
    if (!std::all_of(std::begin(Ok), std::end(Ok), [](bool A) { return A; }) || !Day.isValid() ||
        !QTime::isValid(Hour, Minute, 0))
        return false;
    // 07:30 adds 450 minutes to the day's 1440-fold, so differences stay correct across midnight
    // and month ends.
    AMinutes = Day.toJulianDay() * 1440 + Hour * 60 + Minute;
    return true;
}

} // namespace

// Builds an empty table with the complete fields of the data type. Group and Inserts both come
// from here and so share one field order, on which the copy by field index in ImportMeasuringPoint
// depends.
std::unique_ptr<TQClass_Table> NewWaterLevelTable(const TQClass_MeasurementDataType& ADataType) {
    auto Table = CreateRoot<TQClass_Table>();
    ADataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                     *Table->TableStructure()->GetFieldDefs());
    if (ADataType.INFO_UseTimeStamp()) Table->TableStructure()->GetFieldDefs()->MES_ChangeSMPDateField(true);
    return Table;
}

TKolvenWaterLevelImport::TKolvenWaterLevelImport(TQClass_Database& ADestinationDB,
                                                 const TQClass_MeasurementDataType& ADataType, bool AReplace)
    : FDestinationDB(ADestinationDB), FDataType(ADataType), FReplace(AReplace),
      FStoredEntries(CreateRoot<TQClass_DBData_DataTypes>()), FIndex(std::make_unique<TQClass_StringSearchIDs>()),
      FWriter(CreateRoot<TQClass_DBData_Measurements>()) {
    // FStored is owned by FStoredEntries and reused for each measuring point. Its field positions
    // are kept apart from those of the import table, whose columns may stand elsewhere.
    FStored = FStoredEntries->NeedMesdataDataType(FDataType, true);
    FStoredFields = TWaterLevelFields::Of(*FStored->LoadedDataTypeTable());
}

TKolvenWaterLevelImport::~TKolvenWaterLevelImport() = default;

// "05.03.2024" with "07:30" gives "20240305 07:30". With the year in front, the text order of the
// keys is their order in time, which the neighbour search needs. The date must be in the form
// dd.mm.yyyy, since it is cut by position.
QString TKolvenWaterLevelImport::ReadingKey(const QString& ADate, const QString& ATime) {
    return ADate.mid(6, 4) + ADate.mid(3, 2) + ADate.mid(0, 2) + QLatin1Char(' ') + KeyTime(ATime);
}

// Returns false when the user cancelled. The group being gathered is then dropped, while points
// already imported are not taken back here. Records of one point must follow each other, as a
// change of number closes the group.
bool TKolvenWaterLevelImport::ImportRecords(const TQClass_Table& AImportTable) {
    FImportFields = TWaterLevelFields::Of(AImportTable);
    auto Group = NewWaterLevelTable(FDataType);
    const int Max = AImportTable.RecordCount();
    if (QAction) QAction->Start(7123, Max, {TQDActionOption::qdaOpt_AllowCancel});
    bool Cancelled = false;
    try {
        QString Current;
        for (int i = 0; i < Max; ++i) {
            if (QAction) QAction->SetActionTxtInc(GetTextFmt(3293, {i + 1, Max}));
            if (OnRecordProgress) OnRecordProgress(i);
            if (ProgressCancelled) {
                Cancelled = true;
                break;
            }
            const TQClass_Record* Record = AImportTable.GetRecord(i);
            const QString Number = Record->GetValue(FImportFields.FldSMPNAME);
            // With the numbers 712, 712, 815 the third record triggers the import of 712 and
            // starts the group of 815. A first change from the empty start value passes an empty
            // group, which ImportMeasuringPoint returns from at once.
            if (Number != Current) {
                ImportMeasuringPoint(Current, *Group);
                Group->ClearRecords();
                Current = Number;
            }
            Group->AddRecord(Record);
        }
        // The last group has no following number to trigger it, so it is imported after the loop.
        if (!Cancelled) ImportMeasuringPoint(Current, *Group);
    } catch (...) {
        // The progress display is ended before the exception goes on to the caller.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
    return !Cancelled;
}

// Looks up the point's id, tolerance and reference level by its number; only the first row found
// is used. A missing table is treated like an unknown point, and AFilter keeps its old content in
// both cases. A null tolerance or level is read as 0, which switches off the check or the computed
// level.
bool TKolvenWaterLevelImport::FindFilterOfMeasuringPoint(const QString& ANumber, TWaterLevelFilter& AFilter) {
    TQDOBASDatabase& Connection = FDestinationDB.Connection();
    const QString Table = Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_S3ASBFI"));
    if (!FDestinationDB.TABLE_Exists(Table)) return false;
    TQDO_SelectParts Parts;
    Parts.SelectList = QStringLiteral("INVID, INVTOLER, INVMBEG");
    Parts.From = QDO_SQLTableName(Connection.QDO_GetSchemaTabName(Table));
    Parts.Where = QDO_ClauseWithValue({}, QStringLiteral("INVHYAS=%1"), ANumber);
    QSqlQuery Query = Connection.QDO_OpenForwardQuery(QDO_SelectStatement(Parts));
    if (!Query.next()) return false;
    AFilter.INVID = Query.value(0).toString();
    AFilter.INVTOLER = Query.value(1).toDouble();
    AFilter.INVMBEG = Query.value(2).toDouble();
    return true;
}

// Imports the readings of one point and adds its section to the protocol. An unknown point gets a
// line there and nothing is written for it. The records of AGroup are changed on the way: ids,
// type, computed level and check mark are entered in them.
void TKolvenWaterLevelImport::ImportMeasuringPoint(const QString& ANumber, TQClass_Table& AGroup) {
    if (AGroup.RecordCount() == 0) return;
    TProgressOwnerHold Owner;
    // ImportRecords sets the positions beforehand; this covers a direct call with a group.
    if (FImportFields.FldSMPNAME < 0) FImportFields = TWaterLevelFields::Of(AGroup);
    const TWaterLevelFields& F = FImportFields;
    Protocol.Add(QString());
    Protocol.Add(GetTextColon(6681) + QLatin1Char(' ') + ANumber);
    Protocol.Add(QString());
    if (!FindFilterOfMeasuringPoint(ANumber, FFilter)) {
        Protocol.Add(GetTextFmt(7588, {ANumber}) + QStringLiteral(": "));
    } else {
        // The readings of the previous point are removed first, since the index and the neighbour
        // search must see one point only.
        FStored->UnLoadMesdataDataType(true);
        QHash<int, int> IDs;
        FStored->LoadMESREG(FDestinationDB, FDataType, FFilter.INVID, IDs, {}, nullptr);
        TQClass_Table& Stored = *FStored->LoadedDataTypeTable();
        FIndex->Clear();
        for (int r = 0; r < Stored.RecordCount(); ++r) {
            const TQClass_Record& Record = *Stored.GetRecord(r);
            // The index stores row numbers, so rows of Stored must be neither removed nor
            // reordered while the point is imported; new ones are only appended at the end.
            FIndex->AddStringID(
                ReadingKey(Record.GetValue(FStoredFields.FldSMPDATE), Record.GetValue(FStoredFields.FldSMPTIME)), r);
        }
        // The keys are sorted before the first search; later additions go through
        // InsertStringIDSorted, which keeps the order.
        FIndex->SortUp();
        int NewCount = 0, NotImported = 0, Updated = 0;
        // The new readings, written together at the end of the point; a later reading of the same key replaces a
        // pending one in place.
        auto Inserts = NewWaterLevelTable(FDataType);
        QHash<QString, int> Pending;
        TQDOBASDatabase& Connection = FDestinationDB.Connection();
        // Inside a transaction of the caller no second one is begun, and commit and rollback are
        // left to that caller.
        const bool OwnTransaction = !Connection.QDO_InTransaction();
        if (OwnTransaction) Connection.QDO_BeginTransaction();
        try {
            for (int r = 0; r < AGroup.RecordCount(); ++r) {
                TQClass_Record& Copy = *AGroup.GetRecord(r);
                const QString Date = Copy.GetValue(F.FldSMPDATE);
                // A reading without a date has no key; it is passed over and appears in none of
                // the three counts.
                if (Date.isEmpty()) continue;
                const QString Key = ReadingKey(Date, Copy.GetValue(F.FldSMPTIME));
                Copy.SetValue(F.FldINVID, FFilter.INVID);
                const QString Prefix =
                    Date + QLatin1Char(' ') + KeyTime(Copy.GetValue(F.FldSMPTIME)) + QStringLiteral("  ");
                const int StoredID = FIndex->FindStringID(Key);
                TQClass_Record* StoredRecord = StoredID >= 0 ? Stored.GetRecord(StoredID) : nullptr;
                TExeCmdAction Action = TExeCmdAction::tecmd_insert;
                // A key of a reading of this import that is still to be written.
                const int PendingRow =
                    StoredRecord && StoredRecord->GetValueEmpty(FStoredFields.FldSMPID) ? Pending.value(Key, -1) : -1;
                // An unknown key is new. A known one is skipped or, with FReplace set,
                // overwritten. The known key may also come from a reading of this same import,
                // which is then counted as updated although its row is still waiting to be
                // inserted.
                if (!StoredRecord) {
                    ++NewCount;
                } else if (!FReplace) {
                    // A skipped reading leaves before the check, so it neither produces a protocol
                    // line nor alters the stored level its neighbours are compared with.
                    ++NotImported;
                    continue;
                } else {
                    // The id of the stored reading is taken over, so that the update refers to
                    // that record.
                    Copy.SetValue(F.FldSMPID, StoredRecord->GetValue(FStoredFields.FldSMPID));
                    Action = TExeCmdAction::tecmd_update;
                    ++Updated;
                }
                Copy.SetValue(F.FldINVTYPE, QStringLiteral("FIL"));
                // An empty level below the reference point counts as 0: nothing to compute from.
                const double Below = Copy.GetValueEmpty(F.FldWASSPROK) ? 0 : Copy.GetValueReal(F.FldWASSPROK);
                // With a reference level of 52.30 and a water level 4.15 below it, 48.15 is
                // entered. A level given in the file is kept, and without a reference level the
                // field stays empty.
                if (Copy.GetValueEmpty(F.FldWASSPNHN) && Below != 0 && !std::isnan(Below) && FFilter.INVMBEG != 0)
                    Copy.SetValueReal(F.FldWASSPNHN, FFilter.INVMBEG - Below, 2);
                // The check compares levels above sea level, so it has to follow the computation
                // of a missing one.
                CheckPlausibility(Copy, Key, Prefix);
                // An overwritten reading passes its new level to the stored row, so that later
                // readings are not compared with the old value. For an unknown key there was no
                // row at the time of the search.
                if (StoredRecord) StoredRecord->SetValue(FStoredFields.FldWASSPNHN, Copy.GetValue(F.FldWASSPNHN));
                if (Action == TExeCmdAction::tecmd_insert) {
                    // The count before the append is the row number the new record is about to
                    // get, so this line must stay ahead of AddRecord.
                    Pending.insert(Key, Inserts->RecordCount());
                    Inserts->AddRecord(&Copy)->SetRecordState(TRecordState::trst_new);
                } else if (PendingRow >= 0) {
                    // Overwriting the waiting row keeps its state as a new record and leads to one
                    // insert instead of two. The fields are copied by index, which requires the
                    // same structure on both sides.
                    TQClass_Record& Row = *Inserts->GetRecord(PendingRow);
                    for (int Field = 0; Field < Inserts->GetFieldDefsCount_Intf(); ++Field)
                        Row.SetValue(Field, Copy.GetValue(Field));
                } else {
                    // Replacements of stored readings are written at once, while new readings wait
                    // for the joint insert below.
                    Copy.SetRecordState(TRecordState::trst_update);
                    FWriter->MesRecordAction(FDestinationDB, FDataType, Copy, Action, {});
                }
            }
            // Still inside the transaction, so that with a transaction of its own the point's
            // updates and inserts take effect together or not at all.
            FWriter->InsertMesTableData(FDestinationDB, FDataType, *Inserts, 7123, {TMESSaveOption::msop_NewSMPID});
            if (OwnTransaction) Connection.QDO_CommitTransaction();
        } catch (...) {
            if (OwnTransaction) Connection.QDO_RollbackTransaction();
            throw;
        }
        Protocol.Add(GetText(8926) + QStringLiteral(": ") + IntToStr(NewCount));
        Protocol.Add(GetText(8925) + QStringLiteral(": ") + IntToStr(NotImported));
        Protocol.Add(GetText(8927) + QStringLiteral(": ") + IntToStr(Updated));
    }
    Protocol.Add(QString());
    Protocol.Add(SectionRule());
}

// Tests a reading against the one before and the one after it. The check does not stop the import:
// a failed reading is written all the same, but without the mark "G" and with a line in the
// protocol. With a tolerance of 0 or less nothing is tested and no mark is set.
void TKolvenWaterLevelImport::CheckPlausibility(TQClass_Record& ACopy, const QString& AKey, const QString& APrefix) {
    if (FFilter.INVTOLER <= 0) return;
    TQClass_Table& Stored = *FStored->LoadedDataTypeTable();
    if (FIndex->FindStringID(AKey) < 0) {
        // Later readings of the point see this one as their neighbour.
        TQClass_Record& Added = *Stored.AppendRecord();
        const TWaterLevelFields& F = FImportFields;
        const TWaterLevelFields& S = FStoredFields;
        for (const auto& [From, To] : {std::pair{F.FldINVID, S.FldINVID}, std::pair{F.FldSMPID, S.FldSMPID},
                                       std::pair{F.FldSMPDATE, S.FldSMPDATE}, std::pair{F.FldSMPTIME, S.FldSMPTIME},
                                       std::pair{F.FldWASSPNHN, S.FldWASSPNHN}})
            if (From >= 0) Added.SetValue(To, ACopy.GetValue(From));
        // The appended row is the last one, hence the count minus one. The key has to be in the
        // index before the neighbours are looked up.
        FIndex->InsertStringIDSorted(AKey, Stored.RecordCount() - 1);
    }
    bool Failed = false;
    // Both sides are compared even if the first has failed, so the protocol can show two lines for
    // one reading. A side without a neighbour has a negative id and passes; a point's only reading
    // therefore gets the mark.
    for (const int Neighbour : {FIndex->FindPrevID(AKey), FIndex->FindNextID(AKey)})
        if (Neighbour >= 0 && !CompareWithNeighbour(ACopy, AKey, *Stored.GetRecord(Neighbour), APrefix)) Failed = true;
    if (Failed)
        Protocol.Add(QString());
    else
        ACopy.SetValue(FImportFields.FldGEPRUEFT, QStringLiteral("G"));
}

// Returns false only when both levels are known and differ by more than the allowed amount; that
// case is also written to the protocol.
bool TKolvenWaterLevelImport::CompareWithNeighbour(const TQClass_Record& ACopy, const QString& AKey,
                                                   TQClass_Record& ANeighbour, const QString& APrefix) {
    const TWaterLevelFields& S = FStoredFields;
    // Only a neighbour with an id has a stored record to load. The level found is kept in the
    // neighbour's row, so the next comparison with it needs no further query.
    if (ANeighbour.GetValueEmpty(S.FldWASSPNHN) && !ANeighbour.GetValueEmpty(S.FldSMPID)) {
        // The register rows carry no values: the neighbour's level comes from its stored record.
        auto Entries = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& Entry = *Entries->NeedMesdataDataType(FDataType, true);
        if (Entry.LoadDataType(FDestinationDB, FDataType, ANeighbour.GetValue(S.FldSMPID),
                               {TMESLoadOption::mlopt_LoadSMPIds}) &&
            Entry.LoadedDataTypeTable()->RecordCount() > 0)
            ANeighbour.SetValue(S.FldWASSPNHN, Entry.LoadedDataTypeTable()->GetRecord(0)->GetValue(S.FldWASSPNHN));
    }
    const QString Own = ACopy.GetValue(FImportFields.FldWASSPNHN);
    const QString Other = ANeighbour.GetValue(S.FldWASSPNHN);
    // A missing level never exceeds the allowed difference.
    if (Own.isEmpty() || Other.isEmpty()) return true;
    qint64 From = 0, To = 0;
    const bool Dated = KeyMinutes(AKey, From) &&
                       KeyMinutes(ReadingKey(ANeighbour.GetValue(S.FldSMPDATE), ANeighbour.GetValue(S.FldSMPTIME)), To);
    // A reading of a damaged date counts as a neighbour of the same day.
    const double Days = Dated ? std::nearbyint(std::abs(double(From - To)) / 1440.0) : 0;
    // The tolerance applies per day, with one day as the least. With 0.5 and readings 66 hours
    // apart, 2.75 days are rounded to 3 and 1.5 is allowed; readings six hours apart may differ by
    // 0.5.
    const double Allowed = Days < 2 ? FFilter.INVTOLER : Days * FFilter.INVTOLER;
    const double Difference =
        std::abs(ACopy.GetValueReal(FImportFields.FldWASSPNHN) - ANeighbour.GetValueReal(S.FldWASSPNHN));
    // Both in hundredths, as the levels are written: a difference on the bound passes whatever the binary values of
    // the two levels leave over.
    if (RoundHalfUpDigits(Difference, 2) <= RoundHalfUpDigits(Allowed, 2)) return true;
    Protocol.Add(APrefix + QStringLiteral("  Importwert: ") + Own + QStringLiteral(" / Differenz: ") +
                 FloatToStrF(Difference, TFloatFormat::ffFixed, 15, 2) + QStringLiteral(" / zum ") +
                 ANeighbour.GetValue(S.FldSMPDATE));
    return false;
}

// Start and end time are both lines of the head, so it can be completed only when the import is
// over. The rule at its end matches the one that closes the section of a measuring point.
TStringList WaterLevelProtocolHead(const QString& AFileName, bool AReplace, TDateTime AStart, TDateTime AEnd) {
    TStringList Lines;
    Lines.Add(GetTextFmt(7937, {DateToStr(Date())}));
    Lines.Add(GetTextColon(7584) + AFileName);
    Lines.Add(GetTextColonSpace(2253) + GetText(AReplace ? 8992 : 8991));
    Lines.Add(FormulaLine);
    Lines.Add(GetTextColon(7938) + DateTimeToStr(AStart));
    Lines.Add(GetTextColon(7939) + DateTimeToStr(AEnd));
    Lines.Add(QString());
    Lines.Add(SectionRule());
    return Lines;
}

} // namespace quarvo
