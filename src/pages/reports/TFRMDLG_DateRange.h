// The pop-up in which the annual statistics page edits its user-defined period: "from" and "to" as date edits in a
// borderless frame with a highlighted border; Esc cancels, Enter confirms. OK keeps the dialog open while either
// edit holds no date (its error icon shows) or "to" is not later than "from" (message 3375 under 1635). Nothing
// here raises.
#pragma once

#include "platform/DateTime.h"
#include "shell/QuarvoValueDialogs.h"

#include <QPoint>

namespace quarvo {

class TQuarvoDateEdit;
class TQuarvoLabel;

class TFRMDLG_DateRange : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_DateRange(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBVon;
    TQuarvoDateEdit* EDVon;
    TQuarvoLabel* LBBis;
    TQuarvoDateEdit* EDBis;
    // 0 puts the focus on "from", 1 on "to".
    quint8 DefField = 0;

protected:
    void showEvent(QShowEvent* Event) override;
    bool CheckOK() override;
};

// The dialog with its corner at APoint, kept on the monitor's work area, showing AStart and AEnd. True on OK with
// both dates written back; false on Cancel, both left as they were.
bool ExecuteDateRangeDialog(TDateTime& AStart, TDateTime& AEnd, quint8 ADefField, const QPoint& APoint);

} // namespace quarvo
