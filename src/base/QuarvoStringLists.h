// Operations on short lists of texts: splitting and joining, name=value lines, delimited texts (parts separated by
// one character, also name=value parts), Boolean values, lookups by a key inside each line, and reshaping.
//
// A name=value line's name is its text before the first "=", its value the text after it; names are compared by
// the list's own CaseSensitive. Lists made here are case-insensitive and keep repetitions. Separator character
// lists are character lists as in QuarvoStrings.h (the characters 0 to High).
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace quarvo {

class TStringList;

// ---- splitting and joining

// Clears List and adds the parts of S cut at every separator character, left to right: two separators in a row
// give an empty part between them, and a separator at the end one more empty part after it. DoTrim trims every
// part; SkipEmpty leaves out empty parts. An empty S adds nothing. Returns List's count.
int SplitText(const QString& S, QStringView Separators, int High, TStringList& List, bool SkipEmpty, bool DoTrim);
int SplitTextByChar(const QString& S, QChar Separator, TStringList& List, bool SkipEmpty, bool DoTrim);
// Appends the parts of SplitTextByChar to List (List is not cleared).
void AddSplitText(TStringList& List, const QString& S, QChar Separator, bool SkipEmpty, bool DoTrim);
// The parts of S (empty ones kept, none trimmed), each joined to the ones before it: "a.b.c" gives "a", "a.b" and
// "a.b.c".
void SplitCumulative(const QString& S, QChar Separator, TStringList& List);
// Splits S at CR and LF, trimmed, empty lines left out, into List (or only counts when List is null); true when
// a line results.
bool HasTextLines(const QString& S, TStringList* List);
// The non-empty lines joined by Separator.
QString JoinStrings(const TStringList& List, const QString& Separator);
// Part Index (0-based) of S cut at Separator: empty parts count, a separator at the end adds no part. "" when
// there is no such part.
QString GetDelimitedPart(const QString& S, QChar Separator, quint16 Index);
// S with part Index replaced by NewPart; missing parts up to Index are added empty: "a;b" with "X" at 3 gives
// "a;b;;X", "a;b;" with "X" at 0 gives "X;b".
QString SetDelimitedPart(const QString& S, const QString& NewPart, QChar Separator, quint16 Index);

// ---- name=value lists and texts

// Appends "Name=Value" when Name is missing (also for an empty Value); otherwise SetValues (an empty Value deletes
// the line).
void SetStringsValue(TStringList& List, const QString& Name, const QString& Value);
// Deletes every line named Name.
void DeleteStringsName(TStringList& List, const QString& Name);
// Every line replaced by its text after the first "=" ("" when it has none).
void StringsValuesOnly(TStringList& List);
// Default for an empty value; else true exactly for "true" or "1" (a-z ignoring case).
bool GetStringsBoolValue(const TStringList& List, const QString& Name, bool Default);
// Default for an empty value; else false exactly for "false" or "0" (a-z ignoring case).
bool GetStringsBoolValueNotFalse(const TStringList& List, const QString& Name, bool Default);
// True when the value is "false" or "0" (a-z ignoring case).
bool IsStringsValueFalse(const TStringList& List, const QString& Name);
// The value of Name in S cut at Separator (parts trimmed, empty ones left out); "" when missing.
QString GetDelimitedValue(const QString& S, const QString& Name, QChar Separator);
// S cut as for GetDelimitedValue, SetStringsValue(Name, Value), joined again with Separator: "a=1;b=2" with b = 5
// gives "a=1;b=5", with c = 3 "a=1;b=2;c=3".
QString SetDelimitedValue(const QString& S, const QString& Name, const QString& Value, QChar Separator);

// ---- lookups and reshaping

// The index of the first line equal to S (case-sensitive), else -1.
int IndexOfTextExact(const TStringList& List, const QString& S);
// The index of the first line whose last "[...]" content equals Key (case-sensitive); -1 for an empty Key or when
// none does.
int IndexOfBracketKey(const TStringList& List, const QString& Key);
// The index of the first line whose text before its last "[" (else before its last tab), trimmed right, equals
// Key (a-z ignoring case unless CaseSensitive): "Clay [x]" has the key "Clay". -1 for an empty List or Key.
int IndexOfLineKey(const TStringList& List, const QString& Key, bool CaseSensitive);
// The index of the first line whose text after its first tab (the whole line without a tab) equals S
// (case-sensitive); -1 for an empty S or when none does.
int IndexOfTabText(const TStringList& List, const QString& S);
// The text after the first tab (the whole line without one). Number is the integer before the tab, as far as its
// leading characters read as one (0 when none do); -1 when the line has no tab or nothing before it.
QString SplitTabNumber(const QString& Line, int& Number);
// The lines in reverse order; line objects are not kept.
void ReverseStrings(TStringList& List);
// Adds every line of Source with ":" replaced by "." to Target unless Target already holds it (by Target's own
// comparison).
void AddUniqueDotted(const TStringList& Source, TStringList& Target);
// True when a part of S cut at "," (trimmed, empty parts left out) matches a pattern of Patterns, with "%" for any
// run of characters and "_" for one character, case-sensitive (MatchWildcard).
bool MatchesAnyPattern(const QString& S, const TStringList& Patterns);
// Clears Patterns and adds the patterns of a dictionary code search text. A group "INTREE(a, b)" (the keyword found
// without regard to case, the list between the first "(" after it and the first ")" after that) gives one pattern
// "INTREE" + code for each listed code (trimmed, empty ones left out) and is cut out of the text; groups are taken
// from left to right, and a keyword without "(" or without ")" after it ends the scan and stays in the text. The
// rest of the text then gives its parts cut at "," (trimmed, empty ones left out) as plain patterns, in which "%"
// stands for any run of characters and "_" for one (MatchWildcard).
void SplitCodeSearchText(const QString& S, TStringList& Patterns);

} // namespace quarvo
