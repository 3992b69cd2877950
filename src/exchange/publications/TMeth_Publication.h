// "Publish and export" (command 92): the window in which the user chooses an export method for the selected node
// of the database tree (the built-in exports the node supports and the publications offered there), sets it up in
// the method's own property frame and runs it. An automation start names the method in its "Method" line and runs
// it without questions; the window then closes by itself.
//
// Failure behaviour: invalid settings show the check's message under 1635 and run nothing; what a run raises
// passes on to the shell's error dialog. A node without a database is refused.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QPushButton;

namespace quarvo {

class TQClass_PublicationMethod;
class TQClass_PublicationMethods;
class TQuarvoClassEditPanel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoTreeNode;

class TMeth_Publication : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Publication(QWidget* AOwner = nullptr);
    ~TMeth_Publication() override;

    // The method list is made, the class edit panel created, the automation text emptied.
    void InitMethodForm() override;
    // The selected method lets go of its settings; panel and method list are freed.
    void DoneMethodForm() override;
    // Only a node with a database; the method list is built for it.
    bool PrepareNode() override;
    // Fills the list and shows the method list's frame.
    void InitAfterShow() override;
    // The selected method's help class when it has one, else -1.
    int GetHelpID() override;
    // The text of a line list (name=value lines) becomes the automation text.
    void AssignStartParams(TQ_Quarvo* Params) override;
    void CreateHintsAndTags() override;

    // One item per method that neither the user's rights nor the node hide; image i for the method at index i.
    void FillMethodList();
    void MethodListViewChange();
    // Caption and enabled state of the execute button from the selected method.
    void RefreshExecuteButton();
    // The check of the whole method, then its run.
    void BtOkClick();
    // The automation run: the "Method" value chooses the first method of its class; it runs unchecked.
    void RunAutomation();

    TQClass_PublicationMethods* Methods() const { return FMethods.get(); }
    TQClass_PublicationMethod* SelectedMethod() const { return FSelectedMethod; }
    const QString& AutomationText() const { return FAutomationText; }

    TQuarvoListView* MethodListView = nullptr;
    TQuarvoPanel* PNClass = nullptr;
    TQuarvoClassEditPanel* ClassEditPanel = nullptr;
    QPushButton* Btn_Ok = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Help = nullptr;

protected:
    bool event(QEvent* Event) override;

private:
    void SelectMethod(TQClass_PublicationMethod* AMethod);

    std::unique_ptr<TQClass_PublicationMethods> FMethods;
    TQClass_PublicationMethod* FSelectedMethod = nullptr;
    QString FAutomationText;
    bool FAutomationDone = false;
};

} // namespace quarvo
