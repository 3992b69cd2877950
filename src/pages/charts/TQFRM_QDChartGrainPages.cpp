/*
 * Moves settings between the controls of two pages and the edited object, FPropQuarvo. SetupEdits
 * fills the controls inside InSetup, and the handlers write a user's change to the object and post
 * 203. The chart page also keeps a choice list, FCurveAreas, which fills the combo box and turns a
 * chosen index back into an area object. The data-source page depends on the graphic element that
 * SetPropertyClassObject stores, so that call has to come before SetupEdits.
 */
#include "pages/charts/TQFRM_QDChartGrainPages.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartGrain)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartDataSourceGrain)

// ---- grain-size chart ----

TQFRM_QDChartGrain::TQFRM_QDChartGrain(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_Hint(NamedWidget<TQuarvoLabel>(this, "lbl_Hint")),
      cbx_DrawCurveArea(NamedWidget<TQuarvoCheckBox>(this, "cbx_DrawCurveArea")),
      ddl_CurveArea(NamedWidget<TQuarvoCBDropDownList>(this, "ddl_CurveArea")),
      rbt_Summe(NamedWidget<TQuarvoRadioButton>(this, "rbt_Summe")),
      rbt_Verteilung(NamedWidget<TQuarvoRadioButton>(this, "rbt_Verteilung")) {
    lbl_Hint->setText(GetText(5485));
    lbl_Hint->SetWordWrap(true);
    cbx_DrawCurveArea->setText(GetTextColon(5484));
    rbt_Summe->setText(GetText(5676));
    rbt_Verteilung->setText(GetText(5677));
    // The group makes the two buttons exclude each other, matching the single DrawSum flag behind
    // them: true is rbt_Summe, false is rbt_Verteilung.
    auto* group = new QButtonGroup(this);
    group->addButton(rbt_Summe);
    group->addButton(rbt_Verteilung);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{lbl_Hint, cbx_DrawCurveArea, ddl_CurveArea, rbt_Summe, rbt_Verteilung})
        outer->addWidget(control);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    // The list gets a function instead of a pointer, and the function returns null while there is
    // no grain-size configuration, so the page can be built without one.
    FCurveAreas = std::make_unique<grainpages::TGrainChoiceList>(ddl_CurveArea, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetCurvesAreas() : nullptr;
    });
    // Filling and clearing the selection come before the connect below. FInSetup is not set here,
    // so with the handler already connected these index changes would count as a user's choice.
    FCurveAreas->Fill();
    ddl_CurveArea->setCurrentIndex(-1);
    ddl_CurveArea->setEnabled(true);

    // This signal is connected directly, so the handler has to test FInSetup and wrap its work in
    // GuardedCall itself. currentIndexChanged also fires when the program sets the index, as a
    // filling does.
    connect(ddl_CurveArea, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_QDChartGrain* chart = Chart();
            if (!chart) return;
            // When Pick returns null the chart keeps its area curves; SetupEdits then shows the
            // stored choice again.
            if (TQ_Quarvo* areas = FCurveAreas->Pick(AIndex)) chart->GetCurveArea()->AssignClass(areas);
            SetupEdits();
            PropertyChange(203);
        });
    });
    OnClick(this, cbx_DrawCurveArea, FInSetup, [this] {
        if (!Chart()) return;
        // The switch is stored as a number, 1 or 0, and SetupEdits compares with 1, so any other
        // stored value shows as unchecked.
        Chart()->SetDrawCurveArea(cbx_DrawCurveArea->isChecked() ? 1 : 0);
        SetupEdits();
        PropertyChange(203);
    });
    OnClick(this, rbt_Summe, FInSetup, [this] {
        if (!Chart()) return;
        Chart()->SetDrawSum(true);
        PropertyChange(203);
    });
    OnClick(this, rbt_Verteilung, FInSetup, [this] {
        if (!Chart()) return;
        Chart()->SetDrawSum(false);
        PropertyChange(203);
    });
}

// Defined here because the header only forward-declares TGrainChoiceList, and unique_ptr needs the
// complete type to delete it. A destructor defaulted in the header would not compile for users of
// that header.
TQFRM_QDChartGrain::~TQFRM_QDChartGrain() = default;

TQClass_QDChartGrain* TQFRM_QDChartGrain::Chart() const {
    return dynamic_cast<TQClass_QDChartGrain*>(FPropQuarvo);
}

void TQFRM_QDChartGrain::SetupEdits() {
    const TQClass_QDChartGrain* chart = Chart();
    if (!chart) return;
    InSetup(FInSetup, [&] {
        cbx_DrawCurveArea->setChecked(chart->DrawCurveArea() == 1);
        ddl_CurveArea->setEnabled(chart->DrawCurveArea() == 1);
        // Both buttons are set from the one flag, so exactly one of them ends up checked.
        rbt_Summe->setChecked(chart->DrawSum());
        rbt_Verteilung->setChecked(!chart->DrawSum());
        // the area curves are chosen on the grain-size settings of the analysis: here they are shown only
        ddl_CurveArea->setEnabled(false);
        cbx_DrawCurveArea->setEnabled(false);
        FCurveAreas->Select(chart->GetCurveArea()->Name());
    });
}

// ---- data source of a grain-size chart ----

TQFRM_QDChartDataSourceGrain::TQFRM_QDChartDataSourceGrain(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    // GBMultiFrame is the parent of the label and the spin edit. Members are initialised in the
    // order of their declaration, so the class must go on declaring the group first.
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3670));
    // The upper limit of 65000 stays below 65535, the largest quint16, so the conversion in the
    // handler cannot wrap for a value in this range.
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    auto* row = new QHBoxLayout(GBMultiFrame);
    row->addWidget(LBIndex);
    row->addWidget(EDIndex);
    row->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBMultiFrame);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    OnText(this, EDIndex, FInSetup, [this] {
        TQClass_QDChartDataSource* source = Source();
        if (!source) return;
        // a value below 1 is taken as 1
        const double shown = std::max(1.0, EDIndex->CheckedValue());
        // The number is rounded to the nearest whole one before it is narrowed: a shown 0 has
        // become 1 and is stored as 1, and 12 stays 12.
        source->SetSampleNumber(quint16(std::lround(shown)));
        // The hint is derived from the stored number, so it is renewed only after SetSampleNumber.
        SetHints();
        PropertyChange(203);
    });
}

TQClass_QDChartDataSource* TQFRM_QDChartDataSourceGrain::Source() const {
    return dynamic_cast<TQClass_QDChartDataSource*>(FPropQuarvo);
}

// FElement is a borrowed pointer that is replaced with each new object. It becomes null for a null
// property or when the parent is not a TQClass_GraphicElementar, and SetupEdits then disables the
// controls.
void TQFRM_QDChartDataSourceGrain::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FElement = AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_QDChartDataSourceGrain::SetupEdits() {
    const TQClass_QDChartDataSource* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        const bool inFrame = FElement && FElement->INFO_IsPartOfMFrame();
        for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
            control->setEnabled(inFrame);
        // Outside a multi-object frame the spin edit is not filled and keeps the number it showed
        // before, while the hints are still renewed.
        if (inFrame) EDIndex->SetIntValue(source->SampleNumber());
        SetHints();
    });
}

// Sample numbers count from 1 and the element's frame objects from 0, hence the minus 1: sample 3
// asks for the name of object 2. Without an element or a source the empty string clears both tool
// tips.
void TQFRM_QDChartDataSourceGrain::SetHints() {
    const TQClass_QDChartDataSource* source = Source();
    const QString hint =
        FElement && source ? FElement->DATA_GetFrameObjectNameHint(int(source->SampleNumber()) - 1) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_QDChartDataSourceGrain::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Leaving the help mode enables nothing here; the next SetupEdits decides that from the frame.
    if (!HelpCtrlClassMode) return;
    LBIndex->setEnabled(false);
    EDIndex->setEnabled(false);
}

} // namespace quarvo
