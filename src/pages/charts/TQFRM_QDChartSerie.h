// The pages of a chart series and its parts:
// - TQFRM_QDChartSerie: the series' name (stored without trailing blanks, the node follows; 202) and whether the
//   legend shows it (203).
// - TQFRM_QDChartPointLabel: the text labels at the points, switched (201) and written as a text macro (one CR
//   between lines, trailing blanks and line breaks dropped; 203), built in the macro dialog.
// - TQFRM_QDChartLineConnection: the connecting line (201; the legend switch is enabled only while it is drawn), its
//   legend entry (203) and the sort field, the name inside the last square brackets (203).
// - TQFRM_QDChartXYSeriesParameters: own x and y formulas of an XY series, edited in the macro dialog only (203).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QPushButton;

namespace quarvo {

class TQClass_QDChartLineConnection;
class TQClass_QDChartPointLabel;
class TQClass_QDChartSerie;
class TQClass_QDChartXYSeriesParameters;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;

class TQFRM_QDChartSerie : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartSerie, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartSerie(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartSerie* Serie() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoCheckBox* CBLegend;
};

class TQFRM_QDChartPointLabel : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartPointLabel, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartPointLabel(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartPointLabel* Label() const;

    TQuarvoCheckBox* CBDrawLabel;
    TQuarvoMemo* TextMemo;
    QPushButton* BTCreate;
};

class TQFRM_QDChartLineConnection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartLineConnection, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartLineConnection(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartLineConnection* Connection() const;

    TQuarvoCheckBox* CBDrawConnection;
    TQuarvoCheckBox* CB_Legend;
    TQuarvoLabel* LBSortField;
    TQuarvoButtonEdit* EDSortField;
};

class TQFRM_QDChartXYSeriesParameters : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QDChartXYSeriesParameters, TQ3PropertyFrame)
public:
    explicit TQFRM_QDChartXYSeriesParameters(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QDChartXYSeriesParameters* Parameters() const;
    // The macro dialog for the x (1) or y (2) formula; the focus goes back to the property tree in every case.
    void EditFormula(int APropID);

    TQuarvoLabel* LBFormulas;
    TQuarvoLabel* LBX;
    TQuarvoButtonEdit* EDXAxis;
    TQuarvoLabel* LBY;
    TQuarvoButtonEdit* EDYAxis;
};

} // namespace quarvo
