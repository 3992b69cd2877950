// Drawing calculated variable texts: 1,000 variable texts of an object frame, translated once from the frame's
// object and each drawn twice, beside a plain QPainter::drawText of the same computed texts, twice, in the same run.
// Drawing reuses the computed text; after the table one line gives the time of the drawing divided by the
// reference's.
#include "BenchRatios.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/SiteObjectFixture.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace quarvo;

namespace {

// The texts fill ten columns of 100 rows, as i % 10 picks the column and i / 10 the row. A larger
// count needs a smaller row step, since row 99 already starts at 2822 of the frame's 2970 units.
constexpr int TextCount = 1000;

// Members are built in the order declared, and Object needs Fixture to exist. Going down in
// reverse, Layout is destroyed before the Object its frame is connected to. Texts holds plain
// pointers to children of that frame, so they are valid only while Layout lives.
struct TVarTextLayout {
    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object = Fixture.NewObject();
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    std::vector<TQClass_DrawVarText*> Texts;
    QImage Image{1050, 1485, QImage::Format_RGB32};
    // 2100 by 2970 world units map onto 1050 by 1485 pixels, half a pixel per unit, so this line
    // and the size of Image must change together.
    TWO_SystemEx World{0, 2970, 2100, 0, 0, 1485, 1050, 0};
    TQL_DrawOptions Options;

    TVarTextLayout() {
        // The palettes are shared globals, so they are created only while still null.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B 12"), true);
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        auto* frame = test::AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        frame->SetElementPosition(0, 0, 2100, 2970);
        frame->GetBasic()->SetLayer(1);
        // The object is connected, with its SHORTNAME already set, before any text is calculated,
        // because the $SHORTNAME$ in the texts is translated from it.
        frame->DATA_ConnectDSCalcObject(QStringLiteral("BENCH"), Object.get());
        for (int i = 0; i < TextCount; ++i) {
            auto* text = test::AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
            text->SetElementPosition(50 + (i % 10) * 200, 50 + (i / 10) * 28, 0, 0);
            text->GetBasic()->SetLayer(1);
            // The index makes every text different: for i = 7 the template is "$SHORTNAME$ / 7",
            // and with the object's name it reads "B 12 / 7".
            text->GetTextParams()->SetText(QStringLiteral("$SHORTNAME$ / %1").arg(i));
            // Calculated here, outside any timing; both benchmarks then work with the finished
            // text.
            text->CalcDraw();
            Texts.push_back(text);
        }
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 2100, 2970};
    }
};

// Set by main before the benchmarks run; both dereference it without a null check.
TVarTextLayout* GLayout = nullptr;

void BM_VarTextDraw(benchmark::State& state) {
    TVarTextLayout& L = *GLayout;
    // Both benchmarks paint on the same image. A paint device takes one active painter at a time,
    // so each painter has to end with its own function.
    QPainter painter(&L.Image);
    TQuarvoDC dc(&painter);
    for (auto _ : state)
        for (int pass = 0; pass < 2; ++pass)
            for (TQClass_DrawVarText* text : L.Texts) text->DrawToDevice(&dc, nullptr, &L.World, L.Options);
}
BENCHMARK(BM_VarTextDraw)->Unit(benchmark::kMillisecond);

void BM_PlainDrawText(benchmark::State& state) {
    TVarTextLayout& L = *GLayout;
    QPainter painter(&L.Image);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (auto _ : state)
        for (int pass = 0; pass < 2; ++pass)
            for (const TQClass_DrawVarText* text : L.Texts) {
                const TRect r = text->ElementRectangle();
                // The world position is converted to pixels inside the timed loop: the first
                // column, at 50 units, lands on pixel 25.
                painter.drawText(QPoint(L.World.ConWX(r.Left), L.World.ConWY(r.Top)), text->OutPutText);
            }
}
BENCHMARK(BM_PlainDrawText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so this has to come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quarvo::bench::RegisterAllClassIds();
    // Built after the application and the class ids, and declared after app so that it is
    // destroyed before it.
    auto layout = std::make_unique<TVarTextLayout>();
    GLayout = layout.get();
    return quarvo::bench::RunWithRatios(argc, argv, {{"BM_VarTextDraw", "BM_PlainDrawText", "QPainter::drawText"}},
                                        {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
