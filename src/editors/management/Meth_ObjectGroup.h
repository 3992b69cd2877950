// The command windows of stored object queries and groups:
// - TMethBuildObjectGroup (command 25, docked) edits a group: its name and its objects or measuring points, which
//   the user drags from the database tree onto the list. The window works on a copy of the node's query; Apply and
//   OK store it, Cancel drops it.
// - TMethDeleteObjectGroup (23) and TMethDeleteObjectQuery (22) delete a group or a query after the question; the
//   objects of the group or query stay.
// - TMethDuplicateObjectQuery (30) copies a query or group into chosen projects of its database.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_PrjDefItem;
class TQClass_PrjDefItems;
class TQClass_QQQuery;
class TQOMDB_Database;
class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;
class TQuarvoCxTreeList;

class TMethBuildObjectGroup : public TManagementMethodForm {
public:
    explicit TMethBuildObjectGroup(QWidget* AOwner = nullptr);
    ~TMethBuildObjectGroup() override;

    int GetHelpID() override { return 2994; }
    // An object-query or measurement-query node whose database and definition are known.
    bool PrepareNode() override;
    void LanguageChanged() override;
    // Objects (result type 0) or measuring points (1) of the group's project, or of its database at database level,
    // that the list lacks, and queries of the same kind other than the group's own node.
    bool CanAddToGroup(TQOM_Elementar* ANode) override;
    // The node's objects added to the working copy; whether anything was added.
    bool AddZIVNode(TQOM_Elementar* ANode);
    // The add-to-group command's entry: the node's objects (of the group's result type, restricted to its project)
    // added, the list rebuilt and the main window told to show the node's commands again; a nil node does nothing.
    void AddQOMNode(TQOM_Elementar* ANode);
    // Whether the drag source is a tree whose selected node offers adding to a group, or the list itself.
    bool ListDragOver(QObject* ASource) const;
    void ListDragDrop(QObject* ASource, int ADestinationIndex);
    void BtnDeleteClick();
    // Moves the selected entries one place up (ADelta -1) or down (1).
    void MoveSelected(int ADelta);
    void BtnRefreshClick();
    void BtnPropertiesClick();
    // Apply: the working copy stored.
    void SaveGroup();
    void BtnOKClick();
    void BtnCancelClick();
    // The list refilled from the working copy.
    void RefreshList();

    TQOMDB_ObjectQuery* FNode = nullptr;
    TQClass_QQQuery* FNodeQuery = nullptr;
    std::unique_ptr<TQClass_QQQuery> FWorkQuery;
    TQClass_DatabaseProject* FProject = nullptr;
    TQClass_Database* FDatabase = nullptr;
    TQClass_PrjDefItem* FPrjDefItem = nullptr;
    TQClass_PrjDefItems* FPrjDefItems = nullptr;
    QString FPrjDefsPool;

    QLineEdit* EDGroupName = nullptr;
    QLabel* LBLocs = nullptr;
    TQuarvoCxTreeList* ObjectListView = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QPushButton* Btn_Up = nullptr;
    QPushButton* Btn_Down = nullptr;
    QPushButton* Btn_Refresh = nullptr;
    QPushButton* Btn_Properties = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnAssign = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void SetTexts();
    bool IsMeasurementGroup() const;
};

// The delete windows of a group (AGroup) or a query: the same window with its own texts, picture and help topic.
class TMethDeleteObjectQueryBase : public TManagementMethodForm {
public:
    TMethDeleteObjectQueryBase(QWidget* AOwner, bool AGroup);
    int GetHelpID() override { return FGroup ? 2997 : 2987; }
    bool PrepareNode() override;
    void BtnOKClick();

    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQOMDB_ObjectQuery* FNode = nullptr;

    QLabel* LBQuestion = nullptr;
    QLabel* QueryName = nullptr;
    QLabel* LB2 = nullptr;
    QLabel* LB3 = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    bool FGroup;
};

class TMethDeleteObjectGroup : public TMethDeleteObjectQueryBase {
public:
    explicit TMethDeleteObjectGroup(QWidget* AOwner = nullptr) : TMethDeleteObjectQueryBase(AOwner, true) {}
};

class TMethDeleteObjectQuery : public TMethDeleteObjectQueryBase {
public:
    explicit TMethDeleteObjectQuery(QWidget* AOwner = nullptr) : TMethDeleteObjectQueryBase(AOwner, false) {}
};

class TMethDuplicateObjectQuery : public TManagementMethodForm {
public:
    explicit TMethDuplicateObjectQuery(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 2984; }
    // An object-query or measurement-query node whose query, opened project and database exist.
    bool PrepareNode() override;
    void BtnOKClick();
    void ButtonAlleClick();

    TQClass_DatabaseProject* TheProjekt = nullptr;
    TQClass_Database* Database = nullptr;
    TQOMDB_Database* TheDBNode = nullptr;
    TQOMDB_ObjectQuery* ALocQuery = nullptr;
    TQOMDB_MesQuery* AMesQuery = nullptr;
    TQClass_QQQuery* TheQuery = nullptr;

    TQuarvoCxTreeList* PrjView = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonAlle = nullptr;
};

} // namespace quarvo
