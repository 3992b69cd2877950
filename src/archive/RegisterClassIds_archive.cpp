#include "archive/RegisterClassIds_archive.h"

#include "archive/TADCMan.h"

namespace quarvo {

void RegisterClassIds_archive() {
    RegisterDocumentManagerClass();
}

} // namespace quarvo
