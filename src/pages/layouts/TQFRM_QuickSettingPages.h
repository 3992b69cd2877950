// The pages of a layout's quick settings: the document's quick-view configuration (all quick-setting frames stacked),
// the save frame under them, the page that chooses and orders the quick-setting classes, the hint of the class tree,
// and the pages of the start elevation, the coordinates, the map rotation and the paper size with its orientation.
#pragma once

#include "pages/layouts/QView_BuildFrames.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Graphic;
class TQClass_PageParams;
class TQClass_PaperSizes;
class TQuarvoButton;
class TQuarvoCaptionPanel;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// All quick settings of the configuration's document in FramePanel; the hint 3576 when there are none.
class TQFRM_GraphicQVConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicQVConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicQVConfig(QWidget* AOwner);
    ~TQFRM_GraphicQVConfig() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoLabel* LBQVHint;
    TQuarvoPanel* FramePanel;
    TQuickSettingFrames SubFrames;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

// Bound to a quick-view layout: Save (284) is enabled while the document's quick settings are changed and not saved;
// the frame has no height when the layout's quick settings may not be saved.
class TFRM_QVC_SaveSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TFRM_QVC_SaveSettings, TQ3PropertyFrame)
public:
    explicit TFRM_QVC_SaveSettings(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoCaptionPanel* AHint;
    TQuarvoButton* BTSave;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TQClass_Graphic* Graphic() const;
    void LayOut();
};

// The offered quick-setting classes of a document in their order; Edit opens the class tree.
class TQFRM_GraphicQVClasses : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicQVClasses, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicQVClasses(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void UpdateButtons();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    // A drag inside the list ended over the position.
    void DropAt(int ADropIndex);

    TQuarvoCaptionPanel* PN2;
    TQuarvoListView* SeriesView;
    TQuarvoSpeedButton* SB_Up;
    TQuarvoSpeedButton* SB_Down;
    TQuarvoSpeedButton* SB_Work;
    TQuarvoCheckBox* cbx_QickSettingsStandard;
    TQClass_Graphic* TheGraphic = nullptr;

private:
    void Moved(bool AMoved);
};

class TQFRM_QVConfigTree : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVConfigTree, TQ3PropertyFrame)
public:
    explicit TQFRM_QVConfigTree(QWidget* AOwner);
    TQuarvoLabel* LBHint;
};

// The start elevation is changed only through the value dialog that entering the edit opens (203 on OK).
class TQFRM_QVC_MFrameStartElevation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_MFrameStartElevation, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_MFrameStartElevation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void EDStartEnter();

    TQuarvoLabel* LBStart;
    TQuarvoSpinEdit* EDStart;
    TQuarvoLabel* LBUnit;
};

// Typing writes at once and posts nothing; entering an edit runs the page as a dialog, whose OK posts 321.
class TQFRM_QVC_Coordinates : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_Coordinates, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_Coordinates(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* REX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* REY;
};

class TQFRM_QVC_MapRotation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_MapRotation, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_MapRotation(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LB_Angle;
    TQuarvoSpinEdit* Spin_Angle;
};

// The paper of the page parameters chosen from the list (263) and turned (263 only when the orientation changed).
// The list leaves its quick-setting mode when the page goes.
class TQFRM_QVC_PaperSizes : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVC_PaperSizes, TQ3PropertyFrame)
public:
    explicit TQFRM_QVC_PaperSizes(QWidget* AOwner);
    ~TQFRM_QVC_PaperSizes() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void ddl_PaperSizesChange();
    void AlignClick(bool ALandscape);

    TQuarvoLabel* lbl_PaperSizes;
    TQuarvoCBDropDownList* ddl_PaperSizes;
    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton* rbt_AlignPortrait;
    TQuarvoRadioButton* rbt_AlignLandscape;
    TQClass_PageParams* FParentPageParams = nullptr;

private:
    TQClass_PaperSizes* List() const;
};

void RegisterQuickSettingPages();

} // namespace quarvo
