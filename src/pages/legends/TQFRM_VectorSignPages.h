// TQFRM_SimpleVectorSign: a hatch sign drawn with one sign of a sign library (the library, the sign, the library's
// standard colours or the user's, and a preview); TQFRM_RangeLegendItem: one item of a range legend (its lower and
// upper bound, each open, strict or inclusive) with the vector sign page as its sub-page for the item's sign.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPainter;

namespace quarvo {

class TQClass_GraphicSign;
class TQClass_RangeLegendItem;
class TQuarvoCBDropDownList;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TSignBox;

class TQFRM_SimpleVectorSign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleVectorSign, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleVectorSign(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GraphicSign* GraphicSign() const;
    // 203 under a single layer query of a log, else 201.
    quint16 ChangeCode() const;
    // The sign into the rectangle, with the preview size 200; nothing without a sign registry.
    void MonBoxPaint(QPainter& APainter, const QRect& ARect) const;

    TQuarvoPanel* PNHauptart;
    TQuarvoLabel* LBTab;
    TQuarvoCBDropDownList* CBSignTabs;
    TSignBox* TheSignBox;
    TQuarvoLabel* LBColors;
    TQuarvoRadioButton* RBDefault;
    TQuarvoRadioButton* RBUser;
    TQuarvoLabel* LBBack;
    TQuarvoGDIComboBox* BackColBox;
    TQuarvoLabel* LBC;
    TQuarvoGDIComboBox* SignColBox;
    TQuarvoLabel* LBV;
    QWidget* MonBox;

private:
    void RefreshEnabled();
    // With standard colours the library's fill colour of the sign and black; then the code posted in every case.
    void ApplyStandardColors();
    void SignTabsChange();
    void SignPicked();
};

class TQFRM_RangeLegendItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RangeLegendItem, TQ3PropertyFrame)
public:
    explicit TQFRM_RangeLegendItem(QWidget* AOwner);
    // The sub-page then edits the item's sign with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RangeLegendItem* Item() const;

    TQuarvoPanel* PNMin;
    TQuarvoLabel* LB1;
    TQuarvoRadioButton* RBMinNe;
    TQuarvoRadioButton* RBMinE;
    TQuarvoRadioButton* RBMinNo;
    TQuarvoSpinEdit* EDMinValue;
    TQuarvoLabel* LBAnd;
    TQuarvoPanel* PNMax;
    TQuarvoRadioButton* RBMaxNe;
    TQuarvoRadioButton* RBMaxE;
    TQuarvoRadioButton* RBMaxNo;
    TQuarvoSpinEdit* EDMaxValue;
    TQ3PropertyFrame* SubFrameSign;

private:
    void RefreshEnabled();
    void StartCondClick();
    void StopCondClick();
};

void RegisterVectorSignPages();

} // namespace quarvo
