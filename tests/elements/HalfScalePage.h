// A layout page of APageX x APageY units drawn at half a pixel a unit: white paper, then each element list in turn
// for the first output layer.
#pragma once

#include "document/TQClass_Graphic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"

#include <QImage>
#include <QPainter>

#include <initializer_list>

namespace quarvo::test {

inline QImage DrawHalfScalePage(int APageX, int APageY, std::initializer_list<TQClass_GraphicObjects*> ALists) {
    QImage image(APageX / 2, APageY / 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_System world = TWO_System::CreatePage(APageX, APageY);
    world.Setup(0, APageY, APageX, 0, 0, APageY / 2, APageX / 2, 0);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, APageX, APageY};
    for (TQClass_GraphicObjects* list : ALists) list->DrawAll(&dc, nullptr, &world, options);
    return image;
}

} // namespace quarvo::test
