// The property frames of the result-layer generators in the properties dialog, one below the other: an
// interpolation by kriging with its spherical model's graph, the work extent, contour lines, grid to polygons,
// clipping, a key-date map, elevation tiles and a triangulation into Voronoi cells.
#include "ShotScenes.h"

#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "platform/DateTime.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QPainter>

namespace quarvo::shots {

// Sets up one object for each generator, takes a dialog picture of each and pastes the pictures
// below one another. The objects are local roots, so nothing is added to a map or project.
QImage GeneratorFramesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto interpolation = CreateRoot<TQClass_VYRA_Interpolation>();
    // The kriging object edited below belongs to the interpolation, and its frame gets a picture
    // of its own; so does the frame of the work extent.
    interpolation->SetInterpolationType(TVYRA_InterpolationType::eit_Kriging);
    interpolation->SetNumericFieldName(QStringLiteral("VALUE"));
    interpolation->VYRA_InterpolKriging()->SetSemivariance(TVYRA_InterpolationSemivariance::sv_Spherical);
    auto contours = CreateRoot<TQClass_VYRA_ContourLine>();
    contours->SetBase(15.3);
    contours->SetInterval(5);
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    auto clipping = CreateRoot<TQClass_VYRA_Clipping>();
    clipping->SetPolygonLayerName(QStringLiteral("Areas"));
    auto keyDate = CreateRoot<TQClass_VYRA_KeyDateMeasurement>();
    // A fixed date, so the picture does not change with the day of the run.
    keyDate->SetReferenceDate(EncodeDate(2026, 3, 10));
    keyDate->SetTolerance(3);
    keyDate->SetParameterName(QStringLiteral("GWL:LEVEL"));
    auto elevation = CreateRoot<TQClass_VYRA_Elevation>();
    elevation->SetSRTMCacheFolder(QStringLiteral("/srv/quarvo/srtm/"));
    auto triangulation = CreateRoot<TQClass_VYRA_Triangulation>();
    triangulation->SetTriangulationType(TVYRA_TriangulationType::tt_voronoi);
    QList<QImage> pictures;
    // The order of this list is the order from top to bottom in the result.
    pictures << FrameDialogPicture(interpolation.get()) << FrameDialogPicture(interpolation->VYRA_InterpolKriging())
             << FrameDialogPicture(interpolation->VYRA_GeneratorWorkExtent()) << FrameDialogPicture(contours.get())
             << FrameDialogPicture(polygons.get()) << FrameDialogPicture(clipping.get())
             << FrameDialogPicture(keyDate.get()) << FrameDialogPicture(elevation.get())
             << FrameDialogPicture(triangulation.get());
    // The image needs its size before anything is painted, so a first pass takes the greatest
    // width and the sum of the heights. Pictures of 300 by 100 and 400 by 50 give 400 by 150.
    int width = 0;
    int height = 0;
    for (const QImage& picture : pictures) {
        width = qMax(width, picture.width());
        height += picture.height();
    }
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill also gives the strip to the right of narrower
    // pictures its white.
    image.fill(Qt::white);
    QPainter painter(&image);
    int top = 0;
    for (const QImage& picture : pictures) {
        painter.drawImage(0, top, picture);
        // The next picture starts where this one ends: with heights 100 and 50 the tops are 0 and
        // 100.
        top += picture.height();
    }
    return image;
}

} // namespace quarvo::shots
