// The editor of sign and symbol library sources (command 83, docked): the text source "<name>.SGA" of a sign
// library or "<name>.SYA" of a symbol library of the configuration's source folder, edited beside a picker that
// previews the library built from the text. Preview builds the library "TEMPSGND"; Create builds the library of
// the node's descriptor and stores it into the system library folder. Sources are saved as UTF-16 (little endian,
// byte-order mark).
//
// Editing, saving and creating need system-edit mode; outside it the source is only shown. Create runs only on a
// saved source: a modified text is saved first when the user agrees, otherwise nothing is built. A source error puts
// the caret on the line the builder reports; the libraries on disk stay untouched.
#pragma once

#include "shell/Q3BForm.h"

#include <QPlainTextEdit>
#include <QStringList>

class QPushButton;
class QLabel;

namespace quarvo {

class TQOMSY_Sign;
class TQOMSY_Symbol;
class TQuarvoCaptionPanel;
class TQuarvoPanel;
class TSignBox;

// The descriptor of the library the preview builds, in the sign and in the symbol registry.
inline constexpr QLatin1String PreviewLibDescriptor{"TEMPSGND"};
// The built-in table the picker shows when there is nothing to preview.
inline constexpr QLatin1String EmptyPickerLibDescriptor{"$TSISYTB"};

// The 1-based line of the source whose section header ("[" at the start, a "#" after it) carries the number: up to
// 20 characters after the first "#", cut before the first "]". Headers that do not convert are skipped; the last
// match wins; 0 when none matches.
int SourceLineOfNumber(const QStringList& ALines, int ANumber);

// A plain text editor with the line numbers (leading zeros) in a gutter and the current line marked.
class TScriptEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TScriptEditor(QWidget* Parent = nullptr);

    QStringList Lines() const;
    void SetLines(const QStringList& ALines);
    bool Modified() const;
    void SetModified(bool Value);
    // The caret to column 1 of the 1-based line (limited to the text).
    void GotoLine(int ALine);
    // The 1-based line of the caret.
    int CaretLine() const;
    int GutterWidth() const;
    void PaintGutter(QPaintEvent* Event);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateGutterWidth();
    void MarkCurrentLine();

    QWidget* FGutter;
};

class TMethEditSignAndSymb : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethEditSignAndSymb(QWidget* AOwner = nullptr);
    ~TMethEditSignAndSymb() override;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    void SetControlStatus() override;
    void InitMethodForm() override;
    void DoneMethodForm() override {}
    // A sign or symbol node: loads its source and builds the preview (a failed preview only puts the caret on line
    // 1). A file that cannot be read leaves no node open and raises.
    bool PrepareNode() override;
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    // 2172 for a sign source, 2378 for a symbol source.
    int GetHelpID() override;

    void DoFileSave();
    // Builds "TEMPSGND" from the text and shows it (the built-in table when it holds nothing).
    void BtShowClick();
    // Builds the node's library, stores it as <descriptor>.SGN / .SYM in the system library folder and shows it.
    void BtASCClick();
    void BTSaveClick() { DoFileSave(); }
    // The caret to the source section of the picked entry.
    void SignBoxSgnDblClick();
    void ButtonHelpClick() { CallHelp(); }

    void LoadScriptFile(const QString& AFileName);
    // Yes saves and answers true, No answers true, Cancel false.
    bool AskSaveScript();
    void SaveScript(const QString& AFileName);
    void ResetSignTable();
    void ResetSymbolTable();
    void GotoScriptLine(int ALine) { EditMemo->GotoLine(ALine); }

    // The open node (not owned); at most one is set.
    TQOMSY_Sign* TheSig = nullptr;
    TQOMSY_Symbol* TheSym = nullptr;
    TScriptEditor* EditMemo = nullptr;
    TQuarvoCaptionPanel* CaptionPanel = nullptr;
    QWidget* EditPanel = nullptr;
    QWidget* RightPanel = nullptr;
    TSignBox* SignBox = nullptr;
    QLabel* LbAnweisung = nullptr;
    QPushButton* BtShow = nullptr;
    QPushButton* BtASC = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // F4 without Ctrl runs the preview (consumed); other keys as the base.
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // The picker's resizes (the form's layout and the splitter change its size) reach FormResize too.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QString OpenFileName() const;
    // The save question: the button the user chose.
    int AskSaveAnswer();
    // Builds the library of the open node under the descriptor (stored when AStoreFileName is not empty); on a
    // failure the caret goes to the reported line, the picker is reset and the error passes on.
    int BuildLibrary(const QString& ADescriptor, const QString& AStoreFileName);
    void ShowLibrary(const QString& ADescriptor, int ACount, int AIndex);
    void ResetPicker();
    // The picker's rows in view: its height divided by its width, rounded (at least 1); its rows and cells are
    // laid out again for them.
    void FormResize();
};

} // namespace quarvo
