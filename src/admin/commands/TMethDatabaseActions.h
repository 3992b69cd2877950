// "Maintain and optimize database" (command 169, modal, database node): the maintenance actions of the database on
// the left, the frame of the shown action on the right, and the execute button, which is enabled only while an action
// is selected and takes that action's caption. An action that answers false to its execution keeps the window open
// (the permissions of stored queries and groups always do: their changes are written as they are made). What an
// action raises passes on to the shell's error dialog. Any node but a database node is refused.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QPushButton;

namespace quarvo {

class TQClass_DatabaseAction;
class TQClass_DatabaseActions;
class TQuarvoClassEditPanel;
class TQuarvoListView;
class TQuarvoPanel;

class TMethDatabaseActions : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseActions(QWidget* AOwner = nullptr);
    ~TMethDatabaseActions() override;

    // The action list and the class edit panel; no current action.
    void InitMethodForm() override;
    // The selected action lets go of its frame; the panel lets go of its object; the list is freed.
    void DoneMethodForm() override;
    // A database node only; its database's actions are set up.
    bool PrepareNode() override;
    // The list filled; the first action is shown in the panel, none selected.
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    int GetHelpID() override { return 0; }
    void SetHelpCtrlClassMode() override {}
    void CreateHintsAndTags() override;

    void ActionListViewChange();
    // Executes the current action; the window closes when it answers true or when there is none.
    void BtnOkClick();

    TQClass_DatabaseActions* Actions() const { return FActions.get(); }
    TQClass_DatabaseAction* CurrentAction() const { return FCurrentAction; }

    TQuarvoListView* ActionListView = nullptr;
    TQuarvoPanel* PNClass = nullptr;
    TQuarvoClassEditPanel* FClassEditPanel = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void SelectAction(TQClass_DatabaseAction* AAction);
    void RefreshExecuteButton();

    std::unique_ptr<TQClass_DatabaseActions> FActions;
    TQClass_DatabaseAction* FCurrentAction = nullptr;
};

void RegisterDatabaseActionsClass();

} // namespace quarvo
