// TQFRM_MeasurementFieldDef: the property frame of one field definition, in practice a parameter of a measurement
// data type. Four panels: the database definition (long name, short name, type, length, negative values, default
// value, column width), the unit (database unit, decimals, digits, display units through the embedded
// TQFRM_ParameterViews), special settings (option list, dictionary and entry mode, comment, additional properties)
// and laboratory properties (only with the special function VozivOzeviror). Every change goes into the field
// definition at once. Short name, unit and long name are checked while typed (an icon of the shared image list with
// a hint: 364 valid, 93 error, 420 warning); FrameIsValid refuses what the typed checks call an error, with the
// same texts under caption 2787 and the focus on the edit. A field without a parent data type has nothing to be
// compared with: only its name itself is checked.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_MeasurementDataType;
class TQFRM_ParameterViews;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The option bit that a row of the options list stands for; owned by the frame as long as its row.
struct TFieldOptInfo : TObject {
    explicit TFieldOptInfo(int AFldOpt) : FldOpt(AFldOpt) {}
    int FldOpt;
};

class TQFRM_MeasurementFieldDef : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MeasurementFieldDef, TQ3PropertyFrame)
public:
    explicit TQFRM_MeasurementFieldDef(QWidget* AOwner);
    ~TQFRM_MeasurementFieldDef() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_FieldDef* Field() const;
    // The data type the field belongs to; none for a field outside one.
    TQClass_MeasurementDataType* ParentDataType() const;
    // The option row of the bit; none when the list does not show it.
    class TQuarvoCxTreeListNode* OptionNode(int ABit) const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* PNProperties;
    TQuarvoPanel* PNDatabase;
    TQuarvoGroupBox* grp_Database;
    TQuarvoLabel* lbl_LongName;
    TQuarvoButtonEdit* tbx_LongNameBtn;
    TQuarvoLabel* lbl_ShortName;
    TQuarvoEdit* tbx_ShortName;
    TQuarvoLabel* lbl_FieldType;
    TQuarvoCBDropDownList* ddl_FieldType;
    TQuarvoLabel* lbl_FieldLength;
    TQuarvoSpinEdit* tbx_FieldLength;
    TQuarvoCheckBox* cbx_Negative;
    TQuarvoLabel* lbl_FieldDef;
    TQuarvoEdit* tbx_FieldDef;
    TQuarvoLabel* lbl_ColWidth;
    TQuarvoSpinEdit* tbx_ColWidth;
    TQuarvoLabel* lbl_ColWidthAuto;
    TQuarvoPanel* PNUnits;
    TQuarvoGroupBox* grp_Unit;
    TQuarvoPanel* pan_Unit;
    TQuarvoLabel* lbl_Unit;
    TQuarvoButtonEdit* tbx_Unit;
    TQuarvoLabel* lbl_Decimals;
    TQuarvoSpinEdit* Ed_Decimals;
    TQuarvoLabel* lbl_MaxDigits;
    TQuarvoSpinEdit* Ed_MaxDigits;
    TQuarvoPanel* pan_ParameterViews;
    TQuarvoPanel* PNSpecial;
    TQuarvoGroupBox* grp_Special;
    TQuarvoPanel* pan_Options;
    TQuarvoPanel* pan_SpecOptions;
    TQuarvoLabel* lbl_FieldDic;
    TQuarvoCBDropDownList* ddl_Dictionaries;
    TQuarvoSpeedButton* Btn_DicAdd;
    TQuarvoLabel* lbl_DicType;
    TQuarvoCBDropDownList* ddl_DicType;
    TQuarvoLabel* lbl_FieldCom;
    TQuarvoMemo* mem_FieldCom;
    TQuarvoLabel* lbl_FieldPrp;
    TQuarvoMemo* mem_FieldPrp;
    TQuarvoPanel* PN_Lab;
    TQuarvoGroupBox* grp_Labor;
    TQuarvoLabel* lbl_FieldLab;
    TQuarvoEdit* tbx_FieldLab;
    TQuarvoLabel* lbl_FieldMet;
    TQuarvoButtonEdit* tbx_FieldMet;
    TQuarvoLabel* lbl_FieldDtl;
    TQuarvoSpinEdit* tbx_FieldDtl;
    TQuarvoCxTreeList* TreeParameter;
    TQFRM_ParameterViews* ParameterViewsFrame;

    // The validation callbacks of the short name, the unit and the long name.
    void OnValidateShortName(const QString& AText, int& AImageIndex, QString& AHint);
    void OnValidateUnit(const QString& AText, int& AImageIndex, QString& AHint);
    void OnValidateLongName(const QString& AText, int& AImageIndex, QString& AHint);

    void ddl_FieldTypeChange();
    void ddl_DictionariesChange();
    void Btn_DicAddClick();
    void tbx_UnitChange();
    void tbx_UnitButtonClick();
    void tbx_FieldMetButtonClick();
    void OnNodeCheckChanged(class TQuarvoCxTreeListNode* Node);

private:
    void FillLists();
    void BuildParameterOptionsList(bool AHelpMode);
    void ShowTypeDependentControls(bool AHelpMode);
    void CollapseLaboratoryPanel();
    void SetUnitsPanelHeight(bool AUnitKnown);
    void RefreshValidationImages();
    // The message of a failed check when asked, the focus on the edit, and false.
    bool Refuse(bool AShowMessage, const QString& AMessage, QWidget* AEdit);
    // The field that the data type holds under that name, the field itself not counted.
    bool NameTakenInDataType(const QString& AName) const;

    std::vector<std::unique_ptr<TFieldOptInfo>> FOptionInfos;
};

} // namespace quarvo
