// Building the tree list from an item tree of 20,000 nodes (20 top-level nodes, 37 below each, 26 below each of
// those), with the name, descriptor and CAS cells split out of every node text, measured beside the plain Qt way of
// showing the same rows and texts: a QStandardItemModel filled from the same item tree with the same splitting and
// then set on a QTreeView. After the table one line gives the time of the tree list divided by the time of the
// reference ("ratio to QStandardItemModel = N.NN"); the goal is under 2.
#include "BenchRatios.h"

#include "base/QuarvoStrings.h"
#include "core/TQClass_QuarvoTree.h"
#include "platform/StringList.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <benchmark/benchmark.h>

using namespace quarvo;

namespace {

std::unique_ptr<TQClass_QuarvoTree> MakeTree() {
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    int n = 0;
    for (int top = 0; top < 20; ++top) {
        TQClass_QuarvoTreeNode* group = tree->AddNameNode(nullptr, QStringLiteral("Group %1").arg(++n), 1, nullptr);
        for (int middle = 0; middle < 37; ++middle) {
            ++n;
            TQClass_QuarvoTreeNode* parameter = tree->AddNameDescriptorNode(
                group, QStringLiteral("Parameter %1").arg(n), QStringLiteral("P%1").arg(n), 2, nullptr);
            for (int leaf = 0; leaf < 26; ++leaf) {
                ++n;
                tree->AddNameNode(parameter, QStringLiteral("Substance %1   [%2-%3-1|S%1]").arg(n).arg(n % 9973).arg(n % 89),
                                  3, nullptr);
            }
        }
    }
    return tree;
}

void AddStandardRows(QStandardItem* Parent, TQClass_QuarvoTreeNodes* Nodes) {
    for (int i = 0; i < Nodes->Count(); ++i) {
        TQClass_QuarvoTreeNode* node = Nodes->Node(i);
        const QString text = node->Text();
        const QString content = LastBracketContent(text, QLatin1Char('['), QLatin1Char(']'));
        QList<QStandardItem*> row{new QStandardItem(CopyBeforeCharOrTab(text, QLatin1Char('['), false)),
                                  new QStandardItem(CopyBeforeChar(content, QLatin1Char('|'), true)),
                                  new QStandardItem(CopyAfterChar(content, QLatin1Char('|'), false))};
        Parent->appendRow(row);
        AddStandardRows(row.front(), node->Items());
    }
}

void BuildFromQuarvoTree_TreeList(benchmark::State& state) {
    const auto tree = MakeTree();
    TQuarvoCxTreeList list;
    for (const char* caption : {"Name", "Descriptor", "CAS"}) list.AddColumn(QString::fromUtf8(caption));
    for (auto _ : state) {
        list.BuildFromQuarvoTree(tree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor,
                                              TQuarvoTreeBuildOption::gtbo_CASNumber});
        benchmark::DoNotOptimize(list.Root()->Count());
    }
}

void BuildFromQuarvoTree_QStandardItemModel(benchmark::State& state) {
    const auto tree = MakeTree();
    QTreeView view;
    std::unique_ptr<QStandardItemModel> model;
    for (auto _ : state) {
        auto filled = std::make_unique<QStandardItemModel>(0, 3);
        AddStandardRows(filled->invisibleRootItem(), tree->Items());
        view.setModel(filled.get());
        model = std::move(filled);
        benchmark::DoNotOptimize(model->rowCount());
    }
}

} // namespace

BENCHMARK(BuildFromQuarvoTree_TreeList)->Name("BuildFromQuarvoTree/TreeList")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFromQuarvoTree_QStandardItemModel)
    ->Name("BuildFromQuarvoTree/QStandardItemModel")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(
        argc, argv, {{"BuildFromQuarvoTree/TreeList", "BuildFromQuarvoTree/QStandardItemModel", "QStandardItemModel"}});
}
