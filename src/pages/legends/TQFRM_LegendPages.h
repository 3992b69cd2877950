// The pages of a legend element: TQFRM_LegendOptions (the element the legend is calculated for, the spacing of its
// entries, the distance to its edge, a fixed width, the alignment and the break-up into single elements),
// TQFRM_LegendItemStructure (the largest symbol of an entry and where its text stands) and TQFRM_LegendMacro (one
// legend label with placeholders and the standard that resolves them). Lengths are shown in millimetres and stored
// in tenths after the edit limited them to its range. A page without its object shows nothing and stores nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

namespace quarvo {

class TQClass_LegendItemStructure;
class TQClass_LegendMacro;
class TQClass_LegendOptions;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_LegendOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LegendOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_LegendOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LegendOptions* Options() const;

    TQuarvoPanel* PNLink;
    TQuarvoLabel* LBLink;
    TQuarvoButtonEdit* EDLinkTo;
    TQuarvoGroupBox* GBSize;
    TQuarvoSpinEdit* EDWideX;
    TQuarvoSpinEdit* EDWideY;
    TQuarvoGroupBox* GBBorder;
    TQuarvoSpinEdit* EDRandX;
    TQuarvoSpinEdit* EDRandY;
    TQuarvoGroupBox* GBWidth;
    TQuarvoCheckBox* CBFixedWidth;
    TQuarvoSpinEdit* EDFWidth;
    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;
    TQuarvoButton* BtBreakOff;

private:
    // The link dialog for the source element, only inside a graphic element; the focus returns to the tree.
    void ChooseSourceElement();
    void BtBreakOffClick();
};

class TQFRM_LegendItemStructure : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LegendItemStructure, TQ3PropertyFrame)
public:
    explicit TQFRM_LegendItemStructure(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LegendItemStructure* Structure() const;

    TQuarvoGroupBox* GBSize;
    TQuarvoSpinEdit* EDWideX;
    TQuarvoSpinEdit* EDWideY;
    TQuarvoGroupBox* GBAlign;
    // the cross around the symbol's place: above, left, right, below
    TQuarvoRadioButton* RB_Top;
    TQuarvoRadioButton* RB_Left;
    TQuarvoRadioButton* RB_Right;
    TQuarvoRadioButton* RB_Bottom;
    TQuarvoLabel* LB_Top;
    TQuarvoLabel* LB_Left;
    TQuarvoLabel* LB_Right;
    TQuarvoLabel* LB_Bottom;

private:
    std::array<TQuarvoRadioButton*, 4> AlignButtons() const { return {RB_Left, RB_Right, RB_Top, RB_Bottom}; }
    void StoreAlign();
};

class TQFRM_LegendMacro : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LegendMacro, TQ3PropertyFrame)
public:
    explicit TQFRM_LegendMacro(QWidget* AOwner);
    // Fills the standard list: the automatic entry and the installed standards, sorted.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LegendMacro* LegendMacro() const;

    TQuarvoLabel* LBLegend;
    TQuarvoButtonEdit* EDLegend;
    TQuarvoPanel* PNStandard;
    TQuarvoLabel* LBStandard;
    TQuarvoCBDropDownList* CBL_TRC;

private:
    void EditMacro();
};

} // namespace quarvo
