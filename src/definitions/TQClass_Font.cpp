#include "definitions/TQClass_Font.h"

#include "base/QuarvoTexts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Font)

void TQClass_Font::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetFontName(QStringLiteral("Arial"));
    if (InitProperty<TQ_PropertyWord16>(2)) SetFontSize(8);
    for (int ident = 3; ident <= 6; ++ident)
        if (InitProperty<TQ_PropertyByte>(ident)) SetPVBoolean(ident, false);
    if (InitProperty<TQ_PropertyInt32>(7)) SetFontColor(0);
    if (InitProperty<TQ_PropertyWord16>(8)) SetFontAngle(0);
    if (InitProperty<TQ_PropertyWord16>(9)) SetTextAlign(0);
    if (InitProperty<TQ_PropertyByte>(10)) SetTransparent(true);
    if (InitProperty<TQ_PropertyInt32>(11)) SetBackColor(0xFFFFFF);
    if (InitProperty<TQ_PropertyByte>(12)) SetFontCharSet(1);
}

void TQClass_Font::AfterInitProperties() {
    inherited::AfterInitProperties();
    CheckFontCharSet();
}

QString TQClass_Font::GetUserClassName() const {
    return GetText(1022);
}

} // namespace quarvo
