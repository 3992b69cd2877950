// The editor of one data-sequence import filter: its name, the columns of the depth and the first series, the
// decimal delimiter, the reduction and, column by column, each series' name and decimals.
#pragma once

#include "shell/Q3BForm.h"

class QGridLayout;

namespace quarvo {

class TQClass_DataSeqImportFilter;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TDlgImpFilt : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgImpFilt(QWidget* AOwner = nullptr);
    // The help key and the help button ask for the same topic.
    int GetHelpID() override { return 2142; }

    // The controls from the filter (not owned), column ActNo shown.
    void ShowFilter();
    // Stores the shown column, then shows column MNo (nothing while filling or for a number outside 1 to 128).
    void MNoChange();
    // The trimmed name and the decimals into column ActNo; an empty name becomes text 1746, a blank and ActNo.
    void StoreColumn();
    // Empty name (1643) or delimiter (1637) refuse with the control focused; else the controls go into the filter.
    void ButtonOKClick();

    TQClass_DataSeqImportFilter* DlgImpFilter = nullptr;
    int ActNo = 1;
    bool InActivate = false;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EdName;
    TQuarvoSpinEdit* RETiefe;
    TQuarvoSpinEdit* REColNums;
    TQuarvoEdit* EdChar;
    TQuarvoSpinEdit* REBegData;
    TQuarvoSpinEdit* REReduk;
    TQuarvoLabel* LBNames;
    TQuarvoLabel* LBWhat;
    TQuarvoSpinEdit* MNo;
    TQuarvoEdit* EDMName;
    TQuarvoSpinEdit* REDecV;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;
};

// True on OK, with the filter's properties changed in place.
bool ExecuteImportFilterDialog(TQClass_DataSeqImportFilter& AFilter);

// The six labelled parameter edits of the import dialogs in three rows of two from AFirstRow on.
void AddImportParameterRows(QWidget* AParent, QGridLayout* AGrid, int AFirstRow, QWidget* ATiefe, QWidget* ABegData,
                            QWidget* AColNums, QWidget* ADecV, QWidget* AChar, QWidget* AReduk);
// An integer spin edit from AMin to AMax.
TQuarvoSpinEdit* NewImportIntegerEdit(QWidget* AParent, const char* AName, int AMin, int AMax);

} // namespace quarvo
