/*
 * Reads the classification results already stored for a layer, without changing them, and maps
 * error kinds to text numbers.
 */
#include "queries/layerqueries/TSVQ_CalculatedLayers.h"

namespace quarvo {

// The scan stops at the first hit, so the order of CalculatedLayers decides: with ids 3, 7 and 9
// evaluated and 7 and 9 true, 7 is returned.
TSVQ_CalculatedSingleLayer* TSVQ_CalculatedLayers::FirstTrueLayer() const {
    for (TSVQ_CalculatedSingleLayer* layer : CalculatedLayers)
        if (layer->LayerTrue) return layer;
    return nullptr;
}

int TSVQ_CalculatedLayers::TrueCount() const {
    int count = 0;
    for (const TSVQ_CalculatedSingleLayer* layer : CalculatedLayers)
        if (layer->LayerTrue) ++count;
    return count;
}

void GetCalculatedLayerTextIDs(int Kind, bool IsSingleQuery, int& ProblemText, int& SolutionText) {
    switch (Kind) {
    case 1:
        ProblemText = 4402;
        SolutionText = 4403;
        break;
    case 2:
        ProblemText = 4404;
        SolutionText = 4405;
        break;
    case 3:
        ProblemText = 4450;
        SolutionText = 0;
        break;
    // SolutionText keeps the caller's value here, so callers should initialise it.
    case 4:
        ProblemText = 1186;
        break;
    case 5:
        ProblemText = 4406;
        SolutionText = IsSingleQuery ? 4451 : 4407;
        break;
    case 6:
        ProblemText = 2282;
        SolutionText = 0;
        break;
    default:
        break;
    }
}

} // namespace quarvo
