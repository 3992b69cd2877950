// The customer checks of the record validation against the objects of the database: the elevation source, an
// archive number in use on the map sheet and coordinates another object has.
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "support/GlobalDefinitions.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Used both for preparing the linked object types and for each new object, so that both test
// objects end up in the same project.
const QString Project = QStringLiteral("P00001");

// Fixture with one object type, KEVNHA, whose table KEVGEN carries the fields the customer checks
// read. The definitions come from Types rather than from stored structures, and the database is
// created for each test.
class RecordValidationDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        // HFIND is the one field besides the general data that NewObject leaves unset; the test
        // fills it later to trigger the elevation check.
        Types.Table(Types.Type(QStringLiteral("KEVNHA")), QStringLiteral("KEVGEN"), 1, "LOCHEAD", OptMain,
                    {{"LONGNAME", "C", 40, 0},
                     {"XCOORD", "N", 20, 4},
                     {"YCOORD", "N", 20, 4},
                     {"HFIND", "C", 2, 0},
                     {"TK25", "C", 10, 0},
                     {"ARFACHEXT", "C", 10, 0},
                     {"ARNUM", "N", 10, 0}});
        // The definitions are published before the database is created and prepared, because the
        // later steps look up KEVNHA by name.
        SetGlobalObjectTypeDefinitions(Types.Definitions());
        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        // The connection has to be open before STRUCTURE_PrepareDatabase and the linking of
        // KEVNHA, which both work on the database.
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
        Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("KEVNHA"), nullptr, Project, {}, {}, {});
    }
    void TearDown() override {
        // Releases the database while the base fixture is still set up. Left to the destructor, it
        // would go only after the base TearDown and after Types, which is declared later and so
        // destroyed first.
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // A new object of the type in the database with its general data.
    std::unique_ptr<TQClass_QuarvoEditObject> NewObject(int AObjectID, const QString& AName) const {
        auto object = CreateRuntime<TQClass_QuarvoEditObject>(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(AObjectID),
                                                   Database->ObjectTypeDefinitions(), QStringLiteral("KEVNHA"));
        object->RUNTIME_PrepareAfterCreate();
        // Everything but the name is the same for each object. B1 and B2 therefore share the
        // position 3500000/5600000 and the archive number 4 in section A of sheet 3525, which is
        // the clash the checks must find.
        const std::pair<const char*, QString> values[] = {{"LONGNAME", AName},
                                                          {"XCOORD", QStringLiteral("3500000")},
                                                          {"YCOORD", QStringLiteral("5600000")},
                                                          {"TK25", QStringLiteral("3525")},
                                                          {"ARFACHEXT", QStringLiteral("A")},
                                                          {"ARNUM", QStringLiteral("4")}};
        for (const auto& [name, value] : values) object->GENDATA_SetFieldContent(QLatin1String(name), value, true);
        return object;
    }

    std::unique_ptr<TQClass_Database> Database;
    SmallObjectTypes Types;
};

TEST_P(RecordValidationDatabaseTest, ElevationSourceArchiveNumberAndCoordinates) {
    auto saved = NewObject(1, QStringLiteral("B1"));
    auto saver = CreateRoot<TQClass_DBData_Object>();
    // Only B1 is written: first its register row, then its data. B2 stays in memory, so whatever
    // the checks report about B2 comes from B1's stored rows.
    saver->OBJECT_LOCREGCmd(*Database, *saved, TExeCmdAction::tecmd_insert);
    saver->OBJECT_SaveData(*Database, *saved, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});

    auto object = NewObject(2, QStringLiteral("B2"));
    TQClass_Table* table = nullptr;
    TQClass_Record* record = object->GENDATA_FindRecord(QStringLiteral("KEVGEN"), table);
    // Validates just the named fields and returns an empty text for a valid record, otherwise the
    // field the check blames and its message. It captures object, table and record by reference,
    // so reassigning them further down changes what the next call validates.
    const auto validate = [&](std::initializer_list<const char*> AFields) {
        auto fields = CreateRuntime<TQClass_IDList>();
        for (const char* name : AFields) fields->AddID(quint32(table->FindFieldIndex(QLatin1String(name))));
        TTQ_ValidInfo info;
        object->Edit_ValidateRecordContent(table, record, fields.get(), info);
        if (info.IsValid) return QString();
        return table->TableStructure()->GetFieldDefs()->FieldDef(info.InFieldIndex)->Field_Name() + ": " +
               info.ErrorMessage;
    };

    // without the customer's edition nothing is looked up
    EXPECT_EQ(validate({"XCOORD", "ARNUM"}), QString());
    // The setting belongs to the connection and stays on for the rest of the test; the same values
    // that passed a moment ago now fail.
    Database->Connection().DatabaseSettings().LocEditProc = QStringLiteral("ROTEX");
    EXPECT_EQ(validate({"ARNUM"}), QStringLiteral("ARNUM: Die Archivnummer ist im angegebenen Fachbereich des "
                                                  "TK25-Blattes bereits in Verwendung. "));
    EXPECT_EQ(validate({"XCOORD"}),
              QStringLiteral("XCOORD: The database already contains an object (B1) with the selected coordinates. "
                             "Check the data for input errors."));
    // One step away from B1 is enough: number 5 instead of 4 and a northing of 5600001 instead of
    // 5600000 leave nothing to collide with.
    record->SetValue(QStringLiteral("ARNUM"), QStringLiteral("5"));
    record->SetValue(QStringLiteral("YCOORD"), QStringLiteral("5600001"));
    EXPECT_EQ(validate({"XCOORD", "YCOORD", "ARNUM"}), QString());
    // ARNUM is still the free number 5, so the elevation source is the only possible complaint.
    record->SetValue(QStringLiteral("HFIND"), QStringLiteral("D"));
    EXPECT_EQ(validate({"HFIND", "ARNUM"}),
              QStringLiteral("HFIND: This value is only valid, if the elevation was digitally determinated!"));
    // the saved object itself holds its number and position
    saved->GENDATA_FindRecord(QStringLiteral("KEVGEN"), table);
    // The move destroys B2, and record points into it until the next line sets it again. The table
    // was already switched to B1's by the search above and stays valid, since moving the pointer
    // does not move the object.
    object = std::move(saved);
    record = table->GetRecord(0);
    // Number 4 and the original coordinates are in the database, but only under B1 itself, so an
    // object must not count as its own duplicate.
    EXPECT_EQ(validate({"XCOORD", "YCOORD", "ARNUM"}), QString());
}

QUARVO_INSTANTIATE_DATABASES(RecordValidationDatabaseTest);

} // namespace
