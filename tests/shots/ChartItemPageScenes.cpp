// The pages of items inside charts and data sequences: the angle parameter of a rose chart (with its labelling row),
// of a circle chart (without) and of the "Cone" series of B1's data-sequence column; the single-chart and Schoeller
// parameters, a user polyline, a user symbol and text and the histogram's x axis of the XY chart of
// tests/charts/ChartXYLayout.h; the interbedding limits of a log
// and the script host of the interpolation export.
#include "ShotScenes.h"

#include "charts/ChartXYLayout.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "logs/DataSeqColumnFixture.h"
#include "logs/TQClass_LogLayers.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "logs/TQClass_AngleParam.h"
#include "primitives/TQClass_PolyPoints.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

namespace quarvo::shots {

// Puts the same kind of object from three owners one below the other, which shows how the page
// differs with its surroundings.
QImage AngleParameterPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    // The definitions get the data-sequence structures before the log layout is built on the same
    // fixture.
    test::AddDataSequenceStructures(fixture.Definitions());
    test::TB1DataSeqLayout log{fixture};
    test::TChartXYLayout chart = test::BuildChartXYLayout();
    // The rose chart stands alone and is owned here, while the other two angle parameters belong
    // to the chart and log layouts. These locals must outlive the pictures.
    auto rose = CreateRoot<TQClass_QDChartRose>();
    TQClass_AngleParam* roseAngle = rose->AngleParam();
    roseAngle->SetFormula(QStringLiteral("$WDS:WINDDIR$"));
    roseAngle->SetTitle(QStringLiteral("Wind direction"));
    TQClass_AngleParam* serieAngle = log.First().Graphic()->AngleParam();
    serieAngle->SetTitle(QStringLiteral("WINDDIR"));
    serieAngle->SetFormula(QStringLiteral("$PARAM$ * 1.5"));
    // A braced list is evaluated from left to right, so the dialogs are built in the order in
    // which their pictures are passed on.
    return StackedPictures({FrameDialogPicture(roseAngle),
                            FrameDialogPicture(chart.Chart->QDChart()->CircleChart()->AngleParam()),
                            FrameDialogPicture(serieAngle)});
}

// Adds one item to each of three collections of the same chart and pictures them. The collections
// own the items, so the pointers are valid while the chart layout lives.
QImage ChartParameterPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TChartXYLayout chart = test::BuildChartXYLayout();
    TQClass_QDChart* definition = chart.Chart->QDChart();
    // The value is switched on in the legend along with its two digits, so the page shows both
    // settings in use.
    auto* single = definition->SingleCharts()->SingleChartParams()->AddClassToCollection<TQClass_SingleChartParam>();
    single->SetFormula(QStringLiteral("$WAS:NO3$"));
    single->SetTitle(QStringLiteral("Nitrat"));
    single->SetLegendShowValue(true);
    single->SetLegendValueDigits(2);
    auto* schoeller =
        definition->SchoellerChart()->SchoellerChartParams()->AddClassToCollection<TQClass_SchoellerChartParam>();
    schoeller->SetFormula(QStringLiteral("$WAS:CA$"));
    schoeller->SetTitle(QStringLiteral("Calcium"));
    auto* polyline =
        chart.Chart->QDChartParams()->ChartDesign()->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    polyline->SetName(QStringLiteral("rf 0,5 : Alpha = 6"));
    polyline->SetFormula(QStringLiteral("$YVALUE$ * 6"));
    // The polyline gets a point as well as a formula, so its page has both kinds of content.
    polyline->PolyPoints()->AddPoint(0, 0, 0.25, 0.5, false);
    return StackedPictures({FrameDialogPicture(single), FrameDialogPicture(schoeller), FrameDialogPicture(polyline)});
}

// The symbol and the text are new items of the chart's design, whereas the histogram axis is
// already part of the chart and is just changed.
QImage ChartAnnotationPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    test::TChartXYLayout chart = test::BuildChartXYLayout();
    TQClass_QDChartDesign* design = chart.Chart->QDChartParams()->ChartDesign();
    auto* symbol = design->UserSymbols()->AddClassToCollection<TQClass_UserSymbol>();
    symbol->SetName(QStringLiteral("Limit"));
    auto* text = design->UserTexts()->AddClassToCollection<TQClass_UserText>();
    // The carriage return splits the text into two lines, "Ca" and "Mg", so the page has to cope
    // with a line break.
    text->SetText(QStringLiteral("Ca\rMg"));
    TQClass_XAxisHistogram* axis = chart.Chart->QDChart()->Histogram()->XAxisHistogram();
    // The interval type is set to width to go with the width of 2.5 below; two decimals are enough
    // to write that value in full.
    axis->SetIntervalType(QDHis_IntervalType::QDHis_Width);
    axis->SetIntervalWidth(2.5);
    axis->SetSigDecimals(2);
    return StackedPictures({FrameDialogPicture(symbol), FrameDialogPicture(text), FrameDialogPicture(axis)});
}

// Both objects are roots without a surrounding log or map. Their unique pointers keep them alive
// until both pictures are done.
QImage InterbeddingAndScripterPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto limits = CreateRoot<TQClass_SubLayersQ1InterbeddingParams>();
    // The limits are set by index and with the setter for the value's size: 4 as a byte at index
    // 1, 155 as a 16-bit word at index 2.
    limits->SetPVByte(1, 4);
    limits->SetPVWord16(2, 155);
    auto scripts = CreateRoot<TQClass_SurferScriptContainer>();
    return StackedPictures({FrameDialogPicture(limits.get()), FrameDialogPicture(scripts.get())});
}

} // namespace quarvo::shots
