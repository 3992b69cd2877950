/*
 * Builds the settings of a grain-size chart from stored properties, then forces the parts that may
 * not vary. InitProperties creates the children and fills in defaults, and AfterInitProperties
 * then overwrites the axis ranges and the sign fill, whatever was stored. The formula and data
 * type queries go through the axis helper functions, which accept a missing axis.
 */
#include "charts/grain/TQ_QDChartGrain.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "core/TQ_Property.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartGrain)

void TQClass_QDChartGrain::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 2, 2);
    InitQuarvoClass(TQClass_SignOutLine::Class(), 3, 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetDrawCurveArea(0);
    InitQuarvoClass(TQClass_GrainConfCurveAreas::Class(), 5, 0);
    if (InitProperty<TQ_PropertyByte>(6)) SetDrawSum(true);
}

void TQClass_QDChartGrain::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The lower bound must stay above zero because the scale is logarithmic. From 0.001 to 100 the
    // axis spans five decades (10^-3 to 10^2), which matches the 5 main divisions.
    if (TQClass_ValueAxisParams* x = GetXAxis() ? GetXAxis()->AxisParams() : nullptr) {
        x->SetUserRange(true);
        x->SetUserVon(0.001);
        x->SetUserBis(100);
        x->SetLogScale(true);
        x->SetAnzahlHaupt(5);
        x->SetAnzahlTeil(9);
        x->SetDecimals(4);
        x->SetCutDec(true);
    }
    if (TQClass_ValueAxisParams* y = GetYAxis() ? GetYAxis()->AxisParams() : nullptr) {
        y->SetUserRange(true);
        y->SetUserVon(0);
        y->SetUserBis(100);
        y->SetAnzahlHaupt(10);
        y->SetAnzahlTeil(0);
        y->SetCutDec(true);
    }
    if (TQClass_SignOutLine* outline = GetSignOutLine()) {
        outline->SetSolidSingleColor(0xFFFFCF);
        outline->PrepareSymbolSignOutLine();
    }
}

void TQClass_QDChartGrain::InitHelp() {
    inherited::InitHelp();
}

QString TQClass_QDChartGrain::GetUserClassName() const {
    return GetText(5394);
}

TQClass_QDChartAxis* TQClass_QDChartGrain::GetXAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

TQClass_QDChartAxis* TQClass_QDChartGrain::GetYAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(2);
}

TQClass_SignOutLine* TQClass_QDChartGrain::GetSignOutLine() const {
    return GetObjectAs<TQClass_SignOutLine>(3);
}

TQClass_GrainConfCurveAreas* TQClass_QDChartGrain::GetCurveArea() const {
    return GetObjectAs<TQClass_GrainConfCurveAreas>(5);
}

bool TQClass_QDChartGrain::AxisDefined() const {
    // ChartAxisFormula gives an empty string for a missing axis, so no axis, no formula and a
    // formula of blanks all count as undefined.
    return !Trim(ChartAxisFormula(GetXAxis())).isEmpty() && !Trim(ChartAxisFormula(GetYAxis())).isEmpty();
}

void TQClass_QDChartGrain::GetUsedDatTypes(TStringList& List) const {
    // The helpers append, so without this a reused list would keep its earlier entries.
    List.Clear();
    AddChartAxisDatTypes(GetXAxis(), List);
    AddChartAxisDatTypes(GetYAxis(), List);
}

} // namespace quarvo
