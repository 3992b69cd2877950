// The pages that decide what a time-line series is. The series page: the name (right-trimmed, 293), the kind of
// the six (kind 2 and any unknown kind show "Default line"; no button checked stores 2; the tree then shows the
// children of the new kind) and an own time period whose ends come from the point-in-time dialog (203). The data
// source page of a data series: object (1), filters (8), samples (9, also shown for any other stored value) or a
// query (0, whose name is the last bracket content of the edit), the measurement point (only for filters and
// samples), the object of a multi-object frame, the parameter expression from the macro dialog and zero for
// missing values; 203 throughout.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_QDTimeLineDataSource;
class TQClass_QDTimeLineSerie;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_QDTimeLineSerie : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineSerie, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineSerie(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineSerie* Serie() const;
    // The point-in-time dialog for the period's start (AEnd false) or end; OK stores, shows and posts 203, Cancel
    // changes nothing.
    void EditAbsolute(bool AEnd);
    // The button of a kind (0 to 5).
    TQuarvoRadioButton* KindButton(int AKind) const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoGroupBox* GBType;
    TQuarvoRadioButton* RBData;
    TQuarvoRadioButton* RBAgg;
    TQuarvoRadioButton* RBFix;
    TQuarvoRadioButton* RBRegression;
    TQuarvoRadioButton* RBGenerator;
    TQuarvoRadioButton* RBCheckedFixedLine;
    TQuarvoGroupBox* GBTimeRange;
    TQuarvoCheckBox* CBUseRange;
    TQuarvoLabel* LBStartDate;
    TQuarvoButtonEdit* EdVon;
    TQuarvoLabel* LBEndDate;
    TQuarvoButtonEdit* EdBis;

private:
    void EnableDates();
};

class TQFRM_QDTimeLineDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDTimeLineDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_QDTimeLineDataSource(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDTimeLineDataSource* Source() const;
    // The macro dialog for the formula; OK stores and posts 203; the focus goes back to the tree either way.
    void EditFormula();
    void ChooseQuery();
    void SetINVIndexState();
    void SetINVObjektHint();
    void SetObjektHint();

    TQuarvoGroupBox* GBx_MstArt;
    TQuarvoRadioButton* RdB_Location;
    TQuarvoRadioButton* RdB_Filters;
    TQuarvoRadioButton* RdB_Samples;
    TQuarvoRadioButton* RdB_Query;
    TQuarvoImage* Leg1;
    TQuarvoImage* Leg2;
    TQuarvoImage* Leg3;
    TQuarvoImage* Leg4;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQuarvoGroupBox* GBINV;
    TQuarvoLabel* LBInvIndex;
    TQuarvoSpinEdit* EdINVIndex;
    TQuarvoLabel* Lab_Formula;
    TQuarvoLabel* LBHint;
    TQuarvoButtonEdit* Edt_Formula;
    TQuarvoCheckBox* CBNULLNumericToZero;

    // The element that owns the data source; none until an object is set, and maybe none then.
    TQClass_GraphicElementar* GraphicElementar = nullptr;
};

} // namespace quarvo
