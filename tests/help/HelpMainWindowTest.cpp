// The help through the real main window: its helper is the help service, a request for a help id opens the help
// window on that topic with the page of the language's archive, links lead to topics, and a language change finds
// the archive or the page folder of the new language.
#include "help/HelpFolder.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MainWindowStart.h"
#include "shell/TDlg_QuarvoHelp.h"
#include "shell/TQuarvoOM.h"
#include "support/RegisteredHooks.h"
#include "support/SystemLibraryFixture.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

using namespace quarvo;
using namespace quarvo::test;

namespace {

constexpr int WindowsEnglish = 9;
constexpr int WindowsRussian = 25;

// The window comes from a real start in its own data folder, and the tests use the help service
// that start created. The base member Service therefore stays empty, and MakeService is not called
// here.
class HelpMainWindowTest : public HelpFolderTest {
protected:
    void SetUp() override {
        HelpFolderTest::SetUp();
        RestoreRegisteredHooks();
        ASSERT_TRUE(Data.isValid());
        Arguments = {QStringLiteral("-af") + Data.path()};
        InstallFirstStart(Arguments, Data.path() + QLatin1Char('/'), SystemLibrarySourceFolder());
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        // The start goes on after show(), so FinalInitDone and the two helper pointers are checked
        // only once waiting has ended.
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        ASSERT_TRUE(HelpService);
        ASSERT_EQ(QuarvoHelper, HelpService);
        // The base fixture set this folder on the configuration that existed before the start.
        // Setting it again makes the tests' pages the ones read, whatever the start did to the
        // configuration.
        QuarvoConfig->LocalRTFFolder = Folder;
    }
    void TearDown() override {
        // The help window goes first, while the main window and its service still exist.
        FreeHelpWindow();
        Window.reset();
    }
    void Run() {
        // Handling one event can post another, so a single pass might stop before the help window
        // is built.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void AskForHelp(int ID) {
        // The request is only posted. Dlg_QuarvoHelp can be relied on after the events have run,
        // not straight after this call.
        PostClassHelpRequest(ID);
        Run();
        ASSERT_TRUE(Dlg_QuarvoHelp);
    }
    int Shown() const { return Dlg_QuarvoHelp->CurrentTopic() ? Dlg_QuarvoHelp->CurrentTopic()->HelpClassID() : -1; }
    QString Page() const { return Dlg_QuarvoHelp->Viewer()->toPlainText(); }
    QStringList Targets() const {
        // Each link becomes "text=target", so a link without a target ends in a bare "=", as in
        // "Elsewhere=".
        QStringList Result;
        for (QTextBlock B = Dlg_QuarvoHelp->Viewer()->document()->begin(); B.isValid(); B = B.next())
            for (auto It = B.begin(); !It.atEnd(); ++It)
                if (It.fragment().charFormat().isAnchor())
                    Result << It.fragment().text() + QLatin1Char('=') + It.fragment().charFormat().anchorHref();
        return Result;
    }

    QTemporaryDir Data;
    QStringList Arguments;
    std::unique_ptr<TQuarvoOM> Window;
};

TEST_F(HelpMainWindowTest, AHelpRequestShowsTheTopicWithItsArchivePageAndItsLinks) {
    WriteArchive(QStringLiteral("english.zip"), QStringLiteral("ENGLISH"),
                 {{1062, QStringLiteral("Server: #QuarvoHelpLink:<Create object>143# or "
                                        "#QuarvoHelpLink:<Elsewhere>99999#")},
                  {143, QStringLiteral("Creating objects")}});
    WritePage(QStringLiteral("RUSSIAN"), 1062, QStringLiteral("Russian server page"));
    // english.zip was written after the start, so the language click has to follow it for the
    // service to look for archives again.
    Window->FileMenuLanguageClick(WindowsEnglish);
    ASSERT_EQ(HelpService->HelpZipName, Folder + QStringLiteral("english.zip"));

    AskForHelp(1062);
    EXPECT_EQ(Shown(), 1062);
    EXPECT_EQ(Page(), QStringLiteral("Server: Create object or Elsewhere"));
    // Both captions stay links, but no topic has the id 99999, so that link gets an empty target.
    EXPECT_EQ(Targets(), (QStringList{QStringLiteral("Create object=143"), QStringLiteral("Elsewhere=")}));
    // The tree of the window holds the real topics.
    const QTreeWidget* Tree = Dlg_QuarvoHelp->findChild<QTreeWidget*>(QStringLiteral("HelpTV"));
    ASSERT_EQ(Tree->topLevelItemCount(), 1);
    EXPECT_EQ(Tree->topLevelItem(0)->childCount(), 14);
    EXPECT_EQ(Tree->currentItem()->text(0), GetText(3462));

    emit Dlg_QuarvoHelp->Viewer()->anchorClicked(QUrl(QStringLiteral("143")));
    Run();
    EXPECT_EQ(Shown(), 143);
    EXPECT_EQ(Page(), QStringLiteral("Creating objects"));

    // A topic without page shows the archive's notice.
    Dlg_QuarvoHelp->TryGoToHelpID(141, true);
    EXPECT_EQ(Page(), GetText(3657) + "\n\n" + GetTextFmt(2421, {GetText(2387)}));
    QList<int> Recent;
    for (const auto& E : HelpService->HelpHistory().LinearHistory()) Recent << E.HelpClassID;
    // The history runs from oldest to newest. It takes in the jump by link and also topic 141,
    // which had no page to show.
    EXPECT_EQ(Recent, (QList<int>{1062, 143, 141}));

    // Russian has no archive here: the page comes from its folder.
    Window->FileMenuLanguageClick(WindowsRussian);
    EXPECT_EQ(GetUILanguageKeyword(), QStringLiteral("RUSSIAN"));
    EXPECT_TRUE(HelpService->HelpZipName.isEmpty());
    AskForHelp(1062);
    EXPECT_EQ(Shown(), 1062);
    EXPECT_EQ(Page(), QStringLiteral("Russian server page"));
    Window->FileMenuLanguageClick(WindowsEnglish);
}

TEST_F(HelpMainWindowTest, ANewHelpRequestDuringAFullTextSearchEndsTheSearch) {
    // Five pages match, so hits are still outstanding when the first one triggers the new request.
    for (int ID : {569, 67, 141, 143, 1062}) WritePage(QStringLiteral("ENGLISH"), ID, QStringLiteral("needle"));
    Window->FileMenuLanguageClick(WindowsEnglish);
    AskForHelp(56);
    // The search destroys this window while it runs. The QPointer then becomes null, where a plain
    // pointer would dangle.
    QPointer<TDlg_QuarvoHelp> Searching = Dlg_QuarvoHelp;
    auto* Results = Searching->findChild<QListWidget*>(QStringLiteral("LVRTF"));
    Searching->findChild<QLineEdit*>(QStringLiteral("EdSearchRTF"))->setText(QStringLiteral("needle"));
    // The first hit lets a help request run, which frees the searching window and makes a new one.
    QObject::connect(Results->model(), &QAbstractItemModel::rowsInserted,
                     [] { QTimer::singleShot(0, [] { OpenHelpWindow(143); }); });
    // click() returns after the search has ended. The zero timer fires in the events processed
    // during the search, outside the list's own insert signal, so by now the old window is gone
    // and topic 143 is open in a new one.
    Searching->findChild<QPushButton*>(QStringLiteral("BTSearchRTFStart"))->click();
    EXPECT_FALSE(Searching);
    ASSERT_TRUE(Dlg_QuarvoHelp);
    EXPECT_EQ(Shown(), 143);
    EXPECT_EQ(Page(), QStringLiteral("needle"));
}

} // namespace
