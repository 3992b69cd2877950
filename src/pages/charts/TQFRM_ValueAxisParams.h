// The scaling page of a value axis (TQClass_ValueAxisParams): main divisions by width or by number and the help
// ticks, the displayed interval (automatic or user-defined, edited in the range pop-up that the two interval fields
// open when entered), logarithmic and mirrored axes, a fixed spacing of the main divisions on paper and, for the axis
// of a single series only, the decimals of its labels. Division, interval, log, mirror and spacing changes post
// 213, help ticks 201, the decimals panel 202.
//
// The width edit is limited to 1..100 on a logarithmic axis, else to 0..1000000 with the minimum raised to a
// hundredth of a user-defined interval; a width is stored as the limited value. With an automatic interval the page
// writes the element's value range (0 and 0 without drawn values) into the interval when it loads, posting nothing.
#pragma once

#include "pages/charts/AxisPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ValueAxisParams;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_ValueAxisParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ValueAxisParams, TQ3PropertyFrame)
public:
    explicit TQFRM_ValueAxisParams(QWidget* AOwner);
    // Hides the decimals panel unless the scaling lies under a data-sequence series.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ValueAxisParams* Params() const;

    // The automatic interval: the enclosing column's value range, 0 and 0 outside a column.
    void GetAutoRange(double& AVon, double& ABis) const;
    // The range pop-up below the "Interval" label with the focus on "from" (0) or "to" (1); on OK the interval and
    // the flag are stored (from below 0 becomes 0, to below 0 becomes 1 on a logarithmic axis). The focus goes back
    // to the property tree and 213 is posted in either case.
    void ExecuteRangeDialog(quint8 ADefField);

    TQuarvoPanel* PNGroup;
    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* REEdit;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahlMain;
    TQuarvoLabel* LBHelp;
    TQuarvoSpinEdit* EdHelp;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBRange;
    TQuarvoCheckBox* CBUserRange;
    TQuarvoLabel* LBVon;
    TQuarvoSpinEdit* REUserXV;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REUserXB;
    TQuarvoCheckBox* CBLog;
    TQuarvoCheckBox* CBSpiegel;
    TQuarvoBevel* Bevel2;
    TQuarvoCheckBox* CBAbstand;
    TQuarvoSpinEdit* REAbstand;
    TQuarvoPanel* PNKomma;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBCutDec;
    TQuarvoCheckBox* CBExp;

private:
    chartpages::TAxisDivisions Divisions() const;
    void ApplyWidthLimits();
    void ShowInterval(double AVon, double ABis);
};

} // namespace quarvo
