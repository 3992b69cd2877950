/*
 * Fits one trend curve through table points and derives from it the formula texts, the curve table
 * and the statistical bands. Each CalcFit_ method first lets Prepare load the points into
 * FCurveFit, then lets RunFit compute the coefficients, which lie in FResultCoeffs with the
 * constant term at index 0. Text_Formula and FittedValue both read them by FFitType, so the two
 * must agree on what each index means. CalcFitResultTable comes last, since it evaluates the
 * fitted curve at the loaded points.
 */
#include "charts/timelines/Ext_CurveFit.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/QuarvoDistributions.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cmath>
#include <limits>

namespace quarvo {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

QString Number(double AValue) {
    return FloatToStrGeneralPoint(AValue);
}

} // namespace

TCurveFitCalculator::TCurveFitCalculator(TQClass_Table* AInputTable, int AFieldIdx_X, int AFieldIdx_Y, bool AUseXRange,
                                         double AXStart, double AXEnd)
    : FFitQuality(NaN), FInputTable(AInputTable), FFieldIdx_X(AFieldIdx_X), FFieldIdx_Y(AFieldIdx_Y),
      FUseXRange(AUseXRange), FXStart(AXStart), FXEnd(AXEnd), FRedidSqrSum(NaN), FStdErrSum(NaN) {
    FCurveFit.Init();
}

// Sets the type and coefficient count for every fit but reads the table only while FCurveFit holds
// no points. A second fit on the same calculator therefore works on the points, and the analysis
// of variance, of the first.
void TCurveFitCalculator::Prepare(TCurveFitType AType, int ACoeffCount) {
    FResultCoeffs.clear();
    FCoeffCount = ACoeffCount;
    FFitType = AType;
    if (FCurveFit.NumData() > 0 || !FInputTable) return;
    FFitError = false;
    FInputTable->SortBySingleField(0, QLatin1Char('N'));
    for (int i = 0; i < FInputTable->RecordCount(); ++i) {
        const TQClass_Record* record = FInputTable->GetRecord(i);
        if (!record) continue;
        const double x = record->GetValueReal(FFieldIdx_X);
        if (FUseXRange && (x < FXStart || x > FXEnd)) continue;
        const double y = record->GetValueReal(FFieldIdx_Y);
        if (AType == TCurveFitType::cft_Exponential2) {
            // A value of 0 or less has no real logarithm, so its point is left out and NumData can
            // be smaller than the record count. The value 1 is entered as 0.
            if (y > 0) FCurveFit.EnterStatValue(x, std::log(y));
        } else {
            FCurveFit.EnterStatValue(x, y);
        }
    }
    if (FCurveFit.NumData() > 0) FAnova = FCurveFit.CalcAnovaReg();
}

// The result is set to zeros first and the fit fills a separate vector, so a fit that throws
// halfway leaves zeros rather than a partly filled result. AFit returns the fit quality.
template <class TFit> void TCurveFitCalculator::RunFit(TFit AFit) {
    FResultCoeffs.assign(size_t(FCoeffCount), 0);
    try {
        std::vector<double> coeffs(size_t(FCoeffCount), 0);
        FFitQuality = AFit(coeffs);
        FResultCoeffs = coeffs;
    } catch (const Exception& e) {
        FFitError = true;
        FFitErrorMsg = e.Message;
    }
}

void TCurveFitCalculator::CalcFit_Linear() {
    Prepare(TCurveFitType::cft_LinearFit, 2);
    // The slope goes to index 1 and the intercept to index 0, the order that Text_Formula and
    // FittedValue read.
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcLinFit(c[1], c[0]); });
}

void TCurveFitCalculator::CalcFit_Parabol() {
    Prepare(TCurveFitType::cft_ParabolFit, 3);
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcParabolFit(c[0], c[1], c[2]); });
}

void TCurveFitCalculator::CalcFit_Polynom(int ADegree) {
    // A polynomial of degree d has d + 1 coefficients, so degree 3 reserves 4; the reserve never
    // falls below 2.
    Prepare(TCurveFitType::cft_PolyFit, qMax(ADegree, 1) + 1);
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcPolyFit(ADegree, c); });
}

void TCurveFitCalculator::CalcFit_Hyperbol() {
    Prepare(TCurveFitType::cft_HyperbolFit, 2);
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcHyperbolFit(c[0], c[1]); });
}

void TCurveFitCalculator::CalcFit_Log() {
    Prepare(TCurveFitType::cft_LogFit, 2);
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcLogFit(c[0], c[1]); });
}

void TCurveFitCalculator::CalcFit_Exponential() {
    Prepare(TCurveFitType::cft_Exponential, 2);
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcExponentialFit(c[0], c[1]); });
}

void TCurveFitCalculator::CalcFit_ExponentialWithNegValues() {
    Prepare(TCurveFitType::cft_Exponential2, 2);
    // On the logarithms entered by Prepare this fits the straight line ln(y) = c₀ + c₁x, and
    // FittedValue turns it back with exp.
    RunFit([&](std::vector<double>& c) { return FCurveFit.CalcLinFit(c[1], c[0]); });
}

double TCurveFitCalculator::GetResultCoeff(int AIndex) const {
    return AIndex >= 0 && AIndex < int(FResultCoeffs.size()) ? FResultCoeffs[size_t(AIndex)] : 0;
}

QString TCurveFitCalculator::Text_Formula() const {
    if (FFitError) return FFitErrorMsg;
    // Only the leading coefficient is printed with its own sign (l); later ones are printed as a
    // spaced sign (s) and an absolute value (a). With c₀ = -3 and c₁ = 2 the text is "y = 2x - 3",
    // not "y = 2x + -3".
    const auto a = [&](int i) { return Number(std::abs(GetResultCoeff(i))); };
    const auto s = [&](int i) { return GetResultCoeff(i) < 0 ? QStringLiteral(" - ") : QStringLiteral(" + "); };
    const auto l = [&](int i) { return Number(GetResultCoeff(i)); };
    QString terms;
    switch (FFitType) {
    case TCurveFitType::cft_LinearFit:
        terms = l(1) + "x" + s(0) + a(0);
        break;
    case TCurveFitType::cft_ParabolFit:
        terms = l(2) + QStringLiteral("x²") + s(1) + a(1) + "x" + s(0) + a(0);
        break;
    case TCurveFitType::cft_PolyFit: {
        const int d = FCoeffCount - 1;
        // Each pass also writes the sign of the next lower term. For degree 1 the loop does not
        // run, so the linear coefficient leads and must carry its own sign.
        for (int i = d; i >= 2; --i) terms += (i == d ? l(i) : a(i)) + "x^" + QString::number(i) + s(i - 1);
        terms += (d == 1 ? l(1) : a(1)) + "x" + s(0) + a(0);
        break;
    }
    case TCurveFitType::cft_HyperbolFit:
        terms = l(1) + "/x" + s(0) + a(0);
        break;
    case TCurveFitType::cft_LogFit:
        terms = l(1) + " * ln(x)" + s(0) + a(0);
        break;
    case TCurveFitType::cft_Exponential:
        terms = l(1) + " e^x" + s(0) + a(0);
        break;
    case TCurveFitType::cft_LogFit2:
    case TCurveFitType::cft_Exponential2:
        return QString();
    }
    return QStringLiteral("y = ") + terms;
}

QString TCurveFitCalculator::Text_CorrCoeff() const {
    return GetText(8467) + QStringLiteral(" = ") + Number(FCurveFit.CorrCoeff());
}

QString TCurveFitCalculator::Text_FitQuality() const {
    return QStringLiteral("Fit = ") + Number(FFitQuality);
}

QString TCurveFitCalculator::Text_FStatistic() const {
    return GetText(8545) + QStringLiteral(" = ") + Number(FAnova.FStat);
}

double TCurveFitCalculator::FittedValue(double AX) const {
    const double c0 = GetResultCoeff(0), c1 = GetResultCoeff(1);
    switch (FFitType) {
    case TCurveFitType::cft_LinearFit:
        return c0 + c1 * AX;
    case TCurveFitType::cft_ParabolFit:
        return c0 + c1 * AX + GetResultCoeff(2) * AX * AX;
    case TCurveFitType::cft_PolyFit: {
        double sum = 0, power = 1;
        for (int i = 0; i < FCoeffCount; ++i, power *= AX) sum += GetResultCoeff(i) * power;
        return sum;
    }
    case TCurveFitType::cft_HyperbolFit:
        return c0 + c1 / AX;
    case TCurveFitType::cft_LogFit:
        return c0 + c1 * std::log(AX);
    case TCurveFitType::cft_Exponential:
        return c0 + c1 * std::exp(AX);
    case TCurveFitType::cft_Exponential2:
        return std::exp(c0 + c1 * AX);
    case TCurveFitType::cft_LogFit2:
        return NaN;
    }
    return NaN;
}

void TCurveFitCalculator::CalcFitResultTable(TQClass_Table* AResultTable, TQClass_CurveVisualResults* AVisualResults) {
    if (!AResultTable) return;
    AResultTable->ClearRecords();
    const int n = FCurveFit.NumData();
    if (n == 0) return;
    const double meanX = FCurveFit.MeanX();
    double sxx = 0, ssRes = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = FCurveFit.DataX(i);
        const double fitted = FittedValue(x);
        TQClass_Record* record = AResultTable->AppendRecord();
        record->AddRecordValueReal(0, x);
        record->AddRecordValueReal(1, fitted);
        // A point without a fitted value keeps its row in the table but adds nothing to the sums
        // below.
        if (std::isnan(fitted) || FFitType == TCurveFitType::cft_LogFit2) continue;
        // The logarithmic fit's residuals are taken on the scale of the measured values, as its curve is drawn.
        const double measured =
            FFitType == TCurveFitType::cft_Exponential2 ? std::exp(FCurveFit.DataY(i)) : FCurveFit.DataY(i);
        sxx += (x - meanX) * (x - meanX);
        ssRes += (measured - fitted) * (measured - fitted);
    }
    // FRedidSqrSum receives the root of the summed squared x deviations; the residuals go into
    // FStdErrSum alone.
    FRedidSqrSum = std::sqrt(sxx);
    // The standard error divides by n - 2, the points less the two parameters of a straight line:
    // a residual sum of 8 over 4 points gives √(8 / 2) = 2. With one or two points it is NaN.
    FStdErrSum = n > 2 ? std::sqrt(ssRes / (n - 2)) : NaN;
    if (!AVisualResults) return;

    for (int v = 0; v < AVisualResults->Count(); ++v) {
        TQClass_CurveVisualResult* result = AVisualResults->Result(v);
        if (!result) continue;
        const bool high = result->ShowHighBand(), low = result->ShowLowBand();
        TQClass_Table* highTable = high ? result->TABLE_HighBand() : nullptr;
        TQClass_Table* lowTable = low ? result->TABLE_LowBand() : nullptr;
        // Clearing comes before any computing, so a band given up further down leaves empty
        // tables, not those of an earlier run.
        if (highTable) highTable->ClearRecords();
        if (lowTable) lowTable->ClearRecords();
        const double level = result->LevelValue();
        // The level is two-sided, half of the remainder lying in each tail: 0.95 becomes the
        // quantile at 0.975.
        const double quantileP = (1 + level) / 2;
        const double z = NormalDistrInv(quantileP);
        const double t = TDistrInv(quantileP, n - 2);
        std::vector<std::pair<double, double>> halfWidths; // (x, ŷ) with h appended below
        std::vector<double> h;
        bool computable = true;
        for (int i = 0; i < AResultTable->RecordCount() && computable; ++i) {
            const TQClass_Record* record = AResultTable->GetRecord(i);
            const double x = record->GetValueReal(0);
            double width = 0;
            switch (result->CalculationMode()) {
            case TCalculationMode::clm_ConfidenceLindquell:
                width = z * FCurveFit.StdDevY() / std::sqrt(double(n));
                break;
            case TCalculationMode::clm_ConfidenceBand:
                // The band is narrowest at the mean of x, where for n = 4 the root is √(1/4) =
                // 0.5. When sxx is 0 the quotient 0 / 0 is NaN and the band is dropped.
                width = t * FStdErrSum * std::sqrt(1.0 / n + (x - meanX) * (x - meanX) / sxx);
                break;
            case TCalculationMode::clm_PredictionBand:
                // The added 1 stands for the scatter of a single new value around the curve, so
                // this band is wider than the confidence band: at the mean of x with n = 4 the
                // root is √1.25 ≈ 1.118.
                width = t * FStdErrSum * std::sqrt(1 + 1.0 / n + (x - meanX) * (x - meanX) / sxx);
                break;
            case TCalculationMode::clm_ToleranceBand:
                width = 0;
                break;
            }
            // Too few points for the quantile or the standard error: no band rather than one of NaN.
            computable = std::isfinite(width) &&
                         (n > 2 || result->CalculationMode() == TCalculationMode::clm_ConfidenceLindquell ||
                          result->CalculationMode() == TCalculationMode::clm_ToleranceBand);
            halfWidths.emplace_back(x, record->GetValueReal(1));
            h.push_back(width);
        }
        // The widths are gathered first and written only once all have proved finite, so a band is
        // complete or absent.
        if (!computable) continue;
        for (size_t i = 0; i < halfWidths.size(); ++i) {
            const auto [x, fitted] = halfWidths[i];
            if (highTable) {
                TQClass_Record* record = highTable->AppendRecord();
                record->AddRecordValueReal(0, x);
                record->AddRecordValueReal(1, fitted + h[i]);
            }
            if (lowTable) {
                TQClass_Record* record = lowTable->AppendRecord();
                record->AddRecordValueReal(0, x);
                record->AddRecordValueReal(1, fitted - h[i]);
            }
        }
    }
}

} // namespace quarvo
