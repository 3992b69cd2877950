// TDlgFieldDefMesParamDB: one parameter of a database data type beside its definition in the system configuration.
// The property list shows the properties by row number (the table ParamPropertyRows, rows 1 to 29), grouped, with
// the database's value, the system's value ("-" without a system definition) and an image telling whether the two
// texts differ. A row's property can be copied from the system configuration into the database (for the type and
// the length of a text field by altering the column of the data type's table, in the small data model) and edited
// in the system configuration, which is then saved into the system library folder. On the first activation a
// parameter that the system configuration lacks is offered to it (or the whole data type).
//
// Refusals (a type change of a parameter with values other than integer to double, shortening a text field with
// values, properties of different field types, no right to edit the system configuration) are information messages
// and change nothing. Database errors pass on; the working copy is freed. A failed save of the system configuration
// restores the changed system object first.
#pragma once

#include "shell/Q3BForm.h"

#include <array>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQClass_FieldDef;
class TQClass_MeasurementDataType;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;

enum class TParamPropertyKind : quint8 { ppk_Type, ppk_Length, ppk_Decimals, ppk_Option, ppk_Value, ppk_InputType,
                                         ppk_Method };

// One row of the property list: its number (1 to 29), caption text, kind, property number (value rows) or option
// bit of Field_Opt (option rows), and for editing in the system configuration whether a text is required and its
// maximum length (-1 no limit).
struct TParamPropertyRow {
    int Row;
    quint16 Caption;
    TParamPropertyKind Kind;
    int PropertyOrBit;
    bool Required;
    int MaxLength;
};

// The 29 rows in number order; ParamPropertyRow(n) is row n (1 to 29), none outside.
const std::array<TParamPropertyRow, 29>& ParamPropertyRows();
const TParamPropertyRow* ParamPropertyRow(int ARow);
// The text a row shows for a parameter: the type name, length, decimals, "Yes"/"No" (3025/3026), the property's
// text (the long name for row 7), the dictionary input type's description, or the name of the method whose
// identifier is stored. Empty outside the rows.
QString ParamPropertyRowText(int ARow, const TQClass_FieldDef& AField);

class TDlgFieldDefMesParamDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgFieldDefMesParamDB(QWidget* AOwner = nullptr);
    ~TDlgFieldDefMesParamDB() override;

    TQuarvoPanel* PNTop;
    TQuarvoButton* Btn_SysToDB;
    TQuarvoButton* Btn_EditSysParam;
    TQuarvoLabel* LBToDB;
    TQuarvoImage* LI1;
    TQuarvoLabel* LBSys;
    TQuarvoPanel* PNView;
    TQuarvoPanel* PNBottom;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonClose;
    TQuarvoCxTreeList* PView;

    // Not owned.
    TQClass_MeasurementDataType* DataType = nullptr;
    TQClass_FieldDef* FieldDef = nullptr;
    TQClass_FieldDef* SysField = nullptr;
    TQClass_Database* DataBase = nullptr;

    // The caption, the list, the buttons.
    void FormShow();
    // The system-configuration check on the first activation only.
    void FormActivate();
    // The list anew (groups and rows by their conditions), expanded.
    void BuildList();
    void UpdateButtons();
    // The row of that number, none when it is not listed.
    TQuarvoCxTreeListNode* FindRow(int ARow) const;
    // Selects the row of that number alone (and updates the buttons); false when it is not listed.
    bool SelectRow(int ARow);
    // Offers a parameter (or data type) that the system configuration lacks to it; only without SysField.
    void CheckCopyParamToSysConfig();
    // Copies the selected row's property from the system definition into the database.
    void Btn_SysToDBClick();
    // Edits the selected row's property of the system definition and saves the system configuration.
    void Btn_EditSysParamClick();
    // A drop of the selected row on that row and column assigns: Btn_SysToDB enabled, one row selected, the target
    // is that row, column 1.
    bool CanDropOn(const TQuarvoCxTreeListNode* ANode, int AColumn) const;
    // Help class 8633.
    int GetHelpID() override { return 8633; }

protected:
    void changeEvent(QEvent* Event) override;

private:
    // The number the node carries (0 for group nodes and none).
    static int RowNumber(const TQuarvoCxTreeListNode* ANode);
    // The selected row's number when exactly one row is selected, else 0.
    int SelectedRowNumber() const;
    void AddGroup(quint16 ACaption, int AImage, const std::vector<int>& ARows);
    // Runs the edit dialog of the row on the system field; true when it changed something.
    bool EditSystemRow(int ARow, const QPoint& APoint);
    QObject* FDragFilter = nullptr;
    bool FInSetup = false;
    bool FFirstActivate = true;
};

// Shows the comparison modally. Changes reach the objects themselves: AFieldDef and the system configuration.
void ExecuteParamPropertiesDialog(TQClass_MeasurementDataType* ADataType, TQClass_FieldDef* AFieldDef,
                                  TQClass_FieldDef* ASysField, TQClass_Database* ADatabase);

// Writes the system measurement description into the system library folder.
void SaveSystemMeasurementDescription();

} // namespace quarvo
