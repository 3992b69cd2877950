// An SEP1 file through the database on each system: tests/fixtures/sep/B1.SEP imported into a new object, stored,
// loaded through another database object on a fresh connection and written as SEP lines, which equal
// B1-export.SEP and read back give the same layers and samples (see tests/objects/SEPImportTest.cpp and
// SEPExportTest.cpp for the layouts).
#include "objects/persistence/TQClass_DBData_Object.h"

#include "DatabaseObjectTestSupport.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/SepObjectType.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The import, the store and the load all use this project and number, so the load asks for the row
// that the save wrote.
const QString Project = QStringLiteral("P00001");
constexpr quint32 ObjectID = 7;

// Every record from field 2 on, numbers as numbers.
QStringList Records(const TQClass_Table* ATable) {
    // A null table gives an empty list, so two missing tables compare equal. That is why the test
    // also checks the number of records.
    QStringList texts;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i) {
        QStringList values;
        for (int f = 2; f < ATable->TableStructure()->GetFieldDefs()->Count(); ++f) {
            const QString value = ATable->GetRecord(i)->GetValue(f);
            bool ok = false;
            // A value that parses as a number is written again in the short form of
            // QString::number, so "2.50" and "2.5" both become "2.5". That form keeps six
            // significant digits, so smaller differences are not seen. An empty value does not
            // parse and stays empty.
            const double number = value.toDouble(&ok);
            values << (ok ? QString::number(number) : value);
        }
        texts << values.join(QLatin1Char('|'));
    }
    return texts;
}

class SEPRoundTripDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        // The definitions that hold the type are made global before OpenDatabase, which prepares
        // the database for that type by name.
        SetGlobalObjectTypeDefinitions(Types.Definitions());
        Database = OpenDatabase();
        QuarvoImportExportFilters = NewOlderObject<TSVO_SEPFltrs>().release();
        QuarvoImportExportFilters->AtInsert(0, SepObjectType::Filter(SepObjectType::B1Entries()));
    }
    void TearDown() override {
        Fresh.reset();
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    std::unique_ptr<TQClass_Database> OpenDatabase() const {
        auto database = CreateRoot<TQClass_Database>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        // The physical link comes first, then its connection, and then the two prepare calls,
        // which work on the open connection.
        OpenSecondConnection(database->Connection(), SecondConnectionString());
        database->STRUCTURE_PrepareDatabase();
        database->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SepObjectType::ObjectType), nullptr, Project, {}, {},
                                                  {});
        return database;
    }
    std::unique_ptr<TQClass_QuarvoObject> NewObject() const {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, ObjectID,
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SepObjectType::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        return object;
    }

    // Declared before the database objects and so destroyed after them, as its definitions were
    // handed to the global ones.
    SepObjectType Types;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_Database> Fresh;
};

TEST_P(SEPRoundTripDatabaseTest, ImportedStoredLoadedAndWritten) {
    const TSVO_SEPFltr& filter = *QuarvoImportExportFilters->GetFltr(QLatin1String(SepObjectType::ObjectType));
    auto imported = NewObject();
    ASSERT_EQ(imported->IMPORT_ReadSEP1(SepObjectType::ReadLines(FixturePath(QStringLiteral("sep/B1.SEP"))), filter),
              0);
    auto saver = CreateRoot<TQClass_DBData_Object>();
    // The registry row is inserted by a call of its own; OBJECT_SaveData follows with the tables
    // of the object.
    saver->OBJECT_LOCREGCmd(*Database, *imported, TExeCmdAction::tecmd_insert);
    saver->OBJECT_SaveData(*Database, *imported, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});

    // A second database object makes the load depend on the stored rows and not on anything that
    // Database still holds in memory.
    Fresh = OpenDatabase();
    auto loaded = TQClass_QuarvoObject::Database_Create(Fresh.get());
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*Fresh, *loaded, Project, ObjectID);
    TStringList lines;
    ASSERT_EQ(loaded->EXPORT_WriteSEPToStrings(lines), 0);
    EXPECT_EQ(SepObjectType::Lines(lines),
              SepObjectType::Lines(SepObjectType::ReadLines(FixturePath(QStringLiteral("sep/B1-export.SEP")))));

    // The written lines go into another new object, which stays in memory and is compared with the
    // loaded one.
    auto again = NewObject();
    ASSERT_EQ(again->IMPORT_ReadSEP1(lines, filter), 0);
    for (const char* table : {"SEPLAY", "SEPSAMP"}) {
        EXPECT_EQ(Records(again->TABLES_FindTable(QLatin1String(table))),
                  Records(loaded->TABLES_FindTable(QLatin1String(table))))
            << table;
        // The fourth letter tells the tables apart: "SEPLAY" has L and needs three records,
        // "SEPSAMP" has S and needs two. Without these counts, two empty tables would pass the
        // comparison above.
        EXPECT_EQ(Records(loaded->TABLES_FindTable(QLatin1String(table))).size(), table[3] == 'L' ? 3 : 2) << table;
    }
}

QUARVO_INSTANTIATE_DATABASES(SEPRoundTripDatabaseTest);

} // namespace
