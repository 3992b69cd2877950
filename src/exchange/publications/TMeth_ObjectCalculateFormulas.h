// The formula calculation window (command 165): recalculates the object-type formulas of the stored objects of a
// database, or of the result objects of an object query, and saves them; for a query whose objects carry ground
// descriptions it can regenerate their layer descriptions instead. Measurement values are not touched. An error of
// one object ends the run there: the objects handled before stay saved, and "Completed" is not shown.
#pragma once

#include "editors/management/ManagementForm.h"

class QCheckBox;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;

class TMeth_ObjectCalculateFormulas : public TManagementMethodForm {
public:
    explicit TMeth_ObjectCalculateFormulas(QWidget* AOwner = nullptr);
    // An open database's node, or an object-query node with query and database.
    bool PrepareNode() override;
    void SetControlStatus() override;
    // Runs the calculation; the window stays open for a further run.
    void ButtonOKClick();

    QLabel* LBHelp = nullptr;
    QWidget* pan_CreateGDesc = nullptr;
    QCheckBox* cbx_CreateGDesc = nullptr;
    QCheckBox* cbx_OverwriteUser = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonClose = nullptr;

private:
    void CalculateQuery();
    void CalculateDatabase();

    bool FUseQuery = false;
    TQClass_Database* FCurrentDatabase = nullptr;
    TQClass_QQQuery* FCurrentQuery = nullptr;
};

void RegisterObjectCalculateFormulasWindow();

} // namespace quarvo
