// The pop-up in which the axis page of a depth scale edits its user-defined range: from, to and "User-defined",
// borderless in a highlighted frame; Esc cancels, Enter confirms. With the flag it was given set, OK refuses a range
// against the scale's direction (increasing: to must be above from, message 1222; otherwise from above to, 1223;
// both under 1635) and stays open with the typed values. The check box shows the given flag, and the dialog returns
// that flag unchanged. Nothing here raises.
#pragma once

#include "logs/TQClass_DrawDepthScale.h"
#include "shell/QuarvoValueDialogs.h"

#include <QPoint>

namespace quarvo {

class TQuarvoCheckBox;

class TGRF_MeterRange : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_MeterRange(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBVon;
    TQuarvoSpinEdit* REVon;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REBis;
    TQuarvoCheckBox* CBUserRange;

    double Von = 0;
    double Bis = 0;
    bool UserRange = false;
    // The focus goes to the end when set, else to the start.
    bool DefField = false;
    TDepthScaleDirection MDirection = TDepthScaleDirection::dsc_down;

protected:
    void showEvent(QShowEvent* Event) override;
    bool CheckOK() override;

private:
    bool FShown = false;
};

// The dialog with its corner at APoint. True on OK with AVon and ABis as typed, limited to the edits' range
// (AUserRange as given); Cancel leaves them and gives false.
bool ExecuteMeterRangeDialog(TDepthScaleDirection ADirection, double& AVon, double& ABis, bool& AUserRange,
                             bool ADefField, const QPoint& APoint);

} // namespace quarvo
