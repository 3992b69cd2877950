// A SEP1 site object converted into the VUKE borehole tables: the general data by the field map, the layer records
// from the VUKE lines of small code lists, the well-design codes, and the placing of one line into a record.
#include "support/ObjectConverterFixture.h"

#include "exchange/conversion/TLayerStatistic.h"
#include "platform/StringList.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// In a code line the first field is the code, and the position of each later field between the
// bars decides where its value goes in the layer record.
TStringList Lines(std::initializer_list<const char*> ALines) {
    TStringList List;
    for (const char* Line : ALines) List.Add(QString::fromUtf8(Line));
    return List;
}

// Bore is the source and Converter receives the VUKE tables. The tests change Bore first and then
// call Convert; the genesis test calls the converter itself because it needs other code lists.
class SEPToVUKEConversionTest : public ObjectConverterFixtureTest {
protected:
    // The dictionaries are not loaded here. Tests that expect layers load them before converting,
    // and one test depends on their absence.
    void SetUp() override {
        ObjectConverterFixtureTest::SetUp();
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("VUKEGEOA"));
        Bore = NewObject<TQClass_QuarvoObject>(QStringLiteral("SSGSTDV1"));
        const std::pair<const char*, const char*> General[] = {
            {"SHORTNAME", "B1"},    {"LONGNAME", "Bohrung 1"}, {"DATENSICHE", "5"},          {"BRGART", "BK"},
            {"AUTOR", "ann/bob/x"}, {"PROJEKT", "Hafen"},      {"KOMMENTAR", "nachgeteuft"},
        };
        for (const auto& [Field, Value] : General)
            Bore->GENDATA_SetFieldContent(QLatin1String(Field), QString::fromUtf8(Value), true);
        TQClass_Table& Layers = *Bore->TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
        // The values go to the fields from 2 on: depth, stratigraphy, petrography, genesis and
        // colour. The second row ends after the petrography and has no stratigraphy, which tests
        // the missing fields.
        const std::initializer_list<const char*> Rows[] = {{"1.5", "q", "S,u", "", "gebu, rot"}, {"3", "", "S,u,t"}};
        for (const auto& Row : Rows) {
            TQClass_Record* R = Layers.AppendObjectRecord();
            int Field = 2;
            for (const char* Value : Row) R->SetValue(Field++, QString::fromUtf8(Value));
        }
        TQClass_Table& Boreholes = *Bore->TABLES_TableNeeded(QStringLiteral("ASBBOHRL"));
        // Each method becomes a borehole record of its own. Only the first also gets a tool, so
        // the other two show that an empty tool gives an empty code.
        for (const char* Method : {"Trockendrehbohrung", "Schneckenbohrung", "Handarbeit"})
            Boreholes.AppendObjectRecord()->SetValue(QStringLiteral("BLVERF"), QString::fromUtf8(Method));
        Boreholes.GetRecord(0)->SetValue(QStringLiteral("BLWERK"), QStringLiteral("Doppelkernrohr"));
        TQClass_Table& Pipes = *Bore->TABLES_TableNeeded(QStringLiteral("ASBROHRE"));
        // "ak" and "AK" differ only in case, which tells an exact comparison of the element codes
        // from one that ignores case.
        for (const auto& [Code, Material] : {std::pair{"ak", "PVC-U"}, {"AK", "verz. Stahl"}, {"fib", "Glas"}}) {
            TQClass_Record* R = Pipes.AppendObjectRecord();
            R->SetValue(QStringLiteral("ELCODE"), QLatin1String(Code));
            R->SetValue(QStringLiteral("ELMAT"), QLatin1String(Material));
        }
    }
    // The three lists are those of petrography, genesis and stratigraphy, in this order. The lines
    // of "u" and "t" both have a value for position 22 on purpose, so a layer with both codes has
    // a conflict.
    void Convert() {
        Converter->CONVERT_SEPToVUKE(*Bore, Lines({"S|||SA", "u||||||X", "t||||||Y||Z"}), Lines({}),
                                     Lines({"q|Quartär|Q1|Q2"}), ErrList, Statistic);
    }
    QStringList Column(const char* ATable, const char* AField) const {
        return ConvertedColumn(Converter->TABLES_FindTable(QLatin1String(ATable)), AField);
    }
    QString General(const char* AField) const { return Converter->GENDATA_GetFieldContent(QLatin1String(AField)); }

    std::unique_ptr<TQClass_QuarvoObject> Bore;
    TLayerStatistic Statistic;
    TStringList ErrList;
};

// The field map's "DATENSICHERH" is the SEP1 object's stored field "DATENSICHE".
TEST_F(SEPToVUKEConversionTest, TheConfidenceIsReadFromItsStoredFieldName) {
    // The codes 1 and 3 become 0 and 1, while 5 has no counterpart and leaves VERTR empty.
    for (const auto& [Code, Vertr] : {std::pair{"1", "0"}, {"3", "1"}, {"5", ""}}) {
        SCOPED_TRACE(Code);
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("VUKEGEOA"));
        // Bore is kept through the loop and only this field is overwritten, so a different result
        // can come from the confidence alone.
        Bore->GENDATA_SetFieldContent(QStringLiteral("DATENSICHE"), QLatin1String(Code), true);
        Convert();
        EXPECT_EQ(General("VERTR"), QLatin1String(Vertr));
    }
}

TEST_F(SEPToVUKEConversionTest, GeneralDataWellDesignAndLayersFollowTheFieldMapAndTheCodeLists) {
    LoadSEP3Dictionaries(*Registration, Folder, ConversionDictionaries());
    Convert();
    // AUTOR is split at its slashes: the first part becomes USERID and the second SUID. BEMERKUNG
    // joins KOMMENTAR and PROJEKT, in this order, with a semicolon.
    const std::pair<const char*, const char*> Expected[] = {
        {"SHORTNAME", "B1"}, {"LONGNAME", "Bohrung 1"},           {"VERTR", ""}, {"ART", "B"}, {"USERID", "ann"},
        {"SUID", "bob"},     {"BEMERKUNG", "nachgeteuft; Hafen"},
    };
    for (const auto& [Field, Value] : Expected) EXPECT_EQ(General(Field), QString::fromUtf8(Value)) << Field;
    // "Trockendrehbohrung" contains both "Trocken", which stands for T, and "Drehbohr", which
    // stands for B. B comes out, so the order of the keyword table decides and not the place of
    // the word in the text.
    EXPECT_EQ(Column("VUKEBOHR", "BVERF"), QStringList({"B", "TDSN", ""})) << "the first keyword of the table wins";
    EXPECT_EQ(Column("VUKEBOHR", "WERK"), QStringList({"DK", "", ""}));
    EXPECT_EQ(Column("VUKEROHR", "ELCODE"), QStringList({"", "AK", "FI"})) << "element codes by exact case";
    EXPECT_EQ(Column("VUKEROHR", "SPEZ"), QStringList({"VC", "SZ", ""}));

    const TQClass_Table* Layers = Converter->TABLES_FindTable(QStringLiteral("VUKESCHV"));
    ASSERT_NE(Layers, nullptr);
    ASSERT_GE(Layers->RecordCount(), 2);
    const TQClass_Record& First = *Layers->GetRecord(0);
    // Position 2 is the number of the layer and 4 its depth. The two colours of "gebu, rot" go to
    // 20 and 21, and the fields of the stratigraphy line to 41, 42 and 43.
    EXPECT_EQ(First.GetValue(2), QStringLiteral("1"));
    EXPECT_EQ(First.GetValue(4), QStringLiteral("1.5000"));
    EXPECT_EQ(First.GetValue(20), QStringLiteral("GEBT"));
    EXPECT_EQ(First.GetValue(21), QStringLiteral("ROT"));
    EXPECT_EQ(First.GetValue(41), QStringLiteral("Quartär"));
    EXPECT_EQ(First.GetValue(42), QStringLiteral("Q1"));
    EXPECT_EQ(First.GetValue(43), QStringLiteral("Q2"));
    EXPECT_EQ(First.GetValue(10), QStringLiteral("SA"));
    EXPECT_EQ(First.GetValue(22), QStringLiteral("X"));
    // Position 45 keeps the source texts as stratigraphy, petrography, colour and genesis with
    // slashes between them. An empty part keeps its slash, so the parts can still be told apart.
    EXPECT_EQ(First.GetValue(45), QStringLiteral("q/S,u/gebu, rot/"));
    // The last record is taken because a layer can have more than one record, so the second layer
    // need not be at index 1.
    const TQClass_Record& Second = *Layers->GetRecord(Layers->RecordCount() - 1);
    EXPECT_EQ(Second.GetValue(2), QStringLiteral("2"));
    EXPECT_EQ(Second.GetValue(22), QStringLiteral("X"));
    EXPECT_EQ(Second.GetValue(24), QString()) << "the line of t meets a filled 22 and is dropped whole";
    EXPECT_EQ(Second.GetValue(41), QStringLiteral("#")) << "an empty stratigraphy is the line \"|#\"";
}

// Layers need the petrography dictionary, but general data and well design do not and must still
// be converted. The missing dictionary is not reported as an error.
TEST_F(SEPToVUKEConversionTest, WithoutThePetrographyDictionaryThereAreNoLayers) {
    Convert();
    EXPECT_EQ(General("ART"), QStringLiteral("B"));
    EXPECT_EQ(Column("VUKEBOHR", "BVERF").value(0), QStringLiteral("B"));
    const TQClass_Table* Layers = Converter->TABLES_FindTable(QStringLiteral("VUKESCHV"));
    EXPECT_TRUE(!Layers || Layers->RecordCount() == 0);
    EXPECT_EQ(ErrList.Count(), 0);
}

TEST_F(SEPToVUKEConversionTest, GenesisLinesSubLayerRecordsAndTheErrorBlockOfALayer) {
    LoadSEP3Dictionaries(*Registration, Folder, ConversionDictionaries());
    TQClass_Table& Layers = *Bore->TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
    // The layers of the set-up are removed so that the record count and the error block depend on
    // the two layers below alone.
    Layers.ClearRecords();
    for (const auto& [Depth, Petro, Genes] : {std::tuple{"2", "S,lag,G", "H"}, {"4", "S,xyz", ""}}) {
        TQClass_Record* R = Layers.AppendObjectRecord();
        R->SetValue(2, QLatin1String(Depth));
        R->SetValue(4, QLatin1String(Petro));
        R->SetValue(5, QLatin1String(Genes));
    }
    // The line of "lag" fills position 7. In "S,lag,G" this code opens a sub-layer, and the codes
    // behind it go into the record of that sub-layer.
    Converter->CONVERT_SEPToVUKE(*Bore, Lines({"S|||SA", "lag|LAG", "G||||KI"}), Lines({"H|||||||||GEN"}), Lines({}),
                                 ErrList, Statistic);

    const TQClass_Table* Records = Converter->TABLES_FindTable(QStringLiteral("VUKESCHV"));
    ASSERT_NE(Records, nullptr);
    ASSERT_EQ(Records->RecordCount(), 3);
    // The first layer gives two records. The main one has S and the depth; the second has the same
    // layer number, sub-layer number 1 in position 3, no depth, and the values of "lag" and G. The
    // layer at depth 4 follows as number 2 and keeps its record in spite of the unknown code.
    const std::vector<std::pair<int, const char*>> Expected[] = {
        {{2, "1"}, {3, ""}, {4, "2.0000"}, {10, "SA"}, {40, "GEN"}, {45, "/S,lag,G//H"}},
        {{2, "1"}, {3, "1"}, {4, ""}, {7, "LAG"}, {10, ""}, {11, "KI"}},
        {{2, "2"}, {3, ""}, {4, "4.0000"}, {40, ""}},
    };
    for (int i = 0; i < 3; ++i)
        for (const auto& [Position, Value] : Expected[i])
            EXPECT_EQ(Records->GetRecord(i)->GetValue(Position), QLatin1String(Value)) << i << " at " << Position;

    QStringList Block;
    for (int i = 0; i < ErrList.Count(); ++i) Block << ErrList.Strings(i);
    // The first layer must add nothing to the block, so the exact size matters: six fixed lines
    // and one message. The message is checked only for the code it names, which leaves its wording
    // free.
    ASSERT_EQ(Block.size(), 7) << Block.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Block.mid(0, 6), QStringList({"", "Bohrung 1: ", QString(50, QLatin1Char('=')), "",
                                            "Schicht mit Unterkante 4: (S,xyz)", ""}));
    EXPECT_TRUE(Block[6].contains(QLatin1String("xyz")));
}

TEST_F(SEPToVUKEConversionTest, EveryKeywordIsFoundInsideALongerWordInAnyCase) {
    using TKeywords = std::vector<std::pair<const char*, const char*>>;
    // The order of the converter's keywords also matters here, because one keyword can contain
    // another: "Trockendreh" gives T, the code of "Trocken".
    const TKeywords Methods = {
        {"Schappe", "SB"},       {"Pürckhauer", "SB"},        {"Gestängefreifall", "B"}, {"Seilschlag", "B"},
        {"Unbekannt", "B"},      {"Drehbohr", "B"},           {"Gegenspül", "B"},        {"Tellerbohr", "B"},
        {"Seilbohr", "B"},       {"Saugstrahl", "B"},         {"Drillbohr", "B"},        {"Schnecke", "TDSN"},
        {"Trocken", "T"},        {"Spülmeißel", "SP"},        {"Rotary", "SP"},          {"Kraftspülkopf", "SP"},
        {"Rotationsspül", "SP"}, {"Rammrotationskern", "KB"}, {"Stechrohrkern", "KB"},   {"Seilkern", "KB"},
        {"Druckkern", "KB"},     {"Counterflush", "SPCF"},    {"Seilfreifall", "TSFF"},  {"Hammerdrill", "TSSH"},
        {"Hammer", "TSSH"},      {"Rammkern", "RAKB"},        {"Schlauchkern", "SLKB"},  {"Saugbohr", "SPSA"},
        {"Lufthebe", "LUHE"},    {"Druckspül", "SPDR"},
        // contains "Trocken", which comes first
        {"Trockendreh", "T"},
    };
    const TKeywords Tools = {
        {"Schappe", "SCHAP"},      {"Schnecke", "SCHN"},    {"Sonde", "K"},         {"Schlagrohr", "K"},
        {"Rammrotationskernrohr", "K"}, {"Stauchrohr", "K"}, {"Rammkernrohr", "K"}, {"Tellerbohrer", "MEI"},
        {"Meißel", "MEI"},         {"Ventilbohrer", "VEN"}, {"Ventilbüchse", "VEN"}, {"offene Bohrkrone", "HK"},
        {"Hohlkrone", "HK"},       {"Seilkernrohr", "SK"},  {"Doppelkernrohr", "DK"}, {"Dreifachkernrohr", "TK"},
        {"Einfachkernrohr", "EK"}, {"Spirale", "SPI"},      {"Kiespumpe", "KIS"},   {"Vollkrone", "VK"},
        {"Hartmetallkrone", "H"},  {"Diamantkrone", "D"},   {"Greifer", "GR"},
    };
    // Each keyword in lower case inside a longer word, then the two with a sharp s in capitals.
    QStringList MethodTexts, ToolTexts, MethodCodes, ToolCodes;
    // "Schappe" becomes "Altschappeverfahren" and must still give SB. This tests the search inside
    // a word and the disregard of case in one step.
    for (const auto& [Keyword, Code] : Methods) {
        MethodTexts << QStringLiteral("Alt") + QString::fromUtf8(Keyword).toLower() + QStringLiteral("verfahren");
        MethodCodes << QLatin1String(Code);
    }
    for (const auto& [Keyword, Code] : Tools) {
        ToolTexts << QStringLiteral("Alt") + QString::fromUtf8(Keyword).toLower() + QStringLiteral("satz");
        ToolCodes << QLatin1String(Code);
    }
    // These texts are written out with the capital sharp s, which has to match the small one in
    // the keyword "Meißel".
    MethodTexts << QStringLiteral("MIT SPÜLMEIẞEL");
    MethodCodes << QStringLiteral("SP");
    ToolTexts << QStringLiteral("FLACHMEIẞEL");
    ToolCodes << QStringLiteral("MEI");
    // Method and tool of the same index go into one record below, so the shorter tool list is
    // filled up with empty texts, for which empty codes are expected.
    while (ToolTexts.size() < MethodTexts.size()) {
        ToolTexts << QString();
        ToolCodes << QString();
    }
    TQClass_Table& Boreholes = *Bore->TABLES_TableNeeded(QStringLiteral("ASBBOHRL"));
    // The three boreholes of the set-up would otherwise come first and shift each result against
    // its expected code.
    Boreholes.ClearRecords();
    for (int i = 0; i < MethodTexts.size(); ++i) {
        TQClass_Record* R = Boreholes.AppendObjectRecord();
        R->SetValue(QStringLiteral("BLVERF"), MethodTexts[i]);
        R->SetValue(QStringLiteral("BLWERK"), ToolTexts[i]);
    }
    Convert();
    const QStringList MethodResults = Column("VUKEBOHR", "BVERF");
    const QStringList ToolResults = Column("VUKEBOHR", "WERK");
    // Equal sizes are asserted before the lists are read by index, since a missing record would
    // lead past the end.
    ASSERT_EQ(MethodResults.size(), MethodTexts.size());
    ASSERT_EQ(ToolResults.size(), ToolTexts.size());
    for (int i = 0; i < MethodTexts.size(); ++i) {
        EXPECT_EQ(MethodResults[i], MethodCodes[i]) << MethodTexts[i].toStdString();
        EXPECT_EQ(ToolResults[i], ToolCodes[i]) << ToolTexts[i].toStdString();
    }
}

TEST_F(SEPToVUKEConversionTest, BackfillCodesAndTheCopiedWellDesign) {
    // Case counts for these codes: "ton" becomes T but "TON" stays as it is. A code without a
    // counterpart, such as "xx", is also passed on unchanged.
    const std::pair<const char*, const char*> Codes[] = {
        {"ton", "T"},  {"fuf", "?"}, {"bgb", "BG"}, {"gs", "GT"},   {"fis", "G"},
        {"brs", "BS"}, {"bt", "ZE"}, {"gf", "GF"},  {"TON", "TON"}, {"xx", "xx"},
    };
    TQClass_Table& Backfill = *Bore->TABLES_TableNeeded(QStringLiteral("ASBVERFL"));
    for (const auto& [Code, Converted] : Codes)
        Backfill.AppendObjectRecord()->SetValue(QStringLiteral("VFCODE"), QLatin1String(Code));
    // The grain sizes are copied as text, so "2/8" has to arrive whole. Lower and upper value are
    // set in different records to show that neither fills the other's field.
    Backfill.GetRecord(0)->SetValue(QStringLiteral("VFKGVON"), QStringLiteral("2/8"));
    Backfill.GetRecord(1)->SetValue(QStringLiteral("VFKGBIS"), QStringLiteral("16"));
    Bore->TABLES_TableNeeded(QStringLiteral("ASBFILTR"))
        ->AppendObjectRecord()
        ->SetValue(QStringLiteral("INVID"), QStringLiteral("F1"));
    Bore->TABLES_TableNeeded(QStringLiteral("ASBSEINB"))
        ->AppendObjectRecord()
        ->SetValue(QStringLiteral("SENAME"), QStringLiteral("Sperre"));
    Convert();
    QStringList Expected;
    for (const auto& [Code, Converted] : Codes) Expected << QLatin1String(Converted);
    EXPECT_EQ(Column("VUKERIVF", "VFCODE"), Expected);
    EXPECT_EQ(Column("VUKERIVF", "KVON").mid(0, 3), QStringList({"2/8", "", ""}));
    EXPECT_EQ(Column("VUKERIVF", "KBIS").mid(0, 3), QStringList({"", "16", ""}));
    EXPECT_EQ(Column("VUKEFILT", "INVID"), QStringList{"F1"});
    EXPECT_EQ(Column("VUKESEIN", "SENAME"), QStringList{"Sperre"});
}

TEST_F(SEPToVUKEConversionTest, ALineIsPlacedWholeOrNotAtAll) {
    // Values separated by semicolons take the free positions of a group: with 8 filled, "c" goes
    // to 9, and with 10 filled, "a;b" goes to 12 and 14. If one value finds no place, none is
    // written: "a;b" with 9 filled leaves 8 empty although "a" would fit. Five values fill 10 to
    // 18, so they fail once 10 is taken. The later fields do not follow the order of the
    // positions, as t, u, v and w go to 43, 36, 37 and 35.
    const struct {
        const char* Line;
        std::vector<std::pair<int, const char*>> Before;
        bool Placed;
        std::vector<std::pair<int, const char*>> After;
    } Cases[] = {
        {"x||a;b", {}, true, {{8, "a"}, {9, "b"}}},
        {"x||c", {{8, "a"}}, true, {{8, "a"}, {9, "c"}}},
        {"x||a;b", {{9, "z"}}, false, {{8, ""}, {9, "z"}}},
        {"x|||a;b", {{10, "f"}}, true, {{10, "f"}, {12, "a"}, {14, "b"}}},
        {"x|||a;b;c;d;e", {}, true, {{10, "a"}, {18, "e"}}},
        {"x|||a;b;c;d;e", {{10, "f"}}, false, {{10, "f"}, {12, ""}}},
        {"x|||a;b;c;d;e;f", {{10, "f"}}, true, {{10, "f"}, {12, ""}}},
        {"x||||a", {{11, "1"}, {13, "2"}}, true, {{15, "a"}}},
        {"x||p|s|||W|g", {{22, "V"}}, false, {{8, ""}, {10, ""}, {22, "V"}, {23, ""}}},
        {"x||||||||||t|u|v|w", {}, true, {{40, ""}, {43, "t"}, {36, "u"}, {37, "v"}, {35, "w"}}},
        {"x||||||||||t", {{43, "q"}}, false, {{43, "q"}}},
    };
    for (const auto& Case : Cases) {
        // Each case gets a new object and record, because a position filled by one line would
        // block the next. The object owns the record and has to stay alive until the checks are
        // done.
        auto Layers = NewObject<TQClass_QuarvoObject>(QStringLiteral("VUKEGEOA"));
        TQClass_Record& R = *Layers->TABLES_TableNeeded(QStringLiteral("VUKESCHV"))->AppendObjectRecord();
        for (const auto& [Position, Value] : Case.Before) R.SetValue(Position, QLatin1String(Value));
        EXPECT_EQ(TQClass_QuarvoObjectConverter::VUKE_PlaceLine(R, QLatin1String(Case.Line)), Case.Placed) << Case.Line;
        // The positions are checked after a refusal too, since the returned value alone would not
        // show a line that was placed in part.
        for (const auto& [Position, Value] : Case.After)
            EXPECT_EQ(R.GetValue(Position), QLatin1String(Value)) << Case.Line << " at " << Position;
    }
}

} // namespace
