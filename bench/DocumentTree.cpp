// Completing the folder tree of a document set of 10,000 documents, half of them links to files in 200 folders
// (CheckDocumentStructure without default tree: the clean walk, a node for each document, the linked ones in the
// folders of their paths, then the sort), against a plain loop that appends the same 10,000 document nodes with
// AddDocument into the same folders of a tree prepared beforehand. Making the sets is not timed. The ratio line gives
// the completion's time as a multiple of the loop's.
#include "BenchRatios.h"

#include "database/object/TQClass_DocumentsOfObject.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

using namespace quarvo;

namespace {

constexpr int DocumentCount = 10000;
constexpr int FolderCount = 200;

bool Linked(int AIndex) {
    return AIndex % 2 == 1;
}

int FolderOf(int AIndex) {
    return (AIndex / 2) % FolderCount;
}

// The set's 10,000 items without tree nodes: the even ones kept in the database, the odd ones links to files in
// /data/fNNN/.
std::unique_ptr<TQClass_DocumentsOfObject> MakeSet() {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    TQClass_DocumentItems& items = *set->GetDocumentItems();
    for (int i = 0; i < DocumentCount; ++i) {
        TQClass_DocumentItem& item = *items.AddItem();
        item.SetADC_ID(i + 1);
        item.SetADC_NAME(QStringLiteral("Document %1").arg(DocumentCount - i));
        item.SetADC_TYPE(QStringLiteral("PDF"));
        if (Linked(i))
            item.SetADC_FILE(QStringLiteral("/data/f%1/doc%2.pdf").arg(FolderOf(i), 3, 10, QLatin1Char('0')).arg(i));
    }
    return set;
}

void CheckDocumentStructure(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TQClass_DocumentsOfObject> set = MakeSet();
        state.ResumeTiming();
        set->CheckDocumentStructure(nullptr, nullptr);
        state.PauseTiming();
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        if (tree.GetRootNode()->ChildCount() != DocumentCount / 2 + 1 || !tree.FindDocument(DocumentCount))
            state.SkipWithError("the completion lost documents");
        set.reset();
        state.ResumeTiming();
    }
}

void AppendDocumentNodes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TQClass_DocumentsOfObject> set = MakeSet();
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        TQClass_DocumentStructureNode& root = *tree.GetRootNode();
        TQClass_DocumentStructureNode& data = *tree.AddFolder(root, QStringLiteral("data"));
        std::vector<TQClass_DocumentStructureNode*> folders;
        for (int f = 0; f < FolderCount; ++f)
            folders.push_back(tree.AddFolder(data, QStringLiteral("f%1").arg(f, 3, 10, QLatin1Char('0'))));
        state.ResumeTiming();
        for (int i = 0; i < DocumentCount; ++i)
            tree.AddDocument(Linked(i) ? *folders[size_t(FolderOf(i))] : root, i + 1);
        state.PauseTiming();
        if (root.ChildCount() != DocumentCount / 2 + 1) state.SkipWithError("the loop lost documents");
        set.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(AppendDocumentNodes)->Name("DocumentTree/AppendDocumentNodes")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckDocumentStructure)->Name("BM_CheckDocumentStructure")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_CheckDocumentStructure", "DocumentTree/AppendDocumentNodes", "AddDocument loop"}});
}
