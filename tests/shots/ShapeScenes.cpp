// Filled shapes with outline: the twenty groundwater signs in cells, a few filled figures and a smoothed curve, and
// the signs of the default sign library.
#include "ShotScenes.h"

#include "definitions/TQClass_Font.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QPainter>

namespace quarvo::shots {

// A page of 1000 by 640 units at one pixel a unit: the groundwater kinds 0 to 19 in cells of 200 by 120 (five a
// row, the sign at the middle of its cell, its number at the top left), the NEN variants of kinds 0 to 4 and a row of
// filled figures with a closed spline below them; the default library's signs in sign-box cells at the bottom.
QImage SignsAndShapesScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    constexpr int signColumns = 8;
    QImage image(1000, 640 + 12 + DefaultSignCellsHeight(signColumns), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    TQuarvoDC dc(&painter);
    const TWO_System world = TWO_System::CreatePage(1000, 640);

    auto frame = CreateRoot<TQClass_Line>();
    frame->SetColor(0xC0C0C0);
    auto font = CreateRoot<TQClass_Font>();
    font->SetTransparent(true);
    font->SetFontSize(6);
    auto sign = CreateRoot<TQClass_SignOutLine>();
    sign->SetSolidSingleColor(0xA00000);
    sign->OutLine()->SetWidthHMM(20);
    for (int kind = 0; kind < 20; ++kind) {
        const int x = (kind % 5) * 200;
        const int y = (kind / 5) * 120;
        frame->DrawRectangle(dc, world, x + 2, y + 2, x + 198, y + 118);
        DrawAlignedText(*font, dc, world, x + 8, y + 6, QString::number(kind));
        sign->DrawGW(dc, nullptr, world, 1, 0, kind, x + 100, y + 60, true);
    }
    for (int kind = 0; kind < 5; ++kind) {
        const int x = kind * 200;
        frame->DrawRectangle(dc, world, x + 2, 482, x + 198, 558);
        DrawAlignedText(*font, dc, world, x + 8, 486, QStringLiteral("NEN %1").arg(kind));
        sign->DrawGW(dc, nullptr, world, 1, 2, kind, x + 100, 530, false);
    }

    auto fill = CreateRoot<TQClass_SignOutLine>();
    fill->SetBrushSign(6, 0x008000);
    fill->DrawRectangle(dc, nullptr, world, 1, 20, 570, 180, 630, true);
    fill->SetSolidSingleColor(0x0080FF);
    fill->DrawCircle(dc, nullptr, world, 1, 260, 600, 28, true);
    fill->DrawPie(dc, nullptr, world, 1, 320, 572, 380, 628, 380, 600, 350, 572);
    fill->SetBrushSign(3, 0x800080);
    auto points = CreateRoot<TQClass_PolyPoints>();
    for (const TPoint& p : {TPoint{440, 575}, TPoint{560, 590}, TPoint{620, 630}, TPoint{480, 620}})
        points->AddSimplePoint(p, false);
    fill->DrawPoly(dc, nullptr, world, 1, *points, true);
    auto curve = CreateRoot<TQClass_PolyPoints>();
    for (const TPoint& p : {TPoint{700, 580}, TPoint{850, 575}, TPoint{960, 625}, TPoint{760, 630}})
        curve->AddSimplePoint(p, false);
    {
        const TQPenAndBrushSelection selection(*fill, dc, nullptr, world);
        curve->DrawExt(dc, world, TQuarvoPolyCurveType::tqpdt_spline, true, 10);
    }
    // the signs of the default sign library in sign-box cells
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintDefaultSignCells(painter, QPoint(20, 652), signColumns);
    return image;
}

} // namespace quarvo::shots
