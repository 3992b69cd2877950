// The Stiff diagram: its settings and their defaults, the rows' positions and the result tables, the x axis from
// the data with the left half mirrored, the calculation through the loader, and the polygon and axes of both
// halves as drawn (recorded calls and pixels). Beside it the grain diagram's calculation, the other kind whose
// pipeline differs from the series of the point diagrams.
#include "base/EQuarvoError.h"
#include "charts/ChartGrainLayout.h"
#include "charts/ChartStiffLayout.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/ElementFixture.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/TQAction.h"
#include "support/FakeGraphicDocument.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Record.h"

#include <QRegularExpression>

#include <cmath>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

QColor Colour(TColor C) {
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

TQClass_ValueAxisParams* XOf(const TQClass_QDChartStiff& AStiff) {
    return AStiff.QDChartAxisX()->AxisParams();
}

std::unique_ptr<TQClass_QDChartStiff> StiffWithRows(int ARows) {
    auto Stiff = CreateRoot<TQClass_QDChartStiff>();
    for (int i = 0; i < ARows; ++i) Stiff->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
    return Stiff;
}

class StiffChartTest : public ElementTest {};

TEST_F(StiffChartTest, NewSettingsTakeTheirDefaultsAndStoredOnesKeepTheirs) {
    std::unique_ptr<TQ_Quarvo> Made = CreateQuarvoClassByGUID(1289);
    auto* Stiff = dynamic_cast<TQClass_QDChartStiff*>(Made.get());
    ASSERT_NE(Stiff, nullptr);
    EXPECT_EQ(Stiff->GetUserClassName(), QStringLiteral("Stiff diagram"));
    const TQClass_ValueAxisParams* X = XOf(*Stiff);
    const TQClass_ValueAxisParams* Y = Stiff->QDChartAxisY()->AxisParams();
    EXPECT_TRUE(X->UserRange());
    EXPECT_EQ(X->UserVon(), 0);
    EXPECT_EQ(X->UserBis(), 5);
    EXPECT_EQ(X->AnzahlHaupt(), 5);
    EXPECT_EQ(Y->UserBis(), 1);
    EXPECT_FALSE(Y->DrawAxis());
    EXPECT_EQ(Stiff->SignOutLine()->Sign()->Colors()->SignColor(), 32896u);
    EXPECT_EQ(Stiff->SignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 1);
    // a new row holds "left" and "right"
    auto* Row = Stiff->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
    EXPECT_EQ(Row->GetUserClassName(), QStringLiteral("left - right"));
    // the chart definition's thirteenth child
    EXPECT_NE(CreateRoot<TQClass_QDChart>()->StiffChart(), nullptr);

    XOf(*Stiff)->SetUserBis(12);
    XOf(*Stiff)->SetAnzahlHaupt(3);
    std::unique_ptr<TQClass_QDChartStiff> Back = Reloaded(*Stiff);
    EXPECT_FALSE(Back->FWasInitialized);
    EXPECT_EQ(XOf(*Back)->UserBis(), 12);
    EXPECT_EQ(XOf(*Back)->AnzahlHaupt(), 3);
    EXPECT_EQ(Back->RowCount(), 1);
    EXPECT_EQ(StoredBytes(*Back), StoredBytes(*Stiff));
}

TEST_F(StiffChartTest, RowsLieFromTheTopDownAndFillBothTables) {
    auto Stiff = StiffWithRows(3);
    for (int i = 0; i < 3; ++i) {
        Stiff->LeftParam(i)->m_Value = 10 + i;
        Stiff->RightParam(i)->m_Value = 20 + i;
        Stiff->RightParam(i)->SetTitle(QStringLiteral("R%1").arg(i));
    }
    Stiff->PrepareResultTable();
    const double Positions[] = {0.75, 0.5, 0.25};
    ASSERT_EQ(Stiff->ResultTableLeft()->RecordCount(), 3);
    ASSERT_EQ(Stiff->ResultTableRight()->RecordCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Stiff->ResultTableLeft()->GetRecord(i)->GetValueReal(0), 10 + i);
        EXPECT_EQ(Stiff->ResultTableRight()->GetRecord(i)->GetValueReal(0), 20 + i);
        EXPECT_EQ(Stiff->ResultTableRight()->GetRecord(i)->GetValueReal(1), Positions[i]);
    }
    EXPECT_EQ(Stiff->GetMaxXValue(), 22);
    Stiff->PrepareCategoriesLabelsRight();
    const TCategorieLabels* Labels = Stiff->QDChartAxisY()->AxisParams()->CategorieLabels();
    ASSERT_EQ(Labels->Count(), 3);
    EXPECT_EQ(Labels->At(1)->LabelCaption, QStringLiteral("R1"));
    EXPECT_EQ(Labels->At(1)->LabelPosition, 0.5);

    // the largest value looks at the left records beside the right ones only
    Stiff->LeftParam(0)->m_Value = 40;
    Stiff->PrepareResultTable();
    EXPECT_EQ(Stiff->GetMaxXValue(), 40);
    Stiff->ResultTableRight()->ClearRecords();
    EXPECT_EQ(Stiff->GetMaxXValue(), 0);
    // without rows both tables stay empty
    auto Empty = StiffWithRows(0);
    Empty->PrepareResultTable();
    EXPECT_EQ(Empty->ResultTableLeft()->RecordCount() + Empty->ResultTableRight()->RecordCount(), 0);
}

TEST_F(StiffChartTest, TheXAxisRunsToTheLargestValueAndTheLeftHalfIsMirrored) {
    for (bool UserRange : {false, true}) {
        SCOPED_TRACE(UserRange);
        TChartStiffLayout L = BuildChartStiffLayout();
        TQClass_ValueAxisParams* X = XOf(*L.Stiff);
        X->SetUserRange(UserRange);
        L.Stiff->PrepareResultTable();
        L.Chart->FinalChartCalculation(X, L.Stiff->QDChartAxisY()->AxisParams());
        // the user's 0 to 5, else from 0 to the largest value, 3.6, which the axis rounds up to its step
        X->CalculateDrawing();
        EXPECT_EQ(X->StartValue, 0);
        const double End = X->FEndValue;
        EXPECT_EQ(End, UserRange ? 5 : 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(L.Stiff->ResultTableRight()->GetRecord(i)->GetValueReal(0), StiffValues[i][1] / End, 1e-6);
            EXPECT_NEAR(L.Stiff->ResultTableLeft()->GetRecord(i)->GetValueReal(0), 1 - StiffValues[i][0] / End, 1e-6);
        }
        EXPECT_FALSE(X->Spiegel());
    }
}

class StiffPipelineTest : public TChartLoaderTest<StiffChartTest> {
protected:
    // A Stiff diagram of two rows in a frame of one object.
    TQClass_DrawQDChart* AddStiffChart() {
        auto* Frame = AddTestChild<TTestChartSFrame>(Document.get());
        Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
        Chart->QDChart()->SetChartType(gdtStiff);
        for (int i = 0; i < 2; ++i)
            Chart->QDChart()->StiffChart()->ChartParamsLists()->AddClassToCollection<TQClass_ChartParamsList>();
        return Chart;
    }
};

TEST_F(StiffPipelineTest, TheLoadersValuesAreNormalisedAgainstTheXAxis) {
    TQClass_DrawQDChart* Chart = AddStiffChart();
    TQClass_QDChartStiff* Stiff = Chart->QDChart()->StiffChart();
    Chart->CreateElementPictures();
    ASSERT_EQ(Loader.Asked.size(), 1u);
    // left 1 and 2, right 2 and 4 on the new axis from 0 to 5
    EXPECT_NEAR(Stiff->ResultTableRight()->GetRecord(1)->GetValueReal(0), 0.8, 1e-9);
    EXPECT_NEAR(Stiff->ResultTableLeft()->GetRecord(0)->GetValueReal(0), 0.8, 1e-9);
    Chart->ClearElementPictures();
    EXPECT_EQ(Stiff->ResultTableRight()->RecordCount(), 0);
}

// The left half is normalised and drawn with the x axis mirrored. The passes refuse no value, NaN, infinity and the
// largest doubles included: after the calculation and the drawing with each, and after a calculation that fails, the
// axis is clear again.
TEST_F(StiffPipelineTest, TheRealPassesLeaveTheAxisClearWhateverTheValuesAndAfterAnError) {
    TQClass_DrawQDChart* Chart = AddStiffChart();
    TQClass_QDChartStiff* Stiff = Chart->QDChart()->StiffChart();
    TQClass_ValueAxisParams* X = XOf(*Stiff);
    X->SetUserRange(false);
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
    for (const double Value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -1e308}) {
        SCOPED_TRACE(Value);
        Loader.AfterStiff = [Value](TQClass_QDChartStiff& AStiff) {
            AStiff.LeftParam(1)->m_Value = Value;
            AStiff.RightParam(0)->m_Value = Value;
        };
        Chart->CreateElementPictures();
        ASSERT_EQ(Stiff->ResultTableLeft()->RecordCount(), 2);
        EXPECT_FALSE(X->Spiegel()) << "after the calculation";
        Chart->CalcMargins();
        Record([&](TQuarvoDC& DC) { Chart->IntDrawToDevice(&DC, nullptr, &Page, Options); });
        EXPECT_FALSE(X->Spiegel()) << "after the drawing";
        Chart->ClearElementPictures();
    }
    Loader.AfterStiff = [](TQClass_QDChartStiff&) { throw EQuarvoError::Create(0, QStringLiteral("no values")); };
    EXPECT_THROW(Chart->CreateElementPictures(), EQuarvoError);
    EXPECT_FALSE(X->Spiegel()) << "after the failed calculation";
}

// The grain-size curves name their samples through their data sources: each serie once, whatever the frame holds.
TEST_F(StiffPipelineTest, AGrainDiagramComputesEachSerieOnceForItsSample) {
    auto* Frame = AddTestChild<TTestChartMFrame>(Document.get());
    Frame->FakeINVIDs = true;
    for (int i = 0; i < 3; ++i) Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->QDChart()->SetChartType(gdtGrain);
    TQClass_QDChartSeries* Series = Chart->QDChartParams()->DrawSeries()->Series();
    for (quint16 Sample : {quint16(3), quint16(1)})
        Series->AddClassToCollection<TQClass_QDChartSerie>()->DataSource()->SetSampleNumber(Sample);
    Chart->CreateElementPictures();
    ASSERT_EQ(Loader.Asked.size(), 2u);
    EXPECT_EQ(Loader.Asked[0], Frame->Objects[2].get());
    EXPECT_EQ(Loader.Asked[1], Frame->Objects[0].get());
    // normalised against the grain chart's axes by the final calculation
    const TQClass_ValueAxisParams* X = Chart->QDChart()->GrainChart()->GetXAxis()->AxisParams();
    const double N = Series->Serie(0)->Pictures()->GetRecord(0)->GetValueReal(0);
    EXPECT_TRUE(N >= 0 && N <= 1) << N << " on " << X->StartValue << " to " << X->FEndValue;
    EXPECT_NE(N, 50);
}

std::vector<std::vector<QPoint>> Polygons(const QStringList& ALines) {
    static const QRegularExpression Point(QStringLiteral("(-?\\d+),(-?\\d+)"));
    std::vector<std::vector<QPoint>> Result;
    for (const QString& L : ALines) {
        if (!L.startsWith(QStringLiteral("polygon "))) continue;
        Result.emplace_back();
        for (auto It = Point.globalMatch(L.section(QStringLiteral(" pen="), 0, 0)); It.hasNext();) {
            const QRegularExpressionMatch M = It.next();
            Result.back().push_back({M.captured(1).toInt(), M.captured(2).toInt()});
        }
    }
    return Result;
}

TEST_F(StiffChartTest, BothHalvesDrawThePolygonFromTheMiddleLine) {
    TChartStiffLayout L = BuildChartStiffLayout();
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
    L.Chart->CalcMargins();
    const QStringList Lines = Record([&](TQuarvoDC& DC) { L.Chart->IntDrawToDevice(&DC, nullptr, &Page, Options); });
    EXPECT_FALSE(XOf(*L.Stiff)->Spiegel());
    const std::vector<std::vector<QPoint>> Drawn = Polygons(Lines);
    ASSERT_EQ(Drawn.size(), 2u) << Lines.join(QLatin1Char('\n')).toStdString();
    // The chart area: the element less its margins; the middle line halves it.
    const std::unique_ptr<TWO_System> Right = L.Chart->CreateChartWorld();
    std::unique_ptr<TWO_System> Left;
    {
        const TMirroredAxis Mirrored(*XOf(*L.Stiff));
        Left = L.Chart->CreateChartWorld();
    }
    for (int Half = 0; Half < 2; ++Half) {
        SCOPED_TRACE(Half == 0 ? "left" : "right");
        const TWO_System& W = Half == 0 ? *Left : *Right;
        const double Axis = Half == 0 ? 1 : 0;
        std::vector<QPoint> Expected;
        const double Y[3] = {0.75, 0.5, 0.25};
        Expected.push_back({W.ConWX(Axis), W.ConWY(Y[0])});
        for (int i = 0; i < 3; ++i) {
            const double V = StiffValues[i][Half == 0 ? 0 : 1] / 5;
            Expected.push_back({W.ConWX(Half == 0 ? 1 - V : V), W.ConWY(Y[i])});
        }
        Expected.push_back({W.ConWX(Axis), W.ConWY(Y[2])});
        EXPECT_EQ(Drawn[size_t(Half)], Expected);
    }
    // Both halves meet at the middle of the element.
    EXPECT_EQ(Left->ConWX(1), Right->ConWX(0));
    EXPECT_EQ(Right->ConWX(0), 50 + 900 / 2);
}

// The picture of ./dev shots: the polygon's fill on both sides of the middle line, nothing beyond its values.
TEST_F(StiffChartTest, ThePictureFillsThePolygonOnBothSides) {
    TChartStiffLayout L = BuildChartStiffLayout();
    const QImage Picture = DrawChartStiffLayout(L);
    const std::unique_ptr<TWO_System> Right = L.Chart->CreateChartWorld();
    // Ca | HCO3 at 0.5: 3.0 left and 3.6 right of the middle on an axis to 5
    const auto At = [&](double AX) { return QPoint(Right->ConWX(AX) / 2, Right->ConWY(0.5) / 2); };
    EXPECT_EQ(Picture.pixelColor(At(0.6)), Colour(StiffFillColor));
    EXPECT_EQ(Picture.pixelColor(At(-0.5)), Colour(StiffFillColor));
    EXPECT_NE(Picture.pixelColor(At(0.8)), Colour(StiffFillColor));
    EXPECT_NE(Picture.pixelColor(At(-0.7)), Colour(StiffFillColor));
}

// The picture of ./dev shots: the sieve results as dots where the grain chart's axes put them, in rising order.
TEST_F(StiffChartTest, TheGrainPictureShowsTheSampleOnTheGrainAxes) {
    TChartGrainLayout L = BuildChartGrainLayout();
    const QImage Picture = DrawChartGrainLayout(L);
    const std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const TQClass_Table* Rows = L.Chart->QDChartParams()->DrawSeries()->Series()->Serie(0)->Pictures();
    const QColor Red(int(DotColor & 0xFF), int((DotColor >> 8) & 0xFF), int((DotColor >> 16) & 0xFF));
    double Last = -1;
    for (int i = 0; i < 4; ++i) {
        const double X = Rows->GetRecord(i)->GetValueReal(0), Y = Rows->GetRecord(i)->GetValueReal(1);
        EXPECT_GT(X, Last);
        Last = X;
        ASSERT_TRUE(X >= 0 && X <= 1 && Y >= 0 && Y <= 1) << X << ", " << Y;
        // beside the curve, which runs through the dots' centres up to the right
        EXPECT_EQ(Picture.pixelColor(CW->ConWX(X) / 2 - 2, CW->ConWY(Y) / 2 - 2), Red) << i;
    }
}

// The grain-size bands: the curve areas become a closed band out along the upper and back along the lower limit,
// and the first serie's calculated areas are drawn in the grain chart's sign.
TEST_F(StiffChartTest, GrainCurveAreasBecomeAClosedBandDrawnUnderTheCurve) {
    TChartGrainLayout L = BuildChartGrainLayout();
    const TQClass_QDChartParams* Params = L.Chart->QDChartParams();
    EXPECT_TRUE(Params->AllowAbsoluteDesigns()) << "the grain chart anchors design points at its axes";
    TQClass_QDChartSerie* Serie = Params->DrawSeries()->Series()->Serie(0);
    TQClass_GrainConfAreas* Areas = Serie->GrainCurveAreas()->GetGrainConfAreas();
    Areas->FreeAll();
    const double Limits[3][3] = {{0.002, 0, 5}, {0.2, 0, 40}, {2, 40, 60}};
    for (const auto& A : Limits) {
        auto* Area = Areas->AddClassToCollection<TQClass_GrainConfArea>();
        Area->SetDiameter(A[0]);
        Area->SetFromA(A[1]);
        Area->SetToA(A[2]);
    }
    auto Band = CreateRuntime<TQClass_UserPolyLine>();
    L.Chart->MakePolyLine(nullptr, *Band);
    EXPECT_EQ(Band->PolyPoints()->Count(), 0) << "no areas leave the polyline unchanged";
    L.Chart->MakePolyLine(Serie->GrainCurveAreas(), *Band);
    ASSERT_EQ(Band->PolyPoints()->Count(), 6);
    struct TExpected {
        int Area;
        bool Upper, Corner;
    };
    const TExpected Expected[6] = {{0, true, true},  {1, true, false}, {2, true, true},
                                   {2, false, true}, {1, false, true}, {0, false, true}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TQClass_PolyPoint* Point = Band->PolyPoints()->PointAt(i);
        const auto& A = Limits[Expected[i].Area];
        EXPECT_DOUBLE_EQ(Point->RX(), Params->GetDesignPolyPointNormX(A[0]));
        EXPECT_DOUBLE_EQ(Point->RY(), Params->GetDesignPolyPointNormY(Expected[i].Upper ? A[2] : A[1]));
        // the ends, and a limit of exactly 0 %, are corners
        EXPECT_EQ(Point->Unstetig(), Expected[i].Corner);
    }

    // drawn: inside the band at 1.2 mm and 45 % (off the grid lines), the grain chart's fill; above it none
    const TColor Fill = L.Chart->QDChart()->GrainChart()->GetSignOutLine()->Sign()->Colors()->SignColor();
    const QImage Picture = DrawChartGrainLayout(L);
    const std::unique_ptr<TWO_System> CW = L.Chart->CreateChartWorld();
    const QPoint Inside(CW->ConWX(Params->GetDesignPolyPointNormX(1.2)) / 2,
                        CW->ConWY(Params->GetDesignPolyPointNormY(45)) / 2);
    EXPECT_EQ(Picture.pixelColor(Inside), Colour(Fill));
    const QPoint Above(Inside.x(), CW->ConWY(Params->GetDesignPolyPointNormY(90)) / 2);
    EXPECT_NE(Picture.pixelColor(Above), Colour(Fill));
}

} // namespace
} // namespace quarvo::test
