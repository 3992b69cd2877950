// Ground models and foundations as site objects of the program's own system library in a project database, on each
// of the four systems: a new object is a generator named by its class data's GUID, its class data, names and
// coordinates come back from the database, a new foundation starts from the configuration's template, and the
// project's foundations are offered as templates beside the configuration's.
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "database/object/SiteObjectDatabaseTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString GroundModelType = QStringLiteral("Q1GRGRM");
const QString FoundationObjectType = QStringLiteral("Q1GRACTN");
const QString PileType = QStringLiteral("{PILE}");

class KernelObjectsDatabaseTest : public SiteObjectDatabaseTest {
protected:
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        ASSERT_TRUE(Library.isValid());
        GenerateDefaultSystemLibrary(Library.path() + QStringLiteral("/SYSLIB/"));
        UseSystemLibraryFolder(Library.path() + QStringLiteral("/SYSLIB/"));
        LoadSystemLibrary(false);
        ASSERT_TRUE(SystemLibraryLoaded);

        // a kernel configuration of version "2.4.1" with the bottom parameter and one class with the pile type
        Config = CreateRoot<TQClass_Ostrel_Config>();
        Config->SetPVString(7, QStringLiteral("2.4.1"));
        Config->DefaultUnitSystemGUID = QStringLiteral("{KERNEL-SI}");
        auto* Bottom = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
        Bottom->SetPVString(1, OstrelBottomDepthGUID);
        Bottom->SetMacroName(QStringLiteral("GMM_ZBOT"));
        Bottom->SetPropertyType(TInputPropertyType::iptp_numeric);
        Bottom->NumericDefinitions()->SetPVString(1, QStringLiteral("m"));
        Bottom->NumericDefinitions()->SetPVByte(2, 2);
        Bottom->NumericDefinitions()->SetPVReal(4, 1000);
        auto* Class = Config->Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
        Class->SetGUID(QStringLiteral("{PILES}"));
        Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
        Type->SetGUID(PileType);
        Type->SetName(QStringLiteral("Bored pile"));
        SetOstrelConfigRoot(Config.get());
        Database = Open();
    }
    void TearDown() override {
        SetOstrelConfigRoot(nullptr);
        SiteObjectDatabaseTest::TearDown();
        Config.reset();
    }

    // A database object on its own connection with the two kernel types linked to the project.
    std::unique_ptr<FixtureProjectDatabase> Open() const {
        auto database = CreateRoot<FixtureProjectDatabase>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(database->Connection(), SecondConnectionString());
        database->STRUCTURE_PrepareDatabase();
        for (const QString& type : {GroundModelType, FoundationObjectType})
            database->OBJECT_PrepareLinkedObjectTypes(type, nullptr, Project, {}, {}, {});
        return database;
    }
    // A new object of the type in the project as the object manager makes it, with its registry row.
    std::unique_ptr<TQClass_QuarvoObject> NewObject(const QString& AType, int AID) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, AID,
                                                   Database->ObjectTypeDefinitions(), AType);
        object->RUNTIME_PrepareAfterCreate();
        object->TABLES_SetAllUpdStatus();
        object->TABLES_CalculateUpdated();
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        return object;
    }
    void Save(TQClass_QuarvoObject& AObject) {
        Saver->OBJECT_SaveData(*Database, AObject, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        ASSERT_FALSE(Database->LastSaveObjectFailed());
    }
    // The object loaded through a new database object on a fresh connection.
    std::unique_ptr<TQClass_QuarvoObject> Load(int AID) {
        Fresh.push_back(Open());
        auto object = TQClass_QuarvoObject::Database_Create(Fresh.back().get());
        Loader->OBJECT_LoadData(*Fresh.back(), *object, Project, AID, {}, {}, {}, QString());
        return object;
    }
    template <class T> static T* ClassData(const TQClass_QuarvoObject& AObject) {
        const TQClass_Table* table = AObject.GENDATA_GetQuarvoClassTable();
        return table ? dynamic_cast<T*>(table->TableClassData()) : nullptr;
    }

    QTemporaryDir Library;
    std::unique_ptr<TQClass_Ostrel_Config> Config;
    TQClass_Ostrel_FoundationType* Type = nullptr;
};

TEST_P(KernelObjectsDatabaseTest, AGroundModelKeepsItsClassDataNamesAndCoordinates) {
    auto object = NewObject(GroundModelType, 7);
    auto* mass = ClassData<TQClass_OstrelO_GroundMass>(*object);
    ASSERT_NE(mass, nullptr);
    // a new object is a generator named by the GUID of its class data
    EXPECT_FALSE(mass->GUID().isEmpty());
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("OBJECTGUID")), mass->GUID());
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")), 1);
    EXPECT_TRUE(mass->IsGenerator());
    EXPECT_EQ(mass->UnitSystemGUID(), QStringLiteral("{KERNEL-SI}"));

    mass->SetName(QStringLiteral("Harbour wall"));
    for (const char* type : {"Clay", "Sand"}) {
        auto* unit = mass->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
        unit->SetGroundType(QLatin1String(type));
    }
    mass->OstrelO_GroundUnits()->Unit(1)->SetBottom(3.5);
    object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3500123.25"), true);
    object->GENDATA_SetFieldContent(QStringLiteral("LATITUDE"), QStringLiteral("53.54321"), true);
    // marked changed, the class data takes the configuration's version
    object->GENDATA_SetQuarvoClassTableUpdated();
    EXPECT_EQ(mass->ConfigVersion(), QStringLiteral("2.4.1"));
    Save(*object);

    auto loaded = Load(7);
    auto* back = ClassData<TQClass_OstrelO_GroundMass>(*loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GUID(), mass->GUID());
    EXPECT_EQ(back->ConfigVersion(), QStringLiteral("2.4.1"));
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("Harbour wall"));
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), QStringLiteral("Harbour wall"));
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("OBJECTGUID")), mass->GUID());
    ASSERT_EQ(back->OstrelO_GroundUnits()->Count(), 2);
    EXPECT_EQ(back->OstrelO_GroundUnits()->Unit(0)->GroundType(), QStringLiteral("Clay"));
    EXPECT_DOUBLE_EQ(back->OstrelO_GroundUnits()->Unit(0)->Bottom(), 1);
    EXPECT_DOUBLE_EQ(back->OstrelO_GroundUnits()->Unit(1)->Bottom(), 3.5);
    // the coordinates record came back and is the one the coordinates page edits
    ASSERT_TRUE(back->HasCoordinates);
    TQClass_Table* coordinates = back->Q1GROOPTTable();
    ASSERT_EQ(coordinates->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(coordinates->GetRecord(0)->GetValue(QStringLiteral("XCOORD")).toDouble(), 3500123.25);

    // edited there, the coordinates reach the site object with the names; fields not marked stay as they are
    coordinates->GetRecord(0)->SetValue(QStringLiteral("XCOORD"), QStringLiteral("3500200"));
    coordinates->GetRecord(0)->SetValue(QStringLiteral("YCOORD"), QStringLiteral("5930100.5"));
    coordinates->GetRecord(0)->SetValue(QStringLiteral("RESOBJNAME"), QStringLiteral("not copied"));
    back->SetName(QStringLiteral("Quay"));
    back->SetTreeName(QStringLiteral("Quay 1/2"));
    back->RefreshFieldContentOnSVObject();
    loaded->GENDATA_SetQuarvoClassTableUpdated(); // as the editor marks its class data after a change
    EXPECT_DOUBLE_EQ(loaded->GENDATA_GetX(), 3500200);
    EXPECT_DOUBLE_EQ(loaded->GENDATA_GetY(), 5930100.5);
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("Quay"));
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(QStringLiteral("RESOBJNAME")), QStringLiteral("Quay 1/2"));
    Save(*loaded);
    auto again = Load(7);
    EXPECT_DOUBLE_EQ(again->GENDATA_GetY(), 5930100.5);
    EXPECT_EQ(again->GENDATA_GetLongName(), QStringLiteral("Quay"));
}

TEST_P(KernelObjectsDatabaseTest, ANewFoundationStartsFromTheTemplateAndIsOfferedAsOne) {
    auto chosen = CreateRoot<TQClass_OstrelO_Foundation>();
    chosen->SetName(QStringLiteral("Pile 60"));
    chosen->SetFoundationTypeGUID(PileType);
    Config->FoundationTemplate = std::move(chosen);

    auto object = NewObject(FoundationObjectType, 8);
    auto* foundation = ClassData<TQClass_OstrelO_Foundation>(*object);
    ASSERT_NE(foundation, nullptr);
    EXPECT_EQ(foundation->Name(), QStringLiteral("Pile 60"));
    EXPECT_EQ(foundation->FoundationTypeGUID(), PileType);
    EXPECT_EQ(object->GENDATA_GetLongName(), QStringLiteral("Pile 60"));
    const auto* templ = static_cast<const TQClass_OstrelO_Foundation*>(Config->FoundationTemplate.get());
    EXPECT_NE(foundation->GUID(), templ->GUID()) << "a foundation of its own";
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("OBJECTGUID")), foundation->GUID());
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")), 1);
    Save(*object);

    // the dialog lists the project's foundation under its type, marked as a template, after the configuration's own
    auto* configured = Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
    configured->SetName(QStringLiteral("Standard pile"));
    configured->SetFoundationTypeGUID(PileType);
    ASSERT_NE(OstrelTemplateSource, nullptr);
    const std::unique_ptr<TQ_Quarvo> classes = OstrelTemplateSource->FoundationClasses(Database.get(), Project);
    ASSERT_NE(classes, nullptr);
    const auto* listed = static_cast<TQClass_Ostrel_FoundationClasses*>(classes.get())->FoundFoundationType(PileType);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->PreDefinedFoundations()->Count(), 2);
    const auto* own = dynamic_cast<const TQClass_OstrelO_Foundation*>(listed->PreDefinedFoundations()->At(0));
    const auto* fromProject = dynamic_cast<const TQClass_OstrelO_Foundation*>(listed->PreDefinedFoundations()->At(1));
    ASSERT_TRUE(own && fromProject);
    EXPECT_FALSE(own->IsProjectTemplate);
    EXPECT_TRUE(fromProject->IsProjectTemplate);
    EXPECT_EQ(fromProject->GUID(), foundation->GUID());
    EXPECT_EQ(fromProject->GetImageIndex(), 97);
    // the configuration's own list is not touched; another project offers only the configured one
    EXPECT_EQ(Type->PreDefinedFoundations()->Count(), 1);
    const std::unique_ptr<TQ_Quarvo> elsewhere =
        OstrelTemplateSource->FoundationClasses(Database.get(), QStringLiteral("P00002"));
    EXPECT_EQ(static_cast<TQClass_Ostrel_FoundationClasses*>(elsewhere.get())
                  ->FoundFoundationType(PileType)
                  ->PreDefinedFoundations()
                  ->Count(),
              1);
}

QUARVO_INSTANTIATE_DATABASES(KernelObjectsDatabaseTest);

} // namespace
