// A stored map drawn into a layout page through a variable picture: the boreholes of the map fixture over a site
// area, a map frame with a grid every 250 m, the scale bar under the map, the legend left of it and the north arrow
// in the element's corner, turned by 30 degrees with the map.
#include "ShotScenes.h"

#include "map/MapLayoutSupport.h"
#include "map/model/TQClass_VYRA_MapLayout.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage MapLayoutScene(TShotSession&) {
    QTemporaryDir folder;
    QString error;
    const QString package = test::WriteBoreholePackage(folder.path(), error);
    if (package.isEmpty()) throw std::runtime_error(error.toStdString());
    test::TMapLayoutPage page = test::MakeMapLayoutPage();
    if (!page.Layout) throw std::runtime_error("no map layout");
    test::ShowAllDecorations(*page.Layout);
    page.Layout->NorthArrow()->SetAngle(30);
    auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(
        page.Layout->Frames()->AddClassToCollection(TQClass_SitePlanFrame::Class()));
    if (frame) frame->Grid()->SetGridStep(250);
    page.ShowMap(test::BoreholeMap(package, test::WriteSiteAreas(folder.path())));
    return page.Render().copy(0, 0, 2100, 1600).scaled(1050, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quarvo::shots
