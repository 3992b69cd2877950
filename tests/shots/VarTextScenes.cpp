// A layout page with an object frame that shows borehole B 12: a framed variable text with the object's short name
// and a second one with its long name, both translated from the frame's object.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_DrawVarText.h"
#include "objects/SiteObjectFixture.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"

namespace quarvo::shots {

// Connects a site object to a frame on a layout page and draws two texts whose macros take their
// values from that object. The object's fields are filled first, then the frame is connected, then
// the texts are added to the frame's own group and calculated, and the frame itself is calculated
// last before drawing.
QImage VariableTextElementScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    test::SiteObjectFixture fixture;
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B 12"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Borehole at the north gate"), true);

    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* frame = test::AddTestChild<TQClass_SObjectFrame>(layout->GraphicObjects());
    frame->SetElementPosition(150, 150, 1800, 1100);
    frame->GetBasic()->SetLayer(1);
    // The frame receives a plain pointer; the object is declared before the layout and therefore
    // outlives it.
    frame->DATA_ConnectDSCalcObject(QStringLiteral("DEMO"), object.get());

    const auto addText = [&](const QString& AMacro, int AY, quint16 ASize, bool AFramed) {
        auto* text = test::AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
        text->SetElementPosition(300, AY, 0, 0);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AMacro);
        TQClass_Font* font = text->GetFont();
        font->SetFontSize(ASize);
        // The background colour is given together with switching transparency off; the unframed
        // text keeps its font's defaults for both.
        if (AFramed) {
            font->SetTransparent(false);
            font->SetBackColor(0xE0F0FF);
        }
        // Calculated only once macro, font size and background are set, so a later change to them
        // would need another call.
        text->CalcDraw();
    };
    // With the field set above, this reads "Borehole B 12".
    addText(QStringLiteral("Borehole $SHORTNAME$"), 300, 28, true);
    addText(QStringLiteral("$LONGNAME$"), 600, 16, false);
    frame->CalcDraw();
    return test::DrawHalfScalePage(2100, 1485, {layout->GraphicObjects()});
}

} // namespace quarvo::shots
