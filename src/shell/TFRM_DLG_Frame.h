// The frame dialog: the registered property frame of one object in a small borderless modal window over a copy of
// the object, so that several edits take effect together on OK (the object takes over the copy) while Cancel or
// Escape leave the object untouched. The frame posts nothing while in the dialog; the caller reports the change.
//
// The form sees every key first: Escape is Cancel and Enter is OK, also inside a control of the frame.
#pragma once

#include "shell/Q3BForm.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <functional>

namespace quarvo {

class TQuarvoBevel;
class TQuarvoCaptionPanel;
class TQuarvoOkCancelPanel;
class TQuarvoPanel;

class TFRM_DLG_Frame : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // FormCreate: the frame of the class "DlgFrame" at (5, 5) in BorderPanel, posting off and marked as in a dialog;
    // PNHint captioned with text 3059.
    TFRM_DLG_Frame(TQ3PropertyFrameClass AFrameClass, QWidget* AOwner = nullptr);

    TQuarvoPanel* BorderPanel;
    TQuarvoPanel* PNButtons;
    TQuarvoBevel* BV1;
    TQuarvoOkCancelPanel* QuarvoOkCancelPanel1;
    TQuarvoCaptionPanel* PNHint;

    // The copy being edited (owned by ExecuteFrameDialog), the frame shown and the options.
    TQ_Quarvo* EditClass = nullptr;
    TQ3PropertyFrame* DlgFrame = nullptr;
    TPropertyDlgEditOptions EditOptions;

    // Binds the frame to EditClass without a frame handler and fills it.
    void FormActivate();
    // With pdeop_CheckValid the dialog stays open unless the frame and then the object are valid (each shows its
    // own message); then OK.
    void BtOKClick();
    void BtCancelClick();
    // Escape is Cancel and Enter is OK; both consumed.
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    bool event(QEvent* Event) override;
};

// The button panel of the small borderless dialogs: PNButtons (35 high, highlighted) docked at the bottom of Parent,
// with the bevel BV1 (8 high) at its top and the OK/Cancel panel, whose clicks call Ok and Cancel.
TQuarvoPanel* CreateDlgButtonPanel(QWidget* Parent, TQuarvoBevel*& BV1, TQuarvoOkCancelPanel*& OkCancelPanel,
                                   const std::function<void()>& Ok, const std::function<void()>& Cancel);
// The key preview of these dialogs: Escape calls Cancel, Enter calls OK; true (consumed) for these two keys.
bool DlgOkCancelKeyDown(QKeyEvent* Event, const std::function<void()>& Ok, const std::function<void()>& Cancel);

// The registered frame of the object in the dialog: false at once, nothing shown, when there is none. The form is
// Width wide and frame height + 35 + 10 high (+ 35 with pdeop_ShowHint), its corner at Point. True when confirmed:
// the object has then taken over the copy's properties and child objects.
bool ExecuteFrameDialogForm(TQ_Quarvo* Object, const QPoint& Point, int Width, TPropertyDlgEditOptions Options,
                            const QString& Caption);

} // namespace quarvo
