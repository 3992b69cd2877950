// The polyline element and the line element: closing by the fill, knot editing, extents, Shift constraints,
// snapping, smoothing limits, hit tests, corner drags and the attribute record that is only stored when it holds
// values.
#include "ElementFixture.h"

#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/ClassStreamDump.h"
#include "tables/TQClass_Record.h"

#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Both helpers return elements made by the base fixture's Add; a parent is passed where the
// element has to lie in a group or a layout.
class PolyLineTest : public ElementTest {
protected:
    // The extent is set after the last knot, so tests can rely on ExtR and the element rectangle
    // at once. Knots added later need another call.
    TQClass_DrawPolyLine* Poly(std::initializer_list<TPoint> AKnots, TQ_Quarvo* AParent = nullptr) {
        auto* poly = Add<TQClass_DrawPolyLine>(AParent);
        for (const TPoint& p : AKnots) poly->PolyPoints()->AddSimplePoint(p, false);
        poly->SetExtention();
        return poly;
    }

    // The rectangle is used as a start point and a vector, not as two corners: {10, 50, 60, 0}
    // runs from 10,50 to 70,50. Components of the vector may be negative.
    TQClass_DrawLine* Line(const TRect& AStartAndVector, TQ_Quarvo* AParent = nullptr) {
        auto* line = Add<TQClass_DrawLine>(AParent);
        line->SetElementRectangle(AStartAndVector);
        return line;
    }
};

TEST_F(PolyLineTest, ClassesAreRegisteredWithTheirKindsAndNames) {
    struct Case {
        quint16 Number;
        TQ_QuarvoClass Class;
        int Kind;   // -1 for a class that is no element
        QString UserName;
        int Image;
    };
    const Case cases[] = {
        {115, TQClass_DrawPolyLine::Class(), 26, QStringLiteral("Polygon"), 13},
        {112, TQClass_DrawLine::Class(), 25, QStringLiteral("Line"), 12},
        {161, TQClass_DrawCircle::Class(), 23, QStringLiteral("Circle"), 16},
        {146, TQClass_DrawEllipse::Class(), 22, QStringLiteral("Ellipse"), 18},
        {190, TQClass_OutLine::Class(), -1, QStringLiteral("Properties"), 33},
        {510, TQClass_GraphicElementAttributes::Class(), -1, QStringLiteral("Attribute"), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(c.Number), c.Class) << c.Number;
        std::unique_ptr<TQ_Quarvo> object = CreateRoot(c.Class);
        EXPECT_EQ(object->GetUserClassName(), c.UserName) << c.Number;
        // An image of -1 in the table means that no image is checked for the class.
        if (c.Image != -1) {
            EXPECT_EQ(object->GetImageIndex(), c.Image) << c.Number;
        }
        // The outline and the attribute class are no elements, so the cast gives null and their
        // kind of -1 is not compared with anything.
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(object.get())) {
            EXPECT_EQ(int(element->GetBasic()->GetIdent()), c.Kind) << c.Number;
            // A name given to the element takes the place of the class name in the user interface.
            element->GetBasic()->SetElementName(QStringLiteral("Named"));
            EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Named")) << c.Number;
            TTG_ClipboardInfo info;
            // One option is put in beforehand, so the empty set afterwards shows that the element
            // takes options away and does not merely add none.
            info.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
            element->GetClipboardInfo(c.Class, info);
            EXPECT_TRUE(info.ClipboardInfo.IsEmpty()) << c.Number;
        }
        for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_FALSE(pair.MissingNames.contains(c.Class->Name)) << c.Number;
    }
    auto poly = CreateRoot<TQClass_DrawPolyLine>();
    poly->PolyPoints()->AddSimplePoint(1, 1, false);
    EXPECT_EQ(poly->GetObjName(), QStringLiteral("Polygon (1)"));
    EXPECT_EQ(poly->TreeViewUI_DefaultClass(), poly->GetSignOutLine()->Sign()->SignDefs());
    auto line = CreateRoot<TQClass_DrawLine>();
    EXPECT_EQ(line->TreeViewUI_DefaultClass(), line->GetOutLine());
    EXPECT_EQ(line->GetAttributes()->AttributeType, 2);
    EXPECT_EQ(line->GetHelpClassID(nullptr), 1940);
    EXPECT_EQ(line->GetOutLine()->GetHelpClassID(nullptr), 1952);
}

// A fill is either a sign number or a background colour alone. Two knots stay open even with a
// fill, and three stay open without one.
TEST_F(PolyLineTest, ClosesOnlyWithMoreThanTwoKnotsAndAFill) {
    enum Fill { None, SignNumber, Background };
    struct Case {
        int Knots;
        Fill With;
        bool Closed;
    };
    const Case cases[] = {{1, SignNumber, false}, {2, SignNumber, false}, {2, Background, false},
                          {3, None, false},       {3, SignNumber, true},  {3, Background, true}};
    for (const Case& c : cases) {
        auto poly = CreateRoot<TQClass_DrawPolyLine>();
        // The knots follow a parabola, 0,0 then 10,5 then 20,20, so three of them span an area and
        // do not lie on one line.
        for (int i = 0; i < c.Knots; ++i) poly->PolyPoints()->AddSimplePoint(10 * i, 5 * i * i, false);
        TQClass_GraphicSign* sign = poly->GetSignOutLine()->Sign();
        if (c.With == SignNumber) sign->SignDefs()->MainSign(1)->SetIndex(3);
        if (c.With == Background) sign->Colors()->SetBackColor(0x00FFFF);
        EXPECT_EQ(poly->IsClosed(), c.Closed) << c.Knots << " " << c.With;
        // The kind of attribute follows the closed state: 1 for a closed polyline and 2 for an
        // open one. It therefore changes with the fill, too.
        EXPECT_EQ(poly->ATTRIBUTES_GetType(), c.Closed ? 1 : 2) << c.Knots << " " << c.With;
    }
}

TEST_F(PolyLineTest, AnEmptyAttributeRecordIsNotStoredAndComesBackEmpty) {
    auto poly = CreateRoot<TQClass_DrawPolyLine>();
    for (const TPoint p : {TPoint{10, 10}, TPoint{50, 10}, TPoint{30, 40}}) poly->PolyPoints()->AddSimplePoint(p, false);
    // Values with many digits and one without an exact binary form, so that a loss of precision in
    // the stream would show in the byte comparison below.
    poly->PolyPoints()->PointAt(1)->SetRX(1234.5678901234);
    poly->PolyPoints()->PointAt(1)->SetRY(-0.1);
    poly->SetExtention();
    auto line = CreateRoot<TQClass_DrawLine>();
    QTemporaryDir dir;
    for (TQClass_GraphicElementar* element : {static_cast<TQClass_GraphicElementar*>(poly.get()),
                                              static_cast<TQClass_GraphicElementar*>(line.get())}) {
        // The identification number of the attribute node differs between the elements: 4 under
        // the polyline, 3 under the line. Its class number, 510, is the one from the registration
        // test.
        const int child = element == poly.get() ? 4 : 3;
        const QString path = dir.filePath(element->GetObjName() + QStringLiteral(".qcl"));
        element->SaveQuarvoClassToFile(path);
        // the element keeps its attribute object, the file has none
        ASSERT_NE(element->GetAttributes(), nullptr);
        QString error;
        const QStringList lines = ClassStreamDump(path, error);
        ASSERT_TRUE(error.isEmpty()) << error;
        const QString attributeNode = QStringLiteral("node ident=%1 class=510").arg(child);
        EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.trimmed().startsWith(attributeNode); }))
            << lines.join('\n').toStdString();

        std::unique_ptr<TQ_Quarvo> loaded = CreateRoot(element->ClassType());
        loaded->LoadQuarvoClassFromFile(path, false);
        auto* again = dynamic_cast<TQClass_GraphicElementar*>(loaded.get());
        // The file holds no attribute node, yet the loaded element has an attribute object, so
        // callers need not test for null.
        ASSERT_NE(again->GetAttributes(), nullptr);
        EXPECT_TRUE(again->GetAttributes()->IsEmpty());
        TQuarvoStream first, second;
        element->SaveQuarvoClassToStream(first);
        again->SaveQuarvoClassToStream(second);
        // Both elements are stored again and compared byte by byte, which covers the fields that
        // the test does not name.
        EXPECT_EQ(second.Bytes(), first.Bytes()) << element->GetObjName().toStdString();

        // with a value the record is stored
        element->GetAttributes()->AttributeRecord()->SetValue(0, QStringLiteral("A1"));
        element->SaveQuarvoClassToFile(path);
        const QStringList filled = ClassStreamDump(path, error);
        EXPECT_TRUE(std::any_of(filled.begin(), filled.end(),
                                [&](const QString& l) { return l.trimmed().startsWith(attributeNode); }));
    }
    // a polyline whose fill changed its kind clears the record when it is stored
    EXPECT_EQ(poly->GetAttributes()->AttributeType, 2);
    poly->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    TQuarvoStream stream;
    // Saving changes the element itself: the fill has made it closed, its attribute kind goes from
    // 2 to 1, and the value "A1" entered for the old kind is dropped.
    poly->SaveQuarvoClassToStream(stream);
    EXPECT_TRUE(poly->GetAttributes()->IsEmpty());
    EXPECT_EQ(poly->GetAttributes()->AttributeType, 1);
}

TEST_F(PolyLineTest, KnotEditingRefusesWhatItCannotDo) {
    auto* poly = Poly({{10, 10}, {50, 10}, {30, 40}});
    TRect update;
    EXPECT_FALSE(poly->DeleteActKnoten(update));    // no knot selected

    // The mouse position is passed by reference. A hit moves it from 51,11 onto the knot at 50,10,
    // and that exact point serves for the drag that follows.
    TPoint mouse{51, 11};
    ASSERT_TRUE(poly->FoundSelKnoten(mouse, &World));
    // ActSelPunkt counts from 1, so 2 means PointAt(1); 0 means that no knot is selected.
    EXPECT_EQ(poly->ActSelPunkt, 2);
    EXPECT_EQ(mouse, (TPoint{50, 10}));
    poly->MoveKnoten(10, 20);
    EXPECT_EQ(poly->PolyPoints()->PointAt(1)->Point(), (TPoint{60, 30}));
    // MoveKnoten also renews the extent: the right edge goes from 50 to 60 with the knot.
    EXPECT_EQ(poly->ExtR, (TRect{10, 10, 60, 40}));

    ASSERT_TRUE(poly->DeleteActKnoten(update));
    // The update rectangle is the extent from before the deletion, including the removed knot at x
    // = 60, because that area has to be painted again.
    EXPECT_EQ(update, (TRect{10, 10, 60, 40}));
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);
    EXPECT_EQ(poly->ActSelPunkt, 2);    // the new last knot
    // Two knots are the least a polyline keeps; a further deletion is refused and changes nothing.
    EXPECT_FALSE(poly->DeleteActKnoten(update));
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);

    // a knot is inserted on the nearest segment and selected
    ASSERT_TRUE(poly->InsertKnoten({20, 30}, update));
    EXPECT_EQ(poly->PolyPoints()->Count(), 3);
    // The new knot takes the given point itself. The segment from 10,10 to 30,40 passes x = 20 at
    // y = 25, but the knot stays at y = 30.
    EXPECT_EQ(poly->PolyPoints()->PointAt(poly->ActSelPunkt - 1)->Point(), (TPoint{20, 30}));

    // inside a group a knot stays in the group's rectangle, and no knot goes in outside it
    auto* group = Add<TTestGroup>();
    group->Extent = {0, 0, 70, 70};
    auto* grouped = Poly({{10, 10}, {50, 10}, {30, 40}}, group);
    // x = 80 lies outside the group, whose right edge is at 70.
    EXPECT_FALSE(grouped->InsertKnoten({80, 20}, update));
    grouped->ActSelPunkt = 2;
    int byX = 30;
    int byY = -15;
    // The selected knot is at 50,10. By 30 it would reach x = 80, so it may go 20 to the edge at
    // 70; by -15 it would reach y = -5, so it may go -10 to the edge at 0.
    grouped->KorrPolyEdit(byX, byY);
    EXPECT_EQ(byX, 20);
    EXPECT_EQ(byY, -10);
}

TEST_F(PolyLineTest, StraightLinesKeepTheSmallestSize) {
    // two pixels are six page units in this world system
    TWO_System world(0, 300, 300, 0, 0, 100, 100, 0, false, FitType::UnFit);
    // 300 units on 100 pixels are 3 units a pixel, so two pixels make 6. The sizes below rest on
    // this value, hence the assertion.
    ASSERT_EQ(LineHalfWide, 6);
    auto* poly = Poly({{10, 40}, {30, 40}, {90, 40}});
    const TQClass_GraphicBasic* basic = poly->GetBasic();
    // The knots have no height at all, so it is raised to the smallest size of 6. The extent
    // reaches 6 to either side of y = 40, from 34 to 46, while the width stays 90 - 10 = 80.
    EXPECT_EQ(basic->YWide(), 6);
    EXPECT_EQ(basic->XWide(), 80);
    EXPECT_EQ(poly->ExtR, (TRect{10, 34, 90, 46}));
}

TEST_F(PolyLineTest, CornerMovesScaleTheKnotsAndAnEmptyPolylineStays) {
    auto* empty = Add<TQClass_DrawPolyLine>();
    empty->GetBasic()->SetElementRectangle({5, 6, 7, 8});
    // Without knots there is nothing to scale, and the rectangle set by hand has to survive the
    // corner move.
    empty->CornerMove(nullptr, 4, false, 10, 10, 2);
    EXPECT_EQ(empty->GetBasic()->ElementRectangle(), (TRect{5, 6, 7, 8}));

    // width 40: the right-bottom corner by +10 scales by 50/40 from the left; 15 * 1.25 = 18.75, 25 * 1.25 = 31.25
    auto* poly = Poly({{0, 0}, {15, 25}, {40, 40}});
    poly->CornerMove(nullptr, 4, false, 10, 10, 2);
    EXPECT_EQ(poly->PolyPoints()->PointAt(1)->Point(), (TPoint{19, 31}));
    EXPECT_EQ(poly->PolyPoints()->PointAt(2)->Point(), (TPoint{50, 50}));
    // the left-top corner by +10 scales by 30/40 towards the right: 50 - 40 * 0.75 = 20; a half goes to even
    auto* halves = Poly({{0, 0}, {2, 2}, {40, 40}});
    halves->CornerMove(nullptr, 1, false, 10, 10, 2);
    EXPECT_EQ(halves->PolyPoints()->PointAt(0)->Point(), (TPoint{10, 10}));
    EXPECT_EQ(halves->PolyPoints()->PointAt(1)->Point(), (TPoint{12, 12}));    // 40 - 38 * 0.75 = 11.5

    // scaling with a group of no width leaves the knots alone
    auto* group = Add<TTestGroup>();
    group->Extent = {10, 0, 10, 50};
    auto* grouped = Poly({{10, 10}, {10, 20}, {10, 30}}, group);
    grouped->ScaleToNewGroupSize({0, 0, 100, 100});
    EXPECT_EQ(grouped->PolyPoints()->PointAt(2)->Point(), (TPoint{10, 30}));
}

TEST_F(PolyLineTest, ShiftLimitsDigitisingToEightDirections) {
    auto* poly = Poly({{0, 0}, {10, 10}});
    // The pairs are the drag before and after. 30,9 is 3.3 to 1 and becomes horizontal, but 30,10
    // is 3 to 1 and becomes diagonal. A diagonal takes the larger amount for both directions and
    // keeps the signs: -12,7 becomes -12,12.
    const std::pair<TPoint, TPoint> cases[] = {
        {{30, 9}, {30, 0}}, {{30, 10}, {30, 30}}, {{-5, 20}, {0, 20}}, {{-12, 7}, {-12, 12}}};
    for (const auto& [by, expected] : cases) {
        int x = by.X;
        int y = by.Y;
        poly->ShiftKorr(4, true, x, y);
        EXPECT_EQ((TPoint{x, y}), expected) << by.X << "," << by.Y;
    }
    int x = 30;
    int y = 9;
    // Corner 0 leaves the drag as it is, even with Shift held.
    poly->ShiftKorr(0, true, x, y);
    EXPECT_EQ((TPoint{x, y}), (TPoint{30, 9}));
}

TEST_F(PolyLineTest, SnapsToTheNearestKnotAndTheLaterOneOnATie) {
    auto* poly = Poly({{100, 100}, {120, 100}, {300, 300}});
    TPoint snapped;
    // 110 is 10 units from the knots at 100 and 120 alike, and the later one wins. At 104 the
    // distances are 4 and 16, so the nearer one wins whatever its place in the list.
    ASSERT_TRUE(poly->SnapPoint(nullptr, {110, 100}, snapped));
    EXPECT_EQ(snapped, (TPoint{120, 100}));
    ASSERT_TRUE(poly->SnapPoint(nullptr, {104, 100}, snapped));
    EXPECT_EQ(snapped, (TPoint{100, 100}));
    // This point is too far from all three knots. The result is false, so snapped is not to be
    // used.
    EXPECT_FALSE(poly->SnapPoint(nullptr, {200, 200}, snapped));
}

TEST_F(PolyLineTest, SmoothingDrawsWithABoundedQuality) {
    const auto smoothed = [&](qint32 AQuality, TQuarvoPolyCurveType AKind) {
        auto* poly = Poly({{10, 10}, {60, 20}, {80, 70}, {20, 60}});
        poly->PolyCurve()->SetPolyCurveType(AKind);
        poly->PolyCurve()->SetSplineQuality(AQuality);
        // The extent is set after the curve settings, since a smoothed line can reach beyond its
        // knots.
        poly->SetExtention();
        return poly;
    };
    auto* huge = smoothed(2147483647, TQuarvoPolyCurveType::tqpdt_spline);
    EXPECT_EQ(huge->CurrentCurveQuality(), 2147483647);
    // The stored quality stays as set; only the value used for drawing is held between 1 and 100.
    // A file with an extreme value therefore keeps it without making the drawing endless.
    EXPECT_EQ(huge->DrawQuality(), 100);
    auto* hundred = smoothed(100, TQuarvoPolyCurveType::tqpdt_spline);
    // The drawing and the extent have to match those of quality 100, which shows that both use the
    // bounded value and not only DrawQuality itself.
    const QStringList drawn = Record([&](TQuarvoDC& dc) { huge->DrawToDevice(&dc, nullptr, &World, Options); });
    EXPECT_EQ(drawn, Record([&](TQuarvoDC& dc) { hundred->DrawToDevice(&dc, nullptr, &World, Options); }));
    EXPECT_EQ(huge->ExtR, hundred->ExtR);
    EXPECT_EQ(smoothed(0, TQuarvoPolyCurveType::tqpdt_bezier)->DrawQuality(), 1);
    // 2^31 read as a 32-bit value
    EXPECT_EQ(smoothed(qint32(0x80000000u), TQuarvoPolyCurveType::tqpdt_spline)->DrawQuality(), 1);
    // A linear curve has no quality, so the stored 10 is not reported.
    EXPECT_EQ(smoothed(10, TQuarvoPolyCurveType::tqpdt_linear)->CurrentCurveQuality(), 0);

    // a long knot list lowers the quality so that the smoothed list stays bounded
    auto* longLine = smoothed(100, TQuarvoPolyCurveType::tqpdt_spline);
    // With the four knots from the helper this makes 8192. At quality 100 that would be 8195 * 100
    // = 819500 by the measure used in the check below.
    for (int i = 0; i < 8188; ++i) longLine->PolyPoints()->AddSimplePoint(i, (i * 7) % 50, false);
    EXPECT_LE(longLine->DrawQuality() * (longLine->PolyPoints()->Count() + 3), TQClass_DrawPolyLine::MaxSmoothedPoints);

    // freezing a smoothed curve replaces the knots by its points; a linear setting leaves them
    auto* frozen = smoothed(10, TQuarvoPolyCurveType::tqpdt_linear);
    // CheckSplinePoints takes its settings from this separate object and not from the polyline's
    // own curve, which is linear at both calls.
    auto curve = CreateRoot<TQClass_PolyCurve>();
    frozen->CheckSplinePoints(*curve);
    EXPECT_EQ(frozen->PolyPoints()->Count(), 4);
    curve->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_bezier);
    // The expected points come from the element's own smoothing: its curve is switched to Bezier
    // for one call and then back to linear, so that the freezing below starts from the same state
    // as before.
    const std::vector<TPoint> expected = [&] {
        frozen->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_bezier);
        const std::vector<TPoint> points = frozen->OutputPoints(false);
        frozen->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_linear);
        return points;
    }();
    frozen->CheckSplinePoints(*curve);
    EXPECT_GT(frozen->PolyPoints()->Count(), 4);
    EXPECT_EQ(frozen->PolyPoints()->WorldPoints(), expected);
}

TEST_F(PolyLineTest, ABreakOnTheFirstKnotOfAClosedSplineSmoothsItAsAnOpenLineBackToTheStart) {
    auto* poly = Poly({{10, 10}, {60, 20}, {80, 70}, {20, 60}});
    // The break mark sits on the knot where the closed curve starts and ends.
    poly->PolyPoints()->PointAt(0)->SetUnstetig(true);
    poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline);
    // The fill closes the polyline; without it the curve would end at the last knot.
    poly->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->SetIndex(1);
    ASSERT_TRUE(poly->IsClosed());
    // The comparison line has the same four knots and the first one again at the end, five in all,
    // with the break mark in the same place.
    auto open = CreateRoot<TQClass_PolyPoints>();
    for (const TPoint p : {TPoint{10, 10}, TPoint{60, 20}, TPoint{80, 70}, TPoint{20, 60}, TPoint{10, 10}})
        open->AddSimplePoint(p, false);
    open->PointAt(0)->SetUnstetig(true);
    auto expected = CreateRoot<TQClass_PolyPoints>();
    // The 10 has to agree with the quality of a polyline that has had none set, as is the case for
    // poly; a different default would break the comparison.
    ASSERT_TRUE(open->Spline_NeedPoly(false, 10, *expected, TQuarvoPolyCurveType::tqpdt_spline));
    EXPECT_EQ(poly->OutputPoints(true), expected->WorldPoints());
    EXPECT_EQ(poly->OutputPoints(true).back(), (TPoint{10, 10}));
}

TEST_F(PolyLineTest, KnotMarkersShowTheSelectionAndTheSmoothedPoints) {
    auto* poly = Poly({{20, 20}, {60, 20}, {60, 60}});
    // The second of the three knots is selected, so the middle marker is the one that must show
    // the selection.
    poly->ActSelPunkt = 2;
    Options.PolyKnoten = true;
    const QStringList lines =
        Starting(Record([&](TQuarvoDC& dc) { poly->DrawSelKnoten(&dc, &World, Options); }), QStringLiteral("rect"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QLatin1String("#0000ff"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("#000000"))) << lines[1].toStdString();
    Options.PolyKnoten = false;
    poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_bezier);
    // The smoothed points come first in grey and the knots after them, so the last marker is still
    // that of the last knot, in red. There are more than three markers, since those of the points
    // are added to those of the knots.
    const QStringList smoothed =
        Starting(Record([&](TQuarvoDC& dc) { poly->DrawSelKnoten(&dc, &World, Options); }), QStringLiteral("rect"));
    EXPECT_TRUE(smoothed[0].contains(QLatin1String("#c0c0c0"))) << smoothed[0].toStdString();
    EXPECT_GT(smoothed.size(), 3);
    EXPECT_TRUE(smoothed.back().contains(QLatin1String("#ff0000"))) << smoothed.back().toStdString();
}

// ---- the line ----

TEST_F(PolyLineTest, LinesAreNormalisedToRunDownwardsOrRightwards) {
    // A line is stored from its upper end, or from its left end if it is horizontal. Turning it
    // round moves the start to the old end and negates the vector: 20,90 with 60,-70 ends at
    // 80,20, so it is stored as 80,20 with -60,70.
    struct Case {
        TRect Given;      // start and vector
        TRect Stored;     // XPos, YPos, XWide, YWide
    };
    const Case cases[] = {
        {{80, 90, -60, -70}, {20, 20, 60, 70}},    // bottom-right to top-left
        {{80, 50, -60, 0}, {20, 50, 60, 0}},       // right to left
        {{80, 20, -60, 30}, {80, 20, -60, 30}},    // down to the left stays
        {{20, 90, 60, -70}, {80, 20, -60, 70}},    // up to the right
    };
    for (const Case& c : cases) {
        auto* line = Line(c.Given);
        EXPECT_EQ(line->GetBasic()->ElementRectangle(), c.Stored) << c.Given.Left << "," << c.Given.Top;
    }
    // horizontal and vertical lines have an extent across them
    EXPECT_EQ(Line({10, 50, 60, 0})->ExtR, (TRect{10, 48, 70, 52}));
    EXPECT_EQ(Line({30, 10, 0, 60})->ExtR, (TRect{28, 10, 32, 70}));
    EXPECT_EQ(Line({80, 20, -60, 30})->ExtR, (TRect{20, 20, 80, 50}));
}

TEST_F(PolyLineTest, LinesAreHitAlongTheSegmentOnly) {
    auto* line = Line({0, 0, 100, 100});
    struct Case {
        TPoint Mouse;
        bool Hit;
    };
    // The distance is measured at right angles to the line: 50,52 is 1.4 away and hits, 50,60 is
    // 7.1 away and misses. Past the ends the tolerance does not count: -1,-1 is only 1.4 from the
    // start and still misses, while the end point itself hits.
    const Case cases[] = {{{50, 52}, true}, {{50, 60}, false}, {{104, 104}, false}, {{-1, -1}, false},
                          {{100, 100}, true}, {{5, 15}, false}};
    for (const Case& c : cases) EXPECT_EQ(line->CheckSelectableOnPoint(c.Mouse, 5), c.Hit) << c.Mouse.X << "," << c.Mouse.Y;
    auto* flat = Line({10, 50, 60, 0});
    EXPECT_TRUE(flat->CheckSelectableOnPoint({40, 53}, 5));
    EXPECT_FALSE(flat->CheckSelectableOnPoint({75, 50}, 5));
}

TEST_F(PolyLineTest, ShiftDragsGiveHorizontalVerticalAndDiagonalLines) {
    struct Case {
        TPoint End;
        TRect Expected;
    };
    // The first two ends are 5 to 1 from the start and become horizontal or vertical. 100,60 is
    // nearer to the diagonal and is stretched to 100,100.
    const Case cases[] = {
        {{100, 20}, {0, 0, 100, 0}}, {{20, 100}, {0, 0, 0, 100}}, {{100, 60}, {0, 0, 100, 100}}};
    for (const Case& c : cases) {
        auto* line = Line({0, 0, 50, 50});
        int byX = c.End.X - 50;
        int byY = c.End.Y - 50;
        // The two calls belong together: CheckByXByY corrects the amounts by reference and
        // CornerMove applies them. For the end 100,20 the drag of 50,-30 becomes 50,-50, which
        // brings y to 0.
        line->CheckByXByY(4, false, true, 2, byX, byY);
        line->CornerMove(nullptr, 4, false, byX, byY, 2);
        EXPECT_EQ(line->GetBasic()->ElementRectangle(), c.Expected) << c.End.X << "," << c.End.Y;
    }
    // the start dragged with Shift keeps the end
    auto* line = Line({0, 0, 50, 50});
    int byX = 10;
    int byY = 45;
    // The start would go to 10,45, which is 40 by 5 from the end at 50,50. That is close to
    // horizontal, so the start is put at y = 50 and the end stays.
    line->CheckByXByY(1, false, true, 2, byX, byY);
    line->CornerMove(nullptr, 1, false, byX, byY, 2);
    EXPECT_EQ(line->EndPoint(), (TPoint{50, 50}));
    EXPECT_EQ(line->GetBasic()->YWide(), 0);
}

TEST_F(PolyLineTest, ALineNeverCollapsesAndIgnoresAGroupOfNoSize) {
    auto* line = Line({10, 10, 40, 30});
    int byX = -40;
    int byY = -30;
    // The drag would put the end on the start. It is cut by the smallest size of 2, so 38 instead
    // of 40 leaves a width of 2.
    line->CheckByXByY(4, false, false, 2, byX, byY);
    EXPECT_EQ(byX, -38);
    byX = 40;
    byY = 30;
    line->CheckByXByY(1, false, false, 2, byX, byY);
    // For the start the drag is lengthened instead: it passes the end by 2, from 50 to 52, so the
    // line is again 2 wide.
    EXPECT_EQ(byX, 42);

    // inside a group the dragged end and a move stay in the group's rectangle
    auto* box = Add<TTestGroup>();
    box->Extent = {0, 0, 100, 100};
    auto* boxed = Line({10, 10, 40, 30}, box);
    byX = 100;
    byY = 100;
    boxed->CheckByXByY(4, false, false, 2, byX, byY);
    // The end is at 50,40 in a group that reaches to 100,100, which leaves 50 and 60.
    EXPECT_EQ((TPoint{byX, byY}), (TPoint{50, 60}));
    byX = -50;
    byY = -5;
    // Corner 0 moves the whole line. Its left end at x = 10 can go back by 10 only, while y goes
    // from 10 to 5 and needs no correction.
    boxed->CheckByXByY(0, false, false, 2, byX, byY);
    EXPECT_EQ((TPoint{byX, byY}), (TPoint{-10, -5}));
    byX = -30;
    byY = -30;
    boxed->CheckByXByY(1, false, false, 2, byX, byY);
    EXPECT_EQ((TPoint{byX, byY}), (TPoint{-10, -10}));

    auto* group = Add<TTestGroup>();
    // The group has a width but no height. The line is then left alone in both directions,
    // although the width could have been scaled.
    group->Extent = {0, 20, 100, 20};
    auto* grouped = Line({10, 20, 40, 0}, group);
    grouped->ScaleToNewGroupSize({0, 0, 200, 200});
    EXPECT_EQ(grouped->GetBasic()->ElementRectangle(), (TRect{10, 20, 40, 0}));
    group->Extent = {0, 0, 100, 100};
    // The group goes from 100 x 100 to 200 x 50, so x values double and y values halve: 10 becomes
    // 20, 40 becomes 80 and 20 becomes 10.
    grouped->ScaleToNewGroupSize({0, 0, 200, 50});
    EXPECT_EQ(grouped->GetBasic()->ElementRectangle(), (TRect{20, 10, 80, 0}));
}

TEST_F(PolyLineTest, LineEndsSnapAndDrawAsADeviceLineOrALineRecord) {
    auto* line = Line({20, 30, 50, 0});
    TPoint snapped;
    ASSERT_TRUE(line->SnapPoint(nullptr, {85, 20}, snapped));
    EXPECT_EQ(snapped, (TPoint{70, 30}));
    // 45,30 lies on the line but 25 units from both ends; only the ends attract, not the segment.
    EXPECT_FALSE(line->SnapPoint(nullptr, {45, 30}, snapped));
    const QStringList drawn = Record([&](TQuarvoDC& dc) { line->DrawToDevice(&dc, nullptr, &World, Options); });
    EXPECT_EQ(Starting(drawn, QStringLiteral("line")).size(), 1) << drawn.join('\n').toStdString();
}

// The recorded lines as "x1,y1 x2,y2" with the end rounded: a device line leaves out its last pixel, so the
// recorded end stops up to a pixel short of the given one.
QStringList LineEnds(const QStringList& ALines) {
    QStringList result;
    for (const QString& line : ALines) {
        // Other records, such as pens or rectangles, are passed over, so callers can hand in a
        // whole recording.
        if (!line.startsWith(QLatin1String("line "))) continue;
        const QStringList end = line.section(QLatin1Char(' '), 2, 2).split(QLatin1Char(','));
        const QPointF e(end.value(0).toDouble(), end.value(1).toDouble());
        const QPointF s = [&] {
            const QStringList start = line.section(QLatin1Char(' '), 1, 1).split(QLatin1Char(','));
            return QPointF(start.value(0).toDouble(), start.value(1).toDouble());
        }();
        // one pixel further along the line gives the given end
        const QPointF d = e - s;
        // The length turns d into a step of one pixel in the direction of the line. A line from 10
        // to 20 recorded as ending at 19 gets 19 + 1 = 20 back.
        const double length = std::hypot(d.x(), d.y());
        // A line of no length has no direction; its end is taken as recorded, which also avoids a
        // division by zero.
        const QPointF full = length > 0 ? e + d / length : e;
        result << QStringLiteral("%1,%2 %3,%4")
                      .arg(s.x())
                      .arg(s.y())
                      .arg(qRound(full.x()))
                      .arg(qRound(full.y()));
    }
    return result;
}

TEST_F(PolyLineTest, DragOutlinesFollowTheDraggedKnotOrCorner) {
    auto* poly = Poly({{10, 10}, {50, 10}, {30, 40}});
    const auto lines = [&](int ASelected) {
        poly->ActSelPunkt = ASelected;
        // The selected knot is shown 5,5 further on, with a line from each neighbour. The first
        // and the last knot have one neighbour only, as this polyline has no fill and is not
        // closed.
        return LineEnds(Record([&](TQuarvoDC& dc) { poly->KnotenFaks(&dc, &World, 5, 5); }));
    };
    EXPECT_EQ(lines(2), (QStringList{QStringLiteral("30,40 55,15"), QStringLiteral("10,10 55,15")}));
    EXPECT_EQ(lines(1), QStringList{QStringLiteral("50,10 15,15")});
    EXPECT_EQ(lines(3), QStringList{QStringLiteral("50,10 35,45")});
    EXPECT_EQ(lines(4), QStringList{QStringLiteral("30,40 35,45")});    // digitising: from the last knot
    // With no knot selected nothing is drawn.
    EXPECT_TRUE(lines(0).isEmpty());
    // DrawNewTeil draws just the last segment, between the last two knots.
    EXPECT_EQ(LineEnds(Record([&](TQuarvoDC& dc) { poly->DrawNewTeil(&dc, &World); })),
              QStringList{QStringLiteral("50,10 30,40")});

    // a smoothed polyline draws the whole moved copy, and nothing while digitising
    poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline);
    // Moving one knot changes the curve around it, so the smoothed line is recorded as one
    // polyline and not as two straight segments.
    poly->ActSelPunkt = 2;
    EXPECT_EQ(Starting(Record([&](TQuarvoDC& dc) { poly->KnotenFaks(&dc, &World, 5, 5); }), QStringLiteral("polyline"))
                  .size(),
              1);
    poly->ActSelPunkt = 4;
    EXPECT_TRUE(Record([&](TQuarvoDC& dc) { poly->KnotenFaks(&dc, &World, 5, 5); }).isEmpty());

    // a move shifts the copy of the knots; the element itself stays
    poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_linear);
    // Corner 0 stands for moving the whole element. The knots are shown at 15,15, 55,15 and 35,45,
    // each 5,5 from its place.
    const QStringList moved =
        Record([&](TQuarvoDC& dc) { poly->DrawFaks(&dc, TQL_FaxMode::fm_draw, &World, 0, 5, 5); });
    EXPECT_TRUE(Starting(moved, QStringLiteral("polyline")).value(0).startsWith(QLatin1String("polyline 15,15 55,15 35,45")))
        << moved.join('\n').toStdString();
    EXPECT_EQ(poly->PolyPoints()->PointAt(0)->Point(), (TPoint{10, 10}));

    // the line's rubber band: the whole line, the start, the end; other corners nothing
    auto* line = Line({10, 20, 40, 0});
    // Corner 1 is the start and corner 4 the end. A line has no other corners, so 2 draws nothing.
    const std::pair<int, QStringList> corners[] = {{0, {QStringLiteral("15,25 55,25")}},
                                                   {1, {QStringLiteral("15,25 50,20")}},
                                                   {4, {QStringLiteral("10,20 55,25")}},
                                                   {2, {}}};
    for (const auto& [corner, expected] : corners)
        EXPECT_EQ(LineEnds(Record([&](TQuarvoDC& dc) { line->DrawFaks(&dc, TQL_FaxMode::fm_draw, &World, corner, 5, 5); })),
                  expected)
            << corner;
}

TEST_F(PolyLineTest, WorldCoordinatesFollowThePageProjection) {
    auto layout = CreateRoot<TQClass_Graphic>();
    // The graphic is made a layout before its page is fetched, because the projection used below
    // belongs to that page.
    layout->SetIsLayout(true);
    TQClass_GraphicPage* page = layout->GetGraphicPage();
    ASSERT_NE(page, nullptr);
    TQClass_ProjectionParams* projection = page->ProjectionParams();
    // The two scales differ so that a mix-up of X and Y would show, and the Y direction is turned
    // so that the signs are tested as well.
    projection->SetScaleX(0.5);
    projection->SetScaleY(0.25);
    projection->SetWorldPosX(1000);
    projection->SetYDirectionDown(false);

    auto* poly = Poly({{10, 20}, {30, 60}, {50, 40}}, layout->GraphicObjects());
    poly->CalcWorldCoord();
    for (int i = 0; i < 3; ++i) {
        const TQClass_PolyPoint* knot = poly->PolyPoints()->PointAt(i);
        // The knots are compared with the page's own conversion, so this loop checks agreement
        // only; the fixed value after it pins the actual number, 1000 + 10 * 0.5 = 1005.
        EXPECT_DOUBLE_EQ(knot->RX(), page->GetWX(knot->X())) << i;
        EXPECT_DOUBLE_EQ(knot->RY(), page->GetWY(knot->Y())) << i;
    }
    EXPECT_DOUBLE_EQ(poly->PolyPoints()->PointAt(0)->RX(), 1005);
    poly->CalcWorldExt();
    // The extent is 40 by 40 page units, so 40 * 0.5 = 20 and 40 * 0.25 = 10. A polyline's world
    // height is positive even though the Y axis runs up.
    EXPECT_DOUBLE_EQ(poly->GetBasic()->RXWide(), 20);
    EXPECT_DOUBLE_EQ(poly->GetBasic()->RYWide(), 10);

    // a line's world height is negative where the world's Y axis runs up the page
    auto* line = Line({10, 10, 40, 20}, layout->GraphicObjects());
    // The line needs no call of its own for this: its world size is there once its rectangle is
    // set. 40 * 0.5 = 20, and 20 * 0.25 = 5 with the sign of its direction.
    EXPECT_DOUBLE_EQ(line->GetBasic()->RXWide(), 20);
    EXPECT_DOUBLE_EQ(line->GetBasic()->RYWide(), -5);
}

} // namespace
} // namespace quarvo::test
