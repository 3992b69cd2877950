// The plug-in catalogue as the download server sends it, read into the catalogue table as the catalogue page does.
// Any text gives a table whose every record carries a GUID text (the entry's addresses and install folder are made
// from it) and the five fields, and whose web addresses take the interface language without crashing; a text that
// is no array of objects gives an empty table.
#include "FuzzInit.h"

#include "plugins/TQFRM_PluginContainer.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto Table = CreatePluginCatalogTable();
    const bool Read = LoadPluginCatalog(*Table, fuzz::Bytes(Data, Size));
    if (!Read && Table->RecordCount() != 0) std::abort();
    for (int i = 0; i < Table->RecordCount(); ++i) {
        const TQClass_Record* Record = Table->GetRecord(i);
        if (!Record) std::abort();
        if (!TQClass_PluginContainer::IsGUIDText(Record->GetValue(QStringLiteral("PluginGUID")))) std::abort();
        PluginPublisherURL(Record->GetValue(QStringLiteral("PublisherWebsite")));
        Record->GetValue(QStringLiteral("Name"));
        Record->GetValue(QStringLiteral("Description"));
    }
    // reading again replaces the records
    const int Count = Table->RecordCount();
    LoadPluginCatalog(*Table, fuzz::Bytes(Data, Size));
    if (Table->RecordCount() != Count) std::abort();
    return 0;
}
