// The add-objects window (command 18, docked): objects dragged from the database tree (object nodes, object queries
// and groups) onto its list are copied into the project on whose node it was started. The listing, checking and
// copying is the object transfer's (TQClass_QuarvoObjectTransfer.h); the window shows the list, the legend, the
// options and the buttons. Objects of one source database at a time; an object that the destination database holds
// already keeps OK disabled until it is removed.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_QuarvoObjectTransfer;
class TQOMDB_Project;
class TQuarvoCxTreeList;

class TMethProjectAddObjects : public TManagementMethodForm {
public:
    explicit TMethProjectAddObjects(QWidget* AOwner = nullptr);
    ~TMethProjectAddObjects() override;

    int GetHelpID() override { return 93; }
    // A project node whose database exists: the destination.
    bool PrepareNode() override;
    void LanguageChanged() override;
    bool CanAddToProject(TQOM_Elementar* ANode) override;
    // The node's objects listed; whether anything was added.
    bool AddNode(TQOM_Elementar* ANode);
    // Whether the drag source is a tree whose selected node offers adding to a project.
    bool ListDragOver(QObject* ASource) const;
    void ListDragDrop(QObject* ASource);
    void BtnDeleteClick();
    void BtnOKClick();
    void BtnCancelClick();
    // The options' state and OK from the transfer; the list refilled.
    void RefreshState();

    std::unique_ptr<TQClass_QuarvoObjectTransfer> FQuarvoObjectTransfer;

    TQuarvoCxTreeList* LocListView = nullptr;
    TQuarvoCxTreeList* OptionsTree = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetCaption();
};

} // namespace quarvo
