// The window that adds objects to a database (command 11, docked, one per database node): object and object-query
// nodes of other databases dragged from the object manager onto its list are copied into the database whose node
// started it. The listing, the per-object checks and the copy are the object transfer's; the window feeds it and
// shows its state. Objects of one source database at a time.
//
// Errors of the transfer (a refused second source, the preparation's 10579 / 10580) reach the shell's error dialog;
// the list and the window stay.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QPushButton;

namespace quarvo {

class TQClass_QuarvoObjectTransfer;
class TQOMDB_Database;
class TQuarvoCxTreeList;

class TMethDatabaseAddObjects : public TManagementMethodForm {
public:
    explicit TMethDatabaseAddObjects(QWidget* AOwner = nullptr);
    ~TMethDatabaseAddObjects() override;

    int GetHelpID() override { return 93; }
    // A database node with a database: the transfer's destination, its object ids read. False otherwise.
    bool PrepareNode() override;
    void LanguageChanged() override;
    // Three sample entries "B 1" ... "B 3" with picture 97.
    void SetHelpCtrlClassMode() override;

    // A drag from an object-manager tree whose selected node is an object or object-query node of another database.
    bool ListDragOver(QObject* ASource) const;
    // The dragged node handed to the transfer; the state is updated also when the transfer raised.
    void ListDragDrop(QObject* ASource);
    void BtnDeleteClick();
    void BtnOKClick();
    void BtnCancelClick();
    // The options' state and OK from the transfer; the list refilled.
    void RefreshState();

    std::unique_ptr<TQClass_QuarvoObjectTransfer> FQuarvoObjectTransfer;
    TQOMDB_Database* GOMDB_Database = nullptr;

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

void RegisterDatabaseAddObjectsClass();

} // namespace quarvo
