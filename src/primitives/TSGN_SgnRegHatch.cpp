// The sign registry's hatch filling: a region by descriptor, one tile as a picture, and the layer rectangles of the
// logs divided by the layer sign types.
#include "primitives/TSGN_SgnReg.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/SysUtils.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoHatchFill.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SignOutLine.h"
#include "definitions/TQClass_GraphicSign.h"
#include "runtime/ui/QuarvoColors.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quarvo {

namespace {

// A tile larger than this on either side is refused (a world that maps sign units onto far more pixels).
constexpr int MaxSignBitmapSide = 8192;

int Rnd(double V) {
    return int(DelphiRound(V));
}

// Puts the corners in ascending order, so that {10, 0, 4, 7} becomes {4, 0, 10, 7}. DINFillRect
// needs this for a rectangle given from right to left, FillPart for device coordinates whose
// direction depends on the world's mapping.
TRect NormalizedRect(const TRect& R) {
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

// Lets callers pass null or a line of style 0 for "no line" without a test of their own.
bool Visible(const TQClass_Line* ALine) {
    return ALine && ALine->Style() != 0;
}

// The key of a sign's tile among the pictures of one drawing: the library, everything of the sign, the options
// and the tile's size in pixels.
QByteArray SignBitmapKey(const TQClass_SignLib* ALib, const QString& ADescriptor, const TDrawSign& ASign,
                         bool AWhiteToHollow, bool AAutoScaleSign, int AMaxXWide, int AWidth, int AHeight) {
    // Eight slots are fixed and the others go to the elements of MainSign and AddSign. Whoever
    // enlarges one of these arrays must enlarge this one too if the sum passes 24, since n has to
    // stay within it.
    std::array<qint64, 24> values{};
    size_t n = 0;
    values[n++] = qint64(quintptr(ALib));
    values[n++] = ASign.MainSignC;
    // The quantity takes the low 8 bits and the index the bits above: index 300 with quantity 5
    // gives 76805.
    for (const TSignQ& main : ASign.MainSign) values[n++] = (qint64(main.Index) << 8) | main.Quantity;
    values[n++] = (qint64(ASign.SubSign.Index) << 8) | ASign.SubSign.Quantity;
    values[n++] = (qint64(ASign.BackColor) << 32) | ASign.SignColor;
    for (const int sign : ASign.AddSign) values[n++] = sign;
    values[n++] = ASign.AddSignC;
    values[n++] = (qint64(ASign.Transparent) << 2) | (qint64(AWhiteToHollow) << 1) | qint64(AAutoScaleSign);
    values[n++] = AMaxXWide;
    values[n++] = (qint64(AWidth) << 32) | quint32(AHeight);
    // Copies just the n filled slots. The descriptor varies in length and therefore comes last,
    // after a part that is equally long for every sign, so its text cannot be mistaken for one of
    // the numbers.
    QByteArray key(reinterpret_cast<const char*>(values.data()), qsizetype(n * sizeof(qint64)));
    key += ADescriptor.toUtf8();
    return key;
}

// One main sign of the layer alone, with its own colours.
TDrawSign SingleSign(const TCodeSignRef& ARef) {
    // The reference's own quantity is not carried over, because DINFillRect reads it as a share of
    // the width or as the mark for halving; the sign itself gets quantity 1.
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[0] = {ARef.Index, 1};
    sign.MainSignC = 1;
    sign.BackColor = ARef.BackColor;
    sign.SignColor = ARef.SignColor;
    return sign;
}

// The fill of one layer rectangle: the parts and their frame lines.
class TLayerRectFill {
public:
    TLayerRectFill(const TSGN_SgnReg& ARegistry, TQuarvoDC& ADC, TQ_Quarvo* ATarget, const TWO_System& AWorld,
                   quint8 ALayer, bool ABMPFill, const QString& ADescriptor, const TQClass_Line* ARandLine,
                   const TQClass_Line* AGrenzeLine, bool ADrawWithCol, bool ATransparent, bool AAutoScaleSign,
                   int ASHFactor)
        : Registry(ARegistry), DC(ADC), Target(ATarget), World(AWorld), Layer(ALayer), BMPFill(ABMPFill),
          Descriptor(ADescriptor), RandLine(ARandLine), GrenzeLine(AGrenzeLine), DrawWithCol(ADrawWithCol),
          Transparent(ATransparent), AutoScaleSign(AAutoScaleSign), SH(ASHFactor) {}

    void FillPart(const TRect& APart, TDrawSign ASign, int AMaxXWide) const;
    void FrameLines(const TRect& APart) const;

private:
    // The references and pointers are borrowed from DINFillRect's arguments and locals, so an
    // instance must not outlive that call.
    const TSGN_SgnReg& Registry;
    TQuarvoDC& DC;
    // Null for drawing on the device; otherwise the parts go into this object and the tiling with
    // a picture is bypassed.
    TQ_Quarvo* Target;
    const TWO_System& World;
    const quint8 Layer;
    const bool BMPFill;
    const QString& Descriptor;
    const TQClass_Line* RandLine;
    const TQClass_Line* GrenzeLine;
    const bool DrawWithCol;
    const bool Transparent;
    const bool AutoScaleSign;
    const int SH;
};

// Called after the background or tile is down, so that the lines lie on top of it. The edge line
// takes the left and right sides, the boundary line the top and bottom, and either may be missing.
void TLayerRectFill::FrameLines(const TRect& APart) const {
    if (Visible(RandLine)) {
        RandLine->DrawWorld(DC, Target, World, Layer, APart.Left, APart.Top, APart.Left, APart.Bottom);
        RandLine->DrawWorld(DC, Target, World, Layer, APart.Right, APart.Top, APart.Right, APart.Bottom);
    }
    if (Visible(GrenzeLine)) {
        GrenzeLine->DrawWorld(DC, Target, World, Layer, APart.Left, APart.Top, APart.Right, APart.Top);
        GrenzeLine->DrawWorld(DC, Target, World, Layer, APart.Left, APart.Bottom, APart.Right, APart.Bottom);
    }
}

void TLayerRectFill::FillPart(const TRect& APart, TDrawSign ASign, int AMaxXWide) const {
    // A share that rounds to nothing, or one clipped away at the right edge, leaves no trace, not
    // even its frame lines.
    if (APart.Right <= APart.Left) return;
    // The sign is a copy, so replacing its colours here leaves the caller's sign untouched.
    if (!DrawWithCol) {
        ASign.BackColor = LayerSignWhite;
        ASign.SignColor = 0;
    }
    ASign.Transparent = Transparent;

    // The picture tile serves device drawing alone: with an export target, or without a painter,
    // the vector hatch below is used.
    if (BMPFill && !Target && DC.Painter()) {
        int h = 0, v = 0;
        const QImage tile =
            Registry.CreateSignBitmap(&DC, World, Descriptor, ASign, false, AutoScaleSign, AMaxXWide, h, v);
        const int x1 = World.ConWX(APart.Left), x2 = World.ConWX(APart.Right);
        const int y1 = World.ConWY(APart.Top), y2 = World.ConWY(APart.Bottom);
        TileSignBitmap(DC, QRegion(ToQRect(NormalizedRect({x1, y1, x2, y2}))), tile, Transparent);
        FrameLines(APart);
        return;
    }

    // Background and hatch are added separately. The temporary shape supplies a solid sign in the
    // back colour for the rectangle, and the pattern follows through FillWithHatch.
    if (Target) {
        auto background = CreateRuntime<TQClass_SignOutLine>();
        background->SetSolidSingleColor(ASign.BackColor);
        if (TQClass_GraphicSign* sign = background->Sign()) {
            if (sign->Colors()) sign->Colors()->SetTransparent(Transparent);
            GRFIO_AddRectangleHatch(*sign, Target, Layer, APart);
        }
    } else if (QPainter* painter = DC.Painter(); painter && !(Transparent && ASign.BackColor == LayerSignWhite)) {
        // The null pen keeps the polygon free of a border. A transparent part in LayerSignWhite
        // skips this block, as white changes nothing under the raster operation below.
        const QPen oldPen = DC.SelectPen(CreateNullPen());
        const QBrush oldBrush = DC.SelectBrush(TQClass_BrushStylePalette::CreateSolidBrush(ASign.BackColor));
        const std::vector<TPoint> corners{{World.ConWX(APart.Left), World.ConWY(APart.Top)},
                                          {World.ConWX(APart.Right), World.ConWY(APart.Top)},
                                          {World.ConWX(APart.Right), World.ConWY(APart.Bottom)},
                                          {World.ConWX(APart.Left), World.ConWY(APart.Bottom)}};
        // On an engine without raster operations a transparent part gets its hatch but no
        // background, since an ordinary polygon would cover what lies beneath.
        if (!Transparent) {
            DC.Polygon(corners);
        } else if (painter->paintEngine() && painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
            const QPainter::CompositionMode oldMode = painter->compositionMode();
            // Each channel becomes NOT source XOR destination. On white paper a source of F0 gives
            // 0F XOR FF = F0, so the colour appears as it is; a source of FF leaves any
            // destination unchanged.
            painter->setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            DC.Polygon(corners);
            painter->setCompositionMode(oldMode);
        }
        DC.SelectBrush(oldBrush);
        DC.SelectPen(oldPen);
    }
    FrameLines(APart);
    // The region alone is in coordinates divided by SH: with a divisor of 4, 70001 becomes 17500.
    // The same SH goes along to the library, so both must change together.
    const QRegion region(ToQRect({APart.Left / SH, APart.Top / SH, APart.Right / SH, APart.Bottom / SH}));
    Registry.FillWithHatch(DC.Painter() ? &DC : nullptr, World, region, Descriptor, ASign, Transparent,
                           AutoScaleSign, 1, SH, AMaxXWide, Target);
}

} // namespace

// An unknown descriptor adds no hatch; a background that FillPart painted before stays.
void TSGN_SgnReg::FillWithHatch(TQuarvoDC* DrawDC, const TWO_System& World, const QRegion& FiRgn,
                                const QString& Descriptor, const TDrawSign& TheDrawSign, bool WhiteToHollow,
                                bool AutoScaleSign, int PenWidth, int SHFactor, int MaxXWide,
                                TQ_Quarvo* ParentIO) const {
    if (const TQClass_SignLib* lib = FindSignLibrary(Descriptor))
        lib->FillWithHatch(DrawDC, World, FiRgn, TheDrawSign, WhiteToHollow, AutoScaleSign, PenWidth, SHFactor,
                           MaxXWide, ParentIO);
}

// Takes the size of one repeat of the hatch in sign units from PlanHatch, converts it to pixels
// with World and hatches that repeat into an image. On success WMRastH and WMRastV hold the
// image's size; a null image comes with both at 0, whether the tile was too large, could not be
// allocated or threw.
QImage TSGN_SgnReg::CreateSignBitmap(TQuarvoDC* DrawDC, const TWO_System& World, const QString& Descriptor,
                                     const TDrawSign& TheS, bool WhiteToHollow, bool AutoScaleSign, int MaxXWide,
                                     int& WMRastH, int& WMRastV) const {
    WMRastH = 0;
    WMRastV = 0;
    try {
        const TQClass_SignLib* lib = FindSignLibrary(Descriptor);
        int tileWidth = 100, tileHeight = 100;
        if (lib) {
            const THatchPlan plan = PlanHatch(*lib, TheS);
            tileWidth = plan.TileWidth;
            tileHeight = plan.TileHeight;
        }
        // A converted length may come out negative or as nothing: -25 gives 25 pixels, 0 gives 1.
        const int h = std::max(1, std::abs(World.ConWS(tileWidth)));
        const int v = std::max(1, std::abs(World.ConWS(tileHeight)));
        if (h > MaxSignBitmapSide || v > MaxSignBitmapSide) return QImage();
        // the drawing on the device makes each tile once
        const QByteArray key = DrawDC ? SignBitmapKey(lib, Descriptor, TheS, WhiteToHollow, AutoScaleSign,
                                                      MaxXWide, h, v)
                                      : QByteArray();
        // Without a DC there is no place to keep pictures, so the tile is drawn anew at each call.
        QImage image = DrawDC ? DrawDC->KeptPicture(key) : QImage();
        if (image.isNull()) {
            image = QImage(h, v, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) return QImage();
            image.fill(TColorToQColor(TheS.BackColor));
            // A tile one or two pixels wide stays a plain field of the back colour, as does one
            // without a library.
            if (lib && h > 2) {
                // The painter lives in this block so that it has finished with the image before
                // the image is kept and returned.
                QPainter painter(&image);
                TQuarvoDC dc(&painter);
                // Maps the repeat onto pixel indices, which end at h - 1 and v - 1: with 100 units
                // on 50 pixels, unit 100 falls on pixel 49.
                const TWO_System tileWorld(0, tileHeight, tileWidth, 0, 0, v - 1, h - 1, 0, false, FitType::UnFit);
                lib->FillWithHatch(&dc, tileWorld, QRegion(0, 0, tileWidth, tileHeight), TheS, WhiteToHollow,
                                   AutoScaleSign, 0, 1, MaxXWide, nullptr);
            }
            if (DrawDC) DrawDC->KeepPicture(key, image);
        }
        WMRastH = h;
        WMRastV = v;
        return image;
    } catch (...) {
        WMRastH = 0;
        WMRastV = 0;
        return QImage();
    }
}

// Splits the rectangle from left to right into parts as the layer sign type demands and hands each
// to TLayerRectFill. The types differ in where the part edges lie and which sign each part gets.
void TSGN_SgnReg::DINFillRect(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, const TWO_System& World, quint8 LayerNumb,
                              const QString& BlockName, bool BMPFill, const TRect& OP, const QString& Descriptor,
                              const TLayerSign& AnSign, quint8 SignLineWide, const TQClass_Line* RandLine,
                              const TQClass_Line* GrenzeLine, bool DrawWithCol, bool Transparent, bool AutoScaleSign,
                              TLayerSignType trc_graf1, int BreakProz) const {
    // the hatch pen is 1 wide here
    (void)SignLineWide;
    try {
        // Tested before the export group is made, so that a refused type leaves no empty group
        // behind.
        if (int(trc_graf1) > int(TLayerSignType::dlogst_mainprozent)) return;
        // Gives the fill a DC to refer to when the caller has none; FillPart then finds no painter
        // and draws nothing on a device.
        TQuarvoDC noDevice(nullptr);
        TQuarvoDC& dc = DrawDC ? *DrawDC : noDevice;
        TQ_Quarvo* target = ParentClass;
        if (ParentClass)
            if (TQClass_GrfExpElements* elements = FindGrfExpElements(ParentClass)) {
                auto* group = elements->AddClassToCollection<TQClass_GrfExpGroup>();
                group->SetBaseInfo(OP.Left, OP.Top, OP.Right, OP.Bottom, LayerNumb, BlockName);
                target = group;
            }
        const TRect r = NormalizedRect(OP);
        int sh = 1;
        CalcRectRegionDivisor(r, sh);
        const int width = r.Right - r.Left;
        const TLayerRectFill fill(*this, dc, target, World, LayerNumb, BMPFill, Descriptor, RandLine, GrenzeLine,
                                  DrawWithCol, Transparent, AutoScaleSign, sh);
        // Clips the right edge only; the caller has to keep the left edge inside.
        const auto part = [&r](int AX1, int AX2) { return TRect{AX1, r.Top, std::min(AX2, r.Right), r.Bottom}; };
        TDrawSign all = AnSign.CreateMainSign(0);
        AnSign.AddSubSign(all);
        // The limit protects the index into MainSigns in the loops below.
        const int mainC = std::clamp(AnSign.MainSignsC, 0, 4);

        switch (trc_graf1) {
        case TLayerSignType::dlogst_auto:
        case TLayerSignType::dlogst_merge:
            // A first main sign of quantity 5 takes the left half alone, the rest with the sub
            // signs the right. Both parts use the same rounded half, so they meet exactly at an
            // odd width too.
            if (mainC > 0 && AnSign.MainSigns[0].Quantity == 5) {
                const int half = Rnd(width / 2.0);
                fill.FillPart(part(r.Left, r.Left + half), SingleSign(AnSign.MainSigns[0]), width);
                TDrawSign rest = AnSign.CreateMainSign(1);
                AnSign.AddSubSign(rest);
                fill.FillPart(part(r.Left + half, r.Right), rest, Rnd(width / 2.0));
            } else {
                fill.FillPart(r, all, width);
            }
            break;
        case TLayerSignType::dlogst_nen: {
            TSubSignsRefs refs;
            const int sum = AnSign.CalcSubSignsRefs(BreakProz, refs);
            int x = r.Left;
            // The main sign keeps what the sub signs leave: at a width of 200 with sub signs of 10
            // and 20 percent it gets 140, and they follow with 20 and 40.
            const int mainWidth = Rnd(width * (100 - sum) / 100.0);
            fill.FillPart(part(x, x + mainWidth), AnSign.CreateMainSign(0), width);
            x = std::min(x + mainWidth, r.Right);
            for (int i = 0; i < std::clamp(refs.SubSignsC, 0, 6); ++i) {
                const TCodeSignRef& ref = refs.SubSigns[size_t(i)];
                const int x2 = std::min(x + Rnd(width * ref.Quantity / 100.0), r.Right);
                fill.FillPart(part(x, x2), SingleSign(ref), width);
                x = x2;
            }
            break;
        }
        case TLayerSignType::dlogst_maincols:
            if (mainC == 0) {
                fill.FillPart(r, all, width);
                break;
            }
            for (int i = 0; i < mainC; ++i) {
                // Both edges come from the whole width, so neighbours share them: three columns in
                // 100 end at 33, 67 and 100.
                const int x1 = r.Left + Rnd(double(width) * i / mainC);
                const int x2 = i + 1 == mainC ? r.Right : r.Left + Rnd(double(width) * (i + 1) / mainC);
                fill.FillPart(part(x1, x2), SingleSign(AnSign.MainSigns[size_t(i)]), width);
            }
            break;
        case TLayerSignType::dlogst_firstmainprozent: {
            if (mainC == 0 || AnSign.MainSigns[0].Percent == 0) {
                if (Visible(RandLine)) RandLine->DrawWorld(dc, target, World, LayerNumb, r.Left, r.Top, r.Left, r.Bottom);
                break;
            }
            const TCodeSignRef& first = AnSign.MainSigns[0];
            // A start of 20 and a share of 30 percent in a width of 200 fill 40 to 100.
            const int x1 = r.Left + Rnd(width * first.StartPercent / 100.0);
            const int x2 = r.Left + Rnd(width * (first.StartPercent + first.Percent) / 100.0);
            fill.FillPart(part(std::min(x1, r.Right), x2), SingleSign(first), width);
            break;
        }
        case TLayerSignType::dlogst_mainprozent: {
            int sum = 0;
            for (int i = 0; i < mainC; ++i) sum += AnSign.MainSigns[size_t(i)].Percent;
            if (mainC == 0 || sum == 0) {
                fill.FillPart(r, all, width);
                break;
            }
            int x = r.Left, running = 0;
            for (int i = 0; i < mainC; ++i) {
                running += AnSign.MainSigns[size_t(i)].Percent;
                // Shares are relative to their sum, so 30 and 30 fill a width of 200 as 100 and
                // 100. The running total keeps rounding errors from adding up, and the last part
                // ends at the right edge.
                const int x2 = i + 1 == mainC ? r.Right : r.Left + Rnd(double(width) * running / sum);
                fill.FillPart(part(x, x2), SingleSign(AnSign.MainSigns[size_t(i)]), width);
                x = x2;
            }
            break;
        }
        }
    } catch (...) {
        // a failing layer fill ends without a message
    }
}

} // namespace quarvo
