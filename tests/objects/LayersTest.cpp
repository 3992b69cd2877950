// The layer tables of a site object: finding them, depths, records with components and search and replace.
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableDescription.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Layers = QStringLiteral("LAYERS");

// The tests work on one site object. Main layers are addressed by an index and -1, components by
// an index and the LAYERID of their main layer in place of the -1. LAYERS_RecordNeeded creates the
// records, and the tests fill their fields before calling the search, range and selection methods.
class LayersTest : public QuarvoTest {
protected:
    // Object is made from Fixture in the initializer list, which works only because Fixture is
    // declared first.
    LayersTest() : Object(Fixture.NewObject()) {}

    // Main layers with these depths-to, in order; the table.
    TQClass_Table* MainLayers(std::initializer_list<const char*> ADepths) {
        // The argument is the index of the last record wanted, so three depths ask for index 2 and
        // get records 0 to 2. The call returns true only when it adds something, so the object
        // must not yet have that many main layers.
        EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, int(ADepths.size()) - 1, -1, false));
        TQClass_Table* table = Object->TABLES_FindTable(Layers);
        int i = 0;
        for (const char* depth : ADepths)
            Object->TABLES_GetRecord(Layers, i++, -1)->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
        return table;
    }
    // The "-" keeps a missing record apart from one whose PETRO is empty, and lets a comparison
    // fail without using a null pointer.
    QString Petro(const TQClass_Record* ARecord) { return ARecord ? ARecord->GetValue(QStringLiteral("PETRO")) : "-"; }
    // The main layer must exist, because the record is used without a null check.
    int LayerID(int AMainIndex) {
        return Object->TABLES_GetRecord(Layers, AMainIndex, -1)->GetValue(QStringLiteral("LAYERID")).toInt();
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(LayersTest, DataSourcesResolveToTheirLayerTables) {
    EXPECT_EQ(Object->TABLES_FindLayerDataClass(Layers), nullptr); // no table yet
    // The search alone creates nothing; the table must be requested with TABLES_TableNeeded before
    // it can be found. The name is then matched without regard to case.
    TQClass_Table* layers = Object->TABLES_TableNeeded(Layers);
    EXPECT_EQ(Object->TABLES_FindLayerDataClass(QStringLiteral("layers")), layers);
    // a compound source names an item of a ground description, which a plain table does not hold
    for (const char* source : {"LAYERS:TYPE1", "LAYERS:", ":LAYERS", "NOTABLE", "NOTABLE:TYPE1"})
        EXPECT_EQ(Object->TABLES_FindLayerDataClass(QLatin1String(source)), nullptr) << source;
    // a class-data table answers its ground description, and none of its class data is one
    TQClass_TableDescription* description = layers->OwnTableStructure()->GetDescription();
    // Bit 10 is added while the other options stay. The same lookup that found the table above now
    // gives null.
    description->SetTab_Opt(description->Tab_Opt() | (1u << 10));
    EXPECT_EQ(Object->TABLES_FindLayerDataClass(Layers), nullptr);
}

TEST_F(LayersTest, RecordByDepthAndMainRange) {
    EXPECT_EQ(Object->LAYERS_GetRecordByDepth(Layers, 1), nullptr);
    // The layers cover 0 to 2, 2 to 5 and 5 to 12.
    MainLayers({"2", "5", "12"});
    const char* names[] = {"top", "middle", "bottom"};
    for (int i = 0; i < 3; ++i) Object->TABLES_GetRecord(Layers, i, -1)->SetValue(QStringLiteral("PETRO"), names[i]);
    // A depth on a boundary belongs to the layer that ends there: 2 is still "top", 2.5 is
    // "middle", and 5.01 is already "bottom".
    const std::pair<double, const char*> cases[] = {{0, "top"},    {1, "top"},       {2, "top"},    {2.5, "middle"},
                                                    {5, "middle"}, {5.01, "bottom"}, {12, "bottom"}};
    for (const auto& [depth, name] : cases)
        EXPECT_EQ(Petro(Object->LAYERS_GetRecordByDepth(Layers, depth)), QLatin1String(name)) << depth;
    // A depth below the last layer gives null and not the last layer.
    EXPECT_EQ(Object->LAYERS_GetRecordByDepth(Layers, 12.5), nullptr);
    EXPECT_EQ(Object->LAYERS_GetRecordByDepth(QStringLiteral("NONE"), 1), nullptr);

    double from = -1;
    double to = -1;
    // Only DEPTHTO was set, so the start of 2 is taken from the end of the layer above.
    EXPECT_EQ(Object->LAYERS_GetMainFromTo(Layers, LayerID(1), QStringLiteral("PETRO"), from, to),
              QStringLiteral("middle"));
    EXPECT_EQ(from, 2.0);
    EXPECT_EQ(to, 5.0);
    // Without a field name the text is empty, but the range is still filled in. The first layer
    // has none above it and starts at 0.
    EXPECT_EQ(Object->LAYERS_GetMainFromTo(Layers, LayerID(0), QString(), from, to), QString());
    EXPECT_EQ(from, 0.0);
    EXPECT_EQ(to, 2.0);
    EXPECT_EQ(Object->LAYERS_GetMainFromTo(Layers, 99, QStringLiteral("PETRO"), from, to), QString());
    // The call before left 0 and 2, so a sum of 0 shows that an unknown id resets the range.
    EXPECT_EQ(from + to, 0.0);
    Object->LAYERS_GetLayerBegEnd(Layers, Object->TABLES_GetRecord(Layers, 2, -1), from, to);
    EXPECT_EQ(from, 5.0);
    EXPECT_EQ(to, 12.0);
}

TEST_F(LayersTest, RecordsOfComponentsAreAppendedAndInserted) {
    MainLayers({"2", "5"});
    const int layer = LayerID(1);
    // Index 2 needs three components, 0 to 2. The later request for index 5 adds just the three
    // that are missing.
    EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, 2, layer, false));
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(Layers, layer), 3);
    EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, 5, layer, false)); // 3 more
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(Layers, layer), 6);
    // Index 1 exists and nothing is to be inserted, so the call changes nothing and returns false.
    EXPECT_FALSE(Object->LAYERS_RecordNeeded(Layers, 1, layer, false));
    Object->TABLES_GetRecord(Layers, 1, layer)->SetValue(QStringLiteral("PETRO"), QStringLiteral("second"));
    // With the last argument true a record is inserted even though index 1 exists; the old one
    // moves to index 2.
    EXPECT_TRUE(Object->LAYERS_RecordNeeded(Layers, 1, layer, true));
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(Layers, layer), 7);
    EXPECT_EQ(Petro(Object->TABLES_GetRecord(Layers, 2, layer)), QStringLiteral("second"));
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(Layers, -1), 2);

    QList<TQClass_Record*> records;
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(Layers, false, records), 2);
    // The list is not cleared between the calls, and the result is its whole length: 2 from the
    // first call plus 9 from this one, which are 2 main layers and 7 components. That is why the
    // second main layer stands at index 3 and not at 1.
    EXPECT_EQ(Object->LAYERS_GetLayerRecordPointers(Layers, true, records), 2 + 9);
    EXPECT_EQ(records[3], Object->TABLES_GetRecord(Layers, 1, -1)); // the second main layer, then its components
    EXPECT_EQ(records[4], Object->TABLES_GetRecord(Layers, 0, layer));

    // the components' depth range
    Object->TABLES_GetRecord(Layers, 0, layer)->SetValue(QStringLiteral("DEPTHFROM"), QStringLiteral("2.5"));
    Object->TABLES_GetRecord(Layers, 3, layer)->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("4"));
    double minimum = 0;
    double maximum = 0;
    // The other components have no depths and must be skipped: an empty one read as 0 would pull
    // the minimum down to 0.
    EXPECT_TRUE(Object->LAYERS_GetSubMinMax(Layers, layer, minimum, maximum));
    EXPECT_EQ(minimum, 2.5);
    EXPECT_EQ(maximum, 4.0);
    // The first main layer has no components, hence no range.
    EXPECT_FALSE(Object->LAYERS_GetSubMinMax(Layers, LayerID(0), minimum, maximum));

    // deleting a component, then a main layer with its components
    Object->LAYERS_DeleteRecord(Layers, 2, layer);
    EXPECT_EQ(Object->TABLES_GetTypeDependedRecordCount(Layers, layer), 6);
    Object->LAYERS_DeleteRecord(Layers, 1, -1);
    EXPECT_EQ(Object->TABLES_FindTable(Layers)->RecordCount(), 1);
}

TEST_F(LayersTest, LastDepthAgainstEndDepth) {
    EXPECT_TRUE(Object->LAYERS_CheckLastDepth(Layers)); // no layers
    MainLayers({"4", "12.0"});
    // The last layer ends at 12.0, so only an end depth of 15.0 is not reached. "12" passes as
    // equal in value, and an empty end depth leaves nothing to compare.
    const std::pair<const char*, bool> cases[] = {{"15.0", false}, {"10.0", true}, {"12", true}, {"", true}};
    for (const auto& [end, expected] : cases) {
        Object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QLatin1String(end), true);
        EXPECT_EQ(Object->LAYERS_CheckLastDepth(Layers), expected) << end;
    }
    // An end depth of 15 failed in the loop above, so the true below comes from the flag alone.
    Object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("15"), true);
    Object->LastLayerDepthChecked = true;
    EXPECT_TRUE(Object->LAYERS_CheckLastDepth(Layers));
}

TEST_F(LayersTest, TablesAndNames) {
    EXPECT_EQ(Object->LAYERS_FindTableDesc(QStringLiteral("LAYVERS")), QStringLiteral("LAYVERS"));
    // An unknown name falls back to LAYERS, while a known one is returned unchanged.
    EXPECT_EQ(Object->LAYERS_FindTableDesc(QStringLiteral("NONE")), Layers);
    EXPECT_EQ(Object->LAYERS_GetDINFormDesc(), QString());
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), QString());
    MainLayers({"1"});
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), Layers);

    TStringList names;
    Object->LAYERS_AddTableNamesLV(names, false);
    ASSERT_EQ(names.Count(), 1);
    // Only the two ends of the entry are compared, the number before the tab and the data source
    // in brackets; the text between them is left open.
    EXPECT_TRUE(names.Strings(0).startsWith(QStringLiteral("23\t"))) << names.Strings(0);
    EXPECT_TRUE(names.Strings(0).endsWith(QStringLiteral("[LAYERS]"))) << names.Strings(0);
}

TEST_F(LayersTest, SearchAndReplaceInAField) {
    TQClass_Table* table = MainLayers({"1", "2", "3"});
    const char* values[] = {"Sand", "", "Clay Sand"};
    for (int i = 0; i < 3; ++i) table->GetRecord(i)->SetValue(QStringLiteral("PETRO"), QLatin1String(values[i]));
    // The states are set after the values, so a trst_update found later stems from the
    // replacement.
    for (int i = 0; i < 3; ++i) table->GetRecord(i)->SetRecordState(TRecordState::trst_read);
    bool readOnly = true;
    // Without wildcards a part of the value is enough: "Clay Sand" becomes "Clay Silt". The result
    // counts the changed records, here 2 of 3.
    EXPECT_EQ(Object->TABLES_SearchAndReplace(Layers, QStringLiteral("PETRO"), QStringLiteral("Sand"),
                                              QStringLiteral("Silt"), readOnly, false),
              2);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(table->GetRecord(2)->GetValue(QStringLiteral("PETRO")), QStringLiteral("Clay Silt"));
    EXPECT_EQ(table->GetRecord(0)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(table->GetRecord(1)->RecordState(), TRecordState::trst_read);
    // "* *" with wildcards takes the empty value only, not a value with a blank
    EXPECT_EQ(Object->TABLES_SearchAndReplace(Layers, QStringLiteral("PETRO"), QStringLiteral("* *"),
                                              QStringLiteral("Peat"), readOnly, true),
              1);
    EXPECT_EQ(table->GetRecord(1)->GetValue(QStringLiteral("PETRO")), QStringLiteral("Peat"));
    EXPECT_EQ(table->GetRecord(2)->GetValue(QStringLiteral("PETRO")), QStringLiteral("Clay Silt"));
    // "*" with wildcards also takes the empty value
    EXPECT_EQ(Object->TABLES_SearchAndReplace(Layers, QStringLiteral("PETRO"), QStringLiteral("*"),
                                              QStringLiteral("Gravel"), readOnly, true),
              3);
    EXPECT_EQ(table->GetRecord(1)->GetValue(QStringLiteral("PETRO")), QStringLiteral("Gravel"));
    EXPECT_EQ(Object->TABLES_SearchAndReplace(Layers, QStringLiteral("NOFIELD"), QStringLiteral("*"),
                                              QStringLiteral("x"), readOnly, true),
              0);
    // A result of 0 alone could also mean that nothing matched; readOnly tells the caller that the
    // field was locked.
    table->OwnTableStructure()->GetDescription()->SetItemOption(3, 4, true); // no editing
    EXPECT_EQ(Object->TABLES_SearchAndReplace(Layers, QStringLiteral("PETRO"), QStringLiteral("*"), QStringLiteral("x"),
                                              readOnly, true),
              0);
    EXPECT_TRUE(readOnly);
}

TEST_F(LayersTest, RegionalStratigraphyClassData) {
    // Both variables start with values other than those expected, so the checks show that the call
    // sets them even for empty input.
    int count = -1;
    bool alterOK = false;
    EXPECT_EQ(Object->LAYERS_GetVUKERegStratClassData(QString(), QString(), count, alterOK), QString());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(alterOK);
    // Surrounding blanks and the extra dash are dropped, so "-q2" is listed as "q2".
    EXPECT_EQ(Object->LAYERS_GetVUKERegStratClassData(QStringLiteral(" q1 - -q2 - q3"), QString(), count, alterOK),
              QStringLiteral("S\tq1,0\tq2,0\t"));
    EXPECT_EQ(count, 3);
}

TEST_F(LayersTest, DepthSelections) {
    MainLayers({"2", "5"});
    Object->TABLES_GetRecord(Layers, 0, -1)->SetValue(QStringLiteral("PETRO"), QStringLiteral("Sand"));
    Object->TABLES_GetRecord(Layers, 1, -1)->SetValue(QStringLiteral("PETRO"), QStringLiteral("Clay"));
    auto preselection = CreateRoot<TQClass_PreSelection>();
    // Each selector stays in the preselection, so the checks on the whole preselection see all
    // those added up to that point.
    auto add = [&](const char* AObject, const char* AExpression) {
        auto* selector = preselection->Selectors()->AddClassToCollection<TQClass_Selector>();
        selector->SetSelectionObject(QLatin1String(AObject));
        selector->SetExpressionMacro(QLatin1String(AExpression));
        return selector;
    };
    QString table;
    EXPECT_EQ(Object->LAYERS_IsDepthSelector(add("LAYERS", ""), table), nullptr);
    EXPECT_EQ(Object->LAYERS_IsDepthSelector(add("SAMPLES", "$INVID$='A'"), table), nullptr);
    // The selector is refused, yet its table name is still reported; a caller must go by the
    // returned pointer and not by the name.
    EXPECT_EQ(Object->LAYERS_IsDepthSelector(add("Q1SRCLAS", "$PETRO$='Sand'"), table), nullptr);
    EXPECT_EQ(table, QStringLiteral("Q1SRCLAS"));
    EXPECT_FALSE(Object->LAYERS_HasDepthSelection(preselection.get()));
    // With no depth selector present nothing restricts the depth, so it is accepted.
    EXPECT_TRUE(Object->LAYERS_CheckDepthSelection(preselection.get(), 1));

    // The blanks around the object name are ignored.
    EXPECT_EQ(Object->LAYERS_IsDepthSelector(add(" LAYERS ", "$PETRO$='Sand'"), table),
              Object->TABLES_FindDataStructure(Layers));
    EXPECT_EQ(table, Layers);
    EXPECT_TRUE(Object->LAYERS_HasDepthSelection(preselection.get()));
    // Depth 2 lies on the lower edge of the "Sand" layer and still belongs to it; depth 3 falls
    // into "Clay" and fails the expression.
    EXPECT_TRUE(Object->LAYERS_CheckDepthSelection(preselection.get(), 2));
    EXPECT_FALSE(Object->LAYERS_CheckDepthSelection(preselection.get(), 3));
    EXPECT_FALSE(Object->LAYERS_CheckDepthSelection(preselection.get(), 6)); // below the last layer
    // A null preselection counts as no selection, so every depth passes.
    EXPECT_FALSE(Object->LAYERS_HasDepthSelection(nullptr));
    EXPECT_TRUE(Object->LAYERS_CheckDepthSelection(nullptr, 3));
}

TEST_F(LayersTest, ANewVersionLayerTakesTheGroupOfItsMasterRecord) {
    Object->TakeOwnObjectTypeDefinitions();
    for (const char* table : {"LAYTITLE", "LAYVERS"})
        DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(QLatin1String(table)), QStringLiteral("INTGRUPPE"),
                                  "C", 10, 0);
    TQClass_Table* titles = Object->TABLES_TableNeeded(18);
    // The two groups differ, so a "B" below proves that the record with INTV 2 was used and not
    // simply the first.
    SiteObjectFixture::AddRecord(titles, {{"INTV", "1"}, {"INTGRUPPE", "A"}});
    SiteObjectFixture::AddRecord(titles, {{"INTV", "2"}, {"INTGRUPPE", "B"}});
    Object->RUNTIME_PrepareTempTables();
    const QString version = QStringLiteral("SV_V0002");
    // Index 1 creates two layers at once; the check below reads the second of them.
    ASSERT_TRUE(Object->LAYERS_RecordNeeded(version, 1, -1, false));
    const TQClass_Table* table = Object->TABLES_FindTable(version);
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(1)->GetValue(QStringLiteral("INTGRUPPE")), QStringLiteral("B"));
    // a plain layer table has no version
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(Layers), QStringLiteral("INTGRUPPE"), "C", 10, 0);
    // The field exists before this layer is made, so its empty value comes from the lack of a
    // version and not from a missing field.
    MainLayers({"1"});
    EXPECT_EQ(Object->TABLES_GetRecord(Layers, 0, -1)->GetValue(QStringLiteral("INTGRUPPE")), QString());
}
