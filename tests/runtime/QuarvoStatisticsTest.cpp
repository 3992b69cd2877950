#include "runtime/QuarvoStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/DateTime.h"
#include "platform/Exceptions.h"

using namespace quarvo;
using enum TSummaryStatisticOption;

namespace {

TSummaryStatisticOptions Options(std::initializer_list<TSummaryStatisticOption> Items) {
    return TSummaryStatisticOptions(Items);
}

} // namespace

TEST(QuarvoStatisticsTest, PlainResultsOfFourValues) {
    TSummaryStatisticResults r;
    CalcSummaryStatistics({1, 2, 3, 4}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 4);
    EXPECT_EQ(r.Res_Min, 1);
    EXPECT_EQ(r.Res_Max, 4);
    EXPECT_EQ(r.Res_Sum, 10);
    EXPECT_EQ(r.Res_Mean, 2.5);
    EXPECT_EQ(r.Res_Median, 2.5);
    EXPECT_NEAR(r.Res_StdDev, std::sqrt(5.0 / 3), 1e-12); // sample deviation: divisor n - 1
    EXPECT_NEAR(r.Res_Variance, 5.0 / 3, 1e-12);
    EXPECT_NEAR(r.Res_VarianceCoefficient, 0.516398, 1e-6);
    // No option: nothing beyond the plain results.
    EXPECT_EQ(r.Res_PAlpha[0], 0);
    EXPECT_EQ(r.ResConf_Count, 0);
}

TEST(QuarvoStatisticsTest, SingleAndEmptySeries) {
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_alphastatistic});
    CalcSummaryStatistics({7}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_Count, 1);
    EXPECT_EQ(r.Res_Mean, 7);
    EXPECT_EQ(r.Res_Median, 7);
    EXPECT_EQ(r.Res_StdDev, 0);
    EXPECT_EQ(r.Res_Variance, 0);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    for (double a : r.Res_PAlpha) EXPECT_EQ(a, 0); // no alpha values from one value, even with the option

    // An empty series changes nothing.
    CalcSummaryStatistics({}, r);
    EXPECT_EQ(r.Res_Count, 1);
    EXPECT_EQ(r.Res_Mean, 7);
}

TEST(QuarvoStatisticsTest, ZeroMeanLeavesNoVariationCoefficient) {
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_alphastatistic});
    CalcSummaryStatistics({-1, 1}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.Res_VarianceCoefficient, 0);
    EXPECT_EQ(r.Res_GroundX[0], 0); // mean 0 / gamma 1
    EXPECT_EQ(r.Res_Yg[0], 1);
}

TEST(QuarvoStatisticsTest, AlphaStatisticsChooseTheRowByCountMinusOne) {
    // n = 4 (K = 3): row 3; t(0.95) = 2.35. rho = t V / sqrt(n), gamma = 1 / (1 + rho), mean / gamma.
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_alphastatistic});
    CalcSummaryStatistics({1, 2, 3, 4}, r);
    const double v = r.Res_VarianceCoefficient;
    const int i95 = int(TAlphaTypes::talpha95);
    EXPECT_DOUBLE_EQ(r.Res_PAlpha[i95], 2.35 * v / 2);
    EXPECT_DOUBLE_EQ(r.Res_Yg[i95], 1 / (1 + 2.35 * v / 2));
    EXPECT_DOUBLE_EQ(r.Res_GroundX[i95], 2.5 / r.Res_Yg[i95]);

    // Rows between the table's entries: K 21 to 24 use row 20, 25 to 29 row 25, 59 row 40, 200 row 60.
    const struct {
        int n;
        double t99;
    } rows[] = {{2, 4.54},  {5, 3.75},  {21, 2.53}, {25, 2.53}, {26, 2.49},
                {30, 2.49}, {31, 2.46}, {60, 2.42}, {61, 2.39}, {201, 2.39}};
    for (const auto& row : rows) {
        TAlphaResults p{}, y{}, g{};
        CalcAlphaStatistics(row.n, 1, 1, p, y, g);
        EXPECT_DOUBLE_EQ(p[int(TAlphaTypes::talpha99)], row.t99 / std::sqrt(double(row.n))) << row.n;
    }

    // A negative variation coefficient of the right size makes gamma a division by zero.
    TAlphaResults p{}, y{}, g{};
    EXPECT_THROW(CalcAlphaStatistics(4, 1, -2 / 2.35, p, y, g), EZeroDivide);
}

TEST(QuarvoStatisticsTest, ConfidenceRemovesOutliersByCriterionV) {
    // n = 6, v = 2.07: |16.667 - 50| = 33.3 <= 2.07 * 16.33, so nothing is removed.
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_confidence_gost});
    CalcSummaryStatistics({10, 10, 10, 10, 10, 50}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_TRUE(r.RemovedConfidenceValues.empty());
    EXPECT_EQ(r.ResConf_Count, 6);
    EXPECT_DOUBLE_EQ(r.ResConf_Mean, r.Res_Mean);

    // One more 10 (n = 7, v = 2.18): the 50 goes, and the kept values are summarised with alpha results.
    r.ResetValues();
    CalcSummaryStatistics({10, 10, 10, 10, 10, 10, 50}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<int>{6});
    EXPECT_EQ(r.ResConf_Count, 6);
    EXPECT_EQ(r.ResConf_Max, 10);
    EXPECT_EQ(r.ResConf_Sum, 60);
    EXPECT_EQ(r.ResConf_Mean, 10);
    EXPECT_EQ(r.ResConf_Median, 10);
    EXPECT_EQ(r.ResConf_StdDev, 0);
    EXPECT_EQ(r.ResConf_VarianceCoefficient, 0);
    EXPECT_EQ(r.ResConf_GroundX[0], 10); // alpha results whatever option bit 0 says
    EXPECT_EQ(r.Res_PAlpha[0], 0);

    // ResetValues keeps the removed indexes; every confidence run appends to them.
    CalcSummaryStatistics({10, 10, 10, 10, 10, 10, 50}, r);
    EXPECT_EQ(r.RemovedConfidenceValues, (std::vector<int>{6, 6}));
}

TEST(QuarvoStatisticsTest, ConfidenceBelowThreeValuesCopiesThePlainResults) {
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_confidence_gost, tsumsto_alphastatistic});
    CalcSummaryStatistics({2, 6}, r);
    EXPECT_EQ(r.ResConf_Count, 2);
    EXPECT_EQ(r.ResConf_Mean, 4);
    EXPECT_EQ(r.ResConf_StdDev, r.Res_StdDev);
    EXPECT_EQ(r.ResConf_Variance, r.Res_Variance);
    EXPECT_EQ(r.ResConf_GroundX, r.Res_GroundX);
    EXPECT_NE(r.ResConf_GroundX[0], 0);
}

TEST(QuarvoStatisticsTest, ConfidenceRunKeepingOneValueSetsHasException) {
    // Mean 5 and deviation 0 (as a caller set them): every value other than 5 is removed, and the variance of the
    // one kept value divides by zero. Fields written before the error keep their values.
    TSummaryStatisticResults r;
    r.Res_Mean = 5;
    CalcConfidenceStatistics(r, 3, {1, 5, 9});
    EXPECT_TRUE(r.HasException);
    EXPECT_EQ(r.RemovedConfidenceValues, (std::vector<int>{0, 2}));
    EXPECT_EQ(r.ResConf_Count, 1);
    EXPECT_EQ(r.ResConf_Sum, 5);
    EXPECT_EQ(r.ResConf_Mean, 5);
    EXPECT_EQ(r.ResConf_Median, 5);
    EXPECT_EQ(r.ResConf_Variance, 0);
    EXPECT_EQ(r.ResConf_PAlpha[0], 0); // the step ended before the alpha results

    // Fewer values than n is refused.
    EXPECT_THROW(CalcConfidenceStatistics(r, 4, {1, 2, 3}), EArgumentOutOfRangeException);
}

TEST(QuarvoStatisticsTest, WeightedAverage) {
    EXPECT_EQ(WeightedAverage({1, 3}, {0, 0}, 2), 2);
    EXPECT_EQ(WeightedAverage({1, 1, 4}, {0, 1, 3}, 3), 2); // (1 * 1 + 2.5 * 2) / 3
    EXPECT_EQ(WeightedAverage({1, 2, 6}, {5, 0, 5}, 3), 3); // first and last position equal: the mean
    EXPECT_EQ(WeightedAverage({4, 4, 4}, {0, 1, 3}, 3), 4);
    EXPECT_EQ(WeightedAverage({9}, {}, 1), 9);
    EXPECT_EQ(WeightedAverage({}, {}, 0), 0);
    EXPECT_THROW(WeightedAverage({1, 2, 3}, {0, 1}, 3), EArgumentOutOfRangeException);

    // In the summary: positions scaled to 0..1 first with the normalising option.
    TSummaryStatisticResults r;
    r.StatisticOptions = Options({tsumsto_WeightedAvarage, tsumsto_NormiereWeightedAvarage});
    r.WeightedAvarageX = {10, 11, 13};
    CalcSummaryStatistics({1, 1, 4}, r);
    EXPECT_FALSE(r.HasException);
    EXPECT_DOUBLE_EQ(r.Res_WeightedAvarage, 2);
    EXPECT_DOUBLE_EQ(r.WeightedAvarageX[1], 1.0 / 3);

    // Missing positions are an error of the guarded step.
    r.ResetValues();
    CalcSummaryStatistics({1, 1, 4}, r);
    EXPECT_TRUE(r.HasException);
    EXPECT_EQ(r.Res_Count, 3);
}

TEST(QuarvoStatisticsTest, ResetValuesAndKeywords) {
    TSummaryStatisticResults r;
    EXPECT_EQ(r.FirstValueDate, EncodeDate(9999, 1, 1));
    EXPECT_EQ(r.LastValueDate, EncodeDate(1000, 1, 1));
    EXPECT_TRUE(r.StatisticOptions.IsEmpty());

    r.StatisticOptions = Options({tsumsto_confidence_gost});
    r.RemovedConfidenceValues = {3};
    r.HasException = true;
    r.WeightedAvarageX = {1, 2};
    r.ResConf_GroundX[5] = 8;
    r.FirstValue = 3;
    r.ResetValues();
    EXPECT_FALSE(r.HasException);
    EXPECT_TRUE(r.WeightedAvarageX.empty());
    EXPECT_EQ(r.ResConf_GroundX[5], 0);
    EXPECT_EQ(r.FirstValue, 0);
    EXPECT_TRUE(r.StatisticOptions.Contains(tsumsto_confidence_gost));
    EXPECT_EQ(r.RemovedConfidenceValues, std::vector<int>{3});

    CalcSummaryStatistics({1, 2, 3, 4}, r);
    EXPECT_EQ(r.GetCalculatedValue("mean"), "2.5");
    EXPECT_EQ(r.GetCalculatedValue("Count"), "4");
    EXPECT_EQ(r.GetCalculatedValue("SUM"), "10");
    EXPECT_EQ(r.GetCalculatedValue("VarianceCoeff"), "0.516397779494");
    EXPECT_EQ(r.GetCalculatedValue("MEDIAN"), "");
    EXPECT_EQ(r.GetCalculatedValue(""), "");
}

TEST(QuarvoStatisticsTest, ArrayHelpers) {
    const double nan = std::nan("");
    TQD_ValueArray a{5, 1, 3};
    EXPECT_EQ(SortedMedian(a, 2), 3);
    EXPECT_EQ(a, (TQD_ValueArray{1, 3, 5}));
    TQD_ValueArray b{4, 3, 2, 1, 0};
    EXPECT_EQ(SortedMedian(b, 3), 2.5); // elements 0..3 only
    EXPECT_EQ(b, (TQD_ValueArray{1, 2, 3, 4, 0}));
    EXPECT_THROW(SortedMedian(b, 5), EArgumentOutOfRangeException);

    TQD_ValueArray c{2, nan, 1};
    SortValues(c, 2);
    EXPECT_TRUE(std::isnan(c[0]));
    EXPECT_EQ(c[1], 1);

    EXPECT_EQ(MedianOfValues({nan, 4, 1, 4}), 4); // NaN ignored, repetitions count
    EXPECT_EQ(MedianOfValues({nan}), 0);

    int index = -1;
    EXPECT_EQ(MinValueIndex({3, 1, 1, 5}, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(MaxValueIndex({5, 1, 5}, index), 5);
    EXPECT_EQ(index, 0);
    EXPECT_THROW(MinValueIndex({}, index), EArgumentOutOfRangeException);

    EXPECT_EQ(CountValue({1, 1 + 1e-13, 2, nan}, 1), 2);
    EXPECT_EQ(CountValue({nan, 1, nan}, nan), 2);

    TQD_ValueArray n{2, 4, 6, 0}; // extremes over the whole array, only the first n values change
    NormaliseValues(n, 2);
    EXPECT_EQ(n, (TQD_ValueArray{1.0 / 3, 2.0 / 3, 6, 0}));
    TQD_ValueArray flat{5, 5};
    NormaliseValues(flat, 2);
    EXPECT_EQ(flat, (TQD_ValueArray{5, 5}));
}
