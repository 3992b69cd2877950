// The diagram element on the real measurement-data list: a layout whose single-object frame shows the fixture
// borehole holds an XY diagram of the borehole's LOC readings; drawn through the frame's list, the points of the
// series lie where the readings fall on the axes' ranges.
#include "MesDataFixture.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/QuarvoPalettes.h"

#include <gtest/gtest.h>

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

} // namespace

QUARVO_INSTANTIATE_DATABASES(ChartElementMesDataTest);
