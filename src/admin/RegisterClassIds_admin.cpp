#include "admin/RegisterClassIds_admin.h"

#include "admin/TQFRM_PDF_Settings.h"

namespace quarvo {

void RegisterClassIds_admin() {
    RegisterPropertyFrameClass(TQFRM_PDF_Settings::Class());
}

} // namespace quarvo
