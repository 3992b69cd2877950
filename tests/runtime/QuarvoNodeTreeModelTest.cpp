// The node model of the tree and list views under Qt's model checks: its structure after every kind of change, the
// internal pointer of each index, and children that come through fetchMore as a shown tree view expands a node.
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace quarvo;

namespace {

std::unique_ptr<TQuarvoTreeNode> Node(const char* Caption) {
    return std::make_unique<TQuarvoTreeNode>(QString::fromLatin1(Caption));
}

// "A(B,C),D" read through the model's indexes, checking that each index points at its node.
QString Shape(const TQuarvoNodeTreeModel& Model, const QModelIndex& Parent = QModelIndex()) {
    QStringList rows;
    for (int row = 0; row < Model.rowCount(Parent); ++row) {
        const QModelIndex index = Model.index(row, 0, Parent);
        const TQuarvoTreeNode* node = Model.NodeOf(index);
        if (!node || node->Index() != row || Model.IndexOf(node) != index) return QStringLiteral("bad index");
        QString text = index.data().toString();
        if (Model.rowCount(index) > 0) text += QLatin1Char('(') + Shape(Model, index) + QLatin1Char(')');
        rows << text;
    }
    return rows.join(QLatin1Char(','));
}

class QuarvoNodeTreeModelTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        test::AttachModelTester(&Model);
        A = Model.Insert(nullptr, -1, Node("A"));
        Model.Insert(A, -1, Node("B"));
        Model.Insert(A, -1, Node("C"));
        D = Model.Insert(nullptr, -1, Node("D"));
    }
    TQuarvoTreeNode* Find(const char* Caption) const {
        TQuarvoTreeNode* found = nullptr;
        Model.ForEach([&](TQuarvoTreeNode* N) {
            if (!found && N->Texts(0) == QLatin1String(Caption)) found = N;
        });
        return found;
    }
    TQuarvoNodeTreeModel Model;
    TQuarvoTreeNode* A = nullptr;
    TQuarvoTreeNode* D = nullptr;
};

} // namespace

// Each change is checked by the model tester as it is signalled; the shape is then read through fresh indexes.
TEST_F(QuarvoNodeTreeModelTest, EveryChangeKeepsTheIndexesPointingAtTheirNodes) {
    const auto byText = [](const TQuarvoTreeNode* L, const TQuarvoTreeNode* R) { return L->Texts(0) > R->Texts(0); };
    struct Case {
        const char* Name;
        std::function<void()> Change;
        const char* Expected;
    } cases[] = {
        {"insert first", [&] { Model.Insert(A, 0, Node("X")); }, "A(X,B,C),D"},
        {"insert past the end", [&] { Model.Insert(nullptr, 9, Node("X")); }, "A(B,C),D,X"},
        {"insert several", [&] {
             std::vector<std::unique_ptr<TQuarvoTreeNode>> nodes;
             nodes.push_back(Node("X"));
             nodes.push_back(Node("Y"));
             Model.Insert(D, -1, std::move(nodes));
         }, "A(B,C),D(X,Y)"},
        {"remove a subtree", [&] { Model.Remove(A); }, "D"},
        {"remove the children", [&] { Model.RemoveChildren(A); }, "A,D"},
        {"move forward in the parent", [&] { Model.Move(Find("B"), A, 2); }, "A(C,B),D"},
        {"move back in the parent", [&] { Model.Move(Find("C"), A, 0); }, "A(C,B),D"},
        {"move onto its own place", [&] { Model.Move(Find("B"), A, 1); }, "A(B,C),D"},
        {"move to another parent", [&] { Model.Move(Find("B"), D, -1); }, "A(C),D(B)"},
        {"move a subtree below another", [&] { Model.Move(A, D, 0); }, "D(A(B,C))"},
        {"move to the top level", [&] { Model.Move(Find("C"), nullptr, 0); }, "C,A(B),D"},
        {"move below itself", [&] { Model.Move(A, Find("B"), -1); }, "A(B,C),D"},
        {"sort the children", [&] { Model.SortChildren(A, byText); }, "A(C,B),D"},
        {"sort the top level", [&] { Model.SortChildren(nullptr, byText); }, "D,A(B,C)"},
        {"clear", [&] { Model.Clear(); }, ""},
    };
    for (const Case& c : cases) {
        Model.Clear();
        A = Model.Insert(nullptr, -1, Node("A"));
        Model.Insert(A, -1, Node("B"));
        Model.Insert(A, -1, Node("C"));
        D = Model.Insert(nullptr, -1, Node("D"));
        c.Change();
        EXPECT_EQ(Shape(Model), QString::fromLatin1(c.Expected)) << c.Name;
    }
}

TEST_F(QuarvoNodeTreeModelTest, ANodeOfAnotherModelOrNoneChangesNothing) {
    TQuarvoNodeTreeModel other;
    TQuarvoTreeNode* stranger = other.Insert(nullptr, -1, Node("S"));
    EXPECT_EQ(Model.Insert(stranger, -1, Node("X")), nullptr);
    Model.Remove(stranger);
    Model.Move(stranger, A, 0);
    Model.Move(A, stranger, 0);
    Model.Remove(nullptr);
    EXPECT_EQ(Shape(Model), QStringLiteral("A(B,C),D"));
    EXPECT_EQ(Shape(other), QStringLiteral("S"));
    EXPECT_FALSE(Model.IndexOf(stranger).isValid());
    EXPECT_EQ(Model.NodeOf(other.IndexOf(stranger)), nullptr);
}

// Texts, images, check boxes and tool tips read back through data(), and each change is signalled for its cell.
TEST_F(QuarvoNodeTreeModelTest, NodeValuesAreTheModelsDataAndEachChangeIsSignalled) {
    const QList<QIcon> Images{QIcon(QPixmap(4, 4)), QIcon(QPixmap(6, 6))};
    Model.SetImages(&Images);
    Model.SetColumnCount(2);
    QSignalSpy changed(&Model, &QAbstractItemModel::dataChanged);
    const QModelIndex a = Model.IndexOf(A);
    A->SetTexts(1, QStringLiteral("desc"));
    A->SetImageIndex(1);
    A->SetHasCheckBox(true);
    A->SetCheckState(Qt::Checked);
    A->SetToolTip(QStringLiteral("tip"));
    A->SetImageIndex(1);   // no change: no signal
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), Model.IndexOf(A, 1));
    EXPECT_EQ(Model.index(0, 1).data().toString(), QStringLiteral("desc"));
    EXPECT_EQ(a.data(Qt::DecorationRole).value<QIcon>().cacheKey(), Images[1].cacheKey());
    EXPECT_EQ(a.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(a.data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));
    EXPECT_TRUE(Model.flags(a).testFlag(Qt::ItemIsUserCheckable));
    // A node can be dragged (the object manager's nodes onto the command area) and carries its row into the drag.
    EXPECT_TRUE(Model.flags(a).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_NE(std::unique_ptr<QMimeData>(Model.mimeData({a})), nullptr);
    EXPECT_EQ(Model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_TRUE(Model.setData(a, int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_EQ(A->CheckState(), Qt::Unchecked);
    A->SetImageIndex(7);   // outside the list: no picture
    EXPECT_TRUE(a.data(Qt::DecorationRole).isNull());
    EXPECT_EQ(a.data(QuarvoImageIndexRole).toInt(), 7);
    Model.SetColumnCount(1);
    EXPECT_FALSE(Model.index(0, 1).isValid());
}

TEST_F(QuarvoNodeTreeModelTest, OnlyAMarkedNodeWithoutChildrenCanFetchMore) {
    std::vector<TQuarvoTreeNode*> asked;
    const QModelIndex d = Model.IndexOf(D);
    D->SetHasChildrenMark(true);
    EXPECT_TRUE(Model.hasChildren(d));
    EXPECT_FALSE(Model.canFetchMore(d)) << "without fetch handler";
    Model.SetFetchHandler([&](TQuarvoTreeNode* N) {
        asked.push_back(N);
        Model.Insert(N, -1, Node("E"));
    });
    EXPECT_FALSE(Model.canFetchMore(Model.IndexOf(A))) << "no mark";
    EXPECT_FALSE(Model.canFetchMore(QModelIndex()));
    ASSERT_TRUE(Model.canFetchMore(d));
    Model.fetchMore(d);
    Model.fetchMore(d);   // the children are there: nothing more
    EXPECT_EQ(asked, std::vector<TQuarvoTreeNode*>{D});
    EXPECT_EQ(Shape(Model), QStringLiteral("A(B,C),D(E)"));
}

// ---- the order of a view that sorts

namespace {

// A tree view over "Upper filter" (with the children "B" and "A"), "Lower filter" and "Middle filter", added in that
// order; the second column holds "3", "1" and "2".
class SortingViewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        test::AttachModelTester(&Model());
        View.SetColumnCount(2);
        int number = 3;
        for (const char* caption : {"Upper filter", "Lower filter", "Middle filter"}) {
            TQuarvoTreeNode* node = Model().Insert(nullptr, -1, Node(caption));
            node->SetTexts(1, QString::number(number));
            number = number % 3 + 1;
        }
        Upper = Model().Root()->Items(0);
        Model().Insert(Upper, -1, Node("B"));
        Model().Insert(Upper, -1, Node("A"));
    }
    TQuarvoNodeTreeModel& Model() { return *View.NodeModel(); }
    TQuarvoTreeView View;
    TQuarvoTreeNode* Upper = nullptr;
};

} // namespace

// Switching sorting on sorts every level; from then on each insertion, renaming and move lands in its place, and the
// current node stays current when it moves.
TEST_F(SortingViewTest, ASortingViewKeepsEveryLevelInTheOrderOfItsTexts) {
    EXPECT_EQ(Shape(Model()), QStringLiteral("Upper filter(B,A),Lower filter,Middle filter"));
    View.setSortingEnabled(true);
    View.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(Shape(Model()), QStringLiteral("Lower filter,Middle filter,Upper filter(A,B)"));

    View.SetCurrentNode(Upper);
    const struct {
        const char* Name;
        std::function<void()> Change;
        const char* Expected;
    } steps[] = {
        {"insert at the front", [&] { Model().Insert(nullptr, 0, Node("Top filter")); },
         "Lower filter,Middle filter,Top filter,Upper filter(A,B)"},
        {"insert several", [&] {
             std::vector<std::unique_ptr<TQuarvoTreeNode>> nodes;
             nodes.push_back(Node("C"));
             nodes.push_back(Node("Ab"));
             Model().Insert(Upper, 0, std::move(nodes));
         }, "Lower filter,Middle filter,Top filter,Upper filter(A,Ab,B,C)"},
        {"rename", [&] { Upper->SetTexts(0, QStringLiteral("Deep filter")); },
         "Deep filter(A,Ab,B,C),Lower filter,Middle filter,Top filter"},
        {"rename to the same place", [&] { Upper->SetTexts(0, QStringLiteral("Deeper filter")); },
         "Deeper filter(A,Ab,B,C),Lower filter,Middle filter,Top filter"},
        {"move to another parent", [&] { Model().Move(Upper->Items(3), nullptr, 0); },
         "C,Deeper filter(A,Ab,B),Lower filter,Middle filter,Top filter"},
        {"sort descending", [&] { View.sortByColumn(0, Qt::DescendingOrder); },
         "Top filter,Middle filter,Lower filter,Deeper filter(B,Ab,A),C"},
        {"sort by the second column", [&] { View.sortByColumn(1, Qt::AscendingOrder); },
         "Top filter,C,Lower filter,Middle filter,Deeper filter(B,Ab,A)"},
    };
    for (const auto& step : steps) {
        step.Change();
        EXPECT_EQ(Shape(Model()), QString::fromLatin1(step.Expected)) << step.Name;
        EXPECT_EQ(View.CurrentNode(), Upper) << step.Name;
    }
}

// Nodes of equal texts keep the order in which they came, in both directions; a view that switches sorting off keeps
// the order it has and takes nodes where the caller puts them.
TEST_F(SortingViewTest, EqualTextsKeepTheirOrderAndAViewWithoutSortingKeepsPositions) {
    for (const char* second : {"first", "second"}) Model().Insert(nullptr, 0, Node("Lower filter"))->SetTexts(1, QLatin1String(second));
    View.setSortingEnabled(true);
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        View.sortByColumn(0, order);
        QStringList equal;
        for (int i = 0; i < Model().Root()->Count(); ++i)
            if (Model().Root()->Items(i)->Texts(0) == QStringLiteral("Lower filter"))
                equal << Model().Root()->Items(i)->Texts(1);
        EXPECT_EQ(equal, (QStringList{"second", "first", "1"})) << order;
    }
    View.setSortingEnabled(false);
    View.sortByColumn(0, Qt::AscendingOrder);
    Model().Insert(nullptr, 0, Node("Zero filter"));
    Model().Root()->Items(1)->SetTexts(0, QStringLiteral("A filter"));
    EXPECT_EQ(Shape(Model()), QStringLiteral("Zero filter,A filter,Lower filter,Lower filter,Middle filter,Upper filter(A,B)"));
}

// ---- children on expanding, in a shown tree view

namespace {

// A node object that adds Children nodes when it is expanded, refuses while Refuse, and raises while Raise.
class TExpandingNode : public TQ_Quarvo {
    QUARVO_CLASS(TExpandingNode, TQ_Quarvo)
public:
    TQE_CustomTreeViewHandler* Handler = nullptr;
    void* Item = nullptr;
    int Children = 3;
    int Asked = 0;
    bool Refuse = false;
    bool Raise = false;
    // Drops the first child again after adding them, as a node does that adds a group and finds it empty.
    bool DropFirst = false;
    void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) override {
        ++Asked;
        if (Raise) throw std::runtime_error("expansion failed");
        AllowExpansion = !Refuse;
        if (Refuse || Handler->ChildCount(Item) > 0) return;
        std::vector<TQE_TreeNodeEntry> entries(static_cast<size_t>(Children));
        for (int i = 0; i < Children; ++i) entries[size_t(i)].Name = QStringLiteral("child %1").arg(i);
        Handler->AddChildren(Item, entries);
        if (DropFirst) Handler->Delete(static_cast<TQuarvoTreeNode*>(Item)->Items(0));
    }
};
QUARVO_CLASS_IMPL(TExpandingNode)

class TreeViewExpandingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        test::AttachModelTester(Tree.model());
        Object = CreateRuntime<TExpandingNode>();
        Object->Handler = Tree.TreeViewHandler();
        Object->Item = Object->Handler->Add(Object.get(), nullptr, nullptr, QStringLiteral("query"), QString(), -1,
                                            -1, true);
        ExecModalHandler = [this](QDialog&) {
            ++Reported;
            return mrOk;
        };
        Tree.resize(200, 300);
        Tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tree));
    }
    TQuarvoTreeNode* Item() const { return static_cast<TQuarvoTreeNode*>(Object->Item); }
    TQuarvoTreeView Tree;
    std::unique_ptr<TExpandingNode> Object;
    int Reported = 0;
};

} // namespace

TEST_F(TreeViewExpandingTest, TheFirstExpansionFetchesTheChildrenAndEveryExpansionAsksOnce) {
    QSignalSpy fetched(Tree.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy expanded(&Tree, &TQuarvoNodeView::NodeExpanded);
    Tree.expand(Tree.IndexOfNode(Item()));
    EXPECT_EQ(Object->Asked, 1);
    EXPECT_EQ(fetched.count(), 1) << "the children come in one insertion";
    EXPECT_EQ(Item()->Count(), 3);
    EXPECT_TRUE(Item()->Expanded());
    EXPECT_EQ(expanded.count(), 1);
    Item()->SetExpanded(false);
    Item()->SetExpanded(true);
    EXPECT_EQ(Object->Asked, 2);
    EXPECT_EQ(Item()->Count(), 3);
    EXPECT_TRUE(Item()->Expanded());
}

// The view lays the node's rows out while the children are fetched: children added and dropped again meanwhile
// reach it as one insertion of those that stay (a removal reported then cleared its rows under it and crashed).
TEST_F(TreeViewExpandingTest, ChildrenDroppedWhileTheyAreFetchedNeverReachTheView) {
    Object->Children = 40;
    Object->DropFirst = true;
    QSignalSpy inserted(Tree.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(Tree.model(), &QAbstractItemModel::rowsRemoved);
    Item()->SetExpanded(true);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 0);
    ASSERT_EQ(Item()->Count(), 39);
    EXPECT_TRUE(Item()->Expanded());
    QCoreApplication::processEvents();
    // the rows the view shows below the node, in order
    QStringList Shown;
    for (QModelIndex i = Tree.indexBelow(Tree.IndexOfNode(Item())); i.isValid(); i = Tree.indexBelow(i))
        Shown << i.data().toString();
    ASSERT_EQ(Shown.size(), 39);
    EXPECT_EQ(Shown.front(), QStringLiteral("child 1"));
    EXPECT_EQ(Shown.back(), QStringLiteral("child 39"));
}

// A refused or failed expansion is collapsed again with its expand button kept, so that the user can try again.
TEST_F(TreeViewExpandingTest, ARefusedOrFailedExpansionCollapsesAndKeepsTheButton) {
    for (const bool Raise : {false, true}) {
        Object->Refuse = !Raise;
        Object->Raise = Raise;
        Object->Asked = Reported = 0;
        Item()->SetExpanded(true);
        EXPECT_EQ(Object->Asked, 1) << Raise;
        EXPECT_EQ(Reported, Raise ? 1 : 0) << "the error is shown once";
        EXPECT_FALSE(Item()->Expanded()) << Raise;
        EXPECT_EQ(Item()->Count(), 0) << Raise;
        EXPECT_TRUE(Item()->HasChildrenMark()) << Raise;
        QCoreApplication::processEvents();
        EXPECT_FALSE(Item()->Expanded()) << Raise;
    }
    Object->Refuse = Object->Raise = false;
    Item()->SetExpanded(true);
    EXPECT_TRUE(Item()->Expanded());
    EXPECT_EQ(Item()->Count(), 3);
}
