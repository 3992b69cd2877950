// The variable picture (class 212, kind QLOT_DrawVarPicture): a picture element whose content is not stored with the
// layout but resolved at every calculation from the site object that its object frame shows: a picture file named
// by a macro over the object's data, a layout-list picture, documents of the document archive (a stored map among
// them), the pictures of the object's class data, or a bar code whose text is such a macro. With a data-source query
// the element gets one document per result record and one page per document.
//
// Nothing here raises: a missing object, database, query or document leaves the element without pictures and with
// its last problem text. The resolved picture data never reach the layout file: they are set aside while the
// element is written and put back afterwards, with the picture type as it was.
#pragma once

#include "database/object/IQuarvoVYRAMapLayout.h"
#include "database/object/VYRAMapLayoutOperations.h"
#include "elements/TQClass_DrawPicture.h"

#include <functional>

namespace quarvo {

class TADC_VYRAMapInfo;
class TQClass_DocumentItem;
class TQClass_GraphicObjects;
class TQClass_Table;

// The drawing elements of a map layout around a map shown in a variable picture (frames, north arrow, scale bar,
// legend), added to the list on the layer; filled by the map's registration. Unbound, a map is drawn without them.
inline std::function<void(TQ_Quarvo& AMapLayout, TQClass_GraphicObjects& AList, int ALayer, TADC_VYRAMapInfo& AInfo,
                          const TRect& AElementRect)>
    VYRA_MapFeaturesHook;
// The layout's overlays of a map shown in a variable picture (the pictures of its objects' mini layouts), placed in
// the parent graphic once the map is drawn into the element's rectangle; filled by the map's registration. Unbound,
// a map is drawn without them.
inline std::function<void(TQ_Quarvo& AMapLayout, TQ_Quarvo& AParentGraphic, const TRect& AElementRect, TQuarvoDC* ADC,
                          TQ_Quarvo* ADrawParent, TWO_System* AWorld, const TQL_DrawOptions& ADrawOptions)>
    VYRA_MapOverlaysHook;

class TQClass_DrawVarPicture : public TQClass_DrawPicture {
    QUARVO_CLASS(TQClass_DrawVarPicture, TQClass_DrawPicture)
public:
    static constexpr quint16 ClassNumber = 212;
    // The map layout (child 4) that shows a stored map in the element.
    static constexpr quint16 MapLayoutClassNumber = 884;
    // The macro that a map layout of the quick view starts with, compared without regard to case.
    static inline const QString MapMacro = QStringLiteral("Map");
    // The archive document of a stored map, by its id.
    static inline const QString ADCIDMacro = QStringLiteral("%ADC_ID=");
    // The symbol of the north arrow.
    static constexpr int NorthArrowSymbolIndex = 129;
    // The parts of the map layout and the properties read of them.
    static constexpr int MapLayoutExtentItem = 1;
    static constexpr int MapLayoutNorthArrowItem = 6;
    static constexpr int ExtentUseUserCenter = 9;
    static constexpr int ExtentXCoordMacro = 14;
    static constexpr int ExtentYCoordMacro = 15;
    static constexpr int ExtentEPSGMacro = 16;
    static constexpr int NorthArrowAngle = 6;

    // Base properties, then 4 VYRA_MapLayout (class 884, sort number 0) when the program has the map layout.
    void InitProperties() override;
    // The kind QLOT_DrawVarPicture.
    void AfterInitProperties() override;
    // Element 1295, position 1297, picture 1298, picture source 1293, draw options 1301, bar-code options 10881.
    void InitHelp() override;
    // The picture type and the picture data are set aside and the data emptied; AfterTQStore puts both back.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    // The element name, else text 1511 "Variable image".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 48; }
    QString GetObjName() const override;
    // Text 2715.
    QString TabList_GetInfoHint(int PropID) const override;
    // For a picture source (203): "(Automatic)" (image 34), "Object manager query [->UTQREP]" (image 90), then the
    // data-source queries of the frame and, with a shown object, its drawing tables. For a portal setting (524):
    // the quick-view names of the portal link's layout.
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // Hint 2715. For a picture source (203) or a map extent (782): the parameters of the data-source query when
    // one is set or no object is shown, else all variables of the shown object's type. While a map is shown, for
    // an object id (610) or a condition link (572) inside one of the map layout's portal links (1239): the fields
    // of that link's layer as "$" macros (none before the map was prepared). For anything else the portal link's
    // parameters over the data-source query.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The picture's link areas, only while the portal is on for the element.
    void PORTAL_GetLinkMap(TWO_System* World, TQ_Quarvo* LinkMapItems) override;
    TQ_Quarvo* GetVYRAMapLayout() const override;
    // The frame-object problems of the base; then, with a database and a problem text, problem 1 with that text and
    // the solution 3254 for a document the preview cannot show (2861), else 3164.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // The source's picture and the whole document set.
    void ClearElementPictures() override;
    // Resolves the source for the shown object (see the header).
    void CreateElementPictures() override;
    // The documents of the document list; at least 1.
    int CALC_GetPageCount() override;
    // With an archive picture of that database the source is resolved again; whether it was.
    bool DOCUMENTS_ADCDataChanged(TQClass_Database* DataBase) override;
    // True while a stored map is shown.
    bool INFO_NeedPrintReCalc() const override;
    // Only for the picture type gpt_adc with the source gvps_adc and the macro "Map": the link type becomes the
    // document link (4 project, 5 object, 6 measuring point, else the database) and the macro "%ADC_ID=" and the
    // document's id; true. False and nothing changed otherwise.
    bool VYRA_AssignMap(TQ_Quarvo* MapADC, int MapLinkType) override;
    // False unless the element shows that map document (and a map is given). The document's display object is
    // released; then with UseMapInstance the document shows the map itself without owning it, held through its
    // life token so that freeing the map leaves the document without a map (a map without a token is copied
    // instead); otherwise the document owns a copy (class 684). The map is prepared for the document, and with
    // UseUserCenter the extent takes its user centre from the print extent. A failing copy or preparation
    // releases the display object again and passes on. True.
    bool VYRA_RefreshMap(TQ_Quarvo* Map, int MapADCID, bool UseMapInstance) override;
    // The current document's map information while that document is a stored map; none otherwise.
    TObject* VYRA_GetMapInfo() override;
    // A stored map as the current document gets its map information for the map layout before it is prepared.
    void BeforeADCPrepare() override;
    // With a map shown: its layout rectangle recomputed in the element; while a drawing surface pans the element's
    // rectangle joins the deferred map rectangle and nothing is drawn; else the screen buffer is used only on the
    // display. Then the picture, then the map's layout elements (VYRA_MapFeaturesHook).
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The picture's calculation, then the map's layout rectangle and the user centre.
    void CalcDraw() override;
    // The picture's rectangle, widened to a legend of the map that reaches past it (left or right, and up), then
    // by 100 on every side.
    TRect CalculateScreenRefreshRectangle() override;
    // The rectangle's corner move; with a map shown and UseUserCenter the extent takes its user centre from the
    // displayed extent.
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override;
    // The base's information; right-click parameter 1 for an archive document shown as an icon.
    void GetRightInfo(TQClass_GraphicPage* ThePage, const TPoint& MousePnt, TQL_RightInfo& RightInfo) override;
    // Under the picture after its source: the map layout while a map is shown, else as the picture element.
    TQ_Quarvo* TreeViewUI_PictureOptions(const TQClass_Picture& APicture,
                                         const TQClass_PictureDataSource& ASource) const override;
    // The map rotation of the quick view (class 1368): the north arrow's Angle.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;

    // The parts of the map layout, read through its interface; none without a map layout.
    TQClass_VYRA_MapLayoutExtent* VYRA_MapLayoutExtent() const;
    TMapRuntimeInformation* VYRA_MapLayoutRuntime() const;
    TQClass_SitePlanFrames* VYRA_SitePlanFrames() const;
    TQClass_VYRA_MapNorthArrow* VYRA_NorthArrow() const;
    TQClass_VYRA_MapScaleBar* VYRA_MapScaleBar() const;
    TQClass_VYRA_MapLegend* VYRA_MapLegend() const;
    TQClass_VYRA_OverlayManager* VYRA_OverlayManager() const;

    // A current archive document exists and has that id.
    bool VYRA_ContainsMap(int MapADCID) const;
    // The element takes the size of the displayed extent at the new scale (the enclosing group grows around it);
    // the map's scale afterwards. 1.0 and nothing changed while no map is shown.
    double VYRA_ScaleMap(double NewScale);
    // The map's layout rectangle inside the element's rectangle again; nothing while no map is shown.
    void VYRA_RefreshMapInfo();
    // With UseUserCenter and a shown object: the macros X, Y (decimal numbers, "," read as ".") and EPSG (an
    // integer) evaluated over the object's general data; when all three read and a map is shown, the point in
    // that EPSG code becomes the extent's centre in the map's. A value that reads as no number changes nothing.
    void VYRA_CheckUserCenterCoordinates();
    // Reads the three evaluated values of the user centre; false when any of them is no number.
    static bool VYRA_ReadUserCenter(const QString& AX, const QString& AY, const QString& AEPSG, double& X, double& Y,
                                    int& EPSG);
    // Appends a site-plan frame without grids and grid texts to the map layout.
    void VYRA_AddSingleFrame();
    // The symbol angle of the north arrow in tenths of a degree for its Angle in degrees: (360 - Angle) * 10.
    static int NorthArrowSymbolAngle(int Angle) { return (360 - Angle) * 10; }

    // One document per record of the result (one page each): the macro evaluated over the record when an object is
    // shown, else the macro text itself, added as the source asks.
    void DOCUMENTS_AddRecordDocuments(TQClass_Table& AResult);

private:
    // The name added to the document list as the source asks: a file or bar-code name as it is, a layout-list
    // picture, or the archive documents of that name.
    void AddSourceDocument(const QString& AName);
    // The language of the macro: MacroTRC, or the shown object's language for 0.
    int MacroLanguage() const;
    // The macro over the shown object's general data in that language; the macro itself without an object.
    QString EvaluateMacro(const QString& AMacro, int ALanguage);
    // The current archive document, when there is one.
    TQClass_DocumentItem* CurrentDocument() const;
    IQuarvoVYRAMapLayout* MapLayoutInterface() const;
    // The numbered part of the map layout; none without one.
    TQ_Quarvo* MapLayoutPart(int AItem) const;
    // A stored map is shown: the current document is one and has its map information.
    TADC_VYRAMapInfo* ShownMapInfo() const;
    void ResolveSinglePicture(const QString& AMacro);
    void ResolveDataSourcePictures(const QString& AMacro);

    bool FStoreSaved = false;
    TGraphPictureType FStoredPictureType = TGraphPictureType::gpt_empty;
    QByteArray FStoredPictureData;
};

} // namespace quarvo
