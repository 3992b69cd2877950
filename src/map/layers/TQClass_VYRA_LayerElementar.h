// The base of every map layer (class 685): the stored basics as child 1, and at run time the kernel layer that the
// map's viewer draws. Subclasses build the kernel layer in DoBuildLayer and end each build with LayerLoaded. The
// vector layer (class 1210) adds field names and values, selection of shapes with the ids of the selected objects,
// and the style text of web maps.
//
// Ownership of the kernel layer: while it stands in the map's viewer the viewer holds it and the layer points at it;
// a layer without a viewer owns it. Freeing the layer takes its kernel layer out of the viewer.
//
// Building never raises for a builder that catches its errors (AddLoadError): the error list, headed by 4876 "The
// layer %s could not be created.", tells why. Without a kernel layer every field, selection and value request gives
// an empty result and operations that need it do nothing.
#pragma once

#include "map/kernel/TGIS_Extent.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerBasic.h"
#include "platform/StringList.h"

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace quarvo {

class IGIS_Viewer;
class TGIS_Layer;
class TGIS_LayerPixel;
class TQClass_Database;
class TQClass_VYRA_Map;

using TOnRequestCacheLayer = std::function<TGIS_LayerVector*(const QString& AHash)>;

class TQClass_VYRA_LayerElementar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VYRA_LayerElementar, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 685;
    ~TQClass_VYRA_LayerElementar() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override { return DisplayName(); }
    int GetImageIndex() const override { return 210; }
    QString GetUniqueCollectionItemName() const override { return DisplayName(); }
    void SetUniqueCollectionItemName(const QString& AName) override { SetDisplayName(AName); }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // The property tree edits a layer in the frame of its basics.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo*) const override { return TQClass_VYRA_LayerBasic::Class(); }

    TQClass_VYRA_LayerBasic* LayerBasic() const;
    // The map among the parents; none for a layer outside a map.
    TQClass_VYRA_Map* OwnerMap() const;
    // The viewer of the owning map; none without a map or a bound viewer.
    IGIS_Viewer* GetGISView() const;
    TQClass_Database* MapDatabase() const;

    // ---- building ----
    void BuildLayer(TVYRA_LoadMode ALoadMode);
    virtual void LayerLoaded(TQ_Quarvo* ASender);
    virtual void AssignLayerParams();
    virtual void SetCurrentHotlinkMethodID(int AMethodID) { CurrentHotlinkMethodID = AMethodID; }
    virtual void GetLayerParamsFromGIS();
    virtual bool BeforeRefresh() { return false; }
    // AssignLayerParams when the kernel layer's parameter text differs (case ignored) from the stored one.
    void ReloadLayerParams();

    // The kernel layer; none before a build or after a failed one.
    TGIS_Layer* TatukLayer() const { return FTatukLayer; }
    TGIS_LayerVector* AsVectorLayer() const;
    TGIS_LayerPixel* AsPixelLayer() const;
    // Takes the kernel layer out of the viewer (when it stands there) and frees it.
    void FreeTatukLayer();
    // Takes the kernel layer out of the viewer and hands it over; none without one.
    std::unique_ptr<TGIS_Layer> TakeTatukLayer();

    bool IsVectorLayer() const { return IsVectorLayerType(LayerType()); }
    bool IsQuarvoQueryLayer() const { return LayerType() == TVYRALayerType::lt_QuarvoQuery; }
    bool IsCrossSectionLayer() const { return LayerType() == TVYRALayerType::lt_QuarvoQGF; }
    // A query layer whose query runs as an object group; the query layer answers it.
    virtual bool IsQOMGroupLayer() const { return false; }

    // ---- errors ----
    const QStringList& ErrorStack() const { return FErrorStack; }
    QString ErrorText() const { return FErrorStack.join(QStringLiteral("\r\n")); }
    QString MsgLoadError() const;
    bool HasLoadErrors() const;
    bool CanSelect() const;
    bool LoadedFromStream() const { return FLoadedFromStream; }

    // ---- forwarders to the basics ----
    TVYRALayerType LayerType() const { return LayerBasic()->LayerType(); }
    bool Active() const { return LayerBasic()->Active(); }
    void SetActive(bool AValue);
    QString DisplayName() const;
    void SetDisplayName(const QString& AValue);
    QString GUID() const { return LayerBasic()->GUID(); }
    bool ObjectsSelectable() const { return LayerBasic()->ObjectsSelectable(); }
    quint8 Transparency() const { return LayerBasic()->Transparency(); }
    qint64 MillisecondsBuildTime() const { return FBuildStart.msecsTo(FBuildEnd); }

    std::function<void(TQ_Quarvo* Sender)> OnLayerLoaded;
    TOnRequestCacheLayer OnRequestCacheLayer;
    int CurrentHotlinkMethodID = -1;
    int CurrentHotlinkCursorID = -1;

protected:
    // Creates the kernel layer; ends, at once or later, with LayerLoaded.
    virtual void DoBuildLayer(TVYRA_LoadMode ALoadMode) = 0;
    // The kernel layer of a build: into the map's viewer when there is one, else owned here. The previous one is
    // freed.
    TGIS_Layer* SetTatukLayer(std::unique_ptr<TGIS_Layer> ALayer);
    // Records a failed build: 4876 with the display name, then the error's lines.
    void AddLoadError(const std::exception& AError);
    void ClearLoadErrors() { FErrorStack.clear(); }
    // One more line of the error list.
    void AddLoadErrorLine(const QString& ALine) { FErrorStack << ALine; }

    QString FObjIDFieldName;
    int FObjIDFieldIndex = -1;

private:
    TGIS_Layer* FTatukLayer = nullptr;
    std::unique_ptr<TGIS_Layer> FOwnedLayer;
    IGIS_Viewer* FLayerViewer = nullptr; // the viewer that holds FTatukLayer
    QStringList FErrorStack;
    QDateTime FBuildStart;
    QDateTime FBuildEnd;
    bool FLoadedFromStream = false;
};

class TQClass_VYRA_LayerElementarVector : public TQClass_VYRA_LayerElementar {
    QUARVO_CLASS(TQClass_VYRA_LayerElementarVector, TQClass_VYRA_LayerElementar)
public:
    static constexpr quint16 ClassNumber = 1210;
    ~TQClass_VYRA_LayerElementarVector() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // The quick-search settings.
    void TreeViewUI_CreateChildNodes() override;

    virtual void ShapeSelectionChanged(TGIS_Shape* AShape) {}
    virtual QString GetObjIDFieldname() const { return {}; }
    // Writes the layer as JSON to the file; the kinds that the web map shows implement it.
    virtual void WEBMAP_LayerToJSON(const QString& ATempFileName) {}
    // WEBMAP_LayerToJSON, then the file's text (empty when none was written).
    QString WEBMAP_ExportToJSON(const QString& ATempFileName);

    TGIS_LayerVector* TatukVectorLayer() const { return AsVectorLayer(); }
    QString ObjIDFldName() const { return FObjIDFieldName; }

    // ---- fields ----
    void GetFieldNames(TStringList& AList, TConnectedObject AConnected) const;
    void GetNumericFieldNames(TStringList& AList, TConnectedObject AConnected) const;
    // Plain names, filled on first use.
    const TStringList& FieldNames() const;
    // The field's information (case ignored); false when the layer has no such field.
    bool GetFieldInfo(const QString& AName, TGIS_FieldInfo& AInfo) const;
    bool HasField(const QString& AName) const;

    // ---- values ----
    // The field's texts of the shapes that match the condition (all for empty), in id order; empty texts left out,
    // repetitions too with ANoDuplicates; at most AMaximum entries (-1: no limit). With AWithObjects each line
    // carries its shape (TVYRAListedShape), and the list owns them.
    void GetFieldValues(const QString& AFieldName, const QString& ACondition, TStringList& AList, bool ANoDuplicates,
                        int AMaximum, bool AWithObjects = false) const;
    void GetFieldValues(const QString& AFieldName, TStringList& AList) const {
        GetFieldValues(AFieldName, {}, AList, false, -1);
    }
    // The value at the map point within 5 screen pixels; empty without a map, the field or a shape there.
    QString GetFieldValuesAtPoint(const QPointF& APoint, const QString& AFieldName) const;
    // The values of this layer's shapes that are not disjoint from the given shape, joined by ";".
    QString GetFieldValuesByMatchingShape(const TGIS_Shape& AShape, const QString& AFieldName) const;

    // ---- selection ----
    const TStringList& SelectedObjectIDs() const { return *FSelectedObjectIDs; }
    void DeselectAll();
    void DeselectIfNessesary();
    void InvertSelection();
    void OnDoSelect();
    void OnDoSelectRect();
    void SelectShape(TGIS_Shape& AShape, bool AFlag);
    void SelectShapeByID(qint64 AShapeID, bool AFlag);
    QString SelectCondition() const { return FSelectCondition; }
    void SetSelectCondition(const QString& ACondition);
    void ZoomToShape(qint64 AShapeID);
    // A polygon of the extent's four corners in that layer; none when the layer refused it.
    static std::unique_ptr<TGIS_Shape> CreateShapeFromExtent(const TGIS_Extent& AExtent, TGIS_LayerVector& AParent);

    QString ScopeCondition() const;
    void SetScopeCondition(const QString& AValue);
    bool HasScopeCondition() const { return !ScopeCondition().isEmpty(); }
    bool HasPoints() const;
    bool HasLines() const;
    bool HasPolygons() const;
    QString StyleLayerConfigString() const;

    bool UseForSearch = true;
    TStringList* ExternalQueryParams = nullptr;

protected:
    TStringList& SelectedObjectIDsList() { return *FSelectedObjectIDs; }

private:
    void ClearFieldInfos() const;
    std::unique_ptr<TStringList> FSelectedObjectIDs;
    mutable std::unique_ptr<TStringList> FFieldNames;
    mutable std::unique_ptr<TStringList> FFieldInfos; // owns the field records that lists of lo_TatukField show
    QString FSelectCondition;
};

// The kernel's field record as the object of a name list (lo_TatukField).
class TVYRA_FieldInfoObject : public TObject {
public:
    explicit TVYRA_FieldInfoObject(const TGIS_FieldInfo& AInfo) : FInfo(AInfo) {}
    const TGIS_FieldInfo& Info() const { return FInfo; }

private:
    TGIS_FieldInfo FInfo;
};

} // namespace quarvo
