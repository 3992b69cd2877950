// The dialog that shows the replacement protocol of a report run before the report file is written: one line per
// entry (its message type as a picture, the macro, the message), the number of successes, warnings and errors, a
// button that saves the protocol as a CSV file, Execute and Cancel. Execute stays disabled while the busy window's
// abort request is set, so that only Cancel remains.
//
// The dialog keeps the caller's protocol list without owning it. Saving joins the lines of every entry's message by
// blanks in the entry itself; it raises the file errors of SaveLinesAnsi, which the button shows in the error dialog.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_ODTChangeProtocols;
class TStringList;
class TQuarvoListView;

class TDlg_ShowODTChangeProtocol : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_ShowODTChangeProtocol(QWidget* AOwner = nullptr);

    // The list shown and saved (not owned); the list view filled from it in its order.
    void SetProtocols(TQClass_ODTChangeProtocols* AProtocols);
    // Counts the entries anew and shows them with the three counts.
    void FillListView();
    void ButtonOKClick();
    // Asks for a file name (filter 4690) and writes the protocol there; nothing when the user cancels.
    void ButtonSaveClick();
    // The protocol's CSV lines in list order: the message (its line breaks replaced by one blank each, also in the
    // entry), the list separator of FormatSettings, the macro. No header, no quoting.
    TStringList ProtocolLines();

    TQClass_ODTChangeProtocols* FProtocols = nullptr;
    int FSuccessCount = 0;
    int FWarningCount = 0;
    int FErrorCount = 0;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    TQuarvoListView* LV = nullptr;
    QLabel* LIm1 = nullptr;
    QLabel* L1 = nullptr;
    QLabel* LIm2 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* LIm3 = nullptr;
    QLabel* L3 = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Shows the dialog modally, centred, over the list sorted in place by descending message type (errors first). True
// exactly when the user chose Execute. The hook ShowODTChangeProtocol of the report run.
bool ExecuteShowODTChangeProtocol(TQClass_ODTChangeProtocols& AProtocols);

} // namespace quarvo
