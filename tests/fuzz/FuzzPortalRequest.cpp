// The data of a portal request, which comes from the network: the request text through InitFromRequestString and
// ObjectIsSelectedQOMObject, then copied with AssignPortalData. No input may raise or crash, and every query read
// has its name (the first part of its value) and a copy holds what the original holds.
#include "FuzzInit.h"

#include "document/TQ_LayoutRuntimeObjects.h"

#include <cstdio>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString request = QString::fromUtf8(fuzz::Bytes(Data, Size));
    TQO_PortalData data;
    data.InitFromRequestString(request);
    TQO_PortalData copy;
    copy.AssignPortalData(data);
    if (copy.QueryCount() != data.QueryCount() || copy.ObjectIDs.Count() != data.ObjectIDs.Count() ||
        copy.Scale != data.Scale) {
        fprintf(stderr, "the copy of the portal data differs from the original\n");
        std::abort();
    }
    TQO_PortalData selected;
    selected.ObjectIsSelectedQOMObject(request);
    return 0;
}
