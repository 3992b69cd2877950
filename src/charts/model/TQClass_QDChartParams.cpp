/*
 * Bundles the parts of a chart definition and answers the questions that involve more than one of
 * them. The kind stored in the chart child steers most of this: which series appear in the tree,
 * which frame class is used and which axes design points are measured against. The methods for
 * design points get their axes from XYAxisParams; where it finds none, single values become 0 and
 * point lists are not processed for that direction. LoadSgnSymTabs walks through the design and
 * loads the sign and symbol libraries it refers to.
 */
#include "charts/model/TQClass_QDChartParams.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TSGN_SgnReg.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQHint_Protokoll)
QUARVO_CLASS_IMPL(TQClass_QDChartDrawSeries)
QUARVO_CLASS_IMPL(TQClass_QDChartParams)

void TQClass_QDChartDrawSeries::InitProperties() {
    inherited::InitProperties();
    // The number 1 is also what Series() asks for.
    InitQuarvoClass(TQClass_QDChartSeries::Class(), 1, 1);
}

TQClass_QDChartSeries* TQClass_QDChartDrawSeries::Series() const {
    return GetObjectAs<TQClass_QDChartSeries>(1);
}

void TQClass_QDChartParams::InitProperties() {
    inherited::InitProperties();
    // Both series holders, 1 here and 4 for the time line, are set up whatever the chart kind is,
    // so a change of kind does not have to create or move any series. The kind decides which of
    // them the tree shows.
    InitQuarvoClass(TQClass_QDChartDrawSeries::Class(), 1);
    InitQuarvoClass(TQClass_QDChart::Class(), 2);
    InitQuarvoClass(TQClass_QDChartTemplate::Class(), 3);
    InitQuarvoClass(TQClass_QDTimeLineDrawSeries::Class(), 4);
    InitQuarvoClass(TQClass_QDChartDesign::Class(), 5);
}

QString TQClass_QDChartParams::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_QDChartParams::TreeViewUI_CreateChildNodes() {
    using enum TCTO_DiagrammTyp;
    TQClass_QDChart* Chart = QDChart();
    TreeViewUI_AddChildClass(Chart);
    // A missing chart counts as the unknown kind: no series node is added, but the design node at
    // the end still is.
    switch (Chart ? Chart->GetChartType() : gdtUnknown) {
    case gdtTimeLine:
        // Time line series live in a holder of their own. As with the other kinds, the node shows
        // the series inside, and the holder itself does not appear.
        if (TQClass_QDTimeLineDrawSeries* Draw = TimeLineDrawSeries()) TreeViewUI_AddChildClass(Draw->Series());
        break;
    case gdtTri:
    case gdtXY:
    case gdtGeneseBbg:
    case gdtPiper:
    case gdtDurov:
    case gdtGrain:
    case gdtSchoeller:
    case gdtCircle:
    case gdtDurovN:
        if (TQClass_QDChartDrawSeries* Draw = DrawSeries()) TreeViewUI_AddChildClass(Draw->Series());
        break;
    default: // their data sources live in their settings
        break;
    }
    TreeViewUI_AddChildClass(ChartDesign());
}

TQ_QuarvoClass TQClass_QDChartParams::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    using enum TCTO_DiagrammTyp;
    // The listed kinds get the same frame class whatever ReferenzType is. Every other kind, and a
    // missing chart, leaves the choice to the inherited method, so a newly added kind takes that
    // path until it is listed here.
    switch (QDChart() ? QDChart()->GetChartType() : gdtUnknown) {
    case gdtGeneseBbg:
    case gdtPiper:
    case gdtDurov:
    case gdtSchoeller:
    case gdtStiff:
    case gdtBoxplot:
    case gdtHistogram:
    case gdtDurovN:
        return TQHint_Protokoll::Class();
    default:
        return inherited::GetFrameClass(ReferenzType);
    }
}

int TQClass_QDChartParams::GetSerieDataSourceType(const TQ_Quarvo* AChild) const {
    if (!AChild) return 0;
    // The child may be the series itself or something inside it, so the object is tested first and
    // its parents afterwards.
    const auto* Serie = dynamic_cast<const TQClass_QDChartSerie*>(AChild);
    if (!Serie) Serie = AChild->GetParentClass<TQClass_QDChartSerie>();
    // Once a chart series is found its answer stands, even if it is 0 for a missing data source;
    // the time line is then no longer tried. 0 is also the answer for a null child and for a child
    // outside any series.
    if (Serie) return Serie->DataSource() ? Serie->DataSource()->DataSourceType() : 0;
    const auto* TimeLine = dynamic_cast<const TQClass_QDTimeLineSerie*>(AChild);
    if (!TimeLine) TimeLine = AChild->GetParentClass<TQClass_QDTimeLineSerie>();
    return TimeLine && TimeLine->DataSource() ? TimeLine->DataSource()->DataSourceType() : 0;
}

QString TQClass_QDChartParams::GetFrameQueryName() const {
    const TQClass_QDChartDrawSeries* Draw = DrawSeries();
    const TQClass_QDChartSeries* Series = Draw ? Draw->Series() : nullptr;
    const TQClass_QDChartSerie* First = Series ? Series->Serie(0) : nullptr;
    // The first chart series speaks for the whole chart: later series are not asked, nor are those
    // of the time line. Without a first series or its data source the name is empty.
    return First && First->DataSource() ? First->DataSource()->QueryName() : QString();
}

void TQClass_QDChartParams::LoadSgnSymTabs(const QString& AChangeDefaultTable) {
    const TQClass_QDChartDesign* Design = ChartDesign();
    if (!Design) return;
    // The list may be missing, so the loop condition tests it on each pass; the symbols below are
    // handled the same way.
    const TQClass_UserPolyLines* Areas = Design->UserPolyLines();
    for (int i = 0; Areas && i < Areas->Count(); ++i) {
        const TQClass_UserPolyLine* Area = Areas->Area(i);
        const TQClass_GraphicSign* Sign = Area && Area->SignOutLine() ? Area->SignOutLine()->Sign() : nullptr;
        TQClass_MergedSign* Defs = Sign ? Sign->SignDefs() : nullptr;
        if (!Defs) continue;
        // Replaces the table of every area that has sign definitions, and does so before loading,
        // so the next line already loads the new table. An empty argument leaves each area its own
        // table.
        if (!AChangeDefaultTable.isEmpty()) Defs->SetSignTab(AChangeDefaultTable);
        if (!Defs->SignTab().isEmpty()) LoadSignLib(Defs->SignTab(), true);
    }
    // Symbols keep their own tables: AChangeDefaultTable applies to the signs of the areas only.
    const TQClass_UserSymbols* Symbols = Design->UserSymbols();
    for (int i = 0; Symbols && i < Symbols->Count(); ++i) {
        const auto* Item = dynamic_cast<const TQClass_UserSymbol*>(Symbols->CollectionItemClass(i));
        const TQClass_GraphicSymbol* Symbol = Item ? Item->Symbol() : nullptr;
        const TQClass_SingleSymbol* Defs = Symbol ? Symbol->SymbolDefs() : nullptr;
        // An item without symbol definitions or with an empty table name is skipped, so nothing is
        // loaded under an empty name.
        if (Defs && !Defs->SymbTab().isEmpty()) LoadSymbolLib(Defs->SymbTab(), true);
    }
}

void TQClass_QDChartParams::SetTimeLineYAxisScaleForStackPercent(bool ARestore) {
    const TQClass_QDChart* Chart = QDChart();
    // The time line settings exist for the other kinds as well, so without the test of the kind
    // this would change the scale of a time line that is not being drawn.
    if (!Chart || Chart->GetChartType() != TCTO_DiagrammTyp::gdtTimeLine) return;
    if (TQClass_QDTimeLineChart* TimeLine = Chart->TimeLineChart()) TimeLine->SetYAxisScaleForStackPercent(ARestore);
}

TQClass_QDChartDrawSeries* TQClass_QDChartParams::DrawSeries() const {
    return GetObjectAs<TQClass_QDChartDrawSeries>(1);
}

TQClass_QDChart* TQClass_QDChartParams::QDChart() const {
    return GetObjectAs<TQClass_QDChart>(2);
}

TQClass_QDChartTemplate* TQClass_QDChartParams::ChartTemplate() const {
    return GetObjectAs<TQClass_QDChartTemplate>(3);
}

TQClass_QDTimeLineDrawSeries* TQClass_QDChartParams::TimeLineDrawSeries() const {
    return GetObjectAs<TQClass_QDTimeLineDrawSeries>(4);
}

TQClass_QDChartDesign* TQClass_QDChartParams::ChartDesign() const {
    return GetObjectAs<TQClass_QDChartDesign>(5);
}

namespace {

// The value axis design points are measured against: the XY chart's axes, the grain chart's axes, and for a
// time line the left value axis as its y; none otherwise.
TQClass_ValueAxisParams* XYAxisParams(const TQClass_QDChartParams& AParams, bool AX) {
    const TQClass_QDChart* Chart = AParams.QDChart();
    if (!Chart) return nullptr;
    // Stays null for kinds without such axes and for an XY or grain chart whose settings are
    // missing, and the function then returns null at the end.
    const TQClass_QDChartAxis* Axis = nullptr;
    switch (Chart->GetChartType()) {
    case TCTO_DiagrammTyp::gdtXY:
        if (const TQClass_QDChartXY* XY = Chart->XYChart()) Axis = AX ? XY->XAxis() : XY->YAxis();
        break;
    case TCTO_DiagrammTyp::gdtGrain:
        if (const TQClass_QDChartGrain* Grain = Chart->GrainChart()) Axis = AX ? Grain->GetXAxis() : Grain->GetYAxis();
        break;
    case TCTO_DiagrammTyp::gdtTimeLine:
        // Returns directly because the left axis of a time line is of another class than Axis and
        // cannot be passed on through it. For x the condition fails, so a time line never has an x
        // value axis here.
        if (const TQClass_QDTimeLineChart* TimeLine = Chart->TimeLineChart(); TimeLine && !AX)
            if (const TQClass_QDTimeLineYAxis* Left = TimeLine->LeftYAxis()) return Left->AxisParams();
        break;
    default:
        break;
    }
    return Axis ? Axis->AxisParams() : nullptr;
}

} // namespace

TQClass_ValueAxisParams* TQClass_QDChartParams::GetXValueAxisParams() const {
    return XYAxisParams(*this, true);
}

TQClass_ValueAxisParams* TQClass_QDChartParams::GetYValueAxisParams() const {
    return XYAxisParams(*this, false);
}

double TQClass_QDChartParams::GetDesignPolyPointNormX(double AValue) const {
    TQClass_ValueAxisParams* Axis = GetXValueAxisParams();
    // Without an axis there is no scale to convert with and the result is 0. For a time line this
    // holds for every x, while y is converted on the left axis.
    return Axis ? Axis->NormiereEinzelWert(AValue) : 0;
}

double TQClass_QDChartParams::GetDesignPolyPointNormY(double AValue) const {
    TQClass_ValueAxisParams* Axis = GetYValueAxisParams();
    return Axis ? Axis->NormiereEinzelWert(AValue) : 0;
}

double TQClass_QDChartParams::GetDesignPolyPointX(double ANormValue) const {
    TQClass_ValueAxisParams* Axis = GetXValueAxisParams();
    // Goes the other way on the same axis as GetDesignPolyPointNormX, again with 0 when there is
    // none.
    return Axis ? Axis->ReNormiereEinzelWert(ANormValue) : 0;
}

double TQClass_QDChartParams::GetDesignPolyPointY(double ANormValue) const {
    TQClass_ValueAxisParams* Axis = GetYValueAxisParams();
    return Axis ? Axis->ReNormiereEinzelWert(ANormValue) : 0;
}

void TQClass_QDChartParams::NormierePolyPoints(TQClass_PolyPoints* APoints) const {
    // The two directions are independent, and a missing axis only skips its own. For a time line
    // just the y call runs, so the x coordinates are left as they are.
    if (TQClass_ValueAxisParams* X = GetXValueAxisParams()) X->NormierePolyPointsX(APoints);
    if (TQClass_ValueAxisParams* Y = GetYValueAxisParams()) Y->NormierePolyPointsY(APoints);
}

void TQClass_QDChartParams::ReNormierePolyPoints(TQClass_PolyPoints* APoints) const {
    // Looks the axes up again from the current chart kind. Points normalised under one kind
    // therefore have to be converted back before the kind changes, or the axes of the new kind
    // would be applied to them.
    if (TQClass_ValueAxisParams* X = GetXValueAxisParams()) X->ReNormierePolyPointsX(APoints);
    if (TQClass_ValueAxisParams* Y = GetYValueAxisParams()) Y->ReNormierePolyPointsY(APoints);
}

void TQClass_QDChartParams::CheckNormierePolyPoints(TQClass_PolyPoints* APoints) const {
    // Follows the same rule as the two methods above: each direction is checked only if the
    // current kind has an axis for it.
    if (TQClass_ValueAxisParams* X = GetXValueAxisParams()) X->CheckNormierePolyPointsX(APoints);
    if (TQClass_ValueAxisParams* Y = GetYValueAxisParams()) Y->CheckNormierePolyPointsY(APoints);
}

} // namespace quarvo
