// The geometry editor on a form of the main window: a drawn polygon with its vertices (red) and middle points
// (navy) over a layer of parcels. The scene checks the vertex colour at a vertex's device position and the
// middle-point colour between two vertices.
#include "ShotScenes.h"

#include "map/editor/TDrawingManager.h"
#include "map/editor/TGeometrierEditor_LayerFactory.h"
#include "map/editor/TGeometryEditor.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/Exceptions.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// Compares a single pixel exactly, without tolerance, and throws with the place and both colours
// if it differs. The position is rounded to the nearest pixel, so (10.6, 20.4) reads (11, 20). A
// point outside the picture yields an invalid colour and so throws too.
void ExpectColour(const QImage& APicture, const QPointF& AAt, const QColor& AColour, const char* AWhat) {
    const QColor found = APicture.pixelColor(AAt.toPoint());
    if (found != AColour)
        throw Exception(QStringLiteral("the %1 at (%2, %3) shows %4 instead of %5")
                            .arg(QLatin1String(AWhat))
                            .arg(AAt.x())
                            .arg(AAt.y())
                            .arg(found.name(), AColour.name()));
}

} // namespace

// Shows the editor on a form, draws the polygon over the parcels, checks two pixels of the map
// picture and returns the picture of the whole form.
QImage GeometryEditorScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    form.setWindowTitle(QStringLiteral("Geometry editor"));
    auto* layout = new QVBoxLayout(&form);
    auto* panel = new QWidget(&form);
    layout->addWidget(panel);
    form.resize(480, 360);
    // Declared after the form, so the editor is destroyed before the panel it sits on.
    TGeometryEditor editor(panel, TLayerNeeds::lnNo);
    form.show();
    IGIS_Viewer& viewer = *editor.GIS()->Viewer();

    auto parcels = std::make_unique<TGIS_LayerVector>();
    parcels->SetName(QStringLiteral("Parcels"));
    parcels->SetEPSG(3785);
    for (const char* text : {"POLYGON ((0 0,400 0,400 300,0 300,0 0))", "POLYGON ((400 0,800 0,800 300,400 300,400 0))",
                             "POLYGON ((0 300,800 300,800 600,0 600,0 300))"})
        parcels->AddShapeFromText(QString::fromLatin1(text));
    // The viewer takes the layer over; parcels is null afterwards.
    viewer.Add(std::move(parcels));
    TGeometrierEditor_LayerFactory::CreateWorkLayers(viewer, viewer.EPSG());
    // The parcels cover 0 to 800 by 0 to 600, so this leaves 50 map units free on each side.
    viewer.SetVisibleExtent({-50, -50, 850, 650});

    editor.SetGeometryMode(TGeometryMode::gmPolygon);
    editor.SetEditMode(TEditMode::emModify);
    editor.Setup(QStringLiteral("POLYGON ((150 120,620 90,700 420,260 500,150 120))"), true);
    // Paints at once instead of waiting for the event loop, so the polygon is on the map before
    // the grab.
    editor.GIS()->repaint();
    const QImage picture = editor.GIS()->grab().toImage();
    const TVertexList& vertices = editor.DrawingManager().Vertices();
    // The text lists five points, the last one closing the ring on the first. The check also
    // guards the indices 1 and 2 used below.
    if (vertices.size() != 4) throw Exception(QStringLiteral("the polygon has no four vertices"));
    ExpectColour(picture, viewer.MapToScreen(vertices[1].Point), QColor(255, 0, 0), "vertex");
    // In the order of the text these are (620, 90) and (700, 420), so the middle point is expected
    // at (660, 255) in map units.
    ExpectColour(picture, viewer.MapToScreen((vertices[1].Point + vertices[2].Point) / 2), QColor(0, 0, 0x80),
                 "middle point");
    return form.grab().toImage();
}

} // namespace quarvo::shots
