// The version list of the update server: the bytes of the first entry of "ObjectTypeVersions.zip", read as the
// class file of the online object-type versions, then asked for every descriptor it holds. The program's own
// errors are the answer to damage; anything else is a finding.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    TQuarvoStream stream(fuzz::Bytes(Data, Size));
    auto holder = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    try {
        holder->LoadQuarvoClassFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    const TQClass_OnlineObjectTypeVersions& versions = *holder->OnlineObjectTypeVersions();
    TStringList descriptors, duplicates;
    versions.GetDescriptors(descriptors, duplicates);
    for (int i = 0; i < descriptors.Count(); ++i) {
        (void)versions.GetURLFile(descriptors[i]);
        (void)versions.GetVersionStr(descriptors[i]);
    }
    return 0;
}
