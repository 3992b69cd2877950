// An object query of two single queries that find the same objects (a template on the object register and one with
// a condition every object meets) runs through the object-manager engine over 5,000 and 20,000 objects: each row
// is read, checked against the objects found so far and turned into a result object. The reference in the same
// run reads the same rows twice with a plain forward QSqlQuery into an in-memory table. The lines after the table
// give each run's time divided by its reference, and the 20,000-object run divided by the 5,000-object run (a
// growth near 4 means the duplicate check stays linear).
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_QQWhere.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

using namespace quarvo;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

// The databases by size; freed before the program's classes and application go.
std::map<int, std::unique_ptr<TFixture>>& Fixtures() {
    static std::map<int, std::unique_ptr<TFixture>> fixtures;
    return fixtures;
}

// A database with AObjects objects of three projects, made once per size.
TFixture& Fixture(int AObjects) {
    std::unique_ptr<TFixture>& fixture = Fixtures()[AObjects];
    if (fixture) return *fixture;
    fixture = std::make_unique<TFixture>();
    fixture->Database = bench::OpenBenchDatabase<TQClass_Database>(fixture->Dir, QStringLiteral("query"), false);
    bench::CreateBenchObjectRegister(fixture->Database->Connection(), Register, AObjects, 3);
    return *fixture;
}

template <int N>
void BM_ExecuteQOMQuery(benchmark::State& State) {
    TFixture& f = Fixture(N);
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(Register, QString(), QString(), true);
    TQClass_QQSingleQuery* second = query->Queries()->SingleQueries()->AddSingleQuery();
    second->AssignClass(query->FirstSingleQuery());
    second->Where()->AddOr()->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral(">= 1"), true);
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    for (auto _ : State) {
        query->Executed = false;
        engine->ExecuteQOMQuery(*f.Database, *query, nullptr, {}, QString(), {});
        if (query->RecCnt != N) State.SkipWithError("wrong object count");
    }
}

template <int N>
void BM_PlainRead(benchmark::State& State) {
    TFixture& f = Fixture(N);
    QSqlDatabase db = f.Database->Connection().QDO_SqlDatabase();
    for (auto _ : State) {
        for (int pass = 0; pass < 2; ++pass) {
            auto table = CreateRoot<TQClass_Table>();
            TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
            defs->AddTextFieldDef(QStringLiteral("PRJ_ID"), 6, QString());
            defs->AddIntFieldDef(QStringLiteral("LOCID"), QString());
            defs->AddTextFieldDef(QStringLiteral("LONGNAME"), 80, QString());
            QSqlQuery rows(db);
            rows.setForwardOnly(true);
            rows.exec(QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM ") + Register +
                      QStringLiteral(" ORDER BY LONGNAME"));
            int id = 0;
            while (rows.next()) {
                TQClass_Record* record = table->TableData()->AppendRecord(++id, false);
                for (int c = 0; c < 3; ++c) record->SetValue(c, rows.value(c).toString());
            }
            benchmark::DoNotOptimize(table->RecordCount());
        }
    }
}

BENCHMARK(BM_ExecuteQOMQuery<5000>)->Name("Execute/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead<5000>)->Name("PlainRead/5000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteQOMQuery<20000>)->Name("Execute/20000")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead<20000>)->Name("PlainRead/20000")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(argc, argv,
                                            {{"Execute/5000", "PlainRead/5000", "plain QSqlQuery read"},
                                             {"Execute/20000", "PlainRead/20000", "plain QSqlQuery read"},
                                             {"Execute/20000", "Execute/5000", "5,000 objects"}});
    Fixtures().clear();
    return result;
}
