/*
 * Passes the shared picture limit on to Qt's image readers.
 */
#include "runtime/io/QuarvoPictureDecoding.h"

#include <QImageReader>

namespace quarvo {

void SetPictureDecodingLimit() {
    QImageReader::setAllocationLimit(PictureDecodingLimitMB);
}

} // namespace quarvo
