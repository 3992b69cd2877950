// Child collections of persisted objects: loading, adding, moving and removing items, searches, names and IDs,
// duplicates, the content comparison they rely on, option bits and the edit distance of names.
#include "CoreTestClasses.h"

#include "base/QuarvoIdentifiers.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_ClassRegistry.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Shared by the hooks of all items and emptied before each test. Adding an item writes to it too,
// so a test that looks at later hooks clears it again after building its lists.
QStringList Log;

// Item 1: name, 2: ID (Int32), 3: option bits (Int32), 4: compare key. The name is the user name and the unique
// name; a non-empty key is the compare ID.
class CollectionTestItem : public TQ_Quarvo {
    QUARVO_CLASS(CollectionTestItem, TQ_Quarvo)
public:
    // InitProperty returns true only for an item it has just made. Setting the default without
    // that check would overwrite each value a load has brought in.
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
        if (InitProperty<TQ_PropertyInt32>(2)) SetPVInt32(2, 0);
        if (InitProperty<TQ_PropertyInt32>(3)) SetPVInt32(3, 0);
        if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    QString GetUniqueCollectionItemName() const override { return GetPVString(1); }
    void SetUniqueCollectionItemName(const QString& AName) override { SetPVString(1, AName); }
    QString GetClipboardName() const override { return QStringLiteral("Test item"); }
    // Returning false sends the comparison to the content of the items; an empty key therefore
    // counts as having no ID, not as an ID that all such items share.
    bool CollectionCompareItemID(QString& ID) const override {
        ID = GetPVString(4);
        return !ID.isEmpty();
    }
    // Logs the name the item has at that moment, which tells whether the hook ran before or after
    // the values were set.
    void AfterAddCollectionItem() override { Log << QStringLiteral("added '%1'").arg(GetPVString(1)); }
    void AfterUserAddCollectionItem() override { Log << QStringLiteral("user added '%1'").arg(GetPVString(1)); }
    void BeforeCompare() override { Log << QStringLiteral("before %1").arg(GetPVString(1)); }
    void AfterCompare() override { Log << QStringLiteral("after %1").arg(GetPVString(1)); }
};

// A derived item class.
class CollectionTestDerived : public CollectionTestItem {
    // Adds no behaviour of its own, so where it is treated differently from its base in these
    // tests, the class alone is the reason.
    QUARVO_CLASS(CollectionTestDerived, CollectionTestItem)
};

// A collection of CollectionTestItem (exactly) whose order does not matter.
class CollectionTestList : public TQ_Quarvo {
    QUARVO_CLASS(CollectionTestList, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        // Takes stored children of exactly this class, and does nothing outside a load.
        LoadClassCollection(CollectionTestItem::Class());
    }
    // The inherited call comes first so that the two settings below are the last word.
    void GetCollectionClassInfo(TCollectionOptions& Options) const override {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = CollectionTestItem::Class();
        Options.OrderImportant = false;
    }
    // Casts each item without a check, so the collection may hold child objects only, no loose
    // properties.
    void BuildClassStringPropertyList(int PropertyIdent, TStringList& AList) const override {
        for (TQ_Object* item : *this) AList.Add(static_cast<TQ_Quarvo*>(item)->GetPVString(PropertyIdent));
    }
};

// A collection of items of every registered class, plus the loaded string values.
class CollectionTestAnyList : public TQ_Quarvo {
    QUARVO_CLASS(CollectionTestAnyList, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        // Children are declared before the string values, and the loaded list follows that order
        // even where the node stores a string first.
        LoadClassCollection(TQ_Quarvo::Class());
        InitPropertyCollection(TQ_PropertyString::Class());
    }
};

QUARVO_CLASS_IMPL(CollectionTestItem)
QUARVO_CLASS_IMPL(CollectionTestDerived)
QUARVO_CLASS_IMPL(CollectionTestList)
QUARVO_CLASS_IMPL(CollectionTestAnyList)

constexpr quint16 CollectionTestItemNumber = 60201;
constexpr quint16 CollectionTestDerivedNumber = 60202;
// Left out of the registration below on purpose, so that looking it up finds no class.
constexpr quint16 UnregisteredNumber = 60299;

// Runs once before the first test. The item classes need a number because nodes and
// AddClassToCollection find them by it; the tests create the two list classes directly.
class RegisterCollectionTestClasses : public ::testing::Environment {
public:
    void SetUp() override {
        RegisterQuarvoClass(CollectionTestItem::Class(), CollectionTestItemNumber);
        RegisterQuarvoClass(CollectionTestDerived::Class(), CollectionTestDerivedNumber);
    }
};
// Built during static initialization, ahead of the test run. GoogleTest takes ownership of the
// environment, so it is not deleted here, and the pointer is never read.
[[maybe_unused]] ::testing::Environment* const registerCollectionTestClasses =
    ::testing::AddGlobalTestEnvironment(new RegisterCollectionTestClasses);

struct Entry {
    QString Name;
    int ID = 0;
};

class ChildCollectionsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Log.clear();
    }

    // Name and ID are set after the item has joined the list, so its added hook still sees an
    // empty name. The returned pointer belongs to List.
    static CollectionTestItem* Add(TQ_Quarvo& List, const QString& Name, int ID = 0) {
        auto* item = List.AddClassToCollection<CollectionTestItem>();
        item->SetPVString(1, Name);
        item->SetPVInt32(2, ID);
        return item;
    }
    static std::unique_ptr<CollectionTestList> MakeList(const std::vector<Entry>& Entries) {
        auto list = CreateRoot<CollectionTestList>();
        for (const Entry& e : Entries) Add(*list, e.Name, e.ID);
        return list;
    }
    static std::unique_ptr<CollectionTestList> ListWithIDs(const std::vector<int>& IDs) {
        auto list = CreateRoot<CollectionTestList>();
        for (int id : IDs) Add(*list, QStringLiteral("I%1").arg(id), id);
        return list;
    }
    static QStringList Names(const TQ_Quarvo& List) {
        QStringList names;
        for (int i = 0; i < List.Count(); ++i) names << List.CollectionItemName(i);
        return names;
    }
    // Like the other helpers that cast items to TQ_Quarvo, it is meant for lists without loose
    // properties.
    static std::vector<int> SortIDs(const TQ_Quarvo& List) {
        std::vector<int> ids;
        for (TQ_Object* item : List) ids.push_back(static_cast<TQ_Quarvo*>(item)->SortID);
        return ids;
    }
};

} // namespace

// ---- loading ----

TEST_F(ChildCollectionsTest, LoadingAnyClassDropsUnregisteredNodesWithoutUsingASortNumber) {
    auto node = NewNode();
    AddValue<TQ_PropertyString>(*node, 7)->FValue = QStringLiteral("loose value");
    AddValue<TQ_PropertyInt32>(*node, 8)->FValue = 5;
    AddValue<TQ_PropertyString>(*AddNode(*node, 0, CollectionTestItemNumber), 1)->FValue = QStringLiteral("first");
    AddNode(*node, 0, UnregisteredNumber);
    // The child is stored with number 4, which the load does not keep; see the check for 0 below.
    AddValue<TQ_PropertyString>(*AddNode(*node, 4, CollectionTestDerivedNumber), 1)->FValue = QStringLiteral("second");

    auto list = CreateRoot<CollectionTestAnyList>();
    list->LoadFromLoadedQuarvo(std::move(node));

    // Of the five stored items the Int32 and the unregistered node are dropped, which leaves two
    // children and one string.
    ASSERT_EQ(list->Count(), 3);
    auto* first = list->CollectionItemClass(0);
    auto* second = list->CollectionItemClass(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->ClassType(), CollectionTestItem::Class());
    EXPECT_EQ(second->ClassType(), CollectionTestDerived::Class());
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("first"));
    EXPECT_EQ(second->GetUserClassName(), QStringLiteral("second"));
    EXPECT_EQ(first->SortID, 1);
    // The unregistered node lay between the two children, yet the second child follows with 2 and
    // there is no gap.
    EXPECT_EQ(second->SortID, 2);
    EXPECT_EQ(second->Ident(), 0);
    EXPECT_EQ(second->ParentQuarvo, list.get());
    // only the loaded string values, with their numbers
    auto* value = dynamic_cast<TQ_PropertyString*>(list->At(2));
    ASSERT_TRUE(value);
    // Unlike a child of the collection, which gets number 0, a loose value keeps the number it was
    // stored with.
    EXPECT_EQ(value->Ident(), 7);
    EXPECT_EQ(value->FValue, QStringLiteral("loose value"));
}

TEST_F(ChildCollectionsTest, LoadingOneClassTakesOnlyThatExactClass) {
    auto node = NewNode();
    // Being derived from the wanted class is not enough to be taken; the match is on the exact
    // class.
    AddNode(*node, 0, CollectionTestDerivedNumber);
    AddValue<TQ_PropertyString>(*AddNode(*node, 0, CollectionTestItemNumber), 1)->FValue = QStringLiteral("kept");
    AddNode(*node, 0, TestItemNumber);

    auto list = CreateRoot<CollectionTestList>();
    list->LoadFromLoadedQuarvo(std::move(node));
    EXPECT_EQ(Names(*list), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(list->CollectionItemClass(0)->SortID, 1);

    // outside a load nothing is declared
    list->LoadClassCollection(TQ_Quarvo::Class());
    EXPECT_EQ(list->Count(), 1);
}

// Items of several stored items each, some of them undeclared or of another kind: each item holds exactly its
// declared items with the stored values, in declaration order (the stored items it does not take are freed).
TEST_F(ChildCollectionsTest, LoadedItemsTakeTheirDeclaredValuesOnly) {
    auto node = NewNode();
    for (int k = 0; k < 3; ++k) {
        TQ_QuarvoLoaded* item = AddNode(*node, 0, CollectionTestItemNumber);
        AddValue<TQ_PropertyInt32>(*item, 9)->FValue = 99;                  // undeclared
        AddValue<TQ_PropertyInt32>(*item, 2)->FValue = 10 + k;
        AddValue<TQ_PropertyInt32>(*item, 4)->FValue = 1;                   // declared as a string: dropped
        AddValue<TQ_PropertyString>(*item, 1)->FValue = QStringLiteral("item %1").arg(k);
        AddNode(*item, 5, CollectionTestItemNumber);                        // an undeclared child
    }
    auto list = CreateRoot<CollectionTestList>();
    list->LoadFromLoadedQuarvo(std::move(node));
    ASSERT_EQ(list->Count(), 3);
    for (int k = 0; k < 3; ++k) {
        const TQ_Quarvo* item = list->CollectionItemClass(k);
        ASSERT_TRUE(item);
        // Five items are stored in each node, in the order 9, 2, 4, 1 and 5. Only 2 and 1 match a
        // declaration by number and class, and 3 and 4 are made new.
        ASSERT_EQ(item->Count(), 4);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(item->At(n - 1)->Ident(), n);
        EXPECT_EQ(item->GetPVString(1), QStringLiteral("item %1").arg(k));
        EXPECT_EQ(item->GetPVInt32(2), 10 + k);
        // The stored item 4 is an Int32, so the string declaration does not take it and gives its
        // default instead.
        EXPECT_EQ(item->GetPVString(4), QString());
        EXPECT_EQ(item->GetObject(9), nullptr);
    }
}

// ---- adding, inserting and copying ----

TEST_F(ChildCollectionsTest, AddedItemsAreNumberedAndAnnounced) {
    auto list = MakeList({{"A"}, {"B"}});
    EXPECT_EQ(SortIDs(*list), (std::vector<int>{1, 2}));
    // Both entries are empty because the hook ran inside AddClassToCollection, before Add had set
    // the names.
    EXPECT_EQ(Log, (QStringList{"added ''", "added ''"}));

    auto* byNumber = list->AddClassToCollection(CollectionTestDerivedNumber);
    ASSERT_TRUE(byNumber);
    EXPECT_EQ(byNumber->ClassType(), CollectionTestDerived::Class());
    EXPECT_EQ(byNumber->SortID, 3);
    EXPECT_EQ(byNumber->Ident(), 0);
    EXPECT_EQ(byNumber->ParentQuarvo, list.get());

    // An unknown number and a null class both give null and leave the list as it is, so callers
    // have to test the result.
    EXPECT_EQ(list->AddClassToCollection(UnregisteredNumber), nullptr);
    EXPECT_EQ(list->AddClassToCollection(TQ_QuarvoClass(nullptr)), nullptr);
    EXPECT_EQ(list->Count(), 3);
}

TEST_F(ChildCollectionsTest, InsertRenumbersAllItems) {
    struct Case {
        // An index equal to the count, such as 2 here, is still inside and appends.
        int Index;
        QStringList Order;
    } cases[] = {
        {0, {"new", "A", "B"}},
        {1, {"A", "new", "B"}},
        {2, {"A", "B", "new"}},
        {7, {"A", "B", "new"}},    // outside the list: stays last
        {-3, {"A", "B", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        auto list = MakeList({{"A"}, {"B"}});
        TQ_Quarvo* item = list->InsertClassToCollection<CollectionTestItem>(c.Index);
        item->SetPVString(1, QStringLiteral("new"));
        EXPECT_EQ(Names(*list), c.Order);
        // The order numbers follow the positions: with the new item at 0, A goes from 1 to 2 and B
        // from 2 to 3.
        EXPECT_EQ(SortIDs(*list), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(ChildCollectionsTest, CopyIsAnnouncedOnItsDefaultsThenTakesTheSource) {
    auto list = MakeList({{"A", 1}});
    // The source is of the derived class although the list is for the base class; the copy must
    // have the class of its source.
    auto source = CreateRoot<CollectionTestDerived>();
    source->SetPVString(1, QStringLiteral("source"));
    source->SetPVInt32(2, 9);
    Log.clear();

    TQ_Quarvo* copy = list->InsertClassCopyToCollection(0, source.get());
    ASSERT_TRUE(copy);
    // One entry with an empty name: the hook saw the new item before the values of the source were
    // copied in. Code in the hook can therefore not rely on them.
    EXPECT_EQ(Log, QStringList{"added ''"});
    EXPECT_EQ(copy->ClassType(), CollectionTestDerived::Class());
    EXPECT_EQ(copy->GetPVInt32(2), 9);
    EXPECT_EQ(Names(*list), (QStringList{"source", "A"}));
    EXPECT_EQ(SortIDs(*list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list->AddClassCopyToCollection(nullptr), nullptr);

    // copying a collection into itself copies each item once
    list->AddCollectionClassItems(list.get());
    // Two items become four. A walk that followed the growing list would meet its own copies and
    // not come to an end.
    EXPECT_EQ(Names(*list), (QStringList{"source", "A", "source", "A"}));
    EXPECT_EQ(SortIDs(*list), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ChildCollectionsTest, CopiesWithoutDuplicatesCheckTheGrowingCollection) {
    auto list = MakeList({{"A", 1}});
    auto source = MakeList({{"B", 1}, {"C", 2}, {"D", 2}, {"E", 3}});
    // Each candidate is checked against what the list holds by then. B is refused for the 1 of A,
    // C enters with 2, D is refused because C is now there, and E enters with 3.
    list->AddCollectionClassItemsNoDuplicateByProperty(source.get(), 2);
    EXPECT_EQ(Names(*list), (QStringList{"A", "C", "E"}));
    EXPECT_EQ(source->Count(), 4);
}

TEST_F(ChildCollectionsTest, CreateCopyKeepsTheParentLinkOutsideTheList) {
    auto list = MakeList({{"A", 3}});
    TQ_Quarvo* item = list->CollectionItemClass(0);
    std::unique_ptr<TQ_Quarvo> copy = item->CreateCopy();
    // The copy knows its parent, but the parent does not hold it. The caller's unique_ptr is the
    // owner, so a set ParentQuarvo is no proof of being in the list.
    EXPECT_EQ(copy->ParentQuarvo, list.get());
    EXPECT_EQ(list->Count(), 1);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(item));
    // The root copy is the one to use where no link to the old parent may remain.
    EXPECT_EQ(item->CreateRootClassCopy()->ParentQuarvo, nullptr);
}

TEST_F(ChildCollectionsTest, PropertyItemsAreAppendedOrInserted) {
    auto list = CreateRoot<CollectionTestAnyList>();
    TQ_Property* a = list->AddPropertyCollectionItem(TQ_PropertyInt32::Class(), -1);
    TQ_Property* b = list->AddPropertyCollectionItem(TQ_PropertyInt32::Class(), 0);
    TQ_Property* c = list->AddPropertyCollectionItem(TQ_PropertyInt32::Class(), 9);   // outside: appended
    // b goes to position 0 ahead of a, and c with its index past the end goes last.
    EXPECT_EQ(list->Items(), (std::vector<TQ_Object*>{b, a, c}));
    EXPECT_EQ(a->Ident(), 0);
    EXPECT_TRUE(VarEquals(a->GetVariantValue(), 0));
    EXPECT_EQ(list->AddPropertyCollectionItem(nullptr, -1), nullptr);
}

// ---- moving between lists ----

TEST_F(ChildCollectionsTest, ItemsInTwoListsAreFreedOnce) {
    auto list = MakeList({{"A"}, {"B"}});
    auto collector = CreateRoot<TQ_Quarvo>();
    // Both lists now hold the same pointers. The parent link stays with list, which remains the
    // owner.
    collector->InsertCollectionClassItems(list.get());
    EXPECT_EQ(collector->Items(), list->Items());
    EXPECT_EQ(collector->CollectionItemClass(0)->ParentQuarvo, list.get());   // parent links unchanged
    collector->InsertCollectionClassItems(collector.get());                  // never twice in one list
    EXPECT_EQ(collector->Count(), 2);
    // DeleteAll lets go of the items without freeing them; the names checked in other tests after
    // such a call are still there.
    collector->DeleteAll();
    // list frees them (checked under ./dev asan)
}

TEST_F(ChildCollectionsTest, MovingClassItemsEmptiesBothListsWithoutFreeing) {
    auto owner = MakeList({{"A"}, {"B"}, {"C"}});
    auto source = CreateRoot<TQ_Quarvo>();
    auto collector = CreateRoot<TQ_Quarvo>();
    source->AddToCollector(owner->CollectionItemClass(2));
    collector->AddToCollector(owner->CollectionItemClass(0));
    collector->AddToCollector(owner->CollectionItemClass(1));

    // The collector drops A and B and takes over C from source. None of the lists involved here
    // owns the items, so dropping them frees nothing.
    collector->MoveCollectionClassItems(source.get());
    EXPECT_EQ(Names(*collector), QStringList{"C"});
    EXPECT_EQ(source->Count(), 0);
    EXPECT_EQ(Names(*owner), (QStringList{"A", "B", "C"}));   // nothing freed
    EXPECT_EQ(owner->CollectionItemClass(2)->ParentQuarvo, owner.get());
    collector->DeleteAll();
}

TEST_F(ChildCollectionsTest, MovingItemsHandsOverOwnership) {
    auto target = MakeList({{"old"}});
    auto source = MakeList({{"A"}, {"B"}});
    TQ_Quarvo* a = source->CollectionItemClass(0);
    // In contrast to MoveCollectionClassItems this frees what the target held, here "old", and
    // makes the target the parent of the items it takes.
    target->MoveCollectionItems(source.get());
    EXPECT_EQ(Names(*target), (QStringList{"A", "B"}));
    EXPECT_EQ(a->ParentQuarvo, target.get());
    EXPECT_EQ(source->Count(), 0);

    // the source may be one of the items that are freed
    TQ_Quarvo* inner = target->AddClassToCollection(TQ_Quarvo::Class());
    Add(*inner, QStringLiteral("deep"));
    target->MoveCollectionItems(inner);
    EXPECT_EQ(Names(*target), QStringList{"deep"});
    EXPECT_EQ(target->CollectionItemClass(0)->ParentQuarvo, target.get());
}

TEST_F(ChildCollectionsTest, MovingOneItemTakesItOnlyFromItsHolder) {
    auto target = MakeList({{"T"}});
    auto source = MakeList({{"A"}, {"B"}, {"C"}});
    TQ_Quarvo* b = source->CollectionItemClass(1);

    target->MoveCollectionItemFrom(source.get(), b);
    EXPECT_EQ(Names(*target), (QStringList{"T", "B"}));
    EXPECT_EQ(Names(*source), (QStringList{"A", "C"}));
    EXPECT_EQ(b->ParentQuarvo, target.get());

    // b sits in target by now. Moving it again must not add it twice, so the call first has to
    // find the item in the given source.
    target->MoveCollectionItemFrom(source.get(), b);   // no longer held by the source
    target->MoveCollectionItemFrom(source.get(), 5);
    target->MoveCollectionItemFrom(source.get(), -1);
    EXPECT_EQ(target->Count(), 2);
    // By now source holds A and C, so index 1 means C.
    target->MoveCollectionItemFrom(source.get(), 1);
    EXPECT_EQ(Names(*target), (QStringList{"T", "B", "C"}));
    EXPECT_EQ(Names(*source), QStringList{"A"});
}

// ---- removing ----

TEST_F(ChildCollectionsTest, RemovingFreesAndRenumbers) {
    auto list = MakeList({{"A", 1}, {"B", 2}, {"C", 1}, {"D", 3}});
    list->CollectionItemClass(1)->RemoveFromCollection();
    EXPECT_EQ(Names(*list), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(SortIDs(*list), (std::vector<int>{1, 2, 3}));

    // Removes every item whose property 2 equals 1, so A and C go together and not just the first
    // match.
    list->RemoveCollectionClassItemByValue(2, 1);
    EXPECT_EQ(Names(*list), QStringList{"D"});

    // The unique_ptr owns the stray item. If one of the two calls freed it, it would be freed a
    // second time at the end of the test.
    auto stray = CreateRoot<CollectionTestItem>();
    list->FreeCollectionItem(stray.get());   // not held: nothing
    stray->RemoveFromCollection();           // no parent: nothing
    EXPECT_EQ(list->Count(), 1);
}

TEST_F(ChildCollectionsTest, RemovingDuplicatesKeepsTheLastOfEachGroup) {
    auto list = MakeList({{"A", 1}, {"B", 2}, {"A", 1}});
    TQ_Quarvo* b = list->CollectionItemClass(1);
    TQ_Quarvo* a2 = list->CollectionItemClass(2);
    list->RemoveDuplicateCollectionItems();
    // The first A goes because an equal item follows it. B and the later A stay, so pointers to
    // the earlier duplicate are no longer valid.
    EXPECT_EQ(list->Items(), (std::vector<TQ_Object*>{b, a2}));

    auto same = MakeList({{"S", 4}, {"S", 4}, {"S", 4}});
    TQ_Quarvo* last = same->CollectionItemClass(2);
    // Once the first two are removed the third has no equal left, so one item of the group
    // remains.
    same->RemoveDuplicateCollectionItems();
    EXPECT_EQ(same->Items(), std::vector<TQ_Object*>{last});
}

// ---- description ----

TEST_F(ChildCollectionsTest, DescriptionComesFromTheCollectionInfo) {
    auto list = CreateRoot<CollectionTestList>();
    EXPECT_EQ(list->CollectionClassType(), CollectionTestItem::Class());
    EXPECT_EQ(list->CollectionPropertyClass(), nullptr);
    EXPECT_FALSE(list->CollectionOrderImportant());
    // Comes from GetClipboardName of the item class, which the list class itself does not name.
    EXPECT_EQ(list->CollectionClassUserClassName(), QStringLiteral("Test item"));

    auto plain = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(plain->CollectionClassType(), nullptr);
    // Without an override order matters and no item class is given; a collection has to say so if
    // it wants anything else.
    EXPECT_TRUE(plain->CollectionOrderImportant());
    EXPECT_EQ(plain->CollectionClassUserClassName(), QString());
}

// ---- access by position ----

TEST_F(ChildCollectionsTest, BadPositionsGiveNothing) {
    auto list = CreateRoot<CollectionTestAnyList>();
    // Puts a property at position 0, so A is at 1 and B at 2. Positions count all items, not only
    // children.
    list->AddPropertyCollectionItem(TQ_PropertyInt32::Class(), -1);
    Add(*list, QStringLiteral("A"));
    Add(*list, QStringLiteral("B"));

    EXPECT_EQ(list->CollectionItemClass(-1), nullptr);
    EXPECT_EQ(list->CollectionItemClass(3), nullptr);
    EXPECT_EQ(list->CollectionItemClass(0), nullptr);   // a property item is no child
    EXPECT_EQ(list->CollectionItemName(3), QString());
    EXPECT_EQ(list->CollectionItemName(2), QStringLiteral("B"));

    TQ_Quarvo* a = list->CollectionItemClass(1);
    TQ_Quarvo* b = list->GetLastCollectionItem();
    EXPECT_EQ(a->CollectionIndex(), 1);
    EXPECT_EQ(a->NextElement(), b);
    EXPECT_EQ(b->NextElement(), nullptr);
    EXPECT_TRUE(b->IsLastCollectionItem());
    EXPECT_FALSE(a->IsLastCollectionItem());
    // The list has no parent, so it has no position, is not the last of anything and has no next
    // element.
    EXPECT_EQ(list->CollectionIndex(), -1);
    EXPECT_FALSE(list->IsLastCollectionItem());
    EXPECT_EQ(list->NextElement(), nullptr);
    EXPECT_EQ(CreateRoot<TQ_Quarvo>()->GetLastCollectionItem(), nullptr);

    // Delete hands the item back without freeing it, so the unique_ptr becomes its owner. The
    // parent link still points to the list, which is why the position has to be looked up in the
    // list and not taken from the link.
    std::unique_ptr<TQ_Object> taken(list->Delete(a));   // keeps its parent link, but is no longer held
    EXPECT_EQ(a->CollectionIndex(), -1);
    EXPECT_EQ(a->NextElement(), nullptr);
}

TEST_F(ChildCollectionsTest, NameListsCarryTheItems) {
    auto list = MakeList({{"A", 12}, {"B", 5}, {"C", 7}});
    // Bit 2 of property 3 is set on A and C only; the filtered list further down picks its items
    // by it.
    list->CollectionItemClass(0)->SetItemOption(3, 2, true);
    list->CollectionItemClass(2)->SetItemOption(3, 2, true);

    TStringList names;
    // A line left from before shows which calls start by clearing the list. The name lists do,
    // while GetCollectionItemIDList keeps what is there and appends.
    names.Add(QStringLiteral("stale"));
    list->GetCollectionItemNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(names.Objects(1), list->CollectionItemClass(1));

    list->GetCollectionItemNamesAndObjects(names, 2, 3, 2);
    EXPECT_EQ(names.ToQStringList(), (QStringList{"A [12]", "C [7]"}));
    EXPECT_EQ(names.Objects(1), list->CollectionItemClass(2));

    list->GetCollectionPropertyNames(2, names, false);
    EXPECT_EQ(names.ToQStringList(), (QStringList{"12", "5", "7"}));
    // This call gives bare texts without objects, so a line can only be related to its item by
    // position.
    EXPECT_EQ(names.Objects(0), nullptr);

    names.Clear();
    names.Add(QStringLiteral("kept"));
    list->GetCollectionItemIDList(2, names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{"kept", "A [12]", "B [5]", "C [7]"}));
}

// ---- searches ----

TEST_F(ChildCollectionsTest, SearchesByNameValueAndClass) {
    auto list = MakeList({{"Well", 1}, {"well", 2}, {"Borehole", 2}});
    // The fourth item is of the derived class and keeps its default 0 in property 2, so it does
    // not disturb the searches for 1 and 2.
    TQ_Quarvo* derived = list->AddClassToCollection<CollectionTestDerived>();
    derived->SetPVString(1, QStringLiteral("Spring"));

    EXPECT_EQ(list->CollectionItemCountByName(QStringLiteral("WELL"), true), 2);
    EXPECT_EQ(list->CollectionItemCountByName(QStringLiteral("well"), false), 1);
    EXPECT_EQ(list->CollectionItemIndexByName(QStringLiteral("well"), false), 1);
    EXPECT_EQ(list->CollectionItemIndexByName(QStringLiteral("Pit"), true), -1);
    EXPECT_EQ(list->CollectionClassItemByName(QStringLiteral("Pit"), true), nullptr);

    EXPECT_EQ(list->CollectionClassItemIndexByValue(2, 2), 1);
    // The search value may be of another type than the property: the text "2" finds the Int32 2.
    EXPECT_EQ(list->CollectionClassItemIndexByValue(2, QStringLiteral("2")), 1);
    EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(2, 2), QStringLiteral("well"));
    EXPECT_EQ(list->CollectionClassItemUserClassnameByValue(2, 99), QString());
    EXPECT_EQ(list->CollectionClassItemIndexByValue(2, 99), -1);

    using enum TQ_Quarvo::TStringSearchType;
    EXPECT_EQ(list->CollectionClassItemIndexByStringValue(1, QStringLiteral("WELL"), stst_IgnoreCase), 0);
    EXPECT_EQ(list->CollectionClassItemIndexByStringValue(1, QStringLiteral("well"), stst_CaseSensitive), 1);
    EXPECT_EQ(list->CollectionClassItemIndexByStringValue(1, QStringLiteral("WELL"), stst_CaseSensitive), -1);
    // An empty text is a real search value: property 4 is empty on all items, so the first one
    // matches. In property 1 no item is empty, and the same search finds nothing.
    EXPECT_EQ(list->CollectionClassItemIndexByStringValue(4, QString(), stst_CaseSensitive), 0);
    EXPECT_EQ(list->CollectionClassItemByStringValue(1, QString(), stst_CaseSensitive), nullptr);

    EXPECT_EQ(list->CollectionClassItemByClassType<CollectionTestDerived>(), derived);
    EXPECT_EQ(list->CollectionClassItemByClassGUID(CollectionTestItemNumber), list->CollectionItemClass(0));
    EXPECT_EQ(list->CollectionClassItemByClassGUID(UnregisteredNumber), nullptr);
    // This class is registered, unlike the one before, but the list has no item of it; both cases
    // give null.
    EXPECT_EQ(list->CollectionClassItemByClassGUID(TestItemNumber), nullptr);
    // Derived items count as well, so the three base items and the derived one make 4.
    EXPECT_EQ(list->CountChildClasses(CollectionTestItem::Class()), 4);
    EXPECT_EQ(list->CountChildClasses(CollectionTestDerived::Class()), 1);
}

TEST_F(ChildCollectionsTest, MatchesGoIntoACollectorOrCopiesIntoAnObject) {
    auto list = MakeList({{"A", 1}, {"B", 2}, {"C", 1}});
    auto elsewhere = CreateRoot<CollectionTestItem>();

    TQuarvoObjectCollection collector;
    collector.AddToCollector(elsewhere.get());   // emptied without freeing
    // The collector receives pointers to the items in list, not copies, so list has to outlive
    // their use and the collector has to let go of them without freeing.
    list->CollectionGetCollectionByValue(2, 1, &collector);
    ASSERT_EQ(collector.Count(), 2);
    EXPECT_EQ(collector.At(0), list->CollectionItemClass(0));
    EXPECT_EQ(collector.At(1), list->CollectionItemClass(2));
    collector.DeleteAll();

    auto copies = MakeList({{"old", 1}});
    // An object as target behaves differently: its old items are replaced by copies that it owns,
    // as the differing pointers show.
    list->CollectionGetCollectionByValue(2, 1, copies.get());
    EXPECT_EQ(Names(*copies), (QStringList{"A", "C"}));
    EXPECT_NE(copies->CollectionItemClass(0), list->CollectionItemClass(0));
    // A search without a match still empties the target.
    list->CollectionGetCollectionByValue(2, 9, copies.get());
    EXPECT_EQ(copies->Count(), 0);

    // the collection itself as target keeps copies of its matches
    list->CollectionGetCollectionByValue(2, 1, list.get());
    // B with its 2 is gone from the list itself, so a call with the collection as its own target
    // is also a way to filter it.
    EXPECT_EQ(Names(*list), (QStringList{"A", "C"}));
}

TEST_F(ChildCollectionsTest, BestMatchPrefersContainmentThenDistancePerLength) {
    // Without containment the lowest edit distance divided by the length of the item's name wins.
    // For "sandst" with case, "Sand" needs 3 edits over 4 characters, 0.75, and "SANDSTONE" 9 over
    // 9, so "Sand" is found. Ignoring case, "SANDSTONE" contains the text and wins.
    struct Case {
        QStringList Names;
        QString Search;
        bool IgnoreCase;
        int Expected;   // index, -1 for none
    } cases[] = {
        {{"Well", "Borehole"}, "bore", true, 1},
        {{"Kies", "Kiesel"}, "Kiese", false, 1},        // containment wins over a closer earlier name
        {{"ab", "abcdefgh"}, "abcz", false, 1},         // 2 / 2 against 5 / 8
        {{"xy", "yx"}, "zz", false, 0},                 // a tie keeps the earlier item
        {{"", "abc"}, "zzz", false, 1},                 // an empty name never wins
        {{""}, "zzz", false, -1},
        {{"Clay", "Gravel"}, "", false, 0},             // an empty search text is contained nowhere
        {{}, "bore", true, -1},
        {{"Sand", "SANDSTONE"}, "sandst", true, 1},
        {{"Sand", "SANDSTONE"}, "sandst", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Search.toStdString() + " in " + c.Names.join(',').toStdString());
        auto list = CreateRoot<CollectionTestList>();
        for (const QString& name : c.Names) Add(*list, name);
        // An expected index of -1 gives a null pointer here, so the same line also covers the
        // cases without a match.
        EXPECT_EQ(list->CollectionClassItemBestMatch(c.Search, c.IgnoreCase), list->CollectionItemClass(c.Expected));
    }
}

// ---- names, IDs and uniqueness ----

TEST_F(ChildCollectionsTest, UniqueNamesCountPerRepeatedItem) {
    // Names are compared without case, so "a" repeats "A" and becomes "a (1)", and the third
    // becomes "A (2)". A number already in use is skipped: after "a (1)" and "A", the last "a"
    // gets 2. The first holder keeps its name.
    struct Case {
        QStringList Names;
        QStringList Expected;
    } cases[] = {
        {{"A", "a", "A"}, {"A", "a (1)", "A (2)"}},
        {{"Borehole", "Borehole"}, {"Borehole", "Borehole (1)"}},
        {{"B", "B", "B"}, {"B", "B (1)", "B (2)"}},
        {{"a (1)", "A", "a"}, {"a (1)", "A", "a (2)"}},
        {{"X", "Y"}, {"X", "Y"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Names.join(',').toStdString());
        auto list = CreateRoot<CollectionTestList>();
        for (const QString& name : c.Names) Add(*list, name);
        list->NeedUniqueCollectionItemNames();
        EXPECT_EQ(Names(*list), c.Expected);
    }
}

TEST_F(ChildCollectionsTest, UniqueNamesEndForAClassThatKeepsNoName) {
    auto list = CreateRoot<TQ_Quarvo>();
    // All three items have the same name, and setting a new one has no effect on them, so a loop
    // that waited for unique names would go on without end.
    for (int i = 0; i < 3; ++i) list->AddClassToCollection(TQ_Quarvo::Class());
    list->NeedUniqueCollectionItemNames();   // the base class ignores the name: must not run for ever
    EXPECT_EQ(list->Count(), 3);
}

TEST_F(ChildCollectionsTest, FreeIDs) {
    struct Case {
        std::vector<int> IDs;
        // The lowest gap, counted from 1 or from the smallest ID if that is lower: 2, 3 gives 1,
        // and -1, 1, 2 gives 0. Repeated IDs and the order of the items make no difference.
        int FirstFree;
        // One more than the highest ID, whatever gaps lie below it: 1, 5 gives 6. An empty list
        // starts at 1.
        int NextFree;
    } cases[] = {
        {{}, 1, 1},
        {{1, 2, 4}, 3, 5},
        {{2, 3}, 1, 4},
        {{1, 1, 2}, 3, 3},
        {{1, 2, 3}, 4, 4},
        {{-1, 1, 2}, 0, 3},
        {{1, 5}, 2, 6},
        {{5, 1}, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.IDs));
        auto list = ListWithIDs(c.IDs);
        EXPECT_EQ(list->NeedUniqueCollectionItemID(2), c.FirstFree);
        EXPECT_EQ(list->NeedNextFreeCollectionItemID(2), c.NextFree);
        // Both calls only report a number; they add no item and do not reserve the ID.
        EXPECT_EQ(list->Count(), int(c.IDs.size()));
    }
}

TEST_F(ChildCollectionsTest, UniqueAndKnownIDs) {
    auto list = ListWithIDs({1, 2, 2});
    EXPECT_TRUE(list->IsUniqueCollectionItemID(2, 1));
    // Unique here means held by at most one item, so an ID that nobody uses passes, as does 1 with
    // its single holder, while 2 with two holders fails.
    EXPECT_TRUE(list->IsUniqueCollectionItemID(2, 3));
    EXPECT_FALSE(list->IsUniqueCollectionItemID(2, 2));

    // The text has to name the same IDs as the items, in any order. An ID on one side only fails,
    // as in 1 against "1, ,x", where the -1 has no item. A leading $ marks a hexadecimal number,
    // so $1F is 31.
    struct Case {
        std::vector<int> IDs;
        QString List;
        bool Expected;
    } cases[] = {
        {{1, -1}, "1, ,x", true},   // x counts as -1, the blank part is dropped
        {{1}, "1, ,x", false},
        {{-1}, "1, ,x", false},
        {{}, "", true},
        {{}, " , ", true},
        {{1, 2}, "2,1", true},
        {{1, 2}, "1,3", false},
        {{31}, "$1F", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List.toStdString());
        EXPECT_EQ(ListWithIDs(c.IDs)->CheckCollectionItemIDs(2, c.List), c.Expected);
    }
}

TEST_F(ChildCollectionsTest, DuplicateNamesOfSiblings) {
    auto list = MakeList({{"Sand"}, {"SAND"}, {"Clay"}});
    TQ_Quarvo* sand = list->CollectionItemClass(0);
    // The old text shows that the result is written in both outcomes: the sibling's own spelling
    // when one is found, an empty string when not.
    QString duplicate = QStringLiteral("stale");
    EXPECT_TRUE(sand->CollectionItemNameDuplicate(1, true, duplicate));
    EXPECT_EQ(duplicate, QStringLiteral("SAND"));
    EXPECT_FALSE(sand->CollectionItemNameDuplicate(1, false, duplicate));
    EXPECT_EQ(duplicate, QString());
    EXPECT_FALSE(list->CollectionItemClass(2)->CollectionItemNameDuplicate(1, true));
    EXPECT_FALSE(list->CollectionItemNameDuplicate(1, true));   // no parent

    // The same question asked of the parent for all its items; it reports the later of the two
    // spellings.
    EXPECT_TRUE(list->CollectionItemsHasDuplicateName(1, duplicate, true));
    EXPECT_EQ(duplicate, QStringLiteral("SAND"));
    EXPECT_FALSE(list->CollectionItemsHasDuplicateName(1, duplicate, false));
    EXPECT_EQ(duplicate, QString());
}

TEST_F(ChildCollectionsTest, ReportOfRepeatedStringValues) {
    auto list = MakeList({{"A"}, {"B"}, {"C"}});
    // Sets property 4 by position, so it must not get more values than the list has items.
    auto setValues = [&](const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) list->CollectionItemClass(i)->SetPVString(4, values[i]);
    };
    setValues({"x", "y", "z"});
    EXPECT_EQ(list->CheckUniqueStringProperty(4), QString());
    setValues({"x", "x", "z"});
    // B is the first to repeat a value and gets a line, followed by the item that held the value
    // first.
    EXPECT_EQ(list->CheckUniqueStringProperty(4), QStringLiteral("B: x\r\nA: x\r\n"));
    setValues({"x", "X", "x"});
    // B repeats x ignoring case, but the first item holding exactly "X" is B itself
    EXPECT_EQ(list->CheckUniqueStringProperty(4), QStringLiteral("B: X\r\nC: x\r\nA: x\r\n"));
    setValues({"x", "x", "x"});
    // A is the first holder for both B and C but is listed once, so the report has a line per item
    // and not per pair.
    EXPECT_EQ(list->CheckUniqueStringProperty(4), QStringLiteral("B: x\r\nA: x\r\nC: x\r\n"));

    EXPECT_FALSE(list->CheckUniqueClassStringProperty(4, QStringLiteral("X")));
    setValues({"x", "y", "z"});
    // One holder is allowed. With the value on all three items the same call gave false, and the X
    // against x shows that case is ignored.
    EXPECT_TRUE(list->CheckUniqueClassStringProperty(4, QStringLiteral("X")));
}

// ---- duplicate items and their comparison ----

TEST_F(ChildCollectionsTest, ContentEqualityWalksItemsByIndex) {
    auto left = MakeList({{"A", 1}, {"B", 2}});
    auto same = MakeList({{"A", 1}, {"B", 2}});
    auto reordered = MakeList({{"B", 2}, {"A", 1}});
    auto changed = MakeList({{"A", 1}, {"B", 3}});
    auto shorter = MakeList({{"A", 1}});
    auto otherClass = MakeList({{"A", 1}});
    // Same name and ID as in left, only the class of the second item differs, and that is enough
    // to make the lists unequal.
    otherClass->AddClassToCollection<CollectionTestDerived>()->SetPVString(1, QStringLiteral("B"));
    otherClass->CollectionItemClass(1)->SetPVInt32(2, 2);

    EXPECT_TRUE(left->Compare_ClassIdenticalWith(same.get()));
    // Items are compared position by position, although CollectionTestList declares that its order
    // does not matter. The content comparison does not look at that setting.
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(reordered.get()));
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(changed.get()));
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(shorter.get()));
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(otherClass.get()));
    EXPECT_FALSE(left->Compare_ClassIdenticalWith(nullptr));

    // the hooks run around every test, also one that ends at the item count
    TQ_Quarvo* a = left->CollectionItemClass(0);
    auto a3 = MakeList({{"C"}});
    TQ_Quarvo* c = a3->CollectionItemClass(0);
    // The extra child gives c five items against the four of a, so the test can end at the count
    // before any value is compared.
    Add(*c, QStringLiteral("inner"));
    Log.clear();
    EXPECT_FALSE(a->Compare_ClassIdenticalWith(c));
    // Both sides get the before hook first and then both the after hook, so work done in
    // BeforeCompare can be undone even when the result is already clear.
    EXPECT_EQ(Log, (QStringList{"before A", "before C", "after A", "after C"}));
}

TEST_F(ChildCollectionsTest, DuplicateItemsByContentAndByProperty) {
    auto list = MakeList({{"A", 1}, {"B", 2}, {"A", 1}});
    EXPECT_TRUE(list->CollectionItemClass(0)->IsDuplicateCollectionItem());
    EXPECT_FALSE(list->CollectionItemClass(1)->IsDuplicateCollectionItem());
    EXPECT_FALSE(list->IsDuplicateCollectionItem());

    EXPECT_TRUE(list->CollectionItemClass(0)->IsDuplicateCollectionItemByProperty(2));
    // Property 2 is 1 on the first and third item and 2 on B alone.
    EXPECT_FALSE(list->CollectionItemClass(1)->IsDuplicateCollectionItemByProperty(2));
    // property 4 is "" on all three, but only numbers below the item's item count (4) are tried
    EXPECT_FALSE(list->CollectionItemClass(0)->IsDuplicateCollectionItemByProperty(4));
    EXPECT_FALSE(list->CollectionItemClass(0)->IsDuplicateCollectionItemByProperty(0));   // no property 0

    // the walk ends at the first sibling without the property
    auto mixed = MakeList({{"A", 1}});
    // A plain TQ_Quarvo has no property 2. Starting from the first item the walk ends there and
    // never reaches the equal C. For C the walk meets the first item before the gap, so the answer
    // depends on the position.
    mixed->AddClassToCollection(TQ_Quarvo::Class());
    Add(*mixed, QStringLiteral("C"), 1);
    EXPECT_FALSE(mixed->CollectionItemClass(0)->IsDuplicateCollectionItemByProperty(2));
    EXPECT_TRUE(mixed->CollectionItemClass(2)->IsDuplicateCollectionItemByProperty(2));
}

TEST_F(ChildCollectionsTest, CompareItemIsFoundByIDOrByContent) {
    auto left = MakeList({{"A", 1}, {"B", 2}});
    // Index 0 holds B, 1 and 2 hold equal copies of A, and 3 and 4 differ in name and number but
    // get the same key below.
    auto right = MakeList({{"B", 2}, {"A", 1}, {"A", 1}, {"K2", 5}, {"K1", 7}});
    right->CollectionItemClass(3)->SetPVString(4, QStringLiteral("key"));
    right->CollectionItemClass(4)->SetPVString(4, QStringLiteral("key"));
    bool equal = true;

    TQ_Quarvo* a = left->CollectionItemClass(0);
    EXPECT_EQ(a->FindCollectionCompareItem(right.get(), equal), right->CollectionItemClass(1));
    EXPECT_TRUE(equal);
    // Gives the item its compare info, which marks it as already paired. The next search passes it
    // over and finds the second A, and once that is marked too there is no partner left.
    right->CollectionItemClass(1)->Compare_QuarvoCompareNeeded();
    EXPECT_TRUE(right->CollectionItemClass(1)->Compare_HasCompareInfo());
    EXPECT_EQ(a->FindCollectionCompareItem(right.get(), equal), right->CollectionItemClass(2));
    right->CollectionItemClass(2)->Compare_QuarvoCompareNeeded();
    EXPECT_EQ(a->FindCollectionCompareItem(right.get(), equal), nullptr);
    EXPECT_FALSE(equal);

    // with a compare ID only the ID counts; the content test tells whether they are equal
    a->SetPVString(4, QStringLiteral("key"));
    // The first item with the same key is returned although name and number differ, so a found
    // item is not yet an equal one and the flag has to be looked at.
    EXPECT_EQ(a->FindCollectionCompareItem(right.get(), equal), right->CollectionItemClass(3));
    EXPECT_FALSE(equal);
    EXPECT_EQ(a->FindCollectionCompareItem(nullptr, equal), nullptr);
    // Searching gives the searching item no compare info; that takes a call of its own.
    EXPECT_FALSE(a->Compare_HasCompareInfo());
}

// ---- hooks ----

TEST_F(ChildCollectionsTest, NewUserItemIsAnnouncedDepthFirst) {
    auto list = MakeList({{"top"}});
    TQ_Quarvo* top = list->CollectionItemClass(0);
    TQ_Quarvo* mid = Add(*top, QStringLiteral("mid"));
    Add(*mid, QStringLiteral("leaf"));
    Add(*top, QStringLiteral("last"));
    Log.clear();
    top->AfterNewUserCollectionItem();
    // A parent comes before its children, and a child's whole branch before the next sibling:
    // "leaf" is announced ahead of "last".
    EXPECT_EQ(Log, (QStringList{"user added 'top'", "user added 'mid'", "user added 'leaf'", "user added 'last'"}));
    EXPECT_EQ(list->AddImportClassToCollection(), nullptr);
}

// ---- option bits and descriptions ----

TEST_F(ChildCollectionsTest, OptionBitsOfAnIntegerProperty) {
    auto item = CreateRoot<CollectionTestItem>();
    item->SetItemOption(3, 0, true);
    item->SetItemOption(3, 4, true);
    // Bits 0 and 4 make 1 + 16 = 17.
    EXPECT_EQ(item->GetPVInt32(3), 17);
    EXPECT_TRUE(item->GetItemOption(3, 4));
    EXPECT_FALSE(item->GetItemOption(3, 1));
    item->SetItemOption(3, 31, true);
    // Bit 31 is the sign bit, so the stored Int32 turns negative while the lower bits stay:
    // 0x80000000 + 0x11.
    EXPECT_EQ(item->GetPVInt32(3), qint32(0x80000011));
    EXPECT_TRUE(item->GetItemOption(3, 31));
    item->SetItemOption(3, 0, false);
    EXPECT_EQ(item->GetPVInt32(3), qint32(0x80000010));
    // bits outside the 32-bit value and missing properties
    item->SetItemOption(3, 32, true);
    // Shifting a 32-bit value by 32 or by a negative count is undefined in C++, so such a bit has
    // to be turned away before any mask is built.
    item->SetItemOption(3, -1, true);
    EXPECT_EQ(item->GetPVInt32(3), qint32(0x80000010));
    EXPECT_FALSE(item->GetItemOption(3, 32));
    EXPECT_FALSE(item->GetItemOption(99, 0));
    item->SetItemOption(99, 0, true);
    // Setting an option on a property that does not exist must not create it.
    EXPECT_EQ(item->GetObject(99), nullptr);
}

TEST_F(ChildCollectionsTest, NameWithDescription) {
    auto item = CreateRoot<CollectionTestItem>();
    item->SetPVString(1, QStringLiteral("Well"));
    item->SetPVInt32(2, 12);
    item->SetPVString(4, QStringLiteral("W-1"));
    EXPECT_EQ(item->UserClassNameWithDesc(2), QStringLiteral("Well [12]"));
    EXPECT_EQ(item->UserClassNameWithDesc(4), QStringLiteral("Well [W-1]"));
    // A property that is not there shows as 0 in the brackets; the brackets are not left out.
    EXPECT_EQ(item->UserClassNameWithDesc(99), QStringLiteral("Well [0]"));
}

// ---- edit distance ----

TEST(LevenshteinDistanceTest, CountsSingleCharacterEdits) {
    // "flaw" becomes "lawn" by dropping f and adding n, and "kitten" becomes "sitting" by two
    // replacements and one added letter. Swapping neighbours is no single edit, so "ab" to "ba"
    // costs 2, and a change of case costs 1. Against an empty text the distance is the other
    // text's length.
    struct Case {
        const char* A;
        const char* B;
        int Expected;
    } cases[] = {
        {"flaw", "lawn", 2}, {"", "abc", 3}, {"abc", "", 3},    {"Abc", "abc", 1},
        {"", "", 0},         {"kitten", "sitting", 3}, {"same", "same", 0}, {"ab", "ba", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        EXPECT_EQ(LevenshteinDistance(QString::fromUtf8(c.A), QString::fromUtf8(c.B)), c.Expected);
    }
}
