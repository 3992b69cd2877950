// The display units of a field: TQFRM_ParameterViews edits a field definition's TQClass_ParameterViews in two grids,
// the display units (unit, decimals, default value below a measurement data type) and, for every unit system of the
// installation but the first, the display unit it uses. The collection is the truth: the display-unit table is
// written back after every cell change, before every rebuild and at destruction; a unit system's row is taken when
// it is posted, which leaving the unit-system grid does too. While any display-unit frame exists the cells' spell
// checking is off; it is the user's setting again once the last one is gone. The code search lists the units by
// their symbols once the frame has built its unit dictionaries.
//
// TQFRM_FieldDef_FieldUnit is the units page of object-type and data-sequence-type fields: the database unit,
// decimals, digits before the point and the embedded display-unit frame. A new unit that cannot convert every
// display unit deletes them all.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_ParameterViews;
class TQClass_Table;
class TQuarvoButtonEdit;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

// The descriptors of the two in-memory dictionaries of the display-unit frame.
inline constexpr QLatin1String ConvertibleUnitsDictionary{"%IMDUNS"};
inline constexpr QLatin1String DisplayUnitsDictionary{"%IMDUSS"};

// The validation image of a field's unit text (image and hint as the unit edits show them): 364 for a unit the
// conversion system knows, 420 with 8372 for one it does not, 420 with 8379 (the display units listed) when the
// field's display units cannot all be converted from it. False for a field without unit (no image).
bool UnitValidationImage(const TQClass_FieldDef& AField, const QString& AText, int& AImageIndex, QString& AHint);

class TQFRM_ParameterViews : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ParameterViews, TQ3PropertyFrame)
public:
    explicit TQFRM_ParameterViews(QWidget* AOwner);
    // The table written back a last time, the grids and tables freed, the spell checking given back.
    ~TQFRM_ParameterViews() override;

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // Both grids built again from the collection (after changes made outside the frame).
    void SetupEdits() override;
    // A sample row "ft" with 2 decimals, shown for "US customary".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    // Removes every display unit, writes back and rebuilds both grids.
    void DeleteParameterRecords();
    // The display-unit panel's width := the right edge + the button column's width - 2.
    void SetUnitsGridRight(int ARight);

    TQClass_ParameterViews* Views() const;
    // The owning field definition; none without one.
    TQClass_FieldDef* OwnerField() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Units;
    TQuarvoLabel* lbl_Units;
    TQuarvoPanel* pan_Buttons;
    TQuarvoSpeedButton* Btn_Add;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoPanel* pan_GridUnits;
    TQuarvoPanel* pan_UnitSystems;
    TQuarvoLabel* lbl_UnitSystems;
    TQuarvoPanel* pan_GridUnitSystems;

    TQuarvoCxGrid* FQuarvoCxGridUnits = nullptr;
    TQuarvoCxGrid* FQuarvoCxGridUnitSystems = nullptr;
    TQClass_Table* TableUnits() const { return FTableUnits.get(); }
    TQClass_Table* TableUnitSystems() const { return FTableUnitSystems.get(); }
    bool IsMeasurementParameter() const { return FIsMeasurementParameter; }

    void Btn_AddClick();
    void Btn_DeleteClick();
    // "%IMDUNS" for a row whose unit is AUnit: the units convertible from the field's unit that no row uses, then
    // AUnit.
    void BuildConvertibleUnitsDictionary(const QString& AUnit);
    // "%IMDUSS": "Database unit", then every row's unit.
    void BuildDisplayUnitsDictionary();
    // The display-unit rows into the collection.
    void WriteBack();

private:
    void BuildUnitsGrid();
    void BuildUnitSystemsGrid();
    void FreeUnitsGrid();
    void FreeUnitSystemsGrid();
    void FillUnitSystemsTable();
    void PostUnitSystemRow(int ARow);

    std::unique_ptr<TQClass_Table> FTableUnits;
    std::unique_ptr<TQClass_Table> FTableUnitSystems;
    // The GUID of each unit-system row.
    std::vector<QString> FUnitSystemGUIDs;
    bool FIsMeasurementParameter = false;
    bool FIsHelp = false;
    // Holds the cells' spell checking off while the frame lives.
    struct TSpellCheckSuspension;
    std::unique_ptr<TSpellCheckSuspension> FOldEditSpellChecker;
};

class TQFRM_FieldDef_FieldUnit : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FieldDef_FieldUnit, TQ3PropertyFrame)
public:
    explicit TQFRM_FieldDef_FieldUnit(QWidget* AOwner);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Unit "m", decimals 2, digits 4 and the display-unit frame's sample, shown only.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_FieldDef* Field() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_Unit;
    TQuarvoButtonEdit* tbx_Unit;
    TQuarvoLabel* lbl_Decimals;
    TQuarvoSpinEdit* Ed_Decimals;
    TQuarvoLabel* lbl_MaxDigits;
    TQuarvoSpinEdit* Ed_MaxDigits;
    TQuarvoPanel* pan_ParameterViews;
    TQFRM_ParameterViews* ParameterViewsFrame;

    void tbx_UnitChange();
    void tbx_UnitButtonClick();
    void OnValidateField_Unit(const QString& AText, int& AImageIndex, QString& AHint);

private:
    void EnableEdits();
    bool FIsHelp = false;
};

} // namespace quarvo
