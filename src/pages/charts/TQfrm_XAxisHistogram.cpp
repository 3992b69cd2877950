/*
 * Edits the x axis of a histogram: how the values are divided into intervals, and the axis label
 * with its decimals. The interval type held by the axis object decides which edits are usable, and
 * EnableControls derives that from the object, not from the controls. Handlers therefore store
 * first and refresh afterwards, either with EnableControls alone or with SetupEdits, which reloads
 * all values and ends in EnableControls. The interval width is entered in a number dialog, while
 * the label and its decimals go to separate objects of the chart axis that may be absent.
 */
#include "pages/charts/TQfrm_XAxisHistogram.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartAxis.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQfrm_XAxisHistogram)

double RoundSigDecimals(double AValue, int ADecimals) {
    // Example: 1.005 with 2 decimals gives 100.49999999999999 after scaling. The detour through
    // text makes it 100.5, which rounds to 101 and returns 1.01; rounding directly would give 100
    // and return 1. Halves are rounded away from zero. At most twelve significant digits survive,
    // however many decimals are asked for.
    const double scale = std::pow(10.0, ADecimals);
    // twelve significant digits first, so that 267.49999999999997 counts as the 267.5 it stands for
    return std::round(QString::number(AValue * scale, 'g', 12).toDouble()) / scale;
}

TQfrm_XAxisHistogram::TQfrm_XAxisHistogram(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), grp_Intervall(NamedWidget<TQuarvoGroupBox>(this, "grp_Intervall")),
      cbx_IntervalAuto(NamedWidget<TQuarvoCheckBox>(grp_Intervall, "cbx_IntervalAuto")),
      grp_IntervalKind(NamedWidget<TQuarvoGroupBox>(grp_Intervall, "grp_IntervalKind")),
      rbt_IntervalWidth(NamedWidget<TQuarvoRadioButton>(grp_IntervalKind, "rbt_IntervalWidth")),
      tbx_IntervalWidth(NamedWidget<TQuarvoSpinEdit>(grp_IntervalKind, "tbx_IntervalWidth")),
      rbt_IntervalCount(NamedWidget<TQuarvoRadioButton>(grp_IntervalKind, "rbt_IntervalCount")),
      tbx_IntervalCount(NamedWidget<TQuarvoSpinEdit>(grp_IntervalKind, "tbx_IntervalCount")),
      lbl_SigDecimals(NamedWidget<TQuarvoLabel>(grp_IntervalKind, "lbl_SigDecimals")),
      tbx_SigDecimals(NamedWidget<TQuarvoSpinEdit>(grp_IntervalKind, "tbx_SigDecimals")),
      grp_DisplaySettings(NamedWidget<TQuarvoGroupBox>(this, "grp_DisplaySettings")),
      lbl_Label(NamedWidget<TQuarvoLabel>(grp_DisplaySettings, "lbl_Label")),
      tbx_Label(NamedWidget<TQuarvoEdit>(grp_DisplaySettings, "tbx_Label")),
      lbl_Decimals(NamedWidget<TQuarvoLabel>(grp_DisplaySettings, "lbl_Decimals")),
      tbx_Decimals(NamedWidget<TQuarvoSpinEdit>(grp_DisplaySettings, "tbx_Decimals")) {
    grp_Intervall->setTitle(GetText(10477));
    cbx_IntervalAuto->setText(GetText(10475));
    rbt_IntervalWidth->setText(GetTextColon(10461));
    tbx_IntervalWidth->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    // The width is not typed here: entering the edit opens the number dialog, so it has no text
    // handler.
    tbx_IntervalWidth->setReadOnly(true);
    rbt_IntervalCount->setText(GetTextColon(4706));
    lbl_SigDecimals->setText(GetTextColon(10476));
    grp_DisplaySettings->setTitle(GetText(2416));
    lbl_Label->setText(GetTextColon(1118));
    lbl_Decimals->setText(GetTextColon(8310));
    for (TQuarvoSpinEdit* spin : {tbx_IntervalCount, tbx_SigDecimals, tbx_Decimals}) chartpages::SetupIntSpin(spin, 0, 0);
    // a row lower than the edits need would leave their spin buttons unplaced
    for (TQuarvoSpinEdit* spin : {tbx_IntervalWidth, tbx_IntervalCount, tbx_SigDecimals, tbx_Decimals})
        spin->setMinimumHeight(spin->GetMinHeight());

    auto* kind = new QGridLayout(grp_IntervalKind);
    kind->addWidget(rbt_IntervalWidth, 0, 0);
    kind->addWidget(tbx_IntervalWidth, 0, 1);
    kind->addWidget(rbt_IntervalCount, 1, 0);
    kind->addWidget(tbx_IntervalCount, 1, 1);
    kind->addWidget(lbl_SigDecimals, 2, 0);
    kind->addWidget(tbx_SigDecimals, 2, 1);
    auto* interval = new QVBoxLayout(grp_Intervall);
    interval->addWidget(cbx_IntervalAuto);
    interval->addWidget(grp_IntervalKind);
    grp_IntervalKind->setContentsMargins(16, 0, 0, 0);
    auto* display = new QGridLayout(grp_DisplaySettings);
    display->addWidget(lbl_Label, 0, 0);
    display->addWidget(tbx_Label, 0, 1);
    display->addWidget(lbl_Decimals, 1, 0);
    display->addWidget(tbx_Decimals, 1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(grp_Intervall);
    outer->addWidget(grp_DisplaySettings);
    outer->addStretch(1);
    FitHeight(this);

    // Leaving the automatic mode selects the width, whatever type was set before it. SetupEdits
    // then moves the radio buttons to that choice and enables the width edit, which EnableControls
    // alone would not do for the buttons.
    OnClick(this, cbx_IntervalAuto, FInSetup, [this] {
        if (!Axis()) return;
        const bool automatic = cbx_IntervalAuto->isChecked();
        Axis()->SetIntervalType(automatic ? QDHis_IntervalType::QDHis_Auto : QDHis_IntervalType::QDHis_Width);
        if (automatic) {
            // the controls of the width and the count are of no use while the intervals are automatic
            EnableControls();
            PropertyChange(371);
        } else {
            SetupEdits();
        }
    });
    // The type has to be stored before EnableControls, which asks the axis and not the radio
    // button. The same holds for the count below.
    OnClick(this, rbt_IntervalWidth, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetIntervalType(QDHis_IntervalType::QDHis_Width);
        EnableControls();
    });
    OnClick(this, rbt_IntervalCount, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetIntervalType(QDHis_IntervalType::QDHis_Count);
        EnableControls();
    });
    OnFocusEnter(this, tbx_IntervalWidth, FInSetup, [this] { EditIntervalWidth(); });
    // The reload at the end makes all edits show what the axis holds after the new count was
    // stored.
    OnText(this, tbx_IntervalCount, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetIntervalCount(tbx_IntervalCount->IntValue());
        PropertyChange(203);
        SetupEdits();
    });
    OnText(this, tbx_SigDecimals, FInSetup, [this] {
        TQClass_XAxisHistogram* axis = Axis();
        if (!axis) return;
        // a byte; more than 15 decimals are beyond a double
        axis->SetSigDecimals(quint8(std::clamp(tbx_SigDecimals->IntValue(), 0, 15)));
        // Uses the decimals as just limited and stored. A width of 2.678 with 1 decimal is scaled
        // to 26.78, rounded to 27 and stored as 2.7. The digits cut off are gone, so raising the
        // decimals again does not bring them back.
        axis->SetIntervalWidth(RoundSigDecimals(axis->IntervalWidth(), axis->SigDecimals()));
        SetupEdits();
        PropertyChange(203);
    });
    OnText(this, tbx_Label, FInSetup, [this] {
        // The title belongs to the chart parameter of the chart axis, so each link on the way is
        // tested; if one is missing, the input is dropped without a post.
        TQClass_QDChartAxis* axis = Axis() ? Axis()->QDChartAxis() : nullptr;
        if (!axis || !axis->ChartParameter()) return;
        axis->ChartParameter()->SetTitle(tbx_Label->text());
        PropertyChange(201);
    });
    OnText(this, tbx_Decimals, FInSetup, [this] {
        TQClass_QDChartAxis* axis = Axis() ? Axis()->QDChartAxis() : nullptr;
        if (!axis || !axis->AxisParams()) return;
        // The clamp keeps the value within a byte before the cast; 256 would otherwise turn into
        // 0.
        axis->AxisParams()->SetDecimals(quint8(std::clamp(tbx_Decimals->IntValue(), 0, 255)));
        PropertyChange(201);
    });
}

// Null when no property is set or when it is of another type; the callers then leave the page as
// it is.
TQClass_XAxisHistogram* TQfrm_XAxisHistogram::Axis() const {
    return dynamic_cast<TQClass_XAxisHistogram*>(FPropQuarvo);
}

// Called by several handlers as well as on loading, so it has to run under FInSetup: the edits it
// fills have text handlers that would store the values again and call it anew.
void TQfrm_XAxisHistogram::SetupEdits() {
    const TQClass_XAxisHistogram* axis = Axis();
    if (!axis) return;
    InSetup(FInSetup, [&] {
        // The decimals are set before the value, so that the width appears with the number of
        // places stored for this axis.
        tbx_IntervalWidth->SetFloatDecimals(axis->SigDecimals());
        tbx_IntervalWidth->SetValue(axis->IntervalWidth());
        tbx_IntervalCount->SetIntValue(axis->IntervalCount());
        const TQClass_QDChartAxis* chartAxis = axis->QDChartAxis();
        // Without a chart parameter or axis params the edit keeps its former content.
        if (chartAxis && chartAxis->ChartParameter()) tbx_Label->setText(chartAxis->ChartParameter()->Title());
        if (chartAxis && chartAxis->AxisParams()) tbx_Decimals->SetIntValue(chartAxis->AxisParams()->Decimals());
        tbx_SigDecimals->SetIntValue(axis->SigDecimals());
        cbx_IntervalAuto->setChecked(axis->IntervalType() == QDHis_IntervalType::QDHis_Auto);
        rbt_IntervalWidth->setChecked(axis->IntervalType() == QDHis_IntervalType::QDHis_Width);
        rbt_IntervalCount->setChecked(axis->IntervalType() == QDHis_IntervalType::QDHis_Count);
    });
    // Needs nothing from the controls filled above, as it reads the type from the axis.
    EnableControls();
}

// Automatic intervals disable all five controls. Otherwise the decimals and both radio buttons are
// enabled, and of the two value edits just the one that belongs to the current type.
void TQfrm_XAxisHistogram::EnableControls() {
    const TQClass_XAxisHistogram* axis = Axis();
    if (!axis) return;
    const QDHis_IntervalType type = axis->IntervalType();
    for (QWidget* control : std::initializer_list<QWidget*>{tbx_SigDecimals, rbt_IntervalWidth, rbt_IntervalCount})
        control->setEnabled(type != QDHis_IntervalType::QDHis_Auto);
    tbx_IntervalWidth->setEnabled(type == QDHis_IntervalType::QDHis_Width);
    tbx_IntervalCount->setEnabled(type == QDHis_IntervalType::QDHis_Count);
}

void TQfrm_XAxisHistogram::EditIntervalWidth() {
    TQClass_XAxisHistogram* axis = Axis();
    if (!axis) return;
    // The dialog edits a copy, so cancelling leaves the stored width alone. After OK the reload
    // brings the new width into the read-only edit.
    double width = axis->IntervalWidth();
    if (ExecuteNumberDialogAtControl(width, GetText(6969), tbx_IntervalWidth)) {
        axis->SetIntervalWidth(width);
        PropertyChange(203);
        SetupEdits();
    }
    // Done after OK and cancel alike: the width edit opens the dialog on receiving the focus, so
    // the focus has to move elsewhere before the user can enter it again.
    SetFocusToTreeView();
}

} // namespace quarvo
