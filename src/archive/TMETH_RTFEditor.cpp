/*
 * Edits RTF documents of the archive in tabs, one TRTF_Page per document, held in FPages.
 * ADCLoadDocument opens a page or brings an open one forward, SavePage writes it back to the
 * database or to its linked file, and the closing paths go through RemovePage, most of them after
 * CanClosePage has asked. Tabs and pages are matched by the TabSheet widget. The toolbar acts on
 * the active page through a short-lived controller, and the button states are then read back from
 * the text, so the document and not the button holds the truth. FInChangeParagraph holds back
 * those updates while a list is being changed.
 */
#include "archive/TMETH_RTFEditor.h"

#include "archive/ArchiveWindowSupport.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/Alignment.h"
#include "platform/DateTime.h"
#include "platform/FontStyles.h"
#include "runtime/io/QuarvoRTF.h"
#include "shell/TQuarvoMethodHandler.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/richtext/QuarvoRichEditTools.h"

#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

TRTF_Page::TRTF_Page() = default;
// The widgets are not released here: they belong to their Qt parents, and RemovePage deletes
// TabSheet together with the editor inside it.
TRTF_Page::~TRTF_Page() = default;

namespace {

// The start font of the combo boxes, shown as the nearest installed font.
const QString StartFontName = QStringLiteral("MS Sans Serif");

// The installed font that stands for the start font, at 8 points: the font of the boxes at start and of every text
// that names no font or size of its own, so that what is typed is what the boxes show.
QFont StartFont() {
    // QFontInfo reports the family Qt really matched, which may differ from the requested name; a
    // font box can only show an installed one.
    QFont font(QFontInfo(QFont(StartFontName)).family());
    font.setPointSize(8);
    return font;
}

QToolButton* NewToolButton(QToolBar& ABar, const char* AName, bool ACheckable) {
    auto* button = new QToolButton(&ABar);
    button->setObjectName(QLatin1String(AName));
    button->setCheckable(ACheckable);
    button->setAutoRaise(true);
    ABar.addWidget(button);
    return button;
}

// The desktop's character map: the configured program, else gucharmap or kcharselect when one is installed.
QString FindCharMapProgram() {
    // A configured program is taken as it stands, without a search. Only without one is the path
    // searched, with gucharmap before kcharselect. An empty result later keeps BTCharmap disabled.
    const QString configured = CharMapProgram();
    if (!configured.isEmpty()) return configured;
    for (const QString& name : {QStringLiteral("gucharmap"), QStringLiteral("kcharselect")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) return found;
    }
    return QString();
}

// The paragraphs of the selection leave their list and lose its indent.
void RemoveSelectionFromList(const QTextCursor& ACursor) {
    QTextDocument& document = *ACursor.document();
    // Without a selection, start and end are both the cursor position, so just the paragraph with
    // the cursor is treated.
    const QTextBlock last = document.findBlock(ACursor.selectionEnd());
    for (QTextBlock block = document.findBlock(ACursor.selectionStart()); block.isValid(); block = block.next()) {
        // Paragraphs of the selection that are in no list keep their indent.
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextCursor paragraph(block);
            // Read after the removal: an earlier copy of the format would still refer to the list.
            // The removal also carries the list's indent over to the paragraph, which is why it is
            // set to 0.
            QTextBlockFormat format = paragraph.blockFormat();
            format.setIndent(0);
            paragraph.setBlockFormat(format);
        }
        // Tested after the work, so that the last paragraph is included; without it the loop would
        // run on to the end of the document.
        if (block == last) break;
    }
}

} // namespace

TMETH_RTFEditor::TMETH_RTFEditor(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("RTFEditor"));
    // The controls come first because the next two calls do nothing while their controls are null.
    // InitMethodForm in turn has to precede SetControlStatus, which looks at CharMapCommand.
    BuildControls();
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
}

TMETH_RTFEditor::~TMETH_RTFEditor() {
    DoneMethodForm();
}

void TMETH_RTFEditor::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    BTSave = NewToolButton(*bar, "BTSave", false);
    BTClose = NewToolButton(*bar, "BTClose", false);
    BTPrint = NewToolButton(*bar, "BTPrint", false);
    bar->addSeparator();
    PNFont = new QWidget(bar);
    PNFont->setObjectName(QStringLiteral("PNFont"));
    // The panel has no layout, so its width is a sum: 6 left, 175 for the font box, a gap of 8, 51
    // for the size box and 6 right make 246. Changing a box means changing this number and the
    // positions below.
    PNFont->setFixedWidth(246);
    FRTFFontCB = new QFontComboBox(PNFont);
    FRTFFontCB->setObjectName(QStringLiteral("FRTFFontCB"));
    FRTFFontCB->setGeometry(6, 0, 175, 22);
    FRTFFontSizeCB = new QComboBox(PNFont);
    FRTFFontSizeCB->setObjectName(QStringLiteral("FRTFFontSizeCB"));
    FRTFFontSizeCB->setGeometry(189, 0, 51, 22);
    PNFont->setFixedHeight(22);
    bar->addWidget(PNFont);
    bar->addSeparator();
    BTBold = NewToolButton(*bar, "BTBold", true);
    BTItalic = NewToolButton(*bar, "BTItalic", true);
    BTUnderline = NewToolButton(*bar, "BTUnderline", true);
    BTSubScript = NewToolButton(*bar, "BTSubScript", true);
    BTSuperScript = NewToolButton(*bar, "BTSuperScript", true);
    BTFontColor = NewToolButton(*bar, "BTFontColor", false);
    BTBKColor = NewToolButton(*bar, "BTBKColor", false);
    BTCharmap = NewToolButton(*bar, "BTCharmap", false);
    bar->addSeparator();
    BTAlignLeft = NewToolButton(*bar, "BTAlignLeft", true);
    BTAlignCenter = NewToolButton(*bar, "BTAlignCenter", true);
    BTAlignRight = NewToolButton(*bar, "BTAlignRight", true);
    bar->addSeparator();
    BTParaDot = NewToolButton(*bar, "BTParaDot", true);
    BTParaNumb = NewToolButton(*bar, "BTParaNumb", true);
    bar->addSeparator();
    BTIndent = NewToolButton(*bar, "BTIndent", false);
    BTUnIndent = NewToolButton(*bar, "BTUnIndent", false);
    layout->addWidget(bar);

    FRTFPageControl = new QTabWidget(this);
    FRTFPageControl->setObjectName(QStringLiteral("FRTFPageControl"));
    FRTFPageControl->setTabsClosable(true);
    layout->addWidget(FRTFPageControl, 1);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    StatusPanel = new QLabel(status);
    StatusPanel->setAlignment(Qt::AlignCenter);
    status->addWidget(StatusPanel, 1);
    layout->addWidget(status);

    // Runs for a change by the user as well as for tabs added or removed by the code, also when
    // the last tab goes and no page is active.
    connect(FRTFPageControl, &QTabWidget::currentChanged, this, [this] {
        SetControlStatus();
        UpdateToolbarStates();
        ShowSelectionFont();
    });
    connect(FRTFPageControl, &QTabWidget::tabCloseRequested, this, [this](int AIndex) {
        // The signal gives a tab index, so the page is found through the tab's widget and the
        // index is not used on FPages.
        TRTF_Page* page = PageOfTab(FRTFPageControl->widget(AIndex));
        if (page && CanClosePage(*page)) RemovePage(*page);
    });
    connect(BTSave, &QToolButton::clicked, this, [this] { BTSaveClick(); });
    connect(BTClose, &QToolButton::clicked, this, [this] { BTCloseClick(); });
    connect(BTBold, &QToolButton::clicked, this, [this] { BTBoldClick(); });
    connect(BTItalic, &QToolButton::clicked, this, [this] { BTItalicClick(); });
    connect(BTUnderline, &QToolButton::clicked, this, [this] { BTUnderlineClick(); });
    connect(BTSubScript, &QToolButton::clicked, this, [this] { BTSubScriptClick(); });
    connect(BTSuperScript, &QToolButton::clicked, this, [this] { BTSuperScriptClick(); });
    connect(BTFontColor, &QToolButton::clicked, this, [this] { BTFontColorClick(); });
    connect(BTBKColor, &QToolButton::clicked, this, [this] { BTBKColorClick(); });
    connect(BTCharmap, &QToolButton::clicked, this, [this] { BTCharmapClick(); });
    // The number is cast to TAlignment, whose order is left, right, centre; hence 2 for the middle
    // button and 1 for the right one.
    connect(BTAlignLeft, &QToolButton::clicked, this, [this] { BTAlignClick(0); });
    connect(BTAlignCenter, &QToolButton::clicked, this, [this] { BTAlignClick(2); });
    connect(BTAlignRight, &QToolButton::clicked, this, [this] { BTAlignClick(1); });
    connect(BTParaDot, &QToolButton::clicked, this, [this] { BTParaDotClick(); });
    connect(BTParaNumb, &QToolButton::clicked, this, [this] { BTParaNumbClick(); });
    connect(BTIndent, &QToolButton::clicked, this, [this] { BTIndentClick(); });
    connect(BTUnIndent, &QToolButton::clicked, this, [this] { BTUnIndentClick(); });
    // The activated signal comes only from a choice by the user. ShowSelectionFont can therefore
    // set both boxes without the font being written back into the text.
    connect(FRTFFontCB, &QFontComboBox::activated, this, [this] { FontNameChosen(); });
    connect(FRTFFontSizeCB, &QComboBox::activated, this, [this] { FontSizeChosen(); });
}

void TMETH_RTFEditor::InitMethodForm() {
    if (!FRTFFontCB) return;
    FRTFFontCB->setCurrentFont(StartFont());
    FRTFFontSizeCB->setFont(QFont(StartFontName, 8));
    TCBController(FRTFFontSizeCB).FillCBWitValues();
    // Determined once; SetControlStatus and BTCharmapClick rely on this value afterwards.
    CharMapCommand = FindCharMapProgram();
}

void TMETH_RTFEditor::CreateHintsAndTags() {
    if (!BTSave) return;
    setWindowTitle(GetText(3302));
    const struct {
        QToolButton* Button;
        int Image;
        int Hint;
    } buttons[] = {{BTSave, 447, 2274},        {BTClose, 256, 3195},      {BTPrint, 195, 1704},
                   {BTBold, 629, 3046},        {BTItalic, 630, 3047},     {BTUnderline, 631, 3048},
                   {BTSubScript, 632, 3699},   {BTSuperScript, 633, 5800}, {BTFontColor, 634, 5801},
                   {BTBKColor, 635, 3161},     {BTCharmap, 21, 5812},     {BTAlignLeft, 636, 5802},
                   {BTAlignCenter, 637, 5803}, {BTAlignRight, 638, 5804}, {BTParaDot, 639, 5805},
                   {BTParaNumb, 640, 5806},    {BTIndent, 641, 5807},     {BTUnIndent, 642, 5808}};
    // Each row pairs a button with its icon number and the text number of its hint; a new button
    // needs a row here besides its creation in BuildControls.
    for (const auto& entry : buttons) {
        entry.Button->setIcon(ArchivePropertyIcon(entry.Image));
        entry.Button->setToolTip(GetText(entry.Hint));
    }
    // Created only once, so that a repeated call renews captions, icons and hints without a second
    // popup.
    if (!ColorPopup) {
        ColorPopup = new TQuarvoColorPopup(this);
        ColorPopup->setObjectName(QStringLiteral("ColorPopup"));
        ColorPopup->OnColorChange = [this](QObject*, int ANewColor) { ColorChosen(ANewColor); };
    }
    FInChangeParagraph = false;
}

// The controls that make sense only with an open page. BTSave and BTPrint are left out because
// SetControlStatus sets them itself.
QList<QWidget*> TMETH_RTFEditor::FormattingControls() const {
    return {BTClose,     BTBold,     BTItalic,  BTUnderline,   BTSubScript,  BTSuperScript,
            BTFontColor, BTBKColor,  BTCharmap, BTAlignLeft,   BTAlignCenter, BTAlignRight,
            BTParaDot,   BTParaNumb, BTIndent,  BTUnIndent,    FRTFFontCB,   FRTFFontSizeCB};
}

void TMETH_RTFEditor::SetControlStatus() {
    if (!BTSave) return;
    BTSave->setEnabled(!FPages.empty());
    BTPrint->setEnabled(false);
    for (QWidget* control : FormattingControls()) control->setEnabled(BTSave->isEnabled());
    // Has to follow the loop, which would otherwise enable the button again although there is no
    // program to start.
    if (CharMapCommand.isEmpty()) BTCharmap->setEnabled(false);
}

// ---- tabs

TRTF_Page* TMETH_RTFEditor::Page(int AIndex) const {
    // An index outside the range, such as -1, gives null instead of an access beyond the vector.
    return AIndex >= 0 && AIndex < PageCount() ? FPages[size_t(AIndex)].get() : nullptr;
}

TRTF_Page* TMETH_RTFEditor::PageOfTab(const QWidget* ATab) const {
    // With no tab open ATab is null, which matches no page, so ActivePage then returns null; the
    // toolbar methods count on that.
    for (const auto& page : FPages)
        if (page->TabSheet == ATab) return page.get();
    return nullptr;
}

TRTF_Page* TMETH_RTFEditor::ActivePage() const {
    return PageOfTab(FRTFPageControl->currentWidget());
}

TRTF_Page* TMETH_RTFEditor::FindPage(const QString& ADatabaseName, int ADocumentID) const {
    // The ID alone is not enough: document 5 of two databases makes two pages. The database name
    // is compared without regard to case.
    for (const auto& page : FPages)
        if (page->ADCObject->ADCLink_DatabaseName().compare(ADatabaseName, Qt::CaseInsensitive) == 0 &&
            page->ADCObject->ADC_ID() == ADocumentID)
            return page.get();
    return nullptr;
}

bool TMETH_RTFEditor::ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) {
    Q_UNUSED(AExtraData);
    auto* item = dynamic_cast<TQClass_DocumentItem*>(ADocument);
    if (!item) return false;
    if (TRTF_Page* open = FindPage(item->ADCLink_DatabaseName(), item->ADC_ID())) {
        // An open document is not read again, so unsaved changes in its tab are kept.
        FRTFPageControl->setCurrentWidget(open->TabSheet);
        return true;
    }
    TQClass_Database* database = FindOpenArchiveDatabase(item->ADCLink_DatabaseName());
    if (!database) {
        SetControlStatus();
        return false;
    }
    auto page = std::make_unique<TRTF_Page>();
    page->DocName = item->ADC_NAME();
    // The page works with its own copy, so it does not depend on the caller's item after this
    // call.
    page->ADCObject = item->CreateCopy<TQClass_DocumentItem>();
    // Only for a document kept as a file; SavePage writes to this name when the item is not stored
    // in the database.
    if (!item->StoredInDB()) page->LinkFileName = database->DOCUMENTS_GetDocumentFileName(item->GetStoredFileName());
    page->TabSheet = new QWidget(FRTFPageControl);
    auto* tabLayout = new QVBoxLayout(page->TabSheet);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    page->RTFEdit = new QTextEdit(page->TabSheet);
    page->RTFEdit->setObjectName(QStringLiteral("RTFEdit"));
    page->RTFEdit->setFrameShape(QFrame::NoFrame);
    page->RTFEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->RTFEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    page->RTFEdit->setLineWrapMode(QTextEdit::NoWrap);
    page->RTFEdit->setFont(StartFont());
    page->RTFEdit->document()->setDefaultFont(StartFont());
    tabLayout->addWidget(page->RTFEdit);
    // Latin-1 turns each byte into the character of the same number, so the reader sees the bytes
    // unchanged; SavePage converts back the same way.
    if (item->ADC_DATA) ReadRTF(QString::fromLatin1(item->ADC_DATA->Bytes()), *page->RTFEdit->document());
    QTextCursor start(page->RTFEdit->document());
    page->RTFEdit->setTextCursor(start);
    // Filling the document counts as a change. Without the reset, closing an untouched page would
    // ask about saving, and without the cleared stacks an undo could take the loaded text away
    // again.
    page->RTFEdit->document()->setModified(false);
    page->RTFEdit->document()->clearUndoRedoStacks();
    // Kept separately because page is null once it has been moved into FPages.
    QTextEdit* edit = page->RTFEdit;
    // Connected after loading, so the signals raised while the text is filled in do not reach the
    // toolbar.
    connect(edit, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!FInChangeParagraph) UpdateToolbarStates();
    });
    connect(edit, &QTextEdit::selectionChanged, this, [this] {
        if (!FInChangeParagraph) UpdateToolbarStates();
        ShowSelectionFont();
    });
    // The first tab becomes current at once and raises currentChanged while the page is not yet in
    // FPages, so that handler finds no page and disables the controls.
    const int index = FRTFPageControl->addTab(page->TabSheet, ArchivePropertyIcon(item->StoredInDB() ? 25 : 112),
                                              page->DocName);
    FPages.push_back(std::move(page));
    FRTFPageControl->setCurrentIndex(index);
    // These three calls are needed although the tab change triggers the same ones: for the first
    // tab the signal came too early, and setCurrentIndex raises none when the index is already
    // current.
    SetControlStatus();
    UpdateToolbarStates();
    ShowSelectionFont();
    edit->setFocus();
    return true;
}

bool TMETH_RTFEditor::ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) {
    bool ok = false;
    const int id = ADocumentID.toInt(&ok);
    // An ID that is not a whole number, such as "12a", counts as not in use.
    return ok && FindPage(ADatabaseName, id) != nullptr;
}

bool TMETH_RTFEditor::SavePage(TRTF_Page& APage) {
    TQClass_DocumentItem& item = *APage.ADCObject;
    QTextDocument& document = *APage.RTFEdit->document();
    if (item.StoredInDB()) {
        TQClass_Database* database = FindOpenArchiveDatabase(item.ADCLink_DatabaseName());
        if (!database) return true;
        const QByteArray data = WriteRTF(document, true).toLatin1();
        // On a refusal the document stays marked as modified, and the false result keeps
        // CanClosePage from letting the page go.
        if (!database->DOCUMENTS_UpdateDocumentData(item, data, Now())) return false;
        document.setModified(false);
        ArchiveDocumentChanged(QOMDB_Databases, item);
        return true;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves the previous file intact.
    QSaveFile file(APage.LinkFileName);
    // A failure here throws instead of returning false. The exception also passes through
    // CanClosePage, so the page is not removed and its text remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteRTF(document, true).toLatin1()) < 0 || !file.commit())
        throw EQuarvoError::CreateStr(APage.LinkFileName + QLatin1Char('\n') + file.errorString());
    document.setModified(false);
    return true;
}

bool TMETH_RTFEditor::CanClosePage(TRTF_Page& APage) {
    if (!APage.RTFEdit->document()->isModified()) return true;
    // Window and tab are brought forward first, so the user sees which document the question is
    // about.
    BringMeToFront();
    FRTFPageControl->setCurrentWidget(APage.TabSheet);
    switch (MsgDlgButtons(GetText(1685), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel},
                          TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation)) {
    case mrYes:
        // Yes permits closing only when the save succeeded.
        return SavePage(APage);
    case mrNo:
        return true;
    // Cancel, or any other way of leaving the question, keeps the page open.
    default:
        return false;
    }
}

void TMETH_RTFEditor::RemovePage(TRTF_Page& APage) {
    for (auto it = FPages.begin(); it != FPages.end(); ++it) {
        if (it->get() != &APage) continue;
        // The page leaves FPages before its tab goes, because removeTab can raise currentChanged
        // and the handler must already see the new number of pages. The local pointer keeps the
        // page alive until the tab is deleted; after that the caller's reference is no longer
        // valid.
        std::unique_ptr<TRTF_Page> page = std::move(*it);
        FPages.erase(it);
        FRTFPageControl->removeTab(FRTFPageControl->indexOf(page->TabSheet));
        // removeTab only takes the widget out of the tab control and does not delete it.
        delete page->TabSheet;
        // Required, since erase has made the iterator invalid.
        break;
    }
    SetControlStatus();
    UpdateToolbarStates();
}

bool TMETH_RTFEditor::CanDestroyMethod() {
    while (!FPages.empty()) {
        // Fetched anew on every turn, as RemovePage destroys the page referred to. Pages closed
        // before a refusal stay closed.
        TRTF_Page& last = *FPages.back();
        FRTFPageControl->setCurrentWidget(last.TabSheet);
        if (!CanClosePage(last)) {
            SetControlStatus();
            return false;
        }
        RemovePage(last);
    }
    return true;
}

bool TMETH_RTFEditor::ADCCanDatabaseClose(const QString& ADatabaseName) {
    bool result = true;
    // Runs backwards because RemovePage erases from the vector: with pages 0 to 2, removing 2
    // leaves 0 and 1 in place. The first refusal ends the loop and is the answer to the caller.
    for (int i = PageCount() - 1; i >= 0 && result; --i) {
        TRTF_Page& page = *FPages[size_t(i)];
        if (page.ADCObject->ADCLink_DatabaseName().compare(ADatabaseName, Qt::CaseInsensitive) != 0) continue;
        FRTFPageControl->setCurrentWidget(page.TabSheet);
        if (CanClosePage(page))
            RemovePage(page);
        else
            result = false;
    }
    SetControlStatus();
    PostArchiveMainWindowCode(6, 0);
    return result;
}

void TMETH_RTFEditor::ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) {
    for (int i = PageCount() - 1; i >= 0; --i) {
        TRTF_Page& page = *FPages[size_t(i)];
        // The pages go without the question about saving, unlike in ADCCanDatabaseClose; unsaved
        // text of the deleted project is dropped.
        if (page.ADCObject->ADCLink_DatabaseName().compare(ADatabaseName, Qt::CaseInsensitive) == 0 &&
            page.ADCObject->ADCLink_PRJID() == AProjectID)
            RemovePage(page);
    }
    SetControlStatus();
    PostArchiveMainWindowCode(6, 0);
}

bool TMETH_RTFEditor::FormKeyDown(QKeyEvent* Event) {
    // The base form has the first claim on a key; the style keys are tried only when it did not
    // use it.
    if (TQuarvoMethodForm::FormKeyDown(Event)) return true;
    // the keys of the style buttons act as the buttons do
    const struct {
        QKeySequence::StandardKey Key;
        void (TMETH_RTFEditor::*Click)();
    } styles[] = {{QKeySequence::Bold, &TMETH_RTFEditor::BTBoldClick},
                  {QKeySequence::Italic, &TMETH_RTFEditor::BTItalicClick},
                  {QKeySequence::Underline, &TMETH_RTFEditor::BTUnderlineClick}};
    for (const auto& style : styles) {
        if (!Event->matches(style.Key)) continue;
        // Without a page the key is reported as not handled.
        if (!ActivePage()) return false;
        (this->*style.Click)();
        return true;
    }
    return false;
}

// ---- toolbar

std::unique_ptr<TcxREController> TMETH_RTFEditor::Controller() const {
    // Built afresh for each use, so it is bound to the page that is active at that moment. Callers
    // must expect null when no tab is open.
    TRTF_Page* page = ActivePage();
    return page ? std::make_unique<TcxREController>(page->RTFEdit) : nullptr;
}

void TMETH_RTFEditor::UpdateToolbarStates() {
    TRTF_Page* page = ActivePage();
    // Clears the checkable buttons, which could otherwise keep the state of the page closed last.
    if (!page) {
        for (QToolButton* button : {BTBold, BTItalic, BTUnderline, BTSubScript, BTSuperScript, BTAlignLeft,
                                    BTAlignCenter, BTAlignRight, BTParaDot, BTParaNumb})
            button->setChecked(false);
        return;
    }
    const QTextCursor cursor = page->RTFEdit->textCursor();
    // For a plain cursor this is the format of the character before it. Setting the check marks
    // from it raises no clicked signal, so the style actions are not triggered.
    const QTextCharFormat format = cursor.charFormat();
    // Weights above bold, such as black, also show as bold.
    BTBold->setChecked(format.fontWeight() >= QFont::Bold);
    BTItalic->setChecked(format.fontItalic());
    BTUnderline->setChecked(format.fontUnderline());
    BTSubScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    BTSuperScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    const TAlignment alignment = ParagraphAlignment(cursor);
    BTAlignLeft->setChecked(alignment == TAlignment::taLeftJustify);
    BTAlignCenter->setChecked(alignment == TAlignment::taCenter);
    BTAlignRight->setChecked(alignment == TAlignment::taRightJustify);
    // Null outside a list, which leaves both list buttons up.
    const QTextList* list = cursor.currentList();
    BTParaDot->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    BTParaNumb->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
}

void TMETH_RTFEditor::ShowSelectionFont() {
    auto controller = Controller();
    if (!controller) return;
    FRTFFontCB->setCurrentFont(QFont(controller->GetFontName()));
    // A size that is not among the entries gives index -1, so no entry is selected.
    FRTFFontSizeCB->setCurrentIndex(FRTFFontSizeCB->findText(QString::number(controller->GetFontSize())));
}

void TMETH_RTFEditor::BTSaveClick() {
    if (TRTF_Page* page = ActivePage()) SavePage(*page);
}

void TMETH_RTFEditor::BTCloseClick() {
    TRTF_Page* page = ActivePage();
    if (page && CanClosePage(*page)) RemovePage(*page);
}

void TMETH_RTFEditor::BTBoldClick() {
    if (auto controller = Controller()) controller->ChangeStyle({TFontStyle::fsBold});
    // The click has already toggled the checkable button; this puts it back to what the text
    // really has, also when there was no page to change.
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTItalicClick() {
    if (auto controller = Controller()) controller->ChangeStyle({TFontStyle::fsItalic});
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTUnderlineClick() {
    if (auto controller = Controller()) controller->ChangeStyle({TFontStyle::fsUnderline});
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTSubScriptClick() {
    TRTF_Page* page = ActivePage();
    // Acts only on a selection. A second click on text that is already subscript returns it to
    // normal script.
    if (page && page->RTFEdit->textCursor().hasSelection()) {
        // Cannot be null here, because it looks up the same active page that was just found.
        auto controller = Controller();
        if (controller->GetScriptStyle() == TRESubscriptFormat::cfSubscript)
            controller->SetNormalScript();
        else
            controller->SetSubScript();
    }
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTSuperScriptClick() {
    TRTF_Page* page = ActivePage();
    if (page && page->RTFEdit->textCursor().hasSelection()) {
        auto controller = Controller();
        if (controller->GetScriptStyle() == TRESubscriptFormat::cfSuperscript)
            controller->SetNormalScript();
        else
            controller->SetSuperScript();
    }
    // Without a selection nothing was changed, and this call lifts the button the click had
    // pressed.
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTFontColorClick() {
    TRTF_Page* page = ActivePage();
    if (!page) return;
    // Both colour buttons share one popup, and its answer arrives later in ColorChosen; the target
    // has to be noted before the popup opens.
    ColorDest = 1;
    // Text without a colour of its own has an empty brush, whose colour is black, so the popup
    // starts there.
    ColorPopup->Color = QColorToTColor(page->RTFEdit->textCursor().charFormat().foreground().color());
    ColorPopup->popup(BTFontColor->mapToGlobal(QPoint(0, BTFontColor->height())));
}

void TMETH_RTFEditor::BTBKColorClick() {
    auto controller = Controller();
    if (!controller) return;
    ColorDest = 2;
    ColorPopup->Color = controller->GetBackColor();
    ColorPopup->popup(BTBKColor->mapToGlobal(QPoint(0, BTBKColor->height())));
}

void TMETH_RTFEditor::ColorChosen(int ANewColor) {
    // The page is looked up when the colour is chosen, not when the popup was opened.
    auto controller = Controller();
    if (!controller) return;
    if (ColorDest == 1) controller->SetTextColor(TColor(ANewColor));
    if (ColorDest == 2) controller->SetBackColor(TColor(ANewColor));
}

void TMETH_RTFEditor::BTCharmapClick() {
    if (!CharMapCommand.isEmpty()) RunProgram(CharMapCommand, 1, false);
}

void TMETH_RTFEditor::BTAlignClick(int AAlignment) {
    if (auto controller = Controller()) controller->SetAlignment(TAlignment(AAlignment));
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTParaDotClick() {
    TRTF_Page* page = ActivePage();
    if (!page) return;
    // Changing the list can move the cursor and raise its signals in between; the flag holds back
    // the toolbar until the final state is reached.
    FInChangeParagraph = true;
    QTextCursor cursor = page->RTFEdit->textCursor();
    QTextList* list = cursor.currentList();
    // Only a dotted list is switched off. In a numbered list the other branch runs, and the
    // selected paragraphs move to a new dotted list.
    if (list && list->format().style() == QTextListFormat::ListDisc) {
        RemoveSelectionFromList(cursor);
    } else {
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        format.setIndent(1);
        cursor.createList(format);
    }
    FInChangeParagraph = false;
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTParaNumbClick() {
    TRTF_Page* page = ActivePage();
    if (!page) return;
    FInChangeParagraph = true;
    QTextCursor cursor = page->RTFEdit->textCursor();
    QTextList* list = cursor.currentList();
    // The counterpart of BTParaDotClick: a numbered list is dissolved, while a dotted one is
    // turned into a numbered one.
    if (list && list->format().style() == QTextListFormat::ListDecimal) {
        RemoveSelectionFromList(cursor);
    } else {
        Controller()->SetNumbering();
    }
    FInChangeParagraph = false;
    UpdateToolbarStates();
}

void TMETH_RTFEditor::BTIndentClick() {
    if (auto controller = Controller()) controller->Indent();
}

void TMETH_RTFEditor::BTUnIndentClick() {
    if (auto controller = Controller()) controller->UnIndent();
}

void TMETH_RTFEditor::FontNameChosen() {
    // The box itself is handed over, and the controller takes the chosen font from it.
    if (auto controller = Controller()) controller->SetFontName(FRTFFontCB);
}

void TMETH_RTFEditor::FontSizeChosen() {
    auto controller = Controller();
    if (!controller) return;
    bool ok = false;
    const int size = FRTFFontSizeCB->currentText().toInt(&ok);
    // A text that is not a whole number, such as "10.5", falls back to 8, the size StartFont uses.
    controller->SetFontSize(ok ? size : 8);
}

void RegisterRTFEditorClass() {
    // Ties the class name to a factory; no editor is created until that factory is called with an
    // owner.
    RegisterMethodWindowClass(QStringLiteral("TMETH_RTFEditor"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMETH_RTFEditor(AOwner); });
}

} // namespace quarvo
