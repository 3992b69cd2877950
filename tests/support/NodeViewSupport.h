// Nodes for the tests of the tree and list views: a new last child of the parent node (the view's top level without
// one) with that caption.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QStringList>

#include <memory>

namespace quarvo::test {

inline TQuarvoTreeNode* AddNode(TQuarvoNodeView* View, const QString& Caption, TQuarvoTreeNode* Parent = nullptr) {
    return View->NodeModel()->Insert(Parent, -1, std::make_unique<TQuarvoTreeNode>(Caption));
}

inline TQuarvoTreeNode* AddNode(TQuarvoTreeNode* Parent, const QString& Caption) {
    return Parent->Model()->Insert(Parent, -1, std::make_unique<TQuarvoTreeNode>(Caption));
}

// The captions of the node's children, in order.
inline QStringList ChildCaptions(const TQuarvoTreeNode& ANode) {
    QStringList captions;
    for (int i = 0; i < ANode.Count(); ++i) captions << ANode.Items(i)->Texts(0);
    return captions;
}

} // namespace quarvo::test
