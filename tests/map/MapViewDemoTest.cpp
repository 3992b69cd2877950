// The map view of the demo installation through the real main window: an installation that names no tile server
// opens the map of BH 1 to BH 5 and GWM 1 without a message, the status bar says why the tiles are missing, and the
// tools of its menu open on that map, each saying with its numbered text what the demo lacks.
#include "editors/EditorTestSupport.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/export/DLG_VYRA_ExportManager.h"
#include "map/ui/generators/Dlg_VYRA_Generator.h"
#include "map/ui/search/Dlg_VYRA_SearchInPolygon.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "map/ui/wizard/Dlg_VYRA_Assistent.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoMethods.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

class MapViewDemoTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        const QStringList arguments = {QStringLiteral("-af") + Folder.path()};
        // the first start's installation with the demo project, as a new user gets it
        InitQuarvoConfig(arguments);
        CreateFirstStartInstallation(Folder.path() + QLatin1Char('/'), SyslibSources, DemoSource);
        DoneQuarvoConfig();
        ExecModalHandler = [this](QDialog& ADialog) {
            if (OnDialog) return OnDialog(ADialog);
            Shown << QString::fromLatin1(ADialog.metaObject()->className()) + QStringLiteral(": ") +
                         DialogText(ADialog);
            return int(mrOk);
        };
        Window = std::make_unique<TQuarvoOM>(arguments);
        Window->resize(1400, 1000);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        QuarvoTest::TearDown();
    }
    // "Map view" on the demo project's borehole query, as the command list starts it.
    TMethWebMap* OpenMapView() {
        TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        if (!demo) return nullptr;
        demo->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery& boreholes =
            ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        boreholes.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
        return qobject_cast<TMethWebMap*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_WebMap));
    }

    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoOM> Window;
    QStringList Shown;
    std::function<int(QDialog&)> OnDialog;
};

TEST_F(MapViewDemoTest, WithoutATileServerTheMapOpensWithoutAMessageAndDrawsTheSixObjects) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Shown, QStringList());
    EXPECT_EQ(map->StatusPanels[4]->text(),
              QStringLiteral("The layer OpenStreetMaps Tiles could not be created. Server URL:"));
    EXPECT_EQ(map->FQuarvoMap->LayerCount(), 1);
    ASSERT_NE(map->ObjectLayer(), nullptr);
    TGIS_LayerVector* shapes = map->ObjectLayer()->TatukVectorLayer();
    ASSERT_NE(shapes, nullptr);
    ASSERT_EQ(shapes->ShapeCount(), 6);
    // every object is drawn where the viewer places it: a marker pixel at its place on the white picture
    const IGIS_Viewer& viewer = *map->FGISView->Viewer();
    const QImage picture = map->MapImage();
    const auto layerSystem = TGisCoordinateSystem::FromEPSG(shapes->EPSG());
    const auto viewerSystem = TGisCoordinateSystem::FromEPSG(viewer.EPSG());
    ASSERT_TRUE(layerSystem && viewerSystem);
    const std::shared_ptr<TGisCoordinateTransformation> toViewer =
        TGisCoordinateTransformation::Between(*layerSystem, *viewerSystem);
    int drawn = 0;
    shapes->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        double x = AShape.Centroid().x();
        double y = AShape.Centroid().y();
        if (!toViewer || !toViewer->Transform(x, y)) return true;
        const QPoint pixel = viewer.MapToScreen(QPointF(x, y)).toPoint();
        bool marked = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                marked |= picture.rect().contains(pixel + QPoint(dx, dy)) &&
                          picture.pixelColor(pixel + QPoint(dx, dy)) != QColor(Qt::white);
        drawn += marked ? 1 : 0;
        return true;
    });
    EXPECT_EQ(drawn, 6);
}

TEST_F(MapViewDemoTest, EveryToolOfTheMenuOpensOnTheDemoMapAndSaysWhatItLacks) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    Shown.clear();
    // each tool's window as it opens: its class, caption and what it says
    struct TOpened {
        QString Class, Caption, Says;
    };
    TOpened opened;
    OnDialog = [&](QDialog& ADialog) {
        opened = {QString::fromLatin1(ADialog.metaObject()->className()), ADialog.windowTitle(), QString()};
        if (auto* generator = qobject_cast<TDlgVYRAGenerator*>(&ADialog)) {
            EXPECT_NE(generator->SettingsFrame(), nullptr) << opened.Caption.toStdString();
            EXPECT_FALSE(generator->Btn_Execute->isEnabled()) << opened.Caption.toStdString();
            opened.Says = generator->StateText();
        } else if (auto* wizard = qobject_cast<TDlgVYRAAssistent*>(&ADialog)) {
            EXPECT_NE(wizard->StepFrame(), nullptr);
            wizard->Btn_NextClick();
            opened.Says = wizard->LB_StepCaption->text() + QLatin1Char('|') + wizard->LB_Messages->text();
        } else if (auto* search = qobject_cast<TDlgVYRASearchInPolygon*>(&ADialog)) {
            opened.Says = search->LB_ProcessInfo->text();
        } else if (auto* exporter = qobject_cast<TDlgVYRAExportManager*>(&ADialog)) {
            // the preview's layer comes from a pool task through the event loop
            QElapsedTimer timer;
            timer.start();
            while (!exporter->PreviewLayer() && timer.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            opened.Says =
                exporter->PreviewLayer() ? QString::number(exporter->PreviewLayer()->ShapeCount()) : QString();
        }
        return int(mrCancel);
    };
    using T = TMethWebMap::TMapTool;
    const struct {
        T Tool;
        const char* Class;
        QString Caption, Says;
    } cases[] = {
        {T::Interpolation, "quarvo::TDlgVYRAGenerator", GetText(4951), GetText(10295)},
        {T::ContourLines, "quarvo::TDlgVYRAGenerator", GetText(10254), GetText(10294)},
        {T::GridToPolygon, "quarvo::TDlgVYRAGenerator", GetText(11105), GetText(10294)},
        {T::Clipping, "quarvo::TDlgVYRAGenerator", GetText(10290), GetText(10292)},
        {T::NewObject, "quarvo::TDlgVYRAAssistent", GetText(2318),
         QStringLiteral("Step 1 of 4: Choose object type and destination project|") + GetText(11001) +
             QLatin1Char('\n') + GetText(11000)},
        {T::SearchInPolygon, "quarvo::TDlgVYRASearchInPolygon", QString(), GetText(10150)},
        {T::LayerExport, "quarvo::TDlgVYRAExportManager", GetText(2438) + QStringLiteral("..."), QStringLiteral("6")},
    };
    for (const auto& c : cases) {
        opened = {};
        QAction* action = map->ToolAction(c.Tool);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(opened.Class, QLatin1String(c.Class)) << action->text().toStdString();
        if (!c.Caption.isNull()) {
            EXPECT_EQ(opened.Caption, c.Caption) << action->text().toStdString();
        }
        EXPECT_EQ(opened.Says, c.Says) << action->text().toStdString();
    }
    EXPECT_EQ(Shown, QStringList());
}

} // namespace
} // namespace quarvo::test
