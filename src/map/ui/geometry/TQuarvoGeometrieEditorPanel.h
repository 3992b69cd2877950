// The map preview of the object data editor: a small map that shows the edited object's point or geometry, lets
// the user draw, move and delete it with the geometry editor (own viewer in EPSG 3785), and writes it back into the
// object: a point object (its type has no map-geometry table) as XCOORD, YCOORD and EPSG, a geometry object as WKT
// in GEOWKT of the first record of its map-geometry table (table type 34), always in the object's coordinate system.
// Every coordinate stays a double from the object to the edits, the WKT texts and back.
//
// The display settings of the editing layers (TQClass_GeoEditor_Behavior) are read from the user registry when the
// controls are built and stored there when the panel goes.
//
// The first object of the panel's life is zoomed two seconds after loading, with the viewer hidden meanwhile; the
// panel is the timer's context, so a panel destroyed before is never touched. Later objects keep the last zoom.
#pragma once

#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "map/editor/GeometryEditorTypes.h"
#include "runtime/ui/QuarvoControls.h"

#include <QEvent>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QStatusBar;

namespace quarvo {

class TGeometryEditor;
class TQClass_GeoEditor_Behavior;
class TQClass_QuarvoObject;
class TQClass_Table;
class TQuarvoButtonEdit;
class TQuarvoNumericEdit;
class TVYRAFormatConverter;

// "POINT(x y)" with each coordinate in general notation (12 significant digits) and a point as decimal separator;
// empty when X or Y is 0.
QString PointTextFromDoubles(double AX, double AY);
// The point of a geometry text (its centroid) in full precision; false for a text that does not parse or is empty.
bool PointFromGeometryText(const QString& AText, double& AX, double& AY);

class TQuarvoGeometrieEditorPanel : public TQuarvoPanel, public IQuarvoGeometrieEditorPanel {
    Q_OBJECT
public:
    // The delay of the first zoom after loading, in milliseconds.
    static constexpr int FirstZoomDelay = 2000;
    // The EPSG code of the editor's own viewer.
    static constexpr int EditorEPSG = 3785;

    explicit TQuarvoGeometrieEditorPanel(QWidget* AOwner);
    ~TQuarvoGeometrieEditorPanel() override;

    QWidget* Widget() override { return this; }
    void SetupControls() override;
    void SetupEdits(TQClass_QuarvoObject* AObject) override;
    void PostDataEdit() override;
    void SetInputEnabled(bool AEnabled) override;
    bool InputEnabled() const { return FInputEnabled; }
    void UpdateDisplaySettings() override;
    void UpdateCoordinatesByQuarvoObject(TQClass_QuarvoObject* AObject) override;
    void LanguageChanged() override;
    bool Busy() const override;

    // Writes the coordinate strip into the object and redraws (the refresh button, Enter in an edit).
    void UpdatePreviewAndQuarvoObject();
    // The refresh button is enabled unless the edits hold the object's X, Y and EPSG.
    void UpdateRefreshButtonState();
    // Where the display-options dialog posts its changes; the panel itself by default.
    void SetMessageHandler(QObject* AHandler) { FMessageHandler = AHandler; }

    TGeometryEditor* Editor() const { return FEditor.get(); }
    TQClass_GeoEditor_Behavior* EditorBehavior() const { return FEditorBehavior.get(); }
    TSupportedGeometries GeometryTypes() const { return FGeometryTypes; }
    bool InSetup() const { return FInSetup; }
    double LastZoom() const { return FLastZoom; }
    bool IsPointObject() const;

    // The handlers of the buttons and menus (public for the hosts' keyboard paths and the tests).
    void BtnWholeMapClick();
    void BtnZoomClick();
    void BtnMoveClick();
    void BtnDrawClick();
    void BtnModifyClick();
    void BtnDeleteClick();
    void ShapePatternItemClick(::QAction* AItem);
    void UnitsScaleItemClick(::QAction* AItem);
    void ButtonShapePropertiesClick();
    void BtnEditEPSGClick();

    // Controls, named as in the form.
    TQuarvoPanel* FControlBar = nullptr;
    TQuarvoToolbar* FToolBarForButtons = nullptr;
    TQuarvoToolbar* FToolBarForControlScale = nullptr;
    TQuarvoToolbar* FToolBarForShapeProperties = nullptr;
    TQuarvoToolButton* FBtnWholeMap = nullptr;
    TQuarvoToolButton* FBtnZoom = nullptr;
    TQuarvoToolButton* FBtnMove = nullptr;
    TQuarvoToolButton* FBtnDraw = nullptr;
    TQuarvoToolButton* FBtnModify = nullptr;
    TQuarvoToolButton* FBtnDelete = nullptr;
    TQuarvoToolButton* FcbGeometryMode = nullptr;
    TQuarvoToolButton* FcbUnitsScaleControl = nullptr;
    TQuarvoToolButton* FButtonShapeProperties = nullptr;
    TQuarvoPopupMenu* FPopUpMenuShapePattern = nullptr;
    TQuarvoPopupMenu* FPopUpMenuUnitsScaleControl = nullptr;
    TQuarvoPanel* FPanelCoordinateEdits = nullptr;
    TQuarvoNumericEdit* FEditXCoord = nullptr;
    TQuarvoNumericEdit* FEditYCoord = nullptr;
    TQuarvoButtonEdit* FBtnEdit_EPSG = nullptr;
    TQuarvoButton* FBtnRefreshMap = nullptr;
    QStatusBar* FStatusBar = nullptr;
    QLabel* FStatusPanel = nullptr;
    TQuarvoPanel* FEditorPanel = nullptr;

protected:
    // The display-options dialog reports here unless the host named a handler: a change of type 360 applies the
    // settings to the editor.
    bool event(QEvent* AEvent) override;

private:
    void Event_OnChangeGeometry(const QString& AWKT);
    void Event_OnChangeGeometryMode(TGeometryMode AMode);
    void Event_OnMousePosCoordConvert(int SourceEPSG, double SourceX, double SourceY, double& DestX, double& DestY);
    void RebuildShapePatternMenu();
    void ShowModeImage(TGeometryMode AMode);
    void ZoomFirstTime();
    void ReleaseEditingButtons();
    int EditEPSG() const;
    // The object's map-geometry table, none when it has none.
    TQClass_Table* FindGeometryTable() const;
    bool IsGeometryObject() const;

    bool FInSetup = false;
    std::unique_ptr<TGeometryEditor> FEditor;
    QString FBufferedWKT;
    TQClass_Table* FVYRATable = nullptr;
    TQClass_QuarvoObject* FQuarvoObject = nullptr;
    bool FInputEnabled = true;
    TSupportedGeometries FGeometryTypes;
    double FLastZoom;
    std::unique_ptr<TQClass_GeoEditor_Behavior> FEditorBehavior;
    QPointer<QObject> FMessageHandler;
    std::unique_ptr<TVYRAFormatConverter> FFormatConverter;
};

// Fills GeometrieEditorPanelFactory: the object data editor's map preview becomes this panel.
void RegisterGeometrieEditorPanel();

} // namespace quarvo
