// The SEP1 reader: the input is the lines of a file (LF or CR LF), read into a new site object of the test object
// type "SEPBORE" with the filter of tests/fixtures/sep/IMEXFLTR.SYS (its entries built in code). Every result is an
// answer to bad input; a crash, a hang or a depth stored as a text that is no number is a finding.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "objects/SepObjectType.h"
#include "tables/TQClass_Record.h"

#include <cmath>
#include <cstdlib>

using namespace quarvo;

namespace {

// A depth field holds nothing or a finite number.
void CheckDepths(const TQClass_Table* ATable, std::initializer_list<const char*> AFields) {
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        for (const char* name : AFields) {
            const QString value = ATable->GetRecord(i)->GetValue(QLatin1String(name));
            if (value.isEmpty()) continue;
            bool ok = false;
            const double number = TryTextToFloat(value, ok);
            if (!ok || !std::isfinite(number)) std::abort();
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static test::SepObjectType* Types = new test::SepObjectType();
    static TSVO_SEPFltr* Filter = test::SepObjectType::Filter(test::SepObjectType::B1Entries()).release();
    TStringList lines;
    for (QByteArray line : fuzz::Bytes(Data, Size).split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        lines.Add(QString::fromUtf8(line));
    }
    auto object = Types->NewObject();
    try {
        object->IMPORT_ReadSEP1(lines, *Filter);
    } catch (const EQuarvoError&) {
    }
    CheckDepths(object->TABLES_FindTable(QStringLiteral("SEPSAMP")), {"INVZBEG", "INVZEND"});
    CheckDepths(object->TABLES_FindTable(QStringLiteral("SEPPIPE")), {"ELBEG", "ELEND"});
    CheckDepths(object->TABLES_FindTable(QStringLiteral("SEPFILL")), {"VFBEG", "VFEND"});
    CheckDepths(object->TABLES_FindTable(QStringLiteral("SEPDIAM")), {"BLBEG", "BLEND"});
    return 0;
}
