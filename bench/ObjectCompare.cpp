// Comparing linked site objects on SQLite: 100 pairs of boreholes of the object type "TESTBORE" of the site-object
// tests, each with general data and 40 layers, the source of every pair with one layer value changed.
//
// AddCompareObjects: the comparison of the 100 links (both objects loaded with the table types 1, 2, 18 and 19,
// compared and freed, one compare object kept per pair), against ObjectLoad: loading the same 200 objects with
// OBJECT_LoadData and the same table types, in the same run. The goal is 1.5 or below.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "objects/persistence/TQClass_DBData_Object.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
constexpr int Pairs = 100;
constexpr int LayersPerObject = 40;

struct TCompareFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_QuarvoCompareProcessing> Engine;
};

// Objects 1 to 100 and 101 to 200, object k and 100 + k with the same long name; the layer 40 of the second differs.
void InsertPairs(QSqlDatabase ADb) {
    ADb.transaction();
    QSqlQuery registry(ADb), general(ADb), layers(ADb);
    registry.prepare(QStringLiteral(
        "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LONGNAME, INVID, LOCTYPE) VALUES (?, ?, ?, ?, ?)"));
    general.prepare(
        QStringLiteral("INSERT INTO QUARVO_LOC_GENMAIN (PRJ_ID, LOCID, RECID, LONGNAME) VALUES (?, ?, 1, ?)"));
    layers.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID, LOCID, RECID, LAYERID, LAYERCNTR, DEPTHTO, "
                                  "PETRO) VALUES (?, ?, ?, ?, 0, ?, ?)"));
    for (int id = 1; id <= 2 * Pairs; ++id) {
        const QString name = QStringLiteral("Pair %1").arg((id - 1) % Pairs + 1);
        registry.addBindValue(ProjectID);
        registry.addBindValue(id);
        registry.addBindValue(name);
        registry.addBindValue(ProjectID + QStringLiteral("%1BRG000").arg(id, 4, 10, QLatin1Char('0')));
        registry.addBindValue(QLatin1String(test::SiteObjectFixture::ObjectType));
        registry.exec();
        general.addBindValue(ProjectID);
        general.addBindValue(id);
        general.addBindValue(name);
        general.exec();
        for (int layer = 1; layer <= LayersPerObject; ++layer) {
            layers.addBindValue(ProjectID);
            layers.addBindValue(id);
            layers.addBindValue(layer);
            layers.addBindValue(layer);
            layers.addBindValue(layer * 0.5);
            layers.addBindValue(id > Pairs && layer == LayersPerObject ? QStringLiteral("S") : QStringLiteral("G"));
            layers.exec();
        }
    }
    ADb.commit();
}

TCompareFixture& Fixture() {
    static TCompareFixture* fixture = [] {
        auto f = new TCompareFixture;
        f->Database =
            bench::OpenSiteObjectDatabase(f->Dir, QStringLiteral("benchcompare"), ProjectID, QStringLiteral("{BENCH}"));
        f->Database->Connection().SetShowQDOCursor(false);
        InsertPairs(f->Database->Connection().QDO_SqlDatabase());
        f->Database->OBJECT_LoadProjectLOCRegistry(ProjectID);
        f->Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
        for (int id = 1; id <= 2 * Pairs; ++id)
            f->Engine->AddObjectToList(id <= Pairs ? TAddObjectsTarget::aot_Destination : TAddObjectsTarget::aot_Source,
                                       *f->Database, QStringLiteral("B %1").arg(id), ProjectID, id);
        f->Engine->AutoConnectObjects();
        return f;
    }();
    return *fixture;
}

const TLTO_TabSet CompareTypes{1, 2, 18, 19};

void ObjectLoad(benchmark::State& state) {
    TCompareFixture& f = Fixture();
    auto loader = CreateRoot<TQClass_DBData_Object>();
    for (auto _ : state) {
        for (int id = 1; id <= 2 * Pairs; ++id) {
            auto object = TQClass_QuarvoObject::Database_Create(f.Database.get());
            loader->OBJECT_LoadData(*f.Database, *object, ProjectID, id, CompareTypes, {});
            benchmark::DoNotOptimize(object.get());
        }
    }
}

void AddCompareObjects(benchmark::State& state) {
    TCompareFixture& f = Fixture();
    if (f.Engine->SyncObjects().Count() != Pairs) state.SkipWithError("the objects were not linked");
    for (auto _ : state) {
        f.Engine->AddCompareObjects();
        if (f.Engine->CompareObjects()->Count() != Pairs) state.SkipWithError("a differing pair was lost");
    }
}

BENCHMARK(ObjectLoad)->Name("ObjectCompare/ObjectLoad")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddCompareObjects)->Name("ObjectCompare/AddCompareObjects")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"ObjectCompare/AddCompareObjects/iterations:3",
                                  "ObjectCompare/ObjectLoad/iterations:3", "loading the 200 objects"}});
}
