// Whole site objects of the SEP1 agency forms converted into the SEP3 tables of the object converter: the general
// data of each form, the versions of the layer description, the object converted in place, the optional tables, the
// error block of a failure, and the drilling-date and pipe-material rules.
#include "exchange/conversion/ObjectConverterFixture.h"

#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "platform/StringList.h"
#include "tables/TQClass_TableData.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A layer: (interval for the offset-1 form,) depth-to, stratigraphy, petrography.
using TLayer = std::initializer_list<const char*>;

class SEPToSEP3ConversionTest : public ObjectConverterFixtureTest {
protected:
    void SetUp() override {
        ObjectConverterFixtureTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder, ConversionDictionaries());
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        Options = CreateRoot<TQClass_ObjectConvertOptions>();
        Svz = CreateRoot<TQClass_SvzCodeTransformer>();
    }

    std::unique_ptr<TQClass_QuarvoObject> Source(const char* AType,
                                                 std::initializer_list<std::pair<const char*, const char*>> AGeneral) {
        auto Object = NewObject<TQClass_QuarvoObject>(QLatin1String(AType));
        for (const auto& [Field, Value] : AGeneral)
            Object->GENDATA_SetFieldContent(QLatin1String(Field), QString::fromUtf8(Value), true);
        return Object;
    }
    static void AddLayers(TQClass_QuarvoObject& AObject, const char* ATable, std::initializer_list<TLayer> ALayers) {
        TQClass_Table& Layers = *AObject.TABLES_TableNeeded(QLatin1String(ATable));
        for (const TLayer& L : ALayers) {
            TQClass_Record* R = Layers.AppendObjectRecord();
            int Field = 2;
            for (const char* Value : L) R->SetValue(Field++, QString::fromUtf8(Value));
        }
    }
    // The interpretation code "jo" of the stratigraphy.
    void AddInterpretationCode() {
        auto* Dict = Svz->SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
        Dict->SetInputFieldName(QStringLiteral("KLAR"));
        Dict->SetOutputFieldName(QStringLiteral("CODE"));
        Dict->SetDictionaryName(QStringLiteral("S3STRAT"));
        auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
        Rule->SetInputCode(QStringLiteral("jo"));
        Rule->SetOutputCode(QStringLiteral("I:jo"));
    }
    // A general transformer whose dictionaries copy one field each into their destination tables.
    void SetTransformer(std::initializer_list<std::tuple<const char*, const char*, const char*>> ADictionaries) {
        auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
        for (const auto& [In, Out, Table] : ADictionaries) {
            auto* D = Transformer->DictCodeTransformDictionaries()
                          ->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
            D->SetInputFieldName(QLatin1String(In));
            D->SetOutputFieldName(QLatin1String(Out));
            D->SetInputTableName(QLatin1String(Table));
        }
        Converter->CONVERT_InitTransformer(Transformer.get());
    }
    void Convert(TQClass_QuarvoObject& ASource) {
        Converter->CONVERT_SEPToSEP3(ASource, ErrList, Statistic, Options.get(), Svz.get());
    }
    QStringList Column(const char* ATable, const char* AField, const TQClass_QuarvoObject* AObject = nullptr) const {
        return ConvertedColumn((AObject ? AObject : Converter.get())->TABLES_FindTable(QLatin1String(ATable)), AField);
    }
    QString General(const char* AField) const { return Column("S3STAMM", AField).value(0); }
    int Records(const char* ATable, const TQClass_QuarvoObject* AObject = nullptr) const {
        const TQClass_Table* T = (AObject ? AObject : Converter.get())->TABLES_FindTable(QLatin1String(ATable));
        return T ? T->RecordCount() : 0;
    }

    std::unique_ptr<TQClass_ObjectConvertOptions> Options;
    std::unique_ptr<TQClass_SvzCodeTransformer> Svz;
    TLayerStatistic Statistic;
    TStringList ErrList;
};

TEST_F(SEPToSEP3ConversionTest, ASEP1ObjectGetsASecondVersionOnlyForAnInterpretationCode) {
    AddInterpretationCode();
    for (const bool Interpreted : {false, true}) {
        SCOPED_TRACE(Interpreted);
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        auto Bore = Source("SSGSTDV1", {{"SHORTNAME", "B1"}, {"LONGNAME", "Bohrung 1"}, {"KOORDSYS", "GK3"}});
        AddLayers(*Bore, "SSGSVGEO", {{"1.5", "q", "S"}, {"3", Interpreted ? "qh,jo" : "qh", "G"}});
        AddLayers(*Bore, "SSGPROBE", {{"P1", "1", "1.5"}});
        Convert(*Bore);

        EXPECT_EQ(General("SHORTNAME"), QStringLiteral("B1"));
        EXPECT_EQ(General("HSYS"), QStringLiteral("NN")) << "GK3 without a height system";
        EXPECT_EQ(Converter->Sep3LocName(), QStringLiteral("Bohrung 1"));
        EXPECT_EQ(Converter->Sep3ShortName(), QStringLiteral("B1"));
        if (Interpreted) {
            EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList({"0", "1"}));
            EXPECT_EQ(Column("S3SCHTIT", "INTGRUPPE"), QStringList({"ERST", "HSM_"}));
            EXPECT_EQ(Column("S3SCHDAT", "INTGRUPPE"), QStringList({"ERST", "ERST", "HSM_", "HSM_"}));
            EXPECT_EQ(Statistic.LayerCnt, 2) << "the interpretation pass counts no layers";
        } else {
            EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList{"0"});
            EXPECT_EQ(Column("S3SCHDAT", "DEPTHTO"), QStringList({"1.5000", "3.0000"}));
        }
        EXPECT_EQ(Column("S3PROBEN", "INVID"), QStringList{"P1"}) << "samples by the options";
        Statistic.Reset();
    }
    ErrList.Clear();
    auto Plain = Source("SSGSTDV1", {{"KOORDSYS", "GK3"}, {"HOEHENSYS", "DHHN"}});
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    Convert(*Plain);
    EXPECT_EQ(General("HSYS"), QString()) << "a height system of its own leaves HSYS alone";
    EXPECT_EQ(Records("S3SCHDAT"), 0);
    EXPECT_EQ(ErrList.Count(), 0);
}

TEST_F(SEPToSEP3ConversionTest, AnSHObjectWithOnlyItsSecondVersionTableGetsVersionZeroAndItsGeneralDataRules) {
    auto Bore = Source("SHSTDAGD", {{"SHORTNAME", "S7"},
                                    {"LONGNAME", "Brunnen 7B"},
                                    {"AUFART_KRZ", "BK,RK"},
                                    {"BEMERK", "alt"},
                                    {"ZWECK", "Erkundung"},
                                    {"LANGNAME", "Langer Name"},
                                    {"AUFTRAG", "Amt"},
                                    {"BPKTKARTE", "K12"},
                                    {"LFD_ARNUM", "77"},
                                    {"XCOORD", "4512345"},
                                    {"RUHEWASSER", "3.25"}});
    AddLayers(*Bore, "SHSVZV02", {{"2", "q", "S"}});
    SetTransformer({{"AUFART_KRZ", "PROJEKT", "S3STAMM"}});
    Convert(*Bore);

    EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList{"0"});
    EXPECT_EQ(Column("S3SCHDAT", "INTV"), QStringList{"0"});
    EXPECT_EQ(Column("S3SCHDAT", "INTGRUPPE"), QStringList{"ERST"});
    EXPECT_EQ(Column("S3SCHDAT", "PETRO"), QStringList{"S"});
    const std::pair<const char*, QString> Expected[] = {
        {"NOTIZSTM", QStringLiteral("alt\r\nZWECK: Erkundung\r\nLANGNAME: Langer Name")},
        {"LOGMESS", QStringLiteral("0")},
        {"AUFGEB", QStringLiteral("Amt")},
        {"BOHRPUNKTK", QStringLiteral("K12")},
        {"VERTR", QStringLiteral("V")},
        {"LONGNAME", QStringLiteral("Brunnen 7B")},
        {"ANAME", QStringLiteral("Brunnen 7B")},
        {"AKBEZ", QStringLiteral("S7")},
        {"BART", QStringLiteral("BA")},
        {"BZW", QStringLiteral("IG")},
        {"ARNUM", QStringLiteral("77")},
        {"KSYS", QStringLiteral("GK4")},
        {"HSYS", QStringLiteral("NN")},
        {"PROJEKT", QStringLiteral("BK")},
    };
    for (const auto& [Field, Value] : Expected) EXPECT_EQ(General(Field), Value) << Field;
    EXPECT_EQ(Bore->GENDATA_GetFieldContent(QStringLiteral("AUFART_KRZ")), QStringLiteral("BK,RK"))
        << "the source keeps all its kinds of investigation";
    ASSERT_EQ(Records("S3GRUNDW"), 1) << "the rest-water level";
    EXPECT_DOUBLE_EQ(Column("S3GRUNDW", "GWR").value(0).toDouble(), 3.25);

    // the confidence codes
    for (const auto& [Code, Vertr] : {std::pair{"1", "V"}, {"2", "N"}, {"3", "F"}, {"7", "7"}}) {
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        auto Other = Source("SHSTDAGD", {{"VERTRAU", Code}, {"LONGNAME", "X"}, {"GS_VON", "1"}});
        Convert(*Other);
        EXPECT_EQ(General("VERTR"), QLatin1String(Vertr)) << Code;
        EXPECT_EQ(General("LOGMESS"), QStringLiteral("1"));
        EXPECT_EQ(General("BART"), QString());
        EXPECT_EQ(Records("S3GRUNDW"), 0);
    }
}

TEST_F(SEPToSEP3ConversionTest, APUSNObjectTakesItsLayersFromOffsetOneAndItsDrillingDate) {
    auto Bore = Source("PUSNSTV2", {{"SHORTNAME", "P1"}, {"BOHRZ_VON", "19870400"}});
    AddLayers(*Bore, "PUS2SVDA", {{"0", "1.5", "q", "S"}, {"0", "4", "qh", "G"}});
    Convert(*Bore);
    EXPECT_EQ(General("BZEITA"), QStringLiteral("15.04.1987"));
    EXPECT_EQ(Column("S3SCHDAT", "DEPTHTO"), QStringList({"1.5000", "4.0000"}));
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));

    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    auto Undated = Source("PUSNSTV2", {{"SHORTNAME", "P2"}, {"BOHRZ_VON", "20160101"}});
    Convert(*Undated);
    EXPECT_EQ(General("BZEITA"), QString());
    EXPECT_EQ(General("SHORTNAME"), QStringLiteral("P2")) << "the rest of the general data is converted";
}

TEST_F(SEPToSEP3ConversionTest, AKEVObjectIsConvertedInPlaceWithoutLayerVersionsAtTheDestination) {
    const auto KEV = [this] {
        auto Bore = Source("KEVNHA", {{"SHORTNAME", "K1"}, {"LONGNAME", "Kern 1"}});
        AddLayers(*Bore, "KEVSCHGE", {{"1", "q", "S"}, {"2", "qh", "G,xyz"}});
        AddLayers(*Bore, "SSGPROBE", {{"P1", "1", "1.5"}});
        return Bore;
    };
    auto InPlace = KEV();
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("S3NOVERS"));
    Convert(*InPlace);
    const TQClass_Table* Own = InPlace->TABLES_FindTable(QStringLiteral("S3SCHDAT"));
    ASSERT_NE(Own, nullptr);
    EXPECT_EQ(ConvertedColumn(Own, "STRAT"), QStringList({"q", "qh"}));
    for (int i = 0; i < Own->RecordCount(); ++i) {
        EXPECT_EQ(Own->GetRecord(i)->RecordID, i + 1);
        EXPECT_TRUE(Own->TableData()->RecordIDs_RecordWasInserted(Own->GetRecord(i))) << "saved as new rows";
    }
    EXPECT_EQ(Converter->Sep3LocName(), QStringLiteral("Kern 1"));
    EXPECT_EQ(Records("S3PROBEN"), 0) << "no samples in place";
    EXPECT_EQ(Records("S3STAMM"), 0) << "no general data in place";
    EXPECT_TRUE(ErrList.Count() > 0 && ErrList.Strings(1) == QStringLiteral("Kern 1|K1: ")) << "the error block";

    // with layer versions at the destination the same object converts into the converter
    auto Versioned = KEV();
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    Convert(*Versioned);
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));
    EXPECT_EQ(Records("S3SCHDAT", Versioned.get()), 0);
    EXPECT_EQ(Column("S3PROBEN", "INVID"), QStringList{"P1"});
    EXPECT_EQ(General("SHORTNAME"), QStringLiteral("K1"));
}

TEST_F(SEPToSEP3ConversionTest, AnMVObjectGetsATableFromItsGeneralDataOnlyWhenItsFirstRecordFillsASourceField) {
    SetTransformer({{"PEGEL", "GW", "S3GRUNDW"}, {"ARCHIVNR", "ARCHIVNR", "S3ARCHIV"}});
    auto Bore = Source("SSGMVPST", {{"SHORTNAME", "M1"}, {"LONGNAME", "Messstelle 1"}, {"ARCHIVNR", "A-17"}});
    AddLayers(*Bore, "MVPSVGEO", {{"2", "q", "S"}});
    Convert(*Bore);
    EXPECT_EQ(Records("S3GRUNDW"), 0);
    EXPECT_EQ(Column("S3ARCHIV", "ARCHIVNR"), QStringList{"A-17"});
    EXPECT_EQ(General("ANAME"), QStringLiteral("Messstelle 1"));
    EXPECT_EQ(General("AKBEZ"), QStringLiteral("M1"));
    EXPECT_EQ(Column("S3SCHDAT", "PETRO"), QStringList{"S"});

    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    SetTransformer({{"PEGEL", "GW", "S3GRUNDW"}});
    auto Gauged = Source("SSGMVPST", {{"PEGEL", "2.5"}});
    Convert(*Gauged);
    ASSERT_EQ(Records("S3GRUNDW"), 1);
    EXPECT_DOUBLE_EQ(Column("S3GRUNDW", "GW").value(0).toDouble(), 2.5);
}

TEST_F(SEPToSEP3ConversionTest, AFailureInTheSHVersionsWritesTheErrorBlockBeforeItPassesOn) {
    auto Bore = Source("SHSTDAGD", {{"SHORTNAME", "S9"}, {"LONGNAME", "Brunnen 9"}});
    AddLayers(*Bore, "SHSVZV01", {{"1", "q", "S,xyz"}});
    const TFailingLayerErrorLine Failing;
    EXPECT_ANY_THROW(Convert(*Bore));
    QStringList Lines;
    for (int i = 0; i < ErrList.Count(); ++i) Lines << ErrList.Strings(i);
    ASSERT_GE(Lines.size(), 7) << Lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Lines[1], QStringLiteral("Brunnen 9|S9: "));
    EXPECT_EQ(Lines[4], QStringLiteral("1. Schichtenverzeichnis:"));
}

TEST(SEP3DrillingDateTest, TheDrillingDateRules) {
    const std::pair<const char*, const char*> Cases[] = {
        {"19870517", "17.05.1987"},
        {"19870017", "30.06.1987"},
        {"1987", "30.06.1987"},
        {"19871100", "15.11.1987"},
        {"198711", "15.11.1987"},
        {"19871232", "15.12.1987"},
        {"19871331", "30.06.1987"},
        {"18000101", "01.01.1800"},
        {"20151231", "15.12.2015"},
        {"20160101", ""},
        {"17991231", ""},
        {"00000000", ""},
        {"", ""},
        {"1987ab01", ""},
    };
    for (const auto& [Text, Date] : Cases)
        EXPECT_EQ(TQClass_QuarvoObjectConverter::SEP3_DrillingDate(QLatin1String(Text)), QLatin1String(Date)) << Text;
}

TEST(SEP3PipeMaterialTest, MaterialsBecomeTheirCodesByExactName) {
    const std::pair<const char*, const char*> Cases[] = {
        {"Stahl verzinkt", "zn"}, {"Stahl", "st"}, {"stahl", "stahl"}, {"V4a", "4V"}, {"PVC", "pvc"}, {"Holz", "Holz"},
    };
    for (const auto& [Material, Code] : Cases)
        EXPECT_EQ(TQClass_QuarvoObjectConverter::SEP3_PipeMaterialCode(QLatin1String(Material)), QLatin1String(Code));
}

} // namespace
