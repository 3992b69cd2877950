#include "admin/frames/TQFRM_MaskItem_Label.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace adminpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Captioned)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Label)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Radio)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_Button)

namespace {

// The alignment words of the entries "left", "centre" and "right".
constexpr quint16 AlignmentWords[] = {0, 6, 2};

TQuarvoSpinEdit* NewIDSpin(QWidget* AParent) {
    auto* spin = Named(new TQuarvoSpinEdit(AParent), "EDID");
    spin->SetMinValue(0);
    spin->SetMaxValue(10);
    spin->SetIncrement(1);
    spin->setFixedWidth(60);
    return spin;
}

QGridLayout* PropsGrid(QWidget* APanel) {
    auto* grid = new QGridLayout(APanel);
    grid->setContentsMargins(8, 0, 8, 0);
    return grid;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The shared layout

TQFRM_MaskItem_Captioned::TQFRM_MaskItem_Captioned(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner),
      SubFrameLoc(CreateSubFrame(TQFRM_LocalizeStrings::Class(), this, QStringLiteral("SubFrameLoc"), 0, 0)),
      PNProps(Named(new TQuarvoPanel(this), "PNProps")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // the sub-frame keeps its designed height; the rest of the panel stays empty below the item's controls
    SubFrameLoc->setFixedHeight(SubFrameLoc->height());
    layout->addWidget(SubFrameLoc);
    layout->addWidget(PNProps);
    layout->addStretch(1);
    SetAlignClient(true);
}

TQClass_LocalizeStrings* TQFRM_MaskItem_Captioned::ItemText() const {
    return FPropQuarvo ? FPropQuarvo->GetObjectAs<TQClass_LocalizeStrings>(2) : nullptr;
}

void TQFRM_MaskItem_Captioned::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameLoc->SetPropertyClassObject(ItemText(), AParentFrameHandler);
}

void TQFRM_MaskItem_Captioned::SetupEdits() {
    if (!FPropQuarvo) return;
    SubFrameLoc->SetupEdits();
    TFrameSetupScope setup(FInSetup);
    SetupItemEdits();
}

// ---------------------------------------------------------------------------------------------------------------
// Text

TQFRM_MaskItem_Label::TQFRM_MaskItem_Label(QWidget* AOwner)
    : TQFRM_MaskItem_Captioned(AOwner), LBAlign(NewLabel(PNProps, "LBAlign", GetText(1168))),
      CBAlign(Named(new TQuarvoCBDropDownList(PNProps), "CBAlign")),
      LBBorder(NewLabel(PNProps, "LBBorder", GetText(1030))),
      CBBorder(Named(new TQuarvoCBDropDownList(PNProps), "CBBorder")),
      LBColor(NewLabel(PNProps, "LBColor", GetText(1024))),
      ColorBox(Named(new TQuarvoGDIComboBox(PNProps), "ColorBox")),
      lbl_FieldDef(Named(new TQuarvoLabel(PNProps), "lbl_FieldDef")),
      tbx_FieldDef(Named(new TQuarvoEdit(PNProps), "tbx_FieldDef")) {
    CBAlign->addItems({GetText(1017), GetText(1018), GetText(1019)});
    CBBorder->addItems({GetText(1810), GetText(4644), GetText(4647)});
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    ColorBox->SetCustomColorStyle(true);
    lbl_FieldDef->SetCaption(GetText(3470));
    QGridLayout* grid = PropsGrid(PNProps);
    grid->addWidget(LBAlign, 0, 0);
    grid->addWidget(CBAlign, 0, 1);
    grid->addWidget(LBBorder, 1, 0);
    grid->addWidget(CBBorder, 1, 1);
    grid->addWidget(LBColor, 2, 0);
    grid->addWidget(ColorBox, 2, 1);
    grid->addWidget(lbl_FieldDef, 3, 0);
    grid->addWidget(tbx_FieldDef, 3, 1);
    grid->setColumnStretch(1, 1);
    connect(CBAlign, &QComboBox::currentIndexChanged, this, WhenEditing(FInSetup, [this] { CBAlignChange(); }));
    connect(CBBorder, &QComboBox::currentIndexChanged, this, WhenEditing(FInSetup, [this] { CBBorderChange(); }));
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, WhenEditing(FInSetup, [this] { ColorBoxChange(); }));
    connect(tbx_FieldDef, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_FieldDefChange(); }));
}

TQClass_MaskItem_Label* TQFRM_MaskItem_Label::LabelItem() const {
    return dynamic_cast<TQClass_MaskItem_Label*>(FPropQuarvo);
}

void TQFRM_MaskItem_Label::SetupItemEdits() {
    const TQClass_MaskItem_Label* label = LabelItem();
    if (!label) return;
    if (const TQClass_Font* font = label->Font()) {
        CBAlign->setCurrentIndex(font->TextAlignLeft() ? 0 : ((font->TextAlign() & 6) == 6 ? 1 : 2));
        ColorBox->SetGDIColor(font->FontColor());
    }
    CBBorder->setCurrentIndex(label->Border() < CBBorder->count() ? label->Border() : -1);
    tbx_FieldDef->setText(label->Field_Name());
}

void TQFRM_MaskItem_Label::CBAlignChange() {
    const TQClass_MaskItem_Label* label = LabelItem();
    TQClass_Font* font = label ? label->Font() : nullptr;
    const int index = CBAlign->currentIndex();
    if (!font || index < 0 || index > 2) return;
    font->SetTextAlign(AlignmentWords[index]);
    PropertyChange(201);
}

void TQFRM_MaskItem_Label::CBBorderChange() {
    TQClass_MaskItem_Label* label = LabelItem();
    if (!label || CBBorder->currentIndex() < 0) return;
    label->SetBorder(quint8(CBBorder->currentIndex()));
    PropertyChange(201);
}

void TQFRM_MaskItem_Label::ColorBoxChange() {
    const TQClass_MaskItem_Label* label = LabelItem();
    TQClass_Font* font = label ? label->Font() : nullptr;
    if (!font) return;
    font->SetFontColor(ColorBox->GDIColor());
    PropertyChange(201);
}

void TQFRM_MaskItem_Label::tbx_FieldDefChange() {
    if (TQClass_MaskItem_Label* label = LabelItem()) label->SetField_Name(tbx_FieldDef->text().trimmed());
}

// ---------------------------------------------------------------------------------------------------------------
// Radio

TQFRM_MaskItem_Radio::TQFRM_MaskItem_Radio(QWidget* AOwner)
    : TQFRM_MaskItem_Captioned(AOwner), LBID(NewLabel(PNProps, "LBID", GetText(8985))), EDID(NewIDSpin(PNProps)),
      LBChecked(NewLabel(PNProps, "LBChecked", GetText(2453))),
      CBChecked(Named(new TQuarvoCheckBox(PNProps), "CBChecked")) {
    QGridLayout* grid = PropsGrid(PNProps);
    grid->addWidget(LBID, 0, 0);
    grid->addWidget(EDID, 0, 1);
    grid->addWidget(LBChecked, 1, 0);
    grid->addWidget(CBChecked, 1, 1);
    grid->setColumnStretch(2, 1);
    connect(EDID, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDIDChange(); }));
    connect(CBChecked, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBCheckedClick(); }));
}

TQClass_MaskItem_Radio* TQFRM_MaskItem_Radio::RadioItem() const {
    return dynamic_cast<TQClass_MaskItem_Radio*>(FPropQuarvo);
}

void TQFRM_MaskItem_Radio::SetupItemEdits() {
    const TQClass_MaskItem_Radio* radio = RadioItem();
    if (!radio) return;
    EDID->SetIntValue(radio->RadioID());
    CBChecked->setChecked(radio->Checked());
}

void TQFRM_MaskItem_Radio::EDIDChange() {
    if (TQClass_MaskItem_Radio* radio = RadioItem()) {
        radio->SetRadioID(quint8(EDID->CheckedIntValue()));
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_Radio::CBCheckedClick() {
    if (TQClass_MaskItem_Radio* radio = RadioItem()) {
        radio->SetChecked(CBChecked->isChecked());
        PropertyChange(201);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Button

TQFRM_MaskItem_Button::TQFRM_MaskItem_Button(QWidget* AOwner)
    : TQFRM_MaskItem_Captioned(AOwner), LBID(NewLabel(PNProps, "LBID", GetText(8985))), EDID(NewIDSpin(PNProps)) {
    QGridLayout* grid = PropsGrid(PNProps);
    grid->addWidget(LBID, 0, 0);
    grid->addWidget(EDID, 0, 1);
    grid->setColumnStretch(2, 1);
    connect(EDID, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDIDChange(); }));
}

TQClass_MaskItem_Button* TQFRM_MaskItem_Button::ButtonItem() const {
    return dynamic_cast<TQClass_MaskItem_Button*>(FPropQuarvo);
}

void TQFRM_MaskItem_Button::SetupItemEdits() {
    if (const TQClass_MaskItem_Button* button = ButtonItem()) EDID->SetIntValue(button->ButtonID());
}

void TQFRM_MaskItem_Button::EDIDChange() {
    if (TQClass_MaskItem_Button* button = ButtonItem()) {
        button->SetButtonID(quint8(EDID->CheckedIntValue()));
        PropertyChange(201);
    }
}

} // namespace quarvo
