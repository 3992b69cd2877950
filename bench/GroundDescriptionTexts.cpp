// The generated texts of a ground description: GenerateDescriptionComplete over a borehole of 1,000 main layers
// (each with a ground type and its name) with the description sheet of the style-sheet benchmark, against the
// transformation alone of the same 1,000 layer documents, built beforehand by the model, in the same run. The
// difference is what the model adds: the document of each layer, the choice of the sheet and storing the text.
// Goal: a ratio of 2 or below; measured 1.37 (medians of three, 85.2 against 62.3 ms) on a busy machine. After the
// table one line gives the ratio.
#include "BenchRatios.h"
#include "BenchXslt.h"

#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

constexpr int Layers = 1000;

// The configuration "GDTAB": one standard with the ground types 7 "Sand" and 12 "Schluff, tonig" and the
// description sheet for main layers and sub-layers.
void LoadConfiguration(const QTemporaryDir& AFolder) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    standard->SetStandardID(2);
    standard->SetName(QStringLiteral("DIN"));
    for (const auto& [id, code, name] : {std::tuple{7, "S", "Sand"}, {12, "U", "Schluff, tonig"}}) {
        auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
        type->SetGroundTypeID(quint16(id));
        type->SetCode(QLatin1String(code));
        type->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QString::fromUtf8(name));
    }
    const QString sheet = QString::fromUtf8(bench::XsltDescriptionStyleSheet());
    standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(sheet);
    standard->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(sheet);
    TQuarvoStream stream;
    conf->SaveQuarvoClassToStream(stream);
    QFile file(AFolder.filePath(QStringLiteral("GDTAB.UGL")));
    if (!file.open(QIODevice::WriteOnly) || file.write(stream.data()) != stream.data().size())
        qFatal("the configuration could not be written");
    file.close();
    if (!QuarvoUGLConfigs) SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
    QuarvoUGLConfigs->CheckLoadUGL(AFolder.path() + QLatin1Char('/'), QStringLiteral("GDTAB"));
    if (!QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"))) qFatal("the configuration was not loaded");
}

// A ground-description table with one borehole of 1,000 layers of 0.5 m, each with the ground types 7 and 12.
struct TBenchGroundDescription {
    TBenchGroundDescription() {
        LoadConfiguration(Folder);
        Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("GDTAB"));
        Table->SetTableClassData(Create<TQClass_UGL_ObjectGroundDescription>());
        auto* data = static_cast<TQClass_UGL_ObjectGroundDescription*>(Table->TableClassData());
        Borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        Borehole->SetStandardID(2);
        for (int i = 0; i < Layers; ++i) {
            auto* layer = Borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
            layer->SetBottom(0.5 * (i + 1));
            TQClass_UGL_Description* description = layer->UGL_Description();
            description->SetInterbeddedCode(QStringLiteral("wl"));
            description->CheckGroundTypeCount();
            description->UGL_GroundTypes()->GroundType(0)->SetGroundTypeID(7);
            description->UGL_GroundTypes()->GroundType(1)->SetGroundTypeID(12);
        }
    }
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_Table> Table = CreateRoot<TQClass_Table>();
    TQClass_UGL_Borehole* Borehole = nullptr;
};

TBenchGroundDescription& Bench() {
    static TBenchGroundDescription bench;
    return bench;
}

void GenerateDescriptionComplete(benchmark::State& state) {
    TQClass_UGL_Borehole& borehole = *Bench().Borehole;
    for (auto _ : state) {
        borehole.GenerateDescriptionComplete(true);
        benchmark::DoNotOptimize(borehole.LayerData()->Layer(Layers - 1)->Description().size());
    }
    state.SetItemsProcessed(state.iterations() * Layers);
}

void TransformPreparedDocuments(benchmark::State& state) {
    TQClass_UGL_Borehole& borehole = *Bench().Borehole;
    std::vector<QByteArray> documents;
    for (int i = 0; i < Layers; ++i) documents.push_back(borehole.UGLXMLDocument(borehole.LayerData()->Layer(i), 0));
    const QByteArray sheet = bench::XsltDescriptionStyleSheet();
    for (auto _ : state) benchmark::DoNotOptimize(bench::XsltTransformAll(documents, sheet));
    state.SetItemsProcessed(state.iterations() * Layers);
}

} // namespace

BENCHMARK(GenerateDescriptionComplete)->Name("GroundDescription/GenerateDescriptionComplete/1000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TransformPreparedDocuments)->Name("GroundDescription/QuarvoXslt/1000")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"GroundDescription/GenerateDescriptionComplete/1000",
                                  "GroundDescription/QuarvoXslt/1000", "1,000 transformations of the documents"}});
}
