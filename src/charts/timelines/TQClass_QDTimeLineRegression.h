// The regression of a time-line chart: the master series explained by up to six influencing series through a
// multiple linear regression with a constant term, with its bands. Here are its settings and what generators and
// the series collection take from it; the calculation itself comes later.
#pragma once

#include "core/TQ_Quarvo.h"

#include <limits>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_TimeLineSourceLink;
class TQClass_TimeLineSourceLinks;

// Class 1127: 2 RegressionMasterSource (sort id 1), 3 RegressionSources (sort id 2), 4 CurveVisualResults (sort
// id 3), 7 UseDetailProtocol (false). Text 8538 "Regression calculation", image 319, help 8653.
class TQClass_QDTimeLineRegression : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineRegression, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1127;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 319; }

    TQClass_TimeLineSourceLink* RegressionMasterSource() const;
    TQClass_TimeLineSourceLinks* RegressionSources() const;
    TQClass_CurveVisualResults* CurveVisualResults() const;
    bool UseDetailProtocol() const { return GetPVBoolean(7); }
    void SetUseDetailProtocol(bool Value) { SetPVBoolean(7, Value); }

    // The constant coefficient of the last calculation; NaN before one.
    double RegrResult_KonstCoeff() const { return FRegrResult_KonstCoeff; }
    // Empties the bands of the curve results.
    void ClearGraphicResults();
    // The time range of the regression given to the series it depends on, and the calculation: not built yet.
    void SetDependentSeriesTimeRanges();
    void CalcRegression();

    double FRegrResult_KonstCoeff = std::numeric_limits<double>::quiet_NaN();
};

} // namespace quarvo
