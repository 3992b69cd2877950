// The GIS kernel: geometry texts, vector layers on OGR's Memory driver, pixel layers, the parameter list, the
// viewer and the renderer (over a GeoPackage and a GeoTIFF written by ogr2ogr and gdal_translate).
#include "map/GisKernelFixture.h"
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "primitives/QuarvoGisShapes.h"

#include <QTemporaryDir>

#include <cmath>
#include <thread>

using namespace quarvo;

namespace {

// Drives the kernel at three levels: geometries and layers built in memory, layers opened from
// files, and a viewer drawn into an image. Tests that need files write them first into a temporary
// folder of their own through the fixture, which runs the GDAL tools, and stop with the tool's
// error text if that fails. ErrorOf turns a raised program error into text that can be compared,
// Visited turns a loop over a layer into a list, and RampAt works out the raster colour that a
// drawn pixel must have. Shape ids start at 1 and follow the order of adding, and many expected
// values rest on that.
class GisKernelTest : public QuarvoTest {};

// The first line of the program's error that the call raises; empty when it raises none.
template <typename F> QString ErrorOf(F&& ACall) {
    // Only the program's own error type is caught; another exception passes through and fails the
    // test. The first entry stands before the separator and the full text after it, so a test can
    // check the start alone. An error without entries also gives an empty text.
    try {
        ACall();
    } catch (const EQuarvoError& E) {
        return E.Errors().Count() > 0 ? E.Errors()[0] + QStringLiteral(" | ") + E.Errors().Text() : QString();
    }
    return {};
}

TEST_F(GisKernelTest, GeometryTextsOfTheThreeKindsParseAndUnreadableOnesGiveNone) {
    struct TCase {
        const char* Text;
        TGIS_ShapeType Type; // Unknown with an empty Wkt: does not parse
        const char* Wkt;
        int EPSG;
    };
    // The texts come in three forms: WKT, WKT with an SRID prefix, and GeoJSON. Tags and prefix
    // may be in either case and outer blanks are ignored, but text left over after a complete
    // geometry makes the whole text unreadable.
    const TCase Cases[] = {
        {"POINT (9 50)", TGIS_ShapeType::Point, "POINT (9 50)", 0},
        {"  point(1 2)  ", TGIS_ShapeType::Point, "POINT (1 2)", 0},
        {"SRID=4326;POINT(9 50)", TGIS_ShapeType::Point, "POINT (9 50)", 4326},
        {"srid=25832; LINESTRING(0 0,1 1)", TGIS_ShapeType::Arc, "LINESTRING (0 0,1 1)", 25832},
        {"MULTIPOINT((1 2),(3 4))", TGIS_ShapeType::MultiPoint, "MULTIPOINT ((1 2),(3 4))", 0},
        {"POLYGON((0 0,4 0,4 4,0 4,0 0),(1 1,2 1,2 2,1 2,1 1))", TGIS_ShapeType::Polygon,
         "POLYGON ((0 0,4 0,4 4,0 4,0 0),(1 1,2 1,2 2,1 2,1 1))", 0},
        {R"({"type":"LineString","coordinates":[[1,2],[3,4]]})", TGIS_ShapeType::Arc, "LINESTRING (1 2,3 4)", 0},
        {"", TGIS_ShapeType::Unknown, "", 0},
        {"POLYGON((1", TGIS_ShapeType::Unknown, "", 0},
        {"CIRCLE(1 2)", TGIS_ShapeType::Unknown, "", 0},
        {"POINT (1 2) trailing", TGIS_ShapeType::Unknown, "", 0},
        {"SRID=x;POINT(1 2)", TGIS_ShapeType::Unknown, "", 0},
        {"{\"type\":\"Point\"", TGIS_ShapeType::Unknown, "", 0},
    };
    for (const TCase& Case : Cases) {
        // Starting at -1 shows that the parser writes the number itself: a text without a prefix
        // must set it to 0, not leave it alone.
        int EPSG = -1;
        const TGIS_Geometry Geometry = GisGeometryFromText(QString::fromUtf8(Case.Text), &EPSG);
        // An unreadable text gives a null geometry. The kernel's functions answer a null handle
        // with an empty text and the type Unknown, so the same two checks serve both halves of the
        // table.
        EXPECT_EQ(GisGeometryToWKT(static_cast<OGRGeometryH>(Geometry.get())), QLatin1String(Case.Wkt)) << Case.Text;
        EXPECT_EQ(GisGeometryShapeType(static_cast<OGRGeometryH>(Geometry.get())), Case.Type) << Case.Text;
        if (Geometry) {
            EXPECT_EQ(EPSG, Case.EPSG) << Case.Text;
        }
    }
    const TGIS_Geometry Square = GisGeometryFromText(QStringLiteral("POLYGON((0 0,4 0,4 2,0 2,0 0))"));
    EXPECT_EQ(GisGeometryCentroid(static_cast<OGRGeometryH>(Square.get())), QPointF(2, 1));
    const TGIS_Extent E = GisGeometryExtent(static_cast<OGRGeometryH>(Square.get()));
    EXPECT_EQ(std::tuple(E.XMin, E.YMin, E.XMax, E.YMax), std::tuple(0.0, 0.0, 4.0, 2.0));
    EXPECT_TRUE(GisGeometryToGeoJSON(static_cast<OGRGeometryH>(Square.get())).contains(QLatin1String("\"Polygon\"")));
}

TEST_F(GisKernelTest, AVectorLayerNumbersItsShapesAndFindsThemByConditionExtentAndPoint) {
    TGIS_LayerVector Layer;
    Layer.SetCaption(QStringLiteral("Wells"));
    Layer.AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    Layer.AddField(QStringLiteral("DEPTH"), TGIS_FieldType::Float, 10, 2);
    Layer.AddField(QStringLiteral("DRY"), TGIS_FieldType::Boolean);
    ASSERT_EQ(Layer.FieldCount(), 3);
    EXPECT_EQ(Layer.FieldInfo(1).FieldType, TGIS_FieldType::Float);
    EXPECT_EQ(Layer.FieldInfo(1).Decimals, 2);
    EXPECT_EQ(Layer.FindField(QStringLiteral("name")), 0);
    EXPECT_EQ(Layer.FindField(QStringLiteral("GIS_Selected")), -1); // the flags are no user fields

    // The first name holds a quoted word that looks like the id field, which the condition tests
    // below need.
    const char* Names[] = {"A 'GIS_UID'", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        // The points lie on the diagonal at 0, 10, 20 and 30 with ids 1 to 4. DEPTH becomes 0,
        // 1.5, 3 and 4.5, and DRY is true for ids 2 and 4.
        auto Shape = Layer.AddShape(GisPointGeometry(i * 10, i * 10));
        EXPECT_EQ(Shape->Uid(), i + 1);
        EXPECT_TRUE(Shape->IsEditable());
        Shape->SetField(QStringLiteral("NAME"), QString::fromUtf8(Names[i]));
        Shape->SetField(QStringLiteral("DEPTH"), 1.5 * i);
        Shape->SetField(QStringLiteral("DRY"), i % 2 == 1);
    }
    EXPECT_EQ(Layer.ShapeCount(), 4);
    Layer.GetShape(2)->SetIsSelected(true);
    Layer.GetShape(4)->SetIsSelected(true);
    // Shape 4 is both selected and hidden: FindShapes still returns it, while LocateShape passes
    // over it.
    Layer.GetShape(4)->SetIsHidden(true);

    EXPECT_EQ(Layer.FindShapes(QStringLiteral("GIS_Selected = True")), (QList<qint64>{2, 4}));
    EXPECT_EQ(Layer.FindShapes(QStringLiteral("GIS_UID >= 3")), (QList<qint64>{3, 4}));
    // The id name inside a text literal must stay as it is; if it were replaced there too, shape 1
    // would no longer match.
    EXPECT_EQ(Layer.FindShapes(QStringLiteral("NAME = 'A ''GIS_UID'''")), (QList<qint64>{1}));
    // DEPTH over 1 leaves ids 2, 3 and 4, and the selection flag then removes 2 and 4.
    EXPECT_EQ(Layer.FindShapes(QStringLiteral("DEPTH > 1 AND GIS_Selected = False")), (QList<qint64>{3}));
    const TGIS_Extent Box{5, 5, 25, 25};
    EXPECT_EQ(Layer.FindShapes({}, &Box), (QList<qint64>{2, 3}));
    // A condition on an unknown field raises the program's error; it does not pass for a search
    // without matches.
    EXPECT_FALSE(ErrorOf([&] { Layer.FindShapes(QStringLiteral("NOSUCHFIELD = 1")); }).isEmpty());
    // Only the bare id name is turned into OGR's FID, whatever its case; the quoted field name and
    // the quoted text stay untouched.
    EXPECT_EQ(TGIS_LayerVector::OgrCondition(QStringLiteral("gis_uid=1 OR \"True\"='True'")),
              QStringLiteral("FID=1 OR \"True\"='True'"));

    // The point is about 0.71 away from shape 2, so a tolerance of 1 finds it and one of 0.1 does
    // not.
    auto Found = Layer.LocateShape(QPointF(10.5, 9.5), 1);
    ASSERT_TRUE(Found);
    EXPECT_EQ(Found->Uid(), 2);
    EXPECT_EQ(Found->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("B")));
    EXPECT_EQ(Found->GetField(QStringLiteral("DRY")), QVariant(true));
    EXPECT_FALSE(Layer.LocateShape(QPointF(10.5, 9.5), 0.1));
    EXPECT_FALSE(Layer.LocateShape(QPointF(30, 30), 1)); // hidden
    EXPECT_FALSE(Layer.GetShape(9));

    EXPECT_EQ(
        ErrorOf([&] { Layer.GetShape(1)->SetField(QStringLiteral("LOST"), 1); }).section(QLatin1String(" | "), 0, 0),
        QStringLiteral("The Layer LOST does not contain the field Wells"));
    // The hidden shape at (30, 30) still counts towards the extent.
    const TGIS_Extent All = Layer.Extent();
    EXPECT_EQ(std::tuple(All.XMin, All.YMax), std::tuple(0.0, 30.0));
    EXPECT_TRUE(Layer.DeleteShape(1));
    EXPECT_FALSE(Layer.DeleteShape(1));
    // The next id is 5 although shape 1 is gone: ids of deleted shapes are not given out again.
    EXPECT_EQ(Layer.AddShapeFromText(QStringLiteral("SRID=4326;POINT(1 1)"))->Uid(), 5);
    EXPECT_FALSE(Layer.AddShapeFromText(QStringLiteral("CIRCLE(1 2)")));
    // Locks are counted, so two locks need two unlocks. One unlock too many has no effect and
    // leaves the layer unlocked.
    Layer.Lock();
    Layer.Lock();
    Layer.Unlock();
    EXPECT_TRUE(Layer.IsLocked());
    Layer.Unlock();
    Layer.Unlock();
    EXPECT_FALSE(Layer.IsLocked());
}

// What a loop over the extent visits: "uid name x y selected" per shape, in visiting order.
QStringList Visited(const TGIS_LayerVector& ALayer, const TGIS_Extent* AExtent, const QString& ACondition = {}) {
    QStringList Lines;
    // Because the lines are compared as a list, a different visiting order fails as well as a
    // missing shape. Point 6 of the grid below reads "7 P6 160 200 0".
    ALayer.Loop(AExtent, ACondition, [&](TGIS_Shape& Shape) {
        const QPointF At = Shape.Centroid();
        Lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(Shape.Uid())
                     .arg(Shape.GetField(QStringLiteral("NAME")).toString())
                     .arg(At.x())
                     .arg(At.y())
                     .arg(Shape.IsSelected());
        return true;
    });
    return Lines;
}

// A grid of 20 × 20 points as pending points and the same points added as shapes: every loop over an extent, search,
// count and extent gives the same, while only the points a loop over an extent reaches become shapes; moving,
// deleting and adding points and shapes keeps the index right.
TEST_F(GisKernelTest, PendingPointsBecomeShapesWhereALoopReachesThemAndAnswerAsShapes) {
    TGIS_LayerVector Pending;
    // Direct is the reference: it receives each change as ordinary shapes, and Pending has to give
    // the same answers.
    TGIS_LayerVector Direct;
    std::vector<TGIS_PendingPoint> Points;
    for (TGIS_LayerVector* Layer : {&Pending, &Direct}) {
        Layer->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
        Layer->AddField(QStringLiteral("DEPTH"), TGIS_FieldType::Float, 10, 2);
    }
    for (int i = 0; i < 400; ++i) {
        const double X = 100 + (i % 20) * 10, Y = 200 + (i / 20) * 10;
        const QString Name = QStringLiteral("P%1").arg(i);
        // Id 0 asks the layer for the next free one. A pending point carries its values as texts
        // in field order, so DEPTH goes in as text here and as a number on the other side.
        Points.push_back({0, X, Y, {Name, QString::number(i / 4.0)}});
        Direct.AddShapeFilled(GisPointGeometry(X, Y), [&](TGIS_Shape& Shape) {
            Shape.SetFieldAt(0, Name);
            Shape.SetFieldAt(1, i / 4.0);
        });
    }
    const std::vector<qint64> Uids = Pending.AddPendingPoints(Points);
    ASSERT_EQ(Uids.size(), 400u);
    EXPECT_EQ(Uids.front(), 1);
    EXPECT_EQ(Uids.back(), 400);
    // Points still waiting count as shapes and stretch the extent, although no shape has been made
    // for them yet.
    EXPECT_EQ(Pending.ShapeCount(), 400);
    EXPECT_EQ(Pending.PendingPointCount(), 400);
    const TGIS_Extent All = Pending.Extent();
    EXPECT_EQ(std::tuple(All.XMin, All.YMin, All.XMax, All.YMax), std::tuple(100.0, 200.0, 290.0, 390.0));

    // Runs the same questions on both layers. It changes Pending as it goes, since its loops turn
    // the points they reach into shapes, so counts of pending points depend on when it was called.
    const auto Same = [&](const char* AStep) {
        SCOPED_TRACE(AStep);
        // the rows up to y = 300 only: the points above wait
        const TGIS_Extent Extents[] = {{95, 195, 125, 215}, {150, 250, 150, 250}, {0, 0, 50, 50}, {99, 199, 301, 300}};
        for (const TGIS_Extent& Extent : Extents) EXPECT_EQ(Visited(Pending, &Extent), Visited(Direct, &Extent));
        // The corner holds 16 points, four in each of four rows. DEPTH is the index divided by 4,
        // so the condition needs an index above 8: the first row with 0 to 3 drops out and 12
        // remain at the first call.
        const TGIS_Extent Corner{95, 195, 135, 235};
        EXPECT_EQ(Visited(Pending, &Corner, QStringLiteral("DEPTH > 2")), Visited(Direct, &Corner, QStringLiteral("DEPTH > 2")));
        EXPECT_EQ(Pending.ShapeCount(), Direct.ShapeCount());
        const TGIS_Extent A = Pending.Extent(), B = Direct.Extent();
        EXPECT_EQ(std::tuple(A.XMin, A.YMin, A.XMax, A.YMax), std::tuple(B.XMin, B.YMin, B.XMax, B.YMax));
    };
    // a zoomed loop makes the six points inside it shapes, no more
    const TGIS_Extent Zoom{95, 195, 125, 215};
    // This has to come before the first call of Same, whose wider extents would turn far more
    // points into shapes. The six are x = 100, 110, 120 on the rows y = 200 and 210.
    EXPECT_EQ(Visited(Pending, &Zoom).size(), 6);
    EXPECT_EQ(Pending.PendingPointCount(), 394);
    Same("as added");
    EXPECT_EQ(Pending.PendingPointCount(), 180) << "the nine rows above y = 300";

    // a point found by id, a shape moved, a pending point moved and renamed, one of each deleted, a shape added
    for (TGIS_LayerVector* Layer : {&Pending, &Direct}) {
        Layer->GetShape(2)->SetIsSelected(true);
        auto Moved = Layer->GetShape(1);
        // The new place lies far outside the grid, so the extent must grow to 500 on both layers.
        Moved->SetGeometry(GisPointGeometry(500, 500));
        EXPECT_TRUE(Layer->DeleteShape(3));
        // Id 399 lies on the last row, y = 390, and is still pending in that layer, while 3 is a
        // shape by now; deleting must work for both kinds.
        EXPECT_TRUE(Layer->DeleteShape(399));
        Layer->AddShapeFilled(GisPointGeometry(105, 205), [](TGIS_Shape& Shape) { Shape.SetFieldAt(0, QStringLiteral("NEW")); });
    }
    // Id 300 sits at y = 340, above the rows looped over so far. Its new place (111, 201) falls
    // inside the first extent of Same, so the next loop must find it there and no longer at its
    // old place.
    EXPECT_TRUE(Pending.IsPendingPoint(300));
    EXPECT_TRUE(Pending.SetPendingPoint({300, 111, 201, {QStringLiteral("P300b"), QStringLiteral("75")}}));
    {
        auto Shape = Direct.GetShape(300);
        Shape->BeginUpdate();
        Shape->SetGeometry(GisPointGeometry(111, 201));
        Shape->SetFieldAt(0, QStringLiteral("P300b"));
        Shape->EndUpdate();
    }
    EXPECT_FALSE(Pending.SetPendingPoint({1, 0, 0, {}})) << "a shape already";
    EXPECT_FALSE(Pending.DeleteShape(399));
    Same("changed");
    // a point beside a shape, and the loops after many more changes than the index keeps aside
    for (int i = 0; i < 300; ++i)
        for (TGIS_LayerVector* Layer : {&Pending, &Direct}) Layer->GetShape(10 + i)->SetGeometry(GisPointGeometry(50 + i % 7, 60));
    Same("moved many");

    // the whole layer: every point a shape first
    EXPECT_EQ(Visited(Pending, nullptr), Visited(Direct, nullptr));
    EXPECT_EQ(Pending.PendingPointCount(), 0);
    // 401 is the added shape's: 2 is taken, 0 takes the next id
    EXPECT_EQ(Pending.AddPendingPoints({{2, 1, 1, {}}, {0, 7, 7, {QStringLiteral("LAST")}}}),
              (std::vector<qint64>{0, 402}));
    // The point just added as 402 is still pending here. Copying turns it into a shape first, so
    // the copy has it and the source has nothing left waiting.
    EXPECT_EQ(Pending.CreateCopy()->ShapeCount(), Pending.ShapeCount());
    EXPECT_EQ(Pending.PendingPointCount(), 0);
}

TEST_F(GisKernelTest, AFilledShapeReachesTheLayerWithItsValuesAndAFailingFillAddsNone) {
    TGIS_LayerVector Layer;
    Layer.SetCaption(QStringLiteral("Wells"));
    Layer.AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    Layer.AddField(QStringLiteral("DEPTH"), TGIS_FieldType::Float, 10, 2);
    Layer.AddShape(GisPointGeometry(0, 0));
    // The callback sets values by position and by name; the name is found in either case.
    const auto Filled = Layer.AddShapeFilled(GisPointGeometry(5, 5), [](TGIS_Shape& AShape) {
        AShape.SetFieldAt(0, QStringLiteral("B"));
        AShape.SetField(QStringLiteral("depth"), 2.5);
    });
    EXPECT_EQ(Filled->Uid(), 2);
    // read back from the layer, not from the shape handed out
    const auto Stored = Layer.GetShape(2);
    ASSERT_TRUE(Stored);
    EXPECT_EQ(Stored->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("B")));
    EXPECT_EQ(Stored->GetField(QStringLiteral("DEPTH")), QVariant(2.5));
    EXPECT_TRUE(Stored->IsEditable());
    EXPECT_EQ(Layer.FindShapes(QStringLiteral("NAME = 'B'")), (QList<qint64>{2}));

    // Position 2 is one past the last of the two fields, so the callback raises. The error reaches
    // the caller and the count stays at 2: a shape whose filling fails does not stay in the layer
    // half done.
    EXPECT_FALSE(ErrorOf([&] {
                     Layer.AddShapeFilled(GisPointGeometry(9, 9),
                                          [](TGIS_Shape& AShape) { AShape.SetFieldAt(2, QStringLiteral("C")); });
                 }).isEmpty());
    EXPECT_EQ(Layer.ShapeCount(), 2);
    EXPECT_FALSE(ErrorOf([&] { Layer.GetShape(1)->SetFieldAt(-1, 1); }).isEmpty());
}

TEST_F(GisKernelTest, FilesOpenWithTheirFieldsAndSystemAndFailuresRaiseTheProgramsError) {
    QTemporaryDir Folder;
    // Comparing with an empty text, rather than testing a flag, prints the failing tool's message
    // when the fixture cannot be written.
    ASSERT_EQ(gisfixture::WriteFixture(Folder.path()), QString());
    const QString Package = Folder.filePath(QStringLiteral("fixture.gpkg"));
    auto Points = TGIS_LayerVector::OpenFile(Package, QStringLiteral("points"));
    EXPECT_EQ(Points->EPSG(), 25832);
    EXPECT_EQ(Points->ShapeCount(), 3);
    // The package's id and geometry columns are not counted as fields, so the first user field has
    // position 0.
    EXPECT_EQ(Points->FieldInfo(0).Name, QStringLiteral("NAME"));
    EXPECT_EQ(Points->GetShape(3)->GetField(QStringLiteral("NAME")), QVariant(QStringLiteral("BH 3")));
    EXPECT_EQ(Points->GetShape(1)->ExportToWKT(), QStringLiteral("POINT (500200 5540800)"));

    const QString Missing = Folder.filePath(QStringLiteral("none.gpkg"));
    EXPECT_TRUE(ErrorOf([&] {
                    TGIS_LayerVector::OpenFile(Missing);
                }).startsWith(QStringLiteral("The file %1 does not exist.").arg(Missing)));
    EXPECT_TRUE(ErrorOf([&] { TGIS_LayerPixel::OpenFile(Missing); }).startsWith(QStringLiteral("The file")));
    // not a GIS file: the file name, then GDAL's own message
    const QString Text = Folder.filePath(QStringLiteral("plain.txt"));
    ASSERT_TRUE(gisfixture::WriteText(Text, "no map"));
    // GDAL's explanation follows the file name as further lines, which is why more than one line
    // break is expected in the full text.
    const QString Error = ErrorOf([&] { TGIS_LayerPixel::OpenFile(Text); });
    EXPECT_TRUE(Error.startsWith(Text + QStringLiteral(" | "))) << Error;
    EXPECT_GT(Error.count(QLatin1Char('\n')), 1) << Error;
    TGIS_LayerVector Layer;
    // A number unknown to the projection database raises an error and leaves the layer's old
    // system, 0, in place.
    EXPECT_FALSE(ErrorOf([&] { Layer.SetEPSG(999999); }).isEmpty());
    EXPECT_EQ(Layer.EPSG(), 0);
    // The failures above must not leave messages behind that a later call would report as its own.
    EXPECT_TRUE(TakeGisErrors().isEmpty());
}

TEST_F(GisKernelTest, APixelLayerAnswersBandValuesOnlyInsideTheGridAndWhereItHoldsData) {
    QTemporaryDir Folder;
    const QString Ascii = Folder.filePath(QStringLiteral("g.asc"));
    // The grid covers x 100 to 120 and y 200 to 220, and its rows are written from the north: 1.5
    // and the empty cell lie on top, 3 and 4 below.
    ASSERT_TRUE(gisfixture::WriteText(
        Ascii, "ncols 2\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\nNODATA_value -9999\n1.5 -9999\n3 4\n"));
    const QString Tif = Folder.filePath(QStringLiteral("g.tif"));
    ASSERT_EQ(gisfixture::Run(QStringLiteral("gdal_translate"), {QStringLiteral("-q"), Ascii, Tif}), QString());
    auto Grid = TGIS_LayerPixel::OpenFile(Tif);
    EXPECT_EQ(std::tuple(Grid->Width(), Grid->Height(), Grid->BandsCount()), std::tuple(2, 2, 1));
    const TGIS_Extent E = Grid->Extent();
    EXPECT_EQ(std::tuple(E.XMin, E.YMin, E.XMax, E.YMax), std::tuple(100.0, 200.0, 120.0, 220.0));
    struct TCase {
        double X, Y;
        bool Answers;
        double Value;
    };
    // The row is counted down from the top edge: y = 200.5 gives 19.5 / 10, row 1, while y = 200
    // gives exactly 2, which is past the last row.
    const TCase Cases[] = {{105, 215, true, 1.5}, {115, 205, true, 4},
                           {105, 200.5, true, 3}, {115, 215, false, 0}, // no data
                           {99.9, 215, false, 0},                       // west of the grid
                           {105, 200, false, 0},                        // on the southern edge: the next row, outside
                           {105, 250, false, 0}};
    for (const TCase& Case : Cases) {
        // The starting value lies outside the grid's data, so the check below can see whether a
        // refused call wrote to it.
        double Value = -1;
        EXPECT_EQ(Grid->GetBandValue(Case.X, Case.Y, 1, Value), Case.Answers) << Case.X << " " << Case.Y;
        EXPECT_EQ(Value, Case.Answers ? Case.Value : -1) << "untouched when there is no answer";
    }
    double Value = 0;
    // Bands are numbered from 1, so band 2 does not exist in this grid.
    EXPECT_FALSE(Grid->GetBandValue(105, 215, 2, Value));
    QVector<double> Values;
    EXPECT_FALSE(Grid->GetBandValues(115, 215, Values));
    EXPECT_TRUE(Grid->GetBandValues(115, 205, Values));
    EXPECT_EQ(Values, QVector<double>{4});
}

TEST_F(GisKernelTest, TheParameterListKeepsEveryLineItDoesNotChangeVerbatim) {
    // The text mixes a comment, blanks around the equals sign, an unknown key and an empty line,
    // so that a list which rebuilt its text from parsed values would be noticed.
    const QString Stored =
        QStringLiteral("; written elsewhere\r\n[Layer Style]\r\nMarker.Size = 90\r\n"
                       "Unknown.Key=  keeps  its blanks\r\n\r\n[Section 2]\r\nArea.Color=0x80FF0000\r\n");
    TGIS_ParamsList P;
    P.SetText(Stored);
    EXPECT_EQ(P.Text(), Stored);
    // Section and key are found in either case, and blanks around the equals sign do not belong to
    // the value.
    EXPECT_EQ(P.IntValue(QStringLiteral("marker.size"), 0, QStringLiteral("layer style")), 90);
    EXPECT_EQ(P.Value(QStringLiteral("Unknown.Key"), {}, QStringLiteral("Layer Style")),
              QStringLiteral("keeps  its blanks"));
    // The digits run alpha, red, green, blue, so 0x80 in front is an alpha of 128.
    EXPECT_EQ(P.ColorValue(QStringLiteral("Area.Color"), Qt::black, QStringLiteral("Section 2")),
              QColor(255, 0, 0, 128));
    EXPECT_EQ(P.IntValue(QStringLiteral("Marker.Size"), -5), -5); // not in the unnamed section
    // A value that is no colour gives the default, as a missing key does.
    EXPECT_EQ(P.ColorValue(QStringLiteral("Unknown.Key"), Qt::blue, QStringLiteral("Layer Style")), QColor(Qt::blue));

    // Changing a value rewrites its line with the key's stored spelling and its old line ending,
    // but without the blanks around the equals sign.
    P.SetIntValue(QStringLiteral("MARKER.SIZE"), 120, QStringLiteral("Layer Style"));
    P.SetValue(QStringLiteral("Label.Field"), QStringLiteral("NAME"), QStringLiteral("Layer Style"));
    // Without a section name the key belongs before the first header, so the new line goes in
    // above [Layer Style]. A new key of a named section goes to that section's end, after its
    // empty line, and a new section goes to the end of the text. Added lines end with a plain line
    // feed.
    P.SetValue(QStringLiteral("Visible"), QStringLiteral("1"));
    P.SetValue(QStringLiteral("Line.Width"), QStringLiteral("3"), QStringLiteral("New"));
    EXPECT_EQ(P.Text(), QStringLiteral("; written elsewhere\r\nVisible=1\n[Layer Style]\r\nMarker.Size=120\r\n"
                                       "Unknown.Key=  keeps  its blanks\r\n\r\nLabel.Field=NAME\n[Section 2]\r\n"
                                       "Area.Color=0x80FF0000\r\n[New]\nLine.Width=3\n"));
    TGIS_ParamsList Empty;
    Empty.SetText({});
    EXPECT_EQ(Empty.Text(), QString());
    EXPECT_EQ(TGIS_ParamsList::ColorText(QColor::fromRgba(0xFFD3D3D3)), QStringLiteral("0xFFD3D3D3"));

    TGIS_LayerVector Layer;
    // A list built from nothing ends without a line break, whereas the text above keeps the one it
    // was read with.
    SetDefaultPointLayerStyle(Layer);
    EXPECT_EQ(Layer.Params().Text(), QStringLiteral("Marker.Style=Circle\nMarker.Size=120\nMarker.SmartSize=-8\n"
                                                    "Marker.OutlineWidth=2\nLine.OutlineColor=0xFF000000\n"
                                                    "Label.Color=0xFFD3D3D3"));
}

TEST_F(GisKernelTest, TheViewerKeepsExtentZoomScaleRotationGroupsAndCallsUpdateEndedOncePerLock) {
    TGIS_ViewerBmp Viewer;
    int Updates = 0;
    Viewer.OnUpdateEnded = [&](IGIS_Viewer&) { ++Updates; };
    Viewer.SetSize(QSize(1000, 500));
    EXPECT_EQ(Updates, 1);
    // Both setters would report an update by themselves; inside the lock they add up to a single
    // one at the last Unlock.
    Viewer.Lock();
    Viewer.SetEPSG(25832);
    Viewer.SetVisibleExtent({0, 0, 100, 100}); // fits the height: 5 pixels a metre
    Viewer.Unlock();
    EXPECT_EQ(Updates, 2);
    // The smaller of 1000 / 100 and 500 / 100 wins so that the whole extent fits. At 5 pixels a
    // metre the device shows 200 m across, centred on x = 50, hence -50 to 150.
    EXPECT_DOUBLE_EQ(Viewer.Zoom(), 5);
    const TGIS_Extent V = Viewer.VisibleExtent();
    EXPECT_EQ(std::tuple(V.XMin, V.YMin, V.XMax, V.YMax), std::tuple(-50.0, 0.0, 150.0, 100.0));
    // 96 pixels an inch, 5 pixels a metre: 1 m on the map is 5 / 96 inch = 1.32 mm on the screen
    EXPECT_EQ(Viewer.ScaleAsText(), QStringLiteral("1:756"));
    EXPECT_TRUE(Viewer.SetScaleAsText(QStringLiteral("1:1000")));
    // One inch is 0.0254 m, so 96 pixels an inch are about 3780 pixels a metre, and a scale of
    // 1:1000 gives a zoom of about 3.78.
    EXPECT_NEAR(Viewer.Zoom(), 96 / 0.0254 / 1000, 1e-9);
    EXPECT_EQ(Viewer.ScaleAsText(), QStringLiteral("1:1000"));
    EXPECT_FALSE(Viewer.SetScaleAsText(QStringLiteral("1:x")));
    // Setting the scale changed the zoom, and the pixel positions below are worked out for 5.
    Viewer.SetZoom(5);
    // The centre of the extent falls on the middle of the device. Screen y grows downwards, so the
    // northern edge y = 100 is at 0.
    EXPECT_EQ(Viewer.MapToScreen(QPointF(50, 50)), QPointF(500, 250));
    EXPECT_EQ(Viewer.MapToScreen(QPointF(150, 100)), QPointF(1000, 0));
    Viewer.SetRotation(90);
    // The point lies 10 m east of the centre, which is 50 pixels; the turn by 90 degrees takes
    // them off y = 250.
    const QPointF Turned = Viewer.MapToScreen(QPointF(60, 50));
    EXPECT_NEAR(Turned.x(), 500, 1e-9);
    EXPECT_NEAR(Turned.y(), 200, 1e-9); // east turns up
    const QPointF Back = Viewer.ScreenToMap(Turned);
    EXPECT_NEAR(Back.x(), 60, 1e-9);
    EXPECT_NEAR(Back.y(), 50, 1e-9);

    // The viewer takes over ownership and returns a plain pointer, which the test uses for later
    // calls. A layer without a name gets one with a running number.
    auto* A = Viewer.Add(std::make_unique<TGIS_LayerVector>());
    auto* B = Viewer.Add(std::make_unique<TGIS_LayerVector>());
    EXPECT_EQ(std::tuple(A->Name(), B->Name()), std::tuple(QStringLiteral("Layer 1"), QStringLiteral("Layer 2")));
    EXPECT_EQ(Viewer.Get(QStringLiteral("layer 2")), B);
    // The last argument decides whether a missing group is created; with false the move into an
    // unknown group is refused.
    EXPECT_FALSE(Viewer.MoveLayerToGroup(A, QStringLiteral("All layers"), false));
    EXPECT_TRUE(Viewer.MoveLayerToGroup(A, QStringLiteral("All layers"), true));
    EXPECT_TRUE(Viewer.MoveLayerToGroup(B, QStringLiteral("All layers"), false));
    EXPECT_TRUE(Viewer.AddGroup(QStringLiteral("Other")));
    // Joining another group takes the layer out of its former one. The group is found in either
    // case, and GroupOf answers with its stored spelling.
    EXPECT_TRUE(Viewer.MoveLayerToGroup(B, QStringLiteral("other"), false));
    EXPECT_EQ(Viewer.GroupLayers(QStringLiteral("All layers")), QStringList{QStringLiteral("Layer 1")});
    EXPECT_EQ(Viewer.GroupOf(B), QStringLiteral("Other"));
    EXPECT_TRUE(Viewer.RenameGroup(QStringLiteral("Other"), QStringLiteral("Wells")));
    EXPECT_EQ(Viewer.GroupNames(), (QStringList{QStringLiteral("All layers"), QStringLiteral("Wells")}));
    // The second layer moves to the front, and its group does not change with the order.
    Viewer.Move(1, 0);
    EXPECT_EQ(Viewer.Item(0), B);
    EXPECT_TRUE(Viewer.Remove(B));
    EXPECT_EQ(Viewer.GroupLayers(QStringLiteral("Wells")), QStringList());
    EXPECT_EQ(Viewer.Items(), 1);
}

// The colour of the ramp at the grid's value there.
QColor RampAt(const TGIS_LayerPixel& AGrid, double AX, double AY) {
    double Value = 0;
    // Where the grid has no value the result is an invalid colour, which callers can tell from a
    // real one with isValid.
    if (!AGrid.GetBandValue(AX, AY, 1, Value)) return {};
    const double F = Value / 99;
    // Mixes each channel separately and rounds to the nearest whole number. At y = 5540305 the row
    // is 69, F is 0.697, and the colour becomes (180, 165, 88).
    auto Mix = [&](int A, int B) { return int(std::lround(A + F * (B - A))); };
    const QColor& L = gisfixture::RampLow;
    const QColor& H = gisfixture::RampHigh;
    return QColor(Mix(L.red(), H.red()), Mix(L.green(), H.green()), Mix(L.blue(), H.blue()));
}

TEST_F(GisKernelTest, TheRendererDrawsMarkersFillsAndTheRasterThroughThePolygonsHole) {
    QTemporaryDir Folder;
    ASSERT_EQ(gisfixture::WriteFixture(Folder.path()), QString());
    TGIS_ViewerBmp Viewer;
    gisfixture::FillViewer(Viewer, Folder.path());
    const QImage Picture = Viewer.Bitmap();
    ASSERT_EQ(Picture.size(), QSize(800, 800));
    auto PixelAt = [&](double AX, double AY) {
        // The picture is taken once above, so this reads the state before later changes; those
        // checks draw a new one with Bitmap.
        const QPoint At = Viewer.MapToScreen(QPointF(AX, AY)).toPoint();
        return Picture.pixelColor(At);
    };
    // 800 pixels for 1000 m are 0.8 a metre: 200 m from the western and from the northern edge are
    // 160 pixels each.
    EXPECT_EQ(Viewer.MapToScreen(QPointF(500200, 5540800)), QPointF(160, 160));
    EXPECT_EQ(PixelAt(500200, 5540800), gisfixture::PointColor);
    EXPECT_EQ(PixelAt(500250, 5540150), gisfixture::AreaColor);
    const auto* Grid = dynamic_cast<const TGIS_LayerPixel*>(Viewer.Item(0));
    ASSERT_TRUE(Grid);
    // The point is the middle of a cell inside the hole, away from the borders where neighbouring
    // colours could meet.
    const QColor Hole = RampAt(*Grid, 500505, 5540305);
    ASSERT_TRUE(Hole.isValid());
    EXPECT_EQ(PixelAt(500505, 5540305), Hole);
    EXPECT_NE(Hole, gisfixture::AreaColor);
    // the same grid cell outside the polygon shows the same colour
    EXPECT_EQ(PixelAt(500955, 5540305), Hole);
    // a hidden shape is not drawn; a locked layer is not drawn
    auto* Points = dynamic_cast<TGIS_LayerVector*>(Viewer.Item(3));
    Points->GetShape(1)->SetIsHidden(true);
    EXPECT_NE(Viewer.Bitmap().pixelColor(160, 160), gisfixture::PointColor);
    auto* Area = dynamic_cast<TGIS_LayerVector*>(Viewer.Item(1));
    Area->Lock();
    // With the area locked, its place shows the grid below it.
    EXPECT_EQ(Viewer.Bitmap().pixelColor(Viewer.MapToScreen(QPointF(500250, 5540150)).toPoint()),
              RampAt(*Grid, 500250, 5540150));
}

TEST_F(GisKernelTest, RenderViewerToBitmapKeepsTheExtentsAspectAndScalesTheResolution) {
    QTemporaryDir Folder;
    ASSERT_EQ(gisfixture::WriteFixture(Folder.path()), QString());
    TGIS_ViewerBmp Viewer;
    gisfixture::FillViewer(Viewer, Folder.path());
    struct TCase {
        TGIS_Extent Extent;
        QSize Bitmap, Result;
    };
    // The bitmap is resized to the extent's shape: an extent wider than high keeps the bitmap's
    // width, otherwise the height is kept. The square one thus turns 300 × 400 into 400 × 400,
    // wider than what was passed in.
    const TCase Cases[] = {{{500000, 5540000, 500500, 5541000}, {300, 400}, {200, 400}}, // twice as high as wide
                           {{500000, 5540000, 501000, 5540250}, {300, 400}, {300, 75}},
                           {{500000, 5540000, 501000, 5541000}, {300, 400}, {400, 400}},
                           // halves go to the even neighbour: 50.5 gives 50, 101 ÷ 2 = 50.5 gives 50 as well
                           {{500000, 5540000, 500200, 5540100}, {101, 400}, {101, 50}},
                           {{500000, 5540000, 500100, 5540200}, {300, 101}, {50, 101}},
                           {{500000, 5540000, 500200, 5540100}, {103, 400}, {103, 52}}};
    for (const TCase& Case : Cases) {
        QImage Bitmap(Case.Bitmap, QImage::Format_RGB32);
        RenderViewerToBitmap(Viewer, Case.Extent, Bitmap, false);
        EXPECT_EQ(Bitmap.size(), Case.Result);
    }
    // the marker of BH 1 is drawn at the same place, larger with the resolution scaled (1600 / 800 × 96 ppi): its
    // diameter of 120 twips doubles from 8 to 16 pixels, the outline of 2 pixels on either side stays
    const TGIS_Extent All = gisfixture::Area;
    auto MarkerWidth = [&](bool AScale) {
        QImage Bitmap(1600, 1600, QImage::Format_RGB32);
        RenderViewerToBitmap(Viewer, All, Bitmap, AScale);
        int Width = 0;
        // Counts the pixels of the marker's fill on the row through its centre. BH 1 lies 200 m
        // from both edges, which at 1.6 pixels a metre is (320, 320), and 40 pixels on either side
        // leave room for the larger marker.
        for (int x = 320 - 40; x < 320 + 40; ++x) Width += Bitmap.pixelColor(x, 320) == gisfixture::PointColor;
        return Width;
    };
    const int Plain = MarkerWidth(false), Scaled = MarkerWidth(true);
    EXPECT_GT(Plain, 2);
    EXPECT_NEAR(Scaled - Plain, 8, 2);
    QImage Untouched(10, 10, QImage::Format_RGB32);
    // The extent has no width, so there is no aspect to keep and the bitmap stays as it was passed
    // in.
    RenderViewerToBitmap(Viewer, {1, 1, 1, 5}, Untouched, false);
    EXPECT_EQ(Untouched.size(), QSize(10, 10));
}

TEST_F(GisKernelTest, PointListsAreClippedOnTheKernelsGeosWithAContextPerThread) {
    // The ring is given with four corners and without repeating the first one at its end.
    const TQuarvoGisShape Square{true, {{QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10)}}};
    auto Clip = [&] { return IntersectShapeWithRect(Square, 5, 5, 20, 20); };
    const TQuarvoGisShape Here = Clip();
    TQuarvoGisShape There;
    // The second thread runs the same clipping with its own GEOS context; its result may be read
    // only after the join.
    std::thread Other([&] { There = Clip(); });
    Other.join();
    ASSERT_EQ(Here.Parts.size(), 1u);
    // The overlap is the square from 5 to 10, and its ring comes back closed: four corners and the
    // first one again.
    EXPECT_EQ(Here.Parts[0].size(), 5u);
    EXPECT_EQ(There.Parts, Here.Parts);
    EXPECT_NE(GisGeosContext(), nullptr);
}

} // namespace
