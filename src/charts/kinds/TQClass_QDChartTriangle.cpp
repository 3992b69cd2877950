/*
 * Holds the parameters of the ternary, XY, Piper, Durov and formation charts and answers whether a
 * chart has enough formulas and which data it needs. InitProperties creates the corners, axes or
 * analysis parameters under fixed numbers, and the getters fetch them by those numbers. The
 * ternary and XY queries start from these children and pass them to shared helpers that yield the
 * formula text or add data types to a list. The three classification charts just hold their
 * parameters, with one extra switch for Piper.
 */
#include "charts/kinds/TQClass_QDChartTriangle.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_DiagParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDChartTriangle)
QUARVO_CLASS_IMPL(TQClass_QDChartXY)
QUARVO_CLASS_IMPL(TQClass_QDChartPiper)
QUARVO_CLASS_IMPL(TQClass_QDChartDurov)
QUARVO_CLASS_IMPL(TQClass_QDChartGenese)

namespace {

// A formula of blanks counts as missing: "  " trims to an empty string and gives false.
bool Filled(const QString& AFormula) {
    return !Trim(AFormula).isEmpty();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Ternary chart

void TQClass_QDChartTriangle::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 2, 2);
    InitQuarvoClass(TQClass_QDChartParameter::Class(), 3, 3);
}

QString TQClass_QDChartTriangle::GetUserClassName() const {
    return GetText(6643);
}

TQClass_QDChartParameter* TQClass_QDChartTriangle::LeftEdge() const {
    return GetObjectAs<TQClass_QDChartParameter>(1);
}

TQClass_QDChartParameter* TQClass_QDChartTriangle::UpperEdge() const {
    return GetObjectAs<TQClass_QDChartParameter>(2);
}

TQClass_QDChartParameter* TQClass_QDChartTriangle::RightEdge() const {
    return GetObjectAs<TQClass_QDChartParameter>(3);
}

bool TQClass_QDChartTriangle::EdgesDefined() const {
    // One blank corner is enough to make the result false.
    return Filled(ChartParameterFormula(LeftEdge())) && Filled(ChartParameterFormula(UpperEdge())) &&
           Filled(ChartParameterFormula(RightEdge()));
}

void TQClass_QDChartTriangle::GetUsedDatTypes(TStringList& AList) const {
    AList.Clear();
    // The right corner is added before the upper one, unlike the property order 1, 2, 3. Keep this
    // order if a caller relies on positions in the list.
    AddChartParameterDatTypes(LeftEdge(), AList);
    AddChartParameterDatTypes(RightEdge(), AList);
    AddChartParameterDatTypes(UpperEdge(), AList);
}

// ---------------------------------------------------------------------------------------------------------------
// XY chart

void TQClass_QDChartXY::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 1, 1);
    InitQuarvoClass(TQClass_QDChartAxis::Class(), 2, 2);
    // Applies to a newly created property, so a stored true survives loading.
    if (InitProperty<TQ_PropertyByte>(3)) SetFixedGrid(false);
}

QString TQClass_QDChartXY::GetUserClassName() const {
    return GetText(7548);
}

TQClass_QDChartAxis* TQClass_QDChartXY::XAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(1);
}

TQClass_QDChartAxis* TQClass_QDChartXY::YAxis() const {
    return GetObjectAs<TQClass_QDChartAxis>(2);
}

QString TQClass_QDChartXY::XFormula() const {
    return ChartAxisFormula(XAxis());
}

QString TQClass_QDChartXY::YFormula() const {
    return ChartAxisFormula(YAxis());
}

bool TQClass_QDChartXY::AxisDefined() const {
    // The null tests let an axis without a parameter fall through to the check of both formulas.
    const TQClass_QDChartParameter* x = XAxis() ? XAxis()->ChartParameter() : nullptr;
    // Here the categories come from the records, so an empty x formula is accepted: with x empty
    // and y filled the result is true, while without such categories it would be false.
    if (x && x->RecordsBuildXCategories()) return Filled(YFormula());
    return Filled(XFormula()) && Filled(YFormula());
}

void TQClass_QDChartXY::GetUsedDatTypes(TStringList& AList) const {
    // Anything the caller gathered earlier is dropped, so a list that collects from several
    // objects must be filled from this chart first.
    AList.Clear();
    AddChartAxisDatTypes(XAxis(), AList);
    AddChartAxisDatTypes(YAxis(), AList);
}

bool TQClass_QDChartXY::UseDataSequenceData() const {
    // The macro may stand anywhere in the formula, but its case must match. With "$>DS:" in x
    // alone the result is false.
    static const QString DataSequenceMacro = QStringLiteral("$>DS:");
    return XFormula().contains(DataSequenceMacro) && YFormula().contains(DataSequenceMacro);
}

void TQClass_QDChartXY::GetDataSequenceNames(TStringList& AList) const {
    // Unlike GetUsedDatTypes this does not clear the list, and it does not ask UseDataSequenceData
    // first, so names are also gathered when a single axis uses sequences. An axis that is missing
    // or has no parameter is skipped.
    for (const TQClass_QDChartAxis* axis : {XAxis(), YAxis()})
        if (const TQClass_QDChartParameter* parameter = axis ? axis->ChartParameter() : nullptr)
            parameter->GetDataSequenceNames(AList);
}

bool TQClass_QDChartXY::UseDynamicMeasurementData() const {
    // Tested independently of the data sequences: if both formulas hold both macros, this and
    // UseDataSequenceData are both true.
    static const QString DynamicDataMacro = QStringLiteral("$>DYM:");
    return XFormula().contains(DynamicDataMacro) && YFormula().contains(DynamicDataMacro);
}

// ---------------------------------------------------------------------------------------------------------------
// Classification charts

void TQClass_QDChartPiper::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DiagParams::Class(), 1, 1);
    // The default is true, so it must stay inside the creation branch; otherwise a stored false
    // would be lost on loading.
    if (InitProperty<TQ_PropertyByte>(2)) SetUseIonBalance(true);
}

QString TQClass_QDChartPiper::GetUserClassName() const {
    return GetText(6776);
}

TQClass_DiagParams* TQClass_QDChartPiper::Params() const {
    return GetObjectAs<TQClass_DiagParams>(1);
}

void TQClass_QDChartDurov::InitProperties() {
    inherited::InitProperties();
    // Property numbers count per object, so Params can be number 1 here as well as in the Piper
    // and formation charts.
    InitQuarvoClass(TQClass_DiagParams::Class(), 1, 1);
}

QString TQClass_QDChartDurov::GetUserClassName() const {
    return GetText(3737);
}

TQClass_DiagParams* TQClass_QDChartDurov::Params() const {
    return GetObjectAs<TQClass_DiagParams>(1);
}

void TQClass_QDChartGenese::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DiagParams::Class(), 1, 1);
}

QString TQClass_QDChartGenese::GetUserClassName() const {
    return GetText(3738);
}

TQClass_DiagParams* TQClass_QDChartGenese::Params() const {
    return GetObjectAs<TQClass_DiagParams>(1);
}

} // namespace quarvo
