// The page of the Koehn analysis of a sample (TQClass_GrainKoehnAnalysis): the initial weight (typed, or taken in
// proportion from the sieve analysis's last passing), the weight of the dispersing agent, the choice of a configured
// Koehn sieve set, which replaces the analysis's sieves by the set's and the pan, and the residues in a grid, single
// or cumulative, from which the percentages are computed again on every posted row. Rows come only from a set.
// A choice the sieve analysis does not allow is refused (5371, 5373) and changes nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_GrainFilterAnalysis;
class TQClass_GrainKoehnAnalysis;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

namespace grainpages {
class TGrainMeasurementGrid;
}

class TQFRM_GrainKoehnAnalysis : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainKoehnAnalysis, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainKoehnAnalysis(QWidget* AOwner);
    ~TQFRM_GrainKoehnAnalysis() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_GrainKoehnAnalysis* Analysis() const;
    // The sample's sieve analysis; none outside a sample.
    TQClass_GrainFilterAnalysis* SieveAnalysis() const;

    void FilterSetsChange(int AIndex);
    void WeightChange();
    void FromFilterAnalysisClick();
    // A residue (column 1) or a summed residue (column 2) entered in the row.
    void GridValueEntered(int ARow, int AColumn, double AValue);
    void GridRowPosted();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_NetWeight;
    TQuarvoSpinEdit* tbx_NetWeight;
    TQuarvoLabel* lbl_DispWeight;
    TQuarvoSpinEdit* tbx_DispWeight;
    TQuarvoLabel* lbl_FilterSets;
    TQuarvoCBDropDownList* ddl_FilterSets;
    TQuarvoCheckBox* cbx_FromFilterAnalysis;
    TQuarvoPanel* pan_Grid;
    grainpages::TGrainMeasurementGrid* Grid() const { return FGrid.get(); }

private:
    // The drop-down on the configured Koehn set of the analysis's set name (the last of that name; none without).
    void SelectStoredSet();
    void RefillTable();
    std::unique_ptr<grainpages::TGrainMeasurementGrid> FGrid;
};

} // namespace quarvo
