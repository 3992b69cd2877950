// The database actions: the list a database offers, and the view of the permissions of the stored queries and
// groups, which lists the definitions, writes one back and deletes one, on each database system.
#include "admin/TQClass_DatabaseActions.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_StoredDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "support/RaisedErrorText.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QBuffer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

QByteArray QueryStream(const TQClass_UserGroup* AAllowed) {
    auto Query = CreateRoot<TQClass_QQQuery>();
    if (AAllowed) {
        Query->UserRestrictions()->SetRestrictionsEnabled(true);
        Query->UserRestrictions()->UserGroupRefs()->AddString(AAllowed->GUID());
    }
    QBuffer Data;
    Data.open(QIODevice::ReadWrite);
    Query->SaveQuarvoClassToStream(Data);
    return Data.data();
}

class DatabaseActionTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The database open through its node, with the group "Surveyors".
    void Open() {
        MakeDatabase(0);
        OpenWindow();
        Site().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Site().DatabaseIsOpen());
        Surveyors = QuarvoUsersAndGroups->UserGroups()->AddClassToCollection<TQClass_UserGroup>();
        Surveyors->SetGroupName(QStringLiteral("Surveyors"));
    }
    void Run(const QString& AStatement, const QVariantList& AValues = {}) const {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        // a statement without values runs as it stands (the PostgreSQL driver prepares no DDL)
        const bool Done = AValues.isEmpty() ? Query.exec(AStatement) : [&] {
            Query.prepare(AStatement);
            for (const QVariant& Value : AValues) Query.addBindValue(Value);
            return Query.exec();
        }();
        if (!Done) throw Exception(Query.lastError().text());
    }
    QString DefinitionsTable() const { return QDO_StoredDefinitionsTable(Database().Connection()); }
    void Store(int AObjID, const QString& AProject, const QString& AKind, const QString& AName,
               const QByteArray& AData) const {
        Run(QStringLiteral("INSERT INTO ") + DefinitionsTable() +
                QStringLiteral(" (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME, OBJ_DATA) VALUES (?, ?, ?, ?, ?)"),
            {AProject, AObjID, AKind, AName, AData});
    }
    QByteArray StoredData(int AObjID) const {
        QSqlQuery Query(Database().Connection().QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT OBJ_DATA FROM ") + DefinitionsTable() + QStringLiteral(" WHERE OBJ_ID=?"));
        Query.addBindValue(AObjID);
        if (!Query.exec()) throw Exception(Query.lastError().text());
        return Query.next() ? Query.value(0).toByteArray() : QByteArray();
    }
    int Definitions() const { return Rows(QStringLiteral("SYS_PRJDEFS"), QStringLiteral("1=1")); }
    // The permissions view of a new action list on the database, read.
    TQClass_DatabaseAction_QueryGroupRestrictionView& View() {
        Actions = CreateRoot<TQClass_DatabaseActions>();
        Actions->SetupActions(&Database());
        EXPECT_EQ(Actions->Count(), 1);
        auto* Found = dynamic_cast<TQClass_DatabaseAction_QueryGroupRestrictionView*>(Actions->Item(0));
        if (!Found) throw Exception(QStringLiteral("no permissions view"));
        Found->BeforeCreateUI();
        return *Found;
    }
    QStringList Row(int AIndex) const {
        const TQuarvoCxTreeListNode* Node = List.Root()->Items(AIndex);
        return {Node->Texts(0), QString::number(Node->ImageIndex()), Node->Texts(1), Node->Texts(2), Node->Texts(3)};
    }

    TQClass_UserGroup* Surveyors = nullptr;
    std::unique_ptr<TQClass_DatabaseActions> Actions;
    TQuarvoCxTreeList List;
};

TEST_P(DatabaseActionTest, TheViewListsQueriesAndGroupsWithTheirProjectsAndPermissions) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    Store(1, SiteProject, QStringLiteral("LOCQUERY"), QStringLiteral("Deep boreholes"), QueryStream(Surveyors));
    Store(2, QStringLiteral("PRJ999"), QStringLiteral("MESGROUP"), QStringLiteral("Wells"), QueryStream(nullptr));
    Store(3, SiteProject, QStringLiteral("QLQEXEC"), QStringLiteral("Executed"), QueryStream(nullptr));

    TQClass_DatabaseAction_QueryGroupRestrictionView& Permissions = View();
    EXPECT_EQ(Permissions.GetUserClassName(), QStringLiteral("Permissions for queries and object groups"));
    EXPECT_EQ(Actions->GetUserClassName(), QStringLiteral("Operations"));
    Permissions.BuildList(List);
    ASSERT_EQ(List.Root()->Count(), 2);
    QStringList Rows{Row(0).join('|'), Row(1).join('|')};
    Rows.sort();
    EXPECT_EQ(Rows, (QStringList{QStringLiteral("1|90|Deep boreholes|Harbour|Surveyors"),
                                 QStringLiteral("2|193|Wells||visible for everybody")}));
    EXPECT_EQ(Permissions.FQueries.size(), 2u);

    // the permissions of one query change: only its stored stream is rewritten
    const QByteArray Other = StoredData(2);
    const int First = Row(0)[0] == QLatin1String("1") ? 0 : 1;
    auto* Query = static_cast<TQClass_QQQuery*>(List.Root()->Items(First)->Data());
    Query->UserRestrictions()->SetRestrictionsEnabled(false);
    Permissions.UpdateQuery(1, *Query);
    EXPECT_EQ(StoredData(2), Other);
    {
        auto Stored = CreateRoot<TQClass_QQQuery>();
        TQuarvoStream Stream(StoredData(1));
        Stored->LoadQuarvoClassFromStream(Stream);
        EXPECT_FALSE(Stored->UserRestrictions()->RestrictionsEnabled());
        EXPECT_EQ(Stored->UserRestrictions()->UserGroupRefs()->GetString(0), Surveyors->GUID());
    }
    // a fresh view (the first one goes with its actions) reads the rewritten permissions
    TQClass_DatabaseAction_QueryGroupRestrictionView& Fresh = View();
    Fresh.BuildList(List);
    EXPECT_EQ(List.Root()->Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Row(i)[4], QStringLiteral("visible for everybody"));

    Fresh.DeleteQuery(2);
    EXPECT_EQ(Definitions(), 2);
    EXPECT_EQ(StoredData(2), QByteArray());
    EXPECT_FALSE(StoredData(1).isEmpty());
}

TEST_P(DatabaseActionTest, ABrokenDefinitionRaisesAndADatabaseWithoutProjectManagerShowsNothing) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    Open();
    Store(1, SiteProject, QStringLiteral("LOCQUERY"), QStringLiteral("Broken"), QByteArray("no query stream"));
    EXPECT_FALSE(test::ErrorText([&] { View().BuildList(List); }).isEmpty());

    Run(QStringLiteral("DROP TABLE ") + Database().Connection().QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR")));
    View().BuildList(List);
    EXPECT_EQ(List.Root()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, DatabaseActionTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace

TEST(DatabaseActionsTest, TheActionsKeepTheirDefaultsAndTheListFindsItsDatabase) {
    auto Actions = CreateRoot<TQClass_DatabaseActions>();
    Actions->SetupActions(nullptr);
    ASSERT_EQ(Actions->Count(), 1);
    EXPECT_EQ(Actions->Item(0)->QuarvoClassRegGUID(), 1674);
    EXPECT_EQ(Actions->Item(0)->GetImageIndex(), 90);
    EXPECT_EQ(Actions->Item(0)->GetActionImageIndex(), 8);
    EXPECT_EQ(Actions->Item(0)->GetDatabase(), nullptr);
    auto Optimize = CreateRoot<TQClass_DatabaseAction_ADC_Optimize>();
    EXPECT_EQ(Optimize->GetUserClassName(), QStringLiteral("Optimize document tables"));
    EXPECT_EQ(Optimize->GetActionImageIndex(), 88);
    EXPECT_EQ(Optimize->GetImageIndex(), 25);
    EXPECT_EQ(Optimize->GetExecuteCaption(), QStringLiteral("Execute"));
    EXPECT_FALSE(Optimize->ExecuteAction());
}
