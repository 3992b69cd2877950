// Code types and parameters of a dictionary: number words, percentages, the allowed number range, type look-ups,
// sample-type numbers and the code lists of a position.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

// Each test starts from the same small dictionary and adds parameters, types or further
// identifiers to it. The identifiers are crossed on purpose: 12 is a type of "gr" and an attribute
// of "cl", 30 the other way round, so mixing up the two lists shows at once.
class DictionaryCodeTypesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->Description()->SetDefaultStandard(1);
        // codes: "fs" types 7 and 3, "gr" type 12 with attribute 30, "x" without types, "cl" type 30
        AddCode("fs", "fine sand", {7, 3}, {});
        AddCode("gr", "gravel", {12}, {30});
        AddCode("x", "nothing", {}, {});
        AddCode("cl", "clay", {30}, {12});
        Dictionary->REFRESH_CodesRuntimes();
        // The own type 99 is never added as a type itself. It marks "Sample" as having subordinate
        // types and later serves as an unknown identifier.
        AddType(3, "Sample", 0, {99});
        AddType(7, "Seven", 2, {});
        AddType(12, "Sand", 4, {});
        AddType(30, "Percent", 5, {});
        // No code carries type 31, so a request for it can return nothing but the text of its
        // option.
        AddType(31, "Colour", 6, {});
    }
    void AddCode(const char* ACode, const char* ALong, std::initializer_list<quint32> ATypes,
                 std::initializer_list<quint32> AAttributes) {
        TQClass_DictionaryCode* code = Dictionary->Codes()->CODE_Add(QLatin1String(ACode), QLatin1String(ALong), QString());
        code->CodeTypes()->Types()->AddIDs(ATypes);
        code->CodeTypes()->Attributes()->AddIDs(AAttributes);
    }
    void AddType(quint32 AID, const char* AName, quint32 AOption, std::initializer_list<quint32> AOwnTypes) {
        auto* type = Dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        type->SetTypeID(AID);
        type->SetTypeName(QLatin1String(AName));
        type->SetTypeOption(AOption);
        type->TypeTypes()->Types()->AddIDs(AOwnTypes);
    }
    // The content sits on the parameter itself, the norm on its default definition. Percentages
    // are read from the first, norm extensions from the second.
    void AddParam(const QString& AName, const QString& AContent, const QString& ANorm = QString()) {
        auto* param = Dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(AName);
        param->SetDefaultContent(AContent);
        param->ParamDefs()->DefaultParamDef()->SetNorm(ANorm);
    }
    // Callers dereference the result straight away, so pass only codes that SetUp has added.
    TQClass_DictionaryCode* Code(const char* ACode) const {
        return Dictionary->Codes()->FindCode(QLatin1String(ACode), false);
    }
    std::unique_ptr<TQClass_Dictionary> Dictionary;
};

} // namespace

TEST_F(DictionaryCodeTypesTest, NumberWordsTakeTheLetterOfTheNumberType) {
    using enum TDictCodeTranslateNumberType;
    const std::pair<TDictCodeTranslateNumberType, const char*> letters[] = {
        {dctnu_Menge1, "A"}, {dctnu_Anteil1, "B"}, {dctnu_Anteil2, "C"}, {dctnu_Menge2, "D"},
        {dctnu_Qualitaet, "E"}, {dctnu_Menge3, "F"}, {dctnu_Empty, ""}};
    // The letter ends the parameter name: dctnu_Menge1 with number 3 reads "$trcode3A", while
    // dctnu_Empty adds no letter and reads plain "$trcode3".
    for (const auto& [type, letter] : letters) AddParam(QStringLiteral("$trcode3") + QLatin1String(letter), QLatin1String(letter) + "3");
    // This parameter exists, so the empty answer for 10 below comes from the limit and not from a
    // missing entry.
    AddParam(QStringLiteral("$TRCODE10"), QStringLiteral("ten"));
    for (const auto& [type, letter] : letters)
        EXPECT_EQ(Dictionary->PARAMS_GetNumberTranslation(3, 0, type), QLatin1String(letter) + "3") << letter;
    EXPECT_EQ(Dictionary->PARAMS_GetNumberTranslation(10, 0, dctnu_Empty), QString());   // above 9: not looked up
}

TEST_F(DictionaryCodeTypesTest, PercentagesNormsAndTheAllowedNumberRange) {
    // Without any number parameter the range collapses to 0..0.
    Dictionary->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(Dictionary->Dic_MinZahl(), 0);
    EXPECT_EQ(Dictionary->Dic_MaxZahl(), 0);
    EXPECT_EQ(Dictionary->PARAMS_GetBreakProzent(), 60);   // no "$TRNUMBP"

    // The digit in the name sets the range, not the content: 2 and 5 give 2..5. "$trnumb5" counts
    // although "half" is no number, and its lower case does not matter. The names ending in 0, in
    // no digit or in P leave the range alone.
    AddParam(QStringLiteral("$TRNUMB2"), QStringLiteral("25"), QStringLiteral("slightly"));
    AddParam(QStringLiteral("$trnumb5"), QStringLiteral("half"));
    AddParam(QStringLiteral("$TRNUMB0"), QStringLiteral("1"));
    AddParam(QStringLiteral("$TRNUMB"), QStringLiteral("2"));
    AddParam(QStringLiteral("$TRNUMBP"), QStringLiteral("4.5"));
    // The range has to be prepared again here because the parameters were added after the first
    // call.
    Dictionary->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(Dictionary->Dic_MinZahl(), 2);
    EXPECT_EQ(Dictionary->Dic_MaxZahl(), 5);
    EXPECT_EQ(Dictionary->PARAMS_GetProzent(2), 25);
    EXPECT_EQ(Dictionary->PARAMS_GetProzent(5), 0);   // not a whole number
    // 0 is outside the usable digits: "$TRNUMB0" holds "1", yet the answer is 0.
    EXPECT_EQ(Dictionary->PARAMS_GetProzent(0), 0);
    EXPECT_EQ(Dictionary->PARAMS_GetProzent(10), 0);
    EXPECT_EQ(Dictionary->PARAMS_GetNormExtension(2, 0), QStringLiteral("slightly"));
    EXPECT_EQ(Dictionary->PARAMS_GetNormExtension(0, 0), QString());
    // The default of 60 applies only while the parameter is absent. Once it exists, unreadable
    // content gives 0 instead.
    EXPECT_EQ(Dictionary->PARAMS_GetBreakProzent(), 0);   // "4.5" is no whole number
    EXPECT_TRUE(Dictionary->Params()->FindParam(QStringLiteral("$TRNUMBP"))->IsTRNUMBVar());
}

TEST_F(DictionaryCodeTypesTest, TypesAreFoundByIdentifierNameAndOption) {
    // Type names are compared without regard to case. An identifier of 0 means that nothing was
    // found.
    EXPECT_EQ(Dictionary->TYPES_GetTypeID(QStringLiteral("sAND")), 12u);
    EXPECT_EQ(Dictionary->TYPES_GetTypeID(QStringLiteral("none")), 0u);
    EXPECT_EQ(Dictionary->TYPES_GetTypeIDByTypeOption(5), 30u);
    EXPECT_EQ(Dictionary->TYPES_GetTypeIDByTypeOption(8), 0u);
    EXPECT_EQ(Dictionary->TYPES_GetTypeOptionOfType(31), 6u);
    // 0 is also the real option of type 3, so this answer alone does not tell an unknown type from
    // one without an option.
    EXPECT_EQ(Dictionary->TYPES_GetTypeOptionOfType(99), 0u);
    EXPECT_EQ(Dictionary->TYPES_GetCodeTypeName(7), QStringLiteral("Seven"));
    EXPECT_EQ(Dictionary->TYPES_GetCodeTypeName(8), QString());

    // The last argument picks the list to search: 0 the types, 2 the attributes. 7 finds the
    // attribute "Percent" as well, whereas 1 looks where "gr" has no entry.
    EXPECT_TRUE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("gr"), QStringLiteral("SAND"), 0));
    EXPECT_TRUE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("gr"), QStringLiteral("Percent"), 2));
    EXPECT_TRUE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("gr"), QStringLiteral("Percent"), 7));
    EXPECT_FALSE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("gr"), QStringLiteral("Percent"), 1));
    // Unlike type names, codes are case-sensitive: "GR" is not "gr".
    EXPECT_FALSE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("GR"), QStringLiteral("Sand"), 0));
    EXPECT_FALSE(Dictionary->TYPES_CodeHasTypeNameInList(QStringLiteral("gr"), QStringLiteral("none"), 0));
    EXPECT_FALSE(Dictionary->TYPES_CodeHasType(QString(), 12));
    EXPECT_TRUE(Dictionary->TYPES_CodeHasType(QStringLiteral("gr"), 12));

    // "cl" (type 30) may be an attribute of "gr" (attributes 30); "x" has no types
    EXPECT_TRUE(Code("cl")->AllowedAttributeOf(*Code("gr")));
    // The relation is checked from the attribute's side: one of its types must be among the other
    // code's attributes. Here type 12 of "gr" meets attribute 12 of "cl". "fs" fails below, since
    // neither 7 nor 3 is the 30 that "gr" allows.
    EXPECT_TRUE(Code("gr")->AllowedAttributeOf(*Code("cl")));
    EXPECT_FALSE(Code("fs")->AllowedAttributeOf(*Code("gr")));
    EXPECT_FALSE(Code("x")->AllowedAttributeOf(*Code("gr")));
    EXPECT_FALSE(Code("x")->CodeTypes()->HasTypeInfo());
    EXPECT_TRUE(Code("gr")->HasAttributeID(30));
    EXPECT_FALSE(Code("gr")->HasTypeID(30));
}

TEST_F(DictionaryCodeTypesTest, TheSampleTypeIsTheLowestTypeUpToTwenty) {
    bool sub = true;
    EXPECT_EQ(Dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("fs"), sub), 3);   // types 7 and 3
    EXPECT_TRUE(sub);   // type 3 brings 99
    AddType(7, "Seven again", 0, {});
    // "gr" now has types 12 and 7, and the lower one wins although it was added last. The new
    // identifier counts without another REFRESH_CodesRuntimes.
    Code("gr")->CodeTypes()->Types()->AddID(7);
    EXPECT_EQ(Dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("gr"), sub), 7);
    // The flag was still true from "fs", so false proves that the call writes it and does not
    // merely leave it.
    EXPECT_FALSE(sub);
    // Set to true again to show that the flag is also cleared when no sample type is found and the
    // result is -1.
    sub = true;
    EXPECT_EQ(Dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("cl"), sub), -1);   // only type 30
    EXPECT_FALSE(sub);
    EXPECT_EQ(Dictionary->TYPES_GetSampleTypeNumber(QStringLiteral("missing"), sub), -1);
}

TEST_F(DictionaryCodeTypesTest, TypeListsNameEachIdentifier) {
    auto ids = CreateRoot<TQClass_IDList>();
    ids->AddIDs({12, 13});
    TStringList list;
    // With true, a tab and the identifier in brackets follow the name. Type 13 is unknown, so its
    // number stands in for the name.
    Dictionary->TYPES_GetTypeList(*ids, list, true);
    EXPECT_EQ(list.ToQStringList(), QStringList({"Sand\t[12]", "13\t[13]"}));
    list.Clear();
    Dictionary->TYPES_GetTypeList(*ids, list, false);
    EXPECT_EQ(list.ToQStringList(), QStringList({"Sand", "13"}));
    // The comma is written before the name is looked up, so the unknown 13 leaves a trailing one.
    EXPECT_EQ(Dictionary->TYPES_GetTypeNames(*ids), QStringLiteral("Sand,"));
    // an unknown identifier keeps its place once a name was written, and before the first name it leaves nothing
    auto gaps = CreateRoot<TQClass_IDList>();
    // Identifiers are taken in the order they were added, not sorted. 13 leaves nothing because
    // the text is still empty, 12 gives "Sand", 8 adds only a comma, and 7 adds ",Seven".
    gaps->AddIDs({13, 12, 8, 7});
    EXPECT_EQ(Dictionary->TYPES_GetTypeNames(*gaps), QStringLiteral("Sand,,Seven"));

    auto number = CreateRoot<TQClass_DictionaryCodeTypes>();
    number->Types()->AddID(1);
    Dictionary->TYPES_DefineNumberType(*number);
    // The 1 stays and 12 joins it, hence two types. The same 12 also goes into the transitions and
    // attributes, which were empty.
    EXPECT_EQ(number->Types()->Count(), 2);
    EXPECT_TRUE(number->Types()->HasID(12));
    EXPECT_TRUE(number->Transitions()->HasID(12));
    EXPECT_TRUE(number->Attributes()->HasID(12));
}

TEST_F(DictionaryCodeTypesTest, CodesOfAPositionFollowTheirValueTexts) {
    // Types are passed as texts, as TYPES_GetCodesByTypeList expects them, and are turned into
    // numbers there.
    const auto codesFor = [this](quint8 AList, std::initializer_list<const char*> ATypes, bool AOnlyCodes) {
        TStringList types;
        for (const char* t : ATypes) types.Add(QLatin1String(t));
        TStringList list;
        Dictionary->TYPES_GetCodesByTypeList(AList, types, list, AOnlyCodes);
        return list.ToQStringList();
    };
    // option 5 puts text 4020 first; option 4 text 4007, each once
    EXPECT_EQ(codesFor(0, {"30", "12", " 30"}, true), QStringList({GetText(4020), GetText(4007), "cl", "gr"}));
    // Without AOnlyCodes an entry is the long name with the code in brackets. Type 3 has option 0,
    // so no value text comes first.
    EXPECT_EQ(codesFor(0, {"3"}, false), QStringList({"fine sand (fs)"}));
    // List 2 searches the attributes, where only "cl" has 12. The value text still appears, as it
    // depends on the requested type's option and not on the list.
    EXPECT_EQ(codesFor(2, {"12"}, true), QStringList({GetText(4007), "cl"}));
    EXPECT_EQ(codesFor(0, {"31"}, true), QStringList({GetText(4021)}));
    EXPECT_EQ(codesFor(1, {"3"}, true), QStringList());
    // One text that is no number fails the whole call, even after a valid 12. The leading blank of
    // " 30" above is accepted.
    EXPECT_THROW(codesFor(0, {"12", "sand"}, true), EConvertError);
}
