// Recalculating the object formulas of a whole database on SQLite: 2,000 boreholes of the object type "TESTBORE" of
// the site-object tests, whose general data compute the end elevation from the start elevation.
//
// CalculateFormulas/DatabaseRun: the formula window's database run (the object register read in INVID order, the
// definitions asked once per run of equal object types, each object loaded, calculated and saved), against
// CalculateFormulas/Direct: OBJECT_CalculateFormulas called for the same objects one after the other. At most 1.1.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CalcFormulas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
constexpr int Objects = 2000;

struct TFormulaFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

TFormulaFixture& Fixture() {
    static TFormulaFixture* fixture = [] {
        auto f = new TFormulaFixture;
        QuarvoObjectTypeDefinitions = bench::SiteObjectTypes([](TQClass_ObjectTypeDefinitions& ADefinitions) {
                                          test::AddCalcFormula(ADefinitions.FindDefinitionsCoreStructure(
                                                                   QStringLiteral("GENMAIN"))
                                                                   ->GetCalcFormulas(),
                                                               "ZCOORDE", "$ZCOORDB$+1");
                                      }).release();
        f->Database = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("benchformulas"));
        f->Database->Connection().SetShowQDOCursor(false);
        bench::CreateBenchProject(*f->Database, ProjectID, QStringLiteral("Bench"));
        f->Database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr,
                                                     ProjectID, {}, {}, {});
        bench::InsertPlainSiteObjects(f->Database->Connection().QDO_SqlDatabase(), ProjectID, Objects, 2);
        f->Database->OBJECT_LoadProjectLOCRegistry(ProjectID);
        return f;
    }();
    return *fixture;
}

// Gives every object the start elevation 10 and no end elevation, so that each run has the formula to compute.
void Reset(TFormulaFixture& f) {
    QSqlQuery query(f.Database->Connection().QDO_SqlDatabase());
    query.exec(QStringLiteral("UPDATE QUARVO_LOC_GENMAIN SET ZCOORDB = 10, ZCOORDE = NULL"));
}

// Every object must hold the computed end elevation afterwards.
void Check(TFormulaFixture& f, benchmark::State& state) {
    QSqlQuery query(f.Database->Connection().QDO_SqlDatabase());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_GENMAIN WHERE ZCOORDE = 11"));
    if (!query.next() || query.value(0).toInt() != Objects) state.SkipWithError("the formulas were not calculated");
}

void CalculateFormulas_DatabaseRun(benchmark::State& state) {
    TFormulaFixture& f = Fixture();
    if (!f.Database->ObjectTypeDefinitions()->ObjectType_HasFormulas(QLatin1String(test::SiteObjectFixture::ObjectType)))
        state.SkipWithError("the object type has no formulas");
    for (auto _ : state) {
        state.PauseTiming();
        Reset(f);
        state.ResumeTiming();
        const std::unique_ptr<TQClass_Table> Register = ReadFormulaObjectRegister(*f.Database);
        CalculateRegisterObjects(*f.Database, *Register, false, false, {});
        state.PauseTiming();
        Check(f, state);
        state.ResumeTiming();
    }
}

void CalculateFormulas_Direct(benchmark::State& state) {
    TFormulaFixture& f = Fixture();
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    for (auto _ : state) {
        state.PauseTiming();
        Reset(f);
        state.ResumeTiming();
        for (int id = 1; id <= Objects; ++id) Loader->OBJECT_CalculateFormulas(*f.Database, ProjectID, id);
        state.PauseTiming();
        Check(f, state);
        state.ResumeTiming();
    }
}

BENCHMARK(CalculateFormulas_Direct)->Name("CalculateFormulas/Direct")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(CalculateFormulas_DatabaseRun)
    ->Name("CalculateFormulas/DatabaseRun")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"CalculateFormulas/DatabaseRun/iterations:2", "CalculateFormulas/Direct/iterations:2",
                                  "OBJECT_CalculateFormulas called directly"}});
}
