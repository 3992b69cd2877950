// The property frame of the section export's axes (class 1679): 2-D or 3-D (3-D cannot be chosen, a stored 3-D
// export still shows it), and for 2-D which world value (x, y, z) becomes the result's X and Y, each with a signed
// factor. No change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_ExportOption2D3D;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoNumericEdit;
class TQuarvoRadioButton;

class TQFRM_VYRA_ExportOption2D3D : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_ExportOption2D3D, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_ExportOption2D3D(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_ExportOption2D3D* Options() const;
    // 3-D when RB_3D is checked, else 2-D when RB_2D is.
    void RB_DimensionClick();
    // Items 0, 1, 2 store x, y, z; no selection stores nothing.
    void Cbx_SourceXChange();
    void Cbx_SourceYChange();
    void NumEdit_FactorXChange();
    void NumEdit_FactorYChange();

    TQuarvoRadioButton* RB_2D;
    TQuarvoRadioButton* RB_3D;
    TQuarvoLabel* LB_X;
    TQuarvoCBDropDownList* Cbx_SourceX;
    TQuarvoNumericEdit* NumEdit_FactorX;
    TQuarvoLabel* LB_Y;
    TQuarvoCBDropDownList* Cbx_SourceY;
    TQuarvoNumericEdit* NumEdit_FactorY;
    TQuarvoLabel* LB_XYZHelpText;
};

} // namespace quarvo
