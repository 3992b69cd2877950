// The search of a map (class 954): one condition over the vector layers marked for searching, within the whole map
// or its visible part. It selects every match at once (and zooms to them), steps through the matches one by one
// (centring and flashing each), or hides what does not match. Before searching it can check that the layers and
// fields the condition needs (classes 955, 956) are in the map.
//
// Without a parent map (or its viewer) every operation does nothing. The check raises 8131 for a missing layer and
// 8133 for a missing field, each under the line 8132 with the condition; the search itself skips what it cannot use
// and passes a condition the kernel refuses on as the kernel's error.
#pragma once

#include "core/TQ_Quarvo.h"
#include "map/kernel/TGIS_Extent.h"

#include <functional>
#include <utility>
#include <vector>

namespace quarvo {

class IGIS_Viewer;
class TGIS_LayerVector;
class TQClass_StringList;
class TQClass_VYRA_LayerElementarVector;
class TQClass_VYRA_Map;
class TStringList;

enum class TMapSearchExtent : quint8 { mse_MapExtent, mse_VisibleExtent };
enum class TMapSearchMode : quint8 { msm_SelectAllMatches, msm_SelectSuccessively, msm_HideNotMatching };

// Class 955: 1 Name, 2 LayerType (stored, not consulted), 3 FieldList.
class TQClass_VYRA_MapSearchRequiredLayer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapSearchRequiredLayer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 955;
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& AValue) { SetPVString(1, AValue); }
    quint8 LayerType() const { return GetPVByte(2); }
    void SetLayerType(quint8 AValue) { SetPVByte(2, AValue); }
    TQClass_StringList* FieldList() const;
};

// Class 956: the required layers, at least none.
class TQClass_VYRA_MapSearchRequiredLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapSearchRequiredLayers, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 956;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_VYRA_MapSearchRequiredLayer* Layer(int AIndex) const;
};

// Class 954: 1 SearchExtentType (mse_MapExtent), 2 SearchMode (msm_SelectAllMatches), 3 SearchCondition,
// 4 RequiredLayers, 5 MoveToResults (false). Text 5002 "Search".
class TQClass_VYRA_MapSearchQuery : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_MapSearchQuery, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 954;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;

    TQClass_VYRA_Map* ParentMap = nullptr;

    TMapSearchExtent SearchExtentType() const { return TMapSearchExtent(GetPVByte(1)); }
    TMapSearchMode SearchMode() const { return TMapSearchMode(GetPVByte(2)); }
    QString SearchCondition() const { return GetPVString(3); }
    // Each of these makes the next search a first search again.
    void SetSearchExtentType(TMapSearchExtent AValue);
    void SetSearchMode(TMapSearchMode AValue);
    void SetSearchCondition(const QString& AValue);
    TQClass_VYRA_MapSearchRequiredLayers* RequiredLayers() const;
    bool MoveToResults() const { return GetPVBoolean(5); }
    void SetMoveToResults(bool AValue) { SetPVBoolean(5, AValue); }
    bool MoveToResultPossible() const { return SearchMode() != TMapSearchMode::msm_HideNotMatching; }

    // One step of the search mode, after the required-layer check when asked for; then the map's selection event.
    void DoSearch(bool ADoChecks);
    void AddRequiredLayer(const QString& ALayerName, const TStringList& AFieldList);
    void AddRequiredLayer(const QString& ALayerName, const QString& AFieldName);
    void ClearSearchLayerList();
    // Raises 8131 for a name the map does not have.
    void AddSearchLayerByName(const QString& ALayerName);
    // The first vector layer in map order with a field of that name; none without one.
    TQClass_VYRA_LayerElementarVector* GetLayerByFieldName(const QString& AFieldName) const;

    IGIS_Viewer* GIS() const;
    bool HasActiveFilters() const;
    QString ResultText() const { return FResultText; }
    int ResultCount() const { return FResultCount; }
    int PercentageDone() const { return FPercentageDone; }
    // The extent of the matches of the last select-all search with MoveToResults; -1 throughout without one.
    TGIS_Extent ResultExtent() const { return FResultExtent; }
    std::function<void(TObject* Sender)> OnStatusChanged;

private:
    void CheckRequiredLayers();
    TGIS_Extent SearchExtent() const;
    void SelectAllMatches();
    void SelectSuccessively();
    void HideNotMatching();

    // the matches of the successive mode: the layer and the shape's id
    std::vector<std::pair<TQClass_VYRA_LayerElementarVector*, qint64>> FResultShapes;
    TGIS_Extent FResultExtent{-1, -1, -1, -1};
    int FSearchCursor = 0;
    bool FFirstSearch = true;
    QString FResultText;
    int FResultCount = 0;
    int FPercentageDone = -1;
};

} // namespace quarvo
