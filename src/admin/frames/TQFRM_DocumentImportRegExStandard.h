// The property page of a file-name rule of the document import: its name, kind, regular expression, example file
// name and default flag, and a test of the rule on the example whose results are shown in a properties dialog.
//
// Making a rule the default takes the flag from the list's previous default; the check box always shows the stored
// flag, so a default cannot be unchecked, only replaced. Leaving the page with an expression that lacks the groups
// of its kind reports 5567 or 8733 (the rule's own validity test).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DocImportDepths;
class TQClass_DocumentImportRegExStandard;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

class TQFRM_DocumentImportRegExStandard : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DocumentImportRegExStandard, TQ3PropertyFrame)
public:
    explicit TQFRM_DocumentImportRegExStandard(QWidget* AOwner);
    // The object, then the two kind entries.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Shows a sample depth rule without storing it.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DocumentImportRegExStandard* Rule() const;
    // The results of the rule applied to the example file name alone.
    std::unique_ptr<TQClass_DocImportDepths> TestResults() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_Name;
    TQuarvoEdit* tbx_Name;
    TQuarvoLabel* lbl_Type;
    TQuarvoCBDropDownList* dd_Type;
    TQuarvoLabel* lbl_RegEx;
    TQuarvoMemo* mem_RegEx;
    TQuarvoLabel* lbl_Example;
    TQuarvoEdit* tbx_Example;
    TQuarvoCheckBox* cbx_Default;
    TQuarvoLabel* lbl_ShowInfo;
    TQuarvoButton* Btn_Info;

    void cbx_DefaultClick();
    void Btn_InfoClick();
};

} // namespace quarvo
