#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "core/TQ_Property.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/LeastForm.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "runtime/QuarvoStatistics.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineSpecial)
QUARVO_CLASS_IMPL(TQClass_QDTimeLineSpecials)

// The trend fits and the macro values come with the calculated lines.
QUARVO_LEAST_FORM("the trend lines and macro values of calculated lines");

namespace {

constexpr quint16 ChartSerieClass = 313;

} // namespace

TQClass_QDTimeLineSpecial::~TQClass_QDTimeLineSpecial() = default;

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

void TQClass_QDTimeLineSpecial::AfterInitProperties() {
    inherited::AfterInitProperties();
    SeedTranslatedPropertyText(*this, 4, GetMacro_LocalizeStrings());
    SeedTranslatedPropertyText(*this, 5, GetLegendText_LocalizeStrings());
}

void TQClass_QDTimeLineSpecial::InitRuntime() {
    inherited::InitRuntime();
    FCalcResultPictures = CreateRoot<TQClass_Table>();
}

QString TQClass_QDTimeLineSpecial::GetUserClassName() const {
    static constexpr quint16 KindTexts[] = {6152, 6149, 6148, 3437, 6150, 1425, 1428, 1430, 1431, 1432, 4849};
    const int Kind = int(GetSLineType());
    const QString Name = Kind < int(std::size(KindTexts)) ? GetText(KindTexts[Kind]) : QString();
    if (GetSLineType() == TtlsLine::tlsl_macro) return Name;
    const quint16 Range = GetCalcTimeRange() == TtlsCOpt::tlslo_full ? 3421
                          : HasAsParent(ChartSerieClass)             ? 1148
                                                                     : 3420;
    return Name + QStringLiteral(" (") + GetText(Range) + QStringLiteral(")");
}

TQClass_Line* TQClass_QDTimeLineSpecial::GetLine() const {
    return GetObjectAs<TQClass_Line>(3);
}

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

TQClass_LocalizeStrings* TQClass_QDTimeLineSpecial::GetMacro_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(10);
}

TQClass_LocalizeStrings* TQClass_QDTimeLineSpecial::GetLegendText_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(11);
}

bool TQClass_QDTimeLineSpecial::IsTrendLine() const {
    const TtlsLine Kind = GetSLineType();
    return Kind >= TtlsLine::tlsl_TrendLinear && Kind <= TtlsLine::tlsl_TrendPolynomisch3;
}

void TQClass_QDTimeLineSpecial::CalculateLegendText(const TQClass_Table* APoints, const TSummaryStatisticResults& AFull,
                                                    const TSummaryStatisticResults& ARange) {
    if (IsTrendLine() || !APoints || APoints->RecordCount() == 0) return;
    const TSummaryStatisticResults& S = GetCalcTimeRange() == TtlsCOpt::tlslo_full ? AFull : ARange;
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
        Value = MacroValueOK ? MacroValue : -1;
        break;
    default:
        break;
    }
    if (Value == -1) return;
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
    CollectionOptions.CollectionClass = TQClass_QDTimeLineSpecial::Class();
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_QDTimeLineSpecial* TQClass_QDTimeLineSpecials::Special(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return dynamic_cast<TQClass_QDTimeLineSpecial*>(Items()[size_t(AIndex)]);
}

bool TQClass_QDTimeLineSpecials::HasTimeRangeUser() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QDTimeLineSpecial* L = Special(i); L && L->GetCalcTimeRange() == TtlsCOpt::tlslo_show)
            return true;
    return false;
}

void TQClass_QDTimeLineSpecials::CalculateMacros(TQ_Quarvo* AObject) {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QDTimeLineSpecial* L = Special(i); L && L->GetSLineType() == TtlsLine::tlsl_macro)
            throw EQuarvoError::CreateStr(
                QStringLiteral("The macro values of calculated lines are not available yet."));
}

void TQClass_QDTimeLineSpecials::CalculateLegendsText(const TQClass_Table* APoints,
                                                      const TSummaryStatisticResults& AFull,
                                                      const TSummaryStatisticResults& ARange) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Special(i)) L->CalculateLegendText(APoints, AFull, ARange);
}

} // namespace quarvo
