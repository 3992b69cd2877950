// What a query shows of itself in property trees and frames: its child nodes, the nodes of its configuration, the
// frame key while the query wizard edits it, the collected templates, and the layout choice of a favoured layout.
#include "queries/objectqueries/TQClass_QQQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"

#include <gtest/gtest.h>

namespace quarvo {
namespace {

using quarvo::test::ChildCaptions;

QStringList TreeChildTexts(const TQClass_QuarvoTreeNode& ANode) {
    QStringList texts;
    for (int i = 0; i < ANode.Items()->Count(); ++i) texts << ANode.Items()->Node(i)->Text();
    return texts;
}

enum class TShown { Normal, Wizard, Compared, ConfigSortZero };

TEST_F(QuarvoTest, AQueryNodeShowsItsPartsByHowTheQueryIsShown) {
    const QString favoured = GetText(1058);
    const QString restrictions = CreateRoot<TQClass_UserRestrictions>()->GetUserClassName();
    const QString layerOptions = QStringLiteral("Options");
    struct Case {
        TShown Shown;
        bool WithSingleQuery;
        QStringList Children;
    };
    for (const Case& c : {Case{TShown::Normal, false, {"Requirements", "Templates", favoured, layerOptions, restrictions}},
                          Case{TShown::Wizard, true, {favoured, layerOptions, restrictions}},
                          Case{TShown::Compared, false, {"Requirements", "Templates"}},
                          Case{TShown::ConfigSortZero, true, {"Unnamed"}},
                          Case{TShown::ConfigSortZero, false, {}}}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        if (c.WithSingleQuery) query->Queries()->SingleQueries()->AddSingleQuery();
        query->FQueryWizzardActive = c.Shown == TShown::Wizard;
        if (c.Shown == TShown::Compared) query->Compare_QuarvoCompareNeeded();
        if (c.Shown == TShown::ConfigSortZero) query->GetQueryConfig()->SortID = 0;
        TQuarvoTreeView tree;
        query->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        ASSERT_EQ(tree.TopLevelCount(), 1);
        // The map layer configuration ("Options") comes before the user restrictions.
        EXPECT_EQ(ChildCaptions(*tree.TopLevelNode(0)), c.Children) << int(c.Shown) << c.WithSingleQuery;
        if (c.Shown == TShown::Compared) query->Compare_QuarvoCompareClear();
    }
}

TEST_F(QuarvoTest, TheConfigurationShowsThePlacementPartOnlyForAnExecutableSystemQuery) {
    for (const auto& [type, children] :
         {std::pair{TQQ_QueryType::qqqqt_SysExecute, QStringList{"Display conditions", "Display options"}},
          std::pair{TQQ_QueryType::qqqqt_User, QStringList{"Display options"}},
          std::pair{TQQ_QueryType::qqqqt_SysTemplate, QStringList{"Display options"}}}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryType(type);
        TQuarvoTreeView tree;
        query->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        const TQuarvoTreeNode& configNode = *tree.TopLevelNode(0)->Items(0);
        EXPECT_EQ(configNode.Texts(0), QStringLiteral("Requirements"));
        EXPECT_EQ(ChildCaptions(configNode), children) << int(type);
    }
}

TEST_F(QuarvoTest, TheSingleQueriesAreSubQueriesOutsideAQueryAndInAnExecutableSystemQuery) {
    EXPECT_EQ(CreateRoot<TQClass_QQSingleQueries>()->GetUserClassName(), QStringLiteral("Sub-query"));
    for (const auto& [type, name] : {std::pair{TQQ_QueryType::qqqqt_SysExecute, "Sub-query"},
                                     std::pair{TQQ_QueryType::qqqqt_User, "Templates"},
                                     std::pair{TQQ_QueryType::qqqqt_AllObjects, "Templates"}}) {
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryType(type);
        EXPECT_EQ(query->Queries()->SingleQueries()->GetUserClassName(), QString::fromLatin1(name)) << int(type);
        EXPECT_EQ(query->Queries()->SequenceQueries()->GetUserClassName(), QString::fromLatin1(name)) << int(type);
    }
}

TEST_F(QuarvoTest, AQueryInTheWizardIsEditedUnderTheHintFrameKey) {
    auto query = CreateRoot<TQClass_QQQuery>();
    EXPECT_EQ(query->GetFrameClass(nullptr), TQClass_QQQuery::Class());
    query->FQueryWizzardActive = true;
    EXPECT_EQ(query->GetFrameClass(nullptr), TQFrame_QuerySimple::Class());
    // The frame registry finds the key by its name.
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TQFrame_QuerySimple")), TQFrame_QuerySimple::Class());
}

TEST_F(QuarvoTest, AnObjectDataTemplateIsFoundByTypeNumberAndOptionalTableWithoutRegardToCase) {
    auto query = CreateRoot<TQClass_QQQuery>();
    const auto addTemplate = [&](const char* AType, int ANumber, const char* ATable) {
        std::unique_ptr<TQClass_QQSingleQuery> single = query->CreateRuntimeClass<TQClass_QQSingleQuery>();
        single->TempTemplateLocType = QString::fromLatin1(AType);
        single->TempTemplateTabType = ANumber;
        single->TempTemplateTabDesc = QString::fromLatin1(ATable);
        TQClass_QQSingleQuery* result = single.get();
        query->AllTemplates().Add(std::move(single));
        return result;
    };
    TQClass_QQSingleQuery* boreLayers = addTemplate("BORE", 2, "LAYERS");
    TQClass_QQSingleQuery* boreSamples = addTemplate("BORE", 2, "SAMPLES");
    TQClass_QQSingleQuery* wellData = addTemplate("WELL", 1, "DATA");
    struct Case {
        const char* Type;
        const char* Table;
        int Number;
        TQClass_QQSingleQuery* Expected;
    };
    for (const Case& c : {Case{"bore", "", 2, boreLayers}, Case{"Bore", "samples", 2, boreSamples},
                          Case{"WELL", "", 1, wellData}, Case{"BORE", "", 1, nullptr},
                          Case{"BORE", "OTHER", 2, nullptr}, Case{"SOUND", "", 2, nullptr}})
        EXPECT_EQ(query->FindObjectDataQueryTemplate(QString::fromLatin1(c.Type), QString::fromLatin1(c.Table),
                                                     c.Number),
                  c.Expected)
            << c.Type << " " << c.Table << " " << c.Number;
}

TEST_F(QuarvoTest, TheConfigurationShowsItsCompareFrameWhenTheDatabaseConditionsDiffer) {
    const auto compareConfigs = [](const char* ALeft, const char* ARight) {
        auto left = CreateRoot<TQClass_QQConfig>();
        auto right = CreateRoot<TQClass_QQConfig>();
        left->QueryConditions()->AddString(QString::fromLatin1(ALeft));
        right->QueryConditions()->AddString(QString::fromLatin1(ARight));
        auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
        auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
        left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
        auto* resultConfig = dynamic_cast<TQ_Quarvo*>(leftResult->Items().at(0));
        return resultConfig ? resultConfig->GetDisplayCompareFrame() : nullptr;
    };
    EXPECT_EQ(compareConfigs("LOCTYPE=BORE", "LOCTYPE=WELL"), TQClass_QQConfig::Class());
    EXPECT_EQ(compareConfigs("LOCTYPE=BORE", "LOCTYPE=BORE"), nullptr);
    // Outside a comparison there is no compare frame.
    EXPECT_EQ(CreateRoot<TQClass_QQConfig>()->GetDisplayCompareFrame(), nullptr);
}

// Stand-ins for the layouts and reports of a layout list: a layout names itself in property 3, a report in
// property 1 of its first child.
class TTestLayout : public TQ_Quarvo {
    QUARVO_CLASS(TTestLayout, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(3);
    }
};
QUARVO_CLASS_IMPL(TTestLayout)

class TTestNamedIDs : public TQ_Quarvo {
    QUARVO_CLASS(TTestNamedIDs, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TTestNamedIDs)

TEST_F(QuarvoTest, TheLayoutChoiceListsLayoutsAndReportsSortedByName) {
    auto layouts = CreateRoot<TQ_Quarvo>();
    for (const char* name : {"Site plan", "borehole log", "Cross section"})
        layouts->AddClassToCollection<TTestLayout>()->SetPVString(3, QString::fromLatin1(name));
    auto reports = CreateRoot<TQ_Quarvo>();
    for (const char* name : {"Summary", "All logs"}) {
        auto report = reports->AddClassToCollection<TQ_Quarvo>();
        report->AddClassToCollection<TTestNamedIDs>()->SetPVString(1, QString::fromLatin1(name));
    }
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    AddLayoutListChoiceNodes(*tree, QStringLiteral("/data/SITE.QLL"), layouts.get(), reports.get());

    ASSERT_EQ(tree->Items()->Count(), 1);
    const TQClass_QuarvoTreeNode& root = *tree->RootNode();
    EXPECT_EQ(root.Text(), QStringLiteral("Layout list   [/data/SITE.QLL]"));
    EXPECT_EQ(root.NodeImage(), 144);
    EXPECT_EQ(TreeChildTexts(root), QStringList({"Available layouts", "Available reports"}));
    const TQClass_QuarvoTreeNode& layoutBranch = *root.Items()->Node(0);
    const TQClass_QuarvoTreeNode& reportBranch = *root.Items()->Node(1);
    EXPECT_EQ(layoutBranch.NodeImage(), 145);
    EXPECT_EQ(reportBranch.NodeImage(), 266);
    EXPECT_EQ(TreeChildTexts(layoutBranch),
              QStringList({"borehole log   [LAYOUT:borehole log]", "Cross section   [LAYOUT:Cross section]",
                           "Site plan   [LAYOUT:Site plan]"}));
    EXPECT_EQ(TreeChildTexts(reportBranch),
              QStringList({"All logs   [REPORT:All logs]", "Summary   [REPORT:Summary]"}));

    // A list without reports leaves that branch empty.
    auto second = CreateRoot<TQClass_QuarvoTree>();
    AddLayoutListChoiceNodes(*second, QStringLiteral("B.QLL"), layouts.get(), nullptr);
    EXPECT_EQ(second->RootNode()->Items()->Node(0)->Items()->Count(), 3);
    EXPECT_EQ(second->RootNode()->Items()->Node(1)->Items()->Count(), 0);
}

TEST_F(QuarvoTest, AFavouredLayoutWhoseListFileIsMissingOffersNoChoice) {
    auto layout = CreateRoot<TQClass_FavouredLayout>();
    layout->SetFavLayoutFile(QStringLiteral("/nowhere/SITE.QLL"));
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint = QStringLiteral("old");
    try {
        layout->BuildParameterTree(nullptr, 0, tree.get(), hint);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        // the file error of the layout list's reader
        EXPECT_EQ(E.QDError(), 3692);
    }
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(tree->Items()->Count(), 0);
}

} // namespace
} // namespace quarvo
