// The property frames of single texts: one text of a multilingual text in its language (TQFRM_LocalizeString) and
// a numbered text with its translations (TQFRM_StringResourceEntry). Both write every edit straight into their
// object; nothing is written while SetupEdits fills the edits.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_LocalizeString : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LocalizeString, TQ3PropertyFrame)
public:
    explicit TQFRM_LocalizeString(QWidget* AOwner);

    TQuarvoPanel* FramePanel;
    // The name of the text's language.
    TQuarvoLabel* LBLegend;
    TQuarvoEdit* tbx_LocalizeString;

    void SetupEdits() override;
    // The text, blanks removed at both ends, into string property 2.
    void tbx_LocalizeStringChange();
};

class TQFRM_StringResourceEntry : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_StringResourceEntry, TQ3PropertyFrame)
public:
    explicit TQFRM_StringResourceEntry(QWidget* AOwner);

    TQuarvoPanel* FramePanel;
    // German, English, French, Russian and Italian: string properties 2, 3, 5, 6 and 7.
    TQuarvoEdit* EDDEU;
    TQuarvoEdit* EDENG;
    TQuarvoEdit* EDFRA;
    TQuarvoEdit* EDRUS;
    TQuarvoEdit* EDITA;

    void SetupEdits() override;
    // The edit's text without trailing blanks into its property.
    void EditChange(TQuarvoEdit* AEdit, int APropertyIdent);

private:
    struct Field {
        TQuarvoEdit* Edit;
        int PropertyIdent;
    };
    std::vector<Field> FFields;
};

} // namespace quarvo
