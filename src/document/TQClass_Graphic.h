// The graphic document (class 135): a layout (file kind "QLO") or a free graphic ("QGF"). It owns the layer
// settings, the page, the element list and the configuration children, answers its elements through
// IQuarvoGraphic, and is stored as a class file with the header 3000, "Quarvo20-CADSHB" (layout) or
// "Quarvo20-CADGRF" (graphic), version 0.18.
//
// Saving writes through a file that replaces the old one only when complete. Loading reads into a fresh document
// and takes over its content only when the whole file was read, so a failed load leaves the document as it was.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_Interfaces.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TWO_System.h"
#include "objects/site/IQuarvoObjectTypeDefinitionsCache.h"
#include "platform/StringList.h"
#include "primitives/TQ_RenderCanvas.h"

#include <QImage>
#include <QLine>
#include <QObject>
#include <QPainterPath>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPicture;

namespace quarvo {

class TQClass_BasicSign;
class TQClass_DBData_Object;
class TQClass_SectionLayerInfos;
class TExtMemIniFile;
class TQClass_EmbeddedLayout;
class TQClass_EmbeddedLayouts;
class TQClass_Database;
class TQClass_GraphicGroup;
class TQClass_GraphicLayers;
class TQClass_Layer;
class TQClass_GraphicSign;
class TQClass_QQResult;
class TQClass_QQResultObject;
class TQClass_GraphicExtConfig;
class TQClass_GraphicQVConfig;
class TQClass_GraphicUnitSystems;
class TQClass_Picture;
class TQClass_Table;
class TQClass_QVConfigs;
class TQClass_QuarvoObject;
class TQClass_Selector;
class TQClass_ObjectTypeDefinitionsCache;
class TExcelAdapter;
class TQuarvoDC;
class TQuarvoPrinter;

// The alignment lines found while moving: the page coordinate of each edge that another element shares exactly.
struct TQL_PositionAlignEdges {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

// The feedback of mouse editing in device pixels of the document's UIScreenWorld. The document keeps it and the
// window paints it over its back buffer at every paint (PaintEditOverlay), so that a repaint between two mouse
// events neither loses nor doubles an outline: "drawing" an outline sets it here, "erasing" clears it.
struct TGraphicEditOverlay {
    QPainterPath Outline;           // the drag outlines as the elements draw them (dotted black pen, width 1)
    QRect RubberBand;               // the rubber band, with the same pen; null when there is none
    std::vector<QLine> AlignLines;  // the alignment lines, solid in AlignColor
    QColor AlignColor;
    bool IsEmpty() const { return Outline.isEmpty() && RubberBand.isNull() && AlignLines.empty(); }
    // The device area the overlay covers, a pixel wider on every side for the pen; empty when empty.
    QRect Bounds() const;
};

// Paints the overlay with the inverting mix of the raster engine (not source xor destination); the painter's state
// is put back afterwards.
void PaintEditOverlay(QPainter& APainter, const TGraphicEditOverlay& AOverlay);

// One row of the insertion tools: the class the tool creates, where the new element goes and the settings it gets.
struct TGraphicInsertKind {
    TQL_OType Kind;
    quint16 ClassNumber;
    bool NeedsFrame;       // inserted only into the one selected group, the press inside it
    bool TopLevel;         // always at the document's top level (the frames)
    bool PlacedAtTop;      // vertical position 0; the drag moves the element instead of sizing it
    qint32 Width;          // -1: the dragged width
    qint32 MinXWide;       // -1: none
    bool FrameHeight;      // as high as the single-object frame it is placed in (100 in any other group)
    qint32 MinYWide;       // -1: none
    quint16 ClearStyles;   // style bits removed: move vertically 4, scale horizontally 8, scale vertically 16
};
// The row of an insertion tool; none for any other tool.
const TGraphicInsertKind* GraphicInsertKind(TQL_OType ATool);

// The frame keys of a document: its page under a layout list, and the hint page of one that cannot be edited.
class TQFrame_GraphicLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_GraphicLayout, TQ_Quarvo)
};
class TQFrame_GraphicReadOnly : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_GraphicReadOnly, TQ_Quarvo)
};
// The frame key of a legend label edited as plain text.
class TQFrame_LegendMacroAsText : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_LegendMacroAsText, TQ_Quarvo)
};

class TQClass_Graphic : public TQ_Quarvo,
                        public IQuarvoRenderContext,
                        public IQuarvoObjectTypeDefinitionsCache,
                        public IQuarvoGraphic,
                        public IQuarvoStream {
    QUARVO_CLASS(TQClass_Graphic, TQ_Quarvo)
public:
    ~TQClass_Graphic() override;

    // GraphicOptions bits.
    static constexpr quint8 OptionLayout = 0;
    static constexpr quint8 OptionQuickLayout = 2;

    // ---- inherited operations ----
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& Value) override { FClassFileName = Value; }
    // Description, else text 3032 "Layout" or 1169 "Graphic".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return IsLayout() ? 145 : 59; }
    // Embedded-layout content stays out of the stream and is back in the document afterwards, also on failure.
    void SaveQuarvoClassToStream(QIODevice& S) override;
    // Accepts "Quarvo20-CADGRF" and "Quarvo20-CADSHB" up to version 0.18; failures carry the line 1631 and leave
    // the document as it was.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // "QLO" for a layout, "QGF" otherwise.
    QString GetDocumentType() const override { return IsLayout() ? QStringLiteral("QLO") : QStringLiteral("QGF"); }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // When the document can be edited: the paper settings of the page, the layer settings, the quick-view classes,
    // the sub-sections, the sub-site-plans, the extended configuration, the element list and the unit systems.
    void TreeViewUI_CreateChildNodes() override;
    // The layer settings.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    // The read-only page for a document that cannot be edited, the layout page under a layout list (202).
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // After a change of the interface language: a top-level group holding an element that needs its data for the new
    // language refreshes its data, every other top-level element recalculates on its canvas; then the pages are
    // counted again.
    void UI_LanguageChanged();
    // Every element changes its links to documents of the archive.
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;

    // ---- IQuarvoStream: 3000 and the layout or graphic identifier ----
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // ---- IQuarvoRenderContext ----
    TQuarvoRenderContext GetRenderContext() override { return FRenderContext; }
    void SetRenderContext(TQuarvoRenderContext Value) { FRenderContext = Value; }

    // ---- stored properties and children ----
    quint16 LListID() const { return GetPVWord16(1); }
    void SetLListID(quint16 Value) { SetPVWord16(1, Value); }
    quint32 GraphicOptions() const { return GetPVWord32(2); }
    QString Description() const { return GetPVString(3); }
    void SetDescription(const QString& Value) { SetPVString(3, Value); }
    TQClass_GraphicLayers* GraphicLayers() const;
    TQClass_GraphicPage* GraphicPage() const;
    TQClass_GraphicObjects* GraphicObjects() const;
    TQClass_GraphicExtConfig* GraphicExtConfig() const;
    TQClass_GraphicUnitSystems* GraphicUnitSystems() const;
    TQClass_GraphicQVConfig* QVConfig() const;
    TQClass_ObjectTypeDefinitionsCache* ObjectTypeDefinitionsCache() const;

    // ---- derived properties ----
    // Bit 0 of GraphicOptions, or the document lies in a layout collection (class 201).
    bool IsLayout() const;
    void SetIsLayout(bool Value) { SetGraphicOption(OptionLayout, Value); }
    bool IsQuickLayout() const { return (GraphicOptions() >> OptionQuickLayout) & 1; }
    bool IsTiledQuickLayout() const;
    bool IsInsertedPicture() const { return HasAsParent(quint16(110)); }
    bool IsInLayoutList() const { return HasAsParent(quint16(202)) || QVLayoutList; }
    bool CanEdit() const { return !IsQuickLayout(); }
    void SetGraphicOption(quint8 Bit, bool Value);
    bool HasGraphicState(TGraphicState State) const;
    bool NotHasGraphicState(TGraphicState State) const { return !HasGraphicState(State); }

    // ---- quick view ----
    // The geothermal special function: the extended parameter "SpecialFunction" is "WESKGEOTHERMIE" (compared
    // without regard to case).
    bool AdHocSpecialFunctionWESKGeothermic() const;
    // Something serves the configuration (QView_GetQVClassHandler).
    bool QView_HasQVClassHandler(TQ_Quarvo* Config);

    // ---- quick-view operations (TQ_GraphicDocumentQuickView.cpp) ----
    // The configuration objects of the offered classes, their handlers and the changes passed back to them; the
    // selector-content macros of texts; the thumbnail, made on demand or stored in the layout as a PNG picture.
    // A class number the class registry does not know, or one that nothing serves, gets no configuration object;
    // nothing here raises for it.
    //
    // The action of a change that re-lays the page and clears IsBadGraph.
    static constexpr int QViewActionNewPage = 263;
    // The class numbers of the selection and site-plan scale configurations.
    static constexpr quint16 QVCSelectionClassNumber = 500;
    static constexpr quint16 QVCSiteplanScaleClassNumber = 1076;
    // The thumbnail box, its margin and the PNG compression level of the stored thumbnail.
    static constexpr int ThumbBoxWidth = 240;
    static constexpr int ThumbBoxHeight = 200;
    static constexpr int ThumbMargin = 5;
    static constexpr int ThumbPNGCompression = 3;

    // Selections reset, the classes refreshed, the thumbnail made again, the quick-layout flag set.
    void QView_PrepareGraphic();
    // The live configuration objects (the run-time QVConfigs of the offered classes); none without them.
    TQClass_QVConfigs* QView_Configs() const;
    // QVConfigs emptied, then one object for each offered class, in order, that the registry knows and that
    // something serves (QView_HasQVClassHandler).
    void QView_CreateClasses();
    // A coordinates configuration of the geothermal function takes SearchX and SearchY first; then the first
    // element serving the configuration that fills it ends the walk.
    void QView_PrepareClass(TQ_Quarvo* Config);
    // The layer visibility rebuilt, then QView_PrepareClass for every configuration object in order.
    void QView_PrepareClasses();
    void QView_PrepareInternalClasses() { QView_PrepareClasses(); }
    void QView_RefreshClasses();
    // Applies a change, first match: action 263 re-lays the page; a selection configuration recalculates the
    // frame children that take the selector parameter; a coordinates configuration writes "SearchX" and "SearchY"
    // ("." and up to 12 significant digits) into the extended parameters and refreshes the first single-object
    // frame; a site-plan scale keeps IsBadGraph; any other configuration goes to every element that serves it.
    // The pages are counted again afterwards.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction);
    // QView_DoPropChange (object, 0) for every configuration object in order.
    void QView_AllParamsToGraphic();
    // The reference list emptied; every element of a visible layer adds its references for the configuration.
    void QView_GetQVClassHandlerReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                           TQ_Quarvo* QVC_ElementReferences);
    // List refilled with the selectors the children of the top-level frames offer, sorted, each name once, with
    // the selector as object.
    void QView_GetQVSelectorNames(TQ_Quarvo* Config, TStringList& List);
    // The first configuration object of the selection class; none.
    TQ_Quarvo* QView_SelectionConfig() const;
    // For each stored class entry of the layout Name + ".QLO" beside this document's file that is a quick-view
    // configuration class: "<user name> [<number>]" with the class's image (PR_TreeLine without one). Nothing
    // without a file name of this document; a file that cannot be read raises its error.
    void QView_ListLayoutClasses(const QString& Name, TStringList& List);
    // Every macro "$%SELECTORCONTENT:" name "@" parameter "$" of Source replaced by the value of the selector
    // named (found in SelectorNames, a list with the selectors as objects), from the start, going on after each
    // inserted value; a macro without its closing "$", or naming a selector that is not there, ends the
    // replacement and leaves the rest as it is. With IsRTF the text is rich text and only its characters are
    // searched. Changed tells whether anything was replaced.
    static QString ReplaceSelectorContentMacros(const QString& Source, bool IsRTF, const TStringList& SelectorNames,
                                                bool& Changed);
    // The value of a selector for a macro parameter: with a parameter its frame text, translated through the
    // selector's dictionary (translation type 0 for a parameter starting "R", else 2; options 2048) unless it has
    // none or the parameter starts "C"; without a parameter its expression macro.
    static QString SelectorContentValue(const TQClass_Selector& ASelector, const QString& AParameter);

    // The thumbnail: the page fitted into (5, 5)-(230, 195), drawn onto a 24-bit bitmap of the fitted size plus
    // the margin on each side, white, with the page frame. ThumbBitmap is null when there is none.
    QImage ThumbBitmap;
    void QView_CreateThumb();
    // The bitmap, from the stored thumbnail when there is one, else made.
    const QImage& QView_ThumbNeeded();
    void QView_CallThumbNeeded() { QView_ThumbNeeded(); }
    // Every top-level element loads the sign and symbol libraries it uses; a non-empty ChangeQUARDEF first switches
    // the elements' fill signs to that sign library.
    void LoadUsedSgnTabs(const QString& ChangeQUARDEF);
    // A stored thumbnail exists (a PNG picture with data in the configuration's Thumb).
    bool QView_HasStoredThumbNeeded() const;
    // Makes the thumbnail and stores it as PNG (compression 3) in Thumb: gpt_mcm, qifmt_png.
    void QView_MakeStoredThumb();
    void QView_ClearThumb() { ThumbBitmap = QImage(); }
    // Also the stored picture cleared.
    void QView_ClearThumbFull();
    // The picture of the stored thumbnail (child 2 of the quick-view configuration); none.
    TQClass_Picture* QView_Thumb() const;

    // The mouse information of the element under the device point of World (UIScreenWorld without one): on a
    // quick layout the element under the point on any layer, else the single selected element, else the element
    // or group under the point; it fills ARightInfo (RightIParam -1 and RightDParam empty first). False when there
    // is none. The layer settings' UseAllLayers is put back on every path.
    bool Q4_RightInfoOK(const TWO_System* World, const QPoint& AMousePos, TQL_RightInfo& ARightInfo);

    // ---- files ----
    // Writes the document to the file; the old file stays until the new one is complete. An empty Description
    // becomes the file name without folder, cut before its first ".".
    void SaveToFile(const QString& FileName);
    // Loads a layout or graphic file (busy window "Open graphic"); failures add the line 1632 with the file name.
    void LoadFromFileExt(const QString& AFileName, QObject* AMsgWinHandle);
    void LoadFromFileExt(const QString& AFileName) override { LoadFromFileExt(AFileName, nullptr); }
    // The parse of LoadFromFileExt for bytes already read from the file (no busy window, no added line).
    void LoadFromFileContent(const QString& AFileName, const QByteArray& ABytes, QObject* AMsgWinHandle);
    // A new stand-alone copy (the caller owns it) as layout or graphic, with its own session number.
    std::unique_ptr<TQClass_Graphic> GetCopyOfGraphic(bool AsLayout, bool LayoutListLost);
    // Makes the layout independent of the pictures of its layout list: every picture element taken from the list
    // (gpt_Layoutlist) gets a copy of the listed picture's data and kind. An element whose name the list lacks, or
    // whose listed picture has no data, stays as it is; nothing for none or for an object that is no layout list.
    void BeforeLayoutListLost(TQ_Quarvo* LayoutList);
    // The next session number: 1 to 65535, then 1 again; one indivisible step on every thread.
    void CreateSessionID();
    // Text 1042 "untitled" while new, else the file name without folder.
    QString GetShortFileName() const;
    // Description, else the short file name without extension; ?<>|"'*.,/\:; become "_".
    QString GetPrintFileName() const;
    void SetMsgWinHandle(QObject* AMsgWinHandle) { MsgWinHandle = AMsgWinHandle; }
    // The "Quarvo20-CADGRF" version (high, low) of the stream this document was read from; the program's own
    // version for a document that was never loaded.
    quint8 LoadedStreamVersionHi() const { return FLoadedVersionHi; }
    quint8 LoadedStreamVersionLo() const { return FLoadedVersionLo; }

    // ---- IQuarvoObjectTypeDefinitionsCache ----
    void RemoveUselessObjectTypeDefinitions() override;
    TQClass_ObjectTypeDefinitions* AddDifferentObjectTypeDefinitions(const TQClass_ObjectTypeDefinitions* ASourceDefinition,
                                                                     TObjectTypeDefinitionsCacheOptions ACacheOptions,
                                                                     QString& AResultGUID) override;
    TQClass_ObjectTypeDefinitions* FindObjectTypeDefinitions(const QString& AGUID) const override;
    // The document's store: a frame that takes one object after another prepares its definitions once.
    TQClass_ObjectTypeDefinitionsCache* PreparedDefinitionsStore() override { return ObjectTypeDefinitionsCache(); }

    // ---- IQuarvoGraphic ----
    bool GetIsLayout() override { return IsLayout(); }
    bool GetPortalEnabled() override;
    bool InFirstCalculation() override { return HasGraphicState(TGraphicState::gsta_InFirstCalculation); }
    void SetGraphBad() override { IsBadGraph = true; }
    void PostGraphicRefresh() override;
    void AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) override;
    QString GetUnitSystemName() override;
    void AddExceptionLines(const TStringList& Lines) override { ExceptionStack.AddStrings(Lines); }
    TQ_Quarvo* GetPictureLayoutList() override;
    bool InBackStepStore() override { return HasGraphicState(TGraphicState::gsta_InBackStepStore); }
    TQClass_QuarvoObject* GetFirstFrameQuarvoObject() override;
    // Every object frame (nested ones too) emptied, the archive-document cache too; IsBadGraph stays as it was.
    void DATA_ClearObjects() override;
    QString LAYER_GetName(int LayerNumber) override;
    int LAYER_GetNumber(const QString& AName) override;
    quint8 LAYER_ActLayer() override;
    bool LAYER_IsVisible(int LayerNumber) override;
    bool LAYER_IsSectionObjectLayer(int LayerNumber) override;
    bool LAYER_IsSitePlanLayer(int LayerNumber) override;
    bool LAYER_IsEmbeddedLayoutLayer(int LayerNumber) override;
    bool LAYER_IsEditable(int LayerNumber) override;
    bool LAYER_IsWorkLayer(int LayerNumber) override;
    bool LAYER_AllEnabled() override;
    void LAYER_Delete(int LayerNumber) override;
    int LAYER_SetName(int LayerNumber, const QString& Name, int Value) override;
    TQClass_GraphicPage* GetGraphicPage() override;
    int GetPageSizeX() override;
    int GetPageSizeY() override;
    bool LAYER_IsOutput(int LayerNumber, TQL_DestType OutDest) override;
    void GetSectionSceneName(int Layer, int SceneID, QString& Name) override;
    void ClearRectUpdNew() override { Q4_UpdRectNew = TRect(); }
    void AddRectToUpdNew(const TRect& ARect) override;
    void AddRectToUpdOld(const TRect& ARect) override;
    TQClass_GraphicObjects* GetGraphicObjects() override { return GraphicObjects(); }
    void SetSortIDsByOrder() override;
    void OBJECTS_DeleteByLayer(int ALayerNumber) override;
    bool OBJECTS_ArangeElementsForward(int ALayerNumber) override;
    TQClass_GraphicElementar* OBJECTS_AddRectangle(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                   int AXWide, int AYWide, int ALayer,
                                                   const TQClass_SignOutLine* ASignOutLine) override;
    TQClass_GraphicElementar* OBJECTS_AddLine(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int AXWide,
                                              int AYWide, int ALayer, const TQClass_Line* ALine) override;
    TQClass_DrawText* OBJECTS_AddText(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos, int ALayer,
                                      const QString& AText, quint16 AAlign, const TQClass_Font* AFont) override;
    TQClass_DrawText* OBJECTS_AddTextClipped(TQClass_GraphicObjects* ElementList, quint8 ALayer, const QString& AText,
                                             const TQClass_Font* AFont, int AX, int AY, int AWidth) override;
    TQClass_GraphicElementar* OBJECTS_AddSymbol(TQClass_GraphicObjects* ElementList, int AXPos, int AYPos,
                                                int AXWide, int AYWide, int ALayer,
                                                const TQClass_GraphicSymbol* AGraphicSymbol) override;
    TQClass_GraphicElementar* OBJECTS_AddImage(TQClass_GraphicObjects* ElementList, quint8 ALayer, int AXPos,
                                               int AYPos, int AXWidth, int AYHeight, QIODevice& AStream) override;
    void OBJECTS_LoadUngenerateLin(TQClass_GraphicObjects* ElementList, const QString& FName, int PolyLayer,
                                   TQL_ELM_UngResult& UngResult) override;
    void CALC_SpecialGeothermic() override;
    QString GetAreaClassification(TQ_Quarvo* Record) override;
    void CALC_Initialization() override;
    bool SECTION_FitPageSize() override;
    bool SECTION_HasObjects() override;
    TQClass_Section* SECTION_ByLayer(int LayerID) override;
    bool SITEPLAN_FitPageSize() override;
    bool SITEPLAN_HasObjects() override;
    void SITEPLAN_AddNames(TStringList& List) override;
    TQClass_SitePlan* SITEPLAN_ByName(const QString& Name) override;
    TQ_Quarvo* SECTION_LinkTargetByLayer(int LayerID) override;
    TQ_Quarvo* SITEPLAN_LinkTargetByName(const QString& Name) override;
    // Shows or hides every layer of the section; when one changed, the visibility table is rebuilt and the window
    // repaints.
    void SECTION_SetVisibility(IQuarvoSection& ASection, bool AVisible);
    // The section lets go of its elements, which become ordinary elements on ordinary layers; its objects,
    // projects and line points go. The caller stores the undo step.
    void SECTION_BreakOff(IQuarvoSection& ASection);
    // The same for a site plan: its layers become ordinary layers, its objects and projects go.
    void SITEPLAN_BreakOff(IQuarvoSitePlan& ASitePlan);
    // The top-level elements of each of the owner's layers, in its order, to the front or the back of the list.
    void SECTION_Arange(IQuarvoSection& ASection, TArangeDirection ADirection);
    void SITEPLAN_Arange(IQuarvoSitePlan& ASitePlan, TArangeDirection ADirection);
    // The document's own site plan, then the further ones, in their order.
    std::vector<IQuarvoSitePlan*> SITEPLAN_All() const;
    // Every site plan that takes its objects from the layout takes the result's (none: takes none).
    void SITEPLAN_ObjectsFromLayoutOverview(TQClass_QQResult* AResult);
    void SITEPLAN_ScaleChanged(TQClass_SitePlan* SitePlan) override;
    void LAYOUTSNIPPETS_RemoveLayout(TQ_Quarvo* Layout) override;
    void LAYOUTSNIPPETS_RemoveLayouts() override;
    TQClass_DocumentsOfObjects* DOCUMENTS_GetADCObjectsCache() override { return FADCObjectsCache.get(); }
    // The document's image map: the clickable areas of the current page with their links (device coordinates).
    TQClass_LinkMapItems* LinkMapItems() const { return FLinkMapItems.get(); }
    TQClass_GraphicElementar* FIND_LegendLinkedTo(const QString& Name) override;
    TQClass_GraphicAttributes* GetGraphicAttributes() override;
    TQ_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) override;
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText, bool& HasSelectorContent) override;
    // The object that serves the configuration, first match: a coordinates configuration while the geothermal
    // function is on (the document itself); a layers configuration while some layer is offered in the quick
    // settings (the layer list); the first element in the walk of all elements that serves it; the document's own
    // site plan. None when nothing serves it.
    TQ_Quarvo* QView_GetQVClassHandler(TQ_Quarvo* Config) override;
    void PORTAL_AddLayoutQueryNames(TQ_Quarvo* DestinationLayout, TQClass_QuarvoTree* Tree) override {}
    void PORTAL_AddLayoutQVCNames(TQ_Quarvo* DestinationLayout, TStringList& List) override;

    // ---- drawing, printing and export (TQClass_GraphicDrawing.cpp) ----
    // Every output runs the element list's drawing pass with the options it prepares. The page being output is the
    // page's current page; the page count is at least 1. Failures of a metafile or bitmap free it and pass on.
    //
    // Recalculates every element on the render canvas; with CalcAfterLoad inside gsta_InFirstCalculation, which is
    // removed on every way out. Nothing without a canvas.
    void CalcAllDraw(QPainter* ACanvas, bool CalcAfterLoad);
    void CalcAllDraw();
    // Every element, nested ones included, clears its screen buffer.
    void ClearScreenBuffers();
    // The bounding rectangle of the extents of the selected top-level elements; (-1, -1, -1, -1) without one.
    TRect INFO_GetExtent() const;
    // The page (CrMO_UsePageExtend) or the selected content recorded at the reference canvas's resolution; only the
    // selected elements unless CrMO_DrawAll; recalculated first unless CrMo_WithOutNewCalsDraw. An extent with a
    // side -1 gives an empty picture. The caller owns it.
    std::unique_ptr<QPicture> GetMetaFile(TCreateMetaFileOptions MetaFileOptions);
    // APageOfLayout becomes the current page; the whole page with every element.
    std::unique_ptr<QPicture> RebuildMetaFile(int APageOfLayout);
    // Prints the printer's page range (clamped to the page count) on the running job: each page made current,
    // mapped onto the paper with the unprintable margins, a new printer page between two printed pages and none
    // after the last; Q4_ActPrnPage counts every printed page.
    void PrintGraph(TQuarvoPrinter& APrinter);
    // For every page, while the handler is set: the page made current, a copy of the document and the page's
    // picture handed to the handler (which keeps both), then Q4_ActPrnPage advanced.
    void PrintPreviewGraph(TQuarvoPrinter& APrinter, const QString& AObjectName, int AObjectIndex);
    using TPageRenderedEvent =
        std::function<void(std::unique_ptr<QPicture> MetaFile, std::unique_ptr<TQ_Quarvo> Copy, int PageWidth,
                           int PageHeight, const QString& Description, int Page, int PageCount,
                           const QString& ObjectName, int ObjectIndex)>;
    TPageRenderedEvent FInternalPrintEvent_OnPageRendered;
    // Q4_ActPrnPage starts at APrintPageNumber; answers the advanced number and sets Q4_ActPrnPage back to 1.
    qint32 PrintLayoutPrintPageNumber(TQuarvoPrinter& APrinter, qint32 APrintPageNumber);
    // A W by H bitmap of VisRect (page units) on page PageNumber, drawn once into a recorded picture and replayed
    // onto a white bitmap. PixFormat 0 monochrome, 1 16 colours, 2 256 colours, 3 16 bit, 4 24 bit, 5 32 bit.
    QImage CreateBitmap(const TRect& VisRect, int W, int H, int PixFormat, int PageNumber, bool DrawNoData,
                        TQL_DestType Destination);
    // The whole page 1 at most MaxResolution pixels on its longer side, 24 bit, for the printer.
    QImage CreateBitmap(int MaxResolution);
    // The page mapped onto DestRect (device pixels): fitted and centred with Fit.
    std::unique_ptr<TWO_System> InitStretchDraw(const TRect& DestRect, bool Fit) const;
    // The whole page drawn into DestRect of DrawDC with a copy of DrawOpt.
    void StretchDraw(TQuarvoDC& DrawDC, const TQL_DrawOptions& DrawOpt, const TRect& DestRect, bool Fit);
    // The document drawn as a picture: without extended options the first calculation of all elements runs.
    void PrepareDrawQuarvoClass(TObject* ExtendedPrepareOptions) override;
    // Draws only for a TQL_ExtendedDrawOptions: the whole page stretched into DestinationRectangle with its draw
    // options, fitted when KeepAspect is set; answers whether it drew.
    bool DrawQuarvoClass(QPainter* DrawDC, int PixelsPerInch, const TRect& DestinationRectangle,
                         const TRect& ClipRectangle, TObject* ExtendedDrawOptions) override;
    // With QuarvoObj the qualifying top-level elements (CopyAll: those of a visible layer, else the selected ones)
    // are copied as a headerless class stream of a TQClass_GraphicObjects onto the clipboard under "CFQuarvoGraph".
    // The clipboard is replaced only when the data is complete; a failure keeps it as it was and is logged, never
    // raised. MetaObj has no effect.
    void IntCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll);
    // ObjCount of every layer 1 to 255: its elements, nested ones included.
    void CountLayerElements();
    // Every report element in a top-level group whose ElementName ends with "AGSExportChangeDatasource" (without
    // regard to case) gets the data source "its source:ADatasource"; nothing for an empty ADatasource.
    void ExportAGSSetDatasource(const QString& ADatasource);
    // The AGS lines of every report element in a top-level group (with a non-empty ADatasource each report's data
    // source becomes "its source:ADatasource" first). Only more than 4 lines are appended to AList, after an empty
    // line when AList is not empty.
    void ExportAGS(TStringList& AList, const QString& ADatasource);
    // The report elements of the top-level object frames, in order, into MasterExcel (nothing saved) or into a new
    // workbook saved to FileName: one worksheet each from row 0 for ExcelTarget_OneLayoutReportTabs (the answer stays
    // LineIndex); otherwise into worksheet 0 from row 0 (ExcelTarget_SFrameManyFiles) or LineIndex, each report below
    // the one before, answering the next free row. What the workbook raises passes on.
    int ExportExcel(TExcelTarget ExcelTarget, TExcelAdapter* MasterExcel, int LineIndex, const QString& FileName,
                    bool ShowExcel);
    // The page being output and the page count, each at least 1.
    int OutputPageNumber() const;
    int OutputPageCount() const;
    // Makes APage the current page of the page information.
    void SetOutputPage(int APage);
    // The one way every output of the document draws its elements.
    void DrawAllElements(TQuarvoDC& DrawDC, TWO_System& World, const TQL_DrawOptions& DrawOpt);

    // ---- run-time fields ----
    TGraphicStates GraphicStates;
    TRect Q4_UpdRectOld;
    TRect Q4_UpdRectNew;
    qint32 Q4_ActPrnPage = 1;
    TQClass_GraphicElementar* Q4_SelectedElement = nullptr;
    TQClass_GraphicElementar* Q4_SingleSelectedGroup = nullptr;
    qint32 Q4_CountSelected = 0;
    bool Q4_PolyStarted = false;
    bool Q4_LastPolyPointOK = false;
    bool Q4_MouseLButtonOK = false;
    bool Q4_FirstMouseMove = true;
    QString CurrentElementName;
    qint32 TheSize = 0;
    bool IsBadGraph = false;
    bool IsNewGraph = true;
    bool IsChangedGraph = false;
    bool IsBadQVCGraph = false;
    quint16 SessionID = 0;
    TQ_Quarvo* QVLayoutList = nullptr;
    qint32 PrintFrameResolution = 1000;
    TStringList ExceptionStack;
    QPointer<QObject> MsgWinHandle;
    std::unique_ptr<TWO_System> UIScreenWorld;

    // ---- multiple selection, geometry, groups, pages and undo steps ----
    // None of these operations raises: a missing selection, an unsuitable kind and a zero change end without
    // change and store no undo step. The out rectangles (AInvRect) receive the page area to repaint.

    // The multiple selection (run-time, owned); the selected elements are listed, not owned.
    std::unique_ptr<TQClass_MultiSelectedObjects> Q4_MultiSelected;
    // The undo history; none until InitialisizeBackSteps.
    std::unique_ptr<TQLO_BackSteps> BackSteps;
    // Owned; see SectionTool.
    std::unique_ptr<TQO_SectionTool> FSectionTool = std::make_unique<TQO_SectionTool>();

    // Recounting the selection. Q4_CountSelectedObjects empties the multiple selection and lets every top-level
    // element count itself into it.
    int Q4_CountSelectedObjects();
    // The only selected element, nested ones included; none when none or several are selected.
    TQClass_GraphicElementar* Q4_GetSingleSelectedObject() const;
    void Q4_SelectionChangedToOne();
    void Q4_SelectionChangedUnselectAll();
    void Q4_SelectionChangedSelectUnknown();
    // The status reports to the window ("Quarvo-MQG" codes 1 and 3); each sets CurrentElementName.
    void Q4_NoObjectMessage();
    void Q4_OneObjectMessage();
    void Q4_OneObjectKoordMessage();
    void Q4_MoreThenOneObjectMessage();
    void Q4_CoordChangedUnknown();
    // Clears every reference of the editing state to the element (selected element, selected group, multiple
    // selection) and ends a drag or polyline of it with its outline; called before an element is freed.
    void Q4_ForgetElement(const TQClass_GraphicElementar* AElement);
    // Every selected element, nested ones included, may reduce the displacement.
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, int World2, int& ByX, int& ByY);
    // Unites the device areas of Q4_UpdRectOld and Q4_UpdRectNew, widened by the handle margin, into InvRgn.
    void CalcInvRgn(const TWO_System& ScreenWorld, QRegion* InvRgn) const;
    // Moves the selection by (X, Y) world units after CheckByXByY; undo step 1524. False when nothing moved.
    bool UI_KeyboardMoveSelectedObjects(int X, int Y, QRegion* InvRgn);

    // Geometry.
    void IntMoveSelectedObjects(int ByX, int ByY);
    // Applies typed coordinates to one element; true when something changed.
    bool ChangeObjKoord(TWO_System* World, TQClass_GraphicElementar* TheObj, const TQL_ObjPKoord& NewPosition,
                        QRegion* InvRgn);
    // Corrects the typed coordinates in the page's position record before the window previews them.
    void CorrectPosChanging(TQClass_GraphicElementar* TheObj);
    // The selected top-level elements move to the layer ChgLayer; undo step 1610.
    void SetNewLayerForSelectedObjects();
    // The united extent of the selected elements of the kinds (all kinds for an empty set), nested ones included.
    void GetExtRForSelectedTypes(const TQL_OTypes& ElTypes, TRect& AInvRect);
    // The united extent of the elements on the layer, nested ones included.
    void GetExtRForLayerElements(int ALayer, TRect& AInvRect);
    TQClass_GraphicElementar* GetFirstUnselectedObject() const;
    TQClass_GraphicElementar* GetLastUnselectedObject() const;
    int GetMaxExtend();
    // A bitmap size of at most MaxExtend pixels for the page, and its pixels per metre; all 0 for MaxExtend 0.
    void GetMaxExtendSize(int MaxExtend, int& W, int& H, int& dpm);
    void GetFullPageRect(TRect& ARect);
    // The device rectangle of the page fitted proportionally and centred into the given one.
    TRect GetFittedGraphicRect(int Left, int Top, int Right, int Bottom);

    // Groups and object frames.
    bool CanCreateGroup();
    // The multiple selection becomes one new group (class 117); undo step 1529. Nothing without that class.
    void CreateGroup(TRect& AInvRect);
    bool CanDestroyGroup();
    // Every selected plain group is dissolved (object frames stay); undo step 1530.
    void DestroyGroup(TRect& AInvRect);
    bool CanJoinGroups();
    // The selected groups and frames join the left-most selected frame, else plain group; undo step 1574.
    void JoinGroups(TRect& AInvRect);
    // The selected top-level elements of the kind.
    int Q4_CountSelectedGroupsByType(TQL_OType WhatType) const;
    // Locks (false) or unlocks (true) the elements of groups; undo step 1531 or 1532.
    void EnableDisableGroupElements(bool EnableIt);
    // A multi-object frame becomes a single-object frame and back; undo step 4003. Other elements: nothing.
    void ChangeFrame(TQClass_GraphicElementar* SourceFrame, TRect& AInvRect);

    // The page.
    bool CanSetNewPage();
    // The elements adapt to the paper, which was already changed.
    void SetNewPage();
    void SetNewPage(int NewPageSizeX, int NewPageSizeY);
    int GetActiveGraphPage();
    // Below 1 or above the page count gives page 1.
    void SetActiveGraphPage(int Value);
    // The page count from the elements, at least 1; the active page stays within it.
    void SetGRLPagesC();

    // The section tool: the layers of log columns chosen for a connection, and whether the tool is on.
    TQO_SectionTool* SectionTool() const { return FSectionTool.get(); }
    // The chosen layers forgotten and the tool off.
    void ResetSectionTool();
    bool SectionToolStarted() const { return FSectionTool->ToolStarted; }
    // The press of the section tool at the page point: in each top-level group the first element that takes it
    // changes the choice; Q4_UpdRectNew then holds what changed.
    void SectionToolPress(const TPoint& APoint, bool AShift);
    void SetSectionToolStarted(bool Value) { FSectionTool->ToolStarted = Value; }
    // The handles of every chosen layer's rectangle in SectionToolColor, drawn not-xor: a second call removes them.
    void ShowSelectedSectionToolLayers(TQuarvoDC* DC, TWO_System* World);
    // The area joining the chosen layers: with more than one item a fixed polyline on the active layer whose points
    // the tool gives, with a copy of the sign, calculated on CalcDC, the single selection and an undo step
    // "<name> draw"; Q4_UpdRectNew then holds its extent. False (nothing added) with fewer items.
    bool UI_AddSectionToolPoly(TQuarvoDC* CalcDC, const TQClass_SignOutLine* ASignOutLine);

    // Undo steps: snapshots of the whole document in the class stream, within UndoStepCount and UndoStepMemory.
    void InitialisizeBackSteps();
    void ResetBackStream();
    void PrepareBackFunction();
    // Stores one step named ATPref and text AText. A failure is swallowed: no step, the document unchanged.
    void StoreToBackStream(const QString& ATPref, quint16 AText, bool DisableGauge);
    void FreezeBackStream();
    int GetActBackStep() const;
    int GetBackStepCount() const;
    // Bytes of all steps but the last.
    qint64 GetBackStepMemory() const;
    bool AllowBack() const;
    bool AllowRecall() const;
    bool BackStepInProps() const;
    // Text 1667 with ": " and the name of the step that undo reverts before the tab.
    QString GetBackStepMenuName() const;
    // Regenerates the fill sign of a sign drawing: with the preview, cell and stroke layers, the session library
    // (SessionSignLibName) is made anew in the sign registry with the sign of the drawing, and every fillable element
    // of the preview layer (and of its groups) is filled with it; the window is asked to repaint.
    void SIG_Change();

    // ---- signs made from graphics (TQ_GraphicSigns.cpp) ----
    // The layers of the cell layer and the stroke layer both exist.
    bool IsSignGraphic() const;
    // The sign of the drawing, number 1 "Signatur" of type SgnWA: the cell is the first rectangle of the cell layer
    // (page units div 10 are sign units, its right and bottom edges included); the lines of the stroke layer and
    // the commands of its symbols that lie wholly in the cell become its commands. The lines of its text form (the
    // header "<Description>[w,h]", "Symbol1:", one line per command) are appended to AsciiDef. None without the
    // layers or the cell rectangle.
    std::unique_ptr<TQClass_BasicSign> CreateSignFromGraphic(TStringList& AsciiDef) const;
    // Copies ASign into the fill sign of every element that has one, uniting their extents into Q4_UpdRectNew;
    // whether any was changed.
    bool AssignGraphicSignToObjects(const std::vector<TQClass_GraphicElementar*>& Objects,
                                    const TQClass_GraphicSign& ASign);
    // The sign table of the registry value "ChangeQUARDEF" (key "ChildWindows\GRFMAIN", section "UserPalOpt"):
    // when one is set it is loaded (a failure raises), every element's fill sign is switched to it, and the step is
    // stored with text 4594. Nothing without a value.
    void ChangeQUARDEFSign();
    // Every top-level element recalculates its world coordinates.
    void CalcAllWorldCoord();
    // The page system of the paper: world and device both from (0, page height) to (page width, 0).
    std::unique_ptr<TWO_System> CreateVertMirrorOriginalWorld();

    // ---- selection and mouse editing (TQClass_GraphicMouse.cpp) ----
    // The window passes every left-button event with the current tool and the modifier keys; screen points are
    // device pixels of UIScreenWorld. Nothing here raises: a press outside the selected group, a kind that needs a
    // group without one, a click without drag and a zero displacement end without change and store no step.
    TPoint Q4_OriMousePosLeftClick;   // world point of the press
    TPoint Q4_OldMousePos;            // world point of the last move
    qint32 Q4_OldByX = 0;
    qint32 Q4_OldByY = 0;
    quint8 Q4_ActCorner = 0;          // 0 the whole selection; 1 to 4 top-left, top-right, bottom-left, bottom-right
    qint32 Q4_ActByX = 0;
    qint32 Q4_ActByY = 0;
    TQL_PositionAlignEdges PositionAlignEdges;
    bool AlignLeftShown = false;
    bool AlignTopShown = false;
    bool AlignRightShown = false;
    bool AlignBottomShown = false;
    // The window's "Snap" command (on at start) and its option that shows the points of every polyline.
    bool UISnap = true;
    bool UIShowAllPolyPoints = false;
    TGraphicEditOverlay UIEditOverlay;
    // The device area to repaint because the overlay changed (old and new areas united); the window empties it.
    QRegion UIOverlayRepaint;

    void UI_LButtonDown(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool CtrlPress, bool AltPress);
    void UI_LButtonMouseMove(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool CtrlPress,
                             bool AltPress);
    // InvRgn receives the device area to repaint.
    void UI_LButtonUp(TQL_OType QLObjType, const QPoint& AMousePos, bool ShiftPress, bool CtrlPress, bool AltPress,
                      QRegion* InvRgn);
    // True when the double click was consumed; InvRect receives the page area to repaint.
    bool UI_LButtonDblClk(const QPoint& AMousePos, TQL_OType QLObjType, TRect& InvRect);
    // Before and after the window scrolls during a drag: the outline is cleared and set again at the point.
    void UI_EraseScrollFakse(TQL_OType QLObjType, const QPoint& MousePos);
    void UI_DrawScrollFakse(TQL_OType QLObjType, const QPoint& MousePos, bool ShiftPress);

    // False when the element is already selected; else it becomes the only selected element.
    bool SetSelectionToThis(TQClass_GraphicElementar* AnElement);
    // Sets or clears the selection of every element (the children of groups cleared too).
    void SetFullSelection(TQuarvoDC* DrawDC, TWO_System* World, bool SetIt);
    void SetAllSelectionFlag(bool SetIt);
    void UI_UnselectAll();
    void Q4_ResetAllSelection();
    // The only selected group; none when none or several are selected.
    TQClass_GraphicElementar* Q4_GetSingleSelectedGroup() const;
    bool Q4_SelectedElementHasType(TQL_OType WhatType) const;
    int CountSelectedOnlyDelAV() const;
    // Style 32 (fixed) added to, or removed from, the selected elements and their children; undo step 1533 / 1534.
    void FixSelectedObjects(bool DoBackStreaming);
    void UnFixSelectedObjects(bool DoBackStreaming);
    // The nearest snap point of the other elements; on equal distance the one asked later. Unchanged without one.
    void Q4_FindASnap(const TQClass_GraphicElementar* NotThisElement, TPoint& SnapPos);
    // Frees the element just inserted after every reference to it is cleared.
    void Q4_RemoveInsertedElement();
    void DrawTheSelection(TQuarvoDC* DC, TWO_System* World);
    void ShowPolyPoints(TQuarvoDC* DC, TWO_System* World, bool DrawPoints);
    // Deletes the selected knot of the single selected polyline (never below two knots); InvRect receives the page
    // area to repaint. Whether a knot was deleted.
    bool DeleteActKnoten(TRect& InvRect);
    // With ShowAlignLines: the edges of other elements equal to those of the selection; true when one is found.
    bool UI_CheckShowPositionAligns();
    bool UI_HasDrawPositionAligns() const;
    void UI_DrawPositionAligns();
    void UI_UnDrawPositionAligns();
    void Q4_RefreshSelectedObjName();
    void RefreshStatusBarText();
    void Q4_ShowActLayer();
    // Tab-separated texts of the two status panels.
    QString GetStatusPanelPosText();
    QString GetStatusPanelSizeText();

    // ---- database objects in the object frames (TQ_GraphicDocumentObjects.cpp) ----
    // The objects of the result from StartIndex on, page by page into the top-level single-object frames (each
    // object that passes the layout-overview condition into the next frame; frames without one are emptied), or
    // the whole result into every top-level multi-object frame. A frame that the node connects by its own
    // configuration keeps its own object. With AllowAssignStartObjectOnly every frame shows the first placed object.
    // The page information receives the counters. Answers "+" and the name of each placed object, or Description
    // with multi-object frames. An object whose project the result lacks is skipped; a failure while an object is
    // loaded passes to the caller.
    QString AssignQOMObjects(TQ_Quarvo* QOMNode, TQClass_QQResult& QOMObjects, int StartIndex,
                             bool AllowAssignStartObjectOnly);
    // A copy made by assigning the stored properties (CreateCopy) has the frames' connections but not the objects a
    // data-connected single-object frame holds in its cache: each such frame of ACopy (same place in the element
    // tree) takes a copy of this document's frame's object.
    void DATA_CopyFrameObjectsTo(TQClass_Graphic& ACopy);
    // The layout-overview condition for one object (loaded for it by the reader): passes when the filter is off or
    // the condition empty, and when evaluating it fails.
    bool LayoutOverviewObjectPasses(TQClass_DBData_Object& AReader, TQClass_Database& ADatabase,
                                    const TQClass_QQResultObject& AObject);
    // Every object frame is emptied, then the first single- and the first multi-object frame take the object;
    // IsBadGraph stays as it was.
    void SetObjectToFirstFrame(TQ_Quarvo* QOMClass);
    // The result into the first single- and the first multi-object frame.
    void SetQueryResultToLayout(TQClass_QQResult& QQResult);
    // The top-level single-object frames; whether there is a top-level multi-object frame; the first top-level
    // frame of the kind (none).
    int SingleFrameCount() const;
    bool HasMFrames() const;
    TQClass_GraphicGroup* Q4_GetFirstGroupByType(TQL_OType WhatType) const;
    // The quick view's chosen object id into the frame parameters of every top-level multi-object frame.
    void QView_SetSelectedObjectIDsToMFrames(const QString& ainvid);
    // The update rectangle emptied, then every top-level multi-object frame redraws its data sequences.
    void QView_RedrawAllMFrameDataSequences();
    // The first single-object frame takes the site object (of the database named ADatabaseName) for the
    // calculation, and each chart among its children calculates its data sequence for it, under the busy window.
    // True when any chart calculated; false without a frame. The frame's object cache is cleared on every way out.
    bool DataSeq_CalculateSeries(const QString& ADatabaseName, TQClass_QuarvoObject* AQuarvoObject);

    // ---- the layer preview (TQ_GraphicDocumentLayers.cpp) ----
    // A small document that draws one ground-description layer of a site object as a log column, for the layer grid
    // of the object data editor: LayerPreview_Prepare once, LayerPreview_Init for each object and draw table,
    // LayerPreview_GetMacro for the column's text macro, LayerPreview_Change before each drawn layer. Nothing here
    // raises: a missing or unreadable template leaves the column its own settings, a site object that cannot be bound
    // leaves the frame empty, and a document that was never prepared answers an empty macro.
    //
    // The fill of the background rectangle (red 254, green 255, blue 255) and the position of the log column.
    static constexpr TColor LayerPreviewBackgroundColor = 16777214;
    static constexpr int LayerPreviewColumnX = 15;
    // "LAYERPREVIEW.QLO" in the system-library folder.
    static QString LayerPreviewTemplateFileName();
    // In the template's first single-object frame, the first log column whose element name is ADrawTableDescriptor
    // without regard to case; none.
    static TQClass_GraphicElementar* LayerPreviewTemplateColumn(const TQClass_Graphic& ATemplate,
                                                                const QString& ADrawTableDescriptor);
    // Every element freed; the page 200 x 202; a background rectangle at (0, -5) of 200 x 206 centred, of a solid
    // fill without outline; a single-object frame of 200 x 200 holding a log column of 200 x 200 at X 15.
    void LayerPreview_Prepare();
    // The first single-object frame gets the depth scale 1:100; its log column sets itself up with the template's
    // column whose element name is DrawTableDescriptor (without regard to case); the frame shows a run-time copy of
    // the site object.
    void LayerPreview_Init(TQClass_QuarvoObject* QuarvoObject, const QString& DrawTableDescriptor, int TranslationID);
    // The text macro of the first frame's log column; "" without frame or column.
    QString LayerPreview_GetMacro(int TranslationID);
    // The document takes the program's unit system; with a bound site object and a log column the column takes the
    // standard TranslationID, the frame's site object takes the layer RecordIndex of QuarvoObject (of UGL_Layers
    // when given, else of its table DataTableDescriptor) drawn over the page height, and the frame recreates its
    // pictures; all drawings are recalculated. The busy window stays quiet meanwhile.
    void LayerPreview_Change(TQClass_QuarvoObject* QuarvoObject, const QString& DataTableDescriptor,
                             const QString& DrawTableDescriptor, TQ_Quarvo* UGL_Layers, int RecordIndex,
                             int TranslationID);

    // ---- document information, legends, map pictures, reports and data links (TQ_GraphicDocumentInfo.cpp) ----
    // Walks over the element list. None of them raises for a missing frame, picture or element: the answer is then
    // false, none, or an empty text, and nothing changes.
    //
    // Every top-level group reloads its data, then the pages are counted again.
    void FullReCalculation(bool ClearFrameQueryParams);
    // Every variable text at every depth that shows selector content makes its pictures again.
    void CALC_SelectorContentTextElements();
    // The area classification of ARecord by the first chart of the first single-object frame; Text stays as it was
    // without one.
    void CALC_AreaClassification(QString& Text, TQ_Quarvo* ARecord);
    // Appends the document's variables of macro texts in their order: 7 current page, 8 page count, 33 print page,
    // 11 date (days since 30 December 1899), 12 time (fraction of a day), 13 file name, 14 folder (every "\" the
    // character 17), 39 description, the quick-view variables, 72 and 73 the master section's scales, 71 the master
    // site plan's scale, 76 the borehole and 77 the well version name.
    void FillCalculatedVariables(TLTO_CalculatedLocTypeVars& Vars);
    void CheckLegendCalcDraw();
    // True at the first top-level element that answers true.
    bool INFO_NeedLegendReCalc();
    bool INFO_NeedPrintReCalc();
    // The first legend element at any depth linked to the target's element name.
    TQClass_GraphicElementar* FindLinkedElement(TQClass_GraphicElementar* Target);
    // Breaks up a legend into ordinary elements on its layer, in the list that holds it; undo step 2693. A legend
    // inside a cross-section is left to the section, and the answer is false then, as for anything that is not an
    // element.
    bool LEGEND_BreakOff(TQ_Quarvo* Legend);
    // Makes this document a map layout of one paper format (Width × Height page units, Landscape already in them):
    // a single-object frame over the page holding a variable picture with a margin of 200 that shows the stored
    // map named "Map", the current map view used when UseCurrentMapView is set, and one map frame.
    void VYRA_PrepareFormatLayout(int Width, int Height, bool Landscape, const QString& AName, bool UseCurrentMapView);
    // Every variable picture of the top-level object frames is offered the stored map; the frame of the first that
    // accepts, and every later frame, shows MapOwner. Whether one accepted.
    bool VYRA_AssignMap(TQ_Quarvo* MapOwner, TQ_Quarvo* MapADC, quint8 MapLinkType);
    // Every variable picture of the top-level object frames refreshes its map; whether one did.
    bool VYRA_RefreshMap(TQ_Quarvo* Map, int MapADCID, bool UseMapInstance);
    // After documents of the archive changed: the groups redraw their pictures; when one did, all drawings are
    // recalculated and the window repaints.
    void ADCDataChanged(TQClass_Database* DataBase);
    bool HasJoinedLoc(const QString& APrjID, qint16 ALocID);
    // For a node of the object tree: every top-level single-object frame that has the node's object connected takes
    // the node as its data object and recalculates. Anything else changes nothing.
    void UpdateJoinedObjectFromQOM(TQ_Quarvo* QOMObject);
    bool DisableMFrameObjektListWork();
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList& List);
    void ATTRIBUTES_ChangeLTPDescriptor(const QString& NewDescriptor);
    void EXCEPTION_ClearStack() { ExceptionStack.Clear(); }
    // A top-level element, or a child of a top-level group, is a picture (classes 148, 212) or a report (250).
    bool INFO_HasPictureElement() const;
    bool INFO_HasReportElement() const;
    // Among the children of the first single-object frame, the first of the kind on the named layer (any layer for
    // an empty name).
    TQClass_GraphicElementar* FIND_SFrameElementByIdent(TQL_OType AIdent, const QString& LayerName);
    // The version names of the first log and well column of the first single-object frame.
    QString BoreholeVersionName();
    QString WellVersionName();
    bool PortalEnabled() { return GetPortalEnabled(); }
    // The quick-view layout list, else the enclosing layout list (202); none.
    TQ_Quarvo* EnclosingLayoutList() const;
    // That list's file name, else the document's own; its folder with the trailing separator.
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;
    // The layout list's layouts hold one whose Description is AName; false for an empty name or outside a list.
    bool HasLayoutInLayoutList(const QString& AName) const;
    // A report computed by call: a new multi-object frame with a new report element (class 250) is appended, the
    // report takes the data source and one column per macro, the first object frame shows QOMClass, and the report
    // writes its content: into AResultList one line per row with "," between the values and "." as the decimal
    // mark, or into AResultTable. Frame and report stay in the document; the answer is the report, none when the
    // program has no report element.
    TQClass_GraphicElementar* REPORT_CalculateResults(TQ_Quarvo* QOMClass, const QString& ADataSourceDesc,
                                                      const TStringList& AMacroCollection, TStringList& AResultList);
    TQClass_GraphicElementar* REPORT_CalculateResults(TQ_Quarvo* QOMClass, const QString& ADataSourceDesc,
                                                      const TStringList& AMacroCollection,
                                                      TQClass_Table& AResultTable);
    // ---- arranging, duplicating, deleting and pasting (TQ_GraphicDocumentArrange.cpp) ----
    // The out rectangles receive the page area to repaint. Index 0 of a list is drawn first (at the back).
    //
    // The selected elements to the back or the front of their list, within the top-level list and within every
    // unselected top-level group; undo step 1536 / 1535, also when nothing moved.
    void OBJECTS_ArangeBackward(TRect& AInvRect);
    void OBJECTS_ArangeForward(TRect& AInvRect);
    // The elements of the layer (-1: the layer selected in the layer list) first or last in the top-level list and
    // in every top-level group; undo step 1536 / 1535 when something moved.
    void OBJECTS_ArangeLayerBackward(TRect& AInvRect, int ALayerNumber);
    void OBJECTS_ArangeLayerForward(TRect& AInvRect, int ALayerNumber);
    // One list: the elements of the layer first (or last), in their order; a list of one element is left alone.
    // Their extents are united into AInvRect; whether something moved.
    static bool OBJECTS_ArangeElementsBackward(TQClass_GraphicObjects* Objects, int ALayerNumber, TRect& AInvRect);
    static bool OBJECTS_ArangeElementsForward(TQClass_GraphicObjects* Objects, int ALayerNumber, TRect& AInvRect);
    // The selected single-object frames moved vertically so that their ground levels line up with the left-most
    // one (warnings 1488, 1490); undo step 1538. False when nothing moved, also when the reference scale is 0.
    bool DoArangeNN();
    // The vertical move of a frame at elevation AElevationF beginning at page Y APaperYF that puts it on the ground
    // level of the reference frame (AElevationR, APaperYR) at AOutScale elevation units a page unit; false when the
    // scale is 0 or the move is not a finite 32-bit offset.
    static bool GroundLevelShift(double AElevationR, double AElevationF, double AOutScale, int APaperYR, int APaperYF,
                                 qint64& AShift);
    // The duplicate offset for World: 4 pixels in page units rounded up to 10, 50, 100, 500, 1000 or 5000.
    static int DuplicateOffset(const TWO_System& World);
    // The selection copied, moved right by DuplicateOffset; the copies become the selection; undo step 1523.
    void Clone(const TWO_System& World, TRect& InvRect);
    // By layer (LayerID not -1, no undo step) or the selection (undo step 1522 when FromCut, else 1519); inside a
    // group only what may be deleted there. False when nothing matched.
    bool DeleteGraphicElements(int LayerID, bool FromCut);
    // The clipboard's "CFQuarvoGraph" elements (PasteGraphElements), else a picture offered by another program
    // (PastePicture, undo step 1527); false with neither.
    bool UI_PasteFromClipboard();
    // The elements of the clipboard bytes onto the active layer, moved by 7 screen pixels unless fixed; undo step
    // 1527. Damaged bytes raise EReadError or the line 1631 before the document is touched.
    bool PasteGraphElements(const QByteArray& AData);
    // A new picture element of 1000 by 1000 at (0, 0) on the active layer holding the PNG bytes, made the single
    // selection; false for empty bytes or a program without the picture element.
    bool PastePicture(const QByteArray& APng);
    // The kind all selected elements share; 0 for none, for two kinds and for plain groups.
    TQL_OType Q4_GetEqualSelectedObjects() const;
    bool CanSelectEqual() const;
    void Q4_SelectEqualObjects(TQuarvoDC* DC, TWO_System* World, TQL_OType WhatID);
    TQClass_GraphicElementar* Q4_GetFirstGroupByType(const TQL_OTypes& ElementTypes) const;
    // The top-level elements of the kind, with those inside the top-level groups unless it is a frame kind.
    int Q4_CountElementsByType(TQL_OType WhatType) const;
    bool HasSFrames() const;
    // The top-level elements of the layer and kinds inserted into Objects (not owned), in list order.
    void GetSimpleLayerElements(int Layer, const TQL_OTypes& ElTypes, TQ_Quarvo* Objects) const;
    // The element of a wanted kind under the screen point: the single selected one first, then the front-most.
    TQClass_GraphicElementar* DragOver(const TWO_System& World, const QPoint& MPos, const TQL_OTypes& WantedTypes,
                                       bool& Accept);
    // Every selected element takes the current user palette's properties; undo step 1528 when one changed.
    bool AssignPropsFromPalette();

    // ---- elements built by call and the ungenerate import (TQ_GraphicDocumentBuild.cpp) ----
    // One record of the companion sign table of an ungenerate file.
    struct TUngenerateSign {
        qint32 PolyID = 0;
        QString SignTab;
        qint64 SignID = 0;
        qint64 SignCol = 0;
        qint64 BkCol = 0;
        qint64 Transp = 0;
        qint64 SignPenW = 0;
        qint64 OutlPenID = 0;
        qint64 OutlPenCol = 0;
        qint64 OutlPenW = 0;
    };
    // The record's fill sign and outline on a finished polyline; nothing for an empty SIGNTAB.
    static void UngenerateApplySign(TQClass_GraphicElementar& APolyline, const TUngenerateSign& ASign);
    // The records of the companion file (FName with the extension ".MDB"); none without one, and none when its
    // table named like the line file is missing, does not match the sign-table fields or cannot be read. A
    // companion that cannot be opened raises 1044 naming it.
    static std::vector<TUngenerateSign> UngenerateReadSignTable(const QString& FName);
    // Step 3 onwards of OBJECTS_LoadUngenerateLin: the file's polylines with the given sign records (UngResult
    // initialised by the caller); 1686 when the file cannot be opened.
    static void UngenerateImport(TQClass_GraphicObjects* ElementList, const QString& FName, int PolyLayer,
                                 const std::vector<TUngenerateSign>& ASigns, TQL_ELM_UngResult& UngResult);

    // ---- embedded layouts (TQ_GraphicDocumentEmbedded.cpp) ----
    // The entry that receives the messages of this document's loads; none outside a load.
    TQClass_EmbeddedLayout* ParentEmbeddedLayout = nullptr;
    // The list of the extended configuration; none without one.
    TQClass_EmbeddedLayouts* EMDLAYOUTS_List() const;
    // EnableEmbeddedLayouts is set and an entry is active.
    bool EMDLAYOUTS_Active() const;
    // Every active entry, in order, when embedding is active.
    void EMDLAYOUTS_LoadLayouts();
    // The entry's file onto a new layer of its own; a file already on the path of the running load (the root
    // layout's own file among them) is refused with message 2003. Failures become messages of
    // ParentEmbeddedLayout and are not raised.
    void EMDLAYOUTS_LoadLayout(TQClass_EmbeddedLayout& Entry);
    // Every entry removed, then the active ones loaded again.
    void LAYOUTSNIPPETS_RefreshLayouts();
    // After the layer settings of a layer changed: every entry loaded onto that layer takes its flags (visible, on
    // screen, on the printer, quick setting) for the next refresh.
    void LAYOUTSNIPPETS_LayerOptionChanged(const TQClass_Layer& ALayer);
    // After the layout file AbsoluteName was saved: the entries that depend on it load again, in list order, until
    // the first inactive entry (which ends the walk without recalculation); with ReCalculation and something
    // reloaded the document recalculates fully. Whether an entry was reloaded.
    bool LAYOUTSNIPPETS_CheckChanges(const QString& AbsoluteName, bool ReCalculation);

    // ---- the cross-sections of the document (TQ_GraphicDocumentSections.cpp) ----
    using TSectionFinishDialog = std::function<bool(TQ_Quarvo* Sender, bool AllowEmbedd, bool& LinkToObjects)>;
    // The document's own section (child 8) and the further ones, as far as they answer IQuarvoSection.
    IQuarvoSection* SECTION_Master() const;
    std::vector<IQuarvoSection*> SECTION_SubSections() const;
    // A construction of the master section or of a further one runs.
    bool SECTION_Running() const;
    bool SECTION_MustShowFinishDialog() const;
    // Finishes every section that needs its dialog, the master first; the first refusal ends with false.
    bool SECTION_Finish(const TSectionFinishDialog& ASectionFinishDialog);
    // A polyline on the active layer for every "LAYER_" section of the INI text with more than one line that the
    // master section can project; with SectionLayerInfos the entry at the section's position among all sections
    // names it and gives its outline (a missing entry raises the list's range error; the polylines built before
    // stay). The number of polylines built; 0 without section points.
    int SECTION_LoadLayers(const QString& LayerData, TQClass_SectionLayerInfos* SectionLayerInfos);
    // For "[Method]" "Name=ZoomCrossSection": the rectangle "system print frame" on its layer over the stretch
    // X1/Y1 to X2/Y2 of the master section, between the lines "system print frame Top" and "... Bottom", made the
    // single selection; "Resolution" (1000) becomes PrintFrameResolution. None for any other request.
    TQClass_GraphicElementar* COM_OpenGraphicFile(const TExtMemIniFile& Params);

private:
    // Embedded-layout content taken out of the document for a save, put back by RestoreEmbeddedContent.
    struct TTakenOut {
        std::vector<std::pair<int, TQ_Object*>> Elements;
        std::vector<std::pair<int, TQ_Object*>> Layers;
        // the top-level groups that keep embedded children and frame queries in their buffers
        std::vector<TQClass_GraphicGroup*> Groups;
    };
    bool EmbeddedLayoutsActive() const;
    void TakeOutEmbeddedContent(TTakenOut& ATaken);
    void RestoreEmbeddedContent(TTakenOut& ATaken);
    // Empties the document and takes over the items of the source, which is left empty.
    void TakeOverContent(TQClass_Graphic& ASource);
    void ResetEditingState();
    // World2 (2 pixels) and ASelWide (the marker width, at least 3) in world units of UIScreenWorld.
    int UIWorld2() const;
    int UISelWide() const;
    TPoint UIToWorld(const QPoint& AScreen) const;
    void InsertByMouse(TQL_OType ATool, TPoint APoint);
    bool HitSelectedCorner(const TPoint& APoint, int ASelWide);
    // Knot editing of the selected polyline: Ctrl inserts a knot, Shift switches the break of the knot under the
    // point; true when a plain press found a knot to drag.
    bool KnotEditPress(TPoint APoint, bool ShiftPress, bool CtrlPress);
    // The document is changed; the window stores the undo step of the knot session when its tool is left.
    void KnotsChanged(TQClass_GraphicElementar* APolyline);
    void SelectByMouse(const TPoint& APoint, bool ShiftPress, bool CtrlPress, int ASelWide);
    bool AddPolyPoint(TPoint APoint, bool ShiftPress, int AWorld2);
    void SelectInRubberBand(const TPoint& APoint);
    // Sets the outline for the mouse point (a zero displacement shows none) and clears it.
    void DrawDragOutline(TQL_OType ATool, const TPoint& APoint, bool ShiftPress);
    void EraseDragOutline();
    void SetEditOverlay(const TGraphicEditOverlay& AOverlay);
    // OBJECTS_ArangeLayerBackward or, with AForward, OBJECTS_ArangeLayerForward.
    void ArrangeLayer(TRect& AInvRect, int ALayerNumber, bool AForward);
    // The nearest enclosing document, else this one.
    TQClass_Graphic* EMDLAYOUTS_Root();
    // Text 2015 with ": ", the quoted file name of this document, ":", a line break and the message, to
    // ParentEmbeddedLayout.
    void EMDLAYOUTS_AddMessage(const QString& AMessage);
    // The loaded layout's elements onto the entry's new layer of this document, its object frames merged into the
    // first one here.
    void EMDLAYOUTS_MergeLayout(TQClass_EmbeddedLayout& Entry, TQClass_Graphic& ATemp);
    // The absolute file names of the embedded layouts being loaded, outermost first (on the root document).
    std::vector<QString> FEmbeddedLoadPath;

    QString FClassFileName;
    TQuarvoRenderContext FRenderContext = TQuarvoRenderContext::RC_Display;
    std::unique_ptr<TQClass_DocumentsOfObjects> FADCObjectsCache;
    std::unique_ptr<TQClass_LinkMapItems> FLinkMapItems;
    quint8 FLoadedVersionHi = 0;
    quint8 FLoadedVersionLo = 18;
};

// Replacements of the element side of the document's outputs: the drawing pass of an element list, the
// recalculation of one top-level element on a canvas, and the copy of one top-level element into the clipboard
// list when it qualifies. Unbound, the list's DrawAll, the element's CalcDraw and its DoCopyToClipBoard run.
struct TGraphicElementPasses {
    std::function<void(TQClass_GraphicObjects& Elements, TQuarvoDC& DrawDC, TWO_System& World,
                       const TQL_DrawOptions& DrawOpt)>
        DrawAll;
    std::function<void(TQClass_GraphicElementar& Element, QPainter* Canvas)> CalcDraw;
    std::function<void(TQClass_GraphicElementar& Element, bool CopyAll, TQClass_GraphicObjects& Copies)>
        DoCopyToClipBoard;
};
inline TGraphicElementPasses GraphicElementPasses;
// The map layout of a variable picture made ready for a map layout of one paper format: its user centre switched
// as given and its single map frame appended. The map folder binds it at start-up; unbound, the format layout's
// preparation raises, as the program then has no map layout.
inline std::function<void(TQ_Quarvo& AMapLayout, bool AUseUserCenter)> VYRA_PrepareFormatMapLayoutHook;
// The fitting flag of the world systems that map a page onto printers, pictures and bitmaps (off at start).
inline bool WorldSystemFitting = false;

class TLayerPreviewGraphic;
// A new layout document prepared for the layer grid of the object data editor, behind its preview interface.
std::unique_ptr<TLayerPreviewGraphic> CreateGraphicLayerPreview();

// The session counter shared by every document; tests set it to try the wrap-around.
void SetGraphicSessionCounter(quint16 Value);
// The next number: 65535 is followed by 1, 0 is never given.
quint16 NextGraphicSessionID();

// The layers of a sign drawing: the pattern cell, the pattern's strokes, the shapes filled with the pattern.
inline constexpr QLatin1String SignCellLayerName{"fill pattern rectangle"};
inline constexpr QLatin1String SignStrokeLayerName{"fill pattern symbols"};
inline constexpr QLatin1String SignPreviewLayerName{"fill pattern preview"};
// The sign library of a drawing session: "$MS" and the session number in five digits.
QString SessionSignLibName(quint16 ASessionID);

} // namespace quarvo
