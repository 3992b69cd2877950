// A layer-query file "*.QLQ" as the registry reads it: the header decides between the older classification (below
// version 8), the class stream with single-byte strings (8) and the current class stream (9.9). The program's own
// errors are the answer to damage; anything else is a finding, and so is a string mode left changed. A query that
// loaded must store and load again without error, and its second store must equal the first.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    TQuarvoStream file(fuzz::Bytes(Data, Size));
    try {
        query->LoadQuarvoClassFromStream(file);
    } catch (const Exception&) {
        if (StreamStringMode != 3) std::abort();
        return 0;
    }
    if (StreamStringMode != 3) std::abort();
    TQuarvoStream stored;
    query->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    auto again = CreateRoot<TQClass_SVQ_LayerQuery>();
    again->LoadQuarvoClassFromStream(stored);
    TQuarvoStream second;
    again->SaveQuarvoClassToStream(second);
    if (second.data() != stored.data()) std::abort();
    return 0;
}
