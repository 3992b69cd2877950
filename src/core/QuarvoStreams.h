// The stream reader and writer of every stored format, the string mode of older streams, and the older-generation
// streamable objects (TSObject) with their registry of class numbers.
//
// TSReader and TSWriter work on a QIODevice. Outside a block every operation goes to the device at once: afterwards the
// device stands right after the last byte used. Inside a block (TSWriter::TBlock, TSReader::TBlock: a node with all its
// items) they work on memory: the writer collects the bytes and hands them to the device in large pieces, the reader
// reads a QBuffer's bytes in place and any other random-access device in large pieces; when the outermost block ends
// (also by an exception) the device has every byte written and stands right after the last byte read. Sequential
// devices are read field by field in blocks too, so that nothing past the last byte used is taken from them.
// Integers are little-endian; doubles are IEEE 754; texts are UTF-16LE code units. A read that finds too few bytes
// raises EReadError ("Stream read error"), a write that cannot write them all EWriteError.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/Types.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtEndian>
#include <array>
#include <bit>
#include <concepts>
#include <cstring>
#include <memory>
#include <vector>

class QIODevice;

namespace quarvo {

class TSObject;
class TStringList;
class TStreamClassRegistry;

// How ReadString and ReadMemo read texts:
//   3  u32 byte count + UTF-16LE (the start value; every writer writes this form)
//   0  single-byte (u16 length for strings, u32 for memos), decoded with the system's ANSI code page
//   1  single-byte, decoded with code page 1251
//   2  single-byte, code page 1251 when the text looks Cyrillic (IsCyrillicAnsiString), else the system's page
// Change it only for the time of a read: `ScopedValue guard(StreamStringMode, quint8(0));`.
inline quint8 StreamStringMode = 3;

class TSWriter {
public:
    explicit TSWriter(QIODevice& S) : FStream(S) {}
    TSWriter(const TSWriter&) = delete;
    TSWriter& operator=(const TSWriter&) = delete;

    QIODevice& BaseStream() const { return FStream; }

    // While a block lives, what is written is collected in memory and reaches the device in large pieces. End hands
    // the rest over (EWriteError when the device takes less); a block left by an exception hands it over without
    // raising. Blocks nest: only the outermost one hands over.
    class TBlock {
    public:
        explicit TBlock(TSWriter& W);
        ~TBlock();
        TBlock(const TBlock&) = delete;
        TBlock& operator=(const TBlock&) = delete;
        void End();

    private:
        TSWriter* FWriter;
    };

    void Write(const char* Data, qint64 Count) {
        // 1 .. the free room; 0 and negative counts take the slow path, which writes nothing
        if (quint64(Count) - 1 < quint64(FEnd - FPos)) {
            std::memcpy(FPos, Data, size_t(Count));
            FPos += Count;
        } else {
            WriteSlow(Data, Count);
        }
    }
    void WriteBytes(const QByteArray& Bytes) { Write(Bytes.constData(), Bytes.size()); }
    // An integer of its own width, little-endian.
    template <std::integral T>
    void WriteInteger(T Value) {
        if (FEnd - FPos >= qint64(sizeof(T))) {
            qToLittleEndian(Value, FPos);
            FPos += sizeof(T);
        } else {
            const T le = qToLittleEndian(Value);
            WriteSlow(reinterpret_cast<const char*>(&le), sizeof le);
        }
    }
    void WriteByte(quint8 B) { WriteInteger(B); }
    void WriteInt16(qint16 Value) { WriteInteger(Value); }
    void WriteWord(quint16 Value) { WriteInteger(Value); }
    void WriteInt32(qint32 Value) { WriteInteger(Value); }
    void WriteUInt32(quint32 Value) { WriteInteger(Value); }
    void WriteInt64(qint64 Value) { WriteInteger(Value); }
    void WriteUInt64(quint64 Value) { WriteInteger(Value); }
    void WriteDouble(double Value) { WriteInteger(std::bit_cast<quint64>(Value)); }

    // u16 count of characters (cut to 16 bits), then the low byte of each UTF-16 code unit.
    void WriteSTM_ID(const QString& S);
    // u32 byte count (2 per code unit), then the text as UTF-16LE.
    void WriteString(const QString& S);
    void WriteMemo(const QString& S) { WriteString(S); }

    // The class number of the last class a node of the class stream was stored with, kept by that stream's writer:
    // the nodes of a collection mostly share one class. Each writer keeps its own.
    const void* LastNodeClass = nullptr;
    quint16 LastNodeClassGUID = 0;

private:
    void WriteSlow(const char* Data, qint64 Count);
    // Hands the collected bytes to the device; false when it took fewer.
    bool Flush();

    QIODevice& FStream;
    // The collected bytes: FBuffer up to FPos; FEnd is the end of the free room (FPos outside a block, so that every
    // write takes the slow path to the device).
    std::unique_ptr<char[]> FBuffer;
    char* FPos = nullptr;
    char* FEnd = nullptr;
    int FBlockDepth = 0;
};

class TSReader {
public:
    // Older-generation objects (Get) are looked up in StreamClasses, by default in the program's registry.
    explicit TSReader(QIODevice& S, const TStreamClassRegistry* StreamClasses = nullptr);
    TSReader(const TSReader&) = delete;
    TSReader& operator=(const TSReader&) = delete;

    QIODevice& BaseStream() const { return FStream; }

    // While a block lives, the reader reads a QBuffer's bytes in place and another random-access device in large
    // pieces; when the outermost block ends, the device is set right after the last byte read. Blocks nest. The
    // device must not be touched by anyone else while a block lives.
    class TBlock {
    public:
        explicit TBlock(TSReader& R);
        ~TBlock();
        TBlock(const TBlock&) = delete;
        TBlock& operator=(const TBlock&) = delete;

    private:
        TSReader* FReader;
    };

    // Exactly Count bytes, else EReadError.
    void Read(char* Data, qint64 Count) {
        // 1 .. the bytes in memory; 0 and negative counts take the slow path, which reads nothing
        if (quint64(Count) - 1 < quint64(FEnd - FPos)) {
            std::memcpy(Data, FPos, size_t(Count));
            FPos += Count;
        } else {
            ReadSlow(Data, Count);
        }
    }
    // Count bytes (none for Count <= 0). A count larger than what a random-access stream still holds raises
    // EReadError before anything is allocated; a sequential stream is read in steps as the bytes arrive.
    QByteArray ReadBytes(qint64 Count);
    void Skip(qint64 Count);
    // The bytes between the position and the end of a random-access stream; -1 for a sequential one.
    qint64 BytesLeft() const;
    // Raises EReadError when a random-access stream holds fewer than Count more bytes.
    void CheckBytesLeft(qint64 Count) const;

    // An integer of its own width, little-endian.
    template <std::integral T>
    T ReadInteger() {
        T value;
        if (FEnd - FPos >= qint64(sizeof(T))) {
            value = qFromLittleEndian<T>(FPos);
            FPos += sizeof(T);
            return value;
        }
        ReadSlow(reinterpret_cast<char*>(&value), sizeof value);
        return qFromLittleEndian(value);
    }
    quint8 ReadByte() { return ReadInteger<quint8>(); }
    bool ReadBoolean() { return ReadByte() != 0; }
    qint16 ReadInt16() { return ReadInteger<qint16>(); }
    quint16 ReadWord() { return ReadInteger<quint16>(); }
    qint32 ReadInt32() { return ReadInteger<qint32>(); }
    quint32 ReadUInt32() { return ReadInteger<quint32>(); }
    qint64 ReadInt64() { return ReadInteger<qint64>(); }
    quint64 ReadUInt64() { return ReadInteger<quint64>(); }
    double ReadDouble() { return std::bit_cast<double>(ReadInteger<quint64>()); }

    // One byte as a character code 0-255.
    char ReadAnsiChar() { return char(ReadByte()); }
    // A length byte and a field of 6, 16, 20 or 40 bytes; the first length bytes in the system's ANSI code page.
    QString ReadString6() { return ReadShortString(6); }
    QString ReadString16() { return ReadShortString(16); }
    QString ReadString20() { return ReadShortString(20); }
    QString ReadString40() { return ReadShortString(40); }
    // A field of 4 or 9 bytes holding a text up to its first zero byte, in the system's ANSI code page.
    QString ReadShortDescriptor() { return ReadZeroTerminated(4); }
    QString ReadDescriptor() { return ReadZeroTerminated(9); }
    // u16 / u32 length, then the raw single-byte text.
    QByteArray ReadAnsiString();
    QByteArray ReadAnsiMemo();
    // By StreamStringMode: mode 3 u32 byte count (nothing more when <= 0) + UTF-16LE; else u16 length + bytes,
    // decoded by ConvertAnsiString. ReadMemo takes a u32 length in the single-byte form.
    QString ReadString();
    QString ReadMemo();
    // As ReadString. A short mode 3 text equal to the last one read under the same key is handed out as that text
    // (sharing its memory): keys are the item numbers of string values, which sibling objects often repeat (units,
    // codes, flags).
    QString ReadString(quint8 ShareKey);
    // Tag 69, u32 count, the texts (ReadString), one more byte: a sorted, case-sensitive list without repetitions.
    // Another tag raises EQuarvoError 3208 with the tag.
    std::unique_ptr<TStringList> ReadStrColl();
    // Tag 70, u32 count, the texts in stored order. Another tag raises EQuarvoError 3208 with the tag.
    std::unique_ptr<TStringList> ReadUSStrColl();
    TPoint Point16Read();
    TRect Rect16Read();
    TRect Rect32Read();
    int IntB16To32Read() { return ReadInt16(); }
    // A 6-byte real of the older format, rounded to 11 significant digits and at most 8 decimals.
    double ReadReal();

    // True for "(RDC)..." or when more bytes lie above 191 than not.
    static bool IsCyrillicAnsiString(const QByteArray& S);
    // A single-byte text decoded as StreamStringMode says (mode 3 counts as 0).
    static QString ConvertAnsiString(const QByteArray& S);

    // An older-generation object: u16 class number (0: none, nullptr), then the object's Load. An unregistered
    // number raises EQuarvoError 3208; a failing Load frees the object and adds the line 1631. Objects nest at most
    // MaxGetDepth deep: a deeper one raises EReadError (so a damaged stream cannot exhaust the call stack).
    std::unique_ptr<TSObject> Get();
    static constexpr int MaxGetDepth = 256;

    // How deep the loaded node being read stands in its tree (the loaded-node reader counts it, to refuse a damaged
    // stream before it exhausts the call stack). Each reader counts its own tree.
    int LoadedNodeDepth = 0;

private:
    void ReadSlow(char* Data, qint64 Count);
    // Moves the unread bytes to the start of the own buffer and fills it up from the device; false at its end or
    // when the block reads no device ahead.
    bool Refill();
    // The mode 3 text of a u32 byte count.
    QString ReadUtf16Text();
    // The last text read under each key of ReadString(ShareKey): FSharedSlots holds its place in FSharedTexts + 1
    // (0 for a key not used yet). Grown a key at a time: a reader mostly sees a few keys, and a large block taken
    // from the general heap on every load would make it consolidate all its small free blocks first.
    std::array<quint16, 256> FSharedSlots{};
    std::vector<QString> FSharedTexts;
    void BeginBlock();
    void EndBlock();
    QString ReadShortString(int FieldSize);
    QString ReadZeroTerminated(int FieldSize);
    std::unique_ptr<TStringList> ReadStringCollection(quint16 Tag, bool Sorted);

    QIODevice& FStream;
    const TStreamClassRegistry* FStreamClasses;
    // The bytes in memory not read yet: FPos up to FEnd; empty outside a block. They lie in the QBuffer's own memory,
    // which starts at FInPlace (the device stays at the block's start until it ends), or in FBuffer, filled from the
    // device, which then stands at FEnd.
    const char* FPos = nullptr;
    const char* FEnd = nullptr;
    const char* FInPlace = nullptr;
    std::unique_ptr<char[]> FBuffer;
    bool FReadAhead = false;   // the block reads the device in pieces into FBuffer
    int FBlockDepth = 0;
    int FGetDepth = 0;         // the objects of Get being read, one inside the other
};

// The base of the older-generation classes, which are only read (Load), never written. TSReader::Get makes the
// bare instance through the class's ClassInfo: its fields start at their member initialisers (zero) and no other
// constructor runs. Subclasses open with QUARVO_CLASS(Self, Base) and override Load.
class TSObject : public TObject {
public:
    explicit TSObject(ConstructKey) {}
    TSObject(const TSObject&) = delete;
    TSObject& operator=(const TSObject&) = delete;

    static TQ_QuarvoClass Class();
    virtual TQ_QuarvoClass ClassType() const;
    QString ClassName() const { return ClassType()->Name; }

    virtual void Load(TSReader& R) {}

    // The persistent base's copying: Assign asks the source's AssignTo, which in the base refuses. A class that
    // can copy another overrides Assign (or the source's AssignTo) and falls back to the inherited one. Refused
    // (also for a none source): EConvertError "Cannot assign a <source class or nil> to a <this class>".
    virtual void Assign(const TSObject* Source);
    virtual void AssignTo(TSObject* Dest) const;

protected:
    [[noreturn]] void AssignError(const TSObject* Source) const;
};

using TSObjectClass = const ClassInfo*;

// The older-generation class numbers. The program has one (StreamClassRegistry()), filled once at start-up.
class TStreamClassRegistry {
public:
    // A number given twice raises EQuarvoError 3209 with the class name; a class that is no instantiable
    // descendant of TSObject is refused.
    void RegisterStreamClass(TSObjectClass AClass, quint16 Number);
    // nullptr when the number is not registered.
    TSObjectClass FindStreamClass(quint16 Number) const;
    // As FindStreamClass; an unregistered number raises EQuarvoError 3208 with the number.
    TSObjectClass GetStreamClass(quint16 Number) const;

private:
    QHash<quint16, TSObjectClass> FClasses;
};

TStreamClassRegistry& StreamClassRegistry();
void RegisterStreamClass(TSObjectClass AClass, quint16 Number);
TSObjectClass FindStreamClass(quint16 Number);
TSObjectClass GetStreamClass(quint16 Number);

} // namespace quarvo
