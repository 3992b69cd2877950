// The hatch filling with the signs of the default sign library QUARDEF: single signs in rectangles, a composite sign
// in a triangle, and two layer columns of a log with three main signs (merged, and in main-sign columns).
#include "ShotScenes.h"

#include "definitions/QuarvoSystemLibrarySources.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace quarvo::shots {

namespace {

// A draw sign of one main sign in the library's default colours.
TDrawSign SingleSign(const TQClass_SignLib& ALib, int ANumber) {
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[0] = {ANumber, 1};
    sign.MainSignC = 1;
    if (const TQClass_BasicSign* s = ALib.GetSignByNumber(qint16(ANumber))) {
        sign.BackColor = s->BKColor();
        sign.SignColor = s->SYColor();
    }
    return sign;
}

TCodeSignRef LayerRef(const TQClass_SignLib& ALib, int ANumber, int AQuantity) {
    TCodeSignRef ref;
    ref.Index = ANumber;
    ref.Quantity = quint8(AQuantity);
    if (const TQClass_BasicSign* s = ALib.GetSignByNumber(qint16(ANumber))) {
        ref.BackColor = s->BKColor();
        ref.SignColor = s->SYColor();
    }
    return ref;
}

} // namespace

// Sign units are world units at 0.6 pixels each (a tile of 100 units is 60 pixels), Y downwards.
QImage HatchFillsScene(TShotSession&) {
    constexpr int width = 860, height = 560;
    constexpr double scale = 0.6;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    const TWO_SystemEx world(0, 0, width / scale, height / scale, 0, 0, width, height);
    TSGN_SgnReg registry;
    registry.RefreshSignLib(QStringLiteral("QUARDEF"),
                            SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json"))));
    const TQClass_SignLib& lib = *registry.FindSignLibrary(QStringLiteral("QUARDEF"));
    const auto label = [&](int AX, int AY, const QString& AText) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(AX, AY), AText);
    };

    // single signs in rectangles, back colour under the hatch, framed
    const int numbers[] = {1, 3, 4, 5, 11, 14};
    for (int i = 0; i < 6; ++i) {
        const int x = 20 + (i % 3) * 200, y = 30 + (i / 3) * 160;
        const TRect r{int(x / scale), int(y / scale), int((x + 180) / scale), int((y + 120) / scale)};
        const TDrawSign sign = SingleSign(lib, numbers[i]);
        painter.fillRect(QRect(x, y, 180, 120), TColorToQColor(sign.BackColor));
        lib.FillWithHatch(&dc, world, QRegion(ToQRect(r)), sign, false, false, 1, 1, 100, nullptr);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(x, y, 180, 120));
        label(x, y - 6, QStringLiteral("%1 %2").arg(numbers[i]).arg(lib.GetSignByNumber(qint16(numbers[i]))->SignName()));
    }

    // a composite of two main signs in a triangle: the border cells keep what lies inside
    {
        const QPolygon device({QPoint(20, 520), QPoint(320, 520), QPoint(170, 350)});
        QPolygon units;
        for (const QPoint& p : device) units << QPoint(int(p.x() / scale), int(p.y() / scale));
        TDrawSign sign = SingleSign(lib, 4);
        sign.MainSign[0].Quantity = 2;
        sign.MainSign[1] = {6, 1};
        sign.MainSignC = 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(TColorToQColor(sign.BackColor));
        painter.drawPolygon(device);
        lib.FillWithHatch(&dc, world, QRegion(units), sign, false, false, 1, 1, 100, nullptr);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(device);
        label(20, 345, QStringLiteral("Sand 2 + Clay 1"));
    }

    // a layer column of three main signs, merged (quantities 3, 4, 4) and in main-sign columns
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns = {LayerRef(lib, 3, 3), LayerRef(lib, 4, 4), LayerRef(lib, 6, 4), {}};
    layer.MainSignsC = 3;
    auto edge = CreateRoot<TQClass_Line>();
    const TLayerSignType types[] = {TLayerSignType::dlogst_merge, TLayerSignType::dlogst_maincols};
    for (int i = 0; i < 2; ++i) {
        const int x = 640 + i * 110;
        const TRect r{int(x / scale), int(30 / scale), int((x + 90) / scale), int(520 / scale)};
        registry.DINFillRect(&dc, nullptr, world, 0, QString(), false, r, QStringLiteral("QUARDEF"), layer, 1,
                             edge.get(), edge.get(), true, false, false, types[i], 0);
        label(x, 24, i == 0 ? QStringLiteral("merged") : QStringLiteral("columns"));
    }
    return image;
}

} // namespace quarvo::shots
