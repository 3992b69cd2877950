// The searches of a dictionary: markers, DB codes, concatenated codes, the nearest index, drop-down lists, the
// search lists, and the checks of codes, parameters and typed long texts.
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/DictionaryTestSupport.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DictionarySearchTest : public QuarvoTest {
protected:
    // The translation types are set up afresh for each test, and release hands them over to the
    // global pointer.
    void SetUp() override {
        QuarvoTest::SetUp();
        GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
    }
};

// Copying into a QStringList lets a check compare number, order and content of the entries at once
// and print both lists when it fails.
QStringList Texts(const TStringList& AList) {
    QStringList texts;
    for (int i = 0; i < AList.Count(); ++i) texts << AList.Strings(i);
    return texts;
}

TEST_F(DictionarySearchTest, AMarkerBelongsToTheCodeOnlyWhenTheCodeWithItExists) {
    struct Case {
        std::initializer_list<std::pair<const char*, const char*>> Codes;
        const char* ExtFound;      // SEARCH_CODEExt of T with "?"
        QChar MarkerAfter;
        const char* Recode;        // SEARCH_GetRecodeDB of T with "?"
    };
    // When "T?" is a code, the marker is used up and comes back as a blank. When only "T" exists,
    // it is found and the marker is left for the caller. The DB search prefers the other way: it
    // takes "T" first and turns to "T?" only when there is no "T". Without a match it returns the
    // text it was given.
    for (const Case& c : {Case{{{"T", "t"}, {"T?", "t?"}}, "T?", u' ', "DB-T"},
                          Case{{{"T", "t"}}, "T", u'?', "DB-T"},
                          Case{{{"T?", "t?"}}, "T?", u' ', "DB-T?"},
                          Case{{{"X", "x"}}, "", u'?', "T"}}) {
        auto dictionary = MakeDictionary(c.Codes);
        // The DB codes are made from the codes, so the expected text shows which code was taken. X
        // gets none and stays out of the result.
        for (int i = 0; i < dictionary->Codes()->Count(); ++i)
            if (dictionary->Codes()->Code(i)->Code() != QLatin1String("X"))
                dictionary->Codes()->Code(i)->SetCodeDB(QStringLiteral("DB-") + dictionary->Codes()->Code(i)->Code());
        // The search changes the marker, so each case needs a fresh one.
        QChar marker = u'?';
        const TQClass_DictionaryCode* found = dictionary->SEARCH_CODEExt(QStringLiteral("T"), marker, nullptr);
        // No match is a null pointer; it is turned into an empty text so that one comparison
        // covers both outcomes.
        EXPECT_EQ(found ? found->Code() : QString(), QLatin1String(c.ExtFound)) << c.ExtFound;
        EXPECT_EQ(marker, c.MarkerAfter) << c.ExtFound;
        EXPECT_EQ(dictionary->SEARCH_GetRecodeDB(QStringLiteral("T"), u'?'), QLatin1String(c.Recode)) << c.Recode;
    }
    // a restriction by the beginning of the code, and a class expression that selects nothing
    auto dictionary = MakeDictionary({{"T", "t"}});
    TDictionaryQueryRestriction restriction;
    restriction.CodeStartsWith = QStringLiteral("S");
    QChar none = u' ';
    EXPECT_EQ(dictionary->SEARCH_CODEExt(QStringLiteral("T"), none, &restriction), nullptr);
    // Without clearing, the beginning "S" would still shut out T, and the result would say nothing
    // about the class expression.
    restriction.Clear();
    restriction.ClassNodes = QStringLiteral("U\tNOCLASS");
    EXPECT_EQ(dictionary->SEARCH_CODEExt(QStringLiteral("T"), none, &restriction), nullptr);
    // The flag tells a caller that the class expression selected nothing at all, which differs
    // from a code that merely lies outside it.
    EXPECT_TRUE(restriction.EmptyClass);
    EXPECT_EQ(dictionary->SEARCH_GetRecodeDB(QString(), u'?'), QString());
}

TEST_F(DictionarySearchTest, ConcatenatedCodesAreCutFromTheEnd) {
    auto dictionary = MakeDictionary({{"rt", "red"}, {"br", "brown"}, {"g", "yellow"}});
    struct Case {
        const char* Text;
        QStringList Entries;
        QList<bool> WithCode;
    };
    // The codes are taken off from the end, yet the entries stand in reading order. Parts that
    // match no code, such as "x" or "=", are kept as entries without an object, and the two signs
    // at the end of "rtbr==" come out as one entry. An empty text gives an empty list.
    for (const Case& c : {Case{"rtbr", {"rt", "br"}, {true, true}}, Case{"rt=br", {"rt", "=", "br"}, {true, false, true}},
                          Case{"rtxbr", {"rt", "x", "br"}, {true, false, true}},
                          Case{"rtbr==", {"rt", "br", "="}, {true, true, false}}, Case{"", {}, {}}}) {
        TStringList list;
        dictionary->SEARCH_ConcatCodes(QLatin1String(c.Text), nullptr, list);
        EXPECT_EQ(Texts(list), c.Entries) << c.Text;
        // Both lengths limit the loop because the comparison before it does not stop the test when
        // the numbers differ.
        for (int i = 0; i < list.Count() && i < c.WithCode.size(); ++i)
            EXPECT_EQ(list.Objects(i) != nullptr, c.WithCode[i]) << c.Text << " " << i;
    }
    for (const auto& [standard, expected] : {std::pair{1, "rötbräunlich"}, std::pair{25, "rötbräunlich"},
                                             std::pair{34, "rötbräunlich"}, std::pair{5, "rotbraun="},
                                             std::pair{2, "rotbraun="}})
        EXPECT_EQ(TQClass_Dictionary::SEARCH_ReplaceLich(QStringLiteral("rotbraun"), quint16(standard)),
                  QString::fromUtf8(expected))
            << standard;
    // The vowels change only in lower case, so "ROT" keeps its O and still gets the ending. In the
    // standards 5 and 2 of the list above a "=" is added instead and the vowels stay.
    EXPECT_EQ(TQClass_Dictionary::SEARCH_ReplaceLich(QStringLiteral("ROT"), 1), QStringLiteral("ROTlich"));
}

TEST_F(DictionarySearchTest, TheNearestIndexStaysWithinTheCodeList) {
    auto dictionary = MakeDictionary({{"B", "beta"}, {"D", "delta"}, {"F", "alpha"}});
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();
    struct Case {
        const char* Key;
        bool Long;
        int Index;
    };
    // The index belongs to the code order B, D, F, even when the key is a long text. Key "C" leads
    // to the next code D, index 1; "Z" lies behind the last code and gives 2. Among the long texts
    // "a" leads to "alpha", which belongs to F and therefore gives 2, and "c" leads to "delta" at
    // 1.
    for (const Case& c : {Case{"", false, 0}, Case{"", true, 0}, Case{"A", false, 0}, Case{"C", false, 1},
                          Case{"D", false, 1}, Case{"Z", false, 2}, Case{"a", true, 2}, Case{"beta", true, 0},
                          Case{"c", true, 1}, Case{"zeta", true, 2}})
        EXPECT_EQ(codes.GetNearestIndex(QLatin1String(c.Key), c.Long), c.Index) << c.Key << c.Long;
    // An empty list also answers 0, which is then no valid position. A caller has to check the
    // count before using the index.
    EXPECT_EQ(CreateRoot<TQClass_Dictionary>()->Codes()->GetNearestIndex(QStringLiteral("x"), false), 0);
}

TEST_F(DictionarySearchTest, CodesDifferingInCaseAreEachFoundWithCase) {
    // The three codes are equal without case, so an order or search that ignores case could hide
    // two of them.
    auto dictionary = MakeDictionary({{"sa", "1"}, {"SA", "2"}, {"Sa", "3"}});
    for (const char* code : {"SA", "Sa", "sa"})
        EXPECT_EQ(dictionary->SEARCH_SearchCode(QLatin1String(code), false)->Code(), QLatin1String(code));
    // None of the three is written "sA", and the search with regard to case must not fall back to
    // a similar one.
    EXPECT_EQ(dictionary->SEARCH_SearchCode(QStringLiteral("sA"), false), nullptr);
    // without case the halving lands on one of them or on none: whichever it is, it differs only in case
    if (const TQClass_DictionaryCode* any = dictionary->SEARCH_SearchCode(QStringLiteral("sA"), true)) {
        EXPECT_EQ(any->Code().toUpper(), QStringLiteral("SA"));
    }
}

TEST_F(DictionarySearchTest, LongTextsLeadBackToTheFirstCodeInCodeOrder) {
    auto dictionary = MakeDictionary({{"SB", "Sand"}, {"G", "Gravel"}, {"SA", "Sand"}, {"X", ""}});
    const TQClass_DictionaryCodes& codes = *dictionary->Codes();   // G, SA, SB, X
    // SB was added first, but the codes are sorted, so SA at index 1 is the first one with this
    // text.
    EXPECT_EQ(codes.SEARCH_CodeIndexByDefaultLong(QStringLiteral("Sand")), 1);
    // X has an empty long text, yet an empty text finds no index.
    EXPECT_EQ(codes.SEARCH_CodeIndexByDefaultLong(QString()), -1);
    EXPECT_EQ(codes.SEARCH_CodeIndexByDefaultLong(QStringLiteral("sand")), -1);
    int item = -1;
    // The search returns a position in the list of references, not in the codes. The entry found
    // there carries the index of the code, again 1 for SA.
    EXPECT_TRUE(codes.LongReferences.Search(QStringLiteral("Sand"), item));
    EXPECT_EQ(codes.LongReferences.At(item)->CodeItemIndex, 1);
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("sand"), true), QStringLiteral("SA"));
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QStringLiteral("sand"), false), QString());
    // only the search with regard to case refuses an empty text
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QString(), true), QStringLiteral("X"));
    EXPECT_EQ(dictionary->SEARCH_CodeStringByDefaultLong(QString(), false), QString());
    QString code;
    // The flag starts as true so that the false checked below must have been set by the search.
    bool emptyClass = true;
    EXPECT_TRUE(dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Gravel"), QString(), code, emptyClass));
    EXPECT_EQ(code, QStringLiteral("G"));
    EXPECT_FALSE(emptyClass);
    // The code still holds "G" from the call before. A search that fails must empty it, so that a
    // caller cannot go on with an old result.
    EXPECT_FALSE(dictionary->SEARCH_CodeStringByInputLong(QStringLiteral("Gravel"), QStringLiteral("U\tNONE"), code,
                                                          emptyClass));
    EXPECT_TRUE(emptyClass);
    EXPECT_TRUE(code.isEmpty());
}

TEST_F(DictionarySearchTest, ValidationReportsTheFirstFailingCheck) {
    auto dictionary = MakeDictionary({{"A", "Alpha"}, {"B", "Beta"}});
    auto* param = dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
    param->SetParamName(QStringLiteral("$TRPLUS"));
    auto* type = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
    type->SetTypeID(4);
    // This turns an outcome into one number: 0 for valid, the number of the text for a known
    // error, -1 when the method refuses but the info still says valid, and -2 for a text not in
    // the list. Results that contradict each other thus fail the check too.
    const auto check = [](bool AValid, const TTQ_ValidInfo& AInfo) {
        return AValid ? 0 : (AInfo.IsValid ? -1 : AInfo.ErrorMessage == GetText(1770)   ? 1770
                                              : AInfo.ErrorMessage == GetText(1801) ? 1801
                                              : AInfo.ErrorMessage == GetText(1771) ? 1771
                                              : AInfo.ErrorMessage == GetText(1769) ? 1769
                                              : AInfo.ErrorMessage == GetText(1772) ? 1772
                                                                                     : -2);
    };
    // a new code, not yet in the dictionary; codes compare with case
    for (const auto& [code, text] : {std::pair{"", 1770}, std::pair{"A B", 1801}, std::pair{" A", 1801},
                                     std::pair{"A", 1771}, std::pair{"a", 0}}) {
        // The code stays outside the dictionary, so "A" meets the existing A as a duplicate, while
        // "a" is free. The empty code has its own text, and a blank is refused inside the code as
        // well as in front of it.
        auto fresh = CreateRoot<TQClass_DictionaryCode>();
        fresh->SetCode(QLatin1String(code));
        TTQ_ValidInfo info;
        EXPECT_EQ(check(dictionary->VALID_IsValidCode(fresh.get(), info), info), text) << code;
    }
    // an object of the dictionary does not collide with itself
    TTQ_ValidInfo info;
    // The check recognises the object itself, so an existing code can be checked again while it is
    // edited.
    EXPECT_TRUE(dictionary->VALID_IsValidCode(dictionary->Codes()->Code(0), info));
    EXPECT_TRUE(info.IsValid);
    dictionary->Codes()->Code(1)->SetDefaultLong(QStringLiteral("Alpha"));
    // B now has the long text of A, which is refused with a different text than the empty one
    // below.
    EXPECT_EQ(check(dictionary->VALID_IsValidDefaultLong(dictionary->Codes()->Code(1), info), info), 1772);
    dictionary->Codes()->Code(1)->SetDefaultLong(QString());
    EXPECT_EQ(check(dictionary->VALID_IsValidDefaultLong(dictionary->Codes()->Code(1), info), info), 1769);

    // Unlike codes, parameter names are compared without case, so "$trplus" collides with
    // "$TRPLUS".
    for (const auto& [name, text] : {std::pair{"$trplus", 1771}, std::pair{"", 1770}, std::pair{"$TRMINUS", 0}}) {
        auto other = CreateRoot<TQClass_DictionaryParam>();
        other->SetParamName(QLatin1String(name));
        TTQ_ValidInfo paramInfo;
        const bool valid = dictionary->VALID_IsValidParam(other.get(), paramInfo);
        // Here 1770 stands for any refusal other than 1771, so this check is looser than the one
        // for codes.
        EXPECT_EQ(valid ? 0 : paramInfo.ErrorMessage == GetText(1771) ? 1771 : 1770, text) << name;
    }
    TTQ_ValidInfo typeInfo;
    // The parameter is already in the collection and does not collide with itself. A second object
    // with the same number 4 does.
    EXPECT_TRUE(dictionary->VALID_IsValidTypeParam(type, typeInfo));
    auto second = CreateRoot<TQClass_DictionaryTypeParam>();
    second->SetTypeID(4);
    EXPECT_FALSE(dictionary->VALID_IsValidTypeParam(second.get(), typeInfo));
    EXPECT_EQ(typeInfo.ErrorMessage, GetText(1771));
}

TEST_F(DictionarySearchTest, TypedLongTextsAndNumbers) {
    auto dictionary = MakeDictionary({{"S", "Sand"}, {"T", "Ton"}});
    struct Case {
        const char* Text;
        bool LongEdit;
        int MaxLen;
        bool Valid;
        int Error;
    };
    // An empty text is valid. With LongEdit set, neither the list nor the length is checked, so
    // "anything" passes at a limit of 2. "Sand" is in the dictionary but has 4 characters where 3
    // are allowed and gets 8894; "Kies" is within the limit but unknown and gets 1866.
    for (const Case& c : {Case{"", false, 10, true, 0}, Case{"anything", true, 2, true, 0},
                          Case{"Sand", false, 10, true, 0}, Case{"Sand", false, 3, false, 8894},
                          Case{"Kies", false, 10, false, 1866}}) {
        TTQ_ValidInfo info;
        info.InFieldMaxLen = c.MaxLen;
        // Both values are set wrongly on purpose. The check has to reset them, so an info object
        // can be used again for the next field.
        info.ErrorStart = 7;
        info.InFieldDictionaryRestriction.EmptyClass = true;
        EXPECT_EQ(dictionary->SYNTAX_CheckLong(QLatin1String(c.Text), c.LongEdit, info), c.Valid) << c.Text;
        EXPECT_EQ(info.ErrorStart, 0);
        EXPECT_FALSE(info.InFieldDictionaryRestriction.EmptyClass);
        if (!c.Valid) {
            EXPECT_EQ(info.ErrorNumber, c.Error) << c.Text;
            // The error covers the whole text, from position 0 to its full length.
            EXPECT_EQ(info.ErrorLength, int(qstrlen(c.Text)));
        } else {
            EXPECT_EQ(info.ErrorLength, 0);
        }
    }
    for (const auto& [text, plain, sep3] : {std::tuple{"12,5", true, true}, std::tuple{"12.5", true, true},
                                            std::tuple{"35%", false, true}, std::tuple{"35%%", false, true},
                                            std::tuple{"x", false, false}}) {
        EXPECT_EQ(dictionary->SYNTAX_CheckSimpleNumber(QLatin1String(text)), plain) << text;
        // Bit 4 lets percent signs follow the number, even two of them. It does not make the check
        // accept "x".
        dictionary->Description()->SetOptions(1u << 4);
        EXPECT_EQ(dictionary->SYNTAX_CheckSimpleNumber(QLatin1String(text)), sep3) << text;
        // The option is taken back so that the next text meets the plain check first.
        dictionary->Description()->SetOptions(0);
    }
    // The parts are trimmed and joined again with a comma and a blank. The part that holds only a
    // blank disappears, and X, which is no code, stays as typed.
    EXPECT_EQ(dictionary->TRANSLATE_MultiCodeInputContent(QStringLiteral("T, S , ,X")), QStringLiteral("Ton, Sand, X"));
    EXPECT_EQ(dictionary->TRANSLATE_MultiCodeInputContent(QString()), QString());
    // the parts lose characters up to the blank only: a control character goes, a no-break space stays
    EXPECT_EQ(dictionary->TRANSLATE_MultiCodeInputContent(QStringLiteral("T,\x01S")), QStringLiteral("Ton, Sand"));
    // The no-break space remains part of the text, so the part does not match S and is passed on
    // untranslated.
    EXPECT_EQ(dictionary->TRANSLATE_MultiCodeInputContent(QStringLiteral("T,\u00A0S")),
              QStringLiteral("Ton, \u00A0S"));
}

TEST_F(DictionarySearchTest, InputCategoriesAreTrimmedOfControlCharactersAndBlanksOnly) {
    auto dictionary = MakeDictionary({{"S", "Sand"}});
    TQClass_DictionaryCode& code = *dictionary->Codes()->FindCode(QStringLiteral("S"), false);
    // Cut at the commas and trimmed, the parts are "A", a no-break space with "B", "K" and an
    // empty one. That is why "B" alone is not found, although it looks the same on screen.
    code.SetCodeCategories(QStringLiteral("A,\u00A0B, \x01K ,"));
    TQClass_DictionaryTreeNode& node = *dictionary->DictionaryTree()->RootNode();
    // The tree node gets the same text as the code, so both methods must answer alike.
    node.SetNodeCategories(code.CodeCategories());
    for (const auto& [category, has] : {std::pair{"a", true}, std::pair{"K", true}, std::pair{"B", false},
                                        std::pair{"\u00A0B", true}, std::pair{"", true}}) {
        // "a" finds "A", so categories are compared without case. The empty category is answered
        // with true.
        EXPECT_EQ(code.CodeHasInputCategory(QString::fromUtf8(category)), has) << category;
        EXPECT_EQ(node.NodeHasInputCategory(QString::fromUtf8(category)), has) << category;
    }
}

TEST_F(DictionarySearchTest, DropDownListsFollowTheTreeOrTheSortAndMarkRepeatedTexts) {
    auto dictionary = MakeTestDictionary();   // default standard 1 (German), also standard 5 (English)
    // a second code with the text of S
    dictionary->Codes()->CODE_Add(QStringLiteral("S2"), QStringLiteral("Sand"), QString());
    // The code was added directly to the collection. The run-time data is rebuilt before the lists
    // are asked for, so that they take the new code into account.
    dictionary->REFRESH_CodesRuntimes();
    using enum TDictionaryBuildListOption;
    struct Case {
        TDictionaryBuildListOptions Options;
        const char* ClassNodes;
        TResourceLanguage Language;
        QStringList Expected;
    };
    // Without the tree option the list is sorted by text; S keeps the plain "Sand" and the later
    // S2 gets its code added. In tree order only the four codes that have a node appear, so fs4
    // and S2 are missing. A class expression narrows the list to the codes of that class. The
    // language argument is used together with the option that defines the list language.
    for (const Case& c :
         {Case{{dicblo_AddEmptyEntry}, "", TResourceLanguage::gstr_german,
               {"", "Feinsand [fein]", "Kies", "Sand", "Sand [S2]", "Schluff", "Ton"}},
          Case{{dicblo_OrderByTreeStructure}, "", TResourceLanguage::gstr_german, {"Kies", "Sand", "Schluff", "Ton"}},
          Case{{dicblo_OrderByTreeStructure, dicblo_DefineListLanguage}, "", TResourceLanguage::gstr_english,
               {"gravel", "sand", "silt", "clay"}},
          Case{{}, "U\tF", TResourceLanguage::gstr_german, {"Schluff", "Ton"}},
          Case{{dicblo_DefineListLanguage}, "U\tC", TResourceLanguage::gstr_english, {"gravel", "sand"}}}) {
        // A new restriction for each case, since a search may leave its flag for an empty class
        // set in it.
        TDictionaryQueryRestriction restriction;
        restriction.ClassNodes = QLatin1String(c.ClassNodes);
        TStringList list;
        dictionary->GetDefaultLongs(list, c.Options, &restriction, c.Language);
        EXPECT_EQ(Texts(list), c.Expected) << c.ClassNodes;
    }
}

TEST_F(DictionarySearchTest, SearchListsAreBuiltInTheListLanguage) {
    auto dictionary = MakeTestDictionary();
    TDictionaryQueryHelper query;
    query.ListLanguage = TResourceLanguage::gstr_english;
    // Only fs4 begins with "f", so the three lists show the data of this one code.
    query.Restriction.CodeStartsWith = QStringLiteral("f");
    dictionary->SEARCH_FillQueryHelper(query);
    EXPECT_EQ(Texts(query.ShortCodes), QStringList({"fs4"}));
    EXPECT_EQ(Texts(query.LongCodes), QStringList({"fine sand"}));
    // fs4 has no norm text and is left out of this list; no empty entry is added for it.
    EXPECT_TRUE(query.DINCodes.Count() == 0);

    // The restriction has to go before the next filling, or the lists would again hold fs4 alone.
    query.Restriction.Clear();
    // The list language is still English but no longer applies, so the texts of the default
    // standard come back, with the comment in brackets.
    query.DefineListLanguage = false;
    dictionary->SEARCH_FillQueryHelper(query);
    // Filling replaces the earlier entries: "fine sand" is no longer there.
    EXPECT_EQ(Texts(query.LongCodes), QStringList({"Feinsand [fein]", "Kies", "Sand", "Schluff", "Ton"}));
    EXPECT_EQ(Texts(query.DINCodes), QStringList({"G", "S", "T", "U"}));
    EXPECT_FALSE(query.DuplDinCodes);
    // Case is ignored, and with the full-text search off only the beginning counts: "SA" finds
    // "Sand" but not "Feinsand [fein]", and "s" does not bring up fs4. Mode 3 shows nothing.
    for (const auto& [mode, text, expected] :
         {std::tuple{0, "SA", QStringList{"Sand"}}, std::tuple{1, "s", QStringList{"S"}},
          std::tuple{2, "t", QStringList{"T"}}, std::tuple{3, "", QStringList{}}}) {
        // Both globals are read when the visible list is built, so they have to be set before the
        // call.
        SearchCodeListMode = mode;
        SearchCodeFullText = false;
        TStringList visible;
        query.GetVisibleList(QLatin1String(text), visible);
        EXPECT_EQ(Texts(visible), expected) << mode;
    }

    bool empty = false;
    EXPECT_TRUE(dictionary->SEARCH_UniqueDinCodes(empty));
    EXPECT_FALSE(empty);
    // T now shares the norm text of S, which ends the uniqueness.
    dictionary->Codes()->FindCode(QStringLiteral("T"), false)->SetDefaultNormText(QStringLiteral("S"));
    EXPECT_FALSE(dictionary->SEARCH_UniqueDinCodes(empty));
    auto plain = MakeDictionary({{"A", "a"}});
    // Without any norm text the answer is still true. A caller has to look at the flag as well to
    // tell this case from norm texts that really differ.
    EXPECT_TRUE(plain->SEARCH_UniqueDinCodes(empty));
    EXPECT_TRUE(empty);
}

TEST_F(DictionarySearchTest, TrailingDigitsCountOnlyForCodesThatEndInOne) {
    // Bit 5 switches the check on; without it, as at the end of this test, the answer is true even
    // for a code that does not exist.
    auto dictionary = MakeTestDictionary(1u << 5);
    EXPECT_TRUE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("fs4")));
    EXPECT_FALSE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("fs5")));
    // S is a code of the dictionary but ends in no digit, so it does not count here.
    EXPECT_FALSE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("S")));
    dictionary->Codes()->CODE_DeleteCode(QStringLiteral("fs4"));
    // fs4 was the code that made this true. After its deletion the answer changes without an
    // explicit refresh.
    EXPECT_FALSE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("fs4")));
    dictionary->Description()->SetOptions(0);
    EXPECT_TRUE(dictionary->SEARCH_CodeInExtIntCodes(QStringLiteral("fs5")));
}

} // namespace
