// A stand-alone in-memory table with a few fields, for the tests of records, record conditions and table data.
#pragma once

#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <initializer_list>
#include <memory>

namespace quarvo::test {

// Name, type letter, length and decimals of one field.
struct TTestField {
    const char* Name;
    const char* Type;
    int Len;
    int Dec;
};

// A table whose own structure has these fields (field index = position) and, when given, that table type.
inline std::unique_ptr<TQClass_Table> MakeTable(std::initializer_list<TTestField> Fields, int TabType = 0) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    for (const TTestField& field : Fields)
        defs->AddField(QLatin1String(field.Name), QLatin1String(field.Type), field.Len, field.Dec);
    if (TabType != 0) table->TableStructure()->GetDescription()->SetTab_Type(quint16(TabType));
    return table;
}

} // namespace quarvo::test
