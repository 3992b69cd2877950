#include "charts/timelines/Ext_Regression.h"

#include "charts/timelines/QuarvoDistributions.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <cmath>

namespace quarvo {

namespace {

// A sum with Kahan's compensation: the running correction is subtracted from each next addend.
class TKahanSum {
public:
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

double CompensatedMean(const TVector& AValues) {
    const int n = AValues.NrOfElem();
    TKahanSum sum;
    for (int i = 1; i <= n; ++i) sum.Add(FDiv(AValues[i], n));
    return CheckFinite(sum.Sum());
}

double Sqrt(double AValue) {
    return CheckFinite(std::sqrt(AValue));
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
    regression->DesignMatrix = &ADesignMatrix;
    regression->NrOfObservations = ADesignMatrix.NrOfRows();
    regression->NrOfVariables = ADesignMatrix.NrOfColumns();
    regression->ConstantTerm = AConstantTerm;
    const TMatrix normal = ADesignMatrix.TransposeTimesSelf();
    TMatrix inverse;
    if (!normal.Inverse(inverse)) {
        regression->NearSingular = true;
        return regression;
    }
    regression->Response = AResponse;
    regression->SysTTimesSysInv = inverse;
    const TMatrix weights = ADesignMatrix.Multiply(inverse.Transposed()); // X(A⁻¹)ᵀ, n × p
    regression->Coefficients = weights.Transposed().Multiply(AResponse);
    regression->Prediction = ADesignMatrix.Multiply(regression->Coefficients);
    return regression;
}

TRegression::~TRegression() = default;

TRegression_ResidualStats* TRegression::ResidualStatistic() {
    if (!FResidualStatistic) FResidualStatistic = TRegression_ResidualStats::Build(*this);
    return FResidualStatistic.get();
}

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
        stats->Residuals = y.Subtract(yHat);
        const TVector& e = stats->Residuals;
        stats->Mean = CompensatedMean(e);
        TKahanSum variance;
        for (int i = 1; i <= n; ++i) variance.Add(FDiv((e[i] - stats->Mean) * (e[i] - stats->Mean), n - 1));
        stats->Variance = CheckFinite(variance.Sum());
        stats->StdDev = Sqrt(stats->Variance);
        stats->Min = CheckFinite(e.MinValue());
        stats->Max = CheckFinite(e.MaxValue());

        stats->SS_Err = CheckFinite(e.DotProduct(e));
        stats->EstimatedVariance = FDiv(stats->SS_Err, n - p);
        stats->CovarMat = ARegression.SysTTimesSysInv.MultiplyScalar(stats->EstimatedVariance);

        const double yMean = CompensatedMean(y);
        TKahanSum total, resid, estim;
        for (int i = 1; i <= n; ++i) {
            total.Add((y[i] - yMean) * (y[i] - yMean));
            resid.Add((y[i] - yHat[i]) * (y[i] - yHat[i]));
            estim.Add((yHat[i] - yMean) * (yHat[i] - yMean));
        }
        stats->SS_total = CheckFinite(total.Sum());
        stats->SS_Resid = CheckFinite(resid.Sum());
        stats->SS_Estim = CheckFinite(estim.Sum());
        stats->R_Squared = 1 - FDiv(stats->SS_Resid, stats->SS_total);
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

double TRegression_ResidualStats::CalcTTestValue(double AAssumedMean) const {
    return std::sqrt(double(Residuals.NrOfElem())) * (Mean - AAssumedMean) / StdDev;
}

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
        chi->BinsMin = Min * 1.001;
        chi->BinsMax = Max * 1.001;
        chi->BinWidth = FDiv(chi->BinsMax - chi->BinsMin, ABinCount);
        const int n = Residuals.NrOfElem();
        const auto phi = [&](int j) { return NormalDistr(FDiv(chi->BinsMin + j * chi->BinWidth - Mean, StdDev)); };
        chi->DistriBins.Resize(ABinCount);
        if (ABinCount == 1) {
            chi->DistriBins[1] = n * (1 - phi(0));
        } else {
            chi->DistriBins[1] = n * phi(1);
            for (int k = 2; k < ABinCount; ++k) chi->DistriBins[k] = n * (phi(k) - phi(k - 1));
            chi->DistriBins[ABinCount] = n * (1 - phi(ABinCount - 1));
        }
        chi->ErrorBins.Resize(ABinCount);
        for (int i = 1; i <= n; ++i) {
            const double position = std::trunc(FDiv(Residuals[i] - chi->BinsMin, chi->BinWidth)) + 1;
            const int bin = position < 1 ? 1 : position > ABinCount ? ABinCount : int(position);
            ++chi->ErrorBins[bin];
        }
        TKahanSum chiSquare;
        for (int k = 1; k <= ABinCount; ++k) {
            const double expected = chi->DistriBins[k];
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
        for (TVector* v : {&stats->MeanPredictionVariances, &stats->MeanPredictionErrors,
                           &stats->SinglePredictionVariances, &stats->SinglePredictionErrors})
            v->Resize(n);
        const TMatrix& x = *ARegression.DesignMatrix;
        for (int i = 1; i <= n; ++i) {
            const TVector row = x.CopyRow(i);
            const double variance = CheckFinite(row.DotProduct(AResiduals.CovarMat.Multiply(row)));
            stats->MeanPredictionVariances[i] = variance;
            stats->MeanPredictionErrors[i] = Sqrt(variance);
            stats->SinglePredictionVariances[i] = CheckFinite(variance + AResiduals.EstimatedVariance);
            stats->SinglePredictionErrors[i] = Sqrt(stats->SinglePredictionVariances[i]);
        }
        return stats;
    });
}

namespace {

void FillBand(const TVector& AErrors, double ALevel, int ADegrees, TVector& ABand) {
    const double t = TDistrInv((ALevel + 1) / 2, ADegrees);
    ABand.Resize(AErrors.NrOfElem());
    for (int i = 1; i <= AErrors.NrOfElem(); ++i) ABand[i] = AErrors[i] * t;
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

double TRegression_ANOVA::CalcCriticalFValue(double AProbability) const {
    return FDistrInv(AProbability, DOF_Model, DOF_Errors);
}

} // namespace quarvo
