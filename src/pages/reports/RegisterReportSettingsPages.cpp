/*
 * Hands the class references of fifteen report settings pages to RegisterPropertyFrameClass in a
 * single loop, in the order listed.
 */
#include "pages/reports/RegisterReportSettingsPages.h"

#include "pages/reports/TQFRM_ReportGrainConfig.h"
#include "pages/reports/TQFRM_ReportLabor.h"
#include "pages/reports/TQFRM_ReportLayout.h"
#include "pages/reports/TQFRM_ReportStat.h"
#include "pages/reports/TQFRM_ReportYearStat.h"

namespace quarvo {

void RegisterReportSettingsPages() {
    // The five headers above declare all of these classes, so a page added to one of them still
    // has to be entered here by hand.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ReportLabor::Class(), TQFRM_ReportLaborLine::Class(), TQFRM_ReportLaborLineMesProg::Class(),
          TQFRM_ReportLaborLineParam::Class(), TQFRM_ReportStat::Class(), TQFRM_ReportStatParam::Class(),
          TQFRM_ReportStatBlankDataOption::Class(), TQFRM_ReportLayout::Class(), TQFRM_QReportHeader::Class(),
          TQFRM_QReportCellDesign::Class(), TQFRM_ReportGrainConfigA::Class(), TQFRM_ReportGrainConfigF::Class(),
          TQFRM_ReportGrainConfigMain::Class(), TQFRM_ReportYearStat::Class(), TQFRM_ReportYearStatConfig::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
