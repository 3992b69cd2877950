// The pages of a fill sign's colours and of a symbol's fill and outline: TQFRM_SignColors (standard or user colours,
// background and foreground, transparency, the line width of vector patterns), TQFRM_SimpleSignColors (background,
// foreground and transparency only), TQFRM_SimpleRaster (the raster pattern of a merged sign) and
// TQFRM_SymbolSignOutLine (the raster pattern, its colours and the outline of a symbol-like owner stacked as
// sub-pages). Each page stores at once and posts its code; without its object it shows and stores nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_MergedSign;
class TQClass_SignColors;
class TQClass_SignOutLine;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TSignBox;

// The stored line width of a vector pattern for a width typed on the page: limited to 1..50, rounded, minus 1.
quint8 StoredPenWidth(double AWidth);

class TQFRM_SignColors : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SignColors, TQ3PropertyFrame)
public:
    explicit TQFRM_SignColors(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SignColors* SignColors() const;
    // The graphic sign whose colours these are; none without one.
    TQClass_GraphicSign* GraphicSign() const;

    TQuarvoRadioButton* RBDefault;
    TQuarvoRadioButton* RBUser;
    TQuarvoLabel* LBBack;
    TQuarvoGDIComboBox* BackColBox;
    TQuarvoLabel* LBFront;
    TQuarvoGDIComboBox* SignColBox;
    TQuarvoCheckBox* CBTrans;
    TQuarvoLabel* WithLabel;
    TQuarvoSpinEdit* EdWidth;
    TQuarvoLabel* LBDruck;

private:
    void ApplyEnableRules();
    void DefaultClick();
};

class TQFRM_SimpleSignColors : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleSignColors, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleSignColors(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SignColors* SignColors() const;

    TQuarvoLabel* LBBack;
    TQuarvoGDIComboBox* BackColBox;
    TQuarvoLabel* LBFront;
    TQuarvoGDIComboBox* SignColBox;
    TQuarvoCheckBox* CBTrans;
};

class TQFRM_SimpleRaster : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleRaster, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleRaster(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MergedSign* MergedSign() const;

    TSignBox* TheSignBox;
};

class TQFRM_SymbolSignOutLine : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SymbolSignOutLine, TQ3PropertyFrame)
public:
    explicit TQFRM_SymbolSignOutLine(QWidget* AOwner);
    // The sign sub-page edits the pair's fill pattern, the colour sub-page its colours, the line sub-page the
    // outline, all with the same frame handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SignOutLine* SignOutLine() const;

    TQ3PropertyFrame* SubFrameSign;
    TQ3PropertyFrame* SubFrameColors;
    TQuarvoBevel* Bevel;
    TQuarvoLabel* LBOutline;
    // none while the line page is not registered
    TQ3PropertyFrame* SubFrameLine;
};

void RegisterSignColorPages();

} // namespace quarvo
