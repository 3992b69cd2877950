// Code strings as a user types them into a coded field: the input after its first byte is the content (UTF-8), cut
// piece by piece and checked, translated and recoded against the small dictionaries of the code-string tests. The
// first byte chooses the SEP commands (bit 0), the SEP command index (bits 1-2) and the field dictionary (bit 3).
// Every cut must consume input or end, and the checks report positions inside the content.
#include "FuzzInit.h"

#include "core/TTQ_ValidInfo.h"
#include "definitions/CodeStringsTestSupport.h"
#include "definitions/TDictionaryParseHelper.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    static TQClass_DictionaryRegistration* registration = [] {
        auto* made = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::AddCodeStringDictionaries(*made);
        return made;
    }();
    const bool sep = (Data[0] & 1) != 0;
    const int sepIndex = (Data[0] >> 1) & 3;
    const QString dictionary = (Data[0] & 8) ? QStringLiteral("MAIN") : QStringLiteral("SOIL");
    const QString content = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));

    TDictionaryParseHelper parser(*registration, content, dictionary, sep, sepIndex);
    do {
        const qsizetype before = parser.ActContent.size();
        parser.NextCut();
        if (parser.CutCode > 1 && parser.ActContent.size() >= before) std::abort();
    } while (parser.CutCode > 1);

    TTQ_ValidInfo info;
    info.InFieldMaxLen = 254;
    info.InFieldDictionary = dictionary;
    info.InFieldLayerSEP1 = sep;
    info.InFieldLayerSEP1Dict = sepIndex;
    registration->ValidateDictionary(2, content, info);
    if (!info.IsValid && (info.ErrorStart < 0 || info.ErrorStart > content.size())) std::abort();
    registration->TRANSLATE_Content(content, dictionary, 0, 2, 0x800, sep, sepIndex);
    registration->TRANSLATE_Content(content, dictionary, 0, 0, 0x1000, sep, sepIndex);
    registration->EDIT_RecodeCodes(content, dictionary, sep, sepIndex);
    return 0;
}
