// The page of a series' link to a second parameter (TQClass_DataSeqLink): on or off (203) and, for series drawn as
// symbols or tables, labelled differences (201) with their decimals (201). On a curve or bar series the link is a
// band whose upper boundary is the second parameter: the page then shows only the switch and a note.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DataSeqLink;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DataSeqLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqLink, TQ3PropertyFrame)
public:
    explicit TQFRM_DataSeqLink(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DataSeqLink* Link() const;
    // The band form while the enclosing drawing links as a band.
    bool AsBand() const;

    TQuarvoCheckBox* CBLink;
    TQuarvoCheckBox* CBValues;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;

private:
    void UpdateEnabling();
};

} // namespace quarvo
