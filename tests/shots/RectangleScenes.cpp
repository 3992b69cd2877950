// Rectangle elements on a layout page: two of the visible layer 1, the second above the first, and one of the
// hidden layer 2 that is not drawn.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"

namespace quarvo::shots {

// An A4 page at a fifth of a pixel a unit, as the element list's pixel test draws it: A red and B green above it
// on layer 1, C blue on the hidden layer 2.
QImage LayoutRectanglesScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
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
    return DrawLayoutPage(*list, {440, 614}, TWO_SystemEx(0, 2970, 2100, 0, 10, 604, 430, 10));
}

} // namespace quarvo::shots
