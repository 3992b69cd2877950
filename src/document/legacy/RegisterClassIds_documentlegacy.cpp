/*
 * Hands over the address of ConvertOlderDocumentStream; nothing is converted until the hook is
 * called.
 */
#include "document/legacy/RegisterClassIds_documentlegacy.h"

#include "document/TQ_OlderDocumentConverter.h"
#include "document/legacy/OlderLayoutConverter.h"

namespace quarvo {

void RegisterClassIds_documentlegacy() {
    SetOlderDocumentConverter(&ConvertOlderDocumentStream);
}

} // namespace quarvo
