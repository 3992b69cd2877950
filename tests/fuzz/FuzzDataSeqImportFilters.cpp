// The data-sequence import filters: the input as SONIFLTR.SYS through the filters' loader, and as the import file
// whose first lines the import dialog shows. The loader's errors (EQuarvoError, read errors) are the answer to
// damage; a loaded list must answer its look-ups and store again; the preview never gives more lines than asked.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <QBuffer>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    if (ReadFirstTextLines(device, 100).size() > 100) std::abort();

    const QString file = fuzz::WriteInputFile(QStringLiteral("SONIFLTR.SYS"), bytes);
    std::unique_ptr<TQClass_DataSeqImportFiltersDefs> filters;
    try {
        filters = LoadDataSeqImportFilters(file);
    } catch (const Exception&) {
        return 0;
    }
    TStringList names;
    filters->GetFilterNames(names, true);
    filters->GetNewDescriptor();
    filters->GetFilterByDescriptor(QStringLiteral("SONDUSER"));
    TQuarvoStream stored;
    filters->SaveQuarvoClassToStream(stored);
    return 0;
}
