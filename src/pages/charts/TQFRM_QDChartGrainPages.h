// The pages of a grain-size chart:
// - TQFRM_QDChartGrain: sum or distribution curve, and the area curves of the grain-size configuration drawn behind
//   it (203 for each change). A filling leaves the area-curve switch and list disabled.
// - TQFRM_QDChartDataSourceGrain, for the frame key of a grain-size chart's data source: the sample number of a
//   multi-object frame (1 to 65000, 203), enabled only inside such a frame; its hint names that sample's object.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_QDChartDataSource;
class TQClass_QDChartGrain;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

namespace grainpages {
class TGrainChoiceList;
}

class TQFRM_QDChartGrain : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartGrain, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartGrain(QWidget* AOwner);
    ~TQFRM_QDChartGrain() override;
    void SetupEdits() override;
    // The page shows no demonstration values.
    void SetHelpCtrlClassMode(bool) override {}
    TQClass_QDChartGrain* Chart() const;

    TQuarvoLabel* lbl_Hint;
    TQuarvoCheckBox* cbx_DrawCurveArea;
    TQuarvoCBDropDownList* ddl_CurveArea;
    TQuarvoRadioButton* rbt_Summe;
    TQuarvoRadioButton* rbt_Verteilung;

private:
    std::unique_ptr<grainpages::TGrainChoiceList> FCurveAreas;
};

class TQFRM_QDChartDataSourceGrain : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartDataSourceGrain, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartDataSourceGrain(QWidget* AOwner);
    // Keeps the nearest graphic element above the data source, or none.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_QDChartDataSource* Source() const;

    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

private:
    // The element's name hint of the sample's object on the spin edit and the group; empty without an element.
    void SetHints();
    TQClass_GraphicElementar* FElement = nullptr;
};

} // namespace quarvo
