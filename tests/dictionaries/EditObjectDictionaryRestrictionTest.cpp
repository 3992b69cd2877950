// The dictionary restrictions of a site object under edit with registered dictionaries: a field of a
// ground-description table is restricted to the class node of its ground type (not when its dictionary has no
// class tree), and a database dictionary whose visible condition the record fails offers no code.
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "support/GlobalDefinitions.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Bit 10, value 1024, passed as the options of the LOCDESC table. The first test asserts that a
// table with this structure counts as a ground description.
constexpr quint32 OptClassData = 1u << 10;

// Sets up one object type, BORE, with two dictionary fields: ROCK in the general data uses DBROCK,
// and UGL_0002_0007 in the layer table uses SOILMAIN. The tests then change either the class tree
// of SOILMAIN or the KIND value that the condition of DBROCK reads.
class EditObjectDictionaryRestrictionTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        TQClass_ObjectType* type = Types.Type(QStringLiteral("BORE"));
        TQClass_TableStructure* general = Types.GeneralData(type, QStringLiteral("BOREHEAD"), {"KIND", "ROCK"});
        // Fields refer to a dictionary by its descriptor, so this text must equal the one
        // registered below.
        general->GetFieldDefs()->FindFieldDef(QStringLiteral("ROCK"))->SetField_Dic(QStringLiteral("DBROCK"));
        TQClass_TableStructure* layers =
            Types.Table(type, QStringLiteral("LOCDESC"), 2, "LOCDEPTN", OptClassData, {{"UGL_0002_0007", "C", 254, 0}});
        layers->GetFieldDefs()->FindFieldDef(QStringLiteral("UGL_0002_0007"))->SetField_Dic(QStringLiteral("SOILMAIN"));
        // Published once both structures have their dictionary fields, and before a test creates
        // an object.
        SetGlobalObjectTypeDefinitions(Types.Definitions());

        // Gets a code but no class tree; the first half of the ground type test depends on that.
        auto soil = CreateRoot<TQClass_Dictionary>();
        soil->Description()->SetDescriptor(QStringLiteral("SOILMAIN"));
        soil->Codes()->CODE_Add(QStringLiteral("S"), QStringLiteral("Sand"), QString());
        soil->REFRESH_CodesRuntimes();
        // Ownership moves to the registration and the local pointer is empty afterwards. Soil
        // keeps the address so that a test can still change the registered dictionary.
        Soil = Registration->AddLoadedDictionary(std::move(soil));
        // DBROCK is only a registration item; unlike SOILMAIN, no dictionary object is loaded for
        // it here.
        TQClass_DictionaryRegistrationItem* rock =
            Registration->AddRegistrationItem(QStringLiteral("DBROCK"), QStringLiteral("Rocks"), QString(), 0, 1, QString());
        rock->SetIsDatabaseDictionary(true);
        // Reads the KIND field of the record: "A" meets the condition, "B" fails it.
        rock->DRI_DBOption()->SetVisibleCondition(QStringLiteral("$KIND$='A'"));
    }

    SmallObjectTypes Types;
    // Not owned; set in SetUp.
    TQClass_Dictionary* Soil = nullptr;
};

TEST_F(EditObjectDictionaryRestrictionTest, AGroundDescriptionFieldGetsTheClassNodeOfItsGroundType) {
    // a record of the layer table on its own: the class data of a ground description is the model's
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("BORE"));
    auto owned = CreateRoot<TQClass_Table>();
    TQClass_Table* table = owned.get();
    // The structure is assigned before the record is appended and the field index looked up, since
    // both depend on the table's fields.
    table->TableStructure()->AssignClass(Types.Definitions().FindDefinitionsCoreStructure(QStringLiteral("LOCDESC")));
    ASSERT_TRUE(table->TableStructure()->GetDescription()->IsObjectGroundDescription());
    TQClass_Record* record = table->TableData()->AppendRecord();
    const int field = table->FindFieldIndex(QStringLiteral("UGL_0002_0007"));
    TDictionaryQueryRestriction restriction;
    // without a class tree the ground type names no class
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(record, field, QStringLiteral("SOIL"), restriction));
    EXPECT_EQ(restriction.ClassNodes, QString());
    // The node name must equal the ground type passed to the call. It is added to the dictionary
    // already registered, so the next call has to see it without a new registration.
    Soil->DictionaryTree()->RootNode()->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("SOIL"));
    ASSERT_TRUE(Soil->TREE_HasTree());
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(record, field, QStringLiteral("SOIL"), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("SOIL"));
}

TEST_F(EditObjectDictionaryRestrictionTest, ARecordThatFailsTheVisibleConditionIsOfferedNoCode) {
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("BORE"));
    TQClass_Table* table = nullptr;
    // The call also fills table, which the field look-up below needs; the index has to come from
    // the table that holds this record.
    TQClass_Record* record =
        object->GENDATA_FindRecord(object->TABLES_FindGenDataStructure()->GetStructureDescriptor(), table);
    ASSERT_NE(record, nullptr);
    const int field = table->FindFieldIndex(QStringLiteral("ROCK"));
    TDictionaryQueryRestriction restriction;
    object->GENDATA_SetFieldContent(QStringLiteral("KIND"), QStringLiteral("B"), true);
    // True means a restriction applies. It comes as a class name, "VisibleConditionFalse", rather
    // than as an empty text, which stands for no restriction in the last check.
    EXPECT_TRUE(object->Edit_GetDictionaryRestriction(record, field, QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QStringLiteral("VisibleConditionFalse"));
    object->GENDATA_SetFieldContent(QStringLiteral("KIND"), QStringLiteral("A"), true);
    // The same restriction object still holds the class name from the failed condition, so this
    // also checks that the call clears an earlier result.
    EXPECT_FALSE(object->Edit_GetDictionaryRestriction(record, field, QString(), restriction));
    EXPECT_EQ(restriction.ClassNodes, QString());
}

} // namespace
