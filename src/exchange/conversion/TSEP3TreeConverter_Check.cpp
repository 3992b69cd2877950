// The check of a converted tree against the SEP3 syntax and its repair error by error: each error number of the
// check has its repairs, tried in a fixed order; whatever cannot be repaired is reported into the error list.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"
#include "base/QuarvoNumberTexts.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace sep3conv;

namespace {

// Lets the reports name a node that may be missing: null gives an empty text.
QString TextOf(const Node* ANode) {
    return ANode ? ANode->Text() : QString();
}

// A text with comma or point as decimal separator; false when it is no number.
bool ReadNumber(const QString& AText, double& AValue) {
    bool Ok = false;
    AValue = QString(AText).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&Ok);
    return Ok && std::isfinite(AValue);
}

int CountNodes(const TQuarvoTreeSEP3& ATree) {
    int Count = 0;
    for (const Node* Visit = ATree.Items()->GetFirstNode(); Visit; Visit = Visit->GetNext()) ++Count;
    return Count;
}

} // namespace

// Gives the node at which the check stopped and sets AError, where 0 means no error. The node may
// be null although there is an error; Repair handles that case.
TQClass_QuarvoTreeNode* TSEP3TreeConverter::CheckTree(qint32& AError) {
    TTQ_ValidInfo ValidInfo;
    TQClass_QuarvoTreeNode* Result =
        QuarvoTree->CheckSyntaxSEP3(ValidInfo, TSEP3_CheckOptions{TSEP3_CheckOption::cop_NoTrennzeichen});
    AError = ValidInfo.ErrorNumber;
    return Result;
}

// Makes one repair per round and then checks the whole tree again, since a repair may move or
// delete nodes the next error depends on. The result is 0 for a valid tree, and also without a
// tree; otherwise it is the number of the error that was left.
qint32 TSEP3TreeConverter::CheckAndRepairTree(TSchicht& ALayer, bool APrepare) {
    if (!QuarvoTree) return 0;
    if (APrepare) {
        if (CurrentDescriptor() == QLatin1String("S3PETRO")) ConvertGeneseBo();
        ApplyCodeRules();
        ExtractForeignEntries(ALayer);
    }
    // Two repairs that undo each other would alternate for ever: the rounds are bounded by the tree's size.
    const int MaxRounds = std::max(20, 4 * CountNodes(*QuarvoTree));
    qint32 Error = 0;
    Node* At = CheckTree(Error);
    for (int Round = 0; Error != 0; ++Round) {
        // The limit comes from the size before the first repair: 3 nodes give max(20, 12) = 20
        // rounds, 10 nodes give 40. Removed entries use up rounds too.
        if (Round >= MaxRounds) return Error;
        Repair(Error, At, ALayer);
        qint32 NextError = 0;
        Node* NextAt = CheckTree(NextError);
        // The same error at the same node means that the repair achieved nothing. At may have been
        // deleted by Repair, so it is merely compared here; once it equals NextAt it is a node the
        // check has just returned and can be used again.
        if (NextAt == At && NextError == Error) {
            const bool Incomplete = FObjectConvertOptions && FObjectConvertOptions->HandleIncompleteTexts();
            const bool Removable = Error == 4025 || Error == 4055 || Error == 1857 || Error == 4018;
            // As a last resort the entry itself is removed, but only if the options allow it, the
            // error is one of the four numbers above and the node is not the root. Otherwise the
            // error goes back to the caller.
            if (!Incomplete || !Removable || !At || IsRoot(At)) return Error;
            RemoveIncompleteEntry(Error, At);
            At = CheckTree(Error);
            continue;
        }
        At = NextAt;
        Error = NextError;
    }
    return 0;
}

// Texts are logged before the deletion, as the node is gone afterwards. For 4018 the whole parent
// goes with all its members, unless the parent is the root or missing; then the node alone is
// removed.
void TSEP3TreeConverter::RemoveIncompleteEntry(qint32 AError, TQClass_QuarvoTreeNode* ANode) {
    if (AError == 4018) {
        Node* Parent = ANode->ParentNode();
        if (!Parent || IsRoot(Parent)) {
            AddAction(9126, {ANode->Text()});
            ANode->Delete();
            return;
        }
        AddAction(9126, {TreeToTextOf(Parent)});
        Parent->Delete();
        return;
    }
    AddAction(9126, {ANode->Text()});
    Node* Parent = ANode->ParentNode();
    ANode->Delete();
    // An operator left without children would stay in the tree with nothing to connect. The loop
    // climbs through the operators, deletes the empty ones and stops at the first code or the
    // root. Up is fetched first because Parent may be deleted.
    while (Parent && IsOperatorNode(Parent) && !IsRoot(Parent)) {
        Node* Up = Parent->ParentNode();
        if (!Parent->HasChildren()) Parent->Delete();
        Parent = Up;
    }
}

// TreeToText takes a tree and not a node, so the node is assigned into a temporary tree and
// rendered there; the original stays where it is.
QString TSEP3TreeConverter::TreeToTextOf(TQClass_QuarvoTreeNode* ANode) const {
    auto Copy = CreateRuntime<TQClass_QuarvoTree>();
    Copy->Items()->AddChild(nullptr, QString())->AssignClass(ANode);
    return TreeToText(*Copy);
}

// Leaves the tree as it is. An error that was merely reported therefore comes back in the next
// check and ends the rounds in CheckAndRepairTree, unless the entry may be removed.
void TSEP3TreeConverter::Report(quint16 ATextNumber, const QString& AArgument) {
    AddConversionMessage(ATextNumber, AArgument, *FErrList);
}

// Tries to repair one error at the node the check returned and does not report success;
// CheckAndRepairTree finds that out by checking again. Without a node there is nothing to repair,
// so the error number itself is reported.
void TSEP3TreeConverter::Repair(qint32 AError, TQClass_QuarvoTreeNode* N, TSchicht& ALayer) {
    if (!N) {
        Report(quint16(AError), QString());
        return;
    }
    const QString Field = CurrentDescriptor();
    const bool SubLayer = ALayer.LayerType() == TLayerType::ltSubLayer;
    // The cast relies on the layer type: an ltSubLayer must really be a TSubSchicht. For a main
    // layer Sub stays null, and the cases below use it as the test.
    auto* Sub = SubLayer ? static_cast<TSubSchicht*>(&ALayer) : nullptr;
    switch (AError) {
    case 1857: {
        if (RemovePetroGeneticTerm(N)) return;
        if (IsKeptGeneseCode(Field, N->Text())) return;
        // An empty result means that there is no replacement for the code, and the next repairs
        // are tried.
        if (const QString Code = TransformCode(N->Text()); !Code.isEmpty()) {
            N->SetText(Code);
            return;
        }
        if (SplitColonAttribute(N) || MergeQnNumber(N) || TryReduceQuantifier(N)) return;
        // A node that holds just the blank character is removed without a message; any other text
        // has run through all repairs and is reported.
        if (HasText(N, sep3::BlankChar))
            N->Delete();
        else
            Report(1857, N->Text());
        return;
    }
    case 4014:
        if (!RoundPercentage(N)) Report(4014, N->Text());
        return;
    case 4018:
        if (Field == QLatin1String("S3STRAT")) {
            TransitionParentToEnumeration(N);
            return;
        }
        Report(4018, N->Text() + QLatin1Char('|') +
                         (N->GetPrevSibling() ? N->GetPrevSibling()->Text() : QStringLiteral("???")));
        return;
    case 4022:
        ReduceQuantifier(N);
        return;
    case 4025:
        RepairNotAllowedAttribute(N, ALayer);
        return;
    case 4027: {
        Node* Target = FindAttributeTarget(N);
        if (!Target) {
            Report(9101, N->Text());
            return;
        }
        // GetPrev steps in reading order, so for a first child it gives the parent. If that is a
        // list node, the list is attached as a whole and not torn apart.
        Node* Before = N->GetPrev();
        AttachAsAttribute(Target, IsListNode(Before) ? Before : N);
        return;
    }
    case 4031:
        if (Sub)
            BuildSARTNode(Sub, N);
        else
            Report(9102, N->Text());
        return;
    case 4038:
        if (!ThicknessToDepth(N)) Report(4038, N->Text());
        return;
    case 4055:
        RepairAttributeOnly(N, ALayer);
        return;
    // A percentage is always reported. In a sub-layer a depth moves from the tree into the errata:
    // a single 2.0 in an enumeration gives "DT:2.0" and "DF:2.0", the transition 2.0-3.5 gives
    // "DF:2.0" and "DT:3.5".
    case 4080: {
        if (N->Text().endsWith(QLatin1Char('%'))) {
            Report(4080, N->Text());
            return;
        }
        Node* Parent = N->ParentNode();
        if (Sub && IsEnumeration(Parent)) {
            Sub->Errata().Add(QStringLiteral("DT:") + N->Text());
            Sub->Errata().Add(QStringLiteral("DF:") + N->Text());
            N->Delete();
        } else if (Sub && IsTransition(Parent)) {
            Sub->Errata().Add(QStringLiteral("DF:") + N->Text());
            Node* Next = N->GetNext();
            // If no number follows, the node's own text serves for both entries. Next has to be
            // read before the parent is deleted with its members.
            Sub->Errata().Add(QStringLiteral("DT:") + (Next && IsNumberText(Next->Text()) ? Next : N)->Text());
            Parent->Delete();
        } else if (!Sub && Field == QLatin1String("S3BSBG")) {
            RemoveDepthEntry(N);
        } else {
            Report(4080, N->Text());
        }
        return;
    }
    default:
        Report(quint16(AError), N->Text());
        return;
    }
}

// Tries to exchange owner and attribute first, then to find another owner for the node, and
// otherwise reports both texts.
void TSEP3TreeConverter::RepairNotAllowedAttribute(TQClass_QuarvoTreeNode* N, TSchicht& ALayer) {
    Node* Owner = N->ParentNode();
    while (Owner && IsOperatorNode(Owner)) Owner = Owner->ParentNode();
    if (Owner && IsAttributeNode(Owner->GetNext())) {
        const QString MainRock = FLayerStatistic ? FLayerStatistic->MainRock : QString();
        // The first argument of IsAllowedAttribute is the code that would carry the second. So
        // this asks whether N may carry its present owner, which is what the swap would lead to;
        // NotLeadingText can still forbid it.
        if (IsAllowedAttribute(N, Owner, QString()) && NotLeadingText(int(ALayer.LayerType()), Owner, MainRock)) {
            SwapWithFirstAttribute(Owner);
            return;
        }
    }
    if (NodeHasTypeName(N, QStringLiteral("Art_M"), 0)) {
        Node* Target = FindAttributeTarget(N);
        if (!Target) Target = FindTypedInPreviousSiblings(N, QStringLiteral("Art_M"));
        // A member of a transition takes the whole transition along, so that the range is not
        // split between two owners.
        if (Target) AttachAsAttribute(Target, IsTransition(N->ParentNode()) ? N->ParentNode() : N);
        return;
    }
    Report(9103, N->Text() + QLatin1Char('|') + (Owner ? Owner->Text() : TextOf(N->ParentNode())));
}

// Handles a code that cannot stand where it does without an owner. The numbered cases are tried in
// order and the first that applies ends the method, so moving a case changes which codes reach the
// later ones.
void TSEP3TreeConverter::RepairAttributeOnly(TQClass_QuarvoTreeNode* N, TSchicht& ALayer) {
    const QString Field = CurrentDescriptor();
    const QString Sart = QStringLiteral("S3SART");
    const bool SubLayer = ALayer.LayerType() == TLayerType::ltSubLayer;
    auto* Sub = SubLayer ? static_cast<TSubSchicht*>(&ALayer) : nullptr;
    const auto Has = [this, N](const char* AType) { return NodeHasTypeName(N, QLatin1String(AType), 0); };
    const auto AttachGroup = [this](Node* ATarget, Node* ANode) {
        AttachAsAttribute(ATarget, IsTransition(ANode->ParentNode()) ? ANode->ParentNode() : ANode);
    };

    // 1. An attribute code that carries attributes of its own changes places with them.
    if (HasAttributeNode(N) && !FirstAttributeAllowed(N) &&
        (Has("Attri_") || NodeHasTypeNameIn(Sart, N, QStringLiteral("Sart_M"), 0))) {
        // HasAttributeNode has made sure of the first child, the attribute node; the first
        // attribute is the child below it and can be missing.
        Node* A = N->GetFirstChild()->GetFirstChild();
        Node* X = nullptr;
        if (!A) return;
        if (!IsOperatorNode(A)) {
            if (IsAllowedAttribute(A, N, QString()))
                SwapWithFirstAttribute(N);
            else
                Report(9103, N->Text() + QLatin1Char('|') + A->Text());
        } else if (IsEnumeration(A)) {
            // In an enumeration the attribute that may carry N need not be the first.
            // FindAllowedAttributeChild returns it in X, and its type decides whether it is moved
            // to the front before the exchange.
            if (FindAllowedAttributeChild(N, X)) {
                if (QuarvoTree->CheckTyp(X, QStringLiteral("29")) || QuarvoTree->CheckTyp(X, QStringLiteral("1014")))
                    MoveBeforeAndSwap(N, X);
                else
                    SwapWithFirstAttribute(N);
            }
        } else if (IsTransition(A)) {
            if (FindAllowedAttributeChild(N, X)) SwapWithFirstAttribute(N);
        }
        return;
    }
    Node* Parent = N->ParentNode();
    // 2. and 3. In a sub-layer the code may belong to the sub-layer's key.
    if (Sub && (IsTransition(Parent) || IsRoot(Parent) || (IsEnumeration(Parent) && !Has("Art_M")))) {
        // Outside a transition a describable code is looked for first. The sub-layer's key is used
        // only in S3PETRO and only when the tree has no main component.
        if (!IsTransition(Parent)) {
            if (Node* Target = FindAttributeTarget(N))
                AttachAsAttribute(Target, N);
            else if (Field == QLatin1String("S3PETRO") && !TreeHasMainComponent())
                BuildSARTNode(Sub, N);
        } else if (QuarvoTree->IsSubLayerNode(N)) {
            if (NodeHasTypeName(N->GetNext(), QStringLiteral("PetH_"), 0)) {
                const QString Key = Sub->SARTKey();
                // The first argument of OwnerText is the one that carries the other. A Sart_A code
                // takes over the key as its attribute if the key is not of that type itself; in
                // all other cases the code is added to the key.
                if (NodeHasTypeNameIn(Sart, N, QStringLiteral("Sart_A"), 0) &&
                    !CodeHasTypeName(Sart, Key, QStringLiteral("Sart_A"), 0))
                    Sub->SetSARTKey(OwnerText(N->Text(), Key));
                else
                    Sub->SetSARTKey(OwnerText(Key, N->Text()));
                // The code now lives in the key, and leaving it in the tree would state it twice.
                N->Delete();
            } else {
                MakeAttributeOfNext(N);
            }
        } else if (Has("Art_A") || Has("Art_B")) {
            MakeAttributeOfNext(N);
        }
        return;
    }
    // Reached with an Art_M code in an enumeration or below another kind of node, since
    // transitions and the root were dealt with above.
    if (Sub && Has("Art_M")) {
        Sub->SetSARTKey(OwnerText(Sub->SARTKey(), N->Text()));
        N->Delete();
        return;
    }
    // 4. Elsewhere the code becomes the attribute of the code it describes.
    if (Field != QLatin1String("S3FARBE") && Field != QLatin1String("S3ZUSAT")) {
        Node* Target = FindAttributeTarget(N);
        // The first type that N has decides the search; the break prevents a try with the later
        // ones, even when nothing was found.
        if (!Target)
            for (const char* Type : {"Spetro_Oz", "Spetro_Oh", "Art_M"})
                if (Has(Type)) {
                    Target = FindTypedInPreviousSiblings(N, QLatin1String(Type));
                    break;
                }
        // A PetN_dif code should not simply stop at a PetN_ neighbour: the search goes one step
        // further from that target, and the further code is taken if it may carry N. Otherwise the
        // nearer target stays. For a transition its first member is tested.
        if (Target && Has("PetN_dif")) {
            Node* First = IsTransition(Target) ? Target->GetFirstChild() : Target;
            if (NodeHasTypeName(First, QStringLiteral("PetN_"), 0))
                if (Node* Further = FindAttributeTarget(Target); Further && IsAllowedAttribute(Further, N, QString()))
                    Target = Further;
        }
        if (!Target)
            Report(4055, N->Text());
        else if (Has("Attri_int"))
            AttachAttributeWithFollowers(Target, N);
        else
            AttachGroup(Target, N);
        return;
    }
    // 5. Colours and additional information.
    if (N->HasChildren()) {
        // The node has attributes of its own, so roles are exchanged if the first of them may
        // carry N.
        Node* A = N->GetFirstChild()->GetFirstChild();
        if (A && IsAllowedAttribute(A, N, QString()))
            SwapWithFirstAttribute(N);
        else
            Report(9103, N->Text() + QLatin1Char('|') + TextOf(A));
        return;
    }
    Node* Next = N->GetNext();
    if (Next && Has("Art_")) {
        // AddLastChild takes the node first and its new parent second: N moves below a new
        // attribute node of the colour that follows it.
        if (NodeHasTypeName(Next, QStringLiteral("Farbe_"), 0))
            AddLastChild(N, NewChild(Next, AttribText));
        else
            Report(9103, N->Text() + QLatin1Char('|') + Next->Text());
        return;
    }
    // The prefix is split off only when no owner was found, because this changes the code's text.
    if (Node* Target = FindAttributeTarget(N))
        AttachAsAttribute(Target, N);
    else if (!SplitSmPrefix(N))
        Report(4055, N->Text());
}

// The owner's text with the attribute in brackets (inside its last bracket when it has one).
QString TSEP3TreeConverter::OwnerText(const QString& AOwner, const QString& AAttribute) {
    return AppendAttributeText(AOwner, AAttribute);
}

// ---- the repairs

void TSEP3TreeConverter::ReduceQuantifier(TQClass_QuarvoTreeNode* ANode) {
    // Cuts off the last character whatever it is, so "ab3" becomes "ab". TryReduceQuantifier tests
    // for a digit beforehand; for error 4022 the check's verdict is relied on.
    if (!ANode || ANode->Text().isEmpty()) return;
    const QString Old = ANode->Text();
    ANode->SetText(Old.left(Old.size() - 1));
    AddAction(9291, {Old, ANode->Text()});
}

bool TSEP3TreeConverter::TryReduceQuantifier(TQClass_QuarvoTreeNode* ANode) {
    if (!EndsWithDigit1To5(ANode) || !FDictionary) return false;
    // The shortened code has to be in the dictionary; otherwise one unknown code would merely be
    // replaced by another.
    if (!FDictionary->SEARCH_CODEExists(ANode->Text().left(ANode->Text().size() - 1))) return false;
    ReduceQuantifier(ANode);
    return true;
}

// "smab" becomes "ab" with the attribute "sm". A bare "sm" is refused, since no code would be left
// to carry it.
bool TSEP3TreeConverter::SplitSmPrefix(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !ANode->Text().startsWith(QLatin1String("sm")) || ANode->Text().size() < 3) return false;
    ANode->SetText(ANode->Text().mid(2));
    NewChild(NewChild(ANode, AttribText), QStringLiteral("sm"));
    return true;
}

bool TSEP3TreeConverter::SplitColonAttribute(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !ANode->Text().contains(QLatin1Char(':'))) return false;
    const QString Old = ANode->Text();
    const qsizetype Colon = Old.indexOf(QLatin1Char(':'));
    const QString After = Old.mid(Colon + 1);
    // The type test reads the node, so the part before the colon is set on trial and the old text
    // is put back if the type does not fit. The split is at the first colon: "a:b:c" gives "a" and
    // "b:c".
    ANode->SetText(Old.left(Colon));
    if (!NodeHasTypeName(ANode, QStringLiteral("Attri_W"), 0) && !NodeHasTypeName(ANode, QStringLiteral("Attri_M"), 0)) {
        ANode->SetText(Old);
        return false;
    }
    Node* Parent = ANode->ParentNode();
    if (!IsTransition(Parent)) {
        NewChild(NewChild(ANode, AttribText), After);
        return true;
    }
    // Here the colon belongs to a range: the members "a:1" and "2" of a transition become "a" with
    // the attribute 1-2. The right neighbour is fetched before the nodes are moved, and at the end
    // the node is lifted out of the old transition.
    Node* FormerNext = ANode->GetNextSibling();
    Node* Range = NewChild(NewChild(ANode, AttribText), TransText);
    NewChild(Range, After);
    if (FormerNext) AddLastChild(FormerNext, Range);
    LiftIntoPlace(ANode, Parent);
    return true;
}

// The number sits below an attribute node, so its code is two levels up. "ob" and "hgd" are
// converted by the function for the top, "un" and "lgd" by the one for the bottom; other owners
// give false.
bool TSEP3TreeConverter::ThicknessToDepth(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !QuarvoTree || !ANode->ParentNode()) return false;
    const Node* Owner = ANode->ParentNode()->ParentNode();
    double Value = 0;
    if (!Owner || !ReadNumber(ANode->Text(), Value)) return false;
    const QString Code = Owner->Text();
    const bool Top = Code == QLatin1String("ob") || Code == QLatin1String("hgd");
    const bool Bottom = Code == QLatin1String("un") || Code == QLatin1String("lgd");
    if (!Top && !Bottom) return false;
    const double Depth =
        Top ? QuarvoTree->GetDepthFromObThickness(Value) : QuarvoTree->GetDepthFromUnThickness(Value);
    // An unchanged value means that nothing was converted. False makes Repair report the error
    // instead of writing the same number again.
    if (Depth == Value) return false;
    // A depth of 12.5 below "ob" gives "tb(12.50)". The node then holds a code and its bracket in
    // one text and has to be parsed again to become proper nodes.
    ANode->SetText((Top ? QStringLiteral("tb(") : QStringLiteral("tv(")) + QString::number(Depth, 'f', 2) +
                   QLatin1Char(')'));
    ReparseNodeText(ANode);
    return true;
}

// "33,4%" is read as 33.4 and written as "33%"; a number without the sign receives one.
bool TSEP3TreeConverter::RoundPercentage(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return false;
    double Value = 0;
    if (!ReadNumber(QString(ANode->Text()).remove(QLatin1Char('%')), Value)) return false;
    try {
        // If the rounding throws, SetText has not been called yet, so the node keeps its text and
        // the caller reports it.
        ANode->SetText(QString::number(DelphiRound(Value)) + QLatin1Char('%'));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void TSEP3TreeConverter::RemoveDepthEntry(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return;
    Node* Parent = ANode->ParentNode();
    // In a transition the whole range is removed, since a single limit would otherwise remain as a
    // depth of its own.
    if (IsTransition(Parent)) {
        AddAction(9125, {SubtreeText(Parent, false)});
        Parent->Delete();
        return;
    }
    AddAction(9125, {ANode->Text()});
    ANode->Delete();
}

} // namespace quarvo
