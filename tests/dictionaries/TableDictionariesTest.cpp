// Code dictionaries filled from tables, refreshed from a code list and turned into the dictionary editor's table.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_MesValueExtension.h"

#include <initializer_list>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Row = std::vector<const char*>;

// Runs three free functions against small in-memory dictionaries: DICTIONARY_FillFromTable and
// Dictionary_RefreshCodes take codes in from a table, and Dictionary_BuildTable writes a
// dictionary out to one. The static helpers build the inputs, and Codes flattens a dictionary to
// strings, so one list comparison checks codes, texts and order together. Expected errors are
// compared by their numbered message text, not just by exception type. Tests that need the name of
// a standard set GlobalTranslationTypes themselves before using it.
class TableDictionariesTest : public QuarvoTest {
protected:
    // A dictionary of default standard 5 with the codes (code, long text).
    static std::unique_ptr<TQClass_Dictionary> MakeDictionary(const char* ADescriptor,
                                                              std::initializer_list<std::pair<const char*, const char*>> ACodes) {
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        dictionary->Description()->SetDescriptor(QLatin1String(ADescriptor));
        dictionary->Description()->SetDefaultStandard(5);
        for (const auto& [code, longText] : ACodes)
            dictionary->Codes()->CODE_Add(QLatin1String(code), QString::fromUtf8(longText), QString());
        // Runs once the last code is in. The edit-table test calls it again after adding type and
        // parameter data of its own.
        dictionary->REFRESH_CodesRuntimes();
        return dictionary;
    }

    // A table of five text fields (code, long text, norm text, categories, types) with the rows.
    static std::unique_ptr<TQClass_Table> CodeList(std::initializer_list<Row> ARows) {
        // Column positions matter: the refresh tests pass them as plain field indexes, 0 for the
        // code up to 3 for the categories. A column inserted here would shift those calls.
        auto table = MakeTable({{"CODE", "C", 40, 0}, {"LONG", "C", 80, 0}, {"NORM", "C", 40, 0},
                                {"CATS", "C", 40, 0}, {"TYPES", "C", 40, 0}});
        for (const Row& row : ARows) {
            TQClass_Record* record = table->AppendRecord();
            // A row may be shorter than the table; {"A", "Sand"} sets fields 0 and 1 and leaves
            // the rest unset. It must not have more than five entries, because the index goes
            // straight to the field.
            for (int i = 0; i < int(row.size()); ++i) record->SetValue(i, QString::fromUtf8(row[i]));
        }
        return table;
    }

    // Code, default long text and norm text of every code, in list order.
    static QStringList Codes(const TQClass_Dictionary& ADictionary) {
        // Gives one string per code. The bar is written even without a norm text, so "A=Sand|"
        // means that the norm text is empty.
        QStringList result;
        const TQClass_DictionaryCodes& codes = *ADictionary.Codes();
        for (int i = 0; i < codes.Count(); ++i)
            result << codes.Code(i)->Code() + QLatin1Char('=') + codes.Code(i)->DefaultLong() + QLatin1Char('|') +
                          codes.Code(i)->DefaultNormText();
        return result;
    }

    // Looks at the last entry only, so lines before it do not affect the comparison. The error
    // must hold at least one line, or the index would be -1.
    static QString LastLine(const EQuarvoError& E) { return E.Errors().Strings(E.Errors().Count() - 1); }
};

TEST_F(TableDictionariesTest, ACodeTableFillsADictionaryAndRefusesRepetitions) {
    auto dictionary = MakeDictionary("SAND", {});
    // B's text loses its trailing blanks, then equals A's "Sand" and gets its own code in
    // brackets. C has no long text and the fourth row has no code, so both are skipped. "D " is
    // stored as "D", and its "Kies" stays plain because the skipped row never claimed that text.
    DICTIONARY_FillFromTable(
        *CodeList({{"A", "Sand", "N1"}, {"B", "Sand  ", "N2"}, {"C", ""}, {"", "Kies"}, {"D ", "Kies"}}), *dictionary,
        true);
    EXPECT_EQ(Codes(*dictionary), QStringList({"A=Sand|N1", "B=Sand [B]|N2", "D=Kies|"}));

    // Without the norm flag the third field is not read.
    dictionary = MakeDictionary("SAND", {});
    DICTIONARY_FillFromTable(*CodeList({{"A", "Sand", "N1"}}), *dictionary, false);
    EXPECT_EQ(Codes(*dictionary), QStringList({"A=Sand|"}));

    // A repeated code: the codes before it stay.
    dictionary = MakeDictionary("SAND", {});
    // A and B are added before the second A raises, which is why the count checked afterwards is
    // 2. FAIL returns from the test, so that check is reached only through the catch.
    try {
        DICTIONARY_FillFromTable(*CodeList({{"A", "Sand"}, {"B", "Kies"}, {"A", "Ton"}}), *dictionary, false);
        FAIL() << "a repeated code must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), GetTextFmt(1740, {QStringLiteral("A")}));
    }
    EXPECT_EQ(dictionary->Codes()->Count(), 2);

    // A long text that stays repeated with its code.
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    dictionary = MakeDictionary("SAND", {});
    try {
        // Adding the code does not always make a text unique. A already holds "Sand [B]" and X
        // holds "Sand", so B's "Sand" is first extended to "Sand [B]" and then collides with A.
        // The message names the extended text.
        DICTIONARY_FillFromTable(*CodeList({{"A", "Sand [B]"}, {"X", "Sand"}, {"B", "Sand"}}), *dictionary, false);
        FAIL() << "a repeated long text must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), GetTextFmt(1742, {GlobalTranslationTypes->GetTypeName(5), QStringLiteral("Sand [B]")}));
    }
}

TEST_F(TableDictionariesTest, ACodeListRefreshesTheCodesOfADictionary) {
    auto dictionary = MakeDictionary("KIES", {{"A", "Sand"}, {"B", "Kies"}, {"OLD", "Alt"}});
    dictionary->Codes()->FindCode(QStringLiteral("A"), false)->SetCodeCategories(QStringLiteral("BY,HE"));
    TStringList errors;
    // The list is deliberately unsorted, while the result comes out in code order. OLD is not in
    // the list and disappears. C and D repeat texts already in use: D has a norm text and gets
    // "[DN]", C has none and falls back to "[C]". A and B match existing codes and keep their
    // plain texts.
    Dictionary_RefreshCodes(*CodeList({{"B", "Kies"},
                                       {"A", "Sand", "", "HE, NW,XX"},
                                       {"C", "Sand"},
                                       {"D", "Kies", "DN"},
                                       {"E", "Lehm", "", "XX"}}),
                            *dictionary, 0, 1, 2, 3, 0x21, QStringLiteral("BY,HE,NW"), false, &errors);
    EXPECT_EQ(Codes(*dictionary), QStringList({"A=Sand|", "B=Kies|", "C=Sand [C]|", "D=Kies [DN]|DN", "E=Lehm|"}));
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();
    // Existing categories first, the new ones after them, each once.
    EXPECT_EQ(codes.FindCode(QStringLiteral("A"), false)->CodeCategories(), QStringLiteral("BY,HE,NW,XX"));
    // The options argument 0x21 reaches C, which this refresh created. A existed before and keeps
    // its 0.
    EXPECT_EQ(codes.FindCode(QStringLiteral("C"), false)->CodeBaseOptions(), 0x21u);
    EXPECT_EQ(codes.FindCode(QStringLiteral("A"), false)->CodeBaseOptions(), 0u);
    // One message per unknown category, however many codes carry it.
    EXPECT_EQ(errors.Count(), 1);
    // A and E both carry XX, yet the list passed in receives a single line.
    EXPECT_EQ(errors[0], GetTextFmt(9319, {QStringLiteral("XX")}));
    // The long references follow the refresh.
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Kies [DN]"))->Code(), QStringLiteral("D"));
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Alt")), nullptr);
}

TEST_F(TableDictionariesTest, RefreshingChecksTheListAndKeepsTheDictionaryUsable) {
    // A repeated code and an empty long text raise; the codes refreshed so far stay, sorted and searchable.
    auto dictionary = MakeDictionary("KIES", {{"B", "Kies"}});
    try {
        // An index of -1 stands for a column that is not read, here norm text and categories. Z
        // and A are taken over before the second Z raises.
        Dictionary_RefreshCodes(*CodeList({{"Z", "Ton"}, {"A", "Sand"}, {"Z", "Ton"}}), *dictionary, 0, 1, -1, -1, 0,
                                QString(), false, nullptr);
        FAIL() << "a repeated code must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), GetTextFmt(1740, {QStringLiteral("Z")}));
    }
    // A came after Z in the list but is at index 0, so the sorting happens even when the refresh
    // ends in an exception.
    EXPECT_EQ(dictionary->Codes()->Code(0)->Code(), QStringLiteral("A"));
    EXPECT_NE(dictionary->Codes()->FindCode(QStringLiteral("Z"), false), nullptr);
    try {
        // An empty long text is an error here, whereas DICTIONARY_FillFromTable just skips such a
        // row. The message names the dictionary by its descriptor, not the code.
        Dictionary_RefreshCodes(*CodeList({{"A", ""}}), *dictionary, 0, 1, -1, -1, 0, QString(), false, nullptr);
        FAIL() << "an empty long text must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(LastLine(E), GetTextFmt(1737, {QStringLiteral("KIES")}));
    }

    // SEP3 mode: no code, a "." in the code, or no types in a SEP3 dictionary skip the record; repetitions pass.
    dictionary = MakeDictionary("S3", {{"A", "Sand"}});
    // Bit 4 marks the dictionary as a SEP3 one, which makes the empty types field of C a reason to
    // skip it.
    dictionary->Description()->SetOptions(1u << 4);
    // The second A would raise in the normal mode but passes here. "B.1" is dropped for its dot,
    // the fourth row for its missing code and C for its missing types, which leaves A and D.
    Dictionary_RefreshCodes(*CodeList({{"A", "Sand", "", "", "1"},
                                       {"A", "Sand", "", "", "1"},
                                       {"B.1", "x", "", "", "1"},
                                       {"", "y", "", "", "1"},
                                       {"C", "Ton", "", "", ""},
                                       {"D", "Kies", "", "", "2"}}),
                            *dictionary, 0, 1, -1, -1, 0, QString(), true, nullptr);
    EXPECT_EQ(Codes(*dictionary), QStringList({"A=Sand|", "D=Kies|"}));

    // The two state-key dictionaries carry the norm text in the long text.
    dictionary = MakeDictionary("bl30192", {});
    // The round brackets do not come from a repetition, as both long texts are unique; the
    // descriptor "bl30192" brings them about. Hamburg has no norm text and gets no brackets.
    Dictionary_RefreshCodes(*CodeList({{"01", "Kiel", "SH"}, {"02", "Hamburg"}}), *dictionary, 0, 1, 2, -1, 0,
                            QString(), false, nullptr);
    EXPECT_EQ(Codes(*dictionary), QStringList({"01=Kiel (SH)|SH", "02=Hamburg|"}));
}

TEST_F(TableDictionariesTest, ADictionaryBecomesTheEditTable) {
    GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    auto dictionary = MakeDictionary("GEN", {{"B", "Kies"}, {"A", "Sand"}});
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    TQClass_DictionaryCode& sand = *codes.FindCode(QStringLiteral("A"), false);
    sand.SetCodeCategories(QStringLiteral("BY"));
    // Bit 0 of the dictionary's options is not bit 0 in the table: CODE_OPT uses its own bit
    // positions, where the colon counts 32.
    sand.SetCodeBaseOptions(1u << 0); // colon
    sand.SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Qualitaet);
    // Only A gets a text for standard 7, so B shows what an untranslated code leaves in CODE_L7.
    auto* english = sand.CodeDefs()->AddClassToCollection<TQClass_DictionaryCodeDef>();
    english->SetCodeStandard(7);
    english->SetLong(QStringLiteral("sand"));
    auto* type = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
    type->SetTypeID(3);
    type->SetTypeName(QStringLiteral("Bodenart"));
    type->SetTypeOption(4);
    sand.CodeTypes()->Types()->AddID(3);
    // Type 3 has a name and 9 has none, so the attributes column tests both cases at once.
    sand.CodeTypes()->Attributes()->AddIDs({3, 9});
    const auto addParam = [&](const char* AName, const char* ADefault, const char* AEnglish) {
        auto* param = dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(QLatin1String(AName));
        // the new parameter has its default definition (standard 5) already
        param->ParamDefs()->LanguageParamDefNeeded(5)->SetContent(QLatin1String(ADefault));
        param->ParamDefs()->LanguageParamDefNeeded(7)->SetContent(QLatin1String(AEnglish));
    };
    // Both texts end in a blank on purpose: the table marks such an end with an apostrophe, as in
    // "mit '".
    addParam("$PRE", "mit ", "with ");
    addParam("$trnumb1", "schwach ", "slightly ");
    dictionary->REFRESH_CodesRuntimes();

    // Both layouts are built from the same dictionary, so the first build must leave it unchanged
    // for the second.
    for (const bool forEditor : {true, false}) {
        auto table = CreateRoot<TQClass_Table>();
        Dictionary_BuildTable(*table, *dictionary, forEditor);
        const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
        QStringList names;
        for (int i = 0; i < fields.Count(); ++i) names << fields.FieldDef(i)->Field_Name();
        QStringList expected({"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L5", "CODE_L7"});
        if (!forEditor) expected << QStringList({"CODE_TYP1", "CODE_TYP2", "CODE_TYP3"});
        // Stops the test on a mismatch, because the checks below address fields by position.
        ASSERT_EQ(names, expected);
        EXPECT_EQ(fields.FieldDef(0)->Field_Long(), GetText(1778));
        EXPECT_TRUE(fields.FieldDef(0)->IsRequired());
        EXPECT_EQ(fields.FieldDef(0)->Field_Fmt(), QStringLiteral("30"));
        EXPECT_EQ(fields.FieldDef(1)->Field_Long(), GetText(1779));
        EXPECT_EQ(fields.FieldDef(2)->FieldTypeType(), TQuarvoFieldType::quarft_Int);
        EXPECT_EQ(fields.FieldDef(3)->Field_Long(), GlobalTranslationTypes->GetTypeName(5));
        // Only the column of the default standard 5 is required; a translation may stay empty.
        EXPECT_TRUE(fields.FieldDef(3)->IsRequired());
        EXPECT_FALSE(fields.FieldDef(4)->IsRequired());
        EXPECT_EQ(fields.FieldDef(4)->Field_Dic(), QStringLiteral("@BTN3DOTS"));

        // The five rows are the codes A and B, the two parameters and the type, in that order. The
        // fixed record numbers below depend on it.
        ASSERT_EQ(table->RecordCount(), 5);
        const TQClass_Record& a = *table->GetRecord(0);
        EXPECT_EQ(a.GetValue(0), QStringLiteral("A"));
        // Categories have no column of their own; they travel as a comment attached to the value
        // in CODE_INP.
        EXPECT_EQ(a.MEMValues()->GetRecordValue(0)->MesValExt->GetMesComment(), QStringLiteral("BY"));
        EXPECT_EQ(a.GetValue(2), QStringLiteral("544")); // quality 2^9 and colon 2^5
        EXPECT_EQ(a.GetValue(3), QStringLiteral("Sand"));
        EXPECT_EQ(a.GetValue(4), QStringLiteral("sand"));
        EXPECT_EQ(table->GetRecord(1)->GetValue(4), QString()); // B has no English text
        const TQClass_Record& pre = *table->GetRecord(2);
        EXPECT_EQ(pre.GetValue(0), QStringLiteral("$PRE"));
        EXPECT_EQ(pre.GetValue(3), QStringLiteral("mit '"));
        EXPECT_EQ(pre.GetValue(4), QStringLiteral("with '"));
        const TQClass_Record& trnumb = *table->GetRecord(3);
        // The default text of $trnumb1 goes to CODE_L5 for the editor and to CODE_OPT otherwise,
        // without the apostrophe. Its English text is in CODE_L7 with the apostrophe both times.
        EXPECT_EQ(trnumb.GetValue(forEditor ? 3 : 2), QStringLiteral("schwach "));
        EXPECT_EQ(trnumb.GetValue(forEditor ? 2 : 3), QString());
        EXPECT_EQ(trnumb.GetValue(4), QStringLiteral("slightly '"));
        const TQClass_Record& typeRow = *table->GetRecord(4);
        // The row's code is "$TYP" followed by the type ID, with the type option in CODE_OPT and
        // the type name in CODE_L5.
        EXPECT_EQ(typeRow.GetValue(0), QStringLiteral("$TYP3"));
        EXPECT_EQ(typeRow.GetValue(2), QStringLiteral("4"));
        EXPECT_EQ(typeRow.GetValue(3), QStringLiteral("Bodenart"));
        if (!forEditor) {
            // The first type column shows the code's types and the third its attributes.
            // Attributes 3 and 9 give "Bodenart" plus an empty place after the comma, so positions
            // still match the IDs.
            EXPECT_EQ(a.GetValue(5), QStringLiteral("Bodenart"));
            EXPECT_EQ(a.GetValue(6), QString());
            EXPECT_EQ(a.GetValue(7), QStringLiteral("Bodenart,")); // type 9 has no name: an empty place
        }
    }
}

} // namespace
