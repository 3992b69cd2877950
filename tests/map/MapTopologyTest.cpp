// Topological queries: the set operations, hull and buffer on squares, the object-by-object comparison, merging and
// the errors of source A, result links (and their cycles), the object search on its thread, the stored process,
// and the picture of a result over its sources.
#include "map/MapTopologySupport.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "map/kernel/TGIS_Topology.h"
#include "platform/StringList.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QtTest/QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks topology operations on small maps of squares whose areas and overlaps can be worked out
// by hand. A test fills Map with vector layers, has TopologyOn make Setup from it, adds operations
// with AddOperation and calls Execute. The outcome is then judged by area, by result count or by
// the names of the shapes a result came from. The tests that change a layer source start its
// search again themselves, either waiting for it or letting it run beside the event loop. The last
// two tests stand apart from the fixture's map: one reads the registrations of property pages, the
// other the colours of a finished picture.
class MapTopologyTest : public QuarvoTest {
protected:
    // Squares A (0…2) and B (1…3).
    void TwoSquares() {
        // The squares overlap in the unit square 1…2 by 1…2, so neither layer contains the other
        // and the operations that combine them give different areas.
        Map = ShapeLayerMap({{QStringLiteral("A"), {Square(0, 0, 2)}}, {QStringLiteral("B"), {Square(1, 1, 2)}}});
        Setup = TopologyOn(*Map);
    }
    TQClass_VYRA_TSQLayerSource* LayerSource(TQClass_VYRA_TopoOperation* AOperation, int AIndex) {
        return AOperation->VYRA_TSQSources()->Source(AIndex)->VYRA_TSQLayerSource();
    }
    // The NAME values of the source shapes of the results, in result order.
    QStringList ResultNames(const TQClass_VYRA_TopoOperation& AOperation) {
        // A result carries no NAME of its own here, so it is traced back: LayerName picks the
        // kernel layer and SourceUID the shape in it. A result whose layer is not found adds
        // nothing, which makes the list too short and lets the comparison with the expected names
        // fail. The cast to a vector layer relies on the map holding vector layers only.
        QStringList names;
        for (int i = 0; i < AOperation.ResultCount(); ++i) {
            const std::unique_ptr<TGIS_Shape> result = AOperation.GetResult(i);
            const QString layer = result->GetField(QStringLiteral("LayerName")).toString();
            const qint64 uid = result->GetField(QStringLiteral("SourceUID")).toLongLong();
            // the kernel layers are named by the layers' GUIDs
            for (int l = 0; l < Map->LayerCount(); ++l)
                if (TGIS_Layer* kernel = Map->GetLayer(l)->TatukLayer(); kernel && kernel->Name() == layer)
                    names << static_cast<TGIS_LayerVector*>(kernel)
                                 ->GetShape(uid)
                                 ->GetField(QStringLiteral("NAME"))
                                 .toString();
        }
        return names;
    }

    // Declared before Setup, because members are destroyed in reverse order: the setup made from
    // *Map goes first, the map after it.
    std::unique_ptr<TQClass_VYRA_Map> Map;
    TTopologySetup Setup;
};

// Gives -1 unless there is exactly one result. No expected area is negative, so a missing or a
// surplus result fails the area check itself. The shape returned by GetResult is a temporary that
// lives until the whole expression is evaluated, long enough for its geometry to be measured.
double ResultArea(const TQClass_VYRA_TopoOperation& AOperation) {
    return AOperation.ResultCount() == 1 ? GisGeometryArea(AOperation.GetResult(0)->Geometry()) : -1;
}

TEST_F(MapTopologyTest, SetOperationsHullAndBufferOfTwoSquaresHaveTheirAreas) {
    TwoSquares();
    // With an overlap of 1 the areas follow from the two squares of 4: the union is 4 + 4 − 1 = 7,
    // the difference 4 − 1 = 3 and the symmetric difference 7 − 1 = 6. Hull and buffer work on
    // source A alone, although B is given too: the hull of both squares would have an area of 8,
    // not 4.
    struct TCase {
        TTopoOpType Type;
        double Area;
        double Tolerance;
    };
    // the buffer by the default distance 10 of a square of side 2: 4 + 4 · 2 · 10 + π · 10², less what GEOS's
    // eight segments per quarter circle leave out
    const TCase cases[] = {{TTopoOpType::tot_Union, 7, 1e-9},      {TTopoOpType::tot_Intersect, 1, 1e-9},
                           {TTopoOpType::tot_Difference, 3, 1e-9}, {TTopoOpType::tot_SymDifference, 6, 1e-9},
                           {TTopoOpType::tot_ConvexHull, 4, 1e-9}, {TTopoOpType::tot_Buffer, 84 + 100 * M_PI, 3}};
    for (const TCase& c : cases) {
        // The operations stay in Setup.Operations in the order of the table. The code after the
        // loop relies on that, taking index 1 for the intersection and index 5 for the buffer, so
        // a new or moved row shifts what it works on.
        TQClass_VYRA_TopoOperation* operation = AddOperation(Setup, c.Type, QStringLiteral("A"), QStringLiteral("B"));
        operation->Execute();
        EXPECT_NEAR(ResultArea(*operation), c.Area, c.Tolerance) << int(c.Type);
    }
    // a result link as source A: the hull of the intersection
    TQClass_VYRA_TopoOperation* cut = Setup.Operations->Operation(1);
    // A result link finds its target by display name, so the intersection needs a name before the
    // hull can refer to it. The hull of the unit square is that square, hence the area of 1 below.
    cut->SetDisplayName(QStringLiteral("Cut"));
    auto* hull = AddOperation(Setup, TTopoOpType::tot_ConvexHull, {}, {});
    TQClass_VYRA_TSQSource* a = hull->VYRA_TSQSources()->Source(0);
    a->SetSourceType(TTSQSourceType::st_ResultLink);
    a->VYRA_TSQLinkSource()->SetLinkName(QStringLiteral("Cut"));
    hull->Execute();
    EXPECT_NEAR(ResultArea(*hull), 1, 1e-9);
    // the preview on sample shapes: the buffer of C by 1
    const TGIS_Geometry sample = GisGeometryFromWKT(Square(0, 0, 2));
    const TGIS_Geometry preview =
        Setup.Operations->Operation(5)->CalculatePreview(nullptr, nullptr, static_cast<OGRGeometryH>(sample.get()));
    // The preview buffers by 1, not by the operation's distance of 10: 4 + 4 · 2 · 1 + π · 1².
    // Corners made of eight segments per quarter circle lose about 0.02 of the area, which the
    // tolerance of 0.05 covers.
    EXPECT_NEAR(GisGeometryArea(static_cast<OGRGeometryH>(preview.get())), 4 + 8 + M_PI, 0.05);
    EXPECT_EQ(ErrorText([] { TQClass_VYRA_TopoOperation::CombineType(TTopoOpType::tot_Buffer); }).trimmed(),
              QStringLiteral("internal Error: 575A/070111"));
}

TEST_F(MapTopologyTest, TheComparisonKeepsTheOrderOfTheSourcesAndReportsItsPairs) {
    // a1 meets b1 and b3 (b1 first), a2 meets nothing, a3 meets b1; b2 meets nothing
    Map = ShapeLayerMap({{QStringLiteral("A"), {Square(0, 0, 2), Square(10, 10, 1), Square(1.5, 1.5, 1)}},
                         {QStringLiteral("B"), {Square(1, 1, 2), Square(20, 20, 1), Square(-1, -1, 1.5)}}});
    Setup = TopologyOn(*Map);
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(Setup, TTopoOpType::tot_Compare, QStringLiteral("A"), QStringLiteral("B"));
    // Without merging each square stays an object of its own. Merged sources would leave one
    // object on each side and so a single pair to compare.
    LayerSource(operation, 0)->SetMergeMode(TMergeMode::mm_None);
    LayerSource(operation, 1)->SetMergeMode(TMergeMode::mm_None);
    QList<int> progress;
    // The list collects over all four runs of the loop below, so it also shows that the three
    // other comparison types report nothing. A report is the number of pairs tested so far out of
    // 9, cut to a whole percent: 1/9 gives 11 and 5/9 gives 55. It stops short of 100 because a
    // match skips the rest of its row.
    operation->OnProgress = [&](int APercent) { progress << APercent; };
    // b3 covers -1…0.5 and so overlaps a1, yet no list names it: lct_Match pairs a1 with b1, the
    // first it meets, and the other types leave b3 out because it does meet something. b1 is
    // listed twice, once as the partner of a1 and once as that of a3.
    struct TCase {
        TLayerCompareType Type;
        QStringList Names;
    };
    const TCase cases[] = {
        {TLayerCompareType::lct_Match, {"A 1", "B 1", "A 3", "B 1"}},
        {TLayerCompareType::lct_NoMatch, {"A 2", "B 2"}},
        {TLayerCompareType::lct_MatchAOnly, {"A 2"}},
        {TLayerCompareType::lct_MatchBOnly, {"B 2"}},
    };
    for (const TCase& c : cases) {
        operation->VYRA_TopoOperationParams()->CompareOptions()->SetCompareType(c.Type);
        operation->Execute();
        EXPECT_EQ(ResultNames(*operation), c.Names) << int(c.Type);
    }
    // 3 × 3 pairs: a1 tests one pair, a2 three, a3 one; only the match reports
    EXPECT_EQ(progress, QList<int>({11, 22, 33, 44, 55}));
    // The number in brackets agrees with the results of the last case in the table,
    // lct_MatchBOnly, which found only b2.
    EXPECT_EQ(operation->GetUserClassName(), GetText(8199) + QStringLiteral(" (1)"));

    // a result link as source B leaves the results as they were
    operation->VYRA_TSQSources()->Source(1)->SetSourceType(TTSQSourceType::st_ResultLink);
    // This run neither raises nor clears anything, so the one result of lct_MatchBOnly is still
    // counted. A failing source A behaves differently and empties the results.
    operation->Execute();
    EXPECT_EQ(operation->ResultCount(), 1);
}

TEST_F(MapTopologyTest, MergingUnitesTheObjectsIntoOneGeneratedResult) {
    QStringList five;
    // Neighbours overlap by 0.5, so the five squares form one strip from 0 to 5.5 with a height of
    // 1.5. Its area is 8.25, while the squares added up would give 5 · 2.25 = 11.25, so the check
    // tells a true union from a mere collection. The strip is convex, which is why its hull has
    // the same area.
    for (int i = 0; i < 5; ++i) five << Square(i, 0, 1.5);
    Map = ShapeLayerMap({{QStringLiteral("Five"), five}, {QStringLiteral("One"), {Square(0, 0, 1)}}});
    Setup = TopologyOn(*Map);
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(Setup, TTopoOpType::tot_ConvexHull, QStringLiteral("Five"), {});
    TQClass_VYRA_TSQLayerSource* source = LayerSource(operation, 0);
    operation->Execute();
    ASSERT_EQ(source->ResultCount(), 1);
    EXPECT_TRUE(source->HasMergedResult());
    const std::unique_ptr<TGIS_Shape> merged = source->GetResultObject(0);
    ASSERT_TRUE(merged);
    // The united shape exists only as a result, so it must not claim to be a shape of the source
    // layer. HasMergedResult tells callers which of the two kinds they have.
    EXPECT_NE(merged->Layer(), source->SourceLayer());
    EXPECT_NEAR(GisGeometryArea(merged->Geometry()), 5.5 * 1.5, 1e-9);
    EXPECT_NEAR(ResultArea(*operation), 5.5 * 1.5, 1e-9);

    // one object keeps its own id in the source layer
    source->SetLayerName(QStringLiteral("One"));
    // With true the search has finished when the call returns, so its results can be read on the
    // next line. With false it runs on and reports through OnSearchResultAvailable.
    source->StartGetSourceObjects(true);
    ASSERT_EQ(source->ResultCount(), 1);
    EXPECT_FALSE(source->HasMergedResult());
    EXPECT_EQ(source->GetResultObject(0)->Layer(), source->SourceLayer());
}

TEST_F(MapTopologyTest, SourceAWithoutOneResultFailsAndLeavesTheResultsReset) {
    TwoSquares();
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(Setup, TTopoOpType::tot_Intersect, QStringLiteral("A"), QStringLiteral("B"));
    operation->SetDisplayName(QStringLiteral("Cut"));
    // A successful run comes first so that there is a result to lose. Only then does the count of
    // 0 after the failure show that Execute resets the results before it raises.
    operation->Execute();
    ASSERT_EQ(operation->ResultCount(), 1);

    TQClass_VYRA_TSQLayerSource* a = LayerSource(operation, 0);
    a->SetSourceType(TTSQLayerSourceType::lst_activeSelection);
    // Nothing is selected in the map, so the search ends with no objects. Here and below the
    // search is run to its end after the source has changed, so that Execute meets the source in
    // its new state.
    a->StartGetSourceObjects(true);
    EXPECT_EQ(ErrorText([&] { operation->Execute(); }).trimmed(),
              QStringLiteral("The operation [Cut] cannot be executed. The first source definition has no results."));
    EXPECT_EQ(operation->ResultCount(), 0);

    // a condition the kernel refuses: the kernel says why under 8263
    a->SetSourceType(TTSQLayerSourceType::lst_Condition);
    // The doubled equals sign is a syntax error to the kernel, not a condition that matches
    // nothing, and the message must make that difference.
    a->SetCondition(QStringLiteral("NAME = = 'A 1'"));
    a->StartGetSourceObjects(true);
    const QStringList refused = ErrorText([&] { operation->Execute(); }).trimmed().split(QStringLiteral("\r\n"));
    // Asserted because the two lines are read by index next: the numbered text with the
    // operation's name, then the kernel's own words, which are only required not to be empty.
    ASSERT_EQ(refused.size(), 2) << refused.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(refused[0], GetTextFmt(8263, {QStringLiteral("Cut")}));
    EXPECT_FALSE(refused[1].isEmpty());

    // a layer the map does not have
    a->SetLayerName(QStringLiteral("Nowhere"));
    a->SetSourceType(TTSQLayerSourceType::lst_allObjects);
    a->StartGetSourceObjects(true);
    EXPECT_EQ(a->ResultCount(), 0);
    EXPECT_FALSE(ErrorText([&] { operation->Execute(); }).isEmpty());

    // two objects without merging
    Map->GetQuarvoLayerVector(QStringLiteral("B"))->TatukVectorLayer()->AddShape(GisGeometryFromWKT(Square(5, 5, 1)));
    a->SetLayerName(QStringLiteral("B"));
    a->SetSourceType(TTSQLayerSourceType::lst_allObjects);
    // Layer B now holds two squares, and without merging both reach source A. The operation
    // accepts one object there, so this error is about too many results where the earlier one was
    // about none.
    a->SetMergeMode(TMergeMode::mm_None);
    a->StartGetSourceObjects(true);
    EXPECT_EQ(ErrorText([&] { operation->Execute(); }).trimmed(),
              QStringLiteral("The operation [Cut] cannot be executed. The first source definition has multiple "
                             "results.\r\nA Intersect operation can only be carried out for one object.\r\nCheck, if "
                             "the objects can be merged in the source."));
}

TEST_F(MapTopologyTest, ResultLinksThatFormACycleRaiseInsteadOfRunningForever) {
    TwoSquares();
    TQClass_VYRA_TopoOperation* first = AddOperation(Setup, TTopoOpType::tot_Union, {}, {});
    TQClass_VYRA_TopoOperation* second = AddOperation(Setup, TTopoOpType::tot_Union, {}, {});
    first->SetDisplayName(QStringLiteral("First"));
    second->SetDisplayName(QStringLiteral("Second"));
    // First takes its source A from Second and Second takes its own from First, so executing
    // either leads back to it.
    for (auto [operation, target] : {std::pair{first, "Second"}, std::pair{second, "First"}}) {
        TQClass_VYRA_TSQSource* a = operation->VYRA_TSQSources()->Source(0);
        a->SetSourceType(TTSQSourceType::st_ResultLink);
        a->VYRA_TSQLinkSource()->SetLinkName(QLatin1String(target));
    }
    EXPECT_EQ(ErrorText([&] { first->Execute(); }).trimmed(), GetText(10489) + QStringLiteral(": First"));
    // the list of link targets leaves out the operation itself
    TStringList names;
    first->VYRA_TSQSources()->Source(0)->VYRA_TSQLinkSource()->GetPossibleLinkSources(names);
    EXPECT_EQ(names.Count(), 1);
    EXPECT_EQ(names.Strings(0), QStringLiteral("Second"));
    // and the operation can run again once the cycle is broken
    second->VYRA_TSQSources()->Source(0)->SetSourceType(TTSQSourceType::st_Layer);
    second->VYRA_TSQSources()->Source(0)->VYRA_TSQLayerSource()->SetLayerName(QStringLiteral("A"));
    second->VYRA_TSQSources()->Source(1)->VYRA_TSQLayerSource()->SetLayerName(QStringLiteral("B"));
    second->VYRA_TSQSources()->Source(1)->VYRA_TSQLayerSource()->SetSourceType(TTSQLayerSourceType::lst_allObjects);
    // Only the first operation is executed, yet the second has a result afterwards: following a
    // result link runs the operation it names.
    first->Execute();
    EXPECT_EQ(first->ResultCount(), 0); // its source B has no layer
    EXPECT_EQ(second->ResultCount(), 1);
}

TEST_F(MapTopologyTest, OfTwoSearchesStartedQuicklyOnlyTheSecondCounts) {
    QStringList many;
    // The number of shapes is there to keep the first search busy, so that the second can start
    // before the first has ended.
    for (int i = 0; i < 3000; ++i) many << Square(i, 0, 0.5);
    Map = ShapeLayerMap({{QStringLiteral("Many"), many}, {QStringLiteral("A"), {Square(0, 0, 2)}}});
    Setup = TopologyOn(*Map);
    TQClass_VYRA_TopoOperation* operation = AddOperation(Setup, TTopoOpType::tot_Buffer, QStringLiteral("Many"), {});
    TQClass_VYRA_TSQLayerSource* source = LayerSource(operation, 0);
    source->SetMergeMode(TMergeMode::mm_None);
    int ends = 0;
    source->OnSearchResultAvailable = [&](TObject*) { ++ends; };
    source->StartGetSourceObjects(false);
    // closing the dialogue is refused while the source searches
    TTQ_ValidInfo valid;
    EXPECT_FALSE(source->ClassIsValid(source, valid));
    EXPECT_EQ(valid.ErrorNumber, 8227);
    // the layer changes at once and the second search starts while the first still runs (or its end waits)
    Map->GetQuarvoLayerVector(QStringLiteral("Many"))->TatukVectorLayer()->DeleteShape(1);
    source->SetLayerName(QStringLiteral("A"));
    source->StartGetSourceObjects(false);
    // The wait keeps the event loop running, which delivers the end of a search to this thread.
    // The further 50 ms give a late end of the first search time to arrive, since otherwise a
    // second call of the handler could be missed by the count.
    ASSERT_TRUE(QTest::qWaitFor([&] { return source->Executed(); }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(ends, 1);
    // One result can only be the square of layer A, because Many still has 2999 shapes and its
    // source does not merge.
    EXPECT_EQ(source->ResultCount(), 1);
    EXPECT_EQ(source->GetResultObject(0)->Layer(), source->SourceLayer());
    EXPECT_FALSE(source->IsSearching());
    EXPECT_TRUE(source->ClassIsValid(source, valid));
}

TEST_F(MapTopologyTest, NamesOfSourcesAndOperationsAndTheStoredProcess) {
    TwoSquares();
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(Setup, TTopoOpType::tot_Compare, QStringLiteral("A"), QStringLiteral("B"));
    TQClass_VYRA_TSQSources* sources = operation->VYRA_TSQSources();
    EXPECT_EQ(sources->Source(0)->GetUserClassName(), QStringLiteral("A: A"));
    sources->Source(1)->SetSourceType(TTSQSourceType::st_ResultLink);
    EXPECT_EQ(sources->Source(1)->GetUserClassName(), QStringLiteral("B: ") + GetText(7897));
    TQClass_VYRA_TSQLayerSource* layer = LayerSource(operation, 0);
    const std::pair<TTSQLayerSourceType, QString> layerNames[] = {
        {TTSQLayerSourceType::lst_activeSelection, GetText(4891)},
        {TTSQLayerSourceType::lst_Condition, QStringLiteral("NAME = 'A 1'...")},
        {TTSQLayerSourceType::lst_allObjects, GetText(2316)}};
    // A condition of several lines is named by its first line and three dots, so the second line
    // must not appear in the name. An empty condition, tested after the loop, gets a numbered text
    // instead.
    layer->SetCondition(QStringLiteral("NAME = 'A 1'\nOR NAME = 'A 2'"));
    for (const auto& [type, name] : layerNames) {
        layer->SetSourceType(type);
        EXPECT_EQ(layer->GetUserClassName(), name);
    }
    layer->SetCondition({});
    layer->SetSourceType(TTSQLayerSourceType::lst_Condition);
    EXPECT_EQ(layer->GetUserClassName(), GetText(8217));
    EXPECT_EQ(TQClass_VYRA_TopoOperation::OpTypeByName(QStringLiteral("sym. difference")),
              TTopoOpType::tot_SymDifference);
    EXPECT_EQ(TQClass_VYRA_TopoOperation::OpTypeByName(QStringLiteral("Compare")), TTopoOpType::tot_Intersect);
    TStringList layers;
    layer->GetMapLayerNames(layers);
    EXPECT_EQ(layers.Text(), QStringLiteral("A\r\nB\r\n"));

    // the process as a class file of its own
    TQClass_VYRA_TopoProcess* process = Setup.Processes->Process(0);
    process->SetDisplayName(QStringLiteral("Overlaps"));
    EXPECT_TRUE(StoredBytes(*process).startsWith(ClassFileHeader("Quarvo-QuarvoVYRAProcess", 1, 1)));
    // The process is written and read back as a new object, so what follows checks the stored form
    // and not the process still in memory.
    const auto back = Reloaded(*process);
    EXPECT_EQ(back->GetUserClassName(), QStringLiteral("Overlaps"));
    ASSERT_EQ(back->VYRA_TopoOperations()->Count(), 1);
    const TQClass_VYRA_TopoOperation* stored = back->VYRA_TopoOperations()->Operation(0);
    EXPECT_EQ(stored->OperationType(), TTopoOpType::tot_Compare);
    EXPECT_EQ(stored->VYRA_TSQSources()->Source(1)->SourceType(), TTSQSourceType::st_ResultLink);
    // The buffer options are present although the operation is a comparison: 10 is the default
    // distance that the first test buffers with.
    EXPECT_EQ(stored->VYRA_TopoOperationParams()->BufferOptions()->Distance(), 10);
}

TEST_F(MapTopologyTest, ThePropertyPagesOfTheTopologyFindTheirClasses) {
    const QStringList keys = {"TQClass_VYRA_TopoOperation", "TQClass_VYRA_TopoOperations",
                              "TQClass_VYRA_TopoProcess",   "TQClass_VYRA_TopoProcesses",
                              "TQClass_VYRA_TSQSource",     "TQClass_VYRA_TSQLayerSource",
                              "TQClass_VYRA_TSQLinkSource", "TQClass_VYRA_MapObjectLinks"};
    // The list holds the registrations that could not be resolved. A pair counts as a failure here
    // only if the class itself is among its missing names; one that lacks some other name passes.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        if (keys.contains(pair.KeyClassName)) {
            EXPECT_FALSE(pair.MissingNames.contains(pair.KeyClassName)) << pair.KeyClassName.toStdString();
        }
}

TEST_F(MapTopologyTest, TheIntersectionIsDrawnOverItsSources) {
    const QImage picture = TopologyResultPicture();
    ASSERT_EQ(picture.size(), QSize(400, 400));
    // (1.5, 1.5) lies in both squares, (0.5, 0.5) only in A, (2.5, 2.5) only in B: 100 pixels per unit from -0.5
    EXPECT_EQ(QColor(picture.pixel(200, 200)), TopologyResultColor);
    // Pixel rows run downwards while map y runs upwards. The picture covers -0.5…3.5, so row 300
    // is y = 3.5 − 3 = 0.5 and column 100 is x = 0.5, a place only A covers.
    EXPECT_EQ(QColor(picture.pixel(100, 300)), QColor(120, 160, 230));
    EXPECT_EQ(QColor(picture.pixel(300, 100)), QColor(240, 220, 110));
}

} // namespace
