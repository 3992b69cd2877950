/*
 * Runs the help window, in which a topic tree, a filtered index and a full-text search lead to one
 * viewer. Navigation ends in SelectNode, which makes a tree node current; HelpTVChange then loads
 * picture and text, adds the history entry and refreshes the buttons. Two flags steer that step
 * and must be set before it: AddToHistory, which returns to true after one use, and
 * ShowFullTextResults, which has the search hits shown. Topics and history are reached through
 * QuarvoHelper, so the history does not depend on the window, which OpenHelpWindow deletes and
 * creates anew.
 */
#include "shell/TDlg_QuarvoHelp.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoHelpObjects.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The topic a tree node or list item carries.
template <class Item>
TQ_QuarvoHelp* TopicOf(const Item* AItem) {
    // The item stores the address of the topic as a number and does not own the topic. An item
    // without that data yields 0 and so a null topic.
    return AItem ? reinterpret_cast<TQ_QuarvoHelp*>(AItem->data(0, HelpItemRole).template value<quintptr>()) : nullptr;
}
TQ_QuarvoHelp* ListTopicOf(const QListWidgetItem* AItem) {
    return AItem ? reinterpret_cast<TQ_QuarvoHelp*>(AItem->data(HelpItemRole).value<quintptr>()) : nullptr;
}

TQ_QuarvoHelpHistory& History() {
    // Dereferences QuarvoHelper without a test, so callers check it first.
    return QuarvoHelper->HelpHistory();
}

const QEvent::Type& HelpMessage() {
    // The message is registered on the first call and the number kept, so LinkClicked and event()
    // compare the same type.
    static const QEvent::Type Msg = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    return Msg;
}

} // namespace

// The tree and the index are filled before the signals are connected, so building them does not
// run HelpTVChange or add history entries. The first topic is shown later by ShowHelp.
TDlg_QuarvoHelp::TDlg_QuarvoHelp(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_QuarvoHelp"));
    // A window of its own in the task bar.
    setWindowFlags(Qt::Window);
    // Closing the window just hides it. Dlg_QuarvoHelp stays valid until OpenHelpWindow or
    // FreeHelpWindow deletes the window.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The top panel with its buttons.
    auto* TopPanel = new QWidget(this);
    auto* TopLayout = new QHBoxLayout(TopPanel);
    // Buttons appear from left to right in the order of the calls; the stretch between them pushes
    // the last three to the right. An image number below 0 gives a button without a picture.
    const auto MakeButton = [TopPanel, TopLayout](const char* Name, int Image) {
        auto* Button = new TQuarvoButton(TopPanel);
        Button->setObjectName(QLatin1String(Name));
        if (Image >= 0) Button->SetQuarvoImage(Image);
        TopLayout->addWidget(Button);
        return Button;
    };
    btn_Prev = MakeButton("btn_Prev", 557);
    btn_Next = MakeButton("btn_Next", 558);
    btn_ThemeHist = MakeButton("btn_ThemeHist", -1);
    TopLayout->addStretch();
    btn_Print = MakeButton("btn_Print", 195);
    btn_Update = MakeButton("btn_Update", 360);
    btn_Close = MakeButton("btn_Close", 256);
    MenuThemeHist = new QMenu(this);
    MenuThemeHist->setObjectName(QStringLiteral("MenuThemeHist"));

    // The left panel: the search pages above the topic tree.
    MainSplitter = new QSplitter(Qt::Horizontal, this);
    LeftPanel = new QWidget(MainSplitter);
    auto* LeftLayout = new QVBoxLayout(LeftPanel);
    LeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* LeftSplitter = new QSplitter(Qt::Vertical, LeftPanel);
    LeftLayout->addWidget(LeftSplitter);
    PageControl = new QTabWidget(LeftSplitter);
    auto* PageSearchTheme = new QWidget;
    auto* ThemeLayout = new QVBoxLayout(PageSearchTheme);
    LBSearch1 = new QLabel(PageSearchTheme);
    EDSearchIndex = new QLineEdit(PageSearchTheme);
    EDSearchIndex->setObjectName(QStringLiteral("EDSearchIndex"));
    LVIndex = new QListWidget(PageSearchTheme);
    LVIndex->setObjectName(QStringLiteral("LVIndex"));
    // The list sorts itself, so the order in which topics are added does not matter.
    LVIndex->setSortingEnabled(true);
    ThemeLayout->addWidget(LBSearch1);
    ThemeLayout->addWidget(EDSearchIndex);
    ThemeLayout->addWidget(LVIndex, 1);
    auto* PageSearchRTF = new QWidget;
    auto* RTFLayout = new QVBoxLayout(PageSearchRTF);
    LBSearch2 = new QLabel(PageSearchRTF);
    EdSearchRTF = new QLineEdit(PageSearchRTF);
    EdSearchRTF->setObjectName(QStringLiteral("EdSearchRTF"));
    BTSearchRTFStart = new QPushButton(PageSearchRTF);
    BTSearchRTFStart->setObjectName(QStringLiteral("BTSearchRTFStart"));
    FullTextProg = new QProgressBar(PageSearchRTF);
    LVRTF = new QListWidget(PageSearchRTF);
    LVRTF->setObjectName(QStringLiteral("LVRTF"));
    LVRTF->setSortingEnabled(true);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->addWidget(EdSearchRTF, 1);
    SearchRow->addWidget(BTSearchRTFStart);
    RTFLayout->addWidget(LBSearch2);
    RTFLayout->addLayout(SearchRow);
    RTFLayout->addWidget(FullTextProg);
    RTFLayout->addWidget(LVRTF, 1);
    PageControl->addTab(PageSearchTheme, QString());
    PageControl->addTab(PageSearchRTF, QString());
    HelpTV = new QTreeWidget(LeftSplitter);
    HelpTV->setObjectName(QStringLiteral("HelpTV"));
    HelpTV->setHeaderHidden(true);

    // The right panel: the control picture beside or above the viewer, with the splitter between them.
    RightPanel = new QWidget(MainSplitter);
    auto* RightBox = new QVBoxLayout(RightPanel);
    RightBox->setContentsMargins(0, 0, 0, 0);
    ImageSplitter = new QSplitter(Qt::Vertical, RightPanel);
    ImageSplitter->setObjectName(QStringLiteral("ImageSplitter"));
    // Without this the user could drag the picture or the text down to nothing; the size limits
    // set in HelpTVChange are kept instead.
    ImageSplitter->setChildrenCollapsible(false);
    CtlClassPanel = new TClassImageBox(ImageSplitter);
    CtlClassPanel->setObjectName(QStringLiteral("CtlClassPanel"));
    CtlClassPanel->hide();
    FdxREC = new QTextBrowser(ImageSplitter);
    FdxREC->setObjectName(QStringLiteral("FdxREC"));
    FdxREC->setReadOnly(true);
    FdxREC->setFrameShape(QFrame::NoFrame);
    FdxREC->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The viewer must not follow links itself: a link holds a topic number, not an address, and
    // goes through anchorClicked to LinkClicked.
    FdxREC->setOpenLinks(false);
    QFont ViewerFont(QStringLiteral("Tahoma"));
    ViewerFont.setPointSize(8);
    FdxREC->document()->setDefaultFont(ViewerFont);
    FdxREC->setForegroundRole(QPalette::WindowText);
    ImageSplitter->addWidget(CtlClassPanel);
    ImageSplitter->addWidget(FdxREC);
    // When the window grows, the viewer takes the extra space and the picture keeps its size.
    ImageSplitter->setStretchFactor(1, 1);
    RightBox->addWidget(ImageSplitter);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(TopPanel);
    Layout->addWidget(MainSplitter, 1);

    // FormCreate.
    setWindowTitle(GetText(3297));
    PageControl->setTabText(0, GetText(3337));
    PageControl->setTabText(1, GetText(2611));
    PageControl->setCurrentIndex(0);
    LBSearch1->setText(GetTextColon(3338));
    LBSearch2->setText(GetTextColon(3338));
    btn_ThemeHist->setText(GetText(3339));
    btn_Close->setText(GetText(3340));
    btn_Print->setText(GetText(1704));
    btn_Update->setText(GetText(2387));
    BTSearchRTFStart->setText(GetText(2367));
    const QRect Screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
    // On a screen of 1920 x 1080 the window becomes 1880 x 1040. The splitter then gives 626 to
    // the left panel and 1254 to the right one.
    setGeometry(20, 15, Screen.width() - 40, Screen.height() - 40);
    MainSplitter->setSizes({width() / 3, width() - width() / 3});
    LeftSplitter->setSizes({height() / 2, height() - height() / 2});
    AddToHistory = true;
    if (QuarvoHelper) {
        QuarvoHelper->HelpRoot()->CreateTree(*HelpTV);
        QuarvoHelper->HelpRoot()->ListViewFill(*LVIndex, QString());
    }
    ShowFullTextResults = false;
    InFullTextSearch = false;
    InPrintChapter = false;

    connect(btn_Prev, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_PrevClick(); }); });
    connect(btn_Next, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_NextClick(); }); });
    connect(btn_ThemeHist, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ThemeHistClick(); }); });
    connect(btn_Close, &QPushButton::clicked, this, [this] { GuardedCall([&] { hide(); }); });
    connect(btn_Print, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_PrintClick(); }); });
    connect(btn_Update, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_UpdateClick(); }); });
    connect(BTSearchRTFStart, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BTSearchRTFStartClick(); }); });
    connect(FdxREC, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& Link) { GuardedCall([&] { LinkClicked(Link); }); });
    connect(HelpTV, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Node) { GuardedCall([&] { HelpTVChange(Node); }); });
    connect(LVIndex, &QListWidget::itemClicked, this, [this](QListWidgetItem* Item) {
        GuardedCall([&] {
            if (TQ_QuarvoHelp* Topic = ListTopicOf(Item)) TryGoToHelpID(Topic->HelpClassID(), true);
        });
    });
    connect(LVRTF, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { GuardedCall([&] { ResultListClick(Item); }); });
    // A jump from the topic menu adds no history entry, unlike a click in the index or in the
    // search results.
    connect(MenuThemeHist, &QMenu::triggered, this, [this](QAction* Action) {
        GuardedCall([&] { TryGoToHelpID(Action->data().toInt(), false); });
    });
    connect(EDSearchIndex, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            if (QuarvoHelper) QuarvoHelper->HelpRoot()->ListViewFill(*LVIndex, Trim(EDSearchIndex->text()));
        });
    });
    // New search text makes the old hits stale, so they are cleared at once. The start button
    // becomes the default, so that Enter starts the search.
    connect(EdSearchRTF, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            LVRTF->clear();
            SetControlStatus();
            BTSearchRTFStart->setDefault(true);
        });
    });
}

TDlg_QuarvoHelp::~TDlg_QuarvoHelp() {
    // The test keeps a window that is not the global one from clearing the pointer to another.
    if (Dlg_QuarvoHelp == this) Dlg_QuarvoHelp = nullptr;
}

QString TDlg_QuarvoHelp::IndexFilterText() const {
    return EDSearchIndex->text();
}

void TDlg_QuarvoHelp::SetIndexFilterText(const QString& AText) {
    EDSearchIndex->setText(AText);
}

// ---- showing a topic ----

void TClassImageBox::SetImage(const QImage& AImage) {
    FImage = AImage;
    update();
}

void TClassImageBox::paintEvent(QPaintEvent*) {
    GuardedPaintCall([this] {
        QPainter Painter(this);
        Painter.fillRect(rect(), palette().color(QPalette::Highlight));
        // The highlight colour stays visible as an edge of 4 pixels. The picture is scaled up or
        // down to fit inside it: 400 x 400 in an inner area of 200 x 100 becomes 100 x 100,
        // starting 50 from the left.
        const QRect Inner = rect().adjusted(4, 4, -4, -4);
        if (FImage.isNull() || Inner.isEmpty()) return;
        const QSize Fitted = FImage.size().scaled(Inner.size(), Qt::KeepAspectRatio);
        const QRect Target(Inner.x() + (Inner.width() - Fitted.width()) / 2,
                           Inner.y() + (Inner.height() - Fitted.height()) / 2, Fitted.width(), Fitted.height());
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(Target, FImage);
    });
}

QTreeWidgetItem* TDlg_QuarvoHelp::FindNode(const TQ_QuarvoHelp* ATopic) const {
    // This test is needed because TopicOf gives null for an item without a topic, which would
    // match a null argument.
    if (!ATopic) return nullptr;
    // Walks the whole tree and compares topic addresses, so the topic must be the very object the
    // tree was built from.
    for (QTreeWidgetItemIterator It(HelpTV); *It; ++It)
        if (TopicOf(*It) == ATopic) return *It;
    return nullptr;
}

void TDlg_QuarvoHelp::SelectNode(QTreeWidgetItem* Node) {
    // The parents are opened from the node upwards, so the node is visible even after ShowHelp has
    // collapsed the tree.
    for (QTreeWidgetItem* Parent = Node->parent(); Parent; Parent = Parent->parent()) Parent->setExpanded(true);
    // Qt sends currentItemChanged only when the item really changes. For the node that is already
    // current the handler is called directly; otherwise a search hit in the shown topic, for
    // instance, would not be displayed.
    if (HelpTV->currentItem() == Node) {
        HelpTVChange(Node);
    } else {
        HelpTV->setCurrentItem(Node);
    }
}

// An unknown number falls back to the first top-level topic. With an empty tree the viewer simply
// stays cleared.
void TDlg_QuarvoHelp::ShowHelp(int HelpClassID) {
    FdxREC->clear();
    HelpTV->collapseAll();
    QTreeWidgetItem* Node = FindNode(QuarvoHelper ? QuarvoHelper->HelpRoot()->FindHelpClassByID(HelpClassID) : nullptr);
    if (!Node) Node = HelpTV->topLevelItem(0);
    if (Node) {
        Node->setExpanded(true);
        AddToHistory = true;
        SelectNode(Node);
    }
    HelpTV->setFocus();
}

void TDlg_QuarvoHelp::HelpTVChange(QTreeWidgetItem* Node) {
    TQ_QuarvoHelp* Topic = TopicOf(Node);
    // A null node or one without a topic leaves the shown topic, the history and the flags as they
    // were.
    if (!Topic) return;
    FCurrentTopic = Topic;
    CurrentClassImage = Topic->GetControlClassImage();
    if (!CurrentClassImage.isNull()) {
        // A tall picture stands left of the text, a wide one above it, as large as the picture and its edge but at
        // most half the panel; the splitter then sizes the box between a third of that and that.
        const bool Tall = CurrentClassImage.height() > CurrentClassImage.width();
        ImageSplitter->setOrientation(Tall ? Qt::Horizontal : Qt::Vertical);
        const int Panel = Tall ? RightPanel->width() : RightPanel->height();
        // A picture of 300 x 600 is tall. In a panel 1000 wide its box gets min(316, 500) = 316 at
        // most and (316 + 2) / 3 = 106 at least, and the splitter starts at 316 and 684. The qMax
        // calls keep each size at 1 or more while the panel has no extent yet.
        MaxSplitterSize = qMax(1, qMin((Tall ? CurrentClassImage.width() : CurrentClassImage.height()) + 16, Panel / 2));
        const int Least = qMax(1, (MaxSplitterSize + 2) / 3);
        if (Tall) {
            // The limit of the other direction is reset as well, since the previous topic may have
            // had a picture of the other orientation.
            CtlClassPanel->setMinimumSize(Least, 0);
            CtlClassPanel->setMaximumSize(MaxSplitterSize, QWIDGETSIZE_MAX);
        } else {
            CtlClassPanel->setMinimumSize(0, Least);
            CtlClassPanel->setMaximumSize(QWIDGETSIZE_MAX, MaxSplitterSize);
        }
        CtlClassPanel->SetImage(CurrentClassImage);
        CtlClassPanel->setVisible(!InPrintChapter);
        ImageSplitter->setSizes({MaxSplitterSize, qMax(1, Panel - MaxSplitterSize)});
    } else {
        CtlClassPanel->SetImage(QImage());
        CtlClassPanel->hide();
    }
    // The text is loaded after FCurrentTopic and the picture have been set, and while
    // ShowFullTextResults still holds the caller's value.
    ShowRTF(Topic);
    if (AddToHistory && QuarvoHelper) History().AddEntry(Topic->HelpClassID(), Topic->HelpClassName());
    // A false value set by TryGoToHelpID counts for this one change; a later click in the tree is
    // recorded again.
    AddToHistory = true;
    SetControlStatus();
}

void TDlg_QuarvoHelp::ShowRTF(TQ_QuarvoHelp* AHelpClass) {
    // The order matters: the document is loaded first, then its help links are replaced, and the
    // search hits are shown last in the finished text.
    AHelpClass->RTFGetDocument(*FdxREC);
    AHelpClass->RTFReplaceQuarvoHelpLinks(*FdxREC);
    if (ShowFullTextResults) AHelpClass->RTFShowFullTextResults(*FdxREC, Trim(EdSearchRTF->text()));
}

void TDlg_QuarvoHelp::SetControlStatus() {
    QString Hint;
    // CanGoPrev receives the hint by reference, and the hint is cleared before the second query so
    // that it does not carry over to the other button. Without a helper both hints stay empty.
    const bool Prev = QuarvoHelper && History().CanGoPrev(Hint);
    btn_Prev->setEnabled(Prev);
    btn_Prev->setToolTip(Hint);
    Hint.clear();
    const bool Next = QuarvoHelper && History().CanGoNext(Hint);
    btn_Next->setEnabled(Next);
    btn_Next->setToolTip(Hint);
    // The button also serves to cancel, so it stays enabled during a search even when the user
    // empties the search text.
    BTSearchRTFStart->setEnabled(!EdSearchRTF->text().isEmpty() || InFullTextSearch);
    // One entry is not enough: btn_ThemeHistClick leaves out the last one, and the menu would be
    // empty.
    btn_ThemeHist->setEnabled(QuarvoHelper && History().LinearHistory().size() > 1);
}

// Unlike ShowHelp, an unknown number changes nothing here: the shown topic stays, and AddToHistory
// is set only once the node has been found.
void TDlg_QuarvoHelp::TryGoToHelpID(int NewHelpID, bool AddHistory) {
    if (!QuarvoHelper) return;
    QTreeWidgetItem* Node = FindNode(QuarvoHelper->HelpRoot()->FindHelpClassByID(NewHelpID));
    if (!Node) return;
    AddToHistory = AddHistory;
    SelectNode(Node);
}

// ---- navigation ----

void TDlg_QuarvoHelp::btn_PrevClick() {
    if (!QuarvoHelper) return;
    // GoPrev gives -1 when there is nothing to go to. The jump is not recorded, because the
    // history has already moved and a new entry would be added for a mere step back.
    if (const int ID = History().GoPrev(); ID != -1) TryGoToHelpID(ID, false);
}

void TDlg_QuarvoHelp::btn_NextClick() {
    if (!QuarvoHelper) return;
    if (const int ID = History().GoNext(); ID != -1) TryGoToHelpID(ID, false);
}

void TDlg_QuarvoHelp::btn_ThemeHistClick() {
    MenuThemeHist->clear();
    if (!QuarvoHelper) return;
    const QList<TQ_QuarvoHelpHistory::Entry> Entries = History().LinearHistory();
    int Number = 0;
    // The last entry is skipped and the others are listed from the end to the start: A, B, C gives
    // B as Hist1 and A as Hist2. Each action carries the topic number that the menu's triggered
    // handler reads.
    for (qsizetype i = Entries.size() - 2; i >= 0; --i) {
        QAction* Item = MenuThemeHist->addAction(Entries[i].Name);
        Item->setObjectName(QStringLiteral("Hist%1").arg(++Number));
        Item->setData(Entries[i].HelpClassID);
    }
    // The menu is filled in either case but pops up only over a visible window.
    if (isVisible()) MenuThemeHist->popup(btn_ThemeHist->mapToGlobal(QPoint(0, btn_ThemeHist->height())));
}

void TDlg_QuarvoHelp::ResultListClick(QListWidgetItem* Item) {
    TQ_QuarvoHelp* Topic = ListTopicOf(Item);
    if (!Topic) return;
    ShowFullTextResults = true;
    // The flag has to be set for the whole of TryGoToHelpID, in which HelpTVChange calls ShowRTF
    // before it returns. The guard resets it on each way out, so later topics are shown without
    // hits.
    const auto Reset = qScopeGuard([this] { ShowFullTextResults = false; });
    TryGoToHelpID(Topic->HelpClassID(), true);
}

void TDlg_QuarvoHelp::LinkClicked(const QUrl& ALink) {
    const QString Target = ALink.toString();
    int ID = 0;
    if (TryStrToInt(Target, ID)) {
        // The jump is posted and not made here, so the viewer's document is replaced after its
        // click handling has returned. The message comes back in event().
        PostMessage(this, HelpMessage(), MQ3_HelpGoToTopic, ID);
    } else {
        MsgDlg(QStringLiteral("Bad link: ") + Target, GetText(3297), TMsgDlgType::mtInformation);
    }
}

bool TDlg_QuarvoHelp::event(QEvent* Event) {
    // The base class sees each event first. For the help message its result is dropped and true
    // returned, whatever the WParam is.
    const bool Result = TQuarvoDlgForm::event(Event);
    if (Event->type() == HelpMessage()) {
        auto* Message = static_cast<QuarvoMessageEvent*>(Event);
        if (Message->WParam == MQ3_HelpGoToTopic) GuardedCall([&] { TryGoToHelpID(int(Message->LParam), true); });
        return true;
    }
    return Result;
}

void TDlg_QuarvoHelp::changeEvent(QEvent* Event) {
    TQuarvoDlgForm::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange)
        GuardedCall([&] { HandleActiveMethodSubForms(!isActiveWindow()); });
}

void TDlg_QuarvoHelp::HandleActiveMethodSubForms(bool AShow) {
    // The cast also covers a container form that is null or of another class; then there are no
    // sub-forms to handle.
    auto* Method = qobject_cast<TQuarvoMethodForm*>(GetContainerForm());
    if (!Method) return;
    if (AShow) {
        Method->SubFormsShow();
    } else {
        Method->SubFormsHide();
    }
}

// ---- full-text search ----

void TDlg_QuarvoHelp::BTSearchRTFStartClick() {
    // During a search the same button cancels. This nested click just sets the flag and returns;
    // the outer call, still running, does the cleaning up.
    if (InFullTextSearch) {
        HelpFullTextCancelled = true;
        return;
    }
    const QString Text = Trim(EdSearchRTF->text());
    if (Text.isEmpty() || !QuarvoHelper) return;
    // The flag may still be set from a cancelled search and must be cleared before the new one
    // starts.
    HelpFullTextCancelled = false;
    BTSearchRTFStart->setText(GetText(3341));
    InFullTextSearch = true;
    // The search lets events run after every topic: the window may be freed meanwhile (a new help request recreates
    // it), and then the search ends and nothing of the window is touched any more.
    const QPointer<TDlg_QuarvoHelp> Self(this);
    // The guard is created after the text and the flag have been changed and undoes both on each
    // way out, including an exception. It tests Self before it touches a member.
    const auto Done = qScopeGuard([this, Self] {
        if (!Self) return;
        BTSearchRTFStart->setText(GetText(2367));
        InFullTextSearch = false;
    });
    CtlClassPanel->hide();
    // The search is handed the viewer itself, so the viewer is hidden meanwhile, and it is cleared
    // before it is shown again.
    FdxREC->hide();
    LVRTF->clear();
    QuarvoHelper->HelpRoot()->ListViewSearchRTF(*FdxREC, *LVRTF, Text, *FullTextProg);
    if (!Self) return;
    FdxREC->clear();
    FdxREC->show();
    if (LVRTF->count() == 0) {
        FdxREC->setPlainText(QStringLiteral("\n") + GetTextFmt(3342, {Text}));
    } else {
        LVRTF->setCurrentRow(0);
        if (isVisible()) LVRTF->setFocus();
        // Setting the current row sends no itemClicked, so the first hit is opened by a direct
        // call. The list is sorted, so row 0 is the first by name, not the first one found.
        ResultListClick(LVRTF->item(0));
    }
}

// ---- printing and update ----

void TDlg_QuarvoHelp::FormatToPrint(QTextDocument& ADocument, bool AddChapterCaption, bool AddQuarvoURL) const {
    QTextCursor Cursor(&ADocument);
    if (AddChapterCaption) {
        Cursor.movePosition(QTextCursor::Start);
        // The picture goes in only when the text has more than one block. It is inserted before
        // the caption, which is then placed at the start, so the page reads caption, picture,
        // text.
        if (ADocument.blockCount() > 1 && !CurrentClassImage.isNull()) {
            // The document needs the image under this name as a resource; the inserted image
            // format holds just the name.
            ADocument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("quarvo:classimage")),
                                  CurrentClassImage);
            Cursor.insertImage(QStringLiteral("quarvo:classimage"));
            Cursor.insertBlock();
            Cursor.movePosition(QTextCursor::Start);
        }
        QTextCharFormat Caption;
        QFont CaptionFont(QStringLiteral("Verdana"));
        CaptionFont.setPointSize(9);
        Caption.setFont(CaptionFont);
        Caption.setForeground(QColor(101, 132, 224));
        QTextBlockFormat Centred;
        Centred.setAlignment(Qt::AlignHCenter);
        const QString Name = FCurrentTopic ? FCurrentTopic->HelpClassName() : QString();
        const QStringList Lines = {QString(), QString(), Name, QStringLiteral("Quarvo - ") + GetText(3005)};
        // The caption in blocks of its own before the topic's first block.
        Cursor.insertBlock();
        // The new block was split off in front of the text and the cursor stands behind it, so it
        // steps back to write the caption there. The first line reuses this block and the other
        // three add their own.
        Cursor.movePosition(QTextCursor::PreviousBlock);
        for (qsizetype i = 0; i < Lines.size(); ++i) {
            if (i > 0) Cursor.insertBlock();
            Cursor.setBlockFormat(Centred);
            Cursor.setCharFormat(Caption);
            Cursor.insertText(Lines[i], Caption);
        }
    }
    if (AddQuarvoURL) {
        Cursor.movePosition(QTextCursor::End);
        // Four blocks are added in all: three stay empty as a gap, and the address goes into the
        // fourth. Without a configuration that one stays empty too.
        for (int i = 0; i < 3; ++i) Cursor.insertBlock();
        Cursor.insertBlock();
        Cursor.insertText(QuarvoConfig ? QuarvoConfig->GetConfigSystem()->WebAddress : QString());
    }
}

void TDlg_QuarvoHelp::btn_PrintClick() {
    if (!FCurrentTopic) return;
    QPrinter Printer;
    QPrintDialog Dialog(&Printer, this);
    if (ExecModal(Dialog) != QDialog::Accepted) return;
    FdxREC->hide();
    // Runs on each way out after the hide, so the viewer comes back with the current topic even if
    // printing throws.
    const auto Restore = qScopeGuard([this] {
        ShowRTF(FCurrentTopic);
        FdxREC->show();
    });
    // The margins of the printed page; the viewer's document stays as it is.
    Printer.setPageMargins(QMarginsF(25, 25, 20, 20), QPageLayout::Millimeter);
    Printer.setDocName(FCurrentTopic->HelpClassName());
    // The caption, the picture and the address are added to a clone, which is freed at the end of
    // the method.
    std::unique_ptr<QTextDocument> Document(FdxREC->document()->clone());
    FormatToPrint(*Document, true, true);
    Document->print(&Printer);
}

void TDlg_QuarvoHelp::btn_UpdateClick() {
    if (!QuarvoHelper) return;
    if (MsgDlgButtonsRes(2420, 2387, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    QuarvoHelper->UpdateHelp();
    // The current topic is shown again through ShowHelp, which loads its text anew after the
    // update.
    if (FCurrentTopic) ShowHelp(FCurrentTopic->HelpClassID());
}

// ---- opening ----

void OpenHelpWindow(int HelpClassID) {
    // Without a helper, a configuration or a local folder for the texts there is nothing to show;
    // the user gets a message and an open window is left as it is.
    if (!QuarvoHelper || !QuarvoConfig || QuarvoConfig->LocalRTFFolder.isEmpty()) {
        MsgDlg(GetText(3003) + QStringLiteral("\r\n\r\n") + GetText(3658) + QStringLiteral("\r\n\r\n") + GetText(3659),
               GetText(3005), TMsgDlgType::mtInformation);
        return;
    }
    // The number 56 gives way to the last topic of the history, if there is one (-1 means none).
    // ToggleHelpWindow passes 56, so a window that was hidden comes back at the topic last read.
    if (HelpClassID == 56 && QuarvoHelper->HelpHistory().LastHelpClass() != -1)
        HelpClassID = QuarvoHelper->HelpHistory().LastHelpClass();
    QString Filter;
    if (Dlg_QuarvoHelp) {
        // The index filter is the one thing carried over from the old window, so it is read before
        // the delete. Setting it in the new window refills the index through textChanged.
        Filter = Dlg_QuarvoHelp->IndexFilterText();
        delete Dlg_QuarvoHelp;
    }
    Dlg_QuarvoHelp = new TDlg_QuarvoHelp;
    Dlg_QuarvoHelp->SetIndexFilterText(Filter);
    // The window is shown before the topic is chosen, since HelpTVChange takes the size of the
    // picture box from the size of the right panel.
    Dlg_QuarvoHelp->show();
    Dlg_QuarvoHelp->ShowHelp(HelpClassID);
}

void ToggleHelpWindow() {
    if (Dlg_QuarvoHelp && Dlg_QuarvoHelp->isVisible()) {
        Dlg_QuarvoHelp->hide();
    } else {
        OpenHelpWindow(56);
    }
}

void FreeHelpWindow() {
    // Deleting a null pointer does nothing, and the destructor resets Dlg_QuarvoHelp, so a second
    // call is harmless.
    delete Dlg_QuarvoHelp;
}

} // namespace quarvo
