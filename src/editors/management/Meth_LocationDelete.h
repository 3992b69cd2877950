// The delete-object window (command 38): started on an object node of the database tree, it shows the object's
// name and whether measurement values and documents go with it, and deletes the object after "&Yes". The object
// data editor deletes objects of its general-data grid through the dialog entry ExecuteDeleteObjectDialog.
//
// A write-protected object (its registry options, or delete locks of its object type) is refused with text 2618 and
// the window does not open. Deleting errors are raised by the deletion itself and pass on after the progress window
// stopped.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQOMDB_Object;

class TMethLocationDelete : public TManagementMethodForm {
public:
    explicit TMethLocationDelete(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 184; }
    // Only an object node: takes its project id, object number and database and runs the preparation.
    bool PrepareNode() override;
    // Deletes the object (see the source) and answers TreeFocus true.
    void ExecuteModalOK(bool& TreeFocus) override;
    // The sample name "B 01" and both lines as for an object without measurement values and documents.
    void SetHelpCtrlClassMode() override;

    // The preparation with the object's name: false without database and for a write-protected object (text 2618
    // shown); otherwise the name and both lines are set. A missing registry row raises text 2025.
    bool PrepareDelete(const QString& AObjectName);

    TQOMDB_Object* LocObj = nullptr;
    TQClass_Database* Database = nullptr;
    QString DProjectID;
    int DObjectID = 0;

    QLabel* LBHelp = nullptr;
    QLabel* LocName = nullptr;
    QLabel* LIm1 = nullptr;
    QLabel* LL1 = nullptr;
    QLabel* LIm2 = nullptr;
    QLabel* LL2 = nullptr;
    QLabel* LBSubs = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    // One line: bold and enabled with its "contains" text, else disabled with its "none" text.
    static void ShowLine(QLabel* AImage, QLabel* ALabel, bool AHas, int AImageIndex, quint16 AHeading,
                         quint16 AContains, quint16 ANone);
};

// The dialog entry of the object data editor: the window for the object of the database (owner: the application,
// centred over its parent); when the preparation succeeds and the user answers "&Yes", the object is deleted with
// its groups left (OBJECT_Delete) and the answer is true; otherwise false. No tree node is touched.
bool ExecuteDeleteObjectDialog(TQClass_Database* ADatabase, const QString& AObjectName, const QString& AProjectID,
                               int AObjectID);

// Whether the object may be deleted: neither its registry options nor its object type's delete locks forbid it. A
// missing registry row raises text 2025.
bool ObjectCanBeDeleted(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID);

} // namespace quarvo
