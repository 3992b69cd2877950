// Drawings of the graphic primitives.
#include "ShotScenes.h"

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"

#include <QPainter>

namespace quarvo::shots {

// The basic shapes in world coordinates on a 200 by 200 page with its frame and shadow, at twice the page's size
// in pixels so that the pixel rules can be seen.
QImage WorldShapesScene(TShotSession&) {
    QImage image(440, 440, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    dc.SelectPen(QPen(Qt::black, 0));
    // page units 0..200 onto 10..410, y downwards as on paper
    const TWO_SystemEx world(0, 200, 200, 0, 10, 410, 410, 10);
    dc.SelectBrush(Qt::white);
    world.Rectangle(dc, 0, 0, 200, 200);
    dc.SelectBrush(Qt::NoBrush);
    world.DrawWorldPage(dc);
    dc.SelectPen(QPen(QColor(0, 0, 160), 0));
    world.Rectangle(dc, 10, 170, 60, 130);
    world.Ellipse(dc, 80, 170, 130, 140);
    world.Circle(dc, 165, 155, 15);
    world.Circle(dc, 190, 155, 0.1);
    dc.SelectBrush(QColor(255, 200, 0));
    for (int orient = 1; orient <= 4; ++orient) world.Dreieck(dc, 25 + 40 * (orient - 1), 90, 8, 20, orient, true);
    dc.SelectBrush(Qt::NoBrush);
    world.HalfDreieck(dc, 170, 110, 20, 25, false);
    dc.SelectPen(QPen(QColor(200, 0, 0), 0));
    world.RectangleEdges(dc, 10, 10, 90, 50, 6);
    dc.SelectBrush(Qt::white);
    world.DrawSelectionPoints(dc, TRect{110, 10, 190, 50}, 3,
                              {TSelectionRectangleCorner::src_TopLeft, TSelectionRectangleCorner::src_TopRight,
                               TSelectionRectangleCorner::src_BottomLeft,
                               TSelectionRectangleCorner::src_BottomRight});
    dc.SelectBrush(QColor(0, 160, 0));
    world.Pie(dc, 120, 15, 180, 45, 180, 30, 150, 45);
    return image;
}

} // namespace quarvo::shots
