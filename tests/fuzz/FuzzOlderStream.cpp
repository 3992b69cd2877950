// The older-generation class library: the first byte chooses StreamStringMode 0 to 3, and the rest is read as one
// object with TQuarvoStream::Get. Every input ends in an object or in the program's error (EQuarvoError, or the read
// error of the stream layer); any other exception, a crash, a hang or a large allocation is a finding.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/ScopedValue.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    ScopedValue mode(StreamStringMode, quint8(Data[0] % 4));
    TQuarvoStream stream(fuzz::Bytes(Data + 1, Size - 1));
    try {
        stream.Get();
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    return 0;
}
