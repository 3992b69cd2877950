/*
 * Holds the points of one time-line curve in the table FPictures (field 0 time, field 1 value,
 * field 4 line-break mark) and prepares them for drawing. SerieType decides which of the parts
 * created in InitProperties count, since they are set up whatever the type. The break, frequency
 * and statistic steps change or replace the table in place. NormiereTimeRange then overwrites the
 * times with axis positions, so steps that need real times have to run before it. Other methods
 * supply legend texts, feed axis bounds from computed macros and tell which role the series plays
 * for its siblings in the list.
 */
#include "charts/timelines/TQClass_QDTimeLineSerie.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QDTimeLineSerie)

TQClass_QDTimeLineSerie::~TQClass_QDTimeLineSerie() = default;

// The numbers 3 to 14 are the keys that the part getters below pass to GetObjectAs, so number and
// class have to agree in both places. Every part is set up for every series type; the presence of
// a regression or an aggregation therefore says nothing about the series, and code that cares has
// to test SerieType as well.
void TQClass_QDTimeLineSerie::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetUserCaption(QString());
    if (InitProperty<TQ_PropertyByte>(2)) SetSerieType(TQDTimeLineSerieType::gdtlsData);
    InitQuarvoClass(TQClass_QDTimeLineDataSource::Class(), 3);
    InitQuarvoClass(TQClass_QDTimeLineCalculation::Class(), 4);
    InitQuarvoClass(TQClass_QDTimeLineGraphic::Class(), 5);
    InitQuarvoClass(TQClass_QDTimeLineSpecials::Class(), 6);
    InitQuarvoClass(TQClass_QDTimeLineFixedLine::Class(), 7);
    InitQuarvoClass(TQClass_QDTimeLineAggregation::Class(), 8);
    InitQuarvoClass(TQClass_LegendMacros::Class(), 9);
    InitQuarvoClass(TQClass_QDTimeLineStackGraphic::Class(), 10);
    InitQuarvoClass(TQClass_QDTimeLineSerieTimeRange::Class(), 11);
    InitQuarvoClass(TQClass_QDTimeLineRegression::Class(), 12);
    InitQuarvoClass(TQClass_QDTimeLineGenerator::Class(), 13);
    InitQuarvoClass(TQClass_QDTimeLineCheckedFixedLine::Class(), 14);
}

// Has to run before any point is handled: the statistic, break and frequency methods use FPictures
// without a null test, and PrepareSpecialMacros does the same with FSpecialMacros.
void TQClass_QDTimeLineSerie::InitRuntime() {
    inherited::InitRuntime();
    FPictures = CreateRoot<TQClass_Table>();
    FRegressionTimeRange = CreateRoot<TQClass_QDTimeLineSerieTimeRange>();
    FSpecialMacros = CreateRoot<TQClass_LegendMacros>();
    FullStatisticResults.StatisticOptions = {TSummaryStatisticOption::tsumsto_WeightedAvarage,
                                             TSummaryStatisticOption::tsumsto_NormiereWeightedAvarage};
    RangeStatisticResults.StatisticOptions = {TSummaryStatisticOption::tsumsto_WeightedAvarage};
}

QString TQClass_QDTimeLineSerie::GetUserClassName() const {
    const QString Caption = UserCaption();
    return Caption.isEmpty() ? GetText(3554) : Caption;
}

void TQClass_QDTimeLineSerie::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(475);
    // Tolerates a missing part, so parts can be passed straight from their getters. Only where a
    // part's own children are reached, as with the data source or the drawing, is a separate test
    // needed before the part is dereferenced.
    const auto Help = [](TQ_Quarvo* APart, int AID) {
        if (APart) APart->SetHelpClassID(AID);
    };
    if (TQClass_QDTimeLineDataSource* Source = DataSource()) {
        Help(Source, 523);
        if (TQClass_PreSelection* Pre = Source->PreSelection()) {
            Help(Pre, 525);
            Help(Pre->Selectors(), 527);
        }
        Help(Source->MesFrequency(), 5797);
    }
    Help(Calculation(), 707);
    if (TQClass_QDTimeLineGraphic* Drawing = Graphic()) {
        Help(Drawing, 533);
        Help(Drawing->CurveSignOutLine(), 539);
        Help(Drawing->BarSignOutLine(), 2631);
        Help(Drawing->StackSignOutLine(), 5485);
        Help(Drawing->Symbol(), 2636);
        if (TQClass_QDChartPointLabel* Label = Drawing->PointLabel()) {
            Help(Label, 535);
            Help(Label->Font(), 540);
            Help(Label->TickLine(), 542);
        }
    }
    Help(CalculatedLines(), 709);
    Help(Aggregation(), 2639);
    Help(StackGraphic(), 5498);
    Help(FixedLine(), 2640);
    Help(LegendMacros(), 2779);
}

TObject* TQClass_QDTimeLineSerie::GetFrameInfoHandler() {
    return GetParentGraphicElementar();
}

// Offers only the parts that matter for the current SerieType, in the order in which they are
// listed here. The helper skips null parts, which is why the cases below can pass getters and
// conditional results unchecked. An unknown type adds no child.
void TQClass_QDTimeLineSerie::TreeViewUI_CreateChildNodes() {
    const auto Add = [this](std::initializer_list<TQ_Quarvo*> AParts) {
        for (TQ_Quarvo* Part : AParts)
            if (Part) TreeViewUI_AddChildClass(Part);
    };
    switch (SerieType()) {
    case TQDTimeLineSerieType::gdtlsData:
        Add({DataSource(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()});
        break;
    case TQDTimeLineSerieType::gdtlsAggregation:
        // A stack is drawn with the stack graphic instead of the curve graphic and offers neither
        // a calculation nor calculated lines nor legend macros; the other statistics are handled
        // like a normal curve.
        if (Aggregation() && Aggregation()->StatisticType() == TStatisticMethod::tsm_Stack)
            Add({Aggregation(), StackGraphic()});
        else
            Add({Aggregation(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()});
        break;
    case TQDTimeLineSerieType::gdtlsFixedLine:
        Add({FixedLine(), LegendMacros()});
        break;
    case TQDTimeLineSerieType::gdtlsRegression:
        Add({Regression(), Calculation(), Graphic(), LegendMacros()});
        break;
    case TQDTimeLineSerieType::gdtlsGenerator:
        Add({Generator(), Calculation(), Graphic(), LegendMacros()});
        break;
    case TQDTimeLineSerieType::gdtlsCheckedFixedLine: {
        // The source link and the value events are hung directly under the series, without a node
        // for the part that owns them. The fixed line itself is the same part 7 that a plain fixed
        // line uses.
        TQClass_QDTimeLineCheckedFixedLine* Checked = CheckedFixedLine();
        Add({Checked ? Checked->TimeLineSourceLink() : nullptr, Checked ? Checked->MesValueEvents() : nullptr,
             FixedLine(), LegendMacros()});
        break;
    }
    default:
        break;
    }
}

TQClass_QDTimeLineDataSource* TQClass_QDTimeLineSerie::DataSource() const {
    return GetObjectAs<TQClass_QDTimeLineDataSource>(3);
}

TQClass_QDTimeLineCalculation* TQClass_QDTimeLineSerie::Calculation() const {
    return GetObjectAs<TQClass_QDTimeLineCalculation>(4);
}

TQClass_QDTimeLineGraphic* TQClass_QDTimeLineSerie::Graphic() const {
    return GetObjectAs<TQClass_QDTimeLineGraphic>(5);
}

TQClass_QDTimeLineSpecials* TQClass_QDTimeLineSerie::CalculatedLines() const {
    return GetObjectAs<TQClass_QDTimeLineSpecials>(6);
}

TQClass_QDTimeLineFixedLine* TQClass_QDTimeLineSerie::FixedLine() const {
    return GetObjectAs<TQClass_QDTimeLineFixedLine>(7);
}

TQClass_QDTimeLineAggregation* TQClass_QDTimeLineSerie::Aggregation() const {
    return GetObjectAs<TQClass_QDTimeLineAggregation>(8);
}

TQClass_LegendMacros* TQClass_QDTimeLineSerie::LegendMacros() const {
    return GetObjectAs<TQClass_LegendMacros>(9);
}

TQClass_QDTimeLineStackGraphic* TQClass_QDTimeLineSerie::StackGraphic() const {
    return GetObjectAs<TQClass_QDTimeLineStackGraphic>(10);
}

TQClass_QDTimeLineSerieTimeRange* TQClass_QDTimeLineSerie::TimeRange() const {
    return GetObjectAs<TQClass_QDTimeLineSerieTimeRange>(11);
}

TQClass_QDTimeLineRegression* TQClass_QDTimeLineSerie::Regression() const {
    return GetObjectAs<TQClass_QDTimeLineRegression>(12);
}

TQClass_QDTimeLineGenerator* TQClass_QDTimeLineSerie::Generator() const {
    return GetObjectAs<TQClass_QDTimeLineGenerator>(13);
}

TQClass_QDTimeLineCheckedFixedLine* TQClass_QDTimeLineSerie::CheckedFixedLine() const {
    return GetObjectAs<TQClass_QDTimeLineCheckedFixedLine>(14);
}

TQClass_QDTimeLineSeries* TQClass_QDTimeLineSerie::Series() const {
    return dynamic_cast<TQClass_QDTimeLineSeries*>(ParentQuarvo);
}

// Counts from 1, so the first series of the list gives 1 and the third gives 3; 0 means that the
// series is in no list. Axis ranges and stack sources refer to a series by this number, not by its
// index from 0.
int TQClass_QDTimeLineSerie::PositionInSeries() const {
    const TQClass_QDTimeLineSeries* All = Series();
    for (int i = 0; All && i < All->SerieCount(); ++i)
        if (All->Serie(i) == this) return i + 1;
    return 0;
}

// Starts again with a new, empty table, so pointers to the former table or its records must not be
// kept across this call. The regression results are cleared whatever the SerieType is, because the
// regression part exists in other series too.
void TQClass_QDTimeLineSerie::ClearPictures() {
    FPictures = CreateRoot<TQClass_Table>();
    if (TQClass_LegendMacros* Macros = LegendMacros()) Macros->ResetLegendTexts();
    if (TQClass_QDTimeLineRegression* R = Regression()) R->ClearGraphicResults();
}

bool TQClass_QDTimeLineSerie::HasPictures() const {
    return FPictures && FPictures->RecordCount() > 0;
}

// UseRegressionTimeRange switches to the separate range held for the time in which the series
// serves a regression as influencing series. The user's own range in part 11 stays unchanged by
// that.
const TQClass_QDTimeLineSerieTimeRange* TQClass_QDTimeLineSerie::EffectiveTimeRange() const {
    return UseRegressionTimeRange ? RegressionTimeRange() : TimeRange();
}

// Only a data series contributes; the data source of another type is ignored even though it
// exists.
void TQClass_QDTimeLineSerie::GetUsedDatTypes(TStringList& AList) const {
    if (SerieType() == TQDTimeLineSerieType::gdtlsData && DataSource()) DataSource()->GetUsedDatTypes(AList);
}

// Works on time field 0 and value field 1 and therefore wants real times, before NormiereTimeRange
// replaces them. The two time stamps are passed on by reference, so the caller sees what the table
// makes of them.
void TQClass_QDTimeLineSerie::CalculateSummaryStatistic(double& AMinTimeStamp, double& AMaxTimeStamp) {
    FPictures->CalculateParameterStatistic(0, 1, FullStatisticResults, AMinTimeStamp, AMaxTimeStamp);
}

int TQClass_QDTimeLineSerie::CalculateShowRangeStatistic(bool AUseNormValues) {
    return FPictures->CalculateRangeStatistic(0, 1, RangeStatisticResults, AUseNormValues);
}

// Maps times to the axis, where 0 is its start and 1 its end, and sets the break marks on the way.
// It must run once per loaded set of points: the times are overwritten in place, and a second run
// would take the positions for times.
void TQClass_QDTimeLineSerie::NormiereTimeRange(TQClass_QDTimeAxisRange* ARange, TDateTime AFirst, TDateTime ALast) {
    using enum TQDTimeLineSerieType;
    const bool Fixed = SerieType() == gdtlsFixedLine || SerieType() == gdtlsCheckedFixedLine;
    // Fixed lines carry no points, so an empty table ends the method only for the other types.
    if (!ARange || (!Fixed && FPictures->RecordCount() == 0)) return;
    TDateTime Start = 0;
    TDateTime End = 0;
    ARange->FinalStartEnd(AFirst, ALast, Start, End);
    const double Scale = End - Start;
    // Written as a negation so that a NaN scale leaves here too, along with an empty or reversed
    // axis; the divisions below rely on a positive scale.
    if (!(Scale > 0)) return;
    TSummaryStatisticResults& Full = FullStatisticResults;
    // A fixed line gets only its horizontal extent. With an axis from 100 to 200 and a window from
    // 120 to 160 it reaches from 0.2 to 0.6; a start before the axis is held at 0. Without a
    // window it spans the whole axis.
    if (Fixed) {
        const TQClass_QDTimeLineSerieTimeRange* Window = TimeRange();
        if (Window && Window->UseTimeRange()) {
            Full.NSerieMinX = std::clamp((Window->StartAbsolute() - Start) / Scale, 0.0, 1.0);
            Full.NSerieMaxX = (Window->EndAbsolute() - Start) / Scale;
        } else {
            Full.NSerieMinX = 0;
            Full.NSerieMaxX = 1;
        }
        return;
    }
    const TQClass_QDTimeLineGraphic* G = Graphic();
    const bool Break = G && G->BreakCurve();
    const double BreakDistance = G ? G->GetBreakTimeDiff() : 0;
    // Larger than the limit from the outset, so the first point counts as having a gap before it
    // and can be recognised as standing alone.
    double PreviousGap = BreakDistance + 1;
    const int Count = FPictures->RecordCount();
    for (int i = 0; i < Count; ++i) {
        TQClass_Record* Point = FPictures->GetRecord(i);
        const double T = Point->GetValueReal(0);
        // Rounded to four decimals: time 125 on an axis from 100 to 200 becomes 0.25. The real
        // time stays in T, because the gap to the next point is measured from it below.
        Point->SetValueReal(0, double(DelphiRound((T - Start) / Scale * 10000)) / 10000, 6);
        if (!Break) continue;
        if (i + 1 < Count) {
            // The next record still holds its real time, as the loop runs upwards and has not
            // converted it yet.
            const double Gap = FPictures->GetRecord(i + 1)->GetValueReal(0) - T;
            // Mark 1 ends a run of connected points, mark 2 is a point with a gap on both sides.
            // With a limit of 5 and the times 0, 1, 10 and 20, the gaps are 1, 9 and 10: the point
            // at 1 gets mark 1, the point at 10 gets mark 2.
            if (Gap > BreakDistance) Point->SetValueInt(4, PreviousGap > BreakDistance ? 2 : 1);
            PreviousGap = Gap;
        } else if (Count > 1) {
            // The last point has no gap after it and is treated as if one followed: 1 when it is
            // joined to its predecessor, 2 when it stands alone, like time 20 in the example
            // above. A single point in the table keeps its field 4 as it was.
            Point->SetValueInt(4, PreviousGap > BreakDistance ? 2 : 1);
        }
    }
    // Taken from the real-time limits in the full statistic, which must be filled by then, and not
    // rounded like the points.
    Full.NSerieMinX = (Full.SerieMinX - Start) / Scale;
    Full.NSerieMaxX = (Full.SerieMaxX - Start) / Scale;
    // The result curves of a regression or generator lie outside FPictures, so they are converted
    // separately with the same start and scale; otherwise they would not line up with the points.
    if (SerieType() == gdtlsRegression && Regression())
        if (TQClass_CurveVisualResults* Results = Regression()->CurveVisualResults())
            Results->NormiereDisplayXResults(Start, Scale);
    if (SerieType() == gdtlsGenerator && Generator())
        if (TQClass_CurveVisualResults* Results = Generator()->CurveVisualResults())
            Results->NormiereDisplayXResults(Start, Scale);
}

void TQClass_QDTimeLineSerie::NormiereStatistic(TQClass_ValueAxisParams* AAxis) {
    if (!AAxis) return;
    AAxis->NormiereStatisticResults(FullStatisticResults);
    AAxis->NormiereStatisticResults(RangeStatisticResults);
    if (TQClass_QDTimeLineSpecials* Lines = CalculatedLines()) Lines->NormiereMacros(AAxis);
}

// Labels belong to unprocessed data only: a data series whose calculation is switched to a
// statistic gets none, even with DrawLabel set.
bool TQClass_QDTimeLineSerie::DoDrawLabels() const {
    const TQClass_QDTimeLineCalculation* C = Calculation();
    const TQClass_QDChartPointLabel* Label = Graphic() ? Graphic()->PointLabel() : nullptr;
    return SerieType() == TQDTimeLineSerieType::gdtlsData && C && C->CalcType() == Ttlca_calc::tlca_cData && Label &&
           Label->DrawLabel();
}

namespace {

// The extended ranges of the time-line chart's left and right y axes that take their data from the series at that
// position, in this order; none outside chart parameters.
std::vector<TQClass_ExtValueAxisRange*> RangesFromSerie(const TQClass_QDTimeLineSerie& ASerie) {
    std::vector<TQClass_ExtValueAxisRange*> Ranges;
    const auto* Params = ASerie.GetParentClass<TQClass_QDChartParams>();
    const TQClass_QDChart* Chart = Params ? Params->QDChart() : nullptr;
    const TQClass_QDTimeLineChart* TimeLine = Chart ? Chart->TimeLineChart() : nullptr;
    if (!TimeLine) return Ranges;
    const int Position = ASerie.PositionInSeries();
    for (const TQClass_QDTimeLineYAxis* Axis : {TimeLine->LeftYAxis(), TimeLine->RightYAxis()}) {
        TQClass_ExtValueAxisRange* Range =
            Axis && Axis->AxisParams() ? Axis->AxisParams()->ExtValueAxisRange() : nullptr;
        if (Range && Range->RangeData() && Range->RangeDataSerie() == Position) Ranges.push_back(Range);
    }
    return Ranges;
}

// Only bounds of these two kinds are overwritten from macro results; bounds of other kinds keep
// their values.
bool IsMacroBound(TRangeDataType AType) {
    return AType == TRangeDataType::trdt_MacroAbsolut || AType == TRangeDataType::trdt_MacroMax;
}

} // namespace

// Three sources by type: the finished text for data series, the macro with the fixed value filled
// in for both kinds of fixed line, and the unresolved macro for the rest, which the caller still
// has to evaluate.
QString TQClass_QDTimeLineSerie::GetMasterLegendText() const {
    using enum TQDTimeLineSerieType;
    const TQClass_LegendMacros* Macros = LegendMacros();
    switch (SerieType()) {
    case gdtlsData:
        return Macros ? Macros->GetMasterLegendText() : QString();
    case gdtlsFixedLine:
    case gdtlsCheckedFixedLine:
        return GetFixedLineLegendText();
    default:
        return Macros ? Macros->GetMasterLegendMacro() : QString();
    }
}

// Replaces the macro %FIXEDLINEVALUE by the fixed value as FloatToStr writes it. Without a
// fixed-line part the value is 0, and without legend macros the text to work on is empty.
QString TQClass_QDTimeLineSerie::GetFixedLineLegendText() const {
    const TQClass_LegendMacros* Macros = LegendMacros();
    const QString Macro = Macros ? Macros->GetMasterLegendMacro() : QString();
    TStringList Values;
    Values.Add(QStringLiteral("%FIXEDLINEVALUE=") + FloatToStr(FixedLine() ? FixedLine()->FixedValue() : 0));
    return ReplaceMacrosByValues(Macro, Values);
}

// The comparison is exact, including upper and lower case. When several calculated lines share a
// text, the first in the list wins; none matching gives null.
TQClass_QDTimeLineSpecial* TQClass_QDTimeLineSerie::GetFixedLineByLegendText(const QString& ATextValue) const {
    const TQClass_QDTimeLineSpecials* Lines = CalculatedLines();
    for (int i = 0; Lines && i < Lines->Count(); ++i)
        if (TQClass_QDTimeLineSpecial* L = Lines->Special(i); L && L->GetLegendText() == ATextValue) return L;
    return nullptr;
}

// Looks through all siblings because the link points only one way, from the regression to its
// master. The type is tested too, as a series that is no regression may still carry a link in its
// unused regression part.
bool TQClass_QDTimeLineSerie::IsRegressionMasterSource() const {
    const TQClass_QDTimeLineSeries* All = Series();
    for (int i = 0; All && i < All->SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* S = All->Serie(i);
        const TQClass_QDTimeLineRegression* R = S ? S->Regression() : nullptr;
        if (S && S->SerieType() == TQDTimeLineSerieType::gdtlsRegression && R && R->RegressionMasterSource() &&
            R->RegressionMasterSource()->GetSourceSerie() == this)
            return true;
    }
    return false;
}

// First of two steps: it collects the macros of the axis bounds, their texts are then computed
// elsewhere, and ExtValueAxisRangeFromMacros reads the results. Emptying the list first keeps
// repeated calls from piling up entries.
void TQClass_QDTimeLineSerie::PrepareSpecialMacros() {
    FSpecialMacros->FreeAll();
    for (const TQClass_ExtValueAxisRange* Range : RangesFromSerie(*this)) {
        // Upper before lower, and both even if only one bound is taken from a macro: the reader
        // finds them by position, upper at 0 and lower at 1.
        FSpecialMacros->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(Range->UpperRangeMacro());
        FSpecialMacros->AddClassToCollection<TQClass_LegendMacro>()->SetMacro(Range->LowerRangeMacro());
    }
}

void TQClass_QDTimeLineSerie::ExtValueAxisRangeFromMacros() {
    // The computed text of special macro AIndex as a number; false when it is missing.
    const auto Read = [this](int AIndex, double& AValue, bool& AOK) {
        // A missing macro leaves the bound and its OK flag as they were, whereas a text that is no
        // number sets the bound to 0 and the flag to false.
        const TQClass_LegendMacro* Macro = FSpecialMacros->LegendMacro(AIndex);
        if (!Macro) return false;
        const QString Text = Macro->LegendText.trimmed();
        AValue = 0;
        // Tries the text as it stands and, if that fails, with the point turned into the decimal
        // separator, so that 12.5 can also be read where a comma is used.
        AOK = TryStrToFloat(Text, AValue) || TryStrToFloat(PointToDecimalSeparator(Text), AValue);
        if (!AOK) AValue = 0;
        return true;
    };
    for (TQClass_ExtValueAxisRange* Range : RangesFromSerie(*this)) {
        if (IsMacroBound(Range->UpperRangeDataType())) Read(0, Range->UpperRange, Range->UpperRangeOK);
        if (IsMacroBound(Range->LowerRangeDataType())) Read(1, Range->LowerRange, Range->LowerRangeOK);
    }
}

// Turns empty values into line breaks. The values 5, empty, empty, 7 leave the two points 5 and 7,
// with mark 1 on the first; empty values at the start just disappear, as no point precedes them.
void TQClass_QDTimeLineSerie::CheckLineBreakNULL() {
    for (int i = 0; i < FPictures->RecordCount();) {
        if (!FPictures->GetRecord(i)->GetValue(1).isEmpty()) {
            ++i;
            continue;
        }
        if (i > 0) FPictures->GetRecord(i - 1)->SetValueInt(4, 1);
        // The index is not advanced, since the next record moves up to this place. In a row of
        // empty values the same predecessor is simply marked again.
        FPictures->DeleteRecord(i);
    }
}

// Thins out the points by the start and stop conditions of the data source. Without a data source,
// or with the check switched off, the table stays as it is.
void TQClass_QDTimeLineSerie::CheckMesFrequency() {
    const TQClass_QDMesFrequency* Frequency = DataSource() ? DataSource()->MesFrequency() : nullptr;
    if (!Frequency || !Frequency->CheckMesFrequency()) return;
    FPictures->SelectByMesFrequency(0, Frequency->StartGreaterEqual(), Frequency->GetStartBreakValue(),
                                    Frequency->StopLessEqual(), Frequency->GetStopBreakValue());
}

// Replaces the points by their statistic over time ranges when the calculation asks for it.
// Aggregation series are left out here, whatever their calculation part says.
void TQClass_QDTimeLineSerie::CheckCalcStatistic() {
    const TQClass_QDTimeLineCalculation* Calc = Calculation();
    if (SerieType() == TQDTimeLineSerieType::gdtlsAggregation || !Calc ||
        Calc->CalcType() != Ttlca_calc::tlca_CStatistic)
        return;
    std::unique_ptr<TQClass_Table> Result = CreateRoot<TQClass_Table>();
    FPictures->CalculateTimeStatistic({Calc->StatisticType()}, Calc->TimeRangeType(), Calc->TimePosType(), 0,
                                      Result.get(), 0, 1, 1, 1, 1, -1, 1, -1, 1);
    // The result is built in a second table because the calculation still reads the old one. The
    // exchange releases the old table, so no pointer to its records may be used afterwards.
    FPictures = std::move(Result);
}

// True when a stacked aggregation in the same list names this series as a source. The source ids
// are positions counted from 1, so the third series is looked up as 3.
bool TQClass_QDTimeLineSerie::IsInStack() const {
    const TQClass_QDTimeLineSeries* All = Series();
    const int Position = PositionInSeries();
    for (int i = 0; All && i < All->SerieCount(); ++i) {
        const TQClass_QDTimeLineSerie* S = All->Serie(i);
        const TQClass_QDTimeLineAggregation* A = S ? S->Aggregation() : nullptr;
        if (A && S->SerieType() == TQDTimeLineSerieType::gdtlsAggregation &&
            A->StatisticType() == TStatisticMethod::tsm_Stack && A->SourceSeries() &&
            A->SourceSeries()->HasID(quint32(Position)))
            return true;
    }
    return false;
}

bool TQClass_QDTimeLineSerie::IsBar() const {
    return Aggregation() && Aggregation()->StatisticType() == TStatisticMethod::tsm_Stack && StackGraphic() &&
           StackGraphic()->StackGraphicType() == TQDTimeLineStackGraphicType::gdtsBar;
}

// Depends on the document's extended parameter RegressionEvents, not on this series: only the
// value 1 gives true. A series outside a document, or a document without that parameter list,
// gives false.
bool TQClass_QDTimeLineSerie::GetNeedSMPIds() const {
    const auto* Document = GetParentClass<TQClass_Graphic>();
    const TQClass_GraphicExtConfig* Config = Document ? Document->GraphicExtConfig() : nullptr;
    const TQClass_StringList* Parameters = Config ? Config->GraphicExtParameters() : nullptr;
    return Parameters && SameText(Parameters->GetValue(QStringLiteral("RegressionEvents")), QStringLiteral("1"));
}

} // namespace quarvo
