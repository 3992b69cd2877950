// The view handlers over the program's tree and list views, the views' own queries, check states and sorting, and
// the popup menu.
#include "runtime/ui/QuarvoControls.h"

#include "base/Q3_TC.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace quarvo;

namespace {

TQuarvoTreeNode* NodeOf(void* Node) {
    return static_cast<TQuarvoTreeNode*>(Node);
}

// "A(B,C),D": the texts of the nodes with their children in brackets.
QString Shape(const TQuarvoTreeNode* Node) {
    QString s = Node->Texts(0);
    if (Node->Count() == 0) return s;
    QStringList children;
    for (int i = 0; i < Node->Count(); ++i) children << Shape(Node->Items(i));
    return s + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Shape(const TQuarvoNodeView& View) {
    QStringList top;
    for (int i = 0; i < View.TopLevelCount(); ++i) top << Shape(View.TopLevelNode(i));
    return top.join(QLatin1Char(','));
}

QStringList Captions(const TQuarvoNodeView& View) {
    QStringList captions;
    for (int i = 0; i < View.TopLevelCount(); ++i) captions << View.TopLevelNode(i)->Texts(0);
    return captions;
}

} // namespace

class QuarvoTreeListViewsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
        test::AttachModelTester(Tree.model());
        test::AttachModelTester(List.model());
    }

    // Nodes A(B,C) and D with the objects of Data.
    void BuildTree() {
        TQE_CustomTreeViewHandler* h = Tree.TreeViewHandler();
        A = h->Add(&Data[0], nullptr, nullptr, QStringLiteral("A"), QString(), -1, -1, false);
        B = h->Add(&Data[1], A, nullptr, QStringLiteral("B"), QString(), -1, -1, false);
        C = h->Add(&Data[2], A, nullptr, QStringLiteral("C"), QString(), -1, -1, false);
        D = h->Add(&Data[3], nullptr, nullptr, QStringLiteral("D"), QString(), -1, -1, false);
    }

    // Items "0" ... "n-1" whose data are the objects of Data.
    void FillList(int Count) {
        for (int i = 0; i < Count; ++i) List.ListViewHandler()->Add(&Data[i], -1, QString::number(i), QString(), -1);
    }

    TObject Data[6];
    TQuarvoTreeView Tree;
    TQuarvoListView List;
    void* A = nullptr;
    void* B = nullptr;
    void* C = nullptr;
    void* D = nullptr;
};

// ---- tree view handler

TEST_F(QuarvoTreeListViewsTest, TreeHandlerAddsBeforeTheSiblingAndKeepsTheData) {
    BuildTree();
    TQE_CustomTreeViewHandler* h = Tree.TreeViewHandler();
    EXPECT_EQ(h->UITreeView(), &Tree);
    // A sibling wins over the parent.
    void* e = h->Add(&Data[4], D, C, QStringLiteral("E"), QStringLiteral("not shown"), 5, 1, true);
    EXPECT_EQ(Shape(Tree), QStringLiteral("A(B,E,C),D"));
    EXPECT_EQ(ItemData(NodeOf(e)), &Data[4]);
    EXPECT_EQ(ItemImageIndex(NodeOf(e)), 5);
    EXPECT_EQ(NodeOf(e)->HasChildrenMark(), true);
    EXPECT_EQ(h->ChildCount(A), 3);
    // Without state images the state stays at the default; with them the node takes it.
    EXPECT_EQ(h->GetStateIndex(e), -1);
    Tree.SetStateImages(CheckStateImages);
    void* f = h->Add(&Data[5], nullptr, nullptr, QStringLiteral("F"), QString(), -1, 2, false);
    EXPECT_EQ(h->GetStateIndex(f), 2);

    h->Select(C, true);
    EXPECT_TRUE(h->IsSelected(C));
    h->Expand(A, false);
    EXPECT_TRUE(h->IsExpanded(A));
    h->DeleteChildren(A);
    EXPECT_EQ(Shape(Tree), QStringLiteral("A,D,F"));
    h->Delete(D);
    EXPECT_EQ(Shape(Tree), QStringLiteral("A,F"));
}

// A node's picture, image index and caption read back through the model, as the view reads them, and each change
// is reported by the view's model for the node's row.
TEST_F(QuarvoTreeListViewsTest, TreeHandlerReportsEachChangeOfANodeToTheView) {
    const QList<QIcon> Images{QIcon(QPixmap(4, 4)), QIcon(QPixmap(6, 6))};
    Tree.SetImages(&Images);
    BuildTree();
    TQE_CustomTreeViewHandler* h = Tree.TreeViewHandler();
    void* e = h->Add(&Data[4], A, nullptr, QStringLiteral("E"), QString(), 1, -1, false);
    const QModelIndex index = Tree.model()->index(2, 0, Tree.model()->index(0, 0));
    EXPECT_EQ(Tree.model()->data(index, Qt::DecorationRole).value<QIcon>().cacheKey(), Images[1].cacheKey());
    EXPECT_EQ(Tree.model()->data(index, Qt::DisplayRole).toString(), QStringLiteral("E"));

    QSignalSpy changes(Tree.model(), &QAbstractItemModel::dataChanged);
    const auto reported = [&] {
        bool ofTheNode = !changes.isEmpty();
        for (const QList<QVariant>& change : changes)
            ofTheNode = ofTheNode && change.at(0).value<QModelIndex>() == index;
        changes.clear();
        return ofTheNode;
    };
    h->SetImageIndex(e, 0);
    EXPECT_TRUE(reported()) << "the image index";
    EXPECT_EQ(Tree.NodeIcon(NodeOf(e)).cacheKey(), Images[0].cacheKey());
    EXPECT_EQ(ItemImageIndex(NodeOf(e)), 0);
    h->SetImageIndex(e, 7);   // outside the list: no picture
    EXPECT_TRUE(Tree.NodeIcon(NodeOf(e)).isNull());
    EXPECT_EQ(ItemImageIndex(NodeOf(e)), 7);
    changes.clear();
    h->SetCaption(e, QStringLiteral("F"));
    EXPECT_TRUE(reported()) << "the caption";
    EXPECT_EQ(Tree.model()->data(index, Qt::DisplayRole).toString(), QStringLiteral("F"));
    h->SetNodeData(e, &Data[5]);
    EXPECT_TRUE(reported()) << "the data";
    EXPECT_EQ(ItemData(NodeOf(e)), &Data[5]);
}

TEST_F(QuarvoTreeListViewsTest, TreeHandlerMovesByAttachMode) {
    using enum TQuarvoNodeAttachMode;
    struct Case {
        const char* Source;
        const char* Destination;
        TQuarvoNodeAttachMode Mode;
        const char* Expected;
    } cases[] = {
        {"D", "C", qnaInsert, "A(B,D,C)"},
        {"C", "B", qnaInsert, "A(C,B),D"},
        {"D", "B", qnaAdd, "A(B,C,D)"},
        {"D", "C", qnaAddFirst, "A(D,B,C)"},
        {"B", "D", qnaAddChild, "A(C),D(B)"},
        {"D", "A", qnaAddChildFirst, "A(D,B,C)"},
        {"A", "B", qnaAddChild, "A(B,C),D"},   // not below itself
        {"B", nullptr, qnaAdd, "A(C),D,B"},
        {"B", nullptr, qnaAddFirst, "B,A(C),D"},
        {"D", "C", TQuarvoNodeAttachMode(9), "A(B,D,C)"},
    };
    for (const Case& c : cases) {
        Tree.Clear();
        BuildTree();
        auto node = [&](const char* Name) -> void* {
            if (!Name) return nullptr;
            return Tree.FindNodeByCaption(QString::fromLatin1(Name), true, false);
        };
        Tree.TreeViewHandler()->MoveTo(node(c.Source), node(c.Destination), c.Mode);
        EXPECT_EQ(Shape(Tree), QString::fromLatin1(c.Expected)) << c.Source << " to " << (c.Destination ? c.Destination : "none");
    }

    // A moved subtree keeps its expansion and selection.
    Tree.Clear();
    BuildTree();
    NodeOf(A)->SetExpanded(true);
    Tree.TreeViewHandler()->Select(C, true);
    Tree.TreeViewHandler()->MoveTo(A, D, qnaAdd);
    EXPECT_EQ(Shape(Tree), QStringLiteral("D,A(B,C)"));
    EXPECT_TRUE(NodeOf(A)->Expanded());
    EXPECT_EQ(Tree.Selected(), NodeOf(C));
}

// ---- list view handler

TEST_F(QuarvoTreeListViewsTest, ListHandlerMovedItemsAndSelection) {
    List.setSelectionMode(QAbstractItemView::ExtendedSelection);
    FillList(6);
    TQE_CustomListViewHandler* h = List.ListViewHandler();
    h->Select(List.Item(2), true);
    h->Select(List.Item(5), true);
    std::vector<TObject*> selected;
    h->GetSelectedClasses(selected);
    EXPECT_EQ(selected, (std::vector<TObject*>{&Data[2], &Data[5]}));

    TIntegerList moved;
    EXPECT_TRUE(h->GetMovedItems(3, moved));
    EXPECT_EQ(std::vector<int>(moved.begin(), moved.end()), (std::vector<int>{2, 5}));
    TIntegerList refused;
    EXPECT_FALSE(h->GetMovedItems(5, refused));
    EXPECT_EQ(refused.Count(), 1); // 2 was listed before 5 refused

    h->UnSelectAll();
    EXPECT_EQ(List.GetFirstSelectedIndex(), -1);
    TIntegerList none;
    EXPECT_FALSE(h->GetMovedItems(0, none));
    h->SelectMovedItems(3, moved);
    EXPECT_EQ(List.GetFirstSelectedIndex(), 3);
    EXPECT_EQ(List.GetLastSelectedIndex(), 4);
    EXPECT_EQ(List.GetFirstUnSelectedIndex(), 5);
    EXPECT_EQ(List.GetItemsDownIndex(), 5);
}

TEST_F(QuarvoTreeListViewsTest, ListHandlerClearsAllDataBeforeDeletingAny) {
    FillList(3);
    std::vector<std::vector<TObject*>> dataSeen;
    QObject::connect(List.model(), &QAbstractItemModel::rowsAboutToBeRemoved, &List, [&] {
        dataSeen.push_back({ItemData(List.Item(0)), ItemData(List.Item(1)), ItemData(List.Item(2))});
    });
    List.ListViewHandler()->DeleteItems({List.Item(0), List.Item(2), List.Item(0)});   // one listed twice
    ASSERT_EQ(dataSeen.size(), 2u);
    EXPECT_EQ(dataSeen[0], (std::vector<TObject*>{nullptr, &Data[1], nullptr}));
    EXPECT_EQ(Captions(List), QStringList({"1"}));
}

TEST_F(QuarvoTreeListViewsTest, ListHandlerAddsItemsAndDescriptorItems) {
    TQE_CustomListViewHandler* h = List.ListViewHandler();
    FillList(2);
    h->Add(&Data[2], 1, QStringLiteral("in"), QString(), -1);
    h->Add(&Data[3], 99, QStringLiteral("end"), QString(), -1);
    EXPECT_EQ(Captions(List), QStringList({"0", "in", "1", "end"}));
    h->AddSubItems(List.Item(0), QStringLiteral("s1"), QString());
    h->AddSubItems(List.Item(0), QStringLiteral("s2"), QStringLiteral("s3"));
    EXPECT_EQ(List.Item(0)->ColumnCount(), 4);
    EXPECT_EQ(TQuarvoListView::SubItem(List.Item(0), 2), QStringLiteral("s3"));
    // an empty sub-item takes its column all the same: the next one stands beside it
    h->AddSubItems(List.Item(1), QString(), QString());
    h->AddSubItems(List.Item(1), QStringLiteral("A"), QString());
    EXPECT_EQ(TQuarvoListView::SubItem(List.Item(1), 1), QStringLiteral("A"));

    List.Clear();
    TStringList lines;
    lines.AddObject(QStringLiteral("Clay [CL]"), &Data[0]);
    lines.AddObject(QStringLiteral("Sand [a] [SA]"), &Data[1]);
    lines.Add(QStringLiteral("plain"));
    List.AddDescItems(lines);
    EXPECT_EQ(Captions(List), QStringList({"Clay", "Sand [a]", "plain"}));
    EXPECT_EQ(TQuarvoListView::SubItem(List.Item(1), 0), QStringLiteral("SA"));
    EXPECT_EQ(ItemData(List.Item(1)), &Data[1]);
    EXPECT_EQ(ItemData(List.Item(2)), nullptr);

    // Look-ups by descriptor, caption and data.
    EXPECT_EQ(List.FindItemByDesc(QStringLiteral("sa")), List.Item(1));
    EXPECT_EQ(List.GetItemDescByCaption(QStringLiteral("CLAY"), true), QStringLiteral("CL"));
    EXPECT_EQ(List.GetItemDescByCaption(QStringLiteral("CLAY"), false), QString());
    List.TrySelectItemByDesc(QStringLiteral("SA"));
    EXPECT_EQ(List.SelectedName(), QStringLiteral("Sand [a]"));
    QString desc;
    EXPECT_TRUE(List.SelectedDesc(desc));
    EXPECT_EQ(desc, QStringLiteral("SA"));
    List.TrySelectItemByDesc(QStringLiteral("none"));
    EXPECT_EQ(List.SelectedName(), QStringLiteral("Clay"));
    EXPECT_TRUE(List.SelectItemByCaption(QStringLiteral("plain")));
    EXPECT_FALSE(List.SelectedDesc(desc));
    EXPECT_FALSE(List.SelectItemByCaption(QStringLiteral("PLAIN")));
    EXPECT_EQ(List.FindItemByData(&Data[0], true, true), List.Item(0));
    EXPECT_EQ(List.GetFirstSelected(), List.Item(0));
}

// ---- tree view

TEST_F(QuarvoTreeListViewsTest, ToggleNodeStatePropagatesAndNeverChangesDisabledStates) {
    using enum TQuarvoTraverseTreeOption;
    EXPECT_EQ(Tree.AutoTraverse(), TQuarvoTraverseTreeOptions{qtto_TraverseDown});
    Tree.SetStateImages(CheckStateImages);
    BuildTree();
    TQuarvoTreeNode* a = NodeOf(A);
    TQuarvoTreeNode* b = NodeOf(B);
    TQuarvoTreeNode* c = NodeOf(C);
    auto states = [&] { return QList<int>{ItemStateIndex(a), ItemStateIndex(b), ItemStateIndex(c)}; };
    QSignalSpy toggled(&Tree, &TQuarvoTreeView::NodeStateToggled);

    // Up: unchecking the only checked child unchecks the parent; checking one child checks it.
    Tree.SetAutoTraverse({qtto_TraverseUp});
    SetItemStateIndex(a, 1);
    SetItemStateIndex(b, 1);
    SetItemStateIndex(c, 2);
    Tree.ToggleNodeState(b);
    EXPECT_EQ(states(), QList<int>({2, 2, 2}));
    Tree.ToggleNodeState(c);
    EXPECT_EQ(states(), QList<int>({1, 2, 1}));
    // Another checked child keeps the parent checked.
    Tree.ToggleNodeState(b);
    Tree.ToggleNodeState(b);
    EXPECT_EQ(states(), QList<int>({1, 2, 1}));
    EXPECT_EQ(toggled.count(), 4);

    // Disabled: 3 stays unless AllowUncheckDisabled; 4 never changes; no signal for no change.
    SetItemStateIndex(c, 3);
    Tree.ToggleNodeState(c);
    EXPECT_EQ(ItemStateIndex(c), 3);
    Tree.SetAllowUncheckDisabled(true);
    Tree.ToggleNodeState(c);
    EXPECT_EQ(states(), QList<int>({2, 2, 4})); // an uncheck: the parent has no checked child left
    Tree.ToggleNodeState(c);
    EXPECT_EQ(ItemStateIndex(c), 4);
    EXPECT_EQ(toggled.count(), 5);

    // Down: a check checks the unchecked descendants, disabled ones stay.
    Tree.SetAutoTraverse({qtto_TraverseDown});
    Tree.ToggleNodeState(a);
    EXPECT_EQ(states(), QList<int>({1, 1, 4}));
    EXPECT_EQ(Tree.CheckedCount(), 1); // B; A has children, D no state
    EXPECT_EQ(Tree.GetStateSelectedCount(a), 1);
    Tree.ToggleNodeState(a);
    EXPECT_EQ(states(), QList<int>({2, 2, 4}));
}

TEST_F(QuarvoTreeListViewsTest, StateImagesToggleOnClickAndSpace) {
    Tree.SetStateImages(CheckStateImages);
    BuildTree();
    SetItemStateIndex(NodeOf(D), 2);
    Tree.resize(300, 200);
    Tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tree));
    const QRect cell = Tree.NodeRect(NodeOf(D));
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
    EXPECT_EQ(ItemStateIndex(NodeOf(D)), 1);
    EXPECT_EQ(Tree.Selected(), NodeOf(D));
    // A click beside the state image does not toggle.
    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 40, cell.center().y()));
    EXPECT_EQ(ItemStateIndex(NodeOf(D)), 1);
    QTest::keyClick(&Tree, Qt::Key_Space);
    EXPECT_EQ(ItemStateIndex(NodeOf(D)), 2);
    EXPECT_EQ(Tree.NodeRect(NodeOf(D)).height(), 17);

    // Without state images nothing toggles.
    Tree.SetStateImages(nullptr);
    QTest::keyClick(&Tree, Qt::Key_Space);
    EXPECT_EQ(ItemStateIndex(NodeOf(D)), 2);
}

TEST_F(QuarvoTreeListViewsTest, TreeSearchesAndNames) {
    BuildTree();
    NodeOf(C)->SetTexts(0, QStringLiteral("Clay   [CL]"));
    EXPECT_EQ(Tree.GetFullItemName(NodeOf(C), QLatin1Char('/')), QStringLiteral("A/Clay   [CL]"));
    EXPECT_EQ(Tree.FindNodeByCaption(QStringLiteral("cl"), false, true), NodeOf(C));
    EXPECT_EQ(Tree.FindNodeByCaption(QStringLiteral("cl"), false, false), nullptr);
    EXPECT_EQ(Tree.FindChildNodeByCaption(NodeOf(A), QStringLiteral("B"), true), NodeOf(B));
    EXPECT_EQ(Tree.FindChildNodeByCaption(nullptr, QStringLiteral("B"), true), nullptr);
    EXPECT_EQ(Tree.FindSiblingNodeByCaption(NodeOf(B), QStringLiteral("B"), true, true), nullptr);
    EXPECT_EQ(Tree.FindSiblingNodeByCaption(NodeOf(B), QStringLiteral("B"), true, false), NodeOf(B));

    using enum TQuarvoSearchOption;
    EXPECT_EQ(Tree.SearchNode({qso_Descriptor}, nullptr, nullptr, nullptr, QStringLiteral("CL")), NodeOf(C));
    EXPECT_EQ(Tree.SearchNode({qso_Descriptor, qso_ClassData}, nullptr, nullptr, &Data[1], QStringLiteral("CL")),
              nullptr);
    EXPECT_EQ(Tree.SearchNode({qso_SearchChildsOnly, qso_ClassData}, nullptr, nullptr, &Data[2], QString()), nullptr);
    EXPECT_EQ(Tree.SearchNode({qso_SearchChildsOnly, qso_ClassData}, NodeOf(A), nullptr, &Data[2], QString()),
              NodeOf(C));
    EXPECT_EQ(Tree.SearchNodeByData(&Data[1], true), NodeOf(B));
    EXPECT_TRUE(NodeOf(A)->Expanded());
    EXPECT_EQ(Tree.Selected(), NodeOf(B));

    QLineEdit edit(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    Tree.TreeViewHandler()->Select(C, true);
    Tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("a$CL$b"));
    EXPECT_EQ(edit.cursorPosition(), 5);
    Tree.TreeViewHandler()->Select(A, true); // a node with children inserts nothing
    Tree.AddSelectedMacroParameter(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("a$CL$b"));
}

// ---- list view

TEST_F(QuarvoTreeListViewsTest, DragDropDestinationIndex) {
    FillList(5);
    List.resize(200, 300);
    List.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List));
    auto at = [&](int I) { return List.NodeRect(List.Item(I)).center(); };
    EXPECT_EQ(List.GetDragDropDestinationIndex(at(4).x(), at(4).y()), 5);
    EXPECT_EQ(List.GetDragDropDestinationIndex(at(2).x(), at(2).y()), 2);
    EXPECT_EQ(List.GetDragDropDestinationIndex(at(4).x(), at(4).y() + 60), -1);
}

TEST_F(QuarvoTreeListViewsTest, CompareNameIDSortsColumnsAsIntegers) {
    const char* rows[][2] = {{"b", "10"}, {"a", "9"}, {"c", "x"}, {"B", "-1"}};
    for (const auto& row : rows) {
        TQuarvoTreeNode* item = List.AddSimpleItem(QString::fromLatin1(row[0]));
        List.ListViewHandler()->AddSubItems(item, QStringLiteral("first"), QString::fromLatin1(row[1]));
    }
    List.Item(1)->SetSelected(true);
    List.ExecuteCompareID(2);
    EXPECT_EQ(List.ColumnToSort, 2);
    EXPECT_EQ(Captions(List), QStringList({"B", "c", "a", "b"}));
    EXPECT_EQ(List.SelectedName(), QStringLiteral("a"));
    EXPECT_EQ(List.CompareNameID(List.Item(1), List.Item(1)), 0);
    List.ExecuteCompareID(0);
    EXPECT_EQ(List.CompareNameID(List.Item(0), List.Item(1)), -1);
    EXPECT_EQ(Captions(List).size(), 4);
}

TEST_F(QuarvoTreeListViewsTest, CheckBoxes) {
    FillList(2);
    EXPECT_EQ(List.CheckedCount(), 0);
    List.CheckAllItems(); // no check boxes: nothing
    EXPECT_FALSE(List.model()->data(List.IndexOfNode(List.Item(0)), Qt::CheckStateRole).isValid());
    List.SetCheckboxes(true);
    List.AddSimpleItem(QStringLiteral("new"));
    EXPECT_EQ(List.Item(2)->CheckState(), Qt::Unchecked);
    List.Item(1)->SetCheckState(Qt::Checked);
    EXPECT_EQ(List.CheckedCount(), 1);
    List.CheckAllItems();
    EXPECT_EQ(List.CheckedCount(), 3);
}

// ---- popup menu

TEST_F(QuarvoTreeListViewsTest, PopupItemsAreNamedByTag) {
    TQuarvoPopupMenu menu;
    menu.SetImages(PropertyImages);
    ::QAction* clicked = nullptr;
    ::QAction* item = menu.AddPopupItem(QStringLiteral("Seven"), false, true,
                                        [&](::QAction* Sender) { clicked = Sender; }, 7, 3);
    EXPECT_EQ(item->objectName(), QStringLiteral("M7"));
    EXPECT_EQ(GetTag(item), 7);
    EXPECT_FALSE(item->icon().isNull());
    item->trigger();
    EXPECT_EQ(clicked, item);
    EXPECT_FALSE(menu.HasCheckedItems());

    ::QAction* sub = menu.AddPopupItem(QStringLiteral("Sub"), true, true, {}, 8, -1, item);
    ASSERT_NE(item->menu(), nullptr);
    EXPECT_EQ(item->menu()->actions(), QList<::QAction*>({sub}));
    EXPECT_FALSE(menu.HasCheckedItems()); // only top-level items count
    menu.AddSeparatorLine();
    menu.AddPopupItem(QStringLiteral("Checked"), true, true, {}, 9, -1);
    EXPECT_TRUE(menu.HasCheckedItems());
    menu.EnabledStatePopupItem(7, false);
    EXPECT_FALSE(item->isEnabled());

    ::QAction* named = AddNamedPopupItem(&menu, QStringLiteral("MIExport"), QStringLiteral("Export"), {});
    EXPECT_EQ(named->objectName(), QStringLiteral("MIExport"));
    EXPECT_EQ(menu.actions().size(), 4);
}
