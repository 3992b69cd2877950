// TQuarvoStream: the memory stream of every stored format. A QBuffer that owns its bytes and stays open for
// reading and writing.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

namespace quarvo {

struct TSTMIdf;
class TSObject;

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

    // One older-generation object from the position (TSReader::Get).
    std::unique_ptr<TSObject> Get();

    // The text's bytes in the system's ANSI code page at the position; no length, no terminator.
    void WriteSingleAnsiString(const QString& S);
    // The bytes from the position to the end, decoded with the system's ANSI code page / as UTF-8.
    QString ReadSingleAnsiString();
    QString ReadSingleUTF8String();

    // The class-file header at the start of the stream, tested against a stream identifier record. Returns the
    // stored version as VLo * 256 + VHi. A stream shorter than the header or with another identifier raises
    // EQuarvoError 1633 with the identifier; a version above the record's save version raises 1627 with the save
    // version. The stored old class number and identifier length are not compared. The position is 0 afterwards.
    quint16 CheckStream(const TSTMIdf& ASTMIdf);
    // True when the stream starts with a header of that identifier (any version); never raises. Position 0 after.
    bool HasCorrectHeader(const TSTMIdf& ASTMIdf);

    // The clipboard under a format of RegisterClipboardFormat. SingleClipboardCopy puts this content alone on the
    // clipboard; without it the content joins the formats already there (several formats in one go).
    void CopyToClipboardFormat(const QString& AFormat, bool SingleClipboardCopy);
    // The clipboard's data of the format replaces the content (exactly its bytes); without such data nothing changes.
    void PasteFromClipboardFormat(const QString& AFormat);
};

// The clipboard format registered under a name: the MIME type "application/x-quarvo-" + the name in lower case.
QString RegisterClipboardFormat(const QString& Name);

} // namespace quarvo
