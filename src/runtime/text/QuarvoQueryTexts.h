// Texts of queries, conditions and dictionary data: values as SQL literals by field type, value kinds of report
// cells, the query parameter macros "%NUMERICPARAM", "%STRINGPARAM" and "%DATEPARAM", the join of two tables on
// location and project, points as WKT, lists of quoted values and "INTREE" groups, the ten-character object key,
// and Munsell colour codes. All functions are free of state; none raises for ordinary input except where stated.
//
// SQL built here. ValueToSQLLiteral and ReplaceParamMacro escape a text only by doubling "'". That is sound where a
// backslash is no escape character (SQLite; PostgreSQL with standard_conforming_strings, its default), but not on
// a MySQL server, where a backslash before a quote ends the literal early. Use them for display, templates and
// standard SQL; where a value reaches a database server, bind it as a parameter or build the literal through the
// connection's driver. Table and field names are accepted only as plain names (CheckPlainSQLName).
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

namespace quarvo {

class TStringList;
enum class TQuarvoFieldType : quint8; // base/Q3_TC.h

// ---- names

// Table and field names that go into SQL unquoted must be plain: not empty, only letters, the digits 0-9 and "_".
// Raises Exception "'<Name>' is not a valid table or field name" for any other name.
void CheckPlainSQLName(const QString& Name);
// Raises that name error: for a name that is plain but not one of the known tables or fields.
[[noreturn]] void RaiseInvalidSQLName(const QString& Name);

// ---- values, kinds and parameter macros

// The value as an SQL literal of the field type:
// - quarft_Int, quarft_Double: "" (EmptyStaysEmpty) or "0" for an empty value; otherwise "," becomes "." and a
//   value starting with ">" loses its leading ">" characters and, when the rest is a number, gives
//   FloatToStrGeneralPoint(number + 1e-10) (">5" gives "5.0000000001"); a number text is written as it stands
//   (without the blanks and control characters at its ends), and anything else as a quoted text;
// - quarft_Date: FormatDateText(value, "yyyymmdd") in single quotes ("''" for a text that is no date);
// - quarft_TimeStamp: FormatDMYTextByFormat(value, "yyyymmddhhmmss") in single quotes, which raises EConvertError
//   for a text that is no date and time;
// - any other type: the value in single quotes with each "'" doubled.
// See the note on escaping at the top.
QString ValueToSQLLiteral(const QString& Value, TQuarvoFieldType FieldType, bool EmptyStaysEmpty);
// The value kind (0 text, 2 number, 3 date, 4 date and time) of a stored cell field type code: 2 gives 2, 4 gives
// 3, 8 gives 4, any other 0.
quint8 CellFieldKind(int FieldTypeCode);
// Kind 2: every "," becomes "."; kind 3: DateTextToDMY; kind 4: DateTimeTextToDMY; other kinds: unchanged.
QString NormalizeValueByKind(const QString& Value, quint8 Kind);
// A date in day, month, year order, written with the locale's date separator or with ".", as dd.mm.yyyy
// ("1.2.2020" gives "01.02.2020"); a text that does not read is returned unchanged. FormatSettings stays untouched.
QString DateTextToDMY(const QString& S);
// DateTextToDMY of the part before the first blank (the whole text without one), followed by a blank and the rest
// when the part after the first blank is not empty.
QString DateTimeTextToDMY(const QString& S);
// The query parameter macro of a condition, looked for in the upper-cased text: 2 for "%NUMERICPARAM", else 1 for
// "%STRINGPARAM", else 3 for "%DATEPARAM", else 0.
quint8 ParamMacroKind(const QString& S);
// Every occurrence (any case) of the macro of Kind replaced: 1 "%STRINGPARAM" by the value in single quotes with
// each "'" doubled; 2 "%NUMERICPARAM" by the value with "," turned into "." (and without the blanks and control
// characters at its ends) when it is a number text, else quoted as for 1; 3 "%DATEPARAM" quoted as for 1. Another
// kind leaves S unchanged. See the note on escaping at the top.
QString ReplaceParamMacro(const QString& S, quint8 Kind, const QString& Value);

// ---- SQL and WKT fragments

// "T1 INNER JOIN T2 ON (T1.LOCID = T2.LOCID) AND (T1.PRJ_ID = T2.PRJ_ID)" with the trimmed table names, each of
// which must be a plain name (CheckPlainSQLName): any other raises Exception.
QString LocationProjectJoinSQL(const QString& Table1, const QString& Table2);
// "POINT(x y)" with each coordinate written by FloatToStrGeneralPoint from its 32-bit value; "" when X or Y is
// exactly 0.
QString PointToWKT(float X, float Y);

// ---- value lists

// Appends "INTREE" + part for each part of every "INTREE(...)" group of S (found in any case; parts cut at ",",
// trimmed, empty ones left out), then the parts of what remains of S: "A, INTREE(B, C), D" gives "INTREEB",
// "INTREEC", "A", "D". A group without "(" or ")" ends the group search. Nothing happens for an empty S.
void ExpandInTreeLists(const QString& S, TStringList& List);
// The index of C when only blanks stand between StartIndex and it (C at StartIndex itself included); -1 when another
// character comes first, the text ends, or StartIndex lies outside the text.
int FindCharAfterSpaces(const QString& S, int StartIndex, QChar C);
// From Index + Offset, after blanks, a quoted value 'text': Value = the text between the quotes, EndIndex = the
// closing quote's index, true. False when a quote is missing: the outputs stay, except EndIndex = -1 when only the
// closing quote is missing.
bool ParseQuotedValueAt(const QString& S, int Index, int Offset, QString& Value, int& EndIndex);
// From Index + Offset, after blanks: "(...)" appends the text up to the next ")" through AddQuotedValues, EndIndex =
// the ")" index, true; else a quoted value (ParseQuotedValueAt) replaces List with its parts cut at "," (trimmed,
// empty ones left out), true; else false.
bool ParseValueListAt(const QString& S, int Index, int Offset, TStringList& List, int& EndIndex);
// Appends the quoted values of S: with exactly two "'" the text between them; otherwise, for every part of S cut at
// "," (trimmed, empty ones left out), the text between its quotes (LastBracketContent), an empty line for a part
// without quotes.
void AddQuotedValues(const QString& S, TStringList& List);
// Quoted = the quoted values of S, each followed by the character after its closing quote; Rest = what is left of
// S; trailing "," and ";" are removed from both: "'a','b',c" gives "a,b" and "c".
void SplitQuotedValues(const QString& S, QString& Quoted, QString& Rest);

// ---- object keys and colour codes

// Project = the first six characters of the object key; when there are six, Number = characters 7 to 10 read as an
// integer (0 when they do not read). True when they read and the number is not 0: "ABC1230042" gives "ABC123"
// and 42.
bool SplitLocID(const QString& Key, QString& Project, int& Number);
// The number of SplitLocID, -1 when it gives false.
int LocIDNumber(const QString& Key);
// True when S is a Munsell colour code: neutral "N" + digit, or chromatic (first and last character digits, one of
// the hue symbols "YR", "GY", "BG", "PB", "RP", "Y", "G", "B", "P", "R" inside). Complete when it also has a full
// hue, value and chroma: "10YR5.4", "7.5YR6.5.5" and "N5" are complete, "10YR5" is a code but not complete.
bool ParseMunsellColour(const QString& S, bool& Complete);

} // namespace quarvo
