// The stored values of a data sequence as a site object's loader reads them: the text of a SNDDATA blob (decoded in
// the ANSI code page) added to the values table of the sequences and sorted by depth, as after a load. The table's
// records are then read back as the blob text again.
#include "FuzzInit.h"

#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/CodePages.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (!QuarvoSystemStructures) CreateSystemStructures();
    auto table = TQClass_Table::CreateFromSystemStructure(QStringLiteral("SNDDATA"));
    const QString text = DecodeAnsi(fuzz::Bytes(Data, Size), SystemAnsiCodePage());
    table->AddDataSequenceBlobString(3, text);
    table->SortBySingleField(table->FindFieldIndex(QStringLiteral("DEPTH")), QLatin1Char('N'));
    // no record more than lines of input
    if (table->RecordCount() > text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1) std::abort();
    TQClass_QuarvoObject::DATASEQ_CreateSndBlobString(table.get());
    return 0;
}
