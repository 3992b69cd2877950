// Variant values: QVariant, with the Delphi variant kind as its metatype, and all conversions by the platform's
// variant rules. Never call QVariant::toInt(), toString() or value<T>() on property values: Qt's own conversions
// differ (quint8 65 gives "A", "abc" gives 0 without error, 1e20 gives "1e+20").
//
// Kinds: Empty = QVariant(), Null = QVariant::fromValue(nullptr), Byte/ShortInt = quint8/qint8,
// Word/SmallInt = quint16/qint16, Integer = int, LongWord = quint32, Int64/UInt64 = qint64/quint64,
// Single = float, Double = double, Boolean = bool, UnicodeString = QString, AnsiString = QByteArray,
// Date = VarDate. A long/unsigned long (qsizetype) counts as Int64/UInt64.
#pragma once

#include <QMetaType>
#include <QVariant>

namespace quarvo {

// A date-time variant: days since 1899-12-30, the fraction is the time of day.
struct VarDate {
    double Value = 0;
    bool operator==(const VarDate& o) const { return Value == o.Value; }
};

// The Delphi variant type codes (VarType).
enum : quint16 {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varBoolean = 0x000B,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,
    varUString = 0x0102,
};

// The Delphi type code of a variant; an unknown metatype gives 0xFFFF.
quint16 VarType(const QVariant& V);

QVariant VarNull();
QVariant VarFromDate(double Value);
bool VarIsEmpty(const QVariant& V);
bool VarIsNull(const QVariant& V);
// Empty or Null (Delphi's VarIsClear is true for Empty only).
bool VarIsClear(const QVariant& V);
// Integer, real, Boolean or date kinds.
bool VarIsNumeric(const QVariant& V);
bool VarIsStr(const QVariant& V);

// Conversions, by the platform's variant rules:
//
// VarAsString: Empty "", Null raises EVariantTypeCastError; integers in decimal (quint8 65 is "65"); Single and
// Double as FloatToStr (15 significant digits, FormatSettings.DecimalSeparator, 1e20 is "1E20"); Boolean "True" /
// "False"; Date as DateTimeToStr (ShortDateFormat, plus " " and LongTimeFormat when the time is not 0); an
// AnsiString decoded with the system's ANSI code page.
//
// VarAsInt32, VarAsInt64, VarAsUInt64: Empty 0, Null raises EVariantTypeCastError; Boolean True is -1 and False 0
// (so True raises EVariantOverflowError for VarAsUInt64); Single, Double and Date round half to even; a text is read
// as an integer by StrToInt's rules ("$1F" is 31, leading blanks allowed), else as a float by StrToFloat's rules
// (FormatSettings.DecimalSeparator) and rounded half to even, else EVariantTypeCastError. Every value that does not
// fit the target, NaN and infinities included, raises EVariantOverflowError (no wrapping).
//
// VarAsDouble: Empty 0, Null raises; integers and Booleans (-1/0) as numbers; Date its days; a text by
// StrToFloat's rules, else as an integer text ("$1F"), else EVariantTypeCastError.
//
// VarAsBoolean: Empty false, Null raises; a number is true when not 0; a text "True"/"False" in any case, else a
// number text (true when not 0), else EVariantTypeCastError.
//
// Other metatypes raise EVariantTypeCastError ("Could not convert variant of type (X) into type (Y)"); an overflow
// reads "Overflow while converting variant of type (X) into type (Y)".
QString VarAsString(const QVariant& V);
int VarAsInt32(const QVariant& V);
qint64 VarAsInt64(const QVariant& V);
quint64 VarAsUInt64(const QVariant& V);
double VarAsDouble(const QVariant& V);
bool VarAsBoolean(const QVariant& V);
// Delphi's VarToStr: "" for Null, else VarAsString.
QString VarToStr(const QVariant& V);
// Delphi's name of a type code: "Empty", "Null", "Integer", "Double", "UnicodeString", ...
QString VarTypeAsText(quint16 VarType);

// The platform's variant equality (the `=` operator of two variants):
// - Null equals Null and nothing else; Empty equals Empty, 0, 0.0, a date of 0, False and "".
// - Two numbers (integers, Single, Double, Date) compare by value, exactly across signed and unsigned; a Boolean
//   counts as -1/0 against a number and as itself against a Boolean.
// - Two texts (UnicodeString or AnsiString) compare exactly, case-sensitive.
// - A text and a number compare as numbers when the text reads as one (VarAsDouble's rules), else they differ;
//   a text and a Boolean compare as Booleans when the text reads as one (VarAsBoolean's rules); a text and a Date
//   compare as dates when the text reads by StrToDateTime, else as numbers.
// - Other metatypes are equal when QVariant's == says so. VarEquals never raises.
bool VarEquals(const QVariant& A, const QVariant& B);

} // namespace quarvo

Q_DECLARE_METATYPE(quarvo::VarDate)
