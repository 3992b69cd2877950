// Test dictionaries built in code: a small one of codes and long texts, and "TSTDIC", which fills every part of the
// stored form (two standards, signs, graphics, grammar, parameters, code types and a class tree of three levels).
#pragma once

#include "core/TQClass_StringList.h"
#include "dictionaries/TQClass_Dictionary.h"

#include <QString>

#include <memory>
#include <utility>

namespace quarvo::test {

// A dictionary of the default standard with the codes (code, default long text), refreshed.
inline std::unique_ptr<TQClass_Dictionary> MakeDictionary(std::initializer_list<std::pair<const char*, const char*>> ACodes,
                                                          quint16 AStandard = 5) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    // The standard is in place before the first CODE_Add, so the long texts are entered under it.
    dictionary->Description()->SetDefaultStandard(AStandard);
    // The norm stays empty for every code. An empty list is allowed and gives a dictionary without
    // codes that is still refreshed.
    for (const auto& [code, longText] : ACodes)
        dictionary->Codes()->CODE_Add(QString::fromUtf8(code), QString::fromUtf8(longText), QString());
    // Runs once, after the last code, so that the refresh covers the whole list.
    dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

// "TSTDIC": default standard 1 and texts of standard 5 too.
inline std::unique_ptr<TQClass_Dictionary> MakeTestDictionary(quint32 AOptions = 0) {
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(QStringLiteral("TSTDIC"));
    description.SetDisplayName(QStringLiteral("Test dictionary"));
    // Keep this different from the 5 used for the English texts below, so that the German and
    // English texts are held in two separate definitions.
    description.SetDefaultStandard(1);
    description.SetOptions(AOptions);
    description.SetDelimiters(QStringLiteral(",;"));
    TQClass_DictionaryCodes& codes = *dictionary->Codes();
    // One code with its texts and drawing numbers. Code, English and Norm are read as Latin-1
    // below and only German as UTF-8, so an umlaut belongs in German alone.
    struct Row {
        const char* Code;
        const char* German;
        const char* English;
        const char* Norm;
        quint16 Sign1, Sign2, Symbol;
    };
    // The rows differ on purpose: only G has a second sign, only G and fs4 have a symbol, and fs4
    // has no norm, so empty and zero values are stored beside filled ones.
    for (const Row& r : {Row{"S", "Sand", "sand", "S", 12, 0, 0}, Row{"G", "Kies", "gravel", "G", 14, 40, 3},
                         Row{"U", "Schluff", "silt", "U", 20, 0, 0}, Row{"fs4", "Feinsand [fein]", "fine sand", "", 12, 0, 7},
                         Row{"T", "Ton", "clay", "T", 30, 0, 0}}) {
        TQClass_DictionaryCode* code = codes.CODE_Add(QLatin1String(r.Code), QString::fromUtf8(r.German), QLatin1String(r.Norm));
        // The suffix keeps the two codes of an entry apart: G is stored with G_DB, so a mix-up of
        // the fields shows in a comparison.
        code->SetCodeDB(QLatin1String(r.Code) + QStringLiteral("_DB"));
        // True for G alone, whose second sign is 40, so both states of the flag occur.
        code->SetSyntaxOptionColon(r.Sign2 != 0);
        code->SetTranslateNumberType(TDictCodeTranslateNumberType::dctnu_Anteil1);
        code->SetCodeGroupOptionType(3);
        code->SetSymbolLogGroup(8);
        code->SetCodeCategories(QStringLiteral("BY, HE"));
        // The ids 1 and 2 used here are the ones given to the type parameters "Main" and
        // "Attribute" further down; change them together.
        code->CodeTypes()->Types()->AddID(1);
        code->CodeTypes()->Attributes()->AddID(2);
        TQClass_DictionaryCodeDef& german = *code->CodeDefs()->DefaultCodeDef();
        german.Sign()->SetSign1(r.Sign1);
        german.Sign()->SetSign2(r.Sign2);
        german.Sign()->SetSignColor(0x0000FF);
        german.Sign()->SetBarWide(60);
        german.Sign()->SetPercentFormula(QStringLiteral("a%-b%"));
        german.Graphic()->SetSymbolNumber(r.Symbol);
        german.Grammar()->SetUseGrammar(true);
        german.Grammar()->SetGrammarType(TCWB_GrammatikType::gcgrat_man);
        // No text of standard 5 has been entered up to here, so this relies on the call to supply
        // the definition. The reference stays owned by the code.
        TQClass_DictionaryCodeDef& english = *code->CodeDefs()->LanguageCodeDefNeeded(5);
        english.SetLong(QLatin1String(r.English));
        english.SetNorm(QLatin1String(r.Norm));
    }
    TQClass_DictionaryParams& params = *dictionary->Params();
    // Naming std::pair turns the literals into plain pointers, so entries of different length
    // share one type and the list can be deduced.
    for (const auto& [name, content] : {std::pair{"$TRNUMB1", "10"}, std::pair{"$TRNUMB2", "20"},
                                        std::pair{"$TRNUMB3", "30"}, std::pair{"$TRCODE3B", "stark"},
                                        std::pair{"$TRPLUS", "und"}}) {
        auto* param = params.AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(QLatin1String(name));
        param->SetDefaultContent(QLatin1String(content));
        // The prefix makes the two contents of a parameter distinct: $TRNUMB1 has the default "10"
        // and "en 10" for standard 5.
        param->ParamDefs()->LanguageParamDefNeeded(5)->SetContent(QStringLiteral("en ") + QLatin1String(content));
    }
    for (const auto& [id, name] : {std::pair{1u, "Main"}, std::pair{2u, "Attribute"}}) {
        auto* type = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        type->SetTypeID(id);
        type->SetTypeName(QLatin1String(name));
        // Gives transitions 11 and 12, which are not ids of the two types added here, so a
        // transition can't be mistaken for its own type.
        type->TypeTypes()->Transitions()->AddID(id + 10);
    }
    // The finished tree is root, then Coarse with Gravels (holding G) and S, then Fine with U and
    // T. The code fs4 is in no node.
    TQClass_DictionaryTreeNode& root = *dictionary->DictionaryTree()->RootNode();
    root.SetNodeName(QStringLiteral("Test dictionary"));
    TQClass_DictionaryTreeNode* coarse = root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Coarse"));
    coarse->SetNodeData(QStringLiteral("C"));
    TQClass_DictionaryTreeNode* gravel = coarse->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Gravels"));
    gravel->SetNodeData(QStringLiteral("CG"));
    gravel->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("G"));
    // AddNode returns the new node, so the category lands on the node of S; no other node gets
    // one.
    coarse->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("S"))->SetNodeCategories(QStringLiteral("BY"));
    TQClass_DictionaryTreeNode* fine = root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_class, QStringLiteral("Fine"));
    fine->SetNodeData(QStringLiteral("F"));
    fine->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("U"));
    fine->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("T"));
    // Comes last, when codes, parameters, types and tree are all filled.
    dictionary->REFRESH_CodesRuntimes();
    return dictionary;
}

} // namespace quarvo::test
