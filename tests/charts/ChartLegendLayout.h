// A layout with a time-line diagram of three wells stacked by an aggregation, a mean line on the first well, and
// beside it in the same frame a legend element that shows the diagram's entries. Shared by the legend tests and
// the picture of ./dev shots.
#pragma once

#include "charts/ChartSiteFrame.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/timelines/TQClass_QDTimeLineCalcLines.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "objects/SiteObjectFixture.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QImage>

#include <array>
#include <memory>

namespace quarvo::test {

// The stack colours of the three wells.
inline constexpr std::array<TColor, 3> StackColors{0x0000FF, 0x00A000, 0xFF0000}; // red, green, blue

// Sites and Layout own what they point to, while Frame, Chart and Legend merely point at elements
// added below Layout and are valid no longer than it. Members are destroyed in reverse order, so
// Layout goes before the Sites its frame was built from; keep Sites declared first.
struct TChartLegendLayout {
    std::unique_ptr<SiteObjectFixture> Sites;
    std::unique_ptr<TQClass_Graphic> Layout;
    TTestChartSFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = nullptr;
    TQClass_DrawGraphicLegend* Legend = nullptr;
};

inline TChartLegendLayout BuildChartLegendLayout() {
    // The palettes are globals shared by all layouts in the process, so they are created only
    // while still null.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    RegisterChartFrameTestClasses();
    TChartLegendLayout L;
    L.Sites = std::make_unique<SiteObjectFixture>();
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    L.Frame = AddSiteChartFrame(L.Layout->GraphicObjects(), *L.Sites);

    L.Chart = AddTestChild<TQClass_DrawQDChart>(L.Frame->GetGroupObjects());
    L.Chart->SetBasicProperties(50, 50, 900, 700, 1);
    // The legend finds its source by this name, so the text must stay equal to the one passed to
    // SetSourceElementName below.
    L.Chart->GetBasic()->SetElementName(QStringLiteral("Water levels"));
    L.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = L.Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    const char* Wells[] = {"Well 1", "Well 2", "Well 3"};
    // The wells differ just in caption, legend macro and stack colour. The bound 3 must match both
    // Wells and StackColors, which are indexed without a check.
    for (int i = 0; i < 3; ++i) {
        auto* Well = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        Well->SetUserCaption(QString::fromUtf8(Wells[i]));
        Well->DataSource()->SetDataSourceType(1);
        Well->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
        Well->LegendMacros()->AddClassToCollection(TQClass_LegendMacro::Class());
        Well->LegendMacros()->LegendMacro(0)->SetMacro(QString::fromUtf8(Wells[i]));
        // The wells give up their own legend entries here; the aggregation added after the loop is
        // left at its default.
        Well->Graphic()->SetShowInLegend(false);
        Well->Graphic()->StackSignOutLine()->SetSolidSingleColor(StackColors[size_t(i)]);
    }
    // Serie counts from 0, so this is Well 1, whereas the IDs given to the aggregation below start
    // at 1.
    auto* Mean = Series->Serie(0)->CalculatedLines()->AddClassToCollection<TQClass_QDTimeLineSpecial>();
    Mean->SetSLineType(TtlsLine::tlsl_mean);
    auto* Stack = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Stack->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    Stack->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Stack);
    // IDs 1, 2 and 3 mean the three wells, which relies on their being added before any other
    // series.
    Stack->Aggregation()->SourceSeries()->AddIDs({1, 2, 3});

    L.Legend = AddTestChild<TQClass_DrawGraphicLegend>(L.Frame->GetGroupObjects());
    L.Legend->SetElementPosition(1000, 100, 700, 0);
    L.Legend->GetBasic()->SetLayer(1);
    L.Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Water levels"));

    {
        // The fake loader is bound just for this block, so CreateElementPictures must run inside
        // it. The points lie on three successive days, as adding 1 to a date value moves it by one
        // day.
        TBoundFakeChartLoader Loader;
        const double Day = EncodeDate(2024, 6, 1);
        Loader.TimeLinePoints = {{Day, 1, 1}, {Day + 1, 2, 2}, {Day + 2, 4, 3}};
        L.Chart->CreateElementPictures();
    }
    // The chart is calculated first because the legend shows the chart's entries.
    L.Chart->CalcDraw();
    L.Legend->CalcDraw();
    return L;
}

// Chart and legend sit in the frame's group, not directly among the page's objects, so both
// collections are passed.
inline QImage DrawChartLegendLayout(TChartLegendLayout& L) {
    return DrawHalfScalePage(1800, 800, {L.Layout->GraphicObjects(), L.Frame->GetGroupObjects()});
}

} // namespace quarvo::test
