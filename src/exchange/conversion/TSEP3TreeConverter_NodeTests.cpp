// The questions the SEP3 tree converter asks about a node (dictionary types, allowed attributes, position, numbers,
// main components), its searches, and the rendering of a tree as SEP3 code text.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"

namespace quarvo {

namespace {

using namespace sep3conv;

// Puts the text back into the node when it leaves the scope.
class TTextRestore {
public:
    // The old text is saved in the initialiser list, before the body overwrites it. The node must
    // outlive this object, because the destructor writes to it.
    TTextRestore(Node* ANode, const QString& AText) : FNode(ANode), FText(ANode->Text()) { ANode->SetText(AText); }
    ~TTextRestore() { FNode->SetText(FText); }
    // A copy would write the old text back a second time, possibly over a newer one.
    TTextRestore(const TTextRestore&) = delete;
    TTextRestore& operator=(const TTextRestore&) = delete;

private:
    Node* FNode;
    QString FText;
};

// Turns a list into plain text nodes for TreeToText: separator nodes go between the elements and,
// depending on the surroundings, a pair of bracket nodes around them. The list node itself stays
// in place with an empty text.
void DecorateList(Node* AList, const QString& ASeparator) {
    // The children are collected before anything is inserted; otherwise the new separator nodes
    // would be visited as elements too.
    std::vector<Node*> Children;
    for (Node* Child = AList->GetFirstChild(); Child; Child = Child->GetNextSibling()) Children.push_back(Child);
    Node* LastAttribute = nullptr;
    bool AttributeAfterFirst = false;
    for (size_t i = 0; i < Children.size(); ++i) {
        // An attribute node follows the elements it belongs to directly, so no separator is put in
        // front of it.
        if (IsAttributeNode(Children[i])) {
            LastAttribute = Children[i];
            if (i > 0) AttributeAfterFirst = true;
            continue;
        }
        if (i > 0) NewBefore(Children[i], ASeparator);
    }
    // Here the brackets close before the last attribute node, which marks it as belonging to the
    // group: a, b and an attribute x are rendered as (a,b)(x).
    if (AttributeAfterFirst) {
        NewBefore(Children.front(), QStringLiteral("("));
        NewBefore(LastAttribute, QStringLiteral(")"));
    } else if (!Children.empty() && !IsRoot(AList->ParentNode())) {
        const auto IsComma = [](const Node* ANode) { return ANode && ANode->Text() == QLatin1String(","); };
        // TreeToText works from the top down, so an enclosing enumeration has already put its
        // commas next to this transition. Beside a comma the brackets are left out, which gives
        // a,b-c and not a,(b-c).
        if (!IsTransition(AList) || (!IsComma(AList->GetPrevSibling()) && !IsComma(AList->GetNextSibling()))) {
            NewBefore(Children.front(), QStringLiteral("("));
            NewChild(AList, QStringLiteral(")"));
        }
    }
    // With its text cleared the node is no longer found as an operator, which lets the loop in
    // TreeToText end, and it adds nothing to the output.
    AList->SetText(QString());
}

// Puts brackets around the content of an attribute node. An empty one is deleted, since it would
// otherwise leave a bare pair of brackets.
void DecorateAttribute(Node* AAttribute) {
    if (!AAttribute->HasChildren()) {
        AAttribute->Delete();
        return;
    }
    // A list inside gets its own brackets from DecorateList; a second pair here would turn x(a,b)
    // into x((a,b)).
    if (!TSEP3TreeConverter::IsOperatorNode(AAttribute->GetFirstChild())) {
        NewBefore(AAttribute->GetFirstChild(), QStringLiteral("("));
        NewChild(AAttribute, QStringLiteral(")"));
    }
    AAttribute->SetText(QString());
}

// The range of a rendering: the start node and its subtree, the whole tree from its first node.
Node* RangeNext(const Node* ANode, const Node* AStart, bool AWhole) {
    return AWhole ? ANode->GetNext() : ANode->GetNextBelow(AStart);
}

} // namespace

// The node tests below get their code through this lookup. It returns false for a null node or a
// missing tree, and the callers take that as a plain no, which is why many of them pass on
// unchecked pointers.
bool TSEP3TreeConverter::CodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& AInfo,
                                  const QString& ADictionary) const {
    if (!ANode || !QuarvoTree) return false;
    AInfo.AlterDict = ADictionary;
    return QuarvoTree->GetNodeCodeInfo(ANode, 1, TWB_WhatText::Klartext, AInfo);
}

// ---- dictionary types

bool TSEP3TreeConverter::NodeHasTypeNameIn(const QString& ADescriptor, TQClass_QuarvoTreeNode* ANode,
                                           const QString& ATypeName, quint8 AList) const {
    TSEP3_NodeCodeInfo Info;
    return CodeInfo(ANode, Info) && CodeHasTypeName(ADescriptor, Info.TheCode, ATypeName, AList);
}

// Works on a bare code and needs no node or tree. A dictionary that is not available gives false,
// the same answer as a code without the type.
bool TSEP3TreeConverter::CodeHasTypeName(const QString& ADescriptor, const QString& ACode, const QString& ATypeName,
                                         quint8 AList) {
    const TQClass_Dictionary* Dictionary = sep3::LoadedDictionary(ADescriptor);
    return Dictionary && Dictionary->TYPES_CodeHasTypeNameInList(ACode, ATypeName, AList);
}

// The code is looked up once and then compared with the names until one fits; an empty list of
// names gives false.
bool TSEP3TreeConverter::NodeHasAnyTypeName(const QString& ADescriptor, TQClass_QuarvoTreeNode* ANode,
                                            const QStringList& ATypeNames, quint8 AList) const {
    TSEP3_NodeCodeInfo Info;
    if (!CodeInfo(ANode, Info)) return false;
    for (const QString& TypeName : ATypeNames)
        if (CodeHasTypeName(ADescriptor, Info.TheCode, TypeName, AList)) return true;
    return false;
}

bool TSEP3TreeConverter::NodeHasTypeName(TQClass_QuarvoTreeNode* ANode, const QString& ATypeName, quint8 AList) const {
    return FDictionary && NodeHasTypeNameIn(CurrentDescriptor(), ANode, ATypeName, AList);
}

// An empty descriptor stands for the dictionary of the current field.
bool TSEP3TreeConverter::NodeIsOfType(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor,
                                      const QString& ATypeName) const {
    return NodeHasTypeNameIn(ADescriptor.isEmpty() ? CurrentDescriptor() : ADescriptor, ANode, ATypeName, 0);
}

// The walk follows tree order back to the first node, so it also meets the ancestors of ANode and
// the subtrees of earlier siblings, not just the siblings themselves.
bool TSEP3TreeConverter::PrecededByType(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor,
                                        const QString& ATypeName) const {
    if (!ANode) return false;
    for (Node* Before = ANode->GetPrev(); Before; Before = Before->GetPrev())
        if (NodeIsOfType(Before, ADescriptor, ATypeName)) return true;
    return false;
}

// Asks whether the dictionary contains the code, whatever its type. An empty descriptor again
// means the current field.
bool TSEP3TreeConverter::NodeCodeExists(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor) const {
    TSEP3_NodeCodeInfo Info;
    if (!CodeInfo(ANode, Info)) return false;
    const TQClass_Dictionary* Dictionary =
        sep3::LoadedDictionary(ADescriptor.isEmpty() ? CurrentDescriptor() : ADescriptor);
    return Dictionary && Dictionary->SEARCH_CODEExists(Info.TheCode);
}

bool TSEP3TreeConverter::IsPetHCode(TQClass_QuarvoTreeNode* ANode) const {
    return NodeHasTypeName(ANode, QStringLiteral("PetH_"), 0);
}

// Answers what IsPetHCode would say if the node had the text AText. The test reads the text from
// the node, so it is swapped in and put back on return; the node does change for the duration of
// the call.
bool TSEP3TreeConverter::IsPetHText(TQClass_QuarvoTreeNode* ANode, const QString& AText) const {
    if (!ANode) return false;
    TTextRestore Restore(ANode, AText);
    return IsPetHCode(ANode);
}

// A field key decides the dictionary: for K:x the code x is looked up in the dictionary belonging
// to K:, for a plain x in the current one. The node's text is used directly, without CodeInfo.
bool TSEP3TreeConverter::IsNumberKindCode(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return false;
    const bool Keyed = HasFieldKey(ANode);
    const QString Code = Keyed ? ANode->Text().mid(2) : ANode->Text();
    const QString Descriptor = Keyed ? FieldKeyDictionary(ANode->Text().left(2)) : CurrentDescriptor();
    for (const char* Type : {"grad", "tiefe", "zahl"})
        if (CodeHasTypeName(Descriptor, Code, QLatin1String(Type), 2)) return true;
    return false;
}

// ---- attribute permissions

bool TSEP3TreeConverter::IsAllowedAttribute(TQClass_QuarvoTreeNode* AOwner, TQClass_QuarvoTreeNode* AAttribute,
                                            const QString& ADescriptor) const {
    if (!AOwner || !AAttribute) return false;
    // A list is represented by its first element, since the list node itself carries no code. An
    // empty list yields null here and CodeInfo then refuses it.
    Node* Owner = IsListNode(AOwner) ? AOwner->GetFirstChild() : AOwner;
    TSEP3_NodeCodeInfo OwnerInfo;
    TSEP3_NodeCodeInfo AttributeInfo;
    if (!CodeInfo(Owner, OwnerInfo, ADescriptor) || !CodeInfo(AAttribute, AttributeInfo, ADescriptor)) return false;
    // FoundCode is asked for after this check, so both lookups must have found a code.
    if (!OwnerInfo.CodeFound || !AttributeInfo.CodeFound) return false;
    return AttributeInfo.FoundCode().AllowedAttributeOf(OwnerInfo.FoundCode());
}

// Climbs over attribute and list nodes to the code that owns ANode: for b in x(a,b) the path is
// enumeration, attribute node, x. A node that reaches the root has no owner and gives false.
bool TSEP3TreeConverter::IsAllowedAttributeOfOwner(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return false;
    Node* Owner = ANode->ParentNode();
    while (Owner && (IsAttributeNode(Owner) || IsListNode(Owner))) Owner = Owner->ParentNode();
    if (!Owner || IsRoot(Owner)) return false;
    TSEP3_NodeCodeInfo OwnerInfo;
    TSEP3_NodeCodeInfo Info;
    if (!CodeInfo(Owner, OwnerInfo) || !CodeInfo(ANode, Info) || !OwnerInfo.CodeFound || !Info.CodeFound) return false;
    return Info.FoundCode().AllowedAttributeOf(OwnerInfo.FoundCode());
}

// The first element under the attribute node decides for all: for x(a,b) the question is whether a
// may be an attribute of x, and b is not looked at.
bool TSEP3TreeConverter::FirstAttributeAllowed(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode || !ANode->GetFirstChild()) return false;
    Node* First = ANode->GetFirstChild()->GetFirstChild();
    if (IsListNode(First)) First = First->GetFirstChild();
    return First && IsAllowedAttribute(ANode, First, QString());
}

// ---- position and shape

bool TSEP3TreeConverter::IsTopLevelCode(const TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return false;
    const Node* Parent = ANode->ParentNode();
    if (IsRoot(Parent)) return true;
    if (IsEnumeration(Parent) && IsRoot(Parent->ParentNode())) return true;
    return IsTransition(Parent) && IsEnumeration(Parent->ParentNode()) && IsRoot(Parent->ParentNode()->ParentNode());
}

// Operator nodes may come before the first code: in a tree that starts with an enumeration of a
// and b, a is the first code and b is not.
bool TSEP3TreeConverter::IsFirstCode(const TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return false;
    for (const Node* Before = ANode->GetPrev(); Before; Before = Before->GetPrev())
        if (!IsOperatorNode(Before)) return false;
    return true;
}

bool TSEP3TreeConverter::HasAttributeNode(const TQClass_QuarvoTreeNode* ANode) {
    return ANode && IsAttributeNode(ANode->GetFirstChild());
}

bool TSEP3TreeConverter::FollowsAttributeNode(const TQClass_QuarvoTreeNode* ANode) {
    // The node before in tree order is the parent: an emptied attribute node of a previous sibling is no owner.
    return ANode && IsAttributeNode(ANode->GetPrev()) && ANode->GetPrev() == ANode->ParentNode();
}

// In an enumeration the last attribute node among the children is taken, for another node its
// first child. Then the first node under that attribute decides; later ones are not examined.
bool TSEP3TreeConverter::ContainsSubLayerNode(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode || !QuarvoTree) return false;
    Node* Attribute = nullptr;
    if (IsEnumeration(ANode)) {
        for (Node* Child = ANode->GetFirstChild(); Child; Child = Child->GetNextSibling())
            if (IsAttributeNode(Child)) Attribute = Child;
    } else if (IsAttributeNode(ANode->GetFirstChild())) {
        Attribute = ANode->GetFirstChild();
    }
    return Attribute && Attribute->HasChildren() && QuarvoTree->IsSubLayerNode(Attribute->GetFirstChild());
}

bool TSEP3TreeConverter::IsSubLayerQualifier(TQClass_QuarvoTreeNode* ACandidate, TQClass_QuarvoTreeNode* ANode) const {
    if (!ACandidate || !ANode || !QuarvoTree || !QuarvoTree->IsSubLayerNode(ACandidate)) return false;
    return StartsWithQn(ANode) || NodeHasTypeNameIn(QStringLiteral("S3PETRO"), ANode, QStringLiteral("Attri_int"), 0);
}

// FollowsAttributeNode ensures that the parent is an attribute node, so two levels up stands the
// code whose type is tested.
bool TSEP3TreeConverter::IsDepthAttribute(TQClass_QuarvoTreeNode* ANode) const {
    if (!FollowsAttributeNode(ANode) || !ANode->ParentNode()) return false;
    return NodeHasTypeName(ANode->ParentNode()->ParentNode(), QStringLiteral("tiefe"), 2);
}

// Compares ANode with the node before AAnchor in tree order and with that node's direct children;
// deeper descendants do not count.
bool TSEP3TreeConverter::RepeatsPrevious(const TQClass_QuarvoTreeNode* ANode, const TQClass_QuarvoTreeNode* AAnchor) {
    if (!ANode || !AAnchor) return false;
    const Node* Before = AAnchor->GetPrev();
    if (!Before) return false;
    if (Before->Text() == ANode->Text()) return true;
    for (const Node* Child = Before->GetFirstChild(); Child; Child = Child->GetNextSibling())
        if (Child->Text() == ANode->Text()) return true;
    return false;
}

// The test applies for a flag of 1 and is false just when ANode is the first code and has the text
// AText. Other flags give true.
bool TSEP3TreeConverter::NotLeadingText(int AFlag, const TQClass_QuarvoTreeNode* ANode, const QString& AText) {
    if (AFlag != 1) return true;
    return !(ANode && ANode->Text() == AText && IsFirstCode(ANode));
}

// ---- numbers and texts

bool TSEP3TreeConverter::IsPlainNumber(TQClass_QuarvoTreeNode* ANode) const {
    TSEP3_NodeCodeInfo Info;
    if (!CodeInfo(ANode, Info) || !IsNumberText(Info.TheCode)) return false;
    // A number text is not enough: numbers classed as sct_GradZahl or sct_ProzentZahl, or carrying
    // a percent sign in FZ, are turned away.
    return Info.TheType != TSEP3_CodeType::sct_GradZahl && Info.TheType != TSEP3_CodeType::sct_ProzentZahl &&
           Info.FZ != QLatin1Char('%');
}

// IsPlainNumber has already made the same lookup with success and has ruled out a missing tree, so
// neither is checked again here.
bool TSEP3TreeConverter::IsDepthInLayer(TQClass_QuarvoTreeNode* ANode) const {
    if (!IsPlainNumber(ANode)) return false;
    TSEP3_NodeCodeInfo Info;
    CodeInfo(ANode, Info);
    bool Ok = false;
    const double Depth = QString(Info.TheCode).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&Ok);
    return Ok && QuarvoTree->IsDepthInLayerBounds(Depth);
}

// Tests the first two elements of a transition. A missing one is null, which CodeInfo answers with
// false.
bool TSEP3TreeConverter::IsNumberRange(TQClass_QuarvoTreeNode* ANode) const {
    if (!IsTransition(ANode)) return false;
    Node* First = ANode->GetFirstChild();
    Node* Second = First ? First->GetNextSibling() : nullptr;
    TSEP3_NodeCodeInfo FirstInfo;
    TSEP3_NodeCodeInfo SecondInfo;
    return CodeInfo(First, FirstInfo) && CodeInfo(Second, SecondInfo) && IsNumberText(FirstInfo.TheCode) &&
           IsNumberText(SecondInfo.TheCode);
}

bool TSEP3TreeConverter::StartsWithQn(const TQClass_QuarvoTreeNode* ANode) {
    return ANode && ANode->Text().startsWith(QLatin1String("qn"));
}

bool TSEP3TreeConverter::IsCOrB(const TQClass_QuarvoTreeNode* ANode) {
    return ANode && (ANode->Text() == QLatin1String("C") || ANode->Text() == QLatin1String("B"));
}

bool TSEP3TreeConverter::EndsWithDigit1To5(const TQClass_QuarvoTreeNode* ANode) {
    // The empty text has to be ruled out first, because back() needs at least one character.
    if (!ANode || ANode->Text().isEmpty()) return false;
    const QChar Last = ANode->Text().back();
    return Last >= QLatin1Char('1') && Last <= QLatin1Char('5');
}

// Reads one level of the tree without changing it, unlike TreeToText: an enumeration of a and b
// gives a,b and a transition a-b, while children of a and b are left out. With AInParentheses a
// node holding the blank character gives an empty pair of brackets; a null node gives an empty
// text.
QString TSEP3TreeConverter::SubtreeText(const TQClass_QuarvoTreeNode* ANode, bool AInParentheses) {
    if (!ANode) return QString();
    QString Result;
    if (IsListNode(ANode)) {
        QStringList Parts;
        for (const Node* Child = ANode->GetFirstChild(); Child; Child = Child->GetNextSibling()) Parts << Child->Text();
        Result = Parts.join(IsTransition(ANode) ? QLatin1Char('-') : QLatin1Char(','));
    } else if (!AInParentheses || !HasText(ANode, sep3::BlankChar)) {
        Result = ANode->Text();
    }
    return AInParentheses ? QLatin1Char('(') + Result + QLatin1Char(')') : Result;
}

// Takes the owner from two levels up, across the attribute node: a below x gives x(a). If those
// levels are missing, the text is empty.
QString TSEP3TreeConverter::OwnerWithAttributeText(const TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !ANode->ParentNode() || !ANode->ParentNode()->ParentNode()) return QString();
    return ANode->ParentNode()->ParentNode()->Text() + QLatin1Char('(') + ANode->Text() + QLatin1Char(')');
}

// ---- searches

TQClass_QuarvoTreeNode* TSEP3TreeConverter::FindAttributeTarget(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return nullptr;
    // The type of the node sets the direction of the search: Attri_ and Art_B look at the siblings
    // after it, other types at those before it.
    const bool Forward = NodeIsOfType(ANode, QString(), QStringLiteral("Attri_")) ||
                         NodeIsOfType(ANode, QString(), QStringLiteral("Art_B"));
    const auto Step = [Forward](Node* AFrom) { return Forward ? AFrom->GetNextSibling() : AFrom->GetPrevSibling(); };
    Node* Candidate = Step(ANode);
    // With no sibling on that side the search moves out one level, to the enclosing list and then
    // to the siblings of that list.
    if (!Candidate && IsListNode(ANode->ParentNode())) Candidate = ANode->ParentNode();
    Node* Attribute = IsListNode(ANode) ? ANode->GetFirstChild() : ANode;
    TSEP3_NodeCodeInfo AttributeInfo;
    if (!CodeInfo(Attribute, AttributeInfo) || !AttributeInfo.CodeFound) return nullptr;
    for (; Candidate; Candidate = Step(Candidate)) {
        // A list is tested by its first element, but the list node itself is returned as the
        // target.
        Node* Owner = IsListNode(Candidate) ? Candidate->GetFirstChild() : Candidate;
        TSEP3_NodeCodeInfo OwnerInfo;
        if (CodeInfo(Owner, OwnerInfo) && OwnerInfo.CodeFound &&
            AttributeInfo.FoundCode().AllowedAttributeOf(OwnerInfo.FoundCode()))
            return Candidate;
    }
    return nullptr;
}

// The roles are swapped here: the elements under ANode's attribute node are tried as owners and
// ANode as their attribute. AResult is the first that fits and is null whenever the result is
// false.
bool TSEP3TreeConverter::FindAllowedAttributeChild(TQClass_QuarvoTreeNode* ANode,
                                                   TQClass_QuarvoTreeNode*& AResult) const {
    AResult = nullptr;
    if (!ANode || !ANode->GetFirstChild()) return false;
    Node* Element = ANode->GetFirstChild()->GetFirstChild();
    if (IsListNode(Element)) Element = Element->GetFirstChild();
    for (; Element; Element = Element->GetNextSibling())
        if (IsAllowedAttribute(Element, ANode, QString())) {
            AResult = Element;
            return true;
        }
    return false;
}

TQClass_QuarvoTreeNode* TSEP3TreeConverter::FindTypedInPreviousSiblings(TQClass_QuarvoTreeNode* ANode,
                                                                        const QString& ATypeName) const {
    if (!ANode) return nullptr;
    Node* Result = nullptr;
    // The first child holding the type among a node's children, its own first child searched before them.
    const auto Search = [&](auto&& Self, Node* AParent) -> Node* {
        Node* Found = nullptr;
        Node* First = AParent->GetFirstChild();
        // The lambda receives itself as Self because it cannot name itself. It descends through
        // first children, so nodes below later children are not searched.
        if (First && First->HasChildren()) Found = Self(Self, First);
        for (Node* Child = First; Child; Child = Child->GetNextSibling())
            if (NodeHasTypeName(Child, ATypeName, 2)) return Child;
        // A match from further down counts only if none of the direct children has the type.
        return Found;
    };
    // The loop does not stop at a match, so a later one replaces it: if two earlier siblings both
    // contain the type, the one farther from ANode wins.
    for (Node* Sibling = ANode->GetPrevSibling(); Sibling; Sibling = Sibling->GetPrevSibling())
        if (Sibling->HasChildren())
            if (Node* Found = Search(Search, Sibling)) Result = Found;
    return Result;
}

// A match inside a transition returns the transition, not its element: searching b in a-b yields
// the node that holds both. ANode itself is not compared.
TQClass_QuarvoTreeNode* TSEP3TreeConverter::FindInSubtree(const TQClass_QuarvoTreeNode* ANode, const QString& AText) {
    if (!ANode || !ANode->GetFirstChild()) return nullptr;
    const Node* First = ANode->GetFirstChild();
    const int Level = First->Level();
    // In tree order the first node above the starting level, or one without ANode as a parent,
    // shows that the subtree has been left.
    for (Node* Visit = ANode->GetFirstChild(); Visit && Visit->Level() >= Level && Visit->HasAsParent(ANode);
         Visit = Visit->GetNext())
        if (Visit->Text() == AText) return IsTransition(Visit->ParentNode()) ? Visit->ParentNode() : Visit;
    return nullptr;
}

// ---- main components

bool TSEP3TreeConverter::IsMainComponent(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode || !QuarvoTree) return false;
    const QString Text = ANode->Text();
    if (!Text.contains(QLatin1Char(':'))) return QuarvoTree->CheckTyp(ANode, QStringLiteral("29"));
    // CheckTyp gets the node and not a text, so a text with a colon is replaced by the one without
    // its key until the method returns.
    TTextRestore Restore(ANode, WithoutKey(Text));
    return QuarvoTree->CheckTyp(ANode, QStringLiteral("29"));
}

bool TSEP3TreeConverter::TreeHasMainComponent() const {
    return CountMainComponents() > 0;
}

// Searches below the first child of ANode, or among the elements if that child is an enumeration.
// ANode itself is not tested.
bool TSEP3TreeConverter::SubtreeHasMainComponent(TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode || !ANode->GetFirstChild()) return false;
    Node* Start = ANode->GetFirstChild();
    if (IsEnumeration(Start) && Start->GetFirstChild()) Start = Start->GetFirstChild();
    const int Level = Start->Level();
    // Tree order leaves the subtree through a node of a lower level, so comparing levels is enough
    // to end the walk.
    for (Node* Visit = Start; Visit && Visit->Level() >= Level; Visit = Visit->GetNext())
        if (IsMainComponent(Visit)) return true;
    return false;
}

int TSEP3TreeConverter::CountMainComponents() const {
    if (!QuarvoTree) return 0;
    int Count = 0;
    for (Node* Visit = QuarvoTree->Items()->GetFirstNode(); Visit; Visit = Visit->GetNext())
        if (IsMainComponent(Visit)) ++Count;
    return Count;
}

// ---- rendering

QString TSEP3TreeConverter::TreeToText(TQClass_QuarvoTree& ATree, TQClass_QuarvoTreeNode* AStart) {
    const bool Whole = AStart == nullptr;
    Node* Start = Whole ? ATree.Items()->GetFirstNode() : AStart;
    // A childless attribute node renders as nothing (its decoration would delete it).
    if (!Start || (IsAttributeNode(Start) && !Start->HasChildren())) return QString();
    // The search starts over from Start after each decoration, because nodes have been inserted or
    // deleted and an old position could be gone. A root at the start is passed over and keeps its
    // state, which DecorateList asks for with IsRoot.
    const auto NextOperator = [&]() -> Node* {
        for (Node* Visit = Start; Visit; Visit = RangeNext(Visit, Start, Whole))
            if (IsOperatorNode(Visit) && !(Visit == Start && IsRoot(Visit))) return Visit;
        return nullptr;
    };
    // Each pass clears or deletes one operator, so the loop ends. For x with an attribute holding
    // the enumeration a, b, the attribute is cleared first, then the list adds its brackets and
    // comma, giving x(a,b).
    while (Node* Operator = NextOperator()) {
        if (IsEnumeration(Operator))
            DecorateList(Operator, QStringLiteral(","));
        else if (IsTransition(Operator))
            DecorateList(Operator, QStringLiteral("\t"));
        else if (IsAttributeNode(Operator))
            DecorateAttribute(Operator);
        else
            Operator->SetText(QString());
    }
    QString Result;
    for (Node* Visit = Start; Visit; Visit = RangeNext(Visit, Start, Whole)) {
        if (IsOperatorNode(Visit)) continue;
        // DecorateList marks transitions with a tab, which becomes the dash here.
        Result += Visit->Text() == QLatin1String("\t") ? QStringLiteral("-") : Visit->Text();
    }
    // One pair of brackets around the whole text is dropped, provided that the first bracket is
    // closed by the last: (a,b) becomes a,b, whereas (a)-(b) stays as it is.
    if (Result.startsWith(QLatin1Char('(')) && Result.endsWith(QLatin1Char(')'))) {
        int Depth = 0;
        bool Wrapped = true;
        // The last character is left out of the count. If the depth falls to 0 before it, as after
        // (a) in (a)-(b), the outer brackets are not a pair.
        for (qsizetype i = 0; i < Result.size() - 1 && Wrapped; ++i) {
            if (Result[i] == QLatin1Char('('))
                ++Depth;
            else if (Result[i] == QLatin1Char(')'))
                --Depth;
            if (Depth == 0) Wrapped = false;
        }
        if (Wrapped) Result = Result.mid(1, Result.size() - 2);
    }
    return Result;
}

// The top nodes are copied one by one into a scratch tree, since rendering would otherwise break
// up the tree that the conversion is still working on.
QString TSEP3TreeConverter::CurrentTreeText() const {
    if (!QuarvoTree) return QString();
    auto Copy = CreateRuntime<TQClass_QuarvoTree>();
    for (Node* Top = QuarvoTree->Items()->GetFirstNode(); Top; Top = Top->GetNextSibling())
        Copy->Items()->AddChild(nullptr, QString())->AssignClass(Top);
    return TreeToText(*Copy);
}

} // namespace quarvo
