// The passes of the SEP3 tree converter over a field's tree: foreign entries into the errata, quoted clear texts
// replaced by codes or kept as supplementary entries, and short stratigraphic qualifiers folded into their code.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoStrings.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"

namespace quarvo {

using namespace sep3conv;

namespace {

// One step of the foreign-entries pass: a typed extraction (Key empty) or a keyed one.
struct TExtractCall {
    const char* Argument;
    bool Keyed;
    bool OnlyTopLevel;
    bool NeedsOption;
};

// Makes a step that the pass hands to ExtractTypedEntries, with the argument naming a dictionary.
// Both flags stay false because a typed step has neither a level limit nor an option.
constexpr TExtractCall Typed(const char* ADictionary) {
    return {ADictionary, false, false, false};
}
// Makes a step for ExtractKeyedEntries, with the argument being the key and its colon, such as
// "F:". ANeedsOption is left out for steps that must run whatever the options say.
constexpr TExtractCall Keyed(const char* AKey, bool AOnlyTopLevel, bool ANeedsOption = false) {
    return {AKey, true, AOnlyTopLevel, ANeedsOption};
}

struct TFieldCalls {
    const char* Field;
    std::initializer_list<TExtractCall> Calls;
};

// The steps of a row run from left to right, so their order is part of the behaviour. A field
// without a row gets no extraction at all. The same key can depend on the option in one row and
// not in another: "P:" needs it under S3STRAT but not under S3ZUSAT.
const TFieldCalls FieldCalls[] = {
    {"S3PETRO",
     {Typed("S3KALK"), Keyed("F:", true, true), Keyed("G:", true, true), Keyed("S:", true, true), Keyed("E:", false),
      Keyed("I:", false), Keyed("Z:", true), Keyed("B:", false), Typed("S3BSBG"), Typed("S3BSBV"), Typed("S3ZUSAT")}},
    {"S3GENES",
     {Keyed("P:", true, true), Keyed("F:", true, true), Keyed("S:", true, true), Keyed("E:", false), Keyed("I:", false),
      Keyed("Z:", true), Keyed("B:", false), Typed("S3BSBG"), Typed("S3BSBV"), Typed("S3ZUSAT")}},
    {"S3STRAT",
     {Keyed("P:", true, true), Keyed("F:", true, true), Keyed("G:", true, true), Keyed("E:", false), Keyed("I:", false),
      Keyed("Z:", true), Keyed("B:", false), Typed("S3KALK"), Typed("S3BSBG"), Typed("S3BSBV"), Typed("S3ZUSAT")}},
    {"S3FARBE", {Keyed("E:", false), Typed("S3GENES"), Typed("S3PETRO")}},
    {"S3ZUSAT",
     {Keyed("P:", true), Keyed("S:", true), Keyed("E:", false), Keyed("B:", false), Keyed("V:", false), Typed("S3BSBG"),
      Typed("S3BSBV"), Typed("S3BOGRP"), Typed("S3GENES"), Typed("S3PETRO")}},
    {"S3BSBG", {Keyed("Z:", true), Keyed("E:", false), Typed("S3ZUSAT")}},
};

// Accepts one character from 1 to 9 or from "Fjmouy", a digit followed by 0, a, b or c, or one of
// four fixed words. So "2", "10" and "2a" pass, while "0", "2d" and an empty text do not. Case
// counts.
bool IsStratQualifier(const QString& AText) {
    const auto Digit = [](QChar C) { return C >= QLatin1Char('1') && C <= QLatin1Char('9'); };
    if (AText.size() == 1) return Digit(AText[0]) || QStringLiteral("Fjmouy").contains(AText[0]);
    if (AText.size() == 2 && Digit(AText[0]) && QStringLiteral("0abc").contains(AText[1])) return true;
    return AText == QLatin1String("abg") || AText == QLatin1String("prg") || AText == QLatin1String("FF") ||
           AText == QLatin1String("VH2");
}

} // namespace

void TSEP3TreeConverter::ExtractForeignEntries(TSchicht& ALayer) {
    const QString Field = CurrentDescriptor();
    // Without an options object the option counts as switched on, so the steps that need it are
    // skipped only when the options explicitly say so.
    const bool WithOption = !FObjectConvertOptions || FObjectConvertOptions->ExtractErrata();
    // Runs before the table's steps, so the extractions for this field already work on a tree
    // without these nodes.
    if (Field == QLatin1String("S3ZUSAT")) DeleteEtNodes();
    for (const TFieldCalls& Row : FieldCalls) {
        if (Field != QLatin1String(Row.Field)) continue;
        for (const TExtractCall& Call : Row.Calls) {
            if (Call.NeedsOption && !WithOption) continue;
            if (Call.Keyed)
                ExtractKeyedEntries(QLatin1String(Call.Argument), ALayer, Call.OnlyTopLevel);
            else
                ExtractTypedEntries(QLatin1String(Call.Argument), ALayer);
        }
    }
    // A petrography sub-layer from which everything was taken keeps the code "KA".
    if (Field == QLatin1String("S3PETRO") && ALayer.LayerType() == TLayerType::ltSubLayer &&
        static_cast<TSubSchicht&>(ALayer).HasTree() && QuarvoTree) {
        // Only a root that has lost its last child gets the code; a tree that still holds an entry
        // stays as it is. The layer type is tested before the cast to TSubSchicht, and that order
        // must be kept.
        Node* Root = QuarvoTree->Items()->GetFirstNode();
        if (IsRoot(Root) && !Root->HasChildren()) NewChild(Root, QStringLiteral("KA"));
    }
}

// Visits the nodes whose text holds an apostrophe. Each is either replaced by a code from the KLAR
// to CODE dictionary or kept as an "E:" entry. Where the text is added to FKlarList, it goes in
// with its quotes.
void TSEP3TreeConverter::ReplaceClearTexts() {
    if (!FSvzCodeTransformer || !QuarvoTree) return;
    // The dictionary may be null for a field. The walk still runs then, and every quoted text
    // takes the path without a code.
    const TQClass_SvzCodeTransformDictionary* Dict =
        FSvzCodeTransformer->GetDictionary(QStringLiteral("KLAR"), QStringLiteral("CODE"), CurrentDescriptor());
    const QString Prefix = FieldPrefix(CurrentDescriptor());
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext()) {
        QString Text = Current->Text();
        if (!Text.contains(QLatin1Char('\''))) continue;
        QString Alternative;
        const QString Code = Dict ? Dict->ConvertCode(Text, Alternative) : QString();
        if (Code.isEmpty()) {
            // An "E:" already present is cut off first, because the next line puts one in front
            // again; otherwise "E:'x'" would end up with the marker twice.
            if (Text.startsWith(QLatin1String("E:"))) Text.remove(0, 2);
            Current->SetText(QStringLiteral("E:") + StripQuotes(Text));
            FKlarList->Add(Prefix + Text);
            continue;
        }
        // This call can also insert a sibling before Current, so the tree may have grown even when
        // only a text is returned.
        const QString Chosen = ChooseCodeAlternative(Current, Code);
        if (Chosen == QLatin1String("E:")) {
            Current->SetText(QStringLiteral("E:") + Current->Text());
        } else if (Chosen.startsWith(QLatin1String("I:")) && !FWithInterpretation) {
            // The list entry has to be made before SetText, which overwrites the quoted text. The
            // interpretation found is dropped here because FWithInterpretation is off.
            FKlarList->Add(Prefix + Current->Text());
            Current->SetText(QStringLiteral("E:") + StripQuotes(Current->Text()));
        } else {
            Current->SetText(Chosen);
        }
        // Texts marked "E:" or "I:" are free wording. Brackets, hyphens or commas in them must not
        // be read as code syntax, so only real codes are parsed again.
        if (!Current->Text().startsWith(QLatin1String("E:")) && !Current->Text().startsWith(QLatin1String("I:")))
            ReparseNodeText(Current);
    }
}

// Reads alternatives separated by "|", each with an optional condition in square brackets, and
// takes the first that applies. With "[TYP=T]X|Y" a node that follows an attribute node gets "X"
// and any other node gets "Y".
QString TSEP3TreeConverter::ChooseCodeAlternative(TQClass_QuarvoTreeNode* ANode, const QString& ACode) {
    if (!ACode.contains(QLatin1Char('|')) && !ACode.contains(QLatin1Char('['))) return ApplyAmpersand(ANode, ACode);
    for (const QString& Alternative : ACode.split(QLatin1Char('|'))) {
        const qsizetype Open = Alternative.lastIndexOf(QLatin1Char('['));
        const qsizetype Close = Open < 0 ? -1 : Alternative.indexOf(QLatin1Char(']'), Open);
        // An alternative without a complete pair of brackets is unconditional and ends the search,
        // so it belongs last in the rule.
        if (Open < 0 || Close < 0) return ApplyAmpersand(ANode, Alternative);
        const QString Condition = Alternative.mid(Open + 1, Close - Open - 1).trimmed();
        if (Condition == QLatin1String("TYP=T") && FollowsAttributeNode(ANode))
            return ApplyAmpersand(ANode, Alternative.mid(Close + 1).trimmed());
    }
    return ACode;
}

// Splits a target at "&" and moves its first "E:" or "I:" part into a new node before ANode; the
// remaining parts are returned joined. For "X&E:" the new node gets "E:" plus the node's own text
// without quotes, and "X" is returned. ANode needs a parent, since NewBefore adds the new node
// there.
QString TSEP3TreeConverter::ApplyAmpersand(TQClass_QuarvoTreeNode* ANode, const QString& AText) {
    if (!ANode || !AText.contains(QLatin1Char('&'))) return AText;
    QStringList Parts = AText.split(QLatin1Char('&'));
    for (qsizetype i = 0; i < Parts.size(); ++i) {
        const QString Part = Parts[i];
        if (!Part.startsWith(QLatin1String("E:")) && !Part.startsWith(QLatin1String("I:"))) continue;
        NewBefore(ANode, Part == QLatin1String("E:") ? QStringLiteral("E:") + StripQuotes(ANode->Text()) : Part);
        Parts.removeAt(i);
        return Parts.join(QLatin1Char('&'));
    }
    return AText;
}

// Folds a lone qualifier into the code above it: a node "S:x" whose only child is an attribute
// node with the single child "2" becomes "S:x(2)". With further children on either level nothing
// is merged, as their place in the structure would be lost.
void TSEP3TreeConverter::MergeStratAttribute() {
    if (!QuarvoTree) return;
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext()) {
        if (!Current->Text().contains(QLatin1String("S:")) || Current->Items()->Count() != 1) continue;
        Node* Attribute = Current->GetFirstChild();
        if (!IsAttributeNode(Attribute) || Attribute->Items()->Count() != 1) continue;
        const QString Qualifier = Attribute->GetFirstChild()->Text();
        if (!IsStratQualifier(Qualifier)) continue;
        Current->SetText(Current->Text() + QLatin1Char('(') + Qualifier + QLatin1Char(')'));
        // Only the child is deleted, never Current, so the walk can go on from Current. The
        // qualifier has been copied into the text by then.
        Attribute->Delete();
    }
}

bool TSEP3TreeConverter::TreeHasCode(const QString& ACode) const {
    if (!QuarvoTree) return false;
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext()) {
        TSEP3_NodeCodeInfo Info;
        if (CodeInfo(Current, Info) && Info.TheCode == ACode) return true;
    }
    return false;
}

void TSEP3TreeConverter::ReparseNodeText(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !FDictionary) return;
    const QString Text = ANode->Text();
    // Without a bracket, hyphen or comma there is no structure to find, which saves building a
    // second tree.
    if (!Text.contains(QLatin1Char('(')) && !Text.contains(QLatin1Char('-')) && !Text.contains(QLatin1Char(',')))
        return;
    auto Parsed = CreateRuntime<TQuarvoTreeSEP3>();
    Parsed->CreateTreeSEP3(CurrentDescriptor(), Text, 0, 0, false);
    Node* Root = Parsed->RootNode();
    Node* First = Root ? Root->GetFirstChild() : nullptr;
    if (!First) return;
    // When both the parsed text and the node's parent are enumerations, the elements join the
    // existing enumeration. Assigning First as a whole would nest one enumeration directly inside
    // another.
    if (IsEnumeration(First) && IsEnumeration(ANode->ParentNode()) && First->GetFirstChild()) {
        Node* Element = First->GetFirstChild();
        ANode->AssignClass(Element);
        for (Element = Element->GetNextSibling(); Element; Element = Element->GetNextSibling())
            NewBefore(ANode, QString())->AssignClass(Element);
        return;
    }
    ANode->AssignClass(First);
}

} // namespace quarvo
