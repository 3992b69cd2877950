// The page of a sieve analysis or pre-sieve analysis (TQClass_GrainFilterAnalysis): the masses of the sample, the
// sieve set and the residue on each sieve in a grid. The masses are checked against each other, the dependent ones
// derived and the analysis recomputed after every entry; a sieving loss above 1 % or below 0 makes the page invalid
// unless the user confirms the first. The page posts no change codes.
#pragma once

#include "pages/grain/GrainPageKit.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <optional>

namespace quarvo {

class TQClass_GrainFilterAnalysis;
class TQuarvoCBDropDownList;
class TQuarvoCxNumericEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

class TQFRM_GrainFilterAnalysis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainFilterAnalysis, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainFilterAnalysis(QWidget* AOwner);
    ~TQFRM_GrainFilterAnalysis() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GrainFilterAnalysis* Analysis() const;

    // the mass chain
    void WetWeightChange();
    void ProbeWeightChange();
    void NetWeightChange();
    void FilterSetsChange(int AIndex);
    // a value entered in a column of the focused sieve row: 1 the residue, 2 the cumulative residue
    void GridValueEntered(int ARow, int AColumn, double AValue);
    void GridRowPosted();
    void RefreshGrid();

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoPanel* pan_Grid;
    TQuarvoPanel* pan_Help;
    TQuarvoPanel* pan_Bottom;
    TQuarvoSpinEdit* tbx_WetWeight;
    TQuarvoSpinEdit* tbx_WetPercent;
    TQuarvoSpinEdit* tbx_ProbeWeight;
    TQuarvoSpinEdit* tbx_NetWeight;
    TQuarvoCxNumericEdit* tbx_NetWeightPercent;
    TQuarvoCxNumericEdit* tbx_PortionWeight;
    TQuarvoCxNumericEdit* tbx_PortionWeightPercent;
    TQuarvoCBDropDownList* ddl_FilterSets;
    TQuarvoCxNumericEdit* tbx_Remainder;
    TQuarvoCxNumericEdit* tbx_Loss;
    TQuarvoCxNumericEdit* tbx_LossPercent;
    TQuarvoCxNumericEdit* tbx_LargestGrain;
    TQuarvoLabel* lbl_Help;

private:
    std::unique_ptr<grainpages::TGrainChoiceList> FFilterSets;
    std::unique_ptr<grainpages::TGrainMeasurementGrid> FGrid;
    double FLossPercent = 0;
    double FLoss = 0;
    // the dry weight last computed from wet mass and water content
    std::optional<double> FExactDry;
    double DryField() const;
    void HandOverSingleSample();
};

} // namespace quarvo
