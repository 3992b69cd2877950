// The object lists and links of the object comparison on each database system: objects of the fixture type added to
// the destination and source lists from database objects of their own, the messages for refused additions, the
// automatic links by the identity fields and the manual link, and the comparison of the linked pairs.
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"

#include "SiteObjectDatabaseTestSupport.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/TQAction.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <functional>
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_FieldDefs.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Side = TAddObjectsTarget;

const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

// One row of the object table in SetUp, written by Save: the id, the three values that automatic
// links can match on, and the PETRO of the object's single layer. An empty string is stored as an
// empty field, which is how objects 2 and 5 come to have no BID.
struct ObjectValues {
    int ID;
    const char* LongName;
    const char* BID;
    const char* Guid;
    const char* Petro;
};

// The fixture type with the identity field BID; objects 1 to 6 of the project.
class CompareObjectListsTest : public SiteObjectDatabaseTest {
protected:
    // BID goes into the GENMAIN structure before the definitions become the global ones and before
    // the first database is opened, because Save creates its objects from the database's own
    // definitions and sets BID on them. The objects are written before Destination and Source are
    // opened.
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        // When the base set-up has stopped, the members stay null. TearDown copes with that, since
        // resetting an empty unique_ptr does nothing.
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        DefinitionsBuilder::Field(definitions.FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                                          QStringLiteral("GENMAIN")),
                                  QStringLiteral("BID"), "C", 20, 0);
        SetGlobalObjectTypeDefinitions(definitions);
        Database = OpenDatabase();
        // The values are chosen so that the identity fields compete. 1 and 4 share both GUID and
        // BID; 3 and 6 share the GUID {GC} but differ in BID; 6 also carries the BID K1 of 1; 2
        // and 5 agree in the long name alone. Only object 4 has PETRO "S", so its layer differs
        // from the others.
        const ObjectValues objects[] = {
            {1, "Well A", "K1", "{GA}", "G"},      {2, "Well B", "", "{GB}", "G"}, {3, "Well C", "K3", "{GC}", "G"},
            {4, "Well A copy", "K1", "{GA}", "S"}, {5, "Well B", "", "{GX}", "G"}, {6, "Well C2", "K1", "{GC}", "G"},
        };
        for (const ObjectValues& values : objects) Save(values);
        // Two further database objects let the engine treat the sides as different databases. A
        // test that wants both sides on one database passes *Destination for each of them.
        Destination = OpenDatabase();
        Source = OpenDatabase();
        Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
    }
    // The engine goes first because it refers to the databases of its lists (DestinationDatabase
    // returns the very pointer that was passed in). The databases follow, before the base class
    // tears down what lies beneath them.
    void TearDown() override {
        Engine.reset();
        Destination.reset();
        Source.reset();
        SiteObjectDatabaseTest::TearDown();
    }

    // Builds a new object under Database, registers it with an insert and then saves its data. The
    // ASSERT at the end leaves this method alone: after a failed save the loop in SetUp still goes
    // on to the next object, though the test is marked as failed.
    void Save(const ObjectValues& AValues) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(AValues.ID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(AValues.LongName), true);
        object->GENDATA_SetFieldContent(QStringLiteral("BID"), QLatin1String(AValues.BID), true);
        object->GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), QLatin1String(AValues.Guid), true);
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // The layer has the same record id, layer id, counter and depth in all six objects, so
        // PETRO is the one value that can make two layer tables differ.
        TQClass_Record* layer = layers->TableData()->AppendRecord(1, true);
        layer->SetValue(QStringLiteral("LAYERID"), QStringLiteral("1"));
        layer->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
        layer->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("2.5"));
        layer->SetValue(QStringLiteral("PETRO"), QLatin1String(AValues.Petro));
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
        ASSERT_FALSE(Database->LastSaveObjectFailed());
    }

    // Returns the engine's answer: true when the object was added, false when it was refused with
    // a message. An object that does not exist raises instead. The display name built here comes
    // back as the prefix of messages, for example "Object 1: The object is already in the list."
    bool Add(Side ASide, TQClass_Database& ADatabase, int AID) {
        return Engine->AddObjectToList(ASide, ADatabase, QStringLiteral("Object %1").arg(AID), Project, AID);
    }
    QStringList Messages() const { return Engine->LoadObjectsMessages().ToQStringList(); }
    // "destination id -> source id (display name)" per link.
    QStringList Links() const {
        QStringList links;
        const TCollectionSyncItems& items = Engine->SyncObjects();
        for (int i = 0; i < items.Count(); ++i) {
            auto* d = static_cast<TQClass_LoadedQuarvoObject*>(items.At(i)->FDestinationItem);
            auto* s = static_cast<TQClass_LoadedQuarvoObject*>(items.At(i)->FSourceItem);
            links << QStringLiteral("%1 -> %2 (%3)")
                         .arg(d->LoadedObject->ObjectID())
                         .arg(s->LoadedObject->ObjectID())
                         .arg(items.At(i)->FDisplayName);
        }
        return links;
    }

    // Members are destroyed in reverse order of declaration, so the engine, declared last, would
    // go before both databases even without TearDown.
    std::unique_ptr<FixtureProjectDatabase> Destination;
    std::unique_ptr<FixtureProjectDatabase> Source;
    std::unique_ptr<TQClass_QuarvoCompareProcessing> Engine;
};

} // namespace

// The steps share one engine and build on each other: object 1 stays in the destination list
// throughout, and the later refusals depend on it being there.
TEST_P(CompareObjectListsTest, AddingChecksTheDatabaseAndRepeats) {
    EXPECT_TRUE(Add(Side::aot_Destination, *Destination, 1));
    EXPECT_EQ(Engine->DestinationDatabase(), Destination.get());
    EXPECT_TRUE(Messages().isEmpty());
    const TQClass_QuarvoObject* listed = Engine->ObjectList(Side::aot_Destination)->Entry(0)->LoadedObject;
    EXPECT_EQ(listed->QOMClassName, "Object 1");
    EXPECT_EQ(listed->TABLES_FindTable(QStringLiteral("LAYERS")), nullptr) << "the lists load general data only";

    // a third database on the same side: two messages, nothing loaded
    auto third = OpenDatabase();
    third->SetPVString(1, QStringLiteral("THIRD"));
    // The two databases get different names so that the expected message can show which one is
    // reported: MYDB, the one the list already holds, and not THIRD, the one being refused.
    Destination->SetPVString(1, QStringLiteral("MYDB"));
    EXPECT_FALSE(Add(Side::aot_Destination, *third, 3));
    EXPECT_EQ(Messages(), (QStringList{"The list already contains objects from the database \"MYDB\".",
                                       "Only objects from the same database can be added to the list."}));
    EXPECT_EQ(Engine->ObjectList(Side::aot_Destination)->Count(), 1);

    // Messages accumulate in the engine, so they are cleared before each step that compares the
    // complete list.
    Engine->LoadObjectsMessages().Clear();
    EXPECT_FALSE(Add(Side::aot_Destination, *Destination, 1));
    EXPECT_EQ(Messages(), QStringList{"Object 1: The object is already in the list."});

    // both sides on one database: the other side's objects are refused too
    Engine->LoadObjectsMessages().Clear();
    EXPECT_FALSE(Add(Side::aot_Source, *Destination, 1));
    EXPECT_EQ(Messages(), QStringList{"Object 1: The object is already in the opposite list."});
    // Sharing the database is no obstacle in itself. Object 1 was refused for being in the
    // opposite list, while object 2, which is in neither list, is accepted.
    EXPECT_TRUE(Add(Side::aot_Source, *Destination, 2));

    // a missing object raises and adds nothing
    EXPECT_ANY_THROW(Add(Side::aot_Source, *Destination, 99));
    // The one entry is object 2 from the step before; the failed load of 99 left no half-made
    // entry behind.
    EXPECT_EQ(Engine->ObjectList(Side::aot_Source)->Count(), 1);
}

TEST_P(CompareObjectListsTest, AutomaticLinksByIdentityFields) {
    // two databases: QUARVOGUID first, then BID (empty ones take no part), LONGNAME, SHORTNAME
    for (int id : {1, 2, 3}) Add(Side::aot_Destination, *Destination, id);
    for (int id : {4, 5, 6}) Add(Side::aot_Source, *Source, id);
    EXPECT_TRUE(Engine->AutoConnectObjects());
    // The links come out field by field, not by destination id. The GUID pass pairs 1 with 4 and 3
    // with 6, so 6 is already taken when BID is tried, although it shares K1 with 1. Objects 2 and
    // 5 have different GUIDs and empty BIDs and therefore meet on the long name "Well B", which
    // puts 2 last.
    EXPECT_EQ(Links(), (QStringList{"1 -> 4 (QUARVOGUID)", "3 -> 6 (QUARVOGUID)", "2 -> 5 (LONGNAME)"}));
    EXPECT_FALSE(Engine->AutoConnectObjects()) << "linked objects take no part again";
}

TEST_P(CompareObjectListsTest, WithinOneDatabaseNoGuidLinksAndTwoSourcesMeetOneDestination) {
    for (int id : {1, 2, 3}) Add(Side::aot_Destination, *Destination, id);
    for (int id : {4, 5, 6}) Add(Side::aot_Source, *Destination, id);
    EXPECT_TRUE(Engine->AutoConnectObjects());
    // Without the GUID pass, BID decides first: 4 and 6 both carry K1 and both link to 1. Object 3
    // stays alone, because its K3 occurs in no source object and the GUID it shares with 6 does
    // not count here.
    EXPECT_EQ(Links(), (QStringList{"1 -> 4 (BID)", "1 -> 6 (BID)", "2 -> 5 (LONGNAME)"}));
    ASSERT_EQ(Engine->SyncObjects().Count(), 3);
    // For an automatic link the identity holds the matched value, here the BID K1 after a prefix
    // and a colon. A manual link leaves it empty.
    EXPECT_EQ(Engine->SyncObjects().At(0)->FCompareIdent, "TESTBORE:K1");
}

TEST_P(CompareObjectListsTest, ManualLinksNeedOneObjectType) {
    Add(Side::aot_Destination, *Destination, 1);
    Add(Side::aot_Source, *Source, 4);
    TQClass_LoadedQuarvoObject* destination = Engine->ObjectList(Side::aot_Destination)->Entry(0);
    TQClass_LoadedQuarvoObject* source = Engine->ObjectList(Side::aot_Source)->Entry(0);
    // another object type: refused with two messages
    const QString type = source->LoadedObject->ObjectDescriptor();
    source->LoadedObject->TakeOwnObjectTypeDefinitions();   // the change stays with this object
    source->LoadedObject->QuarvoObjectDefinitions()
        ->FindObjectType(type, false)
        ->SetDescriptor(QStringLiteral("OTHER"));
    EXPECT_EQ(Engine->ManualConnectObjects(destination, source), nullptr);
    EXPECT_EQ(Messages(),
              (QStringList{"The objects cannot be compared.", "The objekt type is different for the objects \"" +
                                                                  destination->GetUserClassName() + "\" und \"" +
                                                                  source->GetUserClassName() + "\"."}));
    // The refusal must leave no mark on the object, since the same two objects are linked further
    // down once their types agree again.
    EXPECT_FALSE(destination->LinkFounded());
    source->LoadedObject->QuarvoObjectDefinitions()
        ->FindObjectType(QStringLiteral("OTHER"), false)
        ->SetDescriptor(type);
    TCollectionSyncItem* link = Engine->ManualConnectObjects(destination, source);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->FDisplayName, "manual");
    EXPECT_TRUE(link->FCompareIdent.isEmpty());
    EXPECT_TRUE(destination->LinkFounded() && source->LinkFounded());
}

TEST_P(CompareObjectListsTest, LinkedPairsThatDifferBecomeCompareObjects) {
    for (int id : {1, 2}) Add(Side::aot_Destination, *Destination, id);
    for (int id : {4, 5}) Add(Side::aot_Source, *Source, id);
    // 1 and 4 differ in their long names and layers; 2 and 5 only in their GUIDs, which are not compared
    Engine->ManualConnectObjects(Engine->ObjectList(Side::aot_Destination)->Entry(0),
                                 Engine->ObjectList(Side::aot_Source)->Entry(0));
    Engine->ManualConnectObjects(Engine->ObjectList(Side::aot_Destination)->Entry(1),
                                 Engine->ObjectList(Side::aot_Source)->Entry(1));
    Engine->AddCompareObjects();
    // Two pairs are linked but one compare object results: the pair 2 and 5 has no difference that
    // counts and is dropped.
    ASSERT_EQ(Engine->CompareObjects()->Count(), 1);
    TQClass_QuarvoCompareObject* compare = Engine->CompareObjects()->CompareObject(0);
    // This is the display name given to Add, not the LONGNAME "Well A".
    EXPECT_EQ(compare->DestObjectName(), "Object 1");
    EXPECT_EQ(compare->SourceObjectID(), 4);
    ASSERT_EQ(compare->CompareElements()->Count(), 2);
    EXPECT_EQ(compare->Element(0)->ElementName(), "General data");
    EXPECT_EQ(compare->Element(1)->ElementName(), "Layer data");
    ASSERT_NE(compare->Element(1)->ChildElement(0), nullptr);
    EXPECT_EQ(compare->Element(1)->ChildElement(0)->DestinationCompareState(),
              TClassCompareState::ccmpst_SameClassPropsDifferent);

    // a new comparison starts afresh; a cancel before the first pair keeps nothing
    ProgressCancelled = true;
    Engine->AddCompareObjects();
    EXPECT_EQ(Engine->CompareObjects()->Count(), 0);
}

TEST_P(CompareObjectListsTest, CancelAfterTheFirstPairKeepsItsCompareObject) {
    // Both pairs differ, 1 and 4 as well as 3 and 6 ("Well C" against "Well C2"). Without the
    // cancel there would be two compare objects, so the count of 1 below really shows the
    // interruption.
    for (int id : {1, 3}) Add(Side::aot_Destination, *Destination, id);
    for (int id : {4, 6}) Add(Side::aot_Source, *Source, id);
    for (int i = 0; i < 2; ++i)
        Engine->ManualConnectObjects(Engine->ObjectList(Side::aot_Destination)->Entry(i),
                                     Engine->ObjectList(Side::aot_Source)->Entry(i));
    // the progress window's event handling: the cancel button is pressed once the first pair is compared
    auto action = std::make_unique<TQAction>();
    QAction = action.get();
    // Declared after action and so destroyed before it: the global pointer is back to null before
    // the object it points to is deleted, also when an ASSERT leaves the test early.
    auto restore = qScopeGuard([] { QAction = nullptr; });
    // Queues itself again until a compare object exists, then sets the cancel flag and stops. It
    // runs whenever the comparison lets events through: with a count of 0 it waits for another
    // round, with 1 it cancels. It captures itself by reference, so the local variable has to
    // outlive the queued calls.
    std::function<void()> press = [&] {
        if (Engine->CompareObjects()->Count() > 0)
            ProgressCancelled = true;
        else
            QMetaObject::invokeMethod(qApp, press, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, press, Qt::QueuedConnection);
    Engine->AddCompareObjects();
    ASSERT_EQ(Engine->CompareObjects()->Count(), 1);
    EXPECT_EQ(Engine->CompareObjects()->CompareObject(0)->DestObjectID(), 1);
    EXPECT_EQ(Engine->DestinationDBData_Object()->QuarvoObjectsCache()->QuarvoObjects()->Count(), 2)
        << "the lists keep their objects";
}

QUARVO_INSTANTIATE_DATABASES(CompareObjectListsTest);

// A database's definitions hold as general-data defaults those of the project used last (they are made current for a
// new object or in the object data editor), so they refuse no pair. Any other difference of a field definition does,
// the default of a field of another table among them.
TEST_P(CompareObjectListsTest, TheDefinitionsOfTheTwoDatabasesAreComparedWithoutTheProjectsDefaults) {
    const QString Type = QLatin1String(SiteObjectFixture::ObjectType);
    // Returns the field definition inside the database's own definitions, not a copy, so a change
    // made through the pointer is what the next Add compares.
    auto FieldOf = [&Type](FixtureProjectDatabase& ADatabase, int ATableType, const char* AField) {
        return ADatabase.ObjectTypeDefinitions()
            ->FindObjectTypeCoreStructure(Type, ATableType, false, -1)
            ->GetFieldDefs()
            ->FindFieldDef(QLatin1String(AField));
    };
    EXPECT_TRUE(Add(Side::aot_Destination, *Destination, 1));
    FieldOf(*Destination, 1, "BID")->SetField_Def(QStringLiteral("K-default"));
    EXPECT_TRUE(Add(Side::aot_Source, *Source, 4)) << Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Messages().isEmpty());

    // Change makes one definition differ and Undo puts back the value it had before, so that each
    // case tests its own difference and the last Add finds matching definitions again.
    struct Difference {
        int TableType;
        const char* Field;
        std::function<void(TQClass_FieldDef&)> Change, Undo;
    };
    // The first case changes a default, but in table type 2 and not in the general data. The
    // second stays in the general data but changes the length of BID from the 20 given in SetUp to
    // 30. Both must be refused.
    const Difference differences[] = {
        {2, "PETRO", [](TQClass_FieldDef& F) { F.SetField_Def(QStringLiteral("SAND")); },
         [](TQClass_FieldDef& F) { F.SetField_Def(QString()); }},
        {1, "BID", [](TQClass_FieldDef& F) { F.SetField_Len(30); }, [](TQClass_FieldDef& F) { F.SetField_Len(20); }},
    };
    const QStringList refused{"Object 5: The object definition \"" +
                              Source->ObjectTypeDefinitions()->FindObjectType(Type, false)->DisplayNameCLDefault() +
                              "\" differs in the two databases."};
    for (const Difference& difference : differences) {
        TQClass_FieldDef& field = *FieldOf(*Source, difference.TableType, difference.Field);
        difference.Change(field);
        Engine->LoadObjectsMessages().Clear();
        // Object 5 is refused in both rounds and never enters the list, so it can be used again in
        // the next round and for the accepted Add after the loop.
        EXPECT_FALSE(Add(Side::aot_Source, *Source, 5)) << difference.Field;
        EXPECT_EQ(Messages(), refused) << difference.Field;
        difference.Undo(field);
    }
    EXPECT_TRUE(Add(Side::aot_Source, *Source, 5)) << Messages().join(QLatin1Char('\n')).toStdString();
}
