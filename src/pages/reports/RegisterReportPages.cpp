/*
 * Hands the class references of ten report pages to RegisterPropertyFrameClass, one after the
 * other.
 */
#include "pages/reports/RegisterReportPages.h"

#include "pages/reports/TQFRM_ReportColParams.h"
#include "pages/reports/TQFRM_ReportColsDef.h"
#include "pages/reports/TQFRM_ReportFooter.h"
#include "pages/reports/TQFRM_ReportType.h"

namespace quarvo {

void RegisterReportPages() {
    // A new page needs its header included above and its Class() in this list; several headers
    // declare more than one page.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ReportType::Class(), TQFRM_ReportDataSource::Class(), TQFRM_ReportColsDef::Class(),
          TQFRM_ReportColsAutoDef::Class(), TQFRM_ReportCol::Class(), TQFRM_ReportColLegendText::Class(),
          TQFRM_ReportColParams::Class(), TQFRM_ReportColContentOptions::Class(), TQFRM_ReportFooter::Class(),
          TQFRM_ReportFooterLine::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
