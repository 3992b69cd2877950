// The page of a hydrometer (sedimentation) analysis (TQClass_GrainAlluviumAnalysis): the hydrometer and dispersing
// agent, the grain density, the start of the test, the way the dry mass was determined and the readings in a grid.
// The masses give the dry mass Md and the under-water mass Mu; a mass entry that contradicts another stores nothing
// and marks the field at fault red. For a combined analysis the page also offers the curve alignment and the choice
// between one sample and different samples. The page posts no change codes.
#pragma once

#include "pages/grain/GrainPageKit.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QDateTimeEdit;

namespace quarvo {

class TQClass_GrainAlluviumAnalysis;
class TQClass_Record;
class TQuarvoCaptionPanel;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_GrainAlluviumAnalysis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainAlluviumAnalysis, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainAlluviumAnalysis(QWidget* AOwner);
    ~TQFRM_GrainAlluviumAnalysis() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GrainAlluviumAnalysis* Analysis() const;

    // Md and Mu from the mass fields; ASender is the field or button that asked. Nothing is stored when a check
    // fails.
    void CalcMass(QObject* ASender);
    // a value entered in a column of the focused reading
    void GridValueEntered(int ARow, int AColumn, TQClass_Record& ARecord);
    void RecalcAndRefresh();

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoPanel* pan_Grid;
    TQuarvoCBDropDownList* ddl_Areometers;
    TQuarvoCBDropDownList* ddl_Dispersions;
    TQuarvoSpinEdit* tbx_GrainDensity;
    QDateTimeEdit* dtp_Date;
    QDateTimeEdit* dtp_Time;
    TQuarvoRadioButton* rbt_SingleProbe;
    TQuarvoRadioButton* rbt_MultiProbe;
    TQuarvoRadioButton* rbt_equal_din;
    TQuarvoRadioButton* rbt_equal_last;
    TQuarvoLabel* lbl_DryMass;
    TQuarvoRadioButton* rbt_Dry;
    TQuarvoRadioButton* rbt_UnderWater;
    TQuarvoCheckBox* cbx_DryWetMass;
    TQuarvoCaptionPanel* cpa_DrySample;
    TQuarvoCaptionPanel* cpa_WetSample;
    TQuarvoPanel* pan_DryMass;
    TQuarvoSpinEdit* tbx_DryMassCompl2;
    TQuarvoSpinEdit* tbx_Flask2;
    TQuarvoPanel* pan_WetMass;
    TQuarvoSpinEdit* tbx_WetMassCompl3;
    TQuarvoSpinEdit* tbx_Flask3;
    TQuarvoPanel* pan_DryWetMass;
    TQuarvoSpinEdit* tbx_WetMassCompl1;
    TQuarvoSpinEdit* tbx_Flask1;
    TQuarvoSpinEdit* tbx_DryMass1;
    TQuarvoSpinEdit* tbx_WetMass1;
    TQuarvoSpinEdit* tbx_Water1;

private:
    void ApplyVisibility();
    void ChoiceTaken();
    void StartTimeChange();
    QList<TQuarvoSpinEdit*> MassFields() const;
    std::unique_ptr<grainpages::TGrainChoiceList> FAreometers;
    std::unique_ptr<grainpages::TGrainChoiceList> FDispersions;
    std::unique_ptr<grainpages::TGrainMeasurementGrid> FGrid;
    QList<QWidget*> FMassLabels;
};

} // namespace quarvo
