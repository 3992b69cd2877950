/*
 * Builds the list, options tree and legend labels of an add-objects window, and turns the drag
 * events on the list into two callbacks of that window. NewAddObjectsList makes the owner the
 * event filter of the list's viewport, so the owner can pass what it sees there to
 * HandleTreeNodeDrop. The callbacks get the drag's source object, which DraggedTreeNode resolves
 * to the selected node. No state is kept here.
 */
#include "editors/management/TreeNodeDrop.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace quarvo {

TQOM_Elementar* DraggedTreeNode(QObject* ASource) {
    auto* Tree = qobject_cast<TQuarvoTreeView*>(ASource);
    TQuarvoTreeNode* Item = Tree ? Tree->Selected() : nullptr;
    return Item ? dynamic_cast<TQOM_Elementar*>(ItemData(Item)) : nullptr;
}

TQuarvoCxTreeList* NewAddObjectsList(QWidget* AOwner) {
    auto* List = new TQuarvoCxTreeList(AOwner);
    List->setObjectName(QStringLiteral("LocListView"));
    List->SimpleView();
    List->AddColumn(2353);
    List->setHeaderHidden(true);
    List->setRootIsDecorated(false);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->setAcceptDrops(true);
    List->viewport()->setAcceptDrops(true);
    // Qt delivers the drag and drop events of an item view to its viewport, so a filter on the
    // list itself would miss them.
    List->viewport()->installEventFilter(AOwner);
    return List;
}

TQuarvoCxTreeList* AddAddObjectsOptionsTree(QWidget* AOwner, QVBoxLayout& ABody) {
    auto* Tree = new TQuarvoCxTreeList(AOwner);
    Tree->setObjectName(QStringLiteral("OptionsTree"));
    Tree->setMaximumHeight(160);   // the method, data and conversion groups without scrolling
    auto* Panel = new QVBoxLayout;
    Panel->setContentsMargins(13, 0, 40, 0);
    Panel->addWidget(Tree);
    ABody.addLayout(Panel);
    return Tree;
}

QLabel* NewLegendPictureLabel(QWidget* AParent, int APicture) {
    auto* Label = new QLabel(AParent);
    // An index equal to the size is already one past the end, so the label stays empty.
    if (GLOBAL_Images && APicture < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        Label->setPixmap(GLOBAL_Images->VIL_PropertyImages_Classic.at(APicture).pixmap(16, 16));
    return Label;
}

bool HandleTreeNodeDrop(QEvent* AEvent, const std::function<bool(QObject*)>& AAccept,
                        const std::function<void(QObject*, QEvent*)>& ADrop) {
    if (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* Event = static_cast<QDragMoveEvent*>(AEvent);
        // Stays false when AAccept ends without an answer, which refuses the drag.
        bool Accept = false;
        GuardedCall([&] { Accept = AAccept(Event->source()); });
        if (Accept)
            Event->acceptProposedAction();
        else
            Event->ignore();
        return true;
    }
    if (AEvent->type() == QEvent::Drop) {
        auto* Event = static_cast<QDropEvent*>(AEvent);
        GuardedCall([&] { ADrop(Event->source(), Event); });
        Event->acceptProposedAction();
        return true;
    }
    return false;
}

void PostToMainWindow(WPARAM ACode, LPARAM AArgument) {
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), ACode, AArgument);
}

} // namespace quarvo
