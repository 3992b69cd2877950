// The transform items of the XML templates, one table of cases per kind: code transformation, layer-query conditions,
// WKT coordinate lists, coordinate transformation (cs2cs as independent reader) and the common parent in a
// dictionary tree; then the field and dictionary choices the template editor offers.
#include "exchange/publications/TQClass_XML_Document.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QProcess>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

// A template whose root node carries the item under test; the item's macros run on the template's empty site
// object, so a text without macros translates to itself.
struct TItemUnderTest {
    // The item lives inside the document's node tree, so the document must be declared first:
    // members are initialised in declaration order, and Item is bound through Document. The
    // reference stays valid only as long as this struct keeps its document.
    std::unique_ptr<TQClass_XML_Document> Document = CreateRoot<TQClass_XML_Document>();
    TQClass_XML_TransformItem& Item = *Document->RootNode()->XML_TransformItem();
};

using XMLTransformItemTest = QuarvoTest;

// Copies the list into a QStringList so that one EXPECT_EQ checks count, order and content
// together and prints both sides on failure.
QStringList ListLines(const TStringList& AList) {
    QStringList Lines;
    for (int i = 0; i < AList.Count(); ++i) Lines << AList.Strings(i);
    return Lines;
}

} // namespace

// Each case builds a fresh item, because a successful lookup uses up the list. The second half
// follows the run-time list, which stands in for the internal one when the list type is a linked
// table, and checks who owns it after a copy.
TEST_F(XMLTransformItemTest, ACodeTransformationWritesOnlyTranslatedValuesAndOnlyOnce) {
    // Expected is the result of the first lookup. The two values in the list differ, so a match on
    // the wrong key would give "other" and not an empty text. A condition that does not parse,
    // such as "(", counts like a false one.
    const struct {
        const char* What;
        const char* Macro;
        const char* Condition;
        bool EmptyList;
        const char* Expected;
    } Cases[] = {
        {"found", "B", "", false, "Bohrung"},
        {"not in the list", "X", "", false, ""},
        {"another case", "b", "", false, ""},
        {"empty list", "B", "", true, ""},
        {"true condition", "B", "1=1", false, "Bohrung"},
        {"false condition", "B", "1=2", false, ""},
        {"a condition that is no formula", "B", "(", false, ""},
    };
    for (const auto& Case : Cases) {
        TItemUnderTest T;
        T.Item.SetTransformType(Transform_Simple);
        TQClass_XML_TransformItem_Simple& Simple = *T.Item.XML_TransformItem_Simple();
        Simple.SetMacroText(QLatin1String(Case.Macro));
        Simple.SetMacroCondition(QLatin1String(Case.Condition));
        // Only "B" leads to "Bohrung"; "A" and "W" lie around it as decoys. The comparison goes
        // through QByteArray because two plain char pointers would compare addresses and not text.
        if (!Case.EmptyList)
            for (const char* Key : {"A", "B", "W"})
                Simple.InternalTransformNodes()->AddTransformNode(QLatin1String(Key), Key == QByteArray("B")
                                                                                       ? QStringLiteral("Bohrung")
                                                                                       : QStringLiteral("other"));
        EXPECT_EQ(T.Item.DoTransform_Simple({}), QLatin1String(Case.Expected)) << Case.What;
        // The same item is asked again with nothing changed. This says something only for the
        // cases that found a value: "B" gives "Bohrung" first and then an empty text, since the
        // lookup has emptied the list.
        EXPECT_EQ(T.Item.DoTransform_Simple({}), QString()) << Case.What << ": the list went with the first lookup";
    }

    // a list read from the database is the run-time list; without a key-list database it stays empty
    TItemUnderTest T;
    // No transform type is set here; DoTransform_Simple is called directly and works from the list
    // type and the macro text alone.
    TQClass_XML_TransformItem_Simple& Simple = *T.Item.XML_TransformItem_Simple();
    Simple.SetItemListType(TItemListType::ilt_LinkedDBTable);
    Simple.SetMacroText(QStringLiteral("B"));
    // The internal list holds a pair for the very key that is looked up. If the lookup fell back
    // to it, the result below would be "internal" and not empty.
    Simple.InternalTransformNodes()->AddTransformNode(QStringLiteral("B"), QStringLiteral("internal"));
    Simple.InitRuntimeTransformNodes(true);
    // Compares addresses: the list in use must be the run-time list object itself, not a list with
    // equal content.
    EXPECT_EQ(Simple.TransformNodesForUse(), Simple.RuntimeNodes());
    EXPECT_EQ(T.Item.DoTransform_Simple({}), QString());
    // The internal pair survives, which shows that the lookup did not read and empty the internal
    // list by mistake.
    EXPECT_EQ(Simple.InternalTransformNodes()->Count(), 1);

    // a copy carries the run-time list loaded before it, and its lookup empties only its own
    Simple.RuntimeNodes()->AddTransformNode(QStringLiteral("B"), QStringLiteral("runtime"));
    // The copy comes back as its base class, hence the cast to reach the root node. Copy owns the
    // whole copied tree and has to outlive the Copied reference.
    auto Copy = T.Document->CreateRootClassCopy();
    auto& Copied = *static_cast<TQClass_XML_Document&>(*Copy).RootNode()->XML_TransformItem();
    // The copied list must name the copied item as its parent. A parent pointer taken over
    // unchanged would still lead into the original document.
    EXPECT_EQ(Copied.XML_TransformItem_Simple()->RuntimeNodes()->ParentQuarvo, Copied.XML_TransformItem_Simple());
    EXPECT_EQ(Copied.DoTransform_Simple({}), QStringLiteral("runtime"));
    // The lookup on the copy has emptied the copy's list by now, so a count of 1 here proves that
    // the two items do not share one list.
    EXPECT_EQ(Simple.RuntimeNodes()->Count(), 1);
}

namespace {

// The layer-query conditions read the codes of a field with the SEP3 rock dictionary.
class XMLLayerQueryTest : public EmptyDictionaryLibraryTest {
protected:
    // The base set-up has to run first, because the load uses the Registration and Folder members
    // inherited from it.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
    }
};

} // namespace

// One record with the value "S,u" in its dictionary field serves all cases; what changes is the
// list of conditions and whether the record is passed at all.
TEST_F(XMLLayerQueryTest, ConditionsGiveTheDestKeyOfTheFirstThatHolds) {
    auto Table = CreateRoot<TQClass_Table>();
    Table->TableStructure()->GetFieldDefs()->AddPhysicalFieldDef(QStringLiteral("ROCK"), TQuarvoFieldType::quarft_Text,
                                                                 40, TQDO_FieldDataType::qdoft_Text, 0);
    // Ties the field to its dictionary by descriptor. The definition is the first one added, so
    // index 0 here is the same field that SetValue fills below.
    Table->TableStructure()->GetFieldDefs()->FieldDef(0)->SetField_Dic(QStringLiteral("S3PETRO"));
    TQClass_Record* Record = Table->AppendRecord();
    Record->SetValue(0, QStringLiteral("S,u"));
    // With "S,u" in the field, "G" fails, "S%" holds and "u" would hold as well, so "first" is
    // right only if the conditions are tried in the order they were added. In the case without a
    // record the condition "S" would fit the data, so the empty result comes from the missing
    // record.
    const struct {
        const char* What;
        std::vector<std::pair<const char*, const char*>> Conditions;
        bool WithRecord;
        const char* Expected;
    } Cases[] = {
        {"no record", {{"S", "sand"}}, false, ""},
        {"none holds", {{"G", "gravel"}, {"T%", "clay"}}, true, ""},
        {"the first of several", {{"G", "gravel"}, {"S%", "first"}, {"u", "second"}}, true, "first"},
    };
    for (const auto& Case : Cases) {
        TItemUnderTest T;
        T.Item.SetTransformType(Transform_SingleLayerQuery);
        // The source field is given by name and must match the name of the physical field defined
        // above.
        T.Item.XML_TransformItem_SLQ()->SetSourceField(QStringLiteral("ROCK"));
        for (const auto& [Condition, DestKey] : Case.Conditions)
            T.Item.XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->AddCondition(
                QLatin1String(Condition), QLatin1String(DestKey));
        // Without a record, Rec keeps its default and the transformation has no field value to
        // test.
        TCallParam Param;
        if (Case.WithRecord) Param.Rec = Record;
        EXPECT_EQ(T.Item.DoTransform_SingleLayerQuery(Param), QLatin1String(Case.Expected)) << Case.What;
    }
}

// The text between the first "(" and the next ")" becomes the list, or the whole trimmed text if
// there is no bracket. An opened bracket that is not closed gives an empty result, not the
// remainder.
TEST_F(XMLTransformItemTest, WKTTextsBecomeCoordinateLists) {
    // Each comma turns into a blank and the blank after it stays, which is why pairs are two
    // blanks apart: "1 2, 3 4" becomes "1 2  3 4". In the polygon the inner "(" lies after the
    // first one and is therefore kept in the result.
    const std::pair<const char*, const char*> Cases[] = {
        {"POINT (3500000.5 5600000)", "3500000.5 5600000"},
        {"LINESTRING (1 2, 3 4)", "1 2  3 4"},
        {" 1 2, 3 4 ", "1 2  3 4"},      // without brackets: the whole text, trimmed
        {"POLYGON ((1 2, 3 4))", "(1 2  3 4"}, // from the first "(" to the first ")" after it, as it stands
        {"POINT (1 2", ""},               // no ")" after the "("
        {"", ""},
    };
    for (const auto& [Macro, Expected] : Cases) {
        TItemUnderTest T;
        T.Item.SetTransformType(Transform_WKTCoords);
        T.Item.XML_TransformItem_WKTCoords()->SetMacroText(QLatin1String(Macro));
        EXPECT_EQ(T.Item.DoTransform_WKTCoords({}), QLatin1String(Expected)) << Macro;
    }
}

// Checks the conversion against an outside program first, then the key-list replacement of a
// source code, and last the inputs that pass through unchanged or give an empty text.
TEST_F(XMLTransformItemTest, CoordinatesAreTransformedBetweenEPSGSystems) {
    // the reference: cs2cs from Gauss-Krueger zone 3 to UTM 32
    QProcess Cs2cs;
    Cs2cs.start(QStringLiteral("cs2cs"),
                {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:25832")});
    // An ASSERT, because without the running program there is no reference and the comparisons
    // further down would have nothing to read.
    ASSERT_TRUE(Cs2cs.waitForStarted(10000)) << "cs2cs (proj-bin) is needed";
    // EPSG:31467 takes northing before easting
    Cs2cs.write("5600000 3500000 100\n");
    // Closing the channel signals the end of input. Without it cs2cs would go on waiting for lines
    // and the wait below would run into its time limit.
    Cs2cs.closeWriteChannel();
    ASSERT_TRUE(Cs2cs.waitForFinished(30000));
    // The output separates its columns by tabs and blanks and ends with a line break; simplified()
    // turns this into single blanks, so that the split gives one number per entry.
    const QStringList Reference = QString::fromUtf8(Cs2cs.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    ASSERT_GE(Reference.size(), 3);

    // Builds a coordinate item for the same point as the reference. Here X is the easting 3500000
    // and Y the northing 5600000, the reverse of the order written to cs2cs. The result is a
    // pointer to a heap object, so the item can be handed out together with the document it
    // belongs to.
    const auto Item = [](const char* ASource, const char* ADest, const char* AZ, TZCOORDOption AOption) {
        auto T = std::make_unique<TItemUnderTest>();
        T->Item.SetTransformType(Transform_Coord);
        TQClass_XML_TransformItem_Coord& Coord = *T->Item.XML_TransformItem_Coord();
        Coord.SetMacro_SourceEPSG(QLatin1String(ASource));
        Coord.SetMacro_DestEPSG(QLatin1String(ADest));
        Coord.SetMacro_SourceCoordX(QStringLiteral("3500000"));
        Coord.SetMacro_SourceCoordY(QStringLiteral("5600000"));
        Coord.SetMacro_SourceCoordZ(QLatin1String(AZ));
        Coord.SetZCoordOption(AOption);
        return T;
    };
    // Splits at every single blank and keeps empty parts, so a doubled or trailing blank raises
    // the number of values and fails the size checks. A part that is no number would count as 0.
    const auto Numbers = [](const QString& AText) {
        std::vector<double> Values;
        for (const QString& Part : AText.split(QLatin1Char(' '))) Values.push_back(Part.toDouble());
        return Values;
    };
    {
        auto T = Item("31467", "25832", "100", TZCOORDOption::zco_use2D);
        const QString Text = T->Item.XML_TransformItem_Coord()->DoTransform_Coord({});
        const std::vector<double> Values = Numbers(Text);
        ASSERT_EQ(Values.size(), 3u) << Text.toStdString();
        // The tolerance is a millimetre, as both results are in metres; it leaves room for
        // rounding in the written texts.
        EXPECT_NEAR(Values[0], Reference[0].toDouble(), 0.001);
        EXPECT_NEAR(Values[1], Reference[1].toDouble(), 0.001);
        // Takes everything from the third part on and compares it as text, so "100.000" or a
        // further value behind it would fail too.
        EXPECT_EQ(Text.section(QLatin1Char(' '), 2), QStringLiteral("100")) << "the 2-D conversion passes Z through";
    }
    {
        // a source code found in the key list is replaced by its pair's destination key
        auto T = Item("GK3", "25832", "", TZCOORDOption::zco_Use3D);
        TQClass_XML_TransformItem_Coord& Coord = *T->Item.XML_TransformItem_Coord();
        Coord.SetKeyListDescriptor(QStringLiteral("EPSG"));
        Coord.RuntimeNodes()->AddTransformNode(QStringLiteral("GK3"), QStringLiteral("31467"));
        // "GK3" alone is no usable code, as a case below shows. Through the pair it becomes 31467,
        // and the result has to meet the same reference as before.
        const std::vector<double> Values = Numbers(Coord.DoTransform_Coord({}));
        ASSERT_EQ(Values.size(), 3u);
        EXPECT_NEAR(Values[0], Reference[0].toDouble(), 0.001);
        EXPECT_NEAR(Values[1], Reference[1].toDouble(), 0.001);
        // Differs from the simple transformation, whose lookup empties the list: this pair must
        // still be there for the next coordinate.
        EXPECT_EQ(Coord.RuntimeNodes()->Count(), 1) << "the coordinate lookup keeps its list";
    }
    // Equal codes hand the input on without adding decimals. An empty Z is left out in 2-D but
    // written as 0 in 3-D. A Z such as "high" spoils the whole result in 3-D, even where nothing
    // has to be converted.
    const struct {
        const char* What;
        const char* Source;
        const char* Dest;
        const char* Z;
        TZCOORDOption Option;
        const char* Expected;
    } Cases[] = {
        {"equal codes, 2-D", "25832", "25832", "", TZCOORDOption::zco_use2D, "3500000 5600000"},
        {"equal codes, 3-D keeps the input Z", "25832", "25832", "12.5", TZCOORDOption::zco_Use3D,
         "3500000 5600000 12.5"},
        {"equal codes, 3-D without Z", "25832", "25832", "", TZCOORDOption::zco_Use3D, "3500000 5600000 0"},
        {"a source code that is no number", "GK3", "25832", "", TZCOORDOption::zco_use2D, ""},
        {"a destination that is no number", "31467", "", "", TZCOORDOption::zco_use2D, ""},
        {"a Z that is no number", "25832", "25832", "high", TZCOORDOption::zco_Use3D, ""},
        {"a code the converter cannot resolve", "999999", "25832", "", TZCOORDOption::zco_use2D, ""},
        {"a code the converter cannot resolve, 3-D", "31467", "999999", "", TZCOORDOption::zco_Use3D, ""},
    };
    for (const auto& Case : Cases) {
        auto T = Item(Case.Source, Case.Dest, Case.Z, Case.Option);
        EXPECT_EQ(T->Item.XML_TransformItem_Coord()->DoTransform_Coord({}), QLatin1String(Case.Expected)) << Case.What;
    }
    // outside an item there is nothing to translate the macros with
    auto Loose = CreateRoot<TQClass_XML_TransformItem_Coord>();
    EXPECT_EQ(Loose->DoTransform_Coord({}), QString());
}

namespace {

// The tree under the root "Soils": class "Coarse" with x and y, class "Fine" with y and z; the key list maps
// 1, 2, 3 to x, y, z and 4 to a code without tree node.
class XMLTreeMatchTest : public EmptyDictionaryLibraryTest {
protected:
    // Both dictionaries are put in as already loaded, one with a tree and one without, so the
    // tests can tell a missing tree from a missing dictionary.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        Registration->AddLoadedDictionary(TreeDictionary(QStringLiteral("XSOIL"), true));
        Registration->AddLoadedDictionary(TreeDictionary(QStringLiteral("XFLAT"), false));
    }

    // Builds a dictionary and passes its ownership to the caller. Both variants carry the same
    // display name and codes, so the descriptor and the tree are all that tells them apart.
    static std::unique_ptr<TQClass_Dictionary> TreeDictionary(const QString& ADescriptor, bool AWithTree) {
        auto Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(ADescriptor);
        Dictionary->Description()->SetDisplayName(QStringLiteral("Soils"));
        for (const char* Code : {"x", "y", "z", "q"})
            Dictionary->Codes()->CODE_Add(QLatin1String(Code), QLatin1String(Code), QString());
        Dictionary->REFRESH_CodesRuntimes();
        // The flat variant stops here with its codes complete and its tree left as created.
        if (!AWithTree) return Dictionary;
        TQClass_DictionaryTreeNode& Root = *Dictionary->DictionaryTree()->RootNode();
        Root.SetNodeName(QStringLiteral("Soils"));
        // "y" stands in both classes on purpose: x and y must still meet in "Coarse", although y
        // also has a place under "Fine". "q" is a code of the dictionary but is missing here.
        const std::pair<const char*, std::vector<const char*>> Classes[] = {{"Coarse", {"x", "y"}},
                                                                            {"Fine", {"y", "z"}}};
        for (const auto& [Name, Codes] : Classes) {
            TQClass_DictionaryTreeNode* Class =
                Root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QLatin1String(Name));
            for (const char* Code : Codes)
                Class->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QLatin1String(Code));
        }
        return Dictionary;
    }

    // Fills the run-time list directly, so no database is needed. Source "5" has a pair with an
    // empty destination, which is a different case from "9", which has no pair.
    static std::unique_ptr<TItemUnderTest> Item(const char* AMacro, const char* ASeparator, const char* ADictionary) {
        auto T = std::make_unique<TItemUnderTest>();
        T->Item.SetTransformType(Transform_TreeMatch);
        TQClass_XML_TransformItem_TreeMatch& Match = *T->Item.XML_TransformItem_TreeMatch();
        Match.SetMacroText(QLatin1String(AMacro));
        Match.SetSeparator(QLatin1String(ASeparator));
        Match.SetDicDescriptor(QLatin1String(ADictionary));
        // The first element names its type so that the list can be deduced; the bare braces after
        // it take on the same type.
        for (const auto& [Source, Dest] : {std::pair{"1", "x"}, {"2", "y"}, {"3", "z"}, {"4", "q"}, {"5", ""}})
            Match.RuntimeNodes()->AddTransformNode(QLatin1String(Source), QLatin1String(Dest));
        return T;
    }
};

} // namespace

// The text is split, each part is trimmed and looked up, and the codes found decide: none gives an
// empty text, one gives the code itself, two or more give the parent shared by the first two.
TEST_F(XMLTreeMatchTest, TheFoundCodesGiveTheirNearestCommonParent) {
    // For "9, 1 ,5" only " 1 " counts: trimmed it leads to x, while 9 has no pair and 5 an empty
    // one, so a single code remains and the unknown dictionary "NONE" does no harm. For "1,3" the
    // codes x and z lie in different classes and meet only at the root.
    const struct {
        const char* Macro;
        const char* Separator;
        const char* Dictionary;
        const char* Expected;
    } Cases[] = {
        {"1", ",", "NONE", "x"},          // one code: the dictionary is not consulted
        {"9, 1 ,5", ",", "NONE", "x"},    // parts without pair or with an empty key add nothing
        {"1,2", ",", "XSOIL", "Coarse"},
        {"1,3", ",", "XSOIL", "Soils"},
        {"2,1,3", ",", "XSOIL", "Coarse"}, // only the first two decide (z would lead to the root)
        {"4,1", ",", "XSOIL", ""},        // a code without tree node
        {"1;3", ";,", "XSOIL", "Soils"},  // the separator's first character only
        {"1;,3", ";,", "XSOIL", "x"},     // ",3" has no pair: one code
        {"1,3", "", "XSOIL", ""},         // no separator: one code "1,3", which has no pair
        {"9", ",", "NONE", ""},
        {"", ",", "NONE", ""},
    };
    for (const auto& Case : Cases) {
        auto T = Item(Case.Macro, Case.Separator, Case.Dictionary);
        EXPECT_EQ(T->Item.XML_TransformItem_TreeMatch()->DoTreeMatch({}), QLatin1String(Case.Expected))
            << Case.Macro << " with " << Case.Separator;
    }
    // After all the lookups the dictionary must still be found as loaded and still have its tree.
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("XSOIL"))->TREE_HasTree(), true);
}

TEST_F(XMLTreeMatchTest, DictionaryErrorsRaiseOnlyWhenTheyDecide) {
    // "1,3" gives the two codes x and z, so the tree is really needed and its absence comes to
    // light.
    auto Flat = Item("1,3", ",", "XFLAT");
    TQClass_XML_TransformItem_TreeMatch& Match = *Flat->Item.XML_TransformItem_TreeMatch();
    EXPECT_EQ(ErrorText([&] { Match.DoTreeMatch({}); }),
              QStringLiteral("The dictionary Soils [XFLAT] contains no information on the node structure.\r\n"));
    // With a single code left, the same item and dictionary raise nothing, because the result is
    // known before the tree is asked for.
    Match.SetMacroText(QStringLiteral("1"));
    EXPECT_EQ(ErrorText([&] { Match.DoTreeMatch({}); }), QString());
    EXPECT_EQ(ErrorText([&] { Match.PrepareTransformItem(false); }), QString());
    // Preparing with true reports the unusable dictionary at once, although the current text would
    // get by without it; with false the same call stays silent.
    EXPECT_FALSE(ErrorText([&] { Match.PrepareTransformItem(true); }).isEmpty());

    auto Missing = Item("1,3", ",", "XNONE");
    EXPECT_EQ(ErrorText([&] { Missing->Item.XML_TransformItem_TreeMatch()->DoTreeMatch({}); }),
              QStringLiteral("The dictionary XNONE could not be loaded.\r\n"));
}

// Covers the four combinations of loaded or only on file, with or without a tree. To learn whether
// a file has a tree it must be loaded, and the test checks that this leaves no trace.
TEST_F(XMLTreeMatchTest, TheDictionaryChoiceLeavesLoadedDictionariesLoadedAndUnloadsTheOthers) {
    // a tree dictionary on file, registered but not loaded, and a registered flat one on file
    for (const auto& [Descriptor, WithTree] : {std::pair{"XFILE", true}, {"XPLAIN", false}}) {
        const QString Name = QLatin1String(Descriptor);
        // The file is named after the descriptor and put in the fixture's folder. The dictionary
        // object ends with this statement, so only the file and the entry below remain.
        TreeDictionary(Name, WithTree)->SaveQuarvoClassToFile(Folder + Name + QStringLiteral(".QSD"));
        auto* Entry = Registration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
        Entry->SetDescriptor(Name);
        Entry->SetDisplayName(QStringLiteral("On file"));
    }
    // The set-up only added these two as loaded dictionaries; here they get registration entries
    // as well, like the two on file.
    for (const char* Loaded : {"XSOIL", "XFLAT"}) {
        auto* Entry = Registration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
        Entry->SetDescriptor(QLatin1String(Loaded));
        Entry->SetDisplayName(QStringLiteral("Loaded"));
    }
    TStringList List;
    // An entry from before the call, to show that the choice replaces the list and does not add to
    // it.
    List.Add(QStringLiteral("old"));
    CreateRoot<TQClass_XML_TransformItem_TreeMatch>()->LoadPossibleDictionaries(List);
    // Dictionaries without a tree are left out. One that is only on file appears as display name
    // and descriptor, a loaded one by its descriptor alone, so "Loaded" does not turn up here.
    EXPECT_EQ(ListLines(List), QStringList({QStringLiteral("On file [XFILE]"), QStringLiteral("XSOIL")}));
    // No dictionary under this descriptor may be left loaded, although it was offered in the
    // choice and so had to be read.
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("XFILE")), nullptr);
    EXPECT_EQ(Registration->GetDictionaryByDescriptor(QStringLiteral("XPLAIN")), nullptr);
    EXPECT_NE(Registration->GetDictionaryByDescriptor(QStringLiteral("XSOIL")), nullptr);
    EXPECT_NE(Registration->GetDictionaryByDescriptor(QStringLiteral("XFLAT")), nullptr);
}

namespace {

class XMLFieldChoiceTest : public SystemLibraryTest {};

} // namespace

// One item deep in the tree is asked again and again while the nodes above it change, so each
// answer depends on what the search upwards finds first.
TEST_F(XMLFieldChoiceTest, TheSourceFieldChoiceFollowsTheNearestTableOrLithologyNode) {
    LoadSystemLibrary(false);
    auto Document = CreateRoot<TQClass_XML_Document>();
    TQClass_XML_Node* Layers = Document->RootNode()->XML_Nodes()->AddNode(QStringLiteral("layers"));
    TQClass_XML_Node* Layer = Layers->XML_Nodes()->AddNode(QStringLiteral("layer"));
    // The item sits at layers, layer, rock. The table will be set two levels above it, so the
    // search has to pass the plain "layer" node.
    TQClass_XML_TransformItem& Item = *Layer->XML_Nodes()->AddNode(QStringLiteral("rock"))->XML_TransformItem();
    // Starts every call with a fresh list holding one entry, which shows whether the call adds to
    // the list or replaces it.
    const auto Choice = [&] {
        TStringList List;
        List.Add(QStringLiteral("kept"));
        Item.GetPossibleFieldNames(List);
        return ListLines(List);
    };
    EXPECT_EQ(Choice(), QStringList({QStringLiteral("kept")})) << "no table node above";
    Layers->XML_TransformItem()->SetTransformType(Transform_Table);
    EXPECT_EQ(Choice(), QStringList({QStringLiteral("kept")})) << "a table node without table";
    Layers->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("QVBLAYER"));
    const QStringList Fields = Choice();
    EXPECT_EQ(Fields.value(0), QStringLiteral("kept"));
    // An entry is the display name followed directly by the field name in square brackets, without
    // a blank between them.
    EXPECT_TRUE(Fields.contains(QStringLiteral("Soil or rock name[SOILNAME]"))) << Fields.join(QLatin1Char(',')).toStdString();
    // This node is nearer to the item than the table node, which keeps its table, so the answer
    // must change to the lithology fields.
    Layer->XML_TransformItem()->SetTransformType(Transform_LithoSEP3);
    // Here the list is replaced: "kept" is gone, and the entries have no display name before the
    // bracket.
    EXPECT_EQ(Choice(), QStringList({QStringLiteral("[ROCKNAME]"), QStringLiteral("[PERCENTAGE]"),
                                     QStringLiteral("[ROCKCOLOR]")}));
}

// Fills an attribute's item and the root node's own item alike, so that the different treatment of
// the two can only come from where they hang.
TEST_F(XMLTransformItemTest, OptimizingReleasesWhatTheTypeDoesNotUse) {
    TItemUnderTest T;
    TQClass_XML_Node& Root = *T.Document->RootNode();
    Root.SetAttributContent(QStringLiteral("a"), QString());
    TQClass_XML_TransformItem& Attribute = *Root.XML_Attributes()->Attribute(0)->TransformItem();
    // Gives an item content for three kinds at once. An item can hold data for kinds other than
    // its selected type, and that is what the optimizing is to release.
    const auto Fill = [](TQClass_XML_TransformItem& AItem) {
        AItem.XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->AddCondition(QStringLiteral("S"), {});
        AItem.XML_TransformItem_Simple()->InternalTransformNodes()->AddTransformNode(QStringLiteral("k"), {});
        AItem.XML_TransformItem_Macro()->SetMacroText(QStringLiteral("$X$"));
    };
    Fill(Attribute);
    Fill(T.Item);
    Attribute.SetTransformType(Transform_Simple);
    Root.OptimizeMemory();
    EXPECT_EQ(Attribute.XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->Count(), 0);
    // The content of the selected kind has to survive; losing it would lose the user's key list.
    EXPECT_EQ(Attribute.XML_TransformItem_Simple()->InternalTransformNodes()->Count(), 1);
    EXPECT_EQ(Attribute.XML_TransformItem_Macro()->MacroText(), QString());
    EXPECT_EQ(T.Item.XML_TransformItem_Macro()->MacroText(), QStringLiteral("$X$")) << "node items are not touched";
}
