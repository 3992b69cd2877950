// The SEP1-to-SEP3 conversion of a database on SQLite.
//
// BM_SepDatabaseConversion: the conversion window's run (its Start) over one source project of 100 SEP1 boreholes
// ("SSGSTDV1") with 10 layers each: the project lists of both databases, the new destination project created and
// opened, its object type prepared, the object list, the bounds and exclusions, per object the load, the conversion
// to "ABDBSEP3" and the add, and the protocol file. Against converting the same objects with CONVERT_SEPToSEP3 and
// adding them with OBJECT_Add in a plain loop into a project made before the timing, in the same run. Goal: at most
// 1.3 times as long.
//
// The program starts as at a user's first start, in fresh user folders, over the demo project, with the switch
// DBSep3Convert on and the conversion object types installed; a second SQLite database "Bores" holds the source
// project. The window is opened by its command on the demo database's node and "Bores" dropped onto it. Before
// each timed run the destination project of the run before is deleted.
//
// After the table one line gives the ratio of the two times.
#include "BenchMainWindow.h"
#include "BenchMesEditorSession.h"
#include "BenchRatios.h"

#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "plugins/customer/Meth_DBImportQueries.h"
#include "support/ConversionObjectTypes.h"
#include "support/InstallationDatabase.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <vector>

using namespace quarvo;

namespace {

constexpr int Objects = 100;
constexpr int LayersPerObject = 10;
const QString ProjectID = QStringLiteral("BOR001");
const QString DestinationType = QStringLiteral("ABDBSEP3");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

TImportQueriesDlg* Form = nullptr;
TQClass_Database* Source = nullptr;
TQClass_Database* Destination = nullptr;
QString Reports;
std::vector<int> Numbers;

// The installation in the data folder AData (with its closing slash): the first start over the demo project, the
// switch on, the conversion object types in the system library, the database "Bores" and the conversion rules.
void Install(const QStringList& AArguments, const QString& AData) {
    bench::InstallFirstStartWithSwitch(AArguments, AData, SyslibSources, "DBSep3Convert");
    const QString Sources = AData + QStringLiteral("sources");
    test::AddConversionObjectTypes(SyslibSources, Sources, {"SSGSTDV1", "ABDBSEP3"});
    GenerateSystemLibrary(Sources, AData + QStringLiteral("SYSLIB/"));
    test::AddSQLiteDatabase(AData, QStringLiteral("Bores"));
    if (!QFile::copy(test::ConversionObjectTypesFolder() + QLatin1Char('/') + StandardConversionFileName,
                     AData + QStringLiteral("CONFIG/") + StandardConversionFileName))
        throw std::runtime_error("the conversion rules cannot be copied");
}

// Borehole n of the source project: 10 layers of varying petrography, stratigraphy and depth.
int WriteBorehole(TQClass_Database& ADatabase, int AIndex) {
    static const char* const Petro[] = {"S,u", "G", "fS,t", "T,u", "mS", "G,S", "S,k", "T"};
    static const char* const Strat[] = {"q", "qh", "j"};
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    QString Project = ProjectID;
    const int Number = Writer->OBJECT_New(ADatabase, QStringLiteral("SSGSTDV1"), Project);
    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    Writer->OBJECT_LoadData(ADatabase, *Object, ProjectID, Number);
    const QString Name = QStringLiteral("Bohrung %1").arg(AIndex + 1);
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name, true);
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name, true);
    TQClass_Table& Layers = *Object->TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
    for (int l = 0; l < LayersPerObject; ++l) {
        TQClass_Record* R = Layers.AppendObjectRecord();
        R->SetValue(2, QString::number(0.5 * (l + 1) + 0.1 * (AIndex % 5)));
        R->SetValue(3, QLatin1String(Strat[(AIndex + l) % std::size(Strat)]));
        R->SetValue(4, QLatin1String(Petro[(AIndex + l) % std::size(Petro)]));
    }
    Writer->OBJECT_SaveData(ADatabase, *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    return Number;
}

// The destination's project of the run before (or of the reference) deleted with its objects, and the report files.
void DeleteDestinationProject() {
    Destination->PROJECT_Close(ProjectID);
    auto List = CreateRoot<TQClass_ProjectList>();
    Destination->PRJMAN_ReadProjectList(*List, true, true);
    if (const TQClass_ProjectParams* Params = List->FindProjectParams(ProjectID)) {
        CreateRuntime<TQClass_DBData_Object>()->PROJECT_Delete(*Destination, *Params);
        if (Destination->ProjectManager() && Destination->QDODatabase())
            Destination->ProjectManager()->Initialize(Destination->QDODatabase());
    }
    for (const QString& File : QDir(Reports).entryList({ProjectID + QStringLiteral("*.txt")}, QDir::Files))
        QFile::remove(Reports + File);
}

int DestinationObjects() {
    auto List = CreateRoot<TQClass_Table>();
    Destination->PROJECT_GetLocationList(ProjectID, *List);
    return List->RecordCount();
}

void SepDatabaseConversion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        DeleteDestinationProject();
        state.ResumeTiming();
        try {
            Form->Btn_OKClick();
        } catch (const std::exception& E) {
            state.SkipWithError(E.what());
            break;
        }
        state.PauseTiming();
        if (DestinationObjects() != Objects || !QFile::exists(Reports + ProjectID + QStringLiteral(".txt")) ||
            !QDir(Reports).entryList({ProjectID + QStringLiteral("_*.txt")}, QDir::Files).isEmpty())
            state.SkipWithError("the run did not convert every object");
        state.ResumeTiming();
    }
    state.counters["objects"] = Objects;
}

// The same objects loaded, converted and added one by one into a project made and opened before the timing.
void ConvertAndAdd(benchmark::State& state) {
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    auto SourceParams = CreateRoot<TQClass_ProjectList>();
    Source->PRJMAN_ReadProjectList(*SourceParams, true, true);
    const TAddObjectOptions Options{TAddObjectOption::ObjectOption_UseObjectID};
    const TFormulaCalculationOptions Formulas{TFormulaCalculationOption::trecfcopt_ObjectTable,
                                              TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields};
    for (auto _ : state) {
        state.PauseTiming();
        DeleteDestinationProject();
        TQClass_DatabaseProject* Project = Destination->PROJECT_Add();
        TQClass_ProjectParams& Params = *Project->ProjectParams();
        Params.AssignClass(SourceParams->FindProjectParams(ProjectID));
        Params.SetPrjDatabaseName(Destination->DatabaseName());
        Destination->PROJECT_Create(Params);
        Destination->PROJECT_Open(*Project);
        Destination->OBJECT_PrepareLinkedObjectTypes(DestinationType, nullptr, ProjectID, {}, nullptr, nullptr);
        Destination->DICTIONARY_LoadObjectTypeDictionaries(
            DestinationType, {TDictionaryLoadOption::dilopt_CheckObjectTypeInstalled}, nullptr, nullptr);
        TStringList Lines;
        TLayerStatistic Statistic;
        state.ResumeTiming();
        try {
            for (const int Number : Numbers) {
                auto Object = TQClass_QuarvoObject::Database_Create(Source);
                Loader->OBJECT_LoadData(*Source, *Object, ProjectID, Number);
                auto Converter = CreateRuntime<TQClass_QuarvoObjectConverter>(Destination);
                Converter->CONVERT_InitTransformer(Form->FDictTransformer);
                Converter->RUNTIME_InitialisationNewInProject(Params.PrjGUID(), ProjectID, 0,
                                                              Destination->ObjectTypeDefinitions(), DestinationType);
                Converter->CONVERT_SEPToSEP3(*Object, Lines, Statistic, Form->FObjectConvertOptions,
                                             Form->FSvzTransformer);
                Converter->Params()->SetLocationID(Object->Params()->LocationID());
                TStringList SourceTypes;
                SourceTypes.Add(Object->ObjectDescriptor());
                Loader->OBJECT_Add(Source, *Destination, *Converter, ProjectID, Options, Formulas, SourceTypes);
            }
        } catch (const std::exception& E) {
            state.SkipWithError(E.what());
            break;
        }
        state.PauseTiming();
        Destination->PROJECT_Close(*Project);
        if (DestinationObjects() != Objects) state.SkipWithError("the loop did not add every object");
        state.ResumeTiming();
    }
    state.counters["objects"] = Objects;
}

BENCHMARK(SepDatabaseConversion)->Name("BM_SepDatabaseConversion")->Unit(benchmark::kMillisecond);
BENCHMARK(ConvertAndAdd)->Name("ConvertAndAdd")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir Home;
    bench::UseFreshUserFolders(Home);
    QApplication App(argc, argv);
    bench::RegisterAllClassIds();
    LoadStringResources();
    ExecModalHandler = [](QDialog&) { return int(mrOk); };
    const QString Data = Home.path() + QStringLiteral("/data/");
    QDir().mkpath(Data);
    const QStringList Arguments{QStringLiteral("-af") + Home.path() + QStringLiteral("/data")};
    std::unique_ptr<TQuarvoOM> Window;
    int Result = 1;
    try {
        Install(Arguments, Data);
        Window = bench::StartMainWindow(Arguments);
        if (!QuarvoConfig->GetConfigSpecialFunctions()->DBSep3Convert) throw std::runtime_error("the switch is off");
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
        TQOMDB_Database& Bores = bench::OpenDatabaseNode(*Window, QStringLiteral("Bores"));
        TQOMDB_Database& Demo = bench::OpenDatabaseNode(*Window, QStringLiteral("Demo"));
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, QuarvoConfig->GetConfigSystem()->SyslibFolder,
                                   test::ConversionDictionaries());
        Source = Bores.GetDatabase();
        Destination = Demo.GetDatabase();
        if (!Source->OBJECTTYPE_Register(QStringLiteral("SSGSTDV1"), nullptr, {}))
            throw std::runtime_error("the SEP1 object type is not installed");
        QString Error;
        if (!Bores.CreateProject(ProjectID, QStringLiteral("Boreholes"), QStringLiteral("Ann"), {}, {}, {}, {}, {}, {},
                                 {}, {}, Error))
            throw std::runtime_error(Error.toStdString());
        for (int i = 0; i < Objects; ++i) Numbers.push_back(WriteBorehole(*Source, i));

        Demo.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_ImportQueries, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
        bench::Settle();
        Form = dynamic_cast<TImportQueriesDlg*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ImportQueries));
        if (!Form) throw std::runtime_error("the conversion window did not open");
        Bores.TreeViewUI_SelectNode();
        if (!Form->Edt_SrcDatabaseDragOver(Window->DatabaseTree()))
            throw std::runtime_error("the source node cannot be dropped");
        Form->Edt_SrcDatabaseDragDrop(Window->DatabaseTree());
        Reports = Data + QStringLiteral("reports/");
        QDir().mkpath(Reports);
        QFile List(Reports + QStringLiteral("projects.txt"));
        if (!List.open(QIODevice::WriteOnly)) throw std::runtime_error("the project list cannot be written");
        List.write(("PRJ\r\nPRJ_ID\r\n" + ProjectID).toUtf8());
        List.close();
        Form->SetQueryFile(List.fileName());
        Result = bench::RunWithRatios(argc, argv,
                                      {{"BM_SepDatabaseConversion", "ConvertAndAdd", "converting and adding alone"}},
                                      {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
        Form = nullptr;
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ImportQueries);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
        Result = 1;
    }
    Window.reset();
    return Result;
}
