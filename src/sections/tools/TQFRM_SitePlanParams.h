// The property page of a site plan's parameters: the size by scale or by width and height, the position on the
// page, the automatic page layout and the display of the smallest DIN paper that holds the plan at its position.
//
// Every change is written at once and reported: 235 for scale, size and a switched-on page layout, 293 for the
// position and a switched-off page layout. The refresh code 9 recomputes the size and paper display. Without a site
// plan above the parameters the size-mode choice does nothing and the paper display stays as it is.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_SitePlan;
class TQClass_SitePlanParams;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The paper display of a plan of APlanWidth by APlanHeight tenths of millimetres at the position (AX, AY): the DIN
// format that holds position plus plan ("A4 Landscape ( 29.7 x 21.0 cm )"), ">A0 ( L x H cm )" with the plan's own
// size, or text 1371 "Cannot be displayed !".
QString SitePlanPaperSizeText(qint32 AX, qint32 AY, qint32 APlanWidth, qint32 APlanHeight);

class TQFRM_SitePlanParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SitePlanParams, TQ3PropertyFrame)
public:
    explicit TQFRM_SitePlanParams(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // 9: the size and paper display again; others as the base.
    void RefreshPropertyFrameData(int Param) override;
    // Scale 25000, position 5 and 10, automatic page, the scale panel.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SitePlanParams* Params() const;
    // The size line of the scale panel, the computed scale of the size panel and the paper display.
    void RefreshSizeDisplay();
    // ADefineSize: "Define width and height", taking over the plan's current size; else "Define scale".
    void SizeModeChange(bool ADefineSize);

    // The site plan above the bound parameters; none.
    TQClass_SitePlan* ParentSitePlan = nullptr;

    QGroupBox* GBSize = nullptr;
    TQuarvoRadioButton* RBSizeScale = nullptr;
    TQuarvoRadioButton* RBSizePaper = nullptr;
    QGroupBox* GBS = nullptr;
    TQuarvoPanel* PanelScale = nullptr;
    TQuarvoSpinEdit* EdMapScale = nullptr;
    TQuarvoLabel* LBX = nullptr;
    TQuarvoLabel* ST4LBSLC = nullptr;
    TQuarvoLabel* LBY = nullptr;
    TQuarvoLabel* ST4LBSHC = nullptr;
    TQuarvoPanel* PanelSize = nullptr;
    TQuarvoSpinEdit* EDWidth = nullptr;
    TQuarvoSpinEdit* EDHeight = nullptr;
    TQuarvoLabel* LBSizeScale = nullptr;
    TQuarvoEdit* EDSConstrains = nullptr;
    QGroupBox* GBPosScale = nullptr;
    TQuarvoSpinEdit* ST4REPosX = nullptr;
    TQuarvoSpinEdit* ST4REPosY = nullptr;
    QGroupBox* GBPage = nullptr;
    TQuarvoCheckBox* CBKPage = nullptr;
    TQuarvoLabel* ST4Min = nullptr;
    TQuarvoLabel* ST4LBMinT = nullptr;

private:
    void ShowSizeMode(bool ADefineSize);
    void ScaleChange();
    void SizeChange();
    void ConstrainsChange();
    void PositionChange(bool AX);
    void PageChange();
};

} // namespace quarvo
