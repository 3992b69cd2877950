// The multi-object frame (class 321, kind QLOT_MObjectFrame): an object frame whose elements draw several database
// objects at once, locations or measuring points. The objects come from a tree node, from a query result, or from a
// connection to a whole project or database whose frame queries then choose them. An object is loaded into the
// frame's object cache only when an element asks for it, and the elements can be aligned on the highest terrain
// elevation of the objects they use, or on an elevation the user sets.
//
// A layout stores its frames without objects and without connection: while the frame is written its object list and
// project parameters are taken out of the frame parameters and the connection is set to result objects; afterwards
// both come back, also when writing fails. A stored graphic document keeps both.
//
// Failure behaviour: a database that is not open, an object that cannot be found and a missing project answer none;
// names of missing objects read "no object". Errors while an object loads become problems of the graphic during the
// document's first calculation and reach the caller at any other time.
#pragma once

#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_QVC_Elementar.h"

#include <memory>

namespace quarvo {

class TQClass_ObjectFrameLinkOptions;
class TQClass_ProjectParams;
class TQClass_QQResult;

// Where the objects of a multi-object frame come from.
enum class TQL_MFrameConType : quint8 { QLMCon_ResultObjects, QLMCon_Project, QLMCon_Database };
QUARVO_ENUM_RANGE(TQL_MFrameConType, QLMCon_ResultObjects, QLMCon_Database)

// Class 931: 1 AlignElevation, 2 UserStartElevation (byte Booleans, false), 3 StartElevation (real, 0).
class TQClass_MObjectFrameElevation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MObjectFrameElevation, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 931;
    void InitProperties() override;
    void InitHelp() override;
    // "Align to elevation" (4241).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 199; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    bool AlignElevation() const { return GetPVBoolean(1); }
    void SetAlignElevation(bool Value) { SetPVBoolean(1, Value); }
    bool UserStartElevation() const { return GetPVBoolean(2); }
    void SetUserStartElevation(bool Value) { SetPVBoolean(2, Value); }
    double StartElevation() const { return GetPVReal(3); }
    void SetStartElevation(double Value) { SetPVReal(3, Value); }
    // Both switches on: the user's elevation is used.
    bool CanSetStartElevation() const { return AlignElevation() && UserStartElevation(); }
};

// Class 325: 1 FrameElements (the objects and their projects), 2 ConnectionType (byte), 3 ProjectParams,
// 4 ObjectFrameLinkOptions (sort 1).
class TQClass_MObjectFrameParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MObjectFrameParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 325;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // "Data source" (3141).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_QQResult* FrameElements() const;
    TQL_MFrameConType ConnectionType() const { return static_cast<TQL_MFrameConType>(GetPVByte(2)); }
    void SetConnectionType(TQL_MFrameConType Value) { SetPVByte(2, quint8(Value)); }
    TQClass_ProjectParams* ProjectParams() const;
    TQClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;

    // The object chosen in the quick view (run time).
    QString CurrentSelectedObjectINVID;
};

// Class 326: 1 FrameParams (sort 1), 2 ScaleParams, 3 FrameQueries (sort 2), 4 FrameElevation (sort 3).
class TQClass_MObjectFrameProperties : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MObjectFrameProperties, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 326;
    void InitProperties() override;
    void InitHelp() override;
    // "Properties" (2494).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_MObjectFrameParams* FrameParams() const;
    TQClass_ScaleParams* ScaleParams() const;
    TQClass_QQFrameQueries* FrameQueries() const;
    TQClass_MObjectFrameElevation* FrameElevation() const;
};

// Class 913: the quick-view entry of the start elevation, 1 StartElevation (real, 0).
class TQClass_QVC_MFrameStartElevation : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_MFrameStartElevation, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 913;
    void InitProperties() override;
    void InitRuntime() override;
    // "Align to elevation" (4241).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 199; }
    quint16 GetClassChangeMsg() const override { return 203; }
    double StartElevation() const { return GetPVReal(1); }
    void SetStartElevation(double Value) { SetPVReal(1, Value); }
};

class TQClass_MObjectFrame : public TQClass_GraphicGroup, public IQuarvoObjectFrame {
    QUARVO_CLASS(TQClass_MObjectFrame, TQClass_GraphicGroup)
public:
    static constexpr quint16 ClassNumber = 321;
    ~TQClass_MObjectFrame() override;

    // ---- declaration: 1 the position object (sort 1), 3 FrameProperties (sort 2), 2 GroupObjects (sort 3) ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // The kind QLOT_MObjectFrame and the sort positions.
    void AfterInitProperties() override;
    void InitHelp() override;
    // In a layout the objects and the connection stay out of the stream (see the file comment).
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // The element name, else "Multi object frame" (2998).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 113; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // Moved projects: database names, project ids and the objects' ids follow.
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;

    TQClass_MObjectFrameProperties* FrameProperties() const;
    TQClass_MObjectFrameParams* FrameParams() const;
    TQClass_MObjectFrameElevation* FrameElevation() const;
    TQ_Quarvo* GraphicProperties() const override { return FrameProperties(); }
    TQ_QuarvoClass GetPositionFrameClass() const override;
    QString GetObjName() const override;
    TQClass_ScaleParams* INFO_GetScaleParams() override;
    // With objects: 126 all locations, 158 all measuring points, 240 mixed; without: 330 project, 147 database,
    // 248 result objects.
    int GetIconImageIndex() override;

    // ---- IQuarvoObjectFrame ----
    // Project or database connection: the open database of the project parameters; else the database of the first
    // object's project. None when it is not open.
    TQClass_Database* GetDATA_Database() override;
    TQClass_QQFrameQuery* GetDATA_QueryHelper() override { return FFrameQueryHelper.get(); }
    QString GetDATA_ProjectID() override;
    QString GetDATA_FirstObjectINVID() override;
    void DATA_GetObjectIDList(TStringList& List) override;
    QString GetDATA_SelectedObjectINVID() override;
    int GetDATA_ObjectCount() override;
    void DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID, QString& MesPointID) override;
    // Number 0 "All objects" (3317); number n the name of object n-1, "no object" (1059) without it.
    QString DATA_GetObjectName(int ObjectIndex) override;
    QString DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex) override;
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override;
    TQClass_MesdataInvidList* GetDATA_MesData() override { return FrameMesData(); }
    // The object at the index (from 0), from the cache or loaded into it; none outside the list, without its
    // project or database.
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    // Ahead of the DATA_GetObject calls of the indexes, within one calculation: the objects not in the cache yet
    // loaded by project with their tables read once for all objects of the project (a project's single object is
    // left to DATA_GetObject) and kept aside, not in the cache; DATA_GetObject takes an object from there instead
    // of reading it and adds it to the cache as its own load would, so the cache gets the objects in the order they
    // are asked for. A load that fails is left to DATA_GetObject, which tells why. Nothing for a frame outside a
    // document. DATA_DropPreloadedObjects frees what no DATA_GetObject took: the calculation that preloads ends with
    // it, so that no later one takes an object read before it.
    void DATA_PreloadObjects(const QList<int>& AObjectIndexes);
    void DATA_DropPreloadedObjects();
    int PreloadedObjectCount() const;
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override;
    TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() override { return inherited::DATA_GetDBQuarvoObject(); }
    void DATA_AddQueryDataSources(TStringList& List) override { DATA_GetFrameQueryDataSources(List); }
    TQ_Quarvo* DATA_GetSourceQuery(const QString& SourceName) override;
    bool DATA_FrameUseElevation(double& AMaxElevation) override { return GetFrameStartElevation(AMaxElevation); }

    // ---- the start elevation ----
    // The highest elevation of the objects the elements use (number n object n-1, 0 all objects): false with 0
    // without objects or with AlignElevation off; else true, with 0 when no object has an elevation.
    bool CalcFrameElevation(double& AElevation);
    // False with AlignElevation off; the user's elevation when set; else the computed one, true when one was found.
    bool GetFrameStartElevation(double& AElevation);
    // A new computed elevation recalculates the elements; true then.
    bool CheckFrameElevationChange() override;
    double MaxElevation() const { return FMaxElevation; }
    bool ElevationFound() const { return FElevationFound; }

    // ---- quick view: the start elevation entry ----
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    void CheckLegendCalcDraw() override;

    // ---- the data connection ----
    TQClass_QQSingleQueries* GetDATA_FrameQueries() override;
    TQClass_ProjectParams* GetDATA_ProjectParams() override;
    bool GetDATA_DatabaseConnected() override;
    void SetDATA_DatabaseConnected(bool Value) override;
    bool GetDATA_ProjectConnected() override;
    void SetDATA_ProjectConnected(bool Value) override;
    bool GetDATA_AllowDatabaseConnection() override;
    bool GetDATA_AllowProjectConnection() override;
    void DATA_AllowAllLinkTypes() override;
    bool DATA_HasData() override { return GetDATA_ObjectCount() > 0; }
    // Option 1 appends, option 2 keeps the frame queries' parameter values. A tree node connects a database or
    // project, or adds its objects; a query result with objects replaces the frame's objects. False for anything
    // else and for a result without objects (the frame stays cleared unless appending).
    bool DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                               quint8 AConnectOptions) override;
    // No objects, no connection, no cached objects and no frame-query results (their parameters too when asked).
    void DATA_Clear(bool ClearFrameQueryParams) override;
    // The object list stays; what was loaded for it is dropped and the elements are calculated anew.
    void DATA_Refresh(bool ClearFrameQueryParams) override;
    // Projects no object uses are dropped, then the elements are connected and calculated.
    void DATA_ObjectsChanged() override;
    // Object 0 loaded and the start elevation computed; then the elements prepared.
    void DATA_ConnectToDrawElements() override;
    // During the first calculation a layout's frame is emptied and a connection opened; failures become problems
    // of the graphic. Then the group's calculation.
    using TQClass_GraphicGroup::CalcDraw;
    void CalcDraw() override;

private:
    void ClearFrameQueryResults(bool ClearFrameQueryParams);

    std::unique_ptr<TQClass_QQFrameQuery> FFrameQueryHelper;
    // The objects of DATA_PreloadObjects by their object id, with the database they were read from; none while
    // there are none (run-time only).
    struct TPreloadedObjects;
    std::shared_ptr<TPreloadedObjects> FPreloaded;
    bool FElevationFound = false;
    double FMaxElevation = 0;
    // The children taken out of the frame parameters while a layout writes the frame, with their positions.
    std::vector<std::pair<int, std::unique_ptr<TQ_Object>>> FTakenOut;
    TQL_MFrameConType FStoredConnectionType = TQL_MFrameConType::QLMCon_ResultObjects;
};

} // namespace quarvo
