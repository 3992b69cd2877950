// The commands of the system tree that manage the publication files: a new publication under a name of the user's
// choice, editing (or, without system editing, viewing) one in the properties dialog, and deleting one. Each keeps
// the global publication list, the files of the configuration folder and the publications node in step.
//
// Failure behaviour: a file that cannot be deleted raises EQuarvoError 2030 and changes nothing; a publication that
// failed to load shows its load error instead of opening. Errors of writing a file pass on to the command
// dispatcher.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_Publication;
class TQOMSY_Publication;
class TQOMSY_Publications;

// The file of a publication of that name: the configuration folder, the trimmed name and ".QPC".
QString PublicationFileNameFor(const QString& AName);

// New publication (command 89): a name; OK writes an empty publication to its file and opens it for editing.
class TMeth_NewPublication : public TManagementMethodForm {
public:
    explicit TMeth_NewPublication(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 10611; }
    // The publications node only.
    bool PrepareNode() override;
    // With a new node: selects it and starts its editing (code 2 with command 90); the tree keeps no focus.
    void ExecuteModalOK(bool& TreeFocus) override;
    void EDNameChange();
    // An existing file is replaced only after Yes to 2996; the publication of the list that had that file, and its
    // node, go first, so that the list holds one publication per file.
    void ButtonOKClick();

    QLabel* LBPrompt = nullptr;
    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TQ_Quarvo* FNewNode = nullptr;
};

// Edit or view a publication (command 90), a function: the properties dialog on the node's publication, saved to
// its file when confirmed with system editing.
class TFunc_EditPublication : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Delete publication (command 91): asks, then deletes the file, the publication and its node.
class TMeth_DeletePublication : public TManagementMethodForm {
public:
    explicit TMeth_DeletePublication(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 10611; }
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    QLabel* LBQuestion = nullptr;
    QLabel* LBFileName = nullptr;
    QLabel* LBWarning = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;
};

// Registers the four publication command windows.
void RegisterPublicationCommandClasses();

} // namespace quarvo
