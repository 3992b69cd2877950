// Summary statistics of value series: count, extremes, sum, mean, median, sample deviation, variance and variation
// coefficient in one result object; on request characteristic values for six one-sided confidence levels, a second
// set of results after removing outliers, and a weighted average over the positions of the values. Also the small
// array helpers of the table statistics.
//
// Divisions raise as FDiv does: EZeroDivide for a division by zero, EInvalidOp for 0 / 0 (the sample variance of a
// single value). CalcSummaryStatistics catches every error inside its guarded steps and records it in HasException.
// NaN marks a missing value: the median skips it, the other results take it in as IEEE arithmetic does.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/DateTime.h"
#include "platform/EnumSet.h"

#include <QString>
#include <array>
#include <vector>

namespace quarvo {

// A value series; its length is the number of values.
using TQD_ValueArray = std::vector<double>;

// What the table statistics compute.
enum class TStatisticMethod : quint8 { tsm_Mean, tsm_Sum, tsm_Diff, tsm_Min, tsm_Max, tsm_Stack, tsm_Median };
QUARVO_ENUM_RANGE(TStatisticMethod, tsm_Mean, tsm_Median)
using TStatisticMethods = EnumSet<TStatisticMethod>;
static_assert(TStatisticMethods::ByteSize == 1);

enum class TSummaryStatisticOption : quint8 {
    tsumsto_alphastatistic,         // characteristic values for the six confidence levels
    tsumsto_confidence_gost,        // the ResConf_ results after removing outliers
    tsumsto_WeightedAvarage,        // the weighted average over WeightedAvarageX
    tsumsto_NormiereWeightedAvarage // the positions scaled to 0..1 first
};
QUARVO_ENUM_RANGE(TSummaryStatisticOption, tsumsto_alphastatistic, tsumsto_NormiereWeightedAvarage)
using TSummaryStatisticOptions = EnumSet<TSummaryStatisticOption>;
static_assert(TSummaryStatisticOptions::ByteSize == 1);

// The one-sided confidence levels 0.85, 0.90, 0.95, 0.975, 0.98 and 0.99.
enum class TAlphaTypes : quint8 { talpha85, talpha90, talpha95, talpha975, talpha98, talpha99 };
QUARVO_ENUM_RANGE(TAlphaTypes, talpha85, talpha99)
// One value per confidence level, indexed by the ordinal of TAlphaTypes.
using TAlphaResults = std::array<double, 6>;

class TSummaryStatisticResults : public TObject {
public:
    // Empty options, then ResetValues.
    TSummaryStatisticResults();

    // HasException false and every result 0 (the alpha arrays too), WeightedAvarageX emptied, FirstValueDate
    // 9999-01-01 and LastValueDate 1000-01-01. StatisticOptions and RemovedConfidenceValues stay as they are.
    void ResetValues();
    // The plain result named by the keyword (without regard to case), written by FloatToStrGeneralPoint: "MIN",
    // "MAX", "SUM", "COUNT", "MEAN", "STDDEV", "VARIANCE", "VARIANCECOEFF". Any other keyword (also "MEDIAN") gives
    // an empty text.
    QString GetCalculatedValue(const QString& Keyword) const;

    TSummaryStatisticOptions StatisticOptions;
    bool HasException = false;

    int Res_Count = 0;
    double Res_Min = 0;
    double Res_Max = 0;
    double Res_Sum = 0;
    double Res_Mean = 0;
    double Res_Median = 0;
    double Res_StdDev = 0;
    double Res_Variance = 0;
    double Res_VarianceCoefficient = 0;

    // Results of a normalised series, filled by callers.
    double NRes_Min = 0;
    double NRes_Max = 0;
    double NRes_Sum = 0;
    double NRes_Mean = 0;
    double NRes_Median = 0;
    double NRes_StdDev = 0;
    double NRes_Variance = 0;
    double NRes_VarianceCoefficient = 0;

    // rho, gamma and characteristic value per confidence level.
    TAlphaResults Res_PAlpha{};
    TAlphaResults Res_Yg{};
    TAlphaResults Res_GroundX{};

    // The results of the values kept after removing outliers.
    int ResConf_Count = 0;
    double ResConf_Min = 0;
    double ResConf_Max = 0;
    double ResConf_Sum = 0;
    double ResConf_Mean = 0;
    double ResConf_Median = 0;
    double ResConf_StdDev = 0;
    double ResConf_Variance = 0;
    double ResConf_VarianceCoefficient = 0;
    TAlphaResults ResConf_PAlpha{};
    TAlphaResults ResConf_Yg{};
    TAlphaResults ResConf_GroundX{};
    // 0-based indexes of the removed values, appended by every confidence calculation; never emptied by
    // ResetValues.
    std::vector<int> RemovedConfidenceValues;

    // The position of each value (depth or time), filled by the caller before the calculation.
    TQD_ValueArray WeightedAvarageX;
    double Res_WeightedAvarage = 0;
    // Filled by callers.
    double NRes_WeightedAvarage = 0;
    double SerieMinX = 0;
    double SerieMaxX = 0;
    double NSerieMinX = 0;
    double NSerieMaxX = 0;
    TDateTime FirstValueDate = 0;
    TDateTime LastValueDate = 0;
    TDateTime MinValueDate = 0;
    TDateTime MaxValueDate = 0;
    double FirstValue = 0;
    double LastValue = 0;
};

// Fills R from the values (nothing changes for an empty array): count, minimum, maximum and sum; then, guarded,
// mean, sample deviation (0 for one value), median, and from two values on variance, variation coefficient (when
// the mean is not 0) and, with tsumsto_alphastatistic, the alpha results. An error there sets HasException and ends
// the calculation. Then the weighted average and the confidence results when their options are set. Fields that a
// step does not reach keep their values: reset R before each series.
void CalcSummaryStatistics(const TQD_ValueArray& Values, TSummaryStatisticResults& R);
// For each level: rho = t_alpha * V / sqrt(n), gamma = 1 / (1 + rho), characteristic value Mean / gamma. t_alpha
// comes from Student's table by n - 1. Raises EZeroDivide/EInvalidOp where a division fails.
void CalcAlphaStatistics(int n, double Mean, double V, TAlphaResults& PAlpha, TAlphaResults& Yg,
                         TAlphaResults& GroundX);
// The ResConf_ results of the first n values: below three values a copy of the plain results; otherwise every value
// farther than v * Res_StdDev from Res_Mean is removed (its index appended to RemovedConfidenceValues) and the
// kept values are summarised, always with alpha results. One kept value makes the variance a division by zero:
// HasException. Raises EArgumentOutOfRangeException when Values holds fewer than n values.
void CalcConfidenceStatistics(TSummaryStatisticResults& R, int n, const TQD_ValueArray& Values);
// Res_WeightedAvarage of the first n values over WeightedAvarageX (scaled to 0..1 first with
// tsumsto_NormiereWeightedAvarage); an error sets HasException.
void CalcWeightedAverage(TSummaryStatisticResults& R, int n, const TQD_ValueArray& Values);
// The trapezoid-weighted average of y over the positions x (n values): y[0] for one value, the mean of y for two or
// when the first and the last position are equal, the value itself when all y are equal, else the area under the
// polygon divided by x[n-1] - x[0]; 0 for n <= 0. The means and extremes of y are taken over the whole array.
// Raises EArgumentOutOfRangeException when y or the needed positions are too short.
double WeightedAverage(const TQD_ValueArray& y, const TQD_ValueArray& x, int n);
// When n > 1 and the smallest and largest value of the whole array differ: the first n values become
// (v - smallest) / (largest - smallest). EArgumentOutOfRangeException when the array holds fewer than n values.
void NormaliseValues(TQD_ValueArray& Values, int n);
// The median of the non-NaN values (repetitions count); 0 when there is none.
double MedianOfValues(const TQD_ValueArray& Values);
// The smallest / largest value and the index of its first occurrence. EArgumentOutOfRangeException for an empty
// array.
double MinValueIndex(const TQD_ValueArray& Values, int& Index);
double MaxValueIndex(const TQD_ValueArray& Values, int& Index);
// The number of elements equal to Value by CompareFloatNaN with the default tolerance (NaN counts NaN elements).
int CountValue(const TQD_ValueArray& Values, double Value);
// Sorts elements 0..h ascending in place (NaN first); nothing for h < 0. EArgumentOutOfRangeException when h is not
// an index of the array.
void SortValues(TQD_ValueArray& Values, int h);
// Sorts elements 0..h, then returns element h/2 for an even h, else the mean of elements h/2 and h/2 + 1; the array
// stays sorted. EArgumentOutOfRangeException when those elements do not exist.
double SortedMedian(TQD_ValueArray& Values, int h);

} // namespace quarvo
