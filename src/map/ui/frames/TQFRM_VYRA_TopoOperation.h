// The property frame of a topological operation (class 1017): its name, its kind, the buffer distance, and a live
// preview of the result, on fixed sample shapes or on the real data of the sources.
//
// The schematic preview draws the sample diamonds A and B (a one-operand operation the single shape A) hatched in
// red, labelled "A" and "B", and the model's result of them in green, labelled "C". The real-data preview runs the
// operation and draws its results in green. Errors of a real-data run are the model's (an empty source A raises
// 8263); the preview is then empty and the error reaches the event boundary.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QPointF>

#include <vector>

namespace quarvo {

class TGIS_LayerVector;
class TQClass_VYRA_TopoOperation;
class TQuarvo_GisViewerWnd;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
enum class TTopoOpType : quint8;

class TQFRM_VYRA_TopoOperation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_TopoOperation, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_TopoOperation(QWidget* AOwner);
    ~TQFRM_VYRA_TopoOperation() override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_TopoOperation* Operation() const;

    void Edit_NameChange();
    void CBx_OpTypeChange();
    void RB_PreviewModeClick();
    void SpinEdit_BufferChange();

    // The preview layers replaced by empty ones in the viewer.
    void ClearPreviewLayer();
    // The viewer shows the preview's extent with a margin, repainted.
    void UpdatePreviewLayer();
    void UpdateTopoDemoPreview();
    void UpdateTopoRealDataPreview();
    // The schematic or the real-data preview, after the checked button.
    void UpdateTopoPreview();

    // Operations 0 to 3 and tot_Compare combine two operands; the convex hull and the buffer take the first only.
    static bool TakesTwoOperands(TTopoOpType AType);
    // The vertices of the sample shapes (map units; the polygons are closed on the first vertex).
    static const std::vector<QPointF>& SampleShapeA();
    static const std::vector<QPointF>& SampleShapeB();
    static const std::vector<QPointF>& SampleShapeSingleA();

    TQuarvoPanel* Panel_TopoType;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_Name;
    TQuarvoLabel* LB2;
    TQuarvoCBDropDownList* CBx_OpType;
    TQuarvoPanel* Panel_TopoParams;
    TQuarvoLabel* LB3;
    TQuarvoSpinEdit* SpinEdit_Buffer;
    TQuarvoPanel* Panel_Preview;
    TQuarvoPanel* Panel_PreviewButtons;
    TQuarvoRadioButton* RB_SymbolPreview;
    TQuarvoRadioButton* RB_DataPreview;
    TQuarvoPanel* Panel_PreviewGIS;
    // the preview viewer, owned by the frame through its panel
    TQuarvo_GisViewerWnd* FGISDemo;
    // the operand shapes and the result shapes of the current preview, owned by the viewer; none before the first
    TGIS_LayerVector* FPreviewLayer = nullptr;
    TGIS_LayerVector* FResultLayer = nullptr;

    static constexpr const char* PreviewLayerName = "TopoPreview";
    static constexpr const char* ResultLayerName = "TopoPreviewResult";

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Panel_TopoParams 40 pixels high for the buffer, else 0 and hidden.
    void AdjustTopoParams();
};

} // namespace quarvo
