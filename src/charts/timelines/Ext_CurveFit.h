// The trend curve of a time-line series: one fit through the points of a table (time stamp as x, value as y), the
// four texts shown beside the trend line, and the result table of the fitted curve with the bands of its visual
// results.
//
// A fit that cannot be computed raises nothing: FitError is set, FitErrorMsg holds the reason, Text_Formula shows
// it and the coefficients stay 0. Note: a fit sorts the caller's input table in place by its first field.
#pragma once

#include "base/Q3_TC.h" // TCurveFitType
#include "charts/timelines/QuarvoCurveFit.h"

#include <QString>

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_Table;

class TCurveFitCalculator {
public:
    // AInputTable is borrowed. With AUseXRange only points with AXStart ≤ x ≤ AXEnd are entered.
    TCurveFitCalculator(TQClass_Table* AInputTable, int AFieldIdx_X, int AFieldIdx_Y, bool AUseXRange, double AXStart,
                        double AXEnd);

    void CalcFit_Linear();
    void CalcFit_Parabol();
    // ADegree at least 1.
    void CalcFit_Polynom(int ADegree);
    void CalcFit_Hyperbol();
    void CalcFit_Log();
    void CalcFit_Exponential();
    // e^(c₀ + c₁x) through the logarithms of the values above 0.
    void CalcFit_ExponentialWithNegValues();

    // 0 outside 0 ... CoeffCount − 1.
    double GetResultCoeff(int AIndex) const;
    QString Text_Formula() const;
    QString Text_CorrCoeff() const;
    QString Text_FitQuality() const;
    QString Text_FStatistic() const;
    // Empties AResultTable and writes the fitted curve at every entered point (x in field 0, y in field 1), then
    // fills the band tables of the visual results. Bands whose half-width cannot be computed (fewer than three
    // points for the confidence and prediction bands) stay empty.
    void CalcFitResultTable(TQClass_Table* AResultTable, TQClass_CurveVisualResults* AVisualResults);

    int CoeffCount() const { return FCoeffCount; }
    TCurveFitType FitType() const { return FFitType; }
    double FitQuality() const { return FFitQuality; }
    double FStat() const { return FAnova.FStat; }
    double RedidSqrSum() const { return FRedidSqrSum; }
    double StdErrSum() const { return FStdErrSum; }
    bool FitError() const { return FFitError; }
    QString FitErrorMsg() const { return FFitErrorMsg; }
    const TCurveFit& CurveFit() const { return FCurveFit; }
    const TCurveFit::TAnova& Anova() const { return FAnova; }

private:
    void Prepare(TCurveFitType AType, int ACoeffCount);
    template <class TFit> void RunFit(TFit AFit);
    double FittedValue(double AX) const;

    TCurveFit FCurveFit;
    std::vector<double> FResultCoeffs;
    double FFitQuality;
    int FCoeffCount = 0;
    TCurveFitType FFitType = TCurveFitType::cft_LinearFit;
    TQClass_Table* FInputTable;
    int FFieldIdx_X;
    int FFieldIdx_Y;
    bool FUseXRange;
    double FXStart;
    double FXEnd;
    bool FFitError = false;
    QString FFitErrorMsg;
    TCurveFit::TAnova FAnova;
    double FRedidSqrSum;
    double FStdErrSum;
};

} // namespace quarvo
