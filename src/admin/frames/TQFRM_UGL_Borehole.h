// The property frame of a borehole ground description: the coding standard it follows. The list offers the
// description types of the configuration ("standard name" + blank + "type name"), an older description's own
// standard first; types that another description of the same object uses are left out. Changing the type of a
// description that has layers or sample layers asks first and clears them all (the samples stay); with the
// configuration switch ChangeUGLGUID the type is changed at once and nothing is cleared. A configuration without
// description types offers its standards by name instead, and a choice sets StandardID.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_UGL_Borehole;
class TQClass_UGL_Conf;
class TQClass_UGL_Conf_DescriptionType;
class TQClass_UGL_Conf_Standard;
class TQuarvoCBDropDownList;
class TQuarvoGroupBox;
class TQuarvoLabel;

class TQFRM_UGL_Borehole : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Borehole, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Borehole(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Invalid while the configuration has description types and the description has neither type nor standard
    // (5636).
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_UGL_Borehole* Borehole() const;

    // One line of the list: a description type, or a standard (an older description's own standard, or every
    // standard of a configuration without description types); neither for "unknown".
    struct TEntry {
        TQClass_UGL_Conf_DescriptionType* DescriptionType = nullptr;
        TQClass_UGL_Conf_Standard* Standard = nullptr;
    };
    const std::vector<TEntry>& Entries() const { return FEntries; }

    TQuarvoGroupBox* GroupPanel;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CB1;
    // Looked up when the frame is bound; null when no configuration matches.
    TQClass_UGL_Conf* UGL_Config = nullptr;

    void CB1Change();

private:
    void FillList();
    std::vector<TEntry> FEntries;
};

} // namespace quarvo
