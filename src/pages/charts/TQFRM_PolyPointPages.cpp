/*
 * Edits a polyline point through two pages that give its RX and RY different meanings. The first
 * page keeps relative coordinates there and can also take axis values, which the enclosing chart's
 * parameters convert on entry; the second stores the typed numbers unconverted. In the first page,
 * binding finds the chart parameters, SetupEdits fills the fields, and EnableControls opens for
 * each coordinate the field that its UseX or UseY flag selects. Handlers that change a value
 * refresh the class name and then post the change, while program-made changes run under FInSetup.
 */
#include "pages/charts/TQFRM_PolyPointPages.h"

#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_PolyPointR01)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PolyPointAbs)

namespace {

// Six decimals keep converted axis values fine enough to show, since the axis handlers write their
// result into these fields.
void SetupRelative(TQuarvoSpinEdit* ASpin) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(6);
    ASpin->SetMinValue(-2);
    ASpin->SetMaxValue(2);
    ASpin->SetIncrement(0.01);
}

// Four decimals are enough to show the help sample 19.5884 in full.
void SetupAxisValue(TQuarvoSpinEdit* ASpin) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(4);
    ASpin->SetMinValue(0);
    ASpin->SetMaxValue(0);
}

// A narrow option button that shows only its button.
void Narrow(TQuarvoRadioButton* AButton) {
    // The text is cleared first, because sizeHint() would otherwise still include it in the fixed
    // width.
    AButton->setText(QString());
    AButton->setFixedWidth(AButton->sizeHint().width());
}

// The label belongs to AParent, which deletes it; callers only place it in a layout.
TQuarvoLabel* AxisLetter(QWidget* AParent, const char* AText) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(QString::fromLatin1(AText));
    return label;
}

} // namespace

// ---- relative coordinates ----

TQFRM_PolyPointR01::TQFRM_PolyPointR01(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBNorm(NamedWidget<TQuarvoLabel>(this, "LBNorm")),
      LBAxis(NamedWidget<TQuarvoLabel>(this, "LBAxis")), rbt_UseX(NamedWidget<TQuarvoRadioButton>(this, "rbt_UseX")),
      REX(NamedWidget<TQuarvoSpinEdit>(this, "REX")), rbt_UseY(NamedWidget<TQuarvoRadioButton>(this, "rbt_UseY")),
      REY(NamedWidget<TQuarvoSpinEdit>(this, "REY")), rbt_UseXR(NamedWidget<TQuarvoRadioButton>(this, "rbt_UseXR")),
      REXR(NamedWidget<TQuarvoSpinEdit>(this, "REXR")), rbt_UseYR(NamedWidget<TQuarvoRadioButton>(this, "rbt_UseYR")),
      REYR(NamedWidget<TQuarvoSpinEdit>(this, "REYR")) {
    LBNorm->setText(GetTextColon(3520));
    LBAxis->setText(GetTextColon(3521));
    SetupRelative(REX);
    SetupRelative(REY);
    SetupAxisValue(REXR);
    SetupAxisValue(REYR);
    for (TQuarvoRadioButton* button : {rbt_UseX, rbt_UseY, rbt_UseXR, rbt_UseYR}) Narrow(button);
    // X and Y need a group each. Radio buttons under one parent exclude one another by default, so
    // without the groups choosing the kind of X would clear the choice for Y.
    auto* xGroup = new QButtonGroup(this);
    xGroup->addButton(rbt_UseX);
    xGroup->addButton(rbt_UseXR);
    auto* yGroup = new QButtonGroup(this);
    yGroup->addButton(rbt_UseY);
    yGroup->addButton(rbt_UseYR);
    auto* grid = new QGridLayout;
    grid->addWidget(LBNorm, 0, 0, 1, 6);
    grid->addWidget(rbt_UseX, 1, 0);
    grid->addWidget(AxisLetter(this, "X:"), 1, 1);
    grid->addWidget(REX, 1, 2);
    grid->addWidget(rbt_UseY, 1, 3);
    grid->addWidget(AxisLetter(this, "Y:"), 1, 4);
    grid->addWidget(REY, 1, 5);
    grid->addWidget(LBAxis, 2, 0, 1, 6);
    grid->addWidget(rbt_UseXR, 3, 0);
    grid->addWidget(AxisLetter(this, "X:"), 3, 1);
    grid->addWidget(REXR, 3, 2);
    grid->addWidget(rbt_UseYR, 3, 3);
    grid->addWidget(AxisLetter(this, "Y:"), 3, 4);
    grid->addWidget(REYR, 3, 5);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {rbt_UseX, rbt_UseXR, rbt_UseY, rbt_UseYR})
        OnClick(this, button, FInSetup, [this] {
            // One handler serves all four buttons by storing both flags afresh. A checked
            // rbt_UseXR means that rbt_UseX is unchecked, so UseX becomes false. The coordinates
            // themselves stay as they are.
            TQClass_PolyPoint* point = Point();
            if (!point) return;
            point->SetUseX(rbt_UseX->isChecked());
            point->SetUseY(rbt_UseY->isChecked());
            EnableControls();
        });
    // Conversion runs only from axis value to relative value: typing here updates neither REXR nor
    // the point's XAxis.
    OnText(this, REX, FInSetup, [this] {
        if (!Point()) return;
        Point()->SetRX(REX->CheckedValue());
        RefreshClassName();
        PropertyChange(201);
    });
    OnText(this, REY, FInSetup, [this] {
        if (!Point()) return;
        Point()->SetRY(REY->CheckedValue());
        RefreshClassName();
        PropertyChange(201);
    });
    OnText(this, REXR, FInSetup, [this] {
        TQClass_PolyPoint* point = Point();
        // The conversion needs the chart parameters, so without them the entry is dropped and
        // nothing is posted.
        if (!point || !FChartParams) return;
        {
            // The guard keeps REX->SetValue below from running the REX handler, which would store
            // RX again and post a second 201. The block ends before the refresh and the post, so
            // these run with FInSetup back at its former value.
            const ScopedValue<bool> guard(FInSetup, true);
            point->SetRX(FChartParams->GetDesignPolyPointNormX(REXR->Value()));
            point->SetXAxis(REXR->Value());
            REX->SetValue(point->RX());
        }
        RefreshClassName();
        PropertyChange(201);
    });
    // Works like the X handler but with the chart's Y conversion, and leaves X alone, as one
    // coordinate may be relative while the other is an axis value.
    OnText(this, REYR, FInSetup, [this] {
        TQClass_PolyPoint* point = Point();
        if (!point || !FChartParams) return;
        {
            const ScopedValue<bool> guard(FInSetup, true);
            point->SetRY(FChartParams->GetDesignPolyPointNormY(REYR->Value()));
            point->SetYAxis(REYR->Value());
            REY->SetValue(point->RY());
        }
        RefreshClassName();
        PropertyChange(201);
    });
}

TQClass_PolyPoint* TQFRM_PolyPointR01::Point() const {
    return dynamic_cast<TQClass_PolyPoint*>(FPropQuarvo);
}

// False as well when no chart parameters were found or they have no chart, so a point outside a
// chart counts as relative.
bool TQFRM_PolyPointR01::IsAxisChart() const {
    const TQClass_QDChart* chart = FChartParams ? FChartParams->QDChart() : nullptr;
    if (!chart) return false;
    const TCTO_DiagrammTyp kind = chart->GetChartType();
    return kind == TCTO_DiagrammTyp::gdtXY || kind == TCTO_DiagrammTyp::gdtTimeLine ||
           kind == TCTO_DiagrammTyp::gdtGrain;
}

void TQFRM_PolyPointR01::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // This has to be set before IsAxisChart() is asked below, which would otherwise judge by the
    // chart of the previously bound point.
    FChartParams = chartpages::EnclosingOf<TQClass_QDChartParams>(AProperty);
    // Binding writes to the point here without posting a change. A point left with UseX false
    // would have REX disabled, and rbt_UseXR would be disabled too.
    if (TQClass_PolyPoint* point = Point(); point && !IsAxisChart()) {
        point->SetUseX(true);
        point->SetUseY(true);
    }
}

void TQFRM_PolyPointR01::SetupEdits() {
    const TQClass_PolyPoint* point = Point();
    if (!point) return;
    InSetup(FInSetup, [&] {
        REX->SetValue(point->RX());
        REY->SetValue(point->RY());
        // Outside an axis chart the axis fields are not filled and keep whatever they showed
        // before.
        if (IsAxisChart()) {
            REXR->SetValue(point->XAxis());
            REYR->SetValue(point->YAxis());
        }
        (point->UseX() ? rbt_UseX : rbt_UseXR)->setChecked(true);
        (point->UseY() ? rbt_UseY : rbt_UseYR)->setChecked(true);
    });
    // Runs after filling, and takes its state from the point's flags rather than from the buttons.
    EnableControls();
}

// In an XY chart with UseX true and UseY false, REX and REYR accept input while REY and REXR are
// disabled. The relative buttons are not touched, so the way back to relative coordinates stays
// open.
void TQFRM_PolyPointR01::EnableControls() {
    const TQClass_PolyPoint* point = Point();
    if (!point) return;
    const bool axis = IsAxisChart();
    rbt_UseXR->setEnabled(axis);
    rbt_UseYR->setEnabled(axis);
    REX->setEnabled(point->UseX());
    REY->setEnabled(point->UseY());
    REXR->setEnabled(!point->UseX());
    REYR->setEnabled(!point->UseY());
}

void TQFRM_PolyPointR01::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    // The base is called only when the help mode ends; entering it just shows samples.
    if (!HelpCtrlClassMode) return inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetup(FInSetup, [&] {
        // Fixed samples, not results of the conversion: 0.068 stands beside the axis value 0.68,
        // and 0.764 beside 19.5884. The point is not changed.
        REX->SetValue(0.068);
        REY->SetValue(0.764);
        REXR->SetValue(0.68);
        REYR->SetValue(19.5884);
    });
}

// ---- absolute coordinates ----

TQFRM_PolyPointAbs::TQFRM_PolyPointAbs(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBAxis(NamedWidget<TQuarvoLabel>(this, "LBAxis")),
      REXR(NamedWidget<TQuarvoSpinEdit>(this, "REXR")), REYR(NamedWidget<TQuarvoSpinEdit>(this, "REYR")) {
    LBAxis->setText(GetTextColon(3521));
    SetupAxisValue(REXR);
    SetupAxisValue(REYR);
    auto* grid = new QGridLayout;
    grid->addWidget(LBAxis, 0, 0, 1, 4);
    grid->addWidget(AxisLetter(this, "X:"), 1, 0);
    grid->addWidget(REXR, 1, 1);
    grid->addWidget(AxisLetter(this, "Y:"), 1, 2);
    grid->addWidget(REYR, 1, 3);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);
    OnText(this, REXR, FInSetup, [this] {
        // RX takes the number as typed, with no chart or conversion involved, so this page must
        // not be bound to a point whose RX is meant as relative.
        if (!Point()) return;
        Point()->SetRX(REXR->Value());
        RefreshClassName();
        PropertyChange(201);
    });
    OnText(this, REYR, FInSetup, [this] {
        if (!Point()) return;
        Point()->SetRY(REYR->Value());
        RefreshClassName();
        PropertyChange(201);
    });
}

TQClass_PolyPoint* TQFRM_PolyPointAbs::Point() const {
    return dynamic_cast<TQClass_PolyPoint*>(FPropQuarvo);
}

void TQFRM_PolyPointAbs::SetupEdits() {
    const TQClass_PolyPoint* point = Point();
    if (!point) return;
    // Reads RX and RY, not XAxis and YAxis, to match what the handlers above store.
    InSetup(FInSetup, [&] {
        REXR->SetValue(point->RX());
        REYR->SetValue(point->RY());
    });
}

void TQFRM_PolyPointAbs::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    if (!HelpCtrlClassMode) return inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetup(FInSetup, [&] {
        REXR->SetValue(2.5);
        REYR->SetValue(19.5);
    });
}

} // namespace quarvo
