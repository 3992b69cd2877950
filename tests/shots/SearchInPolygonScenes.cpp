// The search in polygons over two overlapping selected zones with a buffer of 10: the preview shows the union, the
// buffer around it and the markers of the three objects found.
#include "ShotScenes.h"

#include "map/SearchInPolygonSupport.h"

#include <QCoreApplication>

namespace quarvo::shots {

QImage SearchInPolygonScene(TShotSession& Session) {
    Session.MainWindow();
    test::TSearchInPolygonMap map;
    TDlgVYRASearchInPolygon dialog;
    test::SetupSearchOnZones(dialog, map);
    QCoreApplication::processEvents();
    return Picture(dialog);
}

} // namespace quarvo::shots
