/*
 * Converts rich text between RTF and QTextDocument in both directions, and builds searching,
 * replacing, plain text and rendering on that document. Reading runs once over the characters:
 * braces push and pop a formatting state, control words change it, and text collects in a buffer
 * that must be flushed into the document before the character format changes. Writing produces the
 * paragraphs first, since they fill the font and colour tables that precede them in the output.
 * The reader understands the list, picture and indent forms that the writer produces, so both must
 * be changed together.
 */
#include "runtime/io/QuarvoRTF.h"

#include "base/QuarvoSystemHelpers.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

// Twips in RTF <-> pixels at 96 dots per inch in the document.
qreal TwipsToPixels(qint64 Twips) {
    // One pixel is 15 twips: 360 twips give 24 pixels. The 64-bit parameter also takes differences
    // of two indents.
    return qreal(Twips) * 96.0 / 1440.0;
}
// The reverse of TwipsToPixels, rounded: 40 pixels give 600 twips.
int PixelsToTwips(qreal Pixels) {
    const qreal t = Pixels * 1440.0 / 96.0;
    // Limited before rounding, because a value beyond int has no defined conversion. Half the
    // range leaves room for WriteBlock to add the indent of a list level, itself limited here,
    // without overflow.
    return t > INT_MAX / 2 ? INT_MAX / 2 : t < INT_MIN / 2 ? INT_MIN / 2 : qRound(t);
}

// The ranges of the control words that compute with their parameter: lengths in twips (indents, spacings, picture
// sizes) reach no further than the longest side of a page, 22 inches; sizes and baseline offsets in half-points
// no further than the largest font size, 1638 points.
constexpr int MaxTwips = 22 * 1440;
// Half-points count two to the point: 1638 * 2 = 3276.
constexpr int MaxHalfPoints = 3276;
// Limits a length from the input to 31680 twips either way, so \li99999 becomes 31680. Negative
// values stay allowed, as hanging first lines need them (\fi-360).
int Twips(int Param) {
    return std::clamp(Param, -MaxTwips, MaxTwips);
}
// The same for baseline offsets, where the sign is kept too; \fs limits itself in TextWord, since
// a font size has no negative range.
int HalfPoints(int Param) {
    return std::clamp(Param, -MaxHalfPoints, MaxHalfPoints);
}

// The Windows code page for an \fcharset number: 204 gives 1251. A font without \fcharset arrives
// as -1 and gets 0, like the charsets not listed.
int CodePageOfCharset(int Charset) {
    switch (Charset) {
    case 204: return 1251;
    case 238: return 1250;
    case 161: return 1253;
    case 162: return 1254;
    default: return 0; // the document's \ansicpg
    }
}

// What the characters and words of a group are for. The value is part of the copied state, so an
// inner group starts with the destination of the group around it, and a skipped group also skips
// its inner groups.
enum class TDest : quint8 { Text, Skip, FontTable, ColorTable, Pict, ListTable, ListOverrideTable, LevelText, Pn };

// What a brace group saves and restores: OpenGroup copies the whole state, CloseGroup drops the
// copy. Anything that must outlive its group, such as tables and half-read characters, belongs in
// TRTFReader instead.
struct TRTFState {
    TDest Dest = TDest::Text;
    // character
    int Font = -1;
    // 0 sets no size, and the text then takes the size of the document's default font.
    int HalfPoints = 0;
    bool Bold = false;
    bool Italic = false;
    QTextCharFormat::UnderlineStyle Underline = QTextCharFormat::NoUnderline;
    bool Strike = false;
    // Indexes into the colour table; CharFormat ignores values below 1 and those past the table.
    int Fore = -1;
    int Back = -1;
    // The baseline offset in half-points: above 0 superscript, below 0 subscript.
    int Offset = 0;
    int UC = 1;
    // paragraph
    Qt::Alignment Align = Qt::AlignLeft;
    // The indents and spacings are twips, already limited by Twips().
    int LeftIndent = 0;
    int RightIndent = 0;
    int FirstIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    // the list of the paragraph: \ls (0: none) and \ilvl, or the older \pn numbering (level 0: none)
    int ListOverride = 0;
    // Counted from 0, unlike PnLevel, which counts from 1.
    int ListLevel = 0;
    // Undefined with a level above 0 means numbering without a known format, which ParagraphList
    // takes as decimal.
    QTextListFormat::Style PnStyle = QTextListFormat::ListStyleUndefined;
    int PnLevel = 0;
};

// One level of a list of the list table: its number format (\levelnfc), its indents and its \leveltext (the length
// character, then the text with the level placeholders \'00 .. \'08).
struct TRTFListLevel {
    // The same value as BulletNfc, so a level without \levelnfc is a bullet.
    int Nfc = 23;
    int Li = 0;
    int Fi = 0;
    QString Text;
};

// The position in Levels is the \ilvl number; ListTableWord keeps at most nine levels.
struct TRTFList {
    std::vector<TRTFListLevel> Levels;
};

// The list of a paragraph as the document takes it: its format, the key of the document's list it continues, and
// the indents of its level (twips) that the paragraph's own indents include.
struct TParagraphList {
    QTextListFormat Format;
    // Equal keys mean the same list of the document. The keys of \ls and \pn lists are built
    // differently and looked up in separate tables.
    qint64 Key = 0;
    // Both stay 0 when no level is known, so nothing is then taken off the paragraph's indents.
    int Li = 0;
    int Fi = 0;
};

// The markers of bullet lists in RTF, and the number formats (\levelnfc) of numbered ones.
constexpr char16_t DiscBullet = 0x2022;
// BulletOfStyle writes these characters and StyleOfNfc recognises them, so the two functions must
// agree on them for a bullet to survive writing and reading.
constexpr char16_t CircleBullet = 0x25E6;
constexpr char16_t SquareBullet = 0x25AA;
constexpr int BulletNfc = 23;
// ParagraphList answers "no list" for such a level, and the paragraph keeps its full indents.
constexpr int NoNumberNfc = 255;

bool IsBulletStyle(QTextListFormat::Style Style) {
    return Style == QTextListFormat::ListDisc || Style == QTextListFormat::ListCircle ||
           Style == QTextListFormat::ListSquare;
}

// The \levelnfc number of a document list's style, the reverse of StyleOfNfc. Disc, circle and
// square share BulletNfc and differ just in their marker text.
int NfcOfStyle(QTextListFormat::Style Style) {
    switch (Style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return BulletNfc;
    }
}

// A bullet level's style comes from its marker: a circle ("o" in most fonts) or a square, else a disc.
QTextListFormat::Style StyleOfNfc(int Nfc, QChar Marker) {
    switch (Nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case BulletNfc:
        if (Marker == CircleBullet || Marker == u'o') return QTextListFormat::ListCircle;
        // Other characters that stand for a square marker count as one too.
        if (Marker == SquareBullet || Marker.unicode() == 0x25A0 || Marker.unicode() == 0x00A7)
            return QTextListFormat::ListSquare;
        // Any other marker, including one from the private range of a symbol font, becomes a disc.
        return QTextListFormat::ListDisc;
    // Decimal is number 0, and formats without a counterpart here are numbered in decimal as well,
    // so the item still counts.
    default: return QTextListFormat::ListDecimal;
    }
}

// The marker to write for a bullet list; a style other than circle or square gives the disc.
QChar BulletOfStyle(QTextListFormat::Style Style) {
    return Style == QTextListFormat::ListCircle ? QChar(CircleBullet)
           : Style == QTextListFormat::ListSquare ? QChar(SquareBullet)
                                                  : QChar(DiscBullet);
}

// An entry of the font table, stored under its \f number.
struct TRTFFont {
    QString Name;
    // 0 means that the font names no code page, and CurrentCodePage goes on to the one of the
    // document.
    int CodePage = 0;
};

// The destinations that hold no text of the document and are skipped whole.
bool IsSkippedDestination(const QString& Word) {
    // Built once, at the first call. ControlWord asks only for the first word of a group, so a
    // word of this set in the middle of a group skips nothing.
    static const QSet<QString> words = {
        QStringLiteral("stylesheet"), QStringLiteral("info"), QStringLiteral("header"), QStringLiteral("headerl"),
        QStringLiteral("headerr"), QStringLiteral("headerf"), QStringLiteral("footer"), QStringLiteral("footerl"),
        QStringLiteral("footerr"), QStringLiteral("footerf"), QStringLiteral("footnote"), QStringLiteral("annotation"),
        QStringLiteral("atnid"), QStringLiteral("atnauthor"), QStringLiteral("object"), QStringLiteral("objdata"),
        QStringLiteral("nonshppict"), QStringLiteral("listtext"), QStringLiteral("pntext"),
        QStringLiteral("revtbl"), QStringLiteral("rsidtbl"), QStringLiteral("generator"), QStringLiteral("filetbl"),
        QStringLiteral("themedata"), QStringLiteral("colorschememapping"), QStringLiteral("latentstyles"),
        QStringLiteral("datastore"), QStringLiteral("xmlnstbl"), QStringLiteral("pgdsctbl"), QStringLiteral("template"),
        QStringLiteral("author"), QStringLiteral("title"), QStringLiteral("subject"), QStringLiteral("comment"),
        QStringLiteral("operator"), QStringLiteral("company"), QStringLiteral("doccomm"), QStringLiteral("keywords"),
        QStringLiteral("fldinst"), QStringLiteral("shpinst"), QStringLiteral("sp"), QStringLiteral("txe"),
        QStringLiteral("xe"), QStringLiteral("tc"), QStringLiteral("do"),
        QStringLiteral("bkmkstart"), QStringLiteral("bkmkend"), QStringLiteral("buptim"), QStringLiteral("creatim"),
        QStringLiteral("revtim"), QStringLiteral("printim")};
    return words.contains(Word);
}

// A character that may stand in the text: no control character (but tab), no paragraph or frame separator, no
// object replacement character; an unpaired surrogate becomes U+FFFD.
bool IsTextChar(char16_t c) {
    if (c < 0x20) return c == u'\t';
    // QTextDocument uses these characters for its own structure (U+FDD0 and U+FDD1 mark frames,
    // U+FFFC an embedded object), so as text they would upset it. U+2028 is refused here, but Char
    // lets it through earlier as a line break.
    return c != 0x2029 && c != 0x2028 && c != 0xFDD0 && c != 0xFDD1 && c != 0xFFFC && c != 0xFEFF;
}

// Reads one RTF text into one document and is then used up. Characters pass through up to three
// buffers: bytes wait in FBytes for their code page, half a surrogate pair in FHighSurrogate, and
// finished text in FPendingText for its format. A change of group or character format must empty
// them first, in that order.
class TRTFReader {
public:
    // FText is a reference: the string must outlive the reader.
    TRTFReader(const QString& RTF, QTextDocument& Document) : FText(RTF), FDoc(Document), FCursor(&Document) {}

    // Walks the text once; each branch moves FPos on, so the loop ends even with malformed input.
    // Groups still open at the end are closed as if their braces were there, which finishes a
    // picture or font entry cut off in the middle.
    void Run() {
        FStack.reserve(64);
        // The state outside the outermost brace. It is not popped, so State() has an element at
        // any time.
        FStack.push_back(TRTFState());
        const qsizetype n = FText.size();
        while (FPos < n) {
            const QChar ch = FText.at(FPos);
            if (ch == u'{') {
                ++FPos;
                OpenGroup();
            } else if (ch == u'}') {
                ++FPos;
                CloseGroup();
            } else if (ch == u'\\') {
                ReadControl();
            } else {
                ++FPos;
                RawChar(ch.unicode());
            }
        }
        while (FStack.size() > 1 || FOverflow > 0) CloseGroup();
        // Text after the last closing brace is still buffered here.
        FlushBytes();
        FlushText();
        if (!FPendingParagraph) ApplyParagraph(State());
    }

private:
    TRTFState& State() { return FStack.back(); }

    void OpenGroup() {
        FlushAll();
        EndSkipping();
        // Deeper groups are only counted, which bounds the memory of the stack. Their words act on
        // the innermost stored state, and CloseGroup takes back the count before it pops again.
        if (FStack.size() >= size_t(MaxRTFGroupDepth)) {
            ++FOverflow;
            return;
        }
        FStack.push_back(FStack.back());
        // Tells the next control word that it is the first of its group and may name a
        // destination.
        FGroupStart = true;
    }

    // Flushes with the format of the closing group, then drops its state and finishes what the
    // group collected. The comparison of the closing destination with the outer one makes an inner
    // group of a picture or level text end nothing: that happens when the outermost group of this
    // destination closes.
    void CloseGroup() {
        FlushAll();
        EndSkipping();
        FGroupStart = false;
        FStarred = false;
        if (FOverflow > 0) {
            --FOverflow;
            return;
        }
        if (FStack.size() <= 1) return; // surplus brace
        // A copy, because pop_back destroys the element and its destination and numbering are
        // still needed.
        const TRTFState closing = FStack.back();
        FStack.pop_back();
        if (closing.Dest == TDest::Pict && State().Dest != TDest::Pict) EndPicture();
        if (closing.Dest == TDest::FontTable && FFontNumber >= 0) EndFontEntry();
        if (closing.Dest == TDest::LevelText && State().Dest != TDest::LevelText) EndLevelText();
        // the numbering of a \pn group belongs to the paragraph around it
        if (closing.Dest == TDest::Pn && State().Dest == TDest::Text) {
            State().PnStyle = closing.PnStyle;
            State().PnLevel = closing.PnLevel;
        }
    }

    // Splits a control into word and number and hands it on. FPos stands on the backslash at the
    // start and behind the whole control at the end.
    void ReadControl() {
        const qsizetype n = FText.size();
        ++FPos; // backslash
        // A backslash as the last character of the text is dropped.
        if (FPos >= n) return;
        const QChar c = FText.at(FPos);
        // Not a letter: a control symbol, which is one character long and has no number and no
        // delimiting space.
        if (!IsAsciiLetter(c)) {
            ++FPos;
            ControlSymbol(c.unicode());
            return;
        }
        const qsizetype start = FPos;
        while (FPos < n && IsAsciiLetter(FText.at(FPos))) ++FPos;
        const QString word = FText.mid(start, FPos - start);
        bool hasParam = false;
        bool negative = false;
        qint64 value = 0;
        // A minus belongs to the number only if an ASCII digit follows; otherwise it stays in
        // place and is read as text. isDigit also accepts digits of other scripts, hence the
        // second test.
        if (FPos < n && FText.at(FPos) == u'-' && FPos + 1 < n && FText.at(FPos + 1).isDigit() &&
            FText.at(FPos + 1).unicode() < 128) {
            negative = true;
            ++FPos;
        }
        while (FPos < n && FText.at(FPos).unicode() >= u'0' && FText.at(FPos).unicode() <= u'9') {
            hasParam = true;
            // Further digits are consumed but no longer counted once the value is this large, so a
            // number of any length cannot overflow 64 bits.
            if (value < 100000000000LL) value = value * 10 + (FText.at(FPos).unicode() - u'0');
            ++FPos;
        }
        // One space ends the word and is not text: "\b  x" gives a single space before the x.
        if (FPos < n && FText.at(FPos) == u' ') ++FPos;
        if (negative) value = -value;
        // Oversized numbers end at the limits of int; \fs with twenty digits arrives as INT_MAX
        // and is cut to 3276 by TextWord.
        const int param = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
        ControlWord(word, hasParam, param);
    }

    static bool IsAsciiLetter(QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    }

    // Handles the controls of one character, with FPos already behind it.
    void ControlSymbol(char16_t c) {
        const bool starred = FGroupStart && c == u'*';
        FGroupStart = false;
        if (starred) {
            FStarred = true;
            // In "{\*\pn" the star comes first, yet \pn must still count as the first word, so the
            // mark is set again.
            FGroupStart = true; // the destination word follows
            return;
        }
        if (c == u'\'') {
            int hi = FPos < FText.size() ? HexValue(FText.at(FPos)) : -1;
            int lo = FPos + 1 < FText.size() ? HexValue(FText.at(FPos + 1)) : -1;
            // Without two hex digits just the \' is dropped, and what follows is read as ordinary
            // text.
            if (hi < 0 || lo < 0) return;
            // Moved on before the test for skipping: otherwise the two digits of a skipped byte
            // would appear as text.
            FPos += 2;
            if (Skipping()) return;
            // \'e4 is the byte 14 * 16 + 4 = 228. Which character that is depends on the code
            // page, so it is collected and not decoded yet.
            Byte(char(hi * 16 + lo));
            return;
        }
        // Called once per symbol, since the call itself uses up one fallback character.
        if (Skipping()) return;
        switch (c) {
        case u'\\':
        case u'{':
        case u'}': Char(c); break;
        case u'~': Char(0x00A0); break;
        // The non-breaking hyphen; the optional one below gives no character.
        case u'_': Char(0x2011); break;
        case u'-': break; // optional hyphen
        // A backslash before a line end counts as \par, while a bare line end is ignored by
        // RawChar.
        case u'\r':
        case u'\n': Paragraph(); break;
        case u'\t': Char(u'\t'); break;
        default: break;
        }
    }

    // The value of a hex digit, or -1 for any other character.
    static int HexValue(QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') return u - u'0';
        if (u >= u'a' && u <= u'f') return u - u'a' + 10;
        if (u >= u'A' && u <= u'F') return u - u'A' + 10;
        return -1;
    }

    // Routes a control word by the current destination. The order of the tests matters: raw data
    // first, then skipped groups, then words that open a destination, then the destinations' own
    // words, and last the words of ordinary text.
    void ControlWord(const QString& Word, bool HasParam, int Param) {
        // Both marks hold for one word only, so they are taken and cleared before any branch can
        // return.
        const bool groupStart = FGroupStart;
        const bool starred = FStarred;
        FGroupStart = false;
        FStarred = false;
        TRTFState& s = State();
        // Tested before the skipped destinations, because the raw characters after \bin may
        // contain braces and backslashes. Read as RTF they would shift the group nesting, even
        // inside a skipped group.
        if (Word == u"bin") {
            FlushAll();
            // A missing or negative count skips nothing, and one that is too large ends with the
            // text.
            const qsizetype count = std::clamp<qsizetype>(HasParam ? Param : 0, 0, FText.size() - FPos);
            if (s.Dest == TDest::Pict) FPictData.append(FText.mid(FPos, count).toLatin1());
            FPos += count;
            // The word together with its data counts as one fallback character.
            CountFallback();
            return;
        }
        if (s.Dest == TDest::Skip) return;
        const bool listDestination = Word == u"listtable" || Word == u"listoverridetable" || Word == u"pn";
        // A star marks a destination that a reader may ignore if it does not know it. Exempt are
        // \shppict, which wraps an ordinary picture, and the list words where the group lies in
        // document text.
        if (starred && groupStart && Word != u"shppict" && !(listDestination && s.Dest == TDest::Text)) {
            FlushAll();
            s.Dest = TDest::Skip;
            return;
        }
        if (groupStart && IsSkippedDestination(Word)) {
            FlushAll();
            s.Dest = TDest::Skip;
            return;
        }
        if (groupStart && listDestination && s.Dest == TDest::Text) {
            FlushAll();
            s.Dest = Word == u"pn" ? TDest::Pn : Word == u"listtable" ? TDest::ListTable : TDest::ListOverrideTable;
            // The copied state may hold the numbering of an earlier paragraph; the new \pn group
            // must not inherit it.
            s.PnStyle = QTextListFormat::ListStyleUndefined;
            s.PnLevel = 0;
            return;
        }
        if (s.Dest == TDest::ListTable) {
            ListTableWord(Word, Param, groupStart);
            return;
        }
        if (s.Dest == TDest::ListOverrideTable) {
            ListOverrideWord(Word, Param);
            return;
        }
        if (s.Dest == TDest::Pn) {
            PnWord(Word, Param, groupStart);
            return;
        }
        if (s.Dest == TDest::LevelText && Word != u"u") return;
        if (s.Dest == TDest::FontTable) {
            FontTableWord(Word, HasParam, Param);
            return;
        }
        if (s.Dest == TDest::ColorTable) {
            if (Word == u"red") FColor.setRed(std::clamp(Param, 0, 255)), FColorSet = true;
            else if (Word == u"green") FColor.setGreen(std::clamp(Param, 0, 255)), FColorSet = true;
            else if (Word == u"blue") FColor.setBlue(std::clamp(Param, 0, 255)), FColorSet = true;
            // Words other than the three components are ignored here; the semicolon that ends an
            // entry arrives through Char.
            return;
        }
        if (s.Dest == TDest::Pict) {
            if (Word == u"pngblip") FPictFormat = "PNG";
            else if (Word == u"jpegblip") FPictFormat = "JPG";
            else if (Word == u"picwgoal") FPictWidth = std::max(0, Twips(Param));
            else if (Word == u"pichgoal") FPictHeight = std::max(0, Twips(Param));
            else if (Word == u"picscalex") FPictScaleX = std::clamp(Param, 1, 1000);
            else if (Word == u"picscaley") FPictScaleY = std::clamp(Param, 1, 1000);
            // Other picture formats leave FPictFormat empty, and EndPicture then drops the
            // picture. The scales are percentages from 1 to 1000.
            return;
        }
        if (Word == u"u") {
            // Bytes collected so far stand before this character in the text, so they are decoded
            // first.
            FlushBytes();
            // A signed 16-bit number; anything outside gives no character.
            if (Param >= -32768 && Param <= 65535) UnicodeChar(char16_t(Param < 0 ? Param + 65536 : Param));
            FFallback = s.UC;
            return;
        }
        if (SkipFallback()) return;
        if (Word == u"fonttbl") {
            FlushAll();
            s.Dest = TDest::FontTable;
            // No entry is open until the first \f of the table.
            FFontNumber = -1;
            return;
        }
        if (Word == u"colortbl") {
            FlushAll();
            s.Dest = TDest::ColorTable;
            return;
        }
        if (Word == u"pict") {
            FlushAll();
            s.Dest = TDest::Pict;
            // The picture fields are shared by all pictures of the text, so leftovers of the
            // previous one must go.
            FPictData.clear();
            FPictFormat.clear();
            FPictWidth = FPictHeight = 0;
            FPictScaleX = FPictScaleY = 100;
            return;
        }
        TextWord(Word, HasParam, Param);
    }

    // The words that produce text or change the format of document text; words not listed have no
    // effect. Paragraph properties need no flush, because ApplyParagraph reads them at the end of
    // the paragraph, but character properties do.
    void TextWord(const QString& Word, bool HasParam, int Param) {
        TRTFState& s = State();
        // A switch without a number turns on, and with 0 off: \b and \b1 start bold, \b0 ends it.
        const bool on = !HasParam || Param != 0;
        // Must run before the state is changed: FlushText formats the buffered text with the state
        // it finds, so a late flush would give the text before \b the bold format too.
        auto charChange = [this]() { FlushAll(); };
        if (Word == u"ansicpg") FAnsiCodePage = Param;
        else if (Word == u"deff") FDefaultFont = Param;
        else if (Word == u"uc") s.UC = std::clamp(Param, 0, 16);
        else if (Word == u"par") Paragraph();
        else if (Word == u"row") {
            FPendingCell = false;
            Paragraph();
        } else if (Word == u"cell" || Word == u"nestcell") {
            // The tab between cells is written by AppendText when the next cell brings text, so
            // the last cell of a row leaves none behind: "a\cell b\cell\row" gives "a", a tab and
            // "b".
            FlushAll();
            FPendingCell = true;
        } else if (Word == u"line") Char(0x2028);
        else if (Word == u"tab") Char(u'\t');
        else if (Word == u"emdash") Char(0x2014);
        else if (Word == u"endash") Char(0x2013);
        else if (Word == u"bullet") Char(0x2022);
        else if (Word == u"lquote") Char(0x2018);
        else if (Word == u"rquote") Char(0x2019);
        else if (Word == u"ldblquote") Char(0x201C);
        else if (Word == u"rdblquote") Char(0x201D);
        else if (Word == u"emspace" || Word == u"enspace") Char(u' ');
        else if (Word == u"pard") {
            // Resets the paragraph half of the state, list membership included; character
            // formatting stays until \plain.
            s.Align = Qt::AlignLeft;
            s.LeftIndent = s.RightIndent = s.FirstIndent = s.SpaceBefore = s.SpaceAfter = 0;
            s.ListOverride = s.ListLevel = s.PnLevel = 0;
            s.PnStyle = QTextListFormat::ListStyleUndefined;
        } else if (Word == u"ls") s.ListOverride = std::max(0, Param);
        else if (Word == u"ilvl") s.ListLevel = std::clamp(Param, 0, 8);
        else if (Word == u"ql") s.Align = Qt::AlignLeft;
        else if (Word == u"qr") s.Align = Qt::AlignRight;
        else if (Word == u"qc") s.Align = Qt::AlignHCenter;
        else if (Word == u"qj") s.Align = Qt::AlignJustify;
        else if (Word == u"li") s.LeftIndent = Twips(Param);
        else if (Word == u"ri") s.RightIndent = Twips(Param);
        else if (Word == u"fi") s.FirstIndent = Twips(Param);
        else if (Word == u"sb") s.SpaceBefore = Twips(Param);
        else if (Word == u"sa") s.SpaceAfter = Twips(Param);
        else if (Word == u"plain") {
            // Resets the character half. Size and colours go back to "not set", and the font to
            // the one of \deff.
            charChange();
            s.Font = FDefaultFont;
            s.HalfPoints = 0;
            s.Bold = s.Italic = s.Strike = false;
            s.Underline = QTextCharFormat::NoUnderline;
            s.Fore = s.Back = -1;
            s.Offset = 0;
        } else if (Word == u"f") charChange(), s.Font = Param;
        else if (Word == u"up") charChange(), s.Offset = HasParam ? HalfPoints(Param) : 6;
        else if (Word == u"dn") charChange(), s.Offset = -(HasParam ? HalfPoints(Param) : 6);
        else if (Word == u"fs") charChange(), s.HalfPoints = std::clamp(Param, 0, MaxHalfPoints);
        else if (Word == u"b") charChange(), s.Bold = on;
        else if (Word == u"i") charChange(), s.Italic = on;
        else if (Word == u"strike") charChange(), s.Strike = on;
        else if (Word == u"ul") charChange(), s.Underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
        else if (Word == u"uld") charChange(), s.Underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
        else if (Word == u"uldash") charChange(), s.Underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
        else if (Word == u"ulnone") charChange(), s.Underline = QTextCharFormat::NoUnderline;
        else if (Word == u"cf") charChange(), s.Fore = Param;
        else if (Word == u"cb" || Word == u"highlight") charChange(), s.Back = Param;
    }

    // \f opens an entry; the name follows as plain characters, which Char collects.
    void FontTableWord(const QString& Word, bool HasParam, int Param) {
        Q_UNUSED(HasParam);
        if (Word == u"f") {
            // In a table without inner groups the next \f also ends an entry that has no
            // semicolon.
            if (FFontNumber >= 0) EndFontEntry();
            FFontNumber = Param;
            FFontName.clear();
            FFontCharset = -1;
        } else if (Word == u"fcharset") {
            FFontCharset = Param;
        }
    }

    // Inside the list table: the lists, their levels and the levels' formats, indents and texts.
    void ListTableWord(const QString& Word, int Param, bool GroupStart) {
        TRTFState& s = State();
        if (GroupStart && Word == u"leveltext") {
            FlushAll();
            // From here Char collects into FLevelText, until CloseGroup calls EndLevelText.
            s.Dest = TDest::LevelText;
            FLevelText.clear();
            return;
        }
        if (GroupStart && (Word == u"levelnumbers" || Word == u"listname")) {
            // Neither is needed: the positions of the numbers are found again in the level text
            // itself, and names are not shown.
            s.Dest = TDest::Skip;
            return;
        }
        if (Word == u"list") {
            // The limit bounds what a malformed table can take up.
            if (FLists.size() < 4096) FLists.emplace_back();
            return;
        }
        // Properties before the first \list have nothing to belong to.
        if (FLists.empty()) return;
        TRTFList& list = FLists.back();
        if (Word == u"listid" && !FListById.contains(Param)) FListById.insert(Param, FLists.size() - 1);
        else if (Word == u"listlevel" && list.Levels.size() < 9) list.Levels.emplace_back();
        if (list.Levels.empty()) return;
        // Properties apply to the level opened last, so the order \list, \listlevel, properties is
        // what gives them their place.
        TRTFListLevel& level = list.Levels.back();
        if (Word == u"levelnfc" || Word == u"levelnfcn") level.Nfc = Param;
        else if (Word == u"li") level.Li = Twips(Param);
        else if (Word == u"fi") level.Fi = Twips(Param);
    }

    // Stores the collected text in the current level. The semicolon at its end is stored as well;
    // ParagraphList cuts it off by the length character.
    void EndLevelText() {
        FlushBytes();
        if (!FLists.empty() && !FLists.back().Levels.empty()) FLists.back().Levels.back().Text = FLevelText;
        FLevelText.clear();
    }

    // Inside the list override table: which list each \ls number stands for.
    void ListOverrideWord(const QString& Word, int Param) {
        // Starts a new pair. The pair is complete once \listid and \ls have both been seen, in
        // whichever order.
        if (Word == u"listoverride") FOverrideListId = FOverrideNumber = -1;
        else if (Word == u"listid") FOverrideListId = Param;
        else if (Word == u"ls") FOverrideNumber = Param;
        else return;
        if (FOverrideListId >= 0 && FOverrideNumber >= 0 && FOverrides.size() < 4096)
            FOverrides.insert(FOverrideNumber, FOverrideListId);
    }

    // Inside a \pn group: the older paragraph numbering; its before and after texts are not needed.
    void PnWord(const QString& Word, int Param, bool GroupStart) {
        TRTFState& s = State();
        // These texts would otherwise be read on as part of the numbering group.
        if (GroupStart && (Word == u"pntxtb" || Word == u"pntxta")) {
            s.Dest = TDest::Skip;
            return;
        }
        if (Word == u"pnlvlblt") {
            // A bullet is a disc here, whatever character the skipped text before it names.
            s.PnStyle = QTextListFormat::ListDisc;
            s.PnLevel = 1;
        } else if (Word == u"pnlvlbody") {
            // Keeps a format that was named earlier in the group; one named later replaces the
            // decimal default.
            if (s.PnStyle == QTextListFormat::ListStyleUndefined) s.PnStyle = QTextListFormat::ListDecimal;
            s.PnLevel = 1;
        } else if (Word == u"pnlvl") s.PnLevel = std::clamp(Param, 1, 9);
        else if (Word == u"pndec") s.PnStyle = QTextListFormat::ListDecimal;
        else if (Word == u"pnucrm") s.PnStyle = QTextListFormat::ListUpperRoman;
        else if (Word == u"pnlcrm") s.PnStyle = QTextListFormat::ListLowerRoman;
        else if (Word == u"pnucltr") s.PnStyle = QTextListFormat::ListUpperAlpha;
        else if (Word == u"pnlcltr") s.PnStyle = QTextListFormat::ListLowerAlpha;
    }

    // The list of a paragraph with the state's \ls or \pn, false for none. An \ls without a known list is a
    // bullet list at its level; a level without number (\levelnfc255) makes no list.
    bool ParagraphList(const TRTFState& s, TParagraphList& List) const {
        // Works in two stages: \ls goes through the override table to a list and then by \ilvl to
        // a level, and only without \ls does the \pn numbering count.
        QTextListFormat& format = List.Format;
        if (s.ListOverride > 0) {
            // A missing override gives -1.
            const auto found = FListById.constFind(FOverrides.value(s.ListOverride, -1));
            const TRTFListLevel* level = nullptr;
            if (found != FListById.constEnd()) {
                const TRTFList& list = FLists[*found];
                if (size_t(s.ListLevel) < list.Levels.size()) level = &list.Levels[size_t(s.ListLevel)];
            }
            // The defaults for an unknown list, overwritten below as far as the level is known.
            format.setStyle(QTextListFormat::ListDisc);
            format.setIndent(s.ListLevel + 1);
            // The level is at most 8 and fits in four bits: \ls2 at level 1 gives 2 * 16 + 1 = 33.
            List.Key = (qint64(s.ListOverride) << 4) | s.ListLevel;
            if (!level) return true;
            if (level->Nfc == NoNumberNfc) return false;
            // the text: its length, then the prefix, the placeholder of the level's number and the suffix
            const QString body = level->Text.mid(1, level->Text.isEmpty() ? 0 : level->Text.at(0).unicode());
            const QChar marker = body.isEmpty() ? QChar(DiscBullet) : body.at(0);
            format.setStyle(StyleOfNfc(level->Nfc, marker));
            if (!IsBulletStyle(format.style())) {
                // Placeholders are the characters 0 to 8. "(", U+0000, ")" gives the prefix "("
                // and the suffix ")". The suffix ends before a second placeholder, because a Qt
                // list shows the number of one level only.
                const auto isPlaceholder = [](QChar c) { return c.unicode() < 9; };
                const auto first = std::find_if(body.cbegin(), body.cend(), isPlaceholder);
                if (first != body.cend()) {
                    const auto next = std::find_if(first + 1, body.cend(), isPlaceholder);
                    format.setNumberPrefix(QString(body.cbegin(), first - body.cbegin()));
                    format.setNumberSuffix(QString(first + 1, next - first - 1));
                }
            }
            // Turns the level's indent into whole steps of the document: with an indent width of
            // 40 pixels (600 twips), \li1200 gives step 2 and \li720 step 1. A level without
            // indent keeps ListLevel + 1.
            const int indentTwips = PixelsToTwips(FDoc.indentWidth());
            if (level->Li > 0 && indentTwips > 0)
                format.setIndent(std::max(1, qRound(double(level->Li) / indentTwips)));
            List.Li = level->Li;
            List.Fi = level->Fi;
            return true;
        }
        if (s.PnLevel <= 0) return false;
        const QTextListFormat::Style style =
            s.PnStyle == QTextListFormat::ListStyleUndefined ? QTextListFormat::ListDecimal : s.PnStyle;
        format.setStyle(style);
        format.setIndent(s.PnLevel);
        // Qt's list styles are negative, so the negated style fits in the low byte: level 1 with
        // ListDecimal (-4) gives 256 + 4 = 260. With the style in the key, a change of format
        // starts another list.
        List.Key = (qint64(s.PnLevel) << 8) | (-int(style) & 0xFF);
        return true;
    }

    // The current paragraph takes the state's format and, with a list, becomes an item of the document's list
    // of that \ls and level (numbered on across other paragraphs) or of the \pn numbering before it (which a
    // paragraph without list ends). A list paragraph's indents are its own without those of its level.
    void ApplyParagraph(const TRTFState& s) {
        QTextBlockFormat block = BlockFormat(s);
        // For a paragraph at \li1000 in a level at \li720, the list brings the 720 and the margin
        // keeps the other 280 twips.
        TParagraphList list;
        const bool isList = ParagraphList(s, list);
        if (isList) {
            // the difference of two stored indents may lie beyond an int
            block.setLeftMargin(TwipsToPixels(std::max<qint64>(0, qint64(s.LeftIndent) - list.Li)));
            // \fi-360 in both the paragraph and its level leaves 0, since Qt places the marker
            // itself.
            block.setTextIndent(TwipsToPixels(qint64(s.FirstIndent) - list.Fi));
        }
        // Set before the block joins a list: this replaces the whole format that insertBlock
        // carried over from the paragraph before, and list membership is part of it.
        FCursor.setBlockFormat(block);
        if (!isList) {
            FPnLists.clear();
            return;
        }
        // References on purpose: a new key creates a null entry in the table, and the list made
        // below is stored straight into it.
        QHash<qint64, QTextList*>& lists = s.ListOverride > 0 ? FLsLists : FPnLists;
        QTextList*& target = lists[list.Key];
        if (target) target->add(FCursor.block());
        else target = FCursor.createList(list.Format);
    }

    // Stores the open entry and closes it. Calling it again without a new \f changes nothing, as
    // the number is then -1.
    void EndFontEntry() {
        FlushBytes();
        // The first entry of a number counts; later ones with the same number are ignored.
        if (FFontNumber >= 0 && !FFonts.contains(FFontNumber) && FFonts.size() < 4096) {
            TRTFFont font;
            font.Name = FFontName.trimmed();
            font.CodePage = CodePageOfCharset(FFontCharset);
            FFonts.insert(FFontNumber, font);
        }
        FFontNumber = -1;
        FFontName.clear();
        FFontCharset = -1;
    }

    // Skipping the fallback characters of \uN: each character, \'xx or control word counts one.
    bool SkipFallback() {
        // The answer "true" has used up one fallback character, so callers ask once for each
        // character or word.
        if (FFallback <= 0) return false;
        --FFallback;
        return true;
    }
    // For \bin, whose data is passed over in any case.
    void CountFallback() {
        if (FFallback > 0) --FFallback;
    }
    // Not a plain query: outside a skipped group it uses up a fallback character. A skipped group
    // leaves the count alone.
    bool Skipping() {
        if (State().Dest == TDest::Skip) return true;
        return SkipFallback();
    }
    void EndSkipping() { FFallback = 0; }

    // A character that belongs to no control. Line ends come first, as they are layout of the RTF
    // source and do not count as fallback characters either.
    void RawChar(char16_t c) {
        if (c == u'\r' || c == u'\n') return;
        const TDest dest = State().Dest;
        if (dest == TDest::Skip) return;
        if (dest == TDest::Pict) {
            // Keeps the hex digits and passes over spaces between them; the size can never pass
            // that of the input.
            if (HexValue(QChar(c)) >= 0 && FPictData.size() < FText.size()) FPictData.append(char(c));
            return;
        }
        if (SkipFallback()) return;
        Char(c);
    }

    // Collects the bytes of \'xx, because a character may take several bytes and can only be
    // decoded as a whole.
    void Byte(char B) {
        const int cp = CurrentCodePage();
        // One buffer holds one code page, so a change decodes what is there first.
        if (!FBytes.isEmpty() && cp != FBytesCodePage) FlushBytes();
        FBytesCodePage = cp;
        FBytes.append(B);
    }

    // The code page for \'xx in order of preference: the font's charset, the document's \ansicpg,
    // the system.
    int CurrentCodePage() const {
        const TRTFState& s = FStack.back();
        // While the font table is read, the names are decoded with the document's code page and
        // not with that of a font in use.
        const int font = s.Dest == TDest::FontTable ? -1 : s.Font;
        const auto it = FFonts.constFind(font);
        if (it != FFonts.constEnd() && it->CodePage != 0) return it->CodePage;
        if (FAnsiCodePage > 0) return FAnsiCodePage;
        return SystemAnsiCodePage();
    }

    // Decodes the collected bytes and feeds them to Char as if they had been plain characters.
    void FlushBytes() {
        if (FBytes.isEmpty()) return;
        QString text;
        try {
            text = DecodeAnsi(FBytes, FBytesCodePage);
        } catch (...) {
            // A code page the decoder rejects comes from the input and must not stop the reading;
            // the system's takes its place.
            text = DecodeAnsi(FBytes, SystemAnsiCodePage());
        }
        // Cleared before the loop: Char flushes whenever FBytes is not empty and would otherwise
        // call back here without end.
        FBytes.clear();
        for (const QChar c : text) Char(c.unicode());
    }

    void UnicodeChar(char16_t c) {
        if (QChar::isHighSurrogate(c)) {
            if (FHighSurrogate) Char(0xFFFD);
            FHighSurrogate = c;
            return;
        }
        if (QChar::isLowSurrogate(c)) {
            if (!FHighSurrogate) {
                Char(0xFFFD);
                return;
            }
            // The two halves go past Char, which replaces single surrogates by U+FFFD.
            AppendText(FHighSurrogate);
            AppendText(c);
            FHighSurrogate = 0;
            return;
        }
        Char(c);
    }

    // One character of text in the current destination.
    void Char(char16_t c) {
        // Plain text after \'xx must not overtake the bytes that still wait.
        if (!FBytes.isEmpty()) FlushBytes();
        if (FHighSurrogate) {
            // Cleared before the call below, which would otherwise come here again.
            FHighSurrogate = 0;
            Char(0xFFFD);
        }
        const TDest dest = State().Dest;
        if (dest == TDest::FontTable) {
            if (c == u';') EndFontEntry();
            else if (FFontName.size() < 256) FFontName.append(QChar(c));
            return;
        }
        if (dest == TDest::LevelText) {
            if (FLevelText.size() < 256) FLevelText.append(QChar(c));
            return;
        }
        if (dest == TDest::ColorTable) {
            if (c == u';') {
                // The semicolon ends an entry. In "\colortbl;\red255;" entry 0 gets an invalid
                // colour, meaning the default, and entry 1 red; components not named stay 0.
                if (FColors.size() < 4096) FColors.push_back(FColorSet ? FColor : QColor());
                FColor = QColor(0, 0, 0);
                FColorSet = false;
            }
            return;
        }
        // The remaining destinations have no use for text.
        if (dest != TDest::Text) return;
        if (QChar::isSurrogate(c)) c = 0xFFFD;
        if (c == 0x2028) {
            AppendText(c);
            return;
        }
        if (!IsTextChar(c)) return;
        AppendText(c);
    }

    // Text is what opens a deferred paragraph and what writes a deferred cell tab. The paragraph
    // comes first, so that the tab lands in the new block.
    void AppendText(char16_t c) {
        OpenPendingParagraph();
        if (FPendingCell) {
            FPendingCell = false;
            FPendingText.append(u'\t');
        }
        FPendingText.append(QChar(c));
    }

    // A \par does not open the next block at once: the \par at the end of a text would leave an
    // empty paragraph behind. The block is made when something follows.
    void OpenPendingParagraph() {
        if (!FPendingParagraph) return;
        FPendingParagraph = false;
        FCursor.insertBlock();
    }

    // Ends the current paragraph. For "a\par\par b" the second \par first opens the block the
    // first one deferred, which gives the empty paragraph between a and b.
    void Paragraph() {
        FlushAll();
        OpenPendingParagraph();
        FPendingCell = false;
        // The paragraph takes the state found at its end, so \qc counts even when it stands after
        // the text.
        ApplyParagraph(State());
        FPendingParagraph = true;
    }

    // Empties the buffers from the innermost outwards: decoding bytes may add to the pending text,
    // so FlushText must be last.
    void FlushAll() {
        FlushBytes();
        if (FHighSurrogate) {
            FHighSurrogate = 0;
            Char(0xFFFD);
        }
        FlushText();
    }

    // Inserts the buffered text as one run with the current state's format, which is why callers
    // flush before they change the state.
    void FlushText() {
        if (FPendingText.isEmpty()) return;
        FCursor.insertText(FPendingText, CharFormat(State()));
        FPendingText.clear();
    }

    // Font family, size and colours are set only where the RTF names them, and the document's
    // default font fills the rest. \fs21 gives 10.5 points.
    QTextCharFormat CharFormat(const TRTFState& s) const {
        QTextCharFormat f;
        const auto it = FFonts.constFind(s.Font);
        if (it != FFonts.constEnd() && !it->Name.isEmpty()) f.setFontFamilies({it->Name});
        if (s.HalfPoints > 0) f.setFontPointSize(s.HalfPoints / 2.0);
        f.setFontWeight(s.Bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.Italic);
        f.setUnderlineStyle(s.Underline);
        f.setFontStrikeOut(s.Strike);
        // Qt knows just raised and lowered, so the amount of the offset is lost and its sign
        // decides.
        if (s.Offset != 0)
            f.setVerticalAlignment(s.Offset > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        // Entry 0 is the default colour. An index past the table, or an empty entry, sets no
        // colour either.
        if (s.Fore > 0 && size_t(s.Fore) < FColors.size() && FColors[s.Fore].isValid())
            f.setForeground(FColors[s.Fore]);
        if (s.Back > 0 && size_t(s.Back) < FColors.size() && FColors[s.Back].isValid())
            f.setBackground(FColors[s.Back]);
        return f;
    }

    static QTextBlockFormat BlockFormat(const TRTFState& s) {
        QTextBlockFormat f;
        f.setAlignment(s.Align);
        f.setLeftMargin(TwipsToPixels(s.LeftIndent));
        f.setRightMargin(TwipsToPixels(s.RightIndent));
        f.setTextIndent(TwipsToPixels(s.FirstIndent));
        f.setTopMargin(TwipsToPixels(s.SpaceBefore));
        f.setBottomMargin(TwipsToPixels(s.SpaceAfter));
        return f;
    }

    // Turns the collected data into an image at the cursor. A picture that cannot be read is left
    // out and the text goes on without it.
    void EndPicture() {
        const QByteArray data = QByteArray::fromHex(FPictData);
        FPictData.clear();
        // Empty for formats other than PNG and JPEG.
        if (FPictFormat.isEmpty() || data.isEmpty()) return;
        QImage image;
        if (!image.loadFromData(data, FPictFormat) || image.isNull()) return;
        // The counter gives each picture of the document its own name: rtfimage:1, rtfimage:2 and
        // so on.
        const QString name = QStringLiteral("rtfimage:%1").arg(++FImageCount);
        // The document keeps the image under that name; layout and TRTFWriter::WriteImages fetch
        // it from there.
        FDoc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat f;
        f.setName(name);
        // \picwgoal1440 with \picscalex50 gives 720 twips, which is 48 pixels. Without a goal no
        // size is set.
        if (FPictWidth > 0) f.setWidth(TwipsToPixels(qint64(FPictWidth) * FPictScaleX / 100));
        if (FPictHeight > 0) f.setHeight(TwipsToPixels(qint64(FPictHeight) * FPictScaleY / 100));
        FlushAll();
        // A picture is content like text, so it opens the deferred paragraph.
        OpenPendingParagraph();
        FCursor.insertImage(f);
    }

    const QString& FText;
    QTextDocument& FDoc;
    QTextCursor FCursor;
    // The next character to read; ReadControl, ControlSymbol and ControlWord move it on as well.
    qsizetype FPos = 0;
    std::vector<TRTFState> FStack;
    // How many open groups lie beyond the depth limit, without a state of their own.
    int FOverflow = 0;
    bool FGroupStart = false;
    bool FStarred = false;
    int FFallback = 0;
    // The first half of a surrogate pair, 0 for none.
    char16_t FHighSurrogate = 0;
    QString FPendingText;
    // A \par was read, and its next block does not exist yet.
    bool FPendingParagraph = false;
    // A cell ended, and the tab after it is not written yet.
    bool FPendingCell = false;
    QByteArray FBytes;
    // Holds for the bytes now in FBytes and means nothing while that is empty.
    int FBytesCodePage = 0;
    // 0 until \ansicpg is read; the system's code page then serves.
    int FAnsiCodePage = 0;
    int FDefaultFont = -1;
    QHash<int, TRTFFont> FFonts;
    // -1 while no entry of the font table is open.
    int FFontNumber = -1;
    int FFontCharset = -1;
    QString FFontName;
    std::vector<QColor> FColors;
    QColor FColor = QColor(0, 0, 0);
    // Tells a black entry (\red0\green0\blue0) from an empty one.
    bool FColorSet = false;
    QByteArray FPictData;
    QByteArray FPictFormat;
    int FPictWidth = 0;
    int FPictHeight = 0;
    int FPictScaleX = 100;
    int FPictScaleY = 100;
    int FImageCount = 0;
    std::vector<TRTFList> FLists;
    // the first list of each \listid, and the list of each \ls number
    QHash<int, size_t> FListById;
    QHash<int, int> FOverrides;
    // -1 for a half of the override pair that has not been seen.
    int FOverrideListId = -1;
    int FOverrideNumber = -1;
    QString FLevelText;
    // The lists belong to the document; these tables hold pointers to them by the key of
    // ParagraphList.
    QHash<qint64, QTextList*> FLsLists;
    QHash<qint64, QTextList*> FPnLists;
};

// --- Writer ---

void AppendEscaped(QString& Out, const QString& Text) {
    // Writes text so that it stays pure ASCII and cannot be taken for control words. Tabs and line
    // breaks are tested before the control characters, which are dropped.
    for (const QChar ch : Text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            Out += u'\\';
            Out += ch;
        } else if (c == u'\t') {
            Out += QStringLiteral("\\tab ");
        } else if (c == 0x2028) {
            Out += QStringLiteral("\\line ");
        } else if (c < 0x20) {
            continue;
        } else if (c > 127) {
            Out += QStringLiteral("\\u%1?").arg(int(qint16(c)));
        } else {
            Out += ch;
        }
    }
}

// The first family named by the format, else that of the default font, so a written fragment has a
// font in either case.
QString FamilyOf(const QTextCharFormat& Format, const QTextDocument& Document) {
    const QStringList families = Format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return Document.defaultFont().family();
}

// Writes a document as RTF. The font and colour tables grow while the paragraphs are written,
// which hand out the indexes, so Run writes the body into a string of its own and puts it behind
// the finished header.
class TRTFWriter {
public:
    TRTFWriter(const QTextDocument& Document, bool AStandAlone) : FDoc(Document), FStandAlone(AStandAlone) {}

    QString Run() {
        // Index 0 must be the default font: \deff0 and the marker text in WriteBlock refer to it
        // by number.
        FFonts.append(FDoc.defaultFont().family());
        for (QTextBlock block = FDoc.begin(); block.isValid(); block = block.next())
            if (const QTextList* list = block.textList(); list && !FListNumbers.contains(list)) {
                // Numbered before the body is written, since the paragraphs name their list by its
                // number. The first list gets 1, because \ls0 means no list.
                FLists.append(list);
                FListNumbers.insert(list, int(FLists.size()));
            }
        // Must be complete before the tables are put out.
        QString body;
        for (QTextBlock block = FDoc.begin(); block.isValid(); block = block.next()) {
            WriteBlock(body, block);
        }
        QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg%1\\deff0").arg(SystemAnsiCodePage());
        out += QStringLiteral("{\\fonttbl");
        for (qsizetype i = 0; i < FFonts.size(); ++i) {
            out += QStringLiteral("{\\f%1\\fnil ").arg(i);
            AppendEscaped(out, FFonts[i]);
            out += QStringLiteral(";}");
        }
        out += u'}';
        // The semicolon directly behind \colortbl is the empty entry 0, the default colour, so the
        // entries of FColors start at 1.
        out += QStringLiteral("{\\colortbl;");
        for (const QColor& c : FColors)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out += QStringLiteral("}\\uc1\n");
        WriteListTables(out);
        out += body;
        out += QStringLiteral("}");
        return out;
    }

private:
    // The \f number of a family, added to the table at its first use.
    int FontIndex(const QString& Family) {
        qsizetype i = FFonts.indexOf(Family);
        if (i < 0) {
            FFonts.append(Family);
            i = FFonts.size() - 1;
        }
        return int(i);
    }
    // The \cf number of a colour, from 1. Comparison leaves out the alpha value, which the colour
    // table cannot express, so colours that differ in it alone share an entry.
    int ColorIndex(const QColor& Color) {
        const QRgb rgb = Color.rgb() & 0xFFFFFF;
        for (qsizetype i = 0; i < FColors.size(); ++i)
            if ((FColors[i].rgb() & 0xFFFFFF) == rgb) return int(i) + 1;
        FColors.append(Color);
        return int(FColors.size());
    }

    // The indent of a list's level in twips.
    int ListIndentTwips(const QTextList& List) const {
        // Step 1 at an indent width of 40 pixels is 600 twips; ParagraphList divides by the same
        // width and gets step 1 back.
        return PixelsToTwips(List.format().indent() * FDoc.indentWidth());
    }

    // Every list of the document as a list of one level (\listsimple) with its number format, marker or number
    // text and indents, and an override \ls of the same number that the paragraphs name.
    void WriteListTables(QString& Out) const {
        // Without lists the output has no list tables at all.
        if (FLists.isEmpty()) return;
        Out += QStringLiteral("{\\*\\listtable\n");
        for (qsizetype i = 0; i < FLists.size(); ++i) {
            const QTextListFormat format = FLists[i]->format();
            const int nfc = NfcOfStyle(format.style());
            QString text;
            QString numbers;
            // For a bullet: the one marker character.
            int length = 1;
            // The level text counts characters: only those that are written as one character each.
            const auto numberText = [](const QString& AText) {
                QString kept;
                for (const QChar c : AText)
                    if (c.unicode() >= 0x20 && c.unicode() != 0x2028 && c.unicode() != 0x2029 && kept.size() < 100)
                        kept += c;
                return kept;
            };
            if (nfc == BulletNfc) {
                // Escaped it may take several characters in the output, but the length in the
                // level text counts it as one.
                AppendEscaped(text, QString(BulletOfStyle(format.style())));
            } else {
                const QString prefix = numberText(format.numberPrefix());
                const QString suffix = numberText(format.numberSuffix());
                AppendEscaped(text, prefix);
                // The placeholder for the number of level 0, the only level written.
                text += QStringLiteral("\\'00");
                AppendEscaped(text, suffix);
                // Prefix "(" and suffix ")" give the text (\'00) with length 3 and the number at
                // position 2. With at most 100 characters on each side the length stays within
                // 201, or c9, and fits the two hex digits.
                length = int(prefix.size() + 1 + suffix.size());
                numbers = QStringLiteral("\\'%1").arg(prefix.size() + 1, 2, 16, QLatin1Char('0'));
            }
            // one call: a "%" in the texts is no place for a later argument
            Out += QStringLiteral("{\\list\\listtemplateid%1\\listsimple{\\listlevel\\levelnfc%2\\levelnfcn%2"
                                  "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext\\'%3%4;}"
                                  "{\\levelnumbers%5;}\\fi%6\\li%7}{\\listname ;}\\listid%1}\n")
                       .arg(QString::number(i + 1), QString::number(nfc),
                            QStringLiteral("%1").arg(length, 2, 16, QLatin1Char('0')), text, numbers,
                            QString::number(ListMarkerTwips), QString::number(ListIndentTwips(*FLists[i])));
        }
        // The same number serves as \listid and \ls, so the override table maps each number to
        // itself.
        Out += QStringLiteral("}\n{\\*\\listoverridetable");
        for (qsizetype i = 0; i < FLists.size(); ++i)
            Out += QStringLiteral("{\\listoverride\\listid%1\\listoverridecount0\\ls%1}").arg(i + 1);
        Out += QStringLiteral("}\n");
    }

    // Writes a paragraph with its format, list marker and fragments. Fonts and colours met on the
    // way are added to the tables.
    void WriteBlock(QString& Out, const QTextBlock& Block) {
        const QTextBlockFormat bf = Block.blockFormat();
        const QTextList* list = Block.textList();
        // Starts from the defaults, so nothing carries over from the paragraph before and zero
        // indents can be left out.
        Out += QStringLiteral("\\pard");
        // A list paragraph names its list, and its indents include those of the list's level.
        int levelLi = 0;
        int levelFi = 0;
        if (list) {
            Out += QStringLiteral("\\ls%1\\ilvl0").arg(FListNumbers.value(list));
            // ApplyParagraph takes exactly these two values off again when the text is read.
            levelLi = ListIndentTwips(*list);
            levelFi = ListMarkerTwips;
        }
        // The mask removes the vertical flags; a paragraph without any of the three tested
        // alignments counts as left.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignJustify) Out += QStringLiteral("\\qj");
        else if (a & Qt::AlignHCenter) Out += QStringLiteral("\\qc");
        else if (a & Qt::AlignRight) Out += QStringLiteral("\\qr");
        else Out += QStringLiteral("\\ql");
        auto indent = [&Out](const char* Word, qreal Pixels, int LevelTwips = 0) {
            // A list paragraph without margins, in a level at 600 twips, gives \li600\fi-360.
            const int t = PixelsToTwips(Pixels) + LevelTwips;
            if (t != 0) Out += QStringLiteral("\\%1%2").arg(QLatin1String(Word)).arg(t);
        };
        indent("li", bf.leftMargin(), levelLi);
        indent("ri", bf.rightMargin());
        indent("fi", bf.textIndent(), levelFi);
        indent("sb", bf.topMargin());
        indent("sa", bf.bottomMargin());
        // Ends the last control word, which would otherwise run into the text.
        Out += u' ';
        // the marker as text, for readers without lists
        if (list) {
            // Readers with lists skip this group, as TRTFReader does, and draw the marker
            // themselves.
            Out += QStringLiteral("{\\listtext\\f0 ");
            AppendEscaped(Out, IsBulletStyle(list->format().style()) ? QString(BulletOfStyle(list->format().style()))
                                                                     : list->itemText(Block));
            Out += QStringLiteral("\\tab}");
        }
        for (auto it = Block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            if (cf.isImageFormat()) {
                // Neighbouring pictures of equal format form one fragment with one character for
                // each, so its length is their number.
                WriteImages(Out, cf.toImageFormat(), fragment.length());
                continue;
            }
            // A group for each fragment: its formatting ends with the brace, and WriteCharFormat
            // only has to turn things on.
            Out += u'{';
            WriteCharFormat(Out, cf);
            Out += u' ';
            AppendEscaped(Out, fragment.text());
            Out += u'}';
        }
        // The last paragraph gets its \par too; TRTFReader defers the block after it, so no empty
        // paragraph is added on reading.
        Out += QStringLiteral("\\par\n");
    }

    void WriteCharFormat(QString& Out, const QTextCharFormat& Format) {
        Out += QStringLiteral("\\f%1").arg(FontIndex(FamilyOf(Format, FDoc)));
        // A size set in the format comes first. A text that must stand alone names the default
        // size instead; otherwise \fs is left out, and the reading document applies its own
        // default.
        const qreal points = Format.hasProperty(QTextFormat::FontPointSize) && Format.fontPointSize() > 0
                                 ? Format.fontPointSize()
                             : FStandAlone ? DefaultPointSize()
                                           : 0;
        // Half-points: 10.5 points become \fs21.
        if (points > 0) Out += QStringLiteral("\\fs%1").arg(qRound(points * 2));
        // RTF knows bold or not bold, so weights below Bold are written as normal.
        if (Format.fontWeight() >= QFont::Bold) Out += QStringLiteral("\\b");
        if (Format.fontItalic()) Out += QStringLiteral("\\i");
        switch (Format.underlineStyle()) {
        case QTextCharFormat::NoUnderline: break;
        case QTextCharFormat::DotLine: Out += QStringLiteral("\\uld"); break;
        case QTextCharFormat::DashUnderline: Out += QStringLiteral("\\uldash"); break;
        // Other underline styles become a plain one.
        default: Out += QStringLiteral("\\ul"); break;
        }
        if (Format.fontStrikeOut()) Out += QStringLiteral("\\strike");
        // A sub- or superscript is a baseline offset of 60 twips (6 half-points).
        if (Format.verticalAlignment() == QTextCharFormat::AlignSuperScript) Out += QStringLiteral("\\up6");
        if (Format.verticalAlignment() == QTextCharFormat::AlignSubScript) Out += QStringLiteral("\\dn6");
        // Only colours set in the format itself are written; the default text colour is left to
        // the reader.
        if (Format.hasProperty(QTextFormat::ForegroundBrush) && Format.foreground().style() != Qt::NoBrush)
            Out += QStringLiteral("\\cf%1").arg(ColorIndex(Format.foreground().color()));
        if (Format.hasProperty(QTextFormat::BackgroundBrush) && Format.background().style() != Qt::NoBrush)
            Out += QStringLiteral("\\highlight%1").arg(ColorIndex(Format.background().color()));
    }

    // Writes the picture Count times as PNG, whatever format it was loaded from. A resource that
    // is missing or cannot be encoded writes nothing.
    void WriteImages(QString& Out, const QTextImageFormat& Format, int Count) {
        const QVariant resource = FDoc.resource(QTextDocument::ImageResource, QUrl(Format.name()));
        QImage image = resource.value<QImage>();
        // The resource may also be stored as a pixmap.
        if (image.isNull()) image = qvariant_cast<QPixmap>(resource).toImage();
        if (image.isNull()) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return;
        const QByteArray hex = png.toHex();
        QString pict = QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2").arg(image.width()).arg(image.height());
        // The size on the page, which may differ from the pixel size in \picw and \pich; left out
        // if the format sets none.
        if (Format.width() > 0) pict += QStringLiteral("\\picwgoal%1").arg(PixelsToTwips(Format.width()));
        if (Format.height() > 0) pict += QStringLiteral("\\pichgoal%1").arg(PixelsToTwips(Format.height()));
        pict += u'\n';
        // Lines of 128 digits, or 64 bytes; the line ends between them mean nothing to a reader.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            pict += QString::fromLatin1(hex.mid(i, 128));
            pict += u'\n';
        }
        pict += u'}';
        for (int i = 0; i < Count; ++i) Out += pict;
    }

    // The marker of a list item stands in the first line's indent: 360 twips (a quarter inch) left of the text.
    static constexpr int ListMarkerTwips = -360;

    // The size of the document's default font in points; a size in pixels counts at 96 dots per inch.
    qreal DefaultPointSize() const {
        const QFont font = FDoc.defaultFont();
        // Qt reports a point size of -1 for a font set in pixels: 16 pixels then count as 12
        // points. Without either size the result is 0, and no \fs is written.
        return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 0;
    }

    const QTextDocument& FDoc;
    const bool FStandAlone;
    // The position is the \f number, so entries are only appended.
    QStringList FFonts;
    QList<QColor> FColors;
    // The lists in the order of their first paragraphs, and the number (from 1) of each.
    QList<const QTextList*> FLists;
    // The reverse of FLists: the entry at position i has the number i + 1.
    QHash<const QTextList*, int> FListNumbers;
};

// The plain text with paragraph ends as Separator and line breaks as vertical tabs.
QString TextOf(const QTextDocument& Document, const QString& Separator) {
    QString out;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        // Between blocks only, so the text does not end with a separator.
        if (block != Document.begin()) out += Separator;
        QString text = block.text();
        text.replace(QChar(0x2028), u'\v');
        out += text;
    }
    return out;
}

} // namespace

// Replaces the content of Document. An empty RTF leaves it empty.
void ReadRTF(const QString& RTF, QTextDocument& Document) {
    Document.clear();
    if (RTF.isEmpty()) return;
    TRTFReader reader(RTF, Document);
    reader.Run();
}

QString WriteRTF(const QTextDocument& Document, bool AStandAlone) {
    return TRTFWriter(Document, AStandAlone).Run();
}

TQuarvoRTF::TQuarvoRTF() {
    // Qt's default margin would be added to the width and height that PerformRender measures.
    FDocument.setDocumentMargin(0);
}

QString TQuarvoRTF::GetRTFString() const {
    return WriteRTF(FDocument);
}

void TQuarvoRTF::SetRTFString(const QString& Value) {
    ReadRTF(Value, FDocument);
    // The old position may lie beyond the new text.
    FCaretPos = 0;
}

QString TQuarvoRTF::GetPlainText() const {
    // Two characters for each paragraph end, so offsets in this text are not document positions;
    // GetTextRange uses one for that reason.
    return TextOf(FDocument, QStringLiteral("\r\n"));
}

void TQuarvoRTF::SetPlainText(const QString& Value) {
    FDocument.clear();
    FCaretPos = 0;
    QString text = Value;
    // Pairs before single returns: the other way round each "\r\n" would become two paragraph
    // ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // The reverse of TextOf, where a line break inside a paragraph is a vertical tab.
    text.replace(u'\v', QChar(0x2028));
    QTextCursor(&FDocument).insertText(text);
}

// The first hit that lies wholly in the range, as a document position, or -1. Both FindText forms
// and ReplaceText go through here, so they agree on limits and options.
int TQuarvoRTF::FindRange(const QString& SearchStr, int StartPos, int Length, TSearchTypes Options) const {
    // characterCount includes the closing paragraph separator, which is not text.
    const int textLength = FDocument.characterCount() - 1;
    if (SearchStr.isEmpty() || StartPos < 0 || StartPos >= textLength || Length <= 0) return -1;
    // Computed in 64 bits, as callers may pass a Length up to INT_MAX.
    const qint64 end = qint64(StartPos) + Length;
    QTextDocument::FindFlags flags;
    if (Options.Contains(TSearchType::stWholeWord)) flags |= QTextDocument::FindWholeWords;
    if (Options.Contains(TSearchType::stMatchCase)) flags |= QTextDocument::FindCaseSensitively;
    // The search itself runs on to the end of the document, so the hit is checked against the
    // range afterwards: "c" in "abcabc" from 0 with length 2 is found at 2, ends at 3 and is
    // refused.
    const QTextCursor hit = FDocument.find(SearchStr, StartPos, flags);
    if (hit.isNull() || hit.selectionStart() < StartPos || hit.selectionEnd() > end) return -1;
    return hit.selectionStart();
}

int TQuarvoRTF::FindText(const QString& SearchStr, int StartPos, int Length, TSearchTypes Options) const {
    return FindRange(SearchStr, StartPos, Length, Options);
}

int TQuarvoRTF::FindText(const QString& SearchStr, int StartPos, TSearchTypes Options) const {
    // The length of the whole text reaches the end from any start.
    return FindRange(SearchStr, StartPos, FDocument.characterCount() - 1, Options);
}

int TQuarvoRTF::ReplaceText(const QString& SearchStr, const QString& ReplaceStr, int StartPos, int Length,
                            TSearchTypes Options) {
    const int found = FindRange(SearchStr, StartPos, Length, Options);
    if (found < 0) return -1;
    // Leaves the caret behind the replacement, which ReplaceAll relies on.
    ReplaceRange(found, int(SearchStr.size()), ReplaceStr);
    return found;
}

// Replaces a range and gives the new text the format of the first character replaced. An invalid
// range changes nothing, not even the caret.
void TQuarvoRTF::ReplaceRange(int StartPos, int Length, const QString& ReplaceStr) {
    const int textLength = FDocument.characterCount() - 1;
    // Written as a subtraction so that a large Length cannot overflow the sum.
    if (StartPos < 0 || Length < 0 || StartPos > textLength || Length > textLength - StartPos) return;
    QTextCursor first(&FDocument);
    // A cursor reports the format of the character before it, so it must stand one past the first
    // character of the range. For a mere insertion the character before StartPos sets the format.
    first.setPosition(Length > 0 ? StartPos + 1 : StartPos);
    const QTextCharFormat format = first.charFormat();
    QTextCursor cursor(&FDocument);
    cursor.setPosition(StartPos);
    // Anchor and position select the range, and insertText replaces the selection.
    cursor.setPosition(StartPos + Length, QTextCursor::KeepAnchor);
    QString text = ReplaceStr;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(text, format);
    FCaretPos = cursor.position();
}

void TQuarvoRTF::ReplaceAll(const QString& SearchStr, const QString& ReplaceStr) {
    // Each round goes on behind the last replacement, so a replacement that contains the search
    // text ("a" by "aa") is not searched again and the loop ends. Without options, case is
    // ignored.
    int pos = 0;
    while (ReplaceText(SearchStr, ReplaceStr, pos, INT_MAX - pos, {}) >= 0) pos = FCaretPos;
}

QString TQuarvoRTF::GetTextRange(int StartPos, int EndPos) const {
    // 0 and -1 ask for the whole text, with its two-character paragraph ends.
    if (StartPos == 0 && EndPos == -1) return GetPlainText();
    if (StartPos < 0 || StartPos >= EndPos) return QString();
    // One character for a paragraph end, as the document counts it: in "ab" and "cd" as two
    // paragraphs, positions 3 to 5 give "cd". With "\r\n" each paragraph would shift the range by
    // one.
    QString text = TextOf(FDocument, QStringLiteral("\r"));
    return text.mid(StartPos, EndPos - StartPos);
}

// Lays the text out for the device and returns its height in ExtRect.Bottom; with a RenderTarget
// it also records the drawing. ExtRect counts tenths of a millimetre, 254 to the inch. Right and
// Bottom are taken as width and height, and a Bottom of 0 sets no limit. Except for empty input,
// the call replaces the document of this object.
void TQuarvoRTF::PerformRender(QPaintDevice* DC, const QString& ARTFString, bool RenderTransparent,
                               QPicture* RenderTarget, bool ToScreen, TRect& ExtRect) {
    Q_UNUSED(RenderTransparent); // nothing paints a background in either case
    if (ARTFString.isEmpty() || !DC) {
        ExtRect = TRect{0, 0, 0, 0};
        return;
    }
    SetRTFString(ARTFString);
    // A width of 254 is one inch, or 1440 twips.
    const int widthTwips = MulDiv(ExtRect.Right, 1440, 254);
    const int heightTwips = MulDiv(ExtRect.Bottom, 1440, 254);
    // At least 1, because both are divisors below.
    const int dpiX = std::max(1, DC->logicalDpiX());
    const int dpiY = std::max(1, DC->logicalDpiY());
    // The layout measures with the device only for this call: the device may be gone afterwards.
    struct TPaintDeviceScope {
        QAbstractTextDocumentLayout* Layout;
        ~TPaintDeviceScope() { Layout->setPaintDevice(nullptr); }
    } scope{FDocument.documentLayout()};
    // The scope object already exists here, so the early return below takes the device off again
    // too.
    FDocument.documentLayout()->setPaintDevice(DC);
    FDocument.setTextWidth(MulDiv(widthTwips, dpiX, 1440));
    const qreal heightPixels = FDocument.documentLayout()->documentSize().height();
    // Rounded up to whole pixels, so that the last line is not cut.
    int usedTwips = MulDiv(int(std::ceil(heightPixels)), 1440, dpiY);
    if (heightTwips > 0) usedTwips = std::min(usedTwips, heightTwips);
    ExtRect.Bottom = MulDiv(usedTwips, 254, 1440);
    // Measuring alone ends here.
    if (!RenderTarget) return;
    int resX = dpiX;
    int resY = dpiY;
    if (ToScreen && AppliedDPI > 96) {
        // Changes only an axis that reports exactly 96 dots per inch: with AppliedDPI 192 the
        // picture is made for 96 * 96 / 192 = 48.
        if (resX == 96) resX = MulDiv(96, 96, AppliedDPI);
        if (resY == 96) resY = MulDiv(96, 96, AppliedDPI);
    }
    const int pictureWidth = MulDiv(widthTwips, resX, 1440);
    const int pictureHeight = MulDiv(usedTwips, resY, 1440);
    *RenderTarget = QPicture();
    {
        // The block ends the painter before the bounding rectangle is set: the recording is
        // complete only then.
        QPainter painter(RenderTarget);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setClipRect(QRect(0, 0, pictureWidth, pictureHeight));
        // The document is laid out in device pixels, the picture measured in resX and resY; the
        // scale leads from one to the other and keeps the line breaks.
        painter.scale(qreal(resX) / dpiX, qreal(resY) / dpiY);
        FDocument.drawContents(&painter, QRectF(0, 0, FDocument.textWidth(), heightPixels));
    }
    // The full text area, and not just the part the painting touched.
    RenderTarget->setBoundingRect(QRect(0, 0, pictureWidth, pictureHeight));
}

QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTF);
    QString text = rtf.GetPlainText();
    // Leaves "\r" alone as the paragraph end.
    if (RemoveLineFeeds) text.remove(u'\n');
    return text;
}

// Gives PlainText the look of the first character and first paragraph of RTF. Both formats must be
// read before the old text is removed, since they go with it.
QString RTFWithPlainText(const QString& RTF, const QString& PlainText) {
    TQuarvoRTF rtf;
    rtf.SetRTFString(RTF);
    QTextDocument& document = rtf.Document();
    QTextCursor first(&document);
    // Behind the first character, whose format the cursor then reports; in an empty text the
    // cursor stays at the start.
    first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat charFormat = first.charFormat();
    const QTextBlockFormat blockFormat = document.begin().blockFormat();
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.removeSelectedText();
    // Paragraphs that insertText starts at a line end take over this format, so it is set before
    // the insertion.
    all.setBlockFormat(blockFormat);
    QString text = PlainText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    all.insertText(text, charFormat);
    return rtf.GetRTFString();
}

} // namespace quarvo
