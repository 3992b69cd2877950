/*
 * Edits where a time axis starts and ends: automatic, at a fixed date, relative to the other end
 * or, for the end only, now. A change is written to Range() first; RenewDisplay then recalculates
 * the dates shown and enables the controls that fit the chosen types, and PropertyChange follows.
 * AutoRange finds the time span of the data and the range object that does the calculation. The
 * Stiff page reuses all this with its own AutoRange and adds the choice between first and last
 * record.
 */
#include "pages/charts/TQFRM_QDTimeAxisRange.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_QDTimeLineChart.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeAxisRange)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDStiffTimeRange)

namespace {

// The five units offered, in list order; their item index is the stored unit, and item 3 is months.
constexpr quint16 UnitTexts[] = {3401, 3389, 3390, 3391, 3392};

// Index 3 gives months, and so does anything unlisted, including the -1 that Qt sends when no
// entry is selected. A sixth entry in UnitTexts would also end up as months until its index is
// added here.
TTimeRange UnitOfItem(int AItem) {
    return (AItem == 0 || AItem == 1 || AItem == 2 || AItem == 4) ? static_cast<TTimeRange>(AItem)
                                                                  : TTimeRange::tiaxrt_months;
}

// A stored unit beyond the list gives -1, which leaves the drop-down without a selection: unit 4
// selects the fifth entry, unit 5 none.
int ItemOfUnit(TTimeRange AUnit) {
    const int item = static_cast<int>(AUnit);
    return item < int(std::size(UnitTexts)) ? item : -1;
}

// A date as the page shows it: nothing for no date (0 or NaN), as a range holds before its chart is calculated.
bool IsShownDate(TDateTime AValue) {
    // NaN needs its own test, because it compares unequal to 0 and would pass as a date.
    return AValue != 0 && !std::isnan(AValue);
}

QString ShownDate(TDateTime AValue) {
    return IsShownDate(AValue) ? DateTimeToText(AValue) : QString();
}

QString InParentheses(TDateTime AValue) {
    return IsShownDate(AValue) ? QLatin1Char('(') + DateTimeToText(AValue) + QLatin1Char(')') : QString();
}

// palette is a copy, so it has to be set back on the widget. Both roles get the colour, so it
// takes effect whichever of the two the widget draws its text with.
void SetTextColor(QWidget* ALabel, const QColor& AColor) {
    QPalette palette = ALabel->palette();
    palette.setColor(QPalette::WindowText, AColor);
    palette.setColor(QPalette::Text, AColor);
    ALabel->setPalette(palette);
}

// The clamp has to come before the cast: 300 becomes 255, whereas the bare cast would wrap it to
// 44. A 0 becomes 1, so a relative length is never empty.
quint8 RelativeCount(TQuarvoSpinEdit* AEdit) {
    return quint8(std::clamp(AEdit->CheckedIntValue(), 1, 255));
}

} // namespace

TQFRM_QDTimeAxisRange::TQFRM_QDTimeAxisRange(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNStart(NamedPanel(this, "PNStart")),
      LBStart(NamedWidget<TQuarvoLabel>(PNStart, "LBStart")),
      LBStartDate(NamedWidget<TQuarvoLabel>(PNStart, "LBStartDate")),
      RBStartAuto(NamedWidget<TQuarvoRadioButton>(PNStart, "RBStartAuto")),
      LBStartAuto(NamedWidget<TQuarvoLabel>(PNStart, "LBStartAuto")),
      RBStartAbs(NamedWidget<TQuarvoRadioButton>(PNStart, "RBStartAbs")),
      EdVon(NamedWidget<TQuarvoButtonEdit>(PNStart, "EdVon")),
      RBStartRel(NamedWidget<TQuarvoRadioButton>(PNStart, "RBStartRel")),
      EDStartRel(NamedWidget<TQuarvoSpinEdit>(PNStart, "EDStartRel")),
      DRStartRel(NamedWidget<TQuarvoCBDropDownList>(PNStart, "DRStartRel")),
      CBStartR(NamedWidget<TQuarvoCheckBox>(PNStart, "CBStartR")), PNEnd(NamedPanel(this, "PNEnd")),
      LBEnd(NamedWidget<TQuarvoLabel>(PNEnd, "LBEnd")), LBEndDate(NamedWidget<TQuarvoLabel>(PNEnd, "LBEndDate")),
      RBEndAuto(NamedWidget<TQuarvoRadioButton>(PNEnd, "RBEndAuto")),
      LBEndAuto(NamedWidget<TQuarvoLabel>(PNEnd, "LBEndAuto")),
      RBEndNow(NamedWidget<TQuarvoRadioButton>(PNEnd, "RBEndNow")),
      LBEndNow(NamedWidget<TQuarvoLabel>(PNEnd, "LBEndNow")),
      RBEndAbs(NamedWidget<TQuarvoRadioButton>(PNEnd, "RBEndAbs")),
      EdBis(NamedWidget<TQuarvoButtonEdit>(PNEnd, "EdBis")),
      RBEndRel(NamedWidget<TQuarvoRadioButton>(PNEnd, "RBEndRel")),
      EDEndRel(NamedWidget<TQuarvoSpinEdit>(PNEnd, "EDEndRel")),
      DREndRel(NamedWidget<TQuarvoCBDropDownList>(PNEnd, "DREndRel")),
      CBEndR(NamedWidget<TQuarvoCheckBox>(PNEnd, "CBEndR")) {
    LBStart->setText(GetTextColon(3393));
    RBStartAuto->setText(GetText(1038));
    RBStartAbs->setText(GetText(3387));
    RBStartRel->setText(GetText(3388));
    LBEnd->setText(GetTextColon(3396));
    RBEndAuto->setText(GetText(1038));
    RBEndNow->setText(GetText(3433));
    RBEndAbs->setText(GetText(3387));
    RBEndRel->setText(GetText(3398));
    auto* startGroup = new QButtonGroup(this);
    for (TQuarvoRadioButton* button : {RBStartAuto, RBStartAbs, RBStartRel}) startGroup->addButton(button);
    auto* endGroup = new QButtonGroup(this);
    for (TQuarvoRadioButton* button : {RBEndAuto, RBEndNow, RBEndAbs, RBEndRel}) endGroup->addButton(button);
    // The controls that hold a value start disabled; RenewDisplay enables those that belong to the
    // chosen type.
    for (TQuarvoButtonEdit* edit : {EdVon, EdBis}) {
        SetupPointInTimeEdit(*edit);
        edit->setEnabled(false);
    }
    for (TQuarvoSpinEdit* edit : {EDStartRel, EDEndRel}) {
        chartpages::SetupIntSpin(edit, 1, 255);
        edit->setMaxLength(3);
        edit->setEnabled(false);
    }
    for (TQuarvoCBDropDownList* list : {DRStartRel, DREndRel}) {
        for (quint16 text : UnitTexts) list->addItem(GetText(text));
        list->setEnabled(false);
    }
    for (TQuarvoCheckBox* box : {CBStartR, CBEndR}) {
        box->setText(GetText(3394));
        box->setEnabled(false);
    }

    auto* start = new QGridLayout(PNStart);
    start->setContentsMargins(0, 0, 0, 0);
    start->addWidget(LBStart, 0, 0);
    start->addWidget(LBStartDate, 0, 1);
    start->addWidget(RBStartAuto, 1, 0);
    start->addWidget(LBStartAuto, 1, 1);
    start->addWidget(RBStartAbs, 2, 0);
    start->addWidget(EdVon, 2, 1);
    start->addWidget(RBStartRel, 3, 0, 1, 2);
    start->addWidget(EDStartRel, 4, 0);
    start->addWidget(DRStartRel, 4, 1);
    start->addWidget(CBStartR, 5, 0, 1, 2);
    start->setColumnStretch(1, 1);
    auto* end = new QGridLayout(PNEnd);
    end->setContentsMargins(0, 0, 0, 0);
    end->addWidget(LBEnd, 0, 0);
    end->addWidget(LBEndDate, 0, 1);
    end->addWidget(RBEndAuto, 1, 0);
    end->addWidget(LBEndAuto, 1, 1);
    end->addWidget(RBEndNow, 2, 0);
    end->addWidget(LBEndNow, 2, 1);
    end->addWidget(RBEndAbs, 3, 0);
    end->addWidget(EdBis, 3, 1);
    end->addWidget(RBEndRel, 4, 0, 1, 2);
    end->addWidget(EDEndRel, 5, 0);
    end->addWidget(DREndRel, 5, 1);
    end->addWidget(CBEndR, 6, 0, 1, 2);
    end->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNStart);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(PNEnd);
    outer->addStretch(1);
    // the spin buttons need their full height
    for (TQuarvoSpinEdit* spin : findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
    // Comes after the minimum heights are set, so that the fitted height includes them.
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBStartAuto, RBStartAbs, RBStartRel})
        OnClick(this, button, FInSetup, [this] {
            if (!Range()) return;
            // The group is exclusive, so when neither of the first two buttons is checked it must
            // be RBStartRel. The type has to be stored before RenewDisplay, which reads it back to
            // calculate the dates and to enable the controls.
            Range()->SetStartType(RBStartAuto->isChecked()  ? TTisType::tiaxt_auto
                                  : RBStartAbs->isChecked() ? TTisType::tiaxt_absolut
                                                            : TTisType::tiaxt_relativ);
            RenewDisplay();
            PropertyChange(203);
        });
    for (TQuarvoRadioButton* button : {RBEndAuto, RBEndNow, RBEndAbs, RBEndRel})
        OnClick(this, button, FInSetup, [this] {
            if (!Range()) return;
            Range()->SetEndType(RBEndAuto->isChecked()  ? TTisType::tiaxt_auto
                                : RBEndNow->isChecked() ? TTisType::tiaxt_now
                                : RBEndAbs->isChecked() ? TTisType::tiaxt_absolut
                                                        : TTisType::tiaxt_relativ);
            RenewDisplay();
            PropertyChange(203);
        });
    // Entering the field and pressing its button open the same dialog. isEnd is captured by value
    // because the handlers outlive the loop.
    for (bool isEnd : {false, true}) {
        TQuarvoButtonEdit* edit = isEnd ? EdBis : EdVon;
        OnFocusEnter(this, edit, FInSetup, [this, isEnd] { EditAbsolute(isEnd); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, isEnd] {
            if (!FInSetup) EditAbsolute(isEnd);
        });
    }
    OnText(this, EDStartRel, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetStartRelative(RelativeCount(EDStartRel));
        RenewDisplay();
        PropertyChange(203);
    });
    OnText(this, EDEndRel, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetEndRelative(RelativeCount(EDEndRel));
        RenewDisplay();
        PropertyChange(203);
    });
    // currentIndexChanged also fires when SetupEdits selects the stored unit, so FInSetup is
    // tested here; without that, showing a range would write to it. The lists are filled before
    // this connection is made, so filling them does not reach the handler.
    connect(DRStartRel, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        if (FInSetup || !Range()) return;
        Range()->SetStartRelativeType(UnitOfItem(AItem));
        RenewDisplay();
        PropertyChange(203);
    });
    connect(DREndRel, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        if (FInSetup || !Range()) return;
        Range()->SetEndRelativeType(UnitOfItem(AItem));
        RenewDisplay();
        PropertyChange(203);
    });
    OnClick(this, CBStartR, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetStartRelativeRound(CBStartR->isChecked());
        RenewDisplay();
        PropertyChange(203);
    });
    OnClick(this, CBEndR, FInSetup, [this] {
        if (!Range()) return;
        Range()->SetEndRelativeRound(CBEndR->isChecked());
        RenewDisplay();
        PropertyChange(203);
    });
}

TQClass_QDTimeAxisRange* TQFRM_QDTimeAxisRange::Range() const {
    return dynamic_cast<TQClass_QDTimeAxisRange*>(FPropQuarvo);
}

// Starts the dialog from the stored date and, if accepted, stores the result and shows it. After a
// false result the date stays as it was, but the display is still renewed, the focus moves and the
// change is posted. The focus has to go to the tree because entering the edit is what opens the
// dialog.
void TQFRM_QDTimeAxisRange::EditAbsolute(bool AEnd) {
    TQClass_QDTimeAxisRange* range = Range();
    if (!range) return;
    TQuarvoButtonEdit* edit = AEnd ? EdBis : EdVon;
    TDateTime value = AEnd ? range->EndAbsolute() : range->StartAbsolute();
    // The dialog gets the edit's top left corner in screen coordinates.
    if (ExecuteTimeAxisTimeDialog(value, edit->mapToGlobal(QPoint(0, 0)))) {
        // The edit is filled under FInSetup so that setting its text does not count as input.
        InSetup(FInSetup, [&] {
            if (AEnd)
                range->SetEndAbsolute(value);
            else
                range->SetStartAbsolute(value);
            edit->setText(ShownDate(value));
        });
    }
    RenewDisplay();
    SetFocusToTreeView();
    PropertyChange(203);
}

// On success AFirst and ALast hold the time span of the series and AComputing the range to
// calculate with. That is the axis range of the whole chart, which need not be the page's own, so
// the dates shown can follow other settings than the controls do. A missing link in the chain
// gives false; AFirst and ALast may already be filled then, so use them only after true.
bool TQFRM_QDTimeAxisRange::AutoRange(TDateTime& AFirst, TDateTime& ALast, TQClass_QDTimeAxisRange*& AComputing) const {
    const TQClass_QDTimeAxisRange* range = Range();
    auto* params = range ? range->GetParentClass<TQClass_QDChartParams>() : nullptr;
    if (!params || !params->TimeLineDrawSeries() || !params->TimeLineDrawSeries()->Series()) return false;
    const TQClass_QDTimeLineSeries* series = params->TimeLineDrawSeries()->Series();
    AFirst = series->MinTimeStamp;
    ALast = series->MaxTimeStamp;
    const TQClass_QDChart* chart = params->QDChart();
    const TQClass_QDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    const TQClass_QDTimeLineAxis* axis = timeLine ? timeLine->TimeAxis() : nullptr;
    AComputing = axis ? axis->AxisRange() : nullptr;
    return AComputing != nullptr;
}

// AFirst and ALast are the data's span, shown in parentheses beside the automatic options; AStart
// and AEnd are the resulting range in the headings. AValid only picks the colour of the headings,
// so a caller that wants no dates there has to clear them afterwards.
void TQFRM_QDTimeAxisRange::ShowRange(TDateTime AFirst, TDateTime ALast, TDateTime AStart, TDateTime AEnd,
                                      bool AValid) {
    LBStartAuto->setText(InParentheses(AFirst));
    LBEndAuto->setText(InParentheses(ALast));
    LBStartDate->setText(ShownDate(AStart));
    LBEndDate->setText(ShownDate(AEnd));
    const QColor& color = AValid ? TimeRangeValidColor : TimeRangeInvalidColor;
    SetTextColor(LBStartDate, color);
    SetTextColor(LBEndDate, color);
}

// Call this after any change to the range. It writes only labels and enabled states, never the
// range, and it works under FInSetup so that the control changes do not come back as input.
void TQFRM_QDTimeAxisRange::RenewDisplay() {
    TQClass_QDTimeAxisRange* range = Range();
    if (!range) return;
    InSetup(FInSetup, [&] {
        LBEndNow->setText(InParentheses(Now()));
        TDateTime first = 0, last = 0;
        TQClass_QDTimeAxisRange* computing = nullptr;
        if (AutoRange(first, last, computing)) {
            TDateTime start = 0, end = 0;
            // start and end begin at 0, so one that the calculation leaves alone shows as empty
            // text. On failure the dates still appear, in the colour for an invalid range, unless
            // both ends are relative.
            if (computing->FinalStartEnd(first, last, start, end)) {
                ShowRange(first, last, start, end, true);
            } else if (computing->StartType() == TTisType::tiaxt_relativ &&
                       computing->EndType() == TTisType::tiaxt_relativ) {
                // both ends relative give no range: nothing to show
                ShowRange(first, last, start, end, false);
                LBStartDate->clear();
                LBEndDate->clear();
            } else {
                ShowRange(first, last, start, end, false);
            }
            // an automatic end whose time the data has not given yet leaves the computed range unknown
            if ((computing->StartType() == TTisType::tiaxt_auto && !IsShownDate(first)) ||
                (computing->EndType() == TTisType::tiaxt_auto && !IsShownDate(last))) {
                // This check comes after the branches above and overrides even a valid result.
                // With an automatic start and first at 0, both headings are cleared, although the
                // end may be a fixed date.
                LBStartDate->clear();
                LBEndDate->clear();
            }
        } else {
            for (TQuarvoLabel* label : {LBStartAuto, LBStartDate, LBEndAuto, LBEndDate}) label->clear();
        }

        // The two switches keep the user from making both ends relative, since each would then
        // depend on the other: a relative start disables RBEndRel, and a relative end disables
        // RBStartRel. If a stored range has both, both buttons are disabled, and choosing another
        // type for one end frees the relative button of the other. Clicking RBEndAuto, for
        // example, enables RBStartRel again.
        switch (range->StartType()) {
        case TTisType::tiaxt_auto:
        case TTisType::tiaxt_absolut:
            EdVon->setEnabled(range->StartType() == TTisType::tiaxt_absolut);
            // The list names its type because the three pointers are of different classes, from
            // which the compiler cannot deduce a common one.
            for (QWidget* control : std::initializer_list<QWidget*>{EDStartRel, DRStartRel, CBStartR})
                control->setEnabled(false);
            RBEndRel->setEnabled(true);
            break;
        case TTisType::tiaxt_relativ:
            EdVon->setEnabled(false);
            for (QWidget* control : std::initializer_list<QWidget*>{EDStartRel, DRStartRel, CBStartR})
                control->setEnabled(true);
            RBEndRel->setEnabled(false);
            break;
        default:
            break;
        }
        // Besides its own controls, the type of the end decides whether the start may be relative.
        // The result for RBStartRel comes from here alone, as RBEndRel's does from the switch
        // above.
        switch (range->EndType()) {
        case TTisType::tiaxt_absolut:
        case TTisType::tiaxt_relativ: {
            const bool relative = range->EndType() == TTisType::tiaxt_relativ;
            EdBis->setEnabled(!relative);
            for (QWidget* control : std::initializer_list<QWidget*>{EDEndRel, DREndRel, CBEndR})
                control->setEnabled(relative);
            RBStartRel->setEnabled(!relative);
            break;
        }
        case TTisType::tiaxt_auto:
        case TTisType::tiaxt_now:
            for (QWidget* control : std::initializer_list<QWidget*>{EdBis, EDEndRel, DREndRel, CBEndR})
                control->setEnabled(false);
            RBStartRel->setEnabled(true);
            break;
        default:
            break;
        }
    });
}

void TQFRM_QDTimeAxisRange::SetupEdits() {
    const TQClass_QDTimeAxisRange* range = Range();
    if (!range) return;
    InSetup(FInSetup, [&] {
        const TTisType startType = range->StartType();
        RBStartAuto->setChecked(startType == TTisType::tiaxt_auto);
        RBStartAbs->setChecked(startType == TTisType::tiaxt_absolut);
        // Takes whatever the two tests above leave over, so one button of the group is always set
        // to checked. That matters because Qt ignores setChecked(false) on the checked button of
        // an exclusive group; only checking another one releases it.
        RBStartRel->setChecked(startType != TTisType::tiaxt_auto && startType != TTisType::tiaxt_absolut);
        EdVon->setText(ShownDate(range->StartAbsolute()));
        EDStartRel->SetIntValue(range->StartRelative());
        DRStartRel->setCurrentIndex(ItemOfUnit(range->StartRelativeType()));
        CBStartR->setChecked(range->StartRelativeRound());
        const TTisType endType = range->EndType();
        RBEndAuto->setChecked(endType == TTisType::tiaxt_auto);
        RBEndNow->setChecked(endType == TTisType::tiaxt_now);
        RBEndAbs->setChecked(endType == TTisType::tiaxt_absolut);
        RBEndRel->setChecked(endType != TTisType::tiaxt_auto && endType != TTisType::tiaxt_now &&
                             endType != TTisType::tiaxt_absolut);
        EdBis->setText(ShownDate(range->EndAbsolute()));
        EDEndRel->SetIntValue(range->EndRelative());
        DREndRel->setCurrentIndex(ItemOfUnit(range->EndRelativeType()));
        CBEndR->setChecked(range->EndRelativeRound());
        // Runs inside the guarded fill, so the Stiff version needs no guard of its own.
        SetupRecordType();
    });
    // The fill sets values only; which controls are enabled and which dates appear is settled
    // here.
    RenewDisplay();
}

void TQFRM_QDTimeAxisRange::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample values without reading a range. In 2024 the headings would show 1 January
    // 2024 to 1 January 2025, with 1 February and 1 November 2024 as fixed dates and a relative
    // length of 3 months, entry 3 of the unit list. RenewDisplay is not called, as it would
    // replace these dates with calculated ones.
    InSetup(FInSetup, [&] {
        quint16 year = 0, month = 0, day = 0;
        DecodeDate(Date(), year, month, day);
        const TDateTime thisYear = EncodeDate(year, 1, 1);
        const TDateTime nextYear = EncodeDate(year + 1, 1, 1);
        ShowRange(thisYear, nextYear, thisYear, nextYear, true);
        EdVon->setText(DateTimeToText(EncodeDate(year, 2, 1)));
        EdBis->setText(DateTimeToText(EncodeDate(year, 11, 1)));
        LBEndNow->setText(InParentheses(Now()));
        RBStartAuto->setChecked(true);
        RBEndAuto->setChecked(true);
        EDStartRel->SetIntValue(3);
        EDEndRel->SetIntValue(3);
        DRStartRel->setCurrentIndex(3);
        DREndRel->setCurrentIndex(3);
    });
}

// ---- Stiff diagrams

TQFRM_QDStiffTimeRange::TQFRM_QDStiffTimeRange(QWidget* AOwner)
    : TQFRM_QDTimeAxisRange(AOwner), pan_RecordType(NamedPanel(this, "pan_RecordType")),
      lbl_RecordType(NamedWidget<TQuarvoLabel>(pan_RecordType, "lbl_RecordType")),
      rbt_First(NamedWidget<TQuarvoRadioButton>(pan_RecordType, "rbt_First")),
      rbt_Last(NamedWidget<TQuarvoRadioButton>(pan_RecordType, "rbt_Last")) {
    lbl_RecordType->setText(GetTextColon(8745));
    rbt_First->setText(GetText(5155));
    rbt_Last->setText(GetText(5156));
    // neither button is checked for a stored value outside the two
    for (TQuarvoRadioButton* button : {rbt_First, rbt_Last}) button->setAutoExclusive(false);
    auto* record = new QVBoxLayout(pan_RecordType);
    record->setContentsMargins(0, 0, 0, 0);
    record->addWidget(lbl_RecordType);
    record->addWidget(rbt_First);
    record->addWidget(rbt_Last);
    // The cast relies on the base constructor, which has already run, having set a QVBoxLayout on
    // the page; changing the layout type there breaks this. Positions 0 and 1 put the record
    // choice and its bevel above the start panel.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->insertWidget(0, pan_RecordType);
    outer->insertWidget(1, new TQuarvoBevel(this));
    // The base constructor fitted the height without the new panel, so it has to be done again.
    FitHeight(this);

    for (TQuarvoRadioButton* button : {rbt_First, rbt_Last})
        OnClick(this, button, FInSetup, [this, button] {
            if (!Range()) return;
            // The buttons do not exclude each other, so a click on the checked one would clear it.
            // Checking it again and clearing the other leaves exactly one set, and the test of
            // rbt_First below then decides the stored value.
            button->setChecked(true);
            (button == rbt_First ? rbt_Last : rbt_First)->setChecked(false);
            Range()->SetStiffRecordType(rbt_First->isChecked() ? TStiffRecordType::srt_First
                                                               : TStiffRecordType::srt_Last);
            PropertyChange(203);
        });
}

// The Stiff diagram supplies the time span itself, and the page's own range does the calculation,
// so the dates shown follow exactly the settings on this page. Without a Stiff parent it gives
// false and the labels are cleared.
bool TQFRM_QDStiffTimeRange::AutoRange(TDateTime& AFirst, TDateTime& ALast,
                                       TQClass_QDTimeAxisRange*& AComputing) const {
    TQClass_QDTimeAxisRange* range = Range();
    const auto* stiff = range ? range->GetParentClass<TQClass_QDChartStiff>() : nullptr;
    if (!stiff) return false;
    AFirst = stiff->TimeRangeStart();
    ALast = stiff->TimeRangeEnd();
    AComputing = range;
    return true;
}

// Compares the stored number, so a value of 2 or more leaves both buttons unchecked until the user
// picks one.
void TQFRM_QDStiffTimeRange::SetupRecordType() {
    const TQClass_QDTimeAxisRange* range = Range();
    if (!range) return;
    const auto record = static_cast<quint8>(range->StiffRecordType());
    rbt_First->setChecked(record == 0);
    rbt_Last->setChecked(record == 1);
}

// The base page sets its sample dates first; this adds the sample record choice, under FInSetup so
// that it is not stored.
void TQFRM_QDStiffTimeRange::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] { rbt_First->setChecked(true); });
}

} // namespace quarvo
