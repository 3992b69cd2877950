// The water-level import on SQLite.
//
// BM_WaterLevelImport: 20,000 readings of 20 measuring points (1,000 each, one a day, tolerance 0.05 so that every
// reading is checked against its neighbours) imported into an empty data type WST: filter look-up, register load,
// index, check and one write per reading, each point in one transaction. Against inserting the same register and
// value rows with prepared QSqlQuery statements in one transaction. Goal: at most four times as long. Each run starts
// from empty tables; the import table is read before the timing.
//
// After the table one line gives the ratio of the two times.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/StringList.h"
#include "plugins/customer/WaterLevelFile.h"
#include "plugins/customer/WaterLevelImport.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <memory>

using namespace quarvo;

namespace {

// Point numbers run from 1 to Points and appear in three forms that must stay in step: point 7 has
// the filter id ending in FIL007, the name 1007 in the import lines, and the height 107.0 in
// INVMBEG.
constexpr int Points = 20;
constexpr int ReadingsPerPoint = 1000;

// Pads the point to three digits, so 7 gives P000010001FIL007, 16 characters. The filter table and
// the rows of RawInserts both take their ids from here.
QString FilterOf(int APoint) {
    return QStringLiteral("P000010001FIL%1").arg(APoint, 3, 10, QLatin1Char('0'));
}

// Dir is declared first and so destroyed last, after the database whose files lie in it. DataType
// is a plain pointer into the description held by Database, not into Source, and is valid only as
// long as Database is.
struct TWaterLevelFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    TQClass_MeasurementDataType* DataType = nullptr;
    std::unique_ptr<TQClass_Table> Import;
};

// The database with WST (small data model) and the filter table of the 20 points; the import table of layout A.
std::unique_ptr<TWaterLevelFixture> NewFixture() {
    auto f = std::make_unique<TWaterLevelFixture>();
    CreateSystemStructures();
    f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("bench"), false);
    TQClass_Database& db = *f->Database;
    // The system tables are checked or created before the data type is added further down.
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate, {},
                                      QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {},
                                  QString());
    f->Source = CreateRoot<TQClass_MeasurementDescription>();
    auto* invType = f->Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("FIL"));
    auto* type = f->Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("WST"));
    type->SetDisplayName(QStringLiteral("Water levels"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    // Numbers the four parameters 1 to 4; each number serves as both the field's count and its
    // parameter id.
    quint32 id = 0;
    for (const char* name : {"WASSPROK", "WASSPNHN", "TW", "GEPRUEFT"}) {
        // GEPRUEFT is a text field of one character; the other three are numbers of width 10 with
        // two decimals.
        const bool text = QLatin1String(name) == QLatin1String("GEPRUEFT");
        TQClass_FieldDef* field = group->ParamDefs()->AddField(
            QLatin1String(name), text ? QStringLiteral("C") : QStringLiteral("N"), text ? 1 : 10, text ? 0 : 2);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(++id));
        field->SetParam_ID(id);
    }
    // Links the two descriptions by name: filters (FIL) carry the data type WST.
    invType->DataTypes()->AddString(type->Descriptor());
    TStringList invTypes;
    invTypes.Add(QStringLiteral("FIL"));
    db.MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr);
    // The type is looked up again in the database's own description, and this pointer, not the one
    // into Source, is what the import later gets. It is dereferenced in the next line, so the type
    // must have been added first.
    f->DataType = db.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("WST"));
    db.MEASUREMENTS_CheckDataTypeStructures(*f->DataType);

    QSqlQuery query(db.Connection().QDO_SqlDatabase());
    query.exec(QStringLiteral("CREATE TABLE QUARVO_LOC_S3ASBFI (INVID VARCHAR(20), INVHYAS VARCHAR(20), "
                              "INVTOLER DOUBLE PRECISION, INVMBEG DOUBLE PRECISION)"));
    query.prepare(
        QStringLiteral("INSERT INTO QUARVO_LOC_S3ASBFI (INVID, INVHYAS, INVTOLER, INVMBEG) VALUES (?, ?, ?, ?)"));
    for (int p = 1; p <= Points; ++p) {
        // Values are bound by position, so their order must follow the column list. Point 3 gives
        // its filter id, 1003, 0.05 and 103.0. Each exec starts the count of added values afresh,
        // which lets one prepared statement serve all points.
        for (const QVariant& v :
             {QVariant(FilterOf(p)), QVariant(QString::number(1000 + p)), QVariant(0.05), QVariant(100.0 + p)})
            query.addBindValue(v);
        query.exec();
    }

    // A heading line comes first, then the readings grouped by point and ascending by date. The
    // dates run from 01.01.2020 to 26.09.2022 (r = 999), so no point has two readings at the same
    // time. The values go 250, 257, 251, 258 and so on, staying between 250 and 262, and
    // neighbours differ by 6 or 7.
    QStringList lines = {QStringLiteral("YOV bench")};
    for (int p = 1; p <= Points; ++p)
        for (int r = 0; r < ReadingsPerPoint; ++r)
            lines << QStringLiteral("%1 %2 08:00 %3")
                         .arg(1000 + p)
                         .arg(QDate(2020, 1, 1).addDays(r).toString(QStringLiteral("dd.MM.yyyy")))
                         .arg(250 + (r * 7) % 13);
    f->Import = NewWaterLevelTable(*f->DataType);
    ReadWaterLevelLines(lines, *f->Import, TWaterLevelFields::Of(*f->Import));
    return f;
}

// The holder is separate from Fixture() so that main can release the fixture at a chosen moment;
// the static alone would live until after main has returned.
std::unique_ptr<TWaterLevelFixture>& FixtureHolder() {
    static std::unique_ptr<TWaterLevelFixture> fixture;
    return fixture;
}

// Builds the fixture on the first call and reuses it afterwards. Both benchmarks call it ahead of
// their timed loops, so the costly set-up is not measured.
TWaterLevelFixture& Fixture() {
    std::unique_ptr<TWaterLevelFixture>& fixture = FixtureHolder();
    if (!fixture) fixture = NewFixture();
    return *fixture;
}

// Both benchmarks write to these two tables. Without emptying them, rows would pile up from pass
// to pass, and RawInserts would insert its SMPID values from 1 again beside the old ones.
void EmptyTables(TWaterLevelFixture& f) {
    QSqlQuery query(f.Database->Connection().QDO_SqlDatabase());
    query.exec(QStringLiteral("DELETE FROM QUARVO_MES_MESREG"));
    query.exec(QStringLiteral("DELETE FROM QUARVO_MES_WSTTAB01"));
}

void WaterLevelImport(benchmark::State& state) {
    TWaterLevelFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTables(f);
        state.ResumeTiming();
        // A new importer for each pass, so its construction counts towards the measured time and
        // its protocol belongs to that pass alone.
        TKolvenWaterLevelImport import(*f.Database, *f.DataType, false);
        if (!import.ImportRecords(*f.Import)) state.SkipWithError("cancelled");
        benchmark::DoNotOptimize(import.Protocol.Count());
    }
    state.counters["readings"] = f.Import->RecordCount();
}

// The same register and value rows through prepared statements in one transaction.
void RawInserts(benchmark::State& state) {
    TWaterLevelFixture& f = Fixture();
    QSqlDatabase database = f.Database->Connection().QDO_SqlDatabase();
    // The field positions are resolved once; the row loop then reads by index.
    const TWaterLevelFields fields = TWaterLevelFields::Of(*f.Import);
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTables(f);
        state.ResumeTiming();
        // Without an explicit transaction SQLite would commit each of the 40,000 inserts on its
        // own, and the reference would mostly measure commits.
        database.transaction();
        QSqlQuery reg(database);
        // Both statements are prepared once per pass, inside the timing, and then run for every
        // reading.
        reg.prepare(QStringLiteral("INSERT INTO QUARVO_MES_MESREG (SMPID, INVID, SMPNAME, SMPDATE, SMPTIME, INV_TYPE, "
                                   "DAT_TYPE) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery values(database);
        values.prepare(
            QStringLiteral("INSERT INTO QUARVO_MES_WSTTAB01 (INVID, INVTYPE, SMPID, SMPNAME, SMPDATE, SMPTIME, "
                           "WASSPROK, WASSPNHN, GEPRUEFT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int r = 0; r < f.Import->RecordCount(); ++r) {
            const TQClass_Record& source = *f.Import->GetRecord(r);
            // Undoes the 1000 + p of the import lines: the name 1007 gives point 7, from which the
            // filter id and the height are derived without a look-up.
            const int point = source.GetValue(fields.FldSMPNAME).toInt() - 1000;
            const QString invid = FilterOf(point);
            const QDate date = QDate::fromString(source.GetValue(fields.FldSMPDATE), QStringLiteral("dd.MM.yyyy"));
            const double below = source.GetValue(fields.FldWASSPROK).toDouble();
            // SMPID is the row number plus one and is the same in the register row and the value
            // row, tying the two together. It stands first here but third in the value statement,
            // so each list has to follow its own INSERT.
            for (const QVariant& v : {QVariant(r + 1), QVariant(invid), QVariant(source.GetValue(fields.FldSMPNAME)),
                                      QVariant(date), QVariant(source.GetValue(fields.FldSMPTIME)),
                                      QVariant(QStringLiteral("FIL")), QVariant(QStringLiteral("WST"))})
                reg.addBindValue(v);
            reg.exec();
            // WASSPNHN is the point's height less the reading: point 7 has 107.0, so a reading of
            // 2.5 gives 104.5. The 100.0 + point repeats the INVMBEG of the filter table and must
            // change with it.
            for (const QVariant& v : {QVariant(invid), QVariant(QStringLiteral("FIL")), QVariant(r + 1),
                                      QVariant(source.GetValue(fields.FldSMPNAME)), QVariant(date),
                                      QVariant(source.GetValue(fields.FldSMPTIME)), QVariant(below),
                                      QVariant(100.0 + point - below), QVariant(QStringLiteral("G"))})
                values.addBindValue(v);
            values.exec();
        }
        database.commit();
    }
    state.counters["readings"] = f.Import->RecordCount();
}

// The names given here are the ones main uses to pair the two results, so a rename has to be made
// in both places.
BENCHMARK(WaterLevelImport)->Name("BM_WaterLevelImport")->Unit(benchmark::kMillisecond);
BENCHMARK(RawInserts)->Name("RawInserts")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result =
        bench::RunWithRatios(argc, argv, {{"BM_WaterLevelImport", "RawInserts", "plain QSqlQuery inserts"}});
    // Releases the database and its directory while the application object still exists; the
    // result is kept in a variable so that this can happen after the run.
    FixtureHolder().reset();
    return result;
}
