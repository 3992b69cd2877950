/*
 * Holds the shared pointer to the kernel configuration and finds a configuration or its children
 * for other objects. The child look-ups work on the configuration passed in, not on the shared
 * root, so a caller can use them with whichever configuration encloses its object.
 */
#include "editors/measurement/OstrelConfigAccess.h"

#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"

namespace quarvo {

namespace {

// Returned by reference so that setter and getter share one variable; it starts as null.
TQ_Quarvo*& ConfigRoot() {
    static TQ_Quarvo* Root = nullptr;
    return Root;
}

} // namespace

TQ_Quarvo* OstrelConfigRoot() {
    return ConfigRoot();
}

void SetOstrelConfigRoot(TQ_Quarvo* AConfig) {
    ConfigRoot() = AConfig;
}

TQ_Quarvo* EnclosingOstrelConfig(const TQ_Quarvo* AObject) {
    return AObject ? AObject->GetParentClass(quint16(OstrelConfigClassNumber)) : nullptr;
}

TQClass_InputProperties* OstrelInputProperties(const TQ_Quarvo* AConfig) {
    return AConfig ? AConfig->GetObjectAs<TQClass_InputProperties>(1) : nullptr;
}

TQClass_Ostrel_UnitConfig* OstrelUnitConfig(const TQ_Quarvo* AConfig) {
    return AConfig ? AConfig->GetObjectAs<TQClass_Ostrel_UnitConfig>(6) : nullptr;
}

TQClass_Dictionary* OstrelGroundBehaviourDictionary(const TQ_Quarvo* AConfig) {
    return AConfig ? AConfig->GetObjectAs<TQClass_Dictionary>(8) : nullptr;
}

// Resets each field, so nothing the caller left in the structure remains.
void NoClipboardOperations(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo.ClipboardInfo = {};
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName.clear();
}

} // namespace quarvo
