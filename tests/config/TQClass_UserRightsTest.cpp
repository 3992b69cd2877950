// The rights of the current user in a database: project options, hidden projects, hidden and user commands.
#include "config/TQClass_UserRights.h"

#include "support/QuarvoTest.h"

using namespace quarvo;

class UserRightsTest : public QuarvoTest {
protected:
    std::unique_ptr<TQClass_UserRights> R = CreateRoot<TQClass_UserRights>();

    void AddRight(int Typ, const QString& Val) {
        auto* right = R->AddClassToCollection<TQClass_UserRight>();
        right->SetTyp(Typ);
        right->SetVal(Val);
    }
};

TEST_F(UserRightsTest, WithoutRecordsNothingIsHidden) {
    EXPECT_EQ(R->CheckProjectOptions(QStringLiteral("P00001"), 3), 3);
    EXPECT_FALSE(R->IsHiddenMethod(0));
    EXPECT_FALSE(R->IsUserMethod(0));
    EXPECT_EQ(R->GetLabParams(), QString());
    EXPECT_FALSE(R->HasRightVal(0));
    EXPECT_FALSE(R->DatabaseHasUserConfigEntries);
}

TEST_F(UserRightsTest, ProjectOptionsAndHiddenProjects) {
    AddRight(8, QStringLiteral("P00001=99")); // another Typ: not read
    AddRight(7, QStringLiteral("p00001=1"));  // the project id compares exactly
    AddRight(7, QStringLiteral("P00001=37"));
    AddRight(7, QStringLiteral("P00001=5")); // only the first match counts
    AddRight(7, QStringLiteral("P00002=12ab"));
    AddRight(7, QStringLiteral("P00003=x"));
    AddRight(7, QStringLiteral("P00004"));
    const struct {
        const char* project;
        int expected;
    } cases[] = {{"P00001", 37}, {"P00002", 12}, {"P00003", 0}, {"P00004", 0}, {"P00009", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(R->CheckProjectOptions(QString::fromLatin1(c.project), 3), c.expected) << c.project;

    EXPECT_TRUE(R->CheckProjectHidden(QStringLiteral("P00001"), 37));
    EXPECT_FALSE(R->CheckProjectHidden(QStringLiteral("P00002"), 31));
    EXPECT_TRUE(R->CheckProjectHidden(QStringLiteral("p00001"), 32)); // no second entry
    EXPECT_TRUE(R->IsHiddenProject(QStringLiteral("p00001")));
    EXPECT_FALSE(R->IsHiddenProject(QStringLiteral("P00002")));
    EXPECT_EQ(R->HiddenProjects.Count(), 1);
}

TEST_F(UserRightsTest, HiddenAndUserCommands) {
    AddRight(8, QStringLiteral("-1"));
    AddRight(8, QStringLiteral("4711"));
    AddRight(9, QStringLiteral("815"));
    AddRight(9, QStringLiteral("menu")); // not a number: counts as 0
    AddRight(10, QStringLiteral("LAB=1;UNIT=2"));
    AddRight(10, QStringLiteral("second"));

    EXPECT_FALSE(R->IsHiddenMethod(-1));
    EXPECT_TRUE(R->IsHiddenMethod(4711));
    EXPECT_FALSE(R->IsHiddenMethod(815));
    EXPECT_TRUE(R->IsUserMethod(815));
    EXPECT_TRUE(R->IsUserMethod(0));
    EXPECT_FALSE(R->IsUserMethod(4711));
    EXPECT_EQ(R->GetLabParams(), QStringLiteral("LAB=1;UNIT=2"));
    EXPECT_EQ(R->GetValByTyp(8), QStringLiteral("-1"));
    EXPECT_TRUE(R->HasRightVal(815));
    EXPECT_TRUE(R->HasRightVal(-1));
    EXPECT_FALSE(R->HasRightVal(0));
}
