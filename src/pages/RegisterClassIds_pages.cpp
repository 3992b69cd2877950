#include "pages/RegisterClassIds_pages.h"

#include "pages/DLG_GRF_ImportGOK.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "pages/TQFRM_HintElementInfo.h"
#include "pages/charts/RegisterChartPages.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_EmbeddedLayout.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_GraphicPages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "window/TGraphicsWindowHooks.h"

namespace quarvo {

void RegisterClassIds_pages() {
    RegisterPropertyFrameClass(TQFRM_HintElementInfo::Class());
    TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    Hooks.ExecuteProjectionSystemDialog = ExecuteProjectionSystemDialog;
    Hooks.ExecuteImportPolylinesDialog = ExecuteImportPolylinesDialog;
    Hooks.ExecuteImportGOKDialog = ExecuteImportGOKDialog;
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_ElementarBasic::Class(), TQFRM_OtherLayer::Class(), TQFRM_ZReihenfolge::Class(),
          TQFRM_BasicRectPos::Class(), TQFRM_ComplexGroupPos::Class(), TQFRM_ComplexGroupOptions::Class()})
        RegisterPropertyFrameClass(Frame);
    RegisterFontPages();
    RegisterLinePages();
    RegisterGraphicDocumentPages();
    RegisterEmbeddedLayoutPages();
    RegisterChartPages();
}

} // namespace quarvo
