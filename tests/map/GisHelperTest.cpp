// The map's GIS helpers: colour texts of layer parameters, the tile-layer definition and WMS path, removing overlaps
// in a polygon layer, and the nine pin markers.
#include "support/QuarvoTest.h"

#include "map/analysis/TGisHelper.h"
#include "map/analysis/TImageFromColorValues.h"
#include "map/analysis/TVYRAMarkerManager.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Tests the helpers against fixed texts and small layers built in memory, so neither a map file
// nor a server is needed. RemoveOverlappings changes the layer it is given, so its test reads the
// layer back: Polygons lists the shapes as text and Covers asks whether a point lies on one of
// them. The marker tests share a set-up whose order matters: the viewer gets its size, centre and
// zoom, then RenderMap runs, and only then is the marker manager taken from the map.
class GisHelperTest : public QuarvoTest {};

TEST_F(GisHelperTest, ColourTextsFollowTheirRulesAndTheTableIsCaseExact) {
    struct TCase {
        const char* Text;
        TColorValuesResult Expected;
    };
    // Expected values run alpha, red, green, blue, valid, whereas the text puts alpha last:
    // 1:2:3:4 expects alpha 4. A text without an alpha part is opaque. The digits after a dollar
    // sign run blue, green, red, so $FF0000 is pure blue. A refused text must equal a
    // default-built result.
    const TCase cases[] = {
        {"1:2:3", {255, 1, 2, 3, true}},
        {"1:2:3:4", {4, 1, 2, 3, true}},
        {"257:-1:3", {255, 1, 255, 3, true}}, // each part modulo 256
        {"1:2", {}},
        {"1:x:3", {}},
        {"255", {255, 255, 0, 0, true}}, // a Windows colour number: red in the low byte
        {"-16777215", {255, 1, 0, 0, true}}, // a negative one is its 32 bits ($FF000001)
        {"-2147483648", {255, 0, 0, 0, true}},
        {"-2147483649", {}},
        {"4294967296", {}},
        {"$FF0000", {255, 0, 0, 255, true}},
        {"$00FFFF", {255, 255, 255, 0, true}},
        {"$GG", {}},
        {"RED", {255, 255, 0, 0, true}},
        {"Red", {}},
        {"SkyBlue", {255, 0xA6, 0xCA, 0xF0, true}},
        {"MedGray", {255, 0xA0, 0xA0, 0xA4, true}},
        {"", {}},
    };
    const TImageFromColorValues colours;
    const IGetImageColor& reader = colours;
    for (const TCase& c : cases) {
        const TColorValuesResult got = reader.GetColorFrom(QLatin1String(c.Text));
        EXPECT_EQ(got, c.Expected) << c.Text << ": " << int(got.Alpha) << " " << int(got.Red) << " " << int(got.Green)
                                   << " " << int(got.Blue) << " " << got.Valid;
    }
    // This reader takes no colour names: RED, accepted by GetColorFrom above, gives the default
    // result here.
    EXPECT_EQ(reader.ColorFromDollarText(QStringLiteral("RED")), TColorValuesResult{});
}

TEST_F(GisHelperTest, TheTileDefinitionAndTheWmsPathHaveTheirFixedForm) {
    // The name is written twice, as Name and as Caption, and the last line ends with CR LF like
    // the others.
    EXPECT_EQ(TGisHelper::GetTMSParamsString(QStringLiteral("Tiles"), QStringLiteral("http://h/t")),
              QStringLiteral("[Map Layer]\r\nStorage=WEBTILES\r\nType=TMS\r\nName=Tiles\r\nCaption=Tiles\r\n"
                             "Url1=http://h/t\r\nFormat=png\r\n"));
    EXPECT_EQ(TGisHelper::GetWmsLayerPath(QStringLiteral("http://h/wms"), QStringLiteral("roads"),
                                          QStringLiteral("image/png"), QStringLiteral("25832")),
              QStringLiteral("http://h/wms?SERVICE=WMS&VERSION=1.1.0&STYLES=default&FORMAT=image/png&SRS=EPSG:25832"
                             "&LAYERS=roads"));
    // A null first argument gives the default point (0, 0), which a caller cannot tell from a real
    // answer at the map's origin.
    EXPECT_EQ(TGisHelper::GetScreenToMapGisPoint(nullptr, 5, 5), QPointF());
    EXPECT_EQ(TGisHelper::getLayerByName(nullptr, QStringLiteral("x")), nullptr);
}

// The layer's polygons as WKT, in id order.
QStringList Polygons(const TGIS_LayerVector& ALayer) {
    QStringList result;
    // A null extent with an empty condition visits the whole layer; returning true keeps the loop
    // going.
    ALayer.Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        result << AShape.ExportToWKT();
        return true;
    });
    return result;
}

bool Covers(const TGIS_LayerVector& ALayer, double AX, double AY) {
    const TGIS_Geometry point = GisPointGeometry(AX, AY);
    bool covered = false;
    ALayer.Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        // The pattern means disjoint, so its negation also counts a point on a polygon's edge as
        // covered. Once one polygon covers the point, the remaining ones are no longer compared.
        covered = covered || !GisGeometryRelate(AShape.Geometry(), point.get(), QStringLiteral("FF*FF****"));
        return true;
    });
    return covered;
}

TEST_F(GisHelperTest, RemovingOverlapsCutsTheInnerPolygonOutAndKeepsOneOfTwoIdenticalOnes) {
    TGIS_LayerVector nested;
    nested.AddField(QStringLiteral("NAME"), TGIS_FieldType::String);
    nested.AddShapeFromText(QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"))
        ->SetField(QStringLiteral("NAME"), QStringLiteral("outer"));
    nested.AddShapeFromText(QStringLiteral("POLYGON((4 4,6 4,6 6,4 6,4 4))"))
        ->SetField(QStringLiteral("NAME"), QStringLiteral("inner"));
    TGisHelper::RemoveOverlappings(nested);
    ASSERT_EQ(nested.ShapeCount(), 2) << Polygons(nested).join(QLatin1Char('\n')).toStdString();
    // The outer one now has a hole where the inner one stands, and keeps its name.
    const QList<qint64> outer = nested.FindShapes(QStringLiteral("NAME = 'outer'"));
    ASSERT_EQ(outer.size(), 1);
    // Here the pattern must match: the point (5, 5) lies in the hole cut from 4 to 6, outside the
    // outer polygon's area.
    EXPECT_TRUE(GisGeometryRelate(nested.GetShape(outer[0])->Geometry(), GisPointGeometry(5, 5).get(),
                                  QStringLiteral("FF*FF****")));
    EXPECT_TRUE(Covers(nested, 1, 1));
    EXPECT_TRUE(Covers(nested, 5, 5)); // by the inner polygon

    TGIS_LayerVector twins;
    // Cutting each twin by the other would leave nothing, so this case checks that one of them
    // survives. Only the count is tested, not which of the two stays.
    twins.AddShapeFromText(QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"));
    twins.AddShapeFromText(QStringLiteral("POLYGON((0 0,10 0,10 10,0 10,0 0))"));
    TGisHelper::RemoveOverlappings(twins);
    EXPECT_EQ(twins.ShapeCount(), 1);

    TGIS_LayerVector apart;
    apart.AddShapeFromText(QStringLiteral("POLYGON((0 0,1 0,1 1,0 1,0 0))"));
    apart.AddShapeFromText(QStringLiteral("POLYGON((5 5,6 5,6 6,5 6,5 5))"));
    // Polygons that do not touch must come back with the same text and in the same order, hence
    // the comparison of the whole list.
    const QStringList before = Polygons(apart);
    TGisHelper::RemoveOverlappings(apart);
    EXPECT_EQ(Polygons(apart), before);
}

// Gives each marker test its own rendered map. With 200 pixels a side, centre (0, 0) and zoom 1,
// the map's origin falls on pixel (100, 100), which leaves room for a marker picture around it.
class MarkerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Map = CreateRoot<TQClass_VYRA_Map>();
        Viewer = std::make_shared<IGIS_Viewer>();
        Viewer->SetSize(QSize(200, 200));
        Viewer->SetCenter(QPointF(0, 0));
        Viewer->SetZoom(1);
        Map->RenderMap(Viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        // The tests dereference the manager at once; a fatal failure in SetUp keeps the test body
        // from running with a null one.
        ASSERT_NE(Map->MarkerManager(), nullptr);
    }
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> Viewer;
};

TEST_F(MarkerTest, NineSlotsFillFromTheLowestAndATenthIsRefused) {
    TVYRAMarkerManager& markers = *Map->MarkerManager();
    // The position matches the slot number, so slot 8 can be checked by its point (8, 8) below.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(markers.AddNextFree(QPointF(i, i)), i);
    EXPECT_FALSE(markers.HasFreeMarker());
    EXPECT_EQ(markers.AddNextFree(QPointF(50, 50)), -1);
    EXPECT_EQ(markers.GetMarkerPos(8), QPointF(8, 8));
    // Deleting frees slot 3 without renumbering the others, so the next marker lands in 3 and not
    // at the end.
    markers.DeleteMarker(3);
    EXPECT_FALSE(markers.IsActive(3));
    EXPECT_EQ(markers.AddNextFree(QPointF(7, 7)), 3);
    // Slots run from 0 to 8; a number outside gives the default point or false instead of failing.
    EXPECT_EQ(markers.GetMarkerPos(9), QPointF());
    EXPECT_FALSE(markers.IsActive(-1));

    // A manager without a map refuses with -1, the same answer as a full one.
    TVYRAMarkerManager unbound(nullptr);
    EXPECT_EQ(unbound.AddNextFree(QPointF(1, 1)), -1);
}

TEST_F(MarkerTest, TheHitRectangleStandsAboveAndRightOfThePointWithoutItsRightAndBottomEdges) {
    TVYRAMarkerManager& markers = *Map->MarkerManager();
    ASSERT_EQ(markers.AddNextFree(QPointF(0, 0)), 0);
    const QPoint corner = Viewer->MapToScreen(QPointF(0, 0)).toPoint();
    struct TCase {
        int Dx, Dy, Slot;
    };
    // The rectangle is 32 by 32 pixels and starts at the point's own column: offsets 0 to 31
    // across and -32 to -1 down hit. The point's own pixel (0, 0) therefore misses.
    for (const TCase c : {TCase{0, -32, 0}, TCase{31, -1, 0}, TCase{0, -1, 0}, TCase{32, -1, -1}, TCase{0, 0, -1},
                          TCase{-1, -1, -1}, TCase{0, -33, -1}})
        EXPECT_EQ(markers.MarkerHitTest(corner + QPoint(c.Dx, c.Dy)), c.Slot) << c.Dx << "," << c.Dy;

    // The lowest active slot wins where two overlap; the picture is drawn in the rectangle.
    ASSERT_EQ(markers.AddNextFree(QPointF(0, 0)), 1);
    EXPECT_EQ(markers.MarkerHitTest(corner + QPoint(5, -5)), 0);
    // The image has the viewer's size, so screen positions serve as pixel positions; on a
    // transparent ground, alpha shows where something was drawn.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    markers.RedrawMarkers(painter);
    painter.end();
    EXPECT_GT(qAlpha(image.pixel(corner + QPoint(18, -19))), 200); // the pin's head
    EXPECT_EQ(qAlpha(image.pixel(corner + QPoint(40, 10))), 0);
}

} // namespace
