/*
 * Runs the position page of a graphic element, the modal dialog that edits its coordinates, and
 * the object frame pages that reuse the position page. SetPropertyClassObject finds the element;
 * SetupEdits then has it write its place into the position record of its graphic page and fills
 * the fields from there. Clicking a coordinate field opens the dialog, which previews through the
 * same record; the page stores an accepted place there and posts a code to have it applied.
 * FInSetup on the page and FSetup in the dialog keep values set by code from counting as user
 * input.
 */
#include "pages/graphic/TQFRM_BasicRectPos.h"

#include "base/QuarvoTexts.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_PageParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// Indexed by the anchor type, so the order must match AnchorButtons and the values that
// AnchorClick casts to TGraphicAnchorType.
constexpr std::array<int, 9> AnchorImages = {408, 655, 411, 653, 415, 654, 410, 656, 413};
constexpr std::array<int, 6> AlignImages = {657, 658, 659, 660, 661, 662};
// The order carries meaning: the first three act vertically and the last three horizontally. The
// button groups, the test against AlignBottom in AlignClick and the rows of its table all rely on
// it.
enum : int { AlignTop, AlignCenterVertical, AlignBottom, AlignLeft, AlignCenterHorizontal, AlignRight };

// Rounds instead of cutting off, because a decimal centimetre value is often not exact in binary:
// 0.29 * 100 is 28.999..., which a plain cast would turn into 28 while this gives 29.
qint32 ToPageUnits(double ACentimetres) {
    return qint32(std::lround(ACentimetres * 100.0));
}

QString XLabel(quint16 AText) {
    return QStringLiteral("X - ") + GetText(AText) + QLatin1Char(':');
}

QString YLabel(quint16 AText) {
    return QStringLiteral("Y - ") + GetText(AText) + QLatin1Char(':');
}

TQuarvoNumericEdit* CoordinateField(const char* AName, QWidget* AParent) {
    auto* Field = new TQuarvoNumericEdit(AParent);
    Field->setObjectName(QLatin1String(AName));
    Field->DefineFloatInput(2, true, false, false);
    // entering the field opens the coordinate dialog: only a click does, not the focus a shown window hands on
    Field->setFocusPolicy(Qt::ClickFocus);
    return Field;
}

// The increment is the step in centimetres: 1 for the axis lengths on the page, 0.1 for the
// coordinates in the dialog.
TQuarvoSpinEdit* SpinField(const char* AName, double AIncrement, QWidget* AParent) {
    auto* Field = new TQuarvoSpinEdit(AParent);
    Field->setObjectName(QLatin1String(AName));
    Field->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Field->SetFloatDecimals(2);
    Field->SetIncrement(AIncrement);
    return Field;
}

TQuarvoLabel* Label(const QString& AText, QWidget* AParent) {
    auto* L = new TQuarvoLabel(AParent);
    L->SetCaption(AText);
    return L;
}

// False for a null element as well, since dynamic_cast passes null through. A circle has a single
// size, so its second size field is hidden and its first one stands for both directions.
bool IsCircle(const TQClass_GraphicElementar* AElement) {
    return dynamic_cast<const TQClass_DrawCircle*>(AElement) != nullptr;
}

} // namespace

// ---- the position page ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_BasicRectPos)

TQFRM_BasicRectPos::TQFRM_BasicRectPos(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 420);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(4, 4, 4, 4);

    PNPos = new TQuarvoPanel(this);
    PNPos->setObjectName(QStringLiteral("PNPos"));
    auto* Pos = new QGridLayout(PNPos);
    LBX1 = Label(XLabel(1017), PNPos);
    LBY1 = Label(YLabel(1020), PNPos);
    LBX2 = Label(GetTextColon(1050), PNPos);
    LBY2 = Label(GetTextColon(1051), PNPos);
    REX1 = CoordinateField("REX1", PNPos);
    REY1 = CoordinateField("REY1", PNPos);
    REX2 = CoordinateField("REX2", PNPos);
    REY2 = CoordinateField("REY2", PNPos);
    Pos->addWidget(LBX1, 0, 0);
    Pos->addWidget(REX1, 0, 1);
    Pos->addWidget(LBY1, 1, 0);
    Pos->addWidget(REY1, 1, 1);
    Pos->addWidget(LBX2, 2, 0);
    Pos->addWidget(REX2, 2, 1);
    Pos->addWidget(LBY2, 3, 0);
    Pos->addWidget(REY2, 3, 1);
    Column->addWidget(PNPos);

    PNAxis = new TQuarvoPanel(this);
    PNAxis->setObjectName(QStringLiteral("PNAxis"));
    auto* Axis = new QGridLayout(PNAxis);
    LBXAxis = Label(GetText(1363) + QLatin1Char(' ') + GetTextColon(1279), PNAxis);
    LBYAxis = Label(GetText(1363) + QLatin1Char(' ') + GetTextColon(1275), PNAxis);
    REXAxis = SpinField("REXAxis", 1, PNAxis);
    REYAxis = SpinField("REYAxis", 1, PNAxis);
    // Centimetres, like all fields here. The upper limit becomes 10 000 000 page units in
    // REAxisChange, which fits a qint32.
    for (TQuarvoSpinEdit* Field : {REXAxis, REYAxis}) {
        Field->SetMinValue(0.5);
        Field->SetMaxValue(100000);
    }
    Axis->addWidget(LBXAxis, 0, 0);
    Axis->addWidget(REXAxis, 0, 1);
    Axis->addWidget(LBYAxis, 1, 0);
    Axis->addWidget(REYAxis, 1, 1);
    Column->addWidget(PNAxis);

    GBFix = new QGroupBox(GetText(3636), this);
    auto* Fix = new QVBoxLayout(GBFix);
    RBNo = new QRadioButton(GetText(3635), GBFix);
    RBAll = new QRadioButton(GetText(3634), GBFix);
    RBVert = new QRadioButton(GetText(3632), GBFix);
    RBHorz = new QRadioButton(GetText(3633), GBFix);
    for (QRadioButton* RB : {RBNo, RBAll, RBVert, RBHorz}) {
        Fix->addWidget(RB);
        // A change of choice toggles two buttons, the one released and the one set. Testing On
        // lets only the newly set one through, so RBFixChange runs once and finds its button
        // already checked.
        connect(RB, &QRadioButton::toggled, this, [this](bool On) {
            if (On && !FInSetup) GuardedCall([&] { RBFixChange(); });
        });
    }
    Column->addWidget(GBFix);

    GBAnchors = new QGroupBox(this);
    auto* Anchors = new QGridLayout(GBAnchors);
    Anchors->addWidget(Label(GetTextColon(8678), GBAnchors), 0, 0, 1, 3);
    // Row 0 holds the caption, so the buttons start at row 1. For example, i = 5 lands in row 1 +
    // 5 % 3 = 3 and column 5 / 3 = 1, the bottom of the centre column.
    for (int i = 0; i < 9; ++i) {
        auto* B = new TQuarvoSpeedButton(GBAnchors);
        B->SetImageIndex(AnchorImages[size_t(i)]);
        B->SetGroupIndex(1);
        AnchorButtons[size_t(i)] = B;
        // the enumeration runs down each column: left (top, middle, bottom), centre, right
        Anchors->addWidget(B, 1 + i % 3, i / 3);
        connect(B, &QAbstractButton::clicked, this, [this, i] {
            if (!FInSetup) GuardedCall([&] { AnchorClick(i); });
        });
    }
    Anchors->addWidget(Label(GetTextColon(5377), GBAnchors), 0, 3, 1, 3);
    Anchors->addWidget(Label(GetTextColon(5483), GBAnchors), 2, 3, 1, 3);
    // Hidden members of the two alignment groups. ShowOrigin checks them so that a group can be
    // left with no visible button pressed.
    btn_VerticalDummy = new TQuarvoSpeedButton(GBAnchors);
    btn_HorizontalDummy = new TQuarvoSpeedButton(GBAnchors);
    btn_VerticalDummy->SetGroupIndex(2);
    btn_HorizontalDummy->SetGroupIndex(3);
    btn_VerticalDummy->hide();
    btn_HorizontalDummy->hide();
    for (int i = 0; i < 6; ++i) {
        auto* B = new TQuarvoSpeedButton(GBAnchors);
        B->SetImageIndex(AlignImages[size_t(i)]);
        B->SetGroupIndex(i < 3 ? 2 : 3);
        B->SetAllowAllUp(true);
        AlignButtons[size_t(i)] = B;
        // The vertical buttons fill row 1 and the horizontal ones row 3, right of the anchor
        // block: i = 4 gives row 3, column 3 + 4 % 3 = 4.
        Anchors->addWidget(B, i < 3 ? 1 : 3, 3 + i % 3);
        // Both signals are needed: pressed arrives before the click toggles the button, clicked
        // after it. AlignClick could not tell from the button alone whether it had been down
        // before.
        connect(B, &QAbstractButton::pressed, this, [this, B] { AlignMouseDown(B); });
        connect(B, &QAbstractButton::clicked, this, [this, i] {
            if (!FInSetup) GuardedCall([&] { AlignClick(i); });
        });
    }
    cbx_dynamic = new QCheckBox(GetText(8693), GBAnchors);
    Anchors->addWidget(cbx_dynamic, 4, 0, 1, 6);
    connect(cbx_dynamic, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { cbx_dynamicClick(); });
    });
    Column->addWidget(GBAnchors);
    Column->addStretch(1);

    // entering a field opens its dialog; the focus that a closed dialog or an activated window gives back does not
    const std::array<TQuarvoNumericEdit*, 4> Coordinates = {REX1, REY1, REX2, REY2};
    for (int i = 0; i < 4; ++i)
        OnFocusEnter(this, Coordinates[size_t(i)], FInSetup, [this, i] { CoordinateEnter(i + 1); });
    OnFocusEnter(this, REXAxis, FInSetup, [this] { AxisEnter(REXAxis, LBXAxis); });
    OnFocusEnter(this, REYAxis, FInSetup, [this] { AxisEnter(REYAxis, LBYAxis); });
    for (TQuarvoSpinEdit* Field : {REXAxis, REYAxis})
        connect(Field, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { REAxisChange(); });
        });
    // From here on the handlers that test FInSetup respond to input.
    FInSetup = false;
}

// Null without an element, and possibly null with one, so each caller tests the result before
// using it.
TQClass_GraphicBasic* TQFRM_BasicRectPos::Basic() const {
    return Elementar ? Elementar->GetBasic() : nullptr;
}

// The property object may be something that belongs to an element, so the element is looked up
// from it. Without an element, or with one whose axis lengths cannot be changed, the axis panel is
// hidden.
void TQFRM_BasicRectPos::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Elementar = AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    if (!Elementar || !Elementar->POSITION_CanChangeAxisLength()) RemovePNAxis();
}

void TQFRM_BasicRectPos::RemovePNAxis() {
    PNAxis->hide();
}

// Only parameter 1 reloads the fields; other values go no further than the base class.
void TQFRM_BasicRectPos::RefreshPropertyFrameData(int Param) {
    TQ3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 1) SetupEdits();
}

// Only the listed classes get new captions; others, and a null element, keep those set by the
// constructor. A line's second pair is a point rather than a size. A text hides only the Y1 label,
// because the X1 caption names both fields, while a circle hides the whole Y2 row. The Y2 field
// comes in as a plain QWidget because the page and the dialog use different edit classes.
void TQFRM_BasicRectPos::SetCoordinateLabels(TQClass_GraphicElementar* AElement, TQuarvoLabel* X1, TQuarvoLabel* Y1,
                                             TQuarvoLabel* X2, TQuarvoLabel* Y2, QWidget* AY2Field) {
    if (dynamic_cast<TQClass_DrawLine*>(AElement)) {
        X1->SetCaption(QStringLiteral("X1:"));
        Y1->SetCaption(QStringLiteral("Y1:"));
        X2->SetCaption(QStringLiteral("X2:"));
        Y2->SetCaption(QStringLiteral("Y2:"));
    } else if (dynamic_cast<TQClass_DrawText*>(AElement)) {
        X1->SetCaption(GetText(3127) + QStringLiteral("  X / Y:"));
        Y1->hide();
    } else if (dynamic_cast<TQClass_DrawEllipse*>(AElement) || dynamic_cast<TQClass_DrawSymbol*>(AElement) ||
               IsCircle(AElement)) {
        X1->SetCaption(XLabel(1018));
        Y1->SetCaption(YLabel(1018));
        if (IsCircle(AElement)) {
            X2->SetCaption(GetText(1246) + QLatin1Char(':'));
            Y2->hide();
            AY2Field->hide();
        }
    }
}

// Setting the radio buttons and axis fields fires their change signals; with FInSetup held, these
// neither write to the element nor post a code. Without an element or its page the fields keep
// their contents.
void TQFRM_BasicRectPos::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    if (!Elementar) return;
    // Must come before the record is read: the call makes the element put its current place into
    // ObjPosPoint of its page. A stored 1234 then shows as 12.34.
    Elementar->SetPosPoint(1, 0, 0, 0);
    PrjSys = Elementar->GetGraphicPage();
    if (!PrjSys) return;
    const TQL_ObjPKoord& P = PrjSys->ObjPosPoint;
    REX1->SetValue(P.ObjPointX1 / 100.0);
    REY1->SetValue(P.ObjPointY1 / 100.0);
    REX2->SetValue(P.ObjPointX2 / 100.0);
    REY2->SetValue(P.ObjPointY2 / 100.0);
    double XAxis = 0, YAxis = 0;
    Elementar->POSITION_GetAxisLenghts(XAxis, YAxis);
    REXAxis->SetValue(XAxis / 100.0);
    REYAxis->SetValue(YAxis / 100.0);
    // The full fix is asked first and so wins over a fix in one direction.
    if (Elementar->IsFixed())
        RBAll->setChecked(true);
    else if (Elementar->GetFixedVertical())
        RBVert->setChecked(true);
    else if (Elementar->GetFixedHorizontal())
        RBHorz->setChecked(true);
    else
        RBNo->setChecked(true);
    // Reads RBAll, so it has to follow the choice of the radio button above.
    SetStatus();
    SetCoordinateLabels(Elementar, LBX1, LBY1, LBX2, LBY2, REY2);
    TQClass_GraphicBasic* B = Basic();
    if (!B) return;
    // Must be set before SetAlignButtons, which reads the check box and not the element.
    cbx_dynamic->setChecked(B->AnchorDynamic());
    for (TQuarvoSpeedButton* Button : AnchorButtons) Button->setChecked(false);
    const TGraphicAnchorType Type = B->AnchorType();
    // a stored value outside the nine types presses no button
    if (TQClass_GraphicBasic::AnchorsOfType(Type) == B->Anchors()) AnchorButtons[size_t(Type)]->setChecked(true);
    SetAlignButtons();
}

// A field is open only if the element allows that movement or scaling and RBAll is not chosen. A
// circle's X2 field changes both directions at once, so it needs both scaling rights. The axis
// fields follow the size fields of their direction.
void TQFRM_BasicRectPos::SetStatus() {
    if (!Elementar) return;
    const bool AllFixed = RBAll->isChecked();
    const bool Circle = IsCircle(Elementar);
    REX1->setEnabled(!AllFixed && Elementar->CanMoveH());
    REY1->setEnabled(!AllFixed && Elementar->CanMoveV());
    REX2->setEnabled(!AllFixed && (Circle ? Elementar->CanScaleH() && Elementar->CanScaleV() : Elementar->CanScaleH()));
    REY2->setEnabled(!AllFixed && Elementar->CanScaleV());
    REXAxis->setEnabled(REX2->isEnabled());
    REYAxis->setEnabled(REY2->isEnabled());
}

// Fills the page with sample values for the help display. FInSetup is held so that they reach no
// element and post no code.
void TQFRM_BasicRectPos::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    REX1->SetValue(10.1);
    REY1->SetValue(8.34);
    REX2->SetValue(15.2);
    REY2->SetValue(16.44);
    RemovePNAxis();
    REXAxis->SetValue(10);
    REYAxis->SetValue(10);
    RBNo->setChecked(true);
}

// Cancelling, or pressing OK without a change, posts nothing and leaves the position record's
// point as the element gave it.
void TQFRM_BasicRectPos::CoordinateEnter(int AField) {
    TQ_Quarvo* Object = GetPropertyClassObject();
    TQClass_Graphic* Graphic = Object ? Object->GetParentClass<TQClass_Graphic>() : nullptr;
    if (!Graphic || !Elementar) return;
    const QPoint At = LBX1->mapToGlobal(QPoint(0, 0));
    // The record belongs to the graphic page, not to the element, so it is filled again rather
    // than trusted to hold the values from SetupEdits.
    Elementar->SetPosPoint(1, 0, 0, 0);
    TQClass_GraphicPage* Page = Elementar->GetGraphicPage();
    if (!Page) return;
    TQL_ObjPKoord& P = Page->ObjPosPoint;
    qint32 X1 = P.ObjPointX1, Y1 = P.ObjPointY1, X2 = P.ObjPointX2, Y2 = P.ObjPointY2;
    if (ExecuteBasicRectPosDialog(this, Graphic, Elementar, X1, Y1, X2, Y2, AField, At)) {
        const ScopedValue<bool> Setup(FInSetup, true);
        // Code 250 works from the page's record, so the new values must be in it before the code
        // is posted.
        P.ObjPointX1 = X1;
        P.ObjPointY1 = Y1;
        P.ObjPointX2 = X2;
        P.ObjPointY2 = Y2;
        REX1->SetValue(X1 / 100.0);
        REY1->SetValue(Y1 / 100.0);
        REX2->SetValue(X2 / 100.0);
        REY2->SetValue(Y2 / 100.0);
        PropertyChange(250);
    }
    // Reached after a cancel too. If the field kept the focus, another click on it would not be an
    // entry and would not open the dialog.
    SetFocusToTreeView();
}

// Nothing is posted here: writing the accepted value changes the field's text, and that runs
// REAxisChange.
void TQFRM_BasicRectPos::AxisEnter(TQuarvoSpinEdit* AField, TQuarvoLabel* ALabel) {
    if (!PNAxis->isVisible() || !Elementar) return;
    double Value = AField->Value();
    if (ExecuteNumberDialogAtControl(Value, ALabel->Caption(), AField)) AField->SetValue(Value);
}

// Runs on each change of text in either field and passes both lengths together, so the untouched
// axis is sent again with its shown value. 12.5 cm goes out as 1250.
void TQFRM_BasicRectPos::REAxisChange() {
    if (!Elementar) return;
    Elementar->POSITION_SetAxisLenghts(ToPageUnits(REXAxis->Value()), ToPageUnits(REYAxis->Value()));
    PropertyChange(250);
}

// Fixing in one direction is written to the element directly, while the full fix and its removal
// are left to the receiver of codes 251 and 252. The old state is read first because the branches
// below may remove it.
void TQFRM_BasicRectPos::RBFixChange() {
    if (!Elementar) return;
    const bool WasFixed = Elementar->IsFixed();
    quint16 Code = 253;
    if (RBNo->isChecked()) {
        if (WasFixed) {
            Code = 252;
        } else {
            Elementar->SetFixedVertical(false);
            Elementar->SetFixedHorizontal(false);
        }
    } else if (RBAll->isChecked()) {
        Elementar->SetFixedVertical(false);
        Elementar->SetFixedHorizontal(false);
        Code = 251;
    } else if (RBVert->isChecked()) {
        // The full fix also covers the child elements, so it is taken off all of them before the
        // fix in a single direction takes its place.
        if (WasFixed) Elementar->RemoveStyleIncludeChilds(TQClass_GraphicBasic::StyleFixed);
        Elementar->SetFixedVertical(true);
        Elementar->SetFixedHorizontal(false);
    } else if (RBHorz->isChecked()) {
        if (WasFixed) Elementar->RemoveStyleIncludeChilds(TQClass_GraphicBasic::StyleFixed);
        Elementar->SetFixedHorizontal(true);
        Elementar->SetFixedVertical(false);
    }
    PropertyChange(Code);
    // Comes after the post because SetStatus asks the element what it may do, and that can depend
    // on the fix just changed.
    SetStatus();
}

// AType is the button's index, which equals the enumeration value. A new anchor type drops the
// chosen coordinate origin, and the alignment buttons are then set up for the new edges.
void TQFRM_BasicRectPos::AnchorClick(int AType) {
    TQClass_GraphicBasic* B = Basic();
    if (!B) return;
    B->SetAnchorType(TGraphicAnchorType(AType));
    PropertyChange(254);
    B->SetCoordinateOrigin(TQClass_GraphicBasic::OriginNone);
    SetAlignButtons();
}

void TQFRM_BasicRectPos::cbx_dynamicClick() {
    TQClass_GraphicBasic* B = Basic();
    if (!B) return;
    B->SetAnchorDynamic(cbx_dynamic->isChecked());
    SetAlignButtons();
}

// Starts with all six disabled and opens those that fit the anchored edges. With dynamic anchoring
// they stay disabled, and the origin display is not refreshed.
void TQFRM_BasicRectPos::SetAlignButtons() {
    for (TQuarvoSpeedButton* Button : AlignButtons) Button->setEnabled(false);
    TQClass_GraphicBasic* B = Basic();
    if (!B || cbx_dynamic->isChecked()) return;
    const quint8 A = B->Anchors();
    // Anchors is a mask of four edge bits. 7 and 13 have three edges and share bits 1 and 4, which
    // leaves only the vertical choice; 11 and 14 share bits 2 and 8 and leave only the horizontal
    // one. With 15 all edges are held and no button opens. Other masks get just the two centre
    // buttons.
    if (A == 7 || A == 13) {
        for (int i : {AlignTop, AlignCenterVertical, AlignBottom}) AlignButtons[size_t(i)]->setEnabled(true);
    } else if (A == 11 || A == 14) {
        for (int i : {AlignLeft, AlignCenterHorizontal, AlignRight}) AlignButtons[size_t(i)]->setEnabled(true);
    } else if (A != 15) {
        AlignButtons[AlignCenterVertical]->setEnabled(true);
        AlignButtons[AlignCenterHorizontal]->setEnabled(true);
    }
    ShowOrigin();
}

// Shows the stored origin. The hidden button of each group is checked first to release the visible
// ones, then the origin's vertical and horizontal parts press at most the matching buttons.
void TQFRM_BasicRectPos::ShowOrigin() {
    TQClass_GraphicBasic* B = Basic();
    if (!B) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    btn_VerticalDummy->setChecked(true);
    btn_HorizontalDummy->setChecked(true);
    for (TQuarvoSpeedButton* Button : AlignButtons) Button->setChecked(false);
    const quint8 O = B->CoordinateOrigin();
    AlignButtons[AlignLeft]->setChecked(TQClass_GraphicBasic::OriginIsLeft(O));
    AlignButtons[AlignRight]->setChecked(TQClass_GraphicBasic::OriginIsRight(O));
    AlignButtons[AlignCenterHorizontal]->setChecked(TQClass_GraphicBasic::OriginIsCenterX(O));
    AlignButtons[AlignTop]->setChecked(TQClass_GraphicBasic::OriginIsTop(O));
    AlignButtons[AlignBottom]->setChecked(TQClass_GraphicBasic::OriginIsBottom(O));
    AlignButtons[AlignCenterVertical]->setChecked(TQClass_GraphicBasic::OriginIsCenterY(O));
}

// Keeps the state from before the click, which AlignClick needs to tell pressing from releasing.
void TQFRM_BasicRectPos::AlignMouseDown(QAbstractButton* AButton) {
    FAlignButtonIsDown = AButton->isChecked();
}

// Sets or removes one direction of the origin and keeps the other. The stored value is a single
// number for both directions, so the new one depends on the button and on the old origin.
void TQFRM_BasicRectPos::AlignClick(int AButton) {
    TQClass_GraphicBasic* B = Basic();
    if (!B) return;
    const bool Vertical = AButton <= AlignBottom;
    const quint8 O = B->CoordinateOrigin();
    // The button was already down, so the click takes back its direction only; the other part of
    // the origin stays.
    if (FAlignButtonIsDown) {
        B->SetCoordinateOrigin(Vertical ? TQClass_GraphicBasic::RemoveOriginY(O)
                                        : TQClass_GraphicBasic::RemoveOriginX(O));
        FAlignButtonIsDown = false;
        ShowOrigin();
        return;
    }
    // rows: the button; columns: both opposite edges anchored, other part left/top, right/bottom, centre, none
    static constexpr quint8 Table[6][5] = {{13, 0, 2, 1, 13},  {10, 3, 5, 4, 10},  {14, 6, 8, 7, 14},
                                           {11, 0, 6, 3, 11},  {9, 1, 7, 4, 9},    {12, 2, 8, 5, 12}};
    // Column 4 remains if the origin has no part in the other direction. Edges anchored on both
    // sides there are tested first and override such a part.
    int Column = 4;
    if (Vertical ? (B->AnchorLeft() && B->AnchorRight()) : (B->AnchorTop() && B->AnchorBottom()))
        Column = 0;
    else if (Vertical ? TQClass_GraphicBasic::OriginIsLeft(O) : TQClass_GraphicBasic::OriginIsTop(O))
        Column = 1;
    else if (Vertical ? TQClass_GraphicBasic::OriginIsRight(O) : TQClass_GraphicBasic::OriginIsBottom(O))
        Column = 2;
    else if (Vertical ? TQClass_GraphicBasic::OriginIsCenterX(O) : TQClass_GraphicBasic::OriginIsCenterY(O))
        Column = 3;
    // Example: AlignBottom is row 2. With an origin that is left and no double anchoring, column 1
    // gives 6; with no horizontal part, column 4 gives 14.
    B->SetCoordinateOrigin(Table[AButton][Column]);
    ShowOrigin();
}

// ---- the coordinate dialog ----

TGRF_BasicRectPos::TGRF_BasicRectPos(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    // Without a frame there is no title bar, so the dialog ends through its buttons or the keys
    // handled in keyPressEvent.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* Buttons = new TQuarvoOkCancelPanel(this);
    auto* Body = new QWidget(this);
    DockControl(Body, TAlign::alClient);
    auto* Column = new QVBoxLayout(Body);
    auto* Grid = new QGridLayout;
    LBX1 = Label(XLabel(1017), Body);
    LBY1 = Label(YLabel(1020), Body);
    LBX2 = Label(GetTextColon(1050), Body);
    LBY2 = Label(GetTextColon(1051), Body);
    REX1 = SpinField("REX1", 0.1, Body);
    REY1 = SpinField("REY1", 0.1, Body);
    REX2 = SpinField("REX2", 0.1, Body);
    REY2 = SpinField("REY2", 0.1, Body);
    const std::array<TQuarvoLabel*, 4> Labels = {LBX1, LBY1, LBX2, LBY2};
    const std::array<TQuarvoSpinEdit*, 4> Fields = {REX1, REY1, REX2, REY2};
    for (int i = 0; i < 4; ++i) {
        Fields[size_t(i)]->setMaxLength(20);
        Grid->addWidget(Labels[size_t(i)], i, 0);
        Grid->addWidget(Fields[size_t(i)], i, 1);
        TQuarvoSpinEdit* Field = Fields[size_t(i)];
        connect(Field, &QLineEdit::textChanged, this, [this, Field] { GuardedCall([&] { REChange(Field); }); });
    }
    Column->addLayout(Grid);
    Column->addWidget(new TQuarvoBevel(Body));
    connect(Buttons, &TQuarvoOkCancelPanel::OkClicked, this, [this] { GuardedCall([&] { BtOKClick(); }); });
    connect(Buttons, &TQuarvoOkCancelPanel::CancelClicked, this, [this] { GuardedCall([&] { BtCancelClick(); }); });
}

// Expects the caller to have set the graphic, element, parent frame, values and DefField. FSetup
// stays true throughout, so filling the fields starts no preview.
void TGRF_BasicRectPos::FormActivate() {
    FSetup = true;
    ThePrjSys = TheGraphic ? TheGraphic->GraphicPage() : nullptr;
    // Zero means that no outline needs taking back yet: REChange then keeps no old place, and
    // ResetPreview does nothing.
    if (ThePrjSys) ThePrjSys->ObjPosPoint.ChangeStatus = 0;
    TQClass_PageParams* Params = ThePrjSys ? ThePrjSys->PageParams() : nullptr;
    // One and a half page sizes in centimetres: a page 2100 units wide gives 2100 * 1.5 / 100 =
    // 31.5.
    const double XLimit = Params ? Params->PageSizeX() * 1.5 / 100.0 : 0;
    const double YLimit = Params ? Params->PageSizeY() * 1.5 / 100.0 : 0;
    TQFRM_BasicRectPos::SetCoordinateLabels(Elementar, LBX1, LBY1, LBX2, LBY2, REY2);
    const bool Line = dynamic_cast<TQClass_DrawLine*>(Elementar) != nullptr;
    auto Range = [](TQuarvoSpinEdit* AField, double AMin, double AMax, qint32 AValue) {
        AField->SetMinValue(AMin);
        AField->SetMaxValue(AMax);
        AField->SetValue(AValue / 100.0);
    };
    Range(REX1, -XLimit, XLimit, X1);
    Range(REY1, -YLimit, YLimit, Y1);
    // The lower limit of 0.01 is one page unit, so a size cannot be zero; a line's second point
    // may lie on either side of the origin.
    Range(REX2, Line ? -XLimit : 0.01, XLimit, X2);
    Range(REY2, Line ? -YLimit : 0.01, YLimit, Y2);
    const std::array<TQuarvoSpinEdit*, 4> Fields = {REX1, REY1, REX2, REY2};
    // A field number out of range falls to the nearest end: 0 picks REX1, 7 picks REY2.
    TQuarvoSpinEdit* Focus = Fields[size_t(std::clamp(DefField, 1, 4) - 1)];
    Focus->setFocus();
    if (DefField == 1) Focus->selectAll();
    if (Elementar) {
        REX1->setEnabled(Elementar->CanMoveH());
        REY1->setEnabled(Elementar->CanMoveV());
        REX2->setEnabled(IsCircle(Elementar) ? Elementar->CanScaleH() && Elementar->CanScaleV()
                                             : Elementar->CanScaleH());
        REY2->setEnabled(Elementar->CanScaleV());
    }
    FSetup = false;
}

// An emptied field is skipped, as it occurs in the middle of typing and holds no place to show.
void TGRF_BasicRectPos::REChange(TQuarvoSpinEdit* AField) {
    if (FSetup || AField->text().isEmpty() || !ThePrjSys) return;
    TQL_ObjPKoord& P = ThePrjSys->ObjPosPoint;
    // Keeps the place of the previous outline before it is overwritten, so that the outline can be
    // removed when the new one is drawn.
    if (P.ChangeStatus != 0) {
        P.OldNewPointX1 = P.NewPointX1;
        P.OldNewPointY1 = P.NewPointY1;
        P.OldNewPointX2 = P.NewPointX2;
        P.OldNewPointY2 = P.NewPointY2;
    }
    P.NewPointX1 = ToPageUnits(REX1->Value());
    P.NewPointY1 = ToPageUnits(REY1->Value());
    P.NewPointX2 = ToPageUnits(REX2->Value());
    P.NewPointY2 = ToPageUnits(REY2->Value());
    if (ParentFrame) ParentFrame->PropertyChange(255);
}

// Takes the last outline back before the dialog closes: its place becomes the old one, and status
// 2 marks that no new one follows. BtOKClick and BtCancelClick both pass through here.
void TGRF_BasicRectPos::ResetPreview() {
    if (!ThePrjSys) return;
    TQL_ObjPKoord& P = ThePrjSys->ObjPosPoint;
    if (P.ChangeStatus == 0) return;
    P.OldNewPointX1 = P.NewPointX1;
    P.OldNewPointY1 = P.NewPointY1;
    P.OldNewPointX2 = P.NewPointX2;
    P.OldNewPointY2 = P.NewPointY2;
    P.ChangeStatus = 2;
    if (ParentFrame) ParentFrame->PropertyChange(255);
}

// An empty field keeps the dialog open. For a circle the hidden REY2 takes part too and returns
// the value it was filled with.
void TGRF_BasicRectPos::BtOKClick() {
    for (TQuarvoSpinEdit* Field : {REX1, REY1, REX2, REY2})
        if (Field->text().trimmed().isEmpty()) return;
    X1 = ToPageUnits(REX1->CheckedValue());
    Y1 = ToPageUnits(REY1->CheckedValue());
    X2 = ToPageUnits(REX2->CheckedValue());
    Y2 = ToPageUnits(REY2->CheckedValue());
    ResetPreview();
    done(QDialog::Accepted);
}

void TGRF_BasicRectPos::BtCancelClick() {
    ResetPreview();
    done(QDialog::Rejected);
}

// Enter and Escape are caught before the base class sees them. The standard Escape of a QDialog
// would reject at once, without the ResetPreview that removes the outline.
void TGRF_BasicRectPos::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        GuardedCall([&] { BtOKClick(); });
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        GuardedCall([&] { BtCancelClick(); });
        return;
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

bool ExecuteBasicRectPosDialog(TQFRM_BasicRectPos* AFrame, TQClass_Graphic* AGraphic,
                               TQClass_GraphicElementar* AElement, qint32& X1, qint32& Y1, qint32& X2, qint32& Y2,
                               int AField, const QPoint& APoint) {
    TGRF_BasicRectPos Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    Dialog.X1 = X1;
    Dialog.Y1 = Y1;
    Dialog.X2 = X2;
    Dialog.Y2 = Y2;
    Dialog.DefField = AField;
    Dialog.TheGraphic = AGraphic;
    Dialog.Elementar = AElement;
    Dialog.ParentFrame = AFrame;
    // Has to follow the assignments above, because it reads them to fill and limit the fields.
    Dialog.FormActivate();
    if (ExecModal(Dialog) != QDialog::Accepted) return false;
    // Compared before the write-back, which would make both sides equal. The test is in whole page
    // units, so retyping 10 as 10.00 gives 1000 again and is no change.
    const bool Changed = Dialog.X1 != X1 || Dialog.Y1 != Y1 || Dialog.X2 != X2 || Dialog.Y2 != Y2;
    X1 = Dialog.X1;
    Y1 = Dialog.Y1;
    X2 = Dialog.X2;
    Y2 = Dialog.Y2;
    return Changed;
}

// ---- object frames ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_ComplexGroupOptions)

TQFRM_ComplexGroupOptions::TQFRM_ComplexGroupOptions(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Grid = new QGridLayout(this);
    Btn_Lock = new TQuarvoSpeedButton(this);
    Btn_Lock->SetImageIndex(668);
    LB3 = Label(GetText(1531), this);
    Btn_UnLock = new TQuarvoSpeedButton(this);
    Btn_UnLock->SetImageIndex(669);
    LB4 = Label(GetText(1532), this);
    Grid->addWidget(Btn_Lock, 0, 0);
    Grid->addWidget(LB3, 0, 1);
    Grid->addWidget(new TQuarvoBevel(this), 1, 0, 1, 2);
    Grid->addWidget(Btn_UnLock, 2, 0);
    Grid->addWidget(LB4, 2, 1);
    Grid->setColumnStretch(1, 1);
    // The buttons change nothing themselves; the receiver of the code does the locking or
    // unlocking.
    connect(Btn_Lock, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { PropertyChange(264); }); });
    connect(Btn_UnLock, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { PropertyChange(265); }); });
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_ComplexGroupPos)

TQFRM_ComplexGroupPos::TQFRM_ComplexGroupPos(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    // The cast is valid only because the class passed to CreateSubFrame is the very type cast to;
    // change both together.
    PosFrame = static_cast<TQFRM_BasicRectPos*>(
        CreateSubFrame(TQFRM_BasicRectPos::Class(), this, QStringLiteral("SubFramePos"), 0, 0));
    PosFrame->RemovePNAxis();
    Column->addWidget(PosFrame);
    Column->addWidget(new TQuarvoBevel(this));
    Column->addSpacing(10);
    GrpFrame = static_cast<TQFRM_ComplexGroupOptions*>(
        CreateSubFrame(TQFRM_ComplexGroupOptions::Class(), this, QStringLiteral("SubFrameGrp"), 0, 0));
    Column->addWidget(GrpFrame);
    Column->addStretch(1);
}

// Each part gets the object itself, because each posts its codes on its own and the position part
// looks up its element from it.
void TQFRM_ComplexGroupPos::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    PosFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    GrpFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_ComplexGroupPos::SetupEdits() {
    {
        const ScopedValue<bool> Setup(FInSetup, true);
        PosFrame->SetupEdits();
        GrpFrame->SetupEdits();
    }
    // The scope restores the flag's earlier value, and the constructor does not clear it, so it is
    // cleared here once both parts are filled.
    FInSetup = false;
}

} // namespace quarvo
