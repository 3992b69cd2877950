// The quick view of the graphics window: the objects selected in the object-manager tree shown through prepared
// layouts. The property tree holds the quick-view layouts; a folder shows the thumbnails of its entries, a layout
// is shown on the window's single page filled with the node's objects, page by page. The mode is on exactly while
// the status bar is hidden.
//
// Problems of preparing the layouts, taking favoured layouts or assigning objects are collected and raised as one
// EQuarvoError after the mode or the view is complete; the mode stays on. A layout whose document must be loaded
// first is shown only when it is still the selected entry after the wait: the wait serves the event loop, and the
// user may have selected another entry meanwhile.
#include "window/TGRF_MAIN.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQOM_Elementar.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/Dlg_GRF_MakeThumb.h"
#include "window/Dlg_PrintPreview.h"
#include "window/QV_ThumbView.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <tuple>

namespace quarvo {

namespace {

// A quick-view tool button: command number, hint texts (second 0: none), name.
struct TQVButton {
    // The number travels from here into the action's "Tag" property and on to
    // QuickView_ExecuteCommand; QVToolAction finds the action again by it, so a number may stand
    // in the table once only.
    int Tag;
    // Text number that serves both as the action's text and as its tool tip.
    quint16 Hint;
    quint16 Hint2;
    const char* Name;
};

// The order of the entries is the order of the buttons on the bar. The numbers 224 to 229 are
// passed on to the window's general ExecuteCommand; the other ones are handled in
// QuickView_ExecuteCommand itself.
constexpr TQVButton QVButtons[] = {
    {918, 6295, 2378, "TBtn_QV_Calculate"}, {914, 3666, 0, "TBtn_QV_FullScreen"}, {224, 1382, 0, "TBtn_QV_ZoomIn"},
    {225, 1383, 0, "TBtn_QV_ZoomOut"},      {227, 2876, 0, "TBtn_QV_ZoomPan"},    {226, 1384, 0, "TBtn_QV_ZoomPage"},
    {228, 1385, 0, "TBtn_QV_NextPage"},     {229, 1386, 0, "TBtn_QV_PrevPage"},   {915, 1704, 2438, "TBtn_QV_Print"},
    {912, 3581, 0, "TBtn_QV_MakeThumb"},    {911, 3562, 0, "TBtn_QV_Work"},       {916, 3556, 0, "TBtn_QV_UserEdit"},
    {913, 3605, 0, "TBtn_QV_Config"},
};

// The largest object count taken into a layout without asking.
constexpr int QVObjectCountWithoutQuestion = 100;

// Collected problems as one error; nothing without lines.
void RaiseCollected(const TStringList& AErrors) {
    // Callers may call this unconditionally as their last step: an empty list throws nothing.
    if (AErrors.Count() == 0) return;
    QStringList lines;
    for (int i = 0; i < AErrors.Count(); ++i) lines << AErrors.Strings(i);
    throw EQuarvoError::CreateStr(lines.join(QLatin1Char('\n')));
}

// Every line of the error: one made of a list of problems brings them all.
void CollectError(TStringList& AErrors, const std::exception& E) {
    ErrorLinesToStrings(E, AErrors);
}

} // namespace

// ---- controls ----

void TGRF_MAIN::BuildQuickViewControls() {
    // PNGraphicSide must already have a box layout. The tool row goes in at index 0, before
    // whatever the layout holds, and the thumbnails are appended at the end with the stretch.
    auto* Side = qobject_cast<QBoxLayout*>(PNGraphicSide->layout());
    PNQVTools = new QWidget(PNGraphicSide);
    PNQVTools->setObjectName(QStringLiteral("PNQVTools"));
    auto* Row = new QHBoxLayout(PNQVTools);
    Row->setContentsMargins(4, 2, 4, 2);
    PNQVToolsLB = new QLabel(PNQVTools);
    PNQVToolsLB->setObjectName(QStringLiteral("PNQVToolsLB"));
    Row->addWidget(PNQVToolsLB, 1);
    ControlBar_QVGrfTools = new QWidget(PNQVTools);
    ControlBar_QVGrfTools->setObjectName(QStringLiteral("ControlBar_QVGrfTools"));
    auto* BarRow = new QHBoxLayout(ControlBar_QVGrfTools);
    BarRow->setContentsMargins(0, 0, 0, 0);
    ToolBar_QVGrfTools = new QToolBar(ControlBar_QVGrfTools);
    ToolBar_QVGrfTools->setObjectName(QStringLiteral("ToolBar_QVGrfTools"));
    ToolBar_QVGrfTools->setIconSize(QSize(16, 16));
    ToolBar_QVGrfTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Actions, not widgets: the bar's overflow menu lists what does not fit by the actions' texts.
    for (const TQVButton& E : QVButtons) {
        auto* Action = ToolBar_QVGrfTools->addAction(GetText(E.Hint));
        Action->setObjectName(QString::fromLatin1(E.Name));
        Action->setProperty("Tag", E.Tag);
        // Only the full-screen command is a toggle. Its check mark means that the property panel
        // is hidden, and QuickView_SetControlStatus keeps it in step with the panel.
        Action->setCheckable(E.Tag == 914);
        // A second hint is joined with a slash: 918 shows texts 6295 and 2378 as "first / second",
        // while 914 has 0 there and shows text 3666 alone.
        Action->setToolTip(E.Hint2 ? GetText(E.Hint) + QStringLiteral(" / ") + GetText(E.Hint2) : GetText(E.Hint));
        if (QWidget* Button = ToolBar_QVGrfTools->widgetForAction(Action))
            Button->setObjectName(QString::fromLatin1(E.Name));
        // The lambda below captures this copy by value, since it runs long after the loop variable
        // is gone.
        const int Tag = E.Tag;
        // Qt emits triggered for a user's activation but not for setChecked, so the places that
        // correct the check mark of 914 do not run the command again.
        connect(Action, &::QAction::triggered, this,
                [this, Tag] { GuardedCall([&] { QuickView_ExecuteCommand(Tag); }); });
        FQVToolActions.append(Action);
    }
    BarRow->addWidget(ToolBar_QVGrfTools);
    BarRow->addStretch(1);
    Row->addWidget(ControlBar_QVGrfTools, 1);
    // the link-jump history: its buttons show where they lead but do not jump
    HistoryPanel = new QWidget(PNQVTools);
    HistoryPanel->setObjectName(QStringLiteral("HistoryPanel"));
    auto* HistoryRow = new QHBoxLayout(HistoryPanel);
    HistoryRow->setContentsMargins(0, 0, 0, 0);
    // The tuples carry the addresses of the two member pointers, so the loop body can create the
    // buttons and store them in the members.
    for (auto [Button, Name, Arrow] : {std::tuple{&spd_HisPrev, "spd_HisPrev", Qt::LeftArrow},
                                       std::tuple{&spd_HisNext, "spd_HisNext", Qt::RightArrow}}) {
        *Button = new QToolButton(HistoryPanel);
        (*Button)->setObjectName(QString::fromLatin1(Name));
        (*Button)->setAutoRaise(true);
        (*Button)->setArrowType(Arrow);
        HistoryRow->addWidget(*Button);
    }
    // Stays hidden until QuickView_SetHistoryStatus finds a page with jumps in its history.
    HistoryPanel->hide();
    Row->addWidget(HistoryPanel);
    PNQVTools->hide();
    Side->insertWidget(0, PNQVTools);

    QVThumbsBorder = new QWidget(PNGraphicSide);
    QVThumbsBorder->setObjectName(QStringLiteral("QVThumbsBorder"));
    auto* Border = new QVBoxLayout(QVThumbsBorder);
    Border->setContentsMargins(0, 0, 0, 0);
    QVThumbView = new TQV_ThumbView(QVThumbsBorder);
    QVThumbView->setObjectName(QStringLiteral("QVThumbView"));
    QVThumbView->UseThreads = true;
    Border->addWidget(QVThumbView);
    QVThumbsBorder->hide();
    Side->addWidget(QVThumbsBorder, 1);
    // a page that shows a layout of the global tree gets an empty document before the tree goes
    FQVReleaseHandler = AddQVLayoutsReleaseHandler([this](TQClass_QVLayouts& AOld) {
        // FGRFPages is tested in the loop condition because the tree can be replaced while the
        // window has no page list.
        for (int i = 0; FGRFPages && i < FGRFPages->Count(); ++i) {
            TQGPaintForm* S = FGRFPages->Page(i)->GRFWin;
            // Pages that show neither a layout nor a folder keep their document.
            if (!S || (!S->CurrentQVLayout && !S->CurrentQVLayoutFolder)) continue;
            // Both pointers lead into the tree that is about to go, so they are cleared before
            // ResetGraph and nothing it triggers can reach the old entries through them.
            S->CurrentQVLayout = nullptr;
            S->CurrentQVLayoutFolder = nullptr;
            S->ResetGraph();
        }
        // the property panel shows the tree of the layouts in the quick view; it lets go of the old tree last, since
        // the pages' reset above connects the panel again to the tree that is still the global one
        if (FGraphicFrameHandler && FGraphicFrameHandler->PropertyObject() == &AOld)
            FGraphicFrameHandler->SetPropertyObject(nullptr);
    });
    connect(QVThumbView, &TQV_ThumbView::ItemDoubleClicked, this,
            [this](int Index) { GuardedCall([&] { QuickView_ThumbsDblClick(Index); }); });
}

::QAction* TGRF_MAIN::QVToolAction(int ATag) const {
    // Linear search over the few actions; a number that is not on the bar gives null, which
    // callers have to test for.
    for (::QAction* A : FQVToolActions)
        if (A->property("Tag").toInt() == ATag) return A;
    return nullptr;
}

// Gives null for an unknown number and also when the bar has no QToolButton for the action.
QToolButton* TGRF_MAIN::QVToolButton(int ATag) const {
    ::QAction* Action = QVToolAction(ATag);
    return Action ? qobject_cast<QToolButton*>(ToolBar_QVGrfTools->widgetForAction(Action)) : nullptr;
}

bool TGRF_MAIN::QuickView_Visible() const {
    // isHidden reports the bar's own hidden state, unlike isVisible, which is also false while the
    // window itself is not shown. A window that is not yet on screen is therefore not mistaken for
    // one in quick view. Without a status bar the mode counts as off.
    return MethodStatusBar && MethodStatusBar->isHidden();
}

void TGRF_MAIN::QuickView_HideQVControls() {
    // BuildQuickViewControls creates both widgets, so this one test also covers QVThumbsBorder.
    if (!PNQVTools) return;
    PNQVTools->hide();
    QVThumbsBorder->hide();
}

// Flips the visibility of the normal window's controls instead of setting it. It must run exactly
// once per change of mode: a second call restores the former state. QuickView_On and QuickView_Off
// ensure this by testing QuickView_Visible first.
void TGRF_MAIN::QuickView_ChangeVisuals() {
    for (QToolButton* B : FMenuBarButtons) B->setVisible(B->isHidden());
    for (QToolBar* Bar : FToolBars) Bar->setVisible(Bar->isHidden());
    // This line is the actual change of mode, because QuickView_Visible reads nothing but the
    // status bar. Code that depends on the mode gives the new answer from here on.
    MethodStatusBar->setVisible(MethodStatusBar->isHidden());
    for (QToolButton* B : {spd_PropCloser, spd_PropExpand, spd_PropUp, spd_PropHome})
        if (B) B->setVisible(B->isHidden());
}

void TGRF_MAIN::QuickView_SetControlStatus() {
    if (FQVToolActions.isEmpty()) return;
    for (::QAction* B : FQVToolActions) {
        const int Tag = B->property("Tag").toInt();
        // The zoom and page commands belong to the general window, so their state is asked from
        // GetControlStatus, where 0 means disabled.
        if (Tag >= 224 && Tag <= 229) {
            B->setEnabled(GetControlStatus(Tag) != 0);
            continue;
        }
        switch (Tag) {
        case 911:
        case 916: {
            const TQOM_Elementar* Node = QOMClass();
            // Without a selected node the two commands stay enabled; only a node that hides the
            // graphics window's method disables them.
            B->setEnabled(!Node || !Node->IsHiddenMethod(TMethodIdent::CWT_GrfMain));
            break;
        }
        case 915:
            B->setEnabled(QuickView_CanPrint());
            break;
        default:
            B->setEnabled(true);
            break;
        }
    }
    // Checked only while the mode is on and the panel is hidden, so a hidden panel in normal mode
    // does not count as full screen.
    if (::QAction* Full = QVToolAction(914)) Full->setChecked(!PNProperties->isVisible() && QuickView_Visible());
    QuickView_SetHistoryStatus();
}

bool TGRF_MAIN::QuickView_CanPrint() const {
    TQClass_QVLayout* Layout = CurrentQVLayout();
    TQClass_QQResult* Objects = nullptr;
    // A failure while fetching the objects counts as nothing to print. This runs on each update of
    // the controls, where an error would hit the user without any action of his.
    try {
        Objects = Layout ? Layout->QOMObjects() : nullptr;
    } catch (const std::exception&) {
        Objects = nullptr;
    }
    return Objects && Objects->Objects()->Count() > 0;
}

// Shows the history buttons only in quick view, with no thumbnails on screen and at least one
// recorded jump, then takes their state and tool tips from the history.
void TGRF_MAIN::QuickView_SetHistoryStatus() {
    const TGRF_Page* Page = GetActGRFPage();
    const TQO_LinkJumpHistory* History = Page && Page->GRFWin ? Page->GRFWin->PortalHistory.get() : nullptr;
    HistoryPanel->setVisible(QuickView_Visible() && QVThumbsBorder->isHidden() && History && History->Count() > 0);
    // isVisibleTo asks whether the panel would show if the window did, so the buttons are also set
    // up before the window is on screen. Past this line History is not null, because the panel was
    // shown only on that condition.
    if (!HistoryPanel->isVisibleTo(this)) return;
    QString Hint;
    spd_HisPrev->setEnabled(History->CanGoPrev(Hint));
    spd_HisPrev->setToolTip(Hint);
    // Cleared so that the text of the previous jump cannot remain as the tool tip of the next
    // button when CanGoNext leaves the string untouched.
    Hint.clear();
    spd_HisNext->setEnabled(History->CanGoNext(Hint));
    spd_HisNext->setToolTip(Hint);
}

// The bar shows the label while a folder is selected or the layout has no document, else the tool bar.
void TGRF_MAIN::QuickView_ShowBar(bool ToolBar, bool BoldHint) {
    // Label and tool bar share one row and exclude each other; the label's font and text are set
    // even while it is hidden.
    ControlBar_QVGrfTools->setVisible(ToolBar);
    PNQVToolsLB->setVisible(!ToolBar);
    QFont Font = PNQVToolsLB->font();
    Font.setBold(BoldHint);
    PNQVToolsLB->setFont(Font);
    PNQVToolsLB->setText(GetText(BoldHint ? 2249 : 3610));
}

TQClass_QVLayout* TGRF_MAIN::CurrentQVLayout() const {
    TGRF_Page* Page = GetActGRFPage();
    // Null when there is no active page, the page has no form, or the form shows no layout. A
    // non-null result therefore proves that the active page and its form exist, which several
    // callers rely on.
    return Page && Page->GRFWin ? dynamic_cast<TQClass_QVLayout*>(Page->GRFWin->CurrentQVLayout) : nullptr;
}

// ---- switching ----

void TGRF_MAIN::QuickView_On() {
    // A second call must not get further, because QuickView_ChangeVisuals would flip the controls
    // back to normal mode.
    if (QuickView_Visible()) return;
    TStringList Errors;
    // Selections the tree makes while pages and layouts are exchanged must not reach the window.
    // The connection is closed first and has to be opened again on each way out.
    StopPropsElementConnection();
    // Covers the early return below and errors thrown halfway. The normal path dismisses it and
    // makes the same three calls itself, because they have to come before the default entry is
    // selected.
    auto Restart = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
        StartPropsElementConnection();
    });
    for (QPointer<TQuarvoToolDlg>* Tool : {&Tool_CrossSectionObjects, &Tool_CrossSectionLine, &Tool_SitePlanObjects})
        if (*Tool) (*Tool)->HideMe();
    // When the pages cannot be removed the mode stays off. Nothing but the tool dialogs has been
    // changed up to here.
    if (!TryRemoveAllPages()) return;
    RemoveGraphicPage(0);
    QuickView_HideFullGraphic();
    // Has to come before QuickView_HandleQOMChange, which returns at once while the mode is off.
    QuickView_ChangeVisuals();
    // The tree is built on the first switch and kept for later ones, so problems of reading the
    // configuration are reported only by the switch that builds it.
    if (!GlobalQVLayouts) {
        auto Tree = CreateRoot<TQClass_QVLayouts>();
        Tree->PrepareFromConfig(Errors);
        ReplaceGlobalQVLayouts(std::move(Tree));
    }
    PNQVTools->show();
    QuickView_ShowBar(false, false);
    // Passed as a new assignment, so the node's favoured layouts are taken before the default
    // entry is chosen. An error is kept for the end and does not leave the window half switched.
    try {
        QuickView_HandleQOMChange(GetActGRFPage(), QOMClass(), true, false);
    } catch (const std::exception& E) {
        CollectError(Errors, E);
    }
    Props_EnterQuickView();
    Props_Show();
    // From here on the steps of the guard are made openly; leaving it armed would start the
    // connection twice.
    Restart.dismiss();
    SetControlStatus();
    SetControlText();
    // The connection must be open before the default entry is selected, so that the tree can
    // report the selection back.
    StartPropsElementConnection();
    try {
        QuickView_SelectDefaultNode();
    } catch (const std::exception& E) {
        CollectError(Errors, E);
    }
    // Raised last, when the mode is completely on, so the error message does not interrupt the
    // switch.
    RaiseCollected(Errors);
}

// With WorkWithLayout the shown layout is handed over for editing; otherwise, or when no layout is
// shown, the page is emptied.
void TGRF_MAIN::QuickView_Off(bool WorkWithLayout) {
    if (!QuickView_Visible()) return;
    StopPropsElementConnection();
    // Runs after QuickView_ChangeVisuals and Props_LeaveQuickView, so the controls are updated for
    // normal mode and the tree is connected last.
    const auto Restart = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
        StartPropsElementConnection();
    });
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin) {
        TQGPaintForm& S = *Page->GRFWin;
        if (WorkWithLayout && S.CurrentQVLayout) {
            // the quick settings calculated the layout in another unit system than the one the user edits it in
            if (TQClass_Graphic* Shown = S.Graphic()) {
                TQClass_GraphicUnitSystems* Units = Shown->GraphicUnitSystems();
                if (Units && Units->QVCDefaultUnitSystemChanged) {
                    Shown->FullReCalculation(false);
                    // Reset so that the costly recalculation is not repeated on the next leaving.
                    Units->QVCDefaultUnitSystemChanged = false;
                }
            }
            S.StartQVWork(S.CurrentQVLayout, QOMClass());
        } else {
            S.CurrentQVLayout = nullptr;
            S.CurrentQVLayoutFolder = nullptr;
            S.ResetGraph();
        }
    }
    // The thumbnail view lets go of its folder, since the tree can be replaced while the mode is
    // off.
    QVThumbView->SetQVObject(nullptr);
    if (::QAction* Full = QVToolAction(914)) Full->setChecked(false);
    QuickView_ShowFullGraphic();
    // QuickView_Visible stays true up to this call; the steps above still run as part of the quick
    // view.
    QuickView_ChangeVisuals();
    Props_LeaveQuickView();
}

void TGRF_MAIN::QuickView_DetailViewNeeded() {
    QuickView_Off(false);
}

void TGRF_MAIN::QuickView_SwitchMode() {
    if (!QuickView_Visible()) {
        QuickView_On();
        return;
    }
    // Full screen is left first, so the normal mode does not start with a hidden property panel.
    if (!PNProperties->isVisible()) QuickView_ToogleFullScreen();
    QuickView_Off(false);
}

void TGRF_MAIN::QuickView_ToogleFullScreen() {
    const bool Show = !PNProperties->isVisible();
    PNProperties->setVisible(Show);
    if (Show) {
        QList<int> Sizes = PropsHorSplitter->sizes();
        // A panel that was squeezed below its minimum width comes back with 260 pixels. With a
        // minimum of 200, sizes of 0 and 1000 become 260 and 740; a total of 200 gives 260 and 0,
        // since the second part is never set negative.
        if (Sizes.size() == 2 && Sizes[0] < PNProperties->minimumWidth()) {
            const int Total = Sizes[0] + Sizes[1];
            PropsHorSplitter->setSizes({260, std::max(0, Total - 260)});
        }
    }
    if (::QAction* Full = QVToolAction(914)) Full->setChecked(!Show);
}

// The node of the entry is selected in the property tree, which reports the selection back; while no tree shows
// the quick-view layouts the entry is taken directly.
void TGRF_MAIN::QuickView_SelectNode(TQ_Quarvo* AEntry) {
    if (!AEntry) return;
    // QuickView_HandleTVChange raises the serial on each call. If it stands at 7 and the tree
    // reports the selection, it is 8 afterwards and the work is done; if it is still 7, nobody has
    // reported and the entry is taken here. This avoids showing an entry twice.
    const quint64 Before = FQVSelectSerial;
    AEntry->TreeViewUI_SelectNode();
    if (FQVSelectSerial != Before) return;
    if (TGRF_Page* Page = GetActGRFPage()) QuickView_HandleTVChange(*Page, AEntry);
}

void TGRF_MAIN::QuickView_SelectDefaultNode() {
    if (!GlobalQVLayouts) return;
    // The choice falls through three steps: the last used layout, then the first folder unless
    // favoured layouts are shown, and finally the root of the tree.
    TQ_Quarvo* Entry = GlobalQVLayouts->Config()->LastLayoutObject;
    if (!Entry && !GlobalQVLayouts->ShowFavouredLayouts) Entry = GlobalQVLayouts->LayoutFolders()->Folder(0);
    QuickView_SelectNode(Entry ? Entry : GlobalQVLayouts);
}

// ---- following the property tree and the object manager ----

void TGRF_MAIN::QuickView_HandleTVChange(TGRF_Page& APage, TQ_Quarvo* ASelected) {
    // The ticket identifies this call. If it is 5 and the user selects another entry during the
    // wait below, the inner call makes the serial 6; the outer call then sees the difference and
    // leaves the page to the newer entry.
    const quint64 Ticket = ++FQVSelectSerial;
    // Runs on each way out, also for a page without a form and after an outdated wait.
    const auto Refresh = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
    });
    if (!APage.GRFWin) return;
    TQGPaintForm& S = *APage.GRFWin;
    // The old document leaves the page before the pointers change, so the page does not show one
    // entry's document under another entry.
    S.ResetGraph();
    S.CurrentQVLayout = nullptr;
    QVThumbView->SetQVObject(nullptr);
    // Guards unwind in reverse order: the jump layouts are removed first, then the guard above
    // updates the controls. Removal waits until the end of the selection instead of happening
    // before the new entry is shown.
    const auto DropJumps = qScopeGuard([] {
        if (GlobalQVLayouts) GlobalQVLayouts->RemoveJumpLayouts();
    });
    if (auto* Layout = dynamic_cast<TQClass_QVLayout*>(ASelected)) {
        // Layout and folder exclude each other on a page: each branch clears or leaves empty the
        // other one. QuickView_HandleTVMessage needs this to recognise the shown entry.
        S.CurrentQVLayoutFolder = nullptr;
        S.CurrentQVLayout = Layout;
        // Recorded before the document is fetched, so the choice is remembered even when loading
        // fails or is overtaken.
        if (TQClass_QVLayouts* Tree = Layout->ParentLayouts()) Tree->Config()->MerkeLastLayout(Layout);
        const bool Loaded = Layout->GraphicNeeded();
        // the wait served the event loop: another entry may be selected by now
        if (Ticket != FQVSelectSerial) return;
        // The property frame was built before the document was there, so it is created anew.
        if (Loaded) QuickView_ReCreatePropertyFrame();
        QVThumbsBorder->hide();
        TQClass_Graphic* Doc = Layout->Graphic();
        if (Doc) {
            // The document is marked as a quick layout before the form takes it over.
            Doc->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
            S.SetQuickLayout(Doc);
            S.SetMsgWinHandle(this);
            S.ZoomToPage();
            FPageCt->show();
            QuickView_ShowBar(true, false);
            // Fills the layout with the current node's objects. Since the node itself has not
            // changed, the jump history and the favoured layouts are kept and the question about
            // large object counts is not asked again.
            QuickView_HandleQOMChange(&APage, QOMClass(), false, false);
        } else {
            FPageCt->hide();
            QuickView_ShowBar(false, false);
        }
        return;
    }
    // Everything that is not a layout ends here, the root of the tree included; the page gives way
    // to the thumbnails.
    S.CurrentQVLayoutFolder = ASelected;
    FPageCt->hide();
    QVThumbsBorder->show();
    QVThumbView->SetQVObject(ASelected);
    // The bold text appears when the view has no entries and only favoured layouts are allowed,
    // which tells this case from an ordinary folder.
    const bool Bold = QVThumbView->EntryCount() == 0 && GlobalQVLayouts && GlobalQVLayouts->OnlyFavouredLayoutsAllowed;
    QuickView_ShowBar(false, Bold);
}

bool TGRF_MAIN::QuickView_ConfirmObjectCount(int ACount) {
    // 100 objects pass without a question, 101 ask.
    if (ACount <= QVObjectCountWithoutQuestion) return true;
    return MsgDlgButtons(GetText(5816).replace(QStringLiteral("%d"), QString::number(ACount)), GetText(1732),
                         {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

// Serves two cases. With NewAssignFromQOM the object manager has another node, so history,
// favoured layouts and object count are dealt with; without it a layout was selected for the same
// node and is only filled.
void TGRF_MAIN::QuickView_HandleQOMChange(TGRF_Page* APage, TQOM_Elementar* ANode, bool NewAssignFromQOM,
                                          bool RefreshFrame) {
    if (!QuickView_Visible() || !APage || !APage->GRFWin) return;
    TQGPaintForm& S = *APage->GRFWin;
    // Jumps start from the former node's objects. The history is cleared before the question
    // below, so it is gone even when the user answers no.
    if (NewAssignFromQOM && S.PortalHistory) S.PortalHistory->Clear();
    S.DrawCalculationHint = false;
    TStringList Errors;
    // No node counts as 0 objects and therefore asks nothing.
    const int Count = ANode ? ANode->QueryObjectCount() : 0;
    TQClass_FavouredLayouts* Favoured = ANode ? ANode->GetFavouredLayouts() : nullptr;
    // A refusal leaves the entry and the objects on the page as they are.
    if (NewAssignFromQOM && !QuickView_ConfirmObjectCount(Count)) return;
    bool FullScreen = false;
    if (NewAssignFromQOM && GlobalQVLayouts) {
        if (ANode) {
            // The state before the favoured layouts are taken, needed afterwards to tell whether
            // the tree has reported a selection and whether the root's entries have changed.
            const quint64 Selections = FQVSelectSerial;
            const bool WasFavoured = GlobalQVLayouts->ShowFavouredLayouts;
            const QString WasIdent = GlobalQVLayouts->LastFavouredLayouts;
            try {
                GlobalQVLayouts->HandleFavouredLayouts(Favoured, Errors, FullScreen);
            } catch (const std::exception& E) {
                CollectError(Errors, E);
            }
            // The root got other entries while it stayed selected, so the tree reported no selection: its
            // thumbnails, when they are shown, are filled anew.
            if (FQVSelectSerial == Selections && S.CurrentQVLayoutFolder == GlobalQVLayouts && !S.CurrentQVLayout &&
                (GlobalQVLayouts->ShowFavouredLayouts != WasFavoured ||
                 !SameText(GlobalQVLayouts->LastFavouredLayouts, WasIdent)))
                QuickView_HandleTVChange(*APage, GlobalQVLayouts);
        }
        // Also called without a node, unlike the favoured layouts above.
        GlobalQVLayouts->QVLayoutsHandleDataFromQOMObject(ANode, false);
    }
    // The layout is read from the form only now, because taking the favoured layouts may have
    // selected another entry.
    if (auto* Layout = dynamic_cast<TQClass_QVLayout*>(S.CurrentQVLayout); Layout && Layout->Graphic()) {
        if (Layout->ImmediateCalculate()) {
            // Continues at the remembered start index, whereas an explicit calculation begins
            // again at 0.
            if (TQClass_QVLayouts* Tree = Layout->ParentLayouts())
                Layout->ObjectStartIndex = Tree->Config()->LastObjectStartIndex;
            // A failure is collected so that the frame refresh and the full-screen switch below
            // still happen.
            try {
                QuickView_AssignQOMObjects(*APage);
            } catch (const std::exception& E) {
                CollectError(Errors, E);
            }
        } else {
            // A layout that is calculated on demand is not filled here; the page shows the hint
            // until QuickView_Calculate runs.
            Layout->BeforeLeaveNode();
            S.DrawCalculationHint = true;
            S.FullScreenRedraw();
        }
    }
    if (RefreshFrame) RefreshPropsData(0);
    // The called method flips the state, so the visibility test is needed: without it a request
    // for full screen would end full screen when it is already on.
    if (FullScreen && PNProperties->isVisible()) QuickView_ToogleFullScreen();
    RaiseCollected(Errors);
}

// ---- assigning, calculating and printing ----

void TGRF_MAIN::QuickView_AssignQOMObjects(TGRF_Page& APage) {
    if (!APage.GRFWin) return;
    TQGPaintForm& S = *APage.GRFWin;
    auto* Layout = dynamic_cast<TQClass_QVLayout*>(S.CurrentQVLayout);
    if (!Layout || !Layout->Graphic()) return;
    // the problems of this assignment only, raised as one error once the page shows the result
    S.EXCEPTION_ClearStack();
    {
        // a failing assignment passes on after the page was redrawn
        const auto Redraw = qScopeGuard([&S] {
            S.DrawCalculationHint = false;
            S.FullScreenRedraw();
        });
        // The frame is refreshed inside the block, so the redraw of the guard comes after both
        // steps.
        Layout->AssignQVQOMObjects(false);
        RefreshPropsData(3);
    }
    // Reached only when the assignment itself did not throw; in that case its own exception goes
    // to the caller instead.
    S.EXCEPTION_Show();
}

void TGRF_MAIN::QuickView_Calculate() {
    TGRF_Page* Page = GetActGRFPage();
    TQClass_QVLayout* Layout = CurrentQVLayout();
    // A layout implies a form on the active page, so GRFWin needs no test below.
    if (!Page || !Layout) return;
    Page->GRFWin->DrawCalculationHint = false;
    Layout->ObjectStartIndex = 0;
    {
        // Set even when the assignment fails. Otherwise QuickView_CheckCalculate would repeat the
        // failing calculation before each print.
        const auto Done = qScopeGuard([Layout] { Layout->ManualDataCalculated = true; });
        QuickView_AssignQOMObjects(*Page);
    }
    RefreshPropsData(3);
}

void TGRF_MAIN::QuickView_CheckCalculate() {
    TQClass_QVLayout* Layout = CurrentQVLayout();
    // Applies only to layouts calculated on demand that have not been calculated yet; the others
    // already hold their objects.
    if (Layout && !Layout->ImmediateCalculate() && !Layout->ManualDataCalculated) QuickView_Calculate();
}

void TGRF_MAIN::QuickView_PageNumber(int APage) {
    TQClass_QVLayout* Layout = CurrentQVLayout();
    if (!QuickView_Visible() || !Layout) return;
    // Pages count from 1, objects from 0. With 4 frames per page, page 3 starts at object (3 - 1)
    // * 4 = 8.
    Layout->ObjectStartIndex = (APage - 1) * Layout->SingleFrameCount;
    // Action 281 keeps the start index just set; 280 would put it back to 0.
    if (TGRF_Page* Page = GetActGRFPage()) QuickView_HandlePropChange(*Page, 281);
}

void TGRF_MAIN::QuickView_Print() {
    QuickView_ExecutePrint();
}

void TGRF_MAIN::QuickView_ExecutePrint() {
    TQClass_QVLayout* Layout = CurrentQVLayout();
    if (!Layout) return;
    // Looks the page up again on leaving and redraws it, also when the calculation or the preview
    // throws.
    const auto Redraw = qScopeGuard([this] {
        if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin) Page->GRFWin->FullScreenRedraw();
    });
    // Without this a layout calculated on demand could reach the preview without its objects.
    QuickView_CheckCalculate();
    Layout->Print();
    // the layout itself prints nothing: its pages, filled with the shown objects, go to the print preview, which
    // prints and exports them
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin && Page->GRFWin->Graphic())
        ExecutePrintPreviewDialog(*Page->GRFWin, QOMClass(), this);
    RefreshPropsData(3);
}

// The layout page's "Print preview": the layout, filled with its objects, in the print preview, as the tool bar's
// print button shows it.
void TGRF_MAIN::QuickView_PrintLayout() {
    QuickView_ExecutePrint();
}

void TGRF_MAIN::QuickView_PrintLayoutFolder() {
    TGRF_Page* Page = GetActGRFPage();
    auto* Folder =
        Page && Page->GRFWin ? dynamic_cast<TQClass_QVLayoutFolder*>(Page->GRFWin->CurrentQVLayoutFolder) : nullptr;
    // A selected entry that is no layout folder, such as the root, gives null here and ends the
    // call like an empty folder.
    if (!Folder || !Folder->HasLayouts()) return;
    QuickView_CheckCalculate();
    RefreshPropsData(3);
    Page->GRFWin->FullScreenRedraw();
}

// ---- the property frame's actions ----

void TGRF_MAIN::QuickView_HandlePropMessage(WPARAM ACode, LPARAM AArgument) {
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !FGraphicFrameHandler) return;
    // For a changed property AArgument carries the action number that QuickView_HandlePropChange
    // switches on.
    if (ACode == QFH_PropertyChanged)
        QuickView_HandlePropChange(*Page, int(AArgument), FGraphicFrameHandler->FrameSelectedClass(),
                                   FGraphicFrameHandler->FrameSenderClass());
    else if (ACode == QFH_SelectionChanged)
        QuickView_HandleTVMessage(*Page);
}

// The caller has to make sure that FGraphicFrameHandler exists, as QuickView_HandlePropMessage
// does.
void TGRF_MAIN::QuickView_HandleTVMessage(TGRF_Page& APage) {
    TQ_Quarvo* Selected = FGraphicFrameHandler->FrameSelectedClass();
    // The panel can also show other objects than the quick-view tree; their selections must not
    // change the page.
    if (!Selected || !APage.GRFWin || FGraphicFrameHandler->PropertyObject() != GlobalQVLayouts) return;
    const TQGPaintForm& S = *APage.GRFWin;
    // A repeated report of the shown entry is ignored, which saves loading and filling the layout
    // again.
    if (Selected == (S.CurrentQVLayout ? S.CurrentQVLayout : S.CurrentQVLayoutFolder)) return;
    QuickView_HandleTVChange(APage, Selected);
}

void TGRF_MAIN::QuickView_ReCreatePropertyFrame() {
    if (FGraphicFrameHandler && FGraphicFrameHandler->PropertyObject()) FGraphicFrameHandler->ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_HandlePropChange(TGRF_Page& APage, int AAction, TQ_Quarvo* ASelected, TQ_Quarvo* ASender) {
    if (!APage.GRFWin) return;
    TQGPaintForm& S = *APage.GRFWin;
    auto* Layout = dynamic_cast<TQClass_QVLayout*>(S.CurrentQVLayout);
    // Cleared only when saving was refused; then nothing has changed and the controls are left
    // alone.
    bool Refresh = true;
    const auto Controls = qScopeGuard([&] {
        if (!Refresh) return;
        SetControlStatus();
        SetControlText();
    });
    switch (AAction) {
    case 280:
        // 280 starts again at the first object, while 281 below assigns from the current start
        // index.
        if (Layout) Layout->ObjectStartIndex = 0;
        QuickView_AssignQOMObjects(APage);
        break;
    case 281:
        QuickView_AssignQOMObjects(APage);
        break;
    case 282:
        // 282 redraws the data already assigned, without assigning the objects again.
        if (Layout) Layout->RedrawAllMFrameDataSequences();
        S.FullScreenRedraw();
        break;
    case 283:
        QuickView_Print();
        break;
    case 284:
        // Success also guarantees a layout with a document on the active page, so both are used
        // below without a test.
        if (!QuickView_CheckQVWorking(3605)) {
            Refresh = false;
            break;
        }
        Layout->SaveQVWork(*S.Graphic(), false);
        MsgDlg(GetText(3661), GetText(2274), TMsgDlgType::mtInformation);
        RefreshPropsData(4);
        break;
    case 285: {
        {
            // The inner block ends the guard's life early: the tree must be connected again before
            // QuickView_SelectDefaultNode runs.
            StopPropsElementConnection();
            const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
            if (S.PortalHistory) S.PortalHistory->Clear();
            // The page drops its layout before the tree exchanges the entries that the pointer
            // leads to.
            S.CurrentQVLayout = nullptr;
            if (GlobalQVLayouts) {
                TStringList Dropped;
                bool FullScreen = false;
                try {
                    // The null pointer takes the tree out of the favoured layouts; the full-screen
                    // wish returned here is not used.
                    GlobalQVLayouts->HandleFavouredLayouts(nullptr, Dropped, FullScreen);
                } catch (const std::exception&) {
                    // the problems of leaving the favoured layouts are dropped
                }
            }
        }
        // the tree chose its entry while it was not connected: the window shows that entry
        QuickView_SelectDefaultNode();
        break;
    }
    case 288:
        QuickView_PrintLayout();
        break;
    case 289:
        QuickView_PrintLayoutFolder();
        break;
    // Has no work of its own, but the guard above still updates the controls and texts.
    case 372:
        break;
    default: {
        // In this namespace QAction is the program's own object, which can be null; Qt's class of
        // that name is written ::QAction. The guard ends the action even if the property change
        // throws.
        if (QAction) QAction->Start(1494, 0);
        const auto Stop = qScopeGuard([] {
            if (QAction) QAction->Stop();
        });
        S.DoQPropChange(ASelected, ASender, AAction);
        RefreshPropsData(4);
        break;
    }
    }
}

// ---- working on the layout ----

bool TGRF_MAIN::QuickView_CheckQVWorking(quint16 ACaption) {
    TQClass_QVLayout* Layout = CurrentQVLayout();
    // Nothing to work on is refused without a message. On success callers may use the active page,
    // its form, the layout and its document without further tests.
    if (!GetActGRFPage() || !Layout || !Layout->Graphic()) return false;
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    // Layouts from a system layout list cannot be changed. A layout without a parent list passes
    // this test.
    if (Layout->ParentQLL() && System && System->FileIsSystemLayoutList(Layout->ParentQLL()->GetClassFileName())) {
        MsgDlg(GetText(3571), GetText(ACaption), TMsgDlgType::mtInformation);
        return false;
    }
    // Tests bit 1 of the options. Options 6 (binary 110) shifted by one give 3, whose lowest bit
    // is set, so the work is refused; options 5 (binary 101) give 2 and pass.
    if ((Layout->Graphic()->GraphicOptions() >> 1) & 1) {
        MsgDlg(GetText(3250), GetText(ACaption), TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

void TGRF_MAIN::QuickView_QVWork() {
    if (!QuickView_CheckQVWorking(3562)) return;
    // Editing needs the property panel, so full screen ends before the mode does.
    if (!PNProperties->isVisible()) QuickView_ToogleFullScreen();
    QuickView_Off(true);
}

void TGRF_MAIN::QuickView_QVMakeThumb() {
    if (!QuickView_CheckQVWorking(3581)) return;
    TQClass_QVLayout* Layout = CurrentQVLayout();
    TGRF_Page* Page = GetActGRFPage();
    // A cancelled dialog ends here, before anything is saved.
    if (!ExecuteMakeThumbDlg(*Layout->Graphic(), GetCenterPos())) return;
    Layout->SaveQVWork(*Page->GRFWin->Graphic(), false);
    QuickView_ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_QVConfig() {
    if (!QuickView_CheckQVWorking(3605)) return;
    TQClass_QVLayout* Layout = CurrentQVLayout();
    TGRF_Page* Page = GetActGRFPage();
    TQClass_GraphicQVClasses* Classes = Layout->Graphic()->QVConfig()->GraphicQVClasses();
    // Only a confirmed dialog goes on to save the layout and rebuild the property frame from it.
    if (!ExecutePropertiesDialog(Classes, GetText(3605), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, {}, -1, 0,
                                 0, nullptr, QEvent::None))
        return;
    Layout->SaveQVWork(*Page->GRFWin->Graphic(), false);
    QuickView_ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_ThumbsDblClick(int Index) {
    // QuickView_SelectNode ignores null, so an index without an entry does nothing.
    QuickView_SelectNode(QVThumbView->Entry(Index));
}

void TGRF_MAIN::QuickView_COMLayoutNeeded(const QString& AParameters) {
    if (!GlobalQVLayouts) return;
    // Filled by the call below. When a folder comes back it is selected in place of the layout,
    // and its thumbnails are shown.
    TQClass_QVLayoutFolder* Report = nullptr;
    if (TQClass_QVLayout* Layout = GlobalQVLayouts->COMLayoutNeeded(AParameters, true, Report))
        QuickView_SelectNode(Report ? static_cast<TQ_Quarvo*>(Report) : Layout);
}

// ---- the tool bar ----

void TGRF_MAIN::QuickView_ExecuteCommand(int ATag) {
    // A disabled command is ignored even if it arrives by another way than its button. A number
    // without an action on the bar passes and is handled below.
    if (::QAction* A = QVToolAction(ATag); A && !A->isEnabled()) return;
    switch (ATag) {
    case 918:
        QuickView_Calculate();
        break;
    case 914:
        QuickView_ToogleFullScreen();
        break;
    case 915:
        QuickView_Print();
        break;
    case 912:
        QuickView_QVMakeThumb();
        break;
    case 911:
        QuickView_QVWork();
        break;
    case 916:
        // The bar exists on screen only while the mode is on, so here the switch means leaving the
        // quick view without taking the layout along.
        QuickView_SwitchMode();
        break;
    case 913:
        QuickView_QVConfig();
        break;
    default:
        ExecuteCommand(ATag);
        break;
    }
    // A click has already toggled the check mark of 914 by itself; this sets it to the real state
    // of the panel, and updates the buttons after the command's effects.
    SetControlStatus();
}

} // namespace quarvo
