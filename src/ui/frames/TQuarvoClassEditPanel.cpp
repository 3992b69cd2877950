#include "ui/frames/TQuarvoClassEditPanel.h"

#include "base/QuarvoTexts.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "platform/ClassInfo.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QPainter>
#include <QScrollBar>
#include <QSplitter>

namespace quarvo {

TQuarvoClassEditPreviewBox::TQuarvoClassEditPreviewBox(QWidget* Parent) : QWidget(Parent) {}

void TQuarvoClassEditPreviewBox::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    TQ_Quarvo* Root = Handler ? Handler->PropertyObject() : nullptr;
    if (!Root) return;
    GuardedPaintCall([&] {
        Root->DrawClassEditPreview(&Painter, FromQRect(rect()),
                                   TTG_ClassPreviewOptions{TTG_ClassPreviewOption::tgcpro_EditPreview});
    });
}

TQuarvoClassEditPanel::TQuarvoClassEditPanel(QWidget* Parent)
    : TQuarvoPanel(Parent), FFrameHandler(std::make_unique<TQuarvoFrameHandler>()) {
    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(3);
    Splitter->setOpaqueResize(true);
    Splitter->setChildrenCollapsible(false);
    FillParent(this, Splitter);

    PropertyPanel = new TQuarvoPanel(Splitter);
    PropertyPanel->setObjectName(QStringLiteral("PropertyPanel"));
    PropertyPanel->setMinimumWidth(100);
    PropertyPanel->resize(290, height());
    PreviewPanel = new TQuarvoPanel(PropertyPanel);
    PreviewPanel->setObjectName(QStringLiteral("PreviewPanel"));
    PreviewPanel->SetPanelStyle(TQuarvoPanelStyle::qps_Frame);
    PreviewPanel->hide();
    PreviewBox = new TQuarvoClassEditPreviewBox(PreviewPanel);
    PreviewBox->setObjectName(QStringLiteral("PreviewBox"));
    PreviewBox->Handler = FFrameHandler.get();
    FillParent(PreviewPanel, PreviewBox);
    PropertyTV = new TQuarvoTreeView(PropertyPanel);
    PropertyTV->setObjectName(QStringLiteral("PropertyTV"));
    PropertyTV->setFrameShape(QFrame::NoFrame);
    PropertyTV->SetImages(PropertyImages);
    PropertyTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree over the property panel, the preview (when shown) under it.
    QVBoxLayout* PropertyColumn = NewColumnLayout(PropertyPanel);
    PropertyColumn->addWidget(PropertyTV, 1);
    PropertyColumn->addWidget(PreviewPanel);

    FramePanel = new TQuarvoPanel(Splitter);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->setMinimumWidth(100);
    FrameBox = new TQuarvoScrollBox(FramePanel);
    FrameBox->setObjectName(QStringLiteral("FrameBox"));
    FrameBox->setFrameShape(QFrame::NoFrame);
    FillParent(FramePanel, FrameBox);

    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({290, std::max(width() - 293, 100)});
    connect(PropertyTV, &TQuarvoTreeView::NodeStateToggled, this,
            [this](TQuarvoTreeNode* Node) { GuardedCall([&] { TreeToggleNodeState(Node); }); });
}

TQuarvoClassEditPanel::~TQuarvoClassEditPanel() {
    FFrameHandler->SetPropertyObject(nullptr);
    FFrameHandler->DoneTreeViewLink();
}

void TQuarvoClassEditPanel::InitLink(QObject* MsgHandler, QEvent::Type MsgIdent, bool AutoExpand) {
    FFrameHandler->InitTreeViewLink(PropertyTV, PropertyTV->TreeViewHandler(), FramePanel, FrameBox);
    FFrameHandler->SetAutoExpand(AutoExpand);
    FFrameHandler->SetMsgHandler(MsgHandler);
    FFrameHandler->SetMsgIdent(MsgIdent);
}

void TQuarvoClassEditPanel::PrepareEditOptions(TPropertyEditOptions EditOptions) {
    using enum TPropertyEditOption;
    ShowStateImages = EditOptions.Contains(tprop_ShowStateImages);
    if (ShowStateImages) {
        PropertyTV->SetStateImages(CheckStateImages);
        PropertyTV->SetAllowUncheckDisabled(EditOptions.Contains(tprop_AllowUncheckDisabled));
    }
    FFrameHandler->SetShowDisabled(EditOptions.Contains(tprop_ShowDisabled));
    FFrameHandler->SetChangingValidate(!EditOptions.Contains(trpop_CheckValidOKOnly));
}

void TQuarvoClassEditPanel::InitClassConnection(TQ_Quarvo* PropertyObject) {
    FFrameHandler->SetPropertyObject(PropertyObject);
    if (PropertyObject && PropertyObject->HasClassEditPreview()) {
        SetPreviewVisible(true);
        FFrameHandler->SetClassEditPreview(PreviewBox);
    }
}

void TQuarvoClassEditPanel::ClearClassConnection() {
    FFrameHandler->SetPropertyObject(nullptr);
}

void TQuarvoClassEditPanel::SetEditMode(bool EditMode) {
    FFrameHandler->SetFrameEditMode(EditMode);
}

void TQuarvoClassEditPanel::CheckExpandNode(TQ_Quarvo* AClass) {
    if (AClass && AClass->TreeViewUI_HasConnection()) {
        AClass->TreeViewUI_ExpandNode(false);
        AClass->TreeViewUI_SelectNode();
        return;
    }
    if (TQuarvoTreeNode* First = PropertyTV->TopLevelNode(0)) {
        First->SetExpanded(true);
        PropertyTV->SetCurrentNode(First);
    }
}

void TQuarvoClassEditPanel::CheckSyntax() {
    if (FFrameHandler->CheckValid())
        MsgDlgRes(1642, 1635, TMsgDlgType::mtInformation);
    else
        FFrameHandler->ShowValidMsg(true);
}

void TQuarvoClassEditPanel::GetStateIndexes() {
    if (!ShowStateImages) return;
    if (TQ_Quarvo* Root = FFrameHandler->PropertyObject()) Root->TreeViewUI_GetStateIndexes();
}

void TQuarvoClassEditPanel::AlignVertical() {
    Splitter->setOrientation(Qt::Vertical);
    PropertyPanel->setMinimumWidth(0);
    FramePanel->setMinimumWidth(0);
    PropertyPanel->setMinimumHeight(100);
    FramePanel->setMinimumHeight(100);
}

void TQuarvoClassEditPanel::SetPropertyPanelWidth(int Value) {
    QList<int> Sizes = Splitter->sizes();
    const int Total = Sizes.value(0) + Sizes.value(1);
    Splitter->setSizes({Value, std::max(Total - Value, 0)});
    PropertyPanel->resize(Value, PropertyPanel->height());
}

int TQuarvoClassEditPanel::PropertyPanelHeight() const {
    return PropertyPanel->height();
}

void TQuarvoClassEditPanel::SetPropertyPanelHeight(int Value) {
    if (Splitter->orientation() == Qt::Vertical) {
        QList<int> Sizes = Splitter->sizes();
        const int Total = Sizes.value(0) + Sizes.value(1);
        Splitter->setSizes({Value, std::max(Total - Value, 0)});
    }
    PropertyPanel->resize(PropertyPanel->width(), Value);
}

bool TQuarvoClassEditPanel::ClassTreeVisible() const {
    return !PropertyPanel->isHidden();
}

void TQuarvoClassEditPanel::SetClassTreeVisible(bool Value) {
    PropertyPanel->setVisible(Value);
    PropertyTV->setVisible(Value);
    if (QSplitterHandle* Handle = Splitter->handle(1)) Handle->setVisible(Value);
}

bool TQuarvoClassEditPanel::PreviewVisible() const {
    return !PreviewPanel->isHidden();
}

void TQuarvoClassEditPanel::SetPreviewVisible(bool Value) {
    if (Value) PreviewPanel->setFixedHeight(PropertyPanel->height() / 2);
    PreviewPanel->setVisible(Value);
}

QRect TQuarvoClassEditPanel::FrameBoxScreenRectangle() const {
    const QWidget* Client = FrameBox->viewport();
    return QRect(Client->mapToGlobal(QPoint(0, 0)), Client->size());
}

void TQuarvoClassEditPanel::ScrollFrameBox(int Y) {
    QScrollBar* Bar = FrameBox->verticalScrollBar();
    Bar->setValue(Bar->value() + Y);
}

void TQuarvoClassEditPanel::TreeToggleNodeState(TQuarvoTreeNode* Node) {
    if (!ShowStateImages || !Node) return;
    TQ_Quarvo* Root = FFrameHandler->PropertyObject();
    auto* Object = dynamic_cast<TQ_Quarvo*>(ItemData(Node));
    if (Root) Root->TreeViewUI_ToggleNodeState(Object, ItemStateIndex(Node));
}

} // namespace quarvo
