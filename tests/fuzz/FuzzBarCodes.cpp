// The text of a bar code, which comes from records and macros: the first byte chooses the symbology (past the last
// the fallback), the second the rotation, the rest is the text as UTF-8. Every text draws bars or one of the three
// messages inside its rectangle.
#include "FuzzInit.h"

#include "primitives/TSJPGImageDrawing.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 2) return 0;
    const auto symbology = static_cast<TBarCodeSymbology>(Data[0] % 16);
    static const int angles[] = {0, 90, -90, 180, 45};
    const int angle = angles[Data[1] % 5];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data + 2), qsizetype(Size - 2));
    QImage canvas(260, 140, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const int error = DrawBarCode(&painter, TRect{10, 10, 250, 130}, text, symbology, true, angle, 0x000000);
    if (error < 0 || error > 3) std::abort();
    return 0;
}
