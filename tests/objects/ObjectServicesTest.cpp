// The small services of a site object: calculation-kernel results, coordinates from a source record, pumping-test
// and result-table names, result tables by dynamic name and in parameter trees, the conversion into a unit system
// and a transfer target set up from the object.
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "objects/SiteObjectFixture.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Bit 10, the value 1024, in the options of a table structure. DynamicTablesTest sets it on
// Q1GRDYDA and then reads class data from that table.
constexpr quint32 OptClassData = 1u << 10;

// Follows the first-child and next-sibling links, so it returns the direct children in tree order
// and no grandchildren. A node without children gives an empty list; ANode itself is dereferenced
// and must not be null.
QStringList ChildTexts(const TQClass_QuarvoTreeNode* ANode) {
    QStringList texts;
    for (const TQClass_QuarvoTreeNode* child = ANode->GetFirstChild(); child; child = child->GetNextSibling())
        texts << child->Text();
    return texts;
}

// Values shown in feet in the unit system "{US}" while the field holds metres.
void ShowInFeet(TQClass_TableStructure* AStructure, const char* AField) {
    // The search result is used unchecked, so AField must exist in AStructure. The change is made
    // in the structure passed in, which is why the conversion test prepares its structures before
    // it creates the object.
    TQClass_FieldDef* field = AStructure->GetFieldDefs()->FindFieldDef(QLatin1String(AField));
    field->SetField_Unit(QStringLiteral("m"));
    // The field keeps metres as its own unit, and the view adds feet for the one unit system named
    // here. The conversion test later asks for the same text "{US}".
    auto* view = field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("ft"));
    view->UnitSystems()->AddString(QStringLiteral("{US}"));
}

// Adds nothing to its base but a suite name; these tests build their types and objects locally, as
// they need different ones.
class ObjectServicesTest : public QuarvoTest {};

// A type with general data and the class-data table of result tables; an object of it holding LOG1 ("Log one") and
// LOG2 (no display name), each with DEPTH and VALUE.
class DynamicTablesTest : public QuarvoTest {
protected:
    DynamicTablesTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("TESTDYN"));
        Types.GeneralData(type, QStringLiteral("DYNGEN"), {"LONGNAME"});
        Types.Table(type, QStringLiteral("Q1GRDYDA"), 37, "LOCHEADN", OptClassData, {});
        Object = Types.NewObject(QStringLiteral("TESTDYN"));
        // AddTable puts its tables into this class data, so Data has to be set before the two
        // calls that follow. The cast is needed to reach DynTables.
        Data = dynamic_cast<TQClass_DynamicMeasurementData*>(
            Object->TABLES_TableNeeded(QStringLiteral("Q1GRDYDA"))->TableClassData());
        // One table with a display name and one without let the tests see both the name and the
        // fallback to the descriptor.
        AddTable(QStringLiteral("LOG1"))
            ->TableStructure()
            ->GetDescription()
            ->GetDisplayName_LocalizeStrings()
            ->SetupNew(QStringLiteral("Log one"));
        AddTable(QStringLiteral("LOG2"));
    }
    // Appends to the collection, so the order of calls is the order in which names and tree nodes
    // are expected. The pointer returned lets the caller go on to set up the table, as the
    // constructor does for the display name of LOG1.
    TQClass_Table* AddTable(const QString& ADescriptor) {
        auto* table = Data->DynTables()->AddClassToCollection<TQClass_Table>();
        table->TableStructure()->GetDescription()->SetTab_Desc(ADescriptor);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("DEPTH"), "N", 20, 4);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("VALUE"), "N", 20, 4);
        return table;
    }

    // Members are destroyed in reverse order of declaration, so Object goes before the Types it
    // was made from. Data is a plain pointer into a table of Object and is valid no longer than
    // that.
    SmallObjectTypes Types;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_DynamicMeasurementData* Data = nullptr;
};

} // namespace

TEST_F(ObjectServicesTest, ResultObjectsOfTheCalculationKernel) {
    SmallObjectTypes types;
    // Each type gets its own general table, named by appending G, so "Q1GRANLY" has "Q1GRANLYG".
    // All three carry OBJECTOPT, which leaves the type descriptor as the difference between them.
    for (const char* descriptor : {"Q1GRANLY", "Q1GRGRM", "TESTOTHER"})
        types.GeneralData(types.Type(QLatin1String(descriptor)), QLatin1String(descriptor) + QStringLiteral("G"),
                          {"OBJECTOPT"});
    struct Case {
        const char* Type;
        const char* Option;
        bool Expected;
    };
    // The answer depends on type and option together: "2" makes a result object of Q1GRANLY and
    // Q1GRGRM but not of TESTOTHER, while "1" and an empty option give false for Q1GRANLY.
    const Case cases[] = {{"Q1GRANLY", "1", false}, {"Q1GRANLY", "2", true}, {"Q1GRANLY", "", false},
                          {"Q1GRGRM", "2", true},   {"TESTOTHER", "2", false}};
    for (const Case& c : cases) {
        auto object = types.NewObject(QLatin1String(c.Type));
        object->GENDATA_SetFieldContent(QStringLiteral("OBJECTOPT"), QLatin1String(c.Option), true);
        EXPECT_EQ(object->OSTREL_IsResultObject(), c.Expected) << c.Type << " " << c.Option;
    }
}

TEST_F(ObjectServicesTest, CoordinatesComeFromTheFieldsThatKeepTheLastValue) {
    SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    // A value set beforehand shows whether the later call overwrites a field that it should leave
    // alone.
    object->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("kept"), true);
    auto source = CreateRoot<TQClass_Table>();
    // The flag becomes true for XCOORD and YCOORD and false for REMARK. All three fields exist in
    // both the source and the object, so the flag alone decides what is copied.
    for (const char* name : {"XCOORD", "YCOORD", "REMARK"})
        DefinitionsBuilder::Field(source->TableStructure(), QLatin1String(name), "C", 20, 0)
            ->SetMesParamLastValueDefault(QLatin1String(name) != QLatin1String("REMARK"));
    // The source has its fields but no record yet, and the call must cope with that and leave
    // XCOORD empty.
    object->OSTREL_SetCoords(source.get());
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("XCOORD")), "") << "no record, nothing";
    TQClass_Record* record = source->TableData()->AppendRecord();
    // The indexes 0, 1 and 2 follow the order in which the loop above defined the fields;
    // reordering its names would put the values into the wrong fields.
    record->SetValue(0, QStringLiteral("12.5"));
    record->SetValue(1, QStringLiteral("7"));
    record->SetValue(2, QStringLiteral("other"));
    object->OSTREL_SetCoords(source.get());
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 12.5);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetY(), 7);
    // The source record holds "other" here, so "kept" proves that the field was skipped and not
    // merely empty in the source.
    EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), "kept");
}

TEST_F(ObjectServicesTest, PumpingTestNamesInListOrderAndSortedForLists) {
    SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    TStringList names;
    // Without a pumping test the list stays empty, with no heading or placeholder entry.
    object->HNM_AddTableNamesLV(names);
    EXPECT_EQ(names.Count(), 0);
    int index = -1;
    // The names run against the version numbers, "Test B" for 1 and "Test A" for 2, so that list
    // order and sorted order differ and the two calls below can be told apart.
    for (const auto& [number, name] : {std::pair{1, "Test B"}, std::pair{2, "Test A"}})
        object->CATTABS_VersionNeeded(TCategorieTableType::CatT_Pumpingtest, number, index)
            ->TableStructure()
            ->GetDescription()
            ->GetDisplayName_LocalizeStrings()
            ->SetupNew(QLatin1String(name));
    object->HNM_AddTableNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"Test B [PUMPVALS]", "Test A [PUMPVALS]"}));
    // Cleared so that the second expectation sees the entries of the LV call alone.
    names.Clear();
    object->HNM_AddTableNamesLV(names);
    // This variant sorts by name and puts "44" and a tab before each entry, which the plain
    // variant does not.
    EXPECT_EQ(names.ToQStringList(), QStringList({"44\tTest A [PUMPVALS]", "44\tTest B [PUMPVALS]"}));
}

TEST_F(DynamicTablesTest, ResultTablesAreNamedAndFoundByTheirDynamicName) {
    ASSERT_NE(Data, nullptr);
    TStringList names;
    Object->DYNMESDATA_AddTableNames(names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"71\tLog one [>DYM:LOG1]", "71\tLOG2 [>DYM:LOG2]"}));
    // The lookup ignores case, in the prefix as well as in the descriptor: ">dym:log2" finds the
    // table LOG2.
    EXPECT_EQ(Object->DYNMESDATA_FindTable(QStringLiteral(">dym:log2")), Data->FindTable(QStringLiteral("LOG2")));
    EXPECT_EQ(Object->DYNMESDATA_FindTable(QStringLiteral("LOG2")), nullptr) << "the prefix belongs to the name";
    EXPECT_EQ(Object->DYNMESDATA_FindTable(QStringLiteral(">DYM:LOG3")), nullptr);

    // an object without result tables
    SiteObjectFixture fixture;
    // This object comes from another fixture, whose type gives no result tables, so both calls
    // must cope with their absence: no names are added and the search gives null.
    auto plain = fixture.NewObject();
    names.Clear();
    plain->DYNMESDATA_AddTableNames(names);
    EXPECT_EQ(names.Count(), 0);
    EXPECT_EQ(plain->DYNMESDATA_FindTable(QStringLiteral(">DYM:LOG1")), nullptr);
}

TEST_F(DynamicTablesTest, ParameterTreesOfResultTables) {
    // Builds a fresh tree per call and flattens it to one text per table node, "table: field,
    // field", so that a whole tree can be compared as a list. Nodes below the fields would not
    // show up.
    const auto build = [&](TLTO_BuildFieldListOptions AOptions, const QString& ATableName) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        TQClass_QuarvoTreeNode* root = tree->AddNameNode(nullptr, QStringLiteral("Parameters"), 0, nullptr);
        Object->DYNMESDATA_BuildParameters(tree.get(), root, AOptions, ATableName);
        QStringList texts;
        for (const TQClass_QuarvoTreeNode* node = root->GetFirstChild(); node; node = node->GetNextSibling()) {
            EXPECT_EQ(node->NodeImage(), 71);
            texts << node->Text() + QStringLiteral(": ") + ChildTexts(node).join(QStringLiteral(", "));
        }
        return texts;
    };
    // An empty table name selects every result table. The brackets hold the bare descriptors, and
    // LOG2 shows its descriptor twice because it has no display name.
    EXPECT_EQ(build({}, QString()), QStringList({"Log one   [LOG1]: DEPTH   [DEPTH], VALUE   [VALUE]",
                                                 "LOG2   [LOG2]: DEPTH   [DEPTH], VALUE   [VALUE]"}));
    // With this option the brackets of a field hold the full dynamic name, as in
    // ">DYM:LOG2.DEPTH", so that the field can be told from one of the same name in LOG1. The
    // table name restricts the tree to one table, again regardless of case.
    EXPECT_EQ(build({TLTO_BuildFieldListOption::lbtvo_DynForXY}, QStringLiteral(">dym:log2")),
              QStringList({"LOG2   [LOG2]: DEPTH   [>DYM:LOG2.DEPTH], VALUE   [>DYM:LOG2.VALUE]"}));
    // A name without the prefix matches nothing, as in DYNMESDATA_FindTable, and it does not fall
    // back to the full list.
    EXPECT_TRUE(build({}, QStringLiteral("LOG2")).isEmpty());
}

TEST_F(ObjectServicesTest, ValuesAreConvertedIntoAUnitSystemAndEmptyOnesStayEmpty) {
    // The units "m" and "ft" used below need a catalogue, so it is installed before anything is
    // converted.
    InstallUnitCatalogue();
    SiteObjectFixture fixture;
    const auto structure = [&](const char* ADescriptor) {
        return fixture.Definitions().FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                                QLatin1String(ADescriptor));
    };
    ShowInFeet(structure("LAYERS"), "DEPTHTO");
    ShowInFeet(structure("SAMPLES"), "INVZBEG");
    ShowInFeet(structure("SAMPLES"), "INVZEND");
    auto object = fixture.NewObject();
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // One foot is 0.3048 m, so 3.048 gives 10 and 0.3048 gives 1. The empty depth stands between
    // them to show that it does not stop the conversion of later records.
    for (const char* depth : {"3.048", "", "0.3048"}) SiteObjectFixture::AddRecord(layers, {{"DEPTHTO", depth}});
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    SiteObjectFixture::AddRecord(samples, {{"INVZBEG", "1.524"}, {"INVZEND", ""}});

    object->UNITSYSTEM_ConvertValues(QString());
    EXPECT_EQ(layers->GetRecord(0)->GetValue(QStringLiteral("DEPTHTO")), "3.048") << "no unit system, no change";

    object->UNITSYSTEM_ConvertValues(QStringLiteral("{US}"));
    const auto feet = [](const TQClass_Table* ATable, int ARecord, const char* AField) {
        return ATable->GetRecord(ARecord)->GetValue(QLatin1String(AField)).toDouble();
    };
    EXPECT_NEAR(feet(layers, 0, "DEPTHTO"), 10, 1e-9);
    // An empty value means no measurement and must not become "0", which would be a real depth.
    EXPECT_EQ(layers->GetRecord(1)->GetValue(QStringLiteral("DEPTHTO")), "");
    EXPECT_NEAR(feet(layers, 2, "DEPTHTO"), 1, 1e-9);
    EXPECT_NEAR(feet(samples, 0, "INVZBEG"), 5, 1e-9);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(QStringLiteral("INVZEND")), "");
}

TEST_F(ObjectServicesTest, ATransferTargetTakesTheObjectsIdentityAndTables) {
    SiteObjectFixture fixture;
    auto source = fixture.NewObject(QStringLiteral("P00002"), 12);
    source->Params()->SetProjectGUID(QStringLiteral("{G2}"));
    source->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B12"), true);
    TQClass_Table* layers = source->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    for (const char* petro : {"Clay", "Sand"}) SiteObjectFixture::AddRecord(layers, {{"PETRO", petro}});

    // The order matters: the pass with true empties the source, so if it came first, the other
    // pass would have no layers left to copy.
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear);
        auto destination = TQClass_QuarvoObject::Empty_Create();
        source->IMPORT_AssignObjectTypeVersions(*destination, &fixture.Definitions(), clear);
        EXPECT_EQ(destination->ProjectID(), "P00002");
        EXPECT_EQ(destination->Params()->ProjectGUID(), "{G2}");
        EXPECT_EQ(destination->ObjectID(), 12u);
        EXPECT_EQ(destination->ObjectDescriptor(), SiteObjectFixture::ObjectType);
        EXPECT_EQ(destination->GENDATA_GetShortName(), "B12");
        const TQClass_Table* copied = destination->TABLES_FindTable(QStringLiteral("LAYERS"));
        ASSERT_NE(copied, nullptr);
        // ASSERT stops the test here when the count is wrong, before record 1 is read.
        ASSERT_EQ(copied->RecordCount(), 2);
        EXPECT_EQ(copied->GetRecord(1)->GetValue(QStringLiteral("PETRO")), "Sand");
        // The table itself is expected to stay in the source after clearing, as this pointer from
        // before the loop is still used; just its records go.
        EXPECT_EQ(layers->RecordCount(), clear ? 0 : 2) << "the source is emptied only when asked";
    }
}
