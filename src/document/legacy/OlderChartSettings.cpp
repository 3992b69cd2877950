/*
 * Rebuilds an older time-series chart as a time line, with ConvertOlderChartParam driving the
 * helpers above it. Series come first, in three steps: add the ordinary ones, link aggregations to
 * their sources by comparing formula texts, then hang the minimum, mean and maximum lines on the
 * series with the same index. Time axis, value axes and template follow, each independent of the
 * others. The helpers write into objects that the current parameters already own and skip a target
 * that is null.
 */
#include "document/legacy/OlderChartSettings.h"

#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/TQClass_StringList.h"
#include "core/legacy/LegacyCharts.h"
#include "core/legacy/LegacyGraphicRecords.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_LegendItems.h"
#include "document/legacy/OlderValueConversions.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <optional>

namespace quarvo {

namespace {

// ---- pens, brushes, pointers and fonts of the older chart

std::optional<Qt::PenStyle> SystemPenStyle(TPenStyle AStyle) {
    // An empty result differs from NoPen: psClear really makes the line invisible, while a style
    // without a case makes ConvertChartPen leave the style alone.
    switch (AStyle) {
    case TPenStyle::psSolid:
        return Qt::SolidLine;
    case TPenStyle::psDash:
        return Qt::DashLine;
    case TPenStyle::psDot:
        return Qt::DotLine;
    case TPenStyle::psDashDot:
        return Qt::DashDotLine;
    case TPenStyle::psDashDotDot:
        return Qt::DashDotDotLine;
    case TPenStyle::psClear:
        return Qt::NoPen;
    default:
        return std::nullopt;
    }
}

void ConvertChartPen(const TCTO_QDChartPen* AOlder, TQClass_Line* ALine) {
    // Both pointers may be null, so callers pass an optional pen and an accessor's result without
    // testing them first.
    if (!AOlder || !ALine) return;
    // the pen styles without a line style keep the line's own
    if (const auto style = SystemPenStyle(AOlder->Style)) ALine->SetVclStyle(*style);
    ALine->SetColor(TColor(AOlder->Color));
    ALine->SetExtendedPen(false);
    // Only the low byte of the width survives: 3 stays 3, 256 becomes 0 and 300 becomes 44.
    ALine->SetWidth(quint8(AOlder->Width & 0xFF));
}

int BrushType(TBrushStyle AStyle) {
    // Styles without a case of their own give 1, the same number ConvertChartPointer passes for a
    // pointer's fill.
    switch (AStyle) {
    case TBrushStyle::bsClear:
        return 0;
    case TBrushStyle::bsHorizontal:
        return 6;
    case TBrushStyle::bsVertical:
        return 7;
    case TBrushStyle::bsFDiagonal:
        return 5;
    case TBrushStyle::bsBDiagonal:
        return 2;
    case TBrushStyle::bsCross:
        return 3;
    case TBrushStyle::bsDiagCross:
        return 4;
    default:
        return 1;
    }
}

void SetSignBackColor(TQClass_SignOutLine* AOutline, TColor AColor) {
    // Each link from outline to sign to colours may be missing; the colour is then dropped.
    if (AOutline && AOutline->Sign() && AOutline->Sign()->Colors()) AOutline->Sign()->Colors()->SetBackColor(AColor);
}

void ConvertChartBrush(const TCTO_QDChartBrush* AOlder, TQClass_SignOutLine* AOutline) {
    if (!AOlder || !AOutline) return;
    AOutline->SetBrushSign(BrushType(AOlder->Style), TColor(AOlder->Color));
    // The one older colour is written twice, as the brush colour and as the background of the
    // sign, so both agree.
    SetSignBackColor(AOutline, TColor(AOlder->Color));
}

std::optional<quint16> PointerSymbolIndex(TSeriesPointerStyle AStyle) {
    // A style without a case, psNothing among them, gives no index, and the symbol then keeps the
    // one it has.
    switch (AStyle) {
    case TSeriesPointerStyle::psRectangle:
        return 41;
    case TSeriesPointerStyle::psCircle:
        return 56;
    case TSeriesPointerStyle::psTriangle:
        return 68;
    case TSeriesPointerStyle::psDownTriangle:
        return 69;
    case TSeriesPointerStyle::psCross:
        return 1;
    case TSeriesPointerStyle::psDiagCross:
        return 2;
    case TSeriesPointerStyle::psStar:
        return 3;
    case TSeriesPointerStyle::psDiamond:
        return 52;
    default:
        return std::nullopt;
    }
}

void ConvertChartPointer(const TCTO_QDSeriesPointer& AOlder, TQClass_DataSeqSymbol* ASymbol) {
    if (!ASymbol) return;
    // A symbol object of another class skips index, fill and outline, but the sizes below are
    // still written.
    if (auto* symbol = dynamic_cast<TQClass_GraphicSymbol*>(ASymbol->Symbol())) {
        if (const auto index = PointerSymbolIndex(AOlder.Style); index && symbol->SymbolDefs())
            symbol->SymbolDefs()->SetIndex(*index);
        if (TQClass_SignOutLine* outline = symbol->SignOutLine()) {
            // The brush is tested here because its colour is read directly; the pen needs no test,
            // since ConvertChartPen accepts null.
            if (AOlder.Brush) outline->SetBrushSign(1, TColor(AOlder.Brush->Color));
            ConvertChartPen(AOlder.Pen.get(), outline->OutLine());
        }
    }
    // Both sizes are multiplied by 4 before they are stored, so an older size of 4 becomes 16.
    ASymbol->SetXWide(qint16(AOlder.HorizSize * 4));
    ASymbol->SetYWide(qint16(AOlder.VertSize * 4));
}

// ---- series

// A measured series reads its data type's field with the lower limit, the divisor and the sign of the older series;
// an aggregation names the data type and field alone.
QString OlderSeriesFormula(const TCTO_QDBaseSeries& AOlder) {
    const QString source = AOlder.DatTypDesc + QLatin1Char(':') + AOlder.FField.section(QLatin1Char('|'), 0, 0);
    // The bare text must stay a literal part of the measured formula below, because
    // LinkAggregations finds the sources by searching for it. A change to one form has to be made
    // in the other.
    if (AOlder.Typ != 0) return source;
    QString formula = QLatin1Char('$') + source + QStringLiteral("@B") + QString::number(AOlder.UnderLimit, 'f', 2) +
                      QLatin1Char('$');
    // A divisor of 1 adds nothing, which keeps the formula short.
    if (AOlder.Faktor != 1) formula += QStringLiteral(" / ") + QString::number(AOlder.Faktor, 'f', 4);
    if (AOlder.Invert) formula += QStringLiteral(" * (-1)");
    return formula;
}

// "INDEX=n": the object index n of the data source, or for 0 the data source of the frame object. A number that is
// not one of 0..65535 is ignored, as an unreadable one is.
void ConvertInventoryIndex(const QString& AInvId, TQClass_QDTimeLineDataSource& ASource) {
    static const QString prefix = QStringLiteral("INDEX=");
    // The comparison respects case, so "index=12" is passed over and the data source stays as it
    // was.
    if (!AInvId.startsWith(prefix)) return;
    int number = 0;
    // The range is tested before the cast to quint16, which would otherwise turn 65536 into 0 and
    // 65537 into 1.
    if (!TryStrToInt(AInvId.mid(prefix.size()), number) || number < 0 || number > 0xFFFF) return;
    if (number != 0)
        ASource.SetINVObjIndex(quint16(number));
    else
        ASource.SetDataSourceType(1);
}

void ConvertSeriesGraphic(const TCTO_QDBaseSeries& AOlder, TQClass_QDTimeLineGraphic* AGraphic) {
    if (!AGraphic) return;
    if (const auto* line = dynamic_cast<const TCTO_QDLineSeries*>(&AOlder)) {
        if (TQClass_SignOutLine* curve = AGraphic->CurveSignOutLine())
            ConvertChartPen(line->LinePen.get(), curve->OutLine());
        // The pointer has to exist, be visible and have a style other than psNothing; otherwise
        // the symbol flag and the symbol keep their present values.
        if (line->Pointer && line->Pointer->Visible && line->Pointer->Style != TSeriesPointerStyle::psNothing) {
            AGraphic->SetDrawSymbols(true);
            ConvertChartPointer(*line->Pointer, AGraphic->Symbol());
        }
    } else if (const auto* bar = dynamic_cast<const TCTO_QDBarSeries*>(&AOlder)) {
        // The curve is switched off so that a bar series is not drawn as a curve as well.
        AGraphic->SetDrawCurve(false);
        AGraphic->SetDrawBar(true);
        if (TQClass_SignOutLine* bars = AGraphic->BarSignOutLine()) {
            ConvertChartBrush(bar->BarBrush.get(), bars);
            ConvertChartPen(bar->BarPen.get(), bars->OutLine());
        }
    } else if (const auto* area = dynamic_cast<const TCTO_QDAreaSeries*>(&AOlder)) {
        // An area has no graphic part of its own here: its fill and its edge both go into the
        // outline of the curve, and the draw flags stay as they are.
        if (TQClass_SignOutLine* curve = AGraphic->CurveSignOutLine()) {
            ConvertChartBrush(area->AreaBrush.get(), curve);
            ConvertChartPen(area->AreaPen.get(), curve->OutLine());
        }
    }
    // a series kept out of the legend was not drawn
    if (!AOlder.ShowInLegend) {
        // These lines must come after the branches above, which may have just switched bars or
        // symbols on.
        AGraphic->SetDrawCurve(false);
        AGraphic->SetDrawBar(false);
        AGraphic->SetDrawSymbols(false);
    }
}

void ConvertSeries(const TCTO_QDBaseSeries& AOlder, TQClass_QDTimeLineSerie& ASerie) {
    // ConvertSeriesList later compares this index to find the series that a minimum, mean or
    // maximum line belongs to.
    ASerie.ConvertIDIndex = AOlder.IdIndex;
    ASerie.SetUserCaption(AOlder.Name);
    if (TQClass_QDTimeLineDataSource* source = ASerie.DataSource()) {
        source->SetFormula(OlderSeriesFormula(AOlder));
        ConvertInventoryIndex(AOlder.InvId, *source);
    }
    if (TQClass_QDTimeLineCalculation* calculation = ASerie.Calculation()) {
        // Aggregation and Typ number their statistics in opposite order: here 1 is the mean and 2
        // the sum, while for Typ below 1 is the sum and 2 the mean. Other values leave the
        // calculation as created.
        if (AOlder.Aggregation == 1 || AOlder.Aggregation == 2) {
            calculation->SetCalcType(Ttlca_calc::tlca_CStatistic);
            calculation->SetTimeRangeType(TTimeRange::tiaxrt_months);
            calculation->SetStatisticType(AOlder.Aggregation == 1 ? TStatisticMethod::tsm_Mean
                                                                  : TStatisticMethod::tsm_Sum);
        }
        // Only 1 moves the series to the right axis; any other value keeps the axis the new series
        // came with.
        if (AOlder.VertAxis == 1) calculation->SetAxisType(Ttlca_axis::tlca_aRight);
    }
    if (AOlder.Typ == 1 || AOlder.Typ == 2) {
        ASerie.SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
        if (TQClass_QDTimeLineAggregation* aggregation = ASerie.Aggregation())
            aggregation->SetStatisticType(AOlder.Typ == 1 ? TStatisticMethod::tsm_Sum : TStatisticMethod::tsm_Mean);
    }
    ConvertSeriesGraphic(AOlder, ASerie.Graphic());
}

// Each aggregation takes as its sources the other series, not aggregations, whose formula contains its own; then
// its formula is emptied.
void LinkAggregations(TQClass_QDTimeLineSeries& ASeries) {
    for (int i = 0; i < ASeries.SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* aggregation = ASeries.Serie(i);
        if (!aggregation || aggregation->SerieType() != TQDTimeLineSerieType::gdtlsAggregation ||
            !aggregation->DataSource())
            continue;
        // Copied before the inner loop, because the formula serves as the search text and is
        // emptied at the end of this pass.
        const QString formula = aggregation->DataSource()->Formula();
        QStringList positions;
        for (int j = 0; j < ASeries.SerieCount(); ++j) {
            const TQClass_QDTimeLineSerie* source = ASeries.Serie(j);
            // Aggregations are skipped as sources, so it does not matter that those handled
            // earlier have already lost their formulas.
            if (j == i || !source || source->SerieType() == TQDTimeLineSerieType::gdtlsAggregation ||
                !source->DataSource())
                continue;
            // Positions count from 1: matches at indexes 0 and 2 are stored as "1,3".
            if (source->DataSource()->Formula().contains(formula)) positions << QString::number(j + 1);
        }
        if (TQClass_QDTimeLineAggregation* part = aggregation->Aggregation())
            if (TQClass_IDList* sources = part->SourceSeries())
                sources->SetSeparatedIDs(positions.join(QLatin1Char(',')), QLatin1Char(','), true, false);
        aggregation->DataSource()->SetFormula(QString());
    }
}

std::optional<TtlsLine> CalculatedLineType(qint16 ATyp) {
    // Types 3 to 5 are lines attached to a series, whereas the first pass of ConvertSeriesList
    // takes 0 to 2. No entry is therefore handled by both passes, and other types are ignored.
    switch (ATyp) {
    case 3:
        return TtlsLine::tlsl_max;
    case 4:
        return TtlsLine::tlsl_mean;
    case 5:
        return TtlsLine::tlsl_min;
    default:
        return std::nullopt;
    }
}

void ConvertSeriesList(const TColl& AOlder, TQClass_QDTimeLineSeries& ASeries) {
    for (const TSObject* item : AOlder.Items()) {
        const auto* older = dynamic_cast<const TCTO_QDBaseSeries*>(item);
        // Entries of another class and types outside 0 to 2 create no series. Those of type 3 to 5
        // are picked up by the second loop.
        if (!older || older->Typ < 0 || older->Typ > 2) continue;
        if (auto* serie = ASeries.AddClassToCollection<TQClass_QDTimeLineSerie>()) ConvertSeries(*older, *serie);
    }
    // Linking waits until the loop has added all series, since an aggregation may stand before its
    // sources in the older list.
    LinkAggregations(ASeries);
    // the minimum, mean and maximum lines of the older chart belong to the series of their index
    for (const TSObject* item : AOlder.Items()) {
        const auto* older = dynamic_cast<const TCTO_QDBaseSeries*>(item);
        const auto type = older ? CalculatedLineType(older->Typ) : std::nullopt;
        if (!type) continue;
        // The search does not stop at the first hit: if two series carry the same index, each
        // receives a line of its own.
        for (int i = 0; i < ASeries.SerieCount(); ++i) {
            TQClass_QDTimeLineSerie* serie = ASeries.Serie(i);
            if (!serie || serie->ConvertIDIndex != older->IdIndex || !serie->CalculatedLines()) continue;
            auto* special = serie->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
            if (!special) continue;
            special->SetSLineType(*type);
            // Only a line series has a pen to pass on; for another class the new line keeps the
            // pen it was created with.
            if (const auto* line = dynamic_cast<const TCTO_QDLineSeries*>(older))
                ConvertChartPen(line->LinePen.get(), special->GetLine());
        }
    }
}

// ---- axes and template

void ConvertTimeAxis(const TCTO_QDZeitreihe& AOlder, TQClass_QDTimeLineAxis* AAxis) {
    if (!AAxis) return;
    // Without a bottom axis only title, format and font are left out. The range below is still
    // set, because its dates are stored in the chart itself.
    if (const TCTO_QDChartAxis* bottom = AOlder.BottomAxis.get()) {
        if (bottom->Title) AAxis->SetTitle(bottom->Title->Caption);
        if (TQClass_QDTimeAxisText* text = AAxis->AxisText()) {
            text->SetDateTimeFormat(bottom->DateTimeFormat);
            ConvertOlderChartFont(bottom->LabelsFont.get(), bottom->LabelsAngle, text->Font());
        }
    }
    if (TQClass_QDTimeAxisRange* range = AAxis->AxisRange()) {
        // One flag decides both ends. The two dates are stored even for an automatic range, so
        // they are there if the type is changed to absolute.
        const TTisType type = AOlder.DateAutomatic ? TTisType::tiaxt_auto : TTisType::tiaxt_absolut;
        range->SetStartType(type);
        range->SetEndType(type);
        range->SetStartAbsolute(AOlder.FirstDate);
        range->SetEndAbsolute(AOlder.LastDate);
    }
    if (TQClass_QDTimeAxisScale* scale = AAxis->AxisScale()) {
        // Both numbers are fixed; nothing in the older chart is read for them.
        scale->SetAnzahlHaupt(5);
        scale->SetAnzahlTeil(0);
    }
}

void ConvertYAxis(const TCTO_QDChartAxis* AOlder, TQClass_QDTimeLineYAxis* AAxis) {
    if (!AOlder || !AAxis) return;
    // The older axis has one visibility flag, which therefore governs the axis and its ticks
    // together.
    AAxis->SetDrawAxis(AOlder->Visible);
    AAxis->SetDrawTicks(AOlder->Visible);
    if (AOlder->Title) AAxis->SetTitle(AOlder->Title->Caption);
    if (TQClass_ValueAxisParams* params = AAxis->AxisParams()) {
        // Limits that are both 0 count as not given and are not written. A range from 0 to 100 is
        // written, as one limit differs from 0.
        if (AOlder->Minimum != 0 || AOlder->Maximum != 0) {
            params->SetUserVon(AOlder->Minimum);
            params->SetUserBis(AOlder->Maximum);
        }
        params->SetLogScale(AOlder->Logarithmic);
        params->SetAnzahlTeil(0);
    }
}

void ConvertChartTemplate(const TCTO_QDChart& AOlder, TQClass_QDChartTemplate* ATemplate) {
    if (!ATemplate) return;
    // Only the left axis supplies fonts to the template: its label font with the label angle, and
    // its title font with angle 0.
    if (const TCTO_QDChartAxis* left = AOlder.LeftAxis.get()) {
        if (TQClass_TextDrawOption* labels = ATemplate->Labels())
            ConvertOlderChartFont(left->LabelsFont.get(), left->LabelsAngle, labels->Font());
        if (TQClass_TextDrawOption* parameters = ATemplate->Parameters(); parameters && left->Title)
            ConvertOlderChartFont(left->Title->Font.get(), 0, parameters->Font());
    }
    if (AOlder.Brush) ATemplate->SetBackGroundOpaque(AOlder.Brush->Style != TBrushStyle::bsClear);
}

} // namespace

void ConvertOlderChartParam(const TQLPG_GRFChartParam& AOlder, TQClass_QDChartParams* AParams) {
    if (!AParams) return;
    TQClass_QDChart* chart = AParams->QDChart();
    // The type is set before the older class is tested, so a chart of another class, or no chart,
    // still ends as a time line.
    if (chart) chart->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    // only the time-series chart of the older generation has settings that a time line can take
    const auto* older = dynamic_cast<const TCTO_QDZeitreihe*>(AOlder.GRFChart.get());
    if (!older) return;
    // The series belong to the parameters and not to the chart object, so they are converted even
    // when QDChart gives null.
    if (older->SeriesList && AParams->TimeLineDrawSeries() && AParams->TimeLineDrawSeries()->Series())
        ConvertSeriesList(*older->SeriesList, *AParams->TimeLineDrawSeries()->Series());
    if (TQClass_QDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr) {
        ConvertTimeAxis(*older, timeLine->TimeAxis());
        ConvertYAxis(older->LeftAxis.get(), timeLine->LeftYAxis());
        ConvertYAxis(older->RightAxis.get(), timeLine->RightYAxis());
    }
    ConvertChartTemplate(*older, AParams->ChartTemplate());
}

void ConvertOlderChartFont(const TCTO_QDChartFont* AOlder, qint32 AAngle, TQClass_Font* AFont) {
    // Also called by the axis and template helpers, which may pass a null font. The angle is
    // multiplied by 10 before OlderFontAngle gets it, so 90 goes in as 900.
    if (!AOlder || !AFont) return;
    AFont->SetFontName(AOlder->Name);
    // The height is not copied but turned into a size by OlderFontSize.
    AFont->SetFontSize(OlderFontSize(AOlder->Height));
    AFont->SetFontBold(AOlder->Style.Contains(TFontStyle::fsBold));
    AFont->SetFontItalic(AOlder->Style.Contains(TFontStyle::fsItalic));
    AFont->SetFontUnderline(AOlder->Style.Contains(TFontStyle::fsUnderline));
    AFont->SetFontStrikeOut(AOlder->Style.Contains(TFontStyle::fsStrikeOut));
    AFont->SetFontColor(TColor(AOlder->Color));
    // a stored angle outside the circle would wrap into another one
    AFont->SetFontAngle(OlderFontAngle(AAngle * 10));
}

} // namespace quarvo
