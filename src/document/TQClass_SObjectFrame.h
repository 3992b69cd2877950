// The single-object frame (class 137, kind QLOT_SObjectFrame): an object frame that shows one database object at a
// time, a location or a measuring point of a location. Its elements find it through IQuarvoObjectFrame and draw
// that object's data; its frame queries (child 3 of its properties) are read for that object by the frame's query
// builder.
//
// A layout stores its frames unconnected: while the frame properties are written the connection is blanked and
// the object copy emptied, and both come back afterwards, also when writing fails. A linked frame stores database
// name, project id, object number and measuring-point id only.
//
// Failure behaviour: no operation raises for a missing database, object or project; the answers are none, empty,
// 0 or false. A linked frame whose database is not open has no database and so no data.
#pragma once

#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_QQFrameQuery.h"

namespace quarvo {

class TQClass_ProjectParams;
class TQClass_QuarvoObject;

// What a single-object frame is connected to.
enum class TQL_SFrameConType : quint8 { QLSCon_Empty, QLSCon_Data, QLSCon_Link, QLSCon_Project, QLSCon_Database };
QUARVO_ENUM_RANGE(TQL_SFrameConType, QLSCon_Empty, QLSCon_Database)

// Class 1149: 1 LinkDatabase, 2 LinkProject (byte Booleans, false).
class TQClass_ObjectFrameLinkOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectFrameLinkOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1149;
    void InitProperties() override;
    QString GetUserClassName() const override;   // "Link options" (8877)
    int GetImageIndex() const override { return 112; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool LinkDatabase() const { return GetPVBoolean(1); }
    void SetLinkDatabase(bool Value) { SetPVBoolean(1, Value); }
    bool LinkProject() const { return GetPVBoolean(2); }
    void SetLinkProject(bool Value) { SetPVBoolean(2, Value); }
    void AllowAllLinkTypes() { SetLinkDatabase(true), SetLinkProject(true); }
};

// Class 136: 1 ConnectionType (byte), 2 ProjectParams, 3 LocationID (16-bit signed), 4 INVID, 5 ScaleParams
// (when the program has the class), 6 ObjectFrameLinkOptions (sort 1).
class TQClass_SObjectFrameParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SObjectFrameParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 136;
    void InitProperties() override;
    QString GetUserClassName() const override;   // "Data source" (3141)
    int GetImageIndex() const override { return 25; }
    TQL_SFrameConType ConnectionType() const { return static_cast<TQL_SFrameConType>(GetPVByte(1)); }
    void SetConnectionType(TQL_SFrameConType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_ProjectParams* ProjectParams() const;
    qint16 LocationID() const { return GetPVInt16(3); }
    void SetLocationID(qint16 Value) { SetPVInt16(3, Value); }
    QString INVID() const { return GetPVString(4); }
    void SetINVID(const QString& Value) { SetPVString(4, Value); }
    TQClass_ScaleParams* ScaleParams() const;
    TQClass_ObjectFrameLinkOptions* ObjectFrameLinkOptions() const;
};

// Class 192: 1 SObjectFrameParams (sort 1), 2 BorholeData (stream), 3 FrameQueries (sort 2).
class TQClass_SObjectFrameProperties : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SObjectFrameProperties, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 192;
    void InitProperties() override;
    QString GetUserClassName() const override;   // "Properties" (2494)
    int GetImageIndex() const override { return 33; }
    TQClass_SObjectFrameParams* FrameParams() const;
    TQClass_QQFrameQueries* FrameQueries() const;
    // The stored object copy; empty unless a data-connected frame of a stand-alone graphic was written.
    QByteArray BorholeData() const;
    void SetBorholeData(const QByteArray& AData);

    // In a layout, and for a data-connected frame without an object, the connection is written as empty; the
    // object copy is always written empty. AfterTQStore puts the connection back (the base runs it also when
    // writing fails).
    void BeforeTQStore() override;
    void AfterTQStore() override;
    TQL_SFrameConType OriginalConnectionType = TQL_SFrameConType::QLSCon_Empty;
};

class TQClass_SObjectFrame : public TQClass_GraphicGroup, public IQuarvoObjectFrame {
    QUARVO_CLASS(TQClass_SObjectFrame, TQClass_GraphicGroup)
public:
    static constexpr quint16 ClassNumber = 137;
    ~TQClass_SObjectFrame() override;

    // 1 the position object, 2 GroupObjects (sort 3), 3 FrameProperties (sort 2).
    void InitProperties() override;
    void InitRuntime() override;
    // The kind QLOT_SObjectFrame and the element list's sort id 3.
    void AfterInitProperties() override;
    void InitHelp() override;
    // The element name, else "Object frame" (text 1032).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 36; }
    TQ_QuarvoClass GetPositionFrameClass() const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // "Object frame", with " " and the project id when connected.
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override { return FrameProperties(); }

    TQClass_SObjectFrameProperties* FrameProperties() const;
    TQClass_SObjectFrameParams* FrameParams() const;

    // 97/98 data, 249/250 link (with a measuring point the second), 330 project, 147 database, 247 empty.
    int GetIconImageIndex() override;
    TQClass_ScaleParams* INFO_GetScaleParams() override;
    // Passed on to every child: the document asks only its top-level elements.
    void CheckLegendCalcDraw() override;

    // ---- IQuarvoObjectFrame ----
    // When connected: the open database named by the project parameters (never opened here), else none.
    TQClass_Database* GetDATA_Database() override;
    TQClass_QQFrameQuery* GetDATA_QueryHelper() override { return FFrameQueryHelper.get(); }
    QString GetDATA_ProjectID() override;
    QString GetDATA_FirstObjectINVID() override;
    void DATA_GetObjectIDList(TStringList& List) override;
    QString GetDATA_SelectedObjectINVID() override { return QString(); }
    int GetDATA_ObjectCount() override;
    void DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID, QString& MesPointID) override;
    QString DATA_GetObjectName(int ObjectIndex) override;
    QString DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex) override;
    TQClass_LoadedQuarvoObject* GetDATA_FirstObject() override;
    TQClass_MesdataInvidList* GetDATA_MesData() override { return FrameMesData(); }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override { return GetDATA_FirstObject(); }
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override;
    TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() override { return inherited::DATA_GetDBQuarvoObject(); }
    void DATA_AddQueryDataSources(TStringList& List) override { DATA_GetFrameQueryDataSources(List); }
    TQ_Quarvo* DATA_GetSourceQuery(const QString& SourceName) override;
    bool DATA_FrameUseElevation(double& AMaxElevation) override { return AMaxElevation = 0, false; }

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
    // The frame has a database to show.
    bool DATA_HasData() override { return GetDATA_Database() != nullptr; }
    // Connection, measuring point and project parameters cleared, the object cache and the frame queries' results
    // dropped (their parameter values too when asked).
    void DATA_Clear(bool ClearFrameQueryParams) override;
    // A query result (its first object) or one result object: the object is linked with the project parameters
    // of the result's project list; a measuring point keeps its id. False and cleared for anything else.
    bool DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                               quint8 AConnectOptions) override;
    // The open database of the parameters' name loads the object into the cache; the frame becomes linked. False
    // without that database.
    bool DATA_LinkObject(const TQClass_ProjectParams& ProjectParams, int AObjectID);
    // During the document's first calculation the connection is made ready first: a layout's frame is emptied, a
    // data-connected frame prepares its stored copy (empty without one), a linked frame loads its object from the
    // database (opened when needed), a project or database frame opens its data connection; failures become
    // problems of the graphic. Then the elements are prepared, and the group's calculation runs.
    using TQClass_GraphicGroup::CalcDraw;
    void CalcDraw() override;
    // No base offset, the start on data sequences reset, the scale fields read, the document's geothermal
    // calculation for a database frame, then each element's parameters and the base offset anew.
    void DATA_ConnectToDrawElements() override;
    // The master's elevation and begin Y; false without an object or a master.
    bool DATA_GetElevationInfo(double& Elevation, int& PaperYStart);
    // A calculated object (the cache does not own it) linked by database name, project id and object number; then
    // the elements are prepared and calculated.
    void DATA_ConnectDSCalcObject(const QString& ADatabaseName, TQClass_QuarvoObject* AQuarvoObject);
    // The object loaded anew from the open or opened database of the project parameters (a name that is not
    // registered raises); the elements are prepared and calculated also when loading raised.
    void DATA_ObjectsChanged() override;
    // Frame-query results (and their parameter values when asked) and archive documents dropped; a linked frame
    // reloads its object, any other prepares and calculates its elements.
    void DATA_Refresh(bool ClearFrameQueryParams) override;
    // The object copy of BorholeData into the object cache; a copy that cannot be read is dropped silently.
    void DATA_LoadStoredObjectCopy();
    // A data-connected frame (of a copy of the document) takes a copy of the object of ASource, the same frame in
    // the source document; nothing for any other connection or without an object there.
    void DATA_TakeOverObjectCopy(TQClass_SObjectFrame& ASource);
    // Only a linked frame of exactly that project id and object number.
    bool DATA_HasConnectedObject(const QString& AProjectID, int AObjectID);
    // Moved projects and objects: project parameters, object number and measuring-point id follow.
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;

private:
    void PrimaryCalcConnect();
    // A stored object into the cache in place of what it held; an unreadable copy is dropped silently.
    void LoadObjectCopy(const QByteArray& bytes);
    void ClearFrameQueryResults(bool ClearFrameQueryParams);

    std::unique_ptr<TQClass_QQFrameQuery> FFrameQueryHelper;
};

} // namespace quarvo
