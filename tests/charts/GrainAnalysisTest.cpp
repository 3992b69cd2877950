// The grain-size analysis of a sample: the sieve, pre-sieve and Koehn analyses and the sample's own values.
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/DateTime.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QDialog>

#include <vector>

namespace quarvo::test {
namespace {

using Values = std::vector<double>;

// Fills the analysis' sieves with the mesh sizes (the pan last) and the masses retained.
template <class Analysis> void SetSieves(Analysis& AAnalysis, const Values& ADiameters, const Values& ARemainders) {
    TQClass_GrainFilters* filters = AAnalysis.Filters();
    filters->Clear();
    for (size_t i = 0; i < ADiameters.size(); ++i) {
        auto* filter = filters->template AddClassToCollection<TQClass_GrainFilter>();
        filter->SetDiameter(ADiameters[i]);
        filter->SetRemainder(ARemainders[i]);
    }
}

template <class Getter> Values Column(const TQClass_GrainFilters& AFilters, Getter AGet) {
    Values result;
    for (int i = 0; i < AFilters.Count(); ++i) result.push_back((AFilters.Filter(i)->*AGet)());
    return result;
}

class GrainAnalysisTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Sample = CreateRoot<TQClass_GrainMain>();
        Sample->SetAnalysisType(TTrialType::an_Filter);
        Sieve = Sample->GetFilterAnalysis();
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
    SetSieves(*Sieve, {4, 1, 0.5, 0}, {0, 10, 30, 60});
    Sieve->SetProbeWeight(100);
    EXPECT_EQ(Sieve->CalcDg(), 0); // No, the default
    EXPECT_EQ(Questions, 1);
    Answer = mrYes;
    EXPECT_EQ(Sieve->CalcDg(), 0.25);
    EXPECT_EQ(Questions, 2);
    // the allowed steps to 16 and from 31.5 mm, to 0.063 and from 0.125 mm
    SetSieves(*Sieve, {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5});
    Sieve->CalcDg();
    EXPECT_EQ(Questions, 2);
    // a tie goes to the finer fraction; the coarsest fraction is never chosen
    SetSieves(*Sieve, {2, 1, 0.5, 0}, {50, 25, 25, 0});
    EXPECT_EQ(Sieve->CalcDg(), 0.75);
}

TEST_F(GrainAnalysisTest, WithoutProbeWeightOnlyTheMassesAccumulate) {
    SetSieves(*Sieve, {2, 1, 0}, {5, 10, 20});
    const TQClass_GrainFilters& filters = *Sieve->Filters();
    filters.Filter(1)->SetSingleRemainderPercent(7);
    Sieve->RecalcFilterData();
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::RemainderSum), (Values{5, 15, 35}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::PassPercent), (Values{0, 0, 0}));
    EXPECT_EQ(Column(filters, &TQClass_GrainFilter::RemainderPercent), (Values{0, 0, 0}));
    EXPECT_EQ(filters.Filter(1)->SingleRemainderPercent(), 7);
    EXPECT_EQ(Sieve->LargestGrain(), 10000); // retained already on the coarsest sieve
}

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
    EXPECT_EQ(Sample->GetFilterAnalysis()->GetUserClassName(), GetText(5794));
    EXPECT_EQ(pre->GetUserClassName(), GetText(5695));
}

TEST_F(GrainAnalysisTest, SieveChecksApplyOnlyToPreSievedSieveAnalyses) {
    const auto check = [this](TQClass_GrainFilterAnalysis& A) {
        TTQ_ValidInfo info;
        return A.ClassIsValid(&A, info) ? 0 : info.ErrorNumber;
    };
    Sieve->Filters()->Clear();
    EXPECT_EQ(check(*Sieve), 0);
    Sample->SetPreSieve(true);
    EXPECT_EQ(check(*Sieve), 5367);
    SetSieves(*Sieve, {2, 1, 0}, {0, 10, 20});
    Sieve->SetNetWeight(30);
    Sieve->Filters()->Filter(0)->SetRemainderSum(0);
    Sieve->Filters()->Filter(1)->SetRemainderSum(10);
    Sieve->Filters()->Filter(2)->SetRemainderSum(30);
    EXPECT_EQ(check(*Sieve), 0);
    Sieve->SetNetWeight(29);
    EXPECT_EQ(check(*Sieve), 5353);
    Sieve->Filters()->Filter(1)->SetRemainderSum(-1);
    EXPECT_EQ(check(*Sieve), 5354);
    EXPECT_EQ(check(*Sample->GetPreFilterAnalysis()), 5367);
    Sample->SetAnalysisType(TTrialType::an_Combined);
    EXPECT_EQ(check(*Sieve), 0);
}

TEST_F(GrainAnalysisTest, KoehnAnalysisUsesItsDryMassAndReadsAStoredZeroPercentAsOne) {
    TQClass_GrainKoehnAnalysis* koehn = Sample->GetKoehnAnalysis();
    EXPECT_EQ(koehn->KoehnPercent(), 1);
    SetSieves(*koehn, {0.063, 0.02, 0.002, 0}, {0, 5, 10, 5});
    koehn->SetNetWeight(20);
    koehn->Recalc();
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::PassPercent), (Values{100, 75, 25, 0}));
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::PassPercentAll), (Values{100, 75, 25, 0}));
    EXPECT_EQ(Column(*koehn->Filters(), &TQClass_GrainFilter::SingleRemainderPercent), (Values{0, 25, 50, 25}));

    koehn->SetKoehnPercent(0);
    EXPECT_EQ(Reloaded(*Sample)->GetKoehnAnalysis()->KoehnPercent(), 1);
}

TEST_F(GrainAnalysisTest, CompletionIsKeptInWholeMinutes) {
    const TDateTime day = EncodeDate(2026, 12, 30);
    Sample->SetCompleted(day + EncodeTime(10, 15, 59, 0));
    quint16 h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Sample->GetCompleted(), h, m, s, ms);
    EXPECT_EQ(h * 10000 + m * 100 + s, 101500);
    EXPECT_EQ(ms, 0);
    EXPECT_EQ(DateOf(Sample->GetCompleted()), day);
}

} // namespace
} // namespace quarvo::test
