// The footer and header lines of a report as stored in a layout: the input is loaded as a binary class stream into
// the footer settings (TQClass_ReportFooter), whose lines are then inserted before and after the data of a small
// cell layout, with row numbers and the separated content after them. Whatever the stored settings hold (a group
// column anywhere, line types past the last, any number of decimals and joined cells, any probability), inserting
// them must neither crash nor loop. The program's own errors are the answer to a damaged stream.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "elements/TQClass_ReportCols.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "reports/TQClass_GraphicDrawReport.h"
#include "reports/TQClass_ReportFooter.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto footer = CreateRoot<TQClass_ReportFooter>();
    try {
        TQuarvoStream s(fuzz::Bytes(Data, Size));
        footer->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
        return 0;
    }
    auto columns = CreateRoot<TQClass_ReportCols>();
    while (columns->Count() < 3) columns->AddClassToCollection<TQClass_ReportCol>();
    for (int k = 0; k < 3; ++k) columns->Column(k)->ColParams()->ColumnWidthDynamic = 100 * (k + 1);
    columns->Column(1)->ColParams()->SetUseInFooter(true);
    columns->Column(2)->ColParams()->SetUseInFooter(true);
    columns->Column(0)->ColParams()->IsEmptyColumn = true;
    auto layout = CreateRoot<TQClass_GraphicDrawReport>();
    const char* rows[][3] = {{"A", "1", "x"}, {"A", "2.5", "$%ROWNUMBER$"}, {"", "-4", "7"}, {"B", "1e3", "0,5"}};
    for (const auto& row : rows) {
        TQClass_QReportCells* cells = layout->GetLines()->AddLine()->Cells();
        for (const char* text : row) cells->AddCell()->SetCellText(QString::fromLatin1(text));
    }
    layout->AddFooter(*footer, *columns, false);
    layout->AddFooter(*footer, *columns, true);
    layout->ParseRowCountMacro();
    TStringList content;
    layout->GetContentSeparated(content, QLatin1Char(','), true);
    return 0;
}
