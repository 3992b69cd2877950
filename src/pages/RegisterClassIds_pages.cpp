#include "pages/RegisterClassIds_pages.h"

#include "pages/DLG_GRF_ImportGOK.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "pages/TQFRM_HintElementInfo.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "window/TGraphicsWindowHooks.h"

namespace quarvo {

void RegisterClassIds_pages() {
    RegisterPropertyFrameClass(TQFRM_HintElementInfo::Class());
    TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    Hooks.ExecuteProjectionSystemDialog = ExecuteProjectionSystemDialog;
    Hooks.ExecuteImportPolylinesDialog = ExecuteImportPolylinesDialog;
    Hooks.ExecuteImportGOKDialog = ExecuteImportGOKDialog;
}

} // namespace quarvo
