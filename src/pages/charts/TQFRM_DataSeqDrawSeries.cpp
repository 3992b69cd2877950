/*
 * Edits how the series of a data-sequence column are arranged, working on the options object
 * inside the attached TQClass_DataSeqDrawSeries. Options() finds that object for the handlers and
 * for SetupEdits, while DataSeq() looks outwards for the column whose tree nodes depend on the
 * choice. A handler stores the value, updates which controls are enabled, refreshes nodes where
 * needed and reports the change last. UpdateEnabling works from the buttons and boxes on the page,
 * so these must be set before it is called.
 */
#include "pages/charts/TQFRM_DataSeqDrawSeries.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqDrawSeries)

TQFRM_DataSeqDrawSeries::TQFRM_DataSeqDrawSeries(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBType(NamedWidget<TQuarvoLabel>(this, "LBType")),
      RBSingle(NamedWidget<TQuarvoRadioButton>(this, "RBSingle")),
      RBStapel(NamedWidget<TQuarvoRadioButton>(this, "RBStapel")),
      CBStapel100(NamedWidget<TQuarvoCheckBox>(this, "CBStapel100")),
      LBOrder(NamedWidget<TQuarvoLabel>(this, "LBOrder")),
      RBOverlap(NamedWidget<TQuarvoRadioButton>(this, "RBOverlap")),
      RBArange(NamedWidget<TQuarvoRadioButton>(this, "RBArange")),
      CBParameterAxisEachSerie(NamedWidget<TQuarvoCheckBox>(this, "CBParameterAxisEachSerie")),
      LBOptions(NamedWidget<TQuarvoLabel>(this, "LBOptions")),
      CBDrawEmptySeries(NamedWidget<TQuarvoCheckBox>(this, "CBDrawEmptySeries")),
      CBUserWide(NamedWidget<TQuarvoCheckBox>(this, "CBUserWide")),
      EDUserWide(NamedWidget<TQuarvoSpinEdit>(this, "EDUserWide")),
      CBUserDistance(NamedWidget<TQuarvoCheckBox>(this, "CBUserDistance")),
      EDUserDistance(NamedWidget<TQuarvoSpinEdit>(this, "EDUserDistance")) {
    LBType->setText(GetTextColon(6434));
    RBSingle->setText(GetText(3180));
    RBStapel->setText(GetText(3181));
    CBStapel100->setText(GetText(3182));
    LBOrder->setText(GetTextColon(3183));
    RBOverlap->setText(GetText(3176));
    RBArange->setText(GetText(3177));
    CBParameterAxisEachSerie->setText(GetText(4663));
    LBOptions->setText(GetTextColon(3205));
    CBDrawEmptySeries->setText(GetText(3184));
    CBUserWide->setText(GetTextColon(3204));
    // A width has to be positive, from 1.0 to 200.0, whereas the distance below may go down to
    // -20.0.
    chartpages::SetupTenthsSpin(EDUserWide, 1.0, 200.0);
    CBUserDistance->setText(GetTextColon(3206));
    chartpages::SetupTenthsSpin(EDUserDistance, -20.0, 200.0);
    // the two pairs of radio buttons choose independently
    for (auto [first, second] : {std::pair{RBSingle, RBStapel}, std::pair{RBOverlap, RBArange}}) {
        // Radio buttons with the same parent exclude one another in Qt, so without the groups only
        // one of the four could be checked at a time. The page is the parent of each group and
        // deletes it.
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
    }

    auto* grid = new QGridLayout;
    // The counter runs on through both loops: the ten controls of the first take rows 0 to 9, and
    // the two lines with a box, a field and a unit take rows 10 and 11.
    int row = 0;
    for (QWidget* control :
         {static_cast<QWidget*>(LBType), static_cast<QWidget*>(RBSingle), static_cast<QWidget*>(RBStapel),
          static_cast<QWidget*>(CBStapel100), static_cast<QWidget*>(LBOrder), static_cast<QWidget*>(RBOverlap),
          static_cast<QWidget*>(RBArange), static_cast<QWidget*>(CBParameterAxisEachSerie),
          static_cast<QWidget*>(LBOptions), static_cast<QWidget*>(CBDrawEmptySeries)})
        grid->addWidget(control, row++, 0, 1, 3);
    for (auto [box, edit] : {std::pair{CBUserWide, EDUserWide}, std::pair{CBUserDistance, EDUserDistance}}) {
        auto* unit = new TQuarvoLabel(this);
        unit->setText(QStringLiteral("mm"));
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row, 1);
        // The row advances only here, after the box, the field and the unit have been placed on
        // the same line.
        grid->addWidget(unit, row++, 2);
    }
    // The unit column takes up the spare width, so the fields stay next to their units on a wide
    // page.
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBSingle, RBStapel})
        OnClick(this, button, FInSetup, [this] {
            if (!Options()) return;
            // Shared by both buttons; the state of RBStapel alone gives the value, so it does not
            // matter which one was clicked.
            Options()->SetDrawStapel(RBStapel->isChecked());
            UpdateEnabling();
            PropertyChange(203);
        });
    OnClick(this, CBStapel100, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetStapel100(CBStapel100->isChecked());
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBOverlap, RBArange})
        OnClick(this, button, FInSetup, [this] {
            if (!Options()) return;
            Options()->SetArangeHorizontal(RBArange->isChecked());
            // Switching between superimposed and side by side moves the enabled state from the
            // parameter-axis box to the width and distance controls, or back.
            UpdateEnabling();
            // The column is optional: without one the option is still stored and the change still
            // reported, and only the node refresh is left out. The axis and the series list are
            // tested separately, as either may be null.
            if (TQClass_DataSeq* seq = DataSeq()) {
                if (seq->ParameterAchse()) seq->ParameterAchse()->TreeViewUI_RefreshChildNodes(false);
                if (seq->Serien()) seq->Serien()->TreeViewUI_RefreshChildNodes(true);
            }
            PropertyChange(202);
        });
    OnClick(this, CBParameterAxisEachSerie, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetParameterAxisEachSerie(CBParameterAxisEachSerie->isChecked());
        UpdateEnabling();
        if (TQClass_DataSeq* seq = DataSeq(); seq && seq->ParameterAchse()) {
            // Giving each series its own parameter axis switches the master scale of the column's
            // axis off. Clearing the box again does not switch it back on. This is done before the
            // refresh so that the nodes are rebuilt from the new state.
            if (CBParameterAxisEachSerie->isChecked()) seq->ParameterAchse()->SetUseMasterSkala(false);
            seq->ParameterAchse()->TreeViewUI_RefreshChildNodes(false);
        }
        PropertyChange(202);
    });
    OnClick(this, CBDrawEmptySeries, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetDrawEmptySeries(CBDrawEmptySeries->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBUserWide, FInSetup, [this] {
        if (!Options()) return;
        // The box and the option have opposite meanings: a ticked CBUserWide is stored as
        // automatic width false. SetupEdits turns the value round in the same way.
        Options()->SetAutoHorizontalWide(!CBUserWide->isChecked());
        UpdateEnabling();
        PropertyChange(202);
    });
    OnText(this, EDUserWide, FInSetup, [this] {
        if (!Options()) return;
        // Only the width itself is stored; whether it is used depends on the automatic flag that
        // CBUserWide sets. The two distance controls below work as the same kind of pair.
        Options()->SetUserHorizontalWide(chartpages::StoredTenths(EDUserWide));
        PropertyChange(202);
    });
    OnClick(this, CBUserDistance, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetAutoHorizontalDistance(!CBUserDistance->isChecked());
        UpdateEnabling();
        PropertyChange(202);
    });
    OnText(this, EDUserDistance, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetUserHorizontalDistance(chartpages::StoredTenths(EDUserDistance));
        PropertyChange(202);
    });
}

// Null when the attached object is missing or of another type, or when it has no options, so
// callers need only this one test.
TQClass_DataSeqSeriesOptions* TQFRM_DataSeqDrawSeries::Options() const {
    const auto* series = dynamic_cast<TQClass_DataSeqDrawSeries*>(FPropQuarvo);
    return series ? series->SeriesOptions() : nullptr;
}

TQClass_DataSeq* TQFRM_DataSeqDrawSeries::DataSeq() const {
    // The search starts from the attached object on each call and nothing is kept, so the result
    // always belongs to the current object.
    return chartpages::EnclosingOf<TQClass_DataSeq>(FPropQuarvo);
}

void TQFRM_DataSeqDrawSeries::SetupEdits() {
    const TQClass_DataSeqSeriesOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        (options->DrawStapel() ? RBStapel : RBSingle)->setChecked(true);
        // Shown as stored even when the series are not stacked; UpdateEnabling then greys the box
        // out without clearing it.
        CBStapel100->setChecked(options->Stapel100());
        (options->ArangeHorizontal() ? RBArange : RBOverlap)->setChecked(true);
        CBParameterAxisEachSerie->setChecked(options->ParameterAxisEachSerie());
        CBDrawEmptySeries->setChecked(options->DrawEmptySeries());
        CBUserWide->setChecked(!options->AutoHorizontalWide());
        // The stored width is shown even while the automatic one is in use, so ticking the box
        // later brings up the earlier value.
        chartpages::ShowTenths(EDUserWide, options->UserHorizontalWide());
        CBUserDistance->setChecked(!options->AutoHorizontalDistance());
        chartpages::ShowTenths(EDUserDistance, options->UserHorizontalDistance());
        // Has to stay the last step, as it reads the radio buttons and boxes set above. Run
        // earlier, it would judge by the state left from the previous object.
        UpdateEnabling();
    });
}

void TQFRM_DataSeqDrawSeries::UpdateEnabling() {
    // Only enabled states change in this method; ticks, numbers and stored options are left alone,
    // so a choice greyed out here comes back unchanged.
    CBStapel100->setEnabled(RBStapel->isChecked());
    const bool side = RBArange->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(CBDrawEmptySeries), static_cast<QWidget*>(CBUserWide),
                             static_cast<QWidget*>(CBUserDistance)})
        control->setEnabled(side);
    // Needs side by side and its own box. With RBArange checked, CBUserWide ticked and
    // CBUserDistance not, the width field is enabled and the distance field is not; with RBOverlap
    // checked, both are disabled whatever the boxes say.
    EDUserWide->setEnabled(side && CBUserWide->isChecked());
    EDUserDistance->setEnabled(side && CBUserDistance->isChecked());
    // The opposite case to the controls above: a parameter axis for each series can be chosen only
    // while the series are superimposed.
    CBParameterAxisEachSerie->setEnabled(RBOverlap->isChecked());
}

void TQFRM_DataSeqDrawSeries::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // These calls set example values on the page only; FInSetup keeps the handlers from
        // writing them to an options object.
        RBSingle->setChecked(true);
        RBOverlap->setChecked(true);
        CBDrawEmptySeries->setChecked(true);
        // 40 lies within the ranges of both fields, 1.0 to 200.0 for the width and -20.0 to 200.0
        // for the distance.
        EDUserWide->SetValue(40);
        EDUserDistance->SetValue(40);
        // The controls are disabled by name instead of through UpdateEnabling, so the result does
        // not depend on ticks left from an earlier object.
        for (QWidget* control :
             {static_cast<QWidget*>(CBStapel100), static_cast<QWidget*>(CBUserWide), static_cast<QWidget*>(EDUserWide),
              static_cast<QWidget*>(CBUserDistance), static_cast<QWidget*>(EDUserDistance)})
            control->setEnabled(false);
    });
}

} // namespace quarvo
