// The paint of the graphics window's drawing surface: an A4 layout of 1,000 rectangle elements (solid fills of four
// colours, black outlines, a grid of 40 by 25 on the visible layer 1) and 1,000 text elements (one in each cell),
// shown by a drawing surface of 800 by 1000 pixels at zoom 1 and 8 and painted completely into its back buffer
// (elements within the visible page area, the page frame and shadow, the blit onto the window), against a plain
// loop in the same run that fills a white QImage of the back buffer's size and draws every rectangle with
// QPainter::drawRect and every text with QPainter::drawText at the same device positions. After the table one line
// per zoom gives the plain loop's time divided by the surface's (its speed as a share of the plain loop's); the goal
// is 0.5 or above. Two more lines set the paint beside the document's drawing pass alone, which is the surface's own
// share of the time.
//
// Measured (Release, medians of three, on a machine shared with seven builds): at zoom 1 0.27 and 0.48 in two runs
// (23-24 ms against 6-11 ms), at zoom 8 1.30 and 1.68 (the visible part only is drawn); the paint took 0.92 and 1.02
// times the drawing pass alone, so nearly all of the time is the elements' own drawing.
#include "BenchRatios.h"
#include "BenchRectangleLayout.h"

#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQL_EditorOptions.h"
#include "window/TQGPaintForm.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

using namespace quarvo;

namespace {

constexpr int Columns = 40;
constexpr int Rows = 25;

struct TPlainText {
    QPoint Position;
    QString Text;
    int PixelSize;
};

// The window with its surface, made and freed by main inside the application's lifetime.
struct TPaintWindow {
    QWidget Window;
    TQGPaintForm* Surface = nullptr;
    TPaintWindow() {
        Window.resize(800, 1000);
        Surface = new TQGPaintForm(&Window);
        Surface->setGeometry(0, 0, 800, 1000);
        auto layout = CreateRoot<TQClass_Graphic>();
        bench::AddRectangleGrid(*layout, Columns, Rows, 4);
        TQClass_GraphicObjects* list = layout->GraphicObjects();
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                layout->OBJECTS_AddText(list, column * bench::LayoutPageX / Columns + 10,
                                        row * bench::LayoutPageY / Rows + 30, 1,
                                        QStringLiteral("B%1").arg(row * Columns + column), 0, nullptr);
        Surface->AssignGraphicInstance(std::move(layout), QStringLiteral("Bench.QLO"));
        Window.show();
        Surface->viewport()->repaint();   // the texts calculate their extents once
    }
};
TPaintWindow* GWindow = nullptr;

void SetZoom(double AZoom) {
    GWindow->Surface->SetZoom(bench::LayoutPageX / 2, bench::LayoutPageY / 2, AZoom, 0, 0);
    QCoreApplication::processEvents();
}

void BM_PaintA4Page(benchmark::State& state) {
    SetZoom(double(state.range(0)));
    TQGPaintForm& surface = *GWindow->Surface;
    for (auto _ : state) {
        surface.FullScreenRedraw();
        surface.viewport()->repaint();
        benchmark::DoNotOptimize(surface.BackBuffer().constBits());
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_PaintA4Page)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_PlainPaintA4Page(benchmark::State& state) {
    SetZoom(double(state.range(0)));
    TQGPaintForm& surface = *GWindow->Surface;
    const auto world = surface.CreateScreenWorld();
    std::vector<bench::TPlainRect> rectangles;
    std::vector<TPlainText> texts;
    TQClass_GraphicObjects* list = surface.Graphic()->GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TQClass_GraphicElementar* element = list->ElementAt(i);
        const TRect r = world->ConWRect(element->ExtR);
        if (auto* rectangle = dynamic_cast<TQClass_DrawRectangle*>(element))
            rectangles.push_back(
                {QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)).normalized(),
                 TColorToQColor(rectangle->GetSignOutLine()->Sign()->Colors()->SignColor())});
        else if (dynamic_cast<TQClass_DrawText*>(element))
            texts.push_back({QPoint(r.Left, std::max(r.Top, r.Bottom)), QStringLiteral("B%1").arg(i - Columns * Rows),
                             std::max(1, std::abs(r.Bottom - r.Top))});
    }
    QImage image(surface.BackBuffer().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        bench::DrawPlainRectangles(image, rectangles);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QFont font = painter.font();
        for (const TPlainText& t : texts) {
            font.setPixelSize(t.PixelSize);
            painter.setFont(font);
            painter.drawText(t.Position, t.Text);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainPaintA4Page)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The document's drawing pass alone with the surface's mapping, options and clip rectangle, into an image of the
// back buffer's size: what the surface adds to it is the rest of BM_PaintA4Page.
void BM_DocumentDrawPass(benchmark::State& state) {
    SetZoom(double(state.range(0)));
    TQGPaintForm& surface = *GWindow->Surface;
    auto world = surface.CreateScreenWorld();
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    surface.GetVisRectWorld(options.ClipRect);
    QImage image(surface.BackBuffer().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        surface.Graphic()->DrawAllElements(dc, *world, options);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DocumentDrawPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    GWindow = new TPaintWindow;
    const int result = bench::RunWithRatios(
        argc, argv,
        {{"BM_PaintA4Page/1", "BM_PlainPaintA4Page/1", "a plain QPainter loop at zoom 1", true},
         {"BM_PaintA4Page/8", "BM_PlainPaintA4Page/8", "a plain QPainter loop at zoom 8", true},
         {"BM_PaintA4Page/1", "BM_DocumentDrawPass/1", "the document's drawing pass at zoom 1"},
         {"BM_PaintA4Page/8", "BM_DocumentDrawPass/8", "the document's drawing pass at zoom 8"}},
        {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true"});
    delete GWindow;
    return result;
}
