// The web map of the demo boreholes in the main window, with and without tiles, the windows of its tools, its mini
// graphics, and the property frames of a map's behaviour.
#include "ShotScenes.h"

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/MapTileServer.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "map/layers/TQClass_VYRA_LayerBasic.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/ui/frames/TQFRM_VYRA_BehaviorSelection.h"
#include "map/ui/webmap/TMethWebMap.h"
#include "map/ui/wizard/Dlg_VYRA_Assistent.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QAction>
#include <QDialog>
#include <QFont>
#include <QPainter>

#include <stdexcept>

namespace quarvo {

// A mini graphic whose pictures are cards with their object's id, for the picture of the map view's overlays: the
// program makes no picture of a layout yet.
class TShotMiniLayout : public TQClass_VYRA_MiniLayout {
    QUARVO_CLASS(TShotMiniLayout, TQClass_VYRA_MiniLayout)
public:
    void SetSize(int AWidth, int AHeight) { SetImageSize(AWidth, AHeight); }

protected:
    bool CreateOverlayPicture(const QString&, TVYRAOverlayObject& AOverlay) override {
        auto card = std::make_unique<QImage>(ImageSizeX(), ImageSizeY(), QImage::Format_ARGB32_Premultiplied);
        card->fill(QColor(255, 250, 225));
        {
            QPainter painter(card.get());
            QFont font = painter.font();
            font.setPixelSize(10);
            painter.setFont(font);
            painter.setPen(QColor(120, 90, 30));
            painter.drawRect(card->rect().adjusted(0, 0, -1, -1));
            painter.drawText(card->rect(), Qt::AlignCenter, AOverlay.INVID);
        }
        AOverlay.Image = std::make_unique<QImage>(*card);
        AOverlay.Png = std::move(card);
        return true;
    }
};

QUARVO_CLASS_IMPL(TShotMiniLayout)

} // namespace quarvo

namespace quarvo::shots {

// "Map view" on the demo project's borehole query: the boreholes as labelled points in Web Mercator over the tiles
// of a loopback server.
QImage WebMapScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    test::TileServer tiles(QColor(230, 220, 180));
    const quint16 port = tiles.Start();
    if (port == 0) throw std::runtime_error("the tile server does not listen");
    // the installation's tile address for this scene only
    struct TTileAddress {
        TIniFile Ini{QuarvoConfig->QuarvoIniFileName()};
        const QString Before = Ini.ReadString(QStringLiteral("MapSettings"), QStringLiteral("TileServerURL"), {});
        void Set(const QString& AValue) {
            Ini.WriteString(QStringLiteral("MapSettings"), QStringLiteral("TileServerURL"), AValue);
        }
        ~TTileAddress() { Set(Before); }
    } address;
    address.Set(QStringLiteral("http://127.0.0.1:%1/tiles").arg(port));
    DemoBoreholes(window).TreeViewUI_SelectNode();
    window.QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* map = qobject_cast<TMethWebMap*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_WebMap));
    if (!map || !map->ObjectLayer()) throw std::runtime_error("the web map shows no object layer");
    if (map->FQuarvoMap->LayerCount() != 2) throw std::runtime_error("the web map shows no tiles");
    const QImage image = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    Settle();
    return image;
}

namespace {

// "Map view" on the demo project's borehole query as the installation gives it: without a tile server.
TMethWebMap& DemoMapView(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    DemoBoreholes(window).TreeViewUI_SelectNode();
    window.QOM_StartMethod(TMethodIdent::CWT_WebMap, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* map = qobject_cast<TMethWebMap*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_WebMap));
    if (!map || !map->ObjectLayer()) throw std::runtime_error("the map view shows no object layer");
    return *map;
}

// The window of the map view's tool as it opens on the demo map.
QImage MapViewToolPicture(TShotSession& Session, TMethWebMap::TMapTool ATool) {
    TMethWebMap& map = DemoMapView(Session);
    QAction* action = map.ToolAction(ATool);
    if (!action) throw std::runtime_error("the map view has no such tool");
    QImage image;
    if (ATool == TMethWebMap::TMapTool::NewObject) {
        // the wizard opens beside the map, on its first step
        action->trigger();
        Settle();
        TDlgVYRAAssistent* wizard = map.Wizard();
        if (!wizard) throw std::runtime_error("the map view opened no wizard");
        image = Picture(*wizard);
        wizard->close();
        Settle();
    } else {
        // the export manager's preview arrives from its task
        image = PictureOfModal([&] { action->trigger(); },
                               [](QDialog&) {
                                   for (int i = 0; i < 50; ++i) Settle();
                               });
    }
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    Settle();
    return image;
}

} // namespace

QImage MapViewScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    DemoMapView(Session);
    const QImage image = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    Settle();
    return image;
}

QImage MapViewToolScene(TShotSession& Session, int ATool) {
    return MapViewToolPicture(Session, TMethWebMap::TMapTool(ATool));
}

QImage MapViewOverlayScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TMethWebMap& map = DemoMapView(Session);
    TQClass_VYRA_MiniLayouts* minis = map.ObjectMiniLayouts();
    QAction* action = map.ToolAction(TMethWebMap::TMapTool::MiniGraphics);
    if (!minis || !action) throw std::runtime_error("the map view has no mini graphics");
    // the dialog with a mini graphic of a layout file, as a user added it
    minis->AddMiniLayout()->SetFileName(QStringLiteral("/data/layouts/BoreholeLabel.qlo"));
    const QImage dialog = PictureOfModal([&] { action->trigger(); }, [](QDialog&) { Settle(); });
    // cards of the objects' ids above and left of the objects, their lower-right corners on them
    auto* cards = minis->AddClassToCollection<TShotMiniLayout>();
    cards->SetSize(124, 16);
    cards->SetPlacementCorner(TPlacementCorner::pc_BottomRight);
    map.RefreshOverlays();
    const QImage shown = Picture(window);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    Settle();
    return StackedPictures({shown, dialog});
}

// The frames of a map's behaviour, its selection, its quick-search presentation and a layer's quick search, one
// below the other.
QImage MapBehaviorFramesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    behavior->VYRA_BehaviorSelection()->SetTargetMode(TTargetModeEnum::tm_TopMost);
    auto params = CreateRoot<TQClass_VYRA_QuickSearchParams>();
    params->SetUseQuickSearch(true);
    QList<QImage> pictures;
    pictures << FrameDialogPicture(behavior.get());
    // the selection frame on its own: the properties dialog of the selection object shows another child's tree
    TQFRM_VYRA_BehaviorSelection selection(nullptr);
    selection.SetPropertyClassObject(behavior->VYRA_BehaviorSelection(), nullptr);
    selection.SetupEdits();
    selection.resize(600, selection.sizeHint().height());
    pictures << selection.grab().toImage();
    pictures << FrameDialogPicture(behavior->VYRA_BehaviorQuickSearch()) << FrameDialogPicture(params.get());
    return StackedPictures(pictures);
}

} // namespace quarvo::shots
