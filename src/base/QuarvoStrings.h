// Small text operations shared by every subsystem: first and last characters, bracket contents, text before, after
// and between markers, enclosing and quoting, replacing, removing and trimming characters, shortening, counting,
// word wrapping, database identifiers, and reading and writing whole text files.
//
// Every function returns a new text and keeps no state. An empty text and a missing text are the same. "Position"
// is 1-based, "index" 0-based. Trimming drops characters up to 32 (Trim, TrimLeft, TrimRight). Ignoring case means
// the letters a-z only in plain comparisons (SameText), and the locale's upper-case forms in searches and
// replacements (AnsiUpperCase).
//
// A character list is a run of characters with its highest index High: the list holds the characters 0 to High
// (never more than the run holds), e.g. CharInList(c, u",;", 1).
#pragma once

#include <QChar>
#include <QString>
#include <initializer_list>
#include <QStringView>
#include <span>

namespace quarvo {

// ---- characters

// The first / last character; the character 0 for an empty text.
QChar FirstChar(const QString& S);
QChar LastChar(const QString& S);
// The first character with a-z upper-cased (other letters unchanged); 0 for an empty text.
QChar FirstCharUpper(const QString& S);
// The text with its first character upper-cased / lower-cased by Unicode's case mapping.
QString CapitalizeFirst(const QString& S);
QString LowerFirstChar(const QString& S);
// S unchanged when it ends with C, else S followed by C.
QString IncludeTrailingChar(const QString& S, QChar C);
bool CharInList(QChar C, QStringView List, int High);
bool IntInList(int Value, std::span<const int> List, int High);
int CountChar(const QString& S, QChar C);
// C repeated N times; empty for N <= 0.
QString RepeatChar(QChar C, int N);
// True when S contains SubText, ignoring case; an empty SubText is never contained.
bool ContainsTextIgnoreCase(const QString& SubText, const QString& S);

// ---- brackets

// The text between the last Close and the Open that pairs with it, nested pairs counted: "a [b [c] d] e" gives
// "b [c] d". Without a matching Open, everything before the last Close ("x]" gives "x"); empty without any Close.
QString LastBracketContent(const QString& S, QChar Open, QChar Close);
// LastBracketContent read as an integer; -1 when it is empty or no integer.
int LastBracketInteger(const QString& S, QChar Open, QChar Close);
// The 1-based position of the first Open, and in Content the text between it and the Close that balances it
// ("%COND[a[1]]x" gives 6 and "a[1]"); -1 with Content untouched when there is no Open or the brackets do not
// balance.
int FindBracketPair(const QString& S, QString& Content, QChar Open, QChar Close);
// The text before its last "[" trimmed right ("Clay [main]" gives "Clay"); unchanged without a "[" or when the
// last "[" is the first character.
QString RemoveLastBracketPart(const QString& S);
// Open + S + Close; with OnlyIfMissing each is added only when S does not already start / end with it.
QString EncloseText(const QString& S, QChar Open, QChar Close, bool OnlyIfMissing);
QString EncloseInParentheses(const QString& S, bool OnlyIfMissing = false);
QString EncloseInSquareBrackets(const QString& S, bool OnlyIfMissing = false);
QString EncloseInDollars(const QString& S, bool OnlyIfMissing = false);
// S + " [" + Addition + "]"; S unchanged for an empty Addition.
QString AppendInBrackets(const QString& S, const QString& Addition);
// S + "   [" + Addition + "]" (three blanks); S unchanged for an empty Addition.
QString AppendInfoInBrackets(const QString& S, const QString& Addition);
// True when S holds exactly two "$", as its first and as its last character.
bool IsMacroName(const QString& S);

// ---- before, after, between

// The text before / after the first or last C. When C does not occur: S with WholeIfMissing, else "".
QString CopyBeforeChar(const QString& S, QChar C, bool WholeIfMissing);
QString CopyBeforeLastChar(const QString& S, QChar C, bool WholeIfMissing);
QString CopyAfterChar(const QString& S, QChar C, bool WholeIfMissing);
QString CopyAfterLastChar(const QString& S, QChar C, bool WholeIfMissing);
// The text before the first (First) or last C, else before the first / last tab, else S; always trimmed right.
QString CopyBeforeCharOrTab(const QString& S, QChar C, bool First);
// The text before the first SubText, trimmed right; "" when SubText does not occur.
QString CopyBeforeText(const QString& S, const QString& SubText, bool CaseSensitive);
// The text after the first SubText (not trimmed); S when SubText does not occur.
QString CopyAfterText(const QString& S, const QString& SubText, bool CaseSensitive);
// The trimmed text between the first StartMarker and the EndMarker after it ("x (a) y" gives "a"); Include keeps
// both markers ("(a)"), and its search for EndMarker starts at StartMarker itself, so equal markers give the marker
// alone. Without StartMarker: Trim(S) with WholeIfMissing, else ""; without EndMarker: "".
QString TextBetween(const QString& S, const QString& StartMarker, const QString& EndMarker, bool WholeIfMissing,
                    bool Include);
// The first N characters (all when S is shorter, "" for N <= 0).
QString LeftText(const QString& S, int N);
// Left = the text before the last C, Right = the text after it (from it with KeepChar); without C, Left = S and
// Right = "".
void SplitAtLastChar(const QString& S, QChar C, QString& Left, QString& Right, bool KeepChar);
// S without Prefix when both are not empty and S starts with Prefix (a-z ignoring case); else S.
QString RemovePrefixIgnoreCase(const QString& Prefix, const QString& S);

// ---- changing texts

QString ReplaceChar(const QString& S, QChar OldChar, QChar NewChar);
// Every character of the list replaced by NewChar.
QString ReplaceChars(const QString& S, QStringView List, int High, QChar NewChar);
// Every / the first occurrence, case-sensitive; every occurrence ignoring case.
QString ReplaceAllText(const QString& S, const QString& OldText, const QString& NewText);
QString ReplaceFirstText(const QString& S, const QString& OldText, const QString& NewText);
QString ReplaceAllTextIgnoreCase(const QString& S, const QString& OldText, const QString& NewText);
// Every SubText removed ignoring case, then every "$".
QString RemoveTextAndDollars(const QString& S, const QString& SubText);
// Every occurrence of each of the characters , ; - + ( ) : that ListText holds removed from S.
QString RemoveListedSeparators(const QString& S, const QString& ListText);
// Every character below 32 removed.
QString RemoveControlChars(const QString& S);
// Whether S equals one of the names: ignoring case as SameText does, or to the letter.
bool IsOneOfText(const QString& S, std::initializer_list<const char*> Names, bool IgnoreCase = true);
// One leading and one trailing C removed, each when present.
QString StripChar(const QString& S, QChar C);
// StripChar with "'" and then with '"'.
QString StripQuotes(const QString& S);
// Characters of the list / C removed from the end / the start until another character comes.
QString TrimRightChars(const QString& S, QStringView List, int High);
QString TrimLeftChars(const QString& S, QStringView List, int High);
QString TrimRightChar(const QString& S, QChar C);
QString TrimLeftChar(const QString& S, QChar C);
// S preceded by C up to Width characters; S unchanged when it is not shorter.
QString PadLeftChar(const QString& S, QChar C, int Width);
// The first N characters followed by "..." when S is longer than N, else S.
QString ShortenText(const QString& S, int N);
// S + Suffix, or "" for an empty S.
QString AppendIfNotEmpty(const QString& S, const QString& Suffix);
// AppendIfNotEmpty(S, Separator) + Tail.
QString JoinIfNotEmpty(const QString& S, const QString& Separator, const QString& Tail);
// S + ": ".
QString AppendColonSpace(const QString& S);
// C + S + C; nothing inside is doubled.
QString QuoteWithChar(const QString& S, QChar C);
QString DoubleQuote(const QString& S);
// S followed by the decimal digits of N when N > 0, else S.
QString AppendPositiveNumber(const QString& S, int N);
// A blank after every "," and ";" that is not followed by a blank and does not stand between two digits
// ("a,b;c" gives "a, b; c", "1,5" stays). The last character is never looked at.
QString SpaceAfterPunctuation(const QString& S);
// S + Extension; the extension "%MACRON" (any case) puts a combining macron U+0304 after a one-character text and
// a combining double macron U+035E between the characters of a longer one. An empty Extension changes nothing.
QString AppendNormExtension(const QString& S, const QString& Extension);
// A database identifier of at most 30 characters: 0-9, A-Z, a-z and U+00C0-U+00FF stay, every other character
// becomes "_". A longer result keeps a trailing "_<integer>": the first 29 - length characters, "_" and the
// integer; otherwise it is cut to 30 characters.
QString MakeFieldIdentifier(const QString& S);
// How often SubText can be found and deleted from S, first occurrence first (deleting may join a new occurrence:
// "aabb" holds "ab" twice). IgnoreCase compares the upper-case forms.
int CountTextOccurrences(const QString& S, const QString& SubText, bool IgnoreCase);
// Every line of S (lines end at CR LF, CR or LF) word-wrapped at Width and the lines joined with CR LF, without a
// line break after the last one. A line breaks after the last blank, "-" or tab that keeps it within Width (a break
// character may overhang by one); a line without a break character stays longer, a quoted passage ('...' or "...")
// is never broken, and no break is made when only break characters follow. Empty lines at the start are dropped.
QString WrapTextLines(const QString& S, int Width);

// ---- whole-text files
// The file name is matched without regard to case (ResolveFileCase): reading finds "FOO.TXT" under "foo.txt", and
// writing "foo.txt" replaces an existing "FOO.TXT" rather than making a second file beside it.
// Reading gives the file's lines joined with CR LF, with a CR LF after the last line; the file's own line ends may
// be CR LF, CR or LF. Raise EFOpenError when the file cannot be opened, EReadError when reading fails, and
// EQuarvoError (category EC_IOError) for a file larger than MaxWholeFileSize, which is not read into memory.

// The largest file, in bytes, that the whole-text readers read.
inline qint64 MaxWholeFileSize = qint64(256) * 1024 * 1024;

// The encoding comes from a byte-order mark (UTF-8, UTF-16 LE or BE), else the system's ANSI code page.
QString LoadTextFile(const QString& FileName);
// UTF-8; a leading byte-order mark is skipped.
QString LoadTextFileUTF8(const QString& FileName);
// The lines of Text as UTF-8 with the byte-order mark EF BB BF, every line (the last one too) ended by CR LF. The
// file is replaced only when the whole text was written: a failed save leaves an existing file as it was.
// EFCreateError when the file cannot be created, EWriteError when writing fails.
void SaveTextFileUTF8(const QString& FileName, const QString& Text);

} // namespace quarvo
