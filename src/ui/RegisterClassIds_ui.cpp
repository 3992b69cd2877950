/*
 * Installs the query binder first and then hands the property frame classes and the user-view
 * classes to their registries; it keeps no state and returns nothing, so a registration that fails
 * shows only as an exception.
 */
#include "ui/RegisterClassIds_ui.h"

#include "ui/TQFDQueryBinder.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQFRM_HintEigenschaften.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

namespace quarvo {

void RegisterClassIds_ui() {
    RegisterQFDQueryBinder();
    RegisterPropertyFrameClass(TQFRM_Collection::Class());
    RegisterPropertyFrameClass(TQFRM_NamedCollection::Class());
    RegisterPropertyFrameClass(TQFRM_HintEigenschaften::Class());
    RegisterQuarvoCxUserViewClasses();
    RegisterPropertyFrameClass(TQFRM_BasicRTF::Class());
    RegisterPropertyFrameClass(TQFRM_LocalizeStrings::Class());
}

} // namespace quarvo
