// The cross-section export (class 1678): the closed polygons drawn in stored cross-section graphics (layer
// boundaries, bodies, fills) become GIS polygons, either standing vertically along the section line in real-world
// coordinates (3-D: X, Y and the negated height) or flat with axes chosen from the world X, Y and Z (2-D, class
// 1679). The input is a cross-section layer of a map, whose lines carry the document id of their section ("ADC_ID");
// the result "Polygons" (fields "Layer" and "Element") is shown in the preview and saved as a shape file or a DXF
// drawing. The run is synchronous.
//
// The preview has no 3-D view: a 3-D result is shown from above in the 2-D preview. A DXF drawing holds each
// polygon's rings as closed (3-D) polylines on the drawing layer of the polygon's "Layer" value, since a DXF hatch
// keeps one height only.
//
// A section line without a readable document is skipped; a document whose file is named but missing ends the run
// with 3692 "The file %s does not exist.", keeping the polygons built so far.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"

namespace quarvo {

class TQClass_DrawPolyLine;
class TQClass_Section;

enum class TExportOption : quint8 { teo_ExportAll = 0, teo_ExportSelected = 1 };
enum class TPolygonSplitmode : quint8 { psm_Difference = 0, psm_Keep = 1 };
enum class TExportDimension : quint8 { ed_2D = 0, ed_3D = 1 };
enum class TValueToUse : quint8 { useX = 0, useY = 1, useZ = 2 };

// Class 1679: 1 Dimension (ed_2D), 2 SourceX (useX), 3 SourceY (useZ), 4 FactorX (1), 5 FactorY (-1). Image 100,
// text 11099.
class TQClass_VYRA_ExportOption2D3D : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_ExportOption2D3D, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1679;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 100; }

    TExportDimension Dimension() const { return TExportDimension(GetPVByte(1)); }
    void SetDimension(TExportDimension AValue) { SetPVByte(1, quint8(AValue)); }
    TValueToUse SourceX() const { return TValueToUse(GetPVByte(2)); }
    void SetSourceX(TValueToUse AValue) { SetPVByte(2, quint8(AValue)); }
    TValueToUse SourceY() const { return TValueToUse(GetPVByte(3)); }
    void SetSourceY(TValueToUse AValue) { SetPVByte(3, quint8(AValue)); }
    double FactorX() const { return GetPVReal(4); }
    void SetFactorX(double AValue) { SetPVReal(4, AValue); }
    double FactorY() const { return GetPVReal(5); }
    void SetFactorY(double AValue) { SetPVReal(5, AValue); }
};

// Class 1678: 1 ExportOption (teo_ExportSelected), 2 SplitMode (psm_Difference), 3 IgnoreRasterPolygons (true),
// 4 VYRA_ExportOption2D3D. Image 167, text 11091.
class TQClass_VYRA_ExportCrossSection3d : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_ExportCrossSection3d, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1678;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
    // The axes of the export (a child without sort id, so named here).
    void TreeViewUI_CreateChildNodes() override;

    // Takes the layer's lines; the map's layer keeps its name (the display name is kept here for the captions).
    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    // "Polygons" into the file: a shape file, or a DXF drawing for ".dxf" (any case).
    void SaveData(const QString& AFileName) override;
    void Execute() override;
    bool CanSaveData() override { return FPolygonCount > 0; }

    TExportOption ExportOption() const { return TExportOption(GetPVByte(1)); }
    void SetExportOption(TExportOption AValue) { SetPVByte(1, quint8(AValue)); }
    TPolygonSplitmode SplitMode() const { return TPolygonSplitmode(GetPVByte(2)); }
    void SetSplitMode(TPolygonSplitmode AValue) { SetPVByte(2, quint8(AValue)); }
    bool IgnoreRasterPolygons() const { return GetPVBoolean(3); }
    void SetIgnoreRasterPolygons(bool AValue) { SetPVBoolean(3, AValue); }
    TQClass_VYRA_ExportOption2D3D* VYRA_ExportOption2D3D() const;

    int PolygonCount() const { return FPolygonCount; }
    int SkippedLineCount() const { return FSkippedLineCount; }

private:
    // The polygon of the closed polyline in the result layer; none when no point converts.
    void AddPolygon(TGIS_LayerVector& AResult, TQClass_DrawPolyLine& APolyLine, TQClass_Section& ASection);

    TQClass_VYRA_LayerElementar* FSourceLayer = nullptr;
    TGIS_LayerVector* FSectionLines = nullptr;
    QString FSectionLinesName;
    int FPolygonCount = 0;
    int FSkippedLineCount = 0;
};

} // namespace quarvo
