// The water-level reading file (.dat, both layouts), read into a table of the ten fields that a reading fills. A
// damaged file ends the reading with the list-index error (no line) or the conversion error (a layout-A level that
// is no integer); nothing else may raise, and every record read has its integer measuring-point number.
#include "FuzzInit.h"

#include "core/TQ_Quarvo.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "plugins/customer/WaterLevelFile.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString File = fuzz::WriteInputFile(QStringLiteral("LEVELS.DAT"), fuzz::Bytes(Data, Size));
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& Defs = *Table->TableStructure()->GetFieldDefs();
    for (const char* Name : {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID", "QUARVOGUID",
                             "WASSPROK", "WASSPNHN", "TW", "GEPRUEFT"})
        Defs.AddClassToCollection<TQClass_FieldDef>()->SetField_Name(QLatin1String(Name));
    const TWaterLevelFields Fields = TWaterLevelFields::Of(*Table);
    int Count = 0;
    try {
        Count = ReadWaterLevelFile(File, *Table, Fields);
    } catch (const EListError&) {
        return 0;
    } catch (const EConvertError&) {
        return 0;
    }
    if (Count != Table->RecordCount()) std::abort();
    int Number = 0;
    for (int r = 0; r < Count; ++r)
        if (!TryStrToInt(Table->GetRecord(r)->GetValue(Fields.FldSMPNAME), Number)) std::abort();
    return 0;
}
