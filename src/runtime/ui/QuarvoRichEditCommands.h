// Editing commands on the document of a rich-text editor (QTextEdit) for the context-help window and the document
// preview: clear a document, append plain or formatted text, insert text at a position with a paragraph alignment,
// insert pictures inline or floating, set the margins, and print the document or a plain text through the print
// dialog. Each command is a small object created over an editor and used through its interface; commands are held in
// std::shared_ptr and go with their last reference. TdxRichEditManager is a stateless facade whose operations run a
// command given by its interface.
//
// A document has one section: SetMargin sets the root frame's four margins in the document's layout unit (pixels).
// A floating picture is a frame floating left or right in the text: the horizontal relations RightMargin and
// OutsideMargin float right, every other relation floats left; the vertical relation has no counterpart here (the
// frame stands before the paragraph of its anchor, which stays whole). This is an approximation of anchored shapes.
//
// Texts given to the commands may hold CR LF, CR or LF, each of which ends a paragraph. Every update bracket
// (QTextCursor::beginEditBlock / endEditBlock) is closed on every exit. Errors of the printing system (an output file
// that cannot be written) raise EQuarvoError 1044 with the output's name; a cancelled print dialog prints nothing and
// raises nothing.
#pragma once

#include "platform/Types.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace quarvo {

enum class TParagraphAlignment : quint8 { Left, Right, Center, Justify };
enum class TUnderlineType : quint8 { None, Single, Dotted, Dashed };

struct TAppendData {
    QString AppendString;
    std::optional<QString> FontName;
    std::optional<float> FontSize;
    QColor ForeColor;

    static TAppendData Create(const QString& aAppendString, const std::optional<QString>& aFontName,
                              std::optional<float> aFontSize, const QColor& aForeColor) {
        return TAppendData{aAppendString, aFontName, aFontSize, aForeColor};
    }
};

enum class TRelativeHorizontalPosition : quint8 {
    Page, Character, Column, Margin, LeftMargin, RightMargin, InsideMargin, OutsideMargin
};
enum class TRelativeVerticalPosition : quint8 {
    Page, Line, Paragraph, Margin, TopMargin, BottomMargin, InsideMargin, OutsideMargin
};

struct TShapeRelativePos {
    TRelativeHorizontalPosition RelativeHorizontalPosition = TRelativeHorizontalPosition::Page;
    TRelativeVerticalPosition RelativeVerticalPosition = TRelativeVerticalPosition::Page;

    static TShapeRelativePos Create(TRelativeHorizontalPosition aRelativeHorizontalPosition,
                                    TRelativeVerticalPosition aRelativeVerticalPosition) {
        return TShapeRelativePos{aRelativeHorizontalPosition, aRelativeVerticalPosition};
    }
};
static_assert(sizeof(TShapeRelativePos) == 2);

class IdxREBase {
public:
    virtual ~IdxREBase() = default;
};

class IdxClearDocument : public IdxREBase {
public:
    virtual void ClearDocument() = 0;
};

class IdxAppendText : public IdxREBase {
public:
    virtual void AppendText(const QString& aString) = 0;
    virtual void AppendFormatedText(const TAppendData& aAppendData, bool aSetBold, bool aSetItalic,
                                    TUnderlineType aUnderlineType) = 0;
    virtual void AppendTextAtPos(int aStartPos, const TAppendData& aAppendData, bool aSetBold, bool aSetItalic,
                                 TParagraphAlignment ParAlignment, TUnderlineType aUnderlineType) = 0;
};

class IdxColorFromRGB : public IdxREBase {
public:
    virtual QColor GetColorFromRGB(quint8 ARed, quint8 AGreen, quint8 ABlue) = 0;
};

class IdxInsertImage : public IdxREBase {
public:
    virtual void InsertImage(int aPos, const QImage& aImage) = 0;
    virtual void InsertBitMapImage(int aPos, const QImage& aImage) = 0;
    virtual void InsertFloatingImage(int aCaretPosition, const QImage& aImage, TShapeRelativePos aShapePosition) = 0;
};

class IdxPrint : public IdxREBase {
public:
    virtual void PrintRichEdit() = 0;
    virtual void PrintString(const QString& aString) = 0;
};

class IdxSetMargin : public IdxREBase {
public:
    virtual void SetMargin(const TRect& aRect) = 0;
};

// The editor (not owned) and its document, taken when the command is created.
class TdxREBase {
public:
    explicit TdxREBase(QTextEdit* aRichEdit);

protected:
    QTextEdit* fRichEdit;
    QTextDocument* fDocument;
};

class TdxClearDocument : public TdxREBase, public IdxClearDocument {
public:
    using TdxREBase::TdxREBase;
    // Deletes the document's whole content.
    void ClearDocument() override;
};

// Keeps its font name, size and colour from one append to the next; they start as the document's default font and
// the editor's text colour.
class TdxAppendText : public TdxREBase, public IdxAppendText {
public:
    explicit TdxAppendText(QTextEdit* aRichEdit);
    // Appends aString and a paragraph end at the end of the document, in the document's default font name and size.
    void AppendText(const QString& aString) override;
    // Appends the text (no paragraph end added) in the command's font, size and colour and the given styles. A font
    // name that is not installed keeps the font in use; an absent size leaves the text without a size of its own (the
    // inherited size applies); sizes are kept in half points.
    void AppendFormatedText(const TAppendData& aAppendData, bool aSetBold, bool aSetItalic,
                            TUnderlineType aUnderlineType) override;
    // As AppendFormatedText, inserted at aStartPos (limited to the document), and the paragraphs of the inserted
    // text take ParAlignment.
    void AppendTextAtPos(int aStartPos, const TAppendData& aAppendData, bool aSetBold, bool aSetItalic,
                         TParagraphAlignment ParAlignment, TUnderlineType aUnderlineType) override;

private:
    void TakeAppendData(const TAppendData& aAppendData);
    void InsertFormatted(int aPos, bool aSetBold, bool aSetItalic, TUnderlineType aUnderlineType,
                         const std::optional<TParagraphAlignment>& aAlignment);

    QString fAppendData;
    QString fFontName;
    std::optional<float> fFontSize;
    QColor fForeColor;
};

class TdxColorFromRGB : public TdxREBase, public IdxColorFromRGB {
public:
    using TdxREBase::TdxREBase;
    // The opaque colour of those components.
    QColor GetColorFromRGB(quint8 ARed, quint8 AGreen, quint8 ABlue) override;
};

// Positions are limited to the document; a null image inserts nothing.
class TdxInsertImage : public TdxREBase, public IdxInsertImage {
public:
    using TdxREBase::TdxREBase;
    void InsertImage(int aPos, const QImage& aImage) override;
    void InsertBitMapImage(int aPos, const QImage& aImage) override;
    void InsertFloatingImage(int aCaretPosition, const QImage& aImage, TShapeRelativePos aShapePosition) override;
};

// Prints through the print dialog (shown with ExecModal) and QTextDocument::print.
class TdxPrint : public TdxREBase, public IdxPrint {
public:
    explicit TdxPrint(QTextEdit* aRichEdit);
    ~TdxPrint() override;
    // The editor's document.
    void PrintRichEdit() override;
    // aString as the plain text of the hidden document.
    void PrintString(const QString& aString) override;

private:
    struct TReportLink;
    void Print(const QTextDocument& aDocument);

    // Freed in the reverse order: the link, the printer, the hidden document.
    std::unique_ptr<QTextDocument> fRichEditInternally;
    std::unique_ptr<QPrinter> fPrinter;
    std::unique_ptr<TReportLink> fReportLink;
};

class TdxSetMargin : public TdxREBase, public IdxSetMargin {
public:
    using TdxREBase::TdxREBase;
    void SetMargin(const TRect& aRect) override;
};

class TdxRichEditManager {
public:
    void ClearDokument(const std::shared_ptr<IdxClearDocument>& aCommand);
    void AppendText(const std::shared_ptr<IdxAppendText>& aCommand, const QString& aString);
    void AppendFormatedText(const std::shared_ptr<IdxAppendText>& aCommand, const TAppendData& aAppendData,
                            bool aSetBold, bool aSetItalic, TUnderlineType aUnderlineType);
    void AppendTextAtPos(const std::shared_ptr<IdxAppendText>& aCommand, int aStartPos, const TAppendData& aAppendData,
                         bool aSetBold, bool aSetItalic, TParagraphAlignment ParAlignment,
                         TUnderlineType aUnderlineType);
    QColor GetColorFromRGB(const std::shared_ptr<IdxColorFromRGB>& aCommand, quint8 ARed, quint8 AGreen,
                           quint8 ABlue);
    void InsertImage(const std::shared_ptr<IdxInsertImage>& aCommand, int aPos, const QImage& aImage);
    void InsertFloatingImage(const std::shared_ptr<IdxInsertImage>& aCommand, int aCaretPosition,
                             const QImage& aImage, TShapeRelativePos aShapePosition);
    void PrintRichEdit(const std::shared_ptr<IdxPrint>& aCommand);
    void PrintRichEdit(const std::shared_ptr<IdxPrint>& aCommand, const QString& aString);
    void SetMargin(const std::shared_ptr<IdxSetMargin>& aCommand, const TRect& aRect);
};

} // namespace quarvo
