// A single-object frame connected to nodes of the object manager: an object node links the frame to its object
// with the project of the query result and keeps the node's query; a project node connects only when the frame
// allows project connections; other nodes leave the frame empty. On SQLite and the three test servers.
#include "../ServerEditorTestSupport.h"

#include "config/TQClass_ProjectParams.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"

namespace quarvo::test {
namespace {

class FrameNodeConnectionTest : public ServerEditorTest {
protected:
    TQClass_SObjectFrame* NewFrame() {
        auto* frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        frame->SetElementPosition(0, 0, 1000, 1000);
        return frame;
    }
    std::unique_ptr<TQClass_Graphic> Layout = CreateRoot<TQClass_Graphic>();
};

TEST_P(FrameNodeConnectionTest, AnObjectNodeLinksItsObjectWithTheResultsProjectAndKeepsTheNodesQuery) {
    TQClass_SObjectFrame* frame = NewFrame();
    ASSERT_TRUE(frame->DATA_ConnectDataClass(&Borehole(2), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);
    EXPECT_EQ(frame->FrameParams()->LocationID(), 2);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), EditorProjectID);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("Site"));
    TQClass_LoadedQuarvoObject* shown = frame->GetDATA_FirstObject();
    ASSERT_TRUE(shown && shown->LoadedObject);
    EXPECT_EQ(shown->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("BH 2"));
    // the frame keeps a copy of the query the node was found by, not the node's own query
    ASSERT_NE(frame->DATA_QOMQuery(), nullptr);
    EXPECT_NE(frame->DATA_QOMQuery(), Borehole(2).GetParentSingleQuery());

    // another object node replaces the first
    ASSERT_TRUE(frame->DATA_ConnectDataClass(&Borehole(3), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->LocationID(), 3);
    EXPECT_EQ(frame->GetDATA_FirstObject()->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
              QStringLiteral("BH 3"));
}

TEST_P(FrameNodeConnectionTest, AProjectNodeConnectsOnlyWhenAllowedAndOtherNodesLeaveTheFrameEmpty) {
    TQClass_SObjectFrame* frame = NewFrame();
    ASSERT_TRUE(frame->DATA_ConnectDataClass(&Borehole(1), nullptr, 0));
    // the objects node stands for no single object: the frame is cleared
    EXPECT_FALSE(frame->DATA_ConnectDataClass(&Objects(), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(frame->DATA_QOMQuery(), nullptr);

    const bool allowed = frame->GetDATA_AllowProjectConnection();
    EXPECT_EQ(frame->DATA_ConnectDataClass(&Project(), nullptr, 0), allowed);
    frame->DATA_AllowAllLinkTypes();
    ASSERT_TRUE(frame->DATA_ConnectDataClass(&Project(), nullptr, 0));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Project);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), EditorProjectID);
}

INSTANTIATE_TEST_SUITE_P(Databases, FrameNodeConnectionTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
} // namespace quarvo::test
