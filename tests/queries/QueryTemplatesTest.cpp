// The templates of the query editing window: the join text of table relations and the standard tree.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "queries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "support/QuarvoTest.h"

#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

class QueryTemplatesTest : public QuarvoTest {};

void AddRelation(TQClass_TableRelations& ARelations, const char* ATable, TJoinLevel ALevel, const char* APK1,
                 const char* APK2, const char* AFK1) {
    auto relation = CreateRoot<TQClass_TableRelation>();
    relation->SetTableName(QString::fromLatin1(ATable));
    relation->SetJoinLevel(ALevel);
    relation->SetPK1(QString::fromLatin1(APK1));
    relation->SetPK2(QString::fromLatin1(APK2));
    relation->SetFK1(QString::fromLatin1(AFK1));
    ARelations.AddClassCopyToCollection(relation.get());
}

TEST_F(QueryTemplatesTest, JoinTextOfMainLevelAndDataTypeTables) {
    using enum TJoinLevel;
    auto relations = CreateRoot<TQClass_TableRelations>();
    relations->Prefix_LOC = QStringLiteral("QUARVO_LOC_");
    AddRelation(*relations, "QUARVO_LOC_GEN", jl_Main, "PRJ_ID", "LOCID", "");
    AddRelation(*relations, "QUARVO_LOC_LOCREG", jl_Main, "PRJ_ID", "LOCID", "INVID");
    AddRelation(*relations, "QUARVO_LOC_FIL", jl_Level1, "PRJ_ID", "LOCID", "INVID");
    AddRelation(*relations, "QUARVO_MES_ABCVAL01", jl_Level2, "INVID", "", "PARAM_DESC");
    AddRelation(*relations, "QUARVO_SYS_MESSTRS", jl_Level3, "TAB_DESC", "", "");
    const QString head = QStringLiteral(
        "((((QUARVO_LOC_GEN LEFT JOIN QUARVO_LOC_LOCREG ON (QUARVO_LOC_GEN.PRJ_ID = QUARVO_LOC_LOCREG.PRJ_ID) AND "
        "(QUARVO_LOC_GEN.LOCID = QUARVO_LOC_LOCREG.LOCID)) INNER JOIN QUARVO_LOC_FIL ON (QUARVO_LOC_GEN.PRJ_ID = "
        "QUARVO_LOC_FIL.PRJ_ID) AND (QUARVO_LOC_GEN.LOCID = QUARVO_LOC_FIL.LOCID))");
    const QString values = QStringLiteral(" INNER JOIN QUARVO_MES_ABCVAL01 ON ");
    const QString tail = QStringLiteral(
        ".INVID = QUARVO_MES_ABCVAL01.INVID) INNER JOIN QUARVO_SYS_MESSTRS ON QUARVO_MES_ABCVAL01.PARAM_DESC = "
        "QUARVO_SYS_MESSTRS.TAB_DESC)");
    // The value table joins its predecessor, or with the switch the location register.
    EXPECT_EQ(TQClass_QQQueryHelper::TemplateJoinText(*relations, false),
              head + values + QStringLiteral("QUARVO_LOC_FIL") + tail);
    EXPECT_EQ(TQClass_QQQueryHelper::TemplateJoinText(*relations, true),
              head + values + QStringLiteral("QUARVO_LOC_LOCREG") + tail);
}

TEST_F(QueryTemplatesTest, WithoutObjectTypesTheStandardTemplatesHoldWhatWasAskedFor) {
    using enum TBuildQueryTemplateOption;
    auto database = CreateRoot<test::ClosedQueryDatabase>();
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    auto query = CreateRoot<TQClass_QQQuery>();
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    // The system heading has nothing below it and goes; the standard heading keeps "All objects".
    helper->PrepareTemplates(*database, *query, *tree, {bqtop_AddLOCREG, bqtop_AddSystemQueries});
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode& heading = *tree->Items()->Node(0);
    EXPECT_EQ(heading.Text(), GetText(5861));
    ASSERT_EQ(heading.HasChildren(), true);
    const TQClass_QuarvoTreeNode* all = heading.SubTreeNodes().begin().operator*();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->Text(), GetText(2316));
    const auto* single = dynamic_cast<const TQClass_QQSingleQuery*>(all->Data());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    EXPECT_EQ(single->GetParentClass<TQClass_QQQuery>(), query.get());

    // A measuring-point query offers free links and the alternative command; the links start with the registers.
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    helper->PrepareTemplates(*database, *query, *tree, {bqtop_AddUserJoins, bqtop_AddUserSQL});
    QStringList texts;
    for (const TQClass_QuarvoTreeNode* node : tree->Items()->Node(0)->SubTreeNodes()) texts << node->Text();
    EXPECT_EQ(texts, QStringList({GetText(2412), GetText(1949)}));
}

} // namespace
