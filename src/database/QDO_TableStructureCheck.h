// The structure check: before the program reads or writes a table it matches the columns that the database really
// returns against the fields it expects. The check compares names, order and types, gives each expected field the
// physical data type and position of its column (the parameter conversion of the command sets needs them), takes
// text lengths from the database and, when asked, appends the columns that the definition lacks.
//
// Two variants with the same rules: QDO_CheckStructure works on a table definition of a DDL command,
// QDO_CheckStructureIntf on the field definitions of an in-memory table (a read command widening its table). The
// table check and the appending of extension fields of DDL commands are TQDODatabase::QDO_CheckTable and
// QDO_AppendExtFields.
//
// Physical data types. The database driver's column types fall into the classes of TQDO_FieldDataType:
// QDO_GetResultFields classifies the columns of a result. On PostgreSQL (and the other server drivers) it takes the
// value type and the length that the driver reports (PostgreSQL "text" is a memo). SQLite reports dates, date-times
// and most declared types as texts and no lengths, so there a column of a table is classified by its declared type
// (DATE date; DATETIME, TIMESTAMP date-time; TIME time; a name holding INT integer; FLOAT, DOUBLE, REAL, NUMERIC,
// DECIMAL float; MEMO, TEXT, CLOB memo; BLOB blob; otherwise text with the length in parentheses), and a result
// column that is no table column (an expression) by the type of its value. Firebird gives text blobs (memos) and
// binary blobs alike as byte arrays and text lengths in bytes, so there the blob and text columns of a table are
// classified by the type, sub-type and character length of the catalogue.
#pragma once

#include "tables/TQDO_CommandSetRecords.h"

#include <QList>
#include <QString>

class QSqlQuery;
class QSqlRecord;

namespace quarvo {

class IQuarvoFieldDefs;
class TQDODatabase;

// One column of a database result.
struct TQDO_ResultField {
    QString Name;
    TQDO_FieldDataType DataType = TQDO_FieldDataType::qdoft_Other;
    // The length the driver reports (texts); below 1 when it reports none.
    int Size = -1;
    // The column's position in the result, from 0.
    int Position = 0;
};
using TQDO_ResultFields = QList<TQDO_ResultField>;

// The columns of a result with their physical data types (see above). On SQLite the declared types are read from
// the tables named by the columns (in the schema of the connection); with the executed query they are taken from its
// statement where it names them.
TQDO_ResultFields QDO_GetResultFields(TQDODatabase& ADatabase, const QSqlRecord& ARecord,
                                      const QSqlQuery* AQuery = nullptr);

// An integer value type of QtSql (int, long long, short and their unsigned forms).
bool QDO_IsIntegerMetaType(int AMetaTypeId);

// The field-type classes of the physical data types. Text: text and memo; numeric: integer and float; date: date,
// time and date-time.
bool QDO_IsTextClass(TQDO_FieldDataType AType);
bool QDO_IsMemoClass(TQDO_FieldDataType AType);
bool QDO_IsIntegerClass(TQDO_FieldDataType AType);
bool QDO_IsFloatClass(TQDO_FieldDataType AType);
bool QDO_IsNumericClass(TQDO_FieldDataType AType);
bool QDO_IsDateClass(TQDO_FieldDataType AType);
bool QDO_IsDateTimeClass(TQDO_FieldDataType AType);

// The field type and length of a new field for a column: integer quarft_Int 10; float quarft_Double 20; date-time
// with ADetectDateTime quarft_TimeStamp 20; another date quarft_Date 10; memo quarft_Memo 0; anything else
// quarft_Text with the column's size (254 when below 1, 255 at most).
void QDO_MapFieldType(TQDO_FieldDataType APhysicalType, int ASize, bool ADetectDateTime, TQuarvoFieldType& AFieldType,
                      quint8& ALength);

// The structure check of the result columns D against the table definition T, with the extension definition E
// (may be none). Options: ctopt_ExpandStructure, ctopt_AllowAlternateOrder, ctopt_DetectDateTimeFields,
// ctopt_AppendExtendedFields. T takes the physical types and positions (and text lengths) and, when asked, the
// appended columns. The first mismatch raises (texts 1887, 1888, 1889, 1890, 1891, 5868) with the line of text
// 1892 and ATableName, category EC_QDO_Error; the entries before it may already have changed.
void QDO_CheckStructure(const TQDO_ResultFields& D, const QString& ATableName, TQDO_DF_TabDef& T,
                        const TQDO_DF_TabDef* E, TCheckTableOptions AOptions);
// The same for the field definitions of an in-memory table (no extension definition): appended columns become
// physical field definitions (AddPhysicalFieldDef).
void QDO_CheckStructureIntf(const TQDO_ResultFields& D, const QString& ATableName, IQuarvoFieldDefs& T,
                            TCheckTableOptions AOptions);

} // namespace quarvo
