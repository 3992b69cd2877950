// Moving groups of items, sorting children and binary search.
#include "CoreTestClasses.h"

#include "base/Q3_TC.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A collection of TestItem children named by the letters of Names; item 1 is the name.
std::unique_ptr<TQ_Quarvo> Letters(const QString& Names) {
    auto obj = CreateRoot<TQ_Quarvo>();
    for (QChar c : Names) {
        auto item = CreateRoot<TestItem>();
        item->SetPVString(1, QString(c));
        item->ParentQuarvo = obj.get();
        obj->Insert(std::move(item));
    }
    return obj;
}

QString Order(const TQ_Quarvo& Obj) {
    QString s;
    for (TQ_Object* item : Obj) s += static_cast<TestItem*>(item)->Name();
    return s;
}

TIntegerList List(std::initializer_list<int> Values) {
    TIntegerList l;
    for (int v : Values) l.Add(v);
    return l;
}

// Children whose sort value is property 1 (an Int32).
std::unique_ptr<TQ_Quarvo> Sortables(std::initializer_list<int> Values) {
    auto obj = CreateRoot<TQ_Quarvo>();
    for (int v : Values) {
        auto item = CreateRoot<TestSortable>();
        item->SetPVInt32(1, v);
        obj->Insert(std::move(item));
    }
    return obj;
}

std::vector<int> Values(const TQ_Quarvo& Obj, bool SortIDs = false) {
    std::vector<int> v;
    for (TQ_Object* item : Obj) {
        auto* q = static_cast<TQ_Quarvo*>(item);
        v.push_back(SortIDs ? q->SortID : q->GetPVInt32(1));
    }
    return v;
}

} // namespace

class SortTest : public QuarvoTest {};

TEST_F(SortTest, ExchangeListMovesAGroup) {
    const struct {
        const char* items;
        int dest;
        std::initializer_list<int> moves;
        bool result;
        const char* after;
        int movedIdx;
    } cases[] = {
        {"ABCDE", 2, {0, 4}, true, "BAECD", 1},
        {"ABC", 9, {1}, true, "ACB", 2},        // past the end: append mode
        {"ABC", 1, {1, 2}, false, "ABC", -1},   // the destination is moved itself
        {"ABC", -1, {0}, false, "ABC", -1},
        {"ABC", 0, {}, false, "ABC", -1},
        {"ABCD", 0, {3, 2}, true, "DCAB", 0},
        {"ABCD", 3, {0, 0}, true, "BCAD", 2},   // a repeated index moves its item once
    };
    for (const auto& c : cases) {
        auto obj = Letters(QString::fromLatin1(c.items));
        int moved = -1;
        EXPECT_EQ(obj->ExchangeList(c.dest, List(c.moves), moved), c.result) << c.items << " " << c.dest;
        EXPECT_EQ(Order(*obj), QString::fromLatin1(c.after)) << c.items << " " << c.dest;
        EXPECT_EQ(moved, c.movedIdx) << c.items << " " << c.dest;
    }
    int moved = -1;
    EXPECT_FALSE(CreateRoot<TQ_Quarvo>()->ExchangeList(0, List({0}), moved));   // an empty item list
}

TEST_F(SortTest, ExchangeListWithABadIndexRaisesAndChangesNothing) {
    auto obj = Letters(QStringLiteral("ABC"));
    int moved = -1;
    EXPECT_THROW(obj->ExchangeList(0, List({1, 5}), moved), EArgumentOutOfRangeException);
    EXPECT_EQ(Order(*obj), QStringLiteral("ABC"));
}

TEST_F(SortTest, SortUpAndDownBySortValue) {
    auto obj = Sortables({1, 3, 2});
    obj->SortDown(false);
    EXPECT_EQ(Values(*obj), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Values(*obj, true), (std::vector<int>{3, 2, 1}));
    obj->SortUp(false);
    EXPECT_EQ(Values(*obj), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Values(*obj, true), (std::vector<int>{1, 2, 3}));
}

TEST_F(SortTest, EqualValuesKeepTheOrderOfTheirSortIDs) {
    auto obj = Sortables({5, 5, 1});
    auto* first = obj->At(0);
    auto* second = obj->At(1);
    static_cast<TQ_Quarvo*>(first)->SortID = 2;
    static_cast<TQ_Quarvo*>(second)->SortID = 1;
    obj->SortUp(false);
    EXPECT_EQ(obj->At(1), second);
    EXPECT_EQ(obj->At(2), first);
}

TEST_F(SortTest, AListAlreadyInOrderKeepsItsItemsAndIsNumberedAgain) {
    auto obj = Sortables({1, 2, 2, 3});
    const std::vector<int> sortIDs{9, 4, 6, 1};   // the equal values in the order of their numbers
    for (int i = 0; i < obj->Count(); ++i) static_cast<TQ_Quarvo*>(obj->At(i))->SortID = sortIDs[size_t(i)];
    const auto before = obj->Items();
    obj->SortUp(false);
    EXPECT_EQ(obj->Items(), before);
    EXPECT_EQ(Values(*obj, true), (std::vector<int>{1, 2, 3, 4}));
    obj->SortDown(false);
    EXPECT_EQ(obj->Items(), std::vector<TQ_Object*>(before.rbegin(), before.rend()));
    EXPECT_EQ(Values(*obj, true), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(SortTest, SortByATextPropertyWithAndWithoutCase) {
    auto obj = Letters(QStringLiteral("bAc"));
    obj->SortUpByValue(1, true);
    EXPECT_EQ(Order(*obj), QStringLiteral("Abc"));
    obj = Letters(QStringLiteral("aB"));
    obj->SortUpByValue(1, false);   // ordinal: "B" before "a"
    EXPECT_EQ(Order(*obj), QStringLiteral("Ba"));
    obj->SortDownByValue(1, false);
    EXPECT_EQ(Order(*obj), QStringLiteral("aB"));
}

TEST_F(SortTest, UnsortableValuesRaiseAndKeepTheOrder) {
    auto obj = CreateRoot<TQ_Quarvo>();
    for (qint16 v : {3, 1, 2}) {
        auto item = CreateRoot<TQ_Quarvo>();
        item->Insert(TQ_Property::NewProperty<TQ_PropertyInt16>(1));
        item->SetPVInt16(1, v);
        obj->Insert(std::move(item));
    }
    const auto before = obj->Items();
    try {
        obj->SortUpByValue(1, false);   // 16-bit integers are not ordered
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, QStringLiteral("TQ_OBJ: Variant Sort VarType undefined"));
    }
    EXPECT_EQ(obj->Items(), before);
}

TEST_F(SortTest, SearchFindsOrGivesTheInsertPosition) {
    auto obj = Sortables({10, 20, 20, 30});
    int index = -1;
    EXPECT_TRUE(obj->Search(QVariant::fromValue(20), index, false));
    EXPECT_EQ(index, 1);   // the first of equal values
    EXPECT_FALSE(obj->Search(QVariant::fromValue(5), index, false));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(obj->Search(QVariant::fromValue(35), index, false));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(obj->Search(QVariant::fromValue(25), index, false));
    EXPECT_EQ(index, 3);
}

TEST_F(SortTest, Comparers) {
    auto a = CreateRoot<TQ_Quarvo>();
    auto b = CreateRoot<TQ_Quarvo>();
    a->SetIdent(3);
    b->SetIdent(200);
    a->SortID = 5;
    b->SortID = -1;
    EXPECT_LT(TQ_ObjectFIdentComparer()(a.get(), b.get()), 0);
    EXPECT_GT(TQ_QuarvoSortIDComparer()(a.get(), b.get()), 0);
    EXPECT_EQ(TQ_QuarvoSortIDComparer()(a.get(), a.get()), 0);
}
