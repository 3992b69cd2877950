// Delimited text files and Octoware measurement exports read into tables: the input as a file through
// ReadFromASCII (";" with a header, blanks without one) and TransformOctowareTable, each table written back
// with CreateASCII.
#include "FuzzInit.h"

#include "base/Q3_TC.h"
#include "platform/StringList.h"
#include "tables/TQClass_Table.h"

#include <cstdlib>

using namespace quarvo;

namespace {

void WriteBack(const TQClass_Table& ATable) {
    TStringList lines;
    ATable.CreateASCII(lines, QLatin1Char(';'), TExportHeaderType::meh_Shortname, QString());
    // A header line and one line per record.
    if (lines.Count() > ATable.RecordCount() + 1) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.txt"), fuzz::Bytes(Data, Size));
    {
        auto table = CreateRoot<TQClass_Table>();
        table->ReadFromASCII(file, QLatin1Char(';'), true);
        WriteBack(*table);
    }
    {
        auto table = CreateRoot<TQClass_Table>();
        table->ReadFromASCII(file, QLatin1Char(' '), false);
        WriteBack(*table);
    }
    {
        auto table = CreateRoot<TQClass_Table>();
        table->TransformOctowareTable(file);
        WriteBack(*table);
    }
    return 0;
}
