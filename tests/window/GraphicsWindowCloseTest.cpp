// Closing pages of the graphics window: the save question of a page with unsaved changes, file names that differ
// only in case, and a close that arrives while a page is loading.
#include "window/GraphicsWindowTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/ui/QuarvoColorDialog.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"

#include <QColorDialog>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class GraphicsWindowCloseTest : public GraphicsWindowTest {
protected:
    QByteArray Bytes(const QString& APath) const {
        QFile File(APath);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    QString DescriptionIn(const QString& APath) const {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->LoadFromFileExt(APath);
        return Layout->Description();
    }
};

TEST_F(GraphicsWindowCloseTest, AnUnsavedPageAsksBeforeItCloses) {
    struct Case {
        const char* Name;
        int Answer;
        int Count;      // pages afterwards
        bool Rewritten; // the file holds the change
    };
    const Case Cases[] = {
        {"Cancel keeps the page", mrCancel, 2, false},
        {"No discards the change", mrNo, 1, false},
        {"Yes saves the change", mrYes, 1, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TearDown();
        SetUp();
        const QString Path = WriteLayout(QStringLiteral("Sheet.QLO"), QStringLiteral("Before"));
        const QByteArray Before = Bytes(Path);
        Window->LoadFile(Path, false, true, false);
        TQClass_Graphic* Shown = Pages().Page(1)->Graphic();
        Shown->SetDescription(QStringLiteral("After"));
        Shown->IsBadGraph = true;
        QStringList Asked;
        ExecModalHandler = [&](QDialog& Dialog) {
            Asked << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return C.Answer;
        };
        Window->DoFileClose();
        ExecModalHandler = nullptr;
        EXPECT_EQ(Asked, QStringList({QStringLiteral("Sheet.QLO|") + GetText(3570)}));
        EXPECT_EQ(PageCount(), C.Count);
        if (C.Rewritten) {
            EXPECT_EQ(DescriptionIn(Path), QStringLiteral("After"));
        } else {
            EXPECT_EQ(Bytes(Path), Before);
        }
    }
}

TEST_F(GraphicsWindowCloseTest, AnUnchangedPageClosesWithoutAQuestion) {
    Window->LoadFile(WriteLayout(QStringLiteral("Sheet.QLO")), false, true, false);
    int Asked = 0;
    ExecModalHandler = [&](QDialog&) { return ++Asked, mrCancel; };
    Window->DoFileClose();
    ExecModalHandler = nullptr;
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(PageCount(), 1);
}

TEST_F(GraphicsWindowCloseTest, ClosingTheWindowStopsAtACancelledQuestion) {
    for (const char* Name : {"A.QLO", "B.QLO", "C.QLO"})
        Window->LoadFile(WriteLayout(QLatin1String(Name)), false, true, false);
    Pages().Page(2)->Graphic()->IsBadGraph = true;
    ExecModalHandler = [](QDialog&) { return mrCancel; };
    EXPECT_FALSE(Window->CanDestroyMethod());
    // C went without a question, B stays with its change, and so do the pages before it
    EXPECT_EQ(PageCount(), 3);
    EXPECT_EQ(FileOf(Active()), QStringLiteral("B.QLO"));
    ExecModalHandler = [](QDialog&) { return mrNo; };
    EXPECT_TRUE(Window->CanDestroyMethod());
    ExecModalHandler = nullptr;
    EXPECT_EQ(PageCount(), 1);
}

TEST_F(GraphicsWindowCloseTest, ArchivePagesGoWithTheirProjectOrDatabase) {
    // four archive pages: documents 1 to 3 of the database "Site" (projects P1, P1, P2), document 4 of "Other"
    const struct {
        const char* Database;
        const char* Project;
    } Documents[] = {{"Site", "P1"}, {"SITE", "P1"}, {"Site", "P2"}, {"Other", "P1"}};
    for (int i = 0; i < 4; ++i) {
        Window->LoadFile(WriteLayout(QStringLiteral("D%1.QLO").arg(i + 1)), false, true, false);
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_ID(i + 1);
        Item->SetADCLink_DatabaseName(QLatin1String(Documents[i].Database));
        Item->SetADCLink_PRJID(QLatin1String(Documents[i].Project));
        Pages().Page(i + 1)->ADCObject = std::move(Item);
    }
    EXPECT_TRUE(Window->ADCUsedInMethod(QStringLiteral("site"), QStringLiteral("2")));
    EXPECT_FALSE(Window->ADCUsedInMethod(QStringLiteral("Other"), QStringLiteral("2")));

    int Asked = 0;
    ExecModalHandler = [&](QDialog&) { return ++Asked, mrCancel; };
    // a project's pages go without a question, changed or not
    Pages().Page(1)->Graphic()->IsBadGraph = true;
    Window->ADCProjectDelete(QStringLiteral("site"), QStringLiteral("P1"));
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(PageCount(), 3);
    EXPECT_EQ(FileOf(1), QStringLiteral("D3.QLO"));
    // a database with a changed archive page stays open when its question is cancelled
    Pages().Page(1)->Graphic()->IsBadGraph = true;
    EXPECT_FALSE(Window->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(PageCount(), 3);
    ExecModalHandler = nullptr;
    Pages().Page(1)->Graphic()->IsBadGraph = false;
    EXPECT_TRUE(Window->ADCCanDatabaseClose(QStringLiteral("Site")));
    EXPECT_EQ(PageCount(), 2);
    EXPECT_EQ(FileOf(1), QStringLiteral("D4.QLO"));
}

TEST_F(GraphicsWindowCloseTest, NamesInOtherCaseAreOtherFiles) {
    const QString Upper = WriteLayout(QStringLiteral("A.QLO"), QStringLiteral("Upper"));
    // the program's writer replaces a case variant: the second file comes by renaming
    const QString Lower = PathOf(QStringLiteral("a.QLO"));
    ASSERT_TRUE(QFile::rename(WriteLayout(QStringLiteral("Lower.QLO"), QStringLiteral("Lower")), Lower));
    Window->LoadFile(Upper, false, true, false);
    Window->LoadFile(Lower, false, true, false);
    ASSERT_EQ(PageCount(), 3);
    EXPECT_EQ(Pages().Page(1)->Graphic()->Description(), QStringLiteral("Upper"));
    EXPECT_EQ(Pages().Page(2)->Graphic()->Description(), QStringLiteral("Lower"));
    // one file named in other case is still that file
    const QString Only = WriteLayout(QStringLiteral("Only.QLO"));
    Window->LoadFile(Only, false, true, false);
    Window->LoadFile(PathOf(QStringLiteral("ONLY.qlo")), false, true, false);
    EXPECT_EQ(PageCount(), 4);
    EXPECT_EQ(Active(), 3);
}

TEST_F(GraphicsWindowCloseTest, ACloseWhileAPageLoadsWaitsForTheLoad) {
    const QString Path = WriteLayout(QStringLiteral("Sheet.QLO"));
    // posted before the load; it arrives while the load processes pending messages, on the page being filled
    QTimer::singleShot(0, Window.get(), [this] { Window->DoFileClose(); });
    Window->LoadFile(Path, false, true, false);
    ASSERT_EQ(PageCount(), 2);
    EXPECT_EQ(FileOf(1), QStringLiteral("Sheet.QLO")) << "the load did not complete";
    // the close runs after the load
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(FileOf(0), QString());
    EXPECT_EQ(History(), QStringList({"Sheet.QLO"}));

    // the window asked to close meanwhile refuses and waits too
    QTimer::singleShot(0, Window.get(), [this] { EXPECT_FALSE(Window->CanDestroyMethod()); });
    Window->LoadFile(Path, false, true, false);
    EXPECT_EQ(PageCount(), 2);
    EXPECT_TRUE(Window->CanDestroyMethod());
}

// A custom colour chosen in the colour dialog is still there in the next session: the window keeps it as it goes.
TEST_F(GraphicsWindowCloseTest, TheColourDialogsCustomColoursAreKeptWhenTheWindowGoes) {
    const QColor Chosen(0x12, 0x34, 0x56);
    ExecModalHandler = [&](QDialog&) {
        QColorDialog::setCustomColor(3, Chosen);
        return int(mrOk);
    };
    TColor Colour = 0;
    ASSERT_TRUE(ExecuteColorDialog(Window.get(), Colour));
    ExecModalHandler = nullptr;
    Window.reset();
    EXPECT_EQ(UserRegReadString(EditorOptionsRegistryKey(), QStringLiteral("ColorDialogColors"), QStringLiteral("C3"),
                                QString()),
              QString::number(qint32(QColorToTColor(Chosen))));
}

} // namespace
} // namespace quarvo::test
