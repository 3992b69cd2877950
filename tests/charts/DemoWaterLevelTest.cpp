// The chart layout list of the demo installation: written at the first start beside Demo.sqlite and at the end of
// the graphic history; opened from there in the graphics window of the real main window on the demo well GWM 1, its
// time line on the well screen of GWM 1 (the measuring point selected in the tree) shows its 56 weekly depths to
// water with the linear trend through them.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "config/TQClass_QuarvoConfig.h"
#include "logs/DemoLayoutPixels.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "graphics/TWO_System.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

class DemoWaterLevelTest : public QuarvoTest {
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

TEST_F(DemoWaterLevelTest, TheTimeLineOfTheDemoWellShowsItsLevelsAndTheirTrend) {
    InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    DoneQuarvoConfig();
    ASSERT_EQ(Shown, QStringList());
    const QString listFile = DataFolder + QLatin1String(DemoChartListFileName);
    ASSERT_TRUE(QFile::exists(listFile));

    ExecModalHandler = [](QDialog&) { return mrOk; };
    Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
    Window->resize(1400, 1200);
    Window->show();
    WaitForStart(*Window);
    ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    // the well screen of GWM 1 among the measuring points of the database tree
    TQuarvoTreeView& tree = *Window->DatabaseTree();
    TQuarvoTreeNode* screen = tree.TopLevelNode(0);
    for (const char* text : {"Demo", "Demo", "Measurement points", "Well screen"}) {
        screen->SetExpanded(true);
        QCoreApplication::processEvents();
        TQuarvoTreeNode* next = nullptr;
        for (int i = 0; i < screen->Count() && !next; ++i)
            if (screen->Items(i)->Texts(0) == QLatin1String(text)) next = screen->Items(i);
        ASSERT_NE(next, nullptr) << text;
        screen = next;
    }
    screen->SetExpanded(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->Count(), 1);
    tree.SetCurrentNode(screen->Items(0));
    QCoreApplication::processEvents();
    Window->TB_GraphClick();
    QCoreApplication::processEvents();
    Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(Graphic, nullptr);
    int entry = 0;
    for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && entry == 0; ++i)
        if (QuarvoConfig->GraphicHistoryList[i] == listFile) entry = i + 1;
    ASSERT_GT(entry, 0) << "the chart list is in the graphic history";
    Graphic->LoadFileFromHistory(entry);
    QCoreApplication::processEvents();
    TGRF_Page* page = Graphic->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GRFWin->IsLayoutListPage());
    TQClass_DrawQDChart* chart = nullptr;
    TAllElementsEnumerator all(page->Graphic()->GraphicObjects());
    while (all.MoveNext())
        if (auto* found = dynamic_cast<TQClass_DrawQDChart*>(all.GetCurrent())) chart = found;
    ASSERT_NE(chart, nullptr);
    page->GRFWin->ZoomToPage();
    page->GRFWin->viewport()->repaint();
    QCoreApplication::processEvents();
    TQClass_QDTimeLineSerie* level = chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Pictures()->RecordCount(), 56) << "the weekly readings of the screen";
    const TQClass_QDTimeLineSpecial* trend = level->CalculatedLines()->Special(0);
    ASSERT_NE(trend, nullptr);
    const TQClass_Table* points = trend->CalcResultPictures();
    ASSERT_NE(points, nullptr);
    ASSERT_GT(points->RecordCount(), 2);

    // the trend's colour (its smoothed edge allowed for) at its computed point halfway along the time axis, the curve's colour in the chart
    const auto world = page->GRFWin->CreateScreenWorld();
    const std::unique_ptr<TWO_System> chartWorld = chart->CreateChartWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_Record* middle = points->GetRecord(points->RecordCount() / 2);
    const QPoint at(world->ConWX(chartWorld->ConWX(middle->GetValueReal(0))),
                    world->ConWY(chartWorld->ConWY(middle->GetValueReal(1))));
    ASSERT_TRUE(shown.rect().contains(at));
    const auto colourNear = [&](const QPoint& APoint, int ARadius, const QColor& AColour) {
        for (int dy = -ARadius; dy <= ARadius; ++dy)
            for (int dx = -ARadius; dx <= ARadius; ++dx)
                if (const QPoint p = APoint + QPoint(dx, dy);
                    shown.rect().contains(p) && Near(shown.pixelColor(p), AColour, 20))
                    return true;
        return false;
    };
    const QColor trendColour = TColorToQColor(DemoLevelTrendColor);
    const QColor curveColour = TColorToQColor(DemoLevelCurveColor);
    EXPECT_TRUE(colourNear(at, 2, trendColour)) << "the trend at pixel " << at.x() << ", " << at.y();
    const QPoint centre(world->ConWX(chartWorld->ConWX(0.5)), world->ConWY(chartWorld->ConWY(0.5)));
    const int half = std::abs(world->ConWX(chartWorld->ConWX(1)) - world->ConWX(chartWorld->ConWX(0))) / 2;
    EXPECT_TRUE(colourNear(centre, half, curveColour)) << "the level curve in the chart";
}

} // namespace
} // namespace quarvo::test
