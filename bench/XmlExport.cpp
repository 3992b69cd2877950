// The XML export of 500 boreholes with a template of one table node over a layer table of 20 records each, one file
// per object on SQLite: Execute of the XML export method against OBJECT_LoadData of the same 500 objects plus a plain
// QXmlStreamWriter loop writing the same elements into the same files, measured in the same run. The line after the
// table gives the export's time divided by the reference's; the goal is 3 at most. The object type is "TESTBORE" of
// the site-object tests.
#include "BenchRatios.h"
#include "BenchSiteObjects.h"

#include "exchange/publications/TQClass_PublicationMethodExportXML.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <memory>

using namespace quarvo;

namespace {

const QString ProjectID = QStringLiteral("P00001");
const QString ProjectGUID = QStringLiteral("{7B2E3D4C-5F60-4B8C-9DAE-1F203B4C5D6E}");
constexpr int Objects = 500;
constexpr int Layers = 20;

// Describes a borehole element with one layer element per record of LAYERS, each holding depthto
// and petro. BM_LoadAndWrite writes the same structure by hand, so a change here has to be
// repeated there. The caller owns the returned configuration.
std::unique_ptr<TQClass_XML_TemplateConfig> LayerTemplate() {
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    auto* Template = Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
    Template->SetDisplayName(QStringLiteral("Layers"));
    // QXmlStreamWriter writes no byte order mark by default, so the export leaves it out as well.
    Template->SetWriteBOM(false);
    TQClass_XML_Node& Root = *Template->RootNode();
    Root.SetTagName(QStringLiteral("borehole"));
    TQClass_XML_Node* Layer = Root.XML_Nodes()->AddNode(QStringLiteral("layer"));
    Layer->XML_TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    Layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAYERS"));
    // The layer node itself is repeated for the records of its source table, not just its content.
    Layer->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(TGeneratorType::gt_multiplyMyself);
    // Called once the node's transform type and table are set; the value nodes below follow the
    // same order, setters first.
    Layer->AfterInitProperties();
    for (const char* Field : {"DEPTHTO", "PETRO"}) {
        // The field name gives both the tag and the macro: DEPTHTO becomes the element depthto
        // with the macro text $DEPTHTO$.
        TQClass_XML_Node* Value = Layer->XML_Nodes()->AddNode(QLatin1String(Field).toString().toLower());
        Value->XML_TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
        Value->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(QLatin1Char('$') + QLatin1String(Field) +
                                                                            QLatin1Char('$'));
        Value->AfterInitProperties();
    }
    return Config;
}

// Dir comes before Database, so the directory outlasts the database opened in it. Persistence and
// Query are ready before the constructor body runs, but Database is opened only there and has to
// precede the first SaveBorehole.
struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<bench::TBenchProjectDatabase> Database;
    std::unique_ptr<TQClass_DBData_Object> Persistence = CreateRoot<TQClass_DBData_Object>();
    std::unique_ptr<TQClass_QQQuery> Query = CreateRoot<TQClass_QQQuery>();

    TFixture() {
        Database = bench::OpenSiteObjectDatabase(Dir, QStringLiteral("xml"), ProjectID, ProjectGUID);
        for (int id = 1; id <= Objects; ++id) SaveBorehole(id);
        // The query lists the same ids and names that were just saved, so the export finds a
        // stored object for each entry.
        for (int id = 1; id <= Objects; ++id)
            Query->QueryResult()->Objects()->AddLocationObject(ProjectID, id, QStringLiteral("B %1").arg(id));
    }

    // Builds one borehole in memory and stores it. The object is initialised with its project, id
    // and type before any field or table is touched, because its LAYERS table is then requested by
    // name.
    void SaveBorehole(int AObjectID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(ProjectGUID, ProjectID, quint32(AObjectID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(test::SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B %1").arg(AObjectID), true);
        TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Layer 3 ends at 1.5 and reads "Sand, silty 3"; layer 20 ends at 10. The differing texts
        // keep the records distinguishable in the files.
        for (int i = 1; i <= Layers; ++i)
            test::SiteObjectFixture::AddRecord(table, {{"LAYERID", QString::number(i)},
                                                      {"LAYERCNTR", QStringLiteral("0")},
                                                      {"DEPTHTO", QString::number(i * 0.5)},
                                                      {"PETRO", QStringLiteral("Sand, silty %1").arg(i)}});
        // The records were added straight to the table, so its change flag is set by hand before
        // the object is saved.
        table->TableData()->WasUpdateC = true;
        // The register entry is inserted first, then the object's data is saved.
        Persistence->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        Persistence->OBJECT_SaveData(*Database, *object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // Both %1 marks are replaced by the one argument: id 7 gives "B 7 (7).xml".
    QString FileName(int AObjectID) const { return Dir.filePath(QStringLiteral("B %1 (%1).xml").arg(AObjectID)); }
};

// Built on the first call and shared by both benchmarks. As they fetch it before their loops,
// saving the 500 boreholes is not timed.
TFixture& Fixture() {
    static TFixture* fixture = new TFixture;
    return *fixture;
}

void BM_XMLExport(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        auto method = CreateRoot<TQClass_PublicationMethodExportXML>();
        // The method takes over the template, so each pass builds a new one, and that is part of
        // the measured time. The name set below, "Layers", must match the display name given in
        // LayerTemplate.
        method->SetTemplateColl(LayerTemplate());
        method->Database = f.Database.get();
        method->ExportOptions()->SetTemplateName(QStringLiteral("Layers"));
        method->ExportOptions()->SetExportFolder(f.Dir.path());
        // The reference writes no log, so the export's is switched off too.
        method->ExportOptions()->XML_ExportLogOptions()->SetWriteLog(false);
        method->ExecuteOn(f.Query.get());
        // An export that stopped early would look fast; the count check turns it into an error.
        if (method->CurrentExportCount() != Objects) state.SkipWithError("not every object was written");
    }
}
BENCHMARK(BM_XMLExport)->Unit(benchmark::kMillisecond);

// The loads with the table types the template needs (1 and the layers' 2) and a plain writer of the same elements.
void BM_LoadAndWrite(benchmark::State& state) {
    TFixture& f = Fixture();
    TLTO_TabSet load;
    load.Include(1);
    load.Include(2);
    for (auto _ : state)
        for (int id = 1; id <= Objects; ++id) {
            // A fresh object for each id, as in a real load; nothing is carried over from the one
            // before.
            auto object = TQClass_QuarvoObject::Database_Create(f.Database.get());
            f.Persistence->OBJECT_LoadData(*f.Database, *object, ProjectID, id, load, {});
            const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
            QFile file(f.FileName(id));
            // The file usually exists from an earlier pass or from the other benchmark, so it is
            // cut to zero length first.
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            QXmlStreamWriter writer(&file);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(2);
            writer.writeStartDocument();
            writer.writeStartElement(QStringLiteral("borehole"));
            // Positions are looked up once per file. Without a LAYERS table both stay -1, but the
            // loop condition tests layers first, so they are never used and the borehole element
            // stays empty.
            const int depth = layers ? layers->FindFieldIndex(QStringLiteral("DEPTHTO")) : -1;
            const int petro = layers ? layers->FindFieldIndex(QStringLiteral("PETRO")) : -1;
            for (int i = 0; layers && i < layers->RecordCount(); ++i) {
                writer.writeStartElement(QStringLiteral("layer"));
                writer.writeTextElement(QStringLiteral("depthto"), layers->GetRecord(i)->GetValue(depth));
                writer.writeTextElement(QStringLiteral("petro"), layers->GetRecord(i)->GetValue(petro));
                writer.writeEndElement();
            }
            // Also closes the borehole element that is still open, which is why it has no
            // writeEndElement of its own.
            writer.writeEndDocument();
        }
}
BENCHMARK(BM_LoadAndWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform on construction. This replaces any
    // value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_XMLExport", "BM_LoadAndWrite", "load and plain writer"}},
                                        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
}
