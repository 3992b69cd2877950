// The code record of one node of TQuarvoTreeSEP3.h and the matching of layer-query terms against it.
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"

#include <algorithm>

namespace quarvo {

using namespace sep3;

namespace {

constexpr QChar Blank = QLatin1Char(' ');

struct TPrefix {
    const char* Prefix;
    const char* Dictionary;
};
// Each prefix has exactly two characters, and FillCodeInfo cuts exactly two from the text once
// GetDicDesc reports a match. A longer prefix added here would leave its remainder in front of the
// code.
constexpr TPrefix Prefixes[] = {{"S:", "S3STRAT"}, {"P:", "S3PETRO"}, {"G:", "S3GENES"},
                                {"F:", "S3FARBE"}, {"Z:", "S3ZUSAT"}, {"R:", "S3BOGRP"}};

// An empty text counts as structure too, so FillCodeInfo refuses a node without text in the same
// way as a bracket, enumeration or transition node. A code of one letter passes as long as it is
// none of these signs.
bool IsStructureText(const QString& S) {
    if (S.size() != 1) return S.isEmpty();
    const QChar c = S[0];
    return c == EnumChar || c == TransChar || c == AttribChar || c == RootChar || c == TransTestChar ||
           c == AttribTestChar;
}

// The code types of the type parameter with that option, copied into the record's code; false without parameter.
bool AssignParamTypes(const TQClass_Dictionary& ADictionary, quint32 AOption, TSEP3_NodeCodeInfo& AInfo) {
    // The parameter stands in for a dictionary entry: percent numbers and Munsell colours have no
    // code of their own, so they borrow their types from it. Without it CodeFound and TypOK stay
    // as they were, and the check at the end of FillCodeInfo reads TypOK.
    const TQClass_DictionaryTypeParam* param = ADictionary.TypeParams()->FindParamByTypeOption(AOption);
    if (!param) return false;
    AInfo.DictCode()->CodeTypes()->AssignClass(param->TypeTypes());
    AInfo.CodeFound = true;
    AInfo.TypOK = param->TypeTypes()->HasTypeInfo();
    return true;
}

} // namespace

TSEP3_NodeCodeInfo::TSEP3_NodeCodeInfo()
    : Restriction(std::make_unique<TDictionaryQueryRestriction>()) {}

// The record's own, changeable code, made on first use. If the record refers to a dictionary code,
// its properties and types are copied first, so a change here does not reach the dictionary. From
// then on FoundCode returns this copy, although FReferred is still set.
TQClass_DictionaryCode* TSEP3_NodeCodeInfo::DictCode() const {
    if (!FDictCode) {
        FDictCode = CreateRoot<TQClass_DictionaryCode>();
        if (FReferred) {
            FDictCode->AssignProperties(FReferred);
            FDictCode->CodeTypes()->AssignClass(FReferred->CodeTypes());
        }
    }
    return FDictCode.get();
}

// The way to read the code without forcing a copy: a referred code is returned directly as long as
// no own one exists. If there is neither, DictCode makes an empty one, so the reference is valid
// even when nothing was found.
const TQClass_DictionaryCode& TSEP3_NodeCodeInfo::FoundCode() const {
    return FReferred && !FDictCode ? *FReferred : *DictCode();
}

// Keeps a bare pointer, so the dictionary's code has to outlive the record or its next assignment.
// An own copy is dropped first, because FoundCode would otherwise go on returning the earlier
// code; a pointer taken from DictCode before this call dangles afterwards.
void TSEP3_NodeCodeInfo::ReferToCode(const TQClass_DictionaryCode& Code) {
    FDictCode.reset();
    FReferred = &Code;
    CodeFound = true;
    TypOK = Code.CodeTypes()->Types()->Count() > 0;
}

TSEP3_NodeCodeInfo::~TSEP3_NodeCodeInfo() = default;

// The code's own values and its types; its definitions stay with the dictionary (a record is made for every node a
// check or translation meets, and the definitions are the bulk of a code).
void TSEP3_NodeCodeInfo::SetDictCode(const TQClass_DictionaryCode& Code) {
    // Cleared before DictCode is called, which would otherwise start a new record by copying the
    // code referred to until now.
    FReferred = nullptr;
    DictCode()->AssignProperties(&Code);
    DictCode()->CodeTypes()->AssignClass(Code.CodeTypes());
    CodeFound = true;
    TypOK = DictCode()->CodeTypes()->Types()->Count() > 0;
}

// Tells whether one of the found code's types carries this type option in the dictionary. The code
// holds type IDs, so each is looked up in the dictionary to get its option. A record without types
// or a dictionary that is not loaded gives false.
bool TSEP3_NodeCodeInfo::NormTypeInCodeTypeList(quint8 NormType) const {
    if (!TypOK) return false;
    const TQClass_Dictionary* dictionary = LoadedDictionary(DicDesc);
    if (!dictionary) return false;
    const TQClass_IDList& types = *FoundCode().CodeTypes()->Types();
    for (int i = 0; i < types.Count(); ++i)
        if (dictionary->TYPES_GetTypeOptionOfType(types.GetID(i)) == NormType) return true;
    return false;
}

// Chooses the dictionary by the prefix, case-sensitively, and leaves the text uncut: "P:xy" gives
// S3PETRO with HasSZ set, "p:xy" gives DefDict. Cutting the prefix is left to FillCodeInfo.
QString TQuarvoTreeSEP3::GetDicDesc(const QString& TheCode, bool& HasSZ) const {
    HasSZ = false;
    for (const TPrefix& p : Prefixes)
        if (TheCode.startsWith(QLatin1String(p.Prefix))) {
            HasSZ = true;
            return QLatin1String(p.Dictionary);
        }
    return DefDict;
}

bool TQuarvoTreeSEP3::GetNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo) const {
    return GetNodeCodeInfo(ANode, 0, TWB_WhatText::SEP, NodeCodeInfo);
}

bool TQuarvoTreeSEP3::GetNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, quint8 TranslateTRC,
                                      TWB_WhatText TranslateTXWhat, TSEP3_NodeCodeInfo& NodeCodeInfo) const {
    return FillCodeInfo(ANode, TranslateTRC, TranslateTXWhat, NodeCodeInfo, false);
}

// For callers that need the code but not its wording: the record gets a reference into the
// dictionary instead of a copy, and with the texts switched off Klar is not translated in the
// direct code lookup but falls back to the code text.
bool TQuarvoTreeSEP3::ReadNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo) const {
    return FillCodeInfo(ANode, 0, TWB_WhatText::Klartext, NodeCodeInfo, true, false);
}

// Returns false only for a null, empty or structure node. A node that cannot be resolved still
// returns true and carries its reason in Err, so callers must look at Err, CodeFound or TypOK. The
// text is taken apart from the outside in: prefix, mark, digit, then the code; what is no code is
// tried as a number. CurrentNumberUnit of the tree decides which unit a number gets.
bool TQuarvoTreeSEP3::FillCodeInfo(TQClass_QuarvoTreeNode* ANode, quint8 TranslateTRC, TWB_WhatText TranslateTXWhat,
                                   TSEP3_NodeCodeInfo& I, bool AReferToCode, bool AWithTexts) const {
    const auto takeCode = [&](const TQClass_DictionaryCode& ACode) {
        if (AReferToCode) I.ReferToCode(ACode);
        else I.SetDictCode(ACode);
    };
    if (!ANode || IsStructureText(ANode->Text())) return false;
    I.Node = ANode;
    I.TheCode = ANode->Text();
    I.DicDesc = GetDicDesc(I.TheCode, I.HasSZ);
    if (I.HasSZ) {
        // A prefix with nothing behind it, such as "S:", ends here with error 4016 and an empty
        // TheCode.
        I.TheCode.remove(0, 2);
        if (I.TheCode.isEmpty()) {
            I.Err = 4016;
            return true;
        }
    }
    // AlterDict, where filled, replaces the dictionary that is searched, while DicDesc keeps the
    // one given by the prefix or the default.
    const TQClass_Dictionary* dictionary = LoadedDictionary(I.AlterDict.isEmpty() ? I.DicDesc : I.AlterDict);
    if (!dictionary) {
        I.Err = 1861;
        return true;
    }
    const bool din = TranslateTXWhat == TWB_WhatText::DIN;
    // Asked only where it matters: it walks the ancestors.
    const auto inAttribute = [&] { return IsAttribut(ANode); };
    bool found = false;
    bool looksMunsell = false;
    bool validMunsell = false;
    // Tested before the mark and digit are cut off, since a colour text may itself end in a digit.
    // A text that looks like a colour but is not valid goes on as an ordinary code, and if that
    // fails too it gets error 4037 instead of 1857.
    if (I.DicDesc.compare(QLatin1String("S3FARBE"), Qt::CaseInsensitive) == 0)
        looksMunsell = ParseMunsellColour(I.TheCode, validMunsell);
    if (looksMunsell && validMunsell) {
        if (!inAttribute()) {
            I.Err = 4040;
            return true;
        }
        AssignParamTypes(*dictionary, 6, I);
        I.Klar = I.TheCode;
        I.TheType = TSEP3_CodeType::sct_Munsell;
        found = true;
    } else {
        const QChar last = I.TheCode.isEmpty() ? QChar() : I.TheCode.back();
        // The mark has to go before the digit is looked for: "xy3?" gives FZ "?", then Zahl 3 and
        // the code "xy". With the mark still in place the last character would be no digit.
        if (last == QLatin1Char('?') || last == QLatin1Char('!') || last == QLatin1Char('%')) {
            I.FZ = last;
            I.TheCode.chop(1);
        }
        // Codes that the dictionary itself lists with a trailing digit are left whole. Otherwise a
        // last digit from 1 to 5 is taken as the quantity, unless it is the whole text or follows
        // a digit, "." or ":". So "xy3" is split, while "3", "15" and "0.5" are not.
        if (dictionary->Description()->UseExtIntCodes() && !dictionary->SEARCH_CodeInExtIntCodes(I.TheCode)) {
            const qsizetype n = I.TheCode.size();
            if (n > 1) {
                const QChar digit = I.TheCode[n - 1];
                const QChar before = I.TheCode[n - 2];
                if (digit >= QLatin1Char('1') && digit <= QLatin1Char('5') && before != QLatin1Char('.') &&
                    before != QLatin1Char(':') && !before.isDigit()) {
                    I.Zahl = digit.unicode() - u'0';
                    I.TheCode.chop(1);
                }
            }
        }
        // Runs after CodeLong has been set, so CodeLong stays free of quantity and mark while Klar
        // gets both. With a code the quantity goes in front as a word; without one the bare digit
        // goes back to the end. For DIN texts the extension is already part of Klar.
        const auto addNumberAndMark = [&](const TQClass_DictionaryCode* ACode) {
            if (ACode && !din && AWithTexts) {
                const QString number =
                    dictionary->PARAMS_GetNumberTranslation(I.Zahl, TranslateTRC, ACode->TranslateNumberType());
                if (!number.isEmpty()) I.Klar = number + Blank + I.Klar;
            }
            if (!ACode && I.Zahl != 0) I.Klar += QString::number(I.Zahl);
            if (I.FZ != Blank) I.Klar += I.FZ;
        };
        if (dictionary->Description()->AllowConcatCode()) {
            // The concatenation: parts joined, "=" making the code before it a modifier.
            I.TypOK = false;
            TStringList parts;
            dictionary->SEARCH_ConcatCodes(I.TheCode, I.Restriction.get(), parts);
            QString joined;
            bool plain = false;
            const TQClass_DictionaryCode* first = nullptr;
            for (int i = 0; i < parts.Count(); ++i) {
                const QString part = parts.Strings(i);
                const auto* code = dynamic_cast<const TQClass_DictionaryCode*>(parts.Objects(i));
                // Entries without an object are either the "=" sign or text that matched no code.
                // One such piece of text is enough to make the whole concatenation count as not
                // found, though it still appears in the joined wording.
                if (!code) {
                    if (part != QLatin1String("=")) {
                        joined += part;
                        plain = true;
                    }
                    continue;
                }
                // The record can hold one code, so types, number handling and attributes of a
                // concatenation are those of its first part.
                if (!first) {
                    first = code;
                    takeCode(*code);
                }
                QString text = code->TranslationLong(TranslateTRC, true);
                // Looks one entry ahead: for the parts A, "=", B the text of A is passed through
                // SEARCH_ReplaceLich before B is appended. For TranslateTRC 5 a hyphen goes before
                // a part that is no modifier, unless it is the first.
                if (i + 1 < parts.Count() && parts.Strings(i + 1) == QLatin1String("=")) {
                    joined += TQClass_Dictionary::SEARCH_ReplaceLich(text, TranslateTRC);
                } else {
                    if (TranslateTRC == 5 && !joined.isEmpty()) joined += QLatin1Char('-');
                    joined += text;
                }
            }
            found = first && !plain;
            I.CodeLong = joined.isEmpty() ? I.TheCode : joined;
            I.Klar = I.CodeLong;
            addNumberAndMark(found ? first : nullptr);
        } else {
            I.Klar.clear();
            // The search gets a local copy of the mark, so FZ in the record keeps what was cut
            // from the text.
            QChar fz = I.FZ;
            const TQClass_DictionaryCode* code = dictionary->SEARCH_CODEExt(I.TheCode, fz, I.Restriction.get());
            if (code) {
                takeCode(*code);
                if (AWithTexts)
                    I.Klar = din ? code->TranslationNorm(TranslateTRC) +
                                       dictionary->PARAMS_GetNormExtension(I.Zahl, TranslateTRC)
                                 : code->TranslationLong(TranslateTRC, true);
            }
            if (I.Klar.isEmpty()) I.Klar = I.TheCode;
            I.CodeLong = I.Klar;
            addNumberAndMark(code);
            found = code != nullptr;
        }
        if (found) I.TheType = TSEP3_CodeType::sct_Code;
        // The code exists but takes no quantity: the digit goes back into TheCode, so that "xy3"
        // is reported as written, and the early return keeps 4022 from being replaced by a later
        // error.
        if (found && I.Zahl != 0 &&
            I.FoundCode().TranslateNumberType() == TDictCodeTranslateNumberType::dctnu_Empty) {
            I.Err = 4022;
            I.TheCode += QString::number(I.Zahl);
            return true;
        }
        if (!found && I.Zahl != 0) {
            // No code takes the digit: it belongs to the text again ("<5", "10YR5").
            I.TheCode += QString::number(I.Zahl);
            // Must be zero again, or CodeQuantOK and the shares would read part of a number as a
            // quantity. The digit has to be back before the sign is cut and the number parsed,
            // otherwise "<5" would leave nothing to parse.
            I.Zahl = 0;
        }
        if (!found) {
            // The comparison sign leaves the text also when the rest is no number ("<abc" is the code abc).
            if (I.TheCode.startsWith(QLatin1Char('<')) || I.TheCode.startsWith(QLatin1Char('>'))) {
                I.GGZ = I.TheCode[0];
                I.TheCode.remove(0, 1);
            }
            // The conversion itself is the test: a text that cannot be converted throws
            // EConvertError, which here just means "no number" and leads to the not-found error at
            // the end.
            bool isNumber = true;
            try {
                // ".5" is a number written without its leading zero.
                TextToFloatStrict(I.TheCode.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + I.TheCode : I.TheCode);
            } catch (const EConvertError&) {
                isNumber = false;
            }
            if (isNumber) {
                if (!inAttribute()) {
                    I.Err = 4080;
                    return true;
                }
                // Starts Klar afresh, since the text built during the code search already contains
                // the digit and the mark.
                I.Klar = I.GGZ == Blank ? QString() : QString(I.GGZ);
                const qsizetype dot = I.TheCode.indexOf(QLatin1Char('.'));
                if (I.FZ == QLatin1Char('%')) {
                    // Percentages must be whole numbers: "10%" gives the text "10%", whereas
                    // "2.5%" stops with error 4014.
                    if (dot >= 0) {
                        I.Err = 4014;
                        return true;
                    }
                    AssignParamTypes(*dictionary, 5, I);
                    I.Klar += I.TheCode + QLatin1Char('%');
                    I.TheType = TSEP3_CodeType::sct_ProzentZahl;
                } else {
                    // At most five decimals: "0.12345" has 7 - 1 - 1 = 5 and passes, "0.123456"
                    // has 6 and gets error 4015.
                    if (dot >= 0 && I.TheCode.size() - dot - 1 > 5) {
                        I.Err = 4015;
                        return true;
                    }
                    I.Klar += I.TheCode;
                    // The unit was left in the tree by the code translated before this number, so
                    // the result depends on the order in which Translate visits the nodes. With
                    // NumberUnitEmpty no sign is added.
                    if (CurrentNumberUnit == TCurrentNumberUnit::NumberUnitGrad) {
                        I.TheType = TSEP3_CodeType::sct_GradZahl;
                        I.Klar += QChar(0x00B0);
                    } else {
                        I.TheType = TSEP3_CodeType::sct_Zahl;
                        if (CurrentNumberUnit == TCurrentNumberUnit::NumberUnitMeter) I.Klar += QLatin1Char('m');
                    }
                    dictionary->TYPES_DefineNumberType(*I.DictCode()->CodeTypes());
                    I.CodeFound = true;
                    I.TypOK = true;
                }
                found = true;
            }
        }
    }
    // Only the first fitting error is kept: not found, then found without types, then a code with
    // type 89 outside an attribute. Err is left alone when none applies.
    if (!found) I.Err = looksMunsell ? 4037 : 1857;
    else if (!I.TypOK) I.Err = 4017;
    else if (I.FoundCode().HasTypeID(89) && !inAttribute()) I.Err = 4055;
    return true;
}

// Appends to CodeList without clearing it. Nodes whose lookup failed are included, because
// GetNodeCodeInfo returns true for them as well; each record has its own copy of the code and
// belongs to the list.
void TQuarvoTreeSEP3::GetSubCodeList(const TQClass_QuarvoTreeNode* ParentNode,
                                     const TQClass_QuarvoTreeNode* ExcludeThisNode,
                                     TSEP3_NodeCodeInfoList& CodeList) const {
    for (TQClass_QuarvoTreeNode* node : CodeWalk(ParentNode)) {
        if (node == ExcludeThisNode) continue;
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        if (GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info)) CodeList.push_back(std::move(info));
    }
}

// Whatever dictionary the node's code came from, the decision is made in S3SART: the code must
// exist there with type 86. If the node's own dictionary knew the code as well, it must in
// addition have a type named Attri_A or Attri_B. Of the prefixed codes only those of S3PETRO can
// qualify.
bool TQuarvoTreeSEP3::IsSubLayerNode(TQClass_QuarvoTreeNode* ANode) const {
    const TQClass_Dictionary* sart = LoadedDictionary(QStringLiteral("S3SART"));
    if (!sart) return false;
    TSEP3_NodeCodeInfo info;
    if (!GetNodeCodeInfo(ANode, 0, TWB_WhatText::Klartext, info)) return false;
    if (info.TheCode.isEmpty()) return false;
    if (info.HasSZ && info.DicDesc != QLatin1String("S3PETRO")) return false;
    QString code = info.TheCode;
    // A quantity may still be attached here, for instance when the dictionary does not split
    // digits or when error 4022 put it back, and S3SART is asked for the bare code.
    if (!code.isEmpty() && code.back() >= QLatin1Char('1') && code.back() <= QLatin1Char('5')) code.chop(1);
    if (!sart->SEARCH_CODEExists(code) || !sart->TYPES_CodeHasType(code, 86)) return false;
    return !info.CodeFound || sart->TYPES_CodeHasTypeNameInList(code, QStringLiteral("Attri_A"), 0) ||
           sart->TYPES_CodeHasTypeNameInList(code, QStringLiteral("Attri_B"), 0);
}

// A code without a digit counts as quantity 3, so it matches a list containing "3" but not one
// with just "2". Numbers and colours have no quantity and pass, as does everything when the list
// is empty.
bool TQuarvoTreeSEP3::CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListQuant) {
    if (ListQuant.Count() == 0 || NodeCodeInfo.TheType != TSEP3_CodeType::sct_Code) return true;
    return ListQuant.IndexOf(QString::number(NodeCodeInfo.Zahl == 0 ? 3 : NodeCodeInfo.Zahl)) >= 0;
}

// A code without a mark is looked up as a single blank, so a list has to contain a blank entry to
// let unmarked codes through. An empty list sets no condition.
bool TQuarvoTreeSEP3::CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListFZ) {
    return ListFZ.Count() == 0 || ListFZ.IndexOf(QString(NodeCodeInfo.FZ)) >= 0;
}

// A term is either a wildcard pattern or "INTREE" followed by a code, in any case of letters. The
// tree form accepts the codes that the dictionary lists for that tree node and fails without a
// dictionary or tree; the pattern form does not use the dictionary. Quantity and mark must then
// fit as well.
bool TQuarvoTreeSEP3::CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TQClass_Dictionary* TheDic,
                                   const QString& SearchString, const TStringList& ListQuant,
                                   const TStringList& ListFZ) {
    bool matches = false;
    if (SearchString.left(6).compare(QLatin1String("INTREE"), Qt::CaseInsensitive) == 0) {
        if (!TheDic || !TheDic->TREE_HasTree()) return false;
        const TQClass_DictionaryTreeNode* node = TheDic->TREE_GetTreeNodeByCode(Trim(SearchString.mid(6)));
        if (!node) return false;
        std::vector<TQClass_DictionaryCode*> codes;
        TheDic->TREE_GetTreeNodeCodes(node, codes);
        QStringList texts;
        texts.reserve(qsizetype(codes.size()));
        for (const TQClass_DictionaryCode* c : codes) texts << c->Code();
        // binary_search relies on this order, and both use the same QString comparison.
        std::sort(texts.begin(), texts.end());
        matches = std::binary_search(texts.begin(), texts.end(), NodeCodeInfo.TheCode);
    } else {
        matches = MatchWildcard(NodeCodeInfo.TheCode, SearchString, QLatin1Char('%'), QLatin1Char('_'), true);
    }
    return matches && CodeQuantOK(NodeCodeInfo, ListQuant) && CodeFZOK(NodeCodeInfo, ListFZ);
}

// One term against many records: quantity and mark have to fit on the same record that matches the
// term. An empty list of records gives false.
bool TQuarvoTreeSEP3::CodeMatchingInList(const TSEP3_NodeCodeInfoList& CodeList, const TQClass_Dictionary* TheDic,
                                         const QString& SearchString, const TStringList& ListQuant,
                                         const TStringList& ListFZ) {
    return std::any_of(CodeList.begin(), CodeList.end(), [&](const auto& info) {
        return CodeMatching(*info, TheDic, SearchString, ListQuant, ListFZ);
    });
}

// The reverse case, one record against many terms. An empty ListDef gives false, unlike empty
// ListQuant and ListFZ, which set no condition.
bool TQuarvoTreeSEP3::NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo,
                                             const TQClass_Dictionary* TheDic, const TStringList& ListDef,
                                             const TStringList& ListQuant, const TStringList& ListFZ) {
    for (int i = 0; i < ListDef.Count(); ++i)
        if (CodeMatching(NodeCodeInfo, TheDic, ListDef.Strings(i), ListQuant, ListFZ)) return true;
    return false;
}

} // namespace quarvo
