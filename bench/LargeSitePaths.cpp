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
    int BoreholesPerProject = 0;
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
            database->QuarvoClose();
            database.reset();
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
            query.prepare(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = ? AND LOCTYPE = ? ORDER BY LOCID")
                              .arg(site->Registry));
            query.addBindValue(site->FirstProject);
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
                           "a QSqlQuery of the same names into a QStandardItemModel"}});
}
