// The property frame of the cross-section export (class 1678): all or only the selected section lines, what
// happens where two polygons overlap (cut/merge or keep, each shown by small pictures), and whether polygons
// without a fill pattern are left out. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_ExportCrossSection3d;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoRadioButton;

class TQFRM_VYRA_ExportCrossSection3d : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_ExportCrossSection3d, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_ExportCrossSection3d(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_ExportCrossSection3d* Export() const;
    // All when RB_All is checked, else selected when RB_Selected is; else nothing changes.
    void ExportOptionClick();
    // Cut/merge when RB_Difference is checked, else keep when RB_Keep is.
    void RB_OverlappingClick();
    void Check_IgnoreRasterFilledPolyClick();

    TQuarvoGroupBox* Group_ExportSet;
    TQuarvoRadioButton* RB_All;
    TQuarvoRadioButton* RB_Selected;
    TQuarvoGroupBox* Group_Overlapping;
    TQuarvoRadioButton* RB_Difference;
    TQuarvoRadioButton* RB_Keep;
    // The two overlapping polygons, the result of cutting, and the two kept polygons.
    TQuarvoImage* Img_PolygonA;
    TQuarvoImage* Img_PolygonB;
    TQuarvoImage* Img_Difference;
    TQuarvoImage* Img_KeepA;
    TQuarvoImage* Img_KeepB;
    TQuarvoCheckBox* Check_IgnoreRasterFilledPoly;
};

} // namespace quarvo
