// Showing a document file that the program cannot show itself (DisplayDocumentFile, the display-document handler of
// the user-interface bridge): an address or a PDF goes to the system's program, a medium to the media player, and
// anything else to the browse dialog TDlgBrowseADC. The dialog shows HTML, plain text and pictures in a text
// browser; a file it cannot render is handed to the system's program first, and the dialog shows its name. Where the
// system has no program for a file, a warning names the file and its kind (OpenDocumentWithProgram).
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace quarvo {

class TQClass_DocumentItem;

class TDlgBrowseADC : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgBrowseADC(QWidget* AOwner = nullptr);
    // The first activation: caption 2890 " : " and the document's name, the file shown, the top panel shown.
    void FirstActivation();
    // The file can be shown in the browser (HTML, plain text or a picture the program reads).
    static bool CanRender(const QString& AFileName);

    bool FirstActivate = true;
    TQClass_DocumentItem* ADCObject = nullptr;
    QString AFileName;

    QTextBrowser* WebBrowse = nullptr;
    QWidget* TopPanel = nullptr;
    QPushButton* BTClose = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};


// Shows the document's file: nothing for no document or a link; an address and a PDF (when the system has a PDF
// program) opened with the system's program; else the media player, or the browse dialog when it cannot play the
// file (for a file the dialog cannot render, only once the system's program took it). True only when a PDF was
// handed to the system's program.
bool DisplayDocumentFile(const QString& AFileName, TQ_Quarvo* ADocument);

} // namespace quarvo
