// Dragging an entry of one list of an import window's link page onto an entry of the partner list pairs the two, as
// a double click does. The drag carries the source list's identity in the import windows' own MIME type
// ("application/x-quarvo-import-link"); a drop is taken only from the partner list and only onto an entry, which is
// selected before the pairing runs.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractItemView;
class QMimeData;

namespace quarvo {

class TImportLinkDragDrop : public QObject {
public:
    // Owned by AList; APair runs (guarded) after a drop was taken.
    TImportLinkDragDrop(QAbstractItemView* AList, QAbstractItemView* APartner, std::function<void()> APair);

    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    // The drag data of a drag that starts in the list.
    static QMimeData* NewDragData(const QAbstractItemView* AList);
    // Whether the list takes the drag data at the viewport point.
    bool Accepts(const QMimeData* AMime, const QPoint& APos) const;
    // The drop at the viewport point: the entry there selected and the pair made; false (nothing changed) when the
    // drop is not taken.
    bool Drop(const QMimeData* AMime, const QPoint& APos);

private:
    QAbstractItemView* FList;
    QAbstractItemView* FPartner;
    std::function<void()> FPair;
    QPoint FPressPos;
};

} // namespace quarvo
