// Layer-query runs over small boreholes: classification with ranges, sub-layer and search rules, packets and their
// storeys, packet sequences, the geothermal split and intervals, the result signs and rows, and the refusal of a
// run on a query that is already running. The coded field PETRO is read with the small SEP3 test dictionary.
#include "LayerQueryTestData.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "queries/layerqueries/SV_QLQResults.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "runtime/QuarvoLayerSigns.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

struct TLayerRow {
    int LayerID;
    int Counter;
    const char* From;
    const char* To;
    const char* Petro;
};

// A layer table with components: LAYERID 0, LAYERCNTR 1, DEPTHFROM 2, DEPTHTO 3, PETRO 4 (S3PETRO).
std::unique_ptr<TQClass_Table> MakeBorehole(std::initializer_list<TLayerRow> ARows) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_TableStructure* structure = table->TableStructure();
    TQClass_FieldDefs* defs = structure->GetFieldDefs();
    defs->AddField(QStringLiteral("LAYERID"), QStringLiteral("N"), 10, 0);
    defs->AddField(QStringLiteral("LAYERCNTR"), QStringLiteral("N"), 10, 0);
    defs->AddField(QStringLiteral("DEPTHFROM"), QStringLiteral("N"), 10, 2);
    defs->AddField(QStringLiteral("DEPTHTO"), QStringLiteral("N"), 10, 2);
    defs->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 100, 0);
    defs->FieldDef(4)->SetField_Dic(QStringLiteral("S3PETRO"));
    structure->GetDescription()->SetTab_Type(2);
    structure->GetDescription()->SetItemOption(3, 8, true);
    int recordID = 1;
    for (const TLayerRow& row : ARows) {
        TQClass_Record* record = table->AppendRecord();
        record->RecordID = recordID++;
        record->SetValueInt(0, row.LayerID);
        record->SetValueInt(1, row.Counter);
        record->SetValue(2, QString::fromLatin1(row.From));
        record->SetValue(3, QString::fromLatin1(row.To));
        record->SetValue(4, QString::fromLatin1(row.Petro));
    }
    return table;
}

// Main layers from the base depths and PETRO texts, no sub-layers.
std::unique_ptr<TQClass_Table> MakeMainLayers(std::initializer_list<std::pair<const char*, const char*>> ALayers) {
    auto table = MakeBorehole({});
    int id = 0;
    int recordID = 1;
    for (const auto& [bottom, petro] : ALayers) {
        TQClass_Record* record = table->AppendRecord();
        record->RecordID = recordID++;
        record->SetValueInt(0, id++);
        record->SetValueInt(1, 0);
        record->SetValue(3, QString::fromLatin1(bottom));
        record->SetValue(4, QString::fromLatin1(petro));
    }
    return table;
}

// The six main layers and two sub-layers of the borehole of most tests.
std::unique_ptr<TQClass_Table> TestBorehole() {
    return MakeBorehole({{0, 0, "", "2", "S"},
                         {1, 0, "", "4", "S"},
                         {2, 0, "", "5", "G"},
                         {3, 0, "", "8", "S"},
                         {3, 1, "5", "6", "fS"},
                         {3, 2, "", "", "G"},
                         {4, 0, "", "10", "G"},
                         {5, 0, "", "12", "S"}});
}

// Clauses 1 S, 2 G, 3 fS; layer classifications 1 Sand, 2 Gravel, 3 Fine sand on them.
class LayerQueryRunTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(QStringLiteral("TESTBOR"));
        AddClause(*Query, QStringLiteral("Sand"), QStringLiteral("S"));
        AddClause(*Query, QStringLiteral("Gravel"), QStringLiteral("G"));
        AddClause(*Query, QStringLiteral("Fine sand"), QStringLiteral("fS"));
        Sand = AddLayer(*Query, QStringLiteral("Sand"), QStringLiteral("$1:"));
        Gravel = AddLayer(*Query, QStringLiteral("Gravel"), QStringLiteral("$2:"));
        Fine = AddLayer(*Query, QStringLiteral("Fine sand"), QStringLiteral("$3:"));
        Info.ObjectID = 17;
        Info.ObjectDescriptor = QStringLiteral("testbor");
        Info.BoreholeElevation = 100;
        Query->SVQMain_InitLayerQueryExecute(Info);
    }

    int Classification(const char* AIDs) {
        return AddOperation(Query->Execute()->Classifications(), QStringLiteral("C"), QString::fromLatin1(AIDs))
            ->OperationID();
    }

    // The ids of the true layers of an entry, joined by ",".
    static QString TrueIDs(const TSVO_QSSchicht& AEntry) {
        QStringList ids;
        for (const TSVQ_CalculatedSingleLayer* layer : AEntry.CalcLay->CalculatedLayers)
            if (layer->LayerTrue) ids << QString::number(layer->LayerID);
        return ids.join(QLatin1Char(','));
    }

    // "top-bottom:packet/storey" (with ASequences "top-bottom:sequence/storey") per main entry.
    static QStringList Packets(const TSVO_QSchichten& AEntries, bool ASequences = false) {
        QStringList result;
        for (const TSVO_QMSchicht* e : AEntries.Schichten)
            result << QStringLiteral("%1-%2:%3/%4")
                          .arg(e->MSchicht->HG)
                          .arg(e->MSchicht->LG)
                          .arg(ASequences ? e->MSchicht->FolgeID : e->MSchicht->PaketID)
                          .arg(e->MSchicht->StockNr);
        return result;
    }

    std::unique_ptr<TQClass_SVQ_LayerQuery> Query;
    TQClass_SVQ_Layer* Sand = nullptr;
    TQClass_SVQ_Layer* Gravel = nullptr;
    TQClass_SVQ_Layer* Fine = nullptr;
    TQuarvoObjectLayerQueryInfo Info;
};

} // namespace

TEST_F(LayerQueryRunTest, ClassificationOfTheBorehole) {
    using enum TSVQ_ClassError;
    // 4: on main layers with sub-layers only; 5: on main layers without them
    TQClass_SVQ_Layer* must = AddLayer(*Query, QStringLiteral("Must"), QStringLiteral("$1:"));
    must->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_must);
    TQClass_SVQ_Layer* without = AddLayer(*Query, QStringLiteral("Without"), QStringLiteral("$1:"));
    without->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_ohne);
    // 6: named only as a sub-layer condition of 7, which needs a fine-sand sub-layer
    TQClass_SVQ_Layer* named = AddLayer(*Query, QStringLiteral("Named"), QStringLiteral("$3:"));
    TQClass_SVQ_Layer* withFine = AddLayer(*Query, QStringLiteral("With fine"), QStringLiteral("$1:"));
    withFine->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_can);
    withFine->LayerSearch()->LayerSubMust()->AddID(named->LayerID());
    const int all = Classification("1,2,3,4,5,7");
    auto table = TestBorehole();

    TSVO_QSchichten entries;
    ASSERT_EQ(Query->CalcClassification(all, *table, nullptr, false, 0, 0, true, entries), qlqce_OK);
    ASSERT_EQ(entries.Schichten.Count(), 6);
    const QStringList expected{"1,5", "1,5", "2", "1,4,7", "2", "1,5"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TrueIDs(*entries.Schichten.At(i)->MSchicht), expected[i]) << i;
    const TSVO_QMSchicht& withSubs = *entries.Schichten.At(3);
    ASSERT_EQ(withSubs.SubSchichten.Count(), 2);
    EXPECT_EQ(TrueIDs(*withSubs.SubSchichten.At(0)), QStringLiteral("3"));
    // the second sub-layer has no depths of its own: it takes the main layer's and marks them as taken
    EXPECT_DOUBLE_EQ(withSubs.SubSchichten.At(1)->HG, 5);
    EXPECT_DOUBLE_EQ(withSubs.SubSchichten.At(1)->LG, 8);
    EXPECT_TRUE(withSubs.SubSchichten.At(1)->HGTCalc && withSubs.SubSchichten.At(1)->LGTCalc);
    // layer 6 was evaluated for 7's rule but is no result of the classification
    EXPECT_EQ(withSubs.SubSchichten.At(0)->CalcLay->CalculatedLayers.Count(), 7);

    // a range 3-10: 2-4 is clipped to 3-4, 0-2 and 10-12 (which only touches the range) are left out
    TSVO_QSchichten ranged;
    ASSERT_EQ(Query->CalcClassification(all, *table, nullptr, true, 3, 10, false, ranged), qlqce_OK);
    ASSERT_EQ(ranged.Schichten.Count(), 4);
    EXPECT_DOUBLE_EQ(ranged.Schichten.At(0)->MSchicht->RangeHG, 3);
    EXPECT_DOUBLE_EQ(ranged.Schichten.At(0)->MSchicht->RangeLG, 4);
    EXPECT_DOUBLE_EQ(ranged.Schichten.At(3)->MSchicht->RangeLG, 10);

    // a sub-layer record alone is a main entry marked as sub-layer
    TSVO_QSchichten single;
    ASSERT_EQ(Query->CalcClassification(all, *table, table->GetRecord(4), false, 0, 0, false, single), qlqce_OK);
    ASSERT_EQ(single.Schichten.Count(), 1);
    EXPECT_TRUE(single.Schichten.At(0)->MSchicht->IsSub);

    // errors and empty tables
    TSVO_QSchichten none;
    EXPECT_EQ(Query->CalcClassification(99, *table, nullptr, false, 0, 0, true, none), qlqce_opid);
    auto empty = MakeBorehole({});
    EXPECT_EQ(Query->CalcClassification(all, *empty, nullptr, false, 0, 0, true, none), qlqce_OK);
    Info.ObjectDescriptor = QStringLiteral("OTHER");
    Query->SVQMain_InitLayerQueryExecute(Info);
    EXPECT_EQ(Query->CalcClassification(all, *table, nullptr, false, 0, 0, true, none), qlqce_loctype);
    EXPECT_EQ(none.Schichten.Count(), 0);
}

TEST_F(LayerQueryRunTest, GroundwaterAndDefinitionRules) {
    using enum TSVQ_ClassError;
    TQClass_SVQ_Layer* above = AddLayer(*Query, QStringLiteral("Above"), QStringLiteral("$1:"));
    above->LayerGroundWater()->SetGroundWater(TSVQ_GrundWasser::qlw_oben);
    // an empty numeric value without a NULL test makes the layer false without an error
    TQClass_SVQ_Layer* numeric = AddLayer(*Query, QStringLiteral("Numeric"), QStringLiteral("$1: AND $X$ > 3"));
    TQClass_SVQ_Layer* broken = AddLayer(*Query, QStringLiteral("Broken"), QStringLiteral("$1: AND ((("));
    const int id = Classification("4,5,6");
    // the object translates in the current language (which it replaces by its own) and unit system
    CurrentUnitSystem = QStringLiteral("{US}");
    QStringList asked;
    Info.OnTranslateRecordData = [&asked](const QString&, int ALanguage, const QString& AUnitSystem,
                                          TQClass_Record*, TQClass_TableStructure*, const TLTO_CalculatedLocTypeVars*,
                                          int& AKind, const QString&, TSVO_TransOpts) {
        asked << QString::number(ALanguage) + QLatin1Char(' ') + AUnitSystem;
        AKind = int(TQuarvoFieldType::quarft_Double);
        return QString();
    };
    Query->SVQMain_InitLayerQueryExecute(Info);
    auto table = MakeMainLayers({{"2", "S"}, {"6", "S"}});

    TSVO_QSchichten unknownLevel;
    EXPECT_EQ(Query->CalcClassification(id, *table, nullptr, false, 0, 0, true, unknownLevel), qlqce_calc);
    ASSERT_EQ(unknownLevel.Schichten.Count(), 2);
    EXPECT_EQ(TrueIDs(*unknownLevel.Schichten.At(0)->MSchicht), QString());
    const auto& layers = unknownLevel.Schichten.At(0)->MSchicht->CalcLay->CalculatedLayers;
    EXPECT_FALSE(layers.At(1)->LayerErr);
    EXPECT_TRUE(layers.At(2)->LayerErr);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.front(), QString::number(GlobalTranslationLanguage) + QStringLiteral(" {US}"));

    Info.HasGroundWaterLevel = true;
    Info.GroundWaterLevel = 3;
    Query->SVQMain_InitLayerQueryExecute(Info);
    TSVO_QSchichten known;
    Query->CalcClassification(id, *table, nullptr, false, 0, 0, true, known);
    EXPECT_EQ(TrueIDs(*known.Schichten.At(0)->MSchicht), QStringLiteral("4"));
    EXPECT_EQ(TrueIDs(*known.Schichten.At(1)->MSchicht), QString());
    (void)numeric;
    (void)broken;
}

TEST_F(LayerQueryRunTest, PacketsIntercalationsThicknessAndStoreys) {
    using enum TSVQ_ClassError;
    TQClass_SVQ_Paket* sandPacket = AddPacket(*Query, QStringLiteral("P"), QStringLiteral("1"));
    const int generalisation =
        AddOperation(Query->Execute()->Generalisations(), QStringLiteral("G"), QStringLiteral("1"))->OperationID();
    const int classifications = Query->Execute()->Classifications()->Count();
    auto run = [&](const TQClass_Table& ATable) {
        TSVO_QSchichten entries;
        EXPECT_EQ(Query->CalcGeneralisation(generalisation, ATable, false, 0, 0, true, entries), qlqce_OK);
        // the temporary classification is gone again
        EXPECT_EQ(Query->Execute()->Classifications()->Count(), classifications);
        return Packets(entries);
    };
    // A A B A: the packet A A, B without packet, A as second storey
    auto aaba = MakeMainLayers({{"2", "S"}, {"4", "S"}, {"5", "G"}, {"6", "S"}});
    EXPECT_EQ(run(*aaba), QStringList({"0-4:1/1", "4-5:0/0", "5-6:1/2"}));

    // one intercalation allowed: A B A is one packet; in A B C A the merged B C counts as one
    sandPacket->PaketGeneral()->SetUseAnzahlEinzel(true);
    sandPacket->PaketGeneral()->SetAnzahlEinzel(1);
    auto aba = MakeMainLayers({{"2", "S"}, {"3", "G"}, {"5", "S"}});
    EXPECT_EQ(run(*aba), QStringList({"0-5:1/1"}));
    auto abca = MakeMainLayers({{"2", "S"}, {"3", "G"}, {"4", "mS"}, {"5", "S"}});
    EXPECT_EQ(run(*abca), QStringList({"0-5:1/1"}));

    // at most 5 m: two layers of 3 m around an intercalation form two packets
    sandPacket->PaketThickness()->SetLegeMaechtFest(true);
    sandPacket->PaketThickness()->SetMaechtIncZw(false);
    sandPacket->PaketThickness()->SetMinMaecht(0);
    sandPacket->PaketThickness()->SetMaxMaecht(5);
    auto thick = MakeMainLayers({{"3", "S"}, {"4", "G"}, {"7", "S"}});
    EXPECT_EQ(run(*thick), QStringList({"0-3:1/1", "3-4:0/0", "4-7:1/2"}));

    // storey list 2: only the second occurrence keeps its packet, the first merges with its neighbour
    sandPacket->PaketThickness()->SetLegeMaechtFest(false);
    sandPacket->PaketGeneral()->SetUseAnzahlEinzel(false);
    sandPacket->PaketStockwerk()->StockwerkList()->AddID(2);
    EXPECT_EQ(run(*aaba), QStringList({"0-5:0/1", "5-6:1/2"}));

    TSVO_QSchichten none;
    EXPECT_EQ(Query->CalcGeneralisation(99, *aaba, false, 0, 0, true, none), qlqce_opid);
}

TEST_F(LayerQueryRunTest, SequencesWithAnyPacketsBetween) {
    using enum TSVQ_ClassError;
    AddPacket(*Query, QStringLiteral("P1"), QStringLiteral("1"));
    AddPacket(*Query, QStringLiteral("P2"), QStringLiteral("2"));
    AddPacket(*Query, QStringLiteral("P3"), QStringLiteral("3"));
    // a sequence without packets stands for nothing and never matches
    AddSequence(*Query, QStringLiteral("Empty"), QString());
    TQClass_SVQ_Folge* sequence = AddSequence(*Query, QStringLiteral("F"), QStringLiteral("1,0,3"));
    // brings P2 into the generalisation of the profile type
    AddSequence(*Query, QStringLiteral("Other"), QStringLiteral("2,2"));
    const int profile =
        AddOperation(Query->Execute()->ProfileTypes(), QStringLiteral("T"), QStringLiteral("1,2,3"))->OperationID();
    auto sequences = [&](const TQClass_Table& ATable) {
        TSVO_QSchichten entries;
        EXPECT_EQ(Query->CalcProfileType(profile, ATable, false, 0, 0, true, entries), qlqce_OK);
        return Packets(entries, true);
    };
    const QString f = QString::number(sequence->FolgeID());
    EXPECT_EQ(sequences(*MakeMainLayers({{"1", "S"}, {"2", "G"}, {"3", "fS"}})), QStringList({"0-3:" + f + "/1"}));
    EXPECT_EQ(sequences(*MakeMainLayers({{"1", "S"}, {"3", "fS"}})), QStringList({"0-3:" + f + "/1"}));
    // P1, a layer without packet, P3: no sequence, and the entries without one merge (the first keeps its storey)
    EXPECT_EQ(sequences(*MakeMainLayers({{"1", "S"}, {"2", "mS"}, {"3", "fS"}})), QStringList({"0-3:0/1"}));
    // a second run numbers the storeys from 1 again
    EXPECT_EQ(sequences(*MakeMainLayers({{"1", "S"}, {"3", "fS"}, {"4", "S"}, {"5", "fS"}})),
              QStringList({"0-3:" + f + "/1", "3-5:" + f + "/2"}));
    EXPECT_EQ(Query->Execute()->Generalisations()->Count(), 0);
}

TEST_F(LayerQueryRunTest, GeothermalSplitAndIntervals) {
    using enum TSVQ_ClassError;
    const int basis = Classification("1");
    auto* geothermic = Query->Execute()->Geothermics()->AddClassToCollection<TQClass_SVQ_Geothermic>();
    geothermic->SetBasisID(quint16(basis));
    geothermic->SetExpressionWithoutWater(QStringLiteral("10"));
    geothermic->SetExpressionWithWater(QStringLiteral("20"));
    geothermic->SetExpressionUnknownWater(QStringLiteral("5"));
    const int id = geothermic->GeothermicID();
    auto options = CreateRuntime<TQClass_LogLayerQueryGeothermic>();

    // a layer 2-8 m with the level at 5 m: 2-5 without water, 5-8 with water
    Info.HasGroundWaterLevel = true;
    Info.GroundWaterLevel = 5;
    Query->SVQMain_InitLayerQueryExecute(Info);
    auto split = MakeMainLayers({{"2", "G"}, {"8", "S"}});
    TSVO_QSchichten layers;
    ASSERT_EQ(Query->CalcGeothermic(id, nullptr, *options, *split, nullptr, false, 0, 0, true, layers), qlqce_OK);
    ASSERT_EQ(layers.Schichten.Count(), 3);
    EXPECT_TRUE(layers.Schichten.At(0)->MSchicht->GeothermicValueError);
    const TSVO_QSSchicht& dry = *layers.Schichten.At(1)->MSchicht;
    const TSVO_QSSchicht& wet = *layers.Schichten.At(2)->MSchicht;
    EXPECT_EQ(QStringLiteral("%1-%2=%3").arg(dry.HG).arg(dry.LG).arg(dry.GeothermicValue), QStringLiteral("2-5=10"));
    EXPECT_EQ(QStringLiteral("%1-%2=%3").arg(wet.HG).arg(wet.LG).arg(wet.GeothermicValue), QStringLiteral("5-8=20"));

    // intervals 0-2 and 2-4 over a known layer 0-3 and an unknown one 3-4, without groundwater level
    Info.HasGroundWaterLevel = false;
    Query->SVQMain_InitLayerQueryExecute(Info);
    options->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    options->SetIntervalls(QStringLiteral("2,4"));
    auto covered = MakeMainLayers({{"3", "S"}, {"4", "G"}});
    for (const bool ignore : {false, true}) {
        options->SetIgnoreUnknownLayers(ignore);
        TSVO_QSchichten intervals;
        ASSERT_EQ(Query->CalcGeothermic(id, nullptr, *options, *covered, nullptr, false, 0, 0, true, intervals),
                  qlqce_OK);
        ASSERT_EQ(intervals.Schichten.Count(), 2) << ignore;
        EXPECT_FALSE(intervals.Schichten.At(0)->MSchicht->GeothermicValueError);
        EXPECT_DOUBLE_EQ(intervals.Schichten.At(0)->MSchicht->GeothermicValue, 5);
        EXPECT_EQ(intervals.Schichten.At(1)->MSchicht->GeothermicValueError, !ignore);
        // with unknown layers ignored the unknown metre still counts, with no value: (5 * 1 + 0 * 1) / 2
        if (ignore) {
            EXPECT_DOUBLE_EQ(intervals.Schichten.At(1)->MSchicht->GeothermicValue, 2.5);
        }
    }
    // intervals that cannot be built
    options->SetIntervalls(QStringLiteral("x"));
    TSVO_QSchichten bad;
    EXPECT_EQ(Query->CalcGeothermic(id, nullptr, *options, *covered, nullptr, false, 0, 0, true, bad), qlqce_params);
}

TEST_F(LayerQueryRunTest, SignsAndRowsOfTwoTrueClassifications) {
    // 4 and 5 both hold on sand; 4 carries a value
    TQClass_SVQ_Layer* first = AddLayer(*Query, QStringLiteral("Sandy"), QStringLiteral("$1:"));
    first->LayerResult()->SetResultExpression(QStringLiteral("2.5"));
    first->LayerSign()->SetVectorSign(QStringLiteral("T"), 11, 0x0000FF, 0x00FF00, 0);
    TQClass_SVQ_Layer* second = AddLayer(*Query, QStringLiteral("Also sandy"), QStringLiteral("$1:"));
    second->LayerSign()->SetVectorSign(QStringLiteral("T"), 12, 0x0000FF, 0x00FF00, 0);
    const int id = Classification("4,5");
    auto table = TestBorehole();
    const int fields = table->TableStructure()->FieldDefs()->Count();

    TSVO_LayerPics pictures;
    ASSERT_EQ(Query->SVQMain_CalcClassificationSign(TSVQ_Operation::qlqo_class, *table, 0, 0, true, quint16(id),
                                                    nullptr, nullptr, &pictures),
              TSVQ_ClassError::qlqce_OK);
    ASSERT_EQ(pictures.Count(), 6);
    const TLayerSign& sign = pictures.At(0)->FillSign;
    ASSERT_EQ(sign.MainSignsC, 2);
    EXPECT_EQ(sign.MainSigns[0].Quantity, 3);
    EXPECT_EQ(sign.MainSigns[1].Quantity, 3);
    EXPECT_EQ(sign.MainSigns[0].Index, 11);
    const TQClass_Record* sand = table->GetRecord(0);
    EXPECT_EQ(sand->GetValue(fields), QStringLiteral("4; 5"));
    EXPECT_EQ(sand->GetValue(fields + 1), QStringLiteral("Sandy; Also sandy"));
    EXPECT_EQ(sand->GetValue(fields + 2), QStringLiteral("2.5000"));
    EXPECT_EQ(pictures.At(2)->FillSign.MainSignsC, 0);
    EXPECT_EQ(table->GetRecord(2)->GetValue(fields), QString());

    auto rows = MakeBorehole({});
    bool notUnique = false;
    ASSERT_TRUE(Query->SVQMain_CalcOperationLayer(TSVQ_Operation::qlqo_class, *table, quint16(id),
                                                  QStringLiteral("PRJ001"), 3, *rows, {}, notUnique));
    EXPECT_TRUE(notUnique);
    ASSERT_EQ(rows->RecordCount(), 8);
    // main layer 0: RES_ID 4, the value, RES_ERR 1; a gravel layer: RES_ID 0, RES_ERR 0
    EXPECT_EQ(rows->GetRecord(0)->GetValue(7), QStringLiteral("4"));
    EXPECT_EQ(rows->GetRecord(0)->GetValue(8), QStringLiteral("2.5000"));
    EXPECT_EQ(rows->GetRecord(0)->GetValue(9), QStringLiteral("1"));
    EXPECT_EQ(rows->GetRecord(0)->GetValue(6), QStringLiteral("2.0000"));
    EXPECT_EQ(rows->GetRecord(2)->GetValue(7), QStringLiteral("0"));
    EXPECT_EQ(rows->GetRecord(2)->GetValue(9), QStringLiteral("0"));
    // the sub-layer with taken depths has no thickness; the one with its own has
    EXPECT_EQ(rows->GetRecord(4)->GetValue(6), QStringLiteral("1.0000"));
    EXPECT_EQ(rows->GetRecord(5)->GetValue(6), QString());

    auto descriptions = MakeBorehole({});
    Query->GetResultDescriptions(TSVQ_Operation::qlqo_class, quint16(id), 9, *descriptions);
    ASSERT_EQ(descriptions->RecordCount(), 2);
    EXPECT_EQ(descriptions->GetRecord(0)->GetValue(2), QStringLiteral("Sandy"));
    EXPECT_EQ(descriptions->GetRecord(0)->GetValue(3), QStringLiteral("2.5"));
}

// The depth names of a result expression are the object type's variables of kind 1 whose value is 15 or 17 (the
// top), 16 or 18 (the bottom) or 2 (the thickness). A sub-layer whose top or bottom its main layer gave gets no
// value of an expression over that depth: it would be the main layer's.
TEST_F(LayerQueryRunTest, ASubLayerWithATakenDepthGetsNoValueOfAnExpressionOverIt) {
    DefinitionsBuilder builder;
    TQClass_ObjectType* type = builder.ObjectType(QStringLiteral("TESTBOR"));
    for (const auto& [descriptor, value] : {std::pair{"TOP", "15"}, {"BASE", "16"}, {"THICK", "2"}}) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        var->SetDescriptor(QLatin1String(descriptor));
        var->SetVarType(1);
        var->SetObjectTypeVarValue(QLatin1String(value));
    }
    QuarvoObjectTypeDefinitions = builder.Definitions.release();
    // the object gives the variables the depths of the entry, as a site object does
    Info.OnTranslateRecordData = [](const QString& AToken, int, const QString&, TQClass_Record*,
                                    TQClass_TableStructure*, const TLTO_CalculatedLocTypeVars* AVars, int& AKind,
                                    const QString&, TSVO_TransOpts) {
        AKind = int(TQuarvoFieldType::quarft_Double);
        if (!AVars) return QString();
        const QString token = AToken.toUpper();
        if (token == QLatin1String("$%TOP$")) return AVars->LTLayerVon->Value;
        if (token == QLatin1String("$%BASE$") || token == QLatin1String("$DEPTHTO$")) return AVars->LTLayerBis->Value;
        if (token == QLatin1String("$%THICK$")) return AVars->LTLayerMaecht->Value;
        return QString();
    };
    Query->SVQMain_InitLayerQueryExecute(Info);
    // a main layer 0-2 m and its sub-layers: own depths, a taken top, a taken bottom, both taken
    auto table = MakeBorehole(
        {{0, 0, "", "2", "S"}, {0, 1, "0.5", "1", "S"}, {0, 2, "", "1.5", "S"}, {0, 3, "1.5", "", "S"}, {0, 4, "", "", "S"}});
    const struct {
        const char* Expression;
        bool DepthF, DepthT;
        QStringList Values; // RES_VALUE of the main layer and the four sub-layers
    } cases[] = {
        {"$%TOP$", true, false, {"0.0000", "0.5000", "", "1.5000", ""}},
        {"$%base$ * 10", false, true, {"20.0000", "10.0000", "15.0000", "", ""}},
        {"$%THICK$", true, true, {"2.0000", "0.5000", "", "", ""}},
        {"$DEPTHTO$ + 0", false, true, {"2.0000", "1.0000", "1.5000", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expression);
        TQClass_SVQ_Layer* layer = AddLayer(*Query, QStringLiteral("Depth"), QStringLiteral("$1:"));
        layer->LayerResult()->SetResultExpression(QLatin1String(c.Expression));
        const int id = Classification(QByteArray::number(layer->LayerID()).constData());
        auto rows = MakeBorehole({});
        bool notUnique = false;
        ASSERT_TRUE(Query->SVQMain_CalcOperationLayer(TSVQ_Operation::qlqo_class, *table, quint16(id),
                                                      QStringLiteral("PRJ001"), 3, *rows, {}, notUnique));
        EXPECT_EQ(layer->ExprHasDepthF, c.DepthF);
        EXPECT_EQ(layer->ExprHasDepthT, c.DepthT);
        QStringList values;
        for (int r = 0; r < rows->RecordCount(); ++r) values << rows->GetRecord(r)->GetValue(8);
        EXPECT_EQ(values, c.Values);
    }
}

TEST_F(LayerQueryRunTest, CalculationsOverLayersAndPackets) {
    using enum TSVQ_ClassError;
    // main layers 0-2 S, 2-4 S, 4-5 G with a numeric field behind the depths
    auto table = MakeMainLayers({{"2", "S"}, {"4", "S"}, {"5", "G"}});
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("WATER"), QStringLiteral("N"), 10, 1);
    for (int r = 0; r < 3; ++r) table->GetRecord(r)->SetValue(5, QString::number((r + 1) * 10));
    const TQClass_SVQ_Paket* packet = AddPacket(*Query, QStringLiteral("P"), QString::number(Sand->LayerID()));
    const int generalisation = AddOperation(Query->Execute()->Generalisations(), QStringLiteral("G"),
                                            QString::number(packet->PaketID()))
                                   ->OperationID();
    TQClass_SVQ_Calculation* overLayers = AddCalculation(*Query, QStringLiteral("L"), TSVQ_CalcBasis::qlc_layer,
                                                         quint16(Sand->LayerID()));
    TQClass_SVQ_Calculation* overPackets =
        AddCalculation(*Query, QStringLiteral("P"), TSVQ_CalcBasis::qlc_paket, quint16(packet->PaketID()));
    overPackets->SetGeneralID(quint16(generalisation));
    const struct {
        TQClass_SVQ_Calculation* Calculation;
        const char* Expression;
        bool Error;
        double Value;
    } cases[] = {
        // the details of a layer classification hold their layer records
        {overLayers, "$WATER@SUM$", false, 30},
        {overLayers, "$%COUNT$", false, 2},
        // a packet's detail holds no layer record: a field of the layers gives no value
        {overPackets, "$WATER@SUM$", true, 0},
        {overPackets, "$%COUNT$ * 2", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expression);
        c.Calculation->SetExpression(QLatin1String(c.Expression));
        TSVO_QSchichten entries;
        ASSERT_EQ(Query->CalcCalculation(c.Calculation->CalculationID(), *table, entries), qlqce_OK);
        ASSERT_EQ(entries.Schichten.Count(), 1);
        const TSVO_QSSchicht& summary = *entries.Schichten.At(0)->MSchicht;
        EXPECT_EQ(summary.PaketExprError, c.Error);
        EXPECT_EQ(summary.PaketExprValue, c.Value);
    }
}

TEST_F(LayerQueryRunTest, ResultHelpers) {
    TQuarvoRealCollection values;
    for (double v : {2.0, 5.0, 3.0}) values.Add(v);
    EXPECT_NEAR(TSVO_QSSchicht::CalcGenDetailValue(values, QStringLiteral("mean")), 10.0 / 3, 1e-12);
    EXPECT_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QStringLiteral("MIN")), 2);
    EXPECT_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QStringLiteral("MAX")), 5);
    EXPECT_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QStringLiteral("SUM")), 10);
    EXPECT_EQ(TSVO_QSSchicht::CalcGenDetailValue(values, QStringLiteral("other")), 2);
    EXPECT_EQ(TSVO_QSSchicht::CalcGenDetailValue(TQuarvoRealCollection(), QStringLiteral("MEAN")), 0);
    TLayerSign sign;
    for (int i = 0; i < 5; ++i) TSVO_QSSchicht::AddOneStyle(i + 1, 0, 0, sign);
    TSVO_QSSchicht::MakeResultSign(sign);
    ASSERT_EQ(sign.MainSignsC, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sign.MainSigns[size_t(i)].Quantity, 4);
}

TEST_F(LayerQueryRunTest, ANestedRunOfTheSameQueryRaises) {
    const int id = Classification("1");
    auto table = TestBorehole();
    {
        TSVQ_LayerQueryRunGuard running(*Query);
        TSVO_QSchichten entries;
        EXPECT_THROW(Query->CalcClassification(id, *table, nullptr, false, 0, 0, true, entries), EQuarvoError);
        EXPECT_THROW(Query->CalcGeneralisation(id, *table, false, 0, 0, true, entries), EQuarvoError);
        EXPECT_EQ(entries.Schichten.Count(), 0);
    }
    TSVO_QSchichten entries;
    EXPECT_EQ(Query->CalcClassification(id, *table, nullptr, false, 0, 0, true, entries), TSVQ_ClassError::qlqce_OK);
    EXPECT_FALSE(Query->Running());
}

namespace {

// Every entry of a run with its sub-layers: depths, the true, failing and calculated classifications and the true
// clauses, one line each.
QStringList DescribeEntries(const TSVO_QSchichten& AEntries) {
    QStringList lines;
    const auto line = [&](const TSVO_QSSchicht& AEntry, const char* AKind) {
        QStringList layers;
        for (const TSVQ_CalculatedSingleLayer* layer : AEntry.CalcLay->CalculatedLayers)
            layers << QStringLiteral("%1%2%3%4")
                          .arg(layer->LayerID)
                          .arg(layer->LayerTrue ? "+" : "-")
                          .arg(layer->LayerErr ? "!" : "")
                          .arg(layer->ExprErr ? QStringLiteral("?") : QString::number(layer->ExprValue));
        lines << QStringLiteral("%1 %2-%3 rec %4: %5 | %6")
                     .arg(QLatin1String(AKind))
                     .arg(AEntry.HG)
                     .arg(AEntry.LG)
                     .arg(AEntry.RECID)
                     .arg(layers.join(QLatin1Char(' ')), AEntry.CalcLay->TrueClausels.GetAsString(QLatin1Char(',')));
    };
    for (const TSVO_QMSchicht* entry : AEntries.Schichten) {
        line(*entry->MSchicht, "main");
        for (const TSVO_QSSchicht* sub : entry->SubSchichten) line(*sub, "sub");
    }
    return lines;
}

} // namespace

// A batch over the layer tables of many boreholes keeps the outcomes of clause texts and definitions from one table
// to the next; each table still gives what a run over it alone gives, for clauses on texts seen before and new ones,
// sub-layer and search rules, a numeric token whose value changes from layer to layer, a result expression and a
// definition that raises.
TEST_F(LayerQueryRunTest, ABatchGivesEachTableWhatARunOverItAloneGives) {
    using enum TSVQ_ClassError;
    TQClass_SVQ_Layer* must = AddLayer(*Query, QStringLiteral("Must"), QStringLiteral("$1:"));
    must->LayerSearch()->SetLayerSub(TSVQ_LayerSub::qsu_must);
    TQClass_SVQ_Layer* subOnly = AddLayer(*Query, QStringLiteral("Sub only"), QStringLiteral("$2: OR $3:"));
    subOnly->LayerSearch()->SetLayerSearch(TSVQ_LayerSearch::qls_subonly);
    TQClass_SVQ_Layer* deep = AddLayer(*Query, QStringLiteral("Deep sand"), QStringLiteral("$1: AND $X$ > 5"));
    deep->LayerResult()->SetResultExpression(QStringLiteral("$X$ * 2"));
    AddLayer(*Query, QStringLiteral("Broken"), QStringLiteral("$2: AND ((("));
    AddLayer(*Query, QStringLiteral("Not fine"), QStringLiteral("NOT $3: AND $0:"));
    const int all = Classification("1,2,3,4,5,6,7,8");
    // $X$ reads the layer's base depth
    Info.OnTranslateRecordData = [](const QString&, int, const QString&, TQClass_Record* ARecord,
                                    TQClass_TableStructure*, const TLTO_CalculatedLocTypeVars*, int& AKind,
                                    const QString&, TSVO_TransOpts) {
        AKind = int(TQuarvoFieldType::quarft_Double);
        return ARecord ? ARecord->GetValue(3) : QString();
    };
    std::vector<std::unique_ptr<TQClass_Table>> boreholes;
    boreholes.push_back(TestBorehole());
    boreholes.push_back(MakeMainLayers({{"2", "S"}, {"6", "fS"}, {"7", ""}, {"9", "G"}, {"10", "fS,G"}, {"11", "G,S"}}));
    boreholes.push_back(MakeBorehole({{0, 0, "", "3", "fS"},
                                      {0, 1, "1", "2", "S"},
                                      {1, 0, "", "6", "G"},
                                      {1, 1, "", "", "fS"},
                                      {2, 0, "", "8", "S"}}));
    boreholes.push_back(MakeMainLayers({{"6", "S"}, {"7", "S"}}));
    boreholes.push_back(MakeBorehole({}));
    boreholes.push_back(TestBorehole());

    std::vector<QStringList> alone;
    std::vector<TSVQ_ClassError> aloneCodes;
    for (const auto& table : boreholes) {
        Query->SVQMain_InitLayerQueryExecute(Info);
        TSVO_QSchichten entries;
        aloneCodes.push_back(Query->CalcClassification(all, *table, nullptr, false, 0, 0, true, entries));
        alone.push_back(DescribeEntries(entries));
    }
    // the raising definition marks its layer in every entry
    ASSERT_FALSE(alone.front().isEmpty());
    ASSERT_TRUE(alone.front().front().contains(QStringLiteral(" 7-!")));
    {
        TSVQ_LayerQueryBatch batch(*Query, all);
        EXPECT_TRUE(Query->Running());
        // the query runs as long as the batch lives
        TSVO_QSchichten refused;
        EXPECT_THROW(Query->CalcClassification(all, *boreholes.front(), nullptr, false, 0, 0, true, refused),
                     EQuarvoError);
        for (size_t i = 0; i < boreholes.size(); ++i) {
            TSVO_QSchichten entries;
            EXPECT_EQ(batch.Classify(*boreholes[i], Info, entries), aloneCodes[i]) << i;
            EXPECT_EQ(DescribeEntries(entries), alone[i]) << i;
        }
        // another object type is refused by each table as by a run alone
        TQuarvoObjectLayerQueryInfo other = Info;
        other.ObjectDescriptor = QStringLiteral("OTHER");
        TSVO_QSchichten entries;
        EXPECT_EQ(batch.Classify(*boreholes.front(), other, entries), qlqce_loctype);
        EXPECT_EQ(entries.Schichten.Count(), 0);
    }
    EXPECT_FALSE(Query->Running());
}
