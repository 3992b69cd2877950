// The evaluation settings of a grain-size analysis (TQClass_GrainChartSetup): the soil classification rule that names
// the sample, the optional area curves, the bedding type after Beyer and, on the curve-type page below, how the curve
// joins the measured points. Rule and area curves are copies of configured items. The page posts no change codes;
// the curve-type page posts its own.
#pragma once

#include "pages/grain/GrainPageKit.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_GrainChartSetup;
class TQFRM_PolyCurve;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_GrainChartSetup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainChartSetup, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainChartSetup(QWidget* AOwner);
    ~TQFRM_GrainChartSetup() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GrainChartSetup* Setup() const;

    void RegulationChange(int AIndex);
    void CurveAreasChange(int AIndex);
    void StorageTypeBeyerChange(int AIndex);
    void ShowCurveAreasClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_Regulation;
    TQuarvoCBDropDownList* ddl_Regulation;
    TQuarvoCheckBox* cbx_ShowCurveAreas;
    TQuarvoCBDropDownList* ddl_CurveAreas;
    TQuarvoLabel* lbl_StorageTypeBeyer;
    TQuarvoCBDropDownList* ddl_StorageTypeBeyer;
    TQuarvoLabel* lbl_Quality;
    TQuarvoSpinEdit* tbx_Quality;
    TQuarvoLabel* lbl_PolyCurve;
    TQFRM_PolyCurve* PolyCurve;

private:
    std::unique_ptr<grainpages::TGrainChoiceList> FRegulations;
    std::unique_ptr<grainpages::TGrainChoiceList> FCurveAreas;
};

} // namespace quarvo
