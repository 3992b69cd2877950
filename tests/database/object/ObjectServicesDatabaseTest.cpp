// Services of a site object against a project database on each database system: result tables kept as the
// object's class data saved and read back through another connection, one field of the location register read
// directly (names outside the register refused before any statement), and a load that converts the values into a
// unit system.
#include "SiteObjectDatabaseTestSupport.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_UnitSystems.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

// The fixture type with the class-data table of result tables and its layer depths shown in feet in "{US}".
class ObjectServicesDatabaseTest : public SiteObjectDatabaseTest {
protected:
    // The definitions are completed and made global before OpenDatabase runs, so the database
    // opened here finds the result table and the depth view already in place. When the base class
    // stopped the set-up, nothing is prepared and Database is not opened here.
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        TQClass_TableStructure* results = definitions.AddCoreTableStructure(QStringLiteral("Q1GRDYDA"));
        results->GetDescription()->SetTab_Type(37);
        // Bit 10 is the option that ObjectTypePhysicalTablesTest also sets for its class-data
        // table. With it the content of the table is kept as an object in the class data, not as
        // one row per value.
        results->GetDescription()->SetTab_Opt(1u << 10);
        results->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCHEADN"))->GetFieldDefs());
        definitions.FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QStringLiteral("Q1GRDYDA"));
        // DEPTHTO is stored in metres and gets a view in feet that applies to "{US}" only. The
        // unit system test depends on both: a load that names no unit system must leave the metres
        // alone.
        TQClass_FieldDef* depth =
            definitions.FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYERS"))
                ->GetFieldDefs()
                ->FindFieldDef(QStringLiteral("DEPTHTO"));
        depth->SetField_Unit(QStringLiteral("m"));
        auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(QStringLiteral("{US}"));
        SetGlobalObjectTypeDefinitions(definitions);
        Database = OpenDatabase();
    }
    // A new borehole named "Borehole seven" with its registry row and layers of the depths.
    std::unique_ptr<TQClass_QuarvoObject> NewBorehole(std::initializer_list<const char*> ADepths = {}) {
        auto object = NewSiteObject();
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        int id = 0;
        // Records are numbered from 1 and the number is repeated in LAYERID, so {"3.048", "",
        // "6.096"} gives layers 1 to 3, the second with an empty depth. LAYERID lets a test tell
        // which depth belongs to which layer after loading.
        for (const char* depth : ADepths) {
            TQClass_Record* record = layers->TableData()->AppendRecord(++id, true);
            record->SetValue(QStringLiteral("LAYERID"), QString::number(id));
            record->SetValue(QStringLiteral("LAYERCNTR"), QStringLiteral("0"));
            record->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
        }
        return object;
    }
    // Adds a table with its own structure and one record to the class data. The fields are defined
    // before the record is appended, because the values are then set by field position: 0 is
    // DEPTH, 1 is VALUE.
    static TQClass_Table* AddResultTable(TQClass_DynamicMeasurementData& AData, const QString& ADescriptor,
                                         const QString& ADepth) {
        auto* table = AData.DynTables()->AddClassToCollection<TQClass_Table>();
        table->TableStructure()->GetDescription()->SetTab_Desc(ADescriptor);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("DEPTH"), "N", 20, 4);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("VALUE"), "C", 40, 0);
        TQClass_Record* record = table->TableData()->AppendRecord();
        record->SetValue(0, ADepth);
        // The apostrophe and the non-ASCII letter would show a quoting or encoding error on the
        // way through the database.
        record->SetValue(1, QStringLiteral("it's \u00e4"));
        return table;
    }
};

TEST_P(ObjectServicesDatabaseTest, ResultTablesAreSavedAsClassDataAndLoadedWhole) {
    auto object = NewBorehole();
    TQClass_Table* classTable = object->TABLES_TableNeeded(QStringLiteral("Q1GRDYDA"));
    ASSERT_NE(classTable, nullptr);
    auto* data = dynamic_cast<TQClass_DynamicMeasurementData*>(classTable->TableClassData());
    ASSERT_NE(data, nullptr);
    // Only LOG1 gets a display name; LOG2 stays without one, so that the list of names at the end
    // covers both cases.
    AddResultTable(*data, QStringLiteral("LOG1"), QStringLiteral("1.5"))
        ->TableStructure()
        ->GetDescription()
        ->GetDisplayName_LocalizeStrings()
        ->SetupNew(QStringLiteral("Log one"));
    AddResultTable(*data, QStringLiteral("LOG2"), QStringLiteral("-0.25"));
    // The result tables were added straight to the class data, so the table that holds them is
    // marked as changed by hand before the save.
    classTable->TableData()->WasUpdateC = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    auto loaded = LoadFresh();
    auto* loadedData = dynamic_cast<TQClass_DynamicMeasurementData*>(
        loaded->TABLES_FindTableClassData(QStringLiteral("Q1GRDYDA"), 897));
    ASSERT_NE(loadedData, nullptr);
    EXPECT_TRUE(loadedData->Compare_ClassIdenticalWith(data));
    // The table was stored as LOG2 and is asked for as ">dym:Log2": neither the prefix nor the
    // descriptor depends on upper or lower case.
    const TQClass_Table* log2 = loaded->DYNMESDATA_FindTable(QStringLiteral(">dym:Log2"));
    ASSERT_NE(log2, nullptr);
    EXPECT_EQ(log2->GetRecord(0)->GetValue(0), "-0.25");
    EXPECT_EQ(log2->GetRecord(0)->GetValue(1), "it's \u00e4");
    TStringList names;
    loaded->DYNMESDATA_AddTableNames(names);
    // An entry is a number, a tab, the name and the reference in brackets. LOG2 has no display
    // name, so its descriptor takes that place.
    EXPECT_EQ(names.ToQStringList(), QStringList({"71\tLog one [>DYM:LOG1]", "71\tLOG2 [>DYM:LOG2]"}));
}

TEST_P(ObjectServicesDatabaseTest, OneFieldOfTheLocationRegisterIsReadWithItsKeysBound) {
    auto object = NewBorehole();
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    auto loaded = LoadFresh();
    EXPECT_EQ(loaded->LOCREG_GetFieldContent(QStringLiteral("LONGNAME")).toString(), "Borehole seven");
    // The field name may be given in lower case; the statement looked for in the log below carries
    // it as INVID.
    EXPECT_EQ(loaded->LOCREG_GetFieldContent(QStringLiteral("invid")).toString(), "P000010007BRG000");
    const QStringList lines = LogLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& ALine) {
        return ALine.startsWith(QLatin1String("SELECT INVID FROM")) && ALine.contains(QLatin1String(":W1"));
    })) << "the keys are bound, not written into the statement";

    // a name outside the register is refused before a statement is sent
    for (const char* name : {"NOPE", "LONGNAME FROM X", "LONGNAME, INVID", ""}) {
        // The log length is taken anew for each name, so a statement sent for one name can't hide
        // behind another. The names include an unknown one, a register field with SQL text after
        // it and two fields in one string. A missing error is recorded without ending the loop, so
        // the remaining names are still tried.
        const qsizetype before = LogLines().size();
        try {
            loaded->LOCREG_GetFieldContent(QLatin1String(name));
            ADD_FAILURE() << name << ": no error";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message, QStringLiteral("'%1' is not a valid table or field name").arg(QLatin1String(name)));
        }
        EXPECT_EQ(LogLines().size(), before) << name;
    }

    // another object has no row; an object without database reads nothing
    auto other = TQClass_QuarvoObject::Database_Create(Database.get());
    // Number 8 is never saved in this test, so the keys find no row and the result is a null
    // value, not an error.
    other->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, 8, Database->ObjectTypeDefinitions(),
                                              QLatin1String(SiteObjectFixture::ObjectType));
    EXPECT_TRUE(other->LOCREG_GetFieldContent(QStringLiteral("LONGNAME")).isNull());
    SiteObjectFixture fixture;
    // NOPE is refused above, yet here it gives null: without a database the method returns before
    // the name is checked.
    EXPECT_TRUE(fixture.NewObject()->LOCREG_GetFieldContent(QStringLiteral("NOPE")).isNull());
}

TEST_P(ObjectServicesDatabaseTest, ALoadInAUnitSystemConvertsEveryDepthAndLeavesEmptyOnesEmpty) {
    InstallUnitCatalogue();
    QuarvoUnitSystemsHolder = CreateRoot<TQClass_UnitSystemsHolder>().release();
    // The GUID must be the one listed by the DEPTHTO view and passed to LoadFresh, since it alone
    // ties the three together.
    QuarvoUnitSystemsHolder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>()->SetGUID(QStringLiteral("{US}"));
    auto object = NewBorehole({"3.048", "", "6.096"});
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    // Writes each layer as "LAYERID=depth". Numbers are brought to six decimals, so "3.048" and
    // "3.0480" compare equal, while an empty depth stays empty instead of turning into 0. Sorting
    // makes the result independent of the record order.
    const auto depths = [](const TQClass_QuarvoObject& AObject) {
        QStringList values;
        const TQClass_Table* layers = AObject.TABLES_FindTable(QStringLiteral("LAYERS"));
        for (int i = 0; layers && i < layers->RecordCount(); ++i) {
            const TQClass_Record* record = layers->GetRecord(i);
            const QString depth = record->GetValue(QStringLiteral("DEPTHTO"));
            values << record->GetValue(QStringLiteral("LAYERID")) + QLatin1Char('=') +
                          (depth.isEmpty() ? depth : QString::number(depth.toDouble(), 'f', 6));
        }
        values.sort();
        return values;
    };
    EXPECT_EQ(depths(*LoadFresh()), QStringList({"1=3.048000", "2=", "3=6.096000"}));
    auto converted = LoadFresh(QStringLiteral("{US}"));
    // One foot is 0.3048 m, so 3.048 m becomes 10 and 6.096 m becomes 20. The plain load before it
    // shows that the stored values are still metres.
    EXPECT_EQ(depths(*converted), QStringList({"1=10.000000", "2=", "3=20.000000"}));
    EXPECT_FALSE(converted->TABLES_CalculateUpdated()) << "a converted load has nothing to write";
}

QUARVO_INSTANTIATE_DATABASES(ObjectServicesDatabaseTest);

} // namespace
