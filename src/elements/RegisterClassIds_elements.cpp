#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_PDF_Settings.h"

namespace quarvo {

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
}

} // namespace quarvo
