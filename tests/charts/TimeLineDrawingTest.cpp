// The drawing of time lines: bars against the zero of their value axis, stacks, bands and grouped bars, the
// statistical and trend lines of a serie, regression texts, the frame when the time axis has no range, and a page
// drawn with the curve, symbols, mean line and bars at the pixels their values give.
#include "base/QuarvoTexts.h"
#include "charts/ChartPageRecording.h"
#include "charts/ChartTimeLineLayout.h"
#include "charts/ChartTimeLineRegressionLayout.h"
#include "charts/ChartXYLayout.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQuarvoPrinter.h"
#include "elements/ElementFixture.h"
#include "logs/TQClass_TickLine.h"
#include "pages/TQFRM_HintElementInfo.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "primitives/QuarvoFontDrawing.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/PdfTools.h"
#include "tables/TQClass_Table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <vector>

namespace quarvo::test {
namespace {

using enum TQDTimeLineStackGraphicType;

// The points of every recorded polygon, in order.
std::vector<std::vector<QPoint>> PolygonsOf(const QStringList& ALines) {
    static const QRegularExpression Point(QStringLiteral(" (-?\\d+),(-?\\d+)"));
    std::vector<std::vector<QPoint>> Result;
    for (const QString& L : ALines) {
        if (!L.startsWith(QStringLiteral("polygon "))) continue;
        std::vector<QPoint> Points;
        for (auto It = Point.globalMatch(L.section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
            const QRegularExpressionMatch M = It.next();
            Points.emplace_back(M.captured(1).toInt(), M.captured(2).toInt());
        }
        Result.push_back(Points);
    }
    return Result;
}

// The vertical extent (top, bottom) and horizontal extent of a recorded polygon.
struct TBox {
    int Left, Top, Right, Bottom;
    bool operator==(const TBox&) const = default;
};
TBox BoxOf(const std::vector<QPoint>& APoints) {
    TBox B{APoints[0].x(), APoints[0].y(), APoints[0].x(), APoints[0].y()};
    for (const QPoint& P : APoints) {
        B.Left = std::min(B.Left, P.x());
        B.Right = std::max(B.Right, P.x());
        B.Top = std::min(B.Top, P.y());
        B.Bottom = std::max(B.Bottom, P.y());
    }
    return B;
}
// How many recorded lines run from (X1, Y1) to (X2, Y2); the device leaves out a line's last pixel, so the end
// may lie one pixel short.
int CountLines(const QStringList& ALines, int X1, int Y1, int X2, int Y2) {
    static const QRegularExpression Pattern(QStringLiteral("^line (-?\\d+),(-?\\d+) (-?\\d+),(-?\\d+) "));
    int Count = 0;
    for (const QString& L : ALines)
        if (const QRegularExpressionMatch M = Pattern.match(L); M.hasMatch())
            Count += M.captured(1).toInt() == X1 && M.captured(2).toInt() == Y1 &&
                     std::abs(M.captured(3).toInt() - X2) <= 1 && std::abs(M.captured(4).toInt() - Y2) <= 1;
    return Count;
}

// The straight line through the points as an independent reader fits it (numpy.polyfit, degree 1).
bool NumpyLinearFit(const std::vector<std::pair<double, double>>& APoints, double& K, double& D) {
    QStringList Xs, Ys;
    for (const auto& [X, Y] : APoints) Xs << QString::number(X, 'g', 17), Ys << QString::number(Y, 'g', 17);
    QProcess Python;
    Python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import numpy; k, d = numpy.polyfit([%1], [%2], 1); print(repr(k), repr(d))")
                      .arg(Xs.join(','), Ys.join(','))});
    if (!Python.waitForFinished(30000) || Python.exitCode() != 0) return false;
    const QStringList Fit = QString::fromLatin1(Python.readAllStandardOutput()).simplified().split(' ');
    K = Fit.value(0).toDouble();
    D = Fit.value(1).toDouble();
    return Fit.size() == 2;
}

// The texts of the recorded text lines, in order.
QStringList TextsOf(const QStringList& ALines) {
    static const QRegularExpression Text(QStringLiteral("^text [-\\d.]+,[-\\d.]+ \"([^\"]*)\""));
    QStringList Texts;
    for (const QString& L : ALines)
        if (const QRegularExpressionMatch M = Text.match(L); M.hasMatch()) Texts << M.captured(1);
    return Texts;
}

// The vertices of the recorded polylines and lines.
std::vector<QPoint> VerticesOf(const QStringList& ALines) {
    static const QRegularExpression Point(QStringLiteral(" (-?\\d+),(-?\\d+)"));
    std::vector<QPoint> Result;
    for (const QString& L : ALines) {
        if (!L.startsWith(QStringLiteral("polyline ")) && !L.startsWith(QStringLiteral("line "))) continue;
        for (auto It = Point.globalMatch(L.section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
            const QRegularExpressionMatch M = It.next();
            Result.emplace_back(M.captured(1).toInt(), M.captured(2).toInt());
        }
    }
    return Result;
}

std::ostream& operator<<(std::ostream& AOut, const TBox& B) {
    return AOut << "{" << B.Left << ", " << B.Top << ", " << B.Right << ", " << B.Bottom << "}";
}

class TimeLineDrawingTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Chart = AddTestChild<TQClass_DrawQDChart>(Layout->GraphicObjects());
        Chart->SetBasicProperties(0, 0, 1000, 1000, 1);
        Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
        TimeLine = Chart->QDChart()->TimeLineChart();
        Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    }
    TQClass_QDTimeLineSerie* AddSerie(std::initializer_list<std::pair<double, double>> ARows) {
        auto* S = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        for (const auto& [X, Y] : ARows) {
            TQClass_Record* Row = S->Pictures()->AppendRecord();
            Row->SetValueReal(0, X, 6);
            Row->SetValueReal(1, Y, 6);
        }
        return S;
    }
    void SetLeftRange(double AFrom, double ATo) {
        TQClass_ValueAxisParams* A = TimeLine->LeftYAxis()->AxisParams();
        A->SetUserRange(true);
        A->SetUserVon(AFrom);
        A->SetUserBis(ATo);
        A->CalculateDrawing();
    }
    template <class Draw> QStringList RecordChart(Draw ADraw) {
        return Record([&](TQuarvoDC& DC) { ADraw(&DC); });
    }
    QStringList RecordSeries() {
        return RecordChart(
            [&](TQuarvoDC* DC) { Chart->IntDrawTimeLineSeries(DC, nullptr, nullptr, &Page, &ChartWorld, Options); });
    }

    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_QDTimeLineChart* TimeLine = nullptr;
    TQClass_QDTimeLineSeries* Series = nullptr;
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
    // Chart x 0..1 on device 100..900, chart y 0..1 on device 900..100.
    TWO_System ChartWorld{0, 1, 1, 0, 100, 100, 900, 900, false, FitType::UnFit};
};

TEST_F(TimeLineDrawingTest, BarsStandOnTheZeroOfTheirAxisOrOnTheEdgeItLiesBeyond) {
    struct TCase {
        double From, To;
        double Y;      // the bar's chart y
        int Top, Base; // device y; the bar is 30 units wide about x 0.5 (device 500)
        bool BaseLine; // a line along the zero
        bool TopLine;  // a line along the bar's top
    };
    const TCase Cases[] = {
        {-10, 10, 0.75, 300, 500, true, true}, // zero at chart y 0.5
        {-10, 10, 0.5, 500, 500, true, true},  // the value 0: no height, on the base line
        {5, 10, 0.5, 500, 900, false, true},   // zero below the chart: on the bottom edge
        {-10, -5, 0.5, 500, 100, false, true}, // zero above the chart: hanging from the top edge
        {5, 10, 1.2, 100, 900, false, false},  // above the axis: up to the top edge, no top line
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.From << ".." << C.To << " y " << C.Y);
        Series->FreeAll();
        SetLeftRange(C.From, C.To);
        TQClass_QDTimeLineSerie* S = AddSerie({{0.5, C.Y}});
        S->Graphic()->SetBarWide(30);
        S->Graphic()->BarSignOutLine()->SetSolidSingleColor(0x808080);
        const QStringList Lines = RecordChart([&](TQuarvoDC* DC) {
            Chart->IntDrawBalken(DC, nullptr, &Page, &ChartWorld, Options, S, TimeLine->LeftYAxis());
        });
        const auto Polygons = PolygonsOf(Lines);
        ASSERT_EQ(Polygons.size(), 1u) << Lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(BoxOf(Polygons[0]), (TBox{485, std::min(C.Top, C.Base), 515, std::max(C.Top, C.Base)}));
        EXPECT_EQ(CountLines(Lines, 515, C.Base, 485, C.Base), C.BaseLine ? 1 : 0);
        EXPECT_EQ(CountLines(Lines, 485, C.Top, 515, C.Top), C.TopLine ? 1 : 0);
        if (C.Top != C.Base) {
            EXPECT_EQ(CountLines(Lines, 485, C.Top, 485, C.Base), 1); // the sides from the top to the base
        }
    }
}

TEST_F(TimeLineDrawingTest, StacksDrawTheirSourcesOnTopOfEachOtherOrSideBySide) {
    SetLeftRange(0, 10);
    for (int i = 0; i < 3; ++i)
        AddSerie({})->Graphic()->StackSignOutLine()->SetSolidSingleColor(TColor(0x101010 * (i + 1)));
    struct TCase {
        TQDTimeLineStackGraphicType Type;
        std::vector<double> Values; // the three rows of one step at x 0.5
        std::vector<TBox> Boxes;
    };
    const TCase Cases[] = {
        // running sums of 2, 3, 5 on an axis to 10: 0-0.2, 0.2-0.5, 0.5-1
        {gdtsStack, {0.2, 0.5, 1.0}, {{475, 740, 525, 900}, {475, 500, 525, 740}, {475, 100, 525, 500}}},
        // as shares of the step's total
        {gdtsPercent, {0.1, 0.25, 0.5}, {{475, 740, 525, 900}, {475, 500, 525, 740}, {475, 100, 525, 500}}},
        // the values themselves, 30 wide side by side about the step, each from the base
        {gdtsBar, {0.2, 0.3, 0.5}, {{455, 740, 485, 900}, {485, 660, 515, 900}, {515, 500, 545, 900}}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Type));
        while (Series->SerieCount() > 3) Series->FreeI(Series->At(3));
        TQClass_QDTimeLineSerie* Stack = AddSerie({{0.5, C.Values[0]}, {0.5, C.Values[1]}, {0.5, C.Values[2]}});
        Stack->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
        Stack->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Stack);
        Stack->Aggregation()->SourceSeries()->AddIDs({1, 2, 3});
        Stack->StackGraphic()->SetStackGraphicType(C.Type);
        Stack->StackGraphic()->SetStackWide(50);
        Stack->StackGraphic()->SetBarWidth(30);
        // The segments still start on the previous one when the outline is off.
        Series->Serie(0)->Graphic()->StackSignOutLine()->OutLine()->SetStyle(C.Type == gdtsStack ? 0 : 1);
        const QStringList Lines = RecordSeries();
        const auto Polygons = PolygonsOf(Lines);
        ASSERT_EQ(Polygons.size(), 3u) << Lines.join(QLatin1Char('\n')).toStdString();
        for (size_t j = 0; j < 3; ++j) EXPECT_EQ(BoxOf(Polygons[j]), C.Boxes[j]) << j;
    }
}

TEST_F(TimeLineDrawingTest, StackedBandsJoinNeighbouringStepsAndSkipStepsWithoutTotal) {
    SetLeftRange(0, 10);
    for (int i = 0; i < 2; ++i) AddSerie({})->Graphic()->StackSignOutLine()->SetSolidSingleColor(0x404040);
    // Steps at x 0.25, 0.5, 0.75 of two sources; the last step totals 0.
    TQClass_QDTimeLineSerie* Stack = AddSerie({{0.25, 0.2}, {0.25, 0.4}, {0.5, 0.3}, {0.5, 0.8}, {0.75, 0}, {0.75, 0}});
    Stack->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    Stack->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Stack);
    Stack->Aggregation()->SourceSeries()->AddIDs({1, 2});
    Stack->StackGraphic()->SetStackGraphicType(gdtsStackTrend);
    const auto Polygons = PolygonsOf(RecordSeries());
    ASSERT_EQ(Polygons.size(), 2u);
    EXPECT_EQ(Polygons[0], (std::vector<QPoint>{{300, 900}, {300, 740}, {500, 660}, {500, 900}}));
    EXPECT_EQ(Polygons[1], (std::vector<QPoint>{{300, 740}, {300, 580}, {500, 260}, {500, 660}}));
}

TEST_F(TimeLineDrawingTest, StatisticalLinesSpanTheirSerieAndAMacroWithoutValueIsLeftOut) {
    // The serie covers the second half of the time axis; its values lie on an axis from 0 to 100.
    SetLeftRange(0, 100);
    const double First = EncodeDate(2024, 1, 1);
    AddSerie({{First, 50}, {First + 100, 50}})->Graphic()->SetDrawCurve(false); // gives the axis its start
    TQClass_QDTimeLineSerie* S = AddSerie({{First + 50, 20}, {First + 75, 60}, {First + 100, 40}});
    S->Graphic()->SetDrawCurve(false);
    auto* Mean = S->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Mean->SetSLineType(TtlsLine::tlsl_mean);
    Mean->GetLine()->SetColor(0x00C000);
    auto* Macro = S->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Macro->SetSLineType(TtlsLine::tlsl_macro);
    Macro->GetLine()->SetColor(0x0000C0);
    Series->CalculateSummaryStatistic();
    Chart->FinalTimeLineCalculation();
    const QStringList Lines = RecordSeries().filter(QRegularExpression(QStringLiteral("^line ")));
    // The mean 40 of the shown range, from the serie's first time (x 0.5) to its last (x 1).
    EXPECT_EQ(CountLines(Lines, 500, 580, 900, 580), 1) << Lines.join('\n').toStdString();
    EXPECT_EQ(Lines.filter(QStringLiteral("#c00000")).size(), 0); // the macro line (red in the recording's #rrggbb)
}

TEST_F(TimeLineDrawingTest, WithoutARangeOfTheTimeAxisOnlyTheFrameIsDrawn) {
    AddSerie({{0.2, 0.2}, {0.8, 0.6}});
    TQClass_QDTimeAxisRange* Range = TimeLine->TimeAxis()->AxisRange();
    const int WithRange = int(RecordSeries().size());
    Range->SetStartType(TTisType::tiaxt_relativ);
    Range->SetEndType(TTisType::tiaxt_relativ);
    const QStringList Lines = RecordSeries();
    // The bottom frame line and those of both value axes, nothing of the serie.
    EXPECT_EQ(Lines.size(), 3) << Lines.join('\n').toStdString();
    EXPECT_EQ(CountLines(Lines, 100, 900, 900, 900), 1);
    EXPECT_EQ(CountLines(Lines, 100, 900, 100, 100), 1);
    EXPECT_EQ(CountLines(Lines, 900, 900, 900, 100), 1);
    TimeLine->RightYAxis()->SetDrawAxis(false);
    EXPECT_EQ(RecordSeries().size(), 2);
    EXPECT_GT(WithRange, 3);
}

TEST_F(TimeLineDrawingTest, ALinearTrendRunsThroughTheFitOfAnIndependentReader) {
    const std::vector<std::pair<double, double>> Points = {{0.1, 0.2}, {0.3, 0.35}, {0.5, 0.3}, {0.7, 0.6}, {0.9, 0.7}};
    TQClass_QDTimeLineSerie* S = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    for (const auto& [X, Y] : Points) {
        TQClass_Record* Row = S->Pictures()->AppendRecord();
        Row->SetValueReal(0, X, 6);
        Row->SetValueReal(1, Y, 6);
    }
    auto* Trend = S->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Trend->SetSLineType(TtlsLine::tlsl_TrendLinear);
    Trend->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    S->CalculatedLines()->CalculateTrends(S->Pictures(), 0, 1, false);
    S->FullStatisticResults.NSerieMinX = 0.1;
    S->FullStatisticResults.NSerieMaxX = 0.9;

    double K = 0;
    double D = 0;
    ASSERT_TRUE(NumpyLinearFit(Points, K, D));

    const QStringList Lines = RecordChart([&](TQuarvoDC* DC) {
        Chart->IntDrawLineSpecials(S->CalculatedLines(), DC, nullptr, &Page, &ChartWorld, Options,
                                   S->FullStatisticResults, S->RangeStatisticResults);
    });
    const std::vector<QPoint> Vertices = VerticesOf(Lines);
    for (const QPoint& V : Vertices)
        EXPECT_NEAR(V.y(), ChartWorld.ConWY(K * (V.x() - 100) / 800.0 + D), 1) << V.x() << "," << V.y();
    const int Checked = int(Vertices.size());
    EXPECT_GE(Checked, 2);
}

// A year of weekly levels that fall, rise in the summer and fall again; the time axis shows June to September. The
// trend of the shown period fits the summer's values only, the trend of all values the whole year: each runs
// through the least-squares line of its own values, computed here, at its first and last point.
TEST_F(TimeLineDrawingTest, ATrendOfTheShownPeriodFitsTheValuesOnTheTimeAxisAndATrendOfAllValuesTheYear) {
    SetLeftRange(0, 10);
    const TDateTime Start = EncodeDate(2025, 6, 1);
    const TDateTime End = EncodeDate(2025, 9, 30);
    TQClass_QDTimeAxisRange* Range = TimeLine->TimeAxis()->AxisRange();
    Range->SetStartType(TTisType::tiaxt_absolut);
    Range->SetEndType(TTisType::tiaxt_absolut);
    Range->SetStartAbsolute(Start);
    Range->SetEndAbsolute(End);
    TQClass_QDTimeLineSerie* S = AddSerie({});
    std::vector<std::pair<double, double>> Year;
    for (TDateTime Day = EncodeDate(2025, 1, 3); Day < EncodeDate(2026, 1, 1); Day += 7) {
        const double Level = Day < Start ? 3.6 - (Day - EncodeDate(2025, 1, 3)) * 0.005
                             : Day <= End ? 2.88 + (Day - Start) * 0.0038
                                          : 3.34 - (Day - End) * 0.004;
        Year.emplace_back(Day, Level);
        TQClass_Record* Row = S->Pictures()->AppendRecord();
        Row->SetValueReal(0, Day, 6);
        Row->SetValueReal(1, Level, 6);
    }
    auto* Shown = S->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Shown->SetSLineType(TtlsLine::tlsl_TrendLinear);
    ASSERT_EQ(Shown->GetCalcTimeRange(), TtlsCOpt::tlslo_show);
    auto* All = S->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    All->SetSLineType(TtlsLine::tlsl_TrendLinear);
    All->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    Series->CalculateSummaryStatistic();
    Chart->FinalTimeLineCalculation();

    // the least-squares line (value per day and value at Start) of the points from AFrom to ATo
    const auto Fit = [&](TDateTime AFrom, TDateTime ATo) {
        double N = 0, SX = 0, SY = 0, SXX = 0, SXY = 0;
        for (const auto& [Day, Level] : Year) {
            if (Day < AFrom || Day > ATo) continue;
            const double X = Day - Start;
            N += 1, SX += X, SY += Level, SXX += X * X, SXY += X * Level;
        }
        const double K = (N * SXY - SX * SY) / (N * SXX - SX * SX);
        return std::pair{K, (SY - K * SX) / N};
    };
    const auto [SummerK, SummerD] = Fit(Start, End);
    const auto [YearK, YearD] = Fit(0, 1e9);
    ASSERT_GT(SummerK, 0);
    ASSERT_LT(YearK, 0);
    struct TCase {
        const TQClass_QDTimeLineSpecial* Line;
        double K, D;
        TDateTime First, Last; // the first and last point of the line's values
    };
    const TCase Cases[] = {{Shown, SummerK, SummerD, EncodeDate(2025, 6, 6), EncodeDate(2025, 9, 26)},
                           {All, YearK, YearD, Year.front().first, Year.back().first}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Line == Shown ? "shown period" : "all values");
        const TQClass_Table* Curve = C.Line->CalcResultPictures();
        ASSERT_GE(Curve->RecordCount(), 2);
        for (int Row : {0, Curve->RecordCount() - 1}) {
            // the curve lies in the axes' units: x 0 to 1 from Start to End, y 0 to 1 from 0 to 10 m
            const double Day = Start + Curve->GetRecord(Row)->GetValueReal(0) * (End - Start);
            EXPECT_NEAR(Day, Row == 0 ? C.First : C.Last, 0.1);
            EXPECT_NEAR(Curve->GetRecord(Row)->GetValueReal(1) * 10, C.K * (Day - Start) + C.D, 0.002) << Row;
        }
    }
}

TEST_F(TimeLineDrawingTest, RegressionTextsWithClipTextStayInsideTheChart) {
    // Each text shows the formula of its own trend line.
    std::vector<std::unique_ptr<TQClass_QDTimeLineSpecial>> Trends;
    struct TCase {
        double X;
        bool Clip;
        bool Drawn;
    };
    const TCase Cases[] = {{1.2, true, false}, {1.2, false, true}, {1.0, true, true}, {0.5, true, true}};
    for (const TCase& C : Cases) {
        Trends.push_back(CreateRoot<TQClass_QDTimeLineSpecial>());
        Trends.back()->TrendLineInfo = {QStringLiteral("R%1%2").arg(C.X).arg(C.Clip ? "c" : "")};
        auto* T = Trends.back()->GetRegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>();
        T->SetTextType(TRegrResTextType::rrtt_FitFormula);
        T->SetRxPos(C.X);
        T->SetRyPos(0.5);
        T->SetClipText(C.Clip);
    }
    const QStringList Lines = RecordChart([&](TQuarvoDC* DC) {
        for (const auto& Trend : Trends)
            Chart->IntDrawRegressionTexts(Trend->GetRegressionTextResults(), DC, nullptr, &Page, &ChartWorld, Options);
    });
    for (const TCase& C : Cases)
        EXPECT_EQ(Lines.filter(QStringLiteral("\"R%1%2\"").arg(C.X).arg(C.Clip ? "c" : "")).size(), C.Drawn ? 1 : 0)
            << C.X << " " << C.Clip;
}

TEST_F(TimeLineDrawingTest, PointLabelsSitByTheirTickAnchor) {
    // One labelled point at chart (0.5, 0.5), device (500, 500), with a symbol of 30 by 30 and ticks of 15.
    TQClass_QDTimeLineSerie* S = AddSerie({{0.5, 0.5}});
    S->Pictures()->GetRecord(0)->SetValue(2, QStringLiteral("P1"));
    TQClass_QDTimeLineGraphic* G = S->Graphic();
    G->Symbol()->SetXWide(30);
    G->Symbol()->SetYWide(30);
    TQClass_QDChartPointLabel* Label = G->PointLabel();
    Label->TickLine()->SetTickLength(15);
    struct TCase {
        int Anchor;
        bool WithSymbol;
        QPoint From, To; // the tick line
    };
    const TCase Cases[] = {
        {8, true, {520, 520}, {535, 535}},  // down to the right, the text under the tick's end
        {8, false, {505, 505}, {520, 520}}, // without the symbol the tick starts at the point
        {2, true, {520, 480}, {535, 465}},  // any other anchor: up to the right, the text above
        {4, true, {520, 500}, {535, 500}},  // level to the right, the text centred on the point
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Anchor << (C.WithSymbol ? " with symbol" : ""));
        Label->TickLine()->SetTickAnchor(quint8(C.Anchor));
        const QStringList Lines = RecordChart([&](TQuarvoDC* DC) {
            Chart->IntDrawPointLabels(DC, nullptr, &Page, &ChartWorld, S->Pictures(), 0, 1, 2, G->Symbol(), Label,
                                      Options, C.WithSymbol);
        });
        EXPECT_EQ(CountLines(Lines, C.From.x(), C.From.y(), C.To.x(), C.To.y()), 1) << Lines.join('\n').toStdString();
        // The text's reference point is the translation of its transform; its own y below (hanging from a top
        // reference) or above it (standing on a bottom reference).
        static const QRegularExpression Text(QStringLiteral(
            "^text [-\\d.]+,(-?[\\d.]+) \"P1\".* transform=[-\\d.]+,[-\\d.]+,[-\\d.]+,[-\\d.]+,([-\\d.]+),([-\\d.]+)"));
        const QStringList Texts = Lines.filter(Text);
        ASSERT_EQ(Texts.size(), 1) << Lines.join('\n').toStdString();
        const QRegularExpressionMatch M = Text.match(Texts[0]);
        EXPECT_EQ(M.captured(2).toDouble(), C.To.x() + (C.Anchor == 4 ? 5 : 0)) << Texts[0].toStdString();
        if (C.Anchor == 4)
            EXPECT_GT(M.captured(3).toDouble(), 500) << Texts[0].toStdString(); // half the text's height down
        else
            EXPECT_EQ(M.captured(3).toDouble(), C.To.y()) << Texts[0].toStdString();
        EXPECT_EQ(M.captured(1).toDouble() > 0, C.Anchor == 8) << Texts[0].toStdString();
    }
}

TEST_F(TimeLineDrawingTest, TheTimeAxisChoosesItsUnitByTheSpanOfAMainStep) {
    using R = TQClass_QDTimeLineAxis::TTimeAxisRounder;
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    TQClass_QDTimeAxisRange* Range = Axis->AxisRange();
    const TDateTime First = EncodeDate(2020, 1, 1);
    Range->SetStartType(TTisType::tiaxt_absolut);
    Range->SetEndType(TTisType::tiaxt_absolut);
    Range->SetStartAbsolute(First);
    struct TCase {
        double Days;
        int Main;
        bool RelativeYears;
        R Rounder;
        int Stepper, EndCounter; // -1: not checked
    };
    const TCase Cases[] = {
        {14610, 5, false, R::tar_Years10, 1, 5},  // a step of about 3652 days: the first shorter unit is 3650
        {14610, 3, false, R::tar_Years20, 1, -1}, // about 7305 days
        {3650, 2, false, R::tar_Years5, 1, -1},   // exactly 3650: the comparison is strict
        {3, 0, false, R::tar_Day, 3, 2},          // no main divisions: the whole range is the step
        {14610, 5, true, R::tar_Year, 10, -1},    // elapsed years tick whole years
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Days << " days, " << C.Main << " main");
        Range->SetEndAbsolute(First + C.Days);
        Axis->AxisScale()->SetAnzahlHaupt(quint8(C.Main));
        Axis->AxisText()->SetTextMode(C.RelativeYears ? TtatMode::tatm_relative : TtatMode::tatm_absolute);
        Axis->AxisText()->SetRelativeMode(TTimeRange::tiaxrt_years);
        Axis->CalculateDrawing(First, First + C.Days);
        EXPECT_EQ(Axis->AxisRounder, C.Rounder);
        EXPECT_EQ(Axis->Stepper, C.Stepper);
        if (C.EndCounter >= 0) {
            EXPECT_EQ(Axis->EndCounter, C.EndCounter);
        }
    }
}

TEST_F(TimeLineDrawingTest, TheTimeAxisDrawsItsStartAndEndDatesAndTheDecadesBetween) {
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    Series->MinTimeStamp = EncodeDate(2020, 1, 1);
    Series->MaxTimeStamp = EncodeDate(2060, 1, 1);
    Axis->AxisScale()->SetAnzahlHaupt(5);
    Axis->AxisScale()->SetAnzahlTeil(0);
    const QStringList Lines = RecordChart(
        [&](TQuarvoDC* DC) { Axis->HandleCalcAndDraw(DC, nullptr, &Page, &ChartWorld, Options, nullptr, nullptr); });
    const QStringList Texts = TextsOf(Lines);
    EXPECT_EQ(Texts, QStringList({"01.01.2020", "01.01.2060", "01.01.2030", "01.01.2040", "01.01.2050"}));
    // A mark 20 below the axis at each of them.
    const double W = Series->MaxTimeStamp - Series->MinTimeStamp;
    for (int Year : {2020, 2030, 2040, 2050, 2060}) {
        const int X = ChartWorld.ConWX((EncodeDate(Year, 1, 1) - Series->MinTimeStamp) / W);
        EXPECT_EQ(CountLines(Lines, X, 900, X, 920), 1) << Year;
    }
}

TEST_F(TimeLineDrawingTest, ShortMonthAndDayLabelsOfTheTimeAxisAreTheNamesOfTheTextTable) {
    // the names the program sets from its texts, not those of the test's fixed settings
    for (auto& Name : FormatSettings.ShortMonthNames) Name.clear();
    for (auto& Name : FormatSettings.ShortDayNames) Name.clear();
    LocalizeFormatSettings();
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    Series->MinTimeStamp = EncodeDate(2024, 1, 1);
    Series->MaxTimeStamp = EncodeDate(2024, 7, 1);
    Axis->AxisScale()->SetAnzahlHaupt(6);
    Axis->AxisScale()->SetAnzahlTeil(0);
    Axis->AxisText()->SetDoDrawStartEnd(false);
    Axis->AxisText()->SetDateTimeFormat(QStringLiteral("DDD MMM YY"));
    const QStringList Lines = RecordChart(
        [&](TQuarvoDC* DC) { Axis->HandleCalcAndDraw(DC, nullptr, &Page, &ChartWorld, Options, nullptr, nullptr); });
    const QStringList Texts = TextsOf(Lines);
    EXPECT_EQ(Texts, QStringList({"Mon Jan 24", "Thu Feb 24", "Fri Mar 24", "Mon Apr 24", "Wed May 24",
                                  "Sat Jun 24", "Mon Jul 24"}));
    // every month and weekday has its name
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(FormatSettings.ShortMonthNames[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(FormatSettings.ShortMonthNames[11], QStringLiteral("Dec"));
    EXPECT_EQ(FormatSettings.ShortDayNames[0], QStringLiteral("Sun"));
    EXPECT_EQ(FormatSettings.ShortDayNames[2], QStringLiteral("Tue"));
}

TEST_F(TimeLineDrawingTest, AMainTickCountOfOneDrawsAsACountOfNone) {
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    Series->MinTimeStamp = EncodeDate(2024, 3, 1);
    Series->MaxTimeStamp = Series->MinTimeStamp + 3;
    Axis->AxisScale()->SetAnzahlTeil(1);
    auto Drawn = [&](int AMain) {
        Axis->AxisScale()->SetAnzahlHaupt(quint8(AMain));
        return RecordChart([&](TQuarvoDC* DC) {
            Axis->HandleCalcAndDraw(DC, nullptr, &Page, &ChartWorld, Options, nullptr, nullptr);
        });
    };
    const QStringList None = Drawn(0);
    EXPECT_EQ(Axis->AxisRounder, TQClass_QDTimeLineAxis::TTimeAxisRounder::tar_Day);
    EXPECT_EQ(Axis->Stepper, 3);
    EXPECT_EQ(Axis->EndCounter, 2);
    EXPECT_EQ(Drawn(1), None); // the whole range is one step, not a step of infinite length
    EXPECT_EQ(Axis->AxisRounder, TQClass_QDTimeLineAxis::TTimeAxisRounder::tar_Day);
    EXPECT_EQ(Axis->EndCounter, 2);
}

TEST_F(TimeLineDrawingTest, ALabelOfElapsedUnitsWithoutDecimalsIsMeasuredWithItsPoint) {
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    TQClass_QDTimeAxisRange* Range = Axis->AxisRange();
    Range->SetStartType(TTisType::tiaxt_absolut);
    Range->SetEndType(TTisType::tiaxt_absolut);
    Range->SetStartAbsolute(EncodeDate(2024, 1, 1));
    Range->SetEndAbsolute(EncodeDate(2024, 1, 11) + 0.5);
    TQClass_QDTimeAxisText* Text = Axis->AxisText();
    Text->SetTextMode(TtatMode::tatm_relative);
    Text->SetRelativeMode(TTimeRange::tiaxrt_days);
    Text->SetDecimals(0);
    int W = 0, H = 0;
    Axis->GetTextExtend(&Page, 0, 0, W, H);
    int PointW = 0, PointH = 0, BareW = 0, BareH = 0;
    GetTextExtendAngle(*Text->Font(), &Page, QStringLiteral("10."), PointW, PointH);
    GetTextExtendAngle(*Text->Font(), &Page, QStringLiteral("10"), BareW, BareH);
    EXPECT_EQ(W, PointW);
    EXPECT_EQ(H, PointH);
    EXPECT_GT(W, BareW);
}

TEST_F(TimeLineDrawingTest, TheImageMapPassGivesEachDrawnLabelItsRectangleAndTheFirstConditionsLink) {
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    Series->MinTimeStamp = EncodeDate(2020, 1, 1);
    Series->MaxTimeStamp = EncodeDate(2060, 1, 1);
    Axis->AxisScale()->SetAnzahlHaupt(5);
    Axis->AxisScale()->SetAnzahlTeil(1);
    const QStringList Drawn = RecordChart(
        [&](TQuarvoDC* DC) { Axis->HandleCalcAndDraw(DC, nullptr, &Page, &ChartWorld, Options, nullptr, nullptr); });
    // where each label's text starts on the device: its point through the transform of the turned font
    static const QRegularExpression Text(QStringLiteral("^text ([-\\d.]+),([-\\d.]+) .*?(?: transform=(\\S+))?$"));
    std::vector<QPoint> Anchors;
    for (const QString& L : Drawn)
        if (const QRegularExpressionMatch M = Text.match(L); M.hasMatch()) {
            const double X = M.captured(1).toDouble(), Y = M.captured(2).toDouble();
            const QStringList T = M.captured(3).isEmpty() ? QStringList({"1", "0", "0", "1", "0", "0"})
                                                          : M.captured(3).split(QLatin1Char(','));
            ASSERT_EQ(T.size(), 6) << L.toStdString();
            Anchors.emplace_back(qRound(T[0].toDouble() * X + T[2].toDouble() * Y + T[4].toDouble()),
                                 qRound(T[1].toDouble() * X + T[3].toDouble() * Y + T[5].toDouble()));
        }
    ASSERT_EQ(Anchors.size(), 5u); // the start and end dates and the decades between

    TStringList ObjectIDs;
    ObjectIDs.Add(QStringLiteral("B-17"));
    auto Pass = [&](TQClass_LinkMapItems& AItems) {
        return RecordChart([&](TQuarvoDC* DC) {
            Axis->HandleCalcAndDraw(DC, nullptr, &Page, &ChartWorld, Options, &AItems, &ObjectIDs);
        });
    };
    auto NoLinks = CreateRoot<TQClass_LinkMapItems>();
    EXPECT_TRUE(Pass(*NoLinks).isEmpty());
    EXPECT_EQ(NoLinks->Count(), 0) << "no condition links, no items";

    TQClass_QLConditionLinks* Links = Axis->ConditionLinks();
    TQClass_QLLink* Link = Links->AddConditionLink(Tcltype::tcl_withoutcondition, QString())->QLLink();
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    Link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Ticks"));
    // a second link is never asked
    Links->AddConditionLink(Tcltype::tcl_withoutcondition, QString())->QLLink()->SetLinkType(TQLinkType::qlinkt_None);
    auto Items = CreateRoot<TQClass_LinkMapItems>();
    EXPECT_TRUE(Pass(*Items).isEmpty()) << "the image-map pass draws nothing";
    ASSERT_EQ(Items->Count(), 5);
    const double W = Series->MaxTimeStamp - Series->MinTimeStamp;
    const int Years[] = {2020, 2060, 2030, 2040, 2050};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(Years[i]);
        const TQClass_LinkMapItem* Item = Items->Item(i);
        TRect R;
        Item->GetRectangle(R);
        const int TickX = ChartWorld.ConWX((EncodeDate(Years[i], 1, 1) - Series->MinTimeStamp) / W);
        EXPECT_TRUE(R.Left <= TickX && TickX <= R.Right) << TickX;
        const QPoint Text = Anchors[size_t(i)];
        EXPECT_TRUE(R.Left <= Text.x() && Text.x() <= R.Right && R.Top <= Text.y() && Text.y() <= R.Bottom)
            << Text.x() << "," << Text.y() << " in " << R.Left << "," << R.Top << " " << R.Right << "," << R.Bottom;
        EXPECT_GT(R.Bottom, R.Top);
        EXPECT_EQ(Item->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
        EXPECT_EQ(Item->URLParams(), QStringLiteral("LAYOUT=Ticks&ObjectID1=B-17"));
        EXPECT_TRUE(Item->HintText().isEmpty());
    }
    EXPECT_EQ(Link->LinkGetPortalPage()->ObjectIDs()->Count(), 0) << "the frame's ids are not kept in the link";
}

TEST_F(TimeLineDrawingTest, TheConditionLinksOfTheTimeAxisAreShownOnlyWithPortalOutput) {
    TQClass_QDTimeLineAxis* Axis = TimeLine->TimeAxis();
    TQuarvoTreeView Tree;
    auto Shown = [&] {
        Axis->TreeViewUI_RemoveClass();
        Axis->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        std::vector<TObject*> Result;
        const TQuarvoTreeNode* Node = Tree.SearchNodeByData(Axis, false);
        for (int i = 0; Node && i < Node->Count(); ++i) Result.push_back(Node->Items(i)->Data());
        Axis->TreeViewUI_RemoveClass();
        return Result;
    };
    const std::vector<TObject*> Base{Axis->Title_LocalizeStrings(), Axis->AxisRange(), Axis->AxisScale(),
                                     Axis->AxisText()};
    EXPECT_EQ(Shown(), Base);
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    std::vector<TObject*> WithLinks = Base;
    WithLinks.push_back(Axis->ConditionLinks());
    EXPECT_EQ(Shown(), WithLinks);
}

// ---------------------------------------------------------------------------------------------------------------
// A time line computed from fixture rows and drawn on a page

class ChartTimeLinePageTest : public QuarvoTest {};

TEST_F(ChartTimeLinePageTest, CurveSymbolsMeanLineAndBarsLieAtThePixelsOfTheirValues) {
    TChartTimeLineLayout L = BuildChartTimeLineLayout();
    const QImage Picture = DrawChartTimeLineLayout(L);
    const QColor Red(255, 0, 0);
    for (const TTimeLineRow& R : TimeLineLevel) {
        SCOPED_TRACE(R.Day);
        EXPECT_EQ(Picture.pixelColor(L.PagePoint(R) / 2), Red);
    }
    // The curve halfway between the first two points.
    const QPoint A = L.PagePoint(TimeLineLevel[0]);
    const QPoint B = L.PagePoint(TimeLineLevel[1]);
    EXPECT_EQ(Picture.pixelColor((A + B) / 4), QColor(0, 0, 255));
    // The mean 50 of "Level" across its whole time, left of the first symbol's edge.
    EXPECT_EQ(Picture.pixelColor(L.PagePoint({12, 50}) / 2), QColor(0, 192, 0));
    // "Rain" bars, halfway up each; none before the serie's first day.
    for (const TTimeLineRow& R : TimeLineRain) {
        SCOPED_TRACE(R.Day);
        EXPECT_EQ(Picture.pixelColor(L.PagePoint({R.Day - 0.5, R.Value / 2}) / 2), QColor(128, 128, 128));
    }
    EXPECT_NE(Picture.pixelColor(L.PagePoint({25, 5}) / 2), QColor(128, 128, 128));
}

// The boxes of the recorded texts as the font measures them, in device coordinates (the recorded transform applied),
// each with its text.
std::vector<std::pair<QString, QPolygonF>> TextBoxesOf(const QStringList& ALines) {
    static const QRegularExpression Text(QStringLiteral(
        "^text ([-\\d.]+),([-\\d.]+) \"([^\"]*)\" font=(.*):([\\d.]+)px .*?(?: transform=([-\\d.,e]+))?$"));
    std::vector<std::pair<QString, QPolygonF>> Boxes;
    for (const QString& L : ALines) {
        const QRegularExpressionMatch M = Text.match(L);
        if (!M.hasMatch() || M.captured(3).isEmpty()) continue;
        QFont Font(M.captured(4));
        Font.setPixelSize(M.captured(5).toInt());
        const QFontMetricsF Metrics(Font);
        const QPointF At(M.captured(1).toDouble(), M.captured(2).toDouble());
        QTransform Transform;
        if (const QStringList T = M.captured(6).split(QLatin1Char(',')); T.size() == 6)
            Transform = QTransform(T[0].toDouble(), T[1].toDouble(), T[2].toDouble(), T[3].toDouble(), T[4].toDouble(),
                                   T[5].toDouble());
        // half a pixel in from each edge: boxes that only touch do not overlap
        const QRectF Box =
            QRectF(At.x(), At.y() - Metrics.ascent(), Metrics.horizontalAdvance(M.captured(3)), Metrics.height())
                .adjusted(0.5, 0.5, -0.5, -0.5);
        Boxes.emplace_back(M.captured(3), Transform.map(QPolygonF(Box)));
    }
    return Boxes;
}

// No two texts of the time line, the labels of its time axis and of its value axis, overlap: neither at the origin,
// where the first date meets the lowest value, nor at the end, where the end date follows the last tick's date.
TEST_F(ChartTimeLinePageTest, NoTwoAxisLabelsOverlap) {
    struct TCase {
        const char* Name;
        int LaterEnd; // days added to the end of the time range
        const char* End;
    };
    for (const TCase& C : {TCase{"the first date by the lowest value", 0, "09.06.2024"},
                           TCase{"an end four days after the last tick's date", 4, "13.06.2024"}}) {
        SCOPED_TRACE(C.Name);
        TChartTimeLineLayout L = BuildChartTimeLineLayout();
        L.Series->MaxTimeStamp += C.LaterEnd;
        const QStringList Lines =
            RecordOnChartPage([&](TQuarvoDC& DC, TWO_System& Page, const TQL_DrawOptions& Options) {
                L.Chart->IntDrawToDevice(&DC, nullptr, &Page, Options);
            });
        const auto Boxes = TextBoxesOf(Lines);
        ASSERT_GE(Boxes.size(), 8u) << Lines.join(QLatin1Char('\n')).toStdString();
        QStringList Overlapping;
        for (size_t i = 0; i < Boxes.size(); ++i)
            for (size_t k = i + 1; k < Boxes.size(); ++k)
                if (Boxes[i].second.intersects(Boxes[k].second))
                    Overlapping << Boxes[i].first + QStringLiteral(" / ") + Boxes[k].first;
        EXPECT_EQ(Overlapping, QStringList());
        // the start and end dates stay, the inner ones give way
        const QStringList Texts = TextsOf(Lines);
        EXPECT_TRUE(Texts.contains(QStringLiteral("01.03.2024")));
        EXPECT_TRUE(Texts.contains(QLatin1String(C.End))) << Texts.join(QLatin1Char(' ')).toStdString();
    }
}

// The least-squares coefficients of y on the columns (and a constant last), computed by numpy.
std::vector<double> NumpyLeastSquares(const std::vector<std::vector<double>>& AColumns, const std::vector<double>& AY) {
    const auto List = [](const std::vector<double>& AValues) {
        QStringList Texts;
        for (double V : AValues) Texts << QString::number(V, 'g', 17);
        return QStringLiteral("[") + Texts.join(',') + QStringLiteral("]");
    };
    QStringList Columns;
    for (const std::vector<double>& C : AColumns) Columns << List(C);
    QProcess Python;
    Python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import numpy; x = numpy.column_stack([%1, numpy.ones(%2)]); "
                                 "print(' '.join(repr(float(c)) for c in numpy.linalg.lstsq(x, %3, rcond=None)[0]))")
                      .arg(Columns.join(',')).arg(AY.size()).arg(List(AY))});
    if (!Python.waitForFinished(30000) || Python.exitCode() != 0) return {};
    std::vector<double> Result;
    for (const QString& T : QString::fromLatin1(Python.readAllStandardOutput()).simplified().split(' '))
        Result.push_back(T.toDouble());
    return Result;
}

TEST_F(ChartTimeLinePageTest, TheRegressionCurveLiesAtThePixelsOfTheReferenceFit) {
    TChartTimeLineRegressionLayout L = BuildChartTimeLineRegressionLayout();
    ASSERT_EQ(L.Regression->RegressionLOG()->Count(), 0) << L.Regression->RegressionLOG()->GetErrorText().toStdString();
    std::vector<double> Rain, Temp, Level;
    for (const TTimeLineRow& R : RegressionRows(RegressionRain)) Rain.push_back(R.Value);
    for (const TTimeLineRow& R : RegressionRows(RegressionTemp)) Temp.push_back(R.Value);
    for (const TTimeLineRow& R : RegressionRows(RegressionLevel)) Level.push_back(R.Value);
    const std::vector<double> C = NumpyLeastSquares({Rain, Temp}, Level);
    ASSERT_EQ(C.size(), 3u);
    EXPECT_NEAR(L.Regression->RegressionSources()->Link(0)->MultiLineRegrCoeff(), C[0], 1e-8);
    EXPECT_NEAR(L.Regression->RegrResult_KonstCoeff(), C[2], 1e-8);
    const QImage Picture = DrawChartTimeLineRegressionLayout(L);
    const QColor Red(255, 0, 0);
    int Checked = 0;
    for (size_t i = 1; i + 1 < Rain.size(); ++i) {
        const double Day = 5.0 * double(i);
        const QPoint P = L.PagePoint(Day, C[0] * Rain[i] + C[1] * Temp[i] + C[2]) / 2;
        bool Found = false;
        for (int dx = -1; dx <= 1 && !Found; ++dx)
            for (int dy = -1; dy <= 1 && !Found; ++dy) Found = Picture.pixelColor(P + QPoint(dx, dy)) == Red;
        EXPECT_TRUE(Found) << "day " << Day << " at " << P.x() << "," << P.y();
        ++Checked;
    }
    EXPECT_EQ(Checked, 19);
    // Far below the curve nothing is red.
    EXPECT_NE(Picture.pixelColor(L.PagePoint(50, 5) / 2), Red);
}

TEST_F(ChartTimeLinePageTest, TheWarningsOfItsRegressionsAreTheChartsProblem) {
    TChartTimeLineRegressionLayout L = BuildChartTimeLineRegressionLayout();
    TQL_ProblemInfo Info;
    L.Chart->HandleProblemInfo(Info);
    EXPECT_EQ(Info.TheProblem, 1180); // solved without a warning
    EXPECT_TRUE(Info.TheProblemStr.isEmpty());

    // A factor that names no series, and a second regression without factors: each warns under its own name.
    L.Regression->RegressionSources()->Link(1)->SetSourceSeriesName(QStringLiteral("Wind"));
    auto* Second = L.Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Second->SetSerieType(TQDTimeLineSerieType::gdtlsRegression);
    Second->SetUserCaption(QStringLiteral("Alone"));
    Second->Regression()->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    L.Regression->CalcRegression();
    Second->Regression()->CalcRegression();
    L.Chart->HandleProblemInfo(Info);
    EXPECT_EQ(Info.TheProblem, 1);
    EXPECT_EQ(Info.TheProblemStr, QStringLiteral("Model:\r\n") + Format(GetText(8556), {QStringLiteral("Wind")}) +
                                      QStringLiteral("\r\nAlone:\r\n") + GetText(8558) + QStringLiteral("\r\n"));
    EXPECT_EQ(Info.TheLoesung, 0);
    // the element information page of the chart's parameters shows them under "Problem:"
    TQFRM_HintElementInfo Page(nullptr);
    Page.SetPropertyClassObject(L.Chart->QDChartParams(), nullptr);
    Page.SetupEdits();
    EXPECT_EQ(Page.ProMemo->toPlainText(),
              QString(Info.TheProblemStr).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(Page.LBPro->Caption(), GetText(1182));
    EXPECT_EQ(Page.SolMemo->toPlainText(), QString());

    // The next calculation without warnings takes the problem away again.
    L.Regression->RegressionSources()->Link(1)->SetSourceSeriesName(QStringLiteral("Temp"));
    Second->SetSerieType(TQDTimeLineSerieType::gdtlsData);
    L.Regression->CalcRegression();
    L.Chart->HandleProblemInfo(Info);
    EXPECT_EQ(Info.TheProblem, 1180);
    EXPECT_TRUE(Info.TheProblemStr.isEmpty());
    Page.RefreshPropertyFrameData(1);
    EXPECT_EQ(Page.ProMemo->toPlainText(), GetText(1180));
    EXPECT_EQ(Page.LBPro->Caption(), GetText(1181) + QLatin1Char(':'));
    EXPECT_EQ(Page.LBSol->Caption(), QString());
}

TEST_F(ChartTimeLinePageTest, ThePortalRectanglesOfTheTimeAxisLieUnderItsTickMarks) {
    TChartTimeLineLayout L = BuildChartTimeLineLayout();
    const std::unique_ptr<TQClass_LinkMapItems> Items = ChartTimeLinePortalItems(L);
    const QImage Picture = DrawChartTimeLinePortal(L, *Items);
    // the pixel columns of the labelled ticks, from the dates the axis gives them: the start and end dates first,
    // then the ticks between that keep 40 units off the end
    const TQClass_QDTimeLineAxis* Axis = L.Chart->QDChart()->TimeLineChart()->TimeAxis();
    ASSERT_TRUE(Axis->AxisText()->FinalDrawStartEnd());
    const std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const double W = Axis->EndValue - Axis->StartValue;
    std::vector<int> Ticks{CW->ConWX(0) / 2, CW->ConWX(1) / 2};
    for (int n = -1; n <= Axis->EndCounter; ++n) {
        QString Label;
        const double P = (Axis->GetBetterTickDate(n, Label) - Axis->StartValue) / W;
        if (P > 0 && P < 1 && CW->ConWX(P) < CW->ConWX(1) - 40) Ticks.push_back(CW->ConWX(P) / 2);
    }
    const int AxisY = CW->ConWY(0) / 2;
    ASSERT_GE(Ticks.size(), 3u);
    ASSERT_EQ(Items->Count(), int(Ticks.size()));
    for (int i = 0; i < Items->Count(); ++i) {
        SCOPED_TRACE(i);
        TRect R;
        Items->Item(i)->GetRectangle(R);
        EXPECT_EQ(Items->Item(i)->URLParams(), QStringLiteral("LAYOUT=Levels"));
        const int X = Ticks[size_t(i)];
        ASSERT_TRUE(R.Left < X && X < R.Right) << X << " outside " << R.Left << " to " << R.Right;
        EXPECT_TRUE(R.Top < AxisY + 15 && AxisY + 15 < R.Bottom) << "the label 30 units below the axis";
        EXPECT_EQ(Picture.pixel(X, R.Top), TimeLinePortalColor);
        EXPECT_EQ(Picture.pixel(X, R.Bottom), TimeLinePortalColor);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The calculated lines of an XY serie

TEST(ChartXYLinesTest, AnXYSerieDrawsTheMeanOfItsShownRangeAndItsTrendThroughAllPoints) {
    TChartXYLayout L = BuildChartXYLayout([](TQClass_QDChartSeries* ASeries) {
        TQClass_QDTimeLineSpecials* Lines = ASeries->Serie(0)->CalculatedLines();
        auto* Mean = Lines->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        Mean->SetSLineType(TtlsLine::tlsl_mean);
        Mean->GetLine()->SetColor(0x00C000);
        auto* Trend = Lines->AddClassToCollection<TQClass_QDTimeLineSpecial>();
        Trend->SetSLineType(TtlsLine::tlsl_TrendLinear);
        Trend->SetCalcTimeRange(TtlsCOpt::tlslo_full);
        Trend->GetLine()->SetColor(0xC00000);
    });
    std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const QStringList Lines = RecordOnChartPage([&](TQuarvoDC& DC, TWO_System& Page, const TQL_DrawOptions& Options) {
        L.Chart->IntDrawSeriesPoints(&DC, nullptr, &Page, CW.get(), Options);
    });
    // The mean of the points inside the x axis (10, 40 and 90; the point beyond it is not counted) across the chart.
    const int MeanY = CW->ConWY((10 + 40 + 90) / 3.0 / 100);
    EXPECT_EQ(CountLines(Lines.filter(QStringLiteral("#00c000")), CW->ConWX(0), MeanY, CW->ConWX(1), MeanY), 1)
        << Lines.join('\n').toStdString();
    // The trend through all four points, in the axes' values, drawn inside the chart.
    std::vector<std::pair<double, double>> Points;
    for (const TChartXYPoint& P : ChartXYSerieA) Points.emplace_back(P.X, P.Y);
    double K = 0;
    double D = 0;
    ASSERT_TRUE(NumpyLinearFit(Points, K, D));
    const std::vector<QPoint> Vertices = VerticesOf(Lines.filter(QStringLiteral("#0000c0")));
    ASSERT_GE(Vertices.size(), 2u) << Lines.join('\n').toStdString();
    for (const QPoint& V : Vertices) {
        const double X = 10.0 * (V.x() - CW->ConWX(0)) / (CW->ConWX(1) - CW->ConWX(0));
        EXPECT_NEAR(V.y(), CW->ConWY((K * X + D) / 100), 1) << V.x() << "," << V.y();
        EXPECT_LE(V.x(), CW->ConWX(1));
    }
}

// The XY page printed into a PDF file: an independent checker accepts the file and its text holds the axes' titles
// and numbers.
TEST(ChartXYLinesTest, AChartPagePrintsIntoAPdfWithItsAxisTexts) {
    TChartXYLayout L = BuildChartXYLayout();
    L.Layout->GraphicPage()->PageInformation.PageCount = 1;
    QTemporaryDir Folder;
    const QString Pdf = Folder.filePath(QStringLiteral("chart.pdf"));
    TQuarvoPrinter Printer;
    Printer.SetOutputFileName(Pdf);
    PrintDialogHook = [](QPrinter&, TPrintDialogRequest&) { return true; };
    ASSERT_TRUE(Printer.GetPrinterDialogParams(1, 1));
    Printer.SetPageParams(2100, 2970);
    Printer.BeginDoc();
    L.Layout->PrintLayoutPrintPageNumber(Printer, 1);
    Printer.EndDoc();
    PrintDialogHook = nullptr;
    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf}).ExitCode, 0);
    const QString Text = PdfText(Pdf);
    for (const char* Expected : {"Chloride", "Sodium", "100", "B1", "B3"})
        EXPECT_TRUE(Text.contains(QLatin1String(Expected))) << Expected << "\n" << Text.toStdString();
    // The skipped point's label is not drawn.
    EXPECT_FALSE(Text.contains(QStringLiteral("B2")));
}

} // namespace
} // namespace quarvo::test
