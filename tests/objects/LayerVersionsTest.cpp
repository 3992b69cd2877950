// Versions of the layer description: counting, naming, copying, taking over, removing and choosing the best one.
#include "core/TQClass_StringList.h"
#include "objects/SiteObjectFixture.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Cat = TCategorieTableType;

// Each test starts with a fresh Object and gives it versions through AddVersion, which writes a
// master record and a layer table under the same number. The tests then call the LAYERS_ methods
// and compare both the returned values and the tables left behind. Tests that take a version over
// from elsewhere make a second object with NewObject, so both sides have the same master fields.
class LayerVersionsTest : public QuarvoTest {
protected:
    LayerVersionsTest() {
        Object = NewObject();
    }

    // An object whose master records carry a name (field 3), a group (4) and a rank (6).
    std::unique_ptr<TQClass_QuarvoObject> NewObject() {
        auto object = Fixture.NewObject();
        // the fields join this object's own structure
        object->TakeOwnObjectTypeDefinitions();
        TQClass_TableStructure* titles = object->TABLES_FindDataStructure(18);
        // The order fixes the field positions: VNOTE is not filled by AddVersion, but it holds
        // place 5 and so keeps VRANK at 6.
        for (const char* name : {"VNAME", "INTGRUPPE", "VNOTE", "VRANK"})
            DefinitionsBuilder::Field(titles, QLatin1String(name), "C", 20, 0);
        return object;
    }

    // Writes AVersion to INTV in the master record and in each layer, so the two stay linked. The
    // caller must pick an unused number, as nothing here checks for one. For version 3 the name
    // becomes "Version 3".
    static TQClass_Table* AddVersion(TQClass_QuarvoObject& AObject, int AVersion, const char* ARank,
                                     std::initializer_list<const char*> ALayers) {
        SiteObjectFixture::AddRecord(AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription),
                                     {{"INTV", QString::number(AVersion)},
                                      {"VNAME", QStringLiteral("Version %1").arg(AVersion)},
                                      {"INTGRUPPE", QStringLiteral("ERST")},
                                      {"VRANK", QLatin1String(ARank)}});
        // The table is added even when ALayers is empty, so such a version has a table without
        // records.
        TQClass_Table* layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, AVersion, QString());
        for (const char* depth : ALayers)
            SiteObjectFixture::AddRecord(layers, {{"INTV", QString::number(AVersion)}, {"DEPTHTO", depth}});
        return layers;
    }

    // Fixture must stay declared before Object: it is then constructed first, ready for NewObject,
    // and destroyed last.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(LayerVersionsTest, CountNamesAndTheBestVersion) {
    // This check and the next must come before the first AddVersion, which creates the master
    // table.
    EXPECT_EQ(Object->LAYERS_GetSVVersionCount(), 1) << "without master table";
    EXPECT_EQ(Object->LAYERS_GetBestPUSN2(), Object->LAYERS_GetSEPTabDesc());
    AddVersion(*Object, 1, "0", {});
    AddVersion(*Object, 2, "5", {});
    AddVersion(*Object, 3, "5", {});
    AddVersion(*Object, 4, "3", {});
    EXPECT_EQ(Object->LAYERS_GetSVVersionCount(), 4);
    // The ranks are 0, 5, 5, 3: version 2 beats version 1, version 3 only equals it and version 4
    // is lower.
    EXPECT_EQ(Object->LAYERS_GetBestPUSN2(), "SV_V0002") << "the first rank above all before it";
    // The answer is the bare number without leading zeros, not the VNAME "Version 3"; an unknown
    // number gives an empty string.
    EXPECT_EQ(Object->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0003")), "3");
    EXPECT_EQ(Object->LAYERS_GetVersionNameBySVDesc(QStringLiteral("SV_V0009")), "");
    EXPECT_EQ(Object->LAYERS_GetSVDescByVersionName(QStringLiteral("Version 3")), "") << "no named-version table";
    EXPECT_TRUE(Object->LAYERS_SEP3SchichtVersionIsERST(2));
    EXPECT_FALSE(Object->LAYERS_SEP3SchichtVersionIsERST(9));
}

TEST_F(LayerVersionsTest, CopyTakesTheMasterRecordAndTheLayers) {
    AddVersion(*Object, 1, "0", {"1.5", "4"});
    AddVersion(*Object, 2, "0", {});
    // A value that is no expected result, so the check below shows that the call writes the index.
    int index = 7;
    EXPECT_EQ(Object->LAYERS_CopyVersion(2, index), 3);
    EXPECT_EQ(index, 2);
    const TQClass_Table* master = Object->CATTABS_FindMasterTable(Cat::CatT_LayerDescription);
    EXPECT_EQ(master->GetRecord(2)->GetValue(QStringLiteral("INTGRUPPE")), "") << "the group is cleared";
    EXPECT_EQ(master->GetRecord(2)->GetValue(QStringLiteral("VNAME")), "Version 2");
    EXPECT_EQ(Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 3), nullptr) << "an empty version adds no table";

    // Version 3 left no layer table, so the 4 shows that the new number follows the master records
    // and not the tables.
    EXPECT_EQ(Object->LAYERS_CopyVersion(1, index), 4);
    const TQClass_Table* copy = Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 4);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->RecordCount(), 2);
    EXPECT_EQ(copy->GetRecord(1)->GetValue(QStringLiteral("DEPTHTO")), "4");
    // The copied layer keeps its depth, but its INTV must change from 1 to 4, or it would still
    // point to the source version.
    EXPECT_EQ(copy->GetRecord(1)->GetValue(QStringLiteral("INTV")), "4");
    EXPECT_EQ(copy->GetRecord(1)->RecordState(), TRecordState::trst_update);

    // An unknown source version is reported twice, by the return value and by the index.
    EXPECT_EQ(Object->LAYERS_CopyVersion(9, index), -1);
    EXPECT_EQ(index, -1);
}

TEST_F(LayerVersionsTest, AssignAddsThenReplacesAndRemoveDeletes) {
    auto source = NewObject();
    AddVersion(*source, 1, "1", {"2", "3"});
    TQClass_QuarvoObject& object = *Object;
    EXPECT_EQ(object.LAYERS_BORV_AssignVersion(*source, QStringLiteral("0005"), true),
              TAssignLayerVersionResult::SourceNotFound);
    EXPECT_EQ(object.LAYERS_BORV_AssignVersion(*source, QStringLiteral("0001"), true),
              TAssignLayerVersionResult::DestinationAdd);
    // The first call created version 1 here, so the same call now replaces it: one master record
    // and two layers remain, not two and four.
    EXPECT_EQ(object.LAYERS_BORV_AssignVersion(*source, QStringLiteral("0001"), true),
              TAssignLayerVersionResult::DestinationReplace);
    // This pointer is read again after LAYERS_RemoveVersions, so the test relies on the master
    // table outliving its last record.
    const TQClass_Table* master = object.CATTABS_FindMasterTable(Cat::CatT_LayerDescription);
    ASSERT_EQ(master->RecordCount(), 1);
    EXPECT_EQ(master->GetRecord(0)->GetValue(QStringLiteral("INTV")), "1");
    EXPECT_EQ(master->GetRecord(0)->GetValue(QStringLiteral("VNAME")), "Version 1");
    const TQClass_Table* layers = object.TTABS_FindTempTable(Cat::CatT_LayerDescription, 1);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->RecordCount(), 2);

    TStringList remove;
    remove.Add(QStringLiteral("0001"));
    // No version 7 exists; an unknown entry in the list must not stop the removal of the known
    // one.
    remove.Add(QStringLiteral("0007"));
    object.LAYERS_RemoveVersions(remove);
    EXPECT_EQ(master->RecordCount(), 0);
}

// A group code names a version in each object on its own: the twin may hold it under another number.
TEST_F(LayerVersionsTest, AssignByGroupCodeFindsTheVersionOfEachObject) {
    auto source = NewObject();
    AddVersion(*source, 1, "1", {"9"});
    AddVersion(*source, 2, "1", {"2", "3"});
    // Overwrites the group ERST set by AddVersion; version 1 keeps it, so only version 2 answers
    // to the code.
    source->CATTABS_GetMasterRecordByVersion(Cat::CatT_LayerDescription, 2)
        ->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("geol"));
    TQClass_QuarvoObject& object = *Object;
    // The depths 7 and 8 do not occur in the source's version 2, which makes it visible which
    // table was overwritten.
    AddVersion(object, 1, "1", {"7"});
    AddVersion(object, 4, "1", {"8"});
    object.CATTABS_GetMasterRecordByVersion(Cat::CatT_LayerDescription, 1)
        ->SetValue(QStringLiteral("INTGRUPPE"), QStringLiteral("GEOL"));
    // "GEOL" is the source's version 2 and this object's version 1 (case ignored): version 1 is replaced
    EXPECT_EQ(object.LAYERS_BORV_AssignVersion(*source, QStringLiteral("Geol"), true),
              TAssignLayerVersionResult::DestinationReplace);
    const TQClass_Table* layers = object.TTABS_FindTempTable(Cat::CatT_LayerDescription, 1);
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->RecordCount(), 2);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(QStringLiteral("DEPTHTO")), "2");
    // The layers come from version 2 of the source and must be renumbered to the version they
    // replace.
    EXPECT_EQ(layers->GetRecord(0)->GetValue(QStringLiteral("INTV")), "1");
    ASSERT_NE(object.TTABS_FindTempTable(Cat::CatT_LayerDescription, 4), nullptr);
    EXPECT_EQ(object.TTABS_FindTempTable(Cat::CatT_LayerDescription, 4)->RecordCount(), 1) << "the other stays";
    EXPECT_EQ(object.LAYERS_BORV_AssignVersion(*source, QStringLiteral("NONE"), true),
              TAssignLayerVersionResult::SourceNotFound);
}

TEST_F(LayerVersionsTest, MasterRecordOfADataSourceAndAVersionTakenOverWithoutLayers) {
    auto source = NewObject();
    AddVersion(*source, 1, "4", {"2"});
    // Starts non-empty, so the check shows that a failed search clears the descriptor.
    QString descriptor = QStringLiteral("x");
    EXPECT_EQ(source->LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V0003"), descriptor), nullptr);
    EXPECT_EQ(descriptor, "");
    EXPECT_EQ(source->LAYERS_FindLayerVersionMasterRecord(QStringLiteral("SV_V0001"), descriptor),
              source->CATTABS_FindMasterTable(Cat::CatT_LayerDescription)->GetRecord(0));
    EXPECT_EQ(descriptor, "SV_V0001");

    AddVersion(*Object, 1, "0", {});
    // Number 1 is already taken in Object, so the source's version 1 arrives as version 2.
    EXPECT_EQ(Object->LAYERS_AddSourceVersion(*source, QStringLiteral("SV_V0001")), "SV_V0002");
    EXPECT_EQ(Object->LAYERS_AddSourceVersion(*source, QStringLiteral("SV_V0004")), "");
    const TQClass_Record* added = Object->CATTABS_GetMasterRecordByVersion(Cat::CatT_LayerDescription, 2);
    ASSERT_NE(added, nullptr);
    // Rank 4 comes from the source; this object's own version has rank 0.
    EXPECT_EQ(added->GetValue(QStringLiteral("VRANK")), "4");
    ASSERT_NE(Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 2), nullptr);
    // The source version has one layer, yet the new table is empty: only the master record is
    // taken over.
    EXPECT_EQ(Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, 2)->RecordCount(), 0);
    EXPECT_FALSE(Object->LAYERS_TableHasIntKlassen(2)) << "the fixture's layers have no interpretation class";
}
