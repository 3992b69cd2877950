// The property page of a configuration object that has nothing to edit but its name (a named fill sign or symbol, a
// section layer): the object's user class name, read and written through the object's own operations, so that each
// class decides where it keeps it and what an empty name becomes. Trailing blanks are dropped, leading ones kept;
// every change refreshes the name in the tree and reports change 208.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_UserClassName : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UserClassName, TQ3PropertyFrame)
public:
    explicit TQFRM_UserClassName(QWidget* AOwner);
    void SetupEdits() override;
    // The help picture shows the sample name "S3SCHDAT"; without help mode the edit is emptied.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;

    void EDNameChange();
};

} // namespace quarvo
