/*
 * Edits a pen line, a tick line and a whole axis in three nested frames. The axis frame holds one
 * line frame and two tick frames, and a tick frame creates its own line frame when it first
 * receives an object, so objects and set-up calls travel from the outer frame to the inner ones.
 * The fields write straight into the property object, scaled to its stored integers, and then post
 * 201, or 202 for the automatic tick length. FInSetup is set while fields are loaded, because a
 * text field reports a loaded value just like a typed one.
 */
#include "pages/graphic/TQFRM_LinePages.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// The limits and the step are in the unit the user sees; the handlers convert to the stored
// integers.
TQuarvoSpinEdit* Spin(const char* AName, TQuarvoSpinValueType AType, int ADecimals, double AMin, double AMax,
                      double AIncrement, QWidget* AParent) {
    auto* Field = new TQuarvoSpinEdit(AParent);
    Field->setObjectName(QLatin1String(AName));
    Field->SetSpinValueType(AType);
    Field->SetFloatDecimals(quint8(ADecimals));
    Field->SetMinValue(AMin);
    Field->SetMaxValue(AMax);
    Field->SetIncrement(AIncrement);
    return Field;
}

} // namespace

// ---- the line ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_BasicLineHorz)

TQFRM_BasicLineHorz::TQFRM_BasicLineHorz(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(6, 4, 6, 4);
    TypeBox = new TQuarvoGDIComboBox(this);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->SetGDIStyle(TSignStyle::sbsLine);
    ColorBox = new TQuarvoGDIComboBox(this);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    RBMM = new QRadioButton(QStringLiteral("mm"), this);
    RBPixel = new QRadioButton(GetText(2639), this);
    // The limits of 0.01 and 50 mm become 1 and 5000 in hundredths, which fits the quint16 of the
    // line width.
    EdWidthHMM = Spin("EdWidthHMM", TQuarvoSpinValueType::vtFloat, 2, 0.01, 50, 0.1, this);
    EdWidthPixel = Spin("EdWidthPixel", TQuarvoSpinValueType::vtInteger, 0, 1, 50, 1, this);
    EdWidthPixel->setMaxLength(2);
    Grid->addWidget(TypeBox, 0, 0, 1, 2);
    Grid->addWidget(ColorBox, 1, 0, 1, 2);
    Grid->addWidget(RBMM, 2, 0);
    Grid->addWidget(EdWidthHMM, 2, 1);
    Grid->addWidget(RBPixel, 3, 0);
    Grid->addWidget(EdWidthPixel, 3, 1);
    // A negative index, as with no entry chosen, is taken as style 0; cast directly, -1 would
    // become 255.
    connect(TypeBox, &TQuarvoGDIComboBox::Change, this,
            [this] { Edit([&](TQClass_Line& L) { L.SetStyle(quint8(std::max(0, TypeBox->GDIIndex()))); }); });
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this,
            [this] { Edit([&](TQClass_Line& L) { L.SetColor(ColorBox->GDIColor()); }); });
    // One handler serves both buttons, since RBMM alone tells which of the two is on. The width
    // fields then follow the value the line has taken.
    for (QRadioButton* RB : {RBMM, RBPixel})
        connect(RB, &QRadioButton::clicked, this, [this] {
            Edit([&](TQClass_Line& L) {
                L.SetExtendedPen(RBMM->isChecked());
                EnableWidths(L.ExtendedPen());
            });
        });
    // Stored in hundredths of a millimetre and rounded, not cut off: 0.29 * 100 is slightly below
    // 29 in floating point and would otherwise be stored as 28.
    connect(EdWidthHMM, &QLineEdit::textChanged, this, [this] {
        Edit([&](TQClass_Line& L) { L.SetWidthHMM(quint16(std::lround(EdWidthHMM->CheckedValue() * 100))); });
    });
    // The stored pixel width is one less than the shown one: 1 is stored as 0 and 3 as 2.
    // SetupEdits adds the 1 again.
    connect(EdWidthPixel, &QLineEdit::textChanged, this, [this] {
        Edit([&](TQClass_Line& L) { L.SetWidth(quint8(std::lround(EdWidthPixel->CheckedValue()) - 1)); });
    });
    FInSetup = false;
}

// Null when the frame has no object or one of another class; Edit and SetupEdits then leave
// without doing anything.
TQClass_Line* TQFRM_BasicLineHorz::Line() const {
    return dynamic_cast<TQClass_Line*>(GetPropertyClassObject());
}

// The common path of the fields of this frame: nothing during set-up, nothing without a line,
// otherwise the change first and then the code, so that the receiver sees the new value.
template <class F> void TQFRM_BasicLineHorz::Edit(F AChange) {
    if (FInSetup) return;
    GuardedCall([&] {
        TQClass_Line* L = Line();
        if (!L) return;
        AChange(*L);
        PropertyChange(201);
    });
}

// Exactly one of the two width fields is open, the one whose unit the pen uses.
void TQFRM_BasicLineHorz::EnableWidths(bool AExtended) {
    EdWidthHMM->setEnabled(AExtended);
    EdWidthPixel->setEnabled(!AExtended);
}

void TQFRM_BasicLineHorz::SetupEdits() {
    // Qt sends textChanged for values set by code too. Without the latch, loading the fields would
    // write them back to the line and post 201.
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Line* L = Line();
    if (!L) return;
    ColorBox->SetGDIColor(L->Color());
    TypeBox->SetGDIIndex(L->Style());
    (L->ExtendedPen() ? RBMM : RBPixel)->setChecked(true);
    // The divisor is a floating-point number on purpose: 25 shows as 0.25, while an integer
    // division would give 0.
    EdWidthHMM->SetValue(L->WidthHMM() / 100.0);
    EdWidthPixel->SetValue(L->Width() + 1);
    EnableWidths(L->ExtendedPen());
}

void TQFRM_BasicLineHorz::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values below are for show; the latch keeps them from reaching a line.
    const ScopedValue<bool> Setup(FInSetup, true);
    ColorBox->SetGDIColor(16711680);
    TypeBox->SetGDIIndex(1);
    RBMM->setChecked(true);
    EdWidthHMM->SetValue(0.1);
    EdWidthPixel->SetValue(1);
    EnableWidths(true);
}

// ---- the tick line ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_BasicTickLineHorz)

TQFRM_BasicTickLineHorz::TQFRM_BasicTickLineHorz(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(6, 4, 6, 4);
    auto* Row = new QGridLayout;
    LBL = new TQuarvoLabel(this);
    LBL->SetCaption(GetText(1363) + QLatin1Char(':'));
    // a byte of tenths holds 25.5 mm at most: the field stops there so that a stored length keeps its meaning
    EDTickLen = Spin("EDTickLen", TQuarvoSpinValueType::vtFloat, 1, 0, 25.5, 1, this);
    CBAuto = new QCheckBox(GetText(1139), this);
    Row->addWidget(LBL, 0, 0);
    Row->addWidget(EDTickLen, 0, 1);
    // column 2 is kept for a host's unit label
    Row->addWidget(CBAuto, 0, 3);
    Column->addLayout(Row);
    // Kept so that TQFRM_Axis can put its unit label into the free column of this row.
    LengthRow = Row;
    grp_Align = new QGroupBox(GetText(1168), this);
    auto* Align = new QVBoxLayout(grp_Align);
    rbt_Top = new QRadioButton(GetText(1020), grp_Align);
    rbt_Center = new QRadioButton(GetText(1018), grp_Align);
    rbt_Bottom = new QRadioButton(GetText(1021), grp_Align);
    // Each button is paired with the anchor value it stores; SetupEdits must use the same numbers
    // to choose the button.
    const std::array<std::pair<QRadioButton*, quint8>, 3> Anchors = {
        std::pair{rbt_Top, quint8(6)}, std::pair{rbt_Center, quint8(4)}, std::pair{rbt_Bottom, quint8(8)}};
    for (auto [RB, Value] : Anchors) {
        Align->addWidget(RB);
        // Value is copied under its own name because a structured binding cannot be captured
        // directly before C++20.
        connect(RB, &QRadioButton::clicked, this, [this, Value = Value] {
            if (FInSetup) return;
            GuardedCall([&] {
                if (TQClass_TickLine* T = TickLine()) T->SetTickAnchor(Value), PropertyChange(201);
            });
        });
    }
    Column->addWidget(grp_Align);
    // The length is stored in tenths of a millimetre: 2.5 becomes 25, and the field's limit of
    // 25.5 becomes 255, the highest value of a quint8.
    connect(EDTickLen, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_TickLine* T = TickLine())
                T->SetTickLength(quint8(std::lround(EDTickLen->CheckedValue() * 10))), PropertyChange(201);
        });
    });
    connect(CBAuto, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CBAutoClick(); });
    });
    FInSetup = false;
}

TQClass_TickLine* TQFRM_BasicTickLineHorz::TickLine() const {
    return dynamic_cast<TQClass_TickLine*>(GetPropertyClassObject());
}

// The line frame is created on the first call and kept for later objects. Whether the alignment
// group shows is settled in that same call: only if the first tick line lies within a
// TQClass_DrawQDChart. A null or foreign object hands null on to the line frame.
void TQFRM_BasicTickLineHorz::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_TickLine* T = TickLine();
    if (!LineFrame) {
        const bool InDiagram = T && T->GetParentClass<TQClass_DrawQDChart>();
        grp_Align->setVisible(InDiagram);
        LineFrame = static_cast<TQFRM_BasicLineHorz*>(
            CreateSubFrame(TQFRM_BasicLineHorz::Class(), this, QStringLiteral("SubFrameLine"), 0, 0));
        layout()->addWidget(LineFrame);
    }
    LineFrame->SetPropertyClassObject(T ? T->Line() : nullptr, AParentFrameHandler);
}

// An anchor other than 4 or 8 shows as top. The length field is locked while the length is
// automatic.
void TQFRM_BasicTickLineHorz::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_TickLine* T = TickLine();
    if (!T) return;
    EDTickLen->SetValue(T->TickLength() / 10.0);
    CBAuto->setChecked(T->AutoLength());
    EDTickLen->setEnabled(!T->AutoLength());
    (T->TickAnchor() == 4 ? rbt_Center : T->TickAnchor() == 8 ? rbt_Bottom : rbt_Top)->setChecked(true);
    // The line frame does not exist until SetPropertyClassObject has run, hence the test.
    if (LineFrame) LineFrame->SetupEdits();
}

// Switching on puts the default into both the field and the tick line: a DefaultLength of 20 shows
// as 2 mm. Switching off keeps the current length and just opens the field for input.
void TQFRM_BasicTickLineHorz::CBAutoClick() {
    TQClass_TickLine* T = TickLine();
    if (!T) return;
    T->SetAutoLength(CBAuto->isChecked());
    if (CBAuto->isChecked()) {
        // Keeps the field's own handler quiet, so one click posts 202 alone and not 201 before it.
        const ScopedValue<bool> Setup(FInSetup, true);
        EDTickLen->SetValue(T->DefaultLength / 10.0);
        EDTickLen->setEnabled(false);
        // Written here directly, since the field's handler, which would normally store the length,
        // is held off by the latch.
        T->SetTickLength(T->DefaultLength);
    } else {
        EDTickLen->setEnabled(true);
    }
    PropertyChange(202);
}

void TQFRM_BasicTickLineHorz::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // With the latch set, the sample length of 2 mm stays in the field and is not stored in a tick
    // line.
    const ScopedValue<bool> Setup(FInSetup, true);
    CBAuto->setChecked(true);
    EDTickLen->setEnabled(false);
    EDTickLen->SetValue(2);
}

// ---- the axis ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_Axis)

TQFRM_Axis::TQFRM_Axis(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(4, 4, 4, 4);
    auto Caption = [this](quint16 AText) {
        auto* L = new TQuarvoLabel(this);
        L->SetCaption(GetText(AText) + QLatin1Char(':'));
        return L;
    };
    LBA = Caption(3058);
    Column->addWidget(LBA);
    // The cast relies on the class passed to CreateSubFrame, so the two must be changed together.
    AxisFrame = static_cast<TQFRM_BasicLineHorz*>(
        CreateSubFrame(TQFRM_BasicLineHorz::Class(), this, QStringLiteral("SubFrameAxis"), 0, 0));
    Column->addWidget(AxisFrame);
    auto* BV1 = new TQuarvoBevel(this);
    BV1->setObjectName(QStringLiteral("BV1"));
    Column->addWidget(BV1);
    Column->addSpacing(12);
    LBM = Caption(3056);
    Column->addWidget(LBM);
    MainTickFrame = static_cast<TQFRM_BasicTickLineHorz*>(
        CreateSubFrame(TQFRM_BasicTickLineHorz::Class(), this, QStringLiteral("SubFrameMain"), 0, 0));
    Column->addWidget(MainTickFrame);
    auto* BV2 = new TQuarvoBevel(this);
    BV2->setObjectName(QStringLiteral("BV2"));
    Column->addWidget(BV2);
    Column->addSpacing(12);
    LBH = Caption(3057);
    Column->addWidget(LBH);
    HelpTickFrame = static_cast<TQFRM_BasicTickLineHorz*>(
        CreateSubFrame(TQFRM_BasicTickLineHorz::Class(), this, QStringLiteral("SubFrameHelp"), 0, 0));
    Column->addWidget(HelpTickFrame);
    Column->addStretch(1);
    // Places the label in column 2 of the tick frame's row, between the field and the automatic
    // box. The tick frame is the label's parent and deletes it with itself.
    auto Unit = [](TQFRM_BasicTickLineHorz* ATick, const char* AName) {
        auto* L = new TQuarvoLabel(ATick);
        L->setObjectName(QLatin1String(AName));
        L->SetCaption(QStringLiteral("mm"));
        ATick->LengthRow->addWidget(L, 0, 2);
        return L;
    };
    LBMM1 = Unit(MainTickFrame, "LBMM1");
    LBMM2 = Unit(HelpTickFrame, "LBMM2");
    FInSetup = false;
}

// An object that is not an axis, or none, gives null to the three inner frames, so they do not
// keep parts of an earlier axis.
void TQFRM_Axis::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* A = dynamic_cast<TQClass_Axis*>(AProperty);
    AxisFrame->SetPropertyClassObject(A ? A->AxisLine() : nullptr, AParentFrameHandler);
    MainTickFrame->SetPropertyClassObject(A ? A->MainTick() : nullptr, AParentFrameHandler);
    HelpTickFrame->SetPropertyClassObject(A ? A->HelpTick() : nullptr, AParentFrameHandler);
}

void TQFRM_Axis::SetupEdits() {
    // Covers this frame only; the inner frames set their own latch in their SetupEdits.
    const ScopedValue<bool> Setup(FInSetup, true);
    AxisFrame->SetupEdits();
    MainTickFrame->SetupEdits();
    HelpTickFrame->SetupEdits();
}

void RegisterLinePages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_BasicLineHorz::Class(), TQFRM_BasicTickLineHorz::Class(), TQFRM_Axis::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
