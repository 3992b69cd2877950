// A sign drawing for tests and pictures: the cell (150 x 100 sign units at page point (100, 200)) with a cross of
// strokes and a diagonal, and one large rectangle on the preview layer, filled with the session sign once the
// drawing's sign is refreshed. Header-only; the document's element classes must be registered.
#pragma once

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"

#include <memory>

namespace quarvo::test {

// The preview rectangle of SignDrawing, in page units.
inline constexpr TRect SignDrawingPreview{100, 1400, 2000, 2800};

inline std::unique_ptr<TQClass_Graphic> SignDrawing() {
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->SetDescription(QStringLiteral("Cross"));
    TQClass_Layers* layers = graphic->GraphicLayers()->Layers();
    const int cell = layers->AddNewLayer(SignCellLayerName)->Number();
    const int strokes = layers->AddNewLayer(SignStrokeLayerName)->Number();
    const int preview = layers->AddNewLayer(SignPreviewLayerName)->Number();
    layers->CreateVisTab();
    TQClass_GraphicObjects* list = graphic->GraphicObjects();
    graphic->OBJECTS_AddRectangle(list, 100, 200, 1500, 1000, cell, nullptr);
    const auto line = [&](int X, int Y, int W, int H) {
        if (TQClass_GraphicElementar* element = graphic->OBJECTS_AddLine(list, X, Y, W, H, strokes, nullptr))
            element->SetElementPosition(X, Y, W, H);
    };
    line(100, 700, 1500, 0);
    line(850, 200, 0, 1000);
    line(100, 200, 1500, 1000);
    const TRect& p = SignDrawingPreview;
    graphic->OBJECTS_AddRectangle(list, p.Left, p.Top, p.Width(), p.Height(), preview, nullptr);
    return graphic;
}

} // namespace quarvo::test
