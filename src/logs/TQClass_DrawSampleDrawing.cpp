// The drawing of the sample column: the samples of the active page with their symbols, interval bars, texts and
// ticks (graphic drawing type) or their rows (table drawing type), placed as the calculation placed them; the error
// frame of a column that could not be drawn; the drag outline and the legend entries.
#include "logs/TQClass_DrawSample.h"

#include "core/TQClass_TranslationTypes.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_SampleParams.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// The error frames (colour values with red in the low byte).
constexpr TColor ErrorColorNoObject = 0xFF0000;
// Magenta: an object is selected but PRBPics is empty.
constexpr TColor ErrorColorNoPictures = 0xFF00FF;
// Red: pictures exist, yet CalcOK is false.
constexpr TColor ErrorColorFailed = 0x0000FF;
// The graphic type of samples whose symbol stands at their own depth.
constexpr quint8 DepthPlacedSampleType = 8;

} // namespace

// One drawing pass over the samples of the active page.
class TQClass_DrawSamples::TDrawPass {
public:
    // Two coordinate systems are kept apart: PageWorld, built from the page factors, is used to
    // place samples and measure texts, while World is used for the output. The element, device,
    // world and options are held by reference, so a pass must not outlive the DrawToDevice call
    // that creates it.
    TDrawPass(TQClass_DrawSamples& AElement, TQuarvoDC& ADC, TQ_Quarvo* AGroup, TWO_System& AWorld,
              const TQL_DrawOptions& AOptions)
        : El(AElement), DC(ADC), Group(AGroup), World(AWorld), Options(AOptions),
          PageWorld(TWO_System::CreatePage(AElement.GetGraphPageFX(), AElement.GetGraphPageFY())) {}

    // Needs El.PRBPics to be set, as it is dereferenced without a test; DrawToDevice checks it
    // beforehand.
    void Draw();

private:
    // Reads the text position that PlaceSample has just stored in the element, so it may only be
    // called right after it for the same index.
    void DrawSample(int AIndex, double AThickness, int ATop, int ABottom);

    TQClass_DrawSamples& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    TWO_System PageWorld;
    // These three point into the element's settings, are not owned here and stay null until Draw
    // fills them.
    const TQClass_SampleGraphicOptions* Graphic = nullptr;
    const TQClass_SampleGraphic* SampleGraphic = nullptr;
    const TQClass_SampleTable* Table = nullptr;
    // One text element is reused for all samples of the pass.
    std::unique_ptr<TQClass_DrawText> TextElement;
    QString SignTable;
    QString SymbolTable;
    int XPos = 0;
    int XRight = 0;
    int TextX = 0;
    quint8 Layer = 0;
    bool IsTable = false;
    bool IsScreen = false;
};

// Fills the members from the settings, then walks the samples that belong on the active page. For
// each one CalculateLayerY gives top and bottom, PlaceSample fits the text in and DrawSample puts
// it out.
void TQClass_DrawSamples::TDrawPass::Draw() {
    const TQClass_Samples* params = El.SampleParams();
    const TQClass_SampleDrawType* drawType = params->SampleDrawType();
    Graphic = drawType->SampleGraphicOptions();
    SampleGraphic = Graphic->SampleGraphic();
    Table = drawType->SampleTable();
    IsTable = drawType->IsTable();
    IsScreen = Options.OutDest == TQL_DestType::QLDT_Screen;
    if (GlobalTranslationTypes) {
        SignTable = GlobalTranslationTypes->GetSignTable(El.SignTRC);
        SymbolTable = GlobalTranslationTypes->GetSymbTable(El.SignTRC);
    }
    const TQClass_GraphicBasic* basic = El.GetBasic();
    Layer = basic->Layer();
    XPos = basic->XPos();
    XRight = XPos + basic->XWide();
    // The text starts 20 units inside its area, matching the margins that WideForText takes off.
    TextX = IsTable ? XPos + 20 : XPos + El.InnerRight + 20;
    // The running text position restarts at the element's top on each pass; a leftover from an
    // earlier page would push the texts down.
    El.ScreenActTextBegin = basic->YPos();
    const TQClass_ScaleParams* scale = El.INFO_GetScaleParams();
    if (!scale) return;
    // no opaque text backgrounds in the pass, back on at its end, also on failure
    OpaqueRect = false;
    // The guard is needed because the flag outlives the pass and the code below can leave early.
    // It sets the flag to true whatever it was before.
    const auto restoreOpaque = qScopeGuard([] { OpaqueRect = true; });
    TextElement = CreateRuntime<TQClass_DrawText>(&El);
    TextElement->PrepareSimpleText(&El, Layer, params->SampleText()->Schriftart());

    const int page = El.GetGraphActPage();
    const double pageStart = El.GetPageBeg(page);
    const double pageEnd = El.GetPageEnd(page);
    const double factor = scale->GetGraphicOutScaleUCS(El.INFO_GetDepthUnitSymbol());
    const TSVO_SamplePics& pictures = *El.PRBPics;
    const bool userBreak = scale->UserBreak() && scale->GetUCSUserBreakBy(El.INFO_GetDepthUnitSymbol()) > 0;
    // Placing must come first, since DrawSample takes its positions from the element fields that
    // PlaceSample changes.
    const auto place = [&](int AIndex, double AThickness, int ATop, int ABottom) {
        El.PlaceSample(&PageWorld, AIndex, AThickness, ABottom);
        DrawSample(AIndex, AThickness, ATop, ABottom);
    };
    // A master without any depth-based break is paged by whole samples, so the flexible pages name
    // the first and last picture of each page and no sample is split. All other columns take the
    // loop further down, which tests every picture against the page's depth range.
    if (El.IsMaster && !userBreak && !scale->AutoBreak()) {
        const TFlexPages* pages = El.CALC_GetFlexPages();
        if (!pages) return;
        const int first = std::max(0, int(pages->BeginPic(page)));
        // Both ends are limited to the existing pictures; if the range turns out empty, the loop
        // does not run.
        const int last = std::min(pictures.Count() - 1, int(pages->EndPic(page)));
        for (int i = first; i <= last; ++i) {
            const TSVO_SamplePic& sample = *pictures.At(i);
            double clipHG = 0;
            double clipLG = 0;
            int top = 0;
            int bottom = 0;
            if (!El.CalculateLayerY(pageStart, pageEnd, sample.HG, sample.LG, factor, clipHG, clipLG, top, bottom,
                                    &PageWorld))
                continue;
            place(i, sample.LG - sample.HG, top, bottom);
        }
        return;
    }
    for (int i = 0; i < pictures.Count(); ++i) {
        const TSVO_SamplePic& sample = *pictures.At(i);
        double clipHG = 0;
        double clipLG = 0;
        int top = 0;
        int bottom = 0;
        if (!El.CalculateLayerY(pageStart, pageEnd, sample.HG, sample.LG, factor, clipHG, clipLG, top, bottom,
                                &PageWorld))
            continue;
        // a sample across a page break is drawn once, on the page where it ends
        if (!SampleGraphic->UseIntervallHeight() && sample.LG != clipLG) continue;
        // Passes on only the part inside the page. With HG 4, LG 6 and a page break at 5, a column
        // with interval height draws a thickness of 1 on each of the two pages; otherwise the
        // first page is skipped because 6 differs from 5.
        place(i, clipLG - clipHG, top, bottom);
    }
}

void TQClass_DrawSamples::TDrawPass::DrawSample(int AIndex, double, int ATop, int ABottom) {
    const TQClass_GraphicBasic* basic = El.GetBasic();
    // On the screen a sample is dropped once the text position has passed the element's lower
    // edge. Other outputs draw it all the same.
    if (IsScreen && El.ScreenActTextBegin > basic->YPos() + basic->YWide()) return;
    const TSVO_SamplePic& sample = *El.PRBPics->At(AIndex);
    const int nextFree = El.ScreenActTextBegin;
    if (!IsTable) {
        const int width = SampleGraphic->RectangleWidth();
        // By default the symbol stands on the text position and grows upwards: with 500 and a
        // rectangle height of 40 it covers 460 to 500. With interval height it is as high as the
        // sample's own stretch on the page.
        int boxBottom = nextFree;
        int boxTop =
            boxBottom - (SampleGraphic->UseIntervallHeight() ? ABottom - ATop : SampleGraphic->RectangleHeight());
        // Samples of this type leave the text position and go to their own depth, at the top,
        // bottom or middle of the interval. Interval height switches this off.
        if (sample.DrawType == DepthPlacedSampleType && !SampleGraphic->UseIntervallHeight()) {
            const int height = SampleGraphic->RectangleHeight();
            switch (SampleGraphic->SymbolPosition()) {
            case TSampleSymbolPosition::dsmpsp_top:
                boxTop = ATop;
                boxBottom = ATop + height;
                break;
            case TSampleSymbolPosition::dsmpsp_bottom:
                boxBottom = ABottom;
                boxTop = ABottom - height;
                break;
            default: {
                // An interval from 100 to 160 has its centre at 130, so a height of 40 gives 110
                // to 150. The bottom is derived from the top, which keeps the full height even if
                // it is odd.
                const int centre = ATop + (ABottom - ATop) / 2;
                boxTop = centre - height / 2;
                boxBottom = boxTop + height;
                break;
            }
            }
        }
        // A rectangle width of 0 turns the symbol off; texts, bar and ticks are still drawn.
        if (width > 0)
            if (const TSGN_SgnReg* registry = SignRegistry())
                registry->DrawSample(DC, Group, World, Layer, IsScreen, sample, *Graphic->SymbolLine(),
                                     TRect{XPos, boxTop, XPos + width, boxBottom}, SignTable, SymbolTable,
                                     SampleGraphic->DrawColors());
        // The bar shows the true interval, ATop to ABottom, even where the text had to move. It is
        // 4 units wide and leaves the last 20 units to the right edge free for the ticks.
        if (SampleGraphic->DrawIntervall()) {
            auto bar = CreateRoot<TQClass_SignOutLine>();
            bar->SetSolidSingleColor(Graphic->BottomTick()->Color());
            bar->DrawRectangle(DC, Group, World, Layer, XRight - 24, ATop, XRight - 20, ABottom, true);
            if (SampleGraphic->DrawTicks()) {
                Graphic->DepthTick()->DrawWorld(DC, Group, World, Layer, XRight - 24, ATop, XRight, ATop);
                Graphic->DepthTick()->DrawWorld(DC, Group, World, Layer, XRight - 24, ABottom, XRight, ABottom);
            }
        }
    }
    if (El.TextsDrawn() && !sample.TheText.isEmpty()) {
        // The text element gets the width used for measuring, so the lines break as they did when
        // the block height was worked out.
        TextElement->GetBasic()->SetXWide(El.WideForText());
        TextElement->RectangleTextOut(
            &DC, Group, &World, Options, 0, true,
            {TextX, El.AlignedTextBlockTop, TextX + El.WideForText(), El.AlignedTextBlockTop + El.ScreenTextBlockHigh},
            sample.TheText);
    }
    // The closing line lies at the lower of text position and sample bottom. With a text position
    // of 520 and a bottom of 500 it is drawn at 520 and the ticks lead back to 500; if the text
    // ends higher, y equals ABottom and the ticks run level.
    const int y = nextFree > ABottom ? nextFree : ABottom;
    if (IsTable) {
        const int blockTop = El.AlignedTextBlockTop;
        Table->Boundaries()->DrawWorld(DC, Group, World, Layer, XPos + 20, y, XRight - 20, y);
        Table->Boundaries()->DrawWorld(DC, Group, World, Layer, XPos, blockTop, XRight, blockTop);
        // In the outer 20 units on both sides the line bends from the row's height y to the real
        // depth ABottom: level for the first 10 from the edge, sloping for the next 10. The
        // boundary at y therefore spans only the part between them.
        Table->Ticks()->DrawWorldAnstrich(DC, Group, World, Layer, 3, XPos, ABottom, XPos + 10, ABottom, XPos + 20, y,
                                          0, 0);
        Table->Ticks()->DrawWorldAnstrich(DC, Group, World, Layer, 3, XRight - 20, y, XRight - 10, ABottom, XRight,
                                          ABottom, 0, 0);
        Table->Sides()->DrawWorld(DC, Group, World, Layer, XPos, blockTop, XPos, ABottom);
        Table->Sides()->DrawWorld(DC, Group, World, Layer, XRight, blockTop, XRight, ABottom);
    } else if (SampleGraphic->DrawTicks()) {
        Graphic->BottomTick()->DrawWorld(DC, Group, World, Layer, XPos + El.InnerRight, y, XRight - 20, y);
        // Same bend as in the table, on the right side only: from y at 20 units before the edge to
        // ABottom at 10 units, then level to the depth axis.
        Graphic->DepthTick()->DrawWorldAnstrich(DC, Group, World, Layer, 3, XRight - 20, y, XRight - 10, ABottom,
                                                XRight, ABottom, 0, 0);
    }
}

// A calculated column either draws its samples or, on a page it does not belong to, nothing at
// all. The error frame is reserved for columns that are not calculated, and its colour tells which
// step is lacking.
void TQClass_DrawSamples::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                       TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    if (CalcOK && PRBPics) {
        if (!DRAW_IsOnPage(GetGraphActPage())) return;
        TQ_Quarvo* group = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
        // If no export block is returned, the output goes to the parent itself, which may be null.
        TDrawPass(*this, *DrawDC, group ? group : ParentClass, *World, DrawOpt).Draw();
        return;
    }
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    if (!DATA_GetObject(0)) {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    } else if (!PRBPics) {
        // An element in a section's object layer gets no frame for missing pictures; the other two
        // error cases are not exempt.
        if (!ElementInSectionObjectLayer()) DrawErrorFaks(DrawDC, World, ErrorColorNoPictures);
    } else {
        DrawErrorFaks(DrawDC, World, ErrorColorFailed);
    }
}

void TQClass_DrawSamples::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                   int ByY) {
    if (ActCorner != 0) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TQClass_GraphicBasic* basic = GetBasic();
    if (!FaksDC || !World || !basic) return;
    const int left = basic->XPos() + ByX;
    const int right = left + basic->XWide();
    const int top = basic->YPos() + ByY;
    // With a height of 300 the box covers 100 to 200. All coordinates are moved by ByX and ByY,
    // while the element itself stays unchanged.
    const int third = basic->YWide() / 3;
    World->Line(*FaksDC, left, top, right, top);
    World->Line(*FaksDC, left, top + basic->YWide(), right, top + basic->YWide());
    World->Rectangle(*FaksDC, left, top + third, right, top + 2 * third);
}

void TQClass_DrawSamples::LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) {
    const TQClass_SampleGraphicOptions* graphic = SampleParams()->SampleDrawType()->SampleGraphicOptions();
    // Several conditions must hold together: the caller asks for samples, pictures exist, the
    // settings allow legend entries and there is a list to fill. PRBPics is tested because the
    // loop below dereferences it.
    if (!(ItemTypes & LegendSampleBit) || !PRBPics || !graphic->SampleGraphic()->ShowInLegend() || !DestinationItems)
        return;
    // Uses the SignTRC left by the last ResolveStandards, so the legend takes its symbols from the
    // same tables as the column. Without translation types both names stay empty.
    const QString signTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSignTable(SignTRC) : QString();
    const QString symbolTable = GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(SignTRC) : QString();
    // Every picture is handed over, repeated symbols included; nothing is filtered at this point.
    for (int i = 0; i < PRBPics->Count(); ++i)
        DestinationItems->AddSampleLegendSymbol(*PRBPics->At(i), signTable, symbolTable, graphic->SymbolLine());
}

} // namespace quarvo
