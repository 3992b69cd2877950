// The first object of a workflow type in a project of a database whose projects are made by the workflow: its
// defaults come from the project (PROJECTID its alias, the further fields its further values), on each database
// system.
#include "DatabaseObjectTestSupport.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Compares the general data of a newly created object with and without one compatibility setting
// on the connection. SetUp registers an object type with a single table, creates a project with an
// alias, and adds three further values to the parameters of the opened project. FirstObjectValues
// then creates an object through Service, loads it back and returns four fields in a fixed order.
// Both tests share this path and differ only in the setting, so a difference in the result comes
// from it.
const QString Project = QStringLiteral("P00001");

class ObjectWorkflowDefaultsTest : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        // Leaving the base SetUp early does not leave this one, so the state is asked for here
        // before anything is built on it.
        if (SetUpStopped()) return;
        DefinitionsBuilder builder;
        TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("MXBORSND"));
        TQClass_TableStructure* general = builder.Table(type, QStringLiteral("MXGEN"), 1, 1u << 0);
        general->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        // PROJECTID and Project are separate fields: with the workflow the first receives the
        // alias HARB-7, the second the first further value, "Harbour works".
        for (const char* name : {"SHORTNAME", "LONGNAME", "PROJECTID", "Project", "SUBTITLE", "PROJCITY", "QUARVOGUID"})
            DefinitionsBuilder::Field(general, QLatin1String(name), "C", 40, 0);
        builder.Definitions->AddRuntimeObjectTypeVars();
        SetGlobalObjectTypeDefinitions(*builder.Definitions);

        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
        Database->STRUCTURE_PrepareDatabase();
        auto params = CreateRoot<TQClass_ProjectParams>();
        QString error;
        // A failed assertion returns from SetUp with the error text, so no project is created from
        // unprepared parameters.
        ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, Project, QStringLiteral("Harbour"),
                                                          QStringLiteral("Ann"), QStringLiteral("HARB-7"), {}, {}, {},
                                                          {}, {}, {}, {}, error))
            << error.toStdString();
        Database->PROJECT_Create(*params);
        // the further values as an extended project manager holds them
        TQClass_DatabaseProject* opened = Database->PROJECT_Needed(Project);
        ASSERT_NE(opened, nullptr);
        TQClass_ProjectParams* listed = opened->ProjectParams();
        // The order counts: the three values are expected in Project, SUBTITLE and PROJCITY, in
        // that sequence.
        for (const char* value : {"Harbour works", "Quay wall", "Kiel"})
            listed->EnhancedProjectParams()->AddString(QLatin1String(value));
    }
    void TearDown() override {
        // The database goes before the base fixture is torn down; after a stopped set-up the
        // pointer is empty and reset does nothing.
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // The general data of the project's first new object of the workflow type.
    QStringList FirstObjectValues() {
        QString projectID = Project;
        const int number = Service->OBJECT_New(*Database, QStringLiteral("MXBORSND"), projectID);
        // Set-up creates no object, so a second call within one test would not meet this
        // expectation.
        EXPECT_EQ(number, 1);
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        Service->OBJECT_LoadData(*Database, *object, projectID, number);
        QStringList values;
        // The expected lists in the tests follow this order of names.
        for (const char* name : {"PROJECTID", "Project", "SUBTITLE", "PROJCITY"})
            values << object->GENDATA_GetFieldContent(QLatin1String(name));
        return values;
    }

    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQClass_DBData_Object> Service = CreateRoot<TQClass_DBData_Object>();
};

TEST_P(ObjectWorkflowDefaultsTest, TheFirstObjectTakesTheProjectsAliasAndFurtherValues) {
    // Set before FirstObjectValues, which creates the object; the project itself was already
    // created without it.
    Database->Connection().DatabaseSettings().SetCompatibilityString(QStringLiteral("ProjectCreateProc=MERAX_WFM"));
    EXPECT_EQ(FirstObjectValues(), (QStringList{"HARB-7", "Harbour works", "Quay wall", "Kiel"}));
}

// The project still has its alias and further values here, so the empty fields show that their
// presence alone fills nothing.
TEST_P(ObjectWorkflowDefaultsTest, WithoutTheWorkflowTheFirstObjectHasNoProjectDefaults) {
    EXPECT_EQ(FirstObjectValues(), (QStringList{"", "", "", ""}));
}

QUARVO_INSTANTIATE_DATABASES(ObjectWorkflowDefaultsTest);

} // namespace
