#include "runtime/Q3_TC.h"

#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

std::vector<int> Values(const TIntegerList& list) {
    return {list.begin(), list.end()};
}

class IntegerListTest : public QuarvoTest {};

} // namespace

TEST_F(IntegerListTest, KeepsInsertionOrderAndDuplicates) {
    TIntegerList list;
    EXPECT_FALSE(list.HasID(0));
    EXPECT_EQ(list.Add(4), 0);
    EXPECT_EQ(list.Add(-2), 1);
    EXPECT_EQ(list.Add(4), 2);
    list.Insert(3, 9);
    list.Insert(0, 7);
    EXPECT_EQ(Values(list), (std::vector<int>{7, 4, -2, 4, 9}));
    EXPECT_EQ(list.IndexOf(4), 1);
    EXPECT_EQ(list.IndexOf(5), -1);
    EXPECT_TRUE(list.HasID(-2));
    EXPECT_FALSE(list.HasID(5));
    EXPECT_EQ(list[4], 9);
    EXPECT_EQ(list.Items(0), 7);

    list.Delete(1);
    EXPECT_EQ(Values(list), (std::vector<int>{7, -2, 4, 9}));
    list.Sort();
    EXPECT_EQ(Values(list), (std::vector<int>{-2, 4, 7, 9}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(IntegerListTest, RangeErrorsLeaveTheListUnchanged) {
    TIntegerList list;
    list.Add(1);
    list.Add(2);
    EXPECT_THROW(list.Items(2), EArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], EArgumentOutOfRangeException);
    EXPECT_THROW(list.Delete(2), EArgumentOutOfRangeException);
    EXPECT_THROW(list.Delete(-1), EArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(3, 5), EArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(-1, 5), EArgumentOutOfRangeException);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
    list.Insert(2, 3);   // at Count appends
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}
