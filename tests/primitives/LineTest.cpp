// The persisted pen: its stored properties and style views, the pens it makes at a view's scale, its figures on a
// recording device and as export outlines, and the vertical special patterns.
#include "core/TQ_ClassRegistry.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/RecordingPrimitiveTest.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"
#include "support/StreamRoundTrip.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A line over the recording fixture.
class LineTest : public RecordingPrimitiveTest {
protected:
    void SetUp() override {
        RecordingPrimitiveTest::SetUp();
        Line = CreateRoot<TQClass_Line>();
    }

    // The recorded lines that start with AKind ("line", "ellipse", "path", ...).
    QStringList Recorded(const QString& AKind) const {
        QStringList found;
        for (const QString& line : Device.Lines())
            if (line.startsWith(AKind + QLatin1Char(' '))) found << line;
        return found;
    }
    // The pen of a recorded line (what follows "pen=").
    static QString PenOf(const QString& ALine) {
        static const QRegularExpression pen(QStringLiteral("pen=(\\S+)"));
        return pen.match(ALine).captured(1);
    }
    // The export outlines, each as its type and values.
    std::vector<std::pair<TGrfExpOutLineType, std::vector<qint32>>> Exported() const {
        std::vector<std::pair<TGrfExpOutLineType, std::vector<qint32>>> items;
        for (TQ_Object* item : *Model->Elements()) {
            auto* outline = dynamic_cast<TQClass_GrfExpOutLine*>(item);
            if (!outline) continue;
            std::vector<qint32> values;
            const TQClass_GrfExpPoints* points = outline->GrfExpBaseInfo()->Points();
            for (int i = 0; i < points->Count(); ++i) values.push_back(points->GetPointValue(i));
            items.emplace_back(outline->OutLineType(), values);
        }
        return items;
    }
    static std::vector<qint32> Seg(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) { return {X1, Y1, X2, Y2}; }

    std::unique_ptr<TQClass_Line> Line;
    // 10 pixels per world unit (Page has 1), Y downwards as on a page.
    const TWO_System Zoomed{0, 100, 100, 0, 0, 1000, 1000, 0, false, FitType::UnFit};
};

} // namespace

TEST_F(LineTest, StoredPropertiesAndTheirStyleViews) {
    EXPECT_EQ(Line->Style(), 1);
    EXPECT_EQ(Line->Color(), 0u);
    EXPECT_TRUE(Line->ExtendedPen());
    EXPECT_EQ(Line->Width(), 0);
    EXPECT_EQ(Line->WidthHMM(), 10);
    EXPECT_EQ(Line->GetClassChangeMsg(), 201);
    EXPECT_EQ(Line->GetImageIndex(), 87);
    EXPECT_EQ(Line->UserClassName(), "Line type");
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_Line")), 104);
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_GrfExpOutLine")), 152);

    // the six pen styles both ways; a stored style above 5 reads solid, other styles leave it alone
    const Qt::PenStyle styles[] = {Qt::NoPen,   Qt::SolidLine,   Qt::DashLine,
                                   Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    for (int i = 0; i < 6; ++i) {
        Line->SetVclStyle(styles[i]);
        EXPECT_EQ(Line->Style(), i);
        EXPECT_EQ(Line->VclStyle(), styles[i]);
    }
    Line->SetVclStyle(Qt::CustomDashLine);
    EXPECT_EQ(Line->Style(), 5);
    Line->SetStyle(9);
    EXPECT_EQ(Line->VclStyle(), Qt::SolidLine);
    EXPECT_EQ(Line->WinStyle(), 0u);
    Line->SetStyle(2);
    EXPECT_EQ(Line->WinStyle(), 1u);

    Line->SetColor(0x0000FF);
    Line->SetWidthHMM(35);
    auto back = Reloaded(*Line);
    EXPECT_EQ(back->Style(), 2);
    EXPECT_EQ(back->Color(), 0x0000FFu);
    EXPECT_EQ(back->WidthHMM(), 35);

    // the pens of a text frame start without a line
    auto frame = CreateRoot<TQClass_TextFrame>();
    for (TQ_Quarvo* pen : {frame->TextLine(), frame->TextBorder()}) {
        auto* line = dynamic_cast<TQClass_Line*>(pen);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Style(), 0);
    }
}

TEST_F(LineTest, PensScaleWithTheViewAndPutThePreviousPenBack) {
    struct Case {
        const char* What;
        quint8 Style;
        bool Extended;
        const TWO_System* World;
        QString Pen;
    };
    const Case cases[] = {
        {"1 px per unit", 1, true, &Page, QStringLiteral("1:1:#000000")},
        {"10 px per unit", 1, true, &Zoomed, QStringLiteral("1:10:#000000")},
        {"dashed at 1 px", 2, true, &Page, QStringLiteral("6:1:#000000:dash=60,20")},
        {"dashed at 10 px", 2, true, &Zoomed, QStringLiteral("6:10:#000000:dash=600,200")},
        {"cosmetic at 1 px", 1, false, &Page, QStringLiteral("1:3:#000000")},
        {"cosmetic at 10 px", 1, false, &Zoomed, QStringLiteral("1:3:#000000")},
        {"cosmetic dotted", 3, false, &Zoomed, QStringLiteral("3:3:#000000")},
    };
    const QPen before(Qt::red);
    DC->SelectPen(before);
    for (const Case& c : cases) {
        Line->SetStyle(c.Style);
        Line->SetExtendedPen(c.Extended);
        Line->SetWidth(3);
        Device.Clear();
        Line->DrawDCWorld(*DC, *c.World, 10, 10, 50, 10);
        const QStringList lines = Recorded(QStringLiteral("line"));
        ASSERT_EQ(lines.size(), 1) << c.What;
        EXPECT_EQ(PenOf(lines[0]), c.Pen) << c.What;
        EXPECT_EQ(DC->Pen(), before) << c.What;
    }

    // no line at all
    Line->SetStyle(0);
    EXPECT_EQ(Line->CreatePen(Page).style(), Qt::NoPen);
    Device.Clear();
    Line->DrawDCWorld(*DC, Page, 10, 10, 50, 10);
    Line->DrawWorld(*DC, Model.get(), Page, 1, 10, 10, 50, 10);
    Line->DrawWorldSpecial(*DC, nullptr, Page, 1, 1, 0, 0, 100, 10, 20, 5, false, false, false);
    EXPECT_TRUE(Device.Lines().isEmpty());
    EXPECT_TRUE(Exported().empty());
}

TEST_F(LineTest, FiguresDrawOrExportTheirOutlines) {
    // an open stroke through 2, 3 and 4 points: as many segments drawn as exported
    for (int c = 2; c <= 4; ++c) {
        Device.Clear();
        Model = CreateRoot<TQClass_GrfExpGroup>();
        Line->DrawWorldAnstrich(*DC, nullptr, Page, 1, c, 0, 0, 10, 0, 10, 10, 0, 10);
        EXPECT_EQ(Recorded(QStringLiteral("line")).size(), c - 1) << c;
        Line->DrawWorldAnstrich(*DC, Model.get(), Page, 1, c, 0, 0, 10, 0, 10, 10, 0, 10);
        const std::vector<std::vector<qint32>> all = {Seg(0, 0, 10, 0), Seg(10, 0, 10, 10), Seg(10, 10, 0, 10)};
        const auto items = Exported();
        ASSERT_EQ(items.size(), size_t(c - 1)) << c;
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].second, all[i]) << c;
    }

    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->SetColor(0x00FF00);
    Line->GRFIO_AddPolyline(Model.get(), 7, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}, true);
    Line->GRFIO_AddRectangle(Model.get(), 7, 0, 0, 10, 5);
    Line->GRFIO_AddEllipse(Model.get(), 7, 0, 0, 10, 5);
    Line->GRFIO_AddArc(Model.get(), 7, 0, 0, 10, 10, 10, 5, 0, 5);
    // only arcs are exported of the three round figures
    for (TSymDrawType what : {TSymDrawType::SymArc, TSymDrawType::SymChord, TSymDrawType::SymPie})
        Line->MakeArcChordPie(*DC, Model.get(), Page, 7, what, 0, 0, 4, 4, 4, 2, 0, 2);
    const auto items = Exported();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].second, (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(items[0].first, TGrfExpOutLineType::exolt_linepoly);
    EXPECT_EQ(items[1].second, (std::vector<qint32>{0, 0, 10, 0, 10, 5, 0, 5}));
    EXPECT_EQ(items[2].first, TGrfExpOutLineType::exolt_ellipse);
    EXPECT_EQ(items[3].first, TGrfExpOutLineType::exolt_arc);
    EXPECT_EQ(items[4].second, (std::vector<qint32>{0, 0, 4, 4, 4, 2, 0, 2}));
    auto* first = dynamic_cast<TQClass_GrfExpOutLine*>(Model->Elements()->At(0));
    EXPECT_TRUE(first->Closed);
    EXPECT_EQ(first->GrfExpBaseInfo()->Layer(), 7);
    EXPECT_EQ(first->Line()->Color(), 0x00FF00u);
    EXPECT_TRUE(dynamic_cast<TQClass_GrfExpOutLine*>(Model->Elements()->At(2))->Closed == false);

    // a filled disk exports as its circle and one ring per device pixel inside it; DrawCircle does not fill
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->MakeCircle(*DC, Model.get(), Page, 1, 50, 50, 4, true);
    Line->DrawCircle(*DC, Model.get(), Page, 1, 20, 20, 4, true);
    std::vector<qint32> radii;
    for (const auto& [type, values] : Exported()) {
        EXPECT_EQ(type, TGrfExpOutLineType::exolt_circle);
        radii.push_back(values.at(2));
    }
    EXPECT_EQ(radii, (std::vector<qint32>{4, 3, 2, 1, 4}));

    // a target without an element list receives nothing
    auto bare = CreateRoot<TQClass_GrfExpElement>();
    Line->GRFIO_AddLine(bare.get(), 1, 0, 0, 1, 1);
    Line->DrawWorld(*DC, bare.get(), Page, 1, 0, 0, 1, 1);
    EXPECT_EQ(bare->Count(), 1);
}

TEST_F(LineTest, DashedSpecialPatternEndsWithAShortDash) {
    // height 45, period 20, gaps of 5: dashes 0-15, 20-35 and a last one 40-45
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 2, 100, 0, 45, 10, 20, 5, false, false, false);
    const auto items = Exported();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].second, Seg(100, 0, 100, 15));
    EXPECT_EQ(items[1].second, Seg(100, 20, 100, 35));
    EXPECT_EQ(items[2].second, Seg(100, 40, 100, 45));

    // on the device the same dashes, each line stopping one pixel short of its end
    const QPen before(Qt::blue);
    DC->SelectPen(before);
    Line->DrawWorldSpecial(*DC, nullptr, Page, 1, 2, 100, 0, 45, 10, 20, 5, false, false, false);
    const QStringList lines = Recorded(QStringLiteral("line"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("line 100,0 100,14 "))) << lines[0];
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("line 100,20 100,34 "))) << lines[1];
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("line 100,40 100,44 "))) << lines[2];
    EXPECT_EQ(DC->Pen(), before);

    // doubled at -d and +d (d = 20 div 6)
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 2, 100, 0, 45, 10, 20, 5, true, false, false);
    const auto doubled = Exported();
    ASSERT_EQ(doubled.size(), 6u);
    EXPECT_EQ(doubled[0].second, Seg(97, 0, 97, 15));
    EXPECT_EQ(doubled[3].second, Seg(103, 0, 103, 15));
}

TEST_F(LineTest, ShortOrPeriodlessSpecialPatterns) {
    // below one period only the full-height lines remain, and not for the patterns made of columns
    const std::map<int, std::vector<std::vector<qint32>>> fullHeight = {
        {1, {Seg(100, 0, 100, 10)}},
        {7, {Seg(98, 0, 98, 10)}},
        {8, {Seg(100, 0, 100, 10)}},
        {11, {Seg(98, 0, 98, 10)}},
        {12, {Seg(100, 0, 100, 10)}},
        {13, {Seg(96, 0, 96, 10), Seg(104, 0, 104, 10)}},
        {14, {Seg(96, 0, 96, 10), Seg(104, 0, 104, 10), Seg(100, 0, 100, 10)}},
        {5, {}},
        {6, {}},
        {9, {}},
        {10, {}},
    };
    for (const auto& [type, expected] : fullHeight) {
        Model = CreateRoot<TQClass_GrfExpGroup>();
        Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, type, 100, 0, 10, 8, 20, 5, false, false, false);
        std::vector<std::vector<qint32>> values;
        for (const auto& item : Exported()) values.push_back(item.second);
        EXPECT_EQ(values, expected) << type;
    }

    // without a period nothing is drawn or exported, for every type and with every option
    Device.Clear();
    Model = CreateRoot<TQClass_GrfExpGroup>();
    for (int type = 0; type <= 15; ++type)
        for (bool option : {false, true}) {
            Line->DrawWorldSpecial(*DC, nullptr, Page, 1, type, 100, 0, 45, 10, 0, 5, option, option, option);
            Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, type, 100, 0, 45, 10, 0, 5, option, option, option);
        }
    EXPECT_TRUE(Device.Lines().isEmpty());
    EXPECT_TRUE(Exported().empty());
}

TEST_F(LineTest, WavesTeethArcsAndColumns) {
    // the wave of period 20: end cut e = 1, step 18; over 40 two arcs, right then left, and a partial third
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 3, 100, 0, 40, 10, 20, 5, false, false, false);
    std::vector<std::vector<qint32>> arcs;
    for (const auto& [type, values] : Exported())
        if (type == TGrfExpOutLineType::exolt_arc) arcs.push_back(values);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0], (std::vector<qint32>{95, -1, 115, 19, 100, 0, 100, 18}));
    EXPECT_EQ(arcs[1], (std::vector<qint32>{85, 17, 105, 37, 100, 36, 100, 18}));
    // 40 mod 18 = 4 is too short for a partial arc; over 45 the rest of 9 gives one on the right
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 3, 100, 0, 45, 10, 20, 5, false, false, false);
    arcs.clear();
    for (const auto& [type, values] : Exported())
        if (type == TGrfExpOutLineType::exolt_arc) arcs.push_back(values);
    ASSERT_EQ(arcs.size(), 3u);
    // w = Round(Sqrt(10² - |9 + 1 - 10|²)) = 10
    EXPECT_EQ(arcs[2], (std::vector<qint32>{95, 35, 115, 55, 100, 36, 95, 45}));

    // three waves; with Welle2Dash the second one is dotted on the device only
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 3, 100, 0, 40, 10, 20, 5, false, true, true);
    arcs.clear();
    for (const auto& [type, values] : Exported())
        if (type == TGrfExpOutLineType::exolt_arc) arcs.push_back(values);
    ASSERT_EQ(arcs.size(), 6u);
    EXPECT_EQ(arcs[0][4], 97);
    EXPECT_EQ(arcs[2][4], 103);
    EXPECT_EQ(arcs[4][4], 100);
    Device.Clear();
    Line->DrawWorldSpecial(*DC, nullptr, Page, 1, 3, 100, 0, 40, 10, 20, 5, true, true, false);
    QStringList pens;
    for (const QString& line : Recorded(QStringLiteral("path"))) pens << PenOf(line);
    ASSERT_EQ(pens.size(), 4);
    EXPECT_EQ(pens[0], QStringLiteral("1:1:#000000"));
    EXPECT_EQ(pens[2], QStringLiteral("6:1:#000000:dash=10,10"));

    // saw teeth: slanted and back, and a last slanted line over the rest of 10 (10 * 10 / 20 = 5)
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 4, 100, 0, 30, 10, 20, 5, false, false, false);
    std::vector<std::vector<qint32>> values;
    for (const auto& item : Exported()) values.push_back(item.second);
    EXPECT_EQ(values,
              (std::vector<std::vector<qint32>>{Seg(105, 0, 95, 20), Seg(95, 20, 105, 20), Seg(105, 20, 100, 30)}));

    // half circles: one arc per period in the box of radius h
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 5, 100, 0, 45, 10, 20, 5, false, false, false);
    ASSERT_EQ(Exported().size(), 2u);
    EXPECT_EQ(Exported()[1].second, (std::vector<qint32>{90, 20, 110, 40, 90, 30, 110, 30}));

    // a filled column: its circles in a solid brush of the line colour on the device, then the brush put back;
    // exported as disks of rings, while open circles are one record each
    Line->SetColor(0x0000FF);
    const QBrush brushBefore = DC->Brush();
    Device.Clear();
    Line->DrawWorldSpecial(*DC, nullptr, Page, 1, 6, 100, 0, 45, 10, 20, 5, false, false, false);
    const QStringList ellipses = Recorded(QStringLiteral("ellipse"));
    ASSERT_EQ(ellipses.size(), 2);
    EXPECT_TRUE(ellipses[0].startsWith(QStringLiteral("ellipse 97,12 6x6 "))) << ellipses[0];
    EXPECT_TRUE(ellipses[0].contains(QStringLiteral("brush=1:#ff0000"))) << ellipses[0];
    EXPECT_EQ(DC->Brush(), brushBefore);
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 6, 100, 0, 45, 10, 20, 5, false, false, false);
    EXPECT_EQ(Exported().size(), 6u);
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 10, 100, 0, 45, 10, 20, 5, true, false, false);
    const auto open = Exported();
    ASSERT_EQ(open.size(), 4u);
    EXPECT_EQ(open[0].second, (std::vector<qint32>{95, 15, 3}));
    EXPECT_EQ(open[2].second, (std::vector<qint32>{105, 15, 3}));
}

TEST_F(LineTest, SpecialPatternOverMoreRepeatsThanAPageHoldsIsRefusedWhole) {
    constexpr int most = int(TQClass_Line::MaxSpecialRepeats);
    constexpr int high = std::numeric_limits<int>::max();
    struct TCase {
        const char* What;
        int Type;
        int Y1;
        int Y2;
        int Par1;
        bool Doppelt;
    };
    // on the device and in the export nothing at all of the pattern, not even its full-height lines
    const TCase refused[] = {
        {"dashes one period past the bound", 2, 0, 20 * (most + 1), 20, true},
        {"a line that a pattern of periods carries", 1, 0, 20 * (most + 1), 20, false},
        {"a ladder with its rungs", 14, 0, 20 * (most + 1), 20, false},
        {"columns of circles", 6, 0, 20 * (most + 1), 20, true},
        {"half circles in the other direction", 5, 20 * (most + 1), 0, -20, false},
        {"a wave over its shorter step of 18", 3, 0, 18 * (most + 1), 20, true},
        {"a period of 1 over a tall page", 13, 0, most + 1, 1, false},
        {"a height past the coordinate range", 2, -high + 10, high - 10, 1 << 29, false},
        {"a wave whose last arc box ends past the range", 3, high - 36, high, 20, false},
    };
    const QPen before(Qt::blue);
    for (const TCase& c : refused) {
        Device.Clear();
        Model = CreateRoot<TQClass_GrfExpGroup>();
        DC->SelectPen(before);
        Line->DrawWorldSpecial(*DC, nullptr, Page, 1, c.Type, 100, c.Y1, c.Y2, 10, c.Par1, 5, c.Doppelt, false,
                               false);
        Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, c.Type, 100, c.Y1, c.Y2, 10, c.Par1, 5, c.Doppelt, false,
                               false);
        EXPECT_TRUE(Device.Lines().isEmpty()) << c.What;
        EXPECT_TRUE(Exported().empty()) << c.What;
        EXPECT_EQ(DC->Pen(), before) << c.What;
    }

    // at the bound the pattern is still drawn
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, 1, 100, 0, 20 * most, 10, 20, 5, false, false, false);
    ASSERT_EQ(Exported().size(), 1u);
    EXPECT_EQ(Exported()[0].second, Seg(100, 0, 100, 20 * most));
}

TEST_F(LineTest, OfAPatternFarTallerThanThePageOnlyThePeriodsAboutThePageAreMade) {
    // The figures with every Y on the page of 1000 (a circle by its centre).
    const auto OnPage = [this] {
        std::vector<std::pair<TGrfExpOutLineType, std::vector<qint32>>> Figures;
        for (const auto& [Type, Values] : Exported()) {
            bool Inside = !Values.empty();
            for (size_t i = 1; i < Values.size(); i += Type == TGrfExpOutLineType::exolt_circle ? Values.size() : 2)
                Inside = Inside && Values[i] >= 0 && Values[i] <= 1000;
            if (Inside) Figures.emplace_back(Type, Values);
        }
        return Figures;
    };
    // A column from -900 to 1900 is drawn whole; the tall one reaches 720,000 farther either way (a multiple of
    // the period of 20 and of the wave's two arcs of 18) and stays within the repeats allowed.
    constexpr int Shift = 180 * 4000;
    const struct {
        int Type;
        bool Doppelt;
        bool Tripple;
    } Cases[] = {{2, true, false}, {3, false, false}, {3, false, true}, {4, true, false}, {5, false, false},
                 {6, true, false}, {10, false, false}, {13, false, false}, {14, false, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Type << (C.Doppelt ? " double" : "") << (C.Tripple ? " triple" : ""));
        Model = CreateRoot<TQClass_GrfExpGroup>();
        Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, C.Type, 100, -900, 1900, 10, 20, 5, C.Doppelt, false,
                               C.Tripple);
        const auto Whole = OnPage();
        ASSERT_FALSE(Whole.empty());
        Model = CreateRoot<TQClass_GrfExpGroup>();
        Line->DrawWorldSpecial(*DC, Model.get(), Page, 1, C.Type, 100, -900 - Shift, 1900 + Shift, 10, 20, 5,
                               C.Doppelt, false, C.Tripple);
        EXPECT_LT(Exported().size(), 2000u);
        EXPECT_EQ(OnPage(), Whole);
    }
}

TEST_F(LineTest, PatternPixelsOnAnImage) {
    QImage image(60, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        Line->DrawWorldSpecial(dc, nullptr, Page, 1, 1, 10, 0, 45, 8, 20, 5, false, false, false);
        Line->DrawWorldSpecial(dc, nullptr, Page, 1, 2, 40, 0, 45, 8, 20, 5, false, false, false);
    }
    const auto ink = [&](int X, int Y) { return qGray(image.pixel(X, Y)) < 128; };
    for (int y = 0; y < 45; ++y) {
        EXPECT_TRUE(ink(10, y)) << "type 1 at y " << y;
        EXPECT_FALSE(ink(9, y) || ink(11, y)) << "type 1 beside its column at y " << y;
    }
    // the dashes of type 2 and the background in their gaps
    for (int y : {0, 7, 14, 20, 30, 34, 40, 44}) EXPECT_TRUE(ink(40, y)) << "dash at y " << y;
    for (int y : {16, 17, 18, 19, 36, 37, 38, 39}) EXPECT_FALSE(ink(40, y)) << "gap at y " << y;
}

TEST_F(LineTest, RubberBandRectanglesEraseThemselves) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    const QImage background = image.copy();
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    const QPen before(Qt::green);
    dc.SelectPen(before);
    DrawXorRectangle(dc, {5, 5}, {20, 20});
    painter.end();
    // the dotted frame inverts what lies below it, inside and beside it nothing changes
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (image.pixel(x, y) == background.pixel(x, y)) continue;
            ++changed;
            const bool onFrame = (x == 5 || x == 19 || y == 5 || y == 19) && x >= 5 && x <= 19 && y >= 5 && y <= 19;
            EXPECT_TRUE(onFrame) << x << "," << y;
            EXPECT_EQ(image.pixelColor(x, y), QColor(55, 155, 205)) << x << "," << y;
        }
    // dotted: about a third of the 56 frame pixels
    EXPECT_GT(changed, 14);
    EXPECT_LT(changed, 56);
    EXPECT_EQ(image.pixel(12, 12), background.pixel(12, 12));
    EXPECT_EQ(image.pixel(21, 21), background.pixel(21, 21));

    painter.begin(&image);
    dc.SelectPen(before);
    TPoint corner{20, 20};
    MoveXorRectangle(dc, {5, 5}, {30, 30}, corner);
    EXPECT_EQ(corner, (TPoint{30, 30}));
    DrawXorRectangle(dc, {5, 5}, {30, 30});
    EXPECT_EQ(dc.Pen(), before);
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
    painter.end();
    EXPECT_EQ(image, background);
}
