// The chart and calculation settings of a sample's grain-size analysis. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainConfCurveAreas;
class TQClass_GrainConfIdent;
class TQClass_PolyCurve;
enum class TQuarvoPolyCurveType : quint8;

// Class 724: text 1545, image 70, help 11428. 1 Ident (copy of the naming rule), 2 ShowCurveAreas, 3 CurveAreas
// (copy of the area curve set), 5 Quality (6: decimal places kept by the calculations), 6 PolyCurve (interpolation
// of the curve), 7 StorageTypeBeyer (1). There is no property 4.
class TQClass_GrainChartSetup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainChartSetup, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 724;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_GrainConfIdent* GetIdent() const;
    quint8 ShowCurveAreas() const { return GetPVByte(2); }
    void SetShowCurveAreas(quint8 Value) { SetPVByte(2, Value); }
    TQClass_GrainConfCurveAreas* GetCurveAreas() const;
    quint8 Quality() const { return GetPVByte(5); }
    void SetQuality(quint8 Value) { SetPVByte(5, Value); }
    TQClass_PolyCurve* GetPolyCurve() const;
    // The interpolation of the curve and its spline quality (linear and 10 without PolyCurve).
    TQuarvoPolyCurveType CurveType() const;
    int CurveSplineQuality() const;
    quint8 StorageTypeBeyer() const { return GetPVByte(7); }
    void SetStorageTypeBeyer(quint8 Value) { SetPVByte(7, Value); }
};

} // namespace quarvo
