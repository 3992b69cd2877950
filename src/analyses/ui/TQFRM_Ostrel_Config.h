// The root page of the kernel configuration: its version text, and the export of the whole configuration as class
// XML into a file the user chooses (the configuration file is not touched).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_Ostrel_Config;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;

class TQFRM_Ostrel_Config : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Config, TQ3PropertyFrame)
public:
    explicit TQFRM_Ostrel_Config(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Ostrel_Config* Config() const;

    // The version typed, without leading and trailing blanks and control characters, becomes ConfigFileVersion.
    void EDVersionChange();
    // Text 8408 as the filter, no name given; the chosen file receives the configuration as class XML.
    void BTXMLClick();

    TQuarvoLabel* LBVersion;
    TQuarvoEdit* EDVersion;
    TQuarvoButton* BTXML;
};

} // namespace quarvo
