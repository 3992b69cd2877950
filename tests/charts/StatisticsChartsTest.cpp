// The histogram and the box plot: their calculation (intervals and counts; quartiles, fences, whiskers and
// outliers; too few values), the settings that depend on the chart they sit in, and their drawing recorded call by
// call against the positions the chart world gives.
#include "charts/ChartStatisticsLayout.h"
#include "charts/ChartXYLayout.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/ElementFixture.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoGrfExport.h"
#include "tables/TQClass_Record.h"

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

// Builds a one-column source table, one record for each value in the order given, so a test
// decides whether its values arrive sorted.
std::unique_ptr<TQClass_Table> ValuesTable(std::initializer_list<double> AValues) {
    auto Table = CreateRoot<TQClass_Table>();
    for (double V : AValues) Table->AppendRecord()->SetValueReal(0, V, 6);
    return Table;
}

// Takes a const axis but hands out its params as non-const. A test can thus call CalculateDrawing
// even on a chart that it holds through a const pointer.
TQClass_ValueAxisParams* Params(const TQClass_QDChartAxis* AAxis) {
    return AAxis->AxisParams();
}

// Fixture for tests that need a chart inside a graphic document. Tests that check only the
// calculation create a histogram or box plot as a root of its own and leave Layout unused.
class StatisticsChartsTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
    }
    // Adds another chart of the given kind to Layout and leaves those from earlier calls in place.
    // The chart covers the same 1000 by 1000 area as Page.
    TQClass_DrawQDChart* NewChart(TCTO_DiagrammTyp AKind) {
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(Layout->GraphicObjects());
        Chart->SetBasicProperties(0, 0, 1000, 1000, 1);
        Chart->QDChart()->SetChartType(AKind);
        return Chart;
    }
    // Runs one drawing pass and returns the recorded calls as text lines that begin with the kind
    // of call, such as "polygon" or "rect". CalcMargins comes first because the drawing and the
    // positions from CreateChartWorld depend on the margins. The pass also fills the axes'
    // StartValue and FEndValue, so tests that read these call it beforehand.
    QStringList RecordPass(TQClass_DrawQDChart* AChart) {
        AChart->CalcMargins();
        // The second argument is the export model; with nullptr the drawing goes to the device
        // context alone.
        return Record([&](TQuarvoDC& DC) { AChart->IntDrawToDevice(&DC, nullptr, &Page, Options); });
    }
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

TEST_F(StatisticsChartsTest, HistogramIntervalsFollowTheirType) {
    // One row for each way of choosing the intervals. In the second row a span of 5 with width 2
    // needs 3 intervals; they cover 6, so half the excess, 0.5, goes to either side and the axis
    // runs from -0.5 to 5.5. A value on a bound counts in the interval above it: with the bounds
    // 3, 7 and 11 of the first row, 3 joins 4 in the second interval.
    struct TCase {
        QDHis_IntervalType Type;
        double Given; // width or count
        std::initializer_list<double> Values;
        int Decimals;
        qint32 Count;
        double Width, From, To;
        std::vector<int> Counts;
    } Cases[] = {
        // 3 intervals of 9 / 3 + 1, margin 1.5, bounds 3, 7, 11
        {QDHis_IntervalType::QDHis_Auto, 0, {1, 2, 3, 4, 10}, 0, 3, 4, -1, 12, {2, 2, 1}},
        {QDHis_IntervalType::QDHis_Width, 2, {0, 1, 2.5, 5}, 1, 3, 2, -0.5, 5.5, {2, 1, 1}},
        // (4 / 4 rounded to one decimal) + 2 / 10
        {QDHis_IntervalType::QDHis_Count, 4, {0, 1, 2, 3, 4}, 1, 4, 1.2, -0.4, 4.4, {1, 1, 2, 1}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Type));
        auto Histogram = CreateRoot<TQClass_QDChartHistogram>();
        TQClass_XAxisHistogram* X = Histogram->XAxisHistogram();
        X->SetIntervalType(C.Type);
        X->SetSigDecimals(quint8(C.Decimals));
        // Given is a width or a count depending on the type, so it goes to the one setter that
        // fits. The automatic row sets neither, and its 0 is not used.
        if (C.Type == QDHis_IntervalType::QDHis_Width) X->SetIntervalWidth(C.Given);
        if (C.Type == QDHis_IntervalType::QDHis_Count) X->SetIntervalCount(qint32(C.Given));
        // The source table is a temporary that is destroyed at the end of this statement. The
        // later Calculate can therefore rely only on what the histogram has taken over by then.
        Histogram->AddToResultTable(ValuesTable(C.Values).get(), C.Decimals);
        Histogram->Calculate();
        // Protokoll holds the message of a refused calculation, so an empty one shows that the
        // values were enough.
        EXPECT_TRUE(Histogram->Protokoll.isEmpty());
        EXPECT_EQ(X->IntervalCount(), C.Count);
        EXPECT_DOUBLE_EQ(X->IntervalWidth(), C.Width);
        const TQClass_ValueAxisParams* XA = Params(X->QDChartAxis());
        EXPECT_DOUBLE_EQ(XA->UserVon(), C.From);
        EXPECT_DOUBLE_EQ(XA->UserBis(), C.To);
        // The x axis gets as many main divisions as there are intervals.
        EXPECT_EQ(XA->AnzahlHaupt(), C.Count);
        // An interval's count isn't stored as a number here: it is the number of records in that
        // interval's table.
        std::vector<int> Counts;
        for (int i = 0; i < Histogram->IntervalTableCount(); ++i)
            Counts.push_back(Histogram->IntervalTable(i)->RecordCount());
        EXPECT_EQ(Counts, C.Counts);
        const TQClass_ValueAxisParams* Y = Params(Histogram->YAxisHistogram()->QDChartAxis());
        EXPECT_EQ(Y->GesamtMin, 0);
        // The count axis ends at the fullest interval, 2 in each of the three rows.
        EXPECT_EQ(Y->FGesamtMax, *std::max_element(C.Counts.begin(), C.Counts.end()));
        // A second calculation without a reset changes nothing.
        Histogram->IntervalTable(0)->AppendRecord();
        // The extra record makes a recount visible. In the first row the table now holds 3
        // records, and a fresh calculation would bring it back to 2.
        Histogram->Calculate();
        EXPECT_EQ(Histogram->IntervalTable(0)->RecordCount(), C.Counts[0] + 1);
    }
}

TEST_F(StatisticsChartsTest, BoxplotQuartilesWhiskersAndOutliers) {
    auto Boxplot = CreateRoot<TQClass_QDChartBoxplot>();
    // The values are out of order on purpose, because the quartiles are right only if the
    // calculation sorts them. Sorted they are 1 to 9 and 100, and the quartiles are the means of
    // the index pairs (2, 3), (5, 6) and (7, 8), counted from 0: 3.5, 6.5 and 8.5.
    Boxplot->AddToResultTable(ValuesTable({9, 1, 2, 100, 3, 4, 5, 6, 7, 8}).get());
    Boxplot->Calculate();
    ASSERT_TRUE(Boxplot->FCalcDone);
    // The middle of ten values is the mean of the sixth and seventh.
    EXPECT_DOUBLE_EQ(Boxplot->FQuantile25, 3.5);
    EXPECT_DOUBLE_EQ(Boxplot->FQuantile50, 6.5);
    EXPECT_DOUBLE_EQ(Boxplot->FQuantile75, 8.5);
    EXPECT_DOUBLE_EQ(Boxplot->FWhiskerBottom, 1);
    // The whisker stops at the largest value that is not an outlier. The box is 5 high, from 3.5
    // to 8.5, and 100 lies 91.5 above it, so 100 becomes a symbol value and 9 is the end.
    EXPECT_DOUBLE_EQ(Boxplot->FWhiskerTop, 9);
    EXPECT_EQ(Boxplot->FSymbolValues, std::vector<double>{100});
    const TQClass_ValueAxisParams* Y = Params(Boxplot->YAXisBoxplot()->QDChartAxis());
    EXPECT_EQ(Y->GesamtMin, 0); // positive values only: the range starts at 0
    // The axis has to reach the outlier too, although the whisker ends at 9.
    EXPECT_EQ(Y->FGesamtMax, 100);

    // Five values: the index pairs (1, 2), (2, 3) and (3, 4).
    Boxplot->ClearElementPictures();
    // The clearing before this must have dropped the ten earlier values; if they were still
    // counted, the quartiles could not be those of the five new ones: (20 + 30) / 2 = 25, then 35
    // and 45.
    Boxplot->AddToResultTable(ValuesTable({10, 20, 30, 40, 50}).get());
    Boxplot->Calculate();
    EXPECT_EQ(std::tuple(Boxplot->FQuantile25, Boxplot->FQuantile50, Boxplot->FQuantile75),
              std::tuple(25.0, 35.0, 45.0));
}

TEST_F(StatisticsChartsTest, TooFewValuesLeaveAMessageAndNoStatistics) {
    auto Histogram = CreateRoot<TQClass_QDChartHistogram>();
    // Two values are too few for a histogram, while the four of the fixed-width row above are
    // enough.
    Histogram->AddToResultTable(ValuesTable({1, 2}).get(), 0);
    Histogram->Calculate();
    // The text is compared letter for letter, and the number in brackets is how many values there
    // were.
    EXPECT_EQ(Histogram->Protokoll, QStringLiteral("Insufficient measurment values (2)."));
    EXPECT_EQ(Histogram->IntervalTableCount(), 0);
    auto Boxplot = CreateRoot<TQClass_QDChartBoxplot>();
    // Four is the largest number a box plot refuses: the test above calculates one from five.
    Boxplot->AddToResultTable(ValuesTable({1, 2, 3, 4}).get());
    Boxplot->Calculate();
    EXPECT_EQ(Boxplot->Protokoll, QStringLiteral("Insufficient measurment values (4)."));
    EXPECT_FALSE(Boxplot->FCalcDone);
    Boxplot->ClearElementPictures();
    EXPECT_TRUE(Boxplot->Protokoll.isEmpty());
}

// What a building block offers depends on the chart it sits in.
TEST_F(StatisticsChartsTest, TheirPartsKnowTheyStandInAStatisticalChart) {
    auto Histogram = CreateRoot<TQClass_QDChartHistogram>();
    auto Boxplot = CreateRoot<TQClass_QDChartBoxplot>();
    // The counterpart without a chart around it. It shows that the frame class comes from where
    // the range sits and not from the range's own class.
    auto Alone = CreateRoot<TQClass_QDTimeAxisRange>();
    EXPECT_EQ(Histogram->QDTimeAxisRange()->GetFrameClass(nullptr), TQFrame_TimeRangeAxisSum::Class());
    EXPECT_EQ(Boxplot->QDTimeAxisRange()->GetFrameClass(nullptr), TQFrame_TimeRangeAxisSum::Class());
    EXPECT_NE(Alone->GetFrameClass(nullptr), TQFrame_TimeRangeAxisSum::Class());
    EXPECT_TRUE(Histogram->QDChartParameter()->IsHistogram());
    EXPECT_FALSE(Histogram->QDChartParameter()->IsBoxplot());
    // Stops the test when there is no parameter, because the next line reads the first one.
    ASSERT_EQ(Boxplot->QDChartParameters()->Count(), 1); // a new box plot has its parameter
    EXPECT_TRUE(Boxplot->QDChartParameters()->Parameter(0)->IsBoxplot());
    // A new box plot's x axis is a category axis from 0 to 1 without divisions.
    const TQClass_ValueAxisParams* X = Params(Boxplot->XAXisBoxplot()->QDChartAxis());
    EXPECT_TRUE(X->UserRange());
    EXPECT_EQ(std::tuple(X->UserVon(), X->UserBis(), X->AnzahlHaupt(), X->AnzahlTeil()), std::tuple(0.0, 1.0, 0, 0));
    // The histogram's x axis keeps the interval width as its step.
    TQClass_ValueAxisParams* HX = Params(Histogram->XAxisHistogram()->QDChartAxis());
    // These values gave the width 4 on an axis from -1 to 12 in the automatic row above. Range
    // over divisions would be 13 / 3, about 4.33, so a step of exactly 4 has to come from the
    // interval width.
    Histogram->AddToResultTable(ValuesTable({1, 2, 3, 4, 10}).get(), 0);
    Histogram->Calculate();
    // StepValue is a drawing value, so CalculateDrawing has to run before it is read.
    HX->CalculateDrawing();
    EXPECT_DOUBLE_EQ(HX->StepValue, 4);
}

// ---------------------------------------------------------------------------------------------------------------
// Drawing

struct TPolygon {
    std::vector<QPoint> Points;
};

// Reads the points back out of the recorded lines of one kind, one result for each line and in
// drawing order. A line such as "polygon 10,20 30,40 pen=..." gives the points (10, 20) and (30,
// 40).
std::vector<TPolygon> PolygonsOf(const QStringList& ALines, const QString& AKind) {
    static const QRegularExpression Point(QStringLiteral("(-?\\d+),(-?\\d+)"));
    std::vector<TPolygon> Result;
    for (const QString& L : ALines) {
        // The space after the kind makes the whole word match, so a longer kind with the same
        // beginning is left out.
        if (!L.startsWith(AKind + QLatin1Char(' '))) continue;
        TPolygon P;
        // Cuts the line off before the pen, so that number pairs in the drawing attributes are not
        // taken for points.
        const QString Coordinates = L.section(QStringLiteral(" pen="), 0, 0);
        for (auto It = Point.globalMatch(Coordinates); It.hasNext();) {
            const QRegularExpressionMatch M = It.next();
            P.Points.push_back({M.captured(1).toInt(), M.captured(2).toInt()});
        }
        Result.push_back(P);
    }
    return Result;
}

TEST_F(StatisticsChartsTest, HistogramBarsStandOnTheBaseWithTheirCountsOverTheAxisEnd) {
    struct TCase {
        std::initializer_list<double> Values;
        QDHis_IntervalType Type;
        std::vector<int> Counts;
    } Cases[] = {{{1, 2, 3, 4, 10}, QDHis_IntervalType::QDHis_Auto, {2, 2, 1}},
                 {{0, 1, 2, 3, 4}, QDHis_IntervalType::QDHis_Count, {1, 1, 2, 1}}};
    for (const TCase& C : Cases) {
        TQClass_DrawQDChart* Chart = NewChart(gdtHistogram);
        TQClass_QDChartHistogram* Histogram = Chart->QDChart()->Histogram();
        Histogram->XAxisHistogram()->SetIntervalType(C.Type);
        // Set in both cases, yet the automatic one still expects 3 bars: the count has an effect
        // only with its own interval type.
        Histogram->XAxisHistogram()->SetIntervalCount(4);
        Histogram->XAxisHistogram()->SetSigDecimals(1);
        Histogram->AddToResultTable(ValuesTable(C.Values).get(), C.Type == QDHis_IntervalType::QDHis_Auto ? 0 : 1);
        // Calculate is not called here, so the bars have to come out without an explicit
        // calculation by the test.
        const QStringList Lines = RecordPass(Chart);
        std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
        TQClass_ValueAxisParams* Y = Params(Histogram->YAxisHistogram()->QDChartAxis());
        Y->CalculateDrawing();
        // Heights are fractions of the axis end, not of the largest count, because the axis may
        // end above that count.
        const double E = Y->FEndValue;
        const std::vector<TPolygon> Bars = PolygonsOf(Lines, QStringLiteral("polygon"));
        const size_t K = C.Counts.size();
        // Stops the test on a wrong number of bars, because the loop indexes Bars by the expected
        // counts.
        ASSERT_EQ(Bars.size(), K);
        for (size_t i = 0; i < K; ++i) {
            SCOPED_TRACE(i);
            // Bars divide the width evenly by index. The right edge of one bar is computed from
            // the same fraction as the left edge of the next, for example 1 / 3 with three bars,
            // so neighbours meet on the same pixel without a gap.
            const int XL = CW->ConWX(double(i) / K), XR = CW->ConWX(double(i + 1) / K);
            const int Base = CW->ConWY(0), Top = CW->ConWY(C.Counts[i] / E);
            // The order of the corners counts as well: up the left side from the base, across the
            // top and down the right side.
            EXPECT_EQ(Bars[i].Points, (std::vector<QPoint>{{XL, Base}, {XL, Top}, {XR, Top}, {XR, Base}}));
        }
        // The outline of each bar is open: no line along the base.
        const std::vector<TPolygon> Outlines = PolygonsOf(Lines, QStringLiteral("polyline"));
        ASSERT_EQ(Outlines.size(), K);
        // Four points give three sides; closing the outline would take a fifth point back at the
        // start.
        EXPECT_EQ(Outlines[0].Points.size(), 4u);
    }
}

TEST_F(StatisticsChartsTest, BoxplotBoxCapsAndTheirAbsenceForEqualQuartiles) {
    TQClass_DrawQDChart* Chart = NewChart(gdtBoxplot);
    TQClass_QDChartBoxplot* Boxplot = Chart->QDChart()->Boxplot();
    // The width is a percentage of the box: the box spans 0.2 to 0.8, so 50 gives a cap 0.3 wide
    // around the centre 0.5.
    Boxplot->QDChartParameters()->Parameter(0)->ChartParameterOptions_Boxplot()->SetWhiskerWidth(50);
    Boxplot->AddToResultTable(ValuesTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 100}).get());
    const QStringList Lines = RecordPass(Chart);
    std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
    TQClass_ValueAxisParams* Y = Params(Boxplot->YAXisBoxplot()->QDChartAxis());
    // Both values come from the recorded pass above. Read before it, they would not yet belong to
    // these values.
    const double S = Y->StartValue, R = Y->FEndValue - Y->StartValue;
    // Turns a data value into its share of the axis range and then into a device position.
    auto WY = [&](double V) { return CW->ConWY((V - S) / R); };
    const QStringList Rects = Lines.filter(QRegularExpression(QStringLiteral("^rect ")));
    ASSERT_EQ(Rects.size(), 1);
    // Compares the beginning only, since the recorded line goes on with the drawing attributes.
    // The height is the lower quartile's position less the upper one's because device positions
    // grow downwards.
    EXPECT_TRUE(Rects[0].startsWith(QStringLiteral("rect %1,%2 %3x%4")
                                        .arg(CW->ConWX(0.2))
                                        .arg(WY(8.5))
                                        .arg(CW->ConWX(0.8) - CW->ConWX(0.2))
                                        .arg(WY(3.5) - WY(8.5))))
        << Rects[0].toStdString();
    // The caps of WhiskerWidth 50 run from 0.35 to 0.65 at the whiskers' ends.
    for (double V : {9.0, 1.0}) {
        const QString Cap = QStringLiteral("line %1,%2 ").arg(CW->ConWX(0.35)).arg(WY(V));
        EXPECT_EQ(Lines.filter(Cap).size(), 1) << Cap.toStdString();
    }
    // Equal quartiles draw the axes only.
    Chart->ClearElementPictures();
    // Six values are enough for a calculation, so it is the equal quartiles that suppress the box
    // and not the refusal of too few values. The single 1 sorts to the front and leaves all three
    // quartiles at 5.
    Boxplot->AddToResultTable(ValuesTable({5, 5, 5, 5, 5, 1}).get());
    const QStringList Flat = RecordPass(Chart);
    EXPECT_TRUE(Flat.filter(QRegularExpression(QStringLiteral("^rect "))).isEmpty());
    EXPECT_TRUE(Flat.filter(QStringLiteral("line %1,").arg(CW->ConWX(0.35))).isEmpty());
}

// The pictures of ./dev shots: the bars' and the box's fill at the positions their values give.
TEST_F(StatisticsChartsTest, ThePicturesShowTheBarsAndTheBoxWhereTheirValuesLie) {
    // A TColor keeps red in its lowest byte, then green, then blue: 255 becomes pure red.
    const auto Colour = [](TColor C) { return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF)); };
    {
        TChartStatisticsLayout L = BuildChartStatisticsLayout(gdtHistogram);
        // The picture is drawn before the positions are worked out, so that both rest on the same
        // calculated chart.
        const QImage Picture = DrawChartStatisticsLayout(L);
        const TQClass_QDChartHistogram* H = L.Chart->QDChart()->Histogram();
        ASSERT_GT(H->IntervalTableCount(), 0);
        TQClass_ValueAxisParams* Y = Params(H->YAxisHistogram()->QDChartAxis());
        Y->CalculateDrawing();
        std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
        const double K = H->IntervalTableCount();
        for (int i = 0; i < H->IntervalTableCount(); ++i) {
            const double Height = H->IntervalTable(i)->RecordCount() / Y->FEndValue;
            // Empty and very low bars are left out, because a point at half their height would lie
            // too close to the base line to show the fill.
            if (Height <= 0.05) continue;
            SCOPED_TRACE(i);
            // The picture has half the resolution of the chart world, so a position of 500 is
            // pixel 250. The point is the centre of the bar.
            const QPoint Inside(CW->ConWX((i + 0.5) / K) / 2, CW->ConWY(Height / 2) / 2);
            EXPECT_EQ(Picture.pixelColor(Inside), Colour(ChartBarColor));
            // The same column, but 0.05 of the axis height over the bar's top: fill here would
            // mean that the bar is too high.
            const QPoint Above(Inside.x(), CW->ConWY(Height + 0.05) / 2);
            EXPECT_NE(Picture.pixelColor(Above), Colour(ChartBarColor));
        }
    }
    TChartStatisticsLayout L = BuildChartStatisticsLayout(gdtBoxplot);
    const QImage Picture = DrawChartStatisticsLayout(L);
    const TQClass_QDChartBoxplot* B = L.Chart->QDChart()->Boxplot();
    ASSERT_TRUE(B->FCalcDone);
    const TQClass_ValueAxisParams* Y = Params(B->YAXisBoxplot()->QDChartAxis());
    std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    // The quartiles are data values, while the chart world expects a share of the axis from 0 to
    // 1.
    auto N = [&](double V) { return (V - Y->StartValue) / (Y->FEndValue - Y->StartValue); };
    // Just inside each corner of the box, and just outside its sides.
    for (auto [X, V, Inside] : {std::tuple{0.21, B->FQuantile25, true},
                                {0.79, B->FQuantile25, true},
                                {0.21, B->FQuantile75, true},
                                {0.79, B->FQuantile75, true},
                                {0.15, B->FQuantile50 - 1, false},
                                {0.85, B->FQuantile50 - 1, false}}) {
        // Moves the point 0.01 into the box, up from the lower quartile and down from the upper
        // one, to keep it off the outline. The exact comparison works because V is a copy of that
        // quartile.
        const double Y0 = Inside ? N(V) + (V == B->FQuantile25 ? 0.01 : -0.01) : N(V);
        const QPoint P(CW->ConWX(X) / 2, CW->ConWY(Y0) / 2);
        SCOPED_TRACE(testing::Message() << X << ", " << V);
        // One comparison serves both kinds of point: the colour must match inside the box and must
        // differ outside it.
        EXPECT_EQ(Picture.pixelColor(P) == Colour(ChartBoxColor), Inside);
    }
}

TEST_F(StatisticsChartsTest, SchoellerSamplesAreLinesThroughTheirParametersOnALogarithmicAxis) {
    TChartStatisticsLayout L = BuildChartStatisticsLayout(gdtSchoeller);
    TQClass_QDChartSchoeller* Schoeller = L.Chart->QDChart()->SchoellerChart();
    std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const QStringList Lines = RecordPass(L.Chart);
    // The axes computed their drawing values in the pass; a sample's point k lies at category k and its value.
    TQClass_ValueAxisParams* X = Schoeller->ValueAxisParamsX();
    TQClass_ValueAxisParams* Y = Schoeller->ValueAxisParamsY();
    // Two samples of four parameters each; these bounds have to fit the dimensions of
    // SchoellerSamples.
    for (int s = 0; s < 2; ++s) {
        QString Expected = QStringLiteral("polyline");
        for (int k = 0; k < 4; ++k)
            Expected += QStringLiteral(" %1,%2")
                            .arg(CW->ConWX(X->NormiereEinzelWert(k)))
                            .arg(CW->ConWY(Y->NormiereEinzelWert(SchoellerSamples[s][k])));
        // With " pen=" appended the match also requires that the line ends after its fourth point.
        // A size of 1 means that the sample is drawn exactly once.
        EXPECT_EQ(Lines.filter(Expected + QStringLiteral(" pen=")).size(), 1) << Expected.toStdString();
    }
    QStringList Labels;
    // Captures the quoted caption of a recorded text call and skips the position before it.
    static const QRegularExpression Text(QStringLiteral("^text \\S+ \"([^\"]*)\""));
    for (const QString& Line : Lines)
        if (const QRegularExpressionMatch M = Text.match(Line); M.hasMatch()) Labels << M.captured(1);
    for (const char* Ion : {"Ca", "Mg", "Na", "Cl", "mg/l"}) EXPECT_TRUE(Labels.contains(QLatin1String(Ion))) << Ion;
    // In the picture the first sample's dot is red where its calcium lies.
    const QImage Picture = DrawChartStatisticsLayout(L);
    // The 60 is the first sample's calcium value written out, so it has to change together with
    // the sample data.
    const QPoint Calcium(CW->ConWX(X->NormiereEinzelWert(0)) / 2, CW->ConWY(Y->NormiereEinzelWert(60)) / 2);
    EXPECT_EQ(Picture.pixelColor(Calcium), QColor(255, 0, 0));
}

TEST_F(StatisticsChartsTest, TheExtendedDurovPictureShowsTheSampleInEveryPart) {
    TChartStatisticsLayout L = BuildChartStatisticsLayout(gdtDurovN);
    const QImage Picture = DrawChartStatisticsLayout(L);
    std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    // The indices at which an x, y pair starts in DurovNSample. The entry at 2 belongs to no pair,
    // which is why the step from 0 goes to 3. The pairs are already shares of the chart area and
    // need no axis to convert them.
    for (int Pair : {0, 3, 5, 7, 9}) {
        SCOPED_TRACE(Pair);
        const QPoint P(CW->ConWX(DurovNSample[Pair]) / 2, CW->ConWY(DurovNSample[Pair + 1]) / 2);
        EXPECT_EQ(Picture.pixelColor(P), QColor(255, 0, 0));
    }
}

// Exported, each part lands in the group of its name; the box keeps its corners.
TEST_F(StatisticsChartsTest, AnExportGathersTheDrawingInTheChartsGroups) {
    // Indexes the groups directly below the model by name and passes over elements that are not
    // groups. Of two groups with the same name the later one stays. The pointers belong to the
    // model's elements, so the model has to outlive the map.
    auto GroupsOf = [](const TQClass_GrfExpGroup& AModel) {
        std::map<QString, const TQClass_GrfExpGroup*> Groups;
        for (int i = 0; i < AModel.Elements()->Count(); ++i)
            if (const auto* G = dynamic_cast<const TQClass_GrfExpGroup*>(AModel.Elements()->At(i)))
                Groups[G->GrfExpBaseInfo()->Name()] = G;
        return Groups;
    };
    TChartXYLayout XY = BuildChartXYLayout();
    auto XYModel = CreateRoot<TQClass_GrfExpGroup>();
    // The reverse of a recorded pass: no device context, but a model that collects the drawing.
    XY.Chart->IntDrawToDevice(nullptr, XYModel.get(), &Page, Options);
    const auto XYGroups = GroupsOf(*XYModel);
    for (const char* Name : {"ChartTemplate", "ChartSeries"}) {
        SCOPED_TRACE(Name);
        // Has to stop the test, because at() below throws for a missing name.
        ASSERT_TRUE(XYGroups.count(QLatin1String(Name)));
        EXPECT_GT(XYGroups.at(QLatin1String(Name))->Elements()->Count(), 0);
    }

    TChartStatisticsLayout Box = BuildChartStatisticsLayout(gdtBoxplot);
    auto BoxModel = CreateRoot<TQClass_GrfExpGroup>();
    Box.Chart->IntDrawToDevice(nullptr, BoxModel.get(), &Page, Options);
    const auto BoxGroups = GroupsOf(*BoxModel);
    ASSERT_TRUE(BoxGroups.count(QStringLiteral("ChartTemplate")));
    ASSERT_TRUE(BoxGroups.count(QStringLiteral("ChartBoxplot")));
    const TQClass_QDChartBoxplot* B = Box.Chart->QDChart()->Boxplot();
    const TQClass_ValueAxisParams* Y = Params(B->YAXisBoxplot()->QDChartAxis());
    std::unique_ptr<TWO_System> CW = Box.Chart->CreateChartWorld();
    auto WY = [&](double V) { return CW->ConWY((V - Y->StartValue) / (Y->FEndValue - Y->StartValue)); };
    // The box clockwise from its top left corner, as x and y in turn: four corners make eight
    // numbers.
    const std::vector<qint32> Corners = {CW->ConWX(0.2), WY(B->FQuantile75), CW->ConWX(0.8), WY(B->FQuantile75),
                                         CW->ConWX(0.8), WY(B->FQuantile25), CW->ConWX(0.2), WY(B->FQuantile25)};
    bool Found = false;
    const TQClass_GrfExpElements* Items = BoxGroups.at(QStringLiteral("ChartBoxplot"))->Elements();
    for (int i = 0; i < Items->Count() && !Found; ++i) {
        const auto* E = dynamic_cast<const TQClass_GrfExpElement*>(Items->At(i));
        const TQClass_GrfExpPoints* Points = E ? E->GrfExpBaseInfo()->Points() : nullptr;
        // Count is the number of coordinates here, not of corners. Elements without points or with
        // fewer than eight coordinates can't be the box, and the check keeps the reads below
        // within range.
        if (!Points || Points->Count() < 8) continue;
        std::vector<qint32> Values;
        for (int k = 0; k < 8; ++k) Values.push_back(Points->GetPointValue(k));
        // Only the first eight coordinates are compared, so a box whose outline repeats its first
        // corner at the end is found too.
        Found = Values == Corners;
    }
    EXPECT_TRUE(Found);
}

} // namespace
} // namespace quarvo::test
