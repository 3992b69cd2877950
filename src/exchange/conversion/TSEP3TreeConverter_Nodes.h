// The node shapes and placements that the steps of the SEP3 tree converter share (internal to its sources).
#pragma once

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"

namespace quarvo::sep3conv {

using Node = TQClass_QuarvoTreeNode;

// The texts of the operator nodes.
inline const QString EnumText = QString(sep3::EnumChar);
inline const QString TransText = QString(sep3::TransChar);
inline const QString AttribText = QString(sep3::AttribChar);

inline bool HasText(const Node* ANode, QChar AChar) {
    return ANode && ANode->Text() == QString(AChar);
}
inline bool IsRoot(const Node* ANode) {
    return HasText(ANode, sep3::RootChar);
}
inline bool IsEnumeration(const Node* ANode) {
    return HasText(ANode, sep3::EnumChar);
}
inline bool IsTransition(const Node* ANode) {
    return HasText(ANode, sep3::TransChar);
}
inline bool IsAttributeNode(const Node* ANode) {
    return HasText(ANode, sep3::AttribChar);
}
inline bool IsListNode(const Node* ANode) {
    return IsEnumeration(ANode) || IsTransition(ANode);
}

// The text after the first ":"; the whole text without one.
inline QString WithoutKey(const QString& AText) {
    const qsizetype Colon = AText.indexOf(QLatin1Char(':'));
    return Colon < 0 ? AText : AText.mid(Colon + 1);
}
// The text after the first ":"; empty without one.
inline QString AfterKey(const QString& AText) {
    const qsizetype Colon = AText.indexOf(QLatin1Char(':'));
    return Colon < 0 ? QString() : AText.mid(Colon + 1);
}

// The node becomes the previous sibling of ADestination; nothing when that lies below the node.
inline void PlaceBefore(Node* ANode, Node* ADestination) {
    if (!ANode || !ADestination || ANode == ADestination || ADestination->HasAsParent(ANode)) return;
    Node* Parent = ADestination->ParentNode();
    if (Parent && ANode->ParentNode() == Parent) {
        TQClass_QuarvoTreeNodes* Items = Parent->Items();
        const int From = Items->IndexOf(ANode);
        int To = Items->IndexOf(ADestination);
        if (From < To) --To;
        if (From != To) Items->MoveItem(From, To);
        return;
    }
    ANode->MoveTo(ADestination, TQuarvoNodeAttachMode::qnaInsert);
}
// The node becomes the last child of ADestination's parent.
inline void AppendBehindSiblings(Node* ANode, Node* ADestination) {
    if (ANode && ADestination) ANode->MoveTo(ADestination, TQuarvoNodeAttachMode::qnaAdd);
}
inline void AddLastChild(Node* ANode, Node* AParent) {
    if (ANode && AParent) ANode->MoveTo(AParent, TQuarvoNodeAttachMode::qnaAddChild);
}
inline void AddFirstChild(Node* ANode, Node* AParent) {
    if (ANode && AParent) ANode->MoveTo(AParent, TQuarvoNodeAttachMode::qnaAddChildFirst);
}
// A new last child of AParent.
inline Node* NewChild(Node* AParent, const QString& AText) {
    return AParent->Items()->AddChild(AParent, AText);
}
// A new node placed before ABefore.
inline Node* NewBefore(Node* ABefore, const QString& AText) {
    Node* New = NewChild(ABefore->ParentNode(), AText);
    PlaceBefore(New, ABefore);
    return New;
}

// The lines of a list joined by CR LF, without a line break behind the last.
inline QString JoinedLines(const TStringList& AList) {
    QStringList Lines;
    for (int i = 0; i < AList.Count(); ++i) Lines << AList.Strings(i);
    return Lines.join(QStringLiteral("\r\n"));
}

} // namespace quarvo::sep3conv
