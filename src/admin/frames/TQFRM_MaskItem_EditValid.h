// The frames of the validation parameters of a mask's input field, one per kind: decimal limits (Float), integer
// range (Range), input format (Format), allowed values (Lookup) and dictionary input type (Dictionary). Each shows
// its object's parameters in SetupEdits, writes every change at once and reports change code 201; each lets the
// framework check its object (SetAutoClassValid), so a Float or Range object whose maximum is below its minimum makes
// the frame invalid with the object's message 7326.
//
// The spins keep their values within the properties' ranges: digits and decimal places 0 to 20, range limits 0 to
// 2147483647 (the largest value the 32-bit range properties hold). A text that is not a number stores the spin's
// minimum.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MaskItem_Edit;
class TQClass_MaskItem_EditValidDictionary;
class TQClass_MaskItem_EditValidFloat;
class TQClass_MaskItem_EditValidFormat;
class TQClass_MaskItem_EditValidLookup;
class TQClass_MaskItem_EditValidRange;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoSpinEdit;

class TQFRM_MaskItem_EditValidFloat : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_EditValidFloat, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_EditValidFloat(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MaskItem_EditValidFloat* ValidFloat() const;

    // Properties 1 to 4 from their spins, property 5 from CBSign.
    void SpinChange(TQuarvoSpinEdit* AEdit);
    void CBSignClick();

    TQuarvoLabel* LBPre;
    TQuarvoLabel* LBPMin;
    TQuarvoSpinEdit* EDPMin;
    TQuarvoLabel* LBPMax;
    TQuarvoSpinEdit* EDPMax;
    TQuarvoLabel* LBDec;
    TQuarvoLabel* LBDMin;
    TQuarvoSpinEdit* EDDMin;
    TQuarvoLabel* LBDMax;
    TQuarvoSpinEdit* EDDMax;
    TQuarvoCheckBox* CBSign;
};

class TQFRM_MaskItem_EditValidRange : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_EditValidRange, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_EditValidRange(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MaskItem_EditValidRange* ValidRange() const;

    void EDMinChange();
    void EDMaxChange();

    TQuarvoLabel* LBMin;
    TQuarvoSpinEdit* EDMin;
    TQuarvoLabel* LBMax;
    TQuarvoSpinEdit* EDMax;
};

class TQFRM_MaskItem_EditValidFormat : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_EditValidFormat, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_EditValidFormat(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MaskItem_EditValidFormat* ValidFormat() const;

    // The format as typed.
    void EDFChange();

    TQuarvoLabel* LBF;
    TQuarvoEdit* EDF;
};

class TQFRM_MaskItem_EditValidLookup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_EditValidLookup, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_EditValidLookup(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MaskItem_EditValidLookup* ValidLookup() const;

    // One entry per line of the memo, in order; an empty memo leaves none.
    void LookupsChange();

    TQuarvoLabel* LB1;
    TQuarvoMemo* Lookups;
};

class TQFRM_MaskItem_EditValidDictionary : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MaskItem_EditValidDictionary, TQ3PropertyFrame)
public:
    explicit TQFRM_MaskItem_EditValidDictionary(QWidget* AOwner);
    // Also finds the input field that owns the parameters (none outside one).
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The description of the stored input type selected (none for TV_NoDict); LB1 names the dictionary of the owning
    // field's definition, or text 4262 "None".
    void SetupEdits() override;
    TQClass_MaskItem_EditValidDictionary* ValidDictionary() const;
    TQClass_MaskItem_Edit* OwnerEdit() const { return FOwnerEdit; }

    // Stores the chosen input type; the owning field validates as VDictComboV for the list types 6 to 8 and as
    // VDictV for the others.
    void CBDicInpTypeChange();

    TQuarvoLabel* LB2;
    TQuarvoCBDropDownList* CBDicInpType;
    TQuarvoLabel* LB1;

private:
    TQClass_MaskItem_Edit* FOwnerEdit = nullptr;
};

} // namespace quarvo
