// The numbered text tables: every text the program shows is looked up by its number.
#pragma once

#include "platform/EnumSet.h"

#include <QString>

namespace quarvo {

// The interface languages. The text tables hold texts for German, English, French, Russian, Italian, Portuguese,
// Turkish and Spanish; the others serve multilingual data texts and translation types.
enum class TResourceLanguage : quint8 {
    gstr_automatic,
    gstr_german,
    gstr_english,
    gstr_dutch,
    gstr_france,
    gstr_russian,
    gstr_italian,
    gstr_portugese,
    gstr_turkish,
    gstr_spanish,
    gstr_polish,
    gstr_swedish,
    gstr_lithuanian,
};
QUARVO_ENUM_RANGE(TResourceLanguage, gstr_automatic, gstr_lithuanian)
using TResourceLanguages = EnumSet<TResourceLanguage>;
static_assert(TResourceLanguages::ByteSize == 2);

// The text with that number; empty for 0 and for a number that no table holds.
QString GetText(quint16 Ident);

} // namespace quarvo
