#include "queries/layerqueries/TSVQ_CalculatedLayers.h"

namespace quarvo {

TSVQ_CalculatedSingleLayer* TSVQ_CalculatedLayers::FirstTrueLayer() const {
    for (TSVQ_CalculatedSingleLayer* layer : CalculatedLayers)
        if (layer->LayerTrue) return layer;
    return nullptr;
}

int TSVQ_CalculatedLayers::TrueLayerCount() const {
    int count = 0;
    for (const TSVQ_CalculatedSingleLayer* layer : CalculatedLayers)
        if (layer->LayerTrue) ++count;
    return count;
}

} // namespace quarvo
