// Object queries run through the database's query run on each of the four systems: templates with parameters,
// default joins, measuring-point queries, alternative commands, sequences and "DISTINCT" templates.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "config/TQClass_ProjectParams.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_QQWhere.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/QuarvoQueryRecordNames.h"
#include "queries/sql/TQClass_QQGISQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

// The object register with 20 objects: P00001 1-10 ("Well n"), P00002 1-6 ("Pit n"), P00003 1-4 ("Hidden n"),
// P00003 hidden for the user.
class QueryExecutionTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        CreateObjectRegister();
        for (int i = 1; i <= 10; ++i) Object("P00001", i, QStringLiteral("Well %1").arg(i));
        for (int i = 1; i <= 6; ++i) Object("P00002", i, QStringLiteral("Pit %1").arg(i));
        for (int i = 1; i <= 4; ++i) Object("P00003", i, QStringLiteral("Hidden %1").arg(i));
        Database->UserRights()->HiddenProjects.Add(QStringLiteral("P00003"));
    }
    void TearDown() override {
        QuarvoUIBridge().UIOnInputQueryParams = nullptr;
        QuarvoUIBridge().UIOnQuerySequence = nullptr;
        DatabaseObjectTestBase::TearDown();
    }
    void Object(const char* APrjID, int ALocID, const QString& AName) {
        const QString project = QString::fromLatin1(APrjID);
        Db->QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Table(Register) +
                QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (:W0, :W1, :W2, :W3, :W4)"),
            {project, ALocID, QStringLiteral("BH"),
             project + QStringLiteral("%1???000").arg(ALocID, 4, 10, QLatin1Char('0')), AName}));
    }
    int RegisterRows() {
        return Db->QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + Table(Register)).toInt();
    }
    // "id name" of every result object, in result order.
    static QStringList Objects(const TQClass_QQQuery& AQuery) {
        QStringList rows;
        const TQClass_QQResultObjects& objects = *AQuery.QueryResult()->Objects();
        for (int i = 0; i < objects.Count(); ++i)
            rows << objects.ResultObject(i)->ObjectIdent() + QLatin1Char(' ') + objects.ResultObject(i)->VisName();
        return rows;
    }
    static QStringList Projects(const TQClass_QQQuery& AQuery) {
        QStringList ids;
        const TQClass_ProjectList& projects = *AQuery.QueryResult()->Projects();
        for (int i = 0; i < projects.Count(); ++i) ids << projects.Project(i)->PrjID();
        return ids;
    }
    void Run(TQClass_QQQuery& AQuery, const TQClass_ProjectParams* AProject = nullptr) {
        AQuery.Executed = false;
        Database->QUERY_Execute(AQuery, AProject, {}, QString(), {});
    }
    // A template on the register (the query's only single query): display column LONGNAME, the condition (none
    // when empty).
    static TQClass_QQSingleQuery* AddTemplate(TQClass_QQQuery& AQuery, const QString& AField = QString(),
                                              const QString& ACondition = QString()) {
        AQuery.InitSimpleLocQuery(Register, AField.isEmpty() ? QString() : Register + QLatin1Char('.') + AField,
                                  ACondition, true);
        return AQuery.FirstSingleQuery();
    }
    // A default join of the logical table LOCREG.
    static TQClass_QQSingleQuery* AddDefaultJoin(TQClass_QQQuery& AQuery, TQQ_QueryResultType AResultType) {
        AQuery.SetQueryResultType(AResultType);
        AQuery.SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
        TQClass_QQSingleQuery* single = AQuery.Queries()->SingleQueries()->AddSingleQuery();
        single->SetQueryType(TQQ_SingleQueryType::qqsqt_DefaultJoin);
        single->Tables()->AddTable(QStringLiteral("LOCREG"));
        return single;
    }
    std::unique_ptr<TQClass_ProjectParams> Project(const char* APrjID) {
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(QString::fromLatin1(APrjID));
        return project;
    }
};

TEST_P(QueryExecutionTest, AParameterValueFromTheDialogIsBoundAndNeverChangesTheStatement) {
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query, QStringLiteral("LONGNAME"), QStringLiteral("= :?"));
    QString answer;
    int calls = 0;
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    QuarvoUIBridge().UIOnInputQueryParams = [&](TQ_Quarvo* ADatabase, TQ_Quarvo* ASingle) {
        ++calls;
        EXPECT_EQ(ADatabase, Database.get());
        auto* condition = static_cast<TQClass_QQSingleQuery*>(ASingle)->Where()->Or(0)->Ands()->And(0);
        condition->RuntimeParam.clear();
        engine->AssignDefaultParamValue(*Database, *condition, TQuarvoFieldType::quarft_Text, answer);
        return true;
    };
    // The map's parameter list names the open parameter with its field's definition.
    auto infos = CreateRoot<TQClass_QueryParameterInfos>();
    engine->BuildParamsInfo(*Database, *single, *infos);
    ASSERT_EQ(infos->Count(), 1);
    const auto* info = static_cast<const TQClass_QueryParameterInfo*>(infos->At(0));
    EXPECT_EQ(info->Name(), Register + QStringLiteral(".LONGNAME"));
    EXPECT_EQ(info->FilterOperator(), QStringLiteral("="));
    EXPECT_EQ(info->DataType(), QStringLiteral("C"));

    answer = QStringLiteral("x'); DROP TABLE QUARVO_LOC_LOCREG; --");
    Run(*query);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Objects(*query), QStringList());
    EXPECT_TRUE(query->Executed);
    EXPECT_EQ(RegisterRows(), 20);
    // The shown statement carries the value as the driver's literal; the read bound it.
    EXPECT_TRUE(single->LastExecuteSQL.contains(QStringLiteral("DROP TABLE"))) << single->LastExecuteSQL;

    answer = QStringLiteral("Pit 3");
    single->Where()->ClearParams();
    Run(*query);
    EXPECT_EQ(Objects(*query), QStringList({"P000020003???000 Pit 3"}));
    EXPECT_EQ(query->RecCnt, 1);
    EXPECT_EQ(Projects(*query), QStringList({"P00002"}));

    // With its value kept, the parameter asks nobody, unless GetNewParams asks for new values once.
    Run(*query);
    EXPECT_EQ(calls, 2);
    query->GetNewParams = true;
    Run(*query);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(query->GetNewParams);

    // Nobody to ask: the single query is skipped silently.
    QuarvoUIBridge().UIOnInputQueryParams = nullptr;
    single->Where()->ClearParams();
    Run(*query);
    EXPECT_EQ(Objects(*query), QStringList());
    EXPECT_EQ(query->RecCnt, 0);
}

TEST_P(QueryExecutionTest, DefaultJoinAndMeasuringPointQueriesSkipHiddenProjects) {
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddDefaultJoin(*query, TQQ_QueryResultType::qqqrt_loc);
    single->Visuals()->AddVisual(QStringLiteral("LOCREG.LONGNAME"), QStringLiteral(" (BH)"));
    single->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LOCID"), QStringLiteral(">= 4"), true);
    single->Where()->Or(0)->AddAnd(QStringLiteral("LOCREG.LOCID"), QStringLiteral("<= 5"), true);
    Run(*query);
    // Sorted by the display column.
    EXPECT_EQ(Objects(*query), QStringList({"P000020004???000 Pit 4 (BH)", "P000020005???000 Pit 5 (BH)",
                                            "P000010004???000 Well 4 (BH)", "P000010005???000 Well 5 (BH)"}));
    EXPECT_EQ(query->RecCnt, 4);
    EXPECT_EQ(single->RecCnt, 5); // the hidden project's row was read, not added
    EXPECT_EQ(Projects(*query), QStringList({"P00002", "P00001"}));

    // At project level only that project's objects.
    const auto project = Project("P00002");
    Run(*query, project.get());
    EXPECT_EQ(Objects(*query), QStringList({"P000020004???000 Pit 4 (BH)", "P000020005???000 Pit 5 (BH)"}));

    auto points = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* mes = AddDefaultJoin(*points, TQQ_QueryResultType::qqqrt_mes);
    mes->Where()->AddOr()->AddAnd(QStringLiteral("LOCREG.LOCID"), QStringLiteral("= 2"), true);
    Run(*points);
    // Without display columns a point is named by its id.
    EXPECT_EQ(Objects(*points), QStringList({"P000010002???000 P000010002???000", "P000020002???000 P000020002???000"}));
    EXPECT_EQ(points->RecCnt, 2);
    EXPECT_EQ(RegisterRows(), 20);
}

TEST_P(QueryExecutionTest, AlternativeCommandsRunAsOneReadOnlyStatementWithTheirPlaceholdersBound) {
    auto query = CreateRoot<TQClass_QQQuery>();
    AddTemplate(*query);
    TQClass_QQSingleQuery* single = query->FirstSingleQuery();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserSQL);
    const QString select = QStringLiteral("SELECT PRJ_ID, LOCID, LONGNAME FROM QUARVO_LOC_LOCREG");
    for (const QString& refused : {select + QStringLiteral("; DELETE FROM QUARVO_LOC_LOCREG"),
                                   select + QStringLiteral(" WHERE LONGNAME = ';'; DELETE FROM QUARVO_LOC_LOCREG"),
                                   QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG")}) {
        single->UserSQL()->SetSQL(refused);
        try {
            Run(*query);
            ADD_FAILURE() << refused;
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.QDError(), 2566) << refused;
        }
        EXPECT_EQ(RegisterRows(), 20);
        EXPECT_FALSE(query->Executed);
    }

    // The object's placeholders: bound where they stand alone, written into a literal only as a checked id.
    query->TemplateObjID = QStringLiteral("P000010007???000");
    single->UserSQL()->SetSQL(select + QStringLiteral(" WHERE PRJ_ID = '$PRJID$' AND LOCID = $LOCID$; "));
    Run(*query);
    EXPECT_EQ(Objects(*query), QStringList({"P000010007???000 Well 7"}));
    single->UserSQL()->SetSQL(select + QStringLiteral(" WHERE PRJ_ID = $PRJID$ AND LOCID < $LOCID$ AND LOCID > 5"));
    Run(*query);
    EXPECT_EQ(Objects(*query), QStringList({"P000010006???000 Well 6"}));
    // The structure alone, with sample values in place of the placeholders.
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    auto structure = CreateRoot<TQClass_TableStructure>();
    single->UserSQL()->SetSQL(select + QStringLiteral(" WHERE LOCID > %NUMERICPARAM1 AND PRJ_ID <> '$PRJID$'"));
    ASSERT_TRUE(engine->GetUserSQLTableStructure(*Database, *single, *structure));
    QStringList fields;
    for (int i = 0; i < structure->GetFieldDefs()->Count(); ++i)
        fields << structure->GetFieldDefs()->GetFieldName(i).toUpper();
    EXPECT_EQ(fields, QStringList({"PRJ_ID", "LOCID", "LONGNAME"}));
    // The field tree of an alternative command: one node named after the query with the fields the command reads.
    single->SetQueryName(QStringLiteral("Wells by command"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    engine->BuildTableParameters(*Database, *single, *tree, {}, QString());
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode& node = *tree->Items()->Node(0);
    EXPECT_EQ(node.Text(), QStringLiteral("Wells by command"));
    EXPECT_EQ(node.NodeImage(), 163);
    QStringList items;
    for (const TQClass_QuarvoTreeNode* item = node.GetFirstChild(); item; item = item->GetNextSibling())
        items << item->Text().toUpper();
    ASSERT_EQ(items.size(), 3) << items.join(QLatin1Char('|')).toStdString();
    for (const char* field : {"[PRJ_ID]", "[LOCID]", "[LONGNAME]"})
        EXPECT_EQ(items.filter(QLatin1String(field)).size(), 1) << field << " in " << items.join(QLatin1Char('|')).toStdString();
    single->UserSQL()->SetSQL(select + QStringLiteral("; DELETE FROM QUARVO_LOC_LOCREG"));
    EXPECT_THROW(engine->GetUserSQLTableStructure(*Database, *single, *structure), EQuarvoError);
    EXPECT_EQ(RegisterRows(), 20);

    query->TemplateObjID = QStringLiteral("P0'001' OR '1'='1");
    single->UserSQL()->SetSQL(select + QStringLiteral(" WHERE PRJ_ID = '$PRJID$'"));
    try {
        Run(*query);
        ADD_FAILURE();
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2005);
    }
}

// A renamed object as the object manager shows it to GetChangedObjectName: its register row holds the new name.
class TRenamedObject : public IQQChangedObject {
public:
    QString ChangedObject_TranslateGeneralData(const QString&, const QString&) override { return {}; }
    bool ChangedObject_HasGeneralDataField(const QString& AFieldName, bool& AInRegisterTable) override {
        AInRegisterTable = true;
        return AFieldName == QStringLiteral("LONGNAME");
    }
    QVariant ChangedObject_RegisterValue(const QString&) override { return QStringLiteral("Well 1 renamed"); }
    QString ChangedObject_FieldContent(const QString&) override { return {}; }
};

TEST_P(QueryExecutionTest, ASequenceKeepsTheObjectsThatEverySingleQueryFinds) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    query->Queries()->SetExecuteSequence(true);
    const char* conditions[][2] = {{"LOCID", ">= 2"}, {"LOCID", "<= 5"}, {"PRJ_ID", "= 'P00002'"}};
    for (const auto& condition : conditions) {
        TQClass_QQSingleQuery* single = query->Queries()->SequenceQueries()->AddSingleQuery();
        auto scratch = CreateRoot<TQClass_QQQuery>();
        single->AssignClass(AddTemplate(*scratch, QLatin1String(condition[0]), QLatin1String(condition[1])));
    }
    // Without a sequence dialog the sequence runs when no parameter is open.
    Run(*query);
    EXPECT_EQ(Objects(*query), QStringList({"P000020002???000 Pit 2", "P000020003???000 Pit 3",
                                            "P000020004???000 Pit 4", "P000020005???000 Pit 5"}));
    EXPECT_EQ(query->RecCnt, 14); // the first single query added 14, the others only kept
    EXPECT_TRUE(query->Executed);
    // The objects know the step of the sequence that found them: a renamed one gets its new name.
    TRenamedObject renamed;
    bool found = false;
    EXPECT_EQ(query->GetChangedObjectName(*query->ObjectAt(0), renamed, found), QStringLiteral("Well 1 renamed"));
    EXPECT_TRUE(found);

    // GetNewParams asks the sequence dialog; its refusal runs nothing.
    int calls = 0;
    QuarvoUIBridge().UIOnQuerySequence = [&](TQ_Quarvo*, TQ_Quarvo*) { return ++calls, false; };
    query->GetNewParams = true;
    Run(*query);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(query->Executed);
}

TEST_P(QueryExecutionTest, ADistinctTemplateListsEachObjectOnceAlsoWhenItsRowsDiffer) {
    // Two codes per object in a layer table: the display column differs per row.
    TQDO_DF_TabDef layers;
    AddEntry(layers, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(layers, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(layers, "CODE", TQuarvoFieldType::quarft_Text, 8);
    CreateTable(QStringLiteral("QUARVO_LOC_LAYERS"), layers);
    for (int i = 1; i <= 3; ++i)
        for (const char* code : {"SA", "CL"})
            Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LAYERS")) +
                                                 QStringLiteral(" (PRJ_ID, LOCID, CODE) VALUES (:W0, :W1, :W2)"),
                                             {QStringLiteral("P00001"), i, QString::fromLatin1(code)}));
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query);
    const QString layerTable = QStringLiteral("QUARVO_LOC_LAYERS");
    single->Tables()->Table(0)->SetTableName(layerTable);
    single->TemplateDef()->TemplateJoin()->SetFrom(layerTable);
    single->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(layerTable + QStringLiteral(".PRJ_ID"));
    single->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(layerTable + QStringLiteral(".LOCID"));
    single->Visuals()->Visual(0)->SetFieldName(layerTable + QStringLiteral(".CODE"));
    ASSERT_TRUE(single->TemplateDef()->QOMDistinct());
    Run(*query);
    EXPECT_EQ(single->RecCnt, 6);
    EXPECT_EQ(query->RecCnt, 3);
    EXPECT_EQ(Objects(*query).size(), 3);
}

TEST_P(QueryExecutionTest, ATemplateOnTheRegisterIsReadWithoutDistinctAndListsEachObjectOnceInOrder) {
    // The register holds one row per object: its template is read without DISTINCT, and gives the objects it gave
    // with it. A template on another table keeps DISTINCT.
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query, QStringLiteral("LOCID"), QStringLiteral("<= 3"));
    ASSERT_TRUE(single->TemplateDef()->QOMDistinct());
    Run(*query);
    EXPECT_FALSE(single->LastExecuteSQL.contains(QStringLiteral("DISTINCT"), Qt::CaseInsensitive))
        << single->LastExecuteSQL.toStdString();
    // With a database owner (the schema of PostgreSQL and MariaDB here) every table name of the statement has it.
    if (Postgres() || MySQL()) {
        const QString owned = Schema() + QLatin1Char('.') + Register;
        EXPECT_TRUE(single->LastExecuteSQL.contains(owned + QStringLiteral(".LOCID <= 3")))
            << single->LastExecuteSQL.toStdString();
        EXPECT_FALSE(QString(single->LastExecuteSQL).remove(owned).contains(Register))
            << single->LastExecuteSQL.toStdString();
    }
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 Pit 1", "P000020002???000 Pit 2", "P000020003???000 Pit 3",
                                            "P000010001???000 Well 1", "P000010002???000 Well 2",
                                            "P000010003???000 Well 3"}));
    // the rows of the hidden project are read too, and left out
    EXPECT_EQ(single->RecCnt, 9);

    const QString layerTable = QStringLiteral("QUARVO_LOC_LAYERS");
    TQDO_DF_TabDef layers;
    AddEntry(layers, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(layers, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(layers, "LONGNAME", TQuarvoFieldType::quarft_Text, 20);
    CreateTable(layerTable, layers);
    auto onLayers = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* layerSingle = AddTemplate(*onLayers);
    layerSingle->Tables()->Table(0)->SetTableName(layerTable);
    layerSingle->TemplateDef()->TemplateJoin()->SetFrom(layerTable);
    layerSingle->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(layerTable + QStringLiteral(".PRJ_ID"));
    layerSingle->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(layerTable + QStringLiteral(".LOCID"));
    layerSingle->Visuals()->Visual(0)->SetFieldName(layerTable + QStringLiteral(".LONGNAME"));
    Run(*onLayers);
    EXPECT_TRUE(layerSingle->LastExecuteSQL.contains(QStringLiteral("DISTINCT"), Qt::CaseInsensitive))
        << layerSingle->LastExecuteSQL.toStdString();
}

TEST_P(QueryExecutionTest, AMapLayerReadsItsTemplateWithoutDistinctIntoFieldsNamedByTheirAliases) {
    const QString points = QStringLiteral("QUARVO_LOC_GISPTS");
    TQDO_DF_TabDef def;
    AddEntry(def, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(def, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(def, "INVID", TQuarvoFieldType::quarft_Text, 16);
    AddEntry(def, "XC", TQuarvoFieldType::quarft_Double);
    AddEntry(def, "YC", TQuarvoFieldType::quarft_Double);
    AddEntry(def, "EP", TQuarvoFieldType::quarft_Int);
    CreateTable(points, def);
    for (int i = 1; i <= 3; ++i)
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(points) +
                                             QStringLiteral(" (PRJ_ID, LOCID, INVID, XC, YC, EP) VALUES "
                                                            "(:W0, :W1, :W2, :W3, :W4, :W5)"),
                                         {QStringLiteral("P00001"), i, QStringLiteral("P00001%1???000").arg(i, 4, 10, QLatin1Char('0')),
                                          1000.5 * i, 2000.25 * i, 25832}));
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query, QStringLiteral("LOCID"), QStringLiteral(">= 1"));
    single->Tables()->Table(0)->SetTableName(points);
    single->Where()->Or(0)->Ands()->And(0)->SetFieldName(points + QStringLiteral(".LOCID"));
    TQClass_QQTemplateDestFields& dest = *single->TemplateDef()->TemplateDestFields();
    single->TemplateDef()->TemplateJoin()->SetFrom(points);
    dest.SetDestOIDField(points + QStringLiteral(".INVID"));
    dest.SetDestINVIDField(points + QStringLiteral(".INVID"));
    dest.SetDestXCOORDField(points + QStringLiteral(".XC AS X"));
    dest.SetDestYCOORDField(points + QStringLiteral(".YC"));
    dest.SetDestEPSGField(points + QStringLiteral(".EP"));
    ASSERT_TRUE(single->TemplateDef()->QOMDistinct());

    auto gis = CreateRoot<TQClass_QQGISQuery>();
    QString statement;
    bool read = true;
    gis->OnBeforeExecuteSQL = [&](const QString& ASQL, bool& DoExecute) {
        statement = ASQL;
        DoExecute = read;
    };
    auto table = CreateRoot<TQClass_Table>();
    EXPECT_TRUE(gis->GetGISResultTable(*Database, *single, QString(), *table, true));
    EXPECT_FALSE(statement.contains(QStringLiteral("DISTINCT "), Qt::CaseInsensitive)) << statement;
    // The database owner stands before the table in the conditions too.
    if (Postgres() || MySQL()) {
        const QString owned = Schema() + QLatin1Char('.') + points;
        EXPECT_TRUE(statement.contains(owned + QStringLiteral(".LOCID >= 1"))) << statement;
        EXPECT_FALSE(QString(statement).remove(owned).contains(points)) << statement;
    }
    QStringList names;
    for (int i = 0; i < table->TableStructure()->GetFieldDefs()->Count(); ++i)
        names << table->TableStructure()->GetFieldDefs()->GetFieldName(i).toUpper(); // PostgreSQL reports lower case
    EXPECT_EQ(names, QStringList({points + QStringLiteral(".INVID"), QStringLiteral("X"), points + QStringLiteral(".YC"),
                                  points + QStringLiteral(".EP")}));
    EXPECT_EQ(table->RecordCount(), 3);

    // Declined: the structure and no rows.
    read = false;
    auto empty = CreateRoot<TQClass_Table>();
    EXPECT_TRUE(gis->GetGISResultTable(*Database, *single, QString(), *empty, true));
    EXPECT_EQ(empty->TableStructure()->GetFieldDefs()->Count(), 4);
    EXPECT_EQ(empty->RecordCount(), 0);

    // Joins cannot feed a layer.
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserJoin);
    try {
        gis->GetGISResultTable(*Database, *single, QStringLiteral("P00001"), *empty, false);
        ADD_FAILURE();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("internal Error: 575A/05052021-1"));
    }
}

TEST_P(QueryExecutionTest, DefaultQueriesRunTheirSingleQueriesAndNameRenamedObjects) {
    // All objects, of the database and of one project; the hidden project adds nothing.
    auto all = CreateRoot<TQClass_QQQuery>();
    all->InitLocTypeQuery(QString(), QStringLiteral("QUARVO"));
    all->SetQueryType(TQQ_QueryType::qqqqt_AllObjects);
    Run(*all);
    EXPECT_EQ(Objects(*all).size(), 16);
    EXPECT_EQ(Projects(*all), QStringList({"P00002", "P00001"}));
    const auto project = Project("P00001");
    Run(*all, project.get());
    QStringList wells;
    for (int i : {1, 10, 2, 3, 4, 5, 6, 7, 8, 9})
        wells << QStringLiteral("P00001%1???000 Well %2").arg(i, 4, 10, QLatin1Char('0')).arg(i);
    EXPECT_EQ(Objects(*all), wells);
    EXPECT_EQ(all->RecCnt, 10);

    // Every result object knows its single query: a renamed object gets its new name.
    const TQClass_QQResultObject& first = *all->QueryResult()->Objects()->ResultObject(0);
    EXPECT_EQ(first.SingleQueryIndex, 0);
    TRenamedObject renamed;
    bool found = false;
    EXPECT_EQ(all->GetChangedObjectName(first, renamed, found), QStringLiteral("Well 1 renamed"));
    EXPECT_TRUE(found);

    // An object type's query: only objects of that type.
    auto type = CreateRoot<TQClass_QQQuery>();
    type->InitLocTypeQuery(QStringLiteral("CPT"), QStringLiteral("QUARVO"));
    type->SetQueryType(TQQ_QueryType::qqqqt_LocTypes);
    Run(*type, project.get());
    EXPECT_EQ(Objects(*type), QStringList());
    EXPECT_TRUE(type->Executed);

    // A measuring-point query of the objects' points.
    auto points = CreateRoot<TQClass_QQQuery>();
    points->InitInvTypeQuery(QString(), TMesPointRegType::mprt_LocReg, QStringLiteral("QUARVO"));
    points->SetQueryType(TQQ_QueryType::qqqqt_InvTypes);
    Run(*points, Project("P00002").get());
    EXPECT_EQ(Objects(*points).size(), 6);
    EXPECT_EQ(Objects(*points).first(), QStringLiteral("P000020001???000 Pit 1"));
    EXPECT_EQ(RegisterRows(), 20);
}

TEST_P(QueryExecutionTest, EachRowIsNamedByItsOwnValuesAlsoWhereARowBeforeItHadMore) {
    // Pit 2 and 4 without a name and Pit 5 without a number: a row takes nothing from the row read before it. The
    // object without a number is object 0 (and named by its name), a row without a name is named by its number.
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(Register) +
                                         QStringLiteral(" SET LONGNAME = NULL WHERE PRJ_ID = :W0 AND (LOCID = 2 OR LOCID = 4)"),
                                     {QStringLiteral("P00002")}));
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(Register) +
                                         QStringLiteral(" SET LOCID = NULL WHERE PRJ_ID = :W0 AND LOCID = 5"),
                                     {QStringLiteral("P00002")}));
    auto query = CreateRoot<TQClass_QQQuery>();
    AddTemplate(*query);
    const auto project = Project("P00002");
    Run(*query, project.get());
    // The servers sort the row without a number first or last.
    QStringList objects = Objects(*query);
    objects.sort();
    EXPECT_EQ(objects, QStringList({"P000020000???000 Pit 5", "P000020001???000 Pit 1", "P000020002???000 2",
                                    "P000020003???000 Pit 3", "P000020004???000 4", "P000020006???000 Pit 6"}));
}

TEST_P(QueryExecutionTest, ATextMacroNamesTheObjectsThroughTheSiteObjectsWhenBound) {
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query, QStringLiteral("LOCID"), QStringLiteral("<= 2"));
    single->SetVisualMacro(QStringLiteral("$") + Register + QStringLiteral(".LONGNAME$ #$") + Register +
                           QStringLiteral(".LOCID$"));
    const auto project = Project("P00002");
    ASSERT_TRUE(QuarvoQueryTranslateRecordData());
    Run(*query, project.get());
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 Pit 1 #1", "P000020002???000 Pit 2 #2"}));

    // Unbound: the display columns.
    const TQuarvoQueryTranslateRecordData bound = QuarvoQueryTranslateRecordData();
    QuarvoQueryTranslateRecordData() = nullptr;
    const auto restore = qScopeGuard([&] { QuarvoQueryTranslateRecordData() = bound; });
    Run(*query, project.get());
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 Pit 1", "P000020002???000 Pit 2"}));

    // A macro that gives an empty name names the object by its number.
    QuarvoQueryTranslateRecordData() = [](IQuarvoQueryDatabase&, const QString&, const QString&, TQClass_Record&,
                                          TQClass_TableStructure&, const QString&, int) { return QString(); };
    Run(*query, project.get());
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 1", "P000020002???000 2"}));
}

TEST_P(QueryExecutionTest, TheResultIsReadInTheUnitSystemOfTheRun) {
    // XCOORD of the register in metres, shown in centimetres in the unit system {US1}.
    InstallUnitCatalogue();
    TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("LOCREG"));
    ASSERT_NE(system, nullptr);
    auto saved = CreateRoot<TQClass_TableStructure>();
    saved->AssignClass(system);
    const auto restore = qScopeGuard([&] { system->AssignClass(saved.get()); });
    TQClass_FieldDef& field = *system->GetFieldDefs()->FindFieldDef(QStringLiteral("XCOORD"));
    field.SetField_Unit(QStringLiteral("m"));
    auto* view = field.Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("cm"));
    view->UnitSystems()->AddString(QStringLiteral("{US1}"));
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("ALTER TABLE ") + Table(Register) +
                                     QStringLiteral(" ADD XCOORD DOUBLE PRECISION")));
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(Register) +
                                         QStringLiteral(" SET XCOORD = LOCID + 0.5 WHERE PRJ_ID = :W0"),
                                     {QStringLiteral("P00002")}));

    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(Register, Register + QStringLiteral(".LOCID"), QStringLiteral("<= 2"), false);
    query->FirstSingleQuery()->Visuals()->AddVisual(Register + QStringLiteral(".XCOORD"));
    const auto project = Project("P00002");
    query->Executed = false;
    Database->QUERY_Execute(*query, project.get(), {}, QStringLiteral("{US1}"), {});
    // The key column (the location number) has no unit and stays as read.
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 150", "P000020002???000 250"}));
    // Without a unit system the values stay in the base unit.
    Run(*query, project.get());
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 1.5", "P000020002???000 2.5"}));

    // Conditions evaluated on the rows read compare the stored values, not the converted ones:
    // (LOCID <= 2 and LONGNAME in the tree of 'X') or XCOORD <= 2.
    TQClass_QQSingleQuery* single = query->FirstSingleQuery();
    single->Where()->Or(0)->AddAnd(Register + QStringLiteral(".LONGNAME"), QStringLiteral("INTREE ('X')"), true);
    single->Where()->AddOr()->AddAnd(Register + QStringLiteral(".XCOORD"), QStringLiteral("<= 2"), true);
    query->Executed = false;
    Database->QUERY_Execute(*query, project.get(), {}, QStringLiteral("{US1}"), {});
    EXPECT_EQ(Objects(*query), QStringList({"P000020001???000 150"}));
}

TEST_P(QueryExecutionTest, ConditionsOfExtendedSyntaxSelectTheRowsRead) {
    // (LOCID <= 4 and LONGNAME in the tree of 'X') or LOCID = 3: the statement reads the project's rows, the
    // whole tree is evaluated on them. Without a dictionary no value lies in a tree.
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery* single = AddTemplate(*query, QStringLiteral("LOCID"), QStringLiteral("<= 4"));
    single->Where()->Or(0)->AddAnd(Register + QStringLiteral(".LONGNAME"), QStringLiteral("INTREE ('X')"), true);
    single->Where()->AddOr()->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral("= 3"), true);
    ASSERT_TRUE(single->Where()->UseExtendedSyntax());
    const auto project = Project("P00002");
    Run(*query, project.get());
    EXPECT_FALSE(single->LastExecuteSQL.contains(QStringLiteral("INTREE"))) << single->LastExecuteSQL.toStdString();
    EXPECT_EQ(single->RecCnt, 6);
    EXPECT_EQ(Objects(*query), QStringList({"P000020003???000 Pit 3"}));
    EXPECT_EQ(query->RecCnt, 1);
}

QUARVO_INSTANTIATE_DATABASES(QueryExecutionTest);

} // namespace
