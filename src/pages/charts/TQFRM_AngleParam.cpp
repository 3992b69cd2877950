/*
 * Binds two property pages to a TQClass_AngleParam: SetupEdits shows the object's values, and a
 * user's change is written straight back and announced through PropertyChange. Both pages share
 * the controls for zero position and direction, built by AddZeroAndDirection and filled by
 * ShowZeroAndDirection. FInSetup keeps the two directions apart: while it is set, filling a
 * control must not count as user input. The object's texts are used differently: the chart form
 * keeps its parameter in Formula and a label in Title, the data-sequence form keeps the parameter
 * in Title and an optional formula in Formula.
 */
#include "pages/charts/TQFRM_AngleParam.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_AngleParam.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_AngleParam)
QUARVO_FRAME_CLASS_IMPL(TQfrm_DataSeqAngleParam)

namespace {

const QString FormulaSample = QStringLiteral("$PARAM$ * 1.5");

// The division count is held in a byte; the edit stops at 255 so that nothing wraps.
constexpr int MaxDividerCount = 255;

// The position of 0 degrees and the direction of rotation, shared by both pages: captions, layout into AGrid from
// ARow on, and their handlers, each posting 203.
void AddZeroAndDirection(TQ3PropertyFrame* APage, const bool& AInSetup, QGridLayout* AGrid, int ARow,
                         TQuarvoLabel* ALabel, TQuarvoSpinEdit* AZero, TQuarvoGroupBox* AGroup,
                         TQuarvoRadioButton* APositiv, TQuarvoRadioButton* ANegativ,
                         std::function<TQClass_AngleParam*()> AAngle) {
    // AAngle is a function and not a pointer because this runs in the page's constructor, before
    // an object is assigned, and the page may be given another one later. The handlers therefore
    // ask for the object at each event and do nothing when it is null.
    ALabel->setText(GetText(4911));
    // 359 is the last value because 360 degrees would be the same position as 0. The range also
    // fits the quint16 to which the handler casts.
    chartpages::SetupIntSpin(AZero, 0, 359);
    AGroup->setTitle(GetText(5041));
    APositiv->setText(GetText(8160));
    ANegativ->setText(GetText(8209));
    auto* buttons = new QVBoxLayout(AGroup);
    buttons->addWidget(APositiv);
    buttons->addWidget(ANegativ);
    AGrid->addWidget(ALabel, ARow, 0);
    AGrid->addWidget(AZero, ARow, 1);
    // Two grid rows are taken, ARow and ARow + 1, so a caller must leave both free.
    AGrid->addWidget(AGroup, ARow + 1, 0, 1, 2);
    // The handlers copy the control pointers and AAngle, since the parameters themselves are gone
    // by the time a handler runs.
    OnText(APage, AZero, AInSetup, [=] {
        if (!AAngle()) return;
        AAngle()->SetZeroPosition(quint16(AZero->CheckedIntValue()));
        APage->PropertyChange(203);
    });
    OnClick(APage, APositiv, AInSetup, [=] {
        if (!AAngle()) return;
        AAngle()->SetDirection(TRotationDir::rot_positiv);
        APage->PropertyChange(203);
    });
    OnClick(APage, ANegativ, AInSetup, [=] {
        if (!AAngle()) return;
        AAngle()->SetDirection(TRotationDir::rot_negativ);
        APage->PropertyChange(203);
    });
}

void ShowZeroAndDirection(const TQClass_AngleParam& AAngle, TQuarvoSpinEdit* AZero, TQuarvoRadioButton* APositiv,
                          TQuarvoRadioButton* ANegativ) {
    // Callers run this inside InSetup; otherwise the handlers on these three controls could write
    // the shown values back and post 203.
    AZero->SetIntValue(AAngle.ZeroPosition());
    APositiv->setChecked(AAngle.Direction() == TRotationDir::rot_positiv);
    ANegativ->setChecked(AAngle.Direction() == TRotationDir::rot_negativ);
}

// "Parameter: " and the class name ("Angle").
QString DialogCaption(const TQClass_AngleParam& AAngle) {
    return GetTextColonSpace(3050) + AAngle.GetUserClassName();
}

} // namespace

// ---- the chart form ----

TQFRM_AngleParam::TQFRM_AngleParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNFormula(NamedPanel(this, "PNFormula")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(PNFormula, "Lab_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(PNFormula, "LBHint")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(PNFormula, "Edt_Formula")),
      pan_ShowName(NamedPanel(this, "pan_ShowName")),
      Lab_ShowName(NamedWidget<TQuarvoLabel>(pan_ShowName, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(pan_ShowName, "Edt_ShowName")),
      PNDivision(NamedPanel(this, "PNDivision")),
      LB_DividerCount(NamedWidget<TQuarvoLabel>(PNDivision, "LB_DividerCount")),
      ED_DividerCount(NamedWidget<TQuarvoSpinEdit>(PNDivision, "ED_DividerCount")),
      LB_DefineZero(NamedWidget<TQuarvoLabel>(PNDivision, "LB_DefineZero")),
      ED_ZeroPos(NamedWidget<TQuarvoSpinEdit>(PNDivision, "ED_ZeroPos")),
      Group_Direction(NamedWidget<TQuarvoGroupBox>(PNDivision, "Group_Direction")),
      RB_Positiv(NamedWidget<TQuarvoRadioButton>(Group_Direction, "RB_Positiv")),
      RB_Negativ(NamedWidget<TQuarvoRadioButton>(Group_Direction, "RB_Negativ")) {
    // Members are created in the order in which the class declares them, so each panel or group
    // must be declared before the controls that take it as their parent.
    Lab_Formula->setText(GetTextColon(3050));
    LBHint->setText(GetText(8207));
    LBHint->SetWordWrap(true);
    Edt_Formula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Lab_ShowName->setText(GetTextColon(6380));
    LB_DividerCount->setText(GetTextColon(3191));
    // The upper limit matches the quint8 cast in the handler below: 256 would be stored as 0.
    chartpages::SetupIntSpin(ED_DividerCount, 4, MaxDividerCount);

    auto* formula = new QVBoxLayout(PNFormula);
    formula->setContentsMargins(0, 0, 0, 0);
    formula->addWidget(Lab_Formula);
    formula->addWidget(LBHint);
    formula->addWidget(Edt_Formula);
    auto* name = new QVBoxLayout(pan_ShowName);
    name->setContentsMargins(0, 0, 0, 0);
    name->addWidget(Lab_ShowName);
    name->addWidget(Edt_ShowName);
    auto* division = new QGridLayout(PNDivision);
    division->setContentsMargins(0, 0, 0, 0);
    division->addWidget(LB_DividerCount, 0, 0);
    division->addWidget(ED_DividerCount, 0, 1);
    // The division count sits in row 0, so the shared controls take rows 1 and 2.
    AddZeroAndDirection(this, FInSetup, division, 1, LB_DefineZero, ED_ZeroPos, Group_Direction, RB_Positiv,
                        RB_Negativ, [this] { return Angle(); });
    division->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNFormula);
    outer->addWidget(pan_ShowName);
    outer->addWidget(PNDivision);
    outer->addStretch(1);
    FitHeight(this);

    // Typing is barred, so the formula changes only through the macro dialog, which opens when the
    // field gets the focus or its button is pressed.
    Edt_Formula->setReadOnly(true);
    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    // This signal is connected directly, so the handler has to test FInSetup and wrap the call
    // itself.
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    OnText(this, Edt_ShowName, FInSetup, [this] {
        if (!Angle()) return;
        Angle()->SetTitle(Edt_ShowName->text());
        RefreshClassName();
        PropertyChange(202);
    });
    OnText(this, ED_DividerCount, FInSetup, [this] {
        TQClass_AngleParam* angle = Angle();
        // The count belongs to the simple segment definition. Without one there is nowhere to
        // store it, and the input has no effect on the object.
        if (!angle || !angle->SegmentDef() || !angle->SegmentDef()->SimpleSegmentDef()) return;
        angle->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(quint8(ED_DividerCount->CheckedIntValue()));
        PropertyChange(203);
    });
}

TQClass_AngleParam* TQFRM_AngleParam::Angle() const {
    // Gives null without an object or with one of another class, so callers have to test the
    // result.
    return dynamic_cast<TQClass_AngleParam*>(FPropQuarvo);
}

void TQFRM_AngleParam::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class goes first so that Angle() finds the new object. Without an angle parameter
    // the labelling row stays visible. The height is fitted anew afterwards because the row may
    // have come or gone.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_AngleParam* angle = Angle();
    pan_ShowName->setVisible(!(angle && angle->IsCircleChart()));
    FitHeight(this);
}

void TQFRM_AngleParam::SetupEdits() {
    const TQClass_AngleParam* angle = Angle();
    if (!angle) return;
    InSetup(FInSetup, [&] {
        Edt_ShowName->setText(angle->Title());
        Edt_Formula->setText(angle->Formula());
        if (const TQClass_SegmentDef* segments = angle->SegmentDef(); segments && segments->SimpleSegmentDef())
            ED_DividerCount->SetIntValue(segments->SimpleSegmentDef()->SegmentCount());
        ShowZeroAndDirection(*angle, ED_ZeroPos, RB_Positiv, RB_Negativ);
    });
}

void TQFRM_AngleParam::EditFormula() {
    TQClass_AngleParam* angle = Angle();
    if (!angle) return;
    // The dialog works on a copy, so Cancel leaves both the object and the field untouched.
    QString formula = angle->Formula();
    if (ExecuteMacroDialog(angle, 1, DialogCaption(*angle), TEditMacroType::tedmt_formel, formula, GetCenterPos())) {
        {
            // FInSetup is raised just while the field is filled, and 203 is posted after the block
            // has restored it. The object takes its formula from the field, so the field must be
            // set first.
            const ScopedValue<bool> guard(FInSetup, true);
            Edt_Formula->setText(formula);
            angle->SetFormula(Edt_Formula->text());
        }
        PropertyChange(203);
    }
    // Runs after Cancel too. If the focus stayed on the field, the next click on it would bring no
    // change of focus and so would not open the dialog that way.
    SetFocusToTreeView();
}

void TQFRM_AngleParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The samples go in under InSetup, so they are shown without being written to the object.
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WDS:WINDDIR$"));
        Edt_ShowName->setText(QStringLiteral("Wind direction"));
        ED_DividerCount->SetIntValue(8);
        ED_ZeroPos->SetIntValue(270);
    });
}

// ---- the data-sequence form ----

TQfrm_DataSeqAngleParam::TQfrm_DataSeqAngleParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNParam(NamedPanel(this, "PNParam")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(PNParam, "Lab_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(PNParam, "LBHint")),
      tbx_Param(NamedWidget<TQuarvoButtonEdit>(PNParam, "tbx_Param")),
      lbl_Formula2(NamedWidget<TQuarvoLabel>(PNParam, "lbl_Formula2")),
      lbl_Formula1(NamedWidget<TQuarvoLabel>(PNParam, "lbl_Formula1")),
      tbx_Formula(NamedWidget<TQuarvoEdit>(PNParam, "tbx_Formula")), PNZero(NamedPanel(this, "PNZero")),
      LB_DefineZero(NamedWidget<TQuarvoLabel>(PNZero, "LB_DefineZero")),
      ED_ZeroPos(NamedWidget<TQuarvoSpinEdit>(PNZero, "ED_ZeroPos")),
      Group_Direction(NamedWidget<TQuarvoGroupBox>(PNZero, "Group_Direction")),
      RB_Positiv(NamedWidget<TQuarvoRadioButton>(Group_Direction, "RB_Positiv")),
      RB_Negativ(NamedWidget<TQuarvoRadioButton>(Group_Direction, "RB_Negativ")) {
    Lab_Formula->setText(GetTextColon(3050));
    LBHint->setText(GetText(8207));
    LBHint->SetWordWrap(true);
    tbx_Param->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    lbl_Formula2->setText(GetTextColon(4616));
    lbl_Formula1->setText(GetTextColonSpace(4223) + FormulaSample);

    auto* param = new QVBoxLayout(PNParam);
    param->setContentsMargins(0, 0, 0, 0);
    // The element type is spelled out because the controls have different pointer types, from
    // which no common one could be deduced. The list order is the order on the page.
    for (QWidget* control : std::initializer_list<QWidget*>{Lab_Formula, LBHint, tbx_Param, lbl_Formula2,
                                                            lbl_Formula1, tbx_Formula})
        param->addWidget(control);
    auto* zero = new QGridLayout(PNZero);
    zero->setContentsMargins(0, 0, 0, 0);
    // Row 0 is free here, as this form has no division count above the shared controls.
    AddZeroAndDirection(this, FInSetup, zero, 0, LB_DefineZero, ED_ZeroPos, Group_Direction, RB_Positiv, RB_Negativ,
                        [this] { return Angle(); });
    zero->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNParam);
    outer->addWidget(PNZero);
    outer->addStretch(1);
    FitHeight(this);

    // The typed parameter goes into Title, which the chart form uses for its labelling text
    // instead.
    OnText(this, tbx_Param, FInSetup, [this] {
        if (!Angle()) return;
        Angle()->SetTitle(tbx_Param->text());
        PropertyChange(202);
    });
    connect(tbx_Param, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditParam(); });
    });
    // A change of the text opens the dialog and is not stored directly, so code that fills this
    // field has to raise FInSetup first.
    OnText(this, tbx_Formula, FInSetup, [this] { EditFormula(); });
}

TQClass_AngleParam* TQfrm_DataSeqAngleParam::Angle() const {
    return dynamic_cast<TQClass_AngleParam*>(FPropQuarvo);
}

void TQfrm_DataSeqAngleParam::SetupEdits() {
    const TQClass_AngleParam* angle = Angle();
    if (!angle) return;
    InSetup(FInSetup, [&] {
        tbx_Param->setText(angle->Title());
        tbx_Formula->setText(angle->Formula());
        ShowZeroAndDirection(*angle, ED_ZeroPos, RB_Positiv, RB_Negativ);
    });
}

void TQfrm_DataSeqAngleParam::EditParam() {
    TQClass_AngleParam* angle = Angle();
    if (!angle) return;
    QString name = angle->Title();
    if (ExecuteParameterDialog(angle, 1, DialogCaption(*angle), name, GetCenterPos())) {
        {
            // Without the guard, setText could run the field's own handler and post 202 ahead of
            // the 203 below.
            const ScopedValue<bool> guard(FInSetup, true);
            tbx_Param->setText(name);
            angle->SetTitle(tbx_Param->text());
        }
        PropertyChange(203);
    }
    SetFocusToTreeView();
}

void TQfrm_DataSeqAngleParam::EditFormula() {
    TQClass_AngleParam* angle = Angle();
    if (!angle) return;
    QString formula = angle->Formula();
    const QString caption = GetText(4616) + QStringLiteral("; ") + GetTextColonSpace(4223) + FormulaSample;
    if (!ExecuteStringDialog(formula, caption, false, tbx_Formula->mapToGlobal(QPoint(0, 0)))) return;
    // Blanks around the formula are dropped, so $PARAM$ * 1.5 typed with a leading space is stored
    // without it. The field is then filled from the object and shows the stored form.
    angle->SetFormula(formula.trimmed());
    {
        // This method is itself the handler for changes of the field; without the guard, setText
        // could call it again and open a second dialog.
        const ScopedValue<bool> guard(FInSetup, true);
        tbx_Formula->setText(angle->Formula());
    }
    PropertyChange(203);
}

void TQfrm_DataSeqAngleParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // As on the chart form, the guard keeps the samples out of the object.
    InSetup(FInSetup, [&] {
        tbx_Param->setText(QStringLiteral("$WDS:WINDDIR$"));
        ED_ZeroPos->SetIntValue(270);
    });
}

} // namespace quarvo
