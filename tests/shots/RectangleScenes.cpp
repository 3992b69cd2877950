// Rectangle elements on a layout page: two of the visible layer 1, the second above the first, and one of the
// hidden layer 2 that is not drawn.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"

#include <QPainter>

namespace quarvo::shots {

// An A4 page at a fifth of a pixel a unit, as the element list's pixel test draws it: A red and B green above it
// on layer 1, C blue on the hidden layer 2.
QImage LayoutRectanglesScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    layers->AddNewLayer(QStringLiteral("Hidden"))->SetVisible(false);
    layers->CreateVisTab();
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    const auto place = [&](const TRect& ABounds, TColor AFill, quint8 ALayer) {
        auto* rectangle = test::AddTestChild<TQClass_DrawRectangle>(list);
        rectangle->SetElementPosition(ABounds);
        rectangle->GetBasic()->SetLayer(ALayer);
        test::SetFillAndOutline(*rectangle->GetSignOutLine(), AFill, 0x000000);
    };
    place({200, 200, 1000, 1000}, 0x0000FF, 1);
    place({600, 600, 1400, 1400}, 0x00FF00, 1);
    place({1200, 1600, 1800, 2400}, 0xFF0000, 2);

    QImage image(440, 614, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    const TWO_SystemEx world(0, 2970, 2100, 0, 10, 604, 430, 10);
    dc.SelectPen(QPen(Qt::black, 0));
    dc.SelectBrush(Qt::white);
    world.Rectangle(dc, 0, 0, 2100, 2970);
    dc.SelectBrush(Qt::NoBrush);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    TWO_System pass = world;
    list->DrawAll(&dc, nullptr, &pass, options);
    return image;
}

} // namespace quarvo::shots
