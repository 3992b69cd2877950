// The document preview (command 99, docked): follows the database tree and shows the selected document's preview,
// an RTF text in a read-only viewer and everything else drawn into a paint box, or the notice "Document editing
// active" while a document method has the document open. The window owns no document: the node's item and its
// loaded content belong to the node.
//
// Errors while preparing a document go to the command framework's error display; the window then shows the empty
// preview.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DocumentItem;

class TADCPreview : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TADCPreview(QWidget* AOwner = nullptr);
    ~TADCPreview() override;

    void CreateHintsAndTags() override;
    int GetHelpID() override { return 1984; }
    // The node check: true when the node is a document with a database (its preview prepared, or the notice).
    bool PrepareNode() override;
    // Releases the node's loaded content unless a document method has the document open.
    void QOMEvent_RemoveObject() override;
    void HandleObjDataChange(quint8 SenderType) override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = false; }
    // A document method opened the shown document: the notice replaces the content.
    void DocumentNowLoadedInDocumentMethod();

    // The viewer for a loaded RTF document, the paint box otherwise.
    void RefreshPreview();
    void PaintPreview(QWidget& APaintBox);
    void ButtonOKClick();
    void BTExplorerPreviewClick();

    TQClass_DocumentItem* FADCObject = nullptr;
    TQClass_Database* FDataBase = nullptr;
    bool FDocumentMethodActive = false;
    QTextBrowser* FPreviewRichEdit = nullptr;

    QLabel* CaptionPanel = nullptr;
    QWidget* PNPaintPreview = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* PaintBoxPreview = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
};

void RegisterPreviewWindowClass();

} // namespace quarvo
