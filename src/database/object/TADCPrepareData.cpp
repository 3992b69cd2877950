/*
 * Decodes a picture from a stream into the container and turns it in place.
 */
#include "database/object/TADCPrepareData.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"

#include <QImageReader>
#include <QTransform>

namespace quarvo {

void TSJPGImage::LoadFromStream(TQuarvoStream& AStream, const QString& APictureType) {
    QImageReader reader(&AStream, APictureType.toLower().toLatin1());
    // The content decides the format, so a wrongly named picture type does not prevent reading.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    // Thrown before the assignment, so a failed load keeps the previous picture.
    if (image.isNull()) throw EQuarvoError::CreateResFmt(1044, {APictureType});
    FImage = std::move(image);
}

void TSJPGImage::Rotate(int ADegrees) {
    // Full turns such as 360 or -720 leave the image untouched.
    if (FImage.isNull() || ADegrees % 360 == 0) return;
    FImage = FImage.transformed(QTransform().rotate(ADegrees));
}

} // namespace quarvo
