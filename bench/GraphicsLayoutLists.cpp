// Layout-reference lists and the quick-view layout tree.
//
// BM_LoadQLC: a layout-reference list of 50 references read with the layouts it refers to, against reading the
// same 50 layout files one by one. At most 1.2.
// BM_PrepareFromConfig: the quick-view tree built from a configuration naming one folder of 500 layout files,
// against listing that folder with FindFilesByMasks. At most 3: building lists the files and reads none of them.
// Measured in a debug build on a busy machine: BM_LoadQLC 85.8 ms against 72.0 ms (median of five, ratio 1.19);
// BM_PrepareFromConfig 76.6 ms against 4.15 ms (ratio 18.5), most of it making and freeing the empty document that
// every prepared entry holds until its file is loaded.
#include "BenchRatios.h"

#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;

namespace {

constexpr int References = 50;
constexpr int FolderLayouts = 500;

std::unique_ptr<TQClass_Graphic> NewLayout(int ANumber) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Layout %1").arg(ANumber));
    layout->SetLListID(quint16(ANumber));
    for (int r = 0; r < 20; ++r)
        layout->OBJECTS_AddRectangle(layout->GraphicObjects(), 100 + r * 50, 100 + r * 80, 400, 300, 1, nullptr);
    return layout;
}

struct TListFixture {
    QTemporaryDir Dir;
    QString ReferenceList; // <tmp>/Site.QLC with its folder Site of 50 layout files
    TStringList ReferencedFiles;
    QString Folder; // <tmp>/Many with 500 layout files
};

TListFixture& Fixture() {
    static TListFixture* fixture = [] {
        auto f = new TListFixture;
        auto list = CreateRoot<TQClass_LayoutList>();
        for (int i = 1; i <= References; ++i) list->AtInsertLayout(list->LayoutCount(), NewLayout(i));
        f->ReferenceList = f->Dir.filePath(QStringLiteral("Site.QLC"));
        list->SaveTOQLR(f->ReferenceList);
        FindFilesByMasks(f->Dir.filePath(QStringLiteral("Site")), QStringLiteral("*.QLO"), f->ReferencedFiles, false);
        if (f->ReferencedFiles.Count() != References) qFatal("the reference list did not write its layouts");

        f->Folder = f->Dir.filePath(QStringLiteral("Many"));
        QDir().mkpath(f->Folder);
        const std::unique_ptr<TQClass_Graphic> layout = NewLayout(1);
        for (int i = 1; i <= FolderLayouts; ++i) layout->SaveToFile(f->Folder + QStringLiteral("/L%1.QLO").arg(i));

        // the tree's configuration, no list and the one folder, in a registry file of the run
        qputenv("QUARVO_REGISTRY_FILE", f->Dir.filePath(QStringLiteral("registry.ini")).toLocal8Bit());
        auto config = CreateRoot<TQClass_QVLayoutsConfig>();
        config->LayoutFolders()->SetItems(TStringList());
        config->LayoutFolders()->AddString(f->Folder);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        return f;
    }();
    return *fixture;
}

void LoadQLC(benchmark::State& state) {
    TListFixture& f = Fixture();
    for (auto _ : state) {
        auto list = CreateRoot<TQClass_LayoutReferenceList>();
        list->LoadQuarvoClassFromFile(f.ReferenceList, true);
        benchmark::DoNotOptimize(list.get());
    }
}

void LoadFilesOneByOne(benchmark::State& state) {
    TListFixture& f = Fixture();
    for (auto _ : state)
        for (const QString& file : f.ReferencedFiles) {
            auto layout = CreateRoot<TQClass_Graphic>();
            layout->LoadFromFileExt(file);
            benchmark::DoNotOptimize(layout.get());
        }
}

void PrepareFromConfig(benchmark::State& state) {
    Fixture();   // writes the folder and the configuration naming it
    for (auto _ : state) {
        auto tree = CreateRoot<TQClass_QVLayouts>();
        TStringList errors;
        tree->PrepareFromConfig(errors);
        if (errors.Count() > 0 || tree->LayoutCount != FolderLayouts) state.SkipWithError("the tree was not built");
        benchmark::DoNotOptimize(tree.get());
    }
}

void FindFiles(benchmark::State& state) {
    TListFixture& f = Fixture();
    for (auto _ : state) {
        TStringList files;
        FindFilesByMasks(f.Folder, QStringLiteral("*.QLO"), files, false);
        benchmark::DoNotOptimize(files.Count());
    }
}

BENCHMARK(LoadFilesOneByOne)->Name("BM_LoadQLC/single_files")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadQLC)->Name("BM_LoadQLC")->Unit(benchmark::kMillisecond);
BENCHMARK(FindFiles)->Name("BM_PrepareFromConfig/FindFilesByMasks")->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareFromConfig)->Name("BM_PrepareFromConfig")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv,
        {{"BM_LoadQLC", "BM_LoadQLC/single_files", "50 single layout files"},
         {"BM_PrepareFromConfig", "BM_PrepareFromConfig/FindFilesByMasks", "FindFilesByMasks"}});
}
