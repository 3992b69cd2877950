#include "elements/RegisterClassIds_elements.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_LegendItems.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPolyLine.h"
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

    // lines, polylines, circles and ellipses, and the attribute record of lines and polylines
    RegisterQuarvoClass(TQClass_DrawLine::Class(), TQClass_DrawLine::ClassNumber);
    RegisterQuarvoClass(TQClass_OutLine::Class(), TQClass_OutLine::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawPolyLine::Class(), TQClass_DrawPolyLine::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawEllipse::Class(), TQClass_DrawEllipse::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawCircle::Class(), TQClass_DrawCircle::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicElementAttributes::Class(), TQClass_GraphicElementAttributes::ClassNumber);
}

} // namespace quarvo
