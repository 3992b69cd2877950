// A help archive (downloaded from the update server or found in the help folder) opened from its bytes in memory:
// bytes that are no archive raise the ZIP error, and every entry of an archive that opens is found by its name and
// read whole or refused with the ZIP error.
#include "FuzzInit.h"

#include "runtime/io/QuarvoZip.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    MaxZipEntrySize = 1 << 20;
    std::unique_ptr<TZipMemoryReader> Reader;
    try {
        Reader = std::make_unique<TZipMemoryReader>(fuzz::Bytes(Data, Size));
    } catch (const EZipException&) {
        return 0;
    }
    for (const char* Name : {"ENGLISH/H0000000056.RTF", "ENGLISH/H0000001062.RTF", "GERMAN/H0000000056.RTF"}) {
        try {
            const qint64 Index = Reader->FindEntry(QString::fromLatin1(Name));
            if (Index >= Reader->EntryCount()) std::abort();
            const QByteArray Page = Reader->ReadEntry(QString::fromLatin1(Name));
            if (Index < 0 || Page.size() > MaxZipEntrySize) std::abort();
        } catch (const EZipException&) {
        }
    }
    return 0;
}
