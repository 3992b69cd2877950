/*
 * Resolves an element to its render context and from that to one of two painters held in a single
 * static holder. The display painter and its image are owned here and built on demand; the export
 * painter is only borrowed, so its owner must clear it through SetExportCanvas before destroying
 * it. Nothing here locks the holder.
 */
#include "primitives/TQ_RenderCanvas.h"

#include "core/TQ_Quarvo.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace quarvo {

namespace {

// The reference image and its painter (made on first use), and the exporter's painter.
struct TRenderCanvases {
    // Declared before its painter: members are destroyed in reverse order, and a painter has to
    // end before its image goes.
    std::unique_ptr<QImage> DisplayImage;
    std::unique_ptr<QPainter> DisplayCanvas;
    QPainter* ExportCanvas = nullptr;
};

TRenderCanvases& Canvases() {
    static TRenderCanvases canvases;
    return canvases;
}

// 96 dots per inch.
constexpr int DotsPerMetre96 = 3780;

QPainter* DisplayCanvas() {
    TRenderCanvases& c = Canvases();
    if (!c.DisplayCanvas) {
        c.DisplayImage = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 96 / 0.0254 = 3779.5, rounded up. Set before the painter opens, since point sizes become
        // pixels through it: 12 pt gives 16 pixels.
        c.DisplayImage->setDotsPerMeterX(DotsPerMetre96);
        c.DisplayImage->setDotsPerMeterY(DotsPerMetre96);
        c.DisplayImage->fill(Qt::transparent);
        c.DisplayCanvas = std::make_unique<QPainter>(c.DisplayImage.get());
    }
    return c.DisplayCanvas.get();
}

// The interface among the element's parents, else on the element itself.
IQuarvoRenderContext* FindRenderContext(TQ_Quarvo* AGraphicChild) {
    if (!AGraphicChild) return nullptr;
    IQuarvoRenderContext* context = nullptr;
    if (AGraphicChild->ParentSupports(context)) return context;
    return dynamic_cast<IQuarvoRenderContext*>(AGraphicChild);
}

} // namespace

QPainter* GetRenderCanvas(TQ_Quarvo* AGraphicChild) {
    IQuarvoRenderContext* context = FindRenderContext(AGraphicChild);
    if (!context) return nullptr;
    switch (context->GetRenderContext()) {
    case TQuarvoRenderContext::RC_Display: return DisplayCanvas();
    case TQuarvoRenderContext::RC_Export: return Canvases().ExportCanvas;
    default: return nullptr;
    }
}

QPainter* GetReferenceCanvas() {
    return DisplayCanvas();
}

QPaintDevice* GetRenderContext(TQ_Quarvo* AGraphicChild) {
    const QPainter* canvas = GetRenderCanvas(AGraphicChild);
    return canvas ? canvas->device() : nullptr;
}

TQuarvoRenderContext GetRenderContextType(TQ_Quarvo* AGraphicChild) {
    IQuarvoRenderContext* context = FindRenderContext(AGraphicChild);
    // RC_Display is also the fallback here, so this answer does not prove that GetRenderCanvas
    // returns a painter.
    return context ? context->GetRenderContext() : TQuarvoRenderContext::RC_Display;
}

void SetExportCanvas(QPainter* ACanvas) {
    Canvases().ExportCanvas = ACanvas;
}

void FreeRenderCanvases() {
    TRenderCanvases& c = Canvases();
    // Painter first, then the image it paints on. A later request builds both anew, but painters
    // handed out earlier are dangling.
    c.DisplayCanvas.reset();
    c.DisplayImage.reset();
    c.ExportCanvas = nullptr;
}

} // namespace quarvo
