// The cell layout of a computed report: 5,000 rows of 8 columns generated from the grid into lines and every line
// measured on a picture of one pixel a page unit, beside plain QFontMetrics::boundingRect of the same 40,000 texts
// wrapped at the same widths in the same run. After the table one line gives the time of the layout divided by the
// reference's (the goal is 3 at most).
#include "BenchRatios.h"

#include "definitions/TQClass_Font.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportCols.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_QReportHeader.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

using namespace quarvo;

namespace {

// Together with ColumnCount this gives 5,000 × 8 = 40,000 texts, the load of both benchmarks.
constexpr int RowCount = 5000;
constexpr int ColumnCount = 8;
constexpr int ColumnWidth = 250;
const TRect Margin{20, 20, 20, 20};

// The same texts are held twice: as cells of Grid, which the layout reads together with Columns
// and Header, and as plain strings in Texts, which the reference walks. Both are filled in one
// loop, so the two benchmarks cannot drift apart in content.
struct TReport {
    std::unique_ptr<TQClass_ReportCols> Columns = CreateRoot<TQClass_ReportCols>();
    std::unique_ptr<TQClass_QReport> Grid = CreateRoot<TQClass_QReport>();
    std::unique_ptr<TQClass_QReportHeader> Header = CreateRoot<TQClass_QReportHeader>();
    std::vector<QString> Texts;
    TReport() {
        while (Columns->Count() < ColumnCount) Columns->AddClassToCollection<TQClass_ReportCol>();
        // Each column gets its width in Columns and its cells in Grid, so index k must mean the
        // same column in both.
        for (int k = 0; k < ColumnCount; ++k) {
            Columns->Column(k)->ColParams()->SetColumnWidth(ColumnWidth);
            Columns->Column(k)->ColParams()->ColumnWidthDynamic = ColumnWidth;
            Grid->Columns()->AddColumn();
        }
        const QStringList words = {"clay", "silty", "12.5", "gravel", "weathered", "sand", "with", "0.034",
                                   "moist", "stiff", "grey-brown", "B 12/3"};
        // The fixed seed repeats the same texts on every run with the same standard library. Each
        // cell draws its length first and then its words, so one additional draw changes every
        // text after it.
        std::mt19937 random(20261231);
        // Both bounds are inclusive, hence size() - 1: 12 words give the indices 0 to 11.
        std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
        std::uniform_int_distribution<int> length(1, 4);
        for (int row = 0; row < RowCount; ++row)
            for (int k = 0; k < ColumnCount; ++k) {
                QStringList chosen;
                for (int i = length(random); i > 0; --i) chosen << words[pick(random)];
                Texts.push_back(chosen.join(QLatin1Char(' ')));
                // Cells are appended row after row, so a cell's place in its column is the row,
                // and its text is Texts[row * 8 + k]: row 2, column 3 is Texts[19].
                Grid->Columns()->Column(k)->Cells()->AddCell()->SetCellText(Texts.back());
            }
    }
};

// Not an owner: main builds the report and sets this pointer before any benchmark runs.
TReport* GReport = nullptr;

void BM_ReportLayoutGenerateAndMeasure(benchmark::State& state) {
    // The order of declaration matters: the painter is destroyed before the image it paints on.
    QImage image(2100, 2970, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto measuring = CreateRoot<TQClass_DrawText>();
    measuring->PrepareSimpleText(nullptr, 0, nullptr);
    for (auto _ : state) {
        // A new layout for each iteration makes GenerateFromQReport start from an empty one;
        // creating and destroying it is part of the measured time.
        auto layout = CreateRoot<TQClass_GraphicDrawReport>();
        layout->GenerateFromQReport(GReport->Grid.get(), *GReport->Columns, GReport->Header.get());
        for (int i = 0; i < layout->GetLines()->Count(); ++i)
            benchmark::DoNotOptimize(layout->CalculateSizeOfLine(i, *measuring, &world, &dc, Margin));
    }
}
BENCHMARK(BM_ReportLayoutGenerateAndMeasure)->Unit(benchmark::kMillisecond);

void BM_FontMetricsBoundingRect(benchmark::State& state) {
    QImage image(2100, 2970, QImage::Format_RGB32);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto font = CreateRoot<TQClass_Font>();
    const QFontMetrics metrics(CreateLogicalFont(*font, &world), &image);
    // The width left for text is 250 - 20 - 20 = 210, the column less the margins the layout is
    // given. The height of 100000 is only ample room for wrapped lines.
    const QRect box(0, 0, ColumnWidth - Margin.Left - Margin.Right, 100000);
    for (auto _ : state) {
        int height = 0;
        for (const QString& text : GReport->Texts)
            height = std::max(height, metrics.boundingRect(box, Qt::TextWordWrap, text).height());
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_FontMetricsBoundingRect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to come before QGuiApplication, which picks its platform on construction. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    // Built after the application and the class ids, and destroyed before the application because
    // it is declared later.
    auto report = std::make_unique<TReport>();
    GReport = report.get();
    return quarvo::bench::RunWithRatios(
        argc, argv, {{"BM_ReportLayoutGenerateAndMeasure", "BM_FontMetricsBoundingRect", "QFontMetrics::boundingRect"}},
        {"--benchmark_repetitions=3"});
}
