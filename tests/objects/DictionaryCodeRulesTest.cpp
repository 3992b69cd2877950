// The rules of a site object that ask the code dictionary of a field, with the dictionary written to its .QSD file
// and read back as the program loads it: the code types of the borehole-database layers (complementary component
// types, the layer kinds and what they allow to edit, compute and clear) and the groundwater kinds drawn by the
// graphic type of a code.
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "objects/SmallObjectTypes.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "support/DictionaryFiles.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Values = std::initializer_list<std::pair<const char*, const char*>>;

// Both names serve twice: the constructor links fields to them, and SetUp writes a dictionary
// under the same name. If the two differed, a field would point to a dictionary that no file
// provides.
const QString LayerDictionary = QStringLiteral("CHKVUKE");
const QString WaterDictionary = QStringLiteral("CHKGW");

// The constructor builds the table definitions, SetUp adds the dictionary files, and each test
// then creates its objects from Types. googletest makes a new fixture for each test, so
// definitions and folder start afresh every time.
class DictionaryCodeRulesTest : public QuarvoTest {
protected:
    // Fields get just the name of their dictionary here. The files do not exist until SetUp has
    // run, so nothing in the constructor may look up a code.
    DictionaryCodeRulesTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("VUKE"));
        // DEPTHTO and LAYERCNTR, which the tests fill later, are not in this field list; they have
        // to come with the table that Types.Table builds.
        TQClass_TableStructure* layers =
            Types.Table(type, QStringLiteral("VUKESCHV"), 2, "LOCDEPTN", OptComponents,
                        {{"HBS1", "C", 10, 0}, {"HBS2", "C", 10, 0}, {"CHRSTRAT", "C", 20, 0}, {"REG", "C", 10, 0},
                         {"KOPP", "C", 10, 0}, {"BEMERKUNG", "C", 40, 0}});
        // Appends ten fields in the order NBS1, A1, NBS2, A2 up to NBS5, A5.
        for (int i = 1; i <= 5; ++i)
            for (const char* prefix : {"NBS", "A"})
                DefinitionsBuilder::Field(layers, QLatin1String(prefix) + QString::number(i), "C", 10, 0);
        // NBS4, NBS5 and the A fields get no dictionary here, so a test that needs a typed
        // component must put it into one of these five fields.
        for (const char* name : {"HBS1", "HBS2", "NBS1", "NBS2", "NBS3"})
            layers->GetFieldDefs()->FindFieldDef(QLatin1String(name))->SetField_Dic(LayerDictionary);

        // the three groundwater sources whose kind is the graphic type of a code
        type = Types.Type(QStringLiteral("IBBORSND"));
        Water(Types.Table(type, QStringLiteral("IBWATER"), 16, "LOCHEADN", 0,
                          {{"GWTYPE", "C", 10, 0}, {"WDSTGW", "N", 8, 2}, {"WDTGW", "D", 8, 0}, {"WTMGW", "C", 5, 0}}),
              "GWTYPE");
        type = Types.Type(QStringLiteral("OENBGLOC"));
        Water(Types.Table(type, QStringLiteral("ONGRUNDW"), 16, "LOCHEADN", 0,
                          {{"GWART", "C", 10, 0},
                           {"GWTIEFEA", "N", 8, 2},
                           {"GWTIEFEZ", "N", 8, 2},
                           {"GWDATUMA", "D", 8, 0},
                           {"GWUHRZEITA", "C", 5, 0},
                           {"GWDATUMZ", "D", 8, 0}}),
              "GWART");
        type = Types.Type(QStringLiteral("R1BORLOG"));
        // This table gets no dictionary and no records. The groundwater test passes its name as
        // the source and expects the pictures of the R1WATREG records.
        Types.Table(type, QStringLiteral("R1WATLEV"), 16, "LOCHEADN", 0,
                    {{"DRILLDATE", "C", 10, 0}, {"WLSTART", "N", 8, 2}});
        Water(Types.Table(type, QStringLiteral("R1WATREG"), 16, "LOCHEADN", 0,
                          {{"WATLEVEL", "C", 10, 0}, {"WLSTART", "N", 8, 2}, {"WATDATE", "C", 10, 0}}),
              "WATLEVEL");
    }

    void SetUp() override {
        QuarvoTest::SetUp();
        // A failed ASSERT in SetUp makes googletest skip the test body, so no rule is checked
        // without a folder for the dictionaries.
        ASSERT_TRUE(Library.isValid());
        const QString folder = Library.path() + QLatin1Char('/');

        // layer codes: "W" and "K" the two layer kinds (types 1 and 2), "Q" a Holocene code (type 9), "C3" … "C8"
        // components of the types 3 to 8, "P" a plain code
        auto layers = NewDictionary(LayerDictionary, QStringLiteral("Layers"));
        // Adds one code and gives it the listed type numbers. An empty list leaves the code
        // without a type, as for "P".
        const auto code = [&](const char* ACode, std::initializer_list<quint32> ATypes) {
            TQClass_DictionaryCode* added = layers->Codes()->CODE_Add(QLatin1String(ACode), QLatin1String(ACode), {});
            for (quint32 type : ATypes) added->CodeTypes()->Types()->AddID(type);
        };
        code("W", {1});
        code("K", {2});
        code("Q", {9});
        // Gives C3 the type 3 and so on up to C8 with type 8. The buffer behind qPrintable lives
        // until the end of the full expression, which covers the call; a pointer kept in a
        // variable first would dangle.
        for (quint32 type = 3; type <= 8; ++type) code(qPrintable(QStringLiteral("C%1").arg(type)), {type});
        code("C34", {4, 3}); // the higher type counts
        code("P", {});
        // Fatal on purpose: codes without a dictionary have no types, so the cases that expect a
        // valid record would pass without testing a rule.
        ASSERT_NE(InstallDictionaryFile(folder, *layers), nullptr);

        // groundwater codes by graphic type and sign colour
        auto water = NewDictionary(WaterDictionary, QStringLiteral("Groundwater"));
        // The tuples must all deduce to the same type for the braced list to compile, hence the u
        // suffix on every colour. "rest" is the one code with a colour other than white, and
        // "none" the one with graphic type 0.
        for (const auto& [name, graphic, colour] : {std::tuple{"met", 1, 0xFFFFFFu}, std::tuple{"rest", 4, 0xFFu},
                                                    std::tuple{"rise", 2, 0xFFFFFFu}, std::tuple{"art", 7, 0xFFFFFFu},
                                                    std::tuple{"none", 0, 0xFFFFFFu}}) {
            // Graphic type, sign colour and long text belong to a definition of the code, not to
            // the code itself, so the loop works on the default definition.
            TQClass_DictionaryCodeDef* def =
                water->Codes()->CODE_Add(QLatin1String(name), QStringLiteral("Level ") + name, {})
                    ->CodeDefs()
                    ->DefaultCodeDef();
            def->Graphic()->SetGraphicType(quint16(graphic));
            def->Sign()->SetBackColor(colour);
            // Overwritten on each pass, so the value of the last code remains. This suffices as
            // long as the five codes, which are added in the same way, share one standard.
            WaterLanguage = def->CodeStandard();
        }
        ASSERT_NE(InstallDictionaryFile(folder, *water), nullptr);
        // Has to follow the loop, because WaterLanguage is still 0 before it. It covers the three
        // tables whose kind field is linked to the groundwater dictionary.
        for (const char* table : {"IBWATER", "ONGRUNDW", "R1WATREG"})
            Types.Definitions()
                .FindDefinitionsCoreStructure(QLatin1String(table))
                ->GetDescription()
                ->SetTab_Language(WaterLanguage);
    }

    // The field must already exist in the structure, since the result of FindFieldDef is used
    // without a check.
    static void Water(TQClass_TableStructure* AStructure, const char* AField) {
        AStructure->GetFieldDefs()->FindFieldDef(QLatin1String(AField))->SetField_Dic(WaterDictionary);
    }

    // A layer record appended to the object's layer table with the values.
    static TQClass_Record* Layer(TQClass_QuarvoObject& AObject, Values AValues) {
        // Repeated calls for one object add to the same table. LayerKindsOnlyInTheirPlace relies
        // on this to put a record in front of the tested one.
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("VUKESCHV"));
        TQClass_Record* record = table->TableData()->AppendRecord();
        // Every layer gets the depth 2 before the given values are written, so a case that lists
        // DEPTHTO itself would replace it.
        record->SetValue(table->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("2"));
        for (const auto& [name, value] : AValues) record->SetValue(table->FindFieldIndex(QLatin1String(name)), value);
        return record;
    }

    // Edit_ValidateRecordContent with the named fields listed: "" when valid, else "FIELD: message".
    static QString Validate(TQClass_QuarvoEditObject& AObject, TQClass_Record* ARecord,
                            std::initializer_list<const char*> AFields) {
        // Finds the table but does not create it, so Layer must have been called for the object
        // before.
        TQClass_Table* table = AObject.TABLES_FindTable(QStringLiteral("VUKESCHV"));
        auto fields = CreateRuntime<TQClass_IDList>();
        for (const char* name : AFields) fields->AddID(quint32(table->FindFieldIndex(QLatin1String(name))));
        TTQ_ValidInfo info;
        AObject.Edit_ValidateRecordContent(table, ARecord, fields.get(), info);
        if (info.IsValid) return QString();
        // The field index in info is read for an invalid record only. The name in front of the
        // message lets a test check which field is blamed as well as the text.
        return table->TableStructure()->GetFieldDefs()->FieldDef(info.InFieldIndex)->Field_Name() +
               QStringLiteral(": ") + info.ErrorMessage;
    }

    // "kind@depth Txt|Txt2 colour" per picture (carriage returns as "/"), joined by "; ".
    static QString Pictures(TQClass_QuarvoObject& AObject, const char* ASource) {
        TSVO_GWaterPics pictures;
        // Filled by the call but not part of the returned string, so the tests do not check it.
        int drawType = -1;
        AObject.GWATER_CalculatePictures(QLatin1String(ASource), pictures, drawType, CWB_GWSet());
        QStringList parts;
        for (int i = 0; i < pictures.Count(); ++i) {
            const TSVO_GWaterPic& picture = *pictures.At(i);
            QString part = QString::number(picture.GWType) + "@" + QString::number(picture.LG);
            // The text part is left out when both texts are empty, as in "0@4". With one text the
            // bar still stands, so "4@3 / 10:30|" shows that the second text is empty.
            if (!picture.Txt.isEmpty() || !picture.Txt2.isEmpty()) part += " " + picture.Txt + "|" + picture.Txt2;
            // The value -1 means no colour. Others are written in hexadecimal without leading
            // zeros, so 0xFF becomes "#ff".
            if (picture.GWColor != -1) part += " #" + QString::number(picture.GWColor, 16);
            parts << part.replace(QChar(13), QLatin1Char('/'));
        }
        return parts.join(QStringLiteral("; "));
    }

    // The layer fields the borehole-database rules take out of reach or clear for the code in "HBS1".
    static QString Field(const TQClass_Record* ARecord, const char* AName) {
        return ARecord->GetValue(QLatin1String(AName));
    }

    // Declared before Types and therefore destroyed after it; the folder with the dictionary files
    // is removed at that point.
    QTemporaryDir Library;
    SmallObjectTypes Types;
    quint16 WaterLanguage = 0;
};

} // namespace

// The refused pairs are the types 3 with 4, 5 with 6 and 7 with 8, in either order and in any two
// of the fields used here. The error is reported at HBS1 even when the clash lies between NBS1 and
// NBS2, and the message names the codes in field order.
TEST_F(DictionaryCodeRulesTest, ComplementaryComponentTypesRefuseEachOther) {
    const struct {
        // A Values list does not own its elements. The braces initialize this member directly, so
        // the elements live as long as the array of cases; a list built in a temporary and stored
        // would dangle.
        Values Record;
        QString Expected;
    } cases[] = {
        {{{"HBS1", "C3"}, {"HBS2", "C4"}}, GetTextFmt(4442, {"C3", "C4"})},
        {{{"HBS1", "C6"}, {"NBS1", "C5"}}, GetTextFmt(4442, {"C6", "C5"})},
        {{{"HBS1", "P"}, {"NBS1", "C7"}, {"NBS2", "C8"}}, GetTextFmt(4442, {"C7", "C8"})},
        {{{"HBS1", "C34"}, {"HBS2", "C3"}}, GetTextFmt(4442, {"C34", "C3"})}, // C34 counts as type 4
        {{{"HBS1", "C4"}, {"HBS2", "C5"}}, {}},                               // 4 and 5 are no pair
        {{{"HBS1", "C3"}, {"HBS2", "C5"}, {"NBS1", "C7"}}, {}},
        {{{"HBS1", "C34"}, {"HBS2", "C4"}}, {}},
        {{{"HBS1", "c3"}, {"HBS2", "C4"}}, {}}, // codes are looked up exactly: "c3" has no type
    };
    for (const auto& c : cases) {
        // A new object for each case keeps the layers of earlier cases out of the table.
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        TQClass_Record* record = Layer(*object, c.Record);
        // The failure text reads the second pair of the list, so every case needs at least two
        // entries.
        EXPECT_EQ(Validate(*object, record, {"HBS1"}), c.Expected.isEmpty() ? QString() : "HBS1: " + c.Expected)
            << c.Record.begin()->second << " " << (c.Record.begin() + 1)->second;
    }

    // without the dictionary the codes have no types
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
    // This is the pair refused in the first case. Here HBS2 alone loses its dictionary, so C4 has
    // no type and C3 has no counterpart left to clash with.
    TQClass_Record* record = Layer(*object, {{"HBS1", "C3"}, {"HBS2", "C4"}});
    object->TABLES_FindTable(QStringLiteral("VUKESCHV"))
        ->OwnTableStructure()
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("HBS2"))
        ->SetField_Dic(QStringLiteral("NOSUCH"));
    EXPECT_EQ(Validate(*object, record, {"HBS1"}), QString());
}

// "W" is valid just as the first record with layer counter 0. For a later record 4436 is reported
// even if the counter is wrong too, so the place is tested before the counter. "K" is accepted on
// a later record with counter 0 and refused with 2819 for counter 2. Codes of other types are free
// of both rules.
TEST_F(DictionaryCodeRulesTest, LayerKindsOnlyInTheirPlace) {
    const struct {
        const char* Code;
        bool First;
        const char* Counter;
        quint16 Text; // 0: valid
    } cases[] = {
        {"W", true, "0", 0},   {"W", false, "0", 4436}, {"W", true, "1", 2819}, {"W", false, "1", 4436},
        {"K", false, "0", 0},  {"K", true, "2", 2819},  {"P", false, "1", 0},   {"C3", false, "1", 0},
    };
    for (const auto& c : cases) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        // The layer in front carries the plain code "P", so it brings no component or layer kind
        // of its own into the check.
        if (!c.First) Layer(*object, {{"HBS1", "P"}});
        TQClass_Record* record = Layer(*object, {{"HBS1", c.Code}, {"LAYERCNTR", c.Counter}});
        const QString expected = c.Text ? "HBS1: " + GetTextFmt(c.Text, {QLatin1String(c.Code)}) : QString();
        EXPECT_EQ(Validate(*object, record, {"HBS1"}), expected) << c.Code << " " << c.First << " " << c.Counter;
        // The same record passes when HBS1 is missing from the list, even in the cases that have
        // just failed, so the rule depends on the fields handed over.
        EXPECT_EQ(Validate(*object, record, {"HBS2"}), QString()) << "HBS1 not listed";
    }
}

// Three stages use the same codes: the fields open for editing, the stratigraphy filled on a
// change, and the fields cleared by the formulas. "K" differs from "W" in leaving CHRSTRAT, REG
// and KOPP usable, and "P" serves as the unrestricted counterpart.
TEST_F(DictionaryCodeRulesTest, LayerKindsDecideWhatMayBeEditedComputedAndKept) {
    const struct {
        const char* Code;
        std::initializer_list<const char*> Editable;
        std::initializer_list<const char*> Locked;
    } cases[] = {
        {"W", {"DEPTHTO", "HBS1", "BEMERKUNG"}, {"HBS2", "NBS1", "CHRSTRAT", "REG", "KOPP"}},
        {"K", {"DEPTHTO", "HBS1", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"}, {"HBS2", "NBS1", "A1"}},
        {"P", {"HBS2", "NBS1", "CHRSTRAT", "A1"}, {}},
    };
    for (const auto& c : cases) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        TQClass_Record* record = Layer(*object, {{"HBS1", c.Code}});
        for (const char* name : c.Editable)
            EXPECT_TRUE(object->Edit_CanEditField(record, record->FindFieldIndex(QLatin1String(name))))
                << c.Code << " " << name;
        for (const char* name : c.Locked)
            EXPECT_FALSE(object->Edit_CanEditField(record, record->FindFieldIndex(QLatin1String(name))))
                << c.Code << " " << name;
    }

    // a Holocene code in "HBS1" fills an empty stratigraphy, and only an empty one
    for (const auto& [code, strat, expected] : {std::tuple{"Q", "", "QHO"}, std::tuple{"Q", "qp", "qp"},
                                                std::tuple{"P", "", ""}, std::tuple{"W", "", ""}}) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        TQClass_Record* record = Layer(*object, {{"HBS1", code}, {"CHRSTRAT", strat}});
        auto calculated = CreateRuntime<TQClass_IDList>();
        auto refresh = CreateRuntime<TQClass_IDList>();
        QString message;
        // The record already holds the code; this call reports HBS1 as the changed field, and the
        // rule writes CHRSTRAT into the same record. The two lists and the message are required by
        // the call and not checked.
        object->Edit_FieldContentChanged(object->TABLES_FindTable(QStringLiteral("VUKESCHV")), record,
                                         record->FindFieldIndex(QStringLiteral("HBS1")), calculated.get(),
                                         refresh.get(), message);
        EXPECT_EQ(Field(record, "CHRSTRAT"), QLatin1String(expected)) << code << " " << strat;
    }

    // the record formulas clear what the kind does not allow
    const struct {
        const char* Code;
        std::initializer_list<const char*> Kept;
        std::initializer_list<const char*> Cleared;
    } clearing[] = {
        {"W", {"HBS1", "BEMERKUNG"}, {"HBS2", "NBS1", "CHRSTRAT", "REG", "KOPP"}},
        {"K", {"HBS1", "BEMERKUNG", "CHRSTRAT", "REG", "KOPP"}, {"HBS2", "NBS1"}},
        {"P", {"HBS1", "HBS2", "NBS1", "CHRSTRAT", "REG", "KOPP", "BEMERKUNG"}, {}},
    };
    for (const auto& c : clearing) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        // Every field is filled first, so an empty value afterwards proves that it was cleared and
        // did not just start out empty.
        TQClass_Record* record = Layer(*object, {{"HBS1", c.Code},
                                                 {"HBS2", "x"},
                                                 {"NBS1", "x"},
                                                 {"A1", "2"},
                                                 {"CHRSTRAT", "x"},
                                                 {"REG", "x"},
                                                 {"KOPP", "x"},
                                                 {"BEMERKUNG", "x"}});
        object->TABLES_CalculateRecordFormulas(object->TABLES_FindTable(QStringLiteral("VUKESCHV")), record, -1,
                                               nullptr, {TFormulaCalculationOption::trecfcopt_ObjectTable});
        EXPECT_EQ(Field(record, "HBS1"), QLatin1String(c.Code));
        for (const char* name : c.Kept) {
            // HBS1 holds the code and not "x", and was compared just above. Both sides are wrapped
            // in QLatin1String because comparing the bare pointers would compare addresses, not
            // text.
            if (QLatin1String(name) == QLatin1String("HBS1")) continue;
            EXPECT_EQ(Field(record, name), QStringLiteral("x")) << c.Code << " " << name;
        }
        for (const char* name : c.Cleared) EXPECT_EQ(Field(record, name), QString()) << c.Code << " " << name;
    }
}

// Each block stores records in one table and compares all pictures at once, so the number and
// order of the pictures count as much as their content.
TEST_F(DictionaryCodeRulesTest, GroundwaterKindsAreTheGraphicTypesOfTheirCodes) {
    // GWTYPE: one picture per level, its kind the code's graphic type (0 for a code of none or unknown)
    auto object = Types.NewObject(QStringLiteral("IBBORSND"));
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("IBWATER"));
    SiteObjectFixture::AddRecord(table, {{"GWTYPE", "met"}, {"WDSTGW", "2.5"}, {"WDTGW", "01.02.2021"}});
    SiteObjectFixture::AddRecord(table, {{"GWTYPE", "rest"}, {"WDSTGW", "3"}, {"WTMGW", "10:30"}});
    SiteObjectFixture::AddRecord(table, {{"GWTYPE", "unknown"}, {"WDSTGW", "4"}});
    SiteObjectFixture::AddRecord(table, {{"GWTYPE", "met"}}); // no depth: no picture
    // The first text is a carriage return, the date, a blank and the time. The blank stays when
    // one of them is missing: at its end for the date alone, before "10:30" for the time alone.
    // The sign colour of "rest" does not show for this source.
    EXPECT_EQ(Pictures(*object, "IBWATER"), QStringLiteral("1@2.5 /01.02.2021 |; 4@3 / 10:30|; 0@4"));

    // OENORM: a code of graphic type 2 marks the rise to the second depth, type 7 the second level by direction; a
    // code without graphic type or definition gives no picture
    object = Types.NewObject(QStringLiteral("OENBGLOC"));
    table = object->TABLES_TableNeeded(QStringLiteral("ONGRUNDW"));
    SiteObjectFixture::AddRecord(table, {{"GWART", "met"}, {"GWTIEFEA", "2"}, {"GWDATUMA", "01.02.2021"}});
    SiteObjectFixture::AddRecord(table, {{"GWART", "rise"}, {"GWTIEFEA", "5"}, {"GWTIEFEZ", "3"}});
    SiteObjectFixture::AddRecord(table, {{"GWART", "art"}, {"GWTIEFEA", "6"}, {"GWTIEFEZ", "7"}});
    SiteObjectFixture::AddRecord(table, {{"GWART", "none"}, {"GWTIEFEA", "8"}});
    SiteObjectFixture::AddRecord(table, {{"GWART", "unknown"}, {"GWTIEFEA", "9"}});
    // "rise" from 5 to 3 gives kind 2 at 3 and kind 1 at 5; "art" from 6 to 7 gives kind 7 at 6
    // and kind 2 at 7. Unlike in IBWATER, the unknown code yields no picture instead of one of
    // kind 0.
    EXPECT_EQ(Pictures(*object, "ONGRUNDW"), QStringLiteral("1@2 /01.02.2021|; 2@3; 1@5; 7@6; 2@7"));
    // the kind field's dictionary must be loaded
    table->OwnTableStructure()
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("GWART"))
        ->SetField_Dic(QStringLiteral("NOSUCH"));
    // The five records are unchanged, yet even "met" gives no picture once the field points to a
    // dictionary that was not written.
    EXPECT_EQ(Pictures(*object, "ONGRUNDW"), QString());

    // R1WATREG: the code's graphic type, its long text and sign colour (white is none); an unknown code keeps
    // itself as the text
    object = Types.NewObject(QStringLiteral("R1BORLOG"));
    table = object->TABLES_TableNeeded(QStringLiteral("R1WATREG"));
    SiteObjectFixture::AddRecord(table, {{"WATLEVEL", "met"}, {"WLSTART", "1.5"}, {"WATDATE", "03.02.2021"}});
    SiteObjectFixture::AddRecord(table, {{"WATLEVEL", "rest"}, {"WLSTART", "2"}});
    SiteObjectFixture::AddRecord(table, {{"WATLEVEL", "xyz"}, {"WLSTART", "3"}});
    // The date stands in the second text here, the long text of the code in the first. "rest"
    // carries its colour 0xFF as "#ff", while white leaves "met" without a colour part.
    EXPECT_EQ(Pictures(*object, "R1WATLEV"),
              QStringLiteral("1@1.5 Level met|/03.02.2021; 4@2 Level rest| #ff; 0@3 xyz|"));
}
