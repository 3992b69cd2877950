// The pages of the graphics window: new, open, close and remove with their neighbour rules, the graphic history, and
// the files that do not load.
#include "window/GraphicsWindowTestSupport.h"

#include "base/QuarvoTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

TEST_F(GraphicsWindowTest, StartsWithOneEmptyPage) {
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(FileOf(0), QString());
    EXPECT_EQ(Window->windowTitle(), GetText(3606));
}

TEST_F(GraphicsWindowTest, PagesFollowTheirRules) {
    struct Case {
        const char* Name;
        std::function<void()> Run;
        int Count;           // pages afterwards
        int Active;          // active page afterwards
        QString ActiveFile;  // the file the active page shows ("" for a new page)
        QStringList History; // the graphic history afterwards, newest first
    };
    // Three file pages A, B, C (opened in this order; C is active).
    const auto ThreePages = [this] {
        for (const char* Name : {"A.QLO", "B.QLO", "C.QLO"})
            Window->LoadFile(WriteLayout(QLatin1String(Name)), false, true, false);
    };
    const Case Cases[] = {
        {"a new page made from page k is page k + 1",
         [&] {
             ThreePages();
             Window->PageCt()->setCurrentIndex(1);
             Window->DoFileNew(true);
         },
         5,
         2,
         "",
         {"C.QLO", "B.QLO", "A.QLO"}},
        {"closing the only page leaves one empty page", [this] { Window->DoFileClose(); }, 1, 0, "", {}},
        {"closing the only file page leaves one empty page",
         [this] {
             Window->LoadFile(WriteLayout(QStringLiteral("A.QLO")), true, true, false);
             Window->DoFileClose();
         },
         1,
         0,
         "",
         {"A.QLO"}},
        {"removing page 0 activates the page after it",
         [&] {
             ThreePages();
             Window->RemoveGraphicPage(0);
         },
         3,
         0,
         "A.QLO",
         {"C.QLO", "B.QLO", "A.QLO"}},
        {"removing page k activates page k - 1",
         [&] {
             ThreePages();
             Window->RemoveGraphicPage(2);
         },
         3,
         1,
         "A.QLO",
         {"C.QLO", "B.QLO", "A.QLO"}},
        {"the same file again activates its page and keeps the history",
         [&] {
             ThreePages();
             Window->LoadFile(PathOf(QStringLiteral("A.QLO")), false, true, true);
         },
         4,
         1,
         "A.QLO",
         {"C.QLO", "B.QLO", "A.QLO"}},
        {"wrapping forwards from the last page",
         [&] {
             ThreePages();
             EXPECT_TRUE(Window->WechsleGRFPage(false));
         },
         4,
         0,
         "",
         {"C.QLO", "B.QLO", "A.QLO"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TearDown();
        SetUp();
        C.Run();
        EXPECT_EQ(PageCount(), C.Count);
        EXPECT_EQ(Active(), C.Active);
        EXPECT_EQ(FileOf(Active()), C.ActiveFile);
        EXPECT_EQ(History(), C.History);
    }
}

TEST_F(GraphicsWindowTest, TheSameFileIsNotLoadedTwice) {
    const QString A = WriteLayout(QStringLiteral("A.QLO"));
    Window->LoadFile(A, false, true, false);
    const TQClass_Graphic* First = Pages().Page(1)->Graphic();
    Window->LoadFile(WriteLayout(QStringLiteral("B.QLO")), false, true, false);
    // the same file by another spelling of its folder
    Window->LoadFile(Dir.path() + QStringLiteral("/./A.QLO"), false, true, false);
    EXPECT_EQ(PageCount(), 3);
    EXPECT_EQ(Active(), 1);
    EXPECT_EQ(Pages().Page(1)->Graphic(), First) << "the document was loaded again";
    EXPECT_EQ(History(), QStringList({"B.QLO", "A.QLO"}));
}

TEST_F(GraphicsWindowTest, TheHistoryKeepsTheTenNewestFiles) {
    QStringList Expected;
    for (int i = 1; i <= 11; ++i) {
        const QString Name = QStringLiteral("F%1.QLO").arg(i);
        Window->LoadFile(WriteLayout(Name), false, true, false);
        Expected.prepend(Name);
    }
    Expected.removeLast();
    EXPECT_EQ(History(), Expected);
    // a listed file opened again (its page closed) moves to the top
    Window->PageCt()->setCurrentIndex(Pages().GetGRFPage(PathOf(QStringLiteral("F5.QLO"))));
    Window->DoFileClose();
    Window->LoadFileFromHistory(7);
    EXPECT_EQ(History().value(0), QStringLiteral("F5.QLO"));
    EXPECT_EQ(History().size(), 10);
}

TEST_F(GraphicsWindowTest, AFileThatDoesNotLoadRemovesItsPage) {
    Window->LoadFile(WriteLayout(QStringLiteral("A.QLO")), false, true, false);
    const QString Good = WriteLayout(QStringLiteral("Good.QLO"));
    QFile File(Good);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    File.close();

    // a truncated layout: the graphic loader's lines
    const QString Truncated = PathOf(QStringLiteral("Truncated.QLO"));
    QFile Out(Truncated);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(Bytes.left(Bytes.size() / 2));
    Out.close();
    const QStringList Lines = ErrorLines([&] { Window->LoadFile(Truncated, false, true, true); });
    EXPECT_TRUE(Lines.contains(GetText(1631))) << Lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Lines.contains(GetText(1632).replace(QStringLiteral("%s"), Truncated)))
        << Lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PageCount(), 2);
    EXPECT_EQ(FileOf(Active()), QStringLiteral("A.QLO"));
    EXPECT_EQ(History(), QStringList({"A.QLO"}));

    // a layout list, whatever it holds, never reaches the graphic loader: the layout bytes under ".qll"
    const QString List = PathOf(QStringLiteral("Sheets.qll"));
    ASSERT_TRUE(QFile::copy(Good, List));
    const QStringList ListLines = ErrorLines([&] { Window->LoadFile(List, false, true, true); });
    EXPECT_TRUE(ListLines.join(QLatin1Char('\n')).contains(List)) << ListLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PageCount(), 2);
    EXPECT_EQ(History(), QStringList({"A.QLO"}));

    // the only page of a window whose file fails is replaced by an empty one
    TearDown();
    SetUp();
    ErrorLines([&] { Window->LoadFile(Truncated, true, true, true); });
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(FileOf(0), QString());
}

} // namespace
} // namespace quarvo::test
