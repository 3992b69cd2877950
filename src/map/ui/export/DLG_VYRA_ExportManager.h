// The layer export manager: writes the shapes of one vector layer of a map into a GIS file (shape file, GML, MIF,
// KML, GeoJSON, DXF by the file's extension) in a chosen coordinate system. The shapes are all, the selected ones
// or those in the map's view, for shape files of one geometry type; a preview map shows exactly what is written.
//
// The preview layer is built on a pool task from a copy of the source layer and handed to the dialog through the
// event loop; widgets and viewers are made, filled and deleted on the user-interface thread only. Each rebuild has
// a number, and a result of an older rebuild is dropped. The export writes the preview's layer through temporary
// files that replace the target only when the writing succeeded.
//
// A non-numeric EPSG text stops the preview and the export with the conversion error; Save before the preview's
// layer exists raises "Argument out of range" and writes nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <QImage>

#include <memory>

namespace quarvo {

class IGIS_Viewer;
class TGIS_LayerVector;
class TQuarvoButtonEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoToolButton;
class TQuarvoToolbar;
class TQuarvo_GisViewerWnd;

class TDlgVYRAExportManager : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDlgVYRAExportManager(QWidget* AOwner = nullptr);
    ~TDlgVYRAExportManager() override;

    // The layer to export and the viewer of its map (the map's system and visible extent); neither is owned.
    void SetVectorSource(const TGIS_LayerVector* ALayer, const IGIS_Viewer* AViewer);
    // The opener's start: the code and the file name (may be empty) are shown, then the preview is built once.
    void Setup(int AEPSG, const QString& AFileName);

    void CreateHintsAndTags() override;
    int GetHelpID() override { return 10939; }
    bool FormKeyDown(QKeyEvent* Event) override;
    // The illustration of the help pages: a sample file name and code, and in place of the preview map a sample
    // picture with four red circle markers.
    void SetHelpCtrlClassMode() override;

    // Builds a new preview viewer and starts the task that fills it.
    void RebuildPreview();
    // The geometry group for shape files; Save enabled for a usable file name.
    void UpdateExportControls();
    // The file name's extension is ".shp", without regard to case.
    bool IsShapeFile() const;
    void BtnEdit_SaveFileNameButtonClick();
    void BtnEdit_EPSGButtonClick();
    void RB_OptionClick();
    void TBtn_SaveClick();
    void TBtn_HelpClick();

    // The preview viewer's layer once the task has handed it over; none before.
    TGIS_LayerVector* PreviewLayer() const;
    // The number of the latest rebuild.
    int RebuildNumber() const { return FRebuildNumber; }

    TQuarvoPanel* ControlBar;
    TQuarvoToolbar* ToolBar;
    TQuarvoToolButton* TBtn_Save;
    TQuarvoToolButton* TBtn_Help;
    TQuarvoLabel* LB_ExportFile;
    TQuarvoButtonEdit* BtnEdit_SaveFileName;
    TQuarvoGroupBox* Group_ExportSet;
    TQuarvoRadioButton* RB_All;
    TQuarvoRadioButton* RB_Selected;
    TQuarvoRadioButton* RB_VisibleExtent;
    TQuarvoGroupBox* Group_GeometrieType;
    TQuarvoRadioButton* RB_Points;
    TQuarvoRadioButton* RB_Arcs;
    TQuarvoRadioButton* RB_Polygons;
    TQuarvoLabel* LB_EPSG;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoImage* IMG_Info;
    TQuarvoGroupBox* Group_Preview;
    TQuarvoPanel* Panel_GIS;

private:
    void PreviewLayerReady(int ARebuildNumber, std::unique_ptr<TGIS_LayerVector> ALayer);

    const TGIS_LayerVector* FVectorSource = nullptr;
    const IGIS_Viewer* FSourceViewer = nullptr;
    TQuarvo_GisViewerWnd* FGIS = nullptr;
    bool FInSetup = false;
    int FRebuildNumber = 0;
};

// The help pages' sample preview: white, with four red circles of 12 x 12 pixels and a pen of 2 pixels.
QImage LayerExportHelpPicture(QSize ASize);

// Opens the export manager for the layer of the map's viewer, starting at the code and the file name.
TDlgVYRAExportManager* ShowLayerExportManager(QWidget* AOwner, const TGIS_LayerVector& ALayer,
                                              const IGIS_Viewer& AViewer, int AEPSG, const QString& AFileName);

} // namespace quarvo
