// File names and listings by masks.
#include "runtime/io/QuarvoFiles.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

class QuarvoFilesTest : public QuarvoTest {};

TEST_F(QuarvoFilesTest, FileNameWithoutExt) {
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("/a/b/calc.qlo")), QStringLiteral("calc"));
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("C:\\a.b\\calc.old.qlo")), QStringLiteral("calc.old"));
    EXPECT_EQ(FileNameWithoutExt(QStringLiteral("/a.b/calc")), QStringLiteral("calc"));
}

TEST_F(QuarvoFilesTest, FindFilesByMasks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sub")));
    for (const char* name : {"b.QGF", "a.qgf", "C.qgf", "d.txt", "Sub/e.qgf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString root = dir.path() + QLatin1Char('/');
    auto paths = [&root](const QStringList& Names) {
        QStringList result;
        for (const QString& name : Names) result.append(root + name);
        return result;
    };
    TStringList list;
    FindFilesByMasks(dir.path(), QStringLiteral("*.qgf; *.QGF"), list, false);
    EXPECT_EQ(list.ToQStringList(), paths({"a.qgf", "b.QGF", "C.qgf"}));
    FindFilesByMasks(dir.path() + QStringLiteral(";/no/such;") + dir.path(), QStringLiteral("*.QGF;d.*"), list, true);
    EXPECT_EQ(list.ToQStringList(), paths({"a.qgf", "b.QGF", "C.qgf", "d.txt", "Sub/e.qgf"}));
    FindFilesByMasks(QString(), QStringLiteral("*"), list, false); // no folder: the list stays
    EXPECT_EQ(list.Count(), 5);
    FindFilesByMasks(dir.path(), QString(), list, false);
    EXPECT_EQ(list.Count(), 0);
}
