/*
 * Computes the extra lines of a series and their legend texts: statistics are picked from results
 * handed in, macro values are read from an object's data, and trends are fitted to the points. The
 * collection passes each call on to its lines, which keep their results in their own members for
 * later steps. CalculateMacros therefore has to run before NormiereMacros, GesamtMacroMinMax and
 * CalculateLegendsText, and CalculateTrends before NormiereTrendLines. A line whose kind does not
 * match a step ignores the calculation, so callers need not sort the lines by kind.
 */
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/Ext_CurveFit.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "runtime/QuarvoStatistics.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineSpecial)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineSpecials)

namespace {

// The class number looked for among the parents. It decides the help topic, the result nodes in
// the tree and the range text in the name.
constexpr quint16 ChartSerieClass = 313;

} // namespace

TQClass_QDTimeLineSpecial::~TQClass_QDTimeLineSpecial() = default;

// The numbers are the property slots that the accessors read, so both sides have to agree. A
// default is written only where InitProperty returns true. Macro and legend text get none here;
// AfterInitProperties seeds them.
void TQClass_QDTimeLineSpecial::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetSLineType(TtlsLine::tlsl_mean);
    if (InitProperty<TQ_PropertyByte>(2)) SetCalcTimeRange(TtlsCOpt::tlslo_show);
    InitQuarvoClass(TQClass_Line::Class(), 3);
    InitProperty<TQ_PropertyString>(4);
    InitProperty<TQ_PropertyString>(5);
    if (InitProperty<TQ_PropertyByte>(6)) SetShowLine(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetShowInLegend(true);
    InitQuarvoClass(TQClass_CurveVisualResults::Class(), 8);
    InitQuarvoClass(TQClass_RegressionTextResults::Class(), 9);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 10);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 11);
}

// The seeding needs the string objects of slots 10 and 11, which are created after the text slots
// 4 and 5, so it waits until the properties are complete.
void TQClass_QDTimeLineSpecial::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 4, GetMacro_LocalizeStrings());
    SeedTranslatedPropertyText(*this, 5, GetLegendText_LocalizeStrings());
}

void TQClass_QDTimeLineSpecial::InitRuntime() {
    inherited::InitRuntime();
    // The curve table is a runtime result and no property. It has to exist before CalculateTrends,
    // which fills it through a bare pointer.
    FCalcResultPictures = CreateRoot<TQClass_Table>();
}

void TQClass_QDTimeLineSpecial::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(HasAsParent(ChartSerieClass) ? 10349 : 711);
}

void TQClass_QDTimeLineSpecial::TreeViewUI_CreateChildNodes() {
    IQuarvoQDTimeLineSerie* Serie = nullptr;
    // ParentSupports fills Serie, so it has to stand before the test that reads it.
    if (GetSLineType() == TtlsLine::tlsl_macro && ParentSupports(Serie) &&
        Serie->GetSerieType_Intf() == TQDTimeLineSerieType::gdtlsData && GetMacro_LocalizeStrings())
        TreeViewUI_AddChildClass(GetMacro_LocalizeStrings());
    if (GetLegendText_LocalizeStrings()) TreeViewUI_AddChildClass(GetLegendText_LocalizeStrings());
    if (IsTrendLine() && HasAsParent(ChartSerieClass)) {
        if (GetCurveVisualResults()) TreeViewUI_AddChildClass(GetCurveVisualResults());
        if (GetRegressionTextResults()) TreeViewUI_AddChildClass(GetRegressionTextResults());
    }
}

TObject* TQClass_QDTimeLineSpecial::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

void TQClass_QDTimeLineSpecial::CalculateTrends(TQClass_Table* APoints, double AXMin, double AXMax, bool ASort) {
    if (!IsTrendLine() || !APoints) return;
    // Declared outside the branch because Points only borrows the copy, which has to live until
    // the fit has written its results.
    std::unique_ptr<TQClass_Table> Sorted;
    TQClass_Table* Points = APoints;
    if (ASort) {
        // The fit orders its input by x; the caller's table keeps its order.
        Sorted = CreateRoot<TQClass_Table>();
        // Only x and y are copied, since the fit reads no other fields. Without ASort it works
        // directly on the caller's table.
        for (int i = 0; i < APoints->RecordCount(); ++i) {
            const TQClass_Record* Source = APoints->GetRecord(i);
            TQClass_Record* Copy = Sorted->AppendRecord();
            Copy->SetValueReal(0, Source->GetValueReal(0), 12);
            Copy->SetValueReal(1, Source->GetValueReal(1), 12);
        }
        Points = Sorted.get();
    }
    // The bounds are passed in both cases, but count only when the flag before them is true, that
    // is for tlslo_show.
    TCurveFitCalculator Fit(Points, 0, 1, GetCalcTimeRange() == TtlsCOpt::tlslo_show, AXMin, AXMax);
    try {
        switch (GetSLineType()) {
        case TtlsLine::tlsl_TrendExponentiell:
            Fit.CalcFit_ExponentialWithNegValues();
            break;
        case TtlsLine::tlsl_TrendLogarithmisch:
            Fit.CalcFit_Log();
            break;
        case TtlsLine::tlsl_TrendPolynomisch2:
            Fit.CalcFit_Parabol();
            break;
        case TtlsLine::tlsl_TrendPolynomisch3:
            Fit.CalcFit_Polynom(3);
            break;
        // Only the linear trend arrives here, as the test at the top has turned away the kinds
        // that are no trend.
        default:
            Fit.CalcFit_Linear();
            break;
        }
        // A fit that could not be computed keeps the texts and the curve of the last one.
        if (Fit.FitError()) return;
        // Readers find the texts by position: formula, correlation, quality of the fit, F
        // statistic.
        TrendLineInfo = {Fit.Text_Formula(), Fit.Text_CorrCoeff(), Fit.Text_FitQuality(), Fit.Text_FStatistic()};
        Fit.CalcFitResultTable(FCalcResultPictures.get(), GetCurveVisualResults());
    } catch (const std::exception&) {
        // A trend that cannot be fitted keeps what it had; the next line goes on.
    }
}

// Belongs after CalculateTrends, which fills the curve and the bands. Both axes are required, so
// that a curve is not left scaled in one direction only. Bands that are not shown stay unscaled.
void TQClass_QDTimeLineSpecial::NormiereTrendLine(TQClass_ValueAxisParams* AX, TQClass_ValueAxisParams* AY) {
    if (!AX || !AY) return;
    auto Scale = [&](TQClass_Table* ATable) {
        if (!ATable) return;
        AX->NormiereWerte(ATable, 0, 0);
        AY->NormiereWerte(ATable, 1, 0);
    };
    Scale(FCalcResultPictures.get());
    if (TQClass_CurveVisualResults* Results = GetCurveVisualResults())
        for (int i = 0; i < Results->Count(); ++i)
            if (TQClass_CurveVisualResult* R = Results->Result(i)) {
                if (R->ShowHighBand()) Scale(R->TABLE_HighBand());
                if (R->ShowLowBand()) Scale(R->TABLE_LowBand());
            }
}

QString TQClass_QDTimeLineSpecial::GetUserClassName() const {
    // Indexed by the number of the TtlsLine value, so the order must follow the enum: tlsl_mean is
    // 1 and takes 6149, tlsl_weightedAvarage is 10 and takes the last entry. A number beyond the
    // table gives an empty name.
    static constexpr quint16 KindTexts[] = {6152, 6149, 6148, 3437, 6150, 1425, 1428, 1430, 1431, 1432, 4849};
    const int Kind = int(GetSLineType());
    const QString Name = Kind < int(std::size(KindTexts)) ? GetText(KindTexts[Kind]) : QString();
    // A macro line has no time range to name in brackets.
    if (GetSLineType() == TtlsLine::tlsl_macro) return Name;
    // The full range is tested first, so the parent matters only for lines over the shown range.
    const quint16 Range = GetCalcTimeRange() == TtlsCOpt::tlslo_full ? 3421
                          : HasAsParent(ChartSerieClass)             ? 1148
                                                                     : 3420;
    return Name + QStringLiteral(" (") + GetText(Range) + QStringLiteral(")");
}

TQClass_Line* TQClass_QDTimeLineSpecial::GetLine() const {
    return GetObjectAs<TQClass_Line>(3);
}

// Property 4 goes with the string object of slot 10. SetMacro uses the same pair, and the two have
// to stay in step, as a text written through one pair would not be found through another. The
// legend text does the same with 5 and 11.
QString TQClass_QDTimeLineSpecial::GetMacro() const {
    return TranslatedPropertyText(*this, 4, GetMacro_LocalizeStrings());
}

void TQClass_QDTimeLineSpecial::SetMacro(const QString& Value) {
    SetTranslatedPropertyText(*this, 4, GetMacro_LocalizeStrings(), Value);
}

QString TQClass_QDTimeLineSpecial::GetLegendText() const {
    return TranslatedPropertyText(*this, 5, GetLegendText_LocalizeStrings());
}

void TQClass_QDTimeLineSpecial::SetLegendText(const QString& Value) {
    SetTranslatedPropertyText(*this, 5, GetLegendText_LocalizeStrings(), Value);
}

TQClass_CurveVisualResults* TQClass_QDTimeLineSpecial::GetCurveVisualResults() const {
    return GetObjectAs<TQClass_CurveVisualResults>(8);
}

TQClass_RegressionTextResults* TQClass_QDTimeLineSpecial::GetRegressionTextResults() const {
    return GetObjectAs<TQClass_RegressionTextResults>(9);
}

TQClass_LocalizeStrings* TQClass_QDTimeLineSpecial::GetMacro_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(10);
}

TQClass_LocalizeStrings* TQClass_QDTimeLineSpecial::GetLegendText_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

// Relies on the trend kinds being numbered without a gap from 5 to 9. A further trend kind outside
// that range would be treated as a statistic.
bool TQClass_QDTimeLineSpecial::IsTrendLine() const {
    const TtlsLine Kind = GetSLineType();
    return Kind >= TtlsLine::tlsl_TrendLinear && Kind <= TtlsLine::tlsl_TrendPolynomisch3;
}

void TQClass_QDTimeLineSpecial::CalculateLegendText(const TQClass_Table* APoints, const TSummaryStatisticResults& AFull,
                                                    const TSummaryStatisticResults& ARange) {
    if (IsTrendLine() || !APoints || APoints->RecordCount() == 0) return;
    const TSummaryStatisticResults& S = GetCalcTimeRange() == TtlsCOpt::tlslo_full ? AFull : ARange;
    // -1 stands for no value and is what a kind without a case keeps.
    double Value = -1;
    switch (GetSLineType()) {
    case TtlsLine::tlsl_min:
        Value = S.Res_Min;
        break;
    case TtlsLine::tlsl_mean:
        Value = S.Res_Mean;
        break;
    case TtlsLine::tlsl_max:
        Value = S.Res_Max;
        break;
    case TtlsLine::tlsl_median:
        Value = S.Res_Median;
        break;
    case TtlsLine::tlsl_weightedAvarage:
        Value = S.Res_WeightedAvarage;
        break;
    case TtlsLine::tlsl_macro:
        // Macro lines ignore both statistics and take the value CalculateMacros left.
        Value = MacroValueOK ? MacroValue : -1;
        break;
    default:
        break;
    }
    if (Value == -1) return;
    // Starts from the stored legend text and not from the last result, so the placeholder is still
    // there when the value changes. "Mean: $%TRENDFORMULA$" with 4.5 becomes "Mean: 4.5", with the
    // local decimal separator.
    FLegendMakroText = StringReplace(GetLegendText(), QStringLiteral("$%TRENDFORMULA$"), FloatToStrGeneralLocal(Value),
                                     {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QDTimeLineSpecials::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QDTimeLineSpecial::Class());
}

QString TQClass_QDTimeLineSpecials::GetUserClassName() const {
    return GetText(3416);
}

void TQClass_QDTimeLineSpecials::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The same item class that InitProperties loads the collection with.
    CollectionOptions.CollectionClass = TQClass_QDTimeLineSpecial::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_QDTimeLineSpecial* TQClass_QDTimeLineSpecials::Special(int AIndex) const {
    // Tested before the cast to size_t, which would turn a negative index into a huge one. An item
    // of another class gives null as well, so the loops below test the result.
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_QDTimeLineSpecial*>(Items()[size_t(AIndex)]);
}

// The kind is not looked at: a macro line set to the shown range counts too, although its value
// does not depend on the range.
bool TQClass_QDTimeLineSpecials::HasTimeRangeUser() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QDTimeLineSpecial* L = Special(i); L && L->GetCalcTimeRange() == TtlsCOpt::tlslo_show)
            return true;
    return false;
}

void TQClass_QDTimeLineSpecials::CalculateMacros(TQ_Quarvo* AObject) {
    TQClass_QuarvoObject* Site = dynamic_cast<TQClass_QuarvoObject*>(AObject);
    // A loaded object stands for the site object it holds, and replaces whatever the first cast
    // gave.
    if (const auto* Loaded = dynamic_cast<const TQClass_LoadedQuarvoObject*>(AObject)) Site = Loaded->LoadedObject;
    for (int i = 0; i < Count(); ++i) {
        TQClass_QDTimeLineSpecial* L = Special(i);
        if (!L || L->GetSLineType() != TtlsLine::tlsl_macro) continue;
        // Cleared before the object is tested, so that without an object no value of an earlier
        // one survives.
        L->MacroValue = 0;
        L->MacroValueOK = false;
        if (!Site) continue;
        const QString Text =
            Site->TRANSLATE_GeneralData(L->GetMacro(), GlobalTranslationLanguage, CurrentUnitSystem, {}).trimmed();
        double Value = 0;
        // The text is tried as it stands, then with its point turned into the local decimal
        // separator: where that is a comma, "3.5" is read as "3,5" in the second attempt.
        L->MacroValueOK = TryStrToFloat(Text, Value) || TryStrToFloat(PointToDecimalSeparator(Text), Value);
        if (L->MacroValueOK) L->MacroValue = Value;
    }
}

// Hidden lines are scaled too. A line without a value keeps its old NMacroValue, so MacroValueOK
// has to be checked before using it.
void TQClass_QDTimeLineSpecials::NormiereMacros(TQClass_ValueAxisParams* AAxis) {
    if (!AAxis) return;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Special(i);
            L && L->GetSLineType() == TtlsLine::tlsl_macro && L->MacroValueOK)
            L->NMacroValue = AAxis->NormiereEinzelWert(L->MacroValue);
}

bool TQClass_QDTimeLineSpecials::GesamtMacroMinMax(double& AMin, double& AMax) const {
    // The bounds start reversed so that the first value replaces both; 3 and 8 then give the range
    // 3 to 8. If false is returned they are still reversed and must not be used as a range.
    AMin = 1.7e38;
    AMax = -1.7e38;
    bool Found = false;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_QDTimeLineSpecial* L = Special(i);
        if (!L || L->GetSLineType() != TtlsLine::tlsl_macro || !L->MacroValueOK || !L->ShowLine()) continue;
        AMin = std::min(AMin, L->MacroValue);
        AMax = std::max(AMax, L->MacroValue);
        Found = true;
    }
    return Found;
}

// With ASort each trend line sorts a copy of its own, so the lines do not affect each other's
// input. A line whose fit fails returns normally and the next one is still calculated.
void TQClass_QDTimeLineSpecials::CalculateTrends(TQClass_Table* APoints, double AXMin, double AXMax, bool ASort) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Special(i)) L->CalculateTrends(APoints, AXMin, AXMax, ASort);
}

void TQClass_QDTimeLineSpecials::NormiereTrendLines(TQClass_ValueAxisParams* AX, TQClass_ValueAxisParams* AY) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Special(i)) L->NormiereTrendLine(AX, AY);
}

// Both statistics are passed on because each line chooses between them by its own CalcTimeRange.
// Trend lines return at once and keep their text.
void TQClass_QDTimeLineSpecials::CalculateLegendsText(const TQClass_Table* APoints,
                                                      const TSummaryStatisticResults& AFull,
                                                      const TSummaryStatisticResults& ARange) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Special(i)) L->CalculateLegendText(APoints, AFull, ARange);
}

} // namespace quarvo
