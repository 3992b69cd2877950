// The coordinate dialog of the input masks: the user enters an object's location as an X/Y pair in a coordinate
// system chosen from a dictionary of EPSG codes, sees the point converted into a fixed list of further systems,
// and on OK the pair, the code and the converted pairs are written into the site object's general data.
//
// The entry functions raise EQuarvoError before the dialog shows: 8502 for a missing main table, 8472 for a missing
// field (the code field or a target field), 2737 for a code field without a dictionary. OK is enabled only while a
// system is chosen. A target whose conversion fails (a point that does not convert) shows no pair and is not
// written.
#pragma once

#include "core/QuarvoCollections.h"
#include "platform/ClassInfo.h"
#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QWidget;

namespace quarvo {

class TQClass_Dictionary;
class TQClass_QuarvoEditObject;
class TQClass_TableStructure;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TQuarvoSpinEdit;
class TStringList;

enum class TFieldUpdateOption : quint8 { fuo_DoNotWrite, fuo_Override };

// One further system: its code, the general-data fields that receive the converted pair and their rounding digits
// (minus the number of decimals: -2 means two decimals).
class TDestCoordSystemDef : public TObject {
public:
    TDestCoordSystemDef(int AEPSGCode, const QString& ADestFieldX, const QString& ADestFieldY, int AX_NK, int AY_NK,
                        TFieldUpdateOption AFieldUpdateOption)
        : EPSGCode(AEPSGCode), DestFieldX(ADestFieldX), DestFieldY(ADestFieldY), X_NK(AX_NK), Y_NK(AY_NK),
          FieldUpdateOption(AFieldUpdateOption) {}
    // A system that is shown only.
    explicit TDestCoordSystemDef(int AEPSGCode) : EPSGCode(AEPSGCode) {}

    bool HasDBTargetFields() const { return FieldUpdateOption != TFieldUpdateOption::fuo_DoNotWrite; }

    int EPSGCode = 0;
    QString DestFieldX;
    QString DestFieldY;
    int X_NK = 0;
    int Y_NK = 0;
    TFieldUpdateOption FieldUpdateOption = TFieldUpdateOption::fuo_DoNotWrite;
};

class TDLG_GetCoordinates : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDLG_GetCoordinates(QWidget* AOwner = nullptr);
    ~TDLG_GetCoordinates() override;

    void CreateHintsAndTags() override;

    // ---- set-up, in this order
    void SetMainTabDesc(TQClass_TableStructure* AMainTabDesc) { MainTabDesc = AMainTabDesc; }
    void SetEPSGCodeField(const QString& AFieldName) { EPSGCodeField = AFieldName; }
    // Read mode: the edits are read-only and the system list is disabled.
    void SetEditMode(bool AEditAllowed);
    // The system list: the default long text of every code, in code order, each linked to its code.
    void SetCoordDictionary(TQClass_Dictionary* ADictionary);
    void SetQuarvoObject(TQClass_QuarvoEditObject* AObject) { FQuarvoObject = AObject; }
    // A target system of the main table's fields; EQuarvoError 8472 for a field the table lacks. The rounding digits
    // are minus each field's display decimals in the database unit.
    void AddDestCoordSystem(int AEPSGCode, const QString& AFieldX, const QString& AFieldY);
    // The values of the object into the edits and the list; the height and the target rows.
    void LoadValues();

    // The chosen code; -1 without a selection or for a code that is no number.
    int InputEPSG() const;
    // "Name=value" lines of the fields that OK wrote.
    TStringList& ModifiedFields() const { return *FModifiedFields; }
    // The target rows again from the edits (empty without a selection).
    void UpdateDestCoordSystems();
    // After a change of the system: targets, ranges, enabled states.
    void RefreshControls();
    // Writes the values into the object and closes with OK; nothing without a chosen system.
    void ButtonOKClick();

    QWidget* Panel_Input;
    QLabel* LBX;
    QLabel* LBY;
    QLabel* LB_CoordSystem;
    TQuarvoSpinEdit* Edit_X;
    TQuarvoSpinEdit* Edit_Y;
    TQuarvoCBDropDownList* CBx_Systems;
    QWidget* Panel_Main;
    QWidget* Panel_MoreCoordSystems;
    TQuarvoCxTreeList* DestList;
    QWidget* Panel_Bottom;
    TQuarvoButton* ButtonCancel;
    TQuarvoButton* ButtonOK;

private:
    // The target pair of the input, rounded to the target's digits; false when the point does not convert.
    bool DestCoordinates(const TDestCoordSystemDef& ADest, double& AX, double& AY) const;
    void SetRanges();

    TQClass_Dictionary* FCoordDictionary = nullptr;
    TQuarvoObjectCollectionBase<TDestCoordSystemDef> FDestCoordSystems;
    bool FInSetup = false;
    bool FEditAllowed = true;
    TQClass_QuarvoEditObject* FQuarvoObject = nullptr;
    std::unique_ptr<TStringList> FModifiedFields;
    TQClass_TableStructure* MainTabDesc = nullptr;
    QString EPSGCodeField;
};

// The dialog for masks of the object type "PUSNSTV2" (main table "PUS2STAM"). AModifiedFields is cleared and gets
// the lines of the written fields on OK; true on OK. False at once without an object.
bool EditObjectCoordinates(TQClass_QuarvoEditObject* AObject, TStringList& AModifiedFields, bool AEditAllowed);
// The same for "GAKUBRLP" (main table "GARLPSTM") and "AWEKRLP" (main table "NIFASTM"); any other descriptor
// answers false at once.
bool EditObjectCoordinatesByStructure(TQClass_QuarvoEditObject* AObject, TStringList& AModifiedFields,
                                      bool AEditAllowed, const QString& AStructureDesc);

} // namespace quarvo
