// The element group (class 117, kind QLOT_GraphicGroup): an element that holds an element list of its own and acts
// for it as one element. It moves, resizes, selects, re-layers and draws its children, collects their legends and
// page counts and answers IQuarvoGraphicGroup to the children that ask their parent chain for it.
//
// It is also the base of the object frames. For them it carries the frame machinery of depth-related columns: the
// master element that decides the depth range, the alignment of the columns on a common base point, the stretching
// of depth scales to the frame height and the growth of the frame around its children. The data connection of a
// frame (the DATA_ operations) is the frames' own; a plain group answers them with empty defaults.
//
// Failure behaviour: nothing raises for a missing document, page, render canvas or scale parameters; the
// operations answer none, 0 or false. A child's calculation failure during the document's first calculation
// becomes a problem of the graphic and the other children go on; outside it the failure propagates. MoveBy and
// ParentUpdate clear their re-entrance flag also when a child raises.
#pragma once

#include "document/IQuarvoMesDataLoader.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_QQSingleQueries;
class TQOM_Elementar;
class TQClass_QQSingleQuery;

class TQClass_GraphicGroup : public TQClass_GraphicElementar, public IQuarvoGraphicGroup {
    QUARVO_CLASS(TQClass_GraphicGroup, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 117;
    ~TQClass_GraphicGroup() override;

    // ---- the kind sets of the frame machinery ----
    // Depth scales, groundwater columns and symbol logs: they take the frame's Y position and height.
    static TQL_OTypes StretchedKinds();
    // The kinds recalculated after the master: logs to variable texts (14 to 19), data sequences, symbol logs,
    // variable pictures and reports.
    static TQL_OTypes MasterFollowingKinds();
    // Logs and wells: their base offsets make the frame's largest base offset.
    static TQL_OTypes BaseOffsetKinds();
    // The depth-related kinds and groundwater columns, symbol logs and reports: they build pictures.
    static TQL_OTypes PictureKinds();
    // Single- and multi-object frames.
    static TQL_OTypes FrameKinds();

    // ---- declaration ----
    // 1 the position object (sort 1), 2 GroupObjects (sort 2).
    void InitProperties() override;
    void InitRuntime() override;
    // The kind QLOT_GraphicGroup, after the base's step.
    void AfterInitProperties() override;
    // The element name, else "Group" (text 1063).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 62; }
    // The group class for the group itself; the double-click hint for any other reference.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_QuarvoClass GetPositionFrameClass() const override;
    QString GetObjName() const override;

    TQClass_GraphicObjects* GroupObjects() const;
    // The child elements in list order (items that are no element are left out).
    std::vector<TQClass_GraphicElementar*> Children() const;
    // The element is a single- or multi-object frame.
    bool IsObjectFrame() const;

    // Set while the group rearranges its children; notices of children are ignored meanwhile.
    bool InParentUpdate() const { return FInParentUpdate; }
    int MaxYBaseOffset() const { return FMaxYBaseOffset; }
    // The children in the order SetGroupElementParams prepares them; not owning.
    std::vector<TQClass_GraphicElementar*> LinkSorter;

    // ---- IQuarvoGraphicGroup ----
    TQClass_GraphicObjects* GetGroupObjects() override { return GroupObjects(); }
    TRect GetGroupExtRectangle() override { return ExtR; }
    // Variable 69 (the object count); with scale parameters 3, 9 and 10; then each child's own.
    void AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;
    // A plain group has none of its own: those of the enclosing group or frame.
    TQClass_ScaleParams* INFO_GetScaleParams() override;
    bool INFO_NeedLegendReCalc() override;
    // The first child of the kind; with a layer name only one on the layer of that name.
    TQClass_GraphicElementar* FIND_ElementByIdent(TQL_OType AIdent, const QString& ALayerName) override;
    void FrameCALC_ChildUpdated(TQClass_GraphicElementar* AChild, TQL_PUType AUpdateType) override;
    // The first depth-related child marked as master; none.
    TQClass_GraphicElementar* CALC_GetFrameMaster() override;
    // The first depth-related child with the greatest depth above 0 becomes the master (none without scale
    // parameters); a change of master clears CalcOK of the depth-related children.
    TQClass_GraphicElementar* CALC_SetFrameMaster() override;
    int CALC_GetFrameMaxYBaseOffset() override { return FMaxYBaseOffset; }
    TQClass_FlexPages* CALC_GetFlexPages() override;
    TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() override;
    void CALC_CheckScaleField() override;
    // Every child of a picture kind builds its pictures anew.
    void CALC_CreateAllPictures() override;
    // Without scale parameters nothing is written; else the range over the calculated depth-related children that
    // have the page (start values 1e10, -1e10 and 2147483647 when none has).
    void CALC_GetDepthRange(int APage, double& MinDepth, double& MaxDepth, int& YOffset) override;
    // Grows the group around its children (AValue page units beyond their right and bottom); it never shrinks.
    // Stretched children do not make it higher. True when it changed.
    bool EDIT_FrameExplose(int AValue) override;

    // ---- element operations passed on to the children ----
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    void DrawSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer) override;
    void SetSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer, bool SetIt) override;
    void SetSelectionFlag(bool SetIt) override;
    // The group itself when it is selected (1); else each selected child.
    int CountSelected(int ActLayer, bool UseAllLayer, TQ_Quarvo* AHolder) override;
    // The children only; the group's own name is not compared.
    void FindElementsByName(const QString& AName, TQ_Quarvo* Collection) override;
    void CreateOutPutCollection(const TQL_DrawOptions& DrawOpt, TQ_Quarvo* OutPutCollection) override;
    void CalcWorldCoord() override;
    void ResetMoveStatus() override;
    void MoveBy(int ByX, int ByY) override;
    void PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY) override;
    bool PageSizeCanChange(int OldPageX, int OldPageY, int NewPageX, int NewPageY) override;
    void ChangeLayer(quint8 NewLayer, bool OnlyIfSelected) override;
    void AddStyleIncludeChilds(quint16 AStyle) override;
    void RemoveStyleIncludeChilds(quint16 AStyle) override;
    bool DisableMFrameObjektListWork() const override;
    double GetMaxTiefeParams() const override;
    // The largest page count of the children, at least 1.
    int CALC_GetPageCount() override;
    bool INFO_NeedPrintReCalc() const override;
    void ATTRIBUTES_Clear() override;
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    QString PORTAL_RenderDiv(TWO_System* World) override;
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) override;
    TQClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    // The legend items of the children, per item type collected in list order and compacted.
    void LEGEND_FinalCalculation() override;

    // ---- calculation, resizing and drawing ----
    // The base step; a plain group then calculates its children, an object frame through its master; last
    // CalcWorldCoord.
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    // The group's corner marks (when DrawGroup is set and the group is visible and in the clip rectangle); then the
    // children into the group's export block, unless DrawEmptyFrames is off and the group has no data.
    bool CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // Only the corner marks: at each corner of ExtR two lines 5 device pixels long in 0x00C0C0C0, pointing inward.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The base handles, the edges stopping 10 pixels short of each corner, and the handles of the selectable
    // children (half-size 2).
    void SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide, const TPoint& PositionPoint,
                          const TPoint (&AnchorPoints)[4]) override;
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX,
                  int ByY) override;
    // Nothing in a section-object or site-plan layer, or with icon index -1.
    void DrawIcon(TQuarvoDC* DrawDC, TWO_System* World, double IconPosWX, double IconPosWY,
                  QPainter::CompositionMode Rop);

    // ---- own operations ----
    TQClass_GraphicElementar* GetFirstUnSelected(int ActLayer, bool UseAllLayer) const;
    TQClass_GraphicElementar* GetLastUnSelected(int ActLayer, bool UseAllLayer) const;
    int CountElementsByType(TQL_OType WhatType) const;
    // Frees every child of a kind in the set, then numbers the sort ids in list order.
    void RemoveElementsByType(const TQL_OTypes& WhatTypes);
    // The group holds a log, a well, a sample column or a data sequence.
    bool HasVerticalScaleElements() const;

    // ---- the quick view's vertical scale (configuration class 447, 1 Scale) ----
    static constexpr quint16 QVCVerScaleClassNumber = 447;
    // An object frame that holds a log, a well, a sample column or a data sequence serves a vertical scale.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    // The frame's scale into the configuration's Scale.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    // The frame takes the configuration's scale and recalculates; a page break at a user-given depth is scaled by
    // new / old scale (kept only when the result is above 0). A scale of 0 is never taken.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    void SetScale(quint32 NewScale);
    void ResetStartOnDataSequence();
    bool ADCDataChanged(TQClass_Database* DataBase);
    bool RedrawAllMFrameDataSequences();
    void LEGEND_CalcAfterElementDelete();
    // PrepareLinkSorter, SetParams of each child in that order, then LEGEND_FinalCalculation.
    void SetGroupElementParams();
    // The level-0 children at the front in reverse list order, then the others in list order.
    void PrepareLinkSorter();
    void ParentUpdate(TQClass_GraphicElementar* AChild, TQL_PUType AUpdateType);
    // Every master-following child other than MasterEl recalculates, in list order.
    void UpdateChildsByMaster(TQuarvoDC* ACalcDC, TQClass_GraphicElementar* MasterEl);
    // Every stretched child takes the group's Y position and height.
    void StretchElements();
    // The minimum size (at least 100 by 100) and the growth to the children's minimum sizes; true when changed.
    bool CalcMinLimits();
    void CALC_MaxYBaseOffset();
    // "- " + text 1567 for an unused frame query after the first, "- " + text 1575 for a data source that no
    // frame query offers; then the base's check and each child's.
    void PORTAL_CheckGraphic(TStringList& Protocol) override;
    // A new child: its parameters, and the master anew for a depth-related one.
    virtual void SetUpNewElementar(TQClass_GraphicElementar* NewElementar);

    // ---- the data connection: a plain group answers with the defaults ----
    virtual TQClass_QQSingleQueries* GetDATA_FrameQueries() { return nullptr; }
    virtual TQClass_QQFrameQuery* GetDATA_QueryHelper() { return nullptr; }
    virtual TQClass_ProjectParams* GetDATA_ProjectParams() { return nullptr; }
    virtual bool GetDATA_DatabaseConnected() { return false; }
    virtual void SetDATA_DatabaseConnected(bool) {}
    virtual bool GetDATA_ProjectConnected() { return false; }
    virtual void SetDATA_ProjectConnected(bool) {}
    virtual bool GetDATA_AllowDatabaseConnection() { return false; }
    virtual bool GetDATA_AllowProjectConnection() { return false; }
    virtual bool CheckFrameElevationChange() { return false; }
    virtual int GetIconImageIndex() { return -1; }
    virtual bool DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                                       quint8 AConnectOptions) {
        return false;
    }
    virtual void DATA_Clear(bool ClearFrameQueryParams) {}
    virtual void DATA_ConnectToDrawElements() {}
    virtual void DATA_AllowAllLinkTypes() {}
    virtual void DATA_ObjectsChanged() {}
    virtual void DATA_Refresh(bool ClearFrameQueryParams) {}
    virtual bool DATA_HasData() { return true; }

    // The wait cursor on (off again also on failure) around DATA_ConnectDataClass, then
    // DATA_ConnectAndCalcDrawElements.
    void DATA_ConnectDataClassCalc(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                                   quint8 AConnectOptions);
    // DATA_ConnectToDrawElements, then the calculation on the render context.
    void DATA_ConnectAndCalcDrawElements();
    // No child disables the object list of a multi-object frame.
    bool DATA_CanAppendData() const { return !DisableMFrameObjektListWork(); }
    // After a frame's DATA_Clear: no base offset, the start on data sequences reset, the children prepared anew.
    void DATA_ResetFrameElements();
    // A database node on a frame that allows database connections, or a project node on one that allows project
    // connections, clears the frame (with its parameter values) and connects it to the node's database or project;
    // true then, also when the node has no database. Any other node changes nothing and gives false.
    bool DATA_CheckConnectQOMDB(TQOM_Elementar* AQOMClass);
    // A database- or project-connected frame with frame queries and a database runs its master frame query.
    void DATA_CheckExecuteMasterFrameQuery();
    // The first frame query decides what a database- or project-connected frame shows: the request's object ids
    // (the first one only for a single-object frame), else the result of that query when its template defines
    // destination fields (both reconnections keep the parameter values, option 2), else the whole database.
    void DATA_ExecuteMasterFrameQuery(TQClass_Database& DataBase, const TQO_PortalData* PortalData);
    // With frame queries, a database and a query builder: the builder prepares the frame queries with the portal
    // queries of the request (each query's default parameter values without one).
    void DATA_PortalParamsToFrameQueries(const TQO_PortalData* PortalData);
    // One entry per frame query: "Object frame query" (text 5883) + " [-> " + its name + "]".
    void DATA_GetFrameQueryDataSources(TStringList& List);
    void DATA_AddQueryDataSources(TStringList& List) override { DATA_GetFrameQueryDataSources(List); }
    // A further location for the elements that show linked objects: the one in the object cache, else loaded into
    // the cache with the frame's database for the document's unit system; none without a database or for an object
    // number that is no number. A failed load becomes a problem of the graphic during the document's first
    // calculation (none) and is raised otherwise.
    TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override;
    // The group's object for translating system variables, made on first use and kept for the group's life; it is
    // no object of the cache.
    TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() override;
    TQClass_QuarvoObjectsCache* QuarvoObjectsCache() const { return FQuarvoObjectsCache.get(); }
    // The object-manager query that came with the connected object (a copy the frame owns until its next
    // DATA_Clear), or none.
    TQClass_QQSingleQuery* DATA_QOMQuery() const;

    // ---- embedded layouts while the document is written ----
    // Keeps aside (without freeing) every child on one of the embedded-layout layers and every frame query that
    // came from an embedded layout, noting where each stood; a buffer kept from before is put back first.
    void EMDLAYOUTS_SaveToBuffer(const std::vector<int>& AEmbeddedLayers);
    // Puts every child and frame query kept aside back where it stood and ends the buffer.
    void EMDLAYOUTS_RestoreFromBuffer();
    // A child is copied when it passes the clipboard test (a selected group: when it lies in a visible layer);
    // nothing is copied when neither a child nor the group passes.
    void DoCopyToClipBoard(bool CopyAll, TQ_Quarvo* GObjects) override;

    // The list's description becomes the measurement description of the frame's database, for the document's unit
    // system; nothing without list, database or description.
    void DATA_PrepareMesData();

protected:
    // Keeps a copy of the object-manager query that came with the connection; none for none.
    void KeepObjectManagerQuery(const TQClass_QQSingleQuery* AQuery);
    // A frame's data source: "->UTQREP" (any case) the object-manager query, else the frame query whose name
    // follows "-> " (any case); none without frame queries.
    TQ_Quarvo* DATA_FrameSourceQuery(const QString& SourceName);
    // The frame's measurement-data list, made once on first use; none while no subsystem makes lists.
    TQClass_MesdataInvidList* FrameMesData();
    // Frees what the list has loaded; the next drawing loads again.
    void DATA_UnloadMesData();
    // The children in list order, each with a copy of the options, with ParentClass as export parent.
    void DrawChildren(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, const TQL_DrawOptions& DrawOpt);
    // Each child's CalcDraw; during the document's first calculation a failure becomes a graphic problem.
    void CalcChild(TQClass_GraphicElementar* AChild, TQuarvoDC* CalcDC);

    bool FInParentUpdate = false;
    // in the group's own CalcDraw with a master: the master's notice leaves the followers to it
    bool FInOwnCalc = false;
    qint32 FMaxYBaseOffset = 0;
    std::unique_ptr<TQClass_LegendItems> FLegendItems;
    std::unique_ptr<TQClass_FlexPages> FFlexPages;
    std::unique_ptr<TQClass_QuarvoObjectsCache> FQuarvoObjectsCache;
    std::unique_ptr<TQClass_QuarvoObjectGraphics> FQuarvoObjectGraphics;
    std::unique_ptr<TQ_Quarvo> FQOMQuery;
    std::unique_ptr<TQClass_LoadedQuarvoObject> FTranslateQuarvoObject;
    TMesDataListOwner FMesData{nullptr, nullptr};
    // What EMDLAYOUTS_SaveToBuffer kept aside, each with its index in the full list, in descending order.
    using TBufferedItems = std::vector<std::pair<int, std::unique_ptr<TQ_Object>>>;
    TBufferedItems FObjectsBuffer;
    TBufferedItems FQueriesBuffer;
};

} // namespace quarvo
