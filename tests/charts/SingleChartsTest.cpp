// The single charts: their settings and stored form, the legend line of a page, one chart per frame object from
// the calculation, and the pie and the bars of the page drawn (pixels and recorded calls).
#include "charts/ChartSingleLayout.h"
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_LegendItems.h"
#include "elements/ElementFixture.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/TQAction.h"
#include "support/FakeGraphicDocument.h"
#include "support/StreamRoundTrip.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

QColor Colour(TColor C) {
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

class SingleChartsTest : public ElementTest {
protected:
    // The recorded drawing pass of the chart on page APage.
    QStringList RecordPage(TChartSingleLayout& L, int APage) {
        L.Layout->GraphicPage()->PageInformation.CurrentPage = APage;
        return Record([&](TQuarvoDC& DC) { L.Chart->IntDrawToDevice(&DC, nullptr, &Page, Options); });
    }
    static QStringList Rects(const QStringList& ALines) {
        return ALines.filter(QRegularExpression(QStringLiteral("^rect ")));
    }
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

TEST_F(SingleChartsTest, ANewSingleChartIsAPieAndKeepsItsSettingsWhenStored) {
    std::unique_ptr<TQ_Quarvo> Made = CreateQuarvoClassByGUID(666);
    auto* Single = dynamic_cast<TQClass_QDSingleCharts*>(Made.get());
    ASSERT_NE(Single, nullptr);
    EXPECT_EQ(Single->ChartType(), TQDChartType::gdpie);
    EXPECT_EQ(Single->GetImageIndex(), 261);
    EXPECT_EQ(Single->GetUserClassName(), QStringLiteral("Pie/Bar chart"));
    ASSERT_NE(Single->ChartTemplateSingleCharts(), nullptr);
    // The chart definition holds it as its eighth child.
    auto Chart = CreateRoot<TQClass_QDChart>();
    ASSERT_NE(Chart->SingleCharts(), nullptr);

    Single->SetChartType(TQDChartType::gdbar);
    EXPECT_EQ(Single->GetImageIndex(), 262);
    auto* Param = Single->SingleChartParams()->AddClassToCollection<TQClass_SingleChartParam>();
    Param->SetTitle(QStringLiteral("Ca"));
    Param->SetFormula(QStringLiteral("$WAS:CA$"));
    Single->ChartTemplateSingleCharts()->SetBackGroundOpaque(true);
    Single->QDChartDataSource()->SetMFrameObjIndex(2);
    std::unique_ptr<TQClass_QDSingleCharts> Back = Reloaded(*Single);
    EXPECT_EQ(Back->ChartType(), TQDChartType::gdbar);
    ASSERT_EQ(Back->SingleChartParams()->Count(), 1);
    EXPECT_EQ(Back->SingleChartParams()->Param(0)->Title(), QStringLiteral("Ca"));
    EXPECT_EQ(Back->SingleChartParams()->Param(0)->Formula(), QStringLiteral("$WAS:CA$"));
    EXPECT_TRUE(Back->ChartTemplateSingleCharts()->BackGroundOpaque());
    EXPECT_EQ(Back->QDChartDataSource()->MFrameObjIndex(), 2);
    EXPECT_EQ(StoredBytes(*Back), StoredBytes(*Single));
}

TEST_F(SingleChartsTest, TheLegendShowsTheTitleAndThePagesValueAndShare) {
    auto Single = CreateRoot<TQClass_QDSingleCharts>();
    TQClass_SingleChartParams* Params = Single->SingleChartParams();
    for (const char* Title : {"Ca", "Mg", "Na"})
        Params->AddClassToCollection<TQClass_SingleChartParam>()->SetTitle(QLatin1String(Title));
    AddSingleChartRows(*Single, {{1, 1, 1}, {12.345, 0, 37.655}});
    TQClass_SingleChartParam* Ca = Params->Param(0);
    Ca->SetLegendValueDigits(1);
    struct TCase {
        int Page, Index;
        bool Value, Percent;
        const char* Text;
    } Cases[] = {
        {1, 0, false, false, "Ca"},
        {2, 0, true, false, "Ca\r\n12.3"},
        {2, 0, false, true, "Ca\r\n24.69%"},
        {1, 0, true, true, "Ca\r\n1\r\n33.33%"},
        {3, 0, true, true, "Ca"}, // no record for the page: the title alone
        {2, 3, true, true, ""},   // no such parameter
        {2, -1, true, true, ""},
    };
    for (const TCase& C : Cases) {
        Ca->SetLegendShowValue(C.Value);
        Ca->SetLegendShowPercentValue(C.Percent);
        EXPECT_EQ(Single->GetLegendText(C.Page, C.Index), QLatin1String(C.Text)) << C.Page << " " << C.Index;
    }
}

// The legend: one entry per parameter with the values of the page drawn.
TEST_F(SingleChartsTest, TheLegendHasAnEntryPerParameterForThePageDrawn) {
    TChartSingleLayout L = BuildChartSingleLayout(TQDChartType::gdpie);
    AddSingleChartRows(*L.Single, {{1, 1, 1, 1}});
    for (int i = 0; i < 4; ++i) L.Single->SingleChartParams()->Param(i)->SetLegendShowPercentValue(true);
    for (auto [Page, Share] : {std::pair{1, "50%"}, std::pair{2, "25%"}}) {
        L.Layout->GraphicPage()->PageInformation.CurrentPage = Page;
        L.Chart->LEGEND_FinalCalculation();
        const TQClass_LegendItems* Items = L.Chart->LEGEND_GetItems();
        ASSERT_EQ(Items->Count(), 4);
        EXPECT_EQ(dynamic_cast<const TQClass_LegendItem*>(Items->At(0))->Text(),
                  QStringLiteral("Ca\r\n") + QLatin1String(Share));
    }
}

class SingleChartsPipelineTest : public TChartLoaderTest<SingleChartsTest> {};

TEST_F(SingleChartsPipelineTest, EachFrameObjectGivesOneChartAndAPage) {
    auto* Frame = AddTestChild<TTestChartMFrame>(Document.get());
    for (int i = 0; i < 3; ++i) Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->QDChart()->SetChartType(gdtSingleCharts);
    TQClass_QDSingleCharts* Single = Chart->QDChart()->SingleCharts();
    for (const char* Formula : {"$WAS:CA$", "$GEO:MG$"})
        Single->SingleChartParams()->AddClassToCollection<TQClass_SingleChartParam>()->SetFormula(
            QLatin1String(Formula));
    EXPECT_EQ(Chart->CALC_GetPageCount(), 0);

    Chart->CreateElementPictures();
    EXPECT_EQ(Loader.Asked.size(), 3u);
    EXPECT_EQ(Loader.SingleChartDatTypes, (QStringList{QStringLiteral("WAS"), QStringLiteral("GEO")}));
    EXPECT_EQ(Chart->CALC_GetPageCount(), 3);
    // values 1 and 2: a third and two thirds of the circle
    EXPECT_EQ(Single->ResultTable()->GetRecord(2)->GetValueReal(1), 240);
    // A new calculation starts afresh; a data source for one object gives one page.
    Single->QDChartDataSource()->SetMFrameObjIndex(2);
    Chart->CreateElementPictures();
    EXPECT_EQ(Chart->CALC_GetPageCount(), 1);
    Chart->ClearElementPictures();
    EXPECT_EQ(Chart->CALC_GetPageCount(), 0);
}

// The pictures of ./dev shots: every sector in its colour, turning counter-clockwise from the top.
TEST_F(SingleChartsTest, ThePieTurnsFromTheTopWithASectorPerParameter) {
    TChartSingleLayout L = BuildChartSingleLayout(TQDChartType::gdpie);
    const QImage Picture = DrawChartSingleLayout(L);
    // the element 100, 150, 800 x 700: centre (500, 500), radius 350; angles 180, 90, 54, 36
    const double Starts[] = {0, 180, 270, 324, 360};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double W = (Starts[i] + Starts[i + 1]) / 2 * std::numbers::pi / 180;
        const QPoint Inside(int(std::lround((500 - 250 * std::sin(W)) / 2)),
                            int(std::lround((500 - 250 * std::cos(W)) / 2)));
        EXPECT_EQ(Picture.pixelColor(Inside), Colour(SingleChartColors[i]));
    }
    // outside the circle inside the element: nothing
    EXPECT_EQ(Picture.pixelColor(60, 90), QColor(Qt::white));
    // The template's circle in the contour's colour (black) at the top of the pie.
    bool Ring = false;
    for (int y = 70; y <= 80 && !Ring; ++y) Ring = Picture.pixelColor(250, y) == QColor(Qt::black);
    EXPECT_TRUE(Ring);
}

TEST_F(SingleChartsTest, BarsStandSideBySideAndAParameterWithoutAngleDrawsNone) {
    TChartSingleLayout L = BuildChartSingleLayout(TQDChartType::gdbar);
    L.Single->ResultTable()->ClearRecords();
    AddSingleChartRows(*L.Single, {{1, 0, 3, 2}});
    const QStringList Lines = Rects(RecordPage(L, 1));
    // 800 div 4 = 200 wide from x 100, on the bottom 850; heights 700 * angle / 180 for angles 60, 0, 180, 120
    ASSERT_EQ(Lines.size(), 3) << Lines.join(QLatin1Char('\n')).toStdString();
    const struct { int X, Top; } Bars[] = {{100, 850 - 233}, {500, 150}, {700, 850 - 467}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Lines[i].startsWith(QStringLiteral("rect %1,%2 ").arg(Bars[i].X).arg(Bars[i].Top)))
            << Lines[i].toStdString();
    const QImage Picture = DrawChartSingleLayout(L);
    EXPECT_EQ(Picture.pixelColor(300, 400), Colour(SingleChartColors[2]));
    EXPECT_EQ(Picture.pixelColor(200, 400), QColor(Qt::white)); // the empty second bar
}

TEST_F(SingleChartsTest, EachPageDrawsItsRecordAndASingleRecordEveryPage) {
    struct TCase {
        int Rows, Page;
        int Bars; // bars drawn: the record k holds the values 1 and k + 1, so that only record 0 has two
    } Cases[] = {{1, 1, 2}, {1, 5, 2}, {3, 1, 2}, {3, 2, 2}, {3, 4, 0}, {0, 1, 0}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Rows << " rows, page " << C.Page);
        TChartSingleLayout L = BuildChartSingleLayout(TQDChartType::gdbar);
        while (L.Single->SingleChartParams()->Count() > 2)
            L.Single->SingleChartParams()->FreeI(L.Single->SingleChartParams()->Param(2));
        L.Single->ResultTable()->ClearRecords();
        for (int k = 0; k < C.Rows; ++k) AddSingleChartRows(*L.Single, {{1, double(k + 1)}});
        const QStringList Lines = Rects(RecordPage(L, C.Page));
        ASSERT_EQ(Lines.size(), C.Bars);
        if (C.Bars == 0) continue;
        // the second bar is as high as the element; the first shows which record was drawn
        const int Record = C.Rows == 1 ? 0 : C.Page - 1;
        const int FirstTop = 850 - int(std::lround(700.0 * (360.0 / (Record + 2)) / (360.0 - 360.0 / (Record + 2))));
        EXPECT_TRUE(Lines[0].startsWith(QStringLiteral("rect 100,%1 ").arg(Record == 0 ? 150 : FirstTop)))
            << Lines[0].toStdString();
    }
}

TEST_F(QuarvoTest, ANewParameterTakesOnlyItsSignColourFromThePalette) {
    CreateDefaultColorPalette();
    auto Params = CreateRoot<TQClass_SingleChartParams>();
    auto Default = CreateRoot<TQClass_SingleChartParam>();
    const TColor DefaultOutline = Default->SignOutLine()->OutLine()->Color();
    const struct {
        int Position;
        TColor Colour;
    } Cases[] = {{0, 0x0000FF}, {1, 0x00FF00}, {13, 0x000080}, {14, 0x0000FF}}; // red, lime, maroon, red again
    for (int k = 0; k <= 14; ++k) Params->AddClassToCollection<TQClass_SingleChartParam>();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Position);
        const TQClass_SignOutLine* Sign = Params->Param(C.Position)->SignOutLine();
        EXPECT_EQ(Sign->Sign()->Colors()->SignColor(), C.Colour);
        // the outline and the prepared symbol fill stay as a new parameter has them
        EXPECT_EQ(Sign->OutLine()->Color(), DefaultOutline);
        EXPECT_TRUE(Sign->Sign()->Colors()->Transparent());
    }
}

} // namespace
} // namespace quarvo::test
