// A layout with an element group of two rectangles and a single-object frame holding a rectangle: the group and
// the frame draw their grey corner marks around their children, the frame's rectangle drawn inside it.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TWO_System.h"

namespace quarvo::shots {

QImage GroupAndSingleObjectFrameScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    const auto place = [](TQClass_GraphicObjects* AList, const TRect& ABounds, TColor AFill) {
        auto* element = test::AddTestChild<TQClass_DrawRectangle>(AList);
        element->SetElementPosition(ABounds);
        element->GetBasic()->SetLayer(1);
        test::SetFillAndOutline(*element->GetSignOutLine(), AFill, 0x000000);
    };
    auto* group = test::AddTestChild<TQClass_GraphicGroup>(list);
    group->SetElementPosition(200, 200, 1700, 900);
    group->GetBasic()->SetLayer(1);
    place(group->GroupObjects(), {300, 300, 1000, 800}, 0x0000FF);
    place(group->GroupObjects(), {1100, 500, 1800, 1000}, 0x00C000);

    auto* frame = test::AddTestChild<TQClass_SObjectFrame>(list);
    frame->SetElementPosition(200, 1300, 1700, 1400);
    frame->GetBasic()->SetLayer(1);
    place(frame->GroupObjects(), {400, 1500, 1700, 2500}, 0xFF8000);

    return DrawLayoutPage(*list, {545, 763}, TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
