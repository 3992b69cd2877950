// What an element draws for and on which canvas it renders when no drawing is going on (to measure texts, to make
// fonts at the right size): while pages are printed or exported, the exporter's painter; otherwise a reference
// painter on a 96-dpi image, made on first use. The element finds out which applies by asking its document.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"

class QPaintDevice;
class QPainter;

namespace quarvo {

class TQ_Quarvo;

// The graphic document tells what its elements currently render for.
class IQuarvoRenderContext {
public:
    QUARVO_INTERFACE(IQuarvoRenderContext, "{3B6C1A52-7F0E-4E8B-9D61-52C0A7E4B1F3}")
    virtual TQuarvoRenderContext GetRenderContext() = 0;

protected:
    ~IQuarvoRenderContext() = default;
};

// The painter an element renders on: the display painter for RC_Display, the export painter for RC_Export (none
// while none is set); none without an element or without a render context among its parents or itself.
QPainter* GetRenderCanvas(TQ_Quarvo* AGraphicChild);
// The reference painter on the 96-dpi image (made on first use): where texts are measured outside any drawing.
QPainter* GetReferenceCanvas();
// The device of GetRenderCanvas; none when there is no canvas.
QPaintDevice* GetRenderContext(TQ_Quarvo* AGraphicChild);
// The render context reported through the interface, RC_Display when there is none.
TQuarvoRenderContext GetRenderContextType(TQ_Quarvo* AGraphicChild);
// The exporter's painter (not owned); none clears it.
void SetExportCanvas(QPainter* ACanvas);
// Frees the display painter and its image (program end).
void FreeRenderCanvases();

} // namespace quarvo
