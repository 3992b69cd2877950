// The results of a classification per layer and the problem texts of a failed classification.
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quarvo;

TEST(CalculatedLayersTest, TrueCountCountsOnlyTheLayersThatApply) {
    TSVQ_CalculatedLayers layers;
    EXPECT_EQ(layers.TrueCount(), 0);
    EXPECT_EQ(layers.FirstTrueLayer(), nullptr);
    for (bool applies : {true, false, true}) {
        auto layer = std::make_unique<TSVQ_CalculatedSingleLayer>();
        // A new layer starts with ExprErr set and both other flags clear, so it does not count as
        // true until LayerTrue is set.
        EXPECT_TRUE(layer->ExprErr);
        EXPECT_FALSE(layer->LayerTrue);
        EXPECT_FALSE(layer->LayerErr);
        layer->LayerTrue = applies;
        // The list takes ownership, so the flag is set before the layer is moved in.
        layers.CalculatedLayers.Add(std::move(layer));
    }
    EXPECT_EQ(layers.TrueCount(), 2);
}

TEST(CalculatedLayersTest, ProblemAndSolutionTextsPerKind) {
    struct Case {
        int Kind;
        bool Single;
        int Problem;
        int Solution;
    };
    // -1 stands for the caller's value, which stays.
    const Case cases[] = {{1, false, 4402, 4403}, {2, false, 4404, 4405}, {3, false, 4450, 0},
                          {4, false, 1186, -1},   {5, false, 4406, 4407}, {5, true, 4406, 4451},
                          {6, true, 2282, 0},     {0, false, -1, -1},     {7, true, -1, -1}};
    for (const Case& c : cases) {
        int problem = -1;
        int solution = -1;
        // Both values start at -1 to show which ones the call writes. Kind 4 sets only the
        // problem, kinds 0 and 7 set neither, and kind 3 writes a real 0. The single flag matters
        // for kind 5, where the solution is 4451 instead of 4407.
        GetCalculatedLayerTextIDs(c.Kind, c.Single, problem, solution);
        EXPECT_EQ(problem, c.Problem) << "kind " << c.Kind;
        EXPECT_EQ(solution, c.Solution) << "kind " << c.Kind;
    }
}
