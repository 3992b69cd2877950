// The older graphic documents (layouts, layout lists, scene files, sign and symbol libraries, user palettes). The
// first four bytes choose the reading state the nested records depend on: StreamStringMode (byte 0 modulo 4), the
// scene-version switch (bit 0 of byte 1) and the load version of "Quarvo20-CADGRF" in force (bytes 2 and 3, major
// and minor), which palettes and nested graphics read when no layout sets it. The rest is read as one object with
// TQuarvoStream::Get. Every input ends in an object or in the program's error (EQuarvoError, or the read error of the
// stream layer); any other exception, a crash, a hang or a large allocation is a finding.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/ScopedValue.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 4) return 0;
    TSTMIdf& graphic = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
    ScopedValue mode(StreamStringMode, quint8(Data[0] % 4));
    ScopedValue sceneSwitch(SceneVersionSwitch, (Data[1] & 1) != 0);
    ScopedValue major(graphic.STM_LVHi, quint8(Data[2]));
    ScopedValue minor(graphic.STM_LVLo, quint8(Data[3]));
    TQuarvoStream stream(fuzz::Bytes(Data + 4, Size - 4));
    try {
        stream.Get();
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    return 0;
}
