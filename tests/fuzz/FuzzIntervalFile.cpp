// The time-interval file of the add-records dialog: read as lines and taken apart into offsets and names. Lines
// that do not fit are skipped; nothing raises.
#include "FuzzInit.h"

#include "editors/measurement/TDlgAddRecords.h"
#include "platform/StringList.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("INTERVALS.TXT"), fuzz::Bytes(Data, Size));
    TStringList lines;
    lines.LoadFromFile(file);
    for (const TIntervalEntry& entry : ReadIntervalEntries(lines)) {
        if (entry.Name.isEmpty() || entry.Offset == -1) __builtin_trap();
        (void)IntervalTimeStamp(45444.0, QStringLiteral("08:15"), entry.Offset);
    }
    return 0;
}
