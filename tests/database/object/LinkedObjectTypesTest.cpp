// An object type and the object types linked to it made known to a database with their tables.
#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database with the object-type system tables, the project manager, the stored queries and the object register.
class LinkedObjectTypesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base set-up has stopped, nothing below may run, since all of it works on the
        // database.
        if (SetUpStopped()) return;
        CreateObjectTypeSystemTables();
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->PRJMAN_Prepare();
        CreateObjectRegister();

        // The system's definitions: A (general data) linked to B (a table of its own). The source definitions
        // hold A alone.
        QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
        // The global pointer took over the ownership with release(), while Source stays with the
        // fixture. The two sets differ only in type B, so a B found in the database later can come
        // only from the global set.
        Fill(*QuarvoObjectTypeDefinitions, true);
        Source = CreateRoot<TQClass_ObjectTypeDefinitions>();
        Fill(*Source, false);
    }

    // Type A gets the general table AHEAD and a link to B. With AWithB, B and its table BOWN are
    // defined as well.
    static void Fill(TQClass_ObjectTypeDefinitions& ADefinitions, bool AWithB) {
        const auto addType = [&](const char* ADescriptor, const char* AName, const char* ATable, int ATableType) {
            auto* type = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            type->SetDescriptor(QLatin1String(ADescriptor));
            type->DisplayName_LocalizeStrings()->SetupNew(QLatin1String(AName));
            type->SetOptions(4);
            TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(QLatin1String(ATable));
            structure->GetDescription()->SetTab_Type(quint16(ATableType));
            type->AddCoreTableDescriptor(QLatin1String(ATable));
            return std::pair{type, structure};
        };
        auto [a, head] = addType("A", "Borehole", "AHEAD", 1);
        head->GetFieldDefs()->AssignClass(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        // The link is a plain descriptor and is set even when B is not defined. In Source it
        // therefore points to a type that this set lacks, which is the case the test needs.
        a->LinkedObjectTypes()->AddString(QStringLiteral("B"));
        if (!AWithB) return;
        auto [b, own] = addType("B", "Well", "BOWN", 20);
        // BOWN gets no PRJ_ID here; the column that the test fills later in the physical table is
        // added when the tables are made.
        own->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        own->GetFieldDefs()->AddField(QStringLiteral("RATE"), QStringLiteral("N"), 6, 1);
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Source;
};

TEST_P(LinkedObjectTypesTest, AnObjectTypeComesWithItsLinkedTypesTheirTablesAndTheProjectsQueries) {
    auto params = CreateRoot<TQClass_ProjectParams>();
    QString error;
    ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, QStringLiteral("HRB001"), QStringLiteral("Harbour"),
                                                      QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, error));
    Database->PROJECT_Create(*params);
    // The pointer is kept to the end of the test, so the default queries must show up in this open
    // project object and not just in the database.
    TQClass_DatabaseProject* project = Database->PROJECT_Needed(QStringLiteral("HRB001"));
    ASSERT_NE(project, nullptr);

    // The preparation starts at A and follows its links, so B is not named in the call. get()
    // lends Source; the fixture still owns it.
    Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("A"), Source.get(), QStringLiteral("HRB001"),
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr,
                                              nullptr);
    // B, which the source lacks, came from the system's definitions.
    EXPECT_EQ(Column(QStringLiteral("SELECT GEN_DESC FROM ") + Table(QStringLiteral("QUARVO_SYS_LOCTYPES")) +
                     QStringLiteral(" ORDER BY GEN_DESC")),
              QStringList({"A", "B"}));
    // Both LOC_ tables exist with PRJ_ID in front of the structure's fields.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_LOC_AHEAD"))), QStringList({"0"}));
    // The insert names PRJ_ID and fails if BOWN was made from its two defined fields alone.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_BOWN")) +
                       QStringLiteral(" (PRJ_ID, LOCID, RATE) VALUES ('HRB001', 1, 2.5)"));
    EXPECT_EQ(Column(QStringLiteral("SELECT PRJ_ID FROM ") + Table(QStringLiteral("QUARVO_LOC_BOWN"))),
              QStringList({"HRB001"}));
    // The database's structures are checked once and stay without PRJ_ID.
    for (const char* type : {"A", "B"})
        for (const TQClass_TableStructure* structure :
             Database->ObjectTypeDefinitions()->ObjectTypeCoreStructures(QLatin1String(type), -1)) {
            // PRJ_ID belongs to the physical table. Left in the structure in memory, it would
            // become field 0 and shift the index of all the others by one.
            EXPECT_TRUE(structure->StructurePhysicalChecked) << type;
            EXPECT_NE(structure->GetFieldDefs()->FieldDef(0)->Field_Name(), QStringLiteral("PRJ_ID")) << type;
        }
    // The number of log lines stands for the work done on the database: it must be the same before
    // and after a second check of the tables.
    const qsizetype logged = LogLines().size();
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("A"));
    EXPECT_EQ(LogLines().size(), logged);

    // The open project got the default queries of both new object types.
    QStringList queries;
    for (int i = 0; i < project->ProjectQueries()->Count(); ++i) queries << project->ProjectQueries()->Item(i)->Obj_Name();
    // The default queries carry the display names given in Fill, Borehole and Well, not the
    // descriptors A and B.
    EXPECT_TRUE(queries.contains(QStringLiteral("Borehole"))) << queries.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(queries.contains(QStringLiteral("Well"))) << queries.join(QLatin1Char(',')).toStdString();

    // Known object types register nothing again and leave the queries as they are.
    const qsizetype count = project->ProjectQueries()->Count();
    // No source is given this time, which works as both types are already known to the database.
    Database->OBJECT_PrepareLinkedObjectTypes(QStringLiteral("A"), nullptr, QStringLiteral("HRB001"),
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}, nullptr,
                                              nullptr);
    EXPECT_EQ(project->ProjectQueries()->Count(), count);
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_SYS_LOCTYPES"))),
              QStringList({"2"}));
}

QUARVO_INSTANTIATE_DATABASES(LinkedObjectTypesTest);

} // namespace
