// The transformation run of the XML templates over a test-made site object: table expansion by both generators,
// record conditions and missing tables, the self pass with its failures and attributes, the decimal separator of the
// run and the summary report.
#include "exchange/XMLTemplateBuild.h"

#include "objects/SiteObjectFixture.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

// A template over an object of the fixture type whose samples are "A1", "B2", "C3" (kinds a, b, c; tops 1.5, 2.5,
// 3.5).
class XMLRunTest : public QuarvoTest {
protected:
    // Each test starts with its own document in Document; a test that needs one per case calls
    // NewDocument itself, because a run changes the node tree.
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = NewDocument();
    }

    // Builds the object first and the document around it. The raw Samples pointer belongs to
    // Object, so all records must be added before the object is moved into the document.
    std::unique_ptr<TQClass_XML_Document> NewDocument() const {
        auto Object = Fixture.NewObject();
        TQClass_Table* Samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        for (const char* Sample : {"A1", "B2", "C3"}) {
            // The letter gives the index for kind and depth: "B2" has i = 1, so its kind is "b"
            // and its INVZBEG is 1.5 + 1 = 2.5.
            const int i = Sample[0] - 'A';
            SiteObjectFixture::AddRecord(Samples, {{"INVID", QLatin1String(Sample)},
                                                   {"SMPKIND", QString(QLatin1Char(char('a' + i)))},
                                                   {"INVZBEG", QString::number(1.5 + i)}});
        }
        auto Result = CreateRoot<TQClass_XML_Document>();
        // The document takes the object over; Object is empty from here on.
        Result->SetLocObj(std::move(Object));
        Result->RootNode()->SetTagName(QStringLiteral("bh"));
        return Result;
    }

    // Declared before Document, so it is destroyed after it and outlives the document built from
    // its object.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_XML_Document> Document;
    TQClass_XML_Node& Root() const { return *Document->RootNode(); }
};

} // namespace

// Both generators read the same three records. gt_multiplyMyself repeats the whole sample element,
// while gt_multiplySubnodes keeps one kinds element and repeats what is inside it. The fixed nodes
// first, middle and last show that the copies land where the template node stood.
TEST_F(XMLRunTest, TableNodesExpandInRecordOrderWithTheirSiblingsInPlace) {
    AddNode(Root(), "first", Transform_Nothing, "1");
    TQClass_XML_Node* Sample = AddTableNode(Root(), "sample", "SAMPLES", TGeneratorType::gt_multiplyMyself);
    AddNode(*Sample, "id", Transform_Macro, "$INVID$");
    // Setting the content creates the attribute, even with an empty text, so Attribute(0) exists
    // for the lines below. Its value then comes from the macro, once per record.
    Sample->SetAttributContent(QStringLiteral("kind"), QString());
    Sample->XML_Attributes()->Attribute(0)->TransformItem()->SetTransformType(Transform_Macro);
    Sample->XML_Attributes()->Attribute(0)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(
        QStringLiteral("$SMPKIND$"));
    AddNode(Root(), "middle", Transform_Nothing, "2");
    TQClass_XML_Node* Kinds = AddTableNode(Root(), "kinds", "SAMPLES", TGeneratorType::gt_multiplySubnodes);
    AddNode(*Kinds, "kind", Transform_Macro, "$SMPKIND$");
    AddNode(Root(), "last", Transform_Nothing, "3");

    Document->RunTransformation();
    EXPECT_EQ(Body(*Document), QStringLiteral("<bh>\n"
                                              "  <first>1</first>\n"
                                              "  <sample kind=\"a\">\n    <id>A1</id>\n  </sample>\n"
                                              "  <sample kind=\"b\">\n    <id>B2</id>\n  </sample>\n"
                                              "  <sample kind=\"c\">\n    <id>C3</id>\n  </sample>\n"
                                              "  <middle>2</middle>\n"
                                              "  <kinds>\n    <kind>a</kind>\n    <kind>b</kind>\n"
                                              "    <kind>c</kind>\n  </kinds>\n"
                                              "  <last>3</last>\n"
                                              "</bh>\n"));
    // Only sample is replaced by its copies and counted here; kinds multiplies its sub-nodes and
    // stays in the tree itself.
    EXPECT_EQ(Document->RemovedNodeCount(), 1) << "the expanded node is parked, not freed";
}

TEST_F(XMLRunTest, ATableNodeWithoutRecordsStaysAsTheTemplateHasItOrGoes) {
    const struct {
        const char* What;
        const char* Table;
        const char* Condition;
        // Decides what a missing table does: false leaves the template node in the output, true
        // takes it out. The empty result in the last case means that the node is gone, because a
        // sub-node that merely writes nothing would still leave an empty bh element.
        bool CheckRecordCount;
        const char* Expected;
    } Cases[] = {
        {"a condition that selects one record", "SAMPLES", "$INVID$ = 'B2'", false,
         "<bh>\n  <sample fixed=\"f\">\n    <id>B2</id>\n  </sample>\n</bh>\n"},
        {"a condition that selects none", "SAMPLES", "$INVID$ = 'X9'", false,
         "<bh>\n  <sample fixed=\"f\">\n    <id>template</id>\n  </sample>\n</bh>\n"},
        {"a missing table", "NOSUCH", "", false,
         "<bh>\n  <sample fixed=\"f\">\n    <id>template</id>\n  </sample>\n</bh>\n"},
        {"a missing table with the record-count check", "NOSUCH", "", true, ""},
    };
    // A fresh document per case, since the run before has already expanded or removed nodes.
    for (const auto& Case : Cases) {
        auto Copy = NewDocument();
        TQClass_XML_Node* Sample =
            AddTableNode(*Copy->RootNode(), "sample", Case.Table, TGeneratorType::gt_multiplyMyself);
        TQClass_XML_TransformItem_Table* Settings = Sample->XML_TransformItem()->XML_TransformItem_Table();
        Settings->SetRecordCondition(QLatin1String(Case.Condition));
        Settings->SetCheckRecordCount(Case.CheckRecordCount);
        // The fixed attribute has no transformation and must turn up unchanged on an expanded copy
        // as well as on the untouched template node.
        Sample->SetAttributContent(QStringLiteral("fixed"), QStringLiteral("f"));
        // AddNode stores only the macro for this type, so the text is set separately. Where
        // "template" is still there after the run, the macro has put no record value into the
        // node.
        AddNode(*Sample, "id", Transform_Macro, "$INVID$")->SetNodeText(QStringLiteral("template"));
        Copy->RunTransformation();
        EXPECT_EQ(Body(*Copy), QLatin1String(Case.Expected)) << Case.What;
    }
}

// A failing node does not stop the run. With no text of its own it receives the error text, with a
// fixed text it keeps that. A macro node with an empty result is dropped if it is a leaf, but
// stays when a child still writes something.
TEST_F(XMLRunTest, TheSelfPassKeepsFailuresInTheTextAndDropsEmptyAttributes) {
    // a common-parent search over two codes in a dictionary that is not loaded raises
    const auto Failing = [&](const char* ATag, const char* AFixedText) {
        // For this type AddNode puts the last argument into the node text, not into a macro; the
        // macro is set on the tree-match item below.
        TQClass_XML_Node* Node = AddNode(Root(), ATag, Transform_TreeMatch, AFixedText);
        TQClass_XML_TransformItem_TreeMatch* Match = Node->XML_TransformItem()->XML_TransformItem_TreeMatch();
        Match->SetMacroText(QStringLiteral("S,G"));
        Match->SetDicDescriptor(QStringLiteral("NOSUCHDICT"));
        // The item's default separator is a comma, so "S,G" stands for two codes, and each gets an
        // entry that maps it to itself.
        for (const QString& Code : {QStringLiteral("S"), QStringLiteral("G")})
            Match->RuntimeNodes()->AddTransformNode(Code, Code);
        return Node;
    };
    // This pointer is kept because the node's text and flag are read directly after the run.
    TQClass_XML_Node* Raising = Failing("raising", "");
    Failing("fixed", "kept");
    TQClass_XML_Node* Empty = AddNode(Root(), "empty", Transform_Macro, "");
    AddNode(*Empty, "child", Transform_Nothing, "c");
    AddNode(Root(), "gone", Transform_Macro, "");
    const auto AddAttribute = [](TQClass_XML_Node& ANode, const char* AName, const char* AContent,
                                 TTransformItemType AType, const char* AMacro) {
        ANode.SetAttributContent(QLatin1String(AName), QLatin1String(AContent));
        TQClass_XML_Attributes* Attributes = ANode.XML_Attributes();
        // The newest attribute is the last one only if the name is new to the node. Setting an
        // existing name changes that attribute in place, and this line would then configure a
        // different one.
        TQClass_XML_TransformItem* Item = Attributes->Attribute(Attributes->Count() - 1)->TransformItem();
        Item->SetTransformType(AType);
        // Both sub-items get the same text, so the type set above alone decides whether and how it
        // is used.
        Item->XML_TransformItem_Macro()->SetMacroText(QLatin1String(AMacro));
        Item->XML_TransformItem_Simple()->SetMacroText(QLatin1String(AMacro));
    };
    // The four attributes cover the outcomes: a macro result replaces the content "t" with "v", an
    // empty result keeps "t", an empty result over empty content drops the attribute, and a table
    // type leaves the content alone.
    AddAttribute(*Empty, "computed", "t", Transform_Macro, "v");
    AddAttribute(*Empty, "keeps", "t", Transform_Macro, "");
    AddAttribute(*Empty, "drops", "", Transform_Macro, "");
    AddAttribute(*Empty, "table", "t", Transform_Table, "v");

    Document->RunTransformation();
    // Only the start and the end of the text are checked, which leaves the wording of the error
    // between the brackets open.
    EXPECT_TRUE(Raising->NodeText().startsWith(QStringLiteral("invalid inputdata: ("))) << Raising->NodeText().toStdString();
    EXPECT_TRUE(Raising->NodeText().endsWith(QStringLiteral(") ")));
    EXPECT_FALSE(Raising->WasTransformed);
    // Skips the first two lines, the bh tag and the raising element, whose error text is not fixed
    // by this test.
    EXPECT_EQ(Body(*Document).section(QLatin1Char('\n'), 2),
              QStringLiteral("  <fixed>kept</fixed>\n"
                             "  <empty computed=\"v\" keeps=\"t\" table=\"t\">\n    <child>c</child>\n  </empty>\n"
                             "</bh>\n"));
}

TEST_F(XMLRunTest, TheRunWritesNumbersWithAPointAndRestoresTheSeparator) {
    AddTableNode(Root(), "top", "SAMPLES", TGeneratorType::gt_multiplyMyself);
    Root().XML_Nodes()->Node(0)->SetNodeText(QString());
    AddNode(*Root().XML_Nodes()->Node(0), "z", Transform_Macro, "$INVZBEG$");
    // The comma is set globally before the run, so a point in the output can only come from the
    // run switching the separator itself.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    Document->RunTransformation();
    // The closing tag is left out of the search, so digits after 1.5 would be accepted too.
    EXPECT_TRUE(Body(*Document).contains(QStringLiteral("<z>1.5"))) << Body(*Document).toStdString();
    EXPECT_FALSE(Body(*Document).contains(QLatin1Char(',')));
    EXPECT_EQ(FormatSettings.DecimalSeparator, QLatin1Char(','));

    // a run that fails after the passes gives the separator back too
    auto Second = CreateRoot<TQClass_XML_Document>();
    Second->SetLocObj(Fixture.NewObject());
    // The handler is called while the point is still in force. Throwing here leaves the run by
    // exception at its last stage, before the separator has been given back.
    Second->OnTransformationFinished = [](TQClass_XML_Document*) {
        EXPECT_EQ(FormatSettings.DecimalSeparator, QLatin1Char('.'));
        throw Exception(QStringLiteral("finished"));
    };
    // The exception must reach the caller; this also proves that the handler ran and its check on
    // the separator was made.
    EXPECT_THROW(Second->RunTransformation(), Exception);
    EXPECT_EQ(FormatSettings.DecimalSeparator, QLatin1Char(','));
}

TEST_F(XMLRunTest, TheSummaryReportNamesTheObjectAndEachError) {
    // Each error type has its own layout in the report: eet_Sep3Litho gives a line with the node
    // name and an indented message, eet_XMLTransform a heading and the message, eet_MemoryFail the
    // message alone. The names "Root" and "bh" do not appear.
    Document->AddExportError(TExportErrorType::eet_Sep3Litho, QStringLiteral("rock"), QStringLiteral("bad code"));
    Document->AddExportError(TExportErrorType::eet_XMLTransform, QStringLiteral("Root"), QStringLiteral("no xml"));
    Document->AddExportError(TExportErrorType::eet_MemoryFail, QStringLiteral("bh"), QStringLiteral("no memory"));
    const std::unique_ptr<TStringList> Report = Document->CreateSummaryErrorReport();
    QStringList Lines;
    // Copied into one list so that a single comparison covers the number of lines, their order and
    // their text.
    for (int i = 0; i < Report->Count(); ++i) Lines << Report->Strings(i);
    EXPECT_EQ(Lines, (QStringList{QStringLiteral("PRJ_ID=P00001"), QStringLiteral("LOCID=7"),
                                  QStringLiteral("The data for node rock could not be loaded."),
                                  QStringLiteral("  bad code"), QStringLiteral("Failed to transform xml: "),
                                  QStringLiteral("no xml"), QStringLiteral("no memory")}));

    // the root can never be taken out; a type above 255 is not registered
    EXPECT_FALSE(Root().DeleteFromParent());
    // Narrowed to one byte, 256 would become 0; the check that 0 is not in the set shows that the
    // value is refused and not wrapped.
    Document->RegisterNeededTableType(256);
    Document->RegisterNeededTableType(19);
    EXPECT_FALSE(Document->TabsetToLoad.Contains(quint8(0)));
    EXPECT_TRUE(Document->TabsetToLoad.Contains(quint8(19)));
    // Type 1 is in the set of a new document from the start and must survive the two calls above.
    EXPECT_TRUE(Document->TabsetToLoad.Contains(quint8(1)));
}
