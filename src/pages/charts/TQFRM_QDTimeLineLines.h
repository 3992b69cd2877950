// The straight lines a series carries and the protocol switch of a regression.
// - TQFRM_QDTimeLineFixedLine: a line at a fixed value on the left or right axis, whether it is drawn (201) and
//   shown in the legend (203; enabled only while the line is drawn), with its pen as the sub-page "SubFrameLine".
// - TQFRM_QDTimeLineSpecial: a calculated line of a time-line or chart series: its kind (object data and weighted
//   average only on a time-line series), the values it is computed from, the macro of "Object data" (from the macro
//   dialog only, enabled only on a data series), the legend label (translated), whether it is drawn and shown in
//   the legend, and its pen. A stored kind the list lacks shows "Mean value" and stays stored. Every change 203.
// - TQFRM_QDTimeLineRegression: the detailed protocol. A change posts 203 when the log options can log, else 293
//   (the document is marked changed without a recalculation), and the log-options node follows the switch.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

namespace quarvo {

class TQClass_QDTimeLineFixedLine;
class TQClass_QDTimeLineRegression;
class TQClass_QDTimeLineSpecial;
class TQFRM_BasicLineHorz;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineFixedLine : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineFixedLine, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineFixedLine(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineFixedLine* FixedLine() const;

    TQuarvoCheckBox* CB_Show;
    TQuarvoCheckBox* CB_Legend;
    TQuarvoLabel* LBValue;
    TQuarvoSpinEdit* VEdit;
    TQuarvoLabel* LBAxis;
    TQuarvoRadioButton* RBLeft;
    TQuarvoRadioButton* RBRight;
    TQuarvoBevel* BV1;
    TQFRM_BasicLineHorz* LineFrame;
};

// The names of the kinds of calculated line, by TtlsLine.
using TSLineTypeNames = std::array<QString, 11>;

class TQFRM_QDTimeLineSpecial : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineSpecial, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineSpecial(QWidget* AOwner);
    // Hands the pen to the line sub-page and fills the kind list for the line's owner.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineSpecial* Special() const;
    // The macro dialog for the macro of "Object data"; OK stores and posts 203. The focus goes back to the property
    // tree in every case.
    void EditMacro();

    TQuarvoCheckBox* CB_Show;
    TQuarvoCheckBox* CB_Legend;
    TQuarvoLabel* LBType;
    TQuarvoCBDropDownList* DRType;
    TQuarvoButtonEdit* EDMacro;
    TQuarvoLabel* LBCalc;
    TQuarvoRadioButton* RBShow;
    TQuarvoRadioButton* RBFull;
    TQuarvoBevel* BV2;
    TQuarvoLabel* LBL;
    TQuarvoEdit* EDLT;
    TQuarvoBevel* BV1;
    TQFRM_BasicLineHorz* LineFrame;
    bool IsOnTimeLineSerie = false;
    TSLineTypeNames SLineTypeNames;

private:
    void EnableMacro();
};

class TQFRM_QDTimeLineRegression : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineRegression, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineRegression(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDTimeLineRegression* Regression() const;

    TQuarvoCheckBox* CB_WriteLogFile;
};

} // namespace quarvo
