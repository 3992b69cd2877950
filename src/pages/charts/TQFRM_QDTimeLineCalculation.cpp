/*
 * Connects three property pages of a time-line chart with the stored objects they edit: a
 * calculation, an aggregation and a measurement frequency. Each page finds its object by casting
 * FPropQuarvo, and SetupEdits copies the stored values into the controls. In the other direction a
 * handler reads the controls, calls a setter and posts PropertyChange(203). FInSetup stands
 * between the two directions: while a page fills its controls, the handlers must not write back.
 * The lists hold plain texts, so fixed tables and small conversion functions translate between
 * item position and stored enum value.
 */
#include "pages/charts/TQFRM_QDTimeLineCalculation.h"

#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSerieParts.h"
#include "core/TQClass_StringList.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineCalculation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineAggregation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDMesFrequency)

namespace {

// The interval units of the calculation page: item → text → stored unit.
struct TUnitItem {
    // Number handed to GetText. The list keeps just the resulting string, so the unit is found
    // again by the row's position.
    quint16 Text;
    TTimeRange Unit;
};
// Row order is item order in DRRel, and both directions go through this table, so moving rows does
// not change the meaning of stored data. SetHelpCtrlClassMode picks item 3 by number, which is
// tiaxrt_weeks here, so its sample would change with the order.
constexpr TUnitItem CalculationUnits[] = {{3401, TTimeRange::tiaxrt_minutes}, {3389, TTimeRange::tiaxrt_hours},
                                          {3390, TTimeRange::tiaxrt_days},    {4142, TTimeRange::tiaxrt_weeks},
                                          {3391, TTimeRange::tiaxrt_months},  {3392, TTimeRange::tiaxrt_years}};

// The statistics of a list: item → text → stored method.
struct TStatisticItem {
    quint16 Text;
    TStatisticMethod Method;
};
// A position has a meaning only together with its table: item 2 is tsm_Min here but tsm_Diff in
// AggregationStatistics. Filling, reading and showing one page's DRStat must therefore use the
// same table.
constexpr TStatisticItem CalculationStatistics[] = {{3411, TStatisticMethod::tsm_Mean},
                                                    {3412, TStatisticMethod::tsm_Sum},
                                                    {3501, TStatisticMethod::tsm_Min},
                                                    {3502, TStatisticMethod::tsm_Max},
                                                    {10007, TStatisticMethod::tsm_Median}};
constexpr TStatisticItem AggregationStatistics[] = {
    {3411, TStatisticMethod::tsm_Mean}, {3412, TStatisticMethod::tsm_Sum}, {3432, TStatisticMethod::tsm_Diff},
    {3501, TStatisticMethod::tsm_Min},  {3502, TStatisticMethod::tsm_Max}, {5746, TStatisticMethod::tsm_Stack}};

// The items without a selection (the first item added would be selected): a stored value the list lacks shows none.
template <class Item, size_t N> void FillList(TQuarvoCBDropDownList* AList, const Item (&AItems)[N]) {
    for (const Item& item : AItems) AList->addItem(GetText(item.Text));
    AList->setCurrentIndex(-1);
}

// The stored method of the chosen item; ANone without a choice.
template <size_t N>
TStatisticMethod MethodOfItem(const TStatisticItem (&AItems)[N], int AItem, TStatisticMethod ANone) {
    // Qt reports -1 for a cleared selection; it fails the first test and yields ANone, so the
    // table is not read out of bounds. With CalculationStatistics, item 4 gives tsm_Median and
    // item 5 gives ANone.
    return AItem >= 0 && AItem < int(N) ? AItems[AItem].Method : ANone;
}

// Selects the item of the stored method; a method the list lacks leaves the list as it is, a value that is no method
// selects "Mean value" (item 0).
template <size_t N> void ShowMethod(TQuarvoCBDropDownList* AList, const TStatisticItem (&AItems)[N], quint8 AStored) {
    // Numbers above tsm_Median count as no method, so a method added to the enumeration behind it
    // needs this limit raised, or it would be shown as item 0.
    if (AStored > quint8(TStatisticMethod::tsm_Median)) {
        AList->setCurrentIndex(0);
        return;
    }
    // A valid method may still be missing from the table: tsm_Median passes the limit but is no
    // row of AggregationStatistics, so the index stays what it was, -1 right after FillList. No
    // method occurs twice in a table, so the loop needs no break.
    for (size_t i = 0; i < N; ++i)
        if (quint8(AItems[i].Method) == AStored) AList->setCurrentIndex(int(i));
}

// The five units of the measurement frequency: items 0, 1, 2 and 4 store their own number, item 3 and no choice
// months; reading selects the item of the stored number, a value that is no unit "Months".
constexpr quint16 FrequencyUnitTexts[] = {3401, 3389, 3390, 3391, 3392};

// The list has no entry for weeks, and positions 0, 1, 2 and 4 are cast straight to the
// enumeration. Item 1 therefore stores unit number 1, while item 3 and -1 both store tiaxrt_months
// by name.
TTimeRange FrequencyUnitOfItem(int AItem) {
    return (AItem == 0 || AItem == 1 || AItem == 2 || AItem == 4) ? static_cast<TTimeRange>(AItem)
                                                                  : TTimeRange::tiaxrt_months;
}

// The way back for SetupEdits: stored number 2 selects item 2. The comparison with tiaxrt_weeks
// has to come first: a number above it selects item 3, whereas a number of 5 or more that passes
// it has no item and gives -1, which clears the selection.
int FrequencyItemOfUnit(TTimeRange AUnit) {
    const int stored = int(AUnit);
    if (stored > int(TTimeRange::tiaxrt_weeks)) return 3;
    return stored < int(std::size(FrequencyUnitTexts)) ? stored : -1;
}

// A bound as typed, rounded half to even, held inside the stored 32 bits.
quint32 StoredBound(const TQuarvoSpinEdit* AEdit) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double rounded = std::nearbyint(AEdit->Value());
    // The clamp works on the double, because converting a negative or too large double to quint32
    // is undefined in C++. An entry of -1 ends up as 0.
    return quint32(std::clamp(rounded, 0.0, double(std::numeric_limits<quint32>::max())));
}

// The returned row has no parent yet; the caller has to add it to another layout, which then takes
// ownership.
QHBoxLayout* Row(QWidget* ALabel, QWidget* AControl) {
    auto* row = new QHBoxLayout;
    row->addWidget(ALabel);
    // The stretch of 1 gives spare width to the control, not to the label.
    row->addWidget(AControl, 1);
    return row;
}

} // namespace

// ---- the calculation ----

TQFRM_QDTimeLineCalculation::TQFRM_QDTimeLineCalculation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNCalc(NamedPanel(this, "PNCalc")),
      RBMes(NamedWidget<TQuarvoRadioButton>(PNCalc, "RBMes")),
      RBStat(NamedWidget<TQuarvoRadioButton>(PNCalc, "RBStat")),
      LBStatType(NamedWidget<TQuarvoLabel>(PNCalc, "LBStatType")),
      DRStat(NamedWidget<TQuarvoCBDropDownList>(PNCalc, "DRStat")), LBTime(NamedWidget<TQuarvoLabel>(PNCalc, "LBTime")),
      DRRel(NamedWidget<TQuarvoCBDropDownList>(PNCalc, "DRRel")),
      LBTimeMode(NamedWidget<TQuarvoLabel>(PNCalc, "LBTimeMode")), PNTimeMode(NamedPanel(PNCalc, "PNTimeMode")),
      RBModeStart(NamedWidget<TQuarvoRadioButton>(PNTimeMode, "RBModeStart")),
      RBModeMiddle(NamedWidget<TQuarvoRadioButton>(PNTimeMode, "RBModeMiddle")), PNAxis(NamedPanel(this, "PNAxis")),
      LBAxis(NamedWidget<TQuarvoLabel>(PNAxis, "LBAxis")), RBLeft(NamedWidget<TQuarvoRadioButton>(PNAxis, "RBLeft")),
      RBRight(NamedWidget<TQuarvoRadioButton>(PNAxis, "RBRight")) {
    // The initializer list runs in the order in which the header declares the members, so a panel
    // must stay declared ahead of the controls that take it as their parent.
    RBMes->setText(GetText(3408));
    RBStat->setText(GetText(3409));
    LBStatType->setText(GetTextColon(3410));
    // Filled before the handlers are connected further down, so the index changes made while
    // filling reach none of them.
    FillList(DRStat, CalculationStatistics);
    LBTime->setText(GetTextColon(3397));
    FillList(DRRel, CalculationUnits);
    LBTimeMode->setText(GetTextColon(3413));
    RBModeStart->setText(GetText(3414));
    RBModeMiddle->setText(GetText(3415));
    LBAxis->setText(GetText(3405));
    RBLeft->setText(GetText(3406));
    RBRight->setText(GetText(3407));
    // Each pair gets its own group, so checking one button clears its partner. SetupEdits and the
    // click handlers rely on this: they set or read one button and take the other to be the
    // opposite. The frame owns the groups.
    for (auto [first, second] : {std::pair{RBMes, RBStat}, {RBModeStart, RBModeMiddle}, {RBLeft, RBRight}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
    }

    auto* mode = new QVBoxLayout(PNTimeMode);
    mode->setContentsMargins(12, 0, 0, 0);
    mode->addWidget(RBModeStart);
    mode->addWidget(RBModeMiddle);
    auto* calc = new QVBoxLayout(PNCalc);
    calc->setContentsMargins(0, 0, 0, 0);
    calc->addWidget(RBMes);
    calc->addWidget(RBStat);
    calc->addLayout(Row(LBStatType, DRStat));
    calc->addLayout(Row(LBTime, DRRel));
    calc->addWidget(LBTimeMode);
    calc->addWidget(PNTimeMode);
    auto* axis = new QVBoxLayout(PNAxis);
    axis->setContentsMargins(0, 0, 0, 0);
    axis->addWidget(LBAxis);
    axis->addWidget(RBLeft);
    axis->addWidget(RBRight);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNCalc);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(PNAxis);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBLeft, RBRight})
        OnClick(this, button, FInSetup, [this] {
            if (!Calculation()) return;
            // Both buttons share this handler, so the choice is read from RBLeft instead of from
            // the button clicked: checked stores tlca_aLeft, unchecked means RBRight was chosen.
            Calculation()->SetAxisType(RBLeft->isChecked() ? Ttlca_axis::tlca_aLeft : Ttlca_axis::tlca_aRight);
            PropertyChange(203);
        });
    for (TQuarvoRadioButton* button : {RBMes, RBStat})
        OnClick(this, button, FInSetup, [this] {
            TQClass_QDTimeLineCalculation* calculation = Calculation();
            if (!calculation) return;
            calculation->SetCalcType(RBMes->isChecked() ? Ttlca_calc::tlca_cData : Ttlca_calc::tlca_CStatistic);
            // Asks the object again after the setter, so the enabling follows the type it now
            // holds rather than the button.
            EnableStatistics(calculation->CalcType() != Ttlca_calc::tlca_cData);
            // the graphic settings show the point labels only for measured values
            if (auto* serie = chartpages::EnclosingOf<TQClass_QDTimeLineSerie>(calculation); serie && serie->Graphic())
                serie->Graphic()->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(203);
        });
    // currentIndexChanged also fires when code sets the index, as SetupEdits does. Without the
    // FInSetup test, showing a calculation would store the statistic back and post a change.
    connect(DRStat, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        if (FInSetup || !Calculation()) return;
        Calculation()->SetStatisticType(MethodOfItem(CalculationStatistics, AItem, TStatisticMethod::tsm_Mean));
        PropertyChange(203);
    });
    connect(DRRel, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        // A cleared selection leaves the stored unit alone, unlike the statistic above, which
        // falls back to tsm_Mean. Item 4 passes the range test and stores tiaxrt_months through
        // the table.
        if (FInSetup || !Calculation() || AItem < 0 || AItem >= int(std::size(CalculationUnits))) return;
        Calculation()->SetTimeRangeType(CalculationUnits[AItem].Unit);
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBModeStart, RBModeMiddle})
        OnClick(this, button, FInSetup, [this] {
            if (!Calculation()) return;
            Calculation()->SetTimePosType(RBModeStart->isChecked() ? TTimeRangePos::tiaxp_begin
                                                                   : TTimeRangePos::tiaxp_middle);
            PropertyChange(203);
        });
}

// Gives null when no object is set or when it is of another class. Every user in this page tests
// for that before touching the object, and new handlers have to do the same.
TQClass_QDTimeLineCalculation* TQFRM_QDTimeLineCalculation::Calculation() const {
    return dynamic_cast<TQClass_QDTimeLineCalculation*>(FPropQuarvo);
}

// RBMes and RBStat are left out on purpose of the rule: they must stay usable with statistics off,
// or there would be no way to switch them on again. The axis buttons do not depend on the
// statistic either.
void TQFRM_QDTimeLineCalculation::EnableStatistics(bool AStatistic) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBTimeMode, LBStatType, DRStat, LBTime, DRRel, RBModeStart, RBModeMiddle})
        control->setEnabled(AStatistic);
}

void TQFRM_QDTimeLineCalculation::SetupEdits() {
    const TQClass_QDTimeLineCalculation* calculation = Calculation();
    if (!calculation) return;
    // Everything that changes a control belongs inside this lambda, since InSetup receives the
    // flag the handlers test.
    InSetup(FInSetup, [&] {
        (calculation->AxisType() == Ttlca_axis::tlca_aLeft ? RBLeft : RBRight)->setChecked(true);
        // Any type other than tlca_cData counts as a statistic, here and in the click handler;
        // both places must agree.
        const bool statistic = calculation->CalcType() != Ttlca_calc::tlca_cData;
        (statistic ? RBStat : RBMes)->setChecked(true);
        ShowMethod(DRStat, CalculationStatistics, quint8(calculation->StatisticType()));
        // Looks the unit up by value, because item positions differ from the stored numbers. A
        // unit without a row would leave the selection unchanged.
        for (size_t i = 0; i < std::size(CalculationUnits); ++i)
            if (CalculationUnits[i].Unit == calculation->TimeRangeType()) {
                DRRel->setCurrentIndex(int(i));
                break;
            }
        (calculation->TimePosType() == TTimeRangePos::tiaxp_begin ? RBModeStart : RBModeMiddle)->setChecked(true);
        EnableStatistics(statistic);
    });
}

// Shows a sample state for help mode without writing to the calculation. Leaving the mode does not
// undo the sample here, so the stored values come back with the next SetupEdits.
void TQFRM_QDTimeLineCalculation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RBMes->setChecked(true);
        RBLeft->setChecked(true);
        DRStat->setCurrentIndex(0);
        DRRel->setCurrentIndex(3);
        EnableStatistics(false);
    });
}

// ---- the aggregation ----

TQFRM_QDTimeLineAggregation::TQFRM_QDTimeLineAggregation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBList(NamedWidget<TQuarvoLabel>(this, "LBList")),
      EDList(NamedWidget<TQuarvoButtonEdit>(this, "EDList")), LBStatType(NamedWidget<TQuarvoLabel>(this, "LBStatType")),
      DRStat(NamedWidget<TQuarvoCBDropDownList>(this, "DRStat")),
      LBTimeMode(NamedWidget<TQuarvoLabel>(this, "LBTimeMode")),
      RBModeDate(NamedWidget<TQuarvoRadioButton>(this, "RBModeDate")),
      RBModeAll(NamedWidget<TQuarvoRadioButton>(this, "RBModeAll")) {
    LBList->setText(GetText(3428));
    LBList->SetWordWrap(true);
    // With typing blocked, EditList is the one place on this page that takes in a new list, and it
    // checks the entries before storing them.
    EDList->setReadOnly(true);
    EDList->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    LBStatType->setText(GetTextColon(3410));
    FillList(DRStat, AggregationStatistics);
    LBTimeMode->setText(GetTextColon(3417));
    // These two are the only radio buttons created directly on this frame, so Qt's automatic
    // exclusivity among siblings pairs them without a QButtonGroup. A second pair with the same
    // parent would need explicit groups.
    RBModeDate->setText(GetText(3429));
    RBModeAll->setText(GetText(3430));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBList);
    outer->addWidget(EDList);
    outer->addLayout(Row(LBStatType, DRStat));
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(LBTimeMode);
    outer->addWidget(RBModeDate);
    outer->addWidget(RBModeAll);
    outer->addStretch(1);
    FitHeight(this);

    OnFocusEnter(this, EDList, FInSetup, [this] { EditList(); });
    // EditList throws on a bad entry, and Qt does not support exceptions leaving a slot, so the
    // call goes through GuardedCall.
    connect(EDList, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditList(); });
    });
    connect(DRStat, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        if (FInSetup || !Aggregation()) return;
        Aggregation()->SetStatisticType(MethodOfItem(AggregationStatistics, AItem, TStatisticMethod::tsm_Stack));
        PropertyChange(203);
        // Rebuilds on every change of the statistic, since leaving tsm_Stack alters the child
        // nodes as much as choosing it. It comes last because the rebuild ends this page.
        RebuildSeriesNodes();
    });
    for (TQuarvoRadioButton* button : {RBModeDate, RBModeAll})
        OnClick(this, button, FInSetup, [this] {
            if (!Aggregation()) return;
            Aggregation()->SetAggregationType(RBModeDate->isChecked() ? Ttlaopt::tlago_EqualTimeStamp
                                                                      : Ttlaopt::tlago_AllValues);
            PropertyChange(203);
        });
}

TQClass_QDTimeLineAggregation* TQFRM_QDTimeLineAggregation::Aggregation() const {
    return dynamic_cast<TQClass_QDTimeLineAggregation*>(FPropQuarvo);
}

// The lambda captures the aggregation and not this, because it runs later and the page may be gone
// by then. Using a member of the page inside it would break that.
void TQFRM_QDTimeLineAggregation::RebuildSeriesNodes() {
    TQClass_QDTimeLineAggregation* aggregation = Aggregation();
    if (!aggregation) return;
    // The series' rebuilt nodes replace the aggregation's own node and free this page with it: after the control's
    // signal.
    RunAfterSignal([aggregation] {
        aggregation->TreeViewUI_RebuildParentClass(TQClass_QDTimeLineSerie::ClassNumber);
        // Selecting has to follow the rebuild, which replaces the node that was selected before.
        aggregation->TreeViewUI_SelectNode();
    });
}

// Works in three stages: get the text, check all entries, then show, store and announce it. The
// stages must stay in this order so that a failure in the check leaves the aggregation unchanged.
void TQFRM_QDTimeLineAggregation::EditList() {
    TQClass_QDTimeLineAggregation* aggregation = Aggregation();
    if (!aggregation) return;
    // The guard runs on early return and on a throw as well. If the focus went back to EDList, its
    // focus hook would call EditList again.
    const auto focusBack = qScopeGuard([this] { SetFocusToTreeView(); });
    QString text = EDList->text();
    // A false result ends the method before anything is checked or stored.
    if (!ExecuteStringDialog(text, GetText(3051), false, EDList->mapToGlobal(QPoint(0, 0)))) return;
    TQClass_IDList* list = aggregation->SourceSeries();
    // every entry is read before anything is stored, so a typing slip keeps the whole stored list
    try {
        // The numbers are discarded here; what counts is whether StrToInt throws. "1, 2,,3"
        // passes, since parts are trimmed and the empty one is skipped, while "1,x" fails at its
        // second part.
        for (const QString& part : text.split(QLatin1Char(',')))
            if (!Trim(part).isEmpty()) StrToInt(Trim(part));
    } catch (...) {
        InSetup(FInSetup, [&] { EDList->setText(list->GetSeparatedIDs(QLatin1Char(','))); });
        // Passes the original exception on to the caller after the display has been restored.
        throw;
    }
    // Shows the text as entered; SetupEdits later shows the form that GetSeparatedIDs builds from
    // the stored list.
    InSetup(FInSetup, [&] { EDList->setText(text); });
    list->SetSeparatedIDs(text, QLatin1Char(','), false, false);
    PropertyChange(203);
    // For other statistics a new list does not call for new nodes, so the page stays in place.
    if (aggregation->StatisticType() == TStatisticMethod::tsm_Stack) RebuildSeriesNodes();
}

void TQFRM_QDTimeLineAggregation::SetupEdits() {
    const TQClass_QDTimeLineAggregation* aggregation = Aggregation();
    if (!aggregation) return;
    // The mode buttons have two states: tlago_EqualTimeStamp selects RBModeDate, and any other
    // stored type selects RBModeAll.
    InSetup(FInSetup, [&] {
        EDList->setText(aggregation->SourceSeries()->GetSeparatedIDs(QLatin1Char(',')));
        ShowMethod(DRStat, AggregationStatistics, quint8(aggregation->StatisticType()));
        (aggregation->AggregationType() == Ttlaopt::tlago_EqualTimeStamp ? RBModeDate : RBModeAll)->setChecked(true);
    });
}

void TQFRM_QDTimeLineAggregation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample goes into the controls alone; item 0 is tsm_Mean in AggregationStatistics.
    InSetup(FInSetup, [&] {
        EDList->setText(QStringLiteral("1,2"));
        DRStat->setCurrentIndex(0);
        RBModeDate->setChecked(true);
    });
}

// ---- the measurement frequency ----

TQFRM_QDMesFrequency::TQFRM_QDMesFrequency(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBCheckFre(NamedWidget<TQuarvoCheckBox>(this, "CBCheckFre")),
      LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")), RBStartG(NamedWidget<TQuarvoRadioButton>(this, "RBStartG")),
      RBStartE(NamedWidget<TQuarvoRadioButton>(this, "RBStartE")),
      EDStartValue(NamedWidget<TQuarvoSpinEdit>(this, "EDStartValue")),
      DRStartType(NamedWidget<TQuarvoCBDropDownList>(this, "DRStartType")),
      LBAnd(NamedWidget<TQuarvoLabel>(this, "LBAnd")), RBStopL(NamedWidget<TQuarvoRadioButton>(this, "RBStopL")),
      RBStopE(NamedWidget<TQuarvoRadioButton>(this, "RBStopE")),
      EDStopValue(NamedWidget<TQuarvoSpinEdit>(this, "EDStopValue")),
      DRStopType(NamedWidget<TQuarvoCBDropDownList>(this, "DRStopType")) {
    CBCheckFre->setText(GetText(1419));
    LBHint->setText(GetText(1421));
    LBHint->SetWordWrap(true);
    RBStartG->setText(QStringLiteral(">"));
    RBStartE->setText(QStringLiteral(">="));
    RBStopL->setText(QStringLiteral("<"));
    RBStopE->setText(QStringLiteral("<="));
    LBAnd->setText(GetText(2402));
    chartpages::SetupIntSpin(EDStartValue, 0, 65000);
    chartpages::SetupIntSpin(EDStopValue, 1, 65000);
    // Five characters are enough for the upper limit of 65000.
    for (TQuarvoSpinEdit* edit : {EDStartValue, EDStopValue}) edit->setMaxLength(5);
    // Unlike FillList, this leaves the index at 0, because Qt selects the first item added to an
    // empty list. SetupEdits replaces it with the stored unit.
    for (TQuarvoCBDropDownList* list : {DRStartType, DRStopType})
        for (quint16 text : FrequencyUnitTexts) list->addItem(GetText(text));
    // All four radio buttons have the frame as parent. Without the two groups Qt would treat them
    // as one exclusive set, and choosing "<" would clear the choice between ">" and ">=".
    for (auto [first, second] : {std::pair{RBStartG, RBStartE}, {RBStopL, RBStopE}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
    }
    const auto boundRow = [](QWidget* AFirst, QWidget* ASecond, QWidget* AValue, QWidget* AUnit) {
        auto* row = new QHBoxLayout;
        row->addWidget(AFirst);
        row->addWidget(ASecond);
        row->addWidget(AValue);
        row->addWidget(AUnit, 1);
        return row;
    };
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBCheckFre);
    outer->addWidget(LBHint);
    outer->addLayout(boundRow(RBStartG, RBStartE, EDStartValue, DRStartType));
    outer->addWidget(LBAnd);
    outer->addLayout(boundRow(RBStopL, RBStopE, EDStopValue, DRStopType));
    outer->addStretch(1);
    for (TQuarvoSpinEdit* spin : {EDStartValue, EDStopValue}) spin->setMinimumHeight(spin->GetMinHeight());
    FitHeight(this);

    OnClick(this, CBCheckFre, FInSetup, [this] {
        if (!Frequency()) return;
        Frequency()->SetCheckMesFrequency(CBCheckFre->isChecked());
        // The click handler enables from the box and SetupEdits from the stored switch, so both
        // paths leave the bounds in step with the check mark.
        EnableBounds(CBCheckFre->isChecked());
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBStartG, RBStartE})
        OnClick(this, button, FInSetup, [this] {
            if (!Frequency()) return;
            // One flag holds the comparison: true for ">=" and false for ">". The stop bound does
            // the same with "<=" and "<".
            Frequency()->SetStartGreaterEqual(RBStartE->isChecked());
            PropertyChange(203);
        });
    for (TQuarvoRadioButton* button : {RBStopL, RBStopE})
        OnClick(this, button, FInSetup, [this] {
            if (!Frequency()) return;
            Frequency()->SetStopLessEqual(RBStopE->isChecked());
            PropertyChange(203);
        });
    OnText(this, EDStartValue, FInSetup, [this] {
        if (!Frequency()) return;
        Frequency()->SetStartValue(StoredBound(EDStartValue));
        PropertyChange(203);
    });
    OnText(this, EDStopValue, FInSetup, [this] {
        if (!Frequency()) return;
        Frequency()->SetStopValue(StoredBound(EDStopValue));
        PropertyChange(203);
    });
    connect(DRStartType, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        // The signal also fires while SetupEdits selects the stored unit, so the flag is tested
        // here by hand, as it is for the stop unit.
        if (FInSetup || !Frequency()) return;
        Frequency()->SetStartTimeType(FrequencyUnitOfItem(AItem));
        PropertyChange(203);
    });
    connect(DRStopType, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        if (FInSetup || !Frequency()) return;
        Frequency()->SetStopTimeType(FrequencyUnitOfItem(AItem));
        PropertyChange(203);
    });
}

TQClass_QDMesFrequency* TQFRM_QDMesFrequency::Frequency() const {
    return dynamic_cast<TQClass_QDMesFrequency*>(FPropQuarvo);
}

// CBCheckFre is not in the list, since it has to stay usable to switch the bounds on again.
void TQFRM_QDMesFrequency::EnableBounds(bool AOn) {
    for (QWidget* control : std::initializer_list<QWidget*>{RBStartG, RBStartE, EDStartValue, DRStartType, RBStopL,
                                                            RBStopE, EDStopValue, DRStopType})
        control->setEnabled(AOn);
}

void TQFRM_QDMesFrequency::SetupEdits() {
    const TQClass_QDMesFrequency* frequency = Frequency();
    if (!frequency) return;
    InSetup(FInSetup, [&] {
        CBCheckFre->setChecked(frequency->CheckMesFrequency());
        (frequency->StartGreaterEqual() ? RBStartE : RBStartG)->setChecked(true);
        EDStartValue->SetValue(frequency->StartValue());
        // Can be -1 for a unit this list does not offer. The list then shows nothing, and the
        // stored unit stays until an item is picked.
        DRStartType->setCurrentIndex(FrequencyItemOfUnit(frequency->StartTimeType()));
        (frequency->StopLessEqual() ? RBStopE : RBStopL)->setChecked(true);
        EDStopValue->SetValue(frequency->StopValue());
        DRStopType->setCurrentIndex(FrequencyItemOfUnit(frequency->StopTimeType()));
        EnableBounds(frequency->CheckMesFrequency());
    });
}

void TQFRM_QDMesFrequency::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample sets comparisons and units but leaves both numbers as they are. Item 2 stands for
    // unit number 2, and item 3 for tiaxrt_months.
    InSetup(FInSetup, [&] {
        CBCheckFre->setChecked(true);
        RBStartG->setChecked(true);
        RBStopE->setChecked(true);
        DRStartType->setCurrentIndex(2);
        DRStopType->setCurrentIndex(3);
        EnableBounds(true);
    });
}

} // namespace quarvo
