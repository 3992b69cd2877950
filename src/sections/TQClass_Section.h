// A cross-section (class 223): the objects taken from query results, the parameters, the section line and the
// scenes, kept inside a graphic document (the document's own section, child 8, and the items of its section
// collection). The section reaches its document only through IQuarvoGraphic on its parent chain; without one every
// operation that needs the document does nothing and leaves the stored data as it is.
//
// Failure behaviour: CalculatePaperX and CalcWorldVertex answer failure by flag and result and raise nothing (no
// page, no foot on the line, fewer than two line points, a segment of length 0, a horizontal or vertical scale that
// is 0, negative or not finite); LoadTin gives false for such scales and when no point projects. Reading an object's
// location row in AddQueryResult raises the database's error; RefreshSectionObjects skips every object that fails.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"
#include "platform/LeastForm.h"
#include "sections/TQ_MapScrollBar.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

namespace quarvo {

class TQClass_IDList;
class TQClass_LegendItems;
class TQClass_ProjectList;
class TQClass_ProjectParams;
class TQClass_ProjectionParams;
class TQClass_PolyPoints;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQClass_QuarvoObject;
class TQClass_GraphicElementar;
class TQClass_SectionObject;
class TQClass_SectionObjects;
class TQClass_SectionParams;
class TQClass_SectionPoint;
class TQClass_SectionPoints;
class TQClass_SectionScene;
class TQClass_SectionScenes;
class TQClass_WorldPoints3D;
class TQClass_World3DObjects;
struct TObjectLOCRegistry;

// The mouse tool of the section tools' plan view (stored nowhere).
enum class TSectionMapToolType : quint8 { Zeiger, ZoomIn, ZoomOut, Pan, DrawLine, DrawPrj };

// The pixel of a plan-view position that cannot be computed: outside every paint box.
inline constexpr int SectionMapNoPixel = 2147483647;

// Sender, whether the data may be embedded, and the in-out choice of the database link; false when cancelled.
using TSectionFinishDialog = std::function<bool(TQ_Quarvo* Sender, bool AllowEmbedd, bool& LinkToObjects)>;

// Class 223: 1 SectionObjects, 2 ProjectList, 3 SectionParams, 4 SectionPoints, 5 SectionScenes, 6 SectionName,
// 7 LegendItems.
class TQClass_Section : public TQ_Quarvo,
                        public IQuarvoSection,
                        public IQuarvoSceneProducer,
                        public IQuarvoLegendItemProducer {
    QUARVO_CLASS(TQClass_Section, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 223;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // SectionName, or text 2382 "Cross-section".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
    // Only while started: objects, points, parameters, scenes.
    void TreeViewUI_CreateChildNodes() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A scene leaves every object first.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // The copy moves 100 page units right and down onto new layers and starts.
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override;
    // A TQClass_DocumentLinksChangeInfo: projects moved to another project or database.
    void ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) override;

    // ---- children (never none) ----
    TQClass_SectionObjects* GetSectionObjects() const;
    TQClass_ProjectList* GetProjectList() const;
    TQClass_SectionParams* GetSectionParams() const;
    TQClass_SectionPoints* GetSectionPoints() const;
    TQClass_SectionScenes* GetSectionScenes() const;
    QString SectionName() const { return GetPVString(6); }
    void SetSectionName(const QString& Value) { SetPVString(6, Value); }
    TQClass_LegendItems* GetLegendItems() const;

    // ---- IQuarvoSection ----
    int SchnittBrgC() override;
    void BeforeDelete() override;
    bool SECTION_WorkStarted() override { return WorkStarted; }
    bool MustShowFinishSectionDialog() override;
    // FinishSection without user call options (the document closes).
    bool FinishSection(const TSectionFinishDialog& ASectionFinishDialog) override;
    bool HasSectionPoints() override;
    // The points are "x y z" lines in the section's system; the polyline is a TQClass_DrawPolyLine; the page's
    // projection places them.
    bool LoadTin(const TStringList& APoints3D, TQClass_GraphicElementar& APolyline) override;
    bool CalculatePaperX(double AX, double AY, int& APaperX) override;
    // SchnittLCMM by SchnittHCMM while KonfigurePage is set.
    bool SECTION_GetPageSizeNeeded(int& AWidth, int& AHeight) override;
    // The parameters from the section with MaxElevation while KonfigureProjection is set.
    void SECTION_PreparePageProjection(TQ_Quarvo& AProjectionParams) override;
    // HorizontalScale and the Scale of ScaleParams; true.
    bool SECTION_GetScales(double& AHorizontal, quint32& AVertical) override;
    bool IsLayerOfSection(int ALayer) const override;
    TQClass_Section* AsSection() override { return this; }
    void SECTION_BreakOffLegendScene(TQ_Quarvo& AScene) override;
    void BreakOffSection(TQClass_IDList& ALayerNumbers) override;

    // ---- IQuarvoSceneProducer, IQuarvoLegendItemProducer ----
    // The scene takes a free identifier, which every object then shows.
    void SceneAdded(TQClass_SectionScene* AScene) override;
    TQClass_LegendItems* LEGEND_GetItems() override { return GetLegendItems(); }

    // ---- lifecycle ----
    void SectionStart();
    void SectionStop(const TSectionFinishDialog& ASectionFinishDialog);
    bool FinishSection(bool UserCallOptions, const TSectionFinishDialog& ASectionFinishDialog);
    bool CanBreakoff() const;
    // Not held by a section collection (class 343).
    bool IsMasterSection() const;
    bool AllowPreparePage();
    bool ObjectLinkRequired() const;

    // ---- change notifications ----
    void SectionObjectsChanged(TSectionObjectsChangeFlag ChangeFlag) override;
    void CheckSectionObjects(TSectionObjectsChangeFlag ChangeFlag);
    void SectionDimensionChanged(TSectionObjectsChangeFlag ChangeFlag) override;
    // A scene's change (actions 201-204, 209-213, 233, 234) reaches every frame; anything else is ignored.
    void SectionPropChange(TQ_Quarvo* Sender, int TheAction) override;
    void RefreshSectionObjects() override;
    TQ_Quarvo* SectionTreeNode(int ANode) override;

    // ---- objects and scenes ----
    void SetFullSceneUsing();
    void CheckObjectSceneIDs();
    void RemoveSceneFromObjects(const TQClass_SectionScene& AScene);
    void DeleteScene(TQClass_SectionScene* AScene);
    bool FindSectionSceneName(int ElementLayer, int SectionSceneID, QString& SceneName) const override;
    // A legend scene's element drawn as plain graphics on the active layer, then the scene deleted. Nothing for
    // a scene of another kind or of another section.
    void BreakOffLegendScene(TQClass_SectionScene& Scene);
    void GetLayerNumbers(TQClass_IDList& ALayerNumbers) const override;
    void CheckSectionLayerName(TQClass_SectionObject& AObject);
    void CheckSectionLayerNames();
    void CheckRemoveGraphicObjects(TQClass_SectionObject& AObject);
    void ReconnectObjectFrame(TQClass_SectionObject& AObject);
    // The object of the result (nil when it is already in the section, its project is not in the result, or its
    // location row has no coordinates).
    TQClass_SectionObject* AddQueryResult(TQClass_QQQuery& AnQuery, const TQClass_QQResultObject& AnLoc);
    TQClass_SectionObject* AddSectionObject(const TQClass_ProjectParams& AProjectParams, int ALocationID,
                                            const TObjectLOCRegistry& ALocation, const QString& ALongName);
    // The general-data field names of the first project's open database (sorted, no duplicates).
    void GetGenDataFieldNames(TStringList& AList) const;

    // ---- arrangement (TQ_SectionArrangement.cpp) ----
    // Elevations, depth ranges, stations, the placement of every object on the line and of the elements that span
    // the section; then the page is fitted to the section.
    void ArrangeSection(TSectionObjectsChangeFlag ChangeFlag);
    // Stations, the ascending order by StartDistance (objects off the line first) and the horizontal positions.
    void SortSectionObjects();
    // The mean of the elevations other than 9999, which the objects with 9999 then take (0 when there is none).
    double CalcObjectElevations();
    void CalcElevationRange();
    // The object's elevation plus the number in the field CalculateAbsoluteVar names (types C and N; a code's norm
    // text for a coded field); 9999 stays the mark of a missing elevation.
    double GetObjectElevation(TQClass_QuarvoObject& AObject) const;
    void PlaceSectionObject(TQClass_SectionObject& AObject);
    // The element of the scene in the frames of the objects that can be used, from the last object to the first.
    TQClass_GraphicElementar* FindSharedSceneElement(const TQClass_SectionScene& AScene) const;
    void UpdateGroundLevelLines();
    void UpdateObjectInfoElements();
    void UpdateHorScaleElements();
    void UpdateLegendElements();
    // The unit of the section's coordinate system; empty without one.
    QString GetSectionUnitSymbol() const;
    // Fills the projection parameters so that the section's world coordinates (distance along the line,
    // elevation) fall onto the drawn objects: 0. Without element list or page, or without an object frame, 1;
    // the leftmost frame without elevation 2, without a log 3, showing no object of the section 4.
    int SectionProjectionOK(TQClass_ProjectionParams& AdjustedProjectionParams);

    // ---- object frames (TQ_SectionFrames.cpp) ----
    // Finds or creates the object's frame on its layer, connects its data and rebuilds its scene elements; nothing
    // without a graphic, element list or page. A failed load raises with text 4300 added and leaves the frame.
    void BuildObjectFrame(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag);
    // The frame of every object on the line built for the flag (BuildObjectFrame; a scenes load first removes the
    // object's graphics of another kind), the others' graphics removed. The objects that the frames will load are
    // loaded before, those of a project at once with one read per object table (OBJECT_LoadDataOfObjects), and
    // their structures are prepared for the graphic once for each object type, whose prepared definitions the
    // frames' objects then share (AddLoadedGraphicQuarvoObjectOfRun); a frame whose object that load left out loads
    // it itself.
    void BuildObjectFrames(TSectionObjectsChangeFlag ChangeFlag);
    void UpdateObjectLocationFromData(TQClass_SectionObject& AObject, TQClass_QuarvoObject& ALoaded);
    // Copies a changed scene setting into every frame's element of the scene.
    void ApplySceneChange(TQClass_SectionScene& AScene, TQ_Quarvo* Sender, int TheAction);
    void CollectLegendItems();
    void CheckDefaultScenes();

    // ---- geometry ----
    void CalcSectionPointsDistance();
    // The point's coordinates, or those of the section object it belongs to.
    void GetPointCoordinates(const TQClass_SectionPoint& APoint, double& X, double& Y) const;
    void CalcObjectCoordinates(TQClass_SectionObject& AObject) const;
    // Stores the location; true when X or Y changed.
    bool SetObjectLocation(TQClass_SectionObject& AObject, double X, double Y, quint32 AEPSG, double ZCoordB,
                           double ZCoordE) const;
    void TransformCoordinates();
    // With "Transform coordinates" at none (chm_None), whose coordinates stay as stored: the warning that names the
    // objects in another system than most of the others (MixedCoordinateSystemsWarning, with text 11353 on how to
    // convert them); empty in the other modes and when the objects share one system.
    QString UntransformedSystemsWarning() const;
    bool CheckVerticalIntersection(TQClass_SectionObject& AObject) const;
    bool CheckProjectedObjects();
    // Without CoordFactor.
    double GetObjectStation(const TQClass_SectionObject& AObject) const;
    int CalculatePaperX(double WorldX, double WorldY, bool& CalculateOK);
    bool CalcWorldVertex(double PX, double PY, double& NX, double& NY, double& NZ);
    void ClearSchnittLine();
    // From the first polyline element of the list (world coordinates RX, RY of its points).
    void LoadSectionLine(const TQ_Quarvo& APolyLines);
    // From an ungenerate line file read by the document.
    void LoadSectionLine(const QString& AFileName);
    void MovePointToObject(TQClass_SectionPoint& APoint, const TQClass_SectionObject& AObject) const;
    // Numbered "x y z" lines, Z the station in centimetres, then "END"; nothing without points.
    void SaveSectionLineAsUngenerateTin(const QString& AFileName);
    // The points that project onto the line appended as page points; false when none is there afterwards.
    bool LoadTin(const TQClass_ProjectionParams& PrjSystem, const TQClass_WorldPoints3D& WorldPoints3D,
                 TQClass_PolyPoints& PolyPoints);
    // The lines and polylines of the list as 3-D objects in world coordinates.
    void Create3DObjects(const TQ_Quarvo& AElements, TQClass_World3DObjects& AObjects);

    // ---- plan view of the section tools (TQ_SectionMap.cpp); pixels with y downwards ----
    // The world range: the objects' calculated coordinates (an extent of 0 widened to 100), FMaxExtend the larger
    // extent, widened to every line point, then Round(width / 10) added on all four sides. Nothing without objects.
    void CalcMap();
    // The pixels of every object (MapPapX/Y, and MapVIX/Y of the foot of a projected one) and of every line point
    // (PapX/Y) for the range's left MiR, bottom MiH and top MaH (MaR is not used) at AScale world units a pixel;
    // northings grow downwards with SouthernHemisphere. A value that cannot be computed gives SectionMapNoPixel.
    void CalcMapObjectsCoords(double MiR, double MiH, double MaR, double MaH, double AScale);
    // Sets MapScreenScale for a box of ABox pixels (the margin of 20 on each side) and draws the range's rectangle
    // at (VX, VY) in black.
    void DrawMapFrame(QPainter& APainter, int VX, int VY, const QSize& ABox);
    // The object tool's view: each object strictly inside the box as a circle of radius 3, red when AIsSelected
    // answers true for its index, else black, with its long name 7 pixels left of and 16 above it.
    void DrawMapObjects(QPainter& APainter, int VX, int VY, const QSize& ABox,
                        const std::function<bool(int)>& AIsSelected);
    // The line tool's view: the objects (direct red, projected purple with a line to the foot, others black), the
    // free line points as green squares and the line in blue.
    void DrawMapObjectsLine(QPainter& APainter, int VX, int VY, const QSize& ABox);
    // The client rectangle white.
    void ClearMap(QPainter& APainter, const QRect& AClient);
    // ZoomIn doubles MapScaleFactor up to 128, any other tool halves it down to 1; the scroll bars keep APoint.
    void MapZoom(TSectionMapToolType ATool, const QPoint& APoint, TMapScrollBar& AHorizontal, TMapScrollBar& AVertical);
    // The map point of a client position of the paint box: position + scroll position - 20.
    static QPoint ClientMousePosToMap(const QPoint& AClient, const TMapScrollBar& AHorizontal,
                                      const TMapScrollBar& AVertical);
    // When AScreenPos lies inside the paint box's screen rectangle: MapZoom at its map point, true. Else false and
    // nothing changes.
    bool CheckMouseWheel(const QRect& APaintBoxScreenRect, TSectionMapToolType ATool, const QPoint& AScreenPos,
                         TMapScrollBar& AHorizontal, TMapScrollBar& AVertical);

    // ---- run time ----
    double FMaxExtend = 0;
    int FMinElementX = 0;
    int FMaxElementX = 0;
    int FMinElementY = 0;
    int FMaxElementY = 0;
    int FSectionInnerHeight = 0;
    double MinSectionXCoord = 0;
    double MaxSectionXCoord = 0;
    double MinSectionYCoord = 0;
    double MaxSectionYCoord = 0;
    double MaxElevation = 0;
    double MinElevation = 0;
    double LowElevation = 0;
    int SchnittLCMM = 0;
    int SchnittHCMM = 0;
    double MapScreenScale = 1.0;
    int MapScaleFactor = 1;
    int MapScrollX = 0;
    int MapScrollY = 0;
    bool WorkStarted = false;
    // Left, top, right and bottom of the line or objects tool's window when it last hid; empty before.
    TRect ToolScreenRect;
    bool CoordinatesChanged = false;

private:
    // The objects loaded for the frames while BuildObjectFrames runs; none otherwise.
    struct TFrameObjects;
    TFrameObjects* FFrameObjects = nullptr;
    // Whether the frame of the object will load it for the flag (ConnectFrameData's rules).
    bool FrameNeedsObject(const TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag) const;
    void PreloadFrameObjects(TSectionObjectsChangeFlag ChangeFlag, TFrameObjects& AObjects);
    // The frame's scene elements rebuilt for the flag (steps of BuildObjectFrame).
    void ConnectFrameData(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag, bool& Changed);
    void RebuildSceneElements(TQClass_SectionObject& AObject, TSectionObjectsChangeFlag ChangeFlag, bool Changed);
    bool SceneTakesPart(const TQClass_SectionScene& AScene, const TQClass_SectionObject& AObject) const;
    IQuarvoGraphic* FindGraphic() const;
    TQClass_GraphicObjects* FindGraphicObjects() const;
    TQClass_GraphicPage* FindGraphicPage() const;
};

} // namespace quarvo
