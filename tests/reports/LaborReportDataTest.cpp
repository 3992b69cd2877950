// The laboratory control report over the measurement data loaded on each of the four systems: the summary table of
// an object's records becomes the report's measurement table.
#include "MesDataFixture.h"

#include "elements/TQClass_ReportCols.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_ReportLabor.h"
#include "reports/TQClass_ReportLaborLines.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Loads the SMP records of one sample, condenses them into a summary table and builds the
// laboratory grid from that table. The order matters: the list must hold the records before the
// summary is made, and the report reads only the summary. The connection setup, the list and the
// object come from the shared fixture, and the test body runs once per database system.
class LaborReportDataTest : public MesDataFixture {};

TEST_P(LaborReportDataTest, TheLoadedRecordsStandSideBySide) {
    Load({Sample(2)}, {"SMP"});
    auto table = CreateRoot<TQClass_Table>();
    List->MakeSummaryTable(Object.get(), 9, List_({Sample(2)}), List_({QStringLiteral("SMP")}), nullptr, QString(), {},
                           *table);
    ASSERT_EQ(table->RecordCount(), 2);
    auto labor = CreateRoot<TQClass_ReportLabor>();
    // Both settings are needed: the two records then form one group of two, so the grid gets one
    // row instead of two.
    labor->SetShowMultiAnalyses(true);
    labor->SetMultiAnalysesCount(2);
    // The summary has no field for the second name; the true among the flags of the report call
    // removes its row.
    for (const char* parameter : {"SMP:READING", "SMP:MISSING"}) {
        auto* line = labor->LaborLines()->AddClassToCollection<TQClass_ReportLaborLine>();
        line->LineParam()->SetParameterName(QLatin1String(parameter));
    }
    auto columns = CreateRoot<TQClass_ReportCols>();
    while (columns->Count() < 3) columns->AddClassToCollection<TQClass_ReportCol>();
    const char* texts[] = {"$%MESPARAMSHORT$", "$%MESPARAMVALUE$", "$%MESPARAMVALUE2$"};
    for (int k = 0; k < 3; ++k) columns->Column(k)->TextParams()->SetText(QLatin1String(texts[k]));
    auto grid = labor->CreateQReportFromData(Object.get(), table.get(), 0, QString(), columns.get(), false, true, false,
                                             0, nullptr, false);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->LineCount(), 1) << "the parameter the table lacks is dropped";
    EXPECT_EQ(grid->GetCellText(0, 0), "READING");
    // Compared as numbers, so the number of decimals in the summary does not matter.
    EXPECT_DOUBLE_EQ(grid->GetCellText(1, 0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(grid->GetCellText(2, 0).toDouble(), 6);
}

QUARVO_INSTANTIATE_DATABASES(LaborReportDataTest);

} // namespace
