// The grain-size analysis of a sample: the sieve, pre-sieve and Koehn analyses and the sample's own values.
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "core/TTQ_ValidInfo.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <random>

#include <vector>

namespace quarvo::test {
namespace {

using Values = std::vector<double>;

// Fills the analysis' sieves with the mesh sizes (the pan last) and the masses retained.
template <class Analysis> void SetSieves(Analysis& AAnalysis, const Values& ADiameters, const Values& ARemainders) {
    // Accepts the sieve and the Koehn analysis alike, since both hand out a TQClass_GrainFilters.
    // Clearing first lets a test call this again to replace the set. ARemainders is indexed
    // without a check and must be at least as long as ADiameters. Only sizes and masses are set
    // here; sums and percentages are left to the analysis' own recalculation.
    TQClass_GrainFilters* filters = AAnalysis.Filters();
    filters->Clear();
    for (size_t i = 0; i < ADiameters.size(); ++i) {
        auto* filter = filters->template AddClassToCollection<TQClass_GrainFilter>();
        filter->SetDiameter(ADiameters[i]);
        filter->SetRemainder(ARemainders[i]);
    }
}

// Reads one property of every sieve through a pointer to its getter, in list order, so a test can
// compare a whole column with one expected list that runs from the coarsest sieve to the pan.
template <class Getter> Values Column(const TQClass_GrainFilters& AFilters, Getter AGet) {
    Values result;
    for (int i = 0; i < AFilters.Count(); ++i) result.push_back((AFilters.Filter(i)->*AGet)());
    return result;
}

// Gives each test a fresh sample set to sieve analysis and answers modal dialogs in code.
// Questions counts the dialogs, so a test can tell a result reached without asking from one that
// was confirmed.
class GrainAnalysisTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Sample = CreateRoot<TQClass_GrainMain>();
        Sample->SetAnalysisType(TTrialType::an_Filter);
        Sieve = Sample->GetFilterAnalysis();
        // The handler returns Answer as it stands when the dialog opens, so a test can change it
        // between two calls. Without a change the reply is No.
        ExecModalHandler = [this](QDialog&) {
            ++Questions;
            return Answer;
        };
    }

    std::unique_ptr<TQClass_GrainMain> Sample;
    TQClass_GrainFilterAnalysis* Sieve = nullptr;
    int Questions = 0;
    int Answer = mrNo;
};

// The masses 0, 10, 30, 60 add up to 0, 10, 40, 100, and with a probe weight of 100 the percentage
// passing is 100 minus that sum: 100, 90, 60, 0. Nothing lies on the 2 mm sieve, so 2 is the
// largest grain. Dg is the middle of the fraction with the most mass: the pan holds 60 between 0
// and 0.5 mm, which gives 0.25.
TEST_F(GrainAnalysisTest, SieveAnalysisCumulatesMassesAndPercentages) {
    SetSieves(*Sieve, {2, 1, 0.5, 0}, {0, 10, 30, 60});
    Sieve->SetProbeWeight(100);
    Sieve->SetNetWeight(100);
    Sieve->RecalcFilterData();
    const TQClass_GrainFilters& filters = *Sieve->Filters();
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::RemainderSum), (Values{0, 10, 40, 100}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::PassPercent), (Values{100, 90, 60, 0}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::PassPercentAll), (Values{100, 90, 60, 0}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::SingleRemainderPercent), (Values{0, 10, 30, 60}));
    EXPECT_EQ(Sieve->LargestGrain(), 2);
    EXPECT_EQ(Sieve->Remainder(), 100);
    EXPECT_EQ(Sieve->PortionWeight(), 60); // the whole sample was sieved: the pan holds the fine part

    // the doubling series 2, 1, 0.5 needs no question
    EXPECT_EQ(Sieve->CalcDg(), 0.25);
    EXPECT_EQ(Questions, 0);
}

TEST_F(GrainAnalysisTest, DgOfASieveSetOutsideTheSeriesNeedsAYes) {
    // The step from 4 to 1 mm skips 2 mm and so leaves the doubling series. Declining the question
    // yields 0 in place of a diameter; accepting it yields the same 0.25 as a regular set, from
    // the 60 in the pan below 0.5 mm.
    SetSieves(*Sieve, {4, 1, 0.5, 0}, {0, 10, 30, 60});
    Sieve->SetProbeWeight(100);
    EXPECT_EQ(Sieve->CalcDg(), 0); // No, the default
    EXPECT_EQ(Questions, 1);
    Answer = mrYes;
    EXPECT_EQ(Sieve->CalcDg(), 0.25);
    EXPECT_EQ(Questions, 2);
    // the allowed steps to 16 and from 31.5 mm, to 0.063 and from 0.125 mm
    SetSieves(*Sieve, {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5});
    // The result is ignored because only the unchanged question count matters. Answer is still Yes
    // here, so a needless question would not show in the returned value.
    Sieve->CalcDg();
    EXPECT_EQ(Questions, 2);
    // a tie goes to the finer fraction; the coarsest fraction is never chosen
    SetSieves(*Sieve, {2, 1, 0.5, 0}, {50, 25, 25, 0});
    // The 50 on the 2 mm sieve is passed over as the coarsest fraction. The fractions 1 to 2 mm
    // and 0.5 to 1 mm tie at 25, and the finer one gives (0.5 + 1) / 2 = 0.75.
    EXPECT_EQ(Sieve->CalcDg(), 0.75);
}

TEST_F(GrainAnalysisTest, WithoutProbeWeightOnlyTheMassesAccumulate) {
    SetSieves(*Sieve, {2, 1, 0}, {5, 10, 20});
    const TQClass_GrainFilters& filters = *Sieve->Filters();
    // A value entered by hand shows that the recalculation leaves the single percentages alone,
    // rather than setting them to 0, when there is no probe weight to divide by.
    filters.Filter(1)->SetSingleRemainderPercent(7);
    Sieve->RecalcFilterData();
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::RemainderSum), (Values{5, 15, 35}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::PassPercent), (Values{0, 0, 0}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::RemainderPercent), (Values{0, 0, 0}));
    EXPECT_EQ(filters.Filter(1)->SingleRemainderPercent(), 7);
    EXPECT_EQ(Sieve->LargestGrain(), 10000); // retained already on the coarsest sieve
}

// Of the 200 pre-sieved, 100 stay on 63 mm and 60 on 2 mm, so 50 and then 20 percent pass. The
// main analysis passes 100, 50 and 0 percent of its own 100; scaled by the 20 percent that reached
// it, this becomes 20, 10 and 0 of the whole sample. Sieve is never recalculated directly, so its
// column also proves that recalculating the pre-sieving carries over to it.
TEST_F(GrainAnalysisTest, PreSievingScalesTheMainAnalysisToTheWholeSample) {
    Sample->SetPreSieve(true);
    SetSieves(*Sieve, {2, 1, 0}, {0, 50, 50});
    Sieve->SetProbeWeight(100);
    TQClass_GrainFilterAnalysis* pre = Sample->GetPreFilterAnalysis();
    SetSieves(*pre, {63, 2, 0}, {100, 60, 40});
    pre->SetProbeWeight(200);
    pre->SetPortionWeight(40);
    pre->SetNetWeight(150);  // not the whole sample: the portion stays as entered
    pre->RecalcFilterData(); // recalculates the main analysis as well
    EXPECT_EQ(pre->PortionWeight(), 40);
    EXPECT_EQ(Column(*Sieve->Filters(), &TQClass_GrainFilter::PassPercentAll), (Values{20, 10, 0}));
    EXPECT_EQ(Column(*pre->Filters(), &TQClass_GrainFilter::PassPercentAll), (Values{50, 20, 0}));
    // Both analyses are of the same class, so the displayed name has to depend on the part each
    // one plays in the sample.
    EXPECT_EQ(Sample->GetFilterAnalysis()->GetUserClassName(), GetText(5794));
    EXPECT_EQ(pre->GetUserClassName(), GetText(5695));
}

TEST_F(GrainAnalysisTest, SieveChecksApplyOnlyToPreSievedSieveAnalyses) {
    // Returns 0 for a valid analysis and the error number otherwise. Each call uses a new info
    // object, so no number is carried over from an earlier check.
    const auto check = [this](TQClass_GrainFilterAnalysis& A) {
        TTQ_ValidInfo info;
        return A.ClassIsValid(&A, info) ? 0 : info.ErrorNumber;
    };
    Sieve->Filters()->Clear();
    EXPECT_EQ(check(*Sieve), 0);
    Sample->SetPreSieve(true);
    // The same empty sieve list that passed a moment ago is an error once pre-sieving is on.
    EXPECT_EQ(check(*Sieve), 5367);
    SetSieves(*Sieve, {2, 1, 0}, {0, 10, 20});
    Sieve->SetNetWeight(30);
    // The sums are entered by hand because the check reads the stored sums and no recalculation
    // has run. The last one, 30, has to agree with the net weight: 30 passes, 29 gives 5353.
    Sieve->Filters()->Filter(0)->SetRemainderSum(0);
    Sieve->Filters()->Filter(1)->SetRemainderSum(10);
    Sieve->Filters()->Filter(2)->SetRemainderSum(30);
    EXPECT_EQ(check(*Sieve), 0);
    Sieve->SetNetWeight(29);
    EXPECT_EQ(check(*Sieve), 5353);
    Sieve->Filters()->Filter(1)->SetRemainderSum(-1);
    // The net weight still disagrees with the last sum, so this also shows that the faulty
    // sequence 0, -1, 30 is reported ahead of the weight.
    EXPECT_EQ(check(*Sieve), 5354);
    EXPECT_EQ(check(*Sample->GetPreFilterAnalysis()), 5367);
    Sample->SetAnalysisType(TTrialType::an_Combined);
    // Both faults are still in the data; the change of the analysis type alone switches the check
    // off.
    EXPECT_EQ(check(*Sieve), 0);
}

TEST_F(GrainAnalysisTest, KoehnAnalysisUsesItsDryMassAndReadsAStoredZeroPercentAsOne) {
    TQClass_GrainKoehnAnalysis* koehn = Sample->GetKoehnAnalysis();
    EXPECT_EQ(koehn->KoehnPercent(), 1);
    // The net weight of 20 is the base of the percentages, and no probe weight is set. The masses
    // add up to 0, 5, 15, 20, so 100, 75, 25 and 0 percent pass. Nothing scales a Koehn analysis,
    // hence the equal PassPercentAll.
    SetSieves(*koehn, {0.063, 0.02, 0.002, 0}, {0, 5, 10, 5});
    koehn->SetNetWeight(20);
    koehn->Recalc();
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::PassPercent), (Values{100, 75, 25, 0}));
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::PassPercentAll), (Values{100, 75, 25, 0}));
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::SingleRemainderPercent), (Values{0, 25, 50, 25}));

    // The 0 is replaced on the way through the stream: the reloaded copy holds 1, the same value a
    // new analysis starts with.
    koehn->SetKoehnPercent(0);
    EXPECT_EQ(Reloaded(*Sample)->GetKoehnAnalysis()->KoehnPercent(), 1);
}

TEST_F(GrainAnalysisTest, CompletionIsKeptInWholeMinutes) {
    const TDateTime day = EncodeDate(2026, 12, 30);
    // With 59 seconds, rounding to the nearest minute would give 10:16; the expected 10:15 shows
    // that the seconds are cut off.
    Sample->SetCompleted(day + EncodeTime(10, 15, 59, 0));
    quint16 h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Sample->GetCompleted(), h, m, s, ms);
    EXPECT_EQ(h * 10000 + m * 100 + s, 101500);
    // Checked apart from the packed hhmmss number, which leaves the milliseconds out.
    EXPECT_EQ(ms, 0);
    EXPECT_EQ(DateOf(Sample->GetCompleted()), day);
}

// A hydrometer of density scale 0.995 to 1.03 whose bulb term is 0 (HeightBody = Volume / CrossSectionSurface),
// with a constant viscosity and liquid density: the effective depth is HeightScale * (1 - (R' + 5) / 35).
class HydrometerTest : public GrainAnalysisTest {
protected:
    void SetUp() override {
        GrainAnalysisTest::SetUp();
        Sample->SetAnalysisType(TTrialType::an_Areometer);
        Alluvium = Sample->GetAlluviumAnalysis();
        Areometer = Alluvium->Areometer();
        Areometer->SetName(QStringLiteral("H"));
        Areometer->SetHeightScale(14);
        Areometer->SetVolume(60);
        Areometer->SetCrossSectionSurface(30);
        Areometer->SetHeightBody(2);
        Alluvium->Dispersion()->SetName(QStringLiteral("N"));
        Alluvium->Dispersion()->SetToughness(QStringLiteral("0.0000102*(1+0*$T$)"));
        Alluvium->Dispersion()->SetDensity(QStringLiteral("1"));
        // Mu is the dry mass under buoyancy, Md * (grain density - 1) / grain density, here 40 *
        // 1.65 / 2.65 or about 24.906. It has to be changed together with Md and the grain
        // density.
        Alluvium->SetGrainDensity(2.65);
        Alluvium->SetMd(40);
        Alluvium->SetMu(40 * 1.65 / 2.65);
        // no configuration loaded from its file: one empty reading
        EXPECT_EQ(Alluvium->Readings()->Count(), 1);
        Reading = Alluvium->Readings()->Reading(0);
        // Times are fractions of a day, so this reading is taken after 60 seconds. At 20 degrees
        // the temperature correction Ct is 0, which lets the tests work with the plain reading.
        Reading->SetTimeD(60 / 86400.0);
        Reading->SetT(20);
    }
    // The diameter expected for the fixture's settings only: 0.0000102 is its viscosity, 1.65 the
    // density difference 2.65 - 1, and 60 the seconds of Reading. A depth of 14 gives about
    // 0.00514. A test that changes one of these settings cannot use it.
    static double Stokes(double ADepth) { return std::sqrt(0.0000102 * 18.35 / 1.65 * ADepth / 60); }

    TQClass_GrainAlluviumAnalysis* Alluvium = nullptr;
    TQClass_GrainConfAreometer* Areometer = nullptr;
    TQClass_GrainAreometer* Reading = nullptr;
};

TEST_F(HydrometerTest, TemperatureCorrectionKeepsTwoDecimalsInEitherLocale) {
    // The thousand separator is set to the opposite character each time, so a number written with
    // one convention and read with the other would not come back unchanged. The exact comparisons
    // demand a result that is really rounded to two decimals.
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        FormatSettings.DecimalSeparator = separator;
        FormatSettings.ThousandSeparator = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        EXPECT_EQ(TQClass_GrainAlluviumAnalysis::Ct(20), 0) << separator.toLatin1();
        EXPECT_EQ(TQClass_GrainAlluviumAnalysis::Ct(15), -0.77) << separator.toLatin1();
        EXPECT_EQ(TQClass_GrainAlluviumAnalysis::Ct(25), 1.03) << separator.toLatin1();
    }
}

TEST_F(HydrometerTest, DiameterFollowsStokesOverTheScale) {
    struct Case {
        double R;
        double Depth; // effective depth: u = 35, v = -5
    };
    // The depths follow from 14 * (1 - (R + 5) / 35): R = -5 leaves the full 14, 12.5 gives 14 *
    // (1 - 0.5) = 7, and 26.25 gives 14 * 3.75 / 35 = 1.5.
    for (const Case& c : {Case{-5, 14}, Case{12.5, 7}, Case{26.25, 1.5}}) {
        Reading->SetR(c.R);
        EXPECT_NEAR(Alluvium->CalcDiameter(*Reading), Stokes(c.Depth), 1e-15) << c.R;
    }
    Reading->SetR(30); // the top of the scale: no depth (up to the rounding of the scale limits)
    // The tolerance is wider than above because the root magnifies rounding: a leftover depth of
    // 1e-15 already becomes a diameter of about 4e-11.
    EXPECT_NEAR(Alluvium->CalcDiameter(*Reading), 0, 1e-9);
    // The depth would be 14 * (1 - 45 / 35) = -4, a negative number under the root, and the result
    // is 0.
    Reading->SetR(40); // above the top: no real root, never NaN
    EXPECT_EQ(Alluvium->CalcDiameter(*Reading), 0);
    Reading->SetR(10);
    // The entered 10 lies inside the scale, but the corrected reading of 35 lies above its top of
    // 30, so the depth turns negative only after the check.
    Areometer->SetFullKorr(25); // the correction is added after the entry check
    EXPECT_EQ(Alluvium->CalcDiameter(*Reading), 0);
    // Without the correction, R = 10 has a depth of 8 and a real diameter again, so the zeros that
    // follow come from the density alone: first a formula that cannot be evaluated, then a liquid
    // as dense as the grains, which leaves a density difference of 0 to divide by.
    Areometer->SetFullKorr(0);
    Alluvium->Dispersion()->SetDensity(QStringLiteral("1+"));
    EXPECT_EQ(Alluvium->CalcDiameter(*Reading), 0);
    Alluvium->Dispersion()->SetDensity(QStringLiteral("2.65"));
    EXPECT_EQ(Alluvium->CalcDiameter(*Reading), 0);
}

TEST_F(HydrometerTest, OldScaleLimitsAreRepairedAndAnEmptyIntervalStops) {
    // An upper limit of 8.2 does not fit the density scale. CalcDiameter writes the limits 0.995
    // and 1.03 back into the hydrometer before it calculates, so the call changes the object and
    // the diameter is that of the full depth.
    Areometer->SetHeight8(8.2);
    Reading->SetR(-5);
    EXPECT_NEAR(Alluvium->CalcDiameter(*Reading), Stokes(14), 1e-15);
    EXPECT_EQ(Areometer->Height1(), 0.995);
    EXPECT_EQ(Areometer->Height8(), 1.03);
    // A limit just below Height1 is not repaired: the interval is empty and the calculation raises
    // an error. The input check accepts the same limits and raises only for an empty interval in
    // reading units, as with 40 and 40 below.
    Areometer->SetHeight8(0.99);
    EXPECT_TRUE(ErrorText([&] { Alluvium->CalcDiameter(*Reading); }).contains(GetText(5692)));
    EXPECT_TRUE(ErrorText([&] { Alluvium->CheckinputAreometerReading(*Reading); }).isEmpty()); // density limits
    Areometer->SetHeight1(40);
    Areometer->SetHeight8(40);
    EXPECT_TRUE(ErrorText([&] { Alluvium->CheckinputAreometerReading(*Reading); }).contains(GetText(5692)));
}

TEST_F(HydrometerTest, ReadingsAreKeptInsideTheScale) {
    // With density limits, Density is the input and R follows from it: 1.05 is cut to 1.03, and R
    // becomes (1.03 - 1) * 1000 = 30. The return value tells whether the entry could stay as it
    // was.
    Reading->Density = 1.05;
    EXPECT_FALSE(Alluvium->CheckinputAreometerReading(*Reading));
    EXPECT_EQ(Reading->Density, 1.03);
    EXPECT_NEAR(Reading->R(), 30, 1e-9);
    Reading->Density = 1.01;
    EXPECT_TRUE(Alluvium->CheckinputAreometerReading(*Reading));
    // limits in reading units
    Areometer->SetHeight1(-5);
    Areometer->SetHeight8(30);
    // With limits in reading units the roles are reversed: R is cut from 31 to 30 and Density is
    // derived from it, moving from 1.01 to 1.03.
    Reading->SetR(31);
    EXPECT_FALSE(Alluvium->CheckinputAreometerReading(*Reading));
    EXPECT_EQ(Reading->R(), 30);
    EXPECT_EQ(Reading->Density, 1.03);
}

// With Mu near 24.906, the readings 20 and 10 give about 80.3 and 40.15 percent passing. The
// single percentage is the drop from the reading before, and from 100 for the first one: about
// 19.7, then 40.15. The reading without a temperature comes last, so it does not stand between the
// two.
TEST_F(HydrometerTest, ReCalcGivesPercentagesAndJoinsTheSieveCurve) {
    auto* second = Alluvium->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
    auto* skipped = Alluvium->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
    Reading->SetR(20);
    second->SetR(10);
    second->SetT(20);
    second->SetTimeD(600 / 86400.0);
    skipped->SetR(5);
    skipped->SetTimeD(900 / 86400.0);
    skipped->SetPassPercent(-7); // T = 0: kept as it is
    Alluvium->ReCalc();
    // Read after ReCalc, so that the expected values rest on the Mu the analysis holds once it has
    // calculated.
    const double mu = Alluvium->Mu();
    EXPECT_DOUBLE_EQ(Reading->PassPercent(), 100 / mu * 20);
    EXPECT_DOUBLE_EQ(second->PassPercent(), 100 / mu * 10);
    EXPECT_EQ(Reading->PassPercentAll(), Reading->PassPercent());
    EXPECT_DOUBLE_EQ(Reading->SingleRemainderPercent(), 100 - Reading->PassPercent());
    EXPECT_DOUBLE_EQ(second->SingleRemainderPercent(), Reading->PassPercent() - second->PassPercent());
    EXPECT_EQ(skipped->PassPercent(), -7);
    EXPECT_EQ(skipped->Diameter(), 0);
    EXPECT_GT(second->Diameter(), 0);
    EXPECT_LT(second->Diameter(), Reading->Diameter());

    // combined: scaled by the finest sieve's percentage passing, or joined to it at the first reading
    Sample->SetAnalysisType(TTrialType::an_Combined);
    // Half of the mass passes the finest real sieve, 0.063 mm, so the sedimentation percentages
    // are scaled by 0.5. The sieves are recalculated before ReCalc, which takes that percentage
    // from them.
    SetSieves(*Sieve, {2, 0.063, 0}, {0, 50, 50});
    Sieve->SetProbeWeight(100);
    Sieve->RecalcFilterData();
    Alluvium->ReCalc();
    EXPECT_DOUBLE_EQ(Reading->PassPercentAll(), Reading->PassPercent() * 0.5);
    // The curve is now tied to the sieves at its first reading, which takes their 50 percent.
    // Later readings fall in proportion: the second has half the percentage of the first, so it
    // ends at 50 - 25 = 25, where plain scaling would give about 20.
    Alluvium->SetEqualDin(false);
    Alluvium->ReCalc();
    EXPECT_DOUBLE_EQ(Reading->PassPercentAll(), 50);
    EXPECT_DOUBLE_EQ(second->PassPercentAll(),
                     50 - (Reading->PassPercent() - second->PassPercent()) * 50 / Reading->PassPercent());
}

// Faults are added one after another and never removed, so each new number also shows which check
// comes before those already failing. A new check placed at another position can change the
// numbers expected here.
TEST_F(HydrometerTest, ChecksOfTheSedimentationAnalysis) {
    const auto check = [this] {
        TTQ_ValidInfo info;
        return Alluvium->ClassIsValid(Alluvium, info) ? 0 : info.ErrorNumber;
    };
    Reading->SetR(20);
    EXPECT_EQ(check(), 0);
    auto* second = Alluvium->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
    second->SetR(21);
    second->SetTimeD(Reading->TimeD());
    // The time is now in order, but the reading rises from 20 to 21, which a settling suspension
    // does not allow.
    EXPECT_EQ(check(), 5331);
    second->SetTimeD(2 * Reading->TimeD());
    EXPECT_EQ(check(), 5332);
    Alluvium->SetMd(-1);
    EXPECT_EQ(check(), 5430);
    Alluvium->SetGrainDensity(0);
    EXPECT_EQ(check(), 5333);
    Areometer->SetName(QString());
    EXPECT_EQ(check(), 5366);
    Alluvium->Dispersion()->SetName(QString());
    EXPECT_EQ(check(), 5465);
    // All the faults above are still present; selecting the Koehn analysis takes the sedimentation
    // analysis out of the check.
    Sample->SetKoehn(1);
    EXPECT_EQ(check(), 0);
}

// The rows of a result table with the fields D and P, and the points of the sample's curve.
class MeasuredValuesTest : public HydrometerTest {
protected:
    void SetUp() override {
        HydrometerTest::SetUp();
        Table = CreateRoot<TQClass_Table>();
        // GetMessVals fills the table by position, the diameter in field 0 and the percentage in
        // field 1, so D has to be defined before P.
        for (const char* name : {"D", "P"}) {
            auto* def = Table->TableStructure()->GetFieldDefs()->AddClassToCollection<TQClass_FieldDef>();
            def->SetField_Name(QLatin1String(name));
            def->SetField_Type(QStringLiteral("N"));
        }
    }
    Values Rows() const {
        Values result;
        for (int i = 0; i < Table->RecordCount(); ++i) result.push_back(Table->GetRecord(i)->GetValueReal(0));
        return result;
    }
    // Returns only the diameters of the curve's points, in their stored order. The tests read them
    // after GetMessVals and compare them with Rows, because the table and the curve can differ.
    Values Points() const {
        Values result;
        const TQClass_PolyPoints* points = Sample->GetGrainCalcs()->Values();
        for (int i = 0; i < points->Count(); ++i) result.push_back(points->PointAt(i)->RX());
        return result;
    }
    // Enters a finished diameter and percentage with neither time nor temperature. GetMessVals
    // takes both as they stand, which keeps these tests independent of the hydrometer formulas.
    void AddReading(double ADiameter, double APercent) {
        auto* reading = Alluvium->Readings()->AddClassToCollection<TQClass_GrainAreometer>();
        reading->SetDiameter(ADiameter);
        reading->SetPassPercentAll(APercent);
    }
    std::unique_ptr<TQClass_Table> Table;
};

// The reading at 0.08 mm is coarser than the finest sieve, 0.063 mm, and is dropped from the
// table. The curve keeps it, and since readings go in before sieves its diameters are not strictly
// ascending there. The pan with size 0 appears in neither. At 0.063 mm the passing share is 100 -
// 10 - 50 = 40.
TEST_F(MeasuredValuesTest, ACombinedAnalysisGivesWayToTheSievesInTheTableOnly) {
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Alluvium->Readings()->Clear();
    AddReading(0.08, 30);
    AddReading(0.05, 25);
    AddReading(0.01, 10);
    SetSieves(*Sieve, {2, 0.063, 0}, {10, 50, 40});
    Sieve->SetProbeWeight(100);
    Sieve->RecalcFilterData();
    Sample->GetMessVals(Table.get(), true);
    EXPECT_EQ(Rows(), (Values{0.01, 0.05, 0.063, 2}));
    EXPECT_EQ(Table->GetRecord(2)->GetValue(1), QStringLiteral("40.000000"));
    EXPECT_EQ(Points(), (Values{0.01, 0.05, 0.08, 0.063, 2}));
    // the shares of the fractions in place of the cumulative percentages
    while (Table->RecordCount() > 0) Table->DeleteRecord(0);
    Sample->GetMessVals(Table.get(), false);
    // The last row is the 2 mm sieve with its own share of 10; its cumulative percentage passing
    // would be 90.
    EXPECT_EQ(Table->GetRecord(Table->RecordCount() - 1)->GetValueReal(1), 10);
}

TEST_F(MeasuredValuesTest, ASieveWhoseSizeIsNoNumberIsLeftOut) {
    // a stored sample whose sieve size does not read ("0Z5") has NaN there
    Sample->SetAnalysisType(TTrialType::an_Filter);
    // NaN compares false with every number, so such a sieve has no place in an order by diameter.
    // It is left out of both the table and the curve, while its neighbours stay.
    SetSieves(*Sieve, {2, std::nan(""), 0.063, 0}, {10, 20, 50, 20});
    Sieve->SetProbeWeight(100);
    Sample->GetMessVals(Table.get(), true);
    EXPECT_EQ(Rows(), (Values{0.063, 2}));
    EXPECT_EQ(Points(), (Values{0.063, 2}));
}

TEST_F(MeasuredValuesTest, AKoehnAnalysisWithoutRemainderOnTheCoarsestEntryStartsAt100) {
    // The fixture has set the type to sedimentation; the Koehn setting takes precedence over it as
    // the source of the values.
    Sample->SetKoehn(1);
    TQClass_GrainKoehnAnalysis* koehn = Sample->GetKoehnAnalysis();
    SetSieves(*koehn, {0.063, 0.02, 0.002, 0}, {0, 5, 10, 5});
    koehn->SetNetWeight(20);
    Sample->GetMessVals(Table.get(), false);
    // In the table of shares the 0.063 mm entry is missing because nothing was retained on it. The
    // curve still needs it as its upper end at 100 percent, and the cumulative table below lists
    // it too.
    EXPECT_EQ(Rows(), (Values{0.002, 0.02}));
    EXPECT_EQ(Points(), (Values{0.002, 0.02, 0.063}));
    EXPECT_EQ(Sample->GetGrainCalcs()->Values()->PointAt(2)->RY(), 100);
    while (Table->RecordCount() > 0) Table->DeleteRecord(0);
    Sample->GetMessVals(Table.get(), true);
    EXPECT_EQ(Rows(), (Values{0.002, 0.02, 0.063}));
}

TEST_F(MeasuredValuesTest, TheAddOnTakesDgFgAndTheSoilGroupFromTheSample) {
    Sample->SetAnalysisType(TTrialType::an_Filter);
    TQClass_GrainAddon* addon = Sample->GetGrainAddon();
    addon->SetDg(7);
    SetSieves(*Sieve, {2}, {10});
    // With a single sieve there is no fraction to take a middle from, so the 7 entered before must
    // survive the call.
    addon->CalcDg(); // fewer than two sieves: Dg stays
    EXPECT_EQ(addon->Dg(), 7);
    SetSieves(*Sieve, {4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0}, {0, 10, 20, 30, 20, 10, 8, 2});
    Sieve->SetProbeWeight(100);
    // Dg comes from the masses, so it is available before the percentages are recalculated. The
    // largest share, 30, lies between 0.5 and 1 mm and gives 0.75; the sizes follow the allowed
    // steps, so no question is answered with No.
    addon->CalcDg();
    EXPECT_EQ(addon->Dg(), 0.75);
    Sieve->RecalcFilterData();
    addon->CalcFg();
    // The curve passes 60 percent near 0.83 mm and 10 percent at 0.125 mm, a ratio of about 6.7.
    // The test makes sure that U is above 5 before it compares Fg, because the expected 10 belongs
    // to such a wide grading.
    const double u = Sample->GetGrainCalcs()->CalcU(6, 10, TQuarvoPolyCurveType::tqpdt_linear);
    EXPECT_GT(u, 5);
    EXPECT_EQ(addon->Fg(), 10);
    addon->CalcDIN18196();
    EXPECT_EQ(addon->DIN18196(), QStringLiteral("SW"));
}

TEST_F(MeasuredValuesTest, ReportAndLegendTextsAndTheClassXmlForm) {
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Sample->SetNumber(QStringLiteral("P-7"));
    Sample->SetRates(QStringLiteral("S,u"));
    // Half a minute before midnight, rounding up would move the date to the next day; the texts
    // must show 04.03.2026.
    Sample->SetCompleted(EncodeDate(2026, 3, 4) + EncodeTime(23, 59, 30, 0));
    Sample->GetGrainAddon()->SetDg(0.25);
    Alluvium->Readings()->Clear();
    AddReading(0.05, 25);
    AddReading(0.01, 10);
    // Sieves and readings together make U possible: 60 percent pass at 0.5 mm, but the sieves end
    // at 40 percent, and only the reading at 0.01 mm reaches 10.
    SetSieves(*Sieve, {2, 1, 0.5, 0.063, 0}, {10, 10, 20, 20, 40});
    Sieve->SetProbeWeight(100);
    Sieve->SetNetWeight(100);
    Sieve->RecalcFilterData();
    // The names are matched regardless of case, and %GRAIN_U without its dollar signs has to stay
    // as plain text. The last macro gives 0 because the pre-sieving has no net weight.
    const QString text = QStringLiteral(
        "$%grainaccdate$ %GRAIN_U $%GRAINExNr$ Dg $%GRAINDg$ U $%GRAIN_U$ $%GRAINAreometerName$ m $%GRAINDryMassF$ "
        "$%GRAINKeyName$ $%GRAINDryMassFPre$");
    const QString report = Sample->CalculateReportValues(text);
    EXPECT_EQ(report, QStringLiteral("04.03.2026 %GRAIN_U P-7 Dg 0.25 U ") + Sample->GetGrainCalcs()->m_U +
                          QStringLiteral(" H m 100 S,u 0"));
    // m_U is part of the expected text itself, so an empty one would let the comparison pass
    // without any U having been calculated.
    EXPECT_FALSE(Sample->GetGrainCalcs()->m_U.isEmpty());

    auto macros = CreateRoot<TQClass_LegendMacros>();
    macros->AddClassToCollection(TQClass_LegendMacro::Class());
    auto* entry = macros->LegendMacro(0);
    entry->LegendText = QStringLiteral("$%GRAINExNr$ ($%grainaccdate$) $%GRAINDg$ $%GRAIN_U$");
    Sample->CalculateLegendMacros(*macros);
    EXPECT_EQ(entry->LegendText, QStringLiteral("P-7 (04.03.2026) 0.25 $%GRAIN_U$")); // parameter macros: the calcs

    // stored as class XML (the text of GRZRESULT) and read back
    const QString xml = Sample->SaveToClassXMLString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<GrainMain"))) << xml.left(300).toStdString();
    auto back = CreateRoot<TQClass_GrainMain>();
    back->LoadFromClassXMLString(xml);
    // The report draws on the sieves, the readings, the names and the add-on, so an equal text
    // shows that all of these survived the XML form.
    EXPECT_EQ(back->CalculateReportValues(text), report);
}

TEST_F(GrainAnalysisTest, AGrainChartAlwaysHasItsLogarithmicDiameterAxis) {
    auto chart = CreateRoot<TQClass_QDChartGrain>();
    TQClass_ValueAxisParams* x = chart->GetXAxis()->AxisParams();
    // The settings are spoiled on purpose before saving. The reloaded chart must show the fixed
    // axes and not what was stored: 0.001 to 100 on a logarithmic scale for x, and an upper end of
    // 100 for y.
    x->SetLogScale(false);
    x->SetUserVon(1);
    chart->GetYAxis()->AxisParams()->SetUserBis(50);
    auto loaded = Reloaded(*chart);
    const TQClass_ValueAxisParams* lx = loaded->GetXAxis()->AxisParams();
    EXPECT_TRUE(lx->LogScale());
    EXPECT_TRUE(lx->UserRange());
    EXPECT_EQ(lx->UserVon(), 0.001);
    EXPECT_EQ(lx->UserBis(), 100);
    EXPECT_EQ(lx->AnzahlHaupt(), 5);
    EXPECT_EQ(lx->AnzahlTeil(), 9);
    EXPECT_EQ(lx->Decimals(), 4);
    EXPECT_TRUE(lx->CutDec());
    const TQClass_ValueAxisParams* ly = loaded->GetYAxis()->AxisParams();
    EXPECT_EQ(ly->UserBis(), 100);
    EXPECT_EQ(ly->AnzahlHaupt(), 10);
    EXPECT_EQ(ly->AnzahlTeil(), 0);
    EXPECT_EQ(loaded->GetSignOutLine()->OutLine()->Color(), 0xFFFFCFu);
    EXPECT_TRUE(loaded->DrawSum());
    EXPECT_FALSE(loaded->AxisDefined());
}

TEST_F(HydrometerTest, AnIndependentReferenceGivesTheSameCorrectionsAndDiameters) {
    Areometer->SetScale(0.5);
    Areometer->SetFullKorr(1.25);
    Alluvium->Dispersion()->SetToughness(QStringLiteral("0.00001792/(1+0.0337*$T$+0.000221*$T$*$T$)"));
    Alluvium->Dispersion()->SetDensity(QStringLiteral("0.9982+0.00001*$T$"));
    // The fixed seed makes runs repeatable with one standard library, but neither the
    // distribution's algorithm nor the evaluation order of the three draws below is fixed by the
    // language. The readings are therefore stored once and both sides use the stored values.
    std::mt19937 random(189);
    const auto draw = [&random](double ALow, double AHigh) {
        return std::round(std::uniform_real_distribution<double>(ALow, AHigh)(random) * 100) / 100;
    };
    QTemporaryDir folder;
    QFile input(folder.filePath(QStringLiteral("readings.txt")));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    // Seventeen significant digits bring a double back unchanged, so the script calculates with
    // exactly the same inputs.
    const auto g = [](double V) { return QByteArray::number(V, 'g', 17); };
    // The script reads these values by position. The viscosity and density formulas set above are
    // not among them, so a change to those formulas needs the same change in the script.
    input.write(g(14) + ' ' + g(60) + ' ' + g(30) + ' ' + g(2) + ' ' + g(0.5) + ' ' + g(1.25) + ' ' + g(0.995) +
                ' ' + g(1.03) + ' ' + g(2.65) + '\n');
    std::vector<std::tuple<double, double, double>> readings;
    for (int i = 0; i < 12; ++i) {
        // up to beyond the top of the scale, where there is no diameter
        readings.emplace_back(draw(-5, 40), draw(5, 30), draw(30, 86400) / 86400);
        input.write(g(std::get<0>(readings.back())) + ' ' + g(std::get<1>(readings.back())) + ' ' +
                    g(std::get<2>(readings.back())) + '\n');
    }
    // Closing writes out the buffered lines before the other process opens the file.
    input.close();
    const TToolRun run =
        RunPdfTool(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUARVO_SOURCE_DIR "/tests/charts/reference/grain_hydrometer.py"), input.fileName()});
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    const QStringList lines = run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // This has to stop the test, because the loop indexes lines up to 11.
    ASSERT_EQ(lines.size(), 12) << run.Output.toStdString();
    int withoutDiameter = 0;
    for (int i = 0; i < 12; ++i) {
        const auto& [r, t, timeD] = readings[size_t(i)];
        Reading->SetR(r);
        Reading->SetT(t);
        Reading->SetTimeD(timeD);
        const QStringList expected = lines[i].split(QLatin1Char(' '));
        EXPECT_EQ(TQClass_GrainAlluviumAnalysis::Ct(t), expected[0].toDouble()) << i;
        const double d = Alluvium->CalcDiameter(*Reading);
        EXPECT_FALSE(std::isnan(d));
        // The tolerance is relative to the expected diameter. Where the script reports 0 it
        // shrinks to 0, so CalcDiameter must then return exactly 0.
        EXPECT_NEAR(d, expected[1].toDouble(), 1e-12 * expected[1].toDouble()) << i << " R " << r;
        if (d == 0) ++withoutDiameter;
    }
    EXPECT_GT(withoutDiameter, 0); // the seed reaches beyond the scale
    EXPECT_LT(withoutDiameter, 12);
}

} // namespace
} // namespace quarvo::test
