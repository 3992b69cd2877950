// Delphi sets of enumerations, with the stored layout: bit (o mod 8) of byte (o div 8 - Low div 8), size
// High div 8 - Low div 8 + 1 bytes with 3 rounded up to 4.
//
//   enum class TColour : quint8 { red, green, blue };
//   QUARVO_ENUM_RANGE(TColour, red, blue)          // once, in the enum's namespace
//   using TColours = EnumSet<TColour>;
//   using TByteSet = EnumSet<quint8, 0, 255>;      // set of Byte
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <initializer_list>
#include <stdexcept>

namespace quarvo {

struct EnumRangeInfo {
    int Low;
    int High;
};

// Declares the ordinal range of an enumeration; found by argument-dependent lookup.
#define QUARVO_ENUM_RANGE(E, first, last)                                                                             \
    [[maybe_unused]] constexpr ::quarvo::EnumRangeInfo QuarvoEnumRangeOf(E*) {                                        \
        return {static_cast<int>(E::first), static_cast<int>(E::last)};                                               \
    }

template <class E>
constexpr int EnumLow() {
    return QuarvoEnumRangeOf(static_cast<E*>(nullptr)).Low;
}
template <class E>
constexpr int EnumHigh() {
    return QuarvoEnumRangeOf(static_cast<E*>(nullptr)).High;
}

template <class E, int Low = EnumLow<E>(), int High = EnumHigh<E>()>
class EnumSet {
    static_assert(Low >= 0 && High >= Low && High <= 255, "a Delphi set holds ordinals 0..255");
    static constexpr int FirstByte = Low / 8;
    static constexpr int RawSize = High / 8 - Low / 8 + 1;

public:
    static constexpr int ByteSize = RawSize == 3 ? 4 : RawSize;
    static constexpr int LowOrd = Low;
    static constexpr int HighOrd = High;

    constexpr EnumSet() = default;
    constexpr EnumSet(std::initializer_list<E> items) {
        for (E e : items) Include(e);
    }

    constexpr void Include(E e) {
        const int o = Ord(e);
        if (InRange(o)) FBytes[o / 8 - FirstByte] |= quint8(1u << (o % 8));
    }
    constexpr void Exclude(E e) {
        const int o = Ord(e);
        if (InRange(o)) FBytes[o / 8 - FirstByte] &= quint8(~(1u << (o % 8)));
    }
    constexpr bool Contains(E e) const {
        const int o = Ord(e);
        return InRange(o) && (FBytes[o / 8 - FirstByte] & (1u << (o % 8))) != 0;
    }
    constexpr bool IsEmpty() const {
        for (quint8 b : FBytes)
            if (b) return false;
        return true;
    }

    constexpr EnumSet operator+(const EnumSet& o) const {
        EnumSet r;
        for (int i = 0; i < ByteSize; ++i) r.FBytes[i] = FBytes[i] | o.FBytes[i];
        return r;
    }
    constexpr EnumSet operator-(const EnumSet& o) const {
        EnumSet r;
        for (int i = 0; i < ByteSize; ++i) r.FBytes[i] = FBytes[i] & quint8(~o.FBytes[i]);
        return r;
    }
    constexpr EnumSet operator*(const EnumSet& o) const {
        EnumSet r;
        for (int i = 0; i < ByteSize; ++i) r.FBytes[i] = FBytes[i] & o.FBytes[i];
        return r;
    }
    constexpr EnumSet& operator+=(const EnumSet& o) { return *this = *this + o; }
    constexpr EnumSet& operator-=(const EnumSet& o) { return *this = *this - o; }
    constexpr EnumSet& operator*=(const EnumSet& o) { return *this = *this * o; }
    constexpr bool operator==(const EnumSet& o) const { return FBytes == o.FBytes; }
    // Subset test.
    constexpr bool operator<=(const EnumSet& o) const { return (*this - o).IsEmpty(); }

    // The stored bytes of the set, in Delphi's layout.
    QByteArray ToBytes() const { return QByteArray(reinterpret_cast<const char*>(FBytes.data()), ByteSize); }
    // Takes the stored bytes; missing bytes count as 0, surplus bytes are ignored.
    static EnumSet FromBytes(const QByteArray& b) {
        EnumSet r;
        for (int i = 0; i < ByteSize && i < b.size(); ++i) r.FBytes[i] = quint8(b[i]);
        return r;
    }
    // Sets of at most 8 bytes kept in integer properties: byte i is bits 8i..8i+7.
    quint64 ToUInt64() const {
        static_assert(ByteSize <= 8, "set too large for an integer");
        quint64 v = 0;
        for (int i = 0; i < ByteSize; ++i) v |= quint64(FBytes[i]) << (8 * i);
        return v;
    }
    static EnumSet FromUInt64(quint64 v) {
        static_assert(ByteSize <= 8, "set too large for an integer");
        EnumSet r;
        for (int i = 0; i < ByteSize; ++i) r.FBytes[i] = quint8(v >> (8 * i));
        // bits outside Low..High are not members
        for (int o = FirstByte * 8; o < (FirstByte + ByteSize) * 8 && o <= 255; ++o)
            if (o < Low || o > High) r.FBytes[o / 8 - FirstByte] &= quint8(~(1u << (o % 8)));
        return r;
    }

private:
    static constexpr int Ord(E e) { return static_cast<int>(e); }
    static constexpr bool InRange(int o) { return o >= Low && o <= High; }

    std::array<quint8, ByteSize> FBytes{};
};

} // namespace quarvo
