// The object types and tables of the standard configuration, the map sheets of the 2 km sheet dictionary and the
// entries of field and parameter selection trees.
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"
#include "tables/QuarvoStandardObjectTypes.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TreeNodeDatas.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using StandardObjectTypesTest = QuarvoTest;

TEST_F(StandardObjectTypesTest, PredicatesKnowTheirDescriptorsWithoutCase) {
    struct Case {
        // All predicates share one signature, so a single table can hold the cases of all of them.
        bool (*Predicate)(const QString&);
        const char* Descriptor;
        bool Expected;
    };
    // The whole descriptor has to match, apart from case. VUKE alone is not enough for vukehydi,
    // and one letter more, as in ASFKERNX, is too much.
    const Case cases[] = {
        {IsLayerDescriptionObjectType, "Q1BORLOG", true},   {IsLayerDescriptionObjectType, "Q3BORLOG", false},
        {IsLayerDescriptionObjectType, "kevnha", true},     {IsLayerDescriptionObjectType, "PUSNSTV2", true},
        {IsVukeObjectType, "vukehydi", true},                {IsVukeObjectType, "VUKE", false},
        {IsSEP3LayerTable, "S3SCHDAT", true},               {IsSEP3LayerTable, "KEVSCHGE", false},
        {IsClassificationLayerTable, "mesrclas", true},     {IsClassificationLayerTable, "Q2SRCLAS", false},
        {IsCoordinateLayerTable, "ROTEXGEO", true},         {IsCoordinateLayerTable, "KEVNHA", true},
        {IsCoordinateLayerTable, "ABDBSEP3", false},        {IsCoreTable, "asfkern", true},
        {IsCoreTable, "ASFKERNX", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Predicate(QLatin1String(c.Descriptor)), c.Expected) << c.Descriptor;

    // The answer depends on the pair. KEVNHA needs the right layer table beside it, ABDBSEP3 is
    // accepted with an empty one, and Q1BORLOG is refused even with the table that KEVNHA accepts.
    EXPECT_TRUE(IsLayerQueryObjectType(QStringLiteral("KEVNHA"), QStringLiteral("kevschs3")));
    EXPECT_FALSE(IsLayerQueryObjectType(QStringLiteral("KEVNHA"), QStringLiteral("KEVSCHGE")));
    EXPECT_TRUE(IsLayerQueryObjectType(QStringLiteral("abdbsep3"), QString()));
    EXPECT_FALSE(IsLayerQueryObjectType(QStringLiteral("Q1BORLOG"), QStringLiteral("KEVSCHS3")));
}

TEST_F(StandardObjectTypesTest, APointBelongsToTheSheetOfItsLowerLeftEdges) {
    // Each code holds the lower left corner of its sheet in kilometres. The sheets are 2 km wide,
    // so the numbers go up in steps of two.
    auto sheets = MakeDictionary({{"3500-5800", "a"}, {"3502-5800", "b"}, {"3500-5802", "c"}});
    struct Case {
        double RW, HW;
        const char* Sheet;
    };
    // The points are in metres. A sheet includes its left and lower edges but not the opposite
    // ones: 3501999.9 still belongs to 3500, and 3502000 starts the sheet 3502. A point left of
    // the first sheet or beyond the last one gives an empty text.
    const Case cases[] = {
        {3500000, 5800000, "3500-5800"},   {3501999.9, 5801999.9, "3500-5800"}, {3502000, 5800000, "3502-5800"},
        {3500000, 5802000, "3500-5802"},   {3499999.9, 5800000, ""},            {3504000, 5800000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheets->PEKO_GetDGK5(c.RW, c.HW), QLatin1String(c.Sheet)) << c.RW << " " << c.HW;

    // the first code in code order is no sheet number: nothing is found
    sheets->Codes()->CODE_Add(QStringLiteral("1x00-5800"), QStringLiteral("bad"), QString());
    // The refresh brings the new code into the code order, where 1x00 comes before 3500. The point
    // that was found above is then no longer found.
    sheets->REFRESH_CodesRuntimes();
    EXPECT_EQ(sheets->PEKO_GetDGK5(3500000, 5800000), QString());
}

TEST_F(StandardObjectTypesTest, ReplacingTheSheetsKeepsBareCopiesOfTheSelfRecodedCodes) {
    auto source = MakeDictionary({{"3500-5800", "a"}, {"3502-5800", "b"}, {"3504-5800", "c"}});
    // A code is taken over if its CodeDB equals the code itself. That holds for the first and the
    // third, while "other" keeps the second out.
    source->Codes()->Code(0)->SetCodeDB(QStringLiteral("3500-5800"));
    source->Codes()->Code(1)->SetCodeDB(QStringLiteral("other"));
    source->Codes()->Code(2)->SetCodeDB(QStringLiteral("3504-5800"));
    auto sheets = MakeDictionary({{"old", "old"}});
    sheets->PEKO_ReplaceDGK5R(*source);
    // The former entry "old" is gone as well: the sheets are replaced, not added to.
    ASSERT_EQ(sheets->Codes()->Count(), 2);
    EXPECT_EQ(sheets->Codes()->Code(0)->Code(), QStringLiteral("3500-5800"));
    EXPECT_EQ(sheets->Codes()->Code(1)->Code(), QStringLiteral("3504-5800"));
    // The copies are bare: neither the long text c nor the CodeDB value of the source comes along.
    EXPECT_EQ(sheets->Codes()->Code(1)->DefaultLong(), QString());
    EXPECT_EQ(sheets->Codes()->Code(1)->CodeDB(), QString());

    // Now no code equals its CodeDB. The target is emptied all the same and does not keep its
    // former sheets.
    for (int i = 0; i < source->Codes()->Count(); ++i) source->Codes()->Code(i)->SetCodeDB(QStringLiteral("x"));
    sheets->PEKO_ReplaceDGK5R(*source);
    EXPECT_EQ(sheets->Codes()->Count(), 0);
}

TEST_F(StandardObjectTypesTest, NameAndDescriptorLinesSplitAtTheirLastBrackets) {
    // The last bracket gives the descriptor, so in "Depth [m] [DEPTH]" the unit stays in the name.
    // Without a bracket the descriptor is empty, and the name ends before the tab, without the
    // blanks in front of it.
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"Sand [S]", {"Sand", "S"}},
        {"Sand [a [b]]", {"Sand [a", "a [b]"}},
        {"Sand", {"Sand", ""}},
        {"Depth  \tDEPTH", {"Depth", ""}},
        {"Depth [m] [DEPTH]", {"Depth [m]", "DEPTH"}},
    };
    TStringList lines;
    for (const auto& c : cases) lines.Add(QLatin1String(c.first));
    auto list = CreateRoot<TQClass_TreeNodeDatas>();
    // The 7 is the image index, which each of the new entries gets.
    list->AddNameDescList(lines, 7);
    ASSERT_EQ(list->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list->Item(i)->Name(), QLatin1String(cases[i].second.first)) << cases[i].first;
        EXPECT_EQ(list->Item(i)->Descriptor(), QLatin1String(cases[i].second.second)) << cases[i].first;
        EXPECT_EQ(list->Item(i)->ImageIndex(), 7);
        // Entries made from text lines have no field definition, so code that uses them must
        // expect null here.
        EXPECT_EQ(list->Item(i)->FieldDef(), nullptr);
    }
    TCollectionOptions options;
    list->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TQClass_TreeNodeData::Class());
    EXPECT_EQ(options.MinItemCount, 0);
}

TEST_F(StandardObjectTypesTest, EntriesSortByNameAndDescriptorAndTheTreeKeepsItsOwnCopies) {
    auto fields = CreateRoot<TQClass_FieldDefs>();
    TQClass_FieldDef* depth = fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    {
        // The list lives just in this block. What the tree still holds afterwards must not belong
        // to the list.
        auto list = CreateRoot<TQClass_TreeNodeDatas>();
        list->AddFieldItem(QStringLiteral("Depth"), QStringLiteral("DEPTHTO"), QStringLiteral("m"), 1, depth);
        list->AddFieldItem(QStringLiteral("Depth"), QStringLiteral("DEPTH"), QStringLiteral("m"), 1, depth);
        // The names are equal, so the descriptor decides: DEPTH comes before DEPTHTO, although it
        // was added second.
        EXPECT_LT(VarAsString(list->Item(1)->GetSortValue()), VarAsString(list->Item(0)->GetSortValue()));
        // Without a parent node the first entry of the list becomes the root. The list order
        // counts, not the sort value, and so the root below is DEPTHTO.
        list->AddToTree(tree.get(), nullptr);
    }
    // the list is gone; the field definition and the nodes' copies stay
    EXPECT_EQ(fields->FieldDef(0), depth);
    ASSERT_NE(tree->RootNode(), nullptr);
    // The node points to the field definition itself and not to a copy, so fields has to outlive
    // the tree's use of it. The entry with name and descriptor is the tree's own copy.
    EXPECT_EQ(tree->RootNode()->Data(), static_cast<TObject*>(depth));
    const auto* copy = dynamic_cast<const TQClass_TreeNodeData*>(tree->RootNode()->ExtData());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Descriptor(), QStringLiteral("DEPTHTO"));
    EXPECT_EQ(copy->FieldDef(), depth);
}

} // namespace
