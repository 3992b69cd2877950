// Style-sheet transformations: 1,000 layer documents, prepared beforehand, each transformed by a description sheet,
// against reading the same documents and the sheet as XML with the program's own reader in the same run (the part of
// the work that any reader of these texts has to do). After the table one line gives the ratio.
#include "BenchRatios.h"
#include "BenchXslt.h"

#include "platform/XmlTree.h"

#include <QCoreApplication>

using namespace quarvo;

namespace {

constexpr int Layers = 1000;

void Xslt_Transform(benchmark::State& state) {
    const std::vector<QByteArray> documents = bench::XsltLayerDocuments(Layers);
    const QByteArray sheet = bench::XsltDescriptionStyleSheet();
    for (auto _ : state) benchmark::DoNotOptimize(bench::XsltTransformAll(documents, sheet));
    state.SetItemsProcessed(state.iterations() * Layers);
}

void Xslt_ReadXml(benchmark::State& state) {
    const std::vector<QByteArray> documents = bench::XsltLayerDocuments(Layers);
    const QByteArray sheet = bench::XsltDescriptionStyleSheet();
    for (auto _ : state) {
        int elements = 0;
        for (const QByteArray& document : documents) {
            TXmlDocument read;
            read.LoadFromBytes(document);
            TXmlDocument readSheet;
            readSheet.LoadFromBytes(sheet);
            elements += read.DocumentElement()->ChildCount() + readSheet.DocumentElement()->ChildCount();
        }
        benchmark::DoNotOptimize(elements);
    }
    state.SetItemsProcessed(state.iterations() * Layers);
}

} // namespace

BENCHMARK(Xslt_Transform)->Name("Xslt/Transform/1000")->Unit(benchmark::kMillisecond);
BENCHMARK(Xslt_ReadXml)->Name("Xslt/ReadXml/1000")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::RunWithRatios(argc, argv, {{"Xslt/Transform/1000", "Xslt/ReadXml/1000", "reading the texts as XML"}});
}
