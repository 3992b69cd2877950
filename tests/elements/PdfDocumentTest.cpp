// The PDF export: the user's settings in the registry and the secret store, the choice between vector and picture
// pages, and written files read back by qpdf, pdfinfo and pdftotext: page sizes, author, creator, texts,
// encryption, and an old file that a failed export leaves alone.
#include "core/QuarvoRegistry.h"
#include "elements/TQClass_PDF_Settings.h"
#include "elements/TQuarvoPDFDocument.h"
#include "runtime/QuarvoSecretStore.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The secret store is replaced by a map in memory, so a test can look up what was stored without
// touching the secret service of the machine.
class PdfDocumentTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The three functions stand in the order store, read, remove. They capture the fixture,
        // and SetUp installs them anew for each test so that they work on the map of the test that
        // is running.
        SecretStoreHandler = TSecretStoreHandler{
            [this](const QString& Key, const QString& Secret) { return Secrets.insert(Key, Secret), true; },
            [this](const QString& Key, QString& Secret) {
                // An unknown key returns false and leaves the caller's string as it was.
                if (!Secrets.contains(Key)) return false;
                Secret = Secrets.value(Key);
                return true;
            },
            [this](const QString& Key) { return Secrets.remove(Key) > 0; }};
    }

    // A page picture in tenths of a millimetre with one line of text.
    static QPicture PagePicture(const QString& AText) {
        QPicture picture;
        QPainter painter(&picture);
        QFont font(QStringLiteral("DejaVu Sans"));
        // The size is set in pixels and not in points so that it counts in the picture's own
        // units: 80 tenths of a millimetre are 8 mm, whatever resolution the painter reports.
        font.setPixelSize(80);
        painter.setFont(font);
        // In tenths of a millimetre this is a frame of 100 x 40 mm, 10 mm from the left and top
        // edges. It fits on the smallest page used with it.
        painter.drawRect(100, 100, 1000, 400);
        painter.drawText(QPoint(200, 350), AText);
        return picture;
    }

    // Every file of the registry as text.
    static QString RegistryText() {
        QString text;
        // The whole configuration folder is read instead of one known file, so a password is found
        // wherever it was written.
        const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
        }
        // A registry file named by the environment can lie outside the folder above. If it lies
        // inside, its text appears twice, which does not matter to a search with contains. The
        // test for an empty name comes before the attempt to open it.
        const QString overridden = qEnvironmentVariable("QUARVO_REGISTRY_FILE");
        if (QFile file(overridden); !overridden.isEmpty() && file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
        return text;
    }

    // The three pages: A4 portrait vector, A3 portrait with a picture, A4 landscape vector.
    static void WriteThreePages(TQuarvoPDFDocument& ADocument) {
        // The second page is the one meant to go out as a picture: it is larger than A4 and has
        // one. The other two stay vector pages with readable text.
        const struct {
            int Width, Height;
            bool HasPicture;
            const char* Text;
        } pages[] = {{210, 297, false, "First page text"}, {297, 420, true, "Second page text"},
                     {297, 210, false, "Third page text"}};
        for (const auto& page : pages) {
            ADocument.SetupPage(page.Width, page.Height);
            // The document is opened after the first SetupPage, so the size of the first page is
            // known by then. IsOpen is false only on the first pass; later pages need just
            // SetupPage and OutputMeta.
            if (!ADocument.IsOpen()) ADocument.BeginDoc();
            ADocument.OutputMeta(QSize(page.Width, page.Height), PagePicture(QString::fromLatin1(page.Text)),
                                 page.HasPicture);
        }
        // EndDoc closes the pages but names no file; callers follow it with ExportPDF.
        ADocument.EndDoc();
    }

    // What the replaced secret store holds, by key. Tests read it to see where a password went.
    QMap<QString, QString> Secrets;
    QTemporaryDir Dir;
};

// Nothing has been saved, so these are the values that the document falls back to.
TEST_F(PdfDocumentTest, WithoutStoredSettingsTheDefaultsApply) {
    TQuarvoPDFDocument document;
    document.AssignUserPDFSettings();
    EXPECT_EQ(document.Author, QString());
    EXPECT_EQ(document.ForceJPEGCompression, 80);
    EXPECT_FALSE(document.UseEncryption);
    EXPECT_EQ(document.UserPassword, QString());
    EXPECT_EQ(document.OwnerPassword, QString());
    EXPECT_FALSE(document.AsImage);
    // an unreadable value gives the defaults too
    UserRegWriteString(QString(), "PDFSettings", "UserSettings\\", "<not class XML");
    document.AssignUserPDFSettings();
    EXPECT_EQ(document.ForceJPEGCompression, 80);
}

// In portrait format a page goes out as a picture only if it has a picture and is larger than A4:
// 297 x 420 does with one and does not without. In landscape format 420 x 297 does even without a
// picture, while 297 x 210 stays a vector page. AsImage turns a small page into a picture too.
TEST_F(PdfDocumentTest, PagesGoOutAsPicturesBySizeOrientationAndSetting) {
    struct Case {
        int Width, Height;
        // HasPicture and AsImage are inputs; Picture is the expected answer.
        bool HasPicture, AsImage, Picture;
    };
    for (const Case& c : {Case{210, 297, true, false, false}, Case{297, 420, true, false, true},
                          Case{297, 420, false, false, false}, Case{297, 210, true, false, false},
                          Case{420, 297, false, false, true}, Case{200, 200, false, true, true}}) {
        TQuarvoPDFDocument document;
        document.AsImage = c.AsImage;
        // SetupPage comes before the question, as in an export, since it also sets the document's
        // orientation.
        document.SetupPage(c.Width, c.Height);
        EXPECT_EQ(document.PageGoesOutAsPicture(QSize(c.Width, c.Height), c.HasPicture), c.Picture)
            << c.Width << " x " << c.Height;
    }
    TQuarvoPDFDocument document;
    document.SetupPage(200, 200);
    // A square page counts as portrait; one millimetre more in width, 201 x 200, makes it
    // landscape.
    EXPECT_EQ(document.Orientation(), QPageLayout::Portrait);
    document.SetupPage(201, 200);
    EXPECT_EQ(document.Orientation(), QPageLayout::Landscape);
}

TEST_F(PdfDocumentTest, AThreePageExportReadsBackWithItsSizesAuthorAndTexts) {
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    settings->SetAuthor(QStringLiteral("Ann Author"));
    // The author takes the long way through the stored user settings: the document below knows
    // nothing of this object and gets the name only by AssignUserPDFSettings.
    settings->SaveUserSettings();
    const QString file = Dir.filePath("three.pdf");
    TQuarvoPDFDocument document;
    document.AssignUserPDFSettings();
    EXPECT_EQ(document.Author, "Ann Author");
    WriteThreePages(document);
    document.ExportPDF(file);

    EXPECT_EQ(RunPdfTool("qpdf", {"--check", file}).ExitCode, 0);
    const QString info = RunPdfTool("pdfinfo", {"-f", "1", "-l", "3", file}).Output;
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3"))) << info.toStdString();
    // Sizes are in whole points of 1/72 inch: 210 * 72 / 25.4 = 595.3, 297 mm gives 841.9 and 420
    // mm gives 1190.6, hence 595, 842 and 1191.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595 x 842 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+842 x 1191 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+3 size:\\s+842 x 595 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Ann Author"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Quarvo"))) << info.toStdString();
    EXPECT_TRUE(PdfText(file, 1).contains("First page text")) << PdfText(file, 1).toStdString();
    // The text was drawn on this page as on the others, but as pixels, so pdftotext finds none of
    // it.
    EXPECT_EQ(PdfText(file, 2).trimmed(), QString());   // a picture page
    EXPECT_TRUE(PdfText(file, 3).contains("Third page text")) << PdfText(file, 3).toStdString();
}

// Each page has the size it was set up with, also within a millimetre of a standard paper size: no page is snapped
// to A4, which would cut off up to a millimetre of what was drawn for it.
TEST_F(PdfDocumentTest, PagesNearAStandardSizeKeepTheirOwnSize) {
    const struct {
        int Width, Height;
    } pages[] = {{210, 298}, {211, 297}, {297, 209}, {210, 297}};
    const QString file = Dir.filePath("near.pdf");
    TQuarvoPDFDocument document;
    for (const auto& page : pages) {
        document.SetupPage(page.Width, page.Height);
        if (!document.IsOpen()) document.BeginDoc();
        document.OutputMeta(QSize(page.Width, page.Height), PagePicture(QStringLiteral("Near")), false);
    }
    document.EndDoc();
    document.ExportPDF(file);
    ASSERT_EQ(RunPdfTool("qpdf", {"--check", file}).ExitCode, 0);
    const QString info = RunPdfTool("pdfinfo", {"-f", "1", "-l", "4", file}).Output;
    // The groups are the page number, the width and the height. The sizes may be whole or have
    // decimals.
    const QRegularExpression size(QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    int found = 0;
    for (auto it = size.globalMatch(info); it.hasNext(); ++found) {
        const QRegularExpressionMatch match = it.next();
        // pdfinfo counts pages from 1 and the array from 0. The index comes from the tool's
        // output, so it is checked before it is used.
        const int index = match.captured(1).toInt() - 1;
        ASSERT_TRUE(index >= 0 && index < int(std::size(pages))) << info.toStdString();
        // one point is about a third of a millimetre
        EXPECT_NEAR(match.captured(2).toDouble(), pages[index].Width * 72 / 25.4, 1) << info.toStdString();
        // The tolerance of one point still tells the sizes apart: 298 mm are 844.7 points and 297
        // mm are 841.9, so a page snapped to A4 would be 2.8 points off.
        EXPECT_NEAR(match.captured(3).toDouble(), pages[index].Height * 72 / 25.4, 1) << info.toStdString();
    }
    // Without this count an output that the expression does not match would skip the loop and
    // pass.
    EXPECT_EQ(found, 4) << info.toStdString();
}

TEST_F(PdfDocumentTest, AProtectedExportIsEncryptedAndNoPasswordReachesTheRegistry) {
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    settings->SetUseEncryption(true);
    settings->SetEncryptionPassword(QStringLiteral("s3cret-user"));
    settings->SaveUserSettings();
    EXPECT_FALSE(RegistryText().contains("s3cret-user"));
    // The password has to be in the secret store as well as missing from the registry, otherwise
    // it would simply be lost.
    EXPECT_EQ(Secrets.value(TQClass_PDF_Settings::SecretKey), "s3cret-user");

    const QString file = Dir.filePath("protected.pdf");
    TQuarvoPDFDocument document;
    document.AssignUserPDFSettings();
    EXPECT_EQ(document.UserPassword, "s3cret-user");
    // The settings name only a user password, yet the document has an owner password too.
    EXPECT_FALSE(document.OwnerPassword.isEmpty());
    WriteThreePages(document);
    document.ExportPDF(file);
    // With this option qpdf exits with 0 when the file needs a password other than the one given,
    // and none is given here.
    EXPECT_EQ(RunPdfTool("qpdf", {"--requires-password", file}).ExitCode, 0);
    const QString encryption = RunPdfTool("qpdf", {"--show-encryption", "--password=s3cret-user", file}).Output;
    // Revision 6 and AESv3 are the marks of 256-bit AES encryption in PDF.
    EXPECT_TRUE(encryption.contains("R = 6")) << encryption.toStdString();
    EXPECT_TRUE(encryption.contains("AESv3")) << encryption.toStdString();
    EXPECT_TRUE(PdfText(file, 1, "s3cret-user").contains("First page text"));
    // a new random owner password for every export without an installation setting
    TQuarvoPDFDocument second;
    second.AssignUserPDFSettings();
    EXPECT_NE(second.OwnerPassword, document.OwnerPassword);
}

TEST_F(PdfDocumentTest, AnOlderClearPasswordMovesToTheSecretStore) {
    auto older = CreateRoot<TQClass_PDF_Settings>();
    older->SetUseEncryption(true);
    // The property is set by its number and the XML is written straight to the registry.
    // SaveUserSettings would put the password in the secret store and so could not produce the old
    // state.
    older->SetPVString(4, QStringLiteral("older-clear"));
    UserRegWriteString(QString(), "PDFSettings", "UserSettings\\", older->SaveToClassXMLString());
    // This makes sure that the clear password is really there first, since the later check for its
    // absence would otherwise prove nothing.
    ASSERT_TRUE(RegistryText().contains("older-clear"));
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    // Loading alone does the move: afterwards the password is in the settings object and the
    // secret store and no longer in the registry.
    ASSERT_TRUE(settings->LoadUserSettings());
    EXPECT_EQ(settings->EncryptionPassword(), "older-clear");
    EXPECT_EQ(Secrets.value(TQClass_PDF_Settings::SecretKey), "older-clear");
    EXPECT_FALSE(RegistryText().contains("older-clear"));
    // the value name keeps its trailing backslash
    EXPECT_FALSE(UserRegReadString(QString(), "PDFSettings", "UserSettings\\", QString()).isEmpty());
    EXPECT_TRUE(UserRegReadString(QString(), "PDFSettings", "UserSettings", QString()).isEmpty());
    // without a secret service the password is kept for this run only
    SecretStoreHandler = TSecretStoreHandler{};
    settings->SetEncryptionPassword(QStringLiteral("run-only"));
    settings->SaveUserSettings();
    EXPECT_EQ(settings->EncryptionPassword(), "run-only");
    EXPECT_FALSE(RegistryText().contains("run-only"));
    // The password kept for the run outlives the settings object, so it is cleared here to stay
    // out of later tests.
    PDFPasswordForRun.reset();
}

TEST_F(PdfDocumentTest, AnExportThatFailsAfterItsFirstPageLeavesTheOldFile) {
    const QString file = Dir.filePath("kept.pdf");
    {
        // The block ends the first document before its file is read.
        TQuarvoPDFDocument document;
        WriteThreePages(document);
        document.ExportPDF(file);
    }
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    // The same QFile is opened again further down, which works only on a closed one.
    old.close();
    TQuarvoPDFDocument document;
    // As a picture page the second page needs an image of its full size, and that is what fails;
    // the small first page goes through before it.
    document.AsImage = true;
    document.SetupPage(210, 297);
    document.BeginDoc();
    document.OutputMeta(QSize(210, 297), PagePicture("one"), false);
    // a picture far beyond what an image can hold, also at half the resolution
    document.SetupPage(20000, 20000);
    EXPECT_THROW(document.OutputMeta(QSize(20000, 20000), PagePicture("two"), false), EOutOfResources);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Only the old file may be in the folder, so the failed export has left no partial file beside
    // it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"kept.pdf"});
}

TEST_F(PdfDocumentTest, ThePageAndPdfSettingsClassesAreKnownToTheFrameTable) {
    // The inner check runs once for each name and unresolved registration, so a failure prints the
    // class concerned.
    for (const char* name : {"TQClass_PaperSize", "TQClass_PaperSizes", "TQClass_PageParams", "TQFrame_QVC_PaperSizes",
                             "TQFrame_Graphic_PaperSizes", "TQClass_PDF_Settings"})
        for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

} // namespace
} // namespace quarvo::test
