// The pages of the kernel configuration's definitions: analyses, models, norms, ground behaviours, result types,
// foundation classes and types, parameter translations, units, unit systems, analysis references and input
// objects. Each page holds its controls in one frame panel; every text edit writes its property on every change
// after one of three blank rules (both ends, right end, as typed), every check box and spin edit on every change,
// and a change of a property that makes up the object's name refreshes its node caption.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

class QGridLayout;

namespace quarvo {

class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Which blanks a text edit removes before it stores its text.
enum class TDefinitionTrimRule : quint8 { dtr_BothEnds, dtr_RightEnd, dtr_None };

class TQFRM_Ostrel_DefinitionPage : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_DefinitionPage, TQ3PropertyFrame)
public:
    explicit TQFRM_Ostrel_DefinitionPage(QWidget* AOwner);
    // The bound edits, check boxes and the GUID label from the object, then the page's own controls.
    void SetupEdits() override;

    TQuarvoPanel* FramePanel;

protected:
    // A labelled edit bound to a string property.
    TQuarvoEdit* AddEdit(const char* AName, quint16 ALabelText, int AProperty, TDefinitionTrimRule ARule,
                         bool ACaption);
    TQuarvoCheckBox* AddCheck(const char* AName, const QString& AText, int AProperty);
    // A label over the whole row.
    TQuarvoLabel* AddLabel(const char* AName, const QString& AText);
    // A labelled control of the page's own handling.
    void AddRow(const char* ALabelName, quint16 ALabelText, QWidget* AControl);
    void AddRow(QWidget* AControl);
    // "GUID: " and the object's property 1.
    TQuarvoLabel* AddGUIDLabel(QWidget* AParent = nullptr);
    // The rows end, the page as high as they need.
    void FinishRows();
    // The page's own controls from the object (inside the set-up flag).
    virtual void SetupMore() {}
    // Property change 203, the caption before it when the property is part of the object's name.
    void Changed(bool ACaption);

    QGridLayout* FGrid = nullptr;

private:
    struct TEditBinding {
        TQuarvoEdit* Edit;
        int Property;
        TDefinitionTrimRule Rule;
        bool Caption;
    };
    struct TCheckBinding {
        TQuarvoCheckBox* Check;
        int Property;
    };
    std::vector<TEditBinding> FEdits;
    std::vector<TCheckBinding> FChecks;
    std::vector<TQuarvoLabel*> FGUIDLabels;
    int FRow = 0;
};

class TQFRM_Ostrel_Analyse : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse(QWidget* AOwner);
    void ProcessTypeClick();
    void CbxDepAnalysisChange();

    TQuarvoEdit* EDName;
    TQuarvoEdit* EDUser;
    TQuarvoEdit* EDExecName;
    TQuarvoEdit* EDVersion;
    TQuarvoEdit* EDXMLName;
    TQuarvoCheckBox* CBActive;
    TQuarvoRadioButton* RBBasic;
    TQuarvoRadioButton* RBPostProc;
    TQuarvoCBDropDownList* CbxDepAnalysis;
    TQuarvoLabel* LBGUID;
    TQuarvoPanel* PNBottom;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_Analyse_Model : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse_Model, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse_Model(QWidget* AOwner);
    TQuarvoEdit* EDName;
    TQuarvoEdit* EDXMLName;
    QWidget* Group1;
    TQuarvoLabel* LBGUID;
};

class TQFRM_Ostrel_Analyse_Norm : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse_Norm, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse_Norm(QWidget* AOwner);
    TQuarvoEdit* EDName;
    TQuarvoEdit* EDXMLName;
    TQuarvoCheckBox* CBDefault;
    TQuarvoCheckBox* CBIsActive;
    TQuarvoLabel* LB_Exclusiv_for;
    TQuarvoCheckBox* CBExclusiveAnalysis;
    TQuarvoCheckBox* CBExclusiveGroundModel;
    TQuarvoCheckBox* CBExclusiveFoundation;
    TQuarvoLabel* LBGUID;
};

class TQFRM_Ostrel_Analyse_GM_GBehaviour : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse_GM_GBehaviour, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse_GM_GBehaviour(QWidget* AOwner);
    void CB_GroundBehaviourChange();
    void EDOrderChange();
    TQuarvoCBDropDownList* CB_GroundBehaviour;
    TQuarvoSpinEdit* EDOrder;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_Analyse_ExeResultType : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse_ExeResultType, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse_ExeResultType(QWidget* AOwner);
    void CbxAnalysisTypesChange();
    TQuarvoCBDropDownList* CbxAnalysisTypes;
    TQuarvoLabel* LBNumber;
    TQuarvoSpinEdit* EDMin;
    TQuarvoSpinEdit* EDMax;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_FoundationType : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_FoundationType, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_FoundationType(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void DrawTypeClick();
    TQuarvoEdit* EDName;
    TQuarvoEdit* EDGenName;
    TQuarvoEdit* EDXMLPName;
    TQuarvoEdit* EDXMLName;
    TQuarvoCheckBox* CB_UseExtProps;
    TQuarvoEdit* EDSublevelName;
    TQuarvoRadioButton* RBNo;
    TQuarvoRadioButton* RBSpudcan;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_FoundationClass : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_FoundationClass, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_FoundationClass(QWidget* AOwner);
    void BTRefreshPreDefClick();
    TQuarvoEdit* EDName;
    TQuarvoCheckBox* CBActive;
    TQuarvoButton* BTRefreshPreDef;
};

class TQFRM_Ostrel_ParameterTranslation : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_ParameterTranslation, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_ParameterTranslation(QWidget* AOwner);
    TQuarvoEdit* EDXMLName;
    TQuarvoEdit* EDDisplName;
};

class TQFRM_Ostrel_Analyse_FD_Type : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Analyse_FD_Type, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Analyse_FD_Type(QWidget* AOwner);
    void CbxNameChange();
    TQuarvoCBDropDownList* CbxName;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_Unit : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_Unit, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_Unit(QWidget* AOwner);
    TQuarvoEdit* EDLongName;
    TQuarvoEdit* EDShortName;
    TQuarvoLabel* LBGUID;
};

class TQFRM_Ostrel_UnitSystem : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_UnitSystem, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_UnitSystem(QWidget* AOwner);
    TQuarvoEdit* EDName;
    TQuarvoEdit* EDComment;
    TQuarvoLabel* LBValid;
    TQuarvoCheckBox* CBGM;
    TQuarvoCheckBox* CBFD;
    TQuarvoCheckBox* CBAN;
    TQuarvoLabel* LBGUID;
};

class TQFRM_Ostrel_AnalyseRef : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_AnalyseRef, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_AnalyseRef(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void ExecutionTypeClick();
    TQuarvoRadioButton* RB_Simultan;
    TQuarvoRadioButton* RB_Sequential;

protected:
    void SetupMore() override;
};

class TQFRM_Ostrel_InputObject : public TQFRM_Ostrel_DefinitionPage {
    QUARVO_FRAME_CLASS(TQFRM_Ostrel_InputObject, TQFRM_Ostrel_DefinitionPage)
public:
    explicit TQFRM_Ostrel_InputObject(QWidget* AOwner);
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void SelectedFromClick();
    TQuarvoLabel* LB_SelectedFrom;
    TQuarvoRadioButton* RB_Analyse;
    TQuarvoRadioButton* RB_Project;
    TQuarvoRadioButton* RB_Database;

protected:
    void SetupMore() override;
};

// Registers the definition pages.
void RegisterKernelDefinitionPages();

} // namespace quarvo
