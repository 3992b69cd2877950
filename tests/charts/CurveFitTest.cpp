// The trend-line fits against numpy's least squares (reference/regression.py), their formula texts, the failures
// that become a message, the result table with the four band modes, and the visual results' defaults and tables.
#include "charts/timelines/Ext_CurveFit.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/DateTime.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>

namespace quarvo::test {
namespace {

// Feeds small point tables to TCurveFitCalculator and compares its coefficients, texts and band
// tables either with a JSON reference or with values that can be worked out by hand. Pairs go in
// through PointTable, a CalcFit_ call computes the fit, and Column reads the fields back as plain
// vectors. The calculator works on the caller's table itself and reorders it, so the tests that
// run several fits on sorted or unsorted points must mind which table they share. Bands need a fit
// first: CalcFitResultTable then fills the curve table and the tables held by the visual results.
// The last two tests use no calculator and look at defaults, storing and ownership.
std::unique_ptr<TQClass_Table> PointTable(const std::vector<std::pair<double, double>>& APoints) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField("X", "N", 20, 10);
    fields->AddField("Y", "N", 20, 10);
    for (const auto& [x, y] : APoints) {
        TQClass_Record* record = table->AppendRecord();
        record->AddRecordValueReal(0, x);
        record->AddRecordValueReal(1, y);
    }
    return table;
}

// A null table gives an empty vector just as a table without records does, so a missing band shows
// up as a size mismatch in the caller. Callers that use front() need at least one record.
std::vector<double> Column(TQClass_Table* ATable, int AField) {
    std::vector<double> values;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        values.push_back(ATable->GetRecord(i)->GetValueReal(AField));
    return values;
}

// A file that cannot be opened or parsed ends as an empty object; the callers assert on that
// before they read any key.
QJsonObject CurveFitReference() {
    QFile file(QStringLiteral(QUARVO_REGRESSION_REFERENCE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("curve_fits").toObject();
}

class CurveFitTest : public QuarvoTest {};

TEST_F(CurveFitTest, EveryFitKindAgreesWithLeastSquaresOnItsBasis) {
    const QJsonObject reference = CurveFitReference();
    ASSERT_FALSE(reference.isEmpty()) << "run tests/charts/reference/regression.py (ctest does)";
    std::vector<std::pair<double, double>> points;
    const QJsonArray xs = reference.value("x").toArray(), ys = reference.value("y").toArray();
    // The signed qsizetype lets the countdown end at -1; an unsigned index would wrap round and
    // never leave the loop.
    for (qsizetype i = xs.size() - 1; i >= 0; --i) points.emplace_back(xs[i].toDouble(), ys[i].toDouble()); // backwards
    const QJsonObject fits = reference.value("fits").toObject();
    struct TCase {
        const char* Name;
        std::function<void(TCurveFitCalculator&)> Fit;
    };
    // Name is also the key under "fits" in the reference, so a new fit kind needs an entry of the
    // same name there. The lambdas give CalcFit_Polynom, which takes a degree, the same signature
    // as the others.
    const TCase cases[] = {
        {"linear", [](TCurveFitCalculator& c) { c.CalcFit_Linear(); }},
        {"parabola", [](TCurveFitCalculator& c) { c.CalcFit_Parabol(); }},
        {"poly3", [](TCurveFitCalculator& c) { c.CalcFit_Polynom(3); }},
        {"hyperbola", [](TCurveFitCalculator& c) { c.CalcFit_Hyperbol(); }},
        {"log", [](TCurveFitCalculator& c) { c.CalcFit_Log(); }},
        {"exponential", [](TCurveFitCalculator& c) { c.CalcFit_Exponential(); }},
        {"exponential2", [](TCurveFitCalculator& c) { c.CalcFit_ExponentialWithNegValues(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new table and calculator for each kind, so that neither the sorting nor the results of
        // one fit reach the next.
        auto table = PointTable(points);
        // 0 and 1 are the field indexes of x and y; false switches the x window off, so the two
        // zeros after it limit nothing.
        TCurveFitCalculator calculator(table.get(), 0, 1, false, 0, 0);
        c.Fit(calculator);
        ASSERT_FALSE(calculator.FitError()) << calculator.FitErrorMsg().toStdString();
        const QJsonObject expected = fits.value(c.Name).toObject();
        const QJsonArray coeffs = expected.value("coefficients").toArray();
        // A name missing from the reference yields an empty array and stops here, instead of
        // reaching a comparison with absent values.
        ASSERT_EQ(calculator.CoeffCount(), coeffs.size());
        // The tolerance is relative because coefficients differ in size: one of 250 may be off by
        // 2.5e-7, one of 0.004 by only 4e-12.
        for (int i = 0; i < calculator.CoeffCount(); ++i)
            EXPECT_NEAR(calculator.GetResultCoeff(i), coeffs[i].toDouble(), 1e-9 * std::abs(coeffs[i].toDouble())) << i;
        EXPECT_NEAR(calculator.FitQuality(), expected.value("quality").toDouble(), 1e-9);
        // A fit with a correlation of its own in the reference is held to that one; the others
        // share the top-level value.
        const double r = expected.contains("correlation") ? expected.value("correlation").toDouble()
                                                          : reference.value("correlation").toDouble();
        EXPECT_NEAR(calculator.CurveFit().CorrCoeff(), r, 1e-9 * std::abs(r));
        // The exponential2 fit drops y values that have no logarithm, so the reference data must
        // contain exactly one y that is not above 0.
        EXPECT_EQ(calculator.CurveFit().NumData(), QString(c.Name) == "exponential2" ? xs.size() - 1 : xs.size());
    }
    // The fit sorted the caller's table by x.
    auto table = PointTable(points);
    // The calculator is a temporary and gone after this statement; the order read next is that of
    // the table. The check needs the reference's x values to be ascending.
    TCurveFitCalculator(table.get(), 0, 1, false, 0, 0).CalcFit_Linear();
    EXPECT_NEAR(Column(table.get(), 0).front(), xs[0].toDouble(), 1e-9);
}

TEST_F(CurveFitTest, TheBandModesFollowTheirFormulas) {
    const QJsonObject reference = CurveFitReference();
    ASSERT_FALSE(reference.isEmpty());
    std::vector<std::pair<double, double>> points;
    const QJsonArray xs = reference.value("x").toArray(), ys = reference.value("y").toArray();
    for (qsizetype i = 0; i < xs.size(); ++i) points.emplace_back(xs[i].toDouble(), ys[i].toDouble());
    auto table = PointTable(points);
    TCurveFitCalculator calculator(table.get(), 0, 1, false, 0, 0);
    calculator.CalcFit_Linear();
    auto results = CreateRoot<TQClass_CurveVisualResults>();
    // The order matters: results are added in this sequence, and Result(m) is later paired with
    // modes[m]. The names are the keys under "bands" in the reference.
    const std::pair<const char*, TCalculationMode> modes[] = {
        {"mean", TCalculationMode::clm_ConfidenceLindquell},
        {"confidence", TCalculationMode::clm_ConfidenceBand},
        {"prediction", TCalculationMode::clm_PredictionBand},
        {"tolerance", TCalculationMode::clm_ToleranceBand},
    };
    // The level is left at its default, which is 0.95 for results without an owning series, so the
    // reference bands must be computed for that level.
    for (const auto& [name, mode] : modes)
        results->AddClassToCollection<TQClass_CurveVisualResult>()->SetCalculationMode(mode);
    // This fifth result has index 4 and stays outside the comparison loop, which covers the four
    // modes only.
    auto* lowOnly = results->AddClassToCollection<TQClass_CurveVisualResult>();
    lowOnly->SetLevelType(TLevelType::tlt_LowBand);
    // The table has its two fields but no records yet; CalcFitResultTable adds them.
    auto curve = PointTable({});
    calculator.CalcFitResultTable(curve.get(), results.get());
    const std::vector<double> fitted = Column(curve.get(), 1);
    const QJsonArray expectedFitted = reference.value("fitted").toArray();
    ASSERT_EQ(fitted.size(), size_t(expectedFitted.size()));
    EXPECT_NEAR(calculator.StdErrSum(), reference.value("std_err").toDouble(), 1e-9);
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(modes[m].first);
        TQClass_CurveVisualResult* result = results->Result(m);
        const QJsonArray h = reference.value("bands").toObject().value(modes[m].first).toArray();
        const std::vector<double> high = Column(result->TABLE_HighBand(), 1), low = Column(result->TABLE_LowBand(), 1);
        ASSERT_EQ(high.size(), fitted.size());
        ASSERT_EQ(low.size(), fitted.size());
        for (size_t i = 0; i < fitted.size(); ++i) {
            EXPECT_NEAR(fitted[i], expectedFitted[qsizetype(i)].toDouble(), 1e-9);
            // The reference holds the half width at each x, and the band is symmetrical: fitted 10
            // with half width 0.5 means 10.5 above and 9.5 below.
            EXPECT_NEAR(high[i] - fitted[i], h[qsizetype(i)].toDouble(), 1e-9);
            EXPECT_NEAR(fitted[i] - low[i], h[qsizetype(i)].toDouble(), 1e-9);
        }
    }
    // A side that the level type excludes has no table at all, which differs from a table without
    // records.
    EXPECT_EQ(lowOnly->TABLE_HighBand(), nullptr);
    // Compared without tolerance: the band must carry exactly the x values of the curve.
    EXPECT_EQ(Column(lowOnly->TABLE_LowBand(), 0), Column(curve.get(), 0));

    // The shown bands move onto the chart's axes.
    results->NormiereDisplayXResults(xs[0].toDouble(), 2);
    // The first record holds xs[0], the very value passed as the first argument above, so it lands
    // on 0.
    EXPECT_NEAR(Column(lowOnly->TABLE_LowBand(), 0).front(), 0, 1e-12);
    results->ClearDisplays();
    // Clearing removes the records but keeps the table object, so the pointer can still be read.
    EXPECT_EQ(lowOnly->TABLE_LowBand()->RecordCount(), 0);
}

TEST_F(CurveFitTest, FormulaTextsCarryTheLeadingSignAndTheOthersApart) {
    // The points lie exactly on y = -2x + 7 (3 gives 1, 1 gives 5, 2 gives 3), so the texts come
    // out with round numbers.
    auto table = PointTable({{3, 1}, {1, 5}, {2, 3}});
    TCurveFitCalculator linear(table.get(), 0, 1, false, 0, 0);
    linear.CalcFit_Linear();
    // The index of a coefficient is its power of x: 1 is the slope, 0 the constant.
    EXPECT_NEAR(linear.GetResultCoeff(1), -2, 1e-12);
    EXPECT_NEAR(linear.GetResultCoeff(0), 7, 1e-12);
    EXPECT_EQ(linear.Text_Formula(), "y = -2x + 7");
    EXPECT_EQ(linear.Text_CorrCoeff(), "p(x,y) = -1");
    EXPECT_EQ(linear.Text_FitQuality(), "Fit = 1");
    // Only the prefix is compared: points exactly on the line leave a residual of about zero, and
    // the F value divides by it, so its digits depend on rounding.
    EXPECT_TRUE(linear.Text_FStatistic().startsWith("F value = "));

    auto parabola = PointTable({{0, 1}, {1, -1.5}, {2, 1}, {3, 8.5}});
    TCurveFitCalculator p2(parabola.get(), 0, 1, false, 0, 0);
    p2.CalcFit_Parabol(); // 1 - 5x + 2.5x²
    // The text runs from the highest power down. The parabola is written with ², the general
    // polynomial below with ^, and there a factor of 1 is written out as "1x^2".
    EXPECT_EQ(p2.Text_Formula(), "y = 2.5x² - 5x + 1");
    auto cubic = PointTable({{-1, -7}, {0, -1}, {1, 3}, {2, 17}, {3, 53}});
    TCurveFitCalculator p3(cubic.get(), 0, 1, false, 0, 0);
    p3.CalcFit_Polynom(3); // 2x³ - x² + 3x - 1
    EXPECT_EQ(p3.Text_Formula(), "y = 2x^3 - 1x^2 + 3x - 1");

    // Only the records in the x window are entered, both ends included.
    auto window = PointTable({{1, 5}, {2, 3}, {2, 4}, {3, 1}});
    // The window runs from 2 to 2, so the records at x = 1 and x = 3 are dropped and the two at x
    // = 2 remain.
    TCurveFitCalculator ranged(window.get(), 0, 1, true, 2, 2);
    ranged.CalcFit_Linear();
    EXPECT_EQ(ranged.CurveFit().NumData(), 2);
    EXPECT_TRUE(ranged.FitError()); // both at x = 2: no slope
}

TEST_F(CurveFitTest, FitsThatCannotBeComputedShowTheirReason) {
    // Date numbers as x: eˣ overflows.
    const TDateTime day = EncodeDate(2024, 3, 1);
    // A double holds eˣ only up to x of about 709, far below the day number of a date in 2024.
    auto dates = PointTable({{day, 1}, {day + 1, 2}, {day + 2, 4}});
    TCurveFitCalculator exponential(dates.get(), 0, 1, false, 0, 0);
    exponential.CalcFit_Exponential();
    EXPECT_TRUE(exponential.FitError());
    EXPECT_FALSE(exponential.FitErrorMsg().isEmpty());
    // The message takes the place of the formula, so whoever shows the text shows the reason; the
    // coefficients read 0 rather than a leftover or infinite value.
    EXPECT_EQ(exponential.Text_Formula(), exponential.FitErrorMsg());
    EXPECT_EQ(exponential.GetResultCoeff(0), 0);
    EXPECT_EQ(exponential.GetResultCoeff(1), 0);

    // x = 0 has neither a reciprocal nor a logarithm. One such x makes the whole fit fail, whereas
    // the exponential fit below merely skips unsuitable y values.
    auto withZero = PointTable({{0, 1}, {1, 2}, {2, 4}});
    TCurveFitCalculator hyperbola(withZero.get(), 0, 1, false, 0, 0);
    hyperbola.CalcFit_Hyperbol();
    EXPECT_TRUE(hyperbola.FitError());
    TCurveFitCalculator logarithm(withZero.get(), 0, 1, false, 0, 0);
    logarithm.CalcFit_Log();
    EXPECT_TRUE(logarithm.FitError());

    // Values 0 and −1 are left out of the logarithmic fit; its formula is empty.
    auto mixed = PointTable({{1, 0}, {2, -1}, {3, 2}, {4, 4}});
    TCurveFitCalculator exp2(mixed.get(), 0, 1, false, 0, 0);
    exp2.CalcFit_ExponentialWithNegValues();
    EXPECT_FALSE(exp2.FitError());
    EXPECT_EQ(exp2.CurveFit().NumData(), 2);
    // The coefficients belong to ln y = c0 + c1·x. Through (3, 2) and (4, 4) c1 is ln 2 and c0 is
    // -2 ln 2, so x = 3 gives e to the power ln 2, which is 2.
    EXPECT_NEAR(std::exp(exp2.GetResultCoeff(0) + 3 * exp2.GetResultCoeff(1)), 2, 1e-12);
    EXPECT_EQ(exp2.Text_Formula(), "");

    // Two points: no standard error, so no confidence band; the mean's band needs none.
    auto results = CreateRoot<TQClass_CurveVisualResults>();
    results->AddClassToCollection<TQClass_CurveVisualResult>(); // a trend line's: confidence band
    results->AddClassToCollection<TQClass_CurveVisualResult>()->SetCalculationMode(
        TCalculationMode::clm_ConfidenceLindquell);
    auto curve = PointTable({});
    // Two points less two coefficients leave no degree of freedom for a standard error. The curve
    // is still computed, and the band that needs the error keeps an empty table instead of a null
    // one.
    exp2.CalcFitResultTable(curve.get(), results.get());
    EXPECT_EQ(curve->RecordCount(), 2);
    EXPECT_EQ(results->Result(0)->TABLE_HighBand()->RecordCount(), 0);
    EXPECT_EQ(results->Result(1)->TABLE_HighBand()->RecordCount(), 2);
}

TEST_F(CurveFitTest, AVisualResultOutsideRegressionsAndGeneratorsIsAConfidenceBand) {
    auto result = CreateRoot<TQClass_CurveVisualResult>();
    EXPECT_EQ(result->LevelValue(), 0.95);
    EXPECT_EQ(result->CalculationMode(), TCalculationMode::clm_ConfidenceBand);
    EXPECT_EQ(result->LevelType(), TLevelType::tlt_BothBand);
    EXPECT_EQ(result->GetUserClassName(), "untitled");
    ASSERT_NE(result->MesValueEvents(), nullptr);
    // The new level and mode differ from the defaults, so a reload that set the defaults again
    // would be noticed.
    result->SetLevelValue(0.9);
    result->SetCalculationMode(TCalculationMode::clm_PredictionBand);
    result->SetDisplayName("90 %");
    auto back = Reloaded(*result);
    EXPECT_EQ(back->LevelValue(), 0.9); // loaded values keep
    EXPECT_EQ(back->CalculationMode(), TCalculationMode::clm_PredictionBand);
    EXPECT_EQ(back->GetUserClassName(), "90 %");
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*result));
    EXPECT_EQ(back->TABLE_HighBand()->RecordCount(), 0); // made on access, never stored
}

// A band and its events take their defaults from the series that owns them: a regression's band is the
// confidence band of its line at 95 %, a generator's the tolerance band of width 1, and their events fire above
// and below; a band on its own keeps the confidence band and events that fire above only.
TEST_F(CurveFitTest, BandsAndEventsTakeTheirDefaultsFromTheOwningSeries) {
    auto regression = CreateRoot<TQClass_QDTimeLineRegression>();
    auto generator = CreateRoot<TQClass_QDTimeLineGenerator>();
    auto alone = CreateRoot<TQClass_CurveVisualResults>();
    // Results is a plain pointer into an object owned by one of the three locals above, which
    // outlive the loop.
    struct Case {
        TQClass_CurveVisualResults* Results;
        double Level;
        TCalculationMode Mode;
        TEventTrigger Trigger;
    };
    const Case cases[] = {
        {regression->CurveVisualResults(), 0.95, TCalculationMode::clm_ConfidenceLindquell,
         TEventTrigger::mvet_OnExceedOrBelow},
        {generator->CurveVisualResults(), 1, TCalculationMode::clm_ToleranceBand, TEventTrigger::mvet_OnExceedOrBelow},
        {alone.get(), 0.95, TCalculationMode::clm_ConfidenceBand, TEventTrigger::mvet_OnExceed}};
    for (const Case& c : cases) {
        ASSERT_NE(c.Results, nullptr);
        // The defaults are already there when the call returns, so they come from the place in the
        // ownership chain and not from a later setter.
        auto* band = c.Results->AddClassToCollection<TQClass_CurveVisualResult>();
        EXPECT_EQ(band->LevelValue(), c.Level);
        EXPECT_EQ(band->CalculationMode(), c.Mode);
        // The event sits one level deeper, in the band's own collection, and still has to get its
        // trigger from the series above the band.
        auto* event = band->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
        EXPECT_EQ(event->EventTrigger(), c.Trigger);
    }
}

} // namespace
} // namespace quarvo::test
