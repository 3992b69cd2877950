// The base line of the pile-driving (fluorescence) curves: the import of such a sounding and the recalculation of
// its curves ask for it here.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TDlgDizeBL : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgDizeBL(QWidget* AOwner = nullptr);

    TQuarvoLabel* LBAbstand;
    // One decimal, 0 to 100.
    TQuarvoSpinEdit* BEd;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
};

// The base-line edit of the base-line dialogs: one decimal, 0 to 100, stepped by 1.
TQuarvoSpinEdit* NewBaseLineEdit(QWidget* AParent);

// Shows ABaseLine, centred on the screen point ACenter; true on OK with the entered base line in ABaseLine, false
// (ABaseLine unchanged) when cancelled.
bool ExecuteDizeBaseLineDialog(double& ABaseLine, const QPoint& ACenter);

} // namespace quarvo
