/*
 * Holds the add-on values of a sample and computes three of them from the sample's other parts.
 * Each computation finds the sample through the parent, stops quietly when a part it needs is
 * absent, and otherwise stores its result through the setter.
 */
#include "charts/grain/TQ_GrainAddon.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainAddon)

void TQClass_GrainAddon::InitProperties() {
    inherited::InitProperties();
    for (int n : {1, 2, 6, 9})
        if (InitProperty<TQ_PropertyString>(n)) SetPVString(n, QString());
    for (int n : {3, 4, 5, 7, 8})
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
}

void TQClass_GrainAddon::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11433);
}

QString TQClass_GrainAddon::GetUserClassName() const {
    return GetText(5674);
}

void TQClass_GrainAddon::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

// The cast gives nullptr both without a parent and under a parent of another class, so every
// caller tests the result before use.
TQClass_GrainMain* TQClass_GrainAddon::Sample() const {
    return dynamic_cast<TQClass_GrainMain*>(ParentQuarvo);
}

void TQClass_GrainAddon::CalcDg() {
    TQClass_GrainMain* sample = Sample();
    TQClass_GrainFilterAnalysis* sieve = sample ? sample->GetFilterAnalysis() : nullptr;
    if (!sieve) return;
    if (const double dg = sieve->CalcDg(); dg > 0) SetDg(dg);
}

void TQClass_GrainAddon::CalcFg() {
    TQClass_GrainMain* sample = Sample();
    if (!sample || !sample->GetGrainCalcs() || !sample->GetGrainChartSetup()) return;
    sample->GetMessVals(nullptr, true);
    const TQClass_GrainChartSetup& setup = *sample->GetGrainChartSetup();
    // Unlike in CalcDg the result is stored without a test, so an answer of 0 or less replaces the
    // earlier Fg.
    SetFg(sample->GetGrainCalcs()->CalcFg(setup.Quality(), setup.CurveSplineQuality(), setup.CurveType()));
}

void TQClass_GrainAddon::CalcDIN18196() {
    TQClass_GrainMain* sample = Sample();
    if (!sample || !sample->GetGrainCalcs() || !sample->GetGrainChartSetup()) return;
    sample->GetMessVals(nullptr, true);
    const TQClass_GrainChartSetup& setup = *sample->GetGrainChartSetup();
    // Flow and Roll go in as they are stored at this moment, so both have to be set before the
    // call.
    SetDIN18196(sample->GetGrainCalcs()->CalcDIN18196(setup.Quality(), setup.CurveSplineQuality(), setup.CurveType(),
                                                      Flow(), Roll()));
}

} // namespace quarvo
