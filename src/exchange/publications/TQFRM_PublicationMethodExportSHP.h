// The frame of the shape-file export: the map preview of the method's layer and its attribute table, built when
// the frame is set up. It binds the method's events: the run is allowed only with a layer, and a written file is
// reported (not in automation mode).
//
// Failure behaviour: what building the layer raises (4858, 8559) passes out of SetupEdits; the method then has no
// layer and cannot run.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QAbstractTableModel;
class QTableView;

namespace quarvo {

class TQClass_PublicationMethodExportSHP;
class TQuarvo_GisViewerWnd;
class TQuarvoLabel;
class TQuarvoPageControl;
class TQuarvoPanel;
class TQuarvoTabSheet;

class TQFRM_PublicationMethodExportSHP : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportSHP, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportSHP(QWidget* AOwner);
    ~TQFRM_PublicationMethodExportSHP() override;
    void SetupEdits() override;
    TQClass_PublicationMethodExportSHP* Method() const;
    // Builds the method's layer on the viewer (unless it shows one) and the attribute table.
    void BuildPreview();
    // The first idle moment after creation: the whole map at 95 % of the zoom that fits it.
    void ApplicationEvents1Idle();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBHint;
    TQuarvoLabel* LB_ProcessPreview;
    TQuarvoPageControl* PageControl;
    TQuarvoTabSheet* Tab_Preview;
    TQuarvoTabSheet* Tab_Data;
    TQuarvo_GisViewerWnd* FGIS;
    QTableView* DBGrid1;
    bool FFirstUpdate = true;

private:
    std::unique_ptr<QAbstractTableModel> FGIS_DataSet;
};

} // namespace quarvo
