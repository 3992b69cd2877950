// The page of a report data source's line options: empty, identical and measurement-less lines and how sample
// ground descriptions join the lines. It edits the data source that encloses the options object and reports change
// code 203 after each change.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QSpinBox;

namespace quarvo {

class TQClass_ReportDataSource;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_ReportLineOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ReportLineOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_ReportLineOptions(QWidget* AOwner);
    void SetupEdits() override;
    // The data source of the options object; none outside one.
    TQClass_ReportDataSource* DataSource() const;

    TQuarvoPanel* FramePanel;
    TQuarvoCheckBox* CBCheckEmpty;
    TQuarvoLabel* LBEmpty;
    // The first column checked for emptiness, shown from 1 (stored from 0).
    QSpinBox* EDCheckCol;
    TQuarvoCheckBox* CBRemIL;
    TQuarvoCheckBox* cbx_RemoveLinesDistinct;
    TQuarvoCheckBox* CBRemWMes;
    TQuarvoGroupBox* GBSampleGD;
    TQuarvoRadioButton* RBTop;
    TQuarvoRadioButton* RBAll;

private:
    void Changed();
};

} // namespace quarvo
