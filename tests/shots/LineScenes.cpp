// Pens and texts of the graphic primitives: the pen styles, the vertical special patterns, a rotated and a wrapped
// text.
#include "ShotScenes.h"

#include "definitions/TQClass_Font.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"

#include <QPainter>

namespace quarvo::shots {

// A page of 1600 by 880 units (tenths of a millimetre) at half a pixel a unit: the six pen styles with their names at
// the top left, the special patterns 1 to 14 side by side at the right, a text turned by 90 degrees and a wrapped text
// at the bottom left.
QImage LinesAndTextsScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    QImage image(800, 440, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    TQuarvoDC dc(&painter);
    dc.SelectBrush(Qt::NoBrush);
    const TWO_SystemEx world(0, 880, 1600, 0, 0, 440, 800, 0);

    auto line = CreateRoot<TQClass_Line>();
    auto font = CreateRoot<TQClass_Font>();
    font->SetTransparent(true);
    font->SetTextAlign(24);
    line->SetWidthHMM(20);
    for (int style = 0; style < QuarvoPenStylePalette->Count(); ++style) {
        const int y = 60 + style * 56;
        line->SetStyle(quint8(style));
        line->DrawWorld(dc, nullptr, world, 1, 40, y, 240, y);
        DrawAlignedText(*font, dc, world, 264, y + 12, QuarvoPenStylePalette->GetPenStyleName(style));
    }

    line->SetStyle(1);
    line->SetColor(0x804000);
    font->SetTextAlign(6);
    for (int type = 1; type <= 14; ++type) {
        const int x = 560 + (type - 1) * 72;
        line->DrawWorldSpecial(dc, nullptr, world, 1, type, x, 80, 740, 32, 80, 20, false, false, false);
        DrawAlignedText(*font, dc, world, x, 56, QString::number(type));
    }

    font->SetFontSize(10);
    font->SetFontColor(0x000080);
    font->SetFontAngle(900);
    font->SetTextAlign(6 + 8);
    {
        TQFontSelection selection(*font, &world, dc, false, true);
        DrawText(*font, dc, world.ConWX(120), world.ConWY(800), QStringLiteral("Quarvo"));
    }

    font->SetFontAngle(0);
    font->SetTextAlign(0);
    font->SetFontColor(0);
    auto separator = CreateRoot<TQClass_Line>();
    separator->SetStyle(3);
    separator->SetColor(0xA0A0A0);
    {
        TQFontSelection selection(*font, &world, dc, false, false);
        TRect rect{world.ConWX(180), world.ConWY(440), world.ConWX(500), 0};
        int diff = 0;
        DrawMultiLineText(*font, dc, &world, nullptr, 1,
                          QStringLiteral("Silty fine sand with some gravel, grey, moist; below 3.2 m clay"),
                          TRect{180, 0, 500, 0}, rect, false, -1, 0, 0, 1, 1, separator.get(), diff);
    }
    return image;
}

} // namespace quarvo::shots
