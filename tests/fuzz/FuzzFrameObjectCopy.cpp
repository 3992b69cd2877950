// The object copy that a single-object frame of a stand-alone graphic keeps in its BorholeData stream: the input is
// that stream, read into the frame's object cache. A copy that cannot be read must be dropped without an
// exception; a copy that was read must store with the frame again and read back into a new frame.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "document/TQClass_SObjectFrame.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto frame = CreateRoot<TQClass_SObjectFrame>();
    frame->FrameProperties()->SetBorholeData(fuzz::Bytes(Data, Size));
    frame->DATA_LoadStoredObjectCopy();
    if (!frame->GetDATA_FirstObject()) return 0;
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    TQuarvoStream stored;
    frame->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    auto back = CreateRoot<TQClass_SObjectFrame>();
    back->LoadQuarvoClassFromStream(stored);
    if (!back->GetDATA_FirstObject()) std::abort(); // a copy that was read did not survive the store
    return 0;
}
