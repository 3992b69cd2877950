// Portal object queries of object frames on the object type of the site-object tests: the template of the asked
// table type replaces the frame query, register fields are read from the object type's data table and answered
// under the register's name, and only the requested fields stay.
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/TQClass_QQFrameQuery.h"
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class SiteObjectQueryDatabase : public test::ClosedQueryDatabase {
    QUARVO_CLASS(SiteObjectQueryDatabase, test::ClosedQueryDatabase)
public:
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override {
        return &FFixture.Definitions();
    }
    // the table structures of a query are found only beside a measurement description
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override { return FDescription.get(); }

private:
    test::SiteObjectFixture FFixture;
    std::unique_ptr<TQClass_MeasurementDescription> FDescription = CreateRoot<TQClass_MeasurementDescription>();
};
QUARVO_CLASS_IMPL(SiteObjectQueryDatabase)

class FramePortalQueryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Database = CreateRoot<SiteObjectQueryDatabase>();
        Queries = CreateRoot<TQClass_QQFrameQueries>();
        Builder = CreateRoot<TQClass_QQFrameQuery>();
        Query = Queries->Queries()->AddSingleQuery();
        Query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
        Query->Tables()->AddTable(QStringLiteral("QUARVO_LOC_OLD"));
    }
    void Portal(const QStringList& ALines) {
        for (const QString& line : ALines) Lines.Add(line);
        Builder->BuildPortalObjectQuery(*Database, *Query, Lines);
    }
    // A result of the filters' data table: INVID and INVZBEG with one value each, and a field of its own.
    std::unique_ptr<TQClass_Table> FilterResult() {
        auto table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& defs = *table->TableStructure()->FieldDefs();
        defs.AddField(QStringLiteral("QUARVO_LOC_FILTERS:INVID"), QStringLiteral("C"), 20, 0);
        defs.AddField(QStringLiteral("QUARVO_LOC_FILTERS:INVZBEG"), QStringLiteral("N"), 20, 2);
        defs.AddField(QStringLiteral("QUARVO_LOC_FILTERS:OWN"), QStringLiteral("C"), 20, 0);
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QStringLiteral("P000010007F1"));
        record->SetValue(1, QStringLiteral("12.5"));
        record->SetValue(2, QStringLiteral("x"));
        return table;
    }
    static QStringList FieldNames(const TQClass_Table& ATable) {
        QStringList names;
        for (int i = 0; i < ATable.TableStructure()->FieldDefs()->Count(); ++i)
            names << ATable.TableStructure()->FieldDefs()->GetFieldName(i);
        return names;
    }

    std::unique_ptr<SiteObjectQueryDatabase> Database;
    std::unique_ptr<TQClass_QQFrameQueries> Queries;
    std::unique_ptr<TQClass_QQFrameQuery> Builder;
    TQClass_QQSingleQuery* Query = nullptr;
    TStringList Lines;
};

TEST_F(FramePortalQueryTest, ObjectQueryTakesTheTemplateOfTheTableTypeWithProjectAndObjectAsParameters) {
    Portal({QStringLiteral("BuildObjectQuery=TESTBORE"), QStringLiteral("ObjectQueryType=8")});
    EXPECT_EQ(Query->PortalObjectType, QStringLiteral("TESTBORE"));
    EXPECT_EQ(Query->PortalObjectQueryType, 8);
    EXPECT_FALSE(Query->Tables()->HasTable(QStringLiteral("QUARVO_LOC_OLD")));
    EXPECT_TRUE(Query->Tables()->HasTable(QStringLiteral("QUARVO_LOC_FILTERS")));
    EXPECT_FALSE(Query->TemplateDef()->TemplateJoin()->From().isEmpty());
    ASSERT_EQ(Query->Where()->Count(), 1);
    const TQClass_QQAnds& conditions = *Query->Where()->Or(0)->Ands();
    ASSERT_EQ(conditions.Count(), 2);
    EXPECT_EQ(conditions.And(0)->FieldName(), QStringLiteral("QUARVO_LOC_LOCREG.PRJ_ID"));
    EXPECT_EQ(conditions.And(1)->FieldName(), QStringLiteral("QUARVO_LOC_LOCREG.INVID"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(conditions.And(i)->Condition(), QStringLiteral("=:?"));
        EXPECT_FALSE(conditions.And(i)->ParamRequired());
    }

    // a sounding's data sequence: the sounding register's template with the asked SNDID as a required condition
    Lines.Clear();
    Portal({QStringLiteral("BuildObjectQuery=TESTBORE"), QStringLiteral("ObjectQueryType=11"),
            QStringLiteral("SNDID=3")});
    EXPECT_TRUE(Query->Tables()->HasTable(QStringLiteral("QUARVO_LOC_SNDREG")));
    const TQClass_QQAnds& sounding = *Query->Where()->Or(0)->Ands();
    ASSERT_EQ(sounding.Count(), 3);
    EXPECT_EQ(sounding.And(2)->FieldName(), QStringLiteral("QUARVO_LOC_SNDREG.SNDID"));
    EXPECT_EQ(sounding.And(2)->Condition(), QStringLiteral("=3"));
    EXPECT_TRUE(sounding.And(2)->ParamRequired());
}

TEST_F(FramePortalQueryTest, RegisterFieldsAreReadFromTheDataTableAndAnsweredUnderTheRegister) {
    Portal({QStringLiteral("BuildObjectQuery=TESTBORE"), QStringLiteral("ObjectQueryType=8")});
    TStringList fields;
    fields.Add(QStringLiteral("quarvo_loc_filreg.INVZBEG"));
    fields.Add(QStringLiteral("QUARVO_LOC_FILREG.INVZBEG"));
    TStringList selected;
    TStringList requested;
    Builder->MapPortalFieldNames(*Database, *Query, fields, selected, requested);
    ASSERT_EQ(selected.Count(), 1); // each select-list name once
    EXPECT_EQ(selected.Strings(0), QStringLiteral("QUARVO_LOC_FILTERS.INVZBEG"));
    EXPECT_EQ(requested.Count(), 2);

    // only the requested register field is copied, then everything else goes
    std::unique_ptr<TQClass_Table> table = FilterResult();
    Builder->AddRegisterAliasFields(*Database, *Query, *table, requested);
    EXPECT_EQ(FieldNames(*table), (QStringList{"QUARVO_LOC_FILTERS:INVID", "QUARVO_LOC_FILTERS:INVZBEG",
                                               "QUARVO_LOC_FILTERS:OWN", "QUARVO_LOC_FILREG:INVZBEG"}));
    EXPECT_EQ(table->GetRecordFieldData(0, 3), QStringLiteral("12.5"));
    TQClass_QQFrameQuery::RemoveUnrequestedFields(*table, requested);
    EXPECT_EQ(FieldNames(*table), QStringList{"QUARVO_LOC_FILREG:INVZBEG"});
    EXPECT_EQ(table->GetRecordFieldData(0, 0), QStringLiteral("12.5"));

    // without requested fields every register field the data table holds is copied, and all fields stay
    table = FilterResult();
    Builder->AddRegisterAliasFields(*Database, *Query, *table, TStringList());
    TQClass_QQFrameQuery::RemoveUnrequestedFields(*table, TStringList());
    EXPECT_EQ(FieldNames(*table).mid(3), (QStringList{"QUARVO_LOC_FILREG:INVID", "QUARVO_LOC_FILREG:INVZBEG"}));
    EXPECT_EQ(table->GetRecordFieldData(0, 3), QStringLiteral("P000010007F1"));
}

} // namespace
