/*
 * Runs the main window and its helper functions against stored settings, files on disk and command
 * texts, and checks what is left afterwards. Window placement goes out and back through a text
 * value in the user registry, with a bracketed section for a monitor layout. The start test builds
 * a TQuarvoOM on a temporary folder, shows it and pumps events until it reports its outcome.
 * Global hooks such as ExecModalHandler and the bridge's UIOnShowException are replaced, so that
 * messages land in a list instead of waiting for a click.
 */
#include "shell/TQuarvoOM.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_Updates.h"
#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "support/FileSizeLimit.h"
#include "support/QuarvoTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");

// Cuts one section out of the profile text, header included, up to the next opening bracket or the
// end. The search for the end starts behind the header, so the section's own bracket is not taken
// for it. From "[A]Top=1[B]Top=2" the key A gives "[A]Top=1"; an unknown key gives an empty
// string.
QString StoredSection(const QString& Profile, const QString& Key) {
    const QString Head = QLatin1Char('[') + Key + QLatin1Char(']');
    const qsizetype Start = Profile.indexOf(Head);
    if (Start < 0) return QString();
    const qsizetype End = Profile.indexOf(QLatin1Char('['), Start + Head.size());
    return Profile.mid(Start, End < 0 ? -1 : End - Start);
}

TEST_F(QuarvoTest, ThePlacementOfAnotherMonitorLayoutIsKeptBesideTheCurrentOne) {
    const QString Other = QStringLiteral("0=96DPI(True,0,0,1920,1080):1=144DPI(False,1920,0,2560,1440)");
    // A two-monitor key that must differ from the key of the screen the test runs on; otherwise
    // the save would replace this section.
    UserRegWriteString(MainKey, QString(), QStringLiteral("PositionProfile"),
                       QLatin1Char('[') + Other + QStringLiteral("]\r\nTop=40\r\nLeft=2000\r\nHeight=900\r\nWidth=1400\r\nWindowState=3\r\n"));
    QWidget Window;
    Window.setGeometry(20, 30, 400, 300);
    SaveWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), &Window);
    const QString Profile = UserRegReadString(MainKey, QString(), QStringLiteral("PositionProfile"), QString());
    EXPECT_TRUE(StoredSection(Profile, Other).contains(QStringLiteral("Left=2000"))) << Profile;
    const QString Current = StoredSection(Profile, GetMonitorLayoutKey());
    // setGeometry takes x before y, so 20, 30 comes back as Left=20 and Top=30. WindowState is 1
    // for a normal window and 3 for a maximised one.
    for (const char* Line : {"Top=30", "Left=20", "Height=300", "Width=400", "WindowState=1"})
        EXPECT_TRUE(Current.contains(QString::fromLatin1(Line))) << Line << " in " << Current;

    QWidget Reopened;
    LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), &Reopened);
    EXPECT_EQ(Reopened.geometry(), QRect(20, 30, 400, 300));
}

TEST_F(QuarvoTest, AMaximisedWindowReopensMaximisedOverItsStoredNormalRectangleAndACornerOffEveryScreenMovesToTheOrigin) {
    const QString Key = GetMonitorLayoutKey();
    UserRegWriteString(MainKey, QString(), QStringLiteral("PositionProfile"),
                       QLatin1Char('[') + Key + QStringLiteral("]\r\nTop=50\r\nLeft=60\r\nHeight=200\r\nWidth=300\r\nWindowState=3\r\n"));
    QWidget Window;
    LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), &Window);
    Window.show();
    EXPECT_TRUE(Window.isMaximized());
    // The maximised state must not overwrite the normal rectangle, as that is what the window
    // returns to when it is restored.
    EXPECT_EQ(Window.normalGeometry(), QRect(60, 50, 300, 200));

    UserRegWriteString(MainKey, QString(), QStringLiteral("PositionProfile"),
                       QLatin1Char('[') + Key + QStringLiteral("]\r\nTop=-9000\r\nLeft=-9000\r\nHeight=200\r\nWidth=300\r\n"));
    QWidget Lost;
    LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), &Lost);
    EXPECT_EQ(Lost.geometry(), QRect(0, 0, 300, 200));
}

// A start for the notification area where there is none shows the window minimised: its placement, read at the first
// activation, must not restore it.
TEST_F(QuarvoTest, AMinimisedWindowStaysMinimisedOverItsPlacementAndTakesItOnWhenRestored) {
    const QString Key = GetMonitorLayoutKey();
    for (const int Stored : {1, 3}) {
        UserRegWriteString(MainKey, QString(), QStringLiteral("PositionProfile"),
                           QLatin1Char('[') + Key + QStringLiteral("]\r\nTop=50\r\nLeft=60\r\nHeight=200\r\nWidth=300\r\n") +
                               QStringLiteral("WindowState=%1\r\n").arg(Stored));
        QWidget Window;
        Window.setWindowState(Qt::WindowMinimized);
        Window.show();
        LoadWindowPlacement(MainKey, QString(), QStringLiteral("PositionProfile"), &Window);
        EXPECT_TRUE(Window.isMinimized()) << Stored;
        // Clearing just the minimised bit keeps a maximised bit that the load has set, so a stored
        // 3 now shows as maximised and a stored 1 as normal.
        Window.setWindowState(Window.windowState() & ~Qt::WindowMinimized);
        EXPECT_EQ(Window.isMaximized(), Stored == 3);
        if (Stored == 1) {
            EXPECT_EQ(Window.geometry(), QRect(60, 50, 300, 200));
        }
    }
}

// The start's check of the local build list: an older build whose program file is placed but whose second file is
// not is unfinished, and the check marks the program file done, which must be saved back.
TEST_F(QuarvoTest, AnUnfinishedOnlineUpdateIsFoundAndAFailedSaveOfItsRepairedListIsShownOnAVisibleStart) {
    QTemporaryDir Folder;
    const QString ListFile = Folder.filePath(QStringLiteral("builds.qol"));
    // Writes a fresh list with one update, one build and two file actions, none marked done here.
    // It runs again before a further check, because a successful check leaves its repaired flag in
    // the file.
    const auto WriteList = [&] {
        auto List = CreateRoot<TQClass_Updates>();
        auto* Update = List->AddClassToCollection<TQClass_Update>();
        Update->SetMajorVersion(10);
        auto* Build = Update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
        Build->SetVersion(QStringLiteral("10.1"));
        Build->SetBuildNr(QStringLiteral("0000"));
        for (const char* File : {"BIN\\ferrix.exe", "README.TXT"})
            Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>()->SetFileName(QLatin1String(File));
        List->SaveQuarvoClassToFile(ListFile);
    };
    // Reads the list again from disk, so it sees what was saved and not what the check held in
    // memory. It looks for the bare name ferrix.exe although the list stores a folder before it,
    // and it answers false both when no build is found and when the first action is not done.
    const auto ProgramFileDone = [&] {
        auto List = CreateRoot<TQClass_Updates>();
        TQClass_BuildUpdate* Build =
            List->GetLastUpdateFromFileByUpdateFile(ListFile, QStringLiteral("ferrix.exe"), 0, 0);
        return Build && Build->GetUpdateActions()->Action(0)->Done();
    };
    QStringList Shown;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };

    WriteList();
    EXPECT_TRUE(OnlineUpdateUnfinished(ListFile, true));
    EXPECT_TRUE(ProgramFileDone()) << "the repaired flag is saved";
    EXPECT_TRUE(Shown.isEmpty());

    for (const bool Visible : {true, false}) {
        SCOPED_TRACE(Visible ? "visible start" : "hidden start");
        WriteList();
        Shown.clear();
        bool Unfinished = false;
        {
            // The limit makes the save of the repaired list fail. The inner block lifts it before
            // the next round writes its list, which would fail as well.
            const FileSizeLimit Limit(8);
            ASSERT_TRUE(Limit.IsSet());
            Unfinished = OnlineUpdateUnfinished(ListFile, Visible);
        }
        EXPECT_TRUE(Unfinished) << "the update is still finished after a failed save";
        EXPECT_FALSE(ProgramFileDone());
        // The failure is reported once on a visible start and not at all on a hidden one; the
        // answer of the check is the same for both.
        EXPECT_EQ(Shown.size(), Visible ? 1 : 0) << Shown.join(QLatin1Char('|')).toStdString();
    }

    // A missing list means nothing is unfinished and is no error. Shown is still empty from the
    // hidden round, so an entry would come from this call.
    EXPECT_FALSE(OnlineUpdateUnfinished(Folder.filePath(QStringLiteral("none.qol")), true));
    EXPECT_TRUE(Shown.isEmpty());
}

TEST_F(QuarvoTest, AFolderWithoutConfigurationFileShowsText1044AndEndsTheStart) {
    QTemporaryDir Folder;
    QStringList Shown;
    // Stands in for running the dialog: it copies the label texts while the dialog exists and
    // returns at once, so the start goes on without a user.
    ExecModalHandler = [&](QDialog& Dialog) {
        for (QLabel* Label : Dialog.findChildren<QLabel*>()) Shown << Label->text();
        return 1;
    };
    {
        TQuarvoOM Window({QStringLiteral("-af") + Folder.path()});
        QSignalSpy Failed(&Window, &TQuarvoOM::StartFailed);
        Window.show();
        // The start runs from the event loop after show(), so events are pumped until the failure
        // signal arrives. The 10 seconds bound the wait if it does not come.
        QElapsedTimer Timer;
        Timer.start();
        while (Failed.isEmpty() && Timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(Failed.size(), 1);
        const QString Expected = QStringLiteral("The file %1/QUARVO.INI could not be opened.").arg(Folder.path());
        EXPECT_EQ(Window.LastStartError(), Expected);
        // The dialog wraps long lines.
        EXPECT_TRUE(Shown.join(QString()).remove(QLatin1Char('\n')).contains(Expected)) << Shown.join(QLatin1Char('|'));
        EXPECT_FALSE(StartUpFinished);
    }
    // Read after the window is destroyed. The default of -1 tells a stored 0 from a value that is
    // missing.
    EXPECT_EQ(UserRegReadInteger(QString(), QStringLiteral("System"), QStringLiteral("Handle"), -1), 0);
}

TEST_F(QuarvoTest, ASpellCheckerSwitchTakesOnlyAStored0Or1) {
    struct Case {
        const char* Stored;
        bool Before;
        bool After;
    };
    // For 1 and 0 the switch starts at the opposite value, so a change is visible. For 7, yes and
    // no stored text it must keep what it had: 7 leaves true, yes leaves false.
    for (const Case C : {Case{"1", false, true}, Case{"0", true, false}, Case{"7", true, true}, Case{"yes", false, false},
                         Case{nullptr, true, true}}) {
        testing::ResetGlobalState();
        if (C.Stored)
            UserRegWriteString(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                               QStringLiteral("SpellChecker"), QString::fromLatin1(C.Stored));
        bool Switch = C.Before;
        ReadEditOptionSwitch(QStringLiteral("SpellChecker"), Switch);
        EXPECT_EQ(Switch, C.After) << (C.Stored ? C.Stored : "(none)");
    }
}

TEST_F(QuarvoTest, ACommandTextRunsOnlyAKnownCommandNumber) {
    TQuarvoMethodHandler Handler;
    QuarvoMethodHandler = &Handler;
    try {
        // The number before the comma is the command; the message names ID 2 without the rest of
        // the text.
        ExecuteMethodText(QStringLiteral("2,Section=1"));
        ADD_FAILURE() << "no command is registered";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("The method with the ID:2 is not available."));
    }
    try {
        ExecuteMethodText(QStringLiteral("open plan"));
        ADD_FAILURE() << "not a number";
    } catch (const EConvertError& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("open plan"))) << E.Message;
    }
}

} // namespace

TEST_F(QuarvoTest, BothTreesShowTheProgramsImages) {
    GLOBAL_Images = new TGLOBAL_Images;
    QTemporaryDir Folder;
    TQuarvoOM Window({QStringLiteral("-af") + Folder.path()});
    // Pointers are compared: both trees must share the one image list, not hold equal copies.
    for (const TQuarvoTreeView* Tree : {Window.DatabaseTree(), Window.SystemTree()})
        EXPECT_EQ(Tree->Images(), PropertyImages);
    EXPECT_EQ(PropertyImages->size(), 687);
}

TEST_F(QuarvoTest, TheStripPicturesAndTheHelpAndInformationButtonsShowTheProgramsImages) {
    GLOBAL_Images = new TGLOBAL_Images;
    QTemporaryDir Folder;
    TQuarvoOM Window({QStringLiteral("-af") + Folder.path()});
    const QSize Size(PropertyImageSize, PropertyImageSize);
    const QList<QPair<const char*, int>> Pictures{{"Im_Obj", 127}, {"Im_Met", 302}};
    // The strip pictures are drawn when their strips first show: both panels collapsed.
    for (const auto& [Name, Image] : Pictures) {
        const auto* Picture = Window.findChild<QLabel*>(QString::fromLatin1(Name));
        ASSERT_NE(Picture, nullptr) << Name;
        EXPECT_TRUE(Picture->pixmap().isNull()) << Name;
    }
    Window.show();
    // Collapsing both panels brings up their strips, and with them the labels that had no pixmap
    // above.
    Window.QOM_HideQOM();
    Window.QOM_HideMethodList();
    for (const auto& [Name, Image] : Pictures) {
        SCOPED_TRACE(Name);
        auto* Picture = Window.findChild<QLabel*>(QString::fromLatin1(Name));
        ASSERT_NE(Picture, nullptr);
        ASSERT_TRUE(Picture->isVisible());
        EXPECT_EQ(Picture->pixmap().toImage(), PropertyImages->at(Image).pixmap(Size).toImage());
    }
    const QList<QPair<const char*, int>> Buttons{{"BT_Help", 197}, {"BT_Info", 343}};
    for (const auto& [Name, Image] : Buttons) {
        SCOPED_TRACE(Name);
        auto* Button = Window.findChild<QAbstractButton*>(QString::fromLatin1(Name));
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->icon().pixmap(Size).toImage(), PropertyImages->at(Image).pixmap(Size).toImage());
    }
}
