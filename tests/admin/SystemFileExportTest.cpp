// The system-file export through the main window: the archive's entries as python3's zipfile reads them, the layouts
// only when ticked, full names for a folder outside the program-data folder, a replaced archive, and OK disabled
// until the target folder exists.
#include "admin/commands/TMethSendSysData.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/management/ArchiveFileChoice.h"
#include "editors/management/ArchiveTestSupport.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "runtime/ui/TQAction.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SystemFileExportTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        System = QuarvoConfig->GetConfigSystem();
        Data = System->ProgramDataFolder();
        for (const QString& Name : {QStringLiteral("QUERYDEF/Wells.QDO"), QStringLiteral("SOURCE/import/rules.txt"),
                                    QStringLiteral("LAYOUTS/Borehole.QLO"), QStringLiteral("CONFIG/Site.CON")})
            WriteFile(Data + Name, "data");
        Ini = QuarvoConfig->QuarvoIniFileName();
        ASSERT_FALSE(Ini.isEmpty());
        if (!QFileInfo::exists(Ini)) WriteFile(Ini, "[System]\n");
    }
    static void WriteFile(const QString& AName, const QByteArray& ABytes) {
        QDir().mkpath(QFileInfo(AName).path());
        QFile File(AName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    }
    // Runs the window at the system root: the file chosen (the fixture's file dialog answers Archive), the layouts
    // ticked or not, OK clicked; Ready tells whether OK was enabled then.
    void Export(bool ALayouts) {
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TMethSendSysData*>(&AForm);
            if (!Form) return int(mrCancel);
            EXPECT_FALSE(Form->ButtonOK->isEnabled());
            EXPECT_TRUE(Form->FileChoice->btn_OpenFolder->isHidden());
            EXPECT_EQ(Form->FileChoice->lbl_FileName->text(), GetText(8389));
            emit Form->FileChoice->lbl_FileName->clicked();
            Ready = Form->ButtonOK->isEnabled();
            Form->cbx_layouts->setChecked(ALayouts);
            if (Ready) Form->ButtonOK->click();
            return int(mrCancel);
        };
        StartOn(*Window->SystemRoot(), TMethodIdent::CWT_SendSysData);
    }

    TQClass_QuarvoConfigSystem* System = nullptr;
    QString Data;
    QString Ini;
    bool Ready = false;
};

} // namespace

TEST_F(SystemFileExportTest, TheArchiveHoldsTheSystemFoldersUnderRelativeNamesAndTheLayoutsOnlyWhenTicked) {
    WriteFile(Archive, "an older archive");
    Export(false);
    ASSERT_TRUE(Ready);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Messages, QStringList{GetText(10426)});
    const QStringList Entries = ZipEntryNames(Archive);
    const std::string Listed = Entries.join(QLatin1Char(' ')).toStdString();
    for (const char* Name : {"SYSLIB/LTPDEF.SYS", "CONFIG/Site.CON", "QUERYDEF/Wells.QDO", "SOURCE/import/rules.txt"})
        EXPECT_TRUE(Entries.contains(QLatin1String(Name))) << Name << " in " << Listed;
    EXPECT_TRUE(Entries.contains(QFileInfo(Ini).fileName())) << Listed;
    EXPECT_TRUE(Entries.filter(QStringLiteral("LAYOUTS/")).isEmpty()) << Listed;
    EXPECT_TRUE(Entries.filter(QStringLiteral("../")).isEmpty()) << Listed;

    Messages.clear();
    Export(true);
    EXPECT_EQ(Messages, QStringList{GetText(10426)});
    EXPECT_TRUE(ZipEntryNames(Archive).contains(QStringLiteral("LAYOUTS/Borehole.QLO")));
}

TEST_F(SystemFileExportTest, AFolderOutsideTheProgramDataFolderIsStoredUnderItsFullNames) {
    QTemporaryDir Outside;
    const QString Library = Outside.filePath(QStringLiteral("LIBRARY/"));
    WriteFile(Library + QStringLiteral("LTPDEF.SYS"), "types");
    const QString Kept = System->SyslibFolder;
    System->SyslibFolder = Library;
    Export(false);
    System->SyslibFolder = Kept;
    const QStringList Entries = ZipEntryNames(Archive);
    const QString Full = Library + QStringLiteral("LTPDEF.SYS");
    EXPECT_TRUE(Entries.contains(Full.mid(1))) << Entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(Entries.contains(QStringLiteral("SYSLIB/LTPDEF.SYS")));
}

TEST_F(SystemFileExportTest, OKStaysDisabledWhileTheTargetFolderIsMissing) {
    Archive = Folder.filePath(QStringLiteral("missing/system.zip"));
    Export(false);
    EXPECT_FALSE(Ready);
    EXPECT_FALSE(QFileInfo::exists(Archive));
    EXPECT_TRUE(Messages.isEmpty());
}

// Cancelled in the busy window while the files are gathered: no archive is left and nothing is said.
TEST_F(SystemFileExportTest, ACancelledExportLeavesNoArchiveAndNoMessage) {
    auto Busy = std::make_unique<TQAction>();
    quarvo::QAction = Busy.get();
    const auto Restore = qScopeGuard([] { quarvo::QAction = nullptr; });
    // the user's cancel, seen each time the busy window lets events through
    QTimer Cancel;
    Cancel.setInterval(0);
    QObject::connect(&Cancel, &QTimer::timeout, [] { ProgressCancelled = true; });
    Cancel.start();
    Export(false);
    Cancel.stop();
    ASSERT_TRUE(Ready);
    EXPECT_TRUE(ProgressCancelled);
    EXPECT_FALSE(QFileInfo::exists(Archive));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SystemFileExportTest, AFailedWriteReachesTheErrorDialogAndSaysNoExportFinished) {
    // a folder in the archive's place cannot be replaced by the archive
    ASSERT_TRUE(QDir().mkpath(Archive));
    Export(false);
    ASSERT_TRUE(Ready);
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(Archive).isDir());
}
