// A spreadsheet file as the method import reads it: the archive, the workbook, its relations, the shared strings
// and the first worksheet. The adapter's own error is the answer to damage; anything else is a finding. What loaded
// must save and load again with the same cells.
#include "FuzzInit.h"

#include "definitions/TExcelAdapter.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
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
        for (int column = 0; column < 8; ++column)
            if (again.GetCellValue(row, column) != workbook.GetCellValue(row, column)) std::abort();
    return 0;
}
