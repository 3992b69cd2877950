// The map's search: all matches selected at once (and zoomed to), one match after the other, or everything else
// hidden, over the layers marked for searching; the check of the layers and fields the condition needs.
#include "map/MapTopologySupport.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"

#include "base/QuarvoTexts.h"
#include "map/analysis/TQClass_VYRA_MapSearchQuery.h"
#include "platform/Format.h"
#include "platform/StringList.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MapSearchQueryTest : public QuarvoTest {
protected:
    // A (three squares), B (two) and C (one, not searched) side by side, in a viewer of 400 × 400.
    void SetUp() override {
        QuarvoTest::SetUp();
        Viewer = std::make_shared<TGIS_ViewerBmp>();
        Viewer->SetSize(QSize(400, 400));
        // The squares stand on a grid with gaps of one unit, which makes the extent of a set of
        // matches easy to work out: A fills y 0 to 1, B 2 to 3 and C 4 to 5.
        Map = ShapeLayerMap({{QStringLiteral("A"), {Square(0, 0, 1), Square(2, 0, 1), Square(4, 0, 1)}},
                             {QStringLiteral("B"), {Square(0, 2, 1), Square(2, 2, 1)}},
                             {QStringLiteral("C"), {Square(0, 4, 1)}}},
                            Viewer);
        // C's square would meet the condition below, so a search that ignored this flag would show
        // up as a fourth match and a taller extent.
        Map->GetQuarvoLayerVector(QStringLiteral("C"))->UseForSearch = false;
        Search = Map->MapSearchQuery();
        // Leaves A 1, A 3 and B 1 as the matches on the searched layers; most expected values
        // below follow from these three.
        Search->SetSearchCondition(QStringLiteral("NAME <> 'A 2' AND NAME <> 'B 2'"));
    }
    // The NAME of every selected shape, layer by layer.
    QStringList Selected() const {
        // Names are collected in layer order and then shape order, and the tests compare the list
        // as it stands, so a changed order fails as well.
        QStringList names;
        for (TQClass_VYRA_LayerElementarVector* layer : Map->VYRA_Layers()->VectorLayers())
            layer->TatukVectorLayer()->Loop(nullptr, QStringLiteral("GIS_Selected = True"), [&](TGIS_Shape& AShape) {
                names << AShape.GetField(QStringLiteral("NAME")).toString();
                // True carries the loop on to the next shape; stopping here would report one name
                // per layer at most.
                return true;
            });
        return names;
    }

    // Declared before the map, so the map is destroyed first and the viewer is still there while
    // that happens.
    std::shared_ptr<TGIS_ViewerBmp> Viewer;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    TQClass_VYRA_MapSearchQuery* Search = nullptr;
};

TEST_F(MapSearchQueryTest, SelectAllSelectsTheMatchesOfTheSearchLayersAndZoomsToThem) {
    QList<int> percentages;
    // Reads the percentage at the moment of each notice. The value counts shapes within one layer
    // and starts again with the next: A 1 gives 1/3 = 33, A 3 gives 100, B 1 gives 1/2 = 50. A 2
    // does not match and brings no notice.
    Search->OnStatusChanged = [&](TObject*) { percentages << Search->PercentageDone(); };
    Search->SetMoveToResults(true);
    int selectionEvents = 0;
    Map->OnMapSelectionChanged = [&] { ++selectionEvents; };
    Search->DoSearch(false);
    EXPECT_EQ(Search->ResultText(), QStringLiteral("Matches: 3"));
    EXPECT_EQ(Search->ResultCount(), 3);
    EXPECT_EQ(Selected(), QStringList({"A 1", "A 3", "B 1"}));
    // A 1 of 3, A 3 of 3, B 1 of 2
    EXPECT_EQ(percentages, QList<int>({33, 100, 50}));
    // Only a lower bound: how many events one search raises is left open.
    EXPECT_GE(selectionEvents, 1);
    // the view fits A 1 to A 3 and B 1; C is not searched
    const TGIS_Extent found = Search->ResultExtent();
    // A 3 reaches x = 5 and B 1 reaches y = 3, hence 5 wide and 3 high from the origin. The centre
    // below is half of each, 2.5 and 1.5.
    EXPECT_EQ(QRectF(found.XMin, found.YMin, found.Width(), found.Height()), QRectF(0, 0, 5, 3));
    EXPECT_EQ(Viewer->Center(), QPointF(2.5, 1.5));

    // without a layer to search: no match, and the selection is gone
    Search->ClearSearchLayerList();
    // An empty layer list is no error: the search still runs and drops the earlier selection.
    Search->DoSearch(false);
    EXPECT_EQ(Search->ResultText(), QStringLiteral("Matches: 0"));
    EXPECT_TRUE(Selected().isEmpty());
    Search->AddSearchLayerByName(QStringLiteral("B"));
    // The condition outlives the cleared layer list, so B 2 is still left out.
    Search->DoSearch(false);
    EXPECT_EQ(Selected(), QStringList({"B 1"}));
    EXPECT_EQ(ErrorText([&] { Search->AddSearchLayerByName(QStringLiteral("D")); }).trimmed(),
              QStringLiteral("The Layer D could not be found in the map."));
}

TEST_F(MapSearchQueryTest, TheSuccessiveModeStepsThroughTheMatchesAndRestartsAfterAChange) {
    Search->SetSearchMode(TMapSearchMode::msm_SelectSuccessively);
    const QStringList expected = {"Matches: 1 / 3", "Matches: 2 / 3", "Matches: 3 / 3"};
    QStringList texts;
    // With the condition unchanged, each call moves on by one match, while the total of 3 is known
    // from the first call on.
    for (int i = 0; i < 3; ++i) {
        Search->DoSearch(false);
        texts << Search->ResultText();
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(Search->ResultCount(), 3);
    // The steps add to the selection: after the third, all three matches are selected, not just
    // the last one.
    EXPECT_EQ(Selected(), QStringList({"A 1", "A 3", "B 1"}));
    // A new condition drops the old position, so the next search begins at 1 / 1 instead of going
    // on after the third match.
    Search->SetSearchCondition(QStringLiteral("NAME = 'B 2'"));
    Search->DoSearch(false);
    EXPECT_EQ(Search->ResultText(), QStringLiteral("Matches: 1 / 1"));
}

TEST_F(MapSearchQueryTest, HideNotMatchingScopesEveryVectorLayer) {
    Search->SetSearchMode(TMapSearchMode::msm_HideNotMatching);
    Search->DoSearch(false);
    // In this mode nothing is counted; -1 keeps that apart from a search with 0 matches.
    EXPECT_EQ(Search->ResultCount(), -1);
    EXPECT_FALSE(Search->MoveToResultPossible());
    // The loop includes C, so the scope is set even on a layer that is not marked for searching.
    for (TQClass_VYRA_LayerElementarVector* layer : Map->VYRA_Layers()->VectorLayers())
        EXPECT_EQ(layer->ScopeCondition(), Search->SearchCondition()) << layer->DisplayName().toStdString();
    EXPECT_TRUE(Search->HasActiveFilters());
}

TEST_F(MapSearchQueryTest, TheCheckNamesAMissingLayerOrFieldUnderTheCondition) {
    // Second line of both error texts below, so that the user sees which condition needs the
    // missing layer or field.
    const QString query = GetTextFmt(8132, {Search->SearchCondition()});
    Search->AddRequiredLayer(QStringLiteral("A"), QStringLiteral("NAME"));
    // With true the required layers are checked as part of the search; A has the field NAME, so
    // the usual 3 matches come back.
    Search->DoSearch(true);
    EXPECT_EQ(Search->ResultCount(), 3);
    Search->AddRequiredLayer(QStringLiteral("B"), QStringLiteral("DEPTH"));
    EXPECT_EQ(ErrorText([&] { Search->DoSearch(true); }),
              GetTextFmt(8133, {QStringLiteral("B"), QStringLiteral("DEPTH")}) + QStringLiteral("\r\n") + query +
                  QStringLiteral("\r\n"));
    // Index 1 is the entry for B added above. Under the name D no layer is found, so the error
    // names the layer and no longer the field DEPTH.
    Search->RequiredLayers()->Layer(1)->SetName(QStringLiteral("D"));
    EXPECT_EQ(ErrorText([&] { Search->DoSearch(true); }),
              GetTextFmt(8131, {QStringLiteral("D")}) + QStringLiteral("\r\n") + query + QStringLiteral("\r\n"));
    // The field name is matched without regard to case. B's shapes have a NAME as well, yet the
    // answer is A.
    EXPECT_EQ(Search->GetLayerByFieldName(QStringLiteral("name")), Map->GetQuarvoLayerVector(QStringLiteral("A")));
}

} // namespace
