// The generators that work on a grid layer of a map: clipping (class 1386) cuts the grid to a polygon picked in the
// preview, contour lines (class 1379) draw lines of equal value at a spacing, and grid to polygon (class 1684)
// turns the grid into polygons of equal rounded value, simplified with a tolerance. GDAL draws contour lines without
// smoothing: the lines follow the cells.
//
// Contour lines and grid to polygon run as background tasks and refuse a second start while running; clipping runs
// at once. No operation raises for a missing preview, grid or layer: it does nothing.
#pragma once

#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "platform/StringList.h"

#include <QPointF>

#include <memory>

class QObject;

namespace quarvo {

// The value rounded to the decimals, an exact half to the even neighbour.
double RoundHalfEven(double AValue, int ADecimals);

// Class 1386: 1 PolygonLayerName, 2 SHPID (0, kept only). Image 537, text 10290.
class TQClass_VYRA_Clipping : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_Clipping, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1386;
    ~TQClass_VYRA_Clipping() override;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 537; }

    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;

    // A click in the preview at the device point: the shape of "VectorSource" there becomes the selected polygon;
    // a click where there is none keeps the selection.
    void PickAt(const QPointF& AScreenPoint);
    // The selected shape's id; 0 without one.
    qint64 SelectedShape() const { return FSelected; }
    const TStringList& PolygonLayerNames() const { return FPolygonLayerNames; }

    QString PolygonLayerName() const { return GetPVString(1); }
    void SetPolygonLayerName(const QString& AValue) { SetPVString(1, AValue); }
    qint32 SHPID() const { return GetPVInt32(2); }
    void SetSHPID(qint32 AValue) { SetPVInt32(2, AValue); }

private:
    void SelectShape(qint64 AUid);
    TGIS_LayerPixel* FSourceGrid = nullptr;
    TStringList FPolygonLayerNames;
    qint64 FSelected = 0;
    std::unique_ptr<QObject> FMouseFilter;
};

// Class 1379: 1 Decimals (2), 2 UseAttributeField (true), 3 AttributeField ("LINEVALUE"), 4 Interval and 5 Base
// (computed for the grid). Help 10934, image 534, text 10254.
class TQClass_VYRA_ContourLine : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_ContourLine, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1379;
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(10934); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 534; }

    // Takes the layer's grid only (no map); a new generator computes its spacing for it.
    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;
    void DoCancel() override;

    // The grid the generator works on, without a layer of the map (hosts and tests that hold a grid of their own).
    void SetSourceGrid(TGIS_LayerPixel* AGrid);
    // A spacing of about ten lines over the grid's values (1, 2 or 5 times a power of ten) and the multiple of it
    // at or below the minimum; false for a grid without data.
    static bool CalculateInterval(const TGIS_LayerPixel& AGrid, double& ABase, double& AInterval);
    bool IntervalLoaded() const { return FIntervalLoaded; }

    quint8 Decimals() const { return GetPVByte(1); }
    void SetDecimals(quint8 AValue) { SetPVByte(1, AValue); }
    bool UseAttributeField() const { return GetPVBoolean(2); }
    void SetUseAttributeField(bool AValue) { SetPVBoolean(2, AValue); }
    QString AttributeField() const { return GetPVString(3); }
    void SetAttributeField(const QString& AValue) { SetPVString(3, AValue); }
    double Interval() const { return GetPVReal(4); }
    void SetInterval(double AValue) { SetPVReal(4, AValue); }
    double Base() const { return GetPVReal(5); }
    void SetBase(double AValue) { SetPVReal(5, AValue); }

private:
    bool FIntervalLoaded = false;
    TGIS_LayerPixel* FSourceGrid = nullptr;
};

// Class 1684: 1 Decimals (2), 2 AttributeField ("AREAVALUE"), 3 Tolerance (2), 4 IgnoreNoData (true), 5 SplitShapes
// (false). Help 11253, image 149, text 11105.
class TQClass_VYRA_Polygonizer : public TQClass_VYRA_GeneratorAbstract {
    QUARVO_CLASS(TQClass_VYRA_Polygonizer, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1684;
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(11253); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 149; }

    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;
    void DoCancel() override;

    void SetSourceGrid(TGIS_LayerPixel* AGrid) { FSourceGrid = AGrid; }
    // AttributeField, or "AREAVALUE" when it is empty.
    QString ValueField() const;

    quint8 Decimals() const { return GetPVByte(1); }
    void SetDecimals(quint8 AValue) { SetPVByte(1, AValue); }
    QString AttributeField() const { return GetPVString(2); }
    void SetAttributeField(const QString& AValue) { SetPVString(2, AValue); }
    double Tolerance() const { return GetPVReal(3); }
    void SetTolerance(double AValue) { SetPVReal(3, AValue); }
    bool IgnoreNoData() const { return GetPVBoolean(4); }
    void SetIgnoreNoData(bool AValue) { SetPVBoolean(4, AValue); }
    bool SplitShapes() const { return GetPVBoolean(5); }
    void SetSplitShapes(bool AValue) { SetPVBoolean(5, AValue); }

private:
    TGIS_LayerPixel* FSourceGrid = nullptr;
};

} // namespace quarvo
