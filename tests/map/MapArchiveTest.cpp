// A map stored in the document archive: the preview prepares it as a map, and a copy of its object's documents
// stores a map that reads back as the same map (on SQLite).
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapArchiveSupport.h"
#include "map/MapTestFixture.h"

#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Puts a map with one layer into the archive as document bytes and checks two ways of getting it
// back: prepared for graphic display, and read from the copy that DOCUMENTS_CopyADCs makes.
// StoredMap builds the bytes, Add files them and returns the document id, and ExpectTheStoredMap
// judges both results. The values it expects therefore have to be changed together with those in
// StoredMap.
const QString Project = ArchiveProject;

class MapArchiveTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base set-up has stopped, Database must not be used, so the document tables are
        // left alone.
        if (SetUpStopped()) return;
        RegisterTestFileLayer();
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }

    // A map of one layer in its stored form.
    static QByteArray StoredMap() {
        auto map = CreateRoot<TQClass_VYRA_Map>();
        map->MapSettings()->SetEPSGCode(25832);
        auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
        layer->SetFileName(QStringLiteral("/nowhere/boreholes.gpkg"));
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Boreholes"));
        // The text ends in CR LF on purpose: the later comparison also shows that line ends
        // survive saving and loading.
        layer->LayerBasic()->SetLayerConfigString(QStringLiteral("FOO=bar\r\n"));
        // switched off: a layout builds only active layers, and this one's file is nowhere
        layer->LayerBasic()->SetActive(false);
        TQuarvoStream stream;
        map->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }

    int Add(const QByteArray& AContent) {
        return AddArchiveDocument(*Database, QStringLiteral("QGM"), QStringLiteral("Site map"), AContent);
    }

    // The layer count is asserted because GetLayer(0) follows. A failed ASSERT leaves only this
    // helper; the calling test runs on.
    static void ExpectTheStoredMap(const TQClass_VYRA_Map& AMap) {
        EXPECT_EQ(AMap.MapSettings()->EPSGCode(), 25832u);
        ASSERT_EQ(AMap.LayerCount(), 1);
        EXPECT_EQ(AMap.GetLayer(0)->DisplayName(), QStringLiteral("Boreholes"));
        EXPECT_EQ(AMap.GetLayer(0)->LayerBasic()->LayerConfigString(), QStringLiteral("FOO=bar\r\n"));
    }
};

TEST_P(MapArchiveTest, AStoredMapIsPreparedForDisplayAndCopiedAsTheSameMap) {
    const QByteArray stored = StoredMap();
    const int id = Add(stored);

    const auto item = Database->DOCUMENTS_ReadDocumentItem(id);
    Database->DOCUMENTS_ADCPrepare(*item, {TADC_PrepareOption::AdcPo_GraphicDisplay});
    // Preparation can leave a TADCInfo in place of a map. It is looked for first so that a failure
    // prints its text; the message is evaluated only when the pointer is not null.
    const auto* info = dynamic_cast<const TADCInfo*>(item->ADC_PRDATA.get());
    ASSERT_EQ(info, nullptr) << info->ADC_Info.toStdString();
    const auto* map = dynamic_cast<const TQClass_VYRA_Map*>(item->ADC_PRDATA.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MapMode, TVYRAMapMode::vmm_Layout);
    ExpectTheStoredMap(*map);

    const auto changes = Database->DOCUMENTS_CopyADCs(*Database, Project, Project, 1, 2, 0);
    const int copyID = changes->NewDocumentID(id);
    // Without a new id the checks below would compare the original document with itself.
    ASSERT_NE(copyID, id);
    const auto copy = Database->DOCUMENTS_ReadDocumentItem(copyID);
    Database->DOCUMENTS_ReadDocumentData(*copy, true);
    // The copy has to match byte for byte, not merely load as an equal map.
    EXPECT_EQ(copy->ADC_DATA->Bytes(), stored);
    auto reread = CreateRoot<TQClass_VYRA_Map>();
    // Loading starts at the current position, so the stream is rewound to its beginning first.
    copy->ADC_DATA->seek(0);
    reread->LoadQuarvoClassFromStream(*copy->ADC_DATA);
    ExpectTheStoredMap(*reread);
}

INSTANTIATE_TEST_SUITE_P(Databases, MapArchiveTest, ::testing::Values("SQLite"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
