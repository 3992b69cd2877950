// What a user waits for on a site database of a real archive's size, each against a plain reference in the same run:
// the making of the large site by the program's own classes against plain INSERTs of the same rows (on SQLite, and
// on the PostgreSQL server of QUARVO_TEST_PG when it is given, in a schema of its own removed afterwards); opening
// the site database in the main window's tree and expanding a project's "Borehole" node against a QSqlQuery of the
// same names into a QStandardItemModel, once without and once until the tree's first screen is painted; an object
// query with a layer condition against its plain SQL; a borehole opened in the object data editor on its layers,
// and the next one in the open editor, against a QSqlQuery of the same rows; the borehole-log page, the time lines
// of a well and of many wells and the cross-section through 50 boreholes in the graphics window against plain
// QPainter drawing; the stored map of all boreholes at full extent and zoomed to a square kilometre against OGR
// reading the same points with a spatial filter and QPainter points; and a layer query's classification over the
// boreholes of a project against parsing each layer text once.
// A tenth of the full size by default; QUARVO_BENCH_LARGE=1 (./dev bench --large) makes the full size. Each
// benchmark gives the peak resident size of the process after it (getrusage; the peak of the run so far, so the
// first path that needs more memory is the one that raises it). At the end a table of the paths: times, ratios,
// peak sizes and, once both sizes have run (their figures are kept in bench-large-figures-*.tsv beside the build),
// the growth exponents from the tenth to the full size.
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
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Project.h"
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "config/TQClass_ProjectParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawLog.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "tables/TQClass_Table.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "map/MapDemoLayouts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "queries/layerqueries/SV_QLQResults.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"
#include "queries/methods/ProjectLayerClassification.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <sys/resource.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>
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

// A size line of /proc/self/status ("VmHWM", "VmRSS") in MB; 0 where the system has none.
double StatusMB(const QByteArray& AField) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(AField + ':'))
            return line.mid(AField.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;   // kB
    return 0.0;
}

// The peak resident size in MB since the last ResetPeakResident (the reporter resets it after each benchmark, so
// that a path's figure is its own peak, not the largest of the paths before it).
double PeakResidentMB() {
    if (const double peak = StatusMB(QByteArrayLiteral("VmHWM")); peak > 0) return peak;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void ResetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The resident size of the program with its library loaded and no site open, measured before the first benchmark.
double& EmptyProgramMB() {
    static double empty = 0.0;
    return empty;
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

// The site once made; RemoveLargeSiteFolder takes it away at the end of the run.
std::unique_ptr<TLargeSiteFolder>& LargeSiteFolderStore() {
    static auto* store = new std::unique_ptr<TLargeSiteFolder>;
    return *store;
}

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
        LargeSiteFolderStore() = std::move(f);
        return LargeSiteFolderStore().get();
    }();
    return site;
}

// Closes the site's database and removes its folder: left behind, every run at the full size left its site of some
// 130 MB in the temporary folder.
void RemoveLargeSiteFolder() {
    std::unique_ptr<TLargeSiteFolder>& site = LargeSiteFolderStore();
    if (!site) return;
    if (site->Database) {
        site->Database->QuarvoClose();
        site->Database.reset();
    }
    site.reset();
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

// The size of the reference's tree view: that of the main window's database tree as it starts.
constexpr QSize TreeScreenSize(300, 700);

// The rows the tree view shows on its screen whose text starts with APrefix.
int ShownRows(const QTreeView& ATree, const QString& APrefix) {
    int rows = 0;
    const int height = ATree.viewport()->height();
    for (QModelIndex i = ATree.indexAt(QPoint(ATree.viewport()->width() / 2, 1));
         i.isValid() && ATree.visualRect(i).top() < height; i = ATree.indexBelow(i))
        rows += i.data().toString().startsWith(APrefix);
    return rows;
}

// The reference: the database opened by QSqlDatabase, the same names read by a QSqlQuery into a QStandardItemModel;
// with AShowTree the model is shown in a QTreeView of the main window's tree's size, its "Borehole" row expanded and
// its first screen painted, and the view shows borehole names.
void NamesIntoModel(benchmark::State& state, bool AShowTree) {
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
            if (AShowTree) {
                QTreeView view;
                view.setHeaderHidden(true);
                view.resize(TreeScreenSize);
                view.setModel(&model);
                view.show();
                view.expand(parent->index());
                view.viewport()->repaint();
                state.PauseTiming();
                if (ShownRows(view, QStringLiteral("BH 1-")) == 0) {
                    state.SkipWithError("the reference's tree shows no borehole");
                    return;
                }
                state.ResumeTiming();
            }
        }
        QSqlDatabase::removeDatabase(connection);
    }
    if (rows != site->BoreholesPerProject)
        state.SkipWithError(("the reference read " + std::to_string(rows) + " names").c_str());
    state.counters["nodes"] = rows;
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_QueryBoreholeNamesIntoModel(benchmark::State& state) { NamesIntoModel(state, false); }
void BM_NamesIntoModelFirstScreen(benchmark::State& state) { NamesIntoModel(state, true); }

// The dialogs that came up during the run (their texts), answered with OK: a path that meets a question tells it.
QStringList& ShownDialogs() {
    static QStringList shown;
    return shown;
}

// A main window over the program folder of the large site, shown and started. Throws when the start fails.
std::unique_ptr<TQuarvoOM> StartedWindow(const TLargeSiteFolder& ASite) {
    const QStringList arguments{QStringLiteral("-af") + ASite.Folder.path()};
    // the program folder completed by a first-start installation once, as a user's program folder is
    if (!QFileInfo::exists(ASite.Folder.filePath(QStringLiteral("QUARVO.INI")))) {
        InitQuarvoConfig(arguments);
        CreateFirstStartInstallation(ASite.Folder.path() + QLatin1Char('/'), QStringLiteral(":/syslib"));
        DoneQuarvoConfig();
    }
    auto window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + ASite.Folder.path()});
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    window->show();
    QElapsedTimer timer;
    timer.start();
    while (!window->FinalInitDone() && window->LastStartError().isEmpty() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window->FinalInitDone())
        throw std::runtime_error("the main window did not start: " + window->LastStartError().toStdString() + "; " +
                                 ShownDialogs().join(QLatin1Char('/')).toStdString());
    return window;
}

// A started main window (StartedWindow), its tree open down to the "Borehole" node of the first project. Throws
// when the start or a node on the way fails.
std::unique_ptr<TQuarvoOM> StartedWindowOnBoreholes(const TLargeSiteFolder& ASite, TQOMDB_ObjectQuery*& ABoreholes) {
    std::unique_ptr<TQuarvoOM> window = StartedWindow(ASite);
    if (ExpandBoreholeNode(*window, ASite.FirstProject) != ASite.BoreholesPerProject)
        throw std::runtime_error("the Borehole node does not hold the project's boreholes");
    auto* objects = dynamic_cast<TQOMDB_Objects*>(
        window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"))->SearchProjektKnoten(ASite.FirstProject)->GetLocationsNode());
    ABoreholes = objects ? objects->GetDescLocQuery(QStringLiteral("QVBORE")) : nullptr;
    if (!ABoreholes) throw std::runtime_error("no Borehole node");
    return window;
}

// The borehole of the first project that round ARound opens: spread over the project so that no round reads what
// the one before it read.
int EditorBorehole(const TLargeSiteFolder& ASite, int ARound) { return (ARound * 211 + 17) % ASite.BoreholesPerProject; }

TBAS_EDITOR* ObjectDataEditor() {
    return qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
}

// Selects the node of borehole ANumber (from 0) and shows its layers in the object data editor: the editor is
// started there when it is closed (as the node's command does), else it follows the selection. Returns what is
// wrong with what the editor shows (the object's name and its layer rows against the generated borehole), empty
// when it is right.
std::string ShowBoreholeLayers(TQuarvoOM& AWindow, TQOMDB_ObjectQuery& ABoreholes, const TLargeSiteFolder& ASite,
                               int ANumber) {
    TQOMDB_Object* node = ABoreholes.GetLocationNode(ASite.FirstProject, ANumber + 1);
    if (!node) return "no node of borehole " + std::to_string(ANumber + 1);
    node->TreeViewUI_SelectNode();
    TBAS_EDITOR* editor = ObjectDataEditor();
    if (!editor) {
        AWindow.QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
        editor = ObjectDataEditor();
        if (!editor) return "the object data editor did not open";
    }
    QCoreApplication::processEvents();
    // the layer kind, then the layers themselves: another object starts on the title data of its layers
    if (editor->CurrentEditorType() != TObjectEditorType::Layer_Editor)
        editor->ChangeEditorType(TObjectEditorType::Layer_Editor);
    editor->Action_LayerTitleData(false);
    const TLargeSiteBorehole hole = LargeSiteBorehole(BenchSize(), 0, ANumber);
    TQClass_QuarvoEditObject* object = editor->QuarvoObject();
    if (!object) return "the editor holds no object; " + ShownDialogs().join(QLatin1Char('/')).toStdString();
    if (object->GENDATA_GetLongName() != hole.Name)
        return "the editor shows " + object->GENDATA_GetLongName().toStdString() + " instead of " + hole.Name.toStdString();
    if (editor->ReadyEditorType() != TObjectEditorType::Layer_Editor || !editor->MaskEditor())
        return "the layers are not shown; " + ShownDialogs().join(QLatin1Char('/')).toStdString();
    const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("QVBLAYER"));
    if (!layers || layers->RecordCount() != int(hole.Layers.size()))
        return "the editor holds " + std::to_string(layers ? layers->RecordCount() : -1) + " layers instead of " +
               std::to_string(hole.Layers.size());
    return {};
}

// A user opens a borehole in the object data editor and looks at its layers, each round another borehole's node:
// with AOpenEachRound the editor is started on the node and switched to the layers, and closed again outside the
// time; else the editor, open on the layers from the start, follows the selection. The main window, its tree open
// down to the "Borehole" node, is made once.
void ObjectDataEditorPath(benchmark::State& state, bool AOpenEachRound) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    TQOMDB_ObjectQuery* boreholes = nullptr;
    std::unique_ptr<TQuarvoOM> window;
    try {
        window = StartedWindowOnBoreholes(*site, boreholes);
        if (!AOpenEachRound)
            if (const std::string wrong = ShowBoreholeLayers(*window, *boreholes, *site, 0); !wrong.empty())
                throw std::runtime_error(wrong);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const auto closeEditor = [] {
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    int round = 0;
    for (auto _ : state) {
        const std::string wrong = ShowBoreholeLayers(*window, *boreholes, *site, EditorBorehole(*site, round++));
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
        if (!AOpenEachRound) continue;
        state.PauseTiming();
        closeEditor();
        state.ResumeTiming();
    }
    closeEditor();
    window.reset();
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_OpenBoreholeInObjectDataEditor(benchmark::State& state) { ObjectDataEditorPath(state, true); }
void BM_NextBoreholeInOpenEditor(benchmark::State& state) { ObjectDataEditorPath(state, false); }

// The reference: the rows the editor shows, read by QSqlQuery on the open database: the register row, the general
// data and the layers of the same borehole, every column taken as a value; the layer count checked.
void BM_QueryBoreholeRows(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    auto& connection = site->Database->Connection();
    QSqlDatabase db = connection.QDO_SqlDatabase();
    const QString head = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_QVBHEAD"));
    int round = 0;
    for (auto _ : state) {
        const int number = EditorBorehole(*site, round++);
        QVariantList values;
        int layers = 0;
        const auto read = [&](const QString& ATable, const QString& AOrder) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT * FROM %1 WHERE PRJ_ID = ? AND LOCID = ?%2").arg(ATable, AOrder));
            query.addBindValue(site->FirstProject);
            query.addBindValue(number + 1);
            if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
            int rows = 0;
            const int columns = query.record().count();
            while (query.next()) {
                ++rows;
                for (int c = 0; c < columns; ++c) values << query.value(c);
            }
            return rows;
        };
        try {
            read(site->Registry, QString());
            read(head, QString());
            layers = read(site->Layers, QStringLiteral(" ORDER BY DEPTH"));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        benchmark::DoNotOptimize(values.size());
        state.PauseTiming();
        const size_t expected = LargeSiteBorehole(BenchSize(), 0, number).Layers.size();
        if (layers != int(expected)) {
            state.SkipWithError(("the reference read " + std::to_string(layers) + " layers instead of " +
                                 std::to_string(expected)).c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["peakMB"] = PeakResidentMB();
}

// The graphics window of AWindow opened with the layout list of the file name AFileName from the graphic history, its
// first layout on the node selected in the tree, zoomed to the page. Throws when a step fails.
TGRF_MAIN& OpenLayoutList(TQuarvoOM& AWindow, const char* AFileName) {
    AWindow.TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    if (!graphic) throw std::runtime_error("the graphics window did not open");
    int entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && entry == 0; ++i)
        if (QFileInfo(QuarvoConfig->GraphicHistoryList[i]).fileName() == QLatin1String(AFileName)) entry = i + 1;
    if (entry == 0) {
        QStringList history;
        for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count(); ++i) history << QuarvoConfig->GraphicHistoryList[i];
        throw std::runtime_error(("the layout list is not in the graphic history: " + history.join(QLatin1Char(',')))
                                     .toStdString());
    }
    graphic->LoadFileFromHistory(entry);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    if (!page || !page->GRFWin->IsLayoutListPage()) throw std::runtime_error("the layout list did not open into a page");
    page->GRFWin->ZoomToPage();
    return *graphic;
}

// Every element of that kind in the page's document.
template <class T> std::vector<T*> PageElements(TGRF_Page& APage) {
    std::vector<T*> found;
    TAllElementsEnumerator all(APage.Graphic()->GraphicObjects());
    while (all.MoveNext())
        if (auto* element = dynamic_cast<T*>(all.GetCurrent())) found.push_back(element);
    return found;
}

// The element of that kind in the page's document that the enumeration meets last; none without one.
template <class T> T* PageElement(TGRF_Page& APage) {
    const std::vector<T*> all = PageElements<T>(APage);
    return all.empty() ? nullptr : all.back();
}

// The graphics window's page taken over by borehole ANumber (from 0) of the first project, as a user has it: the
// node selected in the tree, which the layout-list pages follow, then drawn anew into the window.
TGRF_Page& ShowPageOn(TGRF_MAIN& AGraphic, TQOMDB_ObjectQuery& ABoreholes, const TLargeSiteFolder& ASite, int ANumber) {
    TQOMDB_Object* node = ABoreholes.GetLocationNode(ASite.FirstProject, ANumber + 1);
    if (!node) throw std::runtime_error("no node of borehole " + std::to_string(ANumber + 1));
    node->TreeViewUI_SelectNode();
    TGRF_Page* page = AGraphic.GetActGRFPage();
    if (!page) throw std::runtime_error("the graphics window has no page");
    page->GRFWin->FullScreenRedraw();
    page->GRFWin->viewport()->repaint();
    return *page;
}

// A main window with the graphics window open on the layout list, or the reason it could not be made.
struct TGraphicsSession {
    std::unique_ptr<TQuarvoOM> Window;
    TQOMDB_ObjectQuery* Boreholes = nullptr;
    TGRF_MAIN* Graphic = nullptr;
    void Close() {
        if (!Window) return;
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Window.reset();
    }
    ~TGraphicsSession() { Close(); }
};

std::string StartGraphicsSession(TGraphicsSession& ASession, const TLargeSiteFolder& ASite, int AFirstNumber,
                                 const char* AFileName, bool (*AWrite)(const QString&)) {
    try {
        // the list beside the site and at the top of the graphic history, which the window reads at its start
        AWrite(ASite.Folder.path());
        AddDemoFileToGraphicHistory(QDir(ASite.Folder.path()).filePath(QLatin1String(AFileName)), true);
        ASession.Window = StartedWindowOnBoreholes(ASite, ASession.Boreholes);
        TQOMDB_Object* node = ASession.Boreholes->GetLocationNode(ASite.FirstProject, AFirstNumber + 1);
        if (!node) return "no node of the first borehole";
        node->TreeViewUI_SelectNode();
        ASession.Graphic = &OpenLayoutList(*ASession.Window, AFileName);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The boreholes of the first project with the most layers (12), whose log pages are drawn.
std::vector<int> FullBoreholes(const TLargeSiteFolder& ASite) {
    std::vector<int> numbers;
    for (int n = 0; n < ASite.BoreholesPerProject && numbers.size() < 16; ++n)
        if (LargeSiteBorehole(BenchSize(), 0, n).Layers.size() == 12) numbers.push_back(n);
    return numbers;
}

// The graphics window open on the layout list AFileName (written beside the site by AWrite), each round its page
// taken over by the borehole ANumber(round) of the first project and drawn; ACheck says what is wrong with the page
// (empty when it is right) and gives the count of the counter ACounter.
void GraphicsPagePath(benchmark::State& state, const char* AFileName, bool (*AWrite)(const QString&),
                      const std::function<int(int)>& ANumber,
                      const std::function<std::string(TGRF_Page&, int, int&)>& ACheck, const char* ACounter) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    TGraphicsSession session;
    if (const std::string wrong = StartGraphicsSession(session, *site, ANumber(0), AFileName, AWrite); !wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    int round = 0;
    int count = 0;
    for (auto _ : state) {
        const int number = ANumber(round++);
        try {
            TGRF_Page& page = ShowPageOn(*session.Graphic, *session.Boreholes, *site, number);
            state.PauseTiming();
            if (const std::string wrong = ACheck(page, number, count); !wrong.empty()) {
                state.SkipWithError((wrong + "; " + ShownDialogs().join(QLatin1Char('/')).toStdString()).c_str());
                break;
            }
            state.ResumeTiming();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    state.counters[ACounter] = count;
    state.counters["peakMB"] = PeakResidentMB();
}

// The object named on the element's frame, for the message of a wrong page.
std::string FrameObjectName(TQClass_GraphicElementar* AElement) {
    return AElement ? AElement->DATA_GetFrameObjectNameHint(0).toStdString() : std::string("no element");
}

// A user looks at the log of a borehole of 12 layers: the demo's borehole-log layout (log column, depth scale,
// samples and groundwater) in the open graphics window, taken over by another borehole each round and drawn.
void BM_DrawBoreholeLogPage(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    const std::vector<int> holes = site ? FullBoreholes(*site) : std::vector<int>{};
    if (holes.empty()) {
        state.SkipWithError("no borehole of 12 layers");
        return;
    }
    GraphicsPagePath(
        state, DemoLayoutListFileName, &WriteDemoLayoutList, [&](int ARound) { return holes[size_t(ARound) % holes.size()]; },
        [](TGRF_Page& APage, int ANumber, int& ALayers) -> std::string {
            auto* log = PageElement<TQClass_DrawLog>(APage);
            ALayers = log ? log->PictCount() : -1;
            const QString name = LargeSiteBorehole(BenchSize(), 0, ANumber).Name;
            if (log && log->CalcOK && ALayers == 12 && !APage.GRFWin->BackBuffer().isNull() &&
                log->DATA_GetFrameObjectNameHint(0).endsWith(name))
                return {};
            return "the log page shows " + std::to_string(ALayers) + " layers of " + FrameObjectName(log) +
                   " instead of 12 of " + name.toStdString();
        },
        "layers");
}

// The size of the pictures of the plain references: the graphics window's page as a user sees it.
constexpr QSize PlainPageSize(1200, 1600);

// The reference: the layer rows of the same borehole read by QSqlQuery and drawn by plain QPainter calls on a page
// of that size: per layer a rectangle with a pattern fill and its soil, colour and moisture as a text, a depth
// scale with a tick every half metre and a label every metre, and the groundwater triangle with its line.
void BM_PlainLogPageDrawing(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    const std::vector<int> holes = FullBoreholes(*site);
    if (holes.empty()) {
        state.SkipWithError("no borehole of 12 layers");
        return;
    }
    QImage image(PlainPageSize, QImage::Format_ARGB32_Premultiplied);
    static constexpr Qt::BrushStyle Fills[] = {Qt::Dense4Pattern, Qt::Dense6Pattern, Qt::HorPattern, Qt::BDiagPattern,
                                               Qt::CrossPattern, Qt::DiagCrossPattern, Qt::FDiagPattern};
    size_t round = 0;
    int layers = 0;
    for (auto _ : state) {
        const int number = holes[round++ % holes.size()];
        QSqlQuery query(site->Database->Connection().QDO_SqlDatabase());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT DEPTH, SOILNAME, COLOUR, MOISTURE FROM %1 WHERE PRJ_ID = ? AND LOCID = ? "
                                     "ORDER BY DEPTH").arg(site->Layers));
        query.addBindValue(site->FirstProject);
        query.addBindValue(number + 1);
        if (!query.exec()) {
            state.SkipWithError(query.lastError().text().toStdString().c_str());
            break;
        }
        image.fill(Qt::white);
        QPainter painter(&image);
        const double scale = 40;   // pixels per metre
        const double top = 150, left = 300, width = 160;
        double above = 0;
        layers = 0;
        while (query.next()) {
            const double depth = query.value(0).toDouble();
            const QRectF rect(left, top + above * scale, width, (depth - above) * scale);
            painter.setPen(Qt::black);
            painter.setBrush(QBrush(QColor(160, 120, 60), Fills[layers % 7]));
            painter.drawRect(rect);
            painter.drawText(QRectF(left + width + 20, rect.top(), 500, rect.height()), Qt::AlignVCenter,
                             query.value(1).toString() + QStringLiteral(", ") + query.value(2).toString() +
                                 QStringLiteral(", ") + query.value(3).toString());
            above = depth;
            ++layers;
        }
        for (int tick = 0; tick <= int(above * 2); ++tick) {
            const double y = top + tick * scale / 2;
            painter.drawLine(QPointF(left - (tick % 2 ? 10 : 20), y), QPointF(left, y));
            if (tick % 2 == 0) painter.drawText(QPointF(left - 60, y + 5), QString::number(tick / 2) + QStringLiteral(" m"));
        }
        const double water = top + 2.5 * scale;
        painter.setBrush(Qt::blue);
        painter.drawPolygon(QPolygonF{{left + width + 5, water}, {left + width + 15, water - 12}, {left + width - 5, water - 12}});
        painter.drawLine(QPointF(left, water), QPointF(left + width + 30, water));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        if (layers != 12) {
            state.SkipWithError(("the reference drew " + std::to_string(layers) + " layers").c_str());
            break;
        }
    }
    state.counters["layers"] = layers;
    state.counters["peakMB"] = PeakResidentMB();
}

// The wells of the first project whose time lines are drawn, in turn.
int TimeLineWell(const TLargeSiteFolder& ASite, int ARound) {
    const int wells = BenchSize().WellsPerProject;
    return (ARound * 3) % std::min(wells, ASite.BoreholesPerProject);
}

// A user looks at the water levels of a well: the demo's time-line layout (the depths to water of the object's
// first well screen with a linear trend) in the open graphics window, taken over by another well each round and
// drawn; the chart's series holds the well's 200 readings.
void BM_DrawWellTimeLine(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    GraphicsPagePath(
        state, DemoChartListFileName, &WriteDemoChartList, [&](int ARound) { return TimeLineWell(*site, ARound); },
        [](TGRF_Page& APage, int ANumber, int& APoints) -> std::string {
            auto* chart = PageElement<TQClass_DrawQDChart>(APage);
            TQClass_QDTimeLineSerie* level =
                chart ? chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0) : nullptr;
            APoints = level ? level->Pictures()->RecordCount() : -1;
            // every well has the same readings: the object's name tells that the page took the well over
            if (APoints == BenchSize().ReadingsPerWell && !APage.GRFWin->BackBuffer().isNull() &&
                chart->DATA_GetFrameObjectNameHint(0).endsWith(LargeSiteBorehole(BenchSize(), 0, ANumber).Name))
                return {};
            return "the time line shows " + std::to_string(APoints) + " readings of " + FrameObjectName(chart);
        },
        "points");
}

// The reference: the same 200 readings as a plain QPainter polyline with its least-squares trend line in a chart
// rectangle of a page of the graphics window's size.
void BM_PlainTimeLinePolyline(benchmark::State& state) {
    const TLargeSiteSize size = BenchSize();
    const auto readings = LargeSiteReadings(size, LargeSiteBorehole(size, 0, 0));
    QImage image(PlainPageSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF chart(150, 200, 900, 600);
    int points = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const double first = double(readings.front().first.toJulianDay());
        const double span = double(readings.back().first.toJulianDay()) - first;
        QPolygonF line;
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& [date, depth] : readings) {
            const double x = (double(date.toJulianDay()) - first) / span;
            line << QPointF(chart.left() + x * chart.width(), chart.top() + depth / 4.0 * chart.height());
            sx += x, sy += depth, sxx += x * x, sxy += x * depth;
        }
        const double n = double(readings.size());
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double offset = (sy - slope * sx) / n;
        painter.drawRect(chart);
        painter.setPen(QPen(Qt::blue, 2));
        painter.drawPolyline(line);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(QPointF(chart.left(), chart.top() + offset / 4.0 * chart.height()),
                         QPointF(chart.right(), chart.top() + (offset + slope) / 4.0 * chart.height()));
        painter.end();
        points = int(line.size());
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = points;
    state.counters["peakMB"] = PeakResidentMB();
}

BENCHMARK(BM_GenerateLargeSite)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PlainInsertsOfTheSameRows)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
// The layer queries run before the first main window: once a window has ended, the program's registration gives
// none of the site's dictionaries, even with the system library loaded again.
void BM_LayerQueryClassificationOfProject(benchmark::State& state);
void BM_ParseLayerTextsOnce(benchmark::State& state);
BENCHMARK(BM_LayerQueryClassificationOfProject)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ParseLayerTextsOnce)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_OpenDatabaseExpandBoreholes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_QueryBoreholeNamesIntoModel)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ObjectQueryLayerCondition)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainLayerConditionSQL)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_OpenBoreholeInObjectDataEditor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_NextBoreholeInOpenEditor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_QueryBoreholeRows)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DrawBoreholeLogPage)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainLogPageDrawing)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_DrawWellTimeLine)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainTimeLinePolyline)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The wells of the time line of many wells: the first hundred (at the tenth size all fifty), from every project.
std::vector<std::pair<int, int>> ManyWells() {
    const TLargeSiteSize size = BenchSize();
    std::vector<std::pair<int, int>> wells;   // project, number from 0
    for (int n = 0; n < size.WellsPerProject && wells.size() < 100; ++n)
        for (int p = 0; p < size.Projects && wells.size() < 100; ++p) wells.push_back({p, n});
    return wells;
}

inline constexpr const char* ManyWellsFileName = "ManyWells.QLO";
// The data source of a time-line curve that takes the frame object's well screens (the kind of measuring point 8).
inline constexpr quint8 WellScreenPoints = 8;

// The document of the time line of many wells, written beside the site: a multi-object frame of the wells and in it
// one time-line chart with a curve of the depths to water of each well's first well screen.
// The projects are those of the database ADatabase as the main window has it open. Returns the file.
QString WriteManyWellsDocument(const TLargeSiteFolder& ASite, TQClass_Database& ADatabase) {
    const QString file = QDir(ASite.Folder.path()).filePath(QLatin1String(ManyWellsFileName));
    if (QFileInfo::exists(file)) return file;
    auto document = CreateRoot<TQClass_Graphic>();
    auto* frame = document->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    frame->SetElementPosition(100, 100, 1800, 1400);
    frame->GetBasic()->SetLayer(1);
    TQClass_QQResult& objects = *frame->FrameParams()->FrameElements();
    const std::vector<std::pair<int, int>> wells = ManyWells();
    for (const auto& [project, number] : wells)
        objects.Objects()->AddLocationObject(LargeSiteProjectID(project), number + 1,
                                             LargeSiteBorehole(BenchSize(), project, number).Name);
    for (int p = 0; p < BenchSize().Projects; ++p) {
        const TQClass_ProjectParams* params = ADatabase.ProjectList()->FindProjectParams(LargeSiteProjectID(p));
        if (!params) throw std::runtime_error("no project " + LargeSiteProjectID(p).toStdString());
        objects.CheckAddProject(*params);
    }
    auto* chart = frame->GroupObjects()->AddClassToCollection<TQClass_DrawQDChart>();
    chart->SetBasicProperties(200, 200, 1600, 1200, 1);
    chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_QDTimeLineSeries* series = chart->QDChartParams()->TimeLineDrawSeries()->Series();
    for (size_t w = 0; w < wells.size(); ++w) {
        auto* level = series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        level->DataSource()->SetDataSourceType(WellScreenPoints);
        level->DataSource()->SetINVObjIndex(1);
        level->DataSource()->SetMFrameObjIndex(quint16(w + 1));
        level->DataSource()->SetFormula(QStringLiteral("$GWL:DEPTHW$"));
        level->Graphic()->SetDrawCurve(true);
    }
    document->SaveQuarvoClassToFile(file);
    return file;
}

// A user opens a document in the graphics window. The main window is started once and the document written beside
// the site by AWrite (with the window's "Site" database, whose projects the document names); each round the graphics
// window is opened, then in the time the document is loaded (as its open command does), AStart runs on the window
// (none: nothing), and the page is zoomed and drawn; ACheck says what is wrong with the page (empty when it is
// right). The graphics window is closed outside the time.
void GraphicsDocumentPath(benchmark::State& state,
                          const std::function<QString(const TLargeSiteFolder&, TQClass_Database&)>& AWrite,
                          const std::function<void(TGRF_MAIN&)>& AStart,
                          const std::function<std::string(TGRF_Page&)>& ACheck) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    TGraphicsSession session;
    QString file;
    try {
        session.Window = StartedWindowOnBoreholes(*site, session.Boreholes);
        file = AWrite(*site, *session.Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"))->GetDatabase());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        session.Window->TB_GraphClick();
        QCoreApplication::processEvents();
        auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!graphic) {
            state.SkipWithError("the graphics window did not open");
            break;
        }
        state.ResumeTiming();
        graphic->LoadFile(file, false, false, false);
        QCoreApplication::processEvents();
        if (AStart) {
            AStart(*graphic);
            QCoreApplication::processEvents();
        }
        TGRF_Page* page = graphic->GetActGRFPage();
        if (page) {
            page->GRFWin->ZoomToPage();
            page->GRFWin->FullScreenRedraw();
            page->GRFWin->viewport()->repaint();
        }
        state.PauseTiming();
        if (const std::string wrong = page ? ACheck(*page) : std::string("the document has no page"); !wrong.empty()) {
            state.SkipWithError((wrong + "; " + ShownDialogs().join(QLatin1Char('/')).toStdString()).c_str());
            break;
        }
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// A user opens the document of the time line of many wells and looks at it; every well's curve holds its 200
// readings.
void BM_DrawManyWellsTimeLine(benchmark::State& state) {
    const size_t wells = ManyWells().size();
    int points = 0;
    GraphicsDocumentPath(state, &WriteManyWellsDocument, {}, [&](TGRF_Page& APage) -> std::string {
        auto* chart = PageElement<TQClass_DrawQDChart>(APage);
        TQClass_QDTimeLineSeries* series = chart ? chart->QDChartParams()->TimeLineDrawSeries()->Series() : nullptr;
        points = 0;
        int full = 0;
        for (int i = 0; series && i < series->Count(); ++i) {
            const int count = series->Serie(i)->Pictures()->RecordCount();
            points += count;
            full += count == BenchSize().ReadingsPerWell;
        }
        if (series && series->Count() == int(wells) && full == int(wells)) return {};
        return "the time line shows " + std::to_string(full) + " wells of " +
               std::to_string(BenchSize().ReadingsPerWell) + " readings (" + std::to_string(points) + " in all)";
    });
    state.counters["wells"] = double(wells);
    state.counters["points"] = points;
    state.counters["peakMB"] = PeakResidentMB();
}

// The reference: the same readings of as many wells, each a plain QPainter polyline in one chart rectangle.
void BM_PlainManyWellsPolylines(benchmark::State& state) {
    const TLargeSiteSize size = BenchSize();
    const std::vector<std::pair<int, int>> wells = ManyWells();
    std::vector<std::vector<std::pair<QDate, double>>> levels;
    for (const auto& [project, number] : wells) levels.push_back(LargeSiteReadings(size, LargeSiteBorehole(size, project, number)));
    QImage image(PlainPageSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF chart(150, 200, 900, 600);
    int points = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRect(chart);
        points = 0;
        for (const auto& readings : levels) {
            const double first = double(readings.front().first.toJulianDay());
            const double span = double(readings.back().first.toJulianDay()) - first;
            QPolygonF line;
            for (const auto& [date, depth] : readings)
                line << QPointF(chart.left() + (double(date.toJulianDay()) - first) / span * chart.width(),
                                chart.top() + depth / 4.0 * chart.height());
            painter.setPen(QPen(QColor::fromHsv(int(points / 200 * 37 % 360), 200, 200), 2));
            painter.drawPolyline(line);
            points += int(line.size());
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["wells"] = double(wells.size());
    state.counters["points"] = points;
    state.counters["peakMB"] = PeakResidentMB();
}

BENCHMARK(BM_DrawManyWellsTimeLine)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainManyWellsPolylines)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- the cross-section through 50 boreholes ----

// The number of boreholes of the cross-section.
constexpr int SectionBoreholeCount = 50;
// The east-west line through the middle of the site that the cross-section follows.
constexpr double SectionLineY = 5690000.0;

// The boreholes of the cross-section: the 50 of the first project nearest to the line, from west to east.
std::vector<int> SectionBoreholes(const TLargeSiteFolder& ASite) {
    std::vector<std::pair<double, int>> near;   // distance to the line, number from 0
    for (int n = 0; n < ASite.BoreholesPerProject; ++n)
        near.push_back({std::abs(LargeSiteBorehole(BenchSize(), 0, n).Y - SectionLineY), n});
    const size_t count = std::min(near.size(), size_t(SectionBoreholeCount));
    std::partial_sort(near.begin(), near.begin() + ptrdiff_t(count), near.end());
    std::vector<std::pair<double, int>> westToEast;   // X, number
    for (size_t i = 0; i < count; ++i)
        westToEast.push_back({LargeSiteBorehole(BenchSize(), 0, near[i].second).X, near[i].second});
    std::sort(westToEast.begin(), westToEast.end());
    std::vector<int> numbers;
    for (const auto& [x, number] : westToEast) numbers.push_back(number);
    return numbers;
}

inline constexpr const char* SectionFileName = "Section50.QLO";

// The document of the cross-section, written beside the site: the section line through the boreholes from west to
// east (an ungenerate line file read by the section), each borehole a section object with the default scenes (log,
// name, depth scales) and the ground-level line. The projects are those of the database ADatabase as the main
// window has it open. Returns the file.
QString WriteSectionDocument(const TLargeSiteFolder& ASite, TQClass_Database& ADatabase) {
    const QString file = QDir(ASite.Folder.path()).filePath(QLatin1String(SectionFileName));
    if (QFileInfo::exists(file)) return file;
    const TQClass_ProjectParams* project = ADatabase.ProjectList()->FindProjectParams(ASite.FirstProject);
    if (!project) throw std::runtime_error("no project " + ASite.FirstProject.toStdString());
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    if (!section) throw std::runtime_error("the document has no section");
    section->GetSectionParams()->SetHorizontalScale(50000);
    QString line = QStringLiteral("1\r\n");
    for (const int number : SectionBoreholes(ASite)) {
        const TLargeSiteBorehole hole = LargeSiteBorehole(BenchSize(), 0, number);
        TObjectLOCRegistry row;
        ADatabase.OBJECT_ReadLOCREG(ASite.FirstProject, number + 1, row, QString());
        if (!section->AddSectionObject(*project, number + 1, row, hole.Name))
            throw std::runtime_error("the section does not take " + hole.Name.toStdString());
        line += QStringLiteral("%1 %2\r\n").arg(hole.X, 0, 'f', 5).arg(hole.Y, 0, 'f', 5);
    }
    line += QStringLiteral("END\r\nEND\r\n");
    QTemporaryDir folder;
    QFile lineFile(folder.filePath(QStringLiteral("Line.lin")));
    if (!lineFile.open(QIODevice::WriteOnly)) throw std::runtime_error("the section line cannot be written");
    lineFile.write(line.toLatin1());
    lineFile.close();
    section->LoadSectionLine(lineFile.fileName());
    section->SetSectionName(QStringLiteral("Site 1 west - east"));
    section->GetSectionScenes()->AddScene(GetText(4692), TQL_OType::QLOT_DrawPolyLine,
                                          TSectionSceneObjectsType::ssot_user);
    document->SaveQuarvoClassToFile(file);
    return file;
}

// A user opens the cross-section document and looks at it: loaded, started by the section command and drawn; the
// section holds its 50 boreholes, and their logs all their layers.
void BM_DrawCrossSection(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    const std::vector<int> holes = site ? SectionBoreholes(*site) : std::vector<int>{};
    int expectedLayers = 0;
    for (const int number : holes) expectedLayers += int(LargeSiteBorehole(BenchSize(), 0, number).Layers.size());
    int layers = 0;
    GraphicsDocumentPath(
        state, &WriteSectionDocument, [](TGRF_MAIN& AGraphic) { AGraphic.DoGeoProfil(false); },
        [&](TGRF_Page& APage) -> std::string {
            auto* section = dynamic_cast<TQClass_Section*>(APage.Graphic()->SECTION_Master());
            const std::vector<TQClass_DrawLog*> logs = PageElements<TQClass_DrawLog>(APage);
            layers = 0;
            for (TQClass_DrawLog* log : logs) layers += log->PictCount();
            if (section && section->WorkStarted && section->SchnittBrgC() == int(holes.size()) &&
                logs.size() == holes.size() && layers == expectedLayers && !APage.GRFWin->BackBuffer().isNull())
                return {};
            return "the cross-section shows " + std::to_string(section ? section->SchnittBrgC() : -1) +
                   " boreholes, " + std::to_string(logs.size()) + " logs of " + std::to_string(layers) +
                   " layers instead of " + std::to_string(holes.size()) + " of " + std::to_string(expectedLayers);
        });
    state.counters["boreholes"] = double(holes.size());
    state.counters["layers"] = layers;
    state.counters["peakMB"] = PeakResidentMB();
}

// The reference: the layer rows of the same boreholes read by QSqlQuery and drawn by plain QPainter on a landscape
// page: per borehole a column of layer polygons with pattern fills at its station along the line, hung from its
// ground level, and its name above it; the ground-level line through the tops of the columns.
void BM_PlainCrossSectionDrawing(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    std::vector<TLargeSiteBorehole> holes;
    std::vector<int> numbers = SectionBoreholes(*site);
    for (const int number : numbers) holes.push_back(LargeSiteBorehole(BenchSize(), 0, number));
    int expectedLayers = 0;
    for (const TLargeSiteBorehole& hole : holes) expectedLayers += int(hole.Layers.size());
    QImage image(QSize(2400, 1200), QImage::Format_ARGB32_Premultiplied);
    static constexpr Qt::BrushStyle Fills[] = {Qt::Dense4Pattern, Qt::Dense6Pattern, Qt::HorPattern, Qt::BDiagPattern,
                                               Qt::CrossPattern, Qt::DiagCrossPattern, Qt::FDiagPattern};
    const double west = holes.front().X, span = std::max(1.0, holes.back().X - west);
    const double left = 100, width = 2200, top = 200, metre = 20;   // pixels per metre of depth
    int layers = 0;
    QSqlQuery query(site->Database->Connection().QDO_SqlDatabase());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT DEPTH FROM %1 WHERE PRJ_ID = ? AND LOCID = ? ORDER BY DEPTH").arg(site->Layers));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        QPolygonF ground;
        layers = 0;
        for (size_t h = 0; h < holes.size(); ++h) {
            query.bindValue(0, site->FirstProject);
            query.bindValue(1, numbers[h] + 1);
            if (!query.exec()) {
                state.SkipWithError(query.lastError().text().toStdString().c_str());
                return;
            }
            const double x = left + (holes[h].X - west) / span * width;
            const double y0 = top + (190.0 - holes[h].Z) * metre / 4;
            ground << QPointF(x, y0);
            double above = 0;
            int l = 0;
            while (query.next()) {
                const double depth = query.value(0).toDouble();
                painter.setPen(Qt::black);
                painter.setBrush(QBrush(QColor(160, 120, 60), Fills[l++ % 7]));
                painter.drawPolygon(QPolygonF{{x - 8, y0 + above * metre}, {x + 8, y0 + above * metre},
                                              {x + 8, y0 + depth * metre}, {x - 8, y0 + depth * metre}});
                above = depth;
            }
            layers += l;
            painter.drawText(QPointF(x - 20, y0 - 10), holes[h].Name);
        }
        painter.setPen(QPen(Qt::darkGreen, 2));
        painter.drawPolyline(ground);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        if (layers != expectedLayers) {
            state.SkipWithError(("the reference drew " + std::to_string(layers) + " layers").c_str());
            break;
        }
    }
    state.counters["boreholes"] = double(holes.size());
    state.counters["layers"] = layers;
    state.counters["peakMB"] = PeakResidentMB();
}

BENCHMARK(BM_DrawCrossSection)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainCrossSectionDrawing)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- the map of all boreholes ----

// The size of the map view, and the square kilometre in the middle of the site that the zoomed view shows.
constexpr QSize MapViewSize(1600, 1000);
constexpr TGIS_Extent ZoomedExtent{529500.0, 5689500.0, 530500.0, 5690500.0};
// The colour of the markers of the stored map's object layer.
constexpr QRgb MapMarkerColour = 0xFFC81428;

// The boreholes of the whole site inside the extent (all of them for an empty one), from the generator.
int BoreholesInside(const TGIS_Extent& AExtent, bool ASinglePrecision = false) {
    const TLargeSiteSize size = BenchSize();
    if (AExtent.Width() <= 0) return size.Boreholes();
    int inside = 0;
    for (int p = 0; p < size.Projects; ++p)
        for (int n = 0; n < size.BoreholesPerProject; ++n) {
            const TLargeSiteBorehole hole = LargeSiteBorehole(size, p, n);
            // the map's points lie at their single-precision position
            const double x = ASinglePrecision ? double(float(hole.X)) : hole.X;
            const double y = ASinglePrecision ? double(float(hole.Y)) : hole.Y;
            inside += x >= AExtent.XMin && x <= AExtent.XMax && y >= AExtent.YMin && y <= AExtent.YMax;
        }
    return inside;
}

// The pixels of the marker colour in the picture.
int MarkerPixels(const QImage& AImage) {
    int pixels = 0;
    for (int y = 0; y < AImage.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(AImage.constScanLine(y));
        for (int x = 0; x < AImage.width(); ++x) pixels += line[x] == MapMarkerColour;
    }
    return pixels;
}

// The site's map: the stored map of the demo (one layer of every object of the database) written once into the
// document archive of the site, open in a main window as ADatabase; its document id (-1 without one).
int SiteMapID(TQClass_Database& ADatabase) {
    static const int id = [&] {
        WriteDemoMap(ADatabase);
        return ADatabase.DOCUMENTS_GetADCIDByMapName(QLatin1String(DemoMapName));
    }();
    return id;
}

// A user opens the site's map and looks at all boreholes, or at a square kilometre: each round the map is read from
// the document archive of the site open in the main window, its object layer built from the register and drawn
// into a view of a screen's size, at the full extent of the layer or zoomed to AExtent. The layer holds every
// borehole of the site (zoomed: every borehole of the extent), and the picture shows markers.
void MapPath(benchmark::State& state, const TGIS_Extent& AExtent) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    std::unique_ptr<TQuarvoOM> window;
    TQClass_Database* open = nullptr;
    int id = -1;
    try {
        TQOMDB_ObjectQuery* boreholes = nullptr;
        window = StartedWindowOnBoreholes(*site, boreholes);
        open = window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"))->GetDatabase();
        id = SiteMapID(*open);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (id < 0) {
        state.SkipWithError("the site has no stored map");
        return;
    }
    TQClass_Database& database = *open;
    // a zoomed view reads the register rows of its extent alone: its layer is checked there, the whole one else
    const bool zoomed = AExtent.Width() > 0;
    const qint64 boreholes = zoomed ? BoreholesInside(AExtent, true) : BenchSize().Boreholes();
    qint64 shapes = 0;
    QImage image(MapViewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        try {
            const auto item = database.DOCUMENTS_ReadDocumentItem(id);
            database.DOCUMENTS_ReadDocumentData(*item, true);
            item->ADC_DATA->seek(0);
            map->LoadQuarvoClassFromStream(*item->ADC_DATA);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        map->CurrentDB = &database;
        auto viewer = std::make_shared<TGIS_ViewerBmp>();
        viewer->SetSize(MapViewSize);
        map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        viewer->SetVisibleExtent(AExtent.Width() > 0 ? AExtent : viewer->FullExtent());
        image.fill(Qt::white);
        QPainter painter(&image);
        viewer->Draw(painter);
        painter.end();
        state.PauseTiming();
        TQClass_VYRA_LayerElementar* layer = map->VYRA_Layers()->Layer(0);
        TGIS_LayerVector* points = layer ? layer->AsVectorLayer() : nullptr;
        shapes = !points ? -1 : zoomed ? qint64(points->FindShapes({}, &AExtent).size()) : points->ShapeCount();
        if (shapes != boreholes || MarkerPixels(image) == 0) {
            state.SkipWithError(("the map shows " + std::to_string(shapes) + " boreholes instead of " +
                                 std::to_string(boreholes) + " (" + std::to_string(MarkerPixels(image)) +
                                 " marker pixels)" + (layer && layer->HasLoadErrors()
                                                          ? "; " + layer->ErrorText().toStdString()
                                                          : std::string())).c_str());
            break;
        }
        state.ResumeTiming();
    }
    window.reset();
    state.counters["shapes"] = double(shapes);
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_MapAllBoreholesFullExtent(benchmark::State& state) { MapPath(state, {}); }
void BM_MapAllBoreholesZoomed(benchmark::State& state) { MapPath(state, ZoomedExtent); }

// The same points in a GeoPackage of its own (EPSG 25832, with its spatial index), written once from the register
// by OGR for the references; empty when it cannot be written (the reason is printed).
QString SiteGeoPackage(const TLargeSiteFolder& ASite) {
    static const QString file = [&]() -> QString {
        GDALAllRegister();
        const QString name = ASite.Folder.filePath(QStringLiteral("points.gpkg"));
        GDALDriverH driver = GDALGetDriverByName("GPKG");
        GDALDatasetH out = driver ? GDALCreate(driver, name.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr;
        if (!out) {
            std::fprintf(stderr, "the GeoPackage of the references cannot be made\n");
            return QString();
        }
        OGRSpatialReferenceH system = OSRNewSpatialReference(nullptr);
        OSRImportFromEPSG(system, 25832);
        OGRLayerH layer = GDALDatasetCreateLayer(out, "boreholes", system, wkbPoint, nullptr);
        OSRDestroySpatialReference(system);
        OGRFieldDefnH field = OGR_Fld_Create("LONGNAME", OFTString);
        OGR_L_CreateField(layer, field, TRUE);
        OGR_Fld_Destroy(field);
        QSqlQuery rows(ASite.Database->Connection().QDO_SqlDatabase());
        rows.setForwardOnly(true);
        rows.exec(QStringLiteral("SELECT LONGNAME, XCOORD, YCOORD FROM %1 WHERE LOCTYPE = 'QVBORE'").arg(ASite.Registry));
        GDALDatasetStartTransaction(out, FALSE);
        while (rows.next()) {
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
            OGR_F_SetFieldString(feature, 0, rows.value(0).toString().toUtf8().constData());
            OGRGeometryH point = OGR_G_CreateGeometry(wkbPoint);
            OGR_G_SetPoint_2D(point, 0, rows.value(1).toDouble(), rows.value(2).toDouble());
            OGR_F_SetGeometryDirectly(feature, point);
            const OGRErr written = OGR_L_CreateFeature(layer, feature);
            OGR_F_Destroy(feature);
            if (written != OGRERR_NONE) {
                std::fprintf(stderr, "a point of the GeoPackage of the references cannot be written\n");
                GDALClose(out);
                return QString();
            }
        }
        GDALDatasetCommitTransaction(out);
        GDALClose(out);
        return name;
    }();
    return file;
}

// The reference: the points read by OGR from the GeoPackage with the spatial filter of the view's extent (the
// layer's extent for the full view), then drawn by plain QPainter as round points of the markers' colour into a
// picture of the same size. The points read are those of the generator inside the extent.
void PlainMapPoints(benchmark::State& state, const TGIS_Extent& AExtent) {
    TLargeSiteFolder* site = LargeSiteFolder();
    const QString file = site ? SiteGeoPackage(*site) : QString();
    if (file.isEmpty()) {
        state.SkipWithError("no GeoPackage of the site");
        return;
    }
    const int expected = BoreholesInside(AExtent);
    QImage image(MapViewSize, QImage::Format_ARGB32_Premultiplied);
    int read = 0;
    for (auto _ : state) {
        GDALDatasetH in = GDALOpenEx(file.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
        OGRLayerH layer = in ? GDALDatasetGetLayer(in, 0) : nullptr;
        if (!layer) {
            state.SkipWithError("the GeoPackage does not open");
            break;
        }
        OGREnvelope whole{};
        TGIS_Extent extent = AExtent;
        if (extent.Width() <= 0) {
            OGR_L_GetExtent(layer, &whole, TRUE);
            extent = {whole.MinX, whole.MinY, whole.MaxX, whole.MaxY};
        }
        OGR_L_SetSpatialFilterRect(layer, extent.XMin, extent.YMin, extent.XMax, extent.YMax);
        const double scale = std::min(MapViewSize.width() / extent.Width(), MapViewSize.height() / extent.Height());
        QVector<QPointF> points;
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            OGRGeometryH point = OGR_F_GetGeometryRef(feature);
            points << QPointF((OGR_G_GetX(point, 0) - extent.XMin) * scale,
                              MapViewSize.height() - (OGR_G_GetY(point, 0) - extent.YMin) * scale);
            OGR_F_Destroy(feature);
        }
        GDALClose(in);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(MapMarkerColour), 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(points.constData(), int(points.size()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        read = int(points.size());
        if (read != expected) {
            state.SkipWithError(("the reference read " + std::to_string(read) + " points instead of " +
                                 std::to_string(expected)).c_str());
            break;
        }
    }
    state.counters["points"] = read;
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_PlainMapPointsFullExtent(benchmark::State& state) { PlainMapPoints(state, {}); }
void BM_PlainMapPointsZoomed(benchmark::State& state) { PlainMapPoints(state, ZoomedExtent); }

BENCHMARK(BM_MapAllBoreholesFullExtent)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainMapPointsFullExtent)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_MapAllBoreholesZoomed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_PlainMapPointsZoomed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- the layer-query classification over a project ----

// The coded layer fields of the site and their dictionaries.
const std::vector<std::pair<QString, QString>>& CodedLayerFields() {
    static const std::vector<std::pair<QString, QString>> fields{{QStringLiteral("SOILNAME"), QStringLiteral("QSOIL")},
                                                                 {QStringLiteral("COLOUR"), QStringLiteral("QCOLOUR")},
                                                                 {QStringLiteral("MOISTURE"), QStringLiteral("QMOIST")}};
    return fields;
}

// The dictionaries of the coded layer fields that the program's registration does not give, joined by ", ".
QString LayerDictionariesMissing() {
    QStringList missing;
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    for (const auto& [field, dictionary] : CodedLayerFields())
        if (!registration || !registration->GetDictionaryByDescriptor(dictionary)) missing << dictionary;
    return missing.join(QStringLiteral(", "));
}

// The layer tables of the first project's boreholes, as an object holds its layers: the depth and the coded
// fields with their dictionaries, one record a layer; read from the site. The reference reads them before its
// rounds and frees them at its end: kept for the rest of the run (a table with its own structure for each of the
// project's boreholes), they stayed in the resident size of every later path, which no user of the program has.
std::vector<std::unique_ptr<TQClass_Table>> ProjectLayerTables(const TLargeSiteFolder& ASite) {
    std::vector<std::unique_ptr<TQClass_Table>> made;
    QSqlQuery rows(ASite.Database->Connection().QDO_SqlDatabase());
    rows.setForwardOnly(true);
    rows.prepare(QStringLiteral("SELECT LOCID, DEPTH, SOILNAME, COLOUR, MOISTURE FROM %1 WHERE PRJ_ID = ? "
                                "ORDER BY LOCID, DEPTH").arg(ASite.Layers));
    rows.addBindValue(ASite.FirstProject);
    rows.exec();
    int object = -1;
    while (rows.next()) {
        if (rows.value(0).toInt() != object) {
            object = rows.value(0).toInt();
            auto table = CreateRoot<TQClass_Table>();
            TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
            defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
            for (const auto& [name, dictionary] : CodedLayerFields()) {
                defs->AddField(name, QStringLiteral("C"), 80, 0)->SetField_Dic(dictionary);
            }
            table->TableStructure()->GetDescription()->SetTab_Type(2);
            made.push_back(std::move(table));
        }
        TQClass_Record* record = made.back()->AppendRecord();
        record->RecordID = made.back()->RecordCount();
        for (int f = 0; f < 4; ++f) record->SetValue(f, rows.value(f + 1).toString());
    }
    return made;
}

// The codes of the query's clauses, one layer definition each: the soils, colours and moistures a user asks for.
const std::vector<std::pair<int, const char*>>& LayerQueryClauses() {
    static const std::vector<std::pair<int, const char*>> clauses{
        {0, "CL"}, {0, "SA"}, {0, "GR"}, {0, "SI"}, {0, "PT"}, {1, "GY"}, {1, "BN"}, {2, "WET"}, {2, "SAT"}};
    return clauses;
}

// A user runs a layer query's classification over every borehole of a project: one clause per code of
// LayerQueryClauses on its field and a classification of all of them, over the layer table of every borehole of the
// first project as the database holds it (the project's classification: its layer rows read from the open site).
// Every layer gives an entry; the layers found are counted.
void BM_LayerQueryClassificationOfProject(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    LoadProgramLibrary();
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(QStringLiteral("QVBORE"));
    auto* all = query->Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    all->SetOperationName(QStringLiteral("All"));
    for (const auto& [field, code] : LayerQueryClauses()) {
        auto* clause = query->Definitions()->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
        clause->SetClauselName(QLatin1String(code));
        clause->SetClauselField(CodedLayerFields()[size_t(field)].first);
        clause->ClauselDef()->SetSingleDef(QLatin1String(code));
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
        layer->SetLayerName(QLatin1String(code));
        layer->SetLayerDef(QStringLiteral("$%1:").arg(clause->ClauselID()));
        all->IDs()->AddID(layer->LayerID());
    }
    const int id = all->OperationID();
    // the layers and the layers found, from the generator: per layer one for each clause whose code its field holds
    int layers = 0, boreholes = 0, entries = 0, found = 0, expected = 0;
    for (int n = 0; n < site->BoreholesPerProject; ++n)
        for (const TLargeSiteLayer& layer : LargeSiteBorehole(BenchSize(), 0, n).Layers) {
            ++layers;
            for (const auto& [field, code] : LayerQueryClauses())
                expected += qstrcmp(field == 0 ? layer.Soil : field == 1 ? layer.Colour : layer.Moisture, code) == 0;
        }
    for (auto _ : state) {
        entries = found = boreholes = 0;
        TSVQ_ClassError failed = TSVQ_ClassError::qlqce_OK;
        try {
            ClassifyProjectLayers(*site->Database, site->FirstProject, *query, id, QStringLiteral("QVBLAYER"),
                                  [&](const QString&, int, const TQClass_Table&, TSVQ_ClassError AError,
                                      TSVO_QSchichten& AEntries) {
                                      ++boreholes;
                                      if (AError != TSVQ_ClassError::qlqce_OK) failed = AError;
                                      entries += int(AEntries.Schichten.Count());
                                      for (const TSVO_QMSchicht* e : AEntries.Schichten)
                                          found += e->MSchicht->CalcLay->TrueCount();
                                  });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (failed != TSVQ_ClassError::qlqce_OK) {
            state.SkipWithError(("the classification ends with error " + std::to_string(int(failed))).c_str());
            return;
        }
        if (boreholes != site->BoreholesPerProject || entries != layers || found != expected) {
            state.SkipWithError(("the classification gives " + std::to_string(boreholes) + " boreholes, " +
                                 std::to_string(entries) + " entries of " + std::to_string(layers) + " layers, " +
                                 std::to_string(found) + " found instead of " + std::to_string(expected)).c_str());
            break;
        }
    }
    state.counters["boreholes"] = double(boreholes);
    state.counters["layers"] = layers;
    state.counters["found"] = found;
    state.counters["peakMB"] = PeakResidentMB();
}

// The reference: each coded text of each layer parsed once with its dictionary's parse tree; every text gives a
// tree with a node below its root. The dictionaries are read by a first untimed pass, as the classification has
// them read by the time it runs.
void BM_ParseLayerTextsOnce(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    LoadProgramLibrary();
    const auto tables = ProjectLayerTables(*site);
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    int texts = 0, parsed = 0;
    const auto parseAll = [&] {
        texts = parsed = 0;
        for (const auto& table : tables)
            for (int r = 0; r < table->RecordCount(); ++r)
                for (size_t f = 0; f < CodedLayerFields().size(); ++f) {
                    tree->CreateTree(CodedLayerFields()[f].second, table->GetRecord(r)->GetValue(int(f) + 1), 0, 0, false);
                    parsed += tree->RootNode() && tree->RootNode()->GetFirstChild();
                    ++texts;
                }
    };
    parseAll();
    for (auto _ : state) parseAll();
    if (parsed != texts)
        state.SkipWithError(("the reference parsed " + std::to_string(parsed) + " of " + std::to_string(texts) +
                             " texts" + (LayerDictionariesMissing().isEmpty() ? std::string() : "; no dictionary " +
                             LayerDictionariesMissing().toStdString())).c_str());
    state.counters["texts"] = texts;
    state.counters["peakMB"] = PeakResidentMB();
}

// ---- the first screen of the "Borehole" node ----

// A user opens the database and expands a project's "Borehole" node in the started main window: the time until the
// tree's first screen is painted with the borehole nodes on it. Each round a new main window is started outside the
// time.
void BM_BoreholeNodeFirstScreen(benchmark::State& state) {
    TLargeSiteFolder* site = LargeSiteFolder();
    if (!site) {
        state.SkipWithError("no large site");
        return;
    }
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TQuarvoOM> window;
        try {
            window = StartedWindow(*site);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const int nodes = ExpandBoreholeNode(*window, site->FirstProject);
        window->DatabaseTree()->viewport()->repaint();
        state.PauseTiming();
        shown = ShownRows(*window->DatabaseTree(), QStringLiteral("BH 1-"));
        if (nodes != site->BoreholesPerProject || shown == 0) {
            state.SkipWithError(("the Borehole node holds " + std::to_string(nodes) + " nodes, " +
                                 std::to_string(shown) + " on the first screen").c_str());
            return;
        }
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["shown"] = shown;
    state.counters["peakMB"] = PeakResidentMB();
}

BENCHMARK(BM_BoreholeNodeFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_NamesIntoModelFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- the generator on a PostgreSQL server ----

// The generator and its reference on the PostgreSQL server of QUARVO_TEST_PG, each round in a schema of its own that
// is removed again outside the time (registered only when the server is given, so they run after the paths in the
// main window). The generator works with the system library of a started main window over the site: once a window
// has ended, the library loaded before it lacks the system structures.
void BM_GenerateLargeSiteOnServer(benchmark::State& state) {
    std::unique_ptr<TQuarvoOM> window;
    try {
        TLargeSiteFolder* site = LargeSiteFolder();
        if (!site) throw std::runtime_error("no large site");
        window = StartedWindow(*site);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    const TLargeSiteSize size = BenchSize();
    const TLargeSiteServer server = TLargeSiteServer::FromEnvironment();
    for (auto _ : state) {
        try {
            auto database = GenerateLargeSiteOnServer(server, LargeSiteSchema(), size);
            state.PauseTiming();
            database->QuarvoClose();
            database.reset();
            DropLargeSiteSchema(server, LargeSiteSchema());
            state.ResumeTiming();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            DropLargeSiteSchema(server, LargeSiteSchema());
            return;
        }
    }
    state.counters["boreholes"] = size.Boreholes();
    state.counters["peakMB"] = PeakResidentMB();
}

void BM_PlainInsertsOnServer(benchmark::State& state) {
    const TLargeSiteSize size = BenchSize();
    const TLargeSiteServer server = TLargeSiteServer::FromEnvironment();
    for (auto _ : state) {
        try {
            WriteLargeSitePlainInsertsOnServer(server, LargeSiteSchema(), size);
            state.PauseTiming();
            DropLargeSiteSchema(server, LargeSiteSchema());
            state.ResumeTiming();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            DropLargeSiteSchema(server, LargeSiteSchema());
            return;
        }
    }
    state.counters["boreholes"] = size.Boreholes();
    state.counters["peakMB"] = PeakResidentMB();
}

// The paths and their references, as the table pairs them.
struct TLargeSitePath {
    const char* Name;        // the path's benchmark
    const char* Reference;   // its reference's benchmark
    const char* Label;       // the path in the table
};

const std::vector<TLargeSitePath>& LargeSitePathTable() {
    static const std::vector<TLargeSitePath> paths{
        {"BM_GenerateLargeSite", "BM_PlainInsertsOfTheSameRows", "generate the site / plain INSERTs"},
        {"BM_GenerateLargeSiteOnServer", "BM_PlainInsertsOnServer", "generate on PostgreSQL / plain INSERTs"},
        {"BM_OpenDatabaseExpandBoreholes", "BM_QueryBoreholeNamesIntoModel", "expand \"Borehole\" / QSqlQuery into model"},
        {"BM_ObjectQueryLayerCondition", "BM_PlainLayerConditionSQL", "object query, layer condition / plain SQL"},
        {"BM_OpenBoreholeInObjectDataEditor", "BM_QueryBoreholeRows", "open BH n in the editor, layers / QSqlQuery"},
        {"BM_NextBoreholeInOpenEditor", "BM_QueryBoreholeRows", "next BH in the open editor / QSqlQuery"},
        {"BM_DrawBoreholeLogPage", "BM_PlainLogPageDrawing", "log page, 12 layers / plain QPainter"},
        {"BM_DrawWellTimeLine", "BM_PlainTimeLinePolyline", "time line of a well / plain polyline"},
        {"BM_DrawManyWellsTimeLine", "BM_PlainManyWellsPolylines", "time line of 100 wells / plain polylines"},
        {"BM_DrawCrossSection", "BM_PlainCrossSectionDrawing", "cross-section, 50 boreholes / plain QPainter"},
        {"BM_MapAllBoreholesFullExtent", "BM_PlainMapPointsFullExtent", "map, full extent / OGR + QPainter points"},
        {"BM_MapAllBoreholesZoomed", "BM_PlainMapPointsZoomed", "map, 1 km2 / OGR + QPainter points"},
        {"BM_LayerQueryClassificationOfProject", "BM_ParseLayerTextsOnce", "layer-query classification / parse once"},
        {"BM_BoreholeNodeFirstScreen", "BM_NamesIntoModelFirstScreen", "\"Borehole\" first screen / QTreeView"},
    };
    return paths;
}

// The figures of one benchmark: wall and CPU time per round in ms, the peak resident size after it.
struct TLargeSiteFigure {
    double Wall = 0;
    double CPU = 0;
    double PeakMB = 0;
};
using TLargeSiteFigures = std::map<std::string, TLargeSiteFigure>;

// The console table, keeping each benchmark's figures by its name without the arguments.
class TLargeSiteReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        // with --benchmark_repetitions the median, reported after the repetitions, is the one kept
        for (const Run& run : reports) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0)) continue;
            const double toMs = 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            TLargeSiteFigure& figure = Figures[run.run_name.function_name];
            figure.Wall = run.GetAdjustedRealTime() * toMs;
            figure.CPU = run.GetAdjustedCPUTime() * toMs;
            if (const auto peak = run.counters.find("peakMB"); peak != run.counters.end()) figure.PeakMB = peak->second;
        }
        ConsoleReporter::ReportRuns(reports);
        ResetPeakResident();
    }
    TLargeSiteFigures Figures;
};

// The file of the figures of a size: "<name> <wall ms> <CPU ms> <peak MB>" a line.
QString FiguresFile(const QString& AFolder, bool AFull) {
    return QDir(AFolder).filePath(AFull ? QStringLiteral("bench-large-figures-full.tsv")
                                        : QStringLiteral("bench-large-figures-tenth.tsv"));
}

void WriteFigures(const QString& AFile, const TLargeSiteFigures& AFigures) {
    QFile out(AFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "the figures cannot be written to %s\n", qPrintable(AFile));
        return;
    }
    for (const auto& [name, figure] : AFigures)
        out.write(QStringLiteral("%1\t%2\t%3\t%4\n")
                      .arg(QString::fromStdString(name))
                      .arg(figure.Wall, 0, 'g', 8)
                      .arg(figure.CPU, 0, 'g', 8)
                      .arg(figure.PeakMB, 0, 'g', 6)
                      .toUtf8());
}

TLargeSiteFigures ReadFigures(const QString& AFile) {
    TLargeSiteFigures figures;
    QFile in(AFile);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return figures;
    while (!in.atEnd()) {
        const QStringList fields = QString::fromUtf8(in.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fields.size() != 4) continue;
        figures[fields[0].toStdString()] = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
    }
    return figures;
}

// The table of the paths: time and reference (wall / CPU ms), their ratio, the growth exponent of the path's CPU
// time from the tenth to the full size (log of the time ratio over log of the size ratio) when the figures of the
// other size are at hand, and the peak resident size. Empty cells for a path that did not run.
QString PathTable(const TLargeSiteFigures& AFigures, const TLargeSiteFigures& ATenth, const TLargeSiteFigures& AFull) {
    const double sizes = double(TLargeSiteSize::Full().Boreholes()) / double(TLargeSiteSize::Tenth().Boreholes());
    const auto exponent = [&](const std::string& AName) -> QString {
        const auto tenth = ATenth.find(AName);
        const auto full = AFull.find(AName);
        if (tenth == ATenth.end() || full == AFull.end() || tenth->second.CPU <= 0 || full->second.CPU <= 0)
            return QStringLiteral("-");
        return QString::number(std::log(full->second.CPU / tenth->second.CPU) / std::log(sizes), 'f', 2);
    };
    QString table = QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
                        .arg(QStringLiteral("path / reference"), -48)
                        .arg(QStringLiteral("path ms wall/CPU"), 18)
                        .arg(QStringLiteral("ref. ms wall/CPU"), 18)
                        .arg(QStringLiteral("ratio wall/CPU"), 15)
                        .arg(QStringLiteral("exp. path/ref."), 14)
                        .arg(QStringLiteral("peak MB / above empty"), 21)
                        .arg(QString());
    for (const TLargeSitePath& path : LargeSitePathTable()) {
        const auto time = AFigures.find(path.Name);
        const auto reference = AFigures.find(path.Reference);
        if (time == AFigures.end() || reference == AFigures.end()) continue;
        const TLargeSiteFigure& t = time->second;
        const TLargeSiteFigure& r = reference->second;
        table += QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 |\n")
                     .arg(QString::fromLatin1(path.Label), -48)
                     .arg(QStringLiteral("%1 / %2").arg(t.Wall, 0, 'f', 2).arg(t.CPU, 0, 'f', 2), 18)
                     .arg(QStringLiteral("%1 / %2").arg(r.Wall, 0, 'f', 3).arg(r.CPU, 0, 'f', 3), 18)
                     .arg(QStringLiteral("%1 / %2").arg(r.Wall > 0 ? t.Wall / r.Wall : 0, 0, 'f', 1)
                              .arg(r.CPU > 0 ? t.CPU / r.CPU : 0, 0, 'f', 1), 15)
                     .arg(exponent(path.Name) + QStringLiteral(" / ") + exponent(path.Reference), 14)
                     .arg(QStringLiteral("%1 / %2")
                              .arg(t.PeakMB, 0, 'f', 0)
                              .arg(t.PeakMB - EmptyProgramMB(), 0, 'f', 0), 21);
    }
    return QStringLiteral("the empty program: %1 MB resident\n").arg(EmptyProgramMB(), 0, 'f', 0) + table;
}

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
    ExecModalHandler = [](QDialog& ADialog) {
        QStringList texts{QString::fromLatin1(ADialog.metaObject()->className()), ADialog.windowTitle()};
        for (QLabel* label : ADialog.findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text().simplified();
        ShownDialogs() << texts.join(QLatin1Char('|'));
        return int(mrOk);
    };
    // the program as a user starts it, before any site: the reference of the memory figures
    LoadProgramLibrary();
    EmptyProgramMB() = StatusMB(QByteArrayLiteral("VmRSS"));
    ResetPeakResident();
    std::printf("large site: %d boreholes in %d projects, %d wells of %d readings\n", BenchSize().Boreholes(),
                BenchSize().Projects, BenchSize().Wells(), BenchSize().ReadingsPerWell);
    // the generator on the PostgreSQL server when one is given, after the one on SQLite
    if (TLargeSiteServer::FromEnvironment().IsSet()) {
        std::printf("PostgreSQL server: %s\n", qPrintable(qEnvironmentVariable("QUARVO_TEST_PG")));
        benchmark::RegisterBenchmark("BM_GenerateLargeSiteOnServer", BM_GenerateLargeSiteOnServer)
            ->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
        benchmark::RegisterBenchmark("BM_PlainInsertsOnServer", BM_PlainInsertsOnServer)
            ->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TLargeSiteReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const QString& dialog : ShownDialogs()) std::printf("dialog answered with OK: %s\n", qPrintable(dialog));
    // the figures of this size are kept beside the build (or in QUARVO_BENCH_FIGURES); those of the other size,
    // from an earlier run, give the growth exponents
    const QString folder = qEnvironmentVariableIsEmpty("QUARVO_BENCH_FIGURES")
                               ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                               : qEnvironmentVariable("QUARVO_BENCH_FIGURES");
    const bool full = qEnvironmentVariableIntValue("QUARVO_BENCH_LARGE") == 1;
    TLargeSiteFigures figures = ReadFigures(FiguresFile(folder, full));
    for (const auto& [name, figure] : reporter.Figures) figures[name] = figure;   // a filtered run keeps the others
    WriteFigures(FiguresFile(folder, full), figures);
    const TLargeSiteFigures other = ReadFigures(FiguresFile(folder, !full));
    std::printf("\n%s\n%s", full ? "full size" : "tenth size",
                qPrintable(PathTable(reporter.Figures, full ? other : figures, full ? figures : other)));
    std::fflush(stdout);
    RemoveLargeSiteFolder();
    return 0;
}
