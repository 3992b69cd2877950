// The extraction of entries that belong to another field (codes of other dictionaries, keyed codes) and of depth
// ranges from the SEP3 tree of a field into the errata of its layer.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"

namespace quarvo {

using namespace sep3conv;

namespace {

// ExtractTypedEntries picks a row by Dictionary, recognises the nodes to move by Types and files
// them as errata under Key.
struct TTypedTarget {
    const char* Dictionary;
    // The rows sit in a static table, which keeps the arrays behind these lists alive; a list
    // copied out of a temporary row would dangle.
    std::initializer_list<const char*> Types;
    const char* Key;
};

const TTypedTarget TypedTargets[] = {
    {"S3PETRO", {"Spetro_Ca", "Spetro_Cv", "Spetro_Oh", "Spetro_Oz", "Ergaenz_"}, "P:"},
    {"S3KALK", {"Grad_Kalk"}, "K:"},
    {"S3BSBG", {"Kons_", "Korn_"}, "B:"},
    {"S3BSBV", {"Bohr_"}, "V:"},
    {"S3BOGRP", {"Gruppe_"}, "R:"},
    {"S3ZUSAT", {"Spezu_", "Form_"}, "Z:"},
    {"S3GENES", {"Genese_"}, "G:"},
};

// The SEP3 text of a node and its subtree, rendered from a copy.
QString SubtreeCopyText(const Node* ANode) {
    // TreeToText writes brackets and separators into the tree it renders, so it gets a scratch
    // tree and ANode keeps its shape.
    auto Copy = CreateRuntime<TQClass_QuarvoTree>();
    Node* Top = Copy->Items()->AddChild(nullptr, QString());
    Top->AssignClass(const_cast<Node*>(ANode));
    return TSEP3TreeConverter::TreeToText(*Copy);
}

// The text after the key when it begins with it.
QString AfterKeyIf(const QString& AText, const QString& AKey) {
    return AText.startsWith(AKey) ? AfterKey(AText) : AText;
}

// The nearest node before ANode in tree order that is no operator node.
Node* CodeBefore(const Node* ANode) {
    Node* Before = ANode->GetPrev();
    while (Before && TSEP3TreeConverter::IsOperatorNode(Before)) Before = Before->GetPrev();
    return Before;
}

} // namespace

void TSEP3TreeConverter::AddExtractAction(const QString& AText, const QString& AKey) {
    AddAction(9280, {AText, FieldKeyName(AKey)});
}

// Moves codes that belong to the dictionary ATarget out of the tree into the errata of ALayer. A
// code outside a list or at a later place in one is filed singly; a run at the start of a list is
// joined into one erratum. Without a tree or a matching row nothing changes.
void TSEP3TreeConverter::ExtractTypedEntries(const QString& ATarget, TSchicht& ALayer) {
    if (!QuarvoTree) return;
    const TTypedTarget* Target = nullptr;
    for (const TTypedTarget& Row : TypedTargets)
        if (ATarget == QLatin1String(Row.Dictionary)) Target = &Row;
    if (!Target) return;
    const QString Key = QLatin1String(Target->Key);
    QStringList Types;
    for (const char* Type : Target->Types) Types << QLatin1String(Type);
    const auto IsTyped = [&](Node* ANode) { return NodeHasAnyTypeName(ATarget, ANode, Types, 0); };
    // A node's text with its attribute's elements in brackets.
    const auto EntryText = [&](const Node* ANode) {
        QString Text = ANode->Text();
        if (ANode->GetFirstChild() && ANode->GetFirstChild()->GetFirstChild())
            Text += SubtreeText(ANode->GetFirstChild()->GetFirstChild(), true);
        return AfterKeyIf(Text, Key);
    };

    Node* Current = QuarvoTree->Items()->GetFirstNode();
    while (Current && IsOperatorNode(Current)) Current = Current->GetNext();
    while (Current) {
        // A code known to the current field's own dictionary stays in the tree, even if the target
        // lists its type. The key K: is exempt, so there the type alone decides.
        if ((NodeCodeExists(Current, QString()) && Key != QLatin1String("K:")) || !IsTyped(Current)) {
            Current = Current->GetNext();
            continue;
        }
        Node* Before = Current->GetPrev();
        // For the first element of a list the node before in tree order is the list itself. A
        // later element comes after its sibling and takes this branch.
        if (!IsListNode(Before)) {
            Node* Owner = FollowsAttributeNode(Current) ? Current->ParentNode()->ParentNode() : nullptr;
            Node* Removed = Current;
            QString Text;
            // An owner known to the target dictionary goes along with its attribute: owner x with
            // attribute y gives x(y), and deleting the owner removes both.
            if (Owner && NodeCodeExists(Owner, ATarget)) {
                Text = AfterKeyIf(Owner->Text() + QLatin1Char('(') + Current->Text() + QLatin1Char(')'), Key);
                Removed = Owner;
            } else {
                Text = EntryText(Current);
            }
            ALayer.AddErratum(Key, QStringLiteral(","), Text);
            AddExtractAction(Text, Key);
            Current = Removed->GetNextSibling();
            Removed->Delete();
            continue;
        }
        Node* List = Before;
        const QString Linker = IsEnumeration(List) ? QStringLiteral(",") : QStringLiteral("-");
        QStringList Collected;
        // The run ends at the first untyped sibling, which stays in the list. From a, b, c with c
        // untyped, an enumeration yields the text a,b.
        while (Current && IsTyped(Current)) {
            Collected << EntryText(Current);
            Node* Next = Current->GetNextSibling();
            Current->Delete();
            Current = Next;
        }
        QString Text = Collected.join(Linker);
        // The list is an attribute, so its owner's text goes in front: x with a and b gives
        // x(a,b). The owner is deleted once the list is empty; Current is null by then and does
        // not point into the deleted subtree.
        if (FollowsAttributeNode(List)) {
            Node* Owner = List->ParentNode()->ParentNode();
            if (!IsAttributeNode(Owner)) Text = Owner->Text() + QLatin1Char('(') + Text + QLatin1Char(')');
            ALayer.AddErratum(Key, QStringLiteral(","), Text);
            AddExtractAction(Text, Key);
            if (!List->HasChildren()) Owner->Delete();
        } else {
            // EntryText strips a key at the start of an entry; this also takes out those further
            // inside, such as in brackets.
            Text.remove(Key);
            ALayer.AddErratum(Key, QStringLiteral(","), Text);
            AddExtractAction(Text, Key);
            if (!List->HasChildren()) List->Delete();
        }
    }
}

void TSEP3TreeConverter::ExtractKeyedEntries(const QString& AKey, TSchicht& ALayer, bool AOnlyTopLevel) {
    if (!QuarvoTree) return;
    const bool InPetro = CurrentDescriptor() == QLatin1String("S3PETRO");
    Node* Current = QuarvoTree->Items()->GetFirstNode();
    while (Current) {
        if (!Current->Text().startsWith(AKey) || (AOnlyTopLevel && !IsTopLevelCode(Current))) {
            Current = Current->GetNext();
            continue;
        }
        // The current dictionary knows the bare code, so the entry belongs to this field: it loses
        // its key and stays in the tree.
        if (AKey == QLatin1String("G:") && InPetro && FDictionary->SEARCH_CODEExists(AfterKey(Current->Text()))) {
            Current->SetText(AfterKey(Current->Text()));
            Current = Current->GetNext();
            continue;
        }
        if (const qsizetype Mark = Current->Text().indexOf(QLatin1Char('>')); Mark >= 0)
            Current->SetText(Current->Text().remove(Mark, 1));
        if (AKey == QLatin1String("G:") && InPetro) {
            Node* Previous = Current->GetPrevSibling();
            // By the rules of S3GENES the sibling in front is an attribute of this code and is
            // folded into its text: y before G:x gives G:x(y).
            if (Previous && IsAllowedAttribute(Current, Previous, QStringLiteral("S3GENES"))) {
                Current->SetText(Current->Text() + QLatin1Char('(') + Previous->Text() + QLatin1Char(')'));
                Previous->Delete();
            }
        }
        // The type test reads the node's text, so the key has to come off first. A code of type
        // Farbe_ then stays without it; otherwise the key is restored, because the steps below cut
        // it off again with AfterKey.
        if (AKey == QLatin1String("F:") && InPetro && Current->ParentNode() && !IsTransition(Current->ParentNode())) {
            Current->SetText(AfterKey(Current->Text()));
            if (NodeIsOfType(Current, QStringLiteral("S3FARBE"), QStringLiteral("Farbe_"))) {
                Current = Current->GetNext();
                continue;
            }
            Current->SetText(AKey + Current->Text());
        }
        Node* List = Current->ParentNode();
        // Elements of an enumeration and the first element of a transition go to the run further
        // down. This branch takes codes outside a list and later elements of a transition.
        if (!IsEnumeration(List) && !IsTransition(Current->GetPrev())) {
            Node* Removed = Current;
            QString Text = AfterKey(Current->Text());
            // One keyed end takes the whole transition along: x and G:y give the text x-y.
            if (IsTransition(List)) {
                Text = SubtreeCopyText(List).remove(AKey);
                Removed = List;
            }
            ALayer.AddErratum(AKey, QStringLiteral(","), Text);
            AddExtractAction(Text, AKey);
            // The attributes outlive their code: they are moved out before the delete, and the
            // walk goes on with the first of them.
            if (HasAttributeNode(Removed) && Removed->GetFirstChild()->GetFirstChild()) {
                Node* Attribute = Removed->GetFirstChild()->GetFirstChild();
                AppendBehindSiblings(Attribute, Removed);
                Removed->Delete();
                Current = Attribute;
            } else if (FollowsAttributeNode(Removed)) {
                // The attribute node goes with its only element; further elements stay in it.
                Node* Holder = Removed->ParentNode();
                // The node before the holder lies outside both subtrees that may be deleted here,
                // so the walk can resume from it.
                Current = Holder->GetPrev();
                if (Removed->GetNextSibling())
                    Removed->Delete();
                else
                    Holder->Delete();
            } else {
                Current = Removed->GetNextSibling();
                Removed->Delete();
            }
            continue;
        }
        const QString Linker = IsEnumeration(List) ? QStringLiteral(",") : QStringLiteral("-");
        while (Current && Current->Text().startsWith(AKey)) {
            // The children go with the delete, so the subtree is first written into the text
            // without inner keys: G:x with attribute G:y becomes G:x(y).
            if (Current->HasChildren()) Current->SetText(AKey + SubtreeCopyText(Current).remove(AKey));
            const QString Text = AfterKey(Current->Text());
            ALayer.AddErratum(AKey, Linker, Text);
            AddExtractAction(Text, AKey);
            Node* Next = Current->GetNextSibling();
            Current->Delete();
            Current = Next;
        }
        // Null means that the run reached the end of the list. The walk then steps back to the
        // nearest code before the list, which the clean-up below leaves alone.
        const bool FromList = Current == nullptr;
        if (FromList) Current = IsOperatorNode(List) ? CodeBefore(List) : List;
        if (List->Level() > 1 && !List->HasChildren()) {
            if (Current == List) Current = CodeBefore(List);
            List->Delete();
        } else if (List->Level() > 1 && IsEnumeration(List) && List->Items()->Count() == 1) {
            // The last element's attributes stay with the enumeration that takes its text.
            Node* Only = List->GetFirstChild();
            while (Node* Child = Only->GetFirstChild()) AddLastChild(Child, List);
            ReplaceKeepingText(List, Only);
            Current = List;
        }
    }
}

// At most one mark is removed: 3? gives 3, but 3!? gives 3!.
QString TSEP3TreeConverter::StripTrailingMark(const QString& AText) {
    if (AText.endsWith(QLatin1Char('!')) || AText.endsWith(QLatin1Char('%')) || AText.endsWith(QLatin1Char('?')))
        return AText.left(AText.size() - 1);
    return AText;
}

// Files a transition of two numbers as depth entries and deletes it: 3 and 5? give DF:3 and DT:5.
// The result is the next sibling, or null after the last one; a node that is no number range comes
// back untouched.
TQClass_QuarvoTreeNode* TSEP3TreeConverter::ExtractDepthRange(TSubSchicht& ASubLayer, TQClass_QuarvoTreeNode* ANode) {
    if (!IsNumberRange(ANode)) return ANode;
    Node* First = ANode->GetFirstChild();
    // IsNumberRange judges the code from the node info, not the text, so a mark can still be
    // attached here.
    ASubLayer.Errata().Add(QStringLiteral("DF:") + StripTrailingMark(First->Text()));
    ASubLayer.Errata().Add(QStringLiteral("DT:") + StripTrailingMark(First->GetNext()->Text()));
    Node* Result = ANode->GetNextSibling();
    ANode->Delete();
    if (Result && Result->ParentNode() && Result->Text() == Result->ParentNode()->Text() &&
        IsEnumeration(Result->ParentNode()))
        ReplaceKeepingText(Result, Result->ParentNode());
    return Result;
}

// A single depth serves as both ends: 4 gives DF:4 and DT:4. The node is not tested for being a
// number and its text is taken unchanged, so that check is up to the caller.
TQClass_QuarvoTreeNode* TSEP3TreeConverter::ExtractDepthNode(TSubSchicht& ASubLayer, TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return nullptr;
    ASubLayer.Errata().Add(QStringLiteral("DF:") + ANode->Text());
    ASubLayer.Errata().Add(QStringLiteral("DT:") + ANode->Text());
    Node* Result = ANode->GetNextSibling();
    ANode->Delete();
    return Result;
}

} // namespace quarvo
