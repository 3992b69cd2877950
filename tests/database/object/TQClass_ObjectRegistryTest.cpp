// The object registry and the object-details caches alone, under a stand-in database that knows two projects.
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"

#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// A database stand-in: ABC123 and its further id ABD999 share one GUID; every other project id has none. Counts the
// questions.
class StandInDatabase : public TQ_Quarvo, public IQuarvoDatabase {
    QUARVO_CLASS(StandInDatabase, TQ_Quarvo)
public:
    // Counts before comparing, so a question answered with an empty GUID counts too. The tests
    // read the count to see whether Details kept an answer or asked again.
    QString GetProjectGUID(const QString& APrjID) const override {
        ++Questions;
        return APrjID == QLatin1String("ABC123") || APrjID == QLatin1String("ABD999") ? QStringLiteral("{G1}")
                                                                                       : QString();
    }
    // Mutable because GetProjectGUID is const and still has to count.
    mutable int Questions = 0;
};

} // namespace

QUARVO_CLASS_IMPL(StandInDatabase)

namespace {

class ObjectDetailsTest : public QuarvoTest {
protected:
    // Database has to stand before Details: members are built in this order and destroyed in
    // reverse, so the pointer handed to Details is valid for as long as Details lives.
    std::unique_ptr<StandInDatabase> Database = CreateRoot<StandInDatabase>();
    std::unique_ptr<TQClass_ObjectDetails> Details = CreateRuntime<TQClass_ObjectDetails>(Database.get());
};

TEST_F(ObjectDetailsTest, TwoIdsOfOneObjectGiveOneObjectWithTwoEntries) {
    // An id has 16 characters: six for the project id, four digits for the object number and six
    // for the entry. "ABC1230007XYZ000" is thus project ABC123, object 7, entry XYZ000.
    Details->AddINVID(QStringLiteral("ABC1230007XYZ000"));
    Details->AddINVID(QStringLiteral("ABC1230007XYZ001"));
    // This id is already there, so the call must leave the set of entries checked below at two.
    Details->CheckAddINVID(QStringLiteral("ABC1230007XYZ001"));
    const TObjectDetailsObject* object = Details->FindObject(QStringLiteral("ABC123"), 7);
    ASSERT_NE(object, nullptr);
    // The key takes the number without its leading zeros: 0007 in the id becomes 7, giving
    // "ABC1237".
    EXPECT_EQ(ObjectRegistryKey(QStringLiteral("ABC123"), 7), QStringLiteral("ABC1237"));
    EXPECT_EQ(object->FObjectID, 7);
    EXPECT_TRUE(object->FIsObject);
    EXPECT_EQ(object->FObjectMesPoints, QSet<QString>({QStringLiteral("XYZ000"), QStringLiteral("XYZ001")}));
    EXPECT_TRUE(Details->HasObjectINVID(QStringLiteral("ABC123"), 7));
    EXPECT_TRUE(Details->HasINVID(QStringLiteral("ABC1230007XYZ001")));
    EXPECT_FALSE(Details->HasINVID(QStringLiteral("ABC1230007XYZ002")));
    // The key for 70, "ABC12370", starts with the key of object 7. The lookup must compare whole
    // keys, or object 70 would seem to exist.
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 70));
    // The project's GUID was asked once and is kept.
    EXPECT_EQ(Database->Questions, 1);

    // Removing XYZ000 leaves XYZ001, which keeps the object findable, but HasObjectINVID turns
    // false. The two questions are therefore not interchangeable.
    Details->DeleteINVID(QStringLiteral("ABC1230007XYZ000"));
    EXPECT_TRUE(Details->HasObject(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(Details->HasObjectINVID(QStringLiteral("ABC123"), 7));
    // With its last entry gone the object itself disappears; no empty object stays behind.
    Details->DeleteINVID(QStringLiteral("ABC1230007XYZ001"));
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 7));
}

TEST_F(ObjectDetailsTest, MalformedIdsAndProjectsWithoutGUIDChangeNothing) {
    // In order: one character too short, one too long, a number part "000X" that is not numeric,
    // and a well-formed id whose project has no GUID.
    for (const char* invid : {"ABC1230007XYZ00", "ABC1230007XYZ0000", "ABC123000XXYZ000", "ZZZ1230007XYZ000"}) {
        SCOPED_TRACE(invid);
        Details->AddINVID(QString::fromLatin1(invid));
        EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 7));
        EXPECT_FALSE(Details->HasObject(QStringLiteral("ZZZ123"), 7));
    }
    // The empty answer is kept as well: the database is asked once for each project id.
    Details->AddINVID(QStringLiteral("ZZZ1230008XYZ000"));
    // ABC123 and ZZZ123 make two questions, although the loop looks up both projects in each round
    // and another ZZZ123 id follows.
    EXPECT_EQ(Database->Questions, 2);
}

TEST_F(ObjectDetailsTest, ObjectsAreDeletedWholeAndFurtherProjectIdsShareTheProject) {
    TStringList invids;
    invids.Add(QStringLiteral("ABC1230007XYZ000"));
    // ABD999 leads to the same GUID as ABC123, so both ids land in one project while their objects
    // keep separate keys.
    invids.Add(QStringLiteral("ABD9990002XYZ000"));
    EXPECT_FALSE(Details->Initialized());
    Details->Initialize(invids);
    EXPECT_TRUE(Details->Initialized());
    EXPECT_TRUE(Details->HasObject(QStringLiteral("ABD999"), 2));
    // Sharing the GUID does not merge the objects: number 2 was added under ABD999 and is not
    // found under ABC123.
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 2));

    Details->DeleteObject(QStringLiteral("ABC123"), 7);
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 7));
    EXPECT_TRUE(Details->HasObject(QStringLiteral("ABD999"), 2));
    // DeleteProject takes the GUID, not a project id, and so reaches the object that was filed
    // under the further id ABD999.
    Details->DeleteProject(QStringLiteral("{G1}"));
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABD999"), 2));

    // Added again and then reset: nothing is found any more.
    Details->Initialize(invids);
    EXPECT_TRUE(Details->HasObject(QStringLiteral("ABC123"), 7));
    Details->Reset();
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABC123"), 7));
    EXPECT_FALSE(Details->HasObject(QStringLiteral("ABD999"), 2));
}

// With no database to ask, the GUID comes back empty, and AddINVID then stores nothing, just as
// for a project the database does not know.
TEST(ObjectDetails, WithoutADatabaseNoProjectIsKnown) {
    auto details = CreateRuntime<TQClass_ObjectDetails>();
    details->AddINVID(QStringLiteral("ABC1230007XYZ000"));
    EXPECT_EQ(details->GetProjectGUID(QStringLiteral("ABC123")), QString());
    EXPECT_FALSE(details->HasObject(QStringLiteral("ABC123"), 7));
}

// Builds a row whose fields agree with each other. The GUID is {G1} whatever the project id, so
// rows for ABC123 and ABD999 fall into one project.
TObjectLOCRegistry Row(const QString& AProjectID, int AObjectID, int AOptions = 0) {
    TObjectLOCRegistry row;
    row.PRJ_ID = AProjectID;
    row.LOCID = AObjectID;
    row.LOCTYPE = QStringLiteral("BORE");
    // Pads the number to four digits: ABC123 and 7 give "ABC1230007BOR000". A number above 9999
    // would make the id longer than 16 characters.
    row.INVID = AProjectID + QStringLiteral("%1BOR000").arg(AObjectID, 4, 10, QLatin1Char('0'));
    row.OPT_PARAM = AOptions;
    row.CREADATE = QStringLiteral("20240131");
    row.ProjectGUID = QStringLiteral("{G1}");
    return row;
}

TEST(ObjectRegistry, ItemsAreFoundByNumberAndInventoryIdAndTheLastOneTakesItsProject) {
    auto registry = CreateRuntime<TQClass_ObjectRegistry>();
    // The pointer is compared with later lookups, so the item has to keep its address while the
    // second one is added.
    const TObjectLOCRegistryItem* item = registry->AddObjectLOCRegistryItem(Row(QStringLiteral("ABC123"), 7, 1));
    registry->AddObjectLOCRegistryItem(Row(QStringLiteral("ABD999"), 7));
    EXPECT_EQ(item->ObjectID(), 7);
    EXPECT_EQ(item->INVID(), QStringLiteral("ABC1230007BOR000"));
    EXPECT_EQ(item->ObjectType(), QStringLiteral("BORE"));
    EXPECT_EQ(item->CreaDate(), QStringLiteral("20240131"));
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 7), item);
    // The item's own id ends in BOR000, yet BOR001 finds it as well: the lookup uses the project
    // id and the number and ignores the last six characters.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC1230007BOR001")), item);
    // "XXXX" cannot be read as a number, so the answer is null and no item is guessed.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123XXXXBOR000")), nullptr);
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("{G2}"), QStringLiteral("ABC123"), 7), nullptr);

    try {
        registry->AddObjectLOCRegistryItem(Row(QStringLiteral("ABC123"), 7));
        FAIL() << "a second item under one key must be refused";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Duplicates not allowed"));
    }
    // The refused row must not have replaced or removed the first item.
    EXPECT_EQ(registry->FindObjectLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 7), item);

    registry->DeleteLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABC123"), 7);
    // The item of ABD999 still holds the project {G1}; removing that one below takes the project
    // away.
    EXPECT_TRUE(registry->HasProject(QStringLiteral("{G1}")));
    registry->DeleteLOCRegistryItem(QStringLiteral("{G1}"), QStringLiteral("ABD999"), 7);
    EXPECT_FALSE(registry->HasProject(QStringLiteral("{G1}")));
}

TEST(ObjectRegistry, OptionBitsGiveTheDeletePermissions) {
    // Options; read-only, no delete, can delete.
    const struct {
        int Options;
        bool ReadOnly, NoDelete, CanDelete;
    } cases[] = {{0, false, false, true}, {1, true, false, false}, {2, false, true, false}, {3, true, true, false},
                 {4, false, false, true}};
    auto registry = CreateRuntime<TQClass_ObjectRegistry>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        // The number is Options + 1, so the rows get 1 to 5 and do not collide under one key in
        // the shared registry.
        const TObjectLOCRegistryItem* item =
            registry->AddObjectLOCRegistryItem(Row(QStringLiteral("ABC123"), c.Options + 1, c.Options));
        // Bit 1 makes the object read-only and bit 2 forbids deleting, and either one is enough to
        // refuse deletion. Option 4 sets neither bit and changes nothing.
        EXPECT_EQ(item->ObjectReadOnly(), c.ReadOnly);
        EXPECT_EQ(item->ObjectNoDelete(), c.NoDelete);
        EXPECT_EQ(item->CanDeleteObject(), c.CanDelete);
    }
}

} // namespace
