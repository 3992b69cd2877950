// Placing a query result into a layout on SQLite: 200 boreholes of the object type "TESTBORE" of the site-object
// tests, each with its registry row, general data and three layers.
//
// AssignQOMObjects: a layout with one single-object frame and the overview condition on, which only the last object
// meets, so that every object is loaded for the condition and the last one also into the frame; against
// OBJECT_LoadData: the 200 objects loaded one after the other by the site-object reader. At most 1.3.
// Measured: 1.22 s for the loads, 1.33 s for AssignQOMObjects (ratio 1.10).
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
constexpr int Objects = 200;

struct TLayoutFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_QuarvoApplication> Application;
    bench::TBenchProjectDatabase* Database = nullptr;
    std::unique_ptr<TQClass_QQResult> Result;
    std::unique_ptr<TQClass_Graphic> Layout;
};

TLayoutFixture& Fixture() {
    static TLayoutFixture* fixture = [] {
        auto f = new TLayoutFixture;
        std::unique_ptr<bench::TBenchProjectDatabase> database = bench::OpenSiteObjectDatabase(
            f->Dir, QStringLiteral("benchlayout"), ProjectID, QStringLiteral("{G1}"));
        database->Connection().SetShowQDOCursor(false);
        QSqlDatabase db = database->Connection().QDO_SqlDatabase();
        bench::InsertPlainSiteObjects(db, ProjectID, Objects, 3);
        QSqlQuery project(db);
        project.prepare(QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET ProjectGUID = ?, OPT_PARAM = 0"));
        project.addBindValue(QStringLiteral("{G1}"));
        if (!project.exec()) qFatal("the objects could not be given their project");
        f->Database = database.get();
        f->Application = CreateRoot<TQClass_QuarvoApplication>();
        QuarvoApplication = f->Application.get();
        f->Application->GetDatabases()->Insert(std::move(database));

        f->Result = CreateRoot<TQClass_QQResult>();
        for (int id = 1; id <= Objects; ++id)
            f->Result->Objects()->AddLocationObject(ProjectID, id, QStringLiteral("B %1").arg(id));
        auto params = CreateRoot<TQClass_ProjectParams>();
        params->SetPrjID(ProjectID);
        params->SetPrjGUID(QStringLiteral("{G1}"));
        params->SetPrjDatabaseName(f->Database->DatabaseName());
        f->Result->CheckAddProject(*params);

        f->Layout = CreateRoot<TQClass_Graphic>();
        f->Layout->SetIsLayout(true);
        f->Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>()->SetElementPosition(100, 100, 500,
                                                                                                      800);
        TQClass_GraphicExtConfig* config = f->Layout->GraphicExtConfig();
        config->SetLayoutOverviewConfiguration(true);
        config->GetLayoutOverviewConfig()->SetObjectCondition(
            QStringLiteral("$LONGNAME$='B %1' [OnError:Result=false]").arg(Objects));
        return f;
    }();
    return *fixture;
}

void AssignQOMObjects(benchmark::State& state) {
    TLayoutFixture& f = Fixture();
    for (auto _ : state) {
        const QString placed = f.Layout->AssignQOMObjects(nullptr, *f.Result, 0, false);
        if (placed != QStringLiteral("+B %1").arg(Objects)) state.SkipWithError("the last object was not placed");
    }
}

void LoadData(benchmark::State& state) {
    TLayoutFixture& f = Fixture();
    auto reader = CreateRoot<TQClass_DBData_Object>();
    for (auto _ : state)
        for (int id = 1; id <= Objects; ++id) {
            std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Database_Create(f.Database);
            reader->OBJECT_LoadData(*f.Database, *object, ProjectID, id);
            benchmark::DoNotOptimize(object.get());
        }
}

BENCHMARK(LoadData)->Name("BM_AssignQOMObjects/OBJECT_LoadData")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AssignQOMObjects)->Name("BM_AssignQOMObjects")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_AssignQOMObjects/iterations:5", "BM_AssignQOMObjects/OBJECT_LoadData/iterations:5", "200 object loads"}});
}
