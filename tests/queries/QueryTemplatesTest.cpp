// The templates of the query editing window: the join text of table relations and the standard tree.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/SiteObjectFixture.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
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
    // The standard heading keeps "All objects"; the system heading stands when asked for, also with nothing below.
    helper->PrepareTemplates(*database, *query, *tree, {bqtop_AddLOCREG, bqtop_AddSystemQueries});
    ASSERT_EQ(tree->Items()->Count(), 2);
    EXPECT_EQ(tree->Items()->Node(1)->Text(), GetText(5862));
    EXPECT_FALSE(tree->Items()->Node(1)->HasChildren());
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

// The query database of an opened project: the object type of the site-object tests and a measurement description in
// which the filters' investigation type has one data type of each data model.
class ObjectTypeQueryDatabase : public test::ClosedQueryDatabase {
    QUARVO_CLASS(ObjectTypeQueryDatabase, test::ClosedQueryDatabase)
public:
    void InitRuntime() override {
        inherited::InitRuntime();
        FDescription = CreateRoot<TQClass_MeasurementDescription>();
        auto* invType = FDescription->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QStringLiteral("FIL"));
        for (const auto& [descriptor, large] : {std::pair{"ABC", false}, std::pair{"LDX", true}}) {
            auto* type = FDescription->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
            type->SetDescriptor(QLatin1String(descriptor));
            type->SetDisplayName(QLatin1String(descriptor) + QStringLiteral(" values"));
            if (large) type->SetOptions(type->Options() | 4u);
            invType->DataTypes()->AddString(type->Descriptor());
        }
        // A sub data type of ABC, named in the investigation type too: no template of its own.
        auto* group = FDescription->DataTypes()->DataType(0)->MeasurementDataTypeGroups()
                          ->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
            QStringLiteral("SUB"));
        invType->DataTypes()->AddString(QStringLiteral("SUB"));
    }
    // The general data's investigation type BRG with the data type ABC.
    void AddGeneralDataInvType() {
        auto* invType = FDescription->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QStringLiteral("BRG"));
        invType->DataTypes()->AddString(QStringLiteral("ABC"));
    }
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override {
        return &FFixture.Definitions();
    }
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override { return FDescription.get(); }

private:
    test::SiteObjectFixture FFixture;
    std::unique_ptr<TQClass_MeasurementDescription> FDescription;
};
QUARVO_CLASS_IMPL(ObjectTypeQueryDatabase)

// The node's own children (SubTreeNodes lists the whole subtree).
QList<const TQClass_QuarvoTreeNode*> Children(const TQClass_QuarvoTreeNode& AParent) {
    QList<const TQClass_QuarvoTreeNode*> children;
    for (const TQClass_QuarvoTreeNode* node = AParent.GetFirstChild(); node; node = AParent.GetNextChild(node))
        children << node;
    return children;
}

const TQClass_QuarvoTreeNode* ChildNamed(const TQClass_QuarvoTreeNode& AParent, const QString& AText) {
    for (const TQClass_QuarvoTreeNode* node : Children(AParent))
        if (node->Text() == AText) return node;
    return nullptr;
}

QStringList ChildTexts(const TQClass_QuarvoTreeNode& AParent) {
    QStringList texts;
    for (const TQClass_QuarvoTreeNode* node : Children(AParent)) texts << node->Text();
    return texts;
}

QStringList TableNames(const TQClass_QQSingleQuery& ASingle) {
    QStringList names;
    for (int i = 0; i < ASingle.Tables()->Count(); ++i) names << ASingle.Tables()->Table(i)->TableName();
    return names;
}

const TQClass_QQSingleQuery& TemplateOf(const TQClass_QuarvoTreeNode& ANode) {
    const auto* single = dynamic_cast<const TQClass_QQSingleQuery*>(ANode.Data());
    if (!single) throw std::runtime_error("node without template: " + ANode.Text().toStdString());
    return *single;
}

// The object type's node: one template per offered table in name order, each with the type's main tables, and below
// an inventory table one template per data type of its investigation type, joined by its data model.
TEST_F(QueryTemplatesTest, AnObjectTypeOffersItsTablesAndTheDataTypesOfItsInventoryTables) {
    auto database = CreateRoot<ObjectTypeQueryDatabase>();
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    auto query = CreateRoot<TQClass_QQQuery>();
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    helper->PrepareTemplates(*database, *query, *tree, {});
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode* type = ChildNamed(*tree->Items()->Node(0), QStringLiteral("Test borehole"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->NodeImage(), 171);
    EXPECT_EQ(type->Data(), nullptr);

    // Data sequences' values (11), pumping tests (22, 23), well versions and map geometry are not offered.
    QStringList tables;
    for (const TQClass_QuarvoTreeNode* node : Children(*type)) {
        const TQClass_QQSingleQuery& single = TemplateOf(*node);
        EXPECT_EQ(single.TempTemplateLocType, QStringLiteral("TESTBORE"));
        EXPECT_EQ(single.QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
        EXPECT_TRUE(single.QueryDescription().startsWith(GetText(3983) + QStringLiteral("\r\n")));
        tables << single.TempTemplateTabDesc;
    }
    EXPECT_EQ(tables, QStringList({"FILTERS", "GENEXTRA", "GENMAIN", "GWLEVELS", "LAYERS", "LAYTITLE", "LAYVERS",
                                   "LOCREG", "PIPES", "SAMPLES", "SNDREG"}));

    const TQClass_QuarvoTreeNode& filters = *Children(*type).first();
    const TQClass_QQSingleQuery& filtersTemplate = TemplateOf(filters);
    const QStringList mainTables = {"QUARVO_LOC_GENMAIN", "QUARVO_LOC_LOCREG", "QUARVO_LOC_GENEXTRA"};
    EXPECT_EQ(filtersTemplate.TempTemplateTabType, 8);
    EXPECT_EQ(TableNames(filtersTemplate), mainTables + QStringList{"QUARVO_LOC_FILTERS"});
    // An object query finds the objects by the register.
    EXPECT_EQ(filtersTemplate.TemplateDef()->TemplateDestFields()->DestOIDField(), QStringLiteral("QUARVO_LOC_LOCREG.INVID"));

    ASSERT_EQ(ChildTexts(filters), QStringList({"ABC values [ABC]", "LDX values [LDX]"}));
    const TQClass_QuarvoTreeNode* small = ChildNamed(filters, QStringLiteral("ABC values [ABC]"));
    const TQClass_QuarvoTreeNode* large = ChildNamed(filters, QStringLiteral("LDX values [LDX]"));
    EXPECT_EQ(small->NodeImage(), 111);
    const TQClass_QQSingleQuery& smallTemplate = TemplateOf(*small);
    EXPECT_EQ(smallTemplate.TempTemplateTabDesc, QStringLiteral("ABC"));
    EXPECT_EQ(smallTemplate.TempTemplateTabType, 17);
    EXPECT_EQ(TableNames(smallTemplate), mainTables + QStringList({"QUARVO_LOC_FILTERS", "QUARVO_MES_ABCTAB01"}));
    EXPECT_EQ(smallTemplate.TemplateDef()->TemplateDestFields()->DestOIDField(), QStringLiteral("QUARVO_MES_ABCTAB01.SMPID"));
    // The large data model reads its values through the parameter table.
    EXPECT_EQ(TableNames(TemplateOf(*large)),
              mainTables + QStringList({"QUARVO_LOC_FILTERS", "QUARVO_MES_LDXVAL01", "QUARVO_SYS_MESSTRS"}));
    // Tables that are no inventory tables have no data types of their own (samples: no data type of "PRB").
    for (const TQClass_QuarvoTreeNode* node : Children(*type))
        if (node != &filters) {
            EXPECT_FALSE(node->HasChildren()) << TemplateOf(*node).TempTemplateTabDesc.toStdString();
        }

    // A measuring-point query names the inventory table's measuring points with their depths.
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    helper->PrepareTemplates(*database, *query, *tree, {});
    type = ChildNamed(*tree->Items()->Node(0), QStringLiteral("Test borehole"));
    ASSERT_NE(type, nullptr);
    const TQClass_QuarvoTreeNode& mesFilters = *Children(*type).first();
    const TQClass_QQTemplateDestFields& dest = *TemplateOf(mesFilters).TemplateDef()->TemplateDestFields();
    EXPECT_EQ(dest.DestINVIDField(), QStringLiteral("QUARVO_LOC_FILTERS.INVID"));
    EXPECT_EQ(dest.DestOIDField(), QStringLiteral("QUARVO_LOC_FILTERS.INVID"));
    EXPECT_EQ(dest.DestXCOORDField(), QStringLiteral("QUARVO_LOC_LOCREG.XCOORD"));
    const TQClass_QuarvoTreeNode* mesSmall = ChildNamed(mesFilters, QStringLiteral("ABC values [ABC]"));
    ASSERT_NE(mesSmall, nullptr);
    EXPECT_EQ(TemplateOf(*mesSmall).TemplateDef()->TemplateDestFields()->DestOIDField(),
              QStringLiteral("QUARVO_MES_ABCTAB01.SMPID"));
}

// A main table with data types: its own template finds the measuring points by the last main table, the templates
// of its data types by the table itself.
TEST_F(QueryTemplatesTest, TheDataTypesOfAMainTableFindTheirPointsByThatTable) {
    auto database = CreateRoot<ObjectTypeQueryDatabase>();
    database->AddGeneralDataInvType();
    auto helper = CreateRoot<TQClass_QQQueryHelper>();
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    helper->PrepareTemplates(*database, *query, *tree, {});
    const TQClass_QuarvoTreeNode* type = ChildNamed(*tree->Items()->Node(0), QStringLiteral("Test borehole"));
    ASSERT_NE(type, nullptr);
    const TQClass_QuarvoTreeNode* general = nullptr;
    for (const TQClass_QuarvoTreeNode* node : Children(*type))
        if (TemplateOf(*node).TempTemplateTabDesc == QLatin1String("GENMAIN")) general = node;
    ASSERT_NE(general, nullptr);
    const TQClass_QQTemplateDestFields& table = *TemplateOf(*general).TemplateDef()->TemplateDestFields();
    EXPECT_EQ(table.DestPRJIDField(), QStringLiteral("QUARVO_LOC_GENEXTRA.PRJ_ID"));
    const TQClass_QuarvoTreeNode* data = ChildNamed(*general, QStringLiteral("ABC values [ABC]"));
    ASSERT_NE(data, nullptr);
    const TQClass_QQTemplateDestFields& dest = *TemplateOf(*data).TemplateDef()->TemplateDestFields();
    EXPECT_EQ(dest.DestPRJIDField(), QStringLiteral("QUARVO_LOC_GENMAIN.PRJ_ID"));
    EXPECT_EQ(dest.DestLOCIDField(), QStringLiteral("QUARVO_LOC_GENMAIN.LOCID"));
    EXPECT_EQ(dest.DestOIDField(), QStringLiteral("QUARVO_MES_ABCTAB01.SMPID"));
}

} // namespace
