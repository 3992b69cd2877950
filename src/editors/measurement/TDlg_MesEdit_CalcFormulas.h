// The calculation dialog of the measurement editor: which calculated-field formulas run over which records of the
// active data type. The user picks formulas of the system data type (the same descriptor in the global measurement
// description), enters a single formula, or runs the formulas of the subordinate data types; over all visible or
// all selected records. A single formula may not fill a field that an active system formula fills (it would be
// overwritten): OK stays disabled then, with a hint at the destination. A single formula that no record can
// calculate (it does not build with numbers in place of its placeholders: 6016) or whose reference of the data type
// names none of its fields (10330) is refused on OK, and the dialog stays open; a text exchange is not checked.
//
// The single formula is remembered per data type under ChildWindows\MesEdit (CalcFormula, CalcCondition,
// CalcDestination, CalcOverwrite, CalcOnlyComplete, CalcText) when it is run.
#pragma once

#include "shell/Q3BForm.h"

#include <QStringList>

namespace quarvo {

class TQClass_CalcFormula;
class TQClass_CalcFormulas;
class TQClass_MeasurementDataType;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoRadioButton;

// The formula or condition as the dialog shows it: every "<descriptor>:" and every "$" removed, ignoring case.
QString CalcFormulaDisplayText(const QString& AText, const QString& ADescriptor);

class TDlg_MesEdit_CalcFormulas : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_CalcFormulas(QWidget* AOwner = nullptr);

    TQuarvoRadioButton* RBSysFormulas;
    TQuarvoRadioButton* RBSingleFormula;
    TQuarvoRadioButton* RBChildFormulas;
    TQuarvoGroupBox* GBSysFormulas;
    TQuarvoCheckBox* CBActive;
    TQuarvoCxTreeList* TLFormulas;
    TQuarvoImage* ImgOverwrite;
    TQuarvoLabel* LabOverwrite;
    TQuarvoGroupBox* GBSingleFormula;
    TQuarvoLabel* LabDest;
    TQuarvoCBDropDownList* DDDest;
    TQuarvoLabel* LabFormula;
    TQuarvoButtonEdit* EDFormula;
    TQuarvoLabel* LabCondition;
    TQuarvoEdit* EDCondition;
    TQuarvoCheckBox* CBx_OverWrite;
    TQuarvoCheckBox* CBx_OnlyComplete;
    TQuarvoCheckBox* Cbx_CalcText;
    TQuarvoButton* BTLaden;
    TQuarvoGroupBox* GBSelect;
    TQuarvoRadioButton* RBAll;
    TQuarvoRadioButton* RBSelected;
    TQuarvoButton* BtnOk;
    TQuarvoButton* BtnCancel;
    TQuarvoButton* BtnHelp;

    // The data type and the lists OK fills (not owned); the forbidden destinations collected.
    void Prepare(const TQClass_MeasurementDataType& AType, TQClass_CalcFormulas& AFormulas,
                 TQClass_CalcFormulas& ASystemFormulas);
    // The tree, the destinations and the remembered single formula.
    void FormShow();
    void BuildFormulaTree();
    void SetControlState();
    void BTLadenClick();
    void EDFormulaButtonClick();
    void BtnOkClick();

    // 1 all visible, 2 all selected records.
    int Scope() const;
    // 0 the chosen formulas, 1 the single formula, 2 the subordinate data types.
    int Kind() const;
    const TQClass_MeasurementDataType* SystemDataType() const { return FSystemType; }
    const QStringList& ForbiddenDestinations() const { return FForbidden; }
    // The bracketed field name of the chosen destination; empty for none.
    QString SelectedDestination() const;
    bool IsForbiddenDestination(const QString& AFieldName) const;
    // The tree row of the formula; none when it is not listed.
    TQuarvoCxTreeListNode* FormulaNode(const TQClass_CalcFormula& AFormula) const;

private:
    void SelectDestination(const QString& AFieldName);
    void RefreshDestinationHint();
    const TQClass_MeasurementDataType* FType = nullptr;
    const TQClass_MeasurementDataType* FSystemType = nullptr;
    TQClass_CalcFormulas* FFormulas = nullptr;
    TQClass_CalcFormulas* FSystemFormulas = nullptr;
    QStringList FForbidden;
    bool FShown = false;
};

// Runs the dialog for the data type: 0 cancelled, 1 all visible, 2 all selected records. On OK AFormulas holds the
// formulas to run and ASystemFormulas the active system formulas; AKind as Kind().
int ExecuteMesEditCalcFormulasDlg(const TQClass_MeasurementDataType& AType, TQClass_CalcFormulas& AFormulas,
                                  TQClass_CalcFormulas& ASystemFormulas, int& AKind);

} // namespace quarvo
