// The full-text search of the help over 1,127 generated pages, one per topic, held in the language's help archive:
//   BM_HelpFullTextSearch: ListViewSearchRTF of the root into a result list with a progress bar, as the help window
//   runs it (each visible topic's page read from the archive into the viewer, events processed after every topic);
//   BM_HelpFullTextSearch/ReadRTF_find: the reference in the same run, a plain loop over the same topics that reads
//   each page from the same archive with ReadRTF into one QTextDocument and searches it with QTextDocument::find.
// After the table one line gives the search's time divided by the reference's (goal: at most 1.5).
#include "BenchRatios.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "help/TQ_QuarvoHelpService.h"
#include "help/TQ_QuarvoHelpTopic.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/io/QuarvoZip.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace quarvo;

namespace {

// A page of about two kilobytes: a few paragraphs, link markers, and the searched word in every tenth page.
QString PageText(int ID, int Index) {
    QString Text = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Verdana;}}\\f0\\fs20 {\\b Topic %1}\\par ").arg(ID);
    for (int p = 0; p < 6; ++p)
        Text += QStringLiteral("The site data of paragraph %1 describe boreholes, wells and soundings with their "
                               "layers, samples and measurements. See #QuarvoHelpLink:<Create object>143# for more. "
                               "\\par ")
                    .arg(p);
    if (Index % 10 == 0) Text += QStringLiteral("A piezometer stands in this topic.\\par ");
    return Text + QLatin1Char('}');
}

struct THelpBench {
    THelpBench() {
        QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->LocalRTFFolder = Folder.path() + QLatin1Char('/');
        CurrentUILanguage = TResourceLanguage::gstr_english;
        TQ_QuarvoHelpRoot Topics;
        {
            TZipEntryWriter Writer(Folder.path() + QStringLiteral("/english.zip"));
            int Index = 0;
            const std::function<void(const TQ_QuarvoHelpTopic&)> Add = [&](const TQ_QuarvoHelpTopic& T) {
                Writer.AddEntry(QStringLiteral("ENGLISH/") + T.PageFileName(), PageText(T.HelpClassID(), Index++).toLatin1());
                for (const TQ_QuarvoHelpTopic* Child : T.FItems) Add(*Child);
            };
            Add(Topics);
            Writer.Close();
        }
        Service = std::make_unique<TQ_QuarvoHelpService>();
    }
    QTemporaryDir Folder;
    std::unique_ptr<TQ_QuarvoHelpService> Service;
};

THelpBench& Bench() {
    static THelpBench Instance;
    return Instance;
}

const QString Searched = QStringLiteral("piezometer");

void HelpFullTextSearch(benchmark::State& state) {
    THelpBench& B = Bench();
    QTextBrowser Viewer;
    QListWidget List;
    QProgressBar Progress;
    for (auto _ : state) B.Service->Root().ListViewSearchRTF(Viewer, List, Searched, &Progress);
    state.counters["hits"] = List.count();
}

void HelpFullTextSearchReference(benchmark::State& state) {
    THelpBench& B = Bench();
    QTextDocument Document;
    int Hits = 0;
    for (auto _ : state) {
        Hits = 0;
        const std::function<void(const TQ_QuarvoHelpTopic&)> Search = [&](const TQ_QuarvoHelpTopic& T) {
            if (!T.Visible) return;
            const QByteArray Page = B.Service->HelpZip->ReadEntry(QStringLiteral("ENGLISH/") + T.PageFileName());
            ReadRTF(QString::fromLatin1(Page), Document);
            if (!Document.find(Searched, 0).isNull()) ++Hits;
            for (const TQ_QuarvoHelpTopic* Child : T.FItems) Search(*Child);
        };
        Search(B.Service->Root());
    }
    state.counters["hits"] = Hits;
}

} // namespace

BENCHMARK(HelpFullTextSearch)->Name("BM_HelpFullTextSearch")->Unit(benchmark::kMillisecond);
BENCHMARK(HelpFullTextSearchReference)->Name("BM_HelpFullTextSearch/ReadRTF_find")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RegisterAllClassIds();
    return bench::RunWithRatios(argc, argv,
                                {{"BM_HelpFullTextSearch", "BM_HelpFullTextSearch/ReadRTF_find",
                                  "ReadRTF + QTextDocument::find"}},
                                {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
}
