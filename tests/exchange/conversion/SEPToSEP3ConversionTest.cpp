// Whole site objects of the SEP1 agency forms converted into the SEP3 tables of the object converter: the general
// data of each form, the versions of the layer description, the object converted in place, the optional tables, the
// error block of a failure, and the drilling-date and pipe-material rules.
#include "support/ObjectConverterFixture.h"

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

// A test fills a source object with Source and AddLayers, runs Convert and reads the result with
// Column, General and Records. Converter is the converter and also the object that receives the
// tables, so a test with several cases creates a new one for each, and every reading then belongs
// to one conversion.
class SEPToSEP3ConversionTest : public ObjectConverterFixtureTest {
protected:
    // The base set-up has to run first, because the dictionary loading uses the fixture's
    // Registration and Folder. The default destination ABDBSEP3 keeps layer versions; a test that
    // needs another destination replaces Converter before it converts.
    void SetUp() override {
        ObjectConverterFixtureTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder, ConversionDictionaries());
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        Options = CreateRoot<TQClass_ObjectConvertOptions>();
        Svz = CreateRoot<TQClass_SvzCodeTransformer>();
    }

    // Only the listed general fields are filled, so each rule about a missing field can be tested
    // by leaving that field out. Field names are read as Latin-1 but values as UTF-8, which keeps
    // umlauts intact.
    std::unique_ptr<TQClass_QuarvoObject> Source(const char* AType,
                                                 std::initializer_list<std::pair<const char*, const char*>> AGeneral) {
        auto Object = NewObject<TQClass_QuarvoObject>(QLatin1String(AType));
        for (const auto& [Field, Value] : AGeneral)
            Object->GENDATA_SetFieldContent(QLatin1String(Field), QString::fromUtf8(Value), true);
        return Object;
    }
    // Calls for different tables of one object add up, and the layers keep the order of the list,
    // which the expected columns rely on.
    static void AddLayers(TQClass_QuarvoObject& AObject, const char* ATable, std::initializer_list<TLayer> ALayers) {
        TQClass_Table& Layers = *AObject.TABLES_TableNeeded(QLatin1String(ATable));
        for (const TLayer& L : ALayers) {
            TQClass_Record* R = Layers.AppendObjectRecord();
            // Values are placed by position from field 2 on: {"1.5", "q", "S"} puts the depth into
            // 2, the stratigraphy into 3 and the petrography into 4. The offset-1 form passes one
            // more value in front, which moves each of these up by one.
            int Field = 2;
            for (const char* Value : L) R->SetValue(Field++, QString::fromUtf8(Value));
        }
    }
    // The interpretation code "jo" of the stratigraphy.
    void AddInterpretationCode() {
        // Svz starts without dictionaries, so a conversion knows no interpretation code until this
        // method has run. It must be called before Convert, which hands Svz to the converter.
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
        // The transformer belongs to this local pointer and ends with the method, so the converter
        // has to take what it needs during CONVERT_InitTransformer and must not use the pointer
        // later.
        auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
        for (const auto& [In, Out, Table] : ADictionaries) {
            auto* D = Transformer->DictCodeTransformDictionaries()
                          ->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
            D->SetInputFieldName(QLatin1String(In));
            D->SetOutputFieldName(QLatin1String(Out));
            D->SetInputTableName(QLatin1String(Table));
        }
        // The transformer goes to the present Converter only. A test that replaces Converter has
        // to call SetTransformer again afterwards.
        Converter->CONVERT_InitTransformer(Transformer.get());
    }
    // The source is passed as a changeable reference because a conversion in place writes its SEP3
    // layers into it. Statistic and ErrList are shared by all conversions of a test, so a test
    // that checks them after a later conversion resets them first.
    void Convert(TQClass_QuarvoObject& ASource) {
        Converter->CONVERT_SEPToSEP3(ASource, ErrList, Statistic, Options.get(), Svz.get());
    }
    // Without AObject the column is read from the converter; a test of the conversion in place
    // passes the source object instead.
    QStringList Column(const char* ATable, const char* AField, const TQClass_QuarvoObject* AObject = nullptr) const {
        return ConvertedColumn((AObject ? AObject : Converter.get())->TABLES_FindTable(QLatin1String(ATable)), AField);
    }
    // value(0) gives an empty string when there is no record, so an empty result does not tell a
    // missing record from an empty field. A test that expects an empty field can check a filled
    // one beside it.
    QString General(const char* AField) const { return Column("S3STAMM", AField).value(0); }
    // A table that does not exist counts as zero records, so a test need not know whether the
    // converter creates a table it does not fill.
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
    // The code is known in both rounds. Only the text of the second layer differs, "qh" or
    // "qh,jo", which shows that the code must occur in a layer before a second version is made.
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
            // Version 0 belongs to the group ERST and version 1 to HSM_. Both versions hold both
            // layers, so the layer table has 2 x 2 = 4 records, those of version 0 first.
            EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList({"0", "1"}));
            EXPECT_EQ(Column("S3SCHTIT", "INTGRUPPE"), QStringList({"ERST", "HSM_"}));
            EXPECT_EQ(Column("S3SCHDAT", "INTGRUPPE"), QStringList({"ERST", "ERST", "HSM_", "HSM_"}));
            EXPECT_EQ(Statistic.LayerCnt, 2) << "the interpretation pass counts no layers";
        } else {
            EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList{"0"});
            // Depths arrive with four decimals, whatever the source wrote: "3" becomes "3.0000".
            EXPECT_EQ(Column("S3SCHDAT", "DEPTHTO"), QStringList({"1.5000", "3.0000"}));
        }
        EXPECT_EQ(Column("S3PROBEN", "INVID"), QStringList{"P1"}) << "samples by the options";
        // The next round expects a LayerCnt of exactly 2, so the layers counted in this round must
        // not be carried into it.
        Statistic.Reset();
    }
    // The check for an empty error list below is meant for the next conversion alone.
    ErrList.Clear();
    // The coordinate system is GK3 as in the rounds above, so the given HOEHENSYS is what keeps
    // "NN" out of HSYS. The object has no layer table either, which must give no layers and no
    // error.
    auto Plain = Source("SSGSTDV1", {{"KOORDSYS", "GK3"}, {"HOEHENSYS", "DHHN"}});
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    Convert(*Plain);
    EXPECT_EQ(General("HSYS"), QString()) << "a height system of its own leaves HSYS alone";
    EXPECT_EQ(Records("S3SCHDAT"), 0);
    EXPECT_EQ(ErrList.Count(), 0);
}

// Only SHSVZV02 is filled, not SHSVZV01. Its layers still get version 0 and the group ERST, so the
// version number does not come from the number in the table name.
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
    // The dictionary copies AUFART_KRZ into PROJEKT, where only "BK" of "BK,RK" arrives. This
    // makes visible that the transformer sees the first kind alone while the source field must
    // still hold both afterwards.
    SetTransformer({{"AUFART_KRZ", "PROJEKT", "S3STAMM"}});
    Convert(*Bore);

    EXPECT_EQ(Column("S3SCHTIT", "INTV"), QStringList{"0"});
    EXPECT_EQ(Column("S3SCHDAT", "INTV"), QStringList{"0"});
    EXPECT_EQ(Column("S3SCHDAT", "INTGRUPPE"), QStringList{"ERST"});
    EXPECT_EQ(Column("S3SCHDAT", "PETRO"), QStringList{"S"});
    // NOTIZSTM starts with the remark itself, followed by ZWECK and LANGNAME, each on a line of
    // its own with its label. Some values stand for missing input: without VERTRAU the confidence
    // is "V", and without GS_VON the value of LOGMESS is "0". No coordinate system is given, yet
    // KSYS is "GK4" for the easting 4512345, which begins with 4.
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
    // The number of records is asserted because the value of the first one is read next. That
    // value is compared as a number, so its count of decimals does not matter.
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

// The standard general-data rules name the confidence "DATENSICHERH", which no stored field can be called: a SEP1
// object keeps it in "DATENSICHE", and the rules find it there.
TEST_F(SEPToSEP3ConversionTest, TheStandardRulesFindTheConfidenceUnderItsStoredFieldName) {
    auto Conversion = CreateRoot<TQClass_ObjectConversion>();
    // The rules are created once, outside the loop. Conversion owns the transformer and outlives
    // every converter of the loop, so the same one can be given to each.
    Conversion->AddGeneralDataRules();
    // This form has its own scale: 3 becomes N here, although the SH form turns its 3 into F. An
    // empty confidence gives V.
    for (const auto& [Code, Vertr] : {std::pair{"0", "F"}, {"2", "N"}, {"3", "N"}, {"", "V"}}) {
        SCOPED_TRACE(Code);
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        Converter->CONVERT_InitTransformer(Conversion->GenCodeTransformer());
        // "DATENSICHE" is the rule's name "DATENSICHERH" cut to its first ten letters. A lookup by
        // the full name alone would find nothing here, and each case would then look like an empty
        // confidence.
        auto Bore = Source("SSGSTDV1", {{"LONGNAME", "B1"}, {"DATENSICHE", Code}});
        Convert(*Bore);
        EXPECT_EQ(General("VERTR"), QLatin1String(Vertr));
    }
}

TEST_F(SEPToSEP3ConversionTest, APUSNObjectTakesItsLayersFromOffsetOneAndItsDrillingDate) {
    // The day 00 means that only the month is known, and the date is then set to the middle of it:
    // 19870400 gives 15.04.1987.
    auto Bore = Source("PUSNSTV2", {{"SHORTNAME", "P1"}, {"BOHRZ_VON", "19870400"}});
    // The leading "0" fills field 2, so the depth is in field 3. A reading at the usual positions
    // would take 0 as the depth of both layers.
    AddLayers(*Bore, "PUS2SVDA", {{"0", "1.5", "q", "S"}, {"0", "4", "qh", "G"}});
    Convert(*Bore);
    EXPECT_EQ(General("BZEITA"), QStringLiteral("15.04.1987"));
    EXPECT_EQ(Column("S3SCHDAT", "DEPTHTO"), QStringList({"1.5000", "4.0000"}));
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));

    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    // 2016 lies behind the last year the date rule accepts, so the drilling date stays empty. That
    // must not stop the conversion of the other general fields.
    auto Undated = Source("PUSNSTV2", {{"SHORTNAME", "P2"}, {"BOHRZ_VON", "20160101"}});
    Convert(*Undated);
    EXPECT_EQ(General("BZEITA"), QString());
    EXPECT_EQ(General("SHORTNAME"), QStringLiteral("P2")) << "the rest of the general data is converted";
}

TEST_F(SEPToSEP3ConversionTest, AKEVObjectIsConvertedInPlaceWithoutLayerVersionsAtTheDestination) {
    // Each call builds a new object with the same content, because the conversion in place changes
    // its source and a second conversion would otherwise start from a changed one. The unknown
    // petrography code "xyz" is there to produce an error block.
    const auto KEV = [this] {
        auto Bore = Source("KEVNHA", {{"SHORTNAME", "K1"}, {"LONGNAME", "Kern 1"}});
        AddLayers(*Bore, "KEVSCHGE", {{"1", "q", "S"}, {"2", "qh", "G,xyz"}});
        AddLayers(*Bore, "SSGPROBE", {{"P1", "1", "1.5"}});
        return Bore;
    };
    auto InPlace = KEV();
    // S3NOVERS is the destination without layer versions. With it the layers of a KEV object go
    // into the source's own S3SCHDAT and not into the converter.
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("S3NOVERS"));
    Convert(*InPlace);
    const TQClass_Table* Own = InPlace->TABLES_FindTable(QStringLiteral("S3SCHDAT"));
    ASSERT_NE(Own, nullptr);
    EXPECT_EQ(ConvertedColumn(Own, "STRAT"), QStringList({"q", "qh"}));
    for (int i = 0; i < Own->RecordCount(); ++i) {
        // The new records are numbered from 1 on and must be marked as inserted.
        EXPECT_EQ(Own->GetRecord(i)->RecordID, i + 1);
        EXPECT_TRUE(Own->TableData()->RecordIDs_RecordWasInserted(Own->GetRecord(i))) << "saved as new rows";
    }
    // The names are set on the converter even though no general data is written, because the
    // heading of the error block is built from the same two names.
    EXPECT_EQ(Converter->Sep3LocName(), QStringLiteral("Kern 1"));
    EXPECT_EQ(Records("S3PROBEN"), 0) << "no samples in place";
    EXPECT_EQ(Records("S3STAMM"), 0) << "no general data in place";
    EXPECT_TRUE(ErrList.Count() > 0 && ErrList.Strings(1) == QStringLiteral("Kern 1|K1: ")) << "the error block";

    // with layer versions at the destination the same object converts into the converter
    auto Versioned = KEV();
    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    Convert(*Versioned);
    EXPECT_EQ(Column("S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));
    // The source must stay without SEP3 layers here. Together with the first half this shows that
    // the destination decides on the place of the result, since both source objects are equal.
    EXPECT_EQ(Records("S3SCHDAT", Versioned.get()), 0);
    EXPECT_EQ(Column("S3PROBEN", "INVID"), QStringList{"P1"});
    EXPECT_EQ(General("SHORTNAME"), QStringLiteral("K1"));
}

// Each dictionary names its own destination table, and a record is added there only if the source
// field has content. ARCHIVNR is filled and gives one S3ARCHIV record, while the missing PEGEL
// must not leave an empty S3GRUNDW record behind.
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
    // The new converter has no transformer yet, so the dictionary is set again. This time PEGEL is
    // filled and the same rule creates its record.
    SetTransformer({{"PEGEL", "GW", "S3GRUNDW"}});
    auto Gauged = Source("SSGMVPST", {{"PEGEL", "2.5"}});
    Convert(*Gauged);
    ASSERT_EQ(Records("S3GRUNDW"), 1);
    EXPECT_DOUBLE_EQ(Column("S3GRUNDW", "GW").value(0).toDouble(), 2.5);
}

TEST_F(SEPToSEP3ConversionTest, AFailureInTheSHVersionsWritesTheErrorBlockBeforeItPassesOn) {
    auto Bore = Source("SHSTDAGD", {{"SHORTNAME", "S9"}, {"LONGNAME", "Brunnen 9"}});
    // The unknown code "xyz" makes the converter write an error line for this layer. Without it
    // the failure set up below would not be reached.
    AddLayers(*Bore, "SHSVZV01", {{"1", "q", "S,xyz"}});
    // The failure lasts as long as this object lives, so it has to be created before Convert and
    // stay in scope during the call.
    const TFailingLayerErrorLine Failing;
    EXPECT_ANY_THROW(Convert(*Bore));
    // The lines are copied so that a failed size check can print the whole block. The size is
    // asserted because fixed entries are read after it.
    QStringList Lines;
    for (int i = 0; i < ErrList.Count(); ++i) Lines << ErrList.Strings(i);
    ASSERT_GE(Lines.size(), 7) << Lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Lines[1], QStringLiteral("Brunnen 9|S9: "));
    // The SH form can have more than one layer table, so its block names the one concerned. Here
    // it is the first, SHSVZV01.
    EXPECT_EQ(Lines[4], QStringLiteral("1. Schichtenverzeichnis:"));
}

// A plain dictionary of the codes with their long texts; the standard text of each is its code in capitals.
std::unique_ptr<TQClass_Dictionary> PlainDictionary(const char* ADescriptor,
                                                    std::initializer_list<std::pair<const char*, const char*>> ACodes) {
    auto D = CreateRoot<TQClass_Dictionary>();
    FillSEP3Dictionary(*D, QLatin1String(ADescriptor), QStringLiteral(","), {{1, "Code", 0}}, {});
    D->Description()->SetOptions(0);
    for (const auto& [Code, Long] : ACodes)
        D->Codes()->CODE_Add(QLatin1String(Code), QString::fromUtf8(Long), QString::fromLatin1(Code).toUpper());
    // The codes are added after the dictionary has been filled, so its runtime data is rebuilt
    // before anyone looks them up.
    D->REFRESH_CodesRuntimes();
    return D;
}

TEST_F(SEPToSEP3ConversionTest, TheSHCodesOfSpecialInvestigationAndProjectAreLookedUpInTheirDictionaries) {
    std::vector<std::unique_ptr<TQClass_Dictionary>> Dictionaries;
    Dictionaries.push_back(PlainDictionary("SHSPEZ", {{"gt", "Grundwassertest"}}));
    Dictionaries.push_back(PlainDictionary("SHUP", {{"up1", "Umweltprojekt"}}));
    LoadSEP3Dictionaries(*Registration, Folder, Dictionaries);
    // The two fields treat an unknown code differently. For SPEZ_KRZ the code itself goes into the
    // note, as "qq" does, whereas an unknown UP_KRZ such as "zz" is left out and PROJEKT keeps
    // only "Hafen". A known project text is added behind an existing one with a comma.
    const struct {
        std::vector<std::pair<const char*, const char*>> General;
        const char* Note;
        const char* Project;
    } Cases[] = {
        {{{"SPEZ_KRZ", "gt"}}, "SPEZIALUNTERSUCHUNG: Grundwassertest", ""},
        {{{"SPEZ_KRZ", "qq"}, {"BEMERK", "alt"}, {"GUTACHTNR", "G-5"}},
         "alt\r\nSPEZIALUNTERSUCHUNG: qq\r\nGUTACHTEN-NR.: G-5",
         ""},
        {{{"UP_KRZ", "up1"}}, "", "Umweltprojekt"},
        {{{"UP_KRZ", "up1"}, {"PROJEKT", "Hafen"}}, "", "Hafen, Umweltprojekt"},
        {{{"UP_KRZ", "zz"}, {"PROJEKT", "Hafen"}}, "", "Hafen"},
    };
    for (const auto& Case : Cases) {
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        auto Bore = Source("SHSTDAGD", {{"SHORTNAME", "S1"}});
        for (const auto& [Field, Value] : Case.General)
            Bore->GENDATA_SetFieldContent(QLatin1String(Field), QLatin1String(Value), true);
        Convert(*Bore);
        SCOPED_TRACE(Case.General.front().second);
        EXPECT_EQ(General("NOTIZSTM"), QString::fromUtf8(Case.Note));
        EXPECT_EQ(General("PROJEKT"), QString::fromUtf8(Case.Project));
    }
}

TEST_F(SEPToSEP3ConversionTest, ADIN4022ObjectAddsItsRemarksAndTheMeasuringStartsOfItsFilters) {
    auto Bore = Source("SSGD4022", {{"SHORTNAME", "D1"}, {"LONGNAME", "Bohrung D1"}});
    // The second value is empty and must not leave a label without text: the note has two lines
    // for three fields.
    AddLayers(*Bore, "D4022_01", {{"Meier", "", "P-9"}});
    // F3 begins at 2 like F1 but ends at 5 and not at 4. It would get the start of F1 if only the
    // tops were compared.
    AddLayers(*Bore, "ASBFILTR", {{"F1", "2", "4"}, {"F2", "6", "8"}, {"F3", "2", "5"}});
    // One record holds up to three starts, each with a numbered set of start, top and bottom.
    // Start 1 (2 to 4) fits F1 and gives 1.5, start 2 (6 to 9) fits no filter because F2 ends at
    // 8, and start 3 (6 to 8) fits F2 and gives 3. The number of a set therefore says nothing
    // about which filter it belongs to.
    TQClass_Record& Starts = *Bore->TABLES_TableNeeded(QStringLiteral("D4022_02"))->AppendObjectRecord();
    for (const auto& [Field, Value] : {std::pair{"D_ABOKPR1", "1.5"},
                                       {"D_ABFIVON1", "2"},
                                       {"D_ABFIBIS1", "4"},
                                       {"D_ABOKPR2", "0.25"},
                                       {"D_ABFIVON2", "6"},
                                       {"D_ABFIBIS2", "9"},
                                       {"D_ABOKPR3", "3"},
                                       {"D_ABFIVON3", "6"},
                                       {"D_ABFIBIS3", "8"}})
        Starts.SetValue(QLatin1String(Field), QLatin1String(Value));
    Convert(*Bore);

    EXPECT_EQ(General("NOTIZSTM"), QStringLiteral("Fachaufsicht: Meier\r\nProjektnummer: P-9"));
    EXPECT_EQ(Column("S3ASBFI", "INVID"), QStringList({"F1", "F2", "F3"}));
    EXPECT_EQ(Column("S3ASBFI", "INVMBEG"), QStringList({"1.5000", "3.0000", ""}))
        << "a start for the filter of equal top and bottom";

    Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
    auto Other = Source("SSGSTDV1", {{"SHORTNAME", "D2"}});
    AddLayers(*Other, "ASBFILTR", {{"F1", "2", "4"}});
    Convert(*Other);
    EXPECT_EQ(Column("S3ASBFI", "INVMBEG"), QStringList{""}) << "only the DIN 4022 form has measuring starts";
}

TEST_F(SEPToSEP3ConversionTest, EachFormTakesItsOwnLayerCasingSoundingAndSampleTables) {
    // (table, field, value) filled in the source; (table, field, values) expected at the destination
    using TFill = std::tuple<const char*, const char*, const char*>;
    // Each entry of Filled becomes a record of its own, so three entries for ASBFILTR give three
    // filters with one field each, and an expected column reads {"0.5", "", ""}. Some cases also
    // fill a table of another form: BWSTDLOC has G in BWSVZGEO and S in SSGSVGEO, and only G may
    // arrive. SSGYOVBL likewise must prefer its YOV tables to the ASB ones, but shares SSGSVGEO
    // and SONDREG with SSGSTDV1.
    const struct {
        const char* Type;
        std::vector<TFill> Filled;
        std::vector<std::pair<std::pair<const char*, const char*>, QStringList>> Expected;
    } Cases[] = {
        {"SSGSTDV1",
         {{"SSGSVGEO", "PETRO", "S"},
          {"ASBFILTR", "SCHLITZW", "0.5"},
          {"ASBFILTR", "MESART", "GW"},
          {"ASBFILTR", "MKZ", "M1"},
          {"ASBBOHRL", "BLVERF", "Kern"},
          {"ASBROHRE", "ELMAT", "Stahl verzinkt"},
          {"ASBROHRE", "ELMAT", "stahl"},
          {"ASBROHRE", "ELMAT", "Beton"},
          {"ASBSEINB", "SENAME", "Sperre"},
          {"ASBSTAMM", "AUSBAU", "Pegel"},
          {"ASBVERFL", "VFCODE", "ton"},
          {"SONDREG", "SNDNAME", "DPH"},
          {"SONDDATA", "SNDWERT", "12"},
          {"SSGPROBE", "INVID", "P1"}},
         {{{"S3SCHDAT", "PETRO"}, {"S"}},
          {{"S3ASBFI", "INVSCHLITZ"}, {"0.5", "", ""}},
          {{"S3ASBFI", "INVMSART"}, {"", "GW", ""}},
          {{"S3ASBFI", "INVKENN"}, {"", "", "M1"}},
          {{"S3ASBBL", "BLVERF"}, {"Kern"}},
          {{"S3ASBRO", "ELMAT"}, {"zn", "stahl", "bt"}},
          {{"S3ASBSE", "SENAME"}, {"Sperre"}},
          {{"S3ASBSTM", "AUSBAU"}, {"Pegel"}},
          {{"S3ASBVF", "VFCODE"}, {"ton"}},
          {{"S3SNDREG", "SNDNAME"}, {"DPH"}},
          {{"S3SNDDAT", "SNDWERT"}, {"12"}},
          {{"S3PROBEN", "INVID"}, {"P1"}}}},
        {"BWSTDLOC", {{"BWSVZGEO", "PETRO", "G"}, {"SSGSVGEO", "PETRO", "S"}}, {{{"S3SCHDAT", "PETRO"}, {"G"}}}},
        {"SSGYOVBL",
         {{"SSGSVGEO", "PETRO", "S"},
          {"YOVFILTR", "SCHLITZW", "0.75"},
          {"ASBFILTR", "SCHLITZW", "0.5"},
          {"YOVBOHRL", "BLVERF", "YOV"},
          {"ASBBOHRL", "BLVERF", "ASB"},
          {"SONDREG", "SNDNAME", "DPL"}},
         {{{"S3SCHDAT", "PETRO"}, {"S"}},
          {{"S3ASBFI", "INVSCHLITZ"}, {"0.75"}},
          {{"S3ASBBL", "BLVERF"}, {"YOV"}},
          {{"S3SNDREG", "SNDNAME"}, {"DPL"}}}},
        {"SHSTDAGD",
         {{"SHSVZV01", "PETRO", "S"},
          {"SHAFILTR", "INVID", "F7"},
          {"SHABOHRL", "BLVERF", "SH"},
          {"SHSNDREG", "SNDNAME", "DPM"},
          {"SHPROBEN", "INVID", "P7"}},
         {{{"S3SCHDAT", "PETRO"}, {"S"}},
          {{"S3ASBFI", "INVID"}, {"F7"}},
          {{"S3ASBBL", "BLVERF"}, {"SH"}},
          {{"S3SNDREG", "SNDNAME"}, {"DPM"}},
          {{"S3PROBEN", "INVID"}, {"P7"}}}},
        {"PUSNSTV2",
         {{"PUS2SVDA", "PETRO", "S"},
          {"PUS2FILT", "INVID", "F8"},
          {"PUS2SNDR", "SNDNAME", "DPS"},
          {"PUS2PROB", "INVID", "P8"}},
         {{{"S3SCHDAT", "PETRO"}, {"S"}},
          {{"S3ASBFI", "INVID"}, {"F8"}},
          {{"S3SNDREG", "SNDNAME"}, {"DPS"}},
          {{"S3PROBEN", "INVID"}, {"P8"}}}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Type);
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("ABDBSEP3"));
        auto Bore = Source(Case.Type, {{"SHORTNAME", "F1"}});
        for (const auto& [Table, Field, Value] : Case.Filled) {
            TQClass_Record& R = *Bore->TABLES_TableNeeded(QLatin1String(Table))->AppendObjectRecord();
            R.SetValue(QLatin1String(Field), QString::fromUtf8(Value));
            // A petrography entry stands for a layer, so its record is given a lower boundary as
            // well.
            if (QLatin1String(Field) == QLatin1String("PETRO"))
                R.SetValue(QStringLiteral("DEPTH"), QStringLiteral("2"));
        }
        Convert(*Bore);
        for (const auto& [Where, Values] : Case.Expected) {
            const auto& [Table, Field] = Where;
            EXPECT_EQ(Column(Table, Field), Values) << Table << "." << Field;
        }
    }
}

TEST_F(SEPToSEP3ConversionTest, TableQualifiedDictionariesTransferOnlyTheirOwnFieldsIntoTheirTable) {
    // The first dictionary names its source table and may write into S3PROBEN. The second has a
    // plain field name, which counts as general data, so it must not copy the sample's INVID.
    SetTransformer({{"SSGPROBE.PROBART", "PRART", "S3PROBEN"}, {"INVID", "INVNAME", "S3PROBEN"}});
    auto Bore = Source("SSGSTDV1", {{"SHORTNAME", "Q1"}});
    TQClass_Record& Sample = *Bore->TABLES_TableNeeded(QStringLiteral("SSGPROBE"))->AppendObjectRecord();
    Sample.SetValue(QStringLiteral("INVID"), QStringLiteral("P1"));
    // INVNAME differs from INVID on purpose: if the plain rule took part, the result would be "P1"
    // and not "Probe 1".
    Sample.SetValue(QStringLiteral("INVNAME"), QStringLiteral("Probe 1"));
    Sample.SetValue(QStringLiteral("PROBART"), QStringLiteral("Sonderprobe"));
    Convert(*Bore);
    EXPECT_EQ(Column("S3PROBEN", "PRART"), QStringList{"Sonderprobe"});
    EXPECT_EQ(Column("S3PROBEN", "INVNAME"), QStringList{"Probe 1"}) << "a plain source field takes no part";
}

TEST(SEP3DrillingDateTest, TheDrillingDateRules) {
    // An unusable month gives the middle of the year and an unusable day the middle of the month:
    // 19870017 becomes 30.06.1987, 19871232 becomes 15.12.1987. The month is judged first, so
    // 19871331 is 30.06.1987. Day 31 is not kept either, as 20151231 shows. Years from 1800 to
    // 2015 are accepted; other years, letters and empty text give no date.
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
    // The whole name is compared, with its case: "Stahl" becomes "st" but "stahl" stays as it is,
    // and "Stahl verzinkt" is not mistaken for "Stahl". A material without a code, such as "Holz",
    // is passed on unchanged.
    const std::pair<const char*, const char*> Cases[] = {
        {"Stahl verzinkt", "zn"}, {"Stahl", "st"}, {"stahl", "stahl"}, {"V4a", "4V"}, {"PVC", "pvc"}, {"Holz", "Holz"},
    };
    for (const auto& [Material, Code] : Cases)
        EXPECT_EQ(TQClass_QuarvoObjectConverter::SEP3_PipeMaterialCode(QLatin1String(Material)), QLatin1String(Code));
}

} // namespace
