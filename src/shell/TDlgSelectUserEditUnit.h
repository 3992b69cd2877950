// The dialog in which the user chooses the unit a column of measured values is shown and entered in (the user
// edit unit) and its decimals. The list offers every unit the field's unit converts to: the field's own (database)
// unit, the units configured for the field (its parameter views) and further units; only further units take
// decimals from the user. It serves a field definition and a field of a comparison list (which has no configured
// units). The choice is written only on OK.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;

namespace quarvo {

class TQClass_CompListField;
class TQClass_FieldDef;
class TQClass_ParameterViews;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoSpinEdit;

// The kinds of unit in the hidden column 3 of the list.
inline const QString UserEditUnitKindDatabase = QStringLiteral("1");
inline const QString UserEditUnitKindConfigured = QStringLiteral("2");

class TDlgSelectUserEditUnit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectUserEditUnit(QWidget* AOwner = nullptr);

    QLabel* LBHint;
    QWidget* PNTree;
    TQuarvoCxTreeList* UnitList;
    QWidget* PNExecuteLegend;
    QLabel* PNEL_DB;
    QLabel* PNEL_Config;
    QLabel* PNEL_Other;
    QLabel* LBEL_DB;
    QLabel* LBEL_Config;
    QLabel* LBEL_Other;
    TQuarvoSpinEdit* ED_Dec;
    QLabel* LB_Dec;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // Fills the list with the units the field's unit (Field_Unit) converts to; empty for a field without a unit
    // the unit system knows.
    void FillForField(TQClass_FieldDef* AFieldDef);
    // Fills the list with the units the comparison-list field's unit (property 8) converts to, with its decimals
    // (property 6); empty for a unit the unit system does not know.
    void FillForCompListField(TQClass_CompListField* AField);
    // OK is enabled with a selected row; ED_Dec shows its decimals and is enabled only for a further unit.
    void SelectionChanged();
    // With a selected row: writes the choice into the field and closes with OK; nothing without one. A
    // comparison-list field takes the symbol and the decimals of the choice.
    void ButtonOKClick();

private:
    // One row per unit the field unit converts to, with the decimals the field's decimals give in that unit; a
    // unit one of the views names is a configured unit with that view's decimals.
    void FillUnits(const QString& AFieldUnit, int AFieldDecimals, const TQClass_ParameterViews* AViews);

    TQClass_FieldDef* FFieldDef = nullptr;
    TQClass_CompListField* FCompListField = nullptr;
};

// The legend colours of the unit kinds: database unit, configured units, further units (every other row; the
// rows between stay white).
inline const QColor UserEditUnitColorDatabase{166, 194, 107};
inline const QColor UserEditUnitColorConfigured{215, 228, 188};
inline const QColor UserEditUnitColorOther{244, 244, 244};

// Runs the dialog for a field definition; true on OK.
bool ExecuteSelectUserEditUnit(TQClass_FieldDef* AFieldDef);
// Runs the dialog for a field of a comparison list; true on OK.
bool ExecuteSelectUserEditUnit(TQClass_CompListField* AField);

} // namespace quarvo
