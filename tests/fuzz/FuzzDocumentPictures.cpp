// What the preview and the picture elements read: the input as the content of a picture container under each
// container format, PCX included, and through the PCX decoder alone. A content that is no picture raises the
// container's error; a read picture has a size and turns or refuses to turn without harm.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "database/object/TSJPGImage.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    for (int type = 0; type <= int(TQuarvoImageFormat::qifmt_tif); ++type) {
        TQuarvoStream stream(bytes);
        TSJPGImage picture;
        try {
            picture.LoadFromStream(stream, static_cast<TQuarvoImageFormat>(type));
        } catch (const EQuarvoError&) {
            if (!picture.IsEmpty()) std::abort();
            continue;
        }
        if (picture.Image().isNull() || picture.Width() <= 0) std::abort();
        picture.RotateImage(90, nullptr, false);
    }
    const QImage pcx = DecodePCX(bytes);
    if (!pcx.isNull() && (pcx.width() <= 0 || pcx.height() <= 0)) std::abort();
    return 0;
}
