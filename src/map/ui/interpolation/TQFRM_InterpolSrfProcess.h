// The property frame of a surface computation: name, the files of its second and first data source, type and
// blank file; the name is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

namespace quarvo {

class TQFRM_InterpolSrfProcess : public TQFRM_InterpolSrfEdits {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfProcess, TQFRM_InterpolSrfEdits)
public:
    explicit TQFRM_InterpolSrfProcess(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoEdit* Edt_Name;
    TQuarvoEdit* Edt_OfwFile;
    TQuarvoEdit* Edt_Typ;
    TQuarvoEdit* Edt_MNrFile;
    TQuarvoEdit* Edt_BlankFile;
};

} // namespace quarvo
