// The style members of a font (bold, italic, underline, strike-out), as the fonts of drawn texts and the fonts stored
// by older charts name them.
#pragma once

#include "platform/EnumSet.h"

#include <QtGlobal>

namespace quarvo {

enum class TFontStyle : quint8 { fsBold, fsItalic, fsUnderline, fsStrikeOut };
QUARVO_ENUM_RANGE(TFontStyle, fsBold, fsStrikeOut)
using TFontStyles = EnumSet<TFontStyle>;

} // namespace quarvo
