// The grid's own event types and enumerations. The table view that reports passes itself as the first argument.
#pragma once

#include "base/Q3_TC.h"
#include "platform/DateTime.h"
#include "platform/EnumSet.h"
#include "platform/Types.h"

#include <QRect>
#include <QString>

#include <functional>

namespace quarvo {

// Gives the signatures of the callbacks a host plugs into a grid table view, together with two
// small enumerations and their set types. Data goes in by pointer or value, and a handler answers
// by writing to the non-const reference parameters, such as Allow, Color or Hint; some handlers
// return a bool as well. Each callback is a std::function that may be empty, and calling an empty
// one throws std::bad_function_call, so it has to be tested before the call. The classes are only
// forward declared, so a handler that looks into a record needs their own headers.
class TQClass_FieldDef;
class TQClass_Record;
class TQuarvoCxTableView;
class TTQ_ValidInfo;

// The enumerators are numbered by position, 0 and 1, so one inserted in front shifts those behind
// it. The set type below lets both options hold at once, or neither.
enum class TQuarvoCxValidationOption : quint8 { gcxv_ValidShowOKMessage, gcxv_ValidAllRecords };
// The range is given by its first and last enumerator: an option added at either end must be named
// here too.
QUARVO_ENUM_RANGE(TQuarvoCxValidationOption, gcxv_ValidShowOKMessage, gcxv_ValidAllRecords)
using TQuarvoCxValidationOptions = EnumSet<TQuarvoCxValidationOption>;

// Font style bits of a cell: bold, italic, underline, strike-out.
enum class TQuarvoCxFontStyle : quint8 { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// Has to span all four styles, fsBold (0) to fsStrikeOut (3); a style added behind fsStrikeOut
// takes its place here.
QUARVO_ENUM_RANGE(TQuarvoCxFontStyle, fsBold, fsStrikeOut)
using TQuarvoCxFontStyles = EnumSet<TQuarvoCxFontStyle>;

using TQuarvoCxGrid_OnCellValidate =
    std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record, int FieldIndex, const QString& CellText,
                       TDateTime CellDate, TTQ_ValidInfo& ValidInfo)>;
using TQuarvoCxGrid_DuplicateRecordEvent =
    std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* NewRecord, TQClass_Record* SourceRecord,
                       bool DetailRecordsDuplicated)>;
using TQuarvoCxGrid_AllowRowEvent =
    std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record, bool& Allow)>;
using TQuarvoCxGrid_RowEvent = std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record)>;
using TQuarvoCxGrid_OnDefineLink = std::function<bool(TQuarvoCxTableView* TableView, TLinkDialogType DialogType,
                                                      QString& Identifier1, QString& Identifier2)>;
using TQuarvoCxGrid_OnUserBtnContent =
    std::function<bool(TQuarvoCxTableView* TableView, TQClass_Record* Record, int FieldIndex, QString& Content)>;
using TQuarvoCxGrid_CellColorEvent =
    std::function<bool(TQuarvoCxTableView* TableView, TQClass_Record* Record, TQClass_FieldDef* Field, int FieldIndex,
                       TColor& Color)>;
using TQuarvoCxGrid_CellDrawOptions =
    std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record, TQClass_FieldDef* Field, int FieldIndex,
                       bool OddRow, TColor& BackgroundColor, TColor& TextColor, QString& FontName,
                       TQuarvoCxFontStyles& FontStyle)>;
using TQuarvoCxGrid_CellHintEvent =
    std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record, int FieldIndex, QString& Hint)>;
using TQuarvoCxGrid_OnSearchColumnEvent = std::function<void(TQuarvoCxTableView* TableView)>;
using TQuarvoCxGrid_CellClickEvent = std::function<void(TQuarvoCxTableView* TableView, TQClass_Record* Record,
                                                        int FieldIndex, const QRect& CellRect)>;
using TQuarvoCxGrid_CellDblClickEvent = TQuarvoCxGrid_CellClickEvent;

} // namespace quarvo
