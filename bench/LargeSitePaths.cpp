// What a user waits for on a site database of a real archive's size, each against a plain reference in the same run:
// the making of the large site by the program's own classes against plain INSERTs of the same rows; opening the
// site database in the main window's tree and expanding a project's "Borehole" node against a QSqlQuery of the same
// names into a QStandardItemModel. A tenth of the full size by default; QUARVO_BENCH_LARGE=1 (./dev bench --large)
// makes the full size. Each benchmark gives the peak resident size of the process after it (getrusage; the peak of
// the run so far, so the first path that needs more memory is the one that raises it).
#include "BenchRatios.h"
#include "LargeSite.h"

#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "runtime/text/TQClass_StringResources.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOBASDatabase.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "definitions/TQClass_QQWhere.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace quarvo::bench {
namespace {

TLargeSiteSize BenchSize() {
    return qEnvironmentVariableIntValue("QUARVO_BENCH_LARGE") == 1 ? TLargeSiteSize::Full() : TLargeSiteSize::Tenth();
}

// The program's system library, written and loaded once for the run as the first start does.
void LoadProgramLibrary() {
    static bool loaded = false;
    if (loaded) return;
    const QString folder = DefaultProgramDataFolder();
    QDir().mkpath(folder);
    InitQuarvoConfig({QStringLiteral("-af") + folder});
    CreateFirstStartInstallation(folder, QStringLiteral(":/syslib"));
    CreateGlobalRoots();
    LoadSystemLibrary(false);
    loaded = true;
}

// The peak resident size of the process so far in MB.
double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_GenerateLargeSite(benchmark::State& state) {
    LoadProgramLibrary();
    const TLargeSiteSize size = BenchSize();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        auto database = GenerateLargeSiteFile(dir.filePath(QStringLiteral("LargeSite.sqlite")), size);
        state.PauseTiming();
        database->QuarvoClose();
        database.reset();
        state.ResumeTiming();
    }
    state.counters["boreholes"] = size.Boreholes();
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_PlainInsertsOfTheSameRows(benchmark::State& state) {
    const TLargeSiteSize size = BenchSize();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        WriteLargeSitePlainInserts(dir.filePath(QStringLiteral("plain.db")), size);
    }
    state.counters["boreholes"] = size.Boreholes();
    state.counters["peakMB"] = PeakResidentMB();
}

// The large site made once for the paths that read it: the SQLite file Site.db in a program folder whose CONFIG
// lists it as the database "Site". Null when it could not be made (the reason is printed).
struct TLargeSiteFolder {
    QTemporaryDir Folder;
    QString File;
    QString FirstProject;
    QString Registry;   // the object registry's table name in the file
    QString Layers;     // the layer table's name in the file
    QString FirstProjectGUID;   // the register rows of a project are those of its GUID, under each of its ids
    int BoreholesPerProject = 0;
    std::unique_ptr<TQClass_Database> Database;   // the site open through the program's classes
};

TLargeSiteFolder* LargeSiteFolder() {
    static TLargeSiteFolder* site = []() -> TLargeSiteFolder* {
        auto f = std::make_unique<TLargeSiteFolder>();
        try {
            LoadProgramLibrary();
            const TLargeSiteSize size = BenchSize();
            QDir(f->Folder.path()).mkpath(QStringLiteral("CONFIG"));
            f->File = f->Folder.filePath(QStringLiteral("Site.db"));
            auto database = GenerateLargeSiteFile(f->File, size);
            f->Registry = database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
            f->Layers = database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_QVBLAYER"));
            f->FirstProjectGUID = database->GetProjectGUID(LargeSiteProjectID(0));
            f->Database = std::move(database);
            auto settings = CreateRoot<TQClass_DatabaseSettings>();
            settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                          QStringLiteral("DriverID=SQLite;Database=") + f->File);
            settings->SaveQuarvoClassToFile(f->Folder.filePath(QStringLiteral("CONFIG/Site.CON")));
            f->FirstProject = LargeSiteProjectID(0);
            f->BoreholesPerProject = size.BoreholesPerProject;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "large site: %s\n", e.what());
            return nullptr;
        }
        return f.release();
    }();
    return site;
}

// Opens the database "Site" in the tree of AWindow and expands its first project's "Borehole" node; returns the
// number of object nodes below it (-1 when a node on the way is missing).
int ExpandBoreholeNode(TQuarvoOM& AWindow, const QString& AProject) {
    TQOMDB_Databases& root = *AWindow.DatabaseRoot();
    root.TreeViewUI_ExpandNode(false);
    TQOMDB_Database* site = root.FindDatabaseByName(QStringLiteral("Site"));
    if (!site) return -1;
    site->TreeViewUI_ExpandNode(false);
    TQOMDB_Project* project = site->SearchProjektKnoten(AProject);
    if (!project) return -1;
    project->TreeViewUI_ExpandNode(false);
    auto* objects = dynamic_cast<TQOMDB_Objects*>(project->GetLocationsNode());
    if (!objects) return -1;
    objects->TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery* boreholes = objects->GetDescLocQuery(QStringLiteral("QVBORE"));
    if (!boreholes) return -1;
    boreholes->TreeViewUI_ExpandNode(false);
    return int(boreholes->Count());
}

// Each round a new main window over the program folder of the large site (made outside the time), and the time of
// opening the database and expanding the "Borehole" node of the first project.
void BM_OpenDatabaseExpandBoreholes(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + site->Folder.path()});
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
        state.ResumeTiming();
        const int nodes = ExpandBoreholeNode(*window, site->FirstProject);
        state.PauseTiming();
        if (nodes != site->BoreholesPerProject) {
            state.SkipWithError(("the Borehole node holds " + std::to_string(nodes) + " nodes").c_str());
            return;
        }
        window.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = site->BoreholesPerProject;
    state.counters["peakMB"] = PeakResidentMB();
}

// The soil code of the layer condition: a layer of clay anywhere in the borehole.
const QString ConditionSoil = QStringLiteral("CL");

// The object query over every project: the objects of the register with a layer of the soil ConditionSoil, the
// layer table joined by the object's number and project as the query editor joins an object table.
std::unique_ptr<TQClass_QQQuery> LayerConditionQuery(const TLargeSiteFolder& ASite) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(ASite.Registry, QString(), QString(), true);
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    single.Tables()->AddTable(ASite.Layers);
    single.TemplateDef()->TemplateJoin()->SetFrom(
        QStringLiteral("%1 INNER JOIN %2 ON (%1.LOCID = %2.LOCID) AND (%1.PRJ_ID = %2.PRJ_ID)").arg(ASite.Registry, ASite.Layers));
    single.Where()->AddOr()->AddAnd(ASite.Layers + QStringLiteral(".SOILNAME"),
                                    TQClass_QQAnd::TextCondition(QStringLiteral("="), ConditionSoil), true);
    return query;
}

// The object query run by the object-manager engine into its result objects; the objects found are those of the
// plain statement's distinct (project, number) pairs.
void BM_ObjectQueryLayerCondition(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    auto query = LayerConditionQuery(*site);
    QSqlQuery check(site->Database->Connection().QDO_SqlDatabase());
    check.prepare(QStringLiteral("SELECT COUNT(DISTINCT R.PRJ_ID || '/' || R.LOCID) FROM %1 R JOIN %2 L ON L.PRJ_ID = "
                                 "R.PRJ_ID AND L.LOCID = R.LOCID WHERE L.SOILNAME = ?")
                      .arg(site->Registry, site->Layers));
    check.addBindValue(ConditionSoil);
    if (!check.exec() || !check.next()) {
        state.SkipWithError(check.lastError().text().toStdString().c_str());
        return;
    }
    const int expected = check.value(0).toInt();
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    for (auto _ : state) {
        query->Executed = false;
        try {
            engine->ExecuteQOMQuery(*site->Database, *query, nullptr, {}, QString(), {});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (query->RecCnt != expected) {
            state.SkipWithError(("the query found " + std::to_string(query->RecCnt) + " objects instead of " +
                                 std::to_string(expected)).c_str());
            return;
        }
    }
    state.counters["objects"] = expected;
    state.counters["peakMB"] = PeakResidentMB();
}

// The reference: the statement the engine runs for the query, its values bound, read with a plain forward QSqlQuery, every column of every row taken as a value.
void BM_PlainLayerConditionSQL(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    auto query = LayerConditionQuery(*site);
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    TQDO_SQLClause statement;
    try {
        query->FirstSingleQuery()->Where()->CheckFinalConditions();   // as the engine does before it builds
        statement = engine->GetExecuteStatement(*site->Database, *query->FirstSingleQuery(), QString(),
                                                TQQ_QueryResultType::qqqrt_loc, {TQQ_QueryBuildSQLOption::qbusqlo_Execute});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery plain(site->Database->Connection().QDO_SqlDatabase());
        plain.setForwardOnly(true);
        plain.prepare(statement.Text());
        for (int v = 0; v < statement.Values().size(); ++v) plain.bindValue(v, statement.Values().at(v));
        if (!plain.exec()) {
            state.SkipWithError(plain.lastError().text().toStdString().c_str());
            return;
        }
        QVariantList values;
        rows = 0;
        const int columns = plain.record().count();
        while (plain.next()) {
            ++rows;
            for (int c = 0; c < columns; ++c) values << plain.value(c);
        }
        benchmark::DoNotOptimize(values.size());
    }
    state.counters["rows"] = rows;
    state.counters["peakMB"] = PeakResidentMB();
}

// The reference: the database opened by QSqlDatabase, the same names read by a QSqlQuery into a QStandardItemModel.
void BM_QueryBoreholeNamesIntoModel(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    const QString connection = QStringLiteral("largesite-names");
    int rows = 0;
    for (auto _ : state) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(site->File);
            db.open();
            QStandardItemModel model;
            QStandardItem* parent = new QStandardItem(QStringLiteral("Borehole"));
            model.appendRow(parent);
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT LONGNAME FROM %1 WHERE ProjectGUID = ? AND LOCTYPE = ? ORDER BY PRJ_ID, LOCID")
                              .arg(site->Registry));
            query.addBindValue(site->FirstProjectGUID);
            query.addBindValue(QStringLiteral("QVBORE"));
            if (!query.exec()) {
                state.SkipWithError(query.lastError().text().toStdString().c_str());
                return;
            }
            QList<QStandardItem*> items;
            while (query.next()) items << new QStandardItem(query.value(0).toString());
            parent->appendRows(items);
            rows = parent->rowCount();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    if (rows != site->BoreholesPerProject)
        state.SkipWithError(("the reference read " + std::to_string(rows) + " names").c_str());
    state.counters["nodes"] = rows;
    state.counters["peakMB"] = PeakResidentMB();
}

BENCHMARK(BM_GenerateLargeSite)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlainInsertsOfTheSameRows)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_OpenDatabaseExpandBoreholes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_QueryBoreholeNamesIntoModel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ObjectQueryLayerCondition)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainLayerConditionSQL)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
} // namespace quarvo::bench

int main(int argc, char** argv) {
    using namespace quarvo;
    using namespace quarvo::bench;
    QTemporaryDir home;
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, dir.toLocal8Bit());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterAllClassIds();
    LoadStringResources();
    std::printf("large site: %d boreholes in %d projects, %d wells of %d readings\n", BenchSize().Boreholes(),
                BenchSize().Projects, BenchSize().Wells(), BenchSize().ReadingsPerWell);
    return RunWithRatios(argc, argv,
                         {{"BM_GenerateLargeSite/iterations:1/real_time", "BM_PlainInsertsOfTheSameRows/iterations:1/real_time",
                           "plain INSERTs of the same rows"},
                          {"BM_OpenDatabaseExpandBoreholes/iterations:5/real_time",
                           "BM_QueryBoreholeNamesIntoModel/iterations:5/real_time",
                           "a QSqlQuery of the same names into a QStandardItemModel"},
                          {"BM_ObjectQueryLayerCondition/iterations:5/real_time",
                           "BM_PlainLayerConditionSQL/iterations:5/real_time", "the plain SQL of its result"}});
}
