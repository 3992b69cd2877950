/*
 * Three property pages let the user edit the axis settings of a quick view, each bound to one
 * object that it finds by casting the frame's current property object. SetupEdits copies the
 * object into the controls while FInSetup is set, so that filling a control does not count as an
 * edit. The handlers connected in the constructors go the other way: they write one value to the
 * object and then post a change code. The parameter page and the range page share their decimals
 * and user-range rows through the templates below, and the range dialog is the one path that
 * writes the range limits.
 */
#include "pages/charts/TQFRM_QVC_AxisPages.h"

#include "base/QuarvoTexts.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_AxisParamBase)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_AxisRangeBase)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_AxisScale)

namespace {

// The decimals, the user-range switch and its "..." button of both range pages: captions, one row each, and the
// handlers of the decimals (202) and of the switch, which enables the button, opens the dialog when switched on
// and posts 203 when switched off.
template <class T>
void AddUserRange(TQ3PropertyFrame* APage, const bool& AInSetup, QVBoxLayout* AOuter, TQuarvoLabel* ALBKomma,
                  TQuarvoSpinEdit* AEdKomma, TQuarvoCheckBox* ACBUser, TQuarvoSpeedButton* ABTUser,
                  std::function<void()> AEditRange) {
    // The helper works on both pages because T names the object class and AEditRange supplies the
    // page's own dialog call.
    AOuter->addLayout(chartpages::DecimalsRow(ALBKomma, AEdKomma, 5));
    ACBUser->setText(GetText(3608));
    ABTUser->setIcon(QIcon(QStringLiteral(":/bitmaps/BTN3DOTS")));
    auto* row = new QHBoxLayout;
    row->addWidget(ACBUser);
    row->addWidget(ABTUser);
    row->addStretch(1);
    AOuter->addLayout(row);
    // The object is looked up on each call, not once here, because the rows are built in the
    // constructor and the page's object can be set later. With no object, or one that is not a T,
    // the cast gives null and the handlers return without writing or posting.
    const auto object = [APage] { return dynamic_cast<T*>(APage->GetPropertyClassObject()); };
    OnText(APage, AEdKomma, AInSetup, [=] {
        if (!object()) return;
        object()->SetDecimals(quint8(AEdKomma->CheckedIntValue()));
        APage->PropertyChange(202);
    });
    // Switching on posts nothing here, because AEditRange posts 203 itself, even after Cancel.
    // Switching off opens no dialog and so has to post its own 203. Either way one click leads to
    // one post. A cancelled dialog leaves the switch on with the old limits.
    OnClick(APage, ACBUser, AInSetup, [=] {
        if (!object()) return;
        object()->SetUserRange(ACBUser->isChecked());
        ABTUser->setEnabled(ACBUser->isChecked());
        if (ACBUser->isChecked())
            AEditRange();
        else
            APage->PropertyChange(203);
    });
    // AInSetup has to be captured by reference. Under the plain [=] the lambda would copy the
    // flag's value at construction time and never see the page enter or leave setup.
    QObject::connect(ABTUser, &QToolButton::clicked, APage, [=, &AInSetup] {
        if (!AInSetup) GuardedCall(AEditRange);
    });
}

// The range dialog below the button with the stored range; OK writes it (the page quiet); 203 in either case.
template <class T> void EditUserRange(TQ3PropertyFrame* APage, bool& AInSetup, T* AObject, QWidget* AButton) {
    // Without an object there is no dialog and no 203.
    if (!AObject) return;
    // The dialog works on local copies, so Cancel leaves the stored limits untouched.
    double von = AObject->UserVon();
    double bis = AObject->UserBis();
    if (ExecuteRangeDialog(von, bis, false, AButton->mapToGlobal(QPoint(0, AButton->height() + 2)))) {
        // The guard covers the two writes and ends with this block, so the 203 below is posted
        // with the flag back at its former value.
        const ScopedValue<bool> guard(AInSetup, true);
        AObject->SetUserVon(von);
        AObject->SetUserBis(bis);
    }
    // Posted after Cancel too: when the check box opened the dialog, the user-range flag has
    // already changed and its handler relies on this post.
    APage->PropertyChange(203);
}

// Both object classes offer the same three getters, which is all this template needs. The button's
// state is set here as well as in the click handler. Call it inside InSetup, as both pages do, so
// that the values shown are not written back.
template <class T>
void ShowUserRange(const T& AObject, TQuarvoSpinEdit* AEdKomma, TQuarvoCheckBox* ACBUser, TQuarvoSpeedButton* ABTUser) {
    AEdKomma->SetIntValue(AObject.Decimals());
    ACBUser->setChecked(AObject.UserRange());
    ABTUser->setEnabled(AObject.UserRange());
}

} // namespace

// ---- axis parameter ----

TQFRM_QVC_AxisParamBase::TQFRM_QVC_AxisParamBase(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(this, "Edt_Formula")),
      LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")), EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBUser(NamedWidget<TQuarvoCheckBox>(this, "CBUser")), BTUser(NamedWidget<TQuarvoSpeedButton>(this, "BTUser")),
      lbl_AxisLabel(NamedWidget<TQuarvoLabel>(this, "lbl_AxisLabel")),
      tbx_AxisLabel(NamedWidget<TQuarvoEdit>(this, "tbx_AxisLabel")) {
    Edt_Formula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // The text can't be typed; it changes when EditFormula or a setup of the page sets it.
    Edt_Formula->setReadOnly(true);
    lbl_AxisLabel->setText(GetText(3313));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB1);
    outer->addWidget(Edt_Formula);
    // T must be the class that this page edits: with another one the cast in AddUserRange would
    // give null and the decimals and the switch would silently do nothing.
    AddUserRange<TQClass_QVC_AxisParamBase>(this, FInSetup, outer, LBKomma, EdKomma, CBUser, BTUser,
                                            [this] { EditRange(); });
    outer->addWidget(lbl_AxisLabel);
    outer->addWidget(tbx_AxisLabel);
    outer->addStretch(1);
    // The heights are fitted last, once the layout holds all its rows.
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    // Entering the field opens the macro editor just as its button does. EditFormula hands the
    // focus on when it ends, so that a later click into the field counts as a new entry.
    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    OnText(this, tbx_AxisLabel, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetAxisLabel(tbx_AxisLabel->text());
        PropertyChange(202);
    });
}

// Gives null when the page has no object or one of another class; callers test for it before use.
TQClass_QVC_AxisParamBase* TQFRM_QVC_AxisParamBase::Param() const {
    return dynamic_cast<TQClass_QVC_AxisParamBase*>(FPropQuarvo);
}

// Loads all controls from the object. With no matching object the controls keep what they show.
void TQFRM_QVC_AxisParamBase::SetupEdits() {
    const TQClass_QVC_AxisParamBase* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        LB1->setText(param->GetFrameCaption());
        Edt_Formula->setText(param->Formula());
        ShowUserRange(*param, EdKomma, CBUser, BTUser);
        tbx_AxisLabel->setText(param->AxisLabel());
    });
}

void TQFRM_QVC_AxisParamBase::EditFormula() {
    TQClass_QVC_AxisParamBase* param = Param();
    if (!param) return;
    QString formula = param->Formula();
    // The dialog edits the local copy, and the object is written after OK alone.
    if (ExecuteMacroDialog(param, 1, param->GetUserClassName(), TEditMacroType::tedmt_formel, formula,
                           GetCenterPos())) {
        {
            // The inner block ends the guard before 203 is posted, so whatever the post sets off
            // finds the page out of setup.
            const ScopedValue<bool> guard(FInSetup, true);
            Edt_Formula->setText(formula);
            param->SetFormula(formula);
        }
        PropertyChange(203);
    }
    // Runs after OK and Cancel alike, to take the focus out of the field that opens the dialog.
    SetFocusToTreeView();
}

// Reached from the "..." button and from switching the check box on, through the callback given to
// AddUserRange.
void TQFRM_QVC_AxisParamBase::EditRange() {
    EditUserRange(this, FInSetup, Param(), BTUser);
}

void TQFRM_QVC_AxisParamBase::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Leaving help mode changes nothing here; the sample texts stay until the controls are loaded
    // again.
    if (!HelpCtrlClassMode) return;
    // the frames know one help mode, shown as the first of the captions (the x-axis parameter)
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WST:WSTABS$"));
        LB1->setText(GetText(3914));
    });
}

// ---- axis range ----

TQFRM_QVC_AxisRangeBase::TQFRM_QVC_AxisRangeBase(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      LBKomma(NamedWidget<TQuarvoLabel>(this, "LBKomma")), EdKomma(NamedWidget<TQuarvoSpinEdit>(this, "EdKomma")),
      CBUser(NamedWidget<TQuarvoCheckBox>(this, "CBUser")), BTUser(NamedWidget<TQuarvoSpeedButton>(this, "BTUser")) {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB1);
    // The same rows as on the parameter page, bound to the range class.
    AddUserRange<TQClass_QVC_AxisRangeBase>(this, FInSetup, outer, LBKomma, EdKomma, CBUser, BTUser,
                                            [this] { EditRange(); });
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
}

TQClass_QVC_AxisRangeBase* TQFRM_QVC_AxisRangeBase::Range() const {
    return dynamic_cast<TQClass_QVC_AxisRangeBase*>(FPropQuarvo);
}

void TQFRM_QVC_AxisRangeBase::SetupEdits() {
    const TQClass_QVC_AxisRangeBase* range = Range();
    if (!range) return;
    InSetup(FInSetup, [&] {
        LB1->setText(range->GetFrameCaption() + QLatin1Char(':'));
        ShowUserRange(*range, EdKomma, CBUser, BTUser);
    });
}

void TQFRM_QVC_AxisRangeBase::EditRange() {
    EditUserRange(this, FInSetup, Range(), BTUser);
}

void TQFRM_QVC_AxisRangeBase::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample caption is set within InSetup, as on the parameter page, and the object is not
    // touched.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { LB1->setText(GetTextColon(5846)); });
}

// ---- axis divisions ----

TQFRM_QVC_AxisScale::TQFRM_QVC_AxisScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBMain(NamedWidget<TQuarvoRadioButton>(this, "RBMain")),
      REEdit(NamedWidget<TQuarvoSpinEdit>(this, "REEdit")), LBOder(NamedWidget<TQuarvoLabel>(this, "LBOder")),
      RBAnzahl(NamedWidget<TQuarvoRadioButton>(this, "RBAnzahl")),
      EdAnzahlMain(NamedWidget<TQuarvoSpinEdit>(this, "EdAnzahlMain")),
      LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")), EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")) {
    // A bundle of control pointers. The click handler below copies it, so it may outlive this
    // constructor.
    const chartpages::TAxisDivisions divisions{RBMain, REEdit, LBOder, RBAnzahl, EdAnzahlMain, LBHelp, EdHelp};
    REEdit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    REEdit->SetFloatDecimals(6);
    REEdit->SetMinValue(0);
    REEdit->SetMaxValue(1000000);
    // Both counts end at 50, so the casts to quint8 in the handlers below lose nothing.
    chartpages::SetupIntSpin(EdAnzahlMain, 1, 50);
    chartpages::SetupIntSpin(EdHelp, 0, 50);
    auto* grid = new QGridLayout;
    chartpages::AddDivisionRows(this, grid, 0, divisions);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    // Both buttons share one handler that reads RBAnzahl alone. Choosing RBMain leaves RBAnzahl
    // unchecked, so false is stored and the step is used; choosing RBAnzahl stores true.
    for (TQuarvoRadioButton* button : {RBMain, RBAnzahl})
        OnClick(this, button, FInSetup, [=, this] {
            if (!Scale()) return;
            Scale()->SetUseMainTick(RBAnzahl->isChecked());
            chartpages::EnableDivisions(divisions, RBAnzahl->isChecked());
            PropertyChange(203);
        });
    // The step and the count are stored separately, so switching between the two modes loses
    // neither value.
    OnText(this, REEdit, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetStep(REEdit->CheckedValue());
        PropertyChange(203);
    });
    OnText(this, EdAnzahlMain, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetMainTick(quint8(EdAnzahlMain->CheckedIntValue()));
        PropertyChange(203);
    });
    OnText(this, EdHelp, FInSetup, [this] {
        if (!Scale()) return;
        Scale()->SetHelpTick(quint8(EdHelp->CheckedIntValue()));
        PropertyChange(203);
    });
}

TQClass_QVC_AxisScale* TQFRM_QVC_AxisScale::Scale() const {
    return dynamic_cast<TQClass_QVC_AxisScale*>(FPropQuarvo);
}

void TQFRM_QVC_AxisScale::SetupEdits() {
    const TQClass_QVC_AxisScale* scale = Scale();
    if (!scale) return;
    InSetup(FInSetup, [&] {
        (scale->UseMainTick() ? RBAnzahl : RBMain)->setChecked(true);
        REEdit->SetValue(scale->Step());
        EdAnzahlMain->SetIntValue(scale->MainTick());
        EdHelp->SetIntValue(scale->HelpTick());
        // The enabling is done here too, since the click handler that otherwise does it is meant
        // for the user's clicks.
        chartpages::EnableDivisions({RBMain, REEdit, LBOder, RBAnzahl, EdAnzahlMain, LBHelp, EdHelp},
                                    scale->UseMainTick());
    });
}

void TQFRM_QVC_AxisScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a fixed sample, step 10 and 5 divisions with the count chosen. InSetup keeps these
    // numbers out of the object.
    InSetup(FInSetup, [&] {
        REEdit->SetValue(10);
        REEdit->setEnabled(false);
        RBAnzahl->setChecked(true);
        EdAnzahlMain->SetIntValue(5);
    });
}

} // namespace quarvo
