// The interfaces through which the elements of a graphic document, their groups, their object frames and the
// document itself talk to each other. An element finds each of them by asking its parent chain (ParentSupports)
// every time it needs one and keeps no pointer to it past the asking operation: the objects behind the interfaces
// belong to the persisted-object tree.
//
// The operations of each interface stand in their slot order.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "platform/ClassInfo.h"
#include "platform/Types.h"

#include <QString>
#include <functional>

class QIODevice;

namespace quarvo {

class TQ_Quarvo;
class TStringList;
class TLTO_CalculatedLocTypeVars;
class TQClass_QuarvoTree;
class TQClass_QuarvoObject;
class TQClass_LoadedQuarvoObject;
class TQClass_Database;
class TQClass_Table;
class TQClass_DocumentsOfObjects;
class TQClass_QuarvoObjectGraphics;
class TQClass_GraphicElementar;
class TQClass_GraphicObjects;
class TQClass_GraphicPage;
class TQClass_GraphicAttributes;
class TQClass_SignOutLine;
class TQClass_Line;
class TQClass_Font;
class TQClass_GraphicSymbol;
class TQClass_DrawText;
class TQClass_Section;
class TQClass_SitePlan;
class TQClass_SectionScene;
class TQClass_ScaleParams;
// The page ranges of an object frame (TQ_LayoutRuntimeObjects.h).
class TFlexPages;
using TQClass_FlexPages = TFlexPages;
class TQClass_QQFrameQuery;
class TQClass_QQResult;
class TQClass_IDList;
class TQClass_MesdataInvidList;
class TQClass_Picture;
class TQClass_LegendItems;
class TQClass_LayoutList;

// The graphic document: a layout or a stand-alone graphic (class 135).
class IQuarvoGraphic {
public:
    QUARVO_INTERFACE(IQuarvoGraphic, "{F9BFB64D-0DA3-4F19-AEC7-F7C05DD170F4}")
    virtual bool GetIsLayout() = 0;
    virtual bool GetPortalEnabled() = 0;
    // The first calculation after loading runs.
    virtual bool InFirstCalculation() = 0;
    // Marks the document changed.
    virtual void SetGraphBad() = 0;
    // Asks the document's window to redraw it.
    virtual void PostGraphicRefresh() = 0;
    virtual void AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) = 0;
    virtual QString GetUnitSystemName() = 0;
    // Appends message lines to the document's exception list.
    virtual void AddExceptionLines(const TStringList& Lines) = 0;
    // The layout list whose pictures the document shows; none without one.
    virtual TQ_Quarvo* GetPictureLayoutList() = 0;
    virtual bool InBackStepStore() = 0;
    virtual TQClass_QuarvoObject* GetFirstFrameQuarvoObject() = 0;
    virtual void DATA_ClearObjects() = 0;
    virtual QString LAYER_GetName(int LayerNumber) = 0;
    // -1 when no layer has that name.
    virtual int LAYER_GetNumber(const QString& AName) = 0;
    virtual quint8 LAYER_ActLayer() = 0;
    virtual bool LAYER_IsVisible(int LayerNumber) = 0;
    virtual bool LAYER_IsSectionObjectLayer(int LayerNumber) = 0;
    virtual bool LAYER_IsSitePlanLayer(int LayerNumber) = 0;
    virtual bool LAYER_IsEmbeddedLayoutLayer(int LayerNumber) = 0;
    // None of the three kinds above.
    virtual bool LAYER_IsEditable(int LayerNumber) = 0;
    virtual bool LAYER_IsWorkLayer(int LayerNumber) = 0;
    virtual bool LAYER_AllEnabled() = 0;
    virtual void LAYER_Delete(int LayerNumber) = 0;
    // Names the layer, or adds one when the number is 0 or not found; its number.
    virtual int LAYER_SetName(int LayerNumber, const QString& Name, int Value) = 0;
    virtual TQClass_GraphicPage* GetGraphicPage() = 0;
    // Page size in page units (tenths of a millimetre).
    virtual int GetPageSizeX() = 0;
    virtual int GetPageSizeY() = 0;
    virtual bool LAYER_IsOutput(int LayerNumber, TQL_DestType OutDest) = 0;
    virtual void GetSectionSceneName(int Layer, int SceneID, QString& Name) = 0;
    // The areas to repaint after and from before a change.
    virtual void ClearRectUpdNew() = 0;
    virtual void AddRectToUpdNew(const TRect& ARect) = 0;
    virtual void AddRectToUpdOld(const TRect& ARect) = 0;
    virtual TQClass_GraphicObjects* GetGraphicObjects() = 0;
    virtual void SetSortIDsByOrder() = 0;
    virtual void OBJECTS_DeleteByLayer(int ALayerNumber) = 0;
    virtual bool OBJECTS_ArangeElementsForward(int ALayerNumber) = 0;
    virtual TQClass_GraphicElementar* OBJECTS_AddRectangle(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                           int AXWide, int AYWide, int ALayer,
                                                           const TQClass_SignOutLine* ASignOutLine) = 0;
    virtual TQClass_GraphicElementar* OBJECTS_AddLine(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                      int AXWide, int AYWide, int ALayer, const TQClass_Line* ALine) = 0;
    virtual TQClass_DrawText* OBJECTS_AddText(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int ALayer,
                                              const QString& AText, quint16 AAlign, const TQClass_Font* AFont) = 0;
    virtual TQClass_DrawText* OBJECTS_AddTextClipped(TQClass_GraphicObjects* ElementList, quint8 ALayer,
                                                     const QString& AText, const TQClass_Font* AFont, int AX, int AY,
                                                     int AWidth) = 0;
    virtual TQClass_GraphicElementar* OBJECTS_AddSymbol(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                        int AXWide, int AYWide, int ALayer,
                                                        const TQClass_GraphicSymbol* AGraphicSymbol) = 0;
    virtual TQClass_GraphicElementar* OBJECTS_AddImage(TQClass_GraphicObjects* ElementList, quint8 ALayer, int AXPos,
                                                       int AYPos, int AXWidth, int AYHeight, QIODevice& AStream) = 0;
    virtual void OBJECTS_LoadUngenerateLin(TQClass_GraphicObjects* ElementList, const QString& FName, int PolyLayer,
                                           TQL_ELM_UngResult& UngResult) = 0;
    virtual void CALC_SpecialGeothermic() = 0;
    virtual QString GetAreaClassification(TQ_Quarvo* Record) = 0;
    virtual void CALC_Initialization() = 0;
    virtual bool SECTION_FitPageSize() = 0;
    virtual bool SECTION_HasObjects() = 0;
    virtual TQClass_Section* SECTION_ByLayer(int LayerID) = 0;
    virtual bool SITEPLAN_FitPageSize() = 0;
    virtual bool SITEPLAN_HasObjects() = 0;
    virtual void SITEPLAN_AddNames(TStringList& List) = 0;
    virtual TQClass_SitePlan* SITEPLAN_ByName(const QString& Name) = 0;
    virtual void SITEPLAN_ScaleChanged(TQClass_SitePlan* SitePlan) = 0;
    // The section whose objects own the layer (the master section first) and the site plan of that name (any case,
    // the master plan first), as the objects a linked legend takes its entries from; none otherwise.
    virtual TQ_Quarvo* SECTION_LinkTargetByLayer(int LayerID) { return nullptr; }
    virtual TQ_Quarvo* SITEPLAN_LinkTargetByName(const QString& Name) { return nullptr; }
    virtual void LAYOUTSNIPPETS_RemoveLayout(TQ_Quarvo* Layout) = 0;
    virtual void LAYOUTSNIPPETS_RemoveLayouts() = 0;
    virtual TQClass_DocumentsOfObjects* DOCUMENTS_GetADCObjectsCache() = 0;
    // The first graphic legend linked to the name.
    virtual TQClass_GraphicElementar* FIND_LegendLinkedTo(const QString& Name) = 0;
    virtual TQClass_GraphicAttributes* GetGraphicAttributes() = 0;
    virtual TQ_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) = 0;
    // The text with its quick-view selectors replaced; HasSelectorContent tells whether it held any.
    virtual QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                           bool& HasSelectorContent) = 0;
    virtual TQ_Quarvo* QView_GetQVClassHandler(TQ_Quarvo* Config) = 0;
    virtual void PORTAL_AddLayoutQueryNames(TQ_Quarvo* DestinationLayout, TQClass_QuarvoTree* Tree) = 0;
    virtual void PORTAL_AddLayoutQVCNames(TQ_Quarvo* DestinationLayout, TStringList& List) = 0;
    virtual void LoadFromFileExt(const QString& AFileName) = 0;

protected:
    ~IQuarvoGraphic() = default;
};

// Every element offers this to the objects below it (its position object, its settings).
class IQuarvoGraphicElementar {
public:
    QUARVO_INTERFACE(IQuarvoGraphicElementar, "{D947EFC1-6E1A-4EC0-9BE2-C8A64FFB7002}")
    // The display name of a graphic parameter: from the frame's measurement description, else "[" + name + "]";
    // empty for an empty name.
    virtual QString GetUIGraphicParamName(const QString& AGraphicParam) = 0;
    // The marker class that chooses the position page.
    virtual TQ_QuarvoClass GetPositionFrameClass() const = 0;
    // The group's, then the document's calculated variables.
    virtual void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) = 0;
    // Clears the list; then the fields of the measurement program of the data type, or without a program name the
    // field names of the data type in the frame's measurement description, filtered by the flag.
    virtual void GetDataTypeFieldNames(TQ_Quarvo* ADataTypeDescriptor, const QString& AProgramName,
                                       TStringList& AList, bool AFlag) = 0;
    virtual TQClass_Picture* GetLayoutListPictureByName(const QString& PictureName) = 0;
    // Copies the page information of the page; false without a page.
    virtual bool PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) = 0;

protected:
    ~IQuarvoGraphicElementar() = default;
};

// An element group, and so every object frame.
class IQuarvoGraphicGroup {
public:
    QUARVO_INTERFACE(IQuarvoGraphicGroup, "{E5B9B8AF-AD46-4A4B-85E6-5C5DC7E4C93D}")
    virtual TQClass_GraphicObjects* GetGroupObjects() = 0;
    virtual TRect GetGroupExtRectangle() = 0;
    virtual void AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) = 0;
    virtual TQClass_ScaleParams* INFO_GetScaleParams() = 0;
    virtual bool INFO_NeedLegendReCalc() = 0;
    // The first element of the kind, optionally in the named layer.
    virtual TQClass_GraphicElementar* FIND_ElementByIdent(TQL_OType AIdent, const QString& ALayerName) = 0;
    // A child reports a change.
    virtual void FrameCALC_ChildUpdated(TQClass_GraphicElementar* AChild, TQL_PUType AUpdateType) = 0;
    virtual TQClass_GraphicElementar* CALC_GetFrameMaster() = 0;
    virtual TQClass_GraphicElementar* CALC_SetFrameMaster() = 0;
    virtual int CALC_GetFrameMaxYBaseOffset() = 0;
    virtual TQClass_FlexPages* CALC_GetFlexPages() = 0;
    virtual TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() = 0;
    virtual void CALC_CheckScaleField() = 0;
    virtual void CALC_CreateAllPictures() = 0;
    // Writes nothing without scale parameters.
    virtual void CALC_GetDepthRange(int APage, double& MinDepth, double& MaxDepth, int& YOffset) = 0;
    // Grows the frame around its children (never shrinks it); true when it changed.
    virtual bool EDIT_FrameExplose(int AValue) = 0;

protected:
    ~IQuarvoGraphicGroup() = default;
};

// An object frame: each operation is the frame's own answer to the element operation of the same name.
class IQuarvoObjectFrame {
public:
    QUARVO_INTERFACE(IQuarvoObjectFrame, "{3AD3F733-F37E-426A-83DA-DD15D3A88BE2}")
    virtual TQClass_Database* GetDATA_Database() = 0;
    virtual TQClass_QQFrameQuery* GetDATA_QueryHelper() = 0;
    virtual QString GetDATA_ProjectID() = 0;
    virtual QString GetDATA_FirstObjectINVID() = 0;
    virtual void DATA_GetObjectIDList(TStringList& List) = 0;
    virtual QString GetDATA_SelectedObjectINVID() = 0;
    virtual int GetDATA_ObjectCount() = 0;
    virtual void DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID,
                                      QString& MesPointID) = 0;
    virtual QString DATA_GetObjectName(int ObjectIndex) = 0;
    virtual QString DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex) = 0;
    virtual TQClass_LoadedQuarvoObject* GetDATA_FirstObject() = 0;
    virtual TQClass_MesdataInvidList* GetDATA_MesData() = 0;
    virtual TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) = 0;
    virtual TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) = 0;
    virtual TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() = 0;
    virtual void DATA_AddQueryDataSources(TStringList& List) = 0;
    virtual TQ_Quarvo* DATA_GetSourceQuery(const QString& SourceName) = 0;
    // False, or true with the common elevation of the frame's objects.
    virtual bool DATA_FrameUseElevation(double& AMaxElevation) = 0;

protected:
    ~IQuarvoObjectFrame() = default;
};

// Everything that produces legend entries: elements, sections and site plans.
class IQuarvoLegendItemProducer {
public:
    QUARVO_INTERFACE(IQuarvoLegendItemProducer, "{F1E36F67-2B05-4BED-A7C8-6194BE50769A}")
    // Not owned by the caller; none when there are none.
    virtual TQClass_LegendItems* LEGEND_GetItems() = 0;

protected:
    ~IQuarvoLegendItemProducer() = default;
};

// What changed in a section, given with every change notification (stored nowhere).
enum class TSectionObjectsChangeFlag : quint8 {
    socfl_SectionStart,
    socfl_RecalcAllObjects,
    socfl_NewObject,
    socfl_DeleteObject,
    socfl_ScenesChanged,
    socfl_ScenesLoaded,
    socfl_SceneObjectsChanged,
    socfl_DimensionChanged,
    socfl_BreakOff,
    socfl_RefreshObjectData
};

// What changed in a site plan (stored nowhere).
enum class TSitePlanChangeFlag : quint8 {
    sitecfl_SitePlanStart,
    sitecfl_ScaleChanged,
    sitecfl_DeleteObjects,
    sitecfl_AddObjects,
    sitecfl_CoordFrame,
    sitecfl_ChangeHemisphere,
    sitecfl_ChangeMeridian,
    sitecfl_OffsetFrame,
    sitecfl_OffsetObjects,
    sitecfl_SceneVisibleFlag,
    sitecfl_SceneAddDelete,
    sitecfl_SceneProperties,
    sitecfl_CalculationOptions
};

// A cross-section definition of a document (class 223: the document's own, child 8, and the items of its
// further sections): what the section collection needs to delete one.
class IQuarvoSection {
public:
    QUARVO_INTERFACE(IQuarvoSection, "{5C0E2B7A-93D4-4B61-8E0F-2A7D6C41B9E3}")
    // The number of section objects on the section line.
    virtual int SchnittBrgC() = 0;
    // Before the section is freed: clears its section line and updates its section objects.
    virtual void BeforeDelete() = 0;
    // What the document asks of a section for its construction; a section that does not answer one of them says
    // neutrally no.
    // A construction of the section runs (WorkStarted).
    virtual bool SECTION_WorkStarted() { return false; }
    // The section needs its finish dialog before the construction can end.
    virtual bool MustShowFinishSectionDialog() { return false; }
    // Ends the construction with the dialog; false when the dialog refused.
    virtual bool FinishSection(const std::function<bool(TQ_Quarvo* Sender, bool AllowEmbedd, bool& LinkToObjects)>&
                                   ASectionFinishDialog) {
        return false;
    }
    // The section line has points.
    virtual bool HasSectionPoints() { return false; }
    // The polyline's page points from the 3-D world points (the point lines of a layer boundary) and the page's
    // projection; false when they cannot be projected.
    virtual bool LoadTin(const TStringList& APoints3D, TQClass_GraphicElementar& APolyline) { return false; }
    // The page X of the world point on the section line; false when it cannot be computed.
    virtual bool CalculatePaperX(double AX, double AY, int& APaperX) { return false; }
    // The page size the section needs when it configures the page (KonfigurePage); false when it does not.
    virtual bool SECTION_GetPageSizeNeeded(int& AWidth, int& AHeight) { return false; }
    // When the section configures the projection (KonfigureProjection): the page's projection parameters from the
    // section parameters and its highest elevation.
    virtual void SECTION_PreparePageProjection(TQ_Quarvo& AProjectionParams) {}
    // The horizontal scale number and the depth (vertical) scale number of the section.
    virtual bool SECTION_GetScales(double& AHorizontal, quint32& AVertical) { return false; }
    // The name of the scene SectionSceneID when an object on the section line owns the layer; false with an empty
    // name otherwise.
    virtual bool FindSectionSceneName(int ElementLayer, int SectionSceneID, QString& SceneName) const {
        SceneName.clear();
        return false;
    }
    // Whether an object on the section line owns the layer.
    virtual bool IsLayerOfSection(int ALayer) const { return false; }
    // The section's layer numbers in its own order; none in the base.
    virtual void GetLayerNumbers(TQClass_IDList& ALayerNumbers) const {}
    // The section itself.
    virtual TQClass_Section* AsSection() { return nullptr; }
    // The change notifications the graphics window passes on from the section's pages and tools.
    virtual void SectionObjectsChanged(TSectionObjectsChangeFlag ChangeFlag) {}
    virtual void SectionDimensionChanged(TSectionObjectsChangeFlag ChangeFlag) {}
    virtual void SectionPropChange(TQ_Quarvo* Sender, int TheAction) {}
    virtual void RefreshSectionObjects() {}
    // The section's node shown for the window's request: 1 its objects, 2 its line points, 3 its parameters, 4 its
    // scenes; none for any other number.
    virtual TQ_Quarvo* SectionTreeNode(int ANode) { return nullptr; }
    // The section is broken off: its frames and scene elements stay as ordinary elements of the document, its
    // objects, projects and line points go and the construction ends. The layer numbers its objects had.
    virtual void BreakOffSection(TQClass_IDList& ALayerNumbers) {}
    // A legend scene of the section (a scene of class 221) is broken off: its legends become plain elements of the
    // document and the scene goes. Nothing for any other object.
    virtual void SECTION_BreakOffLegendScene(TQ_Quarvo& AScene) {}

protected:
    ~IQuarvoSection() = default;
};

// A site-plan definition of a document (class 299: the document's own, child 9, and the items of its further
// site plans): what the site-plan collection and the quick-view configuration need of it.
class IQuarvoSitePlan {
public:
    QUARVO_INTERFACE(IQuarvoSitePlan, "{A84F1D36-0B7C-4E25-9D5A-6F3E82C07B14}")
    // The number of site-plan objects.
    virtual int SitePlanObjectCount() = 0;
    // The plan's name; empty when it has none.
    virtual QString SitePlanName() const = 0;
    // The plan itself.
    virtual TQClass_SitePlan* AsSitePlan() = 0;
    // The scale number of the plan (its MapScale).
    virtual double SitePlanMapScale() const = 0;
    // The plan's layer numbers in its own order; none in the base.
    virtual void GetLayerNumbers(TQClass_IDList& ALayerNumbers) const {}
    // The change notifications the graphics window passes on from the plan's pages and tools.
    virtual void CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag) {}
    virtual void CheckSitePlanObjectsProperties() {}
    virtual void CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag) {}
    // The plan's node shown for the window's request: 1 its parameters, 2 its scenes; none for any other number.
    virtual TQ_Quarvo* SitePlanTreeNode(int ANode) { return nullptr; }
    // The plan is broken off: its elements stay as ordinary elements of the document, its objects and projects go
    // and the work ends. The layer numbers of its scenes.
    virtual void BreakOffSitePlan(TQClass_IDList& ALayerNumbers) {}
    // The page size the plan needs when it configures the page (KonfigurePage); false when it does not.
    virtual bool SITEPLAN_GetPageSizeNeeded(int& AWidth, int& AHeight) { return false; }
    // When the plan configures the projection (KonfigureProjection): the page's projection parameters from the
    // plan's position, extent and scale.
    virtual void SITEPLAN_PreparePageProjection(TQ_Quarvo& AProjectionParams) {}
    // A plan that takes its objects from the layout replaces them by the result's objects (none: by none).
    virtual void ObjectsFromLayoutOverview(TQClass_QQResult* AResult) = 0;
    // The plan shows the objects of a result table (its PRJ_ID and LOCID), their coordinates read from the two
    // fields, over the extent MinR .. MaxR, MinH .. MaxH; the frame follows and the objects' elements are added.
    virtual void SitePlanFromTable(TQClass_Database& ADatabase, TQClass_Table& ATable, const QString& AXField,
                                   const QString& AYField, double AMinR, double AMaxR, double AMinH, double AMaxH) {}
    // Before the site plan is freed: frees its scenes.
    virtual void BeforeDelete() = 0;
    // The object that handles the quick-view configuration, or none.
    virtual TQ_Quarvo* QView_IAmQVClassHandler(TQ_Quarvo* Config) = 0;
    // Fills a configuration it handles (false otherwise), and takes a change of one.
    virtual bool QView_PrepareConfigClass(TQ_Quarvo* Config) { return false; }
    virtual void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {}

protected:
    ~IQuarvoSitePlan() = default;
};

// Sections and site plans: a scene that was added hands itself over.
class IQuarvoSceneProducer {
public:
    QUARVO_INTERFACE(IQuarvoSceneProducer, "{1E49E14C-A3F9-4F18-A802-F226BF51BEFD}")
    virtual void SceneAdded(TQClass_SectionScene* AScene) = 0;

protected:
    ~IQuarvoSceneProducer() = default;
};

// The layout reference list: a free number for a new reference.
class IQuarvoLayoutReferences {
public:
    QUARVO_INTERFACE(IQuarvoLayoutReferences, "{7A5492A9-A4BD-4923-A16A-BF078BB144D7}")
    virtual int GetFreeID() = 0;

protected:
    ~IQuarvoLayoutReferences() = default;
};

// A map's overlay manager: a picture element that is deleted tells it to drop its overlay.
class IQuarvoVYRAOverlayManager {
public:
    QUARVO_INTERFACE(IQuarvoVYRAOverlayManager, "{C5291E1E-8EC0-456C-A26F-DD740B869A9D}")
    virtual void OVLManager_DeleteDrawPicture(TQClass_GraphicElementar* Element) = 0;

protected:
    ~IQuarvoVYRAOverlayManager() = default;
};

} // namespace quarvo
