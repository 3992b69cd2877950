// The page of a named selection of table rows (TQClass_TableSelection): its name, its condition edited in the
// macro editor, the default value of the condition's parameter chosen in the dialog of the parameter's type, and
// whether it is offered as a quick setting of the layout.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_TableSelection;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

class TQFRM_TableSelection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_TableSelection, TQ3PropertyFrame)
public:
    explicit TQFRM_TableSelection(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_TableSelection* Selection() const;
    // The macro editor on the condition; on OK the memo takes the trimmed result, whose change stores it (203).
    void TextMemoEnter();
    // The selector's parameter dialog at the edit's top-left corner; on OK the default value is stored and shown
    // and 203 is posted; cancel changes nothing.
    void EDDefaultEnter();
    // "Default value" enabled exactly while the condition has a parameter.
    void EnableDefault();

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBCondition;
    TQuarvoMemo* TextMemo;
    TQuarvoLabel* LBDefault;
    TQuarvoEdit* EDDefault;
    TQuarvoCheckBox* CBAllowQV;
};

} // namespace quarvo
