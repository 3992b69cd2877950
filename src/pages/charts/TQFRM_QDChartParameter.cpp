/*
 * Edits chart parameters, box-plot options and Schoeller settings through pages that share one
 * pattern. SetPropertyClassObject sets the edited object, SetupEdits copies its values into the
 * controls under FInSetup, and each handler writes one value back and posts a change number. The
 * parameter page accepts an axis, a circle axis, a histogram, a box plot or a parameter itself,
 * which ChartParameterOf reduces to one parameter. It also embeds the box-plot page and passes the
 * parameter's options on to it. Formulas are changed only through the macro dialog, while the
 * other texts are typed in place.
 */
#include "pages/charts/TQFRM_QDChartParameter.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQfrm_ChartParameterOptions_Boxplot)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartParameter)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDStiffChartXAxisParameter)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartSchoeller)

namespace {

// "draw:" with the two sides in a row.
QHBoxLayout* DrawRow(TQuarvoPanel* APanel, TQuarvoLabel* ALabel, TQuarvoCheckBox* ALB, TQuarvoCheckBox* ART) {
    // Shared by the parameter page and the Stiff page. The layout is created with APanel as its
    // parent, so the panel owns the row and a caller may ignore the returned pointer.
    ALabel->setText(GetTextColon(1179));
    auto* row = new QHBoxLayout(APanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ALabel);
    row->addWidget(ALB);
    row->addWidget(ART);
    row->addStretch(1);
    return row;
}

// The two draw sides, each stored with 202.
void ConnectDrawSides(TQ3PropertyFrame* APage, const bool& AInSetup, TQuarvoCheckBox* ALB, TQuarvoCheckBox* ART,
                      std::function<TQClass_QDChartParameter*()> AParam) {
    // AParam is called at each click instead of once here, so the handler follows the page to
    // whatever object it edits at that moment. AInSetup is a reference to the page's own flag; a
    // temporary passed here would not follow later fillings. Each box stores only its own side and
    // leaves the other as it is.
    dictionaryframes::OnClick(APage, ALB, AInSetup, [=] {
        if (!AParam()) return;
        AParam()->SetDrawLeftBottom(ALB->isChecked());
        APage->PropertyChange(202);
    });
    dictionaryframes::OnClick(APage, ART, AInSetup, [=] {
        if (!AParam()) return;
        AParam()->SetDrawRightTop(ART->isChecked());
        APage->PropertyChange(202);
    });
}

} // namespace

// The chart objects that carry a parameter are tried first, and whatever is left is tried as a
// parameter itself. A null object fails every cast and so gives null, which callers must check.
// The result is a borrowed pointer into the chart object.
TQClass_QDChartParameter* ChartParameterOf(TQ_Quarvo* AObject) {
    if (const auto* axis = dynamic_cast<const TQClass_QDChartAxis*>(AObject)) return axis->ChartParameter();
    if (const auto* circle = dynamic_cast<const TQClass_QDChartAxisCircle*>(AObject)) return circle->ChartParameter();
    if (const auto* histogram = dynamic_cast<const TQClass_QDChartHistogram*>(AObject))
        return histogram->QDChartParameter();
    if (const auto* boxplot = dynamic_cast<const TQClass_QDChartBoxplot*>(AObject)) {
        // A box plot holds a list of parameters, and the first one stands for the plot: with three
        // entries the page edits entry 0. The count is checked first, so an empty list gives null
        // and entry 0 is not requested.
        const TQClass_QDChartParameters* parameters = boxplot->QDChartParameters();
        return parameters && parameters->Count() > 0 ? parameters->Parameter(0) : nullptr;
    }
    return dynamic_cast<TQClass_QDChartParameter*>(AObject);
}

// ---- the box-plot options ----

TQfrm_ChartParameterOptions_Boxplot::TQfrm_ChartParameterOptions_Boxplot(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Label(NamedWidget<TQuarvoLabel>(this, "lbl_Label")),
      tbx_WhiskerWidth(NamedWidget<TQuarvoSpinEdit>(this, "tbx_WhiskerWidth")),
      lbl_Percent(NamedWidget<TQuarvoLabel>(this, "lbl_Percent")) {
    lbl_Label->setText(GetText(10479));
    lbl_Label->SetWordWrap(true);
    // The spin edit accepts far more than 100; the upper limit is applied when the value is
    // stored.
    chartpages::SetupIntSpin(tbx_WhiskerWidth, -1000000, 1000000);
    lbl_Percent->setText(QStringLiteral("%"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lbl_Label);
    auto* row = new QHBoxLayout;
    row->addWidget(tbx_WhiskerWidth);
    row->addWidget(lbl_Percent);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    FitHeight(this);
    OnText(this, tbx_WhiskerWidth, FInSetup, [this] {
        if (!Options()) return;
        // Values above 100 are stored as 100: an entry of 250 becomes 100, while 40 stays 40.
        Options()->SetWhiskerWidth(std::min(tbx_WhiskerWidth->IntValue(), 100));
        PropertyChange(201);
    });
}

// Null when the page was given no options, as happens when the parameter page has no parameter.
// SetupEdits and the handler then do nothing.
TQClass_ChartParameterOptions_Boxplot* TQfrm_ChartParameterOptions_Boxplot::Options() const {
    return dynamic_cast<TQClass_ChartParameterOptions_Boxplot*>(FPropQuarvo);
}

void TQfrm_ChartParameterOptions_Boxplot::SetupEdits() {
    const TQClass_ChartParameterOptions_Boxplot* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] { tbx_WhiskerWidth->SetIntValue(options->WhiskerWidth()); });
}

// ---- the parameter page ----

TQFRM_QDChartParameter::TQFRM_QDChartParameter(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNBasic(NamedPanel(this, "PNBasic")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(PNBasic, "Lab_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(PNBasic, "LBHint")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(PNBasic, "Edt_Formula")),
      pan_ShowName(NamedPanel(PNBasic, "pan_ShowName")),
      Lab_ShowName(NamedWidget<TQuarvoLabel>(pan_ShowName, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(pan_ShowName, "Edt_ShowName")), PNDraw(NamedPanel(this, "PNDraw")),
      LBDraw(NamedWidget<TQuarvoLabel>(PNDraw, "LBDraw")), CBLB(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBLB")),
      CBRT(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBRT")), pan_BoxplotOptions(NamedPanel(this, "pan_BoxplotOptions")),
      BoxplotoptionsFrame(new TQfrm_ChartParameterOptions_Boxplot(pan_BoxplotOptions)) {
    // The panels are parents of the controls created after them. Members are initialised in the
    // order of their declaration, so the class has to declare each panel before its contents and
    // pan_BoxplotOptions before the embedded frame.
    BoxplotoptionsFrame->setObjectName(QStringLiteral("BoxplotoptionsFrame"));
    Lab_Formula->setText(GetTextColon(3050));
    LBHint->setText(GetText(3366));
    LBHint->SetWordWrap(true);
    Edt_Formula->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Lab_ShowName->setText(GetTextColon(6380));
    CBLB->setText(GetText(1017));
    CBRT->setText(GetText(1019));

    auto* name = new QVBoxLayout(pan_ShowName);
    name->setContentsMargins(0, 0, 0, 0);
    name->addWidget(Lab_ShowName);
    name->addWidget(Edt_ShowName);
    auto* basic = new QVBoxLayout(PNBasic);
    basic->setContentsMargins(0, 0, 0, 0);
    basic->addWidget(Lab_Formula);
    basic->addWidget(LBHint);
    basic->addWidget(Edt_Formula);
    basic->addWidget(pan_ShowName);
    DrawRow(PNDraw, LBDraw, CBLB, CBRT);
    auto* options = new QVBoxLayout(pan_BoxplotOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(BoxplotoptionsFrame);
    // Hidden from the start, and shown by SetPropertyClassObject once a box-plot parameter is
    // edited.
    pan_BoxplotOptions->hide();
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNBasic);
    outer->addWidget(PNDraw);
    outer->addWidget(pan_BoxplotOptions);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, Edt_ShowName, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitle(Edt_ShowName->text());
        // Called after SetTitle, so a name that is built from the title already finds the new one.
        RefreshClassName();
        PropertyChange(202);
    });
    // The field cannot be typed in. Entering it or clicking its button opens the macro dialog, so
    // every formula the user sets passes through EditFormula.
    Edt_Formula->setReadOnly(true);
    OnFocusEnter(this, Edt_Formula, FInSetup, [this] { EditFormula(); });
    // ButtonClick is connected directly, so this handler checks FInSetup and adds the guarded call
    // itself.
    connect(Edt_Formula, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditFormula(); });
    });
    ConnectDrawSides(this, FInSetup, CBLB, CBRT, [this] { return Param(); });
}

// Looked up anew at every call, because the parameter belongs to the edited object and a box
// plot's list may have changed in the meantime.
TQClass_QDChartParameter* TQFRM_QDChartParameter::Param() const {
    return ChartParameterOf(FPropQuarvo);
}

// The base class must store the new object first, since Param reads FPropQuarvo. The embedded page
// then gets the options of the new parameter, or null, so it does not go on editing those of the
// previous object. The parts shown depend on the kind of parameter: circle and histogram
// parameters have no name field, and a box plot shows its options.
void TQFRM_QDChartParameter::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_QDChartParameter* param = Param();
    BoxplotoptionsFrame->SetPropertyClassObject(param ? param->ChartParameterOptions_Boxplot() : nullptr,
                                                AParentFrameHandler);
    if (param && (param->IsCircle() || param->IsHistogram())) pan_ShowName->hide();
    if (param && param->IsBoxplot()) {
        PNDraw->hide();
        pan_BoxplotOptions->show();
    }
    // The visible panels may have changed, so the height is fitted again here and once more after
    // SetupEdits.
    FitHeight(this);
}

void TQFRM_QDChartParameter::SetupEdits() {
    const TQClass_QDChartParameter* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        Edt_ShowName->setText(param->Title());
        Edt_Formula->setText(param->Formula());
        // The parameter itself decides whether the draw sides can be chosen, and this overrides
        // the visibility set in SetPropertyClassObject.
        PNDraw->setVisible(param->HasAxisDrawOption());
        CBLB->setChecked(param->DrawLeftBottom());
        CBRT->setChecked(param->DrawRightTop());
        // One pair of flags serves both directions: left or bottom, and right or top. For an x
        // axis only the captions change; the boxes still read and write the same two flags.
        if (param->IsXAxis()) {
            CBLB->setText(GetText(1021));
            CBRT->setText(GetText(1020));
        }
        // The embedded page fills itself under its own FInSetup, as the flag set here belongs to
        // this page.
        if (param->IsBoxplot()) BoxplotoptionsFrame->SetupEdits();
    });
    FitHeight(this);
}

void TQFRM_QDChartParameter::EditFormula() {
    TQClass_QDChartParameter* param = Param();
    if (!param) return;
    // The dialog works on a local copy. Unless it returns true, the parameter and the field keep
    // the old formula and no change is posted.
    QString formula = param->Formula();
    if (ExecuteMacroDialog(param, 1, GetTextColonSpace(3050) + param->GetUserClassName(), TEditMacroType::tedmt_formel,
                           formula, GetCenterPos())) {
        {
            // The flag marks the new text as a filling and not as user input. The inner block ends
            // before PropertyChange, so the flag has its former value again when the change is
            // posted.
            const ScopedValue<bool> guard(FInSetup, true);
            Edt_Formula->setText(formula);
            // The formula is read back from the field, so the stored text is the one on display.
            param->SetFormula(Edt_Formula->text());
        }
        PropertyChange(203);
    }
    // Entering the formula field opens the dialog, so the focus is moved away from it afterwards,
    // also after a cancel. If it stayed there, a later click into the field would not count as
    // entering and would not open the dialog.
    SetFocusToTreeView();
}

void TQFRM_QDChartParameter::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample texts go into the fields only, under the setup flag, so that they are not written
    // to a parameter.
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

// ---- the Stiff x axis ----

TQFRM_QDStiffChartXAxisParameter::TQFRM_QDStiffChartXAxisParameter(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNBasic(NamedPanel(this, "PNBasic")),
      lbl_Left(NamedWidget<TQuarvoLabel>(PNBasic, "lbl_Left")), tbx_Left(NamedWidget<TQuarvoEdit>(PNBasic, "tbx_Left")),
      lbl_Right(NamedWidget<TQuarvoLabel>(PNBasic, "lbl_Right")),
      tbx_Right(NamedWidget<TQuarvoEdit>(PNBasic, "tbx_Right")), PNDraw(NamedPanel(this, "PNDraw")),
      LBDraw(NamedWidget<TQuarvoLabel>(PNDraw, "LBDraw")), CBLB(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBLB")),
      CBRT(NamedWidget<TQuarvoCheckBox>(PNDraw, "CBRT")) {
    lbl_Left->setText(GetText(6380) + QLatin1Char(' ') + GetTextColon(1017));
    lbl_Right->setText(GetText(6380) + QLatin1Char(' ') + GetTextColon(1019));
    // This page is for an x axis, so the captions of the two sides are fixed here, whereas the
    // parameter page switches them in SetupEdits.
    CBLB->setText(GetText(1021));
    CBRT->setText(GetText(1020));
    auto* basic = new QGridLayout(PNBasic);
    basic->setContentsMargins(0, 0, 0, 0);
    basic->addWidget(lbl_Left, 0, 0);
    basic->addWidget(tbx_Left, 0, 1);
    basic->addWidget(lbl_Right, 1, 0);
    basic->addWidget(tbx_Right, 1, 1);
    basic->setColumnStretch(1, 1);
    DrawRow(PNDraw, LBDraw, CBLB, CBRT);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNBasic);
    outer->addWidget(PNDraw);
    outer->addStretch(1);
    FitHeight(this);

    // The right side uses the parameter's ordinary title, and the left side has a text of its own,
    // TitleStiffLeft. Exchanging the two setters would swap the labels of the diagram.
    OnText(this, tbx_Right, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitle(tbx_Right->text());
        PropertyChange(202);
    });
    OnText(this, tbx_Left, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitleStiffLeft(tbx_Left->text());
        PropertyChange(202);
    });
    ConnectDrawSides(this, FInSetup, CBLB, CBRT, [this] { return Param(); });
}

// Accepts an axis or a parameter itself; any other object gives null, and the page then neither
// fills nor stores anything.
TQClass_QDChartParameter* TQFRM_QDStiffChartXAxisParameter::Param() const {
    if (const auto* axis = dynamic_cast<const TQClass_QDChartAxis*>(FPropQuarvo)) return axis->ChartParameter();
    return dynamic_cast<TQClass_QDChartParameter*>(FPropQuarvo);
}

void TQFRM_QDStiffChartXAxisParameter::SetupEdits() {
    const TQClass_QDChartParameter* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        tbx_Left->setText(param->TitleStiffLeft());
        tbx_Right->setText(param->Title());
        PNDraw->setVisible(param->HasAxisDrawOption());
        CBLB->setChecked(param->DrawLeftBottom());
        CBRT->setChecked(param->DrawRightTop());
    });
    FitHeight(this);
}

void TQFRM_QDStiffChartXAxisParameter::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows example names for the two sides, cations on the left and anions on the right, without
    // storing them.
    InSetup(FInSetup, [&] {
        tbx_Left->setText(QStringLiteral("Kationen"));
        tbx_Right->setText(QStringLiteral("Anionen"));
    });
}

// ---- the Schoeller diagram ----

TQFRM_QDChartSchoeller::TQFRM_QDChartSchoeller(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), cbx_StartOnAxis(NamedWidget<TQuarvoCheckBox>(this, "cbx_StartOnAxis")),
      cbx_EndOnAxis(NamedWidget<TQuarvoCheckBox>(this, "cbx_EndOnAxis")),
      lbl_XAchse(NamedWidget<TQuarvoLabel>(this, "lbl_XAchse")),
      tbx_XAchse(NamedWidget<TQuarvoEdit>(this, "tbx_XAchse")),
      lbl_YAchse(NamedWidget<TQuarvoLabel>(this, "lbl_YAchse")),
      tbx_YAchse(NamedWidget<TQuarvoEdit>(this, "tbx_YAchse")) {
    cbx_StartOnAxis->setText(GetText(5611));
    cbx_EndOnAxis->setText(GetText(5612));
    lbl_XAchse->setText(GetText(1118) + QLatin1Char(' ') + GetTextColon(1279));
    lbl_YAchse->setText(GetText(1118) + QLatin1Char(' ') + GetTextColon(1275));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(cbx_StartOnAxis);
    outer->addWidget(cbx_EndOnAxis);
    auto* texts = new QGridLayout;
    texts->addWidget(lbl_XAchse, 0, 0);
    texts->addWidget(tbx_XAchse, 0, 1);
    texts->addWidget(lbl_YAchse, 1, 0);
    texts->addWidget(tbx_YAchse, 1, 1);
    texts->setColumnStretch(1, 1);
    outer->addLayout(texts);
    outer->addStretch(1);
    FitHeight(this);

    // SetXAxis is called after the switch is stored, so it works with the new value; the handler
    // for the end of the axis keeps the same order. Both switches post 203, while the two label
    // texts post 201 and leave the axis alone.
    OnClick(this, cbx_StartOnAxis, FInSetup, [this] {
        if (!Schoeller()) return;
        Schoeller()->SetStartOnAxis(cbx_StartOnAxis->isChecked());
        Schoeller()->SetXAxis();
        PropertyChange(203);
    });
    OnClick(this, cbx_EndOnAxis, FInSetup, [this] {
        if (!Schoeller()) return;
        Schoeller()->SetEndOnAxis(cbx_EndOnAxis->isChecked());
        Schoeller()->SetXAxis();
        PropertyChange(203);
    });
    OnText(this, tbx_XAchse, FInSetup, [this] {
        if (!Schoeller()) return;
        Schoeller()->SetXAxisLabel(tbx_XAchse->text());
        PropertyChange(201);
    });
    OnText(this, tbx_YAchse, FInSetup, [this] {
        if (!Schoeller()) return;
        Schoeller()->SetYAxisLabel(tbx_YAchse->text());
        PropertyChange(201);
    });
}

// Null for an object of another class, so each handler checks it before writing.
TQClass_QDChartSchoeller* TQFRM_QDChartSchoeller::Schoeller() const {
    return dynamic_cast<TQClass_QDChartSchoeller*>(FPropQuarvo);
}

void TQFRM_QDChartSchoeller::SetupEdits() {
    const TQClass_QDChartSchoeller* schoeller = Schoeller();
    if (!schoeller) return;
    // Under the setup flag, so that filling the texts and switches does not store them again or
    // call SetXAxis.
    InSetup(FInSetup, [&] {
        cbx_StartOnAxis->setChecked(schoeller->StartOnAxis());
        cbx_EndOnAxis->setChecked(schoeller->EndOnAxis());
        tbx_XAchse->setText(schoeller->XAxisLabel());
        tbx_YAchse->setText(schoeller->YAxisLabel());
    });
}

} // namespace quarvo
