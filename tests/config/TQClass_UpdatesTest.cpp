// The build list of the online update: no list, no update; a list that exists cannot be read yet.
#include "config/TQClass_Updates.h"

#include "base/EQuarvoError.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

TEST_F(QuarvoTest, ABuildListNamesAnUpdateOnlyWhenItExistsAndAnExistingOneReportsItsFile) {
    QTemporaryDir Folder;
    const QString List = Folder.filePath(QStringLiteral("builds.qol"));
    EXPECT_EQ(TQClass_Updates::GetLastUpdateFromFileByUpdateFile(List, QStringLiteral("quarvo")), nullptr);
    QFile File(Folder.filePath(QStringLiteral("BUILDS.QOL")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("x");
    File.close();
    try {
        TQClass_Updates::GetLastUpdateFromFileByUpdateFile(List, QStringLiteral("quarvo"));
        ADD_FAILURE() << "an existing list must not pass as no update";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("The file %1 could not be opened.").arg(File.fileName()));
    }
}

} // namespace
