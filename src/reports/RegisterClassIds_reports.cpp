/*
 * Enters the report classes in the class registry and fills three function hooks through which
 * other code reaches the reports. Two hooks serve the measurement-data lists: one creates a list
 * together with the function that deletes it, the other gives the list's loader interface. The
 * third hook tells where an element's picture ends. Registrations and hooks are global state set
 * by a single function, so that function has to run before code relies on a class number or calls
 * a hook.
 */
#include "reports/RegisterClassIds_reports.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_LegendItems.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_PlausiCalculator.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQ_MesdataInvidList.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_QVC_Reports.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportColsDef.h"
#include "reports/TQClass_ReportFooter.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "reports/TQClass_ReportStat.h"
#include "reports/TQ_MesdataInvidList.h"
#include "sections/SectionReportPictureEnd.h"

namespace quarvo {

namespace {

// The delete stands in this file because the included header makes the list's type complete here.
// The owner gets this function as its deleter, so code that merely holds the owner needs no
// definition of the class.
void FreeMesDataList(TQClass_MesdataInvidList* AList) {
    delete AList;
}

// CreateRuntime hands over an owning pointer; release() gives up that ownership and the new owner
// takes it in the same expression, paired with FreeMesDataList. The list thus has one owner
// throughout and is deleted once.
TMesDataListOwner NewMesDataList() {
    return TMesDataListOwner(CreateRuntime<TQClass_MesdataInvidList>().release(), &FreeMesDataList);
}

} // namespace

// The return is an implicit conversion from the list to its IQuarvoMesDataLoader base. It needs
// the full class definition, which the header merely forward-declares. The result points into the
// same object, carries no ownership, and is null for a null list.
IQuarvoMesDataLoader* MesDataListLoader(TQClass_MesdataInvidList* AMesData) {
    return AMesData;
}

void RegisterClassIds_reports() {
    // the report grid and its column headings
    RegisterQuarvoClass(TQClass_QReportColumn::Class(), TQClass_QReportColumn::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportColumns::Class(), TQClass_QReportColumns::ClassNumber);
    RegisterQuarvoClass(TQClass_QReport::Class(), TQClass_QReport::ClassNumber);
    // The number is a literal here, while the neighbouring calls take theirs from the class's
    // ClassNumber constant. A changed number for this class has to be edited in this line too.
    RegisterQuarvoClass(TQClass_MesdataInvidList::Class(), 1104);
    RegisterQuarvoClass(TQClass_QReportCells::Class(), TQClass_QReportCells::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportHeader::Class(), TQClass_QReportHeader::ClassNumber);
    // the cell layout
    RegisterQuarvoClass(TQClass_QReportLine::Class(), TQClass_QReportLine::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportLines::Class(), TQClass_QReportLines::ClassNumber);
    RegisterQuarvoClass(TQClass_GraphicDrawReport::Class(), TQClass_GraphicDrawReport::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportColumnDefault::Class(), TQClass_QReportColumnDefault::ClassNumber);
    RegisterQuarvoClass(TQClass_QReportColumnDefaults::Class(), TQClass_QReportColumnDefaults::ClassNumber);
    // the footer and header lines and the column definitions
    RegisterQuarvoClass(TQClass_ReportFooter::Class(), TQClass_ReportFooter::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportFooterLines::Class(), TQClass_ReportFooterLines::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportFooterLine::Class(), TQClass_ReportFooterLine::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportColsDef::Class(), TQClass_ReportColsDef::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportColsAutoDef::Class(), TQClass_ReportColsAutoDef::ClassNumber);
    // the laboratory report and its line definitions
    RegisterQuarvoClass(TQClass_ReportLaborLine::Class(), TQClass_ReportLaborLine::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLaborLines::Class(), TQClass_ReportLaborLines::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLabor::Class(), TQClass_ReportLabor::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLaborLineParam::Class(), TQClass_ReportLaborLineParam::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLaborLineText::Class(), TQClass_ReportLaborLineText::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLaborLineMesProg::Class(), TQClass_ReportLaborLineMesProg::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportLaborDynamicCaptions::Class(), TQClass_ReportLaborDynamicCaptions::ClassNumber);
    // the grain-size report settings
    RegisterQuarvoClass(TQClass_ReportGrainConfigA::Class(), TQClass_ReportGrainConfigA::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportGrainConfigF::Class(), TQClass_ReportGrainConfigF::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportGrainConfigMain::Class(), TQClass_ReportGrainConfigMain::ClassNumber);
    // the statistics and year-statistics settings
    RegisterQuarvoClass(TQClass_ReportStat::Class(), TQClass_ReportStat::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportStatAutoParams::Class(), TQClass_ReportStatAutoParams::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportYearStat::Class(), TQClass_ReportYearStat::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportYearStatConfig::Class(), TQClass_ReportYearStatConfig::ClassNumber);
    // This class goes through RegisterFrameKeyClass, which is given the class alone, without a
    // number.
    RegisterFrameKeyClass(TQFrame_ReportStatLocData::Class());
    // the plausibility calculator, the report definition and the report element's parameters
    RegisterQuarvoClass(TQClass_PlausiCalculator::Class(), TQClass_PlausiCalculator::ClassNumber);
    RegisterQuarvoClass(TQClass_Report::Class(), TQClass_Report::ClassNumber);
    RegisterQuarvoClass(TQClass_ReportParams::Class(), TQClass_ReportParams::ClassNumber);
    // the report table element
    RegisterQuarvoClass(TQClass_DrawReport::Class(), TQClass_DrawReport::ClassNumber);
    // the quick-view settings of reports
    RegisterQuarvoClass(TQClass_QVC_ListComparison::Class(), TQClass_QVC_ListComparison::ClassNumber);
    RegisterQuarvoClass(TQClass_QVC_MesProgram::Class(), TQClass_QVC_MesProgram::ClassNumber);
    // the measurement-data lists of the object frames
    CreateMesDataList = &NewMesDataList;
    // Belongs together with CreateMesDataList: a list made by the one hook can be passed to the
    // other to reach its loader, so both are set in the same place.
    MesDataLoaderOf = &MesDataListLoader;
    // the end of a report's picture, which a cross-section's break-off height follows
    SectionReportPictureEnd = [](const TQClass_GraphicElementar& AElement) {
        // The cast yields null for an element that is not a report, which selects the fallback in
        // the next line.
        const auto* report = dynamic_cast<const TQClass_DrawReport*>(&AElement);
        // A report answers with the picture end of its page 1, whatever its page count. Another
        // element answers with its own Y position; GetBasic() is dereferenced there unchecked, so
        // such an element must have its basic part.
        return report ? report->GetPagePictEnd(1) : AElement.GetBasic()->YPos();
    };
}

} // namespace quarvo
