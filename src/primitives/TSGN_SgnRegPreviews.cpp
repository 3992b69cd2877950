// The sign registry's previews of fill signs: a graphic sign and the signs of a dictionary code (as the code editor's
// preview or as a vector sign), each hatched into a device rectangle through FillWithHatch, and a layer's fill sign
// drawn as a log column draws the layer.
#include "primitives/TSGN_SgnReg.h"

#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"

#include <QPainter>
#include <QRegion>

namespace quarvo {

namespace {

// Paints the rectangle with a solid brush of the colour, keeping the device's pen, and hatches the square
// (0, 0)-(Wide, Wide) of sign units, mapped onto the whole rectangle, with the sign.
void HatchPreview(const TSGN_SgnReg& ARegistry, TQuarvoDC& DC, const TRect& ARect, TColor ABackColor, int AWide,
                  const QString& ADescriptor, const TDrawSign& ASign) {
    const QBrush oldBrush = DC.SelectBrush(TQClass_BrushStylePalette::CreateSolidBrush(ABackColor));
    DC.Rectangle(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
    DC.SelectBrush(oldBrush);
    if (AWide <= 0 || ARect.Right <= ARect.Left || ARect.Bottom <= ARect.Top) return;
    const TWO_System world(0, AWide + 1, AWide + 1, 0, ARect.Left, ARect.Bottom, ARect.Right, ARect.Top, false,
                           FitType::UnFit);
    ARegistry.FillWithHatch(&DC, world, QRegion(0, 0, AWide, AWide), ADescriptor, ASign, false, true, 0, 1, 100,
                            nullptr);
}

} // namespace

void TSGN_SgnReg::DrawVectorSignPreview(const TQClass_GraphicSign& AGraphicSign, TQuarvoDC& DrawDC,
                                        const TRect& DestRect, int VectorWide) const {
    const TColor back = AGraphicSign.Colors() ? AGraphicSign.Colors()->BackColor() : LayerSignWhite;
    const QString table = AGraphicSign.SignDefs() ? AGraphicSign.SignDefs()->SignTab() : QString();
    HatchPreview(*this, DrawDC, DestRect, back, VectorWide, table, AGraphicSign.DrawSign());
}

void TSGN_SgnReg::ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                                   int ASize) const {
    TRect shrunk = FromQRect(ARect);
    shrunk = {shrunk.Left + 8, shrunk.Top + 8, shrunk.Right - 8, shrunk.Bottom - 8};

    TDrawSign sign;
    sign.Reset();
    const int type = GetSignByNumber(ASign.SignTab, ASign.SignNr1)
                         ? GetSignTypeByNumber(ASign.SignTab, ASign.SignNr1)
                         : int(TSgnDrawType::SgnNull);
    if (type == int(TSgnDrawType::SgnAddA) || type == int(TSgnDrawType::SgnAddB)) {
        sign.AddSign[0] = ASign.SignNr1;
        sign.AddSignC = 1;
    } else if (ASign.SignNr2 != 0) {
        sign.MainSign[0] = {ASign.SignNr1, 3};
        sign.MainSign[1] = {ASign.SignNr2, 3};
        sign.MainSignC = 2;
    } else {
        sign.MainSign[0] = {ASign.SignNr1, 1};
        sign.MainSignC = 1;
    }
    sign.Transparent = false;
    sign.BackColor = ASign.BackCol;
    sign.SignColor = ASign.PenCol;

    TQuarvoDC dc(&APainter);
    HatchPreview(*this, dc, shrunk, ASign.BackCol, ASize, ASign.SignTab, sign);
}

void TSGN_SgnReg::ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                                        int AVectorWide) const {
    const auto sign = CreateRoot<TQClass_GraphicSign>();
    sign->SetVectorSign(ASign.SignTab, quint16(ASign.SignNr1), ASign.PenCol, ASign.BackCol, quint16(ASign.SignNr2));
    TQuarvoDC dc(&APainter);
    DrawVectorSignPreview(*sign, dc, FromQRect(ARect), AVectorWide);
}

void TSGN_SgnReg::ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable,
                                       const TLayerSign& ASign, const QSize& AWorld) const {
    if (ARect.isEmpty() || AWorld.isEmpty()) return;
    const TRect device = FromQRect(ARect);
    const TWO_System world(0, 0, AWorld.width(), AWorld.height(), device.Left, device.Top, device.Right, device.Bottom,
                           false, FitType::UnFit);
    TQuarvoDC dc(&APainter);
    DINFillRect(&dc, nullptr, world, 0, QString(), false, {0, 0, AWorld.width(), AWorld.height()}, ASignTable, ASign, 1,
                nullptr, nullptr, true, false, false, TLayerSignType::dlogst_auto, 0);
}

} // namespace quarvo
