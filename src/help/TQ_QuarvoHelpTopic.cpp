/*
 * Builds the tree of help topics from a resource table and lets each topic fill the tree, the
 * index and the search list, load its page and take the picture of the window it documents. The
 * root reads the table in its constructor; AddNodeTree then gives visible topics a HelpNode,
 * RTFGetDocument puts a page into the viewer and RTFReplaceQuarvoHelpLinks turns its markers into
 * links. Link targets are checked against HelpNode, so the tree has to be filled before pages are
 * linked. Widgets hold plain topic addresses, so the topics must outlive the items that show them.
 */
#include "help/TQ_QuarvoHelpTopic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "help/TQ_QuarvoHelpService.h"
#include "platform/Exceptions.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQuarvoMethodHandler.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeWidget>

namespace quarvo {

namespace {

// A marker in a page reads #QuarvoHelpLink:<Caption>Target#, where the target is a topic number or
// other text.
const QString LinkMarker = QStringLiteral("#QuarvoHelpLink:");

// A negative index, an index past the last image or a missing image list gives an empty icon, so
// such a topic is still listed, just without a picture.
QIcon TopicIcon(int ImageIndex) {
    if (ImageIndex < 0 || !PropertyImages || ImageIndex >= PropertyImages->size()) return QIcon();
    return PropertyImages->at(ImageIndex);
}

// The address is stored as that of the TQ_QuarvoHelp base, so whoever reads the role has to cast
// the number back to that same type.
void SetTopicData(QTreeWidgetItem& Node, const TQ_QuarvoHelp* Topic) {
    Node.setData(0, HelpItemRole, quintptr(Topic));
}

// An item of the index or of the search results: the extended name, the topic as data, its image.
void AddListItem(QListWidget& LV, const TQ_QuarvoHelpTopic& Topic) {
    auto* Item = new QListWidgetItem(Topic.ExtendedHelpClassName());
    // The cast to the base gives the same number that SetTopicData stores for the topic, so
    // readers can treat list items and tree nodes alike.
    Item->setData(HelpItemRole, quintptr(static_cast<const TQ_QuarvoHelp*>(&Topic)));
    Item->setIcon(TopicIcon(Topic.ImageIndex));
    LV.addItem(Item);
}

// The screen's size, for the place outside it where pictures are taken.
QSize ScreenSize() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1024 by 768 is assumed, which puts the picture window at
    // (1034, 778).
    return Screen ? Screen->geometry().size() : QSize(1024, 768);
}

} // namespace

TQ_QuarvoHelpTopic::TQ_QuarvoHelpTopic() = default;

TQ_QuarvoHelpTopic::~TQ_QuarvoHelpTopic() {
    FreeAll();
}

QString TQ_QuarvoHelpTopic::ClassName() const {
    return QStringLiteral("TQ_HLPITEM") + QString::number(FHelpClassID);
}

// Text number 0 means that the topic has no name; other numbers are cut to 16 bits for the text
// lookup.
QString TQ_QuarvoHelpTopic::HelpClassName() const {
    return HelpClassNameID == 0 ? QString() : GetText(quint16(HelpClassNameID));
}

// Tells topics of the same name apart by adding where they belong: "Name (A)" with one producer,
// "Name (A - B)" with two. The second one is ignored when the first is 0.
QString TQ_QuarvoHelpTopic::ExtendedHelpClassName() const {
    QString Result = HelpClassName();
    if (ParentNameProducer == 0) return Result;
    Result += QStringLiteral(" (") + GetText(quint16(ParentNameProducer));
    if (ParentNameProducer2 != 0) Result += QStringLiteral(" - ") + GetText(quint16(ParentNameProducer2));
    return Result + QLatin1Char(')');
}

// ---- children ----

TQ_QuarvoHelpTopic* TQ_QuarvoHelpTopic::At(int Index) const {
    CheckCollectionIndex(Index, Count());
    return FItems[size_t(Index)];
}

// An Index equal to Count() appends. ParentQuarvo is not set here; AddQuarvoHelpClass does that.
void TQ_QuarvoHelpTopic::AtInsert(int Index, std::unique_ptr<TQ_QuarvoHelpTopic> Item) {
    if (Index < 0 || Index > Count()) throw ListIndexError(Index);
    // The pointer goes into the list before the unique_ptr lets go of it: if the vector fails to
    // grow, Item still owns the topic and frees it.
    FItems.insert(FItems.begin() + Index, Item.get());
    Item.release();   // owned by FItems from here on
}

void TQ_QuarvoHelpTopic::Insert(std::unique_ptr<TQ_QuarvoHelpTopic> Item) {
    AtInsert(Count(), std::move(Item));
}

void TQ_QuarvoHelpTopic::FreeItem(TQ_QuarvoHelpTopic* Item) {
    delete Item;
}

// The list is emptied before the first delete, so FItems holds no dangling pointers while the
// children are destroyed. Each child's destructor does the same for its own children, which frees
// the whole branch.
void TQ_QuarvoHelpTopic::FreeAll() {
    std::vector<TQ_QuarvoHelpTopic*> Items;
    Items.swap(FItems);
    for (TQ_QuarvoHelpTopic* Item : Items) FreeItem(Item);
}

// Counts this topic and all topics below it, hidden ones included: a topic with two children, one
// of which has a child, gives 4. ListViewSearchRTF uses it as the range of its progress bar.
int TQ_QuarvoHelpTopic::SummaryCount() const {
    int Result = 1;
    for (const TQ_QuarvoHelpTopic* Item : FItems) Result += Item->SummaryCount();
    return Result;
}

// The plain pointer is taken before the ownership moves into FItems, so the caller can go on
// filling the topic. It stays valid as long as this parent keeps the child.
TQ_QuarvoHelpTopic* TQ_QuarvoHelpTopic::AddQuarvoHelpClass(std::unique_ptr<TQ_QuarvoHelpTopic> Item) {
    TQ_QuarvoHelpTopic* Result = Item.get();
    Result->ParentQuarvo = this;
    Insert(std::move(Item));
    return Result;
}

// Searches depth first, this topic before its children, and takes the first match. Hidden topics
// are found too, so a result may have no HelpNode.
TQ_QuarvoHelpTopic* TQ_QuarvoHelpTopic::FindTopic(int AHelpClassID) {
    if (FHelpClassID == AHelpClassID) return this;
    for (TQ_QuarvoHelpTopic* Item : FItems)
        if (TQ_QuarvoHelpTopic* Found = Item->FindTopic(AHelpClassID)) return Found;
    return nullptr;
}

// Adds the number of this topic and then those of its whole branch, whether visible or not.
void TQ_QuarvoHelpTopic::GetChapterHelpClassIds(TQClass_IDList& IDList) const {
    IDList.AddID(quint32(FHelpClassID));
    for (const TQ_QuarvoHelpTopic* Item : FItems) Item->GetChapterHelpClassIds(IDList);
}

// ---- the tree and the index ----

QTreeWidgetItem* TQ_QuarvoHelpTopic::AddNode(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode) {
    // A hidden topic gets no node, and because AddNodeTree then has no parent node to continue
    // with, its children stay out of the tree as well.
    if (!Visible) return nullptr;
    auto* Node = ParentNode ? new QTreeWidgetItem(ParentNode) : new QTreeWidgetItem(&TheTreeView);
    Node->setText(0, HelpClassName());
    SetTopicData(*Node, this);
    Node->setIcon(0, TopicIcon(ImageIndex));
    // The node belongs to the tree widget; this is only a reference to it, which ClearHelpNodes
    // must drop once that tree is gone.
    HelpNode = Node;
    return Node;
}

void TQ_QuarvoHelpTopic::AddNodeTree(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode) {
    if (QTreeWidgetItem* Node = AddNode(TheTreeView, ParentNode)) CreateChildNodes(TheTreeView, Node);
}

void TQ_QuarvoHelpTopic::CreateChildNodes(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode) {
    for (TQ_QuarvoHelpTopic* Item : FItems) Item->AddNodeTree(TheTreeView, ParentNode);
}

// Goes through hidden topics too, so that no node of an earlier tree is left anywhere in the
// branch.
void TQ_QuarvoHelpTopic::ClearHelpNodes() {
    HelpNode = nullptr;
    for (TQ_QuarvoHelpTopic* Item : FItems) Item->ClearHelpNodes();
}

QTreeWidgetItem* TQ_QuarvoHelpTopic::CreateTree(QTreeWidget& TheTreeView, QTreeWidgetItem* ParentNode,
                                                 int ParentHelpClassID, int AHelpClassID) {
    const bool Updates = TheTreeView.updatesEnabled();
    TheTreeView.setUpdatesEnabled(false);
    // The guard restores the former update state on every way out, also when building the nodes
    // throws.
    const auto End = qScopeGuard([&] { TheTreeView.setUpdatesEnabled(Updates); });
    // A parent number of -1 or one that is not found means this topic, so the whole branch from
    // here is added.
    TQ_QuarvoHelpTopic* Parent = ParentHelpClassID != -1 ? FindTopic(ParentHelpClassID) : nullptr;
    if (!Parent) Parent = this;
    Parent->AddNodeTree(TheTreeView, ParentNode);
    // The topic is looked for only below the chosen parent. The result is null when it is not
    // there or when it has no node.
    const TQ_QuarvoHelpTopic* Topic = Parent->FindTopic(AHelpClassID);
    return Topic ? Topic->HelpNode : nullptr;
}

void TQ_QuarvoHelpTopic::CreateTree(QTreeWidget& ATree) {
    // Nodes of a former tree are gone with it.
    ClearHelpNodes();
    CreateTree(ATree, nullptr, -1, -1);
}

// Fills the index as a flat list in tree order. A hidden topic takes its whole branch out of the
// list, as it does in the tree.
void TQ_QuarvoHelpTopic::ListViewFill(QListWidget& LV, const QString& SearchBy) {
    const bool Updates = LV.updatesEnabled();
    LV.setUpdatesEnabled(false);
    const auto End = qScopeGuard([&] { LV.setUpdatesEnabled(Updates); });
    LV.clear();
    const QLocale Locale;
    const QString Search = Locale.toUpper(SearchBy);
    const std::function<void(TQ_QuarvoHelpTopic*)> Visit = [&](TQ_QuarvoHelpTopic* Topic) {
        if (!Topic->Visible) return;
        // An empty search text lists every visible topic. Both sides are in upper case, so case
        // does not matter; the plain name is compared although the item shows the extended one, so
        // words in the parentheses give no match.
        if (Search.isEmpty() || Locale.toUpper(Topic->HelpClassName()).contains(Search)) AddListItem(LV, *Topic);
        for (TQ_QuarvoHelpTopic* Child : Topic->FItems) Visit(Child);
    };
    Visit(this);
}

// ---- the picture of the documented window ----

QImage TQ_QuarvoHelpTopic::GetControlClassImage() const {
    if (HelpCtrlClass.isEmpty()) return QImage();
    // Frames are tried before method windows, so a name registered as both is pictured as a frame.
    // A name known to neither gives a null image.
    if (FindPropertyFrameClass(HelpCtrlClass)) return GetFrameBitMap();
    if (FindMethodWindowClass(HelpCtrlClass)) return GetFormBitMap();
    return QImage();
}

QImage TQ_QuarvoHelpTopic::GetFrameBitMap() const {
    const TQ3PropertyFrameClass FrameClass = FindPropertyFrameClass(HelpCtrlClass);
    auto Form = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    Form->setAttribute(Qt::WA_DontShowOnScreen, false);
    TQ3PropertyFrame* Frame = FrameClass->Create(Form.get());
    // The form is the frame's parent and deletes it, so the plain pointer needs no cleanup on any
    // of the returns below.
    Frame->setParent(Form.get());
    Frame->setObjectName(QStringLiteral("PropFrame"));
    // Frames know one documentation state; every mode above 0 asks for it.
    Frame->SetHelpCtrlClassMode(HelpCtrlClassMode != 0);
    Frame->move(0, 0);
    if (TQuarvoPanel* Panel = Frame->FindFramePanel()) {
        // a panel that a layout arranges has no size of its own until it is first laid out: it takes the size its
        // layout asks for, unless the frame gave it one
        if (Panel->layout() && !Panel->testAttribute(Qt::WA_Resized)) Panel->resize(Panel->sizeHint());
        Frame->resize(Panel->size());
        Form->resize(Panel->size());
    } else {
        // A frame without a frame panel offers no size to take over, so the window gets a fixed
        // one.
        Form->resize(225, 225);
    }
    const QSize Screen = ScreenSize();
    // The window has to be shown to be laid out and painted, but it is placed past the lower right
    // corner of the primary screen so that it does not flash up in front of the user.
    Form->move(Screen.width() + 10, Screen.height() + 10);
    Form->show();
    // Pending layout and paint events run here, before the picture is taken.
    QCoreApplication::processEvents();
    // Without a panel name the whole window is taken. A named panel that the frame does not have
    // gives a null image.
    if (HelpCtrlPanel.isEmpty()) return Form->grab().toImage();
    TQuarvoPanel* Panel = Frame->FindPanel(HelpCtrlPanel);
    return Panel ? Panel->GetImage() : QImage();
}

QImage TQ_QuarvoHelpTopic::GetFormBitMap() const {
    const TQ3MethodClass FormClass = FindMethodWindowClass(HelpCtrlClass);
    // The form is created without a parent, so the unique_ptr alone owns it and frees it after the
    // picture.
    std::unique_ptr<TQuarvoMethodForm> Form(FormClass(nullptr));
    if (!Form) return QImage();
    Form->SetHelpCtrlClassMode();
    // An empty panel name and a panel that is not found both lead to a picture of the whole form,
    // unlike in GetFrameBitMap.
    QWidget* Panel = HelpCtrlPanel.isEmpty() ? nullptr : Form->FindPanel(HelpCtrlPanel);
    const QSize Screen = ScreenSize();
    Form->move(Screen.width() + 10, Screen.height() + 10);
    Form->show();
    QImage Result = Panel ? Panel->grab().toImage() : Form->grab().toImage();
    Form->hide();
    return Result;
}

// ---- pages ----

QString TQ_QuarvoHelpTopic::GetFinalLanguagePath() {
    QString Folder = QuarvoConfig ? QuarvoConfig->LocalRTFFolder : QString();
    // The separator is added only where it is missing. An empty folder stays empty, which makes
    // the result a relative path such as "GERMAN/".
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/'))) Folder += QLatin1Char('/');
    const QString Keyword = GetUILanguageKeyword();
    if (Keyword == QLatin1String("GERMAN")) return Folder + QStringLiteral("GERMAN/");
    if (Keyword == QLatin1String("RUSSIAN")) return Folder + QStringLiteral("RUSSIAN/");
    return Folder + QStringLiteral("ENGLISH/");
}

// The same name is used for the entry in the archive and for the file in the page folder, so both
// sources have to follow it.
QString TQ_QuarvoHelpTopic::PageFileName() const {
    return QStringLiteral("H") + IntToStrZeroPad(FHelpClassID, 10) + QStringLiteral(".RTF");
}

void TQ_QuarvoHelpTopic::ClearRichEditControl(QTextBrowser& aRichEdit) {
    aRichEdit.document()->clear();
}

void TQ_QuarvoHelpTopic::LoadPage(QTextBrowser& aRichEdit, const QByteArray& Data) {
    // RTF is 7-bit text; characters above 127 that stand raw are taken as they are.
    ReadRTF(QString::fromLatin1(Data), *aRichEdit.document());
}

void TQ_QuarvoHelpTopic::AppendNotice(QTextBrowser& aRichEdit, const QStringList& Parts) {
    QTextDocument& Document = *aRichEdit.document();
    QFont Font(QStringLiteral("Verdana"));
    Font.setPointSize(10);
    // The notice is inserted without a format of its own, so it takes its look from the document's
    // default font, set beforehand.
    Document.setDefaultFont(Font);
    QTextCursor Cursor(&Document);
    Cursor.beginEditBlock();
    Cursor.movePosition(QTextCursor::End);
    Cursor.insertText(Parts.join(QStringLiteral("\n\n")));
    Cursor.endEditBlock();
}

// Takes the page from the open archive if there is one, otherwise from the page folder. The two
// are not mixed: a page missing from an open archive shows the notice even if the folder has it.
void TQ_QuarvoHelpTopic::RTFGetDocument(QTextBrowser& aRichEdit) {
    ClearRichEditControl(aRichEdit);
    const QString Update = GetTextFmt(2421, {GetText(2387)});
    if (HelpService && !HelpService->HelpZipName.isEmpty() && HelpService->HelpZip) {
        try {
            LoadPage(aRichEdit,
                     HelpService->HelpZip->ReadEntry(GetUILanguageKeyword() + QStringLiteral("/") + PageFileName()));
            return;
        } catch (const std::exception&) {
            // A missing or damaged entry shows the notice.
        }
        // A load that failed halfway may have left text behind, so the viewer is emptied again
        // before the notice goes in.
        ClearRichEditControl(aRichEdit);
        AppendNotice(aRichEdit, {GetText(3657), Update});
        return;
    }
    const QString Path = GetFinalLanguagePath() + PageFileName();
    QFile File(Path);
    if (File.open(QIODevice::ReadOnly)) {
        LoadPage(aRichEdit, File.readAll());
        return;
    }
    AppendNotice(aRichEdit, {GetText(3657), GetTextFmt(1044, {Path}), GetText(3003), Update});
}

// The search ignores case and does not reach across paragraphs, so a phrase split over two of them
// is not found. Returns the position of the first match, or -1 for no match or an empty text.
int TQ_QuarvoHelpTopic::GetTextPosition(QTextBrowser& aRichEdit, const QString& aText) {
    if (aText.isEmpty()) return -1;
    const QTextCursor Found = aRichEdit.document()->find(aText, 0);
    return Found.isNull() ? -1 : Found.selectionStart();
}

// Removes the text of existing links along with their format. The ranges are collected first
// because deleting text would disturb the walk over blocks and fragments.
void TQ_QuarvoHelpTopic::RemoveHyperlinks(QTextBrowser& aRichEdit) {
    QTextDocument& Document = *aRichEdit.document();
    std::vector<std::pair<int, int>> Ranges;
    for (QTextBlock Block = Document.begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            if (Fragment.isValid() && Fragment.charFormat().isAnchor())
                Ranges.emplace_back(Fragment.position(), Fragment.length());
        }
    if (Ranges.empty()) return;
    QTextCursor Cursor(&Document);
    Cursor.beginEditBlock();
    // Deleting from the back keeps the earlier positions valid. With ranges at 10 (length 5) and
    // 30 (length 4), removing the first one first would move the second to 25.
    for (auto It = Ranges.rbegin(); It != Ranges.rend(); ++It) {
        Cursor.setPosition(It->first);
        Cursor.setPosition(It->first + It->second, QTextCursor::KeepAnchor);
        Cursor.removeSelectedText();
    }
    Cursor.endEditBlock();
}

// Returns start and length of each match in the plain text. Empty matches are left out, since
// there would be nothing to replace.
std::vector<std::pair<int, int>> TQ_QuarvoHelpTopic::FindAllLink(QTextBrowser& aRichEdit, const QString& aRegex) {
    std::vector<std::pair<int, int>> Result;
    const QRegularExpression Expression(aRegex);
    const QString Text = aRichEdit.document()->toPlainText();
    for (auto It = Expression.globalMatch(Text, 0, QRegularExpression::NormalMatch,
                                          QRegularExpression::DontCheckSubjectStringMatchOption);
         It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        if (Match.capturedLength() > 0) Result.emplace_back(int(Match.capturedStart()), int(Match.capturedLength()));
    }
    return Result;
}

// Replaces only the first occurrence and returns where it began, which is also where the new text
// begins. An empty replacement deletes the text; -1 means that nothing was found or changed.
int TQ_QuarvoHelpTopic::ReplaceText(QTextBrowser& aRichEdit, const QString& aSearchText,
                                     const QString& aReplaceText) {
    QTextCursor Found = aRichEdit.document()->find(aSearchText, 0);
    if (Found.isNull()) return -1;
    const int Position = Found.selectionStart();
    Found.beginEditBlock();
    Found.insertText(aReplaceText);
    Found.endEditBlock();
    return Position;
}

void TQ_QuarvoHelpTopic::RTFReplaceQuarvoHelpLinks(QTextBrowser& aRichEdit, bool ShowBadLinks) {
    RemoveHyperlinks(aRichEdit);
    if (GetTextPosition(aRichEdit, QStringLiteral("HR:LNK")) != -1) {
        if (ShowBadLinks)
            throw EQuarvoError::CreateStr(QStringLiteral(
                "Dokument enthält bereits Sprungmarken im RTF. Die Links müssen neu eingefügt werden !"));
        return;
    }
    QTextDocument& Document = *aRichEdit.document();
    // Starts and lengths refer to this snapshot and not to the document, which changes with each
    // replacement: turning a marker of 27 characters into a caption of 5 moves all text after it
    // 22 places forward.
    const QString Plain = Document.toPlainText();
    for (const auto& [Start, Length] : FindAllLink(aRichEdit, QStringLiteral("\\#.*?\\#"))) {
        const QString Text = Plain.mid(Start, Length);
        if (!Text.contains(LinkMarker, Qt::CaseInsensitive)) continue;
        // For "#QuarvoHelpLink:<Setup>120#" the caption is "Setup"; the first '>' stands at index
        // 22, the rest is "120#", and without its closing '#' the target is "120". A marker
        // spelled in other case passes the test above but gets no caption here.
        const QString Caption =
            Text.startsWith(LinkMarker) ? LastBracketContent(Text, QLatin1Char('<'), QLatin1Char('>')) : QString();
        if (Caption.isEmpty() && ShowBadLinks) throw EQuarvoError::CreateStr(QStringLiteral("Bad link !"));
        const int Close = int(Text.indexOf(QLatin1Char('>')));
        QString Target = Close < 0 ? QString() : Text.mid(Close + 1);
        while (Target.endsWith(QLatin1Char('#'))) Target.chop(1);
        // The link lies where the marker was replaced: the markers before it have changed the positions.
        const int Position = ReplaceText(aRichEdit, Text, Caption);
        // A marker without a caption has just been replaced by nothing, so there is no text left
        // to carry a link.
        if (Position < 0 || Caption.isEmpty()) continue;
        QString Href = Target;
        // A number has to name a topic that has a node in the tree; otherwise the caption keeps
        // the look of a link but its target is empty. Targets that are not numbers stay as they
        // are, and with ShowBadLinks no topic is looked up.
        if (!ShowBadLinks) {
            bool IsNumber = false;
            const int ID = Target.toInt(&IsNumber);
            if (IsNumber) {
                const TQ_QuarvoHelpTopic* Linked = HelpService ? HelpService->Root().FindTopic(ID) : nullptr;
                if (!Linked || !Linked->HelpNode) Href.clear();
            }
        }
        QTextCursor Link(&Document);
        Link.setPosition(Position);
        Link.setPosition(Position + int(Caption.size()), QTextCursor::KeepAnchor);
        QTextCharFormat Format;
        Format.setAnchor(true);
        Format.setAnchorHref(Href);
        Format.setFontUnderline(true);
        Format.setForeground(QColor(0, 0, 255));
        // Merging changes only the properties set above, so the caption keeps the font and size of
        // the surrounding text.
        Link.mergeCharFormat(Format);
    }
}

// Marks every match of the search text with a yellow background, from the start of the document
// or, with FindBackward, from its end.
void TQ_QuarvoHelpTopic::RTFShowFullTextResults(QTextBrowser& aRichEdit, const QString& aSearchText,
                                                 QTextDocument::FindFlags aSearchOptions) {
    if (aSearchText.isEmpty()) return;
    QTextDocument& Document = *aRichEdit.document();
    QTextCursor Bracket(&Document);
    // One edit block around the loop makes all the marks a single change of the document.
    Bracket.beginEditBlock();
    const bool Backward = aSearchOptions.testFlag(QTextDocument::FindBackward);
    QTextCursor From(&Document);
    From.movePosition(Backward ? QTextCursor::End : QTextCursor::Start);
    QTextCharFormat Yellow;
    Yellow.setBackground(QColor(255, 255, 0));
    for (;;) {
        QTextCursor Found = Document.find(aSearchText, From, aSearchOptions);
        if (Found.isNull()) break;
        Found.mergeCharFormat(Yellow);
        From = Found;
        // Each search goes on from the last match. Backwards the cursor is set to the start of the
        // match, so that the next search covers only the text before it and the loop comes to an
        // end.
        if (Backward) From.setPosition(Found.selectionStart());
    }
    Bracket.endEditBlock();
}

// Loads each visible page of the branch into the viewer and lists the topic when the text occurs
// in it. False means cancelled or window gone, and it ends the whole recursion; true lets the next
// topic follow.
bool TQ_QuarvoHelpTopic::SearchRTF(const QPointer<QTextBrowser>& aRichEdit, const QPointer<QListWidget>& LV,
                                   const QString& SearchBy, const QPointer<QProgressBar>& ProgressBar) {
    // The step is counted before any test, so hidden topics and unreadable pages advance the bar
    // too.
    if (ProgressBar) ProgressBar->setValue(ProgressBar->value() + 1);
    QCoreApplication::processEvents();
    // The window may have been closed and freed while the events ran.
    if (HelpFullTextCancelled || !aRichEdit || !LV) return false;
    // Leaves out this topic and its branch, but returns true so that the search goes on with its
    // siblings. The bar does not count the skipped children and may end short of its maximum.
    if (!Visible) return true;
    bool Hit = false;
    try {
        RTFGetDocument(*aRichEdit);
        Hit = GetTextPosition(*aRichEdit, SearchBy) != -1;
    } catch (const std::exception&) {
        // A page that cannot be read is no hit.
    }
    // The topic is added before its children are searched, which keeps the hits in tree order.
    if (Hit) AddListItem(*LV, *this);
    for (TQ_QuarvoHelpTopic* Item : FItems)
        if (!Item->SearchRTF(aRichEdit, LV, SearchBy, ProgressBar)) return false;
    return true;
}

void TQ_QuarvoHelpTopic::ListViewSearchRTF(QTextBrowser& aRichEdit, QListWidget& LV, const QString& SearchBy,
                                           QProgressBar* ProgressBar) {
    // Events run during the search and may destroy these widgets; a QPointer then turns null,
    // where a plain reference would dangle.
    const QPointer<QTextBrowser> Viewer(&aRichEdit);
    const QPointer<QListWidget> List(&LV);
    const QPointer<QProgressBar> Progress(ProgressBar);
    // Sets the bar back to 0 however the search ends, provided that the bar still exists.
    const auto Reset = qScopeGuard([&] {
        if (Progress) Progress->setValue(0);
    });
    if (Progress) {
        Progress->setRange(0, SummaryCount());
        Progress->setValue(0);
    }
    LV.clear();
    SearchRTF(Viewer, List, SearchBy, Progress);
}

// ---- the root ----

TQ_QuarvoHelpRoot::TQ_QuarvoHelpRoot() {
    // When the table is faulty this throws, and the destructor of the already built base part
    // frees the topics attached so far.
    InitHelpItem();
}

QString TQ_QuarvoHelpRoot::ClassName() const {
    return QStringLiteral("TQ_QuarvoHelpRoot");
}

void TQ_QuarvoHelpRoot::InitHelpItem() {
    QFile Table(QStringLiteral(":/help/HelpTopics.tsv"));
    if (!Table.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateStr(QStringLiteral("No help topic table"));
    InitHelpItemFrom(QString::fromUtf8(Table.readAll()));
}

// Each row has nine columns separated by tabs: topic number, name text, two producer texts, image,
// visibility, control class, mode and the number of the parent. The parent must stand in an
// earlier row, because it is looked up among the topics read so far.
void TQ_QuarvoHelpRoot::InitHelpItemFrom(const QString& Table) {
    QHash<int, TQ_QuarvoHelpTopic*> Topics;
    bool First = true;
    int LineNumber = 0;
    for (const QString& Line : Table.split(QLatin1Char('\n'))) {
        // Blank lines and comment lines count as well, so that the number in an error message
        // matches the line in the table.
        ++LineNumber;
        if (Line.isEmpty() || Line.startsWith(QLatin1Char('#'))) continue;
        const QStringList Columns = Line.split(QLatin1Char('\t'));
        const auto Fault = [&] {
            return EQuarvoError::CreateStr(QStringLiteral("Help topic table, line %1: %2").arg(LineNumber).arg(Line));
        };
        if (Columns.size() != 9) throw Fault();
        int Numbers[9] = {};
        // Column 6, the control class, is text and is left out of the number check.
        for (int i : {0, 1, 2, 3, 4, 5, 7, 8}) {
            bool Ok = false;
            Numbers[i] = Columns[i].toInt(&Ok);
            if (!Ok) throw Fault();
        }
        // Topic numbers must be unique, as FindTopic and the parent lookup go by them alone.
        if (Topics.contains(Numbers[0])) throw Fault();
        TQ_QuarvoHelpTopic* Topic = this;
        // The first data row describes the root itself and creates no new topic. Its parent column
        // must be a number but is not looked up.
        if (First) {
            First = false;
        } else {
            // An unknown number gives a null pointer, so a row placed before its parent is
            // reported as a fault.
            TQ_QuarvoHelpTopic* Parent = Topics.value(Numbers[8]);
            if (!Parent) throw Fault();
            Topic = Parent->AddQuarvoHelpClass(std::make_unique<TQ_QuarvoHelpTopic>());
        }
        Topic->SetHelpClassID(Numbers[0]);
        Topic->HelpClassNameID = Numbers[1];
        Topic->ParentNameProducer = Numbers[2];
        Topic->ParentNameProducer2 = Numbers[3];
        Topic->ImageIndex = Numbers[4];
        Topic->Visible = Numbers[5] != 0;
        Topic->HelpCtrlClass = Columns[6];
        // The mode is stored in one byte, so values from 0 to 255 are kept unchanged.
        Topic->HelpCtrlClassMode = quint8(Numbers[7]);
        Topics.insert(Numbers[0], Topic);
    }
}

} // namespace quarvo
