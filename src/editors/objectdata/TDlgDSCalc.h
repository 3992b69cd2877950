// The calculations of an object's data sequences: a calculation template of the configuration (a layout whose
// series compute sequences, or a formula) or the recalculation of the pile-driving curves to a new base line.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_DataseqCalculation;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoSpinEdit;

// The shown text of a template: a layout's file name without folder and extension, a formula without every "$" and
// ">DS:". AImageIndex gets 123 for a layout and 46 for a formula.
QString DataseqCalculationCaption(const TQClass_DataseqCalculation& ATemplate, int& AImageIndex);

class TDlgDSCalc : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgDSCalc(QWidget* AOwner = nullptr);
    // The help key and the help button ask for the same topic.
    int GetHelpID() override { return 4059; }

    // The templates of the configuration's DataseqCalculations, sorted by their text.
    void FillTemplates();
    // Enables the base line and its button.
    void SetCanChangeBase(bool AValue);
    // With a selected template: SelOp 1, SelTemplate, OK. Nothing without one.
    void BTDSCalcClick();
    // SelOp 2, OK.
    void BTDizeClick();
    TQClass_DataseqCalculation* SelectedTemplate() const;

    TQuarvoLabel* LBDSCalc;
    TQuarvoListBox* TemplateLV;
    TQuarvoButton* BTDSCalc;
    TQuarvoLabel* LBDize;
    TQuarvoLabel* LBAbstand;
    TQuarvoSpinEdit* BEd;
    TQuarvoButton* BTDize;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonHelp;

    int SelOp = 0;
    TQClass_DataseqCalculation* SelTemplate = nullptr;
};

// 0 when closed; 1 with the chosen template in ATemplate; 2 with the entered base line in ABaseLine. ABaseLine is
// shown, and can be changed only with ACanChangeBase.
int ExecuteDataseqCalculationDialog(bool ACanChangeBase, double& ABaseLine, TQClass_DataseqCalculation*& ATemplate);

} // namespace quarvo
