/*
 * Turns a line definition of style, colour and width into pens and figures, either painted on a
 * device context or written as elements of a graphic export. A non-null ParentClass selects the
 * export, where coordinates are rounded to whole units; otherwise the figure goes to the device
 * through the world transformation. The Draw methods test for style 0 and select the pen on the
 * device for the time of drawing, while the Make methods do neither and rely on their caller.
 * DrawWorldSpecial builds repeated vertical patterns from the Make methods, and the export writers
 * all start from AddOutLine.
 */
#include "primitives/TQClass_Line.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrfExpOutLine)
QUARVO_CLASS_IMPL(TQClass_Line)

namespace {

// The classes that name their lines, by number.
constexpr quint16 DataSeqGridLinesClassID = 142;
constexpr quint16 DataSeqGridClassID = 133;
constexpr quint16 WellTextClassID = 270;
constexpr quint16 LogTextOptionsClassID = 179;
constexpr quint16 SubLayersQ1InterbeddingLinesClassID = 607;
constexpr quint16 QDChartTemplateClassID = 309;
constexpr quint16 QDChartTemplateSingleChartsClassID = 679;
constexpr quint16 QReportHeaderClassID = 486;
constexpr quint16 GWaterGraphicOptionsClassID = 275;
constexpr quint16 LayerBordersClassID = 184;
constexpr quint16 LogTableClassID = 175;
constexpr quint16 ReportLayoutClassID = 246;
constexpr quint16 SampleGraphicOptionsClassID = 258;
constexpr quint16 SampleTableClassID = 256;
constexpr quint16 QDChartLineConnectionClassID = 585;
// Known by its name only: its number comes with its registration.
constexpr const char* SubLayersVELTANLinesClassName = "TQClass_SubLayersVELTANLines";

// The dotted style of the second wave.
constexpr quint8 DottedStyle = 3;
// The share of the period that one arc of the wave covers.
constexpr double WaveArcShare = 0.8540806854635;

int Rounded(double V) {
    return int(DelphiRound(V));
}

// The name of a line inside a class: for the property numbers in Idents (up to four, ended by 0) the texts in
// Texts, else OtherText.
struct TNameRow {
    quint16 ClassID;
    std::array<int, 4> Idents;
    std::array<int, 4> Texts;
    int OtherText;
};

// The search stops at the first 0, so a row without property numbers gives OtherText for any
// ident. With Idents {2, 3}, Texts {1165, 1213} and OtherText 1167, ident 3 gives 1213 and ident 5
// gives 1167.
int NameText(const TNameRow& ARow, int AIdent) {
    for (size_t i = 0; i < ARow.Idents.size() && ARow.Idents[i] != 0; ++i)
        if (ARow.Idents[i] == AIdent) return ARow.Texts[i];
    return ARow.OtherText;
}

} // namespace

// ---- pens

QPen CreateSimplePen(quint32 AWinPenStyle, int AWidth, TColor AColor) {
    QPen pen(TColorToQColor(AColor));
    pen.setStyle(WinPenStyleToQt(AWinPenStyle));
    // Negative widths are raised to 0, since Qt does not support them. A cosmetic pen keeps its
    // width in device pixels whatever the painter's transformation.
    pen.setWidth(std::max(AWidth, 0));
    pen.setCosmetic(true);
    return pen;
}

QPen CreateNullPen() {
    QPen pen(Qt::NoPen);
    pen.setWidth(0);
    pen.setColor(QColor(0, 0, 0));
    return pen;
}

// Selects the pen for the lifetime of the object and keeps the one it replaces. The device context
// must outlive the object, because the destructor selects the old pen into it again; nested
// selections have to end in reverse order, as block scopes do.
TQPenSelection::TQPenSelection(TQuarvoDC& ADC, const QPen& APen) : FDC(ADC), FOldPen(ADC.SelectPen(APen)) {}

TQPenSelection::~TQPenSelection() {
    FDC.SelectPen(FOldPen);
}

// Draws a dotted frame that a second identical call removes, provided the paint engine supports
// raster operations. The black pen has source bits 0, whose complement is all ones, so each drawn
// pixel is inverted: 0x12 becomes 0xED and then 0x12 again. Without raster operations the frame is
// drawn normally and stays. The brush is cleared so that the interior is not inverted too.
void DrawXorRectangle(TQuarvoDC& DC, const TPoint& TopLeft, const TPoint& BottomRight) {
    QPainter* painter = DC.Painter();
    if (!painter) return;
    const QPainter::CompositionMode oldMode = painter->compositionMode();
    const bool rasterOps = painter->paintEngine() && painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    QPen pen(Qt::black, 1, Qt::DotLine);
    pen.setCosmetic(true);
    const TQPenSelection selection(DC, pen);
    const QBrush oldBrush = DC.SelectBrush(Qt::NoBrush);
    if (rasterOps) painter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    DC.Rectangle(TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y);
    if (rasterOps) painter->setCompositionMode(oldMode);
    DC.SelectBrush(oldBrush);
}

// Moves the frame by drawing it once more at the old corner, which takes it away, and then at the
// new one. A frame must already stand between TopLeft and OldBottomRight, or the first call would
// leave one there. OldBottomRight is updated for the next move.
void MoveXorRectangle(TQuarvoDC& DC, const TPoint& TopLeft, const TPoint& BottomRight, TPoint& OldBottomRight) {
    DrawXorRectangle(DC, TopLeft, OldBottomRight);
    DrawXorRectangle(DC, TopLeft, BottomRight);
    OldBottomRight = BottomRight;
}

// ---- TQClass_GrfExpOutLine

void TQClass_GrfExpOutLine::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(2);
    InitQuarvoClass(TQClass_Line::Class(), 3);
}

void TQClass_GrfExpOutLine::InitRuntime() {
    inherited::InitRuntime();
    Closed = false;
}

TQClass_Line* TQClass_GrfExpOutLine::Line() const {
    return GetObjectAs<TQClass_Line>(3);
}

// ---- TQClass_Line

void TQClass_Line::InitProperties() {
    inherited::InitProperties();
    // The defaults are a solid black line with a WidthHMM of 10, which CreatePenOfStyle divides by
    // 10 and so scales as 1.0 world unit.
    if (InitProperty<TQ_PropertyByte>(1)) SetStyle(1);
    if (InitProperty<TQ_PropertyInt32>(2)) SetColor(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetExtendedPen(true);
    InitProperty<TQ_PropertyByte>(4);
    if (InitProperty<TQ_PropertyWord16>(5)) SetWidthHMM(10);
}

QString TQClass_Line::GetUserClassName() const {
    const int ident = Ident();
    // The first matching row wins, so the order counts: a line in the sign-and-outline of a
    // graphic symbol has both classes above it and takes 1025 from the first row, not 1030 from
    // the second.
    static const TNameRow rows[] = {
        {GraphicSymbolClassID, {}, {}, 1025},
        {SignOutLineClassID, {}, {}, 1030},
        {DataSeqGridLinesClassID, {1}, {1277}, 1278},
        {DataSeqGridClassID, {}, {}, 3061},
        {WellTextClassID, {}, {}, 1167},
        {LogTextOptionsClassID, {}, {}, 1167},
        {SubLayersQ1InterbeddingLinesClassID, {}, {}, 3216},
        {QDChartTemplateClassID, {3, 4, 5, 7}, {1030, 1277, 1278, 3056}, 3057},
        {QDChartTemplateSingleChartsClassID, {}, {}, 1030},
        {QReportHeaderClassID, {}, {}, 3060},
        {GWaterGraphicOptionsClassID, {3}, {3241}, 1167},
        {LayerBordersClassID, {1}, {1212}, 1213},
        {LogTableClassID, {2, 3}, {1165, 1213}, 1167},
        {ReportLayoutClassID, {5, 6}, {1030, 3097}, 3098},
        {SampleGraphicOptionsClassID, {2, 3}, {3237, 3235}, 3236},
        {SampleTableClassID, {1, 2}, {1212, 1213}, 1167},
        {0, {1, 2}, {3216, 3217}, 3218},
        {QDChartLineConnectionClassID, {}, {}, 5840},
    };
    for (const TNameRow& row : rows) {
        bool inside = false;
        if (row.ClassID != 0) {
            inside = HasAsParent(row.ClassID);
        } else {
            // ClassID 0 marks the row whose class is found by name, so the parents are walked
            // upwards until the name matches or the chain ends.
            for (const TQ_Quarvo* p = ParentQuarvo; p && !inside; p = p->ParentQuarvo)
                inside = p->ClassName() == QLatin1String(SubLayersVELTANLinesClassName);
        }
        if (inside) return GetText(NameText(row, ident));
    }
    return GetText(1025);
}

int TQClass_Line::GetImageIndex() const {
    if (HasAsParent(OutLineClassID) || HasAsParent(SignOutLineClassID)) return 31;
    const int ident = Ident();
    // The cases from here on ask for the direct parent, since the property number belongs to the
    // object that holds the line.
    if (ident == 3 && HasAsDirectParent(GWaterGraphicOptionsClassID)) return 19;
    if (ident == 5 && HasAsDirectParent(ReportLayoutClassID)) return 31;
    if (ident == 2 && HasAsDirectParent(SampleGraphicOptionsClassID)) return 19;
    return 87;
}

// Looks the style up in the palette. A missing palette or entry gives 0, the same value as a solid
// line, so a caller cannot tell that the lookup failed.
quint32 TQClass_Line::WinStyle() const {
    const TQClass_NamedPenStyle* entry = QuarvoPenStylePalette ? QuarvoPenStylePalette->PenStyle(Style()) : nullptr;
    return entry ? entry->WinPenStyle() : 0;
}

Qt::PenStyle TQClass_Line::VclStyle() const {
    switch (Style()) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

void TQClass_Line::SetVclStyle(Qt::PenStyle Value) {
    switch (Value) {
    case Qt::NoPen:
        SetStyle(0);
        break;
    case Qt::SolidLine:
        SetStyle(1);
        break;
    case Qt::DashLine:
        SetStyle(2);
        break;
    case Qt::DotLine:
        SetStyle(3);
        break;
    case Qt::DashDotLine:
        SetStyle(4);
        break;
    case Qt::DashDotDotLine:
        SetStyle(5);
        break;
    // Qt styles without a number here, such as Qt::CustomDashLine, leave the stored style as it
    // is. A style above 5 reads as solid in VclStyle, so writing that value back replaces it by 1.
    default:
        break;
    }
}

QPen TQClass_Line::CreatePen(const TWO_System& World) const {
    return CreatePenOfStyle(World, Style());
}

// Style 0 gives a null pen, a line without ExtendedPen a simple pen in Width, and an extended line
// a pen whose width and dashes are scaled by the world. The style is a parameter so that
// DrawWorldSpecial can draw a dotted wave in the colour and width of this line.
QPen TQClass_Line::CreatePenOfStyle(const TWO_System& World, quint8 AStyle) const {
    if (AStyle == 0) return CreateNullPen();
    const TQClass_NamedPenStyle* entry = QuarvoPenStylePalette ? QuarvoPenStylePalette->PenStyle(AStyle) : nullptr;
    const quint32 winStyle = entry ? entry->WinPenStyle() : 0;
    if (!ExtendedPen()) return CreateSimplePen(winStyle, Width(), Color());
    // a view with its Y axis upwards gives negative lengths
    const int width = std::abs(World.ConWS(WidthHMM() / 10.0));
    if (winStyle != 0 && !entry) return CreateSimplePen(winStyle, width, Color());
    QPen pen(QBrush(TColorToQColor(Color())), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // winStyle is 0 whenever the palette has no entry, so past this point entry is not null.
    if (winStyle == 0) return pen;
    const TQClass_UserPenStyleItems* items = entry->UserPenStyleItems();
    QList<qreal> pattern;
    // Qt measures dashes in pen widths, a width of 0 drawing one pixel wide
    const double unit = std::max(width, 1);
    // Each length is at least one pixel, so a short dash or gap does not vanish at a small scale.
    // With a width of 4 pixels, a DashLen that scales to 12 pixels gives 3.0 and one that scales
    // to 0 gives 0.25.
    const auto length = [&](quint32 AValue) { return std::max(std::abs(World.ConWS(AValue / 10.0)), 1) / unit; };
    // Each item adds a dash and a gap, which keeps the count even as Qt requires. Without items
    // the style named by winStyle is used instead.
    for (int i = 0; items && i < items->Count(); ++i)
        if (const TQClass_UserPenStyleItem* item = items->Item(i))
            pattern << length(item->DashLen()) << length(item->SpaceLen());
    if (pattern.isEmpty())
        pen.setStyle(WinPenStyleToQt(winStyle));
    else
        pen.setDashPattern(pattern);
    return pen;
}

// ---- drawing on a device context

void TQClass_Line::DrawDCWorld(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                               double Y2) const {
    if (Style() == 0) return;
    const TQPenSelection selection(DC, CreatePen(World));
    World.Line(DC, X1, Y1, X2, Y2);
}

void TQClass_Line::DrawDCDevice(TQuarvoDC& DC, const TWO_System& World, int X1, int Y1, int X2, int Y2) const {
    if (Style() == 0) return;
    const TQPenSelection selection(DC, CreatePen(World));
    DC.MoveTo(X1, Y1);
    DC.LineTo(X2, Y2);
}

void TQClass_Line::DrawDCWorldAnstrich(TQuarvoDC& DC, const TWO_System& World, int C, double X1, double Y1, double X2,
                                       double Y2, double X3, double Y3, double X4, double Y4) const {
    if (Style() == 0) return;
    const TQPenSelection selection(DC, CreatePen(World));
    World.Anstrich(DC, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQClass_Line::DrawCircle(TQuarvoDC& DC, const TWO_System& World, double X, double Y, double R) const {
    if (Style() == 0) return;
    const TQPenSelection selection(DC, CreatePen(World));
    World.Circle(DC, X, Y, R);
}

void TQClass_Line::DrawRectangle(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                                 double Y2) const {
    if (Style() == 0) return;
    const TQPenSelection selection(DC, CreatePen(World));
    World.Rectangle(DC, X1, Y1, X2, Y2);
}

// ---- drawing or export

void TQClass_Line::DrawWorld(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                             double Y1, double X2, double Y2) const {
    if (ParentClass)
        DrawExpWorld(ParentClass, Layer, X1, Y1, X2, Y2);
    else
        DrawDCWorld(DC, World, X1, Y1, X2, Y2);
}

void TQClass_Line::DrawExpWorld(TQ_Quarvo* ParentClass, quint8 Layer, double X1, double Y1, double X2,
                                double Y2) const {
    if (Style() == 0) return;
    GRFIO_AddLine(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
}

void TQClass_Line::DrawWorldAnstrich(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                     int C, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                                     double Y4) const {
    if (!ParentClass) {
        DrawDCWorldAnstrich(DC, World, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        return;
    }
    DrawExpWorld(ParentClass, Layer, X1, Y1, X2, Y2);
    // The export gets single segments with no line back to the first point: C of 3 gives 1-2 and
    // 2-3, C of 4 adds 3-4.
    if (C >= 3) DrawExpWorld(ParentClass, Layer, X2, Y2, X3, Y3);
    if (C > 3) DrawExpWorld(ParentClass, Layer, X3, Y3, X4, Y4);
}

void TQClass_Line::DrawCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                              double Y, double R, bool) const {
    if (Style() == 0) return;
    if (ParentClass) {
        GRFIO_AddCircle(ParentClass, Layer, Rounded(X), Rounded(Y), Rounded(R));
        return;
    }
    DrawCircle(DC, World, X, Y, R);
}

void TQClass_Line::DrawArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                   TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                   double X4, double Y4) const {
    if (Style() == 0) return;
    if (ParentClass) {
        MakeArcChordPie(DC, ParentClass, World, Layer, What, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        return;
    }
    const TQPenSelection selection(DC, CreatePen(World));
    MakeArcChordPie(DC, nullptr, World, Layer, What, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

// ---- figure makers

void TQClass_Line::MakeLine(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                            double Y1, double X2, double Y2) const {
    // On the device the line comes out in whatever pen is selected, and neither branch tests the
    // style.
    if (ParentClass)
        GRFIO_AddLine(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2));
    else
        World.Line(DC, X1, Y1, X2, Y2);
}

void TQClass_Line::MakeLine(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                            const TPoint& P1, const TPoint& P2) const {
    MakeLine(DC, ParentClass, World, Layer, P1.X, P1.Y, P2.X, P2.Y);
}

void TQClass_Line::MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                              double Y, double R, bool ForceFill) const {
    if (!ParentClass) {
        World.Circle(DC, X, Y, R);
        return;
    }
    const int x = Rounded(X);
    const int y = Rounded(Y);
    GRFIO_AddCircle(ParentClass, Layer, x, y, Rounded(R));
    if (!ForceFill) return;
    // The export fill is made of rings one pixel apart: a radius of 5 pixels adds rings of 4, 3, 2
    // and 1 pixels, and one of 1 pixel or less adds none. On the device ForceFill has no effect
    // and the selected brush fills the circle.
    for (int pixels = std::abs(World.ConWS(R)) - 1; pixels >= 1; --pixels)
        GRFIO_AddCircle(ParentClass, Layer, x, y, Rounded(World.ConToW(pixels)));
}

void TQClass_Line::MakeCircle(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                              const TPoint& P, double R, bool ForceFill) const {
    MakeCircle(DC, ParentClass, World, Layer, P.X, P.Y, R, ForceFill);
}

void TQClass_Line::MakeArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                   TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                                   double X4, double Y4) const {
    if (ParentClass) {
        // Only arcs reach the export; a chord or pie writes no element there.
        if (What == TSymDrawType::SymArc)
            GRFIO_AddArc(ParentClass, Layer, Rounded(X1), Rounded(Y1), Rounded(X2), Rounded(Y2), Rounded(X3),
                         Rounded(Y3), Rounded(X4), Rounded(Y4));
        return;
    }
    switch (What) {
    case TSymDrawType::SymArc:
        World.Arc(DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        break;
    case TSymDrawType::SymChord:
        World.Chord(DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        break;
    case TSymDrawType::SymPie:
        World.Pie(DC, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
        break;
    default:
        break;
    }
}

void TQClass_Line::MakeArcChordPie(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                   TSymDrawType What, const TPoint& P1, const TPoint& P2, const TPoint& P3,
                                   const TPoint& P4) const {
    MakeArcChordPie(DC, ParentClass, World, Layer, What, P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, P4.X, P4.Y);
}

// ---- the vertical patterns

namespace {

// The step of the wave of period APar1: the period less the two end cuts of its arc.
int WaveStep(int APar1) {
    // For a period of 60 the cut is 30 - 25.6, rounded to 4, and the step is 52. The cut is
    // rounded before it is doubled, so step and period differ by an even number and Wave can halve
    // the difference without a remainder.
    return APar1 - 2 * Rounded(APar1 / 2.0 - APar1 * WaveArcShare / 2.0);
}

// One run of DrawWorldSpecial: the pattern values and the figures on the device or in the export.
class TVerticalPattern {
public:
    // APar1 must not be 0, as n and r divide by it. All divisions truncate: a height of 250 with a
    // period of 60 gives d 10, q 15, h 30, n 4 and r 10. If Y2 is less than Y1 while the period is
    // positive, neither n nor r is above 0, and no repeat or rest is drawn.
    TVerticalPattern(const TQClass_Line& ALine, TQuarvoDC& ADC, TQ_Quarvo* AParent, const TWO_System& AWorld,
                     quint8 ALayer, int AX1, int AY1, int AY2, int APar1)
        : Line(ALine), DC(ADC), Parent(AParent), World(AWorld), Layer(ALayer), X1(AX1), Y1(AY1), Y2(AY2), Par1(APar1),
          d(APar1 / 6), q(APar1 / 4), h(APar1 / 2), n((AY2 - AY1) / APar1), r((AY2 - AY1) % APar1) {}

    void Segment(int XA, int YA, int XB, int YB) const { Line.MakeLine(DC, Parent, World, Layer, XA, YA, XB, YB); }
    // A line over the full height at X1 + Dx.
    void Vertical(int Dx) const { Segment(X1 + Dx, Y1, X1 + Dx, Y2); }
    void Arc(int XA, int YA, int XB, int YB, int XC, int YC, int XD, int YD) const {
        Line.MakeArcChordPie(DC, Parent, World, Layer, TSymDrawType::SymArc, XA, YA, XB, YB, XC, YC, XD, YD);
    }

    // The periods among the first ACount that the world shows (SpecialShownRepeats).
    std::pair<int, int> Shown(int ACount) const { return TQClass_Line::SpecialShownRepeats(World, Y1, Par1, ACount); }

    // n circles of radius R at X1 + Dx.
    void Column(int Dx, int R, bool Filled) const {
        // With a period of 60 and a radius of d = 10, the centre at 50 makes the circle cover 40
        // to 60, ending where the next period begins. The rest r gets no circle.
        const auto [first, last] = Shown(n);
        for (int k = first; k < last; ++k)
            Line.MakeCircle(DC, Parent, World, Layer, X1 + Dx, Y1 + k * Par1 + 5 * d, R, Filled);
    }
    // Filled columns: on the device in a solid brush of the line colour.
    void FilledColumns(std::initializer_list<int> Offsets) const {
        QBrush oldBrush;
        // Only the device needs a brush; the export fills through the rings of MakeCircle.
        if (!Parent) oldBrush = DC.SelectBrush(TQClass_BrushStylePalette::CreateSolidBrush(Line.Color()));
        for (int dx : Offsets) Column(dx, d, true);
        if (!Parent) DC.SelectBrush(oldBrush);
    }

    // Each period is a dash followed by a gap of Par2: 60 and 20 give dashes of 40. The dash in
    // the rest is cut to r, so a rest of 10 gives a dash of 10 and the pattern does not run past
    // Y2.
    void Dashes(int Dx, int Par2) const {
        const int x = X1 + Dx;
        const auto [first, last] = Shown(n);
        for (int k = first; k < last; ++k) Segment(x, Y1 + k * Par1, x, Y1 + k * Par1 + Par1 - Par2);
        if (r > 0) Segment(x, Y1 + n * Par1, x, Y1 + n * Par1 + std::min(r, Par1 - Par2));
    }

    void Teeth(int Xb) const {
        const int x = X1 + Xb;
        const auto [first, last] = Shown(n);
        for (int k = first; k < last; ++k) {
            const int yb = Y1 + (k + 1) * Par1;
            Segment(x, Y1 + k * Par1, x - h, yb);
            Segment(x - h, yb, x, yb);
        }
        // The cut-off tooth keeps the slope of the others: with a period of 60, a rest of 10 moves
        // 10 * 30 / 60 = 5 to the left, and the level line is left out.
        if (r > 0) Segment(x, Y1 + n * Par1, x - Rounded(double(r) * h / Par1), Y1 + n * Par1 + r);
    }

    // False when the wave cannot be drawn (a step of 0, a partial arc outside its circle).
    bool Wave(int Dx) const {
        // Circles of diameter Par1 have their centres in turn c to the right and left of the axis
        // x0, and follow each other at the distance s. e is the distance from the top of a
        // circle's box to the point where its arc meets the axis. A period of 60 gives c 15, s 52
        // and e 4, so an arc ends at t + 56, exactly where the next one starts.
        const int x0 = X1 + Dx;
        const int c = Rounded(Par1 / 4.0);
        const int s = WaveStep(Par1);
        const int e = (Par1 - s) / 2;
        if (s == 0) return false;
        // The repeats are counted in wave steps, not in n and r: a height of 250 with a step of 52
        // gives 4 arcs and a rest of 42.
        const int steps = (Y2 - Y1) / s;
        const int rest = (Y2 - Y1) % s;
        // the arcs the world shows, joined as the whole wave joins them
        const auto [first, last] = TQClass_Line::SpecialShownRepeats(World, Y1, s, steps);
        // Position and side are derived from the index, so skipping arcs does not change the
        // shape. With a period of 60 and arc 3 as the first, the joint lies 2 * 52 - 4 + 60 - 4 =
        // 156 below Y1, where arc 2 would have ended.
        TPoint current{x0, first == 0 ? Y1 : Y1 + (first - 1) * s - e + Par1 - e};
        bool right = first % 2 == 0;
        for (int j = first; j < last; ++j) {
            const int t = Y1 + j * s - e;
            Segment(current.X, current.Y, x0, t + e);
            const int cx = right ? x0 + c : x0 - c;
            // Start and end points trade places with the side, because the same order would give
            // the other, larger part of the circle.
            if (right)
                Arc(cx - h, t, cx + h, t + Par1, x0, t + e, x0, t + Par1 - e);
            else
                Arc(cx - h, t, cx + h, t + Par1, x0, t + Par1 - e, x0, t + e);
            current = {x0, t + Par1 - e};
            right = !right;
        }
        // The cut-off arc is drawn only when the range shown includes the last full arc; a rest of
        // up to 5 units is left blank.
        if (last < steps || rest <= 5) return true;
        const int t = Y1 + steps * s - e;
        if (steps > 0) Segment(current.X, current.Y, x0, t + e);
        // The end of the cut-off arc comes from Pythagoras: dy is the height difference to the
        // centre, w the half width of the circle there. A rest of 42 gives dy = |42 + 4 - 30| = 16
        // and w = sqrt(900 - 256), rounded to 25, so the arc ends at x0 + 15 - 25 = x0 - 10.
        const double dy = std::abs(rest + e - h);
        const double square = double(h) * h - dy * dy;
        if (square < 0) return false;
        const int w = Rounded(std::sqrt(square));
        const int cx = right ? x0 + c : x0 - c;
        if (right)
            Arc(cx - h, t, cx + h, t + Par1, x0, t + e, x0 + c - w, t + e + rest);
        else
            Arc(cx - h, t, cx + h, t + Par1, x0 - c + w, t + e + rest, x0, t + e);
        return true;
    }

    const TQClass_Line& Line;
    TQuarvoDC& DC;
    TQ_Quarvo* Parent;
    const TWO_System& World;
    const quint8 Layer;
    const int X1;
    const int Y1;
    const int Y2;
    const int Par1;
    const int d;
    const int q;
    const int h;
    const int n;
    const int r;
};

} // namespace

// The patterns along x = X1 (offsets relative to X1; d = Par1 div 6, q = Par1 div 4, h = Par1 div 2, n periods of
// Par1 in the height and a rest r; a column is n circles at Y1 + k * Par1 + 5 * d):
//   1 a line (with Doppelt two at -d and +d); 2 dashes of Par1 - Par2 every Par1 (Doppelt at -d and +d);
//   3 a wave (Doppelt two at -d and +d, ATripple three at -d, +d and 0; Welle2Dash draws the second dotted);
//   4 saw teeth from q (Doppelt from q - d and q + d); 5 half-circle arcs of radius h;
//   6 a filled column of radius d (Doppelt at -q and +q); 7 a line at -(Par2 div 2) and a filled column at +q;
//   8 filled columns at -q and +q and a line; 9 a column of radius 1 (Doppelt at -q and +q); 10 a column of radius
//   d (Doppelt at -q and +q); 11 a line at -(Par2 div 2) and a column at +q; 12 columns at -q and +q and a line;
//   13 a ladder of width Breite with a rung every Par1; 14 the ladder with a middle line.
// Filled columns are exported as filled circles, the others as plain circles.
void TQClass_Line::DrawWorldSpecial(TQuarvoDC& DC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                                    int SpecialType, int X1, int Y1, int Y2, int Breite, int Par1, int Par2,
                                    bool Doppelt, bool Welle2Dash, bool ATripple) const {
    // the pattern repeats every Par1: without a period there is nothing to draw
    if (Style() == 0 || Par1 == 0) return;
    // a pattern over more repeats than a page holds, or beyond the coordinate range, is refused whole
    const qint64 margin = std::abs(qint64(Par1)) + std::abs(qint64(Par2)) + std::abs(qint64(Breite));
    // These tests work in 64 bits and have to run before TVerticalPattern, which computes its
    // positions in int.
    if (!SpecialCoordinatesInRange(X1, Y1, Y2, margin) || !SpecialRepeatsAllowed(Y1, Y2, Par1)) return;
    // The wave repeats at its shorter step, 52 for a period of 60, and so has more repeats than
    // the test above counted.
    if (SpecialType == 3 && !SpecialRepeatsAllowed(Y1, Y2, WaveStep(Par1))) return;
    std::optional<TQPenSelection> selection;
    // The selection lives outside the try block, so the old pen returns even when a pattern
    // throws. In the export it stays empty.
    if (!ParentClass) selection.emplace(DC, CreatePen(World));
    try {
        const TVerticalPattern p(*this, DC, ParentClass, World, Layer, X1, Y1, Y2, Par1);
        switch (SpecialType) {
        case 1:
            if (Doppelt) {
                p.Vertical(-p.d);
                p.Vertical(p.d);
            } else {
                p.Vertical(0);
            }
            break;
        case 2:
            if (Doppelt) {
                p.Dashes(-p.d, Par2);
                p.Dashes(p.d, Par2);
            } else {
                p.Dashes(0, Par2);
            }
            break;
        case 3:
            if (!ATripple && !Doppelt) {
                p.Wave(0);
                break;
            }
            // A wave that fails ends the set, and the remaining ones are not drawn.
            if (!p.Wave(-p.d)) break;
            // The dotted pen is a nested selection that ends with this block, so the middle wave
            // is drawn in the line's own pen again. In the export the second wave keeps the style
            // of the line.
            if (Welle2Dash && !ParentClass) {
                const TQPenSelection dottedPen(DC, CreatePenOfStyle(World, DottedStyle));
                if (!p.Wave(p.d)) break;
            } else if (!p.Wave(p.d)) {
                break;
            }
            if (ATripple) p.Wave(0);
            break;
        case 4:
            if (Doppelt) {
                p.Teeth(p.q - p.d);
                p.Teeth(p.q + p.d);
            } else {
                p.Teeth(p.q);
            }
            break;
        case 5: {
            const auto [first, last] = p.Shown(p.n);
            for (int k = first; k < last; ++k) {
                const int y = Y1 + k * Par1;
                p.Arc(X1 - p.h, y, X1 + p.h, y + Par1, X1 - p.h, y + p.h, X1 + p.h, y + p.h);
            }
            break;
        }
        case 6:
            if (Doppelt)
                p.FilledColumns({-p.q, p.q});
            else
                p.FilledColumns({0});
            break;
        case 7:
            p.Vertical(-(Par2 / 2));
            p.FilledColumns({p.q});
            break;
        case 8:
            p.FilledColumns({-p.q, p.q});
            p.Vertical(0);
            break;
        case 9:
        case 10: {
            const int radius = SpecialType == 9 ? 1 : p.d;
            if (Doppelt) {
                p.Column(-p.q, radius, false);
                p.Column(p.q, radius, false);
            } else {
                p.Column(0, radius, false);
            }
            break;
        }
        case 11:
            p.Vertical(-(Par2 / 2));
            p.Column(p.q, p.d, false);
            break;
        case 12:
            p.Column(-p.q, p.d, false);
            p.Column(p.q, p.d, false);
            p.Vertical(0);
            break;
        case 13:
        case 14: {
            const int half = Breite / 2;
            p.Vertical(-half);
            p.Vertical(half);
            // n + 1 counts the rung positions including the top, and starting at 1 leaves the top
            // one out. A height of 250 with a period of 60 gets rungs at 60, 120, 180 and 240.
            const auto [first, last] = p.Shown(p.n + 1);
            for (int k = std::max(first, 1); k < last; ++k)
                p.Segment(X1 - half, Y1 + k * Par1, X1 + half, Y1 + k * Par1);
            if (SpecialType == 14) p.Vertical(0);
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // a pattern that fails is left as far as it came
    }
}

// The height is tested apart from its ends, since it is later computed in int: -2000000000 and
// 2000000000 both fit into 32 bits, but their difference of 4000000000 does not.
bool TQClass_Line::SpecialCoordinatesInRange(qint64 X1, qint64 Y1, qint64 Y2, qint64 AMargin) {
    constexpr qint64 low = std::numeric_limits<qint32>::min();
    constexpr qint64 high = std::numeric_limits<qint32>::max();
    return std::abs(Y2 - Y1) <= high && X1 - AMargin >= low && X1 + AMargin <= high &&
           std::min(Y1, Y2) - AMargin >= low && std::max(Y1, Y2) + AMargin <= high;
}

// The signs of height and step do not matter, and a quotient equal to MaxSpecialRepeats is still
// allowed.
bool TQClass_Line::SpecialRepeatsAllowed(qint64 Y1, qint64 Y2, qint64 AStep) {
    if (AStep == 0) return false;
    return std::abs(Y2 - Y1) / std::abs(AStep) <= MaxSpecialRepeats;
}

// Gives the half-open range [first, last) of repeats near the visible part, so a long pattern
// costs only what may be seen. The range extends one visible height plus one step beyond each
// edge, which leaves room for figures that start outside and reach in. For a world from 0 to 100,
// Y = -600, a step of 60 and 100 repeats, the limits are -160 and 260, k lies between 7.33 and
// 14.33, and the result is {8, 15}.
std::pair<int, int> TQClass_Line::SpecialShownRepeats(const TWO_System& World, qint64 Y, qint64 AStep, int ACount) {
    if (ACount <= 0 || AStep == 0) return {0, 0};
    const double height = std::abs(World.WorldY2 - World.WorldY1);
    const double reach = height + double(std::abs(AStep));
    const double low = std::min(World.WorldY1, World.WorldY2) - reach;
    const double high = std::max(World.WorldY1, World.WorldY2) + reach;
    // Y + k * AStep within [low, high]; the bounds of k in the order of the step's sign
    double from = (low - double(Y)) / double(AStep);
    double to = (high - double(Y)) / double(AStep);
    if (AStep < 0) std::swap(from, to);
    // The negated form also turns a NaN limit into the empty range, because these comparisons are
    // false for NaN.
    if (!(to >= 0 && from <= double(ACount - 1))) return {0, 0};
    // Both ends are clamped before the conversion to int, which a very large quotient would
    // otherwise overflow.
    const int first = from <= 0 ? 0 : int(std::ceil(from));
    const int last = to >= double(ACount - 1) ? ACount : int(std::floor(to)) + 1;
    return first < last ? std::pair{first, last} : std::pair{0, 0};
}

// ---- export writers

TQClass_GrfExpOutLine* TQClass_Line::AddOutLine(TQ_Quarvo* AGRFIOClass, quint8 Layer, TGrfExpOutLineType AType) const {
    // Without an element list nothing is written: AddValues and the writers below all accept the
    // null result.
    TQClass_GrfExpElements* elements = FindGrfExpElements(AGRFIOClass);
    if (!elements) return nullptr;
    auto* outline = elements->AddClassToCollection<TQClass_GrfExpOutLine>();
    // A non-null result promises that GrfExpBaseInfo and its Points exist; the writers use both
    // without testing again.
    if (!outline || !outline->GrfExpBaseInfo() || !outline->GrfExpBaseInfo()->Points()) return nullptr;
    if (TQClass_Line* copy = outline->Line()) copy->AssignClass(this);
    outline->SetOutLineType(AType);
    outline->GrfExpBaseInfo()->SetLayer(Layer);
    return outline;
}

namespace {

void AddValues(TQClass_GrfExpOutLine* AOutLine, std::initializer_list<qint32> AValues) {
    if (!AOutLine) return;
    TQClass_GrfExpPoints* points = AOutLine->GrfExpBaseInfo()->Points();
    // AddPoint takes one number per call, so the list is flat and the outline type tells how to
    // read it: a line has X1, Y1, X2, Y2, a circle only X1, Y1, R.
    for (qint32 v : AValues) points->AddPoint(v);
}

} // namespace

void TQClass_Line::GRFIO_AddLine(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                 qint32 Y2) const {
    AddValues(AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_linepoly), {X1, Y1, X2, Y2});
}

void TQClass_Line::GRFIO_AddCircle(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 R) const {
    AddValues(AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_circle), {X1, Y1, R});
}

void TQClass_Line::GRFIO_AddArc(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                                qint32 X3, qint32 Y3, qint32 X4, qint32 Y4) const {
    AddValues(AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_arc), {X1, Y1, X2, Y2, X3, Y3, X4, Y4});
}

void TQClass_Line::GRFIO_AddEllipse(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                    qint32 Y2) const {
    AddValues(AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_ellipse), {X1, Y1, X2, Y2});
}

void TQClass_Line::GRFIO_AddRectangle(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                      qint32 Y2) const {
    if (TQClass_GrfExpOutLine* outline = AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_linepoly)) {
        outline->GrfExpBaseInfo()->Points()->AddRectangle(X1, Y1, X2, Y2);
        // A rectangle has no outline type of its own here; it is a poly-line marked as closed.
        outline->Closed = true;
    }
}

void TQClass_Line::GRFIO_AddDreieck(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                                    int Orient) const {
    if (TQClass_GrfExpOutLine* outline = AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_linepoly)) {
        outline->GrfExpBaseInfo()->Points()->AddDreieck(X1, Y1, X2, Y2, Orient);
        outline->Closed = true;
    }
}

void TQClass_Line::GRFIO_AddHalfDreieck(TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                        qint32 Y2) const {
    if (TQClass_GrfExpOutLine* outline = AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_linepoly)) {
        outline->GrfExpBaseInfo()->Points()->AddHalfDreieck(X1, Y1, X2, Y2);
        outline->Closed = true;
    }
}

void TQClass_Line::GRFIO_AddPolyline(TQ_Quarvo* AGRFIOClass, quint8 Layer, const std::vector<TPoint>& PolyPoints,
                                     bool Closed) const {
    if (TQClass_GrfExpOutLine* outline = AddOutLine(AGRFIOClass, Layer, TGrfExpOutLineType::exolt_linepoly)) {
        TQClass_GrfExpPoints* points = outline->GrfExpBaseInfo()->Points();
        // The element is created before the points are read, so an empty PolyPoints still leaves
        // an outline without values.
        for (const TPoint& p : PolyPoints) {
            points->AddPoint(p.X);
            points->AddPoint(p.Y);
        }
        outline->Closed = Closed;
    }
}

} // namespace quarvo
