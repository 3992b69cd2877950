// The property frames of a map's web-map settings, the user's web map servers (the list with its hint, one WMTS
// entry), a map's print layout and the cross-section export with its axes, one below the other.
#include "ShotScenes.h"

#include "document/TQClass_QuickViewLayout.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_PrintLayout.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QPainter>

namespace quarvo::shots {

namespace {

// The frame alone, bound to the object, at the width of the dialogs' frames.
QImage BoundFramePicture(TQ3PropertyFrame& AFrame, TQ_Quarvo* AObject) {
    AFrame.SetPropertyClassObject(AObject, nullptr);
    AFrame.SetupEdits();
    AFrame.resize(360, AFrame.sizeHint().height());
    AFrame.ensurePolished();
    return AFrame.grab().toImage();
}

} // namespace

QImage WebServerFramesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto webMap = CreateRoot<TQClass_VYRA_WebMapSettings>();
    webMap->SetBaseMapType(TBaseMapType::bmt_Sat);
    webMap->SetUseWebCache(true);
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    config->SetDisplayName(QStringLiteral("Orthophotos"));
    config->SetURL(QStringLiteral("https://wmts.example.org/ortho"));
    config->SetServerType(TVYRALayerType::lt_WMTS);
    config->SetComment(QStringLiteral("Aerial images, 20 cm"));
    auto layout = CreateRoot<TQClass_QVLayout>();
    layout->PrepareQVGraphic();
    TQFRM_VYRA_PrintLayout printFrame(nullptr);
    auto exporter = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();

    QList<QImage> pictures;
    pictures << FrameDialogPicture(webMap.get()) << FrameDialogPicture(servers.get());
    // the dialog wrote its copy back, and with it a new server object
    config = dynamic_cast<TQClass_VYRA_WebServerConfig*>(servers->VYRA_WebServerConfigs()->At(0));
    pictures << FrameDialogPicture(config) << BoundFramePicture(printFrame, layout.get()) << FrameDialogPicture(exporter.get())
             << FrameDialogPicture(exporter->VYRA_ExportOption2D3D());
    int width = 0;
    int height = 0;
    for (const QImage& picture : pictures) {
        width = qMax(width, picture.width());
        height += picture.height();
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (const QImage& picture : pictures) {
        painter.drawImage(0, top, picture);
        top += picture.height();
    }
    return image;
}

} // namespace quarvo::shots
