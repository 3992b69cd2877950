// The two constant lists from which TQClass_SystemStructures builds the built-in table structures: the table list
// (82 entries) and the field list (439 entries). Both live for the whole run.
#pragma once

#include <QtGlobal>
#include <span>

namespace quarvo {

// One table: its logical name (the structure descriptor), its display name and the text number of the display
// name. A number other than 0 gives the display name in every interface language; with 0 the display name text is
// the automatic entry (an empty one leaves the display name empty).
struct TSystemSchemaTable {
    const char* TableName;
    const char* DisplayName; // UTF-8
    quint16 DisplayNameText;
};

// One field definition, appended to every table whose logical name equals TableName without regard to case.
// FieldType is the type letter (C text, N number, D date, M memo, B blob, S time stamp); LongNameText 0 leaves the
// long name empty.
struct TSystemSchemaField {
    const char* TableName;
    const char* FieldName;
    char FieldType;
    quint8 FieldLen;
    quint8 FieldDec;
    quint16 FieldCnt;
    quint32 FieldOpt;
    quint16 LongNameText;
    const char* FieldDic;
    const char* FieldGrp;
    const char* FieldUnit;
    const char* FieldFmt;
    const char* FieldDef;
};

std::span<const TSystemSchemaTable> SystemSchemaTables();
std::span<const TSystemSchemaField> SystemSchemaFields();

} // namespace quarvo
