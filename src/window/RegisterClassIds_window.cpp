#include "window/RegisterClassIds_window.h"

#include "dictionaries/ui/TMeth_EditDictionary.h"
#include "shell/TQuarvoMethodHandler.h"
#include "window/DLG_GRF_ChooseLinkDB.h"
#include "window/DLG_GRF_Raster.h"
#include "window/TFunc_GraphicStart.h"
#include "window/TGRF_MAIN.h"
#include "window/TMethGraphicWindow10.h"

namespace quarvo {

void RegisterClassIds_window() {
    RegisterMethodWindowClass(QStringLiteral("TGRF_MAIN"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TGRF_MAIN(AOwner); });
    // the test window of the drawing primitives (command 177)
    RegisterGraphicWindow10Class();
    // the start functions of the database tree: quick view, cross-section, site plan
    RegisterGraphicStartFunctions();
    // the small dialogs of the window that lower folders open: link-database choice, fill pattern and its sample
    RegisterGraphicLinkDatabaseDialog();
    DictionaryRasterDialog = ExecuteRasterDlg;
    DictionaryBrushStyleSample = DrawBrushStyleSample;
}

} // namespace quarvo
