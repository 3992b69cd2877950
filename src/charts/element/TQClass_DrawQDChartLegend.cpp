// The legend of the diagram element: one entry per calculated series with its symbols, the entries of its
// calculated lines and bands, and the design texts that show a legend line. Also the two services that let a
// site object's data sequence use the chart design: its legend colours and its computed data table.
#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQClass_StringList.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_LegendMacros.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

using enum TCTO_DiagrammTyp;
using enum TQDTimeLineSerieType;

TQClass_DrawQDChart::~TQClass_DrawQDChart() = default;

// FLegendItems exists from here until DoneRuntime. LEGEND_FinalCalculation tests it and returns
// when it is null, so a call outside that span does nothing, while the Add helpers use it without
// a test and must be reached through that method.
void TQClass_DrawQDChart::InitRuntime() {
    inherited::InitRuntime();
    FLegendItems = CreateRoot<TQClass_LegendItems>();
}

void TQClass_DrawQDChart::DoneRuntime() {
    // The legend items go before the inherited teardown, the reverse of the order in InitRuntime.
    FLegendItems.reset();
    inherited::DoneRuntime();
}

namespace {

// A series without macros gets "?" as its text, the same placeholder CalcUserTextsLegends writes
// into design texts.
QString MasterText(const TQClass_LegendMacros* AMacros) {
    return AMacros ? AMacros->GetMasterLegendText() : QStringLiteral("?");
}

// The word a calculated line without its own legend text is named by.
QString LineTypeWord(const TQClass_QDTimeLineSpecial& ALine) {
    // There is no default case: a line type not listed here falls through to the empty string at
    // the end, which leaves the caller with the master text and a trailing space.
    switch (ALine.GetSLineType()) {
    case TtlsLine::tlsl_min:
        return GetText(6152);
    case TtlsLine::tlsl_mean:
        return GetText(6149);
    case TtlsLine::tlsl_max:
        return GetText(6148);
    // A macro line is named by its macro without the enclosing dollar signs, so "$Limit$" gives
    // "Limit". Each end is tested on its own, so a macro with only one sign, such as "Limit$", is
    // also handled, and a lone "$" ends up empty.
    case TtlsLine::tlsl_macro: {
        QString Macro = ALine.GetMacro();
        if (Macro.startsWith(u'$')) Macro.remove(0, 1);
        if (Macro.endsWith(u'$')) Macro.chop(1);
        return Macro;
    }
    case TtlsLine::tlsl_median:
        return GetText(6150);
    case TtlsLine::tlsl_TrendLinear:
        return GetText(1425);
    case TtlsLine::tlsl_TrendExponentiell:
        return GetText(1428);
    case TtlsLine::tlsl_TrendLogarithmisch:
        return GetText(1430);
    case TtlsLine::tlsl_TrendPolynomisch2:
        return GetText(1431);
    case TtlsLine::tlsl_TrendPolynomisch3:
        return GetText(1432);
    case TtlsLine::tlsl_weightedAvarage:
        return GetText(4849);
    }
    return QString();
}

// The integer after "<AName>=" among the comma-separated pairs, else -1.
int RequestNumber(const QStringList& APairs, QLatin1StringView AName) {
    for (const QString& Pair : APairs) {
        const qsizetype Eq = Pair.indexOf(u'=');
        // Entries without an equals sign are skipped. Names are trimmed and compared without
        // regard to case, so " s = 2" answers a request for S with 2.
        if (Eq < 0 || !SameText(Pair.left(Eq).trimmed(), QString(AName))) continue;
        bool Ok = false;
        const int Value = Pair.mid(Eq + 1).trimmed().toInt(&Ok);
        // The first pair with the right name decides, even if its value is no integer: "S=x,S=2"
        // gives -1, not 2.
        return Ok ? Value : -1;
    }
    return -1;
}

// A missing table and an empty one count alike as no results. The loops over the series use this
// to leave out entries for series that have nothing calculated.
bool HasResults(const TQClass_Table* ATable) {
    return ATable && ATable->RecordCount() > 0;
}

} // namespace

void TQClass_DrawQDChart::AddCalculatedLineLegendItem(const TQClass_QDTimeLineSpecial* ALine,
                                                      const TQClass_LegendMacros* AMacros) {
    // The callers pass each line on unchecked, so this is where null and hidden lines are dropped.
    // A line needs both flags: one that is not drawn gets no entry even if it is marked for the
    // legend.
    if (!ALine || !ALine->ShowLine() || !ALine->ShowInLegend()) return;
    auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
    // A line's own legend text wins, preferably in the form with its macros resolved; if that form
    // is empty, the text is used as written. Without an own text the name is built from the
    // series: master text "Depth" and macro "$Limit$" give "Depth Limit".
    if (!ALine->GetLegendText().isEmpty())
        Item->SetText(ALine->LegendMakroText().isEmpty() ? ALine->GetLegendText() : ALine->LegendMakroText());
    else
        Item->SetText(MasterText(AMacros) + u' ' + LineTypeWord(*ALine));
    Item->AddLineLegendSymbol(ALine->GetLine());
}

void TQClass_DrawQDChart::AddCurveVisualResultLegendItem(const TQClass_CurveVisualResult* AResult,
                                                         const QString& AMasterText) {
    // Unlike a calculated line, a result whose line is hidden still gets an entry, because it may
    // be shown by its symbol alone.
    if (!AResult || !AResult->ShowInLegend()) return;
    auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
    Item->SetText(AMasterText);
    if (AResult->ShowLine()) {
        Item->AddLineLegendSymbol(AResult->CurveLine());
        // This replaces the master text set above, so the result's own name appears only when its
        // line is shown; an entry with just a symbol keeps the text of the series.
        Item->SetText(AResult->DisplayName());
    }
    if (AResult->ShowSymbol())
        if (const TQClass_DataSeqSymbol* Symbol = AResult->CurveSymbol())
            Item->AddLegendSymbol(Symbol->Symbol(), Symbol->XWide(), Symbol->YWide());
}

// Fills the design texts that ask for a legend line of series ASerieNr, counted from 1. The
// request stands in the text's name and only the text is overwritten, so the same request can be
// answered again at the next calculation. For series 2, a text named "Note%LEG:S=2,L=1" receives
// GetLegendText(0).
void TQClass_DrawQDChart::CalcUserTextsLegends(int ASerieNr, const TQClass_LegendMacros* ALegendMacros) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    TQClass_UserTexts* Texts = Design ? Design->UserTexts() : nullptr;
    static const QString Tag = QStringLiteral("%LEG:");
    for (int i = 0; Texts && i < Texts->Count(); ++i) {
        auto* Text = dynamic_cast<TQClass_UserText*>(Texts->CollectionItemClass(i));
        if (!Text) continue;
        const QString Name = Text->Name();
        const qsizetype At = Name.indexOf(Tag, 0, Qt::CaseInsensitive);
        if (At < 0) continue;
        // Everything after the tag up to the end of the name belongs to the request. Extra words
        // there become part of the last pair, so "L=1 left" no longer reads as a number.
        const QStringList Pairs = Name.mid(At + Tag.size()).split(u',');
        // A name without a readable S yields -1, which matches no series because the callers count
        // from 1.
        if (RequestNumber(Pairs, QLatin1StringView("S")) != ASerieNr) continue;
        const int Line = RequestNumber(Pairs, QLatin1StringView("L"));
        // L counts from 1 and GetLegendText from 0. A missing or unreadable L arrives there as -2.
        Text->SetText(ALegendMacros ? ALegendMacros->GetLegendText(Line - 1) : QStringLiteral("?"));
    }
}

void TQClass_DrawQDChart::AddTimeLineLegendItems() {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDTimeLineDrawSeries* Draw = Params ? Params->TimeLineDrawSeries() : nullptr;
    const TQClass_QDTimeLineSeries* Series = Draw ? Draw->Series() : nullptr;
    // n is the series number as users of the design texts write it, while Serie() takes the index,
    // hence n - 1.
    for (int n = 1; Series && n <= Series->SerieCount(); ++n) {
        const TQClass_QDTimeLineSerie* Serie = Series->Serie(n - 1);
        if (!Serie) continue;
        const TQClass_LegendMacros* Macros = Serie->LegendMacros();
        // This runs before the test for results, so design texts are also updated for a series
        // that gets no legend entry.
        CalcUserTextsLegends(n, Macros);
        const TQDTimeLineSerieType Type = Serie->SerieType();
        const bool Fixed = Type == gdtlsFixedLine || Type == gdtlsCheckedFixedLine;
        // Fixed lines are exempt from the test for results; they are judged further down by their
        // own line settings.
        if (!Fixed && !HasResults(Serie->Pictures())) continue;
        const TQClass_QDTimeLineGraphic* Graphic = Serie->Graphic();
        // A serie names itself by its kind: a data serie by the text its loader computed, a fixed line by its
        // macro with the value put in, the computed kinds by their macro as written.
        const QString SerieText = Serie->GetMasterLegendText();
        // The graphic's own entry: curve, bar and symbol, each when drawn.
        auto AddGraphicItem = [&] {
            // Returning here skips only the graphic's entry. For data, regression and generator
            // series the calculated lines that follow are still added.
            if (!Graphic || !Graphic->IsVisible() || !Graphic->ShowInLegend()) return;
            auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
            Item->SetText(SerieText);
            if (Graphic->DrawCurve()) Item->AddCurveLegendSymbol(Graphic->CurveSignOutLine());
            if (Graphic->DrawBar()) Item->AddSignOutLineFromSignOutLine(Graphic->BarSignOutLine());
            if (Graphic->DrawSymbols()) Item->AddSymbolLegendSymbol(Graphic->Symbol());
        };
        auto AddCalculatedLines = [&] {
            const TQClass_QDTimeLineSpecials* Lines = Serie->CalculatedLines();
            for (int i = 0; Lines && i < Lines->Count(); ++i) AddCalculatedLineLegendItem(Lines->Special(i), Macros);
        };
        auto AddVisualResults = [&](const TQClass_CurveVisualResults* AResults) {
            for (int i = 0; AResults && i < AResults->Count(); ++i)
                AddCurveVisualResultLegendItem(AResults->Result(i), SerieText);
        };
        switch (Type) {
        case gdtlsAggregation: {
            const TQClass_QDTimeLineAggregation* Aggregation = Serie->Aggregation();
            // A stack has no entry of its own. It is shown by one entry for each source series,
            // with that series' text and its stack fill.
            if (Aggregation && Aggregation->StatisticType() == TStatisticMethod::tsm_Stack) {
                const TQClass_QDTimeLineStackGraphic* Stack = Serie->StackGraphic();
                const TQClass_IDList* Sources = Aggregation->SourceSeries();
                // This break leaves the switch, not the loop over the series, so the next series
                // is still handled.
                if (!Stack || !Stack->DrawStack() || !Sources) break;
                // The sources are listed from last to first: sources 1, 3, 4 give entries for
                // series 4, 3, 1.
                for (int i = Sources->Count() - 1; i >= 0; --i) {
                    const quint32 Position = Sources->GetID(i);
                    // The IDs are positions counted from 1 in this same series list, so ID 3 means
                    // Serie(2). The test keeps an ID of 0 from becoming index -1.
                    const TQClass_QDTimeLineSerie* Source = Position >= 1 ? Series->Serie(int(Position) - 1) : nullptr;
                    if (!Source) continue;
                    auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
                    Item->SetText(Source->GetMasterLegendText());
                    if (const TQClass_QDTimeLineGraphic* SourceGraphic = Source->Graphic())
                        Item->AddSignOutLineFromSignOutLine(SourceGraphic->StackSignOutLine());
                }
                break;
            }
            // For other aggregations a hidden graphic also suppresses the calculated lines, unlike
            // the data, regression and generator kinds below.
            if (!Graphic || !Graphic->IsVisible() || !Graphic->ShowInLegend()) break;
            AddGraphicItem();
            AddCalculatedLines();
            break;
        }
        case gdtlsFixedLine:
        case gdtlsCheckedFixedLine:
            if (const TQClass_QDTimeLineFixedLine* Line = Serie->FixedLine();
                Line && Line->ShowLine() && Line->ShowInLegend()) {
                auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
                Item->SetText(SerieText);
                Item->AddLineLegendSymbol(Line->Line());
            }
            break;
        case gdtlsData:
        case gdtlsRegression:
        case gdtlsGenerator:
            AddGraphicItem();
            AddCalculatedLines();
            if (Type == gdtlsRegression && Serie->Regression())
                AddVisualResults(Serie->Regression()->CurveVisualResults());
            if (Type == gdtlsGenerator && Serie->Generator())
                AddVisualResults(Serie->Generator()->CurveVisualResults());
            break;
        }
    }
}

void TQClass_DrawQDChart::AddDrawSeriesLegendItems(TCTO_DiagrammTyp AKind) {
    const TQClass_QDChartParams* Params = QDChartParams();
    const TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    const TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    for (int n = 1; Series && n <= Series->SerieCount(); ++n) {
        const TQClass_QDChartSerie* Serie = Series->Serie(n - 1);
        // Hidden series are skipped before their design texts are filled, whereas a series that
        // merely lacks results still has them filled.
        if (!Serie || !Serie->ShowInLegend()) continue;
        const TQClass_LegendMacros* Macros = Serie->LegendMacros();
        CalcUserTextsLegends(n, Macros);
        if (!HasResults(Serie->Pictures())) continue;
        auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
        Item->SetText(MasterText(Macros));
        if (const TQClass_QDChartLineConnection* Connection = Serie->QDChartLineConnection()) {
            // Grain and Schoeller diagrams show the connecting line whenever there is one, XY
            // diagrams only if the connection is marked for the legend. Other kinds get just the
            // symbol.
            if (AKind == gdtGrain || AKind == gdtSchoeller || (AKind == gdtXY && Connection->ShowInLegend()))
                Item->AddLineLegendSymbol(Connection->Line());
        }
        Item->AddSymbolLegendSymbol(Serie->Symbol());
        if (const TQClass_QDTimeLineSpecials* Lines = Serie->CalculatedLines())
            for (int i = 0; i < Lines->Count(); ++i) AddCalculatedLineLegendItem(Lines->Special(i), Macros);
    }
}

void TQClass_DrawQDChart::LEGEND_FinalCalculation() {
    if (!FLegendItems) return;
    // The list is rebuilt from nothing each time, so repeated calls, as CheckLegendCalcDraw makes,
    // do not pile up duplicate entries.
    FLegendItems->FreeAll();
    switch (const TCTO_DiagrammTyp Kind = ChartType()) {
    case gdtTimeLine:
        AddTimeLineLegendItems();
        break;
    case gdtSingleCharts:
        // One entry per parameter with the values of the page drawn, its fill as a curve.
        if (const TQClass_QDSingleCharts* Single = QDChart()->SingleCharts(); Single && Single->SingleChartParams())
            for (int j = 0; j < Single->SingleChartParams()->Count(); ++j)
                if (const TQClass_SingleChartParam* P = Single->SingleChartParams()->Param(j)) {
                    auto* Item = FLegendItems->AddClassToCollection<TQClass_LegendItem>();
                    // The text depends on the page being drawn as well as on the parameter, which
                    // is why INFO_NeedLegendReCalc asks for a new calculation for this chart type.
                    Item->SetText(Single->GetLegendText(GetGraphActPage(), j));
                    Item->AddCurveLegendSymbol(P->SignOutLine());
                }
        break;
    // These kinds end with an empty legend. They have to be named here, since the default branch
    // treats any unlisted kind as one with drawn series.
    case gdtUnknown:
    case gdtRose:
    case gdtStiff:
    case gdtBoxplot:
    case gdtHistogram:
        break;
    default:
        AddDrawSeriesLegendItems(Kind);
        break;
    }
}

bool TQClass_DrawQDChart::INFO_NeedLegendReCalc() {
    return ChartType() == gdtSingleCharts;
}

void TQClass_DrawQDChart::CheckLegendCalcDraw() {
    if (INFO_NeedLegendReCalc()) LEGEND_FinalCalculation();
}

// Hands the pictures of one series to the design, which works out the legend for the data
// sequence's SONPics. ASerieIndex counts from 0, unlike the series numbers in design texts. If the
// object is of another class, the chart is no data sequence XY chart or the index is out of range,
// nothing happens.
void TQClass_DrawQDChart::CalculateLegend(int ASerieIndex, TObject* SONPics) {
    auto* Pictures = dynamic_cast<TSVO_DataSeqPics*>(SONPics);
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    const TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    const TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    if (!Pictures || !Chart || !Chart->IsDataSeqXYChart() || !Design || !Series) return;
    if (ASerieIndex < 0 || ASerieIndex >= Series->SerieCount()) return;
    if (const TQClass_QDChartSerie* Serie = Series->Serie(ASerieIndex))
        Design->CalculateLegend(*Serie->Pictures(), *Pictures);
}

// Returns false, with no records cleared, when the chart kind, the design's areas, the series or
// the table is missing. True means that the table was emptied and handed to the design, not that
// it holds any records.
bool TQClass_DrawQDChart::CalculateDataSequence(TQClass_QuarvoObject& AQuarvoObject) {
    const TQClass_QDChart* Chart = QDChart();
    const TQClass_QDChartParams* Params = QDChartParams();
    TQClass_QDChartDesign* Design = Params ? Params->ChartDesign() : nullptr;
    const TQClass_QDChartDrawSeries* Draw = Params ? Params->DrawSeries() : nullptr;
    const TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    const TQClass_UserPolyLines* Areas = Design ? Design->UserPolyLines() : nullptr;
    if (!Chart || !Chart->IsDataSeqXYChart() || !Areas || Areas->Count() == 0 || !Series || Series->SerieCount() == 0)
        return false;
    // Only the first series feeds the table; further series are ignored.
    const TQClass_QDChartSerie* First = Series->Serie(0);
    if (!First) return false;
    TQClass_Table* Table = AQuarvoObject.DATASEQ_TableNeeded(GetUserClassName());
    if (!Table) return false;
    // Records of an earlier run are removed first, so they cannot remain beside the new ones.
    Table->ClearRecords();
    Design->CalculateDataSequence(*First->Pictures(), *Table);
    return true;
}

} // namespace quarvo
