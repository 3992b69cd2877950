// The property frames of topological operations and their sources: the schematic preview's results (their areas
// computed here from the sample vertices and by shapely), the size field of the buffer, the real-data preview and
// its errors, the picture of the union; the layer source's match count against ogrinfo, its controls and a frame
// destroyed while its search runs; the link list and the source type.
#include "map/MapTestFixture.h"
#include "map/MapTopologySupport.h"
#include "map/TopologyFramesSupport.h"

#include "base/QuarvoTexts.h"
#include "map/kernel/TGIS_Topology.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLayerSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLinkSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQSource.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Builds frames over operation models and compares what they show with figures from elsewhere:
// shoelace arithmetic on the sample vertices, shapely, or ogrinfo. Bound ties a frame to its model
// object, and the tests then drive the frame's controls and read back the model, or change the
// model and read the frame. The tests of the layer source share a derived fixture with a map,
// because their searches end in the background and are awaited through the event loop.
class TopologyFramesTest : public QuarvoTest {
protected:
    // Both registrations are needed before a test body runs: LayerSourceFrameTest adds a
    // TTestFileLayer to its map, and the lookup of frame classes answers from the registered
    // property frames.
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterTestFileLayer();
        RegisterProgramPropertyFrames();
    }
    void TearDown() override {
        // The handler is global and the one set below captures a local list by reference, so it is
        // dropped here, even after a test that ended early, before a later dialog could call into
        // a dead stack frame.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
};

// The area of a closed polygon from its vertices (shoelace).
double VertexArea(const std::vector<QPointF>& AVertices) {
    // Sums the cross products of neighbouring vertices, which give twice the signed area. For (4,
    // 3), (5, 4), (6, 3), (5, 2) the terms are 1, -9, -3 and 7, the sum is -4 and the area 2.
    double twice = 0;
    for (size_t i = 0; i < AVertices.size(); ++i) {
        const QPointF& p = AVertices[i];
        // The remainder leads from the last vertex back to the first, so the list must not need a
        // repeated closing point.
        const QPointF& q = AVertices[(i + 1) % AVertices.size()];
        twice += p.x() * q.y() - q.x() * p.y();
    }
    // The sign only tells the direction of the vertices, so they may run clockwise or the other
    // way.
    return std::abs(twice) / 2;
}

// The area that shapely gives for a Python expression over the polygons A, B and S (the single shape).
double ShapelyArea(const QString& AExpression) {
    // Writes the vertices as a Python list; shapely closes the ring itself, as VertexArea does.
    auto polygon = [](const std::vector<QPointF>& AVertices) {
        QStringList points;
        for (const QPointF& p : AVertices) points << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        return QStringLiteral("Polygon([%1])").arg(points.join(QStringLiteral(", ")));
    };
    // The program prints the repr of the area, which keeps all digits of the float; the
    // comparisons to 1e-9 depend on that.
    const QString script =
        QStringLiteral("from shapely.geometry import Polygon\nA = %1\nB = %2\nS = %3\nprint(repr((%4).area))\n")
            .arg(polygon(TQFRM_VYRA_TopoOperation::SampleShapeA()), polygon(TQFRM_VYRA_TopoOperation::SampleShapeB()),
                 polygon(TQFRM_VYRA_TopoOperation::SampleShapeSingleA()), AExpression);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    // waitForFinished is also false when the interpreter could not be started, so a machine
    // without python3 ends here as a failure, not as a skipped check.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3-shapely: " << python.readAllStandardError().toStdString();
        // No area is negative, so the caller's comparison fails as well and cannot pass by chance.
        return -1;
    }
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble();
}

// The labels of the layer's shapes and the area of each, in shape order.
std::vector<std::pair<QString, double>> Shapes(const TGIS_LayerVector& ALayer) {
    std::vector<std::pair<QString, double>> shapes;
    // The callback answers true for each shape and the loop goes on to the next; the expected pair
    // of A and B below relies on it.
    ALayer.Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        shapes.emplace_back(AShape.GetField(QStringLiteral("LABEL")).toString(), GisGeometryArea(AShape.Geometry()));
        return true;
    });
    return shapes;
}

TEST_F(TopologyFramesTest, EachTopologyObjectGetsItsFrame) {
    auto processes = CreateRoot<TQClass_VYRA_TopoProcesses>();
    auto* operation = processes->AddClassToCollection<TQClass_VYRA_TopoProcess>()
                          ->VYRA_TopoOperations()
                          ->AddClassToCollection<TQClass_VYRA_TopoOperation>();
    // A new operation already has its first source, with a layer source and a link source in it;
    // nothing has to be added before the lookup.
    TQClass_VYRA_TSQSource* source = operation->VYRA_TSQSources()->Source(0);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(operation, nullptr), TQFRM_VYRA_TopoOperation::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(source, nullptr), TQFRM_VYRA_TSQSource::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(source->VYRA_TSQLayerSource(), nullptr),
              TQFRM_VYRA_TSQLayerSource::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(source->VYRA_TSQLinkSource(), nullptr), TQFRM_VYRA_TSQLinkSource::Class());
    // A registration whose frame class could not be resolved is listed here by name. The prefix
    // covers the three source frames, while the operation's frame has a different name and is
    // compared on its own.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.FrameClassName.startsWith(QLatin1String("TQFRM_VYRA_TSQ")) ||
                     pair.FrameClassName == QLatin1String("TQFRM_VYRA_TopoOperation"))
            << pair.FrameClassName.toStdString();
}

// Each area is established three times: by hand, from the vertices and by shapely. Only then is it
// compared with the result layer of a frame, so a wrong expectation shows up apart from a wrong
// result.
TEST_F(TopologyFramesTest, TheSchematicPreviewShowsTheSampleShapesAndTheirResult) {
    const double a = VertexArea(TQFRM_VYRA_TopoOperation::SampleShapeA());
    const double b = VertexArea(TQFRM_VYRA_TopoOperation::SampleShapeB());
    // the small diamond where A and B overlap: their crossing points and the vertices of each inside the other
    const QPointF top = UnionNotchVertex();
    // The upper crossing is (5, 4). The lower one is its mirror image in the line y = 3 through
    // both diamonds, 6 - 4 = 2, so the ring is (4, 3), (5, 4), (6, 3), (5, 2) with area 2.
    const double overlap = VertexArea({TQFRM_VYRA_TopoOperation::SampleShapeB()[0], top,
                                       TQFRM_VYRA_TopoOperation::SampleShapeA()[2], QPointF(top.x(), 6 - top.y())});
    const struct {
        TTopoOpType Type;
        double Area;
        const char* Shapely;
    } cases[] = {
        {TTopoOpType::tot_Union, a + b - overlap, "A.union(B)"},
        {TTopoOpType::tot_Intersect, overlap, "A.intersection(B)"},
        {TTopoOpType::tot_Difference, a - overlap, "A.difference(B)"},
        {TTopoOpType::tot_SymDifference, a + b - 2 * overlap, "A.symmetric_difference(B)"},
    };
    // With 18 for each diamond and 2 for the overlap: 18 + 18 - 2 = 34, then 2, then 18 - 2 = 16,
    // and 18 + 18 - 4 = 32. The order must be that of the cases, as both are read with the same
    // index.
    const double expected[] = {34, 2, 16, 32};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(int(cases[i].Type));
        EXPECT_DOUBLE_EQ(cases[i].Area, expected[i]);
        EXPECT_NEAR(ShapelyArea(QLatin1String(cases[i].Shapely)), cases[i].Area, 1e-9);
        TTopologyFrameScene scene = TopologyFrameScene(cases[i].Type);
        using S = std::vector<std::pair<QString, double>>;
        // The pairs are compared as a list, so the order of the operands in the layer counts too:
        // A before B.
        EXPECT_EQ(Shapes(*scene.Frame->FPreviewLayer), (S{{QStringLiteral("A"), a}, {QStringLiteral("B"), b}}));
        const S result = Shapes(*scene.Frame->FResultLayer);
        // The symmetric difference also has to arrive as one shape, though its two parts meet only
        // in the points (5, 4) and (5, 2). The assertion also guards the access to the first
        // entry.
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].first, QStringLiteral("C"));
        EXPECT_NEAR(result[0].second, cases[i].Area, 1e-9);
    }

    // one operand: the hull and the buffer by 1 of the single shape, whatever distance is stored
    const struct {
        TTopoOpType Type;
        const char* Shapely;
        // A hull has straight edges and an exact area. A buffer's round corners are made of
        // chords, so its area depends on how finely they are divided: a circle of radius 1 drawn
        // with 32 sides has 3.121 instead of 3.142.
        double Tolerance;
    } single[] = {{TTopoOpType::tot_ConvexHull, "S.convex_hull", 1e-9}, {TTopoOpType::tot_Buffer, "S.buffer(1)", 0.05}};
    for (const auto& c : single) {
        SCOPED_TRACE(int(c.Type));
        TTopologyFrameScene scene = TopologyFrameScene(c.Type);
        const auto operands = Shapes(*scene.Frame->FPreviewLayer);
        // An operation with one operand must not leave a B in the preview layer.
        ASSERT_EQ(operands.size(), 1u);
        EXPECT_EQ(operands[0].first, QStringLiteral("A"));
        EXPECT_DOUBLE_EQ(operands[0].second, VertexArea(TQFRM_VYRA_TopoOperation::SampleShapeSingleA()));
        const auto result = Shapes(*scene.Frame->FResultLayer);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_NEAR(result[0].second, ShapelyArea(QLatin1String(c.Shapely)), c.Tolerance);
    }
}

TEST_F(TopologyFramesTest, TheUnionIsDrawnInGreenAtTheCrossingOfTheDiamonds) {
    // The point (5, 4) is a vertex of the union but of neither diamond; only red operand edges
    // pass through it, so green found there comes from the result.
    const QPointF notch = UnionNotchVertex();
    TTopologyFrameScene unite = TopologyFrameScene(TTopoOpType::tot_Union);
    const QImage picture = unite.Picture();
    EXPECT_TRUE(GreenNear(picture, unite.At(notch)));
    // inside A the union is not filled, and A is hatched: red lines with white between them
    const QPoint inside = unite.At(QPointF(1.5, 3)).toPoint();
    // Looks at the same square of 17 x 17 pixels as the count below, with (1.5, 3) well inside A
    // and far from the union's outline.
    EXPECT_FALSE(GreenNear(picture, inside, 8));
    int red = 0, white = 0;
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) {
            // Unlike GreenNear this reads without a bounds check, so the point has to lie at least
            // 8 pixels inside the picture.
            const QColor c = picture.pixelColor(inside + QPoint(dx, dy));
            // Uses the margin of 40 that GreenNear uses for green. Blended pixels at the edge of a
            // hatch line may count as neither red nor white, which is why both counts need only be
            // above zero.
            if (c.red() > c.green() + 40 && c.red() > c.blue() + 40) ++red;
            if (c.red() > 240 && c.green() > 240 && c.blue() > 240) ++white;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0);
    // the red operands alone show no green: the crossing lies inside the hull of the single shape, away from its
    // outline, and the hull's own vertex is green
    TTopologyFrameScene hull = TopologyFrameScene(TTopoOpType::tot_ConvexHull);
    // The position is asked of the hull's own scene, since the map point is converted by the
    // viewer of that frame and not by that of the union.
    EXPECT_FALSE(GreenNear(hull.Picture(), hull.At(QPointF(5, 4))));
    EXPECT_TRUE(GreenNear(hull.Picture(), hull.At(QPointF(6, 5))));
}

TEST_F(TopologyFramesTest, TheOperationListStoresItsEntryAndOnlyTheBufferShowsTheSize) {
    // tot_Compare has no entry of its own in the list. The frame then shows Intersect, but showing
    // it must not write it into the operation, which the next two checks tell apart.
    TTopologyFrameScene scene = TopologyFrameScene(TTopoOpType::tot_Compare);
    TQFRM_VYRA_TopoOperation& frame = *scene.Frame;
    EXPECT_EQ(frame.CBx_OpType->currentText(), QStringLiteral("Intersect"));
    EXPECT_EQ(scene.Operation->OperationType(), TTopoOpType::tot_Compare);
    ASSERT_EQ(frame.CBx_OpType->count(), 6);
    for (int i = 0; i < 6; ++i) {
        frame.CBx_OpType->setCurrentIndex(i);
        SCOPED_TRACE(frame.CBx_OpType->currentText().toStdString());
        // The position in the list is stored as the enumerator's value, so entries and enumerators
        // must keep the same order from 0 to 5.
        EXPECT_EQ(int(scene.Operation->OperationType()), i);
        const bool buffer = i == int(TTopoOpType::tot_Buffer);
        // isVisible needs a parent that is on the screen; it works here because TopologyFrameScene
        // shows the frame.
        EXPECT_EQ(frame.Panel_TopoParams->isVisible(), buffer);
        EXPECT_EQ(frame.Panel_TopoParams->height(), buffer ? 40 : 0);
    }

    // the size is stored; the schematic preview keeps buffering by 1
    const double before = Shapes(*frame.FResultLayer).at(0).second;
    // Setting the text is enough to store the value as 2.5; no Enter or change of focus is
    // simulated.
    frame.SpinEdit_Buffer->setText(QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(scene.Operation->VYRA_TopoOperationParams()->BufferOptions()->Distance(), 2.5);
    EXPECT_DOUBLE_EQ(Shapes(*frame.FResultLayer).at(0).second, before);

    frame.Edit_Name->setText(QStringLiteral("Around"));
    EXPECT_EQ(scene.Operation->DisplayName(), QStringLiteral("Around"));
}

TEST_F(TopologyFramesTest, TheRealDataPreviewShowsTheResultsOrLeavesAnEmptyPreviewWithTheError) {
    // The squares overlap from (1, 1) to (2, 2), which gives the area of 1 expected below.
    auto map = ShapeLayerMap({{QStringLiteral("A"), {Square(0, 0, 2)}}, {QStringLiteral("B"), {Square(1, 1, 2)}}});
    TTopologySetup setup = TopologyOn(*map);
    TQClass_VYRA_TopoOperation* operation =
        AddOperation(setup, TTopoOpType::tot_Intersect, QStringLiteral("A"), QStringLiteral("B"));
    operation->SetDisplayName(QStringLiteral("Cut"));
    auto frame = Bound<TQFRM_VYRA_TopoOperation>(operation);
    frame->RB_DataPreview->click();
    EXPECT_TRUE(operation->RealDataPreview());
    // With real data the operands are not drawn: the sample shapes that the frame started with
    // have to be gone and only the result layer is filled.
    EXPECT_EQ(frame->FPreviewLayer->ShapeCount(), 0);
    const auto result = Shapes(*frame->FResultLayer);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_DOUBLE_EQ(result[0].second, 1);
    // As ARGB this is full opacity with red 0, green 128 and blue 0.
    EXPECT_EQ(frame->FResultLayer->Params().ColorValue(QLatin1String(TGIS_ParamsList::AreaOutlineColor), {}).rgba(),
              0xFF008000u);

    // an empty source A: the model's error reaches the dialog, the preview is empty
    TQClass_VYRA_TSQLayerSource* a = operation->VYRA_TSQSources()->Source(0)->VYRA_TSQLayerSource();
    // Nothing is selected in this map, so a source that takes the selection comes out empty and
    // the intersection has no first operand.
    a->SetSourceType(TTSQLayerSourceType::lst_activeSelection);
    a->StartGetSourceObjects(true);
    QStringList shown;
    // Stands in for the modal loop, which would otherwise wait for a user: it collects the label
    // texts and answers 1 as the dialog's result.
    ExecModalHandler = [&](QDialog& ADialog) {
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) shown << label->text();
        return 1;
    };
    // The data preview is already chosen from the first part, so the test leaves it and comes back
    // to have it built again with the emptied source.
    frame->RB_SymbolPreview->click();
    frame->RB_DataPreview->click();
    // the message dialog wraps its text
    const QString message = shown.join(QLatin1Char('|')).remove(QLatin1Char('\n'));
    EXPECT_TRUE(message.contains(GetTextFmt(8263, {QStringLiteral("Cut")}))) << message.toStdString();
    // Neither the earlier result of area 1 nor the sample shapes of the symbol preview may remain
    // after the error.
    EXPECT_EQ(frame->FResultLayer->ShapeCount(), 0);
    EXPECT_EQ(frame->FPreviewLayer->ShapeCount(), 0);
}

// A map of the fixture's areas (field AREAID) with a layer source on it.
class LayerSourceFrameTest : public TopologyFramesTest {
protected:
    void SetUp() override {
        TopologyFramesTest::SetUp();
        Map = CreateRoot<TQClass_VYRA_Map>();
        auto* layer = Map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        layer->SetFileName(AreasFile);
        // The name is what sources refer to: AddOperation below and the layer list of the frame
        // both use Areas, so it is set before the topology is built.
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Areas"));
        layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
        Setup = TopologyOn(*Map);
        Operation = AddOperation(Setup, TTopoOpType::tot_Union, QStringLiteral("Areas"), QString());
        Source = Operation->VYRA_TSQSources()->Source(0)->VYRA_TSQLayerSource();
        // Without merging the reported count is the number of features found; with it, several
        // matches are reported as 1.
        Source->SetMergeMode(TMergeMode::mm_None);
    }
    void TearDown() override {
        // the search of a source ends before the map goes
        if (Source) WaitFor([this] { return !Source->IsSearching(); });
        TopologyFramesTest::TearDown();
    }
    // The frame's text once its search has reported.
    QString Info(TQFRM_VYRA_TSQLayerSource& AFrame) {
        // The label is emptied when a search starts and filled when it ends. Call this only after
        // the step that starts the new search, otherwise the report of the previous one is taken.
        // A search that never reports fails here and returns an empty text.
        EXPECT_TRUE(WaitFor([&] { return !AFrame.LB_Info->text().isEmpty(); }));
        return AFrame.LB_Info->text();
    }

    const QString AreasFile = QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/map/areas.geojson");
    std::unique_ptr<TQClass_VYRA_Map> Map;
    // Declared after Map and therefore destroyed before it, since the setup is built on that map.
    TTopologySetup Setup;
    TQClass_VYRA_TopoOperation* Operation = nullptr;
    // Points into the operation's sources and is not owned; TearDown still uses it while Map and
    // Setup are alive.
    TQClass_VYRA_TSQLayerSource* Source = nullptr;
};

TEST_F(LayerSourceFrameTest, AConditionCountsTheMatchesThatOgrinfoFinds) {
    QProcess ogrinfo;
    // -so prints only the summary with the feature count, -al takes all layers and -ro opens the
    // file for reading only.
    ogrinfo.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"),
                                              QStringLiteral("-where"), QStringLiteral("AREAID = 51"), AreasFile});
    ASSERT_TRUE(ogrinfo.waitForFinished(60000));
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).match(QString::fromUtf8(ogrinfo.readAll()));
    ASSERT_TRUE(count.hasMatch());
    // A condition without matches would make the later comparison say little, so the fixture must
    // contain the value.
    ASSERT_NE(count.captured(1), QStringLiteral("0"));

    // The type, condition and merging are set before Bound, because binding the frame starts the
    // first search.
    Source->SetSourceType(TTSQLayerSourceType::lst_Condition);
    Source->SetCondition(QStringLiteral("AREAID = 51"));
    Source->SetMergeMode(TMergeMode::mm_Union);
    auto frame = Bound<TQFRM_VYRA_TSQLayerSource>(Source);
    EXPECT_EQ(frame->CBx_Layers->currentText(), QStringLiteral("Areas"));
    EXPECT_TRUE(frame->FConditionPanel->Connected());
    EXPECT_TRUE(frame->RB_Condition->isChecked());
    // merged into one object
    EXPECT_TRUE(frame->CBx_Merge->isChecked());
    EXPECT_EQ(Info(*frame), QStringLiteral("The source definition produces 1 matches. Merged"));
    // The click switches merging off and makes the source search again; the features that were one
    // merged object are now counted singly.
    frame->CBx_Merge->click();
    EXPECT_EQ(Source->MergeMode(), TMergeMode::mm_None);
    EXPECT_EQ(Info(*frame), QStringLiteral("The source definition produces %1 matches.").arg(count.captured(1)));

    // typing changes the condition without a search; Enter starts one
    frame->FConditionPanel->SetConditionText(QStringLiteral("AREAID = 52"));
    EXPECT_EQ(Source->Condition(), QStringLiteral("AREAID = 52"));
    EXPECT_FALSE(Source->IsSearching());
    // The event goes straight to the handler, so the frame needs neither to be shown nor to have
    // the focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    frame->Memo_OnKeyDown(&enter);
    // The emptied label shows that a search has begun, and it makes the following Info wait for
    // the new report.
    EXPECT_TRUE(frame->LB_Info->text().isEmpty());
    EXPECT_EQ(Info(*frame), QStringLiteral("The source definition produces 1 matches."));
}

TEST_F(LayerSourceFrameTest, SelectionAndAllObjectsDisableTheConditionButKeepItsText) {
    Source->SetSourceType(TTSQLayerSourceType::lst_Condition);
    Source->SetCondition(QStringLiteral("AREAID = 51"));
    auto frame = Bound<TQFRM_VYRA_TSQLayerSource>(Source);
    EXPECT_FALSE(frame->FConditionPanel->Disabled());
    const struct {
        TQuarvoRadioButton* Button;
        TTSQLayerSourceType Type;
        bool Disabled;
    } cases[] = {{frame->RB_Selection, TTSQLayerSourceType::lst_activeSelection, true},
                 {frame->RB_AllObjects, TTSQLayerSourceType::lst_allObjects, true},
                 {frame->RB_Condition, TTSQLayerSourceType::lst_Condition, false}};
    const QString all = QStringLiteral("The source definition produces 6 matches.");
    const QString none = QStringLiteral("The source definition produces 0 matches.");
    const QString some = QStringLiteral("The source definition produces 3 matches.");
    // In the order of the cases: nothing is selected in the map, the file has 6 areas, and 3 of
    // them have AREAID 51.
    const QString shown[] = {none, all, some};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].Button->click();
        EXPECT_EQ(Source->SourceType(), cases[i].Type);
        EXPECT_EQ(frame->FConditionPanel->Disabled(), cases[i].Disabled);
        EXPECT_EQ(frame->FConditionPanel->ConditionText(), QStringLiteral("AREAID = 51"));
        EXPECT_EQ(Info(*frame), shown[i]);
    }
}

TEST_F(LayerSourceFrameTest, AMissingLayerSelectsNothingAndASourceWithoutMergingShowsNoOption) {
    Source->SetLayerName(QStringLiteral("Gone"));
    // Set before the frame is bound, as the frame arranges its merge panel from it.
    Source->AllowMerge = false;
    auto frame = Bound<TQFRM_VYRA_TSQLayerSource>(Source);
    // The list offers the one layer of the map but must not fall back to it; an unknown name stays
    // unselected until the user chooses.
    EXPECT_EQ(frame->CBx_Layers->currentIndex(), -1);
    EXPECT_EQ(frame->CBx_Layers->count(), 1);
    EXPECT_FALSE(frame->FConditionPanel->Connected());
    EXPECT_EQ(frame->Panel_MergeOption->height(), 0);
    // The frame is not shown in this test, so isVisible would be false for every control.
    // isVisibleTo tells whether the panel would appear along with the frame.
    EXPECT_FALSE(frame->Panel_MergeOption->isVisibleTo(frame.get()));
    EXPECT_EQ(Info(*frame), QStringLiteral("The source definition produces 0 matches."));

    // Choosing the entry stores the name, connects the condition panel and starts another search,
    // all without binding the frame again.
    frame->CBx_Layers->setCurrentIndex(0);
    EXPECT_EQ(Source->LayerName(), QStringLiteral("Areas"));
    EXPECT_TRUE(frame->FConditionPanel->Connected());
    EXPECT_EQ(Info(*frame), QStringLiteral("The source definition produces 6 matches."));
}

TEST_F(LayerSourceFrameTest, AFrameDestroyedWhileItsSearchRunsIsNeverReached) {
    auto frame = Bound<TQFRM_VYRA_TSQLayerSource>(Source);
    // the search's end is reported on this thread's event loop, after the frame is gone
    ASSERT_TRUE(Source->IsSearching());
    frame.reset();
    ASSERT_TRUE(WaitFor([this] { return Source->Executed(); }));
    // One more pass delivers what may still be queued from the search, so that a report to the
    // destroyed frame would show up here.
    QCoreApplication::processEvents();
    // The result belongs to the source and not to the frame that started the search.
    EXPECT_EQ(Source->ResultCount(), 6);

    // a new frame of the same source takes the report
    auto again = Bound<TQFRM_VYRA_TSQLayerSource>(Source);
    EXPECT_EQ(Info(*again), QStringLiteral("The source definition produces 6 matches."));
}

TEST_F(TopologyFramesTest, TheLinkListLeavesOutItsOwnOperationAndTheSourceTypeIsStored) {
    auto processes = CreateRoot<TQClass_VYRA_TopoProcesses>();
    auto* operations = processes->AddClassToCollection<TQClass_VYRA_TopoProcess>()->VYRA_TopoOperations();
    for (const char* name : {"One", "Two", "Three"})
        operations->AddClassToCollection<TQClass_VYRA_TopoOperation>()->SetDisplayName(QLatin1String(name));
    // Operations are counted from 0, so this is a source of Two, the name that has to be missing
    // from the list.
    TQClass_VYRA_TSQSource* source = operations->Operation(1)->VYRA_TSQSources()->Source(0);
    source->VYRA_TSQLinkSource()->SetLinkName(QStringLiteral("Three"));

    auto link = Bound<TQFRM_VYRA_TSQLinkSource>(source->VYRA_TSQLinkSource());
    QStringList items;
    for (int i = 0; i < link->Cbx_LinkSource->count(); ++i) items << link->Cbx_LinkSource->itemText(i);
    // The others keep the order in which they were added. An operation offered to itself could
    // take its own result as input.
    EXPECT_EQ(items, (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    EXPECT_EQ(link->Cbx_LinkSource->currentText(), QStringLiteral("Three"));
    link->Cbx_LinkSource->setCurrentIndex(0);
    EXPECT_EQ(source->VYRA_TSQLinkSource()->LinkName(), QStringLiteral("One"));
    // a stored name that is gone selects nothing
    source->VYRA_TSQLinkSource()->SetLinkName(QStringLiteral("Four"));
    // The name was changed in the model behind the frame's back, so the frame is told to read it
    // again.
    link->SetupEdits();
    EXPECT_EQ(link->Cbx_LinkSource->currentIndex(), -1);

    auto type = Bound<TQFRM_VYRA_TSQSource>(source);
    EXPECT_EQ(type->CBx_SourceType->currentText(), QStringLiteral("Layer"));
    // findText gives -1 for a missing text, which would select nothing and fail the next check.
    type->CBx_SourceType->setCurrentIndex(type->CBx_SourceType->findText(QStringLiteral("Result reference")));
    EXPECT_EQ(source->SourceType(), TTSQSourceType::st_ResultLink);
    // A stored value without an entry in the list is shown as Layer, unlike an unknown link name,
    // which selects nothing.
    source->SetSourceType(TTSQSourceType(7));
    type->SetupEdits();
    EXPECT_EQ(type->CBx_SourceType->currentText(), QStringLiteral("Layer"));
}

} // namespace
