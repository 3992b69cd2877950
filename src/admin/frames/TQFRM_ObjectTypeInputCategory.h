// TQFRM_ObjectTypeInputCategory: the frame of one input category of an object type (TQClass_ObjectTypeInputCategory):
// its code and name, each stored without leading and trailing blanks as it is typed, the tree caption ("code: name")
// refreshed at once. Any text is accepted, an empty one included; codes are not checked for uniqueness.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ObjectTypeInputCategory;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_ObjectTypeInputCategory : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectTypeInputCategory, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectTypeInputCategory(QWidget* AOwner);
    void SetupEdits() override;

    TQClass_ObjectTypeInputCategory* Category() const;
    void EDCodeChange();
    void EDNameChange();

    TQuarvoLabel* LBCode;
    TQuarvoEdit* EDCode;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
};

} // namespace quarvo
