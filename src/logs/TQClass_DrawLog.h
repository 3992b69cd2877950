// The log column element (class 178, kind QLOT_DrawLog): the borehole log of one site object inside an object frame.
// It turns the object's layer table into layer, component and filter pictures and their texts (through the frame's
// graphics adapter), lays them out over pages as a depth element of the frame, and draws the layers as a column of
// hatched depth intervals with sub-layers, filters, borders, lines and consistency symbols
// (TQClass_DrawLogDrawing.cpp).
//
// Nothing here raises while calculating or drawing: an adapter that fails leaves its list empty (none), a layer
// query that fails records its outcome in FClassError, and GetProblemInfo says in words why a log is not drawn.
// The layer texts stay index-parallel to the layer pictures while both exist.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_LegendItems.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/SV_QLQResults.h"
#include "tables/TQClass_Record.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

class TQClass_Font;
class TQClass_Line;
class TQClass_Log;
class TQClass_QuarvoObject;
class TQClass_TableStructure;
class TQO_SectionTool;

// Class 178: 1 Basic (position object), 2 LogParams (the TQClass_Log settings tree).
class TQClass_DrawLog : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawLog, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 178;
    // The width of the layer column before the settings are resolved.
    static constexpr qint32 DefaultColumnWidth = 100;
    // The break percentage of the layer pictures of the data path.
    static constexpr qint32 LayerBreakPercent = 60;

    ~TQClass_DrawLog() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // The element name, else text 1064 "Borehole log"; a master appends " " and text 1082 "(Master)".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 23; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The nearest vertical scale among the children of the element's parents.
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    quint8 GetCalculationLevel() const override { return 1; }
    int GetDefaultBasePX() const override { return 150; }
    // Text 1081 "Borehole table" or 1064 "Borehole log", the master mark, and " [" + data-source descriptor + "]"
    // with an object.
    QString GetObjName() const override;
    TQ_Quarvo* GraphicProperties() const override;
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo*) override { return nullptr; }
    // The sign and symbol libraries of the log's standard.
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;

    TQClass_Log* LogParams() const;

    // ---- data access ----
    // Object MFrameObjIndex - 1 of the frame whatever index is asked: the log shows one object. MFrameObjIndex 0
    // means no object (it never wraps round to the last one).
    TQClass_LoadedQuarvoObject* DATA_GetObject(int ObjectIndex) override;
    // Adds MFrameObjIndex inside a multi-object frame unless the list holds it.
    void MFrameGetUsedObjects(TStringList& IDList) override;
    // The site object of DATA_GetObject; none without one.
    TQClass_QuarvoObject* LogObject();
    QString GetDataSourceDesc();
    QString GetTableDesc();
    // "m" unless the layer table's depth-to field has a unit symbol in the document's unit system.
    QString INFO_GetDepthUnitSymbol() const override;
    double GetMaxTiefeParams() const override;
    QString GetDefaultTextMacro();
    QString GetBoreholeVersionName();
    QString GetLayerText(int Index) const;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;

    // ---- pictures and depths ----
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() const override;
    int PictCount() const override;
    double PictHG(int Nr) const override;
    double PictLG(int Nr) const override;
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    // With an object: GetMaxTiefe differs from the deepest depth of the layer table.
    bool DepthRangeCut();

    // The layer, component and filter pictures of the object, then its layer texts, then ReduceLayers. The
    // pictures answer whether they resolved the display settings, which the texts then take as they are.
    bool CreateLayerPictures();
    void CreateLayerTexts(bool ASettingsResolved);
    // Merges like neighbours (by the drawing type's rule) into one picture and drops the texts that go with them.
    void ReduceLayers();
    // The sign, text and width settings in force for the object (see the source for the order).
    void ResolveDisplaySettings();
    // The layer-description standard of the object's layer data: for a ground-description borehole with a
    // configured standard that standard's language (low byte), else the low byte of word property 5 of the layer
    // table's description.
    quint8 GetObjectStandard();

    // ---- calculation ----
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    quint8 PrepareCalculation(TWO_System* World) override;
    // 50 for the table type, else the width of "888.00", or of the widest depth text of the pictures when that is
    // wider, in the log font + 50: the depth texts end 50 left of the column and so stay inside the element.
    int CalculateBasePX(TWO_System* World) override;
    // |PictHG(0)| / output factor with AutoRange or a first depth not above 0; else 0.
    int CalculateBasePY(TWO_System* World) override;
    int CALC_GetYBaseOffset() const override;
    bool CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double PictHigh, QString& TheText) override;
    // Measures AText (the layer text of a picture, or empty) and places its block as CalculatePlace does.
    bool PlaceLayerText(TQuarvoDC* CalcDC, TWO_System* World, const QString& AText);
    // The width that layer texts may take.
    int WideForText() const;
    void CalcWorldCoord() override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    // Applies a changed LogWidth: the column grows or shrinks by half the change on each side, the right edge stays.
    // False when the width is unchanged.
    bool SetNewBSWide();
    // Moves the column for a changed drawing type so that the element's rectangle keeps its place.
    void SwitchDrawType();
    TRect CalculateScreenRefreshRectangle() override;
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    TQClass_LegendItems* LEGEND_GetItems() override;

    // ---- drawing (TQClass_DrawLogDrawing.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    // The old and the new position record: the column type with corner marks and the column's rectangle.
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;
    // For the column type the position point is the column's top centre.
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    // The sign and symbol library names of the log (the query's sign table for a query log); the sign library is
    // loaded, errors ignored.
    void GetLogSignTables(QString& SignTable, QString& SymbolTable);
    // The layer and depth texts of the active page (TQClass_DrawLogTexts.cpp).
    void DrawLogTexts(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, const TQL_DrawOptions& DrawOpt);
    // The page point relative to the element's origin: the column's top centre for the column type.
    void ToElementOrigin(int PageX, int PageY, int& X, int& Y) const;

    // ---- tool support (TQClass_DrawLogTools.cpp) ----
    // The corners of the layers drawn on the active page (column type: with layer fills; table type: with table
    // lines) and, for the column type with DrawLines, the points of the centre line; of equally near candidates the
    // last one wins. False without scale, calculation, pictures or candidates, or off the page.
    bool SnapPoint(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TPoint& SPoint) override;
    // The layer under the mouse on the active page: RightIParam its picture number counted from 1, RightRect its
    // rectangle as drawn and RightDParam the data-source descriptor.
    void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) override;
    // Picks the layer under the mouse for the section tool: a new item for this element; with shift an item of
    // this element grows by a layer beside its range, shrinks by its top or bottom layer, or goes for a layer in
    // its middle (or when nothing is left of it). False without a layer under the mouse, or without shift when the
    // tool holds an item of this element.
    bool FindSectionToolLayer(TQO_SectionTool& ASectionTool, TQClass_GraphicPage* ThePage, const TPoint& MousePnt,
                              bool AShift) override;
    // The legend entries: the main signs of the layers (and of their interbedded parts and area components), the
    // sub signs (as main signs for dlogst_nen, as vector-sign entries after them for dlogst_merge), then the
    // component symbols, consistencies, filters, and the groundwater levels and samples of the columns beside the
    // log in its group, each part compacted.
    void LEGEND_FinalCalculation() override;
    // Text 2715: the lists are empty without an object.
    QString TabList_GetInfoHint(int PropID) const override;
    // The data sources the property pages offer, each "image index" + tab + text: "(Automatic)", then with an
    // object its layer tables, its groundwater table, its tables of the kinds 9, 8, 31, 4, 27, 15, 32, 5, 28, 6,
    // 29, 7, 30 in that order, the nine piezometers when it has a table of kind 6, and its documents ">DOC".
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // The macro parameters of the text-macro editor: the object type's parameters of kind 24 for a layer-query
    // operation log, of kind 2 for an image log, else the translation parameters of the layer table. The hint is
    // text 2715; nothing without an object. Always true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The column as the layer preview of the object data editor: its settings back to their defaults (the data
    // source, graphic and text settings of TemplateColumn when given), the draw table as data source, a column
    // without depths and data texts in the standard TranslationID, and without a template the text type and sign
    // levels of the object type.
    void LayerPreview_Init(const QString& ObjectDescriptor, const QString& DrawTableDescriptor, int TranslationID,
                           TQClass_GraphicElementar* TemplateColumn) override;
    // The text macro of the column prepared in the standard TranslationID.
    QString LayerPreview_GetMacro(int TranslationID) override;
    // The images of the tab list's entries.
    static constexpr int BoreholeImageIndex = 23;
    static constexpr int PiezometerImageIndex = 83;
    static constexpr int DocumentsImageIndex = 157;
    // The layer pictures drawn on the active page (index and top and bottom Y as drawn); none without scale,
    // calculation or pictures, or off the page.
    std::vector<std::pair<int, std::pair<int, int>>> PageLayerYs();

    // ---- the image log of the object's archived borehole pictures (TQClass_DrawLogImages.cpp) ----
    // The object's pictures in the document list: the documents of its location selected by the DocumentSource
    // macro (resolved against the general data; the result picks documents from the set read for the location and
    // never reaches a statement), pictures only, with their borehole image descriptions, prepared and turned as
    // described. Empty without object, database or archive.
    void CreatePictureLogImages();
    // The cached image of the page (number, start, end), composed when the cache lacks it. The image gets the rows
    // that ANeededRows device rows show (never more than the pictures give, never above the page-image limit);
    // a cached page of fewer rows than that, made while the pictures had more, is composed again. Only the page
    // in use is kept. The header is added once from the first picture of page 1's range. None without documents.
    TADCPictureLogPage* GetPictureLogPage(int APage, double APageStart, double APageEnd, int ANeededRows = 0);
    // Draws the page image into the column's extent over the page range, the header strip above it (page 1, or
    // every page with RepeatHeader), and the frame in the document settings' outline.
    void DrawPictureLog(TQuarvoDC* DrawDC, TQ_Quarvo* ExportGroup, TWO_System* World, const TQL_DrawOptions& DrawOpt,
                        int APage, double APageStart, double APageEnd);
    // The document list and the cached pages of the image log.
    TADCGraphicADCs* GraphicADCs() const { return FGraphicADCs.get(); }

    // ---- settings shortcuts ----
    bool IsTableType() const;
    bool BuildFromDocuments() const;
    bool IsQueryLog() const;
    // A layer-query operation other than a classification: its texts come from the query results.
    bool IsQueryOperationLog() const;

    // ---- run-time state ----
    qint32 TRCBSWide = DefaultColumnWidth;
    quint8 SignTRC() const { return FSignTRC; }
    TLayerSignType SignMergeTRC() const { return FSignMergeTRC; }
    bool NullBased() const { return FNullBased; }
    quint8 TextTRC() const { return FTextTRC; }
    quint8 TextAlignTC() const { return FTextAlignTC; }
    qint32 DepthDecimals() const { return FDepthDecimals; }
    TSVQ_ClassError ClassError() const { return FClassError; }
    TSVO_LayerPics* LayerPics() const { return FLayerPics.get(); }
    TSVO_WellPics* WellPics() const { return FWellPics.get(); }
    TSVO_ComponentPics* ComponentPics() const { return FComponentPics.get(); }
    TSVO_SubLayerTexts* SubLayerTexts() const { return FSubLayerTexts.get(); }
    TSVO_LayerTexts* LayerTexts() const { return FLayerTexts.get(); }

protected:
    // The adapter steps; each leaves its list none when the adapter builds nothing.
    void CalculateLayerPictures();
    void CalculateQueryPictures();
    void CalculateComponentPictures();
    void CalculateFilterPictures();
    // Depth angle and factor, then the elevation offset of the frame, applied to every list.
    void ApplyDepthCorrections();

    std::unique_ptr<TSVO_LayerPics> FLayerPics;
    std::unique_ptr<TSVO_WellPics> FWellPics;
    std::unique_ptr<TSVO_ComponentPics> FComponentPics;
    std::unique_ptr<TSVO_SubLayerTexts> FSubLayerTexts;
    quint8 FSignTRC = 0;
    TLayerSignType FSignMergeTRC = TLayerSignType::dlogst_auto;
    bool FNullBased = false;
    quint8 FTextTRC = 0;
    quint8 FTextAlignTC = 0;
    qint32 FDepthDecimals = 2;
    TSVQ_ClassError FClassError = TSVQ_ClassError::qlqce_OK;
    std::unique_ptr<TQClass_LegendItems> FLegendItems;
    std::unique_ptr<TSVO_LayerTexts> FLayerTexts;
    std::unique_ptr<TADCGraphicADCs> FGraphicADCs;

private:
    class TColumnPass;
    class TTextPass;
    // A new export group of the bounds, layer and name appended to the elements of AParent; none without them.
    static TQClass_GrfExpGroup* AddExportGroup(TQ_Quarvo* AParent, const TRect& ABounds, quint8 ALayer,
                                               const QString& AName);
    TQClass_Font* LogFont() const;
    TQClass_TableStructure* LayerTableStructure();
};

} // namespace quarvo
