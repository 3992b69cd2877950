/*
 * Turns the masses entered for a list of sieves into cumulative masses and percentages, and
 * derives a decisive grain diameter from them. The two analyses reach their sieves through
 * Filters() and share Accumulate for the arithmetic; they differ in the reference mass and in what
 * they do with the total. Inside a sample, a pre-sieve supplies a factor to the main sieve
 * analysis and starts its recalculation. Results are stored in the same sieve objects as the
 * entered masses, so ClassIsValid sees the state of the last recalculation, whereas CalcDg runs
 * one itself.
 */
#include "charts/grain/TQ_GrainFilterAnalysis.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainFilter)
QUARVO_CLASS_IMPL(TQClass_GrainFilters)
QUARVO_CLASS_IMPL(TQClass_GrainFilterSet)
QUARVO_CLASS_IMPL(TQClass_GrainFilterAnalysis)
QUARVO_CLASS_IMPL(TQClass_GrainKoehnAnalysis)

using namespace grainconf;

namespace {

// The cumulative loop of the fraction analyses over the sieves in list order. With AReference > 0 the percentages
// are computed (PassPercentAll = PassPercent * APassFactor); without it RemainderPercent and PassPercent are 0 and
// the other percentages stay. AOnEmpty is called for a sieve on which, with all coarser ones, nothing was retained.
// Returns the cumulative mass of the last sieve.
template <class OnEmpty>
double Accumulate(const TQClass_GrainFilters& AFilters, double AReference, double APassFactor, OnEmpty AOnEmpty) {
    // With a reference of 200 and masses 50, 100 and 50, the sums are 50, 150 and 200, the
    // cumulative percentages 25, 75 and 100, the passing 75, 25 and 0, and the single shares 25,
    // 50 and 25. A factor of 0.5 makes PassPercentAll 37.5, 12.5 and 0.
    double running = 0;
    for (int i = 0; i < AFilters.Count(); ++i) {
        TQClass_GrainFilter* filter = AFilters.Filter(i);
        // A missing sieve leaves the running mass as it is, so the sums after it still include
        // everything coarser.
        if (!filter) continue;
        const double sum = running + filter->Remainder();
        filter->SetRemainderSum(sum);
        if (AReference > 0) {
            filter->SetRemainderPercent(sum / AReference * 100);
            filter->SetPassPercent(100 - filter->RemainderPercent());
            filter->SetPassPercentAll(filter->PassPercent() * APassFactor);
            // The share is the drop in PassPercent since the coarser sieve, which must therefore
            // hold its new value already; this is why the loop starts at the coarsest. The first
            // sieve, and one that follows a missing entry, is measured against 100.
            const TQClass_GrainFilter* previous = i > 0 ? AFilters.Filter(i - 1) : nullptr;
            filter->SetSingleRemainderPercent(previous ? previous->PassPercent() - filter->PassPercent()
                                                       : 100 - filter->PassPercent());
        } else {
            filter->SetRemainderPercent(0);
            filter->SetPassPercent(0);
        }
        // The sum is tested, not the sieve's own mass: with masses 0, 0, 30, 0 the callback runs
        // for the first two sieves and not for the last.
        if (sum == 0) AOnEmpty(*filter);
        running = sum;
    }
    return running;
}

// Neighbouring sieves of a doubling series, or one of the steps that the standard series allows.
bool SieveStepFits(double ACoarser, double AFiner) {
    // These steps are not exact halves: 31.5 to 16 would need 32, and 0.125 to 0.063 would need
    // 0.126. One matching end is enough, so the other mesh size is not checked here.
    if (GrainSameValue(AFiner, 16) || GrainSameValue(ACoarser, 31.5)) return true;
    if (GrainSameValue(AFiner, 0.063) || GrainSameValue(ACoarser, 0.125)) return true;
    return GrainSameValue(AFiner * 2, ACoarser);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Sieves

void TQClass_GrainFilter::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 8; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
}

QVariant TQClass_GrainFilter::GetSortValue() const {
    return QVariant(Diameter());
}

void TQClass_GrainFilters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrainFilter::Class());
}

QString TQClass_GrainFilters::GetUserClassName() const {
    return GetText(5794);
}

void TQClass_GrainFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionInfo(CollectionOptions, TQClass_GrainFilter::Class(), 1, 5778, 0);
}

TQClass_GrainFilter* TQClass_GrainFilters::Filter(int Index) const {
    return ItemOf<TQClass_GrainFilter>(this, Index);
}

void TQClass_GrainFilterSet::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFilterSetName(QString());
    InitQuarvoClass(TQClass_GrainFilters::Class(), 2);
}

TQClass_GrainFilters* TQClass_GrainFilterSet::GetFilters() const {
    return GetObjectAs<TQClass_GrainFilters>(2);
}

// ---------------------------------------------------------------------------------------------------------------
// Sieve and pre-sieve analysis

void TQClass_GrainFilterAnalysis::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetNetWeight(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetPortionWeight(0);
    InitQuarvoClass(TQClass_GrainFilterSet::Class(), 3);
    for (int n = 4; n <= 8; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
    // Starting value until a recalculation finds that nothing was retained on the coarsest sieve.
    if (InitProperty<TQ_PropertyReal>(9)) SetLargestGrain(10000);
}

void TQClass_GrainFilterAnalysis::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11420);
}

QString TQClass_GrainFilterAnalysis::GetUserClassName() const {
    // The same class serves two slots of a sample, so the slot number decides the name. An
    // analysis outside a sample gets the pre-sieve text.
    return GetText(Sample() && Ident() == 9 ? 5794 : 5695);
}

void TQClass_GrainFilterAnalysis::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

TQClass_GrainFilterSet* TQClass_GrainFilterAnalysis::GetFilterSet() const {
    return GetObjectAs<TQClass_GrainFilterSet>(3);
}

TQClass_GrainFilters* TQClass_GrainFilterAnalysis::Filters() const {
    const TQClass_GrainFilterSet* set = GetFilterSet();
    return set ? set->GetFilters() : nullptr;
}

TQClass_GrainMain* TQClass_GrainFilterAnalysis::Sample() const {
    return dynamic_cast<TQClass_GrainMain*>(ParentQuarvo);
}

// Early returns leave the earlier results in place. The pre-sieve's weights are read as stored;
// this method does not recalculate the pre-sieve on behalf of the main analysis.
void TQClass_GrainFilterAnalysis::RecalcFilterData() {
    TQClass_GrainFilters* filters = Filters();
    if (!filters || filters->Count() < 2) return;
    TQClass_GrainMain* sample = Sample();
    if (sample && !sample->GetFilterAnalysis()) return;
    const bool isPreSieve = sample && sample->GetPreFilterAnalysis() == this;
    double factor = 1;
    // If the pre-sieve passed 300 of 1000, the factor is 0.3, and 50 percent passing here is 15
    // percent of the whole sample. The pre-sieve itself keeps factor 1, as does a main analysis
    // whose pre-sieve has no reference mass.
    if (sample && sample->PreSieve() && !isPreSieve)
        if (const TQClass_GrainFilterAnalysis* pre = sample->GetPreFilterAnalysis(); pre && pre->ProbeWeight() != 0)
            factor = pre->PortionWeight() / pre->ProbeWeight();
    SetRemainder(0);
    // The callback overwrites LargestGrain on the way down, so the finest sieve with nothing on or
    // above it wins: empty sieves of 16 and 8 mm above a loaded 4 mm sieve give 8.
    const double total = Accumulate(*filters, ProbeWeight(), factor,
                                    [this](const TQClass_GrainFilter& F) { SetLargestGrain(F.Diameter()); });
    SetRemainder(total);
    // With equal masses, what lies in the pan is the portion finer than the last sieve. Otherwise
    // the stored PortionWeight is kept.
    if (NetWeight() == ProbeWeight())
        if (const TQClass_GrainFilter* pan = filters->Filter(filters->Count() - 1)) SetPortionWeight(pan->Remainder());
    // This must come after PortionWeight is set, because the main analysis reads it for its
    // factor. The recursion ends there, since the main analysis is not the pre-sieve.
    if (isPreSieve)
        if (TQClass_GrainFilterAnalysis* main = sample->GetFilterAnalysis(); main && main != this)
            main->RecalcFilterData();
}

double TQClass_GrainFilterAnalysis::CalcDg() {
    RecalcFilterData();
    const TQClass_GrainFilters* filters = Filters();
    if (!filters || filters->Count() < 2) return 0;
    for (int i = 1; i < filters->Count(); ++i) {
        const TQClass_GrainFilter* coarser = filters->Filter(i - 1);
        const TQClass_GrainFilter* finer = filters->Filter(i);
        // A gap in the list cannot be judged and counts as fitting.
        if (!coarser || !finer || SieveStepFits(coarser->Diameter(), finer->Diameter())) continue;
        // the pan is no sieve of the series
        if (i == filters->Count() - 1 && finer->Diameter() == 0) continue;
        if (MsgDlgButtonsRes(5682, 2787, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                             TMsgDlgType::mtConfirmation) != mrYes)
            return 0;
        // One Yes covers the whole list, so further irregular steps are not asked about.
        break;
    }
    double dg = 0;
    double best = 0;
    // For sieves 8, 4, 2 and 0 with shares 10, 40, 40 and 10, the 4 mm sieve first gives 6, then
    // the equal share at 2 mm replaces it with 3. Skipping only smaller shares is what lets the
    // finer fraction win a tie. If the pan had the largest share, the result would be 1, half the
    // finest mesh size.
    for (int i = 1; i < filters->Count(); ++i) {
        const TQClass_GrainFilter* filter = filters->Filter(i);
        const TQClass_GrainFilter* coarser = filters->Filter(i - 1);
        if (!filter || !coarser || filter->SingleRemainderPercent() < best) continue;
        best = filter->SingleRemainderPercent();
        dg = (filter->Diameter() + coarser->Diameter()) / 2;
    }
    return dg;
}

bool TQClass_GrainFilterAnalysis::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const TQClass_GrainMain* sample = Sample();
    if (!sample || sample->GetAnalysisType() != TTrialType::an_Filter || !sample->PreSieve()) return true;
    const TQClass_GrainFilters* filters = Filters();
    if (!filters || filters->Count() == 0) return Invalid(ValidInfo, 5367);
    // Sums can only fall through a negative mass: 20 followed by -5 gives 15 and is rejected.
    // Starting from 0 catches a negative mass on the first sieve too.
    double previous = 0;
    for (int i = 0; i < filters->Count(); ++i) {
        const TQClass_GrainFilter* filter = filters->Filter(i);
        if (!filter) continue;
        if (filter->RemainderSum() < previous) return Invalid(ValidInfo, 5354);
        previous = filter->RemainderSum();
    }
    const TQClass_GrainFilter* last = filters->Filter(filters->Count() - 1);
    if (last && last->RemainderSum() > NetWeight()) return Invalid(ValidInfo, 5353);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Koehn analysis

void TQClass_GrainKoehnAnalysis::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetNetWeight(0);
    if (InitProperty<TQ_PropertyReal>(2)) SetDispWeight(0);
    InitQuarvoClass(TQClass_GrainFilterSet::Class(), 3);
    if (InitProperty<TQ_PropertyReal>(4)) SetKoehnPercent(1);
}

void TQClass_GrainKoehnAnalysis::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (KoehnPercent() == 0) SetKoehnPercent(1);
}

QString TQClass_GrainKoehnAnalysis::GetUserClassName() const {
    return GetText(5369);
}

void TQClass_GrainKoehnAnalysis::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

TQClass_GrainFilterSet* TQClass_GrainKoehnAnalysis::GetFilterSet() const {
    return GetObjectAs<TQClass_GrainFilterSet>(3);
}

TQClass_GrainFilters* TQClass_GrainKoehnAnalysis::Filters() const {
    const TQClass_GrainFilterSet* set = GetFilterSet();
    return set ? set->GetFilters() : nullptr;
}

void TQClass_GrainKoehnAnalysis::Recalc() {
    const TQClass_GrainFilters* filters = Filters();
    if (!filters || filters->Count() < 2) return;
    // The total and the empty-sieve callback are not used here. A NetWeight of 0 sets the
    // cumulative and passing percentages to 0.
    Accumulate(*filters, NetWeight(), 1, [](const TQClass_GrainFilter&) {});
}

} // namespace quarvo
