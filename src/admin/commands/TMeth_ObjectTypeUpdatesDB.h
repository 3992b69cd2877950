// The database structure window (command 12, modal, database tree): lists the pending object-type updates of one
// database with their estimated time, lets the user check which to run, runs their structure updates, converts
// data sequences where an update needs it and, on request, recalculates the formulas of every object.
//
// It starts on a database node, or by code 85 of the main window, whose start hook names the database that opening
// refused (SetForceDatabaseName). A closed database is opened for the object-type update only.
//
// The steps and their transactions: the structure updates of the checked rows run in one transaction and are
// committed together; a failure rolls all of them back and raises with the line 10431 + " " + 8645
// (EC_QDO_Error). Converting data sequences and recalculating formulas reopen the database, which closes its
// connection, so each runs after that commit in a transaction of its own: a failed conversion rolls back the
// conversion only and raises with the line 8695 ": " 10431 " " 8645 (its rows stay marked updated); a failed or
// cancelled formula run rolls back its own transaction silently.
//
// Closing with a required row (image 536) left closes the database and reports 8797; closing after an update
// posts code 81 to the main window, so that the database is opened anew with its new structure.
#pragma once

#include "shell/IQuarvoObjectTypeUpdatesDB.h"
#include "shell/Q3BForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQClass_ObjectTypeUpdate;
class TQClass_ObjectTypeUpdates;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoPanel;

// The row images.
inline constexpr int ObjectTypeUpdateRequiredImage = 536;
inline constexpr int ObjectTypeUpdateOptionalImage = 420;
inline constexpr int ObjectTypeUpdateDoneImage = 361;

class TMeth_ObjectTypeUpdatesDB : public TQuarvoMethodForm, public IQuarvoObjectTypeUpdatesDB {
    Q_OBJECT
public:
    explicit TMeth_ObjectTypeUpdatesDB(QWidget* AOwner = nullptr);
    ~TMeth_ObjectTypeUpdatesDB() override;

    void CreateHintsAndTags() override;
    // The database of FForceDatabaseName, else of the selected database node; false without one. A closed database
    // is opened for the object-type update.
    bool PrepareNode() override;
    void InitAfterShow() override;
    // Runs CheckCloseDatabase once; closing is always allowed.
    bool CanDestroyMethod() override;
    int GetHelpID() override { return 10961; }
    void SetHelpCtrlClassMode() override;
    void SetForceDatabaseName(const QString& ADatabaseName) override { FForceDatabaseName = ADatabaseName; }

    void FillUpdateList();
    void UpdateOKButton();
    void cbx_ExecuteFormulaClick();
    void RunStructureUpdates();
    void ConvertDataSequences(const QString& AObjectTypeDescriptor);
    void CalculateAllFormulas();
    void CheckCloseDatabase();
    // The comparison of the row's two object types (through the bridge's class comparison).
    void CompareObjectType(TQuarvoCxTreeListNode* ARow);

    // The row's update; none for a row without data.
    static TQClass_ObjectTypeUpdate* RowUpdate(const TQuarvoCxTreeListNode* ARow);
    TQClass_Database* Database() const { return FDatabase; }

    // ---- controls ----
    TQuarvoPanel* PN1 = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    TQuarvoPanel* pan_Info = nullptr;
    QLabel* Img_Error = nullptr;
    QLabel* lbl_error = nullptr;
    QLabel* Img_Warning = nullptr;
    QLabel* lbl_warning = nullptr;
    QLabel* Img_Done = nullptr;
    QLabel* lbl_done = nullptr;
    QCheckBox* cbx_ExecuteFormula = nullptr;
    TQuarvoPanel* pan_NothingToDo = nullptr;
    QLabel* lbl_NothingToDo = nullptr;
    TQuarvoPanel* pan_OT = nullptr;
    TQuarvoCxTreeList* OTList = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // ---- fields ----
    TQClass_Database* FDatabase = nullptr;
    QString FForceDatabaseName;
    std::unique_ptr<TQClass_ObjectTypeUpdates> FObjectTypeUpdates;
    bool FInFillTV = false;

protected:
    void done(int AResult) override;

private:
    void MarkRowDone(TQuarvoCxTreeListNode* ARow);
    int EstimateSeconds(const TQClass_ObjectTypeUpdate& AUpdate, bool AIncludeFormulas, bool& ANeedSndConvert);
    bool HasRowWithImage(int AImage) const;
    bool FCloseChecked = false;
    int FCloseResult = 0;
};

void RegisterObjectTypeUpdatesDBClass();

} // namespace quarvo
