// The regression engine against reference values that statsmodels and scipy computed (reference/regression.py, run
// by ctest before this program), and the cases the reference does not reach: the classification of residuals into
// bins, the critical values, designs too small for statistics, and the matrix layer's failures.
#include "charts/timelines/Ext_Regression.h"
#include "charts/timelines/QuarvoDistributions.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace quarvo::test {
namespace {

// A file that cannot be opened or parsed gives an empty object instead of an error, so callers
// must check that they got cases. A loop over the missing array would otherwise pass without
// testing anything.
QJsonObject ReferenceValues() {
    QFile file(QStringLiteral(QUARVO_REGRESSION_REFERENCE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// |actual - expected| within ARelative of the expected value's size (at least 1, for values near 0).
::testing::AssertionResult Near(double AActual, double AExpected, double ARelative) {
    // An expected value of 250 at 1e-8 allows a difference of 2.5e-6. One of 0.001 allows 1e-8, so
    // values below 1 are compared by absolute difference. A NaN on either side makes the
    // comparison below false and counts as a failure.
    const double tolerance = ARelative * std::max(1.0, std::abs(AExpected));
    if (std::abs(AActual - AExpected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << AActual << " is not " << AExpected << " within " << tolerance;
}

// TVector counts from 1 and the JSON array from 0, hence the shifted index. The size check guards
// the element access, but its ASSERT leaves only this helper: the calling test goes on with its
// next check. A name missing from the reference reads as an empty array and fails here unless the
// vector is empty too.
void ExpectVector(const TVector& AActual, const QJsonValue& AExpected, double ARelative, const char* AName) {
    const QJsonArray expected = AExpected.toArray();
    ASSERT_EQ(AActual.NrOfElem(), expected.size()) << AName;
    for (int i = 1; i <= AActual.NrOfElem(); ++i)
        EXPECT_TRUE(Near(AActual[i], expected[i - 1].toDouble(), ARelative)) << AName << "[" << i << "]";
}

TEST(RegressionTest, AgreesWithTheReferenceOnEveryDesign) {
    const QJsonObject reference = ReferenceValues();
    const QJsonArray cases = reference.value("cases").toArray();
    ASSERT_EQ(cases.size(), 40) << "run tests/charts/reference/regression.py (ctest does)";
    const double level = reference.value("level").toDouble();
    const double significance = reference.value("significance").toDouble();
    const int bins = reference.value("bins").toInt();
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        const int n = c.value("n").toInt(), p = c.value("p").toInt();
        SCOPED_TRACE(QStringLiteral("n %1, p %2").arg(n).arg(p).toStdString());
        TMatrix x(n, p);
        const QJsonArray xs = c.value("x").toArray();
        // The reference holds the design as one flat list, row after row. With p = 3, x(2, 1)
        // comes from index (2 - 1) * 3 + 0 = 3.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= p; ++j) x(i, j) = xs[(i - 1) * p + (j - 1)].toDouble();
        TVector y(n);
        for (int i = 1; i <= n; ++i) y[i] = c.value("y").toArray()[i - 1].toDouble();
        // The flag adds no column: a constant is already one of the p columns of x. It only lowers
        // the number of free variables to p - 1.
        auto regression = TRegression::CreateCustomRegression(x, y, c.value("constant").toBool());
        const QJsonObject e = c.value("expected").toObject();
        // A null expectation marks a design whose columns are dependent. The regression reports
        // that by its flag, empty vectors and absent statistics, not by an exception. The case has
        // to end here, because e is then an empty object and the pointers used further down would
        // be null.
        if (c.value("expected").isNull()) {
            EXPECT_TRUE(regression->NearSingular);
            EXPECT_EQ(regression->Coefficients.NrOfElem(), 0);
            EXPECT_EQ(regression->Prediction.NrOfElem(), 0);
            EXPECT_FALSE(regression->ResidualStatisticAvail());
            EXPECT_EQ(regression->AnovaTable(), nullptr);
            continue;
        }
        ASSERT_FALSE(regression->NearSingular);
        EXPECT_EQ(regression->NrOfFreeVariables(), c.value("constant").toBool() ? p - 1 : p);
        // Coefficients, predictions and the R squared values are held to 1e-10, the quantities
        // derived from the residual variance to 1e-8.
        ExpectVector(regression->Coefficients, e.value("coefficients"), 1e-10, "coefficients");
        ExpectVector(regression->Prediction, e.value("prediction"), 1e-10, "prediction");

        TRegression_ResidualStats* residuals = regression->ResidualStatistic();
        ASSERT_NE(residuals, nullptr);
        EXPECT_TRUE(Near(residuals->R_Squared, e.value("r_squared").toDouble(), 1e-10));
        EXPECT_TRUE(Near(residuals->Corrected_R_Squared, e.value("corrected_r_squared").toDouble(), 1e-10));
        EXPECT_TRUE(Near(residuals->EstimatedVariance, e.value("estimated_variance").toDouble(), 1e-8));
        EXPECT_TRUE(Near(residuals->StdDev, e.value("residual_stddev").toDouble(), 1e-8));
        EXPECT_TRUE(Near(residuals->Mean, e.value("residual_mean").toDouble(), 1e-8));
        EXPECT_TRUE(
            Near(residuals->CalcCriticalTOneSided(significance), e.value("critical_t_one_sided").toDouble(), 1e-8));
        EXPECT_TRUE(
            Near(residuals->CalcCriticalTTwoSided(significance), e.value("critical_t_two_sided").toDouble(), 1e-8));

        TRegression_ParameterTable* parameters = regression->ParameterTable();
        ASSERT_NE(parameters, nullptr);
        ExpectVector(parameters->StandardErrors, e.value("standard_errors"), 1e-8, "standard errors");
        ExpectVector(parameters->TStatistics, e.value("t_statistics"), 1e-8, "t");
        ExpectVector(parameters->PValues, e.value("p_values"), 1e-8, "p");

        TRegression_PredictionStats* prediction = regression->PredictionStatistic();
        ASSERT_NE(prediction, nullptr);
        // One vector serves both bands, so the second call has to replace what the first one left.
        // Appended values would fail the size check in ExpectVector.
        TVector band;
        prediction->CalcMeanPredictionConfidenceBand(level, band);
        ExpectVector(band, e.value("mean_band"), 1e-8, "mean band");
        prediction->CalcSinglePredictionConfidenceBand(level, band);
        ExpectVector(band, e.value("single_band"), 1e-8, "single band");

        TRegression_ANOVA* anova = regression->AnovaTable();
        if (p == 1) {
            EXPECT_EQ(anova, nullptr); // no degree of freedom for the model
        } else {
            ASSERT_NE(anova, nullptr);
            const QJsonObject a = e.value("anova").toObject();
            // The degrees of freedom do not depend on the constant flag, unlike NrOfFreeVariables.
            // Model and errors add up to the total: (p - 1) + (n - p) = n - 1.
            EXPECT_EQ(anova->DOF_Model, p - 1);
            EXPECT_EQ(anova->DOF_Errors, n - p);
            EXPECT_EQ(anova->DOF_Total, n - 1);
            EXPECT_TRUE(Near(anova->SumOfSquare_Model, a.value("ss_model").toDouble(), 1e-8));
            EXPECT_TRUE(Near(anova->SumOfSquare_Errors, a.value("ss_errors").toDouble(), 1e-8));
            EXPECT_TRUE(Near(anova->SumOfSquare_Total, a.value("ss_total").toDouble(), 1e-8));
            EXPECT_TRUE(Near(anova->FStatistic(), a.value("f_statistic").toDouble(), 1e-8));
            EXPECT_TRUE(Near(anova->PValue(), a.value("p_value").toDouble(), 1e-8));
            // The critical F takes the confidence level, as the bands do, while the critical t and
            // chi-square values take the significance. Mixing up the two gives a plausible but
            // different number.
            EXPECT_TRUE(Near(anova->CalcCriticalFValue(level), a.value("critical_f").toDouble(), 1e-8));
        }

        auto chi = residuals->CreateChiSquareStats(bins);
        ASSERT_NE(chi, nullptr);
        ExpectVector(chi->DistriBins, e.value("chi_expected"), 1e-8, "expected counts");
        const QJsonArray observed = e.value("chi_observed").toArray();
        // Observed counts are whole numbers and must match exactly, so a residual that slips over
        // a bin edge shows up here.
        for (int k = 1; k <= bins; ++k) EXPECT_EQ(chi->ErrorBins[k], observed[k - 1].toInt()) << "bin " << k;
        EXPECT_TRUE(Near(chi->ChiSquare, e.value("chi_square").toDouble(), 1e-8));
        EXPECT_TRUE(Near(chi->CalcCriticalChiSquare(significance), e.value("critical_chi_square").toDouble(), 1e-8));
    }
}

TEST(RegressionTest, ResidualsAreClassifiedIntoBinsWidenedByAThousandth) {
    // The fields are filled by hand, so the bins can be checked without a fit. Mean and deviation
    // belong to the six values: their sum is 3, and the squared deviations of 17.5 divided by 5
    // give 3.5.
    TRegression_ResidualStats residuals;
    residuals.Residuals = TVector(6);
    for (int i = 1; i <= 6; ++i) residuals.Residuals[i] = i - 3; // -2 ... 3
    residuals.Mean = 0.5;
    residuals.StdDev = std::sqrt(3.5);
    residuals.Min = -2;
    residuals.Max = 3;
    auto chi = residuals.CreateChiSquareStats(5);
    ASSERT_NE(chi, nullptr);
    EXPECT_DOUBLE_EQ(chi->BinsMin, -2.002);
    EXPECT_DOUBLE_EQ(chi->BinsMax, 3.003);
    EXPECT_DOUBLE_EQ(chi->BinWidth, 1.001);
    std::vector<int> counts;
    for (int k = 1; k <= 5; ++k) counts.push_back(chi->ErrorBins[k]);
    // The edges are -2.002, -1.001, 0, 1.001, 2.002 and 3.003. The value 0 lies on an edge and
    // counts in the upper bin.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 1, 1})); // -2 in bin 1, 3 in bin 5, 0 and 1 in bin 3
    const TBinRecord third = chi->GetBinRecord(3);
    EXPECT_DOUBLE_EQ(third.Left, -2.002 + 2 * 1.001);
    EXPECT_DOUBLE_EQ(third.Center, -2.002 + 2.5 * 1.001);
    double expected = 0;
    for (int k = 1; k <= 5; ++k) expected += chi->DistriBins[k];
    EXPECT_NEAR(expected, 6, 1e-12); // the outer bins take the tails
    // Without bins, or without a range to divide, the answer is null, so callers must test the
    // pointer. Widening by a thousandth of the bound leaves 0 at 0.
    EXPECT_EQ(residuals.CreateChiSquareStats(0), nullptr);
    residuals.Min = residuals.Max = 0; // no width
    EXPECT_EQ(residuals.CreateChiSquareStats(5), nullptr);
}

TEST(RegressionTest, CriticalValuesAndTheMeanTest) {
    TRegression_ResidualStats residuals;
    residuals.Residuals = TVector(12);
    // 12 residuals less 2 variables leave 10 degrees of freedom, which the two critical values
    // below rest on.
    residuals.NrOfVariables = 2;
    EXPECT_NEAR(residuals.CalcCriticalTOneSided(0.05), 1.812461, 1e-6);
    EXPECT_NEAR(residuals.CalcCriticalTTwoSided(0.05), 2.228139, 1e-6);
    residuals.Mean = 1;
    residuals.StdDev = 2;
    EXPECT_NEAR(residuals.CalcTTestValue(0), std::sqrt(12.0) / 2, 1e-12);
    EXPECT_FALSE(residuals.TestMeanZero(0.05)); // 1.73 < 2.23
    // True means that the mean differs significantly from zero, not that it is zero. A mean of 2
    // gives sqrt(12) * 2 / 2 = 3.46, above the critical 2.23.
    residuals.Mean = 2;
    EXPECT_TRUE(residuals.TestMeanZero(0.05));
    // The inverse functions answer 0 outside their domain.
    for (double p : {0.0, 1.0, -0.5, std::nan("")}) {
        // NaN is among the probabilities because it fails every ordered comparison: a check for p
        // <= 0 or p >= 1 alone would let it through.
        EXPECT_EQ(TDistrInv(p, 10), 0);
        EXPECT_EQ(NormalDistrInv(p), 0);
        EXPECT_EQ(ChiSqrDistrInv(p, 3), 0);
        EXPECT_EQ(FDistrInv(p, 2, 3), 0);
    }
    // Here the probability is valid and the zero degrees of freedom are what lies outside the
    // domain.
    EXPECT_EQ(TDistrInv(0.9, 0), 0);
    EXPECT_EQ(FDistrInv(0.9, 2, 0), 0);
}

TEST(RegressionTest, DesignsTooSmallOrTooExactForStatisticsKeepTheirCoefficients) {
    struct TCase {
        const char* Name;
        std::vector<std::vector<double>> Rows;
        std::vector<double> Y;
        // Whether residual statistics are expected; the coefficients must exist in either case.
        bool Residuals;
    };
    // With n = p no degree of freedom is left for the errors, and a constant response has no
    // variation for R squared to explain. The perfect fit, y = 7 - 2x, has zero residuals but a
    // total sum of squares of 8, so its statistics exist.
    const TCase cases[] = {
        {"n = p", {{1, 1}, {1, 2}}, {3, 5}, false},
        {"n = 1", {{2}}, {4}, false},
        {"constant response", {{1, 1}, {1, 2}, {1, 3}}, {2, 2, 2}, false},
        {"perfect fit", {{1, 1}, {1, 2}, {1, 3}}, {5, 3, 1}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMatrix x(int(c.Rows.size()), int(c.Rows[0].size()));
        TVector y(int(c.Y.size()));
        for (int i = 1; i <= x.NrOfRows(); ++i) {
            y[i] = c.Y[size_t(i - 1)];
            for (int j = 1; j <= x.NrOfColumns(); ++j) x(i, j) = c.Rows[size_t(i - 1)][size_t(j - 1)];
        }
        // The designs with more than one column are those that begin with a column of ones.
        auto regression = TRegression::CreateCustomRegression(x, y, x.NrOfColumns() > 1);
        ASSERT_FALSE(regression->NearSingular);
        EXPECT_EQ(regression->Coefficients.NrOfElem(), x.NrOfColumns());
        EXPECT_EQ(regression->ResidualStatisticAvail(), c.Residuals);
        if (c.Residuals) {
            EXPECT_DOUBLE_EQ(regression->ResidualStatistic()->R_Squared, 1);
            EXPECT_NEAR(regression->ResidualStatistic()->StdDev, 0, 1e-12);
            EXPECT_NEAR(regression->Coefficients[2], -2, 1e-12);
        } else {
            EXPECT_EQ(regression->PredictionStatistic(), nullptr);
            EXPECT_EQ(regression->ParameterTable(), nullptr);
            EXPECT_EQ(regression->AnovaTable(), nullptr);
        }
    }
}

TEST(RegressionTest, TheMatrixLayerCountsFromOneAndChecksSizes) {
    TMatrix a(2, 3);
    a(1, 1) = 1;
    a(2, 3) = 4;
    // Elements not assigned read as 0, and (2, 3) lands at index (2 - 1) * 3 + 2 = 5.
    EXPECT_EQ(a.Data(), (std::vector<double>{1, 0, 0, 0, 0, 4})); // row-major
    EXPECT_EQ(a.Transposed()(3, 2), 4);
    EXPECT_THROW(a(0, 1), EArgumentOutOfRangeException);
    EXPECT_THROW(a(2, 4), EArgumentOutOfRangeException);
    EXPECT_THROW(a.Multiply(a), EArgumentOutOfRangeException);
    EXPECT_THROW(TVector(2).Subtract(TVector(3)), EArgumentOutOfRangeException);
    TMatrix inverse;
    // An inverse that cannot be formed is reported by the return value, which callers must check,
    // whereas mismatched sizes throw.
    EXPECT_FALSE(a.Inverse(inverse)); // not square
    // Two rows against three responses are refused before any fit, with a different exception type
    // from the matrix operations.
    EXPECT_THROW(TRegression::CreateCustomRegression(a, TVector(3), false), EArgumentException);
}

} // namespace
} // namespace quarvo::test
