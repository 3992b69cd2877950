#include "shell/TMethodPlaceHolder.h"

#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/TQOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quarvo {

TMethodPlaceHolder::TMethodPlaceHolder(QWidget* AOwner) : QDialog(AOwner, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MethodPlaceHolder"));
    setWindowTitle(QStringLiteral("MethodPlaceHolder"));
    resize(583, 381);
    setAcceptDrops(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addStretch(1);
    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    MethodStatusBar->setFixedHeight(31);
    MethodStatusBar->setSizeGripEnabled(false);
    Layout->addWidget(MethodStatusBar);
}

void TMethodPlaceHolder::SetObjectManagerTrees(const QList<TQuarvoTreeView*>& ATrees) {
    FTrees.clear();
    for (TQuarvoTreeView* Tree : ATrees) FTrees << Tree;
}

TQOM_Elementar* TMethodPlaceHolder::SourceNode(QObject* Source) const {
    for (const QPointer<TQuarvoTreeView>& Tree : FTrees) {
        if (!Tree || Tree.data() != Source) continue;
        TQuarvoTreeNode* Item = Tree->Selected();
        return Item ? dynamic_cast<TQOM_Elementar*>(ItemData(Item)) : nullptr;
    }
    return nullptr;
}

bool TMethodPlaceHolder::FormDragOver(QObject* Source) const {
    const TQOM_Elementar* Node = SourceNode(Source);
    return Node && Node->DefaultMethod != TMethodIdent::CWT_Unknown;
}

void TMethodPlaceHolder::FormDragDrop(QObject* Source) {
    if (!FormDragOver(Source)) return;
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(SourceNode(Source)->DefaultMethod));
}

void TMethodPlaceHolder::dragEnterEvent(QDragEnterEvent* Event) {
    dragMoveEvent(Event);
}

void TMethodPlaceHolder::dragMoveEvent(QDragMoveEvent* Event) {
    bool Accept = false;
    GuardedCall([&] { Accept = FormDragOver(Event->source()); });
    if (Accept)
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TMethodPlaceHolder::dropEvent(QDropEvent* Event) {
    GuardedCall([&] { FormDragDrop(Event->source()); });
    Event->acceptProposedAction();
}

} // namespace quarvo
