// A dictionary of the older file format, read by the older-generation reader, becomes an ordinary dictionary: it is
// written in the current format the next time it is saved.
#include "dictionaries/TQClass_Dictionary.h"

#include "core/TQClass_StringList.h"
#include "core/legacy/LegacyDictionaries.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QHash>
#include <QSet>

#include <utility>
#include <vector>

namespace quarvo {

namespace {

// The identifiers of a list of decimal type identifiers; entries that are no whole number are skipped.
void AssignTypeList(TQClass_IDList& AList, const TStringList* AOld) {
    // A missing list leaves AList as it is. The identifiers are added to what is there, and a
    // negative number is kept by its bits, so "-1" becomes 4294967295.
    if (!AOld) return;
    for (int i = 0; i < AOld->Count(); ++i) {
        int id = 0;
        if (TryStrToInt(AOld->Strings(i).trimmed(), id)) AList.AddID(quint32(id));
    }
}

// Serves both the codes and the types of the dictionary, since the older format keeps the three
// lists in the same structure for both.
void AssignCodeTypes(TQClass_DictionaryCodeTypes& ATypes, const TWBO_CodeDIN& AOld) {
    AssignTypeList(*ATypes.Types(), AOld.S3Types.get());
    AssignTypeList(*ATypes.Transitions(), AOld.S3Transitions.get());
    AssignTypeList(*ATypes.Attributes(), AOld.S3Attributes.get());
}

// The definition part of an older sign definition: norm text, sign, graphic and grammar.
void AssignDefinition(TQClass_DictionaryCodeDef& ADef, const TWBO_SignDefR& AOld) {
    // Example: Opt1 = 0x00120503 gives intensity 3, grammar type 2 and grammar in use; its second
    // byte (5) is left to AssignCodeOptions. Opt2 = 0x050A0403 gives graphic type 3, line style 4,
    // draw order 2, alignment 1 and symbol 5, where 0x0A splits into 2 + 1 * 8.
    ADef.SetNorm(AOld.DinKurz);
    const auto opt1 = quint32(AOld.Opt1);
    const auto opt2 = quint32(AOld.Opt2);
    TQClass_DictionaryCodeSign& sign = *ADef.Sign();
    const quint8 lowByte = opt1 & 0xFF;
    // A low byte above 15 is no intensity; AssignCodeOptions reads 16 to 30 as the symbol-log
    // group.
    sign.SetIntensity(lowByte <= 15 ? lowByte : 0);
    sign.SetSign1(quint16(AOld.SignNr1));
    sign.SetSign2(quint16(AOld.SignNr2));
    sign.SetSignColor(AOld.SignC);
    sign.SetBackColor(AOld.BackC);
    sign.SetBarWide(AOld.RelWide);
    sign.SetPercentFormula(AOld.RelFormel);
    TQClass_DictionaryCodeGraphic& graphic = *ADef.Graphic();
    graphic.SetGraphicType(quint16(opt2 & 0xFF));
    graphic.SetLineStyle(quint8((opt2 >> 8) & 0xFF));
    graphic.SetDrawOrder(quint8((opt2 >> 16) & 0x07));
    graphic.SetTextAlign(quint8((opt2 >> 19) & 0x07));
    graphic.SetSymbolNumber(quint16((opt2 >> 24) & 0xFF));
    TQClass_DictionaryCodeGrammar& grammar = *ADef.Grammar();
    grammar.SetUseGrammar((opt1 >> 20) & 1);
    const quint32 grammarType = (opt1 >> 16) & 0x0F;
    // The field has room for 0 to 15, but just 1 to 4 are taken over; the check comes before the
    // cast so that no other number ends up in the enumeration.
    grammar.SetGrammarType(grammarType >= 1 && grammarType <= 4 ? TCWB_GrammatikType(grammarType)
                                                                 : TCWB_GrammatikType::gcgrat_unknown);
}

// The code part of the older sign definition of the default standard.
void AssignCodeOptions(TQClass_DictionaryCode& ACode, const TWBO_SignDefR& AOld) {
    // These values exist once per code and not per standard, so they are read from the default
    // standard's definition alone. Bits 8 to 11 are the four options: a second byte of 5 switches
    // on the measurement point and the comma separator.
    const auto opt1 = quint32(AOld.Opt1);
    ACode.SetCodeGroupOptions(quint32(AOld.Opt3));
    ACode.SetSyntaxOptionMeasurementPoint((opt1 >> 8) & 1);
    ACode.SetSyntaxOptionWellDesignPoint((opt1 >> 9) & 1);
    ACode.SetTranslateOptionUseCommaSeparator((opt1 >> 10) & 1);
    ACode.SetTranslateOptionTopDepthOnly((opt1 >> 11) & 1);
    const quint8 lowByte = opt1 & 0xFF;
    // A low byte of 17 is group 2. Outside 16 to 30 the group is not set and keeps the value the
    // new code came with.
    if (lowByte >= 16 && lowByte <= 30) ACode.SetSymbolLogGroup(quint8(lowByte - 15));
}

// The long texts of one standard's table by the index of their code; the first of several wins (the one a search
// of the sorted table finds), also when its text is empty.
QHash<int, QString> LongTextsByCode(const TSObject* ATable) {
    QHash<int, QString> texts;
    const auto* list = dynamic_cast<const TColl*>(ATable);
    // A missing table, or one that is no collection, counts as a standard without long texts.
    if (!list) return texts;
    texts.reserve(list->Count());
    // The test with contains is needed because insert would replace the earlier text with a later
    // one of the same index.
    for (const TSObject* item : list->Items())
        if (const auto* text = dynamic_cast<const TWBO_LItem*>(item); text && !texts.contains(text->KurzIdx))
            texts.insert(text->KurzIdx, text->Code_Txt);
    return texts;
}

void AssignTreeNode(TQClass_DictionaryTreeNode& ANode, const TWBO_TreeEntry& AEntry, const TWBO_DIC& AOld) {
    if (AEntry.EntryType == TWBO_TreeEntryType::DicTet_Class) {
        ANode.SetNodeType(TDictTreeNodeType::dicttn_class);
        const TColl* classes = AOld.Dic_TCE ? AOld.Dic_TCE->TreeClassEntries.get() : nullptr;
        // An index past the end of the class table gives a node with empty name and data; the node
        // itself stays, so its children keep their place.
        const auto* entry = classes && AEntry.EntryIdx < classes->Count()
                                ? classes->AtAs<TWBO_TreeClassEntry>(AEntry.EntryIdx)
                                : nullptr;
        ANode.SetNodeName(entry ? entry->TreeClassName : QString());
        ANode.SetNodeData(entry ? entry->TreeClassData : QString());
        return;
    }
    ANode.SetNodeType(TDictTreeNodeType::dicttn_code);
    const auto* code = AOld.CodeTab && AEntry.EntryIdx < AOld.CodeTab->Count()
                           ? AOld.CodeTab->AtAs<TWBO_CItem>(AEntry.EntryIdx)
                           : nullptr;
    // A code node carries the input form of the code as its name, not its index in the older
    // table.
    ANode.SetNodeName(code ? code->Code_Inp : QString());
}

// The tree from entry 1 down, children by ascending SortID. An entry is converted once: a damaged file whose
// parent links run in a circle ends there instead of without end.
void AssignTree(TQClass_DictionaryTree& ATree, const TWBO_DIC& AOld) {
    if (!AOld.Dic_Tree || !AOld.Dic_Tree->TreeEntries) return;
    // Without an entry 1 the tree stays empty, even when other entries exist.
    const TWBO_TreeEntry* root = AOld.Dic_Tree->GetByEntryID(1);
    if (!root) return;
    QSet<quint32> converted{root->EntryID};
    AssignTreeNode(*ATree.RootNode(), *root, AOld);
    // A work list takes the place of recursion, so the depth of the tree does not load the call
    // stack. Entries in it already have their node and wait for their children.
    std::vector<std::pair<const TWBO_TreeEntry*, TQClass_DictionaryTreeNode*>> pending{{root, ATree.RootNode()}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the element.
        const auto [entry, node] = pending.back();
        pending.pop_back();
        const std::unique_ptr<TWBO_SortIDTreeEntries> children = TWBO_SortIDTreeEntries::Create(true);
        AOld.Dic_Tree->GetSortedChildEntries(entry->EntryID, *children);
        std::vector<std::pair<const TWBO_TreeEntry*, TQClass_DictionaryTreeNode*>> added;
        for (const TSObject* item : children->Items()) {
            const auto* child = dynamic_cast<const TWBO_TreeEntry*>(item);
            if (!child || converted.contains(child->EntryID)) continue;
            // Marked when the node is made and not when its turn comes, so an identifier that
            // appears twice gets one node, under the parent that reached it first.
            converted.insert(child->EntryID);
            TQClass_DictionaryTreeNode* childNode =
                node->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QString());
            AssignTreeNode(*childNode, *child, AOld);
            // The nodes already stand in SortID order. The pairs are gathered here and pushed in
            // reverse, so that of children A and B the end of the list holds A and it is taken
            // first.
            added.emplace_back(child, childNode);
        }
        // Depth first: the first child's subtree before the second child's.
        pending.insert(pending.end(), added.rbegin(), added.rend());
    }
}

} // namespace

// Replaces the whole content: after the reset come description, codes, parameters, types and tree,
// and last the prepared runtime data. AOld is read and not changed.
void TQClass_Dictionary::AssignFromOlderDictionary(const TWBO_DIC& AOld) {
    ResetProperties();
    const auto defaultStandard = quint16(AOld.Dic_DefTrc);
    TQClass_DictionaryDescription& description = *Description();
    description.SetDescriptor(AOld.Descriptor);
    description.SetDisplayName(AOld.DisplayName);
    description.SetOptions(quint32(AOld.DicOptions));
    description.SetDefaultStandard(defaultStandard);
    description.SetDelimiters(AOld.Dic_Char);
    // Comes after SetDelimiters because it works on the characters just set.
    description.PrepareDelimiters();

    // 33 places let the standard number 1 to 32 serve as index; place 0 stays empty, and so does
    // that of the default standard, whose long texts come from LongTab instead. Building the
    // lookups once saves searching 32 tables again for each code.
    std::vector<QHash<int, QString>> standardTexts(33);
    for (int s = 1; s <= 32; ++s)
        if (s != defaultStandard) standardTexts[size_t(s)] = LongTextsByCode(AOld.LngTab(s));

    TQClass_DictionaryCodes& codes = *Codes();
    if (AOld.CodeTab) {
        for (int i = 0; i < AOld.CodeTab->Count(); ++i) {
            const auto* old = AOld.CodeTab->AtAs<TWBO_CItem>(i);
            if (!old) continue;
            TQClass_DictionaryCode& code = *codes.CODE_Add(old->Code_Inp, QString(), QString());
            code.SetCodeDB(old->Code_Db);
            code.SetObjectCodeOpt(quint32(old->Code_Opt));
            if (AOld.LongTab) {
                // The default text is found by the index stored in the code, whereas the other
                // standards' texts point back to the code's position. An index without an item
                // gives an empty text.
                const auto* text = AOld.LongTab->AtAs<TWBO_LItem>(old->LongIdx);
                code.SetDefaultLong(text ? text->Code_Txt : QString());
            }
            for (int s = 1; s <= 32; ++s) {
                // The key is the position i in the older code table, so skipped entries must still
                // be counted.
                const QString text = standardTexts[size_t(s)].value(i);
                // An empty text creates no definition; otherwise a code would appear to have
                // standards that say nothing.
                if (!text.isEmpty()) code.CodeDefs()->LanguageCodeDefNeeded(quint16(s))->SetLong(text);
            }
            const TWBO_CodeDIN* din = AOld.CODE_GetSignDefs(old->Code_Inp);
            // A code without sign definitions is finished here, with its texts and no types or
            // signs.
            if (!din) continue;
            const TWBO_SignDef* defaultSign = din->ReturnSignDef(quint8(defaultStandard));
            if (defaultSign) {
                AssignCodeOptions(code, defaultSign->TheSignDef);
                AssignDefinition(*code.CodeDefs()->LanguageCodeDefNeeded(defaultStandard), defaultSign->TheSignDef);
            }
            AssignCodeTypes(*code.CodeTypes(), *din);
            if (!din->SignDefs) continue;
            for (const TSObject* item : din->SignDefs->Items()) {
                const auto* sign = dynamic_cast<const TWBO_SignDef*>(item);
                // The default definition was converted above and is skipped by its address. The
                // remaining ones go to the standard named in their own TrcDrv and do not touch the
                // code's options.
                if (!sign || sign == defaultSign) continue;
                AssignDefinition(*code.CodeDefs()->LanguageCodeDefNeeded(sign->TheSignDef.TrcDrv), sign->TheSignDef);
            }
        }
    }

    TQClass_DictionaryParams& params = *Params();
    // Runs twice: Dic_Params supplies the contents and Din_Params the norm texts. A name found in
    // both, upper and lower case being equal, ends up as one parameter with both texts. Type
    // entries are left to the block below.
    const auto assignParams = [&](const TColl* AParams, bool AIsNorm) {
        if (!AParams) return;
        for (const TSObject* item : AParams->Items()) {
            const auto* old = dynamic_cast<const TWBO_DicPar*>(item);
            if (!old || old->IsTYP()) continue;
            TQClass_DictionaryParam* param = params.FindParam(old->ParamName);
            if (!param) {
                param = params.AddClassToCollection<TQClass_DictionaryParam>();
                param->SetParamName(old->ParamName);
            }
            // Standard 0 in the older entry stands for the default standard of the dictionary.
            const quint16 standard = old->ParamTrc != 0 ? old->ParamTrc : defaultStandard;
            TQClass_DictionaryParamDef& def = *param->ParamDefs()->LanguageParamDefNeeded(standard);
            if (AIsNorm)
                def.SetNorm(old->ParamTxt);
            else
                def.Content_LocalizeStrings()->SetString(DictionaryStandardLanguage(standard), old->ParamTxt);
        }
    };
    assignParams(AOld.Dic_Params.get(), false);
    assignParams(AOld.Din_Params.get(), true);

    TQClass_DictionaryTypeParams& types = *TypeParams();
    if (AOld.Dic_Params) {
        for (const TSObject* item : AOld.Dic_Params->Items()) {
            const auto* old = dynamic_cast<const TWBO_DicPar*>(item);
            if (!old || !old->IsTYP()) continue;
            const auto typeID = quint32(old->GetTypeNumber());
            // The first entry of a type number wins; later ones are ignored with their name,
            // option and lists.
            if (types.FindParamByID(typeID)) continue;
            auto* type = types.AddClassToCollection<TQClass_DictionaryTypeParam>();
            type->SetTypeID(typeID);
            type->SetTypeName(old->ParamTxt);
            // The option is kept apart from the type, as a variable named by its number: type 7 is
            // looked up as "$TYP7". A missing or non-numeric text gives option 0.
            const QString option = AOld.FindSysVarText(TWBO_VarTab::DinVarTab,
                                                       QStringLiteral("$TYP") + QString::number(typeID), 0);
            type->SetTypeOption(quint32(StrToIntDef(option.trimmed(), 0)));
            // The lists of the type hang on the entry of the same name in the norm table; without
            // one they stay empty.
            const TWBO_DicPar* norm = AOld.FindSysVar(TWBO_VarTab::DinVarTab, old->ParamName, 0);
            if (norm && norm->ParamDIN) AssignCodeTypes(*type->TypeTypes(), *norm->ParamDIN);
        }
    }

    AssignTree(*DictionaryTree(), AOld);

    // The prepare calls come last, when codes, parameters, types and options are in place.
    PARAMS_PrepareAllowedNumbers();
    if (description.UseExtIntCodes()) codes.PrepareExtIntCodes();
    codes.PrepareRuntimes();
}

} // namespace quarvo
