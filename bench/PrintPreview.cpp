// The print preview's page production and its continuous PDF export, each against a reference in the same run:
// BM_PreviewProduce lets a 20-page A4 document (200 rectangles and 100 texts on each page) render every page for
// the preview with its document copy, BM_PageRenderOnly makes the same 20 pictures without copies;
// BM_ExportContinuousPdf writes the 20 preview pages as one PDF file (each page re-rendered from its copy),
// BM_PlainPdfReplay replays the 20 stored pictures onto a QPdfWriter. The ratio lines give each path's speed as a
// share of its reference's (goal: 0.5 or more).
#include "BenchRatios.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQuarvoPrinter.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TPageManager.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace quarvo;

namespace {

constexpr int PageCount = 20;

std::unique_ptr<TQClass_Graphic> NewDocument() {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->SetDescription(QStringLiteral("Bench layout"));
    TQClass_GraphicObjects* elements = graphic->GraphicObjects();
    for (int i = 0; i < 200; ++i)
        graphic->OBJECTS_AddRectangle(elements, 100 + (i % 10) * 190, 100 + (i / 10) * 140, 150, 100, 1, nullptr);
    for (int i = 0; i < 100; ++i)
        graphic->OBJECTS_AddText(elements, 120 + (i % 5) * 380, 130 + (i / 5) * 140, 1,
                                 QStringLiteral("Layer text %1").arg(i), 0, nullptr);
    graphic->GraphicPage()->PageInformation.PageCount = PageCount;
    return graphic;
}

// The document and the preview filled with its pages, made on first use and freed by main.
struct TFixture {
    std::unique_ptr<TQClass_Graphic> Document = NewDocument();
    std::unique_ptr<TDlgPrintPreview> Preview;
    QTemporaryDir Folder;
};

std::unique_ptr<TFixture>& FixtureHolder() {
    static std::unique_ptr<TFixture> holder;
    return holder;
}

// The handler that receives each page; AKeep hands the page to the preview, else it is freed.
void Produce(TQClass_Graphic& ADocument, TDlgPrintPreview* AKeep) {
    ADocument.FInternalPrintEvent_OnPageRendered =
        [AKeep](std::unique_ptr<QPicture> AMetafile, std::unique_ptr<TQ_Quarvo> ACopy, int AX, int AY,
                const QString& ALayout, int APage, int ACount, const QString& AObject, int AIndex) {
            benchmark::DoNotOptimize(AMetafile.get());
            if (AKeep)
                AKeep->HandlePageRendered(std::move(AMetafile), std::move(ACopy), AX, AY, ALayout, APage, ACount,
                                          AObject, AIndex);
        };
    ADocument.PrintPreviewGraph(QuarvoPrinter(), QString(), 0);
    ADocument.FInternalPrintEvent_OnPageRendered = nullptr;
    ADocument.Q4_ActPrnPage = 1;
}

TFixture& Fixture() {
    std::unique_ptr<TFixture>& f = FixtureHolder();
    if (f) return *f;
    f = std::make_unique<TFixture>();
    f->Preview = std::make_unique<TDlgPrintPreview>(nullptr);
    f->Preview->PageManager().FInQVLayoutMode = false;
    Produce(*f->Document, f->Preview.get());
    // the closing message of the export is answered at once
    ExecModalHandler = [](QDialog&) { return 1; };
    return *f;
}

void BM_PreviewProduce(benchmark::State& state) {
    TQClass_Graphic& document = *Fixture().Document;
    for (auto _ : state) Produce(document, nullptr);
}
BENCHMARK(BM_PreviewProduce)->Unit(benchmark::kMillisecond);

void BM_PageRenderOnly(benchmark::State& state) {
    TQClass_Graphic& document = *Fixture().Document;
    for (auto _ : state)
        for (int page = 1; page <= PageCount; ++page) {
            document.GraphicPage()->PageInformation.CurrentPage = page;
            std::unique_ptr<QPicture> picture =
                document.GetMetaFile({TCreateMetaFileOption::CrMO_DrawAll, TCreateMetaFileOption::CrMO_UsePageExtend});
            benchmark::DoNotOptimize(picture.get());
        }
}
BENCHMARK(BM_PageRenderOnly)->Unit(benchmark::kMillisecond);

void BM_ExportContinuousPdf(benchmark::State& state) {
    TFixture& f = Fixture();
    const QString file = f.Folder.filePath(QStringLiteral("continuous.pdf"));
    for (auto _ : state) f.Preview->ExportContinuousPDFTo(file);
}
BENCHMARK(BM_ExportContinuousPdf)->Unit(benchmark::kMillisecond);

void BM_PlainPdfReplay(benchmark::State& state) {
    TFixture& f = Fixture();
    const QString file = f.Folder.filePath(QStringLiteral("plain.pdf"));
    const TPageManager& pages = f.Preview->PageManager();
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(254);
        QPainter painter(&writer);
        for (int i = 0; i < pages.Count(); ++i) {
            if (i > 0) writer.newPage();
            StretchDrawPicture(painter, QRectF(0, 0, 2100, 2970), *pages.Page(i).Meta);
        }
        painter.end();
    }
}
BENCHMARK(BM_PlainPdfReplay)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    const int result =
        bench::RunWithRatios(argc, argv,
                             {{"BM_PreviewProduce", "BM_PageRenderOnly", "the same pictures without copies", true},
                              {"BM_ExportContinuousPdf", "BM_PlainPdfReplay", "a plain QPdfWriter replay", true}},
                             {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
    FixtureHolder().reset();
    ExecModalHandler = nullptr;
    return result;
}
