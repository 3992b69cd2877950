// The node generators of the XML templates: layers and their components over the site-object fixture, the SEP3
// lithology shares and colours over a small SEP3 type with its own dictionaries, and the Saxony lithology rows.
#include "exchange/XMLTemplateBuild.h"

#include "definitions/DefinitionsTestSupport.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "objects/SiteObjectFixture.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

using XMLLayerGeneratorTest = QuarvoTest;

// An object type of one layer table with the given fields.
struct TLayerTypeFixture {
    // AFields fixes the field order: the position of a name in the list is the index under which
    // Document() later expects its value. With FieldNames(12), for example, index 9 is the field
    // "F9". AddRuntimeObjectTypeVars runs last, once the layer table has its fields.
    TLayerTypeFixture(const char* AType, const QStringList& AFields) {
        TQClass_ObjectType* Type = Builder.ObjectType(QLatin1String(AType));
        TQClass_TableStructure* Layers = Builder.Table(Type, QStringLiteral("LAYERS"), 2, 0);
        // All fields get the same kind and size, so a test can hand in numbers, codes and names
        // alike as plain text.
        for (const QString& Field : AFields) DefinitionsBuilder::Field(Layers, Field, "C", 60, 0);
        Builder.Definitions->AddRuntimeObjectTypeVars();
        Descriptor = QLatin1String(AType);
    }
    // A document whose site object has one layer record with the values by field index.
    std::unique_ptr<TQClass_XML_Document> Document(const QMap<int, QString>& AValues) const {
        // The object gets the definitions as a bare pointer while the builder keeps owning them,
        // so keep this fixture alive as long as any document made from it. Each call builds a new
        // object and a new document, which lets a test run several cases over one type.
        auto Object = TQClass_QuarvoObject::Empty_Create();
        Object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, Builder.Definitions.get(), Descriptor);
        // A field without an entry in AValues is simply not set on the record. The tests use this
        // to leave out the id fields and whatever does not matter to them.
        TQClass_Record* Record = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"))->TableData()->AppendRecord();
        for (auto It = AValues.begin(); It != AValues.end(); ++It) Record->SetValue(It.key(), It.value());
        auto Result = CreateRoot<TQClass_XML_Document>();
        // The record has to be filled before this point: the document takes over the object here,
        // and Object must not be used afterwards.
        Result->SetLocObj(std::move(Object));
        Result->RootNode()->SetTagName(QStringLiteral("bh"));
        return Result;
    }
    DefinitionsBuilder Builder;
    QString Descriptor;
};

// One node per layer record, its generator node below it, and the generated elements named "rock" with the code
// and share.
TQClass_XML_Node* AddLithologyNodes(TQClass_XML_Document& ADocument, TTransformItemType AGenerator) {
    // The outer node repeats itself for each record of LAYERS, and the generator below it works on
    // the record of the copy it sits in. With the single record of TLayerTypeFixture::Document()
    // there is one "layer" element, and its children are what the generator made.
    TQClass_XML_Node* Layer = AddTableNode(*ADocument.RootNode(), "layer", "LAYERS", TGeneratorType::gt_multiplyMyself);
    TQClass_XML_Node* Rock = AddNode(*Layer, "rock", AGenerator);
    // The order matters to the callers: they read the generated element by position, Node(0) as
    // the name and Node(1) as the share.
    AddNode(*Rock, "name", Transform_Macro, "$ROCKNAME$");
    AddNode(*Rock, "share", Transform_Macro, "$PERCENTAGE$");
    return Rock;
}

// Counts from zero, so FieldNames(12) gives "F0" to "F11" and the number in a name equals its
// field index.
QStringList FieldNames(int ACount) {
    QStringList Names;
    for (int i = 0; i < ACount; ++i) Names << QStringLiteral("F%1").arg(i);
    return Names;
}

} // namespace

// A record with LAYERCNTR 0 opens a layer, and the records with the same LAYERID and a higher
// counter are its components. So (1,0,sand) gives the first layer with (1,1,fine) and (1,2,coarse)
// as its two "part" elements, while (2,0,clay) has no components and its layer comes out without
// any "part". The expected text also fixes the place of the layers: they stand behind "last",
// although the generator node was added before it.
TEST_F(XMLLayerGeneratorTest, LayersFollowTheirSiblingsAndCarryTheirComponents) {
    SiteObjectFixture Fixture;
    auto Object = Fixture.NewObject();
    TQClass_Table* Layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    // two layers, the first with two components
    for (const auto& [Id, Counter, Petro] : std::initializer_list<std::tuple<int, int, const char*>>{
             {1, 0, "sand"}, {1, 1, "fine"}, {1, 2, "coarse"}, {2, 0, "clay"}})
        SiteObjectFixture::AddRecord(Layers, {{"LAYERID", QString::number(Id)},
                                              {"LAYERCNTR", QString::number(Counter)},
                                              {"DEPTHTO", QString::number(Id * 2)},
                                              {"PETRO", QLatin1String(Petro)}});
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->SetLocObj(std::move(Object));
    TQClass_XML_Node& Root = *Document->RootNode();
    Root.SetTagName(QStringLiteral("bh"));
    AddNode(Root, "first", Transform_Nothing, "1");
    TQClass_XML_Node* Layer = AddNode(Root, "layer", Transform_LayerGenerator);
    // The generator reads its records from the table named here; unlike the nodes made with
    // AddTableNode, it gets the name in a separate step.
    Layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAYERS"));
    AddNode(*Layer, "petro", Transform_Macro, "$PETRO$");
    // The same macro gives different values by its place: directly below the layer it reads the
    // layer's own record, below the sublayer node that of the component.
    AddNode(*AddNode(*Layer, "part", Transform_SubLayer), "petro", Transform_Macro, "$PETRO$");
    // A sublayer node that has no layer generator above it has no components to stand for. It is
    // missing from the expected text together with its child, even though that child is fixed text
    // and needs no record.
    AddNode(*AddNode(Root, "stray", Transform_SubLayer), "petro", Transform_Nothing, "outside a layer");
    AddNode(Root, "last", Transform_Nothing, "3");

    Document->RunTransformation();
    EXPECT_EQ(Body(*Document), QStringLiteral("<bh>\n  <first>1</first>\n  <last>3</last>\n"
                                              "  <layer>\n    <petro>sand</petro>\n"
                                              "    <part>\n      <petro>fine</petro>\n    </part>\n"
                                              "    <part>\n      <petro>coarse</petro>\n    </part>\n  </layer>\n"
                                              "  <layer>\n    <petro>clay</petro>\n  </layer>\n</bh>\n"));
}

// Over the versioned layer table (type 19) the generator takes the layer table of the version that the record of
// the enclosing version node names; only -1 (no version) stands for version 0, so a version -2 finds no table and
// its generator node stays as it is.
TEST_F(XMLLayerGeneratorTest, AVersionedLayerTableGivesTheLayersOfEachVersion) {
    SiteObjectFixture Fixture;
    auto Object = Fixture.NewObject();
    using Cat = TCategorieTableType;
    // The order of this list is the order of the "version" elements in the result: 1, 2, -2, 0.
    // Version 1 has two layers, which shows that the layers of one version stay together below its
    // element.
    for (const auto& [Version, Depths] :
         {std::pair{1, QStringList{QStringLiteral("2"), QStringLiteral("4")}}, std::pair{2, QStringList{QStringLiteral("3")}},
          std::pair{-2, QStringList{}}, std::pair{0, QStringList{QStringLiteral("9")}}}) {
        // This record makes the version known and is what the "version" node repeats over. The
        // layers themselves go into a separate table per version further down.
        SiteObjectFixture::AddRecord(Object->CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription),
                                     {{"INTV", QString::number(Version)}});
        // Version -2 ends here: it has its master record but no layer table, which is the case
        // where the generator finds nothing to work on.
        if (Depths.isEmpty()) continue;
        TQClass_Table* Layers = Object->TTABS_AddTempTable(Cat::CatT_LayerDescription, Version, QString());
        for (const QString& Depth : Depths)
            SiteObjectFixture::AddRecord(Layers, {{"INTV", QString::number(Version)}, {"DEPTHTO", Depth}});
    }
    // The result is dropped on purpose: the call is made so that the object has the table LAYVERS,
    // which the generator node names as its source. It must come before the object is moved into
    // the document.
    Object->TABLES_TableNeeded(QStringLiteral("LAYVERS"));
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->SetLocObj(std::move(Object));
    TQClass_XML_Node& Root = *Document->RootNode();
    Root.SetTagName(QStringLiteral("bh"));
    // The generator below this node learns its version from the LAYTITLE record of the copy it is
    // in, so it has to stay a child of this node. Directly below the root there would be no
    // version record around it.
    TQClass_XML_Node* Version = AddTableNode(Root, "version", "LAYTITLE", TGeneratorType::gt_multiplyMyself);
    TQClass_XML_Node* Layer = AddNode(*Version, "layer", Transform_LayerGenerator);
    Layer->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("LAYVERS"));
    AddNode(*Layer, "depth", Transform_Macro, "$DEPTHTO$");

    Document->RunTransformation();
    // Depths come out with four decimals, so the stored "2" is written as 2.0000. For version -2
    // the expected text has an empty layer element: the untouched generator node is still written,
    // but its "depth" child is not.
    EXPECT_EQ(Body(*Document), QStringLiteral("<bh>\n  <version>\n    <layer>\n      <depth>2.0000</depth>\n    </layer>\n"
                                              "    <layer>\n      <depth>4.0000</depth>\n    </layer>\n  </version>\n"
                                              "  <version>\n    <layer>\n      <depth>3.0000</depth>\n    </layer>\n"
                                              "  </version>\n"
                                              "  <version>\n    <layer/>\n  </version>\n"
                                              "  <version>\n    <layer>\n      <depth>9.0000</depth>\n    </layer>\n"
                                              "  </version>\n</bh>\n"));
}

// One element per piezometer that has records, numbered by its version + 1, with one element per record of it.
TEST_F(XMLLayerGeneratorTest, EachPiezometerWithRecordsGivesAnElementWithItsRecords) {
    SiteObjectFixture Fixture;
    auto Object = Fixture.NewObject();
    using Cat = TCategorieTableType;
    // Index 1 is left without records to make a gap. The numbers must keep that gap: index 0 gives
    // the id 2 and index 2 gives the id 4, not 3, so the id follows the place of the tube and not
    // a count of the elements written.
    for (const auto& [Index, Codes] :
         {std::pair{0, QStringList{QStringLiteral("P1a"), QStringLiteral("P1b")}}, std::pair{2, QStringList{QStringLiteral("P3a")}}}) {
        TQClass_Table* Tubes = Object->TTABS_TempTablesAt(Cat::CatT_Piezometer, Index);
        for (const QString& Code : Codes) SiteObjectFixture::AddRecord(Tubes, {{"ELCODE", Code}});
    }
    auto Document = CreateRoot<TQClass_XML_Document>();
    Document->SetLocObj(std::move(Object));
    TQClass_XML_Node& Root = *Document->RootNode();
    Root.SetTagName(QStringLiteral("bh"));
    // Two generators work together here: the outer node gives one "tube" per piezometer with
    // records, and the "part" node inside it repeats for the records of that tube, twice for P1a
    // and P1b and once for P3a.
    TQClass_XML_Node* Tube = AddNode(Root, "tube", Transform_PiezoGenerator);
    AddNode(*Tube, "id", Transform_Macro, "$TOURID$");
    AddNode(*AddNode(*Tube, "part", Transform_Piezo), "code", Transform_Macro, "$ELCODE$");
    // A sibling behind the generator is needed to see where the tubes are put. The layer generator
    // behaves differently in this respect, as its elements land after the later siblings.
    AddNode(Root, "last", Transform_Nothing, "end");

    Document->RunTransformation();
    // the tubes stay in the generator's place, before "last"
    EXPECT_EQ(Body(*Document), QStringLiteral("<bh>\n  <tube>\n    <id>2</id>\n"
                                              "    <part>\n      <code>P1a</code>\n    </part>\n"
                                              "    <part>\n      <code>P1b</code>\n    </part>\n  </tube>\n"
                                              "  <tube>\n    <id>4</id>\n    <part>\n      <code>P3a</code>\n"
                                              "    </part>\n  </tube>\n  <last>end</last>\n</bh>\n"));
}

namespace {

// A SEP3 type whose layer table has twelve fields (2 colour, 9 petrography, 10 genesis, 11 colour of the rows),
// with small petrography, colour and genesis dictionaries: main components "S" and "G", the secondary component
// "u", the colours "gr" and "ro", the genesis codes "g" and "fl".
class XMLSEP3GeneratorTest : public EmptyDictionaryLibraryTest {
protected:
    // The base class has to be set up first, because Registration and Folder, used at the end for
    // loading, come from it. The dictionaries are all filled before they are loaded together in
    // one call.
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        std::vector<std::unique_ptr<TQClass_Dictionary>> Dictionaries;
        Dictionaries.push_back(CreateRoot<TQClass_Dictionary>());
        // The first number of each group is what the codes refer to: "S" and "G" belong to group 1
        // and "u" to group 3. The code "k" differs from "u" by belonging to group 5 as well, and
        // this makes the case "S,k" possible, where a known code gets no row and no share.
        FillSEP3Dictionary(*Dictionaries.back(), QStringLiteral("S3PETRO"), QStringLiteral(",-()"),
                           {{1, "PetH_", 2}, {3, "PetN_", 7}, {5, "Ergaenz_", 0}},
                           {{"S", "Sand", {1}, {}, {}}, {"G", "Kies", {1}, {}, {}}, {"u", "schluffig", {3}, {}, {}},
                            {"k", "kalkig", {3, 5}, {}, {}}});
        Dictionaries.push_back(CreateRoot<TQClass_Dictionary>());
        // Both colours are known to the dictionary, so a colour that leaves a node unchanged does
        // so because of the node's own key list and not because of an unknown code.
        FillSEP3Dictionary(*Dictionaries.back(), QStringLiteral("S3FARBE"), QStringLiteral(",-()"),
                           {{1, "Farbe_G", 0}, {2, "Farbe_rein", 0}},
                           {{"gr", "grau", {1}, {}, {}}, {"ro", "rot", {1}, {}, {}}});
        Dictionaries.push_back(CreateRoot<TQClass_Dictionary>());
        FillSEP3Dictionary(*Dictionaries.back(), QStringLiteral("S3GENES"), QStringLiteral(",-()"),
                           {{1, "Genese_", 0}},
                           {{"g", "glazial", {1}, {}, {}}, {"fl", "fluviatil", {1}, {}, {}}});
        LoadSEP3Dictionaries(*Registration, Folder, Dictionaries);
    }

    // GoogleTest creates a new fixture object for each test, so each one has its own type. As a
    // member it is built before SetUp() loads the dictionaries.
    TLayerTypeFixture SEP3{"ABDBSEP3", FieldNames(12)};
};

} // namespace

// The shares of the rows add up to 100. For "S,u" the main and the secondary component stand 8 to
// 3, and 8/11 and 3/11 give 72.73 and 27.27; two main components in "S,G" get 50 each. A code
// without a row takes nothing away from the others: "S" has the full 100 both beside the known "k"
// and beside the unknown "Q", but the latter is also reported as an error.
TEST_F(XMLSEP3GeneratorTest, ThePetrographyGivesOneRowPerComponentWithItsShare) {
    const struct {
        const char* Petrography;
        const char* Expected;
        int Errors;
    } Cases[] = {
        {"S,u", "name=S share=72.73 name=u share=27.27 ", 0},
        {"S,G", "name=S share=50 name=G share=50 ", 0},
        {"S,k", "name=S share=100 ", 0},
        {"S,Q", "name=S share=100 ", 1},
    };
    for (const auto& Case : Cases) {
        auto Document = SEP3.Document({{9, QLatin1String(Case.Petrography)}, {11, QStringLiteral("gr")}});
        AddLithologyNodes(*Document, Transform_LithoSEP3);
        Document->RunTransformation();
        QString Rows;
        TQClass_XML_Node* Layer = Document->RootNode()->XML_Nodes()->Node(0);
        // The loop takes in all children of the layer, so a generator node left behind or a row
        // too many would show up in the text and fail the comparison.
        for (int i = 0; i < Layer->XML_Nodes()->Count(); ++i) {
            TQClass_XML_Node* Rock = Layer->XML_Nodes()->Node(i);
            Rows += QStringLiteral("name=%1 share=%2 ")
                        .arg(Rock->XML_Nodes()->Node(0)->NodeText(), Rock->XML_Nodes()->Node(1)->NodeText());
        }
        EXPECT_EQ(Rows, QLatin1String(Case.Expected)) << Case.Petrography;
        // An assertion and not an expectation, because Error(0) is read next and needs an entry.
        ASSERT_EQ(Document->ExportErrors()->Count(), Case.Errors) << Case.Petrography;
        if (Case.Errors) {
            const TQClass_XML_ExportError* Error = Document->ExportErrors()->Error(0);
            EXPECT_EQ(Error->ErrorType(), TExportErrorType::eet_Sep3Litho);
            EXPECT_EQ(Error->NodeName(), QStringLiteral("rock"));
            // The text names the whole petrography and then the code at fault. It is written out
            // for "S,Q", so another case with errors would need its own expected text.
            EXPECT_EQ(Error->Description(), QStringLiteral("Wrong layer description: S,Q\r\n  Error at code Q"));
        }
    }
}

// The codes are tried in the order of the field until one is found in the node's list. In "gr,ro"
// the code "gr" is not in the list, so "ro" decides and gives "red". With "gr" alone, or with an
// empty field, nothing matches and the node keeps the text it had in the template.
TEST_F(XMLSEP3GeneratorTest, TheColourNodeWritesTheKeyOfTheFirstCodeInItsList) {
    const struct {
        const char* Colour;
        const char* Expected;
    } Cases[] = {{"gr,ro", "red"}, {"gr", "template"}, {"", "template"}};
    for (const auto& Case : Cases) {
        auto Document = SEP3.Document({{2, QLatin1String(Case.Colour)}});
        TQClass_XML_Node* Layer =
            AddTableNode(*Document->RootNode(), "layer", "LAYERS", TGeneratorType::gt_multiplyMyself);
        TQClass_XML_Node* Colour = AddNode(*Layer, "colour", Transform_ColorSEP3, "template");
        // The list is filled by hand with a single pair, so no key-list database is needed and
        // "gr" stays without a key.
        Colour->XML_TransformItem()->XML_TransformItem_ColorSEP3()->RuntimeNodes()->AddTransformNode(
            QStringLiteral("ro"), QStringLiteral("red"));
        Document->RunTransformation();
        EXPECT_EQ(Document->RootNode()->XML_Nodes()->Node(0)->XML_Nodes()->Node(0)->NodeText(),
                  QLatin1String(Case.Expected))
            << Case.Colour;
    }
}

// The genesis node takes the key of the first code of its list; a code the dictionary does not know is an export
// error of the node, and the node keeps its template text.
TEST_F(XMLSEP3GeneratorTest, TheGenesisNodeWritesTheKeyOfTheFirstCodeInItsList) {
    // "fl,g" skips "fl", which the dictionary knows but the node's list does not, and takes "g".
    // In "xy,g" the unknown "xy" is reported, yet the search goes on to "g" and the node is still
    // written as "glacial": an error and a result can come from the same field.
    const struct {
        const char* Genesis;
        const char* Expected;
        // Null stands for a case without any export error; otherwise exactly one error with this
        // text is expected.
        const char* Error;
    } Cases[] = {{"fl,g", "glacial", nullptr},
                 {"fl", "template", nullptr},
                 {"", "template", nullptr},
                 {"xy,g", "glacial", "Wrong layer description: xy,g\r\n  Error at code xy"}};
    for (const auto& Case : Cases) {
        auto Document = SEP3.Document({{10, QLatin1String(Case.Genesis)}});
        TQClass_XML_Node* Layer =
            AddTableNode(*Document->RootNode(), "layer", "LAYERS", TGeneratorType::gt_multiplyMyself);
        TQClass_XML_Node* Genesis = AddNode(*Layer, "genesis", Transform_GeneseSEP3, "template");
        Genesis->XML_TransformItem()->XML_TransformItem_GeneseSEP3()->RuntimeNodes()->AddTransformNode(
            QStringLiteral("g"), QStringLiteral("glacial"));
        Document->RunTransformation();
        EXPECT_EQ(Document->RootNode()->XML_Nodes()->Node(0)->XML_Nodes()->Node(0)->NodeText(),
                  QLatin1String(Case.Expected))
            << Case.Genesis;
        // Checked for the cases without an error too, so that a known code missing from the node's
        // list, such as "fl", is not reported.
        ASSERT_EQ(Document->ExportErrors()->Count(), Case.Error ? 1 : 0) << Case.Genesis;
        if (Case.Error) {
            const TQClass_XML_ExportError* Error = Document->ExportErrors()->Error(0);
            EXPECT_EQ(Error->ErrorType(), TExportErrorType::eet_Sep3Genese);
            EXPECT_EQ(Error->NodeName(), QStringLiteral("genesis"));
            EXPECT_EQ(Error->Description(), QLatin1String(Case.Error));
        }
    }
}

// The kind in PET1B4 chooses the way: "S" and "XV" go through the mapping, "X" gives one row with
// the first value and the share 100. Of the eleven mapped fields PET7 is left out for its "..",
// which leaves ten, and the limit of nine rows then cuts off PET21, so R21 appears in no expected
// text.
TEST_F(XMLLayerGeneratorTest, TheSaxonyRecordGivesItsMappedRowsOrOneWhole) {
    // field 1 takes the record id as in every layer table
    QStringList Fields{QStringLiteral("LOCID"), QStringLiteral("RECID"), QStringLiteral("PET1B4")};
    // The order is that of the expected rows and not a numeric one: 16 and 17 follow 7, 18 and 19
    // follow 8, and 20 and 21 follow 9.
    for (int i : {5, 6, 7, 16, 17, 8, 18, 19, 9, 20, 21}) Fields << QStringLiteral("PET%1").arg(i);
    TLayerTypeFixture Saxony("SNUISAG", Fields);
    const struct {
        const char* Kind;
        const char* Expected;
    } Cases[] = {
        // the mapping's rows with their values, ".." (PET7) left out and at most nine rows
        {"S", "R5: R6: R16:20 R17:20 R8:10 R18:10 R19:10 R9: R20: "},
        {"XV", "R5: R6: R16:20 R17:20 R8:10 R18:10 R19:10 R9: R20: "},
        {"X", "R5:100 "},
    };
    for (const auto& Case : Cases) {
        // Index 2 is PET1B4, the field that holds the kind.
        QMap<int, QString> Values{{2, QLatin1String(Case.Kind)}};
        // Starts behind the two id fields and the kind. Each value carries the number of its
        // field, PET16 for example holds "R16", so a row in the result shows directly which field
        // it came from.
        for (int i = 3; i < Fields.size(); ++i)
            Values[i] = Fields[i] == QLatin1String("PET7") ? QStringLiteral("..") : QStringLiteral("R") + Fields[i].mid(3);
        auto Document = Saxony.Document(Values);
        AddLithologyNodes(*Document, Transform_LithoSachsen);
        Document->RunTransformation();
        QString Rows;
        TQClass_XML_Node* Layer = Document->RootNode()->XML_Nodes()->Node(0);
        for (int i = 0; i < Layer->XML_Nodes()->Count(); ++i) {
            TQClass_XML_Node* Rock = Layer->XML_Nodes()->Node(i);
            // A row without a share leaves nothing behind its colon, as in "R5: ", which keeps it
            // apart from a row with a share such as "R16:20".
            Rows += Rock->XML_Nodes()->Node(0)->NodeText() + QLatin1Char(':') +
                    Rock->XML_Nodes()->Node(1)->NodeText() + QLatin1Char(' ');
        }
        EXPECT_EQ(Rows, QLatin1String(Case.Expected)) << Case.Kind;
    }
}
