// The coordinate-system chooser: every EPSG system that PROJ knows, listed by name and searched by a part of the
// name. The last chosen code and whether the chooser shows at all are kept per user (key "ChildWindows", section
// "GoogleMaps").
#pragma once

#include "shell/Q3BForm.h"

#include <QList>

namespace quarvo {

class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;

class TDlgSelectEPSGCode : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSelectEPSGCode(QWidget* AOwner = nullptr);

    void SetControlText() override;
    void SetInfoTextResID(int AText);
    // Lists the systems (a name that occurs twice once, the first) and selects the one of EPSGCode; a code that no
    // entry holds selects nothing.
    void Fill();
    // The list again from the systems whose name holds the search text (any case); all for an empty text.
    void ApplySearch();
    // OK is enabled exactly while a system is selected.
    void RefreshControls();
    // The selected system's code becomes EPSGCode and the dialog ends with OK; nothing without a selection.
    void ButtonOKClick();

    // The code shown when the dialog opens, and the chosen one after OK.
    int EPSGCode = 0;
    // The search mode to open with; kept for the registry (this chooser searches by name).
    bool EasyMode = true;

    TQuarvoLabel* LBInfo;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* Edit_Search;
    TQuarvoListView* ListView_AllSystems;
    TQuarvoCheckBox* CBx_DontShow;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

protected:
    void done(int AResult) override;

private:
    struct TSystem {
        QString Name;
        int Code;
    };
    // By name.
    QList<TSystem> FAllSystems;
};

// Lets the user choose a coordinate system, opening at the stored code (default 31467; AEPSGCode's value is not
// read). Unforced, with "ShowCSDialog" off: the stored code at once, true. Otherwise the dialog (the info line text
// AInfoTextResID; the "don't show" box only when unforced): true with the chosen code on OK, false with AEPSGCode
// unchanged on Cancel. Closing writes "ShowCSDialog", "EPSGCode" and "EasyMode".
bool SelectEPSGCode(int AInfoTextResID, bool AForce, int& AEPSGCode);

} // namespace quarvo
