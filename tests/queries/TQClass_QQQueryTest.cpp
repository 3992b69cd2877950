#include "queries/objectqueries/TQClass_QQQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

TEST(ObjectQuery, NewQueryStoresUnderItsHeaderAndLoadsBack) {
    auto query = CreateRoot<TQClass_QQQuery>();
    EXPECT_EQ(query->QueryName(), GetText(1955));
    EXPECT_EQ(query->QueryType(), TQQ_QueryType::qqqqt_User);
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    query->SetReplaceDefaultQuarvoQuery(true);
    query->SetDefaultQuarvoQueryName(QStringLiteral("2316"));
    const QByteArray bytes = test::StoredBytes(*query);
    // Old class number 3606, the identifier, version 5.5.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("160e1400") + QByteArray("Quarvo30-LOCMESQUERY") +
                                 QByteArray::fromHex("0505")));

    auto loaded = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream stream(bytes);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_EQ(loaded->QueryResultType(), TQQ_QueryResultType::qqqrt_mes);
    EXPECT_EQ(loaded->DefaultQuarvoQueryName(), QStringLiteral("2316"));

    // A copy takes the run-time descriptor of a default query and the object it runs below along.
    query->ObjectDescriptor = QStringLiteral("BORE");
    query->TemplateObjID = QStringLiteral("PRJ0010042???000");
    loaded->AssignClass(query.get());
    EXPECT_EQ(loaded->ObjectDescriptor, QStringLiteral("BORE"));
    EXPECT_EQ(loaded->TemplateObjID, QStringLiteral("PRJ0010042???000"));
}

// The object-manager part of a query's configuration: a new one lets result nodes open and show details and hides
// no command; a command list hides every command it does not name; all of it is stored with the query.
TEST(ObjectQuery, TheObjectManagerConfigurationHidesTheCommandsItsListsDoNotNameAndIsStored) {
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQConfigQOM& config = *query->GetQueryConfig()->ConfigQOM();
    EXPECT_TRUE(config.AllowOpenChildNodes());
    EXPECT_TRUE(config.DetailsForChildsNodes());
    EXPECT_EQ(config.GetUserClassName(), GetText(5814));
    for (quint32 vuid : {0u, 12u, 13u}) {
        EXPECT_FALSE(config.IsHiddenQueryMethod(vuid)) << vuid;
        EXPECT_FALSE(config.IsHiddenResultObjectsMethod(vuid)) << vuid;
    }
    config.MethodListQuery()->AddIDs({12, 40});
    struct Case {
        quint32 vuid;
        bool hidden;
    };
    for (const Case& c : {Case{12, false}, Case{13, true}, Case{40, false}}) {
        EXPECT_EQ(config.IsHiddenQueryMethod(c.vuid), c.hidden) << c.vuid;
        EXPECT_FALSE(config.IsHiddenResultObjectsMethod(c.vuid)) << "the result list is empty: " << c.vuid;
    }
    config.MethodListResultObjects()->AddID(13);
    config.SetAllowOpenChildNodes(false);
    config.SetDetailsForChildsNodes(false);

    auto loaded = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream stream(test::StoredBytes(*query));
    loaded->LoadQuarvoClassFromStream(stream);
    const TQClass_QQConfigQOM& read = *loaded->GetQueryConfig()->ConfigQOM();
    EXPECT_FALSE(read.AllowOpenChildNodes());
    EXPECT_FALSE(read.DetailsForChildsNodes());
    EXPECT_EQ(read.MethodListQuery()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("12,40"));
    EXPECT_TRUE(read.IsHiddenResultObjectsMethod(12));
    EXPECT_FALSE(read.IsHiddenResultObjectsMethod(13));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Single queries set up by the object manager

#include "definitions/TQClass_QQWhere.h"
#include "platform/DateTime.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"

namespace {

// "field condition" of every condition, groups separated by " | ".
QString Conditions(const TQClass_QQSingleQuery& ASingle) {
    QStringList groups;
    for (int g = 0; g < ASingle.Where()->Count(); ++g) {
        QStringList terms;
        const TQClass_QQAnds& ands = *ASingle.Where()->Or(g)->Ands();
        for (int a = 0; a < ands.Count(); ++a) terms << ands.And(a)->FieldName() + QLatin1Char(' ') + ands.And(a)->Condition();
        groups << terms.join(QStringLiteral(" & "));
    }
    return groups.join(QStringLiteral(" | "));
}

TEST(ObjectQuery, SimpleObjectQueryReplacesEverySingleQueryAndConditionsJoinItsFirstGroup) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    query->AddCondition(QStringLiteral("T.LOCID"), QStringLiteral("=7")); // no single query: nothing happens
    EXPECT_EQ(query->FirstSingleQuery(), nullptr);

    query->InitCreateLocNowQuery(QStringLiteral("OLD"));
    query->InitSimpleLocQuery(QStringLiteral("T"), QStringLiteral("T.PRJ_ID"), QStringLiteral("='P00001'"), true);
    query->InitSimpleLocQuery(QStringLiteral("T"), QStringLiteral("T.PRJ_ID"), QStringLiteral("='P00001'"), true);
    query->AddCondition(QStringLiteral("T.LOCID"), QStringLiteral("=7"));
    ASSERT_EQ(query->Queries()->SingleQueries()->Count(), 1);
    EXPECT_EQ(query->QueryResultType(), TQQ_QueryResultType::qqqrt_loc);
    EXPECT_EQ(query->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_sqlselect);
    const TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    EXPECT_EQ(single.QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    ASSERT_EQ(single.Tables()->Count(), 1);
    EXPECT_EQ(single.Tables()->Table(0)->TableName(), QStringLiteral("T"));
    EXPECT_EQ(single.TemplateDef()->TemplateJoin()->From(), QStringLiteral("T"));
    EXPECT_EQ(single.TemplateDef()->TemplateDestFields()->DestPRJIDField(), QStringLiteral("T.PRJ_ID"));
    EXPECT_EQ(single.TemplateDef()->TemplateDestFields()->DestLOCIDField(), QStringLiteral("T.LOCID"));
    EXPECT_EQ(Conditions(single), QStringLiteral("T.PRJ_ID ='P00001' & T.LOCID =7"));
    ASSERT_EQ(single.Visuals()->Count(), 1);
    EXPECT_EQ(single.Visuals()->Visual(0)->FieldName(), QStringLiteral("T.LONGNAME"));

    // Without a condition field and display flag: neither; a condition then opens the first group.
    query->InitSimpleLocQuery(QStringLiteral("T"), QString(), QStringLiteral("=1"), false);
    EXPECT_EQ(query->FirstSingleQuery()->Where()->Count(), 0);
    EXPECT_EQ(query->FirstSingleQuery()->Visuals()->Count(), 0);
    query->AddCondition(QStringLiteral("T.LOCID"), QStringLiteral("=7"));
    EXPECT_EQ(Conditions(*query->FirstSingleQuery()), QStringLiteral("T.LOCID =7"));
}

TEST(ObjectQuery, ObjectsRegisteredTodayAddAQueryThatStoresAndLoadsBack) {
    quarvo::test::UseFixedClock();
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(QStringLiteral("T"), QString(), QString(), false);
    query->InitCreateLocNowQuery(QStringLiteral("R"));
    ASSERT_EQ(query->Queries()->SingleQueries()->Count(), 2);
    const TQClass_QQSingleQuery& today = *query->Queries()->SingleQueries()->SingleQuery(1);
    EXPECT_EQ(Conditions(today), QStringLiteral("R.PHYSFILE ='20260314'"));
    EXPECT_EQ(today.Visuals()->Visual(0)->FieldName(), QStringLiteral("R.LONGNAME"));
    EXPECT_FALSE(query->HasParams());

    auto loaded = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream stream(test::StoredBytes(*query));
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_EQ(Conditions(*loaded->Queries()->SingleQueries()->SingleQuery(1)), Conditions(today));

    // A parameter condition asks for parameters, except in a group.
    query->AddCondition(QStringLiteral("T.LOCID"), QStringLiteral(">= :?"));
    EXPECT_TRUE(query->HasParams());
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    EXPECT_FALSE(query->HasParams());
    EXPECT_TRUE(query->IsExecuted());
}

// A changed object that knows LONGNAME (in its register table, value RegisterName) and DEPTH (elsewhere, "12.5").
class ChangedObject : public IQQChangedObject {
public:
    QVariant RegisterName;
    QString ChangedObject_TranslateGeneralData(const QString& AMacro, const QString& AObjectID) override {
        return AMacro + QLatin1Char('@') + AObjectID;
    }
    bool ChangedObject_HasGeneralDataField(const QString& AFieldName, bool& AInRegisterTable) override {
        AInRegisterTable = AFieldName == QStringLiteral("LONGNAME");
        return AInRegisterTable || AFieldName == QStringLiteral("DEPTH");
    }
    QVariant ChangedObject_RegisterValue(const QString&) override { return RegisterName; }
    QString ChangedObject_FieldContent(const QString&) override { return QStringLiteral("12.5"); }
};

TEST(ObjectQuery, ChangedObjectNameComesFromTheSingleQueryThatFoundTheObject) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(QStringLiteral("T"), QString(), QString(), false);
    TQClass_QQVisuals& visuals = *query->FirstSingleQuery()->Visuals();
    TQClass_QQResultObject& object =
        *query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("P00001"), 7, QStringLiteral("old"));
    ChangedObject changed;
    bool found = true;
    // Not linked to a single query.
    EXPECT_EQ(query->GetChangedObjectName(object, changed, found), QString());
    EXPECT_FALSE(found);
    object.SingleQueryIndex = 0;

    struct Case {
        const char* Fields;     // field names of the display columns, "|"-separated
        QVariant RegisterName;  // LONGNAME in the register row
        const char* Expected;
        bool Found;
    };
    const Case cases[] = {
        {"T.PRJ_ID|T.LOCID", QVariant(), "P00001-7-", true},
        {"T.UNKNOWN", QVariant(), "-", false},
        {"T.DEPTH", QVariant(), "12.5-", true},
        {"T.DEPTH|T.LONGNAME", QStringLiteral("Well 7"), "Well 7-", true},     // the register name replaces all
        {"T.LOCID|T.LONGNAME", QVariant::fromValue(nullptr), "7--", true},    // a null name changes nothing
        {"T.LONGNAME", QString(""), "-", false},
        {"NOPOINT", QVariant(), "-", false},
    };
    for (const Case& c : cases) {
        visuals.FreeAll();
        for (const QString& field : QString::fromLatin1(c.Fields).split(QLatin1Char('|')))
            visuals.AddVisual(field, QStringLiteral("-"));
        changed.RegisterName = c.RegisterName;
        EXPECT_EQ(query->GetChangedObjectName(object, changed, found), QString::fromLatin1(c.Expected)) << c.Fields;
        EXPECT_EQ(found, c.Found) << c.Fields;
    }
    query->FirstSingleQuery()->SetVisualUpdateMacro(QStringLiteral("{LONGNAME}"));
    EXPECT_EQ(query->GetChangedObjectName(object, changed, found), QStringLiteral("{LONGNAME}@P000010007???000"));
    EXPECT_TRUE(found);

    // A sequence finds its objects with the single queries of the sequence, and the object names one of those.
    query->Queries()->SetExecuteSequence(true);
    query->Queries()->SequenceQueries()->AddSingleQuery()->SetVisualUpdateMacro(QStringLiteral("{SHORTNAME}"));
    EXPECT_EQ(query->GetChangedObjectName(object, changed, found), QStringLiteral("{SHORTNAME}@P000010007???000"));
    object.SingleQueryIndex = 1;
    EXPECT_EQ(query->GetChangedObjectName(object, changed, found), QString());
    EXPECT_FALSE(found);
}

} // namespace
