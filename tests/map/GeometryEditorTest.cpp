// The geometry editor on a viewer of its own (EPSG 3785): drawing and editing by mouse, the vertex popup, texts in
// and out, the geometry mode of a text, the position text, zooming, snapping, the display settings and their
// defaults, and the check of a geometry text for storing.
#include "map/MapTestSupport.h"
#include "support/QuarvoTest.h"

#include "map/editor/TDrawingManager.h"
#include "map/editor/TGeometrierEditor_LayerFactory.h"
#include "map/editor/TGeometryEditor.h"
#include "map/editor/TQClass_GeoEditor_Behavior.h"
#include "map/editor/TSnapping.h"
#include "map/editor/ui/TGIS_ControlScale.h"
#include "map/editor/ui/TYTPopUpMenu.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "platform/FormatSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Shared setup for tests that drive the editor through its mouse handlers and read the result as
// text, vertices or layer shapes. The form, centre and zoom are fixed, so one pixel equals one map
// unit and expected coordinates can be worked out by hand; a screen y that grows downwards is a
// map y that falls.
class GeometryEditorTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Form.resize(400, 300);
        // With lnNo the editor makes a viewer of its own but no editing layers, so the work layers
        // are added below, once the view is set. An editing mode chosen before that point would
        // not see them, which is why the tests go through Start or Setup afterwards.
        Editor = std::make_unique<TGeometryEditor>(&Form, TLayerNeeds::lnNo);
        Form.show();
        Viewer().SetCenter(QPointF(1000, 2000));
        Viewer().SetZoom(1);
        TGeometrierEditor_LayerFactory::CreateWorkLayers(Viewer(), Viewer().EPSG());
        // Each reported geometry text is kept, so a test can check both the last text and how many
        // times the editor reported. A duplicate or superfluous report shows up as a wrong count.
        Editor->OnChangeGeometryEvent = [this](const QString& AText) { Changes << AText; };
    }
    void TearDown() override {
        // The editor goes first, while the form it was built on and the base class's surroundings
        // still exist.
        Editor.reset();
        QuarvoTest::TearDown();
    }
    IGIS_Viewer& Viewer() const { return *Editor->GIS()->Viewer(); }
    // The cast result is dereferenced at once, so the name must belong to a vector layer that is
    // already in the viewer. Tests use it only after SetUp has made the four work layers.
    TGIS_LayerVector& Layer(const char* AName) const {
        return *dynamic_cast<TGIS_LayerVector*>(Viewer().Get(QLatin1String(AName)));
    }
    // The mode set again, so that the shape object finds the layers made after the editor.
    void Start(TGeometryMode AMode, TEditMode AEdit) {
        Editor->SetGeometryMode(AMode);
        Editor->SetEditMode(AEdit);
    }
    // The handlers are called directly with a null sender, because an editor made with lnNo is not
    // bound to the viewer's mouse events. Press and release share one position, so this is a click
    // without any movement between.
    void Click(const QPoint& P, Qt::MouseButton AButton = Qt::LeftButton) {
        Editor->GISMouseDown(nullptr, AButton, Qt::NoModifier, P.x(), P.y());
        Editor->GISMouseUp(nullptr, AButton, Qt::NoModifier, P.x(), P.y());
    }
    // One move straight to the target is enough: the tests look at the state after the release,
    // not at points along the way.
    void Drag(const QPoint& AFrom, const QPoint& ATo) {
        Editor->GISMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, AFrom.x(), AFrom.y());
        Editor->GISMouseMove(nullptr, Qt::LeftButton, Qt::NoModifier, ATo.x(), ATo.y());
        Editor->GISMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, ATo.x(), ATo.y());
    }
    QPointF MapPoint(const QPoint& P) const { return Viewer().ScreenToMap(QPointF(P)); }
    // Rounds to whole pixels, so going to the screen and back need not return the same coordinate.
    // Expected values after a mouse action are therefore built from MapPoint of the pixel, not
    // from the coordinate first written in the text.
    QPoint ScreenPoint(const QPointF& P) const { return Viewer().MapToScreen(P).toPoint(); }
    // Fifteen significant digits without trailing zeros match the number format of the editor's
    // own text, so 900 comes out as "900" and not "900.0". A different precision here would break
    // the exact string comparisons.
    static QString Pair(const QPointF& P) {
        return QString::number(P.x(), 'g', 15) + QLatin1Char(' ') + QString::number(P.y(), 'g', 15);
    }
    // Copies only the coordinates, in list order, so that tests can compare positions without
    // knowing the numbers the vertices carry.
    std::vector<QPointF> VertexPoints() const {
        std::vector<QPointF> points;
        for (const TEditVertex& vertex : Editor->DrawingManager().Vertices()) points.push_back(vertex.Point);
        return points;
    }

    // Declared before the editor, so that members destroyed in reverse order also leave the form
    // alive longer than the editor.
    QWidget Form;
    std::unique_ptr<TGeometryEditor> Editor;
    QStringList Changes;
};

// Pixels, not map coordinates. A and C lie on one row 200 pixels apart and B 50 pixels lower
// between them, so the three are never collinear and make both a bent line and a proper triangle.
const QPoint A(100, 100), B(200, 150), C(300, 100);

TEST_F(GeometryEditorTest, ThreeClicksInLineModeGiveTheLineAtTheClickedPointsWithTwoMiddlePoints) {
    EXPECT_EQ(Viewer().EPSG(), 3785);
    EXPECT_EQ(Editor->EPSG(), 3785);
    EXPECT_TRUE(Editor->OwnsViewer());
    EXPECT_FALSE(Editor->Modify());
    Start(TGeometryMode::gmLine, TEditMode::emNew);
    for (const QPoint& P : {A, B, C}) Click(P);
    const QString expected =
        QStringLiteral("LINESTRING (%1,%2,%3)").arg(Pair(MapPoint(A)), Pair(MapPoint(B)), Pair(MapPoint(C)));
    EXPECT_EQ(Editor->GetWKTString(), expected);
    // One report per click, including the first, when the line still has a single vertex.
    ASSERT_EQ(Changes.size(), 3);
    EXPECT_EQ(Changes.last(), expected);
    EXPECT_TRUE(Editor->Modify());
    EXPECT_EQ(Layer(GeoEditorKnotLayerName).ShapeCount(), 3);
    EXPECT_EQ(Layer(GeoEditorLineLayerName).ShapeCount(), 2); // one segment per added vertex
    ASSERT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 2);
    // An empty filter finds every shape, and the first one found is the middle point of the first
    // segment, between A and B.
    const QPointF middle =
        Layer(GeoEditorMiddleLayerName).GetShape(Layer(GeoEditorMiddleLayerName).FindShapes({}).front())->Centroid();
    EXPECT_EQ(middle, (MapPoint(A) + MapPoint(B)) / 2);

    // emEmpty ignores clicks
    Editor->SetEditMode(TEditMode::emEmpty);
    Click(QPoint(50, 50));
    EXPECT_EQ(Editor->DrawingManager().Vertices().size(), 3u);
}

TEST_F(GeometryEditorTest, DraggingAVertexMovesItAndAReleaseInPlaceStillCounts) {
    Start(TGeometryMode::gmLine, TEditMode::emNew);
    // Here and below, true as the second argument means an update: the text is loaded but the
    // geometry mode set by Start stays. Loading alone must not count as a modification, hence the
    // check that follows.
    Editor->Setup(QStringLiteral("LINESTRING (900 2050,1000 2000,1100 2050)"), true);
    EXPECT_FALSE(Editor->Modify());
    Editor->SetEditMode(TEditMode::emModify);
    const QPoint second = ScreenPoint(QPointF(1000, 2000));
    // The press is two pixels right and one below the vertex, so it also shows that a near miss
    // still takes hold of it. The release puts the vertex at the pixel of the release, and that
    // alone sets Modify and sends one report.
    Drag(second + QPoint(2, 1), second); // released where it was
    EXPECT_TRUE(Editor->Modify());
    ASSERT_EQ(Changes.size(), 1);
    EXPECT_EQ(Changes[0], QStringLiteral("LINESTRING (900 2050,%1,1100 2050)").arg(Pair(MapPoint(second))));

    Drag(second, QPoint(200, 250));
    ASSERT_EQ(VertexPoints().size(), 3u);
    EXPECT_EQ(VertexPoints()[1], MapPoint(QPoint(200, 250)));
    EXPECT_EQ(Changes.size(), 2);
    // Three vertices still give two segments, so the middle points are rebuilt for the moved
    // vertex and not added to the old ones.
    EXPECT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 2);

    // a press on nothing moves nothing and tells nothing
    Drag(QPoint(10, 10), QPoint(20, 20));
    EXPECT_EQ(Changes.size(), 2);
}

TEST_F(GeometryEditorTest, ARightClickOnAVertexOpensThePopupWhoseFirstItemDeletesIt) {
    Start(TGeometryMode::gmLine, TEditMode::emModify);
    Editor->Setup(QStringLiteral("LINESTRING (900 2050,1000 2000,1100 2050)"), true);
    TYTPopUpMenu& popup = Editor->PopupMenu();
    ASSERT_EQ(popup.ItemCount(), 3);
    EXPECT_EQ(popup.Item(0)->text(), QStringLiteral("delete this Point"));
    EXPECT_TRUE(popup.Item(1)->isSeparator());
    EXPECT_EQ(popup.Item(2)->text(), QStringLiteral("copy WKT- String"));
    EXPECT_TRUE(popup.Item(0)->isEnabled());

    // a middle point opens nothing
    Click(ScreenPoint(QPointF(950, 2025)), Qt::RightButton);
    // (950, 2025) is halfway between (900, 2050) and (1000, 2000). Middle points are no vertices
    // of the geometry, so there is nothing to delete there.
    EXPECT_FALSE(popup.Menu()->isVisible());

    Click(ScreenPoint(QPointF(1000, 2000)), Qt::RightButton);
    EXPECT_TRUE(popup.Menu()->isVisible());
    // Copying is done before deleting, so the clipboard must hold all three vertices. It changes
    // nothing in the geometry, which is why the later count of reports is one and not two.
    popup.Item(2)->trigger();
    EXPECT_EQ(popup.ItemNr(), 2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("LINESTRING (900 2050,1000 2000,1100 2050)"));
    // The vertex to delete is the one hit by the right click that opened the menu, here the middle
    // one of three. The text then joins the two outer vertices directly.
    popup.Item(0)->trigger();
    EXPECT_EQ(popup.ItemNr(), 0);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("LINESTRING (900 2050,1100 2050)"));
    ASSERT_EQ(Changes.size(), 1);
    EXPECT_EQ(Changes[0], QStringLiteral("LINESTRING (900 2050,1100 2050)"));
    EXPECT_TRUE(Editor->Modify());
    // Triggering an action from code does not close the menu as a user's choice would, so it is
    // hidden by hand before the next right click.
    popup.Menu()->hide();

    // down to one vertex: no segment, no middle point
    Click(ScreenPoint(QPointF(900, 2050)), Qt::RightButton);
    popup.Item(0)->trigger();
    EXPECT_EQ(Editor->DrawingManager().Vertices().size(), 1u);
    EXPECT_EQ(Layer(GeoEditorLineLayerName).ShapeCount(), 0);
    EXPECT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 0);
    popup.Menu()->hide();

    // outside emModify the delete item is off; a click from anything but an item is -1
    Editor->SetEditMode(TEditMode::emNew);
    EXPECT_FALSE(popup.Item(0)->isEnabled());
    // The number of the last chosen item is reset as well: before this call it was 0 from the
    // deletion, so -1 shows that an old choice does not linger.
    popup.Click(nullptr);
    EXPECT_EQ(popup.ItemNr(), -1);
}

TEST_F(GeometryEditorTest, InPointModeASecondClickAddsNothingAndNoPopupOpens) {
    Start(TGeometryMode::gmPoint, TEditMode::emNew);
    Click(A);
    // The second click is dropped and does not replace the point, so the text still shows A.
    Click(B);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("POINT (%1)").arg(Pair(MapPoint(A))));
    EXPECT_EQ(Layer(GeoEditorKnotLayerName).ShapeCount(), 1);
    Editor->SetEditMode(TEditMode::emModify);
    Click(A, Qt::RightButton);
    EXPECT_FALSE(Editor->PopupMenu().Menu()->isVisible());
    // the point itself still moves
    Drag(A, C);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("POINT (%1)").arg(Pair(MapPoint(C))));
}

TEST_F(GeometryEditorTest, APolygonHasAClosingMiddlePointWhereAClickAppendsTheNewVertex) {
    Start(TGeometryMode::gmPolygon, TEditMode::emNew);
    for (const QPoint& P : {A, B, C}) Click(P);
    // An open line through three vertices has two middle points; the polygon has a third one on
    // the edge from C back to A.
    EXPECT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 3);
    Editor->SetEditMode(TEditMode::emModify);
    const QPoint closing = ScreenPoint((MapPoint(A) + MapPoint(C)) / 2);
    const QPoint target(200, 40);
    // A and C share a row, so the closing middle point is at about pixel (200, 100). Dragging it
    // creates a vertex at the target, placed after C, because the closing edge runs from the last
    // vertex to the first.
    Drag(closing, target);
    const std::vector<QPointF> expected{MapPoint(A), MapPoint(B), MapPoint(C), MapPoint(target)};
    EXPECT_EQ(VertexPoints(), expected);
    EXPECT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 4);
    // the middle point of the first segment inserts after the first vertex
    Drag(ScreenPoint((MapPoint(A) + MapPoint(B)) / 2), QPoint(150, 200));
    ASSERT_EQ(VertexPoints().size(), 5u);
    EXPECT_EQ(VertexPoints()[1], MapPoint(QPoint(150, 200)));
}

TEST_F(GeometryEditorTest, OnePolygonComesOutAsWKTEWKTAndGeoJSON) {
    Start(TGeometryMode::gmPolygon, TEditMode::emNew);
    // There is no blank before the parenthesis, so with false the polygon mode is read from the
    // text itself. The fourth vertex repeats the first; it is dropped on loading and written again
    // on output, in each of the three formats.
    Editor->Setup(QStringLiteral("POLYGON((900 1900,1100 1900,1000 2100,900 1900))"), false);
    EXPECT_EQ(Editor->GeometryMode(), TGeometryMode::gmPolygon);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("POLYGON ((900 1900,1100 1900,1000 2100,900 1900))"));
    // Changing the format only alters how the same vertices are written; the text needs no second
    // load. The number after SRID is the viewer's system, as the loaded text carried none.
    Editor->SetGeometryFormat(TGeometryFormat::gfEWKT);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("SRID=3785;POLYGON ((900 1900,1100 1900,1000 2100,900 1900))"));
    Editor->SetGeometryFormat(TGeometryFormat::gfJSON);
    EXPECT_EQ(Editor->GetWKTString(),
              QStringLiteral("{ \"type\": \"Polygon\", \"coordinates\": [ [ [ 900.0, 1900.0 ], [ 1100.0, 1900.0 ], "
                             "[ 1000.0, 2100.0 ], [ 900.0, 1900.0 ] ] ] }"));
}

TEST_F(GeometryEditorTest, VerticesAndMiddlePointsAreDrawnOverTheLineInTheirColours) {
    Start(TGeometryMode::gmPolygon, TEditMode::emModify);
    Editor->Setup(QStringLiteral("POLYGON ((900 1900,1100 1900,1000 2080,900 1900))"), true);
    // The picture is taken of the viewer widget itself, so its pixels line up with ScreenPoint and
    // no form offset has to be added.
    const QImage picture = Editor->GIS()->grab().toImage();
    const std::vector<QPointF> vertices = VertexPoints();
    ASSERT_EQ(vertices.size(), 3u);
    for (const QPointF& vertex : vertices)
        EXPECT_EQ(picture.pixelColor(ScreenPoint(vertex)), QColor(255, 0, 0)) << Pair(vertex);
    EXPECT_EQ(picture.pixelColor(ScreenPoint((vertices[0] + vertices[1]) / 2)), QColor(0, 0, 0x80));
    EXPECT_EQ(picture.pixelColor(ScreenPoint((vertices[0] + vertices[2]) / 2)), QColor(0, 0, 0x80)); // closing
    // the outline in blue, the area clear
    const QColor outline = picture.pixelColor(ScreenPoint(QPointF(1050, 1900))); // smoothed over two rows
    EXPECT_EQ(outline.blue(), 255);
    EXPECT_LT(outline.red(), 200);
    // A point well inside the triangle, away from edges and markers; white there means that the
    // polygon has no fill.
    EXPECT_EQ(picture.pixelColor(ScreenPoint(QPointF(1000, 1960))), QColor(Qt::white));
}

TEST_F(GeometryEditorTest, LoadedTextsKeepTheirVertexOrder) {
    // the inner ring joins the outer one; only the very last vertex of the text is dropped
    Editor->Setup(QStringLiteral("POLYGON((0 0,10 0,10 10,0 0),(2 2,3 2,3 3,2 2))"), false);
    const std::vector<QPointF> ring{{0, 0}, {10, 0}, {10, 10}, {0, 0}, {2, 2}, {3, 2}, {3, 3}};
    EXPECT_EQ(VertexPoints(), ring);

    // A multipoint has no closing vertex, so all three points survive. They have no segments
    // between them either, hence no middle points.
    Editor->Setup(QStringLiteral("MULTIPOINT((5 1),(1 5),(3 3))"), false);
    EXPECT_EQ(Editor->GeometryMode(), TGeometryMode::gmMultipoint);
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("MULTIPOINT ((5 1),(1 5),(3 3))"));
    EXPECT_EQ(Layer(GeoEditorMiddleLayerName).ShapeCount(), 0);
}

TEST_F(GeometryEditorTest, AnUnreadableTextDrawsNothingAndZoomsToTheFullExtent) {
    // A readable line comes first, so that there are vertices and shapes which the unreadable text
    // has to clear away. Without it the empty layers below would prove nothing.
    Editor->Setup(QStringLiteral("LINESTRING(1 2,3 4)"), false);
    Editor->Setup(QStringLiteral("POLYGON ((1"), false);
    EXPECT_TRUE(Editor->DrawingManager().Vertices().empty());
    EXPECT_EQ(Editor->GetWKTString(), QString());
    for (const char* name :
         {GeoEditorAuxLayerName, GeoEditorKnotLayerName, GeoEditorMiddleLayerName, GeoEditorLineLayerName})
        EXPECT_EQ(Layer(name).ShapeCount(), 0) << name;
    // With no object to zoom to, the view falls back to the full extent instead of staying where
    // it was.
    Editor->ZoomToObjectFirst();
    const TGIS_Extent full = Viewer().FullExtent();
    EXPECT_EQ(Viewer().Center(), QPointF((full.XMin + full.XMax) / 2, (full.YMin + full.YMax) / 2));
}

TEST_F(GeometryEditorTest, ZoomToObjectMovesOnlyForAPointOutsideTheView) {
    // Ten units from the centre at one unit per pixel, so the point is well within view and
    // neither loading nor zooming may move anything.
    Editor->Setup(QStringLiteral("POINT(1010 2010)"), false);
    const QPointF centre = Viewer().Center();
    const double zoom = Viewer().Zoom();
    Editor->ZoomToObject();
    EXPECT_EQ(Viewer().Center(), centre);
    EXPECT_EQ(Viewer().Zoom(), zoom);

    // loading a point outside the view widens the view to hold both, 5000 around the point, then zooms out
    Editor->Setup(QStringLiteral("POINT(90000 2000)"), false);
    const TGIS_Extent visible = Viewer().VisibleExtent();
    EXPECT_LE(visible.XMin, 800);
    EXPECT_GE(visible.XMax, 95000);
    // Loading has already brought the point into view, so the view is put back to leave the point
    // outside again. Otherwise ZoomToObject would have no reason to move.
    Viewer().SetCenter(QPointF(1000, 2000));
    Viewer().SetZoom(1);
    Editor->ZoomToObject();
    EXPECT_EQ(Viewer().Center(), QPointF(90000, 2000));
    EXPECT_EQ(Viewer().ScaleAsText(), QStringLiteral("1:25000"));

    Editor->Setup(QStringLiteral("LINESTRING(0 0,4000 1000)"), false);
    Editor->ZoomToObjectFirst();
    const TGIS_Extent shown = Viewer().VisibleExtent();
    // Strict comparisons: the line spans 0 to 4000 and the view must leave a margin on both sides.
    EXPECT_LT(shown.XMin, 0);
    EXPECT_GT(shown.XMax, 4000);
}

TEST(GeometryModeOfTextTest, TheKeywordBeforeTheParenthesisElseTheLowestSupportedMode) {
    using enum TGeometryMode;
    // A recognised keyword wins even when its mode is not in the supported set, as the first row
    // shows. Everything else falls back to the lowest mode in the set, and to gmPoint when the set
    // is empty.
    struct TCase {
        const char* Text;
        TSupportedGeometries Supported;
        TGeometryMode Mode;
    };
    const TCase cases[] = {
        {"POINT(1 2)", {gmLine}, gmPoint},
        {"POINT (1 2)", {gmLine, gmPolygon}, gmLine},         // a blank before "("
        {"polygon((0 0,1 0,1 1,0 0))", {gmPoint}, gmPolygon}, // case ignored
        {"MultiPoint((1 2))", {}, gmMultipoint},
        {"LINESTRING(0 0,1 1)", {gmPoint}, gmLine},
        {"SRID=25832;POINT(1 2)", {gmMultipoint, gmPolygon}, gmMultipoint}, // the prefix gives the fallback
        {"CIRCLE(1 2)", {gmPolygon}, gmPolygon},
        {"POINT", {gmLine}, gmLine}, // no "("
        {"", {}, gmPoint},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TGeometryModeState::getGeometryMode(QString::fromLatin1(c.Text), c.Supported), c.Mode) << c.Text;
}

TEST_F(GeometryEditorTest, SetupTakesTheModeOfTheTextUnlessOnlyUpdating) {
    std::vector<TGeometryMode> modes;
    Editor->OnChangeGeometryModeEvent = [&](TGeometryMode AMode) { modes.push_back(AMode); };
    Editor->SetSupportedGeometries({TGeometryMode::gmLine, TGeometryMode::gmPolygon});
    // The blank before the parenthesis hides the keyword, so the mode comes from the supported
    // set: gmLine, although the text is a point.
    Editor->Setup(QStringLiteral("POINT (1000 2000)"), false);
    EXPECT_EQ(Editor->GeometryMode(), TGeometryMode::gmLine);
    Editor->Setup(QStringLiteral("POLYGON ((0 0,1 0,1 1,0 0))"), true);
    EXPECT_EQ(Editor->GeometryMode(), TGeometryMode::gmLine);
    // One entry: the first load changed the mode and told it, while the update left the mode alone
    // and stayed silent.
    EXPECT_EQ(modes, std::vector<TGeometryMode>{TGeometryMode::gmLine});
}

TEST_F(GeometryEditorTest, ThePositionTextShowsFourDecimalsWithAndWithoutAConverter) {
    const QPoint at(37, 81);
    const QPointF map = MapPoint(at);
    QStringList positions;
    Editor->OnChangeMousePositionEvent = [&](const QString& AText) { positions << AText; };
    Editor->GISMouseMove(nullptr, Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions[0], QStringLiteral("Coordinates: X: %1, Y: %2")
                                .arg(QString::number(map.x(), 'f', 4), QString::number(map.y(), 'f', 4)));
    int seenEPSG = 0;
    // The converter receives the system and the map point and hands back its own pair through the
    // two references. The fixed values make the text independent of the mouse position, and the
    // recorded number shows which system was passed.
    Editor->OnMousePosCoordConvert = [&](int AEPSG, double, double, double& X, double& Y) {
        seenEPSG = AEPSG;
        X = 3456789.1234;
        Y = 5678901.2345;
    };
    EXPECT_EQ(Editor->PositionText(at.x(), at.y()), QStringLiteral("Coordinates: X: 3456789.1234, Y: 5678901.2345"));
    EXPECT_EQ(seenEPSG, 3785);
    // Set while the editor already exists, so the separator has to be looked up each time the text
    // is built. It affects the decimals only; the comma between X and Y stays.
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(Editor->PositionText(at.x(), at.y()), QStringLiteral("Coordinates: X: 3456789,1234, Y: 5678901,2345"));
}

TEST_F(GeometryEditorTest, SnappingTakesTheFootOnASegmentWithin225Twips) {
    auto snapLayer = std::make_unique<TGIS_LayerVector>();
    snapLayer->SetName(QStringLiteral("Parcels"));
    snapLayer->AddShapeFromText(QStringLiteral("LINESTRING (900 2000,1100 2000)"));
    // The viewer takes over the layer, so the local pointer is empty from here on.
    Viewer().Add(std::move(snapLayer));
    // The layer is named "Parcels", so this also shows that the lookup ignores case.
    Editor->SnappingOnOff(true, QStringLiteral("parcels"));
    ASSERT_TRUE(Editor->Snapping().CanSnapped());
    const QPoint onLine = ScreenPoint(QPointF(1010, 2000));
    TSnapping& snapping = Editor->Snapping();
    // 225 twips are 15 pixels at 96 pixels per inch
    EXPECT_EQ(snapping.GetPoint(&Viewer(), onLine.x(), onLine.y() + 3), QPointF(1010, 2000));
    // Four pixels to the right and 14 above: the distance to the line is 14, within the 15
    // allowed, and the foot of the perpendicular is at 1014. The next check, at 16, is just beyond
    // and returns the plain map point.
    EXPECT_EQ(snapping.GetPoint(&Viewer(), onLine.x() + 4, onLine.y() - 14), QPointF(1014, 2000));
    EXPECT_EQ(snapping.GetPoint(&Viewer(), onLine.x(), onLine.y() + 16), MapPoint(onLine + QPoint(0, 16)));
    // Without a viewer there is nothing to convert by, so the value comes back unchanged.
    EXPECT_EQ(TSnapping::Tolerance(nullptr, 5), 5);

    // Here the tolerance is in map units. The point is 3 units from the line, so 5 snaps it and 1
    // returns it untouched.
    EXPECT_EQ(snapping.TryToSnapPoint(&Viewer(), QPointF(1010, 2003), 5), QPointF(1010, 2000));
    EXPECT_EQ(snapping.TryToSnapPoint(&Viewer(), QPointF(1010, 2003), 1), QPointF(1010, 2003));

    // a new vertex snaps as well
    Start(TGeometryMode::gmPoint, TEditMode::emNew);
    Click(onLine + QPoint(0, 3));
    EXPECT_EQ(Editor->GetWKTString(), QStringLiteral("POINT (1010 2000)"));

    // off, and on with a layer the viewer does not hold, snap nothing
    for (const bool on : {false, true}) {
        Editor->SnappingOnOff(on, QStringLiteral("missing"));
        EXPECT_FALSE(snapping.CanSnapped());
        // With snapping off the pixel that snapped before now gives its own map point, so no layer
        // from the earlier call is still in use.
        EXPECT_EQ(snapping.GetPoint(&Viewer(), onLine.x(), onLine.y() + 3), MapPoint(onLine + QPoint(0, 3)));
    }
}

TEST(GeometryPointBehaviorTest, InsertionGoesAfterTheNearestSegmentAndTheLaterOneOnATie) {
    TVertexList list{{1, {0, 0}}, {2, {10, 0}}, {3, {10, 10}}};
    // The behavior works on the list through a pointer, so the list must outlive it and every
    // change is visible in the list at once.
    TPointBehavior behavior(&list);
    // (10, 0) lies on both segments: the later one wins
    behavior.InsertPoint(QPointF(10, 0), QPointF(11, 1), false);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].Point, QPointF(11, 1));
    // the closing segment of a polygon appends
    behavior.InsertPoint(QPointF(4, 5), QPointF(3, 6), true);
    EXPECT_EQ(list.back().Point, QPointF(3, 6));
    ASSERT_EQ(list.size(), 5u);
    behavior.ChangePointTo(QPointF(-1, -1), 2);
    EXPECT_EQ(list[1].Point, QPointF(-1, -1));
    // The vertex is found by its number, since the point given here is empty. Number 3 belongs to
    // (10, 10), which the earlier insertion had moved to index 3; index 2 still holds (11, 1)
    // afterwards.
    behavior.DeleteHitPoint(TEditVertex{3, {}});
    EXPECT_EQ(list.size(), 4u);
    behavior.DeleteHitPoint(std::nullopt);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].Point, QPointF(11, 1));
}

TEST_F(GeometryEditorTest, DisplaySetsKeepStoredValuesAndNewOnesTakeTheirParentsDefaults) {
    const auto behavior = CreateRoot<TQClass_GeoEditor_Behavior>();
    const IEditorProperties& properties = *behavior;
    // The three display sets are of one type, yet each starts with a size and colour that depend
    // on whether it belongs to the line, the marker or the virtual marker.
    EXPECT_EQ(properties.GetGeoEditor_Line()->GetGeoEditor_DisplaySet()->Size(), 2);
    EXPECT_EQ(properties.GetGeoEditor_Line()->GetGeoEditor_DisplaySet()->Color(), 0xEE0000u);
    EXPECT_TRUE(properties.GetGeoEditor_Line()->GetGeoEditor_DisplaySet()->Visible());
    EXPECT_EQ(properties.GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->Size(), 8);
    EXPECT_EQ(properties.GetGeoEditor_Marker()->GetGeoEditor_DisplaySet()->Color(), 255u);
    EXPECT_EQ(properties.GetGeoEditor_VirtualMarker()->GetGeoEditor_DisplaySet()->Size(), 6);
    EXPECT_EQ(properties.GetGeoEditor_VirtualMarker()->GetGeoEditor_DisplaySet()->Color(), 65314u);
    EXPECT_EQ(behavior->GetUserClassName(), QStringLiteral("Display options"));
    EXPECT_EQ(behavior->GetImageIndex(), 35);

    TQClass_GeoEditor_DisplaySet* marker = behavior->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet();
    marker->SetSize(3);
    marker->SetColor(0x123456);
    marker->SetVisible(false);
    const QString section = QLatin1String(GeoEditorRegistrySection);
    const QString ident = QLatin1String(GeoEditorRegistryIdent);
    behavior->SaveToUserRegistry(section, ident);
    // A fresh object starts with the defaults, so the changed marker values can only come from the
    // registry. The virtual marker was not touched and has to keep its 6, which shows that the
    // sets are stored apart.
    const auto loaded = CreateRoot<TQClass_GeoEditor_Behavior>();
    ASSERT_TRUE(loaded->LoadFromUserRegistry(section, ident));
    const TQClass_GeoEditor_DisplaySet* back = loaded->GetGeoEditor_Marker()->GetGeoEditor_DisplaySet();
    EXPECT_EQ(back->Size(), 3);
    EXPECT_EQ(back->Color(), 0x123456u);
    EXPECT_FALSE(back->Visible());
    EXPECT_EQ(loaded->GetGeoEditor_VirtualMarker()->GetGeoEditor_DisplaySet()->Size(), 6);

    // applied to the editing layers: pixels as negative sizes, colours as 0xAARRGGBB
    Start(TGeometryMode::gmPolygon, TEditMode::emEmpty);
    Editor->SetShapeProperties(loaded.get());
    const TGIS_LayerVector& knots = Layer(GeoEditorKnotLayerName);
    EXPECT_EQ(knots.Params().IntValue(QLatin1String(TGIS_ParamsList::MarkerSize), 0), -3);
    // Stored colours have red in the lowest byte: 0x123456 splits into red 0x56, green 0x34 and
    // blue 0x12. By the same rule 0xEE0000 is the blue of the line below.
    EXPECT_EQ(knots.Params().ColorValue(QLatin1String(TGIS_ParamsList::MarkerColor), Qt::black),
              QColor(0x56, 0x34, 0x12));
    EXPECT_FALSE(knots.Active());
    const TGIS_LayerVector& line = Layer(GeoEditorLineLayerName);
    EXPECT_EQ(line.Params().IntValue(QLatin1String(TGIS_ParamsList::AreaOutlineWidth), 0), -2);
    EXPECT_EQ(line.Params().ColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), Qt::black),
              QColor(0x00, 0x00, 0xEE));
    EXPECT_TRUE(line.Active());
}

TEST(GeometryStoringTest, PolygonsNeedThreeDistinctVerticesAndLinesTwo) {
    // Repeated vertices count once. A ring of (0, 0), (1, 0), (0, 0) has three entries but two
    // distinct vertices and fails, and a line from (1, 1) to itself fails as well. The rule holds
    // for all three text formats, and empty or unreadable text never counts.
    const std::pair<const char*, bool> cases[] = {
        {"POINT (1 2)", true},
        {"POINT EMPTY", false},
        {"LINESTRING (0 0,1 1)", true},
        {"LINESTRING (0 0)", false},
        {"LINESTRING (1 1,1 1)", false},
        {"POLYGON ((0 0,1 0,1 1,0 0))", true},
        {"POLYGON ((0 0,1 0,0 0))", false},
        {"POLYGON ((0 0,0 0))", false},
        {"SRID=3785;POLYGON ((0 0,1 0,1 1,0 0))", true},
        {"{\"type\":\"LineString\",\"coordinates\":[[0,0]]}", false},
        {"MULTIPOINT ((1 2),(3 4))", true},
        {"", false},
        {"POLYGON ((1", false},
    };
    for (const auto& [text, counts] : cases)
        EXPECT_EQ(GeometryTextCountsAsGeometry(QString::fromLatin1(text)), counts) << text;
}

TEST(GeometryEditorScaleTest, TheBarTakesARoundLengthAndWritesMetresOrKilometres) {
    // The result is the largest of 1, 2 or 5 times a power of ten that is not above the given
    // length: 240 gives 200, 9999 gives 5000, and 0.3 gives 0.2. A length that is already round,
    // such as 1, stays.
    const std::pair<double, double> lengths[] = {{7, 5}, {150, 100}, {240, 200}, {1, 1}, {0.3, 0.2}, {9999, 5000}};
    for (const auto& [most, length] : lengths) EXPECT_DOUBLE_EQ(TGIS_ControlScale::RoundLength(most), length) << most;
    EXPECT_EQ(TGIS_ControlScale::MetricText(500), QStringLiteral("500 m"));
    EXPECT_EQ(TGIS_ControlScale::MetricText(2000), QStringLiteral("2 km"));
}

// With lnYes the editor builds its layers, binds the viewer's mouse and shows its scale bar.
TEST(GeometryEditorOwnLayersTest, TheEditorBuildsItsLayersAndTakesTheViewersMouse) {
    QWidget form;
    form.resize(500, 400);
    TGeometryEditor editor(&form, TLayerNeeds::lnYes);
    IGIS_Viewer& viewer = *editor.GIS()->Viewer();
    // no tile service is configured here: the editing layers come without a background, in the viewer's system
    ASSERT_EQ(viewer.Items(), 4);
    // made in the order auxiliary, vertices, middle points, line; the line is drawn beneath the markers
    const QStringList names{QStringLiteral("ytHilfslayer"), QStringLiteral("ytLayerVectorLine"),
                            QStringLiteral("ytLayerVectorKnotPoints"), QStringLiteral("ytLayerVectorMiddlePoints")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(viewer.Item(i)->Name(), names[i]);
        EXPECT_EQ(viewer.Item(i)->EPSG(), 3785);
    }
    // Index 2 is the vertex layer in drawing order. Its size of 6 pixels is what the layers start
    // with here; no display settings have been applied in this test.
    const TGIS_ParamsList& knots = viewer.Item(2)->Params();
    EXPECT_EQ(knots.IntValue(QLatin1String(TGIS_ParamsList::MarkerSize), 0), -6);
    EXPECT_EQ(knots.ColorValue(QLatin1String(TGIS_ParamsList::MarkerColor), Qt::black).rgba(), 0xFFFF0000u);
    EXPECT_EQ(viewer.Item(3)->Params().ColorValue(QLatin1String(TGIS_ParamsList::MarkerColor), Qt::black).rgba(),
              0xFF000080u);
    EXPECT_EQ(viewer.Item(1)->Params().ColorValue(QLatin1String(TGIS_ParamsList::LineColor), Qt::black).rgba(),
              0xFF0000FFu);
    // a second build adds nothing
    EXPECT_EQ(TGeometrierEditor_LayerFactory::CreateWorkLayers(viewer, 3785), 0);

    TGIS_ControlScale* scale = editor.ControlScale();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->objectName(), QStringLiteral("GIS_ControlScale1"));
    // The bar keeps to the lower right corner: 330 from the right edge at a width of 300, and 50
    // from the bottom at a height of 20, leave a gap of 30 on both sides.
    EXPECT_EQ(scale->geometry(), QRect(500 - 330, 400 - 50, 300, 20));
    EXPECT_EQ(scale->UnitsEPSG(), 904201);
    // Qt holds back resize events for a hidden widget, so the form is shown before it is resized
    // and the bar can follow at once.
    form.show();
    form.resize(600, 450);
    EXPECT_EQ(scale->geometry(), QRect(600 - 330, 450 - 50, 300, 20));
    EXPECT_FALSE(scale->isHidden());
    editor.ToggleControlScaleVisible();
    EXPECT_TRUE(scale->isHidden());
    viewer.SetZoom(0.1); // 240 pixels are 2400 m
    QString text;
    EXPECT_EQ(scale->BarLength(&text), 2000);
    EXPECT_EQ(text, QStringLiteral("2 km"));
    // With this unit the length is written as a bare number, without the change to kilometres.
    editor.SetScaleUnit(9001);
    scale->BarLength(&text);
    EXPECT_EQ(text, QStringLiteral("2000"));

    int activations = 0;
    editor.OnActivateGeometryEditor = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &editor);
        ++activations;
    };
    QStringList changes;
    editor.OnChangeGeometryEvent = [&](const QString& AText) { changes << AText; };
    editor.SetGeometryMode(TGeometryMode::gmMultipoint);
    editor.SetEditMode(TEditMode::emNew);
    // These events go through the widget, unlike the direct handler calls of the other tests, so
    // they prove that the editor is connected to the viewer's mouse.
    QTest::mouseClick(editor.GIS(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QTest::mouseClick(editor.GIS(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(activations, 2);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes[1].startsWith(QStringLiteral("MULTIPOINT (")));
    EXPECT_EQ(editor.DrawingManager().Vertices().size(), 2u);

    // while a vertex is dragged with the button down, a dotted red square follows the mouse
    editor.SetEditMode(TEditMode::emModify);
    const QPoint vertex = viewer.MapToScreen(editor.DrawingManager().Vertices().front().Point).toPoint();
    const QPoint drag(150, 120);
    QTest::mousePress(editor.GIS(), Qt::LeftButton, Qt::NoModifier, vertex);
    // The move is built by hand so that it carries the left button as held down, with no button as
    // its cause. It does not alter the application's own button state, which still comes from the
    // press above and is checked before the picture is taken.
    QMouseEvent move(QEvent::MouseMove, QPointF(drag), editor.GIS()->mapToGlobal(QPointF(drag)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.GIS(), &move);
    EXPECT_EQ(editor.DragPosition(), drag);
    ASSERT_TRUE(QGuiApplication::mouseButtons() & Qt::LeftButton);
    const QImage dragged = editor.GIS()->grab().toImage();
    // Counts red pixels in the 7 by 7 block around the mouse. A low minimum is used because the
    // outline is dotted, and the white centre then shows that the square is not filled.
    int red = 0;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            if (dragged.pixelColor(drag + QPoint(dx, dy)) == QColor(255, 0, 0)) ++red;
    EXPECT_GE(red, 4); // dots of the square's outline
    EXPECT_EQ(dragged.pixelColor(drag), QColor(Qt::white));
    QTest::mouseRelease(editor.GIS(), Qt::LeftButton, Qt::NoModifier, drag);
    EXPECT_EQ(editor.DrawingManager().Vertices().front().Point, viewer.ScreenToMap(QPointF(drag)));

    // zoom changes are told, except while a text loads
    int zooms = 0;
    editor.OnZoomChange = [&](TObject*) { ++zooms; };
    viewer.SetZoom(viewer.Zoom() * 2);
    EXPECT_EQ(zooms, 1);
    const double before = viewer.Zoom();
    editor.Setup(QStringLiteral("POINT(5000000 5000000)"), false);
    // The zoom must really have changed, or the unchanged count on the next line would say nothing
    // about the silence during loading.
    EXPECT_NE(viewer.Zoom(), before);
    EXPECT_EQ(zooms, 1);
}

// The map builds the editing layers on its own viewer; an editor made there draws into them.
TEST(GeometryEditorOnAMapTest, TheMapsEditingLayersTakeTheDrawnGeometry) {
    QWidget form;
    auto* viewer = new TQuarvo_GisViewerWnd(&form);
    const auto rows = test::BoreholeRows();
    const auto map = test::BoreholeQueryMap(*rows, 25832, viewer->Viewer());
    // The map brings layers of its own, so the editing layers are counted as an increase and not
    // as a total.
    const int layers = viewer->Viewer()->Items();
    map->CreateRuntimeEditorLayer();
    ASSERT_EQ(viewer->Viewer()->Items(), layers + 4);
    EXPECT_EQ(viewer->Viewer()->Get(QLatin1String(GeoEditorKnotLayerName))->EPSG(), 25832);
    map->CreateRuntimeEditorLayer(); // once only
    EXPECT_EQ(viewer->Viewer()->Items(), layers + 4);

    // The editor finds the map's editing layers in the viewer it is given, so they must be there
    // before the mode is set.
    TGeometryEditor editor(viewer, TLayerNeeds::lnNo);
    editor.SetGeometryMode(TGeometryMode::gmPoint);
    editor.SetEditMode(TEditMode::emNew);
    editor.GISMouseDown(viewer, Qt::LeftButton, Qt::NoModifier, 30, 40);
    editor.GISMouseUp(viewer, Qt::LeftButton, Qt::NoModifier, 30, 40);
    const QPointF at = viewer->Viewer()->ScreenToMap(QPointF(30, 40));
    // The prefix shows 25832, the system of the map's viewer, and not the 3785 an editor's own
    // viewer has.
    editor.SetGeometryFormat(TGeometryFormat::gfEWKT);
    EXPECT_EQ(editor.GetWKTString(), QStringLiteral("SRID=25832;POINT (%1 %2)")
                                         .arg(QString::number(at.x(), 'g', 15), QString::number(at.y(), 'g', 15)));
}

// An editor on a viewer it does not own leaves the viewer, its paint handler and its layers in place.
TEST(GeometryEditorOnAViewerTest, TheHostsViewerStaysAndGetsItsPaintHandlerBack) {
    QWidget form;
    auto* viewer = new TQuarvo_GisViewerWnd(&form);
    int painted = 0;
    // Set before the editor is made, so that there is a handler to hand back when the editor goes.
    viewer->OnPaintExtra = [&](QPainter&) { ++painted; };
    {
        TGeometryEditor editor(viewer, TLayerNeeds::lnNo);
        EXPECT_FALSE(editor.OwnsViewer());
        EXPECT_EQ(editor.GIS(), viewer);
        EXPECT_EQ(editor.ControlScale(), nullptr);
        editor.ToggleControlScaleVisible(); // nothing without a scale bar
        editor.SetScaleUnit(9001);
        // without editing layers nothing is drawn and the text stays empty
        editor.SetEditMode(TEditMode::emNew);
        editor.GISMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 5, 5);
        editor.GISMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 5, 5);
        EXPECT_EQ(editor.GetWKTString(), QString());
    }
    // Calling an empty std::function throws, so its presence is checked first. The form is never
    // shown, so the single count comes from the call made here.
    ASSERT_TRUE(viewer->OnPaintExtra);
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    viewer->OnPaintExtra(painter);
    EXPECT_EQ(painted, 1);
}

} // namespace
