// The map view of the demo installation through the real main window: an installation that names no tile server
// opens the map of BH 1 to BH 5 and GWM 1 without a message, the status bar says why the tiles are missing, and the
// tools of its menu open on that map, each saying with its numbered text what the demo lacks. The mini graphics of
// the objects open there too: one whose layout file is missing makes no picture, so the status bar says that there
// is none, and a mini graphic that makes pictures (the overlay tests' red one, or one of a layout file) is drawn at
// every object. The tools are driven as a user drives them, by clicks on the tool menu and on the windows' controls:
// the lists of layers name the object layer by its caption, a grid the interpolation saved is the contour lines'
// input, the mini graphics' page adds a layout that the map draws, and the new-object wizard makes a borehole at a
// point clicked in the map, stored in the demo's system; leaving it in its last step, or a creation the database
// refuses, leaves no object.
#include "editors/EditorTestSupport.h"
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapOverlaySupport.h"
#include "shell/MethodTestSupport.h"
#include "support/QuarvoTest.h"
#include "support/WindowStacking.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/TQClass_Mask.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_Assistent.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/export/DLG_VYRA_ExportManager.h"
#include "map/ui/frames/TQFRM_VYRA_MiniLayout.h"
#include "map/ui/generators/Dlg_VYRA_Generator.h"
#include "map/ui/search/Dlg_VYRA_SearchInPolygon.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "map/ui/wizard/Dlg_VYRA_Assistent.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_SelectObjectType.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethods.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

// The first frame of the class among the widget's children (the frames carry no meta object of their own).
template <class T> T* FindFrame(const QObject& ARoot) {
    for (QObject* child : ARoot.findChildren<QObject*>())
        if (auto* frame = dynamic_cast<T*>(child)) return frame;
    return nullptr;
}

// The input control of the mask editor that edits the field; none when no item of its mask edits it.
QWidget* MaskControlOf(const TQuarvoMaskEditor& AEditor, const QString& AField) {
    const TQClass_Mask* mask = AEditor.InputMask();
    const TQClass_MaskPages* pages = mask ? mask->MaskPages() : nullptr;
    for (int p = 0; pages && p < pages->Count(); ++p)
        if (const auto* page = dynamic_cast<const TQClass_MaskPage*>(pages->At(p)))
            for (TMaskItem_Edit_Enumerator it = page->GetEnumerator(); it.MoveNext();)
                if (it.Current()->FieldName() == AField) return qobject_cast<QWidget*>(it.Current()->EditComponent);
    return nullptr;
}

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

    // The viewer positions of the map's objects, as the viewer places them from their own system.
    static QList<QPoint> ObjectPixels(const TMethWebMap& AMap) {
        QList<QPoint> pixels;
        const TGIS_LayerVector* shapes = AMap.ObjectLayer() ? AMap.ObjectLayer()->TatukVectorLayer() : nullptr;
        const IGIS_Viewer& viewer = *AMap.FGISView->Viewer();
        const auto layerSystem = shapes ? TGisCoordinateSystem::FromEPSG(shapes->EPSG()) : nullptr;
        const auto viewerSystem = TGisCoordinateSystem::FromEPSG(viewer.EPSG());
        if (!layerSystem || !viewerSystem) return pixels;
        const std::shared_ptr<TGisCoordinateTransformation> toViewer =
            TGisCoordinateTransformation::Between(*layerSystem, *viewerSystem);
        shapes->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
            double x = AShape.Centroid().x();
            double y = AShape.Centroid().y();
            if (toViewer && toViewer->Transform(x, y)) pixels << viewer.MapToScreen(QPointF(x, y)).toPoint();
            return true;
        });
        return pixels;
    }
    // How many pixels of the 3 × 3 square around the point lie in the picture and have the colour.
    static int Around(const QImage& APicture, const QPoint& APoint, const std::function<bool(const QColor&)>& AIs) {
        int count = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                count += APicture.rect().contains(APoint + QPoint(dx, dy)) &&
                                 AIs(APicture.pixelColor(APoint + QPoint(dx, dy)))
                             ? 1
                             : 0;
        return count;
    }

    // A layout file of a page of 2 by 1.2 cm, blue throughout; its name.
    QString WriteBlueLayout() const {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetNewPage(200, 120);
        layout->GraphicLayers()->Layers()->CreateVisTab();
        auto* rectangle = AddTestChild<TQClass_DrawRectangle>(layout->GraphicObjects());
        rectangle->SetElementPosition(TRect{0, 0, 200, 120});
        rectangle->GetBasic()->SetLayer(1);
        SetFillAndOutline(*rectangle->GetSignOutLine(), 0xFF0000, 0xFF0000);
        const QString file = Folder.path() + QStringLiteral("/Blue.QLO");
        layout->SaveToFile(file);
        return file;
    }
    // A mouse click on the tool button, and in the menu it pops up a click on the tool's entry.
    static void ClickTool(TMethWebMap& AMap, TMethWebMap::TMapTool ATool) {
        ::QAction* action = AMap.ToolAction(ATool);
        ASSERT_NE(action, nullptr);
        bool clicked = false;
        QTimer::singleShot(0, [&clicked, action] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            clicked = true;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        });
        QTest::mouseClick(AMap.TBtn_Tools, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(clicked) << "no menu popped up";
    }
    // A mini graphic added in the dialog of "Mini graphics for the layer" by its list's Add, and its page, shown by
    // a click on the new node when Add does not show it; none without the list or the page.
    static TQFRM_VYRA_MiniLayout* AddMiniGraphic(TDlg_TGProp& ADialog) {
        auto* list = FindFrame<TQFRM_Collection>(ADialog);
        if (!list) return nullptr;
        QTest::mouseClick(list->SB_Add, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (auto* page = FindFrame<TQFRM_VYRA_MiniLayout>(ADialog)) return page;
        TQuarvoTreeView* tree = ADialog.ClassEditPanel->PropertyTV;
        std::function<TQuarvoTreeNode*(TQuarvoTreeNode*)> untitled = [&](TQuarvoTreeNode* ANode) {
            if (ANode->Texts(0) == GetText(1042)) return ANode;
            for (int i = 0; i < ANode->Count(); ++i)
                if (TQuarvoTreeNode* found = untitled(ANode->Items(i))) return found;
            return static_cast<TQuarvoTreeNode*>(nullptr);
        };
        for (int i = 0; TQuarvoTreeNode* top = tree->TopLevelNode(i); ++i)
            if (TQuarvoTreeNode* node = untitled(top)) {
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->NodeRect(node).center());
                break;
            }
        QCoreApplication::processEvents();
        return FindFrame<TQFRM_VYRA_MiniLayout>(ADialog);
    }
    // Mouse clicks on the button once it is enabled (the generator's window checks its state by a timer); false
    // when it stays disabled.
    static bool ClickWhenEnabled(QAbstractButton* AButton) {
        if (!WaitUntil([AButton] { return AButton->isEnabled(); }, 10000)) return false;
        QTest::mouseClick(AButton, Qt::LeftButton);
        return true;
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
    const QImage picture = map->MapImage();
    const QList<QPoint> pixels = ObjectPixels(*map);
    ASSERT_EQ(pixels.size(), 6);
    for (const QPoint& pixel : pixels)
        EXPECT_GT(Around(picture, pixel, [](const QColor& AColor) { return AColor != Qt::white; }), 0)
            << pixel.x() << "," << pixel.y();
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
        {T::ContourLines, "quarvo::TDlgVYRAGenerator", GetText(10254), GetText(11340)},
        {T::GridToPolygon, "quarvo::TDlgVYRAGenerator", GetText(11105), GetText(11340)},
        {T::Clipping, "quarvo::TDlgVYRAGenerator", GetText(10290), GetText(10292)},
        {T::SearchInPolygon, "quarvo::TDlgVYRASearchInPolygon", QString(), GetText(10150)},
        {T::LayerExport, "quarvo::TDlgVYRAExportManager", GetText(2438) + QStringLiteral("..."), QStringLiteral("6")},
    };
    for (const auto& c : cases) {
        opened = {};
        ::QAction* action = map->ToolAction(c.Tool);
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

TEST_F(MapViewDemoTest, TheMiniGraphicsOfTheObjectsOpenFromTheMenuAndTheirPicturesAreDrawnAtTheObjects) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    ::QAction* action = map->ToolAction(TMethWebMap::TMapTool::MiniGraphics);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), GetText(10212));
    EXPECT_TRUE(action->isEnabled());
    TQClass_VYRA_MiniLayouts* minis = map->ObjectMiniLayouts();
    ASSERT_NE(minis, nullptr);
    const QString tiles = map->StatusPanels[4]->text();
    const QImage before = map->MapImage();
    const auto isRed = [](const QColor& AColor) { return AColor == Qt::red; };

    // the demo gives its boreholes no mini graphic: the dialog opens on the empty list, and the user adds one
    struct TOpened {
        QString Caption;
        TQ_Quarvo* Edits = nullptr;
        int Count = -1;
    } opened;
    OnDialog = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(&ADialog);
        if (!dialog) return int(mrCancel);
        opened = {dialog->windowTitle(), dialog->WorkParams, minis->Count()};
        minis->AddMiniLayout()->SetFileName(Folder.path() + QStringLiteral("/BoreholeLabel.QLO"));
        return int(mrOk);
    };
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.Caption, GetText(10212));
    EXPECT_EQ(opened.Edits, minis);
    EXPECT_EQ(opened.Count, 0);
    ASSERT_EQ(minis->Count(), 1);
    // its layout file does not exist: no object gets a picture, nothing more is drawn, and the status bar says so
    EXPECT_EQ(minis->MiniLayout(0)->OverlayCount(), 0);
    EXPECT_EQ(map->MapImage(), before);
    EXPECT_EQ(map->StatusPanels[4]->text(), tiles + QStringLiteral(" | ") + GetText(2880));

    // A mini graphic that makes its pictures (red, 30 × 16, centred on its object), added while the dialog is open:
    // the map follows the dialog's report at once, and draws a picture at every object, on the screen and in the
    // clipboard's copy.
    int followed = -1;
    OnDialog = [&](QDialog&) {
        auto* red = minis->AddClassToCollection<TTestMiniLayout>();
        red->SetSize(30, 16);
        red->SetPlacementCorner(TPlacementCorner::pc_CenterCenter);
        PostMessage(map, QClassPropertyChangeMessage(), QFH_PropertyChanged, 311);
        QCoreApplication::processEvents();
        followed = red->OverlayCount();
        return int(mrOk);
    };
    action->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(followed, 6);
    EXPECT_EQ(map->StatusPanels[4]->text(), tiles);
    const QImage copied = map->MapImage();
    const QImage shown = map->FGISView->grab().toImage();
    for (const QPoint& pixel : ObjectPixels(*map)) {
        EXPECT_EQ(Around(before, pixel, isRed), 0) << pixel.x() << "," << pixel.y();
        EXPECT_EQ(Around(copied, pixel, isRed), 9) << pixel.x() << "," << pixel.y();
        EXPECT_EQ(Around(shown, pixel, isRed), 9) << pixel.x() << "," << pixel.y();
    }
    // the pictures follow the view
    map->FGISView->Viewer()->SetZoom(map->FGISView->Viewer()->Zoom() * 0.5);
    const QImage zoomed = map->MapImage();
    for (const QPoint& pixel : ObjectPixels(*map))
        EXPECT_EQ(Around(zoomed, pixel, isRed), 9) << pixel.x() << "," << pixel.y();

    // the mini graphics stay with the objects when the window shows its node anew
    ASSERT_TRUE(map->PrepareNode());
    ASSERT_NE(map->ObjectMiniLayouts(), nullptr);
    ASSERT_EQ(map->ObjectMiniLayouts()->Count(), 2);
    EXPECT_EQ(map->ObjectMiniLayouts()->MiniLayout(0)->FileName(),
              Folder.path() + QStringLiteral("/BoreholeLabel.QLO"));
    EXPECT_EQ(map->ObjectMiniLayouts()->MiniLayout(1)->PlacementCorner(), TPlacementCorner::pc_CenterCenter);
    EXPECT_EQ(Shown, QStringList());
}

// A mini graphic of a layout file: the layout (a page of 2 by 1.2 cm, blue throughout) is drawn for every object of
// the map, centred on it, and the status bar no longer says that no picture could be made.
TEST_F(MapViewDemoTest, AMiniGraphicOfALayoutFileIsDrawnAtEveryObject) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    TQClass_VYRA_MiniLayouts* minis = map->ObjectMiniLayouts();
    ASSERT_NE(minis, nullptr);
    const QString tiles = map->StatusPanels[4]->text();
    const QString file = WriteBlueLayout();

    OnDialog = [&](QDialog&) {
        TQClass_VYRA_MiniLayout* mini = minis->AddMiniLayout();
        mini->SetFileName(file);
        mini->SetPlacementCorner(TPlacementCorner::pc_CenterCenter);
        PostMessage(map, QClassPropertyChangeMessage(), QFH_PropertyChanged, 311);
        QCoreApplication::processEvents();
        return int(mrOk);
    };
    map->ToolAction(TMethWebMap::TMapTool::MiniGraphics)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(minis->Count(), 1);
    const QList<QPoint> objects = ObjectPixels(*map);
    ASSERT_FALSE(objects.isEmpty());
    EXPECT_EQ(minis->MiniLayout(0)->OverlayCount(), objects.size());
    // 2 by 1.2 cm at the viewer's resolution
    EXPECT_EQ(minis->MiniLayout(0)->ImageSizeX(), int(std::nearbyint(2 / 2.54 * minis->MiniLayout(0)->DPI())));
    EXPECT_EQ(map->StatusPanels[4]->text(), tiles);
    const QImage shown = map->MapImage();
    const auto isBlue = [](const QColor& AColor) {
        return AColor.blue() > 200 && AColor.red() < 60 && AColor.green() < 60;
    };
    for (const QPoint& pixel : objects) EXPECT_EQ(Around(shown, pixel, isBlue), 9) << pixel.x() << "," << pixel.y();
    EXPECT_EQ(Shown, QStringList());
}

// The object layer is named as the tree node it shows: the search in polygons and the interpolation's list of its
// input offer "Borehole", not the layer's internal name.
TEST_F(MapViewDemoTest, TheListsOfLayersNameTheObjectLayerByItsCaption) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    QStringList offered;
    OnDialog = [&](QDialog& ADialog) {
        if (auto* search = qobject_cast<TDlgVYRASearchInPolygon*>(&ADialog))
            for (int i = 0; i < search->Cbx_QuarvoLayer->count(); ++i) offered << search->Cbx_QuarvoLayer->itemText(i);
        if (auto* generator = qobject_cast<TDlgVYRAGenerator*>(&ADialog)) {
            EXPECT_FALSE(generator->CB_Source->isHidden());
            for (int i = 0; i < generator->CB_Source->count(); ++i) offered << generator->CB_Source->itemText(i);
        }
        return int(mrCancel);
    };
    ClickTool(*map, TMethWebMap::TMapTool::SearchInPolygon);
    ClickTool(*map, TMethWebMap::TMapTool::Interpolation);
    EXPECT_EQ(offered, QStringList({QStringLiteral("Borehole"), QStringLiteral("Borehole")}));
    EXPECT_EQ(Shown, QStringList());
}

// Right after an interpolation of the ground levels whose grid was saved, the grid is a layer of the map (between
// the tiles and the objects, in the map's system) and the input of the contour lines, which draw over it in their
// preview; saved, the lines become a layer of the map that draws. Grid to polygon is offered the same grids.
TEST_F(MapViewDemoTest, AGridTheInterpolationSavedIsTheInputOfTheContourLines) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    const QString gridFile = Folder.filePath(QStringLiteral("GroundLevels.grd"));
    const QString linesFile = Folder.filePath(QStringLiteral("GroundLevels_contour.shp"));
    QString saveAs;
    std::function<void(TDlgVYRAGenerator&)> drive;
    OnDialog = [&](QDialog& ADialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
            files->selectFile(saveAs);
            return int(QDialog::Accepted);
        }
        auto* generator = qobject_cast<TDlgVYRAGenerator*>(&ADialog);
        if (!generator) {
            Shown << DialogText(ADialog);
            return int(mrCancel);
        }
        generator->show();
        drive(*generator);
        return int(mrCancel);
    };
    // Run, wait for the result, and save it under the name.
    const auto runAndSave = [&](TDlgVYRAGenerator& ADialog, const QString& AFile) {
        ASSERT_TRUE(ClickWhenEnabled(ADialog.Btn_Execute)) << ADialog.StateText().toStdString();
        ASSERT_TRUE(WaitUntil([&] { return ADialog.Btn_Save->isEnabled(); })) << ADialog.StateText().toStdString();
        saveAs = AFile;
        QTest::mouseClick(ADialog.Btn_Save, Qt::LeftButton);
    };

    drive = [&](TDlgVYRAGenerator& ADialog) {
        auto* field = ADialog.findChild<QComboBox*>(QStringLiteral("CB_InterpolationField"));
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, QStringLiteral("ZCOORDB"));
        runAndSave(ADialog, gridFile);
    };
    ClickTool(*map, TMethWebMap::TMapTool::Interpolation);
    ASSERT_TRUE(QFile::exists(gridFile));
    TQClass_VYRA_LayerElementar* grid = map->FQuarvoMap->GetQuarvoLayer(QStringLiteral("GroundLevels"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->AsPixelLayer(), nullptr);
    // the map's Web Mercator, by the name of today's code
    EXPECT_TRUE(grid->AsPixelLayer()->EPSG() == 3857 || grid->AsPixelLayer()->EPSG() == 3785)
        << grid->AsPixelLayer()->EPSG();
    EXPECT_EQ(map->FQuarvoMap->MapSettings()->EPSGCode(), 3785u);
    ASSERT_NE(map->ObjectLayer(), nullptr);
    const TQClass_VYRA_Layers& layers = *map->FQuarvoMap->VYRA_Layers();
    EXPECT_LT(layers.IndexOf(grid), layers.IndexOf(map->ObjectLayer())) << "the objects stay on top";

    const QImage mapBefore = map->MapImage();
    QString source;
    int lines = 0;
    int changed = 0;
    drive = [&](TDlgVYRAGenerator& ADialog) {
        source = ADialog.CB_Source->currentText();
        ASSERT_TRUE(WaitUntil([&] {
            return ADialog.Generator()->PreviewPixelLayer(QLatin1String(GeneratorLayer::InputGrid)) != nullptr;
        }));
        QCoreApplication::processEvents();
        const QImage before = ADialog.PreviewGIS->grab().toImage();
        runAndSave(ADialog, linesFile);
        const TGIS_LayerVector* result =
            ADialog.Generator()->PreviewVectorLayer(QLatin1String(GeneratorLayer::ContourLines));
        lines = result ? result->ShapeCount() : 0;
        const QImage after = ADialog.PreviewGIS->grab().toImage();
        for (int y = 0; y < std::min(before.height(), after.height()); ++y)
            for (int x = 0; x < std::min(before.width(), after.width()); ++x)
                changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    };
    ClickTool(*map, TMethWebMap::TMapTool::ContourLines);
    EXPECT_EQ(source, QStringLiteral("GroundLevels"));
    EXPECT_GT(lines, 0);
    EXPECT_GT(changed, 100) << "the lines are drawn in the preview";
    ASSERT_TRUE(QFile::exists(linesFile));
    ASSERT_NE(map->FQuarvoMap->GetQuarvoLayer(QStringLiteral("GroundLevels_contour")), nullptr);
    EXPECT_NE(map->MapImage(), mapBefore) << "the saved lines draw on the map";

    QStringList offered;
    drive = [&](TDlgVYRAGenerator& ADialog) {
        for (int i = 0; i < ADialog.CB_Source->count(); ++i) offered << ADialog.CB_Source->itemText(i);
        EXPECT_TRUE(ADialog.StateText().isEmpty()) << ADialog.StateText().toStdString();
    };
    ClickTool(*map, TMethWebMap::TMapTool::GridToPolygon);
    EXPECT_EQ(offered, QStringList({QStringLiteral("GroundLevels")}));
    EXPECT_EQ(Shown, QStringList());
}

// "Mini graphics for the layer" opens on the layer's list of mini graphics; Add makes one, whose page shows the
// layout file, the alignment, the transparency and the frame. A layout file typed there, the centre chosen and the
// frame switched on reach the map, which draws the layout at every object.
TEST_F(MapViewDemoTest, TheMiniGraphicsPageAddsALayoutWhoseSettingsTheMapDraws) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    TQClass_VYRA_MiniLayouts* minis = map->ObjectMiniLayouts();
    ASSERT_NE(minis, nullptr);
    const QString file = WriteBlueLayout();

    QStringList pageControls;
    OnDialog = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlg_TGProp*>(&ADialog);
        if (!dialog) return int(mrCancel);
        dialog->show();
        QCoreApplication::processEvents();
        auto* page = AddMiniGraphic(*dialog);
        if (!page) return int(mrCancel);
        for (const char* name :
             {"BtnEdit_LayoutFile", "Check_DrawBorder", "ColorBox", "EdWidthPixel", "TrackBar_Transparacy"})
            if (const auto* control = page->findChild<QWidget*>(QLatin1String(name));
                control && control->isVisibleTo(dialog))
                pageControls << control->objectName();
        QTest::keyClicks(page->BtnEdit_LayoutFile, file);
        // the new name renames the tree's node, and the page is built anew
        QCoreApplication::processEvents();
        page = FindFrame<TQFRM_VYRA_MiniLayout>(*dialog);
        if (!page) return int(mrCancel);
        QTest::mouseClick(page->PlacementButtons[size_t(TPlacementCorner::pc_CenterCenter)], Qt::LeftButton);
        QCoreApplication::processEvents();
        page = FindFrame<TQFRM_VYRA_MiniLayout>(*dialog);
        if (!page) return int(mrCancel);
        // on the box, at the left of the wide check box
        QTest::mouseClick(page->Check_DrawBorder, Qt::LeftButton, {}, QPoint(8, page->Check_DrawBorder->height() / 2));
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        return dialog->result();
    };
    ClickTool(*map, TMethWebMap::TMapTool::MiniGraphics);
    EXPECT_EQ(pageControls, QStringList({QStringLiteral("BtnEdit_LayoutFile"), QStringLiteral("Check_DrawBorder"),
                                         QStringLiteral("ColorBox"), QStringLiteral("EdWidthPixel"),
                                         QStringLiteral("TrackBar_Transparacy")}));
    ASSERT_EQ(minis->Count(), 1);
    TQClass_VYRA_MiniLayout* mini = minis->MiniLayout(0);
    EXPECT_EQ(mini->FileName(), file);
    EXPECT_EQ(mini->PlacementCorner(), TPlacementCorner::pc_CenterCenter);
    EXPECT_TRUE(mini->DrawOutLine());
    const QList<QPoint> objects = ObjectPixels(*map);
    ASSERT_FALSE(objects.isEmpty());
    EXPECT_EQ(mini->OverlayCount(), objects.size());
    const QImage shown = map->MapImage();
    const auto isBlue = [](const QColor& AColor) {
        return AColor.blue() > 200 && AColor.red() < 60 && AColor.green() < 60;
    };
    // the frame in the outline's colour along the picture's left edge
    const QColor frame = TColorToQColor(mini->OutLine()->Color());
    for (const QPoint& pixel : objects) {
        EXPECT_EQ(Around(shown, pixel, isBlue), 9) << pixel.x() << "," << pixel.y();
        const QPoint edge =
            PlaceAtCorner(pixel, TPlacementCorner::pc_CenterCenter, mini->ImageSizeX(), mini->ImageSizeY()) +
            QPoint(0, mini->ImageSizeY() / 2);
        int framed = 0;
        for (int dx = -2; dx <= 2; ++dx) framed += shown.pixelColor(edge + QPoint(dx, 0)) == frame ? 1 : 0;
        EXPECT_GT(framed, 0) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(Shown, QStringList());
}

// The Open dialog of a mini graphic's layout file belongs to "Mini graphics for the layer", which stays above the
// main window while its Open dialog is open. The windows are shown and made active
// as the platform does with a modal window.
TEST_F(MapViewDemoTest, TheMiniGraphicsDialogStaysAboveTheMainWindowWhileItsOpenDialogIsOpen) {
    TMethWebMap* map = OpenMapView();
    ASSERT_NE(map, nullptr);
    QPointer<TDlg_TGProp> minis;
    QStringList opened;
    OnDialog = [&](QDialog& ADialog) {
        EXPECT_TRUE(ShowActive(ADialog));
        if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
            opened << QStringLiteral("Open");
            if (minis) {
                EXPECT_TRUE(KeptAbove(*files, *minis, *minis, *Window));
            }
            files->hide();
            return int(QDialog::Rejected);
        }
        auto* dialog = qobject_cast<TDlg_TGProp*>(&ADialog);
        if (!dialog) return int(mrCancel);
        minis = dialog;
        opened << dialog->windowTitle();
        if (TQFRM_VYRA_MiniLayout* page = AddMiniGraphic(*dialog))
            QTest::mouseClick(page->BtnEdit_LayoutFile->Button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        dialog->hide();
        return int(mrCancel);
    };
    ClickTool(*map, TMethWebMap::TMapTool::MiniGraphics);
    EXPECT_EQ(opened, QStringList({GetText(10212), QStringLiteral("Open")}));
    EXPECT_EQ(Shown, QStringList());
}

// ---- the new-object wizard

class MapViewWizardTest : public MapViewDemoTest {
protected:
    void SetUp() override {
        MapViewDemoTest::SetUp();
        if (HasFatalFailure()) return;
        Map = OpenMapView();
        ASSERT_NE(Map, nullptr);
    }
    // "New object" of the map's tools driven to its last step as a user does: the borehole type chosen with the
    // keyboard, the project by a click on its row, Next twice, a point clicked in the map (AOffset from its centre),
    // Next. Wizard, Project and Clicked (the point in the viewer's system) tell where it went.
    void WizardAtMask(const QPoint& AOffset) {
        ClickTool(*Map, TMethWebMap::TMapTool::NewObject);
        Wizard = Map->Wizard();
        ASSERT_NE(Wizard, nullptr);
        EXPECT_TRUE(Wizard->isVisible());
        EXPECT_TRUE(Map->isEnabled()) << "the map stays usable beside the wizard";
        auto* select = dynamic_cast<TQFRM_VYRA_AssistentStep_SelectObjectType*>(Wizard->StepFrame());
        ASSERT_NE(select, nullptr);
        QStringList types;
        for (int i = 0; i < select->CB_ObjectTypes->count(); ++i) types << select->CB_ObjectTypes->itemText(i);
        ASSERT_TRUE(types.filter(QStringLiteral("[QVBORE]")).size() == 1) << types.join(QLatin1Char('|')).toStdString();
        select->CB_ObjectTypes->setFocus();
        for (int i = 0; i < types.size() && !select->CB_ObjectTypes->currentText().endsWith(QLatin1String("[QVBORE]"));
             ++i)
            QTest::keyClick(select->CB_ObjectTypes, Qt::Key_Down);
        ASSERT_TRUE(select->CB_ObjectTypes->currentText().endsWith(QLatin1String("[QVBORE]")));
        // the project by a click on its row of the list, which has the focus
        select->ProjectList->setFocus();
        TQuarvoTreeNode* row = select->ProjectList->TopLevelNode(0);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(select->ProjectList->viewport(), Qt::LeftButton, {},
                          select->ProjectList->NodeRect(row).center());
        Project = select->ProjectList->SelectedDesc();
        ASSERT_FALSE(Project.isEmpty());
        QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
        EXPECT_EQ(Wizard->LB_Messages->text(), QString());
        ASSERT_TRUE(Wizard->LB_StepCaption->text().startsWith(QLatin1String("Step 2 of 4")))
            << Wizard->LB_StepCaption->text().toStdString();
        QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
        ASSERT_NE(Wizard->DrawingStep(), nullptr);
        const QPoint at = Map->FGISView->rect().center() + AOffset;
        Clicked = Map->FGISView->Viewer()->ScreenToMap(at);
        QTest::mouseClick(Map->FGISView, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
        ASSERT_TRUE(Wizard->LB_StepCaption->text().startsWith(QLatin1String("Step 4 of 4")))
            << Wizard->LB_StepCaption->text().toStdString() << " " << Wizard->LB_Messages->text().toStdString();
        ASSERT_EQ(Wizard->Btn_Next->text(), QStringLiteral("Create"));
        Number = Wizard->Assistent()->EditorSession()->QuarvoObjectSerialize().ObjectID;
        ASSERT_GT(Number, 0);
    }
    // The events the event loop would deliver next, the deferred deletions among them.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The input control of the field on the wizard's mask page; none without one.
    QWidget* MaskControl(const char* AField) const {
        auto* page = Wizard ? dynamic_cast<TQFRM_VYRA_AssistentStep_MainDataMask*>(Wizard->StepFrame()) : nullptr;
        return page && page->FEditNote ? MaskControlOf(*page->FEditNote, QLatin1String(AField)) : nullptr;
    }
    // A click into the field, its text selected and replaced by typing.
    static void TypeInto(QWidget* AControl, const QString& AText) {
        QTest::mouseClick(AControl, Qt::LeftButton);
        QTest::keyClick(AControl, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(AControl, AText);
    }
    // The lines the sqlite3 shell prints for the statement on the demo database.
    QString Sqlite(const QString& AStatement) const {
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {Folder.path() + QStringLiteral("/Demo.sqlite"), AStatement});
        if (!shell.waitForFinished(10000)) return QStringLiteral("(sqlite3 did not finish)");
        return QString::fromUtf8(shell.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(shell.readAllStandardError()).trimmed();
    }
    // The register row of the object (X|Y|EPSG|LONGNAME), empty when there is none.
    QString RegisterRow(int ANumber) const {
        return Sqlite(QStringLiteral("SELECT XCOORD, YCOORD, EPSG, LONGNAME FROM QUARVO_LOC_LOCREG "
                                     "WHERE PRJ_ID = 'DEMO01' AND LOCID = %1")
                          .arg(ANumber));
    }
    // The number of objects of the demo project in the register.
    int ObjectCount() const {
        return Sqlite(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = 'DEMO01'")).toInt();
    }

    TMethWebMap* Map = nullptr;
    QPointer<TDlgVYRAAssistent> Wizard;
    QString Project;
    QPointF Clicked;
    int Number = 0;
};

// "New object" on the borehole query's map, as the program runs it (its progress windows let events through): the
// wizard opens beside the map with the object types that have a place on a map, takes the project chosen in its
// list, a point clicked in the map and a name typed in its mask, which shows its fields, and creates the borehole.
// The borehole is stored in the demo's system, EPSG 25832 of its project's defaults, at the clicked place; the
// query's node in the tree lists it and the map draws it at the clicked point.
TEST_F(MapViewWizardTest, TheWizardMakesABoreholeInTheDemosSystemAtAClickedPointThatTheTreeAndTheMapShow) {
    const ScopedValue progress(ProgressWindowEnabled, true);
    const int before = ObjectCount();
    WizardAtMask(QPoint(37, -23));
    if (HasFatalFailure()) return;
    // the mask's fields are on the page, within the window
    QWidget* name = MaskControl("LONGNAME");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->visibleRegion().boundingRect().size(), name->size()) << "the name field is shown whole";
    const QRect inWizard(name->mapTo(Wizard.data(), QPoint(0, 0)), name->size());
    EXPECT_TRUE(Wizard->rect().contains(inWizard));
    TypeInto(name, QStringLiteral("BH 9"));
    // Create clicked while the event loop runs, as in the program, where the handlers of the end let events through
    // (the refresh of the tree shows its progress window): the dialog goes only once its click has returned, not
    // while it still sends its signals
    bool creating = false;
    bool deletedWhileCreating = false;
    QObject::connect(Wizard.data(), &QObject::destroyed, [&] { deletedWhileCreating = creating; });
    QObject::connect(Wizard.data(), &QDialog::accepted, [] { QCoreApplication::processEvents(); });
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        creating = true;
        QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
        creating = false;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    EXPECT_FALSE(deletedWhileCreating);
    QCoreApplication::processEvents();
    EXPECT_EQ(Map->Wizard(), nullptr) << "the wizard closed on its end";
    EXPECT_EQ(Shown, QStringList());

    // the register row as the sqlite3 shell reads it: the clicked place in EPSG 25832
    EXPECT_EQ(ObjectCount(), before + 1);
    const QStringList row = RegisterRow(Number).split(QLatin1Char('|'));
    ASSERT_EQ(row.size(), 4) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(row[2], QStringLiteral("25832"));
    EXPECT_EQ(row[3], QStringLiteral("BH 9"));
    double x = 0;
    double y = 0;
    ASSERT_TRUE(ConvertCoordinate2D(Map->FGISView->Viewer()->EPSG(), 25832, Clicked.x(), Clicked.y(), x, y));
    EXPECT_NEAR(row[0].toDouble(), x, 0.01);
    EXPECT_NEAR(row[1].toDouble(), y, 0.01);
    EXPECT_GT(x, 530000) << "near the demo's boreholes";
    EXPECT_LT(x, 540000);

    // the tree: the borehole query lists the new object by its name
    TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    ASSERT_NE(demo, nullptr);
    TQOMDB_ObjectQuery& boreholes = ObjectQueryNode(ObjectsNode(ProjectNode(*demo, Project)), QStringLiteral("QVBORE"));
    boreholes.TreeViewUI_ExpandNode(false);
    const TQOM_Elementar* node = boreholes.GetLocationNode(Project, Number);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetUserClassName(), QStringLiteral("BH 9"));
    // the map: the object layer holds it, drawn where it was clicked (the view now shows all objects)
    const QList<QPoint> pixels = ObjectPixels(*Map);
    EXPECT_EQ(pixels.size(), 7);
    const QPoint there = Map->FGISView->Viewer()->MapToScreen(Clicked).toPoint();
    const auto near = [&](const QPoint& APixel) { return (APixel - there).manhattanLength() <= 2; };
    EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(), near), 1) << there.x() << "," << there.y();
    const QImage picture = Map->MapImage();
    EXPECT_GT(Around(picture, there, [](const QColor& AColor) { return AColor != Qt::white; }), 0);
}

// Leaving the wizard in its last step, by Cancel, by the window's close button or by closing the map view with it,
// leaves no object behind.
TEST_F(MapViewWizardTest, CancelOrCloseInTheLastStepLeavesNoObject) {
    const int before = ObjectCount();
    enum TLeave { Cancel, CloseButton, MapViewClosed };
    for (const TLeave leave : {Cancel, CloseButton, MapViewClosed}) {
        WizardAtMask(QPoint(20 + 30 * int(leave), 15));
        if (HasFatalFailure()) return;
        EXPECT_NE(RegisterRow(Number), QString()) << "the last step stores the object";
        TypeInto(MaskControl("LONGNAME"), QStringLiteral("BH 10"));
        if (leave == Cancel)
            QTest::mouseClick(Wizard->Btn_Cancel, Qt::LeftButton);
        else if (leave == CloseButton)
            Wizard->close();
        else
            QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
        Settle();
        EXPECT_EQ(Wizard, nullptr) << leave;
        EXPECT_EQ(RegisterRow(Number), QString()) << leave;
        EXPECT_EQ(ObjectCount(), before) << leave;
    }
    EXPECT_EQ(Shown, QStringList());
}

// A new object that the database refuses to store when the last step is entered: its error is named once, the
// wizard stays on the geometry step with its page, and nothing is stored; Next again, once the database takes it,
// enters the last step with a new object.
TEST_F(MapViewWizardTest, AnObjectTheDatabaseRefusesToMakeLeavesTheWizardOnTheGeometryStep) {
    const int before = ObjectCount();
    EXPECT_EQ(Sqlite(QStringLiteral("CREATE TRIGGER NoNew BEFORE INSERT ON QUARVO_LOC_QVBHEAD "
                                    "BEGIN SELECT RAISE(ABORT, 'no new boreholes'); END")),
              QString());
    ClickTool(*Map, TMethWebMap::TMapTool::NewObject);
    Wizard = Map->Wizard();
    ASSERT_NE(Wizard, nullptr);
    auto* select = dynamic_cast<TQFRM_VYRA_AssistentStep_SelectObjectType*>(Wizard->StepFrame());
    ASSERT_NE(select, nullptr);
    select->CB_ObjectTypes->setFocus();
    for (int i = 0; i < select->CB_ObjectTypes->count() &&
                    !select->CB_ObjectTypes->currentText().endsWith(QLatin1String("[QVBORE]"));
         ++i)
        QTest::keyClick(select->CB_ObjectTypes, Qt::Key_Down);
    TQuarvoTreeNode* row = select->ProjectList->TopLevelNode(0);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(select->ProjectList->viewport(), Qt::LeftButton, {}, select->ProjectList->NodeRect(row).center());
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    ASSERT_NE(Wizard->DrawingStep(), nullptr);
    QTest::mouseClick(Map->FGISView, Qt::LeftButton, {}, Map->FGISView->rect().center() + QPoint(10, 10));
    QCoreApplication::processEvents();
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(QLatin1String("no new boreholes"))) << Shown[0].toStdString();
    EXPECT_TRUE(Wizard->LB_StepCaption->text().startsWith(QLatin1String("Step 3 of 4")))
        << Wizard->LB_StepCaption->text().toStdString();
    EXPECT_NE(Wizard->DrawingStep(), nullptr);
    EXPECT_NE(Wizard->StepFrame(), nullptr) << "the geometry step's page is shown again";
    EXPECT_EQ(Wizard->Btn_Next->text(), QStringLiteral("Next"));
    EXPECT_EQ(ObjectCount(), before);

    Shown.clear();
    EXPECT_EQ(Sqlite(QStringLiteral("DROP TRIGGER NoNew")), QString());
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown, QStringList());
    ASSERT_TRUE(Wizard->LB_StepCaption->text().startsWith(QLatin1String("Step 4 of 4")));
    const int number = Wizard->Assistent()->EditorSession()->QuarvoObjectSerialize().ObjectID;
    EXPECT_NE(RegisterRow(number), QString());
    QTest::mouseClick(Wizard->Btn_Cancel, Qt::LeftButton);
    Settle();
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_EQ(Map->Wizard(), nullptr);
}

// A Create that the database refuses names its error once and stores nothing; the page keeps what was typed, and
// Create again, once the database takes it, stores the object with it.
TEST_F(MapViewWizardTest, ACreateTheDatabaseRefusesStoresNothingAndKeepsWhatWasTyped) {
    const int before = ObjectCount();
    WizardAtMask(QPoint(-30, 25));
    if (HasFatalFailure()) return;
    // a check of the database: no borehole may be named "BH refused"
    for (const char* event : {"INSERT", "UPDATE"})
        EXPECT_EQ(Sqlite(QStringLiteral("CREATE TRIGGER NoRefused%1 BEFORE %1 ON QUARVO_LOC_QVBHEAD "
                                        "WHEN NEW.LONGNAME = 'BH refused' BEGIN SELECT RAISE(ABORT, 'refused name'); END")
                             .arg(QLatin1String(event))),
                  QString());
    TypeInto(MaskControl("LONGNAME"), QStringLiteral("BH refused"));
    TypeInto(MaskControl("CLIENT"), QStringLiteral("Waterworks"));
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    Settle();
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(QLatin1String("refused name"))) << Shown[0].toStdString();
    ASSERT_NE(Map->Wizard(), nullptr) << "the wizard stays open";
    EXPECT_TRUE(Wizard->LB_StepCaption->text().startsWith(QLatin1String("Step 4 of 4")));
    // nothing of the refused object stays: the step's new object (it may take the number that became free) is
    // the only one, under the name a new object gets
    EXPECT_EQ(Sqlite(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_QVBHEAD WHERE LONGNAME = 'BH refused'")),
              QStringLiteral("0"));
    EXPECT_EQ(ObjectCount(), before + 1);
    // what was typed is still there, over the object the step made anew
    QWidget* name = MaskControl("LONGNAME");
    QWidget* client = MaskControl("CLIENT");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("BH refused"));
    EXPECT_EQ(client->property("text").toString(), QStringLiteral("Waterworks"));
    const int renewed = Wizard->Assistent()->EditorSession()->QuarvoObjectSerialize().ObjectID;
    ASSERT_GT(renewed, 0);
    EXPECT_TRUE(RegisterRow(renewed).endsWith(QLatin1String("|New object"))) << RegisterRow(renewed).toStdString();

    Shown.clear();
    TypeInto(name, QStringLiteral("BH 11"));
    QTest::mouseClick(Wizard->Btn_Next, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Shown, QStringList());
    EXPECT_EQ(Map->Wizard(), nullptr);
    EXPECT_EQ(ObjectCount(), before + 1);
    EXPECT_TRUE(RegisterRow(renewed).endsWith(QLatin1String("|25832|BH 11"))) << RegisterRow(renewed).toStdString();
    EXPECT_EQ(Sqlite(QStringLiteral("SELECT CLIENT FROM QUARVO_LOC_QVBHEAD WHERE PRJ_ID = 'DEMO01' AND LOCID = %1")
                         .arg(renewed)),
              QStringLiteral("Waterworks"));
}

} // namespace
} // namespace quarvo::test
