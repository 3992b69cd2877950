// A key-list database of an XML template as the key-list configuration reads it: the input after its first byte is
// the file, an Access database when bit 0 of the first byte is set, else an SQLite database; bit 1 asks for the
// errors (DoRaiseExceptions); bit 2 names the table "lines" and the columns of a sign table (SIGNTAB, OUTLPENID,
// POLYID) in place of KEYS with LISTNAME, SRC and DST. The program's own errors are the answer to damage; anything
// else is a finding. Without the flag nothing raises, and every list read is sorted by its source keys.
#include "FuzzInit.h"

#include "exchange/publications/TQClass_XML_Document.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const int choice = Data[0];
    const bool access = choice & 1;
    const bool raise = choice & 2;
    const QString file = fuzz::WriteInputFile(access ? QStringLiteral("keys.mdb") : QStringLiteral("keys.sqlite"),
                                              fuzz::Bytes(Data + 1, Size - 1));
    auto document = CreateRoot<TQClass_XML_Document>();
    TQClass_XML_KeyListConfig& config = *document->KeyListConfig();
    config.SetDBFileName(file);
    if (choice & 4) {
        config.SetKeyTableName(QStringLiteral("lines"));
        config.SetFld_ListDescriptor(QStringLiteral("SIGNTAB"));
        config.SetFld_SourceKey(QStringLiteral("OUTLPENID"));
        config.SetFld_DestKey(QStringLiteral("POLYID"));
    } else {
        config.SetKeyTableName(QStringLiteral("KEYS"));
        config.SetFld_ListDescriptor(QStringLiteral("LISTNAME"));
        config.SetFld_SourceKey(QStringLiteral("SRC"));
        config.SetFld_DestKey(QStringLiteral("DST"));
    }
    TQClass_XML_TransformNodes& list =
        *document->RootNode()->XML_TransformItem()->XML_TransformItem_Simple()->RuntimeNodes();
    for (const char* name : {"List", "A"}) {
        try {
            config.PrepareRuntimeNodes(list, QLatin1String(name), raise);
        } catch (const Exception&) {
            if (!raise) std::abort();
            if (list.Count() != 0) std::abort();
            continue;
        }
        for (int i = 1; i < list.Count(); ++i)
            if (list.Node(i - 1)->SourceKey().compare(list.Node(i)->SourceKey()) > 0) std::abort();
    }
    TStringList tables;
    try {
        config.GetTableNames(tables, true);
    } catch (const Exception&) {
    }
    return 0;
}
