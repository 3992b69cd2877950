// The coordinate transformation of the object data editor: the object's X/Y pair in its own EPSG system converted
// into a target system chosen by the user (kept per user, default 4326). An object that keeps its geometry as WKT
// (a map-geometry table) can be converted for display, but its values cannot be taken over: OK stays disabled.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_QuarvoObject;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;

class TDLG_CoordCalculator : public TQuarvoToolDlg {
    Q_OBJECT
public:
    explicit TDLG_CoordCalculator(QWidget* AOwner = nullptr);

    void SetControlText() override;
    // The object's pair and system into the input, the stored target system into the target edit.
    void SetupEdits(TQClass_QuarvoObject& AObject);
    // The target system of the chooser (text 11137); nothing on Cancel.
    void ChooseTargetSystem();
    // The input point converted into the target system fills the outputs; a point that does not convert leaves
    // them empty.
    void Calculate();
    // Calculation with both inputs and a target code not 0; OK with both outputs and the output code not 0 and no
    // WKT geometry.
    void RefreshControls();

    // The outputs (0 when empty).
    double XCOORD() const;
    double YCOORD() const;
    int EPSGCode() const;
    bool IsWKTObject() const { return FIsWKTObject; }

    TQuarvoGroupBox* Group_Input;
    TQuarvoEdit* Edit_InputX;
    TQuarvoEdit* Edit_InputY;
    TQuarvoEdit* Edit_SourceEPSG;
    TQuarvoLabel* LB_SourceCSName;
    TQuarvoGroupBox* Group_DestCS;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoLabel* LB_DestCSName;
    TQuarvoEdit* Edit_OutputX;
    TQuarvoEdit* Edit_OutputY;
    TQuarvoEdit* Edit_OutputEPSG;
    TQuarvoButton* Btn_Calculate;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

private:
    void SetTargetCode(int ACode);
    bool FInSetup = false;
    TQClass_QuarvoObject* FQuarvoObject = nullptr;
    bool FIsWKTObject = false;
};

} // namespace quarvo
