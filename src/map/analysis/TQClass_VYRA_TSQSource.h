// The sources of a topological operation: the list of sources A and B (class 1016), one source (1015) that is
// either objects of a map layer (1014) or the results of another operation of the same list (1013).
//
// A layer source finds its objects through an object search (TVYRAObjectSearch) over a snapshot of its layer. A
// new start abandons a running search; each start has a generation number, and only the end of the newest start is
// taken, so the results and Executed always belong to the most recent search. Without a target map, or when the map
// has no vector layer of that name, no search starts and the source has no results.
//
// Nothing here raises but a snapshot the kernel cannot make (the kernel's error, before anything changes); while a
// search runs, ClassIsValid refuses with 8227. A condition the kernel refuses gives the search no results.
#pragma once

#include "core/TQ_Quarvo.h"
#include "map/analysis/TVYRAObjectSearch.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TGIS_LayerVector;
class TGIS_Shape;
class TQClass_VYRA_Map;
class TQClass_VYRA_TopoOperation;
class TQClass_VYRA_TopoOperations;
class TStringList;

enum class TTSQSourceType : quint8 { st_Layer, st_ResultLink };
enum class TMergeMode : quint8 { mm_None, mm_Union };

// Class 1013: 1 LinkName, the name of another operation of the same list.
class TQClass_VYRA_TSQLinkSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TSQLinkSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1013;
    void InitProperties() override;
    QString GetUserClassName() const override { return LinkName(); }

    QString LinkName() const { return GetPVString(1); }
    void SetLinkName(const QString& AValue) { SetPVString(1, AValue); }
    // Appends the names of the operations of the nearest operation list above, each with its operation, without
    // the operation that holds this source.
    void GetPossibleLinkSources(TStringList& AList) const;
    // The operation of that list named LinkName (its user name); none without one.
    TQClass_VYRA_TopoOperation* LinkedOperation() const;
};

// Class 1014: 1 LayerName, 2 SourceType (lst_Condition), 3 Condition, 4 MergeMode (mm_Union).
class TQClass_VYRA_TSQLayerSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TSQLayerSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1014;
    ~TQClass_VYRA_TSQLayerSource() override;
    void InitProperties() override;
    void InitRuntime() override;
    // 4891 "Selection", the condition up to its first line feed (then "..."), 8217 "No condition", 2316 "All objects".
    QString GetUserClassName() const override;
    // Refused with 8227 while a search runs.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString LayerName() const { return GetPVString(1); }
    void SetLayerName(const QString& AValue) { SetPVString(1, AValue); }
    TTSQLayerSourceType SourceType() const { return TTSQLayerSourceType(GetPVByte(2)); }
    void SetSourceType(TTSQLayerSourceType AValue) { SetPVByte(2, quint8(AValue)); }
    QString Condition() const { return GetPVString(3); }
    void SetCondition(const QString& AValue) { SetPVString(3, AValue); }
    TMergeMode MergeMode() const { return TMergeMode(GetPVByte(4)); }
    void SetMergeMode(TMergeMode AValue) { SetPVByte(4, quint8(AValue)); }

    bool AllowMerge = true;
    std::function<void(TObject* Sender)> OnSearchResultAvailable;
    bool Executed() const { return FExecuted; }
    bool IsSearching() const { return FIsSearching; }

    // The map of the nearest process list above; none without one.
    TQClass_VYRA_Map* TargetMap() const;
    // The kernel layer of the target map's vector layer named LayerName (case ignored); none without one.
    TGIS_LayerVector* SourceLayer() const;
    // The display names of the target map's vector layers in the map's order, each with its layer.
    void GetMapLayerNames(TStringList& AList) const;

    // Starts a search of the source layer (nothing without one); with AWait it returns after the search has ended
    // and its results are taken.
    void StartGetSourceObjects(bool AWait);
    // A waiting search (without the result notification) when none has ended yet; false when it had.
    bool ExecuteIfNeeded();
    // The shape of the index-th result id: in the temporary result layer for a merged result, else in the source
    // layer; none for an index out of range or a shape that is gone.
    std::unique_ptr<TGIS_Shape> GetResultObject(int AIndex) const;
    // The shapes of all result ids in order (with none for a shape that is gone), the layer looked up once.
    std::vector<std::unique_ptr<TGIS_Shape>> GetResultObjects() const;
    int ResultCount() const { return FResultObj.ResultCounter(); }
    // Why the search whose results the source holds found nothing (a condition the kernel refused); empty when it
    // ran through.
    QString SearchError() const { return FSearchError; }
    bool HasMergedResult() const { return FResultObj.HasGeneratedResult; }

private:
    // The layer of the result ids: the temporary result layer for a merged result, else the source layer.
    const TGIS_LayerVector* ResultLayer() const;
    void SearchEnded(quint64 AGeneration);
    // Takes the results of the current search.
    void AcceptSearch(TVYRAObjectSearch& ASearch);

    TThreadResultObj FResultObj;
    QString FSearchError;
    std::unique_ptr<TGIS_LayerVector> FTempResultLayer;
    QPointer<TVYRAObjectSearch> FSearch;
    // the receiver of the searches' end signals on this thread; it goes with the source
    std::unique_ptr<QObject> FEndReceiver;
    quint64 FGeneration = 0;
    bool FWaitForEnd = false;
    bool FExecuted = false;
    bool FIsSearching = false;
};

// Class 1015: 1 SourceType (st_Layer), 2 VYRA_TSQLayerSource, 3 VYRA_TSQLinkSource.
class TQClass_VYRA_TSQSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TSQSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1015;
    void InitProperties() override;
    // "A: " for the first source, else "B: ", then the layer name or 7897 "Result reference".
    QString GetUserClassName() const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Only the child of the current type.
    void TreeViewUI_CreateChildNodes() override;

    TTSQSourceType SourceType() const { return TTSQSourceType(GetPVByte(1)); }
    void SetSourceType(TTSQSourceType AValue) { SetPVByte(1, quint8(AValue)); }
    TQClass_VYRA_TSQLayerSource* VYRA_TSQLayerSource() const;
    TQClass_VYRA_TSQLinkSource* VYRA_TSQLinkSource() const;

    // 3834 "Layer", 7897 "Result reference"; an unknown name gives st_Layer, an unknown type "Layer".
    static void GetSourceTypeNames(TStringList& AList);
    static TTSQSourceType GetSourceTypeByName(const QString& AName);
    static QString GetSourceTypeNameByType(TTSQSourceType AType);
};

// Class 1016: the sources, at least one; the first is source A, the second source B.
class TQClass_VYRA_TSQSources : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TSQSources, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1016;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The source at the position; none outside the list.
    TQClass_VYRA_TSQSource* Source(int AIndex) const;
};

} // namespace quarvo
