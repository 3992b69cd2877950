/*
 * Shows the layouts of a layout list as a tree on the left and a preview on the right, and returns
 * the number of the chosen layout with the index of its report. The tree's selection is the state
 * that everything follows: LLTVChange switches between the painted graphic and the thumbnails, and
 * ButtonOKClick reads its result from it. A double click on a thumbnail therefore first moves the
 * tree's selection. SelectLayoutFromLayoutList must set LayoutList before the form is shown,
 * because FormActivate builds the tree from it once. The paint form's CallLayoutListManager uses
 * the same path and takes over the chosen report.
 */
#include "window/DLG_GRF_LayoutSelect.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "window/QV_ThumbView.h"
#include "window/TQGPaintForm.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>

namespace quarvo {

namespace {

// Margin in pixels on each of the four sides: a box of 300 by 200 leaves 280 by 180 for the page.
constexpr int PaintBoxInset = 10;
constexpr int ThumbnailSize = 240;
constexpr int HelpTopic = 1907;

// The inner paint box: its paint event and double click belong to the panel.
class TPaintBoxArea : public QWidget {
public:
    // The owner is also the Qt parent, which deletes this child, so FOwner stays valid as long as
    // the area receives events.
    explicit TPaintBoxArea(TQL_GraphicPaintBox* AOwner) : QWidget(AOwner), FOwner(AOwner) {
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A painter on a widget may be open only during its paint event, so it is created here and
        // handed to the panel for this one call.
        QPainter Painter(this);
        FOwner->GraphicPaintBoxPaint(Painter);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        // The handler is optional. It is run through GuardedCall because it is called straight
        // from a Qt event.
        if (FOwner->OnDblClick) GuardedCall([&] { FOwner->OnDblClick(); });
    }

private:
    TQL_GraphicPaintBox* FOwner;
};

QFrame* Line(QWidget* AParent) {
    auto* Result = new QFrame(AParent);
    Result->setFrameShape(QFrame::HLine);
    Result->setFrameShadow(QFrame::Sunken);
    return Result;
}

} // namespace

// ---- the paint box ----

TQL_GraphicPaintBox::TQL_GraphicPaintBox(QWidget* AOwner) : TQuarvoPanel(AOwner) {
    // Fills the whole option set first; the three settings below must follow it or they would be
    // overwritten.
    InitDrawOptions(0, DrawOpt);
    DrawOpt.NoDataScreen = true;
    DrawOpt.NoDataOther = false;
    DrawOpt.DrawGroup = false;
    PaintBox = new TPaintBoxArea(this);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(PaintBox);
}

void TQL_GraphicPaintBox::SetShowWorldPage(bool Value) {
    FShowWorldPage = Value;
    // update() only schedules a repaint, so several settings changed in a row end in a single
    // paint.
    PaintBox->update();
}

void TQL_GraphicPaintBox::SetTransparentDrawing(bool Value) {
    FTransparentDrawing = Value;
    PaintBox->update();
}

// Paints from back to front: white ground, page, graphic, then whatever OnDrawOver adds. Without a
// graphic just the ground is painted.
void TQL_GraphicPaintBox::GraphicPaintBoxPaint(QPainter& APainter) {
    QRect Area = PaintBox->rect();
    // Done before the area is inset, so that the margin is covered too. In transparent mode the
    // ground is left as it is.
    if (!FTransparentDrawing) APainter.fillRect(Area, Qt::white);
    if (!QuarvoGraphic) return;
    Area.adjust(PaintBoxInset, PaintBoxInset, -PaintBoxInset, -PaintBoxInset);
    // A box 20 pixels wide or high has nothing left after the two insets of 10, and no page could
    // be fitted into it.
    if (Area.width() <= 0 || Area.height() <= 0) return;
    const int PageX = QuarvoGraphic->GetPageSizeX();
    const int PageY = QuarvoGraphic->GetPageSizeY();
    // Device rectangles here are inclusive of their right and bottom edge, like the area's own corners.
    TWO_System World(0, PageY, PageX, 0, Area.left(), Area.bottom(), Area.right(), Area.top(), true, FitType::Center);
    TQuarvoDC DC(&APainter);
    if (FShowWorldPage) World.DrawWorldPage(DC);
    // The page's corners go through the same mapping that draws the page and that OnDrawOver
    // receives, so the graphic, the page and the additions line up.
    const TRect Dest{World.ConWX(0), World.ConWY(PageY), World.ConWX(PageX), World.ConWY(0)};
    QuarvoGraphic->StretchDraw(DC, DrawOpt, Dest, true);
    // Comes last so that its drawing lies on top of the graphic.
    if (OnDrawOver) OnDrawOver(DC, World);
}

// ---- the dialog ----

TDlg_Grf_SelectLayoutFromLayoutList::TDlg_Grf_SelectLayoutFromLayoutList(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), QVLayouts(CreateRoot<TQClass_QVLayouts>()),
      QVConfig(CreateRoot<TQClass_QVLayoutsConfig>()) {
    setObjectName(QStringLiteral("Dlg_Grf_SelectLayoutFromLayoutList"));
    setWindowTitle(GetText(1423));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setMinimumSize(300, 300);
    resize(928, 588);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(27);
    auto* TopLayout = new QVBoxLayout(TopPanel);
    TopLayout->setContentsMargins(8, 0, 8, 0);
    TopLayout->setSpacing(0);
    LBC = new QLabel(TopPanel);
    LBC->setObjectName(QStringLiteral("LBC"));
    TopLayout->addWidget(LBC, 1);
    TopLayout->addWidget(Line(TopPanel));
    Main->addWidget(TopPanel);

    HorSplitter = new QSplitter(Qt::Horizontal, this);
    HorSplitter->setObjectName(QStringLiteral("HorSplitter"));
    // Without this a side could be dragged shut despite its minimum width.
    HorSplitter->setChildrenCollapsible(false);
    HorSplitter->setOpaqueResize(true);
    // Each side of the splitter is at least 150 pixels wide and filled by one control.
    const auto SplitterPanel = [this](const QString& AName) {
        auto* Panel = new QWidget(HorSplitter);
        Panel->setObjectName(AName);
        Panel->setMinimumWidth(150);
        // A layout created with the panel as parent installs itself there, so layout() in the next
        // line is not null.
        new QVBoxLayout(Panel);
        Panel->layout()->setContentsMargins(0, 0, 0, 0);
        return Panel;
    };
    LeftPanel = SplitterPanel(QStringLiteral("LeftPanel"));
    LLTV = new TQuarvoTreeView(LeftPanel);
    LLTV->setObjectName(QStringLiteral("LLTV"));
    LLTV->setHeaderHidden(true);
    LLTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LLTV->setIndentation(19);
    LLTV->SetAutoTraverse({TQuarvoTraverseTreeOption::qtto_TraverseDown});
    LLTV->SetImages(PropertyImages);
    LeftPanel->layout()->addWidget(LLTV);
    RightPanel = SplitterPanel(QStringLiteral("RightPanel"));
    QVThumbsBorder = new QWidget(RightPanel);
    QVThumbsBorder->setObjectName(QStringLiteral("QVThumbsBorder"));
    RightPanel->layout()->addWidget(QVThumbsBorder);
    HorSplitter->addWidget(LeftPanel);
    HorSplitter->addWidget(RightPanel);
    // Only the right side, index 1, has a stretch factor. When the window grows, the tree keeps
    // its width and the preview takes the gain.
    HorSplitter->setStretchFactor(1, 1);
    // The left side starts at 338 pixels and the right at the remaining 928 - 338 = 590; the
    // splitter adjusts both to the space really available.
    HorSplitter->setSizes({338, 928 - 338});
    Main->addWidget(HorSplitter, 1);

    BottomPanel = new QWidget(this);
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(40);
    auto* BottomLayout = new QVBoxLayout(BottomPanel);
    BottomLayout->setContentsMargins(0, 0, 0, 0);
    BottomLayout->setSpacing(0);
    BottomLayout->addWidget(Line(BottomPanel));
    auto* Buttons = new QHBoxLayout;
    Buttons->setContentsMargins(8, 0, 8, 0);
    // The stretch in front pushes the buttons to the right edge.
    Buttons->addStretch(1);
    // Each call appends to the row, so the order of the calls is the order from left to right.
    const auto MakeButton = [&](const QString& AName, int AText) {
        auto* Button = new QPushButton(GetText(AText), BottomPanel);
        Button->setObjectName(AName);
        Button->setFixedSize(90, 24);
        Buttons->addWidget(Button);
        return Button;
    };
    ButtonHelp = MakeButton(QStringLiteral("ButtonHelp"), 2684);
    ButtonOK = MakeButton(QStringLiteral("ButtonOK"), 1651);
    ButtonCancel = MakeButton(QStringLiteral("ButtonCancel"), 1652);
    ButtonOK->setDefault(true);
    BottomLayout->addLayout(Buttons, 1);
    Main->addWidget(BottomPanel);

    // The thumbnail view and the paint box both fill the border; one of them shows at a time.
    auto* Stack = new QStackedLayout(QVThumbsBorder);
    // In this mode the layout does not hide the pages that are not current, which leaves it to the
    // show and hide calls in LLTVChange to decide what is seen.
    Stack->setStackingMode(QStackedLayout::StackAll);
    QVThumbView = new TQV_ThumbView(QVThumbsBorder);
    QVThumbView->setObjectName(QStringLiteral("QVThumbView"));
    QVThumbView->SetThumbSize(ThumbnailSize);
    Stack->addWidget(QVThumbView);
    GraphicBox = new TQL_GraphicPaintBox(QVThumbsBorder);
    GraphicBox->setObjectName(QStringLiteral("GraphicBox"));
    GraphicBox->OnDblClick = [this] { GraphicBoxDblClick(); };
    Stack->addWidget(GraphicBox);
    // Both views start hidden; LLTVChange shows the one that fits the selected node.
    GraphicBox->hide();
    QVThumbView->hide();
    // Installed after the thumbnail view exists, because the filter calls it on every resize of
    // the border.
    QVThumbsBorder->installEventFilter(this);

    connect(LLTV, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { GuardedCall([&] { LLTVChange(); }); });
    // On a folder this does not close the dialog, since ButtonOKClick returns when no layout is
    // selected.
    connect(LLTV, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(QVThumbView, &TQV_ThumbView::ItemDoubleClicked, this,
            [this] { GuardedCall([&] { ThumbsDblClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

int TDlg_Grf_SelectLayoutFromLayoutList::GetHelpID() {
    return HelpTopic;
}

TDlg_Grf_SelectLayoutFromLayoutList::~TDlg_Grf_SelectLayoutFromLayoutList() {
    // The dialog's own members are destroyed before the base class deletes the child widgets. The
    // thumbnail view and the tree therefore let go of their objects here, while these still exist.
    SetThumbsObject(nullptr);
    LLTV->Clear();
    // The list forgets the folder of all layouts that the dialog's tree made for it.
    if (LayoutList && LayoutList->PAllQVLayoutsFolder == FListAllFolder) LayoutList->PAllQVLayoutsFolder = nullptr;
}

void TDlg_Grf_SelectLayoutFromLayoutList::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    GuardedCall([&] { FormActivate(); });
}

bool TDlg_Grf_SelectLayoutFromLayoutList::eventFilter(QObject* Watched, QEvent* Event) {
    // The thumbnails arrange themselves again in a resized border.
    if (Watched == QVThumbsBorder && Event->type() == QEvent::Resize)
        GuardedCall([&] { QVThumbView->ArangeItems(); });
    // The event is passed on in either case, so the border still handles its own resize.
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDlg_Grf_SelectLayoutFromLayoutList::FormActivate() {
    // The tree is built on the first show only; showing the dialog again keeps the tree and its
    // selection.
    if (!FirstActivate) return;
    FirstActivate = false;
    ButtonOK->setEnabled(false);
    // Without a list the tree stays empty and OK disabled, so the dialog can only be cancelled.
    if (!LayoutList) return;
    LBC->setText(LayoutList->GetUserClassName());
    // The stored settings are restored before the folder is made, because the folder is given this
    // configuration.
    QVConfig->REGRestore(QVLConfigRegOption::CRG_SingleLL);
    TQClass_QVLayoutFolder* Folder = QVLayouts->AddLayoutListFolder(*LayoutList, QVConfig.get());
    // Remembered so that the destructor resets the list's pointer only if it still points to this
    // folder.
    FListAllFolder = LayoutList->PAllQVLayoutsFolder;
    Folder->TreeViewUI_AddRootClassTree(LLTV->TreeViewHandler());
    if (auto* Node = static_cast<TQuarvoTreeNode*>(Folder->TreeViewUI_TreeNode()))
        LLTV->expand(LLTV->IndexOfNode(Node));
    TQ_Quarvo* Last = QVConfig->LastLayoutObject;
    // If there is no last layout, or the tree no longer contains it, the search goes to the folder
    // of the list instead.
    if (!Last || !LLTV->SearchNodeByData(Last, true)) LLTV->SearchNodeByData(Folder, true);
    // Called directly so that the preview and OK match the selection even if no signal was sent.
    LLTVChange();
}

// Null both without a selection and for a node that holds something other than a layout, such as a
// folder.
TQClass_QVLayout* TDlg_Grf_SelectLayoutFromLayoutList::SelectedLayout() const {
    TQuarvoTreeNode* Node = LLTV->Selected();
    return Node ? dynamic_cast<TQClass_QVLayout*>(Node->Data()) : nullptr;
}

void TDlg_Grf_SelectLayoutFromLayoutList::LLTVChange() {
    // Switched off first, so that only the branch for a layout has to enable it again.
    ButtonOK->setEnabled(false);
    TQuarvoTreeNode* Node = LLTV->Selected();
    TObject* Data = Node ? Node->Data() : nullptr;
    // The more specific type is tested first: a layout that is also a TQ_Quarvo would otherwise
    // end in the thumbnail branch.
    if (auto* Layout = dynamic_cast<TQClass_QVLayout*>(Data)) {
        GraphicBox->QuarvoGraphic = Layout->PLLGraphic;
        GraphicBox->show();
        // When the selection goes from one layout to the next, the box is already visible and
        // show() does nothing, so the new graphic needs this repaint.
        GraphicBox->PaintBox->update();
        QVThumbView->hide();
        ButtonOK->setEnabled(true);
    } else if (auto* Object = dynamic_cast<TQ_Quarvo*>(Data)) {
        SetThumbsObject(Object);
        QVThumbView->show();
        GraphicBox->hide();
    } else {
        QVThumbView->hide();
        GraphicBox->hide();
    }
}

void TDlg_Grf_SelectLayoutFromLayoutList::SetThumbsObject(TQ_Quarvo* AObject) {
    QVThumbView->SetQVObject(AObject);
}

TQ_Quarvo* TDlg_Grf_SelectLayoutFromLayoutList::ThumbsObject() const {
    return QVThumbView->QVObject();
}

void TDlg_Grf_SelectLayoutFromLayoutList::ThumbsDblClick() {
    const QModelIndex Index = QVThumbView->currentIndex();
    TQ_Quarvo* Object = Index.isValid() ? QVThumbView->Entry(Index.row()) : nullptr;
    // The object is looked up in the tree first because ButtonOKClick takes the layout from the
    // tree's selection. An object that the tree does not contain ends the double click here.
    if (!Object || !LLTV->SearchNodeByData(Object, true)) return;
    // A layout is accepted at once, while a double click on any other object only moves to its
    // node.
    if (dynamic_cast<TQClass_QVLayout*>(Object)) ButtonOKClick();
}

void TDlg_Grf_SelectLayoutFromLayoutList::ButtonOKClick() {
    TQClass_QVLayout* Layout = SelectedLayout();
    // Without a graphic there is no layout number to hand back, so the dialog stays open.
    if (!Layout || !Layout->PLLGraphic) return;
    // Noted before saving, so that the saved settings include it and the next dialog can start at
    // this layout.
    QVConfig->MerkeLastLayout(Layout);
    QVConfig->REGSave(QVLConfigRegOption::CRG_SingleLL);
    ActLListID = Layout->PLLGraphic->LListID();
    // The value preset by the caller is dropped: -1 stands for a layout outside a report folder.
    ReportIdx = -1;
    const TQClass_QVLayoutFolder* Parent = Layout->ParentFolder();
    // In a report folder the folder's name is looked up among the list's reports. If that name has
    // index 2, ReportIdx becomes 2.
    if (Parent && Parent->LayoutFolderType == TQVLayoutFolderType::qvlft_report && LayoutList)
        ReportIdx = LayoutList->Reports()->GetReportIdxByName(Parent->FolderName());
    done(mrOk);
}

// ALayoutID and AReportIdx are written only after OK, so a cancelled dialog leaves the caller's
// values alone.
bool SelectLayoutFromLayoutList(TQClass_LayoutList& ALayoutList, int& ALayoutID, int& AReportIdx,
                                const QPoint& APosition) {
    TDlg_Grf_SelectLayoutFromLayoutList Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(APosition, TEW_PosType::ewpt_TopLeft);
    Dialog.LayoutList = &ALayoutList;
    Dialog.ActLListID = ALayoutID;
    Dialog.ReportIdx = AReportIdx;
    if (ExecModal(Dialog) != mrOk) return false;
    ALayoutID = Dialog.ActLListID;
    AReportIdx = Dialog.ReportIdx;
    return true;
}

// Returns -1 both without a layout list and after a cancel, and ActReport then stays as it was.
// After OK only ActReport is changed here; showing the returned layout is up to the caller.
int TQGPaintForm::CallLayoutListManager(const QPoint& LeftTopPos) {
    if (!GRFLayLst) return -1;
    // The graphic on show decides the starting number; the list's own current number is used only
    // when none is shown.
    int LayoutID = ShownGraphic ? ShownGraphic->LListID() : GRFLayLst->ActLayoutNumb;
    int Report = ActReport;
    if (!SelectLayoutFromLayoutList(*GRFLayLst, LayoutID, Report, LeftTopPos)) return -1;
    ActReport = Report;
    return LayoutID;
}

} // namespace quarvo
