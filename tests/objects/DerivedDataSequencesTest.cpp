// The series a data-sequence column draws from the samples, layers and general data of a site object.
#include "definitions/CodeStringsTestSupport.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <tuple>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks how a column name is turned into a series of depth and value points. The mark in the name
// chooses the source: "->" a sample field, "-|" a layer field, "-+" a general data field, with
// table and field joined by a colon for the last two. Each test fills the source table of a
// fixture object, lets the graphics class write into a two-column result table, and compares the
// points as "depth|value" texts. Those texts also fix the number format: computed numbers have
// four decimals, while stored texts are passed on unchanged.
class DerivedDataSequencesTest : public QuarvoTest {
protected:
    DerivedDataSequencesTest() : Object(Fixture.NewObject()) {}

    // A result table of the two columns depth and value.
    static std::unique_ptr<TQClass_Table> Series() {
        // Depth and value must be the fields 0 and 1, since the points are read back by index and
        // not by name.
        auto table = CreateRoot<TQClass_Table>();
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("DEPTH"), "C", 20, 0);
        DefinitionsBuilder::Field(table->TableStructure(), QStringLiteral("VALUE"), "C", 40, 0);
        return table;
    }
    // "depth|value" per point.
    static QStringList Points(const TQClass_Table& ATable) {
        QStringList points;
        for (int i = 0; i < ATable.RecordCount(); ++i)
            points << ATable.GetRecord(i)->GetValue(0) + QLatin1Char('|') + ATable.GetRecord(i)->GetValue(1);
        return points;
    }
    static TStringList Ids(std::initializer_list<const char*> AIds) {
        TStringList list;
        for (const char* id : AIds) list.Add(QLatin1String(id));
        return list;
    }

    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(DerivedDataSequencesTest, SamplesGiveOnePointEachAtTheChosenDepth) {
    // The samples get a top (INVZBEG), a bottom (INVZEND) and a kind. S2 has the same depth twice
    // in different spelling, "4" and "4.0", to check that the two are compared as numbers.
    TQClass_Table* samples = Object->TABLES_TableNeeded(9);
    for (const auto& [id, top, bottom, kind] :
         {std::tuple{"S1", "1", "3", "a"}, std::tuple{"S2", "4", "4.0", "b"}, std::tuple{"S3", "5", "6", "c"},
          std::tuple{"S4", "7", "9", "d"}})
        SiteObjectFixture::AddRecord(samples, {{"INVID", QLatin1String(id)}, {"INVZBEG", QLatin1String(top)},
                                               {"INVZEND", QLatin1String(bottom)}, {"SMPKIND", QLatin1String(kind)}});
    // Punkt picks the depth within the sample: for S1 from 1 to 3, the value 1 gives the middle
    // 2.0000, 2 the top 1.0000 and 0 the bottom 3.0000. The start point is at the top of S1 with
    // no value in each case. S3 is absent because its id is not in the list.
    struct Case {
        quint8 Punkt;
        QStringList Expected;
    };
    // the first record gives the start point; an equal top and bottom one point with the stored texts
    for (const Case& c : {Case{1, {"1.0000|", "2.0000|a", "4|b", "8.0000|d"}},
                          Case{2, {"1.0000|", "1.0000|a", "4|b", "7.0000|d"}},
                          Case{0, {"1.0000|", "3.0000|a", "4|b", "9.0000|d"}}}) {
        auto series = Series();
        TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(*Object, QStringLiteral("Kind -> SMPKIND"),
                                                                Ids({"S1", "S2", "S4"}), c.Punkt, *series);
        EXPECT_EQ(Points(*series), c.Expected) << int(c.Punkt);
    }
    auto series = Series();
    // S3 from 5 to 6 gives the middle 5.5000. The text before the arrow is optional, so this name
    // works like "Kind -> SMPKIND" above.
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(*Object, QStringLiteral("-> SMPKIND"),
                                                            Ids({"S3", "s4"}), 1, *series);
    EXPECT_EQ(Points(*series), QStringList({"5.5000|c"})) << "ids compared exactly; no start point without the first";
    // An unknown field adds no point and leaves the series as it was, with the one point from the
    // call before.
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromSamples(*Object, QStringLiteral("-> NOFIELD"), Ids({"S3"}), 1,
                                                            *series);
    EXPECT_EQ(series->RecordCount(), 1);
}

TEST_F(DerivedDataSequencesTest, LayersGiveTheirNumbersOrTheMeanBarWidthOfTheirCodes) {
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    int id = 0;
    // One layer per text, with the ids and lower depths 1 to 5. The same texts are read twice:
    // first as plain numbers, then as codes of a dictionary.
    for (const char* petro : {"2,5", "", "A,B", "A-C", "x"})
        SiteObjectFixture::AddRecord(layers, {{"LAYERID", QString::number(++id)},
                                              {"LAYERCNTR", QStringLiteral("0")},
                                              {"DEPTHTO", QString::number(id)},
                                              {"PETRO", QLatin1String(petro)}});
    // a component counts not
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", QStringLiteral("1")}, {"LAYERCNTR", QStringLiteral("1")},
                                          {"PETRO", QStringLiteral("9")}});
    auto series = Series();
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(*Object, QStringLiteral("Petro -|  LAYERS : PETRO "),
                                                           *series);
    // Without a dictionary the field is read as a number. A comma counts as decimal sign ("2,5"
    // gives 2.5000), an empty field gives 0.0000, and text that is no number gives a point without
    // value.
    EXPECT_EQ(Points(*series), QStringList({"1|2.5000", "2|0.0000", "3|", "4|", "5|"}));

    // The release hands the registration over to the global raw pointer, so the local smart
    // pointer does not delete it while the layers still need it.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TQClass_Dictionary* petro =
        AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("PETRO"), {"A\tSand", "B\tClay"},
                          QStringLiteral(","));
    for (const auto& [code, width] : {std::pair{"A", 4}, std::pair{"B", 2}})
        petro->Codes()->FindCode(QLatin1String(code), false)->CodeDefs()->DefaultCodeDef()->Sign()->SetBarWide(
            quint8(width));
    // Naming the dictionary on the field is what switches the calculation from numbers to bar
    // widths; the records themselves stay the same.
    layers->OwnTableStructure()
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("PETRO"))
        ->SetField_Dic(QStringLiteral("PETRO"));
    series = Series();
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(*Object, QStringLiteral("-|  LAYERS:PETRO"), *series);
    // "2,5" now falls from 2.5000 to 0.0000, because the comma separates codes and neither 2 nor 5
    // is one. A-C gives 2.0000, so the part that is no code still counts in the divisor. A text
    // without a known code gives 0.0000 and not an empty value.
    EXPECT_EQ(Points(*series), QStringList({"1|0.0000", "2|0.0000", "3|3.0000", "4|2.0000", "5|0.0000"}))
        << "A,B: (4 + 2) / 2; A-C: C is no code";

    series = Series();
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromLayers(*Object, QStringLiteral("-|  LAYERS PETRO"), *series);
    EXPECT_EQ(series->RecordCount(), 0) << "no table without a colon";
}

TEST_F(DerivedDataSequencesTest, GeneralDataGiveOnePointAtTheTop) {
    Object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QStringLiteral("112,5"), true);
    auto series = Series();
    TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromGenData(*Object, QStringLiteral("Height -+  GENMAIN:ZCOORDB"),
                                                            *series);
    // General data have no depth of their own, so the single value is put at depth 0. The comma in
    // "112,5" is again read as decimal sign.
    EXPECT_EQ(Points(*series), QStringList({"0|112.5000"}));
    // A missing colon, an unknown field and an unknown table are treated alike: no point is
    // written and no error is raised.
    for (const char* name : {"-+  GENMAIN ZCOORDB", "-+  GENMAIN:NOFIELD", "-+  NOTABLE:ZCOORDB"}) {
        auto none = Series();
        TQClass_QuarvoObjectGraphics::DATASEQ_CreateFromGenData(*Object, QLatin1String(name), *none);
        EXPECT_EQ(none->RecordCount(), 0) << name;
    }
}
