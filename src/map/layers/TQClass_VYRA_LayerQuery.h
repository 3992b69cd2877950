// The objects of a project database on a map (class 686): the layer holds a copy of an object query and builds a
// kernel vector layer from its result, one shape per row, placed by the row's XCOORD and YCOORD in the row's EPSG
// code or by a GEOWKT geometry, converted into the map's system, with the row's other columns as fields. Selecting
// shapes collects their object ids (normally INVID values).
//
// Stored: 1 LayerBasic (kind lt_QuarvoQuery), 2 QQQuery, 3 TemplateObjID (its first six characters are the
// project id), 4 LayerEPSGCode (0: the map's code).
//
// Failure behaviour: checks that fail (parameters, destination fields) end the build with the error list headed by
// 4876. A query that fails while it runs is collected into the error list for a layer read from a stored map and
// raised out of BuildLayer for a new one. A field value that cannot be written adds a block of text 8425; the
// shape stays.
#pragma once

#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/sql/TQClass_QQGISQuery.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FavouredLayouts;
class TQClass_QQQuery;
class TQClass_QQSingleQuery;
class TQClass_QueryParameterInfos;
class TQClass_Record;
class TQClass_Table;
class TVYRAFormatConverter;

// The hash under which the map keeps a query layer's kernel layer: from 0, per UTF-16 code unit the 32-bit value
// rotated left by 5 bits and combined with the unit by exclusive or.
quint32 VYRA_StatementHash(const QString& AStatement);
// The absolute value of the hash read as a signed 32-bit number; -2147483648 stays as it is.
qint32 VYRA_StatementHashValue(const QString& AStatement);

// The worker of a build: runs the query into its result table and makes the kernel layer's shapes.
class TVYRALayerLoaderQuery_Simple {
public:
    explicit TVYRALayerLoaderQuery_Simple(IGIS_Viewer* AViewer);
    ~TVYRALayerLoaderQuery_Simple();
    TVYRALayerLoaderQuery_Simple(const TVYRALayerLoaderQuery_Simple&) = delete;
    TVYRALayerLoaderQuery_Simple& operator=(const TVYRALayerLoaderQuery_Simple&) = delete;

    // Takes a copy of the query.
    void SetSourceQuery(const TQClass_QQQuery& AQuery);
    // Fills the result table from the foreign table or the query; raises on failure.
    void PrepareQuery();
    // A new kernel layer named by the basics; none when it could not be made.
    std::unique_ptr<TGIS_LayerVector> CreateTatukLayer(bool AInitialStyle, const QString& ALabelText);
    void CreateShapes(TGIS_LayerVector& ALayer);
    TQClass_Table& ResultTable() const { return *FResultTable; }

    IGIS_Viewer* Viewer;
    TQClass_VYRA_LayerBasic* LayerBasic = nullptr;
    QString TemplateObjID;
    TQClass_Database* SourceDatabase = nullptr;
    QString SourcePrjID;
    bool WasLoaded = false;
    QString ErrorDescription;
    bool HasWKTGeometry = false;
    int LayerEPSGCode = 0;
    int MapEPSGCode = 0;
    TQClass_Table* ForeignTable = nullptr;
    bool UseEPSGRecordValues = true;
    QString XField = QStringLiteral("XCOORD");
    QString YField = QStringLiteral("YCOORD");
    QString EPSGField = QStringLiteral("EPSG");
    QString IDField = QStringLiteral("INVID");
    QString WKTField;
    TSQLExecuteEvent OnBeforeExecuteSQL;

private:
    void WriteFieldData(TQClass_Record& ARecord, TGIS_Shape& AShape);

    std::unique_ptr<TQClass_QQQuery> FQuery;
    std::unique_ptr<TQClass_Table> FResultTable;
    std::unique_ptr<TVYRAFormatConverter> FConverter;
    // per column of the result: its field in the layer being built (-1 without one), or -2 for a column not written
    std::vector<int> FLayerFields;
};

// One build of a query layer: the worker, the cache hook and the hand-over of the kernel layer.
class TVYRALoaderQuery : public TQ_Quarvo {
    QUARVO_CLASS(TVYRALoaderQuery, TQ_Quarvo)
public:
    ~TVYRALoaderQuery() override;
    void Setup(IGIS_Viewer* AViewer);
    void Execute();

    TVYRALayerLoaderQuery_Simple& Worker() const { return *FWorker; }
    TVYRA_LoadMode LoadType = TVYRA_LoadMode::UseCompleteLoading;
    std::function<void(TQ_Quarvo* Sender)> OnLoaded;
    TOnRequestCacheLayer OnRequestCacheLayer;
    QString LabelText;
    bool InitialStyle = false;

    bool HasWKTGeometry() const { return FWorker->HasWKTGeometry; }
    qint32 StatementHash() const { return VYRA_StatementHashValue(FStatement); }
    QString ErrorDescription() const { return FWorker->ErrorDescription; }
    // The kernel layer of the build, handed over once.
    std::unique_ptr<TGIS_LayerVector> TakeTatukLayer() { return std::move(FTatukLayer); }

private:
    std::unique_ptr<TVYRALayerLoaderQuery_Simple> FWorker;
    std::unique_ptr<TGIS_LayerVector> FTatukLayer;
    TGIS_LayerVector* FCachedLayer = nullptr;
    QString FStatement;
};

class TQClass_VYRA_LayerQuery : public TQClass_VYRA_LayerElementarVector {
    QUARVO_CLASS(TQClass_VYRA_LayerQuery, TQClass_VYRA_LayerElementarVector)
public:
    static constexpr quint16 ClassNumber = 686;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;

    TQClass_QQQuery* QQQuery() const;
    QString TemplateObjID() const { return GetPVString(3); }
    void SetTemplateObjID(const QString& AValue) { SetPVString(3, AValue); }
    quint32 LayerEPSGCode() const { return GetPVWord32(4); }
    void SetLayerEPSGCode(quint32 AValue) { SetPVWord32(4, AValue); }
    // The first six characters of TemplateObjID.
    QString ProjectID() const { return TemplateObjID().left(6); }

    void LayerLoaded(TQ_Quarvo* ASender) override;
    void AssignLayerParams() override;
    void GetLayerParamsFromGIS() override;
    bool BeforeRefresh() override;
    void ShapeSelectionChanged(TGIS_Shape* AShape) override;
    QString GetObjIDFieldname() const override;
    void WEBMAP_LayerToJSON(const QString& ATempFileName) override;
    bool IsQOMGroupLayer() const override;
    // Then "SingleObjectLayouts" and "MultiObjectLayouts" when the query has such favoured layouts, and
    // "QueryParameterInfos" when it has parameters.
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // After the quick-search settings: the query's map layer configuration and its favoured layouts.
    void TreeViewUI_CreateChildNodes() override;
    // Flashes the first shape whose object-id field holds the id in the map's viewer; whether one was found.
    bool FlashObject(const QString& AObjectID);
    // The query's favoured result layouts (offered for one object) and its favoured query layouts (for several).
    TQClass_FavouredLayouts* SingleObjectLayouts() const;
    TQClass_FavouredLayouts* MultiObjectLayouts() const;
    // The parameters of the first single query with their field definitions, rebuilt on every call; none without
    // an owning map with a database or without a single query.
    TQClass_QueryParameterInfos* GetQueryParameterInfos() const;
    // The first display column of the first single query; empty without one.
    QString GetFirstQQVisualField() const;
    // Adds the location table of the query's object type to the single query; whether it was added.
    bool AddGeometryJoin(const TQClass_QQQuery& AQuery, TQClass_QQSingleQuery& ASingle) const;

    bool ContainsWKTGeometry = false;
    TQClass_Table* ForeignTable = nullptr;
    bool UseEPSGRecordValues = true;
    qint32 StatementHash = -1;
    // The shape the last FlashObject found; -1 for none.
    qint64 FlashedShapeID = -1;

protected:
    void DoBuildLayer(TVYRA_LoadMode ALoadMode) override;

private:
    bool CheckParams(TQClass_QQQuery& AQuery);

    mutable std::unique_ptr<TQClass_QueryParameterInfos> FQueryParameterInfos;
    // The checks of a build on the build's copy of the query; raises the first failure.
    void CheckQuery(TQClass_QQQuery& AQuery);
};

} // namespace quarvo
