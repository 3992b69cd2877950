// The choice of the enclosed levels that the document manager's "Show enclosed objects" adds: projects, objects
// and measuring points, and whether only those with documents count. The levels above the starting level cannot be
// chosen (the table of InitialType).
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TDlg_ADCSubParams : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ADCSubParams(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 2022; }
    // The level boxes set from InitialType.
    void SetLevelBoxes();

    TADC_TreeEntryType InitialType = TADC_TreeEntryType::AdcTet_Unknown;
    QLabel* LBHint = nullptr;
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QCheckBox* CB3 = nullptr;
    QLabel* LBObj = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};

// Shows the dialog centred on APosition for the starting level; true when it was closed with OK. The outputs are
// the states of the projects, objects and measuring-point boxes and of "All enclosed objects".
bool ExecuteSubLevelsDialog(TADC_TreeEntryType ALevel, bool& AProjects, bool& AObjects, bool& AMeasuringPoints,
                            bool& AAllObjects, const QPoint& APosition);

} // namespace quarvo
