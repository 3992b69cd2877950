// The elements on the real measurement-data list: a layout whose single-object frame shows the fixture borehole
// holds an XY diagram of the borehole's LOC readings, whose points lie where the readings fall on the axes' ranges,
// and a data-sequence column of a measurement parameter of the samples, drawn as the samples' sounding.
#include "MesDataFixture.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/HalfScalePage.h"
#include "elements/SymbolElementLayout.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ChartElementMesDataTest : public MesDataFixture {
protected:
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame->SetElementPosition(100, 100, 1800, 1000);
        Frame->GetBasic()->SetLayer(1);
        Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GroupObjects());
        Chart->SetBasicProperties(150, 150, 900, 900, 1);
    }
    void TearDown() override {
        Layout.reset();
        MesDataFixture::TearDown();
    }
    static void SetAxis(TQClass_QDChartAxis* AAxis, const QString& AFormula, double ATo) {
        AAxis->ChartParameter()->SetFormula(AFormula);
        TQClass_ValueAxisParams* params = AAxis->AxisParams();
        params->SetUserRange(true);
        params->SetUserVon(0);
        params->SetUserBis(ATo);
    }
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
};

TEST_P(ChartElementMesDataTest, XYPointsOfTheRealListLieOnTheAxesRanges) {
    TQClass_QDChart* definition = Chart->QDChart();
    definition->SetChartType(TCTO_DiagrammTyp::gdtXY);
    SetAxis(definition->XYChart()->XAxis(), QStringLiteral("$LOC:READING$"), 4);
    SetAxis(definition->XYChart()->YAxis(), QStringLiteral("20*$LOC:READING$"), 100);
    auto* serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    serie->DataSource()->SetDataSourceType(1);
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    Chart->CreateElementPictures();
    // readings 1 and 2 at x 1/4 and 2/4 of the x axis, y 20 and 40 of 100
    const TQClass_Table& points = *serie->Pictures();
    ASSERT_EQ(points.RecordCount(), 2);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(points.GetRecord(r)->GetValueReal(0), (r + 1) / 4.0, 1e-9);
        EXPECT_NEAR(points.GetRecord(r)->GetValueReal(1), (r + 1) * 20 / 100.0, 1e-9);
    }
}

// The centres of the red blobs of the picture, left to right.
std::vector<QPointF> RedCentres(const QImage& AImage) {
    const auto red = [&](int x, int y) {
        const QRgb c = AImage.pixel(x, y);
        return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
    };
    std::vector<bool> seen(size_t(AImage.width() * AImage.height()), false);
    std::vector<QPointF> centres;
    for (int y0 = 0; y0 < AImage.height(); ++y0)
        for (int x0 = 0; x0 < AImage.width(); ++x0) {
            if (seen[size_t(y0 * AImage.width() + x0)] || !red(x0, y0)) continue;
            double sx = 0, sy = 0;
            int n = 0;
            std::vector<QPoint> stack{{x0, y0}};
            seen[size_t(y0 * AImage.width() + x0)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!AImage.rect().contains(q) || seen[size_t(q.y() * AImage.width() + q.x())] || !red(q.x(), q.y()))
                        continue;
                    seen[size_t(q.y() * AImage.width() + q.x())] = true;
                    stack.push_back(q);
                }
            }
            centres.emplace_back(sx / n, sy / n);
        }
    std::sort(centres.begin(), centres.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return centres;
}

// Whether the pixel is drawn in a dark colour (the axes' lines), not white and not red.
bool Dark(const QImage& AImage, QPoint APoint) {
    const QRgb c = AImage.pixel(APoint);
    return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
}

// Whether a dark pixel lies within ARadius of the point.
bool DarkNear(const QImage& AImage, QPointF APoint, int ARadius) {
    for (int dy = -ARadius; dy <= ARadius; ++dy)
        for (int dx = -ARadius; dx <= ARadius; ++dx) {
            const QPoint p = APoint.toPoint() + QPoint(dx, dy);
            if (AImage.rect().contains(p) && Dark(AImage, p)) return true;
        }
    return false;
}

TEST_P(ChartElementMesDataTest, XYPointsOfTheRealListAreDrawnWhereTheAxesPlaceThem) {
    TTestSymbolRegistries symbols;
    TQClass_QDChart* definition = Chart->QDChart();
    definition->SetChartType(TCTO_DiagrammTyp::gdtXY);
    SetAxis(definition->XYChart()->XAxis(), QStringLiteral("$LOC:READING$"), 4);
    SetAxis(definition->XYChart()->YAxis(), QStringLiteral("20*$LOC:READING$"), 100);
    auto* serie = Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    serie->DataSource()->SetDataSourceType(1);
    TQClass_DataSeqSymbol* symbol = serie->Symbol();
    SetTestSymbol(*dynamic_cast<TQClass_GraphicSymbol*>(symbol->Symbol()), DotSymbol, DotColor);
    symbol->SetXWide(30);
    symbol->SetYWide(30);
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    Chart->CreateElementPictures();
    Chart->CalcDraw();
    const QImage page = DrawHalfScalePage(2100, 1485, {Layout->GraphicObjects()});

    // readings 1 and 2 at (1, 20) and (2, 40): the second dot lies one step further along the same line, so the
    // axes' origin (0, 0) lies one step before the first, where the two axis lines meet; the x axis reaches
    // 4 steps and the y axis 5 steps (100 = 5 x 20) from there
    const std::vector<QPointF> dots = RedCentres(page);
    ASSERT_EQ(dots.size(), 2u);
    const QPointF step = dots[1] - dots[0];
    EXPECT_GT(step.x(), 20);
    EXPECT_LT(step.y(), -20) << "larger values lie higher";
    const QPointF origin = dots[0] - step;
    EXPECT_TRUE(DarkNear(page, origin, 2)) << "the axes meet at (0, 0)";
    EXPECT_TRUE(DarkNear(page, origin + QPointF(4 * step.x(), 0), 2)) << "the x axis ends at 4";
    EXPECT_TRUE(DarkNear(page, origin + QPointF(0, 5 * step.y()), 2)) << "the y axis ends at 100";
}

TEST_P(ChartElementMesDataTest, TimeLinePointsOfTheRealListLieOnTheValueAxis) {
    TQClass_QDChart* definition = Chart->QDChart();
    definition->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_ValueAxisParams* left = definition->TimeLineChart()->LeftYAxis()->AxisParams();
    left->SetUserRange(true);
    left->SetUserVon(0);
    left->SetUserBis(4);
    auto* serie =
        Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    serie->DataSource()->SetDataSourceType(1);
    serie->DataSource()->SetINVObjIndex(1);
    serie->DataSource()->SetFormula(QStringLiteral("$LOC:READING$"));
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    Chart->CreateElementPictures();
    // readings 1 and 2 at a quarter and a half of the value axis, the first day before the second
    const TQClass_Table& points = *serie->Pictures();
    ASSERT_EQ(points.RecordCount(), 2);
    EXPECT_NEAR(points.GetRecord(0)->GetValueReal(1), 0.25, 1e-9);
    EXPECT_NEAR(points.GetRecord(1)->GetValueReal(1), 0.5, 1e-9);
    EXPECT_LT(points.GetRecord(0)->GetValueReal(0), points.GetRecord(1)->GetValueReal(0));
}

TEST_P(ChartElementMesDataTest, AMeasurementColumnDrawsTheSamplesSounding) {
    auto created = CreateRuntime<TQClass_DrawDataSequence>(Frame->GroupObjects());
    TQClass_DrawDataSequence* column = created.get();
    Frame->GroupObjects()->Insert(std::move(created));
    column->SetElementPosition(1100, 150, 400, 900);
    column->GetBasic()->SetLayer(1);
    TQClass_DataSeqSerie& serie = *column->Series()->Serie(0);
    serie.ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("SMP:READING"));
    serie.Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_bar);
    Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    column->CreateElementPictures();
    // sample 2 (2 to 3 m) has the readings 4 and 6: its bar opens at 2 and ends at 3 with the last reading
    const TDataSequenceObjectData* data = serie.SeriesData()->GetMasterObjectData();
    ASSERT_NE(data, nullptr);
    QStringList rows;
    for (int r = 0; r < data->LoadedData->RecordCount(); ++r)
        rows << data->LoadedData->GetRecord(r)->GetValue(0) + "|" + data->LoadedData->GetRecord(r)->GetValue(1);
    EXPECT_EQ(rows, (QStringList{"2.0000|", "3.0000|6"}));
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(ChartElementMesDataTest);
