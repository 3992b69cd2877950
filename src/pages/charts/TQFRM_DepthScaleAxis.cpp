/*
 * Edits the scale axis of a depth drawing: its direction, angle, unit, value range and divisions.
 * The settings depend on one another, so handlers change the axis first and then call
 * UpdateEnabling, which derives the enabled state mainly from the stored axis. A range can come
 * from three places: the axis itself, the elevations of an enclosing section, or the range dialog
 * that opens from CBUserRange and the two bound fields. SetupEdits shows the whole axis again, and
 * FInSetup keeps such updates from being taken for input.
 */
#include "pages/charts/TQFRM_DepthScaleAxis.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "pages/charts/AxisPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/charts/TGRF_MeterRange.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionScenes.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DepthScaleAxis)

TQFRM_DepthScaleAxis::TQFRM_DepthScaleAxis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBBezug(NamedWidget<TQuarvoLabel>(this, "LBBezug")),
      RB1(NamedWidget<TQuarvoRadioButton>(this, "RB1")), RB2(NamedWidget<TQuarvoRadioButton>(this, "RB2")),
      RB3(NamedWidget<TQuarvoRadioButton>(this, "RB3")), CBAngle(NamedWidget<TQuarvoCheckBox>(this, "CBAngle")),
      CBStart0(NamedWidget<TQuarvoCheckBox>(this, "CBStart0")), PNSection(NamedPanel(this, "PNSection", true)),
      CBSection(NamedWidget<TQuarvoCheckBox>(PNSection, "CBSection")), PNRange(NamedPanel(this, "PNRange")),
      lbl_DepthScaleUnit(NamedWidget<TQuarvoLabel>(PNRange, "lbl_DepthScaleUnit")),
      ddl_DepthScaleUnit(NamedWidget<TQuarvoCBDropDownList>(PNRange, "ddl_DepthScaleUnit")),
      CBUserRange(NamedWidget<TQuarvoCheckBox>(PNRange, "CBUserRange")),
      LBVon(NamedWidget<TQuarvoLabel>(PNRange, "LBVon")), REVon(NamedWidget<TQuarvoSpinEdit>(PNRange, "REVon")),
      LBUnitVon(NamedWidget<TQuarvoLabel>(PNRange, "LBUnitVon")), LBBis(NamedWidget<TQuarvoLabel>(PNRange, "LBBis")),
      REBis(NamedWidget<TQuarvoSpinEdit>(PNRange, "REBis")), LBUnitBis(NamedWidget<TQuarvoLabel>(PNRange, "LBUnitBis")),
      RBMain(NamedWidget<TQuarvoRadioButton>(this, "RBMain")), EdMain(NamedWidget<TQuarvoSpinEdit>(this, "EdMain")),
      LBUnitMain(NamedWidget<TQuarvoLabel>(this, "LBUnitMain")), LBOder(NamedWidget<TQuarvoLabel>(this, "LBOder")),
      RBAnzahl(NamedWidget<TQuarvoRadioButton>(this, "RBAnzahl")),
      EdAnzahlMain(NamedWidget<TQuarvoSpinEdit>(this, "EdAnzahlMain")),
      LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")), EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")) {
    LBBezug->setText(GetTextColon(1215));
    RB1->setText(GetText(1216));
    RB2->setText(GetText(1217));
    RB3->setText(GetText(2519));
    CBAngle->setText(GetText(5819));
    CBStart0->setText(GetText(1023));
    CBSection->setText(GetText(4308));
    // PNSection already has a layout at this point, while PNRange gets its grid further down.
    PNSection->layout()->addWidget(CBSection);
    lbl_DepthScaleUnit->setText(GetText(8369));
    // The position in this list is the stored unit: SetupEdits uses int(ScaleAxisUnit()) as the
    // index and the change handler casts the index back. Index 1, "m", therefore has to be
    // TScaleUnit(1), and a new unit must be added at the same position in both.
    ddl_DepthScaleUnit->addItems(
        {QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("in"), QStringLiteral("ft")});
    CBUserRange->setText(GetText(1219));
    LBVon->setText(GetTextColon(1149));
    LBBis->setText(GetTextColon(1150));
    // No limits are set for the two bounds here; their values come from the axis, and a user
    // changes them in the range dialog.
    for (TQuarvoSpinEdit* edit : {REVon, REBis}) {
        edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        edit->SetFloatDecimals(3);
    }
    EdMain->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EdMain->SetFloatDecimals(3);
    EdMain->SetIncrement(1);
    // The lowest step is one unit of the third decimal, so a main division of zero lies outside
    // the range.
    EdMain->SetMinValue(0.001);
    EdMain->SetMaxValue(10000.0);
    chartpages::SetupIntSpin(EdAnzahlMain, 2, 50);
    chartpages::SetupIntSpin(EdHelp, 0, 100);
    // The direction buttons need a group of their own. RBMain and RBAnzahl are also created on
    // this page, and Qt lets ungrouped radio buttons with one parent exclude one another, so
    // choosing a division could otherwise clear the direction.
    auto* relation = new QButtonGroup(this);
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3}) relation->addButton(button);

    auto* range = new QGridLayout(PNRange);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(lbl_DepthScaleUnit, 0, 0);
    range->addWidget(ddl_DepthScaleUnit, 0, 1);
    range->addWidget(CBUserRange, 1, 0, 1, 3);
    range->addWidget(LBVon, 2, 0);
    range->addWidget(REVon, 2, 1);
    range->addWidget(LBUnitVon, 2, 2);
    range->addWidget(LBBis, 3, 0);
    range->addWidget(REBis, 3, 1);
    range->addWidget(LBUnitBis, 3, 2);
    range->setColumnStretch(2, 1);
    auto* grid = new QGridLayout;
    chartpages::AddDivisionRows(this, grid, 0, Divisions(), LBUnitMain);
    grid->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    // The casts give the list one element type. Without them the compiler could not deduce a type
    // from the mixed widget pointers.
    for (QWidget* control :
         {static_cast<QWidget*>(LBBezug), static_cast<QWidget*>(RB1), static_cast<QWidget*>(RB2),
          static_cast<QWidget*>(RB3), static_cast<QWidget*>(CBAngle), static_cast<QWidget*>(CBStart0),
          static_cast<QWidget*>(PNSection), static_cast<QWidget*>(PNRange)})
        outer->addWidget(control);
    outer->addLayout(grid);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RB1, RB2, RB3})
        OnClick(this, button, FInSetup, [this] {
            TQClass_DepthScaleAxis* axis = Axis();
            if (!axis) return;
            axis->SetDirection(RB1->isChecked()   ? TDepthScaleDirection::dsc_down
                               : RB2->isChecked() ? TDepthScaleDirection::dsc_up
                                                  : TDepthScaleDirection::dsc_absolute);
            // A new direction drops both the user range and the section height, in the axis and in
            // the boxes. UpdateEnabling comes last because it reads the axis. After a change from
            // absolute with section height on to RB1, CBUserRange is enabled again, while
            // CBSection and both bound fields are disabled.
            InSetup(FInSetup, [&] {
                axis->SetUserRange(false);
                axis->SetCrossSectionHeight(false);
                CBUserRange->setChecked(false);
                CBSection->setChecked(false);
                UpdateEnabling();
            });
            PropertyChange(202);
        });
    OnClick(this, CBAngle, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetUseObjectAngle(CBAngle->isChecked());
        UpdateEnabling();
        PropertyChange(202);
    });
    OnClick(this, CBStart0, FInSetup, [this] {
        if (!Axis()) return;
        Axis()->SetStartByNull(CBStart0->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBSection, FInSetup, [this] {
        TQClass_DepthScaleAxis* axis = Axis();
        if (!axis) return;
        axis->SetCrossSectionHeight(CBSection->isChecked());
        // Switching on takes the range from the enclosing section, with the highest elevation as
        // the start. A section between 80 and 120 gives from 120 to 80. With no such section only
        // the flag is stored. Switching off leaves the range and its flag in place, so the bounds
        // can then be edited by hand.
        if (CBSection->isChecked())
            if (const auto* section = chartpages::EnclosingOf<TQClass_Section>(axis)) {
                axis->SetUserRange(true);
                axis->SetRangeFrom(section->MaxElevation);
                axis->SetRangeTo(section->MinElevation);
                // Reloads the controls, because the range and CBUserRange were changed in the axis
                // behind them.
                SetupEdits();
            }
        UpdateEnabling();
        PropertyChange(202);
    });
    OnClick(this, CBUserRange, FInSetup, [this] {
        if (!Axis()) return;
        // Stored before the dialog opens, since ExecuteRangeDialog reads the flag from the axis
        // and passes it on.
        Axis()->SetUserRange(CBUserRange->isChecked());
        if (CBUserRange->isChecked()) {
            // The dialog method does its own enabling and posts 202 only on OK, so this handler
            // returns and does not post a second time or after a cancel.
            ExecuteRangeDialog(false, true);
            return;
        }
        UpdateEnabling();
        PropertyChange(202);
    });
    // The first argument says whether the upper or lower field of the pair was entered, and the
    // second that the range was not just switched on, so a cancel leaves the flag alone.
    OnFocusEnter(this, REVon, FInSetup, [this] { ExecuteRangeDialog(false, false); });
    OnFocusEnter(this, REBis, FInSetup, [this] { ExecuteRangeDialog(true, false); });
    chartpages::ConnectDivisions<TQClass_DepthScaleAxis>(this, FInSetup, Divisions(), {202, 202, 202, 201});
    connect(ddl_DepthScaleUnit, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        // A combo box reports -1 when it has no current entry, which is no valid unit. FInSetup is
        // tested here because this is a plain Qt connection.
        if (FInSetup || !Axis() || AIndex < 0) return;
        GuardedCall([&] {
            Axis()->SetScaleAxisUnit(TScaleUnit(AIndex));
            ShowUnitLabels();
            PropertyChange(206);
        });
    });
}

// Filled by position, so the order has to match TAxisDivisions. The unit label is not part of the
// bundle and is passed separately to AddDivisionRows.
chartpages::TAxisDivisions TQFRM_DepthScaleAxis::Divisions() const {
    return {RBMain, EdMain, LBOder, RBAnzahl, EdAnzahlMain, LBHelp, EdHelp};
}

TQClass_DepthScaleAxis* TQFRM_DepthScaleAxis::Axis() const {
    return dynamic_cast<TQClass_DepthScaleAxis*>(FPropQuarvo);
}

// Looks the element up at each call, so no pointer has to be renewed when another axis is
// connected.
bool TQFRM_DepthScaleAxis::ElementUsesAngle() const {
    auto* element = chartpages::EnclosingOf<TQClass_GraphicElementar>(FPropQuarvo);
    return element && element->UseAngleInGraphic();
}

void TQFRM_DepthScaleAxis::ShowUnitLabels() {
    // Takes the text from the drop-down list, so the current entry has to be set before this is
    // called.
    for (TQuarvoLabel* label : {LBUnitVon, LBUnitBis, LBUnitMain}) label->setText(ddl_DepthScaleUnit->currentText());
}

void TQFRM_DepthScaleAxis::UpdateEnabling() {
    const TQClass_DepthScaleAxis* axis = Axis();
    if (!axis) return;
    // The section height locks the user range, as it supplies the bounds itself. The next line
    // reads the box's new state, so the order matters. With section height and user range both on,
    // the box is disabled, range is false and both bound fields are disabled.
    CBUserRange->setEnabled(!axis->CrossSectionHeight());
    const bool range = CBUserRange->isEnabled() && axis->UserRange();
    REVon->setEnabled(range);
    REBis->setEnabled(range);
    CBSection->setEnabled(axis->Direction() == TDepthScaleDirection::dsc_absolute);
    chartpages::EnableDivisions(Divisions(), axis->UseAnzahlHaupt());
    // A user range has its own start, so starting at zero can be chosen only while that range is
    // off. The stored flag decides here, even when CBUserRange itself is locked.
    CBStart0->setEnabled(!axis->UserRange());
}

void TQFRM_DepthScaleAxis::SetupEdits() {
    const TQClass_DepthScaleAxis* axis = Axis();
    if (!axis) return;
    InSetup(FInSetup, [&] {
        const TDepthScaleDirection direction = axis->Direction();
        (direction == TDepthScaleDirection::dsc_down ? RB1
         : direction == TDepthScaleDirection::dsc_up ? RB2
                                                     : RB3)
            ->setChecked(true);
        CBAngle->setChecked(axis->UseObjectAngle());
        // Enabled again first, because an axis shown earlier may have left the box disabled.
        CBAngle->setEnabled(true);
        if (ElementUsesAngle()) {
            // Shows the element's setting over the axis's own flag without storing it.
            CBAngle->setChecked(true);
            CBAngle->setEnabled(false);
        }
        CBStart0->setChecked(axis->StartByNull());
        PNSection->setVisible(chartpages::EnclosingOf<TQClass_SectionScene>(axis) != nullptr);
        CBSection->setChecked(axis->CrossSectionHeight());
        CBUserRange->setChecked(axis->UserRange());
        REVon->SetValue(axis->RangeFrom());
        REBis->SetValue(axis->RangeTo());
        chartpages::ShowDivisions(*axis, Divisions());
        ddl_DepthScaleUnit->setCurrentIndex(int(axis->ScaleAxisUnit()));
        ShowUnitLabels();
        UpdateEnabling();
    });
    // PNSection may have been shown or hidden above, so the height set in the constructor may no
    // longer fit.
    FitHeight(this);
}

// Runs the range dialog for all three ways in. AFocusBis picks the bound that gets the focus, and
// AFromUserRange tells that the click on CBUserRange has just switched the range on, which a
// cancel then has to undo.
void TQFRM_DepthScaleAxis::ExecuteRangeDialog(bool AFocusBis, bool AFromUserRange) {
    TQClass_DepthScaleAxis* axis = Axis();
    if (!axis) return;
    // The dialog works on local copies, so the axis keeps its bounds unless OK is chosen.
    double von = axis->RangeFrom();
    double bis = axis->RangeTo();
    bool userRange = axis->UserRange();
    // Places the dialog 5 pixels below the check box in screen coordinates; for a box 20 pixels
    // high that is 25 below its top edge.
    const QPoint point = CBUserRange->mapToGlobal(QPoint(0, CBUserRange->height() + 5));
    bool ok = false;
    // The flag is up while the dialog is open, so focus moving through REVon or REBis in that time
    // does not start a second one.
    InSetup(FInSetup, [&] { ok = ExecuteMeterRangeDialog(axis->Direction(), von, bis, userRange, AFocusBis, point); });
    if (ok) {
        axis->SetRangeFrom(von);
        axis->SetRangeTo(bis);
        axis->SetUserRange(userRange);
        // The fields are filled from the axis and not from the local copies, so they show what was
        // really stored.
        InSetup(FInSetup, [&] {
            REVon->SetValue(axis->RangeFrom());
            REBis->SetValue(axis->RangeTo());
            CBUserRange->setChecked(axis->UserRange());
        });
        PropertyChange(202);
    } else if (AFromUserRange) {
        // Goes back to the state before the click. Nothing is posted, as the axis ends up as it
        // was.
        axis->SetUserRange(false);
        InSetup(FInSetup, [&] { CBUserRange->setChecked(false); });
    }
    UpdateEnabling();
    // The focus leaves the field after OK and after a cancel alike, so that entering it again can
    // open the dialog once more.
    SetFocusToTreeView();
}

void TQFRM_DepthScaleAxis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Puts a plain example into the controls: first direction, a main step of 1, one help tick and
    // locked bounds. The axis is not written to.
    InSetup(FInSetup, [&] {
        RB1->setChecked(true);
        RBMain->setChecked(true);
        REVon->SetValue(0);
        REBis->SetValue(0);
        REVon->setEnabled(false);
        REBis->setEnabled(false);
        EdMain->SetValue(1);
        EdAnzahlMain->setEnabled(false);
        EdHelp->SetIntValue(1);
    });
}

} // namespace quarvo
