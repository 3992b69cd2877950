// The modal dialog "Format options": how an import table is laid out (by row, by column, Octoware) and, for the
// by-column layout, which fields group the rows and which fields hold the parameter name and the value.
//
// OK with a by-column layout refuses a missing grouping field (text 8962) and a parameter or value field that is
// empty or one of the grouping fields (texts 8965 or 8967 with 8966), under caption 8960, and stays open; the values
// stored before a refusal stay in the options until Cancel restores them all.
#pragma once

#include "exchange/import/QuarvoImportHelper.h"
#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_QMesImportDataSource;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TDlg_QuarvoImport_DataSourceOptions : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_QuarvoImport_DataSourceOptions(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 8823; }

    TQuarvoLabel* LBHint;
    TQuarvoPanel* PNSDM;
    TQuarvoRadioButton* RBSDM;
    TQuarvoPanel* PNLDM;
    TQuarvoRadioButton* RBLDM;
    TQuarvoPanel* PNGroupFields;
    TQuarvoLabel* LBGroupFields;
    TQuarvoLabel* LBParamField;
    TQuarvoCBDropDownList* CBParamField;
    TQuarvoLabel* LBValueField;
    TQuarvoCBDropDownList* CBValueField;
    TQuarvoPanel* PNOCT;
    TQuarvoRadioButton* RBOCT;
    TQuarvoButton* BtnHelp;
    TQuarvoButton* BtnOK;
    TQuarvoButton* BtnCancel;
    TQuarvoCxTreeList* LDMGroupFields;

    // The data source edited (not owned), the field definitions offered (not owned) and the helper's file type.
    TQClass_QMesImportDataSource* DataSourceOptions = nullptr;
    const TQClass_FieldDefs* ImportStructure = nullptr;
    TQuarvoImportFileType SelectedFileType = TQuarvoImportFileType::qift_noselected;

    // Fills the controls from the data source (nothing without one).
    void FormShow();
    void UpdateEnabling();
    void RadioClick(TQuarvoRadioButton* AButton);
    void BtnOKClick();
};

// Edits the data source in the dialog: true after OK when the options now differ from before; any other close
// restores them exactly and gives false.
bool ExecuteDataSourceOptionsDialog(TQClass_QMesImportDataSource* ADataSource, const TQClass_FieldDefs* AStructure,
                                    TQuarvoImportFileType AFileType);

} // namespace quarvo
