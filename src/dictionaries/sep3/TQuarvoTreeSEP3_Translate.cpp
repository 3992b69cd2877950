// The translation of TQuarvoTreeSEP3.h into plain text, the captions for display, the delimiter information and
// the component shares of a layer.
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoLayerSignParts.h"

#include <QScopeGuard>
#include <QSet>

namespace quarvo {

using namespace sep3;

namespace {

// A transition of two codes in parentheses; the first form only at the start of the text.
const QString TransitionAtStart = QStringLiteral(
    "^(?i)\\([a-z\\*\\+\\^\\\"]{1,}[a-z0-9\\*\\+\\^\\\"]{0,}-[a-z\\*\\+\\^\\\"]{1,}[a-z0-9\\*\\+\\^\\\"]{0,}\\)");
// Each side must begin with a letter or one of the signs * + ^ ", so "(fS-mS)" matches while a
// range of numbers such as "(1-2)" does not and keeps its parentheses.
const QString TransitionAnywhere = QStringLiteral(
    "(?i)\\([a-z\\*\\+\\^\\\"]{1,}[a-z0-9\\*\\+\\^\\\"]{0,}-[a-z\\*\\+\\^\\\"]{1,}[a-z0-9\\*\\+\\^\\\"]{0,}\\)");

// Cuts the first and last character, so "(fS-mS)" with 7 characters becomes the 5 of "fS-mS". Both
// patterns guarantee the two parentheses.
QString WithoutParentheses(const QString& AMatch) {
    return AMatch.mid(1, AMatch.size() - 2);
}

// Colours are left out on purpose of the result: Translate exchanges the decimal point for
// numbers, and a colour text does not start that.
bool IsNumberType(TSEP3_CodeType T) {
    return T == TSEP3_CodeType::sct_Zahl || T == TSEP3_CodeType::sct_GradZahl ||
           T == TSEP3_CodeType::sct_ProzentZahl;
}

} // namespace

// Walks the tree and the written text side by side. Each node's text is looked up in the part not
// yet consumed; the gap before it supplies the delimiters, the node's record supplies the wording,
// and the search goes on behind it. This needs the nodes in the order of the text. Whatever is
// left at the end is appended as it stands.
QString TQuarvoTreeSEP3::Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                   quint8 TranslateTRC, TWB_WhatText TranslateTXWhat, bool TranslateNodeChars,
                                   bool AppendBlanks) {
    // Has to come first, because both OriExpression and the nodes walked below belong to the tree
    // built here.
    CreateTree(DictionaryDesc, Inhalt, 0, 0, false);
    // The unit is metres again on every way out.
    auto unitBack = qScopeGuard([this] { CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter; });
    QString result;
    qsizetype sartLength = 0;
    bool numberFlag = false;
    // FillCodeInfo reads this member for every plain number, so a number before the first code
    // gets metres.
    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
    QString rest = OriExpression;
    const bool longTexts = TranslateTXWhat != TWB_WhatText::DIN;

    // Both patterns need a "(" and a "-": most descriptions are spared the matching.
    if (rest.contains(QLatin1Char('(')) && rest.contains(QLatin1Char('-'))) {
        const QString atStart = RegExFirstMatch(rest, TransitionAtStart);
        // At the start of the text the parentheses of a transition just group it, so "(fS-mS),gS"
        // becomes "fS-mS,gS".
        if (!atStart.isEmpty()) rest.replace(atStart, WithoutParentheses(atStart));
        TStringList matches;
        RegExAllMatches(rest, TransitionAnywhere, matches, true);
        for (int i = 0; i < matches.Count(); ++i) {
            const QString match = matches.Strings(i);
            // Searched anew for each match, since earlier replacements shift positions and may
            // already have removed a repeated match. The parentheses go only where another "("
            // stands before them: "fS(gs,(u-t))" becomes "fS(gs,u-t)", while "fS(u-t)" keeps the
            // pair that marks its attribute.
            const qsizetype at = rest.indexOf(match);
            if (at >= 0 && rest.left(at).contains(QLatin1Char('('))) rest.replace(match, WithoutParentheses(match));
        }
    }

    // Translates the delimiters between two nodes. It reads and changes numberFlag of the
    // surrounding method, so it must be called once per gap and in text order.
    const auto translateGap = [&](const QString& AGap, const TQClass_Dictionary* ADictionary) {
        QString text;
        if (!ADictionary) return text;
        for (qsizetype i = 0; i < AGap.size(); ++i) {
            const QChar c = AGap[i];
            if (c == QLatin1Char('(')) {
                // One blank goes before a run of opening parentheses, so "((" gives " ((". Before
                // a number the blank stays but the parenthesis is left out.
                if (i == 0 || AGap[i - 1] != QLatin1Char('(')) text += QLatin1Char(' ');
                if (!numberFlag) text += c;
            } else if (c == QLatin1Char(')')) {
                // This is the partner of the parenthesis left out before the number. Clearing the
                // flag here lets further closing ones in the same gap through.
                if (numberFlag) numberFlag = false;
                else text += c;
            } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/')) {
                const QString word = c == QLatin1Char('+')   ? ADictionary->PARAMS_GetPlusTranslation(TranslateTRC, longTexts)
                                     : c == QLatin1Char('-') ? ADictionary->PARAMS_GetMinusTranslation(TranslateTRC, longTexts)
                                                             : ADictionary->PARAMS_GetSlashTranslation(TranslateTRC, longTexts);
                text += word.isEmpty() ? QString(c) : word;
            } else if (c == QLatin1Char(',')) {
                text += AppendBlanks ? QStringLiteral(", ") : QStringLiteral(",");
            } else {
                text += c;
            }
        }
        return text;
    };

    for (TQClass_QuarvoTreeNode* node = RootNode(); node; node = NextNode(node)) {
        TSEP3_NodeCodeInfo info;
        // Refers to the dictionary's codes instead of copying them, which is enough because the
        // record lives for one pass of the loop. A structure node has no text of its own to
        // translate and ends a running number.
        if (!FillCodeInfo(node, TranslateTRC, TranslateTXWhat, info, true)) {
            numberFlag = false;
            continue;
        }
        // Takes the first S3SART code with a text; its length is needed after the loop to cut that
        // text from the front.
        if (sartLength == 0 && info.DicDesc.compare(QLatin1String("S3SART"), Qt::CaseInsensitive) == 0)
            sartLength = info.Klar.size();
        // Sets the unit for the numbers that follow this code. Number nodes leave it alone, so
        // several numbers behind one code share its unit; a code with attribute 24 makes them
        // degrees, and "kgr" leaves them without a unit.
        if (info.TheType == TSEP3_CodeType::sct_Code) {
            if (node->Text() == QLatin1String("kgr")) CurrentNumberUnit = TCurrentNumberUnit::NumberUnitEmpty;
            else if (info.TypOK && info.FoundCode().HasAttributeID(24)) CurrentNumberUnit = TCurrentNumberUnit::NumberUnitGrad;
            else CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
        }
        const bool isNumber = IsNumberType(info.TheType);
        // Set before the gap is translated, because the "(" in front of this number is in that
        // gap.
        if (isNumber) numberFlag = true;
        const QString text = node->Text();
        const qsizetype at = rest.indexOf(text);
        if (at >= 0) {
            result += translateGap(rest.left(at), LoadedDictionary(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict));
            QString plain = info.Klar;
            if (numberFlag) {
                // With a decimal comma in FormatSettings, ".5m" becomes "0.5m" and then "0,5m".
                if (plain.startsWith(QLatin1Char('.'))) plain.prepend(QLatin1Char('0'));
                plain.replace(QLatin1Char('.'), FormatSettings.DecimalSeparator);
            }
            result += plain;
            // Cutting off what has been used makes a code that occurs twice match its second place
            // the next time.
            rest = rest.mid(at + text.size());
        }
        // Cleared only after the gap, so that the ")" closing the previous number could still be
        // dropped there.
        if (!isNumber) numberFlag = false;
    }
    // When a number is the last node, its ")" lies in no gap and has to be removed here.
    if (numberFlag && rest.startsWith(QLatin1Char(')'))) rest.remove(0, 1);
    result += rest;
    if (sartLength > 0) {
        // Moves the first sartLength characters of the result behind the rest, then drops the
        // parentheses from the whole text.
        result = Trim(result.mid(sartLength)) + QLatin1Char(' ') + result.left(sartLength);
        result.remove(QLatin1Char('('));
        result.remove(QLatin1Char(')'));
    }
    // Comes last because it overwrites the signs by which the tree's structure nodes are
    // recognised; afterwards FillCodeInfo would take them for codes.
    if (TranslateNodeChars) ReplaceNodeChars(DictionaryKA4);
    return result;
}

void TQuarvoTreeSEP3::ReplaceNodeChars(bool) {
    for (TQClass_QuarvoTreeNode* node = RootNode(); node; node = NextNode(node)) {
        const QString text = node->Text();
        if (text.size() != 1) continue;
        const QChar c = text[0];
        // Zero means that the single character is no structure sign, for example a code of one
        // letter, and the node keeps its text.
        const quint16 caption = c == RootChar     ? 4041
                                : c == EnumChar   ? 4042
                                : c == TransChar  ? 4043
                                : c == AttribChar ? 4044
                                : c == BlankChar  ? 2651
                                                  : 0;
        if (caption) node->SetText(GetText(caption));
    }
}

// Stores in StateIndex which sign stands directly before each code. The gap must be exactly that
// sign: in "a,b" the node b gets 1, while the first code, with an empty gap, and one behind "(" or
// ")," get 4.
void TQuarvoTreeSEP3::GenerateDelimiterInfo() {
    QString rest = OriExpression;
    for (TQClass_QuarvoTreeNode* node = RootNode(); node; node = NextNode(node)) {
        TSEP3_NodeCodeInfo info;
        if (!GetNodeCodeInfo(node, info)) continue;
        const QString text = node->Text();
        const qsizetype at = rest.indexOf(text);
        if (at < 0) continue;
        const QString before = rest.left(at);
        node->StateIndex = before == QLatin1String(",")   ? 1
                           : before == QLatin1String("-") ? 2
                           : before == QLatin1String("+") ? 3
                           : before == QLatin1String("/") ? 5
                                                          : 4;
        rest = rest.mid(at + text.size());
    }
}

// Works in two stages: first the records of the nodes that count are collected, then each becomes
// either a consistency entry or a share. Both outputs are added to without being reset, so the
// caller has to hand in Konsistenz with DrawType 0 where a place is free.
void TQuarvoTreeSEP3::GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint8 TranslateTRC,
                               TWBO_GAnteile& AGAnteile, TConsistencyRefs& Konsistenz) {
    CreateTree(DictionaryDesc, Inhalt, 0, 0, false);
    TQClass_QuarvoTreeNode* root = RootNode();
    if (!root) return;
    // A code attributed by a code of a type with type option 8 is no share.
    const auto attributedByOption8 = [&](const TQClass_QuarvoTreeNode* ANode) {
        TQClass_QuarvoTreeNode* bracket = nullptr;
        if (!HasAttribut(ANode, bracket)) return false;
        TSEP3_NodeCodeInfoList inside;
        GetSubCodeList(bracket, nullptr, inside);
        return std::any_of(inside.begin(), inside.end(), [](const auto& I) { return I->NormTypeInCodeTypeList(8); });
    };
    TSEP3_NodeCodeInfoList records;
    // Keeps nodes, not codes: the same node reached by several walks counts once, while a code
    // written twice gives two records.
    QSet<const TQClass_QuarvoTreeNode*> taken;
    const auto take = [&](TQClass_QuarvoTreeNode* ANode) {
        if (taken.contains(ANode)) return;
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        // The records point into the loaded dictionaries, which therefore have to stay loaded
        // until the last loop has finished.
        if (!FillCodeInfo(ANode, 0, TWB_WhatText::Klartext, *info, true) || attributedByOption8(ANode)) return;
        taken.insert(ANode);
        records.push_back(std::move(info));
    };
    for (TQClass_QuarvoTreeNode* node : CodeWalk(root)) take(node);
    if (records.empty()) return;
    // Fixed before the loop because take appends to records. Codes added from brackets are thus
    // not searched for brackets of their own, and access by index stays valid when the vector
    // grows.
    const std::size_t first = records.size();
    for (std::size_t i = 0; i < first; ++i) {
        TQClass_QuarvoTreeNode* node = records[i]->Node;
        TQClass_QuarvoTreeNode* bracket = nullptr;
        if (HasDirectAttribut(node, bracket))
            for (TQClass_QuarvoTreeNode* n : CodeWalk(bracket)) take(n);
        TQClass_QuarvoTreeNode* parent = node->ParentNode();
        // A bracket behind an enumeration or transition hangs on the parent node, not on its
        // members. Every member finds the same bracket, and taken keeps its codes from being added
        // repeatedly.
        if (parent && (parent->Text() == EnumChar || parent->Text() == TransChar) && HasDirectAttribut(parent, bracket))
            for (TQClass_QuarvoTreeNode* n : CodeWalk(bracket)) take(n);
    }
    for (const auto& r : records) {
        if (!r->CodeFound) continue;
        const TQClass_Dictionary* dictionary = LoadedDictionary(r->DicDesc);
        const TQClass_DictionaryCodeDef* def = nullptr;
        if (dictionary) {
            QChar fz = QLatin1Char(' ');
            // The definition with drawing and signs is fetched from the dictionary for the wanted
            // TranslateTRC; a code without one yields neither share nor consistency.
            def = dictionary->SEARCH_CodeDef(r->FoundCode().Code(), TranslateTRC, fz);
        }
        if (!def) continue;
        const TQClass_DictionaryCode& code = r->FoundCode();
        if (code.IsKonsistenz()) {
            // There are two places, and a DrawType other than 0 marks one as occupied. Once the
            // second is filled, further consistencies are skipped.
            if (Konsistenz[1].DrawType != 0) continue;
            TConsistencyRef& entry = Konsistenz[0].DrawType == 0 ? Konsistenz[0] : Konsistenz[1];
            entry.DrawType = def->Graphic()->GraphicType();
            entry.SymbolNr = def->Graphic()->SymbolNumber();
            entry.FillSign = def->Sign()->DrawSign();
            entry.LegendText = r->CodeLong;
            continue;
        }
        if (code.SymbolLogGroup() != 0) continue;
        const TQClass_DictionaryCodeSign& sign = *def->Sign();
        // The written quantity goes before the sign's own intensity. As FillCodeInfo splits off
        // digits from 1 to 5 only, numbers of 10 and more come from the intensity.
        const int number = r->Zahl != 0 ? r->Zahl : sign.Intensity();
        int percent = 0;
        QString extension;
        if (number >= 10 && number <= 25) {
            // These values stand for tens directly: 12 gives 120, and the highest, 25, gives 250,
            // which still fits the quint8 of SignProz.
            percent = number * 10;
        } else if (dictionary) {
            percent = dictionary->PARAMS_GetProzent(number);
            extension = dictionary->PARAMS_GetNormExtension(number, TranslateTRC);
        }
        auto part = std::make_unique<TWBO_GA>();
        part->SignCode = r->TheCode;
        part->SignRepl = def->Norm();
        part->SignDExt = extension;
        // CodeLong rather than Klar, because the quantity is handed over separately in OriZahl and
        // SignDExt.
        part->SignLong = r->CodeLong;
        part->Intensity = sign.Intensity();
        part->UseCommaSeparator = code.TranslateOptionUseCommaSeparator();
        part->OriZahl = quint8(number);
        part->SignProz = quint8(percent);
        part->RelWide = sign.BarWide();
        part->RelStart = 0;
        part->SignNo1 = sign.Sign1();
        part->SignNo2 = sign.Sign2();
        part->SignC = sign.SignColor();
        part->BackC = sign.BackColor();
        AGAnteile.AddAnteil(std::move(part));
    }
}

// Uses a tree of its own for each call, so neither nodes nor the current number unit carry over
// from one text to the next.
QString TranslateSEP3(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint8 TranslateTRC,
                      TWB_WhatText TranslateTXWhat, bool TranslateNodeChars, bool AppendBlanks) {
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    return tree->Translate(DictionaryDesc, DictionaryKA4, Inhalt, TranslateTRC, TranslateTXWhat, TranslateNodeChars,
                           AppendBlanks);
}

void CalculateSEP3GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint8 TranslateTRC,
                           TWBO_GAnteile& AGAnteile, TConsistencyRefs& Konsistenz) {
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    tree->GAnteile(DictionaryDesc, Inhalt, TranslateTRC, AGAnteile, Konsistenz);
}

} // namespace quarvo
