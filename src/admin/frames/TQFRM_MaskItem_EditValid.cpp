#include "admin/frames/TQFRM_MaskItem_EditValid.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_Mask.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <limits>

namespace quarvo {

using namespace adminpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_EditValidFloat)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_EditValidRange)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_EditValidFormat)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_EditValidLookup)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MaskItem_EditValidDictionary)

namespace {

TQuarvoSpinEdit* NewSpin(QWidget* AParent, const char* AName, double AMax) {
    auto* spin = Named(new TQuarvoSpinEdit(AParent), AName);
    spin->SetMinValue(0);
    spin->SetMaxValue(AMax);
    spin->SetIncrement(1);
    return spin;
}

// A frame whose controls stand on top, left-aligned, with the rest of its height empty.
QGridLayout* TopGrid(QWidget* AFrame) {
    auto* outer = new QVBoxLayout(AFrame);
    outer->setContentsMargins(8, 8, 8, 8);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch(1);
    return grid;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Float

TQFRM_MaskItem_EditValidFloat::TQFRM_MaskItem_EditValidFloat(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBPre(NewLabel(this, "LBPre", GetText(1885))),
      LBPMin(NewLabel(this, "LBPMin", GetText(5934))), EDPMin(NewSpin(this, "EDPMin", 20)),
      LBPMax(NewLabel(this, "LBPMax", GetText(4082))), EDPMax(NewSpin(this, "EDPMax", 20)),
      LBDec(NewLabel(this, "LBDec", GetText(7086))), LBDMin(NewLabel(this, "LBDMin", GetText(5934))),
      EDDMin(NewSpin(this, "EDDMin", 20)), LBDMax(NewLabel(this, "LBDMax", GetText(4082))),
      EDDMax(NewSpin(this, "EDDMax", 20)), CBSign(Named(new TQuarvoCheckBox(this), "CBSign")) {
    CBSign->setText(GetText(1893));
    QGridLayout* grid = TopGrid(this);
    grid->addWidget(LBPre, 0, 0, 1, 4);
    grid->addWidget(LBPMin, 1, 0);
    grid->addWidget(EDPMin, 1, 1);
    grid->addWidget(LBPMax, 1, 2);
    grid->addWidget(EDPMax, 1, 3);
    grid->addWidget(LBDec, 2, 0, 1, 4);
    grid->addWidget(LBDMin, 3, 0);
    grid->addWidget(EDDMin, 3, 1);
    grid->addWidget(LBDMax, 3, 2);
    grid->addWidget(EDDMax, 3, 3);
    grid->addWidget(CBSign, 4, 0, 1, 4);
    grid->setColumnStretch(4, 1);
    for (TQuarvoSpinEdit* spin : {EDPMin, EDPMax, EDDMin, EDDMax}) {
        spin->setFixedWidth(60);
        connect(spin, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this, spin] { SpinChange(spin); }));
    }
    connect(CBSign, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] { CBSignClick(); }));
    SetAutoClassValid(true);
    SetAlignClient(true);
}

TQClass_MaskItem_EditValidFloat* TQFRM_MaskItem_EditValidFloat::ValidFloat() const {
    return dynamic_cast<TQClass_MaskItem_EditValidFloat*>(FPropQuarvo);
}

void TQFRM_MaskItem_EditValidFloat::SetupEdits() {
    const TQClass_MaskItem_EditValidFloat* limits = ValidFloat();
    if (!limits) return;
    TFrameSetupScope setup(FInSetup);
    EDPMin->SetIntValue(limits->MinPreDecimals());
    EDPMax->SetIntValue(limits->MaxPreDecimals());
    EDDMin->SetIntValue(limits->MinDecimals());
    EDDMax->SetIntValue(limits->MaxDecimals());
    CBSign->setChecked(limits->Signed());
}

void TQFRM_MaskItem_EditValidFloat::SpinChange(TQuarvoSpinEdit* AEdit) {
    TQClass_MaskItem_EditValidFloat* limits = ValidFloat();
    if (!limits) return;
    const auto value = quint8(AEdit->CheckedIntValue());
    if (AEdit == EDPMin)
        limits->SetMinPreDecimals(value);
    else if (AEdit == EDPMax)
        limits->SetMaxPreDecimals(value);
    else if (AEdit == EDDMin)
        limits->SetMinDecimals(value);
    else
        limits->SetMaxDecimals(value);
    PropertyChange(201);
}

void TQFRM_MaskItem_EditValidFloat::CBSignClick() {
    if (TQClass_MaskItem_EditValidFloat* limits = ValidFloat()) {
        limits->SetSigned(CBSign->isChecked());
        PropertyChange(201);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Range

TQFRM_MaskItem_EditValidRange::TQFRM_MaskItem_EditValidRange(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBMin(NewLabel(this, "LBMin", GetText(5934))),
      EDMin(NewSpin(this, "EDMin", std::numeric_limits<qint32>::max())), LBMax(NewLabel(this, "LBMax", GetText(4082))),
      EDMax(NewSpin(this, "EDMax", std::numeric_limits<qint32>::max())) {
    QGridLayout* grid = TopGrid(this);
    grid->addWidget(LBMin, 0, 0);
    grid->addWidget(EDMin, 0, 1);
    grid->addWidget(LBMax, 1, 0);
    grid->addWidget(EDMax, 1, 1);
    grid->setColumnStretch(2, 1);
    for (TQuarvoSpinEdit* spin : {EDMin, EDMax}) spin->setFixedWidth(110);
    connect(EDMin, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDMinChange(); }));
    connect(EDMax, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDMaxChange(); }));
    SetAutoClassValid(true);
    SetAlignClient(true);
}

TQClass_MaskItem_EditValidRange* TQFRM_MaskItem_EditValidRange::ValidRange() const {
    return dynamic_cast<TQClass_MaskItem_EditValidRange*>(FPropQuarvo);
}

void TQFRM_MaskItem_EditValidRange::SetupEdits() {
    const TQClass_MaskItem_EditValidRange* range = ValidRange();
    if (!range) return;
    TFrameSetupScope setup(FInSetup);
    EDMin->SetIntValue(range->Min());
    EDMax->SetIntValue(range->Max());
}

void TQFRM_MaskItem_EditValidRange::EDMinChange() {
    if (TQClass_MaskItem_EditValidRange* range = ValidRange()) {
        range->SetMin(EDMin->CheckedIntValue());
        PropertyChange(201);
    }
}

void TQFRM_MaskItem_EditValidRange::EDMaxChange() {
    if (TQClass_MaskItem_EditValidRange* range = ValidRange()) {
        range->SetMax(EDMax->CheckedIntValue());
        PropertyChange(201);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Format

TQFRM_MaskItem_EditValidFormat::TQFRM_MaskItem_EditValidFormat(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBF(NewLabel(this, "LBF", GetText(1930))), EDF(Named(new TQuarvoEdit(this), "EDF")) {
    QGridLayout* grid = TopGrid(this);
    grid->addWidget(LBF, 0, 0);
    grid->addWidget(EDF, 0, 1);
    grid->setColumnStretch(1, 1);
    connect(EDF, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { EDFChange(); }));
    SetAutoClassValid(true);
    SetAlignClient(true);
}

TQClass_MaskItem_EditValidFormat* TQFRM_MaskItem_EditValidFormat::ValidFormat() const {
    return dynamic_cast<TQClass_MaskItem_EditValidFormat*>(FPropQuarvo);
}

void TQFRM_MaskItem_EditValidFormat::SetupEdits() {
    const TQClass_MaskItem_EditValidFormat* format = ValidFormat();
    if (!format) return;
    TFrameSetupScope setup(FInSetup);
    EDF->setText(format->Format());
}

void TQFRM_MaskItem_EditValidFormat::EDFChange() {
    if (TQClass_MaskItem_EditValidFormat* format = ValidFormat()) {
        format->SetFormat(EDF->text());
        PropertyChange(201);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Lookup

TQFRM_MaskItem_EditValidLookup::TQFRM_MaskItem_EditValidLookup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NewLabel(this, "LB1", GetText(4228))),
      Lookups(Named(new TQuarvoMemo(this), "Lookups")) {
    Lookups->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lookups->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LB1);
    layout->addWidget(Lookups, 1);
    connect(Lookups, &QPlainTextEdit::textChanged, this, WhenEditing(FInSetup, [this] { LookupsChange(); }));
    SetAutoClassValid(true);
    SetAlignClient(true);
}

TQClass_MaskItem_EditValidLookup* TQFRM_MaskItem_EditValidLookup::ValidLookup() const {
    return dynamic_cast<TQClass_MaskItem_EditValidLookup*>(FPropQuarvo);
}

void TQFRM_MaskItem_EditValidLookup::SetupEdits() {
    const TQClass_MaskItem_EditValidLookup* lookup = ValidLookup();
    const TQClass_StringList* strings = lookup ? lookup->Strings() : nullptr;
    if (!strings) return;
    TFrameSetupScope setup(FInSetup);
    QStringList lines;
    for (int i = 0; i < strings->Count(); ++i) lines << strings->GetString(i);
    Lookups->setPlainText(lines.join(QLatin1Char('\n')));
}

void TQFRM_MaskItem_EditValidLookup::LookupsChange() {
    const TQClass_MaskItem_EditValidLookup* lookup = ValidLookup();
    TQClass_StringList* strings = lookup ? lookup->Strings() : nullptr;
    if (!strings) return;
    strings->SetText(Lookups->toPlainText());
    PropertyChange(201);
}

// ---------------------------------------------------------------------------------------------------------------
// Dictionary

TQFRM_MaskItem_EditValidDictionary::TQFRM_MaskItem_EditValidDictionary(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB2(NewLabel(this, "LB2", GetText(4658))),
      CBDicInpType(Named(new TQuarvoCBDropDownList(this), "CBDicInpType")), LB1(Named(new TQuarvoLabel(this), "LB1")) {
    TStringList types;
    TQClass_FieldDef::BuildDictionaryInputTypeList(types);
    for (int i = 0; i < types.Count(); ++i) CBDicInpType->addItem(types.Strings(i));
    CBDicInpType->setCurrentIndex(-1);
    LB1->SetCaption(GetTextColonSpace(5832) + GetText(4262));
    QGridLayout* grid = TopGrid(this);
    grid->addWidget(LB2, 0, 0);
    grid->addWidget(CBDicInpType, 0, 1);
    grid->addWidget(LB1, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(CBDicInpType, &QComboBox::currentIndexChanged, this,
            WhenEditing(FInSetup, [this] { CBDicInpTypeChange(); }));
    SetAutoClassValid(true);
    SetAlignClient(true);
}

void TQFRM_MaskItem_EditValidDictionary::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FOwnerEdit = AProperty ? AProperty->GetParentClass<TQClass_MaskItem_Edit>() : nullptr;
}

TQClass_MaskItem_EditValidDictionary* TQFRM_MaskItem_EditValidDictionary::ValidDictionary() const {
    return dynamic_cast<TQClass_MaskItem_EditValidDictionary*>(FPropQuarvo);
}

void TQFRM_MaskItem_EditValidDictionary::SetupEdits() {
    const TQClass_MaskItem_EditValidDictionary* dictionary = ValidDictionary();
    if (!dictionary) return;
    TFrameSetupScope setup(FInSetup);
    // the list offers the types 1 to 8 in order
    const int type = int(dictionary->DictionaryInputType());
    CBDicInpType->setCurrentIndex(type >= 1 && type <= CBDicInpType->count() ? type - 1 : -1);
    const TQClass_FieldDef* field = FOwnerEdit ? FOwnerEdit->EditFieldDef : nullptr;
    const QString named = field ? field->Field_Dic() : QString();
    LB1->SetCaption(GetTextColonSpace(5832) + (named.isEmpty() ? GetText(4262) : named));
}

void TQFRM_MaskItem_EditValidDictionary::CBDicInpTypeChange() {
    TQClass_MaskItem_EditValidDictionary* dictionary = ValidDictionary();
    const int index = CBDicInpType->currentIndex();
    if (!dictionary || index < 0) return;
    const auto type = TVAL_InpFldType(index + 1);
    dictionary->SetDictionaryInputType(type);
    if (FOwnerEdit) {
        const bool list = type == TVAL_InpFldType::TVKK_NoEditC || type == TVAL_InpFldType::TVKK_NoEditK ||
                          type == TVAL_InpFldType::TVKK_EditK;
        FOwnerEdit->SetValidationType(list ? TVAL_VType::VDictComboV : TVAL_VType::VDictV);
    }
    PropertyChange(201);
}

} // namespace quarvo
