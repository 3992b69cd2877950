// The stored map: the input is read as the class stream of a map document (the content of a "QGM" archive
// document), in the text form its version gives. The program's errors are the answer to damage; anything else is a
// finding. A map that reads stores and reads back, and builds its layers into a viewer without raising.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    try {
        TQuarvoStream s(fuzz::Bytes(Data, Size));
        map->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
        if (StreamStringMode != 3) std::abort();
        return 0;
    }
    if (StreamStringMode != 3) std::abort();
    TQuarvoStream stored;
    map->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    auto reread = CreateRoot<TQClass_VYRA_Map>();
    reread->LoadQuarvoClassFromStream(stored);
    try {
        map->RenderMap(std::make_shared<IGIS_Viewer>(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    } catch (const Exception&) {
        // a stored EPSG code the coordinate library does not know
    }
    return 0;
}
