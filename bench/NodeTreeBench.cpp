// Expanding a query node with 100,000 object nodes in the program's tree view and showing the first screen, beside the
// plain Qt way of showing the same rows: a QStandardItemModel under a QTreeView.
//
// ExpandQueryNode: a shown TQuarvoTreeView with one query node whose object holds 100,000 child objects. Each round
// expands the node: the view fetches its children, the object adds one node per child through the view handler (the
// path of the object manager's query nodes, captions and pictures asked of the objects), and the view paints its
// first screen. Between rounds (not timed) the nodes are removed and the node collapsed with its expand mark.
//
// QStandardItemModel, the reference: the same 100,000 captions with the same picture appended in one go as
// QStandardItems below the expanded parent item of a shown QTreeView, which then paints its first screen. Between
// rounds (not timed) the items are removed.
//
// After the table one line gives the time of the tree view divided by the time of the reference ("ratio to
// QStandardItemModel = N.NN"); the goal is at most 1. The two run as five repetitions in random order and their
// medians are compared (flags on the command line override these).
#include "BenchRatios.h"

#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QApplication>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>
#include <vector>

namespace quarvo {

// One object of the query's result: its caption and picture.
class TBenchObjectNode : public TQ_Quarvo {
    QUARVO_CLASS(TBenchObjectNode, TQ_Quarvo)
public:
    QString Caption;
    QString GetUserClassName() const override { return Caption; }
    int GetImageIndex() const override { return 1; }
};
QUARVO_CLASS_IMPL(TBenchObjectNode)

// The query node: on its expansion it adds one node per result object.
class TBenchQueryNode : public TQ_Quarvo {
    QUARVO_CLASS(TBenchQueryNode, TQ_Quarvo)
public:
    std::vector<std::unique_ptr<TBenchObjectNode>> Results;
    QString GetUserClassName() const override { return QStringLiteral("All objects"); }
    int GetImageIndex() const override { return 0; }
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_HandleExpandingEvent(bool& AllowExpansion) override {
        AllowExpansion = true;
        if (TreeViewUI_Handler()->ChildCount(TreeViewUI_TreeNode()) > 0) return;
        std::vector<TQ_Quarvo*> children;
        children.reserve(Results.size());
        for (const auto& result : Results) children.push_back(result.get());
        TreeViewUI_AddChildNodeList(children);
    }
};
QUARVO_CLASS_IMPL(TBenchQueryNode)

} // namespace quarvo

using namespace quarvo;

namespace {

constexpr int ObjectCount = 100000;

QString ObjectName(int I) {
    return QStringLiteral("BH %1").arg(I + 1);
}

const QList<QIcon>& Images() {
    static const QList<QIcon> images = [] {
        QPixmap folder(16, 16), object(16, 16);
        folder.fill(Qt::darkYellow);
        object.fill(Qt::darkCyan);
        return QList<QIcon>{QIcon(folder), QIcon(object)};
    }();
    return images;
}

void ShowFirstScreen(QTreeView& View) {
    View.viewport()->repaint();
}

void ExpandQueryNode(benchmark::State& state) {
    TQuarvoTreeView view;
    view.SetImages(&Images());
    view.resize(400, 700);
    view.show();
    auto query = CreateRuntime<TBenchQueryNode>();
    query->Results.reserve(ObjectCount);
    for (int i = 0; i < ObjectCount; ++i) {
        query->Results.push_back(CreateRuntime<TBenchObjectNode>());
        query->Results.back()->Caption = ObjectName(i);
    }
    query->TreeViewUI_AddRootClassNode(view.TreeViewHandler());
    auto* node = static_cast<TQuarvoTreeNode*>(query->TreeViewUI_TreeNode());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        node->SetExpanded(true);
        ShowFirstScreen(view);
        state.PauseTiming();
        if (node->Count() != ObjectCount) state.SkipWithError("the query node was not filled");
        node->SetExpanded(false);
        view.TreeViewHandler()->DeleteChildren(node);
        node->SetHasChildrenMark(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void FillStandardItems(benchmark::State& state) {
    QStringList names;
    names.reserve(ObjectCount);
    for (int i = 0; i < ObjectCount; ++i) names << ObjectName(i);
    QStandardItemModel model;
    auto* parent = new QStandardItem(Images()[0], QStringLiteral("All objects"));
    model.appendRow(parent);
    QTreeView view;
    view.setHeaderHidden(true);
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.resize(400, 700);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QList<QStandardItem*> items;
        items.reserve(ObjectCount);
        for (const QString& name : names) items << new QStandardItem(Images()[1], name);
        parent->appendRows(items);
        view.expand(parent->index());
        ShowFirstScreen(view);
        state.PauseTiming();
        view.collapse(parent->index());
        parent->removeRows(0, parent->rowCount());
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ExpandQueryNode)->Name("NodeTree/ExpandQueryNode")->Unit(benchmark::kMillisecond);
BENCHMARK(FillStandardItems)->Name("NodeTree/QStandardItemModel")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"NodeTree/ExpandQueryNode", "NodeTree/QStandardItemModel", "QStandardItemModel"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                                 "--benchmark_report_aggregates_only=true"});
}
