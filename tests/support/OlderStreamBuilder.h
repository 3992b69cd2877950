// Byte strings of the older-generation class library, built field by field from the stored layouts: the fixtures of
// the older-file tests, the fuzz corpus and the benchmarks. Header-only; texts are given as their stored bytes.
//
//   QByteArray bytes = OlderBytes().Obj(2005, OlderBytes().Desc9("QVBORE").Obj(50, OlderBytes().U32(0))).Bytes();
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace quarvo::test {

class OlderBytes {
public:
    const QByteArray& Bytes() const { return FBytes; }
    operator const QByteArray&() const { return FBytes; }

    OlderBytes& Raw(const QByteArray& Bytes) {
        FBytes += Bytes;
        return *this;
    }
    OlderBytes& U8(quint8 Value) { return Int(Value); }
    OlderBytes& Bool(bool Value) { return Int(quint8(Value ? 1 : 0)); }
    OlderBytes& I16(qint16 Value) { return Int(Value); }
    OlderBytes& U16(quint16 Value) { return Int(Value); }
    OlderBytes& I32(qint32 Value) { return Int(Value); }
    OlderBytes& U32(quint32 Value) { return Int(Value); }
    OlderBytes& F64(double Value) {
        quint64 bits;
        std::memcpy(&bits, &Value, sizeof bits);
        return Int(bits);
    }
    // The 6-byte real: exponent byte biased by 129, then 39 mantissa bits below an implied 1 with the sign on top.
    OlderBytes& Real48(double Value) {
        char b[6] = {0, 0, 0, 0, 0, 0};
        if (Value != 0) {
            int exponent = 0;
            const double fraction = std::frexp(std::fabs(Value), &exponent); // 0.5 <= fraction < 1
            const auto mantissa = quint64(std::llround(std::ldexp(fraction * 2 - 1, 39)));
            b[0] = char(exponent - 1 + 129);
            for (int i = 0; i < 5; ++i) b[1 + i] = char((mantissa >> (8 * i)) & 0xFF);
            if (Value < 0) b[5] = char(quint8(b[5]) | 0x80);
        }
        FBytes += QByteArray(b, 6);
        return *this;
    }
    // [u16 n][n bytes]: ansi, and the texts of StreamStringMode 0 to 2.
    OlderBytes& Ansi(const QByteArray& Text) {
        U16(quint16(Text.size()));
        return Raw(Text);
    }
    // A text of StreamStringMode 3: [u32 byte count][UTF-16LE].
    OlderBytes& Utf16(const QString& Text) {
        U32(quint32(Text.size() * 2));
        for (const QChar c : Text) U16(c.unicode());
        return *this;
    }
    // A text as the reader of that mode expects it.
    OlderBytes& Text(const QByteArray& Text, int Mode = 0) {
        return Mode == 3 ? Utf16(QString::fromLatin1(Text)) : Ansi(Text);
    }
    // A text in a fixed field of Size bytes, up to its first zero byte: desc4, desc9.
    OlderBytes& Fixed(const QByteArray& Text, int Size) { return Raw(Text.left(Size).leftJustified(Size, '\0')); }
    OlderBytes& Desc4(const QByteArray& Text) { return Fixed(Text, 4); }
    OlderBytes& Desc9(const QByteArray& Text) { return Fixed(Text, 9); }
    // A length byte and a field of Size bytes: s6, s16, s20, s40.
    OlderBytes& Short(const QByteArray& Text, int Size) {
        U8(quint8(std::min<qsizetype>(Text.size(), Size)));
        return Fixed(Text, Size);
    }
    // strlist: tag 69, [u32 n], the texts, one trailing byte; uslist: tag 70, [u32 n], the texts.
    OlderBytes& StrList(std::initializer_list<QByteArray> Texts, int Mode = 0) {
        U16(69);
        Texts_(Texts, Mode);
        return U8(0);
    }
    OlderBytes& UsList(std::initializer_list<QByteArray> Texts, int Mode = 0) {
        U16(70);
        return Texts_(Texts, Mode);
    }
    // One nested object: [u16 number][body]; None is number 0.
    OlderBytes& Obj(quint16 Number, const QByteArray& Body) {
        U16(Number);
        return Raw(Body);
    }
    OlderBytes& None() { return U16(0); }
    // A TColl (50) of the given nested objects (each already [number][body]; an empty array is a none entry).
    OlderBytes& Coll(const std::vector<QByteArray>& Entries) { return Obj(50, CollBody(Entries)); }
    // The TColl body: [u32 n] and the entries.
    static QByteArray CollBody(const std::vector<QByteArray>& Entries) {
        OlderBytes body;
        body.U32(quint32(Entries.size()));
        for (const QByteArray& entry : Entries) entry.isEmpty() ? body.None() : body.Raw(entry);
        return body;
    }
    // The start of a root's body: the identifier as ansi (or as a text of Mode) and the two version bytes.
    OlderBytes& RootHeader(const QByteArray& Identifier, quint8 Major, quint8 Minor, int Mode = -1) {
        Mode < 0 ? Ansi(Identifier) : Text(Identifier, Mode);
        U8(Major);
        return U8(Minor);
    }

private:
    template <class T> OlderBytes& Int(T Value) {
        const T le = qToLittleEndian(Value);
        FBytes += QByteArray(reinterpret_cast<const char*>(&le), sizeof le);
        return *this;
    }
    OlderBytes& Texts_(std::initializer_list<QByteArray> Texts, int Mode) {
        U32(quint32(Texts.size()));
        for (const QByteArray& text : Texts) Text(text, Mode);
        return *this;
    }

    QByteArray FBytes;
};

} // namespace quarvo::test
