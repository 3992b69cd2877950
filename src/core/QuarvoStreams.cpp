#include "core/QuarvoStreams.h"

#include "base/EQuarvoError.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace quarvo {

QUARVO_ROOT_CLASS_IMPL(TSObject)

void TSObject::Assign(const TSObject* Source) {
    if (!Source) AssignError(nullptr);
    Source->AssignTo(this);
}

void TSObject::AssignTo(TSObject* Dest) const {
    Dest->AssignError(this);
}

void TSObject::AssignError(const TSObject* Source) const {
    throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2")
                            .arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
}

namespace {

// The size of the writer's and the reader's own buffer.
constexpr qint64 BlockBufferSize = qint64(1) << 16;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Writer

TSWriter::TBlock::TBlock(TSWriter& W) : FWriter(&W) {
    if (W.FBlockDepth++ > 0) return;
    if (!W.FBuffer) W.FBuffer = std::make_unique<char[]>(size_t(BlockBufferSize));
    W.FPos = W.FBuffer.get();
    W.FEnd = W.FPos + BlockBufferSize;
}

TSWriter::TBlock::~TBlock() {
    if (!FWriter) return;
    // left by an exception: what was written so far still reaches the device, as it would without a block
    TSWriter& W = *FWriter;
    if (--W.FBlockDepth > 0) return;
    (void)W.Flush();
    W.FPos = W.FEnd = nullptr;
}

void TSWriter::TBlock::End() {
    TSWriter& W = *std::exchange(FWriter, nullptr);
    if (--W.FBlockDepth > 0) return;
    const bool complete = W.Flush();
    W.FPos = W.FEnd = nullptr;
    if (!complete) throw EWriteError();
}

bool TSWriter::Flush() {
    if (!FBuffer) return true;
    const qint64 count = FPos - FBuffer.get();
    FPos = FBuffer.get();
    return count == 0 || FStream.write(FBuffer.get(), count) == count;
}

void TSWriter::WriteSlow(const char* Data, qint64 Count) {
    if (Count <= 0) return;
    if (FBlockDepth > 0) {
        if (!Flush()) throw EWriteError();
        if (Count < BlockBufferSize) {
            std::memcpy(FPos, Data, size_t(Count));
            FPos += Count;
            return;
        }
    }
    if (FStream.write(Data, Count) != Count) throw EWriteError();
}

namespace {

// UTF-16LE bytes as text; an odd last byte is dropped.
QString FromUtf16LE(const QByteArray& Bytes) {
    QString s(Bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(Bytes.constData(), s.size(), s.data());
    return s;
}

} // namespace

void TSWriter::WriteSTM_ID(const QString& S) {
    const quint16 n = quint16(S.size());
    WriteWord(n);
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) bytes[i] = char(S[i].unicode() & 0xFF);
    WriteBytes(bytes);
}

void TSWriter::WriteString(const QString& S) {
    const qint64 count = 2 * qint64(S.size());
    WriteUInt32(quint32(count));
    // constData, not utf16: utf16 reallocates a text that does not own its memory (a literal) to terminate it
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        Write(reinterpret_cast<const char*>(S.constData()), count);
    } else {
        QByteArray bytes(count, Qt::Uninitialized);
        qToLittleEndian<char16_t>(S.constData(), S.size(), bytes.data());
        WriteBytes(bytes);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Reader

TSReader::TSReader(QIODevice& S, const TStreamClassRegistry* StreamClasses)
    : FStream(S), FStreamClasses(StreamClasses) {}

TSReader::TBlock::TBlock(TSReader& R) : FReader(&R) {
    R.BeginBlock();
}

TSReader::TBlock::~TBlock() {
    FReader->EndBlock();
}

void TSReader::BeginBlock() {
    if (FBlockDepth++ > 0) return;
    // A device that converts line ends (text mode) or is inside a transaction is read field by field: its bytes in
    // memory are not the bytes it hands out.
    if (FStream.isTextModeEnabled() || FStream.isTransactionStarted()) return;
    // A QBuffer is read in its own memory, as long as the device holds no bytes of its own before it (QBuffer opens
    // unbuffered; a character put back would be held there).
    if (auto* buffer = qobject_cast<QBuffer*>(&FStream); buffer && buffer->isReadable()) {
        const QByteArray& bytes = buffer->data();
        const qint64 position = buffer->pos();
        if (position >= 0 && position <= bytes.size() && buffer->bytesAvailable() == bytes.size() - position) {
            FInPlace = bytes.constData();
            FPos = FInPlace + position;
            FEnd = FInPlace + bytes.size();
        }
        return;
    }
    // any other random-access device is read in pieces into the own buffer; sequential ones field by field
    FReadAhead = !FStream.isSequential();
    if (FReadAhead && !FBuffer) FBuffer = std::make_unique<char[]>(size_t(BlockBufferSize));
    FPos = FEnd = FBuffer.get();
}

void TSReader::EndBlock() {
    if (--FBlockDepth > 0) return;
    const qint64 unread = FEnd - FPos;
    if (FInPlace) {
        FStream.seek(FPos - FInPlace);
        FInPlace = nullptr;
    } else if (unread > 0) {
        // the device stands after the bytes read ahead: back to the last byte used
        FStream.seek(FStream.pos() - unread);
    }
    FReadAhead = false;
    FPos = FEnd = nullptr;
}

bool TSReader::Refill() {
    if (!FReadAhead) return false;
    const qint64 unread = FEnd - FPos;
    std::memmove(FBuffer.get(), FPos, size_t(unread));
    FPos = FBuffer.get();
    FEnd = FPos + unread;
    const qint64 got = FStream.read(FBuffer.get() + unread, BlockBufferSize - unread);
    if (got <= 0) return false;
    FEnd += got;
    return true;
}

void TSReader::ReadSlow(char* Data, qint64 Count) {
    if (Count <= 0) return;
    // what memory holds, then more from the device: in pieces while it fits the own buffer, else directly
    while (Count > 0) {
        const qint64 n = std::min<qint64>(Count, FEnd - FPos);
        if (n > 0) {
            std::memcpy(Data, FPos, size_t(n));
            FPos += n;
            Data += n;
            Count -= n;
            continue;
        }
        if (FInPlace) throw EReadError();   // the whole QBuffer was in memory
        if (!FReadAhead || Count >= BlockBufferSize) {
            const qint64 got = FStream.read(Data, Count);
            if (got <= 0) throw EReadError();
            Data += got;
            Count -= got;
        } else if (!Refill()) {
            throw EReadError();
        }
    }
}

qint64 TSReader::BytesLeft() const {
    if (FStream.isSequential()) return -1;
    if (FInPlace) return FEnd - FPos;
    return std::max<qint64>(FStream.size() - FStream.pos(), 0) + (FEnd - FPos);
}

void TSReader::CheckBytesLeft(qint64 Count) const {
    const qint64 left = BytesLeft();
    if (left >= 0 && Count > left) throw EReadError();
}

QByteArray TSReader::ReadBytes(qint64 Count) {
    QByteArray bytes;
    if (Count <= 0) return bytes;
    CheckBytesLeft(Count);
    if (Count <= FEnd - FPos) {
        bytes = QByteArray(FPos, Count);
        FPos += Count;
        return bytes;
    }
    // A random-access stream holds them all (checked); a sequential one gets no allocation ahead of its data.
    const qint64 step = FStream.isSequential() ? qint64(1) << 16 : Count;
    while (bytes.size() < Count) {
        const qsizetype done = bytes.size();
        const qint64 n = std::min<qint64>(step, Count - done);
        bytes.resize(done + n);
        Read(bytes.data() + done, n);
    }
    return bytes;
}

void TSReader::Skip(qint64 Count) {
    ReadBytes(Count);
}

QString TSReader::ReadShortString(int FieldSize) {
    const int length = std::min<int>(ReadByte(), FieldSize);
    return DecodeAnsi(ReadBytes(FieldSize).left(length), SystemAnsiCodePage());
}

QString TSReader::ReadZeroTerminated(int FieldSize) {
    const QByteArray field = ReadBytes(FieldSize);
    const qsizetype end = field.indexOf('\0');
    return DecodeAnsi(end < 0 ? field : field.left(end), SystemAnsiCodePage());
}

QByteArray TSReader::ReadAnsiString() {
    return ReadBytes(ReadWord());
}

QByteArray TSReader::ReadAnsiMemo() {
    return ReadBytes(ReadUInt32());
}

QString TSReader::ReadUtf16Text() {
    const qint32 count = ReadInt32();
    if (count > 0 && count <= FEnd - FPos) {
        // in memory: straight into the text; an odd last byte is dropped
        QString s(count / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(FPos, s.size(), s.data());
        FPos += count;
        return s;
    }
    return FromUtf16LE(ReadBytes(count));
}

QString TSReader::ReadString() {
    if (StreamStringMode == 3) return ReadUtf16Text();
    return ConvertAnsiString(ReadAnsiString());
}

QString TSReader::ReadString(quint8 ShareKey) {
    // Only short texts whose bytes lie in memory, of whole code units, on a little-endian machine: their stored bytes
    // are the text's own.
    constexpr qint32 MaxSharedBytes = 128;
    if (StreamStringMode != 3 || Q_BYTE_ORDER != Q_LITTLE_ENDIAN || FEnd - FPos < 4) return ReadString();
    const qint32 count = qFromLittleEndian<qint32>(FPos);
    if (count <= 0 || count > MaxSharedBytes || count % 2 != 0 || count > FEnd - FPos - 4) return ReadString();
    quint16& slot = FSharedSlots[ShareKey];
    if (slot == 0) {
        FSharedTexts.emplace_back();
        slot = quint16(FSharedTexts.size());
    }
    QString& last = FSharedTexts[slot - 1];
    if (last.size() == count / 2 && std::memcmp(last.constData(), FPos + 4, size_t(count)) == 0) {
        FPos += 4 + count;
        return last;
    }
    last = ReadUtf16Text();
    return last;
}

QString TSReader::ReadMemo() {
    if (StreamStringMode == 3) return ReadUtf16Text();
    return ConvertAnsiString(ReadAnsiMemo());
}

std::unique_ptr<TStringList> TSReader::ReadStringCollection(quint16 Tag, bool Sorted) {
    const quint16 tag = ReadWord();
    if (tag != Tag) throw EQuarvoError::CreateResFmt(3208, {QString::number(tag)});
    const quint32 count = ReadUInt32();
    // every text takes at least its length field
    CheckBytesLeft(qint64(count) * (StreamStringMode == 3 ? 4 : 2));
    auto list = std::make_unique<TStringList>();
    if (Sorted) {
        list->SetDuplicates(TDuplicates::dupIgnore);
        list->SetCaseSensitive(true);
        list->SetSorted(true);
    }
    for (quint32 i = 0; i < count; ++i) list->Add(ReadString());
    return list;
}

std::unique_ptr<TStringList> TSReader::ReadStrColl() {
    auto list = ReadStringCollection(69, true);
    Skip(1);
    return list;
}

std::unique_ptr<TStringList> TSReader::ReadUSStrColl() {
    return ReadStringCollection(70, false);
}

TPoint TSReader::Point16Read() {
    TPoint p;
    p.X = ReadInt16();
    p.Y = ReadInt16();
    return p;
}

TRect TSReader::Rect16Read() {
    const TPoint topLeft = Point16Read();
    const TPoint bottomRight = Point16Read();
    return TRect{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

TRect TSReader::Rect32Read() {
    TRect r;
    r.Left = ReadInt32();
    r.Top = ReadInt32();
    r.Right = ReadInt32();
    r.Bottom = ReadInt32();
    return r;
}

double TSReader::ReadReal() {
    quint8 b[6];
    Read(reinterpret_cast<char*>(b), 6);
    if (b[0] == 0) return 0;
    // byte 0: exponent biased by 129; bytes 1-5: 39 mantissa bits below an implied 1, sign in the top bit of byte 5
    const quint64 mantissa = (quint64(b[5] & 0x7F) << 32) | (quint64(b[4]) << 24) | (quint64(b[3]) << 16) |
                             (quint64(b[2]) << 8) | quint64(b[1]);
    double value = std::ldexp(1.0 + std::ldexp(double(mantissa), -39), int(b[0]) - 129);
    if (b[5] & 0x80) value = -value;
    return StrToFloat(FloatToStrF(value, TFloatFormat::ffFixed, 11, 8));
}

bool TSReader::IsCyrillicAnsiString(const QByteArray& S) {
    if (S.isEmpty()) return false;
    if (S.startsWith("(RDC)")) return true;
    const auto high = std::count_if(S.begin(), S.end(), [](char c) { return quint8(c) > 191; });
    return high > S.size() - high;
}

QString TSReader::ConvertAnsiString(const QByteArray& S) {
    switch (StreamStringMode) {
    case 1: return DecodeAnsi(S, 1251);
    case 2: return DecodeAnsi(S, IsCyrillicAnsiString(S) ? 1251 : SystemAnsiCodePage());
    default: return DecodeAnsi(S, SystemAnsiCodePage());
    }
}

std::unique_ptr<TSObject> TSReader::Get() {
    const quint16 number = ReadWord();
    if (number == 0) return nullptr;
    const TStreamClassRegistry& classes = FStreamClasses ? *FStreamClasses : StreamClassRegistry();
    std::unique_ptr<TSObject> obj(static_cast<TSObject*>(classes.GetStreamClass(number)->NewBare()));
    if (FGetDepth >= MaxGetDepth) throw EReadError();
    ++FGetDepth;
    try {
        obj->Load(*this);
    } catch (const std::exception& E) {
        --FGetDepth;
        obj.reset();
        ReRaiseWithMessageRes(E, 1, 1631, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    --FGetDepth;
    return obj;
}

// ---------------------------------------------------------------------------------------------------------------
// Older-generation class registry

void TStreamClassRegistry::RegisterStreamClass(TSObjectClass AClass, quint16 Number) {
    if (!AClass || !AClass->NewBare || !AClass->InheritsFrom(TSObject::Class()))
        throw Exception(QStringLiteral("%1 is no older-generation stream class")
                            .arg(AClass ? AClass->Name : QStringLiteral("nil")));
    // a subclass that did not declare itself would be read as its base class
    std::unique_ptr<TObject> probe(AClass->NewBare());
    if (static_cast<TSObject*>(probe.get())->ClassType() != AClass)
        throw Exception(QStringLiteral("%1 does not declare its class").arg(AClass->Name));
    if (FClasses.contains(Number)) throw EQuarvoError::CreateResFmt(3209, {AClass->Name});
    FClasses.insert(Number, AClass);
}

TSObjectClass TStreamClassRegistry::FindStreamClass(quint16 Number) const {
    return FClasses.value(Number, nullptr);
}

TSObjectClass TStreamClassRegistry::GetStreamClass(quint16 Number) const {
    TSObjectClass cls = FindStreamClass(Number);
    if (!cls) throw EQuarvoError::CreateResFmt(3208, {QString::number(Number)});
    return cls;
}

TStreamClassRegistry& StreamClassRegistry() {
    static TStreamClassRegistry registry;
    return registry;
}

void RegisterStreamClass(TSObjectClass AClass, quint16 Number) {
    StreamClassRegistry().RegisterStreamClass(AClass, Number);
}

TSObjectClass FindStreamClass(quint16 Number) {
    return StreamClassRegistry().FindStreamClass(Number);
}

TSObjectClass GetStreamClass(quint16 Number) {
    return StreamClassRegistry().GetStreamClass(Number);
}

} // namespace quarvo
