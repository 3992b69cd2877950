// The multiple linear least-squares regression of the time lines: a design matrix (one row per observation, one
// column per variable, a column of ones for a constant term) and a response give the coefficients and the
// predictions; residual statistics with a classified chi-square test, prediction statistics with confidence bands,
// a parameter table and an analysis of variance are built on first request.
//
// Failure: a design whose XᵀX cannot be inverted sets NearSingular and has no coefficients or predictions. A
// statistics object whose build meets a division by zero, an overflow or an invalid operation (n = p, n = 1, a
// constant response, a singular design) is discarded: its accessor answers nullptr (a later access tries again),
// and the statistics that need the residual statistics are not available either. Only CreateCustomRegression with
// a response whose length is not the design's row count raises (EArgumentException).
#pragma once

#include "charts/timelines/QuarvoMatrix.h"

#include <memory>

namespace quarvo {

class TRegression;
class TRegression_ResidualStats;

struct TBinRecord {
    double Left = 0;
    double Right = 0;
    double Center = 0;
};

// The residuals sorted into BinCount classes of equal width and compared with the counts a normal distribution of
// the residuals' mean and standard deviation expects.
class TRegression_ClassifiedChiSquareStats {
public:
    int BinCount = 0;
    double BinWidth = 0;
    TIntVector ErrorBins;
    TVector DistriBins;
    double BinsMin = 0;
    double BinsMax = 0;
    double ChiSquare = 0;
    const TRegression_ResidualStats* OwningResidualStats = nullptr;

    // Bin AIndex from 1.
    TBinRecord GetBinRecord(int AIndex) const;
    // χ²⁻¹(1 − α) with one degree of freedom less than the regression's observations.
    double CalcCriticalChiSquare(double ASignificance) const;
};

class TRegression_ResidualStats {
public:
    const TRegression* OwningRegression = nullptr;
    TVector Residuals;
    TMatrix CovarMat;
    double Mean = 0;
    double Variance = 0;
    double StdDev = 0;
    double Min = 0;
    double Max = 0;
    double SS_Err = 0;
    double EstimatedVariance = 0;
    double SS_total = 0;
    double SS_Resid = 0;
    double SS_Estim = 0;
    double R_Squared = 0;
    double Corrected_R_Squared = 0;
    int NrOfVariables = 0;

    // nullptr when the statistics cannot be computed.
    static std::unique_ptr<TRegression_ResidualStats> Build(const TRegression& ARegression);

    double CalcCriticalTOneSided(double ASignificance) const;
    double CalcCriticalTTwoSided(double ASignificance) const;
    double CalcTTestValue(double AAssumedMean) const;
    // Whether the residuals' mean differs significantly from 0 (two-sided).
    bool TestMeanZero(double ASignificance) const;
    // nullptr for no bins or when the bins cannot be filled (all residuals alike).
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> CreateChiSquareStats(int ABinCount) const;
};

class TRegression_PredictionStats {
public:
    TVector MeanPredictionVariances;
    TVector MeanPredictionErrors;
    TVector SinglePredictionVariances;
    TVector SinglePredictionErrors;
    const TRegression* OwningRegression = nullptr;

    static std::unique_ptr<TRegression_PredictionStats> Build(const TRegression& ARegression,
                                                              const TRegression_ResidualStats& AResiduals);
    // ABand gets the n half-widths of the band at the confidence level (such as 0.95).
    void CalcMeanPredictionConfidenceBand(double ALevel, TVector& ABand) const;
    void CalcSinglePredictionConfidenceBand(double ALevel, TVector& ABand) const;
};

class TRegression_ParameterTable {
public:
    TVector StandardErrors;
    TVector TStatistics;
    TVector PValues;
    const TRegression* OwningRegression = nullptr;

    static std::unique_ptr<TRegression_ParameterTable> Build(const TRegression& ARegression,
                                                             const TRegression_ResidualStats& AResiduals);
};

class TRegression_ANOVA {
public:
    int DOF_Model = 0;
    int DOF_Errors = 0;
    int DOF_Total = 0;
    double SumOfSquare_Model = 0;
    double SumOfSquare_Errors = 0;
    double SumOfSquare_Total = 0;
    const TRegression* OwningRegression = nullptr;

    static std::unique_ptr<TRegression_ANOVA> Build(const TRegression& ARegression,
                                                    const TRegression_ResidualStats& AResiduals);
    double MeanSquare_Model() const { return FMeanSquare_Model; }
    double MeanSquare_Errors() const { return FMeanSquare_Errors; }
    double MeanSquare_Total() const { return FMeanSquare_Total; }
    double FStatistic() const { return FFStatistic; }
    // Twice the upper tail of F; above 1 for small F values.
    double PValue() const { return FPValue; }
    // F⁻¹(P) for the probability as given (such as 0.95).
    double CalcCriticalFValue(double AProbability) const;

private:
    double FMeanSquare_Model = 0;
    double FMeanSquare_Errors = 0;
    double FMeanSquare_Total = 0;
    double FFStatistic = 0;
    double FPValue = 0;
};

class TRegression {
public:
    // Solves the regression. ADesignMatrix is borrowed: it must outlive the regression and its statistics.
    static std::unique_ptr<TRegression> CreateCustomRegression(const TMatrix& ADesignMatrix, const TVector& AResponse,
                                                               bool AConstantTerm);
    ~TRegression();

    const TMatrix* DesignMatrix = nullptr;
    TVector Response;
    bool ConstantTerm = false;
    int NrOfObservations = 0;
    int NrOfVariables = 0;
    TMatrix SysTTimesSysInv;
    TVector Coefficients;
    TVector Prediction;
    bool NearSingular = false;

    int NrOfFreeVariables() const { return ConstantTerm ? NrOfVariables - 1 : NrOfVariables; }

    TRegression_ResidualStats* ResidualStatistic();
    TRegression_PredictionStats* PredictionStatistic();
    TRegression_ParameterTable* ParameterTable();
    TRegression_ANOVA* AnovaTable();
    bool ResidualStatisticAvail() { return ResidualStatistic() != nullptr; }

private:
    TRegression() = default;
    std::unique_ptr<TRegression_ResidualStats> FResidualStatistic;
    std::unique_ptr<TRegression_PredictionStats> FPredictionStatistic;
    std::unique_ptr<TRegression_ParameterTable> FParameterTable;
    std::unique_ptr<TRegression_ANOVA> FAnovaTable;
};

} // namespace quarvo
