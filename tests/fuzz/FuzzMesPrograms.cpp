// The measurement-program file, imported into a data type without programs. The import's own errors (7255, with
// 1044 and the file name) are the answer to damage.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_MeasurementDataType.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("PROGRAMS.TXT"), fuzz::Bytes(Data, Size));
    auto type = CreateRoot<TQClass_MeasurementDataType>();
    try {
        type->MESPROGRAMS_Import(file);
    } catch (const EQuarvoError&) {
    }
    return 0;
}
