// Section scenario files (.qsz): the input is read as the scene list of a cross-section. The program's own errors
// are the answer to damage, and then the list is what it was (empty); anything else is a finding. The string mode
// is back at UTF-16 after every read; a list that was read answers its scene questions, stores and reads back with
// the same scenes.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "platform/Exceptions.h"
#include "sections/TQClass_SectionScenes.h"

#include <cstdlib>

using namespace quarvo;

namespace {

void ReadAsSectionScenes(const QByteArray& ABytes) {
    const QString path = fuzz::WriteInputFile(QStringLiteral("Input.qsz"), ABytes);
    auto scenes = CreateRoot<TQClass_SectionScenes>();
    bool read = false;
    try {
        scenes->LoadQuarvoClassFromFile(path, true);
        read = true;
    } catch (const Exception&) {
        if (scenes->Count() != 0) std::abort();
    }
    if (StreamStringMode != 3) std::abort();
    if (!read) return;
    for (int i = 0; i < scenes->Count(); ++i)
        if (TQClass_SectionScene* scene = scenes->Scene(i)) {
            scene->SceneObjectType();
            scene->RequiresObjectLink();
            scene->GetImageIndex();
        }
    const int free = scenes->GetFreeSceneID();
    if (free != -1 && (free < 1 || free > TQClass_SectionScenes::MaxSceneID)) std::abort();
    const QString stored = fuzz::WriteInputFile(QStringLiteral("Stored.qsz"), QByteArray());
    scenes->SaveQuarvoClassToFile(stored);
    auto again = CreateRoot<TQClass_SectionScenes>();
    again->LoadQuarvoClassFromFile(stored, true);
    if (again->Count() != scenes->Count()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    ReadAsSectionScenes(fuzz::Bytes(Data, Size));
    return 0;
}
