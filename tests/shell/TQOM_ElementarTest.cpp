/*
 * Drives tree nodes through expansion, refresh, command lists, double clicks and database lookups,
 * and compares the node objects with what the tree view shows for them. Two small node classes
 * supply the content: one fills itself with children on expansion, by count or through a function
 * from the test, the other is a leaf with settable caption, image and button. The first fixture
 * puts the filling node at the top of the tree; the expansion tests set its fields first, because
 * children are made only when it expands or refreshes. A second fixture adds a database object and
 * a node over it for rights, plug-ins and lookups. Program-wide values such as the restrictions
 * and the automation error code are put back by the tests that set them.
 */
#include "shell/TQOM_Elementar.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UserRights.h"
#include "config/TQClass_UsersAndGroups.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/TreeNodeTestSupport.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QFile>
#include <QScopeGuard>
#include <QPixmap>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A node whose children and expansion answers the test sets.
class TTestNode : public TQOM_Elementar {
    QUARVO_CLASS(TTestNode, TQOM_Elementar)
public:
    bool TreeViewUI_CanAddChildsOnExpand() const override { return CanAdd; }
    void TreeViewUI_AddChildsOnExpand() override {
        // Counted before anything can throw, so a fill that fails counts as well.
        ++Fills;
        if (Fill) {
            Fill(*this);
            return;
        }
        for (int i = 0; i < Children; ++i) {
            // Two steps per child: the collection takes the object first, then the object gets its
            // tree node. A child can therefore exist in the collection without being shown.
            TreeViewUI_AddChildNode(AddClassToCollection<TQOM_Elementar>(), nullptr);
            // Thrown after the first child has both its place in the collection and its tree node,
            // so Children = 2 leaves exactly one complete child behind.
            if (FailAfterFirst) throw EQuarvoError::CreateStr(QStringLiteral("no more children"));
        }
    }
    // False refuses the expansion before TreeViewUI_AddChildsOnExpand is reached, so Fills stays
    // 0.
    bool CanAdd = true;
    int Children = 0;
    bool FailAfterFirst = false;
    int Fills = 0;
    // When set, fills the children in place of the above.
    std::function<void(TTestNode&)> Fill;
};
QUARVO_CLASS_IMPL(TTestNode)

// A child whose caption, image and button the test sets; its image getter raises on request.
class TTestLeaf : public TQOM_Elementar {
    QUARVO_CLASS(TTestLeaf, TQOM_Elementar)
public:
    QString GetUserClassName() const override { return Caption; }
    int GetImageIndex() const override {
        // The image is asked for while the tree node is being made, so raising here makes the
        // showing of this one leaf fail although the object already exists.
        if (FailImage) throw EQuarvoError::CreateStr(QStringLiteral("no image"));
        return Image;
    }
    bool GetTreeViewUI_NodeHasChildren() const override { return WithButton; }
    QString Caption;
    int Image = -1;
    bool WithButton = false;
    bool FailImage = false;
};
QUARVO_CLASS_IMPL(TTestLeaf)

class TreeNodeTest : public TreeNodeFixture {
protected:
    void SetUp() override {
        TreeNodeFixture::SetUp();
        // The base fixture has to be set up before this, as its tree takes the node. The node
        // becomes top-level entry 0, which Item() relies on.
        Node = CreateRuntime<TTestNode>();
        Node->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    }
    void TearDown() override {
        // The node goes while the fixture's tree still exists, the reverse of the order in SetUp.
        Node.reset();
        TreeNodeFixture::TearDown();
    }
    // Looked up anew on each call instead of being kept, so a test does not hold on to a pointer
    // across a refresh.
    TQuarvoTreeNode* Item() const { return Tree.TopLevelNode(0); }
    bool HasButton() const { return Item()->HasChildrenMark(); }

    std::unique_ptr<TTestNode> Node;
};

// ---- expansion and refresh ----

TEST_F(TreeNodeTest, ChildrenAreFilledOnceOnTheFirstExpansionAndKeptUntilARefresh) {
    Node->Children = 2;
    // The button is there before any child exists: it promises that an expansion may find
    // children, not that there are some.
    EXPECT_TRUE(HasButton());
    Item()->SetExpanded(true);
    EXPECT_TRUE(Item()->Expanded());
    EXPECT_EQ(Item()->Count(), 2);
    // Collapsing keeps the children, so the second expansion finds them and Fills stays at 1.
    Item()->SetExpanded(false);
    Item()->SetExpanded(true);
    EXPECT_EQ(Node->Fills, 1);
    EXPECT_EQ(Node->Count(), 2);

    // Refreshing an expanded node refills it.
    Node->Refresh(false, false);
    // Neither argument forces an expansion here; the refill comes from the node being expanded.
    // The count is again 2 and not 4, because the old children are freed before the new ones are
    // added.
    EXPECT_EQ(Node->Fills, 2);
    EXPECT_TRUE(Item()->Expanded());
    EXPECT_EQ(Item()->Count(), 2);
}

TEST_F(TreeNodeTest, ANodeWithoutChildrenLosesItsButtonOnExpansionAndARefreshGivesItBack) {
    // Children is 0 by default, so the fill runs, adds nothing, and the expansion ends collapsed.
    // The refresh makes the question open again, hence the button returns without an expansion.
    Item()->SetExpanded(true);
    EXPECT_FALSE(Item()->Expanded());
    EXPECT_FALSE(HasButton());
    Node->Refresh(false, false);
    EXPECT_TRUE(HasButton());
    EXPECT_FALSE(Item()->Expanded());
}

TEST_F(TreeNodeTest, ARefusedExpansionStaysCollapsedWithItsButton) {
    Node->CanAdd = false;
    // Two children are on offer, so the empty node below is due to the refusal and not to a lack
    // of children. Unlike the empty fill, a refusal leaves the button in place.
    Node->Children = 2;
    Node->TreeViewUI_ExpandNode(false);
    EXPECT_FALSE(Item()->Expanded());
    EXPECT_TRUE(HasButton());
    EXPECT_EQ(Node->Count(), 0);
    EXPECT_EQ(Node->Fills, 0);
}

TEST_F(TreeNodeTest, AnErrorWhileChildrenAreAddedKeepsThoseAddedAndTheButtonAndIsShown) {
    QStringList Shown;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    Node->Children = 2;
    Node->FailAfterFirst = true;
    // The error does not leave this call: the expansion catches it and hands it to
    // UIOnShowException, so the checks below run normally.
    Item()->SetExpanded(true);
    EXPECT_EQ(Shown, QStringList(QStringLiteral("no more children")));
    EXPECT_FALSE(Item()->Expanded());
    EXPECT_TRUE(HasButton());
    EXPECT_EQ(Node->Count(), 1) << "the child added before the error stays";
}

// Children that get their tree nodes in one go (as a large query result does) show what children added one by one
// show: caption, data, image index and picture, button, order; and a later change of caption, image or data
// reaches such a node as any other.
TEST_F(TreeNodeTest, ChildrenAddedInOneGoShowWhatChildrenAddedOneByOneShow) {
    // Equal cacheKey values mean the same shared QIcon, so the picture checks below prove that the
    // tree took the icon from this list and not merely one that looks like it.
    const QList<QIcon> Images{QIcon(QPixmap(4, 4)), QIcon(QPixmap(6, 6))};
    Tree.SetImages(&Images);
    struct TLeaf {
        const char* Caption;
        int Image;
        bool WithButton;
    };
    // The captions are deliberately out of alphabetical order, so any sorting would show. The
    // image indexes cover both entries of the two-icon list, -1, and 5, which lies beyond its end.
    const std::vector<TLeaf> Leaves{{"B7", 1, false}, {"A2", 0, true}, {"C1", -1, false}, {"D4", 5, true}};
    struct TShown {
        QString Text;
        int Data; // the position of the node's data among the children
        int ImageIndex;
        qint64 Picture;
        bool Button;
        // The defaulted comparison covers all five members, so comparing two vectors of TShown
        // compares number, order and content of the children at once.
        bool operator==(const TShown&) const = default;
    };
    const auto Shown = [&] {
        std::vector<TShown> Result;
        for (int i = 0; i < Item()->Count(); ++i) {
            TQuarvoTreeNode* Child = Item()->Items(i);
            // The position is recorded instead of the pointer because the two rounds create
            // different leaf objects; only the positions can be equal between them.
            Result.push_back({Child->Texts(0), Node->IndexOf(dynamic_cast<TQ_Object*>(ItemData(Child))),
                              ItemImageIndex(Child), Tree.NodeIcon(Child).cacheKey(),
                              Child->HasChildrenMark()});
        }
        return Result;
    };
    std::vector<TShown> OneByOne;
    // The one-by-one round has to come first: its result is the yardstick for the one-go round.
    for (const bool InOneGo : {false, true}) {
        Node->Fill = [&](TTestNode& ANode) {
            std::vector<TQ_Quarvo*> Children;
            for (const TLeaf& L : Leaves) {
                auto* Leaf = ANode.AddClassToCollection<TTestLeaf>();
                Leaf->Caption = QLatin1String(L.Caption);
                Leaf->Image = L.Image;
                Leaf->WithButton = L.WithButton;
                if (InOneGo)
                    Children.push_back(Leaf);
                else
                    ANode.TreeViewUI_AddChildNode(Leaf, nullptr);
            }
            // In the one-by-one round the list is empty and this call must add nothing; otherwise
            // the count of 4 below would be exceeded.
            ANode.TreeViewUI_AddChildNodeList(Children);
        };
        // The forced expansion runs Fill. In the second round it also frees the four leaves of the
        // first, so the count is 4 again and not 8.
        Node->Refresh(true, false);
        ASSERT_EQ(Item()->Count(), 4) << InOneGo;
        // Checks the link from object to tree node; the Data member of TShown checks the opposite
        // direction.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(static_cast<TQ_Quarvo*>(Node->At(i))->TreeViewUI_TreeNode(), Item()->Items(i)) << InOneGo << i;
        const std::vector<TShown> Now = Shown();
        if (!InOneGo) {
            OneByOne = Now;
            continue;
        }
        EXPECT_TRUE(Now == OneByOne);
        EXPECT_EQ(Now[0].Text, QStringLiteral("B7"));
        EXPECT_EQ(Now[1].Data, 1);
        EXPECT_EQ(Now[0].Picture, Images[1].cacheKey());
        EXPECT_EQ(Now[1].Picture, Images[0].cacheKey());
        EXPECT_EQ(Now[3].ImageIndex, 5) << "an index outside the list is kept, without a picture";
        EXPECT_TRUE(Tree.NodeIcon(Item()->Items(3)).isNull());
        EXPECT_EQ(std::vector<bool>({Now[0].Button, Now[1].Button, Now[2].Button, Now[3].Button}),
                  std::vector<bool>({false, true, false, true}));
    }

    // Child 2 is "C1", which had image index -1, so the refresh has to bring in a picture where
    // the index named none. Caption and image are passed on by separate calls, and each needs its
    // own.
    auto& Leaf = static_cast<TTestLeaf&>(*Node->At(2));
    Leaf.Caption = QStringLiteral("C9");
    Leaf.Image = 0;
    Leaf.TreeViewUI_RefreshNodeName();
    Leaf.TreeViewUI_RefreshImage();
    EXPECT_EQ(Item()->Items(2)->Texts(0), QStringLiteral("C9"));
    EXPECT_EQ(ItemImageIndex(Item()->Items(2)), 0);
    EXPECT_EQ(Tree.NodeIcon(Item()->Items(2)).cacheKey(), Images[0].cacheKey());
    // Cuts only the link from the tree node to its object; the leaf itself stays in the collection
    // of Node.
    Tree.TreeViewHandler()->SetNodeData(Item()->Items(2), nullptr);
    EXPECT_EQ(ItemData(Item()->Items(2)), nullptr);
    EXPECT_EQ(Tree.TreeViewHandler()->SelectedObjectClass(TTestLeaf::Class()), nullptr);
    Item()->Items(1)->SetSelected(true);
    Tree.SetCurrentNode(Item()->Items(1));
    EXPECT_EQ(Tree.TreeViewHandler()->SelectedObjectClass(TTestLeaf::Class()), Node->At(1));
    // The function refers to Leaves and to the loop's InOneGo by reference, so it must not run
    // once they are gone. Dropping it here keeps a later expansion or refresh from calling it.
    Node->Fill = nullptr;
}

// A child whose node cannot be made stops the one-go adding there: the children before it have their nodes, the
// error reaches the expansion protocol, which keeps what was added.
TEST_F(TreeNodeTest, AChildThatCannotShowItselfStopsTheAddingInOneGoAfterTheChildrenBeforeIt) {
    QStringList Errors;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    Node->Fill = [](TTestNode& ANode) {
        std::vector<TQ_Quarvo*> Children;
        for (const char* Caption : {"A", "B", "C"}) {
            auto* Leaf = ANode.AddClassToCollection<TTestLeaf>();
            Leaf->Caption = QLatin1String(Caption);
            // Only "B" raises, the middle one, so the test can tell the child before the error
            // from the child after it.
            Leaf->FailImage = Leaf->Caption == QLatin1String("B");
            Children.push_back(Leaf);
        }
        ANode.TreeViewUI_AddChildNodeList(Children);
    };
    Item()->SetExpanded(true);
    EXPECT_EQ(Errors, QStringList(QStringLiteral("no image")));
    ASSERT_EQ(Item()->Count(), 1);
    EXPECT_EQ(Item()->Items(0)->Texts(0), QStringLiteral("A"));
    // The tree shows one child while the collection holds three: the objects were all added before
    // the first tree node was made, and the error removes none of them.
    EXPECT_EQ(Node->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TQ_Quarvo*>(Node->At(i))->TreeViewUI_HasConnection(), i == 0) << i;
    EXPECT_TRUE(HasButton());
    Node->Fill = nullptr;
}

TEST_F(TreeNodeTest, RefreshingACollapsedNodeFreesItsChildrenAndExpandsOnlyWhenForced) {
    Node->Children = 3;
    struct Case {
        bool ForceExpand, NoExpand, Expanded;
        int Children;
    };
    // Each round starts collapsed with three children kept. Without force they are freed and the
    // node stays collapsed, with force it is refilled with three, and with both arguments set
    // NoExpand wins, leaving 0 children.
    for (const Case& C : {Case{false, false, false, 0}, Case{true, false, true, 3}, Case{true, true, false, 0}}) {
        Node->TreeViewUI_ExpandNode(false);
        Node->TreeViewUI_CollapseNode(false);
        ASSERT_EQ(Node->Count(), 3);
        Node->Refresh(C.ForceExpand, C.NoExpand);
        EXPECT_EQ(Item()->Expanded(), C.Expanded) << C.ForceExpand << C.NoExpand;
        EXPECT_EQ(Node->Count(), C.Children) << C.ForceExpand << C.NoExpand;
        EXPECT_TRUE(HasButton());
        // Brings the node back to collapsed and empty, which matters after the second case, where
        // it ends expanded. The next round's TreeViewUI_ExpandNode then has to fill it anew.
        Node->TreeViewUI_CollapseNode(false);
        Node->Refresh(false, true);
    }
}

TEST_F(TreeNodeTest, ARefreshThatAnOpenWindowRefusesChangesNothing) {
    Node->Children = 1;
    Node->TreeViewUI_ExpandNode(false);
    // The command must be registered before ShowQuarvoMethod can open its form. The form is opened
    // for Node, which gives it a say in changes to that node.
    Handler->AddMethod(TMethodIdent::CWT_WebMap, &NewTestMethodForm, TMethodShowType::CWS_NoModal,
                       TQ3MethodTree::MTT_DB, -1, 0, 0);
    auto* Form = static_cast<TTestMethodForm*>(Handler->ShowQuarvoMethod(
        TMethodIdent::CWT_WebMap, -1, QPoint(), TEW_PosType::ewpt_Ignore, Node.get(), {}, nullptr));
    ASSERT_NE(Form, nullptr);
    Form->RefuseNodeChange = true;
    // Even the forced refresh gives way to the refusal. Fills stays at the 1 from the expansion
    // above, so the children were not rebuilt behind an unchanged display.
    Node->Refresh(true, false);
    EXPECT_EQ(Node->Fills, 1);
    EXPECT_TRUE(Item()->Expanded());
}

// ---- command list ----

TEST_F(TreeNodeTest, IconAndPopupEntriesCarryTheirFieldsInTheOrderAdded) {
    Node->GetMethodList();
    // The arguments after the command are the icon image, the text number of the name, the popup
    // image and the text number of the short name: 97, 7672, 5 and 1084 come back in the checks
    // below.
    TQ3_Method* Icon = Node->AddIconMethod(TMethodIdent::CWT_DBConnectionCreate, 97, 7672, 5, 1084);
    ASSERT_NE(Icon, nullptr);
    Node->AddPopupMethod(TMethodIdent::CWT_Refresh, QStringLiteral("Again"));
    // With -1 as the last argument the entry gets no short name, as the check on entry 2 shows.
    Node->AddIconMethod(TMethodIdent::CWT_CompareQuarvoObjects, 72, 6233, -1, -1);
    TStringList Names;
    Node->GetMethodNames(Names);
    EXPECT_EQ(Names.ToQStringList(), QStringList({GetText(7672), QStringLiteral("Again"), GetText(6233)}));
    EXPECT_EQ(Icon->MethodCallType, TMethodCallType::MCT_Icon);
    EXPECT_EQ(Icon->MethodImage, 97);
    EXPECT_EQ(Icon->PopupImage, 5);
    // An entry added directly belongs to no registration and has -1 here; a plug-in entry carries
    // the position of its registration instead.
    EXPECT_EQ(Icon->GlobalMethodIndex, -1);
    EXPECT_EQ(Icon->MethodShortName, GetText(1084));
    const auto* Popup = static_cast<const TQ3_Method*>(Node->MethodList()->Methods.At(1));
    EXPECT_EQ(Popup->MethodCallType, TMethodCallType::MCT_Popup);
    EXPECT_EQ(Popup->MethodImage, 0);
    EXPECT_EQ(Popup->PopupImage, -1);
    EXPECT_TRUE(static_cast<const TQ3_Method*>(Node->MethodList()->Methods.At(2))->MethodShortName.isEmpty());

    // GetMethodList starts from an empty list, so entries added by hand do not pile up from one
    // call to the next.
    Node->GetMethodList();
    EXPECT_EQ(Node->MethodList()->Methods.Count(), 0);
}

// A measuring-point query over a group definition offers the refresh of its objects' names beside the plain
// refresh; a plain query only the refresh.
TEST_F(TreeNodeTest, AMeasuringPointQueryOfAGroupOffersTheRefreshOfItsObjectsNames) {
    for (const char* Kind : {"MESQUERY", "MESGROUP", "MESEXGRP"}) {
        SCOPED_TRACE(Kind);
        auto Query = CreateRuntime<TQOMDB_MesQuery>();
        auto Definition = CreateRoot<TQClass_PrjDefItem>();
        // The kind has to be set before the definition is moved into the query, as Definition is
        // empty afterwards.
        Definition->SetObj_Desc(QLatin1String(Kind));
        Query->TakePrjDefItem(std::move(Definition));
        Query->GetMethodList();
        QList<TMethodIdent> Popup;
        for (int i = 0; i < Query->MethodList()->Methods.Count(); ++i)
            Popup << static_cast<const TQ3_Method*>(Query->MethodList()->Methods.At(i))->MethodIdent;
        const bool Group = QLatin1String(Kind) != QLatin1String("MESQUERY");
        EXPECT_EQ(Popup, Group ? QList<TMethodIdent>({TMethodIdent::CWT_Refresh, TMethodIdent::CWT_RefreshQONames})
                               : QList<TMethodIdent>({TMethodIdent::CWT_Refresh}));
        if (Group) {
            TStringList Names;
            Query->GetMethodNames(Names);
            // value(1) gives an empty string when there is no second entry, so a missing command
            // fails the comparison instead of reading outside the list.
            EXPECT_EQ(Names.ToQStringList().value(1), GetText(4626));
        }
    }
}

// A restriction switched on that names nobody leaves its command, and the commands judged by it, out of the icon
// entries; a restriction switched off, or another command, is offered.
TEST_F(TreeNodeTest, AnIconEntryForACommandTheRestrictionsRefuseIsNotAdded) {
    auto Restrictions = CreateRoot<TQClass_MethodRestrictionConfig>();
    const auto AddRestriction = [&](TMethodIdent AIdent, bool AEnabled) {
        // The entry names no user and no group, so once switched on it admits nobody.
        auto* Entry = Restrictions->GetMethodRestrictions()->AddClassToCollection<TQClass_MethodRestriction>();
        Entry->SetMethodIdent(quint32(AIdent));
        Entry->GetUserRestrictions()->SetRestrictionsEnabled(AEnabled);
    };
    AddRestriction(TMethodIdent::CWT_CreateLoc, true);
    AddRestriction(TMethodIdent::CWT_ProjectAddObj, true);
    AddRestriction(TMethodIdent::CWT_WebMap, false);
    AddRestriction(TMethodIdent::CWT_WebMap, true); // a second entry of one command is not looked at
    QuarvoMethodRestrictions = Restrictions.get();
    // Declared after Restrictions and so run before that object is freed: the global pointer never
    // outlives what it points to, even if the test is left early.
    const auto Restore = qScopeGuard([] { QuarvoMethodRestrictions = nullptr; });
    struct Case {
        TMethodIdent Ident;
        bool Added;
    };
    // CWT_CreateLocFunc and CWT_ProjectAddObjF have no entry of their own and are refused through
    // CWT_CreateLoc and CWT_ProjectAddObj. CWT_DatabaseAddObjects is not tied to either. For
    // CWT_WebMap the first entry, switched off, decides.
    for (const Case& C : {Case{TMethodIdent::CWT_CreateLoc, false}, Case{TMethodIdent::CWT_CreateLocFunc, false},
                          Case{TMethodIdent::CWT_ProjectAddObjF, false},
                          Case{TMethodIdent::CWT_DatabaseAddObjects, true}, Case{TMethodIdent::CWT_WebMap, true},
                          Case{TMethodIdent::CWT_Refresh, true}}) {
        // Empties the list each round, so the count below is 1 or 0 for this one command.
        Node->GetMethodList();
        EXPECT_EQ(Node->AddIconMethod(C.Ident, 7, 2318, -1, -1) != nullptr, C.Added) << int(C.Ident);
        EXPECT_EQ(Node->MethodList()->Methods.Count(), C.Added ? 1 : 0) << int(C.Ident);
    }
}

TEST_F(TreeNodeTest, ACommandMissingAtTheNodeSetsCode14AndRaises2469) {
    Node->AddPopupMethod(TMethodIdent::CWT_Refresh, QStringLiteral("Again"));
    Node->COM_CheckCalledMethodReferenz(TMethodIdent::CWT_Refresh);
    EXPECT_EQ(AutomationErrorCode, 0);
    try {
        Node->COM_CheckCalledMethodReferenz(TMethodIdent::CWT_WebMap);
        // Reached only when nothing was raised; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "a missing command must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(AutomationErrorCode, 14);
        EXPECT_EQ(E.Message, GetTextFmt(2469, {int(TMethodIdent::CWT_WebMap)}));
    }
    // The code is program-wide, and this test itself expects to find it at 0, so it is set back
    // for those that follow.
    AutomationErrorCode = 0;
}

TEST_F(TreeNodeTest, ADoubleClickStartsTheDefaultCommandOnlyAtALeafWithTheCommandClosed) {
    Node->DefaultMethod = TMethodIdent::CWT_WebMap;
    // The default command alone is not enough: it must also be in the node's command list. The
    // click then posts the command to the main window, with its number as LPARAM, instead of
    // running it directly.
    Node->TreeViewUI_HandleOnDblClick();
    EXPECT_TRUE(MainWindow.Posted().isEmpty()) << "not in the command list";
    Node->AddIconMethod(TMethodIdent::CWT_WebMap, 1, 0, -1, -1);
    Node->TreeViewUI_HandleOnDblClick();
    EXPECT_EQ(MainWindow.Posted(), (QList<QPair<WPARAM, LPARAM>>{{2, LPARAM(TMethodIdent::CWT_WebMap)}}));
    // Forgets the message of the second click, so that the empty list below speaks for the third
    // one alone.
    MainWindow.Received.clear();
    Node->Children = 1;
    Node->TreeViewUI_ExpandNode(false);
    Node->TreeViewUI_HandleOnDblClick();
    EXPECT_TRUE(MainWindow.Posted().isEmpty()) << "a node with children";
}

// A database node over a database object whose connection is an SQLite file.
class DatabaseNodeTest : public TreeNodeTest {
protected:
    void SetUp() override {
        TreeNodeTest::SetUp();
        Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        QFile File(Dir.filePath(QStringLiteral("site.db")));
        // Opening for writing creates an empty file, which SQLite accepts as an empty database.
        // The QFile closes it at the end of SetUp, before a test opens the database.
        File.open(QIODevice::WriteOnly);
        DbNode = CreateRuntime<TQOMDB_Database>();
        // A plain pointer: the fixture owns the database object, so TearDown frees the node before
        // it. The node is not put into the tree, as its command list and lookups work without a
        // tree node.
        DbNode->FDatabase = Database.get();
    }
    void TearDown() override {
        DbNode.reset();
        Database.reset();
        TreeNodeTest::TearDown();
    }
    // Removed with the fixture object, which happens after TearDown has released the database that
    // may have the file open.
    QTemporaryDir Dir;
    std::unique_ptr<TQClass_Database> Database;
    std::unique_ptr<TQOMDB_Database> DbNode;
};

TEST_F(DatabaseNodeTest, UserRightsHidePopupEntriesButNotIconEntries) {
    Handler->AddMethod(TMethodIdent::CWT_WebMap, &NewTestMethodForm, TMethodShowType::CWS_NoModal,
                       TQ3MethodTree::MTT_DB, 4711, 0, 0);
    auto* Right = Database->UserRights()->AddClassToCollection<TQClass_UserRight>();
    // A right of type 8 hides the command whose registration carries the number in Val, here 4711.
    // An unregistered command has no such number to match, and a node without a database has no
    // rights to ask.
    Right->SetTyp(8);
    Right->SetVal(QStringLiteral("4711"));
    EXPECT_TRUE(DbNode->IsHiddenMethod(TMethodIdent::CWT_WebMap));
    EXPECT_FALSE(DbNode->IsHiddenMethod(TMethodIdent::CWT_Refresh)) << "not registered";
    EXPECT_FALSE(Node->IsHiddenMethod(TMethodIdent::CWT_WebMap)) << "no database";
    DbNode->AddPopupMethod(TMethodIdent::CWT_WebMap, QStringLiteral("Map"));
    EXPECT_EQ(DbNode->MethodList()->Methods.Count(), 0);
    EXPECT_NE(DbNode->AddIconMethod(TMethodIdent::CWT_WebMap, 1, 0, -1, -1), nullptr);

    EXPECT_FALSE(DbNode->IsUserMethod(TMethodIdent::CWT_WebMap));
    // The same right, changed only in type, now marks 4711 as a user method; type 8 did not do
    // that.
    Right->SetTyp(9);
    EXPECT_TRUE(DbNode->IsUserMethod(TMethodIdent::CWT_WebMap));
}

TEST_F(DatabaseNodeTest, APluginForClosedDatabaseNodesLeavesOnceTheDatabaseIsOpen) {
    // Two registrations before the plug-ins, so that their positions are 2 and 3.
    for (TMethodIdent Ident : {TMethodIdent::CWT_Refresh, TMethodIdent::CWT_WebMap})
        Handler->AddMethod(Ident, &NewTestMethodForm, TMethodShowType::CWS_NoModal, TQ3MethodTree::MTT_DB, -1, 0, 0);
    const auto AddPlugin = [&](TPluginType Type, TPluginNodeState State) {
        // A plug-in is registered without a form function; what it is comes from the configuration
        // attached to the registration just added, which is the last one.
        Handler->AddMethod(TMethodIdent::CWT_ExecuteNETPlugin, {}, TMethodShowType::CWS_Modal, TQ3MethodTree::MTT_Act,
                           -1, 0, 0);
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        Config->SetPluginType(Type);
        Config->ImageIndex = 12;
        Config->PluginNode()->SetPVByte(2, quint8(State));
        Handler->Methods()
            .MethodReferenzes.Item(Handler->Methods().MethodReferenzes.Count() - 1)
            ->SetPluginConfig(std::move(Config));
    };
    AddPlugin(TPluginType::pt_WPF, TPluginNodeState::pns_closed);
    AddPlugin(TPluginType::pt_ServerPlugin, TPluginNodeState::pns_both);

    DbNode->GetPluginMethodList();
    // Only the WPF plug-in is listed. The server plug-in is left out although its node state
    // covers both open and closed databases, so its type decides.
    ASSERT_EQ(DbNode->MethodList()->Methods.Count(), 1);
    const auto* Entry = static_cast<const TQ3_Method*>(DbNode->MethodList()->Methods.At(0));
    // The command follows from the plug-in type: the registration itself was made with
    // CWT_ExecuteNETPlugin. Position 2 leads back to that registration.
    EXPECT_EQ(Entry->MethodIdent, TMethodIdent::CWT_ExecuteWPFPlugin);
    EXPECT_EQ(Entry->GlobalMethodIndex, 2);
    EXPECT_EQ(Entry->MethodImage, 12);
    EXPECT_EQ(Entry->PopupImage, 259);
    Node->GetPluginMethodList();
    EXPECT_EQ(Node->MethodList()->Methods.Count(), 0) << "not a database node";

    Database->QDODatabase()->QDO_Open(
        QStringLiteral("DriverID=SQLite;Database=") + Dir.filePath(QStringLiteral("site.db")), true);
    ASSERT_TRUE(DbNode->DatabaseIsOpen());
    // Only the plug-in entries count here: the list emptied as every node's list is, without the database commands.
    DbNode->TQOM_Elementar::GetMethodList();
    DbNode->GetPluginMethodList();
    // The WPF plug-in is gone because its state asks for a closed database, and the server plug-in
    // is not listed in the open state either.
    EXPECT_EQ(DbNode->MethodList()->Methods.Count(), 0);
}

TEST_F(DatabaseNodeTest, LookupsFindTheDatabaseAboveTheNode) {
    auto* Child = DbNode->AddClassToCollection<TTestNode>();
    auto* GrandChild = Child->AddClassToCollection<TQOM_Elementar>();
    EXPECT_EQ(GrandChild->ParentKnoten(), Child);
    EXPECT_EQ(GrandChild->GetDataBaseKnoten(), DbNode.get());
    // The search begins at the node itself and then goes up through the parents, so a database
    // node finds itself and the grandchild finds it two levels above.
    EXPECT_EQ(DbNode->GetDataBaseKnoten(), DbNode.get());
    EXPECT_EQ(GrandChild->GetDatabaseName(), QStringLiteral("Site"));
    // With no database node above it, a node answers null and an empty name instead of raising.
    EXPECT_EQ(Node->GetDatabase(), nullptr);
    EXPECT_TRUE(Node->GetDatabaseName().isEmpty());
}

} // namespace
