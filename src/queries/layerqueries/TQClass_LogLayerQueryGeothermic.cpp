/*
 * Keeps the geothermal display options, builds the depth intervals from them and tests whether a
 * depth range can still fill a gap. PrepareIntervalls must run first, since IsHelpFullObject looks
 * only at the intervals it built. Each interval tracks one covered part, so what is open lies
 * above or below it.
 */
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LogLayerQueryGeothermic)

bool TGeothermicIntervall::Complete() const {
    return !(CompareFloatNaN(MinDepth, HG, 0) > 0 || CompareFloatNaN(MaxDepth, LG, 0) < 0);
}

void TQClass_LogLayerQueryGeothermic::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 to 5 are the ones the accessors read and write, so both must change together.
    InitProperty<TQ_PropertyByte>(1);
    if (InitProperty<TQ_PropertyString>(2)) SetIntervalls(QStringLiteral("40,50,60,70,80,90,100,130"));
    if (InitProperty<TQ_PropertyReal>(3)) SetEndDepth(130);
    InitProperty<TQ_PropertyByte>(4);
    InitProperty<TQ_PropertyByte>(5);
}

void TQClass_LogLayerQueryGeothermic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6738);
}

QString TQClass_LogLayerQueryGeothermic::GetUserClassName() const {
    return GetText(3167);
}

bool TQClass_LogLayerQueryGeothermic::PrepareIntervalls() {
    // This also discards sums and coverage of an earlier evaluation, and pointers to the old
    // intervals become invalid.
    FCalcIntervalls.clear();
    switch (GeothermicDisplay()) {
    case TLayerQueryGeothermicDisplay::lqgtd_Intervalls: {
        double previous = 0;
        for (const QString& part : Intervalls().split(QLatin1Char(','))) {
            const double bottom = TextToFloatOrNaN(part);
            // Skipped parts leave the previous bottom alone, so the intervals join without gaps:
            // "40,x,30,60" gives 0 to 40 and 40 to 60.
            if (std::isnan(bottom) || CompareFloatNaN(bottom, previous, 0) <= 0) continue;
            FCalcIntervalls.push_back(std::make_unique<TGeothermicIntervall>(previous, bottom));
            previous = bottom;
        }
        break;
    }
    case TLayerQueryGeothermicDisplay::lqgtd_SingleLog:
        if (CompareFloatNaN(EndDepth(), 0, 0) > 0)
            FCalcIntervalls.push_back(std::make_unique<TGeothermicIntervall>(0, EndDepth()));
        break;
    default:
        break;
    }
    return !FCalcIntervalls.empty();
}

bool TQClass_LogLayerQueryGeothermic::IsHelpFullObject(double ATop, double ABottom) const {
    double low = 0;
    double high = 0;
    for (const auto& interval : FCalcIntervalls) {
        // For an interval 40 to 60 covered from 45 to 55, the range 50 to 58 helps at the bottom,
        // while 46 to 54 does not. In a fresh interval both open parts are the whole interval.
        if (CompareFloatNaN(interval->MinDepth, interval->HG, 0) > 0 &&
            LayerRangeOverlap(ATop, ABottom, interval->HG, interval->MinDepth, low, high))
            return true;
        if (CompareFloatNaN(interval->MaxDepth, interval->LG, 0) < 0 &&
            LayerRangeOverlap(ATop, ABottom, interval->MaxDepth, interval->LG, low, high))
            return true;
    }
    return false;
}

bool TQClass_LogLayerQueryGeothermic::LayerRangeOverlap(double A, double B, double C, double D, double& ALow,
                                                        double& AHigh) {
    auto cmp = [](double X, double Y) { return CompareFloatNaN(X, Y, 0); };
    // Without this check, a range enclosing the single depth C would pass the third case below.
    if (cmp(C, D) == 0) return false;
    // The cases are: A lies in [C, D), B lies in (C, D], or [A, B] encloses [C, D]. So 10 to 20
    // and 15 to 30 share 15 to 20, while 10 to 20 and 20 to 30 only touch. Without overlap ALow
    // and AHigh stay unchanged.
    const bool overlap = (cmp(C, A) <= 0 && cmp(A, D) < 0) || (cmp(C, B) < 0 && cmp(B, D) <= 0) ||
                         (cmp(A, C) <= 0 && cmp(B, D) >= 0);
    if (!overlap) return false;
    ALow = cmp(A, C) >= 0 ? A : C;
    AHigh = cmp(B, D) <= 0 ? B : D;
    return true;
}

} // namespace quarvo
