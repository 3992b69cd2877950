// File and folder helpers: names, listings, copies by age, the program's errors, checks of edit fields, version
// information and the service switch.
#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "support/QuarvoTest.h"

#include <functional>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quarvo;

class QuarvoFilesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Root = Dir.path() + u'/';
    }

    // Writes the file (folders must exist); a valid Time becomes its last-modified time.
    void Write(const QString& Name, const QByteArray& Bytes, const QDateTime& Time = {}) {
        QFile file(Root + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        file.flush();
        if (Time.isValid()) {
            ASSERT_TRUE(file.setFileTime(Time, QFileDevice::FileModificationTime));
        }
    }
    QByteArray Read(const QString& Name) {
        QFile file(Root + Name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool Exists(const QString& Name) { return QFileInfo::exists(Root + Name); }

    QTemporaryDir Dir;
    QString Root;
};

TEST_F(QuarvoFilesTest, NameOperations) {
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("/a/b/calc.qlo")), QStringLiteral("calc"));
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("C:\\a.b\\calc.old.qlo")), QStringLiteral("calc.old"));
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("/a.b/calc")), QStringLiteral("calc"));
    EXPECT_EQ(FilePathWithoutExt(QStringLiteral("/a/b.c/d.txt")), QStringLiteral("/a/b.c/d"));
    EXPECT_EQ(FileExtWithoutDot(QStringLiteral("/x/a.txt")), QStringLiteral("txt"));
    EXPECT_EQ(FileExtWithoutDot(QStringLiteral("/x.y/a")), QString());
    EXPECT_EQ(ReplaceFileExt(QStringLiteral("/x/a.txt"), QStringLiteral(".pdf")), QStringLiteral("/x/a.pdf"));
    EXPECT_EQ(LastFolderName(QStringLiteral("/data/site/")), QStringLiteral("site"));
    EXPECT_EQ(LastFolderName(QStringLiteral("C:\\Data\\Site")), QStringLiteral("Site"));
    EXPECT_EQ(LastFolderName(QStringLiteral("site")), QStringLiteral("site"));
    EXPECT_EQ(AddSubFolder(QStringLiteral("/data"), QStringLiteral("sub")), QStringLiteral("/data/sub/"));
    EXPECT_EQ(AddSubFolder(QStringLiteral("/data/"), QStringLiteral("sub")), QStringLiteral("/data/sub/"));

    EXPECT_EQ(ValidFileName(QStringLiteral("a.b:c")), QStringLiteral("a_b_c"));
    EXPECT_EQ(ValidFileName(QStringLiteral("?<>|\"'*.,/\\:;x")), QStringLiteral("_____________x"));
    EXPECT_EQ(InvalidFileNameChars.size(), 13u);

    EXPECT_EQ(GetAbsoluteFileName(QStringLiteral("/p/q/base.qgf"), QStringLiteral("..\\pics\\a.jpg")),
              QStringLiteral("/p/pics/a.jpg"));
    EXPECT_EQ(GetAbsoluteFileName(QStringLiteral("/p/q/base.qgf"), QStringLiteral("a.jpg")),
              QStringLiteral("/p/q/a.jpg"));
    EXPECT_EQ(GetAbsoluteFileName(QStringLiteral("/p/q/base.qgf"), QStringLiteral("/r/./s/../a.jpg")),
              QStringLiteral("/r/a.jpg"));
    EXPECT_EQ(GetRelativeFileName(QStringLiteral("/p/q/base.qgf"), QStringLiteral("/p/pics/a.jpg")),
              QStringLiteral("../pics/a.jpg"));
    EXPECT_EQ(GetRelativeFileName(QStringLiteral("/p/q/base.qgf"), QStringLiteral("/p/q/a.jpg")),
              QStringLiteral("a.jpg"));

    EXPECT_TRUE(GetTempFolder().endsWith(u'/'));
    QString name = QStringLiteral("/x/y.txt");
    EXPECT_FALSE(ExpandToUNCName(name));
    EXPECT_EQ(name, QStringLiteral("/x/y.txt"));
    EXPECT_FALSE(GetComputerNameText(false).isEmpty());
}

TEST_F(QuarvoFilesTest, ShortenFileName) {
    EXPECT_EQ(ShortenFileName(QStringLiteral("/data/projects/2019/site/log.txt"), 10),
              QStringLiteral("/data/.../site/log.txt"));
    EXPECT_EQ(ShortenFileName(QStringLiteral("C:\\Data\\Projects\\2019\\Site\\log.txt"), 10),
              QStringLiteral("C:/.../Site/log.txt"));
    // shorter than the minimum, or two folder levels at most: unchanged
    EXPECT_EQ(ShortenFileName(QStringLiteral("/data/projects/2019/site/log.txt"), 40),
              QStringLiteral("/data/projects/2019/site/log.txt"));
    EXPECT_EQ(ShortenFileName(QStringLiteral("/data/site/log.txt"), 1), QStringLiteral("/data/site/log.txt"));
}

TEST_F(QuarvoFilesTest, UniqueFileNameCountsUp) {
    const QString base = Root + QStringLiteral("report");
    EXPECT_EQ(UniqueFileName(base, QStringLiteral(".pdf")), base + QStringLiteral(".pdf"));
    Write(QStringLiteral("report.pdf"), "1");
    Write(QStringLiteral("report (1).pdf"), "2");
    EXPECT_EQ(UniqueFileName(base, QStringLiteral(".pdf")), base + QStringLiteral(" (2).pdf"));

    EXPECT_FALSE(SameNameFilesExist(Root + QStringLiteral("report.pdf")));
    Write(QStringLiteral("report.TXT"), "3");
    EXPECT_TRUE(SameNameFilesExist(Root + QStringLiteral("report.pdf")));
}

TEST_F(QuarvoFilesTest, FindFilesByMasks) {
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("Sub")));
    for (const char* name : {"b.QGF", "a.qgf", "C.qgf", "d.txt", "Sub/e.qgf"}) Write(QString::fromLatin1(name), "");
    auto paths = [this](const QStringList& Names) {
        QStringList result;
        for (const QString& name : Names) result.append(Root + name);
        return result;
    };
    TStringList list;
    FindFilesByMasks(Dir.path(), QStringLiteral("*.qgf; *.QGF"), list, false);
    EXPECT_EQ(list.ToQStringList(), paths({"a.qgf", "b.QGF", "C.qgf"}));
    FindFilesByMasks(Dir.path() + QStringLiteral(";/no/such;") + Dir.path(), QStringLiteral("*.QGF;d.*"), list, true);
    EXPECT_EQ(list.ToQStringList(), paths({"a.qgf", "b.QGF", "C.qgf", "d.txt", "Sub/e.qgf"}));
    FindFilesByMasks(QString(), QStringLiteral("*"), list, false); // no folder: the list stays
    EXPECT_EQ(list.Count(), 5);
    FindFilesByMasks(Dir.path(), QString(), list, false);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(QuarvoFilesTest, GetFolderFileListListsFoldersAndSkipsHiddenOnes) {
    for (const char* folder : {"b/c", "a", ".hidden/inner"})
        ASSERT_TRUE(QDir(Root).mkpath(QString::fromLatin1(folder)));
    Write(QStringLiteral("file.txt"), "");
    TStringList list;
    list.Add(QStringLiteral("kept"));
    GetFolderFileList(Root, list, true, false);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("kept"), Root + "a", Root + "b", Root + "b/c"}));
    list.Clear();
    GetFolderFileList(Dir.path(), list, false, true);
    EXPECT_EQ(list.ToQStringList(), (QStringList{Root + ".hidden", Root + "a", Root + "b"}));
}

TEST_F(QuarvoFilesTest, CopyFileByModeComparesTimes) {
    const QDateTime time(QDate(2026, 3, 12), QTime(9, 30));
    struct Case {
        int mode;
        int sourceAge; // seconds older than the target (negative: newer)
        bool copies;
    } cases[] = {
        {0, 0, true}, {1, 0, false}, {1, -60, true}, {0, 60, false}, {2, 60, true}, {3, -60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", age " << c.sourceAge);
        Write(QStringLiteral("src.txt"), "new", time.addSecs(-c.sourceAge));
        Write(QStringLiteral("dst.txt"), "old", time);
        EXPECT_EQ(CopyFileByMode(Root + "src.txt", Root + "dst.txt", c.mode), c.copies);
        EXPECT_EQ(Read(QStringLiteral("dst.txt")), c.copies ? QByteArray("new") : QByteArray("old"));
    }
    // a missing target is copied in every mode, into a new folder, with the source's time
    EXPECT_TRUE(CopyFileByMode(Root + "src.txt", Root + "new/sub/dst.txt", 3));
    EXPECT_EQ(Read(QStringLiteral("new/sub/dst.txt")), QByteArray("new"));
    EXPECT_EQ(QFileInfo(Root + "new/sub/dst.txt").lastModified(), QFileInfo(Root + "src.txt").lastModified());
    // so the copy counts as equal: mode 1 does not copy it again
    EXPECT_FALSE(CopyFileByMode(Root + "src.txt", Root + "new/sub/dst.txt", 1));
    EXPECT_FALSE(CopyFileByMode(Root + "missing.txt", Root + "x.txt", 2));
}

TEST_F(QuarvoFilesTest, CopyAndMoveRaiseTheProgramsErrors) {
    try {
        CopyFileNormal(Root + "missing.txt", Root + "x.txt");
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.QDError(), 1044);
        EXPECT_EQ(e.Message, QStringLiteral("The file %1missing.txt could not be opened.").arg(Root));
    }

    Write(QStringLiteral("a.txt"), "A");
    try {
        CopyFileNormal(Root + "a.txt", Root + "no/folder/b.txt"); // the target's folder must exist
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.ErrorCategorie(), TQuarvoErrorCategorie::EC_IOError);
        ASSERT_EQ(e.Errors().Count(), 2);
        EXPECT_EQ(e.Errors()[1], QStringLiteral("The file %1no/folder/b.txt could not be created.").arg(Root));
    }
    // never onto itself: the file stays
    EXPECT_THROW(CopyFileNormal(Root + "a.txt", Root + "a.txt"), EQuarvoError);
    EXPECT_EQ(Read(QStringLiteral("a.txt")), QByteArray("A"));

    // a read-only source gives a writable copy that replaces the target
    Write(QStringLiteral("b.txt"), "old B");
    QFile::setPermissions(Root + "a.txt", QFileDevice::ReadOwner);
    CopyFileNormal(Root + "a.txt", Root + "b.txt");
    EXPECT_EQ(Read(QStringLiteral("b.txt")), QByteArray("A"));
    EXPECT_TRUE(QFileInfo(Root + "b.txt").isWritable());

    // a move never overwrites
    Write(QStringLiteral("c.txt"), "C");
    try {
        MoveFileChecked(Root + "c.txt", Root + "b.txt");
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.ErrorCategorie(), TQuarvoErrorCategorie::EC_IOError);
        EXPECT_EQ(e.Errors().Count(), 2);
    }
    EXPECT_EQ(Read(QStringLiteral("b.txt")), QByteArray("A"));
    EXPECT_EQ(Read(QStringLiteral("c.txt")), QByteArray("C"));
    MoveFileChecked(Root + "c.txt", Root + "d.txt");
    EXPECT_FALSE(Exists(QStringLiteral("c.txt")));
    EXPECT_EQ(Read(QStringLiteral("d.txt")), QByteArray("C"));
}

TEST_F(QuarvoFilesTest, CopyFolderFilesWithSubFoldersAndDeletedSources) {
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("src/sub/empty")));
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("dst")));
    const QDateTime time(QDate(2026, 3, 13), QTime(9, 30));
    Write(QStringLiteral("src/a.qgf"), "a", time);
    Write(QStringLiteral("src/sub/b.QGF"), "b", time);
    Write(QStringLiteral("src/c.txt"), "c", time);
    Write(QStringLiteral("dst/a.qgf"), "newer", time.addSecs(60));

    CopyFolderFiles(Root + "src", Root + "dst", QStringLiteral("*.qgf"), true, 0, false, true);
    EXPECT_EQ(Read(QStringLiteral("dst/a.qgf")), QByteArray("newer")); // the newer target stays
    EXPECT_EQ(Read(QStringLiteral("dst/sub/b.QGF")), QByteArray("b"));
    EXPECT_TRUE(QFileInfo(Root + "dst/sub/empty").isDir());
    EXPECT_FALSE(Exists(QStringLiteral("dst/c.txt")));
    // every matching source is deleted, also the one that was not copied
    EXPECT_FALSE(Exists(QStringLiteral("src/a.qgf")));
    EXPECT_FALSE(Exists(QStringLiteral("src/sub/b.QGF")));
    EXPECT_TRUE(Exists(QStringLiteral("src/c.txt")));
}

TEST_F(QuarvoFilesTest, DiskOperations) {
    try {
        ForceFileFolder(QStringLiteral("name-without-folder.txt"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.QDError(), 2759);
        EXPECT_EQ(e.Message, QStringLiteral("The directory 'name-without-folder.txt' could not be created."));
    }
    Write(QStringLiteral("blocker"), "");
    // The message names the folder that could not be made, not the file.
    for (const QString& name : {Root + "blocker/sub/x.txt", Root + "blocker/sub/"}) {
        try {
            ForceFileFolder(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.QDError(), 2759);
            EXPECT_EQ(e.Message, QStringLiteral("The directory '%1blocker/sub' could not be created.").arg(Root));
        }
    }
    ForceFileFolder(Root + "f1\\f2\\x.txt");
    EXPECT_TRUE(FolderExists(Root + "f1/f2"));

    EXPECT_TRUE(CreateEmptyFile(Root + "f1/empty.txt"));
    EXPECT_EQ(GetFileSizeByName(Root + "f1/empty.txt"), 0);
    EXPECT_EQ(GetFileSizeByName(Root + "f1/none.txt"), -1);
    AppendLineToUTF8File(Root + "f1/log.txt", QStringLiteral("Grüße"));
    AppendLineToUTF8File(Root + "f1/log.txt", QStringLiteral("2"));
    EXPECT_EQ(Read(QStringLiteral("f1/log.txt")), QByteArray("Gr\xC3\xBC\xC3\x9F"
                                                             "e\r\n2\r\n"));
    EXPECT_EQ(GetFileSizeByName(Root + "f1/log.txt"), 12);

    const TDateTime stamp = EncodeDate(2020, 5, 17) + EncodeTime(10, 30, 0, 0);
    EXPECT_TRUE(SetFileDateTime(Root + "f1/log.txt", stamp));
    EXPECT_DOUBLE_EQ(GetFileDateTime(Root + "f1/log.txt"), stamp);
    EXPECT_EQ(GetFileDateTime(Root + "f1/none.txt"), 0);

    EXPECT_EQ(ChangeFileExtOnDisk(Root + "f1/log.txt", QStringLiteral(".bak")), Root + "f1/log.bak");
    EXPECT_TRUE(Exists(QStringLiteral("f1/log.bak")));
    EXPECT_EQ(ChangeFileExtOnDisk(Root + "f1/none.txt", QStringLiteral(".bak")), Root + "f1/none.bak");

    EXPECT_TRUE(TryDeleteFile(Root + "f1/log.bak"));
    EXPECT_FALSE(TryDeleteFile(Root + "f1/log.bak"));
    EXPECT_FALSE(TryDeleteFile(Root + "f1")); // a folder is no file

    const QString temp = CreateTempFileName();
    EXPECT_TRUE(QFileInfo(temp).isFile());
    EXPECT_TRUE(ExtractFileName(temp).startsWith(QStringLiteral("QUA")));
    EXPECT_TRUE(temp.endsWith(QStringLiteral(".tmp")));
    EXPECT_EQ(ExtractFilePath(temp), GetTempFolder());
    EXPECT_NE(CreateTempFileName(), temp);
    QFile::remove(temp);
}

TEST_F(QuarvoFilesTest, WritersReplaceACaseVariantInsteadOfAddingASecondFile) {
    struct Case {
        const char* Writer;
        std::function<void(const QString&)> Write;
        QByteArray Expected; // the file's bytes afterwards
    };
    const Case cases[] = {
        {"SaveTextFileUTF8", [](const QString& Name) { SaveTextFileUTF8(Name, QStringLiteral("new")); },
         "\xEF\xBB\xBFnew\r\n"},
        {"TPTO_Protokoll::SaveToFile",
         [](const QString& Name) {
             TPTO_Protokoll protocol;
             protocol.SetSaveName(Name);
             protocol.Add(QStringLiteral("new"));
             protocol.SaveToFile();
         },
         "\xEF\xBB\xBFnew\r\n"},
        {"AppendLineToUTF8File", [](const QString& Name) { AppendLineToUTF8File(Name, QStringLiteral("new")); },
         "old\r\nnew\r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(QDir(Root).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Root + "Sub"));
        Write(QStringLiteral("Sub/REPORT.TXT"), "old\r\n");
        c.Write(Root + "sub/report.txt");
        EXPECT_EQ(QDir(Root + "Sub").entryList(QDir::Files), QStringList{"REPORT.TXT"}) << c.Writer;
        EXPECT_EQ(QDir(Root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Sub"}) << c.Writer;
        EXPECT_EQ(Read(QStringLiteral("Sub/REPORT.TXT")), c.Expected) << c.Writer;
    }
    // the readers find the file the same way
    EXPECT_EQ(LoadTextFileUTF8(Root + "sub/report.txt"), QStringLiteral("old\r\nnew\r\n"));
    EXPECT_EQ(LoadTextFile(Root + "SUB/Report.txt"), QStringLiteral("old\r\nnew\r\n"));
}

TEST_F(QuarvoFilesTest, DeleteFolderTreeNeverTakesTheCurrentFolderOrTheRoot) {
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("tree/a/b")));
    Write(QStringLiteral("tree/a/b/x.txt"), "x");
    Write(QStringLiteral("keep.txt"), "k");
    const QString current = QDir::currentPath();
    QDir::setCurrent(Root);
    DeleteFolderTree(QString());
    DeleteFolderTree(QStringLiteral("/"));
    QDir::setCurrent(current);
    EXPECT_TRUE(Exists(QStringLiteral("keep.txt")));
    EXPECT_TRUE(Exists(QStringLiteral("tree/a/b/x.txt")));
    DeleteFolderTree(Root + "tree\\");
    EXPECT_FALSE(Exists(QStringLiteral("tree")));
    EXPECT_TRUE(Exists(QStringLiteral("keep.txt")));
}

TEST_F(QuarvoFilesTest, FreeGlobalRootsDeletesTheListedFiles) {
    CreateGlobalRoots();
    ASSERT_NE(TempFilesToDelete, nullptr);
    Write(QStringLiteral("t1.tmp"), "");
    Write(QStringLiteral("t2.tmp"), "");
    TempFilesToDelete->Add(Root + "t1.tmp");
    TempFilesToDelete->Add(Root + "gone.tmp"); // missing: skipped
    TempFilesToDelete->Add(Root + "t2.tmp");
    FreeGlobalRoots();
    EXPECT_EQ(TempFilesToDelete, nullptr);
    EXPECT_FALSE(Exists(QStringLiteral("t1.tmp")));
    EXPECT_FALSE(Exists(QStringLiteral("t2.tmp")));
}

TEST_F(QuarvoFilesTest, ChecksOfEditFields) {
    Write(QStringLiteral("there.txt"), "");
    const QString file = Root + "there.txt";
    const QString missing = Root + "missing.txt";
    using Check = void (*)(const QString&, int&, QString&);
    const struct {
        Check check;
        QString text;
        int image;
        QString hint;
    } cases[] = {
        {CheckFileExists, file, 364, QString()},
        {CheckFileExists, missing, 420, QStringLiteral("The file %1 does not exist.").arg(missing)},
        {CheckFolderExists, Root, 364, QString()},
        {CheckFolderExists, missing, 420, QStringLiteral("The folder %1 does not exist.").arg(missing)},
        {CheckFileNotExists, missing, 364, QString()},
        {CheckFileNotExists, file, 420, QStringLiteral("The file %1 already exists!").arg(file)},
        {CheckNotEmpty, QStringLiteral("x"), 364, QString()},
        {CheckNotEmpty, QString(), 420, QStringLiteral("This input must not be empty.")},
        {CheckFileExists, QString(), -1, QString()},
        {CheckFolderExists, QString(), -1, QString()},
        {CheckFileNotExists, QString(), -1, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        int image = 7;
        QString hint = QStringLiteral("old");
        c.check(c.text, image, hint);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(hint, c.hint);
    }
}

TEST_F(QuarvoFilesTest, VersionInformationOnlyForTheRunningProgram) {
    const TVerInfo self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.HasVerInfo());
    EXPECT_EQ(self.GetTranslationCount(), 1);
    EXPECT_EQ(self.GetTranslation(0), QStringLiteral("040704E4"));
    EXPECT_EQ(self.GetTranslation(1), QString());
    EXPECT_EQ(self.FixedFileInfo().dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(GetExeFileDescription(), QStringLiteral("Quarvo"));
    EXPECT_EQ(self.GetString(QStringLiteral("040704E4"), QStringLiteral("NoSuchName")), QString());

    Write(QStringLiteral("other.exe"), "MZ");
    const TVerInfo other(Root + "other.exe");
    EXPECT_FALSE(other.HasVerInfo());
    EXPECT_EQ(other.GetTranslation(0), QString());
    EXPECT_EQ(other.GetString(QStringLiteral("040704E4"), QStringLiteral("FileDescription")), QString());
    EXPECT_EQ(other.GetError(), QString());
}

TEST_F(QuarvoFilesTest, ServiceMachineOnlyByTheInstallationsSettings) {
    EXPECT_FALSE(IsServiceMachine());
    SysRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ServiceMachines"),
                      QStringLiteral("other-host, ") + GetComputerNameText(false).toUpper());
    EXPECT_TRUE(IsServiceMachine());
    SysRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ServiceMachines"), QString());
    EXPECT_FALSE(IsServiceMachine());

    SysRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ServiceShareFolder"), Root);
    EXPECT_FALSE(IsServiceMachine());
    const QString programFolder = QCoreApplication::applicationDirPath();
    SysRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ServiceShareFolder"),
                      ExtractFilePath(programFolder));
    EXPECT_TRUE(IsServiceMachine());
}
