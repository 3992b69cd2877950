// Dropping nodes of the object-manager trees onto a list of a command window: the drag carries the tree, whose
// selected node is the dragged one; the window says whether it takes it and what a drop does. Also the posting of
// the main window's command message, which those windows send after a change.
#pragma once

#include "platform/Messages.h"

#include <functional>

class QEvent;
class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;

namespace quarvo {

class TQOM_Elementar;
class TQuarvoCxTreeList;

// The selected node of the tree that is the drag's source; null for another source or without selection.
TQOM_Elementar* DraggedTreeNode(QObject* ASource);
// Handles a drag entering, moving over or dropped on the watched list: AAccept answers for the drag's source, ADrop
// runs for a drop (with the source and the event), both inside GuardedCall. False for other events.
bool HandleTreeNodeDrop(QEvent* AEvent, const std::function<bool(QObject*)>& AAccept,
                        const std::function<void(QObject*, QEvent*)>& ADrop);
// The list of an add-objects window: one column (text 2353) without header, several rows selectable, drops taken on
// its viewport, whose events go to AOwner's event filter.
TQuarvoCxTreeList* NewAddObjectsList(QWidget* AOwner);
// The options tree of an add-objects window, indented in its own panel at the end of ABody.
TQuarvoCxTreeList* AddAddObjectsOptionsTree(QWidget* AOwner, QVBoxLayout& ABody);
// A 16-pixel picture of the property images for a legend row of such a window; empty without the images.
QLabel* NewLegendPictureLabel(QWidget* AParent, int APicture);
// The main window's command: show the commands of the selected node again.
inline constexpr WPARAM MQ3_ShowNodeMethods = 6;
// Posts the command code with its argument to the main window; nothing without one.
void PostToMainWindow(WPARAM ACode, LPARAM AArgument);

} // namespace quarvo
