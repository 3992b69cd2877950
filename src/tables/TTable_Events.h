// The events through which editors of in-memory tables (the data grid, the object editors) report to their host.
// The sender is the control that reports; the table and the record are the ones it shows.
#pragma once

#include "base/Q3_TC.h"

#include <QString>

#include <functional>

namespace quarvo {

// Forward declarations are enough here because the signatures take these classes by pointer or
// reference; a handler that uses their members needs the full definitions. An event without a
// handler is an empty std::function, and calling it throws std::bad_function_call, so it has to be
// tested before the call.
class TDictionaryQueryRestriction;
class TObject;
// Comes as a pointer in TTable_RecordValidate, but by reference in TTable_FieldContentChanged,
// where both lists must exist before the call and the handler's changes to them reach the caller.
class TQClass_IDList;
// Three events carry no record: TTable_AfterDeleteRecord, TTable_DeleteRecords and
// TTable_GroupRowCreateObjectGroup.
class TQClass_Record;
class TQClass_Table;
// The handlers that take it return void, so their findings go back through this non-const
// reference, as the bool Allow does in other events. A handler may leave such an argument
// untouched, so the caller's starting value counts as the answer.
class TTQ_ValidInfo;

using TTable_RecordValidate = std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record,
                                                 TQClass_IDList* FieldIDs, TTQ_ValidInfo& ValidInfo)>;
using TTable_RecordWarning =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, TTQ_ValidInfo& ValidInfo)>;
using TTable_PostRecord = std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record,
                                             TQuarvoRecord_PostType PostType)>;
using TTable_RecordNotify =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, int FieldIndex)>;
using TTable_AllowRecord =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, bool& Allow)>;
using TTable_InsertRecord =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, bool DuplicatedRecord)>;
using TTable_AddBarCodeRecord =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, const QString& BarCode,
                       int& SelectFieldIndex, bool& RecordComplete)>;
using TTable_AfterDeleteRecord = std::function<void(TObject* Sender, TQClass_Table* Table)>;
using TTable_DeleteRecords = std::function<bool(TObject* Sender, TQClass_Table* Table)>;
using TTable_AllowCell = std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record,
                                            int FieldIndex, bool& Allow)>;
using TTable_FieldContentChanged =
    std::function<void(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, int FieldIndex,
                       TQClass_IDList& CalculatedFields, TQClass_IDList& RefreshDictionaryFields,
                       QString& CalculationMessage)>;
using TTable_DictionaryRestriction =
    std::function<bool(TObject* Sender, TQClass_Table* Table, TQClass_Record* Record, int FieldIndex,
                       TDictionaryQueryRestriction& Restriction)>;
using TTable_GroupRowCreateObjectGroup =
    std::function<void(TObject* Sender, TQClass_Table* Table, int GroupIndex, const QString& GroupCaption)>;

} // namespace quarvo
