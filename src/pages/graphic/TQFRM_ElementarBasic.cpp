/*
 * Builds the base page of a graphic element from a name field and two embedded frames, one for the
 * layer and one for the drawing order, and adds the dialog that picks a layer. The page passes its
 * object and its SetupEdits call on to both frames, so the object has to be set before the fields
 * are filled. Edits go the other way: a handler changes the document or notes the target, then
 * posts a code through PropertyChange. The dialog works on a copy of the layer number, and the
 * caller's value changes only when it is accepted.
 */
#include "pages/graphic/TQFRM_ElementarBasic.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Gives an empty icon instead of reading outside the list: with no image list loaded, for a
// negative index, and for an index equal to or above the list's size.
QIcon PropertyIcon(int AIndex) {
    if (!PropertyImages || AIndex < 0 || AIndex >= PropertyImages->size()) return {};
    return PropertyImages->at(AIndex);
}

QPushButton* ImageButton(quint16 AText, int AImage, QWidget* AParent) {
    auto* Button = new QPushButton(PropertyIcon(AImage), GetText(AText), AParent);
    return Button;
}

} // namespace

// ---- the layer part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_OtherLayer)

TQFRM_OtherLayer::TQFRM_OtherLayer(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(6, 4, 6, 4);
    LBLayer = new TQuarvoLabel(this);
    LBLayer->SetCaption(GetTextColon(3114));
    Leg1 = new TQuarvoImage(this);
    // The image list may be absent, in which case the picture beside the layer name stays blank.
    if (PropertyImages) Leg1->SetImageFromImageList(*PropertyImages, 11);
    LBAuf = new TQuarvoLabel(this);
    LBAuf->setObjectName(QStringLiteral("LBAuf"));
    BTOtherLayer = new QPushButton(GetText(1609) + QStringLiteral("..."), this);
    Grid->addWidget(LBLayer, 0, 0, 1, 3);
    Grid->addWidget(Leg1, 1, 0);
    Grid->addWidget(LBAuf, 1, 1);
    Grid->setColumnStretch(1, 1);
    Grid->addWidget(BTOtherLayer, 2, 0, 1, 3);
    connect(BTOtherLayer, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTOtherLayerClick(); }); });
    FInSetup = false;
}

// TheGraphic is cleared first, so an object that is neither a single element nor a multi-selection
// leaves it null, and BTOtherLayerClick then does nothing. An element finds its graphic among its
// parents, while a multi-selection is asked for it directly.
void TQFRM_OtherLayer::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TheGraphic = nullptr;
    if (auto* Element = dynamic_cast<TQClass_GraphicElementar*>(AProperty))
        TheGraphic = Element->GetParentClass<TQClass_Graphic>();
    else if (auto* Multi = dynamic_cast<TQClass_MultiSelectedObjects*>(AProperty))
        TheGraphic = Multi->GetParentGraphic();
}

// One element and a multi-selection name their layer through different calls; the second is made
// only when a graphic was found. For other objects the caption stays as it was.
void TQFRM_OtherLayer::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    if (auto* Element = dynamic_cast<TQClass_GraphicElementar*>(GetPropertyClassObject())) {
        LBAuf->SetCaption(Element->GetLayerName(ActLayerNr));
    } else if (auto* Multi = dynamic_cast<TQClass_MultiSelectedObjects*>(GetPropertyClassObject())) {
        if (TheGraphic) LBAuf->SetCaption(Multi->GetMultiSelectedLayerName(ActLayerNr));
    }
}

void TQFRM_OtherLayer::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    LBAuf->SetCaption(GetText(1079));
}

// Opens the layer dialog 5 pixels below the button and 40 pixels narrower than this frame, so a
// frame 300 wide gives a list 260 wide. A cancel, or choosing the layer already set, ends here
// without a code.
void TQFRM_OtherLayer::BTOtherLayerClick() {
    if (!TheGraphic) return;
    const QPoint At = BTOtherLayer->mapToGlobal(QPoint(0, BTOtherLayer->height() + 5));
    const int Before = ActLayerNr;
    int Chosen = ActLayerNr;
    if (!ExecuteSelectLayerDialog(TheGraphic, Chosen, At, width() - 40) || Chosen == Before) return;
    ActLayerNr = Chosen;
    LBAuf->SetCaption(TheGraphic->LAYER_GetName(Chosen));
    // The target has to be stored before 274 is posted, since the code itself does not carry a
    // layer number.
    if (TheGraphic->GraphicLayers() && TheGraphic->GraphicLayers()->Layers())
        TheGraphic->GraphicLayers()->Layers()->ChgLayer = quint8(Chosen & 0xFF);
    PropertyChange(274);
}

// ---- the drawing-order part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_ZReihenfolge)

TQFRM_ZReihenfolge::TQFRM_ZReihenfolge(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(6, 4, 6, 4);
    LB1 = new TQuarvoLabel(this);
    LB1->SetCaption(GetTextColon(1817));
    // The two buttons share their texts, 1535 and 1536, with the Up and Down hints of the element
    // list.
    BtVor = ImageButton(1535, 663, this);
    BtNach = ImageButton(1536, 664, this);
    Column->addWidget(LB1);
    Column->addWidget(BtVor);
    Column->addWidget(BtNach);
    // whatever is selected: the window moves its selection
    connect(BtVor, &QPushButton::clicked, this, [this] { GuardedCall([&] { PropertyChange(256); }); });
    connect(BtNach, &QPushButton::clicked, this, [this] { GuardedCall([&] { PropertyChange(257); }); });
}

// ---- the base page ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_ElementarBasic)

TQFRM_ElementarBasic::TQFRM_ElementarBasic(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 260);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(4, 4, 4, 4);
    LBName = new TQuarvoLabel(this);
    LBName->SetCaption(GetTextColon(3117));
    EDName = new TQuarvoEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    Column->addWidget(LBName);
    Column->addWidget(EDName);
    auto* BV1 = new TQuarvoBevel(this);
    Column->addWidget(BV1);
    // The cast holds because the class handed to CreateSubFrame is the very type it is cast to.
    OtherLayerFrame = static_cast<TQFRM_OtherLayer*>(
        CreateSubFrame(TQFRM_OtherLayer::Class(), this, QStringLiteral("SubFrameLayer"), 0, 0));
    Column->addWidget(OtherLayerFrame);
    auto* BV2 = new TQuarvoBevel(this);
    Column->addWidget(BV2);
    ZReiheFrame = static_cast<TQFRM_ZReihenfolge*>(
        CreateSubFrame(TQFRM_ZReihenfolge::Class(), this, QStringLiteral("SubFrameZReihe"), 0, 0));
    Column->addWidget(ZReiheFrame);
    Column->addStretch(1);
    // The filter lets the page notice when the name field takes the focus, which eventFilter needs
    // for a read-only name.
    EDName->installEventFilter(this);
    // Qt sends textChanged for setText too, so without the FInSetup test filling the page would
    // count as a rename and post 208.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EDNameChange(); });
    });
    FInSetup = false;
}

TQClass_GraphicElementar* TQFRM_ElementarBasic::Element() const {
    return dynamic_cast<TQClass_GraphicElementar*>(GetPropertyClassObject());
}

// Both embedded frames get the same object and handler. They keep their own reference, so skipping
// one would leave it working on the previous object.
void TQFRM_ElementarBasic::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    OtherLayerFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ZReiheFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// Fills the name only for a single element; the embedded frames are set up for other objects as
// well. The field turns read-only while other elements depend on this one, which blocks
// EDNameChange and arms EDNameEnter.
void TQFRM_ElementarBasic::SetupEdits() {
    {
        const ScopedValue<bool> Setup(FInSetup, true);
        if (TQClass_GraphicElementar* Elem = Element()) {
            if (TQClass_GraphicBasic* Basic = Elem->GetBasic()) EDName->setText(Basic->ElementName());
            EDName->setReadOnly(Elem->Link_HasDependingElements(nullptr));
        }
        OtherLayerFrame->SetupEdits();
        ZReiheFrame->SetupEdits();
    }
    // Cleared outright, since the scoped value only puts back what it found, and that may have
    // been true.
    FInSetup = false;
}

// Runs on each change of the text. Trailing blanks are cut from the stored name but not from the
// field, so typing can go on: "Pump " is stored as "Pump", and the next key makes it "Pump 2". The
// name is stored before the class name is refreshed and 208 posted.
void TQFRM_ElementarBasic::EDNameChange() {
    TQClass_GraphicElementar* Elem = Element();
    TQClass_GraphicBasic* Basic = Elem ? Elem->GetBasic() : nullptr;
    if (!Basic || EDName->isReadOnly()) return;
    Basic->SetElementName(TrimRight(EDName->text()));
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_ElementarBasic::EDNameEnter() {
    TQClass_GraphicElementar* Elem = Element();
    if (!Elem || FInSetup || !EDName->isReadOnly()) return;
    // SetupEdits only asked whether there are dependants; this second call also collects them for
    // the message. If none are left by now, no message appears.
    std::vector<TQClass_GraphicElementar*> Depending;
    if (!Elem->Link_HasDependingElements(&Depending)) return;
    QStringList Names;
    for (TQClass_GraphicElementar* Other : Depending) Names << Other->GetUserClassName();
    const QString Breaks = QStringLiteral("\n\n");
    // The names stand one per line with an empty line before and after them, so they form a block
    // of their own inside the message text.
    const QString Text = GetTextFmt(3455, {Breaks + Names.join(QLatin1Char('\n')) + Breaks});
    MsgDlgPos(Text, GetText(3117), TMsgDlgType::mtInformation, GetCenterPos());
    SetFocusToTreeView();
}

// Only looks at the focus event and then passes it on, so the field still gets its normal focus
// handling.
bool TQFRM_ElementarBasic::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == EDName && Event->type() == QEvent::FocusIn && EDName->isReadOnly())
        GuardedCall([&] { EDNameEnter(); });
    return TQ3PropertyFrame::eventFilter(Watched, Event);
}

// ---- the layer dialog ----

TGRF_SelectLayer::TGRF_SelectLayer(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    // The window has no frame because it opens like a drop-down below the button that called it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    resize(220, 240);
    auto* Buttons = new TQuarvoOkCancelPanel(this);
    auto* Body = new QWidget(this);
    DockControl(Body, TAlign::alClient);
    auto* Column = new QVBoxLayout(Body);
    Column->setContentsMargins(2, 2, 2, 0);
    LayerView = new QListWidget(Body);
    LayerView->setObjectName(QStringLiteral("LayerView"));
    LayerView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Column->addWidget(LayerView, 1);
    Column->addWidget(new TQuarvoBevel(Body));
    connect(Buttons, &TQuarvoOkCancelPanel::OkClicked, this, [this] { GuardedCall([&] { BtOKClick(); }); });
    connect(Buttons, &TQuarvoOkCancelPanel::CancelClicked, this, [this] { reject(); });
    connect(LayerView, &QListWidget::itemDoubleClicked, this, [this] { GuardedCall([&] { BtOKClick(); }); });
}

// Needs TheGraphic and ActLayer to be set beforehand. It empties the list first, so it can run
// again, and a missing graphic or layer collection leaves the list empty.
void TGRF_SelectLayer::FormActivate() {
    LayerView->clear();
    GraphicLayers = TheGraphic ? TheGraphic->GraphicLayers() : nullptr;
    TQClass_Layers* Layers = GraphicLayers ? GraphicLayers->Layers() : nullptr;
    if (!Layers) return;
    // Sorts the graphic's own collection, not a copy, and has to come before the loop because the
    // rows follow its order.
    Layers->SortUp(false);
    for (int i = 0; i < Layers->Count(); ++i) {
        TQClass_Layer* Layer = Layers->LayerAt(i);
        if (!Layer || Layer->SectionObjectLayer() || Layer->SitePlanLayer() || Layer->EmbeddedLayoutLayer()) continue;
        auto* Item = new QListWidgetItem(Layer->Name(), LayerView);
        Item->setData(Qt::UserRole, int(Layer->Number()));
        // The icon index is 14 for the current layer and the layer's own image for the others; it
        // is read back below to build the icon.
        Item->setData(Qt::UserRole + 1, Layer->Number() == ActLayer ? 14 : Layer->GetImageIndex());
        Item->setData(Qt::UserRole + 2, Layer->Visible() ? 3 : 4);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(Layer->Visible() ? Qt::Checked : Qt::Unchecked);
        Item->setIcon(PropertyIcon(Item->data(Qt::UserRole + 1).toInt()));
        // With -1 no layer is current and no row is preselected. The same happens when the current
        // layer is of a kind skipped above.
        if (ActLayer != -1 && Layer->Number() == ActLayer) {
            LayerView->setCurrentItem(Item);
            LayerView->scrollToItem(Item);
        }
    }
}

// Qt can make a row current without selecting it, for example when the list takes the focus, so
// both are tested. Without a real choice the dialog stays open; ActLayer is written only just
// before it closes.
void TGRF_SelectLayer::BtOKClick() {
    QListWidgetItem* Item = LayerView->currentItem();
    if (!Item || !Item->isSelected()) return;
    ActLayer = Item->data(Qt::UserRole).toInt();
    done(QDialog::Accepted);
}

// Both the main Return key and the keypad's Enter take the OK path, including its test for a
// selected row. Other keys go to the base form.
void TGRF_SelectLayer::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        GuardedCall([&] { BtOKClick(); });
        return;
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

// The fields are set before FormActivate, which reads them to fill the list and mark the current
// layer. A width of 0 or less keeps the dialog's own 220.
bool ExecuteSelectLayerDialog(TQClass_Graphic* AGraphic, int& ALayer, const QPoint& APoint, int AWidth) {
    TGRF_SelectLayer Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    if (AWidth > 0) Dialog.resize(AWidth, Dialog.height());
    Dialog.TheGraphic = AGraphic;
    Dialog.ActLayer = ALayer;
    Dialog.FormActivate();
    if (ExecModal(Dialog) != QDialog::Accepted) return false;
    ALayer = Dialog.ActLayer;
    return true;
}

} // namespace quarvo
