// The report table element: CalcDraw of 20,000 lines of 6 columns (measuring every line and splitting them over
// pages) beside plain QFontMetrics::boundingRect of the same 120,000 texts wrapped at the same widths, and
// DrawToDevice of the first page beside plain QPainter::drawText and drawLine of the same cells. After the table one
// line for each pair gives the element's time divided by the reference's (the goal is 3 at most for both).
#include "BenchRatios.h"

#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_Report.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

using namespace quarvo;

namespace {

constexpr int LineCount = 20000;
constexpr int ColumnCount = 6;
// Six columns of 300 take 1800 of the 2100 units of page width.
constexpr int ColumnWidth = 300;
// Used by the two reference benchmarks only: it leaves 300 - 2 * 20 = 260 units for the text of a
// cell.
constexpr int Margin = 20;

// Holds the element under test and, in Texts, a copy of every cell text in line order, so that the
// font metrics reference measures exactly what the element lays out.
struct TReportBench {
    std::unique_ptr<TQClass_DrawReport> Element = CreateRoot<TQClass_DrawReport>();
    std::vector<QString> Texts;
    QImage Image{2100, 2970, QImage::Format_RGB32};
    TReportBench() {
        Element->SetBasicProperties(0, 0, 0, 2800, 1);
        TQClass_Report* report = Element->Report();
        TQClass_ReportCols* cols = report->GetReportCols();
        // Drops whatever columns the new report has, so that the loop's six are the only ones.
        cols->FreeAll();
        for (int k = 0; k < ColumnCount; ++k)
            cols->AddClassToCollection<TQClass_ReportCol>()->ColParams()->SetColumnWidth(ColumnWidth);
        report->GetReportHeader()->SetDrawHeader(false);
        report->PrepareColWide();
        auto layout = CreateRoot<TQClass_GraphicDrawReport>();
        layout->RefreshColumnDefaults(*cols);
        layout->RefreshHeader(report->GetReportHeader());
        const QStringList words = {"clay", "silty", "12.5", "gravel", "weathered", "sand", "with", "0.034",
                                   "moist", "stiff", "grey-brown", "B 12/3"};
        // The fixed seed gives the same texts in every run with the same standard library, which
        // keeps times comparable between runs.
        std::mt19937 random(20270101);
        // Both bounds are inclusive, hence size() - 1 as the last valid index.
        std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
        std::uniform_int_distribution<int> length(1, 4);
        for (int line = 0; line < LineCount; ++line) {
            TQClass_QReportCells* cells = layout->GetLines()->AddLine()->Cells();
            for (int k = 0; k < ColumnCount; ++k) {
                QStringList chosen;
                // The length is drawn once, when the loop starts: a draw of 3 runs i = 3, 2, 1 and
                // picks three words. A cell is never empty, as the least draw is 1.
                for (int i = length(random); i > 0; --i) chosen << words[pick(random)];
                Texts.push_back(chosen.join(QLatin1Char(' ')));
                cells->AddCell()->SetCellText(Texts.back());
            }
        }
        // Hands the layout over to the element; the local pointer is null afterwards, so all lines
        // must have been added before.
        Element->SetGraphicDrawReport(std::move(layout));
    }
    // The painter lives only for this call. A QImage takes one active painter at a time, so the
    // drawing benchmarks can open their own only after this one has ended.
    void Calculate() {
        QPainter painter(&Image);
        TQuarvoDC dc(&painter);
        Element->CalcDraw(&dc);
    }
};

// Not an owner: main holds the object and sets this before any benchmark runs.
TReportBench* GBench = nullptr;

void BM_ReportElementCalcDraw(benchmark::State& state) {
    for (auto _ : state) {
        GBench->Calculate();
        benchmark::DoNotOptimize(GBench->Element->CALC_GetPageCount());
    }
}
BENCHMARK(BM_ReportElementCalcDraw)->Unit(benchmark::kMillisecond);

void BM_ReportFontMetricsBoundingRect(benchmark::State& state) {
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto font = CreateRoot<TQClass_Font>();
    const QFontMetrics metrics(CreateLogicalFont(*font, &world), &GBench->Image);
    // 260 units wide, with far more height than four words can need, so only the width governs the
    // wrapping.
    const QRect box(0, 0, ColumnWidth - 2 * Margin, 100000);
    for (auto _ : state) {
        int height = 0;
        for (const QString& text : GBench->Texts)
            height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, text).height());
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_ReportFontMetricsBoundingRect)->Unit(benchmark::kMillisecond);

void BM_ReportElementDrawPage(benchmark::State& state) {
    // Lays the lines out before the timed loop, so this benchmark also works when a filter runs it
    // alone. It must stay ahead of the painter below, which uses the same image.
    GBench->Calculate();
    QPainter painter(&GBench->Image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    for (auto _ : state) GBench->Element->DrawToDevice(&dc, nullptr, &world, options);
}
BENCHMARK(BM_ReportElementDrawPage)->Unit(benchmark::kMillisecond);

// The cells of the first page with their wrapped texts and the grid lines under and beside them.
void BM_ReportPlainDrawTextAndLines(benchmark::State& state) {
    GBench->Calculate();
    const TQClass_GraphicDrawReport& layout = *GBench->Element->GraphicDrawReport();
    // Index of the last line on the first page. The loop below includes it, so a value of 40 means
    // 41 lines are drawn.
    const int last = GBench->Element->FlexPages().EndPic(1);
    QPainter painter(&GBench->Image);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto font = CreateRoot<TQClass_Font>();
    painter.setFont(CreateLogicalFont(*font, &world));
    for (auto _ : state) {
        int y = 0;
        for (int i = 0; i <= last; ++i) {
            const TQClass_QReportLine* line = layout.GetLines()->Line(i);
            // Takes the height from the element's own layout, so the reference places its lines
            // without measuring them. Heights of 50 and 90 put the first three lines at y = 0, 50
            // and 140.
            const int height = line->GraphicLineHeight;
            for (int k = 0; k < ColumnCount; ++k) {
                const int x = k * ColumnWidth;
                painter.drawText(QRect(x + Margin, y + Margin, ColumnWidth - 2 * Margin, height), Qt::TextWordWrap,
                                 line->Cells()->Cell(k)->CellText());
                // Each cell draws its right and bottom edge only, so neighbours share a line and
                // none is drawn twice within a row.
                painter.drawLine(x + ColumnWidth, y, x + ColumnWidth, y + height);
                painter.drawLine(x, y + height, x + ColumnWidth, y + height);
            }
            y += height;
        }
    }
}
BENCHMARK(BM_ReportPlainDrawTextAndLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the variable when the application object is constructed, so it has to be set before
    // that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    // Made after the application, which fonts and painting need, and declared later, so it is also
    // destroyed before it.
    auto bench = std::make_unique<TReportBench>();
    GBench = bench.get();
    // These benchmarks have no Name(), so the pairs use the function names; renaming a function
    // means changing it here too.
    return quarvo::bench::RunWithRatios(
        argc, argv,
        {{"BM_ReportElementCalcDraw", "BM_ReportFontMetricsBoundingRect", "QFontMetrics::boundingRect"},
         {"BM_ReportElementDrawPage", "BM_ReportPlainDrawTextAndLines", "QPainter::drawText and drawLine"}},
        {"--benchmark_repetitions=3"});
}
