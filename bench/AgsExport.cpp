// The AGS export of 200 boreholes with 30 layers each (one sub-layer per layer) into one file, DETL only, on SQLite:
// ExportToFiles against OBJECT_LoadData of the same 200 objects without their data sequences, measured in the same
// run. The line after the table gives the export's time divided by the loads'; the goal is 2 at most. The object
// type is "TESTBORE" of the site-object tests with the ground-description table "GDTAB" added.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace quarvo;

namespace {

// Sets up one project database in a temporary folder, saves the boreholes to it and prepares an
// export method and a query that names them. Both benchmarks work on this one fixture: the export
// goes through Method and Query, the loads go through the Persistence object that also wrote the
// data. The fixture is built at the first call of Fixture(), before the timed loop of whichever
// benchmark runs first. The object IDs 1 to Objects tie the parts together, as saving, query and
// loading all count through them.
const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{6A1D2C3B-4E5F-4A7B-8C9D-0E1F2A3B4C5D}");
const QString GroundTable = QStringLiteral("GDTAB");
constexpr int Objects = 200;
constexpr int Layers = 30;

// Passed to OpenSiteObjectDatabase as the callback that extends the type definitions. The object
// type has to be in ADefinitions already, because the result of FindObjectType is used unchecked.
void AddGroundDescriptionTable(TQClass_ObjectTypeDefinitions& ADefinitions) {
    TQClass_TableStructure* gd = ADefinitions.AddCoreTableStructure(GroundTable);
    gd->GetDescription()->SetTab_Type(2);
    gd->GetDescription()->SetTab_Opt(1u << 10);
    // The fields of the system structure LOCDEPTH come first and DEPTHTO is added behind them.
    gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
    test::DefinitionsBuilder::Field(gd, QStringLiteral("DEPTHTO"), "N", 20, 2)->SetField_Unit(QStringLiteral("m"));
    ADefinitions.FindObjectType(QLatin1String(test::SiteObjectFixture::ObjectType), false)
        ->AddCoreTableDescriptor(GroundTable);
}

// Owns everything the two benchmarks use. Method holds a plain pointer to Database and paths into
// Dir, so both are declared ahead of it and outlive it.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
    std::unique_ptr<TQClass_QQQuery> Query = CreateRoot<TQClass_QQQuery>();
    std::unique_ptr<TQClass_PublicationMethodExportAGS> Method;

    TFixture() {
        Database = bench::OpenSiteObjectDatabase(Dir, QStringLiteral("ags"), ProjectID, ProjectGUID,
                                                 AddGroundDescriptionTable);
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        // The standard number 2 and the macro $FIELD$ are the values SaveBorehole sets on each
        // borehole; change them in both places together.
        test::AddDescriptionType(*test::AddStandard(*conf, 2, "DIN", 1), "Field", "$FIELD$");
        QFile ugl(Dir.filePath(GroundTable + QStringLiteral(".UGL")));
        if (!ugl.open(QIODevice::WriteOnly)) std::abort();
        ugl.write(test::StoredBytes(*conf));
        // Closing flushes the configuration to disk before CheckLoadUGL is pointed at the folder.
        ugl.close();
        // Runs before QuarvoUGLConfigs is first used on the next line.
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        QuarvoUGLConfigs->CheckLoadUGL(Dir.path() + QLatin1Char('/'), GroundTable);
        for (int id = 1; id <= Objects; ++id) SaveBorehole(id);

        auto list = CreateRoot<TQClass_LayoutList>();
        auto* report = list->Reports()->AddClassToCollection<TQClass_LayoutReport>();
        report->NamedIDs()->SetName(QStringLiteral("AGSExport"));
        auto layout = CreateRoot<TQClass_Graphic>();
        // The restriction to DETL sits in the comment text of the layout's configuration; the
        // report refers to that layout by the ID AddLayout returns.
        layout->QVConfig()->SetComments(QStringLiteral("AGSEXPORT=DETL"));
        report->LayoutIDs()->AddID(quint32(list->AddLayout(std::move(layout))));
        list->SaveQuarvoClassToFile(Dir.filePath(QStringLiteral("AGSExport_4-1.AED")));

        // The query result is filled by hand, with no search run. IDs and names repeat those
        // SaveBorehole stored, for example ID 7 with "B 7".
        for (int id = 1; id <= Objects; ++id)
            Query->QueryResult()->Objects()->AddLocationObject(ProjectID, id, QStringLiteral("B %1").arg(id));
        Method = CreateRoot<TQClass_PublicationMethodExportAGS>();
        Method->Database = Database.get();
        Method->FUsedConfigFile = Dir.filePath(QStringLiteral("AGSExport_4-1.AED"));
        Method->FDescriptionTypeDesc = GroundTable;
        Method->FExportFileName = Dir.filePath(QStringLiteral("site.ags"));
    }

    // Creates a borehole in memory, gives it its name and layers, then enters it in the register
    // and saves its data. It needs the open Database and is called after the description
    // configuration has been loaded.
    void SaveBorehole(int AObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, quint32(AObjectID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(test::SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B %1").arg(AObjectID), true);
        TQClass_Table* table = object->TABLES_TableNeeded(GroundTable);
        // The layers are reached through the table's class data, which must be of the
        // ground-description class; otherwise the program ends here instead of measuring boreholes
        // without layers.
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        if (!data) std::abort();
        auto* borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
        borehole->SetStandardID(2);
        for (int i = 1; i <= Layers; ++i) {
            auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
            // Bottoms grow in steps of 0.5: layer 1 ends at 0.5, layer 2 at 1.0 and layer 30 at
            // 15.0.
            layer->SetBottom(i * 0.5);
            auto* sub = layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
            sub->SetAtDefined(false);
            // The text contains a comma and double quotes, the separator and the quoting character
            // of AGS files.
            sub->SetDescription(QStringLiteral("Clay, silty, with \"gravel\" %1").arg(i));
        }
        // The layers were added to the class data and not as records of the table, so the change
        // flag is set by hand before saving.
        table->TableData()->WasUpdateC = true;
        Persistence->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        Persistence->OBJECT_SaveData(*Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
};

TFixture& Fixture() {
    // Never deleted, so no fixture destructor runs after main has destroyed its QApplication.
    static TFixture* fixture = new TFixture;
    return *fixture;
}

void BM_ExportToFiles(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) f.Method->ExportToFiles(*f.Query, QString(), 0);
    // The size is read after the loop and stays out of the measured time.
    QFile file(f.Method->FExportFileName);
    state.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_ExportToFiles)->Unit(benchmark::kMillisecond);

// One iteration loads all objects, as one iteration of the export covers all of them, so the two
// times can be divided directly. Creating and freeing each object counts as part of the load.
void BM_OBJECT_LoadData(benchmark::State& state) {
    TFixture& f = Fixture();
    TLTO_TabSet skip;
    skip.Include(11);
    for (auto _ : state)
        for (int id = 1; id <= Objects; ++id) {
            auto object = TQClass_QuarvoObject::Database_Create(f.Database.get());
            f.Persistence->OBJECT_LoadData(*f.Database, *object, ProjectID, id, {}, skip);
        }
}
BENCHMARK(BM_OBJECT_LoadData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform plugin. It replaces
    // a value from the environment, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    // The first two names of the pair are those the benchmarks are registered under; renaming a
    // function means changing them here too.
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_ExportToFiles", "BM_OBJECT_LoadData", "OBJECT_LoadData"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
