// The sub-layers of a layer: the codes that form a sub-layer (lenses, bands, "lg" groups made of depth entries) are
// found in a field's tree, cut out with the material they describe and stored; after the layer each stored
// sub-layer is converted on its own, with its own messages and error.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"

#include <algorithm>

namespace quarvo {

using namespace sep3conv;

namespace {

const QString PetroDescriptor = QStringLiteral("S3PETRO");
const QString KalkDescriptor = QStringLiteral("S3KALK");
// RenameSEP1Code would turn this text into "lw"; FindSubLayers skips the renaming where a Wrap
// call has set AWrapped, so such a group keeps "lg".
const QString GroupCode = QStringLiteral("lg");

// The node deleted; a kept place inside it moves to the first node before it that stays.
void DeleteKeeping(Node* ANode, Node*& AKept) {
    while (AKept && (AKept == ANode || AKept->HasAsParent(ANode))) AKept = AKept->GetPrev();
    // The kept place has to move before this call, because afterwards it could point into the
    // deleted subtree. It ends as null if no node in front stays.
    ANode->Delete();
}

// Gives null when fewer than two nodes lie in front; as a continuation that null ends the search
// in FindSubLayers.
Node* TwoBefore(const Node* ANode) {
    Node* Before = ANode ? ANode->GetPrev() : nullptr;
    return Before ? Before->GetPrev() : nullptr;
}

// Compares addresses and does not look into ANode, so it can be asked about a node that may have
// been deleted meanwhile. A null node is not in the tree.
bool InTree(const TQuarvoTreeSEP3& ATree, const Node* ANode) {
    for (const Node* Visit = ATree.Items()->GetFirstNode(); ANode && Visit; Visit = Visit->GetNext())
        if (Visit == ANode) return true;
    return false;
}

} // namespace

// Decides where the material of one sub-layer stops: collecting, regrouping and deleting followers
// all end at the first node for which this is true. A null node is no boundary, so callers test
// for the end of the siblings themselves.
bool TSEP3TreeConverter::IsSubLayerBoundary(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode || !QuarvoTree) return false;
    if (QuarvoTree->IsSubLayerNode(ANode) || IsNumberRange(ANode) || IsSubLayerQualifier(ANode->GetNext(), ANode) ||
        ANode->Text() == QLatin1String("enl"))
        return true;
    // A lime grade, alone or as the start of a range, is a boundary unless PrecededByType finds
    // the same type in front; a run of grades thus does not split at each of its members.
    const QString Lime = QStringLiteral("Grad_Kalk");
    if (NodeIsOfType(ANode, KalkDescriptor, Lime) ||
        (IsTransition(ANode) && NodeIsOfType(ANode->GetFirstChild(), KalkDescriptor, Lime)))
        return !PrecededByType(ANode, KalkDescriptor, Lime);
    return false;
}

// The next sibling is read from ANode again after each deletion, since the deleted node can no
// longer lead on. The boundary that stops the loop stays in the tree for the search.
void TSEP3TreeConverter::DeleteFollowingSiblings(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return;
    for (Node* Next = ANode->GetNextSibling(); Next && !IsSubLayerBoundary(Next); Next = ANode->GetNextSibling())
        Next->Delete();
}

// ---- the search

void TSEP3TreeConverter::FindSubLayers() {
    if (!QuarvoTree || !QuarvoTree->RootNode()) return;
    const bool Petro = CurrentDescriptor() == PetroDescriptor;
    static const QStringList NeverInPetro = {QStringLiteral("c"),  QStringLiteral("c1"), QStringLiteral("c2"),
                                             QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")};
    Node* Continuation = nullptr;
    // Regrouping adds nodes that the search meets again; the steps are bounded by the tree's size.
    int Steps = 0;
    // Counted once before any edit: a tree of 10 nodes allows 10 * 8 + 64 = 144 steps, however
    // many nodes the regrouping adds later.
    int MaxSteps = 0;
    for (const Node* Visit = QuarvoTree->Items()->GetFirstNode(); Visit; Visit = Visit->GetNext()) MaxSteps += 8;
    MaxSteps += 64;
    // Walks in tree order, and the body may replace N: by a new group after wrapping, or by the
    // place in front of a cut, from which GetNext then reaches what followed the removed part.
    for (Node* N = QuarvoTree->RootNode()->GetFirstChild(); N && ++Steps <= MaxSteps; N = N->GetNext()) {
        bool Wrapped = false;
        if (IsTransition(N)) WrapRangeAsLayer(N, Wrapped);
        // Numbers directly inside a range are left out, because the range has been treated as a
        // whole. This also keeps the range that WrapDepthAsLayer builds from a single depth from
        // being wrapped again number by number.
        if (IsPlainNumber(N) && N->ParentNode() && !IsTransition(N->ParentNode()) && !IsDepthAttribute(N) &&
            !IsAllowedAttributeOfOwner(N) && IsDepthInLayer(N))
            WrapDepthAsLayer(N, Wrapped);
        if (!QuarvoTree->IsSubLayerNode(N)) continue;
        const QString Former = N->Text();
        if (!IsTopLevelCode(N) && !Wrapped) {
            const QString Renamed = RenameSEP1Code(Former);
            if (Renamed != Former) {
                // After a renaming the search moves on to the next node without extracting this
                // one. The table's new codes are not themselves old codes, so meeting the node
                // again does not rename it a second time.
                N->SetText(Renamed);
                continue;
            }
        }
        if (Petro && NeverInPetro.contains(Former)) continue;
        if (Petro && IsCOrB(N) && IsFirstCode(N)) continue;
        Node* Next = nullptr;
        // Former was copied beforehand because N may be gone after a successful call. On failure N
        // is still in the tree and the walk simply goes on from it.
        if (!ExtractSubLayer(N, Next)) continue;
        AddAction(9287, {Former});
        Continuation = Next;
        if (!Next) break;
        N = Next;
    }
    // The last continuation can be an operator node whose content was cut out. InTree must be
    // asked first, since the other tests read the node and a later edit may have removed it.
    if (Continuation && InTree(*QuarvoTree, Continuation) && !IsRoot(Continuation) &&
        (IsTransition(Continuation) || IsAttributeNode(Continuation)))
        Continuation->Delete();
}

// Turns a depth range R, with F and M as its two depths, into an "lg" group that owns both the
// range and the material it describes. On success R is replaced by the node to continue with and
// AWrapped is set; the early returns leave both as they were.
void TSEP3TreeConverter::WrapRangeAsLayer(TQClass_QuarvoTreeNode*& R, bool& AWrapped) {
    Node* F = R->GetFirstChild();
    Node* M = F ? F->GetNext() : nullptr;
    if (!F || !M || !IsNumberRange(R) || !IsDepthInLayer(F) || !IsDepthInLayer(M)) return;
    Node* D = R->ParentNode();
    Node* D2 = D ? D->ParentNode() : nullptr;
    if (!D || !D2) return;
    const bool Level1 = IsRoot(D2);
    // The range is an attribute of a code: X(10-20) becomes lg(10-20,X). The attribute node D must
    // leave D2 before D2 is put below it, otherwise the two would contain each other.
    if (IsAttributeNode(D)) {
        if (HasFieldKey(D2) || IsNumberKindCode(D2) || IsRoot(D2)) return;
        Node* Group = NewBefore(D2, GroupCode);
        AddLastChild(D, Group);
        Node* Enumeration = NewChild(D, EnumText);
        AddLastChild(D->GetFirstChild(), Enumeration);
        AddLastChild(D2, Enumeration);
        R = Group;
    } else if (IsEnumeration(D) && !Level1) {
        // The range stands in a list below a code: X(10-20,y) becomes a group with the list
        // 10-20,X,y. D2 climbs over the operator nodes to reach X, and the range is put in front
        // last so that it precedes X.
        if (!(IsEnumeration(D2) && IsRoot(D2->ParentNode()))) {
            while (D2 && IsOperatorNode(D2)) D2 = D2->ParentNode();
            if (!D2) return;
            Node* Group = NewBefore(D2, GroupCode);
            AddLastChild(D, Group);
            AddFirstChild(D2, D);
            AddFirstChild(R, D);
            R = Group;
        } else {
            Node* Group = NewChild(D2, GroupCode);
            AddLastChild(D, Group);
            AddFirstChild(R, D);
            R = Group;
        }
    } else if (IsEnumeration(D) && Level1) {
        // In the top list the range takes the siblings behind it into the group, up to the next
        // boundary: 10-20,a,b followed by a boundary gives a group holding 10-20,a,b, and the
        // boundary stays outside. Follower is read before R moves, because R then has other
        // siblings.
        if (!HasAttributeNode(M)) {
            Node* Group = NewBefore(R, GroupCode);
            Node* Enumeration = NewChild(Group, EnumText);
            Node* Follower = R->GetNextSibling();
            AddLastChild(R, Enumeration);
            while (Follower && !IsSubLayerBoundary(Follower)) {
                Node* After = Follower->GetNextSibling();
                AddLastChild(Follower, Enumeration);
                Follower = After;
            }
            R = Group;
        } else {
            // Here the second depth carries the material: 10-20(a,b) becomes lg(10-20,a,b). The
            // attribute changes its owner to the group and the range becomes the first element of
            // its list.
            Node* Group = NewBefore(R, GroupCode);
            Node* Attribute = M->GetFirstChild();
            AddLastChild(Attribute, Group);
            Node* First = Attribute->GetFirstChild();
            if (!IsEnumeration(First)) {
                // the enumeration takes the first child's place among the attribute's elements
                Node* Enumeration = First ? NewBefore(First, EnumText) : NewChild(Attribute, EnumText);
                if (First) AddLastChild(First, Enumeration);
                First = Enumeration;
            }
            AddFirstChild(R, First);
            // The search resumes at the list, not at the group, so it walks the list's children
            // again and meets the group as an ordinary node with AWrapped reset.
            R = D;
        }
    } else {
        return;
    }
    AWrapped = true;
}

// Does for a single depth what WrapRangeAsLayer does for a range. N is passed by reference and on
// return is the node the search continues with, a group or a range.
void TSEP3TreeConverter::WrapDepthAsLayer(TQClass_QuarvoTreeNode*& N, bool& AWrapped) {
    if (Node* Child = N->GetFirstChild(); Child && !IsAttributeNode(Child)) {
        Node* Group = NewBefore(N, GroupCode);
        if (!IsEnumeration(Child)) AddFirstChild(N, Group);
        AWrapped = true;
        N = Group;
        return;
    }
    // A depth directly followed by a list that is not below it: 10 and a,b become lg(10,a,b).
    // AWrapped is false here, so the group still passes through the renaming test of the search.
    if (Node* L = N->GetNext(); L && IsEnumeration(L) && !L->HasAsParent(N)) {
        Node* Group = NewBefore(N, GroupCode);
        Node* Attribute = NewChild(Group, AttribText);
        AddLastChild(L, Attribute);
        AddFirstChild(N, L);
        AWrapped = false;
        N = Group;
        return;
    }
    // A lone depth is written as a range with itself, 20 becoming 20-20, so that the rules for
    // ranges decide about the group. If they refuse, N remains this range and AWrapped is
    // unchanged.
    Node* Range = NewBefore(N, TransText);
    AddLastChild(N, Range);
    NewBefore(N, N->Text());
    N = Range;
    WrapRangeAsLayer(N, AWrapped);
}

// ---- one sub-layer

bool TSEP3TreeConverter::ExtractSubLayer(TQClass_QuarvoTreeNode* AFormer, TQClass_QuarvoTreeNode*& AContinue) {
    // Stores one sub-layer and cuts it out of the tree. True means that AFormer may be deleted and
    // AContinue is the place in front of the cut, or null if there is none. The first four steps
    // edit codes and neighbours before a text is known, so a false return does not mean an
    // untouched tree.
    if (!AFormer || !QuarvoTree) return false;
    Node* N = AFormer;
    // The types are looked up in the S3PETRO dictionary whatever field is being searched.
    const auto PetroType = [this](Node* ANode, const char* AType) {
        return NodeHasTypeNameIn(PetroDescriptor, ANode, QLatin1String(AType), 0);
    };
    // 1. A quantity in front.
    if (Node* P = N->GetPrevSibling()) {
        if (IsEnumeration(N->ParentNode()) && IsRoot(N->ParentNode()->ParentNode()) && PetroType(P, "Attri_M")) {
            N->SetText(N->Text() + QLatin1Char('(') + P->Text() + QLatin1Char(')'));
            P->Delete();
        } else if (PetroType(P, "Attri_int")) {
            // A code "vo" with a digit from 1 to 5 hands that digit on: "vo3" in front of "bnk"
            // gives "bnk3". The code in front is deleted whether or not it had a digit to give.
            const QString Text = P->Text();
            if (Text.startsWith(QLatin1String("vo")) && Text.size() == 3 && QStringLiteral("12345").contains(Text[2]))
                N->SetText(N->Text() + Text[2]);
            P->Delete();
        }
    }
    // 2. A former inside a nested enumeration owns that enumeration.
    if (Node* E = N->ParentNode(); IsEnumeration(E) && E->ParentNode() && !IsRoot(E->ParentNode()) &&
                                   !N->HasChildren()) {
        // The third character of the qn code is appended to the former, so "qn2" in front of "bnk"
        // gives "bnk2".
        if (Node* P = N->GetPrevSibling(); StartsWithQn(P) && P->Text().size() >= 3) {
            N->SetText(N->Text() + P->Text()[2]);
            P->Delete();
        }
        Node* G = E->ParentNode()->ParentNode();
        if (G && StartsWithQn(G) && G->Text().size() >= 3) {
            N->SetText(N->Text() + G->Text()[2]);
            // The list lies below G, so it has to be moved out before G is deleted.
            PlaceBefore(E, G);
            G->Delete();
        }
        // The former leaves the list first and then takes the list below itself; the other order
        // would hang the list under its own child. A list a,bnk becomes bnk with a beneath it.
        PlaceBefore(N, E);
        AddLastChild(E, N);
    }
    // 3. A qualifier behind.
    Node* A = N->GetNext();
    if (IsEnumeration(A)) A = A->GetFirstChild();
    Node* B = A ? A->GetNext() : nullptr;
    if (A && B && (QuarvoTree->IsSubLayerNode(A) || IsSubLayerQualifier(B, A))) {
        // MergeSARTAttribute changes just the text of N. Whatever hangs on the merged node is
        // therefore moved to N before that node is deleted.
        if (QuarvoTree->IsSubLayerNode(A) && MergeSARTAttribute(N, A)) {
            if (Node* Child = A->GetFirstChild()) AddLastChild(Child, N);
            A->Delete();
        } else if (IsSubLayerQualifier(B, A) && !N->HasAsParent(B) && MergeSARTAttribute(N, B)) {
            if (Node* Child = B->GetFirstChild()) AddLastChild(Child, N);
            B->Delete();
            if (!N->HasAsParent(A) && A != N) A->Delete();
        }
    }
    // 4. Attributes in front.
    if (Node* P = N->GetPrev(); P && P->Level() == N->Level()) {
        // P2 is read while P still exists. It can be the parent of N when P is the first child,
        // and the HasAsParent test below keeps N from being deleted along with it.
        Node* P2 = P->GetPrev();
        if (PetroType(P, "Art_B") || PetroType(P, "Attri_int")) {
            if (MergeSARTAttribute(N, P)) P->Delete();
        } else if (P2 && (PetroType(P2, "Art_B") || PetroType(P2, "Attri_int")) &&
                   NodeHasTypeName(P, QStringLiteral("Ergaenz_Allg"), 0) && !N->HasAsParent(P2) &&
                   MergeSARTAttribute(N, P2)) {
            P2->Delete();
            P->Delete();
        }
    }
    // 5. The text of the sub-layer, by the first direction that yields one.
    const QString Field = CurrentDescriptor();
    bool Found = false;
    // The order is a priority: what hangs below the code wins over the owner of its attribute,
    // then what follows, then what stands in front. The first non-empty text ends the loop.
    for (TDirections Direction : {TDirections::Direction_ChildDown, TDirections::Direction_ChildUp,
                                  TDirections::Direction_Forward, TDirections::Direction_Backward}) {
        // A PetH_ code takes no material from in front of it; as this is the last direction,
        // leaving the loop here means that no sub-layer is stored.
        if (Direction == TDirections::Direction_Backward && NodeHasTypeName(N, QStringLiteral("PetH_"), 0)) break;
        Node* Former = N;
        QString Text = CollectSubLayerText(Direction, Former);
        if (Text.isEmpty()) continue;
        // N changes only once a text was found, because the upward direction returns a different
        // node, the one that carries the sub-layer code after the swap.
        N = Former;
        switch (Direction) {
        case TDirections::Direction_ChildDown:
            AContinue = N->GetPrev();
            FSubschichtList->AddSchicht(N->Text(), Text, Direction, Field)->SetTreeAndNode(N);
            break;
        case TDirections::Direction_ChildUp:
        case TDirections::Direction_Backward:
            // No tree is handed over in these two directions, so the text has to carry the
            // sub-layer. The search also restarts one node further back and looks again at the
            // node just before the cut.
            AContinue = TwoBefore(N);
            FSubschichtList->AddSchicht(N->Text(), Text, Direction, Field);
            break;
        case TDirections::Direction_Forward:
            // A text of an enumeration is bracketed; commas that then follow the opening bracket go. (A comma
            // second in any other text separates a one-letter code from the next and stays.)
            if (Text.startsWith(sep3::EnumChar)) {
                // The enumeration mark followed by ",a,b" first becomes "(,a,b)" and then "(a,b)".
                Text = QLatin1Char('(') + Text.mid(1) + QLatin1Char(')');
                while (Text.size() > 1 && Text[1] == QLatin1Char(',')) Text.remove(1, 1);
            }
            AContinue = N->GetPrev();
            FSubschichtList->AddSchicht(N->Text(), Text, Direction, Field)->SetTreeAndNode(N);
            DeleteFollowingSiblings(N);
            break;
        }
        Found = true;
        break;
    }
    if (!Found) return false;
    // 6. and 7.
    if (!FWithInterpretation && FLayerStatistic) ++FLayerStatistic->SubLayerCnt;
    // A former that is one end of a range takes the whole range with it, so the continuation has
    // to lie in front of the range and replaces the one chosen above.
    if (Node* Parent = N->ParentNode(); IsTransition(Parent)) {
        AContinue = Parent->GetPrev();
        DeleteKeeping(Parent, AContinue);
    } else {
        DeleteKeeping(N, AContinue);
    }
    return true;
}

// Returns the material found in one direction, or an empty string if there is none. Looking
// downward leaves the tree alone; upward swaps texts, and the sideways directions hang nodes below
// the former. The early empty returns come before these edits, so the next direction still finds
// the tree unchanged.
QString TSEP3TreeConverter::CollectSubLayerText(TDirections ADirection, TQClass_QuarvoTreeNode*& AFormer) {
    Node* N = AFormer;
    if (!N) return QString();
    QStringList Pieces;
    switch (ADirection) {
    case TDirections::Direction_ChildDown: {
        // Depth first: attribute nodes become brackets, while other operator nodes add no text but
        // are entered. A former with the list a,b(c) in its attribute yields "(a,b(c))", and the
        // outer brackets are then removed to give "a,b(c)".
        const auto Walk = [&](auto&& Self, const Node* AParent) -> void {
            for (const Node* Child = AParent->GetFirstChild(); Child; Child = Child->GetNextSibling()) {
                if (IsAttributeNode(Child)) {
                    Pieces << QStringLiteral("(");
                    Self(Self, Child);
                    Pieces << QStringLiteral(")");
                    continue;
                }
                if (!IsOperatorNode(Child)) {
                    if (!Pieces.isEmpty() && Pieces.back() != QLatin1String("(") && Pieces.back() != QLatin1String(")"))
                        Pieces << (IsTransition(Child->ParentNode()) ? QStringLiteral("-") : QStringLiteral(","));
                    if (!Pieces.isEmpty() && Pieces.back() == QLatin1String(")")) Pieces << QStringLiteral(",");
                    Pieces << Child->Text();
                }
                Self(Self, Child);
            }
        };
        Walk(Walk, N);
        QString Text = Pieces.join(QString());
        if (Text.startsWith(QLatin1Char('(')) && Text.endsWith(QLatin1Char(')'))) Text = Text.mid(1, Text.size() - 2);
        return Text;
    }
    case TDirections::Direction_ChildUp: {
        if (!IsAttributeNode(N->ParentNode()) || !N->ParentNode()->ParentNode() ||
            IsRoot(N->ParentNode()->ParentNode()))
            return QString();
        // For X(bnk) the two texts change places, so the upper node becomes the former "bnk" and
        // the returned text is "X". Cutting out the upper node then removes both.
        SwapWithGrandparentText(N);
        const QString Text = N->Text();
        AFormer = N->ParentNode()->ParentNode();
        return Text;
    }
    case TDirections::Direction_Forward:
    case TDirections::Direction_Backward: {
        const bool Forward = ADirection == TDirections::Direction_Forward;
        Node* S = Forward ? N->GetNextSibling() : N->GetPrevSibling();
        if (!S) return QString();
        // A range that opens the top list is not taken as the material of a neighbouring code.
        if (IsTransition(S)) {
            const Node* Before = S->GetPrev();
            if (IsEnumeration(Before) && IsRoot(Before->GetPrev())) return QString();
        }
        QString Text = IsTransition(S) ? SubtreeText(S, false) : S->Text();
        if (Forward) {
            // SubtreeText has already covered the range, so the walk continues behind it. With an
            // ordinary sibling the walk enters its children, and a,b(c) is collected flat as
            // "a,b,c".
            Node* Next = IsTransition(S) ? sep3::NextAfterSubtree(S) : S->GetNext();
            while (Next && !IsSubLayerBoundary(Next)) {
                if (IsTransition(Next)) {
                    Text += QLatin1Char(',') + SubtreeText(Next, false);
                    Next = Next->GetNextSibling();
                    continue;
                }
                if (!IsOperatorNode(Next)) Text += QLatin1Char(',') + Next->Text();
                Next = Next->GetNext();
            }
        }
        // The neighbours move below the former only after the text is complete, since the walk
        // relies on their old places. From then on, removing the former removes its material too,
        // and a stored tree contains it.
        Node* Attribute = NewChild(N, AttribText);
        AddLastChild(S, Attribute);
        if (Forward)
            for (Node* Sibling = N->GetNextSibling(); Sibling && !IsSubLayerBoundary(Sibling);
                 Sibling = N->GetNextSibling())
                AddLastChild(Sibling, Attribute);
        return Text;
    }
    }
    return QString();
}

// ---- converting the stored sub-layers

void TSEP3TreeConverter::MakeSublayers(double AOK, double AUK) {
    // Reuses the converter's own tree, dictionary and message lists, so the layer's results must
    // have been taken from them before this runs. Afterwards they hold the state of the last
    // sub-layer.
    if (!QuarvoTree) return;
    for (int i = 0; i < FSubschichtList->Count(); ++i) {
        TSubSchicht* Sub = FSubschichtList->Item(i);
        FErrList->Clear();
        FActList->Clear();
        FKlarList->Clear();
        Sub->SetOriginal(Sub->Schicht());
        const QString Field = Sub->SrcFieldDictionary();
        FDictionary = sep3::LoadedDictionary(Field);
        if (Sub->HasTree()) {
            Node* Former = nullptr;
            Sub->GetTreeAndNode(*QuarvoTree, Former);
            QuarvoTree->DefDict = Field;
            if (Former) {
                // The former takes its parent's text and replaces it, so the sub-layer code itself
                // disappears and its material remains. The attribute becomes an enumeration, and a
                // list directly inside it then takes its place so that a,b is not nested in a
                // second list.
                ReplaceKeepingText(Former, Former->ParentNode());
                Node* C = Former->GetFirstChild();
                if (IsAttributeNode(C)) C->SetText(EnumText);
                if (C && IsEnumeration(C->GetFirstChild())) ReplaceKeepingText(C->GetFirstChild(), C);
            }
            Sub->SetOriginal(CurrentTreeText());
            QuarvoTree->ChangeToSublayer();
        } else {
            // Quoted text is masked before the parser sees it; UnmaskTreeTexts below puts it back
            // into the nodes.
            QString Text = Sub->Schicht();
            MaskQuotedText(Text);
            QuarvoTree->Items()->Clear();
            QuarvoTree->CreateTreeSEP3(Field, Text, AOK, AUK, true);
        }
        if (Sub->Original() == QString(sep3::AttribChar) || Sub->Original() == QString(sep3::BlankChar))
            Sub->SetOriginal(QString());
        UnmaskTreeTexts();
        ReplaceClearTexts();
        Node* At = QuarvoTree->Items()->GetFirstNode();
        while (At && IsOperatorNode(At)) At = At->GetNext();
        // Leading depths are taken out before the main component is checked, so that BuildSARTNode
        // gets a code and not a number. Either call can leave no node, hence the repeated null
        // tests.
        if (At && IsTransition(At->ParentNode())) At = ExtractDepthRange(*Sub, At->ParentNode());
        if (At && IsPlainNumber(At)) At = ExtractDepthNode(*Sub, At);
        if (Field == PetroDescriptor && !TreeHasMainComponent()) BuildSARTNode(Sub, At);
        QuarvoTree->ChangeInhalt(Sub->Schicht());
        Sub->SetFehler(CheckAndRepairTree(*Sub, true));
        const bool Count = !FWithInterpretation && FLayerStatistic;
        if (FErrList->Count() > 0) {
            Sub->SetFehlerText(JoinedLines(*FErrList));
            static const std::pair<const char*, const char*> Kinds[] = {{"S3PETRO", "P-Fehler (SART)"},
                                                                        {"S3GENES", "G-Fehler (SART)"},
                                                                        {"S3STRAT", "S-Fehler (SART)"},
                                                                        {"S3ZUSAT", "Z-Fehler (SART)"}};
            for (const auto& [Descriptor, Kind] : Kinds)
                if (Field == QLatin1String(Descriptor)) Sub->SetFehlerTyp(QLatin1String(Kind));
            // The error lines enter the statistic even with interpretation switched on, whereas
            // the counters do not change then.
            if (FLayerStatistic)
                for (int Line = 0; Line < FErrList->Count(); ++Line)
                    FLayerStatistic->SubSchichtError().Add(FErrList->Strings(Line));
            if (Count) ++FLayerStatistic->ErrSubLayerCnt;
        }
        // The stored text is replaced by that of the repaired tree on success; with an error it
        // stays as it was cut out.
        if (Sub->Fehler() == 0) {
            Sub->SetSchicht(TreeToText(*QuarvoTree));
            if (Count) ++FLayerStatistic->succSubLayerCnt;
        }
        if (FActList->Count() > 0) Sub->SetActText(JoinedLines(*FActList));
        if (FKlarList->Count() > 0) Sub->SetKlarText(JoinedLines(*FKlarList));
    }
}

} // namespace quarvo
