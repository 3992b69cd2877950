// The pages that edit only the interval of a value axis where the full scaling page does not fit: the axis of a
// data-sequence series that shares the parameter axis of its sequence (TQFRM_ValueAxisRange), the own axis of the
// second and every later series when each series has one (TQFRM_DataSeqValueAxisEachSerie), and the extended range
// options of an automatically scaled axis on a time-line chart (TQFRM_ExtValueAxisRange).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_ExtValueAxisRange;
class TQClass_ValueAxisParams;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// UserRange (3), UserVon (4), UserBis (5), LogScale (7) and Spiegel (8), each posting 213. While the range is
// automatic, filling and switching it off store the data range of the enclosing data sequence (0 and 0 without
// one). Switching it on or entering "from" or "to" opens the user-range pop-up; a negative start of a logarithmic
// axis becomes 0, a negative end 1; OK or Cancel, 213 is posted.
class TQFRM_ValueAxisRange : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ValueAxisRange, TQ3PropertyFrame)
public:
    explicit TQFRM_ValueAxisRange(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ValueAxisParams* Params() const;

    // The data range of the enclosing data-sequence element; 0 and 0 without one.
    void GetAutoRange(double& AVon, double& ABis) const;
    // The pop-up on the stored values; ADefField 1 puts the focus on "to".
    void ExecuteRangeDialog(quint8 ADefField);

    TQuarvoPanel* PNRange;
    TQuarvoCheckBox* CBUserRange;
    TQuarvoLabel* LBv;
    TQuarvoSpinEdit* REUserXV;
    TQuarvoLabel* LBb;
    TQuarvoSpinEdit* REUserXB;
    TQuarvoCheckBox* CBLog;
    TQuarvoCheckBox* CBSpiegel;

protected:
    // AOwnLayout false: the descendant places PNRange among its own parts.
    TQFRM_ValueAxisRange(QWidget* AOwner, bool AOwnLayout);
    // The range controls filled from the axis (storing the automatic range).
    void ShowRange();
    // After the range or the logarithmic scale changed; nothing here.
    virtual void RangeChanged() {}
    // The pop-up's top-left corner on the screen: the check box's left and top edge.
    virtual QPoint DialogCorner() const;
};

// Four parts from the top: the divisions, UseAnzahlHaupt (9) with Step (1) or AnzahlHaupt (10), posting 213; the
// range as on the range page; the number format, Decimals (11), CutDec (14), UseExponent (16); the position,
// DrawAxis (19) and YDrawOffset (18, tenths of a millimetre shown in whole millimetres), each posting 202. An axis
// outside a data-sequence series shows only the divisions and the range. The step is limited to 1 to 100 on a
// logarithmic axis, else from 0 (a hundredth of the user range) up to 1,000,000.
class TQFRM_DataSeqValueAxisEachSerie : public TQFRM_ValueAxisRange {
    QUARVO_FRAME_CLASS(TQFRM_DataSeqValueAxisEachSerie, TQFRM_ValueAxisRange)
public:
    explicit TQFRM_DataSeqValueAxisEachSerie(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The limits of the step field from the logarithmic scale and the shown range.
    void ApplyStepLimits();

    TQuarvoPanel* PNDivisions;
    TQuarvoRadioButton* RBMain;
    TQuarvoSpinEdit* REEdit;
    TQuarvoLabel* LBOder;
    TQuarvoRadioButton* RBAnzahl;
    TQuarvoSpinEdit* EdAnzahlMain;
    TQuarvoLabel* LBRange;
    TQuarvoPanel* PNFormat;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoCheckBox* CBCutDec;
    TQuarvoCheckBox* CBExp;
    TQuarvoCheckBox* CBDraw;
    TQuarvoLabel* LBYOff;
    TQuarvoSpinEdit* EDOffY;

protected:
    void RangeChanged() override { ApplyStepLimits(); }
    // The "Interval" label's left edge and its bottom edge plus 5 pixels.
    QPoint DialogCorner() const override;
};

// UseMinRange (1) with MinRange (2), RangeData (3) with RangeDataSerie (4), the upper and lower type (5, 6) by two
// buttons each and their macros (7, 8) through the macro editor; every change posts 203. A stored trdt_Difference
// checks neither button and leaves its macro field disabled.
class TQFRM_ExtValueAxisRange : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ExtValueAxisRange, TQ3PropertyFrame)
public:
    explicit TQFRM_ExtValueAxisRange(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_ExtValueAxisRange* Range() const;
    // The enabled states from the check boxes and the option buttons.
    void SetStatus();

    TQuarvoCheckBox* CBUseMinRange;
    TQuarvoSpinEdit* REMinRange;
    TQuarvoCheckBox* CBRangeData;
    TQuarvoLabel* LBSerie;
    TQuarvoSpinEdit* EDSerie;
    TQuarvoLabel* LBUpper;
    TQuarvoRadioButton* RBUpperAbs;
    TQuarvoRadioButton* RBUpperMax;
    TQuarvoButtonEdit* EDUpperMacro;
    TQuarvoLabel* LBLower;
    TQuarvoRadioButton* RBLowerAbs;
    TQuarvoRadioButton* RBLowerMax;
    TQuarvoButtonEdit* EDLowerMacro;

private:
    // The macro editor on property 7 (AUpper) or 8.
    void EditMacro(bool AUpper);
};

void RegisterValueAxisRangePages();

} // namespace quarvo
