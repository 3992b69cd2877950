#include "ui/frames/TQuarvoFrameHandler.h"

#include "base/QuarvoTexts.h"
#include "core/TQE_CustomViewHandlers.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace quarvo {

namespace {

// Calls back on resizes of the scroll box's viewport, whose width the pages take, and when a page's layout needs
// another size (the layout request the page, its caption panel or the box's contents receive, for instance once the
// page is polished on its first show); owns nothing. (The scroll box's own resize comes before it places its viewport,
// which still has its old size then.)
class TFrameHandlerLink : public QObject {
public:
    TFrameHandlerLink(TQuarvoFrameHandler* Handler, QObject* Viewport) : FHandler(Handler), FViewport(Viewport) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if ((Watched == FViewport && Event->type() == QEvent::Resize) ||
            (Watched != FViewport && Event->type() == QEvent::LayoutRequest))
            GuardedCall([&] { FHandler->PropertyBoxResize(); });
        return false;
    }

private:
    TQuarvoFrameHandler* FHandler;
    QObject* FViewport;
};

// Keeps a widget at a fixed gap from its parent's right edge while the parent is resized; a child of the widget.
class TRightEdgeAnchor : public QObject {
public:
    TRightEdgeAnchor(QWidget* AWidget, int AGap) : QObject(AWidget), FWidget(AWidget), FGap(AGap) {
        AWidget->parentWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Resize && Watched == FWidget->parentWidget())
            FWidget->move(FWidget->parentWidget()->width() - FWidget->width() - FGap, FWidget->y());
        return false;
    }

private:
    QWidget* FWidget;
    int FGap;
};

// The button on a caption panel that runs its page as a dialog: at the top right, image 33.
constexpr int ExecAsDialogButtonSize = 22;
constexpr int ExecAsDialogButtonGap = 12;
constexpr int ExecAsDialogButtonImage = 33;

// The place of a page in its caption panel: below the caption, 6 pixels from the other edges.
constexpr QMargins PageMargins(6, 26, 6, 6);
constexpr int PageSideMargins = PageMargins.left() + PageMargins.right();

// The context menu: name, text number (0 for a separator) and the option that shows the item.
struct TTreeMenuItem {
    const char* Name;
    quint16 Text;
};
constexpr std::array<TTreeMenuItem, 11> TreeMenuItems{{
    {"PopCmdExpand", 2878},
    {"PopCmdCollapse", 2946},
    {"PopCmdBreak1", 0},
    {"PopCmdCopy", 5871},
    {"PopCmdPaste", 5872},
    {"PopCmdReplace", 5869},
    {"PopCmdAdd", 5870},
    {"PopCmdBreak2", 0},
    {"PopCmdInsertNew", 5902},
    {"PopCmdAddNew", 5891},
    {"PopCmdDelete", 5903},
}};

constexpr quint8 PosCenter = 2;
constexpr quint16 mrYes = 6;

} // namespace

TQuarvoFrameHandler::TQuarvoFrameHandler() = default;

TQuarvoFrameHandler::~TQuarvoFrameHandler() {
    ClearFrames();
    DoneTreeViewLink();
}

// ---- linking ----

void TQuarvoFrameHandler::InitTreeViewLink(TQuarvoTreeView* TV, TQE_CustomTreeViewHandler* TVHandler,
                                           TQuarvoPanel* CB, TQuarvoScrollBox* SB) {
    DoneTreeViewLink();
    auto Link = std::make_unique<TFrameHandlerLink>(this, SB ? SB->viewport() : nullptr);
    FPropertyPanel = CB;
    FPropertyBox = SB;
    if (SB) {
        if (!SB->widget()) {
            SB->setWidget(new QWidget);
            SB->setWidgetResizable(false);
        }
        SB->viewport()->installEventFilter(Link.get());
        SB->widget()->installEventFilter(Link.get());
    }
    FPropertyTreeView = TV;
    FTreeViewHandler = TVHandler;
    if (TVHandler) TVHandler->SetUITreeView(TV);
    if (TV) {
        TV->OnChanging = [this](TQuarvoTreeNode*, bool& AllowChange) {
            GuardedCall([&] { TreeViewChanging(AllowChange); });
        };
        QObject::connect(TV, &TQuarvoNodeView::CurrentNodeChanged, Link.get(),
                         [this] { GuardedCall([&] { TreeViewChange(); }); });
        QObject::connect(TV, &TQuarvoNodeView::NodeDoubleClicked, Link.get(),
                         [this] { GuardedCall([&] { TreeViewDblClick(); }); });
        TV->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(TV, &QWidget::customContextMenuRequested, Link.get(), [this, TV](const QPoint& Pos) {
            GuardedCall([&] { TreeViewRightClick(TV->NodeAt(Pos), TV->viewport()->mapToGlobal(Pos)); });
        });
    }
    FLink = std::move(Link);
    CreateTreePopupMenu();
}

void TQuarvoFrameHandler::DoneTreeViewLink() {
    if (FPropertyBox && FLink) {
        FPropertyBox->viewport()->removeEventFilter(FLink.get());
        if (QWidget* Contents = FPropertyBox->widget()) Contents->removeEventFilter(FLink.get());
    }
    if (FPropertyTreeView) FPropertyTreeView->OnChanging = nullptr;
    FLink.reset();
    FPropertyTreeView = nullptr;
    FTreeViewHandler = nullptr;
    FPropertyPanel = nullptr;
    FPropertyBox = nullptr;
    FPopupMenu = nullptr;
    FMenuItems.fill(nullptr);
}

TQuarvoFrameClasses& TQuarvoFrameHandler::Classes() const {
    return FFrameClasses ? *FFrameClasses : QuarvoFrameClasses();
}

TQuarvoTreeView* TQuarvoFrameHandler::PropertyTreeView() const {
    return FPropertyTreeView;
}

QWidget* TQuarvoFrameHandler::BoxContents() const {
    return FPropertyBox ? FPropertyBox->widget() : nullptr;
}

void TQuarvoFrameHandler::PostOwnerMessage(quint16 Code, quint16 LParam) {
    PostMessage(FMsgHandler, FMsgIdent, Code, LParam);
}

void TQuarvoFrameHandler::RunAfterSignal(std::function<void()> AStep) {
    if (!FLink || !FPropertyTreeView) {
        AStep();
        return;
    }
    // the link goes with the tree (DoneTreeViewLink, the destructor), and a queued call to it with it
    QMetaObject::invokeMethod(
        FLink.get(),
        [this, Root = FPropertyObject, AStep = std::move(AStep)] {
            if (FPropertyObject == Root) GuardedCall(AStep);
        },
        Qt::QueuedConnection);
}

// ---- root ----

void TQuarvoFrameHandler::SetPropertyObject(TQ_Quarvo* Value) {
    LastDisconnectClassType = nullptr;
    if (FPropertyObject && FPropertyTreeView)
        if (TQ_Quarvo* Selected = FrameSelectedClass()) LastDisconnectClassType = Selected->ClassType();
    if (Value == FPropertyObject) return;
    // A code posted about the old tree may be handled after the owner has freed it.
    FFrameSenderClass = nullptr;
    {
        const ScopedValue<bool> Guard(InBuildingTree, true);
        ClearFrames();
        if (FTreeViewHandler) FTreeViewHandler->Clear();
        else if (FPropertyTreeView) FPropertyTreeView->Clear();
    }
    if (FPropertyObject) FPropertyObject->TreeViewUI_ClearConnection();
    FPropertyObject = Value;
    if (Value && FTreeViewHandler) {
        InBuildingTree = true;
        try {
            TQ_Quarvo* Default = Value->TreeViewUI_AddRootClassTree(FTreeViewHandler);
            if (FAutoExpand && FPropertyTreeView)
                WithinUpdate(*FTreeViewHandler, [&] { FPropertyTreeView->expandAll(); });
            if (FSelectDefaultClass && Default)
                Default->TreeViewUI_SelectNode();
            else if (FPropertyTreeView && FPropertyTreeView->TopLevelCount() > 0)
                FPropertyTreeView->SetCurrentNode(FPropertyTreeView->TopLevelNode(0));
        } catch (...) {
            InBuildingTree = false;
            PostOwnerMessage(QFH_SelectionChanged, 0);
            throw;
        }
        InBuildingTree = false;
    }
    PostOwnerMessage(QFH_SelectionChanged, 0);
}

void TQuarvoFrameHandler::SetAutoExpand(bool Value) {
    if (Value == FAutoExpand) return;
    FAutoExpand = Value;
    if (!FPropertyTreeView || !FTreeViewHandler) return;
    TQuarvoTreeNode* Selected = FPropertyTreeView->CurrentNode();
    WithinUpdate(*FTreeViewHandler, [&] {
        if (Value)
            FPropertyTreeView->expandAll();
        else
            FPropertyTreeView->collapseAll();
    });
    if (Selected) {
        FPropertyTreeView->SetCurrentNode(Selected);
        FPropertyTreeView->ScrollToNode(Selected, QAbstractItemView::PositionAtTop);
    }
}

TQ_Quarvo* TQuarvoFrameHandler::FrameSelectedClass() const {
    return FPropertyTreeView ? GetNodeQuarvoClass(FPropertyTreeView->CurrentNode()) : nullptr;
}

int TQuarvoFrameHandler::InputFramesHeight() const {
    int Sum = 0;
    for (const auto& Panel : FActivePropertyFrames)
        if (Panel) Sum += Panel->height();
    return Sum;
}

std::vector<TQuarvoCaptionPanel*> TQuarvoFrameHandler::ActivePropertyFrames() const {
    std::vector<TQuarvoCaptionPanel*> Panels;
    for (const auto& Panel : FActivePropertyFrames)
        if (Panel) Panels.push_back(Panel);
    return Panels;
}

TQ3PropertyFrame* TQuarvoFrameHandler::PanelFrame(const TQuarvoCaptionPanel* Panel) {
    return Panel ? Panel->findChild<TQ3PropertyFrame*>(QStringLiteral("PropFrame"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

// ---- frames ----

void TQuarvoFrameHandler::MakePropertyFrame(QWidget* AParent, TQ_Quarvo* ForQuarvoClass, TQ_Quarvo* ReferenzType,
                                            int& SumHeight) {
    SumHeight = 0;
    MaxDesignWidth = 0;
    if (!ForQuarvoClass) return;
    if (TQ3PropertyFrameClass FrameClass = Classes().FindClass(ForQuarvoClass, ReferenzType)) {
        int DesignWidth = 0;
        SumHeight = AddPropertyFrame(AParent, ForQuarvoClass, FrameClass, DesignWidth);
    } else {
        for (int i = ForQuarvoClass->Count() - 1; i >= 0; --i) {
            auto* Item = dynamic_cast<TQ_Quarvo*>(ForQuarvoClass->At(i));
            if (!Item) continue;
            if (TQ3PropertyFrameClass ItemFrame = Classes().FindClass(Item, ReferenzType)) {
                int DesignWidth = 0;
                SumHeight += AddPropertyFrame(AParent, Item, ItemFrame, DesignWidth);
                MaxDesignWidth = std::max(MaxDesignWidth, DesignWidth);
            }
        }
    }
    LayoutPanels();
}

int TQuarvoFrameHandler::AddPropertyFrame(QWidget* AOwner, TQ_Quarvo* Object, TQ3PropertyFrameClass FrameClass,
                                          int& DesignWidth) {
    auto* Panel = new TQuarvoCaptionPanel(AOwner);
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_PropertyBox);
    Panel->SetHAlignment(TAlignment::taLeftJustify);
    Panel->SetHTextOffset(11);
    Panel->SetVAlignment(TAlignment::taLeftJustify);
    Panel->SetVTextOffset(7);
    Panel->SetTracing(1);
    Panel->SetCaption(Object->GetFrameMainCaption());
    if (const QString Hint = Object->GetFrameMainHint(); !Hint.isEmpty()) Panel->CaptionLabel()->setToolTip(Hint);
    if (AOwner) Panel->resize(AOwner->width(), Panel->height());
    if (FLink) Panel->installEventFilter(FLink.get());
    FActivePropertyFrames.push_back(Panel);

    TQ3PropertyFrame* Frame = FrameClass->Create(Panel);
    DesignWidth = Frame->DesignWidth();
    Frame->setParent(Panel);
    Frame->setObjectName(QStringLiteral("PropFrame"));
    Frame->setGeometry(PageMargins.left(), PageMargins.top(), Panel->width() - PageSideMargins, Frame->height());
    if (Frame->ExecAsDialogMsg() > 0) {
        auto* Button = new TQuarvoSpeedButton(Panel);
        Button->setObjectName(QStringLiteral("PropExecAsDialogBt"));
        Button->setGeometry(Panel->width() - ExecAsDialogButtonSize - ExecAsDialogButtonGap, 2,
                            ExecAsDialogButtonSize, ExecAsDialogButtonSize);
        new TRightEdgeAnchor(Button, ExecAsDialogButtonGap);
        Button->SetImageIndex(ExecAsDialogButtonImage);
        Button->setToolTip(GetText(3059));
        Button->setEnabled(!FShowDisabled);
        QObject::connect(Button, &QToolButton::clicked, Frame,
                         [Frame] { GuardedCall([&] { Frame->ExecAsDialogButtonClick(); }); });
    }
    Frame->SetPropertyClassObject(Object, this);
    if (FShowDisabled) Frame->SetFrameEditMode(false);
    Frame->SetupEdits();
    Frame->AdjustToFramePanel();
    // a page laid out without a size opens at the least size its layout needs
    Frame->resize(Frame->size().expandedTo(Frame->LayoutMinimumSize()));

    const int Height = Frame->y() + Frame->height() + 9;
    Panel->resize(Panel->width(), Height);
    DesignWidth = Frame->DesignWidth();
    if (Frame->AlignClient()) {
        Frame->ClientAlignFramePanel();
        FillParent(Panel, Frame, PageMargins);
    }
    // the page's own layout requests reach the page, those of a page filling its panel the panel
    if (FLink) Frame->installEventFilter(FLink.get());
    Frame->show();
    Panel->show();
    return Height;
}

void TQuarvoFrameHandler::LayoutPanels() {
    QWidget* Contents = BoxContents();
    if (!Contents) return;
    // as wide as the box, or as the widest page needs: the box then scrolls rather than squeezing the page
    int Width = FPropertyBox->viewport()->width();
    for (const auto& Panel : FActivePropertyFrames)
        if (const TQ3PropertyFrame* Frame = PanelFrame(Panel))
            Width = std::max(Width, Frame->LayoutMinimumSize().width() + PageSideMargins);
    int Top = 0;
    // The panels were made from the last item to the first: the first item stands on top.
    for (auto it = FActivePropertyFrames.rbegin(); it != FActivePropertyFrames.rend(); ++it) {
        TQuarvoCaptionPanel* Panel = *it;
        if (!Panel) continue;
        const TQ3PropertyFrame* Frame = PanelFrame(Panel);
        const int Height = Frame && Frame->AlignClient()
                               ? std::max({Panel->height(), FPropertyBox->viewport()->height(),
                                           Frame->LayoutMinimumSize().height() + PageMargins.top() +
                                               PageMargins.bottom()})
                               : Panel->height();
        Panel->setGeometry(0, Top, Width, Height);
        Top += Height;
    }
    Contents->resize(Width, Top);
}

void TQuarvoFrameHandler::ClearFrames() {
    std::vector<QPointer<TQuarvoCaptionPanel>> Panels;
    Panels.swap(FActivePropertyFrames);
    for (const auto& Panel : Panels) delete Panel.data();
}

void TQuarvoFrameHandler::ReCreatePropertyFrame() {
    TreeViewChange();
}

void TQuarvoFrameHandler::AdjustPropsBox() {
    PropertyBoxResize();
}

void TQuarvoFrameHandler::PropertyBoxResize() {
    if (!FPropertyBox) return;
    for (const auto& Panel : FActivePropertyFrames) {
        if (!Panel) continue;
        TQ3PropertyFrame* Frame = PanelFrame(Panel);
        if (!Frame || Frame->AlignClient()) continue;
        // a frame panel kept at a height its grown layout no longer fits
        if (const TQuarvoPanel* Controls = Frame->FindFramePanel();
            Controls && Controls->layout() && Controls->height() < Controls->minimumSizeHint().height())
            Frame->AdjustToFramePanel();
        const QSize Least = Frame->LayoutMinimumSize();
        Frame->SetNewWidth(std::max(FPropertyBox->viewport()->width() - PageSideMargins, Least.width()));
        // a page whose layout came to need more height than it was opened with grows, and its panel with it
        if (Frame->height() < Least.height()) {
            Frame->resize(Frame->width(), Least.height());
            Panel->resize(Panel->width(), std::max(Panel->height(), Frame->y() + Frame->height() + 9));
        }
    }
    LayoutPanels();
}

void TQuarvoFrameHandler::AdjustScrollBoxHeight(TQuarvoCaptionPanel* CaptionPanel, int NewHeight) {
    if (!CaptionPanel) return;
    CaptionPanel->resize(CaptionPanel->width(), NewHeight + 9);
    LayoutPanels();
}

void TQuarvoFrameHandler::RefreshCaptions() {
    for (const auto& Panel : FActivePropertyFrames) {
        TQ3PropertyFrame* Frame = PanelFrame(Panel);
        if (Frame && Frame->GetPropertyClassObject())
            Panel->SetCaption(Frame->GetPropertyClassObject()->GetUserClassName());
    }
}

void TQuarvoFrameHandler::RefreshPropertyClassObject(TQ_Quarvo* AQuarvoClass) {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel)) Frame->SetPropertyClassObject(AQuarvoClass, this);
}

void TQuarvoFrameHandler::RefreshPropertyFrameData(int Param) {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel)) Frame->RefreshPropertyFrameData(Param);
}

void TQuarvoFrameHandler::RefreshFrameData(TQ_Quarvo* AQuarvoClass) {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel); Frame && Frame->GetPropertyClassObject() == AQuarvoClass)
            Frame->SetupEdits();
}

void TQuarvoFrameHandler::SetFrameEditMode(bool EditMode) {
    FShowDisabled = !EditMode;
    for (const auto& Panel : FActivePropertyFrames) {
        if (!Panel) continue;
        if (auto* Button = Panel->findChild<QWidget*>(QStringLiteral("PropExecAsDialogBt"))) Button->setEnabled(EditMode);
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel)) Frame->SetFrameEditMode(EditMode);
    }
}

void TQuarvoFrameHandler::CancelFrameEditMode() {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel)) Frame->CancelFrameEditMode();
}

void TQuarvoFrameHandler::SetExecuteAsDialogButton(bool SetVisible) {
    for (const auto& Panel : FActivePropertyFrames)
        if (Panel)
            if (auto* Button = Panel->findChild<QWidget*>(QStringLiteral("PropExecAsDialogBt")))
                Button->setVisible(SetVisible);
}

void TQuarvoFrameHandler::HighlightProperties(const TStringList& Properties) {
    if (FActivePropertyFrames.empty()) return;
    if (TQ3PropertyFrame* Frame = PanelFrame(FActivePropertyFrames.front())) Frame->HighlightProperties(Properties);
}

void TQuarvoFrameHandler::LanguageChanged() {
    if (!FPropertyTreeView || !FPropertyObject) return;
    FPropertyObject->TreeViewUI_RefreshNodeNames();
    ReCreatePropertyFrame();
}

void TQuarvoFrameHandler::RefreshClassAndFrames(TQ_Quarvo* QuarvoClass) {
    QuarvoClass->TreeViewUI_RefreshNodeName();
    QuarvoClass->TreeViewUI_RefreshChildNodes(true);
    RefreshPropertyClassObject(QuarvoClass);
    RefreshPropertyFrameData(0);
}

// ---- validation ----

bool TQuarvoFrameHandler::CheckFramesValid(bool ShowErrorMessage) {
    for (const auto& Panel : ActivePropertyFrames())
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel); Frame && !Frame->CheckFrameValid(ShowErrorMessage))
            return false;
    return true;
}

bool TQuarvoFrameHandler::CheckValid() {
    if (!CheckFramesValid(false)) return false;
    TTQ_ValidInfo ValidInfo;
    if (TQ_Quarvo* Selected = FrameSelectedClass(); Selected && !Selected->CheckClassValid(ValidInfo, true))
        return false;
    return !FPropertyObject || FPropertyObject->CheckClassValid(ValidInfo, true);
}

void TQuarvoFrameHandler::ShowValidMsg(bool JumpToNode) {
    if (!CheckFramesValid(true)) return;
    TTQ_ValidInfo ValidInfo;
    bool Valid = true;
    if (TQ_Quarvo* Selected = FrameSelectedClass()) Valid = Selected->CheckClassValid(ValidInfo, true);
    if (Valid && FPropertyObject) Valid = FPropertyObject->CheckClassValid(ValidInfo, true);
    if (Valid) return;
    if (JumpToNode)
        if (TQ_Quarvo* Invalid = ValidInfo.FindVisibleInvalidClass(); Invalid && Invalid->TreeViewUI_HasConnection())
            Invalid->TreeViewUI_SelectNode();
    MsgDlg(ValidInfo.ErrorMessage, GetText(1635), TMsgDlgType::mtError);
}

bool TQuarvoFrameHandler::ValidateContent(TTQ_ValidInfo& ValidInfo) {
    for (const auto& Panel : ActivePropertyFrames())
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel); Frame && !Frame->ValidateContent(ValidInfo)) return false;
    return true;
}

void TQuarvoFrameHandler::ShowInValidateContent(TTQ_ValidInfo& ValidInfo) {
    if (FActivePropertyFrames.empty()) return;
    if (TQ3PropertyFrame* Frame = PanelFrame(FActivePropertyFrames.front())) Frame->ShowInValidateContent(ValidInfo);
}

bool TQuarvoFrameHandler::EditFieldActive() const {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel); Frame && Frame->EditFieldActive()) return true;
    return false;
}

bool TQuarvoFrameHandler::MouseWheelFieldActive() const {
    for (const auto& Panel : FActivePropertyFrames)
        if (TQ3PropertyFrame* Frame = PanelFrame(Panel); Frame && Frame->MouseWheelFieldActive()) return true;
    return false;
}

// ---- tree ----

TQ_Quarvo* TQuarvoFrameHandler::GetNodeQuarvoClass(TQuarvoTreeNode* ANode) const {
    return dynamic_cast<TQ_Quarvo*>(ItemData(ANode));
}

TQ_Quarvo* TQuarvoFrameHandler::GetFirstNodeQuarvoClass() const {
    return FPropertyTreeView ? GetNodeQuarvoClass(FPropertyTreeView->TopLevelNode(0)) : nullptr;
}

TQ_Quarvo* TQuarvoFrameHandler::GetSelectedObjectClassByType(TQ_QuarvoClass AObjectClass) const {
    TQ_Quarvo* Selected = FrameSelectedClass();
    return Selected && Selected->InheritsFrom(AObjectClass) ? Selected : nullptr;
}

TQ_Quarvo* TQuarvoFrameHandler::GetParentClassOfSelected(TQ_QuarvoClass QuarvoClass) const {
    TQ_Quarvo* Selected = FrameSelectedClass();
    return Selected ? Selected->GetParentClass(QuarvoClass) : nullptr;
}

void TQuarvoFrameHandler::DoTVSelectNode() {
    TQ_Quarvo* Target = GoToThisNode;
    GoToThisNode = nullptr;
    if (!Target || !FPropertyTreeView) return;
    FPropertyTreeView->setFocus();
    Target->TreeViewUI_SelectNode();
    Target->TreeViewUI_AsTopItem();
}

void TQuarvoFrameHandler::DoTVSelectNodeByObject(TQ_Quarvo* AnObject) {
    if (FPropertyTreeView && AnObject) FPropertyTreeView->SearchNodeByData(AnObject, true);
}

void TQuarvoFrameHandler::DoTVDblClick() {
    PostOwnerMessage(QFH_DblClick, 0);
}

void TQuarvoFrameHandler::TreeViewDblClick() {
    PostOwnerMessage(QFH_DblClick, 0);
}

int TQuarvoFrameHandler::GetHelpID() const {
    TQ_Quarvo* Selected = FrameSelectedClass();
    return Selected ? Selected->GetHelpClassID(FPropertyObject) : -1;
}

void TQuarvoFrameHandler::TreeViewChanging(bool& AllowChange) {
    if (InBuildingTree) return;
    AllowChange = !FChangingValidate || CheckFramesValid(true);
    if (AllowChange)
        if (TQ_Quarvo* Selected = FrameSelectedClass()) Selected->BeforeLeaveNode();
}

void TQuarvoFrameHandler::TreeViewChange() {
    if (!FPropertyPanel || !FPropertyBox) return;
    TQ_Quarvo* Object = FrameSelectedClass();
    FPropertyPanel->hide();
    const auto Finish = [&] {
        FPropertyPanel->show();
        if (!InBuildingTree) {
            FFrameSenderClass = Object;
            PostOwnerMessage(QFH_SelectionChanged, 0);
        }
    };
    try {
        ClearFrames();
        if (TQ_Quarvo* Root = GetFirstNodeQuarvoClass(); Object && Root) {
            Object->BeforeConnectFrame();
            int SumHeight = 0;
            MakePropertyFrame(BoxContents(), Object, Root, SumHeight);
            PropertyBoxResize();
        }
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TQuarvoFrameHandler::TreeViewRightClick(TQuarvoTreeNode* Node, const QPoint& GlobalPos) {
    if (!Node || !FPropertyTreeView) return;
    if (Node == FPropertyTreeView->CurrentNode()) {
        if (FPopupMenu) FPopupMenu->popup(GlobalPos);
    } else {
        FPropertyTreeView->SetCurrentNode(Node);
    }
}

QPoint TQuarvoFrameHandler::SelectedNodePos() const {
    if (!FPropertyTreeView) return QPoint();
    TQuarvoTreeNode* Node = FPropertyTreeView->CurrentNode();
    if (!Node) return FPropertyTreeView->mapToGlobal(FPropertyTreeView->rect().center());
    return FPropertyTreeView->viewport()->mapToGlobal(FPropertyTreeView->NodeRect(Node).center());
}

// ---- context menu ----

void TQuarvoFrameHandler::CreateTreePopupMenu() {
    if (!FPropertyTreeView || FPopupMenu) return;
    FPopupMenu = new TQuarvoPopupMenu(FPropertyTreeView);
    FPopupMenu->setObjectName(QStringLiteral("TreePopupMenu"));
    using enum TClipInsertOption;
    const std::array<std::function<void()>, 11> Commands{
        [this] { ExecuteTreeCommand(tclpo_ExpandElement); },
        [this] { ExecuteTreeCommand(tclpo_CollapseElement); },
        nullptr,
        [this] { CopyToClipboard(); },
        [this] { PasteFromClipboard(tclpo_PasteClass); },
        [this] { PasteFromClipboard(tclpo_ReplaceItems); },
        [this] { PasteFromClipboard(tclpo_AddItems); },
        nullptr,
        [this] { ExecuteTreeCommand(tclpo_InsertNewElement); },
        [this] { ExecuteTreeCommand(tclpo_AddNewElement); },
        [this] { ExecuteTreeCommand(tclpo_DeleteElement); },
    };
    for (size_t i = 0; i < TreeMenuItems.size(); ++i) {
        auto* Item = new QAction(FPopupMenu);
        Item->setObjectName(QString::fromLatin1(TreeMenuItems[i].Name));
        if (TreeMenuItems[i].Text == 0) {
            Item->setSeparator(true);
            Item->setText(QStringLiteral("-"));
        } else {
            QObject::connect(Item, &QAction::triggered, FLink.get(),
                             [Command = Commands[i]] { GuardedCall([&] { Command(); }); });
        }
        FPopupMenu->addAction(Item);
        FMenuItems[i] = Item;
    }
    QObject::connect(FPopupMenu, &QMenu::aboutToShow, FLink.get(), [this] { GuardedCall([&] { TreePopupMenuPopup(); }); });
}

void TQuarvoFrameHandler::TreePopupMenuPopup() {
    if (!FPopupMenu) return;
    std::array<bool, 11> Shown{};
    TQ_Quarvo* Object = FPropertyTreeView ? FrameSelectedClass() : nullptr;
    if (Object) {
        const bool HasChildren = Object->TreeViewUI_ChildCount() > 0;
        Shown[0] = HasChildren;
        Shown[1] = HasChildren && Object->TreeViewUI_NodeIsExpanded();
        Shown[2] = Shown[0] || Shown[1];
        if (!FShowDisabled) {
            using enum TClipInsertOption;
            TTG_ClipboardInfo Info;
            Object->GetClipboardInfo(TQ_Quarvo::GetClipboardQuarvoClass(), Info);
            const auto Has = [&](TClipInsertOption O) { return Info.ClipboardInfo.Contains(O); };
            Shown[3] = Has(tclpo_CopyClass);
            Shown[4] = Has(tclpo_PasteClass);
            Shown[5] = Has(tclpo_ReplaceItems);
            Shown[6] = Has(tclpo_AddItems);
            Shown[7] = true;
            Shown[8] = Has(tclpo_InsertNewElement);
            Shown[9] = Has(tclpo_AddNewElement);
            Shown[10] = Has(tclpo_DeleteElement);
        }
    }
    for (size_t i = 0; i < TreeMenuItems.size(); ++i) {
        QAction* Item = FMenuItems[i];
        if (!Item) continue;
        Item->setVisible(Shown[i]);
        if (TreeMenuItems[i].Text == 0) continue;
        Item->setText(Shown[i] ? Format(GetText(TreeMenuItems[i].Text), {Object->GetUserClassName()}) : QString());
    }
}

// ---- clipboard and collections ----

void TQuarvoFrameHandler::CopyToClipboard() {
    if (TQ_Quarvo* Selected = FrameSelectedClass()) Selected->CopyToClipboard();
}

void TQuarvoFrameHandler::PasteFromClipboard(TClipInsertOption InsertOption) {
    TQ_Quarvo* Selected = FrameSelectedClass();
    if (!Selected) return;
    if (InsertOption == TClipInsertOption::tclpo_ReplaceItems &&
        MsgDlgButtonsResPos(5892, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo, SelectedNodePos(),
                            TMsgDlgType::mtConfirmation, PosCenter) != mrYes)
        return;
    const std::unique_ptr<TQ_Quarvo> Pasted = TQ_Quarvo::PasteQuarvoClassFromClipboard();
    if (!Pasted) return;
    FFrameSenderClass = Selected;
    TTG_ClipboardInfo Info;
    Selected->GetClipboardInfo(Pasted->ClassType(), Info);
    Selected->ExecutePasteFromClipboard(Pasted.get(), static_cast<int>(InsertOption));
    RefreshClassAndFrames(Selected);
    PostOwnerMessage(QFH_PropertyChanged, InsertOption == TClipInsertOption::tclpo_PasteClass ? Info.ClassChangeMsg
                                                                                              : Info.ItemsChangeMsg);
}

void TQuarvoFrameHandler::ExecuteTreeCommand(TClipInsertOption Command) {
    using enum TClipInsertOption;
    if (!FPropertyTreeView) return;
    TQ_Quarvo* Item = FrameSelectedClass();
    if (!Item) return;
    if (Command == tclpo_ExpandElement) {
        Item->TreeViewUI_ExpandNode(true);
        return;
    }
    if (Command == tclpo_CollapseElement) {
        Item->TreeViewUI_CollapseNode(true);
        return;
    }
    if (Command != tclpo_AddNewElement && Command != tclpo_InsertNewElement && Command != tclpo_DeleteElement) return;

    TQ_Quarvo* Collection = nullptr;
    if (Item->CollectionClassType()) {
        if (Command == tclpo_DeleteElement) return;
        Collection = Item;
    } else {
        Collection = Item->ParentQuarvo;
        if (!Collection || !Collection->CollectionClassType()) return;
        if (Command == tclpo_DeleteElement) {
            QString Reason;
            if (!Collection->CanDeleteCollectionItem(Item, Reason)) {
                if (!Reason.isEmpty()) MsgDlg(Reason, GetText(1086), TMsgDlgType::mtWarning);
                return;
            }
            if (MsgDlgButtonsPos(GetText(1717) + QLatin1Char('?'), GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                 TMsgDlgBtn::mbNo, SelectedNodePos(), TMsgDlgType::mtConfirmation, PosCenter) != mrYes)
                return;
            // Leaving the item's frames must not validate the item that is going away.
            for (const auto& Panel : ActivePropertyFrames())
                if (TQ3PropertyFrame* Frame = PanelFrame(Panel)) Frame->SetAutoClassValid(false);
        } else {
            TTQ_ValidInfo ValidInfo;
            if (!Item->CheckClassValid(ValidInfo, true)) {
                MsgDlgPos(ValidInfo.ErrorMessage, GetText(2787), TMsgDlgType::mtError, SelectedNodePos());
                return;
            }
        }
        Collection->TreeViewUI_SelectNode();
        if (FrameSelectedClass() != Collection) return;
    }

    TTG_ClipboardInfo Info;
    Collection->GetClipboardInfo(nullptr, Info);
    TQ_Quarvo* NewItem = nullptr;
    if (Command == tclpo_DeleteElement) {
        const quint16 ItemClassGUID = Item->QuarvoClassRegGUID();
        bool ItemRemoved = false;
        Collection->BeforeDeleteCollectionItem(Item, ItemRemoved);
        if (!ItemRemoved) Collection->FreeCollectionItem(Item);
        Collection->AfterDeleteCollectionItem(ItemClassGUID);
    } else {
        if (Command == tclpo_AddNewElement) {
            // A shown collection frame adds the item with its own dialogs and report.
            for (const auto& Panel : ActivePropertyFrames()) {
                auto* CollectionFrame = dynamic_cast<TQFRM_Collection*>(PanelFrame(Panel));
                if (!CollectionFrame) continue;
                if (TQ_Quarvo* Added = CollectionFrame->AddNewElement(SelectedNodePos())) {
                    Added->TreeViewUI_SelectNode();
                    Added->TreeViewUI_ExpandNode(false);
                }
                return;
            }
        }
        if (!Collection->BeforeUserAddCollectionItem()) return;
        NewItem = Collection->AddClassToCollection(Collection->CollectionClassType());
        if (!NewItem) return;
        NewItem->AfterNewUserCollectionItem();
        if (Command == tclpo_InsertNewElement && Collection != Item) {
            Collection->MoveItem(Collection->IndexOf(NewItem), Collection->IndexOf(Item));
            Collection->SetSortIDsByOrder();
        }
    }
    RefreshClassAndFrames(Collection);
    FFrameSenderClass = Collection;
    PostOwnerMessage(QFH_PropertyChanged, Info.ItemsChangeMsg);
    if (NewItem) {
        NewItem->TreeViewUI_SelectNode();
        NewItem->TreeViewUI_ExpandNode(false);
    }
}

} // namespace quarvo
