// The text tables of the sign and symbol libraries, as the library editor hands them in: the input as lines, read
// as a sign table (with a number offset taken from the first byte) and as a symbol table, then the CGM lines of
// every symbol read. A faulty table raises the program's error; nothing else happens.
#include "FuzzInit.h"

#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString text = QString::fromUtf8(fuzz::Bytes(Data, Size));
    TStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.Add(line);
    const int off = Size > 0 ? int(Data[0]) - 128 : 0;
    int line = 0;
    auto signs = CreateRoot<TQClass_SignLib>();
    try {
        signs->CreateFromASCII(lines, QString(), off, line);
        for (int i = 0; i < signs->SignCount(); ++i)
            (void)signs->GetSignByNumber(qint16(signs->GetSignNumberByIndex(i)));
    } catch (const std::exception&) {
    }
    auto symbols = CreateRoot<TQClass_SymbolLib>();
    try {
        symbols->CreateFromASCII(lines, QString(), line);
    } catch (const std::exception&) {
    }
    // what was read before a fault stays in the library and must still write
    for (int i = 0; i < symbols->SymbolCount(); ++i) {
        TStringList cgm;
        if (const TQClass_BasicSymbol* symbol = symbols->GetSymbolByIndex(i)) symbol->CreateCGM(cgm);
    }
    return 0;
}
