// The property frame of a data source: name, object type, measuring-point table, data parameter and identifier
// field; the name is stored.
#pragma once

#include "map/ui/interpolation/TQFRM_InterpolSrfEdits.h"

namespace quarvo {

class TQFRM_InterpolSrfDatasource : public TQFRM_InterpolSrfEdits {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfDatasource, TQFRM_InterpolSrfEdits)
public:
    explicit TQFRM_InterpolSrfDatasource(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoEdit* Edt_Name;
    TQuarvoEdit* Edt_ObjectType;
    TQuarvoEdit* Edt_MespointTab;
    TQuarvoEdit* Edt_DataParameter;
    TQuarvoEdit* Edt_MespointIdentField;
};

} // namespace quarvo
