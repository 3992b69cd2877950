// The hatch filling: the choice of main entries and modes, the position tables, compression, the tiles of a region
// as export records (positions, border cells, governing signs, the size guard), one tile as a picture, and the layer
// rectangles of the logs.
#include "primitives/QuarvoHatchFill.h"

#include "definitions/TQClass_GraphicSign.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/RecordingPrimitiveTest.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/StrokeSignLibrary.h"
#include "tables/TQClass_Record.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The tests put signs made of a few circles and lines into a small library, fill regions with
// them, and compare where the pieces land. A fill with an export model yields records, which are
// flattened from the group tree into plain lists; a fill without one draws on a recording device
// or a picture. The fixtures build on each other: the first keeps the library itself, the next
// hands it over to a registry, the last paints previews. Signs therefore have to be added before
// the library is handed over. Different radii mark which sign, or which command list, a circle
// came from.
struct TRecord {
    QString Kind;
    std::vector<qint32> Values;
    quint8 Layer = 0;
};

// Every export record below AParent, groups opened in place.
void CollectRecords(const TQ_Quarvo& AParent, std::vector<TRecord>& ARecords) {
    // An object without an element list ends the recursion, so the function may be called for a
    // root or a group of whatever kind.
    const TQClass_GrfExpElements* elements = FindGrfExpElements(&AParent);
    if (!elements) return;
    for (TQ_Object* item : *elements) {
        if (auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item)) {
            // The group is recorded before its contents. The first record of a layer is thus its
            // group, which tests check with front().
            ARecords.push_back({QStringLiteral("group"), {}, group->GrfExpBaseInfo()->Layer()});
            CollectRecords(*group, ARecords);
            continue;
        }
        auto* element = dynamic_cast<TQClass_GrfExpElement*>(item);
        if (!element) continue;
        TRecord record;
        const TQClass_GrfExpPoints* points = element->GrfExpBaseInfo()->Points();
        // The number of values depends on the shape: a rectangle hatch has eight, a line four
        // (both ends), a circle three (centre and radius).
        for (int i = 0; i < points->Count(); ++i) record.Values.push_back(points->GetPointValue(i));
        record.Layer = element->GrfExpBaseInfo()->Layer();
        record.Kind = QStringLiteral("other");
        // The hatch is tested first; an outline of a type other than circle counts as a line.
        if (dynamic_cast<TQClass_GrfExpHatch*>(element))
            record.Kind = QStringLiteral("hatch");
        else if (auto* outline = dynamic_cast<TQClass_GrfExpOutLine*>(element))
            record.Kind = outline->OutLineType() == TGrfExpOutLineType::exolt_circle ? QStringLiteral("circle")
                                                                                      : QStringLiteral("line");
        ARecords.push_back(record);
    }
}

// Filters the flattened tree and keeps the order in which the records were added.
std::vector<TRecord> Records(const TQ_Quarvo& AParent, const QString& AKind) {
    std::vector<TRecord> all, kind;
    CollectRecords(AParent, all);
    for (const TRecord& r : all)
        if (r.Kind == AKind) kind.push_back(r);
    return kind;
}

// The centres of the circle records with radius ARadius.
std::multiset<std::pair<int, int>> CircleCentres(const TQ_Quarvo& AParent, int ARadius) {
    // A multiset, so a circle drawn twice at one place differs from a single one.
    std::multiset<std::pair<int, int>> centres;
    for (const TRecord& r : Records(AParent, QStringLiteral("circle")))
        if (r.Values.size() == 3 && r.Values[2] == ARadius) centres.insert({r.Values[0], r.Values[1]});
    return centres;
}

// The device context, page, recording device and export model come from the base fixture. The
// library is built anew for each test.
class HatchFillTest : public RecordingPrimitiveTest {
protected:
    void SetUp() override {
        RecordingPrimitiveTest::SetUp();
        Lib = CreateRoot<TQClass_SignLib>();
        Lib->SetDescriptor(QStringLiteral("HATCHT"));
    }

    // A sign of the test library; its drawing extent is the given box (default: a point at its origin).
    TQClass_BasicSign* AddSign(quint16 ANumber, TSgnDrawType AType, TRect AExtent = {}, quint16 AWidth = 100,
                               quint16 AHeight = 100) {
        // The default extent is empty and the default size is one tile of 100 by 100 units. Wide
        // signs pass their own size.
        TQClass_BasicSign* sign = Lib->Signs()->AddSign();
        sign->SetSignNumber(ANumber);
        sign->SetSignType(AType);
        sign->SetSignHWide(AWidth);
        sign->SetSignVWide(AHeight);
        sign->DrawExt()->SetRect(AExtent);
        // The number index is rebuilt after each sign, so a test may plan or fill right after
        // adding one.
        Lib->CreateNumberIdxTab(false);
        return sign;
    }
    // A circle of radius R at (X, Y) in command list ASet of the empty set (drawn by the background pass, one record
    // each), or of the fill set (AFill; exported with the rings that keep it filled).
    static void AddCircle(TQClass_BasicSign* ASign, int ASet, int X, int Y, int R, bool AFill = false) {
        // A circle command holds two points: the centre, then the radius as the X of the second
        // point with Y 0.
        TQClass_IntPoints2D* points = ASign->GetCommands(ASet, AFill)->AddCommand(TSymDrawType::SymCircle)->Points();
        points->AddPoint(X, Y);
        points->AddPoint(R, 0);
    }
    static void AddLine(TQClass_BasicSign* ASign, int X1, int Y1, int X2, int Y2) {
        // Lines go into the fill set of command list 0, with one point for each end.
        TQClass_IntPoints2D* points = ASign->GetCommands(0, true)->AddCommand(TSymDrawType::SymLine)->Points();
        points->AddPoint(X1, Y1);
        points->AddPoint(X2, Y2);
    }

    // Each pair is a sign number of the library and a quantity. The caller must not pass more
    // pairs than MainSign has places, and the order of the pairs matters to the plan.
    static TDrawSign Composite(std::initializer_list<std::pair<int, int>> AMainSigns) {
        TDrawSign sign;
        sign.Reset();
        for (const auto& [index, quantity] : AMainSigns) sign.MainSign[sign.MainSignC++] = {index, quint8(quantity)};
        return sign;
    }

    // FillWithHatch into the export model.
    void FillExport(const QRegion& ARegion, const TDrawSign& ASign, int ASHFactor = 1, int AMaxXWide = 100) {
        // The model as last argument sends the result there as records; with a null pointer the
        // same call draws on the device context.
        Lib->FillWithHatch(DC.get(), Page, ARegion, ASign, false, false, 1, ASHFactor, AMaxXWide, Model.get());
    }

    // Owned by the fixture until LoadLibrary moves it into the registry; after that the pointer is
    // empty.
    std::unique_ptr<TQClass_SignLib> Lib;
};

// ---- what is drawn

struct TEntryCase {
    const char* Name;
    std::vector<std::pair<TSgnDrawType, int>> Mains;   // type and quantity
    std::vector<std::pair<int, int>> Expected;         // sign number and mode
};

TEST_F(HatchFillTest, MainEntriesFollowTheKeptSignsAndTheirQuantities) {
    using T = TSgnDrawType;
    // The order of the entries is part of the result. With Sgn12a, Sgn1B, Sgn12a the plan is
    // {1,7}, {3,8}, {2,0}: the two Sgn12a signs come first with modes of their own, and the Sgn1B
    // sign moves to the end with mode 0. An empty list, as for quantities 1 and 1 or a quantity of
    // 5, means that no main sign is drawn.
    const std::vector<TEntryCase> cases{
        {"one sign", {{T::Sgn12a, 3}}, {{1, 0}}},
        {"quantities 1 and 1", {{T::Sgn12a, 1}, {T::Sgn12a, 1}}, {}},
        {"quantity 2 first, second list", {{T::Sgn12a, 2}, {T::Sgn12b, 1}}, {{1, 5}, {2, 6}}},
        {"quantity 2 second, first list", {{T::Sgn4, 1}, {T::Sgn12a, 2}}, {{1, 2}, {2, 1}}},
        {"quantity 3", {{T::Sgn12a, 3}, {T::Sgn12a, 1}}, {{1, 7}, {2, 8}}},
        {"two kept of three", {{T::Sgn12a, 1}, {T::Sgn1B, 1}, {T::Sgn12a, 1}}, {{1, 7}, {3, 8}, {2, 0}}},
        {"three kept of four", {{T::Sgn12a, 1}, {T::Sgn12a, 1}, {T::Sgn1B, 1}, {T::Sgn12a, 1}},
         {{1, 7}, {2, 11}, {4, 12}, {3, 0}}},
        {"three kept, a quantity without a mode", {{T::Sgn4, 1}, {T::Sgn12a, 3}, {T::Sgn12a, 4}},
         {{1, 0}, {2, 3}, {3, 9}}},
        {"four, second list", {{T::Sgn12a, 1}, {T::Sgn12a, 1}, {T::Sgn12a, 1}, {T::Sgn12a, 1}},
         {{1, 14}, {2, 11}, {3, 15}, {4, 12}}},
        {"four, first list", {{T::Sgn1A, 1}, {T::Sgn12a, 1}, {T::Sgn12a, 1}, {T::Sgn12a, 1}},
         {{1, 13}, {2, 9}, {3, 10}, {4, 2}}},
        {"a quantity of 5", {{T::Sgn12a, 5}, {T::Sgn12a, 1}}, {}},
    };
    for (const TEntryCase& c : cases) {
        // A fresh library for each case, because the sign numbers start at 1 again.
        Lib = CreateRoot<TQClass_SignLib>();
        TDrawSign sign;
        sign.Reset();
        for (const auto& [type, quantity] : c.Mains) {
            // Taken before the counter moves, so a sign's number is its place in the composite
            // plus one, and Expected can name signs by place.
            const int number = sign.MainSignC + 1;
            AddSign(quint16(number), type);
            sign.MainSign[sign.MainSignC++] = {number, quint8(quantity)};
        }
        std::vector<std::pair<int, int>> entries;
        for (const THatchEntry& e : PlanHatch(*Lib, sign).MainEntries) entries.push_back({e.Sign->SignNumber(), e.Mode});
        EXPECT_EQ(entries, c.Expected) << c.Name;
    }
}

TEST_F(HatchFillTest, AMissingMainSignEndsTheMainEntriesButNotTheHelpAndAdditionalSigns) {
    AddSign(1, TSgnDrawType::Sgn12a);
    AddSign(2, TSgnDrawType::Sgn12b);
    AddSign(3, TSgnDrawType::SgnAddA);
    // Sign 9 does not exist. Sign 1 is found, yet the whole list of main entries stays empty.
    TDrawSign sign = Composite({{1, 2}, {9, 1}});
    sign.SubSign = {2, 2};
    // The second additional sign, number 8, is missing as well.
    sign.AddSign = {3, 8, 0, 0};
    sign.AddSignC = 2;
    const THatchPlan plan = PlanHatch(*Lib, sign);
    EXPECT_TRUE(plan.MainEntries.empty());
    ASSERT_NE(plan.Help.Sign, nullptr);
    EXPECT_EQ(plan.Help.Mode, 17);
    ASSERT_EQ(plan.AddSigns.size(), 2u);
    EXPECT_NE(plan.AddSigns[0], nullptr);
    // The missing sign keeps its place as a null pointer. The place selects the pair of table
    // points, so closing the gap would move the signs after it; whoever uses the list has to test
    // each pointer.
    EXPECT_EQ(plan.AddSigns[1], nullptr);

    // a help sign of a type without table rows is not drawn
    sign.SubSign = {3, 1};
    EXPECT_EQ(PlanHatch(*Lib, sign).Help.Sign, nullptr);
}

TEST_F(HatchFillTest, PositionTablesFollowAddSignCAndMaxXWide) {
    const THatchPointTables plain = HatchPointTables(0, 100);
    // The point B[1] differs for three additional signs, but five give the same point as none.
    EXPECT_EQ(plain.B[1], (TPoint{75, 36}));
    EXPECT_EQ(HatchPointTables(5, 100).B[1], (TPoint{75, 36}));
    EXPECT_EQ(HatchPointTables(3, 100).B[1], (TPoint{73, 69}));
    EXPECT_EQ(HatchPointTables(0, 100).D[7], (TPoint{27, 69}));
    EXPECT_EQ(HatchPointTables(6, 100).D[7], (TPoint{27, 69}));
    // Below 100 the shift is MaxXWide - 90, but not less than -60: 50 gives -40, 95 gives +5, and
    // 10 would give -80 and is held at -60. From 100 on nothing moves. C[0].X is 69 unshifted, so
    // for 50 it becomes 29.
    const std::vector<std::pair<int, int>> shifts{{100, 0}, {50, -40}, {10, -60}, {95, 5}, {150, 0}};
    for (const auto& [maxXWide, shift] : shifts)
        EXPECT_EQ(HatchPointTables(0, maxXWide).C[0].X, 69 + shift) << "MaxXWide " << maxXWide;
}

TEST_F(HatchFillTest, CompressionDependsOnTheSidesAndTheMainSignTypes) {
    AddSign(1, TSgnDrawType::Sgn4);
    AddSign(2, TSgnDrawType::Sgn12a);
    AddSign(3, TSgnDrawType::Sgn1A);
    const THatchPlan withSgn4 = PlanHatch(*Lib, Composite({{1, 1}}));
    const THatchPlan without = PlanHatch(*Lib, Composite({{2, 1}}));
    const THatchPlan sized = PlanHatch(*Lib, Composite({{3, 1}}));
    struct TCase {
        const THatchPlan* Plan;
        int Side;
        int Factor;
    };
    // Each row tests one side of a limit. With a Sgn4 main sign a side of 10 to 20 gives factor 3,
    // 25 to 49 gives 2, and 50 gives 1. With Sgn12a a side of 20 or 29 gives 2 and 30 gives 1.
    // Below 10 both stay at 1, and the Sgn1A sign is not compressed at side 20.
    const std::vector<TCase> cases{{&withSgn4, 9, 1},  {&withSgn4, 10, 3}, {&withSgn4, 20, 3}, {&withSgn4, 25, 2},
                                   {&withSgn4, 49, 2}, {&withSgn4, 50, 1}, {&without, 9, 1},   {&without, 20, 2},
                                   {&without, 29, 2},  {&without, 30, 1},  {&sized, 20, 1}};
    for (const TCase& c : cases) {
        int h = 0, v = 0;
        // The vertical side is 1000, far above the limits, so the vertical factor has to stay 1
        // whatever the horizontal one is. The two sides are judged separately.
        HatchCompression(*c.Plan, true, c.Side, 1000, h, v);
        EXPECT_EQ(h, c.Factor) << "side " << c.Side;
        EXPECT_EQ(v, 1);
    }
    int h = 0, v = 0;
    // With the switch off, a side of 20 that would otherwise give 2 leaves both factors at 1.
    HatchCompression(without, false, 20, 20, h, v);
    EXPECT_EQ(h * v, 1);
}

// ---- the tiles as export records

TEST_F(HatchFillTest, ATableSignIsPlacedAtTheTableBPointsOfEveryTile) {
    // The circle sits at the sign's origin, so its exported centre is the table point itself plus
    // the corner of the tile.
    AddCircle(AddSign(1, TSgnDrawType::Sgn12a), 0, 0, 0, 1);
    // A region of 1000 by 1000 units is exactly ten by ten tiles, so there are no border cells
    // that could drop a circle.
    FillExport(QRegion(0, 0, 1000, 1000), Composite({{1, 1}}));
    std::multiset<std::pair<int, int>> expected;
    const THatchPointTables tables = HatchPointTables(0, 100);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            for (const TPoint& p : tables.B) expected.insert({100 * c + p.X, 100 * r + p.Y});
    EXPECT_EQ(CircleCentres(*Model, 1), expected);
}

TEST_F(HatchFillTest, AdditionalSignsUseTheirPairOfTableDPoints) {
    AddSign(1, TSgnDrawType::Sgn12a);   // a main sign without commands
    TQClass_BasicSign* a = AddSign(2, TSgnDrawType::SgnAddA);
    AddCircle(a, 0, 0, 0, 1);
    TQClass_BasicSign* b = AddSign(3, TSgnDrawType::SgnAddB);
    AddCircle(b, 0, 0, 0, 1);
    // The other radius in command list 1 shows which of the two lists was used at a point.
    AddCircle(b, 1, 0, 0, 2);
    TDrawSign sign = Composite({{1, 1}});
    // Three places are filled: sign 2 in the first and the third, sign 3 in the second. Each place
    // owns two points, six in all. Five show radius 1, and the second point of sign 3 shows radius
    // 2.
    sign.AddSign = {2, 3, 2, 0};
    sign.AddSignC = 3;
    FillExport(QRegion(0, 0, 100, 100), sign);
    EXPECT_EQ(CircleCentres(*Model, 1),
              (std::multiset<std::pair<int, int>>{{90, 19}, {49, 70}, {41, 15}, {10, 55}, {78, 39}}));
    // the second point of a SgnAddB sign takes its command set 2
    EXPECT_EQ(CircleCentres(*Model, 2), (std::multiset<std::pair<int, int>>{{89, 89}}));
}

TEST_F(HatchFillTest, MaxXWideMovesTheHelpSignPointsLeft) {
    // The main sign has no commands, so each circle of radius 1 comes from the help sign.
    AddSign(1, TSgnDrawType::Sgn12a);
    AddCircle(AddSign(2, TSgnDrawType::Sgn12a), 0, 0, 0, 1);
    TDrawSign sign = Composite({{1, 1}});
    sign.SubSign = {2, 1};
    FillExport(QRegion(0, 0, 100, 100), sign, 1, 50);
    std::multiset<std::pair<int, int>> expected;
    // Worked out from the unshifted table: MaxXWide 50 moves X by 50 - 90 = -40 and leaves Y
    // alone.
    for (const TPoint& p : HatchPointTables(0, 100).C) expected.insert({p.X - 40, p.Y});
    EXPECT_EQ(CircleCentres(*Model, 1), expected);
}

TEST_F(HatchFillTest, TwoMainSignsOfQuantityOneDrawOnlyHelpAndAdditionalSigns) {
    // The main signs have radius 5, the help sign 1 and the additional sign 2, so each group can
    // be looked up by itself.
    AddCircle(AddSign(1, TSgnDrawType::Sgn12a), 0, 0, 0, 5);
    AddCircle(AddSign(2, TSgnDrawType::Sgn12a), 0, 0, 0, 5);
    AddCircle(AddSign(3, TSgnDrawType::Sgn12b), 0, 0, 0, 1);
    AddCircle(AddSign(4, TSgnDrawType::SgnAddA), 0, 0, 0, 2);
    TDrawSign sign = Composite({{1, 1}, {2, 1}});
    sign.SubSign = {3, 2};
    sign.AddSign = {4, 0, 0, 0};
    sign.AddSignC = 1;
    FillExport(QRegion(0, 0, 100, 100), sign);
    EXPECT_TRUE(CircleCentres(*Model, 5).empty());
    // help mode 17 of a Sgn12b sign: table C row 1 puts its set 1 at the points 1 and 3
    EXPECT_EQ(CircleCentres(*Model, 1), (std::multiset<std::pair<int, int>>{{69, 15}, {69, 92}}));
    // With a single additional sign its second point is (37,66), which does not occur in the test
    // with three signs: the pairs depend on AddSignC as well as on the place.
    EXPECT_EQ(CircleCentres(*Model, 2), (std::multiset<std::pair<int, int>>{{90, 19}, {37, 66}}));
}

TEST_F(HatchFillTest, AWideSignGovernsTheTileAndIsDrawnAlone) {
    TQClass_BasicSign* wide = AddSign(1, TSgnDrawType::SgnWA, {}, 200, 100);
    AddCircle(wide, 0, 10, 10, 1);
    AddCircle(AddSign(2, TSgnDrawType::Sgn12a), 0, 0, 0, 3);
    // Quantities of 3 and 3 would not empty the main entries as 1 and 1 do, so the missing second
    // sign is due to the wide one.
    const TDrawSign sign = Composite({{1, 3}, {2, 3}});
    const THatchPlan plan = PlanHatch(*Lib, sign);
    EXPECT_EQ(plan.TileWidth, 200);
    EXPECT_EQ(plan.TileHeight, 100);
    // The region holds two by two tiles of 200 by 100. The circle at (10,10) therefore repeats
    // with 200 in X and 100 in Y.
    FillExport(QRegion(0, 0, 400, 200), sign);
    EXPECT_EQ(CircleCentres(*Model, 1),
              (std::multiset<std::pair<int, int>>{{10, 10}, {210, 10}, {10, 110}, {210, 110}}));
    EXPECT_TRUE(CircleCentres(*Model, 3).empty());
}

TEST_F(HatchFillTest, BorderCellsOfATriangleKeepOnlyWhatLiesInside) {
    // a full-size sign: a horizontal and a diagonal line over the whole tile and a large circle
    TQClass_BasicSign* sign = AddSign(1, TSgnDrawType::Sgn1B);
    AddLine(sign, 0, 50, 100, 50);
    AddLine(sign, 0, 0, 100, 100);
    AddCircle(sign, 0, 50, 50, 40);
    const QRegion triangle(QPolygon({QPoint(0, 0), QPoint(1000, 0), QPoint(0, 1000)}));
    FillExport(triangle, Composite({{1, 1}}));

    // the triangle x >= 0, y >= 0, x + y <= 1000, give or take the rounding of the region's pixels
    const auto inside = [](int X, int Y) { return X >= -1 && Y >= -1 && X + Y <= 1002; };
    const std::vector<TRecord> circles = Records(*Model, QStringLiteral("circle"));
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(circles.empty());
    for (const TRecord& c : circles) {
        // The radius is widened by 2 before the corners of the circle's box are tested. In the
        // cell (4,4) the far corner is (492,492) with the sum 984, inside; in the cell (4,5) the
        // sum would be 1084.
        const int x = c.Values[0], y = c.Values[1], r = c.Values[2] + 2;
        EXPECT_TRUE(inside(x - r, y - r) && inside(x + r, y - r) && inside(x - r, y + r) && inside(x + r, y + r))
            << x << "," << y;
    }
    // the cell (4, 5) crosses the border: its circle at (450, 550) is left out, its line at y 550 is cut
    EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                            [](const TRecord& c) { return c.Values[0] == 450 && c.Values[1] == 550; }),
              0);
    const std::vector<TRecord> lines = Records(*Model, QStringLiteral("line"));
    bool cutFound = false;
    for (const TRecord& l : lines) {
        ASSERT_EQ(l.Values.size(), 4u);
        // The triangle is convex, so a line with both ends inside lies inside as a whole.
        EXPECT_TRUE(inside(l.Values[0], l.Values[1])) << l.Values[0] << "," << l.Values[1];
        EXPECT_TRUE(inside(l.Values[2], l.Values[3])) << l.Values[2] << "," << l.Values[3];
        // Finds the horizontal line of the cell (4,5) by its start at X 400 and its height 550.
        if (l.Values[1] == 550 && l.Values[3] == 550 && l.Values[0] == 400) {
            cutFound = true;
            // At Y 550 the hypotenuse x + y = 1000 is reached at X 450, so the last inner pixel is
            // near 449. The tolerance of 2 allows for the rounding of the polygon to pixels.
            EXPECT_NEAR(l.Values[2], 449, 2);
        }
    }
    EXPECT_TRUE(cutFound);
    // the diagonal of a border cell on the hypotenuse is cut where it leaves: the cell (5, 4) from (500, 400)
    const bool diagonalCut = std::any_of(lines.begin(), lines.end(), [](const TRecord& l) {
        // The diagonal from (500,400) meets x + y = 1000 at (550,450); the last point inside is
        // near (549,449).
        return l.Values[0] == 500 && l.Values[1] == 400 && std::abs(l.Values[2] - 549) <= 2 &&
               std::abs(l.Values[3] - 449) <= 2;
    });
    EXPECT_TRUE(diagonalCut);
}

TEST_F(HatchFillTest, ASteepLineInABorderCellIsCutOnlyWhereItLeaves) {
    // the cell is partial (the region is 95 high), the line lies wholly inside and keeps its whole length
    TQClass_BasicSign* sign = AddSign(1, TSgnDrawType::Sgn1B);
    // X changes by 2 over 90 units of Y, so many neighbouring points of the line share the same X.
    // The cut has to follow the long axis to keep the true end.
    AddLine(sign, 10, 0, 12, 90);
    FillExport(QRegion(0, 0, 100, 95), Composite({{1, 1}}));
    const std::vector<TRecord> lines = Records(*Model, QStringLiteral("line"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Values, (std::vector<qint32>{10, 0, 12, 90}));
    // a region that ends at y 60 ends the segment there
    Model = CreateRoot<TQClass_GrfExpGroup>();
    // The model was replaced just before, so the single line found below belongs to this fill
    // alone.
    FillExport(QRegion(0, 0, 100, 60), Composite({{1, 1}}));
    const std::vector<TRecord> cut = Records(*Model, QStringLiteral("line"));
    ASSERT_EQ(cut.size(), 1u);
    // Only Y is compared, since X there is a rounded value: 10 + 2 * 60 / 90 = 11.3.
    EXPECT_EQ(cut[0].Values[3], 60);
}

TEST_F(HatchFillTest, AnSHFactorAboveTheTileSizeEndsWithoutDrawing) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn12a), 0, 0, 0, 1);
    // A tile of 100 units compressed by 200 would be narrower than one unit, so the fill has to
    // return before it steps through tiles. This call goes to the model, the next one to the
    // device, and both must leave nothing behind.
    FillExport(QRegion(0, 0, 100, 100), Composite({{1, 1}}), 200);
    Lib->FillWithHatch(DC.get(), Page, QRegion(0, 0, 100, 100), Composite({{1, 1}}), false, false, 1, 200, 100,
                       nullptr);
    EXPECT_TRUE(Records(*Model, QStringLiteral("circle")).empty());
    EXPECT_TRUE(Device.Lines().isEmpty());
}

TEST_F(HatchFillTest, OnADeviceTheSignPassDrawsInTheSignColour) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 2, true);
    TDrawSign sign = Composite({{1, 1}});
    // Colours carry red in the lowest byte, while the recorded brush text is written in the order
    // red, green, blue: 0x0000FF appears as #ff0000.
    sign.SignColor = 0x0000FF;   // red
    // Pen and brush are remembered because the fill changes them for its own drawing and has to
    // put them back; the caller goes on drawing with the same context.
    const QPen pen = DC->Pen();
    const QBrush brush = DC->Brush();
    Lib->FillWithHatch(DC.get(), Page, QRegion(0, 0, 100, 100), sign, false, false, 1, 1, 100, nullptr);
    const QStringList lines = Device.Lines();
    ASSERT_EQ(lines.size(), 4);   // mode 0 of a Sgn4 sign: four positions
    for (const QString& line : lines) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("ellipse"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("brush=1:#ff0000"))) << line.toStdString();
    }
    EXPECT_EQ(DC->Pen(), pen);
    EXPECT_EQ(DC->Brush(), brush);
}

// ---- the registry: one tile, layer rectangles

class HatchRegistryTest : public HatchFillTest {
protected:
    // Moves the library, so Lib is empty afterwards and AddSign must not be called again in the
    // test. The name is the one the fills ask for.
    void LoadLibrary() { Registry.RefreshSignLib(QStringLiteral("HATCHT"), std::move(Lib)); }

    // Sets only the number, quantity and back colour. A test that checks the sign colour sets it
    // afterwards.
    static TCodeSignRef Ref(int AIndex, int AQuantity, TColor ABack) {
        TCodeSignRef ref;
        ref.Index = AIndex;
        ref.Quantity = quint8(AQuantity);
        ref.BackColor = ABack;
        return ref;
    }
    // The x ranges of the background hatch records and their colours.
    std::vector<std::pair<int, int>> HatchColumns(std::vector<quint32>* ABackColors = nullptr) const {
        std::vector<std::pair<int, int>> columns;
        std::vector<TRecord> all;
        CollectRecords(*Model, all);
        // A rectangle's values start with the left top and the right top corner, so values 0 and 2
        // are its left and right X.
        for (const TRecord& r : all)
            if (r.Kind == QStringLiteral("hatch")) columns.push_back({r.Values[0], r.Values[2]});
        // The colour is not part of a record, so it is read from the hatch itself. This walk looks
        // in the groups directly below the model, which is where the layer fills put their
        // backgrounds.
        if (ABackColors)
            for (TQ_Object* item : *Model->Elements())
                if (auto* g = dynamic_cast<TQClass_GrfExpGroup*>(item))
                    for (TQ_Object* inner : *g->Elements())
                        if (auto* hatch = dynamic_cast<TQClass_GrfExpHatch*>(inner))
                            ABackColors->push_back(hatch->GraphicSign()->GetMasterColor());
        return columns;
    }
    // The rectangle is 900 by 300 units, nine by three tiles, and its group has layer 7. The
    // counts in the tests rest on these numbers.
    void FillLayer(const TLayerSign& ASign, TLayerSignType AType, int ABreak = 0) {
        Registry.DINFillRect(DC.get(), Model.get(), Page, 7, QStringLiteral("LAYER"), false, {0, 0, 900, 300},
                             QStringLiteral("HATCHT"), ASign, 3, nullptr, nullptr, true, false, false, AType, ABreak);
    }

    TSGN_SgnReg Registry;
};

TEST_F(HatchRegistryTest, ASignBitmapIsOneTileInTheBackColour) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 5, true);
    TDrawSign sign = Composite({{1, 1}});
    sign.BackColor = 0x00FF00;
    sign.SignColor = 0x000000;
    int h = 0, v = 0;
    // not loaded: the back colour only
    QImage tile = Registry.CreateSignBitmap(DC.get(), Page, QStringLiteral("HATCHT"), sign, false, false, 100, h, v);
    ASSERT_FALSE(tile.isNull());
    EXPECT_EQ(h, 100);
    EXPECT_EQ(v, 100);
    // The pixels are folded into one flag, so a wrong tile gives one failure and not one for each
    // pixel.
    bool onlyBack = true;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) onlyBack = onlyBack && tile.pixel(x, y) == qRgb(0, 255, 0);
    EXPECT_TRUE(onlyBack);

    LoadLibrary();
    // The same request was answered before loading with a plain tile. Loading has to make that
    // answer invalid, or the circle would be missing here.
    tile = Registry.CreateSignBitmap(DC.get(), Page, QStringLiteral("HATCHT"), sign, false, false, 100, h, v);
    ASSERT_FALSE(tile.isNull());
    // the filled circle at the Sgn4 position (25, 20)
    EXPECT_EQ(tile.pixel(25, 20), qRgb(0, 0, 0));
    // The point (50,50) lies outside the circles of radius 5, so the back colour must show there.
    EXPECT_EQ(tile.pixel(50, 50), qRgb(0, 255, 0));
}

// One drawing makes a tile once: the same sign again gives the kept tile, another colour, sign or size a new one,
// and another drawing makes its own.
TEST_F(HatchRegistryTest, ADrawingKeepsEachTileUntilTheSignOrItsSizeChanges) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 5, true);
    // The radius 15 makes the tile of sign 2 differ visibly from the tile of sign 1.
    AddCircle(AddSign(2, TSgnDrawType::Sgn4), 0, 0, 0, 15, true);
    LoadLibrary();
    TDrawSign sign = Composite({{1, 1}});
    sign.BackColor = 0x00FF00;
    int h = 0, v = 0;
    const auto tile = [&](TQuarvoDC* ADC, const TDrawSign& ASign, const TWO_System& AWorld) {
        return Registry.CreateSignBitmap(ADC, AWorld, QStringLiteral("HATCHT"), ASign, false, false, 100, h, v);
    };
    const QImage first = tile(DC.get(), sign, Page);
    ASSERT_FALSE(first.isNull());
    // Equal cache keys mean that both images share the same pixel data. Equal pixels alone would
    // also hold for a tile drawn a second time.
    EXPECT_EQ(tile(DC.get(), sign, Page).cacheKey(), first.cacheKey()) << "the kept tile";

    TDrawSign red = sign;
    red.BackColor = 0x0000FF;
    EXPECT_EQ(tile(DC.get(), red, Page).pixel(50, 50), qRgb(255, 0, 0)) << "another back colour";
    TDrawSign other = sign;
    other.MainSign[0].Index = 2;
    const QImage second = tile(DC.get(), other, Page);
    EXPECT_NE(second, first) << "another sign";
    EXPECT_EQ(tile(DC.get(), sign, Page), first) << "the first sign's tile is kept beside it";
    // This system maps 1000 units to 2000 pixels, so a tile of 100 units becomes 200 pixels wide.
    // A tile kept for the page's scale would have the wrong size.
    const QImage larger = tile(DC.get(), sign, TWO_System(0, 1000, 1000, 0, 0, 2000, 2000, 0, false, FitType::UnFit));
    EXPECT_EQ(larger.width(), 200) << "another scale";

    QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    TQuarvoDC another(&painter);
    const QImage anew = tile(&another, sign, Page);
    // The keys differ because the tiles belong to one device context, while the pixels are the
    // same: keeping tiles must not change the picture.
    EXPECT_NE(anew.cacheKey(), first.cacheKey()) << "another drawing makes its own";
    EXPECT_EQ(anew, first);
}

TEST_F(HatchRegistryTest, MainColumnsFillEqualThirds) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 1);
    LoadLibrary();
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns = {Ref(1, 1, 0x0000FF), Ref(1, 1, 0x00FF00), Ref(1, 1, 0xFF0000), {}};
    layer.MainSignsC = 3;
    FillLayer(layer, TLayerSignType::dlogst_maincols);
    std::vector<quint32> backs;
    // 900 units over three columns make 300 each, without a gap or an overlap.
    EXPECT_EQ(HatchColumns(&backs), (std::vector<std::pair<int, int>>{{0, 300}, {300, 600}, {600, 900}}));
    EXPECT_EQ(backs, (std::vector<quint32>{0x0000FF, 0x00FF00, 0xFF0000}));
    // each column hatched inside itself, on the layer of the group
    const std::vector<TRecord> circles = Records(*Model, QStringLiteral("circle"));
    // Three columns of 300 by 300 hold nine tiles each, and a Sgn4 sign stands at four points of a
    // tile: 108 circles.
    EXPECT_EQ(circles.size(), 3u * 9u * 4u);
    for (const TRecord& c : circles) EXPECT_EQ(c.Layer, 7);
}

TEST_F(HatchRegistryTest, NenSharesTakeTheMinorComponentsThatFitTheBreak) {
    AddSign(1, TSgnDrawType::Sgn4);
    AddSign(2, TSgnDrawType::Sgn4);
    LoadLibrary();
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns[0] = Ref(1, 1, 0x111111);
    layer.MainSignsC = 1;
    // The break is 60. The share 30 fits, 30 + 50 = 80 does not and is passed over, and 30 + 20 =
    // 50 fits again. The main sign gets the remaining 50 of 100.
    layer.SubSigns = {Ref(2, 30, 0x222222), Ref(2, 50, 0x333333), Ref(2, 20, 0x444444), {}, {}, {}};
    layer.SubSignsC = 3;
    Registry.DINFillRect(DC.get(), Model.get(), Page, 7, QStringLiteral("LAYER"), false, {0, 0, 1000, 300},
                         QStringLiteral("HATCHT"), layer, 3, nullptr, nullptr, true, false, false,
                         TLayerSignType::dlogst_nen, 60);
    std::vector<quint32> backs;
    // On 1000 units one percent is 10 units: the main sign fills 0 to 500, the share 30 goes up to
    // 800 and the share 20 up to 1000. The shares keep the order of the list.
    EXPECT_EQ(HatchColumns(&backs), (std::vector<std::pair<int, int>>{{0, 500}, {500, 800}, {800, 1000}}));
    EXPECT_EQ(backs, (std::vector<quint32>{0x111111, 0x222222, 0x444444}));
}

TEST_F(HatchRegistryTest, AnExportGroupReceivesTheRecordsInPlaceOfDrawing) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 1);
    LoadLibrary();
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns[0] = Ref(1, 1, 0x00FFFF);
    layer.MainSignsC = 1;
    auto edge = CreateRoot<TQClass_Line>();
    FillLayer(layer, TLayerSignType::dlogst_merge);
    // a second layer with frame lines
    Registry.DINFillRect(DC.get(), Model.get(), Page, 7, QStringLiteral("LAYER"), false, {0, 300, 900, 600},
                         QStringLiteral("HATCHT"), layer, 3, edge.get(), edge.get(), true, false, false,
                         TLayerSignType::dlogst_merge, 0);
    EXPECT_TRUE(Device.Lines().isEmpty());
    std::vector<TRecord> all;
    CollectRecords(*Model, all);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().Kind, QStringLiteral("group"));
    // One group for each call: the second layer does not join the group of the first.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const TRecord& r) { return r.Kind == "group"; }), 2);
    EXPECT_EQ(HatchColumns(), (std::vector<std::pair<int, int>>{{0, 900}, {0, 900}}));
    // Two layers of nine by three tiles with four points each: 216 circles.
    EXPECT_EQ(Records(*Model, QStringLiteral("circle")).size(), 2u * 9u * 3u * 4u);
    // The first layer was given no frame lines, so all four come from the second.
    EXPECT_EQ(Records(*Model, QStringLiteral("line")).size(), 4u);
}

TEST_F(HatchRegistryTest, LayerSignTypesAboveTheLastFillNothing) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 1);
    LoadLibrary();
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns[0] = Ref(1, 1, 0x00FFFF);
    layer.MainSignsC = 1;
    // The value 6 lies outside the named types, so it needs a cast; the fill must treat it as a
    // type that draws no hatch.
    FillLayer(layer, TLayerSignType(6));
    EXPECT_TRUE(Records(*Model, QStringLiteral("circle")).empty());
    // an unloaded library still paints the background, but no hatch
    Registry.FillWithHatch(DC.get(), Page, QRegion(0, 0, 100, 100), QStringLiteral("OTHER"), Composite({{1, 1}}),
                           false, false, 1, 1, 100, Model.get());
    EXPECT_TRUE(Records(*Model, QStringLiteral("circle")).empty());
}

} // namespace

namespace {

// A layer rectangle painted in both forms: the sign's short line at the first table-B point of a tile, the back
// colour in a gap between the points.
TEST_F(HatchRegistryTest, APaintedLayerShowsTheSignLineAtATableBPointAndTheBackColourInAGap) {
    TQClass_BasicSign* sign = AddSign(1, TSgnDrawType::Sgn12a);
    // The line runs six units to the right of its point, so a pixel three units along lies in its
    // middle, clear of the ends.
    AddLine(sign, 0, 0, 6, 0);
    LoadLibrary();
    TLayerSign layer;
    layer.Reset();
    layer.MainSigns[0] = Ref(1, 1, 0x00FFFF);   // yellow
    layer.MainSigns[0].SignColor = 0xFF0000;    // blue
    layer.MainSignsC = 1;
    // The same layer is drawn once directly and once from a prepared tile; both ways have to agree
    // at the tested pixels.
    for (const bool bitmap : {false, true}) {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            TQuarvoDC dc(&painter);
            Registry.DINFillRect(&dc, nullptr, Page, 0, QString(), bitmap, {0, 0, 300, 300},
                                 QStringLiteral("HATCHT"), layer, 1, nullptr, nullptr, true, false, false,
                                 TLayerSignType::dlogst_merge, 0);
        }
        const TPoint b1 = HatchPointTables(0, 100).B[0];
        // The tile at (100,100) is used because it is an inner one, away from the edges of the
        // picture.
        EXPECT_EQ(image.pixel(100 + b1.X + 3, 100 + b1.Y), qRgb(0, 0, 255)) << "bitmap " << bitmap;
        EXPECT_EQ(image.pixel(100 + 35, 100 + 20), qRgb(255, 255, 0)) << "bitmap " << bitmap;
    }
}

// Layers painted on one device with the tiles it keeps look as when every layer makes its tiles anew: two signs in
// turn, and the first again in another colour.
TEST_F(HatchRegistryTest, LayersPaintedWithKeptTilesMatchTilesMadeAnew) {
    AddLine(AddSign(1, TSgnDrawType::Sgn12a), 0, 0, 6, 0);
    AddCircle(AddSign(2, TSgnDrawType::Sgn4), 0, 0, 0, 5, true);
    LoadLibrary();
    const auto layer = [](int AIndex, TColor ABack) {
        TLayerSign sign;
        sign.Reset();
        sign.MainSigns[0] = Ref(AIndex, 1, ABack);
        sign.MainSignsC = 1;
        return sign;
    };
    // Signs 1 and 2 alternate, so a tile is asked for again after another one was made in between.
    // The last layer repeats sign 1 in another colour, which must not get the earlier tile.
    const std::vector<TLayerSign> layers{layer(1, 0x00FFFF), layer(2, 0x00FF00), layer(1, 0x00FFFF),
                                         layer(2, 0x00FF00), layer(1, 0xFF00FF)};
    const auto paint = [&](bool AOneDevice) {
        QImage image(300, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC shared(&painter);
        for (size_t i = 0; i < layers.size(); ++i) {
            // A new context holds no tiles yet, so each layer drawn with it has to make its own.
            // The shared one lives for the whole loop and keeps them.
            TQuarvoDC own(&painter);
            Registry.DINFillRect(AOneDevice ? &shared : &own, nullptr, Page, 0, QString(), true,
                                 {0, int(i) * 100, 300, int(i + 1) * 100}, QStringLiteral("HATCHT"), layers[i], 1,
                                 nullptr, nullptr, true, false, false, TLayerSignType::dlogst_merge, 0);
        }
        // Painting has to be finished before the image is returned.
        painter.end();
        return image;
    };
    const QImage kept = paint(true);
    EXPECT_EQ(kept, paint(false));
    // The last layer starts at Y 400, so this is the point (35,20) of a tile, a gap of sign 1. A
    // tile kept from the earlier layers of this sign would show yellow here.
    EXPECT_EQ(kept.pixel(135, 420), qRgb(255, 0, 255)) << "the last layer in its own back colour";
}

} // namespace

namespace {

// ---- sample kind 0 and consistency code 43: a rectangle filled with the sign as a layer sign

TEST_F(HatchRegistryTest, SampleKindZeroHatchesItsRectangleAsALayer) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 1);
    LoadLibrary();
    TSVO_SamplePic sample;
    sample.DrawType = 0;
    sample.FillSign = Composite({{1, 1}});
    auto line = CreateRoot<TQClass_Line>();
    // The rectangle is 300 by 300 units and does not start at the origin, so hatching at page
    // coordinates without regard to it would show up in the bounds below.
    Registry.DrawSample(*DC, Model.get(), Page, 4, false, sample, *line, {100, 200, 400, 500},
                        QStringLiteral("HATCHT"), QString(), true);
    std::vector<TRecord> all;
    CollectRecords(*Model, all);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().Kind, QStringLiteral("group"));
    EXPECT_EQ(all.front().Layer, 4);
    EXPECT_EQ(HatchColumns(), (std::vector<std::pair<int, int>>{{100, 400}}));
    const std::vector<TRecord> circles = Records(*Model, QStringLiteral("circle"));
    EXPECT_FALSE(circles.empty());
    for (const TRecord& c : circles) {
        EXPECT_TRUE(c.Values[0] >= 100 && c.Values[0] <= 400 && c.Values[1] >= 200 && c.Values[1] <= 500)
            << c.Values[0] << "," << c.Values[1];
        EXPECT_EQ(c.Layer, 4);
    }
    // the symbol line frames the layer: its left and right edges, its top and bottom
    EXPECT_EQ(Records(*Model, QStringLiteral("line")).size(), 4u);
}

TEST_F(HatchRegistryTest, ConsistencyCodeFortyThreeFillsTwoRectanglesBesideTheColumn) {
    AddCircle(AddSign(1, TSgnDrawType::Sgn4), 0, 0, 0, 1);
    LoadLibrary();
    TConsistencyRefs refs;
    refs[0].DrawType = refs[1].DrawType = 43;
    refs[0].FillSign = refs[1].FillSign = Composite({{1, 1}});
    auto line = CreateRoot<TQClass_Line>();
    // the column centred at 100 from 100 to 200, 32 wide: Breite/8 = 4
    Registry.DrawKons(*DC, Model.get(), Page, 2, QStringLiteral("B1"), false, 100, 100, 200, 32, 0, refs, QString(),
                      QStringLiteral("HATCHT"), *line);
    // The column reaches from 84 to 116. With the gap of 4 on both sides of its right edge, the
    // first rectangle ends at 116 - 4 = 112 and the second starts at 116 + 4 = 120. Both are 28
    // wide.
    EXPECT_EQ(HatchColumns(), (std::vector<std::pair<int, int>>{{84, 112}, {120, 148}}));
    for (const TRecord& c : Records(*Model, QStringLiteral("circle"))) EXPECT_EQ(c.Layer, 2);
}

// ---- previews of fill signs on a picture

class SignPreviewTest : public HatchRegistryTest {
protected:
    // Sign 1: a short line at its points; sign 2 the same as an additional sign.
    void SetUp() override {
        HatchRegistryTest::SetUp();
        AddLine(AddSign(1, TSgnDrawType::Sgn12a), 0, 0, 6, 0);
        AddLine(AddSign(2, TSgnDrawType::SgnAddA), 0, 0, 6, 0);
        LoadLibrary();
        // Grey is not used by the signs, so a pixel that is still grey was not painted.
        Picture.fill(Qt::gray);
    }
    // The pixel of the sign unit (X, Y) of a preview of AWide units in the rectangle.
    static QPoint At(const TRect& ARect, int AWide, const TPoint& AUnit) {
        // The world spans AWide + 1 units, so for 200 units a rectangle of 201 pixels gives one
        // pixel for each unit. The test rectangles are chosen for that; zero lies at the left and
        // top edges.
        const TWO_System world(0, AWide + 1, AWide + 1, 0, ARect.Left, ARect.Bottom, ARect.Right, ARect.Top, false,
                               FitType::UnFit);
        return {world.ConWX(AUnit.X), world.ConWY(AUnit.Y)};
    }
    QRgb Pixel(const QPoint& P) const { return Picture.pixel(P); }

    // Larger than the preview rectangles, so that a margin remains on which stray painting would
    // be seen.
    QImage Picture{QSize(240, 240), QImage::Format_RGB32};
};

TEST_F(SignPreviewTest, AGraphicSignIsHatchedOverItsBackColour) {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("HATCHT"), 1, 0xFF0000, 0x00FFFF, 0);   // blue on yellow
    const TRect rect{10, 10, 211, 211};
    {
        QPainter painter(&Picture);
        // Without a pen no frame is drawn, and the pixel just inside the corner shows the back
        // colour.
        painter.setPen(Qt::NoPen);
        TQuarvoDC dc(&painter);
        Registry.DrawVectorSignPreview(*sign, dc, rect, 200);
    }
    const TPoint b = HatchPointTables(0, 100).B[0];
    EXPECT_EQ(Pixel(At(rect, 200, {b.X + 3, b.Y})), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel({11, 11}), qRgb(255, 255, 0));
    EXPECT_EQ(Pixel({5, 5}), QColor(Qt::gray).rgb());
}

TEST_F(SignPreviewTest, ACodePreviewShrinksItsRectangleAndShowsAnAdditionalSignAlone) {
    struct TCase {
        const char* Name;
        int Sign;
        bool LineAtMainPoint;
        bool LineAtAdditionalPoint;
    };
    // The additional sign is previewed alone, so its points come from the table for one additional
    // sign; the main sign uses the table for none.
    const THatchPointTables main = HatchPointTables(0, 100), additional = HatchPointTables(1, 100);
    const TPoint b = main.B[0], d = additional.D[0];
    for (const TCase& c : {TCase{"main sign", 1, true, false}, TCase{"additional sign", 2, false, true}}) {
        SCOPED_TRACE(c.Name);
        // The picture is shared by both cases, and the line of the first would otherwise still be
        // there in the second.
        Picture.fill(Qt::gray);
        TCodeEditSign code;
        code.SignTab = QStringLiteral("HATCHT");
        code.SignNr1 = c.Sign;
        code.PenCol = 0xFF0000;
        code.BackCol = 0x00FFFF;
        {
            QPainter painter(&Picture);
            painter.setPen(Qt::red);
            // through the interface, as the dictionary editors call it
            static_cast<const IQuarvoSignRegistry&>(Registry).ShowCodeEditSign(painter, QRect(0, 0, 217, 217), code,
                                                                                200);
        }
        // The rectangle of 217 loses 8 on each side: 0 + 8 = 8 and 217 - 8 = 209. The remaining
        // 201 pixels fit 200 units one to one.
        const TRect shrunk{8, 8, 209, 209};
        // the device's pen frames the shrunk rectangle, the back colour inside, the margin untouched
        EXPECT_EQ(Pixel({8, 100}), qRgb(255, 0, 0));
        EXPECT_EQ(Pixel({9, 100}), qRgb(255, 255, 0));
        EXPECT_EQ(Pixel({4, 4}), QColor(Qt::gray).rgb());
        // Looks at the middle of the six unit line. Each case also asks at the other kind's point,
        // so a sign drawn as both kinds fails.
        const auto line = [&](const TPoint& P) { return Pixel(At(shrunk, 200, {P.X + 3, P.Y})) == qRgb(0, 0, 255); };
        EXPECT_EQ(line(b), c.LineAtMainPoint);
        EXPECT_EQ(line(d), c.LineAtAdditionalPoint);
    }
}

// A layer with two main signs of quantities 3 and 3 (as a layer query gives them) previewed through the interface:
// the registry draws both signs in the first sign's colour over its back colour inside the rectangle and leaves the
// margin; a registry without sign libraries paints the first sign's back colour only, white without main signs.
TEST_F(SignPreviewTest, ALayerPreviewShowsEveryMainSignOverTheBackColour) {
    AddStrokeSignLibrary(Registry, QStringLiteral("STROKES"));
    TLayerSign two;
    two.Reset();
    // Quantity 3 for both signs matters: with 1 and 1 the plan has no main entries and no strokes
    // would appear.
    two.MainSigns[0] = Ref(HorizontalStrokeSign, 3, 0x00FFFF);
    two.MainSigns[0].SignColor = 0xFF0000;
    // The green back colour must not show up: the first sign's colour counts for the whole layer.
    two.MainSigns[1] = Ref(VerticalStrokeSign, 3, 0x00FF00);
    two.MainSignsC = 2;
    TLayerSign none;
    none.Reset();
    const IQuarvoSignRegistry base;
    // The cases hold references, so the registries and layer signs above have to outlive the loop.
    struct TCase {
        const char* Name;
        const IQuarvoSignRegistry& Registry;
        const TLayerSign& Sign;
        bool Strokes;
        QRgb Back;
    };
    for (const TCase& c : {TCase{"registry", Registry, two, true, qRgb(255, 255, 0)},
                           TCase{"no libraries", base, two, false, qRgb(255, 255, 0)},
                           TCase{"no main signs", base, none, false, qRgb(255, 255, 255)}}) {
        SCOPED_TRACE(c.Name);
        QImage image(320, 220, QImage::Format_RGB32);
        image.fill(Qt::gray);
        {
            QPainter painter(&image);
            c.Registry.ShowLayerSignPreview(painter, QRect(10, 10, 300, 200), QStringLiteral("STROKES"), c.Sign,
                                            QSize(300, 200));
        }
        EXPECT_EQ(HasStroke(image, qRgb(0, 0, 255), false), c.Strokes);
        EXPECT_EQ(HasStroke(image, qRgb(0, 0, 255), true), c.Strokes);
        // Nine tenths of 300 by 200 is 54000 pixels. The strokes may cover the rest, so the check
        // does not depend on their exact number.
        EXPECT_GT(PixelsOfColor(image, QRect(10, 10, 300, 200), c.Back), 300 * 200 * 9 / 10);
        EXPECT_EQ(image.pixel(5, 5), QColor(Qt::gray).rgb());
        // The rectangle starts at 10 and is 300 by 200, so its last pixel is (309,209) and this
        // one lies in the margin.
        EXPECT_EQ(image.pixel(314, 214), QColor(Qt::gray).rgb());
    }
}

} // namespace
