/*
 * Decodes raw single-byte text into a QString, picking the code page by language number.
 */
#include "core/legacy/LegacyTrees.h"

#include "platform/CodePages.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TLegacyBorrowingSortedColl)

QString DecodeLanguageText(const QByteArray& AText, int ALanguage) {
    return DecodeAnsi(AText, ALanguage == 22 ? 1251 : SystemAnsiCodePage());
}

} // namespace quarvo
