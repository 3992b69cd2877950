// The conditions of a grid filter: comparisons without case, like patterns, blanks, relative dates that ignore the
// time, and groups joined by AND and OR.
#include "platform/DateTime.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"
#include "ui/grid/TQuarvoCxFilterCriteria.h"

using namespace quarvo;

namespace {

using GridFilterTest = QuarvoTest;
using enum TQuarvoCxFilterOperator;

bool Matches(TQuarvoCxFilterOperator AOperator, const QVariant& AValue, const QVariant& AOperand = QVariant()) {
    return TQuarvoCxFilterCriteria::ConditionMatches({0, AOperator, AOperand, QString()}, AValue);
}

TEST_F(GridFilterTest, ConditionsCompareTextsWithoutCaseAndNumbersByValue) {
    EXPECT_TRUE(Matches(fo_Equal, QStringLiteral("Sand"), QStringLiteral("sAND")));
    EXPECT_TRUE(Matches(fo_Less, 9, 10));
    EXPECT_FALSE(Matches(fo_Less, QStringLiteral("9"), QStringLiteral("10")));   // texts compare as texts
    EXPECT_TRUE(Matches(fo_Like, QStringLiteral("Fine sand"), QStringLiteral("%SAND")));
    EXPECT_TRUE(Matches(fo_Like, QStringLiteral("a.b"), QStringLiteral("a_b")));
    EXPECT_FALSE(Matches(fo_Like, QStringLiteral("axxb"), QStringLiteral("a_b")));
    EXPECT_TRUE(Matches(fo_Blanks, QVariant()));
    EXPECT_TRUE(Matches(fo_Blanks, QString()));
    EXPECT_FALSE(Matches(fo_NonBlanks, VarNull()));
    // A blank value passes only the negated comparisons.
    EXPECT_FALSE(Matches(fo_Equal, QVariant(), QStringLiteral("x")));
    EXPECT_TRUE(Matches(fo_NotEqual, QVariant(), QStringLiteral("x")));
    // Dates compare by their day.
    EXPECT_TRUE(Matches(fo_Equal, VarFromDate(EncodeDate(2024, 5, 1) + 0.75), VarFromDate(EncodeDate(2024, 5, 1))));
}

TEST_F(GridFilterTest, RelativeDatesCountFromToday) {
    const double today = Date();
    quint16 y = 0, m = 0, d = 0;
    DecodeDate(today, y, m, d);
    const double lastMonth = m == 1 ? EncodeDate(y - 1, 12, 15) : EncodeDate(y, m - 1, 15);
    const double monday = today - ((DayOfWeek(today) + 5) % 7);
    struct Case { TQuarvoCxFilterOperator Operator; double Day; bool Expected; };
    for (const Case& c : {Case{fo_Today, today + 0.9, true}, Case{fo_Today, today - 1, false},
                          Case{fo_Yesterday, today - 1, true}, Case{fo_Tomorrow, today + 1, true},
                          Case{fo_Last7Days, today - 6, true}, Case{fo_Last7Days, today - 7, false},
                          Case{fo_ThisWeek, monday, true}, Case{fo_ThisWeek, monday - 1, false},
                          Case{fo_LastWeek, monday - 7, true}, Case{fo_LastWeek, monday, false},
                          Case{fo_ThisMonth, EncodeDate(y, m, 1), true}, Case{fo_LastMonth, lastMonth, true},
                          Case{fo_LastMonth, today, false}, Case{fo_ThisYear, EncodeDate(y, 1, 1), true},
                          Case{fo_LastYear, EncodeDate(y - 1, 12, 31), true}, Case{fo_LastYear, today, false},
                          Case{fo_InPast, today - 1, true}, Case{fo_InPast, today + 0.5, false},
                          Case{fo_InFuture, today + 1, true}}) {
        EXPECT_EQ(Matches(c.Operator, VarFromDate(c.Day)), c.Expected) << int(c.Operator) << " " << c.Day;
    }
    EXPECT_FALSE(Matches(fo_Today, QVariant()));
}

TEST_F(GridFilterTest, GroupsJoinTheirConditionsAndTheCaptionNamesThem) {
    TQuarvoCxFilterCriteria criteria;
    const auto values = [](int AField) { return AField == 0 ? QVariant(QStringLiteral("Clay")) : QVariant(5); };
    criteria.AddCondition({0, fo_Equal, QStringLiteral("clay"), QStringLiteral("Clay")});
    auto group = std::make_unique<TQuarvoCxFilterGroup>();
    group->BoolOperator = TQuarvoCxFilterBoolOperator::fbo_Or;
    group->Conditions.push_back({1, fo_Greater, 10, QStringLiteral("10")});
    group->Conditions.push_back({1, fo_Blanks, QVariant(), QString()});
    criteria.Root().Groups.push_back(std::move(group));
    EXPECT_TRUE(criteria.Matches(values));   // inactive: every row passes
    criteria.SetActive(true);
    EXPECT_FALSE(criteria.Matches(values));
    criteria.Root().Groups[0]->Conditions.push_back({1, fo_LessEqual, 5, QStringLiteral("5")});
    EXPECT_TRUE(criteria.Matches(values));
    const auto caption = [](int AField) { return AField == 0 ? QStringLiteral("Soil") : QStringLiteral("Count"); };
    EXPECT_EQ(criteria.Caption(caption),
              QStringLiteral("(Soil = Clay and (Count > 10 or Count is blank or Count <= 5))"));
    criteria.AddMRUFilter(QStringLiteral("a"));
    criteria.AddMRUFilter(QStringLiteral("b"));
    criteria.AddMRUFilter(QStringLiteral("a"));
    EXPECT_EQ(criteria.MRUFilters(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
