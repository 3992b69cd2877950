// B1 of the test borehole type stored through the site object in an SQLite project database with two samples and a well
// (a borehole of 300 mm to 3 m, a casing of 100 mm to 2 m and a screen below it), and the layout of the log fixture
// with the log, the sample column and the well column opened in the graphics window of the real main window: the
// columns calculate from the stored tables and the page at zoom to page matches its reference picture.
#include "logs/TestBoreholeColumnsFixture.h"

#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_WellParams.h"
#include "support/ImagesMatch.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class SampleWellThroughMainWindowTest : public TestBoreholeColumnsTest {
protected:
    // The samples 1.00-1.50 and 4.00-4.20 and a well of one version: a borehole of 300 mm to 3 m, a casing of 100 mm
    // to 2 m and a screen of 100 mm below it to 3 m.
    static void AddSamplesAndWell(TQClass_QuarvoObject& AObject) {
        TQClass_Table* samples = AObject.TABLES_TableNeeded(QStringLiteral("TBSMPL"));
        for (const auto& [name, top, bottom] : {std::tuple{"S1", "1.00", "1.50"}, std::tuple{"S2", "4.00", "4.20"}})
            Values(Append(samples), {{"INVID", QLatin1String(name)},
                                     {"INVZBEG", QLatin1String(top)},
                                     {"INVZEND", QLatin1String(bottom)},
                                     {"INVNAME", QLatin1String(name)}});
        Values(AObject.TABLES_TableNeeded(26)->AppendRecord(),
               {{"INTV", QStringLiteral("1")}, {"INTVNAME", QStringLiteral("V1")}, {"INTCNT", QStringLiteral("0")}});
        Values(AObject.TABLES_TableNeeded(27)->AppendRecord(), {{"INTV", QStringLiteral("1")},
                                                                {"BLBEG", QStringLiteral("0")},
                                                                {"BLEND", QStringLiteral("3")},
                                                                {"BLWIDE", QStringLiteral("300")}});
        for (const auto& [top, bottom] : {std::pair{"0", "2"}, std::pair{"2", "3"}})
            Values(AObject.TABLES_TableNeeded(29)->AppendRecord(), {{"INTV", QStringLiteral("1")},
                                                                    {"TOURID", QStringLiteral("1")},
                                                                    {"ELBEG", QLatin1String(top)},
                                                                    {"ELEND", QLatin1String(bottom)},
                                                                    {"ELWIDE", QStringLiteral("100")}});
        // versioned well tables are written only when marked as changed
        for (const int type : {26, 27, 29}) {
            TQClass_Table* versions = AObject.TABLES_TableNeeded(type);
            for (int i = 0; i < versions->RecordCount(); ++i)
                versions->GetRecord(i)->SetRecordState(TRecordState::trst_update);
            versions->TableData()->WasUpdateC = true;
        }
    }
};

TEST_F(SampleWellThroughMainWindowTest, TheColumnsOfTheSelectedBoreholeMatchTheirReference) {
    const int b1 = AddB1(AddSamplesAndWell);
    const QString list = WriteList(QStringLiteral("B1 samples and well"), [](TQClass_SObjectFrame& AFrame) {
        Place(*AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawSamples>(), 920, 220);
        auto* well = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawWell>();
        Place(*well, 1160, 720);
        well->WellParams()->WellSourceOptions()->SetWellSource_Intv(1);
    });
    TQGPaintForm& surface = OpenList(b1, list);

    auto* log = Find<TQClass_DrawLog>();
    auto* samples = Find<TQClass_DrawSamples>();
    auto* well = Find<TQClass_DrawWell>();
    ASSERT_TRUE(log && samples && well);
    ASSERT_TRUE(log->CalcOK) << Problem(*log);
    ASSERT_TRUE(samples->CalcOK) << Problem(*samples);
    ASSERT_TRUE(well->CalcOK) << Problem(*well);
    EXPECT_EQ(samples->PictCount(), 2);
    EXPECT_EQ(log->CALC_GetPageCount(), 2) << "5 m a page";
    EXPECT_TRUE(ImagesMatch(surface.BackBuffer(), QStringLiteral("b1_sample_well_window.png"), 8, 0.2));
}

} // namespace
} // namespace quarvo::test
