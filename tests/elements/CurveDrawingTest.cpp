// The drawing of data series: curves clipped to the value range with their areas to the base line, bands between
// two curves and colour bands, as drawing calls on a recording device.
#include "ElementFixture.h"

#include "definitions/TQClass_GraphicSign.h"
#include "elements/QuarvoCurveDrawing.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::test {
namespace {

// Feeds small point tables to the curve, band and colour band routines and compares the shapes
// that they draw. Rows become records through Table, the routine draws them inside Record, and
// Shapes cuts the recorded lines down to their points. In the unswapped output x is the value and
// y the position along the base line, which lies at the left edge of Range. Range and Parts are
// shared by the helpers, so a test must change them before it draws.
struct TPointRow {
    int A;
    int B;
    // A value other than 0 marks the record as a break in the curve.
    int Status = 0;
    // The second value of a band; the curve tests leave it at 0.
    int A2 = 0;
    // Red sits in the low byte: 0x0000FF is recorded as "#ff0000".
    int Color = 0;
};

class CurveDrawingTest : public ElementTest {
protected:
    // The sign gets both a fill and an outline, so areas and curves are drawn unless a test
    // switches one of them off.
    void SetUp() override {
        ElementTest::SetUp();
        World = TWO_System::CreatePage(1000, 1000);
        SetFillAndOutline(*Parts, 0x00FF00, 0x0000FF);
    }

    // The columns are fixed by the drawing code: 0 value, 1 position, 2 second value, 4 break
    // status, 7 colour. Numbers are stored as decimal text, so the colour 0x0000FF goes in as
    // "255".
    std::unique_ptr<TQClass_Table> Table(std::initializer_list<TPointRow> ARows) {
        auto table = CreateRoot<TQClass_Table>();
        for (const TPointRow& row : ARows) {
            TQClass_Record* record = table->AppendRecord();
            record->SetValue(0, QString::number(row.A));
            record->SetValue(1, QString::number(row.B));
            record->SetValue(2, QString::number(row.A2));
            record->SetValue(4, QString::number(row.Status));
            record->SetValue(7, QString::number(row.Color));
        }
        return table;
    }

    // The table lives only for this call; what remains are the recorded lines. An empty list means
    // that nothing at all was drawn.
    QStringList Curve(std::initializer_list<TPointRow> ARows, quint8 AOptions) {
        auto table = Table(ARows);
        return Record([&](TQuarvoDC& dc) {
            DrawCurveAndArea(&World, &dc, nullptr, Options, 1, Range, table.get(), Parts.get(), AOptions);
        });
    }

    // The points of the recorded polygons or polylines, "x,y x,y ...".
    static QStringList Shapes(const QStringList& ALines, const QString& AWord) {
        QStringList result;
        for (const QString& line : Starting(ALines, AWord)) {
            QStringList parts = line.split(QLatin1Char(' '));
            parts.removeFirst();
            if (AWord == QLatin1String("polygon")) parts.removeFirst();    // the fill rule
            // Only parts with a comma and without "=" count as points, which leaves out attributes
            // even when their value holds a comma.
            QStringList points;
            for (const QString& part : parts)
                if (part.contains(QLatin1Char(',')) && !part.contains(QLatin1Char('='))) points << part;
            result << points.join(QLatin1Char(' '));
        }
        return result;
    }

    // Left 100 and right 200 limit the values, top 0 and bottom 500 the positions.
    TRect Range{100, 0, 200, 500};
    std::unique_ptr<TQClass_SignOutLine> Parts = CreateRoot<TQClass_SignOutLine>();
};

// The two mixed calls give 69 and 58. Together they make 127, so the seven bits are all used and
// none is shared.
TEST_F(CurveDrawingTest, OptionBitsFollowTheirBooleans) {
    EXPECT_EQ(MakeCurveDrawFlags(false, false, false, false, false, false, false), 0);
    EXPECT_EQ(MakeCurveDrawFlags(true, false, true, false, false, false, true), 1 | 4 | 64);
    EXPECT_EQ(MakeCurveDrawFlags(false, true, false, true, true, true, false), 2 | 8 | 16 | 32);
}

TEST_F(CurveDrawingTest, ACurveIsClippedToTheValueRange) {
    // entirely left of the range: nothing
    EXPECT_TRUE(Curve({{50, 10}, {60, 20}, {70, 30}}, 0).isEmpty());
    // entirely right of it: the area from Left to Right, no curve
    const QStringList right = Curve({{300, 10}, {310, 20}, {320, 30}}, 0);
    // The three values are cut to 200 and the area closes at 100, so it fills the whole width. The
    // curve itself lies outside and is left out.
    EXPECT_EQ(Shapes(right, QStringLiteral("polygon")), QStringList{QStringLiteral("100,10 200,10 200,20 200,30 100,30")});
    EXPECT_TRUE(Starting(right, QStringLiteral("polyline")).isEmpty());
    // two equal records add one point
    const QStringList same = Curve({{150, 10}, {150, 10}, {160, 30}}, 0);
    EXPECT_EQ(Shapes(same, QStringLiteral("polyline")), QStringList{QStringLiteral("150,10 160,30")});
}

// The way from (150,10) to (50,20) meets the left edge 100 halfway, at position 15; the way back
// from (50,30) to (150,40) meets it at 35. Between 15 and 35 there is neither area nor curve.
TEST_F(CurveDrawingTest, LeavingThroughLeftAndComingBackGivesTwoAreasAndTwoCurves) {
    const QStringList lines = Curve({{150, 0}, {150, 10}, {50, 20}, {50, 30}, {150, 40}, {150, 50}}, 0);
    EXPECT_EQ(Shapes(lines, QStringLiteral("polygon")),
              (QStringList{QStringLiteral("100,0 150,0 150,10 100,15"), QStringLiteral("100,35 150,40 150,50 100,50")}));
    // The open curves lack the corners on the base line, but they do end and start at the crossing
    // points.
    EXPECT_EQ(Shapes(lines, QStringLiteral("polyline")),
              (QStringList{QStringLiteral("150,0 150,10 100,15"), QStringLiteral("100,35 150,40 150,50")}));
}

TEST_F(CurveDrawingTest, CloseToAxisRunsTheOutlineAlongTheBaseLine) {
    const QStringList lines = Curve({{150, 10}, {170, 20}}, cdf_CloseToAxis);
    // The outline gets the two base line corners (100,10) and (100,20). Without the option it
    // holds the curve points alone.
    EXPECT_EQ(Shapes(lines, QStringLiteral("polyline")), QStringList{QStringLiteral("100,10 150,10 170,20 100,20")});
    EXPECT_EQ(Shapes(Curve({{150, 10}, {170, 20}}, 0), QStringLiteral("polyline")),
              QStringList{QStringLiteral("150,10 170,20")});
}

TEST_F(CurveDrawingTest, ABreakEndsTheAreaAtTheLastPointOrAtItsOwnPosition) {
    const std::initializer_list<TPointRow> rows = {{150, 10}, {160, 20}, {180, 30, 1}, {170, 40}, {150, 50}};
    // The break record at position 30 is not drawn: the first area closes at 20, its last point,
    // and the next starts at 40.
    EXPECT_EQ(Shapes(Curve(rows, 0), QStringLiteral("polygon")),
              (QStringList{QStringLiteral("100,10 150,10 160,20 100,20"), QStringLiteral("100,40 170,40 150,50 100,50")}));
    // Now the break record belongs to the first area, which closes at its position 30. The second
    // area is the same as before.
    EXPECT_EQ(Shapes(Curve(rows, cdf_BreakAtPoint), QStringLiteral("polygon")),
              (QStringList{QStringLiteral("100,10 150,10 160,20 180,30 100,30"),
                           QStringLiteral("100,40 170,40 150,50 100,50")}));
    EXPECT_EQ(Shapes(Curve(rows, cdf_BreakAtPoint), QStringLiteral("polyline")),
              (QStringList{QStringLiteral("150,10 160,20 180,30"), QStringLiteral("170,40 150,50")}));
    // a last break right of the range closes the area at the base line and runs no outline along its own value
    EXPECT_EQ(Shapes(Curve({{150, 10}, {160, 20}, {300, 30, 1}}, cdf_CloseToAxis), QStringLiteral("polyline")),
              QStringList{QStringLiteral("100,10 150,10 160,20 100,20")});
}

TEST_F(CurveDrawingTest, MirroringAndSwappingMoveTheOutput) {
    // Both axes mirror within Range: a becomes 300 - a and b becomes 500 - b, so (170,20) goes to
    // (130,480).
    const QStringList mirrored = Curve({{150, 10}, {170, 20}}, cdf_MirrorH | cdf_MirrorV);
    EXPECT_EQ(Shapes(mirrored, QStringLiteral("polyline")), QStringList{QStringLiteral("150,490 130,480")});
    // The base line is mirrored too and runs along 200 instead of 100.
    EXPECT_EQ(Shapes(mirrored, QStringLiteral("polygon")), QStringList{QStringLiteral("200,490 150,490 130,480 200,480")});
    // swapped: (a, b) becomes (b, 2 Left - a)
    const QStringList swapped = Curve({{150, 10}, {170, 20}}, cdf_Swap);
    // With Left 100, (150,10) becomes (10, 200 - 150) = (10,50), and (170,20) becomes (20,30).
    EXPECT_EQ(Shapes(swapped, QStringLiteral("polyline")), QStringList{QStringLiteral("10,50 20,30")});
}

TEST_F(CurveDrawingTest, TheLogarithmicAxisTransformsTheCurveOnlyWithARangeAboveOne) {
    // The bottom is lowered to 100 so that the positions can be followed as whole numbers.
    Range = {100, 0, 200, 100};
    // R = 100: b = 10 becomes 100 * log10(10) / log10(100) = 50
    const QStringList log = Curve({{150, 10}, {160, 100}, {0, 100}}, cdf_LogScale);
    // The last record is no point of the curve; its position supplies R. The end point stays in
    // place: 100 * log10(100) / log10(100) = 100.
    EXPECT_EQ(Shapes(log, QStringLiteral("polyline")), QStringList{QStringLiteral("150,50 160,100")});
    // The area keeps the linear positions: its first corner stays at 10, where the curve moved to
    // 50.
    EXPECT_EQ(Shapes(log, QStringLiteral("polygon")), QStringList{QStringLiteral("100,10 150,10 160,100 100,100")});
    // log10(1) is 0 and would be the divisor, and 0 has no logarithm. For both the curve keeps its
    // plain positions.
    for (const int range : {1, 0}) {
        const QStringList plain = Curve({{150, 10}, {160, 100}, {0, range}}, cdf_LogScale);
        EXPECT_EQ(Shapes(plain, QStringLiteral("polyline")), QStringList{QStringLiteral("150,10 160,100")}) << range;
    }
}

TEST_F(CurveDrawingTest, NoAreaWithoutAFillAndNoCurveWithoutAPen) {
    EXPECT_TRUE(Starting(Curve({{150, 10}, {170, 20}}, cdf_NoAreaLegend), QStringLiteral("polygon")).isEmpty());
    EXPECT_TRUE(Starting(Curve({{150, 10}, {170, 20}}, cdf_NoAreaBand), QStringLiteral("polygon")).isEmpty());
    // Style 0 takes the pen away for the rest of the test, while the fill of Parts stays.
    Parts->OutLine()->SetStyle(0);
    EXPECT_TRUE(Starting(Curve({{150, 10}, {170, 20}}, 0), QStringLiteral("polyline")).isEmpty());
    // The fill is still set, so the empty result also shows that a single point makes no area.
    EXPECT_TRUE(Curve({{150, 10}}, 0).isEmpty());
}

TEST_F(CurveDrawingTest, ABandWithItsSecondValueRightOfTheRangeRunsAlongRight) {
    auto table = Table({{120, 10, 0, 250}, {130, 20, 0, 260}, {140, 30, 0, 190}});
    const QStringList lines = Record([&](TQuarvoDC& dc) {
        DrawCurveBand(&World, &dc, nullptr, Options, false, false, false, 1, Range, table.get(), Parts.get());
    });
    // The outline runs back along the first values and then forward along the second ones, cut to
    // 200. From 260 at position 20 to 190 at 30 the second value crosses 200 at 20 + 10 * 60 / 70
    // = 28.57, recorded as 29.
    EXPECT_EQ(Shapes(lines, QStringLiteral("polygon")),
              QStringList{QStringLiteral("140,30 130,20 120,10 200,10 200,20 200,29 190,30")});
    // a colour legend draws no band
    EXPECT_TRUE(Record([&](TQuarvoDC& dc) {
                    DrawCurveBand(&World, &dc, nullptr, Options, false, false, true, 1, Range, table.get(), Parts.get());
                }).isEmpty());
}

TEST_F(CurveDrawingTest, ColourBandsSplitHalfwayBetweenThePoints) {
    auto table = Table({{150, 0, 0, 0, 0x0000FF}, {160, 10, 0, 0, 0x00FF00}, {170, 20, 0, 0, 0xFF0000}});
    const QStringList lines = Record([&](TQuarvoDC& dc) {
        DrawColorBands(&World, &dc, nullptr, Options, false, false, false, 1, Range, table.get());
    });
    // The borders are the midpoints (155,5) and (165,15). The middle band has its own point
    // between them; the first and last bands reach only from their point to one midpoint.
    EXPECT_EQ(Shapes(lines, QStringLiteral("polygon")),
              (QStringList{QStringLiteral("100,0 150,0 155,5 100,5"), QStringLiteral("100,5 155,5 160,10 165,15 100,15"),
                           QStringLiteral("100,15 165,15 170,20 100,20")}));
    const QStringList polygons = Starting(lines, QStringLiteral("polygon"));
    // Stops the test before the indexing below if a band is missing.
    ASSERT_EQ(polygons.size(), 3);
    EXPECT_TRUE(polygons[0].contains(QLatin1String("#ff0000"))) << polygons[0].toStdString();
    EXPECT_TRUE(polygons[2].contains(QLatin1String("#0000ff"))) << polygons[2].toStdString();

    // bars: records 1 and 2 give one band in the colour of record 1
    const QStringList bars = Record([&](TQuarvoDC& dc) {
        DrawColorBands(&World, &dc, nullptr, Options, false, false, true, 1, Range, table.get());
    });
    // Records count from 0, so the band runs from position 10 to 20 without a split at the
    // midpoint. Nothing is drawn between 0 and 10.
    EXPECT_EQ(Shapes(bars, QStringLiteral("polygon")), QStringList{QStringLiteral("100,10 160,10 170,20 100,20")});
}

} // namespace
} // namespace quarvo::test
