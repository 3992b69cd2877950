// The choice of a map's coordinate system: every EPSG system that PROJ knows (the list the rest of the program
// uses, ListEPSGSystems), with its code and name, narrowed by a search text that matches the start of the code
// (digits only) or any part of the name (any case). OK ends with modal result 1 and the chosen code; the code the
// dialog opened with stays selected while the search shows it.
#pragma once

#include "shell/Q3BForm.h"

#include <QList>

namespace quarvo {

class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;

class TQuarvoCRSDialog : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQuarvoCRSDialog(QWidget* AOwner = nullptr);

    // Reads the systems and selects that of AEPSGCode (none for a code no entry holds).
    void Prepare(int AEPSGCode);
    // The list again for the search text.
    void ApplySearch();
    // The codes listed, in list order.
    QList<int> ListedCodes() const;
    // Selects the entry of the code; false when the list does not show it.
    bool SelectCode(int AEPSGCode);

    // The chosen code after OK; the code it opened with before.
    int EPSGCode = 0;

    TQuarvoLabel* LBSearch;
    TQuarvoEdit* Edit_Search;
    TQuarvoListView* ListView_Systems;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

private:
    void OKClick();
    struct TSystem {
        int Code;
        QString Name;
    };
    QList<TSystem> FSystems;
};

// Runs the dialog opened at the code; true with the chosen code in AEPSGCode on OK, false (code unchanged) when it
// is cancelled.
bool ExecuteCRSDialog(QWidget* AOwner, int& AEPSGCode);

} // namespace quarvo
