/*
 * Edits the formula and label of one chart parameter on two separate pages, one of which adds
 * legend options. Both pages share the helpers SetupFormulaRow, which wires the read-only formula
 * field, and EditParamFormula, which runs the macro dialog and stores its result. SetupEdits fills
 * the controls under FInSetup so that the handlers stay quiet, and later edits go straight to the
 * parameter and are announced with a change code. What follows the dialog differs: the two
 * EditFormula methods treat a cancel differently.
 */
#include "pages/charts/TQFRM_SingleChartParam.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SingleChartParam)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SchoellerChartParam)

namespace {

// The legend decimals are held in a byte; more than ten are never meaningful and nothing wraps.
constexpr int MaxLegendValueDigits = 10;

// The formula row: the caption, the button edit (read-only, opened by entering it or its button) and the hint.
void SetupFormulaRow(TQ3PropertyFrame* APage, const bool& AInSetup, TQuarvoLabel* ALabel, TQuarvoButtonEdit* AEdit,
                     TQuarvoLabel* AHint, std::function<void()> AEditFormula) {
    ALabel->setText(GetTextColon(3050));
    AEdit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Typing is blocked because no handler stores typed text: a new formula reaches the parameter
    // through the dialog.
    AEdit->setReadOnly(true);
    AHint->setText(GetText(3366));
    AHint->SetWordWrap(true);
    // Gaining the focus is enough to open the dialog. Both EditFormula methods move the focus to
    // the tree afterwards, so the next click on the field enters it anew.
    OnFocusEnter(APage, AEdit, AInSetup, AEditFormula);
    // The flag is captured by reference so that a click sees its current state; a copy would
    // freeze the value from construction. The referenced flag must live as long as the connection,
    // which ends with APage. AEditFormula is copied because the parameter is gone once this
    // function returns.
    QObject::connect(AEdit, &TQuarvoButtonEdit::ButtonClick, APage, [&AInSetup, AEditFormula] {
        if (!AInSetup) GuardedCall(AEditFormula);
    });
}

// The macro dialog for a parameter's formula: true on OK, the edit then showing the result (its handlers quiet)
// and AStore taking the edit's text.
template <class P>
bool EditParamFormula(TQ3PropertyFrame* APage, bool& AInSetup, P& AParam, TQuarvoButtonEdit* AEdit) {
    // The dialog edits this local copy, and a cancel returns before the two writes below, leaving
    // the stored formula and the field alone. P needs Formula, SetFormula and GetUserClassName.
    QString formula = AParam.Formula();
    if (!ExecuteMacroDialog(&AParam, 1, GetTextColonSpace(3050) + AParam.GetUserClassName(),
                            TEditMacroType::tedmt_formel, formula, APage->GetCenterPos()))
        return false;
    // Held until the function returns, so setting the text does not count as a user edit; the
    // callers post their change codes after it has ended.
    const ScopedValue<bool> guard(AInSetup, true);
    AEdit->setText(formula);
    // Stored from the field rather than from the local string, so that parameter and field agree
    // even if the edit alters the text it is given.
    AParam.SetFormula(AEdit->text());
    return true;
}

} // namespace

// ---- a parameter of a single or Stiff chart ----

TQFRM_SingleChartParam::TQFRM_SingleChartParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Lab_Formula(NamedWidget<TQuarvoLabel>(this, "Lab_Formula")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(this, "Edt_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")), GBLegend(NamedWidget<TQuarvoGroupBox>(this, "GBLegend")),
      Lab_ShowName(NamedWidget<TQuarvoLabel>(GBLegend, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(GBLegend, "Edt_ShowName")),
      cbx_LegendShowValue(NamedWidget<TQuarvoCheckBox>(GBLegend, "cbx_LegendShowValue")),
      cbx_LegendShowPercentValue(NamedWidget<TQuarvoCheckBox>(GBLegend, "cbx_LegendShowPercentValue")),
      lbl_LegendValueDigit(NamedWidget<TQuarvoLabel>(GBLegend, "lbl_LegendValueDigit")),
      txt_LegendValueDigit(NamedWidget<TQuarvoSpinEdit>(GBLegend, "txt_LegendValueDigit")) {
    SetupFormulaRow(this, FInSetup, Lab_Formula, Edt_Formula, LBHint, [this] { EditFormula(); });
    GBLegend->setTitle(GetText(1335));
    Lab_ShowName->setText(GetTextColon(3597));
    cbx_LegendShowValue->setText(GetText(10443));
    cbx_LegendShowPercentValue->setText(GetText(10444));
    lbl_LegendValueDigit->setText(GetTextColon(8310));
    // Whatever is raised here must stay within 255, because the handler below casts the value to a
    // byte.
    chartpages::SetupIntSpin(txt_LegendValueDigit, 0, MaxLegendValueDigits);
    // a row lower than the edit needs would leave its spin button unplaced
    txt_LegendValueDigit->setMinimumHeight(txt_LegendValueDigit->GetMinHeight());

    auto* legend = new QVBoxLayout(GBLegend);
    legend->addWidget(Lab_ShowName);
    legend->addWidget(Edt_ShowName);
    legend->addWidget(cbx_LegendShowValue);
    legend->addWidget(cbx_LegendShowPercentValue);
    auto* digits = new QHBoxLayout;
    digits->addWidget(lbl_LegendValueDigit);
    digits->addWidget(txt_LegendValueDigit);
    digits->addStretch(1);
    legend->addLayout(digits);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Lab_Formula);
    outer->addWidget(Edt_Formula);
    outer->addWidget(LBHint);
    outer->addWidget(GBLegend);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, Edt_ShowName, FInSetup, [this] {
        TQClass_SingleChartParam* param = Param();
        if (!param) return;
        // The title is stored first, since the node names refreshed next are to show the new one.
        param->SetTitle(Edt_ShowName->text());
        RefreshClassName();
        // RefreshClassName deals with the parameter's own caption. The row of a Stiff chart is
        // another node and needs its own refresh; the pointer test covers a parameter that no such
        // list encloses.
        if (param->HasAsParent(TQClass_QDChartStiff::ClassNumber))
            if (auto* row = chartpages::EnclosingOf<TQClass_ChartParamsList>(param)) row->TreeViewUI_RefreshNodeName();
        PropertyChange(202);
    });
    OnClick(this, cbx_LegendShowValue, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetLegendShowValue(cbx_LegendShowValue->isChecked());
        PropertyChange(291);
    });
    OnClick(this, cbx_LegendShowPercentValue, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetLegendShowPercentValue(cbx_LegendShowPercentValue->isChecked());
        PropertyChange(202);
    });
    OnText(this, txt_LegendValueDigit, FInSetup, [this] {
        if (!Param()) return;
        // The limits 0 to 10 fit into quint8 without loss; a value of 256 would become 0 in this
        // cast.
        Param()->SetLegendValueDigits(quint8(txt_LegendValueDigit->CheckedIntValue()));
        PropertyChange(203);
    });
}

TQClass_SingleChartParam* TQFRM_SingleChartParam::Param() const {
    // Null when the page has no object or one of another class; the handlers and fill methods then
    // return without effect.
    return dynamic_cast<TQClass_SingleChartParam*>(FPropQuarvo);
}

void TQFRM_SingleChartParam::SetupEdits() {
    const TQClass_SingleChartParam* param = Param();
    if (!param) return;
    // Under FInSetup the handlers ignore these assignments; otherwise showing a parameter would
    // write its values back and post changes nobody made.
    InSetup(FInSetup, [&] {
        if (param->HasAsParent(TQClass_QDChartStiff::ClassNumber)) Lab_ShowName->setText(GetText(1118));
        Edt_ShowName->setText(param->Title());
        Edt_Formula->setText(param->Formula());
        cbx_LegendShowValue->setChecked(param->LegendShowValue());
        cbx_LegendShowPercentValue->setChecked(param->LegendShowPercentValue());
        txt_LegendValueDigit->SetIntValue(param->LegendValueDigits());
    });
}

void TQFRM_SingleChartParam::EditFormula() {
    TQClass_SingleChartParam* param = Param();
    if (!param) return;
    // On OK the listeners get 203 and then 202, on cancel 202 alone. The quiet state set inside
    // EditParamFormula has already ended here.
    if (EditParamFormula(this, FInSetup, *param, Edt_Formula)) PropertyChange(203);
    RefreshClassName();
    PropertyChange(202);
    SetFocusToTreeView();
}

void TQFRM_SingleChartParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample texts for the help mode. They need no parameter, and FInSetup keeps the label handler
    // from storing "Nitrat" in one that happens to be shown.
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

// ---- a parameter of a Schoeller chart ----

TQFRM_SchoellerChartParam::TQFRM_SchoellerChartParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Lab_ShowName(NamedWidget<TQuarvoLabel>(this, "Lab_ShowName")),
      Edt_ShowName(NamedWidget<TQuarvoEdit>(this, "Edt_ShowName")),
      Lab_Formula(NamedWidget<TQuarvoLabel>(this, "Lab_Formula")),
      Edt_Formula(NamedWidget<TQuarvoButtonEdit>(this, "Edt_Formula")),
      LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")) {
    Lab_ShowName->setText(GetTextColon(1118));
    SetupFormulaRow(this, FInSetup, Lab_Formula, Edt_Formula, LBHint, [this] { EditFormula(); });
    auto* outer = new QVBoxLayout(this);
    // The list type is spelled out because the controls have different pointer types, from which
    // no common one could be deduced. Its order is the order on the page, top to bottom.
    for (QWidget* control : std::initializer_list<QWidget*>{Lab_ShowName, Edt_ShowName, Lab_Formula, Edt_Formula,
                                                            LBHint})
        outer->addWidget(control);
    outer->addStretch(1);
    FitHeight(this);

    // Unlike the handler of the page above, this one has no enclosing row to rename, so refreshing
    // the page's own caption is enough.
    OnText(this, Edt_ShowName, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetTitle(Edt_ShowName->text());
        RefreshClassName();
        PropertyChange(202);
    });
}

TQClass_SchoellerChartParam* TQFRM_SchoellerChartParam::Param() const {
    // A cast to a different class than on the page above: neither page accepts the other's
    // parameter unless the object is of both classes.
    return dynamic_cast<TQClass_SchoellerChartParam*>(FPropQuarvo);
}

void TQFRM_SchoellerChartParam::SetupEdits() {
    const TQClass_SchoellerChartParam* param = Param();
    if (!param) return;
    InSetup(FInSetup, [&] {
        Edt_ShowName->setText(param->Title());
        Edt_Formula->setText(param->Formula());
    });
}

void TQFRM_SchoellerChartParam::EditFormula() {
    TQClass_SchoellerChartParam* param = Param();
    if (!param) return;
    // Caption and change code depend on OK here; a cancel just moves the focus to the tree.
    if (EditParamFormula(this, FInSetup, *param, Edt_Formula)) {
        RefreshClassName();
        PropertyChange(203);
    }
    SetFocusToTreeView();
}

void TQFRM_SchoellerChartParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The same samples as above, again written to the controls alone.
    InSetup(FInSetup, [&] {
        Edt_Formula->setText(QStringLiteral("$WAS:NO3$"));
        Edt_ShowName->setText(QStringLiteral("Nitrat"));
    });
}

} // namespace quarvo
