/*
 * Gives a map's layer list its typed views. A view is made of the list, one of the four test
 * functions below and a layer kind, and the enumerator runs that test on the items as it walks.
 * The tests share one signature so that a single view template can take them; three of them ignore
 * the kind, and their views pass lt_ALL for it.
 */
#include "map/layers/TQClass_VYRA_Layers.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_Layers)

namespace {

bool IsVector(const TQClass_VYRA_LayerElementar& ALayer, TVYRALayerType) {
    return ALayer.IsVectorLayer();
}
bool IsCrossSection(const TQClass_VYRA_LayerElementar& ALayer, TVYRALayerType) {
    return ALayer.IsCrossSectionLayer();
}
bool IsQuery(const TQClass_VYRA_LayerElementar& ALayer, TVYRALayerType) {
    return ALayer.IsQuarvoQueryLayer();
}
bool IsOfKind(const TQClass_VYRA_LayerElementar& ALayer, TVYRALayerType AKind) {
    return AKind == TVYRALayerType::lt_ALL || ALayer.LayerType() == AKind;
}

} // namespace

void TQClass_VYRA_Layers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQ_Quarvo::Class());
}

QString TQClass_VYRA_Layers::GetUserClassName() const {
    return GetText(3836);
}

void TQClass_VYRA_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQ_Quarvo::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_LayerElementar* TQClass_VYRA_Layers::Layer(int AIndex) const {
    // The range test makes the -1 of a failed index search a plain null, so callers can pass a
    // search result straight in.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_VYRA_LayerElementar*>(At(AIndex)) : nullptr;
}

TVectorLayerElements TQClass_VYRA_Layers::VectorLayers() const {
    return {this, &IsVector, TVYRALayerType::lt_ALL};
}

TCrossSectionElements TQClass_VYRA_Layers::CrossSectionLayers() const {
    return {this, &IsCrossSection, TVYRALayerType::lt_ALL};
}

TQuarvoQueryLayerElements TQClass_VYRA_Layers::QuarvoQueryLayers() const {
    return {this, &IsQuery, TVYRALayerType::lt_ALL};
}

TEnum_LayerElements TQClass_VYRA_Layers::Loop(TVYRALayerType AKind) const {
    return {this, &IsOfKind, AKind};
}

TQClass_VYRA_LayerElementarVector* TQClass_VYRA_Layers::TopVectorLayer() const {
    // The top of the drawing order is the end of the list: with vector layers at 0 and 2 of four,
    // the one at 2 is returned.
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_VYRA_LayerElementar* layer = Layer(i);
        if (layer && layer->IsVectorLayer())
            if (auto* vector = dynamic_cast<TQClass_VYRA_LayerElementarVector*>(layer)) return vector;
    }
    return nullptr;
}

} // namespace quarvo
