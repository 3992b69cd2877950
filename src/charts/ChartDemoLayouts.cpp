#include "charts/ChartDemoLayouts.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/LogDemoLayouts.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

namespace {

// The time line's series of the object's well screens: the first one, by the table type of well screens.
constexpr quint8 WellScreenSource = 8;

} // namespace

std::unique_ptr<TQClass_Graphic> CreateDemoWaterLevelLayout() {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetLListID(1);
    layout->SetDescription(QStringLiteral("Water levels"));
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 1800, 1400);
    frame->GetBasic()->SetLayer(1);
    auto* chart = frame->GroupObjects()->AddClassToCollection<TQClass_DrawQDChart>();
    chart->SetBasicProperties(200, 200, 1600, 1200, 1);
    chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_QDTimeLineSeries* series = chart->QDChartParams()->TimeLineDrawSeries()->Series();
    auto* level = series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    level->SetUserCaption(QStringLiteral("Depth to water"));
    level->DataSource()->SetDataSourceType(WellScreenSource);
    level->DataSource()->SetINVObjIndex(1);
    level->DataSource()->SetFormula(QStringLiteral("$GWL:DEPTHW$"));
    level->Graphic()->SetDrawCurve(true);
    level->Graphic()->CurveSignOutLine()->OutLine()->SetColor(DemoLevelCurveColor);
    level->Graphic()->CurveSignOutLine()->OutLine()->SetWidthHMM(50);
    auto* trend = level->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    trend->SetSLineType(TtlsLine::tlsl_TrendLinear);
    trend->SetCalcTimeRange(TtlsCOpt::tlslo_full);
    trend->GetLine()->SetColor(DemoLevelTrendColor);
    trend->GetLine()->SetWidthHMM(70);
    return layout;
}

bool WriteDemoChartList(const QString& AFolder) {
    const QString fileName = QDir(AFolder).filePath(QLatin1String(DemoChartListFileName));
    if (QFileInfo::exists(fileName)) return false;
    auto list = CreateRoot<TQClass_LayoutList>();
    list->AtInsertLayout(0, CreateDemoWaterLevelLayout());
    list->SaveQuarvoClassToFile(fileName);
    AddDemoFileToGraphicHistory(fileName, false);
    return true;
}

void AddDemoChartList(TQClass_Database& ADatabase, const QString&) {
    const QString folder = DemoDatabaseFolder(ADatabase);
    if (!folder.isEmpty()) WriteDemoChartList(folder);
}

} // namespace quarvo
