#include "core/TQuarvoStream.h"

#include "platform/Exceptions.h"

#include <algorithm>

namespace quarvo {

TQuarvoStream::TQuarvoStream() {
    open(QIODevice::ReadWrite);
}

TQuarvoStream::TQuarvoStream(const QByteArray& Bytes) {
    open(QIODevice::ReadWrite);
    SetBytes(Bytes);
}

void TQuarvoStream::SetSize(qint64 NewSize) {
    NewSize = std::max<qint64>(NewSize, 0);
    const qint64 position = pos();
    QByteArray& b = buffer();
    const qint64 old = b.size();
    b.resize(NewSize);
    if (NewSize > old) std::fill(b.begin() + old, b.end(), '\0');
    seek(std::min(position, NewSize));
}

void TQuarvoStream::SetPosition(qint64 NewPosition) {
    seek(std::clamp<qint64>(NewPosition, 0, Size()));
}

void TQuarvoStream::SetBytes(const QByteArray& Bytes) {
    buffer() = Bytes;
    seek(0);
}

void TQuarvoStream::Clear() {
    buffer().clear();
    seek(0);
}

qint64 TQuarvoStream::CopyFrom(QIODevice& Source, qint64 Count) {
    if (Count == 0) {
        if (!Source.seek(0)) throw EReadError();
        Count = Source.size();
    }
    qint64 copied = 0;
    char chunk[65536];
    while (copied < Count) {
        const qint64 want = std::min<qint64>(Count - copied, sizeof chunk);
        const qint64 got = Source.read(chunk, want);
        if (got <= 0) throw EReadError();
        if (write(chunk, got) != got) throw EWriteError();
        copied += got;
    }
    return copied;
}

} // namespace quarvo
