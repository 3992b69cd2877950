// The formatting tools of the program's rich-text editors (QTextEdit): font name and size, bold, italic,
// underline, sub- and superscript, text and background colour, alignment, bullets and numbering, indent, clearing
// the undo stack and the character map.
//
// Four layers: per-feature wrappers (TcxRESelection, TFontSizeFromRE, ...) that each do one kind of work on one
// editor and are reached through one small interface, held in std::shared_ptr for one call; TcxREManager, which
// performs a command on the wrapper it is handed; TcxREController, bound to one editor, which makes a fresh wrapper
// for each call; and TRichEditWithButtons, which wires an editor, a font-name box, a font-size box and fifteen tool
// buttons together, with the colour pop-up TQuarvoColorPopup.
//
// A sub- or superscript is the character format's vertical alignment; the RTF writer stores it as a baseline
// offset of 60 twips. Numbering is a decimal list from 1 with the suffix "."; bullets are a disc list. Indent and
// unindent move the paragraph's first-line indent by 10 points. Nothing here raises, except a wrapper made without
// an editor.
#pragma once

#include "platform/Types.h"
#include "core/legacy/LegacyCharts.h"
#include "runtime/ui/QuarvoControls.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QFontComboBox;
class QTextCursor;
class QTextEdit;
class QToolButton;

namespace quarvo {

enum class TRESubscriptFormat : quint8 { cfSuperscript, cfSubscript, cfNormal };
enum class TRENumberingStyle : quint8 { ns_None, ns_Number };

// The baseline offset in twips that the stored RTF gives a superscript (positive) or subscript (negative).
inline constexpr int ScriptOffsetTwips = 60;
// The points by which indent and unindent move the first-line indent.
inline constexpr double IndentStepPoints = 10;
// The tab in twips between a number of a numbered paragraph and its text.
inline constexpr int NumberingTabTwips = 360;

// ---- the interfaces of the wrappers ----

class IFontNameFromRE {
public:
    virtual ~IFontNameFromRE() = default;
    virtual QString GetFontName() const = 0;
};

class IcxRESelection {
public:
    virtual ~IcxRESelection() = default;
    virtual void SetFontName(const QString& AFontName) = 0;
    // The box's font name; nothing without a box.
    virtual void SetFontName(const QFontComboBox* AFontNameCB) = 0;
};

class IFontSizeFromRE {
public:
    virtual ~IFontSizeFromRE() = default;
    virtual int GetFontSize() const = 0;
    virtual void SetFontSize(int AFontSize) = 0;
};

class IcxREBackColor {
public:
    virtual ~IcxREBackColor() = default;
    virtual TColor GetBackColor() const = 0;
    virtual void SetBackColor(TColor AColor) = 0;
};

class IcxREScript {
public:
    virtual ~IcxREScript() = default;
    virtual TRESubscriptFormat GetScriptStyle() const = 0;
    virtual void SetSubSuperScript(TRESubscriptFormat AFormat) = 0;
};

class INumbering {
public:
    virtual ~INumbering() = default;
    virtual TRENumberingStyle GetNumbering() const = 0;
    virtual void SetNumbering() = 0;
};

class IIndent {
public:
    virtual ~IIndent() = default;
    virtual void Indent() = 0;
    virtual void UnIndent() = 0;
};

class IClearUndo {
public:
    virtual ~IClearUndo() = default;
    virtual void ClearUndo() = 0;
};

// One clearing operation; no wrapper of the program implements it.
class IcxREClear {
public:
    virtual ~IcxREClear() = default;
    virtual void Clear() = 0;
};

class IFillCBWithValues {
public:
    virtual ~IFillCBWithValues() = default;
    virtual void FillCBWithValues(QComboBox* aFontSizeCB) = 0;
};

// ---- the wrappers ----

// The editor of a wrapper. Created without an editor it raises Exception("Fehlermeldung").
class TBase {
public:
    explicit TBase(QTextEdit* acxRichEdit);
    virtual ~TBase() = default;

protected:
    QTextEdit* FcxRichEdit;
};

// The font name of the selection.
class TcxRESelection : public TBase, public IFontNameFromRE, public IcxRESelection {
public:
    using TBase::TBase;
    QString GetFontName() const override;
    void SetFontName(const QString& AFontName) override;
    void SetFontName(const QFontComboBox* AFontNameCB) override;
};

// The font size of the selection in points.
class TFontSizeFromRE : public TBase, public IFontSizeFromRE {
public:
    using TBase::TBase;
    int GetFontSize() const override;
    void SetFontSize(int AFontSize) override;
};

// The character background of the selection; clWindow when it has none.
class TcxREBackColor : public TBase, public IcxREBackColor {
public:
    using TBase::TBase;
    TColor GetBackColor() const override;
    void SetBackColor(TColor AColor) override;
};

// Sub- or superscript of the selection: the vertical alignment of its characters.
class TcxREScript : public TBase, public IcxREScript {
public:
    using TBase::TBase;
    TRESubscriptFormat GetScriptStyle() const override;
    void SetSubSuperScript(TRESubscriptFormat AFormat) override;
};

// Numbering of the selected paragraphs: any list other than none reads as ns_Number; setting always switches
// decimal numbering on and never off.
class TNumbering : public TBase, public INumbering {
public:
    using TBase::TBase;
    TRENumberingStyle GetNumbering() const override;
    void SetNumbering() override;
};

// Indent lowers the first-line indent of the selected paragraphs by 10 points; UnIndent raises it by 10 points.
class TIndent : public TBase, public IIndent {
public:
    using TBase::TBase;
    void Indent() override;
    void UnIndent() override;
};

// Clears the editor's undo stack.
class TClearUndo : public TBase, public IClearUndo {
public:
    using TBase::TBase;
    void ClearUndo() override;
};

// The font sizes 8, 9, 10, 11, 12, 14 to 28, 36, 48 and 72; the first is selected.
class TFillCBWithValues : public IFillCBWithValues {
public:
    void FillCBWithValues(QComboBox* aFontSizeCB) override;
};

// The 23 font sizes of the font-size boxes, in order.
QStringList RichEditFontSizes();

// The alignment of the cursor's paragraph as the left, centre and right buttons show it: the paragraph's leading
// and trailing sides (an alignment without AlignAbsolute) are turned into left and right by its text direction, no
// alignment is its leading side, and a justified paragraph counts as left.
TAlignment ParagraphAlignment(const QTextCursor& ACursor);

// Performs each command on the wrapper it is handed.
class TcxREManager {
public:
    void SetFontName(IcxRESelection& ASelection, const QString& AFontName) { ASelection.SetFontName(AFontName); }
    void SetFontName(IcxRESelection& ASelection, const QFontComboBox* ACB) { ASelection.SetFontName(ACB); }
    QString GetFontName(const IFontNameFromRE& AFont) const { return AFont.GetFontName(); }
    void Clear(IcxREClear& AClear) { AClear.Clear(); }
    void SetBackColor(IcxREBackColor& ABack, TColor AColor) { ABack.SetBackColor(AColor); }
    TColor GetBackColor(const IcxREBackColor& ABack) const { return ABack.GetBackColor(); }
    void SetSubSuperScript(IcxREScript& AScript, TRESubscriptFormat AFormat) { AScript.SetSubSuperScript(AFormat); }
    TRESubscriptFormat GetScriptStyle(const IcxREScript& AScript) const { return AScript.GetScriptStyle(); }
    void SetNumbering(INumbering& ANumbering) { ANumbering.SetNumbering(); }
    TRENumberingStyle GetNumbering(const INumbering& ANumbering) const { return ANumbering.GetNumbering(); }
    int GetFontSize(const IFontSizeFromRE& ASize) const { return ASize.GetFontSize(); }
    void SetFontSize(IFontSizeFromRE& ASize, int AFontSize) { ASize.SetFontSize(AFontSize); }
    void Indent(IIndent& AIndent) { AIndent.Indent(); }
    void UnIndent(IIndent& AIndent) { AIndent.UnIndent(); }
    void ClearUndo(IClearUndo& AClearUndo) { AClearUndo.ClearUndo(); }
};

// The commands on one editor (not owned), each through a fresh wrapper and the manager.
class TcxREController {
public:
    explicit TcxREController(QTextEdit* acxRichEdit);
    ~TcxREController();

    QString GetFontName() const;
    void SetFontName(const QString& AFontName);
    void SetFontName(const QFontComboBox* AFontNameCB);
    int GetFontSize() const;
    void SetFontSize(int AFontSize);
    TColor GetBackColor() const;
    void SetBackColor(TColor AColor);
    void SetNumbering();
    TRENumberingStyle GetNumbering() const;
    TRESubscriptFormat GetScriptStyle() const;
    void SetSuperScript();
    void SetSubScript();
    void SetNormalScript();
    void Indent();
    void UnIndent();
    void ClearUndo();
    // Only with a selection: the styles are removed when the selection has any of them, else added.
    void ChangeStyle(TFontStyles Style);
    void SetAlignment(TAlignment aAlignment);
    // The text colour of the selection.
    void SetTextColor(TColor AColor);

private:
    std::unique_ptr<TcxREManager> FManager;
    QTextEdit* FcxRichEdit;
};

// Fills a font-size box (not owned).
class TCBController {
public:
    explicit TCBController(QComboBox* aFontSizeCB) : FFontSizeCB(aFontSizeCB) {}
    void FillCBWitValues();

private:
    QComboBox* FFontSizeCB;
};

// The colour pop-up: one item "PMC" + index per colour of the program's named-colour palette, captioned with the
// colour's name and seven blanks, tagged with the colour, and the item "PMCust" (text 1219 "User-defined" and
// "...       ", tag 2) that opens the colour dialog. The palette and the colour dialog come from SignEntrySource;
// without one the pop-up lists only "PMCust", whose dialog is then the platform's own.
using TQuarvoColorChangeEvent = std::function<void(QObject* Sender, int NewColor)>;

class TQuarvoColorPopup : public TQuarvoPopupMenu {
    Q_OBJECT
public:
    explicit TQuarvoColorPopup(QWidget* AOwner = nullptr);
    ~TQuarvoColorPopup() override;

    TColor Color = 0;
    TQuarvoColorChangeEvent OnColorChange;

    // The click of an item: "PMCust" runs the colour dialog with Color and, on OK, takes the chosen colour and
    // reports it; any other item, with OnColorChange set, takes its tag as colour and reports it.
    void ItemClick(::QAction* Item);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The per-user setting that names the character-map program: value "CharMapProgram" under subkey "System". Its
// command line is run without arguments; with the setting empty the character-map button is disabled.
QString CharMapProgram();

// The three groups of tool buttons; a missing button is null.
struct TSchriftArtBtn {
    QToolButton* FbtnBold = nullptr;
    QToolButton* FbtnItalic = nullptr;
    QToolButton* FbtnUnderline = nullptr;
    QToolButton* FbtnSubScript = nullptr;
    QToolButton* FbtnSuperScript = nullptr;
};
struct TPositionColorBtn {
    QToolButton* FbtnAlignLeft = nullptr;
    QToolButton* FbtnAlignCenter = nullptr;
    QToolButton* FbtnAlignRight = nullptr;
    QToolButton* FbtnFontColor = nullptr;
    QToolButton* FbtnBkColor = nullptr;
};
struct TFuncBtn {
    QToolButton* FbtnParaDot = nullptr;
    QToolButton* FbtnParaNumb = nullptr;
    QToolButton* FbtnIndent = nullptr;
    QToolButton* FbtnUnIndent = nullptr;
    QToolButton* FbtnCharmap = nullptr;
};

// Wires an editor, a font-name box, a font-size box and the fifteen buttons. A missing button is replaced by a
// hidden one of its own, a missing box is left alone. The style, script, alignment and list buttons become
// checkable and show the selection's state; the editor's selection changes, clicks, arrow-key releases and Ctrl+A
// (Ctrl alone) are handled.
class TRichEditWithButtons : public QObject {
    Q_OBJECT
public:
    TRichEditWithButtons(const TSchriftArtBtn& aSchriftArtBtn, const TPositionColorBtn& aPositionBtn,
                         const TFuncBtn& aFuncBtn, QTextEdit* acxRichEdit, QFontComboBox* acxRichFontCB,
                         QComboBox* aFontSizeCB);
    ~TRichEditWithButtons() override;

    // Shows the selection's font in the two boxes and sets the buttons' states.
    void SetupEdits();
    // Called on every change of the editor's content.
    std::function<void(QObject* Sender)> OnChange;

    TcxREController* Controller() const { return FController.get(); }
    TQuarvoColorPopup* ColorPopup() const { return FColorPopup.get(); }
    // -1 none, 1 text colour, 2 background colour.
    int ColorDestination() const { return FColorDestination; }

    // The button actions.
    void BoldClick();
    void ItalicClick();
    void UnderlineClick();
    // Only with a selection: normal when the selection is subscript (superscript), else subscript (superscript);
    // then the button states are refreshed.
    void SubScriptClick();
    void SuperScriptClick();
    void AlignLeftClick();
    void AlignCenterClick();
    void AlignRightClick();
    // Destination 1 (2); the pop-up's colour becomes the selection's text (background) colour; the pop-up opens at
    // the mouse cursor.
    void FontColorClick();
    void BkColorClick();
    // A colour of the pop-up: destination 1 sets the text colour, any other the background colour.
    void ColorChange(QObject* Sender, int NewColor);
    // Bullets on or off for the paragraph; numbering on or off.
    void ParaDotClick();
    void ParaNumbClick();
    void IndentClick();
    void UnIndentClick();
    // Starts the character-map program of the per-user setting; its start failure raises.
    void CharmapClick();
    void FontNameChange();
    // The selected entry's number as size, 8 when it is not a number; nothing without a selected entry.
    void FontSizeChange();
    void RefreshBoxes();
    void RefreshButtons();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowPopup(int ADestination);
    void ToggleList(int AStyle);
    std::unique_ptr<TcxREController> FController;
    QTextEdit* FcxRichEdit;
    QFontComboBox* FcxRichFontCB;
    QComboBox* FFontSizeCB;
    bool FInParagraphChange = false;
    std::unique_ptr<TQuarvoColorPopup> FColorPopup;
    int FColorDestination = -1;
    TSchriftArtBtn FSchriftArtBtn;
    TPositionColorBtn FPositionColorBtn;
    TFuncBtn FFuncBtn;
    std::unique_ptr<QToolButton> FDummyButton;
};

} // namespace quarvo
