// Loading the records of a measurement data type on SQLite.
//
// LoadDataType: the 10,000 records of a data type of the large data model with 10 numeric parameters each
// (100,000 value rows) over 100 objects, loaded through one id of sixteen single wildcards, against reading the
// same register rows and value rows with plain QSqlQuery statements (every column of every row fetched). Loading
// may take at most three times as long as the plain reads.
//
// InsertMesTableData: 10,000 new records of such a data type (new sample ids: 10,000 register rows and 100,000 value
// rows) written by the bulk insert, against inserting the same rows with prepared QSqlQuery statements in batches
// (execBatch) in one transaction. The bulk insert may take at most twice as long. Each run starts from empty tables.
//
// After the table one line per pair gives the ratio of the two times.
#include "BenchRatios.h"

#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <memory>

using namespace quarvo;

namespace {

// Two pairs of benchmarks share the same setup code but not the same database. NewLoadFixture
// builds a SQLite file with the data type BEN, and Fixture and WriteFixture each keep one such
// database from their first use until main empties the holders. The reading pair works on the
// filled one, the writing pair on one whose tables are emptied before each round. A ratio means
// something only while both sides of a pair handle the same rows, so the counts here and the
// formulas for ids, dates and values have to change on both sides together.
constexpr int Objects = 100;
constexpr int RecordsPerObject = 100;
constexpr int Parameters = 10;
// Set with OR on top of the options the type already has, so these stay as they are.
constexpr quint32 LargeDataModelBit = 4;

// Members are destroyed in reverse order, so the database object is gone before Dir removes the
// folder with its file. Keep Dir first.
struct TLoadFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    // Not owned: it points to the type found in the database's own description, not to the one
    // built in Source, and must not be used once Database is gone.
    TQClass_MeasurementDataType* DataType = nullptr;
};

// The database with the data type BEN; with AFill its 10,000 records.
std::unique_ptr<TLoadFixture> NewLoadFixture(bool AFill = true) {
    auto f = std::make_unique<TLoadFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/measurements.db");
    // The temporary QFile creates an empty file and closes it at the end of the statement, before
    // the connection gets the path. SQLite takes a file of zero length as a new, empty database.
    QFile(file).open(QIODevice::WriteOnly);
    TQClass_Database& db = *f->Database;
    db.Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    // The system tables and MESREG are in place before the data type is added further down.
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate,
                                      {}, QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {},
                                  QString());

    f->Source = CreateRoot<TQClass_MeasurementDescription>();
    auto* invType = f->Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BH1"));
    auto* type = f->Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("BEN"));
    type->SetDisplayName(QStringLiteral("Bench values"));
    type->SetOptions(type->Options() | LargeDataModelBit);
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    // Parameter p gets the name, the count and the id from the same number, and the value rows
    // name it by that number too: P3 has the id 3 and its rows carry BEN00003.
    for (int p = 1; p <= Parameters; ++p) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p), QStringLiteral("N"), 10, 3);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(p));
        field->SetParam_ID(quint32(p));
    }
    invType->DataTypes()->AddString(type->Descriptor());
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    // The type is handed over from Source, then looked up again by its descriptor, because the
    // benchmarks need the database's own instance.
    db.MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr);
    f->DataType = db.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("BEN"));
    // The writing pair stops here, with the type and its tables present but without a row.
    if (!AFill) return f;

    auto reg = CreateRoot<TQClass_Table>();
    // Both tables in memory take their fields from the database's structure, so the rows filled
    // below fit the stored columns.
    db.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("MESREG"), *reg);
    auto values = CreateRoot<TQClass_Table>();
    db.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("BENVAL01"), *values);
    const int date = reg->FindFieldIndex(QStringLiteral("SMPDATE"));
    // The date column can be a time stamp or a plain date, and each has its own setter. The answer
    // is the same for every row, so it is asked once.
    const bool timeStamp = reg->TableStructure()->GetFieldDefs()->FieldDef(date)->IsTimeStampField();
    // Runs on across the objects, so each sample id occurs once: object 3 with r = 5 gets 2 * 100
    // + 5 + 1 = 206.
    int sample = 0;
    for (int o = 1; o <= Objects; ++o) {
        // Object 7 becomes P00001000701A001: 6 + 4 + 6 = 16 characters, the length that the
        // wildcard id in LoadDataType has to match.
        const QString invid = QStringLiteral("P00001%1").arg(o, 4, 10, QLatin1Char('0')) + QStringLiteral("01A001");
        for (int r = 0; r < RecordsPerObject; ++r) {
            ++sample;
            TQClass_Record& row = *reg->AppendRecord();
            row.SetValueInt(QStringLiteral("SMPID"), sample);
            row.SetValue(QStringLiteral("INVID"), invid);
            row.SetValue(QStringLiteral("INV_TYPE"), QStringLiteral("BH1"));
            row.SetValue(QStringLiteral("DAT_TYPE"), QStringLiteral("BEN"));
            row.SetValue(QStringLiteral("SMPNAME"), QStringLiteral("S%1").arg(sample));
            // One day per record, from 1 January 2020 to 9 April 2020 for r = 99. Within an object
            // no two samples share a date, which makes the order by INVID, SMPDATE and SMPTIME
            // unambiguous.
            const TDateTime day = EncodeDate(2020, 1, 1) + r;
            if (timeStamp)
                row.SetValueTimeStamp(date, day);
            else
                row.SetValueDate(date, day);
            row.SetValue(QStringLiteral("SMPTIME"), QStringLiteral("10:00"));
            // The large data model stores one row per parameter and sample. Sample 3 with p = 2
            // gives the row BEN00002 with the value 3 * 0.5 + 2, written as 3.500.
            for (int p = 1; p <= Parameters; ++p) {
                TQClass_Record& value = *values->AppendRecord();
                value.SetValue(QStringLiteral("INVID"), invid);
                value.SetValueInt(QStringLiteral("SMPID"), sample);
                value.SetValue(QStringLiteral("PARAM_DESC"), QStringLiteral("BEN%1").arg(p, 5, 10, QLatin1Char('0')));
                value.SetValue(QStringLiteral("MESVALUE"), QString::number(sample * 0.5 + p, 'f', 3));
            }
        }
    }
    db.Connection().InsertTableData(db.Connection().QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")), *reg, true);
    db.Connection().InsertTableData(db.Connection().QDO_GetPrefixTabName(QStringLiteral("MES_BENVAL01")), *values,
                                    true);
    return f;
}

// Emptied in main, while the application and the drivers still live.
std::unique_ptr<TLoadFixture>& FixtureHolder() {
    static std::unique_ptr<TLoadFixture> fixture;
    return fixture;
}

// The benchmarks call this ahead of their timed loops, so the building is not measured, and a
// repeated call of a benchmark finds the same database. A run filtered down to the writing pair
// never builds it.
TLoadFixture& Fixture() {
    std::unique_ptr<TLoadFixture>& fixture = FixtureHolder();
    if (!fixture) fixture = NewLoadFixture();
    return *fixture;
}

void LoadDataType(benchmark::State& state) {
    TLoadFixture& f = Fixture();
    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(*f.DataType, true);
    TStringList ids;
    ids.Add(f.Database->Connection().QDO_SingleJoker(16));
    for (auto _ : state) {
        // Unloading first makes each iteration load from the database again instead of meeting an
        // entry that is already filled. Its time counts as part of the load.
        entry.UnLoadMesdataDataType(true);
        entry.LoadDataType(*f.Database, *f.DataType, ids, {});
    }
    // Taken from the last load; it should show 10,000, one record per sample and not one per value
    // row.
    state.counters["records"] = entry.LoadedDataTypeTable()->RecordCount();
}

// Every column of every row of the statement, fetched as the driver gives it.
int ReadAll(QSqlDatabase& ADatabase, const QString& ASQL) {
    QSqlQuery query(ADatabase);
    // Forward-only lets the driver drop each row after it was read instead of keeping the result
    // for moving back.
    query.setForwardOnly(true);
    query.exec(ASQL);
    int rows = 0;
    while (query.next()) {
        // The record is asked for again with every row, so that cost is part of the reference
        // time.
        const int columns = query.record().count();
        for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(query.value(c));
        ++rows;
    }
    return rows;
}

void RawReads(benchmark::State& state) {
    TLoadFixture& f = Fixture();
    // A QSqlDatabase is a handle: this copy uses the connection that the program's own loader
    // works on.
    QSqlDatabase database = f.Database->Connection().QDO_SqlDatabase();
    int rows = 0;
    for (auto _ : state) {
        // Assigned here and added to below, so the counter shows one round: 10,000 + 100,000 =
        // 110,000 rows.
        rows = ReadAll(database, QStringLiteral("SELECT * FROM QUARVO_MES_MESREG WHERE DAT_TYPE = 'BEN' ORDER BY "
                                                "INVID,SMPDATE,SMPTIME"));
        rows += ReadAll(database, QStringLiteral("SELECT * FROM QUARVO_MES_BENVAL01 ORDER BY SMPID"));
    }
    state.counters["rows"] = rows;
}

// The empty data type BEN of a database of its own, for the writes.
std::unique_ptr<TLoadFixture>& WriteFixtureHolder() {
    static std::unique_ptr<TLoadFixture> fixture;
    return fixture;
}

// A database apart from the one of Fixture, because the writing benchmarks delete all rows. With a
// shared one, the reads would depend on the order in which the benchmarks run.
TLoadFixture& WriteFixture() {
    std::unique_ptr<TLoadFixture>& fixture = WriteFixtureHolder();
    if (!fixture) fixture = NewLoadFixture(false);
    return *fixture;
}

// Gives the ids the same form as in the filled database, for record numbers from 0: 250 / 100 + 1
// = 3, so record 250 belongs to P00001000301A001, and the last one, 9999, to object 100.
QString InvidOf(int ARecord) {
    return QStringLiteral("P00001%1").arg(ARecord / RecordsPerObject + 1, 4, 10, QLatin1Char('0')) +
           QStringLiteral("01A001");
}

// Needed before each round of both writers. RawBatchedInserts writes the sample ids 1 to 10,000
// every time, and rows left over would also make later rounds work on larger tables.
void EmptyWriteTables(TLoadFixture& f) {
    QSqlDatabase database = f.Database->Connection().QDO_SqlDatabase();
    QSqlQuery query(database);
    query.exec(QStringLiteral("DELETE FROM QUARVO_MES_MESREG"));
    query.exec(QStringLiteral("DELETE FROM QUARVO_MES_BENVAL01"));
}

void InsertMesTableData(benchmark::State& state) {
    TLoadFixture& f = WriteFixture();
    auto table = CreateRoot<TQClass_Table>();
    // The fields come in the order the data type gives them, and the loop below addresses them by
    // position. A change of that order has to be followed there.
    f.DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                       *table->TableStructure()->GetFieldDefs());
    for (int r = 0; r < Objects * RecordsPerObject; ++r) {
        TQClass_Record& record = *table->AppendRecord();
        record.SetValue(0, InvidOf(r));
        record.SetValue(1, QStringLiteral("BH1"));
        record.SetValue(3, QStringLiteral("S%1").arg(r));
        record.SetValueDate(4, EncodeDate(2020, 1, 1) + r % RecordsPerObject);
        record.SetValue(5, QStringLiteral("10:00"));
        // The parameters follow from position 8: P1 is in column 8, P10 in column 17.
        for (int p = 1; p <= Parameters; ++p) record.SetValue(7 + p, QString::number(r * 0.5 + p, 'f', 3));
    }
    // The writer and the filled table are made once and used by all iterations, so the time covers
    // the writing and not the making of the records.
    auto writer = CreateRoot<TQClass_DBData_Measurements>();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyWriteTables(f);
        state.ResumeTiming();
        writer->InsertMesTableData(*f.Database, *f.DataType, *table, 2393, {TMESSaveOption::msop_NewSMPID});
    }
    state.counters["records"] = table->RecordCount();
}

// The same rows through prepared statements, 100 records a batch, in one transaction.
void RawBatchedInserts(benchmark::State& state) {
    TLoadFixture& f = WriteFixture();
    QSqlDatabase database = f.Database->Connection().QDO_SqlDatabase();
    // Has to divide the 10,000 records evenly, because the inner loop runs to start + Batch
    // without looking at the total. Each round makes 100 batches of 100 register rows and 1,000
    // value rows.
    constexpr int Batch = 100;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyWriteTables(f);
        state.ResumeTiming();
        // Preparing the statements, filling the lists and the commit all lie in the measured time.
        database.transaction();
        QSqlQuery reg(database);
        reg.prepare(QStringLiteral("INSERT INTO QUARVO_MES_MESREG (SMPID, INVID, SMPNAME, SMPDATE, SMPTIME, INV_TYPE, "
                                   "DAT_TYPE) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery values(database);
        values.prepare(QStringLiteral("INSERT INTO QUARVO_MES_BENVAL01 (INVID, SMPID, PARAM_DESC, MESVALUE) "
                                      "VALUES (?, ?, ?, ?)"));
        for (int start = 0; start < Objects * RecordsPerObject; start += Batch) {
            QVariantList ids, invids, names, dates, times, invTypes, dataTypes;
            QVariantList vInvids, vIds, vDescs, vValues;
            for (int r = start; r < start + Batch; ++r) {
                const QString invid = InvidOf(r);
                // The loop counts from 0, the sample ids from 1. The value rows below use the same
                // r + 1, which ties them to their register row.
                ids << r + 1;
                invids << invid;
                names << QStringLiteral("S%1").arg(r);
                dates << QDate(2020, 1, 1).addDays(r % RecordsPerObject);
                times << QStringLiteral("10:00");
                invTypes << QStringLiteral("BH1");
                dataTypes << QStringLiteral("BEN");
                for (int p = 1; p <= Parameters; ++p) {
                    vInvids << invid;
                    vIds << r + 1;
                    vDescs << QStringLiteral("BEN%1").arg(p, 5, 10, QLatin1Char('0'));
                    vValues << r * 0.5 + p;
                }
            }
            // The lists are bound by position and must keep the order of the columns in the
            // statement. After execBatch the binding starts again at the first placeholder, so the
            // prepared statement serves every batch.
            for (const QVariantList& column : {ids, invids, names, dates, times, invTypes, dataTypes})
                reg.addBindValue(column);
            reg.execBatch();
            for (const QVariantList& column : {vInvids, vIds, vDescs, vValues}) values.addBindValue(column);
            values.execBatch();
        }
        database.commit();
    }
    state.counters["records"] = Objects * RecordsPerObject;
}

// The names are the keys by which main pairs the results, so a name changed here must be changed
// there too.
BENCHMARK(LoadDataType)->Name("LoadDataType/LDM10000")->Unit(benchmark::kMillisecond);
BENCHMARK(InsertMesTableData)->Name("InsertMesTableData/LDM10000")->Unit(benchmark::kMillisecond);
BENCHMARK(RawBatchedInserts)->Name("RawBatchedInserts/LDM10000")->Unit(benchmark::kMillisecond);
BENCHMARK(RawReads)->Name("RawReads/LDM10000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Comes before the run, because the fixtures create their objects through CreateRoot while the
    // benchmarks are running.
    bench::RegisterAllClassIds();
    const int result =
        bench::RunWithRatios(argc, argv, {{"LoadDataType/LDM10000", "RawReads/LDM10000", "plain QSqlQuery reads"},
                                          {"InsertMesTableData/LDM10000", "RawBatchedInserts/LDM10000",
                                           "batched QSqlQuery inserts"}});
    // The result is kept first, then both databases are closed while app still exists. A holder
    // that was never filled is simply empty.
    FixtureHolder().reset();
    WriteFixtureHolder().reset();
    return result;
}
