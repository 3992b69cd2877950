// Macros in texts: names between two dollar signs ($DEPTH$, $[LOC]SHORTNAME[U]$), which the macro language
// replaces by values of the current object, record or context. This unit finds the macros of a text, takes one
// macro apart, fills macros from a name=value list and builds a few condition texts that queries and charts share.
//
// A macro is the text from one "$" to the next "$", both included. Its inner text reads, from the front:
// an optional condition "%COND[...]" (in any case; "#" inside stands for "$"), an optional prefix "[...]", the
// name, an optional format (after "@", as "<#...>", or from a "~"), and optional options "[...]" at the end. A "%"
// before the name sets the percent flag.
#pragma once

#include <QString>

#include <array>

namespace quarvo {

class TStringList;

// The statistic functions that chart and report texts may apply to a series, in this order: "LASTDATE",
// "FIRSTDATE", "MAXDATE", "MINDATE", "LAST", "FIRST", "MIN", "MAX", "MEAN", "SUM", "COUNT", "PERCENTIL", "STDDEV",
// "VARIANCE", "VARIANCECOEFF".
const std::array<QString, 15>& StatisticFunctionNames();

// Takes a macro with its two "$" apart; all outputs are cleared first. False for fewer than three characters and
// when no name is left. In order: the "$" are dropped; "%COND" (any case) at the start with a balanced "[...]"
// gives Condition ("#" turned into "$") and the name is what follows the "]" (unbalanced brackets leave the name
// whole); "[" at the start with a "]" gives Prefix (up to the first "]"); a "]" at the end gives Options from the
// last "[" unless the name holds ">DS:"; SplitMacroFormat gives Format; the name is trimmed and a leading "%" sets
// Percent and is dropped.
bool SplitMacro(const QString& Macro, QString& Name, QString& Prefix, QString& Options, QString& Format,
                QString& Condition, bool& Percent);
// The format part of a macro name, taken off Name: the text after the first "@"; else the text from "<#" up to
// and including the next ">", trimmed (empty without a ">"); else the text from the last "~" on when that "~" is
// not the first character and no "(" stands before it. Name keeps the text before the format, trimmed right for
// "@" and "<#".
QString SplitMacroFormat(QString& Name);

// Clears List and adds one entry for each macro of Text, left to right; a "$" without a partner is ignored. The
// entry is the macro's name: with Split as SplitMacro gives it (with Percent: "%" + name), else the inner text.
// Unless Whole, a name with a "." that does not contain "%LCVALUE" enters as its text after the first "."; the
// text before that "." up to its first "(" is then added to Prefixes when given. Wrap adds each entry as
// "$" + entry + "$". The list is changed inside one BeginUpdate/EndUpdate.
void ExtractMacros(const QString& Text, TStringList& List, TStringList* Prefixes = nullptr, bool Split = false,
                   bool Wrap = false, bool Whole = false);
// ExtractMacros with wrapping.
void ExtractWrappedMacros(const QString& Text, TStringList& List);
// Appends the entries of ExtractMacros (without wrapping) to List.
void AddMacroNames(const QString& Text, TStringList& List, bool Split);
// The split macro names of the upper-cased text, ":" turned into ".", appended to List unless it holds them.
void ExtractMacroNamesUpper(const QString& Text, TStringList& List);
// The first three characters of every split macro name whose first ":" is its fourth character ("LOC:NAME" gives
// "LOC"), appended to List unless it holds them.
void ExtractMacroPrefixes(const QString& Text, TStringList& List);
// Text with every macro whose value in Values is not empty replaced by that value, without regard to case; the
// value is looked up under the split name, with "%" in front for a percent macro. Then every line feed (code 10)
// is removed; carriage returns stay. A dotted macro ($TAB.FIELD$) is not replaced.
QString ReplaceMacrosByValues(const QString& Text, const TStringList& Values);

// "($PARSMPID$=" N ")".
QString ParSmpIdCondition(int N);
// "(X>=x-d) AND (X<=x+d) AND (Y>=y-d) AND (Y<=y+d)" with the numbers written by FloatToStrGeneralPoint. The field
// names go into SQL as they stand, so each must be a plain name (CheckPlainSQLName): any other raises Exception.
QString CoordinateWindowCondition(const QString& XField, const QString& YField, double X, double Y, double D);
// A statistic function as "NAME" or "NAME(parameter)": false for an empty text (outputs untouched). Name is the
// upper-cased text before the first "(" (the whole text without one), untrimmed; Parameter the trimmed text between
// that "(" and the next ")" (empty without them). True when Name is one of StatisticFunctionNames.
bool SplitStatisticFunction(const QString& Text, QString& Name, QString& Parameter);

} // namespace quarvo
