// The scaling of a value axis: drawn range, counters and logarithmic multiplier from the data and the settings,
// values to fractions of the axis and back, categories, the stacking preset, and stored steps that are no usable
// step.
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/TQ_Quarvo.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace quarvo::test {
namespace {

using TAxisSetup = std::function<void(TQClass_ValueAxisParams&)>;

// One row of the scaling table. Data and Setup are the input, the middle fields are what the
// calculation must leave in the axis, and the last two are checked in both directions: the value
// to its fraction and the fraction back to the value.
struct TAxisCase {
    const char* Name;
    std::optional<std::pair<double, double>> Data; // none: the axis received no data
    // May be null, in which case the new axis keeps its defaults: step 10 and a rounding margin of
    // 5 percent.
    TAxisSetup Setup;
    double Start, End;
    // On a linear axis without a division count these are the drawn ends counted in steps: 10 to
    // 20 by 10 gives 1 and 2.
    qint32 StartCounter, EndCounter;
    // Stays 1 in the linear rows.
    double LogMulti;
    double Value, Fraction; // a value, its fraction of the axis, and back
};

class ValueAxisTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_ValueAxisParams> Axis = CreateRoot<TQClass_ValueAxisParams>();

    // Runs the calculation in the order the axis needs. The reset comes first so that an absent
    // Data really means no data, and the settings come before the check because the check uses
    // them: without data it opens a range of ten steps, or 0 to 1 when a count of divisions is
    // set.
    void Calculate(const TAxisCase& ACase) {
        Axis->ResetGesamtMinMax();
        if (ACase.Setup) ACase.Setup(*Axis);
        // Skipped without data, so CheckGesamtMinMax meets the reset state and has to supply a
        // range itself.
        if (ACase.Data) Axis->SetGesamtMinMax(ACase.Data->first, ACase.Data->second, false);
        Axis->CheckGesamtMinMax();
        Axis->CalculateDrawing();
    }
};

// Pins the defaults that the tables below rely on. A changed step or margin would shift the
// expected ends there, for example 47 plus 5 percent is 49.35, which step 10 rounds up to 50.
TEST_F(ValueAxisTest, ANewAxisStepsByTenAndRoundsTheDataRangeByFivePercent) {
    EXPECT_EQ(Axis->Step(), 10);
    EXPECT_EQ(Axis->AnzahlTeil(), 1);
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_TRUE(Axis->RoundAuto());
    EXPECT_EQ(Axis->RoundPercent(), 5);
    EXPECT_EQ(Axis->UserBis(), 100);
    EXPECT_TRUE(Axis->DrawAxis());
    // Stops the test here when the range options are absent, since the next lines dereference
    // them.
    ASSERT_NE(Axis->ExtValueAxisRange(), nullptr);
    EXPECT_EQ(Axis->ExtValueAxisRange()->MinRange(), 100);
    EXPECT_EQ(Axis->ExtValueAxisRange()->RangeDataSerie(), 1);
    EXPECT_EQ(Axis->ExtValueAxisRange()->UserClassName(), "Range options");
    EXPECT_EQ(Axis->UserClassName(), "Axis range");
    EXPECT_EQ(Axis->ClassChangeMsg(), 213);
}

// The range options appear in the tree only under a time-line chart, and only while the axis has no user range.
TEST_F(ValueAxisTest, TheRangeOptionsAreShownUnderATimeLineChartWithoutAUserRange) {
    GLOBAL_Images = new TGLOBAL_Images;
    TQuarvoTreeView tree;
    // Adds the axis to the tree afresh and looks for the node of its range options. The axis is
    // removed first, so a node left from the previous call can't be found in place of a new one.
    auto shown = [&](TQClass_ValueAxisParams& AAxis) {
        AAxis.TreeViewUI_RemoveClass();
        AAxis.TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        return tree.SearchNodeByData(AAxis.ExtValueAxisRange(), false) != nullptr;
    };
    auto chart = CreateRoot<TQClass_QDTimeLineChart>();
    // The axis belongs to the chart, so chart has to stay alive as long as this reference is used.
    TQClass_ValueAxisParams& timeLine = *chart->LeftYAxis()->AxisParams();
    timeLine.SetUserRange(false);
    EXPECT_TRUE(shown(timeLine));
    EXPECT_TRUE(timeLine.GetTreeViewUI_NodeHasChildren());
    timeLine.SetUserRange(true);
    EXPECT_FALSE(shown(timeLine));
    // The fixture's axis has no chart above it. With the same setting that showed the options
    // under the chart, they must stay hidden here.
    Axis->SetUserRange(false);
    EXPECT_FALSE(shown(*Axis));
    // Takes both axes out of the tree before the local tree goes out of scope; the fixture's axis
    // outlives it.
    timeLine.TreeViewUI_RemoveClass();
    Axis->TreeViewUI_RemoveClass();
}

// Runs the rows of the table, each on a new axis. Without a division count the linear rows go
// through margin and rounding: 0 to 47 becomes 0 to 49.35, then 0 to 50, so the end counter is 5.
// Without data ten steps of 10 give 100, the margin 105 and the rounding 110.
TEST_F(ValueAxisTest, RangeCountersAndFractionsFollowTheDataAndTheSettings) {
    const TAxisCase cases[] = {
        {"0 to 47 by 10: the start held at 0, the end rounded up to 50", std::pair{0.0, 47.0}, nullptr, 0, 50, 0, 5, 1,
         25, 0.5},
        {"one value widened by a tenth, then rounded to whole steps", std::pair{12.0, 12.0}, nullptr, 10, 20, 1, 2, 1,
         15, 0.5},
        {"no data: ten steps, widened by the margin to 110", std::nullopt, nullptr, 0, 110, 0, 11, 1, 55, 0.5},
        {"no data with a count of divisions: 0 to 1 in two", std::nullopt,
         [](TQClass_ValueAxisParams& a) {
             // With a count of divisions the end counter is that of the marks, not the end divided
             // by the step: 0 to 1 in two intervals has three marks, and 3 is expected.
             a.SetUseAnzahlHaupt(true);
             // Without this the 5 percent margin would move the end past 1.
             a.SetRoundAuto(false);
         },
         0, 1, 0, 3, 1, 0.25, 0.25},
        {"a minimum range of 100 on positive data moves to 0 to 100", std::pair{0.0, 20.0},
         [](TQClass_ValueAxisParams& a) { a.ExtValueAxisRange()->SetUseMinRange(true); }, 0, 100, 0, 10, 1, 40, 0.4},
        {"a minimum range on negative data ends at 0", std::pair{-20.0, 0.0},
         [](TQClass_ValueAxisParams& a) { a.ExtValueAxisRange()->SetUseMinRange(true); }, -100, 0, -10, 0, 1, -50, 0.5},
        {"mirrored: the fraction from the far end", std::pair{0.0, 47.0},
         [](TQClass_ValueAxisParams& a) { a.SetSpiegel(true); }, 0, 50, 0, 5, 1, 10, 0.8},
        {"a user range is drawn as it is", std::pair{3.0, 4.0},
         [](TQClass_ValueAxisParams& a) {
             // The data of 3 to 4 has no influence once the user range is on. The ends are taken
             // without a margin: -20 to 80 gives the counters -2 and 8, and the value 0 lies at 20
             // of 100, which is 0.2.
             a.SetUserRange(true);
             a.SetUserVon(-20);
             a.SetUserBis(80);
         },
         -20, 80, -2, 8, 1, 0, 0.2},
        {"two divisions of 0 to 47 with margins: step 50", std::pair{0.0, 47.0},
         [](TQClass_ValueAxisParams& a) { a.SetUseAnzahlHaupt(true); }, 0, 100, 0, 3, 1, 50, 0.5},
        {"logarithmic with step 3: multiplier 100, counters up to the decades of the end", std::pair{1.0, 2000.0},
         [](TQClass_ValueAxisParams& a) {
             // On a logarithmic axis neither end is rounded: the data's 1 and 2000 are the drawn
             // ends, and the end itself has the fraction 1.
             a.SetLogScale(true);
             a.SetStep(3);
         },
         1, 2000, 0, 5, 100, 2000, 1},
        {"logarithmic with three divisions: multiplier 10, a decade is half the axis", std::pair{2.0, 200.0},
         [](TQClass_ValueAxisParams& a) {
             // From 2 to 200 are two decades, so 20 lies one decade above the start, at half the
             // axis.
             a.SetLogScale(true);
             a.SetUseAnzahlHaupt(true);
             a.SetAnzahlHaupt(3);
         },
         2, 200, 0, 3, 10, 20, 0.5},
        {"data limits from macros replace both ends", std::pair{0.0, 47.0},
         [](TQClass_ValueAxisParams& a) {
             // The limits are written straight into the range options, as a macro's result would
             // be, and the OK flags mark them as usable. They are drawn without a margin: 5
             // percent of 20 would give 9 to 31 and round to 0 to 40, but 10 to 30 is expected.
             TQClass_ExtValueAxisRange* ext = a.ExtValueAxisRange();
             ext->SetRangeData(true);
             ext->UpperRange = 30;
             ext->UpperRangeOK = true;
             ext->LowerRange = 10;
             ext->LowerRangeOK = true;
         },
         10, 30, 1, 3, 1, 20, 0.5},
        {"a limit that only narrows keeps the wider end", std::pair{0.0, 47.0},
         [](TQClass_ValueAxisParams& a) {
             TQClass_ExtValueAxisRange* ext = a.ExtValueAxisRange();
             ext->SetRangeData(true);
             // With this kind of limit an upper value of 90, which lies above the data's 47,
             // doesn't stretch the axis. The end stays at the rounded 50.
             ext->SetUpperRangeDataType(TRangeDataType::trdt_MacroMax);
             ext->UpperRange = 90;
             ext->UpperRangeOK = true;
         },
         0, 50, 0, 5, 1, 25, 0.5},
    };
    for (const TAxisCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The settings of a row stay in the axis they were made on, so a shared axis would carry a
        // logarithmic scale or a user range into the next row.
        Axis = CreateRoot<TQClass_ValueAxisParams>();
        Calculate(c);
        EXPECT_DOUBLE_EQ(Axis->StartValue, c.Start);
        EXPECT_DOUBLE_EQ(Axis->FEndValue, c.End);
        EXPECT_EQ(Axis->StartCounter, c.StartCounter);
        EXPECT_EQ(Axis->EndCounter, c.EndCounter);
        EXPECT_DOUBLE_EQ(Axis->LogMulti, c.LogMulti);
        // The scale for a width of 1, so NormiereWert answers a fraction of the axis instead of a
        // length.
        const double scale = Axis->GetOutHorScale(Axis->StartValue, Axis->FEndValue, 1);
        EXPECT_DOUBLE_EQ(Axis->NormiereWert(scale, c.Value), c.Fraction);
        // Fractions are rounded to six decimals, so the way back is not exact. Half a millionth of
        // a span of 110 is already 0.000055, hence the tolerance, which grows with the value.
        EXPECT_NEAR(Axis->ReNormiereWert(scale, c.Fraction), c.Value, 1e-4 * std::max(1.0, std::fabs(c.Value)));
    }
}

// A single value has no span to scale by, so the check opens one around it; zero has no tenth and
// keeps an empty span.
TEST_F(ValueAxisTest, OneValueIsWidenedByATenthAndAZeroStaysZero) {
    Axis->ResetGesamtMinMax();
    Axis->SetGesamtMinMax(12, 12, false);
    Axis->CheckGesamtMinMax();
    EXPECT_DOUBLE_EQ(Axis->GesamtMin, 10.8);
    // The upper end grows by a tenth of the minimum already lowered: 12 + 1.08 is 13.08, not 13.2.
    EXPECT_DOUBLE_EQ(Axis->FGesamtMax, 13.08);

    Axis->SetGesamtMinMax(0, 0, true);
    Axis->CheckGesamtMinMax();
    EXPECT_EQ(Axis->GesamtMin, 0);
    EXPECT_EQ(Axis->FGesamtMax, 0);

    // Without the reset the aligned ranges would be joined to the 0 left from above, and the
    // minimum would stay 0.
    Axis->ResetGesamtMinMax();
    // Aligning joins ranges: 5 to 7 and then 6 to 9 make 5 to 9.
    Axis->AlignGesamtMinMax(5, 7);
    Axis->AlignGesamtMinMax(6, 9);
    EXPECT_EQ(Axis->GesamtMin, 5);
    EXPECT_EQ(Axis->FGesamtMax, 9);
}

// A value below the start of a logarithmic axis gets the fixed fraction -1 rather than a computed
// one. Mirroring turns a fraction f into 1 - f, so it becomes 2, which is off the axis as well.
TEST_F(ValueAxisTest, LogarithmicValuesBelowTheStartLieOffTheAxis) {
    Axis->SetLogScale(true);
    Axis->SetStep(3);
    Axis->SetGesamtMinMax(1, 1000, true);
    const double scale = Axis->GetOutHorScale01();
    EXPECT_EQ(Axis->NormiereWert(scale, 0.5), -1);
    // The scale computed before mirroring stays usable, because mirroring changes the fraction and
    // not the scale.
    Axis->SetSpiegel(true);
    EXPECT_EQ(Axis->NormiereWert(scale, 0.5), 2);
}

TEST_F(ValueAxisTest, AnEmptySpanScalesByOneAndFractionsAreRoundedToMillionths) {
    // The scale is span divided by width, 10 / 4 = 2.5 below. An empty span or a zero width
    // answers 1, so that values can still be divided by the scale.
    EXPECT_EQ(Axis->GetOutHorScale(5, 5, 1), 1);
    EXPECT_EQ(Axis->GetOutHorScale(0, 10, 0), 1);
    EXPECT_EQ(Axis->GetOutHorScale(0, 10, 4), 2.5);
    // No calculation has run here, so the start that NormiereWert subtracts is set by hand.
    Axis->StartValue = 0;
    EXPECT_DOUBLE_EQ(Axis->NormiereWert(3, 1), 0.333333);
    EXPECT_DOUBLE_EQ(Axis->NormiereWert(3, 2), 0.666667);
    EXPECT_DOUBLE_EQ(Axis->NormiereWert(8e6, 20.5), 0.000003) << "2.5625 millionths";
}

// Stored steps that are no usable step, and a multiplier past the range of a double, calculate to a defined range.
TEST_F(ValueAxisTest, UnusableStepsCalculateToAnEnd) {
    // An unusable step is replaced by 1: 47 with its margin is 49.35, rounded up to 50 with 50
    // steps. The step 1e9 is usable, so the linear end is one whole step. Logarithmic rows keep
    // the end at 47 and fall back to the multiplier 1.
    const struct {
        double Step;
        bool Log;
        double End;
        qint32 EndCounter;
        double LogMulti;
    } cases[] = {
        {-5, false, 50, 50, 1},
        {std::numeric_limits<double>::quiet_NaN(), false, 50, 50, 1},
        {std::numeric_limits<double>::infinity(), false, 50, 50, 1},
        {0, false, 50, 50, 1},
        {1e9, false, 1e9, 1, 1},
        {1e9, true, 47, 1, 1},
        {1e300, true, 47, 1, 1},
        {-5, true, 47, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.Step << (c.Log ? " logarithmic" : ""));
        Axis = CreateRoot<TQClass_ValueAxisParams>();
        Axis->SetStep(c.Step);
        Axis->SetLogScale(c.Log);
        Axis->SetGesamtMinMax(0, 47, true);
        Axis->CalculateDrawing();
        // The step is read back after the calculation. Both conditions are needed: the first
        // excludes infinity and NaN, the second zero and negative steps.
        EXPECT_TRUE(std::isfinite(Axis->Step()) && Axis->Step() > 0);
        EXPECT_EQ(Axis->StartValue, 0);
        EXPECT_EQ(Axis->FEndValue, c.End);
        EXPECT_EQ(Axis->EndCounter, c.EndCounter);
        EXPECT_EQ(Axis->LogMulti, c.LogMulti);
    }
}

// The replacement step is 1, so ten steps reach 10; the margin gives 10.5 and the rounding 11.
TEST_F(ValueAxisTest, AnAxisWithoutDataAndAnUnusableStepShowsTenSteps) {
    Axis->SetStep(-5);
    Axis->ResetGesamtMinMax();
    Axis->CheckGesamtMinMax();
    EXPECT_EQ(Axis->FGesamtMax, 10);
    Axis->CalculateDrawing();
    EXPECT_EQ(Axis->StartValue, 0);
    EXPECT_EQ(Axis->FEndValue, 11);
    EXPECT_EQ(Axis->EndCounter, 11);
}

// With step 1 an end of 1e300 can't be counted in 32 bits. The rounding must stop at the limit as
// given, with the counter held at the largest qint32 instead of overflowing.
TEST_F(ValueAxisTest, ARangeFarBeyondItsStepsEndsTheRoundingAtTheData) {
    Axis->SetStep(1);
    TQClass_ExtValueAxisRange* ext = Axis->ExtValueAxisRange();
    ext->SetRangeData(true);
    ext->UpperRange = 1e300;
    ext->UpperRangeOK = true;
    Axis->SetGesamtMinMax(0, 10, true);
    Axis->CalculateDrawing();
    EXPECT_EQ(Axis->StartValue, 0);
    EXPECT_EQ(Axis->FEndValue, 1e300);
    EXPECT_EQ(Axis->EndCounter, std::numeric_limits<qint32>::max());
}

// The width is the number of main divisions times the width set for one division.
TEST_F(ValueAxisTest, TheAxisWidthOnPaperFollowsTheMainDivisions) {
    Axis->SetUserAbstCMM(100);
    Axis->CalcGraphicParams(0, 50);
    EXPECT_EQ(Axis->ActGraphicWide, 500) << "five steps of 10";
    Axis->SetUserRange(true);
    Axis->SetUserVon(0);
    Axis->SetUserBis(30);
    // The arguments 0 and 50 are overruled by the user range: 0 to 30 by 10 is three divisions of
    // 100.
    Axis->CalcGraphicParams(0, 50);
    EXPECT_EQ(Axis->ActGraphicWide, 300);
    Axis->SetLogScale(true);
    Axis->SetStep(1);
    // A logarithmic axis needs a start above 0. From 1 to 1000 it counts decades, so the width is
    // again 3 times 100.
    Axis->SetUserVon(1);
    Axis->SetUserBis(1000);
    Axis->CalcGraphicParams(0, 50);
    EXPECT_EQ(Axis->ActGraphicWide, 300) << "three decades";
    // Without a width per division no width on paper follows, and -1 says so.
    Axis->SetUserAbstCMM(0);
    Axis->CalcGraphicParams(0, 50);
    EXPECT_EQ(Axis->ActGraphicWide, -1);
}

TEST_F(ValueAxisTest, CategoriesAndChartPresets) {
    // Four categories are drawn at the positions 0 to 3, so the axis has one division fewer than
    // it has categories.
    Axis->SetAxisCategories(4, true, true);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_EQ(Axis->UserVon(), 0);
    EXPECT_EQ(Axis->UserBis(), 3);
    EXPECT_EQ(Axis->AnzahlHaupt(), 3);
    EXPECT_EQ(Axis->AnzahlTeil(), 0);
    EXPECT_EQ(Axis->Decimals(), 0);
    EXPECT_TRUE(Axis->CutDec());
    EXPECT_TRUE(Axis->UseAnzahlHaupt());
    Axis->SetAxisCategories(0, true, true);
    EXPECT_EQ(Axis->UserBis(), 1) << "at least one";

    Axis->SetGesamtMinMax(0, 200, true);
    // This variant keeps the data's range and adds 5 percent of 200 at both ends, which gives -10
    // to 210. Its division count is one more than the categories, 5 for 4.
    Axis->PrepareAxisCategories(4, true);
    EXPECT_EQ(Axis->UserVon(), -10);
    EXPECT_EQ(Axis->UserBis(), 210);
    EXPECT_EQ(Axis->AnzahlHaupt(), 5);

    Axis->ClearCategoriesLabels();
    // The count is asserted first because At(2) is read next. A label's position is its index.
    ASSERT_EQ(Axis->CategorieLabels()->Count(), 3);
    EXPECT_EQ(Axis->CategorieLabels()->At(2)->LabelPosition, 2);

    // Has to undo the user range that the category calls above switched on.
    Axis->PrepareForCharts();
    EXPECT_FALSE(Axis->UserRange());
    EXPECT_EQ(Axis->AnzahlHaupt(), 3);
    EXPECT_EQ(Axis->AnzahlTeil(), 4);
}

// The preset takes a copy of the settings, overwrites them and gives the copy back when it is
// undone. The test compares the stored bytes, so a setting forgotten in the copy shows up as well.
TEST_F(ValueAxisTest, StackingInPercentIsUndoneCompletely) {
    Axis->SetLogScale(true);
    Axis->SetSpiegel(true);
    Axis->SetDecimals(4);
    Axis->SetUseExponent(true);
    Axis->SetStep(2.5);
    Axis->ExtValueAxisRange()->SetMinRange(7);
    const QByteArray before = StoredBytes(*Axis);

    Axis->SetForStackPercent(false);
    EXPECT_TRUE(Axis->UserRange());
    EXPECT_EQ(Axis->UserBis(), 100);
    EXPECT_FALSE(Axis->LogScale());
    EXPECT_FALSE(Axis->Spiegel());
    EXPECT_EQ(Axis->AnzahlHaupt(), 2);
    EXPECT_EQ(Axis->Decimals(), 1);
    Axis->SetForStackPercent(false); // a second preset keeps nothing of the first
    // The second preset copied the state the first had left, so undoing it brings back that preset
    // and not the settings made at the top.
    Axis->SetForStackPercent(true);
    EXPECT_NE(StoredBytes(*Axis), before) << "the copy was taken of the preset";

    // A new axis with a single preset and a single undo, the pairing that has to restore the
    // settings byte for byte.
    auto axis = CreateRoot<TQClass_ValueAxisParams>();
    axis->SetLogScale(true);
    axis->SetDecimals(4);
    const QByteArray original = StoredBytes(*axis);
    axis->SetForStackPercent(false);
    axis->SetForStackPercent(true);
    EXPECT_EQ(StoredBytes(*axis), original);

    axis->SetDrawAxis(false);
    const QByteArray hidden = StoredBytes(*axis);
    axis->SetForStackPercent(false);
    EXPECT_EQ(StoredBytes(*axis), hidden) << "an axis that is not drawn is not stacked";
}

// Normalising in y replaces a point's y by its fraction of the axis and leaves x alone. The x
// variant takes its input from XAxis and applies to points whose UseX is off.
TEST_F(ValueAxisTest, PolygonPointsAreNormalisedAndBack) {
    auto points = CreateRoot<TQClass_PolyPoints>();
    TQClass_PolyPoint* first = points->AddPoint(0, 0, 10, 25, false);
    TQClass_PolyPoint* fixed = points->AddPoint(0, 0, 7, 0, false);
    first->SetUseX(false);
    first->SetXAxis(40);
    Axis->SetGesamtMinMax(0, 47, true); // drawn 0 to 50
    Axis->NormierePolyPointsY(points.get());
    EXPECT_DOUBLE_EQ(first->RY(), 0.5);
    EXPECT_EQ(first->RX(), 10);
    Axis->ReNormierePolyPointsY(points.get());
    EXPECT_DOUBLE_EQ(first->RY(), 25);
    // 40 on an axis of 0 to 50 is 0.8; the 10 that stood in x before is not used.
    Axis->CheckNormierePolyPointsX(points.get());
    EXPECT_DOUBLE_EQ(first->RX(), 0.8) << "UseX off: from XAxis";
    EXPECT_EQ(fixed->RX(), 7) << "UseX on: kept";
}

// NormiereWerte rewrites one field of the records in place: here field 1, VALUE, with the last
// argument added to the fraction. Field and record numbers count from 0, so GetRecord(1) holds the
// value 10.
TEST_F(ValueAxisTest, TableValuesBecomeFractionsWithSixDecimals) {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("C"), 20, 0);
    Axis->NormiereWerte(table.get(), 1, 0); // an empty table: nothing to do
    for (const char* value : {"0", "10", "47"}) table->TableData()->AppendRecord()->SetValue(1, QLatin1String(value));
    Axis->SetGesamtMinMax(0, 47, true); // drawn 0 to 50
    Axis->NormiereWerte(table.get(), 1, 0);
    // 10 of 50 is 0.2 and 47 of 50 is 0.94, both stored as text with six decimals.
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), "0.200000");
    EXPECT_EQ(table->GetRecord(2)->GetValue(1), "0.940000");
    // The call works on what the field now holds, so a repeated call scales again: 0.2 / 50 =
    // 0.004, plus 2.
    Axis->NormiereWerte(table.get(), 1, 2);
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), "2.004000") << "0.2 of the axis again, plus 2";
}

} // namespace
} // namespace quarvo::test
