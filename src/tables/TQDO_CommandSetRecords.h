// The records through which the program hands work to the database layer: rows of parameter values, table
// definitions, DDL commands, execute commands and read commands, each collected in a command set that a database
// connection runs. Field definitions, table structures and records convert themselves to and from these records;
// the table reader and writer and the structure check fill them.
//
// Plain data: nothing here touches a database. Every collection owns its items; a command set is filled by its
// caller, handed to the connection and freed by the caller.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "platform/DateTime.h"
#include "platform/EnumSet.h"
#include "platform/StringList.h"

#include <QMap>
#include <QString>
#include <QVariantList>

namespace quarvo {

class IQuarvoTable;
class TQ_Quarvo;

// What a DDL command does.
enum class TDDLAction : quint8 {
    tddl_unknown,
    tddl_Exists,
    tddl_Check,
    tddl_CheckOrCreate,
    tddl_Create,
    tddl_Delete,
    tddl_DropFields,
    tddl_AddField,
    tddl_ModifyField,
};
static_assert(int(TDDLAction::tddl_ModifyField) == 8);

// Options of a table check and of a DDL command (bit = ordinal).
enum class TCheckTableOption : quint8 {
    ctopt_ExpandStructure,
    ctopt_AllowAlternateOrder,
    ctopt_RemoveFieldPrjID,
    ctopt_CallFromLTPCreator,
    ctopt_RaiseException,
    ctopt_DetectDateTimeFields,
    ctopt_AppendExtendedFields,
};
QUARVO_ENUM_RANGE(TCheckTableOption, ctopt_ExpandStructure, ctopt_AppendExtendedFields)
static_assert(int(TCheckTableOption::ctopt_AppendExtendedFields) == 6);
using TCheckTableOptions = EnumSet<TCheckTableOption>;
static_assert(TCheckTableOptions::ByteSize == 1);

// Options of a read command.
enum class TReadTableContentOption : quint8 {
    rtcoo_ExpandStructure,
    rtcoo_AllowAlternateOrder,
    rtcoo_GetStructureOnly,
    rtcoo_DetectDateTimeFields,
};
QUARVO_ENUM_RANGE(TReadTableContentOption, rtcoo_ExpandStructure, rtcoo_DetectDateTimeFields)
static_assert(int(TReadTableContentOption::rtcoo_DetectDateTimeFields) == 3);
using TReadTableContentOptions = EnumSet<TReadTableContentOption>;
static_assert(TReadTableContentOptions::ByteSize == 1);

// The action that a writer of system rows is given.
enum class TExeCmdAction : quint8 { tecmd_insert, tecmd_update, tecmd_delete, tecmd_select };
static_assert(int(TExeCmdAction::tecmd_select) == 3);

// The class of a column's physical data type as the database driver reports it; a table check sets it, and the
// parameter conversion of the command sets reads it. qdoft_Other (0) is also the value before any check.
enum class TQDO_FieldDataType : quint8 {
    qdoft_Other,
    qdoft_Text,
    qdoft_Memo,
    qdoft_Integer,
    qdoft_Float,
    qdoft_Date,
    qdoft_Time,
    qdoft_DateTime,
    qdoft_Blob,
};

// A time stamp as a value text: dd.mm.yyyy hh:nn:ss; empty for 0 and NaN.
QString QDO_TimeStampText(TDateTime Value);

// One row of parameter values: the value texts by field number (the position of the field in the command's table
// definition). A missing entry is a field without value (NULL). Value texts: integers in decimal, dates
// dd.mm.yyyy, time stamps dd.mm.yyyy hh:nn:ss, reals with "." as decimal separator, texts as they are.
class TQDO_DF_DataRecord : public TObject {
public:
    explicit TQDO_DF_DataRecord(int ARecID = 0) : RecID(ARecID) {}

    // Copies RecID and every entry.
    void Assign(const TQDO_DF_DataRecord& Source);

    // An empty text removes the entry; any other text sets it.
    void SetStringValue(int FieldNr, const QString& AString);
    // Empty when there is no entry.
    QString GetStringValue(int FieldNr) const;
    void SetIntValue(int FieldNr, int Value);
    // 0 for a text that is no integer.
    int GetIntValue(int FieldNr) const;
    // The trimmed text read with "." as decimal separator; 0 for an empty text. A text that is no number raises
    // EConvertError.
    double GetRealValue(int FieldNr) const;
    // dd.mm.yyyy; the empty date (0, NaN) removes the entry.
    void SetDateValue(int FieldNr, TDateTime Value);
    // The date of a dd.mm.yyyy text; 0 when there is none.
    TDateTime GetDateValue(int FieldNr) const;
    // dd.mm.yyyy hh:nn:ss, also for 0 (30.12.1899 00:00:00); NaN removes the entry.
    void SetTimeStamp(int FieldNr, TDateTime Value);
    // The date and time of the text; 0 for an empty text; EConvertError for a text that is no date and time.
    TDateTime GetTimeStamp(int FieldNr) const;

    int RecID = 0;
    QMap<int, QString> ColEntries;
};

class TQDO_DF_DataRecords : public TQuarvoObjectCollectionBase<TQDO_DF_DataRecord> {
public:
    // Frees the own records and adds a copy of each source record.
    void Assign(const TQDO_DF_DataRecords& Source);
};

// One field of a table definition.
class TQDO_DF_FldEntry : public TObject {
public:
    TQDO_DF_FldEntry(const QString& AFldName, TQuarvoFieldType AFldType, quint8 AFldLen, int AFldOpt,
                     TQDO_FieldDataType AFldBDETyp, int APhysIndex)
        : FldName(AFldName), FldType(AFldType), FldLen(AFldLen), FldOpt(AFldOpt), FldBDETyp(AFldBDETyp),
          PhysIndex(APhysIndex) {}

    // A memo of length 0: its values are never cut.
    bool IsFullMemo() const { return FldType == TQuarvoFieldType::quarft_Memo && FldLen == 0; }

    // FldOpt bits.
    static constexpr int FldOptIndexed = 0x01;
    static constexpr int FldOptUniqueIndex = 0x02;

    QString FldName;
    TQuarvoFieldType FldType;
    quint8 FldLen;   // text length 0 to 255
    int FldOpt;      // bit 0 indexed, bit 1 unique index
    TQDO_FieldDataType FldBDETyp; // set by a table check
    int PhysIndex;   // the column of the field in a database result; set by a table check
};

class TQDO_DF_TabDef : public TQuarvoObjectCollectionBase<TQDO_DF_FldEntry> {
public:
    // Replaces the entries by copies of the source's.
    void Assign(const TQDO_DF_TabDef& Source);
    // Adds copies of the source's entries.
    void AppendFields(const TQDO_DF_TabDef& Source);
    // The first entry whose name equals AFldName (letters A to Z without regard to case); none when there is none.
    TQDO_DF_FldEntry* FindField(const QString& AFldName) const;
};

class TQDO_DF_DDLCommand : public TObject {
public:
    TDDLAction DDLAction = TDDLAction::tddl_unknown;
    QString TableName;        // the physical table name ("QUARVO_" prefix, no schema)
    TQDO_DF_TabDef TabDef;
    TQDO_DF_TabDef TabDefExt; // extension fields that may be appended
    TCheckTableOptions CommandOptions{TCheckTableOption::ctopt_RaiseException};
    TStringList CombinationIndexDefs; // one combination index per line: field names separated by ","
    bool TabExists = false;   // output
    bool StrCheckOK = false;  // output
};

class TQDO_DF_DDLCommandSet : public TObject {
public:
    TQuarvoObjectCollectionBase<TQDO_DF_DDLCommand> CommandSet;
};

class TQDO_DF_ExecuteCommand : public TObject {
public:
    // A new empty record (RecID 0) at the end of DataRecords.
    TQDO_DF_DataRecord* AppendRecord();

    // The number of rows: the records of SourceTable when it is set, else DataRecords.
    int RowCount() const;

    QString SQLCmd;      // parameter markers ":P" + field number
    TQDO_DF_TabDef TabDef; // field number n of a marker is entry n
    TQDO_DF_DataRecords DataRecords;
    // When set, the rows are bound straight from the records of this table in its order, and DataRecords stay
    // empty; not owned. A record's value of a field is its first one (GetValue); a missing or empty value is NULL.
    const IQuarvoTable* SourceTable = nullptr;
    // The values of the condition markers ":W" + n of SQLCmd (n from 0), bound with every row.
    QVariantList ClauseValues;
};

class TQDO_DF_ExecuteCommandSet : public TObject {
public:
    TQuarvoObjectCollectionBase<TQDO_DF_ExecuteCommand> CommandSet;
};

class TQDO_DF_ReadCommand2 : public TObject {
public:
    QString SQLCmd;
    // -1: the records read are numbered 1, 2, 3 ...; otherwise the result column whose integer value becomes the
    // record id.
    int RecIDField = 0;
    // The number of table fields to fill; -1: the table's field count after the structure step.
    int ReadColumns = 0;
    // The destination in-memory table, reached through its IQuarvoTable interface; not owned.
    TQ_Quarvo* FTable = nullptr;
    TReadTableContentOptions CommandOptions;
    // The values of the condition markers ":W" + n of SQLCmd (n from 0), bound with every execution.
    QVariantList ClauseValues;
};

class TQDO_DF_ReadCommandSet2 : public TObject {
public:
    // The values of field FldID of every record of the table of read command ReadCmdID, compared with regard to
    // case: when two records hold the same value, EQuarvoError 1904 with TblName and FldName.
    void CheckUniqueEntries(int ReadCmdID, int FldID, const QString& TblName, const QString& FldName) const;
    // The distinct values of field FldID1 of read command ReadCmdID1 and of FldID2 of ReadCmdID2 (with regard to
    // case): 1 and the first value of the first column (in sorted order) that the second lacks; else 2 and the
    // first value of the second column that the first lacks; else 0 and an empty ErrorEntry.
    int TestRelation(int ReadCmdID1, int FldID1, int ReadCmdID2, int FldID2, QString& ErrorEntry) const;

    TQuarvoObjectCollectionBase<TQDO_DF_ReadCommand2> CommandSet;
};

} // namespace quarvo
