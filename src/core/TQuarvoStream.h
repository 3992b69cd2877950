// TQuarvoStream: the memory stream of every stored format. A QBuffer that owns its bytes and stays open for
// reading and writing.
#pragma once

#include <QBuffer>
#include <QByteArray>

namespace quarvo {

class TQuarvoStream : public QBuffer {
public:
    TQuarvoStream();
    explicit TQuarvoStream(const QByteArray& Bytes);

    qint64 Size() const { return data().size(); }
    // Cuts or extends (with zero bytes); a position beyond the new end moves to the end.
    void SetSize(qint64 NewSize);
    qint64 Position() const { return pos(); }
    // Positions lie within 0..Size: QBuffer would grow on a seek past its end, so the position is clamped.
    void SetPosition(qint64 NewPosition);

    char* Memory() { return buffer().data(); }
    const char* Memory() const { return data().constData(); }
    const QByteArray& Bytes() const { return data(); }
    // Replaces the content; the position goes to 0.
    void SetBytes(const QByteArray& Bytes);
    // Empties the stream.
    void Clear();

    // Copies Count bytes from the source's position to this stream's position; Count 0 copies the whole source
    // from its start. A source that ends early raises EReadError. Returns the number of bytes copied.
    qint64 CopyFrom(QIODevice& Source, qint64 Count);
};

} // namespace quarvo
