// The settings of a grain-size chart: diameter and percentage axes, the filling of the area curves and the area
// curve set drawn. Whatever was stored, a grain-size chart always has the logarithmic diameter axis 0.001 to
// 100 mm and the percentage axis 0 to 100.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainConfCurveAreas;
class TQClass_QDChartAxis;
class TQClass_SignOutLine;
class TStringList;

// Class 722: text 5394, image 307. 1 XAxis (sort 1), 2 YAxis (sort 2), 3 SignOutLine (sort 3), 4 DrawCurveArea,
// 5 CurveArea (sort 0), 6 DrawSum (true: the cumulative curve, false: the shares of the fractions).
class TQClass_QDChartGrain : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartGrain, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 722;
    void InitProperties() override;
    // The fixed axes and the fill $FFFFCF of the area curves, prepared as a symbol sign.
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 307; }

    TQClass_QDChartAxis* GetXAxis() const;
    TQClass_QDChartAxis* GetYAxis() const;
    TQClass_SignOutLine* GetSignOutLine() const;
    quint8 DrawCurveArea() const { return GetPVByte(4); }
    void SetDrawCurveArea(quint8 Value) { SetPVByte(4, Value); }
    TQClass_GrainConfCurveAreas* GetCurveArea() const;
    bool DrawSum() const { return GetPVBoolean(6); }
    void SetDrawSum(bool Value) { SetPVBoolean(6, Value); }

    // Both axes have a formula (after trimming).
    bool AxisDefined() const;
    // The list cleared, then the data types of the x and the y axis parameter.
    void GetUsedDatTypes(TStringList& List) const;
};

} // namespace quarvo
