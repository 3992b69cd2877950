// The work-status dialog of the measurement editor: a laboratory work status (1 created, 2 in progress,
// 3 validated, 4 printed, 5 invoiced) and the part of the grid it is for (0 all columns and rows, 1 the focused
// row, 2 the focused column, 3 the focused cell). It validates nothing: OK with no status chosen gives the empty
// code, with which the caller does nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

namespace quarvo {

class TQuarvoButton;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;

// The work statuses in the order shown: code and text number.
struct TWorkStatusEntry {
    int Code;
    quint16 TextNumber;
};
inline constexpr TWorkStatusEntry WorkStatusTable[] = {{1, 6041}, {2, 6068}, {3, 6071}, {4, 6069}, {5, 6070}};

// The code of the status whose text in the current language equals AText exactly (case and blanks count), as
// decimal text; empty for any other text.
QString WorkStatusCodeOfText(const QString& AText);

class TDlgExtMesDataAllRecords : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgExtMesDataAllRecords(QWidget* AOwner = nullptr);

    TQuarvoLabel* Lbl;
    TQuarvoCheckBox* CBx_All;
    TQuarvoRadioButton* RdB_Row;
    TQuarvoRadioButton* RdB_Col;
    TQuarvoRadioButton* RdB_Cell;
    TQuarvoLabel* Lab_LabCondition;
    TQuarvoCBDropDown* LCb_LabCondition;
    TQuarvoButton* Btn_Ok;
    TQuarvoButton* Btn_Cancel;

    void FormCreate();
    void CBx_AllClick();
    void Btn_OkClick();
    // The code of the status in the combo box's current text; empty when it names none.
    QString SelectedWorkStatusCode() const;
    // 0 all columns and rows, else 1 row, 2 column, 3 cell by the checked radio button.
    int SelectedScope() const;
};

} // namespace quarvo
