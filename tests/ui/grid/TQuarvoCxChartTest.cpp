// The charts of the focused column and the focused row, offscreen, beside a grid over a small table: titles for
// what cannot be drawn, the value axis, markers, gaps and 0 bars for negatives that are not allowed, clicks that
// move the grid's focus, and the coupling to sorting, filters and views.
#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxChart.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

constexpr int CODE = 0, VAL = 1, CNT = 2;

class ChartTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable({{"CODE", "C", 10, 0}, {"VAL", "N", 20, 2}, {"CNT", "N", 5, 0}});
        Field(CODE)->SetField_Long(QStringLiteral("Code"));
        Field(VAL)->SetField_Long(QStringLiteral("Value"));
        Field(CNT)->SetField_Long(QStringLiteral("Count"));
        Table->TableStructure()->PrepareValidationOptions();
    }
    void TearDown() override {
        if (Grid) Grid->ReleaseViews();
        QuarvoTest::TearDown();
    }
    TQClass_FieldDef* Field(int AIndex) const { return Table->TableStructure()->GetFieldDefs()->FieldDef(AIndex); }
    void AddRecord(const QString& AValue, int ACount) {
        TQClass_Record* record = Table->AppendRecord();
        record->SetValue(CODE, QStringLiteral("C%1").arg(Table->RecordCount()));
        record->SetValue(VAL, AValue);
        record->SetValueInt(CNT, ACount);
    }
    // The grid and both charts, shown; the column chart follows VAL unless another column is focused.
    void Show(int AFocusedField = VAL) {
        auto* layout = new QHBoxLayout(&Window);
        Grid = new TQuarvoCxGrid(&Window);
        ColumnChart = new TQuarvoCxChart(&Window, TQuarvoCxChartType::gcxct_column);
        RowChart = new TQuarvoCxChart(&Window, TQuarvoCxChartType::gcxct_row);
        layout->addWidget(Grid, 2);
        layout->addWidget(ColumnChart, 1);
        layout->addWidget(RowChart, 1);
        Window.resize(1200, 400);
        Window.show();
        QApplication::processEvents();
        Root = Grid->QuarvoRootLevelView();
        Root->Initialize(Table.get(), false);
        // No row has the focus yet.
        Root->MainView()->setCurrentIndex(QModelIndex());
        for (TQuarvoCxChart* chart : {ColumnChart, RowChart}) {
            chart->ChartView()->SetQuarvoCxGrid(Grid);
            chart->ChartView()->SetActive(true);
        }
        Grid->SetColumnChartView(Col());
        Grid->SetRowChartView(Row());
        QApplication::processEvents();
        Root->GotoRow(0);
        Root->SetFocusedFieldIndex(AFocusedField);
        QApplication::processEvents();
    }
    TQuarvoCxChartView* Col() const { return ColumnChart->ChartView(); }
    TQuarvoCxChartView* Row() const { return RowChart->ChartView(); }
    std::vector<std::optional<double>> ColumnValues() const {
        std::vector<std::optional<double>> values;
        for (int i = 0; i < Col()->ValueCount(); ++i) values.push_back(Col()->Value(i));
        return values;
    }

    std::unique_ptr<TQClass_Table> Table;
    QWidget Window;
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoCxTableView* Root = nullptr;
    TQuarvoCxChart* ColumnChart = nullptr;
    TQuarvoCxChart* RowChart = nullptr;
};

TEST_F(ChartTest, TheChartsDrawTheFocusedColumnAndRowAndNameWhatTheyCannotDraw) {
    for (int i = 0; i < 4; ++i) AddRecord(QString::number(i * 1.5), i);
    Show();
    EXPECT_EQ(Col()->Title(), QString());
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{0.0, 1.5, 3.0, 4.5}));
    // The row chart: the numeric columns of the first record, labelled with their long names.
    ASSERT_EQ(Row()->ValueCount(), 2);
    EXPECT_EQ(Row()->Category(0), QStringLiteral("Value"));
    EXPECT_EQ(Row()->ValueHint(1), QStringLiteral("Count: 0"));

    // A text column: the column chart draws nothing and says why.
    Root->SetFocusedFieldIndex(CODE);
    EXPECT_EQ(Col()->Title(), GetText(5287));
    EXPECT_EQ(Col()->ValueCount(), 0);
    // Without visible numeric columns the row chart says why.
    Root->SetColumnVisible(QStringLiteral("VAL"), false);
    Root->SetColumnVisible(QStringLiteral("CNT"), false);
    Row()->BuildGraph();
    EXPECT_EQ(Row()->Title(), GetText(5289));
    EXPECT_EQ(Row()->ValueCount(), 0);
    // Short names in the header label the bars with the field names.
    Root->SetColumnVisible(QStringLiteral("CNT"), true);
    Root->SetHeaderShortNames(true);
    EXPECT_EQ(Row()->Category(0), QStringLiteral("CNT"));

    // An inactive chart, and one without grid, stays empty.
    Col()->SetActive(false);
    EXPECT_FALSE(Col()->HasSeries());
    TQuarvoCxChart lonely(nullptr, TQuarvoCxChartType::gcxct_column);
    lonely.ChartView()->SetActive(true);
    EXPECT_FALSE(lonely.ChartView()->HasSeries());
    EXPECT_EQ(lonely.ChartView()->Title(), QString());
}

TEST_F(ChartTest, TheValueAxisLiesOneIntervalOutsideTheValuesAndNotBelowZeroWithoutNegatives) {
    for (int i = 0; i < 10; ++i) AddRecord(QStringLiteral("10"), i);
    Show();
    double interval = 0;
    qint8 magnitude = 0;
    CalcAxisInterval(9.5, 10.5, 11, interval, magnitude);
    const int decimals = std::max(0, -int(magnitude));
    ASSERT_FALSE(Col()->AxisAutomatic());
    EXPECT_DOUBLE_EQ(Col()->AxisMin(), RoundTo(9.5 - interval, -decimals));
    EXPECT_DOUBLE_EQ(Col()->AxisMax(), RoundTo(10.5 + interval, -decimals));

    // Values 0 to 5 without negatives: the lower bound stays at 0; the column CNT holds them.
    Root->SetFocusedFieldIndex(CNT);
    Table->ClearRecords();
    for (int i = 0; i <= 5; ++i) AddRecord(QStringLiteral("1"), i);
    Grid->DataChanged();
    EXPECT_EQ(Col()->ValueCount(), 6);
    EXPECT_DOUBLE_EQ(Col()->AxisMin(), 0);
    EXPECT_GT(Col()->AxisMax(), 5);

    // A changed value outside the bounds widens them.
    Root->GotoRow(2);
    Table->GetRecord(2)->SetValueInt(CNT, 40);
    Grid->ChartsValueChanged(Table->GetRecord(2), Field(CNT), CNT);
    EXPECT_EQ(Col()->Value(2), std::optional<double>(40));
    EXPECT_GT(Col()->AxisMax(), 40);

    // A column of empty values keeps its automatic axis when one value is given: the automatic range takes in every
    // value drawn, so nothing needs widening.
    Table->ClearRecords();
    for (int i = 0; i < 3; ++i) AddRecord(QString(), i);
    Root->SetFocusedFieldIndex(VAL);
    Grid->DataChanged();
    ASSERT_EQ(Col()->ValueCount(), 3);
    ASSERT_TRUE(Col()->AxisAutomatic());
    Root->GotoRow(1);
    Table->GetRecord(1)->SetValueReal(VAL, 5);
    Grid->ChartsValueChanged(Table->GetRecord(1), Field(VAL), VAL);
    EXPECT_EQ(Col()->Value(1), std::optional<double>(5));
    EXPECT_TRUE(Col()->AxisAutomatic());
    EXPECT_TRUE(Col()->rect().contains(Col()->ValuePosition(1)));
}

TEST_F(ChartTest, MarkersBelowOneHundredRecordsAndAFrameAroundTheFocusedValueFromThenOn) {
    for (int i = 0; i < 99; ++i) AddRecord(QString::number(i % 7), i);
    Show();
    Col()->setFixedWidth(800);
    for (const int count : {99, 100}) {
        SCOPED_TRACE(count);
        if (count == 100) {
            AddRecord(QStringLiteral("1"), 0);
            Grid->DataChanged();
        }
        Root->GotoRow(3);
        QApplication::processEvents();
        EXPECT_EQ(Col()->ValueCount(), count);
        EXPECT_EQ(Col()->MarkersVisible(), count < 100);
        EXPECT_EQ(Col()->DataRowIndex(), 3);
        // The focused marker is red with a black border; without markers a black frame encloses the value.
        const QImage image = Col()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPoint p = Col()->ValuePosition(3);
        ASSERT_TRUE(Col()->rect().contains(p));
        if (count < 100) {
            EXPECT_EQ(image.pixelColor(p * ratio), QColor(Qt::red));
            EXPECT_EQ(image.pixelColor((p + QPoint(0, -2)) * ratio), QColor(Qt::black));
            EXPECT_EQ(image.pixelColor(Col()->ValuePosition(4) * ratio), QColor(Qt::white));
        } else {
            EXPECT_EQ(image.pixelColor((p + QPoint(0, -4)) * ratio), QColor(Qt::black));
        }
    }
}

TEST_F(ChartTest, ANegativeValueWhereNoneIsAllowedIsAGapInTheColumnAndAZeroBarInTheRow) {
    AddRecord(QStringLiteral("-2"), -4);
    AddRecord(QStringLiteral("3"), 1);
    AddRecord(QStringLiteral(""), 2);
    Show();
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{std::nullopt, 3.0, std::nullopt}));
    EXPECT_EQ(Col()->ValueHint(0), QString());
    EXPECT_EQ(Row()->Value(0), std::optional<double>(0));
    EXPECT_EQ(Row()->Value(1), std::optional<double>(0));
    // The same after a single change; with negatives allowed the value stays.
    Root->GotoRow(1);
    Table->GetRecord(1)->SetValue(VAL, QStringLiteral("-7"));
    Grid->ChartsValueChanged(Table->GetRecord(1), Field(VAL), VAL);
    EXPECT_EQ(Row()->Value(0), std::optional<double>(0));
    EXPECT_EQ(Col()->Value(1), std::optional<double>(0));
    Field(VAL)->SetMesParamNegativeAllowed(true);
    Grid->DataChanged();
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{-2.0, -7.0, std::nullopt}));
    EXPECT_EQ(Row()->Value(0), std::optional<double>(-7));
    EXPECT_LT(Col()->AxisMin(), -7);
}

TEST_F(ChartTest, AClickOnAPointFocusesItsRowWithoutPagingAndAClickOnABarFocusesItsField) {
    for (int i = 0; i < 400; ++i) AddRecord(QString::number(i % 10), i);
    Show();
    Col()->setFixedWidth(300);
    QApplication::processEvents();
    ASSERT_LT(Col()->VisibleCategoryCount(), Col()->ValueCount());
    // Moving the grid's row pages the chart to ten values before it.
    Root->GotoRow(200);
    EXPECT_EQ(Col()->FirstVisibleCategory(), 190);
    const int clicked = 195;
    const QPoint p = Col()->ValuePosition(clicked);
    ASSERT_EQ(Col()->ValueAt(p), clicked);
    QTest::mouseClick(Col(), Qt::LeftButton, {}, p);
    EXPECT_EQ(Root->FocusedRow(), clicked);
    EXPECT_EQ(Col()->DataRowIndex(), clicked);
    EXPECT_EQ(Col()->FirstVisibleCategory(), 190);
    // The row chart follows the new record; a click on its second bar focuses CNT.
    EXPECT_EQ(Row()->QuarvoRecordIndex(), Root->FocusedQuarvoRecordIndex());
    EXPECT_EQ(Row()->Value(1), std::optional<double>(clicked));
    const QPoint bar = Row()->ValuePosition(1) + QPoint(0, 2);
    ASSERT_EQ(Row()->ValueAt(bar), 1);
    QTest::mouseClick(Row(), Qt::LeftButton, {}, bar);
    EXPECT_EQ(Grid->FocusedFieldIndex(), CNT);
    // The column chart follows the newly focused column.
    EXPECT_EQ(Col()->Value(clicked), std::optional<double>(clicked));
    // Setting the other chart's index does nothing.
    Row()->SetDataRowIndex(5);
    Col()->SetQuarvoRecordIndex(5);
    EXPECT_EQ(Row()->DataRowIndex(), -1);
    EXPECT_EQ(Col()->QuarvoRecordIndex(), -1);
}

TEST_F(ChartTest, TheColumnChartFollowsSortingFiltersAndViews) {
    for (const char* value : {"4", "1", "3", "2"}) AddRecord(QLatin1String(value), 0);
    Show();
    Root->SortByColumn(Root->ColumnByFieldName(QStringLiteral("VAL")));
    EXPECT_EQ(Root->FocusedFieldIndex(), VAL);
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{1.0, 2.0, 3.0, 4.0}));
    auto view = CreateRoot<TQClass_QuarvoCxView>();
    Root->StoreViewSettings(view.get());
    Root->SetFilter(QStringLiteral("VAL"), TQuarvoCxFilterOperator::fo_Greater, 2.0, QStringLiteral("2"));
    EXPECT_EQ(Root->FocusedFieldIndex(), VAL);
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{3.0, 4.0}));
    Root->ResetViewSettings();
    EXPECT_EQ(Root->FocusedFieldIndex(), VAL);
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{4.0, 1.0, 3.0, 2.0}));
    Root->ApplyViewSettings(view.get());
    EXPECT_EQ(Root->FocusedFieldIndex(), VAL);
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{1.0, 2.0, 3.0, 4.0}));
}

TEST_F(ChartTest, AMovedColumnMovesItsBarAndDeletedRecordsLeaveTheColumnChart) {
    for (int i = 0; i < 4; ++i) AddRecord(QString::number(i), i * 10);
    Show();
    QHeaderView* header = Root->MainView()->horizontalHeader();
    header->moveSection(header->visualIndex(Root->ColumnByFieldName(QStringLiteral("CNT"))),
                        header->visualIndex(Root->ColumnByFieldName(QStringLiteral("VAL"))));
    EXPECT_EQ(Row()->Category(0), QStringLiteral("Count"));
    EXPECT_EQ(Row()->Category(1), QStringLiteral("Value"));

    ExecModalHandler = [](QDialog&) { return int(mrYes); };
    Grid->BeginDataEdit();
    Root->MainView()->selectionModel()->select(Root->ViewModel()->index(2, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Grid->DeleteRecord();
    ASSERT_EQ(Table->RecordCount(), 3);
    EXPECT_EQ(ColumnValues(), (std::vector<std::optional<double>>{0.0, 1.0, 3.0}));
}

} // namespace
