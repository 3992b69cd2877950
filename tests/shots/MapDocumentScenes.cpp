// A stored map built into a kernel viewer: the boreholes of tests/fixtures/map/boreholes.csv as red markers over
// white; the demo project's boreholes as a query layer, and the preview picture of 128 × 128 pixels that their map
// stores.
#include "ShotScenes.h"

#include "core/TQuarvoStream.h"
#include "document/TQClass_PortalConfig.h"
#include "map/MapTestFixture.h"
#include "map/MapTestSupport.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"

#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

namespace {

QImage FailedScene(const QString& AError) {
    QImage failed(800, 100, QImage::Format_RGB32);
    failed.fill(Qt::white);
    QPainter(&failed).drawText(10, 50, AError);
    return failed;
}

// The two-layer map of the tests, stored and read back, built into a viewer of 400 × 300 over the fixture's area.
struct TBuiltMap {
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<TGIS_ViewerBmp> Viewer;
};

TBuiltMap BuildStoredMap(const QString& APackage) {
    test::RegisterTestFileLayer();
    TQuarvoStream stream;
    test::TwoLayerMap(APackage)->SaveQuarvoClassToStream(stream);
    TBuiltMap built{CreateRoot<TQClass_VYRA_Map>(), std::make_shared<TGIS_ViewerBmp>()};
    stream.seek(0);
    built.Map->LoadQuarvoClassFromStream(stream);
    built.Viewer->SetSize(QSize(400, 300));
    built.Map->RenderMap(built.Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    built.Viewer->SetVisibleExtent(gisfixture::Area);
    return built;
}

} // namespace

QImage MapDocumentScene(TShotSession&) {
    QTemporaryDir folder;
    QString error;
    const QString package = test::WriteBoreholePackage(folder.path(), error);
    if (package.isEmpty()) return FailedScene(error);
    return BuildStoredMap(package).Viewer->Bitmap();
}

// The demo project's boreholes as a query layer (the borehole query of the object manager) on a map in ETRS89 /
// UTM zone 32N, with their names.
static TBuiltMap DemoBoreholesMap(TShotSession& Session) {
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    TBuiltMap built{nullptr, std::make_shared<TGIS_ViewerBmp>()};
    built.Map = test::NodeQueryMap(boreholes, *boreholes.GetDatabase(), 25832, built.Viewer);
    if (built.Map->LayerCount() != 1) throw std::runtime_error("the borehole query gave no layer");
    return built;
}

QImage MapBoreholesScene(TShotSession& Session) {
    return DemoBoreholesMap(Session).Viewer->Bitmap();
}

// The preview picture of 128 × 128 pixels that the boreholes map stores of its view.
QImage MapThumbnailScene(TShotSession& Session) {
    const TBuiltMap built = DemoBoreholesMap(Session);
    TQClass_VYRA_MapThumb& thumb = *built.Map->MapSettings()->MapThumb();
    QImage bitmap(128, 128, QImage::Format_RGB32);
    if (!thumb.GetCurrentMapSnapshot(bitmap)) return FailedScene(QStringLiteral("no snapshot"));
    QImage shown;
    if (!thumb.GetPreviewImage(shown)) return FailedScene(QStringLiteral("the stored picture does not read"));
    return shown;
}

namespace {

// The properties dialog of a part of the stored two-layer map's settings, prepared by APrepare.
QImage MapSettingsPicture(TShotSession& Session, const std::function<TQ_Quarvo*(TQClass_VYRA_MapSettings&)>& APrepare) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    QTemporaryDir folder;
    QString error;
    const QString package = test::WriteBoreholePackage(folder.path(), error);
    if (package.isEmpty()) return FailedScene(error);
    TBuiltMap built = BuildStoredMap(package);
    return FrameDialogPicture(APrepare(*built.Map->MapSettings()));
}

} // namespace

// The settings of the stored two-layer map in their frame: its system, the switches and the load time of each layer.
QImage MapSettingsFrameScene(TShotSession& Session) {
    return MapSettingsPicture(Session, [](TQClass_VYRA_MapSettings& ASettings) -> TQ_Quarvo* {
        ASettings.SetEPSGCode(25832);
        return &ASettings;
    });
}

// A user-defined start view of the same map: its centre and scale, which can be taken from the map.
QImage MapStartViewFrameScene(TShotSession& Session) {
    return MapSettingsPicture(Session, [](TQClass_VYRA_MapSettings& ASettings) -> TQ_Quarvo* {
        TQClass_VYRA_MapStartView* view = ASettings.MapStartView();
        view->SetStartViewType(TStartViewType::svt_Userdefined);
        view->SetCenterX(3500074.92);
        view->SetCenterY(5540407.24);
        view->SetScaleValue(10000);
        return view;
    });
}

// The coordinate-system dialog searched for "UTM zone 32N", opened at ETRS89 / UTM zone 32N.
QImage CoordinateSystemDialogScene(TShotSession&) {
    return PictureOfModal(
        [] {
            int code = 25832;
            ExecuteCRSDialog(nullptr, code);
        },
        [](QDialog& ADialog) {
            if (auto* dialog = qobject_cast<TQuarvoCRSDialog*>(&ADialog)) {
                dialog->Edit_Search->setText(QStringLiteral("UTM zone 32N"));
                dialog->SelectCode(25832);
            }
        });
}

// A layout's web-tile cache settings: a day, renewed on every request.
QImage WebCacheConfigFrameScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto config = CreateRoot<TQClass_WebCacheConfig>();
    config->SetExpirationTime(1440);
    config->SetRenewExpirationTime(true);
    return FrameDialogPicture(config.get());
}

} // namespace quarvo::shots
