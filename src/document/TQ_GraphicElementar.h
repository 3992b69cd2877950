// The base of every element of a graphic document: rectangles, texts, lines, pictures, legends, groups, object
// frames and the logs, charts and reports built on them. An element owns its position object as child 1 and its
// main properties object as child 2; each element class declares them in its InitProperties and writes its kind into
// the position object's Ident in its AfterInitProperties, after the base's.
//
// An element keeps no pointer to its document, group or object frame: every operation that needs one asks the parent
// chain for IQuarvoGraphic, IQuarvoGraphicGroup or IQuarvoObjectFrame, and answers neutrally (none, empty text, 0,
// false, -1, page 1, an A4 portrait page) when no parent offers it.
#pragma once

#include "base/Q3_TCGraphics.h"
#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"

#include <QPicture>
#include <memory>

namespace quarvo {

class TQClass_GraphicBasic;
class TQClass_GraphicElementAttributes;
class TQClass_GraphicObjectLink;
class TQClass_QLConditionLinks;
class TWO_System;

// Class 110, never created by itself (each element class gives its user class name).
class TQClass_GraphicElementar : public TQ_Quarvo, public IQuarvoGraphicElementar, public IQuarvoLegendItemProducer {
    QUARVO_CLASS(TQClass_GraphicElementar, TQ_Quarvo)
public:
    ~TQClass_GraphicElementar() override;

    // The kinds whose property changes are recalculated through the master of their frame: logs, wells, samples
    // and data sequences.
    static TQL_OTypes DepthRelatedKinds();

    // ---- inherited operations ----
    void InitRuntime() override;
    // SetExtention, so that ExtR matches the stored position from the start.
    void AfterInitProperties() override;
    QString GetUserClassName() const override = 0;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The user class name; true.
    bool CollectionCompareItemID(QString& ID) const override;
    // This class itself when asked with the element as reference; else the hint that a double click selects it.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // ---- run-time fields ----
    TRect ExtR;                        // extent in page units: XPos, YPos, XPos + XWide, YPos + YWide
    TRect ScreenRefreshRectangle;      // the area to repaint when the element changes
    bool WasVertMoved = false;         // MoveBy moves horizontally only
    bool IsMaster = false;             // decides the pages of its object frame
    bool CalcOK = false;
    qint32 InnerRight = 0;
    qint32 InnerBottom = 0;
    quint8 CalcError = 0;              // 0 none; see the calculation for the codes
    qint32 ScreenRealPictureBegin = 0;
    qint32 ScreenActTextBegin = 0;
    qint32 ScreenActTextEnd = 0;
    qint32 ScreenTextBlockHigh = 0;
    qint32 AlignedTextBlockTop = 0;
    qint32 RealMLineTextXWide = 0;
    bool HasSelectorContent = false;

    // The recorded screen drawing; none before the first screen draw.
    QPicture* ScreenBuffer() const { return FScreenBuffer.get(); }
    TColor GetSelectionColor() const { return FSelectionColor; }
    // (XPos, YPos, XWide, YWide) of the position object; all 0 without one.
    TRect ElementRectangle() const;
    // The name (property 1) of the frame's database; empty without one.
    QString GetDATA_DatabaseName();

    // ---- finding the document, the group and the object frame (false and none without one) ----
    bool GetGraphicInterface(IQuarvoGraphic*& AGraphic) const { return ParentSupports(AGraphic); }
    bool GetGraphicGroupInterface(IQuarvoGraphicGroup*& AGroup) const { return ParentSupports(AGroup); }
    bool GetObjectFrameInterface(IQuarvoObjectFrame*& AFrame) const { return ParentSupports(AFrame); }

    // ---- the document ----
    // ALayerNumber receives the element's layer; the document's name of that layer, empty without a document.
    QString GetLayerName(int& ALayerNumber) const;
    // -1 without a document.
    int GetGraphLayerNumber(const QString& AName) const;
    TQClass_GraphicPage* GetGraphicPage() const;
    int GetGraphActPage() const;
    int GetGraphMaxPage() const;
    // The page size in page units; 2100 by 2970 without a document.
    int GetGraphPageFX() const;
    int GetGraphPageFY() const;
    bool IsInLayout() const;
    bool PortalEnabled() const;
    bool InPrimaryCalc() const;
    void SetGraphBad() const;
    QString INFO_UnitSystem() const;
    void INFO_AddGraphicException(const std::exception& E) const;
    TQ_Quarvo* INFO_GetPictureLayoutList() const;
    bool ElementInVisibleLayer() const;
    bool ElementInSectionObjectLayer() const;
    bool ElementInSitePlanLayer() const;
    bool ElementInEmbeddedLayoutLayer() const;
    bool ElementInEditableLayer() const;
    bool ElementInWorkLayer() const;
    bool ElementInOutputLayer(TQL_DestType OutDest) const;
    bool AllLayerEnabled() const;
    void ClearRectUpdNew() const;
    void AddRectToUpdNew(const TRect& ARect) const;
    void AddRectToUpdOld(const TRect& ARect) const;
    // The class file name of the nearest document (class 135); empty without one.
    QString GetGraphFullFileName() const;
    // A parent of class 137 (single-object frame) or 321 (multi-object frame).
    bool INFO_IsPartOfSFrame() const;
    bool INFO_IsPartOfMFrame() const;

    // ---- the group ----
    // The group's extent; false without a group.
    bool GroupINFO_ExtRectangle(TRect& ARectangle) const;
    TQClass_GraphicElementar* GroupFIND_ElementByIdent(TQL_OType AIdent, const QString& ALayerName) const;
    void FrameCALC_ChildUpdated(TQL_PUType AUpdateType);
    TQClass_GraphicElementar* CALC_GetMaster() const;
    TQClass_GraphicElementar* CALC_SetMaster() const;
    int CALC_GetMaxYBaseOffset() const;
    void CALC_CheckScaleField() const;
    bool EDIT_Explose(bool AValue) const;

    // ---- IQuarvoGraphicElementar ----
    QString GetUIGraphicParamName(const QString& AGraphicParam) override;
    void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;
    void GetDataTypeFieldNames(TQ_Quarvo* ADataTypeDescriptor, const QString& AProgramName, TStringList& AList,
                               bool AFlag) override;
    TQClass_Picture* GetLayoutListPictureByName(const QString& PictureName) override;
    bool PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) override;

    // ---- virtual operations, in their order ----
    virtual quint8 GetCalculationLevel() const { return 0; }
    // Child 1; none before it is declared.
    virtual TQClass_GraphicBasic* GetBasic() const;
    virtual TQClass_GraphicElementAttributes* GetAttributes() const { return nullptr; }
    virtual QString GetLink_LinkToName() const { return QString(); }
    virtual TQClass_SignOutLine* GetSignOutLine() const { return nullptr; }
    virtual TQClass_Line* GetOutLine() const { return nullptr; }
    virtual TQClass_Font* GetFont() const { return nullptr; }
    virtual TQClass_GraphicSymbol* GetSymbol() const { return nullptr; }
    virtual TQClass_GraphicObjectLink* GetGraphicObjectLink() const { return nullptr; }
    virtual TQClass_QLConditionLinks* GetConditionLinks() const { return nullptr; }
    virtual TQ_Quarvo* GetVYRAMapLayout() const { return nullptr; }
    // The object frame's answers; none, empty or 0 without a frame.
    virtual TQClass_MesdataInvidList* GetDATA_MesData();
    virtual QString GetDATA_ProjectID();
    virtual TQClass_Database* GetDATA_Database();
    virtual TQClass_LoadedQuarvoObject* GetDATA_FirstObject();
    virtual QString GetDATA_FirstObjectINVID();
    virtual int GetDATA_ObjectCount();
    virtual QString GetDATA_SelectedObjectINVID();
    virtual void DATA_GetObjectINVIDs(int ObjectIndex, QString& ObjectType, QString& ObjectID, QString& MesPointID);
    virtual void DATA_GetObjectIDList(TStringList& List);
    TQ_QuarvoClass GetPositionFrameClass() const override;
    // Text 1180, no remedy.
    virtual void GetProblemInfo(TQL_ProblemInfo& ProblemInfo);
    // Copies ExtR.
    virtual TRect CalculateScreenRefreshRectangle();
    // Child 2.
    virtual TQ_Quarvo* GraphicProperties() const;
    virtual void ClearScreenBuffer();
    // Called before the document deletes the element, which does not use the answer.
    virtual bool BeforeUserDelete() { return true; }
    virtual bool Link_IsLinkedTo(const QString& ALinkToName) const { return false; }
    virtual bool LanguageChangedNeedsDATARefresh() const { return false; }
    // ExtR from the position object, then CalculateScreenRefreshRectangle; nothing without a position object.
    virtual void SetExtention();
    virtual void ResetMoveStatus() { WasVertMoved = false; }
    // MinXWide and MinYWide.
    virtual void GetMinXY(int& AMinX, int& AMinY) const;
    // All 0; false.
    virtual bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd);
    bool GetMinElWide(int& ObjYBeg, int& ObjYEnd);
    virtual void BuildGraphicSubElements() {}
    virtual bool KeepInSectionBreakOff() const { return true; }
    virtual bool POSITION_CanChangeAxisLength() const { return false; }
    virtual void POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const;
    virtual void POSITION_SetAxisLenghts(double XAxisLength, double YAxisLength) {}
    // RightIParam -1, empty text and rectangle.
    virtual void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo);
    virtual void CheckStyle() {}
    virtual QString GetObjName() const { return QString(); }
    virtual QString GetProtokoll() const { return QString(); }
    virtual int GetDataSourceType() const { return 0; }
    virtual QString GetEmptyParameterTVName() const { return QString(); }
    virtual bool CanExportToExcel() const { return false; }
    virtual bool DisableMFrameObjektListWork() const { return false; }
    // CalcOK false, then the pictures anew.
    virtual void SetParams();
    virtual void ClearElementPictures() {}
    virtual void CreateElementPictures() {}
    virtual QString INFO_GetDepthUnitSymbol() const { return QStringLiteral("m"); }
    virtual double GetMinTiefe() const { return 0; }
    virtual double GetMaxTiefe() const { return 0; }
    virtual double GetMaxTiefeParams() const { return 0; }
    virtual bool HasPict() const { return false; }
    virtual int PictCount() const { return 0; }
    // Bottom and top depth of picture Nr.
    virtual double PictLG(int Nr) const { return 0; }
    virtual double PictHG(int Nr) const { return 0; }
    virtual void GetSumAndMae(double& SumM, double& Maecht) const;
    virtual bool UseAbsoluteTiefenText() const { return false; }
    virtual bool UseDepthAndAbsoluteText() const { return false; }
    virtual bool UseAngleTiefenText() const { return false; }
    virtual int GetDefaultBasePX() const { return 0; }
    virtual int CalculateBasePX(TWO_System* World) { return 0; }
    virtual int CalculateBasePY(TWO_System* World) { return 0; }
    // An error code of the calculation; 0 none.
    virtual quint8 PrepareCalculation(TWO_System* World) { return 0; }
    virtual void ReleaseCalculation() {}
    // The group's answers; none without a group.
    virtual TQClass_FlexPages* CALC_GetFlexPages();
    virtual TQClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics();
    virtual void CALC_CreateAllPictures();
    virtual int CALC_GetYBaseOffset() const { return 0; }
    virtual bool MOUSE_DblClickHandled(const TPoint& MousePos) { return false; }
    virtual bool DOCUMENTS_ADCDataChanged(TQClass_Database* DataBase) { return false; }
    virtual bool INFO_ElementDrawAllMFrameSeries() const { return false; }
    virtual TQClass_ScaleParams* INFO_GetScaleParams();
    virtual void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {}
    virtual bool INFO_NeedLegendReCalc() { return false; }
    virtual bool INFO_NeedPrintReCalc() const { return false; }
    virtual void QView_AddElementReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                            TQ_Quarvo* QVC_ElementReferences) {}
    virtual TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) { return nullptr; }
    virtual bool QView_PrepareConfigClass(TQ_Quarvo* Config) { return false; }
    virtual void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) {}
    virtual bool QView_HasQVSelectors(TStringList& List) { return false; }
    virtual bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) { return false; }
    virtual void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) {}
    virtual QString PORTAL_RenderDiv(TWO_System* World) { return QString(); }
    virtual QString PORTAL_RenderText() { return QString(); }
    virtual void PORTAL_CheckGraphic(TStringList& Protocol) {}
    virtual void LEGEND_FinalCalculation() {}
    TQClass_LegendItems* LEGEND_GetItems() override { return nullptr; }
    virtual void LEGEND_AddItems(int ItemTypes, TQClass_LegendItems* DestinationItems) {}
    // Clears the attribute record, when the element has one.
    virtual void ATTRIBUTES_Clear();
    virtual int ATTRIBUTES_GetType() const { return 0; }
    virtual void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List) {}
    virtual QString DATA_GetObjectName(int ObjectIndex);
    virtual QString DATA_GetMessPointNameHint(int DataSourceType, int ObjectIndex, int MesPointIndex);
    virtual TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex);
    // Object 0.
    TQClass_LoadedQuarvoObject* DATA_GetObject() { return DATA_GetObject(0); }
    virtual TQClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID);
    virtual TQClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject();
    virtual void DATA_AddQueryDataSources(TStringList& List);
    virtual TQ_Quarvo* DATA_GetSourceQuery(const QString& SourceName);
    virtual bool VYRA_AssignMap(TQ_Quarvo* MapADC, int MapLinkType) { return false; }
    virtual bool VYRA_RefreshMap(TQ_Quarvo* Map, int MapADCID, bool UseMapInstance) { return false; }
    virtual TQ_Quarvo* VYRA_GetMapInfo() { return nullptr; }
    virtual void MFrameGetUsedObjects(TStringList& IDList) {}
    virtual void CheckLegendCalcDraw() {}

protected:
    // Owned; made by the first screen draw.
    std::unique_ptr<QPicture> FScreenBuffer;
    TColor FSelectionColor = 0;
};

} // namespace quarvo
