// The site object: creation and initialisation, its class file and the definitions shared through a cache.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/OlderObjectTypeBytes.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A graphic that keeps shared object-type definitions for the site objects below it.
class TestDefinitionsOwner : public TQ_Quarvo, public IQuarvoObjectTypeDefinitionsCache {
    QUARVO_CLASS(TestDefinitionsOwner, TQ_Quarvo)
public:
    // Does nothing, so a key handed out by this store remains valid as long as the owner lives.
    void RemoveUselessObjectTypeDefinitions() override {}
    // Unlike the name suggests, this version does not compare: each call stores another copy under
    // a new key and returns that copy.
    TQClass_ObjectTypeDefinitions* AddDifferentObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions* ADefinitions,
                                                                     TObjectTypeDefinitionsCacheOptions,
                                                                     QString& AResultGUID) override {
        // The size plus one gives {KEY-1}, {KEY-2} and so on. The keys cannot repeat because
        // nothing is ever taken out of the map.
        AResultGUID = QStringLiteral("{KEY-%1}").arg(FStore.size() + 1);
        // The store needs its own copy, since ShareDefinitions drops the object's instance right
        // after this call.
        auto copy = CreateRoot<TQClass_ObjectTypeDefinitions>();
        copy->AssignClass(ADefinitions);
        // The map becomes the owner; the caller gets a plain pointer that stays valid while the
        // entry exists.
        return (FStore[AResultGUID] = std::move(copy)).get();
    }
    TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const override {
        // An unknown key answers with null and does not create an entry, which operator[] would
        // do.
        const auto found = FStore.find(AGUID);
        return found == FStore.end() ? nullptr : found->second.get();
    }

private:
    std::map<QString, std::unique_ptr<TQClass_ObjectTypeDefinitions>> FStore;
};
QUARVO_CLASS_IMPL(TestDefinitionsOwner)

// Moves the object to the owner's shared definitions as the object caches do.
void ShareDefinitions(TQClass_QuarvoObject& AObject, TestDefinitionsOwner& AOwner) {
    QString key;
    // The definitions go into the store before the object gives up its own instance, otherwise
    // there would be nothing left to copy. The key is set in between, so that the object can find
    // the stored copy afterwards.
    AOwner.AddDifferentObjectTypeDefinitions(AObject.ObjectTypeDefinitions(), {}, key);
    AObject.Params()->SetObjectTypeDefinitionsCacheGUID(key);
    AObject.ClearObjectTypeDefinitionsInstance();
    for (TQClass_Table* table : AObject.ObjectDataTables()) {
        // The table notes the descriptor of its structure while it still has that structure. After
        // the next line the descriptor is what remains to find the shared structure by.
        table->SetDataDescriptor(table->StructureDescriptor());
        table->ClearTableStructureInstance();
    }
}

// Runs a call and returns the message of the Exception it throws. The fixed text for a call that
// does not throw makes a comparison with an expected message fail readably.
QString PlainError(const std::function<void()>& ACall) {
    try {
        ACall();
    } catch (const Exception& E) {
        return E.Message;
    }
    return QStringLiteral("no error");
}

// Supplies the site objects that the tests save, copy and compare. Two variants of the same
// content are available, one sharing its type's definitions and one with its own copy, so that a
// test can show that both behave alike.
class QuarvoObjectTest : public QuarvoTest {
protected:
    // P00001/7 with general data, three layers and one sample.
    std::unique_ptr<TQClass_QuarvoObject> FilledObject() { return Filled(Fixture.NewObject()); }
    // The same object as one that copies its object type's definitions from the source and holds them as its own.
    std::unique_ptr<TQClass_QuarvoObject> FilledObjectWithOwnCopy() {
        // The type is added to the object's own definitions before the initialisation, which then
        // leaves the object with that copy instead of sharing. The check below makes sure that the
        // helper really delivers this variant.
        auto object = TQClass_QuarvoObject::Empty_Create();
        object->ObjectTypeDefinitions()->AddObjectType(Fixture.Definitions(), QLatin1String(Fixture.ObjectType), false,
                                                       true);
        object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture.Definitions(),
                                       QLatin1String(Fixture.ObjectType));
        EXPECT_FALSE(object->SharesObjectTypeDefinitions());
        return Filled(std::move(object));
    }
    // Takes the object over, fills it and hands it back. Both variants pass through here, so they
    // differ in how they hold their definitions and not in their data.
    std::unique_ptr<TQClass_QuarvoObject> Filled(std::unique_ptr<TQClass_QuarvoObject> object) {
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 12/3"), true);
        object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3512345.5"), true);
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        // Gives the layers 0 to 2, 2 to 4 and 4 to 6 with the IDs 1 to 3, so each begins where the
        // one before it ends.
        for (int i = 0; i < 3; ++i)
            SiteObjectFixture::AddRecord(layers, {{"LAYERID", QString::number(i + 1)},
                                                  {"LAYERCNTR", QStringLiteral("0")},
                                                  {"DEPTHFROM", QString::number(i * 2)},
                                                  {"DEPTHTO", QString::number(i * 2 + 2)},
                                                  {"PETRO", QStringLiteral("Sand")}});
        // The sample's INVID begins with the object's own project and number, P00001 and 0007, and
        // so fits the default object of the fixture.
        SiteObjectFixture::AddRecord(
            object->TABLES_TableNeeded(QStringLiteral("SAMPLES")),
            {{"INVID", QStringLiteral("P000010007PRB001")}, {"INVZBEG", QStringLiteral("1.5")}});
        return object;
    }
    // Reads the whole file for byte comparisons. A file that cannot be opened is reported as a
    // failed check, and the test goes on with what readAll returns.
    QByteArray ReadAll(const QString& APath) {
        QFile file(APath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    SiteObjectFixture Fixture;
    QTemporaryDir Folder;
};

} // namespace

TEST_F(QuarvoObjectTest, InitialisationGivesIdentityOwnObjectTypeAndEditProfile) {
    auto object = Fixture.NewObject();
    EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("TESTBORE"));
    EXPECT_EQ(object->ProjectID(), QStringLiteral("P00001"));
    EXPECT_EQ(object->ObjectID(), 7u);
    // The INVID is put together from the project, the number in four digits and BRG000: P00001,
    // 0007, BRG000.
    EXPECT_EQ(object->Params()->INVID(), QStringLiteral("P000010007BRG000"));
    EXPECT_EQ(object->ObjectTypeNameUILocalized(), QStringLiteral("Test borehole"));
    // its own copy of the one object type, without formulas or rules
    ASSERT_NE(object->ObjectTypeDefinitions(), nullptr);
    // The object gets the one type it was initialised with.
    EXPECT_EQ(object->ObjectTypeDefinitions()->ObjectTypes()->Count(), 1);
    EXPECT_NE(object->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("GWLEVELS")), nullptr);
    // plain structures for the well versions whose plain type the object type lacks
    EXPECT_EQ(object->TABLES_FindDataStructureType(QStringLiteral("$%ABST")), 3);
    EXPECT_EQ(object->TABLES_FindDataStructureType(QStringLiteral("$%ABFI")), 0);
    EXPECT_EQ(object->ObjectLinkType(), TObjectLinkType::ltNotLinked);
    EXPECT_FALSE(object->IsSEP3());
    EXPECT_FALSE(object->HasParentDatabase());
    EXPECT_EQ(object->GetObjectOwner(), QString());
    EXPECT_FALSE(object->RUNTIME_CanDeleteFromDatabase());
    EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());

    // the edit design profile: the first four fields of the sounding data, then BE, LE and HE from its fifth
    const TQClass_Table* profile = object->EditDesignProfileTable();
    // Stops the test here if the profile is missing, since the following checks go through this
    // pointer.
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->StructureDescriptor(), QStringLiteral("$DPSTRUC"));
    EXPECT_EQ(profile->TableStructure()->GetDescription()->Tab_Type(), 11);
    const TQClass_FieldDefs* fields = profile->TableStructure()->GetFieldDefs();
    // The count is asserted first because the loop below asks for seven fields by index.
    ASSERT_EQ(fields->Count(), 7);
    const char* names[] = {"LOCID", "RECID", "SNDID", "DEPTH", "BE", "LE", "HE"};
    // The order matters as well as the names: indexes 0 to 3 are the fields taken over, 4 to 6 the
    // three estimates.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(fields->FieldDef(i)->Field_Name(), QLatin1String(names[i])) << i;
    EXPECT_EQ(fields->FieldDef(4)->Field_Long(), QStringLiteral("Best E."));
    EXPECT_EQ(fields->FieldDef(6)->Field_Long(), QStringLiteral("High E."));
    EXPECT_EQ(fields->FieldDef(5)->Field_Fmt(), QStringLiteral("10"));
}

TEST_F(QuarvoObjectTest, ObjectsOfNoProjectAndNewObjects) {
    // An object that was created but not initialised must still answer: an empty descriptor, no
    // link and no table, without an error.
    auto empty = TQClass_QuarvoObject::Empty_Create();
    EXPECT_EQ(empty->ObjectDescriptor(), QString());
    EXPECT_EQ(empty->ObjectLinkType(), TObjectLinkType::ltNotLinked);
    EXPECT_EQ(empty->TABLES_FindTable(QStringLiteral("GENMAIN")), nullptr);

    // This form takes no project or number and fills in 030164 and 9999 itself; the INVID is then
    // built from these as for any other object.
    empty->RUNTIME_Initialisation(&Fixture.Definitions(), QStringLiteral("testbore"));
    EXPECT_EQ(empty->ProjectID(), QStringLiteral("030164"));
    EXPECT_EQ(empty->ObjectID(), 9999u);
    EXPECT_EQ(empty->Params()->INVID(), QStringLiteral("0301649999BRG000"));

    // A fixed clock makes the creation date predictable. The added 0.75 is a time of day, and
    // CreateDate must contain the day alone.
    QuarvoObjectClock = [] { return EncodeDate(2026, 3, 5) + 0.75; };
    auto created = TQClass_QuarvoObject::Empty_Create();
    // Set to a value other than 0 beforehand, so that the 0 expected below shows that the
    // initialisation resets it.
    created->LocRegOptions = 5;
    created->RUNTIME_InitialisationNewInProject(QStringLiteral("{GUID}"), QStringLiteral("P00002"), 12,
                                                &Fixture.Definitions(), QStringLiteral("TESTBORE"));
    EXPECT_EQ(created->CreateDate, QStringLiteral("20260305"));
    EXPECT_EQ(created->LocRegOptions, 0);
    EXPECT_EQ(created->Params()->ProjectGUID(), QStringLiteral("{GUID}"));
    EXPECT_EQ(created->Params()->INVID(), QStringLiteral("P000020012BRG000"));
}

TEST_F(QuarvoObjectTest, LinkTypeFollowsTheLinkTables) {
    // The link type is derived from the types of the tables in the definitions. Type BOTH has
    // tables of type 12 and 14 and comes out as ltLocLinked, so 12 takes precedence; SMP has just
    // 14 and comes out as ltPrbLinked.
    DefinitionsBuilder builder;
    TQClass_ObjectType* both = builder.ObjectType(QStringLiteral("BOTH"));
    builder.Table(both, QStringLiteral("LNKLOC"), 12);
    builder.Table(both, QStringLiteral("LNKPRB"), 14);
    TQClass_ObjectType* samples = builder.ObjectType(QStringLiteral("SMP"));
    builder.Table(samples, QStringLiteral("LNKPRB2"), 14);
    auto object = TQClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(builder.Definitions.get(), QStringLiteral("BOTH"));
    EXPECT_EQ(object->ObjectLinkType(), TObjectLinkType::ltLocLinked);
    // A new object is used for the second type, so nothing from the first initialisation can
    // influence the answer.
    object = TQClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(builder.Definitions.get(), QStringLiteral("SMP"));
    EXPECT_EQ(object->ObjectLinkType(), TObjectLinkType::ltPrbLinked);
}

// Saves an object, loads it and saves it again. The comparison of the objects shows that the
// content survives, and the comparison of the bytes shows that loading and saving again changes
// nothing in the file.
TEST_F(QuarvoObjectTest, ClassFileRoundTripIsIdenticalAndStable) {
    auto object = FilledObject();
    const QString first = Folder.filePath(QStringLiteral("first.qlo"));
    object->SaveQuarvoClassToFile(first);

    auto back = TQClass_QuarvoObject::Empty_Create();
    back->LoadQuarvoClassFromFile(first, true);
    // The comparison covers the class as a whole; the two reads after it name a record count and a
    // field, which makes a failure easier to place.
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(object.get()));
    EXPECT_EQ(back->TABLES_GetRecordCount(QStringLiteral("LAYERS")), 3);
    EXPECT_EQ(back->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("B 12/3"));

    // Saved from the loaded object, not from the first one, so a value that is lost or reordered
    // while loading shows up as a difference between the files.
    const QString second = Folder.filePath(QStringLiteral("second.qlo"));
    back->SaveQuarvoClassToFile(second);
    const QByteArray bytes = ReadAll(first);
    EXPECT_EQ(ReadAll(second), bytes);
    // the older class number 2000, then the identifier and the version 1.1
    EXPECT_EQ(bytes.left(2), QByteArray("\xD0\x07", 2));
    // The first two bytes are 2000 with the low byte first, 0x07D0. The identifier is searched for
    // instead of expected at a fixed place; the checks allow it to begin at bytes 2 to 7. It is 15
    // characters long, so the two version bytes follow at identifier + 15.
    const int identifier = bytes.indexOf("Quarvo20-LOCOBJ");
    ASSERT_GE(identifier, 2);
    ASSERT_LT(identifier, 8);
    EXPECT_EQ(bytes.mid(identifier + 15, 2), QByteArray("\x01\x01", 2));
}

// Follows an object from its own definitions to those of the owner above it, through a save and a
// load, and then to the errors raised when the key cannot be resolved.
TEST_F(QuarvoObjectTest, SharedDefinitionsResolveThroughTheCache) {
    // The owner has to exist first and outlive the objects created below it, because they look for
    // the store there.
    auto owner = CreateRoot<TestDefinitionsOwner>();
    auto object = TQClass_QuarvoObject::Graphic_Create(owner.get());
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Fixture.Definitions(), QStringLiteral("TESTBORE"));
    // without a cache key the object's own definitions answer, and no structure is shared
    EXPECT_EQ(object->FindSharedTableStructure(QStringLiteral("LAYERS")), nullptr);
    // The data is entered while the object still has its own definitions, so the reads further
    // down show that it remains accessible after the move.
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Shared"), true);
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("LAYERS")),
                                 {{"LAYERID", QStringLiteral("1")}, {"DEPTHTO", QStringLiteral("4")}});

    // The owner stores a copy under {KEY-1}. From here on the object has no definitions of its
    // own, and the descriptor in the next checks comes from the store.
    ShareDefinitions(*object, *owner);
    EXPECT_EQ(object->ObjectTypeDefinitions(), nullptr);
    EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("TESTBORE"));
    ASSERT_NE(object->FindSharedTableStructure(QStringLiteral("LAYERS")), nullptr);
    TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
    ASSERT_NE(layers, nullptr);
    // Compares pointers, not contents: the table must use the very structure in the store and not
    // a copy of it.
    EXPECT_EQ(layers->TableStructure(), object->FindSharedTableStructure(QStringLiteral("LAYERS")));
    // The depth is read from DEPTHTO = 4 of the one record, which needs the field list of the
    // shared structure.
    EXPECT_EQ(object->TABLES_GetMaxTableDepth(layers), 4.0);
    // a new table keeps only its descriptor
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    EXPECT_EQ(samples->DataDescriptor(), QStringLiteral("SAMPLES"));
    EXPECT_EQ(samples->TableStructure()->GetStructureDescriptor(), QStringLiteral("SAMPLES"));

    // written and read again below the same owner: every table finds its structure
    const QString path = Folder.filePath(QStringLiteral("shared.qlo"));
    object->SaveQuarvoClassToFile(path);
    // The loaded object is again created below the owner. The file gives it the key, and the store
    // that knows the key is reached through its parent.
    auto back = TQClass_QuarvoObject::Graphic_Create(owner.get());
    back->LoadQuarvoClassFromFile(path, true);
    for (TQClass_Table* table : back->ObjectDataTables())
        EXPECT_EQ(table->TableStructure(), back->FindSharedTableStructure(table->DataDescriptor()))
            << table->DataDescriptor().toStdString();
    EXPECT_EQ(back->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("Shared"));

    // the cache missing or not knowing the key
    auto orphan = TQClass_QuarvoObject::Empty_Create();
    // This object has neither definitions of its own nor a parent with a store, just a key that is
    // valid elsewhere.
    orphan->ClearObjectTypeDefinitionsInstance();
    orphan->Params()->SetObjectTypeDefinitionsCacheGUID(object->Params()->ObjectTypeDefinitionsCacheGUID());
    // The two failures have their own messages: this one when no store can be reached, the one at
    // the end when the store does not know the key. FindSharedTableStructure answers null in the
    // first case instead of throwing, so its callers have to check the result.
    EXPECT_EQ(PlainError([&] { orphan->ObjectDescriptor(); }), QStringLiteral("IERR:QZ20171101"));
    EXPECT_EQ(orphan->FindSharedTableStructure(QStringLiteral("LAYERS")), nullptr);
    // The holder offers a second way to the store: the object named here stands below the owner,
    // so the same key resolves through it without a parent.
    orphan->ObjectTypeDefinitionsCacheHolder = object.get();
    EXPECT_EQ(orphan->ObjectDescriptor(), QStringLiteral("TESTBORE"));
    orphan->Params()->SetObjectTypeDefinitionsCacheGUID(QStringLiteral("{UNKNOWN}"));
    EXPECT_EQ(PlainError([&] { orphan->ObjectDescriptor(); }), QStringLiteral("IERR:QZ20170720"));
}

// Shows when sharing ends. A table that changes its structure copies that structure, an object
// that changes its definitions copies those, and a change of the source is seen by objects made
// later. In each case the objects already there keep what they had.
TEST_F(QuarvoObjectTest, ObjectsOfOneTypeShareOneStructureUntilOneChangesItsOwn) {
    auto first = Fixture.NewObject(QStringLiteral("P00001"), 7);
    auto second = Fixture.NewObject(QStringLiteral("P00001"), 8);
    ASSERT_TRUE(first->SharesObjectTypeDefinitions());
    ASSERT_TRUE(second->SharesObjectTypeDefinitions());
    // Equal pointers show that both objects use one instance; equal contents would also be true of
    // two copies.
    EXPECT_EQ(first->QuarvoObjectDefinitions(), second->QuarvoObjectDefinitions());
    EXPECT_EQ(first->TABLES_FindDataStructure(QStringLiteral("LAYERS")),
              second->TABLES_FindDataStructure(QStringLiteral("LAYERS")));
    TQClass_Table* firstLayers = first->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Table* secondLayers = second->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    EXPECT_EQ(firstLayers->TableStructure(), secondLayers->TableStructure());
    EXPECT_TRUE(firstLayers->SharesTableStructure());
    // answered as by an object that holds a copy: no data descriptor, no structure shared through a cache
    EXPECT_EQ(firstLayers->DataDescriptor(), QString());
    EXPECT_EQ(first->FindSharedTableStructure(QStringLiteral("LAYERS")), nullptr);
    // Kept before the change because it serves twice: as the index that the appended field EXTRA
    // must get and as the unchanged count of the other object.
    const int layerFields = firstLayers->TableStructure()->GetFieldDefs()->Count();

    // one object's table changes its structure: a copy of its own, the other's stays
    firstLayers->OwnTableStructure()->GetFieldDefs()->AddTextFieldDef(QStringLiteral("EXTRA"), 10, QStringLiteral("Extra"));
    EXPECT_FALSE(firstLayers->SharesTableStructure());
    // Fields are appended, so with n fields before, EXTRA gets index n. The other object's table
    // answers -1, the result for an unknown field.
    EXPECT_EQ(firstLayers->FindFieldIndex(QStringLiteral("EXTRA")), layerFields);
    EXPECT_EQ(secondLayers->FindFieldIndex(QStringLiteral("EXTRA")), -1);
    // Looks at the definitions as well as the table: the new field must not have reached the
    // structure that the second object shares.
    EXPECT_EQ(second->TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetFieldDefs()->Count(), layerFields);

    // one object adds a structure to its definitions: its own copy of them, the other keeps sharing
    ASSERT_NE(first->OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(QStringLiteral("ADDED"), QStringLiteral("Added"), 17,
                                                                     0, 0),
              nullptr);
    // From now on the first object has its own definitions, and ADDED exists in those alone.
    EXPECT_FALSE(first->SharesObjectTypeDefinitions());
    ASSERT_NE(first->ObjectTypeDefinitions(), nullptr);
    EXPECT_TRUE(first->TABLES_HasDataStructure(QStringLiteral("ADDED")));
    EXPECT_FALSE(second->TABLES_HasDataStructure(QStringLiteral("ADDED")));
    EXPECT_TRUE(second->SharesObjectTypeDefinitions());
    // A newly made object does not have the structure either, which shows that the change did not
    // reach the source or the copy shared by other objects.
    EXPECT_FALSE(Fixture.NewObject()->TABLES_HasDataStructure(QStringLiteral("ADDED")));
    EXPECT_EQ(first->ObjectDescriptor(), QStringLiteral("TESTBORE"));
    // Copying the definitions must not reset the table, which already had a structure of its own
    // with EXTRA in it.
    EXPECT_EQ(first->TABLES_FindTable(QStringLiteral("LAYERS"))->FindFieldIndex(QStringLiteral("EXTRA")), layerFields);

    // a change of the source's structures reaches the objects made after it, not those made before
    DefinitionsBuilder::Field(Fixture.Definitions().FindDefinitionsCoreStructure(QStringLiteral("LAYERS")),
                              QStringLiteral("LATER"), "C", 10, 0);
    // Made after LATER was added to the source and therefore has the field. The second object was
    // made before and must still answer -1, although both are of the same type.
    auto third = Fixture.NewObject(QStringLiteral("P00001"), 9);
    EXPECT_NE(third->TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetFieldDefs()->FindFieldIndex(
                  QStringLiteral("LATER")),
              -1);
    EXPECT_EQ(second->TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetFieldDefs()->FindFieldIndex(
                  QStringLiteral("LATER")),
              -1);
}

// A change two or more levels below the object type or a structure of the source reaches the next object made from
// it; the objects made before keep what they were made with.
TEST_F(QuarvoObjectTest, AChangeAtAnyDepthOfTheSourceReachesTheNextObjectMade) {
    // Points into the source definitions, not into those of an object. The change made through it
    // later is therefore a change of the source.
    TQClass_ObjectType* type = Fixture.Definitions().FindObjectType(QLatin1String(Fixture.ObjectType), false);
    // The variable is added before the first object is made, so that each object made in the loop
    // has it with the value before.
    auto* variable = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
    variable->SetDescriptor(QStringLiteral("TESTVAR"));
    variable->SetObjectTypeVarValue(QStringLiteral("before"));
    // Reads the definitions that the object uses, whether shared or its own, so the lambda works
    // for both.
    const auto typeOf = [](const TQClass_QuarvoObject& AObject) {
        return AObject.OwnOrSharedObjectTypeDefinitions()->FindObjectType(QStringLiteral("TESTBORE"), false);
    };
    // Each case has a change to the source, a way to read the value from an object and the value
    // expected on either side of the change. The three changes lie at different depths: a field
    // inside a structure, a text of the type and a variable inside the type's collection.
    const struct {
        const char* What;
        std::function<void()> Change;
        std::function<QString(const TQClass_QuarvoObject&)> Read;
        QString Before, After;
    } cases[] = {
        {"a field's long name",
         [&] {
             Fixture.Definitions().FindDefinitionsCoreStructure(QStringLiteral("LAYERS"))->GetFieldDefs()->FindFieldDef(
                 QStringLiteral("PETRO"))->SetField_Long(QStringLiteral("Petrography"));
         },
         [](const TQClass_QuarvoObject& AObject) {
             return AObject.TABLES_FindDataStructure(QStringLiteral("LAYERS"))->GetFieldDefs()->FindFieldDef(
                 QStringLiteral("PETRO"))->Field_LocalizedLong();
         },
         QStringLiteral("PETRO"), QStringLiteral("Petrography")},
        {"the type's display name",
         [&] { type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Bore")); },
         [](const TQClass_QuarvoObject& AObject) { return AObject.ObjectTypeNameUILocalized(); },
         QStringLiteral("Test borehole"), QStringLiteral("Bore")},
        {"a variable's value", [&] { variable->SetObjectTypeVarValue(QStringLiteral("after")); },
         [&](const TQClass_QuarvoObject& AObject) {
             const TQClass_ObjectTypeVars* vars = typeOf(AObject)->ObjectTypeVars();
             // The variable is found by its descriptor, since its index is not fixed by the test.
             // If it is missing, the text returned below makes the comparison fail with a clear
             // message.
             for (int i = 0; i < vars->Count(); ++i)
                 if (vars->Var(i)->Descriptor() == QLatin1String("TESTVAR")) return vars->Var(i)->ObjectTypeVarValue();
             return QStringLiteral("no variable");
         },
         QStringLiteral("before"), QStringLiteral("after")},
    };
    // The cases share one fixture and their changes add up. This works because each changes a
    // different value, so the value Before of a later case still holds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        auto made = Fixture.NewObject(QStringLiteral("P00001"), 7);
        ASSERT_TRUE(made->SharesObjectTypeDefinitions());
        // Asserted before the change: if the start value were wrong, the later comparisons would
        // say nothing.
        ASSERT_EQ(c.Read(*made), c.Before);
        c.Change();
        // Made after the change and thus expected to see it. The object made before it is read
        // once more below, to show that it did not change in place.
        auto next = Fixture.NewObject(QStringLiteral("P00001"), 8);
        EXPECT_EQ(c.Read(*next), c.After);
        EXPECT_EQ(c.Read(*made), c.Before);
        // the next one after it shares the new copy again
        EXPECT_EQ(Fixture.NewObject(QStringLiteral("P00001"), 9)->OwnOrSharedObjectTypeDefinitions(),
                  next->OwnOrSharedObjectTypeDefinitions());
    }
}

// Covers the check that reports a write to a shared structure. The regular handler is replaced by
// one that collects the reports, so the test can provoke such a write without failing.
TEST_F(QuarvoObjectTest, AChangeOfASharedStructureIsReportedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "Release builds check nothing";
#else
    QStringList reports;
    // The handler keeps a reference to the local list, so it must not stay set after the test has
    // ended.
    SharedObjectChangeHandler = [&](const QString& AWhat) { reports << AWhat; };
    // Restores the usual handler even when an ASSERT leaves the test early. As it is declared
    // after reports, it runs before that list is destroyed.
    const auto restore = qScopeGuard([] { SharedObjectChangeHandler = FailOnSharedObjectChange; });
    auto first = Fixture.NewObject(QStringLiteral("P00001"), 7);
    auto second = Fixture.NewObject(QStringLiteral("P00001"), 8);
    TQClass_Table* firstLayers = first->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Table* secondLayers = second->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    ASSERT_TRUE(firstLayers->SharesTableStructure());
    // Both levels are marked: the structure of the single table and the definitions of the whole
    // object.
    EXPECT_TRUE(firstLayers->SharedTableStructure()->IsMarkedShared());
    EXPECT_TRUE(first->QuarvoObjectDefinitions()->IsMarkedShared());

    // the ways that take a copy first report nothing
    firstLayers->OwnTableStructure()->GetFieldDefs()->AddTextFieldDef(QStringLiteral("OWN"), 10, QStringLiteral("Own"));
    // The copy taken for the change has no mark, so writing to it reports nothing, while the
    // structure of the other object keeps its mark.
    EXPECT_FALSE(firstLayers->TableStructure()->IsMarkedShared());
    // After this call QuarvoObjectDefinitions returns the object's own copy, and emptying it on
    // the next line concerns no other object. Without the call the same line would change the
    // shared definitions.
    first->TakeOwnObjectTypeDefinitions();
    first->QuarvoObjectDefinitions()->ObjectTypes()->FreeAll();
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();

    // a change through the structure that the other object shares is reported, naming what changed
    secondLayers->TableStructure()->GetFieldDefs()->AddTextFieldDef(QStringLiteral("BAD"), 10, QStringLiteral("Bad"));
    // Asserted because first() on an empty list is not allowed.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_TRUE(reports.first().contains(QStringLiteral("TQClass_TableStructure"))) << reports.first().toStdString();

    // freeing the last owners of the shared structures is no change of them: the test's usual handler fails on one
    SharedObjectChangeHandler = FailOnSharedObjectChange;
    second.reset();
    first.reset();
#endif
}

// Sharing is meant to stay invisible from outside: the bytes stored, a copy and the comparison of
// objects must be the same as for an object with its own definitions.
TEST_F(QuarvoObjectTest, AnObjectSharingItsTypeIsStoredAndCopiedAsOneWithItsOwnCopy) {
    auto shared = FilledObject();
    auto own = FilledObjectWithOwnCopy();
    ASSERT_TRUE(shared->SharesObjectTypeDefinitions());
    TQuarvoStream sharedBytes, ownBytes;
    shared->SaveQuarvoClassToStream(sharedBytes);
    own->SaveQuarvoClassToStream(ownBytes);
    // The shared definitions are written out in full, so the stream does not tell how the object
    // held them and can be read without the source.
    EXPECT_EQ(sharedBytes.data(), ownBytes.data());
    // the store leaves the object sharing
    EXPECT_TRUE(shared->SharesObjectTypeDefinitions());
    EXPECT_TRUE(shared->TABLES_FindTable(QStringLiteral("LAYERS"))->SharesTableStructure());
    EXPECT_EQ(shared->GetObject(2), nullptr);

    // a copy shares as well and answers the same
    auto copy = TQClass_QuarvoObject::Empty_Create();
    // Assigning passes the sharing on: the copy uses the same instance of the definitions and does
    // not make another, as the equal pointers below show.
    copy->AssignClass(shared.get());
    EXPECT_TRUE(copy->SharesObjectTypeDefinitions());
    EXPECT_EQ(copy->QuarvoObjectDefinitions(), shared->QuarvoObjectDefinitions());
    EXPECT_EQ(copy->TABLES_GetRecordCount(QStringLiteral("LAYERS")), 3);
    TQuarvoStream copyBytes;
    copy->SaveQuarvoClassToStream(copyBytes);
    // Compared with the object that has its own copy, not with the one assigned from, which ties
    // all three variants to the same bytes.
    EXPECT_EQ(copyBytes.data(), ownBytes.data());

    // read back, the object holds its own definitions and compares identical with both
    const QString path = Folder.filePath(QStringLiteral("shared.qlo"));
    shared->SaveQuarvoClassToFile(path);
    auto back = TQClass_QuarvoObject::Empty_Create();
    back->LoadQuarvoClassFromFile(path, true);
    // The file contains the definitions themselves, so a loaded object owns them and shares with
    // no one.
    EXPECT_FALSE(back->SharesObjectTypeDefinitions());
    // The comparison goes by content. An object with its own definitions equals one that shares
    // them, and this is checked for the loaded object as well as for the two built in memory.
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(own.get()));
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(shared.get()));
    EXPECT_TRUE(shared->Compare_ClassIdenticalWith(own.get()));
}

TEST_F(QuarvoObjectTest, DamagedOlderFileFailsAndRestoresTheStringMode) {
    TQuarvoStream stream;
    // The stream has a header of the older generation and ends right after the next two bytes, so
    // the reader fails after it has begun with the older format.
    const QByteArray bytes = OlderBytes().Obj(2000, OlderBytes().RootHeader("Quarvo20-LOCOBJ", 0, 0).U16(1));
    stream.write(bytes);
    // Writing leaves the position at the end, so it has to go back to the start before reading.
    stream.SetPosition(0);
    auto object = TQClass_QuarvoObject::Empty_Create();
    EXPECT_ANY_THROW(object->LoadQuarvoClassFromStream(stream));
    // StreamStringMode is not part of the object or the stream, so a value left over from the
    // failed load would affect whatever is read next. It must be 3 again even though the load
    // ended with an exception.
    EXPECT_EQ(StreamStringMode, 3);
}

TEST_F(QuarvoObjectTest, ClassFileHeaderErrors) {
    auto object = FilledObject();
    TQuarvoStream stream;
    object->SaveQuarvoClassToStream(stream);
    // The tests below damage copies of these bytes at places counted from the identifier, so each
    // differs from a valid file in one respect.
    QByteArray bytes = stream.Bytes();
    const int identifier = bytes.indexOf("Quarvo20-LOCOBJ");

    // Loads the bytes into a new object and returns the number of the error, or 0 when the load
    // succeeds. Another type of exception is not caught here and would fail the test.
    const auto ident = [](const QByteArray& ABytes) {
        TQuarvoStream s;
        s.write(ABytes);
        s.SetPosition(0);
        try {
            TQClass_QuarvoObject::Empty_Create()->LoadQuarvoClassFromStream(s);
        } catch (const EQuarvoError& E) {
            return int(E.QDError());
        }
        return 0;
    };
    // Six bytes end before the 15 characters of the identifier are complete, so the file is not
    // recognised.
    EXPECT_EQ(ident(bytes.left(6)), 1633);
    QByteArray other = bytes;
    // Position 9 is the L of LOCOBJ, the first character after the hyphen. The result is a
    // well-formed header of another class and gives the same error as the file cut short.
    other[identifier + 9] = 'X';
    EXPECT_EQ(ident(other), 1633);
    QByteArray newer = bytes;
    // Position 15 is the first byte after the identifier, the main version. Raising it from 1 to 2
    // gives an error of its own, so a newer file can be told from a foreign one.
    newer[identifier + 15] = 2;
    EXPECT_EQ(ident(newer), 1627);
}

TEST_F(QuarvoObjectTest, SystemVariablesObjectAndNewObjects) {
    // This object describes system variables and has no entry in a project: its descriptor also
    // serves as its display name, and its project is the default 030164.
    auto system = TQClass_QuarvoObject::TranslateSysVars_Create();
    EXPECT_EQ(system->ObjectDescriptor(), QStringLiteral("%SYSLTPG"));
    EXPECT_EQ(system->ObjectTypeNameUILocalized(), QStringLiteral("%SYSLTPG"));
    EXPECT_EQ(system->ProjectID(), QStringLiteral("030164"));
    // Reading a field of the general data gives an empty text here instead of an error.
    EXPECT_EQ(system->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QString());

    // a new object has every general-data record before its first save
    auto object = Fixture.NewObject();
    // Creates one record in each table of general data, here GENMAIN and GENEXTRA. The layers are
    // not among these, and their count is -1 and not 0.
    object->RUNTIME_PrepareAfterCreate();
    EXPECT_EQ(object->TABLES_GetRecordCount(QStringLiteral("GENMAIN")), 1);
    EXPECT_EQ(object->TABLES_GetRecordCount(QStringLiteral("GENEXTRA")), 1);
    EXPECT_EQ(object->TABLES_GetRecordCount(QStringLiteral("LAYERS")), -1);
    EXPECT_EQ(object->ObjectTypeNameIPLocalized(), QStringLiteral("Test borehole"));
}

TEST_F(QuarvoObjectTest, EndDepthWarningAfterSave) {
    // The warning is tested with definitions built here: the type KEVNHA with the field ZCOORDE in
    // its general data and two tables of layers with a DEPTH.
    DefinitionsBuilder builder;
    TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("KEVNHA"));
    TQClass_TableStructure* general = builder.Table(type, QStringLiteral("KEVGEN"), 1, OptMain);
    for (const char* name : {"LONGNAME", "ZCOORDE"})
        DefinitionsBuilder::Field(general, QLatin1String(name), "C", 20, 0);
    for (const char* layers : {"KEVSCHGE", "KEVSCHS3"}) {
        TQClass_TableStructure* structure = builder.Table(type, QLatin1String(layers), 2);
        for (const char* name : {"LOCID", "RECID", "DEPTH"})
            DefinitionsBuilder::Field(structure, QLatin1String(name), "N", 20, 4);
    }
    // The object is created below a database, which is declared first so that it is still there
    // when the object is freed.
    auto database = CreateRoot<TQClass_Database>();
    auto object = TQClass_QuarvoObject::Database_Create(database.get());
    object->RUNTIME_Initialisation(QStringLiteral("P00001"), 3, builder.Definitions.get(), QStringLiteral("KEVNHA"));
    // ZCOORDE is the end depth that the warning compares with the depth of the layers.
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("12"), true);

    int dialogs = 0;
    QString title, message;
    // Stands in for the modal dialog, so the test does not wait for a user. Title and text are
    // copied while the dialog exists, and 1 is returned as its result.
    ExecModalHandler = [&](QDialog& ADialog) {
        ++dialogs;
        title = ADialog.windowTitle();
        message = ADialog.findChild<QLabel*>(QStringLiteral("Message"))->text();
        return 1;
    };
    // no layers: no depth to compare with
    EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    // The layers reach 8 in KEVSCHS3 and 5 in KEVSCHGE. Against the end depth of 12 neither fits,
    // which gives the warning.
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("KEVSCHS3")),
                                 {{"DEPTH", QStringLiteral("8")}});
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("KEVSCHGE")),
                                 {{"DEPTH", QStringLiteral("5")}});
    EXPECT_TRUE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(title, GetText(1635));
    // simplified() turns line breaks and repeated spaces into single spaces, so the layout of the
    // text in the dialog does not matter.
    EXPECT_EQ(message.simplified(), GetText(1846));
    // as deep as the layers: no warning
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("8"), true);
    EXPECT_FALSE(object->RUNTIME_SpecialWarningAfterEditAfterSave());
    // Still one dialog: with the end depth 8 the call returned false and showed nothing, although
    // KEVSCHGE ends at 5. The deeper value of KEVSCHS3 is thus the one that counts.
    EXPECT_EQ(dialogs, 1);
}

// Builds a file of the older generation byte by byte and loads it with the current reader. The
// file contains two irregular parts, an entry in the place of a record and a table without a
// structure, and both must be left out without an error.
TEST_F(QuarvoObjectTest, OlderGenerationFileIsTakenOver) {
    // The order of the fields matters: the records below name their values by index, so 0 stands
    // for LOCID and 1 for NAME.
    const QByteArray fields[] = {OlderFieldEntry("LOCID", 'N', 4, 0, 1, 0, "Location"),
                                 OlderFieldEntry("NAME", 'C', 20, 0, 2, 0, "Name")};
    // The older definitions hold the type BOHRUNG with the single structure KOPF. A table needs a
    // structure here to be taken over.
    const QByteArray ltp = OlderLtp(1, 0, {OlderLocType("BOHRUNG", "Borehole", 0, {"KOPF"}, {})},
                                    {OlderLocStrs("KOPF", "Head", 1, 1, 0, "BRG", {fields[0], fields[1]})});
    // One value of a record: class number 2001 with the index of the field and its text.
    const auto entry = [](qint16 AIndex, const QByteArray& AValue) {
        return OlderBytes().Obj(2001, OlderBytes().I16(AIndex).Ansi(AValue));
    };
    // One table: class number 2003 with the descriptor that leads to its structure, followed by
    // the collection of its records.
    const auto table = [](const QByteArray& ADescriptor, const std::vector<QByteArray>& ARecords) {
        return OlderBytes().Obj(
            2003, OlderBytes().Desc9(ADescriptor).Ansi("Table").I32(1).I32(1).U8(0).Desc4("BRG").Coll(ARecords));
    };
    OlderBytes body;
    // After the header come the project P1, in a short text with room for six characters, and the
    // number 7, both checked below.
    body.RootHeader("Quarvo20-LOCOBJ", 0, 0).U16(1).Short("P1", 6).I16(7);
    body.Obj(2073, OlderBytes().Desc9("BOHRUNG").Ansi("old name").I32(0)).Raw(ltp);
    // KOPF gets one real record and, beside it, a bare value entry of class 2001 where a record is
    // expected. GONE has no structure in the definitions above.
    body.Coll({table("KOPF", {OlderBytes().Obj(2002, OlderBytes().Coll({entry(0, "7"), entry(1, "B 1")})),
                              entry(5, "not a record")}),
               table("GONE", {})});
    TQuarvoStream stream;
    stream.write(OlderBytes().Obj(2000, body));
    stream.SetPosition(0);

    auto object = TQClass_QuarvoObject::Empty_Create();
    object->LoadQuarvoClassFromStream(stream);
    // The older format is read with another string mode in between; after a successful load it has
    // to be 3 again, just as after the failed one.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(object->ProjectID(), QStringLiteral("P1"));
    EXPECT_EQ(object->ObjectID(), 7u);
    // The number is filled up to four digits but the project is not filled up to six characters:
    // P1, 0007, BRG000.
    EXPECT_EQ(object->Params()->INVID(), QStringLiteral("P10007BRG000"));
    EXPECT_EQ(object->Params()->ObjectTypeUnits(), TQuarvoObjectTypeUnits::tqotu_imperial);
    EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("BOHRUNG"));
    // the table without structure is dropped; no temporary tables or edit profile without preparing
    ASSERT_EQ(object->DataTables()->Count(), 1);
    const TQClass_Table* head = object->DataTables()->Table(0);
    EXPECT_EQ(head->StructureDescriptor(), QStringLiteral("KOPF"));
    // The bare entry was dropped, so one of the two elements remains. This is asserted because the
    // next lines read record 0.
    ASSERT_EQ(head->RecordCount(), 1);
    // The value was stored under index 1 and is now found by name, which shows that the fields of
    // the older structure kept their order.
    EXPECT_EQ(head->GetRecord(0)->GetValue(QStringLiteral("NAME")), QStringLiteral("B 1"));
    EXPECT_EQ(head->GetRecord(0)->GetValue(QStringLiteral("LOCID")), QStringLiteral("7"));
    EXPECT_EQ(object->EditDesignProfileTable(), nullptr);
}
