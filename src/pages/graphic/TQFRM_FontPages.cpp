/*
 * Builds the font pages from small parts that edit one shared font object. A control's signal goes
 * through Edit, which changes the font and then posts a change code; SetupEdits goes the other way
 * and fills the controls from the font with FInSetup set, so that filling does not count as
 * editing. The composites create two parts, hand both the same object and forward SetupEdits to
 * them. The sample text is drawn from the font object, so a change has to be stored before the
 * sample is updated.
 */
#include "pages/graphic/TQFRM_FontPages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// The style selects what the box offers: faces, colours or character sets. It is set here, before
// the callers connect the Change signal.
TQuarvoGDIComboBox* GDIBox(TSignStyle AStyle, const char* AName, QWidget* AParent) {
    auto* Box = new TQuarvoGDIComboBox(AParent);
    Box->setObjectName(QLatin1String(AName));
    Box->SetGDIStyle(AStyle);
    return Box;
}

QRadioButton* Radio(quint16 AText, QWidget* AParent) {
    return new QRadioButton(GetText(AText), AParent);
}

// The field works in whole degrees from 0 to 359, with steps of 5; the font keeps tenths of a
// degree, and the conversion is done where the field is read and filled.
TQuarvoSpinEdit* AngleField(QWidget* AParent) {
    auto* Field = new TQuarvoSpinEdit(AParent);
    Field->setObjectName(QStringLiteral("EdAngle"));
    Field->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Field->SetMinValue(0);
    Field->SetMaxValue(359);
    Field->SetIncrement(5);
    Field->setMaxLength(3);
    return Field;
}

} // namespace

// ---- the shared part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontPart)

TQFRM_FontPart::TQFRM_FontPart(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    // Runs before the constructors of the derived parts, so these create and connect their
    // controls with the guard already off.
    FInSetup = false;
}

// Null when no object is set or when it is not a font; callers have to check.
TQClass_Font* TQFRM_FontPart::Font() const {
    return dynamic_cast<TQClass_Font*>(GetPropertyClassObject());
}

// The common path for user edits in the font parts. The change is applied before the code is
// posted, so whoever handles the code finds the new value in the font. During setup or without a
// font neither happens. The template body is in this source file, so it can only be used by the
// parts defined here.
template <class F> void TQFRM_FontPart::Edit(quint16 ACode, F AChange) {
    if (FInSetup) return;
    GuardedCall([&] {
        TQClass_Font* F_ = Font();
        if (!F_) return;
        AChange(*F_);
        PropertyChange(ACode);
    });
}

// ---- the basic part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontBasic)

TQFRM_FontBasic::TQFRM_FontBasic(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(6, 4, 6, 4);
    CBFontName = GDIBox(TSignStyle::sbsFont, "CBFontName", this);
    LBSize = new TQuarvoLabel(this);
    LBSize->SetCaption(GetTextColon(3045));
    EdSize = new TQuarvoSpinEdit(this);
    EdSize->setObjectName(QStringLiteral("EdSize"));
    EdSize->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EdSize->SetMinValue(1);
    EdSize->SetMaxValue(1000);
    EdSize->SetIncrement(1);
    EdSize->setMaxLength(4);
    BBold = new QCheckBox(GetText(3046), this);
    BItalic = new QCheckBox(GetText(3047), this);
    BUnderline = new QCheckBox(GetText(3048), this);
    BStrikeOut = new QCheckBox(GetText(3049), this);
    CBFontColor = GDIBox(TSignStyle::sbsColor, "CBFontColor", this);
    LBChar = new TQuarvoLabel(this);
    LBChar->SetCaption(GetTextColon(2195));
    CBFontCharSet = GDIBox(TSignStyle::sbsCharSet, "CBFontCharSet", this);
    PVPanel = new TQuarvoCaptionPanel(this);
    PVPanel->setObjectName(QStringLiteral("PVPanel"));
    PVPanel->SetCaption(QStringLiteral("AaBbCc"));
    PVPanel->setMinimumHeight(48);
    PVPanel->setAutoFillBackground(true);
    Grid->addWidget(CBFontName, 0, 0, 1, 2);
    Grid->addWidget(LBSize, 1, 0);
    Grid->addWidget(EdSize, 1, 1);
    Grid->addWidget(BBold, 2, 0);
    Grid->addWidget(BItalic, 2, 1);
    Grid->addWidget(BUnderline, 3, 0);
    Grid->addWidget(BStrikeOut, 3, 1);
    Grid->addWidget(CBFontColor, 4, 0, 1, 2);
    Grid->addWidget(LBChar, 5, 0);
    Grid->addWidget(CBFontCharSet, 5, 1);
    Grid->addWidget(PVPanel, 6, 0, 1, 2);

    connect(CBFontName, &TQuarvoGDIComboBox::Change, this, [this] {
        Edit(202, [&](TQClass_Font& F) {
            F.SetFontName(CBFontName->GDIFontName());
            // A new face drops the character set chosen for the old one and starts again with 1.
            F.SetFontCharSet(1);
            // The character set box is refilled for the new face. The guard keeps its Change
            // signal from starting a second edit inside this one; it ends with the lambda, before
            // code 202 is posted.
            const ScopedValue<bool> Setup(FInSetup, true);
            CBFontCharSet->SetCharSetFontName(F.FontName());
            CBFontCharSet->SetCharSet(F.FontCharSet());
            UpdateSample();
        });
    });
    connect(EdSize, &QLineEdit::textChanged, this, [this] {
        Edit(202, [&](TQClass_Font& F) {
            // An emptied field, as happens while a new number is being typed, stores size 8 and
            // leaves the field empty. Otherwise the value is rounded to a whole number.
            F.SetFontSize(EdSize->text().trimmed().isEmpty() ? 8 : quint16(std::lround(EdSize->Value())));
            UpdateSample();
        });
    });
    connect(BBold, &QCheckBox::clicked, this, [this] {
        // The comma operator stores the style first and then redraws the sample, which reads the
        // font and not the check box. The handlers below rely on the same order.
        Edit(202, [&](TQClass_Font& F) { F.SetFontBold(BBold->isChecked()), UpdateSample(); });
    });
    connect(BItalic, &QCheckBox::clicked, this, [this] {
        Edit(202, [&](TQClass_Font& F) { F.SetFontItalic(BItalic->isChecked()), UpdateSample(); });
    });
    connect(BUnderline, &QCheckBox::clicked, this, [this] {
        Edit(201, [&](TQClass_Font& F) { F.SetFontUnderline(BUnderline->isChecked()), UpdateSample(); });
    });
    connect(BStrikeOut, &QCheckBox::clicked, this, [this] {
        Edit(201, [&](TQClass_Font& F) { F.SetFontStrikeOut(BStrikeOut->isChecked()), UpdateSample(); });
    });
    connect(CBFontColor, &TQuarvoGDIComboBox::Change, this, [this] {
        Edit(201, [&](TQClass_Font& F) { F.SetFontColor(CBFontColor->GDIColor()), UpdateSample(); });
    });
    // the sample does not show the character set
    connect(CBFontCharSet, &TQuarvoGDIComboBox::Change, this,
            [this] { Edit(201, [&](TQClass_Font& F) { F.SetFontCharSet(CBFontCharSet->CharSet()); }); });
}

void TQFRM_FontBasic::SetupEdits() {
    // SetValue and the boxes' setters may emit the signals connected in the constructor; the guard
    // stops these from changing the font that is just being read.
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Font* F = Font();
    if (!F) return;
    CBFontName->SetGDIFontName(F->FontName());
    // The box is told the face before SetCharSet selects the entry further down, in the same order
    // as after a change of face.
    CBFontCharSet->SetCharSetFontName(F->FontName());
    EdSize->SetValue(F->FontSize());
    CBFontColor->SetGDIColor(F->FontColor());
    CBFontCharSet->SetCharSet(F->FontCharSet());
    BBold->setChecked(F->FontBold());
    BItalic->setChecked(F->FontItalic());
    BUnderline->setChecked(F->FontUnderline());
    BStrikeOut->setChecked(F->FontStrikeOut());
    UpdateSample();
}

// Copies the stored font to the sample label. It posts no code and changes nothing in the font, so
// it can be called both from setup and from inside an edit.
void TQFRM_FontBasic::UpdateSample() {
    TQClass_Font* F = Font();
    if (!F) return;
    TQuarvoLabel* Sample = PVPanel->CaptionLabel();
    QFont SampleFont(F->FontName());
    // QFont accepts only point sizes above zero, so a stored size of 0 is shown as 1.
    SampleFont.setPointSize(std::max(1, int(F->FontSize())));
    SampleFont.setBold(F->FontBold());
    SampleFont.setItalic(F->FontItalic());
    SampleFont.setUnderline(F->FontUnderline());
    SampleFont.setStrikeOut(F->FontStrikeOut());
    Sample->setFont(SampleFont);
    // Only the text colour is replaced in a copy of the label's palette; its other colours stay.
    QPalette Colours = Sample->palette();
    Colours.setColor(QPalette::WindowText, TColorToQColor(F->FontColor()));
    Sample->setPalette(Colours);
    // The label is sized again because a new face or size changes the room the text needs.
    Sample->adjustSize();
}

void TQFRM_FontBasic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_FontPart::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The face and colour set here are samples for the help mode; the guard keeps them out of the
    // font.
    const ScopedValue<bool> Setup(FInSetup, true);
    CBFontName->SetGDIFontName(QStringLiteral("Arial"));
    CBFontColor->SetGDIColor(0);
}

// ---- horizontal alignment and angle ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontAlignPart)

TQFRM_FontAlignPart::TQFRM_FontAlignPart(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    GBAlign = new QGroupBox(GetText(1168), this);
    LBAngle = new TQuarvoLabel(GBAlign);
    LBAngle->SetCaption(GetTextColon(1202));
    EdAngle = AngleField(GBAlign);
    RB1 = Radio(1017, GBAlign);
    RB2 = Radio(1018, GBAlign);
    RB3 = Radio(1019, GBAlign);
    connect(EdAngle, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { EdAngleChange(); });
    });
}

// Callers have to set FInSetup first, because SetValue on the angle field would otherwise run
// EdAngleChange. An alignment that is neither left nor right selects the centre button.
void TQFRM_FontAlignPart::SetupAlignAndAngle() {
    TQClass_Font* F = Font();
    if (!F) return;
    if (F->TextAlignLeft())
        RB1->setChecked(true);
    else if (F->TextAlignRight())
        RB3->setChecked(true);
    else
        RB2->setChecked(true);
    // Tenths become degrees: a stored 450 is shown as 45.
    EdAngle->SetValue(F->FontAngle() / 10);
}

// Left is also the result when no button is checked. The vertical part is missing here and is
// added by the callers.
quint16 TQFRM_FontAlignPart::HorizontalFlags() const {
    return RB2->isChecked() ? 6 : RB3->isChecked() ? 2 : 0;
}

// Degrees become tenths: 45 is stored as 450, and the largest value, 359, as 3590, which fits the
// 16 bits.
void TQFRM_FontAlignPart::EdAngleChange() {
    Edit(202, [&](TQClass_Font& F) { F.SetFontAngle(quint16(std::lround(EdAngle->CheckedValue() * 10))); });
}

// ---- the extended part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontExtended)

TQFRM_FontExtended::TQFRM_FontExtended(QWidget* AOwner) : TQFRM_FontAlignPart(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(6, 4, 6, 4);
    auto* Grid = new QGridLayout(GBAlign);
    RB4 = Radio(1020, GBAlign);
    RB5 = Radio(1021, GBAlign);
    auto* PNH = new QWidget(GBAlign);
    auto* H = new QVBoxLayout(PNH);
    // Qt makes radio buttons with the same parent exclude each other. The horizontal and vertical
    // buttons therefore need separate panels; with one parent, choosing "bottom" would clear the
    // horizontal choice.
    for (QRadioButton* RB : {RB1, RB2, RB3}) RB->setParent(PNH), H->addWidget(RB);
    auto* PNV = new QWidget(GBAlign);
    auto* V = new QVBoxLayout(PNV);
    for (QRadioButton* RB : {RB4, RB5}) RB->setParent(PNV), V->addWidget(RB);
    Grid->addWidget(LBAngle, 0, 0);
    Grid->addWidget(EdAngle, 0, 1);
    Grid->addWidget(PNH, 1, 0);
    Grid->addWidget(PNV, 1, 1);
    Column->addWidget(GBAlign);
    CBOpaque = new QCheckBox(GetText(1012), this);
    CBBackColor = GDIBox(TSignStyle::sbsColor, "CBBackColor", this);
    Column->addWidget(CBOpaque);
    Column->addWidget(CBBackColor);
    // All five buttons share one handler, because the font keeps both directions in a single value
    // that is written as a whole.
    for (QRadioButton* RB : {RB1, RB2, RB3, RB4, RB5})
        connect(RB, &QRadioButton::clicked, this, [this] { AlignClick(); });
    // The check box says opaque while the font stores transparent, so the value is inverted here
    // and again in SetupEdits.
    connect(CBOpaque, &QCheckBox::clicked, this,
            [this] { Edit(201, [&](TQClass_Font& F) { F.SetTransparent(!CBOpaque->isChecked()); }); });
    connect(CBBackColor, &TQuarvoGDIComboBox::Change, this,
            [this] { Edit(201, [&](TQClass_Font& F) { F.SetBackColor(CBBackColor->GDIColor()); }); });
}

void TQFRM_FontExtended::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Font* F = Font();
    if (!F) return;
    // Also fills the horizontal buttons and the angle, under the guard set above. The vertical
    // buttons exist only in this class and are set next.
    SetupAlignAndAngle();
    (F->TextAlignBottom() ? RB5 : RB4)->setChecked(true);
    CBOpaque->setChecked(!F->Transparent());
    CBBackColor->SetGDIColor(F->BackColor());
}

void TQFRM_FontExtended::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_FontAlignPart::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Selects left and the first vertical button as samples without touching the font.
    const ScopedValue<bool> Setup(FInSetup, true);
    RB1->setChecked(true);
    RB4->setChecked(true);
}

// Builds the value from both groups: centre gives 6 and the lower vertical button adds 8, so the
// two together store 14. Right with the upper button stores 2.
void TQFRM_FontExtended::AlignClick() {
    Edit(202, [&](TQClass_Font& F) { F.SetTextAlign(quint16(HorizontalFlags() + (RB5->isChecked() ? 8 : 0))); });
}

// ---- the background part ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontOpaque)

TQFRM_FontOpaque::TQFRM_FontOpaque(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(6, 4, 6, 4);
    CBOpaque = new QCheckBox(GetText(1012), this);
    CBBackColor = GDIBox(TSignStyle::sbsColor, "CBBackColor", this);
    Row->addWidget(CBOpaque);
    Row->addWidget(CBBackColor, 1);
    connect(CBOpaque, &QCheckBox::clicked, this,
            [this] { Edit(201, [&](TQClass_Font& F) { F.SetTransparent(!CBOpaque->isChecked()); }); });
    connect(CBBackColor, &TQuarvoGDIComboBox::Change, this,
            [this] { Edit(201, [&](TQClass_Font& F) { F.SetBackColor(CBBackColor->GDIColor()); }); });
}

void TQFRM_FontOpaque::SetupEdits() {
    // Guards the colour box, whose Change signal would write the colour back. The check box is
    // connected to clicked, which setChecked does not emit.
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Font* F = Font();
    if (!F) return;
    CBOpaque->setChecked(!F->Transparent());
    CBBackColor->SetGDIColor(F->BackColor());
}

void TQFRM_FontOpaque::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQFRM_FontPart::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample colour goes to the box only, not to the font.
    const ScopedValue<bool> Setup(FInSetup, true);
    CBBackColor->SetGDIColor(16777215);
}

// ---- angle and horizontal alignment ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontAngleHorAlign)

TQFRM_FontAngleHorAlign::TQFRM_FontAngleHorAlign(QWidget* AOwner) : TQFRM_FontAlignPart(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(6, 4, 6, 4);
    auto* Grid = new QGridLayout(GBAlign);
    Grid->addWidget(LBAngle, 0, 0);
    Grid->addWidget(EdAngle, 0, 1);
    // The three buttons keep the group box as their common parent. That is enough here, as there
    // is no second group to keep apart.
    Grid->addWidget(RB1, 1, 0);
    Grid->addWidget(RB2, 2, 0);
    Grid->addWidget(RB3, 3, 0);
    Column->addWidget(GBAlign);
    for (QRadioButton* RB : {RB1, RB2, RB3}) connect(RB, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
}

void TQFRM_FontAngleHorAlign::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    // Checks for a missing font itself, so no check is needed here.
    SetupAlignAndAngle();
}

// This part has no vertical buttons, so the bottom flag is taken from the font. With a bottom
// alignment stored, a click on right gives 2 + 8 = 10; without the flag it gives 2. Leaving it out
// would silently reset the vertical alignment.
void TQFRM_FontAngleHorAlign::RBAlignClick() {
    Edit(202, [&](TQClass_Font& F) {
        F.SetTextAlign(quint16(HorizontalFlags() + (F.TextAlignBottom() ? 8 : 0)));
    });
}

// ---- special alignment ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontSpecialAlign)

TQFRM_FontSpecialAlign::TQFRM_FontSpecialAlign(QWidget* AOwner) : TQFRM_FontPart(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(6, 4, 6, 4);
    GBAlign = new QGroupBox(GetText(1818), this);
    auto* Grid = new QGridLayout(GBAlign);
    // One panel per direction, so that the buttons exclude each other only within their own group.
    auto* PNH = new QWidget(GBAlign);
    auto* PNV = new QWidget(GBAlign);
    auto* H = new QVBoxLayout(PNH);
    auto* V = new QVBoxLayout(PNV);
    RB1 = Radio(1017, PNH);
    RB2 = Radio(1018, PNH);
    RB3 = Radio(1019, PNH);
    RB4 = Radio(1020, PNV);
    RB5 = Radio(1018, PNV);
    RB6 = Radio(1021, PNV);
    const std::array<QRadioButton*, 3> Hor = {RB1, RB2, RB3};
    const std::array<QRadioButton*, 3> Ver = {RB4, RB5, RB6};
    // The position in the array is the stored value: 0, 1 or 2 from first to last button. The
    // order of the arrays must therefore match the one used in SetupEdits. The handlers capture i
    // by value, since they run long after the loop has ended.
    for (quint8 i = 0; i < 3; ++i) {
        H->addWidget(Hor[i]);
        V->addWidget(Ver[i]);
        connect(Hor[i], &QRadioButton::clicked, this,
                [this, i] { Edit(201, [&](TQClass_Font& F) { F.SetSpecialHorAlign(i); }); });
        connect(Ver[i], &QRadioButton::clicked, this,
                [this, i] { Edit(201, [&](TQClass_Font& F) { F.SetSpecialVerAlign(i); }); });
    }
    Grid->addWidget(PNH, 0, 0);
    Grid->addWidget(PNV, 0, 1);
    Column->addWidget(GBAlign);
}

void TQFRM_FontSpecialAlign::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TQClass_Font* F = Font();
    if (!F) return;
    // a value outside 0..2 selects no button of its group
    for (auto [Group, Value] : {std::pair{std::array<QRadioButton*, 3>{RB1, RB2, RB3}, F->SpecialHorAlign()},
                                std::pair{std::array<QRadioButton*, 3>{RB4, RB5, RB6}, F->SpecialVerAlign()}}) {
        // An exclusive group does not let its checked button be unchecked, so exclusiveness is
        // switched off for each button while it is cleared. Without this, the choice of the font
        // shown before could remain when the new value selects nothing.
        for (QRadioButton* RB : Group) {
            RB->setAutoExclusive(false);
            RB->setChecked(false);
            RB->setAutoExclusive(true);
        }
        // The test also keeps the index inside the array of three.
        if (Value < 3) Group[Value]->setChecked(true);
    }
}

// ---- composites ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontComposite)

TQFRM_FontComposite::TQFRM_FontComposite(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    BasicFrame = static_cast<TQFRM_FontBasic*>(
        CreateSubFrame(TQFRM_FontBasic::Class(), this, QStringLiteral("SubFrameBasic"), 0, 0));
    Column->addWidget(BasicFrame);
    FInSetup = false;
}

// Meant to be called once, from the constructor of a derived composite. Only the last frame added
// is kept in FSecond and receives the object and SetupEdits. The cast of the layout holds because
// the constructor above installed a QVBoxLayout. The stretch goes in last, so spare height
// collects below the parts.
TQ3PropertyFrame* TQFRM_FontComposite::AddSecondPart(TQ3PropertyFrameClass AClass, const QString& AName) {
    FSecond = CreateSubFrame(AClass, this, AName, 0, BasicFrame->BottomEnd());
    auto* Column = static_cast<QVBoxLayout*>(layout());
    Column->addWidget(FSecond);
    Column->addStretch(1);
    return FSecond;
}

// Both parts must receive the object, as each looks up its font by itself; a part without one
// would ignore its edits.
void TQFRM_FontComposite::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BasicFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (FSecond) FSecond->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_FontComposite::SetupEdits() {
    {
        // The inner block ends the guard before FInSetup is set to false below. Otherwise the
        // guard would put the earlier value back when the method returns and undo that assignment.
        const ScopedValue<bool> Setup(FInSetup, true);
        BasicFrame->SetupEdits();
        if (FSecond) FSecond->SetupEdits();
    }
    FInSetup = false;
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_Font)

TQFRM_Font::TQFRM_Font(QWidget* AOwner) : TQFRM_FontComposite(AOwner) {
    // Points to the same frame the base class keeps in FSecond, with its real type. The cast is
    // right only as long as it matches the class passed to AddSecondPart; this holds for the three
    // composites below as well.
    ExtendedFrame = static_cast<TQFRM_FontExtended*>(
        AddSecondPart(TQFRM_FontExtended::Class(), QStringLiteral("SubFrameExtended")));
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontBasicOpaque)

TQFRM_FontBasicOpaque::TQFRM_FontBasicOpaque(QWidget* AOwner) : TQFRM_FontComposite(AOwner) {
    OpaqueFrame =
        static_cast<TQFRM_FontOpaque*>(AddSecondPart(TQFRM_FontOpaque::Class(), QStringLiteral("SubFrameOpaque")));
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontBasicAngleHorAlign)

TQFRM_FontBasicAngleHorAlign::TQFRM_FontBasicAngleHorAlign(QWidget* AOwner) : TQFRM_FontComposite(AOwner) {
    AngleFrame = static_cast<TQFRM_FontAngleHorAlign*>(
        AddSecondPart(TQFRM_FontAngleHorAlign::Class(), QStringLiteral("SubFrameAngle")));
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_FontBasicSpecialAlign)

TQFRM_FontBasicSpecialAlign::TQFRM_FontBasicSpecialAlign(QWidget* AOwner) : TQFRM_FontComposite(AOwner) {
    AlignFrame = static_cast<TQFRM_FontSpecialAlign*>(
        AddSecondPart(TQFRM_FontSpecialAlign::Class(), QStringLiteral("SubFrameAlign")));
}

// Registers the five single parts and the four composites. The shared bases TQFRM_FontPart,
// TQFRM_FontAlignPart and TQFRM_FontComposite are left out, as they are not complete pages. A new
// font page has to be added to this list.
void RegisterFontPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_FontBasic::Class(), TQFRM_FontExtended::Class(), TQFRM_FontOpaque::Class(),
          TQFRM_FontAngleHorAlign::Class(), TQFRM_FontSpecialAlign::Class(), TQFRM_Font::Class(),
          TQFRM_FontBasicOpaque::Class(), TQFRM_FontBasicAngleHorAlign::Class(),
          TQFRM_FontBasicSpecialAlign::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
