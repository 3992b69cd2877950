/*
 * Shows and edits an embedded layout and the settings of its layer on two property pages. Both
 * write to the document object first, then, for the name and the layer flags, to the host layer
 * that stands for the layout in the surrounding graphic, and finally post a change code.
 * EmbeddedLayoutHostLayer is the link between the two sides and may find nothing, in which case
 * only the object itself changes. Filling the fields runs under FInSetup so that the handlers do
 * not write the values back.
 */
#include "pages/graphic/TQFRM_EmbeddedLayout.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QCheckBox>
#include <QEvent>
#include <QVBoxLayout>

namespace quarvo {

namespace {

TQuarvoLabel* Caption(const QString& AText, QWidget* AParent) {
    auto* L = new TQuarvoLabel(AParent);
    L->SetCaption(AText);
    return L;
}

// Adds the box to the layout at once, so the order of the calls is the order on the page.
QCheckBox* CheckBox(quint16 AText, QWidget* AParent, QBoxLayout* ALayout) {
    auto* B = new QCheckBox(GetText(AText), AParent);
    ALayout->addWidget(B);
    return B;
}

} // namespace

// Looks up the layout's layer by number in the graphic that contains it. Gives null for no layout,
// a negative number such as -1, no graphic above it or no layer collection, so callers test the
// result.
TQClass_Layer* EmbeddedLayoutHostLayer(const TQClass_EmbeddedLayout* ALayout) {
    if (!ALayout || ALayout->CurrentLayerID < 0) return nullptr;
    TQClass_Graphic* Host = ALayout->GetParentClass<TQClass_Graphic>();
    TQClass_GraphicLayers* Layers = Host ? Host->GraphicLayers() : nullptr;
    return Layers && Layers->Layers() ? Layers->Layers()->ByNumber(ALayout->CurrentLayerID) : nullptr;
}

// ---- the snippet ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_EmbeddedLayout)

TQFRM_EmbeddedLayout::TQFRM_EmbeddedLayout(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 400);
    auto* Column = new QVBoxLayout(this);
    LBName = Caption(GetTextColon(1087), this);
    EDName = new TQuarvoEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    LBFile = Caption(GetTextColon(5921), this);
    EDFile = new TQuarvoButtonEdit(this);
    EDFile->setObjectName(QStringLiteral("EDFile"));
    EDFile->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LBOptions = Caption(GetTextColon(1367), this);
    for (QWidget* W : std::initializer_list<QWidget*>{LBName, EDName, LBFile, EDFile, LBOptions}) Column->addWidget(W);
    CBActive = CheckBox(2000, this, Column);
    CBQueries = CheckBox(2058, this, Column);
    CBForeground = CheckBox(1285, this, Column);
    CBFit = CheckBox(1147, this, Column);
    LBInfo = Caption(GetTextColon(5855), this);
    MeInfo = new TQuarvoMemo(this);
    MeInfo->setReadOnly(true);
    MeInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Column->addWidget(LBInfo);
    Column->addWidget(MeInfo, 1);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EDNameChange(); });
    });
    connect(EDFile, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDFileButtonClick(); }); });
    // Entering the field starts the same file choice as its button.
    OnFocusEnter(this, EDFile, FInSetup, [this] { EDFileButtonClick(); });
    // Pairs each box with the setter it drives, so one handler serves all four; a new option needs
    // only a box and a line here.
    const std::array<std::pair<QCheckBox*, void (TQClass_EmbeddedLayout::*)(bool)>, 4> Options = {
        std::pair{CBActive, &TQClass_EmbeddedLayout::SetIsActive},
        std::pair{CBQueries, &TQClass_EmbeddedLayout::SetAddFrameQueries},
        std::pair{CBForeground, &TQClass_EmbeddedLayout::SetForeGround},
        std::pair{CBFit, &TQClass_EmbeddedLayout::SetFitToDestination}};
    // The box and setter are copied into the handler, as the loop's own variables are gone by the
    // time of a click.
    for (auto [B, Setter] : Options)
        connect(B, &QCheckBox::clicked, this, [this, B = B, Setter = Setter] {
            if (FInSetup) return;
            GuardedCall([&] {
                // The comma keeps both calls under the if: without a layout neither the setter nor
                // the change code runs.
                if (TQClass_EmbeddedLayout* L = Layout()) (L->*Setter)(B->isChecked()), PropertyChange(300);
            });
        });
    FInSetup = false;
}

TQClass_EmbeddedLayout* TQFRM_EmbeddedLayout::Layout() const {
    return dynamic_cast<TQClass_EmbeddedLayout*>(GetPropertyClassObject());
}

// The surrounding graphic is remembered here because choosing a file later depends on its file
// name.
void TQFRM_EmbeddedLayout::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentGraphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
}

// Setting the name raises textChanged, which without FInSetup would rename the layout and post
// 293. With no layout the fields keep their contents.
void TQFRM_EmbeddedLayout::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_EmbeddedLayout* L = Layout();
    if (!L) return;
    EDName->setText(L->Name());
    EDFile->setText(L->LayoutFileName());
    EDFile->setToolTip(L->GetAbsoluteLayoutFileName());
    CBActive->setChecked(L->IsActive());
    CBQueries->setChecked(L->AddFrameQueries());
    CBForeground->setChecked(L->ForeGround());
    CBFit->setChecked(L->FitToDestination());
    MeInfo->setPlainText(L->CurrentMessage);
}

// A value of 11 renews only the message and the node's image and leaves the edit fields alone, so
// a name being typed is not disturbed. Other values get just the base class's work.
void TQFRM_EmbeddedLayout::RefreshPropertyFrameData(int Param) {
    TQ3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param != 11) return;
    if (TQClass_EmbeddedLayout* L = Layout()) {
        const ScopedValue<bool> Setup(FInSetup, true);
        MeInfo->setPlainText(L->CurrentMessage);
        RefreshClassImage();
    }
}

void TQFRM_EmbeddedLayout::EDNameChange() {
    TQClass_EmbeddedLayout* L = Layout();
    if (!L) return;
    L->SetName(TrimRight(EDName->text()));
    // The host layer is named after the layout's user class name, read after SetName so that it is
    // taken once the new name is in place.
    if (TQClass_Layer* Host = EmbeddedLayoutHostLayer(L)) Host->SetName(L->GetUserClassName());
    RefreshClassName();
    PropertyChange(293);
}

void TQFRM_EmbeddedLayout::EDFileButtonClick() {
    TQClass_EmbeddedLayout* L = Layout();
    if (!L || FInSetup) return;
    // The layout file is kept relative, so the graphic needs a file name of its own first. Without
    // one the user gets a message and no dialog.
    if (!ParentGraphic || ParentGraphic->GetClassFileName().isEmpty()) {
        MsgDlgPos(GetText(2001), GetText(1992), TMsgDlgType::mtInformation, GetCenterPos());
        return;
    }
    // The dialog starts from the stored name; a cancel changes nothing and only returns the focus
    // to the tree.
    QString FileName = L->LayoutFileName();
    if (ExecuteOpenDialog(GetText(1407), FileName, QString())) {
        const QString Relative = L->GetRelativeLayoutFileName(FileName);
        {
            const ScopedValue<bool> Setup(FInSetup, true);
            EDFile->setText(Relative);
        }
        // Has to come before the tooltip, whose absolute path is worked out by the layout from the
        // name stored here.
        L->SetLayoutFileName(Relative);
        EDFile->setToolTip(L->GetAbsoluteLayoutFileName());
        RefreshClassName();
        PropertyChange(300);
    }
    SetFocusToTreeView();
}

// ---- the snippet's layer ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_EmbeddedLayoutLayer)

TQFRM_EmbeddedLayoutLayer::TQFRM_EmbeddedLayoutLayer(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    CBVisible = CheckBox(5938, this, Column);
    CBScreen = CheckBox(2023, this, Column);
    CBPrinter = CheckBox(2024, this, Column);
    CBQV = CheckBox(3623, this, Column);
    Column->addStretch(1);
    // The position in this array is the number FlagClick switches on: 0 visible, 1 screen, 2
    // printer, 3 quick setting. Reordering one without the other would make a box write the wrong
    // flag.
    const std::array<QCheckBox*, 4> Boxes = {CBVisible, CBScreen, CBPrinter, CBQV};
    for (int i = 0; i < 4; ++i)
        connect(Boxes[size_t(i)], &QCheckBox::clicked, this, [this, i] {
            if (!FInSetup) GuardedCall([&] { FlagClick(i); });
        });
    FInSetup = false;
}

TQClass_EmbeddedLayoutLayer* TQFRM_EmbeddedLayoutLayer::Settings() const {
    return dynamic_cast<TQClass_EmbeddedLayoutLayer*>(GetPropertyClassObject());
}

void TQFRM_EmbeddedLayoutLayer::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentGraphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
}

// Reads the four flags from the settings object, not from the host layer, so the page also fills
// when there is no such layer.
void TQFRM_EmbeddedLayoutLayer::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_EmbeddedLayoutLayer* S = Settings();
    if (!S) return;
    CBVisible->setChecked(S->LayerVisible());
    CBScreen->setChecked(S->LayerScreen());
    CBPrinter->setChecked(S->LayerPrinter());
    CBQV->setChecked(S->LayerQuickSetting());
}

// Stores the flag in the settings, then copies the value read back from there to the host layer,
// if one is found. 271 is posted in both cases.
void TQFRM_EmbeddedLayoutLayer::FlagClick(int AFlag) {
    TQClass_EmbeddedLayoutLayer* S = Settings();
    if (!S) return;
    TQClass_Layer* Host = EmbeddedLayoutHostLayer(S->GetParentClass<TQClass_EmbeddedLayout>());
    switch (AFlag) {
    case 0:
        S->SetLayerVisible(CBVisible->isChecked());
        if (Host) Host->SetVisible(S->LayerVisible());
        break;
    case 1:
        S->SetLayerScreen(CBScreen->isChecked());
        // The layer holds the opposite sense: a checked box gives LayerScreen true and so NoScreen
        // false. The printer flag is turned round in the same way, while visibility and quick
        // setting are passed on unchanged.
        if (Host) Host->SetNoScreen(!S->LayerScreen());
        break;
    case 2:
        S->SetLayerPrinter(CBPrinter->isChecked());
        if (Host) Host->SetNoPrinter(!S->LayerPrinter());
        break;
    default:
        S->SetLayerQuickSetting(CBQV->isChecked());
        if (Host) Host->SetQuickSetting(S->LayerQuickSetting());
        break;
    }
    PropertyChange(271);
}

// Registers both pages by class; the frames themselves are not created here.
void RegisterEmbeddedLayoutPages() {
    RegisterPropertyFrameClass(TQFRM_EmbeddedLayout::Class());
    RegisterPropertyFrameClass(TQFRM_EmbeddedLayoutLayer::Class());
}

} // namespace quarvo
