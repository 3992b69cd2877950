// The search in polygons: finds the objects of one object layer of a map (a layer of database objects) that lie
// inside the selected or matching polygons of another layer of the same map, optionally widened by a buffer zone.
// The search area (the union of those polygons, and its buffer) and a marker of every hit are drawn into a small
// preview map; an executed search also selects the hits in the map, adding to its selection. The choices are kept
// per user under "ChildWindows\VYRA" and restored at the next SetupEdits.
//
// The polygons are merged in one union (GEOS's unary union), so an object inside two overlapping polygons counts
// once; the objects are tested against the search area prepared once.
//
// Failures: no polygon found, and a map without polygon layer, show 10150 "There is no polygon selected" and leave
// the map's selection as it was.
// An error inside the search (a condition the layer refuses, a failing geometry operation) passes on to the event
// boundary, which shows it; both viewers are unlocked, the cursor is restored and the search flag is cleared on
// the way out. A stored layer name that no longer exists leaves its list without a choice.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>
#include <QString>

namespace quarvo {

class TGIS_LayerVector;
class TQClass_VYRA_LayerElementarVector;
class TQClass_VYRA_Map;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TQuarvo_GisViewerWnd;

class TDlgVYRASearchInPolygon : public TQuarvoToolDlg {
    Q_OBJECT
public:
    // The registry place of the choices and the names of its values.
    static inline const QString SettingsSubKey = QStringLiteral("ChildWindows");
    static inline const QString SettingsSection = QStringLiteral("VYRA");
    static inline const QString PreviewLayerName = QStringLiteral("DemoLayer");

    explicit TDlgVYRASearchInPolygon(QWidget* AOwner = nullptr);
    ~TDlgVYRASearchInPolygon() override;

    void CreateHintsAndTags() override;
    int GetHelpID() override { return 10745; }
    // Ctrl+F4 and Escape hide the dialog.
    bool FormKeyDown(QKeyEvent* Event) override;
    // The illustration of the help pages: sample layer names, condition mode with "AreaID = 51", buffer 25.
    void SetHelpCtrlClassMode() override;

    // The map window's start: the dialog moves its top-left corner to the screen point, takes the map (not owned;
    // it must outlive the dialog's use or be replaced by the next SetupEdits), fills its lists, restores the stored
    // choices and runs the preview search.
    void SetupEdits(TQClass_VYRA_Map* AMap, const QPoint& APoint);
    // The map's selection changed: while the dialog is shown, the preview search runs again.
    void MapSelectionChanged();

    void OnRebuild();
    void SpinEdit_BufferChange();
    void Btn_ExecuteClick();
    void Btn_HelpClick();

    void FillObjectLayers();
    void FillPolygonLayers();
    void UpdateSearchControls();
    void LoadSearchSettings();
    void SaveSearchSettings();
    // The search; ASelect (the execute button only) also selects the hits in the map and first stores the choices.
    // Without ASelect it runs only with the automatic preview.
    void RunPolygonSearch(bool ASelect);
    void ShowSearchStatus(const QString& AText, int AImageIndex);
    void EnsureDemoLayer();
    void ClearPreview();
    void ZoomPreview();

    TQClass_VYRA_Map* QuarvoMap() const { return FQuarvoMap; }
    // The preview viewer and its layer "DemoLayer"; none before EnsureDemoLayer.
    TQuarvo_GisViewerWnd* PreviewViewer() const { return FGISDemo; }
    TGIS_LayerVector* PreviewLayer() const;
    bool InSearch() const { return FInSearch; }
    // The image number of the status; -1 while the status is empty.
    int StatusImageIndex() const { return FStatusImageIndex; }

    TQuarvoPanel* Panel_Top;
    TQuarvoLabel* LB_QuarvoHelpText;
    TQuarvoLabel* LB_QuarvoLayer;
    TQuarvoCBDropDownList* Cbx_QuarvoLayer;
    TQuarvoLabel* LB_PolygonLayer;
    TQuarvoCBDropDownList* Cbx_BaseLayer;
    TQuarvoRadioButton* RB_PolygonSelected;
    TQuarvoRadioButton* RB_PolygonCondition;
    TQuarvoMemo* Memo_PolygonCondition;
    TQuarvoButton* Btn_RefreshCondition;
    TQuarvoCheckBox* Check_UseBuffer;
    TQuarvoSpinEdit* SpinEdit_Buffer;
    TQuarvoLabel* LB_MapUnit;
    TQuarvoCheckBox* Check_AutoRefresh;
    TQuarvoPanel* Panel_PreviewGIS;
    TQuarvoButton* Btn_Execute;
    TQuarvoButton* Btn_Help;
    TQuarvoPanel* Panel_Status;
    TQuarvoImage* Img_State;
    TQuarvoLabel* LB_ProcessInfo;

protected:
    // The map loses any drawing left by the search.
    void hideEvent(QHideEvent* AEvent) override;

private:
    // The layer element chosen in the list; none without a choice or when it is no longer in the map.
    TQClass_VYRA_LayerElementarVector* ChosenLayer(const TQuarvoCBDropDownList* AList) const;
    // The search over the two chosen layers: the union of the polygons in scope and its buffer drawn into the
    // preview, the objects inside counted and marked there, and with ASelect selected in the map.
    void SearchObjects(TGIS_LayerVector& APolygons, TQClass_VYRA_LayerElementarVector& AObjects, bool ASelect);

    TQClass_VYRA_Map* FQuarvoMap = nullptr;
    TQuarvo_GisViewerWnd* FGISDemo = nullptr;
    bool FInSetup = false;
    bool FInSearch = false;
    int FStatusImageIndex = -1;
    // the ids of the shapes the search put into the preview layer
    QList<qint64> FPreviewShapes;
};

} // namespace quarvo
