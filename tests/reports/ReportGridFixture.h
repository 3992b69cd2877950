// Small grids and column definitions for the report tests: columns of given widths and a grid filled row by row
// from texts, as the report generators fill it.
#pragma once

#include "elements/TQClass_ReportCols.h"
#include "reports/TQClass_QReport.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace quarvo::test {

// The object's class stream is the same bytes when saved twice, and an object read back from it saves them again.
template <class T> void ExpectStableStream(T& AObject) {
    SCOPED_TRACE(AObject.ClassName().toStdString());
    const QByteArray bytes = StoredBytes(AObject);
    EXPECT_GT(bytes.size(), 8);
    EXPECT_EQ(StoredBytes(AObject), bytes);
    auto back = Reloaded(AObject);
    EXPECT_EQ(back->ClassType(), AObject.ClassType());
    EXPECT_EQ(StoredBytes(*back), bytes);
}

class ReportGridTest : public QuarvoTest {
protected:
    // A collection of columns of these widths, each one's dynamic width its stored width.
    static std::unique_ptr<TQClass_ReportCols> Columns(std::vector<int> AWidths) {
        auto columns = CreateRoot<TQClass_ReportCols>();
        while (columns->Count() < int(AWidths.size())) columns->AddClassToCollection<TQClass_ReportCol>();
        for (size_t i = 0; i < AWidths.size(); ++i) {
            TQClass_ReportColParams* params = columns->Column(int(i))->ColParams();
            params->SetColumnWidth(quint16(AWidths[i]));
            params->ColumnWidthDynamic = AWidths[i];
        }
        return columns;
    }
    static std::unique_ptr<TQClass_ReportCols> Columns(int ACount) { return Columns(std::vector<int>(size_t(ACount), 300)); }
    // One grid column per text of the first row; every row adds one cell to every column.
    static std::unique_ptr<TQClass_QReport> Grid(const std::vector<QStringList>& ARows) {
        auto grid = CreateRoot<TQClass_QReport>();
        const int columns = ARows.empty() ? 0 : int(ARows.front().size());
        for (int k = 0; k < columns; ++k) grid->Columns()->AddColumn();
        for (const QStringList& row : ARows)
            for (int k = 0; k < columns; ++k) grid->Columns()->Column(k)->Cells()->AddCell()->SetCellText(row.value(k));
        return grid;
    }
    // The rows of the grid as texts.
    static std::vector<QStringList> Rows(const TQClass_QReport& AGrid) {
        std::vector<QStringList> rows;
        for (int r = 0; r < AGrid.LineCount(); ++r) {
            QStringList row;
            for (int k = 0; k < AGrid.ColumnCount(); ++k) row << AGrid.GetCellText(k, r);
            rows.push_back(row);
        }
        return rows;
    }
};

} // namespace quarvo::test
