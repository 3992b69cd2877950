// The grain-size document of the demo installation: written at the first start beside Demo.sqlite and at the end of
// the graphic history from the sieve analyses that the demo project holds for three samples; opened from there in
// the graphics window of the real main window, each sample's curve runs through its passing share at 2 mm, and the
// soil group stored with each analysis is the one its curve gives.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "runtime/ui/QuarvoColors.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

namespace quarvo::test {
namespace {

// The share of the sample's mass (in per cent) that passed the sieve of AMesh, from the masses of the source.
double PassingAt(const QString& ASample, double AMesh) {
    QFile file(DemoFirstStartTest::DemoSource);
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

using DemoGrainSizeTest = DemoFirstStartTest;

TEST_F(DemoGrainSizeTest, TheCurvesOfTheThreeSamplesRunThroughTheirShareAt2mm) {
    FirstStart();
    if (HasFatalFailure()) return;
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

    StartWindow();
    if (HasFatalFailure()) return;
    TGRF_Page* page = nullptr;
    OpenFromHistory(DemoGrainSizeFileName, page);
    if (HasFatalFailure()) return;
    TQClass_DrawQDChart* chart = FindElement<TQClass_DrawQDChart>(*page);
    ASSERT_NE(chart, nullptr);

    const auto world = page->GRFWin->CreateScreenWorld();
    const std::unique_ptr<TWO_System> chartWorld = chart->CreateChartWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_QDChartSeries& series = *chart->QDChartParams()->DrawSeries()->Series();
    ASSERT_EQ(series.SerieCount(), int(DemoGrainSamples.size()));
    for (int i = 0; i < series.SerieCount(); ++i) {
        const QString sample = QLatin1String(DemoGrainSamples[i].Sample);
        SCOPED_TRACE(sample.toStdString());
        EXPECT_EQ(series.Serie(i)->Pictures()->RecordCount(), 11)
            << "a point per sieve, the pan left off the logarithmic axis";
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

// A sieve entry of the demo source that the analysis cannot take is refused with the file and the sample named.
TEST(DemoSieveAnalysisTest, SievesThatGiveNoCurveAreRefusedNamingTheSample) {
    const struct {
        const char* Name;
        const char* Sieves;
        const char* Date;
    } cases[] = {
        {"rising mesh", "[[2, 10], [4, 10], [0, 5]]", "2025-03-17"},
        {"no pan", "[[4, 10], [2, 10]]", "2025-03-17"},
        {"no mass", "[[4, 0], [2, 0], [0, 0]]", "2025-03-17"},
        {"negative mass", "[[4, 10], [2, -1], [0, 5]]", "2025-03-17"},
        {"not a pair", "[[4, 10, 1], [0, 5]]", "2025-03-17"},
        {"no date", "[[4, 10], [0, 5]]", "17.03.2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QJsonObject entry = QJsonDocument::fromJson(QStringLiteral(R"({"measuringPoint": "BH1/2", "date": "%1",
            "sieves": %2})").arg(QLatin1String(c.Date), QLatin1String(c.Sieves)).toUtf8()).object();
        ASSERT_FALSE(entry.isEmpty());
        try {
            MakeDemoSieveAnalysis(QStringLiteral("demo.json"), entry);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QStringLiteral("demo.json")) && message.contains(QStringLiteral("BH1/2")))
                << message.toStdString();
        }
    }
    // the smallest entry it takes, two sieves and the pan; with 60 % passing 2 mm a well-graded gravel
    const QJsonObject entry = QJsonDocument::fromJson(
        R"({"measuringPoint": "BH1/2", "date": "2025-03-17", "sieves": [[2, 40], [0.063, 58], [0, 2]]})").object();
    const TDemoGrainAnalysis analysis = MakeDemoSieveAnalysis(QStringLiteral("demo.json"), entry);
    EXPECT_FALSE(analysis.ClassText.isEmpty());
    EXPECT_EQ(analysis.SoilGroup, QStringLiteral("GW"));
}

} // namespace
} // namespace quarvo::test
