// The exports of the print preview, read back by independent readers: qpdf and poppler for the PDF files, Qt's PNG
// reader for the pictures (size, resolution, transparent white), the SVG files' text; file names, the per-object
// jobs, the closing message, failures and the Cancel button between pages.
#include "window/PrintPreviewFixture.h"

#include "base/EQuarvoError.h"
#include "document/TQuarvoPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTimer>

namespace quarvo::test {
namespace {

TEST_F(PrintPreviewTest, OnePdfHoldsEveryPageInItsOwnSizeWithTheRunsNumbers) {
    AddPages({{2100, 2970, "Log", "B1"}, {4200, 2970, "Plan", "B1"}});
    const QString file = File(QStringLiteral("all.pdf"));
    Dialog->ExportContinuousPDFTo(file);

    EXPECT_EQ(RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}).ExitCode, 0);
    EXPECT_EQ(PdfPages(file), 2);
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "2", file}).Output;
    EXPECT_TRUE(info.contains(QStringLiteral("Page    1 size:  595 x 842 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Page    2 size:  1191 x 842 pts (A3)"))) << info.toStdString();
    // each page rendered again as page i of all pages, not with its layout's own numbers
    // (the A3 landscape page goes out as one picture, so only page 1 carries text)
    EXPECT_TRUE(Simplified(PdfText(file, 1)).contains(QStringLiteral("Sheet 1 of 2")));
    EXPECT_EQ(Shown, QStringList{GetText(3189)});
    EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
}

TEST_F(PrintPreviewTest, APdfPerPageIsNamedAfterObjectAndPageAndNumberedInTheWholeRun) {
    AddPages({{}, {}, {2100, 2970, "Log", "B 12"}});
    Dialog->ExportPDFPerPageTo(Folder.path());
    EXPECT_EQ(Files(), (QStringList{"B 12 - Page 1.PDF", "B1 - Page 1.PDF", "B1 - Page 2.PDF"}));
    EXPECT_TRUE(Simplified(PdfText(File("B1 - Page 2.PDF"))).contains(QStringLiteral("Sheet 2 of 3")));
    EXPECT_TRUE(Simplified(PdfText(File("B 12 - Page 1.PDF"))).contains(QStringLiteral("Sheet 3 of 3")));
    // a second run finds the names taken
    Dialog->ExportPDFPerPageTo(Folder.path());
    EXPECT_TRUE(Files().contains(QStringLiteral("B1 - Page 2 (1).PDF")));
    EXPECT_EQ(Shown.count(GetText(3189)), 2);
}

TEST_F(PrintPreviewTest, APdfPerObjectJoinsNeighbouringPagesOfOneObject) {
    // sorted by object: A, A, B, a; only neighbours form one job, and "a" does not replace the file of "A"
    AddPages({{2100, 2970, "L", "B"}, {2100, 2970, "L", "A"}, {2100, 2970, "L", "a"}, {2100, 2970, "L", "A"}});
    Dialog->ExportPDFPerObjectTo(Folder.path());
    EXPECT_EQ(Dialog->PageManager().FPageSortType, TPageSortType::pst_ByObjectName);
    EXPECT_EQ(Files(), (QStringList{"A.PDF", "B.PDF", "a (1).PDF"}));
    EXPECT_EQ(PdfPages(File("A.PDF")), 2);
    EXPECT_TRUE(Simplified(PdfText(File("A.PDF"), 2)).contains(QStringLiteral("Sheet 2 of 2")));
    EXPECT_EQ(PdfPages(File("B.PDF")), 1);
}

TEST_F(PrintPreviewTest, APdfPerObjectWithAPageWithoutObjectWritesNothing) {
    AddPages({{2100, 2970, "Log", "B1"}, {2100, 2970, "Site plan", ""}});
    try {
        Dialog->ExportPDFPerObjectTo(Folder.path());
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(11191, {QStringLiteral("Site plan")}));
    }
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(PrintPreviewTest, PdfFilesThatCannotBeWrittenAreNamedInAnErrorInPlaceOfTheClosingMessage) {
    AddA4Pages(2);
    const QString missing = Folder.filePath(QStringLiteral("no such folder"));
    try {
        Dialog->ExportPDFPerPageTo(missing);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("B1 - Page 1.PDF"))) << E.Message.toStdString();
        EXPECT_TRUE(E.Message.contains(QStringLiteral("B1 - Page 2.PDF"))) << E.Message.toStdString();
    }
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
}

TEST_F(PrintPreviewTest, ThePngOfAnA4PageHas254PixelsPerInchAndTransparentWhite) {
    AddA4Pages(1);
    Dialog->ExportPNGPerPageTo(Folder.path());
    ASSERT_EQ(Files(), QStringList{"B1 - Page 1.PNG"});
    const QImage image(File("B1 - Page 1.PNG"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(2100, 2970));
    EXPECT_NEAR(image.dotsPerMeterX(), 10000, 1);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(1500, 2500)), 0);   // white paper
    const QRgb block = image.pixel(600, 400);        // the blue block drawn at (200, 200)-(1000, 600)
    EXPECT_EQ(qAlpha(block), 255);
    EXPECT_GT(qBlue(block), 200);
    EXPECT_LT(qRed(block), 60);
    EXPECT_TRUE(Shown.isEmpty());   // no closing message
}

TEST_F(PrintPreviewTest, EmfFilesKeepThePreviewsOwnPageNumbersAndReadBack) {
    AddA4Pages(2);
    Dialog->ExportEMFPerPageTo(Folder.path());
    ASSERT_EQ(Files(), (QStringList{"B1 - Page 1.EMF", "B1 - Page 2.EMF"}));
    EXPECT_EQ(Shown, QStringList{GetText(3189)});
    // an independent reader: emf2svg converts the records, rsvg-convert draws the result
    const QString svg = File(QStringLiteral("page2.svg"));
    const TToolRun convert = RunPdfTool(QStringLiteral("emf2svg-conv"), {"-i", File("B1 - Page 2.EMF"), "-o", svg});
    ASSERT_EQ(convert.ExitCode, 0) << convert.Output.toStdString();
    QFile text(svg);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("Sheet 2 of 2")));
    const QString png = File(QStringLiteral("page2.png"));
    const TToolRun render = RunPdfTool(QStringLiteral("rsvg-convert"), {"-w", "1050", "-o", png, svg});
    ASSERT_EQ(render.ExitCode, 0) << render.Output.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.width(), 1050);
    // the blue block drawn at (200, 200)-(1000, 600) of the page, at half size
    const QColor block = image.pixelColor(300, 200);
    EXPECT_GT(block.blue(), 200);
    EXPECT_LT(block.red(), 60);
    EXPECT_EQ(image.pixelColor(300, 50).alpha(), 0) << "nothing drawn above the block";
}

TEST_F(PrintPreviewTest, AFileThatCannotBeWrittenStopsThePngAndVectorRuns) {
    AddA4Pages(3);
    // the target "folder" is a file: nothing can be created below it, not even by root
    const QString blocker = File(QStringLiteral("blocker"));
    ASSERT_TRUE(QFile(blocker).open(QIODevice::WriteOnly));
    for (const auto& run : {&TDlgPrintPreview::ExportPNGPerPageTo, &TDlgPrintPreview::ExportEMFPerPageTo}) {
        try {
            ((*Dialog).*run)(blocker);
            FAIL() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Message.contains(QStringLiteral("B1 - Page 1."))) << E.Message.toStdString();
        }
        EXPECT_FALSE(Dialog->ProgressPanel()->isVisibleTo(Dialog.get()));
    }
    EXPECT_EQ(Files(), QStringList{"blocker"});
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(PrintPreviewTest, CancelBetweenPagesStopsTheExportAndKeepsTheFilesWritten) {
    AddA4Pages(20);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Files().size() >= 2) Dialog->findChild<QPushButton*>()->click();
    });
    // the first push button of the dialog is the progress panel's Cancel
    ASSERT_EQ(Dialog->findChild<QPushButton*>()->text(), GetText(1560));
    watch.start(0);
    Dialog->ExportPDFPerPageTo(Folder.path());
    EXPECT_EQ(Files().size(), 2);
    EXPECT_TRUE(QuarvoPrinter().CancelPrintPreview());
}

TEST_F(PrintPreviewTest, ExportFileNamesAreValidAndFitTheFileSystem) {
    struct TCase {
        QString Object;
        QString Tail;
        QString Expected;   // the file name, empty: only checked to be usable
    } cases[] = {
        {"B 12", " - Page 2", "B 12 - Page 2.PDF"},
        {"a/b:c", "", "a_b_c.PDF"},
        {"", " - Page 1", " - Page 1.PDF"},
        {QStringLiteral("bad\tname\n") + QString(300, QChar(0x00E4)), " - Page 1", ""},
    };
    for (const TCase& c : cases) {
        const QString path = ExportFileName(Folder.path(), c.Object, c.Tail, QStringLiteral(".PDF"));
        const QString name = QFileInfo(path).fileName();
        if (!c.Expected.isEmpty()) {
            EXPECT_EQ(name, c.Expected);
        }
        EXPECT_LE(name.toUtf8().size(), 255) << c.Object.toStdString();
        EXPECT_TRUE(name.endsWith(c.Tail + ".PDF"));
        for (QChar ch : name) {
            EXPECT_GE(ch.unicode(), 32);
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    // the long name is taken now: the next one gets " (1)" and still fits
    const QString again =
        QFileInfo(ExportFileName(Folder.path(), cases[3].Object, cases[3].Tail, ".PDF")).fileName();
    EXPECT_TRUE(again.endsWith(" - Page 1 (1).PDF"));
    EXPECT_LE(again.toUtf8().size(), 255);
}

} // namespace
} // namespace quarvo::test
