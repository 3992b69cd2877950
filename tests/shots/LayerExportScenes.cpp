// The layer export manager over a layer of a point, a line and a polygon, to be written as a shape file in WGS 84,
// with its preview of what is written.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "map/LayerExportSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/ui/export/DLG_VYRA_ExportManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace quarvo::shots {

QImage LayerExportDialogScene(TShotSession& Session) {
    const auto layer = test::ThreeShapeLayer();
    IGIS_Viewer map;
    map.SetEPSG(31467);
    Session.MainWindow();
    TDlgVYRAExportManager dialog;
    dialog.SetVectorSource(layer.get(), &map);
    dialog.Setup(4326, QDir::tempPath() + QStringLiteral("/sites.gml"));
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    while (!dialog.PreviewLayer()) {
        if (timer.elapsed() > 30000) throw EQuarvoError::CreateStr(QStringLiteral("the preview was not handed over"));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return Picture(dialog);
}

} // namespace quarvo::shots
