// The property page of a section's elevation options: the general-data field that corrects the vertical datum, the
// inclination field and its display, and the cut-off levels. The values are stored in the parameters of the section
// above the node and in their scale parameters; every handler does nothing without that section. The datum field
// reports code 228, the others 225.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_Section;
class TQClass_SectionParams;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_SectionElevationOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionElevationOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionElevationOptions(QWidget* AOwner);

    void SetupEdits() override;

    TQClass_Section* Section() const;
    TQClass_SectionParams* Params() const;

    QGroupBox* GBNN = nullptr;
    TQuarvoLabel* LBNN = nullptr;
    TQuarvoCBDropDownList* NNFields = nullptr;
    QGroupBox* GBA = nullptr;
    TQuarvoCheckBox* UseAngle = nullptr;
    TQuarvoLabel* LBA = nullptr;
    TQuarvoCBDropDown* CBAngle = nullptr;
    QGroupBox* GBH = nullptr;
    TQuarvoLabel* LBBei = nullptr;
    TQuarvoCheckBox* CBCut = nullptr;
    TQuarvoSpinEdit* EDCut = nullptr;
    TQuarvoCheckBox* CBCutGOK = nullptr;
    TQuarvoSpinEdit* EDCutGOK = nullptr;
};

} // namespace quarvo
