// The RTF editor (command 101, docked): archived RTF documents in one tab each, formatted with the toolbar and
// written back into the database (documents stored there) or into their file. A document is known by its database
// name (without regard to case) and its id. A run of text without a font or size of its own shows in the start
// font of the boxes at 8 points, and a tab is saved with every run naming its font and size, so that the text opens
// elsewhere as it was shown.
//
// Failure behaviour: a document of a database that is not open gets no tab and no message. A failed database write
// leaves the tab modified; a file that cannot be written raises EQuarvoError and the tab stays modified. Closing
// asks 1685 for every modified tab; Cancel keeps that tab (and, when the window closes, the tabs before it).
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QFontComboBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace quarvo {

class TcxREController;
class TQClass_DocumentItem;
class TQuarvoColorPopup;

// One tab of the editor.
class TRTF_Page {
public:
    TRTF_Page();
    ~TRTF_Page();
    QWidget* TabSheet = nullptr;
    QTextEdit* RTFEdit = nullptr;
    QString DocName;
    QString LinkFileName;
    std::unique_ptr<TQClass_DocumentItem> ADCObject;
};

class TMETH_RTFEditor : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMETH_RTFEditor(QWidget* AOwner = nullptr);
    ~TMETH_RTFEditor() override;

    // ---- the command-window protocol
    void InitMethodForm() override;
    void CreateHintsAndTags() override;
    void SetControlStatus() override;
    int GetHelpID() override { return 10654; }
    // From the last tab to the first: each asked for; the first refusal keeps it and the tabs before it.
    bool CanDestroyMethod() override;
    // Opens the document's tab, or activates the tab that holds it; false when no tab shows it afterwards.
    bool ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) override;
    bool ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) override;
    // Closes the tabs of that database after asking; false when a question was cancelled.
    bool ADCCanDatabaseClose(const QString& ADatabaseName) override;
    // Closes the tabs of that project without asking.
    void ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) override;
    // Ctrl+B, Ctrl+I and Ctrl+U act as the bold, italic and underline buttons while a tab is open.
    bool FormKeyDown(QKeyEvent* Event) override;

    // ---- tabs
    int PageCount() const { return int(FPages.size()); }
    TRTF_Page* Page(int AIndex) const;
    TRTF_Page* ActivePage() const;
    // Saves the tab; false when the database refused the data.
    bool SavePage(TRTF_Page& APage);
    // Asks 1685 when the tab is modified: Yes saves (false when the save failed), No discards, Cancel refuses.
    bool CanClosePage(TRTF_Page& APage);
    // Frees the tab and its page.
    void RemovePage(TRTF_Page& APage);
    // Refreshes the down states of the formatting buttons from the active tab's selection.
    void UpdateToolbarStates();

    // ---- toolbar actions
    void BTSaveClick();
    void BTCloseClick();
    void BTBoldClick();
    void BTItalicClick();
    void BTUnderlineClick();
    void BTSubScriptClick();
    void BTSuperScriptClick();
    void BTFontColorClick();
    void BTBKColorClick();
    void BTCharmapClick();
    void BTAlignClick(int AAlignment);
    void BTParaDotClick();
    void BTParaNumbClick();
    void BTIndentClick();
    void BTUnIndentClick();
    void FontNameChosen();
    void FontSizeChosen();
    // The colour of the pop-up applied as ColorDest says.
    void ColorChosen(int ANewColor);
    // The selection's font name and size shown in the combo boxes (also after a load and a change of tab).
    void ShowSelectionFont();

    QTabWidget* FRTFPageControl = nullptr;
    QFontComboBox* FRTFFontCB = nullptr;
    QComboBox* FRTFFontSizeCB = nullptr;
    TQuarvoColorPopup* ColorPopup = nullptr;
    int ColorDest = 0;
    bool FInChangeParagraph = false;
    // The program the character map button starts; empty: the button is disabled.
    QString CharMapCommand;

    QToolButton* BTSave = nullptr;
    QToolButton* BTClose = nullptr;
    QToolButton* BTPrint = nullptr;
    QWidget* PNFont = nullptr;
    QToolButton* BTBold = nullptr;
    QToolButton* BTItalic = nullptr;
    QToolButton* BTUnderline = nullptr;
    QToolButton* BTSubScript = nullptr;
    QToolButton* BTSuperScript = nullptr;
    QToolButton* BTFontColor = nullptr;
    QToolButton* BTBKColor = nullptr;
    QToolButton* BTCharmap = nullptr;
    QToolButton* BTAlignLeft = nullptr;
    QToolButton* BTAlignCenter = nullptr;
    QToolButton* BTAlignRight = nullptr;
    QToolButton* BTParaDot = nullptr;
    QToolButton* BTParaNumb = nullptr;
    QToolButton* BTIndent = nullptr;
    QToolButton* BTUnIndent = nullptr;
    QLabel* StatusPanel = nullptr;

private:
    void BuildControls();
    TRTF_Page* PageOfTab(const QWidget* ATab) const;
    TRTF_Page* FindPage(const QString& ADatabaseName, int ADocumentID) const;
    std::unique_ptr<TcxREController> Controller() const;
    // The formatting buttons and combo boxes, which follow BTSave.
    QList<QWidget*> FormattingControls() const;

    std::vector<std::unique_ptr<TRTF_Page>> FPages;
};

void RegisterRTFEditorClass();

} // namespace quarvo
