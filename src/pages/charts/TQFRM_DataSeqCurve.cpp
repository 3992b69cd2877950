/*
 * Edits the curve options of a series and, through them, its colour legend. SetPropertyClassObject
 * attaches the object and takes copies of the break settings that apply to all series; SetupEdits
 * shows either those or the curve's own. Each handler stores its value, calls UpdateEnabling where
 * other controls depend on it, and then reports the change. Three fields get their values from
 * dialogs started on focus, while the rest are edited in place. FInSetup is shared by all of this
 * and marks the times when the page itself is writing to its controls.
 */
#include "pages/charts/TQFRM_DataSeqCurve.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqCurve)

TQFRM_DataSeqCurve::TQFRM_DataSeqCurve(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBCloseToAxis(NamedWidget<TQuarvoCheckBox>(this, "CBCloseToAxis")),
      CBCutCurve(NamedWidget<TQuarvoCheckBox>(this, "CBCutCurve")),
      LBCutCurve(NamedWidget<TQuarvoLabel>(this, "LBCutCurve")), LBCutBy(NamedWidget<TQuarvoLabel>(this, "LBCutBy")),
      EDDistance(NamedWidget<TQuarvoSpinEdit>(this, "EDDistance")),
      LBCutUnit(NamedWidget<TQuarvoLabel>(this, "LBCutUnit")), Bevel1(NamedWidget<TQuarvoBevel>(this, "Bevel1")),
      CBUseLegend(NamedWidget<TQuarvoCheckBox>(this, "CBUseLegend")),
      RBChartLegend(NamedWidget<TQuarvoRadioButton>(this, "RBChartLegend")),
      EDLinkTo(NamedWidget<TQuarvoButtonEdit>(this, "EDLinkTo")), LBSerie(NamedWidget<TQuarvoLabel>(this, "LBSerie")),
      EDSerie(NamedWidget<TQuarvoSpinEdit>(this, "EDSerie")),
      RBSeriesLegend(NamedWidget<TQuarvoRadioButton>(this, "RBSeriesLegend")),
      EDParam(NamedWidget<TQuarvoButtonEdit>(this, "EDParam")) {
    CBCloseToAxis->setText(GetText(1294));
    LBCutCurve->setText(GetText(3232));
    LBCutCurve->SetWordWrap(true);
    LBCutBy->setText(GetTextColon(3233));
    // The lower limit is 0.1, so the field has no zero distance; turning the break off is the job
    // of CBCutCurve.
    chartpages::SetupTenthsSpin(EDDistance, 0.1, 10000.0);
    LBCutUnit->setText(QStringLiteral("m"));
    CBUseLegend->setText(GetText(3618));
    RBChartLegend->setText(GetTextColon(3461));
    LBSerie->setText(GetTextColon(3454));
    chartpages::SetupIntSpin(EDSerie, 0, 999);
    RBSeriesLegend->setText(GetTextColon(3619));

    auto* cut = new QHBoxLayout;
    cut->addWidget(CBCutCurve);
    cut->addWidget(LBCutCurve, 1);
    auto* distance = new QHBoxLayout;
    distance->addWidget(LBCutBy);
    distance->addWidget(EDDistance);
    distance->addWidget(LBCutUnit);
    distance->addStretch(1);
    auto* legend = new QGridLayout;
    legend->addWidget(RBChartLegend, 0, 0, 1, 2);
    legend->addWidget(EDLinkTo, 1, 1);
    legend->addWidget(LBSerie, 2, 1);
    legend->addWidget(EDSerie, 3, 1);
    legend->addWidget(RBSeriesLegend, 4, 0, 1, 2);
    legend->addWidget(EDParam, 5, 1);
    // Column 0 is kept 16 pixels wide and the fields sit in column 1, which indents them below the
    // radio buttons that span both columns.
    legend->setColumnMinimumWidth(0, 16);
    legend->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBCloseToAxis);
    outer->addLayout(cut);
    outer->addLayout(distance);
    outer->addWidget(Bevel1);
    outer->addWidget(CBUseLegend);
    outer->addLayout(legend);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBCloseToAxis, FInSetup, [this] {
        if (!Curve()) return;
        Curve()->SetCloseToAxis(CBCloseToAxis->isChecked());
        PropertyChange(201);
    });
    OnClick(this, CBCutCurve, FInSetup, [this] {
        if (!Curve()) return;
        Curve()->SetCutCurve(CBCutCurve->isChecked());
        // UpdateEnabling reads the tick of CBCutCurve itself, so the distance field follows the
        // click at once.
        UpdateEnabling();
        PropertyChange(203);
    });
    // a click on the label stands for a click on its box
    chartpages::OnLabelClick(this, LBCutCurve, FInSetup, [this] { CBCutCurve->click(); });
    OnFocusEnter(this, EDDistance, FInSetup, [this] { EDDistanceEnter(); });
    OnClick(this, CBUseLegend, FInSetup, [this] {
        if (!Legend()) return;
        Legend()->SetUseLegend(CBUseLegend->isChecked());
        // Curve() needs no test of its own here: Legend() is reached through it and was not null.
        Curve()->TreeViewUI_RefreshChildNodes(false);
        // This has to follow SetUseLegend, because UpdateEnabling asks the legend object, not the
        // check box, whether the legend is in use.
        UpdateEnabling();
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBChartLegend, RBSeriesLegend})
        OnClick(this, button, FInSetup, [this] {
            // Both buttons share this handler, and the state of RBChartLegend alone decides the
            // type, whichever of the two was clicked.
            if (!Legend()) return;
            Legend()->SetColorLegendType(RBChartLegend->isChecked() ? TColorLegendType::tclt_chart
                                                                    : TColorLegendType::tclt_serie);
            UpdateEnabling();
            PropertyChange(203);
        });
    OnText(this, EDSerie, FInSetup, [this] {
        if (!Legend()) return;
        // The range 0 to 999 given to the spin edit fits into quint16, which holds values up to
        // 65535.
        Legend()->SetChartSerie(quint16(EDSerie->CheckedIntValue()));
        PropertyChange(203);
    });
    OnFocusEnter(this, EDLinkTo, FInSetup, [this] { EDLinkToEnter(); });
    // A plain connect does not take the setup flag as OnFocusEnter does, so the flag is tested
    // inside the lambda. The button opens the same dialog as entering the field.
    connect(EDLinkTo, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDLinkToEnter(); });
    });
    OnFocusEnter(this, EDParam, FInSetup, [this] { EDParamEnter(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([this] { EDParamEnter(); }); });
}

TQClass_DataSeqCurve* TQFRM_DataSeqCurve::Curve() const {
    return dynamic_cast<TQClass_DataSeqCurve*>(FPropQuarvo);
}

// Null both without a curve and when the curve has no legend, so one test of Legend() covers the
// two cases.
TQClass_DataSeqCurveLegend* TQFRM_DataSeqCurve::Legend() const {
    return Curve() ? Curve()->CurveLegend() : nullptr;
}

void TQFRM_DataSeqCurve::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Both copies are reset before the search, so a curve without enclosing series settings does
    // not inherit the values of the object shown before it.
    AllCut = false;
    AllCutDistance = 0;
    const auto* series = chartpages::EnclosingOf<TQClass_DataSeqDrawSeries>(AProperty);
    // The search can fail at two points, no enclosing series or no extended options, and either
    // leaves the reset values in place. SetupEdits and UpdateEnabling use these copies and do not
    // read the options again.
    if (const TQClass_DataSeqSeriesExtOptions* options = series ? series->SeriesExtOptions() : nullptr) {
        AllCut = options->CutCurve();
        AllCutDistance = options->CutCurveDistance();
    }
}

void TQFRM_DataSeqCurve::SetupEdits() {
    const TQClass_DataSeqCurve* curve = Curve();
    if (!curve) return;
    InSetup(FInSetup, [&] {
        CBCloseToAxis->setChecked(curve->CloseToAxis());
        // The common setting wins over the curve's own. With AllCut true and AllCutDistance 5.0, a
        // curve holding false and 2.0 is shown ticked with 5.0, while its own two values stay as
        // they are.
        CBCutCurve->setChecked(AllCut || curve->CutCurve());
        EDDistance->SetValue(AllCut ? AllCutDistance : curve->CutCurveDistance());
        if (const TQClass_DataSeqCurveLegend* legend = curve->CurveLegend()) {
            CBUseLegend->setChecked(legend->UseLegend());
            // Any type other than tclt_chart is shown as the series legend, so one of the two
            // buttons is always chosen.
            const bool chart = legend->ColorLegendType() == TColorLegendType::tclt_chart;
            RBChartLegend->setChecked(chart);
            RBSeriesLegend->setChecked(!chart);
            EDLinkTo->setText(legend->ChartName());
            EDSerie->SetIntValue(legend->ChartSerie());
            EDParam->setText(legend->DataSequenceParam());
        }
        // Must come last in the block, since it reads the check box and radio buttons set above.
        UpdateEnabling();
    });
}

void TQFRM_DataSeqCurve::UpdateEnabling() {
    // With the break set for all series the box is greyed out. A click on LBCutCurve has no effect
    // then either, because it goes through click(), which Qt ignores on a disabled button.
    CBCutCurve->setEnabled(!AllCut);
    // AllCut has to be tested as well as the tick, because SetupEdits also ticks the box when the
    // setting is the common one. AllCut true with a ticked box gives false here; AllCut false with
    // a ticked box gives true.
    const bool distance = !AllCut && CBCutCurve->isChecked();
    LBCutBy->setEnabled(distance);
    EDDistance->setEnabled(distance);
    const bool legend = Legend() && Legend()->UseLegend();
    RBChartLegend->setEnabled(legend);
    RBSeriesLegend->setEnabled(legend);
    // Two conditions stack up: the legend must be in use and its kind must be chosen. With the
    // legend in use and RBChartLegend checked, the chart name and series number are enabled and
    // EDParam is not; with the legend off, all of them are disabled.
    const bool chart = legend && RBChartLegend->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(EDLinkTo), static_cast<QWidget*>(LBSerie), static_cast<QWidget*>(EDSerie)})
        control->setEnabled(chart);
    EDParam->setEnabled(legend && RBSeriesLegend->isChecked());
}

void TQFRM_DataSeqCurve::EDDistanceEnter() {
    TQClass_DataSeqCurve* curve = Curve();
    if (!curve) {
        // With no curve to edit, the focus still leaves the field, as there is nothing to enter in
        // it.
        SetFocusToTreeView();
        return;
    }
    // The dialog starts from the curve's own distance, not from AllCutDistance, and hands the new
    // value back through the lambda. The lambda holds the plain curve pointer, so the curve has to
    // outlive this call.
    chartpages::EnterBreakDistance(this, EDDistance, LBCutBy, FInSetup, curve->CutCurveDistance(),
                                   [curve](double ADistance) { curve->SetCutCurveDistance(ADistance); });
}

void TQFRM_DataSeqCurve::EDLinkToEnter() {
    // the chart element is chosen only inside a graphic element, whose chart elements the dialog lists
    TQClass_DataSeqCurveLegend* legend = Legend();
    // Null when there is no curve, when it lies outside a graphic element, or when that parent is
    // not a TQ_Quarvo; the dialog is then skipped and only the focus moves.
    auto* element = Curve() ? dynamic_cast<TQ_Quarvo*>(Curve()->GetParentGraphicElementar()) : nullptr;
    if (legend && element) {
        // The dialog works on a local copy, so the legend keeps its old name unless the dialog is
        // confirmed.
        QString chart = legend->ChartName();
        // The position passed is the top left corner of the field in screen coordinates, and the
        // width is that of the page less 20 pixels.
        if (ExecuteGraphicObjectLinkDialog(chart, GetText(1513) + QLatin1Char(':'),
                                           TQL_OTypes{TQL_OType::QLOT_DrawQDChart}, element,
                                           EDLinkTo->mapToGlobal(QPoint(0, 0)), width() - 20)) {
            legend->SetChartName(chart);
            {
                // The text is set under FInSetup so that it does not count as user input. The
                // inner block ends the guard before PropertyChange runs.
                const ScopedValue<bool> guard(FInSetup, true);
                EDLinkTo->setText(chart);
            }
            PropertyChange(203);
        }
    }
    // Reached on every path, including a cancelled dialog. Entering the field is what opens the
    // dialog, so the focus must not be left there.
    SetFocusToTreeView();
}

void TQFRM_DataSeqCurve::EDParamEnter() {
    TQClass_DataSeqCurveLegend* legend = Legend();
    if (!legend) return;
    QString sequence = legend->DataSequenceParam();
    // Returning here on cancel comes before anything is stored; sequence is a copy and is simply
    // dropped.
    if (!ExecuteParameterDialog(legend, 5, GetText(3050), sequence, GetCenterPos())) return;
    legend->SetDataSequenceParam(sequence);
    {
        const ScopedValue<bool> guard(FInSetup, true);
        EDParam->setText(sequence);
    }
    PropertyChange(203);
}

void TQFRM_DataSeqCurve::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // help mode 1: the colour-legend controls below the switch disabled
    InSetup(FInSetup, [&] {
        // Help mode sets the controls directly and does not call UpdateEnabling, which would
        // derive their state from the attached curve and legend.
        CBCloseToAxis->setChecked(true);
        LBCutBy->setEnabled(false);
        EDDistance->setEnabled(false);
        for (QWidget* control :
             {static_cast<QWidget*>(RBChartLegend), static_cast<QWidget*>(EDLinkTo), static_cast<QWidget*>(LBSerie),
              static_cast<QWidget*>(EDSerie), static_cast<QWidget*>(RBSeriesLegend), static_cast<QWidget*>(EDParam)})
            control->setEnabled(false);
    });
}

} // namespace quarvo
