// The GIS kernel's renderer: labelled points, a line and a polygon with a hole from a GeoPackage over a GeoTIFF
// drawn through a colour ramp (tests/map/GisKernelFixture.h).
#include "ShotScenes.h"

#include "map/GisKernelFixture.h"

#include <QPainter>
#include <QTemporaryDir>

namespace quarvo::shots {

QImage GisKernelScene(TShotSession&) {
    QTemporaryDir Folder;
    const QString Error = gisfixture::WriteFixture(Folder.path());
    if (!Error.isEmpty()) {
        QImage Failed(800, 100, QImage::Format_RGB32);
        Failed.fill(Qt::white);
        QPainter(&Failed).drawText(10, 50, Error);
        return Failed;
    }
    TGIS_ViewerBmp Viewer;
    gisfixture::FillViewer(Viewer, Folder.path());
    return Viewer.Bitmap();
}

} // namespace quarvo::shots
