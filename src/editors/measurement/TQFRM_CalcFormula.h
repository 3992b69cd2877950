// The frames of a calculated field (TQClass_CalcFormula) and of the code-scanner settings (TQClass_CodeScanConfig)
// of a measurement data type or a table structure. Both write every change into the object at once. Field choices
// end with the field name in square brackets; only that name is stored.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_CalcFormula;
class TQClass_CodeScanConfig;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TStringList;

// The fields an object below a data type or table structure may name: for a data type its sample name, date and
// time and all parameters, for a table structure its fields; each "long name [FIELD]". AStructureFirst decides
// which owner counts when both are ancestors.
void CalcFieldChoices(const TQ_Quarvo& AObject, bool AStructureFirst, TStringList& AList);

class TQFRM_CalcFormula : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_CalcFormula, TQ3PropertyFrame)
public:
    explicit TQFRM_CalcFormula(QWidget* AOwner);

    // The choice lists from the formula's data type or table structure.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_CalcFormula* Formula() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_Name;
    TQuarvoEdit* edt_Name;
    TQuarvoLabel* lbl_DestinationFLD;
    TQuarvoCBDropDownList* CmB_Destination;
    TQuarvoLabel* lbl_Du;
    TQuarvoLabel* lbl_Formel;
    TQuarvoButtonEdit* tbx_Formel;
    TQuarvoLabel* lbl_Bedingung;
    TQuarvoButtonEdit* tbx_Bedingung;
    TQuarvoGroupBox* grb_Options;
    TQuarvoCheckBox* CBx_Active;
    TQuarvoCheckBox* CBx_Overwrite;
    TQuarvoGroupBox* GBx_Environment;
    TQuarvoCheckBox* CBx_OnlyFull;
    TQuarvoCheckBox* CBx_LastValid;
    TQuarvoCheckBox* CBx_ConditionChange;
    TQuarvoCheckBox* Cbx_ExecuteOnDuplicate;
    TQuarvoCheckBox* Cbx_ExecuteOnDestReadOnly;
    TQuarvoCheckBox* CBx_ProvideText;
    TQuarvoCheckBox* cbx_Macro;
    TQuarvoLabel* lbl_Action;
    TQuarvoCBDropDownList* CmB_Action;
    TQuarvoLabel* lbl_DestinationDAT;
    TQuarvoCBDropDownList* CmB_DestinationDataType;
    TQuarvoLabel* lbl_EventFLD;
    TQuarvoCBDropDownList* CB_EventField;
    TQuarvoLabel* lbl_EvFu;
    TQuarvoGroupBox* grp_DTLOptions;
    TQuarvoRadioButton* rbt_max;
    TQuarvoRadioButton* rbt_min;
    TQuarvoRadioButton* rbt_zero;
    TQuarvoRadioButton* rbt_value;
    TQuarvoEdit* EDDTLValue;
    TQuarvoGroupBox* grp_Comment;
    TQuarvoMemo* mem_Comment;

    void edt_NameChange();
    void tbx_FormelButtonClick();
    void tbx_BedingungButtonClick();
    void CmB_DestinationChange();
    void CB_EventFieldChange();
    void CmB_ActionChange();
    void rbt_DTLClick();
    void CheckBoxClick();

private:
    // The formula editor on the formula's text of that property (its mode: 2 formula, 3 condition).
    void RunMacroDialog(int APropID);
    // The unit of the named field among the formula's fields; empty when unknown.
    QString FieldUnit(const QString& AFieldName) const;
    // In a comparison with another formula: the captions of the flags and detection-limit rules that differ red.
    void MarkCompareDifferences(const TQClass_CalcFormula& AFormula);
    void EnableEdits();
};

class TQFRM_CodeScanConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_CodeScanConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_CodeScanConfig(QWidget* AOwner);

    void SetupEdits() override;
    TQClass_CodeScanConfig* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoCheckBox* CBNewRecord;
    TQuarvoLabel* LBBarCodeField;
    TQuarvoCBDropDownList* CBLBarCodeField;
    TQuarvoLabel* LBSelectField;
    TQuarvoCBDropDownList* CBLSelectField;
    TQuarvoCheckBox* CBNewRecordComplete;
};

} // namespace quarvo
