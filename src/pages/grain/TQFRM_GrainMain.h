// The top page of one grain-size analysis of a sample (TQClass_GrainMain): the analysis kind, the data of the test,
// the list of fractions and the switches that decide which sub-analyses exist. Switching to a kind that drops a
// sub-analysis asks first; a change of kind or switch rebuilds the analysis's child nodes. The page posts no change
// codes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QDateTimeEdit;

namespace quarvo {

class TQClass_GrainMain;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

class TQFRM_GrainMain : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GrainMain, TQ3PropertyFrame)
public:
    explicit TQFRM_GrainMain(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GrainMain* Analysis() const;

    void AnalysisTypeChange(int AIndex);
    void FilterPortionClick();
    void TextChange();
    void CompletedChange();
    void ExtractionDateChange();
    void PreSieveClick();
    // "Analyse soil type": the list of fractions from the measured values and the chosen rule.
    void RatesButtonClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_AnalysisType;
    TQuarvoCBDropDownList* ddl_AnalysisType;
    TQuarvoEdit* tbx_Number;
    TQuarvoButtonEdit* tbx_Rates;
    TQuarvoEdit* tbx_ExtractionType;
    TQuarvoEdit* tbx_Person;
    QDateTimeEdit* dtp_Completed;
    QDateTimeEdit* dtp_ExtractionDate;
    TQuarvoMemo* mem_Comment;
    TQuarvoLabel* lbl_SoilType;
    TQuarvoEdit* tbx_SoilType;
    TQuarvoCheckBox* cbx_FilterPortion;
    TQuarvoCheckBox* cbx_PreSieve;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Refill();
};

} // namespace quarvo
