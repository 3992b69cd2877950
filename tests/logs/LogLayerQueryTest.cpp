// The layer query of a log: the engine run of each operation kind, the input values that only a geothermal
// operation stores, the path macro of the query file, and the property tree of the query and its operation.
#include "base/QuarvoRootPath.h"
#include "core/QuarvoStreams.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "primitives/TQClass_Line.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

using enum TLayerQueryOperationType;

class LogLayerQueryTest : public QuarvoTest {
protected:
    // An operation read back from a stream whose child 4 holds the input values of a geothermal evaluation (a
    // class this program does not build, kept as read).
    static std::unique_ptr<TQClass_LogLayerQueryOperation> WithStoredParams(TLayerQueryOperationType AType) {
        auto source = CreateRoot<TQClass_LogLayerQueryOperation>();
        source->SetOperationType(dloglct_geothermic);
        auto values = CreateRuntime<TQClass_Line>(source.get());
        values->SetIdent(4);
        values->SetColor(0x123456);
        source->Insert(std::move(values));
        auto loaded = RoundTrip(*source);
        loaded->SetOperationType(AType);
        return loaded;
    }
    static std::unique_ptr<TQClass_LogLayerQueryOperation> RoundTrip(TQClass_LogLayerQueryOperation& AOperation) {
        TQuarvoStream stream;
        AOperation.SaveQuarvoClassToStream(stream);
        stream.SetPosition(0);
        auto loaded = CreateRoot<TQClass_LogLayerQueryOperation>();
        loaded->LoadQuarvoClassFromStream(stream);
        return loaded;
    }
};

TEST_F(LogLayerQueryTest, EachOperationKindStartsItsRun) {
    const std::pair<TLayerQueryOperationType, int> runs[] = {
        {dloglct_classification, 0}, {dloglct_generalisation, 1}, {dloglct_profiletype, 2}, {dloglct_geothermic, 4}};
    for (const auto& [type, run] : runs)
        EXPECT_EQ(int(TQClass_LogLayerQueryOperation::RunKind(type)), run) << int(type);
    EXPECT_EQ(TQClass_LogLayerQueryOperation::RunKind(dloglct_geothermic), TSVQ_Operation::qlqo_geothermic);
}

TEST_F(LogLayerQueryTest, OnlyAGeothermalOperationStoresItsInputValues) {
    // kept through a store as long as the operation is geothermal
    auto geothermal = WithStoredParams(dloglct_geothermic);
    ASSERT_NE(dynamic_cast<TQClass_KeptQuarvoNode*>(geothermal->OperationParams()), nullptr);
    auto again = RoundTrip(*geothermal);
    ASSERT_NE(again->OperationParams(), nullptr);
    EXPECT_EQ(static_cast<TQClass_KeptQuarvoNode*>(again->OperationParams())->StoredClassID(),
              static_cast<TQClass_KeptQuarvoNode*>(geothermal->OperationParams())->StoredClassID());
    // a classification (or any other kind) is written with empty parameters, though they were filled before
    for (TLayerQueryOperationType type : {dloglct_classification, dloglct_generalisation, dloglct_profiletype}) {
        auto operation = WithStoredParams(type);
        ASSERT_NE(operation->OperationParams(), nullptr);
        auto stored = RoundTrip(*operation);
        EXPECT_EQ(stored->OperationParams(), nullptr) << int(type);
        EXPECT_EQ(stored->OperationType(), type);
        EXPECT_NE(stored->GeothermicOptions(), nullptr);
    }
}

TEST_F(LogLayerQueryTest, AMissingQueryFileLeavesTheParametersAsTheyAre) {
    auto operation = WithStoredParams(dloglct_geothermic);
    operation->SetOperationFile(QStringLiteral("/nonexistent/none.QLQ"));
    operation->SetOperationID(3);
    const TQ_Quarvo* before = operation->OperationParams();
    EXPECT_NO_THROW(operation->PrepareOperationParams());
    EXPECT_EQ(operation->OperationParams(), before);
    // and other kinds are not touched at all
    auto classification = WithStoredParams(dloglct_classification);
    const TQ_Quarvo* kept = classification->OperationParams();
    classification->PrepareOperationParams();
    EXPECT_EQ(classification->OperationParams(), kept);
}

TEST_F(LogLayerQueryTest, ThePathMacroResolvesBelowTheProgramDataFolder) {
    CurrentProgramDataFolder = QStringLiteral("/srv/quarvo/");
    auto operation = CreateRoot<TQClass_LogLayerQueryOperation>();
    operation->SetOperationFile(QStringLiteral("$%QUARVOROOT$/queries/geo.QLQ"));
    EXPECT_EQ(operation->OperationFileName(), QStringLiteral("/srv/quarvo/queries/geo.QLQ"));
    operation->SetOperationFile(QStringLiteral("/elsewhere/geo.QLQ"));
    EXPECT_EQ(operation->OperationFileName(), QStringLiteral("/elsewhere/geo.QLQ"));
}

class LogLayerQueryTreeTest : public LogLayerQueryTest {
protected:
    void SetUp() override {
        LogLayerQueryTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
    }
    QStringList Children(TQ_Quarvo& ARoot, TQ_Quarvo* ANode) {
        ARoot.TreeViewUI_RemoveClass();
        ARoot.TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        QStringList captions;
        const TQuarvoTreeNode* node = Tree.SearchNodeByData(ANode, false);
        for (int i = 0; node && i < node->Count(); ++i) captions << node->Items(i)->Texts(0);
        return captions;
    }
    TQuarvoTreeView Tree;
};

TEST_F(LogLayerQueryTreeTest, TheTreeShowsWhatTheQueryTypeAndKindUse) {
    auto query = CreateRoot<TQClass_LogLayerQuery>();
    TQClass_LogLayerQueryOperation* operation = query->LayerQueryOperation();
    EXPECT_EQ(Children(*query, query.get()), QStringList{"Layer query file"});
    EXPECT_TRUE(Children(*query, operation).isEmpty());
    query->SetLayerQueryType(TLayerQueryType::dloglqt_singlequery);
    EXPECT_EQ(Children(*query, query.get()), QStringList{"Single condition"});
    EXPECT_EQ(Children(*query, query->LayerSingleQuery()).size(), 1) << "the sign below the condition";
    // switching back keeps both children stored
    query->LayerSingleQuery()->SetQueryField(QStringLiteral("LAYERS.PETRO"));
    operation->SetOperationID(7);
    query->SetLayerQueryType(TLayerQueryType::dloglqt_operation);
    EXPECT_EQ(query->LayerSingleQuery()->QueryField(), QStringLiteral("LAYERS.PETRO"));
    EXPECT_EQ(operation->OperationID(), 7);
    // a geothermal operation whose file is missing shows its options without an error
    operation->SetOperationType(dloglct_geothermic);
    operation->SetOperationFile(QStringLiteral("/nonexistent/none.QLQ"));
    EXPECT_EQ(Children(*query, operation), QStringList{operation->GeothermicOptions()->GetUserClassName()});
}

} // namespace
} // namespace quarvo::test
