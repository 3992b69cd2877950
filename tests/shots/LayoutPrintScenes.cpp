// Page 2 of a 5-page layout printed through the document's print path and rendered to PNG: real rectangle elements on
// layers with page rules, so that the picture shows which layers reach a middle page. The sheet layer is on every
// page, the cover only on the first, the body on all but the first and the last, the closing only on the last.
#include "ShotScenes.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "primitives/QuarvoPalettes.h"

namespace quarvo::shots {

QImage LayoutPrintPageScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicPage()->PageInformation.PageCount = 5;
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    struct Layer {
        const char* Name;
        TLayerPageVisibility Visibility;
    };
    // layer 1 exists already and holds the sheet
    for (const Layer& l : {Layer{"Cover", TLayerPageVisibility::gglpvi_FirstPageOnly},
                           Layer{"Body", TLayerPageVisibility::gglpvi_ExceptFirstLastPage},
                           Layer{"Closing", TLayerPageVisibility::gglpvi_LastPageOnly}})
        layers->AddNewLayer(QString::fromLatin1(l.Name))->SetPageVisibility(l.Visibility);
    layers->CreateVisTab();
    const auto place = [&](const TRect& ABounds, TColor AFill, TColor AOutline, quint8 ALayer) {
        auto* element = test::AddTestChild<TQClass_DrawRectangle>(layout->GraphicObjects());
        element->SetElementPosition(ABounds);
        element->GetBasic()->SetLayer(ALayer);
        test::SetFillAndOutline(*element->GetSignOutLine(), AFill, AOutline);
        element->GetOutLine()->SetWidthHMM(60);
    };
    place({100, 100, 2000, 2870}, 0xFFFFFF, 0x000000, 1);   // the sheet's frame
    place({100, 100, 2000, 320}, 0xA05A00, 0x000000, 1);    // its header band
    place({300, 800, 1800, 2200}, 0x2828C8, 0x000000, 2);   // the cover
    for (int row = 0; row < 3; ++row)                       // the body
        for (int column = 0; column < 3; ++column)
            place({250 + column * 560, 600 + row * 700, 700 + column * 560, 1150 + row * 700}, 0x40A040, 0x004000,
                  3);
    place({300, 2400, 1800, 2700}, 0x00C8F0, 0x000000, 4);  // the closing
    layout->CalcAllDraw();
    return PrintLayoutPage(*layout, 2, 5);
}

} // namespace quarvo::shots
