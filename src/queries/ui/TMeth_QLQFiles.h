// The modal windows of the layer-query branch of the system tree: creating a layer-query file for an object type
// and a sign library (TQLQNewDlg), deleting one (TQLQDeleteDlg) and editing the folders searched for layer-query
// files (TMeth_QLQ_Path).
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quarvo {

class TQOMSY_LayerQueries;
class TQOMSY_LayerQuery;
class TQuarvoListView;

// Deletes the file of a layer-query node; the window is its own confirmation (Yes is OK).
class TQLQDeleteDlg : public TManagementMethodForm {
public:
    explicit TQLQDeleteDlg(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 6481; }
    void SetHelpCtrlClassMode() override;
    // Only a layer-query node.
    bool PrepareNode() override;
    // Deletes the file (2030 when that fails, nothing else changes), unloads the query from the layer-query
    // registry and refreshes the enclosing layer-queries node.
    void ExecuteModalOK(bool& TreeFocus) override;

    TQOMSY_LayerQuery* QLQObj = nullptr;
    QLabel* LBText1 = nullptr;
    QLabel* QLQName = nullptr;
    QLabel* LBText2 = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;
};

// Creates a layer-query file: object type and sign library chosen, the file named in the save dialog.
class TQLQNewDlg : public TManagementMethodForm {
public:
    explicit TQLQNewDlg(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 6478; }
    void SetHelpCtrlClassMode() override;
    // Only the layer-queries node: fills both lists.
    bool PrepareNode() override;
    // Selects the new file's node and starts the layer-query editor there; without it only the tree focus.
    void ExecuteModalOK(bool& TreeFocus) override;

    // The object type chosen: the sign library of its description standard is selected.
    void ListTypesSelectItem();
    // OK is enabled when an object type and a sign library are selected.
    void ListSignsClick();
    // Asks for the file name and writes the new query; closes with OK also when the dialog was cancelled.
    void ButtonOKClick();

    TQOMSY_LayerQueries* SVQNode = nullptr;
    QString ResLTPDesc;
    QString ResSignDesc;
    QString FileName;
    QLabel* LBHelp = nullptr;
    TQuarvoListView* ListTypes = nullptr;
    QListWidget* ListSigns = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Edits the folders searched for layer-query files; the system folder stays on the path.
class TMeth_QLQ_Path : public TManagementMethodForm {
public:
    explicit TMeth_QLQ_Path(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 1725; }
    void SetHelpCtrlClassMode() override;
    // Only the layer-queries node: lists the registry's search folders.
    bool PrepareNode() override;

    // Remove is enabled for a selected folder other than the system folder.
    void SetControlStatus() override;
    void ButtonAddClick();
    void ButtonRemoveClick();
    // Stores the list as the search path and refreshes the node.
    void ButtonOKClick();

    TQOMSY_LayerQueries* SVQNode = nullptr;
    QString m_SystemPath;
    QLabel* LBHelp = nullptr;
    QListWidget* ListFolders = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
