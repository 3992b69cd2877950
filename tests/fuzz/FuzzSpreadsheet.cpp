// A spreadsheet file as the method import reads it: the archive, the workbook, its relations, the shared strings
// and the worksheets with the styles' number formats; the same bytes also as an older binary workbook. The adapter's
// own error is the answer to damage; anything else is a finding. What loaded must save and load again with the same
// cells (texts as texts, numbers and dates with their values and number formats), and every worksheet is read into a
// table.
#include "FuzzInit.h"

#include "definitions/TExcelAdapter.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_Table.h"
#include "core/TQ_Quarvo.h"

#include <cstdlib>

using namespace quarvo;

namespace {

// A table gets one record per row up to the last cell: a single cell far down would make a large table of empty
// records, which is slow work and no finding.
constexpr int MaxTableRows = 5000;

// The same bytes as an older binary workbook (GDAL's XLS driver): an error of the adapter or every worksheet read
// into a table.
void ReadAsXls(const uint8_t* Data, size_t Size) {
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.xls"), fuzz::Bytes(Data, Size));
    TExcelAdapter workbook;
    try {
        workbook.LoadFromFile(file);
    } catch (const Exception&) {
        return;
    }
    for (int sheet = 0; sheet < workbook.SheetCount(); ++sheet) {
        workbook.SetActiveSheetIndex(sheet);
        if (workbook.RowCount() > MaxTableRows) continue;
        const auto table = CreateRoot<TQClass_Table>();
        workbook.SheetToTable(workbook.ActiveWorkSheetCaption(), true, *table);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    ReadAsXls(Data, Size);
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.xlsx"), fuzz::Bytes(Data, Size));
    TExcelAdapter workbook;
    try {
        workbook.LoadFromFile(file);
    } catch (const Exception&) {
        return 0;
    }
    const QString copy = fuzz::HomeFolder() + QStringLiteral("/copy.xlsx");
    workbook.SaveToFile(copy);
    TExcelAdapter again;
    again.LoadFromFile(copy);
    if (again.RowCount() != workbook.RowCount()) std::abort();
    for (int row = 0; row < workbook.RowCount(); ++row)
        for (int column = 0; column < 8; ++column) {
            // a date written is a number with its date format when read again
            const auto kindOf = [](const TExcelAdapter& A, int R, int C) {
                const auto kind = A.CellKind(R, C);
                return kind == TExcelAdapter::TCellKind::Date ? TExcelAdapter::TCellKind::Number : kind;
            };
            const auto kind = kindOf(workbook, row, column);
            if (kindOf(again, row, column) != kind) std::abort();
            if (kind == TExcelAdapter::TCellKind::Text && again.GetCellValue(row, column) != workbook.GetCellValue(row, column))
                std::abort();
            if (kind == TExcelAdapter::TCellKind::Number &&
                (again.CellNumber(row, column) != workbook.CellNumber(row, column) ||
                 again.CellNumberFormat(row, column) != workbook.CellNumberFormat(row, column)))
                std::abort();
        }
    for (int sheet = 0; sheet < workbook.SheetCount(); ++sheet) {
        workbook.SetActiveSheetIndex(sheet);
        if (workbook.RowCount() > MaxTableRows) continue;
        for (const bool header : {true, false}) {
            const auto table = CreateRoot<TQClass_Table>();
            workbook.SheetToTable(workbook.ActiveWorkSheetCaption(), header, *table);
        }
    }
    return 0;
}
