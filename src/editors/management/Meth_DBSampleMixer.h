// The mixed-sample command (131, offered with the special function NetworkPelkana): on a project node it lists the
// project's mixed samples (objects of the type "SMPMIXED"), creates and deletes them, and adds and removes their
// member samples, which are picked from the project's samples in the sample selection dialog. A mixed sample keeps
// its members as the measuring-point keys of its "SMPMIXMB" rows; nothing is computed from their values.
//
// Errors of the database layer and of the site object's persistence pass on to the program's error dialog.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QListWidget;
class QPushButton;

namespace quarvo {

class TQClass_DBData_Object;
class TQClass_Database;
class TQClass_QuarvoObject;
class TQClass_Table;
class TQOMDB_Project;

// The object type of mixed samples, and the value of PART that marks a mixed sample's own sample row.
inline const QString MixedSampleObjectType = QStringLiteral("SMPMIXED");
inline const QString MixedSamplePart = QStringLiteral("mip");

// One more than the largest number that the SHORTNAMEs of the mixed samples carry from their fourth character on
// (a name whose rest is no number counts 0): MIP1, MIP7 and MIPX give 8.
int NextMixedSampleNumber(const TQClass_Table& ALocRegMix);

class TSampleMixer : public TManagementMethodForm {
public:
    explicit TSampleMixer(QWidget* AOwner = nullptr);
    ~TSampleMixer() override;

    // Only a project node: the mixed-sample type and its linked types prepared for the project, the tables read,
    // the list filled and its first mixed sample shown.
    bool PrepareNode() override;
    // "Delete mixed sample" while mixed samples exist, "Delete associated samples" while the shown one has members,
    // "Add associated samples" while one is shown.
    void SetControlStatus() override;
    void SetHelpCtrlClassMode() override;

    // The three tables read again from the database.
    void ReadTables();
    // The mixed-sample list refilled from FTable_LocRegMix (long names).
    void FillMixedSamples();
    // The mixed sample of the selected row loaded with all its tables and its members listed; none without a row.
    void ShowMixedSample();
    // A new mixed sample "MP n" (SHORTNAME "MIP n") with its own sample row, written as a new object of the
    // project, then listed last and shown.
    void Btn_AddMixedSampleClick();
    // After the question 7952 (default No) the shown mixed sample is deleted; the row at its place (or the new last
    // one) is shown.
    void Btn_DeleteMixedSampleClick();
    // Samples picked in the selection dialog become members; the object is saved when any was picked.
    void Btn_AddSampleClick();
    // The selected member leaves the mixed sample, which is saved and shown again.
    void Btn_DeleteSampleClick();

    TQClass_Database* FDatabase = nullptr;
    TQOMDB_Project* FProject = nullptr;
    QString FProjectID;
    std::unique_ptr<TQClass_QuarvoObject> FQuarvoObject;
    std::unique_ptr<TQClass_Table> FTable_LocReg;
    std::unique_ptr<TQClass_Table> FTable_LocRegMix;
    std::unique_ptr<TQClass_Table> FTable_PrbReg;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;

    QLabel* LBHelp = nullptr;
    QListWidget* LBx_MixedSamples = nullptr;
    QListWidget* LBx_Samples = nullptr;
    QPushButton* Btn_AddMixedSample = nullptr;
    QPushButton* Btn_DeleteMixedSample = nullptr;
    QPushButton* Btn_AddSample = nullptr;
    QPushButton* Btn_DeleteSample = nullptr;
    QPushButton* Btn_Close = nullptr;

private:
    // The members' keys, in list order.
    QStringList MemberKeys() const;
    // The object number of the mixed-sample row; 0 outside the rows.
    int MixedSampleNumber(int ARow) const;
    void SelectMixedSample(int ARow);
};

} // namespace quarvo
