// What the preview reads from a stored document of a picture type: the input as the content of a picture
// container, under each picture type the archive names. A content that is no picture raises the container's error;
// a read picture has a size.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    for (const char* type : {"PNG", "JPG", "BMP", "GIF", "TIF"}) {
        TQuarvoStream stream(bytes);
        TSJPGImage picture;
        try {
            picture.LoadFromStream(stream, QString::fromLatin1(type));
        } catch (const EQuarvoError&) {
            continue;
        }
        if (picture.Image().isNull()) std::abort();
    }
    return 0;
}
