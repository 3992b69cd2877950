// The stored filter of a saved grid view ("Hex:" and hexadecimal digits), read back from the user's registry by
// TQuarvoCxFilterCriteria::LoadFromHex. A text that does not read back answers false and changes nothing; one that
// does is written again unchanged.
#include "FuzzInit.h"

#include "ui/grid/TQuarvoCxFilterCriteria.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    // The raw bytes as the stream behind "Hex:", and the input itself as the text.
    for (const QString& text : {QStringLiteral("Hex:") + QString::fromLatin1(bytes.toHex().toUpper()),
                                QString::fromLatin1(bytes)}) {
        TQuarvoCxFilterCriteria criteria;
        criteria.AddCondition({1, TQuarvoCxFilterOperator::fo_Equal, QVariant(QStringLiteral("x")), QStringLiteral("x")});
        const QString before = criteria.SaveToHex();
        if (!criteria.LoadFromHex(text)) {
            if (criteria.SaveToHex() != before) std::abort();
            continue;
        }
        const QString again = criteria.SaveToHex();
        TQuarvoCxFilterCriteria copy;
        if (!copy.LoadFromHex(again) || copy.SaveToHex() != again) std::abort();
    }
    return 0;
}
