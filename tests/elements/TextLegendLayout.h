// A layout with an opaque text at 45 degrees and, in a group, a legend element that shows the entries of a test
// element (a red and a green sign, a blue line, a data-sequence symbol and a symbol text). Shared by the drawing
// tests and the picture of ./dev shots.
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {

// An element whose legend entries are its stored child 3.
class TTestLegendProducer : public TQClass_GraphicElementar {
    QUARVO_CLASS(TTestLegendProducer, TQClass_GraphicElementar)
public:
    // The inherited set-up runs first, then the element's own children are declared. The legend
    // items are declared under number 3, the same number LEGEND_GetItems asks for, so the two must
    // be changed together.
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_GraphicBasic::Class(), 1, 1);
        InitQuarvoClass(TQClass_LegendItems::Class(), 3, 3);
    }
    QString GetUserClassName() const override { return QStringLiteral("Legend source"); }
    // Hands out the stored child itself, so entries added through this pointer become part of the
    // element.
    TQClass_LegendItems* LEGEND_GetItems() override { return GetObjectAs<TQClass_LegendItems>(3); }
};
inline QUARVO_CLASS_IMPL(TTestLegendProducer)

inline void RegisterTextLegendTestClasses() {
    // The static initialiser runs once per program however often a layout is built, so neither
    // class is registered a second time under its number.
    static const bool Done = [] {
        RegisterQuarvoClass(TTestLegendProducer::Class(), 60970);
        RegisterQuarvoClass(TTestListGroupElement::Class(), 60892);
        return true;
    }();
    (void)Done;
}

// The lowest byte of a colour is red, the next green and the third blue, so 0x00FFFF is red plus
// green, which gives yellow.
inline constexpr TColor TextBackColor = 0x00FFFF;   // yellow
inline constexpr TColor SandColor = 0x0000FF;       // red
inline constexpr TColor GravelColor = 0x00C000;     // green

// Layout owns the tree and the plain pointers refer to elements inside it, so they are valid only
// while Layout lives. Moving the struct keeps them valid, because the elements themselves stay
// where they are.
struct TTextLegendLayout {
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawText* Text = nullptr;
    TTestListGroupElement* Group = nullptr;
    TQClass_DrawGraphicLegend* Legend = nullptr;
};

// The entries of the test element.
inline void AddTestLegendEntries(TQClass_LegendItems& AItems) {
    // Adds one entry with a text and a single sign, filled in the given colour and outlined in
    // black.
    const auto sign = [&](const QString& AText, TColor AColor) {
        auto* item = AItems.AddClassToCollection<TQClass_LegendItem>();
        item->SetText(AText);
        SetFillAndOutline(*item->LegendSymbols()->AddClassToCollection<TQClass_SignOutLine>(), AColor, 0x000000);
    };
    sign(QStringLiteral("Sand"), SandColor);
    sign(QStringLiteral("Gravel"), GravelColor);
    // From here on each entry holds another kind of legend symbol, so together with the signs the
    // legend meets four kinds.
    auto* line = AItems.AddClassToCollection<TQClass_LegendItem>();
    line->SetText(QStringLiteral("Groundwater level"));
    line->LegendSymbols()->AddClassToCollection<TQClass_Line>()->SetColor(0xFF0000);
    auto* symbol = AItems.AddClassToCollection<TQClass_LegendItem>();
    symbol->SetText(QStringLiteral("Well filter"));
    auto* seq = symbol->LegendSymbols()->AddClassToCollection<TQClass_DataSeqSymbol>();
    seq->SetXWide(35);
    seq->SetYWide(-1);
    auto* marked = AItems.AddClassToCollection<TQClass_LegendItem>();
    marked->SetText(QStringLiteral("Sample"));
    marked->LegendSymbols()->AddClassToCollection<TQClass_SymbolText>()->SetSymbolTextValue(QStringLiteral("S1"));
}

// Every text and legend of the layout calculated again.
inline void CalculateTextLegendLayout(TTextLegendLayout& L) {
    // The layout's own list comes first, then the group's, where the source stands before the
    // legend that shows its entries. Call this again after changing a text or an entry.
    for (TQClass_GraphicObjects* list : {L.Layout->GraphicObjects(), L.Group->GetGroupObjects()})
        for (int i = 0; i < list->Count(); ++i) list->ElementAt(i)->CalcDraw();
}

inline TTextLegendLayout BuildTextLegendLayout() {
    RegisterTextLegendTestClasses();
    // Palettes are created only when none is set, so one that is already in place stays in use.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TTextLegendLayout L;
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    TQClass_GraphicObjects* list = L.Layout->GraphicObjects();

    L.Text = AddTestChild<TQClass_DrawText>(list);
    L.Text->SetElementPosition(300, 300, 0, 0);
    L.Text->GetBasic()->SetLayer(1);
    L.Text->GetTextParams()->SetText(QStringLiteral("Borehole B 12"));
    TQClass_Font* font = L.Text->GetFont();
    font->SetFontSize(24);
    // The angle is in tenths of a degree: 450 stands for 45 degrees.
    font->SetFontAngle(450);
    // The back colour set next belongs to the opaque text; a transparent one would let the paper
    // show through.
    font->SetTransparent(false);
    font->SetBackColor(TextBackColor);

    L.Group = AddTestChild<TTestListGroupElement>(list);
    L.Group->SetElementPosition(200, 1300, 1700, 1200);
    L.Group->GetBasic()->SetLayer(1);
    auto* source = AddTestChild<TTestLegendProducer>(L.Group->GetGroupObjects());
    // The legend finds its source by this name, so it must equal the one given to
    // SetSourceElementName below.
    source->GetBasic()->SetElementName(QStringLiteral("Source"));
    source->GetBasic()->SetLayer(1);
    // The entries must be in place before the calculation at the end, which works out the legend
    // from them.
    AddTestLegendEntries(*source->LEGEND_GetItems());
    L.Legend = AddTestChild<TQClass_DrawGraphicLegend>(L.Group->GetGroupObjects());
    L.Legend->SetElementPosition(300, 1400, 900, 0);
    L.Legend->GetBasic()->SetLayer(1);
    L.Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Source"));
    CalculateTextLegendLayout(L);
    return L;
}

// The page at half a pixel a unit: white paper, the layout's elements, then the group's.
inline QImage DrawTextLegendLayout(const TTextLegendLayout& L) {
    // At half a pixel a unit the page of 2100 x 2970 units becomes 1050 x 1485 pixels. The group's
    // objects are passed as a list of their own after the layout's, so they are painted over them.
    return DrawHalfScalePage(2100, 2970, {L.Layout->GraphicObjects(), L.Group->GetGroupObjects()});
}

} // namespace quarvo::test
