// Category tables of a site object: the temporary table of each series, versions, the summary table and the well
// tables shown one version at a time.
#include "core/TQClass_StringList.h"
#include "objects/SiteObjectFixture.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Cat = TCategorieTableType;

class CategorieTablesTest : public QuarvoTest {
protected:
    CategorieTablesTest() : Object(Fixture.NewObject()) {}

    // A record as loaded from the database: its record id set, the table's id list rebuilt by the caller.
    static TQClass_Record* Loaded(TQClass_Table* ATable, int ARecordID,
                                  std::initializer_list<std::pair<const char*, QString>> AValues) {
        TQClass_Record* record = SiteObjectFixture::AddRecord(ATable, AValues);
        record->RecordID = ARecordID;
        return record;
    }

    QStringList Descriptors(Cat ACategory) {
        QStringList list;
        for (TQClass_Table* table : Object->CATTABS_CategorieTables(ACategory)) list << table->TableDescriptor();
        return list;
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(CategorieTablesTest, DescriptorsCarryTheSeriesInFourDigits) {
    EXPECT_EQ(TQClass_QuarvoObject::CATTABS_GetTableDescriptor(Cat::CatT_LayerDescription, 2), "SV_V0002");
    EXPECT_EQ(TQClass_QuarvoObject::CATTABS_GetTableDescriptor(Cat::CatT_DataSequence, 12345), "SOND12345");
    const struct {
        const char* Descriptor;
        int Version;
    } cases[] = {{"SOND0003", 3}, {"sond0010", 10}, {"SOND", -1}, {"SONDAB12", -1}, {"HNMT0001X", 1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TQClass_QuarvoObject::CATTABS_GetTableVersion(QLatin1String(c.Descriptor)), c.Version)
            << c.Descriptor;
}

TEST_F(CategorieTablesTest, ThePiezometerSetAlwaysHasNineTables) {
    const QStringList expected = {"ABRT0001", "ABRT0002", "ABRT0003", "ABRT0004", "ABRT0005",
                                  "ABRT0006", "ABRT0007", "ABRT0008", "ABRT0009"};
    EXPECT_EQ(Descriptors(Cat::CatT_Piezometer), expected);
    // the shared view follows the last category asked for
    TObjectDetailTables& view = Object->CATTABS_CategorieTables(Cat::CatT_DataSequence);
    EXPECT_EQ(view.begin() != view.end(), false);
    EXPECT_EQ(Object->TTABS_TempTablesAt(Cat::CatT_Piezometer, 8)->TableDescriptor(), "ABRT0009");
    EXPECT_THROW(Object->TTABS_TempTablesAt(Cat::CatT_Piezometer, 9), EArgumentOutOfRangeException);
    // the well-design versions have no detail table and so no temporary table
    EXPECT_TRUE(Descriptors(Cat::CatT_SaveWellDesign).isEmpty());

    // pipe records go to the table of their tour; found by descriptor in any letter case
    TQClass_Table* pipes = Object->TABLES_TableNeeded(QStringLiteral("PIPES"));
    SiteObjectFixture::AddRecord(pipes, {{"TOURID", "4"}, {"ELCODE", "A"}});
    SiteObjectFixture::AddRecord(pipes, {{"ELCODE", "B"}});
    Object->RUNTIME_PrepareTempTables();
    ASSERT_EQ(Object->TABLES_FindTable(QStringLiteral("abrt0004"))->RecordCount(), 1);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("ABRT0001"))->GetRecord(0)->GetValue(QStringLiteral("ELCODE")),
              "B");
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("ABRT0010")), nullptr);
}

TEST_F(CategorieTablesTest, DataSequencesAreSplitBySeriesAndDeletedSeriesStayEmpty) {
    TQClass_Table* reg = Object->TABLES_TableNeeded(10);
    for (const char* id : {"3", "1", "2"}) SiteObjectFixture::AddRecord(reg, {{"SNDID", QLatin1String(id)}});
    TQClass_Table* values = Object->TABLES_TableNeeded(11);
    Loaded(values, 1, {{"SNDID", "3"}, {"DEPTH", "1.0"}});
    Loaded(values, 2, {{"DEPTH", "2.0"}});
    Loaded(values, 3, {{"SNDID", "1"}, {"DEPTH", "3.0"}});
    Loaded(values, 4, {{"SNDID", "2"}, {"DEPTH", "4.0"}});
    Object->RUNTIME_PrepareTempTables();

    EXPECT_EQ(Descriptors(Cat::CatT_DataSequence), QStringList({"SOND0001", "SOND0002", "SOND0003"}));
    TQClass_Table* third = Object->TABLES_FindTable(QStringLiteral("sond0003"));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third, Object->TTABS_FindTempTable(Cat::CatT_DataSequence, 3));
    EXPECT_EQ(third->RecordCount(), 1);
    // a record without SNDID belongs to series 1, in detail-table order
    TQClass_Table* first = Object->TTABS_FindTempTable(Cat::CatT_DataSequence, 1);
    ASSERT_EQ(first->RecordCount(), 2);
    EXPECT_EQ(first->GetRecord(0)->GetValue(QStringLiteral("DEPTH")), "2.0");
    // the copies count as loaded
    EXPECT_TRUE(first->TableData()->RecordIDs_RecordIdInList(3));
    EXPECT_EQ(Object->CATTABS_GetNewVersionNumber(Cat::CatT_DataSequence), 4);
    EXPECT_FALSE(Object->CATTABS_DetailTabEmpty(10, reg->GetRecord(0))) << "values not loaded: never empty";
    Object->DataSeqDataLoaded = true;
    EXPECT_FALSE(Object->CATTABS_DetailTabEmpty(10, reg->GetRecord(0)));

    // deleting series 2: its master record goes, its table stays empty, also after the set is rebuilt
    EXPECT_EQ(Object->CATTABS_DeleteVersion(Cat::CatT_DataSequence, 2), 3);
    EXPECT_EQ(reg->RecordCount(), 2);
    Object->RUNTIME_PrepareTempTables();
    TQClass_Table* second = Object->TABLES_FindTable(QStringLiteral("SOND0002"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->RecordCount(), 0);
    EXPECT_EQ(values->RecordCount(), 3);
    EXPECT_TRUE(Object->CATTABS_DetailTabEmpty(10, SiteObjectFixture::AddRecord(reg, {{"SNDID", "2"}})));
}

TEST_F(CategorieTablesTest, TheSummaryTableTakesLoadedRecordsFirstAndNewOnesWithFreshIds) {
    TQClass_Table* titles = Object->TABLES_TableNeeded(18);
    SiteObjectFixture::AddRecord(titles, {{"INTV", "1"}});
    SiteObjectFixture::AddRecord(titles, {{"INTV", "2"}});
    TQClass_Table* layers = Object->TABLES_TableNeeded(19);
    Loaded(layers, 1, {{"INTV", "2"}, {"DEPTHTO", "5.0"}, {"LAYERCNTR", "0"}});
    Loaded(layers, 2, {{"INTV", "1"}, {"DEPTHTO", "2.0"}, {"LAYERCNTR", "0"}});
    layers->TableData()->RecordIDs_Create();
    Object->RUNTIME_PrepareTempTables();

    // a new layer in version 1 carries the id of a loaded layer of version 2: it gets the next free id
    TQClass_Table* first = Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 1);
    TQClass_Record* added = SiteObjectFixture::AddRecord(first, {{"DEPTHTO", "9.0"}, {"LAYERCNTR", "0"}});
    added->RecordID = 1;
    Object->TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
    ASSERT_EQ(layers->RecordCount(), 3);
    // sorted by depth-to
    EXPECT_EQ(layers->GetRecord(0)->RecordID, 2);
    EXPECT_EQ(layers->GetRecord(1)->RecordID, 1);
    EXPECT_EQ(layers->GetRecord(2)->RecordID, 3);
    EXPECT_EQ(layers->GetRecord(2)->GetValue(QStringLiteral("INTV")), "1");

    // a new value of a data sequence keeps its id
    TQClass_Table* reg = Object->TABLES_TableNeeded(10);
    SiteObjectFixture::AddRecord(reg, {{"SNDID", "1"}});
    TQClass_Table* values = Object->TABLES_TableNeeded(11);
    Loaded(values, 1, {{"SNDID", "1"}, {"DEPTH", "1.0"}});
    Object->RUNTIME_PrepareTempTables();
    SiteObjectFixture::AddRecord(Object->TTABS_FindTempTable(Cat::CatT_DataSequence, 1), {{"DEPTH", "0.5"}})
        ->RecordID = 7;
    Object->TTABS_UpdateSummaryTable(Cat::CatT_DataSequence);
    ASSERT_EQ(values->RecordCount(), 2);
    EXPECT_EQ(values->GetRecord(0)->RecordID, 7);
    EXPECT_EQ(values->GetRecord(1)->RecordID, 1);
    EXPECT_EQ(values->GetRecord(0)->GetValue(QStringLiteral("SNDID")), "1");
}

TEST_F(CategorieTablesTest, VersionsAreMadeOnDemand) {
    EXPECT_EQ(Object->CATTABS_FindMasterTable(Cat::CatT_Pumpingtest), nullptr);
    EXPECT_EQ(Object->CATTABS_GetFirstVersion(Cat::CatT_Pumpingtest), -1);
    EXPECT_EQ(Object->CATTABS_GetNewVersionNumber(Cat::CatT_Pumpingtest), 1);
    EXPECT_EQ(Object->CATTABS_GetNewVersionDescriptor(Cat::CatT_Pumpingtest), "HNMT0001");
    int index = -1;
    TQClass_Table* table = Object->CATTABS_VersionNeeded(Cat::CatT_Pumpingtest, 4, index);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableDescriptor(), "HNMT0004");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Object->CATTABS_VersionNeeded(Cat::CatT_Pumpingtest, 4, index), table);
    EXPECT_EQ(Object->CATTABS_FindMasterTable(Cat::CatT_Pumpingtest)->RecordCount(), 1);
    EXPECT_EQ(Object->CATTABS_GetFirstVersion(Cat::CatT_Pumpingtest), 4);
    TCategorieTableType category;
    ASSERT_TRUE(Object->CATTABS_GetCategorieTableType(QStringLiteral("pumpreg"), category));
    EXPECT_EQ(category, Cat::CatT_Pumpingtest);
    EXPECT_EQ(Object->CATTABS_GetDetailTabByRegisterRecord(22, Object->CATTABS_GetMasterRecordByVersion(category, 4)),
              table);
    // the object has well-design versions: the well title structure answers that category
    ASSERT_TRUE(Object->CATTABS_GetCategorieTableType(QStringLiteral("WV26"), category));
    EXPECT_EQ(category, Cat::CatT_SaveWellDesign);

    // a taken-out table belongs to the caller; the slot of a removed set is empty
    std::unique_ptr<TQClass_Table> owned = Object->TTABS_DeleteTempTableReference(Cat::CatT_Pumpingtest, table);
    EXPECT_EQ(owned.get(), table);
    EXPECT_EQ(Object->TTABS_FindTempTable(Cat::CatT_Pumpingtest, 4), nullptr);
    Object->TTABS_RemoveTempTables(Cat::CatT_Pumpingtest);
    EXPECT_EQ(Object->CategorieTables(Cat::CatT_Pumpingtest), nullptr);
    EXPECT_EQ(Object->TTABS_TempTablesAt(Cat::CatT_Pumpingtest, 0), nullptr);
}

TEST_F(CategorieTablesTest, WellTablesShowOneVersion) {
    TQClass_Table* titles = Object->TABLES_TableNeeded(26);
    SiteObjectFixture::AddRecord(titles, {{"INTV", "1"}, {"INTVNAME", "Planned"}});
    SiteObjectFixture::AddRecord(titles, {{"INTV", "2"}, {"INTVNAME", "Built"}});
    TQClass_Table* pipeVersions = Object->TABLES_TableNeeded(29);
    SiteObjectFixture::AddRecord(pipeVersions, {{"INTV", "1"}, {"ELCODE", "P1"}});
    SiteObjectFixture::AddRecord(pipeVersions, {{"INTV", "2"}, {"ELCODE", "B1"}, {"TOURID", "1"}});
    SiteObjectFixture::AddRecord(pipeVersions, {{"INTV", "2"}, {"ELCODE", "B2"}, {"TOURID", "1"}});

    TStringList names;
    Object->WELL_AddVersionNames(names);
    EXPECT_EQ(names.Text(), "Planned [1]\r\nBuilt [2]\r\n");
    EXPECT_EQ(Object->WELL_GetVersionByName(QStringLiteral("Built")), 2);
    EXPECT_EQ(Object->WELL_GetVersionByName(QStringLiteral("built")), 1) << "exact case, else the first version";
    EXPECT_EQ(Object->WELL_GetVersionByRecordCnt(1), 2);
    EXPECT_EQ(Object->WELL_GetVersionByRecordCnt(2), -1);
    EXPECT_EQ(Object->WELL_GetVersionNameByDesc(QString()), "Planned");
    EXPECT_EQ(Object->WELL_GetFILTabType(), 31);

    Object->WELL_ShowVersion(2);
    TQClass_Table* pipes = Object->TABLES_FindTableByType(6);
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->RecordCount(), 2);
    // the record id is the position in the version table, counted from 1, and counts as loaded
    EXPECT_EQ(pipes->GetRecord(0)->RecordID, 2);
    // the copy keeps the field positions of the version table (the fixture's plain pipe structure is its own)
    EXPECT_EQ(pipes->GetRecord(1)->GetValue(pipeVersions->FindFieldIndex(QStringLiteral("ELCODE"))), "B2");
    EXPECT_TRUE(pipes->TableData()->RecordIDs_RecordIdInList(3));
    // the titles of all versions are shown, and the piezometer set follows the shown version
    EXPECT_EQ(Object->TABLES_FindTableByType(3)->RecordCount(), 2);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("ABRT0001"))->RecordCount(), 2);

    // a title takes the differing values of a record of another structure
    auto source = Object->TABLES_CreateEmptyObjectTable(QStringLiteral("WV26"));
    TQClass_Record* edited = SiteObjectFixture::AddRecord(source.get(), {{"INTVNAME", "As built"}, {"RECID", "9"}});
    EXPECT_TRUE(Object->WELL_AssignVersionTitle(QStringLiteral("2"), edited,
                                                source->TableStructure()->GetFieldDefs()));
    EXPECT_EQ(titles->GetRecord(1)->GetValue(QStringLiteral("INTVNAME")), "As built");
    EXPECT_EQ(titles->GetRecord(1)->RecordState(), TRecordState::trst_update);
    EXPECT_FALSE(Object->WELL_AssignVersionTitle(QStringLiteral("2"), edited,
                                                 source->TableStructure()->GetFieldDefs()));
}

TEST_F(CategorieTablesTest, TemporaryTablesCopyTheDetailStructure) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(11);
    TQClass_Table* table = Object->TTABS_AddTempTable(Cat::CatT_DataSequence, 5, QStringLiteral("Cone"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TableDescriptor(), "SOND0005");
    EXPECT_EQ(table->StructureDescriptor(), structure->GetStructureDescriptor());
    EXPECT_EQ(table->DisplayName(), "Cone");
    EXPECT_EQ(Object->TTABS_AddTempTable(Cat::CatT_SaveWellDesign, 1, QString()), nullptr);
}
