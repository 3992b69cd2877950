/*
 * Runs the refresh and shut-down commands through the handler's ShowQuarvoMethod and checks their
 * effect on the tree, the dialogs and the main window. SetUp puts one expandable node into the
 * tree and answers dialogs with OK while noting their text in Shown. What the commands tell the
 * main window is read back from MainWindow.Posted().
 */
#include "shell/TFunc_ShellCommands.h"

#include "base/QuarvoTexts.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TreeNodeTestSupport.h"


using namespace quarvo;
using namespace quarvo::test;

namespace {

// A node with two children, counting how often they were filled.
class TRefreshNode : public TQOM_Elementar {
    QUARVO_CLASS(TRefreshNode, TQOM_Elementar)
public:
    bool TreeViewUI_CanAddChildsOnExpand() const override { return true; }
    // A node has two children after one fill as well as after a refresh, so the child count cannot
    // show that a refresh took place; Fills can.
    void TreeViewUI_AddChildsOnExpand() override {
        ++Fills;
        for (int i = 0; i < 2; ++i) TreeViewUI_AddChildNode(AddClassToCollection<TQOM_Elementar>(), nullptr);
    }
    int Fills = 0;
};
QUARVO_CLASS_IMPL(TRefreshNode)

class ShellCommandsTest : public TreeNodeFixture {
protected:
    void SetUp() override {
        TreeNodeFixture::SetUp();
        Handler->RegisterMethodClasses(nullptr);
        Node = CreateRuntime<TRefreshNode>();
        Node->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
        ExecModalHandler = [this](QDialog& Dialog) {
            Shown << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return mrOk;
        };
    }
    void TearDown() override {
        // The node goes before the base fixture is torn down, because its row is in that fixture's
        // Tree.
        Node.reset();
        TreeNodeFixture::TearDown();
    }
    // ANode may be null: the shut-down command needs no node, and a refresh then does nothing.
    void Run(TMethodIdent AIdent, TQOM_Elementar* ANode) {
        Handler->ShowQuarvoMethod(AIdent, -1, QPoint(), TEW_PosType::ewpt_Ignore, ANode, {}, nullptr);
    }
    TQuarvoTreeNode* Item() const { return Tree.TopLevelNode(0); }

    std::unique_ptr<TRefreshNode> Node;
    QStringList Shown;
};

TEST_F(ShellCommandsTest, TheRefreshCommandReExpandsItsNodeWithFreshChildrenAndAsksForTheTreeFocus) {
    Item()->SetExpanded(true);
    ASSERT_EQ(Node->Fills, 1);
    // A freed node's address may come back for a new one: the old child's row is watched instead.
    const QPersistentModelIndex OldChild(Tree.IndexOfNode(Item()->Items(0)));
    Run(TMethodIdent::CWT_Refresh, Node.get());
    EXPECT_EQ(Node->Fills, 2);
    EXPECT_TRUE(Item()->Expanded());
    EXPECT_EQ(Item()->Count(), 2);
    EXPECT_FALSE(OldChild.isValid()) << "the children were made anew";
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(3), LPARAM(0))));
    EXPECT_TRUE(ScreenMethodForms().isEmpty()) << "the function closes itself";

    Run(TMethodIdent::CWT_Refresh, nullptr);
    EXPECT_EQ(Node->Fills, 2) << "without a node nothing is refreshed";
}

TEST_F(ShellCommandsTest, TheShutDownCommandTellsTheUserAndClosesTheMainWindowAlsoInSilentMode) {
    Run(TMethodIdent::CWT_Shutdown, nullptr);
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].startsWith(GetText(3078) + QLatin1Char('|'))) << Shown[0];
    // Only the first 20 characters of the text are compared; what follows them is left unchecked.
    EXPECT_TRUE(Shown[0].contains(GetText(3093).left(20))) << Shown[0];
    QList<QPair<WPARAM, LPARAM>> Posted = MainWindow.Posted();
    EXPECT_TRUE(Posted.contains(qMakePair(WPARAM(19), LPARAM(0))));
    EXPECT_FALSE(Posted.contains(qMakePair(WPARAM(3), LPARAM(0)))) << "no tree focus";

    // Emptied so that the message 19 found below can only come from the silent run.
    MainWindow.Received.clear();
    Shown.clear();
    SilentAutomation = true;
    Run(TMethodIdent::CWT_Shutdown, nullptr);
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(19), LPARAM(0))));
}

} // namespace
