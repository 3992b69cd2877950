#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementBuilders.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_PDF_Settings.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

namespace {

// The element of the class appended to the list.
template <class T>
T* AppendElement(TQClass_GraphicObjects* ElementList) {
    auto Element = CreateRuntime<T>(ElementList);
    T* Raw = Element.get();
    ElementList->Insert(std::move(Element));
    return Raw;
}

void RegisterTextAndLegendBuilders() {
    TQuarvoElementBuilders& Builders = QuarvoElementBuilders();
    Builders.AddRectangle = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide, int AYWide,
                               int ALayer, const TQClass_SignOutLine* ASignOutLine) -> TQClass_GraphicElementar* {
        auto* Rectangle = AppendElement<TQClass_DrawRectangle>(ElementList);
        Rectangle->SetElementPosition(AXPos, AYPos, AXWide, AYWide);
        Rectangle->GetBasic()->SetLayer(quint8(ALayer));
        if (ASignOutLine) Rectangle->GetSignOutLine()->AssignClass(ASignOutLine);
        Rectangle->SetExtention();
        return Rectangle;
    };
    Builders.AddText = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int ALayer, const QString& AText,
                          quint16 AAlign, const TQClass_Font* AFont) {
        auto* Text = AppendElement<TQClass_DrawText>(ElementList);
        Text->SetProperties(AXPos, AYPos, quint8(ALayer), AText, AAlign, AFont, nullptr);
        return Text;
    };
}

void RegisterSymbolBuilder() {
    QuarvoElementBuilders().AddSymbol = [](TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide,
                                           int AYWide, int ALayer,
                                           const TQClass_GraphicSymbol* AGraphicSymbol) -> TQClass_GraphicElementar* {
        auto* Symbol = AppendElement<TQClass_DrawSymbol>(ElementList);
        Symbol->SetElementPosition(AXPos, AYPos, AXWide, AYWide);
        Symbol->GetBasic()->SetLayer(quint8(ALayer));
        if (AGraphicSymbol) Symbol->GetSymbol()->AssignClass(AGraphicSymbol);
        Symbol->SetExtention();
        return Symbol;
    };
}

} // namespace

void RegisterClassIds_elements() {
    RegisterQuarvoClass(TQClass_DrawRectangle::Class(), TQClass_DrawRectangle::ClassNumber);
    // stored only as class XML: known by its name, for its property frame
    RegisterFrameKeyClass(TQClass_PDF_Settings::Class());

    // legend entries, their symbols and the legend settings
    RegisterQuarvoClass(TQClass_DataSeqSymbol::Class(), 231);
    RegisterQuarvoClass(TQClass_LegendItemStructure::Class(), 470);
    RegisterQuarvoClass(TQClass_LegendOptions::Class(), 471);
    RegisterQuarvoClass(TQClass_GraphicLegend::Class(), 472);
    RegisterQuarvoClass(TQClass_LegendSymbols::Class(), 473);
    RegisterQuarvoClass(TQClass_LegendItem::Class(), 474);
    RegisterQuarvoClass(TQClass_LegendItems::Class(), 475);
    RegisterQuarvoClass(TQClass_SymbolText::Class(), 1266);

    // the text element, its portal options and the graphic legend; the document builds texts and rectangles by
    // call through their builders
    RegisterQuarvoClass(TQClass_DrawText::Class(), TQClass_DrawText::ClassNumber);
    RegisterQuarvoClass(TQClass_QLTextRenderOptions::Class(), TQClass_QLTextRenderOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawGraphicLegend::Class(), TQClass_DrawGraphicLegend::ClassNumber);
    RegisterTextAndLegendBuilders();

    // the symbol element; the document builds symbols by call through its builder
    RegisterQuarvoClass(TQClass_DrawSymbol::Class(), TQClass_DrawSymbol::ClassNumber);
    RegisterSymbolBuilder();
}

} // namespace quarvo
