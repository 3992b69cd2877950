// Small SEP3 dictionaries for the tests of the parse tree, shared with its fuzz target and benchmark: "S3PETRO"
// (petrography), "S3SART" (layer types) and "S3FARBE" (colours), default standard 5, delimiters ",-()+/" (",-()"
// for the last two), SEP3 with external and internal codes.
//
// Types of S3PETRO: 1 main component (option 2), 2 minor component, 3 second group (option 7), 9 thickness words,
// 24 angles, 71 and 72 numbers (option 4, 72 a depth where a code allows it), 73 percentages (option 5),
// 80 fill (option 8), 89 only as attribute. Transitions: 11 sands, 12 gravel, 13 silt; numbers 71.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace quarvo::test {

// Turns brace-list tables of types, codes and parameters into in-memory dictionaries and, for
// tests that work on a registration, takes these through files. FillSEP3Dictionary does the
// filling for the Make functions; two of them then add tree nodes or change graphic types on the
// filled result. The caller owns what a Make function returns. LoadSEP3Dictionaries saves such a
// set, registers each descriptor and loads it by that descriptor, so the registration is never
// handed the objects themselves. Besides the registration it changes the global QuarvoConfig.
struct TSEP3TestCode {
    const char* Code;
    const char* Long;
    // The lists refer to arrays that live until the end of the expression holding the table, so a
    // row must not be kept after the fill call. An ID need not occur in the type table: the
    // transitions 11, 12 and 13 of "S3PETRO" have no type there.
    std::initializer_list<quint32> Types;
    std::initializer_list<quint32> Transitions;
    std::initializer_list<quint32> Attributes;
    // Rows are filled by position, so a row that needs a later field spells out those before it:
    // "wei" writes 0, 1 for intensity 0 and group 1, "mS" writes 10, 0, dctnu_Empty to reach the
    // number type. Shorter rows keep these defaults.
    quint8 Intensity = 0;
    quint8 SymbolLogGroup = 0;
    TDictCodeTranslateNumberType NumberType = TDictCodeTranslateNumberType::dctnu_Anteil1;
};

// IDs count within one dictionary: 1 is "Main" in "S3PETRO" but "Colour" in "S3FARBE". An Option
// of 0 is set like any other value.
struct TSEP3TestType {
    quint32 ID;
    const char* Name;
    quint32 Option;
};

// Expects a newly created dictionary, since entries are added and nothing is cleared first. The
// tables are read only during the call; their texts are converted to QString on the way in.
inline void FillSEP3Dictionary(TQClass_Dictionary& D, const QString& ADescriptor, const QString& ADelimiters,
                               std::initializer_list<TSEP3TestType> ATypes, std::initializer_list<TSEP3TestCode> ACodes,
                               std::initializer_list<std::pair<const char*, const char*>> AParams = {}) {
    D.Description()->SetDescriptor(ADescriptor);
    D.Description()->SetDisplayName(ADescriptor);
    // LoadSEP3Dictionaries registers the same 5 as a literal, so the two have to change together.
    D.Description()->SetDefaultStandard(5);
    D.Description()->SetOptions((1u << 4) | (1u << 5));
    D.Description()->SetDelimiters(ADelimiters);
    for (const TSEP3TestType& t : ATypes) {
        auto* type = D.TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        type->SetTypeID(t.ID);
        type->SetTypeName(QLatin1String(t.Name));
        type->SetTypeOption(t.Option);
        // Each type lists itself: type 2 gets the ID 2 among its own types. Other types are not
        // linked here.
        type->TypeTypes()->Types()->AddID(t.ID);
    }
    // Raised before each use, so the first code gets sign 11, the second 12. The numbers follow
    // the row order: a row inserted in a table shifts the signs of the codes after it.
    quint16 sign = 10;
    for (const TSEP3TestCode& c : ACodes) {
        // Code and long text are read as UTF-8 because some tables hold umlauts, such as "Bänder";
        // as Latin-1 each byte would become a character of its own. The upper-case third text does
        // not tell "T" from "t".
        TQClass_DictionaryCode* code = D.Codes()->CODE_Add(QString::fromUtf8(c.Code), QString::fromUtf8(c.Long),
                                                           QString::fromUtf8(c.Code).toUpper());
        for (quint32 id : c.Types) code->CodeTypes()->Types()->AddID(id);
        for (quint32 id : c.Transitions) code->CodeTypes()->Transitions()->AddID(id);
        for (quint32 id : c.Attributes) code->CodeTypes()->Attributes()->AddID(id);
        code->SetSymbolLogGroup(c.SymbolLogGroup);
        code->SetTranslateNumberType(c.NumberType);
        TQClass_DictionaryCodeDef& def = *code->CodeDefs()->DefaultCodeDef();
        def.Sign()->SetIntensity(c.Intensity);
        def.Sign()->SetSign1(++sign);
        def.Sign()->SetSignColor(0x0000FF);
        // A symbol-log group other than 0 brings graphic type 5 and the code's sign as symbol
        // number. In "S3PETRO" the 16th row, "wei" with group 1, gets type 5 and symbol 26; "S"
        // with group 0 gets 0 for both.
        def.Graphic()->SetGraphicType(c.SymbolLogGroup ? 5 : 0);
        def.Graphic()->SetSymbolNumber(c.SymbolLogGroup ? sign : 0);
    }
    for (const auto& [name, content] : AParams) {
        auto* param = D.Params()->AddClassToCollection<TQClass_DictionaryParam>();
        param->SetParamName(QLatin1String(name));
        param->SetDefaultContent(QString::fromUtf8(content));
    }
    // Both calls come after the types, codes and parameters have been added. Whatever a caller
    // changes after the fill is not covered by them.
    D.REFRESH_CodesRuntimes();
    D.PARAMS_PrepareAllowedNumbers();
}

inline std::unique_ptr<TQClass_Dictionary> MakeS3Petro() {
    auto d = CreateRoot<TQClass_Dictionary>();
    using enum TDictCodeTranslateNumberType;
    // Some rows are there as special cases: "o" has no type at all, "2x" starts with a digit, and
    // "hb" and "hfe" share the long text "halbfest" with different types.
    FillSEP3Dictionary(
        *d, QStringLiteral("S3PETRO"), QStringLiteral(",-()+/"),
        {{1, "Main", 2},
         {2, "Minor", 0},
         {3, "Second", 7},
         {9, "Thickness", 0},
         {24, "Angle", 0},
         {71, "Number", 4},
         {72, "Depth", 4},
         {73, "Percent", 5},
         {80, "Fill", 8},
         {89, "AttributeOnly", 0}},
        {{"S", "Sand", {1}, {11}, {2}, 10},
         {"fS", "Feinsand", {1}, {11, 71}, {2, 72, 73, 80, 3}, 10},
         {"mS", "Mittelsand", {1}, {11}, {2, 72, 80}, 10, 0, dctnu_Empty},
         {"gS", "Grobsand", {1}, {11, 12}, {2, 72}, 10},
         {"G", "Kies", {1}, {12}, {2, 72}, 10},
         {"lg", "Lage", {1}, {11}, {9}, 10},
         {"kgr", "Kerngewinn", {1}, {}, {71}, 10},
         {"u", "schluffig", {2}, {13}, {2}, 3},
         {"t", "tonig", {2}, {}, {}, 3},
         {"nf", "Nachfall", {2}, {}, {}},
         {"lag", "lagig", {2}, {}, {}},
         {"fa", "fallend", {2}, {}, {24, 71}},
         {"dic", "dick", {9}, {}, {71, 1}},
         {"A", "Auffuellung", {80}, {}, {}},
         {"hb", "halbfest", {89, 2}, {}, {}},
         {"wei", "weich", {2}, {}, {}, 0, 1},
         {"stf", "steif", {2}, {}, {}, 0, 3},
         {"hfe", "halbfest", {2}, {}, {}, 0, 1},
         {"o", "ohne Typ", {}, {}, {}},
         {"2x", "zweifach", {2}, {}, {}}},
        {{"$TRNUMB2", "20"}, {"$TRNUMB4", "40"}, {"$TRCODE2B", "stark"}, {"$TRMINUS", " bis "}, {"$TRPLUS", " und "}});
    // The class tree: the code node S holds fS and mS.
    TQClass_DictionaryTreeNode& root = *d->DictionaryTree()->RootNode();
    // The returned node is kept to hang the finer sands below it. Nodes name their code by text,
    // so these strings must match the code table.
    TQClass_DictionaryTreeNode* sand = root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("S"));
    sand->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("fS"));
    sand->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("mS"));
    // "G" stands beside "S", directly below the root. The remaining codes of the table get no
    // node.
    root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QStringLiteral("G"));
    return d;
}

inline std::unique_ptr<TQClass_Dictionary> MakeS3Sart() {
    auto d = CreateRoot<TQClass_Dictionary>();
    // "lag" takes 87 as attribute, the type of "dn", while "sch" takes none. "lag" is also a code
    // of "S3PETRO", there with the long text "lagig".
    FillSEP3Dictionary(
        *d, QStringLiteral("S3SART"), QStringLiteral(",-()"), {{86, "LayerType", 0}, {87, "Detail", 0}},
        {{"lag", "Lage", {86}, {}, {87}}, {"dn", "duenn", {87}, {}, {}}, {"sch", "Schicht", {86}, {}, {}}});
    return d;
}

inline std::unique_ptr<TQClass_Dictionary> MakeS3Farbe() {
    auto d = CreateRoot<TQClass_Dictionary>();
    // Both colours allow the attribute type 75, but no code of the table has that type.
    FillSEP3Dictionary(*d, QStringLiteral("S3FARBE"), QStringLiteral(",-()"), {{1, "Colour", 0}, {75, "Munsell", 6}},
                       {{"gr", "grau", {1}, {}, {75}}, {"ro", "rot", {1}, {}, {75}}});
    return d;
}

// The three dictionaries as the registration would hold them, in that order.
inline std::vector<std::unique_ptr<TQClass_Dictionary>> MakeSEP3Dictionaries() {
    // Filled by push_back because a braced list would have to copy its elements, and a unique_ptr
    // can only be moved.
    std::vector<std::unique_ptr<TQClass_Dictionary>> all;
    all.push_back(MakeS3Petro());
    all.push_back(MakeS3Sart());
    all.push_back(MakeS3Farbe());
    return all;
}

// The dictionaries of the conversion of older layer descriptions, a few codes each: types by the names the converter
// asks for ("PetH_" is the main component 29; "Spetro_Ca", "Grad_Kalk", "Genese_PG" and the like mark the codes of
// one field inside another; attribute types "zahl", "tiefe", "grad"). "bst" and "lag" are sub-layer codes (86 and
// "Attri_A" in "S3SART"); "k" is a lime code that "S3PETRO" knows as well; "H" is a petrography and a genesis code.
inline std::vector<std::unique_ptr<TQClass_Dictionary>> MakeSEP3ConversionDictionaries() {
    using enum TDictCodeTranslateNumberType;
    // Gives every dictionary of the set the same build without parameters. The descriptor is read
    // as Latin-1, so it has to stay plain ASCII.
    const auto make = [](const char* ADescriptor, const char* ADelimiters, std::initializer_list<TSEP3TestType> ATypes,
                         std::initializer_list<TSEP3TestCode> ACodes) {
        auto d = CreateRoot<TQClass_Dictionary>();
        FillSEP3Dictionary(*d, QLatin1String(ADescriptor), QLatin1String(ADelimiters), ATypes, ACodes);
        return d;
    };
    // "S3PETRO", "S3SART" and "S3FARBE" also occur in MakeSEP3Dictionaries with other contents.
    // Loaded into one folder, the two sets would write to the same file names.
    std::vector<std::unique_ptr<TQClass_Dictionary>> all;
    all.push_back(make("S3PETRO", ",-()+/",
                       {{29, "PetH_", 2},
                        {2, "PetN_", 0},
                        {3, "Attri_", 0},
                        {4, "Attri_A", 0},
                        {5, "Attri_int", 0},
                        {6, "Spetro_Ca", 0},
                        {7, "Ergaenz_", 0},
                        {24, "grad", 0},
                        {71, "zahl", 4},
                        {72, "tiefe", 4},
                        {73, "Prozent", 5}},
                       {{"S", "Sand", {29}, {29}, {2, 3, 4, 71, 72, 73}},
                        {"fS", "Feinsand", {29}, {29}, {2, 3, 4, 71, 72, 73}},
                        {"mS", "Mittelsand", {29}, {29}, {2, 3, 4, 72}, 0, 0, dctnu_Empty},
                        {"G", "Kies", {29}, {29}, {2, 3, 4, 72}},
                        {"T", "Ton", {29, 6}, {29}, {2, 3, 4}},
                        {"H", "Torf", {29, 6}, {}, {2}},
                        {"u", "schluffig", {2, 6}, {2}, {}},
                        {"t", "tonig", {2}, {2}, {}},
                        {"k", "kalkhaltig", {2}, {}, {}},
                        {"wl", "wellig", {3}, {}, {}},
                        {"bst", "Bänder", {4}, {}, {2, 5}},
                        {"lag", "Lagen", {4}, {}, {2}},
                        {"sr", "Schichtung", {5}, {}, {}},
                        {"fa", "fallend", {2}, {}, {24, 71}},
                        {"ob", "oben", {3}, {}, {72}},
                        {"Ki", "Kiesel", {7}, {}, {}}}));
    // "Eo" and "Eoe" share the long text "Eozän", so here a long text does not identify one code.
    all.push_back(make("S3GENES", ",-()", {{1, "Genese_", 0}, {2, "Genese_PG", 0}, {3, "Attri_", 0}},
                       {{"bo", "Boden", {1}, {}, {3}},
                        {"H", "Torf", {1}, {}, {3}},
                        {"Eo", "Eozän", {1}, {}, {}},
                        {"Eoe", "Eozän", {1}, {}, {}},
                        {"g", "glazial", {1, 2}, {1}, {}},
                        {"fl", "fluviatil", {1, 2}, {1}, {}},
                        {"Lc", "Lockergestein", {3}, {}, {}}}));
    all.push_back(make("S3STRAT", ",-()", {{1, "Strat_", 0}},
                       {{"q", "Quartär", {1}, {}, {}}, {"qh", "Holozän", {1}, {}, {}}, {"j", "Jura", {1}, {}, {}}}));
    all.push_back(
        make("S3FARBE", ",-()", {{1, "Farbe_", 0}},
             {{"gr", "grau", {1}, {}, {}}, {"br", "braun", {1}, {}, {}}, {"dgr", "dunkelgrau", {1}, {}, {}}}));
    all.push_back(make("S3ZUSAT", ",-()", {{1, "Spezu_", 0}, {2, "Form_", 0}},
                       {{"enl", "Einlagerung", {1}, {}, {}}, {"kp", "kompakt", {2}, {}, {}}}));
    all.push_back(make("S3KALK", ",-()", {{1, "Grad_Kalk", 0}},
                       {{"k", "kalkhaltig", {1}, {}, {}}, {"kk", "stark kalkhaltig", {1}, {}, {}}}));
    all.push_back(make("S3BSBG", ",-()", {{1, "Kons_", 0}, {2, "Korn_", 0}},
                       {{"wch", "weich", {1}, {}, {}}, {"fst", "fest", {1}, {}, {}}}));
    all.push_back(make("S3BSBV", ",-()", {{1, "Bohr_", 0}}, {{"KB", "Kernbohrung", {1}, {}, {}}}));
    all.push_back(make("S3BOGRP", ",-()", {{1, "Gruppe_", 0}}, {{"SE", "Sand eng", {1}, {}, {}}}));
    // "bst" and "lag" share the types 86 and 90 and differ in 87 against 88. Both take 89 as
    // attribute, the type of "dn".
    all.push_back(
        make("S3SART", ",-()",
             {{86, "LayerType", 0}, {87, "Sart_A", 0}, {88, "Sart_B", 0}, {89, "Detail", 0}, {90, "Attri_A", 0}},
             {{"bst", "Bänder", {86, 87, 90}, {}, {89}},
              {"lag", "Lagen", {86, 88, 90}, {}, {89}},
              {"dn", "dünn", {89}, {}, {}}}));
    return all;
}

// The SEP1 additional-information dictionary of the groundwater codes: "gw" a groundwater level, "gwf" a fallen
// level, "ow" cleft water.
inline std::unique_ptr<TQClass_Dictionary> MakeSEP1Zusatz() {
    auto D = CreateRoot<TQClass_Dictionary>();
    FillSEP3Dictionary(*D, QStringLiteral("SEP1ZUS"), QStringLiteral(",-()"), {{1, "Zusatz", 0}},
                       {{"U", "Ufer", {1}, {}, {}},
                        {"gw", "Grundwasser", {1}, {}, {}, 0, 2},
                        {"gwf", "Grundwasser gefallen", {1}, {}, {}, 0, 2},
                        {"ow", "Kluftwasser", {1}, {}, {}, 0, 2}});
    // Replaces the graphic type 5 that the fill gave these codes for their group 2, so it has to
    // run after it. The symbol numbers stay: "gw", the second row, ends with type 1 and symbol 12.
    // "U" has group 0 and keeps 0 for both.
    const std::pair<const char*, quint16> Kinds[] = {{"gw", 1}, {"gwf", 2}, {"ow", 14}};
    // The search result is used without a check, so each code named in Kinds must be in the table
    // above.
    for (const auto& [Code, Kind] : Kinds)
        D->SEARCH_SearchCode(QLatin1String(Code), true)->CodeDefs()->DefaultCodeDef()->Graphic()->SetGraphicType(Kind);
    return D;
}

// The dictionaries of the conversion tests: those of the SEP3 conversion and "SEP1ZUS".
inline std::vector<std::unique_ptr<TQClass_Dictionary>> ConversionDictionaries() {
    auto Dictionaries = MakeSEP3ConversionDictionaries();
    Dictionaries.push_back(MakeSEP1Zusatz());
    return Dictionaries;
}

// Writes the dictionaries as .QSD files into the system library folder AFolder (which the configuration is pointed
// at), registers them in the registration as SEP3 dictionaries and loads them from their files.
inline void LoadSEP3Dictionaries(TQClass_DictionaryRegistration& ARegistration, const QString& AFolder,
                                 const std::vector<std::unique_ptr<TQClass_Dictionary>>& ADictionaries) {
    // An existing configuration is kept and only its folder changes. A new one is released to the
    // global pointer and outlives this call.
    if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    // The folder stays set after the call, so later code in the same process sees it too.
    QuarvoConfig->GetConfigSystem()->SyslibFolder = IncludeTrailingPathDelimiter(AFolder);
    for (const auto& dictionary : ADictionaries) {
        const TQClass_DictionaryDescription& d = *dictionary->Description();
        // The file is named after the descriptor, as in "S3PETRO.QSD". It has to be written and
        // the descriptor registered before the load below, which is given nothing but the
        // descriptor.
        dictionary->SaveQuarvoClassToFile(IncludeTrailingPathDelimiter(AFolder) + d.Descriptor() +
                                          QStringLiteral(".QSD"));
        ARegistration.AddRegistrationItem(d.Descriptor(), d.DisplayName(), d.Delimiters(), d.Options(), 5, QString());
        ARegistration.LoadStreamDictionary(d.Descriptor());
    }
}

// The three dictionaries of MakeSEP3Dictionaries.
inline void LoadSEP3Dictionaries(TQClass_DictionaryRegistration& ARegistration, const QString& AFolder) {
    // The temporary set lives until the call returns and is then destroyed; by that time each
    // dictionary has gone through its file.
    LoadSEP3Dictionaries(ARegistration, AFolder, MakeSEP3Dictionaries());
}

} // namespace quarvo::test
