/*
 * Keeps the map settings of a site plan and converts between coordinate limits and a map scale.
 * Limits become one raw scale per axis, and the larger is raised to a step of the allowed series.
 * In the other direction, a chosen scale resizes the final limits about their centre and a chosen
 * start moves them without resizing. Both setters work on the same limits and flags, which
 * InitRuntime clears, so it has to run before them.
 */
#include "sections/siteplan/TQClass_SitePlanParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "graphics/TWO_System.h"

#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SiteplanCalculationOptions)
QUARVO_CLASS_IMPL(TQClass_SitePlanParams)
QUARVO_CLASS_IMPL(TQClass_QVC_SiteplanScale)

void TQClass_SiteplanCalculationOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7464);
}

QString TQClass_SiteplanCalculationOptions::GetUserClassName() const {
    return GetText(1469);
}

// Resets the caller's info to its default state whatever class is asked for, so no earlier content
// survives.
void TQClass_SiteplanCalculationOptions::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_SitePlanParams::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty returns true; otherwise the value already held
    // is kept. The same pattern guards each default below.
    if (InitProperty<TQ_PropertyReal>(1)) SetPVReal(1, 25000);
    InitProperty<TQ_PropertyReal>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
    if (InitProperty<TQ_PropertyReal>(4)) SetPVReal(4, 1000);
    InitProperty<TQ_PropertyByte>(5);
    InitProperty<TQ_PropertyByte>(6);
    InitProperty<TQ_PropertyByte>(7);
    if (InitProperty<TQ_PropertyWord16>(8)) SetPVWord16(8, 15);
    if (InitProperty<TQ_PropertyByte>(9)) SetPVBoolean(9, true);
    InitProperty<TQ_PropertyInt32>(10);
    InitProperty<TQ_PropertyInt32>(11);
    if (InitProperty<TQ_PropertyByte>(12)) SetPVBoolean(12, true);
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, true);
    if (InitProperty<TQ_PropertyByte>(14)) SetPVBoolean(14, true);
    for (quint8 i = 15; i <= 18; ++i) InitProperty<TQ_PropertyReal>(i);
    if (InitProperty<TQ_PropertyReal>(19)) SetPVReal(19, 1);
    InitProperty<TQ_PropertyByte>(20);
    if (InitProperty<TQ_PropertyInt32>(21)) SetPVInt32(21, 1000);
    if (InitProperty<TQ_PropertyInt32>(22)) SetPVInt32(22, 1000);
    InitProperty<TQ_PropertyByte>(23);
    if (InitProperty<TQ_PropertyString>(24)) SetPVString(24, QStringLiteral("1,2,5"));
    if (InitProperty<TQ_PropertyString>(25)) SetPVString(25, QStringLiteral("XCOORD"));
    if (InitProperty<TQ_PropertyString>(26)) SetPVString(26, QStringLiteral("YCOORD"));
}

void TQClass_SitePlanParams::InitRuntime() {
    inherited::InitRuntime();
    FinalMinR = FinalMaxR = FinalMinH = FinalMaxH = 0;
    FitFinalMinR = FitFinalMaxR = FitFinalMinH = FitFinalMaxH = 0;
    FitStepWide = 0;
    FinalValuesFited = QVScaleSetting = QVStartSetting = false;
    // Created only if absent, so a repeated InitRuntime clears the limits and flags but keeps the
    // existing options object.
    if (!FCalculationOptions) FCalculationOptions = CreateRuntimeClass<TQClass_SiteplanCalculationOptions>();
}

void TQClass_SitePlanParams::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7436);
}

QString TQClass_SitePlanParams::GetUserClassName() const {
    return GetText(1120) + QStringLiteral(" / ") + GetText(1256);
}

void TQClass_SitePlanParams::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SitePlanParams::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection() || !FCalculationOptions) return;
    // The tree gets a plain pointer; FCalculationOptions remains the owner.
    TreeViewUI_AddChildClass(FCalculationOptions.get());
}

// Tries the series decade by decade and returns the first candidate that reaches the raw scale.
// With "1,2,5" a raw 12300 passes 10000 and yields 20000. List order counts: "1,2,5" finds the
// nearest step above because it ascends within one decade.
double TQClass_SitePlanParams::SnapToScaleSeries(double ARawScale, const QString& ASeries) {
    // Written as a negated comparison so that NaN is returned unchanged too, like infinity and
    // values from 1e20 up.
    if (ASeries.isEmpty() || !(ARawScale < 1e20)) return ARawScale;
    auto ids = CreateRoot<TQClass_IDList>();
    ids->SetSeparatedIDs(ASeries, QLatin1Char(','), true, true);
    if (ids->Count() == 0) return ARawScale;
    for (double factor = 1; factor <= 1e20; factor *= 10)
        for (int i = 0; i < ids->Count(); ++i) {
            const double candidate = factor * double(qint32(ids->GetID(i)));
            if (candidate >= ARawScale) return candidate;
        }
    // Reached when no candidate was large enough, for example with a series of zeros.
    return ARawScale;
}

double TQClass_SitePlanParams::CalculateMinScale(double MinX, double MaxX, double MinY, double MaxY) const {
    // limits that are no numbers (a damaged stored plan) give no scale of their own: the current one stays
    if (!std::isfinite(MaxX - MinX) || !std::isfinite(MaxY - MinY)) return MapScale();
    const double sx = CalcRoundedScale((MaxX - MinX) * CoordFactor(), MapSizeX());
    const double sy = CalcRoundedScale((MaxY - MinY) * CoordFactor(), MapSizeY());
    // The larger scale number wins, so the axis that needs more room still fits. Rounding comes
    // before snapping: 20000.2 becomes 20000 and stays there with "1,2,5" instead of jumping to
    // 50000.
    const double raw = std::max(std::nearbyint(sx), std::nearbyint(sy));
    return SnapToScaleSeries(raw, MapScaleConstrains());
}

bool TQClass_SitePlanParams::SetQVCMapScale(double Value) {
    // Refuses zero, negative values and NaN before anything is changed.
    if (!(Value > 0)) return false;
    SetMapScale(Value);
    QVScaleSetting = true;
    QVStartSetting = false;
    // If this fails, the new scale and flags remain, the limits stay as they were and the result
    // is still true.
    if (DefineMapSize()) {
        const double minR = FinalValuesFited ? FitFinalMinR : FinalMinR;
        const double maxR = FinalValuesFited ? FitFinalMaxR : FinalMaxR;
        const double minH = FinalValuesFited ? FitFinalMinH : FinalMinH;
        const double maxH = FinalValuesFited ? FitFinalMaxH : FinalMaxH;
        const double centreR = (minR + maxR) / 2;
        const double centreH = (minH + maxH) / 2;
        // Half the new width: a map size of 1000 at scale 25000 gives 1250, so the limits end up
        // 2500 apart around the old centre.
        const double halfR = MapSizeX() * Value / 20000;
        const double halfH = MapSizeY() * Value / 20000;
        FinalMinR = centreR - halfR;
        FinalMaxR = centreR + halfR;
        FinalMinH = centreH - halfH;
        FinalMaxH = centreH + halfH;
    }
    return true;
}

// Call this after SetQVCMapScale, which clears QVStartSetting and centres the limits anew.
void TQClass_SitePlanParams::SetQVCMapStart(double MinX, double MinY) {
    QVStartSetting = true;
    // Width and height must be taken before the minimum is overwritten. Limits of 100 to 600 with
    // MinX 250 become 250 to 750.
    const double width = FinalMaxR - FinalMinR;
    const double height = FinalMaxH - FinalMinH;
    FinalMinR = MinX;
    FinalMaxR = MinX + width;
    FinalMinH = MinY;
    FinalMaxH = MinY + height;
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QVC_SiteplanScale::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetPVReal(1, 25000);
    InitProperty<TQ_PropertyReal>(2);
    InitProperty<TQ_PropertyReal>(3);
}

void TQClass_QVC_SiteplanScale::InitRuntime() {
    inherited::InitRuntime();
    StateIndex = 0;
}

QString TQClass_QVC_SiteplanScale::GetUserClassName() const {
    return GetText(1120);
}

// Stores the values unchecked. Scale and start point go into properties 1 to 3, the step into a
// plain member.
void TQClass_QVC_SiteplanScale::SetParams(double AMapScale, double AMinX, double AMinY, double AStartStep) {
    SetPVReal(1, AMapScale);
    SetPVReal(2, AMinX);
    SetPVReal(3, AMinY);
    StartStep = AStartStep;
}

} // namespace quarvo
