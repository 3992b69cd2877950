// The horizontal alignment of a text or a bar, stored as its ordinal.
#pragma once

#include <QtGlobal>

namespace quarvo {

enum class TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

} // namespace quarvo
