#include "base/QuarvoStringLists.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoStrings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <limits>

namespace quarvo {

namespace {

constexpr QChar Tab = QLatin1Char('\t');

// The parts of S cut at every Separator, without the empty part after a separator at the end; none for "".
QStringList DelimitedParts(const QString& S, QChar Separator) {
    if (S.isEmpty()) return {};
    QStringList parts = S.split(Separator);
    if (S.endsWith(Separator)) parts.removeLast();
    return parts;
}

bool IsTrueText(const QString& Value) {
    return SameText(Value, QStringLiteral("true")) || Value == QLatin1String("1");
}

bool IsFalseText(const QString& Value) {
    return SameText(Value, QStringLiteral("false")) || Value == QLatin1String("0");
}

// The integer that the leading characters of S form (blanks, a sign, decimal digits), as far as they read as one
// and fit; 0 when none do.
int LeadingInteger(QStringView S) {
    qsizetype i = 0;
    while (i < S.size() && S[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < S.size() && (S[i] == QLatin1Char('-') || S[i] == QLatin1Char('+'))) {
        negative = S[i] == QLatin1Char('-');
        ++i;
    }
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (; i < S.size() && S[i] >= QLatin1Char('0') && S[i] <= QLatin1Char('9'); ++i) {
        const qint64 next = value * 10 + (S[i].unicode() - u'0');
        if (next > limit) break;
        value = next;
    }
    return int(negative ? -value : value);
}

} // namespace

// ---- splitting and joining ----------------------------------------------------------------------------------------

int SplitText(const QString& S, QStringView Separators, int High, TStringList& List, bool SkipEmpty, bool DoTrim) {
    List.Clear();
    if (S.isEmpty()) return 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= S.size(); ++i) {
        if (i < S.size() && !CharInList(S[i], Separators, High)) continue;
        QString part = S.mid(start, i - start);
        if (DoTrim) part = Trim(part);
        if (!part.isEmpty() || !SkipEmpty) List.Add(part);
        start = i + 1;
    }
    return List.Count();
}

int SplitTextByChar(const QString& S, QChar Separator, TStringList& List, bool SkipEmpty, bool DoTrim) {
    return SplitText(S, QStringView(&Separator, 1), 0, List, SkipEmpty, DoTrim);
}

void AddSplitText(TStringList& List, const QString& S, QChar Separator, bool SkipEmpty, bool DoTrim) {
    if (S.isEmpty()) return;
    TStringList parts;
    SplitTextByChar(S, Separator, parts, SkipEmpty, DoTrim);
    List.AddStrings(parts);
}

void SplitCumulative(const QString& S, QChar Separator, TStringList& List) {
    SplitTextByChar(S, Separator, List, false, false);
    for (int i = 1; i < List.Count(); ++i) List.SetStrings(i, List.Strings(i - 1) + Separator + List.Strings(i));
}

bool HasTextLines(const QString& S, TStringList* List) {
    TStringList own;
    return SplitText(S, u"\r\n", 1, List ? *List : own, true, true) > 0;
}

QString JoinStrings(const TStringList& List, const QString& Separator) {
    QString result;
    bool first = true;
    for (const QString& line : List) {
        if (line.isEmpty()) continue;
        if (!first) result += Separator;
        result += line;
        first = false;
    }
    return result;
}

QString GetDelimitedPart(const QString& S, QChar Separator, quint16 Index) {
    return DelimitedParts(S, Separator).value(Index);
}

QString SetDelimitedPart(const QString& S, const QString& NewPart, QChar Separator, quint16 Index) {
    const QStringList parts = DelimitedParts(S, Separator);
    QString result;
    const qsizetype last = std::max<qsizetype>(parts.size() - 1, Index);
    for (qsizetype i = 0; i <= last; ++i) {
        if (i == Index)
            result += NewPart;
        else if (i < parts.size())
            result += parts[i];
        result += Separator;
    }
    result.chop(1);
    return result;
}

// ---- name=value lists and texts -----------------------------------------------------------------------------------

void SetStringsValue(TStringList& List, const QString& Name, const QString& Value) {
    if (List.IndexOfName(Name) < 0)
        List.Add(Name + QLatin1Char('=') + Value);
    else
        List.SetValues(Name, Value);
}

void DeleteStringsName(TStringList& List, const QString& Name) {
    for (int i = List.IndexOfName(Name); i >= 0; i = List.IndexOfName(Name)) List.Delete(i);
}

void StringsValuesOnly(TStringList& List) {
    for (int i = 0; i < List.Count(); ++i) List.SetStrings(i, CopyAfterChar(List.Strings(i), QLatin1Char('='), false));
}

bool GetStringsBoolValue(const TStringList& List, const QString& Name, bool Default) {
    const QString value = List.Values(Name);
    return value.isEmpty() ? Default : IsTrueText(value);
}

bool GetStringsBoolValueNotFalse(const TStringList& List, const QString& Name, bool Default) {
    const QString value = List.Values(Name);
    return value.isEmpty() ? Default : !IsFalseText(value);
}

bool IsStringsValueFalse(const TStringList& List, const QString& Name) {
    return IsFalseText(List.Values(Name));
}

QString GetDelimitedValue(const QString& S, const QString& Name, QChar Separator) {
    if (S.isEmpty()) return {};
    TStringList parts;
    SplitTextByChar(S, Separator, parts, true, true);
    return parts.Values(Name);
}

QString SetDelimitedValue(const QString& S, const QString& Name, const QString& Value, QChar Separator) {
    TStringList parts;
    SplitTextByChar(S, Separator, parts, true, true);
    SetStringsValue(parts, Name, Value);
    return JoinStrings(parts, QString(Separator));
}

// ---- lookups and reshaping ----------------------------------------------------------------------------------------

int IndexOfTextExact(const TStringList& List, const QString& S) {
    for (int i = 0; i < List.Count(); ++i)
        if (List.Strings(i) == S) return i;
    return -1;
}

int IndexOfBracketKey(const TStringList& List, const QString& Key) {
    if (Key.isEmpty()) return -1;
    for (int i = 0; i < List.Count(); ++i)
        if (LastBracketContent(List.Strings(i), QLatin1Char('['), QLatin1Char(']')) == Key) return i;
    return -1;
}

int IndexOfLineKey(const TStringList& List, const QString& Key, bool CaseSensitive) {
    if (List.Count() == 0 || Key.isEmpty()) return -1;
    for (int i = 0; i < List.Count(); ++i) {
        const QString lineKey = CopyBeforeCharOrTab(List.Strings(i), QLatin1Char('['), false);
        if (CaseSensitive ? lineKey == Key : SameText(lineKey, Key)) return i;
    }
    return -1;
}

int IndexOfTabText(const TStringList& List, const QString& S) {
    if (S.isEmpty()) return -1;
    for (int i = 0; i < List.Count(); ++i)
        if (CopyAfterChar(List.Strings(i), Tab, true) == S) return i;
    return -1;
}

QString SplitTabNumber(const QString& Line, int& Number) {
    const qsizetype tab = Line.indexOf(Tab);
    Number = tab > 0 ? LeadingInteger(QStringView(Line).first(tab)) : -1;
    return tab < 0 ? Line : Line.mid(tab + 1);
}

void ReverseStrings(TStringList& List) {
    TStringList reversed;
    for (int i = List.Count() - 1; i >= 0; --i) reversed.Add(List.Strings(i));
    List.Clear();
    List.AddStrings(reversed);
}

void AddUniqueDotted(const TStringList& Source, TStringList& Target) {
    for (const QString& line : Source) {
        const QString dotted = ReplaceChar(line, QLatin1Char(':'), QLatin1Char('.'));
        if (Target.IndexOf(dotted) < 0) Target.Add(dotted);
    }
}

bool MatchesAnyPattern(const QString& S, const TStringList& Patterns) {
    TStringList parts;
    SplitTextByChar(S, QLatin1Char(','), parts, true, true);
    for (const QString& part : parts)
        for (const QString& pattern : Patterns)
            if (MatchWildcard(part, pattern, QLatin1Char('%'), QLatin1Char('_'), true)) return true;
    return false;
}

void SplitCodeSearchText(const QString& S, TStringList& Patterns) {
    Patterns.Clear();
    static const QString Keyword = QStringLiteral("INTREE");
    QString text = S;
    TStringList codes;
    for (;;) {
        const qsizetype start = text.indexOf(Keyword, 0, Qt::CaseInsensitive);
        if (start < 0) break;
        const qsizetype open = text.indexOf(QLatin1Char('('), start + Keyword.size());
        if (open < 0) break;
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) break;
        SplitTextByChar(text.mid(open + 1, close - open - 1), QLatin1Char(','), codes, true, true);
        for (const QString& code : codes) Patterns.Add(Keyword + code);
        text.remove(start, close - start + 1);
    }
    AddSplitText(Patterns, text, QLatin1Char(','), true, true);
}

} // namespace quarvo
