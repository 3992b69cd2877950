// Installing object types from package folders into a copy of the default system library, all or nothing;
// exporting them into a folder and a password-protected archive; packing the system folders.
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quarvo;

namespace {

// The SHA-256 of every file below the folder, by relative path.
std::map<QString, QByteArray> Digests(const QString& AFolder) {
    // Ordered by path, so two results can be compared with ==, which notices added, missing and
    // changed files alike.
    std::map<QString, QByteArray> digests;
    // Hidden files are included, as a leftover whose name starts with a dot would otherwise go
    // unnoticed.
    QDirIterator it(AFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(AFolder);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        // EXPECT and not ASSERT, because the fatal form cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        digests[root.relativeFilePath(file)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return digests;
}

QStringList Files(const QString& AFolder) {
    QStringList names;
    // The names come out sorted, in the order of the map; the digests are not needed here.
    for (const auto& [name, digest] : Digests(AFolder)) names << name;
    return names;
}

// Loads LTPDEF.SYS from the folder, appends a version set to the object type and saves it back.
// The folder must therefore hold a generated library already. The assertion on a missing object
// type leaves only this helper, not the test that called it.
void SetObjectTypeVersion(const QString& ALtpdefFolder, const QString& ADescriptor, const QString& AVersion) {
    auto definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    definitions->LoadQuarvoClassFromFile(ALtpdefFolder + QStringLiteral("LTPDEF.SYS"), true);
    TQClass_ObjectType* objectType = definitions->FindObjectType(ADescriptor, false);
    ASSERT_NE(objectType, nullptr);
    auto* set = objectType->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(AVersion);
    set->SetErrorType(TErrorType::et_Warning);
    definitions->SaveUpdates(ALtpdefFolder);
}

// Lets 7zz check the data of all entries, so a protected archive gives 0 only with the right
// password. The result is -1 if the program crashed.
int SevenZipTest(const QString& AArchive, const QString& APassword) {
    QProcess process;
    process.start(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + APassword, AArchive});
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// With -slt each entry is listed with its own "Path = ..." line, which the tests search for, so
// paths are compared as they stand in the archive.
QString SevenZipListing(const QString& AArchive, const QString& APassword) {
    QProcess process;
    process.start(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-p") + APassword,
                                          AArchive});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A copy of the default system library, loaded, and the package folder QVTESTPK made from its sources: a second
// object type (version 2.0.0) with a dictionary, a mask and a data type that uses the dictionary.
class ObjectTypeInstallationTest : public test::SystemLibraryTest {
protected:
    void SetUp() override {
        test::SystemLibraryTest::SetUp();
        Package = FTempFolder.path() + QStringLiteral("/PACKAGES/QVTESTPK/");
        // The order is fixed: the package must be generated before its LTPDEF.SYS can be given a
        // version, and both need the temporary folder from the base SetUp. The library is loaded
        // last and fills the global holders.
        GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"), Package);
        SetObjectTypeVersion(Package, QStringLiteral("QVTESTPK"), QStringLiteral("2.0.0"));
        LoadSystemLibrary(false);
    }

    // Copies of the four global holders, for comparing after a failure.
    struct Snapshot {
        std::unique_ptr<TQ_Quarvo> Definitions, Dictionaries, Masks, Description;
    };
    static Snapshot TakeSnapshot() {
        return {QuarvoObjectTypeDefinitions->CreateRootClassCopy(), QuarvoDictionaryRegistration->CreateRootClassCopy(),
                QuarvoInputMaskRegistration->CreateRootClassCopy(), QuarvoMeasurementDescription->CreateRootClassCopy()};
    }
    // Compares by content and not by address; a holder that was replaced by an equal object counts
    // as unchanged.
    static void ExpectUnchanged(Snapshot& ASnapshot) {
        EXPECT_TRUE(QuarvoObjectTypeDefinitions->Compare_ClassIdenticalWith(ASnapshot.Definitions.get()));
        EXPECT_TRUE(QuarvoDictionaryRegistration->Compare_ClassIdenticalWith(ASnapshot.Dictionaries.get()));
        EXPECT_TRUE(QuarvoInputMaskRegistration->Compare_ClassIdenticalWith(ASnapshot.Masks.get()));
        EXPECT_TRUE(QuarvoMeasurementDescription->Compare_ClassIdenticalWith(ASnapshot.Description.get()));
    }

    QString Package;
};

TEST_F(ObjectTypeInstallationTest, AnInstalledObjectTypeComesWithItsMaskDictionaryAndDataType) {
    // The second round finds QVTESTPK already in place. The count below must still be 1, so the
    // old entry is replaced and no second one added.
    for (int round = 0; round < 2; ++round) { // installing again replaces it
        InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), true);
        EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
        EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false), nullptr);
    }
    int count = 0;
    // The comparison counts as 1 or 0, so the sum is the number of object types with that
    // descriptor.
    for (int i = 0; i < QuarvoObjectTypeDefinitions->ObjectTypes()->Count(); ++i)
        count += QuarvoObjectTypeDefinitions->ObjectTypes()->ObjectType(i)->Descriptor() == QLatin1String("QVTESTPK");
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(QFileInfo::exists(SyslibFolder + QStringLiteral("QVTKIND.QSD")));
    EXPECT_TRUE(QFileInfo::exists(SyslibFolder + QStringLiteral("QVTMGEN.QBM")));
    // nothing is left beside the system library folder
    EXPECT_EQ(QDir(FTempFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"PACKAGES", "SYSLIB"}));

    // Everything is freed and read again, so the checks below speak of the files on disk and not
    // of objects left in memory by the installation.
    FreeSystemLibrary();
    LoadSystemLibrary(false);
    const TQClass_ObjectType* installed = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->VersionStr(), QStringLiteral("2.0.0"));
    EXPECT_NE(QuarvoInputMaskRegistration->RegistrationItems()->Count(), 0);
    EXPECT_NE(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("QVTKIND")), nullptr);
    EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QVD")), nullptr);
    EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("SIX")), nullptr);
}

TEST_F(ObjectTypeInstallationTest, AFailedInstallationLeavesTheSystemLibraryAsItWas) {
    // The state is recorded twice, as digests of the files and as copies of the loaded objects,
    // since a failure could leave either of them changed.
    const auto before = Digests(SyslibFolder);
    Snapshot snapshot = TakeSnapshot();

    // a damaged measurement description in the package
    QFile invdef(Package + QStringLiteral("INVDEF.SYS"));
    // ReadWrite keeps the existing content; WriteOnly would empty the file before it could be cut
    // to half its size.
    ASSERT_TRUE(invdef.open(QIODevice::ReadWrite));
    invdef.resize(invdef.size() / 2);
    invdef.close();
    // Any error derived from Exception will do here, as the damaged file may be noticed at
    // different points while it is read.
    EXPECT_THROW(InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), true), Exception);
    EXPECT_EQ(Digests(SyslibFolder), before);
    ExpectUnchanged(snapshot);

    // a failure during the commit, after its first move
    GenerateSystemLibrary(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/packages/QVTESTPK"), Package);
    // Called during the commit with the number of moves made so far. Throwing at 1 means that one
    // file has already been moved and has to be moved back.
    InstallCommitFault = [](int AMoveCount) {
        if (AMoveCount == 1) throw EQuarvoError::CreateStr(QStringLiteral("injected"));
    };
    EXPECT_THROW(InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), true), EQuarvoError);
    // The hook is global; left in place, it would also break the commits of later installations.
    InstallCommitFault = nullptr;
    EXPECT_EQ(Digests(SyslibFolder), before);
    ExpectUnchanged(snapshot);
    EXPECT_EQ(QDir(FTempFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"PACKAGES", "SYSLIB"}));

    // a descriptor that is no plain name is refused before anything is read
    EXPECT_THROW(InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("../QVTESTPK"), true), EQuarvoError);
    EXPECT_EQ(Digests(SyslibFolder), before);
}

// A process that ends in the middle of the commit's moves (a crash, a kill) leaves files of both states in the
// system library; the next load undoes the moves done, from the journal beside the folder, and removes the work
// folders.
TEST_F(ObjectTypeInstallationTest, AnInstallationEndedInItsCommitIsUndoneByTheNextLoad) {
    const auto before = Digests(SyslibFolder);
    // Stops after the first, the second and the fifth move, so the undo has to cope with a
    // different number of files each time. Each round must restore the library fully, because the
    // next one starts from it.
    for (const int movesDone : {1, 2, 5}) {
        SCOPED_TRACE(movesDone);
        // The child works on its own copy of the memory but on the same files. The global objects
        // of the parent are not touched by what the child installs.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallCommitFault = [movesDone](int AMoveCount) {
                // _exit runs no destructors and no exit handlers, so the journal, the lock and the
                // work folders stay behind as after a kill. The code 3 tells the parent that the
                // hook was reached.
                if (AMoveCount == movesDone) _exit(3);
            };
            try {
                InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), false);
            } catch (...) {
            }
            // Reached only if the commit made fewer moves than asked for or the installation
            // failed. The child must end here in any case; otherwise it would go on running the
            // tests as a second process.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // An exit code of 0 would mean that nothing was interrupted, and the checks below would
        // prove nothing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the commit has fewer moves";
        EXPECT_NE(Digests(SyslibFolder), before) << "the moves done are on disk";
        {
            // while another program holds the installation's lock, its journal is its own: nothing is rolled back
            const QFileInfo syslib(QDir::cleanPath(SyslibFolder));
            QLockFile running(syslib.absolutePath() + QStringLiteral("/.") + syslib.fileName() +
                              QStringLiteral("-install.journal.lock"));
            // Does not wait. The lock file still names the child, which has ended, so QLockFile
            // treats it as stale and takes it over.
            ASSERT_TRUE(running.tryLock(0)) << "the killed installation's lock is taken over";
            const auto changed = Digests(SyslibFolder);
            // Called directly and not through LoadSystemLibrary, so that only the rollback is
            // tried. With the lock held it must leave the half-moved files as they are.
            FinishInterruptedInstallation(SyslibFolder);
            EXPECT_EQ(Digests(SyslibFolder), changed);
        }
        // a lock file that names no program: one killed between creating its lock and writing its name into it
        // leaves it empty; held by a running program (its file lock), it is that program's, else it is taken over
        const QFileInfo syslib(QDir::cleanPath(SyslibFolder));
        const QString lockFile =
            syslib.absolutePath() + QStringLiteral("/.") + syslib.fileName() + QStringLiteral("-install.journal.lock");
        {
            QFile empty(lockFile);
            // The lock above was released and its file removed when its block ended; this creates
            // a new one with no content.
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file lock belongs to the open file and ends when it is closed at the end of this
            // block, while the empty lock file itself stays on disk.
            ASSERT_EQ(::flock(empty.handle(), LOCK_EX | LOCK_NB), 0);
            const auto changed = Digests(SyslibFolder);
            FinishInterruptedInstallation(SyslibFolder);
            EXPECT_EQ(Digests(SyslibFolder), changed) << "the empty lock of a running program is its own";
        }
        // Makes sure that the load below really meets an empty lock file that nobody holds.
        ASSERT_TRUE(QFileInfo(lockFile).exists() && QFileInfo(lockFile).size() == 0);

        // Now nothing holds the lock, so the load takes it over, undoes the moves from the journal
        // and only then reads the library.
        LoadSystemLibrary(false);
        EXPECT_EQ(Digests(SyslibFolder), before);
        EXPECT_EQ(QDir(FTempFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"PACKAGES", "SYSLIB"}));
        // The loaded objects are checked as well as the files: the object type of the interrupted
        // installation must not appear in them.
        EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
    }
    // and the next installation finds the library whole
    InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), false);
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
}

TEST_F(ObjectTypeInstallationTest, AnOldENISOWithFirstGenerationTypesRemovesThemFirst) {
    for (const char* descriptor : {"ENISO002", "Q1BORLOG", "Q1SPRING"}) {
        // Empty object types with only a descriptor are enough; the installation is expected to
        // find them by name.
        auto* objectType = QuarvoObjectTypeDefinitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QLatin1String(descriptor));
    }
    // The version makes this ENISO002 an old one for the installation, which is the condition for
    // removing the two Q1 types.
    auto* set = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("ENISO002"), false)
                    ->ObjectTypeVersionOptionSets()
                    ->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    set->SetVersionStr(QStringLiteral("9.0.5"));
    // Saved, so that the files on disk and the loaded definitions agree before the installation
    // starts.
    QuarvoObjectTypeDefinitions->SaveUpdates(SyslibFolder);

    InstallObjectTypeIntoSystemLibrary(Package, QStringLiteral("QVTESTPK"), false);
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("Q1BORLOG"), false), nullptr);
    EXPECT_EQ(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("Q1SPRING"), false), nullptr);
    // Only the two Q1 types go; the old ENISO002 itself stays beside the newly installed type.
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("ENISO002"), false), nullptr);
    EXPECT_NE(QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVTESTPK"), false), nullptr);
}

TEST_F(ObjectTypeInstallationTest, ExportWritesThePackageFilesAndAnArchiveThePasswordProtects) {
    // files that come with object types, and some that an export leaves out
    ASSERT_TRUE(QDir().mkpath(SyslibFolder + QStringLiteral("LAYOUTS")));
    // The first two are expected in the export. PTK25_SC.QLO is left out although it lies in the
    // same folder as they do, and A.QLO lies in a subfolder.
    for (const char* name : {"QVBORE.QLS", "GEO.UGL", "PTK25_SC.QLO", "LAYOUTS/A.QLO"}) {
        QFile file(SyslibFolder + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const QString exportFolder = FTempFolder.path() + QStringLiteral("/EXPORT/");
    const QString archive = FTempFolder.path() + QStringLiteral("/export.zip");
    // Only QVBORE is chosen. QVDOCDSC must therefore be missing from the exported LTPDEF.SYS,
    // which shows that the definitions are reduced and not copied whole.
    TStringList objectTypes;
    objectTypes.Add(QStringLiteral("QVBORE"));
    ExportObjectTypes(objectTypes, exportFolder, archive, QStringLiteral("pw"));

    const QStringList exported = Files(exportFolder);
    for (const char* name : {"LTPDEF.SYS", "MSKREG.SYS", "DICREG.SYS", "INVDEF.SYS", "IMEXFLTR.SYS", "QVBORE.QLS",
                             "GEO.UGL", "QSOIL.QSD", "QVBMGEN.QBM"})
        EXPECT_TRUE(exported.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(exported.contains(QStringLiteral("PTK25_SC.QLO")));
    EXPECT_FALSE(exported.contains(QStringLiteral("LAYOUTS/A.QLO")));
    // Loaded into an object of its own, so the lookups see the exported file and not the global
    // definitions.
    auto exportedDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    exportedDefinitions->LoadQuarvoClassFromFile(exportFolder + QStringLiteral("LTPDEF.SYS"), true);
    EXPECT_NE(exportedDefinitions->FindObjectType(QStringLiteral("QVBORE"), false), nullptr);
    EXPECT_EQ(exportedDefinitions->FindObjectType(QStringLiteral("QVDOCDSC"), false), nullptr);

    EXPECT_EQ(SevenZipTest(archive, QStringLiteral("pw")), 0);
    // Without this check an archive written with no password at all would pass the line above.
    EXPECT_NE(SevenZipTest(archive, QStringLiteral("other")), 0);
    // The entry is stored without a folder in front, so unpacking puts the files straight into the
    // chosen folder.
    EXPECT_TRUE(SevenZipListing(archive, QStringLiteral("pw")).contains(QStringLiteral("Path = LTPDEF.SYS")));

    const QString plain = FTempFolder.path() + QStringLiteral("/plain.zip");
    // Exports once more into the folder that the first export filled; the files already there must
    // not make it fail.
    ExportObjectTypes(objectTypes, exportFolder, plain, QString());
    EXPECT_EQ(SevenZipTest(plain, QString()), 0);
}

TEST_F(ObjectTypeInstallationTest, TheSystemFoldersArePackedRelativeToTheProgramData) {
    {
        QFile ini(FTempFolder.path() + QStringLiteral("/QUARVO.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\r\n");
    }
    InitQuarvoConfig({QStringLiteral("-af") + FTempFolder.path()});
    test::UseSystemLibraryFolder(SyslibFolder);
    TQClass_QuarvoConfigSystem& system = *QuarvoConfig->GetConfigSystem();
    // One file in each folder, as the listing is searched for a file path per folder. An empty
    // file is enough.
    for (const QString& folder : {system.ConfigFolder(), system.QueryDefFolder(), system.SourceFolder()}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("X.TXT"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString archive = ZipSystemFolders(QString(), QString(), false);
    // The archive is written to the temporary folder of the system and not to that of the test,
    // which is why the test removes it itself at the end.
    EXPECT_EQ(archive, IncludeTrailingPathDelimiter(QDir::tempPath()) + QStringLiteral("Quarvo configuration.ZIP"));
    const QString listing = SevenZipListing(archive, QString());
    // The paths are relative to the folder given with -af: the system library appears as SYSLIB/
    // and the INI file at the top level.
    for (const char* path : {"SYSLIB/LTPDEF.SYS", "CONFIG/X.TXT", "QUERYDEF/X.TXT", "SOURCE/X.TXT", "QUARVO.INI"})
        EXPECT_TRUE(listing.contains(QStringLiteral("Path = ") + QLatin1String(path))) << path;
    EXPECT_FALSE(listing.contains(QStringLiteral("LAYOUTS/")));
    QFile::remove(archive);
}

} // namespace
