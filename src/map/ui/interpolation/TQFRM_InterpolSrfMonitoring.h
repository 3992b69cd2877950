// The property frame of a monitoring set: its monitoring path, data path and database; the data path is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

namespace quarvo {

class TQFRM_InterpolSrfMonitoring : public TQFRM_InterpolSrfEdits {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfMonitoring, TQFRM_InterpolSrfEdits)
public:
    explicit TQFRM_InterpolSrfMonitoring(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoEdit* Edt_MonitoringPath;
    TQuarvoEdit* Edt_DataPath;
    TQuarvoEdit* Edt_Database;
};

} // namespace quarvo
