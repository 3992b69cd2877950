// A sign library file (".SGN"): the class stream of the current form or an older-generation library (major version
// 0 or 1) that is converted, read with the header check, then every lookup over the signs read. A damaged file
// raises the program's error; nothing else happens.
#include "FuzzInit.h"

#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"

#include <QImage>
#include <QPainter>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("FUZZ.SGN"), fuzz::Bytes(Data, Size));
    auto lib = CreateRoot<TQClass_SignLib>();
    try {
        lib->LoadQuarvoClassFromFile(file, true);
    } catch (const std::exception&) {
        return 0;
    }
    QImage image(16, 16, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < lib->SignCount(); ++i) {
        const TQClass_BasicSign* sign = lib->GetSignByIndex(i);
        (void)lib->GetSignByNumber(qint16(lib->GetSignNumberByIndex(i)));
        (void)lib->GetSignIndexByName(lib->GetSignNameByIndex(i));
        if (sign) PaintBasicSignCell(painter, QRectF(0, 0, 16, 16), *sign, sign->BKColor(), sign->SYColor());
    }
    return 0;
}
