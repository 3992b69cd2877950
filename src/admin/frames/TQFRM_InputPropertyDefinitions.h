// The frames of the definitions under an input property of the kernel configuration: its text settings
// (TQClass_InputPropertyString), its file-name settings (TQClass_InputPropertyFileName), one hiding condition
// (TQClass_InputPropertyDependence) and one reference to an input property (TQClass_InputPropertyRef).
//
// Each frame loads its controls in SetupEdits with the setup flag raised; every change or click afterwards writes its
// property into the object at once. There is no apply step and no change code: the command that edits the
// configuration saves it. Only the text-settings frame validates its object when the user leaves it.
//
// Frames without an object, or with an object of another class, show their captions and write nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_InputPropertyDependence;
class TQClass_InputPropertyFileName;
class TQClass_InputPropertyRef;
class TQClass_InputPropertyString;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_InputPropertyString : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyString, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertyString(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_InputPropertyString* Definition() const;

    // Without a disabled host: the memo only for the enumeration, the length only for free text, each default radio
    // by its allow flag. A checked default radio stays checked when its variant becomes disallowed.
    void UpdateDefaultInputRadios();

    // PropertyType from the checked type radio; the definition's child nodes follow (the dictionary for tipt_Dict).
    void TypeRadioClick();
    void Spin_LengthChange();
    void MeEnumChange();
    void EDDefChange();
    // DefaultInputType from the checked default radio.
    void DefaultRadioClick();
    void AllowCheckClick();

    TQuarvoPanel* FramePanel;
    TQuarvoRadioButton* RB_FreeText;
    TQuarvoPanel* Panel_FreeText;
    TQuarvoLabel* LB_Lenght;
    TQuarvoSpinEdit* Spin_Length;
    TQuarvoRadioButton* RB_Dictionary;
    TQuarvoRadioButton* RB_Enum;
    TQuarvoMemo* MeEnum;
    TQuarvoLabel* LBDef;
    TQuarvoEdit* EDDef;
    TQuarvoPanel* PNInputType;
    TQuarvoLabel* LBInput;
    TQuarvoRadioButton* RBDNoValue;
    TQuarvoCheckBox* CBNoValue;
    TQuarvoRadioButton* RBDAuto;
    TQuarvoCheckBox* CBAuto;
    TQuarvoRadioButton* RBDConstant;
    TQuarvoCheckBox* CBConstant;
    TQuarvoRadioButton* RBDList;
    TQuarvoCheckBox* CBList;
};

class TQFRM_InputPropertyFileName : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyFileName, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertyFileName(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_InputPropertyFileName* Definition() const;

    void FileTypeClick();
    // Stored without leading and trailing blanks.
    void EDExtChange();
    void CBNoValueClick();

    TQuarvoPanel* FramePanel;
    TQuarvoRadioButton* RBIn;
    TQuarvoRadioButton* RBOut;
    TQuarvoLabel* LBExt;
    TQuarvoEdit* EDExt;
    TQuarvoCheckBox* CBNoValue;
};

class TQFRM_InputPropertyDependence : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyDependence, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertyDependence(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_InputPropertyDependence* Dependence() const;

    // Stored without leading and trailing blanks; the node's caption follows.
    void EDNameChange();
    void ExpMemoChange();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBExp;
    TQuarvoMemo* ExpMemo;
    TQuarvoGroupBox* GBType;
    // Hiding is the only dependence type: always checked, never enabled.
    TQuarvoRadioButton* RB_Visibility;
};

class TQFRM_InputPropertyRef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyRef, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertyRef(QWidget* AOwner);
    // The list holds the input properties of the enclosing configuration (empty outside one).
    void SetupEdits() override;
    // The help view's sample: "GUID", "Par1", no sequence check, a numeric type. Not passed on to sub-frames.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_InputPropertyRef* Ref() const;

    // The referenced input property's name, description, GUID and type; all empty when the configuration has no
    // input property with the reference's GUID.
    void RefreshReferenceInfo();

    // Only an entry with an input property changes the reference.
    void CbxNameChange();
    void CBAutoClick();
    void CBAutoIsDefaultClick();
    void SeriesRadioClick();

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBM;
    TQuarvoCBDropDownList* CbxName;
    TQuarvoCheckBox* CBAuto;
    TQuarvoCheckBox* CBAutoIsDefault;
    TQuarvoGroupBox* GBSectionV;
    TQuarvoRadioButton* RBVNo;
    TQuarvoRadioButton* RBVI;
    TQuarvoRadioButton* RBVIE;
    TQuarvoRadioButton* RBVD;
    TQuarvoRadioButton* RBVDE;
    TQuarvoGroupBox* Group1;
    TQuarvoLabel* LBGUID;
    TQuarvoLabel* LBD;
    TQuarvoLabel* LB_Comment;
    TQuarvoLabel* LB_TypeHelp;
    TQuarvoLabel* LB_Type;

private:
    void UpdateAutoIsDefault();
};

} // namespace quarvo
