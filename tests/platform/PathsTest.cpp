// Paths on a case-sensitive file system: resolving the case of existing files, Windows paths from data, the name
// helpers, and the whole-file save.
#include "platform/Paths.h"
#include "platform/Exceptions.h"
#include "support/FileSizeLimit.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

class PathsTest : public QuarvoTest {
protected:
    QTemporaryDir Dir;
    void Touch(const QString& Relative) {
        QDir(Dir.path()).mkpath(QFileInfo(Relative).path());
        QFile f(Dir.filePath(Relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString P(const QString& Relative) const { return Dir.path() + PathDelim + Relative; }
};

TEST_F(PathsTest, ResolveFileCaseFindsEveryComponentWithoutCase) {
    Touch(QStringLiteral("System/LTPDEF.sys"));
    Touch(QStringLiteral("Both/A.txt"));
    Touch(QStringLiteral("Both/a.txt"));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("System/LTPDEF.sys"))), P(QStringLiteral("System/LTPDEF.sys")));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("SYSTEM/ltpdef.SYS"))), P(QStringLiteral("System/LTPDEF.sys")));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("system/"))), P(QStringLiteral("System/")));
    // exact spelling wins; else the first variant in code-unit order
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("both/a.txt"))), P(QStringLiteral("Both/a.txt")));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("both/A.TXT"))), P(QStringLiteral("Both/A.txt")));
    // a folder spelled as on disk: only the name is looked for
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("System/ltpdef.SYS"))), P(QStringLiteral("System/LTPDEF.sys")));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("System/Missing.Dat"))), P(QStringLiteral("System/Missing.Dat")));
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("System/LTPDEF.sys/x"))), P(QStringLiteral("System/LTPDEF.sys/x")));
    // a new file keeps its spelling inside the resolved folder
    EXPECT_EQ(ResolveFileCase(P(QStringLiteral("SYSTEM/New/File.Dat"))), P(QStringLiteral("System/New/File.Dat")));
    EXPECT_EQ(ResolveFileCase(QString()), QString());
}

TEST_F(PathsTest, ToLocalPathConvertsWindowsPaths) {
    Touch(QStringLiteral("Data/Layout.QLO"));
    QString windows = P(QStringLiteral("DATA\\layout.qlo"));
    EXPECT_EQ(ToLocalPath(windows), P(QStringLiteral("Data/Layout.QLO")));
    EXPECT_EQ(ToLocalPath(QStringLiteral("C:\\TEMP\\debug.xml")), QDir::tempPath() + QStringLiteral("/debug.xml"));
    EXPECT_EQ(ToLocalPath(QStringLiteral("c:\\temp")), QDir::tempPath());
    const QString drive = ToLocalPath(QStringLiteral("D:\\Data\\x.dat"));
    EXPECT_EQ(drive, QStringLiteral("D:/Data/x.dat"));
    EXPECT_FALSE(QFileInfo::exists(drive));
    EXPECT_FALSE(QFileInfo::exists(ToLocalPath(QStringLiteral("C:\\TEMPORARY\\x.dat"))));
}

TEST_F(PathsTest, NameHelpersAcceptBothDelimiters) {
    struct Case {
        QString Path, Name, Folder, Ext;
    };
    const Case cases[] = {
        {QStringLiteral("/a/b/c.txt"), QStringLiteral("c.txt"), QStringLiteral("/a/b/"), QStringLiteral(".txt")},
        {QStringLiteral("C:\\a\\B.QLO"), QStringLiteral("B.QLO"), QStringLiteral("C:\\a\\"), QStringLiteral(".QLO")},
        {QStringLiteral("dir.d/file"), QStringLiteral("file"), QStringLiteral("dir.d/"), QString()},
        {QStringLiteral("x.tar.gz"), QStringLiteral("x.tar.gz"), QString(), QStringLiteral(".gz")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileName(c.Path), c.Name) << c.Path.toStdString();
        EXPECT_EQ(ExtractFilePath(c.Path), c.Folder) << c.Path.toStdString();
        EXPECT_EQ(ExtractFileExt(c.Path), c.Ext) << c.Path.toStdString();
    }
    EXPECT_EQ(ChangeFileExt(QStringLiteral("a\\b.old"), QStringLiteral(".new")), QStringLiteral("a\\b.new"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("dir.d/file"), QStringLiteral(".x")), QStringLiteral("dir.d/file.x"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("a")), QStringLiteral("a/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("a\\")), QStringLiteral("a\\"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("a\\")), QStringLiteral("a"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("a/")), QStringLiteral("a"));
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("a")), QStringLiteral("a"));
}

TEST_F(PathsTest, CaseInsensitiveFilter) {
    EXPECT_EQ(CaseInsensitiveFilter(QStringLiteral("*.QLO")), QStringLiteral("*.[Qq][Ll][Oo]"));
    EXPECT_EQ(CaseInsensitiveFilter(QStringLiteral("x1_*.s")), QStringLiteral("[Xx]1_*.[Ss]"));
}

// A save that fails leaves the old file, and says why: a write that fails only when the buffered bytes reach the
// disk at the end is a write error, not a file that cannot be created.
TEST_F(PathsTest, SaveFileReplacingKeepsTheOldFileAndTellsWriteFromCreateErrors) {
    const QString name = P(QStringLiteral("Data.TXT"));
    SaveFileReplacing(P(QStringLiteral("data.txt")), QByteArray("old"));
    SaveFileReplacing(name, QByteArray("new")); // replaces the file of the other case
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")});
    EXPECT_THROW(SaveFileReplacing(P(QStringLiteral("data.txt/inside")), QByteArray("x")), EFCreateError);

    // A file-size limit makes the bytes fail when they are written out; small unchecked writes stay in the buffer
    // until the commit.
    {
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.IsSet());
        EXPECT_THROW(SaveFileReplacing(name,
                                       [](QIODevice& File) {
                                           for (int i = 0; i < 100; ++i) File.write(QByteArray(40, 'x'));
                                       }),
                     EWriteError);
        EXPECT_THROW(SaveFileReplacing(name, QByteArray(4000, 'x')), EWriteError);
    }
    QFile file(P(QStringLiteral("data.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.txt")}); // no temporary file
}
