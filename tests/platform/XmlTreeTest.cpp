// The XML element tree: what reading keeps and drops, writing it back, and the limits of reading.
#include "platform/XmlTree.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

TEST(XmlTreeTest, ReadsElementsAttributesInOrderAndTextAndWritesThemBack) {
    TXmlDocument doc;
    doc.LoadFromString(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><!-- c --><q:Root "
                                      "xmlns:q=\"urn:q\" z=\"1\" a=\"\" m=\"&lt;&#10;\">"
                                      "\n  <Child>t<![CDATA[<x>]]>e</Child><?pi data?>\n  <Empty/></q:Root>"));
    const TXmlNode* root = doc.DocumentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, QStringLiteral("q:Root"));
    QStringList names;
    for (const TXmlAttribute& a : root->Attributes()) names << a.Name;
    EXPECT_EQ(names, QStringList({"xmlns:q", "z", "a", "m"}));
    EXPECT_EQ(root->Attribute(QStringLiteral("m")), QStringLiteral("<\n"));
    EXPECT_FALSE(root->Attribute(QStringLiteral("a")).isNull());
    EXPECT_TRUE(root->Attribute(QStringLiteral("missing")).isNull());
    EXPECT_EQ(root->Text, QString());
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Child(0)->Text, QStringLiteral("t<x>e"));
    EXPECT_EQ(root->FindNode(QStringLiteral("EMPTY")), root->Child(1));
    EXPECT_EQ(root->FindNode(QStringLiteral("Empt")), nullptr);

    const QByteArray bytes = doc.SaveToBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    TXmlDocument again;
    again.LoadFromBytes(bytes);
    EXPECT_EQ(again.SaveToString(), doc.SaveToString());
    EXPECT_TRUE(doc.SaveToString().startsWith(QStringLiteral("<?xml version=\"1.0\"?>")));
}

TEST(XmlTreeTest, FailedReadsRaiseAndLeaveTheDocumentEmpty) {
    QString deep;
    for (int i = 0; i <= TXmlDocument::MaxXmlDepth; ++i) deep += QStringLiteral("<a>");
    for (const QString& text : {QStringLiteral("<a><b></a>"), QStringLiteral(""), deep}) {
        TXmlDocument doc;
        doc.LoadFromString(QStringLiteral("<ok/>"));
        EXPECT_THROW(doc.LoadFromString(text), Exception);
        EXPECT_EQ(doc.DocumentElement(), nullptr);
    }
}

} // namespace
