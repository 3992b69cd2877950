// The samples of a site object by depth interval, layer and inventory id, their condition and default text macro,
// and the layer-query information of the object.
#include "objects/SmallObjectTypes.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test gets its own fixture from GoogleTest, so the constructor rebuilds the types, the
// object and its five samples every time. A test may therefore clear or extend the tables without
// affecting another one.
class SamplesTest : public QuarvoTest {
protected:
    SamplesTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("SAMPLED"));
        Types.GeneralData(type, QStringLiteral("SMPGEN"), {"REMARK"});
        Types.Table(type, QStringLiteral("SMPLAY"), 2, "LOCDEPTN", OptComponents, {});
        TQClass_TableStructure* samples =
            Types.Table(type, QStringLiteral("SMPTAB"), 9, "LOCPRBS", 0, {{"SMPKIND", "C", 10, 0}});
        samples->GetFieldDefs()->FindFieldDef(QStringLiteral("SMPKIND"))->SetOptionBit(2, true); // primary sign
        DefinitionsBuilder::Field(samples, QStringLiteral("SMP_COND"), "N", 4, 0);
        // A type with general data only, for the answers of an object that has no sample table.
        type = Types.Type(QStringLiteral("NOSAMPLE"));
        Types.GeneralData(type, QStringLiteral("NOSGEN"), {"REMARK"});
        // the groundwater level of "PUSNSTV2": the general-data field "GISGW", else that of the layer table (its
        // type's automatic calculation over "PUS2GRDW")
        type = Types.Type(QStringLiteral("PUSNSTV2"));
        Types.GeneralData(type, QStringLiteral("PUSNGEN"), {"GISGW", "ZCOORDB"});
        Types.Table(type, QStringLiteral("PUSNLAY"), 19, "LOCDEPNV", OptComponents, {});
        Types.Table(type, QStringLiteral("PUS2GRDW"), 16, "LOCHEADN", 0, {{"GW", "N", 8, 2}});

        Object = Types.NewObject(QStringLiteral("SAMPLED"));
        Samples = Object->TABLES_TableNeeded(QStringLiteral("SMPTAB"));
        // Inventory id, depth, SMPKIND and SMP_COND. P5 lies between P1 and P2 by depth but comes
        // last, so the expected lists show that results keep the order of the records. P3 has no
        // type, and P1 alone has a condition.
        const char* rows[][4] = {{"P1", "1.0", "A", "3"},
                                 {"P2", "2.0", "B", ""},
                                 {"P3", "3.0", "", ""},
                                 {"P4", "4.0", "C", ""},
                                 {"P5", "1.5", "A", ""}};
        for (const auto& row : rows) {
            TQClass_Record* record = Samples->TableData()->AppendRecord();
            // Fields 2 and 4 are set by index: 2 is the id that Ids() reads back, 4 the depth that
            // the interval is compared with. Field 4 is also the one the default macro names,
            // INVZEND.
            record->SetValue(2, QLatin1String(row[0]));
            record->SetValue(4, QLatin1String(row[1]));
            record->SetValue(QStringLiteral("SMPKIND"), QLatin1String(row[2]));
            record->SetValue(QStringLiteral("SMP_COND"), QLatin1String(row[3]));
        }
    }

    // The inventory ids of a sample list, "none" for no list.
    static QString Ids(const std::unique_ptr<TQClass_Table>& AList) {
        // A list without records would give an empty string, not "none", so the tests tell a null
        // result from an empty table.
        if (!AList) return QStringLiteral("none");
        QStringList ids;
        for (int i = 0; i < AList->RecordCount(); ++i) ids << AList->GetRecord(i)->GetValue(2);
        return ids.join(QLatin1Char(','));
    }

    SmallObjectTypes Types;
    // Declared after Types and so destroyed before it: the object goes while its type definitions
    // still exist.
    std::unique_ptr<TQClass_QuarvoObject> Object;
    // Points into Object and is not owned here.
    TQClass_Table* Samples = nullptr;
};

} // namespace

TEST_F(SamplesTest, SamplesOfADepthIntervalAndOfTypes) {
    // An empty type string takes every sample of the interval. Otherwise blanks around a type are
    // ignored, and so are empty parts: "A,," gives P1 and P5 but not P3, whose type is empty. In
    // the last case P4 at 4.0 lies on the excluded upper end, so nothing is left.
    const struct {
        double Von;
        double Bis;
        const char* Types;
        const char* Expected;
    } cases[] = {
        {1.0, 3.0, "", "P2,P3,P5"}, // a sample at Von is left out, one at Bis taken
        {0.0, 9.0, " A , B ", "P1,P2,P5"},
        {0.0, 9.0, "A,,", "P1,P5"},
        {0.0, 9.0, "a", "none"}, // types are matched exactly
        {4.0, 9.0, "", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(c.Von, c.Bis, QLatin1String(c.Types))), c.Expected)
            << c.Von << " " << c.Bis << " " << c.Types;
    // copies with the structure of the sample table
    auto list = Object->SAMPLES_CreateSampleList(3.5, 4.0, QString());
    // Only P4 at 4.0 lies in this interval; it is record 3 of the table but record 0 of the list.
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetRecord(0), Samples->GetRecord(3));
    EXPECT_EQ(list->GetRecord(0)->GetValue(QStringLiteral("SMPKIND")), QStringLiteral("C"));

    // The table stays and only its records go; the answer is again no list, not an empty one.
    Samples->TableData()->Clear();
    EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(0, 9, QString())), QStringLiteral("none"));
}

TEST_F(SamplesTest, SamplesOfALayer) {
    // A layer reaches from the DEPTHTO of the one before to its own. P5 at 1.5 is on the border
    // and counts for the upper layer only; P4 at 4.0 is below the last layer and belongs to none.
    // A layer index past the end and an unknown table name both give no list.
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("SMPLAY"));
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "1.5"}});
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "2"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "3.5"}});
    EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(QStringLiteral("SMPLAY"), 0, -1)), QStringLiteral("P1,P5"));
    EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(QStringLiteral("SMPLAY"), 1, -1)), QStringLiteral("P2,P3"));
    EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(QStringLiteral("SMPLAY"), 2, -1)), QStringLiteral("none"));
    EXPECT_EQ(Ids(Object->SAMPLES_CreateSampleList(QStringLiteral("OTHER"), 0, -1)), QStringLiteral("none"));
}

TEST_F(SamplesTest, SampleByInventoryIdItsConditionAndTheDefaultMacro) {
    TQClass_Record* record = nullptr;
    TQClass_TableStructure* structure = nullptr;
    ASSERT_TRUE(Object->SAMPLES_FindSampleByInvID(QStringLiteral("P2"), record, structure));
    EXPECT_EQ(record, Samples->GetRecord(1));
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("SMPTAB"));
    EXPECT_EQ(Object->SAMPLES_FindSampleByInvID(QStringLiteral("P4")), Samples->GetRecord(3));
    EXPECT_FALSE(Object->SAMPLES_FindSampleByInvID(QStringLiteral("P9"), record, structure));
    EXPECT_EQ(record, Samples->GetRecord(1)); // untouched

    int field = -1;
    int condition = -1;
    ASSERT_TRUE(Object->SAMPLES_GetSampleCondition(QStringLiteral("P1"), record, field, condition));
    EXPECT_EQ(field, Samples->FindFieldIndex(QStringLiteral("SMP_COND")));
    EXPECT_EQ(condition, 3);
    // An empty condition still succeeds and reads as 0. The variable held 3 from P1, so the 0 must
    // have been written by this call.
    EXPECT_TRUE(Object->SAMPLES_GetSampleCondition(QStringLiteral("P2"), record, field, condition));
    EXPECT_EQ(condition, 0);
    // False means that the sample was not found, not that its condition is empty.
    EXPECT_FALSE(Object->SAMPLES_GetSampleCondition(QStringLiteral("P9"), record, field, condition));

    EXPECT_EQ(Object->SAMPLES_CreateDefaultTranslation(), QStringLiteral("$INVZEND$")); // field 4
    auto other = Types.NewObject(QStringLiteral("NOSAMPLE"));
    EXPECT_EQ(other->SAMPLES_CreateDefaultTranslation(), QString());
    // "P1" exists in the fixture's object, but the search covers only the object it is called on.
    EXPECT_FALSE(other->SAMPLES_GetSampleCondition(QStringLiteral("P1"), record, field, condition));
}

TEST_F(SamplesTest, LayerQueryInformationAndTexts) {
    auto object = Types.NewObject(QStringLiteral("PUSNSTV2"));
    object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QStringLiteral("120.5"), true);
    SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(QStringLiteral("PUS2GRDW")), {{"GW", "2.25"}});
    TQuarvoObjectLayerQueryInfo info = object->SVQ_GetLayerQueryInfo(QStringLiteral("PUSNLAY"));
    EXPECT_EQ(info.ObjectID, 7);
    EXPECT_EQ(info.ObjectDescriptor, QStringLiteral("PUSNSTV2"));
    // Exact comparison works here because 120.5, 2.25 and 1.75 have exact binary values.
    EXPECT_EQ(info.BoreholeElevation, 120.5);
    EXPECT_TRUE(info.HasGroundWaterLevel); // "GISGW" empty: the layer table
    EXPECT_EQ(info.GroundWaterLevel, 2.25);
    object->GENDATA_SetFieldContent(QStringLiteral("GISGW"), QStringLiteral("1.75"), true);
    // The information is a copy taken at the call, so it is fetched again after the field has
    // changed. GISGW now wins over the 2.25 still in the layer table.
    info = object->SVQ_GetLayerQueryInfo(QStringLiteral("PUSNLAY"));
    EXPECT_TRUE(info.HasGroundWaterLevel);
    EXPECT_EQ(info.GroundWaterLevel, 1.75);
    // The fixture's object, whose type has neither groundwater source. The level is then 0.0,
    // which could also be a real value, so the flag has to be asked first.
    info = Object->SVQ_GetLayerQueryInfo(QStringLiteral("SMPLAY"));
    EXPECT_FALSE(info.HasGroundWaterLevel);
    EXPECT_EQ(info.GroundWaterLevel, 0.0);
    ASSERT_TRUE(info.OnTranslateRecordData);

    // layer-query texts: the parameters of each picture translated, empty for a picture without
    TSVO_LayerPics pictures;
    TSVO_LayerTexts texts;
    // Without pictures the answer is false.
    EXPECT_FALSE(object->SVQ_CalcQLQTexte(QStringLiteral("x"), &pictures, texts));
    auto withParams = std::make_unique<TSVO_LayerPic>(0.0, 2.0);
    withParams->QLQParams = CreateRuntime<TQClass_Record>();
    withParams->QLQParams->SetValue(3, QStringLiteral("0.00"));
    withParams->QLQParams->SetValue(4, QStringLiteral("2.00"));
    // The list takes ownership and withParams is null afterwards, so the parameters have to be set
    // before this line.
    pictures.Insert(std::move(withParams));
    pictures.Insert(std::make_unique<TSVO_LayerPic>(2.0, 4.0));
    ASSERT_TRUE(object->SVQ_CalcQLQTexte(QStringLiteral("Layer"), &pictures, texts));
    // The picture without parameters gets an entry too, which keeps texts and pictures matched by
    // index.
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.At(0)->LG, 2.0);
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("Layer"));
    EXPECT_EQ(texts.At(1)->LG, 4.0);
    EXPECT_EQ(texts.At(1)->TheText, QString());
}
