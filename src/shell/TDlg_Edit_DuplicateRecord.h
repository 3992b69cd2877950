// The dialog of the data grid that asks, when the user duplicates a record, whether the copy goes to the end of
// the table or right after the record it copies, and whether the records below it in detail tables are copied.
#pragma once

#include "shell/Q3BForm.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace quarvo {

class TQuarvoButton;

class TDlg_Edit_DuplicateRecord : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Edit_DuplicateRecord(QWidget* AOwner = nullptr);

    QGroupBox* GB;
    QRadioButton* RBLast;
    QRadioButton* RBNext;
    QCheckBox* CBDetails;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // Hides CBDetails; the group box and the dialog become shorter by its height + 5.
    void HideDetails();

private:
    // The buttons at the right of the panel of 35 below the group box.
    void PlaceButtons();
};

// True on OK, with AsLast (the copy goes to the end) and WithDetails (detail records are copied too); false after
// Cancel, with both left as they were. ShowDetails false hides the choice of detail records.
bool ExecuteDuplicateRecordDialog(bool ShowDetails, bool& AsLast, bool& WithDetails);

} // namespace quarvo
