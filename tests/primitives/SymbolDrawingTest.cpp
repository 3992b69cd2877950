// The sign registry's drawing of library symbols (mapped, rotated and reduced), of the sample kinds and of the
// consistency marks, recorded into an export group; and the sheet of all sample kinds and consistency codes.
#include "primitives/TSGN_SgnReg.h"

#include "definitions/TQClass_GraphicSign.h"
#include "primitives/QuarvoSignLibrarySources.h"
#include "primitives/RecordingPrimitiveTest.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SymReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/SampleSheet.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <optional>
#include <set>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using TRecords = std::vector<std::pair<QString, std::vector<qint32>>>;

class SymbolDrawingTest : public RecordingPrimitiveTest {
protected:
    void SetUp() override {
        RecordingPrimitiveTest::SetUp();
        auto symbols = std::make_unique<TSGN_SymReg>();
        auto lib = CreateRoot<TQClass_SymbolLib>();
        // 3: a line across the middle; 5: an ellipse over the box; 9: a filled circle of radius 40
        AddLine(*lib->AddSymbol(3, QStringLiteral("Bar")), 0, 50, 100, 50);
        TQClass_BasicDrawCommand* ellipse =
            lib->AddSymbol(5, QStringLiteral("Ring"))->EmptyDrawCommands()->AddCommand(TSymDrawType::SymEllipse);
        ellipse->Points()->AddPoint(0, 0);
        ellipse->Points()->AddPoint(100, 100);
        TQClass_BasicDrawCommand* dot =
            lib->AddSymbol(9, QStringLiteral("Dot"))->FillDrawCommands()->AddCommand(TSymDrawType::SymCircle);
        dot->Points()->AddPoint(50, 50);
        dot->Points()->AddPoint(40, 0);
        symbols->RefreshSymbolLib(QStringLiteral("TSTSYM"), std::move(lib));
        QuarvoSymbolRegistry = symbols.release();
        Line = CreateRoot<TQClass_Line>();
    }

    static void AddLine(TQClass_BasicSymbol& ASymbol, int X1, int Y1, int X2, int Y2) {
        TQClass_BasicDrawCommand* line = ASymbol.EmptyDrawCommands()->AddCommand(TSymDrawType::SymLine);
        line->Points()->AddPoint(X1, Y1);
        line->Points()->AddPoint(X2, Y2);
    }

    std::unique_ptr<TQClass_GraphicSymbol> Symbol(const QString& ATable, int ANumber, int AAngle = 0,
                                                  bool AScale = true) {
        auto symbol = CreateRoot<TQClass_GraphicSymbol>();
        symbol->SymbolDefs()->SetSymbTab(ATable);
        symbol->SymbolDefs()->SetIndex(quint16(ANumber));
        symbol->SymbolDefs()->SetSymbolAngle(quint16(AAngle));
        symbol->SymbolDefs()->SetScaleRotatedSymbol(AScale);
        return symbol;
    }

    // The records of one kind.
    TRecords Only(const QString& AKind) const {
        TRecords result;
        for (const auto& record : Exported())
            if (record.first == AKind) result.push_back(record);
        return result;
    }

    void Sample(int AKind, const TRect& ARect) {
        TSVO_SamplePic sample;
        sample.DrawType = quint8(AKind);
        Registry.DrawSample(*DC, Model.get(), Page, 1, false, sample, *Line, ARect, QString(), QString(), true);
    }

    void Consistency(int ACode1, int ACode2, int AY2, int ASymbolNr = 0) {
        TConsistencyRefs refs;
        ClearSymbolPair(refs);
        refs[0].DrawType = ACode1;
        refs[1].DrawType = ACode2;
        refs[0].SymbolNr = refs[1].SymbolNr = ASymbolNr;
        Registry.DrawKons(*DC, Model.get(), Page, 1, QString(), false, 100, 100, AY2, 30, 0, refs,
                          QStringLiteral("TSTSYM"), QString(), *Line);
    }

    TSGN_SgnReg Registry;
    std::unique_ptr<TQClass_Line> Line;
};

// The Y ranges of closed rectangle records.
std::vector<std::pair<int, int>> YRanges(const TRecords& ARecords) {
    std::vector<std::pair<int, int>> ranges;
    for (const auto& [kind, v] : ARecords)
        if (v.size() == 8) ranges.emplace_back(v[1], v[5]);
    return ranges;
}

} // namespace

// ---- library symbols ----

TEST_F(SymbolDrawingTest, RotationReducesTheSymbolToItsBox) {
    EXPECT_DOUBLE_EQ(SymbolRotationFactor(0), 1.0);
    EXPECT_NEAR(SymbolRotationFactor(450), 1 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(SymbolRotationFactor(900), 1.0, 1e-12);
    EXPECT_NEAR(SymbolRotationFactor(-450), 1 / std::sqrt(2.0), 1e-12);

    struct Case {
        int Number;
        int Angle;
        bool Scale;
        std::vector<qint32> First;
    };
    // the line (0, 50)-(100, 50) and the circle of radius 40 in a box of 100 x 100 at (0, 0)
    const Case cases[] = {
        {3, 0, true, {0, 50, 100, 50}},    {3, 450, true, {25, 25, 75, 75}}, {3, 450, false, {15, 15, 85, 85}},
        {3, 900, true, {50, 0, 50, 100}},  {9, 450, true, {50, 50, 28}},     {9, 900, false, {50, 50, 40}},
        {9, 450, false, {50, 50, 28}},
    };
    for (const Case& c : cases) {
        Model->Elements()->FreeAll();
        Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("TSTSYM"), c.Number, c.Angle, c.Scale),
                                   Page, 1, 0, 0, 100, 100);
        const TRecords records = Only(c.Number == 3 ? QStringLiteral("line") : QStringLiteral("circle"));
        ASSERT_FALSE(records.empty()) << c.Number << "/" << c.Angle;
        EXPECT_EQ(records.front().second, c.First) << c.Number << "/" << c.Angle << "/" << c.Scale;
    }
    EXPECT_TRUE(Device.Lines().isEmpty());
}

TEST_F(SymbolDrawingTest, ARotatedEllipseIsAPolygonOfItsBoxSize) {
    EXPECT_EQ(RotatedEllipsePointCount(50, 50), 21);
    EXPECT_EQ(RotatedEllipsePointCount(3000, 100), 501);
    EXPECT_EQ(RotatedEllipsePointCount(100, 250), 51);
    for (const auto& [w, h, points] : {std::tuple{50, 50, 21}, std::tuple{3000, 100, 501}}) {
        Model->Elements()->FreeAll();
        Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("TSTSYM"), 5, 300), Page, 1, 0, 0, w, h);
        const TRecords records = Exported();
        ASSERT_EQ(records.size(), 1u) << w;
        EXPECT_EQ(records[0].second.size(), size_t(2 * points)) << w;
        // the polygon starts and ends at the same point
        EXPECT_EQ(records[0].second[0], records[0].second[2 * points - 2]);
    }
}

// Symbol coordinates near the ends of the 32-bit range, as a damaged or hostile library file holds them: a command
// whose placed coordinates a drawing can hold is drawn where exact arithmetic puts it, one that reaches beyond is
// left out; nothing wraps around to the other end of the range.
TEST_F(SymbolDrawingTest, CommandsReachingBeyondTheCoordinateRangeAreLeftOutAndNoneWraps) {
    constexpr int most = std::numeric_limits<int>::max();
    const struct Case {
        const char* What;
        TSymDrawType Type;
        std::vector<std::pair<int, int>> Points;
        int Angle, X, Width;
        // the single record expected, or none
        std::optional<std::vector<qint32>> Record;
    } cases[] = {
        // the box of the arc is 95 - (-2147483643) wide, more than an int holds, around a centre that turned 90
        // degrees stands at (50, -1073741774)
        {"turned arc", TSymDrawType::SymArc, {{-2147483643, 0}, {95, 100}, {0, 50}, {100, 50}}, 900, 0, 100,
         std::vector<qint32>{-1073741819, -1073741824, 1073741919, -1073741724, 50, 0, 50, 100}},
        {"line", TSymDrawType::SymLine, {{most - 47, 0}, {0, 0}}, 0, 1000, 100, std::nullopt},
        {"rectangle", TSymDrawType::SymRectangle, {{0, 0}, {most, 100}}, 0, 0, 1000, std::nullopt},
        {"ellipse", TSymDrawType::SymEllipse, {{0, 0}, {most, 100}}, 0, 0, 1000, std::nullopt},
        {"turned polygon", TSymDrawType::SymPoly, {{0, 0}, {most, 0}, {0, 100}}, 450, 0, 1000, std::nullopt},
        {"circle", TSymDrawType::SymCircle, {{50, 50}, {most, 0}}, 0, 0, 200, std::nullopt},
        {"turned circle", TSymDrawType::SymCircle, {{50, 50}, {most, 0}}, 450, 0, 200, std::nullopt},
        {"arc", TSymDrawType::SymArc, {{0, 0}, {most, 100}, {0, 50}, {100, 50}}, 0, 0, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        auto lib = CreateRoot<TQClass_SymbolLib>();
        TQClass_BasicDrawCommand* command =
            lib->AddSymbol(1, QStringLiteral("Edge"))->EmptyDrawCommands()->AddCommand(c.Type);
        for (const auto& [x, y] : c.Points) command->Points()->AddPoint(x, y);
        SymbolRegistry()->RefreshSymbolLib(QStringLiteral("EDGE"), std::move(lib));
        Model->Elements()->FreeAll();
        Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("EDGE"), 1, c.Angle), Page, 1, c.X, 0,
                                   c.Width, c.Width);
        const TRecords records = Exported();
        if (!c.Record) {
            EXPECT_TRUE(records.empty()) << records.size() << " records, the first with " << records[0].second.size()
                                         << " values";
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].second, *c.Record);
    }

    // a turned ellipse far out in the symbol's units whose ends' sum exceeds an int: its polygon lies about the
    // turned centre (2147483300, 2147483300) of a box one unit wide, at (-21474832, 21474833)
    auto lib = CreateRoot<TQClass_SymbolLib>();
    TQClass_BasicDrawCommand* ellipse =
        lib->AddSymbol(1, QStringLiteral("Far"))->EmptyDrawCommands()->AddCommand(TSymDrawType::SymEllipse);
    ellipse->Points()->AddPoint(most - 647, most - 647);
    ellipse->Points()->AddPoint(most - 47, most - 47);
    SymbolRegistry()->RefreshSymbolLib(QStringLiteral("EDGE"), std::move(lib));
    Model->Elements()->FreeAll();
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("EDGE"), 1, 900), Page, 1, 0, 0, 1, 1);
    const TRecords records = Exported();
    ASSERT_EQ(records.size(), 1u);
    const std::vector<qint32>& points = records[0].second;
    ASSERT_EQ(points.size(), size_t(2 * RotatedEllipsePointCount(1, 1)));
    int away = 0;
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        if (std::abs(points[i] + 21474832) > 3 || std::abs(points[i + 1] - 21474833) > 3) ++away;
    EXPECT_EQ(away, 0) << "first point (" << points[0] << ", " << points[1] << ")";
}

TEST_F(SymbolDrawingTest, MissingLibrariesDrawNothingAndMissingNumbersTheFirstSymbol) {
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("NOTHERE"), 3), Page, 1, 0, 0, 100, 100);
    auto empty = CreateRoot<TQClass_SymbolLib>();
    SymbolRegistry()->RefreshSymbolLib(QStringLiteral("EMPTY"), std::move(empty));
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("EMPTY"), 0), Page, 1, 0, 0, 100, 100);
    EXPECT_TRUE(Exported().empty());
    // 77 is no symbol: the first one, the bar, is drawn in the box at (200, 300)
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("TSTSYM"), 77), Page, 1, 200, 300, 50, 20);
    EXPECT_EQ(Exported(), (TRecords{{"line", {200, 310, 250, 310}}}));
    // an opaque fill paints the box white first
    auto opaque = Symbol(QStringLiteral("TSTSYM"), 3);
    opaque->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    Model->Elements()->FreeAll();
    Registry.DrawSymbolToWorld(*DC, Model.get(), *opaque, Page, 1, 0, 0, 10, 10);
    const TRecords records = Exported();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].first, QStringLiteral("hatch"));
    EXPECT_EQ(records[2].first, QStringLiteral("line"));
}

TEST_F(SymbolDrawingTest, ShapesKeptForManyPlacesDrawAsSinglePlacesDo) {
    // an opaque red fill with a blue outline, the same symbol transparent and opaque in green, and the outline-only
    // symbols between
    auto red = Symbol(QStringLiteral("TSTSYM"), 9);
    red->SignOutLine()->SetSolidSingleColor(0x0000FF);
    red->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    red->SignOutLine()->OutLine()->SetColor(0xFF0000);
    red->SignOutLine()->OutLine()->SetWidth(3);
    auto clear = Symbol(QStringLiteral("TSTSYM"), 9);
    clear->SignOutLine()->SetSolidSingleColor(0x00FF00);
    auto green = Symbol(QStringLiteral("TSTSYM"), 9);
    green->SignOutLine()->SetSolidSingleColor(0x00FF00);
    green->SignOutLine()->Sign()->Colors()->SetTransparent(false);
    const auto bar = Symbol(QStringLiteral("TSTSYM"), 3);
    const auto ring = Symbol(QStringLiteral("TSTSYM"), 5);
    const TQClass_GraphicSymbol* const order[] = {red.get(),   red.get(),   bar.get(),   red.get(), ring.get(),
                                                  clear.get(), clear.get(), green.get(), red.get()};
    const auto draw = [&](bool AKeepShapes) {
        QImage image(450, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TSymbolShapes shapes;
        int x = 0;
        for (const TQClass_GraphicSymbol* symbol : order) {
            Registry.DrawSymbolToWorld(dc, nullptr, *symbol, Page, 1, x, 20, 40, 40, AKeepShapes ? &shapes : nullptr);
            x += 45;
        }
        painter.end();
        return image;
    };
    const QImage single = draw(false);
    EXPECT_NE(single.pixel(20, 40), qRgb(255, 255, 255));
    EXPECT_EQ(draw(true), single);
}

TEST_F(SymbolDrawingTest, ThePseudoLibrariesDrawTheirMarks) {
    // "$Sampletypes" 18: the box and its diagonal
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("$Sampletypes"), 18), Page, 1, 10, 20, 40,
                               60);
    EXPECT_EQ(Exported(), (TRecords{{"closed", {10, 20, 50, 20, 50, 80, 10, 80}}, {"line", {10, 20, 50, 80}}}));
    // "$Consistency" 22: the outlined column of width 30 around the box's middle
    Model->Elements()->FreeAll();
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("$Consistency"), 22), Page, 1, 0, 0, 100, 50);
    EXPECT_EQ(Exported(), (TRecords{{"closed", {35, 0, 65, 0, 65, 50, 35, 50}}}));
    // "$Groundwater" 1: the groundwater sign of its row
    Model->Elements()->FreeAll();
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("$Groundwater"), 1), Page, 1, 0, 0, 100, 100);
    EXPECT_FALSE(Exported().empty());
}

// ---- sample kinds ----

TEST_F(SymbolDrawingTest, SampleKindsPlaceTheirLinesByTheRectangle) {
    const std::vector<qint32> box60{100, 100, 140, 100, 140, 160, 100, 160};
    const std::vector<qint32> box40{100, 100, 140, 100, 140, 140, 100, 140};
    struct Case {
        int Kind;
        TRect Rect;
        TRecords Expected;
    };
    const Case cases[] = {
        // 60 high: y0 = max(B - 100, T) is the top
        {2,
         {100, 100, 140, 160},
         {{"closed", box60},
          {"line", {120, 100, 120, 160}},
          {"line", {100, 100, 140, 100}},
          {"line", {100, 100, 120, 160}},
          {"line", {140, 100, 120, 160}}}},
        // 40 high: cy - 25 lies above the top, so d = cy - T = 20
        {4, {100, 100, 140, 140}, {{"closed", box40}, {"line", {100, 100, 140, 120}}, {"line", {100, 140, 140, 120}}}},
        {3, {100, 100, 140, 160}, {{"closed", box60}, {"line", {120, 100, 120, 160}}}},
        {19, {100, 100, 140, 160}, {{"closed", box60}, {"line", {140, 100, 100, 160}}}},
        // the solid bottom of at most the width
        {11,
         {100, 100, 140, 160},
         {{"closed", box60},
          {"line", {120, 100, 120, 160}},
          {"hatch", {100, 120, 140, 120, 140, 160, 100, 160}},
          {"closed", {100, 120, 140, 120, 140, 160, 100, 160}}}},
        {22, {100, 100, 140, 160}, {}},
    };
    for (const Case& c : cases) {
        Model->Elements()->FreeAll();
        Sample(c.Kind, c.Rect);
        EXPECT_EQ(Exported(), c.Expected) << "kind " << c.Kind;
    }
    EXPECT_TRUE(Device.Lines().isEmpty());
}

TEST_F(SymbolDrawingTest, SampleKindsDrawOnTheDeviceWithoutExportGroup) {
    for (int kind = 1; kind <= 21; ++kind) {
        TSVO_SamplePic sample;
        sample.DrawType = quint8(kind);
        sample.SymbolNr = 9;
        Registry.DrawSample(*DC, nullptr, Page, 1, false, sample, *Line, TRect{100, 100, 140, 160}, QString(),
                            QStringLiteral("TSTSYM"), true);
    }
    EXPECT_GT(Device.Lines().size(), 40);
    EXPECT_TRUE(Exported().empty());
}

// ---- consistency marks ----

TEST_F(SymbolDrawingTest, ConsistencyBlocksAndBarsFillTheColumn) {
    Consistency(21, 0, 155);
    EXPECT_EQ(YRanges(Only(QStringLiteral("closed"))),
              (std::vector<std::pair<int, int>>{{100, 115}, {120, 135}, {140, 155}}));
    EXPECT_EQ(Only(QStringLiteral("hatch")).size(), 3u);
    EXPECT_EQ(Only(QStringLiteral("closed")).front().second[0], 85);
    EXPECT_EQ(Only(QStringLiteral("closed")).front().second[2], 115);

    Model->Elements()->FreeAll();
    Consistency(20, 0, 135);
    EXPECT_EQ(YRanges(Only(QStringLiteral("closed"))),
              (std::vector<std::pair<int, int>>{{103, 106}, {113, 116}, {123, 126}}));

    // a remainder of 7 gives a short last block; codes outside the tables draw nothing
    Model->Elements()->FreeAll();
    Consistency(21, 47, 127);
    EXPECT_EQ(YRanges(Only(QStringLiteral("closed"))), (std::vector<std::pair<int, int>>{{100, 115}, {120, 127}}));
    Model->Elements()->FreeAll();
    Consistency(0, 47, 200);
    EXPECT_TRUE(Exported().empty());
}

TEST_F(SymbolDrawingTest, ConsistencyMarksBeyondAPageOrTheCoordinateRangeAreRefused) {
    constexpr int most = int(TQClass_Line::MaxSpecialRepeats);
    // bars every 10 and blocks every 20 one repeat past the bound: nothing of them, the other code still drawn
    for (int code : {20, 21}) {
        Model->Elements()->FreeAll();
        Consistency(code, 22, 100 + (code == 20 ? 10 : 20) * (most + 1));
        EXPECT_EQ(Exported().size(), 1u) << code;
        EXPECT_TRUE(Only(QStringLiteral("hatch")).empty()) << code;
    }
    // of a column far taller than the page of 1000 only the bars about the page are made, at the places of the
    // whole column's: from its start at 100, and from a start far above the page
    for (const int Y1 : {100, -10 * most / 2}) {
        SCOPED_TRACE(Y1);
        Model->Elements()->FreeAll();
        TConsistencyRefs refs;
        ClearSymbolPair(refs);
        refs[0].DrawType = 20;
        Registry.DrawKons(*DC, Model.get(), Page, 1, QString(), false, 100, Y1, Y1 + 10 * most, 30, 0, refs,
                          QString(), QString(), *Line);
        const auto Bars = YRanges(Only(QStringLiteral("closed")));
        EXPECT_LT(Bars.size(), 1000u);
        std::vector<std::pair<int, int>> OnPage, Expected;
        for (const auto& Bar : Bars)
            if (Bar.first >= 0 && Bar.second <= 1000) OnPage.push_back(Bar);
        for (int y = Y1 + 3; y + 3 <= 1000; y += 10)
            if (y >= 0) Expected.emplace_back(y, y + 3);
        EXPECT_EQ(OnPage, Expected);
    }
    // a symbol box whose bottom lies past the coordinate range draws no blocks at wrapped coordinates
    Model->Elements()->FreeAll();
    const int top = std::numeric_limits<int>::max() - 100;
    Registry.DrawSymbolToWorld(*DC, Model.get(), *Symbol(QStringLiteral("$Consistency"), 21), Page, 1, 0, top, 100,
                               1000);
    EXPECT_TRUE(Exported().empty());
    // as does a second line whose distance takes it past the range
    TConsistencyRefs refs;
    ClearSymbolPair(refs);
    refs[1].DrawType = 4;
    Registry.DrawKons(*DC, Model.get(), Page, 1, QString(), false, 100, 100, 200, 30, std::numeric_limits<int>::max(),
                      refs, QString(), QString(), *Line);
    EXPECT_TRUE(Exported().empty());
}

TEST_F(SymbolDrawingTest, APairOfSymbolCodesPlacesTheSymbolsLeftAndRightOfTheColumn) {
    Consistency(42, 42, 200, 9);
    std::set<std::pair<int, int>> centres;
    for (const auto& [kind, v] : Only(QStringLiteral("circle"))) centres.insert({v[0], v[1]});
    // boxes of 15 x 15 at (93, 193) and (122, 193), the dot in their middle
    EXPECT_EQ(centres, (std::set<std::pair<int, int>>{{101, 201}, {130, 201}}));
    EXPECT_TRUE(Device.Lines().isEmpty());
}

TEST_F(SymbolDrawingTest, PatternLinesOfTheFirstAndSecondCodeStandApart) {
    TConsistencyRefs refs;
    ClearSymbolPair(refs);
    refs[0].DrawType = 2;
    refs[1].DrawType = 2;
    Registry.DrawKons(*DC, Model.get(), Page, 1, QString(), false, 100, 100, 200, 30, 40, refs, QString(), QString(),
                      *Line);
    std::set<int> xs;
    for (const auto& [kind, v] : Exported())
        if (!v.empty()) xs.insert(v[0]);
    ASSERT_FALSE(xs.empty());
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](int x) { return x >= 130; }));
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](int x) { return x < 130; }));
}

// ---- the sheet of the shots ----

TEST_F(SymbolDrawingTest, TheSheetShowsTheBarsOfCode20AtTheirPlaces) {
    const QImage sheet = PaintSampleSheet(Registry);
    const TSampleSheetColumn bars = SampleSheetConsistencyColumn(20);
    const auto dark = [&](int Y) { return qGray(sheet.pixel(bars.X, Y)) < 128; };
    for (int k = 0; k < (bars.Y2 - bars.Y1) / 10; ++k) {
        EXPECT_TRUE(dark(bars.Y1 + 10 * k + 4)) << "bar " << k;
        EXPECT_FALSE(dark(bars.Y1 + 10 * k + 8)) << "gap " << k;
    }
    EXPECT_FALSE(dark(bars.Y1 + 1));
}
