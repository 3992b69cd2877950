// The lines of the grain-size reports: sieve and presieve analysis, hydrometer analysis and the line of grain-size
// parameters of a sample.
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_QReportCells.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_QReportHeader.h"
#include "reports/TQClass_ReportGrainConfig.h"
#include "support/QuarvoTest.h"

#include <vector>

namespace quarvo::test {
namespace {

// Adds grain-size samples to a draw report and compares the resulting lines cell by cell. The
// tests fill the shared Sample, mostly through SetSieves, adjust the settings, call one of the
// report's AddToGrain methods and read the outcome through Lines or straight from the cells. SetUp
// builds a new sample, layout and settings for every test and starts the sample as a sieve
// analysis. Adding appends to Layout, so a test that wants a second sieve report on its own
// replaces Layout first.
class GrainReportTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Layout = CreateRoot<TQClass_GraphicDrawReport>();
        Sample = CreateRoot<TQClass_GrainMain>();
        Sample->SetAnalysisType(TTrialType::an_Filter);
        SieveConfig = CreateRoot<TQClass_ReportGrainConfigF>();
        HydrometerConfig = CreateRoot<TQClass_ReportGrainConfigA>();
    }
    // Entry i of both vectors describes one sieve. The loop runs over ADiameters, so ARemainders
    // must be at least as long.
    void SetSieves(const std::vector<double>& ADiameters, const std::vector<double>& ARemainders) {
        TQClass_GrainFilterAnalysis* sieve = Sample->GetFilterAnalysis();
        TQClass_GrainFilters* filters = sieve->Filters();
        filters->Clear();
        for (size_t i = 0; i < ADiameters.size(); ++i) {
            auto* filter = filters->AddClassToCollection<TQClass_GrainFilter>();
            filter->SetDiameter(ADiameters[i]);
            filter->SetRemainder(ARemainders[i]);
        }
        // With 100 g in total a residue in grams equals its percentage: residues of 10 and 30 add
        // up to 40.00 % residue and leave 60.00 % passing.
        sieve->SetProbeWeight(100);
        sieve->SetNetWeight(100);
        // Runs last because the percentages derive from the residues and weights set above.
        sieve->RecalcFilterData();
    }
    // The texts of every line, a page break as "#".
    std::vector<QStringList> Lines() const {
        std::vector<QStringList> result;
        const TQClass_QReportLines& lines = *Layout->GetLines();
        for (int i = 0; i < lines.Count(); ++i) {
            QStringList texts;
            const TQClass_QReportCells& cells = *lines.Line(i)->Cells();
            for (int k = 0; k < cells.Count(); ++k)
                texts << (cells.Cell(k)->CellType() == TQReportCellType::rpct_NewPage ? QStringLiteral("#")
                                                                                      : cells.Cell(k)->CellText());
            result.push_back(texts);
        }
        return result;
    }

    std::unique_ptr<TQClass_GraphicDrawReport> Layout;
    std::unique_ptr<TQClass_GrainMain> Sample;
    std::unique_ptr<TQClass_ReportGrainConfigF> SieveConfig;
    std::unique_ptr<TQClass_ReportGrainConfigA> HydrometerConfig;
};

TEST_F(GrainReportTest, SieveLinesShowTheLastSizeAsBelowThePrevious) {
    SetSieves({2, 1, 0}, {10, 30, 60});
    // Asks for an alignment other than the centred one expected below, so that the check shows the
    // report overriding the setting.
    SieveConfig->GetFont()->SetSpecialHorAlign(2);
    Layout->AddToGrainFReport(*Sample, *SieveConfig);
    EXPECT_FALSE(Layout->GetHeader()->DrawHeader());
    // The residue column in percent is cumulative: 10, then 10 + 30 = 40, then 40 + 60 = 100. The
    // last sieve has size 0 and is written as "< 1", after the sieve before it.
    EXPECT_EQ(Lines(), (std::vector<QStringList>{{"Particle sizes (mm)", "Residue (g)", "Residue (%)", "Passing (%)",
                                                  "Share of total sample"},
                                                 {"2", "10", "10.00", "90.00", "90.00"},
                                                 {"1", "30", "40.00", "60.00", "60.00"},
                                                 {"< 1", "60", "100.00", "0.00", "0.00"},
                                                 {"#"}}));
    const TQClass_QReportCell* cell = Layout->GetLines()->Line(1)->Cells()->Cell(0);
    EXPECT_EQ(cell->CellDesign()->CellWide(), 190);
    // The mask keeps the low byte of the alignment, which holds the horizontal part.
    EXPECT_EQ(cell->CellDesign()->Font()->TextAlign() & 0xFF, 1) << "centred whatever the settings say";

    // with two sieves the last one shows its own size
    Layout = CreateRoot<TQClass_GraphicDrawReport>();
    SetSieves({1, 0}, {40, 60});
    Layout->AddToGrainFReport(*Sample, *SieveConfig);
    // Index 2 is the second sieve, after the captions and the sieve of size 1.
    EXPECT_EQ(Lines()[2].value(0), "0");
}

TEST_F(GrainReportTest, OnlyDrawHeaderOneDrawsTheCaptionLine) {
    SetSieves({1, 0}, {40, 60});
    // Two sieves and the page break make three lines; the caption line makes four. The first entry
    // names std::pair, and the other braces take their type from it.
    for (const auto& [header, lines] : {std::pair{0, 3}, {1, 4}, {2, 3}}) {
        SCOPED_TRACE(header);
        // Without a new layout the counts would add up over the passes: 3, then 7, then 10.
        Layout = CreateRoot<TQClass_GraphicDrawReport>();
        SieveConfig->SetDrawHeader(quint8(header));
        Layout->AddToGrainFReport(*Sample, *SieveConfig);
        EXPECT_EQ(Layout->GetLines()->Count(), lines);
    }
}

TEST_F(GrainReportTest, ThePresieveReportReadsThePresieveAnalysis) {
    // Fills the main sieve analysis as well, so that rows for 1 and 0 would show up if the report
    // read the wrong one.
    SetSieves({1, 0}, {40, 60});
    TQClass_GrainFilters* presieve = Sample->GetPreFilterAnalysis()->Filters();
    presieve->Clear();
    // Sets just the diameter and recalculates nothing, so residue and percentages stay at zero. A
    // single sieve shows its own size, without "<".
    presieve->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(63);
    SieveConfig->SetDrawHeader(0);
    Layout->AddToGrainFPreReport(*Sample, *SieveConfig);
    EXPECT_EQ(Lines(), (std::vector<QStringList>{{"63", "0", "0.00", "0.00", "0.00"}, {"#"}}));
}

TEST_F(GrainReportTest, AHydrometerOnlySampleGivesOnlyAPageBreakInASieveReport) {
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    // The sieves are filled although the type rules them out: the missing rows then come from the
    // analysis type and not from missing data. The caption line is left out too.
    SetSieves({1, 0}, {40, 60});
    Layout->AddToGrainFReport(*Sample, *SieveConfig);
    EXPECT_EQ(Lines(), (std::vector<QStringList>{{"#"}}));
}

TEST_F(GrainReportTest, HydrometerReadingsShowTheSecondsSinceTheStart) {
    Sample->SetAnalysisType(TTrialType::an_Combined);
    TQClass_GrainAlluviumAnalysis* analysis = Sample->GetAlluviumAnalysis();
    // A TDateTime counts in days, so 0.5 is noon and 90.0 / 86400.0 further down is 90 seconds.
    const TDateTime start = EncodeDate(2024, 5, 1) + 0.5;
    analysis->SetStartTime(start);
    analysis->Readings()->Clear();
    auto* reading = analysis->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
    reading->SetTime(start + 90.0 / 86400.0);
    reading->SetR(20.5);
    reading->SetT(18);
    reading->SetDiameter(0.012345);
    HydrometerConfig->SetDecimals(3);
    HydrometerConfig->SetDrawHeader(0);
    Layout->AddToGrainAReport(*Sample, *HydrometerConfig);
    const std::vector<QStringList> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The expected correction comes from the same function for 18 degrees, so the checks below
    // cover which cell shows it and how it is rounded, not its value.
    const double ct = TQClass_GrainAlluviumAnalysis::Ct(18);
    EXPECT_EQ(lines[0].value(0), "90");
    EXPECT_EQ(lines[0].value(1), "20.5");
    EXPECT_EQ(lines[0].value(3), "0.012");
    EXPECT_EQ(lines[0].value(4), "18.00");
    EXPECT_EQ(lines[0].value(5), FloatToStrF(ct, TFloatFormat::ffFixed, 15, 2));
    // The corrected reading is the raw reading plus the correction, 20.5 + ct.
    EXPECT_EQ(lines[0].value(6), FloatToStrF(20.5 + ct, TFloatFormat::ffFixed, 15, 2));
    // One cell for each of the eight captions of the hydrometer settings.
    EXPECT_EQ(lines[0].size(), 8);
    EXPECT_EQ(lines[1], QStringList({"#"}));
    EXPECT_EQ(Layout->GetLines()->Line(0)->Cells()->Cell(0)->CellDesign()->CellWide(), 193);
}

TEST_F(GrainReportTest, EmptyParamsGiveOneEmptyCellOfTheWidth) {
    auto parameters = CreateRoot<TQClass_ReportGrainConfigMain>();
    // A non-zero alignment, so that the 0 expected at the end shows that the empty cell does not
    // take it over.
    parameters->GetFont()->SetTextAlign(0x0202);
    auto empty = TQClass_QuarvoObject::Empty_Create();
    Layout->AddToGrainMainReport(*Sample, *parameters, *empty);
    // The second call shows that samples follow each other directly, whereas the sieve and
    // hydrometer reports above end with a page break.
    Layout->AddToGrainMainReport(*Sample, *parameters, *empty);
    ASSERT_EQ(Layout->GetLines()->Count(), 2) << "no page break between samples";
    const TQClass_QReportCells& cells = *Layout->GetLines()->Line(0)->Cells();
    ASSERT_EQ(cells.Count(), 1);
    EXPECT_EQ(cells.Cell(0)->CellText(), "");
    EXPECT_EQ(cells.Cell(0)->CellDesign()->CellWide(), 350);
    EXPECT_EQ(cells.Cell(0)->CellDesign()->Font()->TextAlign(), 0);
}

} // namespace
} // namespace quarvo::test
