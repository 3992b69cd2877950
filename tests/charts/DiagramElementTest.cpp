// The diagram element: its stored form, the margins and chart world of each kind, the templates of the
// triangular diagrams recorded call by call against the points the chart world gives, and the calculation of
// its series through a fake loader.
#include "charts/ChartTemplatesLayout.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/kinds/TQClass_QDChartDurovN.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_QDTimeLineYAxis.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/ElementFixture.h"
#include "elements/TQClass_DiagParams.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/StringList.h"
#include "platform/DateTime.h"
#include "primitives/QuarvoFontDrawing.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "support/StreamRoundTrip.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <tuple>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

// Builds chart elements on a throwaway layout, sets kind and switches through the chart definition
// and the template, and compares what the element answers, stores or draws with values worked out
// in the tests. Drawing checks go through the fixture's recorder, which turns device calls into
// text lines starting with "line", "text" or "rect"; the helpers below pick those lines apart.
// Positions pass through two worlds: the chart world turns chart units into page units, then the
// page turns these into device units. Margins feed the chart world, so they have to be calculated
// or set before a world is created.
class DiagramElementTest : public ElementTest {
protected:
    // The base fixture is set up before the layout is touched. The layout is then marked as one
    // and gets its layer visibility table, so the charts that the tests add and draw find both in
    // place.
    void SetUp() override {
        ElementTest::SetUp();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
    }
    // Despite its type, ARect holds left, top, width and height: its last two values go to
    // SetBasicProperties as sizes. {100, 200, 1000, 600} therefore makes an element reaching from
    // 100 to 1100 across and from 200 to 800 down.
    TQClass_DrawQDChart* NewChart(TCTO_DiagrammTyp AKind, TRect ARect = {0, 0, 1000, 1000}) {
        auto* Chart = AddTestChild<TQClass_DrawQDChart>(Layout->GraphicObjects());
        Chart->SetBasicProperties(ARect.Left, ARect.Top, ARect.Right, ARect.Bottom, 1);
        Chart->QDChart()->SetChartType(AKind);
        return Chart;
    }
    // The template's switches for labels, parameters and background decide which texts and
    // rectangles are drawn, and the first two also change the margins. A test that changes them
    // has to calculate the margins again before it looks at positions.
    static TQClass_QDChartTemplate* TemplateOf(TQClass_DrawQDChart* AChart) {
        return AChart->QDChartParams()->ChartTemplate();
    }
    // The recorded lines and texts of one template drawn on a page of 1000 by 1000 units.
    QStringList RecordTemplate(TQClass_DrawQDChart* AChart) {
        // The chart world is built from the offsets that CalcMargins leaves in the element, so
        // this order matters: the other way round, the template would be drawn with the margins of
        // an earlier state.
        AChart->CalcMargins();
        std::unique_ptr<TWO_System> ChartWorld = AChart->CreateChartWorld();
        // The device is given and the export group is null, so the template paints only on the
        // recording device. The world is passed as a plain pointer and stays owned by this method
        // until the recording is finished.
        return Record([&](TQuarvoDC& DC) {
            switch (AChart->ChartType()) {
            case gdtTri:
                AChart->DrawTriangleTemplate(&DC, nullptr, &Page, ChartWorld.get(), Options);
                break;
            case gdtPiper:
                AChart->DrawPiperTemplate(&DC, nullptr, &Page, ChartWorld.get(), Options);
                break;
            case gdtDurov:
                AChart->DrawDurovTemplate(&DC, nullptr, &Page, ChartWorld.get(), Options);
                break;
            // Any kind without a case of its own ends here and is drawn with the Genese template.
            // The helper is therefore meaningful only for the four triangular kinds; a new kind
            // needs its own case.
            default:
                AChart->DrawGeneseTemplate(&DC, nullptr, &Page, ChartWorld.get(), Options);
                break;
            }
        });
    }
    // Neither "NO3" nor "Fe" has a measurement parameter.
    static void ClearIons(TQClass_DrawQDChart* AChart) {
        // The two entries stay in the list and only lose their parameter name, which the template
        // treats like a missing ion. The Piper list is changed whatever kind the chart currently
        // has, so this has no effect on the lists of the other kinds.
        TQClass_DiagParams* Params = AChart->QDChart()->PiperChart()->Params();
        for (int i = 0; i < Params->Count(); ++i)
            if (auto* P = dynamic_cast<TQClass_DiagParam*>(Params->At(i));
                P && (P->GetUserClassName() == QLatin1String("NO3") || P->GetUserClassName() == QLatin1String("Fe")))
                P->SetParameterName(QString());
    }
    // Keeps the order of drawing, which the tests rely on when they compare whole lists or pick
    // texts by index. The result is what stands between the first two quotation marks of a
    // recorded line, so a text that itself contains such a mark would be cut short there.
    static QStringList Texts(const QStringList& ALines) {
        QStringList Result;
        static const QRegularExpression Quoted(QStringLiteral("\"([^\"]*)\""));
        for (const QString& Line : Starting(ALines, QStringLiteral("text"))) Result << Quoted.match(Line).captured(1);
        return Result;
    }
    // GoogleTest makes a new fixture object for every test, so charts added to this layout do not
    // carry over from one test to the next.
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
    // On this page one unit is one device pixel: an element placed at 100,100 is recorded at
    // 100,100. That lets recorded coordinates be compared with converted page points directly.
    TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

TEST_F(DiagramElementTest, ConstructionSetsKindChildrenAndFixedAnswers) {
    auto* Chart = NewChart(gdtTri);
    EXPECT_EQ(Chart->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawQDChart);
    EXPECT_EQ(Chart->GetUserClassName(), QStringLiteral("Measurement value graphic"));
    EXPECT_EQ(Chart->GetImageIndex(), 114);
    TQL_ProblemInfo Problem;
    // The old text and the values of -1 further down are there to be overwritten. Had they started
    // empty or at zero, a method that wrote nothing would pass as well.
    Problem.TheProblemStr = QStringLiteral("old");
    Chart->GetProblemInfo(Problem);
    EXPECT_EQ(Problem.TheProblem, 1180);
    EXPECT_EQ(Problem.TheLoesung, 0);
    EXPECT_TRUE(Problem.TheProblemStr.isEmpty());
    int W = -1, B = -1, E = -1;
    EXPECT_TRUE(Chart->GetMinElWide(0, W, B, E));
    EXPECT_EQ(std::tuple(W, B, E), std::tuple(400, 0, 0));
    // A new chart definition is a time line; the class registry makes the element by its number.
    EXPECT_EQ(CreateRoot<TQClass_QDChart>()->GetChartType(), gdtTimeLine);
    // Makes the element the way a loader would, from the class number alone. The number belongs to
    // the stored format, so a changed registration would break documents even if the class itself
    // still worked.
    auto Made = CreateRoot(QuarvoClassRegistry().GetQuarvoClass(241));
    ASSERT_TRUE(Made);
    EXPECT_EQ(Made->ClassType(), TQClass_DrawQDChart::Class());
}

TEST_F(DiagramElementTest, MarginsByKindAndLabels) {
    auto* XY = NewChart(gdtXY);
    // With a fixed grid the chart takes the whole element and both offsets are zero, whatever
    // texts are switched on. The margin rules checked afterwards apply only once the grid is free
    // again.
    XY->QDChart()->XYChart()->SetFixedGrid(true);
    XY->CalcMargins();
    EXPECT_EQ(std::pair(XY->FChartXOffset, XY->FChartYOffset), std::pair(0, 0));
    XY->QDChart()->XYChart()->SetFixedGrid(false);
    // With the labels off, the axis title alone enlarges the margin, so the lower bound of 40 can
    // be given without knowing any label size.
    TemplateOf(XY)->Labels()->SetDoDraw(false);
    XY->QDChart()->XYChart()->YAxis()->ChartParameter()->SetTitle(QStringLiteral("Chloride"));
    XY->CalcMargins();
    EXPECT_EQ(XY->FXAxParamTextAbst, 40);
    EXPECT_EQ(XY->FLYAxParamTextAbst, 40);
    EXPECT_EQ(XY->FRYAxParamTextAbst, 40);
    EXPECT_GT(XY->FChartXOffset, 40); // 20 + the title's height + 20

    auto* Tri = NewChart(gdtTri);
    TemplateOf(Tri)->Labels()->SetDoDraw(false);
    TemplateOf(Tri)->Parameters()->SetDoDraw(false);
    // The title is set while parameters are still switched off, to show that a corner name takes
    // no room unless it is drawn. Switching the parameters on then widens the X offset from 20 to
    // more than 60 and leaves the Y offset at 20.
    Tri->QDChart()->Triangle()->LeftEdge()->SetTitle(QStringLiteral("A long corner title"));
    Tri->CalcMargins();
    EXPECT_EQ(std::pair(Tri->FChartXOffset, Tri->FChartYOffset), std::pair(20, 20));
    TemplateOf(Tri)->Parameters()->SetDoDraw(true);
    Tri->CalcMargins();
    EXPECT_GT(Tri->FChartXOffset, 60);
    EXPECT_EQ(Tri->FChartYOffset, 20);
}

TEST_F(DiagramElementTest, ChartWorldMapsTheKindsCornersOntoTheChartArea) {
    // X1, Y1 is the chart point at the upper left of the chart area and X2, Y2 the one at the
    // lower right. Y usually falls from top to bottom, but the circle runs from -1 down to 1,
    // which is why the height is taken as an absolute value below. Equal marks the kinds that keep
    // one scale for both directions.
    const struct {
        TCTO_DiagrammTyp Kind;
        double X1, Y1, X2, Y2;
        bool Equal;
    } Cases[] = {{gdtTri, 0, 0.866, 1.0, 0, true},        {gdtGeneseBbg, -0.866, 1, 1.0, -0.866, true},
                 {gdtPiper, -1.02, 1.752, 1.02, 0, true}, {gdtDurov, -0.866, 1.866, 1.0, 0, true},
                 {gdtCircle, -1.0, -1.0, 1.0, 1.0, true}, {gdtXY, 0, 1, 1.0, 0, false},
                 {gdtSchoeller, 0, 1, 1.0, 0, false}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        auto* Chart = NewChart(C.Kind, {100, 200, 1000, 600});
        // The offsets are set by hand instead of being calculated, so the expected area does not
        // depend on fonts or titles.
        Chart->FChartXOffset = 30;
        Chart->FChartYOffset = 40;
        std::unique_ptr<TWO_System> World = Chart->CreateChartWorld();
        ASSERT_TRUE(World);
        // The offsets are taken off on both sides: 100 + 30 and 100 + 1000 - 30 across, 200 + 40
        // and 200 + 600 - 40 down. This leaves an area of 940 by 520 units.
        const double L = 130, T = 240, R = 1070, B = 760;
        if (!C.Equal) {
            EXPECT_EQ(World->ConWX(C.X1), L);
            EXPECT_EQ(World->ConWY(C.Y1), T);
            EXPECT_EQ(World->ConWX(C.X2), R);
            EXPECT_EQ(World->ConWY(C.Y2), B);
            continue;
        }
        // The tighter direction sets the common scale and the other one is centred. For the Piper
        // kind 940 / 2.04 is about 460.8 and 520 / 1.752 about 296.8, so 296.8 is used; the
        // diagram is then about 605 units wide and starts near 130 + (940 - 605) / 2 = 297, while
        // its height fills the area.
        const double Scale = std::min((R - L) / (C.X2 - C.X1), (B - T) / std::abs(C.Y1 - C.Y2));
        const double W = (C.X2 - C.X1) * Scale, H = std::abs(C.Y1 - C.Y2) * Scale;
        const double Left = L + (R - L - W) / 2, Top = T + (B - T - H) / 2;
        // The world returns whole units and the expected corners are fractions, hence the
        // tolerance of one unit. The kinds with independent axes hit the area's corners exactly
        // and are compared without one.
        EXPECT_NEAR(World->ConWX(C.X1), Left, 1);
        EXPECT_NEAR(World->ConWX(C.X2), Left + W, 1);
        EXPECT_NEAR(World->ConWY(C.Y1), Top, 1);
        EXPECT_NEAR(World->ConWY(C.Y2), Top + H, 1);
    }
    // An unknown kind has no chart coordinates and gives a null world, so code that draws has to
    // test the pointer before it converts points.
    auto* Unknown = NewChart(gdtUnknown);
    EXPECT_FALSE(Unknown->CreateChartWorld());
}

TEST_F(DiagramElementTest, PiperTemplateDrawsItsLinesAtTheChartWorldsPoints) {
    auto* Chart = NewChart(gdtPiper);
    // Without the labels, and without nitrate and iron, only the plain ion names remain as texts,
    // which lets the whole text list be compared at the end.
    TemplateOf(Chart)->Labels()->SetDoDraw(false);
    ClearIons(Chart);
    const QStringList Lines = RecordTemplate(Chart);
    const QStringList Drawn = Starting(Lines, QStringLiteral("line"));
    ASSERT_EQ(Drawn.size(), 83);
    std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
    // A device line starts at its first point and stops within a pixel of its second (the last pixel is not
    // drawn, and a dashed line may end inside its last dash).
    auto ExpectLine = [&](const QString& ALine, double X1, double Y1, double X2, double Y2) {
        SCOPED_TRACE(ALine.toStdString());
        const QStringList Parts = ALine.split(QLatin1Char(' '));
        ASSERT_GE(Parts.size(), 3);
        const QStringList P1 = Parts[1].split(QLatin1Char(',')), P2 = Parts[2].split(QLatin1Char(','));
        EXPECT_EQ(P1[0].toInt(), Page.ConWX(CW->ConWX(X1)));
        EXPECT_EQ(P1[1].toInt(), Page.ConWY(CW->ConWY(Y1)));
        EXPECT_NEAR(P2[0].toDouble(), Page.ConWX(CW->ConWX(X2)), 1.0);
        EXPECT_NEAR(P2[1].toDouble(), Page.ConWY(CW->ConWY(Y2)), 1.0);
    };
    // Families 1 to 8 for j = 1, then j = 2 begins with family 1; the last line is the diamond's diagonal.
    const double Family1[][4] = {{0.12, 0, 0.57, 0.866 - 0.0866},
                                 {0.97, 0.0866, 0.07, 0.0866},
                                 {0.12, 0, 0.07, 0.0866},
                                 {-0.97, 0.0866, -0.07, 0.0866},
                                 {-0.12, 0, -0.07, 0.0866},
                                 {-0.12, 0, -0.57, 0.866 - 0.0866},
                                 {-0.45, 0.886 + 0.0866, 0.05, 0.1066},
                                 {0.05, 1.752 - 0.0866, -0.45, 0.886 - 0.0866},
                                 {0.22, 0, 0.62, 0.866 - 0.1732}};
    for (int i = 0; i < 9; ++i) ExpectLine(Drawn[i], Family1[i][0], Family1[i][1], Family1[i][2], Family1[i][3]);
    ExpectLine(Drawn.last(), -0.5, 0.886, 0.5, 0.886);
    // j = 5 is drawn with the main division line, the others with the help division line.
    const auto Pen = [](const QString& ALine) { return ALine.section(QLatin1Char(' '), 3); };
    // Line f of step j has the index (j - 1) * 8 + f - 1, so 4 * 8 is the first line of j = 5 and
    // 4 * 8 + 7 its eighth. A change in the order of the families would move these indexes.
    EXPECT_EQ(Pen(Drawn[4 * 8]), Pen(Drawn[4 * 8 + 7]));
    EXPECT_NE(Pen(Drawn[4 * 8]), Pen(Drawn[0]));
    EXPECT_EQ(Texts(Lines), QStringList({"Na+K", "HCO3", "Ca", "Cl", "Mg", "SO4", "Cl+SO4", "Ca+Mg"}));
}

TEST_F(DiagramElementTest, PiperIonNamesFollowTheAssignedParameters) {
    auto* Chart = NewChart(gdtPiper);
    TemplateOf(Chart)->Labels()->SetDoDraw(false);
    TQClass_DiagParams* Params = Chart->QDChart()->PiperChart()->Params();
    // Gives null when no entry has the name; both results are checked before use, since the test
    // changes the entries through these pointers.
    auto Find = [&](const char* AName) -> TQClass_DiagParam* {
        for (int i = 0; i < Params->Count(); ++i)
            if (auto* P = dynamic_cast<TQClass_DiagParam*>(Params->At(i)); P && P->GetUserClassName() == AName)
                return P;
        return nullptr;
    };
    TQClass_DiagParam* NO3 = Find("NO3");
    TQClass_DiagParam* Fe = Find("Fe");
    ASSERT_TRUE(NO3 && Fe);
    NO3->SetParameterName(QString()); // present but without a parameter counts as absent
    // Iron joins both names that contain calcium, the corner's and the combined one on the
    // diamond. Nitrate does the same for sulphate once it has a parameter.
    Fe->SetParameterName(QStringLiteral("WAS:FE"));
    EXPECT_EQ(Texts(RecordTemplate(Chart)),
              QStringList({"Na+K", "HCO3", "Ca+Fe", "Cl", "Mg", "SO4", "Cl+SO4", "Ca+Mg+Fe"}));
    NO3->SetParameterName(QStringLiteral("WAS:NO3"));
    TemplateOf(Chart)->Labels()->SetDoDraw(true);
    const QStringList All = Texts(RecordTemplate(Chart));
    // The ion names keep their places when the labels are switched on: index 5 is still the
    // sulphate corner and index 6 the combined chloride name. Percentage labels drawn in front of
    // them would shift this window.
    EXPECT_EQ(All.mid(5, 2), QStringList({"SO4+NO3", "Cl+SO4+NO3"}));
    EXPECT_EQ(All.count(QStringLiteral("50%")), 6);
}

TEST_F(DiagramElementTest, TemplateCallCountsOfTheOtherTriangularKinds) {
    auto* Tri = NewChart(gdtTri);
    TQClass_QDChartTriangle* Edges = Tri->QDChart()->Triangle();
    Edges->LeftEdge()->SetTitle(QStringLiteral("Ca"));
    Edges->UpperEdge()->SetTitle(QStringLiteral("Mg"));
    Edges->RightEdge()->SetTitle(QStringLiteral("Na"));
    const QStringList TriLines = RecordTemplate(Tri);
    // The two 100 % lines of length 0 paint nothing on a device; the export keeps all 32.
    EXPECT_EQ(Starting(TriLines, QStringLiteral("line")).size(), 30);
    {
        auto Model = CreateRoot<TQClass_GrfExpGroup>();
        std::unique_ptr<TWO_System> CW = Tri->CreateChartWorld();
        // Now the device is null and the export group is given, so the same template is collected
        // as export elements. This shows the lines that a device drops because they have no
        // length.
        Tri->DrawTriangleTemplate(nullptr, Model.get(), &Page, CW.get(), Options);
        int LineCount = 0, TextCount = 0;
        // The conditional picks one of the two counters and the picked one is raised. Whatever is
        // not a text counts as a line, so an additional element type in the template would change
        // the line count.
        for (int i = 0; i < Model->Elements()->Count(); ++i)
            (dynamic_cast<TQClass_GrfExpText*>(Model->Elements()->At(i)) ? TextCount : LineCount) += 1;
        EXPECT_EQ(LineCount, 32);
    }
    EXPECT_EQ(Texts(TriLines).size(), 12);
    // The corner names come last, after nine other texts, which is why the list is read from index
    // 9.
    EXPECT_EQ(Texts(TriLines).mid(9), QStringList({"Ca", "Mg", "Na"}));
    // Labels off and an empty corner name: only the two other corner names.
    TemplateOf(Tri)->Labels()->SetDoDraw(false);
    // Labels are already off here, so an empty title has to leave no text at all; an empty string
    // drawn anyway would appear as an additional entry in the list.
    Edges->UpperEdge()->SetTitle(QString());
    EXPECT_EQ(Texts(RecordTemplate(Tri)), QStringList({"Ca", "Na"}));

    auto* Durov = NewChart(gdtDurov);
    const QStringList DurovLines = RecordTemplate(Durov);
    // The counts are for a chart with its template unchanged, labels included. They catch a lost
    // or doubled family of lines, but not a line in the wrong place.
    EXPECT_EQ(Starting(DurovLines, QStringLiteral("line")).size(), 80);
    EXPECT_EQ(Texts(DurovLines).size(), 10);
    auto* Genese = NewChart(gdtGeneseBbg);
    const QStringList GeneseLines = RecordTemplate(Genese);
    EXPECT_EQ(Starting(GeneseLines, QStringLiteral("line")).size(), 81);
    EXPECT_EQ(Texts(GeneseLines).size(), 12);
}

TEST_F(DiagramElementTest, StoredFormIsStableAndReloadsWithItsSeries) {
    auto* Chart = NewChart(gdtXY, {100, 200, 1500, 900});
    TQClass_QDChartSeries* Series = Chart->QDChartParams()->DrawSeries()->Series();
    Series->AddClassToCollection<TQClass_QDChartSerie>()->SetUserCaption(QStringLiteral("Chloride"));
    auto* Second = Series->AddClassToCollection<TQClass_QDChartSerie>();
    // The two series differ in what they set, so mixing them up or losing their order on reload
    // would be noticed.
    Second->DataSource()->SetMFrameObjIndex(2);
    Second->XYSeriesParameters()->SetYFormula(QStringLiteral("$WAS:SO4$"));
    const QByteArray Bytes = StoredBytes(*Chart);
    // Storing a second time has to give the same bytes, which also shows that storing does not
    // change the element. Comparing the reloaded element's bytes afterwards covers every stored
    // property, including those not looked at one by one.
    EXPECT_EQ(StoredBytes(*Chart), Bytes);
    auto Back = Reloaded(*Chart);
    EXPECT_EQ(StoredBytes(*Back), Bytes);
    EXPECT_EQ(Back->ChartType(), gdtXY);
    EXPECT_EQ(Back->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawQDChart);
    TQClass_QDChartSeries* BackSeries = Back->QDChartParams()->DrawSeries()->Series();
    ASSERT_EQ(BackSeries->SerieCount(), 2);
    EXPECT_EQ(BackSeries->Serie(0)->UserCaption(), QStringLiteral("Chloride"));
    EXPECT_EQ(BackSeries->Serie(1)->DataSource()->MFrameObjIndex(), 2);
    EXPECT_EQ(BackSeries->Serie(1)->XYSeriesParameters()->YFormula(), QStringLiteral("$WAS:SO4$"));
    // The query name was never set in this test, so this is the default of a new data source, and
    // it has to survive the reload too.
    EXPECT_EQ(BackSeries->Serie(1)->DataSource()->QueryName(), QStringLiteral("->UTQREP"));
}

TEST_F(DiagramElementTest, AxisLengthsComeFromTheMarginsAndLeaveTheElementAsItWas) {
    auto* Chart = NewChart(gdtXY, {100, 200, 1500, 900});
    Chart->FChartXOffset = 70;
    Chart->FChartYOffset = 60;
    EXPECT_TRUE(Chart->POSITION_CanChangeAxisLength());
    double X = 0, Y = 0;
    // The axis length is the element's size less the margin on both sides: 1500 - 2 * 70 = 1360
    // and 900 - 2 * 60 = 780.
    Chart->POSITION_GetAxisLenghts(X, Y);
    EXPECT_EQ(std::pair(X, Y), std::pair(1360.0, 780.0));
    // Building the chart may have marked the layout as changed, so the flag is cleared first. What
    // it shows afterwards comes from the setter alone, which leaves both size and flag as they
    // were.
    Layout->IsChangedGraph = false;
    Chart->POSITION_SetAxisLenghts(1000, 500);
    EXPECT_EQ(Chart->GetBasic()->XWide(), 1500);
    EXPECT_EQ(Chart->GetBasic()->YWide(), 900);
    EXPECT_FALSE(Layout->IsChangedGraph);
    // The answer depends on the current kind and is not remembered from the XY chart.
    Chart->QDChart()->SetChartType(gdtPiper);
    EXPECT_FALSE(Chart->POSITION_CanChangeAxisLength());
}

TEST_F(DiagramElementTest, RefreshRectangleCoversTheDesignTexts) {
    auto* Chart = NewChart(gdtTri, {1000, 1000, 1000, 1000});
    Chart->CalcMargins();
    auto* Text = Chart->QDChartParams()->ChartDesign()->UserTexts()->AddClassToCollection<TQClass_UserText>();
    Text->SetRXPos(0);
    Text->SetRYPos(0);
    std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
    // The text stands at the chart's origin near the lower left corner. The rectangle reaches 500
    // units beyond that point: if X were 1100, the left side would be 600 instead of the element's
    // own 1000. To the right and at the top the element itself reaches further, so its sides at
    // 2000 and 1000 remain.
    const int X = CW->ConWX(0), Y = CW->ConWY(0);
    const TRect R = Chart->CalculateScreenRefreshRectangle();
    EXPECT_EQ(R.Left, X - 500);
    EXPECT_EQ(R.Bottom, Y + 500);
    EXPECT_EQ(R.Right, 2000);
    EXPECT_EQ(R.Top, 1000);
    // Texts that are not drawn must not enlarge the area to be repainted, so the left side goes
    // back to the element's own edge.
    Chart->QDChartParams()->ChartDesign()->SetDrawTexts(false);
    const TRect Plain = Chart->CalculateScreenRefreshRectangle();
    EXPECT_EQ(Plain.Left, 1000);
}

TEST_F(DiagramElementTest, TimeLineMarginsGrowByTheTextsTheyDraw) {
    auto* Chart = NewChart(gdtTimeLine);
    TQClass_QDChartTemplate* T = TemplateOf(Chart);
    TQClass_QDTimeLineAxis* TimeAxis = Chart->QDChart()->TimeLineChart()->TimeAxis();
    // With labels, parameters and axis text all off, the fixed distances remain. They are the base
    // to which the text heights are added in the second half.
    T->Labels()->SetDoDraw(false);
    T->Parameters()->SetDoDraw(false);
    TimeAxis->AxisText()->SetDoDraw(false);
    Chart->CalcMargins();
    EXPECT_EQ(std::tuple(Chart->FChartXOffset, Chart->FChartYOffset, Chart->FTimeLineYTopYOffset),
              std::tuple(40, 40, 20));
    EXPECT_EQ(std::pair(Chart->FXAxParamTextAbst, Chart->FLYAxParamTextAbst), std::pair(40, 40));

    // The time axis' title adds its height; the time labels their height and 10, also to the title's distance.
    TimeAxis->SetTitle(QStringLiteral("Date"));
    T->Parameters()->SetDoDraw(true);
    TimeAxis->AxisText()->SetDoDraw(true);
    // Hides the fixture's page on purpose of the measurement: the text heights have to be taken on
    // a page of the chart's own page size, or the sums below would not match the margins.
    const TWO_System Page = TWO_System::CreatePage(Chart->GetGraphPageFX(), Chart->GetGraphPageFY());
    int W = 0, TitleH = 0, LabelW = 0, LabelH = 0;
    GetTextExtend(*T->Parameters()->Font(), &Page, QStringLiteral("Date"), W, TitleH);
    const TDateTime Day = EncodeDate(2024, 1, 1);
    // The margin calculation reads the time range from the series, and the label size depends on
    // that range. Both therefore have to use the same ten days.
    Chart->QDChartParams()->TimeLineDrawSeries()->Series()->MinTimeStamp = Day;
    Chart->QDChartParams()->TimeLineDrawSeries()->Series()->MaxTimeStamp = Day + 10;
    TimeAxis->GetTextExtend(&Page, Day, Day + 10, LabelW, LabelH);
    ASSERT_GT(LabelH, 0);
    Chart->CalcMargins();
    // With a label height of 30 and a title height of 40, for example, the offset is 30 + 10 + 20
    // + 40 + 20 = 120 and the title's distance 20 + 30 + 10 + 20 = 80. The distance leaves out the
    // title's own height.
    EXPECT_EQ(Chart->FChartXOffset, LabelH + 10 + 20 + TitleH + 20);
    EXPECT_EQ(Chart->FXAxParamTextAbst, 20 + LabelH + 10 + 20);
    EXPECT_EQ(Chart->FTimeLineYTopYOffset, 20);
}

TEST_F(DiagramElementTest, RefreshRectangleCoversTheDesignPolylinesAndTheRegressionTexts) {
    auto* Chart = NewChart(gdtTimeLine, {1000, 1000, 1000, 1000});
    Chart->CalcMargins();
    std::unique_ptr<TWO_System> CW = Chart->CreateChartWorld();
    // A polyline reaching beyond the element on the left and below it.
    auto* Area = Chart->QDChartParams()->ChartDesign()->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
    Area->PolyPoints()->AddPoint(0, 0, -0.5, 0.5, false);
    Area->PolyPoints()->AddPoint(0, 0, 0.5, -0.5, false);
    // A regression text at the chart's right edge: 1000 units further right.
    auto* Regression =
        Chart->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Regression->SetSerieType(TQDTimeLineSerieType::gdtlsRegression);
    auto* Text =
        Regression->Regression()->RegressionTextResults()->AddClassToCollection<TQClass_RegressionTextResult>();
    Text->SetRxPos(1);
    Text->SetRyPos(1);
    const TRect R = Chart->CalculateScreenRefreshRectangle();
    // Polylines count with their exact points, without the allowance that texts get for their
    // unknown extent.
    EXPECT_EQ(R.Left, CW->ConWX(-0.5));
    EXPECT_EQ(R.Bottom, CW->ConWY(-0.5));
    EXPECT_EQ(R.Right, CW->ConWX(1) + 1000);
    // The text's upper reach counts only if it goes beyond the element's top edge at 1000;
    // otherwise that edge stays.
    EXPECT_EQ(R.Top, std::min(1000, CW->ConWY(1) - 500));
    Chart->QDChartParams()->ChartDesign()->SetDrawPolys(false);
    EXPECT_EQ(Chart->CalculateScreenRefreshRectangle().Left, 1000);
}

TEST_F(DiagramElementTest, TemplatesOnALayoutPageShowTheirCornersAndTheDiamondsApex) {
    TChartTemplatesLayout L = BuildChartTemplatesLayout();
    const QImage Picture = DrawChartTemplatesLayout(L);
    // A drawn (grey or darker) pixel within one pixel of the page point (the picture has half a pixel a unit).
    auto DarkNear = [&](QPoint APagePoint) {
        const QPoint P = APagePoint / 2;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(Picture.pixel(P.x() + dx, P.y() + dy)) < 160) return true;
        return false;
    };
    // The first number is the chart's index in the layout, in the order ternary, Piper, Durov and
    // Genese, as the corner coordinates show. The point 0, 1.752 of the second chart is the apex
    // of the diamond.
    const struct {
        int Chart;
        double X, Y;
    } Points[] = {{0, 0, 0},     {0, 1, 0},        {0, 0.5, 0.866}, {1, -1.02, 0},    {1, 1.02, 0},
                  {1, 0, 1.752}, {2, -0.866, 0.5}, {2, 0.5, 1.866}, {3, 0.5, -0.866}, {3, 1, 1}};
    for (const auto& P : Points) {
        SCOPED_TRACE(testing::Message() << P.Chart << ": " << P.X << ", " << P.Y);
        EXPECT_TRUE(DarkNear(ChartPagePoint(*L.Charts[size_t(P.Chart)], P.X, P.Y)));
    }
    // Inside the ternary triangle, away from every line, the page stays white.
    const QPoint Inside = ChartPagePoint(*L.Charts[0], 0.525, 0.04) / 2;
    EXPECT_EQ(Picture.pixelColor(Inside), QColor(Qt::white));
}

TEST_F(DiagramElementTest, AnOpaqueBackgroundIsAWhiteRectangleUnderTheTemplate) {
    auto* Chart = NewChart(gdtDurov, {100, 100, 800, 800});
    // Calculates the chart once before the passes. They then differ only in the background switch,
    // so a difference in the recording comes from that switch.
    Chart->CalcDraw();
    auto Pass = [&] { return Record([&](TQuarvoDC& DC) { Chart->IntDrawToDevice(&DC, nullptr, &Page, Options); }); };
    TemplateOf(Chart)->SetBackGroundOpaque(false);
    EXPECT_TRUE(Starting(Pass(), QStringLiteral("rect")).isEmpty());
    TemplateOf(Chart)->SetBackGroundOpaque(true);
    const QStringList Lines = Pass();
    const QStringList Rects = Starting(Lines, QStringLiteral("rect"));
    ASSERT_EQ(Rects.size(), 1);
    EXPECT_TRUE(Rects[0].contains(QStringLiteral("#ffffff"))) << Rects[0].toStdString();
    // The background starts at the element's corner and not at the chart area, so it also lies
    // under the margins with their labels.
    EXPECT_TRUE(Rects[0].startsWith(QStringLiteral("rect 100,100 "))) << Rects[0].toStdString();
    EXPECT_TRUE(Lines.first().startsWith(QStringLiteral("rect"))); // drawn first
    EXPECT_EQ(Starting(Lines, QStringLiteral("line")).size(), 80);
    // No kind, no world: the background only.
    Chart->QDChart()->SetChartType(gdtUnknown);
    EXPECT_EQ(Pass().size(), 1);
}

TEST_F(DiagramElementTest, EachKindWithACalculationProtocolShowsItAndClearingTheResultsEmptiesIt) {
    auto* Chart = NewChart(gdtPiper);
    TQClass_QDChart* Definition = Chart->QDChart();
    // the water-analysis kinds keep the protocol of their parameter list, the others a text of their loader
    const std::pair<TCTO_DiagrammTyp, TQClass_DiagParams*> Analyses[] = {
        {gdtPiper, Definition->PiperChart()->Params()},
        {gdtDurov, Definition->DurovChart()->Params()},
        {gdtGeneseBbg, Definition->GeneseChart()->Params()}};
    for (const auto& [Kind, Params] : Analyses) {
        SCOPED_TRACE(int(Kind));
        Definition->SetChartType(Kind);
        EXPECT_TRUE(Chart->GetProtokoll().isEmpty());
        // The kind's number is part of the header, so an answer taken from the list of another
        // kind would not contain the expected text.
        Params->AddProtokollHeader(QStringLiteral("Sample W%1").arg(int(Kind)));
        EXPECT_EQ(Chart->GetProtokoll(), Params->Protokoll());
        EXPECT_TRUE(Chart->GetProtokoll().contains(QStringLiteral("Sample W%1").arg(int(Kind))));
    }
    // These point straight at the text members of the definition. The loop can thus fill a
    // protocol without running a loader.
    const std::pair<TCTO_DiagrammTyp, QString*> Loaded[] = {
        {gdtSchoeller, &Definition->SchoellerChart()->Protokoll},
        {gdtStiff, &Definition->StiffChart()->Protokoll},
        {gdtBoxplot, &Definition->Boxplot()->Protokoll},
        {gdtHistogram, &Definition->Histogram()->Protokoll},
        {gdtDurovN, &Definition->DurovN()->Protokoll}};
    for (const auto& [Kind, Text] : Loaded) {
        *Text = QStringLiteral("Insufficient measurment values (%1).").arg(int(Kind));
        Definition->SetChartType(Kind);
        EXPECT_EQ(Chart->GetProtokoll(), *Text) << int(Kind);
    }
    // By now every protocol used above is filled, so an empty answer shows that these kinds do not
    // fall back on the text of another one.
    for (TCTO_DiagrammTyp Kind : {gdtUnknown, gdtTri, gdtXY, gdtTimeLine, gdtSingleCharts, gdtGrain, gdtCircle}) {
        Definition->SetChartType(Kind);
        EXPECT_TRUE(Chart->GetProtokoll().isEmpty()) << int(Kind);
    }

    // clearing the results starts every parameter list's protocol afresh, whatever the kind
    Definition->SetChartType(gdtXY);
    Chart->ClearElementPictures();
    for (const auto& [Kind, Params] : Analyses) EXPECT_EQ(Params->ProtokollLines().Count(), 0) << int(Kind);
}

TEST_F(DiagramElementTest, ClearingTheResultsForgetsTheRangesThatMacrosGaveBothValueAxes) {
    auto* Chart = NewChart(gdtTimeLine);
    TQClass_QDTimeLineChart* TimeLine = Chart->QDChart()->TimeLineChart();
    std::vector<TQClass_ExtValueAxisRange*> Ranges;
    for (TQClass_QDTimeLineYAxis* Axis : {TimeLine->LeftYAxis(), TimeLine->RightYAxis()}) {
        TQClass_ExtValueAxisRange* Range = Axis->AxisParams()->ExtValueAxisRange();
        // Values other than zero and flags set to true make the reset visible, since a fresh range
        // would look the same as a cleared one.
        Range->UpperRange = 120;
        Range->LowerRange = -5;
        Range->UpperRangeOK = true;
        Range->LowerRangeOK = true;
        Ranges.push_back(Range);
    }
    Chart->ClearElementPictures();
    // The pointers were taken before the clearing, so the ranges have to be reset in place.
    // Replacing the range objects instead would leave these pointers dangling.
    for (const TQClass_ExtValueAxisRange* Range : Ranges) {
        EXPECT_EQ(std::tuple(Range->UpperRange, Range->LowerRange), std::tuple(0.0, 0.0));
        EXPECT_FALSE(Range->UpperRangeOK);
        EXPECT_FALSE(Range->LowerRangeOK);
    }
}

TEST_F(DiagramElementTest, OnlyATimeLineWithAStackOfBarsIsATimeLineBarChart) {
    auto* Chart = NewChart(gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    auto* Data = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Data->Graphic()->SetDrawBar(true); // bars of one serie are no bar chart
    EXPECT_FALSE(Chart->IsTimeLineBarChart());
    auto* Stack = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Stack->SetSerieType(TQDTimeLineSerieType::gdtlsAggregation);
    Stack->Aggregation()->SetStatisticType(TStatisticMethod::tsm_Stack);
    Stack->StackGraphic()->SetStackGraphicType(TQDTimeLineStackGraphicType::gdtsBar);
    EXPECT_TRUE(Chart->IsTimeLineBarChart());
    // The stack of bars is still among the series, so the answer changes because of the kind
    // alone.
    Chart->QDChart()->SetChartType(gdtXY);
    EXPECT_FALSE(Chart->IsTimeLineBarChart());
}

TEST_F(DiagramElementTest, APortalLinkMapHoldsTheLinkAreasOfATimeAxisWithTheIdsOfTheFramesObjects) {
    auto* Frame = AddTestChild<TQClass_MObjectFrame>(Layout->GraphicObjects());
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->SetBasicProperties(0, 0, 1000, 1000, 1);
    Chart->QDChart()->SetChartType(gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    Series->MinTimeStamp = EncodeDate(2020, 1, 1);
    Series->MaxTimeStamp = EncodeDate(2060, 1, 1);
    TQClass_QDTimeLineAxis* Axis = Chart->QDChart()->TimeLineChart()->TimeAxis();
    // Five main divisions without further subdivision give the five link areas expected below; the
    // range of 40 years gives the axis its dates.
    Axis->AxisScale()->SetAnzahlHaupt(5);
    Axis->AxisScale()->SetAnzahlTeil(1);
    Chart->CalcDraw();
    // Each call fills a new collection, so the counts of successive calls do not add up.
    auto Map = [&] {
        auto Items = CreateRoot<TQClass_LinkMapItems>();
        Chart->PORTAL_GetLinkMap(&Page, Items.get());
        return Items;
    };
    TQClass_QQResultObjects* Objects = Frame->FrameParams()->FrameElements()->Objects();
    Objects->AddLocationObject(QStringLiteral("P000010017BRG000"), QStringLiteral("B-17"));
    // The frame already has an object at this point, so the empty map is due to the missing link
    // and not to missing IDs.
    EXPECT_EQ(Map()->Count(), 0) << "a time axis without condition links";

    TQClass_QLLink* Link =
        Axis->ConditionLinks()->AddConditionLink(Tcltype::tcl_withoutcondition, QString())->QLLink();
    Link->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    Link->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Ticks"));
    Objects->AddLocationObject(QStringLiteral("P000010018BRG000"), QStringLiteral("B-18"));
    // the areas of the axis' own pass, for the frame's objects
    TStringList IDs;
    // The order matters, because the IDs are numbered in the link as ObjectID1, ObjectID2 and so
    // on. It follows the order in which the objects were added to the frame.
    IDs.Add(QStringLiteral("P000010017BRG000"));
    IDs.Add(QStringLiteral("P000010018BRG000"));
    TQL_DrawOptions Layer0;
    InitDrawOptions(0, Layer0);
    const std::unique_ptr<TWO_System> ChartWorld = Chart->CreateChartWorld();
    auto Expected = CreateRoot<TQClass_LinkMapItems>();
    // Device and export group are both null, so this pass draws nothing and only collects areas.
    // It gives the reference for the rectangles without the chart element's part in the work.
    Axis->HandleCalcAndDraw(nullptr, nullptr, &Page, ChartWorld.get(), Layer0, Expected.get(), &IDs);
    // Stops here if the axis gives no areas; two empty maps would otherwise agree and the loop
    // would check nothing.
    ASSERT_EQ(Expected->Count(), 5);
    const std::unique_ptr<TQClass_LinkMapItems> Items = Map();
    ASSERT_EQ(Items->Count(), Expected->Count());
    for (int i = 0; i < Items->Count(); ++i) {
        SCOPED_TRACE(i);
        TRect Got, Want;
        Items->Item(i)->GetRectangle(Got);
        Expected->Item(i)->GetRectangle(Want);
        EXPECT_EQ(std::tuple(Got.Left, Got.Top, Got.Right, Got.Bottom),
                  std::tuple(Want.Left, Want.Top, Want.Right, Want.Bottom));
        EXPECT_EQ(Items->Item(i)->URLParams(),
                  QStringLiteral("LAYOUT=Ticks&ObjectID1=P000010017BRG000&ObjectID2=P000010018BRG000"));
    }

    // a frame without objects, and every other kind, add nothing
    Objects->FreeFrom(0);
    EXPECT_EQ(Map()->Count(), 0);
    // The object is put back before the kind changes. The empty map that follows can then only
    // come from the kind.
    Objects->AddLocationObject(QStringLiteral("P000010017BRG000"), QStringLiteral("B-17"));
    Chart->QDChart()->SetChartType(gdtXY);
    EXPECT_EQ(Map()->Count(), 0);
}

// Screen, pictures, print and export get the same drawing only while the charts draw through the drawing layer.
TEST(DiagramSources, ChartsDrawOnlyThroughTheDrawingLayer) {
    // Reads the source tree at run time from the folder fixed at build time, so the test needs the
    // sources to be present where it runs.
    QDirIterator It(QStringLiteral(QUARVO_SOURCE_DIR "/src/charts"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    // Only the beginning of the header name is matched, so QPainterPath and other headers starting
    // with QPainter are refused as well, in quotes or angle brackets and with or without the QtGui
    // folder.
    static const QRegularExpression Include(QStringLiteral(R"(#\s*include\s*[<"](QtGui/)?QPainter)"));
    int Files = 0;
    while (It.hasNext()) {
        QFile File(It.next());
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        ++Files;
        EXPECT_FALSE(Include.match(QString::fromUtf8(File.readAll())).hasMatch()) << It.filePath().toStdString();
    }
    // If the folder were missing or moved, the loop would find nothing and the test would pass
    // without having read a file; the counter prevents that.
    EXPECT_GT(Files, 0);
}

} // namespace
} // namespace quarvo::test
