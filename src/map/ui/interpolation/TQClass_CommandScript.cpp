/*
 * Gives a script its four property slots and sets up the list that holds scripts. The slot numbers
 * 1 to 4 match those used by the header's getters and setters, so both must change together.
 */
#include "map/ui/interpolation/TQClass_CommandScript.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CommandScript)
QUARVO_CLASS_IMPL(TQClass_CommandScripts)

void TQClass_CommandScript::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // The format default is written only when InitProperty returns true for slot 4; the three
    // strings get no default here.
    if (InitProperty<TQ_PropertyByte>(4)) SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_US);
}

void TQClass_CommandScript::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7284);
}

QString TQClass_CommandScript::GetUserClassName() const {
    return TextOrDefault(DisplayName(), 5740);
}

void TQClass_CommandScripts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CommandScript::Class());
}

QString TQClass_CommandScripts::GetUserClassName() const {
    return GetText(5739);
}

void TQClass_CommandScripts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_CommandScript::Class();
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

TQClass_CommandScript* TQClass_CommandScripts::Script(int AIndex) const {
    // The cast yields null for an item of another class, so a caller should test the result before
    // using it.
    return dynamic_cast<TQClass_CommandScript*>(At(AIndex));
}

} // namespace quarvo
