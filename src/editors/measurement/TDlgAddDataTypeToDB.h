// TDlgAddDataTypeToDB: the two-page wizard that installs a data type of the system configuration in a project
// database. Page one lists the system's root data types that the database can take (not installed, no clash of
// root and sub data types, G78 only with UseG78); page two chooses the parameters (the runtime selection marks of
// the system data type's parameters: 1 chosen, -1 not) by measurement program and search text, and the data
// model. Creation works on a reduced copy through the database's MEASUREMENTS_ROOT_AddDataType, which removes what
// it made when it fails.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_Database;
class TQClass_MeasurementDataType;
class TQClass_MesProgram;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TDlgAddDataTypeToDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddDataTypeToDB(QWidget* AOwner = nullptr);

    TQuarvoPanel* PNDataTypes;
    TQuarvoLabel* LBAv;
    TQuarvoLabel* LBSearchDT;
    TQuarvoEdit* EDSearchDT;
    TQuarvoLabel* LBNext;
    TQuarvoPanel* PNParameters;
    TQuarvoLabel* LBProg;
    TQuarvoCBDropDownList* CBProg;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* EDSearch;
    TQuarvoLabel* LBHint;
    TQuarvoSpeedButton* Btn_Expand;
    TQuarvoSpeedButton* Btn_Collapse;
    TQuarvoLabel* LBCount;
    TQuarvoPanel* PNLegend;
    TQuarvoLabel* LBCreate;
    TQuarvoLabel* LBModell;
    TQuarvoCBDropDownList* CBModell;
    TQuarvoPanel* PNBottom;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonNext;
    TQuarvoCxTreeList* DataTypesList;
    TQuarvoCxTreeList* ParametersView;

    // Not owned.
    TQClass_Database* FDatabase = nullptr;
    TQClass_MeasurementDataType* SysDataType = nullptr;
    TQClass_MesProgram* MesProgram = nullptr;
    QString NewDataTypeDescriptor;

    void FormShow();
    // Page one anew from the system description and the search text.
    void FillDataTypes();
    // Page two's tree anew.
    void FillParameters();
    void EDSearchDTChange();
    void OnSelectionChanged();
    void OnDataTypeDblClick();
    void CBProgChange();
    void EDSearchChange();
    void ParametersNodeCheckChanged(TQuarvoCxTreeListNode* ANode);
    void Btn_ExpandClick();
    void Btn_CollapseClick();
    // Page one: to page two; page two: creates the data type.
    void ButtonNextClick();
    // Page two is shown.
    bool OnParameterPage() const;
    // Selects the page-one row of the descriptor alone; false without one.
    bool SelectDataType(const QString& ADescriptor);
    // The parameter row of the field name below the data type of that descriptor; none without.
    TQuarvoCxTreeListNode* FindParameterRow(const QString& ADataTypeDescriptor, const QString& AFieldName) const;
    // Help class 8623.
    int GetHelpID() override { return 8623; }

private:
    void AddDataTypeRows(TQuarvoCxTreeListNode* AParent, TQClass_MeasurementDataType& ADataType, bool ARoot,
                         int& ARootGroups);
    bool ParameterShown(const class TQClass_FieldDef& AField) const;
    void UpdateCount();
    void ToParameterPage();
    void CreateDataType();
    bool FInSetup = true;
};

// The descriptor of the data type created, empty when the wizard was cancelled or created nothing.
QString ExecuteAddDataTypeDialog(TQClass_Database* ADatabase);

} // namespace quarvo
