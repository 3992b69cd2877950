// The code-scanner dialog: a scanner types its code as key presses and closes with Enter (or Tab, or any other
// control character or blank); the form reads the keys itself. Escape cancels.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoLabel;
class TQuarvoSpeedButton;

class TDlg_NewBarCodeRecord : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_NewBarCodeRecord(QWidget* AOwner = nullptr);

    void SetControlText() override;
    // One typed key: Escape ends as cancelled, a character above the blank is appended to BarCodeScan, any other
    // character ends with OK. A key without a character (Shift alone, arrows) is ignored.
    void HandleKey(int AKey, const QString& AText);

    TQuarvoLabel* LB1;
    TQuarvoSpeedButton* ButtonCancel;
    QString BarCodeScan;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // Tab is a key of the scan, not a move to another control.
    bool focusNextPrevChild(bool ANext) override;
};

// Reads a scanned code; true with the code in ACode, false (ACode unchanged) when cancelled.
bool ExecuteNewBarCodeRecordDlg(QString& ACode);

} // namespace quarvo
