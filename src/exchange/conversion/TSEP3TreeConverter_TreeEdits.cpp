// The edits of the SEP3 tree converter: attaching, swapping and joining codes, and the special rules for
// particular SEP1 codes.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"

#include <set>

namespace quarvo {

using namespace sep3conv;

// ---- attribute edits

void TSEP3TreeConverter::AttachAsAttribute(TQClass_QuarvoTreeNode* ATarget, TQClass_QuarvoTreeNode* AAttribute) {
    // Hangs AAttribute below ATarget, joining an existing attribute if the target is a range or
    // RepeatsPrevious holds, and otherwise under a new attribute node. The guards refuse a target
    // that lies inside the attribute, which would close a circle. The attribute's old enumeration
    // is deleted if this empties it, so callers must not hold on to it.
    if (!ATarget || !AAttribute || !QuarvoTree || ATarget == AAttribute || ATarget->HasAsParent(AAttribute)) return;
    // Remembered now, because the moves below give the attribute a new parent.
    Node* OldParent = AAttribute->ParentNode();
    Node* Attribute = nullptr;
    const bool Counts =
        QuarvoTree->HasAttribut(ATarget, Attribute) && (IsTransition(ATarget) || RepeatsPrevious(ATarget, Attribute));
    if (Counts) {
        Node* First = Attribute->GetFirstChild();
        if (!First) return;
        // Content with a sub-layer code is listed in the order of arrival; the other two cases let
        // InsertIntoEnumeration choose the place.
        if (ContainsSubLayerNode(First)) {
            Node* Enumeration = NewChild(Attribute, EnumText);
            AddLastChild(First, Enumeration);
            AddLastChild(AAttribute, Enumeration);
        } else if (!IsEnumeration(First)) {
            // A single value first becomes a list: X(a) with a new b turns into X(a,b).
            Node* Enumeration = NewChild(Attribute, EnumText);
            AddLastChild(First, Enumeration);
            InsertIntoEnumeration(AAttribute, Enumeration);
        } else {
            InsertIntoEnumeration(AAttribute, First);
        }
    } else {
        AddLastChild(AAttribute, NewChild(ATarget, AttribText));
    }
    AddAction(9276, {AAttribute->Text(), NodeKindText(ATarget)});
    if (IsEnumeration(OldParent) && !OldParent->HasChildren()) OldParent->Delete();
}

// Puts ANode into the list behind the code that FSplitter names as its predecessor. With a,b,c in
// the list and a as predecessor of d, the result is a,d,b,c. Without a predecessor, or if it is
// not in the list, the node stays at the end or, for the PetH case, at the front.
void TSEP3TreeConverter::InsertIntoEnumeration(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AEnumeration) {
    if (!ANode || !AEnumeration) return;
    // A range is placed according to its first code.
    const Node* Named = IsTransition(ANode) && ANode->HasChildren() ? ANode->GetFirstChild() : ANode;
    const QString Neighbour = FSplitter->FindPreviousInAufz(Named->Text());
    const Node* Parent = AEnumeration->ParentNode();
    const bool Deep = Parent && Parent->ParentNode() && Parent->ParentNode()->ParentNode();
    if (Deep && !Neighbour.isEmpty() && IsPetHText(ANode, Neighbour))
        AddFirstChild(ANode, AEnumeration);
    else
        AddLastChild(ANode, AEnumeration);
    if (Neighbour.isEmpty()) return;
    // The node has to be in the list already, as the comparison of levels accepts a predecessor
    // standing at the same depth and not one nested further down.
    if (Node* Found = FindInSubtree(AEnumeration, Neighbour); Found && Found->Level() == ANode->Level())
        MoveBehind(ANode, Found);
}

void TSEP3TreeConverter::AttachAttributeWithFollowers(TQClass_QuarvoTreeNode* ATarget,
                                                      TQClass_QuarvoTreeNode* AAttribute) {
    if (!ATarget || !AAttribute) return;
    // One end of a range cannot be attached alone, so the range goes as a whole.
    AttachAsAttribute(ATarget, IsTransition(AAttribute->ParentNode()) ? AAttribute->ParentNode() : AAttribute);
    if (!IsPetHCode(ATarget)) return;
    // A candidate that the join left behind the attribute would come again: each is joined once.
    std::set<const Node*> Joined;
    // After the first join the candidates are read from behind the attribute, because joining may
    // have moved the target into a new list.
    for (Node* Candidate = ATarget->GetNextSibling();
         Candidate && Candidate != ATarget && IsPetHCode(Candidate) && Joined.insert(Candidate).second;
         Candidate = AAttribute->GetNext())
        AddToEnumeration(ATarget, Candidate);
}

// Brings AOther into one list with ACode, which may be a single code, a member of a list or the
// list itself.
void TSEP3TreeConverter::AddToEnumeration(TQClass_QuarvoTreeNode* ACode, TQClass_QuarvoTreeNode* AOther) {
    if (!ACode || !AOther || !QuarvoTree) return;
    Node* Parent = ACode->ParentNode();
    Node* Attribute = nullptr;
    // A list above level 2 does not count as an existing one, so a code standing there gets a list
    // of its own.
    if (!IsEnumeration(ACode) && (!IsEnumeration(Parent) || Parent->Level() < 2)) {
        Node* Enumeration = NewBefore(ACode, EnumText);
        AddLastChild(ACode, Enumeration);
        AppendBehindSiblings(AOther, ACode);
        // The attribute moves from the code to the new list and then applies to all its members:
        // X(a) joined with Y becomes (X,Y)(a).
        if (QuarvoTree->HasAttribut(ACode, Attribute)) AddLastChild(Attribute, Enumeration);
    } else if (!IsEnumeration(ACode)) {
        if (QuarvoTree->HasAttribut(ACode, Attribute))
            PlaceBefore(AOther, Attribute);
        else
            AddLastChild(AOther, Parent);
    } else {
        // Placed in front of the list's attribute, so the attribute stays behind the members.
        if (QuarvoTree->HasAttribut(ACode, Attribute))
            PlaceBefore(AOther, Attribute);
        else
            AddLastChild(AOther, ACode);
    }
}

// Makes ANode an attribute of the code that follows it in tree order. Nothing happens if that code
// lies below ANode, since the two would then contain each other.
void TSEP3TreeConverter::MakeAttributeOfNext(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return;
    Node* Next = ANode->GetNext();
    if (!Next || Next->HasAsParent(ANode)) return;
    AddLastChild(ANode, NewChild(Next, AttribText));
    // The code takes its parent's place; what else the parent held follows it instead of going with the parent,
    // and the root stays.
    Node* Old = Next->ParentNode();
    if (!Old || IsRoot(Old)) return;
    PlaceBefore(Next, Old);
    while (Node* Left = Old->GetFirstChild()) PlaceBefore(Left, Old);
    Old->Delete();
    // Siblings behind the code are gathered into a list with it, and the code's first child moves
    // to the list. With a as the sole attribute, a in front of y,z first gives y(a),z and then
    // (y,z)(a).
    if (Next->GetNextSibling()) {
        Node* Group = NewBefore(Next, EnumText);
        AddLastChild(Next, Group);
        while (Node* Follower = Group->GetNextSibling()) AddLastChild(Follower, Group);
        AddLastChild(Next->GetFirstChild(), Group);
        Next = Group;
    }
    // The code or list just formed may in turn belong to a further code; if no target is found, it
    // stays where it is.
    if (Node* Target = FindAttributeTarget(Next)) AttachAsAttribute(Target, Next);
}

// Turns X(a) into a(X); if X is one end of a range, the whole range moves. Without a filled
// attribute as first child nothing happens.
void TSEP3TreeConverter::SwapWithFirstAttribute(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !IsAttributeNode(ANode->GetFirstChild()) || !ANode->GetFirstChild()->GetFirstChild()) return;
    Node* Attribute = ANode->GetFirstChild();
    Node* First = Attribute->GetFirstChild();
    Node* Parent = ANode->ParentNode();
    Node* Moved = IsTransition(Parent) ? Parent : ANode;
    // The order of these three moves matters: the value leaves the attribute before the attribute
    // goes below it, and the attribute leaves the code before the code goes below the attribute.
    // Any other order would make a node its own ancestor.
    PlaceBefore(First, Moved);
    AddLastChild(Attribute, First);
    AddLastChild(Moved, Attribute);
    AddAction(9272, {ANode->Text(), NodeKindText(First)});
}

// AOther goes in front of ANode and takes over its attribute, so X(a),Y becomes Y(a),X.
void TSEP3TreeConverter::MoveBeforeAndSwap(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOther) {
    if (!ANode || !AOther) return;
    // The old surroundings of AOther are recorded before it moves, because its level and
    // predecessor change with the move.
    Node* Before = AOther->GetPrev();
    const int OtherLevel = AOther->Level();
    const int BeforeLevel = Before ? Before->Level() : -1;
    PlaceBefore(AOther, ANode);
    if (IsAttributeNode(ANode->GetFirstChild())) AddLastChild(ANode->GetFirstChild(), AOther);
    // An equal level means that AOther stood beside Before, one level more that it was its first
    // child; ANode goes there accordingly. If Before lay deeper, as with a in X(a),Y, ANode stays
    // directly behind AOther.
    if (Before && OtherLevel == BeforeLevel)
        AppendBehindSiblings(ANode, Before);
    else if (Before && OtherLevel == BeforeLevel + 1)
        AddFirstChild(ANode, Before);
    AddAction(9272, {AOther->Text(), ANode->Text()});
}

// ---- node helpers

void TSEP3TreeConverter::LiftIntoPlace(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOld) {
    // Moves ANode out to the siblings of AOld and then deletes AOld with what it still holds. The
    // second test prevents the deletion if ANode is still below AOld, as it would go too.
    if (!ANode || !AOld || ANode == AOld) return;
    AppendBehindSiblings(ANode, AOld);
    if (!ANode->HasAsParent(AOld)) AOld->Delete();
}

// Like LiftIntoPlace, but ANode first takes over the text of AOld. If AOld lies below ANode, there
// is nothing to lift: AOld is deleted and ANode keeps its place.
void TSEP3TreeConverter::ReplaceKeepingText(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOld) {
    if (!ANode || !AOld || ANode == AOld) return;
    ANode->SetText(AOld->Text());
    if (AOld->HasAsParent(ANode)) {
        AOld->Delete();
        return;
    }
    AppendBehindSiblings(ANode, AOld);
    if (!ANode->HasAsParent(AOld)) AOld->Delete();
}

void TSEP3TreeConverter::MoveBehind(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOther) {
    if (!ANode || !AOther || ANode == AOther) return;
    // Inserting behind a node is done by placing in front of its next sibling, or by appending if
    // there is none. If ANode already is that sibling, neither branch moves it.
    if (Node* Next = AOther->GetNextSibling(); Next && Next != ANode)
        PlaceBefore(ANode, Next);
    else if (!Next)
        AppendBehindSiblings(ANode, AOther);
}

// Swaps texts and leaves the nodes where they are, so children and node pointers keep their
// places. CollectSubLayerText relies on this when it goes on with the grandparent as the former.
void TSEP3TreeConverter::SwapWithGrandparentText(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !ANode->ParentNode() || !ANode->ParentNode()->ParentNode()) return;
    Node* Grandparent = ANode->ParentNode()->ParentNode();
    const QString Text = ANode->Text();
    ANode->SetText(Grandparent->Text());
    Grandparent->SetText(Text);
}

void TSEP3TreeConverter::TransitionParentToEnumeration(TQClass_QuarvoTreeNode* ANode) {
    if (ANode && IsTransition(ANode->ParentNode())) ANode->ParentNode()->SetText(EnumText);
}

// "X" and "a" give "X(a)". If a bracket is already there, the last character is dropped as the
// closing bracket and no separator is inserted: "X(a)" and ",b" give "X(a,b)".
QString TSEP3TreeConverter::AppendAttributeText(const QString& AText, const QString& AAttributeText) {
    if (AText.contains(QLatin1Char('('))) return AText.left(AText.size() - 1) + AAttributeText + QLatin1Char(')');
    return AText + QLatin1Char('(') + AAttributeText + QLatin1Char(')');
}

// ---- special rules

void TSEP3TreeConverter::ConvertGeneseBo() {
    // Acts when the first code of the tree is "G:bo" and finally renames it to "G:>bo", so a
    // second call finds nothing to do.
    if (!QuarvoTree) return;
    Node* Code = QuarvoTree->Items()->GetFirstNode();
    while (Code && IsOperatorNode(Code)) Code = Code->GetNext();
    if (!Code || Code->Text() != QLatin1String("G:bo")) return;
    if (Node* First = Code->GetFirstChild()) {
        if (SubtreeHasMainComponent(Code)) {
            // With a main component below the code, the contents are lifted out and become
            // siblings behind it. If they are wrapped in a list, the list's members are moved and
            // not the list.
            Node* Source = IsEnumeration(First->GetFirstChild()) ? First->GetFirstChild() : First;
            while (Node* Child = Source->GetFirstChild()) AppendBehindSiblings(Child, Code);
        } else {
            // Without a main component "Lc" is supplied as one, and the existing content is hung
            // below it.
            AddLastChild(First, NewChild(Code, QStringLiteral("Lc")));
        }
    } else {
        // A code without children gets "Lc" in front of it as a sibling, not below it.
        NewBefore(Code, QStringLiteral("Lc"));
    }
    Code->SetText(QStringLiteral("G:>bo"));
}

void TSEP3TreeConverter::DeleteEtNodes() {
    if (!QuarvoTree) return;
    Node* Visit = QuarvoTree->Items()->GetFirstNode();
    while (Visit) {
        if (Visit->Text() != QLatin1String("et")) {
            Visit = Visit->GetNext();
            continue;
        }
        // Read before the deletion, and as a sibling, because the next node in tree order could be
        // a child that disappears with this one.
        Node* Next = Visit->GetNextSibling();
        Visit->Delete();
        Visit = Next;
    }
}

// True means that ANode has been deleted and the caller must not use it again. The rule applies to
// the field S3GENES and to codes listed in the statistic's PetCodes; without a statistic nothing
// is removed.
bool TSEP3TreeConverter::RemovePetroGeneticTerm(TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !FLayerStatistic || CurrentDescriptor() != QLatin1String("S3GENES")) return false;
    if (FLayerStatistic->PetCodes().IndexOf(ANode->Text()) < 0) return false;
    AddAction(9306, {ANode->Text()});
    ANode->Delete();
    return true;
}

// Moves the grade of a qn code to the code it qualifies, which may follow it, hang below it or
// stand behind a range of qn codes. The result tells whether that code takes a number, so it can
// be true without any change when there is no grade. After true, ANode may have been deleted.
bool TSEP3TreeConverter::MergeQnNumber(TQClass_QuarvoTreeNode* ANode) {
    if (!StartsWithQn(ANode)) return false;
    const auto TakesNumber = [this](Node* ACode) {
        TSEP3_NodeCodeInfo Info;
        return CodeInfo(ACode, Info) && Info.CodeFound &&
               Info.FoundCode().TranslateNumberType() != TDictCodeTranslateNumberType::dctnu_Empty;
    };
    // A grade exists only in a text of exactly three characters: "qn4" gives "4", while "qn" gives
    // an empty grade.
    const QString Text = ANode->Text();
    const QString Grade = Text.size() == 3 ? Text.mid(2, 1) : QString();
    Node* Parent = ANode->ParentNode();
    if (!IsTransition(Parent)) {
        // A following sibling decides alone, even if it takes no number; the children are looked
        // at only when there is none. "qn4" followed by X becomes X4.
        if (Node* Next = ANode->GetNextSibling()) {
            const bool Result = TakesNumber(Next);
            if (Result && !Grade.isEmpty()) {
                Next->SetText(Next->Text() + Grade);
                ANode->Delete();
            }
            return Result;
        }
        Node* Child = ANode->GetFirstChild() ? ANode->GetFirstChild()->GetFirstChild() : nullptr;
        if (!Child) return false;
        if (IsEnumeration(Child)) {
            AppendBehindSiblings(Child, ANode);
            ANode->Delete();
            return true;
        }
        // In qn4(X) the qn node itself becomes "X4" and the inner code is deleted, so the place in
        // the tree is kept.
        const bool Result = TakesNumber(Child);
        if (Result && !Grade.isEmpty()) {
            ANode->SetText(Child->Text() + Grade);
            Child->Delete();
        }
        return Result;
    }
    Node* Next = Parent->GetNextSibling();
    if (!Next || !TakesNumber(Next)) return false;
    // A range shares the code behind it: qn2-qn4 followed by X becomes X2-X4. Both ends read the
    // text of Next, and its first child is moved to the range, before Next is deleted.
    if (!Grade.isEmpty()) ANode->SetText(Next->Text() + Grade);
    if (Node* After = ANode->GetNext(); After && After->Text().size() == 3)
        After->SetText(Next->Text() + After->Text().mid(2, 1));
    if (Next->GetFirstChild()) AddLastChild(Next->GetFirstChild(), Parent);
    Next->Delete();
    return true;
}

// Joins two codes into one text if S3SART allows either as an attribute of the other; the first
// test wins if both hold. The result is written to AA in both cases, as "X(Y)" or "Y(X)", and AB
// is left for the caller to delete.
bool TSEP3TreeConverter::MergeSARTAttribute(TQClass_QuarvoTreeNode* AA, TQClass_QuarvoTreeNode* AB) const {
    if (!AA || !AB) return false;
    const QString Sart = QStringLiteral("S3SART");
    if (IsAllowedAttribute(AA, AB, Sart)) {
        AA->SetText(AA->Text() + QLatin1Char('(') + AB->Text() + QLatin1Char(')'));
        return true;
    }
    if (IsAllowedAttribute(AB, AA, Sart)) {
        AA->SetText(AB->Text() + QLatin1Char('(') + AA->Text() + QLatin1Char(')'));
        return true;
    }
    return false;
}

// Supplies a main component to a sub-layer that has none, with ANode as the code or list to build
// on. What ANode said is kept as an attribute or a list member.
void TSEP3TreeConverter::BuildSARTNode(TSubSchicht* ASubLayer, TQClass_QuarvoTreeNode* ANode) {
    if (!ANode || !ASubLayer) return;
    QString Key = ASubLayer->SARTKey();
    // The key is reduced to its bare code: "ab2?(c)" becomes "ab2?", then "ab2", and without the
    // trailing digits "ab".
    if (const qsizetype Bracket = Key.indexOf(QLatin1Char('(')); Bracket >= 0) Key.truncate(Bracket);
    if (const qsizetype Mark = Key.indexOf(QLatin1Char('?')); Mark >= 0) Key.truncate(Mark);
    while (!Key.isEmpty() && Key.back().isDigit() && Key.back().unicode() < 128) Key.chop(1);
    const QString Sart = QStringLiteral("S3SART");
    const bool SartKey = CodeHasTypeName(Sart, Key, QStringLiteral("Sart_A"), 0) ||
                         CodeHasTypeName(Sart, Key, QStringLiteral("Sart_B"), 0);
    // If neither the key nor a colour points to a main rock, the node gets a general code and
    // keeps its own as attribute: X of type PetN_S becomes Kla(X), and a code matching none of the
    // types becomes UE(X).
    if (!SartKey && !NodeIsOfType(ANode, QStringLiteral("S3FARBE"), QStringLiteral("Farbe_"))) {
        QString Remembered = ANode->Text();
        bool Hit = false;
        for (const auto& [Type, Generic] : {std::pair{"PetN_S", "Kla"}, std::pair{"PetN_O", "Bio"},
                                            std::pair{"Min_", "Min"}, std::pair{"Fossil_", "Fo"}})
            if (NodeIsOfType(ANode, QString(), QLatin1String(Type))) {
                Remembered = ANode->Text();
                ANode->SetText(QLatin1String(Generic));
                Hit = true;
            }
        if (!Hit) {
            Remembered = ANode->Text();
            ANode->SetText(QStringLiteral("UE"));
        }
        NewChild(NewChild(ANode, AttribText), Remembered);
        return;
    }
    // The key serves if IsPetHText accepts it, otherwise the main rock of the surrounding layer
    // does; without a statistic the text is empty.
    const QString Main = IsPetHText(ANode, Key) ? Key : (FLayerStatistic ? FLayerStatistic->MainRock : QString());
    const auto MakeMain = [&](Node* AParent) {
        // A main rock such as "a-b" has to become a range node with the children a and b, not one
        // code with a hyphen in it.
        Node* New = NewChild(AParent, Main.contains(QLatin1Char('-')) ? TransText : Main);
        if (Main.contains(QLatin1Char('-')))
            for (const QString& Part : Main.split(QLatin1Char('-'))) NewChild(New, Part);
        return New;
    };
    if (!IsEnumeration(ANode)) {
        Node* New = MakeMain(ANode->ParentNode());
        // The new node takes the place of ANode while ANode still marks it; only then does ANode
        // move below as the attribute.
        PlaceBefore(New, ANode);
        AddLastChild(ANode, NewChild(New, AttribText));
    } else {
        // A list is not hung below the main component but receives it as first member: a,b becomes
        // Main,a,b.
        AddFirstChild(MakeMain(ANode), ANode);
    }
}

QString TSEP3TreeConverter::RenameSEP1Code(const QString& ACode) {
    static const std::pair<const char*, const char*> Table[] = {
        {"zwi", "izw"}, {"nst", "nes"}, {"flas", "fls"}, {"smi", "smz"}, {"ls", "lse"},
        {"en", "enl"},  {"slt", "slo"}, {"lg", "lw"},    {"con", "coc"}, {"slrv", "slrn"},
        {"lag", "lw"},  {"ban", "bnk"}, {"shp", "shu"},  {"ktv", "ktn"}, {"ag", "agg"},
        {"shl", "sho"}, {"knv", "kni"}, {"ad", "adi"},   {"sfv", "str"}};
    // The whole text must match, so a code with a digit or bracket attached is returned unchanged.
    // FindSubLayers compares the result with its input to see whether anything was renamed.
    for (const auto& [From, To] : Table)
        if (ACode == QLatin1String(From)) return QLatin1String(To);
    return ACode;
}

// Returns the first unbroken run of PetH codes in tree order and leaves the tree as it is. The run
// ends at the first other node, so codes further on are not included; with no such code the result
// is empty.
QString TSEP3TreeConverter::CollectPetHCodes() const {
    if (!QuarvoTree) return QString();
    QString Result;
    bool Started = false;
    for (Node* Visit = QuarvoTree->Items()->GetFirstNode(); Visit; Visit = Visit->GetNext()) {
        const bool PetH = IsPetHCode(Visit);
        if (!Started) {
            if (PetH) {
                Result = Visit->Text();
                Started = true;
            }
            continue;
        }
        if (!PetH) break;
        // The parent gives the separator: a and b in a list yield "a,b", in a range "a-b". A code
        // under any other parent adds nothing after the first.
        if (IsEnumeration(Visit->ParentNode()))
            Result += QLatin1Char(',') + Visit->Text();
        else if (IsTransition(Visit->ParentNode()))
            Result += QLatin1Char('-') + Visit->Text();
    }
    return Result;
}

// Joins the Genese_PG codes like CollectPetHCodes, but removes them from the tree and does not
// stop at other nodes between them.
QString TSEP3TreeConverter::TakeGenesePGCodes() {
    if (!QuarvoTree) return QString();
    QString Result;
    bool First = true;
    Node* Visit = QuarvoTree->Items()->GetFirstNode();
    while (Visit) {
        if (!NodeHasTypeName(Visit, QStringLiteral("Genese_PG"), 0)) {
            Visit = Visit->GetNext();
            continue;
        }
        if (First)
            Result = Visit->Text();
        else if (IsEnumeration(Visit->ParentNode()))
            Result += QLatin1Char(',') + Visit->Text();
        else if (IsTransition(Visit->ParentNode()))
            Result += QLatin1Char('-') + Visit->Text();
        First = false;
        // The walk resumes from the node in front, which survives the deletion, and so reaches
        // whatever now follows it. If there was none, it starts again at the new first node.
        Node* Before = Visit->GetPrev();
        Visit->Delete();
        Visit = Before ? Before->GetNext() : QuarvoTree->Items()->GetFirstNode();
    }
    return Result;
}

} // namespace quarvo
