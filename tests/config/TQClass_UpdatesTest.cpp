// The build lists of the online update: comparisons and look-ups on the list, the class file, and the update
// actions that place a build's files in a temporary installation (the program-data folder of the test).
#include "config/TQClass_Updates.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoProgramBuild.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "runtime/io/QuarvoFiles.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

using namespace quarvo;

namespace {

// A build with one action per file name.
TQClass_BuildUpdate* AddBuild(TQClass_BuildUpdates& AList, const QString& ABuildNr, const QStringList& AFiles,
                              const QString& AVersion = QStringLiteral("10.1")) {
    auto* Build = AList.AddClassToCollection<TQClass_BuildUpdate>();
    Build->SetVersion(AVersion);
    Build->SetBuildNr(ABuildNr);
    Build->SetBuildTime(EncodeDate(2024, 7, 1));
    for (const QString& File : AFiles)
        Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>()->SetFileName(File);
    return Build;
}

TQClass_Update* AddUpdate(TQClass_Updates& AList, quint8 AMajor) {
    auto* Update = AList.AddClassToCollection<TQClass_Update>();
    Update->SetMajorVersion(AMajor);
    return Update;
}

int CompareBuildNr(const QString& A, const QString& B) {
    auto Build = CreateRoot<TQClass_BuildUpdate>();
    Build->SetBuildNr(A);
    return Build->CompareBuildNr(B);
}

TEST_F(QuarvoTest, BuildNumbersCompareByTheirThreeParts) {
    const struct {
        const char* Build;
        int Result;
    } Cases[] = {{"q2680524", 0},  {"Q2700123", 1}, {"Q2670525", 1}, {"Q2690523", 1},
                 {"Q2680424", -1}, {"Q2680624", 1}, {"Q2670524", -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(CompareBuildNr(QLatin1String(Case.Build), QStringLiteral("Q2680524")), Case.Result) << Case.Build;
    EXPECT_THROW(CompareBuildNr(QStringLiteral("Qabc0524"), QStringLiteral("Q2680524")), Exception);
}

TEST_F(QuarvoTest, TheLastBuildOfAListIsFoundByItsFileAndMajorVersion) {
    auto List = CreateRoot<TQClass_Updates>();
    EXPECT_EQ(List->GetLastBuildUpdate(0), nullptr);
    TQClass_BuildUpdates& Nine = *AddUpdate(*List, 9)->GetBuildUpdates();
    TQClass_BuildUpdates& Ten = *AddUpdate(*List, 10)->GetBuildUpdates();
    TQClass_BuildUpdate* Old = AddBuild(Nine, QStringLiteral("Q2500101"), {QStringLiteral("BIN\\ferrix.exe")});
    TQClass_BuildUpdate* First = AddBuild(Ten, QStringLiteral("Q2680101"), {QStringLiteral("BIN\\ferrix.exe")});
    TQClass_BuildUpdate* Middle = AddBuild(Ten, QStringLiteral("Q2680201"), {QStringLiteral("BIN\\ferrix.exe")});
    AddBuild(Ten, QStringLiteral("Q2680301"), {QStringLiteral("README.TXT")});
    TQClass_BuildUpdate* Last = AddBuild(Ten, QStringLiteral("Q2680401"), {QStringLiteral("BIN\\ferrix.exe")});
    // 0 and anything below 1 take the first update, whatever its major version
    EXPECT_EQ(List->GetLastBuildUpdate(0), Old);
    EXPECT_EQ(List->GetLastBuildUpdate(-3), Old);
    EXPECT_EQ(List->GetLastBuildUpdate(10), Last);
    EXPECT_EQ(List->GetLastBuildUpdate(11), nullptr);
    EXPECT_EQ(Ten.GetLastUpdateByUpdateFile(QStringLiteral("ferrix.exe"), 1), Middle);
    EXPECT_EQ(Ten.GetLastUpdateByUpdateFile(QStringLiteral("ferrix.exe"), 2), First);
    EXPECT_EQ(Ten.GetLastUpdateByUpdateFile(QStringLiteral("ferrix.exe"), 3), nullptr);
    EXPECT_EQ(Nine.GetLastUpdateByUpdateFile(QStringLiteral("ferrix.exe"), 1), nullptr);
    EXPECT_EQ(Ten.GetLastUpdateByUpdateFile(QStringLiteral("FERRIX.EXE"), 0), nullptr) << "the name keeps its case";
}

TEST_F(QuarvoTest, AddingABuildFilesItUnderItsMajorVersionOnceUnlessItNamesNoProgramFile) {
    auto Server = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdates& Offered = *AddUpdate(*Server, 10)->GetBuildUpdates();
    const TQClass_BuildUpdate* Exchanged =
        AddBuild(Offered, QStringLiteral("Q2690523"), {QStringLiteral("BIN\\ferrix.exe")}, QStringLiteral("10"));
    const TQClass_BuildUpdate* Program =
        AddBuild(Offered, QStringLiteral("Q2690524"), {QStringLiteral("quarvo.exe")}, QStringLiteral("10.2.1"));

    auto Local = CreateRoot<TQClass_Updates>();
    Local->AddBuildUpdate(nullptr);
    EXPECT_EQ(Local->Count(), 0);
    for (int Round = 1; Round <= 3; ++Round) {
        Local->AddBuildUpdate(Exchanged);
        Local->AddBuildUpdate(Program);
        ASSERT_EQ(Local->Count(), 1) << "one update for major version 10";
        EXPECT_EQ(Local->Update(0)->MajorVersion(), 10);
        // the "ferrix.exe" build is appended on every call, the "quarvo.exe" build once
        EXPECT_EQ(Local->Update(0)->GetBuildUpdates()->Count(), Round + 1);
    }
    EXPECT_TRUE(Local->Update(0)->GetLastBuildUpdate()->IsEqual(Program));

    // a build on which an action was done is no longer the server's
    TQClass_BuildUpdate* Recorded = Local->Update(0)->GetLastBuildUpdate();
    Recorded->GetUpdateActions()->Action(0)->SetDone(true);
    EXPECT_FALSE(Recorded->IsEqual(Program));
    EXPECT_FALSE(Program->IsEqual(Recorded));
    EXPECT_FALSE(Recorded->IsEqual(nullptr));

    auto Wrong = CreateRoot<TQClass_BuildUpdate>();
    Wrong->SetVersion(QStringLiteral("ten"));
    EXPECT_THROW(Local->AddBuildUpdate(Wrong.get()), Exception);
}

class BuildListFileTest : public QuarvoTest {
protected:
    QString Path(const QString& AName) const { return Folder.filePath(AName); }
    QTemporaryDir Folder;
};

TEST_F(BuildListFileTest, TheListIsWrittenAsVersionTwoPointTwoTheSameTwiceAndReadBack) {
    auto List = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Build = AddBuild(*AddUpdate(*List, 10)->GetBuildUpdates(), QStringLiteral("Q2690523"),
                                          {QStringLiteral("BIN\\ferrix.exe"), QStringLiteral("SYSLIB\\LTPDEF.SYS")});
    Build->SetBackupFolder(QStringLiteral("/data/BACKUP_1"));
    Build->GetUpdateActions()->Action(1)->SetDone(true);
    List->SaveQuarvoClassToFile(Path("a.qol"));
    List->SaveQuarvoClassToFile(Path("b.qol"));
    QFile A(Path("a.qol")), B(Path("b.qol"));
    ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly));
    EXPECT_EQ(A.readAll(), B.readAll());
    QString Error;
    const QStringList Lines = test::ClassStreamDump(Path("a.qol"), Error, QStringLiteral("--header"));
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
    EXPECT_EQ(Lines.value(0), QStringLiteral("header old-id=0 id=\"QUARVO-UPDATES\" version=2.2"));
    EXPECT_EQ(Lines.value(1), QStringLiteral("node ident=0 class=908 items=1"));
    EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(), [](const QString& ALine) {
        return ALine.trimmed() == QStringLiteral("prop ident=2 code=2 value=\"Q2690523\"");
    })) << Lines.join('\n').toStdString();

    auto Loaded = CreateRoot<TQClass_Updates>();
    const TQClass_BuildUpdate* Again =
        Loaded->GetLastUpdateFromFileByUpdateFile(Path("a.qol"), QStringLiteral("ferrix.exe"), 10, 0);
    ASSERT_NE(Again, nullptr);
    EXPECT_TRUE(Again->IsEqual(Build));
    EXPECT_EQ(Again->BackupFolder(), QStringLiteral("/data/BACKUP_1"));
    EXPECT_EQ(Again->GetUpdateActions()->Action(0)->Updatemode(), 2) << "the default copy rule";
    EXPECT_EQ(CreateRoot<TQClass_Updates>()->GetLastUpdateFromFileByUpdateFile(Path("none.qol"),
                                                                               QStringLiteral("ferrix.exe"), 0, 0),
              nullptr);
}

// Older lists (2.0 as the program wrote them before, 1.x with single-byte texts) are read; a newer list and a file
// that is no build list are refused with the header errors, and the file stays.
TEST_F(BuildListFileTest, OlderListsAreReadAndNewerOrForeignOnesRefused) {
    auto List = CreateRoot<TQClass_Updates>();
    AddBuild(*AddUpdate(*List, 10)->GetBuildUpdates(), QStringLiteral("Q2690523"), {QStringLiteral("BIN\\ferrix.exe")});
    TQuarvoStream Stream;
    List->SaveQuarvoClassToStream(Stream);
    const QByteArray Current = Stream.Bytes();
    const int VersionAt = 4 + int(QByteArrayLiteral("QUARVO-UPDATES").size());
    ASSERT_EQ(Current.at(VersionAt), 2);
    ASSERT_EQ(Current.at(VersionAt + 1), 2);
    const auto WithVersion = [&](char AHigh, char ALow) {
        QByteArray Bytes = Current;
        Bytes[VersionAt] = AHigh;
        Bytes[VersionAt + 1] = ALow;
        return Bytes;
    };
    const auto Write = [&](const QString& AName, const QByteArray& ABytes) {
        QFile File(Path(AName));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
        return File.fileName();
    };
    EXPECT_NE(CreateRoot<TQClass_Updates>()->GetLastUpdateFromFileByUpdateFile(Write("old.qol", WithVersion(2, 0)),
                                                                               QStringLiteral("ferrix.exe"), 10, 0),
              nullptr);

    const QString Newer = Write("newer.qol", WithVersion(2, 3));
    const QString NewerText = test::ErrorText([&] {
        CreateRoot<TQClass_Updates>()->GetLastUpdateFromFileByUpdateFile(Newer, QStringLiteral("ferrix.exe"), 10, 0);
    });
    EXPECT_TRUE(NewerText.contains(GetTextFmt(1627, {2, 2}))) << NewerText.toStdString();
    EXPECT_TRUE(QFile::exists(Newer));

    const QString Foreign = Write("foreign.qol", QByteArray(40, 'x'));
    const QString ForeignText = test::ErrorText([&] {
        CreateRoot<TQClass_Updates>()->GetLastUpdateFromFileByUpdateFile(Foreign, QStringLiteral("ferrix.exe"), 10, 0);
    });
    EXPECT_TRUE(ForeignText.contains(GetTextFmt(1633, {QStringLiteral("QUARVO-UPDATES")})))
        << ForeignText.toStdString();
}

// ---- the update actions in a temporary installation ----

class UpdateActionTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        InitQuarvoConfig({QStringLiteral("-af") + Install.path()});
        P = QuarvoConfig->GetConfigSystem()->ProgramDataFolder();
        U = P + QStringLiteral("UPDATESHUTTLE/");
    }
    void TearDown() override {
        DoneQuarvoConfig();
        QuarvoTest::TearDown();
    }
    static void WriteFile(const QString& AFile, const QByteArray& ABytes, TDateTime AAge) {
        QDir().mkpath(QFileInfo(AFile).absolutePath());
        QFile File(AFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << AFile.toStdString();
        File.write(ABytes);
        File.close();
        ASSERT_TRUE(SetFileDateTime(AFile, AAge));
    }
    static QByteArray Read(const QString& AFile) {
        QFile File(AFile);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    std::unique_ptr<TQClass_UpdateAction> Action(const QString& AFileName, quint8 ARule = 2) const {
        auto Result = CreateRoot<TQClass_UpdateAction>();
        Result->SetFileName(AFileName);
        Result->SetUpdatemode(ARule);
        return Result;
    }

    QTemporaryDir Install;
    QString P, U;
    const TDateTime Older = EncodeDate(2024, 1, 10) + EncodeTime(8, 0, 0, 0);
    const TDateTime Newer = EncodeDate(2024, 6, 20) + EncodeTime(8, 0, 0, 0);
};

TEST_F(UpdateActionTest, FileNamesMapToTheirPlacesInTheInstallation) {
    const QString Program = QCoreApplication::applicationFilePath();
    const struct {
        const char* FileName;
        QString Dest;
    } Cases[] = {
        {"BIN\\ferrix.exe", Program},
        {"quarvo.exe", Program},
        {"BIN\\Quarvo.EXE", P + QStringLiteral("BIN/Quarvo.EXE")},
        {"README.TXT", P + QStringLiteral("README.TXT")},
        {"DOCS\\README.TXT", P + QStringLiteral("README.TXT")},
        {"DOCS\\SUB\\A.TXT", P + QStringLiteral("SUB/A.TXT")},
        {"syslib\\X.SYS", P + QStringLiteral("SYSLIB/X.SYS")},
        {"Config\\plugins.cfg", P + QStringLiteral("CONFIG/plugins.cfg")},
        {"SOURCE\\a.src", P + QStringLiteral("SOURCE/a.src")},
        {"SHUTTLE\\tool", QCoreApplication::applicationDirPath() + QStringLiteral("/tool")},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Action(QLatin1String(Case.FileName))->GetDestFile(), Case.Dest) << Case.FileName;
}

// Each copy rule with an existing target: whether the file is replaced, whether the action counts as done, and the
// backup of the old target below the backup folder.
TEST_F(UpdateActionTest, TheCopyRulesDecideReplacementAndCompletion) {
    const struct {
        quint8 Rule;
        TDateTime SourceAge;
        TDateTime TargetAge;
        bool Replaced;
        bool Done;
    } Cases[] = {
        {0, 0, 0, true, true},   // equal ages: not older, copied
        {0, -1, 0, false, true}, // an older package file leaves the newer target, which counts
        {1, 0, 0, false, true},  // equal ages: not copied, done
        {1, 1, 0, true, true},   // strictly newer: copied
        {2, -1, 0, true, true},  // always copied, even older over newer
        {3, 1, 0, false, true},  // never copied, done
    };
    int Round = 0;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(Case.Rule) << " case " << Round);
        const QString Name = QStringLiteral("DOCS\\F%1.TXT").arg(Round++);
        auto Step = Action(Name, Case.Rule);
        const QString Target = Step->GetDestFile();
        WriteFile(U + QString(Name).replace('\\', '/'), "new",
                  Case.SourceAge < 0   ? Older
                  : Case.SourceAge > 0 ? Newer
                                       : EncodeDate(2024, 3, 1));
        WriteFile(Target, "old", Case.TargetAge == 0 ? EncodeDate(2024, 3, 1) : Older);
        const QString Backup = Install.filePath(QStringLiteral("BACKUP_X"));
        Step->DoAction(Backup);
        EXPECT_EQ(Read(Target), Case.Replaced ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(Step->Done(), Case.Done);
        EXPECT_EQ(Step->ErrorMsg(), QString());
        EXPECT_EQ(Read(Backup + QLatin1Char('/') + QString(Name).replace('\\', '/')), QByteArray("old"));
    }
}

TEST_F(UpdateActionTest, AMissingPackageFileAndARefusedTargetLeaveTheActionNotDone) {
    auto Missing = Action(QStringLiteral("BIN\\tool"));
    Missing->DoAction(P + QStringLiteral("BACKUP_X"));
    EXPECT_FALSE(Missing->Done());
    EXPECT_EQ(Missing->ErrorMsg(), GetTextFmt(3692, {U + QStringLiteral("BIN/tool")}));

    // rule 2 never counts a target it did not replace: a target that cannot be written stays not done
    auto Blocked = Action(QStringLiteral("BIN\\tool"));
    WriteFile(U + QStringLiteral("BIN/tool"), "new", Newer);
    QDir().mkpath(P + QStringLiteral("BIN/tool/inside"));
    EXPECT_THROW(Blocked->DoAction(P + QStringLiteral("BACKUP_X")), Exception);
    EXPECT_FALSE(Blocked->Done());
}

// Names from a downloaded list that would place or back up a file outside the installation are refused.
TEST_F(UpdateActionTest, NamesThatLeaveTheInstallationAreRefused) {
    const QString Outside =
        QFileInfo(Install.path()).absolutePath() + QStringLiteral("/x-") + QFileInfo(Install.path()).fileName();
    WriteFile(Outside, "outside", Older);
    const QString Relative = QStringLiteral("BIN\\..\\..\\x-") + QFileInfo(Install.path()).fileName();
    // the package file that the name reaches from the update folder
    QDir().mkpath(U + QStringLiteral("BIN"));
    WriteFile(P + QStringLiteral("x-") + QFileInfo(Install.path()).fileName(), "package", Newer);
    for (const QString& Name : {Relative, QStringLiteral("..\\x"), QStringLiteral("/etc/x"), QStringLiteral("C:\\x")}) {
        auto Step = Action(Name);
        Step->DoAction(P + QStringLiteral("BACKUP_X"));
        EXPECT_FALSE(Step->Done()) << Name.toStdString();
        EXPECT_EQ(Step->ErrorMsg(), GetTextFmt(5637, {Name}));
    }
    EXPECT_EQ(Read(Outside), QByteArray("outside"));
    EXPECT_FALSE(QDir(P + QStringLiteral("BACKUP_X")).exists()) << "nothing was backed up";
}

TEST_F(UpdateActionTest, ABuildCountsAsInstalledByTheProgramsBuildAndTheFileAges) {
    auto Build = CreateRoot<TQClass_BuildUpdate>();
    Build->SetBuildNr(QuarvoBuildNr());
    // two minutes after the own build time (16:02:30), still in the same hundredth of a day (up to 16:04:48)
    Build->SetBuildTime(QuarvoBuildTime() + 2.0 / 1440);
    TQClass_UpdateActions& Actions = *Build->GetUpdateActions();
    Actions.AddClassToCollection<TQClass_UpdateAction>()->SetFileName(QStringLiteral("BIN\\ferrix.exe"));
    Actions.AddClassToCollection<TQClass_UpdateAction>()->SetFileName(QStringLiteral("DOCS\\A.TXT"));
    Actions.Action(1)->SetErrorMsg(QStringLiteral("an earlier failure"));
    WriteFile(U + QStringLiteral("DOCS/A.TXT"), "new", Newer);
    WriteFile(P + QStringLiteral("A.TXT"), "new", Newer);
    bool ShouldSave = false;
    EXPECT_TRUE(Build->IsDone(false, ShouldSave));
    EXPECT_TRUE(ShouldSave);
    EXPECT_TRUE(Actions.Action(0)->Done());
    EXPECT_TRUE(Actions.Action(1)->Done());
    EXPECT_EQ(Actions.Action(1)->ErrorMsg(), QString());
    EXPECT_TRUE(Build->IsDone(false, ShouldSave));
    EXPECT_FALSE(ShouldSave) << "nothing changed the second time";

    // another age in the update folder resets the file; without the update folder the flag stays
    ASSERT_TRUE(SetFileDateTime(U + QStringLiteral("DOCS/A.TXT"), Older));
    EXPECT_FALSE(Build->IsDone(true, ShouldSave));
    EXPECT_TRUE(ShouldSave);
    EXPECT_FALSE(Actions.Action(1)->Done());
    EXPECT_TRUE(QDir(U).exists()) << "an incomplete build keeps its files";
    Actions.Action(1)->SetDone(true);
    Build->DeleteUpdateFiles();
    EXPECT_TRUE(Build->IsDone(true, ShouldSave));

    // a build of the same number in the next hundredth of a day, or a later number, is not installed yet
    Build->SetBuildTime(QuarvoBuildTime() + 10.0 / 1440);
    EXPECT_FALSE(Build->IsDone(false, ShouldSave));
    EXPECT_FALSE(Actions.Action(0)->Done());
    Build->SetBuildTime(QuarvoBuildTime());
    Build->SetBuildNr(QStringLiteral("Q2690523"));
    EXPECT_FALSE(Build->IsDone(false, ShouldSave));
}

} // namespace
