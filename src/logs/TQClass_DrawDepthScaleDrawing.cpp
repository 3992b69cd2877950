// The drawing of the depth scale: the axis line, the bands, help and main ticks and the labels of the active page;
// the error outline of a scale that could not be drawn and the drag outline.
#include "logs/TQClass_DrawDepthScale.h"

#include "document/TQ_GraphicBasic.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/QuarvoDepthColumns.h"
#include "logs/TQClass_TickLine.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

constexpr TColor ErrorColorWithObject = 0xFF00FF;
constexpr TColor ErrorColorNoObject = 0xFF0000;
// The alignment words of the labels: left-aligned or right-aligned, each with the text's bottom at the point.
constexpr quint16 AlignLeftBottom = 8;
constexpr quint16 AlignRightBottom = 10;

} // namespace

// One drawing pass over the main-tick indices of the active page.
class TQClass_DrawDepthScale::TDrawPass {
public:
    // DrawBand adds its rectangle to the group when AExportGroup is set and paints on the canvas
    // when it is null. World, canvas and options are held by reference, so the pass must not
    // outlive the DrawToDevice call that creates it.
    TDrawPass(TQClass_DrawDepthScale& AElement, TQuarvoDC& ADC, TQ_Quarvo* AExportGroup, TWO_System& AWorld,
              const TQL_DrawOptions& AOptions)
        : El(AElement), DC(ADC), Group(AExportGroup), World(AWorld), Options(AOptions) {}

    // False when the page is not drawn: no group, no scale or outside the range.
    bool Draw();

private:
    // The page Y of main-tick index i.
    int IndexY(qint32 AIndex) const {
        // PageStart and the scale are both multiplied by Factor to match the depth from
        // LabelDepth. With PageStart 10, OutScale 0.01 and Factor 1, a label depth of 12 lands (12
        // - 10) / 0.01 = 200 below Top. The result may lie outside the page, so callers clip or
        // skip it.
        return Top + int(DelphiRound((El.LabelDepth(AIndex) - PageStart * Factor) / (OutScale * Factor)));
    }
    void DrawBand(qint32 AIndex, int AY0, int AY1);
    void DrawHelpTicks(int AYPrevious);
    void DrawMainTick(int AY);

    TQClass_DrawDepthScale& El;
    TQuarvoDC& DC;
    TQ_Quarvo* Group;
    TWO_System& World;
    const TQL_DrawOptions& Options;
    // Null until Draw has passed its early exits. The helpers use it unchecked, so they may run
    // only after Draw has filled it and the values below.
    const TQClass_DepthScaleGraphic* Graphic = nullptr;
    double OutScale = 1;
    double Factor = 1;
    double PageStart = 0;
    double Step = 1;
    int Top = 0;
    int Bottom = 0;
    int Band = 0;
    int X = 0;
    int XRight = 0;
    bool Right = true;
    quint8 Layer = 0;
};

bool TQClass_DrawDepthScale::TDrawPass::Draw() {
    TQClass_GraphicElementar* master = El.CALC_GetMaster();
    IQuarvoGraphicGroup* group = nullptr;
    if (!master || !El.GetGraphicGroupInterface(group)) return false;
    OutScale = El.OutScale();
    // The negated comparison refuses NaN along with 0; OutScale is a divisor in the positions
    // below.
    if (!(OutScale > 0)) return false;
    const int page = El.GetGraphActPage();
    if (page > master->CALC_GetPageCount()) return false;
    double p = 0;
    double q = 0;
    int r = 0;
    group->CALC_GetDepthRange(page, p, q, r);
    const QString unit = El.AxisUnitSymbol();
    p = El.CALC_GetMasterDepthValue(unit, p);
    q = El.CALC_GetMasterDepthValue(unit, q);
    // Takes p and q in the axis unit, hence the conversion above, and may narrow them to the user
    // range. It also sets UsedFactor, UsedStep, BegM and EndM, so nothing that reads these or
    // calls IndexY may move ahead of it.
    if (El.CalcScalePageRange(p, q, r)) return false;

    const TQClass_GraphicBasic* basic = El.GetBasic();
    Graphic = El.DrawParam()->Graphic();
    Layer = basic->Layer();
    Factor = El.UsedFactor > 0 ? El.UsedFactor : 1;
    PageStart = p;
    Step = El.UsedStep;
    Top = basic->YPos() + r;
    Bottom = Top + int(DelphiRound((q - p) / OutScale));
    Band = El.BandWidth();
    X = basic->XPos();
    XRight = basic->XPos() + basic->XWide();
    Right = El.DrawParam()->Text()->TickOrientation() == TDepthScaleTickOrientation::dsto_right;

    if (const TQClass_Line* axis = Graphic->AxisLine()) {
        const int ax = Right ? X : XRight;
        axis->DrawWorld(DC, Group, World, Layer, ax, Top, ax, Bottom);
    }
    // a page that would need too many ticks keeps its axis line only
    if (!El.PageTicksUsable()) return true;
    auto label = CreateRuntime<TQClass_DrawText>(&El);
    label->PrepareSimpleText(&El, Layer, El.DrawParam()->Text()->Schriftart());
    const bool valueAtTop = El.DrawParam()->Text()->StartValueAtTop();
    for (qint32 i = El.BegM; i <= El.EndM; ++i) {
        const int y = IndexY(i);
        const int previous = IndexY(i - 1);
        // Band and help ticks fill the interval that ends at i. They come before the page test so
        // that an index below Bottom still fills the part of its interval on the page, though it
        // gets no main tick or label.
        if (Band > 0) DrawBand(i, previous, y);
        DrawHelpTicks(previous);
        if (y < Top || y > Bottom) continue;
        DrawMainTick(y);
        int labelY = y;
        // A label stands on its tick, so near the page start it would reach above Top; it is moved
        // down by one text height. With Top 100 and ATextHigh 30, a tick at 110 gets its label at
        // 140.
        if (!valueAtTop && labelY - Top < El.ATextHigh) labelY += El.ATextHigh;
        if (Right)
            label->AlignedTextOut(&DC, Group, &World, Options, AlignLeftBottom, false, X + Band + 20, labelY,
                                  El.LabelText(i), false);
        else
            label->AlignedTextOut(&DC, Group, &World, Options, AlignRightBottom, false, XRight - Band - 20, labelY,
                                  El.LabelText(i), false);
    }
    const double greatest = El.CALC_GetMasterDepthValue(unit, master->GetMaxTiefe());
    // Closes the scale with an unlabelled tick at the master's greatest depth, even when no step
    // multiple falls there. A user range that ends earlier makes q smaller and leaves this tick
    // out.
    if (q == greatest) DrawMainTick(basic->YPos() + r + int(DelphiRound((greatest - p) / OutScale)));
    return true;
}

void TQClass_DrawDepthScale::TDrawPass::DrawBand(qint32 AIndex, int AY0, int AY1) {
    // An interval off the page ends up with y0 greater than y1: with Top 100, the ends 20 and 60
    // give 100 and 60, and nothing is drawn.
    const int y0 = std::max(std::min(AY0, AY1), Top);
    const int y1 = std::min(std::max(AY0, AY1), Bottom);
    if (y0 > y1) return;
    const TQClass_Line* axis = Graphic->AxisLine();
    if (!axis) return;
    const int x0 = Right ? X : XRight - Band;
    const int x1 = Right ? X + Band : XRight;
    // Even indices get just the line along the inner edge, odd ones the filled rectangle.
    // Comparing with 0 keeps the alternation going for negative indices, as -1 % 2 is -1.
    if (AIndex % 2 == 0) {
        const int inner = Right ? x1 : x0;
        axis->DrawWorld(DC, Group, World, Layer, inner, y0, inner, y1);
        return;
    }
    if (Group) {
        axis->GRFIO_AddRectangle(Group, Layer, x0, y0, x1, y1);
        return;
    }
    const QBrush brush = DC.SelectBrush(QBrush(TColorToQColor(axis->Color())));
    axis->DrawRectangle(DC, World, x0, y0, x1, y1);
    DC.SelectBrush(brush);
}

void TQClass_DrawDepthScale::TDrawPass::DrawHelpTicks(int AYPrevious) {
    const int count = El.DrawParam()->Axis()->AnzahlTeil();
    const TQClass_TickLine* tick = Graphic->HelpTick();
    if (count <= 0 || !tick || tick->TickLength() == 0) return;
    const TQClass_Line* line = tick->Line();
    if (!line) return;
    // The ticks cut the step into count + 1 parts. Step 1, OutScale 0.01, Factor 1 and 4 ticks
    // give 100 / 5 = 20, so they lie 20, 40, 60 and 80 below AYPrevious. Each is rounded from k *
    // spacing, so rounding errors do not add up.
    const double spacing = Step / (OutScale * Factor) / (count + 1);
    const int length = tick->TickLength();
    for (int k = 1; k <= count; ++k) {
        const int y = AYPrevious + int(DelphiRound(k * spacing));
        if (y < Top || y > Bottom) continue;
        if (Right)
            line->DrawWorld(DC, Group, World, Layer, X + Band, y, X + Band + length, y);
        else
            line->DrawWorld(DC, Group, World, Layer, XRight - Band, y, XRight - Band - length, y);
    }
}

void TQClass_DrawDepthScale::TDrawPass::DrawMainTick(int AY) {
    const TQClass_TickLine* tick = Graphic->MainTick();
    if (!tick || tick->TickLength() == 0 || !tick->Line()) return;
    const int length = tick->TickLength();
    // A main tick starts at the axis and crosses the band, whereas help ticks start at the band's
    // inner edge. A length of 15 shows 5 beyond a band of 10.
    if (Right)
        tick->Line()->DrawWorld(DC, Group, World, Layer, X, AY, X + length, AY);
    else
        tick->Line()->DrawWorld(DC, Group, World, Layer, XRight, AY, XRight - length, AY);
}

void TQClass_DrawDepthScale::DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                          TQL_DrawOptions DrawOpt) {
    if (!DrawDC || !World) return;
    if (!INFO_GetScaleParams()) return;
    // A pass that returns false is treated like a failed calculation and goes on to the error
    // outline; missing scale parameters have already returned above without one.
    if (CalcOK && TDrawPass(*this, *DrawDC, ParentClass, *World, DrawOpt).Draw()) return;
    if (!DrawOptionsNeedErrorFrame(DrawOpt)) return;
    if (DATA_GetObject(0)) {
        if (!ElementInSectionObjectLayer()) DrawErrorFaks(DrawDC, World, ErrorColorWithObject);
    } else {
        DrawErrorFaks(DrawDC, World, ErrorColorNoObject);
    }
}

void TQClass_DrawDepthScale::DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                                      int ByY) {
    // Corner 0 gets the outline below, which stays open at the right edge.
    if (ActCorner != 0) return inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
    if (!FaksDC || !World || !GetBasic()) return;
    const TRect r = DraggedExtent(*GetBasic(), ByX, ByY);
    const int middle = r.Top + r.Height() / 2;
    World->Line(*FaksDC, r.Left, r.Top, r.Left, r.Bottom);
    for (const int y : {r.Top, r.Bottom, middle}) World->Line(*FaksDC, r.Left, y, r.Right, y);
}

} // namespace quarvo
