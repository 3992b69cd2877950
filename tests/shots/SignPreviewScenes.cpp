// The previews of fill signs with the signs of the default sign library QUARDEF: dictionary codes of one and of two
// main signs, shrunk into their boxes, and a graphic sign hatched over its whole box.
#include "ShotScenes.h"

#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"

#include <QPainter>

namespace quarvo::shots {

QImage SignPreviewsScene(TShotSession&) {
    QImage image(680, 220, QImage::Format_RGB32);
    image.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter painter(&image);
    TSGN_SgnReg registry;
    registry.RefreshSignLib(QStringLiteral("QUARDEF"),
                            SignLibFromSource(ReadJsonSource(QStringLiteral(":/syslib/signs/QUARDEF.json"))));
    const auto label = [&](int AX, const QString& AText) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(AX, 200), AText);
    };

    struct TCode {
        int Sign1, Sign2;
        TColor Back;
        const char* Text;
    };
    const TCode codes[] = {{4, 0, 0x80FFFF, "code: Sand"}, {3, 6, 0xC0E0FF, "code: Gravel + Clay"},
                           {14, 0, 0xFFFFFF, "code: Granite"}};
    for (int i = 0; i < 3; ++i) {
        TCodeEditSign code;
        code.SignTab = QStringLiteral("QUARDEF");
        code.SignNr1 = codes[i].Sign1;
        code.SignNr2 = codes[i].Sign2;
        code.PenCol = 0x000000;
        code.BackCol = codes[i].Back;
        const int x = 10 + i * 165;
        painter.setPen(Qt::black);
        registry.ShowCodeEditSign(painter, QRect(x, 10, 156, 176), code, 200);
        label(x + 8, QString::fromLatin1(codes[i].Text));
    }

    auto sign = CreateRoot<TQClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("QUARDEF"), 5, 0x004080, 0xE0FFE0, 0);
    TQuarvoDC dc(&painter);
    painter.setPen(Qt::darkGray);
    registry.DrawVectorSignPreview(*sign, dc, {510, 18, 670, 178}, 200);
    label(510, QStringLiteral("graphic sign: Silt"));
    return image;
}

} // namespace quarvo::shots
