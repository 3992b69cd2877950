/*
 * Lets the user choose between one scale for all series and one per series, and release the axis
 * for quick setting. The constructor wires the controls to handlers that write straight into the
 * axis object and then post a change code. SetupEdits goes the other way and fills the controls
 * from the axis. Both directions share FInSetup, which marks the filling so that it does not count
 * as user input.
 */
#include "pages/charts/TQFRM_ValueAxis.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"

#include <QButtonGroup>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ValueAxis)

TQFRM_ValueAxis::TQFRM_ValueAxis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RB1(NamedWidget<TQuarvoRadioButton>(this, "RB1")),
      RB2(NamedWidget<TQuarvoRadioButton>(this, "RB2")), LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")),
      CBAllowQV(NamedWidget<TQuarvoCheckBox>(this, "CBAllowQV")) {
    RB1->setText(GetText(3173));
    RB2->setText(GetText(3174));
    // 3188 holds the first sentence of the note, 3187 the second
    LBHint->setText(GetText(3189) + QStringLiteral(":\n") + GetText(3188) + QLatin1Char(' ') + GetText(3187));
    LBHint->setWordWrap(true);
    CBAllowQV->setText(GetText(3623));
    auto* axes = new QButtonGroup(this);
    axes->addButton(RB1);
    axes->addButton(RB2);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(RB1);
    outer->addWidget(RB2);
    outer->addWidget(LBHint);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(CBAllowQV);
    outer->addStretch(1);
    FitHeight(this);

    // Both buttons share one handler that reads only the resulting state, so it does not matter
    // which of them fired: RB1 checked stores true and greys the note, RB2 checked stores false
    // and enables it.
    for (TQuarvoRadioButton* button : {RB1, RB2})
        OnClick(this, button, FInSetup, [this] {
            TQClass_ValueAxis* axis = Axis();
            if (!axis) return;
            axis->SetUseMasterSkala(RB1->isChecked());
            LBHint->setEnabled(RB2->isChecked());
            axis->TreeViewUI_RefreshChildNodes(false);
            if (auto* seq = chartpages::EnclosingOf<TQClass_DataSeq>(axis); seq && seq->Serien())
                seq->Serien()->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(213);
        });
    OnClick(this, CBAllowQV, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetAllowQuickConfig(CBAllowQV->isChecked());
        PropertyChange(293);
    });
}

// Gives null when no property is set or when it is of another type, which is why the callers test
// the result first.
TQClass_ValueAxis* TQFRM_ValueAxis::Axis() const {
    return dynamic_cast<TQClass_ValueAxis*>(FPropQuarvo);
}

void TQFRM_ValueAxis::SetupEdits() {
    const TQClass_ValueAxis* axis = Axis();
    if (!axis) return;
    InSetup(FInSetup, [&] {
        (axis->UseMasterSkala() ? RB1 : RB2)->setChecked(true);
        LBHint->setEnabled(!axis->UseMasterSkala());
        CBAllowQV->setChecked(axis->AllowQuickConfig());
    });
}

void TQFRM_ValueAxis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows sample states only; the axis object is not touched.
    InSetup(FInSetup, [&] {
        RB1->setChecked(true);
        CBAllowQV->setChecked(true);
    });
}

} // namespace quarvo
