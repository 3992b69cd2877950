// The start parameters of the new-object command (an INI text from a digitising caller). Whatever the text, the
// reader either refuses a coordinate with the conversion error or answers; when it answers false it has read
// nothing more, and when it answers true the coordinates it read are numbers.
#include "FuzzInit.h"

#include "editors/management/Meth_LocationCreate.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    TDigitizeData Digitize;
    try {
        const bool On = ReadCreateObjectStartParams(Text, Digitize);
        if (!On && (!Digitize.DigPRJID.isEmpty() || Digitize.FieldValues.Count() > 0)) std::abort();
        if (On && (std::isnan(Digitize.DigXM) || std::isnan(Digitize.DigYM))) std::abort();
        TStringList Lines;
        CreateObjectReplaceLines(Digitize, Digitize.DigName, Digitize.DigXM, Digitize.DigYM, Lines);
        if (Lines.Count() != 6 + Digitize.FieldValues.Count()) std::abort();
    } catch (const EConvertError&) {
    }
    return 0;
}
