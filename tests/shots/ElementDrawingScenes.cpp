// One drawing pass of a layout's element list: filled rectangles in list order on two layers (the second one
// hidden), and an element that draws a list of sub-elements, once calculated and once showing its error frame.
#include "ShotScenes.h"

#include "document/DocumentTestClasses.h"
#include "document/LayoutPagePainting.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"

#include <QPainter>

namespace quarvo::shots {
namespace {

// Draws three hatched squares below its extent when calculated.
class TShotListElement : public test::TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend> {
    QUARVO_CLASS(TShotListElement, test::TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Shot legend"); }
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System*, quint8 Layer) override {
        for (int i = 0; i < 3; ++i) {
            auto* square = test::AddTestChild<TQClass_DrawRectangle>(ElementList);
            square->SetElementPosition(ExtR.Left + 40 + i * 220, ExtR.Top + 40, 180, ExtR.Height() - 80);
            square->GetBasic()->SetLayer(Layer);
            test::SetFillAndOutline(*square->GetSignOutLine(), 0x804000, 0x000000);
            square->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->SetIndex(quint16(2 + i));
        }
    }
};

QUARVO_CLASS_IMPL(TShotListElement)

} // namespace

// An A4 page at a quarter pixel a unit: red, green (above the red) and blue rectangles of layer 1, a yellow one of
// the hidden layer 2 that is not drawn, the calculated list element and the one with the blue dotted error frame.
std::unique_ptr<TQClass_Graphic> CreateLayoutWithHiddenLayer() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    layers->AddNewLayer(QStringLiteral("Hidden"))->SetVisible(false);
    layers->CreateVisTab();
    return layout;
}

QImage DrawLayoutPage(TQClass_GraphicObjects& AList, QSize ASize, const TWO_SystemEx& AWorld) {
    QImage image(ASize, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    test::PaintLayoutPage(dc, AWorld, {&AList});
    return image;
}

QImage ElementDrawingPassScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    TQClass_GraphicObjects* list = layout->GraphicObjects();

    const auto place = [&](const TRect& ABounds, TColor AFill, TColor AOutline, quint8 ALayer) {
        auto* element = test::AddTestChild<TQClass_DrawRectangle>(list);
        element->SetElementPosition(ABounds);
        element->GetBasic()->SetLayer(ALayer);
        test::SetFillAndOutline(*element->GetSignOutLine(), AFill, AOutline);
        element->GetOutLine()->SetWidthHMM(80);
    };
    place({200, 200, 1100, 1000}, 0x0000FF, 0x000000, 1);
    place({700, 600, 1700, 1400}, 0x00C000, 0x004000, 1);
    place({300, 1200, 900, 1800}, 0xFF0000, 0x800000, 1);
    place({1200, 1500, 1900, 1900}, 0x00FFFF, 0x000000, 2);
    for (const bool calculated : {true, false}) {
        auto* element = test::AddTestChild<TShotListElement>(list);
        element->SetElementPosition(200, calculated ? 2050 : 2500, 700, 360);
        element->GetBasic()->SetLayer(1);
        element->CalcOK = calculated;
    }

    return DrawLayoutPage(*list, {545, 763}, TWO_SystemEx(0, 2970, 2100, 0, 10, 752, 535, 10));
}

} // namespace quarvo::shots
