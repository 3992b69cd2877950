/*
 * Gives an axis its name, icon, property frame and tree nodes according to its place in the chart,
 * and holds the measurement parameter of a rose chart. The axis decides by its own ident, by the
 * chart classes among its parents and by what its parameter reports, so the same class behaves
 * differently in each kind of chart. The free functions let chart settings query an axis without
 * testing for null first.
 */
#include "charts/kinds/TQClass_QDChartAxis.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/QDChartClassNumbers.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "core/TQ_Property.h"
#include "logs/TQClass_AngleParam.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_XYChartXAxis)
QUARVO_CLASS_IMPL(TQFrame_StiffChartXAxis)
QUARVO_CLASS_IMPL(TQClass_QDChartAxis)
QUARVO_CLASS_IMPL(TQClass_ValueParam)

// ---------------------------------------------------------------------------------------------------------------
// Chart axis

void TQClass_QDChartAxis::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 1);
    // The defaults go in only when the settings are new; applied on each load they would overwrite
    // stored ranges.
    if (InitQuarvoClass(TQClass_ValueAxisParams::Class(), 2, 1))
        if (TQClass_ValueAxisParams* params = AxisParams()) params->PrepareForCharts();
}

bool TQClass_QDChartAxis::ShowsXAxisName() const {
    // The Durov test overrules the other two. Child 2 is normally a Y-axis but an X-axis inside a
    // Stiff diagram, while child 1 in the bottom Durov part is a Y-axis.
    return (Ident() == 1 || HasAsParent(chartclass::Stiff)) && !HasAsParent(chartclass::DurovXYBottom);
}

QString TQClass_QDChartAxis::GetUserClassName() const {
    return GetText(ShowsXAxisName() ? 1279 : 1275);
}

int TQClass_QDChartAxis::GetImageIndex() const {
    return ShowsXAxisName() ? 124 : 7;
}

TQ_QuarvoClass TQClass_QDChartAxis::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // Must come first: an axis in these Durov parts keeps the inherited frame even if its
    // parameter reports an XY x axis.
    if (HasAsParent(chartclass::DurovXYBottom) || HasAsParent(chartclass::DurovXYRight))
        return inherited::GetFrameClass(ReferenzType);
    if (const TQClass_QDChartParameter* parameter = ChartParameter(); parameter && parameter->IsXYChartXAxis())
        return TQFrame_XYChartXAxis::Class();
    if (HasAsParent(chartclass::Stiff)) return TQFrame_StiffChartXAxis::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_QDChartAxis::TreeViewUI_CreateChildNodes() {
    TQClass_QDChartParameter* parameter = ChartParameter();
    if (parameter && HasAsParent(chartclass::Stiff))
        TreeViewUI_AddChildClass(parameter->TitleStiffLeft_LocalizeStrings());
    if (parameter) TreeViewUI_AddChildClass(parameter->Title_LocalizeStrings());
    // An x axis whose categories are built from the records gets no node for its value-axis
    // settings. The title node is already added by now and stays.
    if (parameter && parameter->IsXYChartXAxis() && parameter->RecordsBuildXCategories()) return;
    TreeViewUI_AddChildClass(AxisParams());
}

TQClass_QDChartParameter* TQClass_QDChartAxis::ChartParameter() const {
    return GetObjectAs<TQClass_QDChartParameter>(1);
}

TQClass_ValueAxisParams* TQClass_QDChartAxis::AxisParams() const {
    return GetObjectAs<TQClass_ValueAxisParams>(2);
}

QString ChartAxisFormula(const TQClass_QDChartAxis* AAxis) {
    // Only a missing axis is caught here; a missing parameter is passed on as null.
    return AAxis ? ChartParameterFormula(AAxis->ChartParameter()) : QString();
}

void AddChartAxisDatTypes(const TQClass_QDChartAxis* AAxis, TStringList& AList) {
    if (AAxis) AddChartParameterDatTypes(AAxis->ChartParameter(), AList);
}

// ---------------------------------------------------------------------------------------------------------------
// Measurement parameter

void TQClass_ValueParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFormula(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetTitle(QString());
    InitQuarvoClass(TQClass_SegmentDef::Class(), 3);
}

QString TQClass_ValueParam::GetUserClassName() const {
    return GetText(3683);
}

TObject* TQClass_ValueParam::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

void TQClass_ValueParam::TreeViewUI_CreateChildNodes() {
    // The segment definition gets no node of its own; its coloured part hangs directly below the
    // parameter.
    if (const TQClass_SegmentDef* segments = SegmentDef()) TreeViewUI_AddChildClass(segments->ColoredSegmentDef());
}

TQClass_SegmentDef* TQClass_ValueParam::SegmentDef() const {
    return GetObjectAs<TQClass_SegmentDef>(3);
}

} // namespace quarvo
