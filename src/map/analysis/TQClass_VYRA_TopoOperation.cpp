#include "map/analysis/TQClass_VYRA_TopoOperation.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/analysis/TQClass_VYRA_TSQSource.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_VYRA_BufferOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_CompareOptions)
QUARVO_CLASS_IMPL(TQClass_VYRA_TopoOperationParams)
QUARVO_CLASS_IMPL(TQClass_VYRA_TopoOperation)
QUARVO_CLASS_IMPL(TQClass_VYRA_TopoOperations)
QUARVO_CLASS_IMPL(TQClass_VYRA_TopoProcess)
QUARVO_CLASS_IMPL(TQClass_VYRA_TopoProcesses)

namespace {

// The names of tot_Union ... tot_Buffer.
constexpr quint16 OperationNameTexts[] = {8198, 8199, 8200, 8201, 8202, 8203};

bool IsSetOperation(TTopoOpType AType) {
    return quint8(AType) <= quint8(TTopoOpType::tot_SymDifference);
}

bool IsTwoSourceOperation(TTopoOpType AType) {
    return IsSetOperation(AType) || AType == TTopoOpType::tot_Compare;
}

TGIS_Geometry ShapeGeometry(const std::unique_ptr<TGIS_Shape>& AShape) {
    return AShape ? GisCloneGeometry(AShape->Geometry()) : TGIS_Geometry();
}

OGRGeometryH Handle(const TGIS_Geometry& AGeometry) {
    return static_cast<OGRGeometryH>(AGeometry.get());
}

// Clears the flag of an operation being executed on every way out.
class TExecutingGuard {
public:
    explicit TExecutingGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TExecutingGuard() { FFlag = false; }
    TExecutingGuard(const TExecutingGuard&) = delete;
    TExecutingGuard& operator=(const TExecutingGuard&) = delete;

private:
    bool& FFlag;
};

} // namespace

// ---- options ----

void TQClass_VYRA_BufferOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyReal>(1)) SetDistance(10);
}

void TQClass_VYRA_CompareOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCompareType(TLayerCompareType::lct_Match);
    if (InitProperty<TQ_PropertyByte>(2)) SetUseToleranceDistance(true);
    if (InitProperty<TQ_PropertyReal>(3)) SetToleranceDistance(1);
}

void TQClass_VYRA_TopoOperationParams::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_VYRA_BufferOptions::Class(), 1);
    InitQuarvoClass(TQClass_VYRA_CompareOptions::Class(), 2);
}

TQClass_VYRA_BufferOptions* TQClass_VYRA_TopoOperationParams::BufferOptions() const {
    return GetObjectAs<TQClass_VYRA_BufferOptions>(1);
}

TQClass_VYRA_CompareOptions* TQClass_VYRA_TopoOperationParams::CompareOptions() const {
    return GetObjectAs<TQClass_VYRA_CompareOptions>(2);
}

// ---- operation ----

TQClass_VYRA_TopoOperation::~TQClass_VYRA_TopoOperation() = default;

void TQClass_VYRA_TopoOperation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetOperationType(TTopoOpType::tot_Intersect);
    InitQuarvoClass(TQClass_VYRA_TSQSources::Class(), 3);
    InitQuarvoClass(TQClass_VYRA_TopoOperationParams::Class(), 4);
}

void TQClass_VYRA_TopoOperation::InitRuntime() {
    inherited::InitRuntime();
    ResetResults();
}

QString TQClass_VYRA_TopoOperation::GetUserClassName() const {
    if (!DisplayName().isEmpty()) return DisplayName();
    return OpNameByType(OperationType()) + QStringLiteral(" (") + QString::number(SortID) + QLatin1Char(')');
}

void TQClass_VYRA_TopoOperation::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    TQClass_VYRA_TSQSources* Sources = VYRA_TSQSources();
    if (!Sources || Sources->Count() > 0) return;
    Sources->AddClassToCollection<TQClass_VYRA_TSQSource>();
    Sources->AddClassToCollection<TQClass_VYRA_TSQSource>();
}

void TQClass_VYRA_TopoOperation::TreeViewUI_CreateChildNodes() {
    const TQClass_VYRA_TSQSources* Sources = VYRA_TSQSources();
    if (!Sources) return;
    if (TQClass_VYRA_TSQSource* A = Sources->Source(0)) TreeViewUI_AddChildClass(A);
    if (IsTwoSourceOperation(OperationType()) && Sources->Count() >= 2)
        if (TQClass_VYRA_TSQSource* B = Sources->Source(1)) TreeViewUI_AddChildClass(B);
}

TQClass_VYRA_TSQSources* TQClass_VYRA_TopoOperation::VYRA_TSQSources() const {
    return GetObjectAs<TQClass_VYRA_TSQSources>(3);
}

TQClass_VYRA_TopoOperationParams* TQClass_VYRA_TopoOperation::VYRA_TopoOperationParams() const {
    return GetObjectAs<TQClass_VYRA_TopoOperationParams>(4);
}

void TQClass_VYRA_TopoOperation::GetOperationNames(TStringList& AList) {
    AList.Clear();
    for (quint16 Text : OperationNameTexts) AList.Add(GetText(Text));
}

TTopoOpType TQClass_VYRA_TopoOperation::OpTypeByName(const QString& AName) {
    for (quint8 i = 0; i < std::size(OperationNameTexts); ++i)
        if (SameText(AName, GetText(OperationNameTexts[i]))) return TTopoOpType(i);
    return TTopoOpType::tot_Intersect;
}

QString TQClass_VYRA_TopoOperation::OpNameByType(TTopoOpType AType) {
    const quint8 Index = quint8(AType);
    return GetText(Index < std::size(OperationNameTexts) ? OperationNameTexts[Index] : 8199);
}

TGIS_TopologyCombineType TQClass_VYRA_TopoOperation::CombineType(TTopoOpType AType) {
    switch (AType) {
    case TTopoOpType::tot_Union:
        return TGIS_TopologyCombineType::Union;
    case TTopoOpType::tot_Intersect:
        return TGIS_TopologyCombineType::Intersection;
    case TTopoOpType::tot_Difference:
        return TGIS_TopologyCombineType::Difference;
    case TTopoOpType::tot_SymDifference:
        return TGIS_TopologyCombineType::SymmetricalDifference;
    case TTopoOpType::tot_ConvexHull:
    case TTopoOpType::tot_Buffer:
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/070111"));
    default:
        return TGIS_TopologyCombineType::Intersection;
    }
}

TGIS_Geometry TQClass_VYRA_TopoOperation::CalculatePreview(OGRGeometryH AShapeA, OGRGeometryH AShapeB,
                                                           OGRGeometryH AShapeC) const {
    switch (OperationType()) {
    case TTopoOpType::tot_ConvexHull:
        return GisConvexHull(AShapeC);
    case TTopoOpType::tot_Buffer:
        return GisBuffer(AShapeC, 1.0);
    default:
        return GisTopologyCombine(AShapeA, AShapeB, CombineType(OperationType()));
    }
}

std::unique_ptr<TGIS_Shape> TQClass_VYRA_TopoOperation::GetResult(int AIndex) const {
    if (AIndex < 0 || AIndex >= FResultIDs.size()) return nullptr;
    return FResultLayer->GetShape(FResultIDs[AIndex]);
}

TQClass_VYRA_TopoProcesses* TQClass_VYRA_TopoOperation::ProcessList() const {
    return GetParentClass<TQClass_VYRA_TopoProcesses>();
}

TQClass_VYRA_Map* TQClass_VYRA_TopoOperation::TargetMap() const {
    const TQClass_VYRA_TopoProcesses* Processes = ProcessList();
    return Processes ? Processes->Map() : nullptr;
}

bool TQClass_VYRA_TopoOperation::RealDataPreview() const {
    const TQClass_VYRA_TopoProcesses* Processes = ProcessList();
    return Processes && Processes->PreviewType == TPreviewType::pt_RealData;
}

void TQClass_VYRA_TopoOperation::SetRealDataPreview(bool AValue) {
    if (TQClass_VYRA_TopoProcesses* Processes = ProcessList())
        Processes->PreviewType = AValue ? TPreviewType::pt_RealData : TPreviewType::pt_Symbol;
}

void TQClass_VYRA_TopoOperation::ResetResults() {
    auto Layer = std::make_unique<TGIS_LayerVector>();
    Layer->SetName(GetUserClassName());
    Layer->AddField(QStringLiteral("SourceUID"), TGIS_FieldType::Number, 10, 0);
    Layer->AddField(QStringLiteral("LayerName"), TGIS_FieldType::String, 254, 0);
    FResultLayer = std::move(Layer);
    FResultIDs.clear();
}

void TQClass_VYRA_TopoOperation::AddResultShape(const TGIS_Shape& AShape) {
    const std::unique_ptr<TGIS_Shape> Copy =
        FResultLayer->AddShapeFilled(GisCloneGeometry(AShape.Geometry()), [&AShape](TGIS_Shape& ACopy) {
            ACopy.SetField(QStringLiteral("SourceUID"), AShape.Uid());
            if (const TGIS_LayerVector* Layer = AShape.Layer())
                ACopy.SetField(QStringLiteral("LayerName"), Layer->Name());
        });
    if (Copy) FResultIDs.append(Copy->Uid());
}

void TQClass_VYRA_TopoOperation::AddResultGeometry(TGIS_Geometry AGeometry) {
    if (!AGeometry) return;
    if (const std::unique_ptr<TGIS_Shape> Shape = FResultLayer->AddShape(std::move(AGeometry)))
        FResultIDs.append(Shape->Uid());
}

TQClass_VYRA_TopoOperation* TQClass_VYRA_TopoOperation::ResolveLink(TQClass_VYRA_TSQSource& ASource) {
    const TQClass_VYRA_TSQLinkSource* Link = ASource.VYRA_TSQLinkSource();
    TQClass_VYRA_TopoOperation* Linked = Link ? Link->LinkedOperation() : nullptr;
    if (Linked) Linked->Execute();
    return Linked;
}

TGIS_Geometry TQClass_VYRA_TopoOperation::FirstSourceGeometry(TQClass_VYRA_TSQSource& ASource) {
    QString Name = DisplayName();
    TTopoOpType Type = OperationType();
    int Count = 0;
    bool Merging = false;
    QString SearchError;
    std::unique_ptr<TGIS_Shape> First;
    if (ASource.SourceType() == TTSQSourceType::st_ResultLink) {
        if (TQClass_VYRA_TopoOperation* Linked = ResolveLink(ASource)) {
            Name = Linked->DisplayName();
            Type = Linked->OperationType();
            Count = Linked->ResultCount();
            First = Linked->GetResult(0);
        }
    } else if (TQClass_VYRA_TSQLayerSource* Layer = ASource.VYRA_TSQLayerSource()) {
        Layer->ExecuteIfNeeded();
        Count = Layer->ResultCount();
        Merging = Layer->MergeMode() == TMergeMode::mm_Union;
        SearchError = Layer->SearchError();
        First = Layer->GetResultObject(0);
    }
    if (Count == 0) {
        // a condition the kernel refused says why
        EQuarvoError Error = EQuarvoError::CreateResFmt(8263, {Name});
        if (!SearchError.isEmpty()) {
            TStringList Lines;
            Lines.Add(Error.Message);
            Lines.Add(SearchError);
            Error.SetErrors(Lines);
        }
        throw Error;
    }
    if (Count > 1 && !Merging) throw EQuarvoError::CreateResFmt(8264, {Name, OpNameByType(Type)});
    return ShapeGeometry(First);
}

void TQClass_VYRA_TopoOperation::Execute() {
    // a result link that leads back here would execute this operation again without end
    if (FExecuting) throw EQuarvoError::CreateStr(GetText(10489) + QStringLiteral(": ") + GetUserClassName());
    TExecutingGuard Guard(FExecuting);
    const TTopoOpType Type = OperationType();
    if (IsSetOperation(Type))
        ExecuteSetOperation();
    else if (Type == TTopoOpType::tot_Compare)
        ExecuteCompare();
    else if (Type == TTopoOpType::tot_ConvexHull || Type == TTopoOpType::tot_Buffer)
        ExecuteOneSource();
}

void TQClass_VYRA_TopoOperation::ExecuteSetOperation() {
    ResetResults();
    TQClass_VYRA_TSQSources* Sources = VYRA_TSQSources();
    TQClass_VYRA_TSQSource* A = Sources ? Sources->Source(0) : nullptr;
    if (!A) return;
    const TGIS_Geometry First = FirstSourceGeometry(*A);
    if (!First) return;
    TQClass_VYRA_TSQSource* B = Sources->Source(1);
    if (!B) return;
    const TGIS_TopologyCombineType Combine = CombineType(OperationType());
    if (B->SourceType() == TTSQSourceType::st_ResultLink) {
        TQClass_VYRA_TopoOperation* Linked = ResolveLink(*B);
        for (int i = 0, n = Linked ? Linked->ResultCount() : 0; i < n; ++i)
            if (const std::unique_ptr<TGIS_Shape> Shape = Linked->GetResult(i))
                AddResultGeometry(GisTopologyCombine(Handle(First), Shape->Geometry(), Combine));
        return;
    }
    TQClass_VYRA_TSQLayerSource* Layer = B->VYRA_TSQLayerSource();
    if (!Layer) return;
    Layer->ExecuteIfNeeded();
    for (int i = 0; i < Layer->ResultCount(); ++i)
        if (const std::unique_ptr<TGIS_Shape> Shape = Layer->GetResultObject(i))
            AddResultGeometry(GisTopologyCombine(Handle(First), Shape->Geometry(), Combine));
}

void TQClass_VYRA_TopoOperation::ExecuteOneSource() {
    ResetResults();
    TQClass_VYRA_TSQSources* Sources = VYRA_TSQSources();
    TQClass_VYRA_TSQSource* A = Sources ? Sources->Source(0) : nullptr;
    if (!A) return;
    const TGIS_Geometry First = FirstSourceGeometry(*A);
    if (!First) return;
    if (OperationType() == TTopoOpType::tot_ConvexHull) {
        AddResultGeometry(GisConvexHull(Handle(First)));
        return;
    }
    const TQClass_VYRA_TopoOperationParams* Params = VYRA_TopoOperationParams();
    const double Distance = Params && Params->BufferOptions() ? Params->BufferOptions()->Distance() : 10;
    AddResultGeometry(GisBuffer(Handle(First), Distance));
}

void TQClass_VYRA_TopoOperation::ReportPairs(qint64 AFirst, qint64 ACount, qint64 ATotal) {
    // the percentage before each pair k: 100 (k + 1) / total, reported when it changes; the pairs between two
    // changes are skipped over
    for (qint64 k = AFirst, End = AFirst + ACount; k < End;) {
        const qint64 Percent = 100 * (k + 1) / ATotal;
        if (Percent != FLastProgress) {
            FLastProgress = int(Percent);
            if (OnProgress) OnProgress(FLastProgress);
        }
        k = std::max(k + 1, ((Percent + 1) * ATotal + 99) / 100 - 1);
    }
}

void TQClass_VYRA_TopoOperation::ExecuteCompare() {
    TQClass_VYRA_TSQSources* Sources = VYRA_TSQSources();
    TQClass_VYRA_TSQSource* SourceA = Sources ? Sources->Source(0) : nullptr;
    TQClass_VYRA_TSQSource* SourceB = Sources ? Sources->Source(1) : nullptr;
    if (!SourceA || !SourceB || SourceA->SourceType() != TTSQSourceType::st_Layer ||
        SourceB->SourceType() != TTSQSourceType::st_Layer)
        return;
    TQClass_VYRA_TSQLayerSource* LayerA = SourceA->VYRA_TSQLayerSource();
    TQClass_VYRA_TSQLayerSource* LayerB = SourceB->VYRA_TSQLayerSource();
    if (!LayerA || !LayerB) return;
    LayerA->ExecuteIfNeeded();
    LayerB->ExecuteIfNeeded();
    ResetResults();

    const std::vector<std::unique_ptr<TGIS_Shape>> ShapesA = LayerA->GetResultObjects();
    const std::vector<std::unique_ptr<TGIS_Shape>> ShapesB = LayerB->GetResultObjects();
    const auto Geometries = [](const std::vector<std::unique_ptr<TGIS_Shape>>& AShapes) {
        std::vector<OGRGeometryH> Result;
        for (const auto& Shape : AShapes) Result.push_back(Shape ? Shape->Geometry() : nullptr);
        return Result;
    };
    // the objects of the other source that have no partner in the index
    const auto Unmatched = [&](const std::vector<std::unique_ptr<TGIS_Shape>>& AShapes,
                               const std::vector<std::unique_ptr<TGIS_Shape>>& APartners) {
        const TGIS_IntersectionIndex Index(Geometries(APartners));
        for (const auto& Shape : AShapes)
            if (Shape && Index.Intersecting(Shape->Geometry(), true).empty()) AddResultShape(*Shape);
    };

    const TQClass_VYRA_TopoOperationParams* Params = VYRA_TopoOperationParams();
    const TLayerCompareType CompareType =
        Params && Params->CompareOptions() ? Params->CompareOptions()->CompareType() : TLayerCompareType::lct_Match;
    switch (CompareType) {
    case TLayerCompareType::lct_Match: {
        FLastProgress = -1;
        const qint64 Total = qint64(ShapesA.size()) * qint64(ShapesB.size());
        const TGIS_IntersectionIndex IndexB(Geometries(ShapesB));
        qint64 Tested = 0;
        for (const auto& A : ShapesA) {
            const std::vector<int> Match = A ? IndexB.Intersecting(A->Geometry(), true) : std::vector<int>();
            // the pairs of this object up to its first partner, or all of them
            const qint64 Pairs = Match.empty() ? qint64(ShapesB.size()) : qint64(Match.front()) + 1;
            ReportPairs(Tested, Pairs, Total);
            Tested += Pairs;
            if (Match.empty()) continue;
            AddResultShape(*A);
            AddResultShape(*ShapesB[size_t(Match.front())]);
        }
        break;
    }
    case TLayerCompareType::lct_MatchAOnly:
        Unmatched(ShapesA, ShapesB);
        break;
    case TLayerCompareType::lct_MatchBOnly:
        Unmatched(ShapesB, ShapesA);
        break;
    case TLayerCompareType::lct_NoMatch:
        Unmatched(ShapesA, ShapesB);
        Unmatched(ShapesB, ShapesA);
        break;
    default:
        break;
    }
}

// ---- operations, process, processes ----

void TQClass_VYRA_TopoOperations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_TopoOperation::Class());
}

QString TQClass_VYRA_TopoOperations::GetUserClassName() const {
    return GetText(8221);
}

void TQClass_VYRA_TopoOperations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_TopoOperation::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_TopoOperation* TQClass_VYRA_TopoOperations::Operation(int AIndex) const {
    return dynamic_cast<TQClass_VYRA_TopoOperation*>(CollectionItemClass(AIndex));
}

void TQClass_VYRA_TopoProcess::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_VYRA_TopoOperations::Class(), 2);
}

QString TQClass_VYRA_TopoProcess::GetUserClassName() const {
    return DisplayName().isEmpty() ? GetText(8219) : DisplayName();
}

TSTMIdf TQClass_VYRA_TopoProcess::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_EmbeddedGISProcess, OldStreamClassID);
}

TQClass_VYRA_TopoOperations* TQClass_VYRA_TopoProcess::VYRA_TopoOperations() const {
    return GetObjectAs<TQClass_VYRA_TopoOperations>(2);
}

void TQClass_VYRA_TopoProcesses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_VYRA_TopoProcess::Class());
}

QString TQClass_VYRA_TopoProcesses::GetUserClassName() const {
    return GetText(8220);
}

void TQClass_VYRA_TopoProcesses::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_VYRA_TopoProcess::Class();
    CollectionOptions.MinItemCount = 0;
}

TQClass_VYRA_TopoProcess* TQClass_VYRA_TopoProcesses::Process(int AIndex) const {
    return dynamic_cast<TQClass_VYRA_TopoProcess*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
