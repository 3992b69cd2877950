// An Access database file as the import reader and the connection read it: the header page, the catalogue, the
// table definitions with their columns and the data pages with their rows (libmdb). The refusal (text 2060) and the
// missing table (1879) are the answers to damage; anything else is a finding. Every row that is read has one value
// per column, and the connection reads every listed table into an in-memory table of that many fields.
#include "FuzzInit.h"

#include "database/QDO_AccessSource.h"
#include "database/TQDOBASDatabase.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "core/TQ_Quarvo.h"

#include <cstdlib>

using namespace quarvo;

namespace {

// Past this many tables or rows the input is large work, no finding.
constexpr int MaxTables = 32;
constexpr int MaxRows = 20000;

void ReadFromMemory(const QByteArray& ABytes) {
    std::shared_ptr<TQDOAccessSource> source;
    try {
        source = TQDOAccessSource::OpenBuffer(ABytes);
    } catch (const Exception&) {
        return;
    }
    const QStringList tables = source->TableNames();
    for (int t = 0; t < qMin(int(tables.size()), MaxTables); ++t) {
        try {
            const size_t columns = source->Columns(tables[t]).size();
            int rows = 0;
            source->ReadRows(tables[t], [&](const QVariantList& ARow) {
                if (size_t(ARow.size()) != columns) std::abort();
                if (++rows > MaxRows) throw Exception(QStringLiteral("enough rows"));
            });
        } catch (const Exception&) {
        }
    }
}

void ReadThroughTheConnection(const QByteArray& ABytes) {
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.mdb"), ABytes);
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBIMPORT"));
    try {
        db.QDO_OpenMSAccessDataBase(file);
    } catch (const Exception&) {
        if (db.IsOpen() || db.AccessSource()) std::abort();
        return;
    }
    TStringList tables;
    db.GetTableNames_AccessOnly(tables);
    for (int t = 0; t < qMin(tables.Count(), MaxTables); ++t) {
        auto table = CreateRoot<TQClass_Table>();
        try {
            db.ReadUnstructuredTableData(tables.Strings(t), QStringLiteral("*"), {}, QString(), false, *table,
                                         {TReadTableContentOption::rtcoo_DetectDateTimeFields});
        } catch (const Exception&) {
            continue;
        }
        if (table->TableStructure()->FieldDefs()->Count() != int(db.AccessSource()->Columns(tables.Strings(t)).size()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    ReadFromMemory(bytes);
    ReadThroughTheConnection(bytes);
    return 0;
}
