// Nodes for the tests of the tree and list views: a new last child of the parent node (the view's top level without
// one) with that caption; and the choice of a node as a user makes it, with the keyboard focus and the mouse.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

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

// The view's window shown and active, and the view given the focus as the Tab key gives it: Qt then makes the first
// row current without selecting it.
inline void FocusView(TQuarvoNodeView& AView) {
    QWidget* Window = AView.window();
    Window->show();
    QApplication::setActiveWindow(Window);
    (void)QTest::qWaitForWindowActive(Window);
    AView.setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// A left click in the middle of the node's row, in the viewport of its view.
inline void ClickNode(TQuarvoNodeView& AView, const TQuarvoTreeNode* ANode) {
    AView.ScrollToNode(ANode);
    QTest::mouseClick(AView.viewport(), Qt::LeftButton, {}, AView.NodeRect(ANode).center());
}

} // namespace quarvo::test
