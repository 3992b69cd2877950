/*
 * Holds one grain size sample: its descriptive data, its sieve, pre-sieve, sedimentation and Koehn
 * analyses, and the objects for chart, calculations and additional results. The analysis type,
 * together with the Koehn and PreSieve settings, decides which analyses appear in the tree and
 * feed the curve. GetMessVals is the central path: it empties the calculation object, then passes
 * it the points of the active analyses from fine to coarse, and can fill a table alongside.
 * CalculateReportValues runs it before replacing placeholders, while CalculateLegendMacros only
 * reads stored values. Child objects are reached by slot number, and callers check them for null.
 */
#include "charts/grain/TQ_GrainMain.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/GrainConfCommon.h"
#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainMain)
QUARVO_CLASS_IMPL(TQClass_GrainPortion)

namespace {

TDateTime WholeMinutes(TDateTime AValue) {
    return std::trunc(AValue * 1440) / 1440;
}

QString DateText(TDateTime AValue) {
    return FormatDateTime(QStringLiteral("dd.mm.yyyy"), AValue);
}

// Every "$" + name + "$" replaced, ignoring case, in the given order.
QString ReplaceMacros(QString AText, const std::vector<std::pair<const char*, QString>>& AMacros) {
    // The names in the lists begin with a percent sign, so the text must contain $%GRAINExNr$, for
    // example. Replacement works on the growing result: a value that itself contains a later
    // placeholder has that one replaced as well, so the list order can matter.
    for (const auto& [name, value] : AMacros)
        AText = ReplaceAllTextIgnoreCase(AText, QStringLiteral("$") + QLatin1String(name) + QStringLiteral("$"), value);
    return AText;
}

} // namespace

// The slot numbers here must agree with those in the getters below. A default is written only
// where InitProperty returns true.
void TQClass_GrainMain::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetAnalysisType(TTrialType::an_None);
    if (InitProperty<TQ_PropertyString>(2)) SetNumber(QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPerson(QString());
    if (InitProperty<TQ_PropertyDateTime>(4)) SetCompleted(Now());
    if (InitProperty<TQ_PropertyString>(5)) SetExtractionType(QString());
    if (InitProperty<TQ_PropertyDateTime>(6)) SetExtractionDate(Now());
    if (InitProperty<TQ_PropertyString>(7)) SetRates(QString());
    if (InitProperty<TQ_PropertyString>(8)) SetComment(QString());
    // Slots 9 and 21 hold the same class. The sieve analysis tells by its slot number which name
    // to show, and by comparing itself with GetPreFilterAnalysis() whether it is the pre-sieve.
    InitQuarvoClass(TQClass_GrainFilterAnalysis::Class(), 9);
    InitQuarvoClass(TQClass_GrainAlluviumAnalysis::Class(), 10);
    InitQuarvoClass(TQClass_GrainPortion::Class(), 11);
    if (InitProperty<TQ_PropertyByte>(12)) SetPVByte(12, 0);
    if (InitProperty<TQ_PropertyString>(13)) SetPVString(13, QString());
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
    InitQuarvoClass(TQClass_GrainKoehnAnalysis::Class(), 15);
    if (InitProperty<TQ_PropertyByte>(16)) SetKoehn(0);
    InitQuarvoClass(TQClass_GrainChartSetup::Class(), 17);
    InitQuarvoClass(TQClass_GrainCalcs::Class(), 18);
    if (InitProperty<TQ_PropertyString>(19)) SetSoilType(QString());
    InitQuarvoClass(TQClass_GrainAddon::Class(), 20);
    InitQuarvoClass(TQClass_GrainFilterAnalysis::Class(), 21);
    if (InitProperty<TQ_PropertyByte>(22)) SetPreSieve(false);
}

// Only the main sieve analysis is recalculated here, and only for types that use it. With
// pre-sieving its factor comes from the weights stored in the pre-sieve.
void TQClass_GrainMain::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TTrialType type = GetAnalysisType();
    if (type == TTrialType::an_Filter || type == TTrialType::an_Combined)
        if (TQClass_GrainFilterAnalysis* filter = GetFilterAnalysis()) filter->RecalcFilterData();
}

void TQClass_GrainMain::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11409);
}

QString TQClass_GrainMain::GetUserClassName() const {
    return GetText(5325);
}

void TQClass_GrainMain::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

// The order of the calls sets the order of the nodes: pre-sieve first, then the analyses of the
// chosen type, then chart setup and additional results, which do not depend on the type.
void TQClass_GrainMain::TreeViewUI_CreateChildNodes() {
    if (PreSieve()) TreeViewUI_AddChildClass(GetPreFilterAnalysis());
    switch (GetAnalysisType()) {
    case TTrialType::an_Filter:
        TreeViewUI_AddChildClass(GetFilterAnalysis());
        break;
    case TTrialType::an_Areometer:
        TreeViewUI_AddChildClass(GetAlluviumAnalysis());
        break;
    case TTrialType::an_Combined:
        TreeViewUI_AddChildClass(GetFilterAnalysis());
        // A combined sample shows one sedimentation method next to the sieves. A Koehn value other
        // than 0 or 1 adds neither.
        if (Koehn() == 0)
            TreeViewUI_AddChildClass(GetAlluviumAnalysis());
        else if (Koehn() == 1)
            TreeViewUI_AddChildClass(GetKoehnAnalysis());
        break;
    default:
        break;
    }
    TreeViewUI_AddChildClass(GetGrainChartSetup());
    TreeViewUI_AddChildClass(GetGrainAddon());
}

// Nothing is recalculated here, so the addon must already hold current results. Without an addon
// its placeholders become empty text instead of staying visible.
void TQClass_GrainMain::CalculateLegendMacros(TQClass_LegendMacros& LegendMacros) const {
    const TQClass_GrainAddon* addon = GetGrainAddon();
    // The values are built once and reused for all the legend entries. The format 0.00 keeps two
    // decimals, while 0.## drops trailing zeros, so an Fg of 3 appears without decimals.
    const std::vector<std::pair<const char*, QString>> macros = {
        {"%GRAINExNr", Number()},
        {"%GRAINExType", ExtractionType()},
        {"%GRAINExPerson", Person()},
        {"%GRAINAccDate", DateText(GetCompleted())},
        {"%GRAINExDate", DateText(ExtractionDate())},
        {"%GRAINComment", Comment()},
        {"%GRAINKeyName", Rates()},
        {"%GRAINSoilType", SoilType()},
        {"%GRAINDg", addon ? FormatFloat(QStringLiteral("0.00"), addon->Dg()) : QString()},
        {"%GRAINFg", addon ? FormatFloat(QStringLiteral("0.##"), addon->Fg()) : QString()},
        {"%GRAINDs", addon ? FormatFloat(QStringLiteral("0.00"), addon->Ds()) : QString()},
        {"%GRAINKorngrp", addon ? addon->Korngrp() : QString()},
        {"%GRAINDIN18196", addon ? addon->DIN18196() : QString()},
    };
    // The text is overwritten in place, so a replaced placeholder is gone from that entry
    // afterwards.
    for (int i = 0; i < LegendMacros.Count(); ++i)
        if (TQClass_LegendMacro* macro = LegendMacros.LegendMacro(i))
            macro->LegendText = ReplaceMacros(macro->LegendText, macros);
}

// The call below passes true, so the curve is built from the percentages as they are stored,
// without recalculating the analyses. It has to come before GetReportparams, because it refills
// the calculation object that produces those values.
QString TQClass_GrainMain::CalculateReportValues(const QString& AString) {
    // the table of the measured values is not needed: the curve is the same with or without it
    GetMessVals(nullptr, true);
    QString text = AString;
    // The calculation object works on the text first, and its result then goes through the
    // sample's own placeholders. Without it or a chart setup that step is skipped and the text
    // goes on unchanged.
    if (TQClass_GrainCalcs* calcs = GetGrainCalcs(); calcs && GetGrainChartSetup())
        text = calcs->GetReportparams(text, *GetGrainChartSetup());
    const TQClass_GrainAlluviumAnalysis* alluvium = GetAlluviumAnalysis();
    const TQClass_GrainConfAreometer* areometer = alluvium ? alluvium->Areometer() : nullptr;
    const TQClass_GrainConfDispersion* agent = alluvium ? alluvium->Dispersion() : nullptr;
    const TQClass_GrainFilterAnalysis* sieve = GetFilterAnalysis();
    const TQClass_GrainFilterAnalysis* pre = GetPreFilterAnalysis();
    const TQClass_GrainAddon* addon = GetGrainAddon();
    // The flag separates a missing object from a value of 0: the first gives empty text, the
    // second a zero. The calls below still need their own null test, because arguments are
    // evaluated before the lambda runs.
    const auto number = [](bool AGiven, double AValue) { return AGiven ? FloatToStr(AValue) : QString(); };
    return ReplaceMacros(
        text, {
                  {"%GRAINKeyName", Rates()},
                  {"%GRAINSoilType", SoilType()},
                  {"%GRAINExPerson", Person()},
                  {"%GRAINExNr", Number()},
                  {"%GRAINExType", ExtractionType()},
                  {"%GRAINAccDate", DateText(GetCompleted())},
                  {"%GRAINExDate", DateText(ExtractionDate())},
                  {"%GRAINComment", Comment()},
                  {"%GRAINAreometerName", areometer ? areometer->Name() : QString()},
                  {"%GRAINAreometerVolume", number(areometer, areometer ? areometer->Volume() : 0)},
                  {"%GRAINAreometerSquare", number(areometer, areometer ? areometer->CrossSectionSurface() : 0)},
                  {"%GRAINAreometerLengthBody", number(areometer, areometer ? areometer->HeightBody() : 0)},
                  {"%GRAINAreometerLengthScale", number(areometer, areometer ? areometer->HeightScale() : 0)},
                  {"%GRAINAreometerDiffBodyScale", number(areometer, areometer ? areometer->Scale() : 0)},
                  {"%GRAINAreometerConst", number(areometer, areometer ? areometer->FullKorr() : 0)},
                  {"%GRAINDryMassA", number(alluvium, alluvium ? alluvium->Md() : 0)},
                  {"%GRAINMuA", number(alluvium, alluvium ? alluvium->Mu() : 0)},
                  {"%GRAINDensity", number(alluvium, alluvium ? alluvium->GrainDensity() : 0)},
                  {"%GRAINDispersion", agent ? agent->Name() : QString()},
                  {"%GRAINWetMassF", number(sieve, sieve ? sieve->WetWeight() : 0)},
                  {"%GRAINWaterPercent", number(sieve, sieve ? sieve->WetPercent() : 0)},
                  {"%GRAINSampleMassF", number(sieve, sieve ? sieve->ProbeWeight() : 0)},
                  {"%GRAINDryMassF", number(sieve, sieve ? sieve->NetWeight() : 0)},
                  {"%GRAINRemainderF", number(sieve, sieve ? sieve->Remainder() : 0)},
                  {"%GRAINLossF", number(sieve, sieve ? sieve->Loss() : 0)},
                  {"%GRAINLargestGrainFPre", number(sieve, sieve ? sieve->LargestGrain() : 0)},
                  {"%GRAINDg", addon ? FormatFloat(QStringLiteral("0.00"), addon->Dg()) : QString()},
                  {"%GRAINFg", addon ? FormatFloat(QStringLiteral("0.##"), addon->Fg()) : QString()},
                  {"%GRAINDs", addon ? FormatFloat(QStringLiteral("0.00"), addon->Ds()) : QString()},
                  {"%GRAINKorngrp", addon ? addon->Korngrp() : QString()},
                  {"%GRAINDIN18196", addon ? addon->DIN18196() : QString()},
                  {"%GRAINWetMassFPre", number(pre, pre ? pre->WetWeight() : 0)},
                  {"%GRAINWaterPercentPre", number(pre, pre ? pre->WetPercent() : 0)},
                  {"%GRAINSampleMassFPre", number(pre, pre ? pre->ProbeWeight() : 0)},
                  {"%GRAINDryMassFPre", number(pre, pre ? pre->NetWeight() : 0)},
                  {"%GRAINRemainderFPre", number(pre, pre ? pre->Remainder() : 0)},
                  {"%GRAINLossFPre", number(pre, pre ? pre->Loss() : 0)},
              });
}

// Seconds are dropped on the way in, so a value read back can be slightly earlier than the one
// that was set.
void TQClass_GrainMain::SetCompleted(TDateTime Value) {
    SetPVTDateTime(4, WholeMinutes(Value));
}

TQClass_GrainFilterAnalysis* TQClass_GrainMain::GetFilterAnalysis() const {
    return GetObjectAs<TQClass_GrainFilterAnalysis>(9);
}

TQClass_GrainAlluviumAnalysis* TQClass_GrainMain::GetAlluviumAnalysis() const {
    return GetObjectAs<TQClass_GrainAlluviumAnalysis>(10);
}

TQClass_GrainPortion* TQClass_GrainMain::GetPortion() const {
    return GetObjectAs<TQClass_GrainPortion>(11);
}

TQClass_GrainKoehnAnalysis* TQClass_GrainMain::GetKoehnAnalysis() const {
    return GetObjectAs<TQClass_GrainKoehnAnalysis>(15);
}

TQClass_GrainChartSetup* TQClass_GrainMain::GetGrainChartSetup() const {
    return GetObjectAs<TQClass_GrainChartSetup>(17);
}

TQClass_GrainCalcs* TQClass_GrainMain::GetGrainCalcs() const {
    return GetObjectAs<TQClass_GrainCalcs>(18);
}

TQClass_GrainAddon* TQClass_GrainMain::GetGrainAddon() const {
    return GetObjectAs<TQClass_GrainAddon>(20);
}

// Summarisch chooses two things. When true, stored results are used and the table receives
// cumulative passing percentages; when false, the analyses are recalculated first and the table
// receives the share of the single fraction. The curve receives passing percentages either way.
// ResultTable may be null, and then only the curve is filled.
void TQClass_GrainMain::GetMessVals(TQClass_Table* ResultTable, bool Summarisch) {
    TQClass_GrainCalcs* calcs = GetGrainCalcs();
    if (!calcs) return;
    // Clearing comes before the type is examined, so a sample without an analysis type ends with
    // an empty curve rather than the previous one.
    calcs->ClearValues();
    // a point whose grain size is not a number (a damaged sample) is left out of the table and the curve
    const auto addRow = [ResultTable](double ADiameter, double APercent) {
        if (!ResultTable || std::isnan(ADiameter)) return;
        TQClass_Record* row = ResultTable->AppendRecord();
        row->SetValueReal(0, ADiameter, 6);
        row->SetValueReal(1, APercent, 6);
    };
    // the sedimentation rows that reach into the range of a sieve give way to it
    const auto dropCoarserRows = [ResultTable](double ADiameter) {
        if (!ResultTable) return;
        // Only the last row is looked at, which works because rows are appended from fine to
        // coarse. With rows at 0.02, 0.05 and 0.08 and a sieve of 0.063, the row at 0.08 goes and
        // the loop stops at 0.05. A row of equal diameter stays.
        while (ResultTable->RecordCount() > 0 &&
               ResultTable->GetRecord(ResultTable->RecordCount() - 1)->GetValueReal(0) > ADiameter)
            ResultTable->DeleteRecord(ResultTable->RecordCount() - 1);
    };
    const TTrialType type = GetAnalysisType();
    if (type == TTrialType::an_Areometer || type == TTrialType::an_Combined) {
        if (Koehn() == 0) {
            if (TQClass_GrainAlluviumAnalysis* alluvium = GetAlluviumAnalysis()) {
                // Recalculation has to precede the loop, which reads the results from the
                // readings. The index runs backwards, as in the sieve loops below.
                if (!Summarisch) alluvium->ReCalc();
                if (const TQClass_GrainAreometers* readings = alluvium->Readings())
                    for (int i = readings->Count() - 1; i >= 0; --i) {
                        const TQClass_GrainAreometer* reading = readings->Reading(i);
                        if (!reading) continue;
                        addRow(reading->Diameter(),
                               Summarisch ? reading->PassPercentAll() : reading->SingleRemainderPercent());
                        calcs->AddValue(reading->Diameter(), reading->PassPercentAll());
                    }
            }
        } else if (TQClass_GrainKoehnAnalysis* koehn = GetKoehnAnalysis()) {
            if (!Summarisch) koehn->Recalc();
            // The last entry is the pan with diameter 0 and gives no point, hence the start at
            // Count() - 2. With fewer than two entries the start is negative and the loop does not
            // run.
            if (const TQClass_GrainFilters* entries = koehn->Filters())
                for (int i = entries->Count() - 2; i >= 0; --i) {
                    const TQClass_GrainFilter* entry = entries->Filter(i);
                    if (!entry) continue;
                    // An entry that retained nothing adds no point, apart from the coarsest one
                    // handled below.
                    if (entry->Remainder() > 0) {
                        addRow(entry->Diameter(), Summarisch ? entry->PassPercent() : entry->SingleRemainderPercent());
                        calcs->AddValue(entry->Diameter(), entry->PassPercent());
                    } else if (i == 0 && type == TTrialType::an_Areometer) {
                        // With sedimentation alone, an empty coarsest limit closes the curve at
                        // 100 percent. In a combined sample the sieves continue the curve, so no
                        // such point is set. The table gets the row only in cumulative form, since
                        // 100 is a passing percentage and not a share.
                        if (Summarisch) addRow(entry->Diameter(), 100);
                        calcs->AddValue(entry->Diameter(), 100);
                    }
                }
        }
    }
    // The sieve part must not run for a pure sedimentation sample, even if its sieve analysis
    // still holds data.
    if (type == TTrialType::an_Areometer || type == TTrialType::an_None) return;
    // Serves the main sieves and the pre-sieve alike. PassPercentAll is used rather than
    // PassPercent so that both refer to the whole sample: with a pre-sieve factor of 0.3, 50
    // percent passing a main sieve enters the curve as 15.
    const auto sieveValues = [&](TQClass_GrainFilterAnalysis* AAnalysis, bool ADropRows) {
        if (!AAnalysis) return;
        if (!Summarisch) AAnalysis->RecalcFilterData();
        const TQClass_GrainFilters* filters = AAnalysis->Filters();
        if (!filters) return;
        // Index 0 is the coarsest sieve, so running backwards appends the rows in rising diameter.
        // The pan is left out, as above.
        for (int i = filters->Count() - 2; i >= 0; --i) {
            const TQClass_GrainFilter* filter = filters->Filter(i);
            if (!filter) continue;
            // This must happen before the new row is added. The finest sieve does the clearing;
            // for the coarser ones the last row is normally the sieve just added, which is
            // smaller.
            if (ADropRows) dropCoarserRows(filter->Diameter());
            addRow(filter->Diameter(), Summarisch ? filter->PassPercentAll() : filter->SingleRemainderPercent());
            calcs->AddValue(filter->Diameter(), filter->PassPercentAll());
        }
    };
    // Only a combined sample has sedimentation rows in front of the sieves, so a plain sieve
    // analysis has none to remove.
    sieveValues(GetFilterAnalysis(), type == TTrialType::an_Combined);
    // The pre-sieve comes last because it covers the coarse end. If its finest sieve is 4 mm and
    // the main set reaches 8 mm, the main row at 8 is removed from the table before the
    // pre-sieve's rows follow.
    if (PreSieve()) sieveValues(GetPreFilterAnalysis(), true);
}

TQClass_GrainFilterAnalysis* TQClass_GrainMain::GetPreFilterAnalysis() const {
    return GetObjectAs<TQClass_GrainFilterAnalysis>(21);
}

// ---------------------------------------------------------------------------------------------------------------
// Fine fraction

void TQClass_GrainPortion::InitProperties() {
    inherited::InitProperties();
    // Thirteen plain numbers starting at 0; this class calculates nothing here.
    for (int n = 1; n <= 13; ++n)
        if (InitProperty<TQ_PropertyReal>(n)) SetPVReal(n, 0);
}

QString TQClass_GrainPortion::GetUserClassName() const {
    return GetText(5799);
}

void TQClass_GrainPortion::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    grainconf::NoClipboard(ClipboardInfo);
}

} // namespace quarvo
