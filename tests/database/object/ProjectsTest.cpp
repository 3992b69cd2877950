#include "DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOLogger.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ProjectsTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->Clock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 0); };
        Database->PRJMAN_Prepare();
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        CreateObjectRegister();
    }

    std::unique_ptr<TQClass_ProjectParams> NewProject(const QString& AId, const QString& AName) {
        auto params = CreateRoot<TQClass_ProjectParams>();
        QString error;
        EXPECT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, AId, AName, QStringLiteral("Ann"), {}, {}, {}, {},
                                                          {}, {}, {}, {}, error))
            << error.toStdString();
        return params;
    }

    // A register row of the object.
    void InsertObject(TQDODatabase& AConnection, const QString& APrjID, int ALocID, const QString& AGUID) {
        AConnection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + AConnection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME, ProjectGUID) VALUES (:W0, :W1, 'BORE', "
                               ":W2, :W3, :W4)"),
            {APrjID, ALocID,
             APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0')) + QStringLiteral("XYZ000"),
             QStringLiteral("B%1").arg(ALocID), AGUID}));
    }

    int Count(const QString& ASQL) { return Column(ASQL).value(0).toInt(); }
};

TEST_P(ProjectsTest, ACreatedProjectIsListedAndOpensOnce) {
    auto params = NewProject(QStringLiteral("HRB001"), QStringLiteral("Harbour"));
    Database->PROJECT_Create(*params);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("LOCPRMGR"))), 1);
    ASSERT_NE(Database->ProjectList()->FindProjectParams(QStringLiteral("hrb001")), nullptr);
    EXPECT_EQ(Database->ProjectManager()->Count(), 1);
    EXPECT_EQ(Database->DatabaseProjectsCache()->Count(), 0);

    try {
        Database->PROJECT_Create(*NewProject(QStringLiteral("HRB001"), QStringLiteral("Again")));
        FAIL() << "the id exists";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 1986);
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1990, {QStringLiteral("HRB001"), QStringLiteral("Again")})));
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("LOCPRMGR"))), 1);

    InsertObject(*Db, QStringLiteral("HRB001"), 1, params->PrjGUID());
    auto stored = CreateRoot<TQClass_PrjDefItems>();
    Database->QUERY_AddQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_loc,
                             QStringLiteral("Deep boreholes"), QStringLiteral("HRB001"), *stored);
    TQClass_DatabaseProject* project = Database->PROJECT_Needed(QStringLiteral("HRB001"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProjectName(), QStringLiteral("Harbour"));
    QStringList queries;
    for (int i = 0; i < project->ProjectQueries()->Count(); ++i)
        queries << project->ProjectQueries()->Item(i)->Obj_Name();
    EXPECT_EQ(queries, QStringList({GetText(2316), QStringLiteral("Deep boreholes")}));
    // the open reads no register rows; the first object that a command needs reads the project's rows
    EXPECT_FALSE(Database->ObjectRegistry()->HasProject(params->PrjGUID()));
    ASSERT_NE(Database->OBJECT_LOCRegistryItemNeeded(QStringLiteral("HRB001"), 1), nullptr);
    EXPECT_TRUE(Database->ObjectRegistry()->HasProject(params->PrjGUID()));
    const qsizetype logged = LogLines().size();
    EXPECT_EQ(Database->PROJECT_Needed(QStringLiteral("HRB001")), project);
    EXPECT_EQ(LogLines().size(), logged);

    // A group takes the object once, with the project's parameters.
    auto group = CreateRoot<TQClass_QQQuery>();
    EXPECT_TRUE(Database->QUERY_CheckAddGroupLocationObject(*group, QStringLiteral("HRB001"), 1, QStringLiteral("B1")));
    EXPECT_FALSE(Database->QUERY_CheckAddGroupLocationObject(*group, QStringLiteral("HRB001"), 1, QStringLiteral("B1")));
    EXPECT_EQ(group->QueryResult()->Objects()->Count(), 1);
    EXPECT_EQ(group->QueryResult()->Projects()->Project(0)->PrjName(), QStringLiteral("Harbour"));

    bool hasName = false;
    EXPECT_EQ(project->PROJECT_CreateString(hasName), QStringLiteral("1,MYDB,HRB001,Harbour"));
    EXPECT_TRUE(hasName);

    Database->PROJECT_Close(QStringLiteral("hrb001"));
    EXPECT_EQ(Database->DatabaseProjectsCache()->Count(), 0);
}

TEST_P(ProjectsTest, TwoUsersCreatingOneIdLeaveOneRowAndOneRefusal) {
    const QString connectionString = SecondConnectionString();
    std::atomic<int> refused = 0;
    EXPECT_EQ(RunOnTwoThreads([&](int) {
                  auto database = CreateRoot<TQClass_Database>();
                  database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
                  OpenSecondConnection(database->Connection(), connectionString);
                  database->PRJMAN_Prepare();
                  auto params = CreateRoot<TQClass_ProjectParams>();
                  params->SetPrjID(QStringLiteral("SAME01"));
                  params->SetPrjName(QStringLiteral("Same"));
                  params->SetPrjAuthor(QStringLiteral("Ann"));
                  try {
                      database->PROJECT_Create(*params);
                  } catch (const EQuarvoError& E) {
                      if (E.QDError() != 1986) throw;
                      ++refused;
                  }
              }),
              0);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("LOCPRMGR"))), 1);
}

TEST_P(ProjectsTest, ObjectsTakeFreeNumbersOneAtATime) {
    auto params = NewProject(QStringLiteral("HRB001"), QStringLiteral("Harbour"));
    Database->PROJECT_Create(*params);
    const QString connectionString = SecondConnectionString();
    const QString guid = params->PrjGUID();
    const int PerUser = Postgres() ? 200 : 40;
    // Each thread owns its database object and connection, as a second program would.
    EXPECT_EQ(RunOnTwoThreads([&](int) {
                  auto database = CreateRoot<TQClass_Database>();
                  database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
                  OpenSecondConnection(database->Connection(), connectionString);
                  TQClass_DatabaseProject* project = database->PROJECT_Add(QStringLiteral("HRB001"));
                  for (int i = 0; i < PerUser; ++i) {
                      QString id = QStringLiteral("HRB001");
                      project->OBJECT_InsertWithFreeID(id, [&](const QString& APrjID, int ALocID) {
                          QThread::msleep(2);
                          InsertObject(database->Connection(), APrjID, ALocID, guid);
                      });
                  }
              }),
              0);
    const QStringList numbers = Column(QStringLiteral("SELECT LOCID FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                                       QStringLiteral(" ORDER BY LOCID"));
    ASSERT_EQ(numbers.size(), 2 * PerUser);
    for (int i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i].toInt(), i + 1);
}

QUARVO_INSTANTIATE_DATABASES(ProjectsTest);

// ---- free numbers and rights without a server

class ProjectNumbersTest : public DatabaseObjectTestBase {};

TEST_P(ProjectNumbersTest, AFullIdHandsOverToAFurtherId) {
    if (!Sqlite()) GTEST_SKIP() << "the numbering is the same on every system; 9,998 rows are quick on SQLite";
    Database->Clock = [] { return EncodeDateTime(2005, 1, 1, 0, 0, 35, 0); };
    Database->PRJMAN_Prepare();
    TQDO_DF_TabDef objects;
    AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    Db->QDO_ExecDirect(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9998) "
                                      "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID) SELECT 'FULL01', i FROM n"));
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID) VALUES ('ROOM02', 5)"));

    auto params = CreateRoot<TQClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("FULL01"));
    params->PrjIDs()->AddString(QStringLiteral("ROOM02"));
    Database->ProjectList()->AddClassCopyToCollection(params.get());
    TQClass_DatabaseProject* project = Database->PROJECT_Add();
    project->ProjectParams()->AssignClass(params.get());

    QString id = QStringLiteral("FULL01");
    EXPECT_EQ(project->OBJECT_GetFreeID(id), 6);
    EXPECT_EQ(id, QStringLiteral("ROOM02"));

    project->ProjectParams()->PrjIDs()->DeleteString(QStringLiteral("ROOM02"), false);
    id = QStringLiteral("FULL01");
    EXPECT_EQ(project->OBJECT_GetFreeID(id), 1);
    EXPECT_EQ(id, QStringLiteral("010000"));
    EXPECT_TRUE(project->ProjectParams()->PrjIDs()->HasString(QStringLiteral("010000"), false));
    EXPECT_TRUE(Database->ProjectList()->FindProjectParams(QStringLiteral("FULL01"))->PrjIDs()->HasString(
        QStringLiteral("010000"), false));
}

QUARVO_INSTANTIATE_DATABASES(ProjectNumbersTest);

TEST(ProjectRights, TheDatabaseStateComesBeforeTheProjectsOptions) {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    auto* listed = database->ProjectList()->AddClassToCollection<TQClass_ProjectParams>();
    listed->SetPrjID(QStringLiteral("LIST01"));
    listed->SetPrjOptions(PrjOpt_NoObjectInsert | PrjOpt_QueryReadOnly);
    const struct {
        qint32 Flag;
        const char* Id;
        bool ReadOnly, Add, Delete, EditMes, EditDocuments, EditQueries, Export;
    } cases[] = {
        {0, "OTHER1", false, true, true, true, true, true, true},
        {0, "LIST01", false, false, true, true, true, false, true},
        {1, "OTHER1", true, false, false, false, false, false, true},
        {2, "OTHER1", true, false, false, false, false, true, true},
        {2, "LIST01", true, false, false, false, false, false, true},
        {4, "OTHER1", false, false, false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Flag) + " " + c.Id);
        database->Connection().SetStatusFlag(c.Flag);
        const QString id = QString::fromLatin1(c.Id);
        EXPECT_EQ(database->PROJECT_IsReadOnly(id), c.ReadOnly);
        EXPECT_EQ(database->PROJECT_CanAddObjects(id), c.Add);
        EXPECT_EQ(database->PROJECT_CanImportObjects(id), c.Add);
        EXPECT_EQ(database->PROJECT_CanDeleteObjects(id), c.Delete);
        EXPECT_EQ(database->PROJECT_CanEditMesData(id), c.EditMes);
        EXPECT_EQ(database->PROJECT_CanEditDocuments(id), c.EditDocuments);
        EXPECT_EQ(database->PROJECT_CanEditQueries(id), c.EditQueries);
        EXPECT_EQ(database->PROJECT_CanExportObjects(id), c.Export);
    }
}

} // namespace
