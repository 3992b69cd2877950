/*
 * Runs one search condition over the vector layers of a parent map and selects, steps through or
 * filters the shapes. DoSearch is the entry: it clears the last extent and text, optionally checks
 * the required layers, runs the method of the current mode and then raises the map's selection
 * event. The select-all and successive modes visit layers whose UseForSearch mark is set, so
 * ClearSearchLayerList and AddSearchLayerByName belong before the search. The successive mode
 * keeps its matches and a cursor between calls, and FFirstSearch tells it when to collect them
 * anew.
 */
#include "map/analysis/TQClass_VYRA_MapSearchQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_MapSearchRequiredLayer)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapSearchRequiredLayers)
QUARVO_CLASS_IMPL(TQClass_VYRA_MapSearchQuery)

// ---- required layers ----

void TQClass_VYRA_MapSearchRequiredLayer::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetLayerType(0);
    InitQuarvoClass(TQClass_StringList::Class(), 3);
}

TQClass_StringList* TQClass_VYRA_MapSearchRequiredLayer::FieldList() const {
    return GetObjectAs<TQClass_StringList>(3);
}

void TQClass_VYRA_MapSearchRequiredLayers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_MapSearchRequiredLayer::Class());
}

void TQClass_VYRA_MapSearchRequiredLayers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_MapSearchRequiredLayer::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_MapSearchRequiredLayer* TQClass_VYRA_MapSearchRequiredLayers::Layer(int AIndex) const {
    // Gives null when the item is not of the expected class; CheckRequiredLayers skips such an
    // entry.
    return dynamic_cast<TQClass_VYRA_MapSearchRequiredLayer*>(CollectionItemClass(AIndex));
}

// ---- the query ----

void TQClass_VYRA_MapSearchQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TMapSearchExtent::mse_MapExtent));
    if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, quint8(TMapSearchMode::msm_SelectAllMatches));
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_VYRA_MapSearchRequiredLayers::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetMoveToResults(false);
}

void TQClass_VYRA_MapSearchQuery::InitRuntime() {
    inherited::InitRuntime();
    FResultShapes.clear();
    FResultExtent = {-1, -1, -1, -1};
    FSearchCursor = 0;
    FFirstSearch = true;
    FResultCount = 0;
    // -1 equals no real percentage, so the first match after this reset is reported even when it
    // stands at 0 percent.
    FPercentageDone = -1;
}

QString TQClass_VYRA_MapSearchQuery::GetUserClassName() const {
    return GetText(5002);
}

void TQClass_VYRA_MapSearchQuery::SetSearchExtentType(TMapSearchExtent AValue) {
    SetPVByte(1, quint8(AValue));
    // The matches collected by the successive mode belong to the old settings, so the next step
    // must collect again. This happens even when the new value equals the old one.
    FFirstSearch = true;
}

void TQClass_VYRA_MapSearchQuery::SetSearchMode(TMapSearchMode AValue) {
    SetPVByte(2, quint8(AValue));
    FFirstSearch = true;
}

void TQClass_VYRA_MapSearchQuery::SetSearchCondition(const QString& AValue) {
    SetPVString(3, AValue);
    FFirstSearch = true;
}

TQClass_VYRA_MapSearchRequiredLayers* TQClass_VYRA_MapSearchQuery::RequiredLayers() const {
    return GetObjectAs<TQClass_VYRA_MapSearchRequiredLayers>(4);
}

IGIS_Viewer* TQClass_VYRA_MapSearchQuery::GIS() const {
    return ParentMap ? ParentMap->GISView() : nullptr;
}

bool TQClass_VYRA_MapSearchQuery::HasActiveFilters() const {
    return ParentMap && ParentMap->HasActiveFilters();
}

void TQClass_VYRA_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const TStringList& AFieldList) {
    // Appends without looking for an entry of the same name: two calls for one layer leave two
    // entries, and each is checked by itself.
    auto* Layer = RequiredLayers()->AddClassToCollection<TQClass_VYRA_MapSearchRequiredLayer>();
    Layer->SetName(ALayerName);
    for (int i = 0; i < AFieldList.Count(); ++i) Layer->FieldList()->AddString(AFieldList.Strings(i));
}

void TQClass_VYRA_MapSearchQuery::AddRequiredLayer(const QString& ALayerName, const QString& AFieldName) {
    TStringList Fields;
    Fields.Add(AFieldName);
    AddRequiredLayer(ALayerName, Fields);
}

void TQClass_VYRA_MapSearchQuery::ClearSearchLayerList() {
    if (!ParentMap) return;
    // AddSearchLayerByName only sets marks, so a new choice of layers starts with this call to
    // drop the earlier ones.
    for (TQClass_VYRA_LayerElementarVector* Layer : ParentMap->VYRA_Layers()->VectorLayers())
        Layer->UseForSearch = false;
}

void TQClass_VYRA_MapSearchQuery::AddSearchLayerByName(const QString& ALayerName) {
    if (!ParentMap) return;
    TQClass_VYRA_LayerElementar* Layer = ParentMap->GetQuarvoLayer(ALayerName);
    if (!Layer) throw EQuarvoError::CreateResFmt(8131, {ALayerName});
    // A name the map does not know raises an error, but a known layer that is not a vector layer
    // is passed over silently, since it has no shapes to search.
    if (auto* Vector = dynamic_cast<TQClass_VYRA_LayerElementarVector*>(Layer); Vector && Vector->IsVectorLayer())
        Vector->UseForSearch = true;
}

TQClass_VYRA_LayerElementarVector* TQClass_VYRA_MapSearchQuery::GetLayerByFieldName(const QString& AFieldName) const {
    if (!ParentMap) return nullptr;
    for (TQClass_VYRA_LayerElementarVector* Layer : ParentMap->VYRA_Layers()->VectorLayers())
        if (Layer->HasField(AFieldName)) return Layer;
    return nullptr;
}

void TQClass_VYRA_MapSearchQuery::CheckRequiredLayers() {
    // Uses ParentMap without testing it; DoSearch has already returned when there is none. The
    // check stops at the first missing layer or field.
    const TQClass_VYRA_MapSearchRequiredLayers* Required = RequiredLayers();
    try {
        for (int i = 0; i < Required->Count(); ++i) {
            const TQClass_VYRA_MapSearchRequiredLayer* Entry = Required->Layer(i);
            if (!Entry) continue;
            const TQClass_VYRA_LayerElementar* Layer = ParentMap->GetQuarvoLayer(Entry->Name());
            if (!Layer) throw EQuarvoError::CreateResFmt(8131, {Entry->Name()});
            const auto* Vector = dynamic_cast<const TQClass_VYRA_LayerElementarVector*>(Layer);
            // Fields are compared for vector layers only; for another kind of layer it is enough
            // that it exists.
            if (!Vector || !Vector->IsVectorLayer()) continue;
            const TQClass_StringList* Fields = Entry->FieldList();
            for (int k = 0; k < Fields->Count(); ++k)
                if (Vector->FieldNames().IndexOf(Fields->GetString(k)) < 0)
                    // the text names the layer first, then the field
                    throw EQuarvoError::CreateResFmt(8133, {Entry->Name(), Fields->GetString(k)});
        }
    } catch (const EQuarvoError& E) {
        // Puts the search condition into the message, so the user sees which search needed the
        // missing layer or field. The error leaves DoSearch before any mode has run.
        ReRaiseWithMessageRes(E, 2, 8132, {SearchCondition()}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

TGIS_Extent TQClass_VYRA_MapSearchQuery::SearchExtent() const {
    const IGIS_Viewer* Viewer = GIS();
    // The searching methods test the viewer as well and then pass a null area, so this default
    // extent is not used as a search area.
    if (!Viewer) return {};
    return SearchExtentType() == TMapSearchExtent::mse_VisibleExtent ? Viewer->VisibleExtent() : Viewer->FullExtent();
}

void TQClass_VYRA_MapSearchQuery::DoSearch(bool ADoChecks) {
    if (!ParentMap) return;
    // -1 in all four values marks that no extent has been found; SelectAllMatches tests for it
    // before zooming.
    FResultExtent = {-1, -1, -1, -1};
    FResultText.clear();
    if (ADoChecks) CheckRequiredLayers();
    switch (SearchMode()) {
    case TMapSearchMode::msm_SelectAllMatches:
        SelectAllMatches();
        break;
    case TMapSearchMode::msm_SelectSuccessively:
        SelectSuccessively();
        break;
    case TMapSearchMode::msm_HideNotMatching:
        HideNotMatching();
        break;
    default:
        break;
    }
    // Raised after each mode, including the one that filters, and also when nothing matched.
    ParentMap->RaiseSelectionChanged();
}

void TQClass_VYRA_MapSearchQuery::SelectAllMatches() {
    ParentMap->ClearSelection();
    const TGIS_Extent Extent = SearchExtent();
    const TGIS_Extent* Area = GIS() ? &Extent : nullptr;
    int Total = 0;
    bool First = true;
    for (TQClass_VYRA_LayerElementarVector* Layer : ParentMap->VYRA_Layers()->VectorLayers()) {
        TGIS_LayerVector* Shapes = Layer->UseForSearch ? Layer->TatukVectorLayer() : nullptr;
        if (!Shapes) continue;
        const TGIS_ViewerLock Lock(GIS());
        // An empty condition fetches the ids of the layer without the search filter; the last of
        // them serves as the 100 percent mark for the progress below.
        const QList<qint64> All = Shapes->FindShapes({});
        const qint64 LastUid = All.isEmpty() ? 0 : All.back();
        // the matches first: selecting writes into the layer that the loop reads
        const QList<qint64> Matches = Shapes->FindShapes(SearchCondition(), Area);
        for (qint64 Uid : Matches) {
            const std::unique_ptr<TGIS_Shape> Shape = Shapes->GetShape(Uid);
            // An id whose shape cannot be loaded is neither counted nor selected.
            if (!Shape) continue;
            if (MoveToResults()) {
                const TGIS_Extent Own = Shape->Extent();
                // The first match replaces the -1 marker instead of being merged with it.
                // Otherwise a match with XMin 500 would yield min(-1, 500) = -1 and the extent
                // would still look unset.
                if (First) {
                    FResultExtent = Own;
                } else {
                    FResultExtent = {std::min(FResultExtent.XMin, Own.XMin), std::min(FResultExtent.YMin, Own.YMin),
                                     std::max(FResultExtent.XMax, Own.XMax), std::max(FResultExtent.YMax, Own.YMax)};
                }
                First = false;
            }
            ++Total;
            // Progress is estimated from the id, not from the number of matches: id 50 with a last
            // id of 200 gives 25. It is counted per layer, so it can fall back when the next layer
            // starts. The test avoids a division by zero.
            const int Percent = LastUid > 0 ? int(Uid * 100 / LastUid) : 0;
            if (Percent != FPercentageDone && OnStatusChanged) {
                // Stored before the call so that the handler reads the new value from
                // PercentageDone. Matches within the same percent cause no further call.
                FPercentageDone = Percent;
                OnStatusChanged(this);
            }
            Layer->SelectShape(*Shape, true);
        }
    }
    const TGIS_Extent& R = FResultExtent;
    // The marker is still in place when MoveToResults is off or nothing matched, and the view then
    // stays where it is.
    if (IGIS_Viewer* Viewer = GIS(); Viewer && R.XMin != -1 && R.YMin != -1 && R.XMax != -1 && R.YMax != -1)
        Viewer->SetVisibleExtent(R);
    FResultText = GetTextColon(5009) + QLatin1Char(' ') + QString::number(Total);
    FResultCount = Total;
}

void TQClass_VYRA_MapSearchQuery::SelectSuccessively() {
    // The first call collects the matches of all marked layers; later calls only move on through
    // that list. A change of the UseForSearch marks therefore shows at the next first search.
    if (FFirstSearch) {
        FFirstSearch = false;
        FResultShapes.clear();
        FSearchCursor = 0;
        const TGIS_Extent Extent = SearchExtent();
        const TGIS_Extent* Area = GIS() ? &Extent : nullptr;
        for (TQClass_VYRA_LayerElementarVector* Layer : ParentMap->VYRA_Layers()->VectorLayers())
            if (const TGIS_LayerVector* Shapes = Layer->UseForSearch ? Layer->TatukVectorLayer() : nullptr)
                for (qint64 Uid : Shapes->FindShapes(SearchCondition(), Area)) FResultShapes.emplace_back(Layer, Uid);
    }
    if (!FResultShapes.empty()) {
        if (FSearchCursor < int(FResultShapes.size())) {
            const auto& [Layer, Uid] = FResultShapes[size_t(FSearchCursor)];
            Layer->SelectShapeByID(Uid, true);
            IGIS_Viewer* Viewer = GIS();
            const TGIS_LayerVector* Shapes = Layer->TatukVectorLayer();
            // The match is selected in either case; centring and flashing need MoveToResults, a
            // viewer, the layer's data and a shape that can still be loaded.
            if (MoveToResults() && Viewer && Shapes)
                if (const std::unique_ptr<TGIS_Shape> Shape = Shapes->GetShape(Uid)) {
                    Viewer->SetCenter(Shape->Centroid());
                    Viewer->Flash(*Shapes, Uid);
                }
        }
        // The cursor counts from 0 and is advanced afterwards, so the first step through three
        // matches reads "1 / 3".
        FResultText = GetTextColon(5009) + QLatin1Char(' ') + QString::number(FSearchCursor + 1) +
                      QStringLiteral(" / ") + QString::number(FResultShapes.size());
        ++FSearchCursor;
    }
    FResultCount = int(FResultShapes.size());
}

void TQClass_VYRA_MapSearchQuery::HideNotMatching() {
    ParentMap->ClearSelection();
    // The condition goes to each vector layer of the map as its scope; UseForSearch is not
    // consulted here.
    for (TQClass_VYRA_LayerElementarVector* Layer : ParentMap->VYRA_Layers()->VectorLayers())
        Layer->SetScopeCondition(SearchCondition());
    // -1 says that this mode counts nothing, as opposed to 0 for a search without matches.
    FResultCount = -1;
}

} // namespace quarvo
