/*
 * Solves a linear least-squares problem through the normal equations and derives residual,
 * prediction, parameter and variance statistics from the solution. CreateCustomRegression inverts
 * XᵀX and fills the coefficients and the prediction; the statistics are built later, on their
 * first request. The residual statistics come first, since the other three Build functions take
 * their covariance matrix, variance or sums of squares. These builds run inside Guarded, so a
 * non-finite value or a wrong size gives a null pointer, which callers must expect. Loops over raw
 * row-major data count from 0, whereas element access through [] and () counts from 1.
 */
#include "charts/timelines/Ext_Regression.h"

#include "charts/timelines/QuarvoDistributions.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <Eigen/Dense>

#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// A sum with Kahan's compensation: the running correction is subtracted from each next addend.
class TKahanSum {
public:
    // FCorrection holds the rounding error of the last addition, negative for lost digits. Adding
    // 1 to 1e16 leaves the sum unchanged and FCorrection at -1; the next 1 enters as 2 and yields
    // 1e16 + 2. The parentheses fix this order, and regrouping them algebraically would cancel the
    // correction to 0.
    void Add(double AValue) {
        const double y = AValue - FCorrection;
        const double t = FSum + y;
        FCorrection = (t - FSum) - y;
        FSum = t;
    }
    double Sum() const { return FSum; }

private:
    double FSum = 0;
    double FCorrection = 0;
};

// FDiv and CheckFinite for the loops over every observation: the plain operation, and the checked one only where
// the plain result is not finite (the only results for which FDiv or CheckFinite raise), so the values and the
// errors are theirs while the common case stays inline.
inline double Div(double A, double B) {
    const double q = A / B;
    return std::isfinite(q) ? q : FDiv(A, B);
}

inline double Finite(double AValue) {
    return std::isfinite(AValue) ? AValue : CheckFinite(AValue);
}

// Raises CheckFinite's error for the first element of AValues that is not finite.
void CheckAllFinite(const TVector& AValues) {
    const std::vector<double>& values = AValues.Data();
    if (Eigen::Map<const Eigen::ArrayXd>(values.data(), Eigen::Index(values.size())).allFinite()) return;
    for (double value : values) CheckFinite(value);
}

using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
// Limits the scratch buffer, not the input: 600 rows are handled as 256, 256 and 88.
constexpr int BlockRows = 256;

// Calls AUse(first row from 0, row count, products) for the rows of AX block by block, the products (row count × p,
// row-major) being the block times AMᵀ: products(r, j) = Σₖ x(r, k) · M(j, k). The p × p matrix AM is square.
template <class TUse> void ForRowBlocksTimesTransposed(const TMatrix& AX, const TMatrix& AM, TUse AUse) {
    const int n = AX.NrOfRows();
    const int p = AX.NrOfColumns();
    const Eigen::Map<const RowMajor> m(AM.Data().data(), p, p);
    // One buffer serves every block, so the pointer given to AUse is valid only during that call
    // and its contents must be used or copied there.
    RowMajor products(qMin(BlockRows, n), p);
    for (int first = 0; first < n; first += BlockRows) {
        const int rows = qMin(BlockRows, n - first);
        const Eigen::Map<const RowMajor> block(AX.Data().data() + ptrdiff_t(first) * p, rows, p);
        products.topRows(rows).noalias() = block * m.transpose();
        AUse(first, rows, products.data());
    }
}

double Sqrt(double AValue) {
    return Finite(std::sqrt(AValue));
}

// Builds a statistics object; one that meets a floating-point or size error is discarded.
template <class TBuild> auto Guarded(TBuild ABuild) -> decltype(ABuild()) {
    try {
        return ABuild();
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Solving

std::unique_ptr<TRegression> TRegression::CreateCustomRegression(const TMatrix& ADesignMatrix, const TVector& AResponse,
                                                                 bool AConstantTerm) {
    if (AResponse.NrOfElem() != ADesignMatrix.NrOfRows())
        throw EArgumentException(QStringLiteral("The response has %1 values for %2 observations")
                                     .arg(AResponse.NrOfElem())
                                     .arg(ADesignMatrix.NrOfRows()));
    std::unique_ptr<TRegression> regression(new TRegression);
    // The design matrix is held by address only: it must outlive the regression, and
    // PredictionStatistic reads it again later.
    regression->DesignMatrix = &ADesignMatrix;
    regression->NrOfObservations = ADesignMatrix.NrOfRows();
    regression->NrOfVariables = ADesignMatrix.NrOfColumns();
    regression->ConstantTerm = AConstantTerm;
    const TMatrix normal = ADesignMatrix.TransposeTimesSelf();
    TMatrix inverse;
    if (!normal.Inverse(inverse)) {
        // With no inverse the object is still returned, with NearSingular set and no coefficients
        // or prediction. The size test in the residual statistics then fails, and all four
        // statistics come back null.
        regression->NearSingular = true;
        return regression;
    }
    regression->Response = AResponse;
    regression->SysTTimesSysInv = inverse;
    // β = (X(A⁻¹)ᵀ)ᵀy, the intermediate X(A⁻¹)ᵀ taken a block of rows at a time instead of held whole.
    const int p = regression->NrOfVariables;
    const double* y = AResponse.Data().data();
    std::vector<double> beta(size_t(p), 0);
    // Each weight w(r, j) is the share of observation r in coefficient j, so βⱼ is the sum of w(r,
    // j) · y(r) over all rows and can grow block by block.
    ForRowBlocksTimesTransposed(ADesignMatrix, inverse, [&](int AFirst, int ARows, const double* AWeights) {
        for (int r = 0; r < ARows; ++r)
            for (int j = 0; j < p; ++j) beta[size_t(j)] += AWeights[ptrdiff_t(r) * p + j] * y[AFirst + r];
    });
    regression->Coefficients.Data() = std::move(beta);
    regression->Prediction = ADesignMatrix.Multiply(regression->Coefficients);
    return regression;
}

TRegression::~TRegression() = default;

// Builds on the first call and keeps the result, which the regression owns; callers must not
// delete it. A failed build leaves the member null, so the next call tries again.
TRegression_ResidualStats* TRegression::ResidualStatistic() {
    if (!FResidualStatistic) FResidualStatistic = TRegression_ResidualStats::Build(*this);
    return FResidualStatistic.get();
}

// Needs the residual statistics and requests them itself, so callers may ask in any order; null
// when either build fails. ParameterTable and AnovaTable follow the same pattern.
TRegression_PredictionStats* TRegression::PredictionStatistic() {
    if (!FPredictionStatistic)
        if (TRegression_ResidualStats* residuals = ResidualStatistic())
            FPredictionStatistic = TRegression_PredictionStats::Build(*this, *residuals);
    return FPredictionStatistic.get();
}

TRegression_ParameterTable* TRegression::ParameterTable() {
    if (!FParameterTable)
        if (TRegression_ResidualStats* residuals = ResidualStatistic())
            FParameterTable = TRegression_ParameterTable::Build(*this, *residuals);
    return FParameterTable.get();
}

TRegression_ANOVA* TRegression::AnovaTable() {
    if (!FAnovaTable)
        if (TRegression_ResidualStats* residuals = ResidualStatistic())
            FAnovaTable = TRegression_ANOVA::Build(*this, *residuals);
    return FAnovaTable.get();
}

// ---------------------------------------------------------------------------------------------------------------
// Residual statistics

std::unique_ptr<TRegression_ResidualStats> TRegression_ResidualStats::Build(const TRegression& ARegression) {
    return Guarded([&] {
        auto stats = std::make_unique<TRegression_ResidualStats>();
        stats->OwningRegression = &ARegression;
        stats->NrOfVariables = ARegression.NrOfVariables;
        const TVector& y = ARegression.Response;
        const TVector& yHat = ARegression.Prediction;
        const int n = ARegression.NrOfObservations;
        const int p = ARegression.NrOfVariables;
        // a regression without coefficients has no prediction to take residuals of
        if (y.NrOfElem() != n) throw EArgumentOutOfRangeException(QStringLiteral("Matrix or vector size out of range"));
        stats->Residuals = y.Subtract(yHat);
        const TVector& e = stats->Residuals;
        const double* ev = e.Data().data();
        const double* yv = y.Data().data();
        const double* fv = yHat.Data().data();
        // The independent compensated sums of a pass run side by side (each in its own order, so each is the sum
        // it would be alone): the two means, then the variance, e·e and the three sums of squares.
        TKahanSum residualSum, responseSum;
        for (int i = 0; i < n; ++i) {
            residualSum.Add(Div(ev[i], n));
            responseSum.Add(Div(yv[i], n));
        }
        stats->Mean = CheckFinite(residualSum.Sum());
        const double mean = stats->Mean;
        const double yMean = CheckFinite(responseSum.Sum());
        TKahanSum variance, total, resid, estim;
        double errors = 0;
        for (int i = 0; i < n; ++i) {
            // The sample variance divides by n - 1, so a single observation gives 0 / 0, which
            // raises and discards the whole object.
            variance.Add(Div((ev[i] - mean) * (ev[i] - mean), n - 1));
            errors += ev[i] * ev[i];
            total.Add((yv[i] - yMean) * (yv[i] - yMean));
            resid.Add((yv[i] - fv[i]) * (yv[i] - fv[i]));
            estim.Add((fv[i] - yMean) * (fv[i] - yMean));
        }
        stats->Variance = CheckFinite(variance.Sum());
        stats->StdDev = Sqrt(stats->Variance);
        stats->Min = CheckFinite(e.MinValue());
        stats->Max = CheckFinite(e.MaxValue());

        stats->SS_Err = CheckFinite(errors);
        // n - p are the degrees of freedom left after p coefficients. With as many observations as
        // coefficients the division fails, and without residual statistics the other three are
        // null as well.
        stats->EstimatedVariance = FDiv(stats->SS_Err, n - p);
        // Scaling (XᵀX)⁻¹ by the error variance gives the covariance of the coefficients; its
        // diagonal supplies the standard errors in the parameter table.
        stats->CovarMat = ARegression.SysTTimesSysInv.MultiplyScalar(stats->EstimatedVariance);

        stats->SS_total = CheckFinite(total.Sum());
        stats->SS_Resid = CheckFinite(resid.Sum());
        stats->SS_Estim = CheckFinite(estim.Sum());
        // With SS_Resid 2 and SS_total 10 this is 0.8. An SS_total of 0, as from a response of
        // zeros, fails here and yields null.
        stats->R_Squared = 1 - FDiv(stats->SS_Resid, stats->SS_total);
        // Both sums are put on their degrees of freedom, so added variables that explain little
        // lower the value: for the sums above with n = 12 and p = 2 it is 1 - (2 / 10) / (10 / 11)
        // = 0.78.
        stats->Corrected_R_Squared = 1 - FDiv(FDiv(stats->SS_Resid, n - p), FDiv(stats->SS_total, n - 1));
        return stats;
    });
}

double TRegression_ResidualStats::CalcCriticalTOneSided(double ASignificance) const {
    return TDistrInv(1 - ASignificance, Residuals.NrOfElem() - NrOfVariables);
}

double TRegression_ResidualStats::CalcCriticalTTwoSided(double ASignificance) const {
    return TDistrInv(1 - ASignificance / 2, Residuals.NrOfElem() - NrOfVariables);
}

// The mean's distance from AAssumedMean in units of its standard error StdDev / √n: 25 residuals
// with mean 0.2 and StdDev 1 give 1 against 0.
double TRegression_ResidualStats::CalcTTestValue(double AAssumedMean) const {
    return std::sqrt(double(Residuals.NrOfElem())) * (Mean - AAssumedMean) / StdDev;
}

// True means that the mean differs significantly from zero, so the assumption of a zero mean is
// rejected; false means that the data do not contradict it.
bool TRegression_ResidualStats::TestMeanZero(double ASignificance) const {
    return std::abs(CalcTTestValue(0)) > CalcCriticalTTwoSided(ASignificance);
}

std::unique_ptr<TRegression_ClassifiedChiSquareStats>
TRegression_ResidualStats::CreateChiSquareStats(int ABinCount) const {
    if (ABinCount <= 0) return nullptr;
    return Guarded([&] {
        auto chi = std::make_unique<TRegression_ClassifiedChiSquareStats>();
        chi->OwningResidualStats = this;
        chi->BinCount = ABinCount;
        // The factor moves a negative minimum and a positive maximum slightly outward, so the
        // largest residual falls inside the last bin and not on its upper edge: -2 to 3 becomes
        // -2.002 to 3.003.
        chi->BinsMin = Min * 1.001;
        chi->BinsMax = Max * 1.001;
        chi->BinWidth = FDiv(chi->BinsMax - chi->BinsMin, ABinCount);
        const int n = Residuals.NrOfElem();
        const auto phi = [&](int j) { return NormalDistr(FDiv(chi->BinsMin + j * chi->BinWidth - Mean, StdDev)); };
        chi->DistriBins.Resize(ABinCount);
        if (ABinCount == 1) {
            chi->DistriBins[1] = n * (1 - phi(0));
        } else {
            // The outer bins take in the tails, so the expected counts add up to n. With n = 100,
            // three bins, phi(1) = 0.25 and phi(2) = 0.75 they are 25, 50 and 25.
            chi->DistriBins[1] = n * phi(1);
            for (int k = 2; k < ABinCount; ++k) chi->DistriBins[k] = n * (phi(k) - phi(k - 1));
            chi->DistriBins[ABinCount] = n * (1 - phi(ABinCount - 1));
        }
        chi->ErrorBins.Resize(ABinCount);
        const double* residuals = Residuals.Data().data();
        std::vector<int> counts(size_t(ABinCount) + 1, 0);
        for (int i = 0; i < n; ++i) {
            // With BinsMin -2 and width 1, a residual of 0.5 gives trunc(2.5) + 1 = 3. The
            // position stays a double until it is clamped, because converting a value beyond the
            // int range is undefined.
            const double position = std::trunc(Div(residuals[i] - chi->BinsMin, chi->BinWidth)) + 1;
            const int bin = position < 1 ? 1 : position > ABinCount ? ABinCount : int(position);
            ++counts[size_t(bin)];
        }
        for (int k = 1; k <= ABinCount; ++k) chi->ErrorBins[k] = counts[size_t(k)];
        TKahanSum chiSquare;
        for (int k = 1; k <= ABinCount; ++k) {
            const double expected = chi->DistriBins[k];
            // An expectation of 0 is skipped to avoid dividing by it. An expected 25 against a
            // counted 30 adds 25 / 25 = 1.
            if (expected != 0)
                chiSquare.Add(FDiv((expected - chi->ErrorBins[k]) * (expected - chi->ErrorBins[k]), expected));
        }
        chi->ChiSquare = CheckFinite(chiSquare.Sum());
        return chi;
    });
}

TBinRecord TRegression_ClassifiedChiSquareStats::GetBinRecord(int AIndex) const {
    return {BinsMin + (AIndex - 1) * BinWidth, BinsMin + AIndex * BinWidth, BinsMin + (AIndex - 0.5) * BinWidth};
}

double TRegression_ClassifiedChiSquareStats::CalcCriticalChiSquare(double ASignificance) const {
    const int n = OwningResidualStats && OwningResidualStats->OwningRegression
                      ? OwningResidualStats->OwningRegression->NrOfObservations
                      : 0;
    return ChiSqrDistrInv(1 - ASignificance, n - 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Prediction statistics

std::unique_ptr<TRegression_PredictionStats>
TRegression_PredictionStats::Build(const TRegression& ARegression, const TRegression_ResidualStats& AResiduals) {
    return Guarded([&] {
        auto stats = std::make_unique<TRegression_PredictionStats>();
        stats->OwningRegression = &ARegression;
        const int n = ARegression.NrOfObservations;
        // All four vectors get their size before raw pointers into them are taken; a later Resize
        // could leave those pointers dangling.
        for (TVector* v : {&stats->MeanPredictionVariances, &stats->MeanPredictionErrors,
                           &stats->SinglePredictionVariances, &stats->SinglePredictionErrors})
            v->Resize(n);
        // xᵢ·(C xᵢ) for every row xᵢ of X, C the covariance matrix, both products plain sums.
        const int p = ARegression.NrOfVariables;
        const double* x = ARegression.DesignMatrix->Data().data();
        double* meanVariances = stats->MeanPredictionVariances.Data().data();
        ForRowBlocksTimesTransposed(*ARegression.DesignMatrix, AResiduals.CovarMat,
                                    [&](int AFirst, int ARows, const double* AProducts) {
                                        for (int r = 0; r < ARows; ++r) {
                                            const double* row = x + ptrdiff_t(AFirst + r) * p;
                                            const double* cx = AProducts + ptrdiff_t(r) * p;
                                            double dot = 0;
                                            for (int j = 0; j < p; ++j) dot += row[j] * cx[j];
                                            meanVariances[AFirst + r] = dot;
                                        }
                                    });
        const Eigen::Map<const Eigen::ArrayXd> variances(meanVariances, n);
        Eigen::Map<Eigen::ArrayXd>(stats->MeanPredictionErrors.Data().data(), n) = variances.sqrt();
        Eigen::Map<Eigen::ArrayXd> singleVariances(stats->SinglePredictionVariances.Data().data(), n);
        // A single new observation also scatters by the error variance, so its variance is the
        // larger: a mean variance of 1.5 and an error variance of 4 give 5.5.
        singleVariances = variances + AResiduals.EstimatedVariance;
        Eigen::Map<Eigen::ArrayXd>(stats->SinglePredictionErrors.Data().data(), n) = singleVariances.sqrt();
        // Eigen's sqrt does not raise: a variance that rounding made negative becomes NaN in the
        // error vectors, and only this test turns it into a failed build.
        for (TVector* v : {&stats->MeanPredictionVariances, &stats->MeanPredictionErrors,
                           &stats->SinglePredictionVariances, &stats->SinglePredictionErrors})
            CheckAllFinite(*v);
        return stats;
    });
}

namespace {

void FillBand(const TVector& AErrors, double ALevel, int ADegrees, TVector& ABand) {
    const double t = TDistrInv((ALevel + 1) / 2, ADegrees);
    ABand.Resize(AErrors.NrOfElem());
    const double* errors = AErrors.Data().data();
    double* band = ABand.Data().data();
    for (int i = 0; i < AErrors.NrOfElem(); ++i) band[i] = errors[i] * t;
}

} // namespace

void TRegression_PredictionStats::CalcMeanPredictionConfidenceBand(double ALevel, TVector& ABand) const {
    FillBand(MeanPredictionErrors, ALevel, OwningRegression->NrOfObservations - OwningRegression->NrOfVariables, ABand);
}

void TRegression_PredictionStats::CalcSinglePredictionConfidenceBand(double ALevel, TVector& ABand) const {
    FillBand(SinglePredictionErrors, ALevel, OwningRegression->NrOfObservations - OwningRegression->NrOfVariables,
             ABand);
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter table and analysis of variance

std::unique_ptr<TRegression_ParameterTable>
TRegression_ParameterTable::Build(const TRegression& ARegression, const TRegression_ResidualStats& AResiduals) {
    return Guarded([&] {
        auto table = std::make_unique<TRegression_ParameterTable>();
        table->OwningRegression = &ARegression;
        const int p = ARegression.NrOfVariables;
        const int dof = ARegression.NrOfObservations - p;
        for (TVector* v : {&table->StandardErrors, &table->TStatistics, &table->PValues}) v->Resize(p);
        for (int j = 1; j <= p; ++j) {
            table->StandardErrors[j] = Sqrt(AResiduals.CovarMat(j, j));
            // One standard error of 0 makes this division fail and the whole table null.
            table->TStatistics[j] = FDiv(ARegression.Coefficients[j], table->StandardErrors[j]);
            table->PValues[j] = 2 * (1 - TDistr(std::abs(table->TStatistics[j]), dof));
        }
        return table;
    });
}

std::unique_ptr<TRegression_ANOVA> TRegression_ANOVA::Build(const TRegression& ARegression,
                                                            const TRegression_ResidualStats& AResiduals) {
    return Guarded([&] {
        auto anova = std::make_unique<TRegression_ANOVA>();
        anova->OwningRegression = &ARegression;
        const int n = ARegression.NrOfObservations;
        const int p = ARegression.NrOfVariables;
        anova->SumOfSquare_Model = AResiduals.SS_Estim;
        anova->SumOfSquare_Errors = AResiduals.SS_Resid;
        anova->SumOfSquare_Total = AResiduals.SS_total;
        // One of the p coefficients is counted as the constant term. With p = 1 no degrees remain,
        // the division for FMeanSquare_Model fails and the result is null.
        anova->DOF_Model = p - 1;
        anova->DOF_Errors = n - p;
        anova->DOF_Total = n - 1;
        anova->FMeanSquare_Model = FDiv(anova->SumOfSquare_Model, anova->DOF_Model);
        anova->FMeanSquare_Errors = FDiv(anova->SumOfSquare_Errors, anova->DOF_Errors);
        anova->FMeanSquare_Total = FDiv(anova->SumOfSquare_Total, anova->DOF_Total);
        anova->FFStatistic = FDiv(anova->FMeanSquare_Model, anova->FMeanSquare_Errors);
        anova->FPValue = 2 * (1 - FDistr(anova->FFStatistic, anova->DOF_Model, anova->DOF_Errors));
        return anova;
    });
}

// AProbability is the cumulative probability itself: a test at 5 % significance passes 0.95,
// whereas the critical t methods take 0.05 and subtract it, or its half, from 1.
double TRegression_ANOVA::CalcCriticalFValue(double AProbability) const {
    return FDistrInv(AProbability, DOF_Model, DOF_Errors);
}

} // namespace quarvo
