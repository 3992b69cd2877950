// The formula calculation window (command 165): recalculates the object-type formulas of the stored objects of a
// database, or of the result objects of an object query, and saves them; for a query whose objects carry ground
// descriptions it can regenerate their layer descriptions instead. Measurement values are not touched. An error of
// one object ends the run there: the objects handled before stay saved, and "Completed" is not shown.
#pragma once

#include "editors/management/ManagementForm.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TQClass_Table;

// The object register of the database ("PRJ_ID,LOCID,LONGNAME,LOCTYPE", ordered by "INVID").
std::unique_ptr<TQClass_Table> ReadFormulaObjectRegister(TQClass_Database& ADatabase);
// Recalculates the objects of the register in its order: with AGroundDescriptions their layer descriptions, else the
// formulas of the objects whose type has formulas (the definitions asked once per run of rows of one type).
// AOnRow hears of each row (position from 1, count, long name) before it is handled and ends the run by answering
// false. AHasFormulas answers for an object type; without it the database's definitions answer. What a calculation
// raises passes on; the objects handled before stay saved.
void CalculateRegisterObjects(TQClass_Database& ADatabase, const TQClass_Table& ARegister, bool AGroundDescriptions,
                              bool AOverwrite, const std::function<bool(int, int, const QString&)>& AOnRow,
                              const std::function<bool(const QString&)>& AHasFormulas = {});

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
