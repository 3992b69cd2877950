/*
 * Supplies the objects a topological operation works on, either by searching a map layer on a
 * separate thread or by pointing to another operation by name. A search leaves shape ids, and the
 * shapes themselves are fetched from a layer when they are asked for. FSearch, FGeneration and
 * FIsSearching together describe the current search and have to change in step. InitRuntime must
 * have run before a search is started, because it makes the object that receives the end signal.
 * The source and list classes choose between the two kinds and give them their captions.
 */
#include "map/analysis/TQClass_VYRA_TSQSource.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "map/analysis/TQClass_VYRA_TopoOperation.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_TSQLinkSource)
QUARVO_CLASS_IMPL(TQClass_VYRA_TSQLayerSource)
QUARVO_CLASS_IMPL(TQClass_VYRA_TSQSource)
QUARVO_CLASS_IMPL(TQClass_VYRA_TSQSources)

// ---- link source ----

void TQClass_VYRA_TSQLinkSource::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

// AList is not cleared first, and without an operation list above it stays as it was.
void TQClass_VYRA_TSQLinkSource::GetPossibleLinkSources(TStringList& AList) const {
    const auto* Operations = GetParentClass<TQClass_VYRA_TopoOperations>();
    if (!Operations) return;
    for (int i = 0; i < Operations->Count(); ++i)
        if (TQClass_VYRA_TopoOperation* Operation = Operations->Operation(i))
            AList.AddObject(Operation->GetUserClassName(), Operation);
    if (const auto* Own = GetParentClass<TQClass_VYRA_TopoOperation>())
        if (const int Index = AList.IndexOf(Own->GetUserClassName()); Index >= 0) AList.Delete(Index);
}

// The link is held as a name and resolved anew on every call, so renaming the target makes this
// return null until LinkName follows. The comparison is exact, including case, and the first match
// in list order wins.
TQClass_VYRA_TopoOperation* TQClass_VYRA_TSQLinkSource::LinkedOperation() const {
    const auto* Operations = GetParentClass<TQClass_VYRA_TopoOperations>();
    if (!Operations) return nullptr;
    for (int i = 0; i < Operations->Count(); ++i)
        if (TQClass_VYRA_TopoOperation* Operation = Operations->Operation(i);
            Operation && Operation->GetUserClassName() == LinkName())
            return Operation;
    return nullptr;
}

// ---- layer source ----

TQClass_VYRA_TSQLayerSource::~TQClass_VYRA_TSQLayerSource() {
    // a running search uses nothing of the source, but it is not to outlive it unasked
    if (FSearch) {
        FSearch->RequestStop();
        FSearch->wait();
    }
}

void TQClass_VYRA_TSQLayerSource::InitProperties() {
    inherited::InitProperties();
    // The numbers are the property slots that the inline accessors read and write, so a number
    // changed here must change there too.
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSourceType(TTSQLayerSourceType::lst_Condition);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetMergeMode(TMergeMode::mm_Union);
}

void TQClass_VYRA_TSQLayerSource::InitRuntime() {
    inherited::InitRuntime();
    FTempResultLayer = std::make_unique<TGIS_LayerVector>();
    // The receiver ties the queued end signals to the thread that runs this method. When it is
    // destroyed with the source, Qt drops signals still pending for it, so the lambda that
    // captures this is not called afterwards.
    FEndReceiver = std::make_unique<QObject>();
}

QString TQClass_VYRA_TSQLayerSource::GetUserClassName() const {
    switch (SourceType()) {
    case TTSQLayerSourceType::lst_activeSelection:
        return GetText(4891);
    case TTSQLayerSourceType::lst_Condition: {
        const QString Text = Condition();
        if (Text.isEmpty()) return GetText(8217);
        // A condition "A=1", line feed, "B=2" has its line feed at index 3 and is shown as
        // "A=1...". A stored type outside the three cases gives an empty name.
        const int LineFeed = int(Text.indexOf(QLatin1Char('\n')));
        return LineFeed < 0 ? Text : Text.left(LineFeed) + QStringLiteral("...");
    }
    case TTSQLayerSourceType::lst_allObjects:
        return GetText(2316);
    default:
        return {};
    }
}

// ValidInfo is written only on refusal; when no search runs it is left as the caller passed it.
bool TQClass_VYRA_TSQLayerSource::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (!FIsSearching) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 8227;
    ValidInfo.ErrorMessage = GetText(8227);
    return false;
}

TQClass_VYRA_Map* TQClass_VYRA_TSQLayerSource::TargetMap() const {
    const auto* Processes = GetParentClass<TQClass_VYRA_TopoProcesses>();
    return Processes ? Processes->Map() : nullptr;
}

// The layer is looked up on every call and its pointer is not kept, so a changed LayerName takes
// effect at once. Callers must be ready for null.
TGIS_LayerVector* TQClass_VYRA_TSQLayerSource::SourceLayer() const {
    const TQClass_VYRA_Map* Map = TargetMap();
    const TQClass_VYRA_LayerElementarVector* Layer = Map ? Map->GetQuarvoLayerVector(LayerName()) : nullptr;
    return Layer ? Layer->TatukVectorLayer() : nullptr;
}

void TQClass_VYRA_TSQLayerSource::GetMapLayerNames(TStringList& AList) const {
    const TQClass_VYRA_Map* Map = TargetMap();
    if (!Map || !Map->VYRA_Layers()) return;
    for (TQClass_VYRA_LayerElementarVector* Layer : Map->VYRA_Layers()->VectorLayers())
        AList.AddObject(Layer->DisplayName(), Layer);
}

void TQClass_VYRA_TSQLayerSource::StartGetSourceObjects(bool AWait) {
    TGIS_LayerVector* Layer = SourceLayer();
    // a search of the layer named before is abandoned, and its results no longer stand for this source
    if (FSearch && !FSearch->isFinished()) FSearch->RequestStop();
    FSearch = nullptr;
    if (!Layer) {
        // A new number also without a search: the end signal of an abandoned one may still be
        // queued, and it must not match in SearchEnded.
        ++FGeneration;
        FResultObj.Clear();
        FSearchError.clear();
        FIsSearching = false;
        return;
    }
    // the search reads a snapshot: the layer stays free for drawing and editing on this thread (a snapshot that
    // cannot be made raises before this source counts as searching)
    std::unique_ptr<TGIS_LayerVector> Snapshot = Layer->CreateCopy();
    FIsSearching = true;
    FWaitForEnd = AWait;
    // Both conditions are needed: with AllowMerge false, a source set to mm_Union still returns
    // the separate objects it found.
    const bool Merge = AllowMerge && MergeMode() == TMergeMode::mm_Union;
    auto* Search = new TVYRAObjectSearch(std::move(Snapshot), SourceType(), Condition(), Merge, ++FGeneration);
    // The queued connection runs the lambda from the event loop of the receiver's thread, not in
    // the search thread, so SearchEnded changes the members without a lock.
    QObject::connect(
        Search, &TVYRAObjectSearch::SearchEnded, FEndReceiver.get(),
        [this](quint64 AGeneration) { SearchEnded(AGeneration); }, Qt::QueuedConnection);
    FSearch = Search;
    Search->start();
    if (!AWait) return;
    // Blocking here also holds up this thread's event loop, so the queued end signal cannot arrive
    // in between. The results are therefore taken directly, and the signal that comes later finds
    // FSearch cleared and is ignored.
    Search->wait();
    AcceptSearch(*Search);
    FIsSearching = false;
    FExecuted = true;
    FSearch = nullptr;
    if (OnSearchResultAvailable) OnSearchResultAvailable(this);
}

// Example: start 1 is still running when start 2 raises FGeneration to 2. The end of search 1 then
// arrives with 1, differs from 2 and is dropped, so it can neither overwrite results nor end the
// searching state of search 2.
void TQClass_VYRA_TSQLayerSource::SearchEnded(quint64 AGeneration) {
    // the end of an abandoned search, or of a waiting start that took its results already
    if (AGeneration != FGeneration || !FSearch || FSearch->Generation() != AGeneration) return;
    FIsSearching = false;
    if (FWaitForEnd) return;
    AcceptSearch(*FSearch);
    FExecuted = true;
    // Cleared before the notification, so that a handler may start the next search without its
    // FSearch being reset here afterwards.
    FSearch = nullptr;
    if (OnSearchResultAvailable) OnSearchResultAvailable(this);
}

void TQClass_VYRA_TSQLayerSource::AcceptSearch(TVYRAObjectSearch& ASearch) {
    FResultObj.Clear();
    FSearchError = ASearch.ErrorText();
    const TGIS_LayerVector* Source = SourceLayer();
    // A fresh layer for each accepted search keeps merged shapes of earlier searches out of this
    // result.
    FTempResultLayer = std::make_unique<TGIS_LayerVector>();
    // The source layer may be gone by now, for instance after LayerName was changed. A merged
    // shape is still stored then, but its layer gets no name or EPSG code.
    if (Source) {
        FTempResultLayer->SetName(Source->Name());
        if (Source->EPSG() > 0) FTempResultLayer->SetEPSG(Source->EPSG());
    }
    if (ASearch.HasMergedGeometry()) {
        if (const std::unique_ptr<TGIS_Shape> Shape = FTempResultLayer->AddShape(ASearch.TakeMergedGeometry())) {
            // This id belongs to FTempResultLayer, not to the source layer. If 12 found objects
            // were merged, the list holds this one id. When AddShape gives no shape, the list
            // stays empty and the result does not count as generated.
            FResultObj.ResultUIDs.append(Shape->Uid());
            FResultObj.HasGeneratedResult = true;
        }
        return;
    }
    FResultObj.ResultUIDs = ASearch.FoundUIDs();
}

// The handler is cleared for good, so a caller that wants later notifications has to set it again.
// A search still running is abandoned and replaced by the waiting one. True means that a start was
// tried, not that objects were found: without a source layer FExecuted stays false and the next
// call tries again.
bool TQClass_VYRA_TSQLayerSource::ExecuteIfNeeded() {
    if (FExecuted) return false;
    OnSearchResultAvailable = nullptr;
    StartGetSourceObjects(true);
    return true;
}

const TGIS_LayerVector* TQClass_VYRA_TSQLayerSource::ResultLayer() const {
    if (MergeMode() == TMergeMode::mm_Union && FResultObj.HasGeneratedResult) return FTempResultLayer.get();
    return SourceLayer();
}

std::unique_ptr<TGIS_Shape> TQClass_VYRA_TSQLayerSource::GetResultObject(int AIndex) const {
    if (AIndex < 0 || AIndex >= FResultObj.ResultCounter()) return nullptr;
    const TGIS_LayerVector* Layer = ResultLayer();
    return Layer ? Layer->GetShape(FResultObj.ResultUIDs[AIndex]) : nullptr;
}

std::vector<std::unique_ptr<TGIS_Shape>> TQClass_VYRA_TSQLayerSource::GetResultObjects() const {
    std::vector<std::unique_ptr<TGIS_Shape>> Shapes;
    const TGIS_LayerVector* Layer = ResultLayer();
    Shapes.reserve(size_t(FResultObj.ResultCounter()));
    // Missing shapes keep their place as null, so position i here matches GetResultObject(i).
    for (qint64 Uid : FResultObj.ResultUIDs) Shapes.push_back(Layer ? Layer->GetShape(Uid) : nullptr);
    return Shapes;
}

// ---- source ----

void TQClass_VYRA_TSQSource::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetSourceType(TTSQSourceType::st_Layer);
    // Both children are set up whatever the type is; SourceType alone decides which one is shown
    // in the tree and used for the name.
    InitQuarvoClass(TQClass_VYRA_TSQLayerSource::Class(), 2);
    InitQuarvoClass(TQClass_VYRA_TSQLinkSource::Class(), 3);
}

QString TQClass_VYRA_TSQSource::GetUserClassName() const {
    // Any SortID other than 1 gives "B: ", not just 2.
    QString Name = SortID == 1 ? QStringLiteral("A: ") : QStringLiteral("B: ");
    if (SourceType() == TTSQSourceType::st_ResultLink) return Name + GetText(7897);
    if (const TQClass_VYRA_TSQLayerSource* Layer = VYRA_TSQLayerSource()) Name += Layer->LayerName();
    return Name;
}

void TQClass_VYRA_TSQSource::TreeViewUI_CreateChildNodes() {
    if (SourceType() == TTSQSourceType::st_ResultLink)
        TreeViewUI_AddChildClass(VYRA_TSQLinkSource());
    else
        TreeViewUI_AddChildClass(VYRA_TSQLayerSource());
}

TQClass_VYRA_TSQLayerSource* TQClass_VYRA_TSQSource::VYRA_TSQLayerSource() const {
    return GetObjectAs<TQClass_VYRA_TSQLayerSource>(2);
}

TQClass_VYRA_TSQLinkSource* TQClass_VYRA_TSQSource::VYRA_TSQLinkSource() const {
    return GetObjectAs<TQClass_VYRA_TSQLinkSource>(3);
}

// The order follows TTSQSourceType, so in a list that was empty before, the index of a name equals
// the value of its type.
void TQClass_VYRA_TSQSource::GetSourceTypeNames(TStringList& AList) {
    AList.Add(GetText(3834));
    AList.Add(GetText(7897));
}

TTSQSourceType TQClass_VYRA_TSQSource::GetSourceTypeByName(const QString& AName) {
    return SameText(AName, GetText(7897)) ? TTSQSourceType::st_ResultLink : TTSQSourceType::st_Layer;
}

QString TQClass_VYRA_TSQSource::GetSourceTypeNameByType(TTSQSourceType AType) {
    return GetText(AType == TTSQSourceType::st_ResultLink ? 7897 : 3834);
}

// ---- sources ----

void TQClass_VYRA_TSQSources::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_TSQSource::Class());
}

void TQClass_VYRA_TSQSources::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited call comes first so that the values set below it are the ones that hold.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_TSQSource::Class();
    CollectionOptions.MinItemCount = 1;
}

TQClass_VYRA_TSQSource* TQClass_VYRA_TSQSources::Source(int AIndex) const {
    // An item of another class gives null through the cast, so callers check the result even for a
    // valid index.
    return dynamic_cast<TQClass_VYRA_TSQSource*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
