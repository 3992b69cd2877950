// The quick-view pages of values of the whole layout: the number of the first printed page, the horizontal and the
// vertical scale, the map scale and start point of the site plan, and the visibility of the layers marked for the
// quick settings. Spin edits store their value limited to the edit's range and rounded half to even.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Layers;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The limited value of the edit rounded to the nearest whole number, halves to even.
qint64 RoundedSpinValue(const TQuarvoSpinEdit& AEdit);

// The edit accepts 1 to 65,535, the range of the stored 16-bit number, so that no value wraps.
class TQFRM_QVC_PrintPageStartNumber : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_PrintPageStartNumber, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_PrintPageStartNumber(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBStart;
    TQuarvoSpinEdit* REStartPage;
};

// Both scale pages: "1:" and the scale, 1 to 1,000,000; 206.
class TQFRM_QVC_ScaleParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_ScaleParams, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_ScaleParams(QWidget* AOwner, quint16 ACaption = 3239, int AStep = 1);
    void SetupEdits() override;

    TQuarvoLabel* LBScale;
    TQuarvoLabel* LB1;
    TQuarvoSpinEdit* REScale;
};

class TQFRM_QVC_ScaleParamsHorScale : public TQFRM_QVC_ScaleParams {
    QUARVO_FRAME_CLASS(TQFRM_QVC_ScaleParamsHorScale, TQFRM_QVC_ScaleParams)
public:
    explicit TQFRM_QVC_ScaleParamsHorScale(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
};

class TQFRM_QVC_ScaleParamsVerScale : public TQFRM_QVC_ScaleParams {
    QUARVO_FRAME_CLASS(TQFRM_QVC_ScaleParamsVerScale, TQFRM_QVC_ScaleParams)
public:
    explicit TQFRM_QVC_ScaleParamsVerScale(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
};

// The map scale (244), the start point (246, a text that is no number stores 0) stepped by the item's StartStep
// (100 without one), and the reset (245). Parameter 10 of RefreshPropertyFrameData reads the item again.
class TQFRM_QVC_SiteplanScale : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_SiteplanScale, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_SiteplanScale(QWidget* AOwner);
    void SetupEdits() override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBScale;
    TQuarvoLabel* LB1;
    TQuarvoSpinEdit* REScale;
    TQuarvoLabel* LBMinX;
    TQuarvoSpinEdit* REXMin;
    TQuarvoLabel* LBMinY;
    TQuarvoSpinEdit* REYMin;
    TQuarvoButton* BtReset;
};

// One check box a layer marked for the quick settings; unticking hides the layer (271) and the open pages are
// read again. The panel is 22 pixels a marked layer plus 35 high, at most 169.
class TQFRM_QVC_Layers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_Layers, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_Layers(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode, bool AChecked);
    // The layer list of the item's document, looked up anew; none without one.
    TQClass_Layers* Layers() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Tree;
    TQuarvoCxTreeList* TreeList;

private:
    int FSetups = 0;
};

} // namespace quarvo
