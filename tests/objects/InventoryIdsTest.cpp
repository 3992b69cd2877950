// Inventory ids of a site object: its own id, rewriting the ids for another project or number, the filtered lists
// of measuring points and their long names.
#include "objects/SiteObjectFixture.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class InventoryIdsTest : public QuarvoTest {
protected:
    InventoryIdsTest() : Object(Fixture.NewObject()) {}

    // Samples with their ids, names, depths and kinds.
    TQClass_Table* Samples() {
        TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB001")},
                                               {"INVNAME", QStringLiteral("S1")},
                                               {"INVZBEG", QStringLiteral("1.5")},
                                               {"INVZEND", QStringLiteral("2")},
                                               {"SMPKIND", QStringLiteral("UP")}});
        SiteObjectFixture::AddRecord(samples, {{"INVNAME", QStringLiteral("unnamed")}});
        SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB002")},
                                               {"INVNAME", QStringLiteral("S2")},
                                               {"SMPKIND", QStringLiteral("GP")}});
        return samples;
    }
    static QStringList Ids(const TQClass_Table* ATable) {
        QStringList ids;
        for (int i = 0; i < ATable->RecordCount(); ++i) ids << ATable->GetRecord(i)->GetValue(QStringLiteral("INVID"));
        return ids;
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

TEST_F(InventoryIdsTest, TheObjectsOwnIdAndOneIdOfAnotherObject) {
    Object->TakeOwnObjectTypeDefinitions();
    Object->TABLES_FindGenDataStructure()->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
    EXPECT_EQ(Object->INVID_GetLocationINVID(), "P000010007BOH000");
    EXPECT_EQ(Object->INVID_GetLocationInvType(), "BOH");
    EXPECT_EQ(Object->INVID_GetTableInvType(9), "PRB");
    EXPECT_TRUE(Object->INVID_GetTableInvType(40).isEmpty());
    EXPECT_EQ(TQClass_QuarvoObject::INVID_ChangeObject(QStringLiteral("P000010007FIL003"), QStringLiteral("P00002"), 12),
              "P000020012FIL003");
    // a number of five digits is written in full
    EXPECT_EQ(TQClass_QuarvoObject::INVID_ChangeObject(QStringLiteral("P000010007FIL003"), QStringLiteral("P00002"),
                                                       12345),
              "P0000212345FIL003");
    EXPECT_EQ(Object->INVID_ChangeObject(QStringLiteral("P000020012PRB004")), "P000010007PRB004");
    TStringList list;
    list.Add(QStringLiteral("P000010007FIL003"));
    TQClass_QuarvoObject::INVID_ListChangeObject(list, QStringLiteral("P00003"), 1);
    EXPECT_EQ(list.Strings(0), "P000030001FIL003");
}

TEST_F(InventoryIdsTest, IdsAreRewrittenForAnotherProjectAndNumber) {
    TQClass_Table* samples = Samples();
    samples->TableData()->ResetUpdateFlags();
    Object->INVID_ChangeINVID(QStringLiteral("P00002"), 12);
    EXPECT_EQ(Object->ProjectID(), "P00002");
    EXPECT_EQ(Object->ObjectID(), 12u);
    EXPECT_EQ(Object->Params()->INVID(), "P000020012BRG000");
    // an empty id is neither rewritten nor marked
    EXPECT_EQ(Ids(samples), QStringList({"P000020012PRB001", "", "P000020012PRB002"}));
    EXPECT_EQ(samples->GetRecord(0)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(samples->GetRecord(1)->RecordState(), TRecordState::trst_read);
    // -1 keeps the number; a given inventory type replaces the structure's
    Object->INVID_ChangeTableINVID(9, QStringLiteral("P00003"), QStringLiteral("XYZ"), -1);
    EXPECT_EQ(Ids(samples), QStringList({"P000030012XYZ001", "", "P000030012XYZ002"}));
}

TEST_F(InventoryIdsTest, ListsOfMeasuringPointsAndTheirNames) {
    TQClass_Table* samples = Samples();
    const auto prepared = [&](const char* AFrame, const char* AKinds, bool AExclude, const char* ASelection) {
        TStringList list;
        Object->INVID_PrepareINVIDs(9, QLatin1String(AFrame), QLatin1String(AKinds), QStringLiteral("SMPKIND"),
                                    AExclude, QLatin1String(ASelection), list);
        return list.ToQStringList();
    };
    // empty ids are passed over; the frame id, the kinds and their exclusion filter
    EXPECT_EQ(prepared("", "", false, ""), QStringList({"P000010007PRB001", "P000010007PRB002"}));
    EXPECT_EQ(prepared("P000010007PRB002", "", false, ""), QStringList({"P000010007PRB002"}));
    EXPECT_EQ(prepared("", " GP ,XX", false, ""), QStringList({"P000010007PRB002"}));
    EXPECT_EQ(prepared("", "GP", true, ""), QStringList({"P000010007PRB001"}));
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Bore 7"), true);
    TStringList attached;
    Object->INVID_PrepareINVIDs(9, attached);
    EXPECT_EQ(attached.Objects(1), samples->GetRecord(2));
    // the object itself: nothing for the frame id of another object
    TStringList own;
    Object->INVID_PrepareINVIDs(1, QStringLiteral("P000010008BRG000"), QString(), QString(), false, QString(), own);
    EXPECT_EQ(own.Count(), 0);
    Object->INVID_PrepareINVIDs(1, own);
    EXPECT_EQ(own.ToQStringList(), QStringList({"P000010007BRG000"}));

    TStringList names;
    Object->INVID_GetInvIDList(3, names);
    EXPECT_EQ(names.ToQStringList(), QStringList({"S1 (1.5 - 2)\t[P000010007PRB001]", "unnamed ( - )\t[]",
                                                  "S2 ( - )\t[P000010007PRB002]"}));
    Object->INVID_GetInvIDList(1, names);
    EXPECT_EQ(names.Strings(3), "Bore 7\t[P000010007BRG000]");
    // positions count from 1; other kinds of data source give nothing
    EXPECT_EQ(Object->INVID_GetINVIDByDataSourcePosition(9, 3), "P000010007PRB002");
    EXPECT_TRUE(Object->INVID_GetINVIDByDataSourcePosition(9, 0).isEmpty());
    EXPECT_TRUE(Object->INVID_GetINVIDByDataSourcePosition(9, 4).isEmpty());
    EXPECT_TRUE(Object->INVID_GetINVIDByDataSourcePosition(2, 1).isEmpty());
    EXPECT_EQ(Object->INVID_GetLongName(QStringLiteral("P000010099PRB001")), "Bore 7");
    EXPECT_EQ(Object->INVID_GetLongNameByDataSourcePosition(9, 1), "S1 (1.5 - 2)");

    // a filter of the plain filter table names its id while the object has no version filters (type 31), as the
    // well-design versions' look-up falls back to type 8
    ASSERT_TRUE(Object->WELL_HasVersions());
    ASSERT_EQ(Object->TABLES_FindTableByType(31), nullptr);
    SiteObjectFixture::AddRecord(Object->TABLES_TableNeeded(QStringLiteral("FILTERS")),
                                 {{"INVID", QStringLiteral("P000010007FIL001")},
                                  {"INVNAME", QStringLiteral("F1")},
                                  {"INVZBEG", QStringLiteral("1")},
                                  {"INVZEND", QStringLiteral("2")}});
    EXPECT_EQ(Object->INVID_GetLongName(QStringLiteral("P000010007FIL001")), "F1 (1 - 2)");
}

} // namespace
