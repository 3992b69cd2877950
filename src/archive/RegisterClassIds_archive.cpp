#include "archive/RegisterClassIds_archive.h"

#include "archive/TADCMan.h"
#include "archive/TQClass_ADC_NewDocument.h"

namespace quarvo {

void RegisterClassIds_archive() {
    RegisterDocumentManagerClass();
    RegisterNewDocumentClasses();
}

} // namespace quarvo
