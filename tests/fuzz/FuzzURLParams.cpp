// The parameter text of a URL that hands a selection and a command to the object manager. Whatever the text, the
// reader either refuses it with the program's exception or gives a command text whose sections are only its own:
// for command 14 exactly "[Params]" and "[PluginParams]".
#include "FuzzInit.h"

#include "platform/Exceptions.h"
#include "shell/tree/TQOMDB_Database.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    try {
        const TQuarvoURLParams Params = ParseQuarvoURLParams(Text);
        if (Params.HasMethod && Params.MethodID == 14 && !Params.MethodRefused &&
            (Params.MethodText.count(QLatin1Char('[')) != 2 || Params.MethodText.count(QLatin1Char(']')) != 2 ||
             !Params.MethodText.startsWith(QStringLiteral("[Params]\r\nPlugin="))))
            std::abort();
    } catch (const Exception&) {
    }
    return 0;
}
