// The data-sequence text import: the input (after its first byte) is written as a file and imported into a new
// site object of the test object type, as a plain column file, as a ".csv" file or as a self-describing curve-plot
// export, chosen by the first byte (which also sets the reduction). The program's own errors are the answer to bad
// input; anything else is a finding, and so is a stored value that reads as an infinite or not-a-number value.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/SiteObjectFixture.h"

#include <cmath>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size == 0) return 0;
    static test::SiteObjectFixture* Fixture = new test::SiteObjectFixture();
    const int kind = Data[0] % 3;
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->ImportFileName = fuzz::WriteInputFile(kind == 1 ? QStringLiteral("input.csv") : QStringLiteral("input.txt"),
                                                  fuzz::Bytes(Data + 1, Size - 1));
    filter->SetIsUniPlot(kind == 2);
    filter->SetSeriesCount(3);
    filter->SetDecimalDelimiter((Data[0] & 8) ? QStringLiteral(",") : QStringLiteral("."));
    filter->UsedReduction = qint16(1 + (Data[0] >> 4) % 4);
    auto object = Fixture->NewObject();
    try {
        object->DATASEQ_Import(filter.get());
    } catch (const EQuarvoError&) {
    }
    for (int n = 1; n < 200; ++n) {
        const TQClass_Table* table = object->DATASEQ_GetTable(n);
        for (int i = 0; table && i < table->RecordCount(); ++i) {
            const QString value = table->GetRecord(i)->GetValue(4);
            bool ok = false;
            const double number = QString(value).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (ok && !std::isfinite(number)) std::abort();
            if (value.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                value.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                std::abort();
        }
    }
    return 0;
}
