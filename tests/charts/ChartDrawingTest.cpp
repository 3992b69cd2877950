// The drawing of the diagrams with value axes: one axis recorded call by call (ticks, labels, grid lines, the
// reversed, logarithmic and category forms and the tick limit), the final calculations that normalise the result
// tables against the axes, the classification of a record into a design area, and an XY diagram computed through
// the fake loader and drawn (skipped points, the connection line, labels, the symbols' pixels).
#include "charts/ChartPageRecording.h"
#include "charts/ChartXYLayout.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/ElementFixture.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_PolyPoints.h"
#include "tables/TQClass_Record.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;
using enum Tvap_DrawOption;

// One recorded line in device pixels.
struct TLine {
    // The ends keep the order in which they were recorded. TickXs relies on this: it expects the
    // end on the axis first and the free end second.
    int X1, Y1, X2, Y2;
};

// Entries that are not lines are passed over. The pattern is anchored at the start of the entry,
// so a "polyline" entry is not taken for a line, and the result keeps the drawing order.
std::vector<TLine> LinesOf(const QStringList& ARecorded) {
    static const QRegularExpression Pattern(QStringLiteral("^line (-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+)"));
    std::vector<TLine> Result;
    for (const QString& L : ARecorded)
        if (const QRegularExpressionMatch M = Pattern.match(L); M.hasMatch())
            Result.push_back(
                {M.captured(1).toInt(), M.captured(2).toInt(), M.captured(3).toInt(), M.captured(4).toInt()});
    return Result;
}

// One recorded text: its caption and the point it was placed at (the translation of its transform, where the
// text is drawn turned or moved to its reference point).
struct TText {
    // Kept as double because the recorded position and the transform may hold fractions, unlike
    // the whole pixels of TLine.
    double X, Y;
    QString Text;
};

// Gives the texts in drawing order, so tests that compare the captions with a list check the order
// too. A caption ends at the next quotation mark.
std::vector<TText> TextsOf(const QStringList& ARecorded) {
    static const QRegularExpression Pattern(QStringLiteral("^text ([-\\d.]+),([-\\d.]+) \"([^\"]*)\""));
    // The transform has six numbers and only the last two, the translation, are captured. An entry
    // with "transform=0,1,-1,0,300,400" gives the point 300,400.
    static const QRegularExpression Transform(
        QStringLiteral("transform=[-\\d.]+,[-\\d.]+,[-\\d.]+,[-\\d.]+,([-\\d.]+),([-\\d.]+)"));
    std::vector<TText> Result;
    for (const QString& L : ARecorded)
        if (const QRegularExpressionMatch M = Pattern.match(L); M.hasMatch()) {
            const QRegularExpressionMatch T = Transform.match(L);
            // Where there is a transform, its translation replaces the position written after
            // "text", since that position is then relative to the moved origin.
            Result.push_back({T.hasMatch() ? T.captured(1).toDouble() : M.captured(1).toDouble(),
                              T.hasMatch() ? T.captured(2).toDouble() : M.captured(2).toDouble(), M.captured(3)});
        }
    return Result;
}

// Drops the positions, so that a whole axis can be compared with one list of strings.
QStringList Captions(const std::vector<TText>& ATexts) {
    QStringList Result;
    for (const TText& T : ATexts) Result << T.Text;
    return Result;
}

// Draws single parts of a chart straight into a recording, through the fixed Page and ChartWorld
// below instead of a world derived from the chart. Expected pixels can therefore be worked out by
// hand: device x = 100 + 800 * x and device y = 900 - 800 * y.
class ChartDrawingTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Chart = AddTestChild<TQClass_DrawQDChart>(Layout->GraphicObjects());
        Chart->SetBasicProperties(0, 0, 1000, 1000, 1);
        // The starting kind is XY. Tests of another kind switch it before they use that kind's
        // parts.
        Chart->QDChart()->SetChartType(gdtXY);
    }
    // A user range with its step, minor divisions and decimals.
    static void SetRange(TQClass_ValueAxisParams& AAxis, double AFrom, double ATo, double AStep, int AMinor,
                         int ADecimals = 0) {
        // Sets everything that decides where the ticks fall, so nothing is left to automatic
        // scaling. The step counts here, not a number of main divisions, which is why
        // SetUseAnzahlHaupt is turned off.
        AAxis.SetUserRange(true);
        AAxis.SetUserVon(AFrom);
        AAxis.SetUserBis(ATo);
        AAxis.SetUseAnzahlHaupt(false);
        AAxis.SetStep(AStep);
        // This is the number of minor ticks between two main ones: with step 2, a value of 1 puts
        // them at 1, 3, 5 and so on. The setter takes a quint8, so values above 255 would wrap.
        AAxis.SetAnzahlTeil(quint8(AMinor));
        AAxis.SetDecimals(quint8(ADecimals));
    }
    // Draws Axis as it is set at the moment of the call, so a test can change one setting and
    // record again. Without ALabels the ticks come from the range and step, with them from the
    // categories.
    QStringList RecordAxis(Tvap_DrawOptions AOptions, const QString& ATitle = QString(),
                           const TCategorieLabels* ALabels = nullptr) {
        return Record([&](TQuarvoDC& DC) {
            Chart->DrawValueAxis(&DC, nullptr, &Page, &ChartWorld, Axis.get(), AOptions, ATitle, Options, ALabels, 0);
        });
    }
    // The tick marks below the bottom edge (device y 900) by their length: main 20, minor 10.
    static std::vector<int> TickXs(const std::vector<TLine>& ALines, int ALength) {
        // A tick must be vertical, begin on y 900 and end ALength pixels lower, give or take one
        // pixel for rounding. Grid lines run upwards from 900 and are not counted, and lengths 10
        // and 20 are too far apart to be mixed up.
        std::vector<int> Result;
        for (const TLine& L : ALines)
            if (L.X1 == L.X2 && L.Y1 == 900 && std::abs(L.Y2 - 900 - ALength) <= 1) Result.push_back(L.X1);
        return Result;
    }

    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    // Points at a chart added to the objects of Layout. The category test points it at a new chart
    // for each of its cases.
    TQClass_DrawQDChart* Chart = nullptr;
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
    // Chart x 0..1 on device 100..900, chart y 0..1 on device 900..100.
    TWO_System ChartWorld{0, 1, 1, 0, 100, 100, 900, 900, false, FitType::UnFit};
    // A free-standing axis that is not one of the chart's own. RecordAxis hands it to the drawing,
    // whereas the final calculations use the axes held by the chart.
    std::unique_ptr<TQClass_ValueAxisParams> Axis = CreateRoot<TQClass_ValueAxisParams>();
};

// The range 0 to 10 covers 800 pixels, so one unit is 80 pixels. Main ticks at every 2 lie 160
// pixels apart from 100 on, and the minor ticks at 1, 3, 5, 7 and 9 fall halfway between them, the
// first at 180.
TEST_F(ChartDrawingTest, ALinearAxisDrawsItsMainAndMinorTicksInsideItsRange) {
    SetRange(*Axis, 0, 10, 2, 1);
    const QStringList Lines = RecordAxis({vapdo_Outerticks});
    const std::vector<TLine> Drawn = LinesOf(Lines);
    EXPECT_EQ(TickXs(Drawn, 20), (std::vector<int>{100, 260, 420, 580, 740, 900}));
    EXPECT_EQ(TickXs(Drawn, 10), (std::vector<int>{180, 340, 500, 660, 820}));
    // Six main and five minor ticks make up all the lines, so this also shows that no line is
    // drawn along the axis itself.
    EXPECT_EQ(Drawn.size(), 11u); // the counters one step beyond each end draw nothing
    EXPECT_EQ(Captions(TextsOf(Lines)), QStringList({"0", "2", "4", "6", "8", "10"}));

    // Reversed, the start value is labelled at the far end.
    Axis->SetSpiegel(true);
    // The ticks are still drawn from the start value on, so "0" stays first in the list and only
    // its place changes, from x 100 to x 900. The bounds are loose because a caption's point need
    // not lie exactly on its tick.
    const std::vector<TText> Reversed = TextsOf(RecordAxis({vapdo_Outerticks}));
    ASSERT_EQ(Reversed.size(), 6u);
    EXPECT_EQ(Reversed.front().Text, QStringLiteral("0"));
    EXPECT_GT(Reversed.front().X, 850);
    EXPECT_LT(Reversed.back().X, 150);
}

TEST_F(ChartDrawingTest, WithoutLabelsAnAxisDrawsItsGridLinesOnly) {
    SetRange(*Axis, 0, 10, 2, 1);
    // A title is passed on purpose: the check for no texts shows that vapdo_WithoutLabels
    // suppresses the title as well as the numbers.
    const QStringList Lines = RecordAxis({vapdo_Innerticks, vapdo_WithoutLabels}, QStringLiteral("Depth"));
    EXPECT_TRUE(TextsOf(Lines).empty());
    const std::vector<TLine> Drawn = LinesOf(Lines);
    // Five main grid lines (none at 0, where the frame lies) and five minor ones; tick marks of length 0 leave no
    // trace.
    ASSERT_EQ(Drawn.size(), 10u);
    // Each line must be vertical and run from the bottom edge at 900 to the top at 100. The strict
    // bound on x shows that the left edge gets no grid line, while the one at 900 is allowed.
    for (const TLine& L : Drawn) {
        EXPECT_EQ(L.X1, L.X2);
        EXPECT_EQ(L.Y1, 900);
        EXPECT_NEAR(L.Y2, 100, 1);
        EXPECT_GT(L.X1, 100);
    }
    // With the title and labels the vertical axis' title is turned to vertical text.
    const QStringList Left = RecordAxis({vapdo_AsLeftYAxis, vapdo_Outerticks}, QStringLiteral("Depth"));
    // The quotation marks are part of the filter, so only an entry whose whole caption is Depth is
    // found.
    const QStringList Titles = Left.filter(QStringLiteral("\"Depth\""));
    ASSERT_EQ(Titles.size(), 1);
    EXPECT_TRUE(Titles[0].contains(QStringLiteral("transform="))) << Titles[0].toStdString();
}

TEST_F(ChartDrawingTest, ACategoryAxisDrawsOneTickPerCategoryRoundedToFourDecimals) {
    // Three minor divisions are asked for, so that their absence below is due to the categories
    // and not to the settings.
    SetRange(*Axis, 0, 10, 2, 3);
    TCategorieLabels Labels;
    // Category positions are chart coordinates from 0 to 1, not axis values: 0.25 lands on 100 +
    // 0.25 * 800 = 300, although the axis runs from 0 to 10.
    Labels.AddLabel(0.25, QStringLiteral("A"));
    Labels.AddLabel(1.00004, QStringLiteral("B")); // rounds to 1: drawn
    Labels.AddLabel(1.0001, QStringLiteral("C"));  // beyond the end
    const QStringList Lines = RecordAxis({vapdo_Outerticks}, QString(), &Labels);
    const std::vector<TLine> Drawn = LinesOf(Lines);
    // 1.00004 rounds to 1.0000 and is drawn on the end at 900. 1.0001 keeps its fourth decimal,
    // stays above 1 and gets neither a tick nor a caption.
    EXPECT_EQ(TickXs(Drawn, 20), (std::vector<int>{300, 900}));
    EXPECT_EQ(Drawn.size(), 2u); // no minor ticks
    EXPECT_EQ(Captions(TextsOf(Lines)), QStringList({"A", "B"}));
}

TEST_F(ChartDrawingTest, AGrainAxisPutsItsDecadesAtTheirLogarithmicPositions) {
    Axis->SetUserRange(true);
    Axis->SetUserVon(0.001);
    Axis->SetUserBis(100);
    Axis->SetLogScale(true);
    Axis->SetUseAnzahlHaupt(true);
    // From 0.001 to 100 there are five decades, so five main divisions put one tick on each power
    // of ten, six in all.
    Axis->SetAnzahlHaupt(5);
    Axis->SetAnzahlTeil(0);
    Axis->SetDecimals(3);
    // With three decimals alone the captions would read "0.010" or "1.000". The cut removes the
    // trailing zeros, which gives "0.01" and "1".
    Axis->SetCutDec(true);
    const QStringList Lines = RecordAxis({vapdo_Outerticks});
    std::vector<int> Expected;
    // The position is the number of decades above the start, divided by five: 0.1 lies two decades
    // up, at 0.4, which is device x 420. Going through ConWX gives the expected values the same
    // rounding to pixels as the drawing.
    for (double D : {0.001, 0.01, 0.1, 1.0, 10.0, 100.0})
        Expected.push_back(ChartWorld.ConWX(std::log10(D / 0.001) / 5));
    EXPECT_EQ(TickXs(LinesOf(Lines), 20), Expected);
    EXPECT_EQ(Captions(TextsOf(Lines)), QStringList({"0.001", "0.01", "0.1", "1", "10", "100"}));
}

TEST_F(ChartDrawingTest, ATinyStepStopsAtTheTickLimitWithOneWarning) {
    // The range holds 1e15 steps, so without a limit on the ticks the drawing would practically
    // never end.
    SetRange(*Axis, 0, 1e6, 1e-9, 0);
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture,
    // but it can reach a static variable.
    static int Warnings = 0;
    // A static keeps its value when the test is repeated in the same process, so the count starts
    // afresh here.
    Warnings = 0;
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType AType, const QMessageLogContext&, const QString& AText) {
            // Only warnings that mention the main ticks are counted. Other messages that arrive
            // while the handler is installed are dropped without output.
            if (AType == QtWarningMsg && AText.contains(QStringLiteral("main ticks"))) ++Warnings;
        });
    const QStringList Lines = RecordAxis({vapdo_Outerticks});
    // The handler applies to the whole process, so the former one is put back before the checks.
    qInstallMessageHandler(Previous);
    EXPECT_EQ(Warnings, 1);
    EXPECT_LE(LinesOf(Lines).size(), size_t(TQClass_DrawQDChart::MaxAxisMainTicks));
    // The lower bound shows that drawing went on up to the limit and was not given up early. One
    // tick fewer than the maximum is accepted.
    EXPECT_GE(LinesOf(Lines).size(), size_t(TQClass_DrawQDChart::MaxAxisMainTicks - 1));
}

// ---------------------------------------------------------------------------------------------------------------
// Final calculations

class ChartFinalCalculationTest : public ChartDrawingTest {
protected:
    // Writes the raw values straight into the serie's result table, as a computed chart would hold
    // them. The columns are parameters because the kinds differ: XY uses 0 and 1, the extended
    // Durov parts 9 and 8.
    TQClass_QDChartSerie* AddSerie(std::initializer_list<std::pair<double, double>> APoints, int AXColumn = 0,
                                   int AYColumn = 1, const QString& ALabelPrefix = QString()) {
        auto* Serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        int n = 0;
        for (auto [X, Y] : APoints) {
            TQClass_Record* R = Serie->Pictures()->AppendRecord();
            R->SetValueReal(AXColumn, X);
            R->SetValueReal(AYColumn, Y);
            // Labels go to column 7 and count from 1, so the prefix "b" gives "b1", "b2" and so
            // on.
            R->SetValue(7, ALabelPrefix + QString::number(++n));
        }
        return Serie;
    }
    // The final calculation replaces the raw values in the table by positions, so this reads an
    // input before the call and a result after it.
    static double Value(const TQClass_QDChartSerie* ASerie, int ARow, int AColumn) {
        return ASerie->Pictures()->GetRecord(ARow)->GetValueReal(AColumn);
    }
    // Looked up through Chart on each call, so it follows when a test points Chart at another
    // chart.
    TQClass_ValueAxisParams* XAxis() const { return Chart->QDChart()->XYChart()->XAxis()->AxisParams(); }
    TQClass_ValueAxisParams* YAxis() const { return Chart->QDChart()->XYChart()->YAxis()->AxisParams(); }
};

TEST_F(ChartFinalCalculationTest, ValuesBecomeTheirPositionsOnTheAxes) {
    SetRange(*XAxis(), 0, 10, 2, 1);
    SetRange(*YAxis(), -5, 5, 1, 0);
    // On x, 4 of the range 0 to 10 becomes 0.4 and 10 becomes 1. On y, 0 in the range -5 to 5
    // becomes (0 + 5) / 10 = 0.5 and -5 becomes 0.
    const TQClass_QDChartSerie* S = AddSerie({{4, 0}, {10, -5}});
    AddSerie({}); // an empty serie widens nothing
    Chart->FinalChartCalculation(XAxis(), YAxis());
    EXPECT_DOUBLE_EQ(Value(S, 0, 0), 0.4);
    EXPECT_DOUBLE_EQ(Value(S, 0, 1), 0.5);
    EXPECT_DOUBLE_EQ(Value(S, 1, 0), 1.0);
    EXPECT_DOUBLE_EQ(Value(S, 1, 1), 0.0);
    // A user range without width is not widened; its values still come out finite.
    SetRange(*XAxis(), 3, 3, 1, 0);
    // A fresh serie is needed, because the values of the first one were already turned into
    // positions by the call above. The 7 is the critical value: (7 - 3) divided by a width of 0
    // would be infinite.
    const TQClass_QDChartSerie* Flat = AddSerie({{3, 0}, {7, 0}});
    Chart->FinalChartCalculation(XAxis(), YAxis());
    EXPECT_TRUE(std::isfinite(Value(Flat, 1, 0)));
}

TEST_F(ChartFinalCalculationTest, TheExtendedDurovPartsAreShiftedBesideAndBelowTheTriangles) {
    Chart->QDChart()->SetChartType(gdtDurovN);
    TQClass_QDChartDurovExt* Ext = Chart->QDChart()->DurovN()->QDChartDurovExt();
    TQClass_ValueAxisParams* X = Ext->QDChartDurovXYRight()->QDChartAxis()->AxisParams();
    TQClass_ValueAxisParams* Y = Ext->QDChartDurovXYBottom()->QDChartAxis()->AxisParams();
    SetRange(*X, 0, 1, 0.5, 0);
    SetRange(*Y, 0, 1, 0.5, 0);
    // The x value goes to column 9 and the y value to column 8. On axes from 0 to 1 the value 0.25
    // stays 0.25 and is then shifted by one whole unit: x to 1.25 in the right part, y to -0.75 in
    // the bottom part.
    const TQClass_QDChartSerie* S = AddSerie({{0.25, 0.25}}, 9, 8);
    Chart->FinalChartCalculation(X, Y);
    EXPECT_DOUBLE_EQ(Value(S, 0, 8), -0.75);
    EXPECT_DOUBLE_EQ(Value(S, 0, 9), 1.25);
}

TEST_F(ChartFinalCalculationTest, CategoriesComeFromTheSerieWithTheMostRecords) {
    // The second case has equal counts and settles the tie: the serie stored first gives the
    // labels.
    struct TCase {
        int First, Second;
        const char* Expected; // the prefix of the labels shown
    } Cases[] = {{3, 5, "b"}, {4, 4, "a"}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.First << " and " << C.Second << " records");
        // Each case gets its own chart, so the series of the case before cannot take part in
        // choosing the categories.
        Chart = AddTestChild<TQClass_DrawQDChart>(Layout->GraphicObjects());
        Chart->QDChart()->SetChartType(gdtXY);
        Chart->QDChart()->XYChart()->XAxis()->ChartParameter()->SetRecordsBuildXCategories(true);
        auto Points = [](int ACount) {
            std::vector<std::pair<double, double>> P;
            for (int i = 0; i < ACount; ++i) P.push_back({99, double(i)}); // the x is replaced by the record number
            return P;
        };
        auto* A = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        auto* B = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
        for (auto [S, N, Prefix] : {std::tuple{A, C.First, "a"}, std::tuple{B, C.Second, "b"}})
            for (auto [X, Y] : Points(N)) {
                TQClass_Record* R = S->Pictures()->AppendRecord();
                R->SetValueReal(0, X);
                R->SetValueReal(1, Y);
                // The count is read after the record was appended, so the first label ends in 1
                // and matches the loop over i below.
                R->SetValue(7, QLatin1String(Prefix) + QString::number(S->Pictures()->RecordCount()));
            }
        Chart->FinalChartCalculation(XAxis(), YAxis());
        const TCategorieLabels* Labels = XAxis()->CategorieLabels();
        const int Count = std::max(C.First, C.Second);
        // There is one label per record of the longer serie, plus an empty one at each end that
        // keeps the points off the borders. For 3 and 5 records that makes 7 labels, with the
        // records at 1/6 to 5/6.
        ASSERT_EQ(Labels->Count(), Count + 2);
        EXPECT_EQ(Labels->At(0)->LabelCaption, QString());
        EXPECT_EQ(Labels->At(Count + 1)->LabelCaption, QString());
        for (int i = 1; i <= Count; ++i) {
            EXPECT_EQ(Labels->At(i)->LabelCaption, QLatin1String(C.Expected) + QString::number(i));
            // record i sits at category i of Count + 1 intervals
            EXPECT_NEAR(Labels->At(i)->LabelPosition, double(i) / (Count + 1), 1e-6);
        }
    }
}

TEST_F(ChartFinalCalculationTest, ARecordIsClassifiedIntoTheFirstDesignAreaHoldingItsPoint) {
    RegisterChartFrameTestClasses();
    TFakeChartLoader Loader;
    // The loader lookup is a captureless lambda, so it can only reach the loader through a static
    // variable.
    static TFakeChartLoader* Current = nullptr;
    Current = &Loader;
    // Declared after Loader and therefore destroyed before it, so the binding never outlives the
    // loader it leads to.
    const ScopedValue<TMesDataLoaderOf> Bound{
        MesDataLoaderOf,
        [](TQClass_MesdataInvidList* M) -> IQuarvoMesDataLoader* { return M == LoaderToken() ? Current : nullptr; }};
    auto* Frame = AddTestChild<TTestChartSFrame>(Layout->GraphicObjects());
    auto* Piper = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Piper->QDChart()->SetChartType(gdtPiper);
    TQClass_UserPolyLines* Areas = Piper->QDChartParams()->ChartDesign()->UserPolyLines();
    // The four corners are added in order round the square. In another order the outline would
    // cross itself.
    auto AddSquare = [&](const char* AName, double AX1, double AY1, double AX2, double AY2) {
        auto* Area = Areas->AddClassToCollection<TQClass_UserPolyLine>();
        Area->SetName(QLatin1String(AName));
        for (auto [X, Y] : {std::pair{AX1, AY1}, {AX2, AY1}, {AX2, AY2}, {AX1, AY2}})
            Area->PolyPoints()->AddPoint(0, 0, X, Y, false);
    };
    // The two areas overlap where x is 0 to 0.1 and y is 0.5 to 0.8. The point 0.05, 0.6 lies
    // there and shows that the stored order decides.
    AddSquare("Calcium", -0.5, 0.2, 0.1, 0.8);
    AddSquare("Sodium", 0, 0.5, 0.6, 1.2);
    Areas->AddClassToCollection<TQClass_UserPolyLine>()->SetName(QStringLiteral("Empty")); // no points, no region
    auto Table = CreateRoot<TQClass_Table>();
    // Takes the coordinates as text, so that a record without values can be classified too.
    auto Classify = [&](TQClass_DrawQDChart* AChart, const QString& AX, const QString& AY) {
        TQClass_Record* R = Table->AppendRecord();
        R->SetValue(0, AX);
        R->SetValue(1, AY);
        // A text that is already filled shows that the call clears it when no area fits, instead
        // of leaving the old one.
        QString Text = QStringLiteral("stale");
        AChart->CALC_AreaClassification(Text, R);
        return Text;
    };
    EXPECT_EQ(Classify(Piper, "-0.2", "0.5"), QStringLiteral("Calcium"));
    EXPECT_EQ(Classify(Piper, "0.05", "0.6"), QStringLiteral("Calcium")); // in both: the first stored
    EXPECT_EQ(Classify(Piper, "0.3", "1.0"), QStringLiteral("Sodium"));
    EXPECT_EQ(Classify(Piper, "0.9", "0.1"), QString()); // outside every area
    EXPECT_EQ(Classify(Piper, "", ""), QString());       // cannot be plotted
    Piper->QDChart()->SetChartType(gdtXY);
    // The point and the areas are the same as in the first check, so the empty result comes from
    // the chart kind alone.
    EXPECT_EQ(Classify(Piper, "-0.2", "0.5"), QString());
    // The static variable outlives this test, so it must not keep the address of the local Loader.
    Current = nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The extended Durov diagram

TEST_F(ChartDrawingTest, TheExtendedDurovTemplateNumbersItsDivisionsAndTurnsItsTitles) {
    Chart->QDChart()->SetChartType(gdtDurovN);
    TQClass_QDChartDurovN* DurovN = Chart->QDChart()->DurovN();
    DurovN->QDChartDurovExt()->SetUseExt(true);
    TQClass_QDChartTriangleDurov* Left = DurovN->QDChartTriangleDurovLeft();
    TQClass_QDChartTriangleDurov* Top = DurovN->QDChartTriangleDurovTop();
    Left->SetRevertAxis(true);
    // The six titles are all different, so that each can be found again by its caption among the
    // recorded texts.
    Left->QDChartParameterBottom()->SetTitle(QStringLiteral("LB"));
    Left->QDChartParameterTop()->SetTitle(QStringLiteral("LT"));
    Left->QDChartParameterRight()->SetTitle(QStringLiteral("LR"));
    Top->QDChartParameterTop()->SetTitle(QStringLiteral("TT"));
    Top->QDChartParameterBottom()->SetTitle(QStringLiteral("TB"));
    Top->QDChartParameterRight()->SetTitle(QStringLiteral("TR"));
    Chart->CalcMargins();
    // The same world serves the drawing and the expected positions below, so both are rounded to
    // pixels in the same way.
    std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
    const QStringList Lines = Record(
        [&](TQuarvoDC& DC) { Chart->DrawDurovNTemplate(&DC, nullptr, &Page, CW.get(), Options, DurovN, nullptr); });
    const std::vector<TText> Texts = TextsOf(Lines);
    // Four divisions with six numbers each come first in the recording. The assertion also
    // protects the indexes used in the loop, which go up to 23.
    ASSERT_GE(Texts.size(), 24u);
    // Per division: families 1, 2, 4, 5, 7 and 8; the reversed left triangle counts down on 1 and 7, up on 2.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // Down runs 80, 60, 40, 20 and Up runs 20, 40, 60, 80. Within a division the offsets 0, 1,
        // 4 and 5 stand for families 1, 2, 7 and 8; families 4 and 5 are not compared.
        const int Down = 80 - 20 * i, Up = 20 + 20 * i;
        EXPECT_EQ(Texts[size_t(6 * i)].Text, QString::number(Down));
        EXPECT_EQ(Texts[size_t(6 * i + 1)].Text, QString::number(Up));
        EXPECT_EQ(Texts[size_t(6 * i + 4)].Text, QString::number(Down));
        EXPECT_EQ(Texts[size_t(6 * i + 5)].Text, QString::number(Up)); // the top triangle is not reversed
        // Family 7's numbers stand at x 2.02, beyond the right extension.
        EXPECT_NEAR(Texts[size_t(6 * i + 4)].X, CW->ConWX(2.02), 2);
    }
    // The titles, turned as listed: |sin| of 330°, 30°, 60°, 300°, none and 90°.
    static const QRegularExpression Rotation(QStringLiteral("transform=([-\\d.]+),([-\\d.]+),"));
    const struct {
        const char* Title;
        double Sine;
    } Turns[] = {{"LB", 0.5}, {"LT", 0.5}, {"TT", 0.866}, {"TB", 0.866}, {"TR", 0}, {"LR", 1}};
    for (const auto& T : Turns) {
        SCOPED_TRACE(T.Title);
        const QStringList Found = Lines.filter(QStringLiteral("\"%1\"").arg(QLatin1String(T.Title)));
        ASSERT_EQ(Found.size(), 1);
        const QRegularExpressionMatch M = Rotation.match(Found[0]);
        // The second number of the transform is the sine of the turn. A text without a transform
        // counts as not turned, and one that is only moved has the sine 0 as well.
        const double Sine = M.hasMatch() ? std::abs(M.captured(2).toDouble()) : 0;
        EXPECT_NEAR(Sine, T.Sine, 0.01) << Found[0].toStdString();
    }
    // The extension's frame reaches x 2 and y -1.
    bool Right = false, Below = false;
    for (const TLine& L : LinesOf(Lines)) {
        // One line end exactly on the pixel of x 2 is enough, and likewise for y -1.
        Right = Right || L.X1 == CW->ConWX(2) || L.X2 == CW->ConWX(2);
        Below = Below || L.Y1 == CW->ConWY(-1) || L.Y2 == CW->ConWY(-1);
    }
    EXPECT_TRUE(Right);
    EXPECT_TRUE(Below);
}

// ---------------------------------------------------------------------------------------------------------------
// The chart design

TEST_F(ChartDrawingTest, DesignTextsWithClipTextStayInsideTheChart) {
    TQClass_UserTexts* Texts = Chart->QDChartParams()->ChartDesign()->UserTexts();
    struct TCase {
        // A text exactly on the border, at 1.0, counts as inside. The two cases at 1.01 differ
        // only in the clip setting, so it alone decides whether the text is drawn.
        double X;
        bool Clip, Drawn;
    } Cases[] = {{1.0, true, true}, {1.01, true, false}, {1.01, false, true}};
    for (const TCase& C : Cases) {
        auto* T = Texts->AddClassToCollection<TQClass_UserText>();
        T->SetRXPos(C.X);
        T->SetRYPos(0.5);
        T->SetClipText(C.Clip);
        // The caption carries the case: 1.0 with clipping becomes "T11" and 1.01 without it
        // "T1.010". The case that is left out would read "T1.011".
        T->SetText(QStringLiteral("T%1%2").arg(C.X).arg(C.Clip));
    }
    const QStringList Lines =
        Record([&](TQuarvoDC& DC) { Chart->DrawChartDesignTexts(&DC, nullptr, &Page, &ChartWorld, Options); });
    EXPECT_EQ(Captions(TextsOf(Lines)), QStringList({"T11", "T1.010"}));
    // Absolute coordinates in a kind without value axes are chart coordinates as they stand.
    Chart->QDChart()->SetChartType(gdtPiper);
    // Both start at 0, a value that is not expected, so the comparison shows that the call filled
    // them.
    double NX = 0, NY = 0;
    EXPECT_TRUE(Chart->CheckUserElement(0.25, 0.75, true, true, NX, NY));
    EXPECT_EQ(std::pair(NX, NY), std::pair(0.25, 0.75));
}

TEST_F(ChartDrawingTest, AClippedAreaFallsApartIntoItsPartsInsideTheChart) {
    TQClass_UserPolyLines* Areas = Chart->QDChartParams()->ChartDesign()->UserPolyLines();
    auto AddArea = [&](std::initializer_list<std::pair<double, double>> APoints, bool AClip) {
        auto* Area = Areas->AddClassToCollection<TQClass_UserPolyLine>();
        Area->SignOutLine()->SetSolidSingleColor(0x0000FF);
        Area->SetClipPoly(AClip);
        for (auto [X, Y] : APoints) Area->PolyPoints()->AddPoint(0, 0, X, Y, false);
        return Area;
    };
    // Two legs joined by a bar above the chart.
    const std::initializer_list<std::pair<double, double>> Arch = {{0.1, 0.5}, {0.3, 0.5}, {0.3, 1.2}, {0.7, 1.2},
                                                                   {0.7, 0.5}, {0.9, 0.5}, {0.9, 1.4}, {0.1, 1.4}};
    // Clipping at y 1 removes the bar between 1.2 and 1.4. What remains are two separate legs,
    // from x 0.1 to 0.3 and from 0.7 to 0.9.
    TQClass_UserPolyLine* Clipped = AddArea(Arch, true);
    // Draws all areas anew on each call, so it shows the current clip settings and the areas added
    // since the last call.
    auto Polygons = [&] {
        QStringList Result;
        for (const QString& L :
             Record([&](TQuarvoDC& DC) { Chart->DrawChartDesignPolys(&DC, nullptr, &Page, &ChartWorld, Options); }))
            if (L.startsWith(QStringLiteral("polygon "))) Result << L;
        return Result;
    };
    const QStringList Parts = Polygons();
    ASSERT_EQ(Parts.size(), 2);
    static const QRegularExpression Point(QStringLiteral(" (-?\\d+),(-?\\d+)"));
    for (const QString& Part : Parts)
        for (auto It = Point.globalMatch(Part.section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
            const QRegularExpressionMatch M = It.next();
            EXPECT_GE(M.captured(2).toInt(), 100) << Part.toStdString(); // not above the chart's top (device 100)
        }
    // Without clipping the arch stays one outline, drawn in full beyond the top of the chart.
    Clipped->SetClipPoly(false);
    EXPECT_EQ(Polygons().size(), 1);
    // An area crossing itself does not end the pass: the areas after it still draw.
    AddArea({{0.1, 0.1}, {0.5, 0.5}, {0.5, 0.1}, {0.1, 0.5}}, true);
    AddArea({{0.6, 0.1}, {0.8, 0.1}, {0.8, 0.3}}, true);
    const QStringList All = Polygons();
    // Only a lower bound, since the number of pieces the crossing area yields is left open. The
    // unclipped arch and the last triangle give one polygon each.
    ASSERT_GE(All.size(), 2);
    // The corner 0.8, 0.3 of the triangle lies at 100 + 640 = 740 and 900 - 240 = 660, which
    // identifies the last polygon as the triangle.
    EXPECT_TRUE(All.last().contains(QStringLiteral(" 740,660"))) << All.last().toStdString();
}

TEST_F(ChartDrawingTest, AClippedSmoothAreaIsSmoothedFirstAndCutStraightAlongTheBorder) {
    TQClass_UserPolyLines* Areas = Chart->QDChartParams()->ChartDesign()->UserPolyLines();
    auto* Area = Areas->AddClassToCollection<TQClass_UserPolyLine>();
    Area->SignOutLine()->SetSolidSingleColor(0x0000FF);
    Area->SetClipPoly(true);
    Area->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline);
    Area->PolyCurve()->SetSplineQuality(10);
    // A rounded area reaching past the right border (device x 900).
    for (auto [X, Y] : {std::pair{0.6, 0.3}, {1.2, 0.5}, {0.6, 0.7}, {0.4, 0.5}})
        Area->PolyPoints()->AddPoint(0, 0, X, Y, false);
    QStringList Drawn;
    for (const QString& L :
         Record([&](TQuarvoDC& DC) { Chart->DrawChartDesignPolys(&DC, nullptr, &Page, &ChartWorld, Options); }))
        if (L.startsWith(QStringLiteral("polygon "))) Drawn << L;
    ASSERT_EQ(Drawn.size(), 1);
    static const QRegularExpression Point(QStringLiteral(" (-?\\d+),(-?\\d+)"));
    std::vector<QPoint> Points;
    // The entry is cut before " pen=", so that number pairs in the drawing attributes are not read
    // as points.
    for (auto It = Point.globalMatch(Drawn[0].section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Points.emplace_back(M.captured(1).toInt(), M.captured(2).toInt());
    }
    ASSERT_GT(Points.size(), 8u) << Drawn[0].toStdString(); // the curve, not its four knots
    // Inside the chart, and the cut runs straight down the border: two neighbouring points on x 900 with nothing
    // of the curve between them.
    bool StraightCut = false;
    for (size_t i = 0; i < Points.size(); ++i) {
        EXPECT_LE(Points[i].x(), 900) << Drawn[0].toStdString();
        // The index wraps round, so the edge that closes the polygon is examined too, wherever the
        // outline starts.
        const QPoint& Next = Points[(i + 1) % Points.size()];
        // The two points must differ in y, as a point repeated on the border would not be a cut.
        StraightCut = StraightCut || (Points[i].x() == 900 && Next.x() == 900 && Points[i].y() != Next.y());
    }
    EXPECT_TRUE(StraightCut) << Drawn[0].toStdString();
}

// ---------------------------------------------------------------------------------------------------------------
// An XY diagram computed and drawn

class ChartXYDrawingTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        L = BuildChartXYLayout();
    }
    void TearDown() override {
        // The layout is released first, before the base fixture is torn down.
        L = {};
        QuarvoTest::TearDown();
    }
    // The device point of a point given in axis values.
    QPoint DevicePoint(const TChartXYPoint& AP) const {
        // The axes run from 0 to 10 in x and from 0 to 100 in y, so the axis values 5 and 50 both
        // become 0.5 in chart coordinates, which the chart's own world turns into pixels.
        std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
        return {CW->ConWX(AP.X / 10), CW->ConWY(AP.Y / 100)};
    }
    TChartXYLayout L;
};

TEST_F(ChartXYDrawingTest, APointBeyondTheAxisIsSkippedAndTheLineJoinsItsNeighbours) {
    const QStringList Lines = RecordOnChartPage([&](TQuarvoDC& DC, TWO_System& Page, const TQL_DrawOptions& Options) {
        L.Chart->IntDrawToDevice(&DC, nullptr, &Page, Options);
    });
    const auto& A = ChartXYSerieA;
    QString Expected = QStringLiteral("polyline");
    // Point 1 is the one beyond the axis. The line must go straight from point 0 to point 2
    // without a gap.
    for (int i : {0, 2, 3}) Expected += QStringLiteral(" %1,%2").arg(DevicePoint(A[i]).x()).arg(DevicePoint(A[i]).y());
    // The expected text is escaped and must be followed at once by " pen=", so a polyline with a
    // further point does not match.
    EXPECT_EQ(Lines
                  .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(Expected) +
                                             QStringLiteral(" pen=")))
                  .size(),
              1)
        << Expected.toStdString() << "\n"
        << Lines.filter(QStringLiteral("polyline")).join(QLatin1Char('\n')).toStdString();
    // Labels of the kept points only, each 5 + 15 + 5 units right of the symbol's half width (anchor 4).
    std::vector<TText> Labels;
    for (const TText& T : TextsOf(Lines))
        if (T.Text.startsWith(QLatin1Char('B'))) Labels.push_back(T);
    ASSERT_EQ(Captions(Labels), QStringList({"B1", "B3", "B4"}));
    // The 15 is half the symbol's width and the 25 is the distance from the symbol to the label.
    EXPECT_NEAR(Labels[0].X, DevicePoint(A[0]).x() + 15 + 25, 1);
    // Drawing leaves the stored symbols as they were.
    const auto* Stored = dynamic_cast<const TQClass_GraphicSymbol*>(
        L.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->Symbol()->Symbol());
    EXPECT_TRUE(Stored->SymbolDefs()->ScaleRotatedSymbol());
}

TEST_F(ChartXYDrawingTest, TheSymbolsSitAtThePixelsOfTheirAxisValues) {
    // The picture has half the size of the device coordinates, which is why the points are divided
    // by 2 below.
    const QImage Picture = DrawChartXYLayout(L);
    const QColor Red(255, 0, 0);
    for (int i : {0, 2, 3}) {
        SCOPED_TRACE(ChartXYSerieA[size_t(i)].Label);
        EXPECT_EQ(Picture.pixelColor(DevicePoint(ChartXYSerieA[size_t(i)]) / 2), Red);
    }
    // Where the skipped point would lie, and at the rings' centres, there is no red.
    EXPECT_NE(Picture.pixelColor(DevicePoint(ChartXYSerieA[1]) / 2), Red);
    // The symbols of this serie are rings, so their centres show what lies beneath and not the
    // symbol colour.
    for (const TChartXYPoint& P : ChartXYSerieB) EXPECT_NE(Picture.pixelColor(DevicePoint(P) / 2), Red);
}

} // namespace
} // namespace quarvo::test
