// The archive import of the KQ network on SQLite.
//
// BM_ArchiveImport: the import window's run (its OK) over the all-objects query of a working project of 200 SEP3
// boreholes ("ABDBSEP3", general data and one layer-description version of 5 layers each), each found once in the
// archive by its QUARVOGUID: per object the load from the working database, the key lookup, the load of the twin,
// general data and layers taken over, the twin saved, and the protocol. The coordinates, well design, measurement
// and document boxes are off. Against loading and saving the same 200 archived objects with OBJECT_LoadData and
// OBJECT_SaveData alone, in the same run (the save of an unchanged object writes nothing, so the reference is
// mostly the load of the twins). Goal: at most 1.5 times as long.
//
// The program starts as at a user's first start, in fresh user folders, with the switch NetworkKQ on and the SEP3
// borehole type of the archive fixtures in the system library; two SQLite databases "Site" and "Archive" hold the
// working objects and their twins. The window is opened by its command on the query node; the benchmarks run while
// it is shown.
//
// After the table one line gives the ratio of the two times.
#include "BenchMainWindow.h"
#include "BenchMesEditorSession.h"
#include "BenchRatios.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "plugins/customer/Meth_KQ_ImportToArchive.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Object.h"
#include "support/InstallationDatabase.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFile>

#include <cstdio>
#include <stdexcept>
#include <vector>

using namespace quarvo;

namespace {

constexpr int Objects = 200;
constexpr int LayersPerObject = 5;
const QString SiteProject = QStringLiteral("SIT001");
const QString ArchiveProject = QStringLiteral("ARC001");
const QString SepType = QStringLiteral("ABDBSEP3");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");
const QString Overlay = QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/kqarchive");

TMeth_KQ_ImportToArchive* Form = nullptr;
TQClass_Database* Archive = nullptr;
std::vector<int> ArchiveNumbers;
int UpdatedLines = 0;

void CopyFolder(const QString& AFrom, const QString& ATo) {
    const QDir From(AFrom);
    QDirIterator Files(From.path(), QDir::Files, QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        const QString File = Files.next();
        const QString Target = QDir(ATo).filePath(From.relativeFilePath(File));
        QDir().mkpath(QFileInfo(Target).path());
        QFile::remove(Target);
        if (!QFile::copy(File, Target)) throw std::runtime_error("cannot copy " + File.toStdString());
    }
}

// The installation in the data folder AData (with its closing slash): the first start, the switch on, the system
// library with the fixture's object types, and the databases "Site" and "Archive".
void Install(const QStringList& AArguments, const QString& AData) {
    bench::InstallFirstStartWithSwitch(AArguments, AData, SyslibSources, "NetworkKQ");
    const QString Sources = AData + QStringLiteral("sources");
    CopyFolder(SyslibSources, Sources);
    CopyFolder(Overlay, Sources);
    GenerateSystemLibrary(Sources, AData + QStringLiteral("SYSLIB/"));
    test::AddSQLiteDatabase(AData, QStringLiteral("Site"));
    test::AddSQLiteDatabase(AData, QStringLiteral("Archive"));
}

// Borehole n of the project: its GUID, name fields and one version of 5 layers (depths shifted by AShift).
int WriteBorehole(TQClass_Database& ADatabase, const QString& AProject, int AIndex, double AShift) {
    using Cat = TCategorieTableType;
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    QString Project = AProject;
    const int Number = Writer->OBJECT_New(ADatabase, SepType, Project);
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Writer->OBJECT_LoadData(ADatabase, *Object, AProject, Number);
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B%1").arg(AIndex + 1), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), QStringLiteral("{G%1}").arg(AIndex + 1), true);
    Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 3450000 + AIndex, true);
    Object->GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), 5600000 + AIndex, true);
    Object->GENDATA_SetFieldContent(QStringLiteral("ANAME"), QStringLiteral("name %1 %2").arg(AIndex).arg(AShift),
                                    true);
    TQClass_Table* Titles = Object->CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription);
    TQClass_Record* Title = Titles->AppendObjectRecord();
    Title->SetValueInt(Titles->FindFieldIndex(QStringLiteral("INTV")), 1);
    Title->SetValue(Titles->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    TQClass_Table* Layers = Object->TTABS_AddTempTable(Cat::CatT_LayerDescription, 1, QString());
    for (int l = 0; l < LayersPerObject; ++l) {
        TQClass_Record* Layer = Layers->AppendObjectRecord();
        Layer->SetValueInt(Layers->FindFieldIndex(QStringLiteral("INTV")), 1);
        Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("DEPTHTO")), QString::number(l + 1 + AShift));
        Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    }
    Object->TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
    Writer->OBJECT_SaveData(ADatabase, *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    return Number;
}

void ArchiveImport(benchmark::State& state) {
    for (auto _ : state) {
        UpdatedLines = 0;
        try {
            Form->ButtonOKClick();
        } catch (const std::exception& E) {
            state.SkipWithError(E.what());
            break;
        }
        if (UpdatedLines != Objects) {
            state.SkipWithError("the run did not update every twin");
            break;
        }
    }
    state.counters["objects"] = Objects;
}

// The same archived objects loaded and saved one by one.
void LoadAndSave(benchmark::State& state) {
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    for (auto _ : state) {
        try {
            for (const int Number : ArchiveNumbers) {
                auto Object = TQClass_QuarvoObject::Database_Create(Archive);
                Loader->OBJECT_LoadData(*Archive, *Object, ArchiveProject, Number);
                Loader->OBJECT_SaveData(*Archive, *Object, {});
            }
        } catch (const std::exception& E) {
            state.SkipWithError(E.what());
            break;
        }
    }
    state.counters["objects"] = Objects;
}

BENCHMARK(ArchiveImport)->Name("BM_ArchiveImport")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndSave)->Name("LoadAndSave")->Unit(benchmark::kMillisecond);

void CreateProject(TQOMDB_Database& ANode, const QString& AProject) {
    QString Error;
    if (!ANode.CreateProject(AProject, AProject, QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, Error))
        throw std::runtime_error(Error.toStdString());
    TQClass_Database& Db = *ANode.GetDatabase();
    if (!Db.OBJECTTYPE_Register(SepType, nullptr, {})) throw std::runtime_error("the SEP3 type is not installed");
    Db.OBJECTTYPE_CheckObjectTypeLOCTables(SepType);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir Home;
    bench::UseFreshUserFolders(Home);
    QApplication App(argc, argv);
    bench::RegisterAllClassIds();
    LoadStringResources();
    const QString Data = Home.path() + QStringLiteral("/data/");
    QDir().mkpath(Data);
    const QStringList Arguments{QStringLiteral("-af") + Home.path() + QStringLiteral("/data")};
    std::unique_ptr<TQuarvoOM> Window;
    int Result = 1;
    bool Ran = false;
    // the window is modal: the benchmarks run while it is shown
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Shown = dynamic_cast<TMeth_KQ_ImportToArchive*>(&ADialog);
        if (!Shown) return int(mrOk);
        Form = Shown;
        Ran = true;
        Form->DBListView->SelectItemByCaption(QStringLiteral("Archive"));
        Form->DBListViewClick();
        if (!Form->ButtonOK->isEnabled()) throw std::runtime_error("the archive cannot be chosen");
        Form->CBx_Coordinates->setChecked(false);
        Form->CBx_GenData->setChecked(true);
        Form->CBx_Layers->setChecked(true);
        Form->CBx_Casing->setChecked(false);
        Form->CBx_MESImport->setChecked(false);
        Form->CBADC_SYN->setChecked(false);
        Form->CBADC_COP->setChecked(false);
        Result = bench::RunWithRatios(argc, argv, {{"BM_ArchiveImport", "LoadAndSave", "loading and saving alone"}},
                                      {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
        Form = nullptr;
        return int(mrCancel);
    };
    try {
        Install(Arguments, Data);
        Window = bench::StartMainWindow(Arguments);
        if (!QuarvoConfig->GetConfigSpecialFunctions()->NetworkKQ) throw std::runtime_error("the switch is off");
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
        // the protocol window replaced by its count of updated twins
        QuarvoUIBridge().UIOnShowProtokoll = [](const TStringList& ALines, const QString&, const QString&) {
            for (int i = 0; i < ALines.Count(); ++i)
                if (ALines.Strings(i) == GetText(9222)) ++UpdatedLines;
        };
        TQOMDB_Database& Site = bench::OpenDatabaseNode(*Window, QStringLiteral("Site"));
        TQOMDB_Database& ArchiveNode = bench::OpenDatabaseNode(*Window, QStringLiteral("Archive"));
        CreateProject(Site, SiteProject);
        CreateProject(ArchiveNode, ArchiveProject);
        Archive = ArchiveNode.GetDatabase();
        for (int i = 0; i < Objects; ++i) {
            WriteBorehole(*Site.GetDatabase(), SiteProject, i, 0.5);
            ArchiveNumbers.push_back(WriteBorehole(*Archive, ArchiveProject, i, 0));
        }
        TQOMDB_Project* Project = Site.SearchProjektKnoten(SiteProject);
        if (!Project) throw std::runtime_error("no project node");
        Project->TreeViewUI_ExpandNode(false);
        auto* ObjectsNode = dynamic_cast<TQOMDB_Objects*>(Project->GetLocationsNode());
        if (!ObjectsNode) throw std::runtime_error("no objects node");
        ObjectsNode->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery* Query = ObjectsNode->GetDescLocQuery(QString());
        if (!Query) throw std::runtime_error("no all-objects query");
        Query->TreeViewUI_ExpandNode(false);
        Query->TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_KQ_ImportToArchive, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
        bench::Settle();
        if (!Ran) throw std::runtime_error("the import window did not open");
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
        Result = 1;
    }
    QuarvoUIBridge().UIOnShowProtokoll = nullptr;
    Window.reset();
    return Result;
}
