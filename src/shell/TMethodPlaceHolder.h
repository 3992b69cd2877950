// The placeholder form of the docked command area: it fills the area whenever no command window is docked there.
// A tree node dragged from one of the object-manager trees onto it starts the node's default command (code 2 of the
// command message with that number); a node without a default command, or a drag from anywhere else, is refused.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QStatusBar;

namespace quarvo {

class TQOM_Elementar;
class TQuarvoTreeView;

class TMethodPlaceHolder : public QDialog {
    Q_OBJECT
public:
    // Caption "MethodPlaceHolder", no border, client area 583 x 381, a 31-pixel status bar without panels.
    explicit TMethodPlaceHolder(QWidget* AOwner = nullptr);

    // The object-manager trees whose nodes may be dropped here; not owned.
    void SetObjectManagerTrees(const QList<TQuarvoTreeView*>& ATrees);
    // True when the source is one of the trees and its selected node has a default command.
    bool FormDragOver(QObject* Source) const;
    // For such a source: posts code 2 with the node's default command to the main window.
    void FormDragDrop(QObject* Source);

    QStatusBar* MethodStatusBar = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    TQOM_Elementar* SourceNode(QObject* Source) const;
    QList<QPointer<TQuarvoTreeView>> FTrees;
};

} // namespace quarvo
