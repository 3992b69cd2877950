// The frames of in-memory tables, records and a table description's project options, bound to small tables and
// records; the compared table is checked on a picture of its grid.
#include "exchange/publications/TQFRM_Table.h"

#include "base/QuarvoTexts.h"
#include "exchange/BoundFrame.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_QuarvoCompare.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "tables/RecordTableFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCheckBox>
#include <QImage>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class TableFramesTest : public QuarvoTest {
protected:
    template <class Frame> std::unique_ptr<Frame> Bound(TQ_Quarvo* AObject) { return test::BoundFrame<Frame>(AObject); }
    // Two rows: the first equal on both sides, the second with a name that differs only in case and another value.
    static std::unique_ptr<TQClass_Table> Side(const QString& ASecondName, const QString& ASecondValue) {
        auto table = MakeTable({{"NAME", "C", 20, 0}, {"VALUE", "C", 10, 0}});
        const QString rows[2][2] = {{QStringLiteral("Clay"), QStringLiteral("1")}, {ASecondName, ASecondValue}};
        for (const auto& row : rows) {
            TQClass_Record* record = table->AppendObjectRecord();
            record->SetValue(0, row[0]);
            record->SetValue(1, row[1]);
        }
        return table;
    }
    static TColor Pixel(const QImage& AImage, const QRect& ACell) {
        const QRgb p = AImage.pixel(ACell.right() - 2, ACell.bottom() - 2);
        return TColor(qRed(p)) | TColor(qGreen(p)) << 8 | TColor(qBlue(p)) << 16;
    }
};

} // namespace

// A table opens in the plain grid frame, the same table with comparison information in the comparison frame; the
// project options open in theirs.
TEST_F(TableFramesTest, TablesOpenInTheFrameOfTheirComparisonState) {
    RegisterProgramPropertyFrames();
    auto table = Side(QStringLiteral("Sand"), QStringLiteral("1"));
    EXPECT_EQ(QuarvoFrameClasses().FindClass(table.get(), nullptr), TQFRM_Table::Class());
    table->Compare_QuarvoCompareNeeded();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(table.get(), nullptr), TQFRM_TableCompareView::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(table->GetRecord(0), nullptr), TQFRM_SingleRecordView::Class());
    auto options = CreateRoot<TQClass_TableExtOption_MainTab>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(options.get(), nullptr), TQfrm_TableExtOption_MainTab::Class());
}

// Setting the frame up again replaces its grid; the grid shows the table's rows with units in the headers.
TEST_F(TableFramesTest, SettingUpTheTableFrameAgainReplacesItsGrid) {
    auto table = Side(QStringLiteral("Sand"), QStringLiteral("1"));
    auto frame = Bound<TQFRM_Table>(table.get());
    ASSERT_NE(frame->EditGrid, nullptr);
    frame->SetupEdits();
    EXPECT_EQ(frame->GridPanel->findChildren<TQuarvoCxGrid*>().size(), 1);
    TQuarvoCxTableView* view = frame->EditGrid->QuarvoRootLevelView();
    EXPECT_EQ(view->QuarvoTable(), table.get());
    EXPECT_TRUE(view->HeaderUnits());
    EXPECT_EQ(view->MainView()->model()->rowCount(), 2);
}

// After a comparison of two tables the result table's grid draws the equal row light green, the changed value in
// the changed row red and the value that differs only in letter case as equal.
TEST_F(TableFramesTest, TheComparedGridColoursChangedCellsAndIgnoresLetterCase) {
    auto left = Side(QStringLiteral("Sand"), QStringLiteral("1"));
    auto right = Side(QStringLiteral("SAND"), QStringLiteral("2"));
    auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
    TQClass_Table* compared = nullptr;
    for (TQ_Object* item : *leftResult)
        if ((compared = dynamic_cast<TQClass_Table*>(item))) break;
    ASSERT_NE(compared, nullptr);
    ASSERT_EQ(compared->RecordCount(), 2);

    auto frame = Bound<TQFRM_TableCompareView>(compared);
    frame->resize(500, 300);
    frame->show();
    QCoreApplication::processEvents();
    TQuarvoCxTableView* view = frame->EditGrid->QuarvoRootLevelView();
    QTableView* grid = view->MainView();
    const QImage picture = grid->viewport()->grab().toImage();
    const auto cell = [&](int ARow, const char* AField) {
        return grid->visualRect(grid->model()->index(ARow, view->ColumnByFieldName(QLatin1String(AField))));
    };
    EXPECT_EQ(Pixel(picture, cell(0, "NAME")), TableCompareSameRecordColor);
    EXPECT_EQ(Pixel(picture, cell(0, "VALUE")), TableCompareSameRecordColor);
    EXPECT_EQ(Pixel(picture, cell(1, "NAME")), TableCompareEqualValueColor) << "a difference of letter case only";
    EXPECT_EQ(Pixel(picture, cell(1, "VALUE")), TableCompareDifferentValueColor);
}

// A record whose partner has another structure lists its own fields, then the partner's extra field with an empty
// value; the fields that differ carry the difference image.
TEST_F(TableFramesTest, TheRecordViewListsThePartnersExtraFieldsAfterTheRecordsOwn) {
    auto mine = MakeTable({{"NAME", "C", 20, 0}, {"VALUE", "C", 10, 0}});
    auto theirs = MakeTable({{"NAME", "C", 20, 0}, {"VALUE", "C", 10, 0}, {"EXTRA", "C", 10, 0}});
    TQClass_Record* record = mine->AppendObjectRecord();
    record->SetValue(0, QStringLiteral("Sand"));
    record->SetValue(1, QStringLiteral("1"));
    TQClass_Record* partner = theirs->AppendObjectRecord();
    partner->SetValue(0, QStringLiteral("sand"));
    partner->SetValue(1, QStringLiteral("2"));
    partner->SetValue(2, QStringLiteral("x"));
    record->Compare_QuarvoCompareNeeded();
    record->Compare_CompareInfo()->FCompareResultClass = partner;

    auto frame = Bound<TQFRM_SingleRecordView>(record);
    TQuarvoCxTreeList* rows = frame->FRecordView;
    EXPECT_EQ(rows->ColumnCaption(0), GetText(6947));
    EXPECT_EQ(rows->ColumnWidth(0), 150);
    ASSERT_EQ(rows->Root()->Count(), 3);
    const struct {
        const char* Name;
        const char* Value;
        int Image;
    } expected[] = {{"NAME", "Sand", 423}, {"VALUE", "1", 452}, {"EXTRA", "", 452}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(rows->Root()->Items(i)->Texts(0), QLatin1String(expected[i].Name));
        EXPECT_EQ(rows->Root()->Items(i)->Texts(1), QLatin1String(expected[i].Value));
        EXPECT_EQ(rows->Root()->Items(i)->ImageIndex(), expected[i].Image);
    }
}

// The project-name field can be edited only while projects are shown; filling the frame writes nothing.
TEST_F(TableFramesTest, TheProjectNameFieldFollowsTheProjectSwitch) {
    auto options = CreateRoot<TQClass_TableExtOption_MainTab>();
    options->SetProjectNameField(QStringLiteral("PRJNAME"));
    auto frame = Bound<TQfrm_TableExtOption_MainTab>(options.get());
    EXPECT_EQ(frame->CBShowProjects->text(), GetText(10495));
    EXPECT_EQ(frame->EDProjectNameField->text(), QStringLiteral("PRJNAME"));
    EXPECT_FALSE(frame->EDProjectNameField->isEnabled());
    frame->CBShowProjects->click();
    EXPECT_TRUE(options->ShowProjectsInUniqueLocationIDDatabases());
    EXPECT_TRUE(frame->EDProjectNameField->isEnabled());
    frame->EDProjectNameField->setText(QStringLiteral(" NAME "));
    EXPECT_EQ(options->ProjectNameField(), QStringLiteral(" NAME "));
    frame->CBShowProjects->click();
    EXPECT_FALSE(frame->EDProjectNameField->isEnabled());
}
