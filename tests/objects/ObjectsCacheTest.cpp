// The object caches: entries found by ids and keys, link identifiers, and object-type definitions shared through
// the store of the object data service.
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TObjectTypeDefinitionsCacheOption;

// Runs each test against a fresh TQClass_DBData_Object that provides both halves of the caching:
// the list of loaded objects behind Cache and the store of object-type definitions behind
// ObjectTypeDefinitionsCache. Tests build objects with Object, hand them to Cache and then check
// two things: which entry a look-up finds, and where an object's definitions are kept. With
// Option_UseDefinitionsCache the definitions move to the store and the object keeps a GUID for
// them; without it they stay with the object.
class ObjectsCacheTest : public QuarvoTest {
protected:
    // InitQuarvoObjectsCache has to run before the pointer is fetched. Cache is a plain pointer
    // that the tests do not free, and it is fetched anew for each test together with its Service.
    void SetUp() override {
        QuarvoTest::SetUp();
        Service = CreateRoot<TQClass_DBData_Object>();
        Service->InitQuarvoObjectsCache();
        Cache = Service->QuarvoObjectsCache();
    }

    // An object of the fixture type with a short name and one layer.
    std::unique_ptr<TQClass_QuarvoObject> Object(const char* AProject, quint32 AID, const char* AShortName = "") {
        // The project and the number together identify the entry later: project P00001 with number
        // 7 is found under the key P000010007. The LAYERS record gives the tests a value to read
        // back after the definitions have moved.
        auto object = Fixture.NewObject(QLatin1String(AProject), AID);
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QLatin1String(AShortName), true);
        SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("LAYERS")),
                                     {{"LAYERID", QStringLiteral("1")}, {"PETRO", QStringLiteral("Sand")}});
        return object;
    }
    // Counts the stored definitions, not the loaded objects: two objects with equal definitions
    // add one here.
    int StoreCount() const { return Service->ObjectTypeDefinitionsCache()->Count(); }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_DBData_Object> Service;
    TQClass_QuarvoObjectsCache* Cache = nullptr;
};

} // namespace

TEST_F(ObjectsCacheTest, IdenticalDefinitionsAreStoredOnce) {
    // The cache takes over the unique_ptr, so the test goes on with the plain pointer from
    // LoadedObject. That pointer is used only until ClearCache below.
    TQClass_QuarvoObject* first = Cache->AddDatabaseQuarvoObject(Object("P00001", 1), {Option_UseDefinitionsCache})
                                      ->LoadedObject;
    TQClass_QuarvoObject* second = Cache->AddDatabaseQuarvoObject(Object("P00001", 2), {Option_UseDefinitionsCache})
                                       ->LoadedObject;
    EXPECT_EQ(StoreCount(), 1);
    EXPECT_FALSE(first->Params()->ObjectTypeDefinitionsCacheGUID().isEmpty());
    EXPECT_EQ(first->Params()->ObjectTypeDefinitionsCacheGUID(), second->Params()->ObjectTypeDefinitionsCacheGUID());
    for (TQClass_QuarvoObject* object : {first, second}) {
        // Once the definitions are shared the object has none of its own, so code that needs them
        // must ask QuarvoObjectDefinitions, which resolves the GUID through the store.
        EXPECT_EQ(object->ObjectTypeDefinitions(), nullptr);
        EXPECT_EQ(object->QuarvoObjectDefinitions(),
                  Service->FindObjectTypeDefinitions(object->Params()->ObjectTypeDefinitionsCacheGUID()));
        // every table finds its structure in the store
        for (TQClass_Table* table : object->ObjectDataTables()) {
            // The table holds no structure instance either, yet TableStructure still answers with
            // fields. Reading PETRO below by its field name depends on that look-up.
            EXPECT_EQ(table->GetObjectAs<TQClass_TableStructure>(1), nullptr) << table->TableDescriptor();
            EXPECT_GT(table->TableStructure()->GetFieldDefs()->Count(), 0) << table->TableDescriptor();
        }
        EXPECT_EQ(object->TABLES_GetRecord(QStringLiteral("LAYERS"), 0, -1)->GetValue(QStringLiteral("PETRO")),
                  QStringLiteral("Sand"));
    }

    // a difference anywhere gives an item of its own
    auto changed = Object("P00001", 3);
    // One field length is enough to make the definitions differ. It is set before the object is
    // added, because the comparison with the stored items happens while adding.
    changed->ObjectTypeDefinitions()->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                                    QStringLiteral("LAYERS"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("PETRO"))
        ->SetField_Len(41);
    TQClass_QuarvoObject* third = Cache->AddDatabaseQuarvoObject(std::move(changed), {Option_UseDefinitionsCache})
                                      ->LoadedObject;
    EXPECT_EQ(StoreCount(), 2);
    EXPECT_NE(third->Params()->ObjectTypeDefinitionsCacheGUID(), first->Params()->ObjectTypeDefinitionsCacheGUID());

    // without the option an object keeps its own definitions
    TQClass_QuarvoObject* own = Cache->AddDatabaseQuarvoObject(Object("P00001", 4), {})->LoadedObject;
    // An object added without the option leaves the store at two items, has an empty GUID and
    // still answers from its own definitions.
    EXPECT_NE(own->ObjectTypeDefinitions(), nullptr);
    EXPECT_TRUE(own->Params()->ObjectTypeDefinitionsCacheGUID().isEmpty());
    EXPECT_EQ(StoreCount(), 2);

    TStringList guids;
    // The list has one string per entry in the order of adding, with repeats and empty strings
    // kept: the GUID of first, the same again for second, that of third, then an empty one for
    // own. Hence four strings for two stored items.
    Cache->QuarvoObjects()->GetObjectTypeDefinitionsGUIDs(guids);
    EXPECT_EQ(guids.Count(), 4);
    EXPECT_EQ(guids[3], QString());

    // Clearing drops the entries and the stored definitions together, so the object pointers taken
    // above must not be used after this.
    Cache->ClearCache();
    EXPECT_EQ(Cache->QuarvoObjects()->Count(), 0);
    EXPECT_EQ(StoreCount(), 0);
}

TEST_F(ObjectsCacheTest, UnusedDefinitionsAreRemoved) {
    // The store also works on its own, without a service or loaded objects; here it receives
    // definitions directly and returns the GUID through the last argument.
    auto store = CreateRoot<TQClass_ObjectTypeDefinitionsCache>();
    QString firstGUID, secondGUID;
    store->AddDifferentObjectTypeDefinitions(&Fixture.Definitions(), {}, firstGUID);
    auto other = Object("P00001", 1);
    // Emptying the object types makes these definitions differ from the fixture's, so the second
    // call adds an item instead of finding the first.
    other->ObjectTypeDefinitions()->ObjectTypes()->FreeAll();
    store->AddDifferentObjectTypeDefinitions(other->ObjectTypeDefinitions(), {}, secondGUID);
    ASSERT_EQ(store->Count(), 2);
    TStringList all;
    all.Add(secondGUID);
    all.Add(firstGUID);
    // The argument lists the GUIDs still in use, and what is not named is removed. Both are named
    // here, in the reverse order of adding, so nothing goes.
    store->RemoveUselessObjectTypeDefinitions(all);
    EXPECT_EQ(store->Count(), 2);
    TStringList one;
    one.Add(secondGUID);
    store->RemoveUselessObjectTypeDefinitions(one);
    ASSERT_EQ(store->Count(), 1);
    EXPECT_EQ(store->FindObjectTypeDefinitions(firstGUID), nullptr);
    EXPECT_NE(store->FindObjectTypeDefinitions(secondGUID), nullptr);
    // An empty list means that no GUID is in use, so the last item goes as well.
    store->RemoveUselessObjectTypeDefinitions(TStringList());
    EXPECT_EQ(store->Count(), 0);
}

TEST_F(ObjectsCacheTest, EntriesByIdsAndKeys) {
    Cache->AddDatabaseQuarvoObject(Object("P00001", 7), {});
    Cache->AddDatabaseQuarvoObject(Object("P00002", 7), {});
    TQClass_LoadedQuarvoObjects* objects = Cache->QuarvoObjects();
    // A key is the project ID followed by the number in four digits: P00001 and 7 give P000010007.
    // The cases that must find nothing are a project in lower case, a number that was not added, a
    // key cut short, a letter in place of the number, number 0 and an empty key.
    const struct {
        const char* Key;
        bool Found;
    } keys[] = {{"P000010007", true}, {"P000020007", true}, {"p000010007", false}, {"P000010008", false},
                {"P0001", false},      {"P00001X", false},   {"P000010000", false}, {"", false}};
    for (const auto& key : keys)
        EXPECT_EQ(objects->FindLQuarvoObject(QLatin1String(key.Key)) != nullptr, key.Found) << key.Key;
    // Both objects have number 7, so this look-up must use the project as well to reach the second
    // entry.
    EXPECT_EQ(objects->FindLQuarvoObject(QStringLiteral("P00002"), 7), objects->Entry(1));
    EXPECT_EQ(objects->FindLQuarvoObject(QStringLiteral("p00002"), 7), nullptr);
    EXPECT_EQ(objects->Entry(0)->ObjectPrjID(), QStringLiteral("P00001"));
    EXPECT_EQ(objects->Entry(0)->GetImageIndex(), 97);
    // Removal needs both parts too: the object of P00002 with the same number stays.
    objects->RemoveQuarvoObject(QStringLiteral("P00001"), 7);
    EXPECT_EQ(objects->Count(), 1);
    EXPECT_EQ(objects->FindLQuarvoObject(QStringLiteral("P000010007")), nullptr);
}

TEST_F(ObjectsCacheTest, LinkIdentifiersKeepTheFirstUnpairedEntry) {
    TQClass_LoadedQuarvoObjects* objects = Cache->QuarvoObjects();
    Cache->AddDatabaseQuarvoObject(Object("P00001", 1, "B1"), {});
    Cache->AddDatabaseQuarvoObject(Object("P00001", 2, "B1"), {});
    Cache->AddDatabaseQuarvoObject(Object("P00001", 3, ""), {});
    // This entry already counts as linked, so B4 is left out of the dictionary although it has a
    // short name.
    Cache->AddDatabaseQuarvoObject(Object("P00001", 4, "B4"), {})->SetLinkFounded(true);
    Cache->AddDatabaseQuarvoObject(Object("P00001", 5, "b1"), {});
    objects->BuildIdentDictionary(QStringLiteral("SHORTNAME"));
    const auto& idents = objects->IdentDictionary();
    // Of five entries two keys remain: the second B1 does not replace the first, the empty name
    // gives no key, B4 is linked already, and b1 differs from B1 by case.
    EXPECT_EQ(idents.size(), 2);
    EXPECT_EQ(idents.value(QStringLiteral("TESTBORE:B1")), objects->Entry(0));
    EXPECT_EQ(idents.value(QStringLiteral("TESTBORE:b1")), objects->Entry(4));
    // The text starts non-empty to show that a failed build clears it rather than leaving the old
    // value.
    QString ident = QStringLiteral("x");
    EXPECT_FALSE(objects->Entry(2)->BuildLinkIdent(QStringLiteral("SHORTNAME"), ident));
    EXPECT_EQ(ident, QString());
}

TEST_F(ObjectsCacheTest, AnEntryThatDoesNotHoldItsObjectLeavesItAlive) {
    std::unique_ptr<TQClass_QuarvoObject> kept = Object("P00001", 1);
    // Two unique_ptrs now point to one object. HoldQuarvoObjectInstance must be false before the
    // entry goes away, otherwise the cache and the test would both free it.
    Cache->AddDatabaseQuarvoObject(std::unique_ptr<TQClass_QuarvoObject>(kept.get()), {})
        ->HoldQuarvoObjectInstance = false;
    Cache->ClearCache();
    EXPECT_EQ(kept->Params()->ProjectID(), QStringLiteral("P00001"));

    // the owner removes the entry before it frees the object; look-ups then never reach the freed object
    std::unique_ptr<TQClass_QuarvoObject> owned = Object("P00001", 2);
    Cache->AddDatabaseQuarvoObject(std::unique_ptr<TQClass_QuarvoObject>(owned.get()), {})
        ->HoldQuarvoObjectInstance = false;
    Cache->AddDatabaseQuarvoObject(Object("P00001", 3), {});
    Cache->QuarvoObjects()->RemoveQuarvoObject(QStringLiteral("P00001"), 2);
    owned.reset();
    EXPECT_EQ(Cache->QuarvoObjects()->FindLQuarvoObject(QStringLiteral("P000010002")), nullptr);
    TStringList guids;
    // Collecting the GUIDs goes through the loaded objects, so an entry left behind for the freed
    // object would be read here. One entry remains and gives one string.
    Cache->QuarvoObjects()->GetObjectTypeDefinitionsGUIDs(guids);
    EXPECT_EQ(guids.Count(), 1);
}

TEST_F(ObjectsCacheTest, AStoredObjectGivesOrFindsItsDefinitions) {
    // with definitions of its own it gives them to the store (the object stands below the owner of the store, as
    // a frame's object below its document)
    std::unique_ptr<TQClass_QuarvoObject> stored = Object("P00001", 1);
    stored->ParentQuarvo = Service.get();
    // The plain pointer is taken before the move, since stored is null afterwards.
    TQClass_QuarvoObject* object = stored.get();
    Cache->AddObjectFrameEmbeddedQuarvoObject(std::move(stored));
    Cache->CacheFrameEmbeddedObjectTypeDefinitions(*object);
    EXPECT_EQ(object->ObjectTypeDefinitions(), nullptr);
    // Kept as a copy, because the second half uses it as the key that a newly built object finds
    // its definitions by.
    const QString guid = object->Params()->ObjectTypeDefinitionsCacheGUID();
    EXPECT_EQ(StoreCount(), 1);
    EXPECT_EQ(object->QuarvoObjectDefinitions(), Service->FindObjectTypeDefinitions(guid));
    EXPECT_EQ(object->TABLES_GetRecord(QStringLiteral("LAYERS"), 0, -1)->GetValue(QStringLiteral("PETRO")),
              QStringLiteral("Sand"));

    // without (stored with its key only) it finds them by its key; an unknown key leaves it as it is
    for (const QString& key : {guid, QStringLiteral("{UNKNOWN}")}) {
        std::unique_ptr<TQClass_QuarvoObject> keyed = Object("P00001", 2);
        // Freeing the object types imitates an object that was stored with its key and no
        // definitions.
        keyed->ObjectTypeDefinitions()->ObjectTypes()->FreeAll();
        keyed->Params()->SetObjectTypeDefinitionsCacheGUID(key);
        keyed->ParentQuarvo = Service.get();
        TQClass_QuarvoObject* raw = keyed.get();
        Cache->AddRuntimeFrameQuarvoObject(std::move(keyed));
        Cache->CacheFrameEmbeddedObjectTypeDefinitions(*raw);
        // With the known GUID the object drops its own empty definitions; with {UNKNOWN} it must
        // keep them, so the pointer is expected to be null for the first key only.
        EXPECT_EQ(raw->ObjectTypeDefinitions() == nullptr, key == guid) << key;
    }
    // Finding definitions by key adds nothing to the store.
    EXPECT_EQ(StoreCount(), 1);
}
