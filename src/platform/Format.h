// Delphi's Format: "%" [index ":"] ["-"] [width] ["." precision] type, where index, width and precision are digits
// or "*" (taken from the next argument, which must be an integer), and "%%" is a percent sign.
//
//   d  integer; a precision pads the digits with zeros ("%.3d" of -5 is "-005")
//   u  integer as unsigned (32 bits for an int argument, 64 for a 64-bit one)
//   x  upper-case hexadecimal of the integer's bits (32 or 64), precision as for d
//   e  float, "-d.ddd...E+ddd": precision = significant digits (default 15), exponent with sign and >= 3 digits
//   f  float, fixed, precision = decimals (default 2), FormatSettings' decimal separator
//   g  float, general (FloatToStrF ffGeneral), precision default 15, exponent >= 3 digits
//   n  as f with thousands separators
//   m  currency (FormatSettings' currency layout), precision default CurrencyDecimals
//   p  pointer, 16 upper-case hexadecimal digits
//   s  text; a precision cuts it to that many characters
// The type letter may be upper or lower case. A width pads with blanks on the left, or on the right after "-".
// An index sets the argument for this and the following specifiers. A type that does not fit the argument, or an
// unknown type, raises EConvertError "Format '%s' invalid or incompatible with argument"; too few arguments raise
// EConvertError "No argument for format '%s'" (%s: the format string, cut to 31 characters).
#pragma once

#include <QLatin1String>
#include <QString>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace quarvo {

struct TFormatSettings;

// One argument of Format: an integer (32-bit, 64-bit or unsigned 64-bit kind), a double, a text or a pointer.
// Written in brace lists: Format(fmt, {Count, Name, 2.5}).
class FormatArg {
public:
    enum class Kind : quint8 { Int32, Int64, UInt64, Double, Text, Pointer };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> &&
                 !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
    FormatArg(T Value) {
        if constexpr (std::is_signed_v<T>) {
            FKind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            FInt = static_cast<qint64>(Value);
        } else if constexpr (sizeof(T) < 4) {
            FKind = Kind::Int32;
            FInt = static_cast<qint64>(Value);
        } else if constexpr (sizeof(T) == 4) {
            FKind = Kind::Int64;   // a 32-bit unsigned value keeps its value
            FInt = static_cast<qint64>(Value);
        } else {
            FKind = Kind::UInt64;
            FUInt = static_cast<quint64>(Value);
        }
    }
    FormatArg(double Value) : FKind(Kind::Double), FDouble(Value) {}
    FormatArg(const QString& Value) : FKind(Kind::Text), FText(Value) {}
    FormatArg(QLatin1String Value) : FKind(Kind::Text), FText(Value) {}
    FormatArg(QChar Value) : FKind(Kind::Text), FText(Value) {}
    // A C string literal is UTF-8 text, not a pointer.
    FormatArg(const char* Utf8) : FKind(Kind::Text), FText(QString::fromUtf8(Utf8)) {}
    FormatArg(const void* Value) : FKind(Kind::Pointer), FPointer(Value) {}
    FormatArg(std::nullptr_t) : FKind(Kind::Pointer), FPointer(nullptr) {}
    // Booleans, characters and enumerations have no Format kind: convert them explicitly.
    FormatArg(bool) = delete;
    FormatArg(char) = delete;
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E) = delete;

    Kind ArgKind() const { return FKind; }
    qint64 AsInt() const { return FInt; }
    quint64 AsUInt() const { return FUInt; }
    double AsDouble() const { return FDouble; }
    const QString& AsText() const { return FText; }
    const void* AsPointer() const { return FPointer; }

private:
    Kind FKind;
    union {
        qint64 FInt = 0;
        quint64 FUInt;
        double FDouble;
        const void* FPointer;
    };
    QString FText;
};

using FormatArgs = std::vector<FormatArg>;

QString Format(const QString& Fmt, const FormatArgs& Args);
QString Format(const QString& Fmt, const FormatArgs& Args, const TFormatSettings& Settings);

} // namespace quarvo
