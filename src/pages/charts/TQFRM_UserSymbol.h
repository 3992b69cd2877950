// The pages of symbols and texts that the user places on a chart:
// - TQFRM_UserSymbol: name, position, width and height (-2 to 2), absolute axis coordinates and clipping.
// - TQFRM_UserText: name, position, absolute axis coordinates, clipping and the text (disabled while the name holds
//   "%LEG:", whose text comes from the legend).
// Every change posts 201. Absolute coordinates are offered only inside a chart with value axes; switching them
// converts the position so that the item stays where it is. The position edits step by 1 in axis values and by
// 0.01 in relative coordinates.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGridLayout;

namespace quarvo {

class TQClass_QDChartParams;
class TQClass_UserSymbol;
class TQClass_UserText;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;

// What both pages share: the name, the absolute switch and the position.
class TQFRM_UserDesignItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserDesignItem, TQ3PropertyFrame)
public:
    // AAbsoluteProp: the number of the item's absolute switch.
    explicit TQFRM_UserDesignItem(QWidget* AOwner, int AAbsoluteProp = 0);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoCheckBox* CBAbs;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* REX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* REY;
    TQuarvoCheckBox* CBClip;

protected:
    int AbsoluteProp() const { return FAbsoluteProp; }
    // Called after the name was stored.
    virtual void NameChanged() {}
    // The rows of name, switch and position (0 to 3); the page adds its own below.
    QGridLayout* PositionGrid();
    void ShowPosition();
    void SetIncrements();
    TQClass_QDChartParams* FChartParams = nullptr;

private:
    int FAbsoluteProp;
};

class TQFRM_UserSymbol : public TQFRM_UserDesignItem {
    QUARVO_FRAME_CLASS(TQFRM_UserSymbol, TQFRM_UserDesignItem)
public:
    explicit TQFRM_UserSymbol(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UserSymbol* Symbol() const;

    TQuarvoLabel* LBXWide;
    TQuarvoSpinEdit* REXWide;
    TQuarvoLabel* LBYWide;
    TQuarvoSpinEdit* REYWide;
};

class TQFRM_UserText : public TQFRM_UserDesignItem {
    QUARVO_FRAME_CLASS(TQFRM_UserText, TQFRM_UserDesignItem)
public:
    explicit TQFRM_UserText(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_UserText* UserText() const;

    TQuarvoLabel* LBText;
    TQuarvoMemo* TextMemo;

protected:
    void NameChanged() override;
};

} // namespace quarvo
