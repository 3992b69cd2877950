#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The user's settings of the tests go to a registry file of their own.
class PrivateRegistry {
public:
    PrivateRegistry() { qputenv("QUARVO_REGISTRY_FILE", FDir.filePath(QStringLiteral("registry.ini")).toLocal8Bit()); }
    ~PrivateRegistry() { qunsetenv("QUARVO_REGISTRY_FILE"); }

private:
    QTemporaryDir FDir;
};

std::unique_ptr<TQClass_Database> ClosedDatabase() {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    return database;
}

TEST(ProjectManager, NewProjectParametersAreCheckedAndFilled) {
    auto database = ClosedDatabase();
    database->Clock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 0); };
    const struct {
        const char* Id;
        const char* Name;
        const char* Author;
        quint16 Error;
    } cases[] = {
        {"AB12c4", "Site", "Ann", 2005}, {"AB-123", "Site", "Ann", 2005}, {"AB123", "Site", "Ann", 2005},
        {"AB1234", "  ", "Ann", 2007},   {"AB1234", "Site", " ", 2008},   {"AB1234", "Site", "Ann", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        auto project = CreateRoot<TQClass_ProjectParams>();
        QString error;
        const bool ok = database->PRJMAN_PrepareProjectParams(
            *project, QString::fromLatin1(c.Id), QString::fromLatin1(c.Name), QString::fromLatin1(c.Author),
            QStringLiteral("alias"), {}, {}, {}, {}, {}, {}, {}, error);
        EXPECT_EQ(ok, c.Error == 0);
        EXPECT_EQ(error, c.Error ? GetText(c.Error) : QString());
        if (!ok) continue;
        EXPECT_EQ(project->PrjID(), QStringLiteral("AB1234"));
        EXPECT_EQ(project->PrjIDs()->Text().trimmed(), QStringLiteral("AB1234"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$")).match(project->PrjGUID()).hasMatch());
        EXPECT_EQ(DateToDMY(project->PrjCreateDate()), QStringLiteral("18.12.2026"));
        EXPECT_EQ(project->PrjDatabaseName(), QStringLiteral("MYDB"));
    }
}

TEST(ProjectManager, GeneratedIdsCountSecondsSince2005InBase35) {
    auto database = ClosedDatabase();
    database->Clock = [] { return EncodeDateTime(2005, 1, 1, 0, 0, 35, 0); };
    EXPECT_EQ(database->PRJMAN_GeneratePrjID(), QStringLiteral("010000"));
    EXPECT_EQ(database->PRJMAN_GeneratePrjID(), QStringLiteral("010000"));
    database->Clock = [] { return EncodeDateTime(2026, 12, 18, 10, 0, 0, 500); };
    const QString id = database->PRJMAN_GeneratePrjID();
    EXPECT_EQ(id.size(), 6);
    EXPECT_FALSE(id.contains(QLatin1Char('Z')));
    database->Clock = [] { return EncodeDateTime(2004, 12, 31, 23, 59, 0, 0); };
    EXPECT_EQ(database->PRJMAN_GeneratePrjID(), QStringLiteral("030164"));

    // SetPrjID keeps PrjIDs in step: the same id in another case changes PrjID only.
    auto project = CreateRoot<TQClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("AB1234"));
    project->SetPrjID(QStringLiteral("ab1234"));
    EXPECT_EQ(project->PrjIDs()->Count(), 1);
    EXPECT_EQ(project->PrjIDs()->GetString(0), QStringLiteral("AB1234"));
}

TEST(ProjectManager, CaptionFollowsTheTemplateOrTheChosenValue) {
    PrivateRegistry registry;
    auto database = ClosedDatabase();
    auto project = CreateRoot<TQClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("AB1234"));
    project->SetPrjName(QStringLiteral("Harbour"));
    project->SetPrjCreateDate(EncodeDate(2026, 3, 4));
    for (const char* value : {"v1", "v2", "v3"}) project->EnhancedProjectParams()->AddString(QString::fromLatin1(value));

    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("VisualDefinition"),
                       QStringLiteral("ExtInfo10-ExtInfo1-ExtInfo4"));
    EXPECT_EQ(database->PRJMAN_GetQOMNodeText(*project), QStringLiteral("-v1-"));
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("VisualDefinition"),
                       GetText(2050) + QStringLiteral(" ") + GetText(2051));
    EXPECT_EQ(database->PRJMAN_GetQOMNodeText(*project), QStringLiteral("AB1234 Harbour"));

    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("VisualDefinition"), {});
    const struct {
        int Visual;
        const char* Caption;
    } cases[] = {{0, "AB1234"}, {6, "04.03.2026"}, {1, "Harbour"}, {3, "Harbour"}};
    for (const auto& c : cases) {
        UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("ProjectListVisual"),
                            c.Visual);
        EXPECT_EQ(database->PRJMAN_GetQOMNodeText(*project), QString::fromLatin1(c.Caption)) << c.Visual;
    }
}

// ---- on the databases

class ProjectManagerTest : public DatabaseObjectTestBase {
protected:
    // A project row written by the program.
    void AddProject(const QString& AId, const QString& AName, TDateTime ADate, quint32 AOptions = 0) {
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(AId);
        project->SetPrjName(AName);
        project->SetPrjAuthor(QStringLiteral("Ann"));
        project->SetPrjCreateDate(ADate);
        project->SetPrjOptions(AOptions);
        project->SetPrjGUID(QStringLiteral("{GUID-") + AId + QLatin1Char('}'));
        Database->PRJMAN_HandleProjectParams(TExeCmdAction::tecmd_insert, *project);
    }

    QStringList Listed(bool AIgnoreDBProp = true) {
        auto list = CreateRoot<TQClass_ProjectList>();
        Database->PRJMAN_ReadProjectList(*list, AIgnoreDBProp, false);
        QStringList ids;
        for (int i = 0; i < list->Count(); ++i) ids << list->Project(i)->PrjID() + QLatin1Char('/') + list->Project(i)->PrjName();
        return ids;
    }

    PrivateRegistry Registry;
};

TEST_P(ProjectManagerTest, ProjectListIsReadInTheUsersOrderWithoutHiddenProjects) {
    Database->PRJMAN_Prepare();
    EXPECT_TRUE(Database->TABLE_Exists(QStringLiteral("LOCPRMGR")));
    EXPECT_FALSE(Database->TABLE_Exists(QStringLiteral("QUARVO_LOCPRMGR")));
    EXPECT_TRUE(Database->DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("PRJMGR"))->GetFieldDefs()->HasField(
        QStringLiteral("QUARVOGUID")));

    AddProject(QStringLiteral("AAA111"), QStringLiteral("Bridge"), EncodeDate(2024, 5, 1));
    AddProject(QStringLiteral("BBB222"), QStringLiteral("Airport"), EncodeDate(2026, 1, 2));
    AddProject(QStringLiteral("CCC333"), QStringLiteral("Canal"), EncodeDate(2025, 7, 3));
    AddProject(QStringLiteral("HID444"), QStringLiteral("Hidden"), EncodeDate(2025, 7, 3), PrjOpt_ProjectIsHidden);
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("LOCPRMGR")) +
                       QStringLiteral(" (PRJ_ID, PRJ_NAME, PRJ_OPT) VALUES ('abcd', '', 0)"));

    EXPECT_EQ(Listed(), QStringList({QStringLiteral("??ABCD/???"), QStringLiteral("BBB222/Airport"),
                                     QStringLiteral("AAA111/Bridge"), QStringLiteral("CCC333/Canal")}));
    EXPECT_TRUE(Database->UserRights()->HiddenProjects.IndexOf(QStringLiteral("HID444")) >= 0);

    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("ProjectListOrder"), 6);
    // The row without a date sorts first or last by the system's rule for NULL.
    QStringList newestFirst = Listed();
    ASSERT_EQ(newestFirst.removeAll(QStringLiteral("??ABCD/???")), 1);
    EXPECT_EQ(newestFirst, QStringList({QStringLiteral("BBB222/Airport"), QStringLiteral("CCC333/Canal"),
                                                  QStringLiteral("AAA111/Bridge")}));

    // A user's condition that the database refuses is named as such.
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("ProjectListWhere"),
                       QStringLiteral("NOSUCHCOLUMN = 1"));
    try {
        Listed();
        FAIL() << "the condition must fail";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        EXPECT_TRUE(E.Message.contains(GetText(2808)));
    }
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("ProjectListWhere"), {});

    // ShowProjectList 0 leaves the caller's list alone unless the database's property is ignored.
    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("MYDB"), QStringLiteral("ShowProjectList"), 0);
    auto kept = CreateRoot<TQClass_ProjectList>();
    kept->AddClassToCollection<TQClass_ProjectParams>()->SetPrjID(QStringLiteral("KEEP01"));
    Database->PRJMAN_ReadProjectList(*kept, false, false);
    ASSERT_EQ(kept->Count(), 1);
    EXPECT_EQ(kept->Project(0)->PrjID(), QStringLiteral("KEEP01"));

    // A configured source "null" means: no project list.
    Database->Connection().SetProjectListDataSource(QStringLiteral("null"));
    Database->DatabaseStructures()->DeleteTableStructure(QStringLiteral("PRJMGR"));
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_P(ProjectManagerTest, ExistingIdsAreRefusedAndFurtherIdsComeFromTheObjects) {
    Database->PRJMAN_Prepare();
    AddProject(QStringLiteral("AAA111"), QStringLiteral("Bridge"), EncodeDate(2024, 5, 1));
    try {
        Database->PRJMAN_PrjIdExist(QStringLiteral("AAA111"));
        FAIL() << "an existing id must be refused";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1986, {QStringLiteral("AAA111")})));
        EXPECT_TRUE(E.Message.contains(GetTextFmt(1987, {QStringLiteral("LOCPRMGR")})));
    }
    EXPECT_NO_THROW(Database->PRJMAN_PrjIdExist(QStringLiteral("AAA112")));

    TQDO_DF_TabDef objects;
    AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(objects, "ProjectGUID", TQuarvoFieldType::quarft_Text, 38);
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    for (const char* row : {"('AAA111', 1, '{GUID-AAA111}')", "('OLD999', 2, '{GUID-AAA111}')",
                            "('LOST77', 3, '{GUID-NOBODY}')"})
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, ProjectGUID) VALUES ") + QString::fromLatin1(row));

    TQClass_ProjectList& list = *Database->ProjectList();
    Database->PRJMAN_ReadProjectList(list, true, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Project(0)->PrjIDs()->Count(), 2);
    EXPECT_EQ(list.FindProjectParams(QStringLiteral("old999")), list.Project(0));
    EXPECT_EQ(list.FindProjectParams(QStringLiteral("AAA111")), list.Project(0));
    EXPECT_EQ(list.FindProjectParams(QStringLiteral("LOST77")), nullptr);
    EXPECT_EQ(Database->GetProjectGUID(QStringLiteral("OLD999")), QStringLiteral("{GUID-AAA111}"));

    // an id under two projects' GUIDs joins both, a row without GUID none; the same with more ids than the register
    // is searched for one by one
    AddProject(QStringLiteral("BBB222"), QStringLiteral("Canal"), EncodeDate(2024, 5, 2));
    for (const char* row : {"('OLD999', 4, '{GUID-BBB222}')", "('BBB222', 5, '{GUID-BBB222}')",
                            "('NUL000', 6, NULL)", "('AAA111', 7, '{GUID-AAA111}')"})
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, ProjectGUID) VALUES ") + QString::fromLatin1(row));
    const auto ids = [&](const QString& AProject) {
        QStringList found;
        const TQClass_ProjectParams* project = list.FindProjectParams(AProject);
        for (int i = 0; project && i < project->PrjIDs()->Count(); ++i) found << project->PrjIDs()->GetString(i);
        found.sort();
        return found;
    };
    Database->PRJMAN_ReadProjectList(list, true, false);
    EXPECT_EQ(ids(QStringLiteral("AAA111")), QStringList({"AAA111", "OLD999"}));
    EXPECT_EQ(ids(QStringLiteral("BBB222")), QStringList({"BBB222", "OLD999"}));
    QStringList many({"AAA111", "OLD999"});
    for (int i = 0; i < 70; ++i) {
        const QString id = QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0'));
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, ProjectGUID) VALUES ('") + id +
                           QStringLiteral("', 1, '{GUID-AAA111}')"));
        many << id;
    }
    many.sort();
    Database->PRJMAN_ReadProjectList(list, true, false);
    EXPECT_EQ(ids(QStringLiteral("AAA111")), many);
    EXPECT_EQ(ids(QStringLiteral("BBB222")), QStringList({"BBB222", "OLD999"}));
}

TEST_P(ProjectManagerTest, ListViewShowsTheProjectNamesAndTheManagerTheRows) {
    Database->PRJMAN_Prepare();
    AddProject(QStringLiteral("AAA111"), QStringLiteral("Bridge"), EncodeDate(2024, 5, 1));
    AddProject(QStringLiteral("BBB222"), QStringLiteral("Airport"), EncodeDate(2026, 1, 2));
    TQuarvoListView view;
    Database->PRJMAN_FillProjectListView(view.ListViewHandler());
    ASSERT_EQ(view.ItemCount(), 2);
    EXPECT_EQ(view.Item(0)->Texts(0), QStringLiteral("Airport"));
    EXPECT_EQ(view.Item(1)->Texts(0), QStringLiteral("Bridge"));

    TQuarvoProjectManager& manager = *Database->ProjectManager();
    manager.Initialize(&Database->Connection());
    ASSERT_EQ(manager.Count(), 2);
    EXPECT_EQ(manager.GetProjectItemByIndex(0)->DisplayName(), QStringLiteral("Airport"));
    EXPECT_EQ(manager.FindProjectItem(QStringLiteral("{guid-aaa111}"))->PrjID(), QStringLiteral("AAA111"));
    EXPECT_EQ(manager.GetProjectItemByIndex(2), nullptr);
}

TEST_P(ProjectManagerTest, TheCustomerManagerGetsOneQueryPerObjectTypeInUse) {
    Database->PRJMAN_Prepare();
    AddProject(QStringLiteral("AAA111"), QStringLiteral("Bridge"), EncodeDate(2024, 5, 1));
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    for (const char* descriptor : {"BORE", "WELL"}) {
        auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QString::fromLatin1(descriptor));
        objectType->DisplayName_LocalizeStrings()->SetUIString(QString::fromLatin1(descriptor) + QStringLiteral(" type"));
    }
    // Only BORE has a main table.
    definitions.AddCoreTableStructure(QStringLiteral("BORELOC"))->GetDescription()->SetTab_Type(1);
    definitions.FindObjectType(QStringLiteral("BORE"), false)->AddCoreTableDescriptor(QStringLiteral("BORELOC"));

    TQDO_DF_TabDef objects;
    AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(objects, "LOCTYPE", TQuarvoFieldType::quarft_Text, 8);
    AddEntry(objects, "ProjectGUID", TQuarvoFieldType::quarft_Text, 38);
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    for (const char* row : {"('AAA111', 1, 'BORE', '{GUID-AAA111}')", "('AAA111', 2, 'BORE', '{GUID-AAA111}')",
                            "('AAA111', 3, 'WELL', '{GUID-AAA111}')", "('ZZZ999', 1, 'CPT', '{GUID-NOBODY}')"})
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, ProjectGUID) VALUES ") + QString::fromLatin1(row));

    TQuarvoProjectManager& manager = *Database->ProjectManager();
    manager.Initialize(&Database->Connection());
    std::vector<std::unique_ptr<TQClass_QQQuery>> queries;
    manager.BuildObjectTypeProjectQueries(QStringLiteral("{GUID-AAA111}"), queries, definitions);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0]->QueryName(), QStringLiteral("BORE type"));
    EXPECT_EQ(queries[0]->QueryResultType(), TQQ_QueryResultType::qqqrt_loc);
    EXPECT_EQ(queries[0]->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_sqlselect);

    // One template over the object type's main table, the object register and the project manager.
    const TQDOBASDatabase& connection = Database->Connection();
    const QString t = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_BORELOC"));
    const QString l = connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString m = connection.QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR"));
    ASSERT_EQ(queries[0]->Queries()->SingleQueries()->Count(), 1);
    const TQClass_QQSingleQuery& single = *queries[0]->FirstSingleQuery();
    EXPECT_EQ(single.QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    QStringList tables;
    for (int i = 0; i < single.Tables()->Count(); ++i) tables << single.Tables()->Table(i)->TableName();
    EXPECT_EQ(tables, QStringList({t, l, m}));
    EXPECT_EQ(single.TemplateDef()->TemplateJoin()->From(),
              t + " INNER JOIN (" + l + " INNER JOIN " + m + " ON " + l + ".ProjectGUID = " + m + ".QUARVOGUID) ON (" +
                  t + ".PRJ_ID = " + l + ".PRJ_ID) AND (" + t + ".LOCID = " + l + ".LOCID)");
    const TQClass_QQTemplateDestFields& dest = *single.TemplateDef()->TemplateDestFields();
    EXPECT_EQ(QStringList({dest.DestPRJIDField(), dest.DestLOCIDField(), dest.DestINVIDField(), dest.DestXCOORDField(),
                           dest.DestYCOORDField(), dest.DestOIDField(), dest.DestEPSGField()}),
              QStringList({l + ".PRJ_ID", l + ".LOCID", l + ".INVID", l + ".XCOORD", l + ".YCOORD", l + ".INVID",
                           l + ".EPSG"}));
    ASSERT_EQ(single.Visuals()->Count(), 1);
    EXPECT_EQ(single.Visuals()->Visual(0)->FieldName(), l + ".LONGNAME");
    QStringList results;
    for (int i = 0; i < single.ResultFields()->Count(); ++i)
        results << single.ResultFields()->ResultField(i)->FieldName();
    EXPECT_EQ(results, QStringList({l + ".INVID", l + ".LONGNAME", l + ".SHORTNAME"}));
}

QUARVO_INSTANTIATE_DATABASES(ProjectManagerTest);

} // namespace
