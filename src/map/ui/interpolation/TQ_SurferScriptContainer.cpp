/*
 * Holds the three settings of the outside program as numbered properties and presents itself as
 * the collection of its scripts. InitProperties sets up the properties, and the accessors reach
 * them by the same numbers.
 */
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SurferScriptContainer)

void TQClass_SurferScriptContainer::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true, so the call decides whether a
    // value is due.
    if (InitProperty<TQ_PropertyString>(1)) SetScripterPath(QLatin1String(DefaultScripterPath));
    if (InitProperty<TQ_PropertyString>(2)) SetScripterExecuteParam(QLatin1String(DefaultScripterExecuteParam));
    InitQuarvoClass(TQClass_CommandScripts::Class(), 3, 1);
}

void TQClass_SurferScriptContainer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7280);
}

QString TQClass_SurferScriptContainer::GetUserClassName() const {
    return GetText(3489);
}

void TQClass_SurferScriptContainer::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited options come first, since the lines below replace some of them.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_CommandScripts::Class();
    CollectionOptions.HintRes = 5739;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_SurferScriptContainer::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(Scripts());
}

TQClass_CommandScripts* TQClass_SurferScriptContainer::Scripts() const {
    // The index 3 must match the one given to InitQuarvoClass.
    return GetObjectAs<TQClass_CommandScripts>(3);
}

} // namespace quarvo
