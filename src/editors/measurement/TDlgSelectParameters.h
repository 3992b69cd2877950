// TDlgSelectParameters: the modal dialog in which the user ticks parameters of one or more measurement data types.
// The tree shows each data type (image 111), its parameter groups that hold parameters (381) and their parameters
// (110) with field name and unit; a search narrows the parameter rows shown, ticks always count whether shown or
// not. A selection can be saved to and loaded from a parameter selection file (*.qpx), the class stream of a data
// type list that holds, per group, only the ticked parameters.
//
// Loading a file that cannot be read raises the class-file loader's error and leaves the ticks as they were; data
// types and parameters of the file that the tree does not show are ignored, tree parameters that the file lacks
// are unticked.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

namespace quarvo {

class TQClass_MeasurementDataType;
class TQClass_MeasurementDataTypes;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TStringList;

class TDlgSelectParameters : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectParameters(QWidget* AOwner = nullptr);
    ~TDlgSelectParameters() override;

    TQuarvoPanel* pan_Top;
    TQuarvoLabel* Lbl;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* EDSearch;
    TQuarvoPanel* pan_Center;
    TQuarvoPanel* pan_Bottom;
    TQuarvoButton* btn_Load;
    TQuarvoButton* btn_Save;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoCxTreeList* FQuarvoCxTree;

    QString FSearchCondition;
    // Owned; the caller copies the data types to offer into it.
    std::unique_ptr<TQClass_MeasurementDataTypes> MeasurementDataTypes;
    // Not owned; both optional.
    TQClass_MeasurementDataType* PreSelectMeasurementDataType = nullptr;
    TStringList* PreselectList = nullptr;
    bool WithLoad = false;

    // The buttons of the file, the tree, the preselection.
    void FormShow();
    void FillTree();
    void ApplyPreselection();
    // Ticks exactly the parameters that the list's data type of the same descriptor holds.
    void CheckFromDataTypes(const TQClass_MeasurementDataTypes& ADataTypes);
    // Each data type of the list of a data-type row's descriptor keeps only the parameters ticked below that row.
    void ApplySelectionToDataTypes(TQClass_MeasurementDataTypes& ADataTypes) const;
    // The field names of the ticked parameters in tree order, hidden ones included.
    void GetCheckedFieldNames(TStringList& AList) const;

    void EDSearchChange();
    void ButtonOKClick();
    void btn_SaveClick();
    void btn_LoadClick();
    // The user's tick on a row: its children follow it, its parents are ticked when all their children are.
    void TreeNodeCheckChanged(TQuarvoCxTreeListNode* ANode);

    // The file filter of parameter selection files.
    static QString SelectionFileFilter();
};

// The data types' copies are offered; on OK each given data type keeps only its ticked parameters (true).
bool ExecuteSelectParametersDataTypes(const QString& ACaption, const QString& AExplanation,
                                      TQClass_MeasurementDataTypes& ADataTypes, bool AWithLoad);
// One data type, its parameters ticked as in the preselected one (when given); on OK it keeps only the ticked ones.
bool ExecuteSelectParametersDataType(const QString& ACaption, const QString& AExplanation,
                                     TQClass_MeasurementDataType& ADataType,
                                     TQClass_MeasurementDataType* APreSelectDataType, bool AWithLoad);
// One data type, the named fields ticked; on OK the list holds the ticked field names in tree order.
bool ExecuteSelectParametersFieldList(const QString& ACaption, const QString& AExplanation,
                                      TQClass_MeasurementDataType& ADataType, TStringList& AFieldList, bool AWithLoad);

} // namespace quarvo
