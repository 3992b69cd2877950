// The property page of the user's PDF settings: the author written into the PDF, the JPEG compression of pictures
// and whether every page goes out as one picture. The track bar runs from 1 to 100; its right end stands for a
// stored quality of 0 (no JPEG compression), so a stored 0 shows at the right end and the right end stores 0. The
// page offers nothing for the password protection (properties 3 and 4); they keep their stored values. Every edit is
// written into the settings at once; the dialog that shows the page writes them to the registry on OK only.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QSlider;

namespace quarvo {

class TQClass_PDF_Settings;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;

class TQFRM_PDF_Settings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PDF_Settings, TQ3PropertyFrame)
public:
    explicit TQFRM_PDF_Settings(QWidget* AOwner);
    void SetupEdits() override;
    // The track bar at 80.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PDF_Settings* Settings() const;

    TQuarvoGroupBox* GroupPanel;
    TQuarvoLabel* LB_Author;
    TQuarvoEdit* Edit_Author;
    TQuarvoLabel* LB_Quality;
    QSlider* TrackBar_Quality;
    TQuarvoLabel* LB_Low;
    TQuarvoLabel* LB_High;
    TQuarvoCheckBox* cbx_AsImage;

    void Edit_AuthorChange();
    void TrackBar_QualityChange();
    void cbx_AsImageClick();
};

} // namespace quarvo
