// The interface languages and the global language state.
#pragma once

#include "platform/EnumSet.h"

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

// The languages that can be chosen as interface language (the set value 0x03F6).
inline constexpr TResourceLanguages AvailableUILanguages{
    TResourceLanguage::gstr_german,  TResourceLanguage::gstr_english,   TResourceLanguage::gstr_france,
    TResourceLanguage::gstr_russian, TResourceLanguage::gstr_italian,   TResourceLanguage::gstr_portugese,
    TResourceLanguage::gstr_turkish, TResourceLanguage::gstr_spanish};

// The Windows primary language numbers of the languages, by ordinal.
inline constexpr int WindowsLanguageNumbers[13] = {0, 7, 9, 19, 12, 25, 16, 22, 31, 10, 21, 29, 39};

// The global language state.
inline TResourceLanguage CurrentUILanguage = TResourceLanguage::gstr_german;
// The language in which multilingual data texts are entered and shown; automatic: the interface language.
inline TResourceLanguage DataInputLanguage = TResourceLanguage::gstr_automatic;
// The translation type of the layer-description preview; 0 = none.
inline int DataPreviewTranslationType = 0;
// The language that most callers of the text translation pass: a translation in this language is written in the
// site object's own language. Its start value is the ordinal of gstr_automatic.
inline int GlobalTranslationLanguage = 0;

} // namespace quarvo
