// The commands of the database tree that manage the measurement selections of a measuring-point query: a new
// selection or editing one in the properties dialog, duplicating and deleting one. Each stores the whole query
// definition again (selections included) and brings the tree up to date; a cancelled dialog or a No changes
// nothing. Errors of the database write pass on to the command dispatcher, the change in memory kept.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_PrjDefItem;
class TQClass_PrjDefItems;
class TQClass_PreSelection;
class TQClass_QQQuery;
class TQOMDB_MesQuery;
class TQOMDB_MesSelection;

// New selection (command 112) on a measuring-point query node, edit selection (command 111) on a selection node.
class TFuncDBCreateEditSelection : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQClass_PreSelection* NodeSelection = nullptr;
    TQClass_QQQuery* TheQuery = nullptr;
};

// Duplicate selection (command 114): a copy with name and selectors, shown and selected as a further node.
class TDuplicateSelection : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQOMDB_MesSelection* AValQuery = nullptr;
    TQOMDB_MesQuery* AMesQuery = nullptr;
    TQClass_QQQuery* TheQuery = nullptr;
};

// Delete selection (command 113): asks with the selection's name; "&Yes" removes it, Return answers No.
class TFrmDeleteSelection : public TManagementMethodForm {
public:
    explicit TFrmDeleteSelection(QWidget* AOwner = nullptr);
    bool PrepareNode() override;
    void ButtonOKClick();

    QLabel* LBHelp = nullptr;
    QLabel* QueryName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQOMDB_MesSelection* ValQuery = nullptr;
    TQOMDB_MesQuery* MesQuery = nullptr;
};



} // namespace quarvo
