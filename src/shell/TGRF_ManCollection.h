// The collection dialog: the collection frame in a small borderless modal window over a copy of a collection,
// without tree refresh, posting or tree selection. OK lets the collection take over the copy; Cancel and Escape
// leave it untouched. OK, Cancel, Enter and Escape first clear the list selection.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQFRM_Collection;
class TQuarvoBevel;
class TQuarvoOkCancelPanel;
class TQuarvoPanel;

class TGRF_ManCollection : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The collection frame "CollFrame" at (5, 5) in PNFrame, aligned to it, its hint and Work button hidden and
    // DoRefresh off.
    explicit TGRF_ManCollection(QWidget* AOwner = nullptr);

    TQuarvoPanel* BorderPanel;
    TQuarvoPanel* PNFrame;
    TQuarvoPanel* PNButtons;
    TQuarvoBevel* BV1;
    TQuarvoOkCancelPanel* QuarvoOkCancelPanel1;
    TQFRM_Collection* CollFrame;

    // The copy being edited, owned by ExecuteCollectionDialogForm.
    TQ_Quarvo* TheCollection = nullptr;

    // Binds the frame to the copy without a handler and fills it.
    void FormActivate();
    void BtOKClick();
    void BtCancelClick();
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    bool event(QEvent* Event) override;
};

// The dialog Width x Height with its corner at Point over a copy of the collection; true when confirmed: the
// collection has then taken over the copy.
bool ExecuteCollectionDialogForm(TQ_Quarvo* Collection, const QPoint& Point, int Width, int Height);

} // namespace quarvo
