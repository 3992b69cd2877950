// The XML export templates as stored objects: the template file and the template configuration byte for byte, the
// older one-byte configuration, and the writing of a node tree as XML (checked by xmllint as independent reader).
#include "exchange/publications/TQClass_XML_Document.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/ClassStreamDump.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TTransformItemType;

class XMLTemplateTest : public QuarvoTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // temporary directory.
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
    }

    // The files live in the directory of this fixture object, so tests can use the same names
    // without meeting each other's files; the directory is removed with the fixture.
    QString Path(const QString& AName) const { return FTemp.filePath(AName); }

    // A file that cannot be opened gives empty bytes, the same as an empty file.
    static QByteArray FileBytes(const QString& AFileName) {
        QFile File(AFileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    // Must return void because ASSERT_TRUE returns from the function it stands in; on a failure
    // only this helper ends and the caller goes on. The file is closed when File goes out of
    // scope, so the bytes are on disk before a caller loads them.
    static void WriteBytes(const QString& AFileName, const QByteArray& ABytes) {
        QFile File(AFileName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(ABytes);
    }

    // A template with a node of every item kind (each kind's settings set), attributes and sub-nodes.
    static std::unique_ptr<TQClass_XML_Document> FullTemplate() {
        // The texts set from here on differ from an empty template, so a value lost in a round
        // trip shows up in the byte comparison.
        auto Document = CreateRoot<TQClass_XML_Document>();
        Document->SetDisplayName(QStringLiteral("Bohrprofil"));
        Document->SetOTDescriptor(QStringLiteral("QVBORE"));
        Document->SetDescription(QStringLiteral("Boreholes as XML"));
        Document->SetPostProcXSLT(QStringLiteral("$%QUARVOROOT$/xslt/bore.xsl"));
        Document->KeyListConfig()->SetDBFileName(QStringLiteral("keys.sqlite"));
        Document->KeyListConfig()->SetKeyTableName(QStringLiteral("KEYS"));
        TQClass_XML_Node* Root = Document->RootNode();
        Root->SetTagName(QStringLiteral("gml:FeatureCollection"));
        Root->SetAttributContent(QStringLiteral("xmlns:gml"), QStringLiteral("http://www.opengis.net/gml"));
        // One node per entry of TransformItemTypes, in the order of that table, so a new type is
        // covered without a change here. The load test picks a node by its index and depends on
        // this order.
        for (const TTransformItemTypeInfo& Info : TransformItemTypes) {
            TQClass_XML_Node* Node = Root->XML_Nodes()->AddNode(QStringLiteral("n%1").arg(int(Info.Type)));
            TQClass_XML_TransformItem* Item = Node->XML_TransformItem();
            Item->SetTransformType(Info.Type);
            // Every item gets settings in all its sub-items, not just in the one its type uses.
            // The round trip therefore also covers settings that are inactive for the chosen type.
            Item->XML_TransformItem_Simple()->SetMacroText(QStringLiteral("$LOCTYPE$"));
            Item->XML_TransformItem_Simple()->InternalTransformNodes()->AddTransformNode(QStringLiteral("B"),
                                                                                      QStringLiteral("Bohrung"));
            Item->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("S3SCHICHT"));
            Item->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->AddCondition(
                QStringLiteral("S%"), QStringLiteral("sand"));
            Item->XML_TransformItem_Macro()->SetMacroCondition(QStringLiteral("1=1"));
            Item->XML_TransformItem_Coord()->SetZCoordOption(TZCOORDOption::zco_use2D);
            Item->XML_TransformItem_ColorSEP3()->SetTarget(TSEP3ColorTarget::s3ct_Mixture);
            Item->XML_TransformItem_GeneseSEP3()->SetKeyListDescriptor(QStringLiteral("GEN"));
            Item->XML_TransformItem_WKTCoords()->SetMacroText(QStringLiteral("$GEOMETRY$"));
            Item->XML_TransformItem_TreeMatch()->SetSeparator(QStringLiteral(";"));
            // The caption of the type becomes the attribute's content, which lets the load test
            // recognise a node by a readable text.
            Node->SetAttributContent(QStringLiteral("kind"), GetText(Info.Caption));
            // The attribute set just above is the node's first, hence index 0; its own
            // transformation is stored along with it.
            Node->XML_Attributes()->Attribute(0)->TransformItem()->SetTransformType(Transform_Macro);
        }
        return Document;
    }

    QTemporaryDir FTemp;
};

// xmllint's verdict on a file; empty when it accepts it.
QString XmlLintErrors(const QString& AFileName) {
    const QString XmlLint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing tool is reported as an error text, so the tests that compare with an empty string
    // fail and do not pass unchecked.
    if (XmlLint.isEmpty()) return QStringLiteral("xmllint (libxml2-utils) is needed to read the file independently");
    QProcess Lint;
    Lint.start(XmlLint, {QStringLiteral("--noout"), AFileName});
    // Waits up to 30 seconds; the result is also false when the process could not be started.
    if (!Lint.waitForFinished(30000)) return QStringLiteral("xmllint did not finish");
    // The exit code decides; the error output is read only to explain a rejection.
    return Lint.exitCode() == 0 ? QString() : QString::fromUtf8(Lint.readAllStandardError());
}

// The head of a stored node: the marker 1, the ident, the class number in two bytes and the item
// count in four, eight bytes in all. ACount counts direct items only, and the caller must append
// exactly that many records after it.
OlderBytes NodeBytes(quint8 AIdent, quint16 AClass, qint32 ACount) {
    OlderBytes Bytes;
    Bytes.U8(1).U8(AIdent).U16(AClass).I32(ACount);
    return Bytes;
}

// A text property in the older form: code 2, the ident and the text in one-byte characters. It
// counts as one item of the node before it.
OlderBytes OneByteString(quint8 AIdent, const QByteArray& AText) {
    OlderBytes Bytes;
    Bytes.U8(2).U8(AIdent).Ansi(AText);
    return Bytes;
}

} // namespace

// Checks the defaults in memory first, then how they are stored, and last that a sparse stream is
// filled up with the same defaults.
TEST_F(XMLTemplateTest, ANewTemplateHasItsDefaultsAndEveryItemItsNineSubItems) {
    auto Document = CreateRoot<TQClass_XML_Document>();
    EXPECT_EQ(Document->DefaultFileExtension(), QStringLiteral("xml"));
    EXPECT_TRUE(Document->WriteBOM());
    EXPECT_EQ(Document->RootNode()->TagName(), QStringLiteral("untitled"));
    EXPECT_EQ(Document->RootNode()->XML_TransformItem()->TransformType(), Transform_Nothing);
    EXPECT_TRUE(Document->TabsetToLoad.Contains(1));
    const TQClass_XML_TransformItem* Item = Document->RootNode()->XML_TransformItem();
    EXPECT_TRUE(Item->UseForExport());
    EXPECT_EQ(Item->XML_TransformItem_Table()->GeneratorType(), TGeneratorType::gt_multiplySubnodes);
    EXPECT_EQ(Item->XML_TransformItem_TreeMatch()->Separator(), QStringLiteral(","));
    EXPECT_EQ(Item->GetUserClassName(), QStringLiteral("Transformation: none"));

    // the stored order: the key-list configuration before the root node; every item with its nine sub-items
    QString Error;
    const QString File = Path(QStringLiteral("new.qtx"));
    Document->SaveQuarvoClassToFile(File);
    const QStringList Dump = ClassStreamDump(File, Error, QStringLiteral("--header"));
    ASSERT_FALSE(Dump.isEmpty()) << Error;
    // Only the first four lines are compared exactly: the header, the document node, and the
    // key-list node with its first property, which shows that the key list comes before the root
    // node.
    EXPECT_EQ(Dump.mid(0, 4), QStringList({
                                  QStringLiteral("header old-id=0 id=\"Quarvo20-QuarvoXMLDocumentTemplate\" version=1.1"),
                                  QStringLiteral("node ident=0 class=677 items=8"),
                                  QStringLiteral("  node ident=5 class=1025 items=5"),
                                  QStringLiteral("    prop ident=1 code=2 value=\"\""),
                              }));
    EXPECT_EQ(Dump.filter(QStringLiteral("  node ident=1 class=675 ")).size(), 1);
    // The eleven items of the one transform item are its nine sub-item nodes, looked up below, and
    // two further entries.
    EXPECT_EQ(Dump.filter(QStringLiteral(" class=672 items=11")).size(), 1);
    // The blank after each number is part of the search, so that a longer class number starting
    // with the same digits is not counted.
    for (const char* SubItem : {"class=651 ", "class=654 ", "class=678 ", "class=655 ", "class=1029 ", "class=658 ",
                                "class=1123 ", "class=1124 ", "class=1125 "})
        EXPECT_EQ(Dump.filter(QLatin1String(SubItem)).size(), 1) << SubItem;

    // a stream without the sub-items gets them back with their defaults
    auto Bare = CreateRoot<TQClass_XML_TransformItem>();
    TQuarvoStream Stream;
    // A single item node that announces one entry and carries only the transformation type: code
    // 3, ident 1 and the type as one byte. None of the sub-items are in the stream.
    OlderBytes Lean = NodeBytes(0, 672, 1);
    Lean.U8(3).U8(1).U8(quint8(Transform_Coord));
    Stream.write(Lean.Bytes());
    // After the write the position is behind the last byte; without going back to 0 the load would
    // find nothing to read.
    Stream.SetPosition(0);
    Bare->LoadQuarvoClassFromStream(Stream);
    EXPECT_EQ(Bare->TransformType(), Transform_Coord);
    // Fatal, because the next line reads through this pointer.
    ASSERT_NE(Bare->XML_TransformItem_Coord(), nullptr);
    // FullTemplate sets the other option on purpose, so this default and a stored value can be
    // told apart.
    EXPECT_EQ(Bare->XML_TransformItem_Coord()->ZCoordOption(), TZCOORDOption::zco_Use3D);
    EXPECT_EQ(Bare->XML_TransformItem_TreeMatch()->Separator(), QStringLiteral(","));
    EXPECT_EQ(Bare->GetImageIndex(), 350);

    TTQ_ValidInfo Valid;
    Document->RootNode()->SetTagName(QString());
    // The validity check answers by its result and puts the reason into Valid, whose text is
    // compared in full.
    EXPECT_FALSE(Document->RootNode()->ClassIsValid(Document->RootNode(), Valid));
    EXPECT_EQ(Valid.ErrorMessage, QStringLiteral("This XML node has no tag name. Pleas enter a tag name."));
}

// Written, loaded, written again and loaded again: equal files show that neither reading nor
// writing changes anything, and the comparison with the first document shows that nothing was
// missing from the first file already.
TEST_F(XMLTemplateTest, ATemplateFileLoadsTwiceToTheSameBytesAndIsImportedUnderItsFileName) {
    const auto Document = FullTemplate();
    const QString File = Path(QStringLiteral("Schichtenverzeichnis.qtx"));
    Document->SaveQuarvoClassToFile(File);
    // The bytes are kept as the reference for the second file and as raw material for the damaged
    // files below.
    const QByteArray Written = FileBytes(File);

    auto First = CreateRoot<TQClass_XML_Document>();
    First->LoadQuarvoClassFromFile(File, true);
    const QString Again = Path(QStringLiteral("again.qtx"));
    First->SaveQuarvoClassToFile(Again);
    auto Second = CreateRoot<TQClass_XML_Document>();
    Second->LoadQuarvoClassFromFile(Again, true);
    EXPECT_EQ(FileBytes(Again), Written);
    EXPECT_EQ(StoredBytes(*Second), StoredBytes(*Document));
    EXPECT_TRUE(Second->Compare_ClassIdenticalWith(Document.get()));
    // Index 9 is the tenth entry of TransformItemTypes, from which FullTemplate made the nodes;
    // reordering that table moves the coordinate node.
    const TQClass_XML_Node* Coord = Second->RootNode()->XML_Nodes()->Node(9);
    EXPECT_EQ(Coord->XML_TransformItem()->TransformType(), Transform_Coord);
    // The option differs from the default of a new item, so it must have come from the file.
    EXPECT_EQ(Coord->XML_TransformItem()->XML_TransformItem_Coord()->ZCoordOption(), TZCOORDOption::zco_use2D);
    EXPECT_EQ(Coord->XML_Attributes()->Attribute(0)->Content(), QStringLiteral("Transform coordinates"));

    const auto Imported = TQClass_XML_Documents::ImportTemplateFile(File);
    // The import takes the file's base name in place of the stored display name, which is
    // "Bohrprofil".
    EXPECT_EQ(Imported->DisplayName(), QStringLiteral("Schichtenverzeichnis"));

    // another kind of file and a newer version are refused, and the template keeps what it held
    QByteArray Newer = Written;
    // The id text starts at byte 4 and "Quarvo20-QuarvoXMLDocumentTemplate" has 34 characters, so
    // byte 38 is the first one after it, the major version.
    Newer[4 + 34] = 2; // version 2.1
    QByteArray Other = Written;
    // Byte 4 is the first letter of the id; changing it makes the file look like a different kind
    // of object while the rest stays valid.
    Other[4] = 'X';
    const struct {
        const char* What;
        QByteArray Bytes;
        const char* Expected;
    } Cases[] = {
        {"newer", Newer, "higher than 1.1"},
        {"other kind", Other, "The object type is not Quarvo20-QuarvoXMLDocumentTemplate."},
    };
    // First still holds the full template from the loads above. Every refused file must leave it
    // exactly so, which is why its stored bytes are compared after each case.
    for (const auto& Case : Cases) {
        WriteBytes(Path(QStringLiteral("bad.qtx")), Case.Bytes);
        const QString Text = ErrorText([&] { First->LoadQuarvoClassFromFile(Path(QStringLiteral("bad.qtx")), true); });
        // The case name and the actual message are printed on a failure, since all cases share
        // this line.
        EXPECT_TRUE(Text.contains(QLatin1String(Case.Expected))) << Case.What << ": " << Text.toStdString();
        EXPECT_EQ(StoredBytes(*First), StoredBytes(*Document)) << Case.What;
    }
}

TEST_F(XMLTemplateTest, AConfigurationWithTwoTemplatesReadsBackEqual) {
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    TQClass_XML_Documents* Documents = Config->XML_Documents();
    // The first template holds only defaults and a name, the second one uses every item kind, so
    // the collection is tested with both extremes.
    Documents->AddClassToCollection<TQClass_XML_Document>()->SetDisplayName(QStringLiteral("Leer"));
    // The temporary template is destroyed at the end of this statement; the collection must hold
    // its own copy and not the pointer.
    Documents->AddClassCopyToCollection(FullTemplate().get());
    const QString File = Path(QStringLiteral("XMLTemplates.qxc"));
    Config->SaveQuarvoClassToFile(File);

    QString Error;
    // The header is checked apart from the round trip, because reading and writing a wrong id or
    // version alike would go unnoticed there.
    const QStringList Dump = ClassStreamDump(File, Error, QStringLiteral("--header"));
    ASSERT_FALSE(Dump.isEmpty()) << Error;
    EXPECT_EQ(Dump.value(0),
              QStringLiteral("header old-id=0 id=\"Quarvo20-QuarvoXMLTemplateConfiguration\" version=3.3"));
    auto Loaded = CreateRoot<TQClass_XML_TemplateConfig>();
    Loaded->LoadQuarvoClassFromFile(File, true);
    EXPECT_TRUE(Loaded->Compare_ClassIdenticalWith(Config.get()));
    EXPECT_EQ(StoredBytes(*Loaded), StoredBytes(*Config));
    // Fatal, because the next line takes the document at index 1.
    ASSERT_EQ(Loaded->XML_Documents()->Count(), 2);
    // Looks up by display name and must give the very document in the collection, not an equal
    // one: the same pointer is expected.
    EXPECT_EQ(Loaded->XML_Documents()->FindDocument(QStringLiteral("Bohrprofil")), Loaded->XML_Documents()->Document(1));
}

TEST_F(XMLTemplateTest, AnOlderConfigurationReadsItsOneByteTextsAndTheStringModeComesBack) {
    // Built by hand as nested nodes: the configuration 657 holds one collection 656, which holds
    // one document 677 with two texts. The counts 1, 1 and 2 must match what follows, or the
    // reader would take the wrong number of records.
    OlderBytes Older;
    Older.Raw(ClassFileHeader("Quarvo20-QuarvoXMLTemplateConfiguration", 1, 0))
        .Raw(NodeBytes(0, 657, 1))
        .Raw(NodeBytes(1, 656, 1))
        .Raw(NodeBytes(0, 677, 2))
        .Raw(OneByteString(2, "Bohrprofil"))
        .Raw(OneByteString(4, "Schichtenverzeichnis"));
    const QString File = Path(QStringLiteral("XMLTemplates.qxc"));
    WriteBytes(File, Older);
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    Config->LoadQuarvoClassFromFile(File, true);
    // The string mode is a global that later loads and saves also use; it has to be 3 again after
    // one-byte texts were read.
    EXPECT_EQ(StreamStringMode, 3);
    ASSERT_EQ(Config->XML_Documents()->Count(), 1);
    const TQClass_XML_Document* Document = Config->XML_Documents()->Document(0);
    // Ident 2 is read as the display name and ident 4 as the description.
    EXPECT_EQ(Document->DisplayName(), QStringLiteral("Bohrprofil"));
    EXPECT_EQ(Document->Description(), QStringLiteral("Schichtenverzeichnis"));
    EXPECT_EQ(Document->RootNode()->TagName(), QStringLiteral("untitled")) << "a missing root node is made";

    // Taken from the configuration just loaded, as the state that the failing load must not touch.
    const QByteArray Before = StoredBytes(*Config);
    // Cutting five bytes ends the file inside the last text, after the header and all nodes were
    // already read correctly. The failure thus comes late in the load.
    WriteBytes(File, Older.Bytes().left(Older.Bytes().size() - 5));
    EXPECT_FALSE(ErrorText([&] { Config->LoadQuarvoClassFromFile(File, true); }).isEmpty());
    // The mode must also come back when the load is left by an exception, otherwise the next
    // stream would be read with the wrong kind of text.
    EXPECT_EQ(StreamStringMode, 3);
    EXPECT_EQ(StoredBytes(*Config), Before);
}

TEST_F(XMLTemplateTest, NodeTreesWriteByTheMappingRules) {
    // Every document starts with this line, even one without a root element, so it is put before
    // each expected text.
    const QString Declaration = QStringLiteral("<?xml version=\"1.0\"?>\n");
    const struct {
        const char* What;
        // Receives the root node of a fresh document, whose tag is "untitled" unless the case sets
        // another.
        std::function<void(TQClass_XML_Node&)> Build;
        const char* Expected; // the document after its declaration
    } Cases[] = {
        {"a root that writes nothing gives no document element", [](TQClass_XML_Node&) {}, ""},
        {"an empty leaf is left out",
         [](TQClass_XML_Node& R) {
             // The text makes the root itself worth writing, so the only thing missing from the
             // output is the empty sub-node.
             R.SetNodeText(QStringLiteral("x"));
             R.XML_Nodes()->AddNode(QStringLiteral("empty"));
         },
         "<untitled>x</untitled>\n"},
        {"an attribute-only element is written empty",
         [](TQClass_XML_Node& R) {
             R.SetTagName(QStringLiteral("gml:pos"));
             R.SetAttributContent(QStringLiteral("srsName"), QStringLiteral("EPSG:25832"));
             // An attribute with empty content is still written as empty=""; only the run of a
             // transformation drops such attributes.
             R.SetAttributContent(QStringLiteral("empty"), QString());
         },
         "<gml:pos srsName=\"EPSG:25832\" empty=\"\"/>\n"},
        {"sub-nodes that write nothing still make an element",
         [](TQClass_XML_Node& R) { R.XML_Nodes()->AddNode(QStringLiteral("a")); }, "<untitled/>\n"},
        {"attributes and children keep their order, the attribute name is case-sensitive",
         [](TQClass_XML_Node& R) {
             R.SetTagName(QStringLiteral("bore"));
             R.SetAttributContent(QStringLiteral("z"), QStringLiteral("1"));
             R.SetAttributContent(QStringLiteral("a"), QStringLiteral("2"));
             R.SetAttributContent(QStringLiteral("Z"), QStringLiteral("3"));
             // The second "z" replaces the value 1 by 4 and keeps the first place, while "Z"
             // counts as a different name and stays third.
             R.SetAttributContent(QStringLiteral("z"), QStringLiteral("4"));
             // The characters < and & in the texts must come out escaped; the names second and
             // first show that the order is that of adding and not alphabetical.
             R.XML_Nodes()->AddNode(QStringLiteral("second"))->SetNodeText(QStringLiteral("2<3"));
             R.XML_Nodes()->AddNode(QStringLiteral("first"))->SetNodeText(QStringLiteral("1 & 1"));
         },
         "<bore z=\"4\" a=\"2\" Z=\"3\">\n  <second>2&lt;3</second>\n  <first>1 &amp; 1</first>\n</bore>\n"},
    };
    for (const auto& Case : Cases) {
        auto Document = CreateRoot<TQClass_XML_Document>();
        Case.Build(*Document->RootNode());
        EXPECT_EQ(Document->SaveToXMLString(), Declaration + QLatin1String(Case.Expected)) << Case.What;
        // Without a root element the output is not well-formed XML, so xmllint would reject what
        // is expected here.
        if (QByteArray(Case.Expected).isEmpty()) continue;
        const QString File = Path(QStringLiteral("mapped.xml"));
        Document->SaveToXMLFile(File);
        EXPECT_EQ(XmlLintErrors(File), QString()) << Case.What;
    }

    // a name that XML cannot carry raises, naming it, and no file is written
    for (const char* Bad : {"my node", "1st", "a:b:c", ":a"}) {
        auto Document = CreateRoot<TQClass_XML_Document>();
        Document->RootNode()->SetTagName(QLatin1String(Bad));
        // A root without text, attributes or sub-nodes writes nothing, so the text makes sure that
        // the bad name is really used.
        Document->RootNode()->SetNodeText(QStringLiteral("x"));
        // Named by the length of the bad name, 7, 3, 5 and 2, which gives each case its own file
        // and keeps blanks and colons out of the path.
        const QString File = Path(QStringLiteral("bad-%1.xml").arg(QLatin1String(Bad).size()));
        const QString Text = ErrorText([&] { Document->SaveToXMLFile(File); });
        EXPECT_TRUE(Text.contains(QLatin1String(Bad))) << Bad << ": " << Text.toStdString();
        // The name has to be refused before the file is created; a started and abandoned file
        // would fail here.
        EXPECT_FALSE(QFile::exists(File)) << Bad;
    }
    auto Document = CreateRoot<TQClass_XML_Document>();
    // Attribute names follow the same rule; the attribute alone is enough to make the root write
    // an element.
    Document->RootNode()->SetAttributContent(QStringLiteral("bad name"), QStringLiteral("1"));
    EXPECT_TRUE(ErrorText([&] { Document->SaveToXMLString(); }).contains(QStringLiteral("bad name")));
}

TEST_F(XMLTemplateTest, NodesRelateToTheRecordsOfTheirTableNode) {
    auto Document = CreateRoot<TQClass_XML_Document>();
    TQClass_XML_Node* Layers = Document->RootNode()->XML_Nodes()->AddNode(QStringLiteral("layers"));
    // The generator is left at its default, gt_multiplySubnodes, on which the next expectations
    // rest.
    Layers->XML_TransformItem()->SetTransformType(Transform_Table);
    TQClass_XML_Node* Layer = Layers->XML_Nodes()->AddNode(QStringLiteral("layer"));
    TQClass_XML_Node* Depth = Layer->XML_Nodes()->AddNode(QStringLiteral("depth"));
    EXPECT_EQ(Layers->RelationType(), TRelationType::OneToOne);
    EXPECT_EQ(Layer->RelationType(), TRelationType::OneToMany) << "its table node repeats its sub-nodes";
    EXPECT_EQ(Depth->RelationType(), TRelationType::OneToOne) << "only the nearest enclosing node counts";
    EXPECT_EQ(Layer->GetImageIndex(), 428);
    // Only the setting changes, not the tree: the repetition moves from the sub-node to the table
    // node, so the relation must be worked out from the current settings at each call.
    Layers->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(TGeneratorType::gt_multiplyMyself);
    EXPECT_EQ(Layers->RelationType(), TRelationType::OneToMany);
    EXPECT_EQ(Layer->RelationType(), TRelationType::OneToOne);
    // A node two levels below the document reaches the same object as the document does.
    EXPECT_EQ(Layer->LocObj(), Document->LocObj());

    // the name shown for a fixed text, and the node binds its transformation when it is made
    Depth->SetNodeText(QStringLiteral("1.5"));
    EXPECT_EQ(Depth->GetUserClassName(), QStringLiteral("depth (1.5)"));
    EXPECT_EQ(Depth->GetImageIndex(), 274);
    // Copy owns the copied tree and has to live as long as CopiedLayers is used.
    auto Copy = Document->CreateRootClassCopy();
    auto* CopiedLayers = static_cast<TQClass_XML_Document*>(Copy.get())->RootNode()->XML_Nodes()->Node(0);
    // The copied node is bound while it is made, with the type it was copied with.
    EXPECT_EQ(CopiedLayers->BoundTransformType(), Transform_Table);
    CopiedLayers->XML_TransformItem()->SetTransformType(Transform_Nothing);
    // A later change of the type leaves the binding alone. Code that builds a template by hand
    // must therefore set the type first and bind the node afterwards, as AddNode does with
    // AfterInitProperties.
    EXPECT_EQ(CopiedLayers->BoundTransformType(), Transform_Table);
}
