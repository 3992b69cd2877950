// The preview scene of the triangulation for the shots and its pixel test: the Delaunay triangles of 12 points over
// 1000 × 1000 m (the corners among them), drawn below the points.
#pragma once

#include "map/MapGeneratorsTestSupport.h"

#include "map/generators/TQClass_VYRA_Triangulation.h"

namespace quarvo::test {

struct TTriangulationPreview {
    std::unique_ptr<TQClass_Table> Rows;
    std::shared_ptr<IGIS_Viewer> MapViewer = std::make_shared<IGIS_Viewer>();
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::unique_ptr<TQClass_VYRA_Triangulation> Generator;
    bool Ok = false;
};

inline std::unique_ptr<TTriangulationPreview> TriangulationPreview(TQuarvo_GisViewerWnd& APreview) {
    auto scene = std::make_unique<TTriangulationPreview>();
    scene->Rows = GeneratorPointRows(SpreadPoints(12, 1000, 1000));
    scene->Map = GeneratorPointMap(*scene->Rows, scene->MapViewer);
    scene->Generator = CreateRoot<TQClass_VYRA_Triangulation>();
    TQClass_VYRA_Triangulation& generator = *scene->Generator;
    generator.SetPreviewGIS(&APreview);
    generator.MapPreview_InitByLayer(scene->Map->GetLayer(0));
    generator.MapPreview_UpdateSources();
    bool done = false;
    generator.OnDone = [&done](TObject*) { done = true; };
    generator.Execute();
    generator.OnDone = nullptr;
    scene->Ok = done && generator.CanSaveData();
    return scene;
}

} // namespace quarvo::test
