// The property panel of the graphics window and its palette tool: the panel beside the page shows the settings
// tree of the selected element, of the multi-selection or of the document and follows the selection of the active
// page while it is visible; every operation that changes a document runs with the connection stopped. The palette
// tool applies entries of the active user palette to the selected elements.
#include "window/TGRF_MAIN.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_RU_Palette.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace quarvo {

namespace {

// The settings of the panel and of the palette are kept in separate sections under the same
// registry key. Renaming a section makes stored values unreachable and the defaults apply again.
const QString GraphicSection = QStringLiteral("Graphic");
const QString UserPalOptSection = QStringLiteral("UserPalOpt");

// The splitters' minimums: the property tree and the frame area below it, and the panel beside the page.
constexpr int PropsTreeMinimum = 120;
// ApplyPropsSizes also uses this width as the share it tries to leave to the page.
constexpr int PropsPanelMinimum = 255;
// The tree's height as the panel is designed.
constexpr int PropsTreeDesignHeight = 200;
// Command 230, the View menu's palette item.
constexpr int CmdViewPalTag = 230;

QEvent::Type PropChangeMessage() {
    // The static keeps the type from the first call, so the handler is given the same message type
    // each time it is set up.
    static const QEvent::Type Type = RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange"));
    return Type;
}

QToolButton* NewSpeedButton(QWidget* AParent, const QString& AName, QStyle::StandardPixmap AGlyph) {
    auto* Button = new QToolButton(AParent);
    Button->setObjectName(AName);
    Button->setAutoRaise(true);
    Button->setFixedSize(20, 20);
    Button->setIcon(AParent->style()->standardIcon(AGlyph));
    return Button;
}

// A stored value lies inside its bounds.
bool Within(int AValue, int ALow, int AHigh) {
    // Both ends belong to the range. If AHigh lies below ALow, no value fits and the caller keeps
    // what it had.
    return AValue >= ALow && AValue <= AHigh;
}

} // namespace

// ---- the panel's controls ----

void TGRF_MAIN::BuildPropsPanel() {
    // The handler lives from here until DonePropsPanel. Methods of the panel test this pointer and
    // do nothing outside that span.
    FGraphicFrameHandler = std::make_unique<TQuarvoFrameHandler>();
    FPropsTreeHeight = PropsTreeDesignHeight;
    auto* Column = NewColumnLayout(PNProperties);

    PNElementOptionsHeader = new TQuarvoPanel(PNProperties);
    PNElementOptionsHeader->setObjectName(QStringLiteral("PNElementOptionsHeader"));
    PNElementOptionsHeader->setFixedHeight(24);
    auto* Row = NewRowLayout(PNElementOptionsHeader);
    Row->setContentsMargins(4, 2, 2, 2);
    PNElementOptionsHeaderLB1 = new TQuarvoLabel(PNElementOptionsHeader);
    PNElementOptionsHeaderLB1->setObjectName(QStringLiteral("PNElementOptionsHeaderLB1"));
    QFont Bold = PNElementOptionsHeaderLB1->font();
    Bold.setBold(true);
    PNElementOptionsHeaderLB1->setFont(Bold);
    Row->addWidget(PNElementOptionsHeaderLB1, 1);
    spd_PropHelp = NewSpeedButton(PNElementOptionsHeader, QStringLiteral("spd_PropHelp"), QStyle::SP_DialogHelpButton);
    spd_PropHome = NewSpeedButton(PNElementOptionsHeader, QStringLiteral("spd_PropHome"), QStyle::SP_DirHomeIcon);
    spd_PropUp = NewSpeedButton(PNElementOptionsHeader, QStringLiteral("spd_PropUp"), QStyle::SP_ArrowUp);
    spd_PropExpand =
        NewSpeedButton(PNElementOptionsHeader, QStringLiteral("spd_PropExpand"), QStyle::SP_FileDialogListView);
    spd_PropExpand->setCheckable(true);
    spd_PropCloser =
        NewSpeedButton(PNElementOptionsHeader, QStringLiteral("spd_PropCloser"), QStyle::SP_TitleBarCloseButton);
    for (QToolButton* B : {spd_PropHelp, spd_PropHome, spd_PropUp, spd_PropExpand, spd_PropCloser}) Row->addWidget(B);
    Column->addWidget(PNElementOptionsHeader);

    PropsVerSplitter = new QSplitter(Qt::Vertical, PNProperties);
    PropsVerSplitter->setObjectName(QStringLiteral("PropsVerSplitter"));
    // Neither part can be dragged down to nothing; the minimum heights set below hold.
    PropsVerSplitter->setChildrenCollapsible(false);
    PropsTV = new TQuarvoTreeView(PropsVerSplitter);
    PropsTV->setObjectName(QStringLiteral("PropsTV"));
    PropsTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PropsTV->setMinimumHeight(PropsTreeMinimum);
    PropsTV->SetImages(PropertyImages);
    PropsPanel = new TQuarvoPanel(PropsVerSplitter);
    PropsPanel->setObjectName(QStringLiteral("PropsPanel"));
    PropsPanel->setMinimumHeight(PropsTreeMinimum);
    PropsBox = new TQuarvoScrollBox(PropsPanel);
    PropsBox->setObjectName(QStringLiteral("PropsBox"));
    PropsBox->setFrameShape(QFrame::NoFrame);
    FillParent(PropsPanel, PropsBox);
    PropsVerSplitter->addWidget(PropsTV);
    PropsVerSplitter->addWidget(PropsPanel);
    // With stretch 0 against 1 a change of the panel's height goes to the frame area, while the
    // tree keeps its height.
    PropsVerSplitter->setStretchFactor(0, 0);
    PropsVerSplitter->setStretchFactor(1, 1);
    Column->addWidget(PropsVerSplitter, 1);

    PNProperties->setMinimumWidth(PropsPanelMinimum);
    PropsHorSplitter->setChildrenCollapsible(false);

    connect(spd_PropHelp, &QToolButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    connect(spd_PropHome, &QToolButton::clicked, this, [this] { GuardedCall([&] { PropsGoHome(); }); });
    connect(spd_PropUp, &QToolButton::clicked, this, [this] { GuardedCall([&] { PropsGoUp(); }); });
    // A pressed button means the compact view, hence the negation. toggled also fires when the
    // state is set by code, which is why Props_PreparePanel blocks the signals there.
    connect(spd_PropExpand, &QToolButton::toggled, this, [this](bool Down) {
        if (FGraphicFrameHandler) FGraphicFrameHandler->SetAutoExpand(!Down);
    });
    connect(spd_PropCloser, &QToolButton::clicked, this, [this] { GuardedCall([&] { Props_SwitchVisible(); }); });
    // Comes last because it sets the tooltips of all five buttons after testing just the first
    // one.
    PropsLanguageChanged();
}

void TGRF_MAIN::PropsLanguageChanged() {
    if (!spd_PropHelp) return;
    spd_PropHelp->setToolTip(GetText(3005));
    spd_PropHome->setToolTip(GetText(3198));
    spd_PropUp->setToolTip(GetText(3197));
    spd_PropExpand->setToolTip(GetText(3196));
    spd_PropCloser->setToolTip(GetText(3195));
    PropsHeaderText();
    // A hidden panel has had its connection closed by Props_Close, so the handler is told of the
    // new language just while the panel is open. The palette is independent of that and is told in
    // either case.
    if (Props_PageActive() && FGraphicFrameHandler) FGraphicFrameHandler->LanguageChanged();
    if (TTool_Palette* Palette = ToolPalette()) Palette->LanguageChanged();
}

void TGRF_MAIN::PropsHeaderText() {
    if (!PNElementOptionsHeaderLB1) return;
    quint16 Text = 1098;
    // In the quick view the header depends on the layout list in use: 1058 for the favoured
    // layouts, 3511 otherwise and also while no layouts are loaded.
    if (QuickView_Visible()) Text = GlobalQVLayouts && GlobalQVLayouts->ShowFavouredLayouts ? 1058 : 3511;
    PNElementOptionsHeaderLB1->SetCaption(GetText(Text) + QLatin1Char(':'));
}

// Takes the connection apart in order: the object is released, then the link to the tree, then the
// handler is freed. The tree and frame area must still exist at this point. A second call finds no
// handler and returns.
void TGRF_MAIN::DonePropsPanel() {
    if (!FGraphicFrameHandler) return;
    FGraphicFrameHandler->SetPropertyObject(nullptr);
    FGraphicFrameHandler->DoneTreeViewLink();
    FGraphicFrameHandler.reset();
    delete Tool_Palette.data();
}

// ---- showing, hiding, placing ----

bool TGRF_MAIN::Props_PageActive() const {
    // isHidden() reports the panel's own state, so a panel that is switched on counts as active
    // even while the window around it is not on the screen. Sizes are read under isVisible()
    // instead, which needs the whole window shown.
    return PNProperties && !PNProperties->isHidden();
}

// The panel has to be shown first: both ApplyPropsSizes, reached through PROP_SetPanelPos, and
// CheckPropsElement return without effect while it is hidden.
void TGRF_MAIN::Props_Show() {
    if (!PNProperties || Props_PageActive()) return;
    PNProperties->show();
    PROP_SetPanelPos();
    CheckPropsElement();
}

void TGRF_MAIN::Props_Close() {
    if (!Props_PageActive()) return;
    // Closing the connection must precede hide(), since ClosePropsElementConnection does nothing
    // for a hidden panel and the frames would stay tied to their object. The sizes are likewise
    // taken while the controls are still visible, for the next Props_Show.
    ClosePropsElementConnection();
    if (PNProperties->isVisible()) FPropsPanelWidth = PNProperties->width();
    if (PropsTV->isVisible()) FPropsTreeHeight = PropsTV->height();
    PNProperties->hide();
}

void TGRF_MAIN::Props_SwitchVisible() {
    if (Props_PageActive())
        Props_Close();
    else
        Props_Show();
}

void TGRF_MAIN::PROP_SetPanelPos() {
    // The splitter lies beside the panel: left of it when the panel stands at the right edge, else right of it.
    const int Wanted = GraphicEditorPropsRight ? 1 : 0;
    // insertWidget moves a widget that is already in the splitter, so the panel changes sides
    // without being built again.
    if (PropsHorSplitter->indexOf(PNProperties) != Wanted) PropsHorSplitter->insertWidget(Wanted, PNProperties);
    ApplyPropsSizes();
}

void TGRF_MAIN::ApplyPropsSizes() {
    if (!Props_PageActive()) return;
    // A panel shown a moment ago may not have been laid out yet; activating the layout brings the
    // widths read below up to date.
    if (layout()) layout()->activate();
    const int Total = PropsHorSplitter->width() - PropsHorSplitter->handleWidth();
    // The page's minimum share is taken off first, then the panel's own minimum wins. With a total
    // of 1000 a wish of 300 stays 300 and 900 becomes 745; with a total of 400 the panel still
    // gets 255 and the page 145.
    const int Width = std::max(PropsPanelMinimum, std::min(FPropsPanelWidth, std::max(Total - PropsPanelMinimum, 0)));
    if (Total > 0)
        PropsHorSplitter->setSizes(GraphicEditorPropsRight ? QList<int>{Total - Width, Width}
                                                           : QList<int>{Width, Total - Width});
    const int Height = PropsVerSplitter->height() - PropsVerSplitter->handleWidth();
    // The tree gets its remembered height and the frame area the rest: of 600 with a tree of 200,
    // 400 remain. The rest never goes below 0, and the splitter applies the minimum heights
    // itself.
    if (Height > 0) PropsVerSplitter->setSizes({FPropsTreeHeight, std::max(Height - FPropsTreeHeight, 0)});
}

// ---- settings ----

void TGRF_MAIN::Props_PreparePanel() {
    if (!FGraphicFrameHandler) return;
    // Ties the handler to the controls made by BuildPropsPanel, which therefore has to run first,
    // and then names this window as the receiver of its change messages.
    FGraphicFrameHandler->InitTreeViewLink(PropsTV, PropsTV->TreeViewHandler(), PropsPanel, PropsBox);
    FGraphicFrameHandler->SetMsgHandler(this);
    FGraphicFrameHandler->SetMsgIdent(PropChangeMessage());
    const bool Compact = UserRegReadBool(GRFMainRegKey, GraphicSection, QStringLiteral("CompactPropertyView"), true);
    FGraphicFrameHandler->SetAutoExpand(!Compact);
    const int Height = UserRegReadInteger(GRFMainRegKey, GraphicSection, QStringLiteral("PropertyTreeViewHeight"), 0);
    // A missing entry reads as 0, which lies below the minimum, so the present height stays. In a
    // window 800 high stored values from 120 to 680 are taken; one saved in a larger window may be
    // refused. The width below follows the same rule.
    if (Within(Height, PropsTreeMinimum, height() - PropsTreeMinimum)) FPropsTreeHeight = Height;
    const int Width = UserRegReadInteger(GRFMainRegKey, GraphicSection, QStringLiteral("PropertyTreeViewWidth"), 0);
    if (Within(Width, PropsPanelMinimum, width() - PropsPanelMinimum)) FPropsPanelWidth = Width;
    // Without the blocker setChecked would emit toggled and set the handler's auto expand a second
    // time from the button.
    const QSignalBlocker Quiet(spd_PropExpand);
    spd_PropExpand->setChecked(!FGraphicFrameHandler->AutoExpand());
    ApplyPropsSizes();
}

void TGRF_MAIN::Props_WriteRegEntries() {
    if (!FGraphicFrameHandler) return;
    // Live sizes are taken just while the controls are visible. For a closed panel the sizes
    // remembered by Props_Close are written instead.
    if (PNProperties->isVisible()) FPropsPanelWidth = PNProperties->width();
    if (PropsTV->isVisible()) FPropsTreeHeight = PropsTV->height();
    UserRegWriteBool(GRFMainRegKey, GraphicSection, QStringLiteral("CompactPropertyView"),
                     !FGraphicFrameHandler->AutoExpand());
    UserRegWriteInteger(GRFMainRegKey, GraphicSection, QStringLiteral("PropertyTreeViewHeight"), FPropsTreeHeight);
    UserRegWriteInteger(GRFMainRegKey, GraphicSection, QStringLiteral("PropertyTreeViewWidth"), FPropsPanelWidth);
}

// ---- the connection ----

void TGRF_MAIN::CheckPropsElement() {
    // Brings the panel in line with the selection and may be called at any time: it picks the
    // object to show, compares it with the connected one and reconnects where needed. While the
    // connection is stopped or the panel hidden it does nothing, and StartPropsElementConnection
    // or Props_Show catches up later.
    if (PropConnectionStopped || !Props_PageActive() || !FGraphicFrameHandler) return;
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return;
    FGraphicFrameHandler->SetMsgHandler(this);
    FGraphicFrameHandler->SetMsgIdent(PropChangeMessage());
    TQClass_Graphic* Doc = Page->Graphic();
    TQ_Quarvo* Shown = nullptr;
    if (QuickView_Visible()) {
        // the quick view shows the tree of its layouts, whatever the page has selected
        Shown = GlobalQVLayouts;
        // With Doc null the test for the multi-selection below ends early, so layouts that are
        // already connected stay connected.
        Doc = nullptr;
    } else if (Doc) {
        Page->GRFWin->ClearHighlightElement();
        // A single selected element comes first. Without one, a count of 0 or 1 shows the document
        // and a count of 2 or more the multi-selection.
        if (Doc->Q4_SelectedElement)
            Shown = Doc->Q4_SelectedElement;
        else if (Doc->Q4_CountSelected < 2)
            Shown = Doc;
        else
            Shown = Doc->Q4_MultiSelected.get();
    }
    TQ_Quarvo* Connected = FGraphicFrameHandler->PropertyObject();
    if (Connected && Connected == Shown) {
        // the multi-selection is the same object for every set: its frames show the new set only when built again
        if (!Doc || Shown != Doc->Q4_MultiSelected.get()) return;
        ClosePropsElementConnection();
    } else if (Connected) {
        ClosePropsElementConnection();
    }
    // With nothing to show, the panel stays unconnected after the old object has been released.
    if (Shown) ConnectPropsObject(Shown);
}

void TGRF_MAIN::ConnectPropsObject(TQ_Quarvo* AObject) {
    // Read before the new object is set, so that connecting cannot change the type that is
    // compared below.
    const TQ_QuarvoClass LastType = FGraphicFrameHandler->LastDisconnectClassType;
    FGraphicFrameHandler->SetPropertyObject(AObject);
    auto* Element = dynamic_cast<TQClass_GraphicElementar*>(AObject);
    // An object that is no element, or a panel without an earlier connection, keeps the node the
    // handler chose itself.
    if (!Element || !LastType) return;
    // switching from one element to another keeps the same kind of page open
    if (LastType->InheritsFrom(TQClass_GraphicBasic::Class())) {
        if (TQClass_GraphicBasic* Basic = Element->GetBasic()) FGraphicFrameHandler->DoTVSelectNodeByObject(Basic);
    } else if (LastType->InheritsFrom(TQClass_GraphicElementAttributes::Class())) {
        if (TQClass_GraphicElementAttributes* Attributes = Element->GetAttributes())
            FGraphicFrameHandler->DoTVSelectNodeByObject(Attributes);
    }
}

void TGRF_MAIN::ClosePropsElementConnection() {
    // Repeated calls do no harm: after the first one there is no property object and the method
    // returns here.
    if (!Props_PageActive() || !FGraphicFrameHandler || !FGraphicFrameHandler->PropertyObject()) return;
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return;
    // The tool windows are hidden, not deleted, so they can be shown again for another object.
    for (const QPointer<TQuarvoToolDlg>& Tool : {Tool_CrossSectionLine, Tool_CrossSectionObjects, Tool_SitePlanObjects})
        if (Tool) Tool->hide();
    // the handler lets go even when the surface's finishing step fails
    const auto LetGo = qScopeGuard([this] { FGraphicFrameHandler->SetPropertyObject(nullptr); });
    // The surface finishes its work while the object is still connected; the guard above releases
    // it when the method is left.
    Page->GRFWin->CheckClosePropsElementConnection(FGraphicFrameHandler->PropertyObject());
}

// Has to be called while the element still exists, as the surface's finishing step is given the
// connected object. The stop flag is not set, so the next CheckPropsElement connects again.
void TGRF_MAIN::BeforePropsElementDelete() {
    if (Props_PageActive()) ClosePropsElementConnection();
}

void TGRF_MAIN::BeforePropsElementDataChange() {
    if (Props_PageActive()) ClosePropsElementConnection();
}

void TGRF_MAIN::StopPropsElementConnection() {
    // Closes before the flag is set. The flag then keeps CheckPropsElement from connecting to a
    // document that is being changed. It is a plain flag and not a counter: the first
    // StartPropsElementConnection ends the stop, however many stops came before.
    ClosePropsElementConnection();
    PropConnectionStopped = true;
}

void TGRF_MAIN::WithPropsConnectionStopped(const std::function<void()>& AWork) {
    StopPropsElementConnection();
    // Set up after the stop and before the work, so the connection is also restarted when AWork
    // throws.
    const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
    AWork();
}

void TGRF_MAIN::StartPropsElementConnection() {
    // Cleared first, because CheckPropsElement returns at once while the flag is set.
    PropConnectionStopped = false;
    if (std::uncaught_exceptions() == 0) {
        CheckPropsElement();
        return;
    }
    // A clean-up of a failed operation restarts the connection while the failure is on its way to the user: a
    // second failure here would end the program. The panel then stays unconnected until the next selection change.
    try {
        CheckPropsElement();
    } catch (const std::exception&) {
        // the first failure is the one the user sees
    }
}

void TGRF_MAIN::RefreshPropsData(int AAction) {
    if (!FGraphicFrameHandler || !FGraphicFrameHandler->PropertyObject()) return;
    // in full screen the quick view's panel is hidden but keeps its frames
    const ::QAction* FullScreen = QuickView_Visible() ? QVToolAction(914) : nullptr;
    if (!Props_PageActive() && !(FullScreen && FullScreen->isChecked())) return;
    // Reaches the frames that are already built and leaves the connection alone; RefreshPropsTree
    // is the one that builds them again.
    FGraphicFrameHandler->RefreshPropertyFrameData(AAction);
}

void TGRF_MAIN::Props_EnterQuickView() {
    if (!FGraphicFrameHandler) return;
    // The settings are written before auto expand is switched off. The other way round, the quick
    // view's state would be stored as the user's compact setting, and Props_LeaveQuickView would
    // read it back.
    Props_WriteRegEntries();
    FGraphicFrameHandler->SetAutoExpand(false);
}

void TGRF_MAIN::Props_LeaveQuickView() {
    if (!FGraphicFrameHandler) return;
    FGraphicFrameHandler->SetAutoExpand(
        !UserRegReadBool(GRFMainRegKey, GraphicSection, QStringLiteral("CompactPropertyView"), true));
}

void TGRF_MAIN::RefreshPropsTree() {
    if (!Props_PageActive()) return;
    // Closing first forces a rebuild: CheckPropsElement alone would find the same object connected
    // and leave the tree as it is.
    ClosePropsElementConnection();
    CheckPropsElement();
}

bool TGRF_MAIN::PropsEditFieldActive() const {
    return FGraphicFrameHandler && Props_PageActive() && FGraphicFrameHandler->EditFieldActive();
}

void TGRF_MAIN::Props_HandlePropChange(WPARAM ACode, LPARAM AArgument) {
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin || !FGraphicFrameHandler) return;
    TQuarvoFrameHandler& Handler = *FGraphicFrameHandler;
    switch (ACode) {
    case QFH_PropertyChanged:
        // Here the message's argument becomes the action and the last parameter is 0. The other
        // two codes are passed as the action themselves, with the argument behind them.
        Page->GRFWin->DoPropChange(Handler.FrameSelectedClass(), Handler.FrameSenderClass(), int(AArgument), 0);
        break;
    case QFH_SelectionChanged: {
        Page->GRFWin->DoPropChange(Handler.FrameSelectedClass(), Handler.FrameSenderClass(), QFH_SelectionChanged,
                                   AArgument);
        TQClass_Graphic* Doc = Page->Graphic();
        // Home is available while the tree's first node is something other than the document, Up
        // while a single element is selected. Both are set after the surface has handled the
        // change and so follow its result.
        spd_PropHome->setEnabled(Handler.GetFirstNodeQuarvoClass() != Doc);
        spd_PropUp->setEnabled(Doc && Doc->Q4_SelectedElement);
        // the tool windows follow the tree (the quick view handles its own tree before this)
        CrossSection_HandleTVChange(Handler.FrameSelectedClass());
        SitePlan_HandleTVChange(Handler.FrameSelectedClass());
        break;
    }
    case QFH_DblClick:
        Page->GRFWin->DoPropChange(Handler.FrameSelectedClass(), Handler.FrameSenderClass(), QFH_DblClick, AArgument);
        break;
    default:
        break;
    }
}

// ---- header buttons and commands that select a node ----

void TGRF_MAIN::PropsGoHome() {
    TGRF_Page* Page = GetActGRFPage();
    if (!Props_PageActive() || !Page || !Page->GRFWin) return;
    Page->GRFWin->PropUpper(true);
    // The document's tree has to be connected before its layers node can be selected in it;
    // PropUpper has changed the selection just before.
    CheckPropsElement();
    if (TQClass_Graphic* Doc = Page->Graphic()) FGraphicFrameHandler->DoTVSelectNodeByObject(Doc->GraphicLayers());
}

void TGRF_MAIN::PropsGoUp() {
    TGRF_Page* Page = GetActGRFPage();
    if (!Props_PageActive() || !Page || !Page->GRFWin) return;
    Page->GRFWin->PropUpper(false);
    CheckPropsElement();
    // Tests the selection again, as PropUpper may have left no selected element. The tree then
    // stays as CheckPropsElement set it up.
    if (TQClass_Graphic* Doc = Page->Graphic(); Doc && Doc->Q4_SelectedElement)
        FGraphicFrameHandler->DoTVSelectNodeByObject(Doc->Q4_SelectedElement);
}

TQClass_Graphic* TGRF_MAIN::ShowDocumentInProps() {
    TGRF_Page* Page = GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    if (!Doc) return nullptr;
    ResetDrawTool();
    // the nodes these commands select belong to the document's tree: the selection is left for the top first
    Page->GRFWin->PropUpper(true);
    Props_Show();
    // Needed besides Props_Show, which returns at once when the panel is already open and then
    // connects nothing.
    CheckPropsElement();
    return Doc;
}

void TGRF_MAIN::DoFilePage() {
    TQClass_Graphic* Doc = ShowDocumentInProps();
    // A missing document and a missing page both end in a null pointer here, and the command
    // selects nothing.
    if (TQClass_GraphicPage* GraphicPage = Doc ? Doc->GetGraphicPage() : nullptr)
        FGraphicFrameHandler->DoTVSelectNodeByObject(GraphicPage->PageParams());
}

void TGRF_MAIN::DoSelectLayer() {
    if (TQClass_Graphic* Doc = ShowDocumentInProps())
        FGraphicFrameHandler->DoTVSelectNodeByObject(Doc->GraphicLayers());
}

// ---- palette tool ----

TTool_Palette* TGRF_MAIN::ToolPalette() const {
    return Tool_Palette.data();
}

void TGRF_MAIN::DoPalette() {
    // the tick follows the tool: ShowPalette sets it, ClosePalette removes it
    if (Tool_Palette && Tool_Palette->isVisible())
        ClosePalette();
    else
        ShowPalette();
}

void TGRF_MAIN::ShowPalette() {
    if (::QAction* Item = CommandAction(CmdViewPalTag)) Item->setChecked(true);
    // An existing tool is just shown again and stays where it is; the stored position is read when
    // a new one is created.
    if (Tool_Palette) {
        Tool_Palette->show();
        return;
    }
    Tool_Palette = new TTool_Palette(this);
    Tool_Palette->show();
    const auto ReadPos = [](const QString& AIdent) {
        try {
            // A position that cannot be read counts as 0, so a damaged entry does not keep the
            // palette from opening.
            return UserRegReadInteger(GRFMainRegKey, UserPalOptSection, AIdent, 0);
        } catch (const std::exception&) {
            return 0;
        }
    };
    const QScreen* Screen = Tool_Palette->screen() ? Tool_Palette->screen() : QGuiApplication::primaryScreen();
    const QSize ScreenSize = Screen ? Screen->size() : QSize(0, 0);
    int Left = ReadPos(QStringLiteral("PalLeft"));
    int Top = ReadPos(QStringLiteral("PalTop"));
    // At least 20 pixels must stay on the screen: at a width of 1920 a left edge of 1900 is kept
    // and 1901 becomes 0. Without a screen the size is 0 by 0, every stored value becomes 0 and
    // the tool is not moved.
    if (Left < 0 || Left > ScreenSize.width() - 20) Left = 0;
    if (Top < 0 || Top > ScreenSize.height() - 20) Top = 0;
    // 0 leaves the tool where it opened
    if (Left != 0 || Top != 0)
        Tool_Palette->move(Left != 0 ? Left : Tool_Palette->x(), Top != 0 ? Top : Tool_Palette->y());
}

void TGRF_MAIN::ClosePalette() {
    if (::QAction* Item = CommandAction(CmdViewPalTag)) Item->setChecked(false);
    if (!Tool_Palette) {
        UserRegWriteBool(GRFMainRegKey, UserPalOptSection, QStringLiteral("PalVisible"), false);
        return;
    }
    // The visible state has to be asked and stored before the tool is closed below.
    UserRegWriteBool(GRFMainRegKey, UserPalOptSection, QStringLiteral("PalVisible"), Tool_Palette->PaletteShown());
    TTool_Palette* Tool = Tool_Palette.data();
    Tool_Palette.clear();
    // closing stores the tool's position; its report of the closing finds no tool any more
    Tool->close();
    delete Tool;
}

void TGRF_MAIN::ClosePaletteOnDestroy() {
    // the main window asks again before it closes the window: the tool is gone then, and what the first question
    // stored stays
    if (Tool_Palette || !FPaletteStoredOnClose) ClosePalette();
    FPaletteStoredOnClose = true;
}

void TGRF_MAIN::MsgFromPalette(WPARAM AWParam, LPARAM ALParam) {
    Q_UNUSED(AWParam);
    // Argument 1 reports the closing and removes the menu tick, 2 asks to apply the palette entry
    // to the selection; other values are ignored.
    if (ALParam == 1) {
        if (::QAction* Item = CommandAction(CmdViewPalTag)) Item->setChecked(false);
        return;
    }
    if (ALParam != 2) return;
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return;
    // The panel lets go before the elements' properties are replaced. The restart connects it
    // again, so its frames are built from the new values.
    StopPropsElementConnection();
    const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
    Page->GRFWin->AssignPropsFromPalette();
}

void TGRF_MAIN::SubFormsShow() {
    // Shows the tool again without touching the menu tick or the stored settings, as does its
    // counterpart SubFormsHide. Without a palette both do nothing.
    if (Tool_Palette) Tool_Palette->ShowMe();
}

void TGRF_MAIN::SubFormsHide() {
    if (Tool_Palette) Tool_Palette->HideMe();
}

void TGRF_MAIN::ChangeQUARDEFSign() {
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->Graphic()) return;
    // The panel is released for the duration of the change and connected again by the guard, also
    // when the change fails.
    StopPropsElementConnection();
    const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
    Page->GRFWin->ChangeQUARDEFSign();
}

} // namespace quarvo
