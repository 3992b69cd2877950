// The global system objects of start-up and shut-down.
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace quarvo;

class QuarvoGlobalRootsTest : public QuarvoTest {
protected:
    void TearDown() override { FreeGlobalRoots(); }
};

TEST_F(QuarvoGlobalRootsTest, CreateMakesTheTranslationTypesAndFreeRemovesThem) {
    ASSERT_EQ(GlobalTranslationTypes, nullptr);
    CreateGlobalRoots();
    ASSERT_NE(GlobalTranslationTypes, nullptr);
    EXPECT_EQ(GlobalTranslationTypes->ClassType(), TQClass_TranslationTypes::Class());
    EXPECT_EQ(GlobalTranslationTypes->ParentQuarvo, nullptr);
    EXPECT_EQ(GlobalTranslationTypes->Count(), 42);
    EXPECT_EQ(GlobalTranslationTypes->GetSignTable(2), QStringLiteral("NENNORM"));

    // a second start-up replaces the objects instead of adding rows
    CreateGlobalRoots();
    EXPECT_EQ(GlobalTranslationTypes->Count(), 42);

    FreeGlobalRoots();
    EXPECT_EQ(GlobalTranslationTypes, nullptr);
    FreeGlobalRoots(); // nothing left to free
    EXPECT_EQ(GlobalTranslationTypes, nullptr);
}

// The temporary folders listed during the run are removed with their content at shut-down; a listed folder that
// is gone already is passed over.
TEST_F(QuarvoGlobalRootsTest, FreeRemovesTheListedTemporaryFolders) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + QStringLiteral("/work");
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    QFile file(folder + QStringLiteral("/sub/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CreateGlobalRoots();
    ASSERT_NE(TempFolderList, nullptr);
    EXPECT_EQ(TempFolderList->Count(), 0);
    TempFolderList->Add(temp.path() + QStringLiteral("/gone"));
    TempFolderList->Add(folder);
    FreeGlobalRoots();
    EXPECT_EQ(TempFolderList, nullptr);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(temp.path()));
}
