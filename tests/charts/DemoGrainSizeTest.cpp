// The grain-size document of the demo installation: written at the first start beside Demo.sqlite and at the end of
// the graphic history from the sieve analyses that the demo project holds for three samples; opened from there in
// the graphics window of the real main window, each sample's curve runs through its passing share at 2 mm, and the
// soil group stored with each analysis is the one its curve gives.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "logs/DemoLayoutPixels.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Table.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

// The share of the sample's mass (in per cent) that passed the sieve of AMesh, from the masses of the source.
double PassingAt(const QString& ASample, double AMesh) {
    QFile file(DemoSource);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    for (const QJsonValue& analysis : QJsonDocument::fromJson(file.readAll()).object().value("grainAnalyses").toArray()) {
        if (analysis.toObject().value("measuringPoint").toString() != ASample) continue;
        double total = 0, finer = 0;
        for (const QJsonValue& sieve : analysis.toObject().value("sieves").toArray()) {
            total += sieve.toArray().at(1).toDouble();
            if (sieve.toArray().at(0).toDouble() < AMesh) finer += sieve.toArray().at(1).toDouble();
        }
        return 100 * finer / total;
    }
    return -1;
}

class DemoGrainSizeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        DataFolder = Folder.path() + QLatin1Char('/');
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    }
    void TearDown() override {
        if (Graphic) Graphic->close();
        QCoreApplication::processEvents();
        Window.reset();
        QuarvoTest::TearDown();
    }

    QTemporaryDir Folder;
    QString DataFolder;
    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
    QPointer<TGRF_MAIN> Graphic;
};

TEST_F(DemoGrainSizeTest, TheCurvesOfTheThreeSamplesRunThroughTheirShareAt2mm) {
    InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    DoneQuarvoConfig();
    ASSERT_EQ(Shown, QStringList());
    const QString documentFile = DataFolder + QLatin1String(DemoGrainSizeFileName);
    ASSERT_TRUE(QFile::exists(documentFile));

    // the soil group stored with each analysis, read by the database's own shell
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"),
                {DataFolder + QStringLiteral("Demo.sqlite"),
                 QStringLiteral("SELECT SMPNAME, GRZSOIL FROM QUARVO_MES_G78TAB01 ORDER BY SMPNAME")});
    ASSERT_TRUE(shell.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).trimmed(),
              QStringLiteral("BH1/2|SW\nBH2/2|GI\nBH3/2|SE"))
        << shell.readAllStandardError().toStdString();

    ExecModalHandler = [](QDialog&) { return mrOk; };
    Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
    Window->resize(1400, 1200);
    Window->show();
    WaitForStart(*Window);
    ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(Graphic, nullptr);
    int entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && entry == 0; ++i)
        if (QuarvoConfig->GraphicHistoryList[i] == documentFile) entry = i + 1;
    ASSERT_GT(entry, 0) << "the grain-size document is in the graphic history";
    Graphic->LoadFileFromHistory(entry);
    QCoreApplication::processEvents();
    TGRF_Page* page = Graphic->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    TQClass_DrawQDChart* chart = nullptr;
    TAllElementsEnumerator all(page->Graphic()->GraphicObjects());
    while (all.MoveNext())
        if (auto* found = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent())) chart = found;
    ASSERT_NE(chart, nullptr);
    page->GRFWin->ZoomToPage();
    page->GRFWin->viewport()->repaint();
    QCoreApplication::processEvents();

    const auto world = page->GRFWin->CreateScreenWorld();
    const std::unique_ptr<TWO_System> chartWorld = chart->CreateChartWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_QDChartSeries& series = *chart->QDChartParams()->DrawSeries()->Series();
    ASSERT_EQ(series.SerieCount(), int(DemoGrainSamples.size()));
    for (int i = 0; i < series.SerieCount(); ++i) {
        const QString sample = QLatin1String(DemoGrainSamples[i].Sample);
        SCOPED_TRACE(sample.toStdString());
        EXPECT_EQ(series.Serie(i)->Pictures()->RecordCount(), 11) << "a point per sieve, the pan left off the logarithmic axis";
        // the grain axis runs logarithmically from 0.001 to 100 mm, the share from 0 to 100 %
        const double passing = PassingAt(sample, 2);
        ASSERT_GT(passing, 0);
        const QPoint at(world->ConWX(chartWorld->ConWX(std::log10(2 / 0.001) / 5)),
                        world->ConWY(chartWorld->ConWY(passing / 100)));
        ASSERT_TRUE(shown.rect().contains(at));
        bool found = false;
        for (int dy = -2; dy <= 2 && !found; ++dy)
            for (int dx = -2; dx <= 2 && !found; ++dx)
                found = Near(shown.pixelColor(at + QPoint(dx, dy)), TColorToQColor(DemoGrainSamples[i].Colour), 20);
        EXPECT_TRUE(found) << "the curve at pixel " << at.x() << ", " << at.y() << " for " << passing << " %";
    }
}

} // namespace
} // namespace quarvo::test
