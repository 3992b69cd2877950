// The map preview of the object data editor on a form of the main window: a fixture object whose map-geometry
// table holds a polygon in EPSG 25832, shown in the editor's system. The scene checks the vertex colour at a
// vertex's device position and the outline colour a quarter along the first edge.
#include "ShotScenes.h"

#include "map/editor/TDrawingManager.h"
#include "map/editor/TGeometryEditor.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"
#include "objects/SiteObjectFixture.h"
#include "platform/Exceptions.h"
#include "shell/TQuarvoOM.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// The colour within a pixel of the point (the outline is two pixels wide).
void ExpectColourNear(const QImage& APicture, const QPointF& AAt, const QColor& AColour, const char* AWhat) {
    const QPoint at = AAt.toPoint();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (APicture.pixelColor(at + QPoint(dx, dy)) == AColour) return;
    throw Exception(QStringLiteral("the %1 at (%2, %3) shows %4 instead of %5")
                        .arg(QLatin1String(AWhat))
                        .arg(at.x())
                        .arg(at.y())
                        .arg(APicture.pixelColor(at).name(), AColour.name()));
}

} // namespace

QImage GeometryPanelScene(TShotSession& Session) {
    test::SiteObjectFixture fixture;
    const std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    test::DefinitionsBuilder::Field(object->TABLES_FindDataStructure(QStringLiteral("GENMAIN")), QStringLiteral("EPSG"),
                                    "N", 10, 0);
    object->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 25832, true);
    TQClass_TableExtOption_Geometry* geometry =
        object->TABLES_FindDataStructure(34)->GetDescription()->GetTab_ExtOptions()->GetTableExtOption_Geometry();
    geometry->SetSupportsLine(true);
    geometry->SetSupportsPolygon(true);
    TQClass_Table* table = object->TABLES_CreateObjectTable(object->TABLES_FindDataStructure(34));
    test::SiteObjectFixture::AddRecord(
        table, {{"GEOWKT", QStringLiteral("POLYGON((470000 5800000,470400 5800050,470350 5800300,470020 5800250,"
                                          "470000 5800000))")}});

    QDialog form(&Session.MainWindow());
    form.setWindowTitle(QStringLiteral("Object data: map preview"));
    auto* layout = new QVBoxLayout(&form);
    form.resize(520, 400);
    TQuarvoGeometrieEditorPanel panel(&form);
    layout->addWidget(&panel);
    panel.SetupControls();
    form.show();
    QApplication::processEvents();
    panel.SetupEdits(object.get());
    // the first zoom of the panel comes after two seconds; the scene does not wait for it
    panel.Editor()->ZoomToObjectFirst();
    panel.Editor()->SetVisible(true);
    QApplication::processEvents();

    IGIS_Viewer& viewer = *panel.Editor()->GIS()->Viewer();
    panel.Editor()->GIS()->repaint();
    const QImage picture = panel.Editor()->GIS()->grab().toImage();
    const TVertexList& vertices = panel.Editor()->DrawingManager().Vertices();
    if (vertices.size() != 4) throw Exception(QStringLiteral("the polygon has no four vertices"));
    ExpectColourNear(picture, viewer.MapToScreen(vertices[1].Point), QColor(255, 0, 0), "vertex");
    ExpectColourNear(picture, viewer.MapToScreen(vertices[0].Point * 0.75 + vertices[1].Point * 0.25),
                     QColor(0, 0, 0xEE), "outline");
    return form.grab().toImage();
}

} // namespace quarvo::shots
