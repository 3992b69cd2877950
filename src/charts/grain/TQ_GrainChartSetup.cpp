/*
 * Sets up the stored properties and defaults of the grain-size chart settings and gives typed
 * access to the objects nested in them. InitProperties registers the properties; the getters then
 * fetch the naming rule, the area curve set and the curve by the same numbers, 1, 3 and 6.
 * CurveType and CurveSplineQuality read through the nested curve, so a caller gets usable
 * interpolation values even without one.
 */
#include "charts/grain/TQ_GrainChartSetup.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "core/TQ_Property.h"
#include "primitives/TQClass_PolyPoints.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainChartSetup)

void TQClass_GrainChartSetup::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GrainConfIdent::Class(), 1);
    // The default is written only when InitProperty returns true, here and for properties 5 and 7;
    // otherwise the value stays as it is.
    if (InitProperty<TQ_PropertyByte>(2)) SetShowCurveAreas(0);
    InitQuarvoClass(TQClass_GrainConfCurveAreas::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(5)) SetQuality(6);
    InitQuarvoClass(TQClass_PolyCurve::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(7)) SetStorageTypeBeyer(1);
}

void TQClass_GrainChartSetup::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11428);
}

QString TQClass_GrainChartSetup::GetUserClassName() const {
    return GetText(1545);
}

void TQClass_GrainChartSetup::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

TQClass_GrainConfIdent* TQClass_GrainChartSetup::GetIdent() const {
    return GetObjectAs<TQClass_GrainConfIdent>(1);
}

TQClass_GrainConfCurveAreas* TQClass_GrainChartSetup::GetCurveAreas() const {
    return GetObjectAs<TQClass_GrainConfCurveAreas>(3);
}

TQClass_PolyCurve* TQClass_GrainChartSetup::GetPolyCurve() const {
    return GetObjectAs<TQClass_PolyCurve>(6);
}

TQuarvoPolyCurveType TQClass_GrainChartSetup::CurveType() const {
    const TQClass_PolyCurve* curve = GetPolyCurve();
    return curve ? curve->PolyCurveType() : TQuarvoPolyCurveType::tqpdt_linear;
}

int TQClass_GrainChartSetup::CurveSplineQuality() const {
    const TQClass_PolyCurve* curve = GetPolyCurve();
    return curve ? curve->SplineQuality() : 10;
}

} // namespace quarvo
