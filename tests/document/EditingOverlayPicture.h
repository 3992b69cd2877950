// The editing overlay as the graphics window paints it: an A4 page with a selected group of two rectangles and a
// rectangle beside it, the group's handles, and the dotted outline of the group dragged by (300, 400) page units,
// painted over the drawing with the inverting mix. Shared by the "editing-overlay" shot and its pixel test.
#pragma once

#include "document/GroupTestClasses.h"
#include "document/LayoutPagePainting.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "runtime/ui/QuarvoColors.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {

// The window's world of the pictures: an A4 page at a fifth of a pixel a unit from (10, 10).
inline TWO_SystemEx EditingWindowWorld() {
    return TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10);
}

// An empty layout shown in that world.
inline auto CreateEditingLayout(const TWO_System& AWorld) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto doc = CreateRoot<TQClass_Graphic>();
    doc->SetIsLayout(true);
    doc->UIScreenWorld = std::make_unique<TWO_System>(AWorld);
    return doc;
}

// The graphics window's paint of a document being edited, 440 x 614 pixels: the page on light grey, the selection
// marks ADrawSelection draws over it, then the document's editing overlay with the inverting mix.
template <class F>
QImage PaintEditingWindow(const TQClass_Graphic& ADoc, const TWO_System& AWorld,
                          std::initializer_list<TQClass_GraphicObjects*> ALists, F ADrawSelection) {
    QImage image(440, 614, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    PaintLayoutPage(dc, AWorld, ALists);
    TWO_System pass = AWorld;
    ADrawSelection(dc, pass);
    PaintEditOverlay(painter, ADoc.UIEditOverlay);
    return image;
}

struct TEditingOverlayPicture {
    QImage Image;
    QPoint HandleCorner;   // the device point of the group's bottom-right corner
    QColor HandleColor;
    QRectF Outline;        // the device bounds of the drag outline
};

inline TEditingOverlayPicture PaintEditingOverlayPicture() {
    RegisterGroupTestClasses();
    const TWO_SystemEx world = EditingWindowWorld();
    auto doc = CreateEditingLayout(world);
    TQClass_GraphicObjects* elements = doc->GraphicObjects();
    const auto rectangle = [](TQClass_GraphicObjects* AList, const TRect& ABounds, TColor AFill) {
        auto* element = AList->AddClassToCollection<TQClass_DrawRectangle>();
        element->SetElementPosition(ABounds.Left, ABounds.Top, ABounds.Width(), ABounds.Height());
        element->GetBasic()->SetLayer(1);
        SetFillAndOutline(*element->GetSignOutLine(), AFill, 0x000000);
        return element;
    };
    auto* group = elements->AddClassToCollection<TTestPlainGroup>();
    group->SetElementPosition(300, 300, 1200, 1000);
    group->GetBasic()->SetLayer(1);
    TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(group);
    rectangle(children, {400, 400, 900, 900}, 0xFF8000);
    rectangle(children, {800, 700, 1400, 1200}, 0x00C000);
    rectangle(elements, {1200, 1900, 1800, 2500}, 0x0000FF);
    group->SetSelectionFlag(true);
    doc->Q4_SelectionChangedSelectUnknown();

    // Ctrl picks the selected group by its area; the drag moves it
    const auto device = [&](int AX, int AY) { return QPoint(world.ConWX(AX), world.ConWY(AY)); };
    doc->UI_LButtonDown(TQL_OType::QLOT_Null, device(1000, 1000), false, true, false);
    doc->UI_LButtonMouseMove(TQL_OType::QLOT_Null, device(1300, 1400), false, true, false);

    TEditingOverlayPicture picture;
    picture.Image = PaintEditingWindow(*doc, world, {elements, children},
                                       [&](TQuarvoDC& ADC, TWO_System& APass) { doc->DrawTheSelection(&ADC, &APass); });
    picture.HandleCorner = device(group->ExtR.Right, group->ExtR.Bottom);
    picture.HandleColor = TColorToQColor(group->GetSelectionColor());
    picture.Outline = doc->UIEditOverlay.Outline.boundingRect();
    return picture;
}

} // namespace quarvo::test
