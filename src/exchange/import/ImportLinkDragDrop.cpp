/*
 * Watches the viewport of one list and acts as both drag source and drop target for it. A mouse
 * press stores its position, a move far enough from there starts a drag that carries the list's
 * identity, and the drop side compares that identity with the partner's. Pairing in both
 * directions therefore takes one object per list, with the two lists swapped.
 */
#include "exchange/import/ImportLinkDragDrop.h"

#include "runtime/ui/QuarvoGuardedCall.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>

namespace quarvo {

namespace {

const QString LinkMimeType = QStringLiteral("application/x-quarvo-import-link");

QByteArray Identity(const QAbstractItemView* AList) {
    // The address as decimal text, used for comparison and not turned back into a pointer here.
    return QByteArray::number(quintptr(AList));
}

} // namespace

TImportLinkDragDrop::TImportLinkDragDrop(QAbstractItemView* AList, QAbstractItemView* APartner,
                                         std::function<void()> APair)
    : QObject(AList), FList(AList), FPartner(APartner), FPair(std::move(APair)) {
    // Item views receive mouse and drop events on their viewport, and indexAt expects positions in
    // viewport coordinates.
    AList->viewport()->installEventFilter(this);
    AList->viewport()->setAcceptDrops(true);
}

QMimeData* TImportLinkDragDrop::NewDragData(const QAbstractItemView* AList) {
    auto* Mime = new QMimeData;
    Mime->setData(LinkMimeType, Identity(AList));
    return Mime;
}

bool TImportLinkDragDrop::Accepts(const QMimeData* AMime, const QPoint& APos) const {
    // A drag without the MIME type yields an empty array, which equals no identity.
    return AMime && AMime->data(LinkMimeType) == Identity(FPartner) && FList->indexAt(APos).isValid();
}

bool TImportLinkDragDrop::Drop(const QMimeData* AMime, const QPoint& APos) {
    if (!Accepts(AMime, APos)) return false;
    const QModelIndex Index = FList->indexAt(APos);
    FList->setCurrentIndex(Index);
    FList->selectionModel()->select(Index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    GuardedCall(FPair);
    return true;
}

bool TImportLinkDragDrop::eventFilter(QObject*, QEvent* AEvent) {
    switch (AEvent->type()) {
    case QEvent::MouseButtonPress:
        FPressPos = static_cast<QMouseEvent*>(AEvent)->position().toPoint();
        return false;
    case QEvent::MouseMove: {
        const auto* Move = static_cast<QMouseEvent*>(AEvent);
        // The entry is tested at the press position, because by now the pointer may be over a
        // neighbouring entry or empty space.
        if (!(Move->buttons() & Qt::LeftButton) || !FList->indexAt(FPressPos).isValid() ||
            (Move->position().toPoint() - FPressPos).manhattanLength() < QApplication::startDragDistance())
            return false;
        QDrag Drag(FList);
        Drag.setMimeData(NewDragData(FList));
        Drag.exec(Qt::LinkAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* Drag = static_cast<QDragMoveEvent*>(AEvent);
        if (Accepts(Drag->mimeData(), Drag->position().toPoint()))
            Drag->acceptProposedAction();
        else
            Drag->ignore();
        // Returning true also for a refused drag keeps the view's own drag handling from changing
        // the answer.
        return true;
    }
    case QEvent::Drop: {
        auto* DropEvent = static_cast<QDropEvent*>(AEvent);
        if (Drop(DropEvent->mimeData(), DropEvent->position().toPoint()))
            DropEvent->acceptProposedAction();
        else
            DropEvent->ignore();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarvo
