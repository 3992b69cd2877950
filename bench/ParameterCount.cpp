// Counting the stored values of the parameters of a database data type in its parameter-groups frame, on SQLite.
//
// CountParameterValues: the 200 parameters of a data type of the small data model (one column each, 1,000 records
// with every tenth parameter filled) counted by the frame, through the progress window and the tree rows, against
// 200 count statements of the same columns sent through the same connection with plain QSqlQuery. The frame may
// take at most 1.3 times as long.
#include "BenchRatios.h"

#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

constexpr int Parameters = 200;
constexpr int Records = 1000;

// Members are destroyed in reverse order, so Database goes before Dir removes the folder that
// holds its file. DataType is a plain pointer into the description held by Database, not into
// Source, and must not be used after Database is gone.
struct TCountFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    TQClass_MeasurementDataType* DataType = nullptr;
    QString Table;
};

// Builds the schema first, then the data type, then the rows, because the insert at the end needs
// the table and the P columns that adding the data type provides.
std::unique_ptr<TCountFixture> NewCountFixture() {
    auto f = std::make_unique<TCountFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/counts.db");
    // Opening for writing leaves an empty file on disk, which SQLite accepts as a new database.
    // The temporary QFile closes it at the end of this statement, before the connection opens it.
    QFile(file).open(QIODevice::WriteOnly);
    TQClass_Database& db = *f->Database;
    db.Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate,
                                      {}, QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {},
                                  QString());
    f->Source = CreateRoot<TQClass_MeasurementDescription>();
    auto* invType = f->Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BH1"));
    auto* type = f->Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("BPC"));
    type->SetDisplayName(QStringLiteral("Bench counts"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    // The names P1 to P200 are also the column names in the insert and in the count statements, so
    // all these places must keep the same pattern.
    for (int p = 1; p <= Parameters; ++p) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p), QStringLiteral("N"), 10, 3);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(p));
        field->SetParam_ID(quint32(p));
        field->SetField_Long(QStringLiteral("Parameter %1").arg(p));
    }
    invType->DataTypes()->AddString(type->Descriptor());
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    db.MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr);
    // Looked up in the database's own description, so the frame later works on the definition
    // registered there and not on the one built in Source.
    f->DataType = db.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("BPC"));
    f->Table = db.Connection().QDO_GetPrefixTabName(QStringLiteral("MES_BPCTAB01"));

    QSqlDatabase sql = db.Connection().NativeFDConnection()->Database();
    // One transaction around all the inserts spares SQLite a separate commit for each of the 1,000
    // rows.
    sql.transaction();
    QSqlQuery insert(sql);
    QString columns = QStringLiteral("INVID, SMPID");
    QString marks = QStringLiteral("?, ?");
    // Picks P10, P20 and so on up to P200: 20 columns, which with INVID and SMPID makes 22
    // placeholders. The binding loop below must use the same start and step, since values are
    // bound by position.
    for (int p = 10; p <= Parameters; p += 10) {
        columns += QStringLiteral(", P%1").arg(p);
        marks += QStringLiteral(", ?");
    }
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(f->Table, columns, marks));
    for (int r = 1; r <= Records; ++r) {
        insert.addBindValue(QStringLiteral("P000010001A01"));
        insert.addBindValue(r);
        for (int p = 10; p <= Parameters; p += 10) insert.addBindValue(r * 0.5);
        insert.exec();
    }
    sql.commit();
    return f;
}

// Returns the holder by reference so that main can empty it; a static object left alone would
// outlive the application object.
std::unique_ptr<TCountFixture>& FixtureHolder() {
    static std::unique_ptr<TCountFixture> holder;
    return holder;
}

// Both benchmarks call this before their timed loops, so the set-up is not measured and both count
// the same rows.
TCountFixture& Fixture() {
    if (!FixtureHolder()) FixtureHolder() = NewCountFixture();
    return *FixtureHolder();
}

void CountParameterValues(benchmark::State& state) {
    TCountFixture& f = Fixture();
    TQFRM_MeasurementParameterGroupsDB frame(nullptr);
    frame.SetPropertyClassObject(f.DataType->MeasurementParameterGroups(), nullptr);
    frame.SetupEdits();
    frame.Database = f.Database.get();
    for (auto _ : state) {
        // Clears the counts inside the timed loop, so each pass starts afresh; the reset is part
        // of the measured time.
        f.DataType->MeasurementParameterGroups()->MESPARAM_ResetValueCount();
        benchmark::DoNotOptimize(frame.CountParameterValues());
    }
    state.counters["parameters"] = Parameters;
    // Sums what the last pass left in the field definitions. With 20 filled columns of 1,000 rows
    // the expected total is 20,000, the same figure DirectCounts should report.
    int total = 0;
    for (int p = 1; p <= Parameters; ++p)
        total += f.DataType->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("P%1").arg(p))->ValueCount;
    state.counters["values"] = total;
}

void DirectCounts(benchmark::State& state) {
    TCountFixture& f = Fixture();
    // A QSqlDatabase copy refers to the same connection, so both benchmarks share its settings and
    // cache.
    QSqlDatabase sql = f.Database->Connection().NativeFDConnection()->Database();
    for (auto _ : state) {
        int total = 0;
        for (int p = 1; p <= Parameters; ++p) {
            QSqlQuery count(sql);
            // Columns without values still cost a statement: P1 yields 0 and P10 yields 1,000.
            count.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE P%2 IS NOT NULL").arg(f.Table).arg(p));
            if (count.next()) total += count.value(0).toInt();
        }
        benchmark::DoNotOptimize(total);
        state.counters["values"] = total;
    }
    state.counters["parameters"] = Parameters;
}

// The names given here must match the strings in main, which pair the two results for the ratio.
BENCHMARK(CountParameterValues)->Name("CountParameterValues/200")->Unit(benchmark::kMillisecond);
BENCHMARK(DirectCounts)->Name("DirectCounts/200")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin on construction; offscreen
    // lets the widgets run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(
        argc, argv, {{"CountParameterValues/200", "DirectCounts/200", "200 count statements through the connection"}});
    // Frees the fixture while the application object still lives, because closing the connection
    // needs Qt's SQL driver. The result is kept in a variable so that this can happen between the
    // run and the return.
    FixtureHolder().reset();
    return result;
}
