/*
 * Edits the text source of a sign or symbol library and shows the library built from it in a
 * picker beside the text. PrepareNode sets either TheSig or TheSym, and this choice decides the
 * file, the registry, the picker style and the help page. The text goes from the file into
 * EditMemo, from there through BuildLibrary into a registry, and comes back as a table in SignBox.
 * A preview builds from the unsaved text, while the build of the real library insists on a saved
 * one. Changing anything requires an open source and system-edit mode.
 */
#include "dictionaries/ui/TMethEditSignAndSymb.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TSGN_SgnReg.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/SignBox.h"

#include <QSaveFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStringEncoder>
#include <QTextBlock>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Each pointer is tested, so the answer is false as long as no configuration exists. The flag is
// read afresh on every call, but the controls follow a change only at the next SetControlStatus.
bool SystemEditMode() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem() && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// The line number strip at the left of the editor. It passes painting on to the editor because the
// block geometry needed for it is reachable only through protected members of QPlainTextEdit.
class TScriptGutter : public QWidget {
public:
    explicit TScriptGutter(TScriptEditor* AEditor) : QWidget(AEditor), FEditor(AEditor) {}
    QSize sizeHint() const override { return {FEditor->GutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* Event) override { FEditor->PaintGutter(Event); }

private:
    TScriptEditor* FEditor;
};

} // namespace

// Finds the line, counted from 1, whose head "[name#number]" carries the number; 0 means none. For
// "[Wall#12][...]" the text after the first # is cut at the next ], and the remaining "12" is
// compared as a number, so "#012" matches 12 as well. Lines that do not begin with a bracket, such
// as comments, are skipped.
int SourceLineOfNumber(const QStringList& ALines, int ANumber) {
    int Found = 0;
    for (int i = 0; i < ALines.size(); ++i) {
        const QString& Line = ALines.at(i);
        if (!Line.startsWith(QLatin1Char('['))) continue;
        const qsizetype Hash = Line.indexOf(QLatin1Char('#'));
        if (Hash < 0) continue;
        QString Part = Line.mid(Hash + 1, 20);
        const qsizetype Close = Part.indexOf(QLatin1Char(']'));
        if (Close >= 0) Part.truncate(Close);
        bool Ok = false;
        const int Number = Part.toInt(&Ok);
        // The loop runs on after a match, so with a number defined twice the later line wins.
        if (Ok && Number == ANumber) Found = i + 1;
    }
    return Found;
}

// ---- TScriptEditor

TScriptEditor::TScriptEditor(QWidget* Parent) : QPlainTextEdit(Parent), FGutter(new TScriptGutter(this)) {
    // Without wrapping, each text block takes one row on screen, so the numbers stand in an even
    // column beside the lines.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont Font(QStringLiteral("Monospace"));
    Font.setStyleHint(QFont::TypeWriter);
    setFont(Font);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    // A shift other than 0 means the text was scrolled, and moving the painted pixels is enough;
    // otherwise only the strip beside the changed rows is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& Rect, int Dy) {
        if (Dy != 0)
            FGutter->scroll(0, Dy);
        else
            FGutter->update(0, Rect.y(), FGutter->width(), Rect.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { MarkCurrentLine(); });
    // Both are called once by hand, because the signals connected above report only later changes.
    UpdateGutterWidth();
    MarkCurrentLine();
}

// An empty editor gives an empty list, and "a", "b" followed by a line break gives two lines. Just
// one empty line is dropped at the end, so further ones are kept.
QStringList TScriptEditor::Lines() const {
    QStringList Result = toPlainText().split(QLatin1Char('\n'));
    // the text of N lines ends after the last one: no further empty line
    if (!Result.isEmpty() && Result.constLast().isEmpty()) Result.removeLast();
    return Result;
}

// Replaces the whole text and with it the undo history; the caller sets the modified flag
// afterwards.
void TScriptEditor::SetLines(const QStringList& ALines) {
    setPlainText(ALines.join(QLatin1Char('\n')));
}

bool TScriptEditor::Modified() const {
    return document()->isModified();
}

void TScriptEditor::SetModified(bool Value) {
    document()->setModified(Value);
}

void TScriptEditor::GotoLine(int ALine) {
    const int Line = std::clamp(ALine, 1, std::max(1, document()->blockCount()));
    QTextCursor Cursor(document()->findBlockByNumber(Line - 1));
    setTextCursor(Cursor);
    ensureCursorVisible();
}

int TScriptEditor::CaretLine() const {
    return textCursor().blockNumber() + 1;
}

int TScriptEditor::GutterWidth() const {
    const int Digits = std::max(3, int(QString::number(std::max(1, document()->blockCount())).size()));
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * Digits;
}

// Only reserves the space at the left; the strip itself is placed in resizeEvent, which Qt also
// calls when the new margin resizes the viewport.
void TScriptEditor::UpdateGutterWidth() {
    setViewportMargins(GutterWidth(), 0, 0, 0);
}

void TScriptEditor::resizeEvent(QResizeEvent* Event) {
    QPlainTextEdit::resizeEvent(Event);
    const QRect Area = contentsRect();
    FGutter->setGeometry(QRect(Area.left(), Area.top(), GutterWidth(), Area.height()));
}

// The full-width property colours the whole row only for a cursor without a selection, hence the
// clearing on a copy of the text cursor. Each call replaces the earlier list, so just one row is
// marked.
void TScriptEditor::MarkCurrentLine() {
    QTextEdit::ExtraSelection Selection;
    Selection.format.setBackground(palette().color(QPalette::Button));
    Selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    Selection.cursor = textCursor();
    Selection.cursor.clearSelection();
    setExtraSelections({Selection});
}

// Starts at the first visible block, shifts its position by the scroll offset and goes down block
// by block until it is below the area to repaint, so the cost depends on the visible rows and not
// on the length of the text.
void TScriptEditor::PaintGutter(QPaintEvent* Event) {
    QPainter Painter(FGutter);
    Painter.fillRect(Event->rect(), palette().color(QPalette::Window));
    Painter.setPen(palette().color(QPalette::PlaceholderText));
    const int Digits = std::max(3, int(QString::number(std::max(1, document()->blockCount())).size()));
    QTextBlock Block = firstVisibleBlock();
    int Top = qRound(blockBoundingGeometry(Block).translated(contentOffset()).top());
    while (Block.isValid() && Top <= Event->rect().bottom()) {
        const int Height = qRound(blockBoundingRect(Block).height());
        if (Block.isVisible())
            Painter.drawText(0, Top, FGutter->width() - 4, Height, Qt::AlignRight,
                             QStringLiteral("%1").arg(Block.blockNumber() + 1, Digits, 10, QLatin1Char('0')));
        Top += Height;
        Block = Block.next();
    }
}

// ---- TMethEditSignAndSymb

TMethEditSignAndSymb::TMethEditSignAndSymb(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethEditSignAndSymb"));
    setWindowFlags(Qt::Widget);
    resize(900, 600);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    CaptionPanel = NewCaptionLine(this, Main);

    auto* Splitter = new QSplitter(Qt::Horizontal, this);
    EditPanel = new QWidget(Splitter);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    auto* EditLayout = new QVBoxLayout(EditPanel);
    EditLayout->setContentsMargins(4, 4, 4, 4);
    LbAnweisung = new QLabel(EditPanel);
    LbAnweisung->setObjectName(QStringLiteral("LbAnweisung"));
    EditLayout->addWidget(LbAnweisung);

    RightPanel = new QWidget(Splitter);
    RightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* RightLayout = new QVBoxLayout(RightPanel);
    RightLayout->setContentsMargins(4, 4, 4, 4);
    SignBox = new TSignBox(RightPanel);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->SetShowNames(false);
    // the picker of the form: three signs a row, four rows in view until its size sets the rows
    SignBox->SetColRowCnt(3, 4);
    // Dragging the splitter resizes the picker but not the form, so its size changes are watched
    // through eventFilter.
    SignBox->installEventFilter(this);
    RightLayout->addWidget(SignBox, 1);
    // Takes the member pointer by reference, so the new button is stored in the field that
    // SetControlText and SetControlStatus use later.
    const auto AddButton = [&](QPushButton*& AButton, const QString& AName, void (TMethEditSignAndSymb::*AClick)()) {
        AButton = new QPushButton(RightPanel);
        AButton->setObjectName(AName);
        connect(AButton, &QPushButton::clicked, this, [this, AClick] { GuardedCall([&] { (this->*AClick)(); }); });
        RightLayout->addWidget(AButton);
    };
    AddButton(BtShow, QStringLiteral("BtShow"), &TMethEditSignAndSymb::BtShowClick);
    AddButton(BtASC, QStringLiteral("BtASC"), &TMethEditSignAndSymb::BtASCClick);
    AddButton(BTSave, QStringLiteral("BTSave"), &TMethEditSignAndSymb::BTSaveClick);
    AddButton(ButtonHelp, QStringLiteral("ButtonHelp"), &TMethEditSignAndSymb::ButtonHelpClick);
    connect(SignBox, &TSignBox::SgnDblClick, this, [this] { GuardedCall([&] { SignBoxSgnDblClick(); }); });
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 1);
    Main->addWidget(Splitter, 1);

    // The order matters: InitMethodForm creates EditMemo, which SetControlStatus uses without a
    // test, and needs EditPanel and SignBox from above.
    InitMethodForm();
    CreateHintsAndTags();
    SetControlText();
    SetControlStatus();
}

TMethEditSignAndSymb::~TMethEditSignAndSymb() = default;

// Can run again: the editor is created only the first time, while the open node and the picker are
// reset each time.
void TMethEditSignAndSymb::InitMethodForm() {
    TheSig = nullptr;
    TheSym = nullptr;
    if (!EditMemo) {
        EditMemo = new TScriptEditor(EditPanel);
        EditMemo->setObjectName(QStringLiteral("EditMemo"));
        EditPanel->layout()->addWidget(EditMemo);
    }
    ResetPicker();
}

void TMethEditSignAndSymb::CreateHintsAndTags() {
    BtShow->setToolTip(GetText(2280));
    BtASC->setToolTip(GetText(1722));
    BTSave->setToolTip(GetText(1374));
}

// The window title stays general, whereas the caption line shows the file of the open source. It
// therefore has to be called after each change of TheSig or TheSym.
void TMethEditSignAndSymb::SetControlText() {
    const QString Both = GetText(2556) + QStringLiteral("/") + GetText(2557);
    setWindowTitle(Both);
    CaptionPanel->SetCaption(QStringLiteral("  ") + (TheSig || TheSym ? OpenFileName() : Both));
    LbAnweisung->setText(GetText(2292));
    BtShow->setText(GetText(2280) + QStringLiteral(" <F4>"));
    BtASC->setText(GetText(1722));
    BTSave->setText(GetText(1374));
    ButtonHelp->setText(GetText(3005));
}

// Looking and changing are separated: without system-edit mode an open source can still be read,
// scrolled and previewed, but not typed in, saved or built into the library.
void TMethEditSignAndSymb::SetControlStatus() {
    const bool Open = TheSig || TheSym;
    const bool Edit = Open && SystemEditMode();
    EditMemo->setReadOnly(!Edit);
    EditMemo->setEnabled(Open);
    BtASC->setEnabled(Edit);
    BTSave->setEnabled(Edit);
    BtShow->setEnabled(Open);
    SignBox->setEnabled(Open);
}

int TMethEditSignAndSymb::GetHelpID() {
    return TheSym ? 2378 : 2172;
}

QString TMethEditSignAndSymb::OpenFileName() const {
    if (TheSig) return TheSig->PhysFileName;
    if (TheSym) return TheSym->PhysFileName;
    return QString();
}

// At most one of the two pointers is set, the sign being tried first. Another kind of node leaves
// both null, and the controls are then switched off.
bool TMethEditSignAndSymb::PrepareNode() {
    TheSig = dynamic_cast<TQOMSY_Sign*>(QOMClass());
    TheSym = TheSig ? nullptr : dynamic_cast<TQOMSY_Symbol*>(QOMClass());
    if (!TheSig && !TheSym) {
        SetControlText();
        SetControlStatus();
        return false;
    }
    // When the file cannot be loaded, the node is let go again before the exception goes on.
    // Otherwise a later save could write the text in the editor to a file it did not come from.
    try {
        LoadScriptFile(OpenFileName());
    } catch (...) {
        TheSig = nullptr;
        TheSym = nullptr;
        SetControlText();
        SetControlStatus();
        throw;
    }
    // The style has to be set before the preview below fills the picker.
    SignBox->SetSgnStyle(TheSig ? TSignStyle::sbsVector : TSignStyle::sbsSymbol);
    SetControlText();
    SetControlStatus();
    // A source with an error is still accepted as open, because this window is the place to
    // correct it.
    try {
        BtShowClick();
    } catch (...) {
        // the source stays open for correction
        GotoScriptLine(1);
    }
    return true;
}

// The file is read completely before the editor is touched. The modified flag is cleared after the
// text is set, so a freshly loaded source does not count as changed.
void TMethEditSignAndSymb::LoadScriptFile(const QString& AFileName) {
    TStringList Lines;
    Lines.LoadFromFile(AFileName);
    // Enabled already here, since a disabled control cannot take the focus and SetControlStatus
    // runs only after loading.
    EditMemo->setEnabled(true);
    QStringList Text;
    for (int i = 0; i < Lines.Count(); ++i) Text << Lines.Strings(i);
    EditMemo->SetLines(Text);
    EditMemo->SetModified(false);
    EditMemo->GotoLine(1);
    if (isVisible()) EditMemo->setFocus();
    // Takes away the signs of the source shown before.
    ResetPicker();
}

// Writes UTF-16 little endian with a byte order mark, and each line, the last included, ends in CR
// and LF. The lines "a" and "b" thus make 6 characters, 14 bytes with the mark. QSaveFile replaces
// the old file only at commit, and the modified flag falls after that, so after a failure the text
// still counts as unsaved.
void TMethEditSignAndSymb::SaveScript(const QString& AFileName) {
    QStringEncoder Encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray Bytes = Encoder.encode(EditMemo->Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QSaveFile File(ResolveFileCase(AFileName));
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Bytes) != Bytes.size() || !File.commit())
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
    EditMemo->SetModified(false);
}

// Tests the node and the mode itself and so does not depend on the buttons being disabled.
void TMethEditSignAndSymb::DoFileSave() {
    if (!(TheSig || TheSym) || !SystemEditMode()) return;
    SaveScript(OpenFileName());
    MsgDlgResFmt(1736, {OpenFileName()}, 2428, TMsgDlgType::mtInformation);
}

// On Yes the text is saved before the answer is returned; if saving fails, the exception takes the
// place of an answer.
int TMethEditSignAndSymb::AskSaveAnswer() {
    const int Answer =
        MsgDlgButtonsRes(1685, 1929, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel},
                         TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation);
    if (Answer == mrYes) SaveScript(OpenFileName());
    return Answer;
}

// No also lets the caller go on, giving up the changes; only the remaining answer holds it back.
bool TMethEditSignAndSymb::AskSaveScript() {
    const int Answer = AskSaveAnswer();
    return Answer == mrYes || Answer == mrNo;
}

// With unsaved changes and no permission to ask, the change is refused silently. Otherwise the
// window comes to the front first, so that the user sees which text the question is about.
bool TMethEditSignAndSymb::CanChangeNode(bool ShowMessage) {
    if (!EditMemo->Modified()) return true;
    if (!ShowMessage) return false;
    BringMeToFront();
    return AskSaveScript();
}

// The flag is cleared along with the text, so CanChangeNode no longer asks. The texts and states
// come last because they depend on the two node pointers.
void TMethEditSignAndSymb::ClearMethod() {
    TheSig = nullptr;
    TheSym = nullptr;
    EditMemo->clear();
    EditMemo->SetModified(false);
    ResetPicker();
    TQuarvoMethodForm::ClearMethod();
    SetControlText();
    SetControlStatus();
}

void TMethEditSignAndSymb::ResetSignTable() {
    SignBox->SetSignTable(QString(EmptyPickerLibDescriptor));
}

void TMethEditSignAndSymb::ResetSymbolTable() {
    SignBox->SetSymbTable(QString(EmptyPickerLibDescriptor));
}

// Clears both tables, because the picker may have been showing either kind.
void TMethEditSignAndSymb::ResetPicker() {
    ResetSignTable();
    ResetSymbolTable();
}

// Builds from the text in the editor, not from the file, and returns the count that ShowLibrary
// uses. An empty store name is passed for the preview and a file name for the real library. With
// TheSig null the symbol registry is used, so callers first make sure that a node is open.
int TMethEditSignAndSymb::BuildLibrary(const QString& ADescriptor, const QString& AStoreFileName) {
    TStringList Lines;
    for (const QString& Line : EditMemo->Lines()) Lines.Add(Line);
    int ErrorLine = 0;
    try {
        if (TheSig) {
            if (!QuarvoSignRegistry) throw EQuarvoError::CreateStr(LibrarySourceBuildNotAvailable());
            return QuarvoSignRegistry->CreateSignLibFromSource(Lines, ADescriptor, AStoreFileName, ErrorLine);
        }
        if (!QuarvoSymbolRegistry) throw EQuarvoError::CreateStr(LibrarySourceBuildNotAvailable());
        return QuarvoSymbolRegistry->CreateSymbolLibFromSource(Lines, ADescriptor, AStoreFileName, ErrorLine);
    } catch (...) {
        // ErrorLine is still 0 when the failure belongs to no source line, for instance when the
        // registry is missing; the caret then stays where it is. The picker is emptied so that it
        // does not show signs which no longer match the text.
        if (ErrorLine > 0) GotoScriptLine(ErrorLine);
        ResetPicker();
        throw;
    }
}

// A build without a single sign shows the empty table. The index is set last, since it refers to
// the table just assigned.
void TMethEditSignAndSymb::ShowLibrary(const QString& ADescriptor, int ACount, int AIndex) {
    const QString Table = ACount > 0 ? ADescriptor : QString(EmptyPickerLibDescriptor);
    if (TheSig)
        SignBox->SetSignTable(Table);
    else
        SignBox->SetSymbTable(Table);
    SignBox->SetSgnIndex(AIndex);
}

void TMethEditSignAndSymb::BtShowClick() {
    if (!TheSig && !TheSym) return;
    // Read before the build, as the table is replaced afterwards; the same place in the picker is
    // selected again after each preview.
    const int Kept = SignBox->SgnIndex();
    const int Count = BuildLibrary(PreviewLibDescriptor, QString());
    ShowLibrary(PreviewLibDescriptor, Count, Kept);
}

void TMethEditSignAndSymb::BtASCClick() {
    if (!(TheSig || TheSym) || !SystemEditMode()) return;
    // only a saved source is built: the library must match the file
    if (EditMemo->Modified() && AskSaveAnswer() != mrYes) return;
    const QString Descriptor = TheSig ? TheSig->SgnDesc : TheSym->SymDesc;
    // The descriptor names the file: for a descriptor ABC it is ABC.SGN for signs and ABC.SYM for
    // symbols in the system library folder.
    const QString File = IncludeTrailingPathDelimiter(QuarvoSyslibFolder()) + Descriptor +
                         (TheSig ? QStringLiteral(".SGN") : QStringLiteral(".SYM"));
    const int Count = BuildLibrary(Descriptor, File);
    ShowLibrary(Descriptor, Count, 0);
    if (TheSig) {
        // The registry needs no test at this point, because BuildLibrary has already raised if it
        // is null.
        QuarvoSignRegistry->ReadSignList();
        MsgDlgResFmt(1622, {File}, 1722, TMsgDlgType::mtInformation);
    } else {
        QuarvoSymbolRegistry->ReadSymbList();
        MsgDlgResFmt(1623, {File}, 1722, TMsgDlgType::mtInformation);
    }
}

// Goes from the picked sign to its definition: the position in the picker gives the number, and
// the number gives the line.
void TMethEditSignAndSymb::SignBoxSgnDblClick() {
    if (!TheSig && !TheSym) return;
    const int Index = SignBox->SgnIndex();
    const int Number = TheSig ? GetSignNumberByIndex(SignBox->GetSignTable(), Index)
                              : (QuarvoSymbolRegistry
                                     ? QuarvoSymbolRegistry->GetSymbolNumberByIndex(SignBox->GetSymbTable(), Index)
                                     : 0);
    if (const int Line = SourceLineOfNumber(EditMemo->Lines(), Number); Line > 0) GotoScriptLine(Line);
}

bool TMethEditSignAndSymb::FormKeyDown(QKeyEvent* Event) {
    // Ctrl+F4 is left to the base class. The key is accepted before the build, so it counts as
    // handled even if the build raises.
    if (Event->key() == Qt::Key_F4 && !Event->modifiers().testFlag(Qt::ControlModifier)) {
        Event->accept();
        BtShowClick();
        return true;
    }
    return TQuarvoMethodForm::FormKeyDown(Event);
}

void TMethEditSignAndSymb::resizeEvent(QResizeEvent* Event) {
    TQuarvoMethodForm::resizeEvent(Event);
    FormResize();
}

bool TMethEditSignAndSymb::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == SignBox && Event->type() == QEvent::Resize) GuardedCall([&] { FormResize(); });
    // The event is passed on, as the picker must still carry out its own resize.
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// Chooses the rows so that a cell stays about as high as the picker's width: 200 wide and 600 high
// gives 3 rows, 200 by 290 gives 1.45 and so 1 row. The columns are kept, and there is at least
// one row.
void TMethEditSignAndSymb::FormResize() {
    const int Width = SignBox->width();
    // Before the layout has run the width can be 0, and the division below needs a positive one.
    if (Width <= 0) return;
    const int Rows = std::max(1, int(std::lround(double(SignBox->height()) / Width)));
    // Setting the rows only on a real change spares the picker a new grid for every pixel of a
    // drag.
    if (Rows != SignBox->RowCnt()) SignBox->SetColRowCnt(SignBox->ColCnt(), Rows);
}

} // namespace quarvo
