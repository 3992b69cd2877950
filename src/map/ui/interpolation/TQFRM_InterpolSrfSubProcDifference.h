// The property frame of a difference computation, laid out as that of a computation: only the name and the blank
// file are filled; the name is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfProcess.h"

namespace quarvo {

class TQFRM_InterpolSrfSubProcDifference : public TQFRM_InterpolSrfProcess {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfSubProcDifference, TQFRM_InterpolSrfProcess)
public:
    explicit TQFRM_InterpolSrfSubProcDifference(QWidget* AOwner);
    void SetupEdits() override;
};

} // namespace quarvo
