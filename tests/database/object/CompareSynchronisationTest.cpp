// The details and the synchronisation of the object comparison on each database system: objects of the fixture type
// saved, compared through the engine's lists and links, their details opened, actions marked and synchronised, and
// the destination read back through a database object on a connection of its own.
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"

#include "SiteObjectDatabaseTestSupport.h"
#include "base/EQuarvoError.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_FieldDefs.h"

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TClassCompareState;
using enum TCompareElementAction;
using Side = TAddObjectsTarget;
using Cat = TCategorieTableType;

const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

// One layer of a layer table with components: its record id, layer id, counter, depth and petrography.
struct Layer {
    int ID;
    int LayerID;
    // Counter 0 marks a main layer and a higher counter a sub-layer of the main layer with the
    // same LayerID: {2, 2, 0} and {3, 2, 1} are records 2 and 3 of layer 2.
    int Counter;
    const char* Depth;
    const char* Petro;
    // Left empty, SetLayer does not touch the QUARVOGUID field.
    const char* Guid = "";
};

// Objects 1 (the destination) and 2 (the source) of the fixture type, whose layer tables also keep a QUARVOGUID and
// whose version titles a name.
class CompareSynchronisationTest : public SiteObjectDatabaseTest {
protected:
    // All additions to the definitions come before SetGlobalObjectTypeDefinitions and before the
    // databases are opened, because the objects are created from the definitions of the database
    // and the helpers write the added fields. Database stores the test objects and serves as
    // destination; Other is the second database object for the source.
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        const QString type = QLatin1String(SiteObjectFixture::ObjectType);
        DefinitionsBuilder::Field(definitions.FindObjectTypeDataStructure(type, QStringLiteral("LAYERS")),
                                  QStringLiteral("QUARVOGUID"), "C", 38, 0);
        DefinitionsBuilder::Field(definitions.FindObjectTypeDataStructure(type, QStringLiteral("LAYTITLE")),
                                  QStringLiteral("VNAME"), "C", 20, 0);
        // The layers of a version are gathered in the summary table LAYVERS, so PETRO is needed
        // there as well. One test reads the petrography back from that table.
        DefinitionsBuilder::Field(definitions.FindObjectTypeDataStructure(type, QStringLiteral("LAYVERS")),
                                  QStringLiteral("PETRO"), "C", 40, 0);
        // a ground description: layer data kept as class data
        TQClass_TableStructure* descriptions = definitions.AddCoreTableStructure(QStringLiteral("GDTAB"));
        descriptions->GetDescription()->SetTab_Type(2);
        descriptions->GetDescription()->SetTab_Opt(1u << 10);
        descriptions->GetFieldDefs()->AddCollectionClassItems(
            GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        // The structure is also entered under the fixture type, since AddBorehole asks an object
        // of that type for its GDTAB table.
        definitions.FindObjectType(type, false)->AddCoreTableDescriptor(QStringLiteral("GDTAB"));
        SetGlobalObjectTypeDefinitions(definitions);
        Database = OpenDatabase();
        Other = OpenDatabase();
        Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
    }
    // The engine holds on to the databases in its lists, so it is released before Other and before
    // the base class tears down.
    void TearDown() override {
        Engine.reset();
        Other.reset();
        SiteObjectDatabaseTest::TearDown();
    }

    // Registers the object with an insert at once but does not save its data: the caller fills the
    // tables first and then calls Save. The object works on Database, which therefore has to
    // outlive it.
    std::unique_ptr<TQClass_QuarvoObject> New(int AID, const char* ALongName) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(AID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ALongName), true);
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        return object;
    }
    // The record id and the layer id are independent: {5, 9, 0, "3.0", "S"} is record 5 with layer
    // id 9. Without a version INTV is not written, which suits the plain LAYERS table; the layers
    // of a version carry its number there.
    static void SetLayer(TQClass_Table* ATable, const Layer& ALayer, int AVersion = -1) {
        TQClass_Record* record = ATable->TableData()->AppendRecord(ALayer.ID, true);
        if (AVersion >= 0) record->SetValue(QStringLiteral("INTV"), QString::number(AVersion));
        record->SetValue(QStringLiteral("LAYERID"), QString::number(ALayer.LayerID));
        record->SetValue(QStringLiteral("LAYERCNTR"), QString::number(ALayer.Counter));
        record->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(ALayer.Depth));
        record->SetValue(QStringLiteral("PETRO"), QLatin1String(ALayer.Petro));
        if (*ALayer.Guid) record->SetValue(QStringLiteral("QUARVOGUID"), QLatin1String(ALayer.Guid));
    }
    static void AddLayers(TQClass_QuarvoObject& AObject, std::initializer_list<Layer> ALayers) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("LAYERS"));
        for (const Layer& layer : ALayers) SetLayer(table, layer);
    }
    // Builds a version in three steps: the master record with number and name, the temporary table
    // with the layers, and last the summary table, which has to be updated after the layers are in
    // place. The layer table of version 1 is later found as SV_V0001.
    static void AddVersion(TQClass_QuarvoObject& AObject, int AVersion, const char* AName,
                           std::initializer_list<Layer> ALayers) {
        // The version number serves as the record id of the master record as well as its INTV.
        TQClass_Record* master =
            AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription)->TableData()->AppendRecord(AVersion, true);
        master->SetValue(QStringLiteral("INTV"), QString::number(AVersion));
        master->SetValue(QStringLiteral("VNAME"), QLatin1String(AName));
        TQClass_Table* layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, AVersion, QString());
        for (const Layer& layer : ALayers) SetLayer(layers, layer, AVersion);
        AObject.TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
    }
    // A borehole of the object's ground description with one layer to the depth, whose layer keeps the GUID.
    static void AddBorehole(TQClass_QuarvoObject& AObject, const char* AMacro, double ABottom, const char* AGuid) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("GDTAB"));
        // The borehole lives in class data behind the table and not in records. The cast result is
        // used unchecked, so this helper depends on GDTAB being set up for a ground description in
        // SetUp.
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        auto* borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QLatin1String(AMacro));
        auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        layer->SetBottom(ABottom);
        layer->SetUGL_LayerGUID(QLatin1String(AGuid));
        // The class objects were changed directly, without going through the table's records, so
        // the change is flagged by hand for the save that follows.
        table->TableData()->WasUpdateC = true;
    }
    // "macro:bottom:layer GUID" per borehole of the object's ground description.
    QString BoreholesOf(int AID) {
        auto object = ReadBack(AID);
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
            object->TABLES_FindTableClassData(QStringLiteral("GDTAB"), 1270));
        // A dash stands for an object without ground description data, so that the text differs
        // from that of a description with no boreholes, which is empty.
        if (!data) return QStringLiteral("-");
        QStringList boreholes;
        for (int i = 0; i < data->UGL_Boreholes()->Count(); ++i) {
            const TQClass_UGL_Borehole* borehole = data->UGL_Boreholes()->Borehole(i);
            // One layer is enough here, because AddBorehole makes exactly one per borehole.
            const TQClass_UGL_Layer* layer = borehole->LayerData()->Layer(0);
            boreholes << borehole->DescriptionTypeMacro() + QLatin1Char(':') +
                             (layer ? QString::number(layer->Bottom()) + QLatin1Char(':') + layer->UGL_LayerGUID()
                                    : QStringLiteral("none"));
        }
        return boreholes.join(QLatin1Char(' '));
    }
    // The ASSERT ends this method alone. A test whose data could not be saved is marked as failed
    // but carries on, which is one reason why the tests check their pointers before using them.
    void Save(TQClass_QuarvoObject& AObject) {
        Saver->OBJECT_SaveData(*Database, AObject, SaveOptions);
        ASSERT_FALSE(Database->LastSaveObjectFailed());
    }
    // Objects 1 and 2 (or the two given) made by the two builders and saved.
    void Store(const std::function<void(TQClass_QuarvoObject&)>& ADestination,
               const std::function<void(TQClass_QuarvoObject&)>& ASource, int ADestinationID = 1,
               int ASourceID = 2) {
        // The long names "One" and "Two" make each stored pair differ in its general data. A
        // compare object therefore arises even when both builders write the same layers or none.
        auto destination = New(ADestinationID, "One");
        ADestination(*destination);
        Save(*destination);
        auto source = New(ASourceID, "Two");
        ASource(*source);
        Save(*source);
    }

    // Objects 1 and 2 linked (the source through the same database object, or through another one) and compared;
    // the one compare object.
    TQClass_QuarvoCompareObject* Compare(bool ASameDatabase = false, int ADestinationID = 1, int ASourceID = 2) {
        // Expects empty lists, because the link is made between entry 0 of each side. A test that
        // compares a second pair of objects creates a new engine first.
        Engine->AddObjectToList(Side::aot_Destination, *Database, QStringLiteral("One"), Project, ADestinationID);
        // Passing the same database object for both sides makes this a comparison within one
        // database. With Other the engine treats them as two, which decides whether GUIDs are
        // copied or made anew.
        Engine->AddObjectToList(Side::aot_Source, ASameDatabase ? *Database : *Other, QStringLiteral("Two"), Project,
                                ASourceID);
        Engine->ManualConnectObjects(Engine->ObjectList(Side::aot_Destination)->Entry(0),
                                     Engine->ObjectList(Side::aot_Source)->Entry(0));
        Engine->AddCompareObjects();
        EXPECT_EQ(Engine->CompareObjects()->Count(), 1);
        // The compare object belongs to the engine. It must not be used after the next
        // AddCompareObjects or after the engine is replaced, since both discard it.
        return Engine->CompareObjects()->Count() == 1 ? Engine->CompareObjects()->CompareObject(0) : nullptr;
    }
    // Takes the first version element of the group. A null group ends the loop at once, so the
    // result of Group can be passed in unchecked, and null comes back when there is no such
    // element.
    static TQClass_QuarvoCompareElementTable* Version(TQClass_QuarvoCompareElement* AGroup) {
        for (int i = 0; AGroup && i < AGroup->ChildCompareElements()->Count(); ++i)
            if (AGroup->ChildElement(i)->ElementType() == TCompareElementType::CmpEl_LayerVersion)
                return dynamic_cast<TQClass_QuarvoCompareElementTable*>(AGroup->ChildElement(i));
        return nullptr;
    }
    // Null means that the comparison made no group for layer data. Version, Child and Record
    // accept that null and return null in turn.
    static TQClass_QuarvoCompareElement* Group(TQClass_QuarvoCompareObject& ACompare) {
        for (int i = 0; i < ACompare.CompareElements()->Count(); ++i)
            if (ACompare.Element(i)->ElementType() == TCompareElementType::CmpEl_LayerDataGroup)
                return ACompare.Element(i);
        return nullptr;
    }
    // The element of the group (or of the given parent) with the name.
    static TQClass_QuarvoCompareElement* Child(TQClass_QuarvoCompareElement* AParent, const QString& AName) {
        // Accepts a null parent so that lookups can be nested, as in Child(Group(*compare),
        // "LAYERS"). With several children of one name the first is returned: two boreholes are
        // both called "Borehole" when the names are equal, and a test has to tell them apart by
        // SearchID.
        for (int i = 0; AParent && i < AParent->ChildCompareElements()->Count(); ++i)
            if (TQClass_QuarvoCompareElement* child = AParent->ChildElement(i); child && child->ElementName() == AName)
                return child;
        return nullptr;
    }
    // The record elements of the table element after its details were opened.
    TQClass_QuarvoCompareElementTable* TableDetails(TQClass_QuarvoCompareObject& ACompare,
                                                    TQClass_QuarvoCompareElement* ATable) {
        auto* table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(ATable);
        EXPECT_NE(table, nullptr);
        if (!table) return nullptr;
        // For a table the engine answers with the element itself and puts the record elements
        // below it. For a class element it returns another object, so this check applies to tables
        // only.
        EXPECT_EQ(Engine->PrepareElementDetails(&ACompare, table), table);
        return table;
    }
    // The index is the position among the child elements, not a record id: in the first test below
    // Record(table, 0) is the element for destination record 1. Null comes back for a null parent
    // or a child of another kind.
    static TQClass_QuarvoCompareElementRecord* Record(TQClass_QuarvoCompareElement* AParent, int AIndex) {
        return AParent ? dynamic_cast<TQClass_QuarvoCompareElementRecord*>(AParent->ChildElement(AIndex)) : nullptr;
    }
    // Null means that the record has no value element for the field. The tests use this to show
    // that fields such as LAYERID are left out of the details.
    static TQClass_QuarvoCompareElementRecordValue* Value(TQClass_QuarvoCompareElementRecord& ARecord,
                                                          const char* AField) {
        for (int i = 0; i < ARecord.ChildCompareElements()->Count(); ++i)
            if (auto* value = dynamic_cast<TQClass_QuarvoCompareElementRecordValue*>(ARecord.ChildElement(i));
                value && value->FieldName() == QLatin1String(AField))
                return value;
        return nullptr;
    }

    // The object read through a database object on a connection of its own.
    std::unique_ptr<TQClass_QuarvoObject> ReadBack(int AID) {
        // The new database is kept in Fresh because the returned object works on it and must not
        // outlive it. Fresh.back() remains the connection of the object read last, which a test
        // uses to save a change made by another user.
        Fresh.push_back(OpenDatabase());
        auto object = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
        Loader->OBJECT_LoadData(*Fresh.back(), *object, Project, AID, {}, {}, {}, QString());
        return object;
    }
    // "id:layer id/counter:depth:petro" per record of the table, in table order; "-" without the table.
    static QString Rows(const TQClass_Table* ATable, bool AWithIDs = true) {
        if (!ATable) return QStringLiteral("-");
        QStringList rows;
        for (int i = 0; i < ATable->RecordCount(); ++i) {
            const TQClass_Record* record = ATable->GetRecord(i);
            // The depth goes through a number, so "1.0" as written reads back as 1 whatever text
            // form the database returns. The layer {1, 1, 0, "1.0", "G"} becomes "1:1/0:1:G", or
            // "1/0:1:G" without ids.
            QString row = QStringLiteral("%1/%2:%3:%4")
                              .arg(record->GetValue(QStringLiteral("LAYERID")),
                                   record->GetValue(QStringLiteral("LAYERCNTR")),
                                   QString::number(record->GetValueReal(ATable->FindFieldIndex(QStringLiteral("DEPTHTO")))),
                                   record->GetValue(QStringLiteral("PETRO")));
            rows << (AWithIDs ? QString::number(record->RecordID) + QLatin1Char(':') + row : row);
        }
        return rows.join(QLatin1Char(' '));
    }
    QString LayersOf(int AID, bool AWithIDs = true) {
        auto object = ReadBack(AID);
        return Rows(object->TABLES_FindTable(QStringLiteral("LAYERS")), AWithIDs);
    }

    std::unique_ptr<FixtureProjectDatabase> Other;
    std::unique_ptr<TQClass_QuarvoCompareProcessing> Engine;
};

// Turns an expected failure into text that can be compared. The fallback "no error" matches none
// of the expected messages, so a call that unexpectedly succeeds shows up as a readable
// difference.
QString ErrorText(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const std::exception& E) {
        return QString::fromUtf8(E.what());
    }
    return QStringLiteral("no error");
}

} // namespace

TEST_P(CompareSynchronisationTest, ARecordDeletedSinceTheComparisonAsksToCompareAgain) {
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G"}, {2, 2, 0, "2.0", "U"}}); },
          [](auto& S) { AddLayers(S, {{1, 1, 0, "1.0", "S"}, {2, 2, 0, "2.0", "T"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    ASSERT_NE(Record(table, 1), nullptr);
    // Taken before the record is deleted behind the engine's back. The element keeps its
    // destination id 1, and this outdated id is what the later steps run into.
    TQClass_QuarvoCompareElementRecord& record = *Record(table, 0);
    EXPECT_EQ(record.DestinationRecordID(), 1);
    // another user deletes the first layer of the destination
    {
        // The deletion is made on a connection of its own and saved through it, so the engine
        // learns of it only when it reads the destination again.
        auto object = ReadBack(1);
        TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
        layers->DeleteObjectRecord(layers->FindRecordByRecordID(1));
        Saver->OBJECT_SaveData(*Fresh.back(), *object, SaveOptions);
    }
    const QString expected = QStringLiteral("Values in the database \"MYDB\" have been changed in the meantime.\r\n\r\n"
                                            "Update the object comparison.");
    try {
        Engine->PrepareElementDetails(compare, &record);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 6156);
        EXPECT_EQ(QString::fromUtf8(E.what()), expected);
    }
    // the synchronisation of both records stops at the lost one and writes nothing, not even the first record
    Record(table, 1)->SetElementAction(CmpElAction_Source2Dest);
    record.SetElementAction(CmpElAction_Source2Dest);
    // The order matters: the record that still exists comes first and the lost one second, so the
    // failure happens after work has already been done in memory.
    const TCompareElementList elements{Record(table, 1), &record};
    EXPECT_EQ(ErrorText([&] { Engine->UpdateCompareObject(compare, elements); }), expected);
    // Layer 2 still has "U" and not the "T" of the source: what was handled before the error did
    // not reach the database.
    EXPECT_EQ(LayersOf(1), "2:2/0:2:U");
    // The element's state was already set when the error came and is not taken back. After a
    // failure the tree no longer matches the database, and the objects have to be compared again.
    EXPECT_EQ(Record(table, 1)->DestinationCompareState(), ccmpst_SameClass) << "handled before the error";
}

TEST_P(CompareSynchronisationTest, ADestinationOnlyRecordIsDeletedAndItsElementFreedWithTheRecordView) {
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G"}, {2, 2, 0, "2.0", "U"}, {3, 2, 1, "2.0", "X"}}); },
          [](auto& S) { AddLayers(S, {{1, 1, 0, "1.0", "G"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    // Three destination records give two elements at this level, because record 3 is a sub-layer
    // and belongs below the element of its main layer 2.
    ASSERT_EQ(table->ChildCompareElements()->Count(), 2);
    TQClass_QuarvoCompareElementRecord* record = Record(table, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->RecordType(), TCompareElementRecordType::CmpRecType_ComponentMainLayer);
    // States are seen from their own side: a record that exists only in the destination is new
    // there. After the deletion neither side has it, so both states become missing.
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_NewClass);
    EXPECT_EQ(Engine->PrepareElementDetails(compare, record), record);
    EXPECT_EQ(Value(*record, "PETRO")->DestValue(), "U");
    EXPECT_EQ(Value(*record, "PETRO")->DestinationCompareState(), ccmpst_NewClass);
    record->SetElementAction(CmpElAction_DeleteDest);
    Engine->UpdateCompareElement(record);
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(record->SourceCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(LayersOf(1), "1:1/0:1:G") << "the main layer takes its sub-layer with it";
    // The deletion leaves the element in the tree while its record view is open. Closing the view
    // frees it and the count drops from 2 to 1, so record must not be used after this call.
    Engine->CloseRecordCompareView(record);
    EXPECT_EQ(table->ChildCompareElements()->Count(), 1);
}

TEST_P(CompareSynchronisationTest, ASourceOnlyRecordIsAddedWithoutItsIdentifiers) {
    // The added source record deliberately has values that must not come over: record id 5, layer
    // id 9 and the GUID {S5}.
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G", "{D1}"}}); },
          [](auto& S) { AddLayers(S, {{1, 1, 0, "1.0", "G", "{S1}"}, {5, 9, 0, "3.0", "S", "{S5}"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    TQClass_QuarvoCompareElementRecord* record = Record(table, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_MissingClass);
    // An id of 0 stands for no record on that side. It is filled in when the record is added.
    EXPECT_EQ(record->DestinationRecordID(), 0);
    record->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(record);
    // The destination holds record 1, so the new one gets 2 and not the 5 it has in the source.
    // The layer id follows the same way: 9 in the source becomes 2, which gives "2:2/0:3:S" below.
    EXPECT_EQ(record->DestinationRecordID(), 2) << "the destination table's next free id";
    EXPECT_TRUE(record->SameClassState());
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_SameClass);
    // depth and petrography come over; the layer id is the destination's next one, no GUID is copied
    EXPECT_EQ(LayersOf(1), "1:1/0:1:G 2:2/0:3:S");
    auto object = ReadBack(1);
    const TQClass_Record* added = object->TABLES_FindTable(QStringLiteral("LAYERS"))->FindRecordByRecordID(2);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->GetValue(QStringLiteral("QUARVOGUID")), "{S5}");
}

TEST_P(CompareSynchronisationTest, DetailsUpdateOnlyTheMarkedValues) {
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G", "{D1}"}}); },
          [](auto& S) {
              // The source differs in three places: PETRO, a DEPTHFROM that the destination leaves
              // empty, and the GUID. The first two can be taken over one at a time, while the GUID
              // takes no part in the comparison.
              AddLayers(S, {{1, 1, 0, "1.0", "S", "{S1}"}});
              S.TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->SetValue(QStringLiteral("DEPTHFROM"),
                                                                                    QStringLiteral("0.5"));
          });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    TQClass_QuarvoCompareElementRecord* record = Record(table, 0);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(Engine->PrepareElementDetails(compare, record), record);
    ASSERT_NE(Value(*record, "PETRO"), nullptr);
    EXPECT_EQ(Value(*record, "QUARVOGUID"), nullptr) << "excluded fields get no value element";
    EXPECT_EQ(Value(*record, "LAYERID"), nullptr);
    EXPECT_EQ(Value(*record, "PETRO")->DestinationCompareState(), ccmpst_SameClassPropsDifferent);
    // An empty value counts as missing on its side, unlike PETRO, where both sides have a value
    // and the two differ.
    EXPECT_EQ(Value(*record, "DEPTHFROM")->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(Value(*record, "DEPTHTO")->DestinationCompareState(), ccmpst_SameClass);
    // alphabetical by the listing text
    QStringList order;
    for (int i = 0; i < record->ChildCompareElements()->Count(); ++i) order << record->ChildElement(i)->ElementName();
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(order, sorted);

    // nothing marked: no value changes and the record stays different
    record->SetElementAction(CmpElAction_UpdateDetails);
    Engine->UpdateCompareElement(record);
    EXPECT_EQ(LayersOf(1), "1:1/0:1:G");
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_SameClassPropsDifferent);

    // the petrography only: taken over, the depth still differs
    Value(*record, "PETRO")->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(record);
    EXPECT_EQ(LayersOf(1), "1:1/0:1:S");
    EXPECT_EQ(Value(*record, "PETRO")->DestValue(), "S");
    // PETRO now agrees, but DEPTHFROM is still empty in the destination, so the record as a whole
    // still differs. It becomes equal once that last value has come over.
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_SameClassPropsDifferent);
    // The mark stays on a value after it was applied. It is removed here so that the next run
    // concerns DEPTHFROM alone.
    Value(*record, "PETRO")->SetElementAction(CmpElAction_Nothing);
    Value(*record, "DEPTHFROM")->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(record);
    EXPECT_EQ(record->DestinationCompareState(), ccmpst_SameClass);
    auto object = ReadBack(1);
    EXPECT_DOUBLE_EQ(object->TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->GetValueReal(
                         object->TABLES_FindTable(QStringLiteral("LAYERS"))->FindFieldIndex(QStringLiteral("DEPTHFROM"))),
                     0.5);
    // Although both differing values were taken over, the record keeps its own GUID and does not
    // receive {S1}.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("LAYERS"))->GetRecord(0)->GetValue(QStringLiteral("QUARVOGUID")),
              "{D1}");
}

TEST_P(CompareSynchronisationTest, AWholeTableIsReplacedWithNewGuidsOnlyInsideOneDatabase) {
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "one database" : "two databases");
        // The objects of the first round stay stored, so the second round uses 3 and 4 in place of
        // 1 and 2.
        const int id = same ? 1 : 3;
        // A new engine starts with empty lists bound to no database. Compare needs that, as it
        // links entry 0 of each side, and the second round takes its source from another database.
        Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
        Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G", "{D1}"}, {2, 2, 0, "4.0", "T", "{D2}"}}); },
              [](auto& S) { AddLayers(S, {{7, 3, 0, "2.0", "S", "{S7}"}, {8, 4, 0, "5.0", "U", "{S8}"}}); }, id,
              id + 1);
        TQClass_QuarvoCompareObject* compare = Compare(same, id, id + 1);
        ASSERT_NE(compare, nullptr);
        TQClass_QuarvoCompareElement* table = Child(Group(*compare), "LAYERS");
        ASSERT_NE(table, nullptr);
        table->SetElementAction(CmpElAction_Source2Dest);
        TCompareElementList elements;
        // Collects the elements that carry an action. Only the table was marked, so the list has
        // one entry even though the table has two records.
        compare->GetUpdateElements(elements);
        ASSERT_EQ(elements.size(), 1u);
        Engine->UpdateCompareObject(compare, elements);
        EXPECT_TRUE(table->SameClassState());
        // Replacing the whole table keeps the layer ids 3 and 4 of the source, unlike adding a
        // single record, which gives the layer a new id. Record ids are left out of the
        // comparison.
        EXPECT_EQ(LayersOf(id, false), "3/0:2:S 4/0:5:U");
        auto object = ReadBack(id);
        const TQClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAYERS"));
        QStringList guids;
        for (int i = 0; i < layers->RecordCount(); ++i)
            guids << layers->GetRecord(i)->GetValue(QStringLiteral("QUARVOGUID"));
        // Inside one database the source keeps its layers, so the copies must not repeat {S7} and
        // {S8}; they get GUIDs of their own that differ from each other. In another database the
        // source GUIDs are taken over as they are.
        if (same) {
            EXPECT_FALSE(guids.contains("{S7}") || guids.contains("{S8}")) << guids.join(' ').toStdString();
            EXPECT_EQ(guids.size(), 2);
            EXPECT_FALSE(guids[0].isEmpty() || guids[0] == guids[1]);
        } else {
            EXPECT_EQ(guids, (QStringList{"{S7}", "{S8}"}));
        }
    }
}

TEST_P(CompareSynchronisationTest, ASubLayerWhoseMainLayerIsMissingCreatesTheMainLayerFirst) {
    Store([](auto& D) { AddVersion(D, 1, "First", {{1, 1, 0, "1.0", "G"}}); },
          [](auto& S) { AddVersion(S, 1, "First", {{1, 1, 0, "1.0", "G"}, {2, 5, 0, "3.0", "S"}, {3, 5, 1, "3.0", "X"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* version = Version(Group(*compare));
    ASSERT_NE(version, nullptr);
    // Both versions are called "First", so there is no element for the master record and the
    // difference lies in the layers alone.
    EXPECT_EQ(version->GetLayerVersionMasterRecord(), nullptr) << "equal titles";
    TQClass_QuarvoCompareElementTable* layers = version->GetLayerVersionTable();
    ASSERT_NE(layers, nullptr);
    TableDetails(*compare, layers);
    // Index 0 is the layer both sides have. Source layer 5 follows with its main record here and
    // its sub-layer as a child of that element.
    TQClass_QuarvoCompareElementRecord* main = Record(layers, 1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->DestinationCompareState(), ccmpst_MissingClass);
    TQClass_QuarvoCompareElementRecord* sub = Record(main, 0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->RecordType(), TCompareElementRecordType::CmpRecType_ComponentSubLayer);
    // Only the sub-layer is marked. The engine finds that its main layer is missing in the
    // destination and creates that one first, without an action being set on it.
    sub->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(sub);
    EXPECT_EQ(main->ElementAction(), CmpElAction_Nothing);
    EXPECT_EQ(main->DestinationCompareState(), ccmpst_SameClass);
    EXPECT_EQ(sub->DestinationCompareState(), ccmpst_SameClass);
    auto object = ReadBack(1);
    // Main and sub-layer come out as 2/0 and 2/1: layer id 5 was replaced by the destination's
    // next free one for both, so they still belong together.
    EXPECT_EQ(Rows(object->TABLES_FindTable(QStringLiteral("SV_V0001")), false), "1/0:1:G 2/0:3:S 2/1:3:X");
}

TEST_P(CompareSynchronisationTest, ASourceOnlyVersionIsAddedWhole) {
    // The LAYERS tables are equal on both sides, so that the version is the one difference in the
    // layer data.
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G"}}); },
          [](auto& S) {
              AddLayers(S, {{1, 1, 0, "1.0", "G"}});
              AddVersion(S, 2, "Second", {{1, 1, 0, "4.0", "S"}, {2, 2, 0, "6.0", "T"}});
          });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* version = Version(Group(*compare));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(version->GetLayerVersionMasterRecord(), nullptr);
    ASSERT_NE(version->GetLayerVersionTable(), nullptr);
    // A version consists of a master record and a layer table, and both are marked, as the two
    // collected elements show. Adding the master record already brings the complete version, so
    // the table must not be added a second time.
    version->GetLayerVersionMasterRecord()->SetElementAction(CmpElAction_Source2Dest);
    version->GetLayerVersionTable()->SetElementAction(CmpElAction_Source2Dest);
    TCompareElementList elements;
    compare->GetUpdateElements(elements);
    ASSERT_EQ(elements.size(), 2u);
    Engine->UpdateCompareObject(compare, elements);
    EXPECT_TRUE(version->GetLayerVersionMasterRecord()->SameClassState());
    EXPECT_EQ(version->GetLayerVersionMasterRecord()->ElementAction(), CmpElAction_Source2Dest)
        << "the version was added whole; the record action was not applied";
    EXPECT_TRUE(version->GetLayerVersionTable()->SameClassState());
    // Version numbers are given by the destination. The source has this one as number 2, but here
    // it becomes version 1 with the table SV_V0001, and the INTV of its summary rows is changed to
    // match.
    EXPECT_EQ(version->DestinationLayerVersionDesc(), "SV_V0001");
    // the destination had no version: the added one is its first
    auto object = ReadBack(1);
    const TQClass_Record* master = object->LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V0001"));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetValue(QStringLiteral("VNAME")), "Second");
    EXPECT_EQ(Rows(object->TABLES_FindTable(QStringLiteral("SV_V0001")), false), "1/0:4:S 2/0:6:T");
    const TQClass_Table* summary = object->TABLES_FindTable(QStringLiteral("LAYVERS"));
    ASSERT_NE(summary, nullptr);
    for (int i = 0; i < summary->RecordCount(); ++i)
        EXPECT_EQ(summary->GetRecord(i)->GetValue(QStringLiteral("INTV")), "1");
}

TEST_P(CompareSynchronisationTest, DeletingAVersionsMasterRecordEmptiesItsLayerTableFirst) {
    Store([](auto& D) {
              AddVersion(D, 1, "First", {{1, 1, 0, "1.0", "G"}});
              AddVersion(D, 2, "Second", {{2, 1, 0, "4.0", "S"}, {3, 2, 0, "6.0", "T"}});
          },
          [](auto& S) { AddVersion(S, 1, "First", {{1, 1, 0, "1.0", "G"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElement* group = Group(*compare);
    ASSERT_NE(group, nullptr);
    // Version 1 is equal on both sides and gets no element, so the one child is version 2.
    ASSERT_EQ(group->ChildCompareElements()->Count(), 1);
    auto* version = dynamic_cast<TQClass_QuarvoCompareElementTable*>(group->ChildElement(0));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->DestinationLayerVersionDesc(), "SV_V0002");
    TQClass_QuarvoCompareElementRecord* master = version->GetLayerVersionMasterRecord();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->DestinationCompareState(), ccmpst_NewClass);
    // The mark is on the master record alone. The layers must go with it, since otherwise rows of
    // a version without a title would remain in the summary table.
    master->SetElementAction(CmpElAction_DeleteDest);
    Engine->UpdateCompareElement(master);
    EXPECT_EQ(master->DestinationCompareState(), ccmpst_MissingClass);
    ASSERT_NE(version->GetLayerVersionTable(), nullptr);
    EXPECT_TRUE(version->GetLayerVersionTable()->SameClassState());
    // The layer table counts as equal although nobody marked it: the engine emptied it as part of
    // the deletion and left its action alone.
    EXPECT_EQ(version->GetLayerVersionTable()->ElementAction(), CmpElAction_Nothing);
    EXPECT_TRUE(version->SameClassState());
    auto object = ReadBack(1);
    EXPECT_EQ(object->LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V0002")), nullptr);
    ASSERT_NE(object->LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V0001")), nullptr);
    EXPECT_EQ(Rows(object->TABLES_FindTable(QStringLiteral("LAYVERS")), false), "1/0:1:G")
        << "no layer of the version stays";
}

TEST_P(CompareSynchronisationTest, ARecordIdAbove16BitsIsFoundAndSynchronised) {
    // The ids do not fit into a signed 16-bit number: 40000 is above 32767, and 65537 cut to 16
    // bits would be 1. The source uses the small ids 3 and 4 for the same layers, so records are
    // evidently paired by their layer and not by record id.
    Store([](auto& D) { AddLayers(D, {{7, 1, 0, "1.0", "G"}, {40000, 2, 0, "2.0", "U"}, {65537, 3, 0, "3.0", "V"}}); },
          [](auto& S) { AddLayers(S, {{7, 1, 0, "1.0", "G"}, {3, 2, 0, "2.0", "T"}, {4, 3, 0, "3.0", "V"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    TQClass_QuarvoCompareElementRecord* record = Record(table, 1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->DestinationRecordID(), 40000);
    ASSERT_EQ(Engine->PrepareElementDetails(compare, record), record);
    EXPECT_EQ(table->LoadDestinationRecordID(), 0) << "the whole table, the record found by its full id";
    // The source id 3 is small and is loaded as a single record, while the destination side loads
    // its whole table, shown by the 0 above.
    EXPECT_EQ(table->LoadSourceRecordID(), 3);
    ASSERT_NE(Value(*record, "PETRO"), nullptr);
    EXPECT_EQ(Value(*record, "PETRO")->DestValue(), "U");
    EXPECT_EQ(Value(*record, "PETRO")->SourceValue(), "T");
    record->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(record);
    // The petrography of 40000 changed from "U" to "T" under the same id, and its neighbours 7 and
    // 65537 are as they were.
    EXPECT_EQ(LayersOf(1), "7:1/0:1:G 40000:2/0:2:T 65537:3/0:3:V");
}

TEST_P(CompareSynchronisationTest, AGroundDescriptionBoreholeGetsNewLayerIdsOnlyInsideOneDatabase) {
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "one database" : "two databases");
        const int id = same ? 1 : 3;
        // Each round needs empty lists and a free choice of source database, and it works on its
        // own pair of objects: 1 and 2, then 3 and 4.
        Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
        Store(
            [](auto& D) {
                // Borehole $A$ exists on both sides with different depths, 1 and 2, and is to be
                // replaced. $B$ exists only in the destination and is to be deleted.
                AddBorehole(D, "$A$", 1.0, "{DA}");
                AddBorehole(D, "$B$", 5.0, "{DB}");
            },
            [](auto& S) { AddBorehole(S, "$A$", 2.0, "{SA}"); }, id, id + 1);
        TQClass_QuarvoCompareObject* compare = Compare(same, id, id + 1);
        ASSERT_NE(compare, nullptr);
        auto* changed = dynamic_cast<TQClass_QuarvoCompareElementClass*>(Child(Group(*compare), "Borehole"));
        ASSERT_NE(changed, nullptr);
        // The macro identifies a borehole within the group, because the element name "Borehole"
        // does not tell the two apart.
        ASSERT_EQ(changed->SearchID(), "$A$");
        auto* extra = dynamic_cast<TQClass_QuarvoCompareElementClass*>(Group(*compare)->ChildElement(1));
        ASSERT_NE(extra, nullptr);
        ASSERT_EQ(extra->SearchID(), "$B$");
        EXPECT_EQ(extra->DestinationCompareState(), ccmpst_NewClass);

        // the details compare the two boreholes: the first item stands for the destination's
        TQ_Quarvo* shown = Engine->PrepareElementDetails(compare, changed);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
        Engine->CloseClassCompareView();

        // A class element is replaced as a whole by an assignment, where a table or a record uses
        // Source2Dest. Deleting works with the same action as for records.
        changed->SetElementAction(CmpElAction_Assign);
        extra->SetElementAction(CmpElAction_DeleteDest);
        TCompareElementList elements;
        compare->GetUpdateElements(elements);
        ASSERT_EQ(elements.size(), 2u);
        Engine->UpdateCompareObject(compare, elements);
        EXPECT_TRUE(changed->SameClassState());
        EXPECT_TRUE(extra->SameClassState());
        const QString boreholes = BoreholesOf(id);
        if (same) {
            // The depth 2 has come from the source, and the layer has a GUID in braces that is not
            // {SA}: within one database the copy gets a new one. With two databases {SA} itself is
            // expected.
            EXPECT_TRUE(boreholes.startsWith(QLatin1String("$A$:2:{"))) << boreholes.toStdString();
            EXPECT_FALSE(boreholes.contains(QLatin1String("{SA}")) || boreholes.contains(QLatin1String("$B$")))
                << boreholes.toStdString();
        } else {
            EXPECT_EQ(boreholes, "$A$:2:{SA}");
        }
    }
}

TEST_P(CompareSynchronisationTest, StructuralFaultsOfTheTreeRaiseTheirMarkers) {
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G"}}); },
          [](auto& S) { AddLayers(S, {{1, 1, 0, "1.0", "S"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    TQClass_QuarvoCompareElement* group = Group(*compare);
    ASSERT_NE(group, nullptr);
    // Adds a table element to the tree by hand, with the states of a pair that differs, so that
    // the engine accepts an action on it. Type 18 makes it a version element; other types give a
    // plain data table.
    const auto table = [](TQClass_QuarvoCompareElement& AParent, int AType, const char* ADescriptor) {
        auto* element = AParent.AddChildElement<TQClass_QuarvoCompareElementTable>();
        element->SetElementType(AType == 18 ? TCompareElementType::CmpEl_LayerVersion
                                            : TCompareElementType::CmpEl_DataTable);
        element->SetTableType(qint16(AType));
        element->SetDestinationDescriptor(QLatin1String(ADescriptor));
        element->SetSourceDescriptor(QLatin1String(ADescriptor));
        element->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
        return element;
    };
    // The element describes a record that only the source has: source id 1, no destination id,
    // missing on one side and new on the other.
    const auto record = [](TQClass_QuarvoCompareElement& AParent, TCompareElementRecordType AType) {
        auto* element = AParent.AddChildElement<TQClass_QuarvoCompareElementRecord>();
        element->SetElementType(TCompareElementType::CmpEl_Record);
        element->SetRecordType(AType);
        element->SetSourceRecordID(1);
        element->SetCompareStates(ccmpst_MissingClass, ccmpst_NewClass);
        return element;
    };
    using Build = std::function<TQClass_QuarvoCompareElement*(TQClass_QuarvoCompareElement&)>;
    // A broken tree is built by Make, given the action and passed to the engine. Marker is the
    // complete error text that is expected, not a part of it.
    struct Case {
        const char* Marker;
        TCompareElementAction Action;
        Build Make;
    };
    // The trees break one rule at a time, for example a table name that does not exist, a
    // sub-layer directly below the table without a main layer, a version's layer table placed
    // outside its version element, or a version SV_V0007 that the destination does not have.
    const Case cases[] = {
        {"IERR:QZ2017A", CmpElAction_Source2Dest, [&](auto& G) { return table(G, 2, "NOSUCH"); }},
        {"IERR:QZ2017C", CmpElAction_Source2Dest,
         [&](auto& G) { return record(*table(G, 2, "LAYERS"), TCompareElementRecordType::CmpRecType_ComponentSubLayer); }},
        {"IERR:QZ2017D", CmpElAction_Source2Dest,
         [&](auto& G) {
             TQClass_QuarvoCompareElementRecord* main =
                 record(*table(G, 2, "LAYERS"), TCompareElementRecordType::CmpRecType_ComponentMainLayer);
             return record(*main, TCompareElementRecordType::CmpRecType_ComponentSubLayer);
         }},
        {"IERR:QZ2017E", CmpElAction_Source2Dest, [&](auto& G) { return table(G, 19, "SV_V0001"); }},
        {"IERR:QZ2017G", CmpElAction_DeleteDest, [&](auto& G) { return table(G, 19, "SV_V0001"); }},
        {"IERR:QZ2017F", CmpElAction_Source2Dest,
         [&](auto& G) {
             TQClass_QuarvoCompareElementTable* version = table(G, 18, "LAYTITLE");
             version->SetDestinationLayerVersionDesc(QStringLiteral("SV_V0007"));
             return table(*version, 19, "SV_V0007");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Marker);
        // The elements of earlier cases stay in the group. They do not disturb the later ones,
        // because UpdateCompareElement is given the one element to work on.
        TQClass_QuarvoCompareElement* element = c.Make(*group);
        element->SetElementAction(c.Action);
        EXPECT_EQ(ErrorText([&] { Engine->UpdateCompareElement(element); }), QLatin1String(c.Marker));
    }
    // The layer still has "G" from the destination, so none of the failed actions wrote anything.
    EXPECT_EQ(LayersOf(1), "1:1/0:1:G");
}

TEST_P(CompareSynchronisationTest, AFailureInTheMiddleLeavesTheDestinationDatabaseAsItWas) {
    Store([](auto& D) { AddLayers(D, {{1, 1, 0, "1.0", "G"}}); },
          [](auto& S) { AddLayers(S, {{1, 1, 0, "1.0", "S"}, {2, 2, 0, "2.0", "T"}}); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    ASSERT_NE(compare->Element(0), nullptr);
    TQClass_QuarvoCompareElement* general = compare->Element(0);
    EXPECT_EQ(general->ElementName(), "General data");
    TQClass_QuarvoCompareElementTable* table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    ASSERT_NE(Record(table, 1), nullptr);
    // the general data and both layers would be taken over; a record the compare tree expects, but that the
    // database does not hold, stops the run after them
    general->SetElementAction(CmpElAction_Source2Dest);
    Record(table, 0)->SetElementAction(CmpElAction_Source2Dest);
    Record(table, 1)->SetElementAction(CmpElAction_Source2Dest);
    // The extra element claims a destination record 99, which does not exist, while its source
    // record 2 does. The engine therefore fails when it looks for the destination record.
    auto* lost = table->AddChildElement<TQClass_QuarvoCompareElementRecord>();
    lost->SetElementType(TCompareElementType::CmpEl_Record);
    lost->SetRecordType(TCompareElementRecordType::CmpRecType_ComponentMainLayer);
    lost->SetDestinationRecordID(99);
    lost->SetSourceRecordID(2);
    lost->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    lost->SetElementAction(CmpElAction_Source2Dest);
    // The invalid element comes last, so the general data, the changed layer and the new layer
    // have all been handled when the error is raised.
    const TCompareElementList elements{general, Record(table, 0), Record(table, 1), lost};
    EXPECT_TRUE(ErrorText([&] { Engine->UpdateCompareObject(compare, elements); })
                    .contains(QLatin1String("have been changed in the meantime")));
    // Neither the changed nor the added layer is stored, and the long name is still "One": the run
    // is written as a whole or not at all.
    EXPECT_EQ(LayersOf(1), "1:1/0:1:G");
    EXPECT_EQ(ReadBack(1)->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), "One");
    // compared again, the same actions without the lost record write all of it
    Engine->AddCompareObjects();
    compare = Engine->CompareObjects()->CompareObject(0);
    general = compare->Element(0);
    table = TableDetails(*compare, Child(Group(*compare), "LAYERS"));
    ASSERT_NE(Record(table, 1), nullptr);
    general->SetElementAction(CmpElAction_Source2Dest);
    Record(table, 0)->SetElementAction(CmpElAction_Source2Dest);
    Record(table, 1)->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareObject(compare, {general, Record(table, 0), Record(table, 1)});
    EXPECT_EQ(LayersOf(1), "1:1/0:1:S 2:2/0:2:T");
    EXPECT_EQ(ReadBack(1)->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), "Two");
}

TEST_P(CompareSynchronisationTest, TheGeneralDataDetailsListTheValuesAndUpdateOnlyTheMarkedOnes) {
    // Neither object has layers, so the general data is the one part that can differ: LONGNAME on
    // both sides and SHORTNAME in the source alone.
    Store([](auto&) {},
          [](auto& S) { S.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("T2"), true); });
    TQClass_QuarvoCompareObject* compare = Compare();
    ASSERT_NE(compare, nullptr);
    auto* general = dynamic_cast<TQClass_QuarvoCompareElementRecord*>(compare->Element(0));
    ASSERT_NE(general, nullptr);
    ASSERT_EQ(general->RecordType(), TCompareElementRecordType::CmpRecType_GeneralData);
    EXPECT_EQ(Engine->PrepareElementDetails(compare, general), general);
    TQClass_QuarvoCompareElementRecordValue* longName = Value(*general, "LONGNAME");
    TQClass_QuarvoCompareElementRecordValue* shortName = Value(*general, "SHORTNAME");
    ASSERT_NE(longName, nullptr);
    ASSERT_NE(shortName, nullptr);
    EXPECT_EQ(longName->DestValue(), "One");
    EXPECT_EQ(longName->SourceValue(), "Two");
    EXPECT_EQ(longName->DestinationCompareState(), ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(shortName->SourceValue(), "T2");
    // The destination's short name is empty, which counts as missing there and as new in the
    // source, while the long name has a value on both sides and is merely different.
    EXPECT_EQ(shortName->DestinationCompareState(), ccmpst_MissingClass);
    EXPECT_EQ(shortName->SourceCompareState(), ccmpst_NewClass);
    // the long name comes over, the short name is left out
    general->SetElementAction(CmpElAction_UpdateDetails);
    longName->SetElementAction(CmpElAction_Source2Dest);
    Engine->UpdateCompareElement(general);
    auto object = ReadBack(1);
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), "Two");
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), "");
    EXPECT_EQ(longName->DestinationCompareState(), ccmpst_SameClass);
    // One value is equal now, but the record is judged by all of its values.
    EXPECT_FALSE(general->SameClassState()) << "the short name still differs";
}

// A side takes the database of the objects in its list: a first object that cannot be added binds nothing.
TEST_P(CompareSynchronisationTest, AFirstObjectThatFailsLeavesItsSideFreeForAnotherDatabase) {
    Store([](auto&) {}, [](auto&) {});
    // Object 99 is not stored, so loading it raises an error. The source side has no entry and no
    // database at that moment.
    EXPECT_NE(ErrorText([&] {
                  Engine->AddObjectToList(Side::aot_Source, *Other, QStringLiteral("Lost"), Project, 99);
              }),
              "no error");
    EXPECT_EQ(Engine->SourceDatabase(), nullptr);
    // The accepted object comes from Database and not from Other. Had the failed attempt bound the
    // side to Other, this call would be refused with messages about the wrong database.
    EXPECT_TRUE(Engine->AddObjectToList(Side::aot_Source, *Database, QStringLiteral("Two"), Project, 2));
    EXPECT_EQ(Engine->SourceDatabase(), Database.get());
    EXPECT_EQ(Engine->ObjectList(Side::aot_Source)->Count(), 1);
    // The failure was reported by the exception alone and left no message in the list.
    EXPECT_EQ(Engine->LoadObjectsMessages().Count(), 0);
}

QUARVO_INSTANTIATE_DATABASES(CompareSynchronisationTest);
