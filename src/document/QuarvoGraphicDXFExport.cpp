/*
 * Draws one page of a graphic document into an in-memory element group and writes that group as a
 * DXF file. Building the model recalculates the document and leaves it set to the exported page;
 * the drawing and the writer settings then take their sizes from that page.
 */
#include "document/QuarvoGraphicDXFExport.h"

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/QuarvoDXFWriter.h"
#include "primitives/QuarvoGrfExport.h"

#include <QImage>
#include <QPainter>

namespace quarvo {

std::unique_ptr<TQClass_GrfExpGroup> CreateGraphicExportModel(TQClass_Graphic& AGraphic, int APage) {
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    AGraphic.CalcAllDraw();
    AGraphic.SetOutputPage(APage);
    const int pageX = AGraphic.GetPageSizeX();
    const int pageY = AGraphic.GetPageSizeY();
    TQClass_GraphicObjects* elements = AGraphic.GraphicObjects();
    // The result here is an empty model and not a null pointer, because the export dereferences
    // it.
    if (!elements) return model;
    TQL_DrawOptions options;
    InitDrawOptions(AGraphic.LAYER_ActLayer(), options);
    options.OutDest = TQL_DestType::QLDT_DXF;
    options.DrawGroup = false;
    options.ClipRect = TRect{0, 0, pageX, pageY};
    // the elements measure their texts on a device; the world maps one page unit to one of its pixels
    QImage canvas(8, 8, QImage::Format_RGB32);
    QPainter painter(&canvas);
    TQuarvoDC dc(&painter);
    // World and device rectangles are equal, so a point at 100, 50 stays at 100, 50.
    TWO_System world(0, pageY, pageX, 0, 0, pageY, pageX, 0, WorldSystemFitting, FitType::UnFit);
    elements->DrawAll(&dc, model.get(), &world, options);
    return model;
}

void ExportGraphicToDXF(TQClass_Graphic& AGraphic, int APage, const QString& AFileName) {
    std::unique_ptr<TQClass_GrfExpGroup> model = CreateGraphicExportModel(AGraphic, APage);
    // Has to follow the model, whose creation selects the page that is measured here.
    TDXFExportSettings settings = DXFExportSettingsFromEditorOptions(AGraphic.GetPageSizeY());
    const TQClass_GraphicLayers* graphicLayers = AGraphic.GraphicLayers();
    const TQClass_Layers* layers = graphicLayers ? graphicLayers->Layers() : nullptr;
    settings.LayerName = [layers](quint8 ALayer) {
        const TQClass_Layer* layer = layers ? layers->ByNumber(ALayer) : nullptr;
        // A number without a layer, or a document without layers, gives an empty name.
        return layer ? layer->DXFName() : QString();
    };
    WriteDXFFile(*model, settings, AFileName);
}

} // namespace quarvo
