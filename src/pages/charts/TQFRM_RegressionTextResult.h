// The page of one statistical result text of a time-line chart: which result it shows, where it stands in the chart
// (X and Y, four decimals, no limits) and whether it is clipped at the chart area. A text under a regression offers
// the ten regression results, any other text the four results of a curve fit; a stored type the list does not offer
// selects nothing. Choosing a result renews the node's caption and its children (the test settings of the result).
// Every change posts 201.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QtGlobal>

#include <span>

namespace quarvo {

class TQClass_RegressionTextResult;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
enum class TRegrResTextType : quint8;

// One entry of a list of result types: the type and the text number of its name.
struct TRegressionTextTypeEntry {
    TRegrResTextType TextType;
    quint16 Text;
};

// The result types offered under a regression, in list order.
std::span<const TRegressionTextTypeEntry> RegressionResultTextTypes();
// The result types offered under a curve fit, in list order.
std::span<const TRegressionTextTypeEntry> CurveFitResultTextTypes();

class TQFRM_RegressionTextResult : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_RegressionTextResult, TQ3PropertyFrame)
public:
    explicit TQFRM_RegressionTextResult(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_RegressionTextResult* TextResult() const;
    // The list that applies to the page's text: the regression results when a regression encloses it.
    std::span<const TRegressionTextTypeEntry> OfferedTextTypes() const;

    TQuarvoLabel* LBX1;
    TQuarvoSpinEdit* REX;
    TQuarvoLabel* LBY1;
    TQuarvoSpinEdit* REY;
    TQuarvoCheckBox* CBClip;
    TQuarvoLabel* LB_TextType;
    TQuarvoCBDropDownList* CB_TextTypes;
};

} // namespace quarvo
