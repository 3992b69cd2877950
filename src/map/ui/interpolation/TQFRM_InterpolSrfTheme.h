// The property frame of an output theme: name, type, level text, the two grid texts side by side, and data name
// beside label type; the name is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

namespace quarvo {

class TQFRM_InterpolSrfTheme : public TQFRM_InterpolSrfEdits {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfTheme, TQFRM_InterpolSrfEdits)
public:
    explicit TQFRM_InterpolSrfTheme(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoEdit* Edt_Name;
    TQuarvoEdit* Edt_Typ;
    TQuarvoEdit* Edt_LVL;
    TQuarvoEdit* Edt_GTL;
    TQuarvoEdit* Edt_GTL2;
    TQuarvoEdit* Edt_DatName;
    TQuarvoEdit* Edt_LabelTyp;
};

} // namespace quarvo
