// Topological queries: processes (class 1027, a stored class file of its own, "Quarvo-QuarvoVYRAProcess" 1.1) in a
// process list (1028) bound to a map, each with its operations (1026). An operation (1017) combines the objects of
// its sources geometrically (union, intersection, difference, symmetric difference of A with each object of B; convex
// hull or buffer of A) or compares the objects of two layer sources, into a result layer of its own with the fields
// "SourceUID" and "LayerName".
//
// Failures raise the program's error and leave the operation's results reset (empty): source A without results
// (8263), several results without merging (8264), a result link that leads back to an operation being executed
// (10489 with the operation's name), the combine type of a one-source operation ("internal Error: 575A/070111").
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_Topology.h"

#include <functional>
#include <memory>

namespace quarvo {

class TGIS_LayerVector;
class TGIS_Shape;
class TQClass_VYRA_Map;
class TQClass_VYRA_TopoProcesses;
class TQClass_VYRA_TSQLayerSource;
class TQClass_VYRA_TSQSource;
class TQClass_VYRA_TSQSources;
class TStringList;

enum class TTopoOpType : quint8 {
    tot_Union,
    tot_Intersect,
    tot_Difference,
    tot_SymDifference,
    tot_ConvexHull,
    tot_Buffer,
    tot_Compare
};
enum class TLayerCompareType : quint8 { lct_Match, lct_NoMatch, lct_MatchAOnly, lct_MatchBOnly };
enum class TPreviewType : quint8 { pt_Symbol, pt_RealData };

// Class 1032: 1 Distance (10), in the units of the layer's coordinates.
class TQClass_VYRA_BufferOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_BufferOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1032;
    void InitProperties() override;
    double Distance() const { return GetPVReal(1); }
    void SetDistance(double AValue) { SetPVReal(1, AValue); }
};

// Class 1033: 1 CompareType (lct_Match), 2 UseToleranceDistance (true), 3 ToleranceDistance (1). The comparison
// does not apply the tolerance; it is stored and edited.
class TQClass_VYRA_CompareOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_CompareOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1033;
    void InitProperties() override;
    TLayerCompareType CompareType() const { return TLayerCompareType(GetPVByte(1)); }
    void SetCompareType(TLayerCompareType AValue) { SetPVByte(1, quint8(AValue)); }
    bool UseToleranceDistance() const { return GetPVBoolean(2); }
    void SetUseToleranceDistance(bool AValue) { SetPVBoolean(2, AValue); }
    double ToleranceDistance() const { return GetPVReal(3); }
    void SetToleranceDistance(double AValue) { SetPVReal(3, AValue); }
};

// Class 1030: 1 BufferOptions, 2 CompareOptions.
class TQClass_VYRA_TopoOperationParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TopoOperationParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1030;
    void InitProperties() override;
    TQClass_VYRA_BufferOptions* BufferOptions() const;
    TQClass_VYRA_CompareOptions* CompareOptions() const;
};

// Class 1017: 1 DisplayName, 2 OperationType (tot_Intersect), 3 VYRA_TSQSources, 4 VYRA_TopoOperationParams.
class TQClass_VYRA_TopoOperation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TopoOperation, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1017;
    ~TQClass_VYRA_TopoOperation() override;
    void InitProperties() override;
    void InitRuntime() override;
    // DisplayName, or the type's name with the sort number in parentheses.
    QString GetUserClassName() const override;
    // Two new sources (A and B) for an operation without sources.
    void AfterAddCollectionItem() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // Source A, and source B for a two-source type.
    void TreeViewUI_CreateChildNodes() override;

    QString DisplayName() const { return GetPVString(1); }
    void SetDisplayName(const QString& AValue) { SetPVString(1, AValue); }
    TTopoOpType OperationType() const { return TTopoOpType(GetPVByte(2)); }
    void SetOperationType(TTopoOpType AValue) { SetPVByte(2, quint8(AValue)); }
    TQClass_VYRA_TSQSources* VYRA_TSQSources() const;
    TQClass_VYRA_TopoOperationParams* VYRA_TopoOperationParams() const;

    // The six names (8198-8203) in type order.
    static void GetOperationNames(TStringList& AList);
    // The type of a name (case ignored); tot_Intersect for a name not listed.
    static TTopoOpType OpTypeByName(const QString& AName);
    // The name of the type; tot_Compare (and any type not listed) has the name of tot_Intersect.
    static QString OpNameByType(TTopoOpType AType);
    // The kernel's combine of a two-source type (tot_Compare and others: intersection); raises
    // "internal Error: 575A/070111" for tot_ConvexHull and tot_Buffer.
    static TGIS_TopologyCombineType CombineType(TTopoOpType AType);

    // The preview on sample shapes: the combine of A and B for a two-source type, the convex hull of C, or the buffer
    // of C by 1.0. None when the kernel gives nothing. The caller owns it.
    TGIS_Geometry CalculatePreview(OGRGeometryH AShapeA, OGRGeometryH AShapeB, OGRGeometryH AShapeC) const;
    // Computes the results from the sources; see the header of this file for its errors.
    void Execute();
    // The result layer's shape of the index-th result id; none outside the list.
    std::unique_ptr<TGIS_Shape> GetResult(int AIndex) const;
    int ResultCount() const { return int(FResultIDs.size()); }
    TGIS_LayerVector* ResultLayer() const { return FResultLayer.get(); }

    // The map of the nearest process list above; none without one.
    TQClass_VYRA_Map* TargetMap() const;
    // The nearest process list shows real data (pt_RealData); setting it needs a process list.
    bool RealDataPreview() const;
    void SetRealDataPreview(bool AValue);

    // The percentage of the comparison's pairs tested.
    std::function<void(int APercent)> OnProgress;

private:
    void ResetResults();
    // A copy of the shape with its id and layer name in the fields.
    void AddResultShape(const TGIS_Shape& AShape);
    void AddResultGeometry(TGIS_Geometry AGeometry);
    // The first object of a source that must deliver one: a checked layer source or a resolved and checked link.
    TGIS_Geometry FirstSourceGeometry(TQClass_VYRA_TSQSource& ASource);
    // Executes the linked operation; none when the link names no operation.
    TQClass_VYRA_TopoOperation* ResolveLink(TQClass_VYRA_TSQSource& ASource);
    void ExecuteSetOperation();
    void ExecuteCompare();
    void ExecuteOneSource();
    void ReportPairs(qint64 AFirst, qint64 ACount, qint64 ATotal);
    TQClass_VYRA_TopoProcesses* ProcessList() const;

    std::unique_ptr<TGIS_LayerVector> FResultLayer;
    QList<qint64> FResultIDs;
    int FLastProgress = -1;
    bool FExecuting = false;
};

// Class 1026: the operations of a process. Text 8221 "Operations".
class TQClass_VYRA_TopoOperations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TopoOperations, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1026;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_VYRA_TopoOperation* Operation(int AIndex) const;
};

// Class 1027: 1 DisplayName, 2 VYRA_TopoOperations. Its name is DisplayName or 8219 "Process".
class TQClass_VYRA_TopoProcess : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_VYRA_TopoProcess, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1027;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetDisplayName(AName); }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    QString DisplayName() const { return GetPVString(1); }
    void SetDisplayName(const QString& AValue) { SetPVString(1, AValue); }
    TQClass_VYRA_TopoOperations* VYRA_TopoOperations() const;
};

// Class 1028: the processes, bound to a map by ConnectMap. Text 8220 "Processes".
class TQClass_VYRA_TopoProcesses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_TopoProcesses, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1028;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    void ConnectMap(TQClass_VYRA_Map* AMap) { FMap = AMap; }
    TQClass_VYRA_Map* Map() const { return FMap; }
    TPreviewType PreviewType = TPreviewType::pt_Symbol;
    TQClass_VYRA_TopoProcess* Process(int AIndex) const;

private:
    TQClass_VYRA_Map* FMap = nullptr;
};

} // namespace quarvo
