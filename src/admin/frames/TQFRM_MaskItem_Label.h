// The frames of the text, radio and button items of an input mask (TQClass_MaskItem_Label, …_Radio, …_Button). They
// share one layout: the item's text in every interface language in a TQFRM_LocalizeStrings sub-frame
// ("SubFrameLoc") on top, and the item's own controls in PNProps 5 pixels below it. Each change is written at once
// and reported with change code 201, except a text item's database field name, which reports nothing. The texts
// edited in the sub-frame are reported by the sub-frame itself.
//
// IDs of radio and button items stay within 0 to 10; a text that is not a number stores 0.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_MaskItem_Button;
class TQClass_MaskItem_Label;
class TQClass_MaskItem_Radio;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The layout the three frames share; not registered for any class.
class TQFRM_MaskItem_Captioned : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Captioned, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_Captioned(QWidget* AOwner);
    // Hands the item's text object (its property 2) with the same handler to the sub-frame.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The sub-frame first, then SetupItemEdits with the setup flag raised.
    void SetupEdits() override;

    TQ3PropertyFrame* SubFrameLoc;
    TQuarvoPanel* PNProps;

protected:
    virtual void SetupItemEdits() {}
    // The item's text: property 2 when it is a localised text, else none.
    TQClass_LocalizeStrings* ItemText() const;
};

class TQFRM_MaskItem_Label : public TQFRM_MaskItem_Captioned {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Label, TQFRM_MaskItem_Captioned)
public:
    explicit TQFRM_MaskItem_Label(QWidget* AOwner);
    TQClass_MaskItem_Label* LabelItem() const;

    // Left 0, centre 6, right 2 as the font's alignment word.
    void CBAlignChange();
    // The outline: the entry's index.
    void CBBorderChange();
    void ColorBoxChange();
    // Trimmed; not reported.
    void tbx_FieldDefChange();

    TQuarvoLabel* LBAlign;
    TQuarvoCBDropDownList* CBAlign;
    TQuarvoLabel* LBBorder;
    TQuarvoCBDropDownList* CBBorder;
    TQuarvoLabel* LBColor;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoLabel* lbl_FieldDef;
    TQuarvoEdit* tbx_FieldDef;

protected:
    // "left" for a left-aligned font, "centre" for a centred one, else "right".
    void SetupItemEdits() override;
};

class TQFRM_MaskItem_Radio : public TQFRM_MaskItem_Captioned {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Radio, TQFRM_MaskItem_Captioned)
public:
    explicit TQFRM_MaskItem_Radio(QWidget* AOwner);
    TQClass_MaskItem_Radio* RadioItem() const;

    void EDIDChange();
    void CBCheckedClick();

    TQuarvoLabel* LBID;
    TQuarvoSpinEdit* EDID;
    TQuarvoLabel* LBChecked;
    TQuarvoCheckBox* CBChecked;

protected:
    void SetupItemEdits() override;
};

class TQFRM_MaskItem_Button : public TQFRM_MaskItem_Captioned {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_Button, TQFRM_MaskItem_Captioned)
public:
    explicit TQFRM_MaskItem_Button(QWidget* AOwner);
    TQClass_MaskItem_Button* ButtonItem() const;

    void EDIDChange();

    TQuarvoLabel* LBID;
    TQuarvoSpinEdit* EDID;

protected:
    void SetupItemEdits() override;
};

} // namespace quarvo
