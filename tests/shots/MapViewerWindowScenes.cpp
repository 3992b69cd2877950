// The map viewer control on a form of the main window: the fixture's boreholes as a query layer in ETRS89 / UTM
// zone 32N, over their extent.
#include "ShotScenes.h"

#include "map/MapTestSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>
#include <QVBoxLayout>

namespace quarvo::shots {

QImage MapViewerWindowScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    auto* layout = new QVBoxLayout(&form);
    auto* viewer = new TQuarvo_GisViewerWnd(&form);
    layout->addWidget(viewer);
    form.resize(420, 320);
    form.show();
    const auto rows = test::BoreholeRows();
    const auto map = test::BoreholeQueryMap(*rows, 25832, viewer->Viewer());
    return form.grab().toImage();
}

} // namespace quarvo::shots
