// The property frame of a difference computation, laid out as that of a computation: only the name and the
// blank file are filled; the name is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

namespace quarvo {

class TQFRM_InterpolSrfSubProcDifference : public TQFRM_InterpolSrfEdits {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfSubProcDifference, TQFRM_InterpolSrfEdits)
public:
    explicit TQFRM_InterpolSrfSubProcDifference(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoEdit* Edt_Name;
    TQuarvoEdit* Edt_OfwFile;
    TQuarvoEdit* Edt_Typ;
    TQuarvoEdit* Edt_MNrFile;
    TQuarvoEdit* Edt_BlankFile;
};

} // namespace quarvo
