// The merge of the interval lists of a layer summary table: the common depth intervals of all lists, each with the
// values that hold in it.
#include "queries/methods/TQClass_QueryMethod_CalcLayerSumTables.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

using TInterval = TQClass_QueryMethod_CalcLayerSumTables::TInterval;
using TRow = TQClass_QueryMethod_CalcLayerSumTables::TMergedRow;

TInterval I(double ATop, double ABottom, const char* AValue) {
    return {QString::number(ATop, 'f', 2), QString::number(ABottom, 'f', 2), QLatin1String(AValue)};
}

// "bottom: value, value" per row.
QStringList Rows(const QList<TRow>& ARows) {
    QStringList Result;
    for (const TRow& Row : ARows) Result << Row.Bottom + QStringLiteral(": ") + Row.Values.join(QStringLiteral(", "));
    return Result;
}

using LayerSummaryMergeTest = QuarvoTest;

TEST_F(LayerSummaryMergeTest, CommonIntervalsOfTwoTables) {
    const auto Merged = TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals(
        {{I(0, 2, "x"), I(2, 5, "y")}, {I(0, 3, "p"), I(3, 5, "q")}});
    EXPECT_EQ(Rows(Merged), QStringList({"2.00: x, p", "3.00: y, p", "5.00: y, q"}));
}

TEST_F(LayerSummaryMergeTest, EqualRowsInSuccessionBecomeOne) {
    const auto Merged =
        TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals({{I(0, 2, "x"), I(2, 5, "x")}, {I(0, 5, "p")}});
    EXPECT_EQ(Rows(Merged), QStringList({"5.00: x, p"}));
}

TEST_F(LayerSummaryMergeTest, ListStartingDeeperGetsAnEmptyFirstInterval) {
    const auto Merged = TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals({{I(0, 4, "x")}, {I(1, 4, "p")}});
    EXPECT_EQ(Rows(Merged), QStringList({"1.00: x, ", "4.00: x, p"}));
}

TEST_F(LayerSummaryMergeTest, EmptyListsGiveNoRows) {
    EXPECT_TRUE(TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals({{}, {}}).isEmpty());
    EXPECT_TRUE(TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals({}).isEmpty());
}

// Depths of 1,000,000 or more are never taken: the merge ends and they are dropped.
TEST_F(LayerSummaryMergeTest, DepthsFromTheBoundOnAreDropped) {
    const auto Merged = TQClass_QueryMethod_CalcLayerSumTables::MergeIntervals({{I(0, 2, "x"), I(2, 1000000, "y")}});
    EXPECT_EQ(Rows(Merged), QStringList({"2.00: x"}));
}

} // namespace
} // namespace quarvo::test
