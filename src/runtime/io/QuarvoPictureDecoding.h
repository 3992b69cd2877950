// The one limit on the memory that decoding a picture may take, for every picture the program reads: files,
// database documents, pictures inside rich texts. Qt's image readers (QImageReader, and QImage and QPixmap, which
// read through it) refuse a picture above the limit from its header, before anything is decoded, and the reader in
// question then answers as for an unreadable picture with its own error. No reader sets a limit of its own.
#pragma once

namespace quarvo {

// In megabytes, as Qt counts them for at least 32 bits a pixel: 100 MB lets pictures of up to 26 million pixels
// through (a 24-megapixel photo is 92 MB), and a picture that claims more is refused.
inline constexpr int PictureDecodingLimitMB = 100;

// Sets PictureDecodingLimitMB for the whole process; start-up and the test and fuzz mains call it once.
void SetPictureDecodingLimit();

} // namespace quarvo
