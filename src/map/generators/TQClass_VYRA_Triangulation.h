// The triangulation (class 1522): Delaunay triangles or Voronoi polygons of the points of an object layer, built by
// GEOS from the preview's copy of the layer ("TriangulationSource") within the preview's visible extent, shown as
// "TriangulationResult" below the points and saved as a shape file. The run is synchronous; fewer than 4 points are
// refused.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"

namespace quarvo {

enum class TVYRA_TriangulationType : quint8 { tt_delauny = 0, tt_voronoi = 1 };

// Class 1522: 1 TriangulationType (tt_delauny). Image 545, text 10321.
class TQClass_VYRA_Triangulation : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_Triangulation, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1522;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 545; }

    // The base behaviour; then the layer's name is kept and its points copied into the preview with every field,
    // whose system the preview takes.
    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    // The preview shows the copy's extent, zoomed out a little.
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    void Execute() override;
    bool CanSaveData() override;

    TVYRA_TriangulationType TriangulationType() const { return TVYRA_TriangulationType(GetPVByte(1)); }
    void SetTriangulationType(TVYRA_TriangulationType AValue) { SetPVByte(1, quint8(AValue)); }
    // The readable name of the input copy's system; empty without a copy or system.
    QString InputLayerCSName() const;
    // The number of shapes of the input copy.
    int SourceShapeCount() const { return FShapeCount; }

private:
    QString FLayerName;
    int FShapeCount = 0;
};

} // namespace quarvo
