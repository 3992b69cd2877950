// The property frames of a measurement data type of the system description: TQFRM_MeasurementDataType edits its
// name, three-character short name, data model, sort field and direction, shortcut, the option bits (a check list
// in four groups) and its assignment to measuring-point types; TQFRM_MeasurementDataTypeLoadOptions edits the load
// options of a root data type with date and time. Both write every change straight into the object: they work on a
// copy of the description that the opening command writes to the system library on OK.
//
// Without the right to edit the data type (INFO_FrameCanEdit false) the frame shows the banner 5250 + 2909 and
// disables its controls. The frame shows no messages of its own: the data type's ClassIsValid judges it.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TQuarvoCBDropDownList;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMaskEdit;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Fills the check list with the measuring-point types of the description (object-type definitions given: the
// description first gets the measuring-point type of every object type) in list order, columns short name, name and
// register (6546 "Object", 7759 "Filters", 7760 "Samples"), each row checked when the data type of that descriptor
// is assigned to it and carrying the measuring-point type as data.
void FillInvTypesList(TQClass_MeasurementDescription& ADescription, const QString& ADataTypeDescriptor,
                      const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions, TQuarvoCxTreeList& AList);

class TQFRM_MeasurementDataType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementDataType, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementDataType(QWidget* AOwner);
    ~TQFRM_MeasurementDataType() override;

    // A new data type (empty descriptor) gets option bit 18 "Timestamp".
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Sample content: "Test", "TST", SDM, every option unchecked and enabled, three measuring-point rows.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_MeasurementDataType* DataType() const;

    TQuarvoPanel* pan_Top;
    TQuarvoImage* img_NoSystemRights;
    TQuarvoLabel* lbl_NoSystemRights;
    TQuarvoPanel* FramePanel;
    TQuarvoGroupBox* GBName;
    TQuarvoLabel* lbl_Name;
    TQuarvoButtonEdit* tbx_Name;
    TQuarvoLabel* lbl_Descriptor;
    TQuarvoMaskEdit* tbx_Descriptor;
    TQuarvoGroupBox* grp_Datenmodell;
    TQuarvoRadioButton* rbt_SDM;
    TQuarvoRadioButton* rbt_LDM;
    TQuarvoGroupBox* GBSort;
    TQuarvoLabel* Lab_SortField;
    TQuarvoCBDropDownList* CmB_SortField;
    TQuarvoCheckBox* CBx_SortDown;
    TQuarvoGroupBox* GBKey;
    TQuarvoCBDropDownList* CmB_CTRL;
    TQuarvoCBDropDownList* CmB_Char;
    TQuarvoGroupBox* GBOpt;
    TQuarvoPanel* pan_Options;
    TQuarvoGroupBox* GBInv;
    TQuarvoPanel* pan_InvTypes;
    TQuarvoCxTreeList* InvTypesList;
    TQuarvoCxTreeList* OptionsList;

    // The option row of the bit; none when the list does not show it.
    TQuarvoCxTreeListNode* OptionNode(int ABit) const;

    void tbx_NameChange();
    void tbx_NameButtonClick();
    void tbx_DescriptorChange();
    void rbt_ModelClick();
    void CmB_SortFieldChange();
    void CBx_SortDownClick();
    void CmB_CTRLChange();
    void CmB_CharChange();
    void OnNodeCheckChangedOptions(TQuarvoCxTreeListNode* Node);
    void OnNodeCheckChanged(TQuarvoCxTreeListNode* Node);
    void OnNodeDblClick();

private:
    void BuildOptionsList(bool AHelpMode);
    void EnableEdits(bool AEnabled);
};

class TQFRM_MeasurementDataTypeLoadOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementDataTypeLoadOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementDataTypeLoadOptions(QWidget* AOwner);

    void SetupEdits() override;
    // Both boxes checked, 5000 records.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoPanel* FramePanel;
    TQuarvoCheckBox* CBUseTimeLineRuler;
    TQuarvoLabel* LBInitRecCount;
    TQuarvoSpinEdit* EDInitRecCount;
    TQuarvoCheckBox* CBBuildMesFrequency;

private:
    // The record count and the background calculation only while the time range controller is used.
    void UpdateEnabledStates();
};

} // namespace quarvo
