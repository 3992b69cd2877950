// A stored query as a database row holds it: the OBJ_DATA blob is loaded into a project-definition item
// (LoadQueryStream), which creates its query object by class number. The program's own errors are the answer to
// damage, and then the item has no query object; anything else is a finding. A query that loaded must store and
// load again without error.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto item = CreateRoot<TQClass_PrjDefItem>();
    TQuarvoStream blob(fuzz::Bytes(Data, Size));
    try {
        item->LoadQueryStream(blob);
    } catch (const Exception&) {
        if (item->Obj_Data()) std::abort(); // a failed load leaves no query object behind
        return 0;
    }
    TQuarvoStream stored;
    item->Obj_Data()->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    CreateRoot<TQClass_PrjDefItem>()->LoadQueryStream(stored);
    return 0;
}
