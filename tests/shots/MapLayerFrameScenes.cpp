// The property frames of a map layer, a query's layer configuration and a layer's export options, and the extent
// frame of a map shown in a layout picture.
#include "ShotScenes.h"

#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/MapLayoutSupport.h"
#include "map/ui/frames/TQFRM_VYRA_LayerExportOptions.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage StackedPictures(const QList<QImage>& APictures) {
    int width = 0;
    int height = 0;
    for (const QImage& picture : APictures) {
        width = qMax(width, picture.width());
        height += picture.height();
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (const QImage& picture : APictures) {
        painter.drawImage(0, top, picture);
        top += picture.height();
    }
    return image;
}

namespace {

QString BoreholePackage(const QTemporaryDir& AFolder) {
    QString error;
    const QString package = test::WriteBoreholePackage(AFolder.path(), error);
    if (package.isEmpty()) throw std::runtime_error(error.toStdString());
    return package;
}

} // namespace

// A shape-file layer's basics with its parameter text, a query's layer configuration, and its export options to a
// defined system.
QImage MapLayerFramesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    QTemporaryDir folder;
    auto map = test::BoreholeMap(BoreholePackage(folder));
    TQClass_VYRA_LayerElementar* layer = map->VYRA_Layers()->Layer(0);
    if (!layer) throw std::runtime_error("the map has no layer");
    layer->LayerBasic()->SetUseForMiniMap(true);
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    config->SetLayerConfigString(QStringLiteral("Area.Color=0xFFCCE0CC\nArea.OutlineWidth=1\nMarker.Style=Box\n"
                                                "Marker.Size=160\nMarker.Color=0xFF3366CC"));
    TQClass_VYRA_LayerExportOptions* options = config->ExportOptions();
    options->SetExportType(TVYRALayerExportOption::leo_UseDefault);
    options->SetDefaultEPSG(25832);
    // the export options on their own, taken before the configuration's dialog, which may renew the configuration's
    // children when it is cancelled
    TQFRM_VYRA_LayerExportOptions frame(nullptr);
    frame.SetPropertyClassObject(options, nullptr);
    frame.SetupEdits();
    frame.resize(600, frame.sizeHint().height());
    const QImage optionsPicture = frame.grab().toImage();
    return StackedPictures({FrameDialogPicture(layer), FrameDialogPicture(config.get()), optionsPicture});
}

// The extent of the boreholes map on a layout page: the automatic extent with its print limits, then the
// user-defined centre with its macros.
QImage MapLayoutFramesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    QTemporaryDir folder;
    test::TMapLayoutPage page = test::MakeMapLayoutPage();
    if (!page.Layout) throw std::runtime_error("the picture has no map layout");
    page.ShowMap(test::BoreholeMap(BoreholePackage(folder)));
    if (!page.Info()) throw std::runtime_error("the picture shows no map");
    page.Info()->MapLayoutRect = TRect{200, 200, 1800, 1400};
    TQClass_VYRA_MapLayoutExtent* extent = page.Layout->Extent();
    QList<QImage> pictures;
    pictures << FrameDialogPicture(extent);
    extent->SetUseUserCenter(true);
    extent->SetCenterScale(5000);
    pictures << FrameDialogPicture(extent);
    return StackedPictures(pictures);
}

} // namespace quarvo::shots
