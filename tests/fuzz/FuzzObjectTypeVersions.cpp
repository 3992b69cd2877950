// What the update server sends for the object-type update check. The first byte chooses the reader of the rest:
// 0 the class file of the online object-type versions; 1 the version list archive "ObjectTypeVersions.zip", whose
// first entry is that class file; 2 the checksum list "ObjectTypes.sha256". The versions are then asked for every
// descriptor they hold; every checksum line has 64 lower-case hex digits and a size of at least 0. The program's
// own errors are the answer to damage; anything else is a finding.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_OnlineObjectTypeVersions.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoZip.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const int choice = Data[0] % 3;
    const QByteArray bytes = fuzz::Bytes(Data + 1, Size - 1);
    if (choice == 2) {
        for (const auto& [name, line] : ParseObjectTypeChecksums(bytes))
            if (name.isEmpty() || line.Digest.size() != 64 || line.Size < 0) std::abort();
        return 0;
    }
    TQuarvoStream stream(bytes);
    auto holder = CreateRoot<TQClass_OnlineObjectTypeVersionsHolder>();
    try {
        if (choice == 1) UnzipStreamInPlace(stream);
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
