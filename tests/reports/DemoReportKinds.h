// Report elements of each calculated kind over the demo project's data, placed in the single-object frame of a demo
// layout: the statistic of a borehole's sample tops with a mean footer, and over the water levels of the demo well
// the year statistic, the levels above a comparison limit of 3.40 m, the implausible levels deeper than 3.4 m and a
// laboratory report line per reading. The main-window tests check them and the scenes show them.
#pragma once

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "database/object/TQClass_Database.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicBasic.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQ_MesdataInvidList.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_Plausibilities.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <stdexcept>

namespace quarvo::test {

// A report element in the frame at the height AY with columns (300 wide) of these titles and texts.
inline TQClass_DrawReport& AddDemoReport(TQClass_GraphicGroup& AFrame, int AY, const QString& ASource,
                                         const QStringList& ATitles, const QStringList& ATexts) {
    auto* element = AddTestChild<TQClass_DrawReport>(AFrame.GetGroupObjects());
    element->SetBasicProperties(AFrame.GetBasic()->XPos() + 50, AY, 0, 1200, 1);
    TQClass_Report& report = *element->Report();
    report.GetReportDataSource()->SetDataSource(ASource);
    TQClass_ReportCols* cols = report.GetReportCols();
    cols->FreeAll();
    for (int i = 0; i < ATexts.size(); ++i) {
        TQClass_ReportCol* column = cols->AddClassToCollection<TQClass_ReportCol>();
        column->ColParams()->SetColumnWidth(300);
        column->ColParams()->SetColumnTitle(ATitles.value(i));
        column->TextParams()->SetText(ATexts[i]);
    }
    return *element;
}

// The layout built and measured.
inline void CalculateDemoReport(TQClass_DrawReport& AElement) {
    AElement.CreateElementPictures();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    AElement.CalcDraw(&dc);
}

inline void MakeCalculated(TQClass_Report& AReport, TGrfCalcReportType AKind) {
    AReport.SetReportType(TGrfReportType::grfrp_calculated);
    AReport.SetCalcReportType(AKind);
}

// The number and the deepest of the sample tops of the borehole (table QVBSMPL), with a mean footer line "Mean".
inline TQClass_DrawReport& AddSampleTopStatistic(TQClass_GraphicGroup& AFrame, int AY) {
    TQClass_DrawReport& element =
        AddDemoReport(AFrame, AY, QStringLiteral("QVBSMPL"), {"Count", "Maximum"}, {"$%MESPARAMCOUNT$", "$%MESPARAMMAX$"});
    TQClass_Report& report = *element.Report();
    MakeCalculated(report, TGrfCalcReportType::grfcrp_Statistic);
    report.GetReportStat()->ManuellParams()->AddClassToCollection<TQClass_ReportStatParam>()->SetParameterName(
        QStringLiteral("INVZBEG"));
    report.GetReportCols()->Column(1)->ColParams()->SetUseInFooter(true);
    auto* footer = report.GetReportBottomFooter()->GetFooterLines()->AddClassToCollection<TQClass_ReportFooterLine>();
    footer->SetFooterLineType(TRepFooterLineType::trfoolt_mean);
    footer->SetFooterLineName(QStringLiteral("Mean"));
    footer->SetDecimals(1);
    return element;
}

// The year statistic of the depth to water of the well's screens, years from January.
inline TQClass_DrawReport& AddWaterLevelYearStatistic(TQClass_GraphicGroup& AFrame, int AY) {
    TQClass_DrawReport& element = AddDemoReport(AFrame, AY, QStringLiteral("->FILREP"), {}, {});
    TQClass_Report& report = *element.Report();
    MakeCalculated(report, TGrfCalcReportType::grfcrp_YearStatistic);
    report.GetReportYearStat()->SetFormula(QStringLiteral("$GWL:DEPTHW$"));
    report.GetReportYearStat()->SetStartMonth(1);
    return element;
}

// The depths to water deeper than the limit 3.40 m of the comparison list "Limits"/"Dry", which is added to the
// database's description of GWL (once) and given to the frame's measurement-data list.
inline TQClass_DrawReport& AddWaterLevelListComparison(TQClass_GraphicGroup& AFrame, int AY,
                                                       TQClass_Database& ADatabase) {
    TQClass_MeasurementDataType* type =
        ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    if (!type) throw std::runtime_error("the demo has no water levels");
    if (!type->CompareLists()->GROUP_Get(QStringLiteral("Limits"))) {
        auto* group = type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        group->SetGroupName(QStringLiteral("Limits"));
        auto* list = group->CompLists()->AddClassToCollection<TQClass_CompList>();
        list->SetListName(QStringLiteral("Dry"));
        TQClass_CompListField* limit = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        limit->SetFieldName(QStringLiteral("DEPTHW"));
        limit->SetFieldUnitSymbol(QStringLiteral("m"));
        limit->SetDecimals(2);
        limit->SetValue(3.4);
    }
    TQClass_DrawReport& element = AddDemoReport(AFrame, AY, QStringLiteral("->FILREP"), {"Date", "Depth", "%"},
                                                {"$GWL:SMPDATE$", "$%MESVALUE$", "$%MESPERCENT$"});
    element.GetDATA_MesData()->InitalizeMeasurementDescription(*ADatabase.MeasurementDescription(), QString());
    TQClass_Report& report = *element.Report();
    MakeCalculated(report, TGrfCalcReportType::grfcrp_ListCompare);
    TQClass_ListComparison& comparison = *report.GetListComparison();
    comparison.GetBase()->SetDataType(QStringLiteral("GWL"));
    comparison.GetBase()->SetListGroup(QStringLiteral("Limits"));
    comparison.GetBase()->SetListname(QStringLiteral("Dry"));
    comparison.GetBase()->SetParameterSourceType(TParameterSourceType::pms_Manuell);
    auto* param = comparison.Params()->AddClassToCollection<TQClass_ListComparisonParam>();
    param->SetParameterName(QStringLiteral("GWL:DEPTHW"));
    param->SetSensitivity(100);
    param->SetViewOptListParam(TLCmP_ViewOptListParam::lcmpExceeding_only);
    return element;
}

// The depths to water that break the rule "depth": at most 3.4 m, with the rule's message.
inline TQClass_DrawReport& AddWaterLevelPlausibility(TQClass_GraphicGroup& AFrame, int AY) {
    TQClass_DrawReport& element = AddDemoReport(AFrame, AY, QStringLiteral("->FILREP"), {"Depth", "Message"}, {});
    TQClass_Report& report = *element.Report();
    MakeCalculated(report, TGrfCalcReportType::grfcrp_Plausi);
    TQClass_PlausiCalculator& calculator = *report.GetPlausiCalculator();
    calculator.SetPlausiPresentation(TPlausiPresentation::pp_ShowImplausible);
    auto* rule = calculator.GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    rule->SetName(QStringLiteral("depth"));
    rule->SetFormula(QStringLiteral("$GWL:DEPTHW$ <= 3.4"));
    rule->SetMessageMacro(QStringLiteral("deeper than 3.4 m"));
    rule->SetPlausiMode(TPlausiMode::pm_Plausible);
    const QStringList texts{QStringLiteral("$GWL:DEPTHW$"),
                            QLatin1Char('$') + TQClass_PlausiCalculator::ResultFieldName(0, *rule) + QLatin1Char('$')};
    const QStringList titles{QStringLiteral("Depth"), QStringLiteral("Message")};
    for (int i = 0; i < texts.size(); ++i) {
        TQClass_ReportCol* column = report.GetReportCols()->AddClassToCollection<TQClass_ReportCol>();
        column->ColParams()->SetColumnWidth(i == 0 ? 300 : 600);
        column->ColParams()->SetColumnTitle(titles[i]);
        column->TextParams()->SetText(texts[i]);
    }
    return element;
}

// A laboratory report with the parameter line GWL:DEPTHW: its short name and value per reading.
inline TQClass_DrawReport& AddWaterLevelLaboratory(TQClass_GraphicGroup& AFrame, int AY) {
    TQClass_DrawReport& element = AddDemoReport(AFrame, AY, QStringLiteral("->FILREP"), {"Parameter", "Value"},
                                                {"$%MESPARAMSHORT$", "$%MESPARAMVALUE$"});
    TQClass_Report& report = *element.Report();
    MakeCalculated(report, TGrfCalcReportType::grfcrp_Labor);
    report.GetReportLabor()->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>()->LineParam()->SetParameterName(
        QStringLiteral("GWL:DEPTHW"));
    return element;
}

} // namespace quarvo::test
