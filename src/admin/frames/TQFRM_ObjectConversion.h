// The property pages of an object conversion: the conversion's name and the object types it applies to (one type a
// line), and the four options of the layer-description conversion that a user chooses, each with its explanation.
// Both pages count their object as valid without a check of their own and have no help picture of their own.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ObjectConversion;
class TQClass_ObjectConvertOptions;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

// The name and the object types of one conversion. Each change of the name refreshes the conversion's node in the
// tree and reports change 202; the object types are stored as the memo's lines joined by CR LF.
class TQFRM_ObjectConversion : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectConversion, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectConversion(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override {}
    TQClass_ObjectConversion* Conversion() const;

    TQuarvoLabel* Lab_Name;
    TQuarvoEdit* Edt_Name;
    TQuarvoLabel* Lab_ObjectTypes;
    TQuarvoMemo* Mem_ObjectTypes;

    void Edt_NameChange();
    void Mem_ObjectTypesChange();
};

// The options HandleIncompleteTexts, MainRockCorrection, ExtractErrata and ExtractSublayers as check boxes; a click
// stores the box's state at once and reports no change. The other options are not shown here.
class TQFRM_ObjectConvertOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectConvertOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectConvertOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override {}
    TQClass_ObjectConvertOptions* Options() const;

    TQuarvoCheckBox* CBx_UncompleteTranslation;
    TQuarvoLabel* Lab_UncompleteTranslation;
    TQuarvoCheckBox* CBx_MainRockCorrect;
    TQuarvoLabel* Lab_MainRockCorrect;
    TQuarvoCheckBox* CBx_ExtractErrata;
    TQuarvoLabel* Lab_ExtractErrata;
    TQuarvoCheckBox* CBx_ExtractSublayers;
    TQuarvoLabel* Lab_ExtractSublayers;

    // The box's state into its option.
    void CBx_Click(const TQuarvoCheckBox& ABox, void (TQClass_ObjectConvertOptions::*AStore)(bool));
};

} // namespace quarvo
