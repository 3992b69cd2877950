// The prepared control texts of a table's fields over any stored text (the input as UTF-8): each field's display and
// edit text must be the table's own conversion of the same value, also where it is written into a buffer; a
// difference aborts.
#include "FuzzInit.h"

#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TTable_ControlText.h"

#include <cstdlib>

using namespace quarvo;

namespace {

// Integers, reals of 0, 1, 2, 3, 6 and 15 decimals, a real in exponent form, a date, a time stamp and a text.
TQClass_Table& Table() {
    static TQClass_Table* table = [] {
        auto made = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs* defs = made->TableStructure()->GetFieldDefs();
        defs->AddField(QStringLiteral("COUNT"), QStringLiteral("N"), 5, 0);
        for (const int decimals : {1, 2, 3, 6, 15})
            defs->AddField(QStringLiteral("R%1").arg(decimals), QStringLiteral("N"), 30, decimals);
        defs->AddField(QStringLiteral("EXP"), QStringLiteral("N"), 20, 4);
        defs->AddField(QStringLiteral("DAY"), QStringLiteral("D"), 10, 0);
        defs->AddField(QStringLiteral("STAMP"), QStringLiteral("S"), 19, 0);
        defs->AddField(QStringLiteral("TEXT"), QStringLiteral("C"), 40, 0);
        defs->FieldDef(6)->SetEditExponent(true);
        made->TableStructure()->PrepareValidationOptions();
        made->AppendRecord();
        return made.release();
    }();
    return *table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TQClass_Table& table = Table();
    TQClass_Record* record = table.GetRecord(0);
    const QString stored = QString::fromUtf8(fuzz::Bytes(Data, Size));
    for (int field = 0; field < table.TableStructure()->GetFieldDefs()->Count(); ++field) {
        record->SetValue(field, stored);
        for (const bool display : {true, false}) {
            const TTable_ControlText text(table, field, display);
            const QString expected = display ? table.Edit_ContentToDisplayControl(record, field)
                                             : table.Edit_ContentToEditControl(record, field);
            if (text.Text(record) != expected || text.StoredToText(stored) != expected) std::abort();
            // A number written straight into a buffer is the same text.
            char16_t put[TTable_ControlText::MaxPutLength];
            if (const qsizetype length = text.PutText(stored, put);
                length >= 0 && QStringView(put, length) != expected)
                std::abort();
        }
    }
    return 0;
}
