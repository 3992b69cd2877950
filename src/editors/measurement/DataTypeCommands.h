// The commands of the system tree that change the installed measurement data types: the settings of one data type
// (or a new one), the comparison with the data types of another folder, uninstalling one or several data types and
// the value-extension lists. The installed data types are the program's measurement description,
// stored as INVDEF.SYS in the system library folder; the value-extension lists are one catalogue, stored
// there as MESVALEXT.SYS.
//
// Changes are made only with system editing; without it the settings open for viewing and the uninstall windows
// change nothing. Errors of loading, storing and deleting pass on to the command dispatcher.
#pragma once

#include "editors/management/ManagementForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_MeasurementDataType;
class TQuarvoTreeView;

// True while the configuration allows changing the system library.
bool DataTypeSystemEditing();

// Data type settings (command 124): on a data-type node that data type, on the data-types node a new one. The
// properties dialog edits a work copy of the whole description; OK stores it to the system library folder and makes
// it the installed description.
class TFunc_EditMeasurementDatatype : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    QString m_DatTypDesc;
};

// Compare data types (command 156): the installed data types against those of a chosen folder in the class
// comparison dialog; on OK the installed description, with what the user took over, is stored as INVDEF.SYS in the
// system library folder. The built-in data type is left out on both sides and stays installed.
class TFunc_CompareDataTypesSys : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// De-install one data type (command 123), optionally with the dictionaries it leaves unused.
class TDatTypDelete : public TManagementMethodForm {
public:
    explicit TDatTypDelete(QWidget* AOwner = nullptr);
    int GetHelpID() override { return 8086; }
    bool PrepareNode() override;
    // With system editing: uninstalls, stores the description and refreshes the dictionaries and data-types nodes.
    // The window closes with OK in every case.
    void ButtonOKClick();

    TQClass_MeasurementDataType* m_DatTyp = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// De-install several data types (command 160): a check tree of the data types that may be removed.
class TDTsDelete : public TManagementMethodForm {
public:
    explicit TDTsDelete(QWidget* AOwner = nullptr);
    // The data-types node, and only with system editing.
    bool PrepareNode() override;
    void InitAfterShow() override;
    // "Uninstall" is enabled while a data type is ticked.
    void TVClick();
    void ButtonOKClick();

    QLabel* LBHelp = nullptr;
    QCheckBox* CB1 = nullptr;
    TQuarvoTreeView* TV = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    bool FInSetup = false;
};

// The value-extension lists (command 126): the catalogue in the properties dialog,
// saved as MESVALEXT.SYS on OK. Only with system editing.
class TFunc_EditMesvalExtension : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};



} // namespace quarvo
