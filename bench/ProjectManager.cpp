// The projects and objects of a database object on SQLite.
//
// ProjectLOCRegistry: OBJECT_LoadProjectLOCRegistry of one project with 9,998 register rows (objects 1 to 9998 in
// LOC_LOCREG, created with its extension columns), against ReadTableContent of the same SELECT with the same bound
// condition into a fresh table in the same run: the load reads exactly that and then builds one registry item per
// row, so the ratio is the price of the registry. Each load starts from an empty registry, emptied outside the
// timing.
//
// ProjectList: PRJMAN_ReadProjectList of 5,000 projects against 500 in two databases of the same layout (the
// project-manager table, an object register with one object per project): reading ten times the projects may take
// at most twelve times as long, so no step grows with the square of the list.
//
// After the table one line per pair gives the ratio of the two times.
#include "BenchDatabase.h"
#include "BenchRatios.h"

#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <map>
#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("ABC123");
const QString ProjectGUID = QStringLiteral("{0E5C3A1F-6B2D-4C8E-9F71-2A4B6C8D0E1F}");
constexpr int ObjectCount = 9998;

// A database whose object register holds the ObjectCount objects of the one project, whose GUID it knows.
struct TRegistryFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
};

TRegistryFixture& RegistryFixture() {
    static TRegistryFixture* fixture = [] {
        auto f = new TRegistryFixture;
        CreateSystemStructures();
        f->Database = bench::OpenBenchDatabase<bench::TBenchProjectDatabase>(f->Dir, QStringLiteral("bench"), false);
        f->Database->SetProject(ProjectID, ProjectGUID);
        f->Database->STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"),
                                                TDDLAction::tddl_CheckOrCreate,
                                                {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
        QSqlDatabase db = f->Database->Connection().QDO_SqlDatabase();
        db.transaction();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID,LOCID,LOCTYPE,INVID,OPT_PARAM,XCOORD,"
                                     "YCOORD,SHORTNAME,PHYSFILE,ProjectGUID) VALUES (?,?,?,?,?,?,?,?,?,?)"));
        QVariantList ids, numbers, types, invids, options, xs, ys, names, stamps, guids;
        for (int k = 1; k <= ObjectCount; ++k) {
            ids.append(ProjectID);
            numbers.append(k);
            types.append(k % 3 ? QStringLiteral("BOREHOLE") : QStringLiteral("WELL"));
            invids.append(ProjectID + QStringLiteral("%1BOR000").arg(k, 4, 10, QLatin1Char('0')));
            options.append(k % 4);
            xs.append(3500000.0 + k * 1.25);
            ys.append(5700000.0 + k * 0.75);
            names.append(QStringLiteral("B %1").arg(k));
            stamps.append(QStringLiteral("20240131"));
            guids.append(ProjectGUID);
        }
        for (QVariantList* column : {&ids, &numbers, &types, &invids, &options, &xs, &ys, &names, &stamps, &guids})
            query.addBindValue(*column);
        if (!query.execBatch()) qFatal("the register rows could not be written");
        db.commit();
        return f;
    }();
    return *fixture;
}

void ProjectLOCRegistry_Load(benchmark::State& state) {
    TRegistryFixture& f = RegistryFixture();
    TQClass_ObjectRegistry& registry = *f.Database->ObjectRegistry();
    for (auto _ : state) {
        state.PauseTiming();
        registry.DeleteProject(ProjectGUID);
        state.ResumeTiming();
        f.Database->OBJECT_LoadProjectLOCRegistry(ProjectID);
    }
    state.counters["objects"] = double(registry.Searcher.at(ProjectGUID)->FProjectObjects.size());
}

void ProjectLOCRegistry_ReadTableContent(benchmark::State& state) {
    TRegistryFixture& f = RegistryFixture();
    TQDOBASDatabase& connection = f.Database->Connection();
    const TQDO_SQLClause condition = TQDOBASDatabase::SQL_GetProjectGUIDCondition(ProjectGUID);
    QString select;
    connection.QDO_CreateSimpleSelect(QStringLiteral("QUARVO_LOC_LOCREG"), false,
                                      QStringLiteral("LOCTYPE,INVID,OPT_PARAM,PHYSFILE,PRJ_ID,ProjectGUID"),
                                      condition.Text(), QString(), select);
    const TQDO_SQLClause statement = QDO_SQLText(select, condition.Values());
    int count = 0;
    for (auto _ : state) {
        auto table = CreateRoot<TQClass_Table>();
        count = connection.ReadTableContent(statement, *table, {TReadTableContentOption::rtcoo_ExpandStructure});
    }
    state.counters["rows"] = count;
}

// A database with the number of projects in LOCPRMGR and one object of each in LOC_LOCREG.
struct TProjectListFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
};

std::unique_ptr<TProjectListFixture> NewProjectListFixture(int AProjects) {
    auto f = std::make_unique<TProjectListFixture>();
    CreateSystemStructures();
    f->Database = CreateRoot<TQClass_Database>();
    f->Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("BENCH"));
    const QString file = f->Dir.path() + QStringLiteral("/projects.db");
    QFile(file).open(QIODevice::WriteOnly);
    f->Database->Connection().QDO_Open(QStringLiteral("DriverID=SQLite;Database=") + file, true);
    f->Database->PRJMAN_Prepare();
    f->Database->STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"),
                                            TDDLAction::tddl_CheckOrCreate,
                                            {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
    QSqlDatabase db = f->Database->Connection().QDO_SqlDatabase();
    db.transaction();
    QSqlQuery projects(db);
    projects.prepare(QStringLiteral("INSERT INTO LOCPRMGR (PRJ_ID,PRJ_NAME,PRJ_TYPE,PRJ_OPT,PRJ_USER,PRJ_DATE,"
                                    "PRJ_PATH,QUARVOGUID) VALUES (?,?,'P',0,'Ann','2024-01-31','BENCH',?)"));
    QSqlQuery objects(db);
    objects.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID,LOCID,LOCTYPE,INVID,ProjectGUID) "
                                   "VALUES (?,1,'BORE',?,?)"));
    QVariantList ids, names, guids, invids;
    for (int k = 0; k < AProjects; ++k) {
        const QString id = QStringLiteral("P%1").arg(k, 5, 10, QLatin1Char('0'));
        ids.append(id);
        names.append(QStringLiteral("Project %1").arg((k * 7919) % AProjects));
        guids.append(QStringLiteral("{GUID-%1}").arg(k));
        invids.append(id + QStringLiteral("0001BOR000"));
    }
    projects.addBindValue(ids);
    projects.addBindValue(names);
    projects.addBindValue(guids);
    objects.addBindValue(ids);
    objects.addBindValue(invids);
    objects.addBindValue(guids);
    if (!projects.execBatch() || !objects.execBatch()) qFatal("the project rows could not be written");
    db.commit();
    return f;
}

// The fixtures of the project-list benchmarks by number of projects. Freed by main while the application object
// still lives: closing their connections needs Qt's SQL drivers, which are gone by the time static objects are freed.
std::map<int, std::unique_ptr<TProjectListFixture>> ProjectListFixtures;

void ReadProjectList(benchmark::State& state, int AProjects) {
    std::unique_ptr<TProjectListFixture>& f = ProjectListFixtures[AProjects];
    if (!f) f = NewProjectListFixture(AProjects);
    auto list = CreateRoot<TQClass_ProjectList>();
    for (auto _ : state) f->Database->PRJMAN_ReadProjectList(*list, true, true);
    state.counters["projects"] = list->Count();
}

void ProjectList_500(benchmark::State& state) {
    ReadProjectList(state, 500);
}

void ProjectList_5000(benchmark::State& state) {
    ReadProjectList(state, 5000);
}

BENCHMARK(ProjectList_500)->Name("ProjectList/500")->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectList_5000)->Name("ProjectList/5000")->Unit(benchmark::kMillisecond);

BENCHMARK(ProjectLOCRegistry_ReadTableContent)
    ->Name("ProjectLOCRegistry/ReadTableContent")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectLOCRegistry_Load)
    ->Name("ProjectLOCRegistry/OBJECT_LoadProjectLOCRegistry")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result = bench::RunWithRatios(argc, argv,
                                            {{"ProjectLOCRegistry/OBJECT_LoadProjectLOCRegistry",
                                              "ProjectLOCRegistry/ReadTableContent", "ReadTableContent"},
                                             {"ProjectList/5000", "ProjectList/500", "500 projects"}});
    ProjectListFixtures.clear();
    return result;
}
