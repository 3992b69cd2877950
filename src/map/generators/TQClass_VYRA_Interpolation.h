// The interpolation generator (class 1385) and its parameter classes (1380 to 1383): a grid of 400 columns over the
// chosen extent computed from a numeric field of the points of an object layer, by inverse distance weighting,
// kriging or splines, or a point-density heat map. The grid is coloured from its minimum (transparent blue) to its
// maximum (opaque red) and saved as a grid file. Class files: "Quarvo-QuarvoVYRAInterpolation" 1.1 (".mic").
//
// Errors of the computation end the run without a result and without OnDone; the start check is the only message.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "map/generators/TQClass_VYRA_GeneratorAbstract.h"
#include "map/generators/VYRA_Interpolators.h"

#include <memory>

class QObject;

namespace quarvo {

class TStringList;

enum class TVYRA_InterpolationType : quint8 { eit_IDW = 0, eit_Kriging = 1, eit_Spline = 2, eit_HeatMap = 3 };
enum class TVYRA_InterpolationSemivariance : quint8 {
    sv_Exponential = 0,
    sv_Gaussian = 1,
    sv_Spherical = 2,
    sv_Circular = 3,
    sv_Linear = 4,
    sv_PowerLaw = 5,
};

// Class 1381: 3 Exponent (3). Text 10274, image 33.
class TQClass_VYRA_InterpolIDW : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_InterpolIDW, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1381;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    double Exponent() const { return GetPVReal(3); }
    void SetExponent(double AValue) { SetPVReal(3, AValue); }
};

// Class 1380: 1 Semivariance (sv_PowerLaw). Text 10275, image 33.
class TQClass_VYRA_InterpolKriging : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_InterpolKriging, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1380;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    TVYRA_InterpolationSemivariance Semivariance() const { return TVYRA_InterpolationSemivariance(GetPVByte(1)); }
    void SetSemivariance(TVYRA_InterpolationSemivariance AValue) { SetPVByte(1, quint8(AValue)); }
};

// Class 1382: no properties. Text 1228, image 33.
class TQClass_VYRA_InterpolSpline : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_InterpolSpline, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1382;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
};

// Class 1383: no properties. Text 10273, image 33.
class TQClass_VYRA_InterpolHeatMap : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_InterpolHeatMap, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1383;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
};

// Class 1385: 1 NumericFieldName, 2 InterpolationType (eit_IDW), 3 VYRA_GeneratorWorkExtent, 4 VYRA_InterpolIDW,
// 5 VYRA_InterpolKriging, 6 VYRA_InterpolSpline, 7 VYRA_InterpolHeatMap. Help 9015, image 450, text 4951.
class TQClass_VYRA_Interpolation : public TQClass_VYRA_GeneratorAbstract, public IQuarvoStream {
    QUARVO_CLASS(TQClass_VYRA_Interpolation, TQClass_VYRA_GeneratorAbstract)
public:
    static constexpr quint16 ClassNumber = 1385;
    static constexpr int GridColumns = 400;
    static constexpr int MaxSourceObjects = 10000;
    ~TQClass_VYRA_Interpolation() override;
    void InitProperties() override;
    void InitHelp() override { SetHelpClassID(9015); }
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 450; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The parameters of IDW or kriging when that is the method, and always the work extent.
    void TreeViewUI_CreateChildNodes() override;

    void MapPreview_InitByLayer(TQClass_VYRA_LayerElementar* ASourceLayer) override;
    void MapPreview_UpdateSources() override;
    QString CanExecuteHint() override;
    QString GetSaveDataDescription() override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    QString GetSaveConfigExtension() override;
    void SaveData(const QString& AFileName) override;
    QString GetDisplaySettings() override;
    void Execute() override;
    bool CanSaveData() override;
    void DoCancel() override;

    // The numeric fields of the map's active object layer; the list stays as it is without one.
    void GetPossibleFields(TStringList& AList) const;
    // The extent the grid covers (BorderType); marks the extent as initialised.
    TGIS_Extent ExtentToUse();

    QString NumericFieldName() const { return GetPVString(1); }
    void SetNumericFieldName(const QString& AValue) { SetPVString(1, AValue); }
    TVYRA_InterpolationType InterpolationType() const { return TVYRA_InterpolationType(GetPVByte(2)); }
    void SetInterpolationType(TVYRA_InterpolationType AValue) { SetPVByte(2, quint8(AValue)); }
    TQClass_VYRA_GeneratorWorkExtent* VYRA_GeneratorWorkExtent() const;
    TQClass_VYRA_InterpolIDW* VYRA_InterpolIDW() const;
    TQClass_VYRA_InterpolKriging* VYRA_InterpolKriging() const;
    TQClass_VYRA_InterpolSpline* VYRA_InterpolSpline() const;
    TQClass_VYRA_InterpolHeatMap* VYRA_InterpolHeatMap() const;

    // The number of objects copied into the preview.
    int SourceObjectCount() const { return FSourceCount; }

private:
    TGIS_LayerVector* FSourceLayer = nullptr;
    bool FExtentInitialized = false;
    int FSourceCount = 0;
    std::unique_ptr<QObject> FMouseFilter;
};

} // namespace quarvo
