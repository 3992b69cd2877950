// Editing commands on a rich-text editor: appending, inserting at a position, fonts that are not installed, images,
// margins, and printing to a PDF file through an answered print dialog.
#include "base/EQuarvoError.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoRichEditCommands.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>

using namespace quarvo;

namespace {

// Googletest builds a new fixture object for each test, so no text or format carries over from one
// test to the next. The commands are made inside the test bodies with a pointer to Edit, and as
// locals they are released before the editor is destroyed.
class QuarvoRichEditCommandsTest : public QuarvoTest {
protected:
    QTextEdit Edit;
    TdxRichEditManager Manager;

    // QTextCursor::charFormat reports the character just before the cursor, hence the + 1: for the
    // character at Pos, the cursor has to stand behind it. FormatAt(1) on "xabcabcy" sets the
    // cursor to 2 and reads the first "a". Pos must be the position of an existing character.
    QTextCharFormat FormatAt(int Pos) {
        QTextCursor cursor(Edit.document());
        cursor.setPosition(Pos + 1);
        return cursor.charFormat();
    }
};

QString PdfText(const QString& FileName) {
    QProcess pdftotext;
    // The "-" makes pdftotext write to standard output, so no text file is left to read and
    // remove.
    pdftotext.start(QStringLiteral("pdftotext"), {FileName, QStringLiteral("-")});
    // A program that doesn't start or overruns 30 seconds gives this message as the text. The
    // callers' contains() checks then fail, and where they stream the text the reason is shown.
    if (!pdftotext.waitForFinished(30000)) return QStringLiteral("pdftotext is missing: ./dev installs it");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

TEST_F(QuarvoRichEditCommandsTest, AppendTextAndTextAtPos) {
    const auto append = std::make_shared<TdxAppendText>(&Edit);
    Manager.AppendText(append, QStringLiteral("first"));
    // The paragraph break comes after the text, so the cursor is left in an empty last block,
    // which toPlainText shows as the trailing newline.
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("first\n"));
    const int blocks = Edit.document()->blockCount();
    // A null string still adds its paragraph, so it can serve as a blank line.
    Manager.AppendText(append, QString());
    EXPECT_EQ(Edit.document()->blockCount(), blocks + 1);

    const auto clear = std::make_shared<TdxClearDocument>(&Edit);
    Manager.ClearDokument(clear);
    EXPECT_EQ(Edit.toPlainText(), QString());

    Edit.setPlainText(QStringLiteral("xy"));
    const TAppendData abc = TAppendData::Create(QStringLiteral("abc"), std::nullopt, std::nullopt, Qt::black);
    // Both calls insert at position 1, so the second pushes the first to the right: "xabcy"
    // becomes "xabcabcy", with the plain text at 1 to 3 and the bold text at 4 to 6. That is why
    // the weights are read at 1 and 4.
    Manager.AppendTextAtPos(append, 1, abc, true, false, TParagraphAlignment::Center, TUnderlineType::None);
    Manager.AppendTextAtPos(append, 1, abc, false, false, TParagraphAlignment::Center, TUnderlineType::None);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("xabcabcy"));
    EXPECT_EQ(Edit.document()->blockCount(), 1);
    // Alignment belongs to the whole block, so centring the inserted text centres "x" and "y" too.
    // The mask drops the vertical flags before comparing.
    EXPECT_EQ(Edit.document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_NE(FormatAt(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(4).fontWeight(), QFont::Bold);

    // A new paragraph only where the caller puts CR LF.
    Manager.AppendFormatedText(append, TAppendData::Create(QStringLiteral("\r\nz"), std::nullopt, std::nullopt,
                                                           Qt::black), false, false, TUnderlineType::None);
    // The CR LF pair counts as one break; two separate breaks would give an empty line before "z".
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("xabcabcy\nz"));
}

TEST_F(QuarvoRichEditCommandsTest, AppendFormatedTextKeepsTheFontWhenTheNameIsNotInstalled) {
    const auto append = std::make_shared<TdxAppendText>(&Edit);
    const QString before = Edit.document()->defaultFont().family();
    Manager.AppendFormatedText(append,
                               TAppendData::Create(QStringLiteral("ab"), QStringLiteral("No Such Font 7f3a"), 13.3f,
                                                   QColor(10, 20, 30)),
                               true, true, TUnderlineType::Dashed);
    const QTextCharFormat f = FormatAt(0);
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{before});
    // The requested 13.3 comes back as 13.5, which fits rounding to half points: 26.6 halves
    // become 27.
    EXPECT_EQ(f.fontPointSize(), 13.5);
    EXPECT_EQ(f.foreground().color(), QColor(10, 20, 30));
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.underlineStyle(), QTextCharFormat::DashUnderline);

    // An absent size leaves the text without a size of its own.
    Manager.AppendFormatedText(append, TAppendData::Create(QStringLiteral("c"), std::nullopt, std::nullopt,
                                                           QColor(1, 2, 3)),
                               false, false, TUnderlineType::Dotted);
    // fontPointSize() returns 0 for a missing size, so hasProperty is what tells "not set" from a
    // stored value. It also shows that "c" doesn't take over the 13.5 of the text before it.
    EXPECT_FALSE(FormatAt(2).hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(FormatAt(2).underlineStyle(), QTextCharFormat::DotLine);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("abc"));
}

TEST_F(QuarvoRichEditCommandsTest, ColourImagesAndMargins) {
    const QColor colour = Manager.GetColorFromRGB(std::make_shared<TdxColorFromRGB>(&Edit), 101, 132, 224);
    EXPECT_EQ(colour, QColor(101, 132, 224, 255));
    EXPECT_EQ(colour.alpha(), 255);

    Edit.setPlainText(QStringLiteral("ab"));
    // Unequal sides let the size check below notice swapped width and height.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const auto images = std::make_shared<TdxInsertImage>(&Edit);
    Manager.InsertImage(images, 1, image);
    // An inline image takes up one character position, held in the text by U+FFFC, the object
    // replacement character.
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("a") + QChar(0xFFFC) + u'b');
    ASSERT_TRUE(FormatAt(1).isImageFormat());
    // The character format carries just a name; the pixels are a resource of the document, so the
    // lookup by that name must find them.
    EXPECT_EQ(Edit.document()
                  ->resource(QTextDocument::ImageResource, QUrl(FormatAt(1).toImageFormat().name()))
                  .value<QImage>()
                  .size(),
              QSize(4, 3));
    Manager.InsertFloatingImage(images, 0, image,
                                TShapeRelativePos::Create(TRelativeHorizontalPosition::RightMargin,
                                                          TRelativeVerticalPosition::Paragraph));
    const QList<QTextFrame*> frames = Edit.document()->rootFrame()->childFrames();
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames.first()->frameFormat().position(), QTextFrameFormat::FloatRight);

    // Four different values make any mix-up of the sides visible. The margins are set on the root
    // frame, so they surround the whole document.
    Manager.SetMargin(std::make_shared<TdxSetMargin>(&Edit), TRect{10, 20, 30, 40});
    const QTextFrameFormat root = Edit.document()->rootFrame()->frameFormat();
    EXPECT_EQ(root.leftMargin(), 10.0);
    EXPECT_EQ(root.topMargin(), 20.0);
    EXPECT_EQ(root.rightMargin(), 30.0);
    EXPECT_EQ(root.bottomMargin(), 40.0);
}

// The paragraphs of the root frame as texts, a frame as "[frame]".
static QStringList RootParagraphs(const QTextDocument& ADocument) {
    QStringList result;
    // The iterator visits the direct children of the root frame. currentFrame() is null at a plain
    // block, and the blocks inside a child frame aren't listed.
    for (auto it = ADocument.rootFrame()->begin(); !it.atEnd(); ++it)
        result << (it.currentFrame() ? QStringLiteral("[frame]") : it.currentBlock().text());
    return result;
}

// A floating picture stands before the paragraph of its anchor and leaves that paragraph whole; only before the
// document's first paragraph is an empty one needed, as a frame never opens a document.
TEST_F(QuarvoRichEditCommandsTest, AFloatingPictureLeavesTheParagraphOfItsAnchorWhole) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto images = std::make_shared<TdxInsertImage>(&Edit);
    const TShapeRelativePos left = TShapeRelativePos::Create(TRelativeHorizontalPosition::Column,
                                                             TRelativeVerticalPosition::Paragraph);
    struct Case {
        int Anchor;
        QStringList Paragraphs;
    };
    // In "ab\ncd" the break is at 2, so 4 lies inside "cd", 5 is the end of the text, and 1 lies
    // inside the first paragraph, the case that gains an empty one.
    for (const Case& c : {Case{4, {"ab", "[frame]", "cd"}}, Case{1, {"", "[frame]", "ab", "cd"}},
                          Case{5, {"ab", "[frame]", "cd"}}}) {
        Edit.setPlainText(QStringLiteral("ab\ncd"));
        Manager.InsertFloatingImage(images, c.Anchor, image, left);
        EXPECT_EQ(RootParagraphs(*Edit.document()), c.Paragraphs) << c.Anchor;
        const QList<QTextFrame*> frames = Edit.document()->rootFrame()->childFrames();
        ASSERT_EQ(frames.size(), 1) << c.Anchor;
        EXPECT_EQ(frames.first()->frameFormat().position(), QTextFrameFormat::FloatLeft);
        QTextCursor inside(Edit.document());
        // firstPosition() is the position before the image character inside the frame; one further
        // on, charFormat() reports that character.
        inside.setPosition(frames.first()->firstPosition() + 1);
        EXPECT_TRUE(inside.charFormat().isImageFormat()) << c.Anchor;
    }
    // after another floating picture: the two frames stay apart
    Edit.setPlainText(QStringLiteral("ab\ncd\nef"));
    Manager.InsertFloatingImage(images, 4, image, left);
    // characterCount() includes the final paragraph separator, so minus 2 is the place between "e"
    // and "f". Counting from the end is needed because the first frame has shifted the later
    // positions.
    Manager.InsertFloatingImage(images, Edit.document()->characterCount() - 2, image, left);
    EXPECT_EQ(RootParagraphs(*Edit.document()), (QStringList{"ab", "[frame]", "cd", "[frame]", "ef"}));
}

TEST_F(QuarvoRichEditCommandsTest, PrintsThroughThePrintDialogIntoPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString target;
    bool accept = true;
    // The handler stands in for the user. It captures target and accept by reference, so assigning
    // to them below steers the next print without installing a new handler. The cast relies on
    // each dialog shown here being a QPrintDialog.
    ExecModalHandler = [&](QDialog& dialog) {
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target);
        return accept ? mrOk : mrCancel;
    };
    const auto print = std::make_shared<TdxPrint>(&Edit);

    target = dir.filePath(QStringLiteral("string.pdf"));
    // The editor is still empty here, so the text found in the PDF must come from the string
    // argument.
    Manager.PrintRichEdit(print, QStringLiteral("Quarvo 42"));
    EXPECT_TRUE(PdfText(target).contains(QStringLiteral("Quarvo 42")));

    const auto append = std::make_shared<TdxAppendText>(&Edit);
    Manager.AppendText(append, QStringLiteral("Borehole log"));
    Manager.AppendFormatedText(append, TAppendData::Create(QStringLiteral("Clay layer"), std::nullopt, 14.0f, Qt::red),
                               true, false, TUnderlineType::Single);
    target = dir.filePath(QStringLiteral("document.pdf"));
    Manager.PrintRichEdit(print);
    const QString text = PdfText(target);
    EXPECT_TRUE(text.contains(QStringLiteral("Borehole log"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Clay layer"))) << text.toStdString();

    accept = false;
    // The handler sets the output file even when it cancels, so the missing file shows that the
    // dialog's result stopped the printing.
    target = dir.filePath(QStringLiteral("cancelled.pdf"));
    Manager.PrintRichEdit(print);
    EXPECT_FALSE(QFile::exists(target));

    accept = true;
    // The folders don't exist, so the PDF can't be opened for writing, and the failure has to
    // reach the caller as an exception.
    target = dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
    EXPECT_THROW(Manager.PrintRichEdit(print, QStringLiteral("x")), EQuarvoError);
}
