// The measurement-value event of a regression, generator or checked fixed line and its field actions: which data
// type the event writes to and when it fires, and for each action the target field and its value (a code of the
// field's dictionary, or free text). These pages report no change to the graphics window.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QRadioButton;

namespace quarvo {

class TQClass_EventFieldAction;
class TQClass_RegressionMesValueEvent;
class TQuarvoComboBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_RegressionMesValueEvent : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionMesValueEvent, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionMesValueEvent(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_RegressionMesValueEvent* Event() const;
    void TriggerClick();
    // A different data type is stored at once without field actions; with them only after 10195 is confirmed,
    // which deletes the actions; otherwise the list shows the stored type again.
    void DataTypeChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_DestDatatype;
    TQuarvoComboBox* DropDown_Datatypes;
    TQuarvoLabel* LB_TriggerAt;
    QRadioButton* RB_Exceed;
    QRadioButton* RB_Below;
    QRadioButton* RB_BelowOrExceed;
    QRadioButton* RB_InRange;

private:
    void SelectStoredDataType();
};

class TQFRM_EventFieldAction : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_EventFieldAction, TQ3PropertyFrame)
public:
    explicit TQFRM_EventFieldAction(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_EventFieldAction* Action() const;
    void DestFieldChange();
    void AlarmValueChange();
    void DestFieldValueChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_DestField;
    TQuarvoComboBox* CBX_DestFieldNames;
    TQuarvoLabel* LB_DestFieldValue;
    TQuarvoComboBox* CBX_AlarmValues;
    TQuarvoEdit* Edit_DestFieldValue;

private:
    // The code list of the field's dictionary, or the free edit (always while Lindquell is on).
    void SetupValueControls();
};

void RegisterRegressionEventPages();

} // namespace quarvo
