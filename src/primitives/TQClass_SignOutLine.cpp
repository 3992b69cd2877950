/*
 * Draws figures, arrows and groundwater signs with a fill and an outline, either on a device or as
 * primitives of an export group. ParentClass decides which: when it is null the figure goes to the
 * device with the selected pen and brush, otherwise primitives are added to the group and the pen
 * and brush are left alone. The Draw methods for plain figures wrap their Make counterparts in a
 * TQPenAndBrushSelection; Make methods expect the selection to exist already. The replaced pen,
 * brush and colours are kept in the object itself, so selections on one object must not be nested.
 */
#include "primitives/TQClass_SignOutLine.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_SymbolSignOutLine)
QUARVO_CLASS_IMPL(TQClass_SignOutLine)

namespace {

// The enclosing classes that name a fill and outline or choose its frame, by number.
constexpr quint16 DataSeqLayoutClassID = 230;
constexpr quint16 QDTimeLineGraphicClassID = 386;
constexpr quint16 QDChartGrainClassID = 722;
constexpr quint16 ScaleBarParamsClassID = 963;
constexpr quint16 SectionLayerInfoClassID = 477;
constexpr quint16 SectionObjectInfoClassID = 1100;
constexpr quint16 GraphicLegendClassID = 472;
constexpr quint16 GraphicSymbolClassID = 144;
constexpr quint16 LogTableClassID = 175;
constexpr quint16 SingleChartParamClassID = 667;
constexpr quint16 SubLayersTARVSymbolsClassID = 235;
constexpr quint16 SubLayersZ1SymbolsClassID = 627;
constexpr quint16 QDChartStiffClassID = 1289;
constexpr quint16 DrawRectangleClassID = 111;
constexpr quint16 DrawPolyLineClassID = 115;
constexpr quint16 DrawEllipseClassID = 146;
constexpr quint16 DrawCircleClassID = 161;

// The layer-description standards "ÖNORM (deutsch)", "NEN (nederlands)" and "Schweiz" by their translation type.
constexpr int OenormTRC = 4;
constexpr int NenTRC = 2;
constexpr int SwissTRC = 24;

// The dotted pen style of the sea-water sign.
constexpr quint8 DottedStyle = 3;

int Rounded(double V) {
    return int(DelphiRound(V));
}

bool HasAnyParent(const TQ_Quarvo& AObject, std::initializer_list<quint16> AClassIDs) {
    for (quint16 id : AClassIDs)
        if (AObject.HasAsParent(id)) return true;
    return false;
}

// A missing sign or missing definitions count as no brush fill, so callers need no null test of
// their own.
bool IsBrushFill(const TQClass_GraphicSign* ASign) {
    return ASign && ASign->SignDefs() && ASign->SignDefs()->SignType() == TQLBT_FillType::FTQL_Brush;
}

} // namespace

// ---- the class

void TQClass_SignOutLine::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicSign::Class(), 1, 1);
    InitQuarvoClass(TQClass_Line::Class(), 2, 2);
}

TQClass_GraphicSign* TQClass_SignOutLine::Sign() const {
    return GetObjectAs<TQClass_GraphicSign>(1);
}

TQClass_Line* TQClass_SignOutLine::OutLine() const {
    return GetObjectAs<TQClass_Line>(2);
}

QString TQClass_SignOutLine::GetUserClassName() const {
    // The first match wins, so the order of these tests matters: an object under both
    // SectionLayerInfoClassID and GraphicLegendClassID gets text 3085, not 7412.
    if (HasAsParent(DataSeqLayoutClassID)) return GetText(1009);
    if (HasAsDirectParent(QDTimeLineGraphicClassID)) {
        switch (Ident()) {
        case 2:
            return GetText(1289);
        case 7:
            return GetText(1290);
        default:
            return GetText(5746);
        }
    }
    // the text table has no number for this name
    if (HasAsParent(QDChartGrainClassID)) return QStringLiteral("Area curve");
    if (HasAsParent(ScaleBarParamsClassID)) return GetText(Ident() == 3 ? 8186 : 8187);
    if (HasAsParent(SectionLayerInfoClassID)) return GetText(3085);
    if (HasAnyParent(*this, {SectionObjectInfoClassID, GraphicLegendClassID})) return GetText(7412);
    if (HasAnyParent(*this, {GraphicSymbolClassID, LogTableClassID, SingleChartParamClassID,
                             SubLayersTARVSymbolsClassID, SubLayersZ1SymbolsClassID, QDChartStiffClassID}))
        return GetText(3102);
    return GetText(1342);
}

int TQClass_SignOutLine::GetImageIndex() const {
    return HasAnyParent(*this, {DrawCircleClassID, DrawEllipseClassID, DrawPolyLineClassID, DrawRectangleClassID})
               ? 33
               : 35;
}

TQ_QuarvoClass TQClass_SignOutLine::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The list differs from the ones in GetUserClassName, with QDChartGrainClassID in it and
    // QDChartStiffClassID not, so a change to one does not carry over to the other.
    if (HasAnyParent(*this, {GraphicSymbolClassID, QDChartGrainClassID, LogTableClassID, SingleChartParamClassID,
                             SubLayersTARVSymbolsClassID, SubLayersZ1SymbolsClassID}))
        return TQFrame_SymbolSignOutLine::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_SignOutLine::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    const auto* source = dynamic_cast<const TQClass_SignOutLine*>(ClipClass);
    if (!source || InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    if (!HasAsParent(GraphicSymbolClassID)) {
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
        return;
    }
    // Under a graphic symbol the two halves are pasted separately: the outline is taken over
    // whenever both sides have one, the fill just when the source uses a brush. A source with
    // another fill type thus changes the line and leaves the fill as it was.
    if (OutLine() && source->OutLine()) OutLine()->AssignClass(source->OutLine());
    if (Sign() && IsBrushFill(source->Sign())) Sign()->AssignClass(source->Sign());
}

// ---- preparation

void TQClass_SignOutLine::SetBrushSign(int BrushType, TColor AColor) {
    TQClass_GraphicSign* sign = Sign();
    // All three parts are tested before the first change, so a sign is never left with a brush
    // type but its old colours.
    if (!sign || !sign->SignDefs() || !sign->Colors()) return;
    sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Brush);
    if (TQClass_SingleSign* main = sign->SignDefs()->MainSign(1)) {
        main->SetIndex(quint16(BrushType));
        main->SetIntensity(1);
    }
    sign->Colors()->SetUserDefined(true);
    sign->Colors()->SetBackColor(0xFFFFFF);
    // AColor ends up as the sign colour that SelectPenAndBrush hands to the style brush, with
    // white as the back colour.
    sign->Colors()->SetSignColor(AColor);
}

void TQClass_SignOutLine::SetSolidSingleColor(TColor AColor) {
    SetBrushSign(1, AColor);
    if (TQClass_Line* line = OutLine()) line->SetColor(AColor);
}

// Unlike SetBrushSign it leaves the sign type alone; index and transparency are set independently,
// each if its part exists.
void TQClass_SignOutLine::PrepareSymbolSignOutLine() {
    TQClass_GraphicSign* sign = Sign();
    if (!sign) return;
    if (TQClass_SingleSign* main = sign->SignDefs() ? sign->SignDefs()->MainSign(1) : nullptr) main->SetIndex(1);
    if (sign->Colors()) sign->Colors()->SetTransparent(true);
}

// ---- pen and brush

void TQClass_SignOutLine::SelectPenAndBrush(TQuarvoDC& DC, const TWO_System& World) {
    const TQClass_Line* line = OutLine();
    // Without a line a null pen is selected, so figures come out without a border.
    OldPen = DC.SelectPen(line ? line->CreatePen(World) : CreateNullPen());
    const TQClass_GraphicSign* sign = Sign();
    const TQClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    const TColor back = colors ? TColor(colors->BackColor()) : TColor(0xFFFFFF);
    QBrush brush;
    // Cleared before the choice of brush, so that after a hollow or solid brush, which is made
    // without the device, ReleasePenAndBrush does not use OldBKC and OldTextC.
    FStyleBrushSelected = false;
    if (IsBrushFill(sign)) {
        const int style = sign->MainSignIndex();
        const TColor signColor = colors ? TColor(colors->SignColor()) : TColor(0);
        if (QuarvoBrushStylePalette) {
            brush = QuarvoBrushStylePalette->CreateStyleBrush(DC, style, back, signColor, OldBKC, OldTextC);
            FStyleBrushSelected = true;
        } else {
            brush = TQClass_BrushStylePalette::CreateHollowBrush();
        }
    } else {
        brush = TQClass_BrushStylePalette::CreateSolidBrush(back);
    }
    OldBrush = DC.SelectBrush(brush);
}

void TQClass_SignOutLine::ReleasePenAndBrush(TQuarvoDC& DC) {
    // Must be paired with one SelectPenAndBrush, whose saved values it uses. The style brush is
    // taken off the device before ReleaseStyleBrush is handed the saved colours.
    DC.SelectBrush(OldBrush);
    if (FStyleBrushSelected) TQClass_BrushStylePalette::ReleaseStyleBrush(DC, OldBKC, OldTextC);
    FStyleBrushSelected = false;
    DC.SelectPen(OldPen);
}

// Ties the selection to a scope, for device drawing alone: with a parent FSelected is false and
// the device is not touched at either end. It holds references, so the figure and the device must
// outlive it.
TQPenAndBrushSelection::TQPenAndBrushSelection(TQClass_SignOutLine& ASignOutLine, TQuarvoDC& ADC,
                                               TQ_Quarvo* AParentClass, const TWO_System& AWorld)
    : FSignOutLine(ASignOutLine), FDC(ADC), FSelected(!AParentClass) {
    if (FSelected) FSignOutLine.SelectPenAndBrush(FDC, AWorld);
}

TQPenAndBrushSelection::~TQPenAndBrushSelection() {
    if (FSelected) FSignOutLine.ReleasePenAndBrush(FDC);
}

// ---- figures

void TQClass_SignOutLine::MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                        double X1, double Y1, double X2, double Y2, bool ForceFill) {
    // On the device ForceFill is not passed on for a rectangle, which takes the selected brush; in
    // an export group it decides whether a hatch is added.
    if (!ParentClass) {
        World.Rectangle(DC, X1, Y1, X2, Y2);
        return;
    }
    if (ForceFill && Sign())
        GRFIO_AddRectangleHatch(*Sign(), ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
    if (const TQClass_Line* line = OutLine())
        line->GRFIO_AddRectangle(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
}

void TQClass_SignOutLine::MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                        const TPoint& P1, const TPoint& P2, bool ForceFill) {
    MakeRectangle(DC, ParentClass, World, Layer, P1.X, P1.Y, P2.X, P2.Y, ForceFill);
}

void TQClass_SignOutLine::MakeRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                        const TRect& R, bool ForceFill) {
    MakeRectangle(DC, ParentClass, World, Layer, R.Left, R.Top, R.Right, R.Bottom, ForceFill);
}

void TQClass_SignOutLine::DrawRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                        double X1, double Y1, double X2, double Y2, bool ForceFill) {
    // The selection needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and release the pen and brush before the figure is drawn.
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    MakeRectangle(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, ForceFill);
}

void TQClass_SignOutLine::DrawRectangle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                        const TRect& R, bool ForceFill) {
    DrawRectangle(DC, ParentClass, World, Layer, R.Left, R.Top, R.Right, R.Bottom, ForceFill);
}

void TQClass_SignOutLine::MakeDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                      double X1, double Y1, double X2, double Y2, int Orient, bool ForceFill) {
    if (!ParentClass) {
        World.Dreieck(DC, X1, Y1, X2, Y2, Orient, ForceFill);
        return;
    }
    if (ForceFill && Sign())
        GRFIO_AddDreieckHatch(*Sign(), ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2), Orient);
    if (const TQClass_Line* line = OutLine())
        line->GRFIO_AddDreieck(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2), Orient);
}

void TQClass_SignOutLine::DrawDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                      double X1, double Y1, double X2, double Y2, int Orient, bool ForceFill) {
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    MakeDreieck(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, Orient, ForceFill);
}

void TQClass_SignOutLine::MakeHalfDreieck(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World,
                                          quint8 Layer, double X1, double Y1, double X2, double Y2, bool ForceFill) {
    if (!ParentClass) {
        World.HalfDreieck(DC, X1, Y1, X2, Y2, ForceFill);
        return;
    }
    if (ForceFill && Sign())
        GRFIO_AddHalfDreieckHatch(*Sign(), ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
    if (const TQClass_Line* line = OutLine())
        line->GRFIO_AddHalfDreieck(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
}

void TQClass_SignOutLine::MakeEllipse(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                      double X1, double Y1, double X2, double Y2) {
    if (!ParentClass) {
        World.Ellipse(DC, X1, Y1, X2, Y2);
        return;
    }
    // The export gets the outline alone; no hatch is added for an ellipse, and without a line
    // nothing is.
    if (const TQClass_Line* line = OutLine())
        line->GRFIO_AddEllipse(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
}

void TQClass_SignOutLine::MakeEllipse(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                      const TPoint& P1, const TPoint& P2) {
    MakeEllipse(DC, ParentClass, World, Layer, P1.X, P1.Y, P2.X, P2.Y);
}

void TQClass_SignOutLine::MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                     double X, double Y, double R, bool ForceFill) {
    // The line handles both routes by itself, so without one no circle appears on the device
    // either.
    if (const TQClass_Line* line = OutLine()) line->MakeCircle(DC, ParentClass, World, Layer, X, Y, R, ForceFill);
}

void TQClass_SignOutLine::DrawCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                     double X, double Y, double R, bool ForceFill) {
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    MakeCircle(DC, ParentClass, World, Layer, X, Y, R, ForceFill);
}

void TQClass_SignOutLine::MakePoly(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                   const TQClass_PolyPoints& PolyPoints, bool ForceFill) {
    if (!ParentClass) {
        PolyPoints.Draw(DC, World, ForceFill);
        return;
    }
    const std::vector<TPoint> points = PolyPoints.WorldPoints();
    if (ForceFill && Sign()) GRFIO_AddPolylineHatch(*Sign(), ParentClass, Layer, points);
    if (const TQClass_Line* line = OutLine()) line->GRFIO_AddPolyline(ParentClass, Layer, points, ForceFill);
}

void TQClass_SignOutLine::DrawPoly(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                   const TQClass_PolyPoints& PolyPoints, bool ForceFill) {
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    MakePoly(DC, ParentClass, World, Layer, PolyPoints, ForceFill);
}

void TQClass_SignOutLine::MakePie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8, double X1,
                                  double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4) {
    // Pies are drawn on the device alone: with a parent nothing is added, and the layer goes
    // unused.
    if (!ParentClass) World.Pie(DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQClass_SignOutLine::DrawPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                  double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                  double Y4) {
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    MakePie(DC, ParentClass, World, Layer, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// ---- arrows and groundwater signs

void TQClass_SignOutLine::DrawPfeil(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                    int DrawTRC, double WohinY, double WohinX, bool ToDown, bool Unten) {
    const TQClass_Line* line = OutLine();
    if (!line) return;
    const bool small = DrawTRC == OenormTRC || DrawTRC == SwissTRC;
    // Arrow length and half-width: 15 and 10 for the two small standards, 30 and 15 for the
    // others.
    const double l = small ? 15 : 30;
    const double w = small ? 10 : 15;
    if (Unten) WohinY += l;
    const double a = WohinY - l;
    const double armY = ToDown ? a : WohinY;
    const double tipY = ToDown ? WohinY : a;
    line->DrawWorldAnstrich(DC, ParentClass, World, Layer, 3, WohinX - w, armY, WohinX, tipY, WohinX + w, armY, 0, 0);
}

namespace {

// One groundwater sign: the building blocks of DrawGW over the fill and outline, pen and brush already selected.
class TGroundWaterSign {
public:
    // Dereferences OutLine, so the caller must have made sure there is one. Owner, line, device
    // and world are held by reference, so the object is for use within one DrawGW call.
    TGroundWaterSign(TQClass_SignOutLine& AOwner, TQuarvoDC& ADC, TQ_Quarvo* AParent, const TWO_System& AWorld,
                     quint8 ALayer, int ADrawTRC, int AGWType, double ASX, double ASY, bool ALegendSymbol)
        : Owner(AOwner), Line(*AOwner.OutLine()), DC(ADC), Parent(AParent), World(AWorld), Layer(ALayer),
          DrawTRC(ADrawTRC), SX(ASX), SY(ASY), LegendSymbol(ALegendSymbol),
          Standard(ADrawTRC == OenormTRC || ADrawTRC == SwissTRC) {
        // the triangle of kinds 0 to 4 follows the standard, the others that of standard 0
        const bool nen = AGWType <= 4 && ADrawTRC == NenTRC;
        // hw is half the width and ht the height. Kind 1 under NenTRC gets 30 and 20; kind 7 under
        // the same standard gets 15 and 30, as do all kinds under other standards.
        hw = nen ? 30 : 15;
        ht = nen ? 20 : 30;
    }

    void Segment(const TQClass_Line& ALine, double X1, double Y1, double X2, double Y2) const {
        ALine.MakeLine(DC, Parent, World, Layer, X1, Y1, X2, Y2);
    }
    void Segment(double X1, double Y1, double X2, double Y2) const { Segment(Line, X1, Y1, X2, Y2); }
    // A horizontal line of half-width W at Y around X.
    void Horizontal(double X, double W, double Y) const { Segment(X - W, Y, X + W, Y); }
    void Triangle(bool Filled, double Shift = 0) const {
        // The third and fourth numbers of a triangle are its half-width and height, not a second
        // corner, so Shift moves the centre alone.
        Owner.MakeDreieck(DC, Parent, World, Layer, SX + Shift, SY, hw, ht, 1, Filled);
    }
    // The fixed 15 equals hw in each kind that calls this; kinds with hw 30 draw their lines in
    // NenSign.
    void Bar(double Shift = 0) const { Segment(SX + Shift - 15, SY, SX + Shift + 15, SY); }
    void BarRectangle() const { Owner.MakeRectangle(DC, Parent, World, Layer, SX - 15, SY, SX + 15, SY + 2, false); }
    void HalfTriangle() const { Owner.MakeHalfDreieck(DC, Parent, World, Layer, SX, SY, hw, ht, true); }
    void NenSign(bool Filled) const {
        // The triangle keeps the half-width 15 while hw, 30 here, is that of the top line. With SX
        // 100 the three lines run 70 to 130, 82 to 118 and 94 to 106.
        Owner.MakeDreieck(DC, Parent, World, Layer, SX, SY, 15, ht, 1, Filled);
        Horizontal(SX, hw, SY);
        Horizontal(SX, 18, SY + 5);
        Horizontal(SX, 6, SY + 10);
    }
    void GroundMark(double X) const {
        if (LegendSymbol) Horizontal(X, 20, SY);
        Horizontal(X, 15, SY + 8);
        Horizontal(X, 11, SY + 15);
        Horizontal(X, 7, SY + 23);
        Horizontal(X, 3, SY + 30);
    }
    void Label(const QString& AText, double X) const {
        auto font = CreateRoot<TQClass_Font>();
        font->SetFontSize(5);
        font->SetFontColor(Line.Color());
        DrawAlignedText(*font, DC, World, Parent, Layer, X, SY + 10, AText);
    }
    void Arrow(double WohinX, double WohinY) const {
        // DrawPfeil takes Y before X, the reverse of this method. The tip lands on WohinY and the
        // arms lie one arrow length before it.
        Owner.DrawPfeil(DC, Parent, World, Layer, DrawTRC, WohinY, WohinX, true, false);
    }
    // The wells drawn below a NEN sign: two shafts and a V at the top (Down false) or at the bottom.
    void NenWell(bool Down) const {
        const double x0 = SX - hw;
        // With Down the shafts run from SY + 10 to SY + 35, the tip is at SY and the arms end at
        // SY + 15. Without it the shafts run from SY to SY + 25, the tip is at SY + 35 and the
        // arms end at SY + 20.
        const double top = Down ? SY + 10 : SY;
        Segment(x0, top, x0, top + 25);
        Segment(x0 + 6, top, x0 + 6, top + 25);
        const double tipY = Down ? SY : SY + 35;
        const double armY = Down ? SY + 15 : SY + 20;
        Segment(x0 + 3, tipY, x0 - 3, armY);
        Segment(x0 + 3, tipY, x0 + 9, armY);
    }
    // Kinds 2 and 3 outside the NEN standard.
    void Artesian() const {
        // Kinds 2 and 3 look alike here. The two small standards fill the whole triangle and add a
        // ground mark, the others fill just half of it.
        Triangle(Standard);
        if (!Standard) HalfTriangle();
        Bar();
        if (Standard) GroundMark(SX - 35);
    }
    // Kinds 13 and 14: a well sign moved right, with its ground mark and label.
    void ShiftedWell(int Kind) const {
        // Moved by 40 when neither a small standard nor a legend applies. With SX 100 the triangle
        // is then at 140, the label at 124 and the ground mark at 105 for kind 13 or 75 for kind
        // 14.
        const double shift = Standard || LegendSymbol ? 0 : 40;
        Triangle(false, shift);
        Bar(shift);
        GroundMark(SX + shift - (Kind == 14 ? 65 : 35));
        if (Kind == 14) {
            Segment(SX + shift - 50, SY + 30, SX + shift - 30, SY - 30);
            Segment(SX + shift - 40, SY + 30, SX + shift - 20, SY - 30);
        }
        Label(Kind == 14 ? QStringLiteral("KW") : QStringLiteral("BW"), SX + shift - 16);
    }
    // A chain of segments through the points, each given as its offset from (SX, SY), Y mirrored with Flip.
    void Chain(std::initializer_list<std::array<double, 4>> Segments, double Flip = 1) const {
        for (const auto& s : Segments) Segment(SX + s[0], SY + Flip * s[1], SX + s[2], SY + Flip * s[3]);
    }

    void Draw(int Kind) const {
        // Kinds 0 to 4 alone look at this; the constructor draws the same border when it sets hw
        // and ht, so both must change together.
        const bool nen = DrawTRC == NenTRC;
        switch (Kind) {
        case 0:
            if (nen) {
                NenSign(false);
            } else {
                Triangle(true);
                BarRectangle();
            }
            break;
        case 1:
            if (nen) {
                NenSign(false);
            } else {
                Triangle(false);
                Bar();
            }
            if (Standard) GroundMark(SX - 35);
            break;
        case 2:
        case 3:
            if (nen) {
                NenSign(false);
                NenWell(Kind == 3);
            } else {
                Artesian();
            }
            break;
        case 4:
            if (nen) {
                NenSign(true);
            } else {
                Triangle(true);
                Bar();
                if (Standard) GroundMark(SX - 35);
            }
            break;
        case 5:
            Triangle(false);
            Segment(SX, SY - ht, SX, SY - ht - 15);
            break;
        case 6:
            Triangle(false);
            if (!Standard) HalfTriangle();
            Bar();
            break;
        case 7:
            Triangle(false);
            if (Standard) {
                // A legend stretches the bar left over the dotted lines: with SX 100 it runs from
                // 35 to 115 instead of 85 to 115.
                Segment(LegendSymbol ? SX - 65 : SX - 15, SY, SX + 15, SY);
                auto dotted = CreateRoot<TQClass_Line>();
                // A copy takes the dotted style, so the stored outline keeps its own.
                dotted->AssignClass(&Line);
                dotted->SetStyle(DottedStyle);
                {
                    std::optional<TQPenSelection> pen;
                    // On the device the dotted pen is selected for this block alone, and the
                    // former pen is back when it ends; in an export group the style travels with
                    // the line passed to Segment.
                    if (!Parent) pen.emplace(DC, dotted->CreatePen(World));
                    // The dotted lines are centred on SX - 35 with half-widths 25, 18, 10 and 3,
                    // at the heights of GroundMark's lower four lines.
                    Segment(*dotted, SX - 60, SY + 8, SX - 10, SY + 8);
                    Segment(*dotted, SX - 53, SY + 15, SX - 17, SY + 15);
                    Segment(*dotted, SX - 45, SY + 23, SX - 25, SY + 23);
                    Segment(*dotted, SX - 38, SY + 30, SX - 32, SY + 30);
                }
                Label(QStringLiteral("SW"), SX - 16);
            } else {
                if (LegendSymbol) {
                    // The bar runs on to SX + 45 to carry two arrows, one under the other, at SX +
                    // 25. Arrow length is 30 here, so the tips at SY + 30 and SY + 65 have their
                    // arms at SY and SY + 35.
                    Segment(SX - 15, SY, SX + 45, SY);
                    Arrow(SX + 25, SY + 30);
                    Segment(SX + 25, SY + 30, SX + 25, SY + 65);
                    Arrow(SX + 25, SY + 65);
                }
                Bar();
            }
            break;
        case 10:
            Owner.MakeRectangle(DC, Parent, World, Layer, SX - 15, SY - 5, SX + 25, SY + 5, true);
            // ht places the triangle at SX + 55, its own height of 30 past the rectangle's end at
            // SX + 25.
            Owner.MakeDreieck(DC, Parent, World, Layer, SX + ht + 25, SY, hw, ht, 2, true);
            break;
        case 11:
        case 12:
            if (LegendSymbol) Arrow(SX, SY);
            Bar();
            break;
        case 13:
        case 14:
            ShiftedWell(Kind);
            break;
        case 15:
            // Each segment starts where the one before ended, giving a zigzag whose level strokes
            // shrink from 30 to 21 to 9 wide.
            Chain({{-15, 0, 15, 0}, {15, 0, -12, 8}, {-12, 8, 9, 8}, {9, 8, -6, 14}, {-6, 14, 3, 14}, {3, 14, -4, 18}});
            break;
        case 16:
            Horizontal(SX, 15, SY);
            Horizontal(SX, 12, SY + 8);
            Horizontal(SX, 9, SY + 15);
            Horizontal(SX, 6, SY + 23);
            Horizontal(SX, 3, SY + 30);
            break;
        case 17:
        case 18:
            // The last two segments both start at (6, -18) and form the tip. Kind 18 mirrors the
            // chain, which moves that tip from SY - 18 to SY + 18.
            Chain({{15, 0, -15, 0}, {-15, 0, 12, -8}, {12, -8, -9, -8}, {-9, -8, 6, -18}, {6, -18, 4, -11},
                   {6, -18, 0, -20}},
                  Kind == 18 ? -1 : 1);
            break;
        case 19:
            Triangle(false);
            // A filled inner triangle, half-width 7 and height 15, is drawn after the open one of
            // 15 and 30.
            Owner.MakeDreieck(DC, Parent, World, Layer, SX, SY, hw - 8, double(int(ht) / 2), 1, true);
            Bar();
            break;
        default:
            break;
        }
    }

    TQClass_SignOutLine& Owner;
    const TQClass_Line& Line;
    TQuarvoDC& DC;
    TQ_Quarvo* Parent;
    const TWO_System& World;
    const quint8 Layer;
    const int DrawTRC;
    const double SX;
    const double SY;
    const bool LegendSymbol;
    // One of the standards "ÖNORM (deutsch)" and "Schweiz".
    const bool Standard;
    double hw = 15;
    double ht = 30;
};

} // namespace

void TQClass_SignOutLine::DrawGW(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                 int DrawTRC, int GWType, double SX, double SY, bool LegendSymbol) {
    // Kinds 8 and 9 leave before the device is touched.
    if (GWType == 8 || GWType == 9) return;
    const TQPenAndBrushSelection selection(*this, DC, ParentClass, World);
    // A return after the selection still restores the device, as its destructor releases it. The
    // test for a line must come before the sign is built, whose constructor dereferences OutLine.
    // Negative kinds pass and end in the default branch of Draw without a picture.
    if (GWType > 19 || !OutLine()) return;
    const TGroundWaterSign sign(*this, DC, ParentClass, World, Layer, DrawTRC, GWType, SX, SY, LegendSymbol);
    sign.Draw(GWType);
}

} // namespace quarvo
