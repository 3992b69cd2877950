// The user paper sizes of the system library: naming a page size by its paper, comparing page sizes, and the file
// PAPERSIZES.SYS written by AddGraphicToUser, read by the class-stream reader and loaded again at start-up.
#include "definitions/QuarvoSystemLibrary.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "platform/Exceptions.h"
#include "support/PdfTools.h"
#include "support/SystemLibraryFixture.h"

#include <QDir>
#include <QFile>

namespace quarvo::test {
namespace {

using SystemPaperSizesTest = EmptyDictionaryLibraryTest;

// FindNameBySize takes millimetres while AddPaperSize takes centimetres: the poster added as 50 x
// 70 is found at 500 x 700.
TEST_F(SystemPaperSizesTest, APageSizeIsNamedByTheLastPaperThatHasItEitherWayUp) {
    auto sizes = CreateRoot<TQClass_SystemPaperSizes>();
    sizes->PaperSizes()->AddPaperSize(QStringLiteral("Poster"), 50, 70);
    sizes->PaperSizes()->AddPaperSize(QStringLiteral("My A3"), 29.7, 42);
    struct Case {
        double X, Y;
        const char* Name;
    };
    // The match is close but not rounded to whole millimetres: 216 x 279 stays unknown, while
    // 215.9 x 279.4 is Letter. At 297 x 420 both the user's "My A3" and the standard A3 fit. The
    // last fit wins and A3 is expected, so the standard papers are searched after the user's.
    for (const Case& c : {Case{210, 297, "A4"}, Case{297, 210, "A4"}, Case{216, 279, "unknown"},
                          Case{215.9, 279.4, "Letter"}, Case{500, 700, "Poster"}, Case{700, 500, "Poster"},
                          Case{297, 420, "A3"}})
        EXPECT_EQ(sizes->FindNameBySize(c.X, c.Y), QString::fromLatin1(c.Name)) << c.X << " x " << c.Y;
    // the search works on a copy: the user list keeps its two sizes
    EXPECT_EQ(sizes->PaperSizes()->Count(), 2);
}

TEST_F(SystemPaperSizesTest, PageSizesCompareInSinglePrecisionWithOrOutOrientation) {
    struct Case {
        QPoint A, B;
        bool Ignore, Same;
    };
    // With A4 as 21000 x 29700, a width that is off by 1 still counts as equal and one that is off
    // by 5 does not. Swapped sides match only when Ignore is set, and two zero sizes are equal.
    for (const Case& c : {Case{{21000, 29700}, {29700, 21000}, true, true},
                          Case{{21000, 29700}, {29700, 21000}, false, false},
                          Case{{21000, 29700}, {21001, 29700}, false, true},
                          Case{{21000, 29700}, {21005, 29700}, false, false}, Case{{0, 0}, {0, 0}, false, true}})
        EXPECT_EQ(SamePaperSize(c.A, c.B, c.Ignore), c.Same) << c.A.x() << " " << c.B.x() << " " << c.Ignore;
}

TEST_F(SystemPaperSizesTest, GraphicSizesAreWrittenToTheFileAndLoadAgainAtStartUp) {
    auto sizes = CreateRoot<TQClass_SystemPaperSizes>();
    sizes->PaperSizes()->AddPaperSize(QStringLiteral("Poster"), 50, 70);
    auto graphic = CreateRoot<TQClass_PaperSizes>();
    graphic->AddPaperSize(QStringLiteral("Kept in the graphic"), 10, 20);
    // The flag decides what AddGraphicToUser takes over. The unflagged size stays behind, so the
    // user list grows from 1 to 2, with Banner after Poster.
    graphic->AddPaperSize(QStringLiteral("Banner"), 30, 120)->IsGraphicOnly = true;
    sizes->AddGraphicToUser(graphic.get());
    ASSERT_EQ(sizes->PaperSizes()->Count(), 2);
    EXPECT_EQ(sizes->PaperSizes()->PaperSizeAt(1)->Name(), QStringLiteral("Banner"));

    const QString file = Folder + QStringLiteral("PAPERSIZES.SYS");
    // A separate script reads the file, so a mistake shared by the program's own writer and loader
    // would still show here.
    const TToolRun dump =
        RunPdfTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), file});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    const QStringList lines = dump.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("header old-id=0 id=\"Quarvo-SystemPaperSizes\" version=1.0"));
    // Class 1053 is the root with one item, the list of class 1052, whose two items are the papers
    // of class 1051.
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("node ident=0 class=1053 items=1"));
    EXPECT_EQ(lines[2].trimmed(), QStringLiteral("node ident=1 class=1052 items=2"));
    // These lines are compared untrimmed, so the four leading spaces also check the depth of the
    // paper nodes.
    EXPECT_EQ(lines.filter(QStringLiteral("class=1051")),
              QStringList({QStringLiteral("    node ident=0 class=1051 items=6"),
                           QStringLiteral("    node ident=0 class=1051 items=6")}));

    // The hook builds the global object from the file just written. Nothing is handed over in
    // memory from the list above.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadSystemPaperSizes);
    ASSERT_NE(QuarvoSystemPaperSizes, nullptr);
    const TQClass_PaperSizes* loaded = QuarvoSystemPaperSizes->PaperSizes();
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->PaperSizeAt(0)->Name(), QStringLiteral("Poster"));
    EXPECT_EQ(loaded->PaperSizeAt(1)->Name(), QStringLiteral("Banner"));
    EXPECT_DOUBLE_EQ(loaded->PaperSizeAt(1)->Height(), 120);
    // Freeing must also reset the global pointer, or later users would reach a deleted object.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeSystemPaperSizes);
    EXPECT_EQ(QuarvoSystemPaperSizes, nullptr);
}

TEST_F(SystemPaperSizesTest, ADamagedFileIsRefusedAndTheProgramKeepsAnEmptyList) {
    QFile file(Folder + QStringLiteral("PAPERSIZES.SYS"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the text holds zero bytes, where a plain C string would end. It
    // is 4 bytes, the 23 letters of the identifier and 4 more, 31 in all. No node follows.
    file.write(QByteArray("\0\0\x17\0Quarvo-SystemPaperSizes\x01\0\x01\0", 31));
    file.close();
    EXPECT_THROW(SystemLibraryHooks().Run(TSystemLibraryHook::slh_LoadSystemPaperSizes), Exception);
    // The exception comes out of the hook, yet the global object must already exist, so that code
    // using the paper sizes afterwards meets an empty list and not a null pointer.
    ASSERT_NE(QuarvoSystemPaperSizes, nullptr);
    EXPECT_EQ(QuarvoSystemPaperSizes->PaperSizes()->Count(), 0);
}

TEST_F(SystemPaperSizesTest, AFailedWritePassesOnAndTheSizesStayAppended) {
    // a folder in the place of the file: it cannot be replaced
    ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("PAPERSIZES.SYS")));
    auto sizes = CreateRoot<TQClass_SystemPaperSizes>();
    auto graphic = CreateRoot<TQClass_PaperSizes>();
    graphic->AddPaperSize(QStringLiteral("Banner"), 30, 120)->IsGraphicOnly = true;
    // AddGraphicToUser appends first and writes afterwards, so the error of the write reaches the
    // caller with Banner already in the list. Nothing is rolled back.
    EXPECT_THROW(sizes->AddGraphicToUser(graphic.get()), Exception);
    ASSERT_EQ(sizes->PaperSizes()->Count(), 1);
    EXPECT_EQ(sizes->PaperSizes()->PaperSizeAt(0)->Name(), QStringLiteral("Banner"));
}

} // namespace
} // namespace quarvo::test
