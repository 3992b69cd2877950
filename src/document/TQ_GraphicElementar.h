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
#include "editors/measurement/TQClass_ListComparison.h"

#include <QPainter>
#include <QPicture>
#include <QRegion>
#include <QStringList>
#include <memory>

namespace quarvo {

class TADCGraphicADCs;
class TQClass_DocumentsOfObject;
class TQClass_GraphicBasic;
class TQO_SectionTool;
class TQClass_GraphicElementAttributes;
class TQClass_GraphicSign;
class TQClass_GrfExpGroup;
class TQClass_GraphicObjectLink;
class TLoadedSingleQueryResult;
class TQClass_QQSingleQuery;
class TQClass_Record;
class TQClass_TableStructure;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQClass_ProjectParams;
class TQClass_QLConditionLinks;
class TQuarvoDC;
class TWO_System;

// Class 110, never created by itself (each element class gives its user class name).
// A drop-down as the elements fill it: its lines and the one selected. The user interface adapts its widget to it.
class IQuarvoChoiceList {
public:
    virtual ~IQuarvoChoiceList() = default;
    virtual void SetChoiceLines(const QStringList& ALines) = 0;
    // -1 selects no line.
    virtual void SetChoiceIndex(int AIndex) = 0;
};

class TQClass_GraphicElementar : public TQ_Quarvo,
                                 public IQuarvoGraphicElementar,
                                 public IQuarvoGraphicParamNames,
                                 public IQuarvoLegendItemProducer {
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
    TRect ExtR;                   // extent in page units: XPos, YPos, XPos + XWide, YPos + YWide
    TRect ScreenRefreshRectangle; // the area to repaint when the element changes
    bool WasVertMoved = false;    // MoveBy moves horizontally only
    bool IsMaster = false;        // decides the pages of its object frame
    bool CalcOK = false;
    qint32 InnerRight = 0;
    qint32 InnerBottom = 0;
    quint8 CalcError = 0; // 0 none; see the calculation for the codes
    qint32 ScreenRealPictureBegin = 0;
    qint32 ScreenActTextBegin = 0;
    qint32 ScreenActTextEnd = 0;
    qint32 ScreenTextBlockHigh = 0;
    qint32 AlignedTextBlockTop = 0;
    qint32 RealMLineTextXWide = 0;
    bool HasSelectorContent = false;

    // The recorded screen drawing; none before the first screen draw.
    QPicture* ScreenBuffer() const { return FScreenBuffer.get(); }
    // FSelectionColor; the default selection colour of a fixed element becomes the colour of fixed elements, the
    // highlight colour of a fixed element blue.
    TColor GetSelectionColor() const;
    void SetSelectionColor(TColor Value) { FSelectionColor = Value; }
    // A number no other element of this run has had: the identity by which a window finds the element again
    // (a freed element's address may be taken by another one).
    quint64 RuntimeSerial() const { return FRuntimeSerial; }
    // (XPos, YPos, XWide, YWide) of the position object; all 0 without one.
    TRect ElementRectangle() const;
    // The name (property 1) of the frame's database; empty without one.
    QString GetDATA_DatabaseName();

    // ---- position, layer and style ----
    // The style bits of the position object (0 without one).
    bool CanDeleteInGroup() const;
    bool CanMoveH() const;
    bool CanMoveV() const;
    bool CanScaleH() const;
    bool CanScaleV() const;
    bool IsFixed() const;
    bool CanSelect() const;
    void AddStyle(quint16 AStyle);
    void RemoveStyle(quint16 AStyle);
    void SetElementPosition(int XPos, int YPos, int XWide, int YWide);
    // Left and top of the bounds, and its width and height.
    void SetElementPosition(const TRect& Bounds);
    // The position, then the layer; the element becomes fixed.
    void SetBasicProperties(int XPos, int YPos, int XWide, int YWide, quint8 ALayer);
    // The size of a newly inserted element; both world sizes become AWorld2.
    void AfterInsert(int AXWide, int AYWide, int AWorld2, quint8 ALayer);
    // The source file of the nearest layout list (class 202), else the document's file; its folder.
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;
    int ScreenRefreshRectangleWidth() const { return ScreenRefreshRectangle.Right - ScreenRefreshRectangle.Left; }
    int ScreenRefreshRectangleHeight() const { return ScreenRefreshRectangle.Bottom - ScreenRefreshRectangle.Top; }
    // The current refresh rectangle united with a freshly calculated one.
    TRect UnionScreenRefreshRectanglePropertyChange();
    // (XPos, YPos) and (XPos + XWide, YPos + YWide) in device coordinates.
    TRect GetScreenRect(const TWO_System& World) const;

    // ---- moving and resizing ----
    // Zeroes what the style bits forbid: everything for a fixed element, a direction it cannot move in, and for a
    // corner (1 to 4) a direction it cannot scale in.
    void BasicByXByY(int ActCorner, int& ByX, int& ByY) const;
    // The base CheckByXByY: group extent, then minimum sizes (both only when MinXWide is set).
    void CheckByXByYRectangle(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY);
    // For elements that keep their centre: a corner drag gives the new axis lengths in ByX and ByY.
    void CheckByXByYEllipse(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY);
    // Moves the dragged corner; a negative size is mirrored into a positive one; sizes are at least World2.
    void IntDoCornerMove(int ActCorner, int ByX, int ByY, int World2);
    void CornerMoveRectangle(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2);
    // ByX and ByY are the axis lengths of CheckByXByYEllipse.
    void CornerMoveEllipse(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2);
    // Nothing without a group, or when the group or the new rectangle has no width or height.
    void ScaleToNewGroupSizeRectangle(const TRect& ANewRect);
    void ScaleToNewGroupSizeEllipse(const TRect& ANewRect);
    void SetPosPointRectangle(int AMode, int ActCorner, int ByX, int ByY);
    void SetPosPointEllipse(int AMode, int ActCorner, int ByX, int ByY);

    // ---- selection ----
    // In the work layer, selectable and CheckSelectableOnPoint.
    bool IsSelectableOnPoint(const TPoint& MousePos, int SelWide);
    // (UseAllLayer or the layer is ActLayer) and selected.
    bool IsSelected(int ActLayer, bool UseAllLayer) const;
    // Selected and (all layers enabled or the layer is the document's active one); false without a document.
    bool IsSelected() const;
    // The handles in the selection colour, the position point and the anchor points when the editor options show
    // them; nothing without a device context or a world system.
    void InternalSelectionDraw(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide);
    // The corners of ExtR on anchored sides; the count.
    int GetAnchorPoints(TPoint (&Points)[4]) const;
    // The area that the handles of SelRWide pixels cover around ExtR, in page units.
    TRect SelectionHandleArea(TWO_System* World, int SelRWide) const;

    // ---- the drawing pass ----
    // Calculation and drawing of elements run on one thread at a time: the render canvas and the editor options
    // are shared without locks.
    //
    // The draw test, all of: ScreenRefreshRectangle meets ClipRect (an empty intersection, as of rectangles that
    // only touch, does not); only lines and polylines with OnlyPolys; a visible layer (false without a document);
    // OnlyLayer -1 or the element's layer; selected with DrawOnlySelected; the layer is output on OutDest.
    bool IsDrawnWithOptions(const TQL_DrawOptions& DrawOpt) const;
    // Text-like elements draw through the screen buffer: on the screen the buffer (recorded once by
    // IntDrawToDevice at printer quality on the render context, then kept until ClearScreenBuffer) is stretched into
    // the device rectangle of ScreenRefreshRectangle; every other destination calls IntDrawToDevice directly and
    // never makes a buffer.
    void EMFDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt);
    // The screen buffer stretched into the device rectangle of ScreenRefreshRectangle, drawn shifted by (OffsetX,
    // OffsetY) page units with the composition mode Rop; nothing without a buffer.
    void OutBufferBMPToDevice(TQuarvoDC* DrawDC, TWO_System* World, int OffsetX, int OffsetY,
                              QPainter::CompositionMode Rop);
    // The device rectangle of ScreenRefreshRectangle, and the same shifted by (OffsetX, OffsetY) page units.
    void GetElementOutRect(TWO_System* World, int OffsetX, int OffsetY, TRect& ElementRect, TRect& OutRect) const;
    // SetExtention, then the fill and outline of Options into the export parent or, without one, onto the device.
    void SimpleSignOutLineOut(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                              const TQL_DrawOptions& DrawOpt, TQL_DrawFillOptions Options);
    // The fill sign and the outline pen around DrawObjectContureToDevice, by the sign's fill type; nothing without a
    // fill sign, a device context or a world system. Pens, brushes and modes are put back also when the shape
    // raises.
    void DrawSignOutlineToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DestType OutDest,
                                 TQL_DrawFillOptions Options);
    // The solid hatch, the vector fill and the outline, in this order, straight into ParentClass, or into one new
    // export block when two or more of them apply.
    void DrawSignOutlineToIO(TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawFillOptions Options);
    // Automatic sign scaling is on and the destination is not DXF.
    static bool CanUseAutoScaleSign(TQL_DestType OutDest);
    // A new export group appended to the elements of ParentClass, with ExtR, the layer and AName (the user class
    // name when empty); none without a parent or when the parent has no element list.
    TQClass_GrfExpGroup* CheckExportBlock(TQ_Quarvo* ParentClass, const QString& AName) const;
    // The extent with a dotted pen of width 1 in ErrorCol and a hollow brush; the context's pen and brush are put
    // back.
    void DrawErrorFaks(TQuarvoDC* DrawDC, TWO_System* World, TColor ErrorCol);
    // A temporary list under the document, filled by DRAW_GetElementList with the element's layer, drawn by
    // DRAW_RenderElementList and freed.
    void DRAW_DrawElementList(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                              const TQL_DrawOptions& DrawOpt);
    // Every element of the list in list order, selected or not, into one export block when exporting.
    void DRAW_RenderElementList(TQClass_GraphicObjects* ElementList, TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass,
                                TWO_System* World, const TQL_DrawOptions& DrawOpt);
    // The element (when it is the master) or its frame's master has at least APageNumber pages; without a master
    // the element's own page count decides.
    bool DRAW_IsOnPage(int APageNumber);
    // With CopyAll the element qualifies when its layer is visible, otherwise when it is selected.
    bool CheckCopyToClipBoard(bool CopyAll) const;
    // A group (IQuarvoGraphicGroup) with at least one element in a visible layer.
    bool ElementHasVisibleChilds() const;
    // The fill sign of the sign-and-outline object that GetSignOutLine gives; none without one.
    TQClass_GraphicSign* GetFillSign() const;

    // ---- finding the document, the group and the object frame (false and none without one) ----
    bool GetGraphicInterface(IQuarvoGraphic*& AGraphic) const { return ParentSupports(AGraphic); }
    bool GetGraphicGroupInterface(IQuarvoGraphicGroup*& AGroup) const { return ParentSupports(AGroup); }
    bool GetObjectFrameInterface(IQuarvoObjectFrame*& AFrame) const {
        if (FFrameScoped) {
            AFrame = FScopedFrame;
            return AFrame != nullptr;
        }
        return ParentSupports(AFrame);
    }
    // While one lives, the element looks for its object frame once and keeps the answer: for a pass in which the
    // element stays where it is in the document (its calculation). Scopes nest; the outermost one owns the answer.
    class TFrameScope {
    public:
        explicit TFrameScope(const TQClass_GraphicElementar& AElement)
            : FElement(AElement), FOwner(!AElement.FFrameScoped) {
            if (!FOwner) return;
            AElement.ParentSupports(AElement.FScopedFrame);
            AElement.FFrameScoped = true;
        }
        ~TFrameScope() {
            if (!FOwner) return;
            FElement.FFrameScoped = false;
            FElement.FScopedFrame = nullptr;
        }
        TFrameScope(const TFrameScope&) = delete;
        TFrameScope& operator=(const TFrameScope&) = delete;

    private:
        const TQClass_GraphicElementar& FElement;
        const bool FOwner;
    };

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
    bool EDIT_Explose(int AValue) const;

    // ---- calculation, pages and property changes (TQ_GraphicElementarCalc.cpp) ----
    // Calculation never raises: a failure leaves CalcOK false with the code in CalcError, and the element falls
    // back to its plain rectangle.
    static constexpr quint8 CalcErrorMasterNotCalculated = 1;
    static constexpr quint8 CalcErrorNoPageMode = 2;
    static constexpr quint8 CalcErrorTextDoesNotFit = 3;
    static constexpr quint8 CalcErrorTooManyPages = 4;
    static constexpr quint8 CalcErrorTooNarrow = 5;
    static constexpr quint8 CalcErrorNoMaster = 7;
    static constexpr quint8 CalcErrorNoFrameMaster = 10;
    static constexpr quint8 CalcErrorNoElevation = 11;
    // Page splitting stops at this many pages in every mode.
    static constexpr int MaxCalcPages = 1000;

    // SetExtention, and ScreenRefreshRectangle added to the new update area.
    void ElementarCalcDraw();
    // CalcDraw on the render canvas; nothing without one.
    void CalcDrawCanvas();
    // The group determines its master anew; the master recalculates the whole frame, or the element itself when
    // it is the master or there is none.
    void CalcDrawThroughMaster(TQuarvoDC* CalcDC);
    void CreateElementPicturesCalcDrawDC();
    bool CalcOKAndHasPict() const { return CalcOK && HasPict(); }
    // The pictures anew, then the frame's master recalculates a depth-related kind, CalcDraw any other.
    void PropertyChangeCalcDrawPict(TQuarvoDC* CalcDC);
    void PropertyChangeCalcDrawPictDC();
    // 1180 with no remedy; 1184/3253 without a database; else the row of CalcError.
    void GetProblemInfoFrameObjects(TQL_ProblemInfo& ProblemInfo);
    // 10415/10416 when the frame's scale has no paper unit, then GetProblemInfo.
    void HandleProblemInfo(TQL_ProblemInfo& ProblemInfo);
    // The depth calculation that the frame runs for each depth-related element.
    void DoCalculation(TQuarvoDC* CalcDC, bool NullBased);
    // BasePY (BasePX) anew, keeping the content top (left) in place; then InnerBottom (InnerRight).
    void CorrectBasePY(TWO_System* World);
    void CorrectBasePX(TWO_System* World);
    // A scale candidate rounded up to its step (5 to 19, 10 to 99, 25 to 199, 50 to 499, 100 to 999, 500 to 9999,
    // 1000 above); the result is at most 65535.
    static quint32 RoundedAutoScale(quint32 Candidate);
    // The first of 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50 larger than Span / 20, else 100.
    static double PageBreakStep(double Span);
    // Range / Interval, one more for a remainder; 0 for an interval that is not positive.
    static qint64 UserBreakPageCount(double Range, double Interval);
    // Whether the layer lies on the page ([PageStart, PageEnd) holds its start, (PageStart, PageEnd] its end, or it
    // covers the page), with the clipped interval; an empty page holds nothing.
    static bool ClipLayerToPage(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                                double& NewLayerStart, double& NewLayerEnd);
    // Places a text block of ScreenTextBlockHigh (net ScreenNettoHigh) by TheAlign (1 top, 2 centre, 3 bottom);
    // the next free position goes into ScreenActTextBegin.
    void CheckTextAlign(int TheAlign, bool AllowHoles, int ScreenNettoHigh, int ScreenTextBlockHigh,
                        int& AlignedTextBlockTop);
    // The master's pages: a fixed depth length per page with user breaks, else pages by depth (AutoBreak) or by
    // pictures once the automatic scale fits; CalcError 2 without a page mode or without a usable output scale, 3
    // when a picture does not fit, 4 past MaxCalcPages.
    void CalculateMaster(TQuarvoDC* CalcDC, TWO_System* World);
    // A following element places its pictures on the master's pages; CalcError 2 without a usable output scale,
    // 3 when a picture does not fit.
    void CalculateNoMaster(TQuarvoDC* CalcDC, TWO_System* World, TQClass_GraphicElementar* MasterEl, bool NullBased);
    // Enlarges Scale by FitToPage or AutoScale (GetSumAndMae against the usable height); true when the thickness
    // then fits the height. False without scale parameters or with a scale of 0.
    bool CheckAutoScaling();
    // The layer clipped to the page and its page rectangle (top and bottom from the base line); false when it is
    // not on the page, without scale parameters or without a usable output scale.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd, double OutScale,
                         double& NewLayerStart, double& NewLayerEnd, TRect& LayerRect);
    // The same with the page Ys of the clipped top and bottom in place of the rectangle.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd, double OutScale,
                         double& NewLayerStart, double& NewLayerEnd, int& TopY, int& BottomY);
    // The same, and ScreenRealPictureBegin and ScreenActTextEnd become the device Ys of top and bottom (World
    // converts them), ready for CalculatePlace.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd, double OutScale,
                         double& NewLayerStart, double& NewLayerEnd, int& TopY, int& BottomY, TWO_System* World);
    // Only the page Ys of the clipped top and bottom.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd, double OutScale,
                         int& TopY, int& BottomY);
    // Only the page Y of the clipped top.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd, double OutScale,
                         int& TopY);
    // The page Y of a single depth; false when the depth lies outside [PageStart, PageEnd].
    bool CalculateLayerY(double PageStart, double PageEnd, double Depth, double OutScale, int& Y);
    // The range start in metres rounded down to a user break, and the page's begin and end from it; 0 without
    // user breaks.
    double GetDrawVonUserBreakD();
    double GetDrawVonUserBreak(int OnPage);
    double GetDrawBisUserBreak(int OnPage);
    // YPos, or once calculated the master's content top (its own when it is the master).
    int GetNullBaseLine();
    double GetOutScaleFromFrame();
    double GetPageMeter();
    double CALC_GetMasterPageStartDepth(int APageNumber);
    double CALC_GetMasterPageEndDepth(int APageNumber);
    int CALC_GetMasterPageCount();
    QString CALC_GetMasterDepthUnitSymbol() const;
    // The depth ADepthValue of the master's unit in AElementUnitSymbol.
    double CALC_GetMasterDepthValue(const QString& AElementUnitSymbol, double ADepthValue) const;
    // The depth text: reduced by ElevationOffset, angle-corrected when asked, as depth, elevation or both.
    QString GetAngleTiefenText(double ATiefe, double NNHoehe, double ElevationOffset, int Decimals);
    bool UseAngleInGraphic();
    double GetAngleFactorFromFrame();
    bool UseDepthFactorInGraphic();
    double GetDepthFactorFromFrame();

    // ---- data through the object frame (TQ_GraphicElementarData.cpp) ----
    // Nothing raises for a missing frame, database or object: the answer is none, empty, 0 or false.
    // The frame's query helper.
    TQClass_QQFrameQuery* GetDATA_FrameQuery();
    // The result of the frame's single query for the frame object (kind and id), read once and kept by the frame
    // query with the document's unit system; AOptionalFieldList (may be none) names the "table.field" columns
    // wanted. None without a database or frame query; an error of the program's family goes to the document's
    // exception list and answers none, any other passes.
    TLoadedSingleQueryResult* DATA_FrameQueryResultNeeded(TQClass_QQSingleQuery& QQSingleQuery,
                                                          TQQResultObjectType ActFrameObjectType,
                                                          const QString& ActFrameObjectID,
                                                          const TStringList* AOptionalFieldList, bool UseDistinct);
    // The result of the named data-source query for frame object ObjectIndex (a measuring point when the object has
    // a measuring-point id), read once and then kept; none without such a query, database or result.
    TLoadedSingleQueryResult* DATA_SourceQueryResultNeeded(const QString& DataSourceQueryName, int ObjectIndex);
    // The record and structure of the named data-source query's result for frame object ObjectIndex: its first
    // record when it has rows (ARecord stays none otherwise). False when there is no such query or result.
    bool DATA_FrameQueryFirstRecord(const QString& DataSourceQueryName, int ObjectIndex, TQClass_Record*& ARecord,
                                    TQClass_TableStructure*& AStructure);
    // Object ObjectIndex of the frame, else the frame's database object.
    TQClass_LoadedQuarvoObject* DATA_NeedObject(int ObjectIndex);
    // Object 0, else the frame's database object.
    TQClass_LoadedQuarvoObject* DATA_GetElementOrDBQuarvoObject();
    // DATA_GetObjectINVIDs without the measuring point.
    void DATA_GetObjectINVID(int Index, QString& ObjectType, QString& ObjectID);
    // Only the measuring point of DATA_GetObjectINVIDs (of object 0 without an index).
    QString DATA_GetMesPointINVID(int ObjectIndex);
    QString DATA_GetMesPointINVID() { return DATA_GetMesPointINVID(0); }
    // The list emptied; when the frame has the object, its site object prepares the ids of that id type, filtered
    // by the investigation kinds INVArten of field INVArtenField (excluding them with INVArtenExcl).
    void DATA_GetINVIDList(int ObjectIndex, int INVIDType, TStringList& INVIDList, const QString& INVArten,
                           const QString& INVArtenField, bool INVArtenExcl);
    void DATA_GetINVIDList(int ObjectIndex, int INVIDType, TStringList& INVIDList);
    // The object-type definitions of object 0, else those of the frame's database, else none.
    TQClass_ObjectTypeDefinitions* DATA_GetObjectTypeDefinitions();
    // The measurement description of the frame's measurement-data loader; none without one.
    TQClass_MeasurementDescription* DATA_GetMeasurementDescription();
    // The loader reads the graphic measurement data of the ids and data types from the frame's database (load mode
    // 3, the document's unit system); nothing without a loader.
    void DATA_LoadMessData(const TStringList& AInvidList, const TStringList& ADatTypList);
    void DATA_LoadMessData(const QString& AInvid, const TStringList& ADatTypList);
    // Text 3134 capitalised with a colon, a blank and the object's name.
    QString DATA_GetFrameObjectNameHint(int ObjectIndex);
    // "(" + text 1038 + ")", then the well-design versions of object 0 sorted, each "name [number]"; the line whose
    // bracketed number is AVersionText is selected, the automatic line when no line's is. Only the automatic line
    // without an object.
    void SetWellDataTabName(IQuarvoChoiceList& ABox, const QString& AVersionText);
    // "(" + text 1038 + ")", then the layer tables of object 0 sorted (with the ground-description types when
    // asked; with groundwater calculations when asked, which then replace the layer tables of an object whose type
    // calculates its groundwater automatically); a DataSourceName no line carries in its last brackets is appended
    // as "[" + name + "]". The line of DataSourceName is selected, the automatic line for an empty name.
    void SetLogDataTabName(IQuarvoChoiceList& ABox, const QString& DataSourceName, bool AAddUGLDescriptionTypes,
                           bool AAddGWaterCalculations);
    // The table in use as a list of ALines shows it: text 3142 "no linked object" without object 0, AText (the
    // list's text) with a DataSourceName, else the line whose last brackets hold the table chosen automatically
    // (empty when no line does).
    QString GetLogDataTabName(const QStringList& ALines, const QString& AText, const QString& DataSourceName);
    // The elevation of object 0; 0 without it or when it is undefined.
    double DATA_GetElevation();
    // Inside a multi-object frame the frame's answer (an undefined elevation becoming 0); false elsewhere.
    bool DATA_MFrameUseElevation(double& AMaxElevation);
    // The common elevation of a multi-object frame that uses one, else DATA_GetElevation.
    double DATA_GetOverAllElevation();
    // Opens the database (and with a project id the project) of the parameters. Only databases that the
    // application lists are opened; the name is never turned into a connection. A renamed database marks the
    // document changed. Errors of the program's family go to the document's exception list, others pass.
    void DATA_TryOpenDataConnection(TQClass_ProjectParams& ProjectParams);
    // The object-type descriptor of object 0; empty without it.
    QString INFO_GetLTPDesc();
    // The short name of object 0; "???" without it.
    QString GetLocationShortName();

    // ---- names and links ----
    // "%ObjectFrameLegend" for single- and multi-object frames, else the element name; a name that is a whole
    // number may be replaced by the document's section-scene name of that number in the element's layer.
    QString GetLink_CompareName() const;
    // Appends, sorted, the link targets of the kinds in the mask: text 1032 for the parent element, the compare
    // names of the named elements of the group, and with QLOT_SitePlan the document's site plans.
    void Link_GetLinkToList(TStringList& Items, const TQL_OTypes& ElementTypes);
    // The element that Link_LinkToName names (without regard to case): the parent element, else the first element
    // of the group; else the document's site plan of the name; none for an empty name.
    TQ_Quarvo* Link_GetLinkTo();
    TQClass_GraphicElementar* Link_GetLinkToElementar();
    // The elements of the group that link to this one. Without a list true at the first; with a list all are
    // collected, and in a group with logs, groundwater, samples or symbol logs the legends linked to a log or a
    // frame join them and are recalculated.
    bool Link_HasDependingElements(std::vector<TQClass_GraphicElementar*>* ElementList);
    // Recalculates the elements that depend on this one: a data sequence with its pictures on the render canvas, a
    // graphic legend on the canvas; each one's refresh rectangle joins the new update area.
    void Link_RefreshDependingElements();

    // ---- legends and attributes ----
    // Copies of the element's legend items of the types in the mask appended to the destination; without items
    // LEGEND_AddItems.
    void LEGEND_CollectItems(TLegendItemTypes ItemTypes, TQClass_LegendItems* DestinationItems);
    // The document's graphic attributes; none without a document.
    TQClass_GraphicAttributes* ATTRIBUTES_GraphicAttributes() const;
    bool ATTRIBUTES_Defined() const;
    // When the element has attributes filled for another kind than ATTRIBUTES_GetType, the record is emptied and
    // takes that kind.
    void ATTRIBUTES_CheckType();

    // ---- quick view ----
    // Through the document's selector parser; the text unchanged without a document. Sets HasSelectorContent.
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText);
    TQ_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) const;

    // ---- archived documents ----
    TQClass_DocumentsOfObjects* DOCUMENTS_GetADCObjectsCache() const;
    void DOCUMENTS_ClearDocumentsCache() const;
    // The cache keeps the document set once; false when it had one of those keys, or without a cache.
    bool DOCUMENTS_CacheADCDATA(TQClass_DocumentsOfObject* ADCObject) const;
    TQClass_DocumentsOfObject* DOCUMENTS_FindCachedADCDATA(const QString& PRJID, const QString& INVID) const;
    // PRJID is the first 6 characters of BasicINVID; INVID "DATABASE" (PRJID "DBDEF"), "PROJECT", the object or
    // the measuring point (the object without one), by the link type.
    static void DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink ALinkType, const QString& BasicINVID,
                                         const QString& MesINVID, QString& PRJID, QString& INVID);
    // The documents of the link's owner read once into the cache; false with the problem text 2954 without a
    // cache or database, 2955 when the database holds no documents.
    bool DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink ALinkType, TADCGraphicADCs& GraphicADCs);
    // From the cached set of the prepared ids into ADCList: the documents of a folder ("\\..."), the document of
    // "%ADC_ID=n" (n recorded in ForeignADCIDs when the set lacks it), else the first document of the name.
    void DOCUMENTS_PrepareADCList(const QString& ADCSourceName, TADCGraphicADCs& GraphicADCs);

    // ---- portal ----
    // With portal output enabled: the link of the first true condition for frame object MFrameObjIndex (from 1).
    // Any previous link parameters (a TQClass_QLLinkParams) are freed first.
    void PORTAL_CalculateLink(const QString& DataSourceQueryName, int MFrameObjIndex,
                              TQClass_QLConditionLinks* ConditionLinks, const QString& ConditionText,
                              std::unique_ptr<TQ_Quarvo>& QLLinkParams, TColor& ConditionFontColor);
    // With portal output enabled: page links of the condition links become a link map item over ExtR.
    void PORTAL_BasicLinkMap(TQClass_QLConditionLinks* ConditionLinks, const QString& HintText, TWO_System* World,
                             TQ_Quarvo* LinkMapItems, std::unique_ptr<TQ_Quarvo>& QLLinkParams,
                             TColor& ConditionFontColor);
    // What 1: a root "Available layouts" (3511) with the layouts of the enclosing layout collection, else the
    // "*.QLO" files of the source folder; What 2: "Available layout lists" (5930) with its "*.QLL" and "*.QLC"
    // files. Nothing without a source file.
    void PORTAL_AddPortalInformation(TQClass_QuarvoTree* Tree, int What);
    void PORTAL_AddLayoutQueryNames(TQ_Quarvo* DestinationLayout, TQClass_QuarvoTree* Tree) const;
    void PORTAL_AddLayoutQVCNames(TQ_Quarvo* DestinationLayout, TStringList& List) const;
    // The parameters that a portal link setting of the element may use, by the kind of the setting: the
    // data-source query's parameters, the cell-text parameters of a condition link, the object type's parameters
    // of the current object, the available layouts, layout lists and reports, and the query names of a link's
    // destination layout. Nothing for other objects.
    void PORTAL_BuildLinkParameters(const TQClass_LoadedQuarvoObject* CurrentObject, const QString& DataSourceQueryName,
                                    TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree);

    // ---- parameter trees of the property pages ----
    // "CALCPARS" (3598) with the parameter's long and short name and unit.
    static void AddMesParam(TQClass_QuarvoTree* Tree);
    // Needs object 0 and a measurement description: the object-type definitions add the investigation-type
    // parameters of the object's type for the table type; with bit 0x80 of the options the measurement
    // description adds the complex parameters of that investigation type (options 0x4100 with bit 0x100, else
    // 0x4000).
    void BuildInvTypeParameters(TQClass_QuarvoTree* Tree, int ActINVType, int BuildOptions);
    // The table parameters of the frame's data-source query of that name (a single query), for the document's unit
    // system; nothing without a database or that query.
    void AddQueryTemplateStructures(const QString& SourceName, TQClass_QuarvoTree* Tree, int TVOptions);
    void AddDataSourceQueryParams(const QString& DataSourceQueryName, TQClass_QuarvoTree* Tree);

    // ---- data tables of logs ----
    // The data table a log of object 0 draws: that of the display source, else for an "ABDBSEP3" object that of
    // "SV_VERST" (none when it maps to itself), else the object's automatic layer table; empty without object 0.
    QString GetFinalLogDataSourceDesc(const QString& DataSourceName);
    // GetFinalLogDataSourceDesc up to its first ":".
    QString GetFinalLogDataTableDesc(const QString& DataSourceName);
    // The sign-level field names of the table and level of object 0; empty without it.
    QString GetSignLevelFieldNames(const QString& DataSource, quint8 Level);

    // ---- IQuarvoGraphicElementar ----
    QString GetUIGraphicParamName(const QString& AGraphicParam) override;
    void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;
    void GetDataTypeFieldNames(TQ_Quarvo* ADataTypeDescriptor, const QString& AProgramName, TStringList& AList,
                               bool AFlag) override;
    // ---- IQuarvoGraphicParamNames (the list comparisons and statistics below the element) ----
    // GetUIGraphicParamName above serves both interfaces. The data type by its descriptor, with the user parameters.
    void GetDataTypeFieldNames(const QString& ADataType, const QString& AProgram, TStringList& ANames) override;
    // Appends the field names of the data type: of the programme (global description), else of the frame's
    // description filtered by the flag.
    void DataTypeFieldNames(const QString& descriptor, const QString& AProgramName, TStringList& AList, bool AFlag);
    TQClass_Picture* GetLayoutListPictureByName(const QString& PictureName) override;
    bool PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) override;

    // ---- virtual operations, in their order ----
    virtual quint8 GetCalculationLevel() const { return 0; }
    // Child 1; none before it is declared.
    virtual TQClass_GraphicBasic* GetBasic() const;
    // Not CanMoveV; writing true removes style bits 4 and 16, false adds them, then CheckStyle.
    virtual bool GetFixedVertical() const { return !CanMoveV(); }
    virtual void SetFixedVertical(bool Value);
    // Not CanMoveH; bits 2 and 8.
    virtual bool GetFixedHorizontal() const { return !CanMoveH(); }
    virtual void SetFixedHorizontal(bool Value);
    virtual TQClass_GraphicElementAttributes* GetAttributes() const { return nullptr; }
    // XPos, YPos, XWide, YWide (Right and Bottom hold the sizes), then SetExtention and CalcWorldCoord.
    virtual void SetElementRectangle(const TRect& Rect);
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
    // The reactions of the property pages after the user changed the element (Sender, the changed object, is
    // not used by the base). Each adds the refresh rectangle to the new update area before and after its work.
    // Redraw: the screen buffer and the legend anew.
    virtual void PropertyChangeRedraw(TQ_Quarvo* Sender);
    // The legend, then CalcDraw on CalcDC.
    virtual void PropertyChangeCalcDraw(TQuarvoDC* CalcDC, TQ_Quarvo* Sender);
    // The group checks its scale field and creates all pictures; the new update area is emptied; then
    // CalcDrawThroughMaster.
    virtual void PropertyChangeRange(TQuarvoDC* CalcDC);
    // As PropertyChangeRange without creating the pictures.
    virtual void PropertyChangeScale(TQuarvoDC* CalcDC);
    // Applies the entry the palette tool window picked (UserPaletteSelection) from the active user palette: a fill
    // sign, a line, a font (properties 1 to 7, then CalcDrawCanvas), a symbol (with its sign and outline when the
    // palette says so) or a colour (sign colours, else outline, else font). False when the element has nothing to
    // take it, nothing is picked, or for any other style; on success the refresh rectangle joins the update area.
    virtual bool AssignPropsFromPalette();
    // With a fill sign: a non-empty ChangeQUARDEF becomes its sign table, then that sign library is loaded (a
    // missing library raises 1614). With a symbol: the symbol library its definition names is loaded (a missing
    // one is passed over).
    virtual void LoadSgnSymTabs(const QString& ChangeQUARDEF);
    virtual bool LanguageChangedNeedsDATARefresh() const { return false; }
    // Inside ExtR, right and bottom edges excluded.
    virtual bool CheckSelectableOnPoint(const TPoint& MousePos, int SelWide);
    // Inserts itself into AHolder when IsSelected(ActLayer, UseAllLayer); 1 or 0.
    virtual int CountSelected(int ActLayer, bool UseAllLayer, TQ_Quarvo* AHolder);
    // The handles of the corners of ExtR that no position or anchor point covers.
    virtual void SelectionOutline(TQuarvoDC* DrawDC, TWO_System* World, int SelRWide, const TPoint& PositionPoint,
                                  const TPoint (&AnchorPoints)[4]);
    // The handles, when selected.
    virtual void DrawSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer);
    // Only for an element of ActLayer (or every layer) in an editable layer, and only when the flag changes: writes
    // it and marks the handle area for the next paint, which draws the handles in the overlay. DrawDC is not drawn
    // on.
    virtual void SetSelection(TQuarvoDC* DrawDC, TWO_System* World, int ActLayer, bool UseAllLayer, bool SetIt);
    // Writes the flag without drawing.
    virtual void SetSelectionFlag(bool SetIt);
    // ExtR: on the printer and in HTML in page units divided by ShadeFactor (so that the values stay within
    // -32000..32000), else the device rectangle one pixel wider and higher. ShadeFactor starts at 1.
    virtual QRegion GetObjectContureRegion(TQL_DestType OutDest, TWO_System* World, int& ShadeFactor);
    // The element's outline path with the selected pen and brush; nothing in the base.
    virtual void DrawObjectContureToDevice(TQuarvoDC* DrawDC, TWO_System* World, TQL_DrawFillOptions Options) {}
    virtual void DrawObjectContureToIO(TQ_Quarvo* ParentClass, TQL_DrawFillOptions Options) {}
    virtual void DrawObjectHatchToIO(TQ_Quarvo* ParentClass) {}
    // An export block "QUARVOSIGN" for the vector hatch of the contour region.
    virtual void DrawObjectVectorFillToIO(TQ_Quarvo* ParentClass, TWO_System* World);
    // The element draws a list of sub-elements (DRAW_GetElementList) instead of a fill and outline.
    virtual bool DRAW_UseDrawElements() const { return false; }
    virtual void DRAW_GetElementList(TQClass_GraphicObjects* ElementList, TWO_System* World, quint8 Layer) {}
    // The content that EMFDrawToDevice buffers; nothing in the base.
    virtual void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                 TQL_DrawOptions DrawOpt) {}
    // The element list (or, not calculated, the blue error frame when the pass asks for it), else the fill and the
    // outline into the export parent or onto the device.
    virtual void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt);
    // IsDrawnWithOptions, then DrawToDevice; whether it drew.
    virtual bool CheckDraw(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt);
    // The world rectangle of the extent displaced by the drag, with the caller's pen and brush.
    virtual void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY);
    // The old and the new drag rectangle of the page's position point, by its ChangeStatus.
    virtual void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World);
    // A copy of the element appended to GObjects when CheckCopyToClipBoard holds.
    virtual void DoCopyToClipBoard(bool CopyAll, TQ_Quarvo* GObjects);
    // The element appended (not owned) to OutPutCollection when IsDrawnWithOptions holds.
    virtual void CreateOutPutCollection(const TQL_DrawOptions& DrawOpt, TQ_Quarvo* OutPutCollection);
    // Inserts itself into Collection (not owned) when its element name equals AName without regard to case.
    virtual void FindElementsByName(const QString& AName, TQ_Quarvo* Collection);
    // ExtR from the position object, then CalculateScreenRefreshRectangle; nothing without a position object.
    virtual void SetExtention();
    // World position and size from the page; all 0 without a page.
    virtual void CalcWorldCoord();
    // While Shift is held: the corner displacement that makes a square of the smaller new size.
    virtual void ShiftKorr(int ActCorner, bool DrawNewPoly, int& ByX, int& ByY);
    virtual void ResetMoveStatus() { WasVertMoved = false; }
    // Moves by (ByX, ByY), or by (ByX, 0) without telling the group while WasVertMoved is set; marks the old and the
    // new area.
    virtual void MoveBy(int ByX, int ByY);
    // Follows the page proportionally with AnchorDynamic, else by its anchors and coordinate origin; nothing when
    // the size is unchanged or the old page has no width or height.
    virtual void PageSizeChanged(int OldPageX, int OldPageY, int NewPageX, int NewPageY);
    virtual bool PageSizeCanChange(int OldPageX, int OldPageY, int NewPageX, int NewPageY);
    // CheckByXByYRectangle.
    virtual void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY);
    // CornerMoveRectangle.
    virtual void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2);
    // ScaleToNewGroupSizeRectangle.
    virtual void ScaleToNewGroupSize(const TRect& ANewRect);
    // MinXWide and MinYWide.
    virtual void GetMinXY(int& AMinX, int& AMinY) const;
    // All 0; false.
    virtual bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd);
    bool GetMinElWide(int& ObjYBeg, int& ObjYEnd);
    // CalcDraw(); element kinds that lay out content measure on CalcDC.
    virtual void CalcDraw(TQuarvoDC* CalcDC);
    // ClearScreenBuffer, then ElementarCalcDraw.
    virtual void CalcDraw();
    virtual void BuildGraphicSubElements() {}
    virtual bool KeepInSectionBreakOff() const { return true; }
    // The first corner of ExtR (left-top, right-top, left-bottom, right-bottom) within the snap distance of the
    // mouse in both directions.
    virtual bool SnapPoint(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TPoint& SPoint);
    // SetPosPointRectangle.
    virtual void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY);
    virtual bool POSITION_CanChangeAxisLength() const { return false; }
    virtual void POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const;
    virtual void POSITION_SetAxisLenghts(double XAxisLength, double YAxisLength) {}
    // RightIParam -1, empty text and rectangle.
    virtual void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo);
    // The section tool's press on the element: a log column adds, widens or removes the layer under the point;
    // true when the tool's choice changed. Every other element does nothing.
    virtual bool FindSectionToolLayer(TQO_SectionTool& ASectionTool, TQClass_GraphicPage* ThePage,
                                      const TPoint& MousePnt, bool AShift) {
        return false;
    }
    // Writes the layer; with OnlyIfSelected only for a selected element.
    virtual void ChangeLayer(quint8 NewLayer, bool OnlyIfSelected);
    virtual void AddStyleIncludeChilds(quint16 AStyle) { AddStyle(AStyle); }
    virtual void RemoveStyleIncludeChilds(quint16 AStyle) { RemoveStyle(AStyle); }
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
    // The top and the bottom depth of page OnPage (from 1); 0 without scale parameters or when not
    // CalcOKAndHasPict.
    virtual double GetPageBeg(int OnPage);
    virtual double GetPageEnd(int OnPage);
    virtual bool UseAbsoluteTiefenText() const { return false; }
    virtual bool UseDepthAndAbsoluteText() const { return false; }
    virtual bool UseAngleTiefenText() const { return false; }
    virtual int GetDefaultBasePX() const { return 0; }
    virtual int CalculateBasePX(TWO_System* World) { return 0; }
    virtual int CalculateBasePY(TWO_System* World) { return 0; }
    // An error code of the calculation; 0 none.
    virtual quint8 PrepareCalculation(TWO_System* World) { return 0; }
    virtual void ReleaseCalculation() {}
    // Places the text of picture PictNr (PictHigh depth units high) from ScreenActTextBegin on and advances it;
    // false when it does not fit.
    virtual bool CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double PictHigh, QString& TheText) {
        return false;
    }
    // The page count of the group's flex pages; 1 without them.
    virtual int CALC_GetPageCount();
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
    // A diagram computes the legend colours of a data sequence's pictures (a TSVO_DataSeqPics) from its serie.
    virtual void CalculateLegend(int SerieNr, TObject* SONPics) {}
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
    virtual TObject* VYRA_GetMapInfo() { return nullptr; }
    virtual void MFrameGetUsedObjects(TStringList& IDList) {}
    virtual void CheckLegendCalcDraw() {}
    // The layer preview of the object data editor: a log column sets itself up for the object type and the draw
    // table, taking the settings of TemplateColumn (a log column of the preview template) when there is one, and
    // answers its text macro in the language TranslationID. Every other element does nothing and answers "".
    virtual void LayerPreview_Init(const QString& ObjectDescriptor, const QString& DrawTableDescriptor,
                                   int TranslationID, TQClass_GraphicElementar* TemplateColumn) {}
    virtual QString LayerPreview_GetMacro(int TranslationID) { return QString(); }
    // The version names that log and well columns show; "" for every other element.
    virtual QString INFO_BoreholeVersionName() { return QString(); }
    virtual QString INFO_WellVersionName() { return QString(); }
    // A chart's area classification of the record into Text; every other element leaves Text as it is.
    virtual void CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord) {}
    // A chart recalculates its data sequence for the site object (true when it did); every other element does not.
    virtual bool CalculateDataSequence(TQClass_QuarvoObject& AQuarvoObject) { return false; }
    // Drawing a polyline point by point: the polyline answers, every other element has no points and takes none.
    virtual int KnotenCount() const { return 0; }
    virtual TPoint LastKnoten() const { return {}; }
    // Appends a point with its world coordinates; the new point becomes the active one and the extent collapses
    // to it. False when the element takes no further point.
    virtual bool AppendKnoten(const TPoint& APoint, double AWX, double AWY) { return false; }

    // ---- knot editing of polylines, called by the document's mouse handling ----
    // Elements without knots answer false and change nothing.
    // Selects the knot under the mouse point (MousePnt moves onto it); whether one was found.
    virtual bool FoundSelKnoten(TPoint& MousePnt, TWO_System* World) { return false; }
    // Moves the selected knot.
    virtual void MoveKnoten(int ByX, int ByY) {}
    // Switches the smoothing break of the selected knot and takes the extent anew. Whether there was one.
    virtual bool ToggleActKnotenUnstetig() { return false; }
    // The knot markers over the drawn element.
    virtual void DrawSelKnoten(TQuarvoDC* DrawDC, TWO_System* World, const TQL_DrawOptions& DrawOpt) {}
    // A new knot at the mouse point; UpdateRect receives the old and new extent. Whether it was inserted.
    virtual bool InsertKnoten(const TPoint& MousePnt, TRect& UpdateRect) { return false; }
    // Deletes the selected knot; UpdateRect receives the old and new extent. Whether it was deleted.
    virtual bool DeleteActKnoten(TRect& UpdateRect) { return false; }
    // Limits a knot displacement before MoveKnoten.
    virtual void KorrPolyEdit(int& ByX, int& ByY) {}
    // The drag outline of the selected knot displaced by (ByX, ByY); while digitising, the segment from the last
    // point to that point displaced.
    virtual void KnotenFaks(TQuarvoDC* FaksDC, TWO_System* World, int ByX, int ByY) {}
    // The last segment while digitising.
    virtual void DrawNewTeil(TQuarvoDC* DrawDC, TWO_System* World) {}
    // World position and size anew from the page (also once a digitised polyline is finished).
    virtual void CalcWorldExt() {}

protected:
    // Owned; made by the first screen draw.
    std::unique_ptr<QPicture> FScreenBuffer;
    TColor FSelectionColor = 0;

private:
    // The frame a TFrameScope keeps.
    mutable IQuarvoObjectFrame* FScopedFrame = nullptr;
    mutable bool FFrameScoped = false;
    static quint64 NextRuntimeSerial();
    const quint64 FRuntimeSerial = NextRuntimeSerial();

    // UserBreak with a positive break length (in metres, into AInterval).
    bool UserBreakInterval(double& AInterval);
    // The next page of the master's calculation; false with CalcError 4 past MaxCalcPages.
    bool StartNewPage(TWO_System* World, TFlexPages& APages, qint32 ABaseWithoutOffset);
    void PagesByPictures(TQuarvoDC* CalcDC, TWO_System* World, TFlexPages& APages, double AOutScale, int ABottomLimit,
                         qint32 ABaseWithoutOffset);
    void PagesByDepth(TQuarvoDC* CalcDC, TWO_System* World, TFlexPages& APages, double AOutScale, int ABottomLimit,
                      qint32 ABaseWithoutOffset);
};

} // namespace quarvo
