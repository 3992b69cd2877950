/*
 * Gives the layout pages common list, dialog and label set-up, and lets a list be reordered by
 * dragging inside it. For that, AcceptDragsInside puts an event filter on the view's viewport,
 * which turns a drop into a call with the target index. DroppedOrder is a pure calculation that
 * turns such an index and the selected positions into a new order. Moving the entries themselves
 * is left to the caller.
 */
#include "pages/layouts/LayoutPageSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo::layoutpages {

namespace {

// Watches the view's viewport: its own drags are taken, others refused, and a drop goes to the page's handler.
class TInsideDragFilter : public QObject {
public:
    // The viewport is kept: while the view is being freed its events still arrive, and the view must not be asked.
    TInsideDragFilter(TQuarvoListView* AView, std::function<void(int)> ADrop)
        : QObject(AView), FView(AView), FViewport(AView->viewport()), FDrop(std::move(ADrop)) {}

protected:
    // Returning true consumes the event, so the view's own drag and drop handling does not run. Qt
    // derives the drag enter and drag move events from QDropEvent, which makes the one cast valid
    // for both.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched != FViewport) return false;
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* Drag = static_cast<QDropEvent*>(Event);
            if (Drag->source() == FView)
                Drag->acceptProposedAction();
            else
                Drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* Drop = static_cast<QDropEvent*>(Event);
            const QPoint Point = Drop->position().toPoint();
            const bool Own = Drop->source() == FView;
            // After a drop that ends as a move, a Qt item view removes the dragged rows itself.
            // Reporting IgnoreAction prevents that, while accept still marks the event as handled.
            Drop->setDropAction(Qt::IgnoreAction);
            Drop->accept();
            if (Own) GuardedCall([&] { FDrop(FView->GetDragDropDestinationIndex(Point.x(), Point.y())); });
            return true;
        }
        default: return false;
        }
    }

private:
    TQuarvoListView* FView;
    QObject* FViewport;
    std::function<void(int)> FDrop;
};

} // namespace

void AcceptDragsInside(TQuarvoListView* AView, std::function<void(int)> ADrop) {
    AView->setDragEnabled(true);
    AView->setAcceptDrops(true);
    AView->viewport()->setAcceptDrops(true);
    AView->setDragDropMode(QAbstractItemView::DragDrop);
    // Qt delivers drag events of a scroll area to its viewport, so the filter sits there. The view
    // is the filter's parent and frees it.
    AView->viewport()->installEventFilter(new TInsideDragFilter(AView, std::move(ADrop)));
}

std::vector<int> DroppedOrder(int ACount, const std::vector<int>& AMoved, int ADest) {
    // Flags instead of the index list make duplicates and positions outside the list harmless, and
    // bring the moved entries out in list order: 3, 1, 3 counts as 1, 3.
    std::vector<bool> moved(size_t(std::max(ACount, 0)), false);
    for (int Index : AMoved)
        if (Index >= 0 && Index < ACount) moved[size_t(Index)] = true;
    if (ACount <= 0 || ADest < 0 || std::find(moved.begin(), moved.end(), true) == moved.end()) return {};
    // The index is brought back to the last entry before it is used in the lookup below, which
    // would otherwise read past the flags.
    const bool Append = ADest > ACount - 1;
    if (Append) ADest = ACount - 1;
    if (moved[size_t(ADest)]) return {};
    // With 5 entries, 1 and 3 moved to 4, the first loop gives 0, 2, then come 1, 3 and last 4: 0,
    // 2, 1, 3, 4. Dropped at 5, the last entry is added before the moved ones and the final loop
    // has nothing to do: 0, 2, 4, 1, 3.
    std::vector<int> Order;
    for (int i = 0; i < ADest; ++i)
        if (!moved[size_t(i)]) Order.push_back(i);
    if (Append) Order.push_back(ADest);
    for (int i = 0; i < ACount; ++i)
        if (moved[size_t(i)]) Order.push_back(i);
    for (int i = Append ? ACount : ADest; i < ACount; ++i)
        if (!moved[size_t(i)]) Order.push_back(i);
    return Order;
}

TQuarvoSpeedButton* ListButton(QWidget* AParent, const char* AName, quint16 AHint, int AImage) {
    auto* B = NamedWidget<TQuarvoSpeedButton>(AParent, AName);
    B->QuarvoSetup(0, 0, 0, 0, AHint, AImage, {});
    return B;
}

void SetupItemList(TQuarvoListView* AView, bool ASingle) {
    AView->SetColumnCount(1);
    AView->setHeaderHidden(true);
    AView->header()->setStretchLastSection(true);
    AView->setRootIsDecorated(false);
    AView->setSelectionMode(ASingle ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    AView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AView->SetImages(PropertyImages);
}

void RebuildList(bool& AInSetup, TQuarvoListView* AView, TQ_Quarvo* ACollection) {
    // Emptying and filling can change the selection; handlers that test the flag can tell this
    // from a user's action.
    dictionaryframes::InSetup(AInSetup, [&] {
        AView->Clear();
        if (ACollection) ACollection->ListViewUI_Build(AView->ListViewHandler());
    });
}

bool AskYesNo(const QString& AText) {
    // Any result other than mrYes counts as No.
    return MsgDlgButtons(AText, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void LeftTopCaption(TQuarvoCaptionPanel* APanel, const QString& AText) {
    APanel->SetHAlignment(TAlignment::taLeftJustify);
    APanel->SetVAlignment(TAlignment::taLeftJustify);
    APanel->SetHTextOffset(4);
    APanel->SetVTextOffset(4);
    APanel->SetWordWrap(true);
    APanel->SetCaption(AText);
}

// Meant for a page that has no layout yet and called once for it, because Qt does not replace an
// existing layout with the new one.
TQuarvoLabel* HintPage(QWidget* APage, const QString& AText) {
    auto* Label = NamedWidget<TQuarvoLabel>(APage, "LBHint");
    Label->setWordWrap(true);
    Label->setText(AText);
    auto* Layout = new QVBoxLayout(APage);
    Layout->addWidget(Label);
    Layout->addStretch(1);
    dictionaryframes::FitHeight(APage);
    return Label;
}

} // namespace quarvo::layoutpages
