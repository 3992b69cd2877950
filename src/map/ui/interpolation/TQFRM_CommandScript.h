// The property frame of one script of the interpolation program: display name (renaming its node), description,
// the format of the temporary CSV file and the script text in a monospaced memo. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_CommandScript;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;

// The face of the script memo: the monospaced face of the Liberation fonts, 10 points.
inline constexpr const char* CommandScriptFontFamily = "Liberation Mono";
inline constexpr int CommandScriptFontPoints = 10;

class TQFRM_CommandScript : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_CommandScript, TQ3PropertyFrame)
public:
    explicit TQFRM_CommandScript(QWidget* AOwner);
    void SetupEdits() override;
    // Help mode shows the sample script "Isolines".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_CommandScript* Script() const;

    void Edit_DisplayNameChange();
    void Memo_DescriptionTextChange();
    void Memo_ScriptChange();
    // sctf_US when "US format" is checked, sctf_LocalSettings when "use local settings" is; else unchanged.
    void RB_CSVFormatClicked();

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Panel_Settings;
    TQuarvoLabel* LB_Name;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB_Description;
    TQuarvoMemo* Memo_DescriptionText;
    TQuarvoLabel* LB_CSVOption;
    TQuarvoRadioButton* RB_USFormat;
    TQuarvoRadioButton* RB_RegionalSettings;
    TQuarvoLabel* LB_Script;
    TQuarvoPanel* Panel_Script;
    // Made at creation, owned by the frame through Panel_Script.
    TQuarvoMemo* FMemo_Script;
};

} // namespace quarvo
