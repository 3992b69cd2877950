// The import of water-level readings into the measurement data type WST of a database: the readings of an import
// table (WaterLevelFile.h) are grouped by measuring-point number, each group is attached to the filter whose
// QUARVO_LOC_S3ASBFI row holds that number in INVHYAS, and every reading is checked against its chronological
// neighbours (the stored readings of the filter and those imported before it) with the filter's tolerance per day.
//
// Per reading: a reading whose date and time are not stored yet is inserted; one that is stored is kept as it is
// (not imported, not checked) or, with Replace, updated in the stored record. The level above sea level is computed
// from the filter's reference height where the file lacks it. A reading that passes the check is marked "G" in
// GEPRUEFT; one that fails is written all the same, without the mark, and its differences are protocol lines. The
// new readings of a point are written together once all of its readings are checked; a reading repeated in the
// file under the same date and time counts as stored by then (kept, or replacing the first one).
//
// Failures: a number without filter row is a protocol line and nothing of that point is written; the other points
// are imported. The readings of one point are written in one transaction: a database error rolls that point back
// and passes on, the points before it stay written. A cancel in the progress window stops before the next record;
// the points imported up to then stay written. User-interface thread only.
#pragma once

#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "plugins/customer/WaterLevelFile.h"

#include <QString>

#include <functional>
#include <memory>

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_DataType;
class TQClass_DBData_DataTypes;
class TQClass_DBData_Measurements;
class TQClass_MeasurementDataType;
class TQClass_Record;
class TQClass_StringSearchIDs;
class TQClass_Table;

// The filter row of a measuring point.
struct TWaterLevelFilter {
    QString INVID;
    double INVTOLER = 0;
    double INVMBEG = 0;
};

class TKolvenWaterLevelImport {
public:
    // The import into the database's data type WST (ADataType), replacing stored readings when AReplace.
    TKolvenWaterLevelImport(TQClass_Database& ADestinationDB, const TQClass_MeasurementDataType& ADataType,
                            bool AReplace);
    ~TKolvenWaterLevelImport();
    TKolvenWaterLevelImport(const TKolvenWaterLevelImport&) = delete;
    TKolvenWaterLevelImport& operator=(const TKolvenWaterLevelImport&) = delete;

    // Visits the records of the import table in order under the progress window (text 7123, cancel allowed) and
    // imports them point by point (ImportMeasuringPoint); the sections go to the protocol. False when cancelled.
    bool ImportRecords(const TQClass_Table& AImportTable);
    // One section of the protocol for the point and its records (nothing for an empty group).
    void ImportMeasuringPoint(const QString& ANumber, TQClass_Table& AGroup);
    // The first filter row (in the order the database returns them) whose INVHYAS is the number; false without
    // one, also when the database has no filter table.
    bool FindFilterOfMeasuringPoint(const QString& ANumber, TWaterLevelFilter& AFilter);

    // The protocol lines of the points imported so far.
    TStringList Protocol;
    // Called after the progress advanced for a record, with its position, before the cancel flag is read (where
    // the progress window lets the user cancel; tests cancel there).
    std::function<void(int)> OnRecordProgress;

    // The key of a reading: "yyyymmdd hh:nn" from its date (dd.mm.yyyy) and time (00:00 when it has none).
    static QString ReadingKey(const QString& ADate, const QString& ATime);

private:
    // Checks the copy to be written against its neighbours in the index; "G" in GEPRUEFT when none differs.
    void CheckPlausibility(TQClass_Record& ACopy, const QString& AKey, const QString& APrefix);
    // False (with its protocol line) when the levels of the copy and the neighbour differ by more than allowed.
    bool CompareWithNeighbour(const TQClass_Record& ACopy, const QString& AKey, TQClass_Record& ANeighbour,
                              const QString& APrefix);

    TQClass_Database& FDestinationDB;
    const TQClass_MeasurementDataType& FDataType;
    bool FReplace;
    // The stored readings of the current point, their index by key, and the point's filter.
    std::unique_ptr<TQClass_DBData_DataTypes> FStoredEntries;
    TQClass_DBData_DataType* FStored = nullptr;
    std::unique_ptr<TQClass_StringSearchIDs> FIndex;
    std::unique_ptr<TQClass_DBData_Measurements> FWriter;
    TWaterLevelFilter FFilter;
    TWaterLevelFields FImportFields;
    TWaterLevelFields FStoredFields;
};

// An empty table of the data type's complete field list (the layout of its loaded records).
std::unique_ptr<TQClass_Table> NewWaterLevelTable(const TQClass_MeasurementDataType& ADataType);

// The head of the protocol, lines 1 to 7: title with today's date, the file, the option, the formula, start and
// end, an empty line and a line of 80 "-".
TStringList WaterLevelProtocolHead(const QString& AFileName, bool AReplace, TDateTime AStart, TDateTime AEnd);

} // namespace quarvo
