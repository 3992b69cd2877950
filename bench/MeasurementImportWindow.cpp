// The preview of the measurement-data import window on SQLite.
//
// BuildPreview: the window's preview step over a text file of 20,000 water-level rows for the demo project's first
// well screen (the job's preview data, then the grid with its hidden columns, fitted headings, colours and filter),
// against the job's BuildDataTypeImportData alone on the same rows in the same run. The window may take at most 1.3
// times as long.
//
// The program starts as at a user's first start, in fresh user folders, over the demo project; the import window is
// opened by its command at the well screen, the file read and the parameters linked, and the benchmarks run while
// the modal window is open.
#include "BenchMesEditorSession.h"
#include "BenchRatios.h"

#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

using namespace quarvo;
using bench::TEditorSession;

namespace {

constexpr int Rows = 20000;

TMeth_Import_MeasurementData* Window = nullptr;
TQClass_Database* Database = nullptr;

// SMPDATE;DEPTHW;LEVELW, one row a quarter of an hour from 1 January 2031, values with a decimal comma.
void WriteRows(const QString& AFile) {
    QFile File(AFile);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("the import file cannot be written");
    QByteArray Text = "SMPDATE;DEPTHW;LEVELW\r\n";
    const QDateTime Start(QDate(2031, 1, 1), QTime(0, 0));
    for (int r = 0; r < Rows; ++r) {
        Text += Start.addSecs(qint64(r) * 900).toString(QStringLiteral("dd.MM.yyyy hh:mm")).toLatin1();
        Text += ';' + QByteArray::number(2 + r % 300 / 100.0).replace('.', ',');
        Text += ';' + QByteArray::number(160 + r % 170 / 100.0).replace('.', ',') + "\r\n";
    }
    File.write(Text);
}

void BuildPreview(benchmark::State& state) {
    for (auto _ : state) Window->BuildPreview();
    state.counters["rows"] = Window->MesImport().ImportData() ? Window->MesImport().ImportData()->RecordCount() : 0;
}

void BuildDataTypeImportData(benchmark::State& state) {
    TQClass_Table* Table = Window->FImportFilePreview->ImportHelper()->ImportData();
    // the job replaces the preview data that the window's grid shows: the grid goes first, as the window does it
    delete Window->FExecutePreview;
    Window->FExecutePreview = nullptr;
    for (auto _ : state) Window->MesImport().BuildDataTypeImportData(Database, Table);
}

BENCHMARK(BuildPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildDataTypeImportData)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir Home;
    bench::UseFreshUserFolders(Home);
    QApplication App(argc, argv);
    bench::RegisterAllClassIds();
    LoadStringResources();
    const QString File = Home.filePath(QStringLiteral("levels.csv"));
    WriteRows(File);

    TEditorSession Session;
    int Result = 1;
    QString Failure = QStringLiteral("the import window did not open");
    ExecModalHandler = [&](QDialog& D) {
        auto* W = qobject_cast<TMeth_Import_MeasurementData*>(&D);
        if (!W) return int(mrYes);
        try {
            W->show();
            bench::Settle();
            W->FImportFilePreview->SetImportFile(File);
            W->FImportFilePreview->SetImportTable(QStringLiteral(";"));
            if (!W->FImportFilePreview->ImportHelper()->HasImportData()) throw std::runtime_error("no rows read");
            W->TB_ParameterLink->click();
            const int Entry = W->CBDataObjectType->findData(QStringLiteral("GWL"));
            if (Entry < 0) throw std::runtime_error("the well screen has no water levels");
            W->CBDataObjectType->setCurrentIndex(Entry);
            W->BTParameterAuto->click();
            W->TB_Execute->click();
            bench::Settle();
            if (W->MesImport().CountNewRecords != Rows) throw std::runtime_error("the preview lacks rows");
            Window = W;
            Database = Session.Point->GetDatabase();
            Result = bench::RunWithRatios(argc, argv, {{"BuildPreview", "BuildDataTypeImportData", "the job alone"}},
                                          {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"});
            Window = nullptr;
            Failure.clear();
        } catch (const std::exception& E) {
            Failure = QString::fromUtf8(E.what());
        }
        W->hide();
        return int(mrCancel);
    };
    try {
        bench::StartAtFirstWellScreen(Session);
        Session.Window->QOM_StartMethod(TMethodIdent::CWT_ImportMeasurementData, -1, QPoint(0, 0),
                                        TEW_PosType::ewpt_TopLeft, {}, nullptr);
        bench::Settle();
    } catch (const std::exception& E) {
        Failure = QString::fromUtf8(E.what());
    }
    Session.Window.reset();
    if (!Failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Failure));
        return 1;
    }
    return Result;
}
