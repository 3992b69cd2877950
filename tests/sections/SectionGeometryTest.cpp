// The geometry of a cross-section in a graphic document: projection onto the line, stations, paper X and the way
// back, coordinate handling, the line files and the terrain points cut with the line.
#include "sections/SectionDocumentSupport.h"

#include "definitions/QuarvoEPSGCodes.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "platform/StringList.h"
#include "primitives/TQClass_PolyPoints.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "tables/TQClass_Record.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks the geometry of one section against hand-computed numbers, working on the Section and
// Document inherited from the base fixture. World coordinates go through the foot on the line to a
// station in metres and on to page units, and other tests follow the way back. A test usually
// fixes the line first, then adds objects or feeds terrain and page points. An object's calculated
// coordinates come from the handling mode in force when it is placed, so the mode is set before
// the object unless the later change is itself under test. Expected values assume a line that
// bends by 90 degrees at station 100.
class SectionGeometryTest : public SectionDocumentTest {
protected:
    // The line (0, 0) - (100, 0) - (100, 100) unless other points are given.
    void Line(std::initializer_list<std::pair<double, double>> APoints = {{0, 0}, {100, 0}, {100, 100}}) {
        // Clearing first lets a test call this again for a second line. The location -1 ties the
        // points to no object, and the distances are computed last because stations are read from
        // them.
        Section->ClearSchnittLine();
        for (const auto& [x, y] : APoints) Section->GetSectionPoints()->AddPoint(x, y, 0, 0, QString(), -1);
        Section->CalcSectionPointsDistance();
    }
    // Adds an object at the given place and numbers it by the collection's count after the
    // addition, so the first object gets location 1. Returns the object held by the section, which
    // the tests then change in place.
    TQClass_SectionObject* Object(double X, double Y, int AEPSG = 0) {
        TQClass_SectionObject* object = Section->GetSectionObjects()->AddObject();
        object->SetProjectID(QStringLiteral("PRJ001"));
        object->SetLocationID(qint16(Section->GetSectionObjects()->Count()));
        Section->SetObjectLocation(*object, X, Y, quint32(AEPSG), 50, 10);
        return object;
    }
    // Hands out the page's own parameters by reference, so a change made through it takes effect
    // in the section's next calculation.
    TQClass_ProjectionParams& Projection() const { return *Document->GraphicPage()->ProjectionParams(); }
    // Turns Windows line ends into plain newlines, so the expected texts hold on every platform. A
    // file that can't be opened gives a null string, which fails the comparison with a non-empty
    // text.
    QString Read(const QString& APath) const {
        QFile file(APath);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                   : QString();
    }

    // Each test gets its own fixture and so its own folder, which is deleted with its files when
    // the fixture goes.
    QTemporaryDir Folder;
};

TEST_F(SectionGeometryTest, ProjectionOntoTheLine) {
    Line();
    // The foot and the station are compared only where Projected is true. The zeros in the other
    // rows are fillers, while their segment -1 matches what the object must report.
    struct Case {
        double X, Y;
        bool Projected;
        double FootX, FootY;
        int Segment;
        double Station;
    };
    const Case cases[] = {
        {50, 10, true, 50, 0, 0, 50},         // above the first segment
        {100, 0, true, 100, 0, 0, 100},       // the bend itself: ends count, the earlier segment wins
        {90, 10, true, 90, 0, 0, 90},         // inside the bend, nearer the first segment
        {95, 5, true, 95, 0, 0, 95},          // on the bisector: equal distance, the earlier segment
        {110, 50, true, 100, 50, 1, 150},     // beside the second segment
        {100.001, -5, false, 0, 0, -1, 0},    // in the open outer angle of the bend
        {-0.001, -3, false, 0, 0, -1, 0},     // before the first point
        {100.5, 100.001, false, 0, 0, -1, 0}, // 1 mm beyond the last point
        {100, 100, true, 100, 100, 1, 200},   // the end point itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.X << ", " << c.Y << ")");
        // Every case uses a fresh object, so no foot or segment from an earlier row can satisfy
        // the checks.
        TQClass_SectionObject* object = Object(c.X, c.Y);
        // The check returns whether a foot exists and also stores type, foot and segment in the
        // object. It therefore runs before these are read. For (110, 50) it stores the foot (100,
        // 50) on segment 1, and the station is 100 + 50 = 150.
        ASSERT_EQ(Section->CheckVerticalIntersection(*object), c.Projected);
        if (!c.Projected) {
            EXPECT_EQ(object->PositionType(), TSectionPositionType::spt_none);
            EXPECT_EQ(object->LineSection(), -1);
            continue;
        }
        EXPECT_EQ(object->PositionType(), TSectionPositionType::spt_projection);
        EXPECT_NEAR(object->XIntersectCoord(), c.FootX, 1e-9);
        EXPECT_NEAR(object->YIntersectCoord(), c.FootY, 1e-9);
        EXPECT_EQ(object->LineSection(), c.Segment);
        EXPECT_NEAR(Section->GetObjectStation(*object), c.Station, 1e-9);
    }
}

// One point forms no segment, so even an object exactly on that point has no foot. The flag starts
// as true to show that the failing call really writes false.
TEST_F(SectionGeometryTest, ALineOfOnePointProjectsNothingAndHasNoWayBack) {
    Line({{0, 0}});
    TQClass_SectionObject* object = Object(0, 0);
    EXPECT_FALSE(Section->CheckVerticalIntersection(*object));
    double x = 0, y = 0, z = 0;
    EXPECT_FALSE(Section->CalcWorldVertex(0, 0, x, y, z));
    bool ok = true;
    EXPECT_EQ(Section->CalculatePaperX(0, 0, ok), 0);
    EXPECT_FALSE(ok);
}

// Stations outside 0 to 200 continue the first or the last segment in its own direction. Station
// 250 lies 150 m past the bend and gives (100, 150), although the line ends at (100, 100).
TEST_F(SectionGeometryTest, TheWayBackFromThePageExtrapolatesAtBothEnds) {
    Line();
    struct Case {
        double Station;
        double X, Y;
    };
    for (const Case& c :
         {Case{-10, -10, 0}, Case{50, 50, 0}, Case{100, 100, 0}, Case{150, 100, 50}, Case{250, 100, 150}}) {
        SCOPED_TRACE(c.Station);
        double x = 0, y = 0, z = 0;
        // The page side counts in centimetres, hence the factor 100 for the station and 4250 for
        // an elevation of 42.5 m.
        ASSERT_TRUE(Section->CalcWorldVertex(c.Station * 100, 4250, x, y, z));
        EXPECT_NEAR(x, c.X, 1e-9);
        EXPECT_NEAR(y, c.Y, 1e-9);
        EXPECT_DOUBLE_EQ(z, 42.5);
    }
    // a segment of length 0 has no direction
    Line({{0, 0}, {0, 0}});
    double x = 0, y = 0, z = 0;
    EXPECT_FALSE(Section->CalcWorldVertex(500, 0, x, y, z));
}

TEST_F(SectionGeometryTest, PaperXFollowsTheHorizontalScaleAndFailsOnAScaleThatCannotDivide) {
    Line();
    Projection().SetPaperPosX(500);
    bool ok = false;
    // 1:1000: one metre is 10 page units
    EXPECT_EQ(Section->CalculatePaperX(50, 10, ok), 1000);
    EXPECT_TRUE(ok);
    // The foot of (110, 50) has station 150, so the result is 500 + 150 * 10 = 2000.
    EXPECT_EQ(Section->CalculatePaperX(110, 50, ok), 2000);
    EXPECT_EQ(Section->CalculatePaperX(100.001, -5, ok), 0);
    EXPECT_FALSE(ok) << "no foot on the line";
    int paperX = -7;
    // The interface's variant returns the success and leaves the output untouched on failure, so
    // the -7 must survive. The class's own variant returns 0 and reports through the flag.
    EXPECT_FALSE(static_cast<IQuarvoSection*>(Section)->CalculatePaperX(100.001, -5, paperX));
    EXPECT_EQ(paperX, -7);
    // The returned 0 alone proves little: at -1000 plain arithmetic would also give 500 - 500 = 0.
    // Infinity would divide to an offset of 0 and a plausible 500, and NaN compares false with
    // everything, so each needs explicit rejection.
    for (double scale : {0.0, -1000.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(scale);
        Section->GetSectionParams()->SetHorizontalScale(scale);
        EXPECT_EQ(Section->CalculatePaperX(50, 10, ok), 0);
        EXPECT_FALSE(ok);
    }
}

// 100.0089 is 8.9 mm from the point and is found, while 100.009 sits on the limit and is not.
// Freeing the first object leaves only the second, so the next search must come back empty.
TEST_F(SectionGeometryTest, ObjectsSnapToLinePointsStrictlyWithin9Millimetres) {
    Object(100.0089, 0);
    Object(100.009, 0);
    TQClass_SectionObjects* objects = Section->GetSectionObjects();
    EXPECT_EQ(objects->FirstOnPnt(100, 0), objects->Object(0));
    objects->AtFree(0);
    EXPECT_EQ(objects->FirstOnPnt(100, 0), nullptr);
}

TEST_F(SectionGeometryTest, ALinePointOfAnObjectFollowsTheObject) {
    TQClass_SectionObject* first = Object(0, 0);
    Object(100, 5);
    // the file's points lie within 9 mm of the objects
    auto lines = CreateRoot<TQClass_GraphicObjects>();
    auto* element = dynamic_cast<TQClass_GraphicElementar*>(lines->AddClassToCollection(115));
    ASSERT_NE(element, nullptr);
    auto* points = element->GetObjectAs<TQClass_PolyPoints>(3);
    // The first and last points are 5 mm and 8 mm from their objects and become bound to them. The
    // middle one has no object near it and stays free.
    points->AddPoint(0, 0, 0.005, 0, false);
    points->AddPoint(0, 0, 50, 50, false);
    points->AddPoint(0, 0, 100, 5.008, false);
    Section->LoadSectionLine(*lines);
    TQClass_SectionPoints* line = Section->GetSectionPoints();
    ASSERT_EQ(line->Count(), 3);
    EXPECT_EQ(line->Point(0)->LocationID(), first->LocationID());
    EXPECT_TRUE(line->Point(1)->IsFreePoint());
    EXPECT_EQ(Section->SchnittBrgC(), 2);
    // the object moves; its point's stored coordinates stay, its lengths follow the object
    first->SetXCalcCoord(-50);
    first->SetYCalcCoord(50);
    // Moving an object doesn't update the lengths by itself in this test; they are recomputed
    // here. From (-50, 50) to the free point (50, 50) is 100 m, whereas the stored (0, 0.005)
    // would give about 70.7 m.
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(line->Point(1)->StartDistance, 100.0);
    EXPECT_DOUBLE_EQ(line->Point(0)->XCoord(), 0.005);
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*first), 0.0);
    // The second leg runs from (50, 50) to the object at (100, 5), not to the stored 5.008, hence
    // the differences 50 and 45.
    EXPECT_NEAR(Section->GetObjectStation(*Section->GetSectionObjects()->Object(1)), 100 + std::hypot(50, 45), 1e-9);
}

TEST_F(SectionGeometryTest, CoordinatesAreBroughtIntoTheSectionsSystem) {
    TQClass_SectionParams* params = Section->GetSectionParams();
    params->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_Meridian9);
    EXPECT_DOUBLE_EQ(params->Meridian(), 9.0);
    TQClass_SectionObject* own = Object(3500000, 5540000);
    EXPECT_DOUBLE_EQ(own->XCalcCoord(), 3500000.0) << "already in the 9-degree strip";
    // The leading 4 marks the neighbouring strip around 12 degrees, so this point is recalculated
    // into the strip around 9 degrees and its easting becomes 3715055.
    TQClass_SectionObject* other = Object(4500000, 5540000);
    EXPECT_NEAR(other->XCalcCoord(), 3715055.2694, 0.005);
    EXPECT_NEAR(other->YCalcCoord(), 5544314.5822, 0.005);
    EXPECT_DOUBLE_EQ(other->XCoord(), 4500000.0) << "the stored coordinates stay";

    params->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    EXPECT_DOUBLE_EQ(params->Meridian(), 0.0);
    params->SetEPSG(31467);
    // X carries the longitude and Y the latitude. Longitude 9 is the central meridian of EPSG
    // 31467 with easting 3500000; the remaining 75 m come from the change of datum.
    TQClass_SectionObject* geographic = Object(9, 50, 4326);
    EXPECT_NEAR(geographic->XCalcCoord(), 3500074.9206, 0.001);
    EXPECT_NEAR(geographic->YCalcCoord(), 5540407.2395, 0.001);
    TQClass_SectionObject* without = Object(9, 50, 0);
    EXPECT_DOUBLE_EQ(without->XCalcCoord(), 9.0) << "an object without EPSG code stays";
    EXPECT_DOUBLE_EQ(without->YCalcCoord(), 50.0);

    params->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_None);
    // Recalculates from the stored coordinates, so switching the handling off brings back exactly
    // 9 and 50.
    Section->CalcObjectCoordinates(*geographic);
    EXPECT_DOUBLE_EQ(geographic->XCalcCoord(), 9.0);
    // The last two arguments differ from the 50 and 10 set by the helper, yet the result is false:
    // it reports a change of place only.
    EXPECT_FALSE(Section->SetObjectLocation(*geographic, 9, 50, 4326, 1, 2)) << "the same place";
    EXPECT_TRUE(Section->SetObjectLocation(*geographic, 9, 50.5, 4326, 1, 2));
}

TEST_F(SectionGeometryTest, ADirectObjectMovesItsPointWhenTheSystemChanges) {
    TQClass_SectionObject* object = Object(4500000, 5540000);
    Object(4500100, 5540000);
    auto lines = CreateRoot<TQClass_GraphicObjects>();
    auto* points =
        dynamic_cast<TQClass_GraphicElementar*>(lines->AddClassToCollection(115))->GetObjectAs<TQClass_PolyPoints>(3);
    points->AddPoint(0, 0, 4500000, 5540000, false);
    points->AddPoint(0, 0, 4500100, 5540000, false);
    // The line is loaded while objects and points still share the same coordinates. That binds
    // each point to its object, and the later transformation can then carry the point along.
    Section->LoadSectionLine(*lines);
    Section->GetSectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_Meridian9);
    Section->TransformCoordinates();
    const TQClass_SectionPoint* point = Section->GetSectionPoints()->Point(0);
    // Here the point's stored coordinates themselves are replaced by the object's calculated ones,
    // unlike a mere recalculation of distances, which leaves them as they were.
    EXPECT_DOUBLE_EQ(point->XCoord(), object->XCalcCoord());
    EXPECT_DOUBLE_EQ(point->YCoord(), object->YCalcCoord());
    EXPECT_NEAR(point->XCoord(), 3715055.2694, 0.005);
}

TEST_F(SectionGeometryTest, TheLineFilesWriteTheStoredPointsAndTheStations) {
    Line({{0, 0}, {30, 40}, {30.123456, 100}});
    const QString lin = Folder.filePath(QStringLiteral("line.lin"));
    Section->GetSectionPoints()->SaveAsUngenerateLin(lin);
    // Coordinates are written with five decimals, so 30.123456 becomes 30.12346.
    EXPECT_EQ(Read(lin), QStringLiteral("1\n0.00000 0.00000\n30.00000 40.00000\n30.12346 100.00000\nEND\nEND\n"));
    const QString tin = Folder.filePath(QStringLiteral("line.tin"));
    Section->SaveSectionLineAsUngenerateTin(tin);
    // The third column is the station in centimetres: 50 m gives 5000. The second leg is about
    // 60.000127 m long, yet 11000.00000 is expected, so the station is written as whole
    // centimetres.
    EXPECT_EQ(Read(tin), QStringLiteral("1 0.00000 0.00000 0.00000\n2 30.00000 40.00000 5000.00000\n"
                                        "3 30.12346 100.00000 11000.00000\nEND\n"));
    Line({});
    const QString none = Folder.filePath(QStringLiteral("none.tin"));
    Section->SaveSectionLineAsUngenerateTin(none);
    EXPECT_FALSE(QFile::exists(none)) << "a line without points writes nothing";
}

TEST_F(SectionGeometryTest, TerrainPointsAreCutWithTheLine) {
    Line();
    TQClass_SectionParams* params = Section->GetSectionParams();
    params->GetScaleParams()->SetScale(100);
    // The highest top, 52.5 m, becomes world position 5250 in centimetres. At 1:1000 a page unit
    // covers 10 cm across, and at 1:100 it covers 1 cm in height.
    params->PrepareProjectionParams(Projection(), 52.5);
    EXPECT_DOUBLE_EQ(Projection().WorldPosY(), 5250.0);
    EXPECT_DOUBLE_EQ(Projection().ScaleX(), 10.0);
    EXPECT_DOUBLE_EQ(Projection().ScaleY(), 1.0);
    EXPECT_FALSE(Projection().YDirectionDown());
    auto world = CreateRoot<TQClass_WorldPoints3D>();
    world->AddPoint(10, 3, 52.5);   // at the highest top: on PaperPosY
    world->AddPoint(-5, -1, 50);    // before the line
    world->AddPoint(100, 50, 51.5); // 1 m lower at 1:100: 100 units lower
    world->AddPoint(101, 120, 40);  // beyond the end
    auto points = CreateRoot<TQClass_PolyPoints>();
    ASSERT_TRUE(Section->LoadTin(Projection(), *world, *points));
    ASSERT_EQ(points->Count(), 2);
    EXPECT_EQ(points->PointAt(0)->Point(), (TPoint{500 + 100, 500}));
    // Station 150 gives 1500 units to the right. The point lies 100 cm below the top at 1 cm per
    // unit, and paper Y grows downwards, so 100 is added.
    EXPECT_EQ(points->PointAt(1)->Point(), (TPoint{500 + 1500, 500 + 100}));

    // nothing on the line, or a vertical scale that cannot divide
    auto beyond = CreateRoot<TQClass_WorldPoints3D>();
    beyond->AddPoint(200, 200, 0);
    auto empty = CreateRoot<TQClass_PolyPoints>();
    // (200, 200) lies past the ends of both segments, so no point remains and the call reports
    // failure.
    EXPECT_FALSE(Section->LoadTin(Projection(), *beyond, *empty));
    Projection().SetScaleY(0);
    EXPECT_FALSE(Section->LoadTin(Projection(), *world, *empty));
    // Checked after both failures, so neither may leave points in the target.
    EXPECT_EQ(empty->Count(), 0);
}

TEST_F(SectionGeometryTest, TheDocumentsLayerImportDrawsThroughTheSection) {
    Line();
    Section->GetSectionParams()->PrepareProjectionParams(Projection(), 10);
    // Each row holds X, Y and elevation. The first layer's points have their feet at stations 10
    // and 60; those of the second have none, and the count covers only layers that were built.
    const int built = Document->SECTION_LoadLayers(
        QStringLiteral("[LAYER_1]\n10 0 10\n60 0 9\n[LAYER_2]\n500 500 0\n600 600 0\n"), nullptr);
    EXPECT_EQ(built, 1) << "the second layer lies off the line";
}

TEST_F(SectionGeometryTest, PageLinesBecome3DObjectsInWorldCoordinates) {
    Line();
    auto elements = CreateRoot<TQClass_GraphicObjects>();
    auto* line = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(115));
    ASSERT_NE(line, nullptr);
    // page-world centimetres: station and elevation
    line->GetObjectAs<TQClass_PolyPoints>(3)->AddPoint(0, 0, 5000, 4000, false);
    line->GetObjectAs<TQClass_PolyPoints>(3)->AddPoint(0, 0, 15000, 3000, false);
    // the open line's record was filled while it was a polygon
    TQClass_GraphicElementAttributes* attributes = line->GetAttributes();
    ASSERT_NE(attributes, nullptr);
    attributes->AttributeType = 1;
    attributes->AttributeRecord()->SetValue(0, QStringLiteral("A1"));
    auto* single = dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(115));
    single->GetObjectAs<TQClass_PolyPoints>(3)->AddPoint(0, 0, 5000, 4000, false);
    auto objects = CreateRoot<TQClass_World3DObjects>();
    // Each page point is turned back into a world point: 15000 is station 150, which is (100, 50),
    // and 3000 is elevation 30 m. Attributes filled under type 1 are not passed on, and the call
    // switches the element's type to 2.
    Section->Create3DObjects(*elements, *objects);
    ASSERT_EQ(objects->Count(), 1) << "a polyline of one point is skipped";
    EXPECT_EQ(objects->LineObjectCount, 1);
    EXPECT_EQ(objects->AttrLineObjectCount, 0) << "the polygon's values do not belong to the line";
    EXPECT_TRUE(objects->Object(0)->GetAttributeRecord()->IsEmpty());
    EXPECT_EQ(attributes->AttributeType, 2);
    EXPECT_EQ(objects->PolyLineObjectCount, 0);
    const TQClass_World3DObject* object = objects->Object(0);
    EXPECT_EQ(object->ObjectType(), TQL_OType::QLOT_DrawLine);
    // The 3D object refers to the very element it was made from, not to a copy.
    EXPECT_EQ(object->GraphicDrawElement, line);
    ASSERT_EQ(object->GetWorldPoints3D()->PointCount(), 2);
    const TQClass_WorldPoint3D* end = object->GetWorldPoints3D()->Point(1);
    EXPECT_NEAR(end->X(), 100, 1e-9);
    EXPECT_NEAR(end->Y(), 50, 1e-9);
    EXPECT_NEAR(end->Z(), 30, 1e-9);
}

TEST_F(SectionGeometryTest, ObjectExtentAndSceneBookkeeping) {
    double minR = 0, minH = 0, maxR = 0, maxH = 0;
    // Without objects the outputs are still overwritten, with the minimum at 1e27 and the maximum
    // at -1e27, so callers must look at the result before using the extent.
    EXPECT_FALSE(Section->GetSectionObjects()->CalcMinMax(minR, minH, maxR, maxH));
    EXPECT_EQ(minR, 1e27);
    EXPECT_EQ(maxH, -1e27);
    Object(10, 0);
    Object(10, 30);
    ASSERT_TRUE(Section->GetSectionObjects()->CalcMinMax(minR, minH, maxR, maxH));
    // Both objects have X 10, which would give a width of 0. The range is opened by 50 to each
    // side, while the height range of 30 stays as it is.
    EXPECT_EQ(std::make_pair(minR, maxR), std::make_pair(-40.0, 60.0)) << "one X widened to 100";
    EXPECT_EQ(std::make_pair(minH, maxH), std::make_pair(0.0, 30.0));

    TQClass_SectionObjectScenePositions* positions = Section->GetSectionObjects()->Object(0)->GetScenePositions();
    qint32 x = 9, y = 9;
    // Asking for a scene without an entry sets both outputs to 0 instead of leaving the 9s.
    positions->GetPosition(4, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));
    // PositionNeed creates the missing entry and returns the same one on later calls, so the X set
    // here can be read back.
    positions->PositionNeed(4)->SetX(25);
    EXPECT_EQ(positions->PositionNeed(4), positions->FindPosition(4)) << "one entry per scene";
    positions->GetPosition(4, x, y);
    EXPECT_EQ(x, 25);
}

} // namespace
} // namespace quarvo::test
