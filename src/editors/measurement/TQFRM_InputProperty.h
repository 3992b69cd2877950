// The frames of an input-parameter definition of an analysis: TQFRM_InputProperty edits its names, type and
// parameter group, TQFRM_InputPropertyNumeric one numeric setting (range, default, increment, enumeration list and
// the input variants a user may choose). Both write every change at once; the members of a group and the unit
// systems of a numeric setting are picked in the value enumeration dialog.
//
// Inside the kernel configuration the numeric frame chooses a kernel unit from a drop-down and the kernel unit
// systems in the value enumeration dialog; elsewhere it shows the free-text unit and hides both.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <utility>
#include <vector>

namespace quarvo {

class TQClass_InputProperty;
class TQClass_InputPropertyNumeric;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_InputProperty : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputProperty, TQ3PropertyFrame)
public:
    explicit TQFRM_InputProperty(QWidget* AOwner);

    void SetupEdits() override;
    // GUID "GUID", macro name "Par1", numeric type.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_InputProperty* InputProperty() const;
    // The group's label and edits enabled exactly while CBParamGroup is checked.
    void EnableParamGroupEdits();
    // The checked type stored (numeric 0, alphanumeric 1, file name 3, else date 2); the definition's child
    // nodes rebuilt.
    void OnTypeClick();
    // The members picked from the other definitions of the list, in the dialog below the members edit.
    void EDParamsButtonClick();

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoLabel* LBGUID = nullptr;
    TQuarvoLabel* LBM = nullptr;
    TQuarvoEdit* EDMacroName = nullptr;
    TQuarvoLabel* LBD = nullptr;
    TQuarvoEdit* EDDesc = nullptr;
    TQuarvoLabel* LBXMLName = nullptr;
    TQuarvoEdit* EDXMLName = nullptr;
    TQuarvoRadioButton* RBNum = nullptr;
    TQuarvoRadioButton* RBAlpha = nullptr;
    TQuarvoRadioButton* RBFileName = nullptr;
    TQuarvoRadioButton* RBDate = nullptr;
    TQuarvoCheckBox* CBParamGroup = nullptr;
    TQuarvoLabel* LBParams = nullptr;
    TQuarvoButtonEdit* EDParams = nullptr;
    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoLabel* LBHint = nullptr;
    TQuarvoEdit* EDHint = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

class TQFRM_InputPropertyNumeric : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InputPropertyNumeric, TQ3PropertyFrame)
public:
    explicit TQFRM_InputPropertyNumeric(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Unit "h", decimals 0, range 1800 .. 2400, default 1800, increment 100, enumeration 1800, 2100, 2400.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_InputPropertyNumeric* Numeric() const;
    // The six real edits take the decimals; the default-variant buttons, the statistic kinds and the default value
    // enabled by what is allowed; the profile and variant panels hidden for a per-unit setting.
    void UpdateEdits();
    // The checked default-variant button stored: no value 4, automatic 5, constant 0, list 1, increment 2, else 3.
    void ChooseDefInput();
    // Property 19 := the GUID of the chosen kernel unit (empty for the empty entry); the definition's field then
    // takes the default setting's unit.
    void CboUnitGUIDChange();
    // Property 17 := the GUID of the chosen input property, empty for the empty entry.
    void CbxProfileParamChange();
    // Property 20 := the GUIDs of the unit systems picked in the dialog below the edit; only inside a kernel
    // configuration.
    void EdUnitsSystemsButtonClick();

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoLabel* LBUnit = nullptr;
    TQuarvoEdit* EDUnit = nullptr;
    TQuarvoCBDropDownList* CboUnitGUID = nullptr;
    TQuarvoLabel* LBUSystem = nullptr;
    TQuarvoButtonEdit* EdUnitsSystems = nullptr;
    TQuarvoLabel* LBDec = nullptr;
    TQuarvoSpinEdit* EdDec = nullptr;
    TQuarvoLabel* LBMin = nullptr;
    TQuarvoSpinEdit* EDMin = nullptr;
    TQuarvoCheckBox* CBMinE = nullptr;
    TQuarvoLabel* LBMax = nullptr;
    TQuarvoSpinEdit* EDMax = nullptr;
    TQuarvoCheckBox* CBMaxE = nullptr;
    TQuarvoLabel* LBWarning = nullptr;
    TQuarvoLabel* LBMinW = nullptr;
    TQuarvoSpinEdit* EdMinW = nullptr;
    TQuarvoCheckBox* CBWMinE = nullptr;
    TQuarvoLabel* LBMaxW = nullptr;
    TQuarvoSpinEdit* EdMaxW = nullptr;
    TQuarvoCheckBox* CBWMaxE = nullptr;
    TQuarvoLabel* LBDef = nullptr;
    TQuarvoSpinEdit* EdDef = nullptr;
    TQuarvoCheckBox* CBWithoutDefault = nullptr;
    TQuarvoLabel* LBDefList = nullptr;
    TQuarvoEdit* EDDefList = nullptr;
    TQuarvoLabel* LBSpin = nullptr;
    TQuarvoSpinEdit* EDSpin = nullptr;
    TQuarvoLabel* LBEnum = nullptr;
    TQuarvoMemo* MeEnum = nullptr;
    TQuarvoPanel* PNInput = nullptr;
    TQuarvoLabel* LBInput = nullptr;
    TQuarvoCheckBox* CBConstant = nullptr;
    TQuarvoRadioButton* RBDConstant = nullptr;
    TQuarvoCheckBox* CBList = nullptr;
    TQuarvoRadioButton* RBDList = nullptr;
    TQuarvoCheckBox* CBIncrement = nullptr;
    TQuarvoRadioButton* RBDIncrement = nullptr;
    TQuarvoCheckBox* CBStatistic = nullptr;
    TQuarvoRadioButton* RBDStatistic = nullptr;
    TQuarvoEdit* EDStats = nullptr;
    TQuarvoCheckBox* CBNoValue = nullptr;
    TQuarvoRadioButton* RBDNoValue = nullptr;
    TQuarvoCheckBox* CBAuto = nullptr;
    TQuarvoRadioButton* RBDAuto = nullptr;
    TQuarvoCheckBox* CBNoVarCount = nullptr;
    TQuarvoPanel* PNProfile = nullptr;
    TQuarvoCheckBox* CBEditProfile = nullptr;
    TQuarvoLabel* LBM = nullptr;
    TQuarvoCBDropDownList* CbxProfileParam = nullptr;

    // The kernel configuration among the object's parents; none outside one.
    TQ_Quarvo* Ostrel_Config = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Unit drop-down and unit-system edit inside a kernel configuration, the free-text unit elsewhere.
    void ShowUnitEdits();
    // The six real edits with their properties: EDMin 3, EDMax 4, EdMinW 5, EdMaxW 6, EdDef 7, EDSpin 8.
    std::vector<std::pair<TQuarvoSpinEdit*, int>> RealEdits() const;
};

} // namespace quarvo
