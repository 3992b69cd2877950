// The switches of a chart's design (TQClass_QDChartDesign: the user-drawn areas, labels and symbols) and of the
// opaque background of the chart template (TQClass_QDChartTemplate) and the pie template
// (TQClass_QDChartTemplateSingleCharts). Each switch posts 201.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_QDChartDesign;
class TQuarvoCheckBox;

class TQFRM_QDChartDesign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartDesign, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartDesign(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartDesign* Design() const;

    TQuarvoCheckBox* CBDrawPolys;
    TQuarvoCheckBox* CBDrawText;
    TQuarvoCheckBox* CBDrawSymbols;
};

// The background switch of either template: the page reads and writes the object's BackGroundOpaque.
class TQFRM_QDChartTemplate : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartTemplate, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartTemplate(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoCheckBox* CBOpaque;

protected:
    // The stored switch of the edited template; false without one.
    virtual bool Opaque() const;
    virtual void SetOpaque(bool AValue);
};

class TQFRM_QDChartTemplateSingleCharts : public TQFRM_QDChartTemplate {
    QUARVO_FRAME_CLASS(TQFRM_QDChartTemplateSingleCharts, TQFRM_QDChartTemplate)
public:
    using TQFRM_QDChartTemplate::TQFRM_QDChartTemplate;

protected:
    bool Opaque() const override;
    void SetOpaque(bool AValue) override;
};

} // namespace quarvo
