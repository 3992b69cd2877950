/*
 * Builds two property pages: a list of graphic elements that can be reordered or deleted, and a
 * read-only text view with a save button. On the list page the document's element list does the
 * work: it fills the view through a handler, then moves or deletes the selected rows, and its bool
 * answer decides whether the property tree is refreshed and a change code posted. FInSetup is
 * shared by the list's handlers and fill routines, so that signals raised during filling are not
 * taken for user input. The second page copies its text into a memo and saves what the memo holds.
 */
#include "pages/graphic/TQFRM_ElementList.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/management/TreeNodeDrop.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The button setup and the row images take plain ints, so the enum value is converted in one
// place.
int Image(CPR_PropertiesImages AImage) {
    return int(AImage);
}

} // namespace

// ---- the element list ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_GroupElements)

TQFRM_GroupElements::TQFRM_GroupElements(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(300, 300);
    GroupView = new TQuarvoListView(this);
    GroupView->setObjectName(QStringLiteral("GroupView"));
    // One column, no header and no root decoration make the node view look like a flat list.
    // Extended selection lets several rows be moved or deleted in one go.
    GroupView->SetColumnCount(1);
    GroupView->setHeaderHidden(true);
    GroupView->header()->setStretchLastSection(true);
    GroupView->setRootIsDecorated(false);
    GroupView->setAlternatingRowColors(false);
    GroupView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GroupView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GroupView->setDragEnabled(true);
    GroupView->setAcceptDrops(true);
    GroupView->viewport()->setAcceptDrops(true);
    GroupView->setDragDropMode(QAbstractItemView::DragDrop);
    GroupView->SetImages(PropertyImages);
    // Qt delivers the drag and drop events of an item view to its viewport, not to the view, so
    // the filter has to sit there for eventFilter to see them.
    GroupView->viewport()->installEventFilter(this);
    const auto MakeButton = [this](const char* AName, quint16 AHint, int AImage) {
        auto* B = new TQuarvoSpeedButton(this);
        B->setObjectName(QLatin1String(AName));
        B->QuarvoSetup(0, 0, 0, 0, AHint, AImage, {});
        return B;
    };
    SB_Up = MakeButton("SB_Up", 1535, Image(CPR_PropertiesImages::PR_NavigateUp));
    SB_Down = MakeButton("SB_Down", 1536, Image(CPR_PropertiesImages::PR_NavigateDown));
    SB_Delete = MakeButton("SB_Delete", 1519, Image(CPR_PropertiesImages::PR_Delete));
    auto* Buttons = new QVBoxLayout;
    Buttons->setSpacing(4);
    for (TQuarvoSpeedButton* B : {SB_Up, SB_Down, SB_Delete}) Buttons->addWidget(B);
    Buttons->addStretch(1);
    auto* List = new QHBoxLayout;
    List->setContentsMargins(6, 8, 6, 0);
    List->addWidget(GroupView, 1);
    List->addLayout(Buttons);
    HintPanel = new TQuarvoPanel(this);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    auto* Hint = new QVBoxLayout(HintPanel);
    LB1 = new TQuarvoLabel(HintPanel);
    LB1->SetCaption(GetText(3287));
    LB1->setWordWrap(true);
    Hint->addWidget(LB1);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addLayout(List, 1);
    Outer->addWidget(HintPanel);

    connect(SB_Up, &QToolButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { SB_UpClick(); });
    });
    connect(SB_Down, &QToolButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { SB_DownClick(); });
    });
    connect(SB_Delete, &QToolButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { SB_DeleteClick(); });
    });
    connect(GroupView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    connect(GroupView, &TQuarvoNodeView::NodeClicked, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    connect(GroupView, &QAbstractItemView::doubleClicked, this, [this] {
        if (!FInSetup && GroupView->GetFirstSelected()) GuardedCall([&] { SelectTVNode(GroupView, true); });
    });
    // The view is still empty, so this starts all three buttons disabled. FInSetup is cleared last
    // because the handlers connected above ignore signals while it is set.
    UpdateButtons();
    FInSetup = false;
}

// Null when the page has no object or one of another class, so the result has to be tested before
// use.
TQClass_GraphicObjects* TQFRM_GroupElements::Elements() const {
    return dynamic_cast<TQClass_GraphicObjects*>(GetPropertyClassObject());
}

// A page without a list gets 291 as well, because the null test comes before the search for a
// group above it.
quint16 TQFRM_GroupElements::MoveCode() const {
    const TQClass_GraphicObjects* List = Elements();
    return List && List->GetParentClass<TQClass_GraphicGroup>() ? 201 : 291;
}

// Clears and refills the view from the document's list. The selection handlers are muted
// meanwhile, so UpdateButtons is called by hand at the end; without a list the view stays empty
// and the buttons go off.
void TQFRM_GroupElements::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    GroupView->Clear();
    if (TQClass_GraphicObjects* List = Elements()) List->ListViewUI_Build(GroupView->ListViewHandler());
    UpdateButtons();
}

// A move needs a second row to change places with. One row that is selected leaves Up and Down off
// and Delete on; three rows with none selected leave all three off.
void TQFRM_GroupElements::UpdateButtons() {
    const bool Selected = GroupView->GetFirstSelectedIndex() >= 0;
    const bool Several = GroupView->ItemCount() > 1;
    SB_Up->setEnabled(Selected && Several);
    SB_Down->setEnabled(Selected && Several);
    SB_Delete->setEnabled(Selected);
}

// Common end of both move buttons and of a drop. The button states are renewed even if nothing
// moved; only a real move rebuilds the child nodes in the tree and then posts the code.
void TQFRM_GroupElements::Moved(bool AMoved) {
    UpdateButtons();
    if (!AMoved) return;
    if (TQClass_GraphicObjects* List = Elements()) List->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(MoveCode());
}

void TQFRM_GroupElements::SB_UpClick() {
    if (TQClass_GraphicObjects* List = Elements()) Moved(List->ListViewUI_UpItems(GroupView->GetFirstSelectedIndex()));
}

// Down passes the view's own down index instead of the first selected one that Up uses. The list's
// answer tells Moved whether anything changed place.
void TQFRM_GroupElements::SB_DownClick() {
    if (TQClass_GraphicObjects* List = Elements()) Moved(List->ListViewUI_DownItems(GroupView->GetItemsDownIndex()));
}

// The index test ends a call without a selection before the question appears. The question reuses
// the Delete button's hint text with a question mark, and any answer but Yes leaves the list as it
// is.
void TQFRM_GroupElements::SB_DeleteClick() {
    TQClass_GraphicObjects* List = Elements();
    if (!List || GroupView->GetFirstSelectedIndex() < 0) return;
    if (MsgDlgButtons(GetText(1519) + QLatin1Char('?'), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    const bool Deleted = List->ListViewUI_DeleteItems();
    UpdateButtons();
    if (!Deleted) return;
    List->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(294);
}

bool TQFRM_GroupElements::CanDropFrom(QObject* ASource) const {
    return ASource == GroupView && Elements();
}

// The test also makes the dereference of Elements() valid, as CanDropFrom is true only while there
// is a list.
void TQFRM_GroupElements::DropAt(QObject* ASource, int ADropIndex) {
    if (!CanDropFrom(ASource)) return;
    Moved(Elements()->ListViewUI_DragItems(ADropIndex));
}

// Events of other watched objects go straight to the base class. For the viewport,
// HandleTreeNodeDrop gets one callback that judges the source and one that turns the drop point
// into a destination index for DropAt.
bool TQFRM_GroupElements::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != GroupView->viewport()) return TQ3PropertyFrame::eventFilter(Watched, Event);
    const auto Accept = [this](QObject* ASource) { return CanDropFrom(ASource); };
    const auto Drop = [this](QObject* ASource, QEvent* ADrop) {
        const QPoint Point = static_cast<QDropEvent*>(ADrop)->position().toPoint();
        DropAt(ASource, GroupView->GetDragDropDestinationIndex(Point.x(), Point.y()));
    };
    if (!HandleTreeNodeDrop(Event, Accept, Drop)) return TQ3PropertyFrame::eventFilter(Watched, Event);
    // the items are rebuilt from the element list; Qt must not move any itself
    if (Event->type() == QEvent::Drop) static_cast<QDropEvent*>(Event)->setDropAction(Qt::IgnoreAction);
    // A handled event ends here, so the view does not process it a second time.
    return true;
}

// Help mode shows three fixed sample rows in place of document elements, filled with the handlers
// muted. With false only the base class acts.
void TQFRM_GroupElements::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    GroupView->Clear();
    SetItemImageIndex(GroupView->AddSimpleItem(GetText(1064)), Image(CPR_PropertiesImages::PR_Borehole));
    SetItemImageIndex(GroupView->AddSimpleItem(GetText(1214)), Image(CPR_PropertiesImages::PR_DepthScale));
    SetItemImageIndex(GroupView->AddSimpleItem(GetText(1004)), Image(CPR_PropertiesImages::PR_Rectangle));
}

// ---- the protocol ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_HintProtokoll)

TQFRM_HintProtokoll::TQFRM_HintProtokoll(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(300, 320);
    auto* Column = new QVBoxLayout(this);
    LBHint = new TQuarvoLabel(this);
    LBHint->SetCaption(GetText(3044));
    LBHint->setWordWrap(true);
    Bevel = new TQuarvoBevel(this);
    LBPro = new TQuarvoLabel(this);
    LBPro->SetCaption(GetText(6634) + QLatin1Char(':'));
    ProMemo = new QPlainTextEdit(this);
    ProMemo->setObjectName(QStringLiteral("ProMemo"));
    ProMemo->setReadOnly(true);
    // Without wrapping, a protocol line stays on one row however long it is, and the scroll bar
    // reaches its end.
    ProMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ProMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ProMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BtSave = new QPushButton(GetText(2428) + QStringLiteral("..."), this);
    BtSave->setObjectName(QStringLiteral("BtSave"));
    Column->addWidget(LBHint);
    Column->addWidget(Bevel);
    Column->addWidget(LBPro);
    Column->addWidget(ProMemo, 1);
    Column->addWidget(BtSave, 0, Qt::AlignLeft);
    connect(BtSave, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtSaveClick(); }); });
    FInSetup = false;
}

// Searches upwards from the page's object for the graphic element. No object or no such element
// empties the memo, so the protocol of an earlier node does not stay visible.
void TQFRM_HintProtokoll::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQ_Quarvo* Object = GetPropertyClassObject();
    const auto* Element = Object ? dynamic_cast<const TQClass_GraphicElementar*>(Object->GetParentGraphicElementar())
                                 : nullptr;
    ProMemo->setPlainText(Element ? Element->GetProtokoll() : QString());
}

void TQFRM_HintProtokoll::BtSaveClick() {
    // Set up before the dialog opens, so that the focus also returns after a cancel or when saving
    // raises.
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    QString FileName;
    if (!ExecuteSaveDialogFilter(GetText(3736), FileName, QString(), false)) return;
    SaveProtocolFile(FileName, ProMemo->toPlainText());
}

// The memo parts its lines with LF alone, so the text is split there and joined again with CR LF.
// The lines A and B give A CR LF B CR LF; a text that already ends in LF gets one more empty line.
// The test for empty text is needed because splitting an empty string yields one empty part, which
// would write a lone CR LF.
void SaveProtocolFile(const QString& AFileName, const QString& AText) {
    QByteArray Bytes;
    if (!AText.isEmpty())
        for (const QString& Line : AText.split(QLatin1Char('\n'))) Bytes += Line.toUtf8() + "\r\n";
    SaveFileReplacing(AFileName, Bytes);
}

// Hands over the class values only; no frame is built here.
void RegisterElementListPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_GroupElements::Class(), TQFRM_HintProtokoll::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
