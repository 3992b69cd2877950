// The executed layer queries of a database: the runs stored under an objects node, each with its state (present,
// out of date, definition missing, partly deleted), and their deletion with the result query node.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarvo {

class TObject;
class TQClass_Database;
class TQClass_PrjDefItems;
class TQClass_Table;
class TQOMDB_Objects;

class TMeth_QLQ_Manager : public TManagementMethodForm {
public:
    explicit TMeth_QLQ_Manager(QWidget* AOwner = nullptr);
    ~TMeth_QLQ_Manager() override;

    int GetHelpID() override { return 1736; }
    // Only an objects node whose database is known and that has project definitions.
    bool PrepareNode() override;
    // On the first activation: reads the runs (only when "QLQEXEC" definitions exist) and fills the list.
    void InitAfterShow() override;
    // Delete is enabled with a selected row.
    void SetControlStatus() override;

    // Reads the runs once; later calls do nothing.
    void FirstActivate();
    // One row per "QLQEXEC" definition, with its image and columns.
    void FillList();
    // Asks (4421) and deletes the selected run: its rows, its definition and its result query node.
    void ButtonDeleteClick();

    // The row's data: its run record, or its definition when the run has no record.
    TObject* RowData(const QTreeWidgetItem* AItem) const;

    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQOMDB_Objects* TheLocQueries = nullptr;
    std::unique_ptr<TQClass_Table> QLQInfo;
    bool FActivate = true;

    QTreeWidget* ListQueries = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonDelete = nullptr;
};

} // namespace quarvo
