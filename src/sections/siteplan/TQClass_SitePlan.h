// A site plan (class 299) inside a graphic document: the objects taken from a query result, a table of project and
// object ids or the object tool, each placed by its coordinates into a map frame at a scale of the allowed series,
// drawn through the plan's scenes as a symbol, a tag line and a label that avoids every other symbol and label. The
// plan never draws itself: it builds, moves and frees ordinary elements of the document's element list and owns one
// document layer per scene. It reaches its document only through IQuarvoGraphic on its parent chain; without one
// every operation that needs the document does nothing.
//
// Failure behaviour: loading the objects' data (SitePlanStartStop) collects every object's failure and raises them
// together as one EQuarvoError after the loop, the other objects keeping their data; AddSitePlanObject passes a
// database error on after removing the half-made object and answers none, without raising, for an object whose
// register row has both coordinates 0. A position that cannot be computed (not finite, outside 32 bits) leaves the
// object outside the plan. The calculation is in TQClass_SitePlanCalculation.cpp, the scene application in
// TQClass_SitePlanObjectScenes.cpp.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"
#include "sections/TQ_MapScrollBar.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPoint;
class QRect;
class QSize;

namespace quarvo {

class TQClass_Database;
class TQClass_DrawLine;
class TQClass_DrawSymbol;
class TQClass_DrawText;
class TQClass_GraphicElementar;
class TQClass_GraphicObjects;
class TQClass_IDList;
class TQClass_LegendItems;
class TQClass_ProjectList;
class TQClass_ProjectParams;
class TQClass_QQResult;
class TQClass_QuarvoObject;
class TQClass_SitePlanParams;
class TQClass_SitePlanScene;
class TQClass_SitePlanScenes;
class TQClass_Table;
class TQuarvoDC;
class TStringList;

// The tools of the object tool's preview map.
enum class TSitePlanMapToolType : quint8 { Zeiger, ZoomIn, ZoomOut, Pan };

// A scroll bar of the preview map: its position and its maximum.
using TSitePlanScrollBar = TMapScrollBar;

// Frees a site object where its class is complete, so that this header needs only its name. Taking over a
// std::unique_ptr's default deleter lets such a pointer move into a member that uses this one.
struct TQuarvoObjectDeleter {
    TQuarvoObjectDeleter() = default;
    TQuarvoObjectDeleter(std::default_delete<TQClass_QuarvoObject>) {}
    void operator()(TQClass_QuarvoObject* AObject) const;
};

// Class 294: 1 ProjectID, 2 LocationID (16 bits), 3 ShortName, 4 LongName, 5 XCoord, 6 YCoord, 7 XCalcCoord,
// 8 YCalcCoord. Sorted by XCoord.
class TQClass_SitePlanObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanObject, TQ_Quarvo)
public:
    ~TQClass_SitePlanObject() override;
    void InitProperties() override;
    // LongName.
    QString GetUserClassName() const override { return LongName(); }
    QVariant GetSortValue() const override;

    QString ProjectID() const { return GetPVString(1); }
    void SetProjectID(const QString& Value) { SetPVString(1, Value); }
    qint16 LocationID() const { return GetPVInt16(2); }
    void SetLocationID(qint16 Value) { SetPVInt16(2, Value); }
    QString ShortName() const { return GetPVString(3); }
    void SetShortName(const QString& Value) { SetPVString(3, Value); }
    QString LongName() const { return GetPVString(4); }
    void SetLongName(const QString& Value) { SetPVString(4, Value); }
    double XCoord() const { return GetPVReal(5); }
    void SetXCoord(double Value) { SetPVReal(5, Value); }
    double YCoord() const { return GetPVReal(6); }
    void SetYCoord(double Value) { SetPVReal(6, Value); }
    double XCalcCoord() const { return GetPVReal(7); }
    void SetXCalcCoord(double Value) { SetPVReal(7, Value); }
    double YCalcCoord() const { return GetPVReal(8); }
    void SetYCalcCoord(double Value) { SetPVReal(8, Value); }

    // Names and coordinates from the loaded site object; the calculated coordinates in the strip of Meridian (0:
    // copies). Nothing without a site object.
    void RefreshDataFromLocation(double Meridian, const QString& XFieldName, const QString& YFieldName);
    // The calculated coordinates from XCoord and YCoord.
    void TransGauss(double Meridian);
    // Inside the frame (limits included) and the paper position; false also when the position cannot be computed.
    bool CheckObjectInFinalPlan(double MinR, double MaxR, double MinH, double MaxH, double ScaleFactor,
                                double CoordFactor, int XPosition, int YPosition, bool SouthernHemisphere);
    void ChangeSitePlanPosition(int DX, int DY);
    // "$" + the 16-character inventory id of the site object; empty without one.
    QString ElementIdentity() const;
    // The scene applications (the scene's object decides what is read).
    void CheckSymbolScene(TQClass_DrawSymbol& AElement, TQClass_SitePlanScene& AScene, TQuarvoDC* ACalcDC);
    void CheckTextScene(TQClass_DrawText& AElement, const TQClass_SitePlanScene& AScene, TQuarvoDC* ACalcDC);
    void CheckLineScene(TQClass_DrawLine& AElement, const TQClass_SitePlanScene& AScene);
    TQClass_QuarvoObject* GetQuarvoObject() const { return FQuarvoObject.get(); }
    void SetQuarvoObject(std::unique_ptr<TQClass_QuarvoObject> AObject);
    // The document elements made for the object, not owned: the document's element list owns them. The plan
    // drops an entry whenever it frees that element, and checks the entries against the element list before it
    // uses them.
    std::vector<TQClass_GraphicElementar*> GraphicObjects;

    // ---- run time ----
    qint32 MapPapX = 0;
    qint32 MapPapY = 0;
    bool IsInFinalPlan = false;
    bool TextPosCalculated = false;
    bool HasRemovedGraphicElements = false;
    TRect SymbolDimension;
    TRect SymbolRect;
    TRect TextRect;
    int CurrentTextW = 0;
    int CurrentTextH = 0;
    int FinalPapX = 0;
    int FinalPapY = 0;

private:
    std::unique_ptr<TQClass_QuarvoObject, TQuarvoObjectDeleter> FQuarvoObject;
};

// The label search's settings (CalcPlace).
struct TSitePlanPlaceSettings {
    bool IgnoreLimit = false;
    int BegDiff = 6;
    int MaxDiff = 150;
    int SFactor = 10;
    int ToFactor = 15;
    int LBDiff = 5;
};

// The label search's answer: the tag line's outer and symbol-side points, the label point and the direction (1-18).
struct TSitePlanPlace {
    TPoint D;
    TPoint DTo;
    TPoint G;
    int Direction = 1;
};

class TSitePlanPlaceIndex;
struct TSitePlanPlaceIndexDeleter {
    void operator()(TSitePlanPlaceIndex* AIndex) const;
};

// Class 295: the objects, sorted by descending XCoord after every change.
class TQClass_SitePlanObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanObjects, TQ_Quarvo)
public:
    ~TQClass_SitePlanObjects() override;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 1408 "Objects".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 126; }
    void TreeViewUI_CreateChildNodes() override {}
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_SitePlanObject* Object(int Index) const;
    TQClass_SitePlanObject* ReturnBrg(const QString& AProjectID, int ALocationID) const;
    // The first object whose preview position lies within AHalfWidth of the point; none (AIndex -1) otherwise.
    TQClass_SitePlanObject* FirstInRect(const TPoint& APoint, int AHalfWidth, int& AIndex) const;
    // Sort descending by XCoord, then the extent.
    void HandleObjectsChange();
    // The extent of the calculated coordinates (a direction of no extent widened by 50); false without objects.
    bool CalcObjectsMinMax();
    void CalcFinalPosition(double MinR, double MaxR, double MinH, double MaxH, double ScaleFactor, double CoordFactor,
                           int XPosition, int YPosition, bool SouthernHemisphere);
    void ChangeSitePlanPosition(int DX, int DY);
    // The label search for AObject: 2 when a free place was found, else 0 (direction 1 at BegDiff). With
    // UseIndex the other objects are found through a grid over their rectangles, else by a scan of all objects;
    // both give the same answer.
    int CalcPlace(TQClass_SitePlanObject& AObject, int H, int W, const TRect& AMap,
                  const TSitePlanPlaceSettings& ASettings, TSitePlanPlace& APlace);
    // Builds the grid over the symbol rectangles of the objects inside the frame; labels join it as they become
    // final (NoteTextPlaced). Without a grid (UsePlaceIndex off) CalcPlace scans.
    void BuildPlaceIndex();
    void DropPlaceIndex();
    void NoteTextPlaced(const TQClass_SitePlanObject& AObject);

    // The placement finds the other objects through the grid (the scan is kept as the reference it must equal).
    bool UsePlaceIndex = true;
    double ObjectsMinR = 1e27;
    double ObjectsMinH = 1e27;
    double ObjectsMaxR = -1e27;
    double ObjectsMaxH = -1e27;

private:
    std::unique_ptr<TSitePlanPlaceIndex, TSitePlanPlaceIndexDeleter> FPlaceIndex;
};

// The tag-line point of a direction (1-18) at distance D from the rectangle.
TPoint SitePlanTickPoint(int ADirection, const TRect& ASymbol, int D);
// The label rectangle of a direction at the point.
TRect SitePlanLabelRect(int ADirection, const TPoint& APoint, int W, int H);
// The text alignment of a direction.
quint16 SitePlanLabelAlign(int ADirection);

// Class 299: 1 SitePlanObjects, 2 ProjectList, 3 SitePlanParams, 4 SitePlanScenes, 5 SitePlanName,
// 6 UseInLayoutOverview (false), 7 LegendItems.
class TQClass_SitePlan : public TQ_Quarvo, public IQuarvoSitePlan, public IQuarvoLegendItemProducer {
    QUARVO_CLASS(TQClass_SitePlan, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 299;
    // The widening loop of the grid-fitted frame stops after this many passes.
    static constexpr int MaxFramePasses = 1000;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // SitePlanName, or text 2397 "Site plan".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 94; }
    // While started: objects, parameters, scenes.
    void TreeViewUI_CreateChildNodes() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A deleted scene leaves the document with its elements and layer.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // The copy moves 10 mm right and down and starts.
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override;
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;
    // A layout-overview plan of a layout is stored without objects and projects; AfterTQStore puts them back.
    void BeforeTQStore() override;
    void AfterTQStore() override;

    TQClass_SitePlanObjects* GetSitePlanObjects() const;
    TQClass_ProjectList* GetProjectList() const;
    TQClass_SitePlanParams* GetSitePlanParams() const;
    TQClass_SitePlanScenes* GetSitePlanScenes() const;
    QString SitePlanName() const override { return GetPVString(5); }
    void SetSitePlanName(const QString& Value) { SetPVString(5, Value); }
    bool UseInLayoutOverview() const { return GetPVBoolean(6); }
    void SetUseInLayoutOverview(bool Value) { SetPVBoolean(6, Value); }
    TQClass_LegendItems* GetLegendItems() const;

    // ---- IQuarvoSitePlan, IQuarvoLegendItemProducer ----
    int SitePlanObjectCount() override;
    TQClass_SitePlan* AsSitePlan() override { return this; }
    double SitePlanMapScale() const override;
    bool SITEPLAN_GetPageSizeNeeded(int& AWidth, int& AHeight) override;
    void BreakOffSitePlan(TQClass_IDList& ALayerNumbers) override;
    void SITEPLAN_PreparePageProjection(TQ_Quarvo& AProjectionParams) override;
    // Removes every scene from the document.
    void BeforeDelete() override;
    // The plan itself for a scale configuration when it is a layout-overview master plan; none otherwise.
    TQ_Quarvo* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    TQClass_LegendItems* LEGEND_GetItems() override { return GetLegendItems(); }

    // ---- lifecycle and objects ----
    // Toggles WorkStarted; when now started: layers, the objects' data (all failures raised together), rebuild.
    void SitePlanStartStop();
    bool CanBreakoff() const;
    void ObjectsFromLayoutOverview(TQClass_QQResult* AResult) override;
    void ObjectsFromTable(TQClass_Database& ADatabase, TQClass_Table& ATable);
    void SitePlanFromTable(TQClass_Database& ADatabase, TQClass_Table& ATable, const QString& AXField,
                           const QString& AYField, double AMinR, double AMaxR, double AMinH, double AMaxH) override;
    TQClass_SitePlanObject* AddSitePlanObject(const TQClass_ProjectParams& AProjectParams, int ALocationID);
    // The same with the object read from the given open database (before the application's databases exist, as at
    // the first start).
    TQClass_SitePlanObject* AddSitePlanObject(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams,
                                              int ALocationID);
    void LoadObjectsData();
    void ClearObjects();
    void TransGauss();
    // Without a meridian transformation (Meridian 0), whose coordinates stay as stored: the warning that names the
    // objects whose site object is in another system than most of the others (MixedCoordinateSystemsWarning); empty
    // with a meridian and when the objects share one system. An object whose site object is not loaded names none.
    QString UntransformedSystemsWarning() const;
    bool IsSubSitePlan() const;
    bool AllowPreparePage();
    bool AllowRoundCorners() const;
    void GetLayerNumbers(TQClass_IDList& ALayerNumbers) const override;
    void GetGenDataFieldNames(TStringList& AList) const;
    // The general data of every object type of the first project's database ("LOCREGHD"); false (nothing added)
    // without a project or with its database not open.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;

    // ---- rebuild ----
    void CheckSitePlanObjects(TSitePlanChangeFlag ChangeFlag) override;
    void CheckSitePlanObjectsProperties() override;
    TQ_Quarvo* SitePlanTreeNode(int ANode) override;
    void CheckRemoveSceneGraphicObjects(TQClass_SitePlanObject& AObject);
    void CheckSitePlanLayers(TQClass_SitePlanScene* AScene);
    void BuildObjectElements(TQClass_SitePlanObject& AObject);
    void RemoveScene(TQClass_SitePlanScene& AScene);
    void BuildLegend();

    // ---- calculation (TQClass_SitePlanCalculation.cpp) ----
    void SetFrameToObjectMax();
    void CalculateFinalFrame();
    void FitFinalFrame();
    void CalculateAutoScale();
    void FrameChanged();
    void CalculatePlanSize();
    void CheckSitePlanPositions(TSitePlanChangeFlag ChangeFlag) override;
    void PlaceSitePlanObject(TQClass_SitePlanObject& AObject);
    void BuildFrameScenes();
    void PreparePage();
    void SetSitePlanPosition(int NewX, int NewY);

    // ---- the object tool's preview map (TQClass_SitePlanPreview.cpp); pixels, y downwards ----
    // The client rectangle white.
    void ClearMap(QPainter& APainter, const QRect& AClient);
    // The objects' rectangle (black) and the frame (red) in the box at (VX, VY), the grid every RoundStep with
    // PrevShowGitt, then every object's preview position (0 where it cannot be computed).
    void DrawMapFrame(QPainter& APainter, int VX, int VY, const QSize& ABox);
    // A circle of radius 3 for each object inside the box (red when AIsSelected answers true for its index), with
    // PrevShowNames its long name.
    void DrawMapObjects(QPainter& APainter, int VX, int VY, const QSize& ABox,
                        const std::function<bool(int)>& AIsSelected);
    // ZoomIn doubles MapScaleFactor up to 128, any other tool halves it down to 1; the scroll bars keep the point.
    void MapZoom(TSitePlanMapToolType ATool, const QPoint& APoint, TSitePlanScrollBar& AHorizontal,
                 TSitePlanScrollBar& AVertical);

    // ---- quick view ----
    void QView_ParametersChanged();
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;

    // ---- run time ----
    bool PrevShowGitt = false;
    bool PrevShowNames = true;
    double PlanLR = 0;
    double PlanHR = 0;
    qint32 PlanLCMM = 0;
    qint32 PlanHCMM = 0;
    int MaxScOffX = 0;
    int MaxScOffY = 0;
    double MapScreenScale = 1.0;
    int MapScaleFactor = 1;
    int MapScrollX = 0;
    int MapScrollY = 0;
    TRect ToolScreenRect;
    bool WorkStarted = false;

private:
    IQuarvoGraphic* FindGraphic() const;
    TQClass_GraphicObjects* FindGraphicObjects() const;
    // One grid fit of the frame; true when it covers MinRP .. MaxHP.
    bool FitFrameToGrid(double PaperStep, int NX, int NY, double& Step);
    std::unique_ptr<TQ_Quarvo> FSaveSitePlanObjects;
    std::unique_ptr<TQ_Quarvo> FSaveProjectList;
};

} // namespace quarvo
