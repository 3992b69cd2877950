// Rich texts (RTF) as persisted objects store them: an own RTF reader and writer over QTextDocument, and
// TQuarvoRTF, which loads, searches, changes, measures and draws such a text. Non-visual: a document, no control.
//
// Reader (ReadRTF). RTF is outside input: the reader never raises and keeps what it understood. It works without
// recursion over a stack of character and paragraph states; a group nested deeper than MaxRTFGroupDepth opens no new
// state (its text is read in the state of the deepest group). It reads the font table (\fcharset 204 -> code page
// 1251, 238 -> 1250, 161 -> 1253, 162 -> 1254, others -> \ansicpg), the colour table, \f \fs \b \i \ul \uld \uldash
// \ulnone \strike \cf \cb \highlight \plain, \pard \par \line \tab \ql \qr \qc \qj \li \ri \fi \sb \sa, lists, \'xx
// (decoded with the current font's code page, else \ansicpg, else SystemAnsiCodePage), \uN (signed 16-bit, surrogate
// pairs joined; the \ucN fallback characters are skipped), \bin N and the escapes \{ \} \\. Every {\* ...} group (but
// \shppict and the lists') and every other destination it knows to hold no text (style sheet, information, headers,
// footers, objects, the marker texts \listtext and \pntext ...) is skipped whole; other unknown control words are
// ignored. Lists: a paragraph with \ls and \ilvl becomes an item of a document list with the format of that level in
// the list table (\levelnfc 0 decimal, 1 and 2 upper and lower Roman, 3 and 4 upper and lower letters, 23 bullets
// by their marker: disc, circle, square; others decimal; 255 no list), the number's prefix and suffix from
// \leveltext and the indent from the level's \li; an \ls of no known list gives bullets. A paragraph in \pn
// numbering (\pnlvlblt bullets, \pnlvlbody and \pnlvlN with \pndec, \pnucrm, \pnlcrm, \pnucltr, \pnlcltr) becomes an
// item too, its list ending at the next paragraph without. The same \ls numbers on across other paragraphs. A list
// paragraph's indents are taken without those of its level. \pict data in PNG or JPEG becomes an
// inline image; other pictures are skipped. Table cells are separated by tabs and rows become paragraphs (an
// approximation). Characters above 127 that stand raw in the string are taken as they are; raw CR and LF are
// ignored, as RTF wants. Missing closing braces end at the end of the text, surplus ones are ignored; \bin and \pict
// data never reach past the end. A last \par opens no empty paragraph: "a\par" is one paragraph, "a\par\par" two.
// Parameters are taken within the range of their word: lengths (indents, spacings, picture sizes) within 22 inches,
// font sizes and baseline offsets within 1638 points, picture scales from 1 to 1000 percent.
//
// Writer (WriteRTF). {\rtf1\ansi\ansicpg<system code page>\deff0, the font table, the colour table, then one
// \pard ... \par per paragraph with its alignment and indents, and the runs as groups with their formats (\fs in half
// points). Each list of the document is a list of one level in \listtable and \listoverridetable; its paragraphs
// name it with \ls and \ilvl0, add its indents and start with the marker or number as \listtext for readers without
// lists. A run without a font or size of its own takes the document's default font family and, as a text that stands
// alone (AStandAlone), its size too; otherwise it keeps following the default size of whatever document reads it
// (a layout text follows its element's font). Every character above 127 is written as \uN with a "?" fallback
// under \uc1, so the output is 7-bit ASCII
// and nothing is lost; inline images are written as PNG pictures. Indents and spacings are twips in RTF and pixels
// at 96 dots per inch in the document.
//
// Positions in TQuarvoRTF are character positions of the document, 0-based; a paragraph end counts as one character.
// PlainText joins paragraphs with CR LF; GetTextRange gives CR for a paragraph end. A line break (\line) is a
// vertical tab in both. No operation raises: a range outside the text gives an empty or shorter text, FindText then
// answers -1 and ReplaceText changes nothing.
#pragma once

#include "platform/EnumSet.h"
#include "platform/Types.h"

#include <QString>
#include <QTextDocument>
#include <QtGlobal>

class QPaintDevice;
class QPicture;

namespace quarvo {

// The depth of nested groups up to which the reader opens a new state for each.
inline constexpr int MaxRTFGroupDepth = 256;

// Replaces the document's content by the RTF text (an empty text leaves an empty document).
void ReadRTF(const QString& RTF, QTextDocument& Document);
// The document as RTF text, 7-bit ASCII; AStandAlone: every run names its size (see above).
QString WriteRTF(const QTextDocument& Document, bool AStandAlone = false);

enum class TSearchType : quint8 { stWholeWord, stMatchCase };
QUARVO_ENUM_RANGE(TSearchType, stWholeWord, stMatchCase)
using TSearchTypes = EnumSet<TSearchType>;

class TQuarvoRTF {
public:
    TQuarvoRTF();

    // Reading gives the RTF of the content (of an empty document too, never ""); writing clears the document and,
    // when the text is not empty, loads it.
    QString GetRTFString() const;
    void SetRTFString(const QString& Value);
    // Paragraphs joined with CR LF. Writing replaces the content by the text in the document's default format; CR LF,
    // CR and LF each end a paragraph.
    QString GetPlainText() const;
    void SetPlainText(const QString& Value);

    // The position of the first occurrence that lies wholly inside [StartPos, StartPos + Length), -1 when none (or
    // when SearchStr is empty or the range is empty or outside the text).
    int FindText(const QString& SearchStr, int StartPos, int Length, TSearchTypes Options) const;
    // FindText up to the end of the text.
    int FindText(const QString& SearchStr, int StartPos, TSearchTypes Options) const;
    // Finds as FindText; when found, replaces the occurrence by ReplaceStr in the character format of the replaced
    // text's first character and puts the caret behind it. Returns the found position or -1.
    int ReplaceText(const QString& SearchStr, const QString& ReplaceStr, int StartPos, int Length,
                    TSearchTypes Options);
    // Replaces the Length characters from StartPos by ReplaceStr in the character format of the first of them and
    // puts the caret behind it; a range outside the text changes nothing.
    void ReplaceRange(int StartPos, int Length, const QString& ReplaceStr);
    // Replaces every occurrence, ignoring case and word boundaries; the search goes on behind each inserted text, so
    // "a" -> "ab" on "aaa" gives "ababab".
    void ReplaceAll(const QString& SearchStr, const QString& ReplaceStr);
    // The characters StartPos .. EndPos - 1; (0, -1) is the whole PlainText; StartPos < 0 or StartPos >= EndPos
    // gives "".
    QString GetTextRange(int StartPos, int EndPos) const;
    // The caret: behind the last replaced text, else 0.
    int CaretPos() const { return FCaretPos; }

    // Measures ARTFString at the width ExtRect.Right (tenths of a millimetre) on the device DC and sets ExtRect.Bottom
    // to the laid-out height (tenths of a millimetre), no more than the given ExtRect.Bottom when that is above 0;
    // the width stays as given. Sizes go tenths of a millimetre -> twips (MulDiv(v, 1440, 254)) -> device pixels and
    // back (MulDiv(t, 254, 1440)). When RenderTarget is given, the text is drawn into it, which then is the measured
    // size in dots at the device's resolution, where with ToScreen a device resolution of exactly 96 becomes
    // 96 * 96 / AppliedDPI when AppliedDPI is above 96 (each axis). Nothing paints a background (RenderTransparent
    // is therefore the same either way). An empty ARTFString sets ExtRect to (0, 0, 0, 0) and touches neither DC nor
    // RenderTarget.
    void PerformRender(QPaintDevice* DC, const QString& ARTFString, bool RenderTransparent, QPicture* RenderTarget,
                       bool ToScreen, TRect& ExtRect);

    QTextDocument& Document() { return FDocument; }
    const QTextDocument& Document() const { return FDocument; }

private:
    int FindRange(const QString& SearchStr, int StartPos, int Length, TSearchTypes Options) const;

    QTextDocument FDocument;
    int FCaretPos = 0;
};

// The plain text of an RTF text; with RemoveLineFeeds every LF is removed (CR stays).
QString RTFToPlainText(const QString& RTF, bool RemoveLineFeeds);
// The plain text as the only paragraph of the RTF text emptied of its content, in the formatting that the emptied
// document keeps (the first character's and paragraph's), as RTF.
QString RTFWithPlainText(const QString& RTF, const QString& PlainText);

} // namespace quarvo
