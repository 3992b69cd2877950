// The demo's layouts where a user looks for them: the graphics command on a demo object, as the command list starts
// it, opens the window in the quick view, which offers the favoured layouts of the object's query: at each object
// exactly the layouts that draw it. Each is chosen there by a double click on its thumbnail and shows that object.
// "Show available layouts" leaves the favoured layouts for the tree of every layout list and folder, which holds the
// demo's layout lists and the layout files beside the demo database.
#include "charts/ChartDemoLayouts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQClass_SObjectFrame.h"
#include "logs/DemoFirstStart.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawWell.h"
#include "tables/TQClass_Table.h"
#include "window/QV_ThumbView.h"

#include <QDir>

#include <functional>

namespace quarvo::test {
namespace {

class DemoQuickViewTest : public DemoFirstStartTest {
protected:
    // The graphics command on the selected node, as the command list starts it.
    void StartGraphicsCommand() {
        Window->QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        ASSERT_TRUE(Graphic->QuickView_Visible());
        ASSERT_NE(GlobalQVLayouts, nullptr);
    }
    // The names of the thumbnails of the quick view's root.
    QStringList Offered() {
        GlobalQVLayouts->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        QStringList Names;
        const TQV_ThumbView& Thumbs = *Graphic->ThumbView();
        for (int i = 0; i < Thumbs.EntryCount(); ++i) Names << Thumbs.Entry(i)->GetUserClassName();
        return Names;
    }
    // The layout reached from the root of the quick view by double clicks on the thumbnails named APath; none when a
    // name is not among the thumbnails.
    TQClass_QVLayout* Choose(const QStringList& APath) {
        GlobalQVLayouts->TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        for (const QString& Name : APath) {
            const TQV_ThumbView& Thumbs = *Graphic->ThumbView();
            QStringList Offered;
            int Found = -1;
            for (int i = 0; i < Thumbs.EntryCount(); ++i) {
                Offered << Thumbs.Entry(i)->GetUserClassName();
                if (Offered.last() == Name && Found < 0) Found = i;
            }
            if (Found < 0) {
                ADD_FAILURE() << Name.toStdString() << " is not offered among: " << Offered.join(", ").toStdString();
                return nullptr;
            }
            Graphic->QuickView_ThumbsDblClick(Found);
            QCoreApplication::processEvents();
        }
        return Graphic->CurrentQVLayout();
    }
};

// What a chosen layout must show of its object.
struct TDemoChoice {
    const char* Layout;
    QStringList Path;
    std::function<void(TGRF_Page&)> Shows;
};

// The object of the page's single-object frame is the demo borehole ALocation.
void ExpectBorehole(TGRF_Page& APage, int ALocation) {
    TAllElementsEnumerator All(APage.Graphic()->GraphicObjects());
    TQClass_SObjectFrame* Frame = nullptr;
    while (All.MoveNext() && !Frame) Frame = dynamic_cast<TQClass_SObjectFrame*>(All.GetCurrent());
    ASSERT_NE(Frame, nullptr);
    ASSERT_NE(Frame->GetDATA_FirstObject(), nullptr) << "the frame shows the selected object";
    EXPECT_EQ(Frame->FrameParams()->LocationID(), ALocation);
}

TEST_F(DemoQuickViewTest, EachDemoObjectIsOfferedTheLayoutsThatDrawIt) {
    FirstStart();
    if (HasFatalFailure()) return;
    StartWindow();
    if (HasFatalFailure()) return;

    const auto Log = [](int ALocation) {
        return [ALocation](TGRF_Page& APage) {
            ExpectBorehole(APage, ALocation);
            const auto* Column = FindElement<TQClass_DrawLog>(APage);
            ASSERT_NE(Column, nullptr);
            EXPECT_TRUE(Column->CalcOK);
        };
    };
    const auto WellLog = [](TGRF_Page& APage) {
        ExpectBorehole(APage, 6);
        const auto* Well = FindElement<TQClass_DrawWell>(APage);
        ASSERT_NE(Well, nullptr);
        EXPECT_TRUE(Well->CalcOK) << "the well column shows the well";
    };
    // the number of points of the first series of the page's chart, of a time line or of another chart
    const auto ChartPoints = [](bool ATimeLine, int ACount) {
        return [ATimeLine, ACount](TGRF_Page& APage) {
            TQClass_DrawQDChart* Chart = FindElement<TQClass_DrawQDChart>(APage);
            ASSERT_NE(Chart, nullptr);
            TQClass_QDChartParams& Params = *Chart->QDChartParams();
            const TQClass_Table* Points = nullptr;
            if (ATimeLine) {
                if (const TQClass_QDTimeLineSerie* Serie = Params.TimeLineDrawSeries()->Series()->Serie(0))
                    Points = Serie->Pictures();
            } else if (const TQClass_QDChartSerie* Serie = Params.DrawSeries()->Series()->Serie(0)) {
                Points = Serie->Pictures();
            }
            ASSERT_NE(Points, nullptr);
            EXPECT_EQ(Points->RecordCount(), ACount);
        };
    };
    const TDemoChoice WaterLevels{"time line", {QStringLiteral("Water levels")}, ChartPoints(true, 56)};
    const TDemoChoice Piper{"Piper diagram", {QStringLiteral("Piper diagram")}, ChartPoints(false, 3)};
    const struct {
        const char* Object;
        std::function<void()> Select;
        std::vector<TDemoChoice> Choices;
    } Objects[] = {
        {"BH 1 among the boreholes",
         [&] { SelectDemoBorehole(1); },
         {{"borehole log", {QStringLiteral("Borehole log 1:50")}, Log(1)}}},
        {"GWM 1 in the group of wells",
         [&] { SelectTreeNode({"Demo", "Demo", "Objects", "Wells"}, QStringLiteral("GWM 1")); },
         {{"well log", {QStringLiteral("Well log 1:50")}, WellLog},
          WaterLevels,
          Piper,
          {"borehole log", {QStringLiteral("Borehole log 1:50")}, Log(6)}}},
        {"the well screen GWM 1 F1", [&] { SelectWellScreen(); }, {WaterLevels, Piper}},
        {"the sample BH1/2 of BH 1",
         [&] { SelectMeasuringPoint("Sample", QStringLiteral("BH1/2 (3.00 - 3.40m)")); },
         {{"grain-size curves", {QStringLiteral("DemoGrainSize")}, ChartPoints(false, 11)}}},
    };
    for (const auto& Object : Objects) {
        SCOPED_TRACE(Object.Object);
        Object.Select();
        if (HasFatalFailure()) return;
        StartGraphicsCommand();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(GlobalQVLayouts->ShowFavouredLayouts);
        QStringList Expected;
        for (const TDemoChoice& Choice : Object.Choices) Expected << Choice.Path.last();
        EXPECT_EQ(Offered(), Expected);
        for (const TDemoChoice& Choice : Object.Choices) {
            SCOPED_TRACE(Choice.Layout);
            TQClass_QVLayout* Shown = Choose(Choice.Path);
            ASSERT_NE(Shown, nullptr);
            ASSERT_NE(Shown->Graphic(), nullptr);
            TGRF_Page* Page = Graphic->GetActGRFPage();
            ASSERT_NE(Page, nullptr);
            ASSERT_EQ(Page->GRFWin->Graphic(), Shown->Graphic());
            Choice.Shows(*Page);
        }
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
        QCoreApplication::processEvents();
    }
}

// The open window follows the object manager: another object selected in the tree while the window shows the
// favoured layouts offers that object's layouts. Beside them the window offers every layout: the button of the
// favoured layouts' page leaves them for the tree of the layout lists and folders, the demo's lists and the folder of
// its layout files among them.
TEST_F(DemoQuickViewTest, TheOpenWindowFollowsTheTreeAndOffersEveryLayoutOnRequest) {
    FirstStart();
    if (HasFatalFailure()) return;
    StartWindow();
    if (HasFatalFailure()) return;
    SelectDemoBorehole(1);
    StartGraphicsCommand();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Offered(), QStringList{QStringLiteral("Borehole log 1:50")});
    SelectWellScreen();
    if (HasFatalFailure()) return;
    ASSERT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain), Graphic.data()) << "the window stays open";
    EXPECT_EQ(Offered(), QStringList({QStringLiteral("Water levels"), QStringLiteral("Piper diagram")}));

    TGRF_Page* Page = Graphic->GetActGRFPage();
    ASSERT_NE(Page, nullptr);
    Graphic->QuickView_HandlePropChange(*Page, 285, nullptr, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(GlobalQVLayouts->ShowFavouredLayouts);
    const QStringList Roots = Offered();
    for (const QString& Root : {QStringLiteral("Demo"), QStringLiteral("DemoCharts"), QDir(DataFolder).dirName()})
        EXPECT_TRUE(Roots.contains(Root)) << Root.toStdString() << " is not among " << Roots.join(", ").toStdString();
    TQClass_QVLayout* Shown =
        Choose({QStringLiteral("DemoCharts"), QStringLiteral("All layouts"), QStringLiteral("Water levels")});
    ASSERT_NE(Shown, nullptr);
    ASSERT_NE(Shown->Graphic(), nullptr);
    TQClass_DrawQDChart* Chart = FindElement<TQClass_DrawQDChart>(*Graphic->GetActGRFPage());
    ASSERT_NE(Chart, nullptr);
    const TQClass_QDTimeLineSerie* Levels = Chart->QDChartParams()->TimeLineDrawSeries()->Series()->Serie(0);
    ASSERT_NE(Levels, nullptr);
    EXPECT_EQ(Levels->Pictures()->RecordCount(), 56);
}

} // namespace
} // namespace quarvo::test
