// A layout of rectangle elements for the drawing benchmarks: a grid of AColumns by ARows over the A4 page, solid
// fills of four colours in turn, black outlines, all on the visible layer 1, each AInset page units inside its cell;
// and the same rectangles as device rectangles with their fill colours, drawn by a plain QPainter loop, the
// reference of those benchmarks.
#pragma once

#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <vector>

namespace quarvo::bench {

constexpr int LayoutPageX = 2100;
constexpr int LayoutPageY = 2970;

inline void AddRectangleGrid(TQClass_Graphic& ALayout, int AColumns, int ARows, int AInset) {
    static constexpr TColor Fills[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    ALayout.SetIsLayout(true);
    ALayout.GraphicLayers()->Layers()->CreateVisTab();
    TQClass_GraphicObjects* list = ALayout.GraphicObjects();
    for (int row = 0; row < ARows; ++row)
        for (int column = 0; column < AColumns; ++column) {
            auto rectangle = CreateRuntime<TQClass_DrawRectangle>(list);
            TQClass_DrawRectangle* raw = rectangle.get();
            list->Insert(std::move(rectangle));
            raw->SetElementPosition(column * LayoutPageX / AColumns + AInset, row * LayoutPageY / ARows + AInset,
                                    LayoutPageX / AColumns - 2 * AInset, LayoutPageY / ARows - 2 * AInset);
            raw->GetBasic()->SetLayer(1);
            raw->GetSignOutLine()->SetBrushSign(1, Fills[(row + column) % 4]);
            raw->GetOutLine()->SetColor(0x000000);
        }
}

struct TPlainRect {
    QRect Rect;
    QColor Fill;
};

// The rectangle elements of AList through AWorld.
inline std::vector<TPlainRect> PlainRectangles(TQClass_GraphicObjects& AList, const TWO_SystemEx& AWorld) {
    std::vector<TPlainRect> plain;
    for (TQ_Object* item : AList) {
        const auto* rectangle = static_cast<TQClass_DrawRectangle*>(item);
        const TRect r = AWorld.ConWRect(rectangle->ExtR);
        plain.push_back({QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)).normalized(),
                         TColorToQColor(rectangle->GetSignOutLine()->Sign()->Colors()->SignColor())});
    }
    return plain;
}

// AImage filled white and every rectangle drawn with a black cosmetic pen and its fill.
inline void DrawPlainRectangles(QImage& AImage, const std::vector<TPlainRect>& APlain) {
    AImage.fill(Qt::white);
    QPainter painter(&AImage);
    for (const TPlainRect& p : APlain) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(p.Fill);
        painter.drawRect(p.Rect);
    }
}

} // namespace quarvo::bench
