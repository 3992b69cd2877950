// The pop-up in which the scaling page of a value axis edits the displayed interval: "User-defined" with the from
// and to values, or the automatic interval shown while the flag is off. Borderless in a highlighted frame, 220 by
// 122 pixels; Esc cancels, Enter confirms. OK refuses a user-defined interval whose to value is not above its from
// value (message 1222 under 1635) and stays open; nothing here raises.
#pragma once

#include "shell/QuarvoValueDialogs.h"

#include <QPoint>

namespace quarvo {

class TQuarvoCheckBox;

class TFRMDLG_SondUserRange : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_SondUserRange(QWidget* AOwner = nullptr);

    TQuarvoCheckBox* CBUserRange;
    TQuarvoLabel* LBVon;
    TQuarvoSpinEdit* REVon;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REBis;

    double AutoVon = 0;
    double AutoBis = 0;
    double Von = 0;
    double Bis = 0;
    bool UserRange = false;
    // 0 puts the focus on "from", 1 on "to".
    quint8 DefField = 0;

protected:
    // The first activation fills the controls and ends the setup.
    void showEvent(QShowEvent* Event) override;
    bool CheckOK() override;

private:
    void ShowAutoRange();
    bool FInSetup = true;
};

// The dialog with its corner at APoint: while AUserRange is off it shows AAutoVon and AAutoBis. On OK AUserRange,
// AVon and ABis take the dialog's values (the automatic ones with the flag off) and the result is true; Cancel
// leaves them and gives false.
bool ExecuteSondUserRangeDialog(double AAutoVon, double AAutoBis, bool& AUserRange, double& AVon, double& ABis,
                                quint8 ADefField, const QPoint& APoint);

} // namespace quarvo
