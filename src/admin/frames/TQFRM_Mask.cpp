#include "admin/frames/TQFRM_Mask.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Mask.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_Mask)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskPage)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Position)

using namespace adminpages;

namespace {

constexpr int FrameWidth = 400;
constexpr int MaskMinSize = 200;
constexpr int MaskMaxSize = 4000;
constexpr int PropsHeight = 118;
constexpr int PropsTop = 5;
constexpr int HeadingHeight = 16;
constexpr int HeadingGap = 2;
constexpr int PositionMax = 999;
constexpr int PositionPanelHeight = 64;

TQuarvoSpinEdit* NewSpin(QWidget* AParent, const char* AName, int AMin, int AMax, int AStart) {
    auto* spin = Named(new TQuarvoSpinEdit(AParent), AName);
    spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    spin->SetMinValue(AMin);
    spin->SetMaxValue(AMax);
    spin->SetIncrement(1);
    spin->SetValue(AStart);
    return spin;
}

TQuarvoPanel* NewFramePanel(TQ3PropertyFrame* AFrame) {
    auto* panel = Named(new TQuarvoPanel(AFrame), "FramePanel");
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    return panel;
}

// The localized-text frame embedded at the top of the panel; the caller places it.
TQ3PropertyFrame* NewCaptionSubFrame(TQuarvoPanel* APanel, int ATop) {
    return CreateSubFrame(TQFRM_LocalizeStrings::Class(), APanel, QStringLiteral("SubFrameLoc"), 0, ATop);
}

} // namespace

// ---- the mask ----

TQFRM_Mask::TQFRM_Mask(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewFramePanel(this)), SubFrameLoc(nullptr),
      PNProps(Named(new TQuarvoPanel(FramePanel), "PNProps")), LBB(NewLabel(PNProps, "LBB", GetText(1050))),
      EDWidth(NewSpin(PNProps, "EDWidth", MaskMinSize, MaskMaxSize, MaskMinSize)),
      LBH(NewLabel(PNProps, "LBH", GetText(1243))),
      EDHeight(NewSpin(PNProps, "EDHeight", MaskMinSize, MaskMaxSize, MaskMinSize)),
      LBHint(Named(new TQuarvoLabel(PNProps), "LBHint")), LBCat(NewLabel(PNProps, "LBCat", GetText(2758))),
      EDCat(Named(new TQuarvoEdit(PNProps), "EDCat")) {
    FramePanel->resize(FrameWidth, PropsHeight);
    SubFrameLoc = NewCaptionSubFrame(FramePanel, 0);
    // the size hints for masks of object data and of document descriptions
    LBHint->SetCaption(GetTextColon(1408) + QStringLiteral(" 510*280") + QLatin1Char('\n') + GetTextColon(2877) +
                       QStringLiteral(" 400*250"));

    auto* props = new QGridLayout(PNProps);
    props->setContentsMargins(0, 0, 0, 0);
    props->addWidget(LBB, 0, 0);
    props->addWidget(EDWidth, 0, 1);
    props->addWidget(LBHint, 0, 2, 2, 1, Qt::AlignTop);
    props->addWidget(LBH, 1, 0);
    props->addWidget(EDHeight, 1, 1);
    props->addWidget(LBCat, 2, 0, 1, 3);
    props->addWidget(EDCat, 3, 0, 1, 3);
    props->setColumnStretch(2, 1);
    props->setRowStretch(4, 1);
    PNProps->setFixedHeight(PropsHeight);

    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PropsTop);
    layout->addWidget(SubFrameLoc);
    layout->addWidget(PNProps);
    FramePanel->resize(FrameWidth, SubFrameLoc->height() + PropsTop + PropsHeight);

    connect(EDWidth, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDWidthChange(); }));
    connect(EDHeight, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDHeightChange(); }));
    connect(EDCat, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDCatChange(); }));
}

TQClass_Mask* TQFRM_Mask::Mask() const {
    return dynamic_cast<TQClass_Mask*>(FPropQuarvo);
}

void TQFRM_Mask::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_Mask* mask = Mask();
    SubFrameLoc->SetPropertyClassObject(mask ? mask->CaptionLocalizeStrings() : nullptr, AParentFrameHandler);
}

void TQFRM_Mask::SetupEdits() {
    const TQClass_Mask* mask = Mask();
    if (!mask) return;
    TFrameSetupScope setup(FInSetup);
    SubFrameLoc->SetupEdits();
    EDWidth->SetValue(mask->Width());
    EDHeight->SetValue(mask->Height());
    EDCat->setText(mask->MaskCategories());
}

void TQFRM_Mask::EDWidthChange() {
    if (TQClass_Mask* mask = Mask()) {
        mask->SetWidth(qint16(EDWidth->CheckedIntValue()));
        PropertyChange(MaskChangeCode);
    }
}

void TQFRM_Mask::EDHeightChange() {
    if (TQClass_Mask* mask = Mask()) {
        mask->SetHeight(qint16(EDHeight->CheckedIntValue()));
        PropertyChange(MaskChangeCode);
    }
}

void TQFRM_Mask::EDCatChange() {
    if (TQClass_Mask* mask = Mask()) {
        mask->SetMaskCategories(Trim(EDCat->text()));
        PropertyChange(MaskChangeCode);
    }
}

// ---- the page ----

TQFRM_MaskPage::TQFRM_MaskPage(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewFramePanel(this)), LBCapt(NewLabel(FramePanel, "LBCapt", GetText(3171))),
      SubFrameLoc(nullptr) {
    FramePanel->resize(FrameWidth, HeadingHeight);
    SubFrameLoc = NewCaptionSubFrame(FramePanel, HeadingHeight + HeadingGap);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(HeadingGap);
    layout->addWidget(LBCapt);
    layout->addWidget(SubFrameLoc);
    FramePanel->resize(FrameWidth, HeadingHeight + HeadingGap + SubFrameLoc->height());
}

TQClass_MaskPage* TQFRM_MaskPage::Page() const {
    return dynamic_cast<TQClass_MaskPage*>(FPropQuarvo);
}

void TQFRM_MaskPage::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_MaskPage* page = Page();
    SubFrameLoc->SetPropertyClassObject(page ? page->CaptionLocalizeStrings() : nullptr, AParentFrameHandler);
}

void TQFRM_MaskPage::SetupEdits() {
    if (!Page()) return;
    TFrameSetupScope setup(FInSetup);
    SubFrameLoc->SetupEdits();
}

// ---- the position of an item ----

TQFRM_MaskItem_Position::TQFRM_MaskItem_Position(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NewFramePanel(this)), LBLeft(Named(new TQuarvoLabel(FramePanel), "LBLeft")),
      EDLeft(NewSpin(FramePanel, "EDLeft", 0, PositionMax, 0)), LBTop(Named(new TQuarvoLabel(FramePanel), "LBTop")),
      EDTop(NewSpin(FramePanel, "EDTop", 0, PositionMax, 0)), LBWidth(Named(new TQuarvoLabel(FramePanel), "LBWidth")),
      EDWidth(NewSpin(FramePanel, "EDWidth", 1, PositionMax, 1)),
      LBHeight(Named(new TQuarvoLabel(FramePanel), "LBHeight")),
      EDHeight(NewSpin(FramePanel, "EDHeight", 1, PositionMax, 1)) {
    // fixed letters of the form: left, top, width ("Breite") and height
    LBLeft->SetCaption(QStringLiteral("X:"));
    LBTop->SetCaption(QStringLiteral("Y:"));
    LBWidth->SetCaption(QStringLiteral("B:"));
    LBHeight->SetCaption(QStringLiteral("H:"));
    auto* layout = new QGridLayout(FramePanel);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(LBLeft, 0, 0);
    layout->addWidget(EDLeft, 0, 1);
    layout->addWidget(LBTop, 0, 2);
    layout->addWidget(EDTop, 0, 3);
    layout->addWidget(LBWidth, 1, 0);
    layout->addWidget(EDWidth, 1, 1);
    layout->addWidget(LBHeight, 1, 2);
    layout->addWidget(EDHeight, 1, 3);
    layout->setColumnStretch(4, 1);
    FramePanel->resize(FrameWidth, PositionPanelHeight);

    connect(EDLeft, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDLeftChange(); }));
    connect(EDTop, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDTopChange(); }));
    connect(EDWidth, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDWidthChange(); }));
    connect(EDHeight, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDHeightChange(); }));
}

TQClass_MaskItem_Position* TQFRM_MaskItem_Position::Position() const {
    return dynamic_cast<TQClass_MaskItem_Position*>(FPropQuarvo);
}

qint16 TQFRM_MaskItem_Position::StoredValue(const TQuarvoSpinEdit& AEdit) {
    const double value = AEdit.Value();
    // a value beyond the stored 16 bits would wrap and move the item elsewhere: it stops at the nearer limit
    if (std::isnan(value)) return qint16(AEdit.MinValue());
    constexpr double lowest = std::numeric_limits<qint16>::min();
    constexpr double highest = std::numeric_limits<qint16>::max();
    if (value <= lowest) return std::numeric_limits<qint16>::min();
    if (value >= highest) return std::numeric_limits<qint16>::max();
    return qint16(DelphiRound(value));
}

void TQFRM_MaskItem_Position::SetupEdits() {
    const TQClass_MaskItem_Position* position = Position();
    if (!position) return;
    TFrameSetupScope setup(FInSetup);
    // the stored numbers as they are, also outside the arrows' range
    EDLeft->setText(QString::number(position->Left()));
    EDTop->setText(QString::number(position->Top()));
    EDWidth->setText(QString::number(position->Width()));
    EDHeight->setText(QString::number(position->Height()));
}

void TQFRM_MaskItem_Position::StoreValue(void (TQClass_MaskItem_Position::*ASetter)(qint16),
                                         const TQuarvoSpinEdit& AEdit) {
    if (TQClass_MaskItem_Position* position = Position()) {
        (position->*ASetter)(StoredValue(AEdit));
        PropertyChange(MaskChangeCode);
    }
}

void TQFRM_MaskItem_Position::EDLeftChange() {
    StoreValue(&TQClass_MaskItem_Position::SetLeft, *EDLeft);
}

void TQFRM_MaskItem_Position::EDTopChange() {
    StoreValue(&TQClass_MaskItem_Position::SetTop, *EDTop);
}

void TQFRM_MaskItem_Position::EDWidthChange() {
    StoreValue(&TQClass_MaskItem_Position::SetWidth, *EDWidth);
}

void TQFRM_MaskItem_Position::EDHeightChange() {
    StoreValue(&TQClass_MaskItem_Position::SetHeight, *EDHeight);
}

} // namespace quarvo
