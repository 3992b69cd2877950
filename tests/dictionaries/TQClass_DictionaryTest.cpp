// The dictionary model: delimiters, option bits, the sorted code list and the stored form.
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"

#include <QTemporaryDir>

using namespace quarvo;

namespace {

using DictionaryTest = QuarvoTest;

TEST_F(DictionaryTest, DelimitersChooseTheMainAndTheDefaultSeparator) {
    struct Case {
        const char* Delimiters;
        bool MainFirst;
        QChar Main;
        QChar Default;
    };
    // Bit 8 of the options decides what the first character is. With "/," and the bit set, the
    // slash is the main separator and the comma the default one. Without the bit the slash is the
    // default separator and there is no main one. A missing separator is the null character.
    for (const Case& c : {Case{"", false, QChar(), QChar()}, Case{"/", true, u'/', QChar()},
                          Case{"/,", true, u'/', u','}, Case{"/,", false, QChar(), u'/'}}) {
        auto description = CreateRoot<TQClass_DictionaryDescription>();
        description->SetOptions(c.MainFirst ? 1u << 8 : 0);
        description->SetDelimiters(QLatin1String(c.Delimiters));
        // The full string is kept beside the two chosen characters.
        EXPECT_EQ(description->Dic_CutChar.size(), qsizetype(qstrlen(c.Delimiters))) << c.Delimiters;
        EXPECT_EQ(description->Dic_CutMain, c.Main) << c.Delimiters;
        EXPECT_EQ(description->Dic_CutDef, c.Default) << c.Delimiters;
    }
}

TEST_F(DictionaryTest, SystemOptionsReplaceOnlyTheirBits) {
    auto description = CreateRoot<TQClass_DictionaryDescription>();
    // The start value leaves 3 and 4 clear, so that setting them can be seen, and has its
    // neighbours set, so that a mask that is too wide would show.
    description->SetOptions(0x3E7); // bits 0-2 and 5-9 set, 3 and 4 clear
    description->SetSystemOptions(0xFFFFFFFF);
    // Of the 32 bits given, just 3, 4 and 10 to 12 are taken over: 0x3E7 becomes 0x1FFF.
    EXPECT_EQ(description->Options(), 0x3E7u | (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12));
    description->SetSystemOptions(0);
    // Bits 10 to 12 are cleared again too, which brings back 0x3E7.
    EXPECT_EQ(description->Options(), 0x3E7u & ~((1u << 3) | (1u << 4)));
    for (const auto& [descriptor, inMemory] : {std::pair{"%imdx", true}, std::pair{"$gegtype", true},
                                               std::pair{"imdx", false}, std::pair{"$GEGBEHA", true}}) {
        // The sign in front decides: %imdx is held in memory, imdx without it is not.
        description->SetDescriptor(QLatin1String(descriptor));
        EXPECT_EQ(description->IsInMem(), inMemory) << descriptor;
    }
}

TEST_F(DictionaryTest, CodesDifferingInCaseAreKeptSortedAndFoundExactly) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDefaultStandard(5);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    // Each code is its own long text, so a code that was found can prove which one it is.
    for (const char* code : {"sa", "GR", "Sa", "SA"}) codes.CODE_Add(QLatin1String(code), QLatin1String(code), QString());
    // After adding codes the order and the indexes are brought up to date by this call; the tests
    // read them afterwards.
    dictionary->REFRESH_CodesRuntimes();
    QStringList order;
    for (int i = 0; i < codes.Count(); ++i) order << codes.Code(i)->Code();
    // The order goes by character value, with capitals before small letters. Codes that differ
    // just in case are separate entries side by side.
    EXPECT_EQ(order, QStringList({"GR", "SA", "Sa", "sa"}));
    for (const char* code : {"SA", "Sa", "sa"})
        EXPECT_EQ(codes.FindCode(QLatin1String(code), false)->DefaultLong(), QLatin1String(code));
    // The spelling sA was not added. The search does not fall back to one of its three neighbours.
    EXPECT_EQ(codes.FindCode(QStringLiteral("sA"), false), nullptr);
    codes.CODE_DeleteCode(QStringLiteral("GR"));
    // Deleting a code that does not exist changes nothing, so three of the four remain.
    codes.CODE_DeleteCode(QStringLiteral("none"));
    EXPECT_EQ(codes.Count(), 3);
}

TEST_F(DictionaryTest, ALongTextFindsTheFirstCodeInCodeOrderThatHasIt) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDefaultStandard(5);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    // SB is added before SA, so a search that went by the order of adding would return the wrong
    // one of the two codes for Sand.
    for (const auto& [code, longText] : {std::pair{"SB", "Sand"}, std::pair{"G", "Gravel"}, std::pair{"SA", "Sand"},
                                         std::pair{"X", ""}})
        codes.CODE_Add(QLatin1String(code), QLatin1String(longText), QString());
    dictionary->REFRESH_CodesRuntimes();   // G, SA, SB, X
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Sand")), codes.FindCode(QStringLiteral("SA"), false));
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("Gravel")), codes.FindCode(QStringLiteral("G"), false));
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QString()), nullptr);   // X has no long text
    // The search for long texts is exact in case, as the one for codes is.
    EXPECT_EQ(codes.SEARCH_CodeByDefaultLong(QStringLiteral("sand")), nullptr);
}

TEST_F(DictionaryTest, AnEmptyDictionarySavesAndLoadsIdentical) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    // A new dictionary is not quite empty: it gets the code D with the text Dummy and a root node
    // that bears the display name. The last argument is the standard, which appears below as the
    // one language.
    dictionary->PrepareEmptyDictionary(QStringLiteral("EMPTY"), QStringLiteral("Empty one"), QStringLiteral("/"), 0, 1);
    ASSERT_EQ(dictionary->Codes()->Count(), 1);
    EXPECT_EQ(dictionary->Codes()->Code(0)->Code(), QStringLiteral("D"));
    EXPECT_EQ(dictionary->Codes()->Code(0)->DefaultLong(), QStringLiteral("Dummy"));
    EXPECT_EQ(dictionary->Codes()->Languages, QVector<quint16>({1}));
    EXPECT_EQ(dictionary->DictionaryTree()->RootNode()->NodeType(), TDictTreeNodeType::dicttn_class);
    EXPECT_EQ(dictionary->DictionaryTree()->RootNode()->NodeName(), QStringLiteral("Empty one"));

    QTemporaryDir temp;
    // The folder is removed with its contents when the test ends.
    const QString file = temp.path() + QStringLiteral("/EMPTY.QSD");
    dictionary->SaveQuarvoClassToFile(file);
    auto loaded = CreateRoot<TQClass_Dictionary>();
    loaded->LoadQuarvoClassFromFile(file, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(dictionary.get()));
    // The separator is derived from the delimiters, so it has to be worked out again when the file
    // is loaded.
    EXPECT_EQ(loaded->Description()->Dic_CutDef, QChar(u'/'));
}

TEST_F(DictionaryTest, AFillWithASecondSignDrawsBothThreeTimes) {
    auto sign = CreateRoot<TQClass_DictionaryCodeSign>();
    sign->SetSign1(12);
    sign->SetSignColor(0x0000FF);
    // With one sign the fill is drawn once, on a white background that was not set here.
    TDrawSign one = sign->DrawSign();
    EXPECT_EQ(one.MainSignC, 1);
    EXPECT_EQ(one.MainSign[0].Index, 12);
    EXPECT_EQ(one.MainSign[0].Quantity, 1);
    EXPECT_EQ(one.BackColor, TColor(0xFFFFFF));
    EXPECT_EQ(one.SignColor, TColor(0x0000FF));
    sign->SetSign2(40);
    // As soon as a second sign is there, the quantity of the first goes up from 1 to 3 as well, so
    // both change although just one was set.
    TDrawSign two = sign->DrawSign();
    EXPECT_EQ(two.MainSignC, 2);
    EXPECT_EQ(two.MainSign[0].Quantity, 3);
    EXPECT_EQ(two.MainSign[1].Index, 40);
    EXPECT_EQ(two.MainSign[1].Quantity, 3);
}

} // namespace

namespace {

TEST_F(DictionaryTest, DropDownLongTextsAreSortedWithoutCaseAndFollowTheRestriction) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDefaultStandard(5);
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    for (const auto& [code, text] : {std::pair{"gs", "gravel"}, std::pair{"sa", "Sand"}, std::pair{"sx", "sand"},
                                     std::pair{"cl", "Clay"}})
        codes.CODE_Add(QLatin1String(code), QLatin1String(text), QString());
    dictionary->REFRESH_CodesRuntimes();
    // cl is now tied to the category BY. The other codes have none and are therefore offered for
    // each category.
    codes.FindCode(QStringLiteral("cl"), false)->SetCodeCategories(QStringLiteral("BY"));
    TStringList list;
    // The old entry is missing from all expected lists: the call replaces what the list held.
    list.Add(QStringLiteral("old"));
    struct Case {
        bool AddEmpty;
        const char* StartsWith;
        const char* Category;
        QStringList Expected;
    };
    // Sand and sand are equal without case, so the second one gets its code added, as "sand [sx]",
    // to keep the two apart. With "s" just sa and sx remain, and with the category HE the code cl
    // drops out. An empty restriction lets everything through.
    for (const Case& c : {Case{true, "", "", {"", "Clay", "gravel", "Sand", "sand [sx]"}},
                          Case{false, "s", "", {"Sand", "sand [sx]"}},
                          Case{false, "", "HE", {"gravel", "Sand", "sand [sx]"}}}) {
        TDictionaryQueryRestriction restriction;
        restriction.CodeStartsWith = QLatin1String(c.StartsWith);
        restriction.InputCategory = QLatin1String(c.Category);
        TDictionaryBuildListOptions options;
        // The empty entry comes first and leads to no code, so the check of the objects below
        // starts at 1 when it is there.
        if (c.AddEmpty) options.Include(TDictionaryBuildListOption::dicblo_AddEmptyEntry);
        dictionary->GetDefaultLongs(list, options, &restriction, TResourceLanguage::gstr_automatic);
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i) texts << list.Strings(i);
        EXPECT_EQ(texts, c.Expected) << c.StartsWith << c.Category;
        // Each text leads back to its code.
        for (int i = c.AddEmpty ? 1 : 0; i < list.Count(); ++i) EXPECT_NE(list.Objects(i), nullptr);
    }
}

} // namespace

namespace {

TEST_F(DictionaryTest, TheOlderOptionWordAndTheCodeGroupTranslateBothWays) {
    using enum TDictCodeTranslateNumberType;
    // Two different bits can stand together for one type: 3 with 9 gives Anteil1, and 2 with 8
    // gives Menge1. Bit 1 says nothing about the type; it sets the removal of the separator.
    struct Case {
        quint32 Word;
        TDictCodeTranslateNumberType Type;
    };
    for (const Case& c : {Case{(1u << 3) | (1u << 9), dctnu_Anteil1}, Case{(1u << 2) | (1u << 8), dctnu_Menge1},
                          Case{1u << 4, dctnu_Anteil2}, Case{1u << 10, dctnu_Menge3}, Case{1u << 1, dctnu_Empty}}) {
        auto code = CreateRoot<TQClass_DictionaryCode>();
        // Set before the word is written, to show that writing the word does not clear an option
        // it has no bit for.
        code->SetSyntaxOptionMeasurementPoint(true);
        code->SetObjectCodeOpt(c.Word);
        EXPECT_EQ(code->TranslateNumberType(), c.Type) << c.Word;
        EXPECT_EQ(code->TranslateOptionRemoveSeparator(), (c.Word & 2u) != 0) << c.Word;
        EXPECT_TRUE(code->SyntaxOptionMeasurementPoint());   // no bit in the older word
    }
    auto code = CreateRoot<TQClass_DictionaryCode>();
    code->SetTranslateNumberType(dctnu_Qualitaet);
    code->SetSyntaxOptionColon(true);
    // 544 is 512 + 32, so bits 9 and 5 are set.
    EXPECT_EQ(code->GetObjectCodeOpt(), 544u);
    // The type n is stored as bit n - 1: 3 gives 4 and 6 gives 32. A value out of range, such as 7
    // or -1, is stored as 0 without any bit.
    for (const auto& [written, read, bits] : {std::tuple{3, 3, 4u}, std::tuple{6, 6, 32u}, std::tuple{7, 0, 0u},
                                              std::tuple{0, 0, 0u}, std::tuple{-1, 0, 0u}}) {
        code->SetCodeGroupOptionType(written);
        EXPECT_EQ(code->CodeGroupOptionType(), read) << written;
        EXPECT_EQ(code->CodeGroupOptions(), bits) << written;
    }
    // If several bits are set, the lowest one gives the type: bits 1 and 4 read as 2, not as 5.
    code->SetCodeGroupOptions((1u << 4) | (1u << 1));
    EXPECT_EQ(code->CodeGroupOptionType(), 2);
    for (const auto& [group, consistency] : {std::pair{1, true}, std::pair{3, true}, std::pair{2, false}}) {
        code->SetSymbolLogGroup(quint8(group));
        EXPECT_EQ(code->IsKonsistenz(), consistency) << group;
    }
}

TEST_F(DictionaryTest, ObjectsNameThemselvesForTheEditors) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(QStringLiteral("D1"), QStringLiteral("Soils"), QString(), 0, 0);
    EXPECT_EQ(dictionary->GetUserClassName(), GetText(7787) + QStringLiteral(" Soils"));
    EXPECT_EQ(dictionary->Codes()->GetUserClassName(), GetText(4071));
    // A code names itself by its code, but in a list box it shows its long text.
    EXPECT_EQ(dictionary->Codes()->Code(0)->GetUserClassName(), QStringLiteral("D"));
    EXPECT_EQ(dictionary->Codes()->Code(0)->GetCollectionItemListBoxText(), QStringLiteral("Dummy"));
    EXPECT_EQ(dictionary->Codes()->Code(0)->CodeDefs()->CodeDef(0)->GetUserClassName(), GetText(3469));
    EXPECT_EQ(dictionary->Codes()->Code(0)->CodeDefs()->GetUserClassName(), GetText(1795));
    EXPECT_EQ(CreateRoot<TQClass_DictionaryTypeParam>()->GetUserClassName(), GetText(1778));
    TQClass_DictionaryTreeNode& root = *dictionary->DictionaryTree()->RootNode();
    // A node without a name falls back on a general text for its node type, so the same node
    // changes its name when its type is changed below.
    TQClass_DictionaryTreeNode* unnamed = root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QString());
    EXPECT_EQ(unnamed->GetUserClassName(), GetText(5843));
    unnamed->SetNodeType(TDictTreeNodeType::dicttn_code);
    EXPECT_EQ(unnamed->GetUserClassName(), GetText(1778));

    TCollectionOptions codes, nodes;
    dictionary->Codes()->GetCollectionClassInfo(codes);
    root.ChildNodes()->GetCollectionClassInfo(nodes);
    EXPECT_EQ(codes.CollectionClass, TQClass_DictionaryCode::Class());
    EXPECT_EQ(codes.HintRes, 3256);
    // The minimum of one code is a rule for the collection editor. CODE_DeleteCode does not keep
    // to it and can remove the last code too.
    EXPECT_EQ(codes.MinItemCount, 1);
    EXPECT_EQ(codes.CollectionFrameOption.ToUInt64(), 9u);
    EXPECT_EQ(nodes.MinItemCount, 0);
}

TEST_F(DictionaryTest, ACodeNodeMustNameACode) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(QStringLiteral("D1"), QStringLiteral("Soils"), QString(), 0, 5);
    TQClass_DictionaryTreeNodes& nodes = *dictionary->DictionaryTree()->RootNode()->ChildNodes();
    TQClass_DictionaryTreeNode* known = nodes.AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("D"));
    // Differs from the existing code D just in case and therefore counts as unknown.
    TQClass_DictionaryTreeNode* unknown = nodes.AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("d"));
    // A group node may have any name, since it is not looked up among the codes.
    TQClass_DictionaryTreeNode* group = nodes.AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("x"));
    // The text may or may not end with a colon. The expected message has exactly one, followed by
    // a blank and the name.
    QString message = GetText(1857);
    if (!message.endsWith(QLatin1Char(':'))) message += QLatin1Char(':');
    for (const auto& [node, valid] : {std::pair{known, true}, std::pair{unknown, false}, std::pair{group, true}}) {
        TTQ_ValidInfo info;
        EXPECT_EQ(node->ClassIsValid(node, info), valid) << node->NodeName().toStdString();
        if (!valid) {
            EXPECT_EQ(info.ErrorMessage, message + QStringLiteral(" d"));
        }
    }
    TTQ_ValidInfo info;
    // The node that failed above passes here, because the node doing the check has no dictionary
    // in which to look up the code.
    EXPECT_TRUE(CreateRoot<TQClass_DictionaryTreeNode>()->ClassIsValid(unknown, info));   // no dictionary above
}

TEST_F(DictionaryTest, TheJSONExportLeavesOutSignsAndGraphics) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(QStringLiteral("D1"), QStringLiteral("Soils"), QStringLiteral("/"), 0, 5);
    // The dummy code D is enough for the names of the code level to appear in the export.
    const QString json = dictionary->SaveToJSONExportString();
    // The names are searched with their quotation marks, so that "Code" is not found inside
    // "Codes" or "CodeStandard".
    for (const char* name : {"\"Description\"", "\"Codes\"", "\"DisplayName\"", "\"Code\"", "\"Long\"",
                             "\"CodeStandard\"", "\"Grammar\"", "\"RootNode\"", "\"NodeName\""})
        EXPECT_TRUE(json.contains(QLatin1String(name))) << name;
    for (const char* name : {"\"Sign\"", "\"Graphic\"", "\"Sign1\"", "\"SymbolNumber\""})
        EXPECT_FALSE(json.contains(QLatin1String(name))) << name;
}

TEST_F(DictionaryTest, DeletingTheLastCodeEmptiesTheIndexes) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->PrepareEmptyDictionary(QStringLiteral("D1"), QStringLiteral("Soils"), QString(), 1u << 5, 5);
    dictionary->Codes()->CODE_Add(QStringLiteral("x1"), QStringLiteral("X"), QString());
    dictionary->REFRESH_CodesRuntimes();
    EXPECT_EQ(dictionary->Codes()->ExtIntCodes.Count(), 1);
    // No refresh follows the two deletions: the indexes and the languages have to be emptied by
    // the deletion itself, or they would still refer to codes that are gone.
    dictionary->Codes()->CODE_DeleteCode(QStringLiteral("x1"));
    dictionary->Codes()->CODE_DeleteCode(QStringLiteral("D"));
    EXPECT_EQ(dictionary->Codes()->Count(), 0);
    EXPECT_EQ(dictionary->Codes()->LongReferences.Count(), 0);
    EXPECT_EQ(dictionary->Codes()->ExtIntCodes.Count(), 0);
    EXPECT_TRUE(dictionary->Codes()->Languages.isEmpty());
    // On an empty list the nearest index is 0, which is no valid position there. A caller has to
    // look at the count before using it.
    EXPECT_EQ(dictionary->Codes()->GetNearestIndex(QStringLiteral("x"), true), 0);
}

} // namespace
