// A topological process edited through its frames (an operation with a layer source and one with a result link),
// kept as its class file beside the map document ("QGM") in the document archive of the map's object, and read
// back with the same values on each of the four database systems.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/MapTopologySupport.h"
#include "map/TopologyFramesSupport.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLayerSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQLinkSource.h"
#include "map/ui/frames/TQFRM_VYRA_TSQSource.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Both ids go onto every document item that Add writes, so the map and the process hang on the
// same object. The object's id begins with the project's id, and the two have to change together.
const QString Project = QStringLiteral("ABC123");
const QString Object1 = QStringLiteral("ABC1230001BOH000");

class TopologyArchiveTest : public DatabaseObjectTestBase {
protected:
    // The base set-up comes first because it can stop the test. In that case the early return
    // leaves Database untouched.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        RegisterTestFileLayer();
        // The document tables have to exist before the first Add.
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }

    // Stores the bytes as one document and returns its id. The id is read from the item only after
    // DOCUMENTS_AddDocument has run. The size is a field of its own and is taken from the same
    // bytes as the stream.
    int Add(const QString& AName, const QString& AType, const QByteArray& AContent) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        // A fixed date keeps the stored row independent of the day of the run.
        item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
        item->SetADCLink_PRJID(Project);
        item->SetADCLink_INVID(Object1);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        item->SetADC_SIZE(int(AContent.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }
    // Fetches the item first and its data in a second call. The stream is moved out because the
    // item dies on return, so the caller owns it.
    std::unique_ptr<TQuarvoStream> Read(int AID) {
        const auto item = Database->DOCUMENTS_ReadDocumentItem(AID);
        Database->DOCUMENTS_ReadDocumentData(*item, true);
        // Rewound so that the class reader starts at the first byte.
        item->ADC_DATA->seek(0);
        return std::move(item->ADC_DATA);
    }
};

TEST_P(TopologyArchiveTest, AProcessEditedInItsFramesIsStoredBesideTheMapAndReadBack) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    layer->SetFileName(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/map/areas.geojson"));
    // The layer source's frame looks the layer up by this display name further down.
    layer->LayerBasic()->SetDisplayName(QStringLiteral("Areas"));
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    TTopologySetup setup = TopologyOn(*map);
    TQClass_VYRA_TopoProcess* process = setup.Processes->Process(0);
    process->SetDisplayName(QStringLiteral("Sites"));
    // The order of adding is the order checked after reading back: index 0 is the buffer, index 1
    // the union.
    auto* first = setup.Operations->AddClassToCollection<TQClass_VYRA_TopoOperation>();
    auto* second = setup.Operations->AddClassToCollection<TQClass_VYRA_TopoOperation>();

    {
        auto frame = Bound<TQFRM_VYRA_TopoOperation>(first);
        // This name has to be set before the link's frame is filled, which looks for "Around" in
        // its list.
        frame->Edit_Name->setText(QStringLiteral("Around"));
        // findText gives -1 for a text that is not in the list. The box would then have no choice,
        // and the check of the operation type would fail.
        frame->CBx_OpType->setCurrentIndex(frame->CBx_OpType->findText(QStringLiteral("Buffer")));
        frame->SpinEdit_Buffer->setText(QStringLiteral("2.5"));
    }
    {
        auto frame = Bound<TQFRM_VYRA_TopoOperation>(second);
        frame->Edit_Name->setText(QStringLiteral("Joined"));
        frame->CBx_OpType->setCurrentIndex(frame->CBx_OpType->findText(QStringLiteral("Union")));
    }
    TQClass_VYRA_TSQLayerSource* layerSource = first->VYRA_TSQSources()->Source(0)->VYRA_TSQLayerSource();
    {
        auto frame = Bound<TQFRM_VYRA_TSQLayerSource>(layerSource);
        frame->CBx_Layers->setCurrentIndex(frame->CBx_Layers->findText(QStringLiteral("Areas")));
        frame->RB_Condition->click();
        frame->FConditionPanel->SetConditionText(QStringLiteral("AREAID = 51"));
        // A click flips the box, so the mm_None expected below also depends on the state the box
        // starts in.
        frame->CBx_Merge->click();
    }
    TQClass_VYRA_TSQSource* linked = second->VYRA_TSQSources()->Source(1);
    {
        auto type = Bound<TQFRM_VYRA_TSQSource>(linked);
        // The source is switched to a result reference before the frame of its link source is
        // bound.
        type->CBx_SourceType->setCurrentIndex(type->CBx_SourceType->findText(QStringLiteral("Result reference")));
        auto link = Bound<TQFRM_VYRA_TSQLinkSource>(linked->VYRA_TSQLinkSource());
        link->Cbx_LinkSource->setCurrentIndex(link->Cbx_LinkSource->findText(QStringLiteral("Around")));
    }
    // The layer source may still be searching after the edits. The assertion ends the test on a
    // timeout, so nothing is saved in the middle of a search.
    ASSERT_TRUE(WaitFor([&] { return !layerSource->IsSearching(); }));

    TQuarvoStream mapStream, processStream;
    map->SaveQuarvoClassToStream(mapStream);
    process->SaveQuarvoClassToStream(processStream);
    const int mapID = Add(QStringLiteral("Site map"), QStringLiteral("QGM"), mapStream.Bytes());
    const int processID = Add(QStringLiteral("Sites"), QStringLiteral("DAT"), processStream.Bytes());

    auto rereadMap = CreateRoot<TQClass_VYRA_Map>();
    // The stream returned by Read is a temporary that lives until the end of this statement, long
    // enough for the load.
    rereadMap->LoadQuarvoClassFromStream(*Read(mapID));
    ASSERT_EQ(rereadMap->LayerCount(), 1);
    EXPECT_EQ(rereadMap->GetLayer(0)->DisplayName(), QStringLiteral("Areas"));

    // The process is read into a root of its own, not into the reread map, so the checks compare
    // the stored names of layer and link.
    auto reread = CreateRoot<TQClass_VYRA_TopoProcess>();
    reread->LoadQuarvoClassFromStream(*Read(processID));
    EXPECT_EQ(reread->DisplayName(), QStringLiteral("Sites"));
    TQClass_VYRA_TopoOperations* operations = reread->VYRA_TopoOperations();
    // Asserted, since the accesses to operations 0 and 1 below rely on it.
    ASSERT_EQ(operations->Count(), 2);
    const TQClass_VYRA_TopoOperation* around = operations->Operation(0);
    EXPECT_EQ(around->DisplayName(), QStringLiteral("Around"));
    EXPECT_EQ(around->OperationType(), TTopoOpType::tot_Buffer);
    EXPECT_DOUBLE_EQ(around->VYRA_TopoOperationParams()->BufferOptions()->Distance(), 2.5);
    const TQClass_VYRA_TSQSource* a = around->VYRA_TSQSources()->Source(0);
    EXPECT_EQ(a->SourceType(), TTSQSourceType::st_Layer);
    EXPECT_EQ(a->VYRA_TSQLayerSource()->LayerName(), QStringLiteral("Areas"));
    EXPECT_EQ(a->VYRA_TSQLayerSource()->SourceType(), TTSQLayerSourceType::lst_Condition);
    EXPECT_EQ(a->VYRA_TSQLayerSource()->Condition(), QStringLiteral("AREAID = 51"));
    EXPECT_EQ(a->VYRA_TSQLayerSource()->MergeMode(), TMergeMode::mm_None);
    const TQClass_VYRA_TopoOperation* joined = operations->Operation(1);
    EXPECT_EQ(joined->DisplayName(), QStringLiteral("Joined"));
    EXPECT_EQ(joined->OperationType(), TTopoOpType::tot_Union);
    const TQClass_VYRA_TSQSource* b = joined->VYRA_TSQSources()->Source(1);
    EXPECT_EQ(b->SourceType(), TTSQSourceType::st_ResultLink);
    EXPECT_EQ(b->VYRA_TSQLinkSource()->LinkName(), QStringLiteral("Around"));
}

// The parameter becomes the end of the test's name, as in Databases/TopologyArchiveTest.…/PG. A
// new value therefore has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Databases, TopologyArchiveTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
