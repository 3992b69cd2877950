// Description standards and long texts: which text a definition reads, the stored and the localised texts, and the
// operations on a standard across a whole dictionary.
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TResourceLanguage;

class DictionaryLanguagesTest : public QuarvoTest {
protected:
    // The translation types are made anew for each test after the base set-up. The call to release
    // hands the object over to the global pointer, so the local owner does not destroy it at the
    // end of this method. The tests below rely on standard 1 being German and standard 5 English.
    void SetUp() override {
        QuarvoTest::SetUp();
        GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    }
};

TEST_F(DictionaryLanguagesTest, ALongTextIsReadInTheInterfaceLanguageWithItsFallBacks) {
    struct Case {
        std::initializer_list<std::pair<TResourceLanguage, const char*>> Entries;
        TResourceLanguage Interface;
        const char* Expected;
    };
    // The cases fix the order of the fall-backs. With a Dutch interface and no Dutch entry,
    // English wins over German; with a French one and no English entry, German wins over Dutch.
    // After that an entry in some other language is taken, as with Swedish. An empty entry counts
    // as none, and only then does the stored text answer.
    for (const Case& c : {Case{{{gstr_german, "Sand"}, {gstr_english, "sand"}}, gstr_dutch, "sand"},
                          Case{{{gstr_german, "Sand"}, {gstr_dutch, "zand"}}, gstr_france, "Sand"},
                          Case{{{gstr_dutch, "zand"}}, gstr_english, "zand"},
                          Case{{{gstr_swedish, "sand (sv)"}}, gstr_dutch, "sand (sv)"},
                          Case{{{gstr_german, ""}}, gstr_german, "stored"},
                          Case{{}, gstr_german, "stored"}}) {
        auto def = CreateRoot<TQClass_DictionaryCodeDef>();
        // The stored text is set through its property number. SetLong would also add an entry in
        // the interface language, and the fall-back to "stored" could not be seen.
        def->SetPVString(2, QStringLiteral("stored"));
        for (const auto& [language, text] : c.Entries) def->Long_LocalizeStrings()->AddString(language, QLatin1String(text));
        // Long looks at this global when it is called, so it has to be set before the check.
        CurrentUILanguage = c.Interface;
        EXPECT_EQ(def->Long(), QLatin1String(c.Expected)) << c.Expected;
    }
}

TEST_F(DictionaryLanguagesTest, AStoredLongTextGainsTheEntryOfItsStandardsLanguageOnLoading) {
    auto dictionary = MakeDictionary({{"S", "Sand"}}, 1);
    TQClass_DictionaryCodeDef& def = *dictionary->Codes()->Code(0)->CodeDefs()->DefaultCodeDef();
    def.Long_LocalizeStrings()->FreeAll();   // as in files written before the localised texts
    // Writing and reading back is what triggers the repair; the definition in the original
    // dictionary keeps its empty list.
    auto loaded = Reloaded(*dictionary);
    const TQClass_LocalizeStrings& names = *loaded->Codes()->Code(0)->CodeDefs()->DefaultCodeDef()->Long_LocalizeStrings();
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names.GetString(gstr_german), QStringLiteral("Sand"));   // standard 1 is German
    // None of these languages has an entry, so all three fall back to the single German one that
    // loading added.
    for (TResourceLanguage language : {gstr_english, gstr_dutch, gstr_russian}) {
        CurrentUILanguage = language;
        EXPECT_EQ(loaded->Codes()->Code(0)->DefaultLong(), QStringLiteral("Sand"));
    }
}

TEST_F(DictionaryLanguagesTest, WritingInAnotherLanguageLeavesTheStoredTextAtTheStandardsOwn) {
    // The dictionary is built with a German interface so that "Sand" becomes the German entry. The
    // later restoring of the stored text depends on that entry.
    CurrentUILanguage = gstr_german;
    auto dictionary = MakeDictionary({{"S", "Sand"}}, 1);
    TQClass_DictionaryCodeDef& def = *dictionary->Codes()->Code(0)->CodeDefs()->DefaultCodeDef();
    CurrentUILanguage = gstr_english;
    def.SetLong(QStringLiteral("sand"));
    EXPECT_EQ(def.Long_LocalizeStrings()->GetString(gstr_english), QStringLiteral("sand"));
    // SetLong has also replaced the stored text, although standard 1 is German. Until
    // LocalizeToStream runs, the stored text is the one written last.
    EXPECT_EQ(def.LongStream(), QStringLiteral("sand"));
    dictionary->LocalizeToStream();
    EXPECT_EQ(def.LongStream(), QStringLiteral("Sand"));
    // an empty text removes the entry of the interface language
    def.SetLong(QString());
    EXPECT_TRUE(def.Long_LocalizeStrings()->GetString(gstr_english).isEmpty());
    // With the English entry gone, the English interface falls back to the German text, so an
    // emptied text still reads as something.
    EXPECT_EQ(def.Long(), QStringLiteral("Sand"));
}

TEST_F(DictionaryLanguagesTest, TranslationsChooseTheirDefinition) {
    auto dictionary = MakeTestDictionary();
    TQClass_DictionaryCode& sand = *dictionary->SEARCH_SearchCode(QStringLiteral("S"), false);
    TQClass_DictionaryCode& fine = *dictionary->SEARCH_SearchCode(QStringLiteral("fs4"), false);
    // Standard 0 means the default standard, here 1. Standard 2 has no definition, and with false
    // as the second argument the result is empty and not the default text.
    EXPECT_EQ(sand.TranslationLong(0, false), QStringLiteral("Sand"));
    EXPECT_EQ(sand.TranslationLong(5, false), QStringLiteral("sand"));
    EXPECT_EQ(sand.TranslationLong(2, false), QString());
    // The long text is "Feinsand [fein]". The translation drops the comment in brackets, while
    // FindLong further down keeps it.
    EXPECT_EQ(fine.TranslationLong(0, true), QStringLiteral("Feinsand"));
    // A blank in single quotes gives the blank itself, a bare blank stays as it is, and other
    // texts pass unchanged.
    for (const auto& [norm, expected] : {std::pair{"' '", " "}, std::pair{" ", " "}, std::pair{"S", "S"}}) {
        sand.SetDefaultNormText(QLatin1String(norm));
        EXPECT_EQ(sand.TranslationNorm(0), QLatin1String(expected)) << norm;
    }
    EXPECT_EQ(sand.TranslationNorm(2), QString());

    // the input language picks the first standard of its language that has a text; comments go
    TIntegerList german;
    german.Add(1);
    EXPECT_EQ(fine.FindLong(false, german), QStringLiteral("Feinsand [fein]"));
    EXPECT_EQ(fine.FindLong(true, german), QStringLiteral("Feinsand [fein]"));
    struct Case {
        TResourceLanguage Input;
        TResourceLanguage Interface;
        const char* Expected;
    };
    // With automatic input the interface language decides. A fixed input language overrides it, as
    // English does over a German interface. French has no standard with a text here, so the
    // default "Feinsand" comes out even though the interface is English.
    for (const Case& c : {Case{gstr_automatic, gstr_german, "Feinsand"}, Case{gstr_automatic, gstr_english, "fine sand"},
                          Case{gstr_english, gstr_german, "fine sand"}, Case{gstr_france, gstr_english, "Feinsand"}}) {
        DataInputLanguage = c.Input;
        CurrentUILanguage = c.Interface;
        EXPECT_EQ(fine.TranslationInputLong(), QLatin1String(c.Expected)) << c.Expected;
    }
    // The loop leaves its last values in the globals. Both are set again because the next two
    // results depend on the English interface.
    DataInputLanguage = gstr_automatic;
    CurrentUILanguage = gstr_english;
    // The third argument decides whether standard 1 answers in the interface language or in its
    // own.
    EXPECT_EQ(fine.TranslationLong(1, false, true), QStringLiteral("fine sand"));
    EXPECT_EQ(fine.TranslationLong(1, false, false), QStringLiteral("Feinsand"));

    // a text the list holds already, compared without case, gets its code
    TStringList list;
    list.Add(QStringLiteral("SAND"));
    // "SAND" and "Sand" count as the same text, so the new entry becomes "Sand [S]" and can be
    // told apart. The object beside it is the code itself, not a copy.
    sand.AddLongToList(true, german, list);
    EXPECT_EQ(list.Strings(1), QStringLiteral("Sand [S]"));
    EXPECT_EQ(list.Objects(1), &sand);
}

TEST_F(DictionaryLanguagesTest, StandardsAreCopiedRemovedAndCarriedAcrossTheDictionary) {
    auto dictionary = MakeTestDictionary();
    TQClass_DictionaryCode& sand = *dictionary->SEARCH_SearchCode(QStringLiteral("S"), false);

    // a copy onto the same standard appends a second definition; the first is still the one found
    dictionary->CopyLanguage(1, 1);
    // S starts with definitions for the standards 1 and 5; the copy of standard 1 is the third.
    // FindCodeDef returns the first match, so the appended one stays hidden while the first
    // exists.
    ASSERT_EQ(sand.CodeDefs()->Count(), 3);
    EXPECT_EQ(sand.CodeDefs()->FindCodeDef(1), sand.CodeDefs()->CodeDef(0));
    sand.CodeDefs()->CodeDef(2)->SetLong(QStringLiteral("copy"));
    EXPECT_EQ(sand.DefaultLong(), QStringLiteral("Sand"));
    // a copy keeps what the target has
    dictionary->CopyLanguage(1, 7);
    EXPECT_EQ(dictionary->Codes()->Languages, QVector<quint16>({1, 5, 7}));
    EXPECT_EQ(sand.CodeDefs()->FindCodeDef(7)->Sign()->Sign1(), 12);
    EXPECT_EQ(dictionary->Params()->FindParam(QStringLiteral("$TRPLUS"))->ParamDefs()->ParamContent(7),
              QStringLiteral("und"));

    dictionary->RemoveLanguage(7);
    EXPECT_EQ(sand.CodeDefs()->FindCodeDef(7), nullptr);
    EXPECT_EQ(dictionary->Codes()->Languages, QVector<quint16>({1, 5}));
    // removing the default standard leaves every default long text empty
    dictionary->RemoveLanguage(1);
    // Standard 1 is removed twice because the copy onto itself had given the codes a second
    // definition of it.
    dictionary->RemoveLanguage(1);
    for (int i = 0; i < dictionary->Codes()->Count(); ++i) EXPECT_TRUE(dictionary->Codes()->Code(i)->DefaultLong().isEmpty());
    EXPECT_EQ(dictionary->Codes()->Languages, QVector<quint16>({5}));
    // The default standard does not move by itself when its definitions are gone. The default
    // texts stay empty until another standard is chosen.
    dictionary->ChangeDefaultLanguage(5);
    EXPECT_EQ(sand.DefaultLong(), QStringLiteral("sand"));

    // German texts of standard 1 carried into the English standard 5 as its German translations
    auto carried = MakeTestDictionary();
    carried->CopyResLanguage(1, 5);
    const TQClass_DictionaryCodeDef& english = *carried->SEARCH_CodeDef(QStringLiteral("S"), 5);
    EXPECT_EQ(english.Long_LocalizeStrings()->GetString(gstr_german), QStringLiteral("Sand"));
    // Only the German entry is added; the English text of the definition stays as it was.
    EXPECT_EQ(english.Long_LocalizeStrings()->GetString(gstr_english), QStringLiteral("sand"));
    EXPECT_TRUE(carried->HasDifferentResourceLanguage(1));
    std::vector<TQClass_DictionaryCodeDef*> others;
    carried->GetDifferentResourceLanguageList(1, others);
    // Several codes have an English definition, yet the list holds one entry for standard 5.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0]->CodeStandard(), 5);
    // An empty dictionary has no other standard to compare with and answers false.
    EXPECT_FALSE(CreateRoot<TQClass_Dictionary>()->HasDifferentResourceLanguage(1));
}

TEST_F(DictionaryLanguagesTest, ASymbolCountsOnlyUntilTheFirstCodeWithoutTheStandard) {
    auto dictionary = MakeTestDictionary();    // G (first) has symbol 3 in standard 1
    EXPECT_TRUE(dictionary->HasSymbol(1));
    EXPECT_FALSE(dictionary->HasSymbol(5));    // no symbols in standard 5
    dictionary->Codes()->Code(0)->CodeDefs()->RemoveCodeDef(1);
    // G keeps definitions of other standards but none of standard 1. The search ends at this gap
    // and does not go on to fs4.
    dictionary->Codes()->Code(0)->CodeDefs()->LanguageCodeDefNeeded(9);
    EXPECT_FALSE(dictionary->HasSymbol(1));    // fs4 has one, but G comes first without a definition
}

} // namespace
