// Plan scenario files (.qpz): the scene list of a site plan read from its header and class stream, version 16 with
// the older string mode and 15 and older refused. Damage is answered by the stream's own errors; afterwards the
// string mode is back at 3 and the list answers its questions.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto scenes = CreateRoot<TQClass_SitePlanScenes>();
    TQuarvoStream stream(fuzz::Bytes(Data, Size));
    try {
        scenes->LoadQuarvoClassFromStream(stream);
    } catch (const std::exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    for (int i = 0; i < scenes->Count(); ++i)
        if (TQClass_SitePlanScene* scene = scenes->Scene(i)) (void)scene->SceneType();
    (void)scenes->GetLayersIDs();
    (void)scenes->MinGridStepCount();
    (void)scenes->HasAnstrichScene();
    return 0;
}
