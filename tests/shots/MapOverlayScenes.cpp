// The overlays of a map on a layout: three objects of a point layer, each with a red mini-layout picture centred on
// its position, as picture elements of an A4 layout (the map's 1000 × 500 extent on the top 100 by 50 mm).
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TQuarvoDC.h"
#include "map/MapOverlaySupport.h"
#include "map/analysis/TQClass_VYRA_OverlayManager.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"

#include <QPainter>

namespace quarvo {
QUARVO_CLASS_IMPL(TTestMiniLayout)
} // namespace quarvo

namespace quarvo::shots {

QImage MapOverlaysScene(TShotSession&) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->CreateVisTab();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    TGIS_LayerVector layer;
    layer.AddField(QStringLiteral("INVID"), TGIS_FieldType::String, 20);
    AddOverlayPoint(layer, QStringLiteral("B1"), 500, 200);
    AddOverlayPoint(layer, QStringLiteral("B2"), 100, 400);
    AddOverlayPoint(layer, QStringLiteral("B3"), 900, 100);
    auto mini = CreateRoot<TTestMiniLayout>();
    mini->SetFileName(QStringLiteral("/layouts/Labels.qgl"));
    mini->SetPlacementCorner(TPlacementCorner::pc_CenterCenter);
    mini->SetSize(100, 50);
    TTestOverlayHelper helper(map.get(), &layer, mini.get());
    helper.MapMode = TVYRAMapMode::vmm_Layout;
    helper.DisplayExtent = {0, 0, 1000, 500};
    auto manager = CreateRoot<TQClass_VYRA_OverlayManager>();
    manager->ConnectCurrentOverlayManager(&helper);
    helper.RebuildOverlays();
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    manager->HandleOverlays(layout.get(), TRect{0, 0, 1000, 500}, nullptr, nullptr, nullptr, options);

    QImage image(420, 594, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    layout->StretchDraw(dc, options, TRect{0, 0, 420, 594}, false);
    return image;
}

} // namespace quarvo::shots
