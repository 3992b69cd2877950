// The measurement-data export to CSV on SQLite: 50 measuring points of 2,000 records with 5 parameters each, every
// point's records loaded and laid out for the export (general data, removal list), appended into one table and saved
// as a CSV file, against a plain QSqlQuery loop that reads the same records from the data type's tables and writes
// them as CSV lines. Goal: at most three times as long.
//
// After the table one line gives the ratio of the two times.
#include "BenchRatios.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"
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
#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

using namespace quarvo;

namespace {

// Together these give 50 * 2,000 = 100,000 records, which is the count both benchmarks should show
// in their "records" counter.
constexpr int Points = 50;
constexpr int RecordsPerPoint = 2000;
constexpr int Parameters = 5;

// AIndex counts from 0 and is padded to three digits after adding 1: index 0 gives
// P000010001BH1001 and index 49 gives P000010001BH1050. NewFixture and ExportToCSV must both build
// their IDs here, or the export would ask for points that were never stored.
QString PointID(int AIndex) {
    return QStringLiteral("P000010001BH1%1").arg(AIndex + 1, 3, 10, QLatin1Char('0'));
}

// Members are destroyed in reverse order, so the database object goes before the temporary
// directory that holds its file. DataType is not owned: it points into the measurement description
// of Database and is valid only as long as that lives.
struct TExportFixture {
    QTemporaryDir Dir;
    QString File;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    TQClass_MeasurementDataType* DataType = nullptr;
};

// The steps depend on each other: system tables first, then the data type, whose own tables take
// the records, and the records last.
std::unique_ptr<TExportFixture> NewFixture() {
    auto f = std::make_unique<TExportFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    f->File = f->Dir.path() + QStringLiteral("/export.db");
    // Leaves an empty file behind, since the temporary QFile closes at the end of the statement.
    // SQLite accepts a file of zero length as an empty database.
    QFile(f->File).open(QIODevice::WriteOnly);
    TQClass_Database& db = *f->Database;
    db.Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + f->File, true);
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate, {}, QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {}, QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"), TDDLAction::tddl_CheckOrCreate, {}, QString());
    // The data type is first described here, apart from the database, and handed over by
    // MEASUREMENTS_ROOT_AddDataType below.
    f->Source = CreateRoot<TQClass_MeasurementDescription>();
    auto* invType = f->Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BH1"));
    auto* type = f->Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QStringLiteral("BEN"));
    type->SetDisplayName(QStringLiteral("Bench values"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    for (int p = 1; p <= Parameters; ++p) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p), QStringLiteral("N"), 10, 3);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(p));
        field->SetParam_ID(quint32(p));
    }
    invType->DataTypes()->AddString(type->Descriptor());
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    db.MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr);
    // Looked up again in the database's own description, because the benchmarks work with that
    // object and not with the one built in Source.
    f->DataType = db.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("BEN"));

    auto stored = CreateRoot<TQClass_Table>();
    f->DataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                        *stored->TableStructure()->GetFieldDefs());
    // The date column is found by name, while the point ID and the type below go to fields 0 and 1
    // by position. A changed field order in the complete table would therefore put those two into
    // the wrong columns.
    const int date = stored->FindFieldIndex(QStringLiteral("SMPDATE"));
    for (int point = 0; point < Points; ++point)
        for (int r = 0; r < RecordsPerPoint; ++r) {
            TQClass_Record& record = *stored->AppendRecord();
            record.SetValue(0, PointID(point));
            record.SetValue(1, QStringLiteral("BH1"));
            // One record a day, so no date repeats within a point: r = 0 gives 01.01.2000 and r =
            // 1999 gives 22.06.2005.
            record.SetValue(date, QDate(2000, 1, 1).addDays(r).toString(QStringLiteral("dd.MM.yyyy")));
            // Values repeat every 89 records and differ by parameter: r = 100 with p = 3 gives 100
            // % 89 + 3 = 14.
            for (int p = 1; p <= Parameters; ++p)
                record.SetValue(stored->FindFieldIndex(QStringLiteral("P%1").arg(p)), QString::number(r % 89 + p));
            record.SetRecordState(TRecordState::trst_new);
        }
    CreateRoot<TQClass_DBData_Measurements>()->InsertMesTableData(db, *f->DataType, *stored, 2393,
                                                                 {TMESSaveOption::msop_NewSMPID});
    return f;
}

// Holding the fixture behind a reference lets main empty it while the application object still
// exists. A plain static would be destroyed only after main has returned.
std::unique_ptr<TExportFixture>& FixtureHolder() {
    static std::unique_ptr<TExportFixture> fixture;
    return fixture;
}

// Built on first use and then kept, as the benchmark library may call a benchmark function several
// times. Both benchmarks call this before their timed loop, so the setup is not measured.
TExportFixture& Fixture() {
    std::unique_ptr<TExportFixture>& fixture = FixtureHolder();
    if (!fixture) fixture = NewFixture();
    return *fixture;
}

// The export's own path: each point loaded and laid out, the tables appended, the file saved.
void ExportToCSV(benchmark::State& state) {
    TExportFixture& f = Fixture();
    auto method = CreateRoot<TQClass_PublicationMethodExportMES>();
    method->Database = f.Database.get();
    const QString file = f.Dir.path() + QStringLiteral("/export.csv");
    int records = 0;
    for (auto _ : state) {
        // A new loader for each iteration keeps anything it has gathered from shortening the next
        // one; within an iteration all points share it.
        auto loader = CreateRoot<TQClass_DBData_DataTypes>();
        std::unique_ptr<TQClass_Table> combined;
        for (int point = 0; point < Points; ++point) {
            std::unique_ptr<TQClass_Table> table;
            // A point that cannot be loaded adds no rows, so the counter would then fall below
            // 100,000.
            if (!method->LoadMesPointData(*f.DataType, PointID(point), false, nullptr, *loader, table)) continue;
            // The first table becomes the target and sets the columns; later ones are appended to
            // it and freed at the end of their pass.
            if (!combined)
                combined = std::move(table);
            else
                combined->AppendTable(table.get(), false);
        }
        combined->SaveToSimpleCSV(file, TExportHeaderType::meh_Shortname, QString());
        records = combined->RecordCount();
    }
    state.counters["records"] = records;
}

// The same records read from the data type's tables with a plain query, each row written as a CSV line.
void PlainQueryCSV(benchmark::State& state) {
    TExportFixture& f = Fixture();
    // A named connection outlives this function, so a repeated call picks up the existing one
    // instead of registering "plain" again.
    QSqlDatabase database = QSqlDatabase::contains(QStringLiteral("plain"))
                                ? QSqlDatabase::database(QStringLiteral("plain"))
                                : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
    if (!database.isOpen()) {
        database.setDatabaseName(f.File);
        database.open();
    }
    // The value table is found by the end of its name, whatever its prefix. Without a match the
    // name stays empty, the query fails, and the error text lists the tables that do exist.
    QString values;
    for (const QString& table : database.tables())
        if (table.endsWith(QStringLiteral("_BENTAB01"), Qt::CaseInsensitive)) values = table;
    const QString file = f.Dir.path() + QStringLiteral("/plain.csv");
    int records = 0;
    for (auto _ : state) {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Declared after the file so that it is destroyed first: its buffer is flushed while the
        // file is still open, and within the timed iteration.
        QTextStream stream(&out);
        QSqlQuery query(database);
        // Has to be set before exec; the driver then need not keep rows already read.
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT R.INVID, R.SMPNAME, R.SMPDATE, V.* FROM QUARVO_MES_MESREG R JOIN ") +
                        values + QStringLiteral(" V ON V.SMPID = R.SMPID ORDER BY R.INVID, R.SMPDATE"))) {
            state.SkipWithError((database.tables().join(QLatin1Char(',')) + QLatin1Char(' ') +
                                 query.lastError().text()).toStdString().c_str());
            // The library requires leaving the loop after SkipWithError.
            break;
        }
        records = 0;
        const int columns = query.record().count();
        while (query.next()) {
            QStringList line;
            for (int c = 0; c < columns; ++c) line << query.value(c).toString();
            stream << line.join(QLatin1Char(',')) << "\r\n";
            ++records;
        }
    }
    state.counters["records"] = records;
}

// The registered names, not the function names, are what main passes to RunWithRatios, so both
// places must change together.
BENCHMARK(ExportToCSV)->Name("BM_ExportMesDataCSV")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainQueryCSV)->Name("PlainQueryCSV")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(argc, argv, {{"BM_ExportMesDataCSV", "PlainQueryCSV", "a plain QSqlQuery loop"}});
    // Fixture and connection are released before app goes out of scope. The benchmark's
    // QSqlDatabase and QSqlQuery objects were local to it, so none still uses "plain" when it is
    // removed.
    FixtureHolder().reset();
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    return result;
}
