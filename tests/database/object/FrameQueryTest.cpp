// The frame queries of object frames on each of the four systems: the template statement of a frame object with
// its object condition bound, the cache of one result per object, user statements with their placeholders bound,
// the refusals before anything is sent, and hostile project ids that find nothing and change nothing.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/IQuarvoMesDataLoader.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "elements/TQClass_DrawVarText.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "primitives/TQClass_TextOut.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

// The object register with P00001 1-10 ("Well n") and one object of the project "P'1\xZ".
class FrameQueryTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        CreateObjectRegister();
        for (int i = 1; i <= 10; ++i) Object(QStringLiteral("P00001"), i, QStringLiteral("Well %1").arg(i));
        Object(HostileProject, 1, QStringLiteral("Quoted"));
        Queries = CreateRoot<TQClass_QQFrameQueries>();
        Builder = CreateRoot<TQClass_QQFrameQuery>();
        Query = Queries->Queries()->AddSingleQuery();
        Query->SetQueryName(QStringLiteral("Q1"));
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
        Query->Tables()->AddTable(Register);
        Query->TemplateDef()->TemplateJoin()->SetFrom(Register);
        Query->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(Register + QStringLiteral(".PRJ_ID"));
        Query->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(Register + QStringLiteral(".LOCID"));
    }
    void Object(const QString& APrjID, int ALocID, const QString& AName) {
        Db->QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Table(Register) +
                QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (:W0, :W1, :W2, :W3, :W4)"),
            {APrjID, ALocID, QStringLiteral("BH"), APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0')),
             AName}));
    }
    int RegisterRows() {
        return Db->QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + Table(Register)).toInt();
    }
    TLoadedSingleQueryResult* Read(const QString& AObjectID, const TStringList* AFields = nullptr,
                                   bool ADistinct = false) {
        return Builder->CurrentFrameResultNeeded(*Database, *Query, TQQResultObjectType::tmofot_location, AObjectID,
                                                 AFields, ADistinct, QString(), {});
    }
    // The values of the field (its name ends with AField, any case) in record order.
    static QStringList Column(const TQClass_Table& ATable, const QString& AField) {
        const TQClass_FieldDefs& defs = *ATable.TableStructure()->FieldDefs();
        int index = -1;
        for (int i = 0; i < defs.Count(); ++i)
            if (defs.GetFieldName(i).toUpper().endsWith(AField.toUpper())) index = i;
        QStringList values;
        if (index < 0) {
            QStringList names;
            for (int i = 0; i < defs.Count(); ++i) names << defs.GetFieldName(i);
            return {QStringLiteral("no field ") + AField + QStringLiteral(" in ") + names.join(u'|')};
        }
        for (int r = 0; r < ATable.RecordCount(); ++r) values << ATable.GetRecordFieldData(r, index);
        return values;
    }
    // The portal request "Q1" with the lines.
    void Portal(const QStringList& ALines) {
        TStringList lines;
        for (const QString& line : ALines) lines.Add(line);
        Query->ClearLoadedResults();
        Builder->SetFrameQueriesParams(*Database, *Queries->Queries(), {{QStringLiteral("q1"), &lines}});
    }
    static QStringList FieldNames(const TQClass_Table& ATable) {
        QStringList names;
        for (int i = 0; i < ATable.TableStructure()->FieldDefs()->Count(); ++i)
            names << ATable.TableStructure()->FieldDefs()->GetFieldName(i).toUpper();
        return names;
    }
    void UserSQL(const QString& ASQL) {
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserSQL);
        Query->UserSQL()->SetSQL(ASQL);
    }

    const QString HostileProject = QStringLiteral("P'1\\xZ");
    std::unique_ptr<TQClass_QQFrameQueries> Queries;
    std::unique_ptr<TQClass_QQFrameQuery> Builder;
    TQClass_QQSingleQuery* Query = nullptr;
};

TEST_P(FrameQueryTest, TemplateReadsTheFrameObjectWithItsConditionBoundAndKeepsTheResult) {
    TLoadedSingleQueryResult* result = Read(QStringLiteral("P000010007"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Column(*result->ResultTable, QStringLiteral("LONGNAME")), QStringList{QStringLiteral("Well 7")});
    // the schema (where the server has one) stands before the table names of the select and FROM lists
    EXPECT_EQ(Builder->LastStatementText, QStringLiteral("SELECT %1.* FROM %1 WHERE (%2.PRJ_ID = 'P00001') AND "
                                                         "(%2.LOCID = 7)")
                                              .arg(Table(Register), Register));
    // the bound form: the values travel beside the text
    EXPECT_FALSE(Builder->LastStatement.Text().contains(QStringLiteral("P00001")));
    EXPECT_EQ(Builder->LastStatement.Values(), (QVariantList{QStringLiteral("P00001"), 7}));

    // a second request reads nothing: the rows are gone from the table, the kept result still holds them
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("DELETE FROM ") + Table(Register) +
                                     QStringLiteral(" WHERE LOCID = :W0"), {7}));
    Builder->LastStatementText.clear();
    EXPECT_EQ(Read(QStringLiteral("P000010007")), result);
    EXPECT_TRUE(Builder->LastStatementText.isEmpty());
    EXPECT_EQ(Column(*result->ResultTable, QStringLiteral("LONGNAME")), QStringList{QStringLiteral("Well 7")});
}

TEST_P(FrameQueryTest, WithoutASelectListTheFieldsAreNamedAfterTheDatabasesColumns) {
    // The register's columns stand in another order than in the program's structure (PHYSFILE before LONGNAME,
    // no coordinates, ProjectGUID at the end): every value stays under its own column's name.
    TLoadedSingleQueryResult* result = Read(QStringLiteral("P000010007"));
    ASSERT_NE(result, nullptr);
    const TQClass_Table& table = *result->ResultTable;
    EXPECT_EQ(FieldNames(table).size(), 8);
    const struct {
        const char* Field;
        QString Value;
    } Cases[] = {{"PRJ_ID", QStringLiteral("P00001")}, {"LOCID", QStringLiteral("7")},
                 {"LOCTYPE", QStringLiteral("BH")},    {"INVID", QStringLiteral("P000010007")},
                 {"LONGNAME", QStringLiteral("Well 7")}, {"PHYSFILE", QString()}};
    for (const auto& C : Cases)
        EXPECT_EQ(Column(table, QStringLiteral(":") + QLatin1String(C.Field)), QStringList{C.Value}) << C.Field;
    // a column the program's structure has not keeps its database name after the table
    EXPECT_TRUE(FieldNames(table).contains(Register + QStringLiteral(".PROJECTGUID")))
        << FieldNames(table).join(u'|').toStdString();
    // the described fields take their definitions, the long name its caption of the program's structure
    const int longName = int(FieldNames(table).indexOf(Register + QStringLiteral(":LONGNAME")));
    ASSERT_GE(longName, 0);
    EXPECT_EQ(table.TableStructure()->FieldDefs()->FieldDef(longName)->Field_Long(), GetText(4240));
}

TEST_P(FrameQueryTest, SelectListDistinctAndFirstFieldFallback) {
    TStringList fields;
    fields.Add(Register + QStringLiteral(".LONGNAME"));
    fields.Add(QStringLiteral("QUARVO_OTHER.NAME")); // a table the query does not hold
    Read(QStringLiteral("P000010003"), &fields, true);
    const QString table = Table(Register);
    EXPECT_TRUE(Builder->LastStatementText.startsWith(QStringLiteral("SELECT DISTINCT %1.LONGNAME FROM").arg(table)))
        << Builder->LastStatementText.toStdString();

    QString S;
    QString O;
    TStringList nothing;
    nothing.Add(QStringLiteral("QUARVO_OTHER.NAME"));
    Builder->BuildSelectList(*Database, *Query, &nothing, S, O);
    EXPECT_EQ(S.section(u'.', 0, 0).toUpper(), Register);
    EXPECT_EQ(S.section(u'.', 1).toUpper(), QStringLiteral("PRJ_ID")); // the first field of the first table
    // without a select list DISTINCT is left out
    const TQDO_SQLClause all = Builder->BuildTemplateSQL(*Database, *Query, QString(), QString(),
                                                         TQQResultObjectType::tmofot_location, QString(), true, false);
    EXPECT_EQ(all.Text(), QStringLiteral("SELECT %1.* FROM %1").arg(table));
}

TEST_P(FrameQueryTest, UserStatementsBindTheirPlaceholdersAndRefuseWhatIsNoSingleSelect) {
    const QString select = QStringLiteral("SELECT LONGNAME FROM ") + Register;
    UserSQL(select + QStringLiteral(" WHERE PRJ_ID = $prjid$ AND LOCID = $LocID$"));
    EXPECT_EQ(Column(*Read(QStringLiteral("P000010003"))->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Well 3")});
    // a location number that is no number becomes 0 in a placeholder
    EXPECT_TRUE(Column(*Read(QStringLiteral("P00001X042"))->ResultTable, QStringLiteral("LONGNAME")).isEmpty());

    for (const QString& refused : {QStringLiteral("UPDATE ") + Register + QStringLiteral(" SET LONGNAME = 'x'"),
                                   QStringLiteral("SELECT 1; DELETE FROM ") + Register,
                                   select + QStringLiteral(" WHERE PRJ_ID = '$PRJID$'")}) {
        SCOPED_TRACE(refused.toStdString());
        UserSQL(refused);
        // the project id "P'1\xZ" fails the id check inside a literal
        try {
            Read(HostileProject + QStringLiteral("0001"));
            ADD_FAILURE() << "not refused";
        } catch (const EQuarvoError& E) {
            // a quoted placeholder fails with the id check's text (2005 for a project id)
            EXPECT_EQ(E.QDError(), refused.contains(u'$') ? 2005 : 2566);
        }
        EXPECT_EQ(RegisterRows(), 11);
    }
    // the template's object condition raises the conversion error for such an id
    Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    Query->ClearLoadedResults();
    EXPECT_THROW(Read(QStringLiteral("P00001X042")), EConvertError);
}

TEST_P(FrameQueryTest, HostileProjectIdsFindOnlyTheirOwnRowsAndChangeNothing) {
    EXPECT_EQ(Column(*Read(HostileProject + QStringLiteral("0001"))->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Quoted")});
    const QString values[] = {QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("--"), QStringLiteral(";"),
                              QString(QChar(0)), QStringLiteral("\n")};
    for (const QString& value : values) {
        const QString project = (value + QStringLiteral("XXXXXX")).left(6);
        SCOPED_TRACE(project.toUtf8().toHex().toStdString());
        try {
            EXPECT_TRUE(Column(*Read(project + QStringLiteral("0001"))->ResultTable, QStringLiteral("LONGNAME")).isEmpty());
        } catch (const std::exception& E) {
            // a server may refuse the value (PostgreSQL a NUL in a text), but never runs it as SQL
            EXPECT_TRUE(value == QString(QChar(0))) << E.what();
        }
        UserSQL(QStringLiteral("SELECT LONGNAME FROM ") + Register + QStringLiteral(" WHERE PRJ_ID = $PRJID$"));
        try {
            EXPECT_TRUE(Column(*Read(project + QStringLiteral("0002"))->ResultTable, QStringLiteral("LONGNAME")).isEmpty());
        } catch (const std::exception& E) {
            EXPECT_TRUE(value == QString(QChar(0))) << E.what();
        }
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
        EXPECT_EQ(RegisterRows(), 11);
    }
}

TEST_P(FrameQueryTest, PortalRequestsBindTheirParametersAndKeepOnlyTheRequestedFields) {
    Query->Where()->AddOr()->AddAnd(Register + QStringLiteral(".LONGNAME"), QStringLiteral("=:?"), false);
    // a bare field takes the query's table that holds it; "FLD" in capitals counts, a line without "=" does not
    Portal({QStringLiteral("Param1=Well 3"), QStringLiteral("FLD=LONGNAME"), QStringLiteral("FldNoValue"),
            QStringLiteral("fld2=") + Register + QStringLiteral(".LOCID")});
    ASSERT_NE(Query->PortalFieldList, nullptr);
    EXPECT_EQ(Query->PortalFieldList->Count(), 2);
    const TQClass_Table& table = *Read(QString())->ResultTable;
    EXPECT_EQ(FieldNames(table), (QStringList{Register + QStringLiteral(":LONGNAME"), Register + QStringLiteral(":LOCID")}));
    EXPECT_EQ(Column(table, QStringLiteral("LONGNAME")), QStringList{QStringLiteral("Well 3")});
    EXPECT_EQ(Column(table, QStringLiteral("LOCID")), QStringList{QStringLiteral("3")});

    // a user statement takes the request's lines together with the object placeholders, every value bound
    UserSQL(QStringLiteral("SELECT LONGNAME FROM ") + Register +
            QStringLiteral(" WHERE PRJ_ID = $PRJID$ AND LONGNAME = %STRINGParam1 AND LOCID > $LOCID$"));
    Portal({QStringLiteral("Param1=Well 5")});
    EXPECT_EQ(Column(*Read(QStringLiteral("P000010004"))->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Well 5")});
    EXPECT_EQ(Builder->LastStatement.Values(), (QVariantList{QStringLiteral("P00001"), QStringLiteral("Well 5"), 4}));

    // hostile values find nothing (or the server refuses them) and change nothing, in both kinds of query
    const QString values[] = {QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("--"), QStringLiteral(";"),
                              QString(QChar(0)), QStringLiteral("\n"), QStringLiteral("' OR '1'='1")};
    for (const TQQ_SingleQueryType kind : {TQQ_SingleQueryType::qqsqt_UserTemplate, TQQ_SingleQueryType::qqsqt_UserSQL}) {
        Query->SetQueryType(kind);
        for (const QString& value : values) {
            SCOPED_TRACE(value.toUtf8().toHex().toStdString());
            Portal({QStringLiteral("Param1=") + value});
            try {
                EXPECT_TRUE(Column(*Read(QStringLiteral("P000010001"))->ResultTable, QStringLiteral("LONGNAME")).isEmpty());
            } catch (const std::exception& E) {
                EXPECT_TRUE(value == QString(QChar(0))) << E.what();
            }
            EXPECT_EQ(RegisterRows(), 11);
        }
    }
}

// The fields a portal request asks for come before the query's own result fields, and those before the fields the
// caller needs.
TEST_P(FrameQueryTest, APortalsFieldsComeBeforeTheResultFieldsAndThoseBeforeTheCallers) {
    Query->ResultFields()->AddResultField(Register + QStringLiteral(".LONGNAME"));
    TStringList needed;
    needed.Add(Register + QStringLiteral(".LOCTYPE"));
    const QString table = Table(Register);
    EXPECT_EQ(Column(*Read(QStringLiteral("P000010002"), &needed)->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Well 2")});
    EXPECT_TRUE(Builder->LastStatementText.startsWith(QStringLiteral("SELECT %1.LONGNAME FROM").arg(table)))
        << Builder->LastStatementText.toStdString();

    Portal({QStringLiteral("Fld1=") + Register + QStringLiteral(".LOCID")});
    const TQClass_Table& asked = *Read(QStringLiteral("P000010002"), &needed)->ResultTable;
    EXPECT_TRUE(Builder->LastStatementText.startsWith(QStringLiteral("SELECT %1.LOCID FROM").arg(table)))
        << Builder->LastStatementText.toStdString();
    EXPECT_EQ(FieldNames(asked), QStringList{Register + QStringLiteral(":LOCID")});
    EXPECT_EQ(Column(asked, QStringLiteral("LOCID")), QStringList{QStringLiteral("2")});
}

TEST_P(FrameQueryTest, PlaceholdersOfTheTemplateFromTextAreBound) {
    // the frame object is chosen by the join of the stored FROM text alone
    Query->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(QString());
    Query->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(QString());
    Query->TemplateDef()->TemplateJoin()->SetFrom(Register + QStringLiteral(" INNER JOIN ") + Register +
                                                  QStringLiteral(" R2 ON R2.INVID = ") + Register +
                                                  QStringLiteral(".INVID AND R2.PRJ_ID = $prjid$ AND R2.LOCID = $LOCID$"));
    Query->Where()->AddOr()->AddAnd(Register + QStringLiteral(".LONGNAME"), QStringLiteral("=:?"), false)
        ->SetDefaultValue(QStringLiteral("Well 4"));
    EXPECT_EQ(Column(*Read(QStringLiteral("P000010004"))->ResultTable, QStringLiteral("LONGNAME")),
              QStringList{QStringLiteral("Well 4")});
    // the FROM text's values come first, the condition's markers follow them
    EXPECT_EQ(Builder->LastStatement.Values(), (QVariantList{QStringLiteral("P00001"), 4, QStringLiteral("Well 4")}));
    EXPECT_TRUE(Column(*Read(HostileProject + QStringLiteral("0004"))->ResultTable, QStringLiteral("LONGNAME")).isEmpty());
    EXPECT_EQ(RegisterRows(), 11);
}

TEST_P(FrameQueryTest, PortalMeasurementQueryReplacesTablesConditionsAndSortColumns) {
    Portal({QStringLiteral("BuildMesdataQuery=ABC"), QStringLiteral("QueryExt=_X")});
    const QString table = QStringLiteral("QUARVO_MES_ABCTAB01_X");
    EXPECT_EQ(Query->PortalObjectQueryType, -1);
    ASSERT_EQ(Query->Tables()->Count(), 1);
    EXPECT_EQ(Query->Tables()->Table(0)->TableName(), table);
    EXPECT_EQ(Query->TemplateDef()->TemplateJoin()->From(), table);
    ASSERT_EQ(Query->Where()->Count(), 1);
    const TQClass_QQAnds& conditions = *Query->Where()->Or(0)->Ands();
    ASSERT_EQ(conditions.Count(), 3);
    const struct {
        QString Field;
        QString Condition;
        bool Required;
    } expected[] = {{table + QStringLiteral(".INVID"), QStringLiteral("=:?"), true},
                    {table + QStringLiteral(".SMPDATE"), QStringLiteral(">=:?"), false},
                    {table + QStringLiteral(".SMPDATE"), QStringLiteral("<=:?"), false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(conditions.And(i)->FieldName(), expected[i].Field);
        EXPECT_EQ(conditions.And(i)->Condition(), expected[i].Condition);
        EXPECT_EQ(conditions.And(i)->ParamRequired(), expected[i].Required);
    }
    // without a known data type the time column does not join the date
    ASSERT_EQ(Query->Orders()->Count(), 1);
    EXPECT_EQ(Query->Orders()->Order(0)->FieldName(), table + QStringLiteral(".SMPDATE"));

    // an object type without a template leaves the query as it is and keeps the asked table type (1 by default)
    Portal({QStringLiteral("BuildObjectQuery=NOSUCHTYPE"), QStringLiteral("ObjectQueryType=x")});
    EXPECT_EQ(Query->PortalObjectType, QStringLiteral("NOSUCHTYPE"));
    EXPECT_EQ(Query->PortalObjectQueryType, 1);
    EXPECT_EQ(Query->Tables()->Table(0)->TableName(), table);
}

// A frame connected to a database shows the objects its first frame query finds when the query's template names
// destination fields for the project and the object: the query runs with its conditions on the database.
TEST_P(FrameQueryTest, TheMasterFrameQueryChoosesTheObjectsOfADatabaseConnectedFrame) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    TQClass_QQSingleQuery* master = frame->GetDATA_FrameQueries()->AddSingleQuery();
    master->AssignClass(Query);
    TQClass_QQOr* range = master->Where()->AddOr();
    range->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral(">= 2"), true);
    range->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral("<= 4"), true);
    frame->DATA_ExecuteMasterFrameQuery(*Database, nullptr);
    TStringList ids;
    frame->DATA_GetObjectIDList(ids);
    QStringList found;
    for (int i = 0; i < ids.Count(); ++i) found << ids[i].left(10);
    found.sort();
    EXPECT_EQ(found,
              (QStringList{QStringLiteral("P000010002"), QStringLiteral("P000010003"), QStringLiteral("P000010004")}));
    EXPECT_EQ(RegisterRows(), 11);
}

// An object frame on the fixture's database that shows one object and offers the frame query "-> Q1".
class QueryFrame : public TTestObjectFrame {
    QUARVO_CLASS(QueryFrame, TTestObjectFrame)
public:
    TQClass_Database* FrameDatabase = nullptr;
    TQClass_QQFrameQuery* Helper = nullptr;
    TQClass_QQSingleQuery* Query = nullptr;
    TQClass_LoadedQuarvoObject* Loaded = nullptr; // not owned
    TMesDataListOwner MesData{nullptr, nullptr};
    TQClass_Database* GetDATA_Database() override { return FrameDatabase; }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int) override { return Loaded; }
    TQClass_MesdataInvidList* GetDATA_MesData() override { return MesData.get(); }
    TQClass_QQFrameQuery* GetDATA_QueryHelper() override { return Helper; }
    TQ_Quarvo* DATA_GetSourceQuery(const QString& AName) override {
        return AName == QStringLiteral("-> Q1") ? Query : nullptr;
    }
};

QUARVO_CLASS_IMPL(QueryFrame)

// Such a frame on the layout, which becomes a layout.
QueryFrame* AddQueryFrame(TQClass_Graphic& ALayout, TQClass_Database* ADatabase, TQClass_QQFrameQuery* AHelper,
                          TQClass_QQSingleQuery* AQuery) {
    ALayout.SetIsLayout(true);
    auto* frame = AddTestChild<QueryFrame>(ALayout.GraphicObjects());
    frame->FrameDatabase = ADatabase;
    frame->Helper = AHelper;
    frame->Query = AQuery;
    return frame;
}

// A variable picture whose data-source query is a frame query runs that query for the frame's object (nothing read
// it before) and gets one document and one page per record; a second calculation reads nothing again, and an object
// without records leaves the element empty with the reason 1662.
TEST_P(FrameQueryTest, AVariablePictureRunsItsDataSourceQueryForTheFramesObject) {
    UserSQL(QStringLiteral("SELECT LONGNAME FROM ") + Register +
            QStringLiteral(" WHERE PRJ_ID = $PRJID$ AND LOCID <= 5"));
    auto layout = CreateRoot<TQClass_Graphic>();
    QueryFrame* frame = AddQueryFrame(*layout, Database.get(), Builder.get(), Query);
    auto* picture =
        dynamic_cast<TQClass_DrawVarPicture*>(frame->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    ASSERT_NE(picture, nullptr);
    TQClass_PictureDataSource* source = picture->GetDataSource();
    source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    source->SetPictureSourceMacro(QStringLiteral("Core.png"));
    source->SetMacroDataSource(QStringLiteral("-> Q1"));
    const auto documents = [&] {
        const TQClass_DocumentItems* items = picture->GraphicADCs->Documents();
        return items ? items->Count() : 0;
    };

    frame->ObjectNames = {QStringLiteral("P000010007")};
    picture->CreateElementPictures();
    EXPECT_EQ(documents(), 5) << picture->GraphicADCs->ActProblem.toStdString();
    EXPECT_EQ(picture->CALC_GetPageCount(), 5);
    EXPECT_TRUE(picture->GraphicADCs->ActProblem.isEmpty()) << picture->GraphicADCs->ActProblem.toStdString();
    EXPECT_FALSE(Builder->LastStatementText.isEmpty()) << "the query ran for the frame's object";

    Builder->LastStatementText.clear();
    picture->CreateElementPictures();
    EXPECT_EQ(documents(), 5);
    EXPECT_TRUE(Builder->LastStatementText.isEmpty()) << "the kept result is taken";

    frame->ObjectNames = {QStringLiteral("P000020001")};
    picture->CreateElementPictures();
    EXPECT_EQ(documents(), 0);
    EXPECT_EQ(picture->CALC_GetPageCount(), 1);
    EXPECT_EQ(picture->GraphicADCs->ActProblem, GetText(1662));
}

// The record fields of a variable text's data source are the work of the frame's measurement-data list: in a frame
// without one the data-source query is not run and the fields are left to the second translation.
TEST_P(FrameQueryTest, AVariableTextReadsItsDataSourceOnlyInAFrameWithMeasurementData) {
    UserSQL(QStringLiteral("SELECT LOCTYPE FROM ") + Register +
            QStringLiteral(" WHERE PRJ_ID = $PRJID$ AND LOCID = $LOCID$"));
    SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    auto loaded = CreateRoot<TQClass_LoadedQuarvoObject>();
    loaded->LoadedObject = object.get();
    loaded->HoldQuarvoObjectInstance = false;
    auto layout = CreateRoot<TQClass_Graphic>();
    QueryFrame* frame = AddQueryFrame(*layout, Database.get(), Builder.get(), Query);
    frame->Loaded = loaded.get();
    frame->ObjectNames = {QStringLiteral("P000010007")};
    auto* text = AddTestChild<TQClass_DrawVarText>(frame);
    text->GetTextParams()->SetText(QStringLiteral("Type $LOCTYPE$"));
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Q1"));

    text->GetOutPutText(false);
    EXPECT_TRUE(Builder->LastStatementText.isEmpty()) << Builder->LastStatementText.toStdString();
    EXPECT_NE(text->OutPutText, QStringLiteral("Type BH"));

    ASSERT_NE(CreateMesDataList, nullptr);
    frame->MesData = CreateMesDataList();
    text->GetOutPutText(false);
    EXPECT_FALSE(Builder->LastStatementText.isEmpty());
    EXPECT_EQ(text->OutPutText, QStringLiteral("Type BH"));
    EXPECT_EQ(RegisterRows(), 11);
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(FrameQueryTest);
