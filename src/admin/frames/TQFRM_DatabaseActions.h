// The frames of the database actions. The permissions frame lists the stored queries and object groups of the
// action's database with their projects and the user groups allowed to see them; the edit button (or a double click)
// edits the permissions of the selected definition and writes it back at once, the delete button deletes the
// definition after a confirmation. Both buttons are enabled exactly when one row is selected, and do nothing for a
// row without a definition. A failed write or delete passes on to the error dialog and leaves the list as it was.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;
class QLabel;

namespace quarvo {

class TQClass_DatabaseAction_ADC_Optimize;
class TQClass_DatabaseAction_QueryGroupRestrictionView;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoPanel;
class TQuarvoToolButton;
class TQuarvoToolbar;

class TQFRM_DatabaseAction_QueryGroupRestrictionView : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseAction_QueryGroupRestrictionView, TQ3PropertyFrame)
public:
    explicit TQFRM_DatabaseAction_QueryGroupRestrictionView(QWidget* AOwner);

    // The action fills the list; the buttons follow the selection.
    void SetupEdits() override;
    // One sample row in place of the definitions.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DatabaseAction_QueryGroupRestrictionView* Action() const;

    void UpdateButtons();
    // The permissions of the selected definition in the properties dialog; OK writes them to the database.
    void EditSelected();
    // The selected definition deleted from the database and the list after Yes on the confirmation.
    void DeleteSelected();

    QLabel* LB_Info = nullptr;
    TQuarvoToolbar* ToolBar = nullptr;
    TQuarvoToolButton* TBtn_Delete = nullptr;
    TQuarvoToolButton* TBtn_EditProperties = nullptr;
    TQuarvoPanel* Panel_ListView = nullptr;
    TQuarvoCxTreeList* ListView = nullptr;

private:
    TQuarvoCxTreeListNode* SelectedWithQuery() const;
};

class TQFRM_DatabaseAction_ADC_Optimize : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseAction_ADC_Optimize, TQ3PropertyFrame)
public:
    explicit TQFRM_DatabaseAction_ADC_Optimize(QWidget* AOwner);

    // Sorts the children of the action.
    void SetupEdits() override;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace quarvo
