// Variant values: QVariant, with the Delphi variant kind as its metatype, and all conversions by the platform's
// variant rules. Never call QVariant::toInt(), toString() or value<T>() on property values: Qt's own conversions
// differ (quint8 65 gives "A", "abc" gives 0 without error, 1e20 gives "1e+20").
//
// Kinds: Empty = QVariant(), Null = QVariant::fromValue(nullptr), Byte/ShortInt = quint8/qint8,
// Word/SmallInt = quint16/qint16, Integer = int, LongWord = quint32, Int64/UInt64 = qint64/quint64,
// Single = float, Double = double, Boolean = bool, UnicodeString = QString, AnsiString = QByteArray,
// Date = VarDate.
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
// Empty or Null.
bool VarIsClear(const QVariant& V);
// Integer, real, Boolean or date kinds.
bool VarIsNumeric(const QVariant& V);
bool VarIsStr(const QVariant& V);

// Conversions. A text that is no number raises EVariantTypeCastError; a value out of the target's range raises
// EVariantOverflowError; Null raises EVariantTypeCastError (strict null conversion); Empty gives 0 / "" / false.
// Text <-> number uses FormatSettings.DecimalSeparator; numbers are written as FloatToStr writes them.
QString VarAsString(const QVariant& V);
int VarAsInt32(const QVariant& V);
qint64 VarAsInt64(const QVariant& V);
quint64 VarAsUInt64(const QVariant& V);
double VarAsDouble(const QVariant& V);
bool VarAsBoolean(const QVariant& V);

// The platform's variant equality (the `=` operator of two variants): Null equals Null only, numbers compare as
// numbers, a text and a number compare as numbers when the text is one, texts compare exactly.
bool VarEquals(const QVariant& A, const QVariant& B);

} // namespace quarvo

Q_DECLARE_METATYPE(quarvo::VarDate)
