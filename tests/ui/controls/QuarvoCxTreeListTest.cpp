/*
 * Checks the tree list control: how item trees, collections and plain texts become rows, and how
 * those rows are found, selected, filtered, checked, expanded and drawn. The fixture holds a small
 * item tree whose nodes refer to entries of a collection, and Build turns it into a shown list;
 * other tests fill a list directly or through the list and tree handlers. Rows refer to their
 * objects without owning them, so the collection has to outlive their use. The lists' models run
 * under a model tester while their rows change.
 */
#include "ui/controls/QuarvoCxTreeList.h"

#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/ModelTester.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_TreeNodeDatas.h"
#include "ui/controls/QE_DevExListViewHandler.h"
#include "ui/controls/QE_DevExTreeViewHandler.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTest>

using namespace quarvo;
using quarvo::test::AttachModelTester;

namespace {

using enum TQuarvoTreeBuildOption;

// The tree has two tops: Soils, with Sand (holding Fine sand) and Quartz, and Rock, with
// Sandstone. Soils and Rock carry no object. The image numbers 1 to 6 are all different, so a row
// can be told by its picture.
class TreeListTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Objects = CreateRoot<TQClass_TreeNodeDatas>();
        // The order counts: the tests reach the entries by index, from Item(0) for sand to Item(3)
        // for sandstone.
        for (const char* name : {"sand", "fine", "quartz", "sandstone"})
            Objects->AddFieldItem(QString::fromUtf8(name), QString(), QString(), 0, nullptr);
        Tree = CreateRoot<TQClass_QuarvoTree>();
        Soils = Tree->AddNameNode(nullptr, QStringLiteral("Soils"), 1, nullptr);
        Sand = Tree->AddNameDescriptorNode(Soils, QStringLiteral("Sand"), QStringLiteral("S"), 2, Objects->Item(0));
        Fine = Tree->AddNameDescriptorNode(Sand, QStringLiteral("Fine sand"), QStringLiteral("FS"), 3, Objects->Item(1));
        Quartz = Tree->AddNameNode(Soils, QStringLiteral("Quartz [14808-60-7|silica]"), 4, Objects->Item(2));
        Rock = Tree->AddNameNode(nullptr, QStringLiteral("Rock"), 5, nullptr);
        Sandstone = Tree->AddNameDescriptorNode(Rock, QStringLiteral("Sandstone"), QStringLiteral("SST"), 6,
                                                Objects->Item(3));
    }
    // A shown tree list with name, descriptor and CAS columns built from the item tree.
    TQuarvoCxTreeList* Build(QWidget& Form, TQuarvoTreeBuildOptions Options) {
        // The list belongs to the form, so the returned pointer is good for as long as the test's
        // form lives.
        auto* list = new TQuarvoCxTreeList(&Form);
        AttachModelTester(list->model());
        list->setGeometry(0, 0, 400, 300);
        for (const char* caption : {"Name", "Descriptor", "CAS"}) list->AddColumn(QString::fromUtf8(caption), 100);
        list->BuildFromQuarvoTree(Tree.get(), Options);
        Form.show();
        return list;
    }
    // Declared before Tree and therefore destroyed after it, so the entries outlive the nodes that
    // refer to them.
    std::unique_ptr<TQClass_TreeNodeDatas> Objects;
    std::unique_ptr<TQClass_QuarvoTree> Tree;
    // Plain pointers to nodes of Tree, with no ownership. Tests change the nodes through them
    // before calling Build.
    TQClass_QuarvoTreeNode *Soils, *Sand, *Fine, *Quartz, *Rock, *Sandstone;
};

// Puts the first three cells into one value, so that a failed comparison prints the whole row.
QStringList Row(const TQuarvoCxTreeListNode* Node) {
    return {Node->Texts(0), Node->Texts(1), Node->Texts(2)};
}

} // namespace

// The form of the edit controls with a tree list: a click on a row gives its object.
TEST_F(TreeListTest, AFormPicksTheObjectOfTheClickedRow) {
    QWidget form;
    auto* edit = new TQuarvoButtonEdit(&form);
    edit->setGeometry(0, 310, 150, 24);
    auto* spin = new TQuarvoSpinEdit(&form);
    spin->setGeometry(160, 310, 100, 26);
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor});
    QApplication::setActiveWindow(&form);
    // Rows below a collapsed parent have an empty visualRect, so without this the click would miss
    // Fine sand.
    list->expandAll();
    TQuarvoCxTreeListNode* fine = list->FindNode(QStringLiteral("Fine sand"), 0, TStringSearchType::stst_CaseSensitive);
    ASSERT_NE(fine, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->IndexOfNode(fine)).center());
    EXPECT_EQ(list->Selected(), fine);
    EXPECT_EQ(list->SelectedObjectClass(TQClass_TreeNodeData::Class()), Objects->Item(1));
    // A row is selected, but its object is not of the class asked for, so the answer is null and
    // not an object of another type.
    EXPECT_EQ(list->SelectedObjectClass(TQClass_QuarvoTree::Class()), nullptr);
    EXPECT_EQ(list->SelectedDescriptor(), QStringLiteral("FS"));
    // The pick button and the spin edit of the same form.
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("1"));

    // Fine sand stays selected in this mode, so selecting Rock makes two rows. Selected and
    // SelectedObjectClass answer for a single selected row only; with two they give null instead
    // of picking one.
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->FindNode(QStringLiteral("rock"), 0, TStringSearchType::stst_IgnoreCase)->SetSelected(true);
    EXPECT_EQ(list->Selected(), nullptr) << "two rows selected";
    EXPECT_EQ(list->SelectedObjectClass(TQClass_TreeNodeData::Class()), nullptr);
    EXPECT_EQ(list->FindNode(QStringLiteral("rock"), 0, TStringSearchType::stst_CaseSensitive), nullptr);
}

TEST_F(TreeListTest, NodeTextsSplitByTheBuildOptions) {
    QWidget form;
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor, gtbo_CASNumber});
    ASSERT_EQ(list->Root()->Count(), 2);
    const TQuarvoCxTreeListNode* soils = list->Root()->Items(0);
    EXPECT_EQ(Row(soils), (QStringList{QStringLiteral("Soils"), QString(), QString()}));
    EXPECT_EQ(Row(soils->Items(0)), (QStringList{QStringLiteral("Sand"), QStringLiteral("S"), QString()}));
    // The brackets of this node hold two parts divided by a bar: the first goes into the second
    // cell, the rest into the third.
    EXPECT_EQ(Row(soils->Items(1)),
              (QStringList{QStringLiteral("Quartz"), QStringLiteral("14808-60-7"), QStringLiteral("silica")}));
    EXPECT_EQ(soils->Items(0)->Items(0)->Data(), Objects->Item(1));
    EXPECT_EQ(soils->Items(0)->Items(0)->ImageIndex(), 3);

    struct Case {
        const char* Text;
        TQuarvoTreeBuildOptions Options;
        QStringList Cells;
    };
    // Without an option for the delimiter the last pair of brackets is split off, so "Clay [CL]
    // [soft]" keeps [CL] in its name. With gtbo_DescFirstDelimiter the name ends at the first
    // bracket, but the second cell still comes from the last, and CL appears in neither. With
    // gtbo_DescTab the text is split at the tab and a trailing blank stays, whereas "Silt " loses
    // its blank without it. With no options the text is left whole.
    const Case cases[] = {
        {"Clay [CL] [soft]", {gtbo_NameDescriptor}, {QStringLiteral("Clay [CL]"), QStringLiteral("soft"), {}}},
        {"Clay [CL] [soft]", {gtbo_NameDescriptor, gtbo_DescFirstDelimiter}, {QStringLiteral("Clay"), QStringLiteral("soft"), {}}},
        {"Gravel\tG x", {gtbo_NameDescriptor, gtbo_DescTab}, {QStringLiteral("Gravel"), QStringLiteral("G x"), {}}},
        {"Gravel ", {gtbo_NameDescriptor, gtbo_DescTab}, {QStringLiteral("Gravel "), {}, {}}},
        {"Silt ", {gtbo_NameDescriptor}, {QStringLiteral("Silt"), {}, {}}},
        {"Silt [U]", {}, {QStringLiteral("Silt [U]"), {}, {}}},
        {"Lead [7439-92-1]", {gtbo_NameDescriptor, gtbo_CASNumber}, {QStringLiteral("Lead"), QStringLiteral("7439-92-1"), {}}},
    };
    for (const Case& c : cases) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        TQClass_QuarvoTreeNode* node = tree->AddNameNode(nullptr, QString::fromUtf8(c.Text), 0, nullptr);
        EXPECT_EQ(Row(list->AddQuarvoTreeNode(node, nullptr, c.Options)), c.Cells) << c.Text;
    }

    // An entry of a dictionary tree fills the cells from its properties, the fourth only with a fourth column.
    auto entry = CreateRoot<TQClass_TreeNodeData>();
    entry->SetName(QStringLiteral("Benzene"));
    entry->SetDescriptor(QStringLiteral("BZ"));
    entry->SetMesUnit(QStringLiteral("mg/l"));
    entry->SetSymbolCAS(QStringLiteral("71-43-2"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    // Once the node carries an entry, its own text is not used, which is why "[x]" turns up in no
    // cell.
    TQClass_QuarvoTreeNode* node = tree->AddNameNode(nullptr, QStringLiteral("ignored [x]"), 0, nullptr);
    // The node gets a copy, so the entry itself remains with its unique_ptr.
    node->SetExtData(entry->CreateRootClassCopy());
    TQuarvoCxTreeListNode* row = list->AddQuarvoTreeNode(node, nullptr, {gtbo_NameDescriptor});
    EXPECT_EQ(Row(row), (QStringList{QStringLiteral("Benzene"), QStringLiteral("BZ"), QStringLiteral("mg/l")}));
    EXPECT_EQ(row->Texts(3), QString());
    // The first row was added while the list had three columns and reads empty at index 3. A row
    // added from the same node after this call has the symbol there, even without any build
    // option.
    list->AddColumn(QStringLiteral("Symbol"));
    EXPECT_EQ(list->AddQuarvoTreeNode(node, nullptr, {})->Texts(3), QStringLiteral("71-43-2"));
}

TEST_F(TreeListTest, DisabledStatesRiseThroughCheckGroups) {
    // Of the states set here, 3 and 4 disable a row and 1 does not. They are set before Build,
    // which reads them when it makes the rows. Fine sand and Sandstone start out disabled, Quartz
    // enabled.
    Fine->StateIndex = 4;
    Sandstone->StateIndex = 3;
    Quartz->StateIndex = 1;
    QWidget form;
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor, gtbo_CheckGroup});
    const TQuarvoCxTreeListNode* soils = list->Root()->Items(0);
    const TQuarvoCxTreeListNode* rock = list->Root()->Items(1);
    EXPECT_FALSE(soils->Items(0)->Items(0)->Enabled());
    EXPECT_FALSE(soils->Items(0)->Enabled()) << "its only child is disabled";
    EXPECT_TRUE(soils->Enabled()) << "Quartz is enabled";
    // Sandstone is the only child of Rock, so Rock goes with it, just as Sand goes with Fine sand.
    // The item flags of the model have to say the same, or the view would still let the row be
    // used.
    EXPECT_FALSE(rock->Enabled());
    EXPECT_TRUE(soils->Items(0)->HasCheckBox());
    EXPECT_FALSE(list->model()->flags(list->IndexOfNode(rock)).testFlag(Qt::ItemIsEnabled));

    // Without check groups the states stay where they are.
    TQuarvoCxTreeList* plain = Build(form, {gtbo_NameDescriptor});
    EXPECT_TRUE(plain->Root()->Items(1)->Enabled());
    EXPECT_FALSE(plain->Root()->Items(1)->Items(0)->Enabled());
    EXPECT_FALSE(plain->Root()->Items(0)->Items(0)->HasCheckBox());
}

TEST_F(TreeListTest, ExpansionIsRestoredOnARebuiltTree) {
    QWidget form;
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor});
    TQuarvoCxTreeListNode* soils = list->Root()->Items(0);
    soils->SetExpanded(true);
    soils->Items(0)->SetExpanded(true);
    QStringList saved;
    // Saves the names from the first column, each parent before its children. Restoring relies on
    // this order, since Sand can be reached only once Soils is open.
    list->GetExpandedNodes(saved);
    EXPECT_EQ(saved, (QStringList{QStringLiteral("Soils"), QStringLiteral("Sand")}));

    list->BuildFromQuarvoTree(Tree.get(), {gtbo_NameDescriptor});
    EXPECT_FALSE(list->Root()->Items(0)->Expanded());
    // A name that no longer exists is passed over and does not stop the names after it.
    list->SetExpandedNodes({QStringLiteral("gone"), QStringLiteral("Soils"), QStringLiteral("Sand")});
    // The rebuild has replaced the rows, so the pointer from before must not be used again and is
    // fetched anew.
    soils = list->Root()->Items(0);
    EXPECT_TRUE(soils->Expanded());
    EXPECT_TRUE(soils->Items(0)->Expanded());
    EXPECT_FALSE(list->Root()->Items(1)->Expanded());

    // "Sand" is part of "Sandstone" too, but the earlier row is expanded; unreachable rows are not searched.
    list->BuildFromQuarvoTree(Tree.get(), {gtbo_NameDescriptor});
    // Soils stays collapsed, which puts its Sand row out of reach, while the open Rock offers
    // Sandstone to the search.
    list->Root()->Items(1)->SetExpanded(true);
    list->SetExpandedNodes({QStringLiteral("Sand")});
    EXPECT_FALSE(list->Root()->Items(0)->Items(0)->Expanded());
}

TEST_F(TreeListTest, FilteringHidesAndShowsRows) {
    QWidget form;
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor});
    TQuarvoCxTreeListNode* soils = list->Root()->Items(0);
    TQuarvoCxTreeListNode* sand = soils->Items(0);
    TQuarvoCxTreeListNode* rock = list->Root()->Items(1);
    // The leaves show objects of a registered class; the other rows show none.
    std::vector<std::unique_ptr<TQClass_String>> strings;
    for (TQuarvoCxTreeListNode* leaf : {sand->Items(0), soils->Items(1), rock->Items(0)}) {
        strings.push_back(CreateRoot<TQClass_String>());
        leaf->SetData(strings.back().get());
    }
    // The filter tells objects by the number their class has in the registry, which is why the
    // leaves need objects of a registered class.
    const quint16 stringClass = QuarvoClassRegistry().GetQuarvoClassGUID(TQClass_String::Class());
    // The search ignores case and looks in column 0 only: QUARTZ keeps Quartz and hides Fine sand
    // and Sandstone. Rows without an object are not judged by their text here.
    list->SetVisibleNodes(QStringLiteral("QUARTZ"), stringClass, {0});
    EXPECT_FALSE(sand->Items(0)->Visible());
    EXPECT_TRUE(sand->Visible()) << "a row without object stays while it has children";
    EXPECT_TRUE(soils->Items(1)->Visible());
    EXPECT_TRUE(rock->Visible());
    EXPECT_FALSE(rock->Items(0)->Visible());
    // Visible is the row's own flag; the view's hidden state has to follow it.
    EXPECT_TRUE(list->isRowHidden(0, list->IndexOfNode(rock)));
    // Hides the parents left without a visible child: Sand and Rock go, while Soils stays because
    // of Quartz.
    list->RemoveUselessParents();
    EXPECT_FALSE(sand->Visible());
    EXPECT_FALSE(rock->Visible());
    EXPECT_TRUE(soils->Visible());
    EXPECT_TRUE(list->isRowHidden(1, QModelIndex()));
    // An empty search text shows every row again, including the parents hidden by
    // RemoveUselessParents.
    list->SetVisibleNodes(QString(), stringClass, {0});
    for (TQuarvoCxTreeListNode* node : list->AllNodes()) EXPECT_TRUE(node->Visible()) << node->Texts(0);
    EXPECT_FALSE(list->isRowHidden(1, QModelIndex()));
}

TEST_F(TreeListTest, ColumnsAndListShapes) {
    TQuarvoCxTreeList list;
    AttachModelTester(list.model());
    list.PrepareAsDescriptorList(3042, 10382);
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(list.ColumnWidth(1), 30);
    EXPECT_EQ(list.ColumnSortOrder(0), TQuarvoColumnSortOrder::cso_Ascending);
    TStringList lines;
    lines.Add(QStringLiteral("Silt   [U]"));
    lines.Add(QStringLiteral("clay [CL] [soft]"));
    lines.Add(QStringLiteral("Boulders"));
    // Each line is split at its last pair of brackets, and the blanks before them are dropped. The
    // rows are sorted without regard to case; with it, "clay" would come after "Silt".
    list.ListViewHandler()->AddDescItems(lines);
    QStringList names, descriptors;
    for (int i = 0; i < list.Root()->Count(); ++i) {
        names << list.Root()->Items(i)->Texts(0);
        descriptors << list.Root()->Items(i)->Texts(1);
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Boulders"), QStringLiteral("clay [CL]"), QStringLiteral("Silt")}));
    EXPECT_EQ(descriptors, (QStringList{QString(), QStringLiteral("soft"), QStringLiteral("U")}));

    // The list has columns 0 and 1, so -1 and 2 lie just outside on either side. Both calls are
    // ignored without an error.
    list.ChangeColumnName(-1, QStringLiteral("x"));
    list.ChangeColumnName(2, QStringLiteral("x"));
    list.ChangeColumnName(1, QStringLiteral("Code"));
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("x")), -1);
    EXPECT_EQ(list.IndexOfColumnName(QStringLiteral("Code")), 1);
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal), QStringLiteral("Code"));

    const int images = list.AddImageColumn(QStringLiteral("State"), 20, {5, 9});
    // The index picks from the column's list {5, 9}: 1 gives 9, while 2 is past the end and gives
    // -1. A text column has no pictures and gives -1 as well.
    EXPECT_EQ(list.ColumnImage(images, 1), 9);
    EXPECT_EQ(list.ColumnImage(images, 2), -1);
    EXPECT_EQ(list.ColumnImage(0, 1), -1);

    TQuarvoCxTreeList checks;
    AttachModelTester(checks.model());
    checks.PrepareAsCheckListBox(3042, TQuarvoColumnSortOrder::cso_None);
    checks.AddCheckItem(nullptr, 3042, 0, true);
    TQuarvoCxTreeListNode* group = checks.AddCheckItem(nullptr, 10382, 0, false);
    group->SetCheckGroup(true);
    checks.AddCheckItem(group, 3042, 0, true);
    // The group is not counted itself, so the checked row at the top and the one inside the group
    // make 2.
    EXPECT_EQ(checks.CheckedCount(), 2) << "leaves only";
    EXPECT_TRUE(checks.HasCheckedLeaf());
    const QModelIndex first = checks.IndexOfNode(checks.Root()->Items(0));
    EXPECT_EQ(checks.model()->data(first, Qt::CheckStateRole), Qt::Checked);
    // Changes the check state through the model, as a click in the view does; the count has to
    // drop from 2 to 1 with it.
    checks.model()->setData(first, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(checks.CheckedCount(), 1);
}

TEST_F(TreeListTest, ListHandlerFillsFromACollectionAndNeverFreesItsObjects) {
    TQuarvoCxTreeList list;
    AttachModelTester(list.model());
    list.AddColumn(QStringLiteral("Name"));
    list.BuildFromQuarvoClass(Objects.get());
    ASSERT_EQ(list.Root()->Count(), Objects->Count());
    // The rows follow the order of the collection and point at its objects, not at copies.
    for (int i = 0; i < Objects->Count(); ++i) EXPECT_EQ(list.Root()->Items(i)->Data(), Objects->Item(i));
    EXPECT_EQ(list.ListViewHandler()->ItemsCount(), 4);

    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.Root()->Items(1)->SetSelected(true);
    list.Root()->Items(2)->SetSelected(true);
    // Hiding the row does not have to clear its selection; what counts is that GetSelectedClasses
    // leaves it out, so an action on the selection spares rows the user can't see.
    list.Root()->Items(2)->SetVisible(false);
    std::vector<TObject*> selected;
    list.ListViewHandler()->GetSelectedClasses(selected);
    EXPECT_EQ(selected, (std::vector<TObject*>{Objects->Item(1)})) << "a hidden row is skipped";

    void* added = list.ListViewHandler()->Add(Objects->Item(3), 0, QStringLiteral("last"), QString(), 7);
    EXPECT_EQ(list.Root()->Items(4), added) << "always appended";
    // Four rows and the appended one make five; without the first two, three are left and the row
    // of Item(2) moves to the front. The collection still counts 4, because deleting a row leaves
    // its object alone.
    list.ListViewHandler()->DeleteItems({list.Root()->Items(0), list.Root()->Items(1)});
    EXPECT_EQ(list.Root()->Count(), 3);
    EXPECT_EQ(Objects->Count(), 4);
    EXPECT_EQ(Objects->Item(0)->Name(), QStringLiteral("sand")) << "the objects stay alive";
    EXPECT_EQ(list.Root()->Items(0)->Data(), Objects->Item(2));
}

TEST_F(TreeListTest, TreeHandlerBuildsRowsAndReachesEveryLevel) {
    TQuarvoCxTreeList list;
    AttachModelTester(list.model());
    list.AddColumn(QStringLiteral("Name"));
    TQE_DevExTreeViewHandler handler;
    handler.SetUITreeView(&list);
    // The handler passes rows as untyped pointers, which the tests cast back to
    // TQuarvoCxTreeListNode. The true at the end announces children that are still to come.
    void* top = handler.Add(Objects->Item(0), nullptr, nullptr, QStringLiteral("a"), QString(), 1, 4, true);
    EXPECT_TRUE(list.model()->hasChildren(list.IndexOfNode(static_cast<TQuarvoCxTreeListNode*>(top))))
        << "the expand button shows before children exist";
    void* middle = handler.Add(Objects->Item(1), top, nullptr, QStringLiteral("b"), QString(), 2, -1, false);
    void* bottom = handler.Add(Objects->Item(2), middle, nullptr, QStringLiteral("c"), QString(), 3, -1, false);
    EXPECT_EQ(handler.ChildCount(top), 1);
    EXPECT_EQ(handler.GetStateIndex(top), -1);
    // With true the call goes down through the levels and opens the middle row too. Collapse with
    // false closes the top row alone, so the middle one keeps its state for the next time the top
    // is opened.
    handler.Expand(top, true);
    EXPECT_TRUE(handler.IsExpanded(middle));
    handler.Collapse(top, false);
    EXPECT_FALSE(handler.IsExpanded(top));
    EXPECT_TRUE(handler.IsExpanded(middle));

    // RefreshNodeNames needs both links, from each object to the handler and to its row. It then
    // replaces the texts given to Add, so the bottom row no longer reads "c".
    for (int i = 0; i < 3; ++i) Objects->Item(i)->SetTreeViewUI_Handler(&handler);
    Objects->Item(0)->SetTreeViewUI_TreeNode(top);
    Objects->Item(1)->SetTreeViewUI_TreeNode(middle);
    Objects->Item(2)->SetTreeViewUI_TreeNode(bottom);
    handler.RefreshNodeNames();
    EXPECT_EQ(static_cast<TQuarvoCxTreeListNode*>(bottom)->Texts(0), Objects->Item(2)->GetUserClassName());
    // Takes the middle and the bottom row away together, so neither pointer may be used from here
    // on; top is still good for Delete.
    handler.DeleteChildren(top);
    EXPECT_EQ(handler.ChildCount(top), 0);
    handler.Delete(top);
    EXPECT_EQ(list.Root()->Count(), 0);
}

TEST_F(TreeListTest, PopupPositionAndPropertyImages) {
    // The images are created before the list is built, so that it can be compared with
    // PropertyImages and draw real pictures.
    GLOBAL_Images = new TGLOBAL_Images;
    QWidget form;
    TQuarvoCxTreeList* list = Build(form, {gtbo_NameDescriptor});
    EXPECT_EQ(list->Images(), PropertyImages);
    TQuarvoCxTreeListNode* rock = list->Root()->Items(1);
    rock->SetSelected(true);
    const QRect row = list->visualRect(list->IndexOfNode(rock));
    // The columns are 100 wide, so column 2 starts at x 200. QRect::bottom is the last pixel line
    // inside the row, hence the 1 added to get the line just below it.
    EXPECT_EQ(list->PopupPos(2), list->viewport()->mapToGlobal(QPoint(200, row.bottom() + 1)));
    EXPECT_FALSE(list->model()->data(list->IndexOfNode(rock), Qt::DecorationRole).isNull());
    // a hidden first column hands the picture to the first column shown
    const QModelIndex second = list->IndexOfNode(rock).siblingAtColumn(1);
    EXPECT_TRUE(list->model()->data(second, Qt::DecorationRole).isNull());
    list->setColumnHidden(0, true);
    EXPECT_FALSE(list->model()->data(second, Qt::DecorationRole).isNull());
    EXPECT_TRUE(list->model()->data(list->IndexOfNode(rock), Qt::DecorationRole).isNull());
    list->setColumnHidden(0, false);

    QImage image(40, 40, QImage::Format_ARGB32);
    // Starts fully transparent, so that any pixel with alpha comes from the picture drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TQuarvoCxTreeList::DrawPropertyImage(&painter, QRect(10, 10, 30, 30), 5);
    painter.end();
    EXPECT_EQ(image.pixel(13, 20), qRgba(0, 0, 0, 0)) << "left of the picture";
    // The point at (22, 20) lies within the picture, whereas x 13 above is inside the rectangle
    // but still left of the picture.
    EXPECT_NE(qAlpha(image.pixel(14 + 8, 12 + 8)), 0);
}

TEST_F(TreeListTest, RowsOfObjectsShowTheirProperties) {
    TQuarvoCxTreeList list;
    AttachModelTester(list.model());
    list.PrepareAsListBox(3042, TQuarvoColumnSortOrder::cso_Descending);
    list.AddListBoxItems(Objects.get());
    QStringList texts;
    for (int i = 0; i < list.Root()->Count(); ++i) texts << list.Root()->Items(i)->Texts(0);
    QStringList expected;
    for (int i = 0; i < Objects->Count(); ++i) expected << Objects->Item(i)->GetCollectionItemListBoxText();
    // Sorts the expected texts in the same way as the list, descending and without regard to case,
    // instead of relying on the order of the collection.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    EXPECT_EQ(texts, expected);
    // A row made from a text alone has no object. In descending order zz comes before the other
    // texts, so the new row has to be put at the front and not at the end.
    EXPECT_EQ(list.AddListBoxText(QStringLiteral("zz"))->Data(), nullptr);
    EXPECT_EQ(list.Root()->Items(0)->Texts(0), QStringLiteral("zz")) << "kept in order";

    TQuarvoCxTreeList table;
    AttachModelTester(table.model());
    table.AddColumn(QStringLiteral("Name"));
    table.AddColumn(QStringLiteral("Descriptor"));
    Objects->Item(2)->SetDescriptor(QStringLiteral("QZ"));
    // The numbers select the property for each cell: 1 gives the name, 2 the descriptor. The third
    // has no column in this two-column table, yet its value can still be read through Values(2).
    TQuarvoCxTreeListNode* row = table.AddChildQuarvoClass(nullptr, Objects->Item(2), {1, 2, 99});
    EXPECT_EQ(row->Data(), Objects->Item(2));
    EXPECT_EQ(row->Texts(0), QStringLiteral("quartz"));
    EXPECT_EQ(row->Texts(1), QStringLiteral("QZ"));
    EXPECT_EQ(row->Values(2), Objects->Item(2)->GetPropertyValueVariant(99));
    EXPECT_EQ(row->ImageIndex(), Objects->Item(2)->GetImageIndex());
}
