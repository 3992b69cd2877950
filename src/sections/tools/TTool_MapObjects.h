// What the two object tool windows of the cross-sections and site plans share: a floating window that stays on
// top, with a plan view of the bound object's objects (a paint box with a 20-pixel margin and scroll bars of 0 to
// 32000 in steps of 8), the pointer, zoom, pan and "show all" modes, rubber-band selection, the list of the objects,
// the remove button, and the drop of object-manager nodes: single objects, measuring points, object queries and
// measuring-point queries of this program's tree view. Descendants bind a section or a site plan and supply the
// object access, the painting and the changes.
//
// Every handler does nothing while no object is bound. Painting errors are logged and swallowed; the other
// handlers report their errors through GuardedCall.
#pragma once

#include "platform/Messages.h"
#include "shell/Q3BForm.h"

#include <QPoint>
#include <QRect>

class QHBoxLayout;
class QScrollBar;

namespace quarvo {

class TQ_Quarvo;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQOM_Elementar;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoSpeedButton;
struct TRect;

class TTool_MapObjects : public TQuarvoToolDlg {
    Q_OBJECT
public:
    // The mouse modes both tools have (the values of both tools' mode enumerations).
    enum TMapMode : int { MapZeiger = 0, MapZoomIn = 1, MapZoomOut = 2, MapPan = 3 };
    // A plan-view scroll bar's range and small step.
    static constexpr int ScrollMax = 32000;
    static constexpr int ScrollStep = 8;
    // The margin of the plan in the paint box.
    static constexpr int MapMargin = 20;

    explicit TTool_MapObjects(QWidget* AOwner);

    // Posts "Quarvo-MQG" with the tool code and the number to the bound document's window; nothing without one.
    void ChangeTool(int AToolNumber);
    // The source is this program's tree view and its selected node an object, measuring point, object query or
    // measuring-point query node.
    bool CheckDragOver(QObject* ASource) const;
    // Takes the result objects of the node's query (the one object of a result node) into the bound object; true
    // when at least one was added. Nothing without a bound object, a node or a query.
    bool AddNode(TQOM_Elementar* ANode);
    // Client points of the paint box. A rectangle of at most 10 pixels in both directions does nothing; otherwise,
    // unless AExtend, the selection is cleared first, and the objects at press-x <= x < release-x and
    // press-y <= y < release-y are selected.
    void SelectObjectsInRectangle(const QPoint& ATopLeft, const QPoint& ABottomRight, bool AExtend);
    void UnSelectObjects();
    // Zoom factor 1 and both scroll bars at 0.
    void ShowAll();
    // The mouse mode (TMapMode).
    int MapMode() const { return FMapMode; }
    void SetMapMode(int AMode);
    // The plan-view point of a client point of the paint box: plus the scroll position, minus the margin.
    QPoint ClientToMap(const QPoint& AClient) const;
    // The bound object's objects that are selected in the list, in list order.
    QList<TQ_Quarvo*> SelectedObjects() const;
    bool IsObjectSelected(const TQ_Quarvo* AObject) const;
    // The list from the bound object's objects, sorted by caption; the selection kept where the objects remain.
    void RefreshList();
    void RefreshMap();
    // Enabled exactly while at least one list item is selected.
    void RefreshRemoveButton();

    TQuarvoSpeedButton* spd_SpeedZeiger;
    TQuarvoSpeedButton* spd_SpeedZoomIn;
    TQuarvoSpeedButton* spd_SpeedZoomOut;
    TQuarvoSpeedButton* spd_SpeedPan;
    TQuarvoSpeedButton* spd_SpeedPage;
    TQuarvoSpeedButton* spd_Scales;
    TQuarvoSpeedButton* spd_Scenes;
    TQuarvoSpeedButton* spd_Help;
    TQuarvoLabel* ST1LBCaption;
    TQuarvoLabel* C2;
    TQuarvoLabel* ST1LBListe;
    TQuarvoListView* ST1LBLocs;
    TQuarvoButton* btn_BTDelete;
    TQuarvoLabel* LBX;
    TQuarvoLabel* ST1LBX;
    TQuarvoLabel* LBY;
    TQuarvoLabel* ST1LBY;
    // The paint box and its scroll bars.
    QWidget* ST1Map;
    QScrollBar* HorSB;
    QScrollBar* VerSB;

    bool MouseLButtonDown = false;
    QPoint MousePosDown;
    QPoint MousePosPrev;
    QPoint PanStartPosition;

protected:
    // ---- what the descendant supplies ----
    virtual TQ_Quarvo* BoundObject() const = 0;
    virtual int ObjectCount() const = 0;
    virtual TQ_Quarvo* MapObject(int AIndex) const = 0;
    virtual QString ObjectCaption(int AIndex) const = 0;
    // The object's plan-view position (MapPapX, MapPapY) as the last painting computed it.
    virtual QPoint ObjectMapPosition(int AIndex) const = 0;
    // The first object within 3 pixels of the plan-view point; -1 for none.
    virtual int ObjectAt(const QPoint& AMapPoint) const = 0;
    // Clears the box, and with objects draws the frame and the objects at (VX, VY).
    virtual void PaintMap(QPainter& APainter, const QSize& ABox, int VX, int VY) = 0;
    // The bound object's zoom at the plan-view point for the mode; the scroll bars follow.
    virtual void MapZoom(int AMode, const QPoint& AMapPoint) = 0;
    virtual void ResetMapScale() = 0;
    virtual WPARAM ToolMessageCode() const = 0;
    virtual int HelpClass() const = 0;
    virtual quint16 ProgressCaption() const = 0;
    // Offers one result object; true when it was added.
    virtual bool OfferResult(TQClass_QQQuery& AQuery, const TQClass_QQResultObject& AResult) = 0;
    // After a drop added objects; AHadObjects tells whether the bound object had objects before.
    virtual void ObjectsAdded(bool AHadObjects) = 0;
    virtual void RemoveSelectedObjects() = 0;
    // The values of the first selected object; empty without selection.
    virtual void RefreshValues() = 0;

    // Fills the rectangle, scroll positions and zoom of the window from the bound object's view fields.
    void RestoreView(const TRect& AScreenRect, int AScrollX, int AScrollY);
    // Stores them back.
    void StoreView(TRect& AScreenRect, int& AScrollX, int& AScrollY) const;
    // Puts a descendant's button into the tool bar after the first AIndex buttons.
    void InsertToolButton(int AIndex, TQuarvoSpeedButton* AButton);
    // "value (calculated value)", both with 5 decimals: the coordinate lines of the values.
    static QString CoordinateText(double AValue, double ACalculated);
    // Empties the list without reporting a change of the selection.
    void ClearList();
    // Unbinds; called when the window hides.
    virtual void FormHide() = 0;
    // The panel below the list in which the descendant places its own controls.
    TQuarvoPanel* OptionsPanel() const { return FOptionsPanel; }
    // A warning of objects whose coordinates are used untransformed in different systems (the bound object's
    // UntransformedSystemsWarning), captioned "Transform coordinates"; nothing for an empty text.
    static void WarnOfUntransformedSystems(const QString& AWarning);
    bool FInSetup = false;

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void MapPaint();
    void MapMousePress(const QPoint& APos);
    void MapMouseMove(const QPoint& APos);
    void MapMouseRelease(const QPoint& APos, bool AShift);
    void ListSelectionChanged();
    void Drop(QObject* ASource);

    TQuarvoPanel* FOptionsPanel;
    QHBoxLayout* FToolBar = nullptr;
    int FMapMode = MapZeiger;
    // The rubber band drawn over the plan while the button is down in pointer mode; empty otherwise.
    QRect FRubberBand;
    bool FInListRefresh = false;
};

} // namespace quarvo
