/*
 * Turns records of the grid's focused table view into a list of optional numbers and paints that
 * list as a line or as bars. BuildGraph clears the old state and lets one of two builders fill the
 * values, the title and the axis; painting, hints and clicks then work from that stored state, so
 * changed data shows only after a rebuild or through RecordValueCange. Index maps filled during
 * the build lead from a drawn value back to its record or field. Painting and hit testing share
 * the same geometry helpers, so a click finds what was drawn. Nothing is built until the view is
 * active and has a grid.
 */
#include "ui/grid/TQuarvoCxChart.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// No value seen yet.
constexpr double NoMinimum = 1.7e38;
// Serves as the side of the painted square and also as the reach of a hit in each direction from
// the point, so the clickable area is larger than the marker.
constexpr int MarkerSize = 5;
// Fewer categories per pixel than this do not fit; the chart then shows a page of them.
constexpr int MinCategoryWidth = 4;
const QColor ValuesColor = Qt::red;
const QColor TitleColor(0x80, 0x80, 0x80);

// The twelve colours repeat: bar 12 gets the colour of bar 0 again. AIndex must not be negative,
// because the remainder would then point before the array.
QColor CategoryColor(int AIndex) {
    static const QRgb colors[] = {0x4f81bd, 0xc0504d, 0x9bbb59, 0x8064a2, 0x4bacc6, 0xf79646,
                                  0x2c4d75, 0x772c2a, 0x5f7530, 0x4d3b62, 0x276a7c, 0xb65708};
    return QColor(colors[AIndex % int(std::size(colors))]);
}

// Axis labels and hints both go through here, so a number reads the same in both places.
QString ChartNumberText(double AValue) {
    return FloatToStr(AValue);
}

} // namespace

TQuarvoCxChartView::TQuarvoCxChartView(TQuarvoCxChart* ParentChart, TQuarvoCxChartType ChartType)
    : QWidget(ParentChart), FParentChart(ParentChart), FChartType(ChartType) {
    // Hints come from tooltip events, which need no mouse tracking.
    setMouseTracking(false);
    setMinimumSize(60, 40);
    // Qt fills the background with the Base colour before paintEvent runs, so the painting code
    // never erases anything itself.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

TQuarvoCxChartView::~TQuarvoCxChartView() = default;

// ValueHint passes the result of ValueAt straight in, including -1 for a miss, and relies on this
// range check.
std::optional<double> TQuarvoCxChartView::Value(int AIndex) const {
    if (AIndex < 0 || AIndex >= ValueCount()) return std::nullopt;
    return FValues[size_t(AIndex)];
}

// Only the row chart fills the labels; on a column chart the result is an empty string for every
// index.
QString TQuarvoCxChartView::Category(int AIndex) const {
    return AIndex >= 0 && AIndex < int(FCategories.size()) ? FCategories[size_t(AIndex)] : QString();
}

void TQuarvoCxChartView::SetActive(bool Value) {
    if (FActive == Value) return;
    // The flag must be set before the build, since BuildGraph returns at once while the chart is
    // inactive.
    FActive = Value;
    if (Value)
        BuildGraph();
    else
        ClearGraph();
}

// Pages the chart so that the focused row has up to ten rows before it. With 300 values of which
// 100 fit, row 150 gives a page from 140, row 4 one from 0, and row 295 is held at 200 so that the
// last page stays full. The page stays put while ValueClick has switched FMoveView off.
void TQuarvoCxChartView::SetDataRowIndex(int Value) {
    if (FChartType != TQuarvoCxChartType::gcxct_column || !FQuarvoCxGrid) return;
    FDataRowIndex = Value;
    if (FMoveView && VisibleCategoryCount() < ValueCount())
        FFirstVisibleCategory = std::clamp(Value - 10, 0, ValueCount() - VisibleCategoryCount());
    update();
}

// Another record means other values in all bars, so the chart is rebuilt. While inactive only the
// index is kept, and the next SetActive(true) draws it.
void TQuarvoCxChartView::SetQuarvoRecordIndex(int Value) {
    if (FChartType != TQuarvoCxChartType::gcxct_row || !FQuarvoCxGrid) return;
    FQuarvoRecordIndex = Value;
    BuildGraph();
}

// The title only ever holds the message of the chart's own type, so the type is enough to fetch it
// again. An empty title means no message is due and must stay empty.
void TQuarvoCxChartView::LanguageChanged() {
    if (FTitle.isEmpty()) return;
    FTitle = GetText(FChartType == TQuarvoCxChartType::gcxct_row ? 5289 : 5287);
    update();
}

// ---------------------------------------------------------------------------------------------------------------
// Building

void TQuarvoCxChartView::ClearGraph() {
    // The focused row and the record index are not touched, so a rebuild after clearing draws the
    // same position.
    FValuesRecordIndex.clear();
    FValues.clear();
    FCategories.clear();
    FHasSeries = false;
    FAxisAutomatic = true;
    FAxisMin = FAxisMax = 0;
    update();
}

void TQuarvoCxChartView::BuildGraph() {
    if (!FActive) return;
    // Clearing comes before the checks below, so a missing grid or view leaves an empty chart
    // instead of the previous values.
    ClearGraph();
    // The grid is held by a QPointer, which turns null when the grid is destroyed; the test covers
    // that case too.
    TQuarvoCxTableView* view = FQuarvoCxGrid ? FQuarvoCxGrid->FocusedQuarvoTableView() : nullptr;
    if (!view) return;
    if (FChartType == TQuarvoCxChartType::gcxct_column)
        BuildColumnChart(view);
    else
        BuildRowChart(view);
    update();
}

// NaN stands for "no value" in the result. ARecord may be null, but AField must not be: it is used
// for the unit conversion as soon as there is a number.
double TQuarvoCxChartView::ChartValue(const TQClass_Record* ARecord, const TQClass_FieldDef* AField,
                                      int AFieldIndex) {
    if (!ARecord || ARecord->GetValueEmpty(AFieldIndex)) return std::numeric_limits<double>::quiet_NaN();
    const double value = ARecord->GetValueReal(AFieldIndex);
    if (std::isnan(value)) return value;
    return AField->UnitConvertFromBasic(value, TFieldUnitType::FieldAllowUserEditUnit, GetQuarvoCurrentUnitSystem());
}

// Two views take part: AView, the focused one, decides which field is drawn, while FDataController
// supplies the rows.
void TQuarvoCxChartView::BuildColumnChart(TQuarvoCxTableView* AView) {
    TQuarvoCxTableView* rows = FDataController;
    if (!rows || !rows->QuarvoCxDataSource()) return;
    // Kept as a member because RecordValueCange compares later changes with it and ignores other
    // fields.
    FFieldIndex = AView->FocusedFieldIndex();
    const TQClass_FieldDef* field =
        AView->QuarvoCxDataSource() ? AView->QuarvoCxDataSource()->FieldDefOf(FFieldIndex) : nullptr;
    if (!field || !field->FieldTypeNumeric()) {
        FTitle = GetText(5287);
        return;
    }
    FTitle.clear();
    // Remembered for the time after the build: when RecordValueCange widens the axis, it applies
    // the same lower limit.
    FNegativeAllowed = field->MesParamNegativeAllowed();
    FHasSeries = true;
    const int count = rows->FilteredRowCount();
    // Each filtered row has a slot from the start, and a row skipped below leaves its slot empty.
    // Value index and filtered row therefore stay equal, which SetDataRowIndex and the focused
    // marker depend on.
    FValues.assign(size_t(count), std::nullopt);
    FMarkers = count < 100;
    double minimum = NoMinimum;
    double maximum = -NoMinimum;
    const TQuarvoCxSortFilterProxy* proxy = rows->SortFilterProxy();
    for (int i = 0; i < count; ++i) {
        // The loop counts rows as the filter and sort order show them; the proxy translates that
        // position into the record's index in the source.
        const int recordIndex = proxy->mapToSource(proxy->index(i, 0)).row();
        const TQClass_Record* record = rows->QuarvoCxDataSource()->GetRecordHandle(recordIndex);
        if (!record) continue;
        // Entered before the value is examined, so that a row with an empty value still leads to
        // its record.
        FValuesRecordIndex[i] = recordIndex;
        if (record->GetValueEmpty(FFieldIndex)) continue;
        // The sign is tested on the stored value, before the unit conversion. A negative value in
        // a field that does not allow one stays a gap here, while the row chart draws it as 0.
        const double raw = record->GetValueReal(FFieldIndex);
        // A value that is no number counts as below every number.
        if (!FNegativeAllowed && (std::isnan(raw) || raw < 0)) continue;
        if (std::isnan(raw)) continue;
        const double value = ChartValue(record, field, FFieldIndex);
        FValues[size_t(i)] = value;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    }
    // If no row had a value, minimum is still NoMinimum and the axis becomes automatic.
    SetAxisRange(minimum, maximum, FNegativeAllowed);
}

// Makes one bar for each visible numeric column, in display order. No axis bounds are set: the
// axis stays automatic, as ClearGraph left it, and AxisLow and AxisHigh then take in zero for the
// bars.
void TQuarvoCxChartView::BuildRowChart(TQuarvoCxTableView* AView) {
    TQClass_Table* table = AView->QuarvoTable();
    TQuarvoCxDataSource* source = AView->QuarvoCxDataSource();
    const TQClass_Record* record = source ? source->GetRecordHandle(FQuarvoRecordIndex) : nullptr;
    if (!table || !record) return;
    FHasSeries = true;
    FRowValueField = std::make_unique<TQuarvoID1VsID2>();
    const std::vector<int> columns = AView->VisibleColumnsInOrder();
    for (size_t c = 0; c < columns.size(); ++c) {
        const int fieldIndex = AView->ColumnFieldIndex(columns[c]);
        const TQClass_FieldDef* field = source->FieldDefOf(fieldIndex);
        if (!field || !field->FieldTypeNumeric()) continue;
        // Must run before the value is appended, because the present size of FValues is the index
        // the new value will get.
        FRowValueField->Insert(int(FValues.size()), fieldIndex);
        double value = record->GetValueEmpty(fieldIndex) ? std::numeric_limits<double>::quiet_NaN()
                                                         : record->GetValueReal(fieldIndex);
        // An empty value in the last visible column becomes 0 instead of a gap: numeric columns
        // holding 4, empty, empty give 4, gap, 0. NaN fails the "< 0" test, so an empty value in
        // an earlier column passes through both branches and stays a gap. Zeros set here are not
        // converted.
        if (c + 1 == columns.size() && std::isnan(value))
            value = 0;
        else if (!field->MesParamNegativeAllowed() && value < 0)
            value = 0;
        else if (!std::isnan(value))
            value = field->UnitConvertFromBasic(value, TFieldUnitType::FieldAllowUserEditUnit,
                                                GetQuarvoCurrentUnitSystem());
        FValues.push_back(std::isnan(value) ? std::nullopt : std::optional<double>(value));
        QString label;
        // Short names take precedence over the grid's choice between localized and plain long
        // names.
        if (FParameterShortNames)
            label = field->Field_Name();
        else if (FQuarvoCxGrid && FQuarvoCxGrid->UseLocalizeStrings)
            label = field->Field_LocalizedLong();
        else
            label = field->Field_Long();
        FCategories.push_back(label);
    }
    if (FValues.empty())
        FTitle = GetText(5289);
    else
        FTitle.clear();
}

void TQuarvoCxChartView::SetAxisRange(double AMin, double AMax, bool ANegativeAllowed) {
    // Comparing doubles exactly works here because an untouched minimum is the constant itself,
    // never a calculated value.
    if (AMin == NoMinimum) {
        FAxisAutomatic = true;
        return;
    }
    double lower = AMin;
    double upper = AMax;
    // A single value, or equal ones, would give a span of zero; 200 is spread to 190 and 210.
    if (lower == upper) {
        lower -= std::abs(lower) * 0.05;
        upper += std::abs(upper) * 0.05;
    }
    double interval = 1;
    qint8 magnitude = 0;
    CalcAxisInterval(lower, upper, 11, interval, magnitude);
    // A magnitude of -2 gives two decimals, and a magnitude of zero or more gives none, so large
    // intervals are not rounded more coarsely than that.
    const int decimals = std::max(0, -int(magnitude));
    // One interval is added at each end to keep the extreme points off the plot's edge. For values
    // from 2 to 48 and an interval of 5 the bounds are -3 and 53, and -3 is raised to 0 when the
    // field allows no negative values.
    double axisMin = RoundTo(lower - interval, -decimals);
    if (!ANegativeAllowed && axisMin < 0) axisMin = 0;
    const double axisMax = RoundTo(upper + interval, -decimals);
    FAxisAutomatic = false;
    FAxisMin = axisMin;
    FAxisMax = axisMax;
}

void TQuarvoCxChartView::RecordValueCange(TQClass_Record* ARecord, TQClass_FieldDef* AFieldDef, int AFieldIndex) {
    if (!FHasSeries || !ARecord || !AFieldDef) return;
    double value = ChartValue(ARecord, AFieldDef, AFieldIndex);
    const bool rejected = !AFieldDef->MesParamNegativeAllowed() && value < 0;
    // A negative value the field does not allow is shown as 0 and does not widen the axis. An
    // empty value is NaN, fails the comparison and becomes a gap.
    if (rejected) value = 0;
    const std::optional<double> point = std::isnan(value) ? std::nullopt : std::optional<double>(value);
    if (FChartType == TQuarvoCxChartType::gcxct_row) {
        const int index = FRowValueField ? FRowValueField->GetID1(AFieldIndex) : -1;
        if (index >= 0 && index < ValueCount()) FValues[size_t(index)] = point;
    } else {
        // Only the drawn field's value belongs to the series.
        if (AFieldIndex != FFieldIndex || FDataRowIndex < 0 || FDataRowIndex >= ValueCount()) return;
        // ARecord is not looked up among the rows: the value goes into the focused row's slot, so
        // FDataRowIndex must already stand on that record. With bounds 0 to 50, a new value of 70
        // leads to SetAxisRange being called with 0 and 70.
        FValues[size_t(FDataRowIndex)] = point;
        // Custom bounds are widened to take in the new value; an automatic axis follows every value as it is.
        if (!rejected && point && !FAxisAutomatic && (*point < FAxisMin || *point > FAxisMax))
            SetAxisRange(std::min(FAxisMin, *point), std::max(FAxisMax, *point), FNegativeAllowed);
    }
    update();
}

// ---------------------------------------------------------------------------------------------------------------
// Clicks and hints

void TQuarvoCxChartView::ValueClick(int AIndex) {
    // ValueAt gives -1 when nothing was hit; such a click ends here.
    if (AIndex < 0 || AIndex >= ValueCount() || !FQuarvoCxGrid) return;
    if (FChartType == TQuarvoCxChartType::gcxct_row) {
        const int fieldIndex = FRowValueField ? FRowValueField->GetID2(AIndex) : -1;
        if (fieldIndex != -1 && FQuarvoCxGrid->QuarvoRootLevelView())
            FQuarvoCxGrid->QuarvoRootLevelView()->SetFocusedFieldIndex(fieldIndex);
        return;
    }
    const auto found = FValuesRecordIndex.find(AIndex);
    if (found == FValuesRecordIndex.end() || !FDataController) return;
    // Moving the focus can bring the grid back into SetDataRowIndex, which would shift the page
    // under the mouse. The flag is held false for that time, so the guard must be a named object
    // that lives until after the call.
    const ScopedValue noMove(FMoveView, false);
    FDataController->SetFocusedQuarvoRecordIndex(found->second);
}

QString TQuarvoCxChartView::ValueHint(int AIndex) const {
    const std::optional<double> value = Value(AIndex);
    // Covers a miss as well as a gap; the empty text tells the tooltip handler to hide the tip.
    if (!value) return QString();
    if (FChartType == TQuarvoCxChartType::gcxct_column) return ChartNumberText(*value);
    return Category(AIndex) + QStringLiteral(": ") + ChartNumberText(*value);
}

void TQuarvoCxChartView::mousePressEvent(QMouseEvent* Event) {
    GuardedCall([&] {
        if (Event->button() == Qt::LeftButton) ValueClick(ValueAt(Event->position().toPoint()));
    });
    // The base handler ignores the press, so the parent widget receives it too.
    QWidget::mousePressEvent(Event);
}

// Tooltip requests have no handler of their own in QWidget and must be picked out here. An empty
// hint hides the tip, so a text from an earlier value does not linger over a blank spot.
bool TQuarvoCxChartView::event(QEvent* Event) {
    if (Event->type() == QEvent::ToolTip) {
        GuardedCall([&] {
            auto* help = static_cast<QHelpEvent*>(Event);
            const QString hint = ValueHint(ValueAt(help->pos()));
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, this);
        });
        return true;
    }
    return QWidget::event(Event);
}

// ---------------------------------------------------------------------------------------------------------------
// Geometry and painting

int TQuarvoCxChartView::VisibleCategoryCount() const {
    // A plot 400 pixels wide fits 100 categories, so 250 values show 100 and 30 values show all
    // 30. A very narrow plot still shows one. The result is 0 when there are no values, which is
    // why callers that divide by it raise it to 1.
    const int fitting = std::max(1, PlotRect().width() / MinCategoryWidth);
    return std::min(ValueCount(), fitting);
}

// Leaves room on the left for the axis labels, at the top for one title line if there is a title,
// and at the bottom for the category labels of the row chart.
QRect TQuarvoCxChartView::PlotRect() const {
    const int top = FTitle.isEmpty() ? 6 : fontMetrics().height() + 8;
    const int bottom = FChartType == TQuarvoCxChartType::gcxct_row ? fontMetrics().height() + 8 : 6;
    return rect().adjusted(48, top, -6, -bottom);
}

// Bars start from zero, so zero is always inside their automatic range: 3 and 8 give 0, -2 and 5
// give -2. The line of a column chart starts at its smallest value.
double TQuarvoCxChartView::AxisLow() const {
    if (!FAxisAutomatic) return FAxisMin;
    double low = FChartType == TQuarvoCxChartType::gcxct_row ? 0 : NoMinimum;
    for (const auto& v : FValues)
        if (v) low = std::min(low, *v);
    return low == NoMinimum ? 0 : low;
}

double TQuarvoCxChartView::AxisHigh() const {
    if (!FAxisAutomatic) return FAxisMax;
    double high = FChartType == TQuarvoCxChartType::gcxct_row ? 0 : -NoMinimum;
    for (const auto& v : FValues)
        if (v) high = std::max(high, *v);
    if (high == -NoMinimum) high = 1;
    // ValueY divides by the difference of the two ends, so the upper one must be greater. Bars
    // that are all 0 would give 0 to 0 and get 0 to 1 instead.
    return high <= AxisLow() ? AxisLow() + 1 : high;
}

// Gives the middle of the category's slot. With the plot's left at 48, a width of 400, 100
// categories shown and the page starting at 140, index 140 lies at 50 and index 141 at 54.
double TQuarvoCxChartView::CategoryX(int AIndex) const {
    const QRect plot = PlotRect();
    const int shown = std::max(1, VisibleCategoryCount());
    return plot.left() + (AIndex - FFirstVisibleCategory + 0.5) * plot.width() / shown;
}

// Widget coordinates grow downwards, so the height is subtracted from the bottom. On an axis from
// 0 to 10 and a plot 200 pixels high, 5 lies 100 pixels above the bottom.
double TQuarvoCxChartView::ValueY(double AValue) const {
    const QRect plot = PlotRect();
    const double low = AxisLow();
    const double high = AxisHigh();
    return plot.bottom() - (AValue - low) / (high - low) * plot.height();
}

QPoint TQuarvoCxChartView::ValuePosition(int AIndex) const {
    const std::optional<double> value = Value(AIndex);
    if (!value || AIndex < FFirstVisibleCategory || AIndex >= FFirstVisibleCategory + VisibleCategoryCount())
        return QPoint(-1, -1);
    return QPointF(CategoryX(AIndex), ValueY(*value)).toPoint();
}

int TQuarvoCxChartView::ValueAt(const QPoint& APos) const {
    const int first = FFirstVisibleCategory;
    const int last = std::min(ValueCount(), first + VisibleCategoryCount());
    const QRect plot = PlotRect();
    const double width = double(plot.width()) / std::max(1, VisibleCategoryCount());
    int nearest = -1;
    double nearestDistance = 0;
    for (int i = first; i < last; ++i) {
        const std::optional<double> value = Value(i);
        if (!value) continue;
        const double x = CategoryX(i);
        const double y = ValueY(*value);
        if (FChartType == TQuarvoCxChartType::gcxct_column) {
            // Points may lie closer together than a marker: the nearest one is hit.
            const double dx = std::abs(APos.x() - x);
            const double dy = std::abs(APos.y() - y);
            // Distance is the sum of both offsets, and on a tie the earlier value is kept. With
            // points at x 50 and 54 on the same height, a click at 53 is within reach of both and
            // takes the second.
            if (dx <= MarkerSize && dy <= MarkerSize && (nearest < 0 || dx + dy < nearestDistance)) {
                nearest = i;
                nearestDistance = dx + dy;
            }
        } else {
            const double zero = ValueY(std::clamp(0.0, AxisLow(), AxisHigh()));
            // Must have the same shape as the bar in paintEvent: 70 percent of the slot, so 28 of
            // 40 pixels, and at least one pixel high so that a bar of value 0 can still be hit.
            const QRectF bar(x - width * 0.35, std::min(y, zero), width * 0.7, std::max(1.0, std::abs(zero - y)));
            if (bar.contains(APos)) return i;
        }
    }
    return nearest;
}

void TQuarvoCxChartView::paintEvent(QPaintEvent*) {
    GuardedPaintCall([&] {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (!FTitle.isEmpty()) {
            painter.setPen(TitleColor);
            painter.drawText(rect().adjusted(4, 2, -4, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FTitle);
        }
        if (!FHasSeries || FValues.empty()) return;
        const QRect plot = PlotRect();
        const double low = AxisLow();
        const double high = AxisHigh();
        // The value axis with its labels.
        painter.setPen(palette().color(QPalette::Text));
        painter.drawLine(plot.topLeft(), plot.bottomLeft());
        double step = 1;
        qint8 magnitude = 0;
        CalcAxisInterval(low, high, 5, step, magnitude);
        // A step of zero would never end the loop, and a step tiny against the range would flood
        // the axis with labels; in both cases the ticks are left out.
        if (step > 0 && (high - low) / step < 50) {
            // Starts at the first multiple of the step inside the axis: from 7 with a step of 5
            // that is 10. The small tolerance at the end keeps the last tick when repeated adding
            // has carried it slightly past the upper bound.
            for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) {
                const int y = int(ValueY(v));
                painter.drawLine(plot.left() - 3, y, plot.left(), y);
                // Rounding to the step's magnitude removes the residue of repeated adding, which
                // would otherwise show as a long tail of digits.
                painter.drawText(QRect(0, y - 8, plot.left() - 5, 16), Qt::AlignRight | Qt::AlignVCenter,
                                 ChartNumberText(RoundTo(v, std::min(0, int(magnitude)))));
            }
        }
        // The clip is wider than the plot by a marker's size, so squares on the edge are drawn
        // whole.
        painter.setClipRect(plot.adjusted(-MarkerSize, -MarkerSize, MarkerSize, MarkerSize));
        const int first = FFirstVisibleCategory;
        const int last = std::min(ValueCount(), first + VisibleCategoryCount());
        if (FChartType == TQuarvoCxChartType::gcxct_row) {
            const double width = double(plot.width()) / std::max(1, VisibleCategoryCount());
            const double zero = ValueY(std::clamp(0.0, low, high));
            for (int i = first; i < last; ++i) {
                // The labels stand below the plot, outside the clip set above.
                painter.setClipping(false);
                painter.setPen(palette().color(QPalette::Text));
                painter.drawText(QRectF(CategoryX(i) - width / 2, plot.bottom() + 2, width, fontMetrics().height()),
                                 Qt::AlignHCenter | Qt::AlignTop,
                                 fontMetrics().elidedText(Category(i), Qt::ElideRight, int(width)));
                const std::optional<double> value = Value(i);
                // The label is already drawn, so an empty value keeps its name under a blank slot.
                if (!value) continue;
                const double y = ValueY(*value);
                painter.fillRect(QRectF(CategoryX(i) - width * 0.35, std::min(y, zero), width * 0.7,
                                        std::max(1.0, std::abs(zero - y))),
                                 CategoryColor(i));
            }
            return;
        }
        // The line, broken at empty points.
        painter.setPen(QPen(ValuesColor, 1));
        for (int i = first; i + 1 < last; ++i) {
            const std::optional<double> a = Value(i);
            const std::optional<double> b = Value(i + 1);
            if (a && b) painter.drawLine(QPointF(CategoryX(i), ValueY(*a)), QPointF(CategoryX(i + 1), ValueY(*b)));
        }
        // Drawn after all line segments, so that the filled squares cover the line.
        for (int i = first; i < last; ++i) {
            const std::optional<double> value = Value(i);
            if (!value) continue;
            // A square of MarkerSize pixels, its border included, centred on the value's pixel.
            const QPoint centre = QPointF(CategoryX(i), ValueY(*value)).toPoint();
            // With a one-pixel pen drawRect covers one pixel more than the given size, so 4 gives
            // a square of 5, from centre - 2 to centre + 2.
            const QRect box(centre.x() - MarkerSize / 2, centre.y() - MarkerSize / 2, MarkerSize - 1, MarkerSize - 1);
            if (FMarkers) {
                const bool focused = i == FDataRowIndex;
                painter.setPen(focused ? Qt::black : Qt::gray);
                painter.setBrush(focused ? ValuesColor : QColor(Qt::white));
                painter.drawRect(box);
            } else if (i == FDataRowIndex) {
                // Without markers only the focused value is framed; the frame is larger than a
                // marker and has no fill, so the line stays visible inside it.
                painter.setPen(Qt::black);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box.adjusted(-2, -2, 2, 2));
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------------------------

TQuarvoCxChart::TQuarvoCxChart(QWidget* AOwner, TQuarvoCxChartType ChartType) : QWidget(AOwner) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The chart is the view's Qt parent and deletes it, so a plain pointer is enough.
    FChartView = new TQuarvoCxChartView(this, ChartType);
    layout->addWidget(FChartView);
}

} // namespace quarvo
