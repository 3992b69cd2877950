/*
 * Edits the object list of a multi-object frame, the alignment of its elevations and the link of a
 * graphic object to a query. Each page casts the bound object to the class it needs and stops when
 * that fails. SetupEdits fills the controls under FInSetup; the handlers store into the object
 * first, then bring dependent controls up to date and post a PropertyChange. On the list page the
 * collection itself moves and deletes its objects, and two flags set in SetupEdits decide which
 * buttons and drops are allowed.
 */
#include "pages/frames/TQFRM_MObjectFramePages.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "editors/management/TreeNodeDrop.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_DrawVarText.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/QuarvoFrameDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

namespace {

constexpr int ButtonSize = 22;
// Limits both the spin edit and the real-number dialog, so the dialog cannot deliver a value
// outside the range of the edit that shows it.
constexpr double ElevationLimit = 100000;

// Creates one of the square picture buttons beside the list; it has no caption, so the tooltip is
// its only text.
TQuarvoButton* ListButton(QWidget* AParent, const char* AName, int AImage, quint16 AHint) {
    auto* button = NamedWidget<TQuarvoButton>(AParent, AName);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->SetQuarvoImage(AImage);
    button->setToolTip(GetText(AHint));
    return button;
}

// The nearest graphic element above the object; none without one.
TQClass_GraphicElementar* ElementOf(const TQ_Quarvo* AObject) {
    return chartpages::EnclosingOf<TQClass_GraphicElementar>(AObject);
}

} // namespace

// ---- the object list

QUARVO_FRAME_CLASS_IMPL(TQFRM_MObjectFrameParams)

TQFRM_MObjectFrameParams::TQFRM_MObjectFrameParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), ListView(NamedWidget<TQuarvoListView>(this, "ListView")),
      SB_Delete(ListButton(this, "SB_Delete", 93, 3306)), SB_Up(ListButton(this, "SB_Up", 597, 3227)),
      SB_Down(ListButton(this, "SB_Down", 162, 3228)), SB_Work(ListButton(this, "SB_Work", 33, 3230)),
      SB_Refresh(ListButton(this, "SB_Refresh", 191, 3310)), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")) {
    SetAlignClient(true);
    ListView->SetColumnCount(1);
    ListView->setHeaderHidden(true);
    ListView->header()->setStretchLastSection(true);
    ListView->setRootIsDecorated(false);
    // Several objects can be selected, so deleting and moving work on a group as well as on one.
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setDragEnabled(true);
    ListView->setAcceptDrops(true);
    ListView->viewport()->setAcceptDrops(true);
    ListView->setDragDropMode(QAbstractItemView::DragDrop);
    ListView->SetImages(PropertyImages);
    // Drag and drop events reach an item view through its viewport, so a filter on ListView itself
    // would miss them.
    ListView->viewport()->installEventFilter(this);
    LBHint->setWordWrap(true);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (TQuarvoButton* button : {SB_Delete, SB_Up, SB_Down, SB_Work, SB_Refresh}) buttons->addWidget(button);
    buttons->addStretch(1);
    auto* list = new QHBoxLayout;
    list->setContentsMargins(0, 10, 3, 0);
    list->addWidget(ListView, 1);
    list->addSpacing(9);
    list->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    outer->addLayout(list, 1);
    outer->addWidget(LBHint);
    resize(width(), 260);
    setMinimumHeight(260);

    OnClick(this, SB_Delete, FInSetup, [this] { SB_DeleteClick(); });
    OnClick(this, SB_Up, FInSetup, [this] { SB_UpClick(); });
    OnClick(this, SB_Down, FInSetup, [this] { SB_DownClick(); });
    OnClick(this, SB_Work, FInSetup, [this] { SB_WorkClick(); });
    OnClick(this, SB_Refresh, FInSetup, [this] { SB_RefreshClick(); });
    // A click can raise both signals. ListSelectionChanged may run twice then, but it posts only
    // when the selected object has changed.
    connect(ListView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { ListSelectionChanged(); });
    });
    connect(ListView, &TQuarvoNodeView::NodeClicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { ListSelectionChanged(); });
    });
}

TQClass_MObjectFrameParams* TQFRM_MObjectFrameParams::Params() const {
    return dynamic_cast<TQClass_MObjectFrameParams*>(FPropQuarvo);
}

// Found by climbing from the bound parameters to the object that encloses them; null outside a
// multi-object frame.
TQClass_MObjectFrame* TQFRM_MObjectFrameParams::Frame() const {
    return chartpages::EnclosingOf<TQClass_MObjectFrame>(FPropQuarvo);
}

void TQFRM_MObjectFrameParams::BuildList() {
    // Clearing the list changes its selection; outside setup that would empty
    // CurrentSelectedObjectINVID and post 278 with each rebuild.
    InSetup(FInSetup, [&] {
        // Cleared even without parameters, so that no entries of an earlier object stay behind.
        ListView->Clear();
        if (Params()) Params()->FrameElements()->Objects()->ListViewUI_Build(ListView->ListViewHandler());
    });
}

void TQFRM_MObjectFrameParams::SetupEdits() {
    if (!Params()) return;
    // Both flags must be set before the hint is chosen and the buttons are updated, since both
    // steps read them.
    InLayoutList = chartpages::EnclosingOf<TQClass_LayoutList>(FPropQuarvo) != nullptr;
    const TQClass_GraphicElementar* element = ElementOf(FPropQuarvo);
    DisabledListWork = element && element->DisableMFrameObjektListWork();
    BuildList();
    // The layout list takes precedence over the element's restriction; the second sentence is
    // added only where neither applies and the list can be edited.
    if (InLayoutList)
        LBHint->setText(GetText(3309));
    else if (DisabledListWork)
        LBHint->setText(GetText(3305));
    else
        LBHint->setText(GetText(3305) + QLatin1Char(' ') + GetText(3647));
    UpdateButtons();
}

void TQFRM_MObjectFrameParams::UpdateButtons() {
    // Refreshing does not depend on this, as it changes no order. With one selected entry in an
    // editable list only delete and refresh are enabled; from two entries on moving and the list
    // dialog join them.
    const bool editable = !InLayoutList && !DisabledListWork;
    const int count = ListView->ItemCount();
    const bool selected = ListView->GetFirstSelectedIndex() >= 0;
    SB_Delete->setEnabled(editable && selected);
    SB_Up->setEnabled(editable && selected && count > 1);
    SB_Down->setEnabled(editable && selected && count > 1);
    SB_Work->setEnabled(editable && count > 1);
    SB_Refresh->setEnabled(count > 0);
}

void TQFRM_MObjectFrameParams::SB_DeleteClick() {
    TQClass_MObjectFrameParams* params = Params();
    if (!params) return;
    // "No" is the default, and everything but "Yes" leaves the list alone, closing the message
    // included.
    if (MsgDlgButtons(GetText(1717) + QLatin1Char('?'), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                      TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // No selection is passed: the collection received the list view's handler in BuildList, so the
    // list must have been built before. 276 is posted only if the call reports success.
    if (params->FrameElements()->Objects()->ListViewUI_DeleteItems()) PropertyChange(276);
    UpdateButtons();
}

void TQFRM_MObjectFrameParams::SB_UpClick() {
    if (!Params()) return;
    // Moving up passes the first selected row, while moving down passes an index the list works
    // out itself.
    if (Params()->FrameElements()->Objects()->ListViewUI_UpItems(ListView->GetFirstSelectedIndex()))
        PropertyChange(276);
    UpdateButtons();
}

void TQFRM_MObjectFrameParams::SB_DownClick() {
    if (!Params()) return;
    if (Params()->FrameElements()->Objects()->ListViewUI_DownItems(ListView->GetItemsDownIndex())) PropertyChange(276);
    UpdateButtons();
}

void TQFRM_MObjectFrameParams::SB_WorkClick() {
    if (!Params()) return;
    // Runs on each way out from here, so the focus returns to the tree after OK, after cancel and
    // after an exception.
    const auto focus = qScopeGuard([this] { SetFocusToTreeView(); });
    if (ExecuteCollectionDialog(Params()->FrameElements()->Objects(), mapToGlobal(QPoint(5, 5)), width() - 10,
                                height() - 10)) {
        // The dialog works on the collection and not on this list, so the page is filled again
        // before the change is posted; the whole setup also brings the buttons into line with the
        // new count.
        SetupEdits();
        PropertyChange(276);
    }
}

void TQFRM_MObjectFrameParams::SB_RefreshClick() {
    // The page reloads nothing itself; the work is left to the receiver of 277.
    PropertyChange(277);
}

void TQFRM_MObjectFrameParams::ListSelectionChanged() {
    TQClass_MObjectFrameParams* params = Params();
    if (!params) return;
    // Comes before the comparison below, because the buttons depend on the selection even when the
    // remembered object stays the same.
    UpdateButtons();
    const QString before = params->CurrentSelectedObjectINVID;
    const auto* object = ListView->SelectedObjectClass<TQClass_QQResultObject>();
    // No selected object gives an empty identifier. Going from "A" to no selection therefore posts
    // 278, while clicking "A" again posts nothing.
    params->CurrentSelectedObjectINVID = object ? object->ObjectIdent() : QString();
    if (params->CurrentSelectedObjectINVID != before) PropertyChange(278);
}

// Where the element forbids work on the list the key counts as not held, and a drop from the tree
// is treated as a plain one.
bool TQFRM_MObjectFrameParams::CtrlHeld(Qt::KeyboardModifiers AModifiers) const {
    return AModifiers.testFlag(Qt::ControlModifier) && !DisabledListWork;
}

bool TQFRM_MObjectFrameParams::CanDropFrom(QObject* ASource, bool ACtrl) const {
    // Reordering by dragging depends on this flag alone; InLayoutList shuts out the tree as a
    // source below.
    if (ASource == ListView) return !DisabledListWork;
    if (!qobject_cast<TQuarvoTreeView*>(ASource) || InLayoutList) return false;
    TQClass_MObjectFrame* frame = Frame();
    const TQOM_Elementar* node = DraggedTreeNode(ASource);
    // The null tests must stand first: the comparison below uses both the node and the frame.
    if (!frame || !node || !node->CanDragDrop(TQOMDragDropDest::tqomdd_MultiFrame)) return false;
    // Only a drop with Ctrl needs a node from the frame's own database, compared without regard to
    // case, so "Geo" matches "GEO". A plain drop takes nodes of other databases too.
    return !ACtrl || node->GetDatabaseName().compare(frame->GetDATA_DatabaseName(), Qt::CaseInsensitive) == 0;
}

void TQFRM_MObjectFrameParams::DropFrom(QObject* ASource, bool ACtrl, int ADropIndex) {
    // Tested again at the drop, as the Ctrl key may have changed since the drag was accepted. For
    // a tree source the test also proves that the node and the frame used below are not null.
    if (!Params() || !CanDropFrom(ASource, ACtrl)) return;
    if (ASource == ListView) {
        // The drop position counts only for moves within the list; a node from the tree is
        // connected without it.
        if (Params()->FrameElements()->Objects()->ListViewUI_DragItems(ADropIndex)) PropertyChange(276);
        UpdateButtons();
        return;
    }
    TQOM_Elementar* node = DraggedTreeNode(ASource);
    TQClass_MObjectFrame* frame = Frame();
    bool connected = false;
    {
        if (QAction) QAction->Start(2393, 0);
        // Ends the action when the inner block is left, also by an exception, and before the list
        // is rebuilt and the change posted. Override cursors form a stack and one restore lifts
        // only the topmost, hence the loop until none is left.
        const auto done = qScopeGuard([] {
            if (QAction) QAction->Stop();
            while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        });
        connected = frame->DATA_ConnectDataClass(node, nullptr, ACtrl ? 1 : 0);
    }
    // A connection that did not come about leaves the list as it was and posts nothing.
    if (!connected) return;
    // Rebuilt before UpdateButtons, which counts the entries and looks at the selection of the new
    // list.
    BuildList();
    UpdateButtons();
    PropertyChange(276);
}

bool TQFRM_MObjectFrameParams::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != ListView->viewport()) return inherited::eventFilter(Watched, Event);
    // Asks the device for the keys held now, at each call; the modifiers Qt remembers from earlier
    // events can be out of date during a drag.
    const auto ctrl = [this] { return CtrlHeld(QGuiApplication::queryKeyboardModifiers()); };
    const auto accept = [&](QObject* ASource) { return CanDropFrom(ASource, ctrl()); };
    const auto drop = [&](QObject* ASource, QEvent* ADrop) {
        // The position is relative to the watched viewport, which is what the list needs to find
        // the target row.
        const QPoint point = static_cast<QDropEvent*>(ADrop)->position().toPoint();
        DropFrom(ASource, ctrl(), ListView->GetDragDropDestinationIndex(point.x(), point.y()));
    };
    // Events that are not taken here go on to the base class, so painting, clicks and scrolling
    // work as usual.
    if (!HandleTreeNodeDrop(Event, accept, drop)) return inherited::eventFilter(Watched, Event);
    // the items are rebuilt from the frame's list; Qt must not move any itself
    if (Event->type() == QEvent::Drop) static_cast<QDropEvent*>(Event)->setDropAction(Qt::IgnoreAction);
    // Consumes the event, so that the list view does not carry out its own drop after this one.
    return true;
}

void TQFRM_MObjectFrameParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        LBHint->setText(GetText(3305) + QLatin1Char(' ') + GetText(3647));
        ListView->Clear();
        // Sample entries "B 01" to "B 04" for the help; they have no object behind them.
        for (int i = 1; i <= 4; ++i)
            SetItemImageIndex(ListView->AddSimpleItem(QStringLiteral("B 0") + QString::number(i)), 97);
    });
}

// ---- the elevation

QUARVO_FRAME_CLASS_IMPL(TQFRM_MObjectFrameElevation)

TQFRM_MObjectFrameElevation::TQFRM_MObjectFrameElevation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBAlignElevation(NamedWidget<TQuarvoCheckBox>(this, "CBAlignElevation")),
      LBAlign(NamedWidget<TQuarvoLabel>(this, "LBAlign")), RBAuto(NamedWidget<TQuarvoRadioButton>(this, "RBAuto")),
      RBUser(NamedWidget<TQuarvoRadioButton>(this, "RBUser")), EDStart(NamedWidget<TQuarvoSpinEdit>(this, "EDStart")),
      LBUnit(NamedWidget<TQuarvoLabel>(this, "LBUnit")) {
    LBAlign->setText(GetText(4178));
    // A check box cannot wrap its text, so the long caption stands in this label beside a box
    // without text.
    LBAlign->setWordWrap(true);
    RBAuto->setText(GetText(4179));
    RBUser->setText(GetText(4180));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RBAuto);
    kinds->addButton(RBUser);
    EDStart->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EDStart->SetFloatDecimals(2);
    EDStart->SetIncrement(10);
    EDStart->SetMinValue(-ElevationLimit);
    EDStart->SetMaxValue(ElevationLimit);
    // set in the real-number dialog only
    EDStart->setReadOnly(true);
    LBUnit->setText(QStringLiteral("m"));
    auto* align = new QHBoxLayout;
    align->addWidget(CBAlignElevation, 0, Qt::AlignTop);
    align->addWidget(LBAlign, 1);
    auto* start = new QHBoxLayout;
    start->addSpacing(20);
    start->addWidget(EDStart);
    start->addWidget(LBUnit);
    start->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(align);
    outer->addWidget(RBAuto);
    outer->addWidget(RBUser);
    outer->addLayout(start);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBAlignElevation, FInSetup, [this] {
        if (!Elevation()) return;
        // Stored first, because SetStatus reads the alignment from the object and not from the
        // box.
        Elevation()->SetAlignElevation(CBAlignElevation->isChecked());
        SetStatus();
        PropertyChange(276);
    });
    // click() toggles the box and emits clicked, so a click on the label is stored on the same
    // path as one on the box.
    chartpages::OnLabelClick(this, LBAlign, FInSetup, [this] { CBAlignElevation->click(); });
    for (TQuarvoRadioButton* button : {RBAuto, RBUser})
        OnClick(this, button, FInSetup, [this] {
            if (!Elevation()) return;
            // Both buttons share this handler. It looks at RBUser alone: choosing RBAuto unchecks
            // it and stores false.
            Elevation()->SetUserStartElevation(RBUser->isChecked());
            SetStatus();
            PropertyChange(276);
        });
    OnFocusEnter(this, EDStart, FInSetup, [this] { EDStartEnter(); });
}

TQClass_MObjectFrameElevation* TQFRM_MObjectFrameElevation::Elevation() const {
    return dynamic_cast<TQClass_MObjectFrameElevation*>(FPropQuarvo);
}

// Takes the alignment from the object but the kind of start from the buttons. With the alignment
// off everything below it is disabled while RBUser keeps its check, so the choice is still there
// when the alignment is switched on again.
void TQFRM_MObjectFrameElevation::SetStatus() {
    const TQClass_MObjectFrameElevation* elevation = Elevation();
    if (!elevation) return;
    RBAuto->setEnabled(elevation->AlignElevation());
    RBUser->setEnabled(elevation->AlignElevation());
    // Must follow the two lines above, as it asks for the enabled state they set.
    const bool user = RBUser->isEnabled() && RBUser->isChecked();
    EDStart->setEnabled(user);
    LBUnit->setEnabled(user);
}

void TQFRM_MObjectFrameElevation::SetupEdits() {
    const TQClass_MObjectFrameElevation* elevation = Elevation();
    if (!elevation) return;
    InSetup(FInSetup, [&] {
        CBAlignElevation->setChecked(elevation->AlignElevation());
        (elevation->UserStartElevation() ? RBUser : RBAuto)->setChecked(true);
        EDStart->SetValue(elevation->StartElevation());
        // Last, since it depends on which radio button has just been checked.
        SetStatus();
    });
}

void TQFRM_MObjectFrameElevation::EDStartEnter() {
    TQClass_MObjectFrameElevation* elevation = Elevation();
    if (!elevation) return;
    // The edit opens its dialog on taking the focus, so the focus is moved to the tree on cancel
    // as well as on OK.
    const auto focus = qScopeGuard([this] { SetFocusToTreeView(); });
    // The dialog changes this copy only, and cancel leaves the stored elevation untouched.
    double value = elevation->StartElevation();
    if (!ExecuteRealDialog(value, GetTextColon(4181), QStringLiteral("[m] :"), -ElevationLimit, ElevationLimit, 2, 10,
                           EDStart->mapToGlobal(QPoint(0, 0))))
        return;
    elevation->SetStartElevation(value);
    // Read back from the object, so the edit shows what was really stored. The setup flag keeps
    // this from counting as an entry by the user.
    InSetup(FInSetup, [&] { EDStart->SetValue(elevation->StartElevation()); });
    PropertyChange(276);
}

void TQFRM_MObjectFrameElevation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RBAuto->setChecked(true);
        EDStart->SetValue(0);
    });
}

// ---- the data link of a text

QUARVO_FRAME_CLASS_IMPL(TQFRM_MObjectFrameLink)

TQFRM_MObjectFrameLink::TQFRM_MObjectFrameLink(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      Leg1(NamedWidget<TQuarvoImage>(this, "Leg1")), EDQuery(NamedWidget<TQuarvoButtonEdit>(this, "EDQuery")),
      GBMFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMFrame")), LBIndex(NamedWidget<TQuarvoLabel>(GBMFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMFrame, "EDIndex")) {
    LBHint->setText(GetText(5885));
    LBHint->setWordWrap(true);
    Leg1->setFixedSize(16, 16);
    GBMFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    // The index counts from 1. The upper limit lies below 65535, the greatest value of the quint16
    // it is cast to when stored.
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    auto* query = new QHBoxLayout;
    query->addWidget(Leg1);
    query->addWidget(EDQuery, 1);
    auto* index = new QHBoxLayout(GBMFrame);
    index->addWidget(LBIndex);
    index->addWidget(EDIndex);
    index->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBHint);
    outer->addLayout(query);
    outer->addWidget(GBMFrame);
    outer->addStretch(1);
    FitHeight(this);

    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDQueryButtonClick(); });
    });
    OnText(this, EDQuery, FInSetup, [this] {
        if (!Link()) return;
        // The edit shows more than the bare name; only the content of the last square brackets is
        // stored, so "Samples [Q1]" gives "Q1".
        Link()->SetQueryName(LastBracketContent(EDQuery->text(), QLatin1Char('['), QLatin1Char(']')));
        PropertyChange(203);
    });
    OnText(this, EDIndex, FInSetup, [this] {
        if (!Link()) return;
        // Stored before the hint is refreshed, because the hint is looked up with the index held
        // by the link.
        Link()->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        RefreshIndexHint();
        PropertyChange(203);
    });
}

TQClass_GraphicObjectLink* TQFRM_MObjectFrameLink::Link() const {
    return dynamic_cast<TQClass_GraphicObjectLink*>(FPropQuarvo);
}

void TQFRM_MObjectFrameLink::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up once at binding and kept for SetupEdits and the index hint, so binding has to come
    // before both. It is null for a link outside a graphic element.
    GraphicElementar = ElementOf(AProperty);
}

void TQFRM_MObjectFrameLink::RefreshIndexHint() {
    // Without an element or a link the hint is empty, which also removes the tooltip of an earlier
    // object.
    const QString hint = GraphicElementar && Link()
                             ? GraphicElementar->DATA_GetFrameObjectNameHint(int(Link()->MFrameObjIndex()))
                             : QString();
    EDIndex->setToolTip(hint);
    GBMFrame->setToolTip(hint);
}

void TQFRM_MObjectFrameLink::SetupEdits() {
    const TQClass_GraphicObjectLink* link = Link();
    if (!link) return;
    InSetup(FInSetup, [&] {
        SetupTableListEntry(link->QueryName(), quint16(CPR_PropertiesImages::PR_Query), EDQuery, Leg1, 2, {});
        // The index picks an object of a multi-object frame, so elsewhere the group is disabled
        // and the edit is not filled from the link.
        const bool inFrame = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control :
             {static_cast<QWidget*>(GBMFrame), static_cast<QWidget*>(LBIndex), static_cast<QWidget*>(EDIndex)})
            control->setEnabled(inFrame);
        if (inFrame) EDIndex->SetIntValue(link->MFrameObjIndex());
        RefreshIndexHint();
    });
}

void TQFRM_MObjectFrameLink::EDQueryButtonClick() {
    TQClass_GraphicObjectLink* link = Link();
    if (!link) return;
    QString entry = link->QueryName();
    // Nothing is stored here: on OK the entry goes into EDQuery, whose change handler writes the
    // name into the link and posts 203.
    if (ExecuteSelectTableDialog(link, 2, quint16(CPR_PropertiesImages::PR_Query), {}, GetText(3141), GetText(2991),
                                 entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, Leg1);
}

void TQFRM_MObjectFrameLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // A sample index for the help, set under the flag so that a bound link keeps its own.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDIndex->SetIntValue(1); });
}

} // namespace quarvo
