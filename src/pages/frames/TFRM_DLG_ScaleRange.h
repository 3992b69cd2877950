// The two pop-ups of the vertical scale page: the display interval (from, to, automatic) and the user-defined page
// break (on, at). Both are borderless in a highlighted frame; Esc cancels, Enter confirms. A refused OK shows its
// warning under text 1635 and keeps the dialog open; nothing here raises.
#pragma once

#include "shell/QuarvoValueDialogs.h"

#include <QPoint>

namespace quarvo {

class TQuarvoCheckBox;

// "from", "to" and "automatic". While "automatic" is on the interval shows 0 to AutoBis; a value changed by hand
// clears "automatic". OK refuses from >= to without "automatic" (message 1037).
class TFRM_DLG_ScaleRange : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_ScaleRange(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBVon;
    TQuarvoSpinEdit* REVon;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REBis;
    TQuarvoCheckBox* CBAutoRange;

    // The automatic end: the deepest element of the frame.
    double AutoBis = 0;
    double Von = 0;
    double Bis = 0;
    bool AutoRange = false;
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

// "User-defined" and the page-break depth "at". OK refuses a page break on with a depth of 0 or less (message 2603).
class TFRMDLG_PageWrap : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_PageWrap(QWidget* AOwner = nullptr);

    TQuarvoCheckBox* CBWrap;
    TQuarvoLabel* LBBei;
    TQuarvoSpinEdit* REBei;

    bool Wrap = false;
    double Bei = 0;

protected:
    void showEvent(QShowEvent* Event) override;
    bool CheckOK() override;

private:
    bool FInSetup = true;
};

// The interval dialog with its top-left corner at APoint (kept on the screen). On OK AVon, ABis and AAutoRange take
// the dialog's values and the result is true; Cancel leaves them and gives false.
bool ExecuteScaleRangeDialog(double AAutoBis, bool& AAutoRange, double& AVon, double& ABis, quint8 ADefField,
                             const QPoint& APoint);
// The page-break dialog at APoint. After OK both values are written back and the result tells whether either
// differs from what was passed in; Cancel writes nothing and gives false.
bool ExecutePageWrapDialog(bool& AWrap, double& ABei, const QPoint& APoint);

} // namespace quarvo
