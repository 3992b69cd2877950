// The method selection dialog: the investigation methods of the program's measurement-value extensions by name and
// standard designation, filtered by a search text over the designation. OK and a double click need a selected row.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_MesValueMethod;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;

class TDlgSelectMethod : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectMethod(QWidget* AOwner = nullptr);

    TQuarvoPanel* pan_Main;
    TQuarvoLabel* lbl_Search;
    TQuarvoEdit* tbx_Search;
    TQuarvoListView* lbNames;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // Not owned.
    TQClass_MesValueMethod* TheMethod = nullptr;

    // The methods whose designation contains the search text (ignoring case), in list order.
    void tbx_SearchChange();
    // False without a selected row; else TheMethod := its method.
    bool TrySelect();
    void ButtonOKClick();
};

// On OK the chosen method goes to AMethod and the answer is true; otherwise AMethod stays as it was.
bool ExecuteSelectMethodDialog(const QString& ACaption, TQClass_MesValueMethod*& AMethod);

} // namespace quarvo
