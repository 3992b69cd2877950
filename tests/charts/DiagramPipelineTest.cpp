// The calculation of a diagram element's series through a fake loader: which frame objects each series is asked
// for, an abort between objects, a failing loader, and the kinds that compute nothing.
#include "charts/FakeChartLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "core/TQ_ClassRegistry.h"
#include "document/DocumentTestClasses.h"
#include "document/IQuarvoMesDataLoader.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_DiagParams.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/TQAction.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

#include <tuple>
#include <vector>

namespace quarvo::test {
namespace {

using enum TCTO_DiagrammTyp;

// A test hangs a chart below a frame of Document, runs CreateElementPictures and compares what the
// fake loader recorded with the rows of the series. The chart reaches the loader through the
// global MesDataLoaderOf, so CurrentLoader has to be set before a calculation; left null, it
// stands for a missing loader.
class DiagramPipelineTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterChartFrameTestClasses();
        QAction = Action.get();
    }
    // Runs before the members are destroyed, so QAction is already null when Action frees its
    // object.
    void TearDown() override {
        QAction = nullptr;
        QuarvoTest::TearDown();
    }
    // Returns the chart and hands the frame out through AFrame, whose pointer type picks the frame
    // class. AFrameIndexes holds one object index per serie, counted from 1, with 0 for every
    // object: {2, 0} ties serie 0 to the second object and lets serie 1 ask for all of them.
    template <class Frame>
    TQClass_DrawQDChart* NewTriangle(Frame*& AFrame, int AObjects, std::initializer_list<int> AFrameIndexes) {
        AFrame = AddTestChild<Frame>(Document.get());
        for (int i = 0; i < AObjects; ++i) AFrame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
        TQClass_DrawQDChart* Chart = AddTriangleChart(*AFrame->GetGroupObjects(), AFrameIndexes);
        return Chart;
    }
    // Compares addresses, not contents. An object that is not in AObjects, null included, gives -1
    // and so turns up as a wrong entry in the compared list instead of being dropped.
    int IndexOf(TQClass_LoadedQuarvoObject* AObject,
                const std::vector<std::unique_ptr<TQClass_LoadedQuarvoObject>>& AObjects) {
        for (size_t i = 0; i < AObjects.size(); ++i)
            if (AObjects[i].get() == AObject) return int(i);
        return -1;
    }
    template <class Frame> std::vector<int> AskedIndexes(const Frame* AFrame) {
        std::vector<int> Result;
        for (TQClass_LoadedQuarvoObject* O : Loader.Asked) Result.push_back(IndexOf(O, AFrame->Objects));
        return Result;
    }
    static int Rows(TQClass_DrawQDChart* AChart, int ASerie) {
        return AChart->QDChartParams()->DrawSeries()->Series()->Serie(ASerie)->Pictures()->RecordCount();
    }

    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    std::unique_ptr<TQAction> Action = std::make_unique<TQAction>();
    TFakeChartLoader Loader;
    // The function captures nothing and reads the static CurrentLoader at each call, which lets a
    // test take the loader away after the binding is made. Data other than LoaderToken() gets no
    // loader.
    ScopedValue<TMesDataLoaderOf> Bound{MesDataLoaderOf,
                                        [](TQClass_MesdataInvidList* AMesData) -> IQuarvoMesDataLoader* {
                                            return AMesData == LoaderToken() ? CurrentLoader : nullptr;
                                        }};
    // Static because the function above cannot reach the fixture. It keeps its value from one test
    // to the next while Loader is new for each, hence the assignment at the start of every test.
    static inline TFakeChartLoader* CurrentLoader = nullptr;
};

TEST_F(DiagramPipelineTest, AMultiObjectFrameAsksEachSerieForItsObjects) {
    CurrentLoader = &Loader;
    TTestChartMFrame* Frame = nullptr;
    // Three objects and two series give four requests: object 0 for serie 1, object 1 for both
    // series, object 2 for serie 1. The objects form the outer loop; going serie by serie would
    // give 1, 0, 1, 2.
    TQClass_DrawQDChart* Chart = NewTriangle(Frame, 3, {2, 0});
    Chart->CreateElementPictures();
    // The serie of object 2 once for index 1, the serie of every object three times, in object order.
    EXPECT_EQ(AskedIndexes(Frame), (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(Rows(Chart, 0), 1);
    EXPECT_EQ(Rows(Chart, 1), 3);
    EXPECT_TRUE(Chart->HasPictures());
    EXPECT_FALSE(ProgressBusy);
    // A new calculation starts from empty tables.
    Loader.Asked.clear();
    Chart->CreateElementPictures();
    // Rows added to the old table would make this 6.
    EXPECT_EQ(Rows(Chart, 1), 3);
}

TEST_F(DiagramPipelineTest, AnAbortKeepsTheRowsOfTheObjectsDone) {
    CurrentLoader = &Loader;
    TTestChartMFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = NewTriangle(Frame, 10, {0});
    // ACall counts from 1. The cancel flag goes up once the first of ten objects is done, and the
    // calculation has to notice it before it asks for the second.
    Loader.AfterCall = [](int ACall) {
        if (ACall == 1) ProgressCancelled = true;
    };
    Chart->CreateElementPictures();
    EXPECT_EQ(AskedIndexes(Frame), (std::vector<int>{0}));
    EXPECT_EQ(Rows(Chart, 0), 1);
    EXPECT_FALSE(ProgressBusy);
}

TEST_F(DiagramPipelineTest, ALoaderErrorPassesOutWithTheProgressStoppedAndTheRowsSoFar) {
    CurrentLoader = &Loader;
    TTestChartMFrame* Frame = nullptr;
    TQClass_DrawQDChart* Chart = NewTriangle(Frame, 3, {0});
    // The exception comes out of the second of three calls, after that call has stored its row;
    // that is why two rows are expected below and not one.
    Loader.AfterCall = [](int ACall) {
        if (ACall == 2) throw Exception(QStringLiteral("formula cannot be evaluated"));
    };
    EXPECT_THROW(Chart->CreateElementPictures(), Exception);
    EXPECT_FALSE(ProgressBusy);
    EXPECT_EQ(Rows(Chart, 0), 2);
}

TEST_F(DiagramPipelineTest, ASingleFrameAsksOncePerSerieAndMissingPartsLeaveItEmpty) {
    CurrentLoader = &Loader;
    TTestChartSFrame* Frame = nullptr;
    // Index 2 lies beyond the frame's single object: were the filter applied here, serie 1 would
    // ask for nothing and the list would be {0}.
    TQClass_DrawQDChart* Chart = NewTriangle(Frame, 1, {0, 2});
    Chart->CreateElementPictures();
    // Outside a multi-object frame the filter does not apply: both series for the frame's object.
    EXPECT_EQ(AskedIndexes(Frame), (std::vector<int>{0, 0}));

    // No triangle without its three formulas, and no loader: nothing asked, no rows.
    Loader.Asked.clear();
    // One empty formula of the three is enough to stop the calculation before the loader is asked.
    // HasPictures turning false also shows that the rows of the first calculation are gone.
    Chart->QDChart()->Triangle()->UpperEdge()->SetFormula(QString());
    Chart->CreateElementPictures();
    EXPECT_TRUE(Loader.Asked.empty());
    EXPECT_FALSE(Chart->HasPictures());
    Chart->QDChart()->Triangle()->UpperEdge()->SetFormula(QStringLiteral("$WAS:MG$"));
    CurrentLoader = nullptr;
    Chart->CreateElementPictures();
    EXPECT_FALSE(Chart->HasPictures());
    EXPECT_EQ(Chart->CALC_GetPageCount(), 1);
}

TEST_F(DiagramPipelineTest, APiperProtocolHoldsTheLinesOfTheLastCalculationOnly) {
    CurrentLoader = &Loader;
    TTestChartSFrame* Frame = AddTestChild<TTestChartSFrame>(Document.get());
    Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->QDChart()->SetChartType(gdtPiper);
    Chart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    Loader.PiperProtocolLine = QStringLiteral("Sample W1");
    Chart->CreateElementPictures();
    // The second run is what matters: the loader supplies its line in each run, so a line kept
    // from the first would make the count 2.
    Chart->CreateElementPictures();
    const TQClass_DiagParams* Params = Chart->QDChart()->PiperChart()->Params();
    EXPECT_EQ(Params->ProtokollLines().Count(), 1);
    EXPECT_EQ(Chart->GetProtokoll(), Params->Protokoll());
}

TEST_F(DiagramPipelineTest, SeriesOfAFrameQuerysRowsGetTheQueryAndNoneWithoutIt) {
    CurrentLoader = &Loader;
    auto* Frame = AddTestChild<TTestChartSFrame>(Document.get());
    Frame->Objects.push_back(CreateRoot<TQClass_LoadedQuarvoObject>());
    auto Query = CreateRoot<TQClass_QQSingleQuery>();
    Frame->SourceQueries[QStringLiteral("-> Levels")] = Query.get();

    // An XY serie reading the query's rows.
    auto* XYChart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    XYChart->QDChart()->SetChartType(gdtXY);
    XYChart->QDChart()->XYChart()->XAxis()->ChartParameter()->SetFormula(QStringLiteral("$DEPTH$"));
    XYChart->QDChart()->XYChart()->YAxis()->ChartParameter()->SetFormula(QStringLiteral("$LEVEL$"));
    auto* Serie = XYChart->QDChartParams()->DrawSeries()->Series()->AddClassToCollection<TQClass_QDChartSerie>();
    // Type 0 takes the rows of the frame query named by SetQueryName; type 1, used further down,
    // takes the measuring points of a site object.
    Serie->DataSource()->SetDataSourceType(0);
    Serie->DataSource()->SetQueryName(QStringLiteral("-> Levels"));
    XYChart->CreateElementPictures();
    EXPECT_EQ(Loader.XYQueries, (std::vector<TQClass_QQSingleQuery*>{Query.get()}));
    Serie->DataSource()->SetQueryName(QStringLiteral("-> Elsewhere"));
    XYChart->CreateElementPictures();
    // The frame has no query of the second name, so the serie is left out and the list still holds
    // the one entry of the first calculation.
    EXPECT_EQ(Loader.XYQueries.size(), 1u);

    // A time-line data serie the same way.
    auto* TimeLine = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    TimeLine->QDChart()->SetChartType(gdtTimeLine);
    auto* Level =
        TimeLine->QDChartParams()->TimeLineDrawSeries()->Series()->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Level->DataSource()->SetDataSourceType(0);
    Level->DataSource()->SetQueryName(QStringLiteral("-> Levels"));
    TimeLine->CreateElementPictures();
    ASSERT_EQ(Loader.TimeLineCalls.size(), 1u);
    EXPECT_EQ(Loader.TimeLineQuery, Query.get());
    Level->DataSource()->SetQueryName(QStringLiteral("-> Elsewhere"));
    TimeLine->CreateElementPictures();
    EXPECT_EQ(Loader.TimeLineCalls.size(), 1u);
}

// The measuring points of a multi-object frame's time-line series are read in one load per list of data types
// ahead of the series, whose own loads then find them loaded; a serie of no object or of a point the object lacks
// adds nothing to it.
TEST_F(DiagramPipelineTest, ATimeLineReadsTheMeasurementsOfAllItsSeriesInOneLoad) {
    CurrentLoader = &Loader;
    SiteObjectFixture Sites;
    TTestChartMFrame* Frame = AddTestChild<TTestChartMFrame>(Document.get());
    Frame->FakeINVIDs = true;
    for (const auto& [Project, Number] : std::vector<std::pair<QString, quint32>>{{QStringLiteral("P00001"), 3},
                                                                               {QStringLiteral("P00002"), 1},
                                                                               {QStringLiteral("P00001"), 5}}) {
        auto Object = CreateRoot<TQClass_LoadedQuarvoObject>();
        // release() ends the smart pointer's ownership, and LoadedObject carries the site object
        // from here. The record has to be added before the move below, which leaves Object empty.
        Object->LoadedObject = Sites.NewObject(Project, Number).release();
        SiteObjectFixture::AddRecord(Object->LoadedObject->TABLES_TableNeeded(QStringLiteral("GENMAIN")),
                                     {{"SHORTNAME", QStringLiteral("B%1").arg(Number)}});
        Frame->Objects.push_back(std::move(Object));
    }
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->QDChart()->SetChartType(gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();
    // the object's own point of the objects 1 to 3, a second point of object 1 that it lacks, and object 4 that
    // the frame lacks; the second serie of object 3 reads another data type
    for (const auto& [Object, Point, Formula] : std::vector<std::tuple<int, int, const char*>>{
             {1, 1, "$GWL:DEPTHW$"}, {2, 1, "$GWL:DEPTHW$"}, {1, 2, "$GWL:DEPTHW$"}, {3, 1, "$GWL:DEPTHW$"},
             {4, 1, "$GWL:DEPTHW$"}, {3, 1, "$CHE:PH$"}}) {
        auto* Serie = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
        Serie->DataSource()->SetDataSourceType(1);
        // Objects and points count from 1 here, while the first argument of DATA_GetINVIDList
        // below counts objects from 0: index 1 here and PointOf(0) mean the same object.
        Serie->DataSource()->SetMFrameObjIndex(quint16(Object));
        Serie->DataSource()->SetINVObjIndex(quint16(Point));
        Serie->DataSource()->SetFormula(QLatin1String(Formula));
    }
    Chart->CreateElementPictures();
    // Asks the chart for the ID of an object's first measuring point instead of spelling it out.
    // Anything but exactly one ID gives an empty string, which the check below refuses.
    const auto PointOf = [&](int AIndex) {
        TStringList IDs;
        Chart->DATA_GetINVIDList(AIndex, 1, IDs);
        return IDs.Count() == 1 ? IDs.Strings(0) : QString();
    };
    const QString First = PointOf(0);
    const QString Second = PointOf(1);
    const QString Third = PointOf(2);
    ASSERT_TRUE(!First.isEmpty() && First != Second && Second != Third && First != Third)
        << First.toStdString() << " " << Second.toStdString() << " " << Third.toStdString();
    const QStringList Level{QStringLiteral("GWL")};
    const QStringList PH{QStringLiteral("CHE")};
    using TLoad = std::pair<QStringList, QStringList>;
    // First comes the joint load of the three points read with GWL, then one load for each serie
    // that has a point, in serie order. CHE is needed for a single point and shows up once, as
    // that serie's own load.
    EXPECT_EQ(Loader.Loads, (std::vector<TLoad>{{{First, Second, Third}, Level},
                                                {{First}, Level},
                                                {{Second}, Level},
                                                {{Third}, Level},
                                                {{Third}, PH}}));
    // Six series less the two without a point: {1, 2} and {4, 1} cause neither a load nor a call.
    EXPECT_EQ(Loader.TimeLineCalls.size(), 4u);
}

TEST_F(DiagramPipelineTest, ATimeLineSendsTheSamplesOutsideItsGeneratorsBandToTheEvent) {
    CurrentLoader = &Loader;
    SiteObjectFixture Sites;
    TTestChartSFrame* Frame = AddTestChild<TTestChartSFrame>(Document.get());
    auto Object = CreateRoot<TQClass_LoadedQuarvoObject>();
    Object->LoadedObject = Sites.NewObject().release();
    SiteObjectFixture::AddRecord(Object->LoadedObject->TABLES_TableNeeded(QStringLiteral("GENMAIN")),
                                 {{"SHORTNAME", QStringLiteral("B7")}});
    Frame->Objects.push_back(std::move(Object));
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Frame->GetGroupObjects());
    Chart->QDChart()->SetChartType(gdtTimeLine);
    TQClass_QDTimeLineSeries* Series = Chart->QDChartParams()->TimeLineDrawSeries()->Series();

    auto* Level = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    // The caption is the key by which the generator below finds its master serie, so both texts
    // have to agree.
    Level->SetUserCaption(QStringLiteral("Level"));
    Level->DataSource()->SetDataSourceType(1); // the site object's own measuring point
    Level->DataSource()->SetFormula(QStringLiteral("$GW.LEVEL$"));
    auto* Generated = Series->AddClassToCollection<TQClass_QDTimeLineSerie>();
    Generated->SetSerieType(TQDTimeLineSerieType::gdtlsGenerator);
    TQClass_QDTimeLineGenerator* Generator = Generated->Generator();
    Generator->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    // The band's limits stay at their defaults. Of the points further down, 0.5 and -0.25 lie
    // inside it, 1.5 above and -4 below, and the one event covers both sides.
    auto* Band = Generator->CurveVisualResults()->AddClassToCollection<TQClass_CurveVisualResult>();
    auto* Event = Band->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    Event->SetEventTrigger(TEventTrigger::mvet_OnExceedOrBelow);
    // This local hides the fixture's member Action until the end of the test; QAction still points
    // to the member.
    auto* Action = Event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>();
    Action->SetEventDestField(QStringLiteral("QUALITY"));
    Action->SetEventValue(QStringLiteral("B"));
    std::vector<std::pair<int, QString>> Fired;
    // Captures Fired by reference, so Fired has to live until the last calculation of the test.
    // The action's field and value arrive joined as QUALITY=B in the first string.
    Generator->OnToleranceCheckEvent = [&Fired](TValueCheckType, int ASMPID, const QString&,
                                                const TStringList& AValues) {
        Fired.emplace_back(ASMPID, AValues.Strings(0));
    };

    const double Day = EncodeDate(2024, 6, 1);
    // Each point is a time, a value and a sample ID. A TDateTime counts days, so Day + 1 is the
    // next day.
    Loader.TimeLinePoints = {{Day, 0.5, 31}, {Day + 1, 1.5, 32}, {Day + 2, -0.25, 33}, {Day + 3, -4, 34}};
    Chart->CreateElementPictures();
    // Two series but one load: the generated serie works on the points read for its master.
    ASSERT_EQ(Loader.TimeLineCalls.size(), 1u);
    EXPECT_EQ(Loader.TimeLineCalls[0].first, QStringLiteral("P000010007BRG000"));
    EXPECT_EQ(Loader.TimeLineCalls[0].second, 2);
    EXPECT_EQ(Fired, (std::vector<std::pair<int, QString>>{{32, QStringLiteral("QUALITY=B")},
                                                           {34, QStringLiteral("QUALITY=B")}}));
    EXPECT_EQ(Generated->Pictures()->RecordCount(), 4);
    EXPECT_TRUE(Chart->HasPictures());
    Chart->ClearElementPictures();
    EXPECT_FALSE(Chart->HasPictures());
}

} // namespace
} // namespace quarvo::test
