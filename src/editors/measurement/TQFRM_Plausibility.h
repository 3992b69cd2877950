// The property frames of plausibility rules: TQFRM_Plausibility edits one rule of a measurement data type or of a
// table structure (name, activation, execution mode, action, condition and message, with the macro editor for the
// last two); TQFRM_PlausibilityReport one rule of a report (name, mode, expression and message, each change
// reported to the owner); TQFRM_Plausibilities the rules of one owner in the collection frame, with the import and
// export of the plausibility text file; TQFRM_PlausiCalculator the presentation choice of a plausibility
// calculation, read and written by property number 2 (0 all, 1 plausible, 2 implausible).
//
// Handlers act only after the first SetupEdits. The name check of TQFRM_Plausibility (OnValidateName) shows its
// result beside the name edit and blocks nothing: 364 valid, 93 with 7042 for an empty name, and for a rule below a
// table structure 420 with 9323 when the name's last square brackets are missing or enclose nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include "platform/ClassInfo.h"
#include "tables/TQClass_Plausibilities.h"

namespace quarvo {

class TQClass_Plausibility;
class TQFRM_Collection;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;

// The property of a plausibility calculation that holds its presentation (TPlausiPresentation as a byte).
inline constexpr int PlausiPresentationProperty = 2;

class TQFRM_Plausibility : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Plausibility, TQ3PropertyFrame)
public:
    explicit TQFRM_Plausibility(QWidget* AOwner);

    // Binds the rule; below a table structure the name label carries the field-name hint and the action Message
    // is offered; a rule that may not be edited disables the whole frame panel.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Name and message 5774, condition "$WST:WASSPNN$<20".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_Plausibility* Rule() const;
    // The rule lies below a table structure (class 330).
    bool BelowTableStructure() const;
    void OnValidateName(const QString& AText, int& AImageIndex, QString& AHint) const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Panel_Name;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_Name;
    TQuarvoCheckBox* cbx_Enabled;
    TQuarvoPanel* Panel_Macros;
    TQuarvoLabel* LBMsg;
    TQuarvoMemo* Memo_Message;
    TQuarvoButton* Btn_Build2;
    TQuarvoGroupBox* GBx_ExpressionType;
    TQuarvoRadioButton* RdB_Plausible;
    TQuarvoRadioButton* RdB_Unplausible;
    TQuarvoGroupBox* GBAction;
    TQuarvoRadioButton* rbt_Error;
    TQuarvoRadioButton* rbt_Message;
    TQuarvoRadioButton* rbt_ReadOnly;
    TQuarvoPanel* PNCondition;
    TQuarvoLabel* LBCond;
    TQuarvoMemo* Memo_Formula;
    TQuarvoButton* Btn_Build1;

    void Edit_NameChange();
    void cbx_EnabledClick();
    void RdB_PlausibleClick() { SetMode(false); }
    void RdB_UnplausibleClick() { SetMode(true); }
    void rbt_ErrorClick();
    void rbt_MessageClick();
    void rbt_ReadOnlyClick();
    void Memo_FormulaChange();
    void Memo_MessageChange();
    void Btn_Build1Click();
    void Btn_Build2Click();

private:
    void SetMode(bool AUnplausible);
    void MarkCompareDifferences();
};

class TQFRM_PlausibilityReport : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PlausibilityReport, TQ3PropertyFrame)
public:
    explicit TQFRM_PlausibilityReport(QWidget* AOwner);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Plausibility* Rule() const;
    // The nearest report above the rule has a selected data source; true without a report.
    bool ReportHasDataSource() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Panel_Name;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_Name;
    TQuarvoPanel* Panel_ExpressionType;
    TQuarvoGroupBox* GBx_ExpressionType;
    TQuarvoRadioButton* RdB_Plausible;
    TQuarvoRadioButton* RdB_Unplausible;
    TQuarvoPanel* Panel_Macros;
    TQuarvoLabel* LB2;
    TQuarvoMemo* Memo_Formula;
    TQuarvoButton* Btn_Build1;
    TQuarvoLabel* LB3;
    TQuarvoMemo* Memo_Message;
    TQuarvoButton* Btn_Build2;

    // 201 for the name, 203 for everything else.
    void Edit_NameChange();
    void RdB_PlausibleClick() { SetMode(false); }
    void RdB_UnplausibleClick() { SetMode(true); }
    void Memo_FormulaChange();
    void Memo_MessageChange();
    // Nothing without a data source of the report; otherwise the macro editor, and 203 however it ended.
    void Btn_Build1Click();
    void Btn_Build2Click();

private:
    void SetMode(bool AUnplausible);
};

class TQFRM_Plausibilities : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Plausibilities, TQ3PropertyFrame)
public:
    explicit TQFRM_Plausibilities(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* pan_Top;
    TQuarvoButton* btn_Import;
    TQuarvoButton* btn_Export;
    TQuarvoPanel* pan_Bottom;
    TQFRM_Collection* CollectionFrame;

    void btn_ExportClick();
    // The list and the tree follow also after a cancelled or failed import.
    void btn_ImportClick();
    // Text 7492 with "(*.txt)|*.txt".
    static QString PlausibilityFileFilter();
};

class TQFRM_PlausiCalculator : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PlausiCalculator, TQ3PropertyFrame)
public:
    explicit TQFRM_PlausiCalculator(QWidget* AOwner);
    void SetupEdits() override;
    // RB3 after the base help mode.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoRadioButton* RB3;

    // The presentation of the button (0 all, 1 plausible, 2 implausible); change type 203.
    void RB1Click() { SetPresentation(0); }
    void RB2Click() { SetPresentation(1); }
    void RB3Click() { SetPresentation(2); }

private:
    void SetPresentation(quint8 APresentation);
};

} // namespace quarvo
