// The compare tree of two site objects of the fixture type held in memory: what differs stays, down to table level,
// and the table identity test with its record pairing.
#include "exchange/compare/QuarvoCompareRules.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/SiteObjectFixture.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"

#include "CompareTreeText.h"

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TClassCompareState;
using Cat = TCategorieTableType;

// Each test fills Destination and Source with a few records and then asks for the difference,
// either through Engine, which yields a tree of elements, or by calling the COMPARE_ functions on
// the tables directly. The helpers only append, so whatever an object received earlier in a test
// still counts in a later comparison.
class CompareTreeTest : public QuarvoTest {
protected:
    // The definitions are extended first and the pair is created last, so both objects start out
    // with the UGLDESC table and the additional LAYTITLE field already defined.
    void SetUp() override {
        QuarvoTest::SetUp();
        // a ground description kept as class data of a layer structure
        TQClass_TableStructure* descriptions = Fixture.Definitions().AddCoreTableStructure(QStringLiteral("UGLDESC"));
        // The same table type as LAYERS, which is why ground descriptions turn up under "Layer
        // data" in the expected trees and the borehole element reports table type 2.
        descriptions->GetDescription()->SetTab_Type(2);
        descriptions->GetDescription()->SetTab_Opt(1u << 10);
        Fixture.Definitions()
            .FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QStringLiteral("UGLDESC"));
        TQClass_TableStructure* titles = Fixture.Definitions().FindObjectTypeCoreStructure(
            QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYTITLE"));
        // Version() writes the version's name into this field; the display names set here and
        // below are the words "Title" and "Version layers" in the expected trees.
        DefinitionsBuilder::Field(titles, QStringLiteral("VNAME"), "C", 20, 0);
        titles->GetDescription()->GetDisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Title"));
        Fixture.Definitions()
            .FindObjectTypeCoreStructure(QLatin1String(SiteObjectFixture::ObjectType), QStringLiteral("LAYVERS"))
            ->GetDescription()
            ->GetDisplayName_LocalizeStrings()
            ->SetupNew(QStringLiteral("Version layers"));
        NewPair();
    }

    // Replaces the whole pair, so table and record pointers taken from the former objects are
    // invalid afterwards and must be fetched again. The former engine is released before the
    // objects it was given. The numbers 7 and 9 are the object IDs; Compare() expects the 9 back
    // as the source's ID.
    void NewPair() {
        Engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
        Destination = Fixture.NewObject(QStringLiteral("P00001"), 7);
        Source = Fixture.NewObject(QStringLiteral("P00002"), 9);
    }

    // Depths are handed over as text and stay as written: "2.50" and "2.5" are different contents
    // although they are the same number.
    static void Layer(TQClass_QuarvoObject& AObject, const char* ADepth, const char* APetro) {
        SiteObjectFixture::AddRecord(AObject.TABLES_TableNeeded(QStringLiteral("LAYERS")),
                                     {{"DEPTHTO", QLatin1String(ADepth)}, {"PETRO", QLatin1String(APetro)}});
    }
    // A version consists of two parts tied together by INTV: a record with its name in the master
    // table, and a layer in a table of its own. A comparison can therefore report the title and
    // the layers separately. The tests call this once per version and object.
    static void Version(TQClass_QuarvoObject& AObject, int AVersion, const char* AName, const char* ADepth) {
        SiteObjectFixture::AddRecord(AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription),
                                     {{"INTV", QString::number(AVersion)}, {"VNAME", QLatin1String(AName)}});
        TQClass_Table* layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, AVersion, QString());
        SiteObjectFixture::AddRecord(layers, {{"INTV", QString::number(AVersion)}, {"DEPTHTO", QLatin1String(ADepth)}});
    }
    // The first call on an object creates the class data of the UGLDESC table, later calls add to
    // the same collection. AMacro is what two boreholes are matched by, AStandard merely a value
    // that can differ: "$A$" with 1 against "$A$" with 2 is one changed borehole, not two
    // unrelated ones.
    static TQClass_UGL_Borehole* Borehole(TQClass_QuarvoObject& AObject, const char* AMacro, quint16 AStandard) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("UGLDESC"));
        if (table->EmptyTableClassData()) table->SetTableClassData(CreateRoot<TQClass_UGL_ObjectGroundDescription>());
        auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QLatin1String(AMacro));
        borehole->SetStandardID(AStandard);
        return borehole;
    }

    // Gives the tree as text, or "-" when the objects are equal. It expects exactly one compare
    // object in the engine afterwards, so it needs a fresh pair for each call.
    QString Compare() {
        TQClass_QuarvoCompareObject* compare =
            Engine->AddCompareObject(QStringLiteral("B7"), *Destination, QStringLiteral("B9"), *Source);
        // No compare object may be returned while the engine still keeps one; "lost" matches none
        // of the expected trees and makes such a case fail.
        if (!compare) return Engine->CompareObjects()->Count() == 0 ? QStringLiteral("-") : QStringLiteral("lost");
        EXPECT_EQ(Engine->CompareObjects()->Count(), 1);
        EXPECT_EQ(compare->SourceObjectName(), "B9");
        EXPECT_EQ(compare->SourceObjectID(), 9);
        return CompareTreeText(compare->CompareElements());
    }

    // Members are destroyed from the last to the first: the engine goes before the two objects,
    // and the fixture with the definitions goes last. Keep this order when adding members.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Destination;
    std::unique_ptr<TQClass_QuarvoObject> Source;
    std::unique_ptr<TQClass_QuarvoCompareProcessing> Engine;
};

} // namespace

TEST_F(CompareTreeTest, PairsOfObjects) {
    using Setup = std::function<void(TQClass_QuarvoObject & D, TQClass_QuarvoObject & S)>;
    // Tree reads as name(destination state,source state), with the children in square brackets and
    // a borehole's search ID after "#". A layer table only the destination has is thus
    // LAYERS(new,missing), and a group that merely holds children shows (?,?).
    struct Case {
        const char* Name;
        Setup Build;
        const char* Tree;
    };
    const Case cases[] = {
        {"equal general data and layers leave no compare object",
         [](auto& D, auto& S) {
             Layer(D, "1.0", "G");
             Layer(S, "1.0", "G");
         },
         "-"},
        {"the same layers in another order are identical",
         [](auto& D, auto& S) {
             // Records are paired by depth, not by position: the destination's first record, 1.0,
             // meets the source's second, so no difference remains.
             Layer(D, "1.0", "G");
             Layer(D, "3.0", "S");
             Layer(S, "3.0", "S");
             Layer(S, "1.0", "G");
         },
         "-"},
        {"a changed value gives a table element under the layer data",
         [](auto& D, auto& S) {
             // The depth 1.0 is equal on both sides, so the records pair and only PETRO, G against
             // S, makes the table differ.
             Layer(D, "1.0", "G");
             Layer(S, "1.0", "S");
         },
         "Layer data(?,?)[LAYERS(diff,diff)]"},
        {"layers only in the destination", [](auto& D, auto&) { Layer(D, "1.0", "G"); },
         "Layer data(?,?)[LAYERS(new,missing)]"},
        {"different general data",
         [](auto& D, auto& S) {
             D.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Seven"), true);
             S.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Nine"), true);
         },
         "General data(diff,diff)"},
        {"a version only in the source", [](auto&, auto& S) { Version(S, 2, "Second", "4.0"); },
         "Layer data(?,?)[Version layers(?,?)[Title(missing,new) Version layers(missing,new)]]"},
        {"a version that differs only in its layers",
         [](auto& D, auto& S) {
             // The names are equal, so no Title element appears; the depths 4.0 and 5.0 leave only
             // the layer table below the version.
             Version(D, 1, "First", "4.0");
             Version(S, 1, "First", "5.0");
         },
         "Layer data(?,?)[Version layers(?,?)[Version layers(diff,diff)]]"},
        {"equal versions leave nothing",
         [](auto& D, auto& S) {
             Version(D, 1, "First", "4.0");
             Version(S, 1, "First", "4.0");
         },
         "-"},
        {"borehole descriptions: one differs, one only in each side, one equal",
         [](auto& D, auto& S) {
             // "$A$" is on both sides with standards 1 and 2 and differs, "$B$" is only in the
             // destination, "$C$" only in the source. "$E$" is equal on both sides and so is
             // absent from the tree.
             Borehole(D, "$A$", 1);
             Borehole(S, "$A$", 2);
             Borehole(D, "$B$", 1);
             Borehole(S, "$C$", 1);
             Borehole(D, "$E$", 1);
             Borehole(S, "$E$", 1);
         },
         "Layer data(?,?)[Borehole(diff,diff)#$A$ Borehole(new,missing)#$B$ Borehole(missing,new)#$C$]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without a new pair the records of the previous case would remain in the objects, and its
        // compare object in the engine.
        NewPair();
        c.Build(*Destination, *Source);
        EXPECT_EQ(Compare(), QLatin1String(c.Tree));
    }
}

TEST_F(CompareTreeTest, ChangedLayerVersionAndBoreholeElements) {
    // The version is filled in first but is expected as the second child: the elements come as
    // table, version, borehole, whatever the order of filling.
    Version(*Source, 2, "Second", "4.0");
    Layer(*Destination, "1.0", "G");
    Layer(*Source, "1.0", "S");
    Borehole(*Destination, "$A$", 1);
    Borehole(*Source, "$A$", 2);
    TQClass_QuarvoCompareObject* compare =
        Engine->AddCompareObject(QStringLiteral("B7"), *Destination, QStringLiteral("B9"), *Source);
    ASSERT_NE(compare, nullptr);
    // The general data are equal and leave no element, so the layer data stand at index 0.
    TQClass_QuarvoCompareElement* group = compare->Element(0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ElementName(), "Layer data");
    EXPECT_EQ(group->ElementType(), TCompareElementType::CmpEl_LayerDataGroup);
    auto* table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(group->ChildElement(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ElementType(), TCompareElementType::CmpEl_DataTable);
    EXPECT_EQ(table->TableType(), 2);
    EXPECT_EQ(table->DestinationDescriptor(), "LAYERS");
    EXPECT_EQ(table->SourceDescriptor(), "LAYERS");
    auto* version = dynamic_cast<TQClass_QuarvoCompareElementTable*>(group->ChildElement(1));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->ElementType(), TCompareElementType::CmpEl_LayerVersion);
    EXPECT_EQ(version->TableType(), 18);
    // The version is missing in the destination, yet the element still names the table of the
    // version titles on that side; the source's own layer table, SV_V0002 for INTV 2, is named
    // separately.
    EXPECT_EQ(version->DestinationDescriptor(), "LAYTITLE");
    EXPECT_EQ(version->SourceLayerVersionDesc(), "SV_V0002");
    // The two parts written by Version() are reachable one by one: the master record with the
    // title and the table with the layers.
    ASSERT_NE(version->GetLayerVersionMasterRecord(), nullptr);
    EXPECT_EQ(version->GetLayerVersionMasterRecord()->RecordType(), TCompareElementRecordType::CmpRecType_Master);
    ASSERT_NE(version->GetLayerVersionTable(), nullptr);
    EXPECT_EQ(version->GetLayerVersionTable()->DestinationDescriptor(), "SV_V0002");
    auto* borehole = dynamic_cast<TQClass_QuarvoCompareElementClass*>(group->ChildElement(2));
    ASSERT_NE(borehole, nullptr);
    EXPECT_EQ(borehole->ElementType(), TCompareElementType::CmpEl_Class);
    EXPECT_EQ(borehole->SearchID(), "$A$");
    EXPECT_EQ(borehole->QuarvoClassID(), 539);
    EXPECT_EQ(borehole->Descriptor(), "UGLDESC");
    EXPECT_EQ(borehole->TableType(), 2);
}

TEST_F(CompareTreeTest, TableIdentityAndRecordPairing) {
    TQClass_Table* a = Destination->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Table* b = Source->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // RecordSelected is read below as the sign that a record has been paired, so the marks of the
    // first comparison must go before the next one.
    auto clearMarks = [&] {
        for (TQClass_Table* t : {a, b})
            for (int i = 0; i < t->RecordCount(); ++i) t->GetRecord(i)->RecordSelected = false;
    };
    // real-number keys lose their trailing zeros: 2.50 and 2.5 pair, the stored texts still differ
    Layer(*Destination, "2.50", "G");
    Layer(*Source, "2.5", "G");
    TCollectionSyncItems pairs;
    // Pairing and equality are separate results: the call returns false because the texts differ,
    // while the list still holds the one pair found through the common key "2.5".
    EXPECT_FALSE(COMPARE_TablesIdentical(*Destination, *a, *b, false, QString(), &pairs));
    ASSERT_EQ(pairs.Count(), 1);
    EXPECT_EQ(pairs.At(0)->FCompareIdent, "2.5");
    EXPECT_EQ(pairs.At(0)->FDestinationItem, a->GetRecord(0));
    EXPECT_EQ(pairs.At(0)->FSourceItem, b->GetRecord(0));
    EXPECT_DOUBLE_EQ(pairs.At(0)->FRealSortValue, 2.5);

    // three records against two without a pair list: false before any record is paired
    clearMarks();
    // The destination now holds 2.50, 3 and 4, the source 2.5 and 3.
    Layer(*Destination, "3", "S");
    Layer(*Destination, "4", "S");
    Layer(*Source, "3", "S");
    EXPECT_FALSE(COMPARE_TablesIdentical(*Destination, *a, *b, false, QString(), nullptr));
    for (int i = 0; i < a->RecordCount(); ++i) EXPECT_FALSE(a->GetRecord(i)->RecordSelected) << i;

    // with a pair list every pair is made, the destination-only one included
    TCollectionSyncItems all;
    EXPECT_FALSE(COMPARE_TablesIdentical(*Destination, *a, *b, false, QString(), &all));
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(all.At(2)->FCompareIdent, "4");
    EXPECT_EQ(all.At(2)->FSourceItem, nullptr);
    // Three destination records face two source records, as depth 4 has no partner and its source
    // item is null.
    EXPECT_FALSE(all.SameItemCount());

    // a table type without key fields pairs by position
    TQClass_Table* pipesA = Destination->TABLES_TableNeeded(QStringLiteral("PIPES"));
    TQClass_Table* pipesB = Source->TABLES_TableNeeded(QStringLiteral("PIPES"));
    for (const char* code : {"P1", "P2"}) {
        SiteObjectFixture::AddRecord(pipesA, {{"ELCODE", QLatin1String(code)}});
        SiteObjectFixture::AddRecord(pipesB, {{"ELCODE", QLatin1String(code)}});
    }
    // PIPES holds P1 and P2 in the same order on both sides, so record 0 meets record 0 and record
    // 1 meets record 1, and the tables are identical.
    TCollectionSyncItems byPosition;
    EXPECT_TRUE(COMPARE_TablesIdentical(*Destination, *pipesA, *pipesB, false, QString(), &byPosition));
    ASSERT_EQ(byPosition.Count(), 2);
    EXPECT_EQ(byPosition.At(1)->FDestinationItem, pipesA->GetRecord(1));
    EXPECT_EQ(byPosition.At(1)->FSourceItem, pipesB->GetRecord(1));
}

TEST_F(CompareTreeTest, KeysAndExclusionsByTableType) {
    const TQClass_TableStructure& layers = *Destination->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    const int layerId = layers.GetFieldDefs()->FindFieldIndex(QStringLiteral("LAYERID"));
    const int counter = layers.GetFieldDefs()->FindFieldIndex(QStringLiteral("LAYERCNTR"));
    const int depthTo = layers.GetFieldDefs()->FindFieldIndex(QStringLiteral("DEPTHTO"));
    EXPECT_EQ(COMPARE_GetDepthField(layers), depthTo);
    // The flag selects the key: without it layers are keyed by DEPTHTO, with it by LAYERCNTR,
    // which suits component records, whose depth is blank in the component test below.
    TCompareItems keys = COMPARE_GetKeyFields(layers, false);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].FFieldIndex, depthTo);
    EXPECT_EQ(keys[0].FFieldType, TQuarvoFieldType::quarft_Double);
    keys = COMPARE_GetKeyFields(layers, true);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].FFieldIndex, counter);
    // LAYERCNTR is excluded only while it is not the key. The vectors are compared element by
    // element, so the order of the indices matters too.
    EXPECT_EQ(COMPARE_GetExclusions(layers, false), (std::vector<int>{0, 1, layerId, counter}));
    EXPECT_EQ(COMPARE_GetExclusions(layers, true), (std::vector<int>{0, 1, layerId}));
    const TQClass_TableStructure& titles = *Destination->TABLES_FindDataStructure(18);
    // Version titles have neither key fields nor a depth field; -1 stands for no such field.
    EXPECT_TRUE(COMPARE_GetKeyFields(titles, false).empty());
    EXPECT_EQ(COMPARE_GetDepthField(titles), -1);
    EXPECT_EQ(COMPARE_GetExclusions(titles, false),
              (std::vector<int>{0, 1, titles.GetFieldDefs()->FindFieldIndex(QStringLiteral("INTV"))}));
    const TQClass_TableStructure& general = *Destination->TABLES_FindDataStructure(QStringLiteral("GENMAIN"));
    EXPECT_EQ(COMPARE_GetExclusions(general, false),
              (std::vector<int>{0, 1, general.GetFieldDefs()->FindFieldIndex(QStringLiteral("QUARVOGUID"))}));
}

// Components are found by their layer id wherever they stand in the table, in table order; the captions name the
// elements only when a parent element takes them.
TEST_F(CompareTreeTest, ComponentLayersPairWithinTheirMainLayer) {
    // Writes two main layers, those with counter 0: layer 1 at 1.0 with components 1 and 2, and
    // layer 2 at 2.5 with component 1. The records are deliberately interleaved, and layer 2's
    // component even precedes its main record, so neighbouring rows cannot be relied on for
    // pairing.
    const auto fill = [](TQClass_QuarvoObject& AObject, const char* ALastComponent) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("LAYERS"));
        const auto add = [&](const char* AId, const char* ACounter, const char* ADepth, const char* APetro) {
            SiteObjectFixture::AddRecord(table, {{"LAYERID", QLatin1String(AId)},
                                                 {"LAYERCNTR", QLatin1String(ACounter)},
                                                 {"DEPTHTO", QLatin1String(ADepth)},
                                                 {"PETRO", QLatin1String(APetro)}});
        };
        add("1", "0", "1.0", "G");
        add("2", "1", "", "u");
        add("1", "1", "", "v");
        add("2", "0", "2.5", "S");
        add("1", "2", "", ALastComponent);
        return table;
    };
    TQClass_Table* destination = fill(*Destination, "w");
    TQClass_Table* same = fill(*Source, "w");
    // Without a parent element the call only answers whether the components are equal and builds
    // no tree.
    EXPECT_TRUE(COMPARE_ComponentTablesIdentical(*Destination, *Source, *destination, *same, nullptr));

    // Both table pointers from above end with the old pair; destination is therefore filled and
    // assigned anew.
    NewPair();
    destination = fill(*Destination, "w");
    TQClass_Table* changed = fill(*Source, "x");
    EXPECT_FALSE(COMPARE_ComponentTablesIdentical(*Destination, *Source, *destination, *changed, nullptr));
    auto parent = CreateRoot<TQClass_QuarvoCompareElement>();
    // The same tables are compared a second time, now to collect elements, so the result must not
    // depend on what the first call left behind.
    COMPARE_ComponentTablesIdentical(*Destination, *Source, *destination, *changed, parent.get());
    const QString text = CompareTreeText(parent->ChildCompareElements());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Depth to: 1"))) << text.toStdString();
    // Equal elements are listed here as well, unlike in the object comparison. In layer 1,
    // component 1 is v on both sides, while component 2 is w against x and the only difference;
    // the main layer itself stays (same,same).
    EXPECT_TRUE(text.contains(QStringLiteral("(same,same)[") + GetText(2660) + QStringLiteral(": 1(same,same) ") +
                              GetText(2660) + QStringLiteral(": 2(diff,diff)]")))
        << text.toStdString();
    // Layer 2 closes the text with its single component u, found although it stands before its
    // main record in the table.
    EXPECT_TRUE(text.endsWith(QStringLiteral("(same,same)[") + GetText(2660) + QStringLiteral(": 1(same,same)]")))
        << text.toStdString();
}
