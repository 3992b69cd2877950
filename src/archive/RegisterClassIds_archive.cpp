#include "archive/RegisterClassIds_archive.h"

#include "archive/TADCDocumentCommands.h"
#include "archive/TADCMan.h"
#include "archive/TADCPreview.h"
#include "archive/TDlgBrowseADC.h"
#include "archive/TMETH_RTFEditor.h"
#include "archive/TQClass_ADC_NewDocument.h"
#include "archive/TQFRM_DocImportDepths.h"
#include "shell/TQuarvoUIHandler.h"

namespace quarvo {

void RegisterClassIds_archive() {
    RegisterDocumentManagerClass();
    RegisterNewDocumentClasses();
    // the document windows and commands of the database tree, and the display of document files
    RegisterRTFEditorClass();
    RegisterPreviewWindowClass();
    RegisterDocumentCommandClasses();
    RegisterPropertyFrameClass(TQFRM_DocImportDepths::Class());
    QuarvoUIHandlerHooks().DocumentViewer = &DisplayDocumentFile;
}

} // namespace quarvo
