// Copying 200 boreholes of the object type "TESTBORE" of the site-object tests (registry row, general data, three
// layers each) from one SQLite database into a project of another on SQLite.
//
// ObjectTransfer/TransferObjects: the object transfer of the add-objects window (prepared, then run) against
// ObjectTransfer/LoadAndAdd: the same objects loaded (OBJECT_LoadData) and added (OBJECT_Add) one after the other with
// the options of the transfer. At most 1.3.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "config/TQClass_ProjectParams.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

const QString SourceProject = QStringLiteral("P00001");
const QString DestinationProject = QStringLiteral("P00002");
// Both benchmarks and the clean-up count on the ids running from 1 to this number without gaps.
// The row check, the delete loop and the listing all use the constant, so a new value reaches each
// of them.
constexpr int Objects = 200;
constexpr int LayersPerObject = 3;

struct TTransferFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Source;
    std::unique_ptr<TQClass_Database> Destination;
    std::unique_ptr<TQOMDB_Project> ProjectNode;
    // Shared by the load-and-add loop and by the clean-up after both benchmarks, so neither pays
    // for creating a loader in its measured time.
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
};

// Built on the first call and then reused, so whichever benchmark runs first triggers the setup.
// Both call it ahead of their timing loop, which keeps the setup out of the results. The databases
// are therefore opened only after main has created the application object and registered the class
// ids.
TTransferFixture& Fixture() {
    static TTransferFixture* fixture = [] {
        auto f = new TTransferFixture;
        f->Source = bench::OpenSiteObjectDatabase(f->Dir, QStringLiteral("source"), SourceProject,
                                                  QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
        f->Source->Connection().SetShowQDOCursor(false);
        bench::CreateBenchProject(*f->Source, SourceProject, QStringLiteral("Source"));
        bench::InsertPlainSiteObjects(f->Source->Connection().QDO_SqlDatabase(), SourceProject, Objects,
                                      LayersPerObject);
        f->Source->OBJECT_LoadProjectLOCRegistry(SourceProject);
        f->Destination = bench::OpenBenchDatabase<TQClass_Database>(f->Dir, QStringLiteral("destination"));
        f->Destination->Connection().SetShowQDOCursor(false);
        bench::CreateBenchProject(*f->Destination, DestinationProject, QStringLiteral("Destination"));
        f->Destination->OBJECT_PrepareLinkedObjectTypes(QLatin1String(test::SiteObjectFixture::ObjectType), nullptr,
                                                        DestinationProject, {}, {}, {});
        f->ProjectNode = CreateRoot<TQOMDB_Project>();
        // The result of the lookup is dereferenced directly, so the destination project must
        // already have been created above.
        f->ProjectNode->SetProjectParams(*f->Destination->ProjectList()->FindProjectParams(DestinationProject));
        return f;
    }();
    return *fixture;
}

// Both ways must leave the copies and nothing else in the destination, which is emptied for the next round.
void CheckAndEmpty(TTransferFixture& f, benchmark::State& state) {
    // COUNT(*) yields one row even for an empty project, so a failing next() means that the query
    // itself failed. The comparison also catches surplus rows: a copy left over from an earlier
    // round would give 201 instead of 200.
    QSqlQuery rows(f.Destination->Connection().QDO_SqlDatabase());
    rows.exec(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = '%1'").arg(DestinationProject));
    if (!rows.next() || rows.value(0).toInt() != Objects) state.SkipWithError("the copies are missing");
    // Deletes by the ids 1 to 200, which relies on the copies having received these ids in the
    // emptied project.
    for (int id = 1; id <= Objects; ++id) f.Persistence->OBJECT_Delete(*f.Destination, DestinationProject, id, {});
}

// Keep this set in step with what the transfer uses. With different options the two benchmarks
// would do different work and their ratio would mean nothing.
TAddObjectOptions AddOptions() {
    return {TAddObjectOption::ObjectOption_RemoveLink, TAddObjectOption::MeasurementOption_HandleMeasurements,
            TAddObjectOption::MeasurementOption_AddMissingDataTypes,
            TAddObjectOption::MeasurementOption_AddMissingMesParameters};
}

void ObjectTransfer_LoadAndAdd(benchmark::State& state) {
    TTransferFixture& f = Fixture();
    TStringList types;
    types.Add(QLatin1String(test::SiteObjectFixture::ObjectType));
    for (auto _ : state) {
        for (int id = 1; id <= Objects; ++id) {
            // Each pass has its own object, released at the end of the pass, so one loaded object
            // is held at a time and its release counts as measured time.
            auto object = TQClass_QuarvoObject::Database_Create(f.Source.get());
            f.Persistence->OBJECT_LoadData(*f.Source, *object, SourceProject, id);
            f.Persistence->OBJECT_Add(f.Source.get(), *f.Destination, *object, DestinationProject, AddOptions(),
                                      {TFormulaCalculationOption::trecfcopt_ObjectTable}, types);
        }
        // Counting and deleting the copies stays outside the measured time, here and in the
        // transfer benchmark.
        state.PauseTiming();
        CheckAndEmpty(f, state);
        state.ResumeTiming();
    }
}

void ObjectTransfer_TransferObjects(benchmark::State& state) {
    TTransferFixture& f = Fixture();
    for (auto _ : state) {
        // A new transfer for each round starts with an empty list. Creating and filling it is part
        // of the measured time.
        auto transfer = CreateRoot<TQClass_QuarvoObjectTransfer>();
        transfer->SourceDatabase = f.Source.get();
        transfer->DestinationDatabase = f.Destination.get();
        transfer->DestinationProjectNode = f.ProjectNode.get();
        for (int id = 1; id <= Objects; ++id)
            transfer->ListedObjects().AddLocationObject(SourceProject, id, QStringLiteral("B %1").arg(id))->ExtendedInfo =
                QStringLiteral("ObjectType=") + QLatin1String(test::SiteObjectFixture::ObjectType);
        // Preparing comes after the databases, the project node and the list are set, and before
        // the run.
        if (!transfer->PrepareTransfer()) state.SkipWithError("the transfer was not prepared");
        transfer->TransferObjects();
        state.PauseTiming();
        CheckAndEmpty(f, state);
        state.ResumeTiming();
    }
}

// The fixed iteration count becomes part of the reported name, as "/iterations:3". Changing it
// here means changing the names in main too.
BENCHMARK(ObjectTransfer_LoadAndAdd)->Name("ObjectTransfer/LoadAndAdd")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ObjectTransfer_TransferObjects)
    ->Name("ObjectTransfer/TransferObjects")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    // The first name is divided by the second: 130 ms for the transfer against 100 ms for load and
    // add gives 1.3, just at the limit.
    return bench::RunWithRatios(argc, argv,
                                {{"ObjectTransfer/TransferObjects/iterations:3", "ObjectTransfer/LoadAndAdd/iterations:3",
                                  "load and add of the same objects"}});
}
