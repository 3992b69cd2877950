/*
 * Cuts, searches, rewrites and wraps single texts, and loads and saves whole text files. Thin
 * public functions sit on a few private workers: marker searches go through FindText, character
 * lists are narrowed by Listed, and the one-character trims call the list trims. Loading runs from
 * ReadWholeFile through decoding to NormalizedLines, and saving runs NormalizedLines before
 * encoding, so both directions share one rule for line ends. Inside, places in a text are 0-based
 * with -1 for absent; FindBracketPair adds 1 on return. The only changeable state used is
 * MaxWholeFileSize, which is read anew for each load.
 */
#include "base/QuarvoStrings.h"

#include "base/EQuarvoError.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace quarvo {

namespace {

constexpr QChar Tab = QLatin1Char('\t');

// Accepts ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other
// scripts.
bool IsDigit09(QChar C) {
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

// The characters 0 to High of a character list.
QStringView Listed(QStringView List, int High) {
    // High = -1 gives an empty list, and a High beyond the run gives the whole run, so first()
    // never gets a length it cannot serve.
    return List.first(std::clamp<qsizetype>(qsizetype(High) + 1, 0, List.size()));
}

// 0-based index of the first SubText in S, -1 when absent or SubText is empty. Without CaseSensitive both texts are
// compared in the locale's upper-case forms (which keep the length, so the index holds for S).
qsizetype FindText(const QString& S, const QString& SubText, bool CaseSensitive) {
    // QString::indexOf finds an empty text at 0. Returning -1 instead makes the callers treat an
    // empty marker as one that does not occur.
    if (SubText.isEmpty()) return -1;
    if (CaseSensitive) return S.indexOf(SubText);
    return AnsiUpperCase(S).indexOf(AnsiUpperCase(SubText));
}

// The first code point of S mapped by Unicode's simple case mapping; the rest unchanged.
QString MapFirstCodePoint(const QString& S, bool Upper) {
    if (S.isEmpty()) return S;
    // A character above U+FFFF takes two QChars. Both must be mapped together and both skipped by
    // mid(), or half of the pair would stay behind.
    const bool pair = S.size() > 1 && S[0].isHighSurrogate() && S[1].isLowSurrogate();
    char32_t cp = pair ? QChar::surrogateToUcs4(S[0], S[1]) : char32_t(S[0].unicode());
    // The simple mapping turns one code point into exactly one, so "ß" stays "ß" and does not
    // become "SS".
    cp = Upper ? QChar::toUpper(cp) : QChar::toLower(cp);
    return QString::fromUcs4(&cp, 1) + S.mid(pair ? 2 : 1);
}

// Lines split at CR LF, CR or LF, joined with CR LF and a CR LF after the last one.
QString NormalizedLines(const QString& Text) {
    TStringList lines;
    lines.SetText(Text);
    return lines.Text();
}

// Returns the raw bytes for both loaders, which do the decoding themselves. The limit applies
// twice: to the reported size before reading, and to the bytes really received while reading.
QByteArray ReadWholeFile(const QString& FileName) {
    QFile file(ResolveFileCase(FileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(FileName, file.errorString()));
    // Taken once, so that both checks and the error text use the same number. A negative setting
    // counts as 0, which lets only empty files through.
    const qint64 limit = qMax<qint64>(MaxWholeFileSize, 0);
    const auto tooLarge = [&] {
        return EQuarvoError::CreateResFmt(11660, {FileName, limit}, TQuarvoErrorCategorie::EC_IOError);
    };
    if (file.size() > limit) throw tooLarge();
    // Read in blocks up to the limit, so that a file that grows while it is read, or one that has no size (a pipe, a
    // device), cannot fill the memory either.
    QByteArray bytes;
    bytes.reserve(qsizetype(file.size()));
    // 64 KiB, left uninitialized because read() fills it and only the first n bytes are used.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0) throw EReadError();
        if (n == 0) break;
        // Checked before appending, so bytes never holds more than limit; a file of exactly limit
        // bytes is still accepted.
        if (bytes.size() + n > limit) throw tooLarge();
        bytes.append(block.constData(), qsizetype(n));
    }
    return bytes;
}

// The one definition of a break character. WrapLine uses it both to find the last real text and to
// note possible breaks, and the two must agree.
bool IsWrapBreakChar(QChar C) {
    return C == QLatin1Char(' ') || C == QLatin1Char('-') || C == Tab;
}

// One line word-wrapped: see WrapTextLines.
QString WrapLine(const QString& Line, int Width) {
    // A break needs some other character after it.
    qsizetype lastText = Line.size() - 1;
    while (lastText >= 0 && IsWrapBreakChar(Line[lastText])) --lastText;

    QString result;
    qsizetype lineStart = 0;
    qsizetype lastBreak = -1;
    // The null character means "outside quotes". Otherwise it holds the quote that opened the
    // passage, and only the same character closes it, so a "'" between double quotes changes
    // nothing.
    QChar quote;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (IsWrapBreakChar(c)) {
            lastBreak = i;
        }
        // The width is tested only outside quotes, so a passage that runs over Width is handled at
        // its closing quote, where the line breaks at the last place noted before it: "say 'a b c
        // d'" at width 6 gives "say " and "'a b c d'". Requiring lastBreak > lineStart rules out
        // breaks already used and a line made of one break character.
        if (quote.isNull() && i - lineStart + 1 > Width && lastBreak > lineStart && lastBreak < lastText) {
            // The break character stays at the end of the upper line: "aaa bbb ccc" at width 7 is
            // cut at index 7 and gives "aaa bbb " (8 characters) and "ccc".
            result += QStringView(Line).sliced(lineStart, lastBreak - lineStart + 1);
            result += QLatin1String("\r\n");
            lineStart = lastBreak + 1;
        }
    }
    result += QStringView(Line).sliced(lineStart);
    return result;
}

} // namespace

// ---- characters ---------------------------------------------------------------------------------------------------

QChar FirstChar(const QString& S) {
    return S.isEmpty() ? QChar() : S.front();
}

// The null character returned for an empty text equals a real U+0000 at the end; a caller that
// must tell them apart has to test for emptiness.
QChar LastChar(const QString& S) {
    return S.isEmpty() ? QChar() : S.back();
}

// Works on ASCII alone, where upper and lower case lie 32 apart ("a" 97, "A" 65). CapitalizeFirst
// handles other letters.
QChar FirstCharUpper(const QString& S) {
    const QChar c = FirstChar(S);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return QChar(c.unicode() - 32);
    return c;
}

QString CapitalizeFirst(const QString& S) {
    return MapFirstCodePoint(S, true);
}

QString LowerFirstChar(const QString& S) {
    return MapFirstCodePoint(S, false);
}

QString IncludeTrailingChar(const QString& S, QChar C) {
    return S.endsWith(C) ? S : S + C;
}

bool CharInList(QChar C, QStringView List, int High) {
    return Listed(List, High).contains(C);
}

bool IntInList(int Value, std::span<const int> List, int High) {
    // A negative High is raised to an empty length before the cast; as an unsigned number it would
    // become huge and select the whole list.
    const auto used = List.first(std::clamp<std::size_t>(std::size_t(std::max(High + 1, 0)), 0, List.size()));
    return std::find(used.begin(), used.end(), Value) != used.end();
}

int CountChar(const QString& S, QChar C) {
    return int(S.count(C));
}

// PadLeftChar relies on a negative N giving an empty text when its S is already wider than asked
// for.
QString RepeatChar(QChar C, int N) {
    return N > 0 ? QString(N, C) : QString();
}

// Takes the searched-for text first, the opposite order to FindText.
bool ContainsTextIgnoreCase(const QString& SubText, const QString& S) {
    return FindText(S, SubText, false) >= 0;
}

// ---- brackets -----------------------------------------------------------------------------------------------------

QString LastBracketContent(const QString& S, QChar Open, QChar Close) {
    const qsizetype closePos = S.lastIndexOf(Close);
    if (closePos < 0) return {};
    const QString part = S.left(closePos);
    // Starts at 1 because the last Close has already been cut off. In "a [b [c] d" the scan from
    // the right meets "]" (2), "[" (back to 1) and then the "[" that pairs with it. Open is tested
    // before Close, so with equal characters the text between the last two is returned.
    int depth = 1;
    for (qsizetype i = part.size() - 1; i >= 0; --i) {
        if (part[i] == Open) {
            if (depth == 1) return part.mid(i + 1);
            --depth;
        } else if (part[i] == Close) {
            ++depth;
        }
    }
    return part;
}

// A content that itself reads as -1 gives the same result as a failure.
int LastBracketInteger(const QString& S, QChar Open, QChar Close) {
    int value = 0;
    if (S.isEmpty() || !TryStrToInt(LastBracketContent(S, Open, Close), value)) return -1;
    return value;
}

int FindBracketPair(const QString& S, QString& Content, QChar Open, QChar Close) {
    int depth = 0;
    qsizetype openPos = -1;
    qsizetype closePos = -1;
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (S[i] == Open) {
            ++depth;
            if (openPos < 0) openPos = i;
        } else if (S[i] == Close && openPos >= 0) {
            // A closing character before the first opening one belongs to no pair.
            --depth;
            // Moves on with every Close after the first Open; the loop ends as soon as depth is
            // back to 0, so it then marks the balancing one. For "%COND[a[1]]x" openPos is 5 and
            // closePos 10, which makes Content 4 characters long.
            closePos = i;
        }
        if (openPos >= 0 && depth == 0) break;
    }
    if (openPos < 0 || depth != 0) return -1;
    Content = S.mid(openPos + 1, closePos - openPos - 1);
    return int(openPos + 1);
}

QString RemoveLastBracketPart(const QString& S) {
    const qsizetype p = S.lastIndexOf(QLatin1Char('['));
    // Covers both a missing "[" (-1) and one at index 0, where cutting would leave nothing. No "]"
    // is looked for, so "a [b] c" gives "a".
    if (p <= 0) return S;
    return TrimRight(S.left(p));
}

// Both tests look at S, not at the growing result. With equal characters this matters: an empty S
// must become "$$", but after the first "$" the result would already seem to end with one. Each
// side is decided on its own, so "(a" gives "(a)".
QString EncloseText(const QString& S, QChar Open, QChar Close, bool OnlyIfMissing) {
    QString result = S;
    if (!OnlyIfMissing || !S.startsWith(Open)) result.prepend(Open);
    if (!OnlyIfMissing || !S.endsWith(Close)) result.append(Close);
    return result;
}

QString EncloseInParentheses(const QString& S, bool OnlyIfMissing) {
    return EncloseText(S, QLatin1Char('('), QLatin1Char(')'), OnlyIfMissing);
}

QString EncloseInSquareBrackets(const QString& S, bool OnlyIfMissing) {
    return EncloseText(S, QLatin1Char('['), QLatin1Char(']'), OnlyIfMissing);
}

QString EncloseInDollars(const QString& S, bool OnlyIfMissing) {
    return EncloseText(S, QLatin1Char('$'), QLatin1Char('$'), OnlyIfMissing);
}

QString AppendInBrackets(const QString& S, const QString& Addition) {
    return Addition.isEmpty() ? S : S + QLatin1String(" [") + Addition + QLatin1Char(']');
}

QString AppendInfoInBrackets(const QString& S, const QString& Addition) {
    return Addition.isEmpty() ? S : S + QLatin1String("   [") + Addition + QLatin1Char(']');
}

bool IsMacroName(const QString& S) {
    const QChar dollar = QLatin1Char('$');
    // The size test must come first, as front() and back() need a character. "$$" passes.
    return S.size() >= 2 && S.front() == dollar && S.back() == dollar && S.count(dollar) == 2;
}

// ---- before, after, between ---------------------------------------------------------------------------------------

QString CopyBeforeChar(const QString& S, QChar C, bool WholeIfMissing) {
    const qsizetype p = S.indexOf(C);
    if (p < 0) return WholeIfMissing ? S : QString();
    return S.left(p);
}

QString CopyBeforeLastChar(const QString& S, QChar C, bool WholeIfMissing) {
    const qsizetype p = S.lastIndexOf(C);
    if (p < 0) return WholeIfMissing ? S : QString();
    return S.left(p);
}

QString CopyAfterChar(const QString& S, QChar C, bool WholeIfMissing) {
    const qsizetype p = S.indexOf(C);
    if (p < 0) return WholeIfMissing ? S : QString();
    return S.mid(p + 1);
}

QString CopyAfterLastChar(const QString& S, QChar C, bool WholeIfMissing) {
    const qsizetype p = S.lastIndexOf(C);
    if (p < 0) return WholeIfMissing ? S : QString();
    return S.mid(p + 1);
}

QString CopyBeforeCharOrTab(const QString& S, QChar C, bool First) {
    if (S.isEmpty()) return {};
    qsizetype p = First ? S.indexOf(C) : S.lastIndexOf(C);
    // The tab counts only when C is missing altogether, even if it stands before C: "a", tab, "b
    // [c" cut at "[" keeps the tab and "b".
    if (p < 0) p = First ? S.indexOf(Tab) : S.lastIndexOf(Tab);
    return TrimRight(p < 0 ? S : S.left(p));
}

QString CopyBeforeText(const QString& S, const QString& SubText, bool CaseSensitive) {
    const qsizetype p = FindText(S, SubText, CaseSensitive);
    return p < 0 ? QString() : TrimRight(S.left(p));
}

// Returns S when nothing is found, whereas CopyBeforeText returns "", so the result alone does not
// show whether SubText occurred.
QString CopyAfterText(const QString& S, const QString& SubText, bool CaseSensitive) {
    const qsizetype p = FindText(S, SubText, CaseSensitive);
    return p < 0 ? S : S.mid(p + SubText.size());
}

QString TextBetween(const QString& S, const QString& StartMarker, const QString& EndMarker, bool WholeIfMissing,
                    bool Include) {
    const qsizetype start = FindText(S, StartMarker, true);
    if (start < 0) return WholeIfMissing ? Trim(S) : QString();
    // Without Include the search for the end starts behind StartMarker, so equal markers work as a
    // pair: "$a$" gives "a".
    const QString rest = Include ? S.mid(start) : S.mid(start + StartMarker.size());
    const qsizetype end = FindText(rest, EndMarker, true);
    if (end < 0) return {};
    return Trim(rest.left(Include ? end + EndMarker.size() : end));
}

QString LeftText(const QString& S, int N) {
    return N > 0 ? S.left(N) : QString();
}

void SplitAtLastChar(const QString& S, QChar C, QString& Left, QString& Right, bool KeepChar) {
    const qsizetype p = S.lastIndexOf(C);
    if (p < 0) {
        Left = S;
        Right.clear();
        return;
    }
    // Left is written before Right is taken from S, so S must not be the same variable as Left.
    Left = S.left(p);
    Right = S.mid(KeepChar ? p : p + 1);
}

QString RemovePrefixIgnoreCase(const QString& Prefix, const QString& S) {
    // When S is shorter than Prefix, left() returns all of S and the comparison fails on the
    // length.
    if (Prefix.isEmpty() || S.isEmpty() || !SameText(S.left(Prefix.size()), Prefix)) return S;
    return S.mid(Prefix.size());
}

// ---- changing texts -----------------------------------------------------------------------------------------------

QString ReplaceChar(const QString& S, QChar OldChar, QChar NewChar) {
    // A text without the character stays shared: replace() would detach and copy it.
    if (OldChar == NewChar || !S.contains(OldChar)) return S;
    QString result = S;
    return result.replace(OldChar, NewChar);
}

QString ReplaceChars(const QString& S, QStringView List, int High, QChar NewChar) {
    const QStringView chars = Listed(List, High);
    QString result = S;
    for (QChar& c : result)
        if (chars.contains(c)) c = NewChar;
    return result;
}

QString ReplaceAllText(const QString& S, const QString& OldText, const QString& NewText) {
    return StringReplace(S, OldText, NewText, {TReplaceFlag::rfReplaceAll});
}

QString ReplaceFirstText(const QString& S, const QString& OldText, const QString& NewText) {
    return StringReplace(S, OldText, NewText, {});
}

QString ReplaceAllTextIgnoreCase(const QString& S, const QString& OldText, const QString& NewText) {
    return StringReplace(S, OldText, NewText, {TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase});
}

QString RemoveTextAndDollars(const QString& S, const QString& SubText) {
    // SubText goes first so that a "$" inside it can still match: "x$ab$" with "$AB" becomes "x$"
    // and then "x". With the dollars gone first, "$AB" would not be found.
    return ReplaceAllTextIgnoreCase(S, SubText, {}).remove(QLatin1Char('$'));
}

// ListText can only choose from the fixed set; its other characters are ignored, so "a,b.c" with
// ",." gives "ab.c".
QString RemoveListedSeparators(const QString& S, const QString& ListText) {
    static const QString separators = QStringLiteral(",;-+():");
    QString result = S;
    for (QChar c : ListText)
        if (separators.contains(c)) result.remove(c);
    return result;
}

// Tabs, CR and LF go as well, so several lines run together into one. U+007F and above stay.
QString RemoveControlChars(const QString& S) {
    QString result;
    result.reserve(S.size());
    for (QChar c : S)
        if (c.unicode() >= 32) result += c;
    return result;
}

bool IsOneOfText(const QString& S, std::initializer_list<const char*> Names, bool IgnoreCase) {
    for (const char* name : Names)
        if (IgnoreCase ? SameText(S, QLatin1String(name)) : S == QLatin1String(name)) return true;
    return false;
}

QString StripChar(const QString& S, QChar C) {
    QStringView result(S);
    if (result.startsWith(C)) result = result.sliced(1);
    // Tests the already shortened view, so a text that is just C becomes empty without a second
    // cut.
    if (result.endsWith(C)) result.chop(1);
    return result.toString();
}

QString StripQuotes(const QString& S) {
    // The order decides which nesting is undone: double quotes inside single ones both go, while
    // single quotes inside double ones stay.
    return StripChar(StripChar(S, QLatin1Char('\'')), QLatin1Char('"'));
}

QString TrimRightChars(const QString& S, QStringView List, int High) {
    const QStringView chars = Listed(List, High);
    qsizetype n = S.size();
    while (n > 0 && chars.contains(S[n - 1])) --n;
    return S.left(n);
}

QString TrimLeftChars(const QString& S, QStringView List, int High) {
    const QStringView chars = Listed(List, High);
    qsizetype n = 0;
    while (n < S.size() && chars.contains(S[n])) ++n;
    return S.mid(n);
}

QString TrimRightChar(const QString& S, QChar C) {
    // The view points at the parameter C, which lives until the call returns; High 0 makes it a
    // list of one character.
    return TrimRightChars(S, QStringView(&C, 1), 0);
}

QString TrimLeftChar(const QString& S, QChar C) {
    return TrimLeftChars(S, QStringView(&C, 1), 0);
}

QString PadLeftChar(const QString& S, QChar C, int Width) {
    return RepeatChar(C, Width - int(S.size())) + S;
}

// The dots are added on top of N, so the result can have N + 3 characters: "abcdef" with 4 gives
// "abcd...".
QString ShortenText(const QString& S, int N) {
    return S.size() > N ? LeftText(S, N) + QLatin1String("...") : S;
}

QString AppendIfNotEmpty(const QString& S, const QString& Suffix) {
    return S.isEmpty() ? QString() : S + Suffix;
}

// The separator depends on S alone: "a" with ", " and an empty Tail gives "a, ".
QString JoinIfNotEmpty(const QString& S, const QString& Separator, const QString& Tail) {
    return AppendIfNotEmpty(S, Separator) + Tail;
}

QString AppendColonSpace(const QString& S) {
    return S + QLatin1String(": ");
}

QString QuoteWithChar(const QString& S, QChar C) {
    return C + S + C;
}

QString DoubleQuote(const QString& S) {
    return QuoteWithChar(S, QLatin1Char('"'));
}

QString AppendPositiveNumber(const QString& S, int N) {
    return N > 0 ? S + IntToStr(N) : S;
}

QString SpaceAfterPunctuation(const QString& S) {
    QString result = S;
    // The size is read again on each pass because insert() lengthens the text. An inserted blank
    // is visited next and passed over, so "a,,b" becomes "a, , b". For an empty text the signed
    // bound is -1 and the loop does not run.
    for (qsizetype i = 0; i < result.size() - 1; ++i) {
        const QChar c = result[i];
        if (c != QLatin1Char(',') && c != QLatin1Char(';')) continue;
        if (result[i + 1] == QLatin1Char(' ')) continue;
        if (i > 0 && IsDigit09(result[i - 1]) && IsDigit09(result[i + 1])) continue;
        result.insert(i + 1, QLatin1Char(' '));
    }
    return result;
}

QString AppendNormExtension(const QString& S, const QString& Extension) {
    if (Extension.isEmpty()) return S;
    if (!SameText(Extension, QStringLiteral("%MACRON"))) return S + Extension;
    if (S.size() == 1) return S + QChar(0x0304);
    // The double macron spans the characters on either side of it, so n characters get n - 1 marks
    // and none follows the last: "ab" becomes "a", U+035E, "b".
    QString result;
    for (qsizetype i = 0; i < S.size(); ++i) {
        result += S[i];
        if (i < S.size() - 1) result += QChar(0x035E);
    }
    return result;
}

// The mapping is not one-to-one: "a-b" and "a b" both give "a_b", so callers that need unique
// names must check for that themselves.
QString MakeFieldIdentifier(const QString& S) {
    constexpr int MaxLength = 30;
    QString result = S;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        const bool keep = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                          (u >= 0x00C0 && u <= 0x00FF);
        if (!keep) c = QLatin1Char('_');
    }
    if (result.size() <= MaxLength) return result;
    // Searches the converted text, so a character that was turned into "_" counts too: a long name
    // ending in "-12" keeps its number. With the tail "12", 27 characters, "_" and 2 digits make
    // up 30, and long names that differ only in the number stay different.
    const qsizetype p = result.lastIndexOf(QLatin1Char('_'));
    const QString tail = p < 0 ? QString() : result.mid(p + 1);
    int number = 0;
    if (p >= 0 && TryStrToInt(tail, number))
        return LeftText(result, MaxLength - 1 - int(tail.size())) + QLatin1Char('_') + tail;
    return result.left(MaxLength);
}

int CountTextOccurrences(const QString& S, const QString& SubText, bool IgnoreCase) {
    // An empty SubText must not reach the loop: it would be found at 0 for ever without shortening
    // the text.
    if (S.isEmpty() || SubText.isEmpty()) return 0;
    QString text = IgnoreCase ? AnsiUpperCase(S) : S;
    const QString sub = IgnoreCase ? AnsiUpperCase(SubText) : SubText;
    int count = 0;
    // Each search starts again at the beginning, because a removal can join characters before p:
    // "aabb" loses "ab" at index 1, becomes "ab" and is counted again. Every round shortens the
    // text, so the loop ends.
    for (qsizetype p = text.indexOf(sub); p >= 0; p = text.indexOf(sub)) {
        text.remove(p, sub.size());
        ++count;
    }
    return count;
}

QString WrapTextLines(const QString& S, int Width) {
    TStringList lines;
    lines.SetText(S);
    QString result;
    for (const QString& line : lines) {
        // Until something has been written, empty lines are dropped.
        if (!result.isEmpty()) result += QLatin1String("\r\n");
        // An empty line at the start adds nothing and leaves result empty, so no line break
        // follows it. Between other lines it survives, because the break was written before it.
        result += WrapLine(line, Width);
    }
    return result;
}

// ---- whole-text files ---------------------------------------------------------------------------------------------

QString LoadTextFile(const QString& FileName) {
    const QByteArray bytes = ReadWholeFile(FileName);
    // Only points into bytes, which therefore has to stay alive until the text is decoded.
    const QByteArrayView view(bytes);
    QString text;
    if (view.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(view.sliced(3));
    else if (view.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringConverter::Utf16LE).decode(view.sliced(2));
    else if (view.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringConverter::Utf16BE).decode(view.sliced(2));
    else
        text = DecodeAnsi(bytes, SystemAnsiCodePage());
    // The marks are cut off before decoding, so none ends up in the text. UTF-8 without a mark is
    // taken as ANSI here; such files need LoadTextFileUTF8.
    return NormalizedLines(text);
}

QString LoadTextFileUTF8(const QString& FileName) {
    const QByteArray bytes = ReadWholeFile(FileName);
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    return NormalizedLines(QString::fromUtf8(view));
}

void SaveTextFileUTF8(const QString& FileName, const QString& Text) {
    // With this mark LoadTextFile also recognises the saved file as UTF-8.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += NormalizedLines(Text).toUtf8();
    // Written to a temporary file beside the target and renamed over it only when complete; no direct-write
    // fallback, which could leave a half-written file in place of the old one.
    SaveFileReplacing(FileName, bytes);
}

} // namespace quarvo
