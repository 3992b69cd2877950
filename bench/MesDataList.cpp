// The measurement-data list of an object frame on SQLite: 50 objects of one project with 2,000 records each of a
// data type with 20 numeric parameters (small data model), and a second data type with one record per date of the
// first.
//
// BM_LoadDataGraphic: the list loads the first data type for the 50 ids (one request, the records moved into the
// entries of their ids), against a plain QSqlQuery loop that reads the same register and value rows into
// QStringLists in the same run. Goal: at most three times as long.
//
// BM_MakeSummaryTable: the summary table of both data types for the 50 ids (the records of one date joined into one
// row), against appending the same number of records field by field to a table of the same structure. Goal: at most
// four times as long.
//
// After the table one line per pair gives the ratio of the two times.
#include "BenchRatios.h"

#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "reports/TQ_MesdataInvidList.h"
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
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace quarvo;

namespace {

// Each data type gets 50 * 2,000 = 100,000 records, and the two types together put 200,000 rows
// into the register.
constexpr int Objects = 50;
constexpr int RecordsPerObject = 2000;
constexpr int Parameters = 20;

// Application owns the database once it has been inserted there, and Database is only a shortcut
// to it. As members are destroyed in reverse order, the list goes first, then the application with
// its database, and the temporary directory last.
struct TListFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_QuarvoApplication> Application;
    TQClass_Database* Database = nullptr;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    TStringList Invids;
    std::unique_ptr<TQClass_MesdataInvidList> List;
};

// Objects are counted from 1 here: 1 gives P000010001BRG000 and 50 gives P000010050BRG000.
QString InvidOf(int AObject) {
    return QStringLiteral("P00001%1BRG000").arg(AObject, 4, 10, QLatin1Char('0'));
}

// A data type of the small data model with the parameters P1 .. P<AParameters>, added to the database.
void AddDataType(TListFixture& f, const QString& ADescriptor, int AParameters) {
    // The type BH1 must already be in Source, because the result is used without a check;
    // NewListFixture adds it before the first call.
    TQClass_MeasurementInvType* invType = f.Source->InvTypes()->FindInvType(QStringLiteral("BH1"));
    auto* type = f.Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(ADescriptor);
    type->SetDisplayName(ADescriptor);
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    // Names and parameter IDs start at 1 for every data type, so P1 and P2 exist in both BEN and
    // BE2.
    for (int p = 1; p <= AParameters; ++p) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p), QStringLiteral("N"), 10, 3);
        field->SetField_Grp(QStringLiteral("G1"));
        field->SetField_Cnt(quint16(p));
        field->SetParam_ID(quint32(p));
    }
    // The link goes by descriptor and is made before the data type is handed to the database.
    invType->DataTypes()->AddString(ADescriptor);
    TStringList invTypes;
    invTypes.Add(QStringLiteral("BH1"));
    f.Database->MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr);
}

// Register rows and value rows of the data type: every object ARecords records on consecutive days.
void Fill(TListFixture& f, const QString& ADescriptor, int AParameters, int AFirstSample) {
    // Needs the tables that AddDataType has set up, since both structures are read from the
    // database. A register row and its value row are tied together only by their common SMPID.
    TQClass_Database& db = *f.Database;
    auto reg = CreateRoot<TQClass_Table>();
    db.TABLE_SetStructureFromDatabaseStructure(QStringLiteral("MESREG"), *reg);
    auto values = CreateRoot<TQClass_Table>();
    db.TABLE_SetStructureFromDatabaseStructure(ADescriptor + QStringLiteral("TAB01"), *values);
    const int date = reg->FindFieldIndex(QStringLiteral("SMPDATE"));
    // The date column may be a time stamp or a plain date, depending on the structure read, and
    // the setter below is chosen to match.
    const bool timeStamp = reg->TableStructure()->GetFieldDefs()->FieldDef(date)->IsTimeStampField();
    int sample = AFirstSample;
    for (int o = 1; o <= Objects; ++o)
        for (int r = 0; r < RecordsPerObject; ++r) {
            // Raised before use, so the first ID is AFirstSample + 1. BEN starts from 0 and takes
            // 1 to 100,000; BE2 starts from 100,000 and takes 100,001 to 200,000.
            ++sample;
            TQClass_Record& row = *reg->AppendRecord();
            row.SetValueInt(QStringLiteral("SMPID"), sample);
            row.SetValue(QStringLiteral("INVID"), InvidOf(o));
            row.SetValue(QStringLiteral("INV_TYPE"), QStringLiteral("BH1"));
            row.SetValue(QStringLiteral("DAT_TYPE"), ADescriptor);
            row.SetValue(QStringLiteral("SMPNAME"), QStringLiteral("S%1").arg(r));
            // Days count from 1 January 2000 for every object and both data types. With the fixed
            // time below, each BEN record thus has a BE2 record of the same object, date and time,
            // which the summary table can join.
            const TDateTime day = EncodeDate(2000, 1, 1) + r;
            if (timeStamp)
                row.SetValueTimeStamp(date, day);
            else
                row.SetValueDate(date, day);
            row.SetValue(QStringLiteral("SMPTIME"), QStringLiteral("10:00"));
            TQClass_Record& value = *values->AppendRecord();
            value.SetValueInt(QStringLiteral("SMPID"), sample);
            // INVID is filled only where the value table has such a column; a negative index means
            // it has none.
            if (values->FindFieldIndex(QStringLiteral("INVID")) >= 0) value.SetValue(QStringLiteral("INVID"), InvidOf(o));
            // Written with three decimals to suit the field definition: r = 3 with p = 2 gives
            // 3.500, and the largest value, r = 1999 with p = 20, is 1019.500.
            for (int p = 1; p <= AParameters; ++p)
                value.SetValue(QStringLiteral("P%1").arg(p), QString::number(r * 0.5 + p, 'f', 3));
        }
    TQDOBASDatabase& c = db.Connection();
    c.InsertTableData(c.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")), *reg, true);
    c.InsertTableData(c.QDO_GetPrefixTabName(QStringLiteral("MES_") + ADescriptor + QStringLiteral("TAB01")), *values,
                      true);
}

std::unique_ptr<TListFixture> NewListFixture() {
    auto f = std::make_unique<TListFixture>();
    CreateSystemStructures();
    f->Application = CreateRoot<TQClass_QuarvoApplication>();
    // The global pointer only borrows the application that the fixture owns, so main has to clear
    // it after the fixture is gone.
    QuarvoApplication = f->Application.get();
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/mesdata.db");
    QFile(file).open(QIODevice::WriteOnly);
    database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    // The raw pointer is taken before the move, after which the local database variable is empty.
    f->Database = database.get();
    f->Application->GetDatabases()->Insert(std::move(database));
    TQClass_Database& db = *f->Database;
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        db.STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate,
                                      {}, QString());
    db.STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {},
                                  QString());
    f->Source = CreateRoot<TQClass_MeasurementDescription>();
    // Has to come before AddDataType, which looks this type up.
    f->Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QStringLiteral("BH1"));
    AddDataType(*f, QStringLiteral("BEN"), Parameters);
    AddDataType(*f, QStringLiteral("BE2"), 2);
    Fill(*f, QStringLiteral("BEN"), Parameters, 0);
    // The offset skips the IDs already given to BEN, as both data types share the one register
    // table.
    Fill(*f, QStringLiteral("BE2"), 2, Objects * RecordsPerObject);
    for (int o = 1; o <= Objects; ++o) f->Invids.Add(InvidOf(o));
    f->List = CreateRuntime<TQClass_MesdataInvidList>();
    // Done after both data types were added, so the description handed to the list already
    // contains them.
    f->List->InitalizeMeasurementDescription(*db.MeasurementDescription(), QString());
    return f;
}

// Emptied in main, while the application and the drivers still live.
std::unique_ptr<TListFixture>& FixtureHolder() {
    static std::unique_ptr<TListFixture> fixture;
    return fixture;
}

// The four benchmarks share this fixture, including its list, so each must put the list into the
// state it needs. The first call builds everything, ahead of the timed loop.
TListFixture& Fixture() {
    std::unique_ptr<TListFixture>& fixture = FixtureHolder();
    if (!fixture) fixture = NewListFixture();
    return *fixture;
}

TStringList Types(std::initializer_list<const char*> ATypes) {
    TStringList list;
    for (const char* type : ATypes) list.Add(QLatin1String(type));
    return list;
}

void BM_LoadDataGraphic(benchmark::State& state) {
    TListFixture& f = Fixture();
    const TStringList types = Types({"BEN"});
    for (auto _ : state) {
        // Without this, later iterations would start with a list that is already filled. Emptying
        // it is part of the measured time.
        f.List->UnloadData();
        f.List->LoadDataGraphic(QStringLiteral("BENCH"), f.Invids, types, {}, QString());
    }
    // Calculated from the constants, not counted in the list.
    state.counters["records"] = Objects * RecordsPerObject;
}

// Every row of the statement into a QStringList of its columns.
int ReadRows(QSqlDatabase& ADatabase, const QString& ASQL, std::vector<QStringList>& ARows) {
    QSqlQuery query(ADatabase);
    query.setForwardOnly(true);
    query.exec(ASQL);
    int rows = 0;
    while (query.next()) {
        const int columns = query.record().count();
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) row << query.value(c).toString();
        ARows.push_back(std::move(row));
        ++rows;
    }
    return rows;
}

void BM_PlainQueryRows(benchmark::State& state) {
    TListFixture& f = Fixture();
    // Uses the fixture's own connection, so both sides of the comparison read through the same
    // open database.
    QSqlDatabase database = f.Database->Connection().QDO_SqlDatabase();
    int rows = 0;
    for (auto _ : state) {
        // Created inside the loop so that each iteration starts empty; freeing the rows is
        // measured as well.
        std::vector<QStringList> read;
        // The register holds both data types and needs the filter, whereas the value table
        // contains BEN rows only. Each statement gives 100,000 rows, so the counter should show
        // 200,000.
        rows = ReadRows(database,
                        QStringLiteral("SELECT * FROM QUARVO_MES_MESREG WHERE DAT_TYPE = 'BEN' ORDER BY "
                                       "INVID,SMPDATE,SMPTIME"),
                        read);
        rows += ReadRows(database, QStringLiteral("SELECT * FROM QUARVO_MES_BENTAB01 ORDER BY SMPID"), read);
        // Keeps the compiler from dropping the rows as unused.
        benchmark::DoNotOptimize(read);
    }
    state.counters["rows"] = rows;
}

void BM_MakeSummaryTable(benchmark::State& state) {
    TListFixture& f = Fixture();
    const TStringList types = Types({"BEN", "BE2"});
    // The list may still hold BEN alone from BM_LoadDataGraphic. It is emptied and loaded with
    // both types before the loop, so only the making of the summary is timed.
    f.List->UnloadData();
    f.List->LoadDataGraphic(QStringLiteral("BENCH"), f.Invids, types, {}, QString());
    auto result = CreateRoot<TQClass_Table>();
    for (auto _ : state)
        f.List->MakeSummaryTable(nullptr, 1, f.Invids, types, nullptr, QString(), {}, *result);
    state.counters["rows"] = result->RecordCount();
}

void BM_AppendFieldByField(benchmark::State& state) {
    TListFixture& f = Fixture();
    const TStringList types = Types({"BEN", "BE2"});
    auto structure = CreateRoot<TQClass_Table>();
    // Serves only to get the columns of the summary; its rows are not used, and the table filled
    // below takes over the structure alone.
    f.List->MakeSummaryTable(nullptr, 1, f.Invids, types, nullptr, QString(), {}, *structure);
    const int fields = structure->TableStructure()->GetFieldDefs()->Count();
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->AssignClass(structure->TableStructure());
    for (auto _ : state) {
        // Keeps the table at 100,000 rows; otherwise it would grow with each iteration and the
        // times would not be comparable.
        table->ClearRecords();
        // One row per object and date: the 200,000 records of the two types pair up into 100,000
        // summary rows.
        for (int r = 0; r < Objects * RecordsPerObject; ++r) {
            TQClass_Record& record = *table->AppendRecord();
            for (int i = 0; i < fields; ++i) record.SetValue(i, QStringLiteral("1.000"));
        }
    }
    state.counters["rows"] = table->RecordCount();
}

// Registered under their function names, which the pairs in main repeat as strings; renaming a
// function means changing its pair too.
BENCHMARK(BM_LoadDataGraphic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQueryRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSummaryTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendFieldByField)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // In each pair the measured operation comes first and its yardstick second.
    const int result = bench::RunWithRatios(
        argc, argv,
        {{"BM_LoadDataGraphic", "BM_PlainQueryRows", "a plain QSqlQuery loop into QStringLists"},
         {"BM_MakeSummaryTable", "BM_AppendFieldByField", "appending the records field by field"}});
    // The fixture goes while app still lives, and the global pointer is cleared only afterwards,
    // so anything that runs during the teardown does not find it null.
    FixtureHolder().reset();
    QuarvoApplication = nullptr;
    return result;
}
