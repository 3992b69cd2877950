// The hand-over frames that a later process sends to the running program over the local socket. Frames are read
// one after another as the server reads them; a frame that is read must be as long as its header says and no longer
// than the text limit allows, and refusing ends the reading.
#include "FuzzInit.h"

#include "shell/QuarvoInstance.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    QByteArray Buffer(reinterpret_cast<const char*>(Data), qsizetype(Size));
    for (;;) {
        quint32 Code = 0;
        QString Text;
        qint64 FrameBytes = 0;
        const THandOverFrameRead Read = ReadHandOverFrame(Buffer, Code, Text, FrameBytes);
        if (Read != THandOverFrameRead::Frame) break;
        if (FrameBytes < 16 || FrameBytes > Buffer.size() || FrameBytes > 16 + HandOverMaxTextBytes) std::abort();
        if (Code != MQ3_ShowInstance && Code != MQ3_OpenFile && Code != MQ3_ExecuteMethod) std::abort();
        Buffer.remove(0, FrameBytes);
    }
    return 0;
}
