// The protocol window: the lines of a run protocol under a caption and a comment, with a button that saves them to
// a log file. The import windows, the bridge's protocol callback (UIOnShowProtokoll) and the main window's log
// entry show their protocols here.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarvo {

class TStringList;

class TDlgShowProtokoll : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowProtokoll(QWidget* AOwner = nullptr);

    // Replaces the shown lines; an empty list shows an empty memo.
    void SetLines(const TStringList& ALines);
    // The save dialog with the log-file filter; the memo's lines go to the chosen file (an empty memo gives an empty
    // file) and the window stays open. A file that cannot be written raises 1044.
    void ButtonSaveClick();

    QLabel* LBComment = nullptr;
    QPlainTextEdit* MemoLines = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonSave = nullptr;
};

// Shows the lines in the protocol window, 800 x 600, centred over the window that opens it (DialogOwner), the
// caption as its window text and the comment above the lines; modal, freed when it closes.
void ShowProtokoll(const TStringList& ALines, const QString& ACaption, const QString& AComment);

} // namespace quarvo
