// The generic tree: filling, depth-first walks, searching, moving, loading XML and showing it in a tree view.
#include "core/TQClass_QuarvoTree.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/XmlTree.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"
#include "support/NodeViewSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

using Node = TQClass_QuarvoTreeNode;

// "A(A1(A11),A2),B(B1)": texts with the children in brackets.
QString Shape(const TQClass_QuarvoTreeNodes* List) {
    QStringList parts;
    for (int i = 0; i < List->Count(); ++i) {
        const Node* node = List->Node(i);
        parts << (node->HasChildren() ? node->Text() + QLatin1Char('(') + Shape(node->Items()) + QLatin1Char(')')
                                      : node->Text());
    }
    return parts.join(QLatin1Char(','));
}

// The SortIDs of a list, which must be 1, 2, ... after every change.
bool Numbered(const TQClass_QuarvoTreeNodes* List) {
    for (int i = 0; i < List->Count(); ++i)
        if (List->Node(i)->SortID != i + 1 || !Numbered(List->Node(i)->Items())) return false;
    return true;
}

QStringList Texts(const TLeafNodes& Nodes) {
    QStringList texts;
    for (Node* node : Nodes) texts << node->Text();
    return texts;
}

QStringList Texts(const TSubTreeNodes& Nodes) {
    QStringList texts;
    for (Node* node : Nodes) texts << node->Text();
    return texts;
}

} // namespace

class TQClass_QuarvoTreeTest : public QuarvoTest {
protected:
    // A(A1(A11),A2),B(B1)
    void SetUp() override {
        QuarvoTest::SetUp();
        A = T->AddNameNode(nullptr, QStringLiteral("A"), 3, nullptr);
        A1 = T->AddNameNode(A, QStringLiteral("A1"), 0, nullptr);
        A11 = T->AddNameNode(A1, QStringLiteral("A11"), 0, nullptr);
        A2 = T->AddNameNode(A, QStringLiteral("A2"), 0, nullptr);
        B = T->AddNameNode(nullptr, QStringLiteral("B"), 0, nullptr);
        B1 = T->AddNameNode(B, QStringLiteral("B1"), 0, nullptr);
    }

    Node* ByText(const char* Text) const {
        for (Node* top = T->RootNode(); top; top = top->GetNextSibling())
            if (Node* found = T->FindNode(top, 4, QString::fromLatin1(Text))) return found;
        return nullptr;
    }

    std::unique_ptr<TQClass_QuarvoTree> T = CreateRoot<TQClass_QuarvoTree>();
    Node* A = nullptr;
    Node* A1 = nullptr;
    Node* A11 = nullptr;
    Node* A2 = nullptr;
    Node* B = nullptr;
    Node* B1 = nullptr;
};

TEST_F(TQClass_QuarvoTreeTest, DepthFirstWalks) {
    EXPECT_EQ(Shape(T->Items()), QStringLiteral("A(A1(A11),A2),B(B1)"));
    EXPECT_TRUE(Numbered(T->Items()));
    EXPECT_EQ(T->RootNode(), A);
    EXPECT_EQ(A2->GetNext(), B); // crosses to the next top-level node
    EXPECT_EQ(A11->GetNext(), A2);
    EXPECT_EQ(B1->GetNext(), nullptr);
    EXPECT_EQ(B->GetPrev(), A2);
    EXPECT_EQ(A2->GetPrev(), A11);
    EXPECT_EQ(A1->GetPrev(), A);
    EXPECT_EQ(A->GetPrev(), nullptr);
    EXPECT_EQ(B1->GetIndex(), 5);

    TQClass_QuarvoTreeNodes* nodes = A->Items(); // any list of the tree counts the whole tree
    EXPECT_EQ(nodes->GetIndexNode(0), A);
    EXPECT_EQ(nodes->GetIndexNode(4), B);
    EXPECT_EQ(nodes->GetIndexNode(6), nullptr);
    EXPECT_EQ(nodes->GetIndexNode(-1), nullptr);

    EXPECT_EQ(A->Level(), 0);
    EXPECT_EQ(A11->Level(), 2);
    EXPECT_EQ(A->ChildLevels(), 2);
    EXPECT_EQ(A11->ChildLevels(), 0);
    EXPECT_EQ(A->TotalChildCount(), 3);
    EXPECT_EQ(A11->ParentNode(), A1);
    EXPECT_EQ(A->ParentNode(), nullptr);
    EXPECT_TRUE(A11->HasAsParent(A));
    EXPECT_FALSE(A->HasAsParent(A));
    EXPECT_EQ(A->GetLastChild(), A2);
    EXPECT_EQ(A->GetNextChild(A1), A2);
    EXPECT_EQ(A->GetPrevChild(nullptr), nullptr);

    EXPECT_EQ(Texts(T->LeafNodes()), QStringList({"A11", "A2", "B1"}));
    EXPECT_EQ(Texts(A->SubTreeNodes()), QStringList({"A1", "A11", "A2"}));
    EXPECT_TRUE(Texts(B1->SubTreeNodes()).isEmpty());
}

TEST_F(TQClass_QuarvoTreeTest, NamesDescriptorsAndRunTimeFields) {
    TObject data;
    Node* n = T->AddNameDescriptorNode(B, QStringLiteral("Clay"), QStringLiteral("CL"), 7, &data);
    EXPECT_EQ(n->Text(), QStringLiteral("Clay   [CL]"));
    EXPECT_EQ(n->GetUserClassName(), n->Text());
    EXPECT_EQ(n->GetImageIndex(), 7);
    EXPECT_EQ(n->Data(), &data);
    EXPECT_EQ(T->AddNameDescriptorNode(nullptr, QStringLiteral("Sand"), QString(), 0, nullptr)->Text(),
              QStringLiteral("Sand"));
    EXPECT_EQ(T->AddNameDescriptorNode(nullptr, quint16(1084), QStringLiteral("x"), 0, nullptr)->Text(),
              QStringLiteral("New   [x]"));

    Node* ext = T->AddNameDescriptorNodeExt(nullptr, QStringLiteral("E"), QString(), 0, nullptr, A);
    ASSERT_NE(ext->ExtData(), nullptr);
    EXPECT_NE(ext->ExtData(), A);
    EXPECT_EQ(ext->ExtData()->ParentQuarvo, nullptr);
    EXPECT_EQ(static_cast<Node*>(ext->ExtData())->TotalChildCount(), 3);

    // Only texts and structure travel; a copy appends the attribute lines.
    A1->AttributesNeeded();
    A1->Attributes()->Add(QStringLiteral("k=v"));
    auto copy = T->CreateRootClassCopy();
    const Node* a1 = static_cast<TQClass_QuarvoTree*>(copy.get())->RootNode()->GetFirstChild();
    ASSERT_NE(a1->Attributes(), nullptr);
    EXPECT_EQ(a1->Attributes()->ToQStringList(), QStringList({"k=v"}));
    EXPECT_EQ(static_cast<TQClass_QuarvoTree*>(copy.get())->RootNode()->GetImageIndex(), 0);
    EXPECT_EQ(Texts(static_cast<TQClass_QuarvoTree*>(copy.get())->LeafNodes()).size(), 7);
}

TEST_F(TQClass_QuarvoTreeTest, FindNodeNeedsTheTextBit) {
    EXPECT_EQ(T->FindNode(A, 0, QStringLiteral("A1")), nullptr);
    EXPECT_EQ(T->FindNode(A, 4, QStringLiteral("a11")), A11);
    EXPECT_EQ(T->FindNode(A, 4, QStringLiteral("a")), A); // the start node first
    EXPECT_EQ(T->FindNode(A, 5, QStringLiteral("A11")), nullptr); // only direct children
    EXPECT_EQ(T->FindNode(A, 5, QStringLiteral("A2")), A2);
    EXPECT_EQ(T->FindNode(A, 4, QStringLiteral("B1")), nullptr); // only the start node's subtree
    EXPECT_EQ(T->FindNode(nullptr, 4, QStringLiteral("A")), nullptr);
    EXPECT_EQ(T->CheckFindNode(A, 4, QStringLiteral("A2")), A2);
    try {
        T->CheckFindNode(A, 4, QStringLiteral("zz"));
        FAIL() << "no exception";
    } catch (const EQuarvoError&) {
        FAIL() << "the plain exception is expected";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Node \"zz\" not found."));
    }
}

TEST_F(TQClass_QuarvoTreeTest, MoveToByMode) {
    using enum TQuarvoNodeAttachMode;
    struct Case {
        const char* Source;
        const char* Destination;
        TQuarvoNodeAttachMode Mode;
        const char* Expected;
    } cases[] = {
        {"B1", "A2", qnaInsert, "A(A1(A11),B1,A2),B"},   // from another list: before it
        {"A2", "A1", qnaInsert, "A(A2,A1(A11)),B(B1)"},  // backwards in its own list: before it
        {"A1", "A2", qnaInsert, "A(A2,A1(A11)),B(B1)"},  // forwards in its own list: after it
        {"B1", "A1", qnaAddChildFirst, "A(A1(B1,A11),A2),B"},
        {"B1", "A1", qnaAddChild, "A(A1(A11,B1),A2),B"},
        {"B1", "A1", qnaAdd, "A(A1(A11),A2,B1),B"},
        {"B1", "A2", qnaAddFirst, "A(B1,A1(A11),A2),B"},
        {"B1", nullptr, qnaInsert, "B1,A(A1(A11),A2),B"},
        {"A11", nullptr, qnaAddChild, "A(A1,A2),B(B1),A11"},
        {"A", "A11", qnaAddChild, "A(A1(A11),A2),B(B1)"},  // not below itself
        {"A", "A", qnaAddChild, "A(A1(A11),A2),B(B1)"},
        {"A1", "A1", qnaInsert, "A(A1(A11),A2),B(B1)"},
    };
    for (const Case& c : cases) {
        T = CreateRoot<TQClass_QuarvoTree>();
        SetUp();
        Node* destination = c.Destination ? ByText(c.Destination) : nullptr;
        ByText(c.Source)->MoveTo(destination, c.Mode);
        const QString where = QString::fromLatin1(c.Source) + " to " + QString::fromLatin1(c.Destination ? c.Destination : "none");
        EXPECT_EQ(Shape(T->Items()), QString::fromLatin1(c.Expected)) << where;
        EXPECT_TRUE(Numbered(T->Items())) << where;
    }

    T = CreateRoot<TQClass_QuarvoTree>();
    SetUp();
    EXPECT_EQ(T->Items()->AddNodeMode(A1, QStringLiteral("N"), qnaInsert)->ParentNode(), A);
    EXPECT_EQ(Shape(T->Items()), QStringLiteral("A(N,A1(A11),A2),B(B1)"));
    A1->Delete();
    EXPECT_EQ(Shape(T->Items()), QStringLiteral("A(N,A2),B(B1)"));
    EXPECT_TRUE(Numbered(T->Items()));
}

TEST_F(TQClass_QuarvoTreeTest, LoadXMLKeepsTextAndAttributes) {
    TXmlDocument document;
    document.LoadFromString(QStringLiteral("<r a=\"1\" b=\"2\"><b>x</b><c/><d>y<e/></d></r>"));
    T->LoadXML(document);
    EXPECT_EQ(Shape(T->Items()), QStringLiteral("r(b,c,d(e))"));
    const Node* r = T->RootNode();
    EXPECT_EQ(r->Attributes()->ToQStringList(), QStringList({"a=1", "b=2"}));
    EXPECT_EQ(r->GetFirstChild()->Attributes()->ToQStringList(), QStringList({"Text=x"}));
    EXPECT_EQ(r->GetFirstChild()->GetNextSibling()->Attributes(), nullptr);
    EXPECT_EQ(r->GetLastChild()->Attributes(), nullptr); // mixed content is no text element

    QBuffer buffer;
    buffer.setData(QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><k v=\"\xE4\"/>"));
    buffer.open(QIODevice::ReadOnly);
    T->LoadXMLStream(buffer);
    EXPECT_EQ(T->RootNode()->Attributes()->ToQStringList(), QStringList({QStringLiteral("v=ä")}));
}

TEST_F(TQClass_QuarvoTreeTest, LoadXMLFileAddsTheFileLine) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    try {
        T->LoadXMLFile(missing);
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().Count(), 2);
        EXPECT_EQ(E.Errors()[1], QStringLiteral("Unable to open file ") + missing + QLatin1Char('.'));
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    EXPECT_EQ(Shape(T->Items()), QStringLiteral("A(A1(A11),A2),B(B1)")); // nothing replaced

    // Found without regard to case; a malformed document keeps the reader's message first.
    QFile bad(dir.filePath(QStringLiteral("BAD.XML")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<a><b></a>");
    bad.close();
    try {
        T->LoadXMLFile(dir.filePath(QStringLiteral("bad.xml")));
        FAIL() << "no exception";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().Count(), 2);
        EXPECT_FALSE(E.Errors()[0].isEmpty());
        EXPECT_TRUE(E.Errors()[1].startsWith(QStringLiteral("Unable to open file ")));
    }
}

TEST_F(TQClass_QuarvoTreeTest, ItemsToTreeViewShowsEveryNode) {
    TObject data;
    A2->SetData(&data);
    TQuarvoTreeView view;
    test::AddNode(&view, QStringLiteral("old"));
    T->ItemsToTreeView(view.TreeViewHandler(), true);
    EXPECT_EQ(view.TopLevelCount(), 2);
    auto* a = static_cast<TQuarvoTreeNode*>(A->TreeViewUI_TreeNode());
    EXPECT_EQ(a->Texts(0), QStringLiteral("A"));
    EXPECT_EQ(ItemImageIndex(a), 3);
    EXPECT_EQ(a->Items(0)->Items(0)->Texts(0), QStringLiteral("A11"));
    EXPECT_EQ(ItemData(a), A);
    EXPECT_EQ(T->TreeViewUI_Handler(), view.TreeViewHandler());

    T->ItemsToTreeView(view.TreeViewHandler(), false);
    EXPECT_EQ(ItemData(static_cast<TQuarvoTreeNode*>(A2->TreeViewUI_TreeNode())), &data);
    EXPECT_EQ(ItemData(static_cast<TQuarvoTreeNode*>(A->TreeViewUI_TreeNode())), nullptr);
}
