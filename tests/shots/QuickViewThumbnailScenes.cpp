// The thumbnail of a layout as the quick view shows it: a landscape page with a title bar and two filled boxes, and
// an object frame that shows borehole B5 with its name in a variable text, fitted into the 240 by 200 box inside
// its margin of 5 pixels, with the page frame.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawVarText.h"
#include "objects/SiteObjectFixture.h"
#include "primitives/TQClass_TextOut.h"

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
    // the frame shows B5: its name stands in the title bar
    test::SiteObjectFixture fixture;
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject(QStringLiteral("P00001"), 5);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B5"), true);
    auto* frame = test::AddTestChild<TQClass_SObjectFrame>(list);
    frame->SetElementPosition(150, 150, 2670, 1800);
    frame->GetBasic()->SetLayer(1);
    frame->DATA_ConnectDSCalcObject(QStringLiteral("DEMO"), object.get());
    auto* name = test::AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
    name->SetElementPosition(250, 200, 0, 0);
    name->GetBasic()->SetLayer(1);
    name->GetTextParams()->SetText(QStringLiteral("Borehole $SHORTNAME$"));
    name->GetFont()->SetFontSize(56);
    name->GetFont()->SetFontColor(0xFFFFFF);
    layout->CalcAllDraw();
    return layout->QView_ThumbNeeded();
}

} // namespace quarvo::shots
