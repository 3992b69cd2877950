#include "tables/TQClass_TableDescription.h"

#include "runtime/text/TQClass_LocalizeStrings.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TableExtOptions)
QUARVO_CLASS_IMPL(TQClass_TableDescription)

void TQClass_TableDescription::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyWord16>(4);
    InitProperty<TQ_PropertyWord16>(5);
    InitProperty<TQ_PropertyString>(6);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 7);
    InitQuarvoClass(TQClass_TableExtOptions::Class(), 8);
}

TQClass_LocalizeStrings* TQClass_TableDescription::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(7);
}

TQClass_TableExtOptions* TQClass_TableDescription::Tab_ExtOptions() const {
    return GetObjectAs<TQClass_TableExtOptions>(8);
}

QString TQClass_TableDescription::DisplayNameCLDefault() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    if (names && names->Count() > 0) return names->GetUIString(TResourceLanguage::gstr_automatic);
    return GetPVString(2);
}

QString TQClass_TableDescription::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString plain = DisplayNameCLDefault();
    return names ? names->BuildIPString(GetResourceLanguage(), plain) : plain;
}

} // namespace quarvo
