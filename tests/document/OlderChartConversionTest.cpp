// Older chart elements converted into time-line charts: the series with their formulas, aggregation sources,
// inventory indexes, calculated lines and drawing; the time axis, the value axes and the template; other chart
// classes; and an older layout with a chart opened from its file, noted for the user, saved and read back.
#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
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
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyCharts.h"
#include "core/legacy/ReadOlder.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "document/legacy/OlderChartSettings.h"
#include "document/legacy/OlderValueConversions.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include "document/OlderLayoutFiles.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

using chart::SeriesFields;

// ATyp decides what becomes of the entry: 0 is a data series, 1 a sum and 2 a mean over other
// series, 3 to 5 are lines drawn for another series, and 6 is dropped. AIdIndex counts from 1, so
// index 1 belongs to Serie(0). Fields not given here keep their defaults, and each test sets only
// those it examines.
SeriesFields Fields(qint16 ATyp, qint16 AIdIndex, const QByteArray& AName = "s") {
    SeriesFields fields;
    fields.Typ = ATyp;
    fields.IdIndex = AIdIndex;
    fields.Name = AName;
    return fields;
}

// The older layout with one chart element holding the older chart.
QByteArray ChartLayout(const QByteArray& AChart) {
    return older::OlderLayoutBytes({older::WrappedChart(AChart)});
}

// Each conversion puts its result into the document held by the fixture and returns a pointer into
// it. The pointer stays valid until the next conversion or the end of the test.
class OlderChartConversionTest : public QuarvoTest {
protected:
    // The chart element that the older layout converts to.
    TQClass_DrawQDChart* Convert(const QByteArray& ALayout) {
        TQuarvoStream stream(ALayout);
        // Replaces the document of an earlier call, which also frees the chart element returned
        // from it.
        Graphic = CreateRoot<TQClass_Graphic>();
        ConvertOlderDocument(stream, *Graphic);
        const TQClass_GraphicObjects* top = Graphic->GraphicObjects();
        // An EXPECT, because the ASSERT macros need a function returning void. The count is
        // therefore tested again before At(0), and callers have to check the result for null.
        EXPECT_EQ(top->Count(), 1);
        // The cast gives null as well when the single element is not a chart.
        return top->Count() == 1 ? dynamic_cast<TQClass_DrawQDChart*>(top->At(0)) : nullptr;
    }
    static TQClass_QDTimeLineSeries* SeriesOf(TQClass_DrawQDChart* AChart) {
        return AChart->QDChartParams()->TimeLineDrawSeries()->Series();
    }
    std::unique_ptr<TQClass_Graphic> Graphic;
};

// One mixed list covers all kinds at once, since aggregations and lines only make sense next to
// the series they refer to. The formulas are traced in the table of expected values below.
TEST_F(OlderChartConversionTest, SeriesFormulasAggregationSourcesAndCalculatedLines) {
    SeriesFields inverted = Fields(0, 1, "inverted");
    // Only the part before the bar reaches the formula; the unit is dropped.
    inverted.Field = "WERT|unit";
    inverted.UnderLimit = 0.5;
    inverted.Invert = true;
    inverted.InvId = "INDEX=7";
    // Shares the default data type with the first series, so both become sources of the sum.
    SeriesFields divided = Fields(0, 2, "divided");
    divided.Faktor = 2;
    divided.InvId = "INDEX=0";
    // On a data series this does not make an aggregation series; it selects the statistic of the
    // calculation, 2 for the sum and 1 for the mean.
    divided.Aggregation = 2;
    divided.VertAxis = 1;
    // Aggregations name no sources in the older form. The conversion collects the data series with
    // the same DatTyp: 1 and 2 for this one, 4 for the mean with DT02.
    SeriesFields aggregation = Fields(1, 3, "sum");
    SeriesFields otherType = Fields(0, 4, "other type");
    otherType.DatTyp = "DT02";
    otherType.InvId = "INDEX=seven";
    SeriesFields mean = Fields(2, 5, "mean");
    mean.DatTyp = "DT02";
    mean.Aggregation = 1;
    // Above 65535, the largest value of an unsigned 16-bit index.
    mean.InvId = "INDEX=70000";
    // Nine entries go in. The line for the maximum carries pen width 5 to tell it from the usual
    // width, the minimum is a bare series body without a pen, the mean refers to index 9, which no
    // series has, and the last is of an unknown kind.
    const QByteArray seriesList = OlderBytes().Coll({
        chart::LineSeries(inverted),
        chart::BarSeries(divided),
        chart::AreaSeries(aggregation),
        chart::LineSeries(otherType),
        chart::LineSeries(mean),
        chart::LineSeries(Fields(3, 1, "max of inverted"), 5),
        OlderBytes().Obj(3550, chart::SeriesBody(Fields(5, 2, "min of divided"))),
        chart::LineSeries(Fields(4, 9, "mean of nothing")),
        chart::LineSeries(Fields(6, 1, "unknown kind")),
    });
    TQClass_DrawQDChart* element = Convert(ChartLayout(chart::TimeSeriesChart(seriesList)));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ChartType(), TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_QDTimeLineSeries* series = SeriesOf(element);
    ASSERT_EQ(series->SerieCount(), 5) << "kinds 0 to 2 give series, 3 to 5 lines, others nothing";

    struct Expected {
        const char* Caption;
        TQDTimeLineSerieType Type;
        const char* Formula;
        const char* Sources;
    };
    // Traced for the first row: type DT01, field WERT, lower limit 0.5 written with two decimals,
    // then the factor -1 for the inversion. The second has limit 0 and a divisor of 2 written with
    // four decimals. Aggregations have an empty formula and list their sources instead.
    const Expected expected[] = {
        {"inverted", TQDTimeLineSerieType::gdtlsData, "$DT01:WERT@B0.50$ * (-1)", ""},
        {"divided", TQDTimeLineSerieType::gdtlsData, "$DT01:WERT@B0.00$ / 2.0000", ""},
        {"sum", TQDTimeLineSerieType::gdtlsAggregation, "", "1,2"},
        {"other type", TQDTimeLineSerieType::gdtlsData, "$DT02:WERT@B0.00$", ""},
        {"mean", TQDTimeLineSerieType::gdtlsAggregation, "", "4"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].Caption);
        TQClass_QDTimeLineSerie* serie = series->Serie(i);
        ASSERT_NE(serie, nullptr);
        EXPECT_EQ(serie->UserCaption(), QString::fromLatin1(expected[i].Caption));
        EXPECT_EQ(serie->SerieType(), expected[i].Type);
        EXPECT_EQ(serie->DataSource()->Formula(), QString::fromLatin1(expected[i].Formula));
        // The sources are numbers counted from 1, so "1,2" means Serie(0) and Serie(1).
        EXPECT_EQ(serie->Aggregation()->SourceSeries()->GetSeparatedIDs(QLatin1Char(',')),
                  QString::fromLatin1(expected[i].Sources));
    }
    EXPECT_EQ(series->Serie(2)->Aggregation()->StatisticType(), TStatisticMethod::tsm_Sum);
    EXPECT_EQ(series->Serie(4)->Aggregation()->StatisticType(), TStatisticMethod::tsm_Mean);

    // "INDEX=7" names the object, "INDEX=0" the frame's objects, an unreadable number nothing, nor one that a 16-bit
    // index cannot hold
    const auto* fresh = series->Serie(3)->DataSource();
    EXPECT_EQ(series->Serie(0)->DataSource()->INVObjIndex(), 7);
    EXPECT_EQ(series->Serie(0)->DataSource()->DataSourceType(), fresh->DataSourceType());
    // Index 0 changes the source type and leaves the object index as it was, the reverse of
    // "INDEX=7", which sets the index and keeps the type.
    EXPECT_EQ(series->Serie(1)->DataSource()->DataSourceType(), 1);
    EXPECT_EQ(series->Serie(1)->DataSource()->INVObjIndex(), fresh->INVObjIndex());
    EXPECT_EQ(fresh->DataSourceType(), 8);
    EXPECT_EQ(fresh->INVObjIndex(), 1);
    // Cut down to 16 bits, 70000 would arrive as 4464; the expected 1 shows that the number is
    // refused and not truncated.
    EXPECT_EQ(series->Serie(4)->DataSource()->INVObjIndex(), 1);
    EXPECT_EQ(series->Serie(4)->DataSource()->DataSourceType(), 8);

    // monthly statistics of the aggregated series, on the right axis when the older one was
    const TQClass_QDTimeLineCalculation* divCalc = series->Serie(1)->Calculation();
    EXPECT_EQ(divCalc->CalcType(), Ttlca_calc::tlca_CStatistic);
    EXPECT_EQ(divCalc->TimeRangeType(), TTimeRange::tiaxrt_months);
    EXPECT_EQ(divCalc->StatisticType(), TStatisticMethod::tsm_Sum);
    EXPECT_EQ(divCalc->AxisType(), Ttlca_axis::tlca_aRight);
    EXPECT_EQ(series->Serie(4)->Calculation()->StatisticType(), TStatisticMethod::tsm_Mean);
    // A series without an aggregation in the older chart keeps its plain data and the left axis.
    EXPECT_EQ(series->Serie(0)->Calculation()->CalcType(), Ttlca_calc::tlca_cData);
    EXPECT_EQ(series->Serie(0)->Calculation()->AxisType(), Ttlca_axis::tlca_aLeft);

    // the lines of kinds 3 to 5 join the series of their index; a line series gives its pen
    ASSERT_EQ(series->Serie(0)->CalculatedLines()->Count(), 1);
    const TQClass_QDTimeLineSpecial* maximum = series->Serie(0)->CalculatedLines()->Special(0);
    EXPECT_EQ(maximum->GetSLineType(), TtlsLine::tlsl_max);
    // The width 5 was given to the line entry itself, so the pen comes from there and not from the
    // series it joins.
    EXPECT_EQ(maximum->GetLine()->Width(), 5);
    EXPECT_EQ(maximum->GetLine()->Color(), 0x00FF00u);
    ASSERT_EQ(series->Serie(1)->CalculatedLines()->Count(), 1);
    EXPECT_EQ(series->Serie(1)->CalculatedLines()->Special(0)->GetSLineType(), TtlsLine::tlsl_min);
    // Neither the line for index 9 nor the entry of unknown kind may end up at some other series.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(series->Serie(i)->CalculatedLines()->Count(), 0) << i;
}

// The seven series differ in one respect each: three kinds of drawing, one kept out of the legend
// and three pointers. Their position in the list is the index used in the checks.
TEST_F(OlderChartConversionTest, SeriesDrawingAxesAndTemplate) {
    // Repeats index 2 of the bars; both still become series of their own.
    SeriesFields hidden = Fields(0, 2, "hidden");
    hidden.ShowInLegend = false;
    const QByteArray seriesList = OlderBytes().Coll({
        chart::LineSeries(Fields(0, 1, "line")),
        chart::BarSeries(Fields(0, 2, "bars")),
        chart::AreaSeries(Fields(0, 3, "area")),
        chart::LineSeries(hidden),
        chart::LineSeries(Fields(0, 5, "hidden pointer"), 3, chart::Pointer(7, false)),
        chart::LineSeries(Fields(0, 6, "no pointer style"), 3, chart::Pointer(9)),
        chart::LineSeries(Fields(0, 7, "small dots"), 3, chart::Pointer(8)),
    });
    // The end carries half a day, so a conversion that cuts the range to whole days would be
    // noticed.
    TQClass_DrawQDChart* element = Convert(ChartLayout(chart::TimeSeriesChart(seriesList, 45000, 45365.5)));
    ASSERT_NE(element, nullptr);
    TQClass_QDTimeLineSeries* series = SeriesOf(element);
    ASSERT_EQ(series->SerieCount(), 7);
    const auto graphic = [&](int AIndex) { return series->Serie(AIndex)->Graphic(); };

    // a line: its pen (dash-dot, width 3) and the visible pointer as symbol
    const TQClass_Line* curveLine = graphic(0)->CurveSignOutLine()->OutLine();
    EXPECT_EQ(curveLine->VclStyle(), Qt::DashDotLine);
    EXPECT_EQ(curveLine->Width(), 3);
    EXPECT_FALSE(curveLine->ExtendedPen());
    EXPECT_TRUE(graphic(0)->DrawCurve());
    EXPECT_TRUE(graphic(0)->DrawSymbols());
    const TQClass_DataSeqSymbol* symbol = graphic(0)->Symbol();
    EXPECT_EQ(symbol->XWide(), 16);
    EXPECT_EQ(symbol->YWide(), 16);
    // The cast also checks the class: the pointer has to arrive as a graphic symbol, and the null
    // check stops the test before it is dereferenced.
    const auto* pointer = dynamic_cast<TQClass_GraphicSymbol*>(symbol->Symbol());
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->SymbolDefs()->Index(), 52);
    const TQClass_SignOutLine* pointerFill = pointer->SignOutLine();
    EXPECT_EQ(pointerFill->Sign()->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(pointerFill->Sign()->SignDefs()->MainSign(1)->Index(), 1);
    EXPECT_EQ(pointerFill->Sign()->Colors()->SignColor(), 0xFFu);
    EXPECT_EQ(pointerFill->OutLine()->Width(), 2);

    // bars: no curve, the bar sign a cross brush in the brush colour
    EXPECT_FALSE(graphic(1)->DrawCurve());
    EXPECT_TRUE(graphic(1)->DrawBar());
    const TQClass_GraphicSign* bars = graphic(1)->BarSignOutLine()->Sign();
    EXPECT_EQ(bars->SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_EQ(bars->Colors()->BackColor(), 0xFFu);
    EXPECT_EQ(bars->Colors()->SignColor(), 0xFFu);
    EXPECT_EQ(graphic(1)->BarSignOutLine()->OutLine()->Width(), 2);
    // an area fills below its curve
    EXPECT_EQ(graphic(2)->CurveSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(), 3);
    EXPECT_TRUE(graphic(2)->DrawCurve());
    // out of the legend nothing is drawn; a hidden pointer or one without a style gives no symbols, and small dots
    // keep the symbol they had
    EXPECT_FALSE(graphic(3)->IsVisible());
    EXPECT_FALSE(graphic(4)->DrawSymbols());
    EXPECT_FALSE(graphic(5)->DrawSymbols());
    EXPECT_TRUE(graphic(6)->DrawSymbols());
    const auto* dots = dynamic_cast<TQClass_GraphicSymbol*>(graphic(6)->Symbol()->Symbol());
    // The series with the hidden pointer never had a symbol converted, so it shows which one a new
    // series starts with. Comparing with it avoids fixing that index here.
    const auto* untouched = dynamic_cast<TQClass_GraphicSymbol*>(graphic(4)->Symbol()->Symbol());
    ASSERT_TRUE(dots && untouched);
    EXPECT_EQ(dots->SymbolDefs()->Index(), untouched->SymbolDefs()->Index());
    EXPECT_EQ(graphic(6)->Symbol()->XWide(), 16);

    // the time axis from the bottom axis and the chart's own range
    TQClass_QDTimeLineChart* timeLine = element->QDChart()->TimeLineChart();
    TQClass_QDTimeLineAxis* timeAxis = timeLine->TimeAxis();
    EXPECT_EQ(timeAxis->Title(), QStringLiteral("Depth"));
    EXPECT_EQ(timeAxis->AxisText()->DateTimeFormat(), QStringLiteral("dd.mm.yyyy"));
    // Angles are held in tenths of a degree, so 90 degrees read 900.
    EXPECT_EQ(timeAxis->AxisText()->Font()->FontAngle(), 900);
    EXPECT_EQ(timeAxis->AxisRange()->StartType(), TTisType::tiaxt_absolut);
    EXPECT_EQ(timeAxis->AxisRange()->EndType(), TTisType::tiaxt_absolut);
    EXPECT_DOUBLE_EQ(timeAxis->AxisRange()->StartAbsolute(), 45000);
    EXPECT_DOUBLE_EQ(timeAxis->AxisRange()->EndAbsolute(), 45365.5);
    EXPECT_EQ(timeAxis->AxisScale()->AnzahlHaupt(), 5);
    EXPECT_EQ(timeAxis->AxisScale()->AnzahlTeil(), 0);
    // both value axes: visible with ticks, the user range, logarithmic
    for (TQClass_QDTimeLineYAxis* axis : {timeLine->LeftYAxis(), timeLine->RightYAxis()}) {
        EXPECT_TRUE(axis->DrawAxis());
        EXPECT_TRUE(axis->DrawTicks());
        EXPECT_EQ(axis->Title(), QStringLiteral("Depth"));
        // The user's lower limit stays negative even with the logarithmic scale; the range is
        // carried over as it was.
        EXPECT_DOUBLE_EQ(axis->AxisParams()->UserVon(), -5);
        EXPECT_DOUBLE_EQ(axis->AxisParams()->UserBis(), 100);
        EXPECT_TRUE(axis->AxisParams()->LogScale());
        EXPECT_EQ(axis->AxisParams()->AnzahlTeil(), 0);
    }
    // the template's fonts from the left axis: the labels at their angle, the title's upright; a filled background
    const TQClass_QDChartTemplate* layout = element->QDChartParams()->ChartTemplate();
    const TQClass_Font* labels = layout->Labels()->Font();
    EXPECT_EQ(labels->FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(labels->FontSize(), 8);
    EXPECT_TRUE(labels->FontBold());
    EXPECT_TRUE(labels->FontUnderline());
    EXPECT_FALSE(labels->FontItalic());
    EXPECT_EQ(labels->FontColor(), 0x123456u);
    EXPECT_EQ(labels->FontAngle(), 900);
    // Same font as the labels, but the angle of 900 must not be carried into it.
    EXPECT_EQ(layout->Parameters()->Font()->FontAngle(), 0);
    EXPECT_EQ(layout->Parameters()->Font()->FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(layout->BackGroundOpaque());
}

// Degrees from 0 to 359 are multiplied by ten. The row with -90 shows that values outside are not
// wrapped round the circle: that would give 2700, not 0.
TEST_F(OlderChartConversionTest, ChartFontAnglesOutsideTheCircleGiveZero) {
    const struct {
        qint32 Angle;
        quint16 FontAngle;
    } cases[] = {{0, 0}, {90, 900}, {359, 3590}, {360, 0}, {-90, 0}};
    for (const auto& c : cases) {
        // A new font for each row, so an angle set by an earlier row cannot pass for the result of
        // this one.
        auto font = CreateRoot<TQClass_Font>();
        // Arial, height -11, italic
        const auto older = ReadOlder<TCTO_QDChartFont>(chart::Font(0, 1, 0, 0));
        ASSERT_NE(older, nullptr);
        // The angle is handed over separately from the older font. Both pointers are only lent;
        // the objects remain with the loop and are freed at the end of each turn.
        ConvertOlderChartFont(older.get(), c.Angle, font.get());
        EXPECT_EQ(font->FontAngle(), c.FontAngle) << c.Angle;
        // Size and style are checked in every row, because a refused angle must not keep the rest
        // of the font from being converted.
        EXPECT_EQ(font->FontSize(), 8);
        EXPECT_TRUE(font->FontItalic());
        EXPECT_FALSE(font->FontBold());
    }
}

// Whatever is not a time-line chart still gives a chart element, so the layout keeps its place for
// it, but without series and with a background that is not filled.
TEST_F(OlderChartConversionTest, AChartOfAnotherClassBecomesAnEmptyTimeLine) {
    // The list has an entry on purpose: a count of 0 then proves that the series of the other
    // chart class are left out, not that there were none.
    const QByteArray seriesList = OlderBytes().Coll({chart::LineSeries(Fields(0, 1, "line"))});
    const struct {
        const char* Name;
        QByteArray Chart;
    } cases[] = {
        {"chart", OlderBytes().Obj(3555, chart::ChartBody(seriesList))},
        {"none", OlderBytes().None()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The element belongs to the document of this turn only; the next call frees it.
        TQClass_DrawQDChart* element = Convert(ChartLayout(c.Chart));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->ChartType(), TCTO_DiagrammTyp::gdtTimeLine);
        EXPECT_EQ(SeriesOf(element)->SerieCount(), 0);
        EXPECT_FALSE(element->QDChartParams()->ChartTemplate()->BackGroundOpaque());
    }
}

TEST_F(OlderChartConversionTest, AnOlderLayoutWithAChartOpensWithItsNoteAndIsSavedInTheCurrentForm) {
    // The directory and both files in it are removed when this object goes out of scope, also
    // after a failed assertion.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString olderPath = dir.filePath(QStringLiteral("Chart.QGF"));
    {
        // The file lives in a block of its own, so it is flushed and closed before the layout is
        // loaded from the same path.
        QFile file(olderPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray seriesList =
            OlderBytes().Coll({chart::LineSeries(Fields(0, 1, "a")), chart::AreaSeries(Fields(1, 2, "sum"))});
        file.write(ChartLayout(chart::TimeSeriesChart(seriesList)));
    }
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(olderPath);
    // Has to hold before the first note is read by index.
    ASSERT_EQ(graphic->ExceptionStack.Count(), 1);
    EXPECT_EQ(graphic->ExceptionStack[0], GetText(3438));
    // Without this, a missing text would go unnoticed, since two empty strings compare equal.
    EXPECT_FALSE(GetText(3438).isEmpty());

    const QString currentPath = dir.filePath(QStringLiteral("Current.QGF"));
    graphic->SaveToFile(currentPath);
    QString error;
    // The dump reads the saved file independently of the document classes' loading, and an empty
    // result leaves the reason in the error text.
    const QStringList lines = ClassStreamDump(currentPath, error);
    ASSERT_FALSE(lines.isEmpty()) << error.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("node ident=0 class=135 "))) << lines[1].toStdString();
    // The blank after the number keeps longer class numbers with the same beginning from matching.
    // One node of this class and two of the next agree with the single chart and its two series.
    EXPECT_EQ(lines.filter(QStringLiteral("class=241 ")).size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("class=379 ")).size(), 2) << lines.join('\n').toStdString();

    // read back as a current file: the chart stays, and no note is added any more
    auto reread = CreateRoot<TQClass_Graphic>();
    reread->LoadFromFileExt(currentPath);
    // The note is tied to converting an older layout, so an empty stack shows that the saved file
    // is recognised as a current one.
    EXPECT_EQ(reread->ExceptionStack.Count(), 0);
    ASSERT_EQ(reread->GraphicObjects()->Count(), 1);
    auto* element = dynamic_cast<TQClass_DrawQDChart*>(reread->GraphicObjects()->At(0));
    ASSERT_NE(element, nullptr);
    TQClass_QDTimeLineSeries* series = SeriesOf(element);
    ASSERT_EQ(series->SerieCount(), 2);
    EXPECT_EQ(series->Serie(0)->DataSource()->Formula(), QStringLiteral("$DT01:WERT@B0.00$"));
    // The link of the sum to its source series has to survive saving and loading, not just the
    // conversion.
    EXPECT_EQ(series->Serie(1)->Aggregation()->SourceSeries()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1"));
}

} // namespace
} // namespace quarvo::test
