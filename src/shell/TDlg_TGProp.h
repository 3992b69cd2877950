// The generic properties dialog: the class edit panel in a modal window over one object, which the frames edit in
// place while a backup keeps its state. OK validates (the invalid node is selected and its message shown under
// 1635) and asks the object's warning question; every other result restores the backup unless the caller edits
// without backup. With ConfirmAbort a Cancel after changes asks before it discards them.
#pragma once

#include "core/TQ_Quarvo.h"
#include "shell/Q3BForm.h"

#include <QEvent>

namespace quarvo {

class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoClassEditPanel;
class TQuarvoLabel;
class TQuarvoPanel;

class TDlg_TGProp : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // FormCreate: captions, the class edit panel under TopPanel, the Help button shown.
    explicit TDlg_TGProp(QWidget* AOwner = nullptr);
    ~TDlg_TGProp() override;

    TQuarvoBevel* CaptionBevel;
    TQuarvoPanel* TopPanel;
    TQuarvoBevel* TopBevel;
    TQuarvoLabel* LBProps;
    TQuarvoPanel* BottomPanel;
    TQuarvoBevel* BottomBevel;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    TQ_Quarvo* DoSelectItem = nullptr;
    TQuarvoClassEditPanel* ClassEditPanel;
    TQ_Quarvo* WorkParams = nullptr;
    TQ_Quarvo* SavedParams = nullptr;
    bool ConfirmAbort = false;

    // Validation, then the object's warning (Yes keeps the dialog open), then the check states and OK.
    void ButtonOKClick();
    void ButtonHelpClick();
    int GetHelpID() override;
    // With ConfirmAbort, a Cancel after changes asks text 8318; any answer but Yes keeps the dialog open.
    void done(int Result) override;
    // Escape and the window's close button are Cancel.
    void reject() override;

protected:
    // FormShow: the panel edits WorkParams, the first node to edit is selected and the tree has the focus.
    void showEvent(QShowEvent* Event) override;
};

// Lets the user edit the object's properties; true when confirmed with OK. Caption empty: the object's user name.
// SelectItem: the node selected first (none: the first node). Width -1 keeps the designed size (Height and
// PanelWidth are then ignored). Changes are posted to MsgHandler with MsgIdent while the dialog runs. Every other
// end, an error of the dialog included, gives the object back its state from before the dialog (not with
// trpop_EditWithoutBackup); the error then passes on.
bool ExecutePropertiesDialog(TQ_Quarvo* Object, const QString& Caption, TQ_Quarvo* SelectItem, const QPoint& Point,
                             TEW_PosType PosType, TPropertyEditOptions EditOptions, int Width, int Height,
                             int PanelWidth, QObject* MsgHandler, QEvent::Type MsgIdent);

} // namespace quarvo
