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

// Checks grid filters from a single condition up to their stored form. Matches hands one condition
// and one value straight to ConditionMatches, so neither a criteria object nor its active flag
// plays a part in the operator tests. The other tests build a root with conditions and nested
// groups, evaluate it through a callback that returns a value by field index, set and read back
// the part that belongs to one column, and pass the whole through hexadecimal text. Every criteria
// object is local to its test, so no filter carries over.
bool Matches(TQuarvoCxFilterOperator AOperator, const QVariant& AValue, const QVariant& AOperand = QVariant()) {
    return TQuarvoCxFilterCriteria::ConditionMatches({0, AOperator, AOperand, QString()}, AValue);
}

TEST_F(GridFilterTest, ConditionsCompareTextsWithoutCaseAndNumbersByValue) {
    EXPECT_TRUE(Matches(fo_Equal, QStringLiteral("Sand"), QStringLiteral("sAND")));
    // The same digits give opposite results by type: 9 is less than 10, but the text "9" sorts
    // after "10" because its first character is greater.
    EXPECT_TRUE(Matches(fo_Less, 9, 10));
    EXPECT_FALSE(Matches(fo_Less, QStringLiteral("9"), QStringLiteral("10")));   // texts compare as texts
    // The percent sign takes in any run of characters, here "Fine ". The underscore stands for
    // exactly one, so "a_b" accepts "a.b" and refuses "axxb".
    EXPECT_TRUE(Matches(fo_Like, QStringLiteral("Fine sand"), QStringLiteral("%SAND")));
    EXPECT_TRUE(Matches(fo_Like, QStringLiteral("a.b"), QStringLiteral("a_b")));
    EXPECT_FALSE(Matches(fo_Like, QStringLiteral("axxb"), QStringLiteral("a_b")));
    // An invalid variant, an empty text and Null all count as blank.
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
    // Must come before Date() is read, since the expected days below and the operators have to
    // start from the same today.
    quarvo::test::UseFixedClock();
    const double today = Date();
    quint16 y = 0, m = 0, d = 0;
    DecodeDate(today, y, m, d);
    // January steps back to December of the year before. Day 15 exists in every month, which
    // today's day number might not: there is no 31 February.
    const double lastMonth = m == 1 ? EncodeDate(y - 1, 12, 15) : EncodeDate(y, m - 1, 15);
    // DayOfWeek counts from Sunday as 1, so the term is the number of days since Monday: Monday
    // (2) gives 0, Saturday (7) gives 5 and Sunday (1) gives 6.
    const double monday = today - ((DayOfWeek(today) + 5) % 7);
    struct Case { TQuarvoCxFilterOperator Operator; double Day; bool Expected; };
    // The pairs mark the edges of the ranges. The last 7 days include today, so today - 6 is in
    // and today - 7 is out; a week starts on Monday; and a later hour of today is still today, not
    // past.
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
    // A blank value has no day and matches no relative date, as with fo_Equal.
    EXPECT_FALSE(Matches(fo_Today, QVariant()));
}

TEST_F(GridFilterTest, GroupsJoinTheirConditionsAndTheCaptionNamesThem) {
    TQuarvoCxFilterCriteria criteria;
    // The row under test: field 0 holds "Clay", any other field holds 5.
    const auto values = [](int AField) { return AField == 0 ? QVariant(QStringLiteral("Clay")) : QVariant(5); };
    criteria.AddCondition({0, fo_Equal, QStringLiteral("clay"), QStringLiteral("Clay")});
    auto group = std::make_unique<TQuarvoCxFilterGroup>();
    group->BoolOperator = TQuarvoCxFilterBoolOperator::fbo_Or;
    group->Conditions.push_back({1, fo_Greater, 10, QStringLiteral("10")});
    group->Conditions.push_back({1, fo_Blanks, QVariant(), QString()});
    // The criteria owns the group from here on and the local pointer is empty, which is why the
    // later change goes through Groups[0].
    criteria.Root().Groups.push_back(std::move(group));
    EXPECT_TRUE(criteria.Matches(values));   // inactive: every row passes
    criteria.SetActive(true);
    // The first condition holds, but the group does not: 5 is not greater than 10 and not blank.
    // The root joins with AND, so the row fails.
    EXPECT_FALSE(criteria.Matches(values));
    // 5 <= 5 makes one member of the OR group true, and with it the whole filter.
    criteria.Root().Groups[0]->Conditions.push_back({1, fo_LessEqual, 5, QStringLiteral("5")});
    EXPECT_TRUE(criteria.Matches(values));
    const auto caption = [](int AField) { return AField == 0 ? QStringLiteral("Soil") : QStringLiteral("Count"); };
    // The caption uses the display text, "Clay", and not the compared value "clay". A nested group
    // gets its own brackets, and a blank test shows no operand.
    EXPECT_EQ(criteria.Caption(caption),
              QStringLiteral("(Soil = Clay and (Count > 10 or Count is blank or Count <= 5))"));
    criteria.AddMRUFilter(QStringLiteral("a"));
    criteria.AddMRUFilter(QStringLiteral("b"));
    // Adding a known entry moves it to the front instead of listing it twice: b, a becomes a, b.
    criteria.AddMRUFilter(QStringLiteral("a"));
    EXPECT_EQ(criteria.MRUFilters(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(GridFilterTest, AFieldsConditionIsReplacedWholeAndReadBackOnlyInTheFormOfOneColumn) {
    using B = TQuarvoCxFilterBoolOperator;
    TQuarvoCxFilterCriteria criteria;
    std::vector<TQuarvoCxFilterCondition> conditions;
    B join = B::fbo_And;
    // A field without conditions reads back as false, the same answer as for a form that one
    // column cannot show.
    EXPECT_FALSE(criteria.GetFieldCondition(1, conditions, join));
    criteria.AddCondition({0, fo_Equal, QStringLiteral("clay"), QStringLiteral("clay")});
    // Two conditions go into one group at the top; the other field keeps its condition.
    criteria.SetFieldCondition(1, {{-1, fo_Less, 2, QStringLiteral("2")}, {-1, fo_Greater, 8, QStringLiteral("8")}},
                               B::fbo_Or);
    // SetFieldCondition switches the filter on by itself, whereas AddCondition leaves it inactive.
    EXPECT_TRUE(criteria.Active());
    ASSERT_EQ(criteria.Root().Groups.size(), 1u);
    EXPECT_TRUE(criteria.HasFieldConditions(1));
    ASSERT_TRUE(criteria.GetFieldCondition(1, conditions, join));
    EXPECT_EQ(join, B::fbo_Or);
    ASSERT_EQ(conditions.size(), 2u);
    // The conditions were passed with field index -1. SetFieldCondition puts in the field it was
    // called for.
    EXPECT_EQ(conditions[1].FieldIndex, 1);
    EXPECT_EQ(conditions[1].DisplayValue, QStringLiteral("8"));
    // One condition replaces the group.
    criteria.SetFieldCondition(1, {{-1, fo_Equal, 5, QStringLiteral("5")}}, B::fbo_Or);
    EXPECT_TRUE(criteria.Root().Groups.empty());
    ASSERT_TRUE(criteria.GetFieldCondition(1, conditions, join));
    // The vector still held two entries from the previous read, so a size of 1 shows that it is
    // refilled and not appended to.
    EXPECT_EQ(conditions.size(), 1u);
    // A single condition needs no group and stands at the root, beside the one of field 0.
    EXPECT_EQ(criteria.Root().Conditions.size(), 2u);
    // Forms the column cannot show: three conditions, a group mixing fields.
    criteria.AddCondition({1, fo_Less, 9, QStringLiteral("9")});
    // Together with the 5 set above, field 1 now has three conditions at the root, one more than
    // the two read back earlier.
    criteria.AddCondition({1, fo_Less, 7, QStringLiteral("7")});
    EXPECT_FALSE(criteria.GetFieldCondition(1, conditions, join));
    // An empty list removes every condition of the field, including those that came in through
    // AddCondition.
    criteria.SetFieldCondition(1, {}, B::fbo_And);
    EXPECT_FALSE(criteria.HasFieldConditions(1));
    auto mixed = std::make_unique<TQuarvoCxFilterGroup>();
    mixed->Conditions.push_back({1, fo_Less, 9, QStringLiteral("9")});
    mixed->Conditions.push_back({0, fo_Blanks, QVariant(), QString()});
    criteria.Root().Groups.push_back(std::move(mixed));
    EXPECT_FALSE(criteria.GetFieldCondition(1, conditions, join));
    // A group that also tests another field does not count as belonging to field 1.
    EXPECT_FALSE(criteria.HasFieldConditions(1));
    // Removing every condition switches the filter off.
    criteria.Clear();
    criteria.SetFieldCondition(1, {{-1, fo_Equal, 5, QStringLiteral("5")}}, B::fbo_And);
    // Clear ran first, so this was the only condition left and the filter has nothing more to
    // test.
    criteria.SetFieldCondition(1, {}, B::fbo_And);
    EXPECT_FALSE(criteria.Active());
}

} // namespace

namespace {

TEST_F(GridFilterTest, AStoredFilterReadsBackWithItsGroupsAndTypedValues) {
    TQuarvoCxFilterCriteria criteria;
    // An empty filter is stored as an empty text, without the prefix.
    EXPECT_EQ(criteria.SaveToHex(), QString());
    criteria.Root().BoolOperator = TQuarvoCxFilterBoolOperator::fbo_Or;
    criteria.AddCondition({2, fo_Like, QVariant(QStringLiteral("Sa%")), QStringLiteral("Sa%")});
    criteria.AddCondition({3, fo_Greater, QVariant(2.5), QStringLiteral("2,5")});
    auto group = std::make_unique<TQuarvoCxFilterGroup>();
    // This group holds a date, an integer and Null, the root a text and a real number, so each
    // kind of value must keep its type when stored.
    group->Conditions.push_back({4, fo_Equal, QVariant::fromValue(VarDate{45000.0}), QStringLiteral("d")});
    group->Conditions.push_back({5, fo_NotEqual, QVariant(qint64(7)), QStringLiteral("7")});
    group->Conditions.push_back({6, fo_Blanks, VarNull(), QString()});
    criteria.Root().Groups.push_back(std::move(group));
    const QString hex = criteria.SaveToHex();
    ASSERT_TRUE(hex.startsWith(QLatin1String("Hex:")));
    EXPECT_EQ(hex.mid(4), hex.mid(4).toUpper());

    TQuarvoCxFilterCriteria back;
    ASSERT_TRUE(back.LoadFromHex(hex));
    // Saving again and comparing the whole text also covers what is not checked one by one below,
    // such as field indexes and display texts.
    EXPECT_EQ(back.SaveToHex(), hex);
    EXPECT_EQ(back.Root().BoolOperator, TQuarvoCxFilterBoolOperator::fbo_Or);
    ASSERT_EQ(back.Root().Groups.size(), 1u);
    const auto& inner = back.Root().Groups[0]->Conditions;
    ASSERT_EQ(inner.size(), 3u);
    EXPECT_TRUE(inner[0].Value.canConvert<VarDate>());
    EXPECT_EQ(inner[1].Value.toLongLong(), 7);
    EXPECT_TRUE(VarIsNull(inner[2].Value));
    // The number comes back as 2.5 although its display text is "2,5".
    EXPECT_EQ(back.Root().Conditions[1].Value.toDouble(), 2.5);
    // An empty text empties the filter.
    EXPECT_TRUE(back.LoadFromHex(QString()));
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(GridFilterTest, AStoredFilterThatDoesNotReadBackLeavesTheFilterAsItWas) {
    TQuarvoCxFilterCriteria good;
    good.AddCondition({1, fo_Equal, QVariant(QStringLiteral("a")), QStringLiteral("a")});
    // A valid text serves as the base, so the shortened and lengthened cases differ from a
    // loadable one only at the end.
    const QString hex = good.SaveToHex();
    const QString cases[] = {
        QStringLiteral("Hex:"),                                 // no bytes
        QStringLiteral("0100"),                                 // no prefix
        hex.left(hex.size() - 1),                               // odd digit count
        hex.left(hex.size() - 2),                               // cut short
        hex + QStringLiteral("00"),                             // a byte too many
        QStringLiteral("Hex:0200000000"),                       // unknown version
        QStringLiteral("Hex:0100FFFFFF7F"),                     // a count beyond the bytes
        QStringLiteral("Hex:01000100000001000000") + QStringLiteral("FF") + QStringLiteral("00"),   // bad operator
        QStringLiteral("Hex:01GG"),                             // not hexadecimal
    };
    for (const QString& text : cases) {
        TQuarvoCxFilterCriteria criteria;
        // Gives the filter something to lose: a load that cleared or partly filled it before
        // failing would change the text saved afterwards.
        criteria.AddCondition({9, fo_Less, QVariant(1.0), QStringLiteral("1")});
        const QString before = criteria.SaveToHex();
        EXPECT_FALSE(criteria.LoadFromHex(text)) << text.toStdString();
        EXPECT_EQ(criteria.SaveToHex(), before) << text.toStdString();
    }
}

TEST_F(GridFilterTest, RecentFiltersKeepTheirStoredFormBesideTheirCaption) {
    TQuarvoCxFilterCriteria criteria;
    criteria.AddMRUFilter(QStringLiteral("A"), QStringLiteral("Hex:01"));
    criteria.AddMRUFilter(QStringLiteral("B"), QStringLiteral("Hex:02"));
    // The repeated caption moves to the front and takes the new stored form, Hex:03 in place of
    // Hex:01. Both lists must stay in step, index by index.
    criteria.AddMRUFilter(QStringLiteral("A"), QStringLiteral("Hex:03"));
    EXPECT_EQ(criteria.MRUFilters(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(criteria.MRUFilterHexes(), QStringList({QStringLiteral("Hex:03"), QStringLiteral("Hex:02")}));
    criteria.AppendMRUFilter(QStringLiteral("C"), QStringLiteral("Hex:04"));
    // B is already listed, so appending it does not put it at the end. C with Hex:04 stays last.
    criteria.AppendMRUFilter(QStringLiteral("B"), QStringLiteral("Hex:05"));
    EXPECT_EQ(criteria.MRUFilterHexes().last(), QStringLiteral("Hex:04"));
    criteria.ClearMRUFilters();
    EXPECT_TRUE(criteria.MRUFilters().isEmpty());
    EXPECT_TRUE(criteria.MRUFilterHexes().isEmpty());
}

} // namespace
