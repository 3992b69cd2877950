// The thumbnail of a layout as the quick view shows it: a landscape page with a title bar and two filled boxes,
// fitted into the 240 by 200 box inside its margin of 5 pixels, with the page frame.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"

namespace quarvo::shots {

QImage QuickViewThumbnailScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    layout->SetNewPage(2970, 2100);
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    const auto place = [&](const TRect& ABounds, TColor AFill) {
        auto* rectangle = test::AddTestChild<TQClass_DrawRectangle>(list);
        rectangle->SetElementPosition(ABounds);
        rectangle->GetBasic()->SetLayer(1);
        test::SetFillAndOutline(*rectangle->GetSignOutLine(), AFill, 0x000000);
    };
    place({150, 150, 2820, 450}, 0xC08040);
    place({150, 600, 1400, 1950}, 0x0000FF);
    place({1550, 600, 2820, 1950}, 0x00C000);
    layout->CalcAllDraw();
    return layout->QView_ThumbNeeded();
}

} // namespace quarvo::shots
