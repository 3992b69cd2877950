// The coordinate-system chooser: every geographic and projected EPSG system that PROJ knows (deprecated ones left
// out) and the systems of the *.PRJ files of the configuration folder. The simple mode searches one list of all of
// them by a part of the name; the detailed mode picks a kind (projected, geographic, user-defined or none) and a
// system of that kind. The last chosen code, the mode and whether the chooser shows at all are kept per user (key
// "ChildWindows", section "GoogleMaps").
//
// Nothing here raises for missing data: a code that no list holds opens with "No co-ordinate system" checked, a
// missing configuration folder gives an empty user list. A PROJ that cannot be opened raises from Fill.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>

namespace quarvo {

class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TDlgSelectEPSGCode : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelectEPSGCode(QWidget* AOwner = nullptr);

    void SetControlText() override;
    // The text number of the information line at the top.
    void SetInfoTextResID(int AText);
    // The code shown when the dialog opens, and the chosen one after OK; 0 after creation.
    int EPSGCode() const { return FEPSGCode; }
    void SetEPSGCode(int Value) { FEPSGCode = Value; }
    // The search mode to open with; true (simple) after creation.
    bool EasyMode() const { return FEasyMode; }
    void SetEasyMode(bool Value) { FEasyMode = Value; }

    // Checks the mode of EasyMode, fills the three kind lists and the list of all systems (a name that occurs
    // twice once, the first) and preselects the system of EPSGCode in the list and among the kinds.
    void Fill();
    // The list again from the systems whose name holds the search text in upper case; all for an empty text.
    void ApplySearch();
    // Simple mode: OK enabled exactly while a list item is selected. Detailed mode: exactly while the checked kind's
    // drop-down has an entry; with "No co-ordinate system" checked OK stays as it is.
    void RefreshControls();
    // Shows the panel of the checked mode; enables only the drop-down of the checked kind.
    void ModeChanged();
    // The chosen code (0 for "No co-ordinate system" and for no selection) becomes EPSGCode; the dialog ends with OK.
    void ButtonOKClick();

    TQuarvoLabel* LBInfo;
    TQuarvoRadioButton* RBtn_EasyMode;
    TQuarvoRadioButton* RBtn_DetailMode;
    TQuarvoPanel* Panel_EasyMode;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* Edit_Search;
    TQuarvoListView* ListView_AllSystems;
    TQuarvoPanel* Panel_DetailMode;
    TQuarvoRadioButton* RBtn_ProjCS;
    TQuarvoRadioButton* RBtn_GeoCS;
    TQuarvoRadioButton* RBtn_UserCS;
    TQuarvoRadioButton* RBtn_UnknownCS;
    TQuarvoCBDropDownList* Cbx_ProjCS;
    TQuarvoCBDropDownList* Cbx_GeoCS;
    TQuarvoCBDropDownList* Cbx_UserCS;
    TQuarvoCheckBox* CBx_DontShow;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

protected:
    // Both OK and Cancel write "ShowCSDialog", "EPSGCode" (the current code) and "EasyMode" (the mode checked).
    void done(int AResult) override;

private:
    struct TSystem {
        QString Name;
        int Code;
    };
    // The drop-down of the checked kind with its codes; none for "No co-ordinate system".
    TQuarvoCBDropDownList* CheckedKindList(const QList<int>** ACodes) const;

    int FEPSGCode = 0;
    bool FEasyMode = true;
    // By name.
    QList<TSystem> FAllSystems;
    // The codes of the drop-down entries, by entry.
    QList<int> FProjCodes;
    QList<int> FGeoCodes;
    QList<int> FUserCodes;
};

// Lets the user choose a coordinate system, opening at the stored code (default 31467; AEPSGCode's value is not
// read). Unforced, with "ShowCSDialog" off: the stored code at once, true. Otherwise the dialog (the info line text
// AInfoTextResID; the "don't show" box only when unforced): true with the chosen code on OK, false with AEPSGCode
// unchanged on Cancel.
bool SelectEPSGCode(int AInfoTextResID, bool AForce, int& AEPSGCode);

} // namespace quarvo
